// The six release kinds: tab captions, short and long words, folder prefixes and codes.
#include "catalogue/ReleaseKind.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace korvan::catalogue;

namespace {

// One row per release kind: the caption is the input, and the other fields are what the lookups
// must return for it.
struct KindCase
{
    ReleaseKind kind;
    const char* caption;
    const char* shortWord;
    const char* longWord;
    // The spelling used when a folder path is made; matchPrefix is the same text in lower case.
    const char* builtPrefix;
    const char* matchPrefix;
    // The codes do not follow the order of the rows (TC is 3, Map is 1), and 0 stands for no kind.
    int kindCode;
    // True for TC and AI, whose selection is a single name; the other kinds hold lists.
    bool singleChoice;
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.shortWord;
}

class KindTable : public testing::TestWithParam<KindCase>
{
};

TEST_P(KindTable, captionGivesTheKindsWords)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(getShortSelType(c.caption), c.shortWord);
    EXPECT_EQ(getLongSelType(c.caption), c.longWord);
    // The std::string makes this a comparison of text. Two plain char pointers would be compared
    // by address.
    EXPECT_EQ(info(c.kind).tabCaption, std::string(c.caption));
    EXPECT_EQ(folderPrefix(c.kind), c.builtPrefix);
    EXPECT_EQ(info(c.kind).matchPrefix, std::string(c.matchPrefix));
    EXPECT_EQ(info(c.kind).kindCode, c.kindCode);
    // Goes from the short word back to the kind and on to its code, so both directions of the
    // table have to agree.
    EXPECT_EQ(planCode(kindFromShortWord(c.shortWord)), c.kindCode);
    EXPECT_EQ(info(c.kind).singleChoice, c.singleChoice);
}

INSTANTIATE_TEST_SUITE_P(
    ReleaseKind, KindTable,
    testing::Values(
        KindCase{ReleaseKind::TC, "Total Conversions", "TC", "Total Conversion", "TC-", "tc-", 3,
                 true},
        KindCase{ReleaseKind::AI, "AIs", "AI", "AI", "AI-", "ai-", 6, true},
        KindCase{ReleaseKind::Race, "Races", "Race", "Race", "Race-", "race-", 4, false},
        KindCase{ReleaseKind::Mod, "Mods", "Mod", "Mod", "Mod-", "mod-", 5, false},
        KindCase{ReleaseKind::Map, "Maps", "Map", "Map", "Map-", "map-", 1, false},
        KindCase{ReleaseKind::Unit, "Units", "Unit", "Unit", "Unit-", "unit-", 2, false}),
    [](const testing::TestParamInfo<KindCase>& testInfo) {
        // The short words double as test names, which works because they are unique and purely
        // letters.
        return std::string(testInfo.param.shortWord);
    });

struct CaptionCase
{
    const char* name;
    const char* caption;
    const char* shortWord;
    const char* longWord;
};

void PrintTo(const CaptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class OtherCaptions : public testing::TestWithParam<CaptionCase>
{
};

// A caption that is not an exact tab caption has no short word, while the long word is still the
// caption without its last character, whatever that is: "races" gives "race", "Maps " loses just
// its blank, "X" becomes empty and the empty caption stays empty.
TEST_P(OtherCaptions, haveNoShortWord)
{
    EXPECT_EQ(getShortSelType(GetParam().caption), GetParam().shortWord);
    EXPECT_EQ(getLongSelType(GetParam().caption), GetParam().longWord);
}

INSTANTIATE_TEST_SUITE_P(
    ReleaseKind, OtherCaptions,
    testing::Values(CaptionCase{"lowerCase", "races", "", "race"},
                    CaptionCase{"upperCase", "TOTAL CONVERSIONS", "", "TOTAL CONVERSION"},
                    CaptionCase{"trailingBlank", "Maps ", "", "Maps"},
                    CaptionCase{"fullWordForMods", "Modifications", "", "Modification"},
                    CaptionCase{"singleCharacter", "X", "", ""}, CaptionCase{"empty", "", "", ""}),
    [](const testing::TestParamInfo<CaptionCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

// The name in messages can differ from the long word: Mod is "Modification" here but "Mod" in the
// table above. No kind gives an empty name, and "race" finds no kind because of its small letter,
// hence code 0.
TEST(ReleaseKind, kindCodesNameTheKindInMessages)
{
    EXPECT_EQ(messageNameOf(ReleaseKind::TC), "Total Conversion");
    EXPECT_EQ(messageNameOf(ReleaseKind::Mod), "Modification");
    EXPECT_EQ(messageNameOf(ReleaseKind::Map), "Map");
    EXPECT_EQ(messageNameOf(std::nullopt), "");
    EXPECT_EQ(planCode(kindFromShortWord("race")), 0); // the words are matched exactly
}

} // namespace
