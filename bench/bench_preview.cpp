// The weapon part of the preview of a setup, against floors in plain C and zlib. (The file
// part, through korvan-cli plan, is bench_plan.)
//
// weapon_preview_20000/korvan: previewWeaponIDs for a setup of 200 releases of 100 files
// each (half in a sub-folder): its 10,000 top-level files opened where they are, as
// archives, none of them one. weapon_preview_20000/floor: each of those files opened, its
// first four bytes read, closed, and the 256 report lines built. Target: at most 1.5x.
// weapon_preview/korvan: the same over four archives of 500 weapon files each (zlib and
// LZ77). weapon_preview/floor: each archive's bytes read whole, its weapon files inflated
// (packed with zlib when the folder is made), scanned, booked, the report built. Target: at
// most 4x (set from its first measurement against this floor: the archives' own directory,
// decryption and LZ77 weigh in with files this small).
#include "QuietHost.h"
#include "WeaponFloor.h"
#include "conflict/HpiWriter.h"
#include "conflict/WeaponPreview.h"
#include "engine/Session.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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
    Run run(setup());
    std::vector<std::string> paths;
    for (const auto& a : run.session.previewFiles().archives)
        paths.push_back(platform::toNative(a.path).string());
    for (auto _ : state) {
        std::size_t read = 0;
        for (const auto& path : paths) {
            char head[4];
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0) {
                read += ::read(fd, head, sizeof head) == 4;
                ::close(fd);
            }
        }
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(bench::reportOf({}).size());
    }
}

void WeaponPreview20000Korvan(benchmark::State& state)
{
    Run run(setup());
    const auto archives = run.session.previewFiles().archives;
    previewWeapons(state, archives, "target: 1.5x");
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
    std::vector<std::string> native;
    std::vector<std::vector<bench::PackedFile>> packed; // each archive's weapon files
    Archives()
    {
        std::mt19937 rng(5);
        const char* names[] = {"ccdata.ccx", "rev31.gp3", "totala1.hpi", "xpack.ufo"};
        for (int a = 0; a < 4; ++a) {
            std::vector<conflict::HpiWriteEntry> entries;
            packed.emplace_back();
            for (int f = 0; f < 500; ++f) {
                entries.push_back(
                    {"weapons\\pack" + std::to_string(a) + "_" + std::to_string(f) + ".tdf",
                     weaponFile(rng, a, f)});
                packed.back().push_back(bench::pack(entries.back().bytes));
            }
            for (int f = 0; f < 200; ++f)
                entries.push_back(
                    {"units\\UNIT" + std::to_string(f) + ".FBI", std::string(1500, 'u')});
            conflict::HpiWriteOptions options;
            options.method = a % 2 ? conflict::HpiMethod::Lz77 : conflict::HpiMethod::Zlib;
            options.key = a % 2 ? 0x7D : 0;
            const std::string path = folder.taDir + "\\" + names[a];
            conflict::writeHpi(path, entries, options);
            list.push_back({path, "\"Pack\" Unit", names[a]});
            native.push_back(platform::toNative(path).string());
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
    const Archives& a = archives();
    z_stream zs{};
    inflateInit(&zs);
    std::string bytes, text, section;
    for (auto _ : state) {
        std::vector<bench::Booking> booked(a.native.size());
        for (std::size_t i = 0; i < a.native.size(); ++i) {
            benchmark::DoNotOptimize(bench::readWhole(a.native[i], bytes));
            for (const auto& f : a.packed[i]) {
                bench::inflateInto(zs, f, text);
                bench::scanInto(text, booked[i], section);
            }
        }
        benchmark::DoNotOptimize(bench::reportOf(booked).size());
    }
    inflateEnd(&zs);
}

void WeaponPreviewKorvan(benchmark::State& state)
{
    previewWeapons(state, archives().list, "target: 4x");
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

BENCHMARK(WeaponPreview20000Floor)->Name("weapon_preview_20000/floor")->Apply(fastestOf<15>);
BENCHMARK(WeaponPreview20000Korvan)->Name("weapon_preview_20000/korvan")->Apply(fastestOf<15>);
BENCHMARK(WeaponPreviewFloor)->Name("weapon_preview/floor")->Apply(fastestOf<15>);
BENCHMARK(WeaponPreviewKorvan)->Name("weapon_preview/korvan")->Apply(fastestOf<15>);

BENCHMARK_MAIN();
