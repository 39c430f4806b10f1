/*
 * Turns the names of the data directory's folders into display names and a display name back into
 * a path, reads description lines and compares compatibility codes. A folder belongs to a kind
 * when its start, in lower case, equals the kind's matchPrefix, and the listing relies on that
 * test before it cuts the prefix off. The functions leave the catalogue unchanged, so a listing
 * reflects dataFolders as they were last filled.
 */
#include "catalogue/Catalogue.h"

#include "fs/Disk.h"
#include "platform/Platform.h"

namespace korvan::catalogue {

std::string Catalogue::releaseFolder(ReleaseKind kind, const std::string& displayName) const
{
    return dataDir() + "\\" + folderPrefix(kind) + fs::toFolderForm(displayName);
}

bool folderIsOfKind(const std::string& folderName, ReleaseKind kind)
{
    const std::string prefix = info(kind).matchPrefix;
    return folderName.size() >= prefix.size() &&
           platform::asciiLower(folderName.substr(0, prefix.size())) == prefix;
}

bool folderIsMisc(const std::string& folderName, ReleaseKind kind)
{
    // The prefix test must pass first, since the substr below starts at the prefix's length:
    // "Map-Misc" without the four characters of "map-" leaves "Misc".
    if (info(kind).looseFolder[0] == '\0' || !folderIsOfKind(folderName, kind))
        return false;
    return platform::asciiLower(folderName.substr(std::string(info(kind).matchPrefix).size())) ==
           "misc";
}

std::vector<std::string> listReleases(const Catalogue& catalogue, const fs::FileOps& files,
                                      ReleaseKind kind)
{
    std::vector<std::string> names;
    const size_t prefixLength = std::string(info(kind).matchPrefix).size();
    for (const auto& folder : catalogue.dataFolders) {
        if (!folderIsOfKind(folder, kind))
            continue;
        if (folderIsMisc(folder, kind)) {
            fs::NameList loose;
            // A name under four characters cannot end in ".txt", so the size test lists it and
            // spares substr an out-of-range start.
            if (files.fileArray(loose, catalogue.dataDir() + "\\" + info(kind).looseFolder))
                for (const auto& file : loose)
                    if (file.size() < 4 ||
                        platform::asciiLower(file.substr(file.size() - 4)) != ".txt")
                        names.push_back(file);
            continue;
        }
        names.push_back(fs::toDisplayForm(folder.substr(prefixLength)));
    }
    return names;
}

std::optional<std::vector<std::string>> readDescriptionLines(const std::string& path)
{
    auto bytes = fs::readFile(path);
    if (!bytes)
        return std::nullopt;
    // A UTF-8 byte-order mark written by an editor is no part of the first line.
    if (bytes->compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes->erase(0, 3);
    return platform::splitLines(*bytes);
}

std::string looseInfoName(const std::string& fileName)
{
    // A name such as "foo" comes out as "footxt": no dot is added.
    const int dot = fs::fIs(fileName, ".");
    if (dot == -1)
        return fileName + "txt";
    return fileName.substr(0, static_cast<size_t>(dot)) + "txt";
}

bool isCompatible(const fs::NameList& tcCodes, const fs::NameList& releaseCodes)
{
    if (tcCodes.empty())
        return true;
    // One shared code is enough; a release without codes falls through to false once the
    // conversion has some.
    for (const auto& code : releaseCodes) {
        if (code == "*" || platform::equalsIgnoreCase(code, "any"))
            return true;
        for (const auto& tcCode : tcCodes)
            if (platform::equalsIgnoreCase(code, tcCode))
                return true;
    }
    return false;
}

} // namespace korvan::catalogue
