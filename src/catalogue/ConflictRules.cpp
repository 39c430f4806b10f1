/*
 * Keeps the remembered clash and EXE answers in two lists, reads them from a tab-separated text
 * file and writes them back. On loading, a line that is neither empty nor a remark goes through
 * parseExe or parse and then setExe or set, so a later line replaces an earlier one about the same
 * releases. Lookups compare releases with ReleaseRef::sameAs, not by their exact text. Changes
 * stay in memory until save writes both lists.
 */
#include "catalogue/ConflictRules.h"

#include "catalogue/ReleaseKind.h"
#include "fs/Disk.h"
#include "fs/NameList.h"
#include "platform/Platform.h"

namespace korvan::catalogue {

namespace {

// The leading ";" makes load pass over this line. It is the one remark save writes, so remarks
// added by hand do not outlast a save.
const char* const kHeader =
    "; Korvan conflict rules: winner kind, winner, loser kind, loser (tab between fields)";

std::vector<std::string_view> splitTabs(std::string_view line)
{
    // One tab more gives one field more, empty ones included: "a\t\tb" gives "a", "" and "b". The
    // views point into the line's text, which must outlive them.
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

// A name from the file becomes a folder name below the data directory one day (a rename,
// a remove): only names a release folder can have are taken.
bool isReleaseName(std::string_view name)
{
    const std::string form = fs::toFolderForm(std::string(name));
    // The explicit length 5 takes the NUL into the set; without it the string would end after the
    // colon, and CR and LF would pass.
    return !form.empty() && form != "." && form != ".." &&
           form.find_first_of(std::string("\\:\0\r\n", 5)) == std::string::npos;
}

} // namespace

bool ReleaseRef::sameAs(const ReleaseRef& other) const
{
    return kind == other.kind &&
           platform::equalsIgnoreCase(fs::toFolderForm(owner), fs::toFolderForm(other.owner));
}

Message ReleaseRef::describe() const
{
    return Message(MsgId::RuleReleaseNamed, fs::toDisplayForm(owner), messageNameMessageOf(kind));
}

Message ConflictRule::describe() const
{
    return Message(MsgId::RuleWinsOver, winner.describe(), loser.describe());
}

Message ExeRule::describe() const
{
    return Message(use ? MsgId::ExeRuleUse : MsgId::ExeRuleKeep, release.describe());
}

std::string ConflictRules::fileOf(const std::string& taDir)
{
    return taDir + "\\Korvan\\ConflictRules.txt";
}

std::string ConflictRules::format(const ConflictRule& rule)
{
    return std::string(info(rule.winner.kind).shortWord) + "\t" + rule.winner.owner + "\t" +
           info(rule.loser.kind).shortWord + "\t" + rule.loser.owner;
}

std::optional<ConflictRule> ConflictRules::parse(std::string_view line, Message& reason)
{
    const auto fields = splitTabs(line);
    if (fields.size() != 4) {
        reason = Message(MsgId::RuleFourFields);
        return std::nullopt;
    }
    ConflictRule rule;
    // The winner takes fields 0 and 1, the loser 2 and 3, so "Race\tFoo\tMap\tBar" lets the race
    // Foo win over the map Bar.
    ReleaseRef* refs[] = {&rule.winner, &rule.loser};
    for (std::size_t i = 0; i < 2; ++i) {
        // Short words must match in case here: "race" is refused where "Race" is taken.
        const std::optional<ReleaseKind> kind = kindFromShortWord(fields[i * 2]);
        if (!kind) {
            reason = Message(MsgId::RuleUnknownKind, fields[i * 2]);
            return std::nullopt;
        }
        if (!isReleaseName(fields[i * 2 + 1])) {
            reason = Message(MsgId::RuleCannotName, fields[i * 2 + 1]);
            return std::nullopt;
        }
        *refs[i] = ReleaseRef{*kind, std::string(fields[i * 2 + 1])};
    }
    // The comparison ignores case, so "Foo" over "FOO" of the same kind is refused too; such a
    // rule could decide nothing.
    if (rule.winner.sameAs(rule.loser)) {
        reason = Message(MsgId::RuleOverItself);
        return std::nullopt;
    }
    return rule;
}

bool ConflictRules::isExeLine(std::string_view line)
{
    // No kind has the short word "EXE", so the first field tells the two sorts of line apart. On a
    // shorter line substr just stops at its end.
    return line.substr(0, 4) == "EXE\t";
}

std::string ConflictRules::format(const ExeRule& rule)
{
    return std::string("EXE\t") + info(rule.release.kind).shortWord + "\t" + rule.release.owner +
           (rule.use ? "\tuse" : "\tkeep");
}

std::optional<ExeRule> ConflictRules::parseExe(std::string_view line, Message& reason)
{
    const auto fields = splitTabs(line);
    if (fields.size() != 4 || fields[0] != "EXE") {
        reason = Message(MsgId::RuleFourFields);
        return std::nullopt;
    }
    const std::optional<ReleaseKind> kind = kindFromShortWord(fields[1]);
    if (!kind) {
        reason = Message(MsgId::RuleUnknownKind, fields[1]);
        return std::nullopt;
    }
    if (!isReleaseName(fields[2])) {
        reason = Message(MsgId::RuleCannotName, fields[2]);
        return std::nullopt;
    }
    if (fields[3] != "use" && fields[3] != "keep") {
        reason = Message(MsgId::RuleUseOrKeep);
        return std::nullopt;
    }
    return ExeRule{ReleaseRef{*kind, std::string(fields[2])}, fields[3] == "use"};
}

const ExeRule* ConflictRules::findExe(const ReleaseRef& release) const
{
    // The pointer leads into exeRules_ and holds only until that list next changes.
    for (const auto& rule : exeRules_)
        if (rule.release.sameAs(release))
            return &rule;
    return nullptr;
}

void ConflictRules::setExe(const ReleaseRef& release, bool use)
{
    // Dropping the old answer first keeps one per release; the new one goes to the end of the
    // list.
    forgetExe(release);
    exeRules_.push_back({release, use});
}

bool ConflictRules::forgetExe(const ReleaseRef& release)
{
    return std::erase_if(exeRules_, [&](const ExeRule& r) { return r.release.sameAs(release); }) >
           0;
}

bool ConflictRules::load(const std::string& taDir, std::vector<Message>& problems)
{
    // Both lists are emptied before the file is looked for, so a missing or unreadable one leaves
    // no rules of an earlier load behind.
    rules_.clear();
    exeRules_.clear();
    const std::string file = fileOf(taDir);
    if (!fs::exists(file))
        return true;
    auto lines = fs::readLines(file);
    if (!lines) {
        problems.push_back(
            Message(MsgId::RulesUnreadable, platform::shownPath(file), lines.status()));
        return false;
    }
    // Problems count lines from 1, remarks and empty lines included, and a bad line does not stop
    // the ones after it.
    for (size_t i = 0; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        if (line.empty() || line[0] == ';')
            continue;
        Message reason(MsgId::Empty);
        if (isExeLine(line)) {
            if (auto exe = parseExe(line, reason))
                setExe(exe->release, exe->use);
            else
                problems.push_back(Message(MsgId::RulesLine, i + 1, std::move(reason)));
            continue;
        }
        auto rule = parse(line, reason);
        if (!rule) {
            problems.push_back(Message(MsgId::RulesLine, i + 1, std::move(reason)));
            continue;
        }
        set(rule->winner, rule->loser); // a later line about the same pair holds
    }
    return true;
}

platform::Status ConflictRules::save(const std::string& taDir) const
{
    // Clash rules come first, then EXE answers, each in list order; load tells them apart by the
    // first field, so the order of the two groups carries no meaning.
    std::vector<std::string> lines{kHeader};
    for (const auto& rule : rules_)
        lines.push_back(format(rule));
    for (const auto& rule : exeRules_)
        lines.push_back(format(rule));
    return fs::atomicWrite(fileOf(taDir), platform::joinLines(lines));
}

const ConflictRule* ConflictRules::find(const ReleaseRef& a, const ReleaseRef& b) const
{
    // Either order matches, so a caller who needs the winner must read it from the rule, not from
    // the order of its arguments.
    for (const auto& rule : rules_)
        if ((rule.winner.sameAs(a) && rule.loser.sameAs(b)) ||
            (rule.winner.sameAs(b) && rule.loser.sameAs(a)))
            return &rule;
    return nullptr;
}

void ConflictRules::set(const ReleaseRef& winner, const ReleaseRef& loser)
{
    // The arguments must not refer into rules_, because forget moves its elements before push_back
    // copies them.
    forget(winner, loser);
    rules_.push_back({winner, loser});
}

bool ConflictRules::forget(const ReleaseRef& a, const ReleaseRef& b)
{
    const auto* rule = find(a, b);
    if (!rule)
        return false;
    // The pointer from find leads into the vector's storage, so its distance from data() is the
    // rule's index.
    rules_.erase(rules_.begin() + (rule - rules_.data()));
    return true;
}

bool ConflictRules::flip(const ReleaseRef& a, const ReleaseRef& b)
{
    const auto* rule = find(a, b);
    if (!rule)
        return false;
    // As find hands out a const rule, the element is reached again by index and changed in place,
    // which keeps its position in the list.
    auto& r = rules_[static_cast<size_t>(rule - rules_.data())];
    std::swap(r.winner, r.loser);
    return true;
}

bool ConflictRules::renameRelease(const ReleaseRef& old, const std::string& newOwner)
{
    bool changed = false;
    for (auto& rule : rules_) {
        // `old` must not refer to a release held in these lists: the first new name written would
        // change what the rest is compared with.
        for (ReleaseRef* r : {&rule.winner, &rule.loser}) {
            if (r->sameAs(old)) {
                r->owner = newOwner;
                changed = true;
            }
        }
    }
    for (auto& rule : exeRules_) {
        if (rule.release.sameAs(old)) {
            rule.release.owner = newOwner;
            changed = true;
        }
    }
    return changed;
}

bool ConflictRules::removeRelease(const ReleaseRef& release)
{
    const size_t before = rules_.size();
    std::erase_if(rules_, [&](const ConflictRule& r) {
        return r.winner.sameAs(release) || r.loser.sameAs(release);
    });
    // Called ahead of the return, because `||` would skip it once a clash rule had been removed.
    const bool exe = forgetExe(release);
    return rules_.size() != before || exe;
}

std::optional<ReleaseRef> releaseRefOf(std::string_view kindName, const std::string& name)
{
    // Unlike a line of the file, this takes the kind in any case and also by its long word or
    // caption; the name is kept as given.
    auto kind = kindFromName(kindName);
    if (!kind || !isReleaseName(name))
        return std::nullopt;
    return ReleaseRef{*kind, name};
}

} // namespace korvan::catalogue
