#include "files/kbxlsfile.h"

#include "files/kbcelltext.h"
#include "files/listcodecs.h"
#include "files/valueconvert.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookreader.h"
#include "platform/sheet/workbookwriter.h"

namespace velmora {

namespace {

using namespace kbxls;

// The words of the labels and header rows that KbXlsWorkbook writes on its settings sheet and its
// teacher sheet, whatever the system holds. A test holds it to the writer.
constexpr qint64 kLabelChars = 266;

// A text of at most this many characters fits a cell whatever it holds: stored, it takes at most
// twice as many.
constexpr qint64 kAlwaysFits = MaxCellTextChars / 2;

// A record in words; a long name, likely the text that does not fit, cut short.
QString named(const char *what, const QString &name)
{
    constexpr qsizetype kShown = 20;
    const QString shown = name.size() > kShown ? name.left(kShown) + QStringLiteral("…") : name;
    return QStringLiteral("%1“%2”").arg(QString::fromUtf8(what), shown);
}

// Decimals joined by ",".
qint64 numbersSize(const QList<qint16> &values)
{
    qint64 n = values.isEmpty() ? 0 : values.size() - 1;
    for (const qint16 v : values)
        n += DecimalSize(v);
    return n;
}

// A class subject's per-kind list: an entry for every lesson kind, empty where the row has none.
qint64 perKindSize(const ClassSubject &cs, qint16 KindHours::*field, qsizetype kindCount)
{
    qint64 n = kindCount > 0 ? kindCount - 1 : 0;
    for (qsizetype k = 0; k < kindCount && k < cs.kinds.size(); ++k)
        n += DecimalSize(cs.kinds[k].*field);
    return n;
}

// Adds up the texts of the cells, and notes the first that a cell cannot hold.
class TextCounter {
public:
    explicit TextCounter(qint64 cap) : cap_(cap) {}

    bool full() const { return texts_.chars > cap_; }
    const KbXlsTexts &texts() const { return texts_; }

    // A cell of size characters of text; stored() gives the characters of its written form and
    // describe() what the text belongs to, both asked only for a text that may not fit.
    template <typename Stored, typename Describe>
    void add(qint64 size, Stored stored, Describe describe)
    {
        // Past the cap nothing more is looked into: a long text shared by many cells is gone
        // through no more than the cap allows.
        if (size > kAlwaysFits && !full() && texts_.tooLongFor.isEmpty() && stored() > MaxCellTextChars)
            texts_.tooLongFor = describe();
        texts_.chars += size;
    }

    template <typename Describe>
    void add(const QString &text, Describe describe)
    {
        add(text.size(), [&] { return StoredTextChars(text); }, describe);
    }

    // Texts joined by a one-character separator, which no escaped sequence spans.
    template <typename Describe>
    void addJoined(const QStringList &texts, Describe describe)
    {
        qint64 size = texts.isEmpty() ? 0 : texts.size() - 1;
        for (const QString &t : texts)
            size += t.size();
        add(
            size,
            [&] {
                qint64 stored = texts.size() - 1;
                for (const QString &t : texts)
                    stored += StoredTextChars(t);
                return stored;
            },
            describe);
    }

    // A class's full name: its grade's name and its own, joined.
    template <typename Describe>
    void addFullName(const Class &c, Describe describe)
    {
        add(c.lj.size() + c.name.size(), [&] { return StoredTextChars(c.lj + c.name); }, describe);
    }

    // A text of digits, signs and separators, stored as it is.
    template <typename Describe>
    void addPlain(qint64 size, Describe describe)
    {
        add(size, [size] { return size; }, describe);
    }

