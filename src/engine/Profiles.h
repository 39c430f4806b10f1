// Named saved selections: each the seven selection files' content in one file of the data
// directory's "KVN-Sel\Profiles", written whole (temporary file, flush, rename).
#pragma once

#include "catalogue/Catalogue.h"
#include "fs/FileOps.h"
#include "host/Outcome.h"
#include "platform/Status.h"

#include <string>
#include <vector>

namespace korvan::engine {

// The name a typed profile name becomes through the display-name rule (blanks at the ends
// dropped); a failure with the reason when nothing usable is left. Never asks.
Outcome<std::string> profileName(const std::string& typed);

// The profiles' names, sorted ignoring case. Never asks.
std::vector<std::string> listProfiles(const std::string& taDir);
bool profileExists(const std::string& taDir, const std::string& name);

// Writes the selection as the profile `name` (already through profileName), replacing one
// of that name. Never asks.
platform::Status saveProfile(const std::string& taDir, const std::string& name,
                             const catalogue::Selection& selection);
// Puts the profile's choices into the catalogue's selection: what names a release this game
// folder no longer has is left out (a TC or AI gives way to the game's own), and returned
// as "Race \"Foo\"" lines. The failure when there is no such profile or it cannot be read.
// `cat.dataFolders` must be read. Never asks.
Outcome<std::vector<Message>> loadProfile(catalogue::Catalogue& cat, const fs::FileOps& files,
                                          const std::string& name);
Outcome<void> renameProfile(const std::string& taDir, const std::string& oldName,
                            const std::string& newName);
// The profile's file goes to the trash like a removed release (never deleted for good).
Outcome<void> deleteProfile(const std::string& taDir, const std::string& name);

} // namespace korvan::engine
