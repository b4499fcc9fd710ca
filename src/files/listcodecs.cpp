/*
 * Converts the teachers' day limits and one teacher's slot list between the system's fields and
 * delimited text. Each function encodes the current values when given empty text, and otherwise
 * decodes the text into the system and returns an empty string. It sets *ok, when ok is given, to
 * false on bad input.
 */
#include "files/listcodecs.h"

#include "files/valueconvert.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <array>
#include <functional>

namespace velmora {

namespace {

constexpr int kLimitCount = 8;

// The limits in the order of their fields.
std::array<std::reference_wrapper<qint16>, kLimitCount> limitsInFieldOrder(TeaDayLimitsRec &l)
{
    return {l.TeaMaxAll, l.TeaMaxZk, l.TeaMaxZkAm, l.TeaMaxZkPm,
            l.TeaMinAll, l.TeaMinZk, l.TeaMinZkAm, l.TeaMinZkPm};
}

void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

QString LimitsToStr(const QString &text, bool *ok)
{
    setOk(ok, true);
    // The references point into the system's limits, so a decode writes them in place.
    const auto limits = limitsInFieldOrder(Sys().TeaDayLimits);
    if (text.isEmpty()) {
        QStringList fields;
        for (qint16 value : limits)
            fields << IntText(value);
        return fields.join(u'|');
    }
    // Decoding stops at the first field that does not convert, so the limits before it keep their
    // new values and those after it keep their old ones.
    const QList<QStringView> fields = FieldViews(text, u'|', kLimitCount);
    for (int i = 0; i < kLimitCount; ++i) {
        // A missing field counts as an empty one, which does not convert.
        const std::optional<qint16> value = i < fields.size() ? ToInt16(fields[i]) : std::nullopt;
        if (!value) {
            setOk(ok, false);
            break;
        }
        limits[i].get() = *value;
    }
    return QString();
}

QString TeaKbToStr(int tea, const QString &text, bool *ok)
{
    setOk(ok, true);
    QList<Teacher> &teachers = Sys().TeaList;
    if (tea < 0 || tea >= teachers.size()) {
        setOk(ok, false);
        return QString();
    }
    QList<qint16> &kb = teachers[tea].kb;
    if (text.isEmpty()) {
        QString out;
        out.reserve(kb.size() * 3);
        for (qsizetype i = 0; i < kb.size(); ++i) {
            if (i > 0)
                out += u',';
            out += IntText(kb[i]);
        }
        return out;
    }
    // MaxNjs() + 1 slots, with a negative maximum clamped to none.
    const int slotCount = qMax(MaxNjs() + 1, 0);
    // Slots that the text does not fill are free: 0 would be a lesson of class 0.
    QList<qint16> decoded(slotCount, -1);
    const QList<QStringView> fields = FieldViews(text, u',', slotCount);
    const qsizetype n = fields.size();
    for (qsizetype i = 0; i < n; ++i) {
        const std::optional<qint16> value = ToInt16(fields[i]);
        if (!value) {
            setOk(ok, false);
            break;
        }
        decoded[i] = *value;
    }
    // The teacher's list is replaced even after a failed field. For example, with three slots and
    // the text "2,5", the list becomes {2, 5, -1}.
    kb = decoded;
    return QString();
}

} // namespace velmora
