// korvan-cli's import commands: a TAM package converted, a release added, each the way the
// window's wizard would do it.
#pragma once

#include "host/Host.h"

#include <cstdio>
#include <string>
#include <vector>

namespace korvan::cli {

// The help lines of the import commands.
inline constexpr const char* kImportTamUsage =
    "  import-tam TYPE KIND FILE\n"
    "                  converts a TAM package: TYPE is tc, ai, mutator, map, unit or pack,\n"
    "                  KIND the release kind, FILE the data file (or the .ufo); prints the\n"
    "                  files created\n";
inline constexpr const char* kAddUsage =
    "  add KIND NAME [--about TEXT] [--codes \"A B\"] [--readme FILE]\n"
    "                  makes a release folder (printed) with its description files\n";
inline constexpr const char* kInstallUsage =
    "  install ARCHIVE [--kind KIND] [--name NAME]\n"
    "                  installs a release from its download (zip, 7z, rar, tar, or a bare\n"
    "                  .ufo/.hpi) into a new release folder (printed); asks only when the\n"
    "                  kind or name it proposes is uncertain and not given; contents of\n"
    "                  several kinds need --kind\n";

// A file named on the command line, as the program path of an absolute path.
std::string absoluteProgramPath(const std::string& given);

// `import-tam TYPE KIND FILE` (args after the command word). 0 when every member was
// converted, 1 when the conversion stopped or left members out, 2 on a usage error.
int importTamCommand(const std::string& taDir, korvan::Host& host,
                     const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

// `add KIND NAME [--about TEXT] [--codes "A B"] [--readme FILE]` (args after the command
// word). 0 when the release was made with all it was given, 1 otherwise, 2 on a usage error.
int addCommand(const std::string& taDir, korvan::Host& host, const std::vector<std::string>& args,
               std::FILE* out, std::FILE* err);

} // namespace korvan::cli
