// korvan-cli's archive commands ("hpi list", "hpi extract", "hpi pack") and the weapon-ID
// report ("weapon-ids").
#pragma once

#include "host/Host.h"

#include <cstdio>
#include <string>
#include <vector>

namespace korvan::cli {

// Runs "hpi" with the words after it: list ARCHIVE | extract ARCHIVE DIR [FOLDER] |
// pack DIR ARCHIVE [--method none|lz77|zlib] [--key N]. Paths are the terminal's own.
// A bad archive gives one line on `err` and a non-zero exit code. Never asks.
int hpiCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

// Prints the weapon-ID report of the game folder as it stands (a program path), changing
// nothing but the finder's scratch folder. Never asks.
int weaponIdsCommand(const std::string& taDir, korvan::Host& host, std::FILE* out, std::FILE* err);

} // namespace korvan::cli
