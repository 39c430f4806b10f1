// A small game folder in a temporary directory, made in code: the data directory with its
// standard folders, releases of every kind, loose Misc files, archives.
#pragma once

#include "catalogue/ReleaseKind.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace korvan::test {

class GameFolder
{
public:
    // With `standard`, the stand-in game files and the installed data directory (the
    // selection in its cleared state, a journal that undoes nothing).
    // `nameEnd` ends the folder's name (letters beyond ASCII, say).
    explicit GameFolder(bool standard = true, const std::u8string& nameEnd = {});
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    std::filesystem::path root() const { return root_; }
    // The TA directory as a program path.
    std::string taDir() const;
    // A program path below the TA directory ("Korvan\\KVN-Sel" or "Korvan/KVN-Sel").
    std::string path(const std::string& relative) const;

    // Files and folders below the TA directory, "\" or "/" separated, made as spelled.
    GameFolder& file(const std::string& relative, const std::string& bytes = "x");
    GameFolder& folder(const std::string& relative);
    // A release folder "Korvan\<prefix><folder form>" with files (relative to it).
    struct Release
    {
        // (Each member has its default, so designated initialisers may leave any out.)
        std::map<std::string, std::string> files{};
        std::string info{}; // "info.txt" when not empty
        std::vector<std::string> codes{};
        bool hasCodes = false;
        std::string readme{}; // "readme.txt" when not empty
    };
    GameFolder& release(catalogue::ReleaseKind kind, const std::string& displayName,
                        const Release& content);
    GameFolder& release(catalogue::ReleaseKind kind, const std::string& displayName)
    {
        return release(kind, displayName, Release{});
    }
    // A loose file of "Map-Misc" or "Unit-Misc".
    GameFolder& loose(catalogue::ReleaseKind kind, const std::string& fileName,
                      const std::string& bytes = "x");

    bool exists(const std::string& relative) const;
    std::string read(const std::string& relative) const;
    // Every file below the TA directory ("/" separated relative path -> bytes), and the
    // folders as "path/" -> "".
    std::map<std::string, std::string> snapshot() const;
    // The same, leaving out the journal, the selection and the program's lock files.
    std::map<std::string, std::string> contentSnapshot() const;

private:
    std::filesystem::path native(const std::string& relative) const;
    std::filesystem::path root_;
};

} // namespace korvan::test
