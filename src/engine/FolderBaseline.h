// The game folder's baseline: names, sizes and times of everything outside the data
// directory, taken at the first start and on request, and the comparison of the folder with it.
#pragma once

#include "host/Outcome.h"
#include "platform/Status.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvan::engine {

// "Korvan\KVN-Changes\Baseline.txt" of a game folder.
std::string baselinePath(const std::string& taDir);

// Takes a new baseline of the folder as it stands and replaces the old one whole; the number
// of entries recorded. Never asks.
Outcome<std::size_t> takeBaseline(const std::string& taDir);
// The first start whose reset left nothing of a setup behind takes one when there is none
// yet. Never asks.
void takeBaselineIfMissing(const std::string& taDir);

struct FolderDifference
{
    enum class Kind
    {
        Appeared,
        Disappeared,
        Changed
    };
    Kind kind;
    std::string path; // relative to the game folder, "\" separated
    bool folder = false;
    bool cleanerMoves = false;    // "Clean TA Directory" would move it into "CleanedFiles"
    Message detail{MsgId::Empty}; // what changed
};

struct FolderCheck
{
    bool hasBaseline = false;
    std::int64_t takenAt = 0; // seconds since 1970
    std::size_t entries = 0;  // in the baseline
    std::vector<FolderDifference> differences;
    platform::Status error; // the folder could not be read
    bool same() const { return hasBaseline && error.ok() && differences.empty(); }
    // The report for people: what appeared, disappeared and changed.
    Message text(const std::string& taDir) const;
};

// Compares the game folder with its baseline. A setup laid in by the last run (the journal
// still to undo) is no difference: its files and folders are left out. Never asks.
FolderCheck checkGameFolder(const std::string& taDir, const std::string& selfProgram);

} // namespace korvan::engine
