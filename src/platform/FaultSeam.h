// A seam through which tests make the disk fail or the process die at a chosen step, so
// that every failure path of a move, a copy and a journal write can be run for real.
// Production code never sets a hook; an unset hook costs one relaxed load per step.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace korvan::platform::faults {

enum class Step
{
    CopyWrite,     // one write of a copy's bytes
    Rename,        // one no-replace rename (a move, a copy's commit)
    AtomicWrite,   // the content of a file replaced whole (`path`: that file)
    CopyCommitted, // a copy renamed into place, its source not yet removed
    Remove,        // the removal of a moved copy's source
    Replace,       // the rename that puts a whole-file write in place (`path`: that file)
    Flush,         // a file's or a folder's flush to the disk
    Delete,        // the removal of a file or a tree
    MakeFolder,    // the creation of a folder (with its missing parents)
    RemoveFolder,  // the removal of an empty folder
    Write,         // one write into a file opened whole (page layouts, download files, reports)
    // Points the power-cut recorder watches, never failed and not counted by a kill sweep:
    Create,  // a file created or opened to be written, or bytes of a new file written
    FlushAll // the whole file system below `path` flushed (one syncfs), after its Flush
};

// The steps that change the disk or make changes last: what a kill sweep stops before.
bool changesDisk(Step step);

// Returns an errno value to fail the step with, or 0 to let it run.
using Hook = std::function<int(Step step, std::string_view path)>;

void setHook(Hook hook); // an empty hook lifts every fault
int check(Step step, std::string_view path);

// A hook that fails the `nth` occurrence (from 1) of `step` with `error`, once.
Hook failNth(Step step, int nth, int error);
// A hook that runs `atStep` at the `nth` step (from 1) that changes the disk, counting all.
Hook atNthDiskStep(int nth, std::function<void()> atStep);
// A hook that fails every `step` on an entry whose name starts with `name` (so "a.ufo" also
// hits its temporary copy "a.ufo.kvn-part").
Hook failFor(Step step, std::string name, int error);

} // namespace korvan::platform::faults
