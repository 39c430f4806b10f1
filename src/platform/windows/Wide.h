// Windows takes UTF-16 names; Korvan keeps UTF-8 everywhere else. Internal to platform/.
#pragma once

#include "platform/Status.h"
#include "platform/detail/Fail.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <windows.h>

namespace korvan::platform::detail {

// UTF-16 of UTF-8 text; text that is not UTF-8 is a failure (never a guess that two names
// would share).
inline Result<std::wstring> widen(std::string_view utf8)
{
    if (utf8.empty())
        return std::wstring();
    const int size = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (n <= 0 || static_cast<size_t>(size) != utf8.size())
        return Status::formatted(std::errc::illegal_byte_sequence, wording::kBadCharacters);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, out.data(), n);
    return out;
}

// What a path that is not UTF-8 stands for: a name no Windows call accepts ("|" is refused in
// every name), so each use of it fails as a bad name does and none reaches another file.
inline constexpr const wchar_t* kNoValidName = L"\\\\?\\|not UTF-8|";

inline std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

// The system's own words for an error code, in UTF-8.
inline std::string windowsReason(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = n ? narrow(std::wstring_view(text, n)) : std::string();
    if (text)
        LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    if (reason.empty())
        reason = "error " + std::to_string(code);
    return reason;
}

// The errno value the shared code tests for, from a Windows error code.
inline int errnoOf(DWORD code)
{
    switch (code) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}

// A failure of the system with its own words (the C++ library's message for a Windows code
// is not always the system's), and the portable condition it means.
inline Status windowsStatus(DWORD code, std::string_view what, std::string_view path)
{
    return Status::withReason(std::make_error_code(static_cast<std::errc>(errnoOf(code))), what,
                              path, windowsReason(code));
}

inline Status windowsFailure(std::string_view what, std::string_view path,
                             DWORD code = GetLastError())
{
    return windowsStatus(code, what, path);
}

// Whether a found entry is a link: a symbolic link or a junction by its reparse tag (a cloud
// placeholder is a reparse point too, and no link). The C++ library here knows no links.
inline bool isLinkEntry(const WIN32_FIND_DATAW& found)
{
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK ||
            found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

} // namespace korvan::platform::detail
