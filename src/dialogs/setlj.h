#pragma once

#include "dialogs/propertyform.h"

class QLineEdit;
class QTableWidget;

namespace velmora {

// The grade properties dialog "设置年级": one grade of LjList at a time, with its name, its short
// name and its classes with their head teachers; it steps through the grades and creates, deletes
// and renames them. 确定 and the arrows save the short name and then the name.
class SetLj : public PropertyForm {
    Q_OBJECT
public:
    explicit SetLj(QWidget *parent = nullptr);

    // The grade shown; it keeps its value when the dialog closes.
    int lj = 0;

    void load() override;
    bool save() override;
    int &index() override { return lj; }

    QLineEdit *nameBox() const { return name_; }
    QLineEdit *shortBox() const { return short_; }
    QTableWidget *ListView1() const { return list_; }

protected:
    int count() const override;
    QString nameAt(int i) const override;
    int find(const QString &name) const override;
    void newClicked() override;
    void deleteClicked() override;
    void renameClicked() override;

private:
    QLineEdit *name_ = nullptr;
    QLineEdit *short_ = nullptr;
    QTableWidget *list_ = nullptr;
};

} // namespace velmora
