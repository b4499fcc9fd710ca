#pragma once

#include "views/kbview.h"

namespace velmora {

// The teacher view: czStr is "Ste" followed by the teacher's name (the prefix is not examined).
class TeaKB : public KbView {
    Q_OBJECT
public:
    explicit TeaKB(QWidget *parent = nullptr);
    void ReWrite() override;
};

} // namespace velmora
