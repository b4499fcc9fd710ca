#pragma once

#include "model/timetablesystem.h"
#include "platform/services.h"

#include <QDialog>
#include <QString>

// Windows that stay open beside the main window keep values loaded from the timetable system. When
// another timetable replaces it meanwhile (打开, a recent file, 新建, 导入设置), those values belong to
// a system that is gone: they must never be written into the one that is open now, even where a
// record of the same name or position exists there.

namespace velmora {

inline const QString kSystemReplaced = QStringLiteral("课表已经更换，这里的修改没有保存。");

// The timetable system a window loaded its values from (TimetableSystem::generation).
class LoadedSystem {
public:
    // The values were loaded from the system open now.
    void mark() { generation_ = Sys().generation; }
    // The system the values came from is still the one open.
    bool current() const { return generation_ == Sys().generation; }
    // When the system was replaced: says so and closes the dialog, which writes nothing. True when
    // the command must stop.
    bool refuse(QDialog *dialog) const
    {
        if (current())
            return false;
        prompter().showMessage(kSystemReplaced);
        dialog->reject();
        return true;
    }

private:
    quint32 generation_ = Sys().generation;
};

} // namespace velmora
