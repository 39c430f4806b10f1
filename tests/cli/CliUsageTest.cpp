#include "CliRunner.h"

#include <gtest/gtest.h>

// An empty game folder named on the command line (an unset shell variable, say) is a usage
// error with a message, not an exception that ends the program.
TEST(CliUsage, anEmptyGameFolderArgumentIsRefusedWithAMessage)
{
    korvan::test::CliResult r{};
    EXPECT_NO_THROW(r = korvan::test::runCliCaptured({"--ta", "", "status"}));
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("missing"), std::string::npos) << r.err;
}
