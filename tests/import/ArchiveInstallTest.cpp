// Installing from downloads made here with libarchive's writer and Korvan's HPI writer.
#include "import/ArchiveInstall.h"

#include "ArchiveMaker.h"
#include "GameFolder.h"
#include "Portable.h"
#include "ScriptedHost.h"
#include "catalogue/InstallStaging.h"
#include "conflict/HpiWriter.h"
#include "engine/Session.h"
#include "platform/Platform.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace korvan::importer {
namespace {

using catalogue::ReleaseKind;
using test::PackFormat;
using test::PackItem;
namespace sfs = std::filesystem;

// Each test makes a download, scans it into an ArchivePlan and installs that plan. Scan and
// install are separate steps, so a test can check the proposal, or alter the plan, before anything
// reaches the game folder.
class ArchiveInstallTest : public ::testing::Test
{
protected:
    // A download beside the game folder, never inside it.
    std::string download(const std::string& name, PackFormat format,
                         const std::vector<PackItem>& items)
    {
        const auto file = downloads_ / name;
        test::writeArchive(file, format, items);
        return platform::toProgramPath(file);
    }
    // For contents the archive writer can't produce, such as a bare game archive, a damaged one or
    // raw entry names. Binary mode keeps the bytes from being altered on Windows.
    std::string downloadBytes(const std::string& name, const std::string& bytes)
    {
        sfs::create_directories(downloads_);
        std::ofstream(downloads_ / name, std::ios::binary) << bytes;
        return platform::toProgramPath(downloads_ / name);
    }
    ArchivePlan scan(const std::string& archive)
    {
        std::string error;
        auto plan = scanArchive(archive, error);
        EXPECT_TRUE(plan) << error;
        // A failed scan is recorded as a test failure and an empty plan is returned, so callers
        // don't dereference a missing value.
        return plan ? *plan : ArchivePlan{};
    }
    InstallResult install(const ArchivePlan& plan, ReleaseKind kind, const std::string& name,
                          const InstallOptions& options = {})
    {
        return installArchive(host, game.taDir(), plan, kind, name, options);
    }
    // Names the temporary folders still standing directly below "Korvan", recognised by
    // "Installing" in their names. It should be empty after every ending except a kill.
    std::vector<std::string> stagingLeft() const
    {
        std::vector<std::string> left;
        for (const auto& e : sfs::directory_iterator(game.root() / "Korvan"))
            if (e.path().filename().string().find("Installing") != std::string::npos)
                left.push_back(e.path().filename().string());
        return left;
    }

    test::GameFolder game;
    test::ScriptedHost host;
    // Derived from game.root(), so game has to be declared first. As a sibling of the game folder
    // it stays out of the snapshots that compare the game before and after.
    sfs::path downloads_ = game.root().parent_path() / (game.root().filename().string() + "-dl");

