// Program paths: strings with "\" as separator, as the game and its add-ons name files.
// Here they become native paths, resolved component by component ignoring ASCII letter
// case, so a release's "maps" folder and the game's "Maps" are one folder, as the game sees
// them.
#pragma once

#include "text/Case.h"
#include "text/Hash.h"
#include "text/PathRules.h"
#include "text/Printable.h"
#include "text/Utf8.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvan::platform {

using NativePath = std::filesystem::path;

using text::asciiLower;
using text::endsWithIgnoreCase;
using text::equalsIgnoreCase;
using text::Fnv1a;
using text::foldedHash;
using text::isSafeName;
using text::isSafeRelativePath;
using text::kFnvOffsetBasis;
using text::lowerByte;
using text::nameLess;
using text::NoCaseHash;
using text::printable;
using text::startsWithIgnoreCase;
using text::utf16Length;

// The native form of a program path: each component resolved ignoring case (exact name
// first, else the first match in name order; folders for all but the last component);
// components that do not exist keep the spelling given.
NativePath toNative(std::string_view programPath);

// A path given by a person (UTF-8, either separator) as the system takes it, as given:
// nothing is resolved.
NativePath fromUtf8(std::string_view text);

// One name (no separators) of a program path as the system takes it: the UTF-8 decoded on
// Windows (a byte that is none stands for one replacement sign), the bytes elsewhere.
NativePath nativeName(std::string_view name);

// A path a person gave (UTF-8, either separator, relative to the working folder or not) as the
// program path of the absolute path.
std::string absoluteProgramPath(std::string_view given);

// A native path as a program path ("\" separators), for the folder the program runs in.
std::string toProgramPath(const NativePath& native);
// A program path as a message shows it to the person: the system's own separators, the
// spelling as given, control characters as printable() shows them (journal and log lines
// keep program paths).
std::string shownPath(std::string_view programPath);

// Whether a path the program wrote itself (the journal) stays inside the game folder, by the
// rule of this system's names: a ":" inside one is an ordinary character outside Windows.
bool isSafeJournalPath(std::string_view path);

// Forgets what the resolver remembers of folders (tests that change folders behind its back).
void forgetFolderCache();

bool exists(std::string_view programPath);   // a file or folder of that name
bool isFolder(std::string_view programPath); // an existing folder
bool isFile(std::string_view programPath);   // an existing file (not a folder)
bool isLink(std::string_view programPath);   // a symbolic link (to anything, or dangling)
bool canListFolder(std::string_view programPath);
std::optional<std::uint64_t> fileSize(std::string_view programPath);
// Where `path` lies inside `folder`, links followed on both: "" when it is that folder, else
// the part below it with "\" separators; nothing when it lies elsewhere or either is missing.
std::optional<std::string> placeInside(std::string_view path, std::string_view folder);

} // namespace korvan::platform
