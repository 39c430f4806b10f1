// The user's choice of releases: one total conversion, one AI, any number of races, mods,
// maps and units, the build menu modifier's three check marks, and the summary texts that
// go with them. Every change goes through the rules below; the window's model and
// korvan-cli (through that model) are their only drivers.
#pragma once

#include "catalogue/ReleaseKind.h"
#include "fs/NameList.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace korvan::catalogue {

inline constexpr const char* kDefaultTC = "Cavedog TA";
inline constexpr const char* kDefaultAI = "Cavedog AI";

// The check marks of the menu items "&Use zoMenuMod", "&Compress Menus" and
// "&Small Version (800x600 Res. Min.)".
struct MenuModMarks
{
    bool mnuMMenable = false;
    bool mnuMMcompress = false;
    bool mnuMMsmall = false;
    bool operator==(const MenuModMarks&) const = default;
};

// The selection files' lines as read, before the loading rules.
struct SavedSelection
{
    std::string selTC = {}, selAI = {}; // first lines; empty when missing
    std::vector<std::string> selRaces = {}, selMods = {}, selMaps = {}, selUnits = {};
    MenuModMarks menuMod = {};

    // The list of a kind of any number of choices (Race, Mod, Map, Unit); none for TC and AI.
    const std::vector<std::string>* listOf(ReleaseKind kind) const;
    std::vector<std::string>* listOf(ReleaseKind kind)
    {
        return const_cast<std::vector<std::string>*>(std::as_const(*this).listOf(kind));
    }
};

class Selection
{
public:
    // The defaults: the game's own total conversion and AI, nothing else chosen.
    Selection();

    // The chosen total conversion and AI, in folder form ("/" of the name as "~").
    const std::string& selTC() const { return selTC_; }
    const std::string& selAI() const { return selAI_; }
    // The chosen releases of each multi-choice kind, by display name in the order chosen;
    // repeats a saved file holds stay.
    const fs::NameList& selRaces() const { return lists_[0]; }
    const fs::NameList& selMods() const { return lists_[1]; }
    const fs::NameList& selMaps() const { return lists_[2]; }
    const fs::NameList& selUnits() const { return lists_[3]; }
    // The list of a multi-choice kind (TC and AI have none: an empty list).
    const fs::NameList& chosen(ReleaseKind kind) const;
    // Is the release of this display name chosen (exact comparison)?
    bool isChosen(ReleaseKind kind, const std::string& displayName) const;

    // Chooses a release by display name. TC and AI: it replaces the one chosen and the
    // summary names it. Others: it joins the list (repeats kept) and the summary counts it.
    void choose(ReleaseKind kind, const std::string& displayName);
    // A list entry's mark was toggled to `marked` by a click. TC and AI: the entry is chosen
    // (the single choice is never emptied). Others: a marked name joins the list, an
    // unmarked one leaves it (its first occurrence, ignoring case; a name not chosen leaves
    // the list as it is); the summary counts the list.
    void toggle(ReleaseKind kind, const std::string& displayName, bool marked);
    // Back to the defaults, every summary to its reset text ("0 3rd Party Races Enabled").
    void reset();

    // A release was renamed: the new name takes the old one's mark and its place in the
    // order; the summary of a renamed TC or AI names it.
    void rename(ReleaseKind kind, const std::string& oldName, const std::string& newName);
    // A release was deleted: it leaves the list (its first occurrence, ignoring case) and the
    // summary counts the rest; a deleted TC or AI gives way to the game's own.
    void remove(ReleaseKind kind, const std::string& displayName);
    // Names of a multi-choice kind that are not among `listed` (exact comparison) leave the
    // list, and the summary counts the rest; returns them in list order.
    std::vector<std::string> dropUnlisted(ReleaseKind kind, const std::vector<std::string>& listed);

    // The text of a kind's summary box: the chosen name (TC, AI) or the list's count followed
    // by the kind's words, "Enabled" as loaded or reset, "Selected" once changed or shown.
    const Message& summary(ReleaseKind kind) const;
    // The kind's list was shown: TC and AI name their choice, the others count theirs with
    // the "Selected" words.
    void refreshSummary(ReleaseKind kind);

    const MenuModMarks& menuMod() const { return menuMod_; }
    void setMenuMod(const MenuModMarks& marks) { menuMod_ = marks; }

    // The state loaded from the selection files: an empty TC or AI line gives the game's
    // own, an empty list line is no entry, repeats stay; the multi-choice summaries count
    // what was loaded ("... Enabled"). The TC and AI summaries keep what they showed: the
    // lists fill them.
    void restore(const SavedSelection& saved);

private:
    static size_t slot(ReleaseKind kind); // 0..3 for the multi-choice kinds
    static bool isSingle(ReleaseKind kind) { return info(kind).singleChoice; }
    void countSelected(ReleaseKind kind);

    std::string selTC_ = kDefaultTC;
    std::string selAI_ = kDefaultAI;
    std::array<fs::NameList, 4> lists_; // Race, Mod, Map, Unit
    std::vector<Message> summaries_ = std::vector<Message>(6, Message(MsgId::Empty));
    MenuModMarks menuMod_;
};

} // namespace korvan::catalogue
