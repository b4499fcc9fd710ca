#pragma once

#include <QList>
#include <QString>

// The choice text of the teaching-assignment picker: one entry per class subject offered, joined by
// ","; each entry has six fields joined by "|": a tag, the class index, the class-subject index, the
// class's grade name, whether it is ticked ("true" / "True" ...) and the class subject's teacher.

namespace velmora {

struct AssignChoice {
    qint16 tag = -1;
    qint16 ban = -1;
    qint16 km = -1;
    QString lj;
    bool ticked = false;
    QString tea;
    int listPos = -1; // row in the list of the tab shown, -1 when not shown
};

// Reads a choice text. A field that is not a number reads as -1, missing fields as empty; a
// teacher field that holds "|" keeps the rest of the entry.
QList<AssignChoice> StrtoSZ(const QString &inChr);
// The choices as a choice text, the ticks written "True" or "False".
QString SZtoStr(const QList<AssignChoice> &choices);

// Whether the class of the choice belongs to grade g of LjList now.
bool ChoiceInGrade(const AssignChoice &choice, int g);
// The list text of a choice: the class subject's name, the class's name and the teacher field,
// each followed by a blank but the last.
QString ChoiceText(const AssignChoice &choice);

} // namespace velmora
