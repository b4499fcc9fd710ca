// Arbitrary texts through the list codecs that both file formats use, on the sample system. The
// input is split at 0xFF bytes: a selector, then the texts. Decoding never crashes, whatever the
// text; a teacher's slot list always ends with one entry per slot; and what a codec encodes it
// decodes to the same model.

#include "support/fuzzsupport.h"

#include "files/listcodecs.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <cstring>

using namespace velmora;
using fuzz::Require;

namespace {

void Limits(const QString &text)
{
    const QString before = LimitsToStr(QString());
    bool ok = false;
    const QString result = LimitsToStr(text, &ok);
    if (text.isEmpty())
        Require(result == before && LimitsToStr(QString()) == before, "an empty text changed the limits");
    else
        Require(result.isEmpty(), "decoding limits returned a text");
    const QString encoded = LimitsToStr(QString());
    const TeaDayLimitsRec decoded = Sys().TeaDayLimits;
    ok = false;
    LimitsToStr(encoded, &ok);
    Require(ok, "encoded limits do not decode", encoded);
    Require(LimitsToStr(QString()) == encoded && std::memcmp(&decoded, &Sys().TeaDayLimits, sizeof decoded) == 0,
            "limits read back differently", encoded);
}

void TeacherSlots(int tea, const QString &text)
{
    const qsizetype slotCount = MaxNjs() + 1;
    const bool known = tea >= 0 && tea < Sys().TeaList.size();
    auto slotLists = [] {
        QList<QList<qint16>> lists;
        for (const Teacher &t : Sys().TeaList)
            lists << t.kb;
        return lists;
    };
    const QList<QList<qint16>> before = slotLists();
    bool ok = true;
    Require(TeaKbToStr(tea, text, &ok).isEmpty() || text.isEmpty(), "decoding a slot list returned a text");
    if (!known || text.isEmpty()) {
        Require(slotLists() == before, "a slot list decoded into no teacher changed a teacher");
        return;
    }
    const QList<qint16> decoded = Sys().TeaList[tea].kb;
    Require(decoded.size() == slotCount, "a decoded slot list without one entry per slot",
            QString::number(decoded.size()));
    const QString encoded = TeaKbToStr(tea, QString());
    ok = false;
    TeaKbToStr(tea, encoded, &ok);
    Require(ok && Sys().TeaList[tea].kb == decoded, "a slot list read back differently", encoded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::StartInput();
    const QList<QByteArray> fields = fuzz::SplitInput(data, size);
    const int selector = fields.value(0).isEmpty() ? 0 : static_cast<unsigned char>(fields[0][0]);
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString text = QString::fromUtf8(fields[i]);
        if (selector % 2 == 0)
            Limits(text);
        else
            TeacherSlots(selector / 2 % 8 - 1, text);
    }
    return 0;
}
