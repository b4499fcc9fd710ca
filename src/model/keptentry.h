#pragma once

#include <QString>

namespace velmora {

// A class or a teacher that a window goes on showing while dialogs change the lists, kept by its
// place in the list and by its name (a class by its full name). Deleting a class or a teacher moves
// the ones after it up a place: the name finds the entry again, or none once it is gone.
class KeptEntry {
public:
    enum class Kind { Class, Teacher };

    explicit KeptEntry(Kind kind, int index = -1) : kind_(kind), index_(index) {}

    // Keeps entry index and takes its name; below 0 or past the list, no entry is named.
    void set(int index);
    // The entry's place now: where its name stands, -1 once no entry has it. An entry kept without
    // a name (a place set before its list had it) takes the name found at its place.
    int follow();
    int index() const { return index_; }
    const QString &name() const { return name_; }
    // The entry was renamed: it is kept under its new name.
    void rename(const QString &oldName, const QString &newName);

private:
    int count() const;
    QString nameAt(int index) const;

    Kind kind_;
    int index_;
    QString name_;
};

} // namespace velmora
