/*
 * Checks sheet names against the spreadsheet program's rules and keeps the sheet list and its
 * case-folded name index in step. addSheet and renameSheet both validate the name first, then look
 * for a clash in the index, and only then change the vector and the hash together, so each index
 * entry holds the slot of the sheet whose folded name is its key.
 */
#include "platform/sheet/workbook.h"

namespace velmora {

namespace {

// A null error pointer means the caller wants no reason.
void SetError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool Workbook::isValidSheetName(const QString &name, QString *error)
{
    if (name.isEmpty()) {
        SetError(error, QStringLiteral("工作表名称不能为空"));
        return false;
    }
    // size counts UTF-16 units, so a character outside the basic plane counts as two toward the
    // 31.
    if (name.size() > 31) {
        SetError(error, QStringLiteral("工作表名称“%1”超过 31 个字符").arg(name));
        return false;
    }
    for (QChar ch : name) {
        if (QStringView(u"[]:*?/\\").contains(ch)) {
            SetError(error, QStringLiteral("工作表名称“%1”含有不允许的字符 %2").arg(name, ch));
            return false;
        }
    }
    if (name.startsWith(u'\'') || name.endsWith(u'\'')) {
        SetError(error, QStringLiteral("工作表名称“%1”不能以单引号开头或结尾").arg(name));
        return false;
    }
    return true;
}

Worksheet *Workbook::addSheet(const QString &name, QString *error)
{
    if (!isValidSheetName(name, error))
        return nullptr;
    if (indexOf(name) >= 0) {
        SetError(error, QStringLiteral("已有名为“%1”的工作表").arg(name));
        return nullptr;
    }
    // The new sheet's index is the size before push_back.
    index_.insert(key(name), int(sheets_.size()));
    sheets_.push_back(std::make_unique<Worksheet>(name));
    return sheets_.back().get();
}

int Workbook::indexOf(QStringView name) const
{
    return index_.value(key(name), -1);
}

Worksheet *Workbook::sheet(QStringView name)
{
    int i = indexOf(name);
    return i < 0 ? nullptr : sheets_[i].get();
}

const Worksheet *Workbook::sheet(QStringView name) const
{
    int i = indexOf(name);
    return i < 0 ? nullptr : sheets_[i].get();
}

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const auto &s : sheets_)
        names << s->name();
    return names;
}

bool Workbook::renameSheet(QStringView oldName, const QString &newName, QString *error)
{
    int i = indexOf(oldName);
    if (i < 0) {
        SetError(error, QStringLiteral("没有名为“%1”的工作表").arg(oldName));
        return false;
    }
    if (!isValidSheetName(newName, error))
        return false;
    int other = indexOf(newName);
    // A new name that differs only in case finds the sheet itself, so "Sheet1" may become
    // "SHEET1".
    if (other >= 0 && other != i) {
        SetError(error, QStringLiteral("已有名为“%1”的工作表").arg(newName));
        return false;
    }
    // The old key goes before the new one is added: when both fold alike, the insert puts it back.
    index_.remove(key(sheets_[i]->name_));
    index_.insert(key(newName), i);
    sheets_[i]->name_ = newName;
    return true;
}

} // namespace velmora
