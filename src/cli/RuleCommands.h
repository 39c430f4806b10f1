// korvan-cli's commands on the remembered clash answers.
#pragma once

#include "engine/Session.h"

#include <cstdio>
#include <string>
#include <vector>

namespace korvan::cli {

// `rules` lists them; `rules forget A B` drops the rule about one pair; `rules flip A B` turns
// it round; `rules clear` drops every rule. Exit code 0, 1 on failure, 2 on a bad command line.
int rulesCommand(engine::Session& session, const std::vector<std::string>& rest, std::FILE* out,
                 std::FILE* err);

} // namespace korvan::cli
