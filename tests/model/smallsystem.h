#pragma once

#include "support/fixtures.h"

#include <QList>
#include <QString>
#include <QStringList>

// Small timetable systems built straight on the records, for the shape, preset and merged-lesson
// routines: no entity routine is involved, so each case sets up exactly what it needs.

namespace velmora::test {

struct SubjectRow {
    QString name;
    QString tea;
    int hours = 0; // "正课" hours over the cycle
};

// P periods a day (all double-period tags true, kind 0), W weeks, lesson kinds 正课, 早自习,
// 晚自习, school preset "自动" from Monday to Friday and "" at the weekend, an empty recording move log.
void BuildSystem(int P, int W);
// A teacher with every slot free.
int AddTeacher(const QString &name);
// A class of grade 一年级 whose cells carry the school preset; returns its index.
int AddClass(const QString &name, const QList<SubjectRow> &subjects);
// A merged lesson taking place at the given tsIndexes; returns its index.
int AddMerged(const QString &km, const QStringList &teas, const QStringList &bans, int zou,
              const QList<int> &tsIndexes);

} // namespace velmora::test
