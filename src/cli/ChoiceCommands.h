// korvan-cli's `run` and `plan`: the choices of a command line made as the window's clicks
// would make them, then the setup laid in or only planned.
#pragma once

#include "cli/TerminalHost.h"
#include "engine/Session.h"

#include <cstdio>
#include <string>
#include <vector>

namespace korvan::cli {

// The options of run and plan and how many values each takes.
inline constexpr std::pair<const char*, int> kChoiceOptions[] = {
    {"--tc", 1},       {"--ai", 1},    {"--race", 1},   {"--mod", 1},
    {"--map", 1},      {"--unit", 1},  {"--untick", 2}, {"--menumod", 1},
    {"--compress", 1}, {"--small", 1}, {"--revert", 0}, {"--launch", 0}};

// One whole run: the reset, the choices, the setup laid in and the selection saved. 0 when
// all of it was done, 1 when something was refused or failed, 2 on a usage error.
int runCommand(engine::Session& session, TerminalHost& host, const std::vector<std::string>& rest,
               std::FILE* err);

// What run with the same choices would do; nothing on the disk changes. Open questions are
// shown and answered Yes (No with --no-all).
int planCommand(engine::Session& session, TerminalHost& host, TerminalHost::Policy policy,
                const std::vector<std::string>& rest, std::FILE* out, std::FILE* err);

// The line of `status` that names the folders the build menu modifier made, which the next
// start removes; "" when it made none that are there.
std::string modifierFoldersLine(const std::string& taDir);

} // namespace korvan::cli
