#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The records that hold one school's timetable system. Texts are QString (UTF-16, as the stored
// files expect); counts, marks and indexes that the files carry as 16-bit integers are qint16.

namespace velmora {

// One slot of a class timetable.
struct Cell {
    QString km;       // course placed ("" = empty); a merged lesson's course in a merged cell
    QString preset;   // the class's own preset text: "" no lesson, "自动" free, else a fixed lesson
    QString tea;      // teacher; in a merged cell the merged lesson's teachers joined by blanks
    QString room;
    qint16 lt = 0;    // double-period mark: 0 none, 1 first half, 2 second half
    qint16 ban = 0;   // index of the owning class
    qint16 hb = 0;    // 1 = filled by a merged lesson
    bool locked = false;
};

// Hours of one lesson kind of a class subject.
struct KindHours {
    qint16 hours = 0; // lessons of this kind over the whole cycle of ZouCount weeks
    qint16 lt = 0;
    qint16 ifPossible = 0;
    QString grouping;
    QString distribution;
};

// One subject row of a class.
struct ClassSubject {
    QString name;     // "" = blank row
    QString tea;      // "" = none
    QString room;     // "" = the class's own room
    QString ts;       // special requirement ("" / "1" per tsIndex, joined by "|")
    QList<KindHours> kinds; // one per lesson kind
    QString gps;      // group names joined by "|"
    QString dayPattern; // lessons per day drawn for the scheduling run; not stored in files
};

struct Class {
    QString name;     // ends in "班"
    QString lj;       // grade name
    QString shortName;
    QString ljShort;
    QList<Cell> kb;   // one cell per njs
    QList<ClassSubject> km; // in scheduling priority order; never empty
    QString master;
    bool ownPreset = false;
    bool locked = false;
};

struct Teacher {
    QString name;
    QString py;
    qint16 sex = 0;      // 0 not set, 1 男, 2 女
    QList<qint16> kb;    // per njs: -1 free, class index, or merged-lesson index where hb is 1
    QList<qint16> hb;    // per njs: 1 = taken by a merged lesson
    QString ts;          // "" / "1" / a mutually exclusive teacher's name, per tsIndex
    QString gps;         // teaching groups joined by "|"
    bool locked = false;
};

struct Room {
    QString name;
    QString py;
    QString ts;
    qint16 banCount = 0; // classes that may use it at once; 0 = no limit
};

// A subject (isKm true) or a group of teachers (isKm false).
struct SubjectGroup {
    QString name;
    QString leader;
    QString py;
    qint16 kmKind = 0;   // 0 待定, 1 主科, 2 副科
    bool isKm = false;
    QString teaTs;
    QString kmTs;
};

struct MergedLesson {
    QStringList teas;
    QStringList bans;    // full class names
    QString km;          // "" marks a free record
    qint16 zou = 0;      // -1 every week, else the one week
    QList<qint16> kb;    // per tsIndex: 1 where the lesson takes place
};

struct Period {
    QString name;
    bool lt = false;     // adjacent periods with equal tags may hold a double period
    qint16 keXZ = 0;     // default lesson kind
    qint16 sx = 0;       // 0 morning, 1 afternoon
    qint32 startTime = 0;
    qint32 endTime = 0;
};

struct Grade {
    QString name;        // ends in "级"
    QString shortName;   // ends in "."
};

} // namespace velmora
