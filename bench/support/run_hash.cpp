/*
 * Loads benchmark cases into the global model and runs the whole-school scheduler against a window
 * that only records text. It then reduces the outcome to SHA-1 digests and two counts. LoadCase
 * must come first, since the run reads both the model and the seeded random source. The timetable
 * and report digests are taken after the run, and the counts query the model through GetPreset and
 * GetKmLeft.
 */
#include "support/run_hash.h"

#include "engine/qorvin.h"
#include "model/lessoncounts.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/random.h"
#include "support/headless_runwindow.h"

#include <QCryptographicHash>
#include <QStringList>

namespace velmora::bench {

namespace {

// Each value is followed by a 0x1F byte so that neighbouring fields cannot run together: "ab" then
// "c" hashes differently from "a" then "bc".
void addText(QCryptographicHash &h, const QString &text)
{
    h.addData(text.toUtf8());
    h.addData(QByteArrayView("\x1f", 1));
}

void addNumber(QCryptographicHash &h, int n) { addText(h, QString::number(n)); }

} // namespace

QString CaseName(const RunCase &c)
{
    if (c.sample)
        return QStringLiteral("sample");
    // A limit of 0 gives "-open" whatever the days, and the default room of 2 classes on 5 days
    // adds nothing. A limit of 3 on 4 days with day limits, for 1000 classes over 2 weeks, gives
    // "school/1000/2w-room3x4-limits".
    QString room;
    if (c.roomLimit == 0)
        room = QStringLiteral("-open");
    else if (c.roomLimit != 2 || c.roomDays != 5)
        room = QStringLiteral("-room%1x%2").arg(c.roomLimit).arg(c.roomDays);
    if (c.dayLimits)
        room += QStringLiteral("-limits");
    return QStringLiteral("school/%1/%2w%3").arg(c.shape.classes).arg(c.shape.weeks).arg(room);
}

void LoadCase(const RunCase &c)
{
    if (c.sample) {
        Sys().SchoolName = QStringLiteral("测试学校");
        ReSetSystem();
        CreateDefaultSystem();
        SetDefaultKsTable();
    } else {
        GenerateSchool(c.shape);
        TimetableSystem &s = Sys();
        Room &room = s.ClassRomList[0];
        room.banCount = qint16(c.roomLimit);
        // The room's restriction string has one entry for each weekday and period, 7 × KeJsCount,
        // with the weekday taken as i % 7. Entries on school days after the first roomDays become
        // "1", and all entries are joined with '|'. With FirstXq 1, 5 school days and roomDays 3,
        // weekdays 4 and 5 are closed.
        if (c.roomDays < s.XqCount) {
            // Forbidden on the later school days, in every period.
            QStringList ts(7 * s.KeJsCount);
            for (int i = 0; i < ts.size(); ++i) {
                const int xq = i % 7;
                if (xq >= s.FirstXq + c.roomDays && xq < s.FirstXq + s.XqCount)
                    ts[i] = QStringLiteral("1");
            }
            room.ts = ts.join(QLatin1Char('|'));
        }
        if (c.dayLimits) {
            s.TeaDayLimits.TeaMaxZk = 4;
            s.TeaDayLimits.TeaMaxZkAm = 3;
            s.TeaDayLimits.TeaMaxZkPm = 2;
        }
    }
    // Seeding comes after the model is built, so the run starts from the same random state for the
    // same case.
    SeedRandom(c.seed);
}

QByteArray TimetablesHash()
{
    const TimetableSystem &s = Sys();
    QCryptographicHash h(QCryptographicHash::Sha1);
    // Classes and teachers are hashed in list order, so reordering them changes the digest even
    // when the timetables are equal.
    for (const Class &c : s.BanList) {
        addText(h, c.lj + c.name);
        for (const Cell &cell : c.kb) {
            addText(h, cell.km);
            addText(h, cell.preset);
            addText(h, cell.tea);
            addText(h, cell.room);
            addNumber(h, cell.lt);
            addNumber(h, cell.ban);
            addNumber(h, cell.hb);
            addNumber(h, cell.locked);
        }
        for (const ClassSubject &row : c.km)
            addText(h, row.dayPattern);
    }
    for (const Teacher &t : s.TeaList) {
        addText(h, t.name);
        for (qint16 v : t.kb)
            addNumber(h, v);
        for (qint16 v : t.hb)
            addNumber(h, v);
    }
    return h.result().toHex();
}

RunFingerprint RunAndFingerprint(const RunCase &c)
{
    LoadCase(c);
    HeadlessRunWindow win;
    RunQorvin(win);

    RunFingerprint f;
    f.timetables = TimetablesHash();
    QCryptographicHash h(QCryptographicHash::Sha1);
    // The report digest covers every announced line in order, then the final step text, the result
    // text and the model's CheckMsg.
    for (const QString &line : win.log)
        addText(h, line);
    addText(h, win.step);
    addText(h, win.result);
    addText(h, Sys().CheckMsg);
    f.report = h.result().toHex();

    const TimetableSystem &s = Sys();
    // Only the first week's cell of each slot group is checked, stepping by W; with 2 weeks that
    // means cells 0, 2, 4 and so on, up to MaxNjs().
    const int W = s.ZouCount > 0 ? s.ZouCount : 1;
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        const Class &cls = s.BanList[ban];
        for (int njs = 0; njs < cls.kb.size() && njs <= MaxNjs(); njs += W)
            if (cls.kb[njs].km.isEmpty() && !GetPreset(ban, njs).isEmpty())
                ++f.empty;
        for (int row = 0; row < cls.km.size(); ++row)
            for (int k = 0; k < s.KeXZNames.size(); ++k)
                if (!cls.km[row].name.isEmpty())
                    f.unplaced += qMax(0, GetKmLeft(ban, row, k, -1));
    }
    return f;
}

} // namespace velmora::bench