    // TearDown runs while the members are still alive; GameFolder knows nothing of this sibling
    // folder.
    void TearDown() override { sfs::remove_all(downloads_); }
};

// One folder entry and six files, all below "Arm Plus". The texts differ in their line ends on
// purpose, and the last file is large enough to need more than a small buffer.
std::vector<PackItem> wrappedRace()
{
    return {{.path = "Arm Plus/", .kind = PackItem::Folder},
            {.path = "Arm Plus/info.txt", .bytes = "Three units\nand a commander\n"},
            {.path = "Arm Plus/ccodes.txt", .bytes = "CC\r\nZW\r\n"},
            {.path = "Arm Plus/ReadMe.txt", .bytes = "read me"},
            {.path = "Arm Plus/units/ARMPCOM.fbi", .bytes = "[UNITINFO]{}"},
            {.path = "Arm Plus/units/armptank.fbi", .bytes = "[UNITINFO]{}"},
            {.path = "Arm Plus/anims/armp.gaf", .bytes = std::string(70000, 'g')}};
}

// Runs the same release through each packing format, so nothing in its test may depend on one
// format's features.
class EveryFormat : public ArchiveInstallTest, public ::testing::WithParamInterface<PackFormat>
{
};

TEST_P(EveryFormat, wrappedRaceIsProposedAndInstalledWhole)
{
    const auto plan = scan(download(std::string("armplus.") + test::packFormatName(GetParam()),
                                    GetParam(), wrappedRace()));
    // The one folder around everything is cut from the installed paths and serves as the proposed
    // name instead.
    EXPECT_EQ(plan.wrapFolder, "Arm Plus");
    EXPECT_EQ(plan.kind.kind, ReleaseKind::Race);
    EXPECT_EQ(plan.name.name, "Arm Plus");
    EXPECT_TRUE(plan.certain());
    // The plan holds text prepared for the wizard's boxes: CR LF line ends, and codes joined by
    // spaces. The files themselves are installed unchanged, as the ccodes.txt check below shows.
    EXPECT_EQ(plan.about, "Three units\r\nand a commander\r\n");
    EXPECT_EQ(plan.codes, "CC ZW");
    EXPECT_TRUE(plan.hasReadme);
    EXPECT_TRUE(plan.refused.empty());

    const auto before = game.snapshot();
    const auto result = install(plan, plan.kind.kind, plan.name.name);
    ASSERT_EQ(result.status, InstallStatus::Installed) << result.message;
    EXPECT_EQ(result.folder, game.taDir() + "\\Korvan\\Race-Arm Plus");
    // Six, not seven: the folder entry is not counted as a file.
    EXPECT_EQ(result.filesWritten, 6u);
    EXPECT_EQ(game.read("Korvan/Race-Arm Plus/units/ARMPCOM.fbi"), "[UNITINFO]{}");
    EXPECT_EQ(game.read("Korvan/Race-Arm Plus/anims/armp.gaf"), std::string(70000, 'g'));
    EXPECT_EQ(game.read("Korvan/Race-Arm Plus/ccodes.txt"), "CC\r\nZW\r\n");
    // Removing the new release's own entries from the later snapshot must leave exactly the
    // earlier one, which proves that nothing else was added, changed or deleted.
    auto after = game.snapshot();
    for (auto it = after.begin(); it != after.end();)
        it = it->first.rfind("Korvan/Race-Arm Plus/", 0) == 0 ? after.erase(it) : ++it;
    EXPECT_EQ(after, before);
    EXPECT_TRUE(stagingLeft().empty());
    EXPECT_FALSE(host.progress.empty());
}

INSTANTIATE_TEST_SUITE_P(Downloads, EveryFormat,
                         ::testing::Values(PackFormat::Zip, PackFormat::SevenZip,
                                           PackFormat::TarGz),
                         [](const auto& testInfo) {
                             std::string n = test::packFormatName(testInfo.param);
                             // Test names can't contain a dot, so "tar.gz" is respelled.
                             return n == "tar.gz" ? std::string("targz") : "f" + n;
                         });

TEST_F(ArchiveInstallTest, hostileEntriesAreRefusedAndNothingLandsOutside)
{
    const std::vector<PackItem> items = {
        {.path = "maps/ok.ufo", .bytes = "fine"},
        {.path = "../../escape.txt", .bytes = "out"},
        {.path = "/tmp/korvan-absolute.txt", .bytes = "out"},
        {.path = "maps/../../../up.txt", .bytes = "out"},
        {.path = "maps/link", .kind = PackItem::Symlink, .linkTarget = "/etc"},
        {.path = "maps/link/passwd", .bytes = "through the link"},
        {.path = "maps/hard", .kind = PackItem::Hardlink, .linkTarget = "/etc/passwd"},
        {.path = "maps/fifo", .kind = PackItem::Fifo},
        {.path = "maps/null", .kind = PackItem::CharDevice},
        {.path = "maps/OK.UFO", .bytes = "other case"},
        {.path = "maps/ok.ufo", .bytes = "again"},
        {.path = "maps/tab\there", .bytes = "control"},
        {.path = "maps/\x1b]0;owned\x07", .bytes = "terminal title"},
        {.path = "maps/stream.txt:x", .bytes = "colon"}};
    // A tar can carry links, pipes and devices as entries, which this list needs.
    const auto plan = scan(download("hostile.tar.gz", PackFormat::TarGz, items));

    std::vector<std::string> refused = plan.refused;
    // Names shown escaped: they are printed on the player's terminal.
    const std::vector<std::string> expected = {
        "../../escape.txt: a \"..\" in its path",
        "/tmp/korvan-absolute.txt: an absolute path",
        "maps/../../../up.txt: a \"..\" in its path",
        "maps/link: a link",
        "maps/hard: a link",
        "maps/fifo: a pipe",
        "maps/null: a device",
        "maps/OK.UFO: differs only in letter case from \"maps\\ok.ufo\"",
        "maps/ok.ufo: the path of an earlier entry",
        "maps/tab\\x09here: a control character in its name",
        "maps/\\x1B]0;owned\\x07: a control character in its name",
        "maps/stream.txt:x: a \":\" in its name"};
    // The refusals come in the archive's order. Of the fourteen entries twelve are refused,
    // leaving "maps/ok.ufo" and "maps/link/passwd".
    EXPECT_EQ(refused, expected);

    const auto before = game.snapshot();
    // Refused entries don't make the install fail; the rest of the plan still goes in.
    const auto result = install(plan, ReleaseKind::Map, "Hostile");
    ASSERT_EQ(result.status, InstallStatus::Installed) << result.message;
    // The file below the refused link is a plain file of the release's own "link" folder.
    EXPECT_EQ(game.read("Korvan/Map-Hostile/maps/ok.ufo"), "fine");
    EXPECT_EQ(game.read("Korvan/Map-Hostile/maps/link/passwd"), "through the link");
    auto after = game.snapshot();
    for (auto it = after.begin(); it != after.end();)
        it = it->first.rfind("Korvan/Map-Hostile/", 0) == 0 ? after.erase(it) : ++it;
    EXPECT_EQ(after, before);
    EXPECT_FALSE(sfs::exists("/tmp/korvan-absolute.txt"));
    EXPECT_FALSE(sfs::exists(game.root().parent_path() / "escape.txt"));
    // Where "maps/../../../up.txt" would land if followed from the release: out of "maps", out of
    // "Map-Hostile", out of "Korvan", into the game folder.
    EXPECT_FALSE(sfs::exists(game.root() / "up.txt"));
    // The player reads what was left out.
    EXPECT_NE(host.logText.find("Not installed: maps/link: a link"), std::string::npos);
}

TEST_F(ArchiveInstallTest, korvansOwnPlacesAreRefused)
{
    // The rule ignores letter case, as "korvan/" shows, and looks only at the top of the release:
    // "units/korvan-cli" is an ordinary file.
    const std::vector<PackItem> items = {{.path = "units/ok.fbi", .bytes = "fine"},
                                         {.path = "korvan/KVN-Sel/selTC.txt", .bytes = "x"},
                                         {.path = "korvan-cli", .bytes = "x"},
                                         {.path = "Korvan.exe", .bytes = "x"},
                                         {.path = "units/korvan-cli", .bytes = "deep is fine"}};
    const auto plan = scan(download("own.zip", PackFormat::Zip, items));
    EXPECT_EQ(plan.refused,
              (std::vector<std::string>{
                  "korvan/KVN-Sel/selTC.txt: a place of Korvan's own in the game folder",
                  "korvan-cli: a place of Korvan's own in the game folder",
                  "Korvan.exe: a place of Korvan's own in the game folder"}));
    ASSERT_EQ(plan.files.size(), 2u);
}

TEST_F(ArchiveInstallTest, bombIsRefusedBeforeTheFirstByte)
{
    // 200 MB of zeros pack to a few hundred KB.
    const auto plan =
        scan(download("bomb.zip", PackFormat::Zip,
                      {{.path = "maps/zero.ufo", .bytes = std::string(200 << 20, '\0')}}));
    // Makes sure the case is a real one: 200 MiB out of less than 2 MiB is a ratio above 100.
    ASSERT_LT(plan.archiveSize, 2u << 20);
    const auto result = install(plan, ReleaseKind::Map, "Bomb");
    // Refused means stopped before unpacking, on the sizes the archive states. Failed, in the next
    // test, means stopped while unpacking.
    EXPECT_EQ(result.status, InstallStatus::Refused);
    EXPECT_NE(result.message.find("archive bomb"), std::string::npos) << result.message;
    EXPECT_FALSE(game.exists("Korvan/Map-Bomb"));
    EXPECT_TRUE(stagingLeft().empty());
}

TEST_F(ArchiveInstallTest, sizesThatLieAreCaughtWhileUnpackingAndLeaveNothing)
{
    auto plan = scan(download("liar.zip", PackFormat::Zip,
                              {{.path = "a.ufo", .bytes = "small"},
                               {.path = "b.ufo", .bytes = std::string(3 << 20, '\0')}}));
    // As if the headers had not said how large the entries are.
    for (auto& f : plan.files)
        f.sizeKnown = false;
    // With neither single sizes nor a total, the checks made before unpacking have nothing to
    // object to, so the running count during unpacking has to catch the excess.
    plan.totalSize = 0;

    // The 3 MiB of zeros in "b.ufo" pass the 1 MiB floor and, packed to a few KB, lie far above a
    // ratio of 50.
    InstallOptions tight;
    tight.limits.ratioFloor = 1 << 20;
    tight.limits.maxRatio = 50;
    auto result = install(plan, ReleaseKind::Map, "Liar", tight);
    EXPECT_EQ(result.status, InstallStatus::Failed);
    EXPECT_NE(result.message.find("archive bomb"), std::string::npos) << result.message;

    // Here the ratio limits keep their defaults and the plain byte limit of 1 MiB is what 3 MiB
    // runs into. The message names the setting that changes it.
    InstallOptions small;
    small.limits.maxBytes = 1 << 20;
    result = install(plan, ReleaseKind::Map, "Liar", small);
    EXPECT_EQ(result.status, InstallStatus::Failed);
    EXPECT_NE(result.message.find("KORVAN_INSTALL_LIMIT"), std::string::npos) << result.message;
    // "a.ufo" comes first and is small, so a failure at "b.ufo" must also take back what was
    // already unpacked.
    EXPECT_FALSE(game.exists("Korvan/Map-Liar"));
    EXPECT_TRUE(stagingLeft().empty());
}

TEST_F(ArchiveInstallTest, fullDiskIsRefusedBeforeWriting)
{
    const auto plan = scan(download("big.zip", PackFormat::Zip,
                                    {{.path = "maps/a.ufo", .bytes = std::string(1 << 20, 'x')}}));
    InstallOptions full;
    std::string asked;
    // Replaces the real disk query. The answer is 4 MiB for 1 MiB of content and is still refused,
    // so the install demands room beyond the bare size of the files.
    full.freeSpace = [&](const std::string& folder) -> std::optional<std::uint64_t> {
        asked = folder;
        return 4u << 20;
    };
    const auto result = install(plan, ReleaseKind::Map, "Big", full);
    EXPECT_EQ(result.status, InstallStatus::Refused);
    EXPECT_NE(result.message.find("free"), std::string::npos) << result.message;
    // The space is asked for the folder in which the release is built, since that may lie on
    // another disk than the download.
    EXPECT_EQ(asked, game.taDir() + "\\Korvan");
    EXPECT_FALSE(game.exists("Korvan/Map-Big"));
    EXPECT_TRUE(stagingLeft().empty());
    // A refusal comes before the log window opens, so there is none for the player to close.
    EXPECT_EQ(host.logOpens, 0);
}

TEST_F(ArchiveInstallTest, existingReleaseIsNeverReplaced)
{
    test::GameFolder::Release old;
    old.files["maps/old.ufo"] = "old";
    game.release(ReleaseKind::Map, "Lakes", old);
    const auto plan =
        scan(download("lakes.zip", PackFormat::Zip, {{.path = "maps/new.ufo", .bytes = "new"}}));
    const auto before = game.snapshot();
    // Any letter case names the same release.
    const auto result = install(plan, ReleaseKind::Map, "LAKES");
    EXPECT_EQ(result.status, InstallStatus::NameTaken);
    // The message repeats the name as it was typed, not as the existing folder spells it.
    EXPECT_EQ(result.message, "A Map named \"LAKES\" exists already. Please choose another name.");
    EXPECT_EQ(game.snapshot(), before);
    // A name with a forbidden character gets a status of its own. Installing does not clean the
    // name as the wizard does.
    EXPECT_EQ(install(plan, ReleaseKind::Map, "Lak?es").status, InstallStatus::BadName);
}

TEST_F(ArchiveInstallTest, closingTheProgressWindowCancelsAndLeavesNothing)
{
    std::vector<PackItem> items;
    // Twenty files leave plenty of work after the fifth pump, so the close arrives in the middle
    // of the install.
    for (int i = 0; i < 20; ++i)
        items.push_back(
            {.path = "maps/m" + std::to_string(i) + ".ufo", .bytes = std::string(1000, 'm')});
    const auto plan = scan(download("many.7z", PackFormat::SevenZip, items));
    // A pump is where the window's events are handled, so this acts like a player closing the log
    // there. The install has to notice it by itself; no call tells it.
    host.onPump = [&] {
        if (host.pumps == 5)
            host.logClose();
    };
    const auto before = game.snapshot();
    const auto result = install(plan, ReleaseKind::Map, "Many");
    EXPECT_EQ(result.status, InstallStatus::Cancelled);
    // Equal snapshots also mean that the temporary folder and the files already unpacked are gone.
    EXPECT_EQ(game.snapshot(), before);
}

// A solid 7z and a tar.gz are listed by decompressing them whole: the read shows its
// progress in the log window, and closing it stops the read with nothing left behind.
class LongRead : public ArchiveInstallTest, public ::testing::WithParamInterface<PackFormat>
{
};

TEST_P(LongRead, showsItsProgressAndClosingTheLogCancelsIt)
{
    // The big file can't be compressed, so about 3 MiB must really be read, in several pieces.
    // "info.txt" stands behind it and is reached only by going through it.
    const auto archive =
        download(std::string("big.") + test::packFormatName(GetParam()), GetParam(),
                 {{.path = "units/ARMPCOM.fbi", .bytes = "c"},
                  {.path = "anims/big.gaf", .bytes = test::incompressibleBytes(3 << 20)},
                  {.path = "info.txt", .bytes = "read after the big file"}});
    // Counted so that a temporary file left beside the download would show.
    const auto downloadsBefore = std::distance(sfs::directory_iterator(downloads_), {});
    const auto before = game.snapshot();

    // Quick enough: the working window only.
    auto read = readDownload(host, archive, {.progressAfter = std::chrono::hours(1)});
    // With an hour's delay the log never opens; the working window is shown once and taken away
    // again.
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_EQ(host.logOpens, 0);
    EXPECT_TRUE(host.progress.empty());
    EXPECT_EQ(host.workingShown, 1);
    EXPECT_EQ(host.workingHidden, 1);

    // No delay: the log opens with the first progress instead of only for slow reads.
    const ScanOptions atOnce{.progressAfter = std::chrono::milliseconds(0)};
    read = readDownload(host, archive, atOnce);
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_EQ(read.plan->files.size(), 3u);
    EXPECT_EQ(read.plan->kind.kind, ReleaseKind::Race);
    EXPECT_EQ(host.logOpens, 1);
    EXPECT_EQ(host.logHeading, "Reading " + platform::toNative(archive).string());
    EXPECT_FALSE(host.logVisible()); // closed again for the wizard
    // The host's counts run on over both reads, so 2 means once for each.
    EXPECT_EQ(host.workingHidden, 2);
    const auto wholeRead = host.progress;
    ASSERT_GE(wholeRead.size(), 4u) << "read in pieces, each one shown";
    EXPECT_LT(wholeRead.front().first, wholeRead.back().first);
    // Each pair holds the amount done and the total. This asks for at least nine tenths without
    // fractions: with a total of 1000, done must be 900 or more.
    EXPECT_GE(wholeRead.back().first * 10, wholeRead.back().second * 9);

    host.progress.clear();
    // Pumps keep counting from the earlier reads, so the close is set relative to this point: the
    // second pump of the next read.
    const int pumpsBefore = host.pumps;
    host.onPump = [&] {
        if (host.pumps == pumpsBefore + 2)
            host.logClose();
    };
    read = readDownload(host, archive, atOnce);
    // Cancelling is a third outcome beside a plan and an error. The error text stays empty, so a
    // caller must look at cancelled before reporting a failure.
    EXPECT_TRUE(read.cancelled);
    EXPECT_FALSE(read.plan);
    EXPECT_EQ(read.error, "");
    EXPECT_LT(host.progress.size(), wholeRead.size()) << "the read stopped at the close";
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(game.snapshot(), before);
    EXPECT_EQ(std::distance(sfs::directory_iterator(downloads_), {}), downloadsBefore);
}

// Zip is left out because its directory lists the entries without decompressing them, so no long
// read arises.
INSTANTIATE_TEST_SUITE_P(Downloads, LongRead,
                         ::testing::Values(PackFormat::SevenZip, PackFormat::TarGz),
                         [](const auto& testInfo) {
                             return testInfo.param == PackFormat::TarGz ? std::string("targz")
                                                                        : std::string("f7z");
                         });

TEST_F(ArchiveInstallTest, bareGameArchivesAreMapsOrUnitsByWhatTheyHold)
{
    conflict::HpiWriteOptions options;
    // The contents decide between the two kinds: files in "maps" make a map, files in "units" a
    // unit, whether the archive ends in .ufo or .hpi.
    const std::string map = conflict::buildHpi(
        {{.path = "maps\\Lakes.tnt", .bytes = "tnt"}, {.path = "maps\\Lakes.ota", .bytes = "ota"}},
        options);
    const std::string unit =
        conflict::buildHpi({{.path = "units\\armfoo.fbi", .bytes = "fbi"}}, options);

    const auto mapPlan = scan(downloadBytes("Lakes.ufo", map));
    // The download is itself a game archive, so it is installed as one file, byte for byte, rather
    // than unpacked.
    EXPECT_TRUE(mapPlan.bareHpi);
    EXPECT_EQ(mapPlan.kind.kind, ReleaseKind::Map);
    EXPECT_EQ(mapPlan.name.name, "Lakes");
    EXPECT_TRUE(mapPlan.certain());
    ASSERT_EQ(install(mapPlan, ReleaseKind::Map, "Lakes").status, InstallStatus::Installed);
    EXPECT_EQ(game.read("Korvan/Map-Lakes/Lakes.ufo"), map);

    const auto unitPlan = scan(downloadBytes("armfoo.hpi", unit));
    EXPECT_EQ(unitPlan.kind.kind, ReleaseKind::Unit);

    std::string error;
    // The first 30 bytes alone are a damaged archive. It must give an error, not a plan with fewer
    // files.
    EXPECT_FALSE(scanArchive(downloadBytes("broken.ufo", map.substr(0, 30)), error));
    EXPECT_FALSE(error.empty());
    // The ending doesn't make an archive; the contents are checked.
    EXPECT_FALSE(scanArchive(downloadBytes("notes.zip", "just some text"), error));
}

TEST_F(ArchiveInstallTest, mapArchiveInsideAZipIsAMap)
{
    const std::string map = conflict::buildHpi({{.path = "maps\\Dunes.tnt", .bytes = "tnt"}}, {});
    const auto plan = scan(
        download("dunes_map.zip", PackFormat::Zip,
                 {{.path = "Dunes.ufo", .bytes = map}, {.path = "INFO.TXT", .bytes = "Sand"}}));
    // "Dunes.ufo" lies at the top with no folder to hint at its kind, so the scan has to look
    // inside the nested archive.
    EXPECT_EQ(plan.kind.kind, ReleaseKind::Map);
    EXPECT_TRUE(plan.kind.certain);
    // Without a wrapping folder the name comes from the download's file name, not from the map
    // inside.
    EXPECT_EQ(plan.name.name, "dunes_map");
    EXPECT_EQ(plan.about, "Sand\r\n");
    // A top folder of the game's own is no wrapping folder.
    const auto maps =
        scan(download("m.zip", PackFormat::Zip, {{.path = "maps/a.tnt", .bytes = "t"}}));
    EXPECT_TRUE(maps.wrapFolder.empty());
    // Targets are program paths, with backslashes, whatever the archive used.
    EXPECT_EQ(maps.files.at(0).target, "maps\\a.tnt");
}

TEST_F(ArchiveInstallTest, releaseFolderNameSettlesTheKindOrStandsBesideTheContents)
{
    // A race bringing AI scripts, named a race by its folder: no doubt left.
    auto plan = scan(download("corp.zip", PackFormat::Zip,
                              {{.path = "Race-Core Prime/units/CORPCOM.fbi", .bytes = "c"},
                               {.path = "Race-Core Prime/ai/CORPHARD.ai", .bytes = "a"}}));
    EXPECT_EQ(plan.kind.kind, ReleaseKind::Race);
    EXPECT_TRUE(plan.kind.certain);
    EXPECT_FALSE(plan.kind.ambiguous());
    // Named a map, holding a race: the name's kind first, the contents' beside it.
    plan = scan(download("odd.zip", PackFormat::Zip,
                         {{.path = "Map-Odd/units/CORPCOM.fbi", .bytes = "c"}}));
    EXPECT_EQ(plan.kind.kind, ReleaseKind::Map);
    // Name and contents disagree, so the kind is only a proposal. The candidates are in order of
    // preference, and the first equals kind.
    EXPECT_FALSE(plan.kind.certain);
    EXPECT_EQ(plan.kind.candidates,
              (std::vector<ReleaseKind>{ReleaseKind::Map, ReleaseKind::Race}));
}

// Downloads are opened by Korvan's own reader: on Windows by their UTF-16 name.
TEST_F(ArchiveInstallTest, downloadNamedBeyondAsciiIsRead)
{
    // A path made from a u8 literal is converted from UTF-8 whatever the locale, so the file gets
    // the same name on every system.
    const auto file = downloads_ / sfs::path(u8"Seen f\u00fcr Zwei.7z");
    test::writeArchive(file, PackFormat::SevenZip, {{.path = "maps/a.tnt", .bytes = "t"}});
    const auto plan = scan(platform::toProgramPath(file));
    ASSERT_EQ(plan.files.size(), 1u);
    EXPECT_EQ(plan.name.name, "Seen fr Zwei"); // through the display-name rule
    ASSERT_EQ(install(plan, ReleaseKind::Map, "Seen").status, InstallStatus::Installed);
    EXPECT_EQ(game.read("Korvan/Map-Seen/maps/a.tnt"), "t");
}

// Windows' own zipper names entries in the OEM code page, other tools in flagged UTF-8, 7z
// in UTF-16: one release whichever it was, here and on Windows, whatever the locale.
TEST_F(ArchiveInstallTest, namesBeyondAsciiReadAlikeFromEveryMaker)
{
    // The UTF-8 form every variant must arrive at, and the one used to read the files back.
    const std::string top = "Gr\u00f6\u00dfere V\u00f6lker/";
    const std::string unit = "units/\u00dcbung.fbi";
    // 0x94 is the o with two dots and 0xE1 the sharp s. The literals are split so that a following
    // "e" or "b" isn't taken as another hex digit.
    const std::string oemTop = "Gr\x94\xE1" // CP437 and CP850 alike
                               "ere V\x94lker/";
    const std::string oemUnit = "units/\x9A"
                                "bung.fbi";
    struct Made
    {
        const char* name;
        std::string bytes;
    };
    // The same two files three times over. The flag passed to rawNameZip says whether the zip
    // declares its names as UTF-8; without it the reader must take them as OEM bytes.
    const std::vector<Made> made{
        {"oem.zip", test::rawNameZip({{.path = oemTop + "info.txt", .bytes = "About"},
                                      {.path = oemTop + oemUnit, .bytes = "[UNITINFO]{}"}},
                                     false)},
        {"utf8.zip", test::rawNameZip({{.path = top + "info.txt", .bytes = "About"},
                                       {.path = top + unit, .bytes = "[UNITINFO]{}"}},
                                      true)},
        {"utf16.7z",
         test::packArchive(PackFormat::SevenZip, {{.path = top + "info.txt", .bytes = "About"},
                                                  {.path = top + unit, .bytes = "[UNITINFO]{}"}})}};
    for (const auto& m : made) {
        SCOPED_TRACE(m.name);
        const auto plan = scan(downloadBytes(m.name, m.bytes));
        EXPECT_TRUE(plan.refused.empty()) << plan.refused.front();
        // The plan's wrap folder has no slash at the end, so it is cut from the expected text.
        EXPECT_EQ(plan.wrapFolder, top.substr(0, top.size() - 1));
        ASSERT_EQ(plan.files.size(), 2u);
        // All three go into one game folder, so each needs its own release name; otherwise the
        // second would end as NameTaken.
        const std::string name = std::string("Drei ") + m.name;
        ASSERT_EQ(install(plan, ReleaseKind::Mod, name).status, InstallStatus::Installed);
        EXPECT_EQ(game.read("Korvan/Mod-" + name + "/" + unit), "[UNITINFO]{}");
    }
}

TEST_F(ArchiveInstallTest, foldersInOtherLetterCaseAreOneFolder)
{
    const auto plan = scan(
        download("case.zip", PackFormat::Zip,
                 {{.path = "Maps/a.tnt", .bytes = "a"}, {.path = "maps/b.tnt", .bytes = "b"}}));
    EXPECT_TRUE(plan.refused.empty());
    ASSERT_EQ(install(plan, ReleaseKind::Map, "Case").status, InstallStatus::Installed);
    // The spelling met first wins: "b.tnt" goes into "Maps", even on a disk where "maps" would be
    // a second folder. Files that differ only in case are refused instead, as the refusal test
    // above shows.
    EXPECT_EQ(game.read("Korvan/Map-Case/Maps/b.tnt"), "b");
}

// A child installing is killed in the middle; the next start leaves no trace of it.
TEST_F(ArchiveInstallTest, killDuringUnpackingLeavesNoReleaseAfterTheNextStart)
{
#ifdef _WIN32
    GTEST_SKIP() << "a process killed at a chosen moment needs fork and signals";
#else
    // Thirty files, so the kill at the tenth pump falls while unpacking is still going on.
    std::vector<PackItem> items;
    for (int i = 0; i < 30; ++i)
        items.push_back(
            {.path = "units/u" + std::to_string(i) + ".fbi", .bytes = std::string(5000, 'u')});
    const auto plan = scan(download("units.zip", PackFormat::Zip, items));
    const auto before = game.contentSnapshot();

    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        auto* child = new test::ScriptedHost; // never destroyed: the child ends by a kill
        // SIGKILL can't be caught, so no destructor or cleanup of the install runs, much as when
        // the power fails.
        child->onPump = [child] {
            if (child->pumps == 10)
                ::kill(::getpid(), SIGKILL);
        };
        // Should the install finish without the kill, the child leaves by _exit, which skips the
        // test program's own cleanup. The parent then sees a normal exit and fails its check for a
        // signal.
        installArchive(*child, game.taDir(), plan, ReleaseKind::Unit, "Units", {});
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_FALSE(stagingLeft().empty()); // killed half-way: the temporary folder is there
    // The release is built under a temporary name, so a half-filled folder never bears the
    // release's name.
    EXPECT_FALSE(game.exists("Korvan/Unit-Units"));

    engine::Session session(host);
    // Set before Init, which may ask questions while starting; without an answer ready the test
    // would depend on the host's default.
    host.answerAllWith(true);
    ASSERT_EQ(session.Init(game.taDir(), ""), engine::Next::Continue);
    EXPECT_TRUE(stagingLeft().empty());
    EXPECT_FALSE(game.exists("Korvan/Unit-Units"));
    // The start has removed the remains and left no other trace in the contents.
    EXPECT_EQ(game.contentSnapshot(), before);
#endif
}

TEST_F(ArchiveInstallTest, leftoverOfARunningInstallerIsKept)
{
    // Lives to the end of the test, like an installer still at work. The cleanup has to tell its
    // folder from one whose process has died, or a second start would delete files being unpacked.
    catalogue::StagingFolder busy;
    const platform::Status made = busy.make(game.taDir() + "\\Korvan");
    ASSERT_TRUE(made) << made.message();
    // The result is the number of folders removed.
    EXPECT_EQ(catalogue::removeLeftoverStaging(game.taDir() + "\\Korvan"), 0);
    EXPECT_TRUE(platform::isFolder(busy.path()));
}

} // namespace
} // namespace korvan::importer

namespace korvan::importer {
namespace {

TEST(InstallLimits, sizeLimitSettingTakesBytesOrKMG)
{
    // Letters count in powers of 1024 in either case, and a "B" may follow: "64KB" is 64 * 1024 =
    // 65536. Text that can't be read, such as "lots" or the unknown unit in "5T", gives the
    // default of 4 GiB rather than an error or no limit.
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"1G", 1ull << 30}, {"500m", 500ull << 20}, {"64KB", 64ull << 10},
        {"123456", 123456}, {"lots", 4ull << 30},   {"5T", 4ull << 30}};
    for (const auto& [text, bytes] : cases) {
        korvan::test::setEnv("KORVAN_INSTALL_LIMIT", text);
        EXPECT_EQ(InstallLimits::fromSettings().maxBytes, bytes) << text;
    }
    // The variable belongs to the process, so it is removed before other tests read it. The last
    // check then shows the default without a setting.
    korvan::test::unsetEnv("KORVAN_INSTALL_LIMIT");
    EXPECT_EQ(InstallLimits::fromSettings().maxBytes, 4ull << 30);
}

} // namespace
} // namespace korvan::importer
