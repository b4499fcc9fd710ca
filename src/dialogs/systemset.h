#pragma once

#include "dialogs/systemsettings.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace velmora {

class KeXZForm;
class PresetGrid;
class SetKeShi;

// The system settings dialog (caption "系统设置"): the timetable name, the weeks of the cycle, the
// lesson kinds, the daily period plan, the school preset, the teacher day limits, the scheduling
// options and the print options, on five tabs. It works on its own copy, filled when it opens;
// 确定 and 课性质设置 commit it, 取消 and the close box discard it. A commit that a message refuses
// keeps the dialog open with the user's edits.
class SystemSet : public QDialog {
    Q_OBJECT
public:
    explicit SystemSet(QWidget *parent = nullptr);

    // The dialog's copy of the settings, as the controls hold it.
    const SystemSettings &settings();

    // Commits the controls (SaveSettings) and tells the main window.
    SaveResult commit();

    // The buttons' handlers.
    void Command1_Click(); // 确定
    void Command3_Click(); // 增加
    void Command4_Click(); // 减少
    void Command5_Click(); // 修改, and a double click on the period list
    void Command6_Click(); // 课时设置
    void Command7_Click(); // 课性质设置
    void Command8_Click(); // 帮助

    // Controls.
    QTabWidget *TabStrip1() const { return tabs_; }
    QWidget *Picture1(int page) const { return pages_.value(page); }
    QLineEdit *Text3() const { return kbName_; }
    QComboBox *Combo1() const { return weeks_; }
    QLineEdit *Text4() const { return kinds_; }
    QTableWidget *ListView1() const { return periods_; }
    PresetGrid *presetGrid() const { return presetGrid_; }
    QLineEdit *Text1(int i) const { return teaMax_.value(i); }
    QLineEdit *Text2(int i) const { return teaMin_.value(i); }
    QListWidget *List1() const { return options_; }
    // Print boxes: Check1 to Check4 as frame 0 to 3, box 0 to 2; Check5 alone.
    QCheckBox *printBox(int frame, int box) const { return printBoxes_.value(3 * frame + box); }
    QCheckBox *Check5() const { return vertical_; }
    QPushButton *Command(int n) const { return commands_.value(n); }
    // The slot-kind and limit-table dialogs while they are open, else nullptr.
    KeXZForm *slotKindForm() const;
    SetKeShi *limitTableForm() const;

signals:
    // The timetable system took the dialog's settings (the caption and the views follow them).
    void settingsSaved();

private:
    void buildBasicPage(QWidget *page);
    void buildPeriodPage(QWidget *page);
    void buildOptionPage(QWidget *page);
    void buildPrintPage(QWidget *page);
    void LoadSettings();
    void collect();
    void showPeriods();
    void TabStrip1_Click(int index);
    QPushButton *button(int n, const QString &caption, QWidget *parent);
    void systemReplaced();

    SystemSettings values_;
    QTabWidget *tabs_ = nullptr;
    QList<QWidget *> pages_;
    QLineEdit *kbName_ = nullptr;
    QComboBox *weeks_ = nullptr;
    QLineEdit *kinds_ = nullptr;
    QTableWidget *periods_ = nullptr;
    PresetGrid *presetGrid_ = nullptr;
    QList<QLineEdit *> teaMax_;
    QList<QLineEdit *> teaMin_;
    QListWidget *options_ = nullptr;
    QList<QCheckBox *> printBoxes_;
    QCheckBox *vertical_ = nullptr;
    QHash<int, QPushButton *> commands_;
    QPointer<KeXZForm> keXZForm_;
    QPointer<SetKeShi> setKeShi_;
};

} // namespace velmora
