// While a preview is worked out, no change the layers above fs/ can reach gets to the disk:
// every change of fs/Disk.h and of FileOps is refused, and the folder stays byte for byte.
// (scripts/check-layers holds those layers to fs/ for every file call.)
#include "GameFolder.h"
#include "ScriptedHost.h"
#include "fs/Disk.h"
#include "fs/FileOps.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using korvan::fs::FileOps;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;
namespace fs = korvan::fs;
namespace platform = korvan::platform;

namespace {

// One way to change the disk. run has to fail under a PreviewGuard and succeed without one, so
// each row needs a call that really alters the folder made by fill().
struct Change
{
    const char* name;
    std::function<platform::Status(const GameFolder&, const FileOps&)> run;
    // Empty for rows that need no setup, which is why the test checks it before calling. It runs
    // before the snapshot, so its own changes are not counted.
    std::function<void(const GameFolder&)> prepare = {}; // before the preview
};

// The trash is the game folder's own: a test never fills the person's.
struct OwnTrash
{
    // The environment belongs to the whole process, so the setting lasts for this object's
    // lifetime and is taken away by the destructor, even when an assertion leaves the test early.
    OwnTrash() { set("korvan"); }
    ~OwnTrash() { set(""); }
    static void set(const char* value)
    {
#ifdef _WIN32
        // An empty value removes the variable on Windows, which matches the unsetenv branch below.
        _putenv_s("KORVAN_TRASH", value);
#else
        if (*value)
            ::setenv("KORVAN_TRASH", value, 1);
        else
            ::unsetenv("KORVAN_TRASH");
#endif
    }
};

const std::vector<Change>& everyChange()
{
    // Built once, on the first call. The rows are generic lambdas; those that test a free function
    // of fs ignore their second argument, and the last ones use it to go through FileOps.
    static const std::vector<Change> changes = {
        {"writeFile", [](auto& g, auto&) { return fs::writeFile(g.path("a.txt"), "new"); }},
        {"writeLines", [](auto& g, auto&) { return fs::writeLines(g.path("n.txt"), {"x"}); }},
        {"atomicWrite", [](auto& g, auto&) { return fs::atomicWrite(g.path("a.txt"), "new"); }},
        {"moveItem", [](auto& g, auto&) { return fs::moveItem(g.path("a.txt"), g.path("b")); }},
        {"moveToExactName",
         [](auto& g, auto&) { return fs::moveToExactName(g.path("a.txt"), g.path("A.TXT")); }},
        {"copyPath", [](auto& g, auto&) { return fs::copyPath(g.path("a.txt"), g.path("c")); }},
        {"removeFile", [](auto& g, auto&) { return fs::removeFile(g.path("a.txt")); }},
        {"removeTree", [](auto& g, auto&) { return fs::removeTree(g.path("Sub")); }},
        {"makeFolder", [](auto& g, auto&) { return fs::makeFolder(g.path("New")); }},
        {"makeFolders", [](auto& g, auto&) { return fs::makeFolders(g.path("New\\Deep")); }},
        {"removeFolder", [](auto& g, auto&) { return fs::removeFolder(g.path("Empty")); }},
        {"makeNewFolder",
         [](auto& g, auto&) { return fs::makeNewFolder(platform::toNative(g.path("N"))); }},
        {"trashItem",
         [](auto& g, auto&) {
             std::string where;
             return fs::trashItem(g.path("a.txt"), g.path("Trash"), where);
         }},
        {"restoreItem",
         [](auto& g, auto&) {
             // prepare has already trashed a file, so the list has an entry and the refusal has to
             // come from restoreItem. Were the list empty, the second run without a guard would
             // fail too and expose the row.
             const auto trashed = fs::listTrashed(g.taDir(), g.path("Trash"));
             return trashed.empty() ? platform::Status::message("none")
                                    : fs::restoreItem(trashed.front());
         },
         [](auto& g) {
             std::string where;
             // The file is trashed through the platform layer before the guard exists, so that
             // there is something to restore.
             ASSERT_TRUE(platform::trashItem(g.path("a.txt"), g.path("Trash"), where));
         }},
        {"removeCopyLeftover",
         [](auto& g, auto&) {
             // This call answers with a bool, turned into a Status so that the row fits the table.
             // fill() puts "s.txt.kvn-part" beside the file as the leftover.
             return fs::removeCopyLeftover(g.path("Sub\\s.txt"))
                        ? platform::Status()
                        : platform::Status::message("kept");
         }},
        {"removeWriteLeftovers",
         [](auto& g, auto&) {
             // The answer is a number of removed files; zero counts as a refusal.
             return fs::removeWriteLeftovers(g.path("Sub")) == 0 ? platform::Status::message("kept")
                                                                 : platform::Status();
         }},
        {"LockedFile to write",
         [](auto& g, auto&) {
             fs::LockedFile f;
             // Nothing is written through f, so opening for writing must by itself make the later
             // snapshot differ.
             return f.open(g.path("a.txt"), fs::LockedFile::Mode::Write);
         }},
        {"NewFile",
         [](auto& g, auto&) {
             fs::NewFile f;
             return f.create(platform::toNative(g.path("made.bin")));
         }},
        {"ProcessLock",
         [](auto& g, auto&) {
             fs::ProcessLock lock;
             return lock.acquire(g.path("run.lock"));
         }},
        {"FileOps::MoveFile",
         [](auto& g, auto& f) { return f.MoveFile(g.path("a.txt"), g.path("m.txt")); }},
        {"FileOps::CopyFile",
         [](auto& g, auto& f) { return f.CopyFile(g.path("a.txt"), g.path("c.txt")); }},
        {"FileOps::DeleteFile", [](auto& g, auto& f) { return f.DeleteFile(g.path("a.txt")); }},
        {"FileOps::totallyKillFolder",
         [](auto& g, auto& f) { return f.totallyKillFolder(g.path("Sub")); }},
    };
    return changes;
}

void fill(GameFolder& g)
{
    // Gives every row its material: a file to change, a tree, an empty folder and leftovers of
    // both kinds. A new row may need more here.
    g.file("a.txt", "old").file("Sub/s.txt", "s").file("Sub/s.txt.kvn-part", "p");
    g.file("Sub/w.txt.kvn-new-999999", "leftover").folder("Empty");
}

} // namespace

