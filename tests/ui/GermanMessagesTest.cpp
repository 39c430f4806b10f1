// The core's messages in German: each one the core really writes in a failure (a move, the
// journal, a start, an archive, a TAM package) comes out with no English sentence of the
// messages left in it, the system's reason included; and a message keeps its names, paths
// and lines as they were written.
#include "ArchiveMaker.h"
#include "GameFolder.h"
#include "Portable.h"
#include "ScriptedHost.h"
#include "TamPackage.h"
#include "engine/FolderBaseline.h"
#include "engine/Profiles.h"
#include "engine/Removed.h"
#include "engine/Session.h"
#include "engine/SetupFile.h"
#include "engine/SetupPreview.h"
#include "fs/FileOps.h"
#include "import/ArchiveInstall.h"
#include "import/TamConversion.h"
#include "platform/FaultSeam.h"
#include "platform/Platform.h"
#include "ui/tools/MessageText.h"
#include "ui/tools/TextCodec.h"
#include "ui/tools/frmPreview.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace faults = korvan::platform::faults;
using korvan::catalogue::ReleaseKind;
using korvan::engine::Next;
using korvan::engine::Session;
using korvan::test::GameFolder;
using korvan::test::PackFormat;
using korvan::test::PackItem;
using korvan::test::ScriptedHost;

namespace {

// Fixture for the tests below: each one runs with the German catalogue installed and gets two
// checks. englishLeft looks for English wording that survived in a German text, and
// expectAllGerman applies it to everything a ScriptedHost collected. The faults a test injects go
// through a process-wide hook, so the fixture clears it as well.
class InGerman : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing catalogue shows
        // up as this one failure and not as a long list of untranslated messages.
        ASSERT_TRUE(translator_.load(QStringLiteral(":/i18n/korvan_de.qm")));
        // Qt stores the pointer and takes no ownership. The translator is therefore a member,
        // which outlives the test body, and TearDown removes it before it is destroyed.
        QCoreApplication::installTranslator(&translator_);
    }
    void TearDown() override
    {
        // TearDown also runs after an ASSERT has left the test early. A fault hook that was set
        // just before such an ASSERT, as around the second Init in the first test, would otherwise
        // still fail file operations in the next test.
        QCoreApplication::removeTranslator(&translator_);
        faults::setHook({});
    }

    // The pieces of the messages' English (between their parts) of two words or more that
    // are still in the German of `english`: none, when every sentence was translated. A text
    // the host was given as such is shown as it stands.
    static QStringList englishLeft(const std::string& english)
    {
        // For text that exists only as an English string: fromCoreLines has to find the German
        // from the wording itself. Where the Message is at hand, callers pass its own rendering to
        // the overload below.
        return englishLeft(english, korvan::ui::fromCoreLines(english));
    }
    static QStringList englishLeft(const std::string& english, const QString& german)
    {
        // Built once, on the first call, and shared by the whole run; it depends on the message
        // table's English and not on the text being checked.
        static const QStringList pieces = [] {
            QStringList out;
            static const QRegularExpression marker(QStringLiteral("%[1-9]"));
            QStringList texts;
            for (const auto& message : korvan::messageTable())
                texts << QString::fromUtf8(message.english)
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // Each text is cut at its markers and at line ends, and a piece is kept if it holds a
            // blank and is at least 10 characters long once trimmed. A text like "Unknown error
            // %1" would give "Unknown error" (13 characters), while " to " shrinks to 2 and is
            // dropped. Short or single words would turn up in names and in German by chance, so a
            // leftover of that size goes unnoticed here.
            for (const QString& text : texts)
                for (const QString& piece : text.split(marker))
                    for (const QString& line : piece.split(QLatin1Char('\n')))
                        if (line.count(QLatin1Char(' ')) >= 1 && line.trimmed().size() >= 10)
                            out << line.trimmed();
            // Several messages can share a piece; without this a leftover would be listed once for
            // each of them.
            out.removeDuplicates();
            return out;
        }();
        const QString shown =
            QString::fromStdString(english).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // A piece counts when it stands in both texts: it was part of this message's English and
        // is still there in the German. Data is not told apart from wording, so a name in a test
        // that contains such a piece would be reported too.
        QStringList left;
        for (const QString& piece : pieces)
            if (shown.contains(piece) && german.contains(piece))
                left << piece;
        return left;
    }

    // Every text the host was given: messages, questions and the log's lines.
    static void expectAllGerman(const ScriptedHost& host)
    {
        // What came as data is rendered from its identifier; the rest from its English.
        std::set<std::string> asData;
        // First pass: messages the host received as data, rendered by trMessage. Their English is
        // remembered whole and line by line, because the same message can come up again in the
        // second pass, either as one text or split over the log's lines.
        for (const auto& message : host.said) {
            const std::string english = korvan::english(message);
            asData.insert(english);
            for (const std::string& line : korvan::platform::splitLines(english))
                asData.insert(line);
            const QStringList left = englishLeft(english, korvan::ui::trMessage(message));
            EXPECT_TRUE(left.isEmpty())
                << english
                << "\n  left in English: " << left.join(QStringLiteral(" | ")).toStdString();
        }
        // Second pass: everything the host holds as plain text. What the first pass already
        // covered is skipped, and the rest has to be translatable from its English alone.
        std::vector<std::string> texts = host.messages;
        texts.insert(texts.end(), host.questions.begin(), host.questions.end());
        for (const auto& line : host.logLines())
            texts.push_back(line);
        for (const auto& text : texts) {
            if (asData.count(text))
                continue;
            EXPECT_TRUE(englishLeft(text).isEmpty())
                << text << "\n  left in English: "
                << englishLeft(text).join(QStringLiteral(" | ")).toStdString();
        }
    }

    QTranslator translator_;
};

