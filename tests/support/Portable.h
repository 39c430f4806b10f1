// What the tests need of the system, in one form for POSIX and Windows.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace korvan::test {

inline void setEnv(const char* name, const std::string& value)
{
#ifdef _WIN32
    ::_putenv_s(name, value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

inline void unsetEnv(const char* name)
{
#ifdef _WIN32
    ::_putenv_s(name, ""); // an empty value removes the variable there
#else
    ::unsetenv(name);
#endif
}

// A path as UTF-8, the form program paths take (std::filesystem::path::string() would give
// the ANSI code page on Windows).
inline std::string utf8Of(const std::filesystem::path& path)
{
    const auto s = path.u8string();
    return std::string(s.begin(), s.end());
}

// A temporary file, read and written, gone when closed. Windows' tmpfile() makes its files in
// the drive's root under names that parallel test processes can share.
inline std::FILE* tempFile()
{
#ifdef _WIN32
    std::random_device rd;
    const auto name = std::filesystem::temp_directory_path() /
                      ("kvn-" + std::to_string(rd()) + "-" + std::to_string(rd()) + ".tmp");
    return ::_wfopen(name.c_str(), L"w+bTD");
#else
    return std::tmpfile();
#endif
}

// Whether the file system of `folder` tells names apart by letter case; asked of the file
// system itself, since Linux can mount one that does not and Windows one that does.
inline bool namesDifferInCase(const std::filesystem::path& folder)
{
    const auto probe = folder / "kvn-case-probe";
    std::ofstream(probe).put('x');
    std::error_code ec;
    const bool differ = !std::filesystem::exists(folder / "KVN-CASE-PROBE", ec);
    std::filesystem::remove(probe, ec);
    return differ;
}

} // namespace korvan::test

// For a test of something only POSIX systems have (fork, signals, file modes).
#ifdef _WIN32
#define KORVAN_POSIX_ONLY(why) GTEST_SKIP() << why
#else
#define KORVAN_POSIX_ONLY(why) (void)0
#endif
