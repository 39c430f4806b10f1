// What korvan-cli does with what a person types: a usage error in one line, release and
// command names found ignoring case, the closest names offered for one that is unknown,
// and paths shown with the system's separators.
#pragma once

#include "catalogue/ReleaseKind.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace korvan::cli {

inline constexpr const char* kHelpHint = "Run korvan-cli --help for the commands.";

// Prints the problem in one line and the hint; returns 2, the exit code of a usage error.
int usageError(std::FILE* err, const std::string& problem);

// Up to `most` of `candidates` that look like `given` (letter case aside: a few letters off,
// or one holding the other), the closest first.
std::vector<std::string> closestNames(const std::vector<std::string>& candidates,
                                      const std::string& given, std::size_t most = 3);

// " Did you mean "A" or "B"?" for the closest names, or "" when none is close.
std::string didYouMean(const std::vector<std::string>& candidates, const std::string& given);

// The listed release that `given` names: the exact name, else the one name equal ignoring
// case. Nothing, with the reason and the closest names told, when none or several match.
std::optional<std::string> findRelease(const std::vector<std::string>& listed,
                                       catalogue::ReleaseKind kind, const std::string& given,
                                       std::FILE* err);

// A text shown to the person with program paths in it: on a system whose separator is "/",
// every "\" inside a word becomes "/", except in the "\xNN" escapes that printable() writes.
std::string nativeSeparators(const std::string& text);

} // namespace korvan::cli
