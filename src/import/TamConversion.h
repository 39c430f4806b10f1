// The TAM package conversions: each reads a package's data file (or takes its ".ufo"
// archive) and builds a release folder of the program's own layout from it.
#pragma once

#include "catalogue/ReleaseKind.h"
#include "fs/FileOps.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::importer {

enum class TamType
{
    TC,
    AI,
    Mutator,
    Map,
    Unit,
    UnitPack
};

struct TamTypeInfo
{
    TamType type;
    const char* item;     // "TAM TC": the item of the TAM type box
    const char* typeName; // "TAM Total Conversion"
    const char* pattern;  // "*.tc": the data file's pattern
};

// In the order of the TAM type box.
const std::array<TamTypeInfo, 6>& tamTypes();
const TamTypeInfo& tamInfo(TamType type);

// What a conversion works on, and the result list it fills.
struct TamJob
{
    std::string taDir;
    catalogue::ReleaseKind targetKind = catalogue::ReleaseKind::TC;
    std::string dataFile;     // full program path of the data file (or the ".ufo")
    std::string dataFileName; // its name without folder; empty: taken from dataFile
    // One entry per file created, relative to the TA directory ("\Korvan\TC-X\info.txt").
    std::vector<std::string> lst3files;
};

struct TamReport
{
    bool finished = false;            // ran to its end, no stop message
    std::vector<std::string> refused; // member paths that would leave their folder
    std::vector<std::string> missing; // members that could not be copied
    bool complete() const { return finished && refused.empty() && missing.empty(); }
};

// Each empties the result list and builds the release from the data file, telling every
// stop and, once at the end, the members refused or missing. Tells; never asks.
TamReport convertTAMTC(TamJob& job, const fs::FileOps& files);
TamReport convertTAMAI(TamJob& job, const fs::FileOps& files);
TamReport convertTAMMutator(TamJob& job, const fs::FileOps& files);
TamReport convertTAMUfo(TamJob& job, const fs::FileOps& files);
TamReport convertTAMUnitPack(TamJob& job, const fs::FileOps& files);
// The conversion of a TAM type (".ufo" for maps and units alike). Tells; never asks.
TamReport convertTAM(TamType type, TamJob& job, const fs::FileOps& files);

// The mutator's count of extra files from its line 4: the decimal number at the start
// (blanks ignored), rounded half to even; 0 for no number; nothing when it lies outside
// the 16-bit range. Never asks.
std::optional<int> mutatorCount(std::string_view line);

} // namespace korvan::importer
