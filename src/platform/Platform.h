// The only code that talks to the operating system. Everything above it speaks program
// paths: strings with "\" as separator, as the game and its add-ons name files. Here they
// become native paths, resolved component by component ignoring ASCII letter case, so a
// release's "maps" folder and the game's "Maps" are one folder, as the game sees them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::platform {

using NativePath = std::filesystem::path;

// Text of the last failure of a call in this namespace on this thread (for messages).
const std::string& lastError();

// --- paths ---------------------------------------------------------------------------

// The native form of a program path: each component resolved ignoring case (exact name
// first, else the first match in name order; folders for all but the last component);
// components that do not exist keep the spelling given.
NativePath toNative(std::string_view programPath);

// A native path as a program path ("\" separators), for the folder the program runs in.
std::string toProgramPath(const NativePath& native);

// Lower-cases ASCII letters only; other bytes stay (names are single-byte text).
std::string asciiLower(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);

// True when a relative path taken from outside input stays inside the folder it is meant
// for: not absolute, no drive or stream ":", no empty, "." or ".." component. Both "\" and
// "/" count as separators.
bool isSafeRelativePath(std::string_view path);
// The same for paths the program wrote itself (the journal): outside Windows a ":" inside a
// name is an ordinary character, so only a drive prefix is refused.
bool isSafeJournalPath(std::string_view path);

// Forgets what the resolver remembers of folders (tests that change folders behind its back).
void forgetFolderCache();

// --- existence ------------------------------------------------------------------------

bool exists(std::string_view programPath);   // a file or folder of that name
bool isFolder(std::string_view programPath); // an existing folder
bool isFile(std::string_view programPath);   // an existing file (not a folder)
bool isLink(std::string_view programPath);   // a symbolic link (to anything, or dangling)
bool canListFolder(std::string_view programPath);
std::optional<std::uint64_t> fileSize(std::string_view programPath);

// --- changes --------------------------------------------------------------------------

enum class MoveResult
{
    Moved,
    SourceMissing,
    TargetExists,
    Failed
};
// Moves a file or folder and says how it went: the guard (source present, target absent,
// checked ignoring letter case) and the move in one.
MoveResult moveEntry(std::string_view from, std::string_view to);
// Moves a file or folder; refuses when the target exists (a change of letter case of the
// same entry is allowed). Creates the target's missing folders. Across file systems:
// copy (keeping times), flush, then remove the source.
bool movePath(std::string_view from, std::string_view to);
// Copies a file (or a folder with everything below it), replacing what is there.
bool copyPath(std::string_view from, std::string_view to);
bool removeFile(std::string_view programPath);   // a file only
bool removeTree(std::string_view programPath);   // a file, or a folder with all below it
bool makeFolder(std::string_view programPath);   // one level; true when it exists after
bool makeFolders(std::string_view programPath);  // with every missing parent
bool removeFolder(std::string_view programPath); // only when empty

// --- listings -------------------------------------------------------------------------

// Names of the sub-folders (or files) sorted ignoring case; hidden entries (dot names; on
// Windows the hidden and system attributes) are left out, and so are names holding "\".
// Empty optional when the folder cannot be listed.
std::optional<std::vector<std::string>> listFolders(std::string_view programPath);
std::optional<std::vector<std::string>> listFiles(std::string_view programPath);

// --- text files -----------------------------------------------------------------------

// Splits bytes into lines: CR LF, CR or LF end a line; a final line end adds no line.
std::vector<std::string> splitLines(std::string_view bytes);
// Calls `f` with each line splitLines would give, without copying them.
template <typename F> void forEachLine(std::string_view bytes, F&& f)
{
    std::size_t start = 0;
    const std::size_t n = bytes.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        f(bytes.substr(start, end - start));
        start = end + (end + 1 < n && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
    }
}

// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// A file held under an exclusive whole-file lock while open. A lock held by another
// process gives a failure after a short wait, never a hang.
class LockedFile
{
public:
    enum class Mode
    {
        Read,
        Write
    }; // Write discards the old content
    LockedFile() = default;
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&& other) noexcept;

    bool open(std::string_view programPath, Mode mode);
    bool isOpen() const;
    std::optional<std::string> readAll();
    bool write(std::string_view bytes);
    bool flush(); // to the disk
    void close();

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
    // A file opened for writing keeps its old bytes until it is flushed or closed, then is
    // cut to what was written: cutting to zero first makes some file systems flush on close.
    bool cutAtEnd_ = false;
    std::uint64_t written_ = 0;
    bool cut();
#endif
};

// Reads a whole file under its lock; empty optional when it cannot be opened or read.
std::optional<std::string> readFile(std::string_view programPath);
std::optional<std::vector<std::string>> readLines(std::string_view programPath);
// Writes a whole file under its lock, replacing its content, flushed to the disk.
bool writeFile(std::string_view programPath, std::string_view bytes);
bool writeLines(std::string_view programPath, const std::vector<std::string>& lines);
// Writes a temporary file in the same folder, flushes it and renames it over the old
// file, so a crash leaves the old or the new content whole.
bool writeFileAtomic(std::string_view programPath, std::string_view bytes);

// --- processes and environment --------------------------------------------------------

std::string executablePath(); // program path of the running executable
std::optional<std::string> environment(const char* name);
std::optional<std::string> findOnPath(std::string_view name);
// Starts a program without waiting for it; false with lastError() when it cannot start.
bool startDetached(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workingFolder = {});
bool isProcessAlive(std::int64_t pid);
std::int64_t currentProcessId();

// A lock on a file that lasts as long as the object (the one-copy-per-game-folder guard).
class ProcessLock
{
public:
    ProcessLock() = default;
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
    bool tryLock(std::string_view programPath); // non-blocking
    void release();
    bool held() const;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

} // namespace korvan::platform
