#pragma once

#include "grid/kblablelook.h"
#include "grid/propertybag.h"

#include <QImage>
#include <QWidget>

namespace velmora {

// The balloon label: a frame, box or band in one of five drawing styles and six colour themes, a
// one-line caption, an optional icon and, in style 1, a red lock mark. Every property assignment
// and every resize repaints the whole surface into an image that the widget shows; other widgets
// may sit on it. Mouse events are passed on with the window system's button and shift masks and
// the position in twips from the label's top-left corner.
//
// A host makes the label either as a new instance (InitProperties) or from its saved design
// (readProperties); assignments that change a stored setting tell it so through propertyChanged.
class KBLable : public QWidget {
    Q_OBJECT
public:
    explicit KBLable(QWidget *parent = nullptr);

    // A new instance with nothing stored: caption = the label's name, background and fill colour
    // = the container's back colour, style 1. Nothing is painted until the next resize.
    void InitProperties();
    // The saved design: every setting read with its default, then applied and painted. No style
    // preset is applied, so stored colours stand.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    quint32 FrameColor() const { return look_.FrameColor; }
    void setFrameColor(quint32 value);
    quint32 FillColor() const { return look_.FillColor; }
    void setFillColor(quint32 value);
    bool RoundedCornerTxtBox() const { return look_.RoundedCornerTxtBox; }
    void setRoundedCornerTxtBox(bool value);
    QString Caption() const { return look_.Caption; }
    void setCaption(const QString &value);
    int Alignment() const { return look_.Alignment; }
    void setAlignment(int value);
    int Style() const { return look_.Style; }
    void setStyle(int value);
    quint32 ForeColor() const { return look_.ForeColor; }
    void setForeColor(quint32 value);
    quint32 TextBoxColor() const { return look_.TextBoxColor; }
    void setTextBoxColor(quint32 value);
    quint32 BackColorOLD() const { return look_.BackColorOLD; }
    void setBackColorOLD(quint32 value);
    // The caption's font. This hides QWidget::setFont: the label paints with its own font object.
    QFont Font() const { return look_.Font; }
    void setFont(const QFont &value);
    QPixmap Picture() const { return look_.Picture; }
    void setPicture(const QPixmap &value);
    int IconSize() const { return look_.IconSize; }
    void setIconSize(int value);
    int IconAlignment() const { return look_.IconAlignment; }
    void setIconAlignment(int value);
    int ThemeColor() const { return look_.ThemeColor; }
    void setThemeColor(int value);
    quint32 ColorFrom() const { return look_.ColorFrom; }
    void setColorFrom(quint32 value);
    quint32 BackColoR() const { return look_.BackColoR; }
    void setBackColoR(quint32 value);
    int Lockkb() const { return look_.Lockkb; }
    void setLockkb(int value);

    const KBLableLook &look() const { return look_; }
    // What the last repaint left on the surface.
    const QImage &surface() const { return surface_; }
    // The number of complete repaints so far.
    int repaints() const { return repaints_; }

signals:
    // The container's notice that the setting stored under this key changed.
    void propertyChanged(const QString &key);
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void DrawLable();
    void CopyFont(const QFont &font);
    void changed(const char *key);
    template <typename T>
    void assign(T &field, const T &value, const char *key);
    quint32 containerBackColor() const;
    QFont containerFont() const;

    KBLableLook look_;
    QImage surface_;
    int repaints_ = 0;
};

} // namespace velmora
