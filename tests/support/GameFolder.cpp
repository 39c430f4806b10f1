/*
 * Gives each test a game folder of its own under the system's temporary directory and removes it
 * when the object goes. Tests name things by relative paths with either slash; these become native
 * paths for disk work or backslashed program paths for the code under test. Builders write files
 * at once and return the object, so calls chain, while the snapshots turn the tree into a map that
 * can be compared before and after. A static object also redirects the trash for the whole
 * process.
 */
#include "GameFolder.h"

#include "Portable.h"
#include "fs/NameList.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace stdfs = std::filesystem;

namespace korvan::test {

namespace {
// create_directory reports true only when it made the folder itself, so a name already taken leads
// to a new draw and two tests never share a folder.
stdfs::path makeTempRoot(const std::u8string& nameEnd)
{
    std::random_device rd;
    for (;;) {
        stdfs::path p = stdfs::temp_directory_path() /
                        ("korvan-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        // Appended with += so it lengthens the name; / would make a subfolder.
        p += stdfs::path(nameEnd);
        std::error_code ec;
        if (stdfs::create_directory(p, ec))
            return p;
    }
}

// What a test removes goes to a trash of the test's own, never the person's: a home for the
// freedesktop trash that lives as long as the process (on Windows, Korvan's own folder).
struct TrashAside
{
    stdfs::path home;
    TrashAside()
    {
#ifdef _WIN32
        _putenv_s("KORVAN_TRASH", "korvan");
#else
        home = makeTempRoot(u8"-data-home");
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
#endif
    }
    ~TrashAside()
    {
        std::error_code ec;
        // Empty on Windows, where no folder was made.
        if (!home.empty())
            stdfs::remove_all(home, ec);
    }
};
// Built with the program's static objects, so its constructor should not lean on statics of other
// source files, whose order is not fixed.
const TrashAside trashAside;

// Replaces what the file held. Binary mode keeps "\r\n" as given on every system.
void writeBytes(const stdfs::path& p, const std::string& bytes)
{
    stdfs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}
} // namespace

GameFolder::GameFolder(bool standard, const std::u8string& nameEnd) : root_(makeTempRoot(nameEnd))
{
    // Leaves the new folder empty.
    if (!standard)
        return;
    file("totala.exe", "game executable");
    file("totala1.hpi", "archive");
    file("readme.txt", "game readme");
    folder("Korvan/TC-Cavedog TA");
    file("Korvan/TC-Cavedog TA/info.txt", "The game as shipped.\r\n");
    folder("Korvan/AI-Cavedog AI");
    file("Korvan/AI-Cavedog AI/info.txt", "The game's own AI.\r\n");
    folder("Korvan/Map-Misc");
    folder("Korvan/Unit-Misc");
    for (const char* f : {"selTC.txt", "selAI.txt", "selRaces.txt", "selMods.txt", "selMaps.txt",
                          "selUnits.txt", "selZoXM.txt"})
        file(std::string("Korvan/KVN-Sel/") + f, "\r\n");
    file("Korvan/KVN-Changes/Internal.txt", "MKDIRS\r\nMOVES\r\n");
    file("Korvan/KVN-Changes/Human.txt", "");
}

GameFolder::~GameFolder()
{
    std::error_code ec;
    // A test may have taken away rights on the root, which would stop the removal; folders further
    // down are not touched. Errors go to ec, so neither call throws from the destructor over them.
    stdfs::permissions(root_, stdfs::perms::owner_all, stdfs::perm_options::add, ec);
    stdfs::remove_all(root_, ec);
    platform::forgetFolderCache();
}

std::string GameFolder::taDir() const
{
    return platform::toProgramPath(root_);
}

// Only builds text and never looks at the disk: "Korvan/KVN-Sel" becomes taDir() followed by
// "\Korvan\KVN-Sel".
std::string GameFolder::path(const std::string& relative) const
{
    std::string r = relative;
    std::replace(r.begin(), r.end(), '/', '\\');
    return taDir() + "\\" + r;
}

// The reverse of path's conversion: backslashes become slashes, so a backslash always separates
// and can't be part of a name.
stdfs::path GameFolder::native(const std::string& relative) const
{
    std::string r = relative;
    std::replace(r.begin(), r.end(), '\\', '/');
#ifdef _WIN32
    // UTF-8, as program paths are (a plain string there would be taken in the ANSI code page).
    return root_ / stdfs::path(std::u8string(r.begin(), r.end()));
#else
    return root_ / r;
#endif
}

GameFolder& GameFolder::file(const std::string& relative, const std::string& bytes)
{
    writeBytes(native(relative), bytes);
    return *this;
}

GameFolder& GameFolder::folder(const std::string& relative)
{
    stdfs::create_directories(native(relative));
    return *this;
}

GameFolder& GameFolder::release(catalogue::ReleaseKind kind, const std::string& displayName,
                                const Release& content)
{
    const std::string base =
        "Korvan/" + catalogue::folderPrefix(kind) + korvan::fs::toFolderForm(displayName);
    // Made first, so a release without any content still has its folder.
    folder(base);
    for (const auto& [name, bytes] : content.files)
        file(base + "/" + name, bytes);
    // Written after content.files, so a non-empty info replaces an "info.txt" given there; the
    // codes and the readme do likewise.
    if (!content.info.empty())
        file(base + "/info.txt", content.info);
    // hasCodes lets a test have the file even with no codes in it.
    if (content.hasCodes || !content.codes.empty())
        file(base + "/ccodes.txt", platform::joinLines(content.codes));
    if (!content.readme.empty())
        file(base + "/readme.txt", content.readme);
    return *this;
}

GameFolder& GameFolder::loose(catalogue::ReleaseKind kind, const std::string& fileName,
                              const std::string& bytes)
{
    return file(std::string("Korvan/") + catalogue::info(kind).looseFolder + "/" + fileName, bytes);
}

bool GameFolder::exists(const std::string& relative) const
{
    std::error_code ec;
    // Looks at the link itself, so a link whose target is gone still exists here.
    if (!stdfs::exists(stdfs::symlink_status(native(relative), ec)))
        return false;
    // Each name as spelled: a file system that ignores letter case finds "maps" for "Maps",
    // and the tests ask which spelling is on the disk.
    static const bool exact = namesDifferInCase(root_);
    // Where case matters, the lookup above already proved the spelling. The answer is worked out
    // once, from the first folder asked, and kept for the process.
    if (exact)
        return true;
    // Walks down one level at a time, comparing with the names the disk lists. Asked for
    // "maps/a.txt" when the disk has "Maps", it finds no match at the first level and returns
    // false.
    stdfs::path at = root_;
    for (const auto& part : stdfs::path(relative).relative_path()) {
        // A trailing slash yields an empty last part, which names no entry.
        if (part == "." || part.empty())
            continue;
        bool found = false;
        for (auto it = stdfs::directory_iterator(at, ec); !ec && it != stdfs::directory_iterator();
             it.increment(ec))
            if (it->path().filename() == part) {
                found = true;
                break;
            }
        if (!found)
            return false;
        at /= part;
    }
    return true;
}

// A file that can't be opened reads as empty, so use exists to tell a missing file from an empty
// one.
std::string GameFolder::read(const std::string& relative) const
{
    std::ifstream in(native(relative), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::map<std::string, std::string> GameFolder::snapshot() const
{
    std::map<std::string, std::string> out;
    for (auto it = stdfs::recursive_directory_iterator(root_);
         it != stdfs::recursive_directory_iterator(); ++it) {
        const std::string rel = stdfs::relative(it->path(), root_).generic_string();
        // Follows links, so a link to a folder is listed with a slash, though the iteration does
        // not go into it.
        if (it->is_directory())
            out[rel + "/"] = "";
        else
            out[rel] = read(rel);
    }
    return out;
}

std::map<std::string, std::string> GameFolder::contentSnapshot() const
{
    auto all = snapshot();
    for (auto it = all.begin(); it != all.end();) {
        const std::string& k = it->first;
        // rfind from position 0 tests for a prefix. The two folders' own keys end in a slash and
        // so match as well, while ".lock" counts anywhere in the path.
        const bool program = k.rfind("Korvan/KVN-Sel/", 0) == 0 ||
                             k.rfind("Korvan/KVN-Changes/", 0) == 0 ||
                             k.find(".lock") != std::string::npos;
        // erase returns the next entry; k refers into the erased one, so it must not be used after
        // this.
        it = program ? all.erase(it) : std::next(it);
    }
    return all;
}

} // namespace korvan::test
