/*
 * Checks which characters HasListSeparator reports: a comma, |, a carriage return and a line feed.
 * Names holding them are refused by each routine listed below that adds or renames a grade, class,
 * class subject, teacher, room or subject group. A refused call must return -1, leave every name
 * that modelNames collects unchanged, and make no tree call. Each routine and each separator runs
 * on a freshly built small school.
 */
#include "smallschool.h"

#include "model/entities.h"
#include "model/timetablesystem.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using test::services;

TEST(HasListSeparator, FindsEverySeparatorOfTheStoredLists)
{
    struct Case {
        QString name;
        bool separator;
    };
    // The empty name counts as having no separator.
    const Case cases[] = {
        {QString(), false},
        {QStringLiteral("一年级 一班"), false},
        {QStringLiteral("a,b"), true},
        {QStringLiteral("a|b"), true},
        {QStringLiteral("a\rb"), true},
        {QStringLiteral("a\nb"), true},
        {QStringLiteral("，｜"), false}, // full-width forms are ordinary characters
    };
    for (const Case &c : cases)
        EXPECT_EQ(HasListSeparator(c.name), c.separator) << c.name.toStdString();
}

// Every name the entity routines store, in one text: equal before and after means nothing changed.
QString modelNames()
{
    const TimetableSystem &s = Sys();
    QStringList out;
    for (const Grade &g : s.LjList)
        out << g.name << g.shortName;
    for (const Class &c : s.BanList) {
        out << c.lj << c.name << c.shortName << c.ljShort;
        for (const ClassSubject &row : c.km)
            out << row.name << row.tea << row.room;
    }
    for (const Teacher &t : s.TeaList)
        out << t.name << t.py;
    for (const Room &r : s.ClassRomList)
        out << r.name;
    for (const SubjectGroup &g : s.GpList)
        out << g.name;
    // The joined names are compared before and after each refused call, so a changed name shows up
    // as a different text.
    return out.join(QLatin1Char('/'));
}

TEST(EntityNames, NamesWithSeparatorsAreRefused)
{
    using Call = std::function<int(const QString &)>;
    // Each entry pairs the label printed on failure with a call that passes the tested name into
    // one argument; the other arguments are valid names of the small school.
    const std::pair<const char *, Call> calls[] = {
        {"AddLj", [](const QString &n) { return AddLj(n); }},
        {"RenameLj", [](const QString &n) { return RenameLj(QStringLiteral("一年级"), n, QString()); }},
        {"RenameLj short", [](const QString &n) { return RenameLj(QStringLiteral("一年级"), QStringLiteral("七年级"), n); }},
        {"SetLjShortName", [](const QString &n) { return SetLjShortName(QStringLiteral("一年级"), n); }},
        {"AddBan", [](const QString &n) { return AddBan(QStringLiteral("一年级"), n); }},
        {"RenameBan", [](const QString &n) { return RenameBan(0, n); }},
        {"SetBanShortName", [](const QString &n) { return SetBanShortName(0, n); }},
        {"AddBanKm", [](const QString &n) { return AddBanKm(0, n, QString()); }},
        {"AddBanKm room", [](const QString &n) { return AddBanKm(0, QStringLiteral("音乐"), n); }},
        {"AddTea", [](const QString &n) { return AddTea(n, QString()); }},
        {"RenameTea", [](const QString &n) { return RenameTea(QStringLiteral("Odrin"), n); }},
        {"AddClassRom", [](const QString &n) { return AddClassRom(n, QString()); }},
        {"RenameClassRom", [](const QString &n) {
             // RenameClassRom is given a local, non-const copy of the name.
             QString newName = n;
             return RenameClassRom(QStringLiteral("微机室"), newName);
         }},
        {"AddGp", [](const QString &n) { return AddGp(n, QString(), 0, true); }},
    };
    const QString names[] = {QStringLiteral("二,三"), QStringLiteral("二|三"), QStringLiteral("二\r三"),
                             QStringLiteral("二\n三")};
    for (const auto &[routine, call] : calls) {
        for (const QString &name : names) {
            test::BuildSmallSchool();
            // The room is added so RenameClassRom has one to rename. It is added before the
            // snapshot, so it does not count as a change.
            AddClassRom(QStringLiteral("微机室"), QString());
            // Cleared after the room is added, so only calls made by the refused routine would
            // show.
            services().treeCalls.clear();
            const QString before = modelNames();
            EXPECT_EQ(call(name), -1) << routine;
            EXPECT_EQ(modelNames(), before) << routine;
            EXPECT_TRUE(services().treeCalls.isEmpty()) << routine;
        }
    }
}

} // namespace
} // namespace velmora
