// Arbitrary texts through the codecs that the file formats use for lists and slots, on the sample
// system. The input is split at 0xFF bytes: a selector, then the texts. Decoding never crashes and
// never reaches past its target, whatever the text and the indexes; a teacher's slot list always
// ends with one entry per slot; and what a codec encodes it decodes to the same model.

#include "support/fuzzsupport.h"

#include "files/kbcelltext.h"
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

// The slot text of one field of one slot of a class. Only the W cells of that slot may change,
// and only in that field; what it writes for them reads back to the same cells.
void SlotCell(int ban, int xq, int js, int field, const QString &text)
{
    const QList<Class> before = Sys().BanList;
    bool ok = false;
    Require(KbCellText(ban, xq, js, field, text, KbCellMode::Read, &ok).isEmpty(), "reading a slot text returned a text");
    const QList<Class> &after = Sys().BanList;
    Require(after.size() == before.size(), "reading a slot text changed the classes");
    const int W = Sys().ZouCount;
    for (qsizetype b = 0; b < after.size(); ++b) {
        Require(after[b].kb.size() == before[b].kb.size(), "reading a slot text resized a timetable");
        for (qsizetype njs = 0; njs < after[b].kb.size(); ++njs) {
            const Cell &x = before[b].kb[njs], &y = after[b].kb[njs];
            const bool inSlot = b == ban && njs >= W * (xq + 7 * js) && njs < W * (xq + 7 * js + 1);
            const bool same = x.km == y.km && x.tea == y.tea && x.preset == y.preset && x.room == y.room
                           && x.lt == y.lt && x.ban == y.ban && x.hb == y.hb && x.locked == y.locked;
            const bool onlyField = x.ban == y.ban && x.hb == y.hb && x.locked == y.locked
                                && (field == KbCellKm || x.km == y.km) && (field == KbCellTea || x.tea == y.tea)
                                && (field == KbCellPreset || x.preset == y.preset)
                                && (field == KbCellRoom || x.room == y.room) && (field == KbCellLt || x.lt == y.lt);
            if (!same && !(inSlot && onlyField))
                fuzz::Fail("reading a slot text changed another cell or field", QStringLiteral("class %1 slot %2").arg(b).arg(njs));
        }
    }
    if (!ok && (ban < 0 || ban >= after.size()))
        return;
    const QList<Class> read = Sys().BanList;
    const QString written = KbCellText(ban, xq, js, field, QString(), KbCellMode::Write);
    ok = false;
    KbCellText(ban, xq, js, field, written, KbCellMode::Read, &ok);
    const bool slotExists = ban >= 0 && ban < read.size() && xq >= 0 && xq <= 6 && js >= 0
                         && W * (xq + 7 * js + 1) <= read[ban].kb.size() && field >= KbCellKm && field <= KbCellLt;
    Require(ok == slotExists, "a written slot text does not read back", written);
    for (qsizetype njs = 0; slotExists && njs < read[ban].kb.size(); ++njs) {
        const Cell &x = read[ban].kb[njs], &y = Sys().BanList[ban].kb[njs];
        if (x.km != y.km || x.tea != y.tea || x.preset != y.preset || x.room != y.room || x.lt != y.lt)
            fuzz::Fail("a written slot text reads back differently", written);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::StartInput();
    const QList<QByteArray> fields = fuzz::SplitInput(data, size);
    // The selector: its first byte chooses the codec, the next ones its indexes (each a little
    // outside the sample's range on both sides).
    const QByteArray selector = fields.value(0);
    auto byte = [&](int i) { return i < selector.size() ? int(static_cast<unsigned char>(selector[i])) : 0; };
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString text = QString::fromUtf8(fields[i]);
        switch (byte(0) % 3) {
        case 0:
            Limits(text);
            break;
        case 1:
            TeacherSlots(byte(1) % 8 - 1, text);
            break;
        default:
            SlotCell(byte(1) % 5 - 1, byte(2) % 9 - 1, byte(3) % 10 - 1, byte(4) % 7, text);
            break;
        }
    }
    return 0;
}
