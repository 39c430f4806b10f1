// A TAM package made in code: a folder holding a data file and its member files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvan::test {

class TamPackage
{
public:
    // A package in a temporary folder of its own, removed with the object.
    TamPackage();
    // A package in `folder` (made if missing), left in place: it belongs to the fixture
    // around it (a game folder, to see every file a conversion writes).
    explicit TamPackage(std::filesystem::path folder);
    ~TamPackage();
    TamPackage(const TamPackage&) = delete;
    TamPackage& operator=(const TamPackage&) = delete;

    // The package folder, and a file in it, as program paths.
    std::string folder() const;
    std::string path(const std::string& relative) const;

    // A file below the package folder ("\" or "/" separated), made as spelled.
    TamPackage& file(const std::string& relative, const std::string& bytes = "x");
    // A data file: each line followed by CR LF.
    TamPackage& dataFile(const std::string& name, const std::vector<std::string>& lines);

private:
    std::filesystem::path folder_;
    bool owned_ = false;
};

} // namespace korvan::test
