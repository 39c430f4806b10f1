// The selection's rules: choosing replaces the single choices, toggling adds and removes the
// others, reset, what a rename or a removal of a release does to it, and the summary texts.
#include "catalogue/Selection.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace korvan::catalogue;
using Names = std::vector<std::string>;

namespace {

// --- the rules, case by case ----------------------------------------------------------------

struct Step
{
    // Each value stands for one call on Selection; the switch in the Rules test turns it into that
    // call.
    enum Op
    {
        Choose,
        Toggle,
        Reset,
        Rename,
        Remove
    } op;
    // The defaults cover what a step leaves out: a reset passes none of these fields on, and only
    // a rename reads newName.
    ReleaseKind kind = ReleaseKind::Race;
    std::string name = {}, newName = {};
    // Read by Toggle steps alone. For the multi-choice kinds true adds the name and false takes
    // one occurrence out; for TC and AI the name is chosen even with false.
    bool marked = true;
};

// These small makers keep the table readable. Their designated initializers have to follow the
// order of the fields in Step, so moving a field there means moving it here too.
Step choose(ReleaseKind kind, std::string name)
{
    return {.op = Step::Choose, .kind = kind, .name = std::move(name)};
}
Step toggle(ReleaseKind kind, std::string name, bool marked)
{
    return {.op = Step::Toggle, .kind = kind, .name = std::move(name), .marked = marked};
}
Step reset()
{
    return {.op = Step::Reset};
}
Step renamed(ReleaseKind kind, std::string from, std::string to)
{
    return {.op = Step::Rename, .kind = kind, .name = std::move(from), .newName = std::move(to)};
}
Step removed(ReleaseKind kind, std::string name)
{
    return {.op = Step::Remove, .kind = kind, .name = std::move(name)};
}

// One row of the table: the steps to take and the whole state expected after the last one. The
// defaults describe a Selection nobody has touched, so a row names only what its steps change, and
// anything changed by accident still fails the comparison.
struct RuleCase
{
    const char* name;
    std::vector<Step> steps;
    // Expected in folder form, where "Foo/Bar" is kept as "Foo~Bar"; the summaries below expect
    // the listed form with the slash.
    std::string selTC = kDefaultTC, selAI = kDefaultAI;
    Names races = {};
    std::string tcSummary = kDefaultTC, aiSummary = kDefaultAI;
    // "Enabled" is the wording before any change and after a reset. Rows whose steps change the
    // races expect "Selected" instead.
    std::string raceSummary = "0 3rd Party Races Enabled";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class Rules : public testing::TestWithParam<RuleCase>
{
};

TEST_P(Rules, leaveTheSelectionAsExpected)
{
    const RuleCase& c = GetParam();
    Selection s;
    // All steps work on the same Selection and only the end state is checked, so a row that needs
    // an intermediate state checked has to be split in two.
    for (const Step& step : c.steps) {
        switch (step.op) {
        case Step::Choose:
            s.choose(step.kind, step.name);
            break;
        case Step::Toggle:
            s.toggle(step.kind, step.name, step.marked);
            break;
        case Step::Reset:
            s.reset();
            break;
        case Step::Rename:
            s.rename(step.kind, step.name, step.newName);
            break;
        case Step::Remove:
            s.remove(step.kind, step.name);
            break;
        }
    }
    EXPECT_EQ(s.selTC(), c.selTC);
    EXPECT_EQ(s.selAI(), c.selAI);
    // Compared as an ordered list with repeats: {"A", "B", "A"} and {"B", "A", "A"} are different
    // results.
    EXPECT_EQ(s.selRaces().names(), c.races);
    EXPECT_EQ(english(s.summary(ReleaseKind::TC)), c.tcSummary);
    EXPECT_EQ(english(s.summary(ReleaseKind::AI)), c.aiSummary);
    EXPECT_EQ(english(s.summary(ReleaseKind::Race)), c.raceSummary);
}

constexpr ReleaseKind TC = ReleaseKind::TC;
constexpr ReleaseKind AI = ReleaseKind::AI;
constexpr ReleaseKind Race = ReleaseKind::Race;

// Two rows traced: ticking A, B and A again gives {"A", "B", "A"} and a count of 3, as repeats are
// counted. Choosing the same three and then unticking "a" removes only the first "A", found in
// spite of its case, which leaves {"B", "A"} and a count of 2. Rows for reset and for removing the
// chosen AI list no expectations, because the defaults of RuleCase are exactly what they must
// return to.
INSTANTIATE_TEST_SUITE_P(
    Selection, Rules,
    testing::Values(RuleCase{.name = "startsWithTheGamesOwn", .steps = {}},
                    RuleCase{.name = "choosingATotalConversionReplacesTheOneBefore",
                             .steps = {choose(TC, "Foo/Bar"), choose(TC, "Zed")},
                             .selTC = "Zed",
                             .tcSummary = "Zed"},
                    RuleCase{.name = "theChoiceIsKeptInFolderFormAndShownAsListed",
                             .steps = {choose(TC, "Foo/Bar")},
                             .selTC = "Foo~Bar",
                             .tcSummary = "Foo/Bar"},
                    RuleCase{.name = "choosingAnAILeavesTheOtherChoices",
                             .steps = {choose(Race, "A"), choose(AI, "Smart"), choose(AI, "Other")},
                             .selAI = "Other",
                             .races = {"A"},
                             .aiSummary = "Other",
                             .raceSummary = "1 3rd Party Races Selected"},
                    RuleCase{.name = "aClickOnASingleChoiceAlwaysChoosesIt",
                             .steps = {toggle(TC, "Foo", false), toggle(AI, "Smart", false)},
                             .selTC = "Foo",
                             .selAI = "Smart",
                             .tcSummary = "Foo",
                             .aiSummary = "Smart"},
                    RuleCase{.name = "markedEntriesJoinInOrderWithRepeats",
                             .steps = {toggle(Race, "A", true), toggle(Race, "B", true),
                                       toggle(Race, "A", true)},
                             .races = {"A", "B", "A"},
                             .raceSummary = "3 3rd Party Races Selected"},
                    RuleCase{.name = "anUnmarkedEntryLeavesItsFirstOccurrenceIgnoringCase",
                             .steps = {choose(Race, "A"), choose(Race, "B"), choose(Race, "A"),
                                       toggle(Race, "a", false)},
                             .races = {"B", "A"},
                             .raceSummary = "2 3rd Party Races Selected"},
                    RuleCase{.name = "unmarkingANameNotChosenOnlyCounts",
                             .steps = {choose(Race, "A"), toggle(Race, "Z", false)},
                             .races = {"A"},
                             .raceSummary = "1 3rd Party Races Selected"},
                    RuleCase{.name = "resetGivesTheDefaultsAndTheResetTexts",
                             .steps = {choose(TC, "Zed"), choose(AI, "Smart"), choose(Race, "A"),
                                       reset()}},
                    RuleCase{.name = "renameCarriesTheTickAndThePlace",
                             .steps = {choose(Race, "A"), choose(Race, "B"), choose(Race, "C"),
                                       renamed(Race, "B", "B/2")},
                             .races = {"A", "B/2", "C"},
                             .raceSummary = "3 3rd Party Races Selected"},
                    RuleCase{.name = "renameOfAReleaseNotChosenChangesNothing",
                             .steps = {choose(Race, "A"), choose(TC, "Zed"),
                                       renamed(Race, "Q", "R"), renamed(TC, "Other", "New")},
                             .selTC = "Zed",
                             .races = {"A"},
                             .tcSummary = "Zed",
                             .raceSummary = "1 3rd Party Races Selected"},
                    RuleCase{.name = "renameOfTheChosenTotalConversionKeepsItChosen",
                             .steps = {choose(TC, "Old/TC"), renamed(TC, "Old/TC", "New/TC")},
                             .selTC = "New~TC",
                             .tcSummary = "New/TC"},
                    RuleCase{.name = "removeDropsTheRelease",
                             .steps = {choose(Race, "A"), choose(Race, "B"), removed(Race, "A")},
                             .races = {"B"},
                             .raceSummary = "1 3rd Party Races Selected"},
                    RuleCase{.name = "removeOfTheChosenAIGivesWayToTheGamesOwn",
                             .steps = {choose(AI, "Smart"), removed(AI, "Smart")}},
                    RuleCase{.name = "removeOfAnotherTotalConversionKeepsTheChoice",
                             .steps = {choose(TC, "Zed"), removed(TC, "Other")},
                             .selTC = "Zed",
                             .tcSummary = "Zed"}),
    [](const testing::TestParamInfo<RuleCase>& testInfo) {
        // GoogleTest makes this part of the test's name, so each row's name must be unique and
        // hold only letters, digits and underscores.
        return std::string(testInfo.param.name);
    });

// --- the summary texts of each multi-choice kind --------------------------------------------

struct SummaryCase
{
    ReleaseKind kind;
    // Starts with a space because the test glues it straight onto the number: "0" + "
    // Modifications" + " Enabled".
    const char* words; // what follows the count
};

void PrintTo(const SummaryCase& c, std::ostream* os)
{
    *os << info(c.kind).tabCaption;
}

class SummaryTexts : public testing::TestWithParam<SummaryCase>
{
};

// Walks one kind through loading, refreshing, toggling, choosing and reset on a single Selection;
// each expected count builds on the step before.
TEST_P(SummaryTexts, countAsLoadedAsChangedAndAsReset)
{
    const SummaryCase& c = GetParam();
    const std::string words = c.words;
    Selection s;
    EXPECT_EQ(english(s.summary(c.kind)), "0" + words + " Enabled");

    SavedSelection saved;
    // The order must match the enumerators from Race on, since the kind's distance from Race is
    // the index: Race gives 0 and selRaces, the next kind gives 1 and selMods. A kind inserted
    // among them needs its line here at the same place.
    Names* lines[] = {&saved.selRaces, &saved.selMods, &saved.selMaps, &saved.selUnits};
    *lines[static_cast<int>(c.kind) - static_cast<int>(ReleaseKind::Race)] = {"a", "", "b", "a"};
    s.restore(saved);
    // Of the four saved lines "a", "", "b", "a" the empty one is dropped, while the repeated "a"
    // stays, hence a count of 3.
    EXPECT_EQ(s.chosen(c.kind).names(), (Names{"a", "b", "a"}));
    EXPECT_EQ(english(s.summary(c.kind)), "3" + words + " Enabled");

    // Refreshing leaves the names alone and only moves the wording from "Enabled" to "Selected".
    s.refreshSummary(c.kind);
    EXPECT_EQ(english(s.summary(c.kind)), "3" + words + " Selected");
    // Taking "b" out leaves "a", "a", so 2; choosing "c" next appends it and brings the count back
    // to 3.
    s.toggle(c.kind, "b", false);
    EXPECT_EQ(english(s.summary(c.kind)), "2" + words + " Selected");
    s.choose(c.kind, "c");
    EXPECT_EQ(english(s.summary(c.kind)), "3" + words + " Selected");

    s.reset();
    EXPECT_EQ(english(s.summary(c.kind)), "0" + words + " Enabled");
    EXPECT_TRUE(s.chosen(c.kind).empty());
}

INSTANTIATE_TEST_SUITE_P(Selection, SummaryTexts,
                         testing::Values(SummaryCase{ReleaseKind::Race, " 3rd Party Races"},
                                         SummaryCase{ReleaseKind::Mod, " Modifications"},
                                         SummaryCase{ReleaseKind::Map, " 3rd Party Maps"},
                                         SummaryCase{ReleaseKind::Unit, " 3rd Party Units"}),
                         [](const testing::TestParamInfo<SummaryCase>& testInfo) {
                             // The full qualification is needed: the macro places this lambda
                             // inside a function whose own parameter is called info, and that
                             // would hide the catalogue's function.
                             return std::string(
                                 korvan::catalogue::info(testInfo.param.kind).shortWord);
                         });

// --- loading and the lists ------------------------------------------------------------------

TEST(Selection, restoreTakesTheGamesOwnForEmptyLinesAndKeepsTheSingleSummaries)
{
    Selection s;
    // The empty selAI stands for a saved file without a name and must end as the default AI, not
    // as an empty choice.
    s.restore({.selTC = "A~B", .selAI = "", .menuMod = {.mnuMMcompress = true}});
    EXPECT_EQ(s.selTC(), "A~B");
    EXPECT_EQ(s.selAI(), kDefaultAI);
    EXPECT_EQ(s.menuMod(), (MenuModMarks{.mnuMMcompress = true}));
    // The list of total conversions names it once shown.
    EXPECT_EQ(english(s.summary(ReleaseKind::TC)), kDefaultTC);
    // restore sets the choice but not the text for a single choice, so the summary turns from the
    // default to "A/B" only with this call.
    s.refreshSummary(ReleaseKind::TC);
    EXPECT_EQ(english(s.summary(ReleaseKind::TC)), "A/B");
    // isChosen expects the name as listed. The folder form "A~B" is refused even though selTC()
    // returns exactly that.
    EXPECT_TRUE(s.isChosen(ReleaseKind::TC, "A/B"));
    EXPECT_FALSE(s.isChosen(ReleaseKind::TC, "A~B"));
}

TEST(Selection, namesNoLongerListedLeaveInOrderAndTheRestStay)
{
    Selection s;
    s.restore({.selRaces = {"Foo", "Kept", "Gone", "Kept"}});
    // Listed names are matched with their case, unlike unticking through toggle: "foo" does not
    // cover the saved "Foo", so "Foo" leaves along with "Gone". The names dropped come back in
    // their saved order.
    EXPECT_EQ(s.dropUnlisted(ReleaseKind::Race, {"foo", "Kept"}), (Names{"Foo", "Gone"}));
    EXPECT_EQ(s.selRaces().names(), (Names{"Kept", "Kept"}));
    // Dropping names counts as a change, so the text reads "Selected" although the selection was
    // only just restored.
    EXPECT_EQ(english(s.summary(ReleaseKind::Race)), "2 3rd Party Races Selected");
    EXPECT_TRUE(s.isChosen(ReleaseKind::Race, "Kept"));
    EXPECT_FALSE(s.isChosen(ReleaseKind::Race, "foo"));
    EXPECT_TRUE(s.dropUnlisted(ReleaseKind::TC, {}).empty()); // a single choice has no list
    // An empty list would drop every name of a multi-choice kind; here the total conversion must
    // survive it.
    EXPECT_EQ(s.selTC(), kDefaultTC);
}

} // namespace
