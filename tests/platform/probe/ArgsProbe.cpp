// Writes down how it was started: its working folder, then each argument after the first
// on a line of its own, into the file the first argument names (whole, by a rename). The
// arguments are read as the programs read theirs (platform::programArguments).
#include "platform/Processes.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string utf8(const fs::path& p)
{
    const auto s = p.u8string();
    return std::string(s.begin(), s.end());
}
fs::path fromUtf8(const std::string& s)
{
    return fs::path(std::u8string(s.begin(), s.end()));
}
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args = korvan::platform::programArguments(argc, argv);
    if (args.empty())
        return 2;
    std::string text = utf8(fs::current_path()) + "\n";
    for (size_t i = 1; i < args.size(); ++i)
        text += args[i] + "\n";
    fs::path part = fromUtf8(args[0]);
    part += ".part";
    std::ofstream(part, std::ios::binary) << text;
    fs::rename(part, fromUtf8(args[0]));
    return 0;
}