// Chooses nothing itself: a test selects race A in its session. The names matter, since the faults
// below are aimed at "a1.ufo" and "a2.ufo", so a renamed file here would let the moves succeed.
void raceOfThree(GameFolder& game)
{
    GameFolder::Release a;
    a.files = {{"a1.ufo", "1"}, {"a2.ufo", "2"}, {"anims/a.gaf", "g"}};
    game.release(ReleaseKind::Race, "A", a);
}

TEST_F(InGerman, theApplysAndTheResetsFailuresWithTheSystemsReasons)
{
    GameFolder game;
    raceOfThree(game);
    {
        // The inner block ends the first session and its host before a second session opens the
        // same folder. What the failed apply left on disk is what the second Init finds.
        ScriptedHost host;
        Session session(host);
        session.runLockWait = std::chrono::milliseconds(0);
        ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
        session.cat().selection.choose(ReleaseKind::Race, "A");
        // The hook is set after Init and the choice, so that the fault meets the apply. ENOSPC
        // supplies the system's reason, which has to come out in German along with the sentence
        // around it.
        faults::setHook(faults::failFor(faults::Step::Rename, "a1.ufo", ENOSPC));
        EXPECT_FALSE(session.moveFiles());
        faults::setHook({});
        // With no messages at all the language check would pass without having looked at anything.
        ASSERT_FALSE(host.messages.empty());
        expectAllGerman(host);
    }
    // The next start cannot put a file back: the reset's failure, then the refusals.
    ScriptedHost host;
    Session session(host);
    session.runLockWait = std::chrono::milliseconds(0);
    // This time the hook is in place before Init, because the putting back happens during the
    // start. Init still returns Continue. The hook is gone before moveFiles and cmdClean_Click are
    // called, so their refusals come from the state the session is in and not from a new fault.
    faults::setHook(faults::failFor(faults::Step::Rename, "a2.ufo", EACCES));
    ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
    faults::setHook({});
    session.cat().selection.choose(ReleaseKind::Race, "A");
    EXPECT_FALSE(session.moveFiles());
    EXPECT_FALSE(session.cmdClean_Click());
    // At least one message for the failed reset and one for each of the two refusals.
    ASSERT_GE(host.messages.size(), 3u);
    expectAllGerman(host);
}

