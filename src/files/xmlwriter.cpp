#include "files/xmlfile.h"

#include "files/checkmenufile.h"
#include "files/textchars.h"
#include "files/valueconvert.h"
#include "files/xmlwalk.h"
#include "model/systemlimits.h"
#include "model/timetablesystem.h"
#include "platform/regularfile.h"
#include "platform/safesave.h"
#include "platform/services.h"
#include "platform/xmlcost.h"

#include <QFile>

#include <pugixml.hpp>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <string>
#include <unistd.h>

namespace velmora {

namespace {

// The text of a leaf with the markup characters escaped as the XML rules want, and a carriage
// return as a character reference: left raw, any other XML reader would fold CR LF into LF.
std::string escaped(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    std::string out;
    out.reserve(size_t(utf8.size()));
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c; break;
        }
    }
    return out;
}

QString fileTooLarge(qint64 maxBytes)
{
    return QStringLiteral("文件太大（多于 %1），写出的文件将不能再打开，不能保存。").arg(SizeText(maxBytes));
}

// Builds the elements of the document. Every value is the text of a leaf element; an empty text
// gives an empty element, never a missing one. The document is saved without pugixml's escaping,
// so every text goes in escaped already. A text that the file cannot hold is noted with the record
// it belongs to, so that the save can be refused in words. Once the texts pass maxBytes the file
// is too large whatever the rest holds, and nothing more is built: a long text that many cells
// share in the model would otherwise be copied for each of them.
class Builder {
public:
    using Node = pugi::xml_node;

    Builder(pugi::xml_document &doc, qint64 maxBytes) : doc_(doc), maxBytes_(maxBytes) {}

    // What the texts written next belong to, for the refusal: "教师“张三”". Worded only when needed.
    template <typename Describe>
    void setRecord(Describe describe)
    {
        record_ = describe;
    }
    const QString &problem() const { return problem_; }

    // True once the texts have passed the limit: nothing more is built.
    bool full() const { return bytes_ > maxBytes_; }

    // Counted, not written.
    template <typename Walk>
    void onlyCounted(Walk)
    {
    }

    Node root(const char *name) { return doc_.append_child(name); }

    Node container(Node parent, const char *name) { return full() ? Node() : parent.append_child(name); }

    void text(Node parent, const char *name, const QString &value)
    {
        if (full())
            return;
        Node leaf = parent.append_child(name);
        if (value.isEmpty())
            return;
        char32_t code = 0;
        if (problem_.isEmpty() && FindUnwritableChar(value, &code))
            problem_ = UnwritableText{record_(), QString::fromUtf8(name), code}.describe() + QStringLiteral("，请先修改它。");
        const std::string text = escaped(value);
        if (!fits(text.size()))
            return;
        leaf.append_child(pugi::node_pcdata).set_value(text.c_str(), text.size());
    }
    void text(Node parent, const char *name, const QString &value, const xmlwalk::ReadBack &)
    {
        text(parent, name, value);
    }

    void integer(Node parent, const char *name, int value)
    {
        if (!full())
            parent.append_child(name).text().set(value);
    }
    void integer(Node parent, const char *name, int value, int) { integer(parent, name, value); }

    void boolean(Node parent, const char *name, bool value) { text(parent, name, BoolText(value)); }
    void boolean(Node parent, const char *name, bool value, bool) { boolean(parent, name, value); }

    // One decimal per entry, joined by the separator.
    template <typename List>
    void intList(Node parent, const char *name, const List &values, char separator)
    {
        if (full())
            return;
        std::string joined;
        joined.reserve(size_t(values.size()) * 3);
        bool first = true;
        for (const auto value : values) {
            if (!first)
                joined += separator;
            first = false;
            joined += std::to_string(int(value));
        }
        Node leaf = parent.append_child(name);
        if (!joined.empty() && fits(joined.size()))
            leaf.append_child(pugi::node_pcdata).set_value(joined.c_str(), joined.size());
    }

    void textList(Node parent, const char *name, const QStringList &values, QChar separator)
    {
        text(parent, name, values.join(separator));
    }

private:
    bool fits(size_t size)
    {
        bytes_ += qint64(size);
        if (!full())
            return true;
        if (problem_.isEmpty())
            problem_ = fileTooLarge(maxBytes_);
        return false;
    }

