/*
 * Finds the characters that neither timetable file can carry. nextUnwritable scans one UTF-16
 * text. FindUnwritableText runs the writer's walk (xmlwalk::WriteSystem) with a Finder that checks
 * each text and keeps the first hit with its record and field. HoldsNulReference scans raw XML
 * bytes for character references that come out as U+0000.
 */
#include "files/textchars.h"

#include "files/xmlwalk.h"

#include <functional>

namespace velmora {

namespace {

// Goes through the texts of the system in the order of its 3.X file and stops at the first that
// holds a character the files cannot hold.
class Finder {
public:
    struct Node {};

    const UnwritableText &found() const { return found_; }
    bool full() const { return !found_.isEmpty(); }

    template <typename Describe>
    void setRecord(Describe describe)
    {
        // Kept, not called: the record's words are built only when a text of it is found.
        record_ = describe;
    }

    // What only a counter of the file takes is no text of the system.
    template <typename Walk>
    void onlyCounted(Walk)
    {
    }

    Node root(const char *) { return {}; }
    Node container(Node, const char *) { return {}; }

    void text(Node, const char *name, const QString &value)
    {
        char32_t code = 0;
        // After the first hit nothing more is scanned, so found_ stays the first text in walk
        // order.
        if (!full() && FindUnwritableChar(value, &code))
            found_ = {record_(), QString::fromUtf8(name), code};
    }
    void text(Node parent, const char *name, const QString &value, const xmlwalk::ReadBack &)
    {
        text(parent, name, value);
    }

    void textList(Node parent, const char *name, const QStringList &values, QChar)
    {
        for (const QString &value : values)
            text(parent, name, value);
    }

    void integer(Node, const char *, int) {}
    void integer(Node, const char *, int, int) {}
    void boolean(Node, const char *, bool) {}
    void boolean(Node, const char *, bool, bool) {}
    template <typename List>
    void intList(Node, const char *, const List &, char)
    {
    }

private:
    std::function<QString()> record_ = [] { return QString(); };
    UnwritableText found_;
};

// Where the first character from `from` on stands that the files cannot hold; -1 when none does.
qsizetype nextUnwritable(QStringView text, qsizetype from)
{
    const char16_t *p = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = from; i < size; ++i) {
        const char16_t c = p[i];
        if (c >= 0x20 && c < 0xD800)
            continue;
        // A high half followed by a low half is one character above U+FFFF and is skipped whole.
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(p[i + 1])) {
            ++i;
            continue;
        }
        // Only C0 controls other than tab, LF and CR, lone halves, and U+FFFE/U+FFFF stop the
        // scan; U+E000 to U+FFFD pass.
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) || c == 0xFFFE
            || c == 0xFFFF)
            return i;
    }
    return -1;
}

// A text for a message: the characters that the files cannot hold stand as replacement marks.
QString ShownText(const QString &text)
{
    QString out = text;
    // Each refused unit becomes one mark, so a lone half keeps the text's length; the scan resumes
    // past it.
    for (qsizetype at = nextUnwritable(out, 0); at >= 0; at = nextUnwritable(out, at + 1))
        out[at] = QChar::ReplacementCharacter;
    return out;
}

} // namespace

bool FindUnwritableChar(QStringView text, char32_t *code)
{
    const qsizetype at = nextUnwritable(text, 0);
    if (at < 0)
        return false;
    *code = text[at].unicode();
    return true;
}

QString UnwritableText::describe() const
{
    return QStringLiteral("%1的“%2”含有XML文件不能保存的字符（U+%3）")
        .arg(ShownText(record), field, QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'));
}

UnwritableText FindUnwritableText()
{
    Finder finder;
    xmlwalk::WriteSystem(finder);
    return finder.found();
}

bool HoldsNulReference(QByteArrayView text)
{
    if (!text.contains("&#"))
        return false;
    const qsizetype n = text.size();
    auto skipPast = [&](qsizetype from, QByteArrayView end) {
        const qsizetype at = text.indexOf(end, from);
        // An unclosed comment or section runs to the end, so nothing after it is scanned and the
        // result is false.
        return at < 0 ? n : at + end.size();
    };
    auto digit = [](char c, bool hex) {
        if (c >= '0' && c <= '9')
            return c - '0';
        const char lower = char(c | 0x20);
        return hex && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    };
    for (qsizetype i = 0; i < n;) {
        const char c = text[i];
        // Only comments, CDATA, processing instructions and declarations are skipped whole; any
        // other '<' moves one byte on, so tags and attribute values are still scanned.
        if (c == '<') {
            const QByteArrayView rest = text.sliced(i);
            if (rest.startsWith("<!--"))
                i = skipPast(i + 4, "-->");
            else if (rest.startsWith("<![CDATA["))
                i = skipPast(i + 9, "]]>");
            else if (rest.startsWith("<?"))
                i = skipPast(i + 2, "?>");
            else if (rest.startsWith("<!"))
                i = skipPast(i + 2, ">");
            else
                ++i;
            continue;
        }
        ++i;
        if (c != '&' || i >= n || text[i] != '#')
            continue;
        const bool hex = ++i < n && text[i] == 'x';
        if (hex)
            ++i;
        quint32 code = 0;
        qsizetype digits = 0;
        // The code wraps in 32 bits as the parser's does: "&#4294967296;" gives 0.
        for (int d; i < n && (d = digit(text[i], hex)) >= 0; ++i, ++digits)
            code = code * (hex ? 16 : 10) + quint32(d);
        // A reference counts only with at least one digit and a closing ';': "&#;" and "&#0" do
        // not.
        if (digits > 0 && i < n && text[i] == ';' && code == 0)
            return true;
    }
    return false;
}

} // namespace velmora
