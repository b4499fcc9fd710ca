#pragma once

#include <QString>

// The two lists that both timetable file formats keep as single texts. Each routine works both
// ways: with "" it encodes the model and returns the text; with any other text it decodes the text
// into the model and returns "". A decoding that meets a field that is not a number stops there
// and sets *ok to false (the readers go on regardless); *ok is true otherwise.

namespace velmora {

// The eight teacher day limits joined by "|": the four maxima (all lessons, 正课, 正课 in a
// morning, 正课 in an afternoon), then the four minima in the same order. Decoding takes at most
// eight fields; the limits before a failing field keep their new values, the others their old ones.
QString LimitsToStr(const QString &text, bool *ok = nullptr);

// Teacher tea's per-slot list Teacher.kb joined by ",". Decoding gives the teacher exactly
// MaxNjs() + 1 entries: surplus fields are dropped, and the slots after the last field, or from a
// failing field on, are free (-1).
QString TeaKbToStr(int tea, const QString &text, bool *ok = nullptr);

} // namespace velmora
