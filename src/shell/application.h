#pragma once

class QApplication;
class QIcon;

namespace velmora {

// Chinese translations for the standard buttons and a Chinese font, so that a question shows
// 是/否/取消 and Chinese text takes simplified glyph forms.
void SetUpChineseUi(QApplication &app);

// The program's icon: a small timetable.
QIcon ApplicationIcon();

} // namespace velmora
