// Arguments written into a Windows command line come back unchanged from its split.
#include "text/CommandLine.h"

#include <gtest/gtest.h>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

struct QuoteCase
{
    const char* name;
    std::string arg;
    std::string written;
};

std::ostream& operator<<(std::ostream& os, const QuoteCase& c)
{
    return os << c.name;
}

class QuoteTable : public testing::TestWithParam<QuoteCase>
{
};

TEST_P(QuoteTable, writesWhatTheSplitReadsBack)
{
    EXPECT_EQ(korvan::text::quoteWindowsArgument(GetParam().arg), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    WindowsArgument, QuoteTable,
    testing::Values(
        QuoteCase{.name = "plainWordAsItIs", .arg = "plain", .written = "plain"},
        QuoteCase{.name = "emptyQuoted", .arg = "", .written = "\"\""},
        QuoteCase{.name = "blankQuoted", .arg = "two words", .written = "\"two words\""},
        QuoteCase{
            .name = "backslashesAloneStay", .arg = "C:\\Games\\TA", .written = "C:\\Games\\TA"},
        QuoteCase{.name = "trailingBackslashDoubledBeforeTheClosingQuote",
                  .arg = "C:\\Total Annihilation\\",
                  .written = "\"C:\\Total Annihilation\\\\\""},
        QuoteCase{.name = "quoteEscaped", .arg = "say \"hi\"", .written = "\"say \\\"hi\\\"\""},
        QuoteCase{.name = "backslashesBeforeAQuoteDoubledAndTheQuoteEscaped",
                  .arg = "a\\\"b",
                  .written = "\"a\\\\\\\"b\""},
        QuoteCase{
            .name = "innerBackslashesInQuotesStay", .arg = "a b\\c", .written = "\"a b\\c\""}),
    [](const testing::TestParamInfo<QuoteCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

// Qt takes its options out of argv; what it leaves is read in the system's own split (on
// Windows the UTF-16 command line, where argv may hold the ANSI code page's "?" for a letter).
TEST(ProgramArguments, whatQtLeavesIsTakenInTheSystemsSplit)
{
    std::string names[] = {"Korvan.exe", "-style", "fusion", "Spiel-?", "--WIDCF"};
    std::vector<char*> given;
    for (auto& n : names)
        given.push_back(n.data());
    const std::vector<std::string> all = {"-style", "fusion", "Spiel-\xC3\x84", "--WIDCF"};
    using korvan::text::argumentsLeft;
    EXPECT_EQ(argumentsLeft(all, given, given), all);
    const std::vector<char*> left = {given[0], given[3], given[4]};
    EXPECT_EQ(argumentsLeft(all, given, left),
              (std::vector<std::string>{"Spiel-\xC3\x84", "--WIDCF"}));
    EXPECT_EQ(argumentsLeft(all, given, std::span(given).first(1)), std::vector<std::string>{});
    // A split that does not match argv one for one: argv as it stands.
    EXPECT_EQ(argumentsLeft({"Spiel-\xC3\x84"}, given, left),
              (std::vector<std::string>{"Spiel-?", "--WIDCF"}));
}

} // namespace
