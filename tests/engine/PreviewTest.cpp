// The preview of a setup: it changes nothing, plans against the folder as the startup reset
// would leave it, and foretells the next apply's questions and moves; its weapon-ID list is
// the full check's report.
#include "../fs/Unprivileged.h"
#include "EngineRig.h"
#include "conflict/HpiWriter.h"
#include "conflict/WeaponIdFinder.h"
#include "engine/Journal.h"
#include "engine/MainModel.h"

#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::engine::ClashDecision;
using korvan::engine::Next;
using korvan::engine::Session;
using korvan::engine::SetupPreview;
using korvan::test::conflictQuestion;
using korvan::test::EngineRig;
using korvan::test::exeQuestion;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;

namespace {

std::vector<std::string> englishOf(const std::vector<korvan::Message>& messages)
{
    std::vector<std::string> out;
    for (const auto& m : messages)
        out.push_back(english(m));
    return out;
}

GameFolder::Release files(std::map<std::string, std::string> f)
{
    GameFolder::Release r;
    r.files = std::move(f);
    return r;
}

std::string hpi(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<korvan::conflict::HpiWriteEntry> list;
    for (const auto& [path, bytes] : entries)
        list.push_back({path, bytes});
    std::string error;
    std::string bytes = korvan::conflict::buildHpi(list, {}, &error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

// Clashes between two races and with the game's files, an EXE, a loose map, a folder.
void setup(GameFolder& game)
{
    game.file("Maps/old.ufo", "game map");
    game.release(ReleaseKind::Race, "A", files({{"anims/x.gaf", "A"}, {"a.ufo", "a"}}));
    game.release(ReleaseKind::Race, "B",
                 files({{"anims/x.gaf", "B"}, {"maps/old.ufo", "B map"}, {"b.exe", "exe"}}));
    game.loose(ReleaseKind::Map, "Desert.ufo", "desert");
}

void choose(Session& session)
{
    session.cat().selection.choose(ReleaseKind::Race, "A");
    session.cat().selection.choose(ReleaseKind::Race, "B");
    session.cat().selection.choose(ReleaseKind::Map, "Desert.ufo");
}

struct OneRun
{
    ScriptedHost host;
    Session session{host};
    OneRun() { session.runLockWait = std::chrono::milliseconds(0); }
};

TEST(Preview, changesNoByteAndForetellsTheNextRunAfterAnEarlierApply)
{
    GameFolder game;
    setup(game);
    { // an earlier run left its setup in the folder, with a journal to undo it
        OneRun first;
        ASSERT_EQ(first.session.Init(game.taDir(), ""), Next::Continue);
        choose(first.session);
        first.host.answerAllWith(true);
        first.session.exitRun();
    }
    const auto before = game.snapshot();

    OneRun look;
    ASSERT_EQ(look.session.InitPreview(game.taDir()), Next::Continue);
    korvan::engine::MainModel model(look.session);
    model.startLists();
    const SetupPreview preview = look.session.previewSetup();
    EXPECT_TRUE(look.host.questions.empty());
    EXPECT_TRUE(look.host.messages.empty());
    EXPECT_EQ(game.snapshot(), before);

    // The run that follows: its reset, then the same selection laid in, every question Yes.
    OneRun next;
    ASSERT_EQ(next.session.Init(game.taDir(), ""), Next::Continue);
    next.host.answerAllWith(true);
    ASSERT_TRUE(next.session.moveFiles());
    EXPECT_EQ(next.host.questions, englishOf(preview.questions));
    const auto journal = korvan::engine::readJournal(game.taDir());
    ASSERT_TRUE(journal);
    std::vector<std::pair<std::string, std::string>> moves;
    for (const auto& [from, to] : preview.moves)
        moves.emplace_back(from, to);
    EXPECT_EQ(journal->moves, moves);
    EXPECT_EQ(journal->folders, preview.folders);
    EXPECT_EQ(preview.questions.size(), 3u); // two clashes and the EXE
}

TEST(Preview, tellsEachClashWithItsDecisionTheParkedFilesAndTheExe)
{
    EngineRig rig;
    setup(rig.game);
    rig.game.file("Korvan/ConflictRules.txt", "Race\tA\tRace\tB\r\n");
    rig.start();
    choose(rig.session);
    const SetupPreview p = rig.session.previewSetup();
    EXPECT_TRUE(rig.host.questions.empty());

    ASSERT_EQ(p.releases.size(), 5u); // the map, the total conversion, the races, the AI
    EXPECT_EQ(p.releases[0].release.owner, "Desert.ufo");
    EXPECT_EQ(p.releases[0].files, 1u);
    EXPECT_EQ(p.releases[3].files, 3u); // B
    EXPECT_EQ(p.moves.front(),
              SetupPreview::Move("totala.exe", "Korvan\\TC-Cavedog TA\\totala.exe"));

    ASSERT_EQ(p.clashes.size(), 2u);
    EXPECT_EQ(p.clashes[0].file, "anims\\x.gaf");
    EXPECT_EQ(p.clashes[0].by, ClashDecision::By::Rule);
    EXPECT_FALSE(p.clashes[0].firstWins); // B named first, A wins
    EXPECT_EQ(english(korvan::engine::decisionText(p.clashes[0])), "\"A\" Race wins (rule)");
    EXPECT_EQ(p.clashes[1].by, ClashDecision::By::WillAsk);
    EXPECT_EQ(english(p.clashes[1].question),
              conflictQuestion("B", "Race", "Cavedog TA", "Total Conversion", "maps\\old.ufo"));
    EXPECT_EQ(p.parked, (std::vector<std::string>{"totala.exe", "Maps\\old.ufo"}));
    EXPECT_EQ(p.exeReplacement, "Korvan\\Race-B\\b.exe");
    EXPECT_EQ(englishOf(p.questions),
              (std::vector<std::string>{english(p.clashes[1].question),
                                        exeQuestion("B", "Race", "b.exe")}));

    // Answered No throughout, the game keeps its map and its program.
    const SetupPreview no = rig.session.previewSetup(false);
    EXPECT_TRUE(no.parked.empty());
    EXPECT_TRUE(no.exeReplacement.empty());
}

TEST(Preview, theWeaponClashesAreTheFullChecksReport)
{
    EngineRig rig;
    const std::string laser = "[LASER]\r\n{\r\nID=5;\r\n}\r\n";
    rig.game.file("totala1.hpi", hpi({{"weapons\\game.tdf", "[GUN]\r\nid=7;\r\n"},
                                      {"weapons\\shared.tdf", "[OLD]\r\nid=9;\r\n"}}));
    // A later archive's copy of a path replaces the earlier one ("z.ufo" lists after the
    // game's archive); deeper files and names
    // that only start like the folder are not read.
    rig.game.release(ReleaseKind::Race, "A",
                     files({{"z.ufo", hpi({{"weapons\\a.tdf", laser + "[BOLT]\r\nid=7;\r\n"},
                                           {"weapons\\SHARED.TDF", "[NEW]\r\nid=9;\r\n"},
                                           {"weapons\\deep\\d.tdf", "[DEEP]\r\nid=5;\r\n"},
                                           {"weaponsx.tdf", "[X]\r\nid=5;\r\n"}})},
                            {"notes.ufo", "no archive"}}));
    rig.game.release(ReleaseKind::Mod, "M",
                     files({{"m.ufo", hpi({{"weapons\\m.tdf", "[BEAM]\r\nID=5\r\n"}})},
                            {"weapons/loose.tdf", "[LOOSE]\r\nid=5;\r\n"}}));
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "A");
    rig.cat().selection.choose(ReleaseKind::Mod, "M");
    const SetupPreview p = rig.session.previewSetup();
    EXPECT_TRUE(rig.host.questions.empty());

    ASSERT_EQ(p.weapons.clashes.size(), 2u);
    EXPECT_EQ(p.weapons.clashes[0].id, 5);
    ASSERT_EQ(p.weapons.clashes[0].uses.size(), 2u);
    EXPECT_EQ(p.weapons.clashes[0].uses[0].weapon, "LASER");
    EXPECT_EQ(p.weapons.clashes[0].uses[0].release, "\"A\" Race");
    EXPECT_EQ(p.weapons.clashes[0].uses[1].release, "\"M\" Modification");
    EXPECT_EQ(p.weapons.clashes[1].id, 7);

    // The full check on the same setup laid in.
    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_EQ(p.weapons.report,
              korvan::conflict::findWeaponIDConflicts(rig.session.files(), rig.game.taDir()));
    EXPECT_NE(p.weapons.report.find("ID 9: NEW\r\n"), std::string::npos);
}

TEST(Preview, anArchiveThatCannotBeReadHeadsTheWeaponReportAsInTheFullCheck)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Race, "A",
                     files({{"locked.ufo", hpi({{"weapons\\a.tdf", "[A]\r\nid=1;\r\n"}})}}));
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "A");
    const auto locked = rig.game.root() / "Korvan" / "Race-A" / "locked.ufo";
    const int outcome = korvan::test::runUnprivileged({rig.game.root()}, [&] {
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        const SetupPreview p = rig.session.previewSetup();
        if (p.weapons.problems.size() != 1 ||
            english(p.weapons.problems[0]).find("\"locked.ufo\" could not be opened") ==
                std::string::npos)
            return false;
        // The full check on the setup laid in says the same, the file named where it is
        // then rather than where the preview found it.
        if (!rig.session.moveFiles())
            return false;
        const std::string full =
            korvan::conflict::findWeaponIDConflicts(rig.session.files(), rig.game.taDir());
        const std::string named = "\"locked.ufo\" could not be opened";
        return full.rfind("NOT EVERYTHING WAS CHECKED", 0) == 0 &&
               p.weapons.report.rfind("NOT EVERYTHING WAS CHECKED", 0) == 0 &&
               full.find(named) != std::string::npos &&
               full.substr(full.find("ID 0:")) ==
                   p.weapons.report.substr(p.weapons.report.find("ID 0:"));
    });
    if (outcome == 77)
        GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(outcome, 0);
}

} // namespace
