#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velmora {

// The new-class dialog "新建班": classes of one grade from a list of names separated by "|".
class NewBan : public QDialog {
    Q_OBJECT
public:
    // The grade that the grade box shows when the dialog opens.
    static inline QString ljStr;
    // The class that the last name of the last 创建 gave (made or found), -1 when none did; unchanged
    // when the dialog closes without creating.
    static inline qint16 NewBanid = -1;

    explicit NewBan(QWidget *owner = nullptr);

    // From another dialog: modal over owner, for the grade; returns NewBanid.
    static int showModal(QWidget *owner, const QString &grade);
    // From the main window: without blocking. There is one such window; when it is open already it
    // comes to the front as it is.
    static NewBan *showModeless(QWidget *owner, const QString &grade);
    static NewBan *modelessInstance() { return modeless_; }

    // Fills the grade box and shows ljStr in it; opening does it first.
    void load();
    // 创建, also Enter in the name box.
    void create();

    QComboBox *gradeBox() const { return gradeBox_; }
    QLineEdit *nameBox() const { return nameBox_; }
    QPushButton *createButton() const { return createButton_; }

private:
    QComboBox *gradeBox_ = nullptr;
    QLineEdit *nameBox_ = nullptr;
    QPushButton *createButton_ = nullptr;

    static inline QPointer<NewBan> modeless_;
};

} // namespace velmora
