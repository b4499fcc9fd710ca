/*
 * Edits one class-subject row text. load() splits TheSet at ",", fills the subject, teacher, room
 * and special boxes from fields 2 to 5, builds one hours box per lesson kind and sizes the window
 * around them. confirm() checks every hours box, adds a new subject to the model if needed and
 * writes the row back into TheSet. A left click on the teacher or special box is caught by the
 * event filter, which opens the teacher picker or the slot grid.
 */
#include "pickers/setkm.h"

#include "model/entities.h"
#include "model/timetablesystem.h"
#include "pickers/selecttea.h"
#include "pickers/selecttssj.h"
#include "pickers/typednumber.h"
#include "platform/services.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace velmora {

namespace {

int px(int twips) { return TwipsToPx(twips); }

void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// The row text joins its fields with ","; names may not hold the stored lists' "|" either. The
// boxes refuse those characters as they are typed, so that no field can shift the ones behind it.
QValidator *refusing(const char *characters, QObject *parent)
{
    // Escaping keeps the characters literal inside the bracket class; ",|" becomes the pattern
    // [^\,\|]*, which accepts any text holding neither.
    const QString cls = QRegularExpression::escape(QString::fromLatin1(characters));
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^") + cls + QStringLiteral("]*")),
                                           parent);
}

QComboBox *textCombo(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    // NoInsert keeps typed text out of the drop-down list, so the list holds only the names or
    // hour steps put there by load().
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// All positions and sizes here are in twips and become pixels only in place().
constexpr int kWidth = 6000;
constexpr int kFrameTop = 1200;
constexpr int kHoursTop = 480;
constexpr int kHoursStep = 350;
constexpr int kHoursHeight = 300;
constexpr int kButtonHeight = 375;

} // namespace

SetKm::SetKm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("科目设置"));
    setWindowFlags(FixedFrameFlags());

    place(new QLabel(QStringLiteral("科目："), this), 360, 480, 615, 255);
    subjectBox_ = textCombo(this);
    place(subjectBox_, 1080, 480, 1095, 300);
    subjectBox_->setValidator(refusing(",|", subjectBox_));

    place(new QLabel(QStringLiteral("教师："), this), 3000, 480, 615, 255);
    teacherBox_ = new QLineEdit(this);
    place(teacherBox_, 3720, 480, 1095, 270);
    teacherBox_->setValidator(refusing(",|", teacherBox_));
    // The filter turns a left-button release into the picker, while typing still reaches the box
    // under its validator.
    teacherBox_->installEventFilter(this);

    place(new QLabel(QStringLiteral("教室："), this), 360, 840, 615, 255);
    roomBox_ = textCombo(this);
    place(roomBox_, 1080, 840, 1095, 300);
    roomBox_->setValidator(refusing(",|", roomBox_));

    place(new QLabel(QStringLiteral("特殊情况："), this), 3000, 840, 975, 255);
    specialBox_ = new QLineEdit(this);
    place(specialBox_, 3960, 840, 855, 270);
    // A requirement text joins its slots with "|", so this box refuses only ",".
    specialBox_->setValidator(refusing(",", specialBox_));
    specialBox_->installEventFilter(this);

    hoursFrame_ = new QGroupBox(this);
    hoursHeading_ = new QLabel(QStringLiteral("课时"), hoursFrame_);
    place(hoursHeading_, 1080, 240, 495, 255);

    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &SetKm::confirm);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void SetKm::load()
{
    const TimetableSystem &s = Sys();
    // A week count of 0 or less is taken as 1, so that the step loop below always advances.
    const int W = s.ZouCount > 0 ? s.ZouCount : 1;
    const int kinds = s.KeXZNames.size();
    hoursFrame_->setTitle(QString::number(s.ZouCount) + QStringLiteral("周总课时数(节)"));
    if (TheSet.isEmpty())
        TheSet = QString(kinds + 7, QLatin1Char(','));
    const QStringList fields = TheSet.split(QLatin1Char(','));
    const auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };

    // exec() runs load() on every opening, so the kind rows from a previous opening are deleted
    // before new ones are made.
    qDeleteAll(kindLabels_);
    qDeleteAll(hoursBoxes_);
    kindLabels_.clear();
    hoursBoxes_.clear();
    QStringList steps;
    // The offered hours are the multiples of the week count up to 100; with 18 weeks they are 0,
    // 18, 36, 54, 72 and 90.
    for (int h = 0; h <= 100; h += W)
        steps << QString::number(h);
    for (int i = 0; i < kinds; ++i) {
        auto *label = new QLabel(s.KeXZNames[i], hoursFrame_);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(label, 120, kHoursTop + kHoursStep * i, 615, 255);
        auto *box = textCombo(hoursFrame_);
        box->setValidator(refusing(",", box));
        place(box, 960, kHoursTop + kHoursStep * i, 855, kHoursHeight);
        box->addItems(steps);
        // The hours of kind i are row field 6 + i.
        box->setCurrentText(field(6 + i));
        kindLabels_ << label;
        hoursBoxes_ << box;
    }

    // With no kinds the frame is sized as for one row. With 3 kinds, lastTop is 480 + 700 = 1180,
    // the frame is 1580 high and the buttons stand at 1200 + 1580 + 120 = 2900.
    const int lastTop = kHoursTop + kHoursStep * qMax(kinds - 1, 0);
    const int frameHeight = lastTop + kHoursHeight + 100;
    place(hoursFrame_, 120, kFrameTop, 5655, frameHeight);
    const int buttonTop = kFrameTop + frameHeight + 120;
    place(okButton_, 3720, buttonTop, 975, kButtonHeight);
    place(cancelButton_, 4800, buttonTop, 975, kButtonHeight);
    // The layout's height counts the caption and the borders, which the window system adds here.
    setFixedSize(px(kWidth - 90), px(buttonTop + kButtonHeight + 160));

    subjectBox_->clear();
    // Blank records keep a list from being empty; they name nothing.
    for (const SubjectGroup &g : s.GpList)
        if (g.isKm && !g.name.isEmpty())
            subjectBox_->addItem(g.name);
    roomBox_->clear();
    for (const Room &r : s.ClassRomList)
        if (!r.name.isEmpty())
            roomBox_->addItem(r.name);

    subjectBox_->setCurrentText(field(2));
    teacherBox_->setText(field(3));
    roomBox_->setCurrentText(field(4));
    specialBox_->setText(field(5));
    teacherBox_->setEnabled(EditTea != 1);
}

