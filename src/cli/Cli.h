// korvan-cli: a second front end on the same core, for scripts, tests and players who
// run the game without the window.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace korvan::cli {

// Runs one command line (without the program name); the exit code.
int runCli(const std::vector<std::string>& args, std::FILE* out = stdout, std::FILE* err = stderr,
           std::FILE* in = stdin);

} // namespace korvan::cli
