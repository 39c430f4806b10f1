// The build menu modifier's entry point, run as the last step of an apply.
#pragma once

#include "catalogue/Catalogue.h"
#include "fs/FileOps.h"

namespace korvan::menumod
{

// Rebuilds the build menus of the setup now in the TA directory; false (with a message,
// nothing written) when a folder it needs to create exists already. Logs into the progress
// log that the apply has open. May tell.
bool applyMenuMod(const fs::FileOps& files, const catalogue::Catalogue& catalogue, bool small);

} // namespace korvan::menumod
