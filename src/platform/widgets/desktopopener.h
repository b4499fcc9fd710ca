#pragma once

#include "platform/services.h"

#include <QStringList>

namespace velmora {

// Opens files with the program that the desktop chooses for their kind, and tells whether a
// program is there to show them. The desktop's URL opener reports success as soon as it has
// started, whether or not anything can open the file, so this asks the desktop itself: when the
// desktop names a default program for the file's type the file is handed over at once; otherwise
// the opener's exit status decides.
class DesktopOpener final : public DocumentOpener {
public:
    struct Commands {
        // Opens the file given as its last argument; exits with 0 when a program shows it, with
        // another status when none can ("no method available").
        QStringList open{QStringLiteral("xdg-open")};
        // Prints the desktop entry of the default program for the MIME type given as its last
        // argument; prints nothing when there is none.
        QStringList queryDefault{QStringLiteral("xdg-mime"), QStringLiteral("query"), QStringLiteral("default")};
        // How long to wait for either command. An opener still running by then is showing the
        // file itself (without a desktop of its own, xdg-open runs the program and waits for it);
        // it is left to run.
        int waitMs = 5000;
    };

    DesktopOpener() = default;
    explicit DesktopOpener(Commands commands) : commands_(std::move(commands)) {}

    bool openDocument(const QString &path) override;

private:
    bool hasDefaultProgram(const QString &path) const;
    bool startOpener(const QString &path) const;
    bool runOpener(const QString &path) const;

    Commands commands_;
};

} // namespace velmora
