// The saved selection: seven small files in the data directory's "KVN-Sel".
#pragma once

#include "catalogue/Catalogue.h"
#include "platform/Status.h"

#include <string>

namespace korvan::catalogue {

// The seven file names in the order they are always handled.
const std::array<const char*, 7>& selectionFiles();

// Writes the seven files from memory, each even when one before it failed; the status is the
// first failure. Never asks.
platform::Status saveSels(const Catalogue& catalogue);
// Writes the cleared state: each file one empty line; goes on past a failure and returns
// the first. Never asks.
platform::Status killSels(const Catalogue& catalogue);
// Loads the seven files into memory and the summary boxes. A file that is missing or
// cannot be read loads as its default, so it can never stop the startup. Never asks.
void loadSels(Catalogue& catalogue);

} // namespace korvan::catalogue
