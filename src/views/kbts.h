#pragma once

#include "model/keptentry.h"

#include <QList>
#include <QWidget>

class QLabel;

namespace velmora {

// The slot-detail panel: one slot (weekday and period) of one class, one row per week of the
// cycle with course, teacher, room, preset, lesson kind and lock, and the merged lessons held
// there. The title and the teacher names are links; the panel only reads the timetable system.
class KBTS : public QWidget {
    Q_OBJECT
public:
    // The labels of one week row.
    struct Row {
        QLabel *lock = nullptr;
        QLabel *zou = nullptr;
        QLabel *km = nullptr;
        QLabel *tea = nullptr;
        QLabel *room = nullptr;
        QLabel *set = nullptr;
        QLabel *xz = nullptr;
    };

    explicit KBTS(QWidget *parent = nullptr);

    void ReWrite();
    // Shows no slot: no class, the first slot, an empty title.
    void forget();
    int ban() const { return ban_.index(); }
    void setBan(int ban);
    // The class shown was renamed: the panel goes on showing it under its new full name.
    void renameClass(const QString &oldFullName, const QString &newFullName);
    int njs() const { return njs_; }
    void setNjs(int njs);

    QLabel *title() const { return title_; }
    QLabel *mergedText() const { return merged_; }
    int rowCount() const { return rows_.size(); }
    const Row &row(int i) const { return rows_[i]; }
    // Whether the teacher text of row i is a link.
    bool teacherIsLink(int i) const { return teaLink_.value(i); }

signals:
    // Left button on the title or on a teacher link: show that class's or teacher's view in the
    // main window (without emptying the move log).
    void showClassView(const QString &fullName);
    void showTeacherView(const QString &name);
    // Another button: the shared pop-up timetable of a class, or a new one of a teacher.
    void popUpClass(int ban);
    void popUpTeacher(int tea);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensureRows(int count);
    void findClassAgain();
    void setTeacherLink(int i, bool link);
    QString mergedBlocks(int week, int tsIndex, const QString &fullName) const;
    void titleReleased(Qt::MouseButton button);
    void teacherReleased(int i, Qt::MouseButton button);

    // The class shown, found again by its full name after a deletion renumbers the classes.
    KeptEntry ban_{KeptEntry::Kind::Class, 0};
    int njs_ = 0;
    QLabel *title_ = nullptr;
    QLabel *merged_ = nullptr;
    QList<Row> rows_;
    QList<bool> teaLink_;
};

// Gives the panel its pop-up timetables: a new one from a teacher link, the shared one from the
// class link.
void AttachPanelPopUps(KBTS &panel);

} // namespace velmora