    // Words that every workbook holds.
    void addLabels(qint64 size) { texts_.chars += size; }

private:
    qint64 cap_;
    KbXlsTexts texts_;
};

void countSettingsSheet(TextCounter &n)
{
    const TimetableSystem &s = Sys();
    auto setting = [](const char *name) { return [name] { return QString::fromUtf8(name); }; };
    n.addLabels(kLabelChars);
    n.add(s.SchoolName, setting("学校名字"));
    n.add(s.KbName, setting("课表名字"));
    n.addJoined(s.KeXZNames, setting("课的性质"));
    n.addJoined(s.SXNames, setting("课的时间分类"));
    n.addJoined(s.KmKindNames, setting("科目的性质"));
    n.add(LimitsToStr(QString()), setting("极限参数"));
    n.add(s.QvOptStr, setting("Qorvin选项"));
    // A read of the workbook gives empty print options the default ones.
    n.add(s.PrintOptStr.isEmpty() ? kDefaultPrintOptStr : s.PrintOptStr, setting("打印选项"));
    for (const Period &p : s.KeJsList)
        n.add(p.name, [&p] { return named("课时", p.name); });
    for (const SubjectGroup &g : s.GpList)
        for (const QString *text : {&g.name, &g.leader, &g.py, &g.teaTs})
            n.add(*text, [&g] { return named("科目组", g.name); });
    for (const Grade &g : s.LjList) {
        n.add(g.name, [&g] { return named("年级", g.name); });
        // A read gives a short name its ".".
        n.add(g.shortName.size() + (GainsDot(g.shortName) ? 1 : 0),
              [&g] { return StoredTextChars(WithDot(g.shortName)); }, [&g] { return named("年级", g.name); });
    }
    for (const Room &r : s.ClassRomList)
        for (const QString *text : {&r.name, &r.py, &r.ts})
            n.add(*text, [&r] { return named("教室", r.name); });
    n.addJoined(s.DefaultPreset, setting("默认预设课表"));
    n.addPlain(numbersSize(s.NjsKeXZ), setting("默认预设课表"));
}

// Classes, teachers, then one row per class subject.
void countTeacherSheet(TextCounter &n)
{
    const TimetableSystem &s = Sys();
    for (const Class &c : s.BanList) {
        auto record = [&c] { return named("班", c.lj + c.name); };
        for (const QString *text : {&c.lj, &c.name, &c.shortName, &c.master})
            n.add(*text, record);
        n.add(c.ljShort.size() + (GainsDot(c.ljShort) ? 1 : 0), [&c] { return StoredTextChars(WithDot(c.ljShort)); },
              record);
    }
    for (const Teacher &t : s.TeaList) {
        auto record = [&t] { return named("教师", t.name); };
        for (const QString *text : {&t.name, &t.py, &t.gps, &t.ts})
            n.add(*text, record);
        n.addPlain(numbersSize(t.kb), record);
    }
    const qsizetype kindCount = s.KeXZNames.size();
    for (const Class &c : s.BanList) {
        for (const ClassSubject &cs : c.km) {
            auto record = [&c, &cs] { return named("班", c.lj + c.name) + QStringLiteral("的") + named("科目", cs.name); };
            n.addFullName(c, record);
            for (const QString *text : {&cs.name, &cs.tea, &cs.room, &cs.ts})
                n.add(*text, record);
            n.addPlain(perKindSize(cs, &KindHours::hours, kindCount), record);
            n.addPlain(perKindSize(cs, &KindHours::lt, kindCount), record);
        }
        if (n.full())
            return;
    }
}

// The stored characters of a slot text: its weeks' texts and the line breaks between them, which
// no escaped sequence spans, or one text for weeks alike.
qint64 storedSlotChars(const Class &c, int xq, int js, int field)
{
    const int W = Sys().ZouCount;
    const Cell *cells = c.kb.constData() + qsizetype(W) * (xq + 7 * js);
    const QString Cell::*text = field == KbCellKm      ? &Cell::km
                              : field == KbCellTea     ? &Cell::tea
                              : field == KbCellPreset  ? &Cell::preset
                                                       : &Cell::room;
    bool differ = false;
    qint64 stored = 0;
    for (int zou = 0; zou < W; ++zou) {
        differ = differ || (zou > 0 && cells[zou].*text != cells[zou - 1].*text);
        stored += StoredTextChars(cells[zou].*text);
    }
    return differ ? stored + (W - 1) * kKbCellLineBreak.size() : StoredTextChars(cells[0].*text);
}

// The four timetable sheets: per class a header of its full name and the weekday names, then a row
// per period of its name and the texts of the slots; the room sheet joins room and mark.
void countTimetableSheets(TextCounter &n)
{
    const TimetableSystem &s = Sys();
    const int P = s.KeJsCount;
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        const Class &c = s.BanList[ban];
        for (int sheet = 0; sheet < 4; ++sheet) {
            n.addFullName(c, [&c] { return named("班", c.lj + c.name); });
            for (int xq = 0; xq < 7; ++xq)
                n.add(s.XqNames.value(xq), [] { return QStringLiteral("星期的名字"); });
            for (int js = 0; js < P; ++js)
                n.add(js < s.KeJsList.size() ? s.KeJsList[js].name : QString(),
                      [&s, js] { return named("课时", s.KeJsList[js].name); });
        }
        auto timetable = [&c] { return named("班", c.lj + c.name) + QStringLiteral("的课表"); };
        for (int js = 0; js < P; ++js) {
            for (int xq = 0; xq < 7; ++xq) {
                for (int field : {KbCellKm, KbCellTea, KbCellPreset})
                    n.add(KbCellTextSize(ban, xq, js, field), [&, field] { return storedSlotChars(c, xq, js, field); },
                          timetable);
                const qint64 lt = KbCellTextSize(ban, xq, js, KbCellLt);
                n.add(KbCellTextSize(ban, xq, js, KbCellRoom) + 1 + lt,
                      [&] { return storedSlotChars(c, xq, js, KbCellRoom) + 1 + lt; }, timetable);
            }
        }
        if (n.full())
            return;
    }
}

} // namespace

KbXlsTexts KbXlsTextCosts(qint64 cap)
{
    TextCounter n(cap);
    countSettingsSheet(n);
    countTeacherSheet(n);
    if (!n.full())
        countTimetableSheets(n);
    return n.texts();
}

QString KbXlsTextsTooLarge(const KbXlsTexts &texts)
{
    if (texts.chars > MaxWorkbookTextChars)
        return QStringLiteral("课表的文字多于 %1 个字符（一段文字在几个单元格中就算几次），不能存为2.X版课表文件")
            .arg(MaxWorkbookTextChars);
    if (!texts.tooLongFor.isEmpty())
        return QStringLiteral("%1中有一段文字多于 %2 个字符，一个单元格放不下，不能存为2.X版课表文件")
            .arg(texts.tooLongFor)
            .arg(MaxCellTextChars);
    return QString();
}

} // namespace velmora
