#pragma once

// Orders the lessons of each day of a class by the class's subject list.

namespace velmora {

void SortKbByKm(int ban);

} // namespace velmora
