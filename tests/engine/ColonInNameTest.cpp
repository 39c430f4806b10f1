#include "EngineRig.h"

#include <chrono>
#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::test::EngineRig;

#ifndef _WIN32
// A file name the listing hands over (":" is an ordinary byte on Linux) is moved into the
// game folder by the apply; the next start must bring it back, not strand it there.
TEST(ColonInName, releaseFileGoesBackToItsReleaseAtTheNextStart)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Map, "M", {.files = {{"maps/a:b.ufo", "map"}}});
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Map, "M");
    rig.session.exitRun(); // the apply, the save, the run lock let go
    ASSERT_TRUE(rig.game.exists("maps/a:b.ufo"));

    EngineRig next;
    next.session.runLockWait = std::chrono::milliseconds(0);
    ASSERT_EQ(next.session.Init(rig.game.taDir(), ""), korvan::engine::Next::Continue);
    EXPECT_EQ(rig.game.read("Korvan/Map-M/maps/a:b.ufo"), "map");
    EXPECT_FALSE(rig.game.exists("maps/a:b.ufo"));
}

#endif
