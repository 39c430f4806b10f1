// Fuzzes the TAM conversions with the input as the package's data file. The package, a file
// beside it and the game folder are made once; after each conversion nothing outside the new
// release folder may have changed, the release must lie directly in the data directory, and
// every file the result list names must exist. The release is then removed again.
#include "FuzzCheck.h"
#include "QuietHost.h"
#include "fs/FileOps.h"
#include "import/TamConversion.h"
#include "platform/Platform.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using korvan::fuzz::check;

using namespace korvan;
namespace sfs = std::filesystem;

std::string slurp(const sfs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void put(const sfs::path& path, const std::string& bytes)
{
    sfs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every entry below the root (folders end in "/"), with the bytes of each file.
std::map<std::string, std::string> snapshot(const sfs::path& root)
{
    std::map<std::string, std::string> out;
    for (const auto& e : sfs::recursive_directory_iterator(root)) {
        const std::string rel = e.path().lexically_relative(root).generic_string();
        if (e.is_directory())
            out[rel + "/"] = "";
        else
            out[rel] = slurp(e.path());
    }
    return out;
}

struct Game
{
    sfs::path root;
    std::map<std::string, std::string> before;

    Game()
    {
        char tmpl[] = "/tmp/korvan-fuzz-tam-XXXXXX";
        check(mkdtemp(tmpl) != nullptr);
        root = tmpl;
        sfs::create_directories(root / "Korvan" / "TC-Cavedog TA");
        put(root / "totala.exe", "game");
        put(root / "Downloads" / "secret.txt", "outside the package");
        for (const char* member : {"files/a.hpi", "a.hpi", "pkg(1)", "pkg(2)", "mut.sm",
                                   "mut(1).ccx", "}{mut.ccx", "unit.ufo", "unit.txt"})
            put(root / "Downloads" / "pkg" / member, member);
        before = snapshot(root);
    }
    ~Game() { sfs::remove_all(root); }
};

struct Kind
{
    importer::TamType type;
    const char* dataName;
};
constexpr Kind kKinds[] = {
    {importer::TamType::TC, "pkg.tc"},         {importer::TamType::AI, "pkg.ai"},
    {importer::TamType::Mutator, "mut.tam"},   {importer::TamType::Mutator, "}{mut.tam"},
    {importer::TamType::UnitPack, "pack.pac"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Game game;
    if (size < 1)
        return 0;
    const Kind& kind = kKinds[(data[0] & 0x0F) % std::size(kKinds)];
    const auto target = static_cast<catalogue::ReleaseKind>((data[0] >> 4) % 6);
    const sfs::path dataFile = game.root / "Downloads" / "pkg" / kind.dataName;
    put(dataFile, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

    test::QuietHost host;
    fs::FileOps files{host};
    importer::TamJob job;
    job.taDir = platform::toProgramPath(game.root);
    job.targetKind = target;
    job.dataFile = platform::toProgramPath(dataFile);
    job.dataFileName = kind.dataName;
    importer::convertTAM(kind.type, job, files);

    for (const auto& entry : job.lst3files) {
        check(entry.rfind("\\Korvan\\", 0) == 0);
        check(sfs::is_regular_file(platform::toNative(job.taDir + entry)));
    }
    auto isDataFile = [](const std::string& path) {
        for (const Kind& k : kKinds)
            if (path == std::string("Downloads/pkg/") + k.dataName)
                return true;
        return false;
    };
    const auto after = snapshot(game.root);
    std::vector<sfs::path> releases;
    for (const auto& [path, bytes] : after) {
        if (isDataFile(path))
            continue;
        const auto was = game.before.find(path);
        if (was != game.before.end()) {
            check(was->second == bytes);
            continue;
        }
        // New: only inside a new folder directly in the data directory.
        check(path.rfind("Korvan/", 0) == 0);
        const std::string inData = path.substr(7);
        const std::size_t cut = inData.find('/');
        check(cut != std::string::npos && cut > 0);
        check(game.before.count("Korvan/" + inData.substr(0, cut + 1)) == 0);
        if (cut + 1 == inData.size())
            releases.push_back(game.root / "Korvan" / inData.substr(0, cut));
    }
    for (const auto& [path, bytes] : game.before)
        check(after.count(path) == 1);
    for (const auto& release : releases)
        sfs::remove_all(release);
    return 0;
}
