#pragma once

#include "platform/services.h"

#include <QHash>
#include <QMainWindow>

class QTreeWidget;
class QTreeWidgetItem;
class QLabel;

namespace velmora {

// The main window: the tree of grades, classes, teachers, rooms and groups on the left and the
// view area on the right. It keeps the tree in step with the model as the model's tree host.
class KbMain : public QMainWindow, public TreeHost {
    Q_OBJECT
public:
    explicit KbMain(QWidget *parent = nullptr);
    ~KbMain() override;

    QTreeWidget *TreeView1() const { return tree_; }
    // The node with that key, or nullptr.
    QTreeWidgetItem *node(const QString &key) const;

    void Treeview1Add(const QString &InTxt, const QString &Act, const QString &FatherKey) override;
    void TreeView1Rename(const QString &InTxt, const QString &Act, const QString &newName) override;
    void TreeView1Remove(const QString &InTxt, const QString &Act) override;
    void addNode(const QString &parentKey, const QString &key, const QString &text, int image,
                 int selectedImage) override;
    void setNode(const QString &oldKey, const QString &newKey, const QString &newText) override;
    void rebuild() override;

private:
    void forget(QTreeWidgetItem *item);
    QIcon image(int index) const;

    QTreeWidget *tree_ = nullptr;
    QLabel *logo_ = nullptr;
    QHash<QString, QTreeWidgetItem *> nodes_;
};

} // namespace velmora
