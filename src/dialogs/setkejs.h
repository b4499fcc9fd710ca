#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

// The fields of a period's text: 0 the row number, 1 the name, 2 the double-period flag ("True" or
// "False"), 3 the half-day ("上午课" or "下午课"), 4 and 5 the start and end, 6 empty. Always seven:
// missing fields read as "", fields after the seventh are dropped.
QStringList SplitJsStr(const QString &JsStr);

// The one-period dialog (caption "设置课性质"): the name, the double-period flag and the half-day of
// one period of the settings dialog's period list. The caller sets JsStr, shows the dialog modal
// and reads JsStr back: after 确定 the seven fields of the edited period, after 取消 or the close
// box the caller's own text.
class SetKeJs : public QDialog {
    Q_OBJECT
public:
    explicit SetKeJs(QWidget *parent = nullptr);

    QString JsStr;

    // Fills the boxes from JsStr; exec() does it first.
    void ShowJsStr();
    int exec() override;

    QLineEdit *Text1() const { return name_; }
    QCheckBox *Check1() const { return lt_; }
    QRadioButton *Option1(int i) const { return i == 0 ? morning_ : afternoon_; }
    QPushButton *Command1() const { return ok_; }
    QPushButton *Command2() const { return cancel_; }

private:
    void MakeJsStr();

    QLineEdit *name_ = nullptr;
    QCheckBox *lt_ = nullptr;
    QRadioButton *morning_ = nullptr;
    QRadioButton *afternoon_ = nullptr;
    QComboBox *kind_ = nullptr;
    QLineEdit *start_ = nullptr;
    QLineEdit *end_ = nullptr;
    QStringList fields_;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
};

} // namespace velmora
