// The names the check before an apply judges: those Windows refuses, and the program a
// command line names.
#include "engine/Preflight.h"
#include "fs/Disk.h"

namespace korvan::engine {

std::optional<MsgId> windowsNameFault(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    if (name.back() == '.' || name.back() == ' ')
        return MsgId::WhyDotOrBlank;
    for (unsigned char c : name)
        if (c < 32 ||
            std::string_view("<>:\"/|?*").find(static_cast<char>(c)) != std::string_view::npos)
            return MsgId::WhyWindowsCharacter;
    // A device name is reserved with any extension too ("nul.txt").
    std::string stem = platform::asciiLower(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    static const char* const reserved[] = {"con", "prn", "aux", "nul"};
    for (const char* r : reserved)
        if (stem == r)
            return MsgId::WhyDeviceName;
    if (stem.size() == 4 && (stem.rfind("com", 0) == 0 || stem.rfind("lpt", 0) == 0) &&
        stem[3] >= '1' && stem[3] <= '9')
        return MsgId::WhyDeviceName;
    return std::nullopt;
}

std::string windowsNameProblem(std::string_view name)
{
    const auto fault = windowsNameFault(name);
    return fault ? english(Message(*fault)) : std::string();
}

platform::NativePath programNamedBy(const std::string& word, const std::string& taDir)
{
    const bool windowsPath =
        word.size() > 3 && word[1] == ':' && word[2] == '\\' &&
        ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'));
    return platform::nativeOfNamedPath(word, windowsPath, taDir);
}

} // namespace korvan::engine
