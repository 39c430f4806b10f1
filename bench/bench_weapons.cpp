// The weapon-ID finder over a game folder whose 20 archives hold 2,000 weapon files (100
// each, zlib and LZ77, 160 MB in all, with unit files beside them), over a small one of
// 4 archives holding 2,000 files of one to four weapons (weapon_ids_small), and over one
// archive of 400 weapon files (weapon_ids_one, 32 MB), which the workers must share.
//
// weapon_ids_Nt/korvan: korvan-cli weapon-ids on N threads (the setting KORVAN_THREADS),
// scratch folder cleared before and after, every file scanned, the report built and printed
// to /dev/null.
// weapon_ids_Nt/floor: the job's unavoidable work in plain C and zlib on N threads: each
// archive's bytes read whole (pread), its weapon files' 64 KiB chunks inflated (packed with
// zlib when the folder is made, for the LZ77 archives as well), every line scanned for a
// section name and its ID, the names booked under their IDs per archive and merged in the
// archives' order, and the 256 report lines built and printed to /dev/null. Target: at the
// machine's thread count at most 1.1x.
// weapon_ids_one_Nt/floor: the same work over the one archive, its files taken one at a
// time by the N threads (each file's share of the archive read with pread), booked per file
// and merged in the files' order.
//
// The 4-thread result carries the peak memory of a child process that runs the finder,
// above the child at rest (getrusage's peak resident size). Target: at most 16 MB.
#include "PeakMemory.h"
#include "QuietHost.h"
#include "WeaponFloor.h"
#include "cli/Cli.h"
#include "conflict/HpiWriter.h"
#include "conflict/WeaponIdFinder.h"
#include "fs/FileOps.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace stdfs = std::filesystem;
using namespace korvan;
using namespace korvan::conflict;

namespace {

using korvan::test::QuietHost;

// A weapon file as mods write them: weapons of about 1.2 KB each, as in the published files,
// each with an ID, its keys, a damage block and comments of both kinds.
std::string weaponFile(std::mt19937& rng, int archive, int file, int weapons)
{
    std::string out = "// Weapons of pack " + std::to_string(archive) + "\r\n";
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
               "\texplosiongaf=fx;\r\n\texplosionart=explode2;\r\n"
               "\twaterexplosiongaf=fx;\r\n\twaterexplosionart=h2o;\r\n"
               "\tlavaexplosiongaf=fx;\r\n\tlavaexplosionart=lavasplashsm;\r\n"
               "\tsoundstart=lasrfir1;\r\n\tsoundhit=lasrhit1;\r\n\tsoundtrigger=1;\r\n"
               "\tfirestarter=40;\r\n\tedgeeffectiveness=0.75;\r\n\tenergypershot=25;\r\n"
               "\ttolerance=3000;\r\n\tturret=1;\r\n\tbeamweapon=1;\r\n\tduration=0.1;\r\n"
               "\taccuracy=350;\r\n\tburnblow=1;\r\n\tnoselfdamage=1;\r\n";
        if (rng() % 3 == 0)
            out += "/*\r\n\tburst=3;\r\n\tburstrate=0.1;\r\n*/\r\n";
        out += "\t[DAMAGE]\r\n\t\t{\r\n\t\tdefault=" + std::to_string(10 + rng() % 90) +
               ";\r\n\t\tarmcom=50;\r\n\t\tcorcom=50;\r\n\t\tarmvulc=10;\r\n"
               "\t\tcorbuzz=10;\r\n\t\tarmsilo=20;\r\n\t\tcorsilo=20;\r\n"
               "\t\tarmfort=5;\r\n\t\tcorfort=5;\r\n\t\t}\r\n\t}\r\n";
    }
    return out;
}

struct Game
{
    stdfs::path root;
    std::string taDir;
    std::size_t weaponBytes = 0;
    std::vector<std::string> archivePaths;              // native
    std::vector<std::vector<bench::PackedFile>> packed; // per archive, its weapon files

