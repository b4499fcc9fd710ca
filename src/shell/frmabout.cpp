/*
 * Builds the About box: labels and buttons are placed at design positions given in twips and
 * converted to pixels, then the buttons and the dialog grow where the fonts need more room. The
 * path label has no click signal of its own, so the dialog watches it as an event filter and turns
 * a left-button release into Label1_Click, which opens the current timetable file through the
 * desktop. IsTimetableFile decides both whether the label shows a hand cursor and whether a click
 * does anything. The system-information button only shows a message.
 */
#include "shell/frmabout.h"

#include "model/timetablesystem.h"
#include "platform/services.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVersionNumber>

#include <algorithm>

namespace velmora {

namespace {

// Each of the four measures is converted separately, so the rectangle keeps its design proportions
// at the screen's resolution.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height));
}

// A button keeps its design place and grows to its caption where the fonts need it.
void placeButton(QPushButton *b, int left, int top, int width, int height)
{
    QRect r = twipsRect(left, top, width, height);
    // The size hint wins only when it is larger: a caption wider than the 1500-twip design width
    // makes the button that wide, with its left edge kept.
    r.setWidth(std::max(r.width(), b->sizeHint().width()));
    r.setHeight(std::max(r.height(), b->sizeHint().height()));
    b->setGeometry(r);
}

} // namespace

frmAbout::frmAbout(QWidget *owner)
    : QDialog(owner, FixedFrameFlags())
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于 ") + ApplicationTitle());

    auto *picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twipsRect(240, 240, 540, 540));
    // The pixmap is taken at the label's pixel size, which setGeometry has just set, so the
    // geometry must come first.
    picIcon->setPixmap(QApplication::windowIcon().pixmap(picIcon->size()));

    // Only the first three parts of the application version are shown; a missing part reads as 0,
    // so "3.1" shows as 3.1.0.
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    lblTitle_ = new QLabel(ApplicationTitle() + QStringLiteral(" 版本 ") + QString::number(version.majorVersion())
                               + QLatin1Char('.') + QString::number(version.minorVersion()) + QLatin1Char('.')
                               + QString::number(version.microVersion()),
                           this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    lblTitle_->setFont(titleFont);
    lblTitle_->setGeometry(twipsRect(1050, 240, 4485, 480));

    // A long path is shortened in the middle; the whole path shows as the tip.
    path_ = Sys().CurFile;
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(twipsRect(360, 2040, 5175, 375));
    // Eliding uses the label's width in pixels, so the geometry is set before the text; an empty
    // path leaves the label blank.
    label1_->setText(label1_->fontMetrics().elidedText(path_, Qt::ElideMiddle, label1_->width()));
    label1_->setToolTip(path_);
    // The filter lets eventFilter see this label's mouse events.
    label1_->installEventFilter(this);
    // The hand cursor appears only where a click would open something, by the same test
    // Label1_Click uses.
    if (IsTimetableFile(path_))
        label1_->setCursor(Qt::PointingHandCursor);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The rule is always 3 pixels high; only its place and length come from twips.
    line->setGeometry(TwipsToPx(90), TwipsToPx(2445), TwipsToPx(5654 - 90), 3);

    lblDisclaimer_ = new QLabel(QStringLiteral("  学校名：") + Sys().SchoolName + QLatin1Char('\n'), this);
    lblDisclaimer_->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer_->setGeometry(twipsRect(255, 2625, 3630, 825));

    cmdOK_ = new QPushButton(QStringLiteral("确定"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    placeButton(cmdOK_, 4125, 2625, 1500, 345);
    cmdSysInfo_ = new QPushButton(QStringLiteral("系统信息(&S)..."), this);
    cmdSysInfo_->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo_->setAutoDefault(false);
    // The second button starts at least 60 twips under the first's design bottom: 2625 + 345 + 60
    // = 3030, so the design's 3075 holds.
    placeButton(cmdSysInfo_, 4140, std::max(3075, 2625 + 345 + 60), 1485, 345);
    // If the first button grew taller than designed, the second is pushed to 6 pixels below it.
    if (cmdSysInfo_->geometry().top() < cmdOK_->geometry().bottom() + 4)
        cmdSysInfo_->move(cmdSysInfo_->x(), cmdOK_->geometry().bottom() + 6);
    // Both buttons are right-aligned on the rightmost edge either reaches; QRect::right() is one
    // less than left plus width, hence the + 1.
    const int right = std::max(cmdOK_->geometry().right(), cmdSysInfo_->geometry().right());
    cmdOK_->move(right - cmdOK_->width() + 1, cmdOK_->y());
    cmdSysInfo_->move(right - cmdSysInfo_->width() + 1, cmdSysInfo_->y());

    // The dialog keeps its design size unless the grown buttons need more, with 105 twips to their
    // right and 120 twips under the lower one.
    setFixedSize(std::max(TwipsToPx(5730), right + TwipsToPx(105)),
                 std::max(TwipsToPx(3555), cmdSysInfo_->geometry().bottom() + TwipsToPx(120)));

    // Enter presses 确定 as the default button; Esc reaches reject(), which closes the box as well.
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo_, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

bool frmAbout::IsTimetableFile(const QString &path)
{
    // An empty path is refused before the file system is asked.
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    // The suffix test ignores case, so a name ending in ".XML" counts; a folder or a missing file
    // fails isFile.
    return info.isFile() && (suffix == QLatin1String("xml") || suffix == QLatin1String("vtx")
                             || suffix == QLatin1String("xls"));
}

void frmAbout::Label1_Click()
{
    // The path is made absolute before becoming a file URL, so a relative path resolves against
    // the current working directory.
    if (IsTimetableFile(path_))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path_).absoluteFilePath()));
}

// This platform has no system-information tool that the program could start.
void frmAbout::cmdSysInfo_Click() { prompter().showMessage(QStringLiteral("此时系统信息不可用")); }

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Only the release of the left button opens the file; other buttons and event types pass by.
    if (watched == label1_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        Label1_Click();
    // The event is always passed on, so the label still gets it as usual.
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora
