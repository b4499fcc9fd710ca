#include "platform/sheet/workbookreader.h"

#include "platform/sheet/xlsreader.h"
#include "platform/sheet/xlsxreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora {

namespace {

const char ZipMagic[] = "PK\x03\x04";
const char Ole2Magic[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

} // namespace

bool ReadWorkbook(const QString &path, Workbook *book, QString *error)
{
    QString why;
    auto fail = [&] {
        if (error)
            *error = QStringLiteral("无法读取文件“%1”：%2").arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    QFile file(path);
    if (!file.exists()) {
        why = QStringLiteral("文件不存在");
        return fail();
    }
    if (QFileInfo(path).isDir()) {
        why = QStringLiteral("这是一个文件夹");
        return fail();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return fail();
    }
    QByteArray head = file.read(8);
    file.close();
    if (head.isEmpty()) {
        why = QStringLiteral("文件是空的");
        return fail();
    }
    Workbook read;
    bool ok;
    if (head.startsWith(QByteArray(ZipMagic, 4))) {
        ok = ReadXlsx(path, &read, &why);
    } else if (head == QByteArray(Ole2Magic, 8)) {
        ok = ReadXls(path, &read, &why);
    } else {
        why = QStringLiteral("不是 Excel 工作簿");
        return fail();
    }
    if (!ok)
        return fail();
    *book = std::move(read);
    return true;
}

} // namespace velmora