    pugi::xml_document &doc_;
    qint64 maxBytes_;
    qint64 bytes_ = 0; // of the texts so far
    std::function<QString()> record_ = [] { return QString(); };
    QString problem_;
};

// The document of the model; the first text that the file cannot hold, in words, or "", or that
// the texts make a file of more than maxBytes.
QString buildDocument(pugi::xml_document &doc, qint64 maxBytes)
{
    Builder b(doc, maxBytes);
    xmlwalk::WriteSystem(b);
    return b.problem();
}

class ByteWriter final : public pugi::xml_writer {
public:
    QByteArray bytes;
    void write(const void *data, size_t size) override
    {
        bytes.append(static_cast<const char *>(data), qsizetype(size));
    }
};

void saveDocument(const pugi::xml_document &doc, pugi::xml_writer &writer)
{
    // The texts went in escaped already (Builder).
    doc.save(writer, "\t", pugi::format_default | pugi::format_no_escapes, pugi::encoding_utf8);
}

// Counts what the reader will spend on the document, without writing it anywhere.
class CostCounter final : public pugi::xml_writer {
public:
    XmlCost cost;
    void write(const void *data, size_t size) override { cost.feed(static_cast<const char *>(data), size); }
};

// Writes to an open file and keeps the system's error number of the first write that failed.
class FileWriter final : public pugi::xml_writer {
public:
    explicit FileWriter(int fd) : fd_(fd) {}
    int error = 0;
    void write(const void *data, size_t size) override
    {
        const char *p = static_cast<const char *>(data);
        while (error == 0 && size > 0) {
            const ssize_t n = ::write(fd_, p, size);
            if (n < 0) {
                if (errno != EINTR)
                    error = errno;
                continue;
            }
            p += n;
            size -= size_t(n);
        }
    }

private:
    int fd_;
};

// A full disk or any other refusal of the file system is named in words ("磁盘已满").
bool writeDocument(const pugi::xml_document &doc, const QString &path, QString *why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        *why = ErrorText(errno);
        return false;
    }
    FileWriter writer(fd);
    saveDocument(doc, writer);
    int error = writer.error;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        *why = ErrorText(error);
        return false;
    }
    return true;
}

} // namespace

QByteArray XmlFileText()
{
    pugi::xml_document doc;
    buildDocument(doc, std::numeric_limits<qint64>::max());
    ByteWriter writer;
    saveDocument(doc, writer);
    return writer.bytes;
}

bool CloseXML(const QString &FileName, QString *why)
{
    progress().begin(QStringLiteral("正在保存课表文件，请稍侯..."));

    // A system larger than a reader takes would be written but never read again.
    if (const QString tooLarge = SystemTooLarge(CountsOfSystem()); !tooLarge.isEmpty()) {
        prompter().showMessage(tooLarge + QStringLiteral("，不能保存。"));
        progress().end();
        return false;
    }
    // Nor would a file whose texts make it larger than the reader takes: counted before the
    // document is built, so that a long text shared by many cells is never copied for each.
    if (XmlFileBytes(kMaxXmlFileBytes) > kMaxXmlFileBytes) {
        prompter().showMessage(fileTooLarge(kMaxXmlFileBytes));
        progress().end();
        return false;
    }
    pugi::xml_document doc;
    if (const QString problem = buildDocument(doc, kMaxXmlFileBytes); !problem.isEmpty()) {
        prompter().showMessage(problem);
        progress().end();
        return false;
    }
    // The document tree the reader will build, counted before anything is written.
    CostCounter counter;
    saveDocument(doc, counter);
    if (const QString tooLarge = XmlFileTooLarge(counter.cost); !tooLarge.isEmpty()) {
        prompter().showMessage(tooLarge + QStringLiteral("，写出的文件将不能再打开，不能保存。"));
        progress().end();
        return false;
    }
    // Written beside the old file and moved over it only once complete, so that a failed write
    // never leaves a half-written file where a good one was.
    const bool saved = SaveReplacing(
        FileName, [&doc](const QString &temporary, QString *reason) { return writeDocument(doc, temporary, reason); },
        why);
    if (!saved) {
        progress().end();
        return false;
    }

    Sys().CurFile = FileName;
    CheckMenuFile(Sys().CurFile);
    progress().setText(QStringLiteral("保存完毕！"));
    progress().end();
    return true;
}

} // namespace velmora
