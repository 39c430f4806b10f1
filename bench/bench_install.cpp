// Installing a release from its download.
//
// Install/korvan: a 200 MB zip of 2,000 files read (its directory first, as the wizard
// does), unpacked into a temporary folder of the data directory and renamed into place as a
// release, through the terminal-less host; Install/floor: `bsdtar -xf` of the same zip into
// a folder on the same disk, started as a process (its start is a few milliseconds of the
// hundreds measured). The written files are removed between runs, outside the timing.
// Target: at most 1.3x.
#include "QuietHost.h"
#include "import/ArchiveInstall.h"
#include "platform/Platform.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace stdfs = std::filesystem;
using namespace korvan;

namespace {

constexpr int kFiles = 2000;
constexpr std::size_t kFileSize = std::size_t{100} * 1024; // 2,000 of them: 200 MB unpacked

// The install's progress window stays open for the whole run.
struct OpenLogHost : test::QuietHost
{
    bool logVisible() override { return true; }
};

struct Download
{
    stdfs::path root, zip;
    std::string taDir;

    Download()
    {
        std::random_device rd;
        root = stdfs::temp_directory_path() / ("korvan-bench-install-" + std::to_string(rd()));
        stdfs::create_directories(root / "TA/Korvan");
        taDir = platform::toProgramPath(root / "TA");
        zip = root / "release.zip";
        // Bytes of a 16-letter alphabet pack to about half, as game data does.
        std::mt19937 random(17);
        std::string bytes(kFileSize, '\0');
        archive* a = archive_write_new();
        archive_write_set_format_zip(a);
        archive_write_open_filename(a, zip.c_str());
        for (int i = 0; i < kFiles; ++i) {
            for (auto& c : bytes)
                c = static_cast<char>('a' + (random() & 15));
            archive_entry* e = archive_entry_new();
            const std::string path =
                "Big Race/units" + std::to_string(i % 20) + "/file" + std::to_string(i) + ".dat";
            archive_entry_set_pathname(e, path.c_str());
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, 0644);
            archive_entry_set_size(e, static_cast<la_int64_t>(bytes.size()));
            archive_write_header(a, e);
            archive_write_data(a, bytes.data(), bytes.size());
            archive_entry_free(e);
        }
        archive_write_close(a);
        archive_write_free(a);
    }
    ~Download() { stdfs::remove_all(root); }
};

Download& download()
{
    static Download d;
    return d;
}

void InstallFloor(benchmark::State& state)
{
    auto& d = download();
    const stdfs::path out = d.root / "TA/Korvan/floor-out";
    for (auto _ : state) {
        state.PauseTiming();
        stdfs::remove_all(out);
        stdfs::create_directories(out);
        state.ResumeTiming();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execlp("bsdtar", "bsdtar", "-xf", d.zip.c_str(), "-C", out.c_str(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("bsdtar failed");
    }
    stdfs::remove_all(out);
}

void InstallKorvan(benchmark::State& state)
{
    auto& d = download();
    OpenLogHost host;
    const std::string archive = platform::toProgramPath(d.zip);
    for (auto _ : state) {
        state.PauseTiming();
        stdfs::remove_all(d.root / "TA/Korvan/Race-Big Race");
        platform::forgetFolderCache();
        state.ResumeTiming();
        std::string error;
        auto plan = importer::scanArchive(archive, error);
        if (!plan) {
            state.SkipWithError(error.c_str());
            break;
        }
        const auto result = importer::installArchive(host, d.taDir, *plan,
                                                     catalogue::ReleaseKind::Race, plan->name.name);
        if (result.status != importer::InstallStatus::Installed ||
            result.filesWritten != static_cast<std::size_t>(kFiles)) {
            state.SkipWithError(result.message.c_str());
            break;
        }
    }
    stdfs::remove_all(d.root / "TA/Korvan/Race-Big Race");
    state.SetLabel("target: 1.3x");
}

// The disk's writeback moves single runs a lot: many single runs, shuffled together by
// bench/run, compared by their medians.
void medianOf9(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->UseRealTime();
}

} // namespace

BENCHMARK(InstallFloor)->Name("Install/floor")->Apply(medianOf9);
BENCHMARK(InstallKorvan)->Name("Install/korvan")->Apply(medianOf9);

BENCHMARK_MAIN();
