// The texts of the new-timetable wizard: captions, the hours lines, the summary, headers and help.

#include "shell/newsystemdata.h"

namespace velmora {

namespace {

// Lines are joined with CR LF; StepHelp doubles it so that a blank line separates paragraphs.
const QString kCrLf = QStringLiteral("\r\n");

// The kinds that have school periods, each with its number and "节 ".
QString kindsText(const NewSystemData &data, const std::array<int, kPeriodKinds> &values)
{
    // A kind is listed only when its kindTotals entry is positive, even when the values come from
    // another array. With kindTotals {20,0,5} and values {18,3,5}, the text names kinds 0 and 2
    // with 18 and 5 and drops kind 1's 3. This keeps the available and arranged lines listing the
    // same kinds.
    QString text;
    for (int k = 0; k < kPeriodKinds; ++k)
        if (data.kindTotals[k] > 0)
            text += PeriodKindName(static_cast<PeriodKind>(k)) + QString::number(values[k]) + QStringLiteral("节 ");
    // The text ends with a space after the last kind, and is empty when no kind has a positive
    // total.
    return text;
}

} // namespace

QString PeriodCaption(int period, PeriodKind kind)
{
    // period is zero-based and the caption counts from 1, so period 0 gives "1 " followed by the
    // kind's name.
    return QString::number(period + 1) + QLatin1Char(' ') + PeriodKindName(kind);
}

QString AvailableLine(const NewSystemData &data)
{
    // The line starts with a space, then the number of weeks, then the totals of each kind that
    // has any.
    return QLatin1Char(' ') + QString::number(data.weeks) + QStringLiteral("周总课时：")
        + kindsText(data, data.kindTotals);
}

QString ArrangedLine(const NewSystemData &data)
{
    // The sums start at zero through value-initialisation.
    std::array<int, kPeriodKinds> sums{};
    // When currentGrade is out of range (for example -1), every sum stays zero, so the kinds that
    // have totals are listed with 0. Otherwise each row of that grade adds its hours of each kind.
    if (data.currentGrade >= 0 && data.currentGrade < data.grades.size())
        for (const WizardRow &row : data.grades[data.currentGrade].rows)
            for (int k = 0; k < kPeriodKinds; ++k)
                sums[k] += row.hours(static_cast<PeriodKind>(k));
    return QStringLiteral("已安排课时：") + kindsText(data, sums);
}

QString GetSummary(const NewSystemData &data, const QString &schoolName, const QString &location)
{
    // The empty QString entries become blank lines once the list is joined. The counts are the
    // sizes of the grades, class names, teachers and room names held in data.
    const QStringList lines = {
        QStringLiteral("新课表的信息如下"),
        QString(),
        QStringLiteral("  学校名：") + schoolName,
        QStringLiteral("  课表名：") + data.timetableName,
        QStringLiteral("保存位置：") + location,
        QString(),
        QStringLiteral("年级总数：") + QString::number(data.grades.size()),
        QStringLiteral("  班总数：") + QString::number(data.classNames.size()),
        QStringLiteral("教师人数：") + QString::number(data.teachers.size()),
        QStringLiteral("特殊教室：") + QString::number(data.roomNames.size()),
        QString(),
        QStringLiteral("下一步操作提示：1、单击工具栏上的“教室”设置教室属性→输入每个特殊教室能同时上课的班数 "
                       "2、单击工具栏中的“Qorvin”进行Qorvin"),
    };
    // There is no line break after the last line.
    return lines.join(kCrLf);
}

QString StepTitle(int n)
{
    // names and titles are indexed by the same n and hold five entries each.
    static const char16_t *const names[] = {u"第一步", u"第二步", u"第三步", u"第四步", u"第五步"};
    static const char16_t *const titles[] = {u" 设置课表基本信息", u" 设置作息安排", u" 设置各科的课时",
                                             u" 设置任课安排", u" 设置课表保存位置"};
    // Any n outside 0 to kWizardSteps - 1 gives an empty title and never indexes the arrays.
    if (n < 0 || n >= kWizardSteps)
        return QString();
    // The title has two lines. For example, n = 2 gives "共五步 第三步", CR LF, then " 设置各科的课时" with its
    // leading space.
    return QStringLiteral("共五步 ") + QString::fromUtf16(names[n]) + kCrLf + QString::fromUtf16(titles[n]);
}

QString StepHelp(int n)
{
    // An n outside the cases leaves the list empty, and the join then returns "".
    QStringList paragraphs;
    switch (n) {
    case 0:
        paragraphs = {
            QStringLiteral("    请在这一页填写最基本的数据,日课时和上午课时请按课时最多的班进行填写,如果要分单双周Qorvin,"
                           "请在\"几周一个循环Qorvin\"中填写\"2\"."),
            QStringLiteral("    此处的教师名单可以从电子表格导入，方法是在电子表格中选中教师名单，然后复制，粘贴到此处．"
                           "多个老师间可以用逗号或者回车分开."),
            QStringLiteral("    此处的数据也可以在以后来修改．"),
            QStringLiteral("    如果你对我的系统已经比较熟悉，你可以一直单击\"下一步\"直接建立一个课表文件，"
                           "等进入系统后再来修改各种设置．"),
        };
        break;
    case 1:
        paragraphs = {
            QStringLiteral("    单击最左边的按钮可以改变课的性质,单击最上面的星期可以设置某一天有课或者没有课．"),
            QStringLiteral("    请在此处设置大多数班的作息时间．在以后的\"班\"的设置中，你可以让某一个班的作息时间与其它的班不一样．"),
            QStringLiteral("    此处的设置也可以在以后来修改．"),
        };
        break;
    case 2:
        paragraphs = {
            QStringLiteral("    在这一页设置各年级各种课时的具体课时，在安排的时候，可以参考右上角的课时提示，"
                           "此处的科目是前面在第一页中输入的科目．"),
            QStringLiteral("      此处的设置也可以以后修改，在以后的设置中，你可以让同一年级中各个班的课时与别的班不相同．"),
        };
        break;
    case 3:
        paragraphs = {
            QStringLiteral("    操作流程：选择一名教师，然后选择他所教的学科，最后选择他所任的班级，如此反复重复，"
                           "直到把所有老师，所有的科目安排完毕．"),
            QStringLiteral("   如果你的学校规模较大，在这一页安排课时，由于工作量相当大，你可以在此直接单击下一步，"
                           "以后再教师设置窗口安排各们老师的任课情况．"),
        };
        break;
    case 4:
        paragraphs = {QStringLiteral("    这是新建系统的最后一步，请在最上面设置课表文件保存的位置，中间显示的是课表信息．")};
        break;
    default: break;
    }
    // Two CR LFs leave a blank line between paragraphs; there is none after the last one.
    return paragraphs.join(kCrLf + kCrLf);
}

} // namespace velmora
