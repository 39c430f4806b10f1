// A folder on another file system than the game folder (/dev/shm), for releases kept on
// another drive, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace korvan::test {

class Elsewhere
{
public:
    // The base folder, when there is one on another device than the game folder.
    static std::optional<std::filesystem::path> base(const std::filesystem::path& gameRoot)
    {
        struct stat a
        {
        }, b{};
        if (::stat("/dev/shm", &b) != 0 || ::stat(gameRoot.c_str(), &a) != 0 ||
            a.st_dev == b.st_dev || ::access("/dev/shm", W_OK) != 0)
            return std::nullopt;
        return std::filesystem::path("/dev/shm");
    }
    explicit Elsewhere(const std::filesystem::path& base)
    {
        std::random_device rd;
        dir = base / ("korvan-elsewhere-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~Elsewhere()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A release folder "Korvan\\<folderName>" of the game that is a link to a folder here
    // holding `files` (relative paths -> bytes).
    void linkRelease(const std::filesystem::path& gameRoot, const std::string& folderName,
                     const std::map<std::string, std::string>& files) const
    {
        const std::filesystem::path target = dir / folderName;
        for (const auto& [name, bytes] : files) {
            std::filesystem::create_directories((target / name).parent_path());
            std::ofstream(target / name, std::ios::binary) << bytes;
        }
        std::filesystem::create_directory_symlink(target, gameRoot / "Korvan" / folderName);
    }
    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
            const std::string rel = std::filesystem::relative(e.path(), dir).generic_string();
            if (e.is_directory()) {
                out[rel + "/"] = "";
            } else {
                std::ifstream in(e.path(), std::ios::binary);
                out[rel] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return out;
    }
    std::filesystem::path dir;
};

// Whether anything below `root` is named like a temporary of a move or a write (".kvn-").
inline bool anyLeftover(const std::filesystem::path& root)
{
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.path().filename().string().find(".kvn-") != std::string::npos)
            return true;
    return false;
}

} // namespace korvan::test
