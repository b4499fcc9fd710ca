#pragma once

#include <QString>

class QWidget;

namespace velmora {

// The open and save dialogs of the file commands. Each returns the chosen path, or "" when the
// user cancelled. A save dialog accepts a name that does not exist yet and asks nothing about an
// existing one: the commands ask themselves.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // filter: "description (pattern);;description (pattern)..." in the order shown.
    virtual QString openFile(QWidget *owner, const QString &title, const QString &folder,
                             const QString &filter) = 0;
    virtual QString saveFile(QWidget *owner, const QString &title, const QString &folder,
                             const QString &filter) = 0;
};

// The window system's dialogs.
class QtFileDialogs final : public FileDialogs {
public:
    QString openFile(QWidget *owner, const QString &title, const QString &folder, const QString &filter) override;
    QString saveFile(QWidget *owner, const QString &title, const QString &folder, const QString &filter) override;
};

} // namespace velmora
