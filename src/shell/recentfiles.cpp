#include "shell/recentfiles.h"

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
    const pugi::xml_node list = doc.child(kRoot).child(kFiles);
    // The k-th mark belongs to the k-th path.
    auto firstKept = [&list](const char *name) {
        QList<pugi::xml_node> nodes;
        for (pugi::xml_node n = list.child(name); n && nodes.size() < kRecentFilesKept; n = n.next_sibling(name))
            nodes << n;
        return nodes;
    };
    const QList<pugi::xml_node> paths = firstKept(kFile);
    const QList<pugi::xml_node> marks = firstKept(kMark);
    QList<RecentFile> files;
    for (int k = 0; k < paths.size(); ++k) {
        RecentFile f;
        f.path = text(paths[k]);
        if (f.path.isEmpty())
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
