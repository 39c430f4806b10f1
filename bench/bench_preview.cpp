// The preview of a setup.
//
// preview_20000/korvan: the preview's file part (previewFiles) over 200 releases of 100
// files each (half in a sub-folder, one clash between each release and the next): the folder
// read as the startup reset would leave it, every clash decision recorded, the moves, parked
// files and top-level archives listed. preview_20000/floor: the apply's own plan of the same
// selection (buildPlan, its questions answered at once).
// preview_20000/korvan_whole: previewSetup, the file part and the weapon part together (the
// archives read while the plan is built). Target: at most 1.5x.
// weapon_preview_20000/korvan: the preview's weapon part for that setup: its 10,000
// top-level files opened where they are, as archives. weapon_preview_20000/floor: the full
// check's extraction over the same setup laid in (HpiArchive::open and extractHPIFolder over
// the game folder's listing). Target: at most 1x.
// weapon_preview/korvan and /floor: the same two over four archives of 500 weapon files each.
#include "QuietHost.h"
#include "conflict/ExtractQueue.h"
#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"
#include "conflict/WeaponIdFinder.h"
#include "conflict/WeaponPreview.h"
#include "engine/Session.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>

namespace stdfs = std::filesystem;
using namespace korvan;

namespace {

constexpr int kReleases = 200;
constexpr int kFilesPerRelease = 100;

struct Folder
{
    stdfs::path root;
    std::string taDir;
    explicit Folder(const char* what)
    {
        std::random_device rd;
        root = stdfs::temp_directory_path() /
               (std::string("korvan-bench-") + what + "-" + std::to_string(rd()));
        for (const char* d : {"Korvan/KVN-Sel", "Korvan/KVN-Changes", "Korvan/TC-Cavedog TA",
                              "Korvan/AI-Cavedog AI", "objects3d"})
            stdfs::create_directories(root / d);
        taDir = platform::toProgramPath(root);
        (void)platform::writeFile(taDir + "\\totala.exe", "game");
        (void)platform::writeFile(taDir + "\\Korvan\\KVN-Changes\\Internal.txt",
                                  "MKDIRS\r\nMOVES\r\n");
    }
    ~Folder()
    {
        std::error_code ec;
        stdfs::remove_all(root, ec);
    }
};

std::string taDirRel(int r)
{
    return "Unit-Pack" + std::to_string(r);
}

void makeReleases(const Folder& g)
{
    for (int r = 0; r < kReleases; ++r) {
        const std::string rel = g.taDir + "\\Korvan\\" + taDirRel(r);
        (void)platform::makeFolders(rel + "\\objects3d");
        for (int f = 0; f < kFilesPerRelease; ++f) {
            const bool sub = f % 2 == 1;
            // The last file of each release is the first of the next one's.
            const bool shared = f == kFilesPerRelease - 1;
            const std::string name = "u" + std::to_string(shared ? r + 1 : r) + "_" +
                                     std::to_string(shared ? 1 : f) + (sub ? ".3do" : ".ufo");
            (void)platform::writeFile(rel + (sub ? "\\objects3d\\" : "\\") + name, "data");
        }
    }
}

struct Run
{
    test::QuietHost host;
    engine::Session session{host};
    explicit Run(const Folder& g)
    {
        host.answer = true;
        session.runLockWait = std::chrono::milliseconds(0);
        session.cat().taDir = g.taDir;
        for (int r = 0; r < kReleases; ++r)
            session.cat().selection.choose(catalogue::ReleaseKind::Unit,
                                           "Pack" + std::to_string(r));
    }
};

Folder& setup()
{
    static Folder g("preview");
    static bool made = (makeReleases(g), true);
    (void)made;
    return g;
}

// The same setup laid in, for the full check.
Folder& applied()
{
    static Folder g("preview-applied");
    static bool made = [] {
        makeReleases(g);
        Run run(g);
        return run.session.moveFiles();
    }();
    (void)made;
    return g;
}

void PreviewFloor(benchmark::State& state)
{
    Run run(setup());
    for (auto _ : state) {
        catalogue::ConflictRules none;
        engine::RuleDecider decider(run.session.rules(), none, true);
        benchmark::DoNotOptimize(
            run.session.buildPlan(decider, [](const std::string&) { return true; }));
    }
}

void PreviewKorvan(benchmark::State& state)
{
    Run run(setup());
    std::size_t clashes = 0;
    for (auto _ : state)
        clashes = run.session.previewFiles().clashes.size();
    if (clashes != kReleases - 1)
        state.SkipWithError("the preview missed clashes");
    state.SetLabel("the file part");
}

void PreviewWhole(benchmark::State& state)
{
    Run run(setup());
    for (auto _ : state)
        benchmark::DoNotOptimize(run.session.previewSetup().weapons.report.size());
    state.SetLabel("target: 1.5x");
}

void extractLikeTheFullCheck(benchmark::State& state, const std::string& taDir)
{
    test::QuietHost host;
    fs::FileOps files(host);
    for (auto _ : state) {
        fs::NameList names;
        files.fileArray(names, taDir);
        (void)platform::makeFolder(taDir + "\\Korvan\\KVN-WID");
        conflict::WorkerPool pool; // one for the whole pass, as the full check has
        for (const auto& name : names) {
            std::string error;
            if (const auto archive = conflict::HpiArchive::open(taDir + "\\" + name, error))
                conflict::extractHPIFolder(files, taDir, pool, *archive, "weapons", "tdf",
                                           "KVN-WID", true);
        }
        state.PauseTiming();
        (void)platform::removeTree(taDir + "\\Korvan\\KVN-WID");
        state.ResumeTiming();
    }
}

void previewWeapons(benchmark::State& state, const std::vector<conflict::WeaponArchive>& list,
                    const char* target)
{
    std::size_t lines = 0;
    for (auto _ : state)
        lines += platform::splitLines(conflict::previewWeaponIDs(list).report).size();
    if (lines != 256 * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("the report is not 256 lines");
    state.SetLabel(target);
}

void WeaponPreview20000Floor(benchmark::State& state)
{
    extractLikeTheFullCheck(state, applied().taDir);
}

void WeaponPreview20000Korvan(benchmark::State& state)
{
    Run run(setup());
    const auto archives = run.session.previewFiles().archives;
    previewWeapons(state, archives, "target: 1x");
}

std::string weaponFile(std::mt19937& rng, int archive, int file)
{
    std::string out = "// Weapons of pack " + std::to_string(archive) + "\r\n";
    const int weapons = 1 + static_cast<int>(rng() % 4);
    for (int w = 0; w < weapons; ++w) {
        out += "[W" + std::to_string(archive) + "_" + std::to_string(file) + "_" +
               std::to_string(w) + "]\r\n\t{\r\n\tID=" + std::to_string(rng() % 256) +
               ";\r\n\tname=Heavy laser;\r\n\trange=" + std::to_string(200 + rng() % 800) +
               ";\r\n\treloadtime=1.2;\t// seconds\r\n\tcolor=144;\t/* PURPLE */\r\n"
               "\t[DAMAGE]\r\n\t\t{\r\n\t\tdefault=50;\r\n\t\t}\r\n\t}\r\n";
    }
    return out;
}

struct Archives
{
    Folder folder{"weapon-preview"};
    std::vector<conflict::WeaponArchive> list;
    Archives()
    {
        std::mt19937 rng(5);
        const char* names[] = {"ccdata.ccx", "rev31.gp3", "totala1.hpi", "xpack.ufo"};
        for (int a = 0; a < 4; ++a) {
            std::vector<conflict::HpiWriteEntry> entries;
            for (int f = 0; f < 500; ++f)
                entries.push_back(
                    {"weapons\\pack" + std::to_string(a) + "_" + std::to_string(f) + ".tdf",
                     weaponFile(rng, a, f)});
            for (int f = 0; f < 200; ++f)
                entries.push_back(
                    {"units\\UNIT" + std::to_string(f) + ".FBI", std::string(1500, 'u')});
            conflict::HpiWriteOptions options;
            options.method = a % 2 ? conflict::HpiMethod::Lz77 : conflict::HpiMethod::Zlib;
            options.key = a % 2 ? 0x7D : 0;
            const std::string path = folder.taDir + "\\" + names[a];
            conflict::writeHpi(path, entries, options);
            list.push_back({path, "\"Pack\" Unit", names[a]});
        }
    }
};

Archives& archives()
{
    static Archives a;
    return a;
}

void WeaponPreviewFloor(benchmark::State& state)
{
    extractLikeTheFullCheck(state, archives().folder.taDir);
}

void WeaponPreviewKorvan(benchmark::State& state)
{
    previewWeapons(state, archives().list, "target: 1x");
}

template <int Runs> void fastestOf(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(Runs)
        ->ComputeStatistics("min", [](const std::vector<double>& times) {
            return *std::min_element(times.begin(), times.end());
        });
}

} // namespace

BENCHMARK(PreviewFloor)->Name("preview_20000/floor")->Apply(fastestOf<15>);
BENCHMARK(PreviewKorvan)->Name("preview_20000/korvan")->Apply(fastestOf<15>);
BENCHMARK(PreviewWhole)->Name("preview_20000/korvan_whole")->Apply(fastestOf<15>);
BENCHMARK(WeaponPreview20000Floor)->Name("weapon_preview_20000/floor")->Apply(fastestOf<15>);
BENCHMARK(WeaponPreview20000Korvan)->Name("weapon_preview_20000/korvan")->Apply(fastestOf<15>);
BENCHMARK(WeaponPreviewFloor)->Name("weapon_preview/floor")->Apply(fastestOf<15>);
BENCHMARK(WeaponPreviewKorvan)->Name("weapon_preview/korvan")->Apply(fastestOf<15>);

BENCHMARK_MAIN();
