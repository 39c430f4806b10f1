// The names the check before an apply judges: those Windows refuses, and the program a
// command line names.
#include "engine/Preflight.h"
#include "fs/Disk.h"

namespace korvan::engine {

std::string windowsNameProblem(std::string_view name)
{
    if (name.empty())
        return {};
    if (name.back() == '.' || name.back() == ' ')
        return "ends in a dot or a blank";
    for (unsigned char c : name)
        if (c < 32 ||
            std::string_view("<>:\"/|?*").find(static_cast<char>(c)) != std::string_view::npos)
            return "holds a character Windows refuses";
    // A device name is reserved with any extension too ("nul.txt").
    std::string stem = platform::asciiLower(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    static const char* const reserved[] = {"con", "prn", "aux", "nul"};
    for (const char* r : reserved)
        if (stem == r)
            return "a name Windows keeps for a device";
    if (stem.size() == 4 && (stem.rfind("com", 0) == 0 || stem.rfind("lpt", 0) == 0) &&
        stem[3] >= '1' && stem[3] <= '9')
        return "a name Windows keeps for a device";
    return {};
}

platform::NativePath programNamedBy(const std::string& word, const std::string& taDir)
{
    const bool windowsPath =
        word.size() > 3 && word[1] == ':' && word[2] == '\\' &&
        ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'));
    return platform::nativeOfNamedPath(word, windowsPath, taDir);
}

} // namespace korvan::engine
