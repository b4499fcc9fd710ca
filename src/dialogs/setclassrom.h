#pragma once

#include "dialogs/propertyform.h"

class QLineEdit;
class QTableWidget;

namespace velmora {

// The special classroom dialog "设置教室": one room of ClassRomList at a time, with its name, how
// many classes may use it at once, its special requirement and the class subjects taught in it; it
// steps through the rooms and creates, deletes and renames them. 确定 and the arrows save the
// requirement and the capacity; the name changes only through 改名.
class SetClassRom : public PropertyForm {
    Q_OBJECT
public:
    explicit SetClassRom(QWidget *parent = nullptr);

    // The room shown; it keeps its value when the dialog closes.
    int Crom = 0;

    void load() override;
    bool save() override;
    int &index() override { return Crom; }

    QLineEdit *nameBox() const { return name_; }
    QLineEdit *specialBox() const { return special_; }
    QLineEdit *capacityBox() const { return capacity_; }
    QTableWidget *ListView1() const { return list_; }

public slots:
    // The slot grid for the special requirement.
    void Text2_Click();

protected:
    int count() const override;
    QString nameAt(int i) const override;
    int find(const QString &name) const override;
    void newClicked() override;
    void deleteClicked() override;
    void renameClicked() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *name_ = nullptr;
    QLineEdit *capacity_ = nullptr;
    QLineEdit *special_ = nullptr;
    QTableWidget *list_ = nullptr;
};

} // namespace velmora