    // `weapons(rng)`: how many weapons the next file holds.
    template <class Weapons>
    Game(const char* name, int archives, int filesPerArchive, Weapons weapons)
    {
        std::random_device rd;
        root = stdfs::temp_directory_path() /
               (std::string("korvan-bench-") + name + "-" + std::to_string(rd()));
        stdfs::create_directories(root / "Korvan");
        taDir = platform::toProgramPath(root);
        (void)platform::writeFile(taDir + "\\totala.exe", "not an archive");
        std::mt19937 rng(5);
        for (int a = 0; a < archives; ++a) {
            std::vector<HpiWriteEntry> entries;
            packed.emplace_back();
            for (int f = 0; f < filesPerArchive; ++f) {
                entries.push_back(
                    {"weapons\\pack" + std::to_string(a) + "_" + std::to_string(f) + ".tdf",
                     weaponFile(rng, a, f, weapons(rng))});
                weaponBytes += entries.back().bytes.size();
                packed.back().push_back(bench::pack(entries.back().bytes));
            }
            for (int f = 0; f < 50; ++f)
                entries.push_back(
                    {"units\\UNIT" + std::to_string(f) + ".FBI", std::string(1500, 'u')});
            HpiWriteOptions options;
            options.method = a % 2 ? HpiMethod::Lz77 : HpiMethod::Zlib;
            options.key = a % 2 ? 0x7D : 0;
            char file[32];
            std::snprintf(file, sizeof file, "pack%02d.%s", a, a % 2 ? "ufo" : "gp3");
            writeHpi(taDir + "\\" + file, entries, options);
            archivePaths.push_back((root / file).string());
        }
    }
    ~Game()
    {
        std::error_code ec;
        stdfs::remove_all(root, ec);
    }
};

// 20 archives of 100 files of 8 to 208 weapons (about 80 KB a file, 160 MB in all).
Game& game()
{
    static Game g("weapons", 20, 100, [](std::mt19937& rng) { return 8 + int(rng() % 201); });
    return g;
}

// 4 archives of 500 files of one to four weapons (2.5 MB in all).
Game& smallGame()
{
    static Game g("weapons-small", 4, 500, [](std::mt19937& rng) { return 1 + int(rng() % 4); });
    return g;
}

// One archive of 400 files like those of game() (32 MB).
Game& oneArchive()
{
    static Game g("weapons-one", 1, 400, [](std::mt19937& rng) { return 8 + int(rng() % 201); });
    return g;
}

void setThreads(unsigned threads)
{
    ::setenv("KORVAN_THREADS", std::to_string(threads).c_str(), 1);
}

std::FILE* devNull()
{
    static std::FILE* f = std::fopen("/dev/null", "w");
    return f;
}

// A floor's round: `work` run on `threads` threads (this one among them), then the report of
// what it booked, merged in order, printed; the report's lines.
template <class Work>
std::size_t floorRound(unsigned threads, Work& work, const std::vector<bench::Booking>& booked)
{
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    const std::string report = bench::reportOf(booked);
    std::fwrite(report.data(), 1, report.size(), devNull());
    return static_cast<std::size_t>(std::count(report.begin(), report.end(), '\n'));
}

void weaponIdsFloor(benchmark::State& state, Game& g, unsigned threads)
{
    std::size_t lines = 0;
    for (auto _ : state) {
        std::vector<bench::Booking> perArchive(g.archivePaths.size());
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            z_stream zs{};
            inflateInit(&zs);
            std::string archive, text, section;
            for (std::size_t a; (a = next++) < g.archivePaths.size();) {
                // The archive's bytes, read whole.
                benchmark::DoNotOptimize(bench::readWhole(g.archivePaths[a], archive));
                for (const bench::PackedFile& f : g.packed[a]) {
                    bench::inflateInto(zs, f, text);
                    bench::scanInto(text, perArchive[a], section);
                }
            }
            inflateEnd(&zs);
        };
        lines += floorRound(threads, work, perArchive);
    }
    if (lines != 256 * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("the floor's report is not 256 lines");
}

