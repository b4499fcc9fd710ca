#pragma once

namespace velmora {

// How an open ended.
enum class OpenResult {
    Opened,  // the file is the model now and the current file
    Refused, // the reader told the user why; the model and the current file are as they were
    Failed,  // nothing changed and nothing was said: the caller reports the failure
};

} // namespace velmora
