#include "platform/xmlcost.h"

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
// UTF-8 can only raise it.
void XmlCost::feed(const char *data, std::size_t size)
{
    bytes_ += qint64(size);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        switch (state_) {
        case State::Text:
            if (c == '<')
                state_ = State::TagOpen;
            else if (!isBlank(c))
                textRun_ = Run::Text;
            else if (textRun_ == Run::None)
                textRun_ = Run::Blank;
            break;
        case State::TagOpen:
            if (c == '/') {
                endTextRun(true);
                state_ = State::EndTag;
            } else {
                endTextRun(false);
                ++nodes_;
                state_ = c == '!' || c == '?' ? State::Special : State::StartTag;
            }
            afterStartTag_ = false;
            break;
        case State::StartTag:
            if (c == '"' || c == '\'') {
                quote_ = c;
                state_ = State::Quoted;
            } else if (c == '=') {
                ++attributes_;
            } else if (c == '>') {
                afterStartTag_ = previous_ != '/';
                state_ = State::Text;
            }
            break;
        case State::Quoted:
            if (c == quote_)
                state_ = State::StartTag;
            break;
        case State::EndTag:
        case State::Special:
            if (c == '>')
                state_ = State::Text;
            break;
        }
        previous_ = c;
    }
}

} // namespace velmora