TEST_F(InGerman, theJournalThatCannotBeWrittenAndTheGameThatCannotStart)
{
    GameFolder game;
    raceOfThree(game);
    ScriptedHost host;
    Session session(host);
    session.runLockWait = std::chrono::milliseconds(0);
    ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
    session.cat().selection.choose(ReleaseKind::Race, "A");
    // Counting starts when the hook is set, so writes made during Init do not use up the "first"
    // one. The apply's first atomic write then fails as on a read-only file system.
    faults::setHook(faults::failNth(faults::Step::AtomicWrite, 1, EROFS));
    EXPECT_FALSE(session.moveFiles());
    faults::setHook({});

    // The reason the platform gives for a program that is not there.
    host.startRefusal = [&](const std::string&) -> std::optional<korvan::platform::Status> {
        // A real start of a path that does not exist is attempted, so the refusal handed to the
        // session carries the platform's own Status and not wording made up for the test. The
        // inner EXPECT guards against the start succeeding, which would leave nothing to refuse.
        const korvan::platform::Status started =
            korvan::platform::startDetached(game.path("no such launcher"), {}, game.taDir());
        EXPECT_FALSE(started);
        return started;
    };
    // The environment belongs to the whole process, so the variable is set for this one call. The
    // check in between is an EXPECT, which does not return, so the unset is reached even when it
    // fails.
    korvan::test::setEnv("KORVAN_LAUNCHER", "launcher");
    EXPECT_FALSE(session.startGame());
    korvan::test::unsetEnv("KORVAN_LAUNCHER");
    // Exactly one message for the failed apply and one for the failed start.
    ASSERT_EQ(host.messages.size(), 2u);
    expectAllGerman(host);
}

TEST_F(InGerman, theArchiveInstallersRefusalsAndTheTamConversionsReport)
{
    GameFolder game;
    const auto download = game.root() / "Downloads" / "lake.zip";
    // One ordinary map file, a symbolic link pointing out of the archive, and a name with a colon,
    // which Windows does not allow in file names.
    korvan::test::writeArchive(
        download, PackFormat::Zip,
        {{.path = "maps/lake.ufo", .bytes = "map"},
         {.path = "maps/link", .kind = PackItem::Symlink, .linkTarget = "/etc"},
         {.path = "maps/a:b.ufo", .bytes = "x"}});
    std::string error;
    auto plan = korvan::importer::scanArchive(korvan::platform::toProgramPath(download), error);
    ASSERT_TRUE(plan) << error;
    ScriptedHost host;
    korvan::importer::InstallOptions noRoom;
    // An optional that holds 0 says the disk is full; an empty one would say nothing about the
    // space.
    noRoom.freeSpace = [](const std::string&) { return std::optional<std::uint64_t>(0); };
    // The same plan is installed four times. The first "Lake Side" goes in, the second finds its
    // name taken, "Lake|Side" has a character Windows forbids in names, and "Lake Two" is the one
    // given noRoom. The order matters: the second needs the first to have succeeded.
    for (const auto& name : {std::string("Lake Side"), std::string("Lake Side"),
                             std::string("Lake|Side"), std::string("Lake Two")}) {
        const auto result = korvan::importer::installArchive(
            host, game.taDir(), *plan, ReleaseKind::Map, name,
            name == "Lake Two" ? noRoom : korvan::importer::InstallOptions{});
        if (result.status != korvan::importer::InstallStatus::Installed)
            host.tell(result.said);
    }
    // Three refusals, told one message each; the successful install is not told here.
    EXPECT_EQ(host.messages.size(), 3u);

    korvan::test::TamPackage pkg{game.root() / "Downloads" / "pkg"};
    // The package holds no member files, so every entry is bad in its own way: "gone.hpi" does not
    // exist, "..\evil" leads out of the target folder, and "/evil" is an absolute path.
    pkg.dataFile("x.tc", {"X", "d", "c", "gone.hpi gone.hpi", "a ..\\evil", "a /evil"});
    korvan::importer::TamJob job;
    job.taDir = game.taDir();
    job.targetKind = ReleaseKind::TC;
    job.dataFile = pkg.path("x.tc");
    job.dataFileName = "x.tc";
    // convertTAMTC is given no host directly. Its report reaches the same host through files,
    // which is why the count below goes from 3 to 4.
    korvan::fs::FileOps files{host};
    korvan::importer::convertTAMTC(job, files);
    EXPECT_EQ(host.messages.size(), 4u);
    expectAllGerman(host);
}

