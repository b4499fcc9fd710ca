#pragma once

#include "views/kbview.h"

namespace velmora {

// The class view: czStr is "Sba" followed by the class's full name (the prefix is not examined).
class BanKB : public KbView {
    Q_OBJECT
public:
    explicit BanKB(QWidget *parent = nullptr);
    void ReWrite() override;
};

} // namespace velmora
