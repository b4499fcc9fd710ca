/*
 * Splits a period's "|"-separated text into seven fields, shows its name, double-period flag and
 * half-day, and joins the fields back into JsStr on 确定. exec always refills the widgets from JsStr
 * first. MakeJsStr rewrites only fields 1 to 5 of fields_, so the row number and field 6 come back
 * as they were read.
 */
#include "dialogs/setkejs.h"

#include "dialogs/systemsettings.h"
#include "grid/songti.h"
#include "model/timetablesystem.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace velmora {

namespace {

constexpr int kFieldCount = 7;

} // namespace

QStringList SplitJsStr(const QString &JsStr)
{
    // Example: "3|早读" becomes "3", "早读" and five empty fields; an eighth field and any after it
    // are cut by mid.
    QStringList fields = JsStr.split(QLatin1Char('|'));
    while (fields.size() < kFieldCount)
        fields.append(QString());
    return fields.mid(0, kFieldCount);
}

SetKeJs::SetKeJs(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("设置课性质"));
    // A little wider than the form's design (4635 twips), so that both half-days have room in the
    // program's font; the caption and the borders are the window system's.
    SetFixedDialogFrame(this, 4800, 1755);

    PlaceTwips(new QLabel(QStringLiteral("名称："), this), 240, 300, 615, 255);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text1"));
    PlaceTwips(name_, 840, 240, 1575, 375);
    name_->setFont(SongTi(font(), 12, true, false));
    QPalette blue = name_->palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 255));
    name_->setPalette(blue);
    // A "|" would shift the fields of the period's text behind the name.
    name_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), name_));

    morning_ = new QRadioButton(kMorning, this);
    morning_->setObjectName(QStringLiteral("Option1_0"));
    PlaceTwips(morning_, 2535, 300, 1080, 255);
    afternoon_ = new QRadioButton(kAfternoon, this);
    afternoon_->setObjectName(QStringLiteral("Option1_1"));
    PlaceTwips(afternoon_, 3645, 300, 1080, 255);

    lt_ = new QCheckBox(QStringLiteral("连堂标志"), this);
    lt_->setObjectName(QStringLiteral("Check1"));
    PlaceTwips(lt_, 840, 780, 1455, 255);

    // Kept from the form's design and read by nothing: the lesson kind and the times.
    auto *kindLabel = new QLabel(QStringLiteral("课型："), this);
    kind_ = new QComboBox(this);
    auto *startLabel = new QLabel(QStringLiteral("上课时间："), this);
    start_ = new QLineEdit(this);
    auto *endLabel = new QLabel(QStringLiteral("下课时间："), this);
    end_ = new QLineEdit(this);
    // Though hidden, start_ and end_ are still filled and read, so fields 4 and 5 come back
    // unchanged.
    for (QWidget *w : {static_cast<QWidget *>(kindLabel), static_cast<QWidget *>(kind_),
                       static_cast<QWidget *>(startLabel), static_cast<QWidget *>(start_),
                       static_cast<QWidget *>(endLabel), static_cast<QWidget *>(end_)})
        w->hide();

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    PlaceTwips(line, 120, 1200, 4560, 30);

    ok_ = new QPushButton(QStringLiteral("确定"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(ok_, 2415, 1320, 1095, 375);
    // Enter in the name box presses 确定.
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    PlaceTwips(cancel_, 3615, 1320, 1095, 375);
    connect(ok_, &QPushButton::clicked, this, [this] {
        // Joined before accept, so JsStr holds the edited text when exec returns; 取消 leaves JsStr
        // as the caller set it.
        MakeJsStr();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void SetKeJs::ShowJsStr()
{
    kind_->clear();
    // Refilled on each showing from KeXZNames.
    kind_->addItems(Sys().KeXZNames);
    fields_ = SplitJsStr(JsStr);
    name_->setText(fields_[1]);
    // Checked only when field 2 equals kTrueText exactly.
    lt_->setChecked(fields_[2] == kTrueText);
    (fields_[3] == kMorning ? morning_ : afternoon_)->setChecked(true);
    start_->setText(fields_[4]);
    end_->setText(fields_[5]);
}

int SetKeJs::exec()
{
    ShowJsStr();
    return QDialog::exec();
}

void SetKeJs::MakeJsStr()
{
    // Relies on fields_ holding seven entries, which ShowJsStr sets before exec shows the dialog.
    fields_[1] = name_->text();
    fields_[2] = lt_->isChecked() ? kTrueText : kFalseText;
    fields_[3] = morning_->isChecked() ? kMorning : kAfternoon;
    fields_[4] = start_->text();
    fields_[5] = end_->text();
    JsStr = fields_.join(QLatin1Char('|'));
}

} // namespace velmora
