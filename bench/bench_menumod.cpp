// The build menu modifier's grid and writer steps over 5,000 page layout files (1,250
// builders of four pages) and 5,000 download files (one per unit, as the game names them;
// the pages offer the same 5,000 units): reading both folders into the grids, replacing
// every page read, the two reports, the conversion, the writing of the new download files
// and the neutralising of those read that no new one replaced.
//
// MenuRebuild/korvan: those steps; MenuRebuild/floor: the same files read and written with
// plain system calls: every input file read whole, then every file the steps change or make
// in the two folders written with the bytes they leave there (open, write, ftruncate,
// close), and those they remove unlinked. The input files are laid anew (untimed) before each pass
// of either, in the temporary folder (TMPDIR). Target: at most 1.5x.
#include "QuietHost.h"
#include "fs/FileOps.h"
#include "menumod/BuildMenu.h"
#include "menumod/DownloadWriter.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace stdfs = std::filesystem;
using namespace korvan;

namespace {

constexpr int kPageFiles = 5000;
constexpr int kDownloadFiles = 5000;
constexpr int kPagesPerBuilder = 4;
constexpr int kUnits = kDownloadFiles; // the units the pages and download files offer

std::string unitName(int u)
{
    return std::string("U").append(std::to_string(u));
}

using korvan::test::QuietHost;

// A stock-shaped gadget: the [COMMON] block with every key the game's pages carry.
std::string gadget(int n, const std::string& name, int width, int height, int attribs)
{
    std::string g = "[GADGET" + std::to_string(n) + "]\n\t{\n\t[COMMON]\n\t\t{\n\t\tid=1;\n";
    g += "\t\tassoc=0;\n\t\tname=" + name + ";\n\t\txpos=0;\n\t\typos=27;\n";
    g += "\t\twidth=" + std::to_string(width) + ";\n\t\theight=" + std::to_string(height) + ";\n";
    g += "\t\tattribs=" + std::to_string(attribs) + ";\n\t\tcolorf=15;\n\t\tcolorb=0;\n";
    g += "\t\ttexturenumber=0;\n\t\tfontnumber=0;\n\t\tactive=1;\n\t\tcommonattribs=4;\n";
    return g + "\t\t}\n\t}\n";
}

struct Game
{
    stdfs::path root;
    std::string taDir;
    std::vector<std::pair<stdfs::path, std::string>> inputs; // native path, bytes

