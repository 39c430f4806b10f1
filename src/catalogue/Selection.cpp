/*
 * Keeps the chosen releases in memory together with a summary message per kind. The single TC and
 * AI are held in folder form and the other four kinds as lists of display names, so most methods
 * branch on the kind first and convert or index accordingly. Changes made through choose, toggle
 * and remove end by rewriting the kind's summary. A restore leaves the TC and AI summaries stale
 * until refreshSummary runs for them.
 */
#include "catalogue/Selection.h"

#include <algorithm>

namespace korvan::catalogue {

namespace {

// Indexes summaries_, which has six entries and is accessed unchecked, so a kind's value must stay
// below 6.
size_t at(ReleaseKind kind)
{
    return static_cast<size_t>(kind);
}

// Static, so that chosen can return a reference that outlives the call.
const fs::NameList& noList()
{
    static const fs::NameList none;
    return none;
}

} // namespace

Selection::Selection()
{
    reset();
}

// Callers rule out TC and AI first: they have no list, and the result would not be a valid index
// into lists_.
size_t Selection::slot(ReleaseKind kind)
{
    return at(kind) - at(ReleaseKind::Race);
}

const fs::NameList& Selection::chosen(ReleaseKind kind) const
{
    return isSingle(kind) ? noList() : lists_[slot(kind)];
}

bool Selection::isChosen(ReleaseKind kind, const std::string& displayName) const
{
    if (kind == ReleaseKind::TC)
        return fs::toDisplayForm(selTC_) == displayName;
    if (kind == ReleaseKind::AI)
        return fs::toDisplayForm(selAI_) == displayName;
    const fs::NameList& list = lists_[slot(kind)];
    return std::find(list.begin(), list.end(), displayName) != list.end();
}

void Selection::countSelected(ReleaseKind kind)
{
    summaries_[at(kind)] = Message(info(kind).selectedMsg, lists_[slot(kind)].count());
}

void Selection::choose(ReleaseKind kind, const std::string& displayName)
{
    toggle(kind, displayName, true);
}

void Selection::toggle(ReleaseKind kind, const std::string& displayName, bool marked)
{
    // A single choice ignores `marked`: unmarking the chosen TC still chooses it.
    if (isSingle(kind)) {
        (kind == ReleaseKind::TC ? selTC_ : selAI_) = fs::toFolderForm(displayName);
        summaries_[at(kind)] = dataMessage(displayName);
        return;
    }
    fs::NameList& list = lists_[slot(kind)];
    if (marked)
        fs::addToArray(list, displayName, false);
    else
        fs::removeFromArray(list, displayName);
    countSelected(kind);
}

// The menu marks in menuMod_ are left as they are.
void Selection::reset()
{
    selTC_ = kDefaultTC;
    selAI_ = kDefaultAI;
    for (auto& list : lists_)
        list.clear();
    summaries_[at(ReleaseKind::TC)] = dataMessage(kDefaultTC);
    summaries_[at(ReleaseKind::AI)] = dataMessage(kDefaultAI);
    for (ReleaseKind kind :
         {ReleaseKind::Race, ReleaseKind::Mod, ReleaseKind::Map, ReleaseKind::Unit})
        summaries_[at(kind)] = Message(info(kind).enabledMsg, 0);
}

void Selection::rename(ReleaseKind kind, const std::string& oldName, const std::string& newName)
{
    if (isSingle(kind)) {
        std::string& chosenForm = kind == ReleaseKind::TC ? selTC_ : selAI_;
        // Compared in folder form, as stored: with "A~B" chosen, the old name "A/B" matches.
        // Renaming a release that is not chosen changes nothing.
        if (chosenForm != fs::toFolderForm(oldName))
            return;
        chosenForm = fs::toFolderForm(newName);
        summaries_[at(kind)] = dataMessage(fs::toDisplayForm(chosenForm));
        return;
    }
    fs::NameList& list = lists_[slot(kind)];
    // The list counts from 1. Every exact repeat is renamed in place, so the count and its summary
    // stay right.
    for (int i = 1; i <= list.count(); ++i)
        if (list[i] == oldName)
            list[i] = newName;
}

void Selection::remove(ReleaseKind kind, const std::string& displayName)
{
    if (isSingle(kind)) {
        if (isChosen(kind, displayName))
            toggle(kind, kind == ReleaseKind::TC ? kDefaultTC : kDefaultAI, true);
        return;
    }
    fs::removeFromArray(lists_[slot(kind)], displayName);
    countSelected(kind);
}

std::vector<std::string> Selection::dropUnlisted(ReleaseKind kind,
                                                 const std::vector<std::string>& listed)
{
    std::vector<std::string> dropped;
    if (isSingle(kind))
        return dropped;
    fs::NameList& list = lists_[slot(kind)];
    // The index moves on only past a kept name, because a removal shifts the next one into its
    // place. With A, B, C and only A and C listed, B goes at 2, C is then checked at 2, and the
    // loop ends at 3.
    for (int i = 1; i <= list.count();) {
        if (fs::findInList(listed, list[i]) != -1) {
            ++i;
            continue;
        }
        dropped.push_back(list[i]);
        fs::removeFromArrayAt(list, i);
    }
    // When nothing was dropped, the summary keeps its wording, which may still be "Enabled".
    if (!dropped.empty())
        countSelected(kind);
    return dropped;
}

const Message& Selection::summary(ReleaseKind kind) const
{
    return summaries_[at(kind)];
}

void Selection::refreshSummary(ReleaseKind kind)
{
    if (kind == ReleaseKind::TC)
        summaries_[at(kind)] = dataMessage(fs::toDisplayForm(selTC_));
    else if (kind == ReleaseKind::AI)
        summaries_[at(kind)] = dataMessage(fs::toDisplayForm(selAI_));
    else
        countSelected(kind);
}

const std::vector<std::string>* SavedSelection::listOf(ReleaseKind kind) const
{
    switch (kind) {
    case ReleaseKind::Race:
        return &selRaces;
    case ReleaseKind::Mod:
        return &selMods;
    case ReleaseKind::Map:
        return &selMaps;
    case ReleaseKind::Unit:
        return &selUnits;
    default:
        return nullptr;
    }
}

void Selection::restore(const SavedSelection& saved)
{
    // Taken without conversion, since saveSels writes the folder form.
    selTC_ = saved.selTC.empty() ? kDefaultTC : saved.selTC;
    selAI_ = saved.selAI.empty() ? kDefaultAI : saved.selAI;
    for (ReleaseKind kind :
         {ReleaseKind::Race, ReleaseKind::Mod, ReleaseKind::Map, ReleaseKind::Unit}) {
        fs::NameList& list = lists_[slot(kind)];
        list.clear();
        // The pointer is null only for TC and AI, which this loop leaves out. Skipping empty lines
        // makes a file cleared by killSels load as an empty list, not as one nameless release.
        for (const auto& line : *saved.listOf(kind))
            if (!line.empty())
                fs::addToArray(list, line, false);
        summaries_[at(kind)] = Message(info(kind).enabledMsg, chosen(kind).count());
    }
    menuMod_ = saved.menuMod;
}

} // namespace korvan::catalogue
