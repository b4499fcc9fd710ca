#pragma once

#include "grid/propertybag.h"
#include "platform/widgets/vbcolor.h"

#include <QWidget>

class QPainter;

namespace velmora {

// What a lesson-cell label shows: a caption centred on a vertical gradient from FillColor at the
// top to BackColoR at the bottom, framed in BackColoR, with an optional grey padlock.
struct JBLabelLook {
    QString Caption;
    bool Lockkb = false;
    quint32 BackColoR = kVbButtonFace;
    quint32 FillColor = kVbBlack;
    quint32 ForeColor = kVbButtonText;
};

// Draws a label into r (logical pixels). The grids draw their cells with it; the JBLabel widget
// draws itself with it.
void PaintJBLabel(QPainter &painter, const QRectF &r, const JBLabelLook &look);

// The padlock's pixels, relative to the label's top-left corner.
inline constexpr int kPadlockColour = 0xC0C0C0;

// The lesson-cell label as a widget of its own: the floating labels of a drag use it. Mouse events
// are passed on with the window system's button and shift masks and with the position in twips
// from the label's top-left corner; after a press the label keeps the mouse until the release.
class JBLabel : public QWidget {
    Q_OBJECT
public:
    // The design size of a new label, in twips.
    static constexpr int kDesignWidth = 1125;
    static constexpr int kDesignHeight = 420;

    explicit JBLabel(QWidget *parent = nullptr);

    void Refresh();

    quint32 BackColoR() const { return look_.BackColoR; }
    void setBackColoR(quint32 new_BackColor);
    bool Lockkb() const { return look_.Lockkb; }
    void setLockkb(bool New_Lockkb);
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool New_AutoRedraw);
    quint32 FillColor() const { return look_.FillColor; }
    void setFillColor(quint32 new_FillColor);
    quint32 ForeColor() const { return look_.ForeColor; }
    void setForeColor(quint32 New_ForeColor);
    QString Caption() const { return look_.Caption; }
    void setCaption(const QString &new_caption);

    const JBLabelLook &look() const { return look_; }

    // The saved design: read without change notices (then drawn once), and written.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

signals:
    // The container's notice that the setting stored under this key changed.
    void propertyChanged(const QString &key);
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    template <typename T>
    void assign(T &field, const T &value, const QString &key);

    JBLabelLook look_;
    bool autoRedraw_ = true;
};

} // namespace velmora
