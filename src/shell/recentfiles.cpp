#include "shell/recentfiles.h"

#include "files/textchars.h"
#include "platform/regularfile.h"

#include <QSaveFile>
#include <QStringDecoder>

#include <pugixml.hpp>

#include <sstream>

namespace velmora {

namespace {

const char *const kRoot = "用户设置";
const char *const kFiles = "课表文件";
const char *const kFile = "文件";
const char *const kMark = "选中";
const char *const kTemplate = "<用户设置><课表文件/><联系人/></用户设置>";
const QString kCheck = QStringLiteral("√");

QString text(const pugi::xml_node &node) { return QString::fromUtf8(node.text().get()); }

// The whole file when it is a regular file of at most kMaxListBytes; otherwise nothing, so that a
// FIFO, a device or a file of gigabytes in its place can neither block the start nor use up memory.
QByteArray readList(const QString &fileName)
{
    QByteArray data;
    ReadRegularFile(fileName, kMaxListBytes, &data);
    return data;
}

} // namespace

QList<RecentFile> ReadUserSetXml(const QString &fileName)
{
    const QByteArray data = readList(fileName);
    pugi::xml_document doc;
    if (!doc.load_buffer(data.constData(), size_t(data.size())))
        return {};
    // The same document with its character references as written: a reference to U+0000 would
    // cut a path short where the document holds it, so that it named another file.
    pugi::xml_document written;
    if (!written.load_buffer(data.constData(), size_t(data.size()), pugi::parse_default & ~pugi::parse_escapes))
        return {};
    // The k-th mark belongs to the k-th path.
    auto firstKept = [](const pugi::xml_document &d, const char *name) {
        const pugi::xml_node list = d.child(kRoot).child(kFiles);
        QList<pugi::xml_node> nodes;
        for (pugi::xml_node n = list.child(name); n && nodes.size() < kRecentFilesKept; n = n.next_sibling(name))
            nodes << n;
        return nodes;
    };
    const QList<pugi::xml_node> paths = firstKept(doc, kFile);
    const QList<pugi::xml_node> writtenPaths = firstKept(written, kFile);
    const QList<pugi::xml_node> marks = firstKept(doc, kMark);
    QList<RecentFile> files;
    for (int k = 0; k < paths.size(); ++k) {
        RecentFile f;
        f.path = text(paths[k]);
        if (f.path.isEmpty())
            continue;
        // A path holding a character that XML cannot carry is not the path that was written.
        char32_t code = 0;
        const pugi::xml_node asWritten = writtenPaths[k].text().data();
        if (FindUnwritableChar(f.path, &code)
            || (asWritten.type() == pugi::node_pcdata && HoldsNulReference(asWritten.value())))
            continue;
        f.current = k < marks.size() && text(marks[k]) == kCheck;
        files << f;
    }
    return files;
}

bool WriteUserSetXml(const QString &fileName, const QList<RecentFile> &files)
{
    pugi::xml_document doc;
    if (!doc.load_string(kTemplate))
        return false;
    pugi::xml_node list = doc.child(kRoot).child(kFiles);
    for (const RecentFile &f : files) {
        list.append_child(kFile).text().set(f.path.toUtf8().constData());
        pugi::xml_node mark = list.append_child(kMark);
        if (f.current)
            mark.text().set(kCheck.toUtf8().constData());
    }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string bytes = out.str();

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString ReadUserSetDat(const QString &fileName)
{
    const QByteArray data = readList(fileName);
    const qsizetype end = data.indexOf('\n');
    QByteArray line = end < 0 ? data : data.left(end);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(line);
    if (!utf8.hasError())
        return decoded;
    QStringDecoder gbk("GB18030");
    if (gbk.isValid())
        return gbk.decode(line);
    return QString::fromLocal8Bit(line);
}

} // namespace velmora
