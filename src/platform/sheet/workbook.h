#pragma once

#include "platform/sheet/worksheet.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace velmora {

// A whole spreadsheet in memory: its worksheets in tab order, each found by its name. Names
// compare without regard to case, as in the spreadsheet program, and follow its rules: 1 to 31
// characters, none of [ ] : * ? / \, not starting or ending with an apostrophe.
class Workbook {
public:
    Workbook() = default;
    Workbook(Workbook &&) noexcept = default;
    Workbook &operator=(Workbook &&) noexcept = default;

    // Appends a sheet; nullptr, with the reason in error, when the name is not allowed or taken.
    // The sheet stays at the same address for the workbook's life.
    Worksheet *addSheet(const QString &name, QString *error = nullptr);

    int sheetCount() const { return int(sheets_.size()); }
    Worksheet &sheetAt(int index) { return *sheets_.at(index); }
    const Worksheet &sheetAt(int index) const { return *sheets_.at(index); }
    // The sheet of that name, or nullptr.
    Worksheet *sheet(QStringView name);
    const Worksheet *sheet(QStringView name) const;
    int indexOf(QStringView name) const;
    QStringList sheetNames() const;

    // False, with the reason in error, when there is no sheet oldName or newName is not allowed
    // or belongs to another sheet.
    bool renameSheet(QStringView oldName, const QString &newName, QString *error = nullptr);

    static bool isValidSheetName(const QString &name, QString *error = nullptr);

private:
    static QString key(QStringView name) { return name.toString().toCaseFolded(); }

    std::vector<std::unique_ptr<Worksheet>> sheets_;
    // Sheet index by case-folded name, so that adding many sheets never compares each with all.
    QHash<QString, int> index_;
};

} // namespace velmora
