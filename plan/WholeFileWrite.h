// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file so that it is either wholly the new content or still wholly
// the old one. Everything the programs save goes through here: a failure at
// any step (a full disk shows only when the data is flushed, a network file
// system only at close) leaves the old file as it was and says what failed.
#pragma once

#include <string>
#include <string_view>

namespace vexno {

// Writes bytes to a temporary file next to path, checks every write, syncs
// it to disk and only then renames it over path (a symbolic link's target
// is replaced, the link kept). A new file gets the usual permissions, an
// existing one keeps its own. Refuses to replace anything but a regular
// file. Returns "" when the file is written, otherwise why not, in the
// user's language with the system's message as it gives it ("cannot write
// it: No space left on device").
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace vexno
