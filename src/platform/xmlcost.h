#pragma once

#include <QtGlobal>

#include <cstddef>

// What an XML text will cost once it is parsed into a document tree, known before the tree is
// built: a file of tiny elements ("<a/><a/>…") takes sixteen times its size in tree nodes, so the
// size of a file says little about the memory its document needs. The count is taken in one pass
// over the bytes, which may arrive in pieces (a writer counts what it writes), and errs on the high
// side: every element, every text or CDATA run that the parser keeps as a node, every attribute.

namespace velmora {

class XmlCost {
public:
    // What the parser spends per node and per attribute (pugixml on a 64-bit system).
    static constexpr qint64 kNodeBytes = 64;
    static constexpr qint64 kAttributeBytes = 40;

    void feed(const char *data, std::size_t size);

    qint64 bytes() const { return bytes_; }
    qint64 nodes() const { return nodes_ + (textRun_ == Run::Text ? 1 : 0); }
    qint64 attributes() const { return attributes_; }
    // The memory of the document tree, the text itself not included.
    qint64 treeBytes() const { return nodes() * kNodeBytes + attributes_ * kAttributeBytes; }

private:
    enum class State { Text, TagOpen, StartTag, Quoted, EndTag, Special };
    enum class Run { None, Blank, Text };

    // A text run ends at a "<": the parser keeps it as a node when it holds more than blanks, or
    // when it is blanks between a start tag and the end tag right after (an element's only child).
    void endTextRun(bool beforeEndTag);

    State state_ = State::Text;
    Run textRun_ = Run::None;
    bool afterStartTag_ = false;
    char quote_ = 0;
    char previous_ = 0;
    qint64 bytes_ = 0;
    qint64 nodes_ = 0;
    qint64 attributes_ = 0;
};

} // namespace velmora
