// Remembered answers to the clash question: "release A (kind) wins over release B (kind)".
// One rule per pair of releases; the game's own files count as the release "Cavedog TA"
// (Total Conversion). Kept in the data directory as "ConflictRules.txt".
#pragma once

#include "catalogue/ReleaseKind.h"
#include "host/Message.h"
#include "platform/Status.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::catalogue {

struct ReleaseRef
{
    ReleaseKind kind = ReleaseKind::TC;
    std::string owner; // the name as a plan entry carries it

    // Same release: same kind, names equal in folder form ignoring case.
    bool sameAs(const ReleaseRef& other) const;
    // "\"Foo/Bar\" Race"
    Message describe() const;
};

struct ConflictRule
{
    ReleaseRef winner, loser;
    // "\"A\" Race wins over \"B\" Map"
    Message describe() const;
};

// A remembered answer to the offer of a release's EXE in place of the game's. Kept in the
// same file, as "EXE", the release's kind and name, and "use" or "keep".
struct ExeRule
{
    ReleaseRef release;
    bool use = false;
    // "\"Foo\" Race: its EXE is used in place of the game's" / "...: the game's EXE is kept"
    Message describe() const;
};

class ConflictRules
{
public:
    // The rule file of a TA directory (program path).
    static std::string fileOf(const std::string& taDir);

    // Reads the rules; a missing file holds none. A line that is no rule is skipped and
    // described in `problems` (line number and reason). False only when the file exists and
    // cannot be read. Never asks.
    bool load(const std::string& taDir, std::vector<Message>& problems);
    // Writes every rule, atomically; the reason when it cannot. Never asks.
    platform::Status save(const std::string& taDir) const;

    const std::vector<ConflictRule>& rules() const { return rules_; }
    bool empty() const { return rules_.empty() && exeRules_.empty(); }
    // The rule about these two releases, in either order, or null.
    const ConflictRule* find(const ReleaseRef& a, const ReleaseRef& b) const;
    // Makes `winner` win over `loser`, replacing any rule about the pair.
    void set(const ReleaseRef& winner, const ReleaseRef& loser);
    // Drops the rule about the pair; false when there was none.
    bool forget(const ReleaseRef& a, const ReleaseRef& b);
    // Turns the rule about the pair round: the loser wins; false when there was none.
    bool flip(const ReleaseRef& a, const ReleaseRef& b);
    void clear()
    {
        rules_.clear();
        exeRules_.clear();
    }
    // The EXE answers, one per release.
    const std::vector<ExeRule>& exeRules() const { return exeRules_; }
    const ExeRule* findExe(const ReleaseRef& release) const;
    void setExe(const ReleaseRef& release, bool use);
    bool forgetExe(const ReleaseRef& release);
    // A renamed release keeps its rules under the new name; a removed one loses them.
    // Both return whether anything changed.
    bool renameRelease(const ReleaseRef& old, const std::string& newOwner);
    bool removeRelease(const ReleaseRef& release);

    // One line of the file, and back (nullopt with the reason for a bad line).
    static std::string format(const ConflictRule& rule);
    static std::optional<ConflictRule> parse(std::string_view line, Message& reason);
    static std::string format(const ExeRule& rule);
    static std::optional<ExeRule> parseExe(std::string_view line, Message& reason);
    // Does the line hold an EXE answer rather than a clash rule?
    static bool isExeLine(std::string_view line);

private:
    std::vector<ConflictRule> rules_;
    std::vector<ExeRule> exeRules_;
};

// A release named by a kind (short word, long word or tab caption) and a name; nullopt when
// either cannot name one.
std::optional<ReleaseRef> releaseRefOf(std::string_view kindName, const std::string& name);

} // namespace korvan::catalogue
