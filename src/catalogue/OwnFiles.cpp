#include "catalogue/OwnFiles.h"

#include "fs/Disk.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>

namespace korvan::catalogue {

bool isProgramOrDataName(std::string_view topName)
{
    // "korvan" stays in the list: an older install named the window program so, and on a
    // file system that ignores case it is the data directory's name anyway.
    static const char* const names[] = {"korvan",     "korvan-gui",     "korvan-cli",
                                        "korvan.exe", "korvan-cli.exe", "korvan-gui.exe"};
    const std::string lower = platform::asciiLower(topName);
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* n) { return lower == n; });
}

OwnFiles OwnFiles::fromList(const std::vector<std::string>& lines, const std::string& selfProgram)
{
    OwnFiles own;
    for (const auto& line : lines) {
        const std::string_view top = std::string_view(line).substr(0, line.find_first_of("\\/"));
        if (!top.empty())
            own.lower_.push_back(platform::asciiLower(top));
    }
    const size_t cut = selfProgram.find_last_of("\\/");
    if (!selfProgram.empty())
        own.lower_.push_back(platform::asciiLower(
            cut == std::string::npos ? selfProgram : selfProgram.substr(cut + 1)));
    std::sort(own.lower_.begin(), own.lower_.end());
    own.lower_.erase(std::unique(own.lower_.begin(), own.lower_.end()), own.lower_.end());
    return own;
}

OwnFiles OwnFiles::of(const std::string& taDir, const std::string& selfProgram)
{
    // A missing or unreadable list leaves the fixed names: nothing more can be known.
    const auto list = fs::readLines(taDir + "\\" + std::string(kInstalledList));
    return fromList(list ? *list : std::vector<std::string>(), selfProgram);
}

bool OwnFiles::holds(std::string_view topName) const
{
    return isProgramOrDataName(topName) ||
           std::binary_search(lower_.begin(), lower_.end(), platform::asciiLower(topName));
}

} // namespace korvan::catalogue
