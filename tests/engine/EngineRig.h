// A game folder, a scripted host and a session on them.
#pragma once

#include "GameFolder.h"
#include "ScriptedHost.h"
#include "engine/Session.h"

#include <gtest/gtest.h>

namespace korvan::test {

struct EngineRig
{
    GameFolder game;
    ScriptedHost host;
    engine::Session session{host};

    EngineRig() { session.runLockWait = std::chrono::milliseconds(0); }

    // A normal start on the game folder.
    void start(const std::string& args = "")
    {
        ASSERT_EQ(session.Init(game.taDir(), args), engine::Next::Continue);
    }
    catalogue::Catalogue& cat() { return session.cat(); }
    // The log lines after `first` (the text the log window opened with included).
    std::vector<std::string> log() const { return host.logLines(); }
};

} // namespace korvan::test
