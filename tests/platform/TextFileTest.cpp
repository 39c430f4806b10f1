// The program's text files: lines ending at CR LF, CR or LF, written with CR LF, held under
// a whole-file lock that another process makes fail quickly, and replaced atomically; and a
// quick look at a file's first bytes.
#include "GameFolder.h"
#include "platform/FaultSeam.h"
#include "platform/Platform.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>
#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace stdfs = std::filesystem;
using korvan::test::GameFolder;
namespace platform = korvan::platform;
using Lines = std::vector<std::string>;

namespace {

// One input for splitLines with the lines it must give; the name becomes part of the test's name.
struct SplitCase
{
    const char* name;
    std::string bytes;
    Lines lines;
};

// GoogleTest finds this by the argument's type and prints the short name in place of the struct's
// raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class SplitLines : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitLines, endsLinesAtCrLfCrOrLf)
{
    EXPECT_EQ(platform::splitLines(GetParam().bytes), GetParam().lines);
}

// An ending closes a line and does not open another, so "" gives no lines and "\r\n" gives one
// empty line. CR LF counts as one ending but LF CR as two: in "a\n\rb" the LF ends "a", the CR
// ends an empty line, and "b" is left.
INSTANTIATE_TEST_SUITE_P(
    TextFile, SplitLines,
    testing::Values(SplitCase{"empty", "", {}}, SplitCase{"crLf", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"crAlone", "a\rb\r", {"a", "b"}},
                    SplitCase{"lfAlone", "a\nb\n", {"a", "b"}},
                    SplitCase{"noFinalLineEnd", "a\r\nb", {"a", "b"}},
                    SplitCase{"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                    SplitCase{"emptyLinesKept", "a\r\n\r\n\nb", {"a", "", "", "b"}},
                    SplitCase{"clearedState", "\r\n", {""}},
                    SplitCase{"lfThenCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"blanksKept", " a \r\n\t", {" a ", "\t"}}),
    [](const testing::TestParamInfo<SplitCase>& testInfo) {
        // GoogleTest takes only letters, digits and underscores in these names, and each must be
        // unique in the suite.
        return std::string(testInfo.param.name);
    });

TEST(TextFile, writesEveryLineWithCrLf)
{
    GameFolder g(false);
    ASSERT_TRUE(platform::writeLines(g.path("a.txt"), {"one", "", "three"}));
    EXPECT_EQ(g.read("a.txt"), "one\r\n\r\nthree\r\n");
    // No lines means a file of zero bytes, not a lone CR LF, and the three lines written before
    // must be gone.
    ASSERT_TRUE(platform::writeLines(g.path("a.txt"), {}));
    EXPECT_EQ(g.read("a.txt"), "");
}

TEST(TextFile, readsLinesOfAFileEditedAnywhere)
{
    GameFolder g(false);
    g.file("Korvan/Race-Foo/CCodes.TXT", "ARM\nCORE\r\nAny\r");
    // As an optional, a failed read compares unequal to the lines instead of being dereferenced.
    EXPECT_EQ(platform::readLines(g.path("Korvan\\Race-Foo\\ccodes.txt")).toOptional(),
              (Lines{"ARM", "CORE", "Any"}));
    const auto none = platform::readLines(g.path("Korvan\\Race-Foo\\none.txt"));
    EXPECT_FALSE(none);
    // Callers can tell a missing file from other failures by the code, and the message still names
    // the file.
    EXPECT_TRUE(none.status().is(std::errc::no_such_file_or_directory)) << none.message();
    EXPECT_NE(none.message().find("none.txt"), std::string::npos) << none.message();
}

TEST(TextFile, writeReplacesTheFileInOtherCaseInsteadOfMakingASecond)
{
    GameFolder g(false);
    g.file("Korvan/KVN-Sel/selTC.txt", "old\r\n");
    ASSERT_TRUE(platform::writeFile(g.path("Korvan\\kvn-sel\\SELTC.TXT"), "new\r\n"));
    // An atomic write puts another file in the old one's place, so it has to take over the
    // spelling on the disk, selTC.txt, and not the one it was called with.
    ASSERT_TRUE(platform::atomicWrite(g.path("KORVAN\\KVN-SEL\\seltc.txt"), "newer\r\n"));
    EXPECT_EQ(g.read("Korvan/KVN-Sel/selTC.txt"), "newer\r\n");
    // Reading the content back would not reveal a second file in another case; listing the folder
    // does.
    std::vector<std::string> names;
    for (const auto& e : stdfs::directory_iterator(g.root() / "Korvan/KVN-Sel"))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"selTC.txt"});
}

// A folder's files by name: found in any letter case, a shorter content cuts the old one, a
// new file is seen by the next look, and a failure names the file.
TEST(FolderFiles, readsAndWritesByNameInAnyCase)
{
    GameFolder g(false);
    g.file("download/U1.TDF", "a long old content");
    const platform::FolderFiles folder(g.path("DOWNLOAD"));
    EXPECT_EQ(*folder.read("u1.tdf"), "a long old content");
    ASSERT_TRUE(folder.write("u1.tdf", "new"));
    ASSERT_TRUE(folder.write("U2.tdf", "made"));
    // The old content has 18 characters and the new one 3, so a write that did not cut the file
    // would leave a tail.
    EXPECT_EQ(g.read("download/U1.TDF"), "new");
    EXPECT_FALSE(g.exists("download/u1.tdf"));
    EXPECT_TRUE(platform::isFile(g.path("download\\u2.TDF")));
    EXPECT_EQ(*folder.read("U2.TDF"), "made");

    // Making the object for a missing folder reports nothing; the failure comes with the first
    // read or write, and neither makes the folder.
    const platform::FolderFiles missing(g.path("guis"));
    const platform::Status failed = missing.write("B1.GUI", "x");
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.message().find("B1.GUI"), std::string::npos) << failed.message();
    EXPECT_FALSE(missing.read("B1.GUI"));
    EXPECT_FALSE(g.exists("guis"));
}

#ifdef _WIN32
// Windows locks byte ranges per handle: a second handle in this process meets the lock as
// another process would.
class LockHolder
{
public:
    // The lock lasts as long as file_ stays open: until letGo, or until the holder is destroyed.
    explicit LockHolder(const std::string& programPath)
    {
        locked_ = file_.open(programPath, platform::LockedFile::Mode::Read).ok();
    }
    bool locked() const { return locked_; }
    void letGo() { file_.close(); }

private:
    platform::LockedFile file_;
    bool locked_ = false;
};
#else
// A child process that holds the whole-file lock of a file until it is let go.
class LockHolder
{
public:
    // Returns only after the child has reported on its lock, so locked() is settled once the
    // holder exists. If a pipe cannot be made, pid_ stays -1 and locked() false.
    explicit LockHolder(const std::string& programPath)
    {
        if (::pipe(ready_) != 0 || ::pipe(release_) != 0)
            return;
        pid_ = ::fork();
        // The child closes its own copy of the release pipe's writing end; with that open, its
        // read would never see the parent close the other copy. It leaves through _exit so that it
        // runs none of the test program's exit handlers, and the system closes its files, which
        // drops the lock.
        if (pid_ == 0) {
            ::close(ready_[0]);
            ::close(release_[1]);
            platform::LockedFile f;
            // The byte is sent after the attempt to lock, so the parent cannot go on before the
            // outcome is known.
            char c = f.open(programPath, platform::LockedFile::Mode::Read) ? 'y' : 'n';
            (void)!::write(ready_[1], &c, 1);
            (void)!::read(release_[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready_[1]);
        ::close(release_[0]);
        // Starts as a refusal: if the child dies without writing, the read meets the end of the
        // pipe and locked_ stays false.
        char c = 'n';
        locked_ = ::read(ready_[0], &c, 1) == 1 && c == 'y';
    }
    // A test that an ASSERT ends early still lets its child go.
    ~LockHolder() { letGo(); }
    bool locked() const { return locked_; }
    // Closing the writing end wakes the child's blocked read with end of file, and the child
    // exits. Waiting for it means that the lock is gone when this returns, so a test may open the
    // file on the next line.
    void letGo()
    {
        if (pid_ <= 0)
            return;
        ::close(release_[1]);
        ::close(ready_[0]);
        ::waitpid(pid_, nullptr, 0);
        // Makes a second call, such as the destructor's after a test has called letGo, return at
        // once instead of closing the descriptors again.
        pid_ = -1;
    }

private:
    int ready_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool locked_ = false;
};
#endif

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(LockedFile, lockHeldByAnotherProcessFailsQuickly)
{
    GameFolder g(false);
    g.file("Korvan/KVN-Changes/Internal.txt", "MKDIRS\r\nMOVES\r\n");
    const std::string path = g.path("Korvan\\KVN-Changes\\Internal.txt");
    LockHolder holder(path);
    ASSERT_TRUE(holder.locked());

    const auto start = std::chrono::steady_clock::now();
    platform::LockedFile f;
    const platform::Status opened = f.open(path, platform::LockedFile::Mode::Write);
    EXPECT_FALSE(opened);
    // The limit is loose, so that an open may wait a little for the lock but not until the holder
    // lets go. ProcessLock below gets only half a second.
    EXPECT_LT(secondsSince(start), 5.0);
    EXPECT_FALSE(f.isOpen());
    EXPECT_EQ(opened.message(), "The file \"" + korvan::platform::shownPath(path) +
                                    "\" is in use by another program");
    // The code tells a file in use from other failures, so a caller need not compare messages.
    EXPECT_TRUE(opened.is(std::errc::resource_unavailable_try_again));
    EXPECT_FALSE(platform::readFile(path));
    EXPECT_FALSE(platform::atomicWrite(path, "torn"));
    // The failed write mode open must not have emptied the file.
    EXPECT_EQ(g.read("Korvan/KVN-Changes/Internal.txt"), "MKDIRS\r\nMOVES\r\n");

    // The same object that was refused is opened again, so a failed open must leave it usable.
    holder.letGo();
    EXPECT_TRUE(f.open(path, platform::LockedFile::Mode::Read));
    EXPECT_EQ(f.readAll().toOptional(), "MKDIRS\r\nMOVES\r\n");
}

TEST(LockedFile, lockIsReleasedOnClose)
{
    GameFolder g(false);
    g.file("a.txt", "A");
    {
        platform::LockedFile f;
        ASSERT_TRUE(f.open(g.path("a.txt"), platform::LockedFile::Mode::Read));
        f.close();
    }
    // The holder locks from outside, as a child process or through a second handle, so it succeeds
    // only if close really gave the lock up.
    LockHolder holder(g.path("a.txt"));
    EXPECT_TRUE(holder.locked());
}

TEST(ProcessLock, secondHolderIsRefusedAtOnce)
{
    GameFolder g(false);
    g.folder("Korvan");
    const std::string path = g.path("Korvan\\KVN.lock");
    g.file("Korvan/KVN.lock", "");
    LockHolder holder(path);
    ASSERT_TRUE(holder.locked());
    platform::ProcessLock lock;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(lock.acquire(path));
    EXPECT_LT(secondsSince(start), 0.5);
    holder.letGo();
    // The refused lock object is tried again: a refusal must not stop a later acquire.
    EXPECT_TRUE(lock.acquire(path));
    EXPECT_TRUE(lock.held());
}

// Opening for writing empties nothing: the old bytes stay until the new ones are flushed, and
// a replacement that cannot be written leaves the old file whole.
TEST(LockedFile, theOldBytesStayUntilTheNewAreFlushed)
{
    GameFolder g(false);
    const std::string old = "the old content, longer than the new";
    g.file("f.txt", old);
    {
        platform::LockedFile f;
        ASSERT_TRUE(f.open(g.path("f.txt"), platform::LockedFile::Mode::Write));
        // Checked between open and write: the file still has its full 36 bytes although it is open
        // for writing.
        EXPECT_EQ(stdfs::file_size(g.root() / "f.txt"), old.size());
        ASSERT_TRUE(f.write("new"));
        ASSERT_TRUE(f.flush());
    }
    // The exact match shows that the longer old content was cut to the three new bytes.
    EXPECT_EQ(g.read("f.txt"), "new");

    g.file("g.txt", old);
    // The replacement's own file cannot be flushed: the disk is full.
    platform::faults::setHook(platform::faults::failNth(platform::faults::Step::Flush, 1, ENOSPC));
    EXPECT_FALSE(platform::atomicWrite(g.path("g.txt"), "new"));
    // The hook is taken out before any further check, and the check above does not end the test,
    // so the made-up full disk cannot reach later tests.
    platform::faults::setHook({});
    EXPECT_EQ(g.read("g.txt"), old);
    // The failed write must also have removed its temporary file, known by the .kvn-new- in its
    // name.
    for (const auto& e : stdfs::directory_iterator(g.root()))
        EXPECT_EQ(e.path().filename().string().find(".kvn-new-"), std::string::npos);
}

// A writer killed at a random moment leaves the old or the new content whole.
TEST(AtomicReplace, killedWriterLeavesOldOrNewContent)
{
#ifdef _WIN32
    GTEST_SKIP() << "a writer killed at a random moment needs fork and signals";
#else
    GameFolder g(false);
    g.folder("Korvan/KVN-Changes");
    const std::string path = g.path("Korvan\\KVN-Changes\\Internal.txt");
    // Each content is one repeated letter with its own length, so a mixture or a cut file equals
    // neither: 150000 bytes of b followed by 50000 of a would fail.
    const std::string a(200000, 'a'), b(150000, 'b');
    ASSERT_TRUE(platform::atomicWrite(path, a));
    // The fixed seed repeats the same delays in each run, though where the kill lands still
    // depends on scheduling.
    std::mt19937 rng(12345);
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child writes without end, b first and then a and b in turn, and stops only when it
        // is killed.
        if (pid == 0) {
            ::close(ready[0]);
            // The parent hears from the child after its first complete write, so the random delay
            // runs while later replacements are under way and not while the child starts up.
            bool first = true;
            for (int i = 0;; ++i) {
                (void)platform::atomicWrite(path, i % 2 ? a : b);
                if (first) {
                    (void)!::write(ready[1], "x", 1);
                    first = false;
                }
            }
        }
        ::close(ready[1]);
        char c;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        // Waits from 0 to 19999 microseconds, so the kills fall at different points of a
        // replacement.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        // The child changed the folder without this process knowing, so what is remembered of
        // folders is dropped before the file is read.
        platform::forgetFolderCache();
        const std::string now = g.read("Korvan/KVN-Changes/Internal.txt");
        EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
#endif
}

TEST(AtomicReplace, leavesNoTemporaryFileBehind)
{
    GameFolder g(false);
    g.folder("KVN-Sel");
    ASSERT_TRUE(platform::atomicWrite(g.path("KVN-Sel\\selTC.txt"), "Cavedog TA\r\n"));
    // The first write makes the file and the second replaces it; neither way may leave anything
    // beside it.
    ASSERT_TRUE(platform::atomicWrite(g.path("KVN-Sel\\selTC.txt"), "Other\r\n"));
    std::vector<std::string> names;
    for (const auto& e : stdfs::directory_iterator(g.root() / "KVN-Sel"))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"selTC.txt"});
    EXPECT_EQ(g.read("KVN-Sel/selTC.txt"), "Other\r\n");
}

// The temporaries of whole-file writes are made new: a file or a link already at the name is
// never opened, so nobody can make a write go through a name of their own.
TEST(LockedFile, aNewFileOnlyIsNeverOneThatIsThere)
{
    GameFolder g(false);
    g.file("taken.txt", "someone's");
    platform::LockedFile f;
    const platform::Status opened =
        f.open(g.path("taken.txt"), platform::LockedFile::Mode::CreateNew);
    // The code must say that the name is taken, so that a caller can tell this from a folder it
    // cannot write to.
    EXPECT_TRUE(opened.is(std::errc::file_exists)) << opened.message();
    EXPECT_EQ(g.read("taken.txt"), "someone's");
#ifndef _WIN32
    g.file("outside.txt", "kept");
    stdfs::create_symlink(g.root() / "outside.txt", g.root() / "link.txt");
    // The link's target exists, so following it would open outside.txt; the link itself has to
    // count as a file already there.
    EXPECT_FALSE(f.open(g.path("link.txt"), platform::LockedFile::Mode::CreateNew));
    EXPECT_EQ(g.read("outside.txt"), "kept");
#endif
    ASSERT_TRUE(f.open(g.path("new.txt"), platform::LockedFile::Mode::CreateNew));
    EXPECT_TRUE(f.write("mine"));
    f.close();
    EXPECT_EQ(g.read("new.txt"), "mine");
}

// A file of ours marked read-only (copied from a CD, or by hand) is replaced all the same.
TEST(AtomicReplace, replacesAReadOnlyFile)
{
    GameFolder g(false);
    g.file("selTC.txt", "old");
    // On POSIX a rename needs rights on the folder and not on the file, but Windows refuses to
    // replace a read-only file unless the mark is dealt with first.
    stdfs::permissions(g.root() / "selTC.txt", stdfs::perms::owner_write,
                       stdfs::perm_options::remove);
    ASSERT_TRUE(platform::atomicWrite(g.path("selTC.txt"), "new"));
    EXPECT_EQ(g.read("selTC.txt"), "new");
}

TEST(AtomicReplace, failsWithoutItsFolderAndMakesNone)
{
    GameFolder g(false);
    // Both the folder and the file are missing; the write must fail without making the folder on
    // the way.
    EXPECT_FALSE(platform::atomicWrite(g.path("KVN-Sel\\selTC.txt"), "x"));
    EXPECT_FALSE(g.exists("KVN-Sel"));
}

} // namespace