TEST_F(InGerman, thePreviewsPlanAndTheCheckOfTheGameFolder)
{
    GameFolder game;
    GameFolder::Release a, b;
    a.files = {{"anims/x.gaf", "a"}};
    b.files = {{"anims/x.gaf", "b"}, {"units/y.fbi", "y"}, {"b.exe", "e"}};
    game.release(ReleaseKind::Race, "A", a).release(ReleaseKind::Race, "B", b);
    // Both races hold anims/x.gaf, and this rule names the pair, so the plan has a clash with a
    // rule to put into words. It is written before Init.
    game.file("Korvan/ConflictRules.txt", "Race\tA\tRace\tB\r\n");
    ScriptedHost host;
    Session session(host);
    session.runLockWait = std::chrono::milliseconds(0);
    ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
    session.cat().selection.choose(ReleaseKind::Race, "B");
    session.cat().selection.choose(ReleaseKind::Race, "A");
    const auto preview = session.previewSetup();
    const std::string plan = korvan::engine::previewText(preview);
    // The German is built from the preview's data, not from the English plan, so the two-argument
    // check is used to compare two separate renderings.
    const QStringList planLeft = englishLeft(plan, korvan::ui::frmPreview::planText(preview));
    EXPECT_TRUE(planLeft.isEmpty())
        << plan << "\n  left in English: " << planLeft.join(QStringLiteral(" | ")).toStdString();

    // The baseline has to be taken before the next line changes the folder. The check then finds
    // one new file, stray.txt, and one changed file: totala.exe now holds "changed", 7 bytes,
    // hence "jetzt 7" below.
    ASSERT_TRUE(korvan::engine::takeBaseline(game.taDir()));
    game.file("stray.txt").file("totala.exe", "changed");
    const korvan::Message report =
        korvan::engine::checkGameFolder(game.taDir(), "").text(game.taDir());
    const QString german = korvan::ui::trMessage(report);
    EXPECT_TRUE(englishLeft(korvan::english(report), german).isEmpty())
        << german.toStdString() << "\n  left in English: "
        << englishLeft(korvan::english(report), german).join(QStringLiteral(" | ")).toStdString();
    // A changed file's line keeps its path as written, the change told in German.
    EXPECT_TRUE(german.contains(QStringLiteral("\n  totala.exe  (zuvor 15 Bytes, jetzt 7)")))
        << german.toStdString();
}

// An apply whose clash a rule decides and whose release holds entries it passes over: every
// line of the log and every message in German, the names as written.
TEST_F(InGerman, theApplysLogWithARuleAndTheEntriesItPassesOver)
{
    KORVAN_POSIX_ONLY("the links and the names are made the POSIX way");
    GameFolder game;
    GameFolder::Release a, b;
    a.files = {{"anims/x.gaf", "a"}};
    // Foo.ufo and foo.ufo differ only in case and need a file system that keeps both. The log is
    // expected to name foo.ufo as the one passed over.
    b.files = {{"anims/x.gaf", "b"}, {"Foo.ufo", "upper"}, {"foo.ufo", "lower"}};
    game.release(ReleaseKind::Race, "A", a).release(ReleaseKind::Race, "B", b);
    game.file("Korvan/ConflictRules.txt", "Race\tA\tRace\tB\r\n");
    // Made after release(), because the Race-B folder must exist. The target is written on the
    // next line; a symbolic link may be created before what it points to.
    std::filesystem::create_symlink(game.root() / "good.ufo", game.root() / "Korvan/Race-B/l.ufo");
    game.file("good.ufo", "good");
    ScriptedHost host;
    Session session(host);
    session.runLockWait = std::chrono::milliseconds(0);
    ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
    session.cat().selection.choose(ReleaseKind::Race, "A");
    session.cat().selection.choose(ReleaseKind::Race, "B");
    // Entries that are passed over do not make the apply fail; they are reported and the rest is
    // moved.
    ASSERT_TRUE(session.moveFiles());
    expectAllGerman(host);
    QStringList german;
    for (const auto& message : host.said)
        german << korvan::ui::trMessage(message);
    const QString all = german.join(QLatin1Char('\n'));
    // The checks match parts of lines, so the wording of the rule after the colon and the rest of
    // the reason for foo.ufo are left open.
    EXPECT_TRUE(all.contains(QStringLiteral("(entschieden durch die Regel: ")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Korvan\\Race-B\\l.ufo (es ist eine Verknüpfung)")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Korvan\\Race-B\\foo.ufo (ein anderer Eintrag")))
        << all.toStdString();
}

