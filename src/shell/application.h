#pragma once

class QApplication;

namespace velmora {

// Chinese translations for the standard buttons and a Chinese font, so that a question shows
// 是/否/取消 and Chinese text takes simplified glyph forms.
void SetUpChineseUi(QApplication &app);

} // namespace velmora
