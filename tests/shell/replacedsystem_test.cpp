// The windows that stay open beside the main window while another timetable replaces the one they
// were loaded from: whatever the user then presses in them, the timetable open now stays as it is.

#include "dialogs/loadedsystem.h"
#include "dialogs/propertydialogs.h"
#include "dialogs/setban.h"
#include "dialogs/setclassrom.h"
#include "dialogs/setgroup.h"
#include "dialogs/setkcts.h"
#include "dialogs/setkeshi.h"
#include "dialogs/setlj.h"
#include "dialogs/settea.h"
#include "dialogs/systemset.h"
#include "files/configworkbook.h"
#include "files/savesystem.h"
#include "files/xmlfile.h"
#include "mainwindowfixture.h"
#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/reclog.h"
#include "model/shape.h"
#include "model/timetablesystem.h"
#include "shell/newsystemform.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/scripted_services.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace velmora {
namespace {

using test::services;

QString text(const char *s) { return QString::fromUtf8(s); }

// The move log as lines: the entry in effect, then every entry.
QStringList logLines()
{
    QStringList lines{QString::number(RecLog().POINT())};
    for (const RecEntry &e : RecLog().entries())
        lines << QStringLiteral("%1 %2 %3 %4 %5").arg(e.DqPoint).arg(e.ban).arg(e.njs).arg(e.KmC, e.OldKmC);
    return lines;
}

// What the window does after the action.
enum class After {
    Refused,  // "课表已经更换，这里的修改没有保存。" and the window closed
    Closed,   // closed without a word
    Reloaded, // "课表已经更换，这里的修改没有保存。" and the window shows the timetable open now
};

struct Action {
    const char *name;
    std::function<void(QWidget &)> run;
    After after;
};

template <typename T>
std::function<void(QWidget &)> on(std::function<void(T &)> act)
{
    return [act](QWidget &w) { act(static_cast<T &>(w)); };
}

// A window opened beside the main window, with edits in it not saved yet.
struct Window {
    const char *name;
    std::function<QWidget *(KbMain &)> openAndEdit;
    QList<Action> actions;
};

// The actions that the teacher, subject / group, room and grade dialogs share.
template <typename T>
QList<Action> propertyActions(std::function<T *()> reopen)
{
    return {
        {"确定", on<T>([](T &d) { d.okButton()->click(); }), After::Refused},
        {"↑", on<T>([](T &d) { d.upButton()->click(); }), After::Refused},
        {"↓", on<T>([](T &d) { d.downButton()->click(); }), After::Refused},
        {"新建", on<T>([](T &d) { d.newButton()->click(); }), After::Refused},
        {"删除", on<T>([](T &d) { d.deleteButton()->click(); }), After::Refused},
        {"改名", on<T>([](T &d) { d.renameButton()->click(); }), After::Refused},
        {"取消", on<T>([](T &d) { d.cancelButton()->click(); }), After::Closed},
        {"opened again", on<T>([reopen](T &) { reopen(); }), After::Reloaded},
    };
}

class ReplacedSystem : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Another state of the same school: records of the same names with other contents, lessons
        // placed, a merged lesson and other limits. A window that wrote its old values into it would
        // change it.
        TimetableSystem &s = Sys();
        AddGp(text("英语"), QString(), 0, true);
        AddBanKm(0, text("英语"), QString());
        SetBanKmTea(0, text("Odrin"), text("英语"));
        s.BanList[0].km[test::Row(0, text("英语"))].kinds[0].hours = 3;
        SetKb(0, test::Slot(1, 1, 0), test::Row(0, text("英语")), false, true);
        SetKb(0, test::Slot(2, 1, 0), test::Row(0, text("语文")), false, true);
        s.ClassRomList[0].banCount = 2;
        s.ClassRomList[0].ts = text("1|1");
        SetLjShortName(text("一年级"), text("初一"));
        s.GpList[0].py = text("yuwen");
        s.TeaList[0].py = text("od");
        MergedLesson &m = s.HbList[0];
        m.km = text("音乐");
        m.teas = QStringList{text("Fesko")};
        m.bans = QStringList{text("一年级一班"), text("一年级二班")};
        m.zou = -1;
        m.kb[3] = 1;
        ReWriteTsKe();
        s.KsDay[5] = 1;
        other = path(text("other.xml"));
        ASSERT_TRUE(SaveSystem(other));
        otherSettings = path(text("other.xlsx"));
        ASSERT_TRUE(OutKbSet(otherSettings));
        main->CheckMenuFile(other);
        main->uncheckMenuFiles();
    }

    void TearDown() override
    {
        flush();
        MainWindowTest::TearDown();
    }

    // Windows closed meanwhile are gone before the next opening.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString other;
    QString otherSettings;
};

