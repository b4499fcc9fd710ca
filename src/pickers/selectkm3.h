#pragma once

#include "pickers/cellpicker.h"

#include <QList>

namespace velmora {

// The lesson picker of one cell of a teacher's timetable: "清空", "自动" and every lesson the
// teacher gives (a subject row of some class that names the teacher), each with the rule check's
// verdict for that class's cell as its picture.
class SelectKM3 : public CellPicker {
    Q_OBJECT
public:
    explicit SelectKM3(QWidget *parent = nullptr);

    // In: with km, the lesson the cell holds (its class, -1 for none). Out after a choice of a
    // lesson: its class.
    int ban = -1;
    // In: the teacher.
    int tea = 0;
    // In: the cell's slot.
    int js = 0;
    // In: with ban, the lesson the cell holds (its row, negative for none). Out after a choice: the
    // row of the lesson picked; -1 for "清空"; unchanged for "自动".
    int km = -1;

    // The class and row of lesson item n, in list order.
    const QList<int> &ItemBan() const { return itemBan_; }
    const QList<int> &ItemKm() const { return itemKm_; }

protected:
    void fill() override;
    void hover(int n, const QString &text) override;
    void choose(int n) override;
    void addSubject() override;
    void deleteSubject(int n) override;
    void editSubject(int n) override;
    // Without a class of its own there is no class to add a subject to.
    bool canAdd() const override;
    bool canDelete(int n) const override { return n >= 0; }
    bool canEdit(int n) const override { return n >= 0; }

private:
    void runSetKm(int cls, const QString &theSet, int row);

    QList<int> itemBan_;
    QList<int> itemKm_;
};

} // namespace velmora