// A download that cannot be read: why, in German, around the reason libarchive words itself.
TEST_F(InGerman, aDownloadThatCannotBeRead)
{
    GameFolder game;
    // Three ways to fail: a file that opens with "HAPI" and has nothing but 30 zero bytes after
    // it, plain text named .zip, and gone.zip, which is not created at all.
    game.file("Downloads/broken.ufo", std::string("HAPI") + std::string(30, '\0'));
    game.file("Downloads/notes.zip", "just some text");
    for (const char* name : {"Downloads/broken.ufo", "Downloads/notes.zip", "Downloads/gone.zip"}) {
        ScriptedHost host;
        const auto read = korvan::importer::readDownload(host, game.path(name));
        ASSERT_FALSE(read.plan) << name;
        // The outcome carries its reason twice, as a string and as a Message; the two must say the
        // same in English.
        EXPECT_EQ(korvan::english(read.said), read.error);
        // The reason goes in as a part of a larger message, so this also checks that a nested
        // Message is translated inside its frame.
        const korvan::Message told(korvan::MsgId::ArchiveCannotBeInstalled, game.path(name),
                                   read.said);
        const QStringList left = englishLeft(korvan::english(told), korvan::ui::trMessage(told));
        EXPECT_TRUE(left.isEmpty())
            << korvan::english(told)
            << "\n  left in English: " << left.join(QStringLiteral(" | ")).toStdString();
    }
}