int SetKm::exec()
{
    load();
    return QDialog::exec();
}

void SetKm::confirm()
{
    const QString subject = subjectBox_->currentText();
    // A blank subject still closes with Accepted, so the caller sees an empty TheSet.
    if (subject.trimmed().isEmpty()) {
        TheSet.clear();
        accept();
        return;
    }
    // Every hours box is read as the class dialog reads its rows; a text that gives no whole number of
    // lessons keeps the dialog open with the text shown, and nothing is given back or created.
    QStringList hours;
    for (int k = 0; k < hoursBoxes_.size(); ++k) {
        QComboBox *box = hoursBoxes_[k];
        const QString typed = box->currentText();
        const std::optional<qint16> count = TypedCount(typed, Fractions::Refused);
        if (!count) {
            prompter().showMessage(TypedCountMessage(KindHoursField(subject, Sys().KeXZNames.value(k))));
            box->setFocus();
            box->lineEdit()->selectAll();
            return;
        }
        // An accepted count is written back as QString::number gives it, not as it was typed.
        hours << (typed.trimmed().isEmpty() ? QString() : QString::number(*count));
    }
    // "自动" marks a free slot; it is never a subject of its own.
    if (subject != kAuto && subjectBox_->findText(subject, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        AddGp(subject, QString(), 0, true);

    // Field 0 stays empty and field 1 is km. Then come the subject, teacher, room, special text
    // and one field per hours box: the same positions load() reads.
    QString text = QLatin1Char(',') + QString::number(km) + QLatin1Char(',') + subject + QLatin1Char(',')
                   + teacherBox_->text() + QLatin1Char(',') + roomBox_->currentText() + QLatin1Char(',')
                   + specialBox_->text();
    for (const QString &h : hours)
        text += QLatin1Char(',') + h;
    TheSet = text;
    accept();
}

void SetKm::Text2_Click()
{
    SelectTea picker;
    picker.teaString = teacherBox_->text();
    picker.teaGs = 1;
    // The result is read whatever exec() returns, so a cancelled picker gives back the text put
    // into teaString above.
    picker.exec();
    // The box holds one name without the row text's separators: a confirmed text of several names
    // keeps its first.
    teacherBox_->setText(picker.teaString.section(QLatin1Char('|'), 0, 0).remove(QLatin1Char(',')));
}

void SetKm::Text3_Click()
{
    selectTsSJ grid;
    grid.TsString = specialBox_->text();
    // TsString is copied back whatever exec() returns.
    grid.exec();
    specialBox_->setText(grid.TsString);
}

bool SetKm::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release opens a picker; returning true keeps that release from reaching
    // the box.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // A teacher box disabled by EditTea == 1 gets no picker, and the release goes on to the
        // base filter.
        if (watched == teacherBox_ && teacherBox_->isEnabled()) {
            Text2_Click();
            return true;
        }
        if (watched == specialBox_) {
            Text3_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora
