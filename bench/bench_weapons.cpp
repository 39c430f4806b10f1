// The weapon-ID finder over a game folder whose four archives hold 2,000 weapon files
// (500 each, zlib and LZ77, with unit and page files beside them).
//
// weapon_ids/korvan: findWeaponIDConflicts, scratch folder cleared before and after, every
// file read and scanned, the report built. weapon_ids/floor: extracting the same files into
// the scratch folder (HPIOpen, extractHPIFolder, HPIClose over the same listing), the folder
// removed untimed after each pass. Target: at most 1.5x.
#include "QuietHost.h"
#include "conflict/HpiWriter.h"
#include "conflict/WeaponIdFinder.h"
#include "conflict/modHPIUtil.h"
#include "fs/FileOps.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace stdfs = std::filesystem;
using namespace korvan;
using namespace korvan::conflict;

namespace {

constexpr int kArchives = 4;
constexpr int kWeaponFilesPerArchive = 500;

using korvan::test::QuietHost;

// A weapon file as mods write them: a few weapons, each with an ID, a damage block and
// comments of both kinds.
std::string weaponFile(std::mt19937& rng, int archive, int file)
{
    std::string out = "// Weapons of pack " + std::to_string(archive) + "\r\n";
    const int weapons = 1 + static_cast<int>(rng() % 4);
    for (int w = 0; w < weapons; ++w) {
        out += "[W" + std::to_string(archive) + "_" + std::to_string(file) + "_" +
               std::to_string(w) + "]\r\n\t{\r\n";
        out += "\tID=" + std::to_string(rng() % 256) + ";\r\n";
        out += "\tname=Heavy laser;\r\n\trendertype=0;\r\n\tlineofsight=1;\r\n"
               "\trange=" +
               std::to_string(200 + rng() % 800) +
               ";\r\n"
               "\treloadtime=1.2;\t// seconds\r\n\tweaponvelocity=800;\r\n"
               "\tareaofeffect=8;\r\n\tcolor=144;\t/* PURPLE */\r\n\tcolor2=217;\r\n"
               "\texplosiongaf=fx;\r\n\texplosionart=explode2;\r\n";
        if (rng() % 3 == 0)
            out += "/*\r\n\tburst=3;\r\n\tburstrate=0.1;\r\n*/\r\n";
        out += "\t[DAMAGE]\r\n\t\t{\r\n\t\tdefault=" + std::to_string(10 + rng() % 90) +
               ";\r\n\t\tarmcom=50;\r\n\t\t}\r\n\t}\r\n";
    }
    return out;
}

struct Game
{
    stdfs::path root;
    std::string taDir;
    std::vector<std::string> archives; // file names, listing order

    Game()
    {
        std::random_device rd;
        root = stdfs::temp_directory_path() / ("korvan-bench-weapons-" + std::to_string(rd()));
        stdfs::create_directories(root / "Korvan");
        taDir = platform::toProgramPath(root);
        platform::writeFile(taDir + "\\totala.exe", "not an archive");
        std::mt19937 rng(5);
        const char* names[kArchives] = {"ccdata.ccx", "rev31.gp3", "totala1.hpi", "xpack.ufo"};
        for (int a = 0; a < kArchives; ++a) {
            std::vector<HpiWriteEntry> entries;
            for (int f = 0; f < kWeaponFilesPerArchive; ++f)
                entries.push_back(
                    {"weapons\\pack" + std::to_string(a) + "_" + std::to_string(f) + ".tdf",
                     weaponFile(rng, a, f)});
            for (int f = 0; f < 200; ++f)
                entries.push_back(
                    {"units\\UNIT" + std::to_string(f) + ".FBI", std::string(1500, 'u')});
            HpiWriteOptions options;
            options.method = a % 2 ? HpiMethod::Lz77 : HpiMethod::Zlib;
            options.key = a % 2 ? 0x7D : 0;
            writeHpi(taDir + "\\" + names[a], entries, options);
        }
    }
    ~Game()
    {
        std::error_code ec;
        stdfs::remove_all(root, ec);
    }
};

Game& game()
{
    static Game g;
    return g;
}

void WeaponIdsFloor(benchmark::State& state)
{
    QuietHost host;
    fs::FileOps files(host);
    const std::string& taDir = game().taDir;
    for (auto _ : state) {
        fs::NameList archives;
        files.fileArray(archives, taDir);
        platform::makeFolder(taDir + "\\Korvan\\KVN-WID");
        for (const auto& name : archives) {
            const std::int32_t h = HPIOpen(taDir + "\\" + name);
            if (h != 0)
                extractHPIFolder(files, taDir, h, "weapons", "tdf", "KVN-WID", true);
            HPIClose(h);
        }
        state.PauseTiming();
        platform::removeTree(taDir + "\\Korvan\\KVN-WID");
        state.ResumeTiming();
    }
}

void WeaponIdsKorvan(benchmark::State& state)
{
    QuietHost host;
    fs::FileOps files(host);
    std::size_t lines = 0;
    for (auto _ : state)
        lines += platform::splitLines(findWeaponIDConflicts(files, game().taDir)).size();
    if (lines != 256 * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("the report is not 256 lines");
    state.SetLabel("target: 1.5x");
}

} // namespace

BENCHMARK(WeaponIdsFloor)
    ->Name("weapon_ids/floor")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(WeaponIdsKorvan)
    ->Name("weapon_ids/korvan")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

BENCHMARK_MAIN();
