#include "EngineRig.h"
#include "engine/FileLister.h"
#include "engine/MainModel.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using korvan::catalogue::ReleaseKind;
using korvan::engine::MainModel;
using korvan::test::EngineRig;

namespace {

struct ModelRig : EngineRig
{
    std::unique_ptr<MainModel> model;
    void load()
    {
        start();
        model = std::make_unique<MainModel>(session);
        model->startLists();
    }
};

} // namespace

#ifndef _WIN32
// A file name the listing hands over (":" is an ordinary byte on Linux) is moved into the
// game folder by the apply; the next start must bring it back, not strand it there.
TEST(Audit, aReleaseFileWithAColonInItsNameGoesBackToItsRelease)
{
    EngineRig rig;
    korvan::test::GameFolder::Release r;
    r.files = {{"maps/a:b.ufo", "map"}};
    rig.game.release(ReleaseKind::Map, "M", r);
    rig.start();
    rig.cat().selMaps.append("M");
    rig.session.exitRun(); // the apply, the save, the run lock let go
    ASSERT_TRUE(rig.game.exists("maps/a:b.ufo"));

    EngineRig next;
    next.session.runLockWait = std::chrono::milliseconds(0);
    ASSERT_EQ(next.session.Init(rig.game.taDir(), ""), korvan::engine::Next::Continue);
    EXPECT_EQ(rig.game.read("Korvan/Map-M/maps/a:b.ufo"), "map");
    EXPECT_FALSE(rig.game.exists("maps/a:b.ufo"));
}

#endif

// A loose map file may be called "Misc" (no extension): removing that one entry must not
// take the whole Misc folder, with every other loose map, along.
TEST(Audit, removingALooseMapNamedMiscKeepsTheOtherLooseMaps)
{
    ModelRig rig;
    rig.game.loose(ReleaseKind::Map, "Misc", "odd map");
    rig.game.loose(ReleaseKind::Map, "Desert.ufo", "desert");
    rig.load();
    ASSERT_TRUE(rig.model->selectRelease(ReleaseKind::Map, "Misc"));
    rig.host.expectYesNo(true, "Are you VERY VERY sure*");
    rig.model->cmdRemove_Click();
    EXPECT_EQ(rig.game.read("Korvan/Map-Misc/Desert.ufo"), "desert");
}

// The same entry renamed: a loose file has no folder of its own, so nothing may be renamed.
TEST(Audit, renamingALooseMapNamedMiscLeavesTheMiscFolderAlone)
{
    ModelRig rig;
    rig.game.loose(ReleaseKind::Map, "Misc", "odd map");
    rig.game.loose(ReleaseKind::Map, "Desert.ufo", "desert");
    rig.load();
    ASSERT_TRUE(rig.model->selectRelease(ReleaseKind::Map, "Misc"));
    rig.host.answerAllWith(false);
    rig.host.expectText("Other");
    rig.model->lblRename_Click();
    EXPECT_TRUE(rig.game.exists("Korvan/Map-Misc/Desert.ufo"));
    EXPECT_FALSE(rig.game.exists("Korvan/Map-Other"));
}

#ifndef _WIN32
// Folder links that lead back up the tree (a Wine prefix has them) must not make the lister
// walk every path through them: three such links are 3^40 paths before the kernel's link
// limit stops it. Run in a child so a hang is a failure, not a stuck test run.
TEST(Audit, fileListerEndsOnFolderLinksThatLeadBackUp)
{
    korvan::test::GameFolder game;
    game.file("sub/a.txt", "a");
    for (const char* name : {"l1", "l2", "l3"})
        std::filesystem::create_directory_symlink(".", game.root() / "sub" / name);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        korvan::test::ScriptedHost host;
        korvan::fs::FileOps files(host);
        korvan::engine::FileLister lister(files, game.taDir());
        lister.run();
        ::_exit(0);
    }
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    EXPECT_TRUE(ended) << "the listing was still running after 10 seconds";
}
#endif
