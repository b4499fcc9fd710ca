#include "files/kbcelltext.h"

#include "files/valueconvert.h"
#include "model/timetablesystem.h"

#include <optional>

namespace velmora {

namespace {

QString fieldText(const Cell &cell, int field)
{
    switch (field) {
    case KbCellKm: return cell.km;
    case KbCellTea: return cell.tea;
    case KbCellPreset: return cell.preset;
    case KbCellRoom: return cell.room;
    case KbCellLt: return QString::number(cell.lt);
    }
    return QString();
}

// False when the text does not fit the field (a mark that is not a 16-bit number).
bool storeField(Cell &cell, int field, const QString &text)
{
    switch (field) {
    case KbCellKm: cell.km = text; return true;
    case KbCellTea: cell.tea = text; return true;
    case KbCellPreset: cell.preset = text; return true;
    case KbCellRoom: cell.room = text; return true;
    case KbCellLt:
        if (const std::optional<qint16> mark = ToInt16(text)) {
            cell.lt = *mark;
            return true;
        }
        return false;
    }
    return false;
}

bool sameField(const Cell &a, const Cell &b, int field)
{
    switch (field) {
    case KbCellKm: return a.km == b.km;
    case KbCellTea: return a.tea == b.tea;
    case KbCellPreset: return a.preset == b.preset;
    case KbCellRoom: return a.room == b.room;
    case KbCellLt: return a.lt == b.lt;
    }
    return true;
}

qsizetype fieldSize(const Cell &cell, int field)
{
    switch (field) {
    case KbCellKm: return cell.km.size();
    case KbCellTea: return cell.tea.size();
    case KbCellPreset: return cell.preset.size();
    case KbCellRoom: return cell.room.size();
    case KbCellLt: return DecimalSize(cell.lt);
    }
    return 0;
}

// The first of the W cells of the slot, or nothing for a class or slot outside the timetable.
const Cell *slotCells(int ban, int xq, int js, int field)
{
    const TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    const int base = W * (xq + 7 * js);
    if (ban < 0 || ban >= s.BanList.size() || W < 1 || xq < 0 || xq > 6 || js < 0
        || base + W > s.BanList[ban].kb.size() || field < KbCellKm || field > KbCellLt)
        return nullptr;
    return s.BanList[ban].kb.constData() + base;
}

void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

// The lines of a slot text: split at every line feed, a carriage return before it dropped. Only
// the first maxLines are made (the reader needs one more than the weeks, to know there are several).
QStringList lines(const QString &value, qsizetype maxLines)
{
    QStringList out = FieldsOf(value, u'\n', maxLines);
    for (qsizetype i = 0; i + 1 < out.size(); ++i)
        if (out[i].endsWith(u'\r'))
            out[i].chop(1);
    return out;
}

} // namespace

QString KbCellText(int ban, int xq, int js, int field, const QString &value, KbCellMode mode, bool *ok)
{
    setOk(ok, true);
    TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    const int base = W * (xq + 7 * js);
    if (!slotCells(ban, xq, js, field)) {
        setOk(ok, false);
        return QString();
    }
    QList<Cell> &kb = s.BanList[ban].kb;

    if (mode == KbCellMode::Write) {
        QStringList weeks;
        weeks.reserve(W);
        bool differ = false;
        for (int zou = 0; zou < W; ++zou) {
            weeks << fieldText(kb[base + zou], field);
            if (zou > 0 && weeks[zou] != weeks[zou - 1])
                differ = true;
        }
        return differ ? weeks.join(kKbCellLineBreak) : weeks.first();
    }

    const QStringList weeks = value.isEmpty() ? QStringList(W) : lines(value, qsizetype(W) + 1);
    for (int zou = 0; zou < W; ++zou) {
        const QString &text = weeks.size() == 1 ? weeks.first() : weeks.value(zou);
        if ((weeks.size() > 1 && zou >= weeks.size()) || !storeField(kb[base + zou], field, text)) {
            setOk(ok, false);
            break;
        }
    }
    return QString();
}

qsizetype KbCellTextSize(int ban, int xq, int js, int field)
{
    const Cell *cells = slotCells(ban, xq, js, field);
    if (!cells)
        return 0;
    const int W = Sys().ZouCount;
    bool differ = false;
    qsizetype all = fieldSize(cells[0], field);
    for (int zou = 1; zou < W; ++zou) {
        differ = differ || !sameField(cells[zou], cells[zou - 1], field);
        all += fieldSize(cells[zou], field);
    }
    // Differing weeks stand one line each, joined by a line break of two characters.
    return differ ? all + (W - 1) * kKbCellLineBreak.size() : fieldSize(cells[0], field);
}

} // namespace velmora
