/*
 * Hands the arguments to runCli and returns its exit code, keeping the UTF-8 console object alive
 * meanwhile.
 */
#include "cli/Cli.h"
#include "platform/Console.h"
#include "platform/Processes.h"

int main(int argc, char** argv)
{
    const korvan::platform::Utf8Console console; // every message is UTF-8
    return korvan::cli::runCli(korvan::platform::programArguments(argc, argv));
}
