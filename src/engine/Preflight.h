// The check of a finished move plan before the journal is written: everything that would
// make a move fail, found at once and told in one message, so that an apply that passed it
// meets no error but one from outside.
#pragma once

#include "engine/MovePlan.h"
#include "host/Host.h"
#include "platform/SystemInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvan::engine {

struct PreflightOptions
{
    bool windowsNames = platform::keepsWindowsNames(); // names Windows cannot hold
    // Whether the game folder's file system folds letter case beyond ASCII ("Ä" and "ä" one
    // name); unset: asked of the file system.
    std::optional<bool> caseBeyondAscii;
    // Room kept free on a file system the moves copy onto: a share of what is copied there
    // and a fixed amount, for the journal, the file system's own records and other programs.
    double spareShare = 0.05;
    std::uint64_t spareBytes = 16u << 20;
    // The running processes (the system's list unless a test gives another).
    std::function<platform::Result<std::vector<platform::ProcessInfo>>()> processes =
        platform::processes;
};

struct PreflightProblem
{
    std::string text;               // what is wrong and what to do
    std::vector<std::string> files; // native paths
    Message message;                // `text` as data
    std::vector<Message> lines;     // `files` as data, each with its reason where it has one
};

struct PreflightReport
{
    std::vector<PreflightProblem> problems;
    // What each move's source is now, in plan order (moves only), for the undo's check.
    std::vector<platform::FileStamp> stamps;
    bool passed() const { return problems.empty(); }
    // All problems in one text, for the Continue/Cancel question.
    std::string message() const;
    Message shown() const;
};

// Checks a finished plan against the disk and the running programs. Never asks.
PreflightReport preflight(const std::string& taDir, const MovePlan& plan,
                          const PreflightOptions& options = {});

// The check with its question: the report when the apply may go on (no problem, or the person
// chose Continue), empty when it is cancelled. May ask.
std::optional<PreflightReport> checkBeforeApply(Host& host, const std::string& taDir,
                                                const MovePlan& plan,
                                                const PreflightOptions& options = {});

// Why a name cannot be held by Windows (reserved device name, a trailing dot or blank, a
// character it refuses), or none when it can; the Problem form in English, empty when it can.
std::optional<MsgId> windowsNameFault(std::string_view name);
std::string windowsNameProblem(std::string_view name);

// The native file a command line's first word names: a Unix path as it stands, or a path as
// Wine shows it ("Z:\..." is the root; other drives through the Wine prefix that holds the
// game folder). Empty when it names none.
platform::NativePath programNamedBy(const std::string& word, const std::string& taDir);

} // namespace korvan::engine
