// The resolver as the other concerns of platform/ use it: a lookup, and what they tell it
// after each change they make so what it remembers of folders stays true. Internal.
#pragma once

#include "platform/Paths.h"

#include <string>
#include <string_view>

namespace korvan::platform::detail {

// A program path resolved: the native path, and what is known of it on the way.
struct Resolved
{
    std::string native;
    bool exists = false;
    bool isDir = false;       // the entry is a folder (a link to a folder counts)
    bool parentKnown = false; // the parent folder was seen to exist
};

// `fresh`: the reports of changes are applied first; a caller that resolved another path
// a moment ago, with no change of its own since, may leave them for the next look.
// `learnFolder`: a folder not yet remembered is read, for a caller that will likely look at
// its other entries next (a move takes the files of a folder one after another).
Resolved resolve(std::string_view programPath, bool fresh = true, bool learnFolder = false);

// The MoveBatch scopes open on this thread, and which one (a new serial for each outermost).
struct MoveBatchState
{
    int depth = 0;
    unsigned serial = 0;
};
MoveBatchState& moveBatch();

// After this program added or removed one entry (`dirHint`: whether an added entry is a
// folder, when the caller knows; -1 otherwise).
void noteChange(const NativePath& changed, bool added, int dirHint = -1);
// After a change whose outcome is not known: what is at the path now.
void noteState(const NativePath& path);
// Drops what is remembered of a folder and of everything below it.
void forgetBelow(const NativePath& changed);

} // namespace korvan::platform::detail