// What a message must leave as it stands: a name that looks like a place or a kind word, the
// lines around a text it knows, a name that holds the words between its places.
TEST_F(InGerman, messagesKeepNamesPathsAndLinesAsWritten)
{
    using korvan::Message;
    using korvan::MsgId;
    using korvan::platform::Status;
    struct Case
    {
        Message message;
        const char* english;
        const char* german;
    };
    // The source name contains " to ", the same word that joins the two places in English. Finding
    // the places by searching the finished sentence would split it inside "Back to Basics".
    const Message move(MsgId::MoveFromTo, "Back to Basics\\a.ufo", "units\\a.ufo");
    // The first path holds "%1" and "%2" as ordinary characters. Filling markers one after another
    // over the growing text would put later parts into the path, so the expected texts show it
    // untouched in both languages.
    const Case cases[] = {
        {Message(MsgId::Sequence,
                 Status::system(ENOSPC, "Cannot write", "/home/p/100%1 %2/KVN-Sel")),
         "Cannot write \"/home/p/100%1 %2/KVN-Sel\": No space left on device",
         "„/home/p/100%1 %2/KVN-Sel“ lässt sich nicht schreiben: Auf dem Gerät ist kein "
         "Speicherplatz mehr frei"},
        // A heading and its list: each item in its own words, the data as written.
        {Message(MsgId::AddEntriesRefused,
                 Message(MsgId::Sequence, "\r\n",
                         Message(MsgId::EntryRefused, "maps/link", Message(MsgId::RefusedLink)),
                         "\r\n", Message(MsgId::Done), "\r\n    ",
                         Status::system(EACCES, "Cannot move", "a"), "\r\nsomething else: Maps")),
         "These entries of the archive were not installed:\r\n\r\nmaps/link: a link\r\nDone\r\n"
         "    Cannot move \"a\": Permission denied\r\nsomething else: Maps",
         "Diese Einträge des Archivs wurden nicht installiert:\n\nmaps/link: eine "
         "Verknüpfung\nFertig\n    „a“ lässt sich nicht verschieben: Keine Berechtigung\n"
         "something else: Maps"},
        // A name that holds " to ": the names are parts, so the move is worded all the same.
        {Message(MsgId::MoveFailure, move, Status::system(EISDIR, "Cannot move", "a")),
         "Back to Basics\\a.ufo to units\\a.ufo: Cannot move \"a\": Is a directory",
         "Back to Basics\\a.ufo nach units\\a.ufo: „a“ lässt sich nicht verschieben: Ist ein "
         "Verzeichnis"},
        {Message(MsgId::MoveFailure, Message(MsgId::MoveFromTo, "Korvan\\Race-A\\a.ufo", "a.ufo"),
                 Status::system(EISDIR, "Cannot move", "a")),
         "Korvan\\Race-A\\a.ufo to a.ufo: Cannot move \"a\": Is a directory",
         "Korvan\\Race-A\\a.ufo nach a.ufo: „a“ lässt sich nicht verschieben: Ist ein "
         "Verzeichnis"},
        {Message(MsgId::ReasonUnknownError, 9999), "Unknown error 9999", "Unbekannter Fehler 9999"},
        // A system that words its reason itself (Windows, in the person's language): the step
        // is translated, the reason kept as the system gave it.
        {Message(MsgId::Sequence,
                 Status::withReason(std::make_error_code(std::errc::permission_denied),
                                    "Cannot copy", "C:\\TA\\a.ufo", "Zugriff verweigert.")),
         "Cannot copy \"C:\\TA\\a.ufo\": Zugriff verweigert.",
         "„C:\\TA\\a.ufo“ lässt sich nicht kopieren: Zugriff verweigert."},
    };
    // Both renderings are compared in full. The English keeps its CR LF line ends while the German
    // comes with LF alone, so the two columns differ there as well as in their words.
    for (const Case& c : cases) {
        EXPECT_EQ(korvan::english(c.message), c.english);
        EXPECT_EQ(korvan::ui::trMessage(c.message).toStdString(), c.german);
    }

    // A release named like a kind word stays a name; the kind word is translated.
    EXPECT_EQ(
        korvan::ui::trMessage(
            korvan::Message(korvan::MsgId::ChoiceMissing, "Map",
                            korvan::Message(korvan::MsgId::WordTotalConversionLower), "Cavedog TA"))
            .toStdString(),
        "„Map“ (Komplettumbau) ist ausgewählt, wurde aber nicht gefunden.\n\nKorvan hat "
        "stattdessen „Cavedog TA“ ausgewählt.");

    // A name that looks like a place stays the name.
    EXPECT_EQ(
        korvan::ui::trMessage(korvan::Message(korvan::MsgId::InstallNameTaken,
                                              korvan::Message(korvan::MsgId::WordMap), "%2 Maps"))
            .toStdString(),
        "Karte „%2 Maps“ existiert bereits. Bitte wählen Sie einen anderen Namen.");

    // Nested: the journal's problem inside the refusal, the reason inside the problem.
    const Message refusal(MsgId::RefusedWhileUnclean, Message(MsgId::ActStartGame),
                          Message(MsgId::JournalNotWritable, "C:\\TA\\Korvan\\KVN-Changes",
                                  korvan::platform::Status::system(EAGAIN, "Cannot lock", "x")));
    // The line ends are brought to LF first so that the expected text can be written with plain
    // \n, unlike in the table above.
    EXPECT_EQ(QString::fromStdString(korvan::english(refusal))
                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                  .toStdString(),
              "Korvan will not start the game while its last change journal is not undone:\n\n"
              "Korvan cannot update its change journal in \"C:\\TA\\Korvan\\KVN-Changes\", so it "
              "has not put your TA directory back as it was.\nCannot lock \"x\": Resource "
              "temporarily unavailable\n\nNothing was changed. Start Korvan again once the cause "
              "is mended.");
    // The action is a part too: "das Spiel starten" is an infinitive, so it fits after "wird
    // nicht" in the frame. The lock's reason sits three levels deep and is translated all the
    // same.
    EXPECT_EQ(korvan::ui::trMessage(refusal).toStdString(),
              "Korvan wird nicht das Spiel starten, solange sein letztes Änderungsprotokoll nicht "
              "rückgängig gemacht ist:\n\nKorvan kann sein Änderungsprotokoll in "
              "„C:\\TA\\Korvan\\KVN-Changes“ nicht aktualisieren und hat Ihr TA-Verzeichnis darum "
              "nicht wiederhergestellt.\n„x“ lässt sich nicht sperren: Die Ressource ist zurzeit "
              "nicht verfügbar\n\nEs wurde nichts geändert. Starten Sie Korvan erneut, sobald die "
              "Ursache behoben ist.");

    // An author's description is data, however much of it reads like the core's texts.
    EXPECT_EQ(korvan::ui::trMessage(
                  korvan::dataMessage("Copy the maps to C:\\TA\\maps\r\nDone\r\nUnits: a link"))
                  .toStdString(),
              "Copy the maps to C:\\TA\\maps\nDone\nUnits: a link");
    // The panel's and the summary boxes' own texts around a name or a count.
    EXPECT_EQ(
        korvan::ui::trMessage(Message(MsgId::InformationUnreadable, "Korvan\\Map-X\\info.txt"))
            .toStdString(),
        "* Keine Informationen vorhanden („Korvan\\Map-X\\info.txt“ konnte nicht gelesen "
        "werden) *");
    EXPECT_EQ(korvan::ui::trMessage(Message(MsgId::MapsEnabled, 12)).toStdString(),
              "12 Karten von Drittanbietern aktiviert");
    EXPECT_EQ(korvan::ui::trMessage(korvan::dataMessage("Copy the maps\r\nDone")).toStdString(),
              "Copy the maps\nDone")
        << "an author's description is data: shown as written";
}