// The floor over one archive: its files shared out one at a time.
void weaponIdsFloorByFile(benchmark::State& state, Game& g, unsigned threads)
{
    const std::vector<bench::PackedFile>& files = g.packed.at(0);
    // Where each file's packed bytes would lie in the archive, one after the other.
    std::vector<std::size_t> at(files.size() + 1, 0);
    for (std::size_t f = 0; f < files.size(); ++f) {
        at[f + 1] = at[f];
        for (const std::string& chunk : files[f].chunks)
            at[f + 1] += chunk.size();
    }
    const int fd = ::open(g.archivePaths.at(0).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        state.SkipWithError("the archive does not open");
        return;
    }
    std::size_t lines = 0;
    for (auto _ : state) {
        std::vector<bench::Booking> perFile(files.size());
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            z_stream zs{};
            inflateInit(&zs);
            std::string bytes, text, section;
            for (std::size_t f; (f = next++) < files.size();) {
                bytes.resize(at[f + 1] - at[f]);
                benchmark::DoNotOptimize(
                    ::pread(fd, bytes.data(), bytes.size(), static_cast<off_t>(at[f])));
                bench::inflateInto(zs, files[f], text);
                bench::scanInto(text, perFile[f], section);
            }
            inflateEnd(&zs);
        };
        lines += floorRound(threads, work, perFile);
    }
    ::close(fd);
    if (lines != 256 * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("the floor's report is not 256 lines");
}

// Peak memory of a child that runs the finder on this many threads, above the child at rest.
std::string memoryLabel(const Game& g, unsigned threads)
{
    const auto mb = bench::childPeakMb("--peak-child '" + g.taDir + "' " + std::to_string(threads));
    if (!mb)
        return "memory not measured";
    char label[160];
    std::snprintf(label, sizeof label,
                  "peak %.1f MB above the program at rest, %.0f MB of weapon files; target: 16 MB",
                  *mb, g.weaponBytes / 1048576.0);
    return label;
}

int peakChild(const std::string& taDir, unsigned threads)
{
    QuietHost host;
    fs::FileOps files(host);
    setThreads(threads);
    const long before = bench::peakKb();
    const std::string report = findWeaponIDConflicts(files, taDir);
    std::printf("%ld %ld\n", before, bench::peakKb());
    return report.empty() ? 1 : 0;
}

void weaponIdsKorvan(benchmark::State& state, Game& g, unsigned threads, bool withMemory,
                     bool atMachine)
{
    std::string label = std::to_string(threads) + " thread" + (threads == 1 ? "" : "s");
    if (withMemory)
        label += "; " + memoryLabel(g, threads);
    if (atMachine)
        label += "; target: 1.1x";
    setThreads(threads);
    const std::vector<std::string> args{"--ta", g.root.string(), "weapon-ids"};
    for (auto _ : state)
        if (cli::runCli(args, devNull(), devNull(), nullptr) != 0)
            state.SkipWithError("weapon-ids failed");
    ::unsetenv("KORVAN_THREADS");
    state.SetLabel(label);
}

void registerAll()
{
    auto add = [](const std::string& name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), fn)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.2)
            ->Repetitions(7);
    };
    const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned threads : {1u, 4u, machine}) {
        if (threads == machine && (machine == 1 || machine == 4))
            continue;
        const std::string t = std::to_string(threads) + "t";
        add("weapon_ids_" + t + "/floor",
            [threads](benchmark::State& s) { weaponIdsFloor(s, game(), threads); });
        add("weapon_ids_small_" + t + "/floor",
            [threads](benchmark::State& s) { weaponIdsFloor(s, smallGame(), threads); });
        add("weapon_ids_" + t + "/korvan", [threads, machine](benchmark::State& s) {
            weaponIdsKorvan(s, game(), threads, threads == 4, threads == machine);
        });
        add("weapon_ids_small_" + t + "/korvan", [threads](benchmark::State& s) {
            weaponIdsKorvan(s, smallGame(), threads, false, false);
        });
        add("weapon_ids_one_" + t + "/floor",
            [threads](benchmark::State& s) { weaponIdsFloorByFile(s, oneArchive(), threads); });
        add("weapon_ids_one_" + t + "/korvan", [threads](benchmark::State& s) {
            weaponIdsKorvan(s, oneArchive(), threads, false, false);
        });
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--peak-child") == 0)
        return peakChild(argv[2], static_cast<unsigned>(std::atoi(argv[3])));
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
