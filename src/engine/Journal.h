// The change journal: what the last apply did, so the next start can put it back.
// "Internal.txt" is the record the undo reads; "Human.txt" the same for people.
#pragma once

#include "engine/MovePlan.h"
#include "fs/NameList.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvan::engine {

struct Journal
{
    std::vector<std::string> folders;                       // in file order
    std::vector<std::pair<std::string, std::string>> moves; // (source, destination)
};

// The two files' bytes for a plan (entries that stay are left out).
std::string humanJournalText(const fs::NameList& neededDirs, const MovePlan& plan);
std::string internalJournalText(const fs::NameList& neededDirs, const MovePlan& plan);

// Writes "Human.txt" then "Internal.txt", each replaced whole and flushed to the disk; false
// with the reason in `error` when either cannot be written. Never asks.
bool writeJournal(const std::string& taDir, const fs::NameList& neededDirs, const MovePlan& plan,
                  std::string& error);

// Reads "Internal.txt"; empty optional when it is missing, unreadable, or ends before its
// "MKDIRS" or "MOVES" line. Never asks.
std::optional<Journal> readJournal(const std::string& taDir);

// Rewrites the journal as one that undoes nothing, once it has been undone. Never asks.
bool markJournalUndone(const std::string& taDir);

// Parses the text of "Internal.txt".
std::optional<Journal> parseJournal(const std::string& text);

} // namespace korvan::engine
