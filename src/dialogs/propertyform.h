#pragma once

#include "dialogs/loadedsystem.h"

#include <QDialog>
#include <QString>

class QPushButton;

namespace velmora {

// What the property dialogs of teachers, subjects and groups, rooms and grades share: one entity
// of a list at a time, chosen by a public index that keeps its value when the dialog closes; the
// boxes, loaded from that entity, are the only working copy; 确定 saves and closes, 取消 and the
// close box drop the edits; ↑ and ↓ save and step to the neighbour; 新建, 删除 and 改名 act at once.
//
// The boxes are saved only into the entity they were loaded from, found again by its name when
// the list changed under an open dialog; when it is gone nothing is saved. Once another timetable
// has replaced the one they were loaded from, every command that writes says so and closes the
// dialog without writing.
class PropertyForm : public QDialog {
    Q_OBJECT
public:
    // Shows the entity at the index.
    virtual void load() = 0;
    // Writes the boxes into the entity they were loaded from. False when a box holds a value that
    // must be mended first: then it has said so and nothing of the entity is saved.
    virtual bool save() = 0;
    int exec() override;

    // The public index of the entity to show.
    virtual int &index() = 0;
    // The index of the entity whose values the boxes hold now, or -1 when they hold none.
    int shownIndex() const;
    // The timetable system the boxes were loaded from was replaced since.
    bool systemReplaced() const { return !loadedSystem_.current(); }

    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }
    QPushButton *newButton() const { return new_; }
    QPushButton *deleteButton() const { return delete_; }
    QPushButton *renameButton() const { return rename_; }
    QPushButton *upButton() const { return up_; }
    QPushButton *downButton() const { return down_; }

protected:
    PropertyForm(const QString &caption, QWidget *parent);

    // The list the dialog steps through.
    virtual int count() const = 0;
    virtual QString nameAt(int i) const = 0;
    virtual int find(const QString &name) const = 0;

    // The entity the boxes now show, loaded from the system open now; i -1 for none.
    void setLoaded(int i, const QString &name);
    // A command after the system was replaced: the message, and the dialog closes. True when the
    // command must stop.
    bool refusedAfterReplace() { return loadedSystem_.refuse(this); }
    // ↑ (-1) and ↓ (+1): save, then show the neighbour. At either end of the list nothing happens,
    // or, with arrowsSaveAtEnds_, the shown entity is only saved (and shown again).
    void step(int delta);
    // Places 新建, 删除 and 改名 in a row, a separating line under them and 确定 and 取消 at the
    // lower right of a dialog of the given width; returns the dialog's height, in twips.
    int placeButtons(int top, int width);

    virtual void newClicked() = 0;
    virtual void deleteClicked() = 0;
    virtual void renameClicked() = 0;

    int loadedIndex_ = -1;
    QString loadedName_;
    LoadedSystem loadedSystem_;
    // At either end of the list an arrow still saves.
    bool arrowsSaveAtEnds_ = false;

private:
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *new_ = nullptr;
    QPushButton *delete_ = nullptr;
    QPushButton *rename_ = nullptr;
    QPushButton *up_ = nullptr;
    QPushButton *down_ = nullptr;
};

} // namespace velmora
