// Clashes settled by remembered rules, and the preview of a whole setup: what the next apply
// would move, which clashes it meets and how each is decided, which game files it parks,
// which EXE takes the game's place, and which weapon IDs the setup's archives share.
#pragma once

#include "catalogue/ConflictRules.h"
#include "conflict/WeaponPreview.h"
#include "engine/MovePlan.h"
#include "host/Message.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvan::engine {

struct ClashDecision
{
    enum class By
    {
        Rule,      // a remembered rule
        NextApply, // a choice made in the preview for the next apply only
        Asked,     // the person answered the question
        WillAsk    // the preview: the apply will ask
    };
    std::string file;                    // the destination both aim at
    catalogue::ReleaseRef first, second; // as the question names them
    By by = By::WillAsk;
    bool firstWins = true;                    // for WillAsk: the answer the preview assumes
    Message rule = Message(MsgId::Empty);     // the rule that decided (Rule, NextApply)
    Message question = Message(MsgId::Empty); // the question
};

// Decides a clash from the choices for the next apply, then the remembered rules; with
// `ask`, the rest are asked (a ticked "remember" makes a rule and calls `remembered`);
// without, they are recorded as questions the apply will ask, answered `assumeYes`.
class RuleDecider : public ClashDecider
{
public:
    RuleDecider(catalogue::ConflictRules& rules, const catalogue::ConflictRules& nextApply,
                bool ask, bool assumeYes = true);
    bool decide(const MovePlan& plan, int a, int b, Host& host) override;

    std::function<void()> remembered;
    // Set when the person cancelled at a question: later clashes are not asked, and the
    // apply that asked stops before anything moves.
    bool cancelled = false;
    std::vector<ClashDecision> clashes;
    // Entries whose place a rule decided, with the rule (for the move's log line).
    std::map<int, Message> decidedBy;

private:
    catalogue::ConflictRules& rules_;
    const catalogue::ConflictRules& nextApply_;
    bool ask_, assumeYes_;
};

struct SetupPreview
{
    // From, to (relative to the TA directory); views into what `text` holds.
    using Move = std::pair<std::string_view, std::string_view>;
    struct Release
    {
        catalogue::ReleaseRef release;
        std::size_t files = 0; // what it brings to the plan
    };
    std::vector<Release> releases;
    std::vector<ClashDecision> clashes;
    std::vector<std::string> parked;    // game files that would be parked (their place)
    std::vector<Message> exeOffers;     // EXE questions, in order ("will ask")
    std::string exeReplacement;         // the release EXE that would become "totala.exe"
    std::vector<Message> questions;     // every question the apply would ask, in order
    std::vector<std::string> folders;   // folders the apply would make
    std::vector<std::string> offLimits; // release entries on Korvan's own places, left out
    std::vector<Move> moves;            // the moves, with open questions answered as assumed
    std::shared_ptr<const void> text;   // holds the moves' paths
    std::vector<Message> resetNotes;    // journal moves the reset would refuse
    // Why the start would not undo the last journal: the apply then refuses to run.
    std::optional<Message> resetProblem;
    // The files of the game folder's top level once the setup is in, in listing order, where
    // they are now: the weapon check reads them as archives.
    std::vector<conflict::WeaponArchive> archives;
    conflict::WeaponPreview weapons;
    bool assumeYes = true;
};

// The text of a preview a line at a time, for a host to word in its language.
class PreviewLines
{
public:
    virtual ~PreviewLines() = default;
    // A line: its indent, then what it says.
    virtual void line(std::string_view indent, const Message& said) = 0;
    // A line that names a file or a folder alone, after its indent.
    virtual void name(std::string_view indent, std::string_view name) = 0;
    // One move of the plan (MsgId::MoveFromTo after an indent): the longest list, so its
    // paths come as they stand.
    virtual void move(std::string_view indent, std::string_view from, std::string_view to) = 0;
    // A question the apply would ask, its lines joined into one after the indent.
    virtual void question(std::string_view indent, const Message& question) = 0;
};
void previewLines(const SetupPreview& preview, PreviewLines& out);

// Plain text of a preview, as korvan-cli prints it (LF line ends).
std::string previewText(const SetupPreview& preview);
// The same text handed to `write` in pieces, never held whole.
void previewText(const SetupPreview& preview, const std::function<void(std::string_view)>& write);
// "will ask", or who wins and by what.
Message decisionText(const ClashDecision& clash);

} // namespace korvan::engine
