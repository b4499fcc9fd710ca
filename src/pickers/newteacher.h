#pragma once

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QPushButton;

namespace velmora {

// The new-teacher dialog "新增一个教师": teachers from a list of names separated by "|", line breaks
// or tabs, as typed or pasted from a spreadsheet.
class NewTeacher : public QDialog {
    Q_OBJECT
public:
    // The teacher that the last name of the last 创建 gave (made or found); unchanged when the dialog
    // closes without creating.
    static inline qint16 NewTeaid = 0;

    explicit NewTeacher(QWidget *owner = nullptr);

    // From a picker or the teacher dialog: modal over owner; returns NewTeaid.
    static int showModal(QWidget *owner);
    // From the main window: without blocking. There is one such window; when it is open already it
    // comes to the front as it is.
    static NewTeacher *showModeless(QWidget *owner);
    static NewTeacher *modelessInstance() { return modeless_; }

    // 创建, also Enter in the name box (the key itself never reaches the box).
    void create();

    QPlainTextEdit *nameBox() const { return nameBox_; }
    QPushButton *createButton() const { return createButton_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *nameBox_ = nullptr;
    QPushButton *createButton_ = nullptr;

    static inline QPointer<NewTeacher> modeless_;
};

} // namespace velmora
