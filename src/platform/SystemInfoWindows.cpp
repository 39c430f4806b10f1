/*
 * Answers the same questions for Windows, partly through std::filesystem and partly through Win32
 * calls. The filesystem calls report through error codes, which the listings turn into failed
 * results, while a stamp that cannot be taken simply comes back as not found. Questions about a
 * drive or about rights start from the nearest existing folder. Win32 failures read GetLastError
 * and get their wording from the system category.
 */
#ifdef _WIN32
#include "platform/SystemInfo.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include <windows.h>

#include <tlhelp32.h>

namespace stdfs = std::filesystem;

namespace korvan::platform {

namespace {

template <typename T> SysResult<T> failure(std::string_view what, const NativePath& path, DWORD err)
{
    const std::string text = std::system_category().message(static_cast<int>(err));
    return SysResult<T>::failure(static_cast<int>(err),
                                 std::string(what) + " \"" + path.string() + "\": " + text);
}

std::int64_t nanoseconds(stdfs::file_time_type t)
{
    // The file clock and the system clock count from different epochs, so the time is moved to the
    // system clock first; its count starts in 1970.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::clock_cast<std::chrono::system_clock>(t).time_since_epoch())
        .count();
}

// Stamps one path, looking through links or at the link itself. Seen unfollowed, a link is neither
// folder nor regular file, so its size stays 0.
FileStamp stampNative(const NativePath& p, bool followLinks)
{
    std::error_code ec;
    const auto st = followLinks ? stdfs::status(p, ec) : stdfs::symlink_status(p, ec);
    if (ec || !stdfs::exists(st))
        return {};
    FileStamp s;
    s.found = true;
    s.folder = stdfs::is_directory(st);
    // file_size is defined for regular files; other kinds keep size 0 instead of an error.
    if (!s.folder && stdfs::is_regular_file(st))
        s.size = stdfs::file_size(p, ec);
    s.modified = nanoseconds(stdfs::last_write_time(p, ec));
    return s;
}

NativePath existingAtOrAbove(NativePath p)
{
    std::error_code ec;
    while (!p.empty()) {
        if (stdfs::exists(p, ec))
            return stdfs::is_directory(p, ec) ? p : p.parent_path();
        // A path on a drive that is not there climbs to the drive's root, which is its own parent,
        // and stops.
        if (p == p.parent_path())
            break;
        p = p.parent_path();
    }
    return p;
}

// Tests for a backslash in the name, not for the hidden attribute: files marked hidden are still
// listed.
bool hiddenName(const std::wstring& name)
{
    return name.find(L'\\') != std::wstring::npos;
}

} // namespace

std::vector<FileStamp> stampNames(std::string_view folder, const std::vector<std::string>& names)
{
    std::vector<FileStamp> stamps;
    stamps.reserve(names.size());
    for (const auto& name : names)
        stamps.push_back(
            stampNative(toNative(std::string(folder) + (folder.empty() ? "" : "\\") + name), true));
    // One stamp is pushed for each name, found or not, so positions match the names given.
    return stamps;
}

SysResult<std::vector<std::string>> entryNames(std::string_view folder)
{
    const NativePath dir = toNative(folder);
    std::error_code ec;
    std::vector<std::string> names;
    // increment with an error code does not throw; on failure it sets ec and the loop ends. The
    // check after the loop tells that from a normal end, and the names gathered so far are
    // dropped.
    for (stdfs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (!hiddenName(it->path().filename().wstring()))
            names.push_back(it->path().filename().string());
    if (ec)
        return SysResult<std::vector<std::string>>::failure(
            ec.value(), "Cannot list the folder \"" + dir.string() + "\": " + ec.message());
    return names;
}

namespace {
// Lists one folder completely and only then its subfolders, whose prefixes were built on the way:
// below "a\" the folder b gets "a\b\". One ec is shared by all levels, so the first listing that
// fails ends the scan everywhere.
void scanInto(const NativePath& dir, const std::string& prefix, std::string_view skipTop,
              std::vector<TreeEntry>& out, std::error_code& ec)
{
    std::vector<std::pair<NativePath, std::string>> folders;
    for (stdfs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // An empty prefix marks the top level; the same name deeper down is kept.
        if (prefix.empty() && equalsIgnoreCase(name, skipTop))
            continue;
        TreeEntry entry{prefix + name, stampNative(it->path(), false)};
        // The entry vanished between listing and stamping, or cannot be looked at; the scan goes
        // on without it.
        if (!entry.stamp.found)
            continue;
        // Links are recorded but not entered, so one pointing upwards cannot make the scan
        // endless.
        if (entry.stamp.folder && !it->is_symlink())
            folders.emplace_back(it->path(), prefix + name + "\\");
        out.push_back(std::move(entry));
    }
    for (const auto& [path, below] : folders)
        if (!ec)
            scanInto(path, below, skipTop, out, ec);
}
} // namespace

SysResult<std::vector<TreeEntry>> scanTree(std::string_view folder, std::string_view skipTop)
{
    std::vector<TreeEntry> out;
    std::error_code ec;
    const NativePath dir = toNative(folder);
    scanInto(dir, "", skipTop, out, ec);
    // Entries found before a failure are not returned, so a caller cannot take half a tree for a
    // whole one.
    if (ec)
        return SysResult<std::vector<TreeEntry>>::failure(
            ec.value(), "Cannot list the folder \"" + dir.string() + "\": " + ec.message());
    return out;
}

SysResult<std::uint64_t> deviceOf(std::string_view programPath)
{
    const NativePath dir = existingAtOrAbove(toNative(programPath));
    wchar_t volume[MAX_PATH + 1];
    DWORD serial = 0;
    // The first call finds the root of the volume, which may be a folder where another volume is
    // mounted, and the second reads that volume's serial number. If the first fails the second is
    // not run, so GetLastError belongs to the call that failed.
    if (!GetVolumePathNameW(dir.c_str(), volume, MAX_PATH) ||
        !GetVolumeInformationW(volume, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
        return failure<std::uint64_t>("Cannot look at the drive of", dir, GetLastError());
    return static_cast<std::uint64_t>(serial);
}

SysResult<std::uint64_t> freeBytes(std::string_view programPath)
{
    const NativePath dir = existingAtOrAbove(toNative(programPath));
    ULARGE_INTEGER available;
    // The first output is what the calling user may use, quotas included, and can be less than the
    // free space of the whole drive.
    if (!GetDiskFreeSpaceExW(dir.c_str(), &available, nullptr, nullptr))
        return failure<std::uint64_t>("Cannot ask for the free space of", dir, GetLastError());
    return static_cast<std::uint64_t>(available.QuadPart);
}

SysResult<bool> canWriteFolder(std::string_view programPath)
{
    // The rights of a folder on Windows are an access list, not bits: a file made and
    // removed at once is the one answer that holds.
    const NativePath dir = existingAtOrAbove(toNative(programPath));
    // The process id keeps two running programs from probing with the same name: process 4321 uses
    // .korvan-write-check-4321.
    const NativePath probe = dir / (L".korvan-write-check-" + std::to_wstring(GetCurrentProcessId()));
    // CREATE_NEW refuses a name that exists, so no file of the user is overwritten. The
    // delete-on-close flag lets the system remove the probe, even if the program ends before
    // closing it.
    HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return true;
    }
    // Read before other calls can replace it. Denied access and write protection mean no; another
    // code, such as a full disk, is reported as a failure.
    const DWORD err = GetLastError();
    if (err == ERROR_ACCESS_DENIED || err == ERROR_WRITE_PROTECT)
        return false;
    return failure<bool>("Cannot check the rights on", dir, err);
}

SysResult<std::vector<ProcessInfo>> processes()
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE)
        return failure<std::vector<ProcessInfo>>("Cannot list the processes", NativePath(),
                                                 GetLastError());
    std::vector<ProcessInfo> list;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the structure's size is set beforehand.
    entry.dwSize = sizeof entry;
    const DWORD self = GetCurrentProcessId();
    for (BOOL more = Process32FirstW(snap, &entry); more; more = Process32NextW(snap, &entry)) {
        // Id 0 is the idle process, which has no image, and the program itself is not reported.
        if (entry.th32ProcessID == 0 || entry.th32ProcessID == self)
            continue;
        HANDLE process =
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        // Processes this user may not open are left out of the list without an error.
        if (!process)
            continue;
        std::wstring image(32768, L'\0');
        // Goes in as the room in characters and comes back as the length without the closing NUL,
        // to which the string is then cut.
        DWORD size = static_cast<DWORD>(image.size());
        if (QueryFullProcessImageNameW(process, 0, image.data(), &size)) {
            image.resize(size);
            list.push_back({static_cast<std::int64_t>(entry.th32ProcessID),
                            NativePath(image), {}});
        }
        CloseHandle(process);
    }
    CloseHandle(snap);
    return list;
}

bool sameFile(const NativePath& a, const NativePath& b)
{
    std::error_code ec;
    // With an error code, equivalent returns false instead of throwing when a path cannot be
    // examined.
    return stdfs::equivalent(a, b, ec);
}

} // namespace korvan::platform
#endif