TEST(PreviewGuard, refusesEveryChangeAndLeavesTheFolderAsItWas)
{
    const OwnTrash trash;
    for (const auto& change : everyChange()) {
        SCOPED_TRACE(change.name);
        // Each row gets a fresh folder, because its last run really changes it.
        GameFolder g(false);
        fill(g);
        if (change.prepare)
            change.prepare(g);
        ScriptedHost host;
        const FileOps files(host);
        const auto before = g.snapshot();
        platform::Status result;
        {
            const fs::PreviewGuard guard;
            // The inner block ends the guard before the second run. result is declared outside it
            // so that the checks can still read it.
            result = change.run(g, files);
        }
        EXPECT_FALSE(result);
        EXPECT_EQ(g.snapshot(), before);
        // A refusal is reported through the Status only; the player gets no message box.
        EXPECT_TRUE(host.messages.empty());
        // The same call without a preview does change the folder: the case is a real one.
        EXPECT_TRUE(change.run(g, files));
        EXPECT_NE(g.snapshot(), before);
    }
}

TEST(PreviewGuard, endsWithThePreviewNestsAndHoldsOnlyItsOwnThread)
{
    GameFolder g(false);
    fill(g);
    {
        const fs::PreviewGuard outer;
        {
            // The inner guard ends at once while the outer one lives on. A plain flag cleared by
            // the inner guard would let the next makeFolder through.
            const fs::PreviewGuard inner;
        }
        EXPECT_FALSE(fs::makeFolder(g.path("Nested")));
        // A job on another thread (an install) goes on while the window works out a preview.
        platform::Status elsewhere;
        // Joined before the outer guard ends, so the folder is made while this thread is still in
        // a preview. The join also makes it sound to read elsewhere afterwards.
        std::thread([&] { elsewhere = fs::makeFolder(g.path("Other")); }).join();
        EXPECT_TRUE(elsewhere) << elsewhere.message();
    }
    EXPECT_TRUE(fs::makeFolder(g.path("After")));
    EXPECT_TRUE(g.exists("Other"));
    EXPECT_TRUE(g.exists("After"));
    EXPECT_FALSE(g.exists("Nested"));
}