TEST(ReadHead, givesAFilesFirstBytesAndRefusesWhatIsNoFile)
{
    GameFolder g(false);
    g.file("long.ufo", "HAPI and more");
    g.file("short.ufo", "HA");
    g.file("empty.ufo", "");
    g.file("folder/inside.txt", "x");
    // One buffer serves all the cases and is not cleared between them, so only the count returned
    // says which bytes are valid.
    std::array<char, 4> head{};
    struct Case
    {
        const char* name;
        std::optional<std::string> read; // nothing: a failure
    };
    for (const Case& c : {Case{"long.ufo", "HAPI"}, Case{"short.ufo", "HA"}, Case{"empty.ufo", ""},
                          Case{"folder", std::nullopt}, Case{"missing.ufo", std::nullopt}}) {
        const auto got = platform::readHead(g.root() / c.name, head);
        // An empty file is a success with a count of 0, unlike a folder or a missing file, which
        // fail.
        ASSERT_EQ(static_cast<bool>(got), c.read.has_value()) << c.name;
        if (got) {
            // After long.ufo the buffer holds "HAPI"; short.ufo then gives a count of 2, and
            // taking just that many bytes yields "HA".
            EXPECT_EQ(std::string(head.data(), *got), *c.read) << c.name;
        }
    }
#ifndef _WIN32
    // A pipe under a file's name is refused at once instead of waiting for a writer.
    const auto pipe = g.root() / "pipe.ufo";
    // The owner may read and write the pipe, so the refusal comes from what it is and not from its
    // permissions.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(platform::readHead(pipe, head));
#endif
}
