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
    Write,         // one write into a file opened whole (page layouts, download files, reports)
    // Points to watch or stop at, not to fail (their errors are not taken): each comes just
    // before the disk changes, so a recorder sees the disk as every earlier step left it.
    Create,     // a file created or opened to be written, or bytes of a new file written
    Replace,    // a rename over an existing file (a whole-file write's commit)
    MakeFolder, // a folder made
    Delete,     // a file or folder removed
    Flush,      // one file or folder flushed (`path`: it)
    FlushAll    // the whole file system below `path` flushed
};

// Returns an errno value to fail the step with, or 0 to let it run.
using Hook = std::function<int(Step step, std::string_view path)>;

void setHook(Hook hook); // an empty hook lifts every fault
int check(Step step, std::string_view path);

// A hook that fails the `nth` occurrence (from 1) of `step` with `error`, once.
Hook failNth(Step step, int nth, int error);
// A hook that fails every `step` on an entry whose name starts with `name` (so "a.ufo" also
// hits its temporary copy "a.ufo.kvn-part").
Hook failFor(Step step, std::string name, int error);

} // namespace korvan::platform::faults
