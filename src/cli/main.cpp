/*
 * Passes the arguments after the program name to runCli and returns its result as the exit code.
 */
#include "cli/Cli.h"

int main(int argc, char** argv)
{
    return korvan::cli::runCli(std::vector<std::string>(argv + 1, argv + argc));
}
