// Installing a release straight from its download. `scanArchive` reads the download's
// directory and proposes what it is; `installArchive` unpacks it into a temporary folder of
// the data directory and renames that into place, so a failure, a cancel or a kill never
// leaves half a release. Every entry is outside input: only plain files and folders whose
// paths stay inside the release are unpacked; the rest is listed as refused.
#pragma once

#include "catalogue/ReleaseKind.h"
#include "host/Host.h"
#include "import/ArchiveSource.h"
#include "import/ReleaseGuess.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvan::importer {

struct InstallLimits
{
    std::uint64_t maxBytes = 4ull << 30;    // what one release may unpack to
    std::uint64_t maxRatio = 100;           // unpacked bytes per packed byte, past any real release
    std::uint64_t ratioFloor = 64ull << 20; // less output than this is never called a bomb
    // The defaults, with the setting KORVAN_INSTALL_LIMIT (bytes, or a number followed by
    // K, M or G) for maxBytes.
    static InstallLimits fromSettings();
};

struct PlannedFile
{
    std::size_t entry;  // the entry's index in the download
    std::string source; // the entry's path as stored
    std::string target; // relative to the release folder, "\" between names
    std::uint64_t size = 0;
    bool sizeKnown = true;
    std::int64_t mtime = 0;
};

struct ArchivePlan
{
    std::string archive; // the download (program path)
    std::string format;
    bool bareHpi = false;
    std::uint64_t archiveSize = 0;
    std::string wrapFolder; // the top folder that wrapped everything, left out
    std::vector<PlannedFile> files;
    std::vector<std::string> folders; // targets of the folders to make, parents first
    // Entries that will not be unpacked: the entry's path, then why.
    std::vector<std::string> refused;
    std::vector<Message> refusedSaid; // the same, as data
    std::uint64_t totalSize = 0;      // of the files whose sizes are known
    bool sizesKnown = true;
    KindGuess kind{};
    NameGuess name{};
    // The description files the download brings, as the wizard shows them.
    std::optional<std::string> about; // "info.txt", lines ending CR LF
    std::optional<std::string> codes; // "ccodes.txt", codes separated by blanks
    bool hasReadme = false;

    // Can it be installed without asking the player?
    bool certain() const { return kind.certain && name.certain; }
    // What the wizard lists: each file to install, then each refused entry.
    std::vector<std::string> listing() const;
};

// Why an entry is never unpacked ("a link", "an absolute path", ...), or none when it is a
// plain file or folder whose path stays below the release folder. Pure.
std::optional<std::string> entryRefusal(const ArchiveEntry& entry);
std::optional<Message> entryRefusalMessage(const ArchiveEntry& entry);

// Reads the download's directory (and the directories of the game archives it holds) and
// proposes kind, name and description. Writes nothing; never asks. Empty optional with the
// reason when it cannot be read.
std::optional<ArchivePlan> scanArchive(const std::string& archivePath, Message& error);
// The same with the reason in English (korvan-cli).
std::optional<ArchivePlan> scanArchive(const std::string& archivePath, std::string& error);
// The same over a download opened already (`archivePath` names it in the plan).
std::optional<ArchivePlan> scanArchive(ArchiveSource& source, const std::string& archivePath,
                                       std::uint64_t archiveSize, Message& error);

struct ScanOptions
{
    // How long a download is read under the working window before the log window takes
    // over, showing the progress; closing it cancels.
    std::chrono::milliseconds progressAfter{300};
};

struct ScanResult
{
    std::optional<ArchivePlan> plan;
    bool cancelled = false; // the player closed the log window: nothing to tell
    std::string error;      // why it cannot be read, when neither: `said` in English
    Message said = Message(MsgId::Empty);
};

// `scanArchive` for the player: a long read (a large compressed tar or solid 7z, whose
// directory is found by decompressing it all) shows its progress in the log window, and
// closing that window cancels. Writes nothing either way.
ScanResult readDownload(Host& host, const std::string& archivePath,
                        const ScanOptions& options = {});

enum class InstallStatus
{
    Installed,
    NameTaken, // a release of that kind and name exists: choose another name
    BadName,   // the name breaks the display-name rule or is empty
    Refused,   // too large, a bomb, no room on the disk: nothing written
    Cancelled, // the player closed the progress window: nothing left behind
    Failed     // the download could not be read or a file not written: nothing left behind
};

struct InstallResult
{
    InstallStatus status = InstallStatus::Failed;
    std::string folder;         // the release folder (program path)
    std::string message;        // for the player, when not Installed
    Message said{MsgId::Empty}; // the same, as data
    std::size_t filesWritten = 0;
};

struct InstallOptions
{
    InstallLimits limits = InstallLimits::fromSettings();
    // Room left on the data directory's disk (the platform's query unless replaced).
    std::function<std::optional<std::uint64_t>(const std::string& folder)> freeSpace;
};

// Unpacks the plan's files into the new release folder "<kind prefix><name in folder
// form>" of the data directory. Shows its progress in the log window; closing that window
// cancels. Never asks, never replaces an existing release.
InstallResult installArchive(Host& host, const std::string& taDir, const ArchivePlan& plan,
                             catalogue::ReleaseKind kind, const std::string& displayName,
                             const InstallOptions& options = {});

} // namespace korvan::importer
