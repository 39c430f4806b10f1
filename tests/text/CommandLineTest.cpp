// Arguments written into a Windows command line come back unchanged from its split.
#include "text/CommandLine.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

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
    [](const testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.name); });

} // namespace
