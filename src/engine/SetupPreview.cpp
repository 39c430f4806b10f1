/*
 * Settles file clashes between releases and puts the preview of a setup into words. RuleDecider
 * answers one clash at a time, from a stored rule, by asking the host or with a set answer, and
 * notes in clashes how it came to it. previewLines goes through a SetupPreview in a fixed order
 * and hands each line to a PreviewLines, so it need not know how lines are shown. EnglishLines
 * gathers them as English text and passes that on in pieces; its finish must be called last, or
 * the final piece is lost.
 */
#include "engine/SetupPreview.h"

#include "platform/Platform.h"

namespace korvan::engine {

using catalogue::ReleaseRef;

RuleDecider::RuleDecider(catalogue::ConflictRules& rules, const catalogue::ConflictRules& nextApply,
                         bool ask, bool assumeYes)
    : rules_(rules), nextApply_(nextApply), ask_(ask), assumeYes_(assumeYes)
{
}

// Returns true if entry a's release wins the file. A rule for the next apply goes before a lasting
// rule, and only without either is the host asked or, when asking is off, assumeYes_ taken. Each
// call adds one entry to clashes, whatever the way.
bool RuleDecider::decide(const MovePlan& plan, int a, int b, Host& host)
{
    const MoveEntry& ea = plan[a];
    const MoveEntry& eb = plan[b];
    ClashDecision d;
    d.file = std::string(ea.toPath);
    d.first = ea.release();
    d.second = eb.release();
    d.question = MovePlan::conflictQuestion(ea, eb);
    // What an earlier call noted for these entries is dropped first; it is set again only if a
    // rule decides this clash.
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
        // The rule may have been stored with the pair the other way round, so the winner is
        // compared by release and not by place.
        d.firstWins = rule->winner.sameAs(d.first);
        d.rule = rule->describe();
        decidedBy.insert_or_assign(a, d.rule);
        decidedBy.insert_or_assign(b, d.rule);
    } else if (ask_ && cancelled) {
        d.by = ClashDecision::By::WillAsk; // the plan is dropped
        d.firstWins = true;
    } else if (ask_) {
        d.by = ClashDecision::By::Asked;
        bool remember = false;
        // No box where there is no pair to remember.
        const Answer answer = host.askApplyQuestion(
            d.question, pair ? RememberBox::ForPair : RememberBox::None, remember);
        cancelled = answer == Answer::Cancel;
        // Anything but No lets the first release win, Cancel included.
        d.firstWins = answer != Answer::No;
        if (remember && pair) {
            // The winner is passed first, so the order of the two arguments is what the rule says.
            if (d.firstWins)
                rules_.set(d.first, d.second);
            else
                rules_.set(d.second, d.first);
            // The callback may be unset; it runs only after a rule was stored.
            if (remembered)
                remembered();
        }
    } else {
        d.by = ClashDecision::By::WillAsk;
        d.firstWins = assumeYes_;
    }
    clashes.push_back(std::move(d));
    // d was moved from, so the answer is read from the stored copy.
    return clashes.back().firstWins;
}

Message decisionText(const ClashDecision& clash)
{
    const ReleaseRef& winner = clash.firstWins ? clash.first : clash.second;
    switch (clash.by) {
    case ClashDecision::By::Rule:
        return Message(MsgId::DecisionRule, winner.describe());
    case ClashDecision::By::NextApply:
        return Message(MsgId::DecisionThisTime, winner.describe());
    case ClashDecision::By::Asked:
        return Message(MsgId::DecisionAnswered, winner.describe());
    case ClashDecision::By::WillAsk:
        // No winner is named here: firstWins is only an assumption until the question is answered.
        break;
    }
    return Message(MsgId::DecisionWillAsk);
}

void previewLines(const SetupPreview& p, PreviewLines& out)
{
    if (p.resetProblem)
        out.line("", Message(MsgId::PreviewRefuses, *p.resetProblem));
    out.line("", Message(MsgId::PreviewReleases));
    for (const auto& r : p.releases)
        out.line("  ", Message(MsgId::PreviewReleaseFiles, r.release.describe(), r.files));
    out.line("", Message(MsgId::PreviewClashes, p.clashes.size()));
    for (const auto& c : p.clashes)
        out.line("  ", Message(MsgId::PreviewClash, c.file, c.first.describe(), c.second.describe(),
                               decisionText(c)));
    out.line("", Message(MsgId::PreviewParked, p.parked.size()));
    for (const auto& f : p.parked)
        out.name("  ", f);
    // With offers to choose from, the executable is still open and the line says so.
    const MsgId exe = p.exeOffers.empty() ? MsgId::PreviewExe : MsgId::PreviewExeWillAsk;
    if (p.exeReplacement.empty())
        out.line("", Message(exe, Message(MsgId::PreviewNoExe)));
    else
        out.line("", Message(exe, p.exeReplacement));
    // The assumed answer is mentioned only if there are questions it would apply to.
    if (p.questions.empty())
        out.line("", Message(MsgId::PreviewQuestions, 0));
    else
        out.line("", Message(MsgId::PreviewQuestionsAssume, p.questions.size(),
                             Message(p.assumeYes ? MsgId::PreviewYes : MsgId::PreviewNo)));
    for (const auto& q : p.questions)
        out.question("  ", q);
    // Left out when empty, like the reset notes at the end; the other lists show their count even
    // at 0.
    if (!p.offLimits.empty()) {
        out.line("", Message(MsgId::PreviewOffLimits, p.offLimits.size()));
        for (const auto& f : p.offLimits)
            out.name("  ", f);
    }
    out.line("", Message(MsgId::PreviewFolders, p.folders.size()));
    for (const auto& f : p.folders)
        out.name("  ", f);
    out.line("", Message(MsgId::PreviewMoves, p.moves.size()));
    for (const auto& [from, to] : p.moves)
        out.move("  ", from, to);
    for (const auto& problem : p.weapons.problems)
        out.line("", Message(MsgId::PreviewNotChecked, problem));
    out.line("", Message(MsgId::PreviewWeaponClashes, p.weapons.clashes.size()));
    std::string uses;
    for (const auto& c : p.weapons.clashes) {
        uses.clear();
        for (std::size_t i = 0; i < c.uses.size(); ++i) {
            if (i)
                uses += ", ";
            uses.append(c.uses[i].weapon).append(" (").append(c.uses[i].release).append(")");
        }
        out.line("  ", Message(MsgId::PreviewWeaponClash, c.id, uses));
    }
    if (!p.resetNotes.empty()) {
        out.line("", Message(MsgId::PreviewResetWouldNot));
        for (const auto& n : p.resetNotes)
            out.line("  ", n);
    }
}

namespace {

// The English text built in place, handed on in pieces of about 64 KiB: no whole text held.
class EnglishLines : public PreviewLines
{
public:
    static constexpr std::size_t kPiece = std::size_t{64} << 10;

    // Keeps a reference to the function, which must outlive this object.
    explicit EnglishLines(const std::function<void(std::string_view)>& to) : write_(to)
    {
        // The buffer is passed on only after a whole line, so it can run past kPiece. The extra
        // 4096 leave room for that, and a longer line just makes it grow.
        t_.reserve(kPiece + 4096);
        // The move's format cut once at its places, by the one rule that fills them: the
        // plan's moves are most of the text, so each is appended from the pieces.
        text::appendPlaces(moveText_, messageText(MsgId::MoveFromTo).english, 2,
                           [&](const std::string& out, std::size_t n) {
                               // Notes how much fixed text stands before the place and which place
                               // it is. If the format were place 0, " -> ", place 1, moveText_
                               // would be " -> " and the entries {0, 0} and {4, 1}.
                               movePlaces_.push_back({out.size(), n});
                           });
    }
    void line(std::string_view indent, const Message& said) override
    {
        t_.append(indent).append(english(said));
        end();
    }
    void name(std::string_view indent, std::string_view name) override
    {
        t_.append(indent).append(name);
        end();
    }
    void move(std::string_view indent, std::string_view from, std::string_view to) override
    {
        t_.append(indent);
        std::size_t at = 0;
        // Fixed text up to each cut, then the path for it. Since the place's number is kept, a
        // format that names the target first works too.
        for (const auto& [cut, n] : movePlaces_) {
            t_.append(std::string_view(moveText_).substr(at, cut - at)).append(n == 0 ? from : to);
            at = cut;
        }
        t_.append(std::string_view(moveText_).substr(at));
        end();
    }
    void question(std::string_view indent, const Message& question) override
    {
        t_.append(indent);
        bool first = true;
        // A question of several lines becomes one: empty lines are skipped and the others joined
        // by a blank.
        for (const auto& l : platform::splitLines(english(question)))
            if (!l.empty()) {
                if (!first)
                    t_ += ' ';
                t_ += l;
                first = false;
            }
        end();
    }
    void finish()
    {
        if (!t_.empty())
            write_(t_);
        t_.clear();
    }

private:
    void end()
    {
        t_ += '\n';
        // Checked at line ends only, so a piece does not stop in the middle of a line. The view
        // passed on is valid only during the call, as the buffer is emptied and used again.
        if (t_.size() >= kPiece) {
            write_(t_);
            t_.clear();
        }
    }

    const std::function<void(std::string_view)>& write_;
    std::string t_;
    std::string moveText_; // the move's format without its places
    std::vector<std::pair<std::size_t, std::size_t>> movePlaces_; // where each goes, which
};

} // namespace

void previewText(const SetupPreview& p, const std::function<void(std::string_view)>& write)
{
    EnglishLines lines(write);
    previewLines(p, lines);
    lines.finish();
}

std::string previewText(const SetupPreview& p)
{
    std::string text;
    // Copies each piece at once, before the buffer behind it is used again.
    previewText(p, [&](std::string_view piece) { text += piece; });
    return text;
}

} // namespace korvan::engine
