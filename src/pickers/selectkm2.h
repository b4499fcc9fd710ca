#pragma once

#include "pickers/cellpicker.h"

namespace velmora {

// The lesson picker of one cell of a class's timetable: "清空", "自动" and every subject of the
// class, each with the rule check's verdict for the cell as its picture.
class SelectKM2 : public CellPicker {
    Q_OBJECT
public:
    explicit SelectKM2(QWidget *parent = nullptr);

    // In: the class; never changed.
    int ban = 0;
    // Not read.
    int tea = -1;
    // In: the cell's slot.
    int js = 0;
    // In: the cell's lesson as a KmCode (a row, -1 "自动", -2 "", -3 another text). Out after a
    // choice: the row picked, -2 for "清空", -1 for "自动".
    int km = -2;

protected:
    void fill() override;
    void hover(int n, const QString &text) override;
    void choose(int n) override;
    void addSubject() override;
    void deleteSubject(int n) override;
    void editSubject(int n) override;
    bool canAdd() const override { return true; }
    bool canDelete(int n) const override { return n >= 0; }
    bool canEdit(int n) const override { return n >= -1; }

private:
    // Runs the one-subject dialog on row text theSet and writes the result into row km of the class
    // (-1: the row of the dialog's subject); then fills the list again and selects the row written.
    void runSetKm(const QString &theSet, int row);
    void selectRow(int row);
};

} // namespace velmora
