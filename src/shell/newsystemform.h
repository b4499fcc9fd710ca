#pragma once

#include "shell/newsystembuild.h"
#include "shell/newsystemdata.h"

#include <QDialog>
#include <QList>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace velmora {

class FileDialogs;

// The new-timetable wizard "新建一个系统": five pages that collect a new school's basic data, daily
// plan, hours, teaching assignments and file location. It keeps what it collects to itself; 完成
// builds and saves the new timetable system from it (newsystembuild.h). What the pages compute lives
// in newsystemdata.h; the window only shows it and hands the user's clicks over.
class NewSystemForm final : public QDialog {
    Q_OBJECT
public:
    // The last page proposes to save in the program's folder when a file can be written there, else
    // in the user's documents folder or home.
    NewSystemForm(QWidget *owner, FileDialogs &dialogs, const QString &programFolder);
    ~NewSystemForm() override;

    // 新建: shows a new wizard modally over owner and returns, when it has closed, what became of it
    // (Stayed: cancelled, the system as it was).
    static NewSystemOutcome showModal(QWidget *owner, FileDialogs &dialogs, const QString &programFolder);

    // The page shown (0 to 4) and the working data.
    int step() const { return step_; }
    const NewSystemData &data() const { return data_; }

    // Navigation: 上一步, 下一步, 取消 / 完成 and 帮助.
    void next();
    void back();
    void cancelOrFinish();
    void help();
    void ShowStep(int n);
    void SetStepTitle(int n);
    bool CheckStep();

    // Step 2: a period button, a cell (weekday + 7 × period) and a weekday button.
    void BuildRoutineStep();
    void clickPeriod(int period);
    void clickCell(int cell);
    void clickWeekday(int weekday);

    // Step 3.
    void PrepareHoursStep();
    void pickGrade(const QString &name);
    void pickRoom(int row, int entry);
    void editHours(int row, PeriodKind kind, const QString &text);
    void CountArrangedHours();

    // Step 4.
    void FillAssignLists();
    void pickTeacher(int row);
    void pickSubject(int row);
    void pickClass(int row);
    void deleteTicked();
    void SaveTeaAssign();

    // Step 5.
    void PrepareSaveStep();
    void chooseLocation();

    // Controls.
    QWidget *page(int n) const { return pages_[n]; }
    QLabel *header() const { return header_; }
    QPushButton *backButton() const { return backButton_; }
    QPushButton *nextButton() const { return nextButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QPushButton *helpButton() const { return helpButton_; }
    QLineEdit *nameBox() const { return nameBox_; }
    QPlainTextEdit *subjectsBox() const { return subjectsBox_; }
    QPlainTextEdit *teachersBox() const { return teachersBox_; }
    QLineEdit *roomsBox() const { return roomsBox_; }
    QLineEdit *gradeNameBox(int row) const { return gradeNames_[row]; }
    QLineEdit *classCountBox(int row) const { return classCounts_[row]; }
    QLineEdit *periodsBox() const { return periodsBox_; }
    QLineEdit *morningBox() const { return morningBox_; }
    QLineEdit *weeksBox() const { return weeksBox_; }
    QPushButton *weekdayButton(int weekday) const { return weekdayButtons_[weekday]; }
    QPushButton *periodButton(int period) const { return periodButtons_.value(period); }
    QPushButton *cellButton(int cell) const { return cellButtons_.value(cell); }
    QWidget *routinePanel() const { return routinePanel_; }
    QScrollBar *routineScroll() const { return routineScroll_; }
    QComboBox *gradeList() const { return gradeList_; }
    QLabel *availableLine() const { return availableLine_; }
    QLabel *arrangedLine() const { return arrangedLine_; }
    QLabel *hoursHead(PeriodKind kind) const { return hoursHeads_[static_cast<int>(kind)]; }
    QLabel *subjectLabel(int row) const { return hourRows_.value(row).subject; }
    QComboBox *roomList(int row) const { return hourRows_.value(row).room; }
    QLineEdit *hourBox(int row, PeriodKind kind) const
    {
        return row < hourRows_.size() ? hourRows_[row].hours[static_cast<int>(kind)] : nullptr;
    }
    QWidget *hoursPanel() const { return hoursPanel_; }
    QScrollBar *hoursScroll() const { return hoursScroll_; }
    QListWidget *teacherList() const { return teacherList_; }
    QListWidget *subjectList() const { return subjectList_; }
    QListWidget *classList() const { return classList_; }
    QListWidget *assignList() const { return assignList_; }
    QPushButton *deleteButton() const { return deleteButton_; }
    QLineEdit *locationBox() const { return locationBox_; }
    QPushButton *browseButton() const { return browseButton_; }
    QPlainTextEdit *summaryBox() const { return summaryBox_; }

private:
    struct HourRow {
        QLabel *subject = nullptr;
        QComboBox *room = nullptr;
        std::array<QLineEdit *, kPeriodKinds> hours{};
    };

    void buildBasicPage();
    void buildRoutinePage();
    void buildHoursPage();
    void buildAssignPage();
    void buildSavePage();
    BasicBoxes basicBoxes() const;
    void showBasicBoxes(const BasicBoxes &boxes);
    void showRoutine();
    HourRow &hourRow(int row);
    QList<WizardAssignment> shownAssignments() const;
    void showAssignments(const QList<WizardAssignment> &list);

    FileDialogs &dialogs_;
    QString saveFolder_;
    NewSystemData data_;
    NewSystemOutcome outcome_ = NewSystemOutcome::Stayed;
    int step_ = 0;

    std::array<QWidget *, kWizardSteps> pages_{};
    QLabel *header_ = nullptr;
    QPushButton *backButton_ = nullptr;
    QPushButton *nextButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *helpButton_ = nullptr;

    QLineEdit *nameBox_ = nullptr;
    QPlainTextEdit *subjectsBox_ = nullptr;
    QPlainTextEdit *teachersBox_ = nullptr;
    QLineEdit *roomsBox_ = nullptr;
    std::array<QLineEdit *, kWizardGradeRows> gradeNames_{};
    std::array<QLineEdit *, kWizardGradeRows> classCounts_{};
    QLineEdit *periodsBox_ = nullptr;
    QLineEdit *morningBox_ = nullptr;
    QLineEdit *weeksBox_ = nullptr;

    QWidget *routinePanel_ = nullptr;
    QScrollBar *routineScroll_ = nullptr;
    std::array<QPushButton *, 7> weekdayButtons_{};
    QList<QPushButton *> periodButtons_;
    QList<QPushButton *> cellButtons_;

    QComboBox *gradeList_ = nullptr;
    QLabel *availableLine_ = nullptr;
    QLabel *arrangedLine_ = nullptr;
    std::array<QLabel *, kPeriodKinds> hoursHeads_{};
    QWidget *hoursFrame_ = nullptr;
    QWidget *hoursPanel_ = nullptr;
    QScrollBar *hoursScroll_ = nullptr;
    QList<HourRow> hourRows_;

    QListWidget *teacherList_ = nullptr;
    QListWidget *subjectList_ = nullptr;
    QListWidget *classList_ = nullptr;
    QListWidget *assignList_ = nullptr;
    QPushButton *deleteButton_ = nullptr;

    QLineEdit *locationBox_ = nullptr;
    QPushButton *browseButton_ = nullptr;
    QPlainTextEdit *summaryBox_ = nullptr;
};

} // namespace velmora
