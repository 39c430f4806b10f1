// Name lists numbered from 1 with their unused slot, the list helpers, and fIs.
#include "fs/NameList.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace korvan::fs;
using Names = std::vector<std::string>;

namespace {

// One call of fIs with its expected answer. Positions count from 1, and -1 means not found.
struct FIsCase
{
    const char* name;
    std::string in, find;
    int startPos;
    bool goL2R;
    int expected;
};

// GoogleTest finds this overload by the argument's type and uses it to show a failing row by name.
void PrintTo(const FIsCase& c, std::ostream* os)
{
    *os << c.name;
}

class FIsTable : public testing::TestWithParam<FIsCase>
{
};

TEST_P(FIsTable, findsFromEitherEnd)
{
    const FIsCase& c = GetParam();
    EXPECT_EQ(fIs(c.in, c.find, c.startPos, c.goL2R), c.expected);
}

// Stands for a start position the caller left out: the search then covers the whole string from
// whichever end goL2R selects.
constexpr int kOmitted = kOmittedStart;

// In "a.b.c" the dots are at 2 and 4. Going left from 3 finds 2, and going left from 4 finds 4, so
// the start itself is searched. A start of 10 in "a.b" still finds 2. A longer match is reported
// by its first character in both directions: the last "ab" of "xabcab" is at 5.
INSTANTIATE_TEST_SUITE_P(
    NameList, FIsTable,
    testing::Values(FIsCase{"firstDashLeftToRight", "Map-Foo-Bar.ufo", "-", kOmitted, true, 4},
                    FIsCase{"lastDotRightToLeft", "Foo-Bar.ufo", ".", kOmitted, false, 8},
                    FIsCase{"lastDashRightToLeft", "Map-Foo-Bar.ufo", "-", kOmitted, false, 8},
                    FIsCase{"rightToLeftFromStart", "a.b.c", ".", 3, false, 2},
                    FIsCase{"rightToLeftStartOnAMatch", "a.b.c", ".", 4, false, 4},
                    FIsCase{"leftToRightFromStart", "a.b.c", ".", 3, true, 4},
                    FIsCase{"startPastTheEnd", "a.b", ".", 10, false, 2},
                    FIsCase{"matchAtTheEnd", "abc.", ".", kOmitted, false, 4},
                    FIsCase{"longerFindLeftToRight", "xabcab", "ab", kOmitted, true, 2},
                    FIsCase{"longerFindRightToLeft", "xabcab", "ab", kOmitted, false, 5},
                    FIsCase{"findLongerThanString", "ab", "abc", kOmitted, false, -1},
                    FIsCase{"caseSensitive", "README.TXT", ".txt", kOmitted, false, -1},
                    FIsCase{"missingLeftToRight", "Foo", "-", kOmitted, true, -1},
                    FIsCase{"missingRightToLeft", "Foo", "-", kOmitted, false, -1},
                    FIsCase{"nothingBeforeStart", "a.b", ".", 1, false, -1},
                    FIsCase{"nothingAfterStart", "a.b", ".", 3, true, -1},
                    FIsCase{"emptyString", "", "-", kOmitted, true, -1},
                    FIsCase{"emptyStringRightToLeft", "", ".", kOmitted, false, -1}),
    [](const testing::TestParamInfo<FIsCase>& testInfo) {
        // The row's name becomes part of the test's name, so it must be unique and hold only
        // letters, digits or underscores.
        return std::string(testInfo.param.name);
    });

TEST(NameList, slotZeroIsUnusedAndSurvivesEmptying)
{
    // count() leaves out slot 0, so the valid names run from 1 to count() inclusive.
    NameList list{"a", "b"};
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list[0], "");
    EXPECT_EQ(list[1], "a");
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list[0], "");
}

TEST(NameList, findInArrayIgnoresCaseAndSeesTheUnusedSlot)
{
    const NameList list{"info.txt", "readme.txt", "README.TXT"};
    // The first match wins even when a later one has the exact spelling: slot 2 is returned, not
    // slot 3. Since 0 is a possible hit, only -1 means absent.
    EXPECT_EQ(findInArray(list, "README.TXT"), 2);
    EXPECT_EQ(findInArray(list, "none"), -1);
    EXPECT_EQ(findInArray(list, ""), 0);
}

TEST(NameList, addToArrayOnlyIfAbsentIgnoresCase)
{
    NameList list{"Foo"};
    addToArray(list, "FOO", true);
    addToArray(list, "", true); // the empty text matches the unused slot
    EXPECT_EQ(list.names(), Names{"Foo"});
    addToArray(list, "FOO", false);
    // Without the absence check even an empty text is appended as a real name, in a slot of its
    // own.
    addToArray(list, "", false);
    EXPECT_EQ(list.names(), (Names{"Foo", "FOO", ""}));
}

TEST(NameList, removeFromArrayTakesTheFirstMatchIgnoringCase)
{
    NameList list{"a", "Foo", "b", "foo"};
    // Slot 2, "Foo", goes, while the "foo" in slot 4 stays and moves up to 3.
    removeFromArray(list, "FOO");
    EXPECT_EQ(list.names(), (Names{"a", "b", "foo"}));
    removeFromArray(list, "none");
    EXPECT_EQ(list.names(), (Names{"a", "b", "foo"}));
    removeFromArray(list, ""); // the unused slot is no name
    EXPECT_EQ(list.names(), (Names{"a", "b", "foo"}));
    NameList empty;
    removeFromArray(empty, "");
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty[0], "");
}

TEST(NameList, removeFromArrayAtMovesLaterNamesUp)
{
    NameList list{"a", "b", "c"};
    removeFromArrayAt(list, 2);
    EXPECT_EQ(list.names(), (Names{"a", "c"}));
    // After the first removal "c" has moved into slot 2, so the same index now removes another
    // name. A loop that deletes must not step forward after a removal.
    removeFromArrayAt(list, 2);
    EXPECT_EQ(list.names(), Names{"a"});
}

TEST(NameList, findInListIsExact)
{
    const Names entries{"Foo", "foo", "Bar"};
    // A plain vector has no unused slot: positions start at 0, and the empty text finds nothing in
    // an empty list.
    EXPECT_EQ(findInList(entries, "foo"), 1);
    EXPECT_EQ(findInList({"Foo"}, "foo"), -1);
    EXPECT_EQ(findInList({}, ""), -1);
}

TEST(NameList, folderFormAndDisplayFormSwapSlashAndTilde)
{
    // A slash cannot be part of a folder name, so it is stored as a tilde. The way back turns each
    // tilde into a slash, so a tilde typed by the player would be shown as a slash.
    EXPECT_EQ(toFolderForm("Foo/Bar/Baz"), "Foo~Bar~Baz");
    EXPECT_EQ(toDisplayForm("Foo~Bar"), "Foo/Bar");
}

} // namespace
