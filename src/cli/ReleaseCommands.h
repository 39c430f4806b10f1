// korvan-cli's `rename` and `remove`: the window's commands on one release, through the
// same routines, after the startup reset that every start of the window makes.
#pragma once

#include "cli/TerminalHost.h"
#include "engine/Session.h"

#include <cstdio>
#include <string>
#include <vector>

namespace korvan::cli {

// `rename KIND OLD NEW`: 0 when the release is listed under its new name, 1 when the
// rename was refused or failed, 2 on a usage error.
int renameCommand(engine::Session& session, TerminalHost& host,
                  const std::vector<std::string>& rest, std::FILE* err);

// `remove KIND NAME`, after the window's question: 0 when the release is gone, 1 when it
// was kept (No) or could not be removed, 2 on a usage error or with nothing to answer.
int removeCommand(engine::Session& session, TerminalHost& host,
                  const std::vector<std::string>& rest, std::FILE* err);

} // namespace korvan::cli
