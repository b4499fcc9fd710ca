#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

// The one-subject dialog of a class subject: subject, teacher, room, special requirement and the
// hours of every lesson kind. It takes the row as a row text in TheSet and gives the edited row
// back there; exec() returns Accepted for 确定.
class SetKm : public QDialog {
    Q_OBJECT
public:
    explicit SetKm(QWidget *parent = nullptr);

    // In: the row to show ("" for a new row). Out after 确定: the edited row, its hours the numbers
    // read from the boxes (an empty box stays empty), or "" for a blank subject; after 取消 what it
    // held once the dialog had opened. 确定 refuses hours that are no whole number from 0 to 32767.
    QString TheSet;
    QString Act;
    // 1 disables the teacher box for this opening.
    int EditTea = 0;
    // Goes into the row text's second field.
    int km = 0;

    // Fills the boxes from TheSet and the model; exec() does it first.
    void load();
    int exec() override;

    QComboBox *subjectBox() const { return subjectBox_; }
    QLineEdit *teacherBox() const { return teacherBox_; }
    QComboBox *roomBox() const { return roomBox_; }
    QLineEdit *specialBox() const { return specialBox_; }
    QGroupBox *hoursFrame() const { return hoursFrame_; }
    const QList<QLabel *> &kindLabels() const { return kindLabels_; }
    const QList<QComboBox *> &hoursBoxes() const { return hoursBoxes_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

public slots:
    // The teacher picker for the teacher box, the slot grid for the special box.
    void Text2_Click();
    void Text3_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void confirm();

    QComboBox *subjectBox_ = nullptr;
    QLineEdit *teacherBox_ = nullptr;
    QComboBox *roomBox_ = nullptr;
    QLineEdit *specialBox_ = nullptr;
    QGroupBox *hoursFrame_ = nullptr;
    QLabel *hoursHeading_ = nullptr;
    QList<QLabel *> kindLabels_;
    QList<QComboBox *> hoursBoxes_;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

} // namespace velmora
