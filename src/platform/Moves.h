// Moves, copies, deletes and new folders, each through the resolver so no second spelling
// of a name is ever made.
#pragma once

#include <string_view>

namespace korvan::platform {

enum class MoveResult
{
    Moved,
    SourceMissing,
    TargetExists,
    Failed
};
// Moves a file or folder and says how it went: the guard (source present, target absent,
// checked ignoring letter case) and the move in one.
MoveResult moveEntry(std::string_view from, std::string_view to);
// Moves a file or folder; refuses when the target exists (a change of letter case of the
// same entry is allowed). Creates the target's missing folders. Across file systems:
// copy (keeping times), flush, then remove the source.
bool movePath(std::string_view from, std::string_view to);
// Copies a file (or a folder with everything below it), replacing what is there.
bool copyPath(std::string_view from, std::string_view to);
bool removeFile(std::string_view programPath);   // a file only
bool removeTree(std::string_view programPath);   // a file, or a folder with all below it
bool makeFolder(std::string_view programPath);   // one level; true when it exists after
bool makeFolders(std::string_view programPath);  // with every missing parent
bool removeFolder(std::string_view programPath); // only when empty

} // namespace korvan::platform
