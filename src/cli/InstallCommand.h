// korvan-cli's install command: a release straight from its download.
#pragma once

#include "cli/TerminalHost.h"

#include <cstdio>
#include <string>
#include <vector>

namespace korvan::cli {

// `install ARCHIVE [--kind KIND] [--name NAME]` (args after the command word). Asks only
// when the guess of kind or name is uncertain and the option is not given; contents of
// several kinds stop it until --kind is given. Prints the
// release folder. 0 when every entry was installed, 1 when nothing was installed or entries
// were refused, 2 on a usage error.
int installCommand(const std::string& taDir, TerminalHost& host,
                   const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

} // namespace korvan::cli
