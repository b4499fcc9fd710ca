#pragma once

#include "grid/propertybag.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>

namespace velmora {

// A container that shares its area between the first two widgets placed inside it, stacked
// (Orientation 0) or side by side (1), with a gap of SeparatorSize twips between them that the
// user drags with the left button. Each pane keeps a minimum size; when the container changes
// size, pane 1 keeps the size it was given (by its host, a drag or Control1Size) as far as the
// area allows, and pane 2 takes the rest. A pane 1 squeezed by a small area grows back to that
// size when the area grows again. Sizes are in twips.
class Resizer : public QFrame {
    Q_OBJECT
public:
    static constexpr int kDefaultSeparator = 45;
    static constexpr int kDefaultMinSize = 90;
    static constexpr int kStacked = 0;
    static constexpr int kSideBySide = 1;

    explicit Resizer(QWidget *parent = nullptr);

    int SeparatorSize() const { return separator_; }
    void setSeparatorSize(int value);
    int Orientation() const { return orientation_; }
    void setOrientation(int value);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int value);
    bool InvertControls() const { return invert_; }
    void setInvertControls(bool value);
    quint32 BackColoR() const { return backColor_; }
    void setBackColoR(quint32 value);
    int Appearance() const { return appearance_; }
    void setAppearance(int value);
    bool Enabled() const { return isEnabled(); }
    // Enables or disables the splitter and every widget inside it.
    void setEnabled(bool value);
    QString ControlName1() const;
    void setControlName1(const QString &name);
    QString ControlName2() const;
    void setControlName2(const QString &name);
    int MinControlSize1() const { return minSize_[paneChild(1)]; }
    void setMinControlSize1(int value);
    int MinControlSize2() const { return minSize_[paneChild(2)]; }
    void setMinControlSize2(int value);
    bool Control1Visible() const { return shown_[paneChild(1)]; }
    void setControl1Visible(bool value);
    bool Control2Visible() const { return shown_[paneChild(2)]; }
    void setControl2Visible(bool value);
    int Control1Size() const;
    void setControl1Size(int value);
    int Control2Size() const;
    void setControl2Size(int value);

    // The settings saved with the host's design: restored without checks and without a layout.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    // Places the separator's mouse area and the two panes.
    void layOut();

    // Pane 1 (top or left) and pane 2, or nullptr.
    QWidget *pane(int which) const;

signals:
    // The host's notice that the setting under this key changed.
    void propertyChanged(const QString &key);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Index (0 first, 1 second) of the child that is pane `which` (1 or 2).
    int paneChild(int which) const { return (which == 1) != invert_ ? 0 : 1; }
    QList<QWidget *> children2() const;
    void setPaneVisible(int which, bool value, const QString &key, const QString &otherKey);
    void setPaneSize(int which, int value);
    void dragStep(QPoint pointer, Qt::MouseButtons buttons);
    void fill(QWidget *w);
    void place(QWidget *w, int left, int top, int width, int height);
    static QRect toPx(const QRect &twips);
    QRect geometryOf(const QWidget *w) const;
    int alongOf(const QWidget *w) const;
    void applyFrame();

    QWidget *lblResizer_ = nullptr;
    QList<QPointer<QWidget>> order_; // the widgets placed inside, in the host's order
    QHash<const QObject *, QRect> placed_; // where each pane was last placed, in twips
    int separator_ = kDefaultSeparator;
    int orientation_ = kSideBySide;
    int borderStyle_ = 1;
    bool invert_ = false;
    quint32 backColor_ = 0xFFFFFF;
    int appearance_ = 1;
    int minSize_[2] = {kDefaultMinSize, kDefaultMinSize};
    bool shown_[2] = {true, true};
    QString carriedName_[2];
    int carriedSize_[2] = {0, 0};
    // Pane 1's size along the shared axis as it was given, and as the layout last placed it; a
    // size that differs from the placed one was given anew by someone else.
    int given_ = -1;
    int laidOut_ = -1;
    QPoint dragOrigin_;
    bool busy_ = false;
};

} // namespace velmora
