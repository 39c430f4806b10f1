#include "GameFolder.h"
#include "Portable.h"
#include "ScriptedHost.h"
#include "fs/FileOps.h"

#include <filesystem>
#include <gtest/gtest.h>

using korvan::test::GameFolder;
using korvan::test::ScriptedHost;

// A release (or the game's "guis" at a start with the menu modifier on) may hold a link to
// a folder elsewhere, say a shared map collection. Deleting the release removes the link,
// never what the link leads to.
TEST(FolderLink, totallyKillFolderDoesNotDeleteThroughAFolderLink)
{
    KORVAN_POSIX_ONLY("the C++ library of MinGW makes no folder links");
    GameFolder game;
    game.file("shared/keep.ufo", "not the release's");
    game.file("Korvan/Map-M/own.ufo", "own");
    std::filesystem::create_directory_symlink(game.root() / "shared",
                                              game.root() / "Korvan/Map-M/maps");
    ScriptedHost host;
    korvan::fs::FileOps files(host);
    (void)files.totallyKillFolder(game.path("Korvan/Map-M"));
    EXPECT_FALSE(game.exists("Korvan/Map-M/own.ufo"));
    EXPECT_EQ(game.read("shared/keep.ufo"), "not the release's");
}
