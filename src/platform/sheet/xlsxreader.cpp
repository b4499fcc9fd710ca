#include "platform/sheet/xlsxreader.h"

#include "platform/sheet/workbookreader.h"
#include "platform/sheet/ziparchive.h"
#include "platform/xmlcost.h"

#include <QHash>
#include <QList>

#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

// The most memory that the document tree of one part may take (its text not counted): a sheet of
// a million cells needs about 300 MB.
constexpr qint64 MaxPartTreeBytes = qint64(384) << 20;

// True when the tree of a part of these bytes stays within MaxPartTreeBytes; items tells how many
// elements, texts and attributes it would hold.
bool TreeFits(const QByteArray &data, qint64 *items = nullptr)
{
    XmlCost cost;
    cost.feed(data.constData(), size_t(data.size()));
    if (items)
        *items = cost.nodes() + cost.attributes();
    return cost.treeBytes() <= MaxPartTreeBytes;
}

// Element and attribute names without their namespace prefix: writers differ in the prefixes
// they use ("x:row", "r:id").
const char *LocalName(const char *name)
{
    const char *colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool Is(const pugi::xml_node &n, const char *local)
{
    return std::strcmp(LocalName(n.name()), local) == 0;
}

pugi::xml_node Child(const pugi::xml_node &parent, const char *local)
{
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && Is(n, local))
            return n;
    return {};
}

// The text of an element: its character data, entities already replaced.
QString Text(const pugi::xml_node &n)
{
    return QString::fromUtf8(n.child_value());
}

int HexDigit(QChar c)
{
    char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Undoes the _xHHHH_ escapes with which the format stores characters that XML cannot carry
// (carriage returns, control characters) and underscores that would look like one.
QString Unescape(const QString &s)
{
    qsizetype at = s.indexOf(QStringLiteral("_x"));
    if (at < 0)
        return s;
    QString out;
    out.reserve(s.size());
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == u'_' && i + 6 < s.size() && s[i + 1] == u'x' && s[i + 6] == u'_') {
            int code = 0;
            bool hex = true;
            for (int k = 2; k < 6 && hex; ++k) {
                int d = HexDigit(s[i + k]);
                hex = d >= 0;
                code = code * 16 + d;
            }
            if (hex) {
                out.append(QChar(char16_t(code)));
                i += 7;
                continue;
            }
        }
        out.append(s[i]);
        ++i;
    }
    return out;
}

// A rich or plain text: the <t> of the element itself and of each of its runs <r>; phonetic
// guides (<rPh>) are not part of the text.
QString RichText(const pugi::xml_node &n)
{
    QString text;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (Is(c, "t"))
            text += Text(c);
        else if (Is(c, "r"))
            text += Text(Child(c, "t"));
    }
    return Unescape(text);
}

