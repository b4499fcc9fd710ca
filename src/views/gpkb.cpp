#include "views/gpkb.h"

#include "grid/resizer.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "views/gpkbgrid.h"

#include <QPlainTextEdit>

namespace velmora {

namespace {

constexpr int kPaneWidth = 4215, kGridHeight = 1815, kTextHeight = 1395;
const QString kCrLf = QStringLiteral("\r\n");
const QString kIndent = QStringLiteral("    ");

} // namespace

QString SlotListing(int kind, const QString &name, int js)
{
    const TimetableSystem &s = Sys();
    const int W = std::max<int>(s.ZouCount, 1);
    const int base = (js / W) * W;
    const int period = NjsToJs(base);
    QString text = s.XqNames.value(NjsToXq(base));
    if (period >= 0 && period < s.KeJsList.size())
        text += s.KeJsList[period].name;
    text += kCrLf;
    for (int k = 1; k <= W; ++k) {
        const int n = base + k - 1;
        text += kCrLf + QStringLiteral("  第") + QString::number(k) + QStringLiteral("周") + kCrLf;
        if (name.isEmpty())
            continue;
        for (int j = 0; j < s.BanList.size(); ++j) {
            const Class &c = s.BanList[j];
            if (c.name.isEmpty() || n < 0 || n >= c.kb.size())
                continue;
            const Cell &cell = c.kb[n];
            if ((kind == 1 ? cell.room : cell.km) != name)
                continue;
            text += kIndent + c.lj + c.name + QLatin1Char(' ') + cell.km + kIndent + cell.tea + kIndent
                  + GetPreset(j, n) + kCrLf;
        }
    }
    return text;
}

GPKB::GPKB(QWidget *parent) : TimetableView(kPaneWidth, kGridHeight + kTextHeight + 45, parent)
{
    grid_ = new GpKBGrid(splitter());
    grid_->setObjectName(QStringLiteral("GpKBGrid1"));
    text_ = new QPlainTextEdit(splitter());
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stackPanes(grid_, text_, kPaneWidth, kGridHeight, kTextHeight);
    connect(grid_, &GpKBGrid::KBClick, this, [this](int js, int) {
        clicked_ = js;
        showListing();
    });
}

// The text box shows lines, whatever ends them.
void GPKB::showListing()
{
    text_->setPlainText(SlotListing(kind_, name_, clicked_).replace(kCrLf, QStringLiteral("\n")));
}

void GPKB::forget()
{
    TimetableView::forget();
    clicked_ = -1;
    text_->clear();
}

// Any other kind of key leaves the view as it was. A name that no record has shows an empty grid.
// For the same room or group the text box lists the slot last clicked as it is now; for another
// one it keeps its text until the next click.
void GPKB::ReWrite()
{
    const QString prefix = czStr.left(3);
    const QString name = keyName();
    const TimetableSystem &s = Sys();
    int found = -1;
    if (prefix == QLatin1String("Sjs")) {
        kind_ = 1;
        found = FindClassRom(name);
        name_ = found >= 0 ? s.ClassRomList[found].name : QString();
    } else if (prefix == QLatin1String("Sgp")) {
        kind_ = 0;
        found = FindGp(name);
        name_ = found >= 0 ? s.GpList[found].name : QString();
    } else {
        return;
    }
    grid_->setShown(kind_, found);
    grid_->ReWrite();
    if (showsAnotherKey())
        clicked_ = -1;
    else if (clicked_ >= 0)
        showListing();
}

} // namespace velmora
