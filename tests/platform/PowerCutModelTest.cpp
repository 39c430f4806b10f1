// The crash-simulating layer itself: what it lets a cut lose, and what a flush keeps.
#include "Portable.h"
#include "PowerCut.h"
#include "platform/NewFile.h"
#include "platform/Platform.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

// The recorder tells files apart by their inode numbers: POSIX only.
#ifndef _WIN32

namespace korvan::platform {
namespace {

namespace stdfs = std::filesystem;
using test::powercut::CrashState;
using test::powercut::Recorder;
using test::powercut::Rules;

struct Seen
{
    bool renameLost = false, newFileShort = false, flushedFileShort = false;
};

// A whole-file write (flushed), then a new file in a folder renamed into place, with or
// without a flush of the folder's files before the rename.
Seen cutsOf(bool flushBeforeRename, Rules rules)
{
    std::random_device rd;
    const stdfs::path root = stdfs::temp_directory_path() / ("korvan-cut-" + std::to_string(rd()));
    stdfs::create_directories(root);
    const std::string dir = test::utf8Of(root);
    Seen seen;
    {
        Recorder rec(root);
        EXPECT_TRUE(writeFile(dir + "/kept.txt", "flushed bytes"));
        EXPECT_TRUE(makeNewFolder(root / "stage"));
        {
            NewFile f;
            EXPECT_TRUE(f.create(root / "stage" / "new.bin"));
            EXPECT_TRUE(f.write("unflushed bytes", 15));
            EXPECT_TRUE(f.close(0));
        }
        if (flushBeforeRename) {
            EXPECT_TRUE(syncTree(dir + "/stage"));
        }
        EXPECT_TRUE(moveItem(dir + "/stage", dir + "/placed"));
        rec.finish();
        const stdfs::path out = root.string() + "-state";
        // Cuts after the whole-file write returned: from the first folder call on.
        std::size_t written = 0;
        while (written < rec.steps().size() &&
               rec.steps()[written].kind != faults::Step::MakeFolder)
            ++written;
        for (std::size_t point = 0; point <= rec.steps().size(); ++point)
            for (const CrashState& s : rec.statesAt(point, rules, 40, 1)) {
                Recorder::materialise(s.disk, out);
                if (point == rec.steps().size() && stdfs::exists(out / "stage"))
                    seen.renameLost = true;
                if (stdfs::exists(out / "placed/new.bin") &&
                    test::powercut::bytesOf(out / "placed/new.bin") != "unflushed bytes")
                    seen.newFileShort = true;
                if (point >= written &&
                    test::powercut::bytesOf(out / "kept.txt") != "flushed bytes")
                    seen.flushedFileShort = true;
            }
        stdfs::remove_all(out);
    }
    stdfs::remove_all(root);
    return seen;
}

TEST(PowerCutModel, aCutLosesUnflushedBytesAndRenamesButNeverWhatAFlushPutOnTheDisk)
{
    for (const Rules rules : {Rules::Journal, Rules::Logged}) {
        SCOPED_TRACE(rules == Rules::Journal ? "journal rules" : "logged rules");
        const Seen unflushed = cutsOf(false, rules);
        EXPECT_TRUE(unflushed.renameLost);
        EXPECT_TRUE(unflushed.newFileShort); // under its real name, empty or cut
        EXPECT_FALSE(unflushed.flushedFileShort);
        const Seen flushed = cutsOf(true, rules);
        EXPECT_TRUE(flushed.renameLost);
        EXPECT_FALSE(flushed.newFileShort);
        EXPECT_FALSE(flushed.flushedFileShort);
    }
}

} // namespace
} // namespace korvan::platform
#endif
