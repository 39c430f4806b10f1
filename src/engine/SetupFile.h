// A setup as a small text file one player gives another: Korvan's version, the game's own
// files that matter, and each chosen release with its kind, name and content fingerprint
// (docs/setup-file.md). Also its short code, and what differs between two setups.
#pragma once

#include "catalogue/Catalogue.h"
#include "engine/Fingerprint.h"
#include "fs/FileOps.h"
#include "host/Outcome.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan::engine {

struct SetupRelease
{
    catalogue::ReleaseKind kind = catalogue::ReleaseKind::Race;
    std::string name = {}; // display name
    bool found = true;
    platform::Sha256Digest fingerprint{};
    std::vector<FileDigest> files = {};
};

struct SetupGameFile
{
    std::string name; // lower case, as the game folder holds it
    bool found = true;
    platform::Sha256Digest fingerprint{};
};

struct Setup
{
    std::string korvanVersion;
    std::vector<SetupGameFile> game;
    std::vector<SetupRelease> releases; // in kind order, then the selection's order
    catalogue::MenuModMarks marks;
    std::vector<Message> problems; // files read as plain bytes or not at all
};

// The running program's version ("3.1").
const char* korvanVersion();

// The releases of the catalogue's selection (TC and AI first, then the lists) and the game's
// own files (the game's executable and the archives of the game folder, wherever the journal
// has parked them), fingerprinted through `cache`. `cat.dataFolders` must be read. Never asks.
Setup takeSetup(const catalogue::Catalogue& cat, const fs::FileOps& files, PrintCache& cache,
                unsigned threads);
// The same for named releases of this game folder (found=false for those it lacks).
std::vector<SetupRelease> takeReleases(const catalogue::Catalogue& cat, const fs::FileOps& files,
                                       const std::vector<SetupRelease>& wanted, PrintCache& cache,
                                       unsigned threads);

// The program path of a release of this game folder: its folder, or a loose file.
std::string releasePath(const catalogue::Catalogue& cat, const fs::FileOps& files,
                        catalogue::ReleaseKind kind, const std::string& name);

// The file's text (CR LF lines).
std::string formatSetup(const Setup& setup);
// Reads a setup file's text, outside input: a bad line is refused with its number and reason,
// a name that could not be typed as a release's name (a ".." part, control characters, "\",
// ":") is refused, and so are lines longer than kMaxSetupLine. Never asks.
inline constexpr std::size_t kMaxSetupLine = 4096;
inline constexpr std::size_t kMaxSetupFile = std::size_t{64} << 20;
Outcome<Setup> parseSetup(std::string_view text);
// Reads and parses a setup file (a program path), refusing one larger than kMaxSetupFile
// before reading it.
Outcome<Setup> readSetupFile(const std::string& programPath);

// Twelve characters of kCodeAlphabet (no 0/O, 1/I/L or U/V to mistake), from the game files'
// and the releases' fingerprints (kinds and contents, not names or order) and the menu
// modifier's marks.
inline constexpr const char* kCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTWXYZ";
std::string setupCode(const Setup& setup);

// A release as a line of a list names it: its kind's short word and its name ("Race \"Arm\"").
Message namedRelease(catalogue::ReleaseKind kind, const std::string& name);

struct SetupDifference
{
    Message text;
    bool gameFiles = false; // about the game's own files, not a release or the marks
};

// What differs between this game folder's setup (`here`: the current selection, with `known`
// the releases of this folder that the other setup names) and another (`there`), one line a
// difference, in the order: game files, releases, menu modifier.
std::vector<SetupDifference>
compareSetups(const Setup& here, const std::vector<SetupRelease>& known, const Setup& there);

} // namespace korvan::engine
