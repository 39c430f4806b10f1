// Rules for relative paths taken from outside input, checked before anything touches a disk.
#pragma once

#include <string_view>

namespace korvan::text {

// True when a relative path taken from outside input stays inside the folder it is meant
// for: not absolute, no drive or stream ":", no empty, "." or ".." component. Both "\" and
// "/" count as separators.
bool isSafeRelativePath(std::string_view path);
// The same for paths the program wrote itself (the journal): where a ":" inside a name is an
// ordinary character (`colonInNames`: outside Windows), only a drive prefix is refused.
bool isSafeJournalPath(std::string_view path, bool colonInNames);
// True when a name taken from outside input can stand as one name on the disk: not empty,
// "." or "..", and no "\", "/", ":" or control character (below 0x20, or DEL).
bool isSafeName(std::string_view name);

} // namespace korvan::text
