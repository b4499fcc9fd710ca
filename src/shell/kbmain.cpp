#include "shell/kbmain.h"

#include "model/timetablesystem.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>

namespace velmora {

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

} // namespace

KbMain::KbMain(QWidget *parent) : QMainWindow(parent)
{
    auto *splitter = new QSplitter(this);
    tree_ = new QTreeWidget(splitter);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    logo_ = new QLabel(splitter);
    logo_->setAlignment(Qt::AlignCenter);
    splitter->addWidget(tree_);
    splitter->addWidget(logo_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 800});
    setCentralWidget(splitter);
    setWindowTitle(ApplicationTitle());
    // A node shows its selected image while it is the current node.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *now, QTreeWidgetItem *before) {
        if (before)
            before->setIcon(0, image(before->data(0, kImageRole).toInt()));
        if (now)
            now->setIcon(0, image(now->data(0, kSelectedImageRole).toInt()));
    });
    setTreeHost(this);
}

KbMain::~KbMain()
{
    setTreeHost(nullptr);
}

QIcon KbMain::image(int index) const
{
    QStyle *st = style();
    switch (index) {
    case 2: return st->standardIcon(QStyle::SP_FileIcon);
    case 3: return st->standardIcon(QStyle::SP_DialogApplyButton);
    case 5: return st->standardIcon(QStyle::SP_DirClosedIcon);
    case 6: return st->standardIcon(QStyle::SP_DirIcon);
    default: return QIcon();
    }
}

QTreeWidgetItem *KbMain::node(const QString &key) const { return nodes_.value(key, nullptr); }

void KbMain::addNode(const QString &parentKey, const QString &key, const QString &text, int image,
                     int selectedImage)
{
    if (nodes_.contains(key))
        return; // keys are unique; the model adds only new names
    QTreeWidgetItem *item = nullptr;
    if (parentKey.isEmpty()) {
        item = new QTreeWidgetItem(tree_);
    } else {
        QTreeWidgetItem *parent = node(parentKey);
        if (!parent)
            return;
        item = new QTreeWidgetItem(parent);
    }
    item->setText(0, text);
    item->setData(0, kKeyRole, key);
    item->setData(0, kImageRole, image);
    item->setData(0, kSelectedImageRole, selectedImage);
    item->setIcon(0, this->image(image));
    nodes_.insert(key, item);
}

void KbMain::Treeview1Add(const QString &InTxt, const QString &Act, const QString &FatherKey)
{
    if (InTxt.isEmpty())
        return;
    addNode(FatherKey, Act + InTxt, InTxt, 2, 3);
}

void KbMain::TreeView1Rename(const QString &InTxt, const QString &Act, const QString &newName)
{
    for (auto it = nodes_.cbegin(); it != nodes_.cend(); ++it) {
        if (it.key().startsWith(Act.left(3)) && it.value()->text(0) == InTxt) {
            setNode(it.key(), Act + newName, newName);
            return;
        }
    }
}

void KbMain::setNode(const QString &oldKey, const QString &newKey, const QString &newText)
{
    QTreeWidgetItem *item = nodes_.take(oldKey);
    if (!item)
        return;
    item->setText(0, newText);
    item->setData(0, kKeyRole, newKey);
    nodes_.insert(newKey, item);
}

void KbMain::forget(QTreeWidgetItem *item)
{
    for (int i = 0; i < item->childCount(); ++i)
        forget(item->child(i));
    nodes_.remove(item->data(0, kKeyRole).toString());
}

void KbMain::TreeView1Remove(const QString &InTxt, const QString &Act)
{
    if (InTxt.isEmpty())
        return;
    QTreeWidgetItem *item = node(Act + InTxt);
    if (!item)
        return;
    forget(item);
    delete item;
}

void KbMain::rebuild()
{
    tree_->clear();
    nodes_.clear();
    const TimetableSystem &s = Sys();
    for (const Grade &g : s.LjList)
        if (!g.name.isEmpty())
            addNode(QString(), QStringLiteral("Mlj") + g.name, g.name, 6, 6);
    for (const Class &c : s.BanList)
        if (!c.lj.isEmpty() && !c.name.isEmpty())
            addNode(QStringLiteral("Mlj") + c.lj, QStringLiteral("Sba") + c.lj + c.name, c.name, 2, 3);
    addNode(QString(), QStringLiteral("Mte"), QStringLiteral("教师"), 6, 6);
    for (const Teacher &t : s.TeaList)
        Treeview1Add(t.name, QStringLiteral("Ste"), QStringLiteral("Mte"));
    addNode(QString(), QStringLiteral("Mjs"), QStringLiteral("教室"), 5, 5);
    for (const Room &r : s.ClassRomList)
        Treeview1Add(r.name, QStringLiteral("Sjs"), QStringLiteral("Mjs"));
    addNode(QString(), QStringLiteral("Mgp"), QStringLiteral("教学组"), 5, 5);
    for (const SubjectGroup &g : s.GpList)
        Treeview1Add(g.name, QStringLiteral("Sgp"), QStringLiteral("Mgp"));
    tree_->expandToDepth(0);
    setWindowTitle(ApplicationTitle() + QStringLiteral("--[") + s.SchoolName + QStringLiteral("--") + s.KbName
                   + QStringLiteral("]"));
}

} // namespace velmora
