#include "cli/Cli.h"
#include "platform/Processes.h"

int main(int argc, char** argv)
{
    return korvan::cli::runCli(korvan::platform::programArguments(argc, argv));
}
