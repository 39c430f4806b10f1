#include "engine/CleanerRules.h"

#include "platform/Paths.h"

namespace korvan::engine {

bool cleanerKeepsFile(std::string_view name, const std::string& selfProgram)
{
    static const char* const keptExe[] = {"korvan.exe", "totala.exe"};
    static const char* const keptDll[] = {"hpiutil.dll", "dplayx.dll", "smackw32.dll", "spank.dll"};
    static const char* const keptOther[] = {"totala1.hpi", "ccdata.ccx", "ccmiss.ccx",
                                            "ccmaps.ccx",  "btdata.ccx", "btmiss.ccx",
                                            "btmaps.ccx",  "rev31.gp3",  "totala.ini"};
    const std::string lower = platform::asciiLower(name);
    // The program itself stays whatever its name (outside Windows it is no "korvan.exe"),
    // and so does its command-line companion.
    const size_t cut = selfProgram.find_last_of("\\/");
    const std::string self =
        platform::asciiLower(cut == std::string::npos ? selfProgram : selfProgram.substr(cut + 1));
    if (lower == self || lower == "korvan" || lower == "korvan-cli" || lower == "korvan-cli.exe")
        return true;
    const std::string tail = lower.size() >= 4 ? lower.substr(lower.size() - 4) : "";
    auto in = [&](const auto& list) {
        for (const char* k : list)
            if (lower == k)
                return true;
        return false;
    };
    if (tail == ".exe")
        return in(keptExe);
    if (tail == ".dll")
        return in(keptDll);
    return in(keptOther);
}

bool cleanerKeepsFolder(std::string_view name)
{
    return platform::asciiLower(name) == "korvan" ||
           platform::equalsIgnoreCase(name, "CleanedFiles");
}

} // namespace korvan::engine
