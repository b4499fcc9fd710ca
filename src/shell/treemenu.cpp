/*
 * Decides which entries of the tree's pop-up menu show for a selected node key, whose first three
 * characters give the node's kind. It also turns names typed into prompts into indexes of the
 * system's teacher and class lists, with -1 when nothing matches.
 */
#include "shell/treemenu.h"

#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

TreeMenu TreeMenuFor(const QString &SelKey)
{
    TreeMenu menu;
    // A key with any other prefix, or one shorter than three characters, returns the menu as
    // constructed.
    const QString kind = SelKey.left(3);
    if (kind == QLatin1String("Mlj")) {
        // A grade node gets every entry except Qorvin.
        menu.kb = menu.add = menu.del = menu.clearKb = menu.set = true;
        menu.addCaption = QStringLiteral("新建班");
        menu.setCaption = QStringLiteral("设置年级属性");
    } else if (kind == QLatin1String("Sba")) {
        // Only a class node offers Qorvin.
        menu.kb = menu.qorvin = menu.del = menu.clearKb = menu.set = true;
        menu.setCaption = QStringLiteral("设置班属性");
    } else if (kind == QLatin1String("Mte")) {
        menu.add = true;
        menu.addCaption = QStringLiteral("新建教师");
    } else if (kind == QLatin1String("Ste")) {
        menu.kb = menu.del = menu.set = true;
        menu.setCaption = QStringLiteral("设置教师属性");
    } else if (kind == QLatin1String("Mjs")) {
        menu.add = true;
        menu.addCaption = QStringLiteral("新建教室");
    } else if (kind == QLatin1String("Sjs")) {
        menu.kb = menu.del = menu.set = true;
        menu.setCaption = QStringLiteral("设置教室属性");
    } else if (kind == QLatin1String("Mgp")) {
        menu.add = true;
        menu.addCaption = QStringLiteral("增加科目/组");
    } else if (kind == QLatin1String("Sgp")) {
        menu.kb = menu.del = menu.set = true;
        menu.setCaption = QStringLiteral("设置科目/组的属性");
    }
    return menu;
}

QStringList SplitTypedNames(const QString &answer)
{
    QStringList names;
    // " 实验室 || 机房 " gives the two names "实验室" and "机房"; pieces that are blank after trimming are
    // dropped.
    for (const QString &piece : answer.split(QLatin1Char('|'))) {
        const QString name = piece.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

int FindTeaByTyped(const QString &answer)
{
    if (answer.isEmpty())
        return -1;
    // A first character above 0x7F, such as a Chinese character, is looked up by full name; an
    // ASCII start such as "zs" is looked up as a pinyin code.
    return answer.at(0).unicode() > 0x7F ? FindTea(answer) : FindTeaByPy(answer);
}

int FindBanByTyped(const QString &answer)
{
    if (answer.isEmpty())
        return -1;
    // An answer containing "级" is treated as a class's full name. Any other answer must equal a
    // class's ljShort followed by its shortName, for example "6.5".
    if (answer.contains(QStringLiteral("级")))
        return FindBan(answer);
    const QList<Class> &classes = Sys().BanList;
    for (int i = 0; i < classes.size(); ++i)
        if (!classes[i].name.isEmpty() && classes[i].ljShort + classes[i].shortName == answer)
            return i;
    return -1;
}

int FindTeaByPyPrefix(const QString &typed)
{
    const QList<Teacher> &teachers = Sys().TeaList;
    for (int i = 0; i < teachers.size(); ++i)
        if (!teachers[i].name.isEmpty() && teachers[i].py.startsWith(typed))
            return i;
    return -1;
}

} // namespace velmora
