// korvan-cli's commands on whole setups: the setup file and code, profiles, and putting back
// removed releases.
#pragma once

#include "engine/Session.h"

#include <cstdio>
#include <string>
#include <vector>

namespace korvan::cli {

// Their lines in korvan-cli's help.
inline constexpr const char* kSetupHelp =
    "  setup code | setup export FILE | setup check FILE | setup load FILE\n"
    "                  the saved selection's setup code (12 characters, the same for the same\n"
    "                  contents); its setup file; what differs from a setup file (exit 0 when\n"
    "                  nothing); the setup of a file ticked, when every release is here\n";
inline constexpr const char* kProfileHelp =
    "  profile list | profile save NAME | profile load NAME |\n"
    "  profile rename OLD NEW | profile delete NAME\n"
    "                  named saved selections\n";
inline constexpr const char* kRemovedHelp =
    "  removed         the removed releases that can be put back, numbered\n";
inline constexpr const char* kRestoreHelp =
    "  restore N       puts back the removed release that `removed` numbers N\n";

// Each: 0 when done (check: when identical), 1 on a failure or difference, 2 on a usage error.
int setupCommand(engine::Session& session, const std::vector<std::string>& rest, std::FILE* out,
                 std::FILE* err);
int profileCommand(engine::Session& session, const std::vector<std::string>& rest, std::FILE* out,
                   std::FILE* err);
int removedCommand(engine::Session& session, const std::vector<std::string>& rest, std::FILE* out,
                   std::FILE* err);
int restoreCommand(engine::Session& session, const std::vector<std::string>& rest, std::FILE* out,
                   std::FILE* err);

} // namespace korvan::cli
