/*
 * Support shared by the fuzz targets. It writes each input to a file in a per-process scratch
 * folder, either as raw bytes or as a ZIP package built from name and content fields separated by
 * 0xFF, and it reads a ZIP file back into that field form for seeds. StartInput resets the process
 * state and installs one MessageLog as prompter and progress sink, so a target calls it before
 * anything else. A target then takes DumpModel before opening and again after, and
 * RequireSameModel compares the two. RequireShape checks per-slot list sizes and slot indexes
 * against the time grid, and every failed check ends in Fail.
 */
#include "support/fuzzsupport.h"

#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>
#include <unzip.h>
#include <zip.h>

namespace velmora::fuzz {

void Fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "\n*** broken promise: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", detail.toLocal8Bit().constData());
    // Flushed before aborting, because std::abort does not flush stdio buffers and the report
    // could otherwise be lost.
    std::fflush(stderr);
    std::abort();
}

namespace {

QString scratchFolder()
{
    // Built once per process on the first call: under TMPDIR, else under the memory-backed
    // /dev/shm when it exists, else under /tmp.
    static const QString folder = [] {
        QByteArray base = qgetenv("TMPDIR");
        if (base.isEmpty())
            base = QDir(QStringLiteral("/dev/shm")).exists() ? "/dev/shm" : "/tmp";
        std::string pattern = base.toStdString() + "/velmora-fuzz-XXXXXX";
        // mkdtemp replaces the XXXXXX in pattern in place with a unique suffix, so pattern holds
        // the real folder path afterwards.
        if (!mkdtemp(pattern.data()))
            Fail("no scratch folder", QString::fromStdString(pattern));
        // Kept in a static so that the captureless atexit handler can reach it, since atexit takes
        // a plain function pointer and a capturing lambda cannot become one.
        static const QString made = QString::fromStdString(pattern);
        std::atexit([] { QDir(made).removeRecursively(); });
        return made;
    }();
    return folder;
}

} // namespace

QString WriteInput(const std::uint8_t *data, std::size_t size, const QString &name)
{
    // Every input reuses the same path and truncates it, so the folder holds one file per name
    // however many inputs run.
    const QString path = scratchFolder() + u'/' + name;
    QFile file(path);
    // A short write aborts rather than handing the reader a partial file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        Fail("cannot write the input file", path);
    return path;
}

Answer MessageLog::askYesNo(const QString &text)
{
    messages << text;
    // No is the only answer, so a reader that asks whether to go on or overwrite takes its
    // declining branch, while the text is still recorded for the targets to count.
    return Answer::No;
}

Answer MessageLog::askYesNoCancel(const QString &text)
{
    messages << text;
    // Answers No here as well, never Cancel.
    return Answer::No;
}

void MessageLog::showMessage(const QString &text) { messages << text; }

MessageLog &Messages()
{
    // One log for the whole process, created on first use and shared by StartInput and the
    // targets.
    static MessageLog log;
    return log;
}

void StartInput()
{
    MessageLog &log = Messages();
    // Cleared for each input so that a target's message count covers only the open it has just
    // run.
    log.messages.clear();
    // Installed before the state is reset and the sample system is built, so any message raised
    // during those steps goes to the log rather than a window.
    setPrompter(&log);
    setProgressSink(&log);
    ResetProcessState();
    // As the program starts: the sample system with its school name and limit tables.
    Sys().SchoolName = QStringLiteral("样例学校");
    ReSetSystem();
    CreateDefaultSystem();
    if (Sys().KsDay[40] == 0)
        SetDefaultKsTable();
}

namespace {

// Builds one line per value, written as prefix + name=value. The caller sets prefix to place a
// record, for example Ban[2].km[0]., and the text overloads choose the rendering by the value's
// type, so a field of a new type needs a new overload before it compiles.
class Dump {
public:
    template <typename T> void operator()(const char *name, const T &value) { add(name, text(value)); }

    template <typename T> void list(const char *name, const QList<T> &values)
    {
        QStringList parts;
        for (const T &v : values)
            parts << text(v);
        // Lists are written as count:items, joined by the unit separator 0x1F, so that an item
        // holding a comma cannot pass for two items; {3,4} gives 2:3, 0x1F, 4.
        add(name, QString::number(values.size()) + u':' + parts.join(u'\x1f'));
    }

    void add(const char *name, const QString &value)
    {
        out += prefix;
        out += QLatin1String(name);
        out += u'=';
        out += value;
        out += u'\n';
    }

