#include "grid/gridtexts.h"

#include "model/lessoncounts.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/widgets/vbcolor.h"

namespace velmora {

namespace {

QString firstChar(const QString &text) { return text.left(1); }

bool validBan(int b) { return b >= 0 && b < Sys().BanList.size(); }

bool teacherMergedAt(int tea, int s)
{
    const QList<Teacher> &teachers = Sys().TeaList;
    if (tea < 0 || tea >= teachers.size())
        return false;
    const QList<qint16> &hb = teachers[tea].hb;
    return s >= 0 && s < hb.size() && hb[s] == 1;
}

} // namespace

const Cell *GridView::cell(int s) const
{
    const int b = cellBan(s);
    if (!validBan(b))
        return nullptr;
    const QList<Cell> &kb = Sys().BanList[b].kb;
    return s < kb.size() ? &kb[s] : nullptr;
}

QString GetBanName(int b)
{
    if (!validBan(b))
        return QString();
    const Class &c = Sys().BanList[b];
    return Sys().KbSimple ? c.ljShort + c.shortName : c.lj + c.name;
}

QString CellCaption(const GridView &view, int s)
{
    const int b = view.cellBan(s);
    const Cell *k = view.cell(s);
    if (!k)
        return QString();
    const bool classView = view.isClassView();
    switch (view.DispLR) {
    case kModeCourse: return k->km;
    case kModeTeacher:
        if (classView)
            return k->tea;
        if (teacherMergedAt(view.tea, s))
            return QStringLiteral("合 ") + firstChar(k->km);
        return Sys().BanList[b].ljShort + Sys().BanList[b].shortName + QLatin1Char(' ') + firstChar(k->km);
    case kModeRoom: return k->room;
    case kModeAll:
        if (classView)
            return k->km.isEmpty() ? QString() : firstChar(k->km) + QLatin1Char(' ') + firstChar(k->tea);
        return teacherMergedAt(view.tea, s) ? QStringLiteral("合班") : GetBanName(b);
    case kModePreset: return GetPreset(b, s);
    default: return QString();
    }
}

// Neighbouring weeks agree when both are free, or when both hold a lesson and would show the same
// caption. Comparing what is shown (rather than one field of the cells) keeps a lesson of a later
// week from hiding behind week 0's caption: in the class view's mode 3 every lesson has the same
// owning class, and in the teacher view's mode 1 every lesson names the same teacher.
QString GetAllZouText(const GridView &view, int js, int xq)
{
    const int W = Sys().ZouCount;
    const int s0 = W * (xq + 7 * js);
    for (int k = 0; k + 1 < W; ++k) {
        const int a = view.cellBan(s0 + k), b = view.cellBan(s0 + k + 1);
        const bool agree = (a < 0 || b < 0) ? (a < 0 && b < 0)
                                            : CellCaption(view, s0 + k) == CellCaption(view, s0 + k + 1);
        if (!agree)
            return kMergedWeeksText;
    }
    if (view.cellBan(s0) < 0)
        return QString();
    return CellCaption(view, s0);
}

QString GetCellToolTip(const GridView &view, int s, const QString &caption)
{
    if (caption != kMergedWeeksText)
        return caption;
    const int W = Sys().ZouCount;
    const int last = MaxNjs();
    QStringList parts;
    for (int k = 0; k < W; ++k) {
        const int slot = s + k;
        parts << (slot <= last && view.cellBan(slot) >= 0 ? CellCaption(view, slot) : QString());
    }
    return parts.join(QLatin1Char('/'));
}

quint32 CellTextColor(int s, const QString &caption)
{
    if (caption == kAuto)
        return kVbGrey;
    const QList<qint16> &kinds = Sys().NjsKeXZ;
    if (s >= 0 && s < kinds.size() && kinds[s] != 0)
        return kTextOtherKind;
    return kVbBlack;
}

// A kind with lessons still to place is listed even when another kind has more placed than its
// hours, so the grey all-placed line never hides a missing lesson.
KmLeftText KmLeftLine(int ban, int row)
{
    const TimetableSystem &s = Sys();
    const ClassSubject &subject = s.BanList[ban].km[row];
    const int kinds = s.KeXZNames.size();
    auto hours = [&](int k) { return k < subject.kinds.size() ? int(subject.kinds[k].hours) : 0; };
    QList<int> left;
    bool anyLeft = false;
    for (int k = 0; k < kinds; ++k) {
        left << hours(k) - GetKmCount(ban, row, k);
        anyLeft = anyLeft || left.last() > 0;
    }
    KmLeftText out;
    if (anyLeft) {
        for (int k = 0; k < kinds; ++k)
            if (left[k] > 0)
                out.text += s.KeXZNames[k] + QLatin1Char(':') + QString::number(left[k]) + QLatin1Char(' ');
        out.text += QLatin1Char(' ') + subject.tea;
        out.fore = kVbBlack;
    } else {
        out.text = QStringLiteral("总数:");
        for (int k = 0; k < kinds; ++k)
            out.text += QString::number(hours(k)) + QLatin1Char(':');
        out.text += QLatin1Char(' ') + subject.tea;
        out.fore = kVbGrey;
    }
    return out;
}

QString ModeCaption(bool classView, int mode)
{
    static const char *const classCaptions[] = {"课程", "教师", "教室", "全部", "预设"};
    static const char *const teacherCaptions[] = {"课程", "全部", "教室", "班级", "预设"};
    if (mode < 0 || mode > 4)
        return QString();
    return QString::fromUtf8(classView ? classCaptions[mode] : teacherCaptions[mode]);
}

} // namespace velmora
