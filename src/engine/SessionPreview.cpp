// The preview: what the next apply would do, worked out through a view that changes nothing.
#include "catalogue/SelectionStore.h"
#include "conflict/WeaponIdFinder.h"
#include "engine/ResetView.h"
#include "engine/Session.h"

#include <algorithm>

namespace korvan::engine {

using platform::endsWithIgnoreCase;

Next Session::InitPreview(const std::string& programFolder)
{
    cat_.dataFolders.clear();
    if (!findTaDir(programFolder))
        return Next::EndProgram;
    catalogue::loadSels(cat_);
    // From here every read sees the folder as the reset would leave it.
    previewView_ = std::make_unique<ResetView>(cat_.taDir);
    files_.setView(previewView_.get());
    files_.folderArray(cat_.dataFolders, cat_.dataDir());
    return Next::Continue;
}

SetupPreview Session::previewSetup(bool assumeYes)
{
    const fs::PreviewGuard changesNothing;
    // The archives are read while the plan is built: the two take about as long.
    conflict::WeaponReadAhead ahead;
    SetupPreview preview = previewFiles(assumeYes, &ahead);
    preview.weapons = conflict::previewWeaponIDs(preview.archives, &ahead);
    return preview;
}

SetupPreview Session::previewFiles(bool assumeYes, conflict::WeaponReadAhead* ahead)
{
    const fs::PreviewGuard changesNothing;
    SetupPreview preview;
    preview.assumeYes = assumeYes;
    // A window's preview runs after the startup reset: the journal then undoes nothing and
    // the view reads the folder as it is.
    std::unique_ptr<ResetView> own;
    const fs::FolderView* before = files_.view();
    if (!before) {
        own = std::make_unique<ResetView>(cat_.taDir);
        // Nothing to undo: the disk is read as it is (the plan's own reads change nothing).
        if (!own->changesNothing())
            files_.setView(own.get());
    }
    if (const ResetView* r = own ? own.get() : dynamic_cast<const ResetView*>(files_.view())) {
        preview.resetNotes = r->refused();
        preview.resetProblem = r->problem();
    }
    // In the window the start has run already: what it could not undo stops the apply.
    if (!preview.resetProblem)
        preview.resetProblem = resetProblem_;

    const ResetView* reset = own ? own.get() : dynamic_cast<const ResetView*>(files_.view());
    if (ahead)
        topLevelFile_ = [&](std::string_view from) {
            std::string path = cat_.taDir + "\\" + std::string(from);
            ahead->add(reset && !reset->changesNothing() ? reset->whereNow(path) : path);
        };
    struct Recording
    {
        Session& s;
        ~Recording()
        {
            s.recording_ = nullptr;
            s.topLevelFile_ = nullptr;
        }
    } recording{*this};
    RuleDecider decider(rules(), nextApply_, false, assumeYes);
    recording_ = &preview;
    const int exe = buildPlan(decider, [&](const Message& question) {
        preview.exeOffers.push_back(question);
        return assumeYes;
    });

    recordPlan(preview, decider.clashes, exe);
    recordTopLevel(preview, reset);

    files_.setView(before);
    preview.text = plan_.takeText();
    plan_.clear();
    neededDirs_.clear();
    return preview;
}

// The plan's part of a preview: its clashes and questions, the EXE taken, the folders it
// makes and the moves.
void Session::recordPlan(SetupPreview& preview, const std::vector<ClashDecision>& clashes, int exe)
{
    preview.clashes = clashes;
    preview.offLimits = offLimits_;
    for (const auto& c : preview.clashes)
        if (c.by == ClashDecision::By::WillAsk)
            preview.questions.push_back(c.question);
    preview.questions.insert(preview.questions.end(), preview.exeOffers.begin(),
                             preview.exeOffers.end());
    if (exe > 0)
        preview.exeReplacement = std::string(plan_[exe].fromPath);
    for (const auto& folder : neededDirs_)
        preview.folders.push_back(folder);
    // The moves view the plan's own text, which the preview keeps when the plan is cleared.
    preview.moves.reserve(plan_.count());
    for (int i = 1; i <= plan_.count(); ++i) {
        const MoveEntry& e = plan_[i];
        if (!e.toPath.empty() && !e.stays())
            preview.moves.emplace_back(e.fromPath, e.toPath);
    }
}

// What the game folder's top level would list once the setup is in (the parked game files
// on the way): the weapon check reads those files as archives, in that order.
void Session::recordTopLevel(SetupPreview& preview, const ResetView* reset)
{
    struct Top
    {
        std::string_view name, from;
        int entry; // -1 for a text file the plan does not register
    };
    std::vector<Top> top;
    const std::string_view parking = kParking;
    for (int i = 1; i <= plan_.count(); ++i) {
        const MoveEntry& e = plan_[i];
        if (e.toPath.empty())
            continue;
        if (e.isGameFile() && e.toPath.substr(0, parking.size()) == parking)
            preview.parked.emplace_back(e.toPath.substr(parking.size()));
        if (e.toPath.find('\\') == std::string_view::npos)
            top.push_back({e.toPath, e.fromPath, i});
    }
    fs::NameList topFiles; // the text files the plan does not register stay too
    if (files_.fileArray(topFiles, cat_.taDir))
        for (const auto& f : topFiles)
            if (endsWithIgnoreCase(f, ".txt"))
                top.push_back({f, f, -1});
    // The listing's order: ignoring case, ties in byte order. A name met twice is one file,
    // the one that gets there first.
    std::stable_sort(top.begin(), top.end(),
                     [](const Top& a, const Top& b) { return platform::nameLess(a.name, b.name); });
    std::string_view lastOwner;
    std::optional<catalogue::ReleaseKind> lastKind;
    std::string release; // described once for each run of one release's files
    for (size_t i = 0; i < top.size(); ++i) {
        if (i > 0 && platform::equalsIgnoreCase(top[i].name, top[i - 1].name))
            continue;
        const bool planned = top[i].entry > 0;
        const MoveEntry e = planned ? plan_[top[i].entry] : MoveEntry{};
        const std::string_view owner = planned ? e.owner : std::string_view(catalogue::kDefaultTC);
        const catalogue::ReleaseKind kind = planned ? e.release().kind : catalogue::ReleaseKind::TC;
        if (owner != lastOwner || kind != lastKind || release.empty()) {
            lastOwner = owner;
            lastKind = kind;
            release = english(catalogue::ReleaseRef{kind, std::string(owner)}.describe());
        }
        std::string path = cat_.taDir + "\\" + std::string(top[i].from);
        if (reset && !reset->changesNothing())
            path = reset->whereNow(path);
        preview.archives.push_back({std::move(path), release, std::string(top[i].name)});
    }
}

} // namespace korvan::engine
