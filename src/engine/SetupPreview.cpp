#include "engine/SetupPreview.h"

#include "platform/Platform.h"

namespace korvan::engine {

using catalogue::ReleaseRef;

RuleDecider::RuleDecider(catalogue::ConflictRules& rules, const catalogue::ConflictRules& nextApply,
                         bool ask, bool assumeYes)
    : rules_(rules), nextApply_(nextApply), ask_(ask), assumeYes_(assumeYes)
{
}

bool RuleDecider::decide(const MovePlan& plan, int a, int b, Host& host)
{
    const MoveEntry& ea = plan[a];
    const MoveEntry& eb = plan[b];
    ClashDecision d;
    d.file = std::string(ea.toPath);
    d.first = ea.release();
    d.second = eb.release();
    const Message question = MovePlan::conflictQuestion(ea, eb);
    d.question = english(question);
    decidedBy.erase(a);
    decidedBy.erase(b);
    // A release clashing with itself (the game's files and the total conversion of the
    // same name) has no pair to remember.
    const bool pair = !d.first.sameAs(d.second);
    const catalogue::ConflictRule* rule = pair ? nextApply_.find(d.first, d.second) : nullptr;
    d.by = ClashDecision::By::NextApply;
    if (!rule && pair) {
        rule = rules_.find(d.first, d.second);
        d.by = ClashDecision::By::Rule;
    }
    if (rule) {
        d.firstWins = rule->winner.sameAs(d.first);
        d.rule = rule->describe();
        decidedBy[a] = decidedBy[b] = d.rule;
    } else if (ask_ && cancelled) {
        d.by = ClashDecision::By::WillAsk; // the plan is dropped
        d.firstWins = true;
    } else if (ask_) {
        d.by = ClashDecision::By::Asked;
        bool remember = false;
        // No box where there is no pair to remember.
        const Answer answer = host.askApplyQuestion(
            question, pair ? RememberBox::ForPair : RememberBox::None, remember);
        cancelled = answer == Answer::Cancel;
        d.firstWins = answer != Answer::No;
        if (remember && pair) {
            if (d.firstWins)
                rules_.set(d.first, d.second);
            else
                rules_.set(d.second, d.first);
            if (remembered)
                remembered();
        }
    } else {
        d.by = ClashDecision::By::WillAsk;
        d.firstWins = assumeYes_;
    }
    clashes.push_back(std::move(d));
    return clashes.back().firstWins;
}

std::string decisionText(const ClashDecision& clash)
{
    const ReleaseRef& winner = clash.firstWins ? clash.first : clash.second;
    switch (clash.by) {
    case ClashDecision::By::Rule:
        return winner.describe() + " wins (rule)";
    case ClashDecision::By::NextApply:
        return winner.describe() + " wins (this time)";
    case ClashDecision::By::Asked:
        return winner.describe() + " wins (answered)";
    case ClashDecision::By::WillAsk:
        break;
    }
    return "will ask";
}

namespace {

// A text built in place, handed on in pieces of about 64 KiB: each line's parts appended as
// they are, with no line made first and no whole text held.
struct Lines
{
    static constexpr std::size_t kPiece = std::size_t{64} << 10;
    const std::function<void(std::string_view)>& write;
    std::string t;
    explicit Lines(const std::function<void(std::string_view)>& to) : write(to)
    {
        t.reserve(kPiece + 4096);
    }
    template <class... Part> void operator()(const Part&... parts)
    {
        (t.append(std::string_view(parts)), ...);
        t += '\n';
        handOn();
    }
    void handOn(bool all = false)
    {
        if (t.size() >= kPiece || (all && !t.empty())) {
            write(t);
            t.clear();
        }
    }
};

std::string count(std::size_t n)
{
    return std::to_string(n);
}

} // namespace

void previewText(const SetupPreview& p, const std::function<void(std::string_view)>& write)
{
    Lines line(write);
    std::string& t = line.t;
    if (!p.resetProblem.empty())
        line("The apply would refuse to run: the last change journal is not undone (",
             p.resetProblem, ").");
    line("Releases:");
    for (const auto& r : p.releases)
        line("  ", r.release.describe(), ": ", count(r.files), " file(s)");
    line("Clashes: ", count(p.clashes.size()));
    for (const auto& c : p.clashes)
        line("  ", c.file, ": ", c.first.describe(), " / ", c.second.describe(), ": ",
             decisionText(c));
    line("Game files parked: ", count(p.parked.size()));
    for (const auto& f : p.parked)
        line("  ", f);
    line("EXE in place of the game's: ", p.exeReplacement.empty() ? "none" : p.exeReplacement,
         p.exeOffers.empty() ? "" : " (will ask)");
    const char* assumed = p.assumeYes ? "Yes" : "No";
    if (p.questions.empty())
        line("Questions the apply will ask: 0");
    else
        line("Questions the apply will ask: ", count(p.questions.size()),
             " (the moves below assume ", assumed, ")");
    for (const auto& q : p.questions) {
        t += "  ";
        bool first = true;
        for (const auto& l : platform::splitLines(q))
            if (!l.empty()) {
                if (!first)
                    t += ' ';
                t += l;
                first = false;
            }
        t += '\n';
        line.handOn();
    }
    if (!p.offLimits.empty()) {
        line("Passed over, Korvan's own places: ", count(p.offLimits.size()));
        for (const auto& f : p.offLimits)
            line("  ", f);
    }
    line("Folders made: ", count(p.folders.size()));
    for (const auto& f : p.folders)
        line("  ", f);
    line("Moves: ", count(p.moves.size()));
    for (const auto& [from, to] : p.moves)
        line("  ", from, " to ", to);
    for (const auto& problem : p.weapons.problems)
        line("Not checked for weapon IDs: ", problem);
    line("Weapon ID clashes: ", count(p.weapons.clashes.size()));
    for (const auto& c : p.weapons.clashes) {
        t += "  ID ";
        t += count(c.id);
        t += ": ";
        for (std::size_t i = 0; i < c.uses.size(); ++i) {
            if (i)
                t += ", ";
            t.append(c.uses[i].weapon).append(" (").append(c.uses[i].release).append(")");
        }
        t += '\n';
        line.handOn();
    }
    if (!p.resetNotes.empty()) {
        line("The startup reset would not undo:");
        for (const auto& n : p.resetNotes)
            line("  ", n);
    }
    line.handOn(true);
}

std::string previewText(const SetupPreview& p)
{
    std::string text;
    previewText(p, [&](std::string_view piece) { text += piece; });
    return text;
}

} // namespace korvan::engine
