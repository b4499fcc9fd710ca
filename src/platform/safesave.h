#pragma once

#include <QString>

#include <functional>

// Saving a file so that a failure never costs the file that was there: the new content goes to a
// temporary file beside the target, which replaces the target in one step only once it is complete.

namespace velmora {

// Writes the whole new content into the file at temporaryPath (which exists, empty); false, with
// the reason in why (never null), when it could not.
using FileProducer = std::function<bool(const QString &temporaryPath, QString *why)>;

// Replaces the file at path with what produce writes. A link is followed: the file it leads to is
// replaced and the link stays. A target that exists but is no regular file (a folder, a FIFO, a
// device) or that may not be written is refused and left as it is. The temporary file lies in the
// target's folder under a name no longer than the file system allows, keeps the target's
// permissions, and is removed on failure, also when produce throws. False, with the reason in why (words for the user),
// when the file was not replaced; the old file is then untouched.
bool SaveReplacing(const QString &path, const FileProducer &produce, QString *why = nullptr);

} // namespace velmora
