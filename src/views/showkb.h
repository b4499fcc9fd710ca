#pragma once

#include "model/keptentry.h"
#include "model/records.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace velmora {

// A small read-only window with the timetable of one class or one teacher: one column per school
// day, one row per period, display-mode and week buttons on top. A click on a cell marks every
// cell with the same text green. It draws itself anew whenever it becomes the active window.
class ShowKB : public QWidget {
    Q_OBJECT
public:
    // A line of the table, in twips of the drawing surface.
    struct Line {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int width = 1;
        bool visible = true;
    };

    explicit ShowKB(QWidget *owner = nullptr);
    ~ShowKB() override;

    // A new window of teacher tea, or of class ban when tea is below 0, shown beside owner and
    // gone once closed.
    static ShowKB *Open(QWidget *owner, int tea, int ban);
    // The one window that every slot-detail panel shares for its class link, made on first use.
    static ShowKB *Shared(QWidget *owner);

    // Shows teacher tea, or class ban when tea is below 0. The window keeps its teacher or class by
    // name as well: after a deletion in a dialog renumbers the list it shows the same one again, and
    // nothing once that one is gone.
    void setShown(int tea, int ban);
    bool showsTeacher() const { return showsTeacher_; }
    int tea() const { return tea_.index(); }
    int ban() const { return ban_.index(); }
    // The class (by full name) or the teacher shown was renamed: the window goes on showing it.
    void renameClass(const QString &oldFullName, const QString &newFullName);
    void renameTeacher(const QString &oldName, const QString &newName);
    // -1 all weeks merged, k the week zou = k alone.
    int DispZou = -1;
    // 0 course, 1 teacher (class) or all (teacher), 2 room, 3 all (class) or class (teacher), 4 preset.
    int DispLR = 0;
    // Row height and column width in twips; 0 stands for 360 and 800.
    int Bh = 0;
    int Bw = 0;

    void Clear();
    void ReWrite();

    // Controls, for the views and tests.
    QWidget *Picture1() const { return picture1_; }
    QWidget *Picture3() const { return picture3_; }
    QPushButton *Command2(int i) const { return command2_.value(i); }
    QPushButton *ComZou(int i) const { return comZou_.value(i); }
    int ComZouCount() const { return comZou_.size(); }
    // The cell label of period js and weekday xq is LabKB(7 * js + xq).
    QLabel *LabKB(int i) const { return labKB_.value(i); }
    QLabel *LabXQ(int i) const { return labXQ_.value(i); }
    QLabel *LabJS(int i) const { return labJS_.value(i); }
    QLabel *Label3(int i) const { return label3_[i]; }
    const Line &LineT(int i) const { return lineT_[i]; }
    const Line &LineL(int i) const { return lineL_[i]; }
    // The window's outer size in twips, as the table sets it.
    int windowWidthTwips() const { return windowWidth_; }
    int windowHeightTwips() const { return windowHeight_; }
    // The background of a cell label and of a button, as 0xBBGGRR.
    static quint32 backColorOf(const QWidget *w);
    static quint32 foreColorOf(const QWidget *w);

    void clickCommand2(int i);
    void clickComZou(int i);
    void clickLabKB(int i);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Surface;

    void MakeZouButtons();
    void ColorCells();
    QString GetBanName(int b) const;
    QString GetAllZouText(int js, int xq) const;
    QString GetCellToolTip(int js, int xq) const;
    QString modeText(int s) const;
    // The value that decides whether two weeks of a cell agree.
    QString weekValue(int s) const;
    int cellBan(int s) const;
    const Cell *cellOf(int b, int s) const;
    QLabel *cellLabel(int i);
    QLabel *headerLabel(QList<QLabel *> &list, int i, int left, int top, int width, int height,
                        Qt::Alignment align);
    QPushButton *button(QWidget *parent, const QString &caption, int left);

    bool showsTeacher_ = true;
    KeptEntry tea_{KeptEntry::Kind::Teacher, 0};
    KeptEntry ban_{KeptEntry::Kind::Class, 0};
    QList<int> cellBan_;
    QWidget *picture1_ = nullptr;
    QWidget *picture3_ = nullptr;
    QList<QPushButton *> command2_;
    QList<QPushButton *> comZou_;
    QList<QLabel *> labKB_;
    QList<QLabel *> labXQ_;
    QList<QLabel *> labJS_;
    QLabel *label3_[2] = {};
    QList<Line> lineT_;
    QList<Line> lineL_;
    Line line1_[2];
    int windowWidth_ = 4695;
    int windowHeight_ = 3165;
};

} // namespace velmora
