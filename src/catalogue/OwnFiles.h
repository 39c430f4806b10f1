// Korvan's own places at the top of the game folder: the data directory, the programs and
// whatever the installation put there, as its list "Korvan\KVN-Misc\Installed.txt" names it
// (written by `cmake --install` and by the Windows zip). No release may take these places
// and the cleaner never moves them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvan::catalogue {

// The installation's list, relative to the game folder: one path a line, "\" between names.
inline constexpr std::string_view kInstalledList = "Korvan\\KVN-Misc\\Installed.txt";

// The data directory's name or a name of Korvan's programs on any system ("korvan-gui",
// "korvan-cli", "Korvan.exe", ...), ignoring case. Pure.
bool isProgramOrDataName(std::string_view topName);

class OwnFiles
{
public:
    // Korvan's names in `taDir`: the fixed ones, the running program `selfProgram` (a program
    // path) whatever its name, and the top names of the installation's list when it has one.
    // Never asks.
    static OwnFiles of(const std::string& taDir, const std::string& selfProgram);
    // The same from the list's lines.
    static OwnFiles fromList(const std::vector<std::string>& lines, const std::string& selfProgram);

    // A top-level entry of the game folder that is Korvan's, ignoring case.
    bool holds(std::string_view topName) const;

private:
    std::vector<std::string> lower_; // sorted
};

} // namespace korvan::catalogue
