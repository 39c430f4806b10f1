#include "cli/Cli.h"

#include <optional>

#include "catalogue/Catalogue.h"
#include "catalogue/SelectionStore.h"
#include "cli/TerminalHost.h"
#include "fs/FileOps.h"
#include "platform/Platform.h"

namespace korvan::cli
{

namespace
{

const char* kUsage =
    "usage: korvan-cli [--ta DIR] COMMAND [ARGS]\n"
    "commands:\n"
    "  list [KIND]     the releases of a kind (all kinds when none is named), selected ones\n"
    "                  marked with '*'; KIND is tc, ai, race, mod, map or unit\n";

// The game folder: --ta, else the program's own folder when it holds the data directory,
// else the setting KORVAN_TA_DIR.
std::optional<std::string> findTaDir(const std::optional<std::string>& given, std::FILE* err)
{
    auto hasData = [](const std::string& dir) { return platform::isFolder(dir + "\\Korvan"); };
    if (given) {
        std::string dir = platform::toProgramPath(std::filesystem::absolute(*given));
        if (hasData(dir))
            return dir;
        std::fprintf(err, "The Korvan Data Files seem to be missing in \"%s\".\n", given->c_str());
        return std::nullopt;
    }
    std::string exe = platform::executablePath();
    const size_t cut = exe.find_last_of('\\');
    if (cut != std::string::npos && hasData(exe.substr(0, cut)))
        return exe.substr(0, cut);
    if (auto env = platform::environment("KORVAN_TA_DIR"); env && hasData(*env))
        return platform::toProgramPath(std::filesystem::absolute(*env));
    std::fprintf(err, "The Korvan Data Files seem to be missing.\n"
                      "Name the game folder with --ta DIR or the setting KORVAN_TA_DIR.\n");
    return std::nullopt;
}

int listCommand(catalogue::Catalogue& cat, fs::FileOps& files,
                const std::vector<std::string>& rest, std::FILE* out, std::FILE* err)
{
    std::vector<catalogue::ReleaseKind> wanted;
    if (rest.empty()) {
        for (const auto& k : catalogue::kinds())
            wanted.push_back(k.kind);
    } else {
        auto kind = catalogue::kindFromName(rest[0]);
        if (!kind || rest.size() > 1) {
            std::fprintf(err, "Unknown release kind \"%s\".\n%s", rest[0].c_str(), kUsage);
            return 2;
        }
        wanted.push_back(*kind);
    }
    files.folderArray(cat.dataFolders, cat.dataDir());
    catalogue::loadSels(cat);
    for (auto kind : wanted) {
        const auto& k = catalogue::info(kind);
        if (wanted.size() > 1)
            std::fprintf(out, "%s:\n", k.tabCaption);
        for (const auto& name : catalogue::listReleases(cat, files, kind)) {
            bool selected = false;
            if (kind == catalogue::ReleaseKind::TC)
                selected = fs::toDisplayForm(cat.selTC) == name;
            else if (kind == catalogue::ReleaseKind::AI)
                selected = fs::toDisplayForm(cat.selAI) == name;
            else
                selected = fs::findInList(cat.selection(kind).names(), name) != -1;
            std::fprintf(out, "%s%s%s\n", wanted.size() > 1 ? "  " : "", selected ? "* " : "  ",
                         name.c_str());
        }
    }
    return 0;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::FILE* out, std::FILE* err, std::FILE* in)
{
    std::optional<std::string> ta;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--ta" && i + 1 < args.size())
            ta = args[++i];
        else if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(kUsage, out);
            return 0;
        } else
            rest.push_back(args[i]);
    }
    if (rest.empty()) {
        std::fputs(kUsage, err);
        return 2;
    }
    const std::string command = rest.front();
    rest.erase(rest.begin());

    TerminalHost host(out, err, in);
    auto taDir = findTaDir(ta, err);
    if (!taDir)
        return 1;
    catalogue::Catalogue cat;
    cat.taDir = *taDir;
    fs::FileOps files(host);
    if (command == "list")
        return listCommand(cat, files, rest, out, err);
    std::fprintf(err, "Unknown command \"%s\".\n%s", command.c_str(), kUsage);
    return 2;
}

} // namespace korvan::cli
