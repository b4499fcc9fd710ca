#pragma once

#include <QString>
#include <QStringList>

// What the commands of the main window's tree decide without a window: which entries the node's
// pop-up menu offers and with what captions, how typed names are split, and which class or
// teacher a typed text names.

namespace velmora {

// The pop-up menu of one tree node: the six entries in menu order, each shown or hidden, and the
// captions that 新建 and 设置 get when they are shown (empty when the node leaves them alone).
struct TreeMenu {
    bool kb = false;     // 课表
    bool qorvin = false; // Qorvin
    bool add = false;    // 新建
    bool del = false;    // 删除
    bool clearKb = false; // 清空课表
    bool set = false;    // 设置
    QString addCaption;
    QString setCaption;
};

// The menu for a node by its tree key; a key of no known kind offers nothing.
TreeMenu TreeMenuFor(const QString &SelKey);

// The names of an input box answer: split at every "|", each piece trimmed, empty pieces left out.
QStringList SplitTypedNames(const QString &answer);

// The teacher that a typed name or pinyin code names (the whole text, letter case included): a
// text that begins with a character outside 7-bit ASCII is a name, any other a pinyin code. -1
// when none.
int FindTeaByTyped(const QString &answer);

// The class that a typed full name ("2006级3班") or short name ("2006.3": the grade's short name
// followed by the class's) names; a text with "级" is always taken as a full name. -1 when none.
int FindBanByTyped(const QString &answer);

// The first teacher, in list order, whose pinyin code begins with the typed letters (letter case
// included); -1 when none.
int FindTeaByPyPrefix(const QString &typed);

} // namespace velmora
