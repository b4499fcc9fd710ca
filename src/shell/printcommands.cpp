// The print submenu of the File menu and the timetables' print buttons: each makes one print job,
// adds its timetables (showing their courses) and prints them.

#include "shell/printcommands.h"

#include "model/timetablesystem.h"
#include "print/printkbclass.h"
#include "shell/kbmain.h"

namespace velmora {

namespace {

// Every index of a list of n elements as targets of kind xz.
void PrintAll(int xz, qsizetype n)
{
    PrintKBClass job;
    for (qsizetype i = 0; i < n; ++i)
        job.Add(xz, int(i), 0);
    job.PrintKB();
}

} // namespace

void PrintOneTarget(int xz, int BJ, int kblr)
{
    PrintKBClass job;
    job.Add(xz, BJ, kblr);
    job.PrintKB();
}

void PrintOneTimetable(int xz, int index) { PrintOneTarget(xz, index, 0); }

void KbMain::Menu_F_P_Ban_Click() { PrintAll(0, Sys().BanList.size()); }
void KbMain::Menu_F_P_Teacher_Click() { PrintAll(1, Sys().TeaList.size()); }
void KbMain::Menu_F_P_Ljs_Click() { PrintAll(2, Sys().LjList.size()); }
void KbMain::Menu_F_P_All_Click() { PrintOneTimetable(2, kWholeSchool); }

void KbMain::Menu_F_PrintAllGJ_Click()
{
    PrintKBClass job;
    job.printAllKb();
}

} // namespace velmora
