#pragma once

#include "model/cellwrites.h"
#include "grid/kbgrid.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora::test {

// Weekdays of the sample system (7 periods, 2 weeks, Monday to Friday).
inline constexpr int kMonday = 1, kTuesday = 2, kWednesday = 3, kThursday = 4;

inline const QString kChinese = QStringLiteral("语文");
inline const QString kMaths = QStringLiteral("数学");
inline const QString kMusic = QStringLiteral("音乐");
inline const QString kComputing = QStringLiteral("电脑");

// Places a lesson without recording it, as a prepared timetable.
inline void Place(int ban, int njs, const QString &km) { SetKb(ban, njs, Row(ban, km), false, true); }

inline const Cell &CellOf(int ban, int njs) { return Sys().BanList[ban].kb[njs]; }

// The sample system with a grid on it.
class GridTest : public testing::Test {
public:
    void SetUp() override { LoadSampleSystem(); }

    // Shows class ban (or, with tea >= 0, teacher tea) in the given scope and mode.
    void show(int ban, int tea = -1, int zou = 0, int mode = 0)
    {
        grid.setTea(tea);
        grid.setBan(ban);
        grid.state().view.DispZou = zou;
        grid.state().view.DispLR = mode;
        grid.ReWrite();
    }
    const CellLabel &label(int s) const { return grid.state().sheet.cells[s]; }
    GridInteraction &mouse() { return grid.interaction(); }

    // Drags the lesson of cell s so that the floating label lands on cell target.
    void dragCell(int s, int target, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint grab(10, 10);
        mouse().cellDown(s, button, grab);
        const QPoint to = grab + QPoint(label(target).left - label(s).left, label(target).top - label(s).top);
        mouse().cellMove(s, Qt::LeftButton, to);
        mouse().cellUp(s, button, to);
    }
    // Drags the lesson of cell s by (dx, dy) twips.
    void dragCellBy(int s, QPoint by)
    {
        const QPoint grab(10, 10);
        mouse().cellDown(s, Qt::LeftButton, grab);
        mouse().cellMove(s, Qt::LeftButton, grab + by);
        mouse().cellUp(s, Qt::LeftButton, grab + by);
    }
    // Drags course row r of the course list onto cell target.
    void dragCourse(int r, int target)
    {
        const QPoint grab(10, 10);
        mouse().courseDown(r, Qt::LeftButton, grab);
        const FloatingLabel &ghost = grid.state().CommandL;
        const QPoint to = grab + QPoint(label(target).left - ghost.left, label(target).top - ghost.top);
        mouse().courseMove(r, Qt::LeftButton, to);
        mouse().courseUp(r, Qt::LeftButton, to);
    }

    KBGrid grid;
};

} // namespace velmora::test
