// The only code that talks to the operating system, one header per concern; this one
// gathers them for callers that use several.
#pragma once

#include "platform/AtomicWrite.h"
#include "platform/Files.h"
#include "platform/Listings.h"
#include "platform/Moves.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
