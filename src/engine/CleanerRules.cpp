/*
 * Decides which top-level names the cleaner leaves alone: whatever `own` holds, a fixed set of
 * game files, and the "CleanedFiles" folder.
 */
#include "engine/CleanerRules.h"

#include "platform/Paths.h"

namespace korvan::engine {

bool cleanerKeepsFile(std::string_view name, const catalogue::OwnFiles& own)
{
    // Entries must be in lower case, because they are compared with the lowered name.
    static const char* const keptExe[] = {"totala.exe"};
    static const char* const keptDll[] = {"hpiutil.dll", "dplayx.dll", "smackw32.dll", "spank.dll"};
    static const char* const keptOther[] = {"totala1.hpi", "ccdata.ccx", "ccmiss.ccx",
                                            "ccmaps.ccx",  "btdata.ccx", "btmiss.ccx",
                                            "btmaps.ccx",  "rev31.gp3",  "totala.ini"};
    if (own.holds(name))
        return true;
    const std::string lower = platform::asciiLower(name);
    // A name under four characters gets an empty tail and is checked against the last list.
    const std::string tail = lower.size() >= 4 ? lower.substr(lower.size() - 4) : "";
    auto in = [&](const auto& list) {
        for (const char* k : list)
            if (lower == k)
                return true;
        return false;
    };
    // Other programs are not kept: "TotalA.exe" matches, "setup.exe" does not.
    if (tail == ".exe")
        return in(keptExe);
    if (tail == ".dll")
        return in(keptDll);
    return in(keptOther);
}

bool cleanerKeepsFolder(std::string_view name, const catalogue::OwnFiles& own)
{
    return own.holds(name) || platform::equalsIgnoreCase(name, "CleanedFiles");
}

} // namespace korvan::engine
