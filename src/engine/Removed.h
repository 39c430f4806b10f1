// Releases removed by Korvan, which can always be put back: they lie in the system's trash or
// in the data directory's "KVN-Removed".
#pragma once

#include "catalogue/ReleaseKind.h"
#include "host/Message.h"
#include "platform/Trash.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan::engine {

// "KVN-Removed" of the data directory: where removed things go when the system has no trash.
std::string removedFolder(const std::string& taDir);

struct RemovedRelease
{
    catalogue::ReleaseKind kind;
    std::string name; // display name
    platform::TrashedItem item;
    // "Race \"Foo/Bar\", removed 2027-01-03T12:00:00"
    Message describe() const;
};

// What was removed from the data directory (release folders, loose files of the Misc
// folders), newest first. Never asks.
std::vector<RemovedRelease> removedReleases(const std::string& taDir);
// Puts one back (its description file too, for a loose file); refused when a release of
// that name is there now. Never asks.
platform::Status restoreRelease(const std::string& taDir, const RemovedRelease& release);

} // namespace korvan::engine
