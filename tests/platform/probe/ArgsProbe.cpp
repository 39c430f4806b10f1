// Writes down how it was started: its working folder, then each argument after the first
// on a line of its own, into the file the first argument names (whole, by a rename).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#ifdef _WIN32
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>
#endif

namespace fs = std::filesystem;

namespace {
std::string utf8(const fs::path& p)
{
    const auto s = p.u8string();
    return std::string(s.begin(), s.end());
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<fs::path> args;
#ifdef _WIN32
    // The arguments as the system split the command line, in UTF-16.
    (void)argv;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &argc);
    for (int i = 1; i < argc; ++i)
        args.emplace_back(wide[i]);
#else
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
#endif
    if (args.empty())
        return 2;
    std::string text = utf8(fs::current_path()) + "\n";
    for (size_t i = 1; i < args.size(); ++i)
        text += utf8(args[i]) + "\n";
    fs::path part = args[0];
    part += ".part";
    std::ofstream(part, std::ios::binary) << text;
    fs::rename(part, args[0]);
    return 0;
}
