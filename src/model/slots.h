#pragma once

#include <QString>

// Slot arithmetic and lookups by name. njs = zou + W * (xq + 7 * js); tsIndex = xq + 7 * js.

namespace velmora {

int NjsToJs(int njs);
int NjsToXq(int njs);
int NjsToZou(int njs);
int NjsToTsIndex(int njs);
int MaxNjs();

// Searches of the entity lists; -1 when nothing matches. FindGp keeps the last match.
int FindKeXZ(const QString &name);
int FindClassRom(const QString &name);
int FindTea(const QString &name);
int FindTeaByPy(const QString &code);
int FindLj(const QString &name);
int FindBan(const QString &fullName);
int FindGp(const QString &name);

// While an object of this kind lives, FindTea answers from an index of the teachers' names taken
// when it was made instead of scanning the list. For long runs that add, rename or remove no
// teacher meanwhile (the scheduling runs); objects may nest.
class TeacherNameIndex {
public:
    TeacherNameIndex();
    ~TeacherNameIndex();
    TeacherNameIndex(const TeacherNameIndex &) = delete;
    TeacherNameIndex &operator=(const TeacherNameIndex &) = delete;
};

// The full name of a class: its grade name followed by its name.
QString BanFullName(int ban);

// KmCode values of the class-relative lookups.
inline constexpr int kKmAuto = -1;    // "自动"
inline constexpr int kKmEmpty = -2;   // ""
inline constexpr int kKmOther = -3;   // none of the class's subjects

int GetBanKmIndex(int ban, const QString &km);
int FindBanKmTea(int ban, const QString &tea, const QString &km);
int FindBanKm(int ban, const QString &text);
int GetCellKmIndex(int ban, int njs);
int GetCellKm(int ban, int njs, bool usePreset);
QString GetPreset(int ban, int njs);
// GetPreset without a copy, for the engine's loops; the text is valid until the model changes.
const QString &PresetOf(int ban, int njs);

// Equal texts. A course written into a cell shares its characters with the class subject's name,
// so equal texts mostly share their characters; that is tested first.
inline bool SameText(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    const QChar *x = a.constData();
    const QChar *y = b.constData();
    if (x == y)
        return true;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (x[i] != y[i])
            return false;
    return true;
}

// Pinyin codes for type-ahead.
QChar GetPyInitial(QChar c);
QString GetPyCode(const QString &text);

} // namespace velmora
