#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

// The new-group dialog "新建教研组": teaching groups from a list of names separated by "|". The
// options 学科 and 组 are shown disabled with 组 chosen, so every name becomes a group.
class NewGp : public QDialog {
    Q_OBJECT
public:
    explicit NewGp(QWidget *owner = nullptr);

    // Modal over owner (the group picker's 新建).
    static void showModal(QWidget *owner);

    // 创建, also Enter in the name box.
    void create();

    QLineEdit *nameBox() const { return nameBox_; }
    QRadioButton *subjectOption() const { return subjectOption_; }
    QRadioButton *groupOption() const { return groupOption_; }
    QPushButton *createButton() const { return createButton_; }

private:
    QLineEdit *nameBox_ = nullptr;
    QRadioButton *subjectOption_ = nullptr;
    QRadioButton *groupOption_ = nullptr;
    QPushButton *createButton_ = nullptr;
};

} // namespace velmora
