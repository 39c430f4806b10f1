// korvan-cli's `verify`: the game folder compared with its baseline, or a new baseline.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace korvan::cli {

inline constexpr const char* kVerifyUsage =
    "  verify [--rebase]\n"
    "                  the game folder compared with its baseline (taken at the first start):\n"
    "                  what appeared, disappeared or changed, marking what the cleaner would\n"
    "                  move; exit 0 when nothing differs. --rebase takes a new baseline\n";

// `verify [--rebase]` (args after the command word). 0 when the folder is as its baseline
// (or a new baseline was taken), 1 when it differs or cannot be compared, 2 on a usage error.
int verifyCommand(const std::string& taDir, const std::string& selfProgram,
                  const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

} // namespace korvan::cli
