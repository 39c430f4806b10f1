/*
 * Checks two import rules through plain function calls: which characters of a typed name survive
 * cleaning, and how a control looks at a given step. The name cases are a table run through one
 * parameterized test. The step tests ask stepView for single answers, then let GotoStep apply the
 * rule to a list of controls through a callback.
 */
#include "import/WizardRules.h"

#include <gtest/gtest.h>
#include <ostream>

namespace korvan::importer {
namespace {

struct NameCase
{
    std::string name;
    std::string typed;
    std::string cleaned;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class CleanDisplayName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(CleanDisplayName, keepsAllowedCharactersInOrder)
{
    EXPECT_EQ(cleanDisplayName(GetParam().typed), GetParam().cleaned);
}

// A byte outside the allowed set is dropped without a substitute, so the UTF-8 bytes C3 9C leave
// nothing behind. The literals are split after the hex escape because 'b' and 'e' are hex digits
// too and would be read as part of it.
INSTANTIATE_TEST_SUITE_P(Names, CleanDisplayName,
                         ::testing::Values(NameCase{"allAllowed", "Az09 ()-./_", "Az09 ()-./_"},
                                           NameCase{"utf8Letter",
                                                    "\xC3\x9c"
                                                    "ber Map!",
                                                    "ber Map"},
                                           NameCase{"latin1Letter",
                                                    "\xDC"
                                                    "ber",
                                                    "ber"},
                                           NameCase{"brackets", "Big/Small [v2]", "Big/Small v2"},
                                           NameCase{"pathCharacters", "..\\x:y*?\"<>|~", "..xy"},
                                           NameCase{"controlCharacters", "a\tb\r\nc", "abc"},
                                           NameCase{"onlyIllegal", "#!@", ""},
                                           NameCase{"empty", "", ""}),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST(StepRule, currentStepShownEarlierGreyedLaterHidden)
{
    EXPECT_EQ(stepView(2, 2)->enabled, true);
    EXPECT_EQ(stepView(2, 2)->visible, true);
    EXPECT_EQ(stepView(1, 2)->enabled, false);
    EXPECT_EQ(stepView(1, 2)->visible, true);
    EXPECT_EQ(stepView(3, 2)->enabled, false);
    EXPECT_EQ(stepView(3, 2)->visible, false);
    // Compared as numbers, not as text ("10" after "9").
    EXPECT_EQ(stepView(10, 9)->visible, false);
    // A control without a step gets no view at all, so a caller has to test the result before
    // dereferencing it.
    EXPECT_FALSE(stepView(kNoStep, 1));
}

TEST(StepRule, gotoStepLeavesUnnumberedControlsAlone)
{
    struct Control
    {
        // Both flags start as true, so a callback passing true twice would look like no call;
        // touched tells the two apart.
        bool enabled = true, visible = true, touched = false;
    };
    Control a, b, c, dialog;
    std::vector<std::pair<Control*, int>> controls{{&a, 1}, {&b, 2}, {&c, 3}, {&dialog, kNoStep}};
    GotoStep(2, controls, [](Control* control, bool enabled, bool visible) {
        control->enabled = enabled;
        control->visible = visible;
        control->touched = true;
    });
    EXPECT_TRUE(!a.enabled && a.visible);
    EXPECT_TRUE(b.enabled && b.visible);
    EXPECT_TRUE(!c.enabled && !c.visible);
    EXPECT_FALSE(dialog.touched);
}

} // namespace
} // namespace korvan::importer
