// A game folder, a scripted host and a session on them.
#pragma once

#include "GameFolder.h"
#include "ScriptedHost.h"
#include "engine/Session.h"

#include <gtest/gtest.h>

namespace korvan::test {

// The conflict question naming `a` (kind name `an`) first and `b` second.
inline std::string conflictQuestion(const std::string& a, const std::string& an,
                                    const std::string& b, const std::string& bn,
                                    const std::string& to)
{
    return "Both the \"" + a + "\" " + an + " and the \"" + b + "\" " + bn +
           " include a file destined for \"" + to + "\".\r\n\r\nDo you want to use the \"" + a +
           "\" one instead of the \"" + b + "\" one?\r\n(Choose Yes if you're not sure)";
}

// The offer of a release's EXE in place of the game's.
inline std::string exeQuestion(const std::string& owner, const std::string& kind,
                               const std::string& to)
{
    return "The \"" + owner + "\" " + kind +
           " includes an EXE file.\r\n\r\nDo you want to use this EXE (" + to +
           ") instead of the CaveDog one?";
}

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
