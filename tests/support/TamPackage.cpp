/*
 * Builds a package folder on disk for tests, either in a new temporary folder or in one the caller
 * names. file() does the writing, dataFile() feeds it joined lines, and both return the object for
 * chaining. folder() and path() give the backslash form for the program's code.
 */
#include "TamPackage.h"

#include "platform/Platform.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace stdfs = std::filesystem;

namespace korvan::test {

TamPackage::TamPackage() : owned_(true)
{
    std::random_device rd;
    for (;;) {
        folder_ = stdfs::temp_directory_path() /
                  ("korvan-tam-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::error_code ec;
        // False for an existing folder, so a name in use is drawn again.
        if (stdfs::create_directory(folder_, ec))
            break;
    }
}

TamPackage::TamPackage(stdfs::path folder) : folder_(std::move(folder))
{
    stdfs::create_directories(folder_);
}

TamPackage::~TamPackage()
{
    std::error_code ec;
    // A folder named by the caller is left in place with its files.
    if (owned_)
        stdfs::remove_all(folder_, ec);
    platform::forgetFolderCache();
}

std::string TamPackage::folder() const
{
    return platform::toProgramPath(folder_);
}

std::string TamPackage::path(const std::string& relative) const
{
    std::string r = relative;
    std::replace(r.begin(), r.end(), '/', '\\');
    return folder() + "\\" + r;
}

TamPackage& TamPackage::file(const std::string& relative, const std::string& bytes)
{
    std::string r = relative;
    std::replace(r.begin(), r.end(), '\\', '/');
    const stdfs::path p = folder_ / r;
    // Subfolders in the relative name need no separate call.
    stdfs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    return *this;
}

TamPackage& TamPackage::dataFile(const std::string& name, const std::vector<std::string>& lines)
{
    return file(name, platform::joinLines(lines));
}

} // namespace korvan::test