TEST_F(InGerman, setupFilesProfilesAndTheTrash)
{
    using korvan::Message;
    std::vector<Message> texts;
    const std::string head = "Korvan setup file 1\r\n";
    for (const std::string& file : {std::string("nothing"), std::string("Korvan setup file 7\r\n"),
                                    head, head + std::string(5000, 'x') + "\r\n",
                                    head + "release Race " + std::string(64, 'a') + " ..\r\n",
                                    head + "bogus\r\n", head + "file x\r\n"})
        texts.push_back(korvan::engine::parseSetup(file).failure());
    texts.push_back(korvan::engine::profileName("..").failure());
    // The two setups are made to differ in many ways at once. totala.exe has other content in
    // each, rev31.gp3 is found only in here, and Arm's content in known is not the one there
    // names.
    korvan::engine::Setup here, there;
    here.game = {{"totala.exe", true, {}}, {"rev31.gp3", true, {}}};
    there.game = {{"totala.exe", true, {1}}};
    there.releases = {{ReleaseKind::Race, "Arm", true, {}, {{"a.fbi", {2}}, {"b.fbi", {}}}},
                      {ReleaseKind::Map, "Gone.ufo"}};
    here.releases = {{ReleaseKind::Mod, "Extra"}};
    there.marks.mnuMMenable = true;
    std::vector<korvan::engine::SetupRelease> known = {
        {ReleaseKind::Race, "Arm", true, {3}, {{"a.fbi", {}}, {"c.fbi", {}}}},
        {ReleaseKind::Map, "Gone.ufo", false}};
    const auto differences = korvan::engine::compareSetups(here, known, there);
    // An ASSERT, because the first three differences are read by index below; their order is part
    // of what is tested.
    ASSERT_EQ(differences.size(), 9u);
    for (const auto& d : differences)
        texts.push_back(d.text);
    korvan::engine::RemovedRelease removed{ReleaseKind::Race, "Arm", {}};
    // The date is text and is shown as it stands, not reformatted for German.
    removed.item.date = "2027-01-03T12:00:00";
    // This has to be the last text added: the table below keeps pointers into texts, and a further
    // push_back could move the elements and leave those pointers dangling.
    texts.push_back(Message(korvan::MsgId::RemovedPutBack, removed.describe()));
    // Names, counts and the setup file's own kind words stay as written.
    const std::pair<const Message*, const char*> exact[] = {
        {&texts[5], "Zeile 2 der Setup-Datei ist unverständlich („bogus“)."},
        {&differences[1].text, "hier, aber nicht genannt: die Datei „rev31.gp3“ des Spiels"},
        {&differences[2].text, "anderer Inhalt: Race „Arm“"},
        {&texts.back(), "Zurückgeholt: Race „Arm“, entfernt 2027-01-03T12:00:00"},
    };
    for (const auto& [message, german] : exact)
        EXPECT_EQ(korvan::ui::trMessage(*message).toStdString(), german);
    // Only the game's own files are told apart (korvan-cli notes them on a load).
    EXPECT_TRUE(differences[0].gameFiles && differences[1].gameFiles);
    // The third difference is about the release Arm, not about a file of the game.
    EXPECT_FALSE(differences[2].gameFiles);
    // Every collected text gets the general check too, including those without an exact German
    // wording above.
    for (const auto& message : texts) {
        const std::string english = korvan::english(message);
        const QString german = korvan::ui::trMessage(message);
        EXPECT_TRUE(englishLeft(english, german).isEmpty())
            << english << "\n  left in English: "
            << englishLeft(english, german).join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace
