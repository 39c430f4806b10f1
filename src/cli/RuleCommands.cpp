/*
 * Lists, drops, turns round and clears the remembered clash answers held by the session. The names
 * a user types are first resolved to releases against the rules themselves, and only then is the
 * pair changed. Changes are made in memory and then written through saveRules, whose failure
 * becomes exit code 1. Listings go to out and complaints to err.
 */
#include "cli/RuleCommands.h"

#include "fs/NameList.h"

#include <optional>

namespace korvan::cli {

namespace {

// "race:Foo" names kind and release; "Foo" alone the one release of that name the rules hold.
std::optional<catalogue::ReleaseRef> releaseOf(const catalogue::ConflictRules& rules,
                                               const std::string& text, std::FILE* err)
{
    // The first colon splits the text, so "race:a:b" asks for kind "race" and name "a:b".
    if (const size_t colon = text.find(':'); colon != std::string::npos) {
        if (auto ref = catalogue::releaseRefOf(text.substr(0, colon), text.substr(colon + 1)))
            return ref;
        std::fprintf(err,
                     "\"%s\" names no release: write KIND:NAME, KIND one of tc, ai, race, "
                     "mod, map, unit.\n",
                     text.c_str());
        return std::nullopt;
    }
    // The typed name is tried under the kind of both sides of every rule. A release that stands in
    // several rules is kept once, so repeats do not make its name ambiguous; two different
    // releases of that name do.
    std::vector<catalogue::ReleaseRef> found;
    for (const auto& rule : rules.rules())
        for (const auto* r : {&rule.winner, &rule.loser})
            if (catalogue::ReleaseRef{r->kind, text}.sameAs(*r)) {
                bool known = false;
                for (const auto& f : found)
                    known = known || f.sameAs(*r);
                if (!known)
                    found.push_back(*r);
            }
    if (found.size() == 1)
        return found.front();
    std::fprintf(err,
                 found.empty() ? "No rule names a release \"%s\".\n"
                               : "More than one release is called \"%s\": write KIND:NAME.\n",
                 text.c_str());
    return std::nullopt;
}

} // namespace

int rulesCommand(engine::Session& session, const std::vector<std::string>& rest, std::FILE* out,
                 std::FILE* err)
{
    auto& rules = session.rules();
    if (rest.empty()) {
        if (rules.empty())
            std::fprintf(out, "No clash answers are remembered.\n");
        for (const auto& rule : rules.rules())
            std::fprintf(out, "%s\n", english(rule.describe()).c_str());
        for (const auto& rule : rules.exeRules()) // the EXE answers the window remembered
            std::fprintf(out, "%s\n", english(rule.describe()).c_str());
        return 0;
    }
    if (rest[0] == "clear" && rest.size() == 1) {
        rules.clear();
        return session.saveRules() ? 0 : 1;
    }
    if ((rest[0] == "forget" || rest[0] == "flip") && rest.size() == 3) {
        auto a = releaseOf(rules, rest[1], err);
        // The second name is looked up only when the first one resolved, so a single complaint is
        // printed.
        auto b = a ? releaseOf(rules, rest[2], err) : std::nullopt;
        if (!a || !b)
            return 1;
        const bool flip = rest[0] == "flip";
        // A pair without a rule ends here, before anything is saved.
        if (flip ? !rules.flip(*a, *b) : !rules.forget(*a, *b)) {
            std::fprintf(err, "No rule is remembered for %s and %s.\n",
                         english(a->describe()).c_str(), english(b->describe()).c_str());
            return 1;
        }
        // The rule is looked up again to show it as it now stands; dereferencing the result relies
        // on the flip above having succeeded.
        if (flip)
            std::fprintf(out, "%s\n", english(rules.find(*a, *b)->describe()).c_str());
        return session.saveRules() ? 0 : 1;
    }
    std::fprintf(err,
                 "usage: korvan-cli rules | rules forget A B | rules flip A B | rules clear\n");
    return 2;
}

} // namespace korvan::cli