TEST_F(ReplacedSystem, NoWindowWritesItsValuesIntoTheTimetableThatReplacedItsOwn)
{
    const QString wizardFile = path(text("2006-2007学年度第一学期.xml"));
    struct Road {
        const char *name;
        std::function<void()> replace;
    };
    const Road roads[] = {
        {"open",
         [&] {
             dialogs.openAnswers = {other};
             main->Menu_F_Open_Click();
         }},
        {"recent file", [&] { main->Menu_F_Files_Click(0); }},
        {"wizard",
         [&] {
             QFile::remove(wizardFile);
             test::WhenModal<NewSystemForm>([](NewSystemForm &wizard) {
                 for (int step = 0; step < 4; ++step)
                     wizard.next();
                 wizard.cancelOrFinish();
             });
             main->Menu_F_New_Click();
         }},
        {"import",
         [&] {
             dialogs.openAnswers = {otherSettings};
             main->Menu_F_InDat_Click();
         }},
    };

    KbMain *window = main.get();
    // The tree's 设置 or the Data menu while the window is open.
    const auto teacher = [window] { return ShowSetTea(window, kShowLast, false); };
    const auto group = [window] { return ShowSetGroup(window, kShowLast, false); };
    const auto room = [window] { return ShowSetClassRom(window, kShowLast, false); };
    const auto grade = [window] { return ShowSetLj(window, kShowLast, false); };

    QList<Action> teacherActions = propertyActions<SetTea>(teacher);
    teacherActions << Action{"编辑", on<SetTea>([](SetTea &d) {
                                 d.ListView1()->setCurrentCell(0, 0);
                                 d.Menu_R_Edit_Click();
                             }),
                             After::Refused};
    QList<Action> groupActions = propertyActions<SetGroup>(group);
    groupActions << Action{"组", on<SetGroup>([](SetGroup &d) { d.groupOption()->click(); }), After::Refused};

    const Window windows[] = {
        {"teacher",
         [](KbMain &m) {
             SetTea *d = ShowSetTea(&m, 0, false);
             d->pyBox()->setText(text("zz"));
             d->specialBox()->setText(text("1|1"));
             d->ListView1()->setCurrentCell(0, 0);
             d->Menu_R_Del_Click();
             return d;
         },
         teacherActions},
        {"subject / group",
         [](KbMain &m) {
             SetGroup *d = ShowSetGroup(&m, 0, false);
             d->pyBox()->setText(text("zz"));
             d->subjectSideBox()->setText(text("1|1"));
             return d;
         },
         groupActions},
        {"room",
         [](KbMain &m) {
             SetClassRom *d = ShowSetClassRom(&m, 0, false);
             d->capacityBox()->setText(text("5"));
             d->specialBox()->setText(text("|1"));
             return d;
         },
         propertyActions<SetClassRom>(room)},
        {"grade",
         [](KbMain &m) {
             SetLj *d = ShowSetLj(&m, 0, false);
             d->shortBox()->setText(text("初二"));
             return d;
         },
         propertyActions<SetLj>(grade)},
        {"class",
         [](KbMain &m) {
             SetBan::ban = 0;
             SetBan *d = SetBan::showModeless(&m);
             d->Text1()->setText(text("三班"));
             d->selectRow(0);
             d->deleteRow();
             return d;
         },
         {
             {"确定", on<SetBan>([](SetBan &d) { d.Command(1)->click(); }), After::Refused},
             {"↑", on<SetBan>([](SetBan &d) { d.Command(12)->click(); }), After::Refused},
             {"↓", on<SetBan>([](SetBan &d) { d.Command(11)->click(); }), After::Refused},
             {"新建", on<SetBan>([](SetBan &d) { d.Command(13)->click(); }), After::Refused},
             {"删除", on<SetBan>([](SetBan &d) { d.Command(14)->click(); }), After::Refused},
             {"改名", on<SetBan>([](SetBan &d) { d.Command(15)->click(); }), After::Refused},
             {"复制设置", on<SetBan>([](SetBan &d) { d.Command(9)->click(); }), After::Refused},
             {"粘贴设置", on<SetBan>([](SetBan &d) { d.pasteSettings(); }), After::Refused},
             {"grade box", on<SetBan>([](SetBan &d) { d.chooseGrade(); }), After::Refused},
             {"检查", on<SetBan>([](SetBan &d) { d.Command(8)->click(); }), After::Refused},
             {"增加", on<SetBan>([](SetBan &d) { d.Command(3)->click(); }), After::Refused},
             {"修改",
              on<SetBan>([](SetBan &d) {
                  d.selectRow(0);
                  d.Command(5)->click();
              }),
              After::Refused},
             {"取消", on<SetBan>([](SetBan &d) { d.Command(2)->click(); }), After::Closed},
         }},
        {"merged lessons",
         [](KbMain &m) {
             SetKCts::T = 0;
             SetKCts *d = SetKCts::showModeless(&m);
             d->Text1()->setText(text("语文"));
             d->List2()->item(0)->setCheckState(Qt::Checked);
             d->Text2()->setText(text("1|1|"));
             return d;
         },
         {
             {"确定", on<SetKCts>([](SetKCts &d) { d.okButton()->click(); }), After::Refused},
             {"↑", on<SetKCts>([](SetKCts &d) { d.upButton()->click(); }), After::Refused},
             {"↓", on<SetKCts>([](SetKCts &d) { d.downButton()->click(); }), After::Refused},
             {"新建", on<SetKCts>([](SetKCts &d) { d.newButton()->click(); }), After::Refused},
             {"删除", on<SetKCts>([](SetKCts &d) { d.deleteButton()->click(); }), After::Refused},
             {"取消", on<SetKCts>([](SetKCts &d) { d.cancelButton()->click(); }), After::Closed},
         }},
        {"limit table",
         [](KbMain &m) {
             m.Menu_D_System_Click();
             m.systemSet()->Command6_Click();
             SetKeShi *d = m.systemSet()->limitTableForm();
             d->ListView1()->selectRow(0);
             d->Text1(0)->selectAll();
             QTest::keyClicks(d->Text1(0), QStringLiteral("7"));
             d->Check1()->setChecked(true);
             return d;
         },
         {
             {"确定", on<SetKeShi>([](SetKeShi &d) { d.Command1()->click(); }), After::Refused},
             {"计算", on<SetKeShi>([](SetKeShi &d) { d.Command3()->click(); }), After::Refused},
             {"取消", on<SetKeShi>([](SetKeShi &d) { d.Command2()->click(); }), After::Closed},
         }},
    };

    for (const Window &w : windows) {
        for (const Road &road : roads) {
            for (const Action &action : w.actions) {
                SCOPED_TRACE(std::string(w.name) + ", " + road.name + ", " + action.name);
                test::LoadSampleSystem();
                Sys().CurFile.clear();
                services().clear();
                services().defaultAnswer = Answer::No;
                QPointer<QWidget> dialog = w.openAndEdit(*main);
                ASSERT_TRUE(dialog && dialog->isVisible());

                const quint32 generation = Sys().generation;
                road.replace();
                ASSERT_NE(Sys().generation, generation) << services().messages.join(u'\n').toStdString();
                const QByteArray saved = XmlFileText();
                const QStringList log = logLines();
                services().clear();
                services().defaultAnswer = Answer::No;
                {
                    test::NoModal noModal;
                    action.run(*dialog);
                    QCoreApplication::processEvents();
                }

                EXPECT_TRUE(XmlFileText() == saved) << "the timetable open now has changed";
                EXPECT_EQ(logLines(), log);
                EXPECT_TRUE(services().questions.isEmpty()) << services().questions.join(u'\n').toStdString();
                EXPECT_TRUE(services().inputPrompts.isEmpty());
                const QStringList replaced{kSystemReplaced};
                EXPECT_EQ(services().messages, action.after == After::Closed ? QStringList() : replaced);
                EXPECT_EQ(dialog && dialog->isVisible(), action.after == After::Reloaded);
                if (dialog && action.after == After::Reloaded) {
                    auto *form = static_cast<PropertyForm *>(dialog.data());
                    EXPECT_FALSE(form->systemReplaced()) << "the window shows the timetable open now";
                    form->close();
                }
                flush();
            }
        }
    }
}

} // namespace
} // namespace velmora
