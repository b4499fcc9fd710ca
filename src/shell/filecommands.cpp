// The File menu of the main window: new, open, save, save as, the configuration workbook's import
// and export, exit, and the recent-file list.

#include "shell/kbmain.h"

#include "files/configworkbook.h"
#include "files/opensystem.h"
#include "model/reclog.h"
#include "files/savesystem.h"
#include "model/shape.h"
#include "model/timetablesystem.h"
#include "shell/filedialogs.h"
#include "shell/printcommands.h"
#include "shell/recentfiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include <exception>

namespace velmora {

namespace {

const QString kFailed = QStringLiteral("未知原因导致操作失败!");
const QString kCheck = QStringLiteral("√");
const QString kOpenTitle = QStringLiteral("打开文件的路径及文件名...");
const QString kSaveTitle = QStringLiteral("保存文件的路径及文件名...");
const QString kOpenFilter = QStringLiteral(
    "3.X版课表文件 (*.xml);;2.X版课表文件 (*.vtx);;2.X版课表文件 (*.xls);;所有文件 (*.*)");
const QString kSaveFilter = QStringLiteral("课表数据文件 (*.xml);;所有文件 (*.*)");
// The configuration workbook is written as .xlsx; one made by hand may also be a legacy .xls.
const QString kImportFilter = QStringLiteral("课表数据文件 (*.xls *.xlsx);;所有文件 (*.*)");
const QString kExportFilter = QStringLiteral("课表配置文件 (*.xlsx);;所有文件 (*.*)");
const QString kOverwrite = QStringLiteral("这个文件已经存在，是否要覆盖？");

// A reopen from the recent-file list shows no progress window.
class NoProgress final : public ProgressSink {
public:
    NoProgress() : saved_(&progress()) { setProgressSink(this); }
    ~NoProgress() override { setProgressSink(saved_); }
    void begin(const QString &) override {}
    void setText(const QString &) override {}
    void end() override {}

private:
    ProgressSink *saved_;
};

} // namespace

// --- Reading and writing through the file subsystem ------------------------------------------------
//
// A timetable opened, imported, built or saved empties the status bar: the path of the last print
// or export it names belongs to what came before.

bool KbMain::openTimetable(const QString &path)
{
    OpenResult result = OpenResult::Failed;
    try {
        result = OpenSystem(path);
    } catch (const std::exception &) {
        result = OpenResult::Failed;
    }
    // A refusal was explained by the reader in its own words.
    if (result == OpenResult::Failed)
        prompter().showMessage(kFailed);
    if (result == OpenResult::Opened) {
        unsavedSystem_ = false;
        status_->clear();
    }
    return result == OpenResult::Opened;
}

bool KbMain::saveTo(const QString &path)
{
    const bool saved = SaveSystemReported(path);
    if (saved) {
        unsavedSystem_ = false;
        status_->clear();
    }
    return saved;
}

// --- The commands -------------------------------------------------------------------------------

// Asked before a command replaces the timetable system, when a file is current or an imported or
// new system has not been saved yet. False when the command must stop: the user cancelled, or the
// save that Yes asked for did not happen.
bool KbMain::askSaveFirst()
{
    if (Sys().CurFile.isEmpty() && !unsavedSystem_)
        return true;
    switch (prompter().askYesNoCancel(QStringLiteral("是否要保存你刚才的操作？"))) {
    case Answer::Cancel: return false;
    case Answer::Yes: return Menu_F_Save_Click();
    case Answer::No: return true;
    }
    return false;
}

FileDialogs &KbMain::dialogs()
{
    if (fileDialogs_)
        return *fileDialogs_;
    if (!ownDialogs_)
        ownDialogs_ = std::make_unique<QtFileDialogs>();
    return *ownDialogs_;
}

// A chosen save name always ends in ".xml" (in any case).
QString KbMain::completedXmlPath(QString path) const
{
    if (path.right(4).toUpper() != QLatin1String(".XML"))
        path += QStringLiteral(".xml");
    return path;
}

void KbMain::Menu_F_New_Click()
{
    if (running_ || !askSaveFirst())
        return;
    if (newWizard_) {
        const NewSystemOutcome outcome = newWizard_(this);
        switch (outcome) {
        case NewSystemOutcome::Stayed: break;
        // A finished wizard has saved its new system under a file of its own.
        case NewSystemOutcome::Saved: unsavedSystem_ = false; break;
        case NewSystemOutcome::NotSaved: unsavedSystem_ = true; break;
        }
        if (outcome != NewSystemOutcome::Stayed)
            status_->clear();
    }
    if (Sys().KsDay[40] == 0)
        SetDefaultKsTable();
}

void KbMain::Menu_F_Open_Click()
{
    if (running_ || !askSaveFirst())
        return;
    const QString path = dialogs().openFile(this, kOpenTitle, programFolder_, kOpenFilter);
    if (path.isEmpty())
        return;
    openTimetable(path);
}

bool KbMain::Menu_F_Save_Click()
{
    if (running_)
        return false;
    TimetableSystem &s = Sys();
    if (s.CurFile.isEmpty()) {
        QString path = dialogs().saveFile(this, kSaveTitle, programFolder_, kSaveFilter);
        if (path.isEmpty())
            return false;
        path = completedXmlPath(path);
        if (QFileInfo::exists(path) && prompter().askYesNo(kOverwrite) != Answer::Yes)
            return false;
        s.CurFile = path;
    }
    return saveTo(s.CurFile);
}

bool KbMain::Menu_F_SaveAs_Click()
{
    if (running_)
        return false;
    QString path = dialogs().saveFile(this, kSaveTitle, programFolder_, kSaveFilter);
    if (path.isEmpty())
        return false;
    path = completedXmlPath(path);
    TimetableSystem &s = Sys();
    // Saving under the current file's own name asks nothing. Whether another spelling names the
    // same file is for the file system to say: here letter case makes a different file.
    const bool currentFile = !s.CurFile.isEmpty() && QFileInfo(path) == QFileInfo(s.CurFile);
    if (QFileInfo::exists(path) && !currentFile && prompter().askYesNo(kOverwrite) != Answer::Yes)
        return false;
    s.CurFile = path;
    return saveTo(s.CurFile);
}

// Replaces the whole system by the one a configuration workbook describes. A refused workbook
// leaves the system as it was; after an import no file is current, so that 保存 asks for a name
// instead of writing the imported system over the file that was open before. Until it is saved,
// a command that would replace it asks first, as for a current file.
void KbMain::Menu_F_InDat_Click()
{
    if (running_ || !askSaveFirst())
        return;
    const QString path = dialogs().openFile(this, kOpenTitle, programFolder_, kImportFilter);
    if (path.isEmpty())
        return;
    OpenResult result = OpenResult::Failed;
    QString why;
    try {
        result = InPutSet(path, &why);
    } catch (const std::exception &) {
        result = OpenResult::Failed;
    }
    if (result == OpenResult::Failed)
        prompter().showMessage(why.isEmpty() ? kFailed : kFailed + u'\n' + why);
    if (result == OpenResult::Opened) {
        unsavedSystem_ = true;
        status_->clear();
    }
}

// Writes the configuration workbook where the user chooses (the name completed to .xlsx) and
// opens it in the desktop's spreadsheet program.
void KbMain::Menu_F_OutDat_Click()
{
    if (running_)
        return;
    QString path = dialogs().saveFile(this, kSaveTitle, programFolder_, kExportFilter);
    if (path.isEmpty())
        return;
    if (path.right(5).toUpper() != QLatin1String(".XLSX"))
        path += QStringLiteral(".xlsx");
    if (QFileInfo::exists(path) && prompter().askYesNo(kOverwrite) != Answer::Yes)
        return;
    if (OutKbSet(path))
        showWrittenFile(ExportedStatus(path));
}

void KbMain::Menu_F_Exit_Click() { close(); }

// --- Recent-file list ---------------------------------------------------------------------------

void KbMain::setFileCaption(int index, const QString &caption)
{
    while (fileActions_.size() <= index) {
        auto *a = new QAction(this);
        a->setObjectName(QStringLiteral("Menu_F_Files"));
        const int at = fileActions_.size();
        connect(a, &QAction::triggered, this, [this, at] { Menu_F_Files_Click(at); });
        fileMenu_->insertAction(exitAction_, a);
        fileActions_ << a;
        fileCaptions_ << QString();
    }
    fileCaptions_[index] = caption;
    QAction *a = fileActions_[index];
    // A path may hold "&", which a menu would read as a mnemonic.
    a->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    a->setVisible(!caption.isEmpty());
    a->setEnabled(!running_);
}

void KbMain::OpenXmlFile()
{
    const QList<RecentFile> files = ReadUserSetXml(UserSetXml());
    for (int k = 0; k < files.size(); ++k) {
        const RecentFile &f = files[k];
        if (f.current) {
            setFileCaption(k, kCheck + f.path);
            Sys().CurFile = f.path;
        } else {
            setFileCaption(k, QLatin1Char(' ') + f.path);
        }
    }
}

// Writes at most five entries: the current file's first, so that it is never the one left out,
// then the others from the highest index down; a free entry among them takes up a place.
bool KbMain::SaveXmlFile()
{
    QList<RecentFile> files;
    int places = kRecentFilesKept;
    int current = -1;
    for (int i = fileCaptions_.size() - 1; i >= 0; --i) {
        if (fileCaptions_[i].startsWith(kCheck)) {
            current = i;
            files << RecentFile{fileCaptions_[i].mid(1), true};
            --places;
            break;
        }
    }
    for (int i = fileCaptions_.size() - 1; i >= 0 && places > 0; --i) {
        if (i == current)
            continue;
        --places;
        if (!fileCaptions_[i].isEmpty())
            files << RecentFile{fileCaptions_[i].mid(1), false};
    }
    return WriteUserSetXml(UserSetXml(), files);
}

void KbMain::CheckMenuFile(const QString &FileName)
{
    bool found = false;
    for (int i = 0; i < fileCaptions_.size(); ++i) {
        QString caption = fileCaptions_[i];
        caption.replace(kCheck, QStringLiteral(" "));
        if (caption == QLatin1Char(' ') + FileName) {
            caption = kCheck + FileName;
            found = true;
        }
        setFileCaption(i, caption);
    }
    if (found)
        return;
    const int index = fileCaptions_.value(0).isEmpty() ? 0 : fileCaptions_.size();
    setFileCaption(index, kCheck + FileName);
}

void KbMain::uncheckMenuFiles()
{
    for (int i = 0; i < fileCaptions_.size(); ++i)
        if (fileCaptions_[i].startsWith(kCheck))
            setFileCaption(i, QLatin1Char(' ') + fileCaptions_[i].mid(1));
}

void KbMain::Menu_F_Files_Click(int Index)
{
    if (running_ || Index < 0 || Index >= fileCaptions_.size() || fileCaptions_[Index].isEmpty())
        return;
    const QString path = fileCaptions_[Index].mid(1);
    if (!QFileInfo::exists(path)) {
        setFileCaption(Index, QString());
        return;
    }
    if (path == Sys().CurFile || !askSaveFirst())
        return;
    NoProgress quiet;
    openTimetable(path);
}

} // namespace velmora