    QString prefix;
    QString out;

private:
    static QString text(const QString &s) { return s; }
    static QString text(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(qint16 n) { return QString::number(n); }
    static QString text(qint32 n) { return QString::number(n); }
    static QString text(const QStringList &l) { return QString::number(l.size()) + u':' + l.join(u'\x1f'); }
    static QString text(const LimitTable &t)
    {
        QStringList parts;
        for (qint16 v : t)
            parts << QString::number(v);
        // Only numbers are joined here, so a comma is enough to keep the entries apart.
        return parts.join(u',');
    }
};

} // namespace

// Walks the whole TimetableSystem in a fixed order. Two dumps taken in one process compare line by
// line, and because every record's index sits in its prefix, a difference names the record that
// changed.
QString DumpModel()
{
    const TimetableSystem &s = Sys();
    Dump d;
    d("XqNames", s.XqNames);
    d("SXNames", s.SXNames);
    d("KmKindNames", s.KmKindNames);
    d("KeXZNames", s.KeXZNames);
    d("DefaultPreset", s.DefaultPreset);
    d.list("NjsKeXZ", s.NjsKeXZ);
    d("KbSimple", s.KbSimple);
    d("KeJsCount", s.KeJsCount);
    d("ZouCount", s.ZouCount);
    d("XqCount", s.XqCount);
    d("FirstXq", s.FirstXq);
    const TeaDayLimitsRec &l = s.TeaDayLimits;
    d.list("TeaDayLimits", QList<qint16>{l.TeaMaxAll, l.TeaMaxZk, l.TeaMaxZkAm, l.TeaMaxZkPm, l.TeaMinAll,
                                          l.TeaMinZk, l.TeaMinZkAm, l.TeaMinZkPm});
    d("QvOptStr", s.QvOptStr);
    d("QvOpt", s.QvOpt);
    d("PrintOptStr", s.PrintOptStr);
    d("KsDay", s.KsDay);
    d("KsAM", s.KsAM);
    d("KsPM", s.KsPM);
    d("KsLt", s.KsLt);
    d("KsGap", s.KsGap);
    d("KsAllKinds", s.KsAllKinds);
    d("SchoolName", s.SchoolName);
    d("SchoolID", s.SchoolID);
    d("KbName", s.KbName);
    d("CheckMsg", s.CheckMsg);
    d("CurNjs", s.CurNjs);
    d("BanClip", s.BanClip);
    d("CurFile", s.CurFile);

    // Each list's count comes before its records, so an added or dropped record shows first at the
    // count line.
    d("BanList", qint32(s.BanList.size()));
    for (qsizetype i = 0; i < s.BanList.size(); ++i) {
        const Class &c = s.BanList[i];
        d.prefix = QStringLiteral("Ban[%1].").arg(i);
        d("name", c.name);
        d("lj", c.lj);
        d("shortName", c.shortName);
        d("ljShort", c.ljShort);
        d("master", c.master);
        d("ownPreset", c.ownPreset);
        d("locked", c.locked);
        d("km", qint32(c.km.size()));
        for (qsizetype j = 0; j < c.km.size(); ++j) {
            const ClassSubject &k = c.km[j];
            d.prefix = QStringLiteral("Ban[%1].km[%2].").arg(i).arg(j);
            d("name", k.name);
            d("tea", k.tea);
            d("room", k.room);
            d("ts", k.ts);
            d("gps", k.gps);
            d("dayPattern", k.dayPattern);
            d("kinds", qint32(k.kinds.size()));
            for (qsizetype t = 0; t < k.kinds.size(); ++t) {
                const KindHours &h = k.kinds[t];
                d.prefix = QStringLiteral("Ban[%1].km[%2].kinds[%3].").arg(i).arg(j).arg(t);
                d("hours", h.hours);
                d("lt", h.lt);
                d("ifPossible", h.ifPossible);
                d("grouping", h.grouping);
                d("distribution", h.distribution);
            }
        }
        // Set back to the class after the subject loop, because the kb lines belong to the class
        // and not to its last subject.
        d.prefix = QStringLiteral("Ban[%1].").arg(i);
        d("kb", qint32(c.kb.size()));
        for (qsizetype njs = 0; njs < c.kb.size(); ++njs) {
            const Cell &cell = c.kb[njs];
            // One line per slot, slot number first. The four-string arg fills %2 to %5 in one
            // call, and the remaining args fill %6 to %9 in order.
            d.add("kb", QStringLiteral("%1:%2|%3|%4|%5|%6|%7|%8|%9")
                            .arg(njs)
                            .arg(cell.km, cell.preset, cell.tea, cell.room)
                            .arg(cell.lt)
                            .arg(cell.ban)
                            .arg(cell.hb)
                            .arg(cell.locked));
        }
    }
    // Cleared so that the count line of the next list carries no record prefix.
    d.prefix.clear();
    d("TeaList", qint32(s.TeaList.size()));
    for (qsizetype i = 0; i < s.TeaList.size(); ++i) {
        const Teacher &t = s.TeaList[i];
        d.prefix = QStringLiteral("Tea[%1].").arg(i);
        d("name", t.name);
        d("py", t.py);
        d("sex", t.sex);
        d.list("kb", t.kb);
        d.list("hb", t.hb);
        d("ts", t.ts);
        d("gps", t.gps);
        d("locked", t.locked);
    }
    d.prefix.clear();
    d("ClassRomList", qint32(s.ClassRomList.size()));
    for (qsizetype i = 0; i < s.ClassRomList.size(); ++i) {
        const Room &r = s.ClassRomList[i];
        d.prefix = QStringLiteral("Room[%1].").arg(i);
        d("name", r.name);
        d("py", r.py);
        d("ts", r.ts);
        d("banCount", r.banCount);
    }
    d.prefix.clear();
    d("GpList", qint32(s.GpList.size()));
    for (qsizetype i = 0; i < s.GpList.size(); ++i) {
        const SubjectGroup &g = s.GpList[i];
        d.prefix = QStringLiteral("Gp[%1].").arg(i);
        d("name", g.name);
        d("leader", g.leader);
        d("py", g.py);
        d("kmKind", g.kmKind);
        d("isKm", g.isKm);
        d("teaTs", g.teaTs);
        d("kmTs", g.kmTs);
    }
    d.prefix.clear();
    d("HbList", qint32(s.HbList.size()));
    for (qsizetype i = 0; i < s.HbList.size(); ++i) {
        const MergedLesson &m = s.HbList[i];
        d.prefix = QStringLiteral("Hb[%1].").arg(i);
        d("teas", m.teas);
        d("bans", m.bans);
        d("km", m.km);
        d("zou", m.zou);
        d.list("kb", m.kb);
    }
    d.prefix.clear();
    d("KeJsList", qint32(s.KeJsList.size()));
    for (qsizetype i = 0; i < s.KeJsList.size(); ++i) {
        const Period &p = s.KeJsList[i];
        d.prefix = QStringLiteral("KeJs[%1].").arg(i);
        d("name", p.name);
        d("lt", p.lt);
        d("keXZ", p.keXZ);
        d("sx", p.sx);
        d("startTime", p.startTime);
        d("endTime", p.endTime);
    }
    d.prefix.clear();
    d("LjList", qint32(s.LjList.size()));
    for (qsizetype i = 0; i < s.LjList.size(); ++i) {
        d.prefix = QStringLiteral("Lj[%1].").arg(i);
        d("name", s.LjList[i].name);
        d("shortName", s.LjList[i].shortName);
    }
    return d.out;
}

void RequireSameModel(const QString &before, const QString &after, const char *what)
{
    if (before == after)
        return;
    // Reports the first line where the dumps differ. When one dump ends early, value(i) gives an
    // empty line for that side.
    const QStringList a = before.split(u'\n'), b = after.split(u'\n');
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    Fail(what, QStringLiteral("before: %1\nafter:  %2").arg(a.value(i), b.value(i)));
}

void RequireShape(const char *after)
{
    const TimetableSystem &s = Sys();
    // Worked in 64 bits so that large counts read from a file cannot overflow the product. For
    // example, KeJsCount 8 and ZouCount 2 give 8 × 7 × 2 = 112 slots, so MaxNjs() must be 111 and
    // each merged lesson needs 56.
    const qint64 slotCount = qint64(s.KeJsCount) * 7 * s.ZouCount;
    const qint64 tsSlots = qint64(s.KeJsCount) * 7;
    // The list is named only when it fails: these checks run for every record and slot.
    auto require = [&](qint64 have, qint64 want, const char *list, qsizetype i = -1, qsizetype j = -1) {
        if (have == want)
            return;
        QString what = QString::fromUtf8(list);
        if (i >= 0)
            what = what.arg(i);
        if (j >= 0)
            what = what.arg(j);
        Fail(after, QStringLiteral("%1 has %2 entries, not %3 (KeJsCount %4, ZouCount %5)")
                        .arg(what)
                        .arg(have)
                        .arg(want)
                        .arg(s.KeJsCount)
                        .arg(s.ZouCount));
    };
    Require(slotCount == qint64(MaxNjs()) + 1, after, QStringLiteral("MaxNjs() is not KeJsCount × 7 × ZouCount − 1"));
    // Period records past KeJsCount may stay (the program looks periods up with a bound check);
    // every period of the grid has one.
    if (s.KeJsList.size() < s.KeJsCount)
        Fail(after, QStringLiteral("KeJsList has %1 entries for %2 periods").arg(s.KeJsList.size()).arg(s.KeJsCount));
    require(s.DefaultPreset.size(), slotCount, "DefaultPreset");
    require(s.NjsKeXZ.size(), slotCount, "NjsKeXZ");
    for (qsizetype i = 0; i < s.BanList.size(); ++i) {
        const Class &c = s.BanList[i];
        require(c.kb.size(), slotCount, "the kb of class %1", i);
        if (c.km.isEmpty())
            Fail(after, QStringLiteral("class %1 has no subject row").arg(i));
        for (qsizetype j = 0; j < c.km.size(); ++j)
            require(c.km[j].kinds.size(), s.KeXZNames.size(), "the kinds of class %1 row %2", i, j);
        // Every cell of a class's kb must carry the class's own index.
        for (qsizetype njs = 0; njs < c.kb.size(); ++njs)
            if (c.kb[njs].ban != i)
                Fail(after, QStringLiteral("slot %1 of class %2 names another class").arg(njs).arg(i));
    }
    for (qsizetype i = 0; i < s.TeaList.size(); ++i) {
        const Teacher &t = s.TeaList[i];
        require(t.kb.size(), slotCount, "the kb of teacher %1", i);
        require(t.hb.size(), slotCount, "the hb of teacher %1", i);
        for (qsizetype njs = 0; njs < t.kb.size() && njs < t.hb.size(); ++njs) {
            // A slot whose hb is 1 indexes HbList, any other indexes BanList, and −1 is also
            // allowed. With 3 classes and hb 0, values −1 to 2 pass and 3 fails.
            const qsizetype bound = t.hb[njs] == 1 ? s.HbList.size() : s.BanList.size();
            if (t.kb[njs] < -1 || t.kb[njs] >= bound)
                Fail(after, QStringLiteral("slot %1 of teacher %2 names class or merged lesson %3, which does not exist")
                                .arg(njs)
                                .arg(i)
                                .arg(t.kb[njs]));
        }
    }
    for (qsizetype i = 0; i < s.HbList.size(); ++i)
        require(s.HbList[i].kb.size(), tsSlots, "the kb of merged lesson %1", i);
}

QList<QByteArray> SplitInput(const std::uint8_t *data, std::size_t size)
{
    QList<QByteArray> parts;
    std::size_t start = 0;
    // Each 0xFF ends a field and the end of the input ends the last, so n separators give n + 1
    // fields, empty ones kept. "a", 0xFF, "b", 0xFF gives a, b and an empty field, and an empty
    // input gives one empty field.
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0xFF) {
            parts << QByteArray(reinterpret_cast<const char *>(data + start), qsizetype(i - start));
            start = i + 1;
        }
    }
    return parts;
}

