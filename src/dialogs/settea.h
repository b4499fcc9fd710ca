#pragma once

#include "dialogs/propertyform.h"
#include "dialogs/savetea.h"

#include <QList>

class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableWidget;

namespace velmora {

// The teacher properties dialog "教师属性": one teacher of TeaList at a time, with the name, pinyin
// code, sex, teaching groups, special requirement and teaching assignments (a working list that
// the save writes into the model) and the load summary against the slots the school offers; it
// steps through the teachers and creates, deletes and renames them.
class SetTea : public PropertyForm {
    Q_OBJECT
public:
    explicit SetTea(QWidget *parent = nullptr);

    // The teacher shown; it keeps its value when the dialog closes.
    int tea = 0;

    void load() override;
    bool save() override;
    int &index() override { return tea; }

    QTableWidget *ListView1() const { return list_; }
    QLineEdit *nameBox() const { return name_; }
    QLineEdit *pyBox() const { return py_; }
    QLineEdit *groupBox() const { return groups_; }
    QLineEdit *specialBox() const { return special_; }
    QLabel *loadLabel() const { return load_; }
    QRadioButton *maleOption() const { return male_; }
    QRadioButton *femaleOption() const { return female_; }
    // The picture shown: 0 sex not set, 1 男, 2 女, -1 none.
    int shownPicture() const { return picture_; }
    const QList<TeaRow> &rows() const { return rows_; }
    QPushButton *assignButton() const { return assign_; }
    QMenu *Menu_R() const { return menu_; }

public slots:
    void Command1_Click(); // 任课情况
    void Text2_Click();    // the group picker
    void Text3_Click();    // the special-requirement grid
    void Menu_R_Del_Click();
    void Menu_R_Edit_Click();

protected:
    int count() const override;
    QString nameAt(int i) const override;
    int find(const QString &name) const override;
    void newClicked() override;
    void deleteClicked() override;
    void renameClicked() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadTea();
    void ShowTeaLoad();
    void showRows();
    void showPicture(int index);
    void optionClicked();

    QTableWidget *list_ = nullptr;
    QLabel *picture1_ = nullptr;
    QLabel *load_ = nullptr;
    QLineEdit *name_ = nullptr;
    QLineEdit *py_ = nullptr;
    QLineEdit *groups_ = nullptr;
    QLineEdit *special_ = nullptr;
    QRadioButton *male_ = nullptr;
    QRadioButton *female_ = nullptr;
    QPushButton *assign_ = nullptr;
    QMenu *menu_ = nullptr;

    QList<TeaRow> rows_;
    int picture_ = -1;
};

} // namespace velmora
