#pragma once

#include "platform/services.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: its input as a file, a fresh sample system per input, a record of
// the messages shown, and the checks of what the readers promise. A broken promise aborts, so that
// the fuzzer reports the input that broke it.

namespace velmora::fuzz {

[[noreturn]] void Fail(const char *what, const QString &detail = {});

inline void Require(bool ok, const char *what, const QString &detail = {})
{
    if (!ok)
        Fail(what, detail);
}

// Writes the input to a file called name in this process's own scratch folder (removed at exit)
// and returns its path. The readers take paths, and some choose their format by the name.
QString WriteInput(const std::uint8_t *data, std::size_t size, const QString &name);

// Messages and progress go to this record instead of a window; questions are answered No.
class MessageLog final : public Prompter, public ProgressSink {
public:
    QStringList messages;
    Answer askYesNo(const QString &text) override;
    Answer askYesNoCancel(const QString &text) override;
    void showMessage(const QString &text) override;
    void begin(const QString &) override {}
    void setText(const QString &) override {}
    void end() override {}
};

// Installed by StartInput.
MessageLog &Messages();

// Starts one input: a fresh process state with the built-in sample system as the program shows it
// at start-up, and an empty message record.
void StartInput();

// Every list and setting of the model, one line each: two equal dumps mean an unchanged model.
QString DumpModel();

// Aborts, naming both lines, when the dumps differ.
void RequireSameModel(const QString &before, const QString &after, const char *what);

// Aborts unless every per-slot list has the size that the time grid demands: DefaultPreset,
// NjsKeXZ, every class's and teacher's kb and every teacher's hb MaxNjs() + 1 entries, every
// merged lesson's kb KeJsCount × 7, a record for each of the KeJsCount periods, one kinds entry per
// lesson kind, at least
// one subject row per class; and the indexes that the slots hold name records that exist (a
// teacher's slot a class, or a merged lesson where its hb is 1; a class's cells the class itself).
void RequireShape(const char *after);

// Splits an input into fields at the byte 0xFF, which no UTF-8 text holds.
QList<QByteArray> SplitInput(const std::uint8_t *data, std::size_t size);

// A ZIP package given as its members, so that the fuzzer changes what the members hold rather than
// the checksums that guard them: the input's fields (SplitInput) are name, content, name, content…
// Writes the package, members stored, as a file called name in the scratch folder; returns its path.
// A member name is cut at a NUL byte and to the 65,535 bytes that the format can record.
QString WritePackage(const std::uint8_t *data, std::size_t size, const QString &name);

// The other way, for making seeds: the members of a ZIP file as such an input.
QByteArray PackageInput(const QString &zipPath);

} // namespace velmora::fuzz
