#pragma once

#include "platform/services.h"

namespace velmora {

// Opens files with the program that the desktop chooses for their kind.
class DesktopOpener final : public DocumentOpener {
public:
    bool openDocument(const QString &path) override;
};

} // namespace velmora
