// A game folder for the modifier's tests: stand-in resources whose bytes tell which one was
// copied, and small page layouts and download files written in the game's syntax.
#pragma once

#include "GameFolder.h"
#include "ScriptedHost.h"
#include "fs/FileOps.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace korvan::test {

inline const std::string kLargeLayout = "large BUILDM\r\n";
inline const std::string kSmallLayout = "small BUILDM\r\n";
inline const std::string kLargeGen = "large ARMGEN\r\n";
inline const std::string kSmallGen = "small ARMGEN\r\n";
inline const std::string kLargeArt = "large commongui\r\n";
inline const std::string kSmallArt = "small commongui\r\n";
inline const std::string kEmptyDownload = "// no entry\r\n";

// The repository's data folder, found from this file's place in the source tree.
inline std::filesystem::path repoData()
{
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

// A build page in the stock syntax: a header, a font, previous and next, then one button
// gadget per name (64 by 64, the build slot size) and the two tabs.
inline std::string page(std::initializer_list<std::string> units)
{
    auto gadget = [](int n, const std::string& name, int height) {
        return "[GADGET" + std::to_string(n) + "]\r\n\t{\r\n\t[COMMON]\r\n\t\t{\r\n\t\tid=1;\r\n" +
               "\t\tname=" + name + ";\r\n\t\twidth=64;\r\n\t\theight=" + std::to_string(height) +
               ";\r\n\t\tattribs=32;\r\n\t\t}\r\n\t}\r\n";
    };
    std::string out = "[GADGET0]\r\n\t{\r\n\t[COMMON]\r\n\t\t{\r\n\t\tid=0;\r\n\t\tname=HEADER;\r\n"
                      "\t\theight=352;\r\n\t\t}\r\n\tpanel=ARMPAN;\r\n\t}\r\n";
    int n = 1;
    out += gadget(n++, "ARMPREV", 16);
    out += gadget(n++, "ARMNEXT", 16);
    for (const std::string& unit : units)
        out += gadget(n++, unit, 64);
    out += gadget(n++, "ARMORDERS", 19);
    out += gadget(n++, "ARMBUILD", 19);
    return out;
}

// One download entry in the stock syntax.
inline std::string entry(int n, const std::string& builder, int menu, int button,
                         const std::string& unit)
{
    return "[MENUENTRY" + std::to_string(n) + "]\r\n\t{\r\n\tUNITMENU=" + builder +
           ";\r\n\tMENU=" + std::to_string(menu) + ";\r\n\tBUTTON=" + std::to_string(button) +
           ";\r\n\tUNITNAME=" + unit + ";\r\n\t}\r\n";
}

struct ModFolder
{
    GameFolder game;
    ScriptedHost host;
    fs::FileOps files{host};

    ModFolder()
    {
        game.file("Korvan/KVN-zoXM/BUILDM.GUI", kLargeLayout)
            .file("Korvan/KVN-zoXM/800x600/BUILDM.GUI", kSmallLayout)
            .file("Korvan/KVN-zoXM/ARMGEN.GUI", kLargeGen)
            .file("Korvan/KVN-zoXM/800x600/ARMGEN.GUI", kSmallGen)
            .file("Korvan/KVN-zoXM/commongui.GAF", kLargeArt)
            .file("Korvan/KVN-zoXM/800x600/commongui.GAF", kSmallArt)
            .file("Korvan/KVN-zoXM/dlKILL.TDF", kEmptyDownload);
    }
    std::string taDir() const { return game.taDir(); }
};

} // namespace korvan::test
