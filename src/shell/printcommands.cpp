// The print submenu of the File menu and the timetables' print buttons: each makes one print job,
// adds its timetables (showing their courses) and prints them.

#include "shell/printcommands.h"

#include "model/timetablesystem.h"
#include "print/printkbclass.h"
#include "shell/kbmain.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace velmora {

namespace {

// Every index of a list of n elements as targets of kind xz.
QString PrintAll(int xz, qsizetype n)
{
    PrintKBClass job;
    for (qsizetype i = 0; i < n; ++i)
        job.Add(xz, int(i), 0);
    job.PrintKB();
    return job.writtenFile();
}

QString FullPath(const QString &file) { return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()); }

} // namespace

QString PrintOneTarget(int xz, int BJ, int kblr)
{
    PrintKBClass job;
    job.Add(xz, BJ, kblr);
    job.PrintKB();
    return job.writtenFile();
}

QString PrintOneTimetable(int xz, int index) { return PrintOneTarget(xz, index, 0); }

QString PrintedStatus(const QString &file) { return QStringLiteral("课表已写入文件 ") + FullPath(file); }
QString ExportedStatus(const QString &file) { return QStringLiteral("设置已导出到文件 ") + FullPath(file); }

void KbMain::showWrittenFile(const QString &status)
{
    status_->setText(status);
    swapHintShown_ = false;
}

void KbMain::printed(const QString &file)
{
    if (!file.isEmpty())
        showWrittenFile(PrintedStatus(file));
}

void KbMain::Menu_F_P_Ban_Click() { printed(PrintAll(0, Sys().BanList.size())); }
void KbMain::Menu_F_P_Teacher_Click() { printed(PrintAll(1, Sys().TeaList.size())); }
void KbMain::Menu_F_P_Ljs_Click() { printed(PrintAll(2, Sys().LjList.size())); }
void KbMain::Menu_F_P_All_Click() { printed(PrintOneTimetable(2, kWholeSchool)); }

void KbMain::Menu_F_PrintAllGJ_Click()
{
    PrintKBClass job;
    job.printAllKb();
    printed(job.writtenFile());
}

} // namespace velmora