    Game()
    {
        std::random_device rd;
        root = stdfs::temp_directory_path() / ("korvan-bench-menumod-" + std::to_string(rd()));
        taDir = platform::toProgramPath(root);
        stdfs::create_directories(root / "Korvan/KVN-zoXM/800x600");
        put(root / "Korvan/KVN-zoXM/BUILDM.GUI", gadget(0, "IGPATCH", 64, 64, 32));
        put(root / "Korvan/KVN-zoXM/dlKILL.TDF", "// no entry\r\n");

        // Builders of four pages each; the first pages offer six units, the later ones
        // mix units and empty slots, as stock pages do.
        const int builders = kPageFiles / kPagesPerBuilder;
        for (int b = 0; b < builders; ++b) {
            for (int p = 1; p <= kPagesPerBuilder; ++p) {
                std::string page = "[GADGET0]\n\t{\n\t[COMMON]\n\t\t{\n\t\tid=0;\n\t\tname=HEADER;"
                                   "\n\t\theight=352;\n\t\t}\n\ttotalgadgets=17;\n\tpanel=ARMPAN;"
                                   "\n\t}\n";
                page += gadget(1, "ARMPREV", 44, 16, 2) + gadget(2, "ARMNEXT", 44, 16, 2);
                for (int s = 0; s < 6; ++s) {
                    std::string unit = "IGPATCH";
                    if (p <= 2 || s % 3 != 2)
                        unit = unitName((b * 17 + p * 6 + s) % kUnits);
                    page += gadget(3 + s, unit, 64, 64, 32);
                }
                for (int o = 0; o < 8; ++o)
                    page += gadget(9 + o, std::string("ARMORDER").append(std::to_string(o)), 55, 31,
                                   64);
                const std::string name =
                    std::string("B").append(std::to_string(b)).append(std::to_string(p));
                inputs.emplace_back(root / "guis" / (name + ".GUI"), page);
            }
        }
        // Each unit's own download file offers it to one to three builders, at asked
        // positions (some of them taken).
        for (int u = 0; u < kDownloadFiles; ++u) {
            std::string file;
            for (int e = 0; e < 1 + u % 3; ++e) {
                const int builder = (u * 7 + e * 131) % builders;
                file += "[MENUENTRY" + std::to_string(e + 1) + "]\n\t{\n\tUNITMENU=B" +
                        std::to_string(builder) + ";\n\tMENU=" + std::to_string(2 + (u + e) % 7) +
                        ";\n\tBUTTON=" + std::to_string((u * 5 + e) % 6) +
                        ";\n\tUNITNAME=" + unitName(u) + ";\n\t}\n";
            }
            inputs.emplace_back(root / "download" / (unitName(u) + ".TDF"), file);
        }
        lay();
    }
    ~Game()
    {
        std::error_code ec;
        stdfs::remove_all(root, ec);
    }
    static void put(const stdfs::path& p, const std::string& bytes)
    {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // The TA directory as the extraction leaves it: only the input files in both folders.
    void lay()
    {
        std::error_code ec;
        for (const char* folder : {"guis", "download"}) {
            stdfs::remove_all(root / folder, ec);
            stdfs::create_directories(root / folder);
        }
        for (const auto& [path, bytes] : inputs)
            put(path, bytes);
        platform::forgetFolderCache();
    }
};

void rebuild(Game& g)
{
    QuietHost host;
    fs::FileOps files(host);
    menumod::BuildMenuTable menus;
    std::vector<std::string> read;
    menumod::buildMenuGrids(files, g.taDir, menus, true, false, &read);
    const menumod::DownloadTable table = menumod::convertMenus(files, menus, false);
    const auto written = menumod::writeDownloadFiles(files, g.taDir, table);
    menumod::neutraliseDownloadFiles(g.taDir, read, written);
    benchmark::DoNotOptimize(table.count());
}

// What the steps leave in the two folders, taken from one pass of them: the floor writes it.
struct Outcome
{
    std::vector<std::pair<stdfs::path, std::string>> files;
    std::vector<stdfs::path> removed;
};

std::string readWhole(const stdfs::path& p)
{
    std::string bytes;
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

Game& game()
{
    static Game g;
    return g;
}

const Outcome& outcome()
{
    static const Outcome o = [] {
        Game& g = game();
        g.lay();
        rebuild(g);
        Outcome out;
        std::map<stdfs::path, const std::string*> before;
        for (const auto& [path, bytes] : g.inputs)
            before[path] = &bytes;
        // Only what changed: a file the steps leave as it was they need not write either.
        for (const char* folder : {"guis", "download"})
            for (const auto& e : stdfs::directory_iterator(g.root / folder))
                if (e.is_regular_file()) {
                    std::string now = readWhole(e.path());
                    const auto was = before.find(e.path());
                    if (was == before.end() || *was->second != now)
                        out.files.emplace_back(e.path(), std::move(now));
                }
        for (const auto& [path, bytes] : g.inputs)
            if (!stdfs::exists(path))
                out.removed.push_back(path);
        g.lay();
        return out;
    }();
    return o;
}

void MenuRebuildFloor(benchmark::State& state)
{
    Game& g = game();
    const Outcome& o = outcome();
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.lay();
        state.ResumeTiming();
        for (const auto& input : g.inputs)
            bytes += readWhole(input.first).size();
        for (const auto& [path, content] : o.files) {
            // Cut to length after writing, not emptied first: on ext4 a file emptied and then
            // written is flushed to the disk when it is closed.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            const ssize_t done = fd < 0 ? -1 : ::write(fd, content.data(), content.size());
            if (done < 0 || ::ftruncate(fd, done) != 0)
                state.SkipWithError("the floor could not write");
            if (fd >= 0)
                ::close(fd);
        }
        for (const auto& path : o.removed)
            ::unlink(path.c_str());
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["written"] = static_cast<double>(o.files.size());
}

void MenuRebuildKorvan(benchmark::State& state)
{
    Game& g = game();
    (void)outcome();
    for (auto _ : state) {
        state.PauseTiming();
        g.lay();
        state.ResumeTiming();
        rebuild(g);
    }
    state.SetLabel("target: 1.5x");
}

} // namespace

BENCHMARK(MenuRebuildFloor)
    ->Name("MenuRebuild/floor")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(9);
BENCHMARK(MenuRebuildKorvan)
    ->Name("MenuRebuild/korvan")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(9);

BENCHMARK_MAIN();
