#include "files/xmlfile.h"

#include "files/valueconvert.h"
#include "files/xmlwalk.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

// The declaration that the writer puts first: <?xml version="1.0"?> and a line break.
constexpr qint64 kDeclarationBytes = 22;

// A text's bytes in the file: UTF-8, with "&", "<", ">" and a carriage return escaped as the writer
// escapes them ("&amp;", "&lt;", "&gt;", "&#13;"). A half of a surrogate pair standing alone,
// which the writer refuses, counts as the three bytes of a replacement character.
qint64 escapedSize(QStringView text)
{
    const char16_t *p = text.utf16();
    const qsizetype size = text.size();
    qint64 n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = p[i];
        if (c >= 0x800 && !QChar::isSurrogate(c))
            n += 3;
        else if (c >= 0x80 && c < 0x800)
            n += 2;
        else if (c < 0x80)
            n += c == u'&' || c == u'\r' ? 5 : c == u'<' || c == u'>' ? 4 : 1;
        else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(p[i + 1])) {
            n += 4;
            ++i;
        } else
            n += 3;
    }
    return n;
}

// Counts the bytes of the document as pugixml saves it, indented by tabs, one element a line: an
// element at depth d takes d tabs, its tags and a line break; a leaf holding a text of t bytes is
// "<name>text</name>", an empty one "<name />", and an element with children has its start and end
// tag on lines of their own. Whether a container gets children is known only once one arrives,
// so it is counted empty and grows by the difference then.
class ByteCounter {
public:
    struct Node {
        qint64 depth = 0;
        qsizetype id = -1; // in growths_
    };

    explicit ByteCounter(qint64 cap) : cap_(cap) {}

    qint64 bytes() const { return bytes_; }
    bool full() const { return bytes_ > cap_; }

    template <typename Describe>
    void setRecord(Describe)
    {
    }

    template <typename Walk>
    void onlyCounted(Walk walk)
    {
        walk();
    }

    Node root(const char *name)
    {
        bytes_ += kDeclarationBytes;
        return open(0, name);
    }

    Node container(Node parent, const char *name)
    {
        if (full())
            return parent;
        fill(parent);
        return open(parent.depth + 1, name);
    }

    // Once past the cap nothing is counted: a long text shared by many cells is gone through no
    // more than the cap allows.
    void text(Node parent, const char *name, const QString &value)
    {
        if (!full())
            leaf(parent, name, escapedSize(value));
    }
    void text(Node parent, const char *name, const QString &value, const xmlwalk::ReadBack &back)
    {
        if (!full())
            leaf(parent, name, std::max(escapedSize(value), escapedSize(back.text) + escapedSize(back.added)));
    }

    void integer(Node parent, const char *name, int value) { leaf(parent, name, DecimalSize(value)); }
    void integer(Node parent, const char *name, int value, int back)
    {
        leaf(parent, name, std::max(DecimalSize(value), DecimalSize(back)));
    }

    void boolean(Node parent, const char *name, bool value) { leaf(parent, name, BoolText(value).size()); }
    void boolean(Node parent, const char *name, bool value, bool back)
    {
        leaf(parent, name, std::max(BoolText(value).size(), BoolText(back).size()));
    }

    // The separators are characters of one byte that need no escape.
    template <typename List>
    void intList(Node parent, const char *name, const List &values, char)
    {
        if (full())
            return;
        qint64 n = values.isEmpty() ? 0 : values.size() - 1;
        for (const auto value : values)
            n += DecimalSize(int(value));
        leaf(parent, name, n);
    }

    void textList(Node parent, const char *name, const QStringList &values, QChar)
    {
        if (full())
            return;
        qint64 n = values.isEmpty() ? 0 : values.size() - 1;
        for (const QString &value : values)
            n += escapedSize(value);
        leaf(parent, name, n);
    }

private:
    Node open(qint64 depth, const char *name)
    {
        const qint64 n = qint64(std::strlen(name));
        // "<name />" now; "<name>" and "</name>" on lines of their own once it has children.
        bytes_ += depth + n + 5;
        growths_.push_back(qint32(depth + n + 2));
        return {depth, qsizetype(growths_.size()) - 1};
    }

    void fill(Node parent)
    {
        if (parent.id >= 0) {
            bytes_ += growths_[size_t(parent.id)];
            growths_[size_t(parent.id)] = 0;
        }
    }

    void leaf(Node parent, const char *name, qint64 textBytes)
    {
        if (full())
            return;
        fill(parent);
        const qint64 depth = parent.depth + 1, n = qint64(std::strlen(name));
        bytes_ += textBytes == 0 ? depth + n + 5 : depth + 2 * n + 6 + textBytes;
    }

    qint64 cap_;
    qint64 bytes_ = 0;
    std::vector<qint32> growths_;
};

} // namespace

qint64 XmlFileBytes(qint64 cap)
{
    ByteCounter counter(cap);
    xmlwalk::WriteSystem(counter);
    return counter.bytes();
}

} // namespace velmora
