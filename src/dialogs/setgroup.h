#pragma once

#include "dialogs/propertyform.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace velmora {

// The subject and group properties dialog "设置科目/组": one entry of GpList at a time (name,
// pinyin code, subject or group, the subject-side and teacher-side requirements) with who belongs
// to it; it steps through the list and creates and deletes entries. A name is changed in the name
// box and carried everywhere the old one stood when the entry is saved.
class SetGroup : public PropertyForm {
    Q_OBJECT
public:
    explicit SetGroup(QWidget *parent = nullptr);

    // The entry shown; it keeps its value when the dialog closes.
    int gp = 0;

    void load() override;
    bool save() override;
    int &index() override { return gp; }

    QLineEdit *nameBox() const { return name_; }
    QLineEdit *pyBox() const { return py_; }
    QLineEdit *subjectSideBox() const { return kmTs_; }
    QLineEdit *teacherSideBox() const { return teaTs_; }
    QRadioButton *subjectOption() const { return subject_; }
    QRadioButton *groupOption() const { return group_; }
    QListWidget *List1() const { return list1_; }
    QListWidget *List2() const { return list2_; }
    QPushButton *helpButton() const { return help_; }

public slots:
    void Command9_Click(); // 帮助
    void Text2_Click();    // subject side
    void Text3_Click();    // teacher side

protected:
    int count() const override;
    QString nameAt(int i) const override;
    int find(const QString &name) const override;
    void newClicked() override;
    void deleteClicked() override;
    void renameClicked() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void kindClicked();
    void editRequirement(QLineEdit *box);

    QWidget *panel_ = nullptr;
    QListWidget *list1_ = nullptr;
    QListWidget *list2_ = nullptr;
    QLineEdit *name_ = nullptr;
    QLineEdit *py_ = nullptr;
    QLineEdit *kmTs_ = nullptr;
    QLineEdit *teaTs_ = nullptr;
    QRadioButton *subject_ = nullptr;
    QRadioButton *group_ = nullptr;
    QPushButton *help_ = nullptr;
    QString loadedPy_;
};

} // namespace velmora
