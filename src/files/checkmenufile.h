#pragma once

#include <QString>

#include <functional>

// After every successful open or save the file becomes the current file of the recent-file list.
// The list belongs to the main window, which installs its handler here; until then (and in the
// core's tests) marking does nothing.

namespace velmora {

using CheckMenuFileHandler = std::function<void(const QString &FileName)>;

// An empty handler restores the default, which does nothing.
void setCheckMenuFileHandler(CheckMenuFileHandler handler);

// Marks FileName as current in the recent-file list.
void CheckMenuFile(const QString &FileName);

} // namespace velmora
