// The TA directory as the startup reset would leave it, worked out from the change journal
// without touching anything: the journal's moves taken back, its folders removed where they
// would be empty, the build menu modifier's folders gone. The preview plans against it.
#pragma once

#include "fs/FolderView.h"
#include "host/Message.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvan::engine {

class ResetView : public fs::FolderView
{
public:
    // Reads the journal, the modifier's record and the folders they name; never changes
    // anything and never asks.
    explicit ResetView(const std::string& taDir);

    bool folders(const std::string& given, std::vector<std::string>& names) const override;
    bool files(const std::string& given, std::vector<std::string>& names) const override;
    bool exists(const std::string& given) const override;
    bool isFolder(const std::string& given) const override;
    bool links(const std::string& given, std::vector<std::string>& names) const override;

    // Where a file the reset would bring to `given` is now (program path); `given` itself for
    // a file the reset leaves alone.
    std::string whereNow(const std::string& given) const;

    // True when the reset would leave the folder as it is (nothing to undo).
    bool changesNothing() const { return !changed_; }

    // Why the start would not undo the journal (it cannot be read), else nothing.
    const std::optional<Message>& problem() const { return problem_; }

    // What of the journal the reset would not undo (a move whose source is gone or whose
    // target is in the way; a journal that makes no sense).
    const std::vector<Message>& refused() const { return refused_; }

private:
    struct Folder
    {
        bool exists = false;
        std::vector<std::string> files, folders; // sorted ignoring case
        std::vector<std::string> links;          // as on the disk, read with them
    };
    // The folder's state, read from the disk the first time it is needed.
    Folder& at(const std::string& given) const;
    bool killed(const std::string& lowerPath) const;
    void makeFolders(const std::string& path);
    // False when a file at `from` stays there (its target is taken).
    bool move(const std::string& from, const std::string& to);
    void removeFolder(const std::string& path);
    void removeTree(const std::string& path);

    std::string taDir_;
    mutable std::map<std::string, Folder> folders_; // by path in lower case
    std::set<std::string> killed_;                  // trees removed, in lower case
    std::map<std::string, std::string> origin_;     // moved file (lower case) -> now at
    std::vector<Message> refused_;
    bool changed_ = false;
    std::optional<Message> problem_;
};

} // namespace korvan::engine
