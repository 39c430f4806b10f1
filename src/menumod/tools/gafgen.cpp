// Writes the build menu modifier's graphics at build time: `korvan-gafgen FOLDER` makes
// FOLDER/commongui.GAF (large layout) and FOLDER/800x600/commongui.GAF (small layout).
#include "menumod/MenuModArt.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

bool writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out || bytes.empty()) {
        std::cerr << "korvan-gafgen: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: korvan-gafgen FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool ok =
        writeBytes(folder / "commongui.GAF", korvan::menumod::commonGuiGaf(false)) &&
        writeBytes(folder / "800x600" / "commongui.GAF", korvan::menumod::commonGuiGaf(true));
    return ok ? 0 : 1;
}