namespace {

// The longest member name a ZIP file can record.
constexpr qsizetype kMaxMemberName = 0xFFFF;

} // namespace

QString WritePackage(const std::uint8_t *data, std::size_t size, const QString &name)
{
    const QString path = scratchFolder() + u'/' + name;
    const QList<QByteArray> fields = SplitInput(data, size);
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        Fail("cannot write the input package", path);
    // Fields pair as name then content. A trailing name without content is dropped by the i + 1
    // bound, so 3 fields write one member.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QByteArray &member = fields[i + 1];
        // Zero-initialised, so members carry a zero date and no file attributes.
        zip_fileinfo info{};
        // Member names are C strings to the ZIP writer: a name with a NUL byte ends there. The
        // format keeps a name's length in 16 bits, so a longer name is cut to what it can hold.
        const QByteArray name = fields[i].left(kMaxMemberName);
        // Method 0 stores the content uncompressed, and the final 1 asks for ZIP64 records.
        if (zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 1) != ZIP_OK
            || zipWriteInFileInZip(zip, member.constData(), unsigned(member.size())) != ZIP_OK
            || zipCloseFileInZip(zip) != ZIP_OK)
            Fail("cannot write the input package", path);
    }
    // Closing writes the central directory, without which the package cannot be opened.
    if (zipClose(zip, nullptr) != ZIP_OK)
        Fail("cannot write the input package", path);
    return path;
}

// The inverse of WritePackage: members in archive order become name, 0xFF, content, with another
// 0xFF between members, so that SplitInput and WritePackage pair them back up.
QByteArray PackageInput(const QString &zipPath)
{
    QByteArray input;
    unzFile zip = unzOpen64(QFile::encodeName(zipPath).constData());
    if (!zip)
        Fail("not a ZIP file", zipPath);
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        char name[1024];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK
            || unzOpenCurrentFile(zip) != UNZ_OK)
            Fail("a damaged ZIP file", zipPath);
        QByteArray member;
        char buffer[65536];
        for (int n; (n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
            member.append(buffer, n);
        unzCloseCurrentFile(zip);
        // The separator goes only between members, so the first field is always a name.
        if (!input.isEmpty())
            input += '\xFF';
        input += QByteArray(name) + '\xFF' + member;
    }
    unzClose(zip);
    return input;
}

} // namespace velmora::fuzz
