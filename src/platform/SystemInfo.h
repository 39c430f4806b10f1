// What the system can tell about files, file systems and processes without changing
// anything: the facts a check before an apply and a comparison of the game folder rest on.
// Paths are program paths, resolved as everywhere else ignoring letter case.
#pragma once

#include "platform/Paths.h"
#include "platform/Status.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvan::platform {

// One name as the file system reports it (symbolic links followed; a dangling one is found,
// with size 0).
struct FileStamp
{
    bool found = false;
    bool folder = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds since 1970
    bool operator==(const FileStamp&) const = default;
};

// The stamp of one path.
FileStamp stampOf(std::string_view programPath);
// The stamps of names in one folder, in the order given: one opening of the folder, each
// name taken as spelled, else looked up ignoring case.
std::vector<FileStamp> stampNames(std::string_view folder,
                                  const std::vector<std::string_view>& names);

// The same for many folders at once: (folder, names) each, the stamps in the same order. The
// file system answers each name on its own, so large batches are shared among a few threads.
struct NamesInFolder
{
    std::string folder;
    std::vector<std::string_view> names;
};
std::vector<std::vector<FileStamp>> stampFolders(const std::vector<NamesInFolder>& batch);

// Every name in a folder, hidden ones included (names holding "\" left out).
Result<std::vector<std::string>> entryNames(std::string_view folder);

// Everything below a folder, depth first, with "\" separated paths relative to it; links
// are recorded as they stand and never followed into. `skipTop` (a top-level name, ignoring
// case) is left out with all below it.
struct TreeEntry
{
    std::string path;
    FileStamp stamp;
};
Result<std::vector<TreeEntry>> scanTree(std::string_view folder, std::string_view skipTop);

// The file system a path lives on (the nearest existing folder at or above it), and the
// bytes free on it for this user.
Result<std::uint64_t> deviceOf(std::string_view programPath);
Result<std::uint64_t> freeBytes(std::string_view programPath);
// Whether the file system of a path (the nearest existing folder at or above it) compares
// names ignoring letter case beyond ASCII, as NTFS, exFAT and FAT do ("Ä" and "ä" are one
// name there) and a case-folding ext4 folder does. Unknown: false.
bool foldsCaseBeyondAscii(std::string_view programPath);
// A name in the upper case such a file system compares with: each UTF-8 character by the
// Unicode simple mapping; bytes that are no UTF-8 stay as they are.
std::string upcaseName(std::string_view name);

// Whether this user (the effective one) may make and remove entries in a folder, or in the
// nearest existing folder above it when it does not exist yet.
Result<bool> canWriteFolder(std::string_view programPath);

// A running process: its image (the executable file, when the system tells it) and the
// first word of its command line (Linux; Wine shows a Windows program's path there).
struct ProcessInfo
{
    std::int64_t pid = 0;
    NativePath image;        // empty when not told
    std::string commandWord; // as the command line spells it
};
Result<std::vector<ProcessInfo>> processes();

// The character set names in a zip without the UTF-8 flag are written in by the system's own
// tools: the OEM code page on Windows ("CP850" on a German one), else "CP437", the one of
// Windows' own zipper on most systems.
std::string oemCodePage();

// While one lives, this thread's C library takes text as UTF-8 whatever the locale:
// libarchive hands names out in the locale's character set (dropping what it cannot convert),
// and korvan-cli never sets one. On Windows names come as UTF-16 and nothing changes.
class Utf8Names
{
public:
    Utf8Names();
    ~Utf8Names();
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    void* before_ = nullptr; // the thread's locale before, to go back to
};

// From now on the C library words the system's reasons ("No space left on device") in its
// English, whatever the system's language. Windows' own reasons are left as they are.
void reasonsInEnglish();

// Whether two native paths name one file (the same file system entry).
bool sameFile(const NativePath& a, const NativePath& b);

// Whether the file systems here refuse what Windows refuses in names (so far, Windows only).
bool keepsWindowsNames();
// The local time of `t` (safe on any thread).
std::tm localTime(std::time_t t);
// The file name of the window program, as it lies beside the game.
const char* windowProgramName();
// The program, looked for on the search path, that opens a file or folder as the desktop
// would ("xdg-open"); empty on Windows, whose shell is asked directly.
const char* desktopOpener();
// The native path a path named in a game's file stands for: a drive path ("C:\...") or, outside
// Windows, an absolute path of the system ("/..."), where a drive is one of the Wine prefix
// the game folder lies in (`taDir`). Empty for any other word.
NativePath nativeOfNamedPath(const std::string& word, bool drivePath, const std::string& taDir);

} // namespace korvan::platform
