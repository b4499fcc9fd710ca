/*
 * Builds the help texts for the settings dialogs from fixed Chinese paragraphs. SystemSetHelpText
 * chooses a set of paragraphs by tab number and joins them with a blank line. SetKeShiHelpText
 * joins its paragraphs the same way. SetBanHelpText joins its lines with single line breaks.
 */
#include "dialogs/settingshelp.h"

#include <QStringList>

namespace velmora {

namespace {

// A CRLF pair ends the paragraph and a second pair leaves an empty line before the next one.
const QString kParagraphBreak = QStringLiteral("\r\n\r\n");

} // namespace

QString SystemSetHelpText(int tab)
{
    QStringList paragraphs;
    // The tabs are numbered from 1, so the caller passes the tab index plus 1.
    switch (tab) {
    case 1:
        paragraphs = {
            QStringLiteral("    每一张课表都有一个名字，比如\"2002-2003学年度上期课表\"。"),
            QStringLiteral("    几周一个循环Qorvin：主要是处理要分单双周Qorvin情况的学校，不分单双周Qorvin，请在此选择1，"
                           "要分单双周Qorvin请选择2，本系统支持4周一个循环Qorvin，并且电脑会尽量让所有周的课表一致。"),
            QStringLiteral("    课的类型：由于各学校的情况不一样，有多种课型，我们将普通的课叫做\"正课\"，第一种课类型必须为正课，"
                           "其它的课类型你可以自定义，比如早自习、晚自习、补课等，不同课类型间用\",\"号分开。"),
        };
        break;
    case 2:
        paragraphs = {
            QStringLiteral("    在这里安排全校的作息时间，可以单击下面的增加和减少来设置一天中上课的节数，增加的课自动接在尾巴上，"
                           "删除也是从删除最后一节课，双击某节课的序号可以修改那一节课的属性，"
                           "每一节课的名字都可以根据您的情况修改，比如可以改成\"早自习一\"，连堂标志相同的课在一起的时候，"
                           "系统会把它当成连堂处理，比如上午的最后一节和下午的第一节，它们的连堂标志应该不一样"
                           "，因为它们在一起是不能算成连堂课的。"),
            QStringLiteral("    单击左下角的\"课性质设置\"可以设置一周内每一堂课的课的性质，比如你可以将所有星期六的课设置成补课"
                           "（前提是你在课的类型里面有\"补课\"这种类型），把每天的第一节课设置成早自习。"),
        };
        break;
    case 3:
        paragraphs = {
            QStringLiteral("    在这里你可以调节一周的作息安排，请将没有上课的地方清成空白，"
                           "比如你如果星期六上午有四节课下午不上课，那么，你应该将星期六下午的课"
                           "全部变成空白。"),
            QStringLiteral("    如果全校的每一个班周一下午第5节都是"
                           "班会的话，你应该将那节课的自动改为班会（用鼠标单击它）。"),
            QStringLiteral("    这里的作息安排是以后画课表的重要依据，比如在这里周日、周一全是空白，以后"
                           "课表就会从周二开始画。这里的预设课表是就是以后每个班的默认预"
                           "设课表如果某一个班的预设不相同，比如只有这个"
                           "班周五下午不上课，请在那个班的属性里选择\"使用自定义课表\"，然后在\"预设\"视图里进行调节。"),
        };
        break;
    case 4:
        paragraphs = {
            QStringLiteral("  您可以在此对教师一天中的课时进行限制，0表示不作限制，但要注意不要有冲突，比如有位老师周课时数为20节，"
                           "每周有6天上课，那么这个老师可能会有时一天要上4节课，如果你在此将教师的日最大课时设置为3，那么"
                           "他的课就可能没法排完。"),
            QStringLiteral("  Qorvin选项是针对不同学校对Qorvin提出的各种要求而设置的，您可以根据您的具体情况来进行处理。"),
        };
        break;
    case 5:
        paragraphs = {
            QStringLiteral("  您可以在此对打印课表时要打印出来的内容进行设置，比如你在班的课表里全部选中了的话，"
                           "那么打印出来的课表中就会包括课程、教师、教室等多项内容。"),
        };
        break;
    // Any other number leaves the list empty, and joining an empty list gives an empty string.
    default: break;
    }
    return paragraphs.join(kParagraphBreak);
}

QString SetKeShiHelpText()
{
    // A temporary list is built and joined at once; it uses the same blank-line break as the
    // system tabs.
    return QStringList{
        QStringLiteral("    您可以在此对每一种课的最大/小值进行设置。比如你某门课一周有6节，但一周只有5天上课，那么"
                       "每天最多只能上2节，可以有1次连堂，当然，你可以在此对这些数据进行修改。"),
        QStringLiteral("    如果你把\"将所有课型都纳入周课时\"给选中了的话，电脑在计算课时的时候就会把早晚自习等非正课也加上。"
                       "否则这里的数据只针对正课课时。"),
        QStringLiteral("    单击计算可以让电脑帮你重新计算所有的课时数。"),
    }
        .join(kParagraphBreak);
}

QString SetBanHelpText()
{
    // The empty entry becomes a blank line before the closing sentence, since these lines are
    // joined with single breaks.
    const QStringList lines = {
        QStringLiteral("在这里你可以设置一个班的所有属性："),
        QStringLiteral("  1.双击科目的名字,可以修改科目的属性.单击\"增加\"可以新增一个科目.单击\"删除\"可以删除你当前选中的科目."
                       "单击\"上移\",\"下移\"可以改变Qorvin时的优先顺序,\"检查\"可以检查你安排的课时总数与你的课时数是否相合."),
        QStringLiteral("  2.自定义预设课表  如果这个班的作息时间与系统默认不相同,请选中它,然后到班的预设视图中去修改."),
        QStringLiteral("  3.当设置好了一个班以后,你可以使用\"复制设置\"和\"粘贴设置\"使其它的班的设置与这个班一样"),
        QString(),
        QStringLiteral("  本系统可以设置每一个班的课都不相同,每一个班的作息也可以不相同."),
    };
    // Single CRLF breaks, unlike the other texts, so the numbered items sit on consecutive lines.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace velmora
