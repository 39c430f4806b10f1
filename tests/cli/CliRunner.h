// Runs korvan-cli's commands with files in place of the terminal.
#pragma once

#include "Portable.h"
#include "cli/Cli.h"

#include <cstdio>
#include <string>
#include <vector>

namespace korvan::test {

struct CliResult
{
    int code;
    std::string out, err;
};

// The whole content of a temporary file, which is closed.
inline std::string contentOf(std::FILE* f)
{
    std::string text;
    std::rewind(f);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    return text;
}

// korvan-cli with these arguments and no terminal on standard input.
inline CliResult runCliCaptured(const std::vector<std::string>& args)
{
    std::FILE* out = korvan::test::tempFile();
    std::FILE* err = korvan::test::tempFile();
    std::FILE* in = korvan::test::tempFile();
    const int code = korvan::cli::runCli(args, out, err, in);
    std::fclose(in);
    return {code, contentOf(out), contentOf(err)};
}

} // namespace korvan::test