// Resolves a relationship target against the folder of the part that refers to it.
QString ResolvePart(const QString &base, const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    QStringList parts = base.split(u'/');
    parts.removeLast();
    for (const QString &piece : target.split(u'/')) {
        if (piece == QLatin1String(".."))
        {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (!piece.isEmpty() && piece != QLatin1String(".")) {
            parts.append(piece);
        }
    }
    return parts.join(u'/');
}

// The relationships file of a part: "xl/workbook.xml" → "xl/_rels/workbook.xml.rels".
QString RelsOf(const QString &part)
{
    qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

class XlsxReader {
public:
    XlsxReader(Workbook *book, QString *why, const WorkbookLimits &limits)
        : book_(book), why_(why), maxSheets_(limits.sheets), maxCells_(limits.cells)
    {
    }

    bool read(const RegularFile &file)
    {
        if (!zip_.open(file, why_))
            return false;
        QString workbookPart = officeDocument();
        if (workbookPart.isEmpty() || !zip_.contains(workbookPart)) {
            *why_ = QStringLiteral("缺少 xl/workbook.xml，不是 Excel 工作簿");
            return false;
        }
        QHash<QString, QString> targets;
        QString sharedStringsPart;
        if (!relationships(workbookPart, &targets, &sharedStringsPart))
            return false;
        if (!sharedStringsPart.isEmpty() && zip_.contains(sharedStringsPart) && !sharedStrings(sharedStringsPart))
            return false;

        QByteArray data;
        pugi::xml_document doc;
        if (!load(workbookPart, &data, &doc))
            return false;
        pugi::xml_node sheets = Child(Child(doc, "workbook"), "sheets");
        if (!sheets) {
            *why_ = QStringLiteral("xl/workbook.xml 中没有工作表列表");
            return false;
        }
        // Every sheet costs memory of its own even when all of them name the same part: counted
        // before any is read.
        int sheetCount = 0;
        for (pugi::xml_node s = sheets.first_child(); s; s = s.next_sibling())
            if (s.type() == pugi::node_element && Is(s, "sheet") && ++sheetCount > maxSheets_) {
                *why_ = QStringLiteral("工作簿太大：超过 %L1 张工作表").arg(maxSheets_);
                return false;
            }
        for (pugi::xml_node s = sheets.first_child(); s; s = s.next_sibling()) {
            if (s.type() != pugi::node_element || !Is(s, "sheet"))
                continue;
            QString name = QString::fromUtf8(s.attribute("name").value());
            QString id;
            for (pugi::xml_attribute a = s.first_attribute(); a; a = a.next_attribute())
                if (std::strchr(a.name(), ':') && std::strcmp(LocalName(a.name()), "id") == 0)
                    id = QString::fromUtf8(a.value());
            QString part = targets.value(id);
            if (part.isEmpty()) {
                *why_ = QStringLiteral("找不到工作表“%1”的内容").arg(name);
                return false;
            }
            QString error;
            Worksheet *sheet = book_->addSheet(name, &error);
            if (!sheet) {
                *why_ = error;
                return false;
            }
            if (!worksheet(part, sheet))
                return false;
        }
        return true;
    }

private:
    bool load(const QString &part, QByteArray *data, pugi::xml_document *doc)
    {
        if (!zip_.read(part, data, why_))
            return false;
        // A part of tiny elements costs many times its size as a tree: counted before it is built.
        qint64 items = 0;
        if (!TreeFits(*data, &items)) {
            *why_ = QStringLiteral("%1 中的元素太多（约 %2 个）").arg(part).arg(items);
            data->clear();
            return false;
        }
        // In place: the text stays in data, which outlives the document.
        pugi::xml_parse_result r =
            doc->load_buffer_inplace(data->data(), size_t(data->size()), pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!r) {
            *why_ = QStringLiteral("%1 不是有效的 XML（位置 %2：%3）")
                        .arg(part)
                        .arg(qint64(r.offset))
                        .arg(QString::fromUtf8(r.description()));
            return false;
        }
        return true;
    }

    // Where the package keeps its workbook part; "" when it names none.
    QString officeDocument()
    {
        const QString fallback = QStringLiteral("xl/workbook.xml");
        if (!zip_.contains(QStringLiteral("_rels/.rels")))
            return fallback;
        QByteArray data;
        pugi::xml_document doc;
        QString ignored;
        if (!zip_.read(QStringLiteral("_rels/.rels"), &data, &ignored) || !TreeFits(data)
            || !doc.load_buffer_inplace(data.data(), size_t(data.size())))
            return fallback;
        for (pugi::xml_node r = Child(doc, "Relationships").first_child(); r; r = r.next_sibling()) {
            QString type = QString::fromUtf8(r.attribute("Type").value());
            if (type.endsWith(QLatin1String("/officeDocument")))
                return ResolvePart(QString(), QString::fromUtf8(r.attribute("Target").value()));
        }
        return fallback;
    }

    bool relationships(const QString &workbookPart, QHash<QString, QString> *targets, QString *sharedStringsPart)
    {
        QString rels = RelsOf(workbookPart);
        if (!zip_.contains(rels)) {
            *why_ = QStringLiteral("缺少 %1").arg(rels);
            return false;
        }
        QByteArray data;
        pugi::xml_document doc;
        if (!load(rels, &data, &doc))
            return false;
        for (pugi::xml_node r = Child(doc, "Relationships").first_child(); r; r = r.next_sibling()) {
            if (r.type() != pugi::node_element || QLatin1String(r.attribute("TargetMode").value()) == QLatin1String("External"))
                continue;
            QString part = ResolvePart(workbookPart, QString::fromUtf8(r.attribute("Target").value()));
            targets->insert(QString::fromUtf8(r.attribute("Id").value()), part);
            if (QString::fromUtf8(r.attribute("Type").value()).endsWith(QLatin1String("/sharedStrings")))
                *sharedStringsPart = part;
        }
        return true;
    }

    bool sharedStrings(const QString &part)
    {
        QByteArray data;
        pugi::xml_document doc;
        if (!load(part, &data, &doc))
            return false;
        for (pugi::xml_node si = Child(doc, "sst").first_child(); si; si = si.next_sibling())
            if (si.type() == pugi::node_element && Is(si, "si"))
                strings_.append(RichText(si));
        return true;
    }

    bool damaged(const QString &part, const QString &what)
    {
        *why_ = QStringLiteral("%1 已损坏：%2").arg(part, what);
        return false;
    }

    bool worksheet(const QString &part, Worksheet *sheet)
    {
        QByteArray data;
        pugi::xml_document doc;
        if (!load(part, &data, &doc))
            return false;
        // A chart sheet or another kind of sheet has no sheetData: it reads as an empty sheet.
        pugi::xml_node sheetData = Child(doc.document_element(), "sheetData");
        // Cells may come in any order (from right to left, rows out of order): gathered and sorted
        // once, never inserted one by one in front of others.
        std::vector<Worksheet::CellItem> cells;
        int row = 0;
        for (pugi::xml_node rowNode = sheetData.first_child(); rowNode; rowNode = rowNode.next_sibling()) {
            if (rowNode.type() != pugi::node_element || !Is(rowNode, "row"))
                continue;
            if (pugi::xml_attribute r = rowNode.attribute("r")) {
                long long n = r.as_llong(0);
                if (n < 1 || n > MaxSheetRows)
                    return damaged(part, QStringLiteral("行号 %1 超出范围").arg(QString::fromUtf8(r.value())));
                row = int(n);
            } else if (++row > MaxSheetRows) {
                return damaged(part, QStringLiteral("行数超出范围"));
            }
            int column = 0;
            for (pugi::xml_node c = rowNode.first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element || !Is(c, "c"))
                    continue;
                if (pugi::xml_attribute ref = c.attribute("r")) {
                    int refRow = 0;
                    if (!ParseCellName(QString::fromUtf8(ref.value()), &refRow, &column))
                        return damaged(part, QStringLiteral("单元格地址“%1”无效").arg(QString::fromUtf8(ref.value())));
                    row = refRow;
                } else if (++column > MaxSheetColumns) {
                    return damaged(part, QStringLiteral("列数超出范围"));
                }
                CellValue value;
                if (!cellValue(c, &value))
                    return damaged(part, QStringLiteral("单元格 %1 的值无效").arg(CellName(row, column)));
                if (value.isEmpty())
                    continue;
                if (++cellCount_ > maxCells_) {
                    *why_ = TooManyCells(maxCells_);
                    return false;
                }
                cells.push_back(Worksheet::CellItem{row, column, std::move(value)});
            }
        }
        doc.reset();
        data.clear();
        sheet->setCells(cells);
        return true;
    }

    bool cellValue(const pugi::xml_node &c, CellValue *value)
    {
        const char *type = c.attribute("t").value();
        pugi::xml_node v = Child(c, "v");
        if (std::strcmp(type, "inlineStr") == 0) {
            *value = RichText(Child(c, "is"));
            return true;
        }
        if (!v)
            return true;
        const char *raw = v.child_value();
        if (std::strcmp(type, "s") == 0) {
            bool ok = false;
            qsizetype index = QByteArray(raw).trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= strings_.size())
                return false;
            *value = strings_[index];
        } else if (std::strcmp(type, "b") == 0) {
            QByteArray b = QByteArray(raw).trimmed();
            if (b == "1" || b == "true")
                *value = true;
            else if (b == "0" || b == "false")
                *value = false;
            else
                return false;
        } else if (*type == 0 || std::strcmp(type, "n") == 0) {
            QByteArray n = QByteArray(raw).trimmed();
            if (n.isEmpty())
                return true;
            bool ok = false;
            double d = n.toDouble(&ok);
            if (!ok)
                return false;
            // The format has no infinities; a text such as "inf" is damage, not a number.
            if (!std::isfinite(d))
                return false;
            *value = d;
        } else {
            // "str" (a formula's text result), "e" (an error such as #N/A), "d" (a date in ISO
            // form): the text as kept.
            *value = Unescape(QString::fromUtf8(raw));
        }
        return true;
    }

    Workbook *book_;
    QString *why_;
    int maxSheets_;
    qint64 maxCells_;
    ZipArchive zip_;
    QList<QString> strings_;
    qint64 cellCount_ = 0;
};

} // namespace

bool ReadXlsx(const RegularFile &file, Workbook *book, QString *why, const WorkbookLimits &limits)
{
    return XlsxReader(book, why, limits).read(file);
}

} // namespace velmora
