#pragma once

#include "views/timetableview.h"

class QPlainTextEdit;

namespace velmora {

class GpKBGrid;

// The lessons held in the week-0 slot of js's period and weekday, week by week, that use the room
// (kind 1) or are of the subject (kind 0) named `name`: the weekday and period, then for every week
// its heading and one line per class (class, course, teacher, preset), lines ended by CR LF. An
// empty name matches nothing.
QString SlotListing(int kind, const QString &name, int js);

// The view of a special classroom ("Sjs" and its name) or of a subject or group ("Sgp" and its
// name): the room and subject-group grid above a text box that lists, for a clicked cell, the
// lessons of that period and weekday in every week. It changes nothing in the model.
class GPKB : public TimetableView {
    Q_OBJECT
public:
    explicit GPKB(QWidget *parent = nullptr);

    void ReWrite() override;
    void forget() override;
    GpKBGrid *grid() const { return grid_; }
    QPlainTextEdit *Text1() const { return text_; }
    // The kind shown (1 room, 0 subject or group) and the name found at the last ReWrite.
    int kind() const { return kind_; }
    QString nameFound() const { return name_; }

private:
    GpKBGrid *grid_ = nullptr;
    QPlainTextEdit *text_ = nullptr;
    void showListing();

    int kind_ = 0;
    QString name_;
    int clicked_ = -1; // the slot of this room or group whose lessons the text box lists; -1 for none
};

} // namespace velmora
