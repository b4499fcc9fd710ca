/*
 * Re-finds a kept class or teacher after the lists change. follow() keeps the stored index while
 * the name at that place still matches, and searches by name only when it does not: FindBan for a
 * class's full name, FindTea for a teacher.
 */
#include "model/keptentry.h"

#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

int KeptEntry::count() const
{
    // Each kind counts its own list: BanList for classes, TeaList for teachers.
    return kind_ == Kind::Class ? Sys().BanList.size() : Sys().TeaList.size();
}

QString KeptEntry::nameAt(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    return kind_ == Kind::Class ? BanFullName(index) : Sys().TeaList[index].name;
}

void KeptEntry::set(int index)
{
    index_ = index;
    name_ = nameAt(index);
}

int KeptEntry::follow()
{
    if (index_ < 0)
        return index_;
    if (name_.isEmpty()) {
        name_ = nameAt(index_);
        return index_;
    }
    if (nameAt(index_) == name_)
        return index_;
    // For example, a class kept at index 5 is found at 4 after class 2 has been deleted.
    index_ = kind_ == Kind::Class ? FindBan(name_) : FindTea(name_);
    // A vanished entry also loses its index, so later follow calls return -1 at once.
    if (index_ < 0)
        name_.clear();
    return index_;
}

void KeptEntry::rename(const QString &oldName, const QString &newName)
{
    if (!name_.isEmpty() && name_ == oldName)
        name_ = newName;
}

} // namespace velmora
