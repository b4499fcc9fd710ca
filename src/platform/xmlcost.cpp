#include "platform/xmlcost.h"

#include <cstring>

namespace velmora {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

void XmlCost::endTextRun(bool beforeEndTag)
{
    if (textRun_ == Run::Text || (textRun_ == Run::Blank && afterStartTag_ && beforeEndTag))
        ++nodes_;
    textRun_ = Run::None;
}

// Comments, CDATA sections, processing instructions and declarations count as one node each and
// end at their first ">": one that holds a ">" of its own ends too early, and what follows is
// counted as text and tags, which only raises the count. Likewise, bytes of another encoding than
// UTF-8 can only raise it. Runs of text and the insides of tags are skipped with memchr.
void XmlCost::feed(const char *data, std::size_t size)
{
    bytes_ += qint64(size);
    const char *p = data;
    const char *const end = data + size;
    while (p < end) {
        switch (state_) {
        case State::Text: {
            const char *lt = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
            const char *stop = lt ? lt : end;
            for (; p < stop && textRun_ != Run::Text; ++p)
                textRun_ = isBlank(*p) ? Run::Blank : Run::Text;
            p = stop;
            if (lt) {
                state_ = State::TagOpen;
                ++p;
            }
            break;
        }
        case State::TagOpen:
            if (*p == '/') {
                endTextRun(true);
                state_ = State::EndTag;
            } else {
                endTextRun(false);
                ++nodes_;
                state_ = *p == '!' || *p == '?' ? State::Special : State::StartTag;
            }
            afterStartTag_ = false;
            previous_ = *p++;
            break;
        case State::StartTag:
            for (; p < end && state_ == State::StartTag; ++p) {
                const char c = *p;
                if (c == '"' || c == '\'') {
                    quote_ = c;
                    state_ = State::Quoted;
                } else if (c == '=') {
                    ++attributes_;
                } else if (c == '>') {
                    afterStartTag_ = previous_ != '/';
                    state_ = State::Text;
                }
                previous_ = c;
            }
            break;
        case State::Quoted:
        case State::EndTag:
        case State::Special: {
            const char wanted = state_ == State::Quoted ? quote_ : '>';
            const char *found = static_cast<const char *>(std::memchr(p, wanted, size_t(end - p)));
            if (!found) {
                p = end;
                break;
            }
            state_ = state_ == State::Quoted ? State::StartTag : State::Text;
            previous_ = wanted;
            p = found + 1;
            break;
        }
        }
    }
}

} // namespace velmora
