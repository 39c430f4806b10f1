// The folder as the startup reset would leave it, worked out without touching anything,
// against the folder the real reset leaves.
#include "engine/ResetView.h"

#include "EngineRig.h"
#include "menumod/MenuMod.h"
#include "platform/FaultSeam.h"
#include "platform/Platform.h"

#include <cerrno>
#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::engine::Next;
using korvan::engine::ResetView;
using korvan::engine::Session;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;

namespace {

using Tree = std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>>;

// Every folder below `path` with its files and sub-folders, as `list` gives them.
template <typename List> void walk(const std::string& path, const List& list, Tree& tree)
{
    std::vector<std::string> files, folders;
    if (!list(path, files, folders))
        return;
    tree[path] = {files, folders};
    for (const auto& f : folders)
        walk(path + "\\" + f, list, tree);
}

TEST(ResetView, listsTheFolderAsTheRealResetLeavesIt)
{
    GameFolder game;
    game.file("Maps/old.ufo", "game map");
    GameFolder::Release race;
    race.files = {{"maps/old.ufo", "race map"},
                  {"anims/x.gaf", "x"},
                  {"sounds/s.wav", "s"},
                  {"r.exe", "exe"},
                  {"top.ufo", "t"}};
    game.release(ReleaseKind::Race, "R", race);
    {
        ScriptedHost host;
        Session first(host);
        first.runLockWait = std::chrono::milliseconds(0);
        ASSERT_EQ(first.Init(game.taDir(), ""), Next::Continue);
        first.cat().selection.choose(ReleaseKind::Race, "R");
        host.answerAllWith(true); // the race's map and EXE take the game's places
        ASSERT_TRUE(first.moveFiles());
        // The modifier's folders, as it leaves them, with its check mark saved.
        first.cat().selection.setMenuMod({.mnuMMenable = true});
        first.saveSels();
    }
    game.file("Korvan/KVN-Changes/zoMenuMod.txt", "made");
    game.file("guis/MENU.GUI", "modifier").file("download/D.TDF", "modifier");
    game.file("sounds/mine.wav", "added by hand after the apply"); // keeps "sounds"
    game.file("Korvan/Race-R/top.ufo", "in the way");              // refuses one undo move

    const std::string ta = game.taDir();
    const ResetView view(ta);
    Tree predicted;
    walk(
        ta,
        [&](const std::string& p, auto& files, auto& folders) {
            return view.files(p, files) && view.folders(p, folders);
        },
        predicted);
    EXPECT_EQ(view.refused().size(), 1u);
    EXPECT_EQ(view.whereNow(ta + "\\Korvan\\Race-R\\anims\\x.gaf"), ta + "\\anims\\x.gaf");

    ScriptedHost host;
    Session next(host);
    next.runLockWait = std::chrono::milliseconds(0);
    ASSERT_EQ(next.Init(ta, ""), Next::Continue);
    Tree real;
    walk(
        ta,
        [](const std::string& p, auto& files, auto& folders) {
            auto f = korvan::platform::listFiles(p);
            auto d = korvan::platform::listFolders(p);
            if (!f || !d)
                return false;
            files = *f;
            folders = *d;
            return true;
        },
        real);
    // The reset's own records (the journal, the modifier's, the apply's check) aside.
    for (Tree* t : {&predicted, &real})
        for (auto& [path, entries] : *t)
            std::erase_if(entries.first, [](const std::string& f) {
                return f == "Human.txt" || f == "Internal.txt" || f == "zoMenuMod.txt" ||
                       f == "Check.txt";
            });
    EXPECT_EQ(predicted, real);
    EXPECT_FALSE(real.count(ta + "\\guis"));
    EXPECT_FALSE(real.count(ta + "\\anims"));
    EXPECT_TRUE(real.count(ta + "\\sounds"));
}

} // namespace

// An apply whose parking move failed: the reset finds nothing to undo, and so does its view,
// with no note of a move "refused".
TEST(ResetView, aMoveThatNeverCameIsNoNote)
{
    namespace faults = korvan::platform::faults;
    GameFolder game;
    game.release(ReleaseKind::Race, "A", {.files = {{"totala1.hpi", "A's archive"}}});
    {
        ScriptedHost host;
        host.answerAllWith(true);
        Session session(host);
        session.runLockWait = {};
        ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
        session.cat().selection.choose(ReleaseKind::Race, "A");
        faults::setHook([](faults::Step s, std::string_view path) {
            return s == faults::Step::Rename && path.find("TC-Cavedog TA") != std::string::npos
                       ? EACCES
                       : 0;
        });
        EXPECT_FALSE(session.moveFiles());
        faults::setHook({});
    }
    ASSERT_EQ(game.read("totala1.hpi"), "archive");
    const ResetView view(game.taDir());
    EXPECT_TRUE(view.changesNothing());
    EXPECT_TRUE(view.refused().empty());
}
