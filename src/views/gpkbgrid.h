#pragma once

#include "grid/gridframe.h"
#include "views/gpgridstate.h"

#include <functional>

namespace velmora {

// The timetable of one special classroom or one subject (or teaching group): in every slot the
// number of classes with a lesson in that room or of that subject, their names in the tooltip.
// Read-only. Hosts set Gpxz and GpNo and call ReWrite; a click on a cell raises KBClick.
class GpKBGrid : public GridFrame {
    Q_OBJECT
public:
    explicit GpKBGrid(QWidget *parent = nullptr);
    ~GpKBGrid() override;

    int Gpxz() const { return state_.Gpxz; }
    int GpNo() const { return state_.GpNo; }
    void setShown(int Gpxz, int GpNo);
    int DispZou() const { return state_.DispZou; }

    void ReSetAllKbThis();
    void ReWrite();
    void clickWeekButton(int i);
    // A click on the cell label of slot njs.
    void clickCell(int njs);

    // What "设置" opens, without blocking: the subject or group dialog, or the room dialog, for
    // GpNo. The button is enabled while the handler for the kind shown is set and GpNo names a
    // record.
    using SettingsHandler = std::function<void(int GpNo)>;
    void setSettingsHandlers(SettingsHandler group, SettingsHandler room);
    // What "打印" does: one print target (a room as 3, GpNo, 0; a subject or group as 4, GpNo, 1).
    using PrintHandler = std::function<void(int xz, int BJ, int kblr)>;
    void setPrintHandler(PrintHandler handler);

    GpGridState &state() { return state_; }
    const GpGridState &state() const { return state_; }

    void sync();

signals:
    void KBClick(int js, int Gpxz);

private:
    void updateButtons();

    GpGridState state_;
    SettingsHandler group_, room_;
    PrintHandler print_;
};

} // namespace velmora
