// The preset quick start's package: built once from a small league, written
// whole under its own name and never over a package that is there, and
// copied into a game that loads with the same clubs and players; and the
// package's state read from what the folder holds.

#include "model/newgame/preset_quick_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/newgame/generated_season_test_support.h"
#include "model/newgame/new_game.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/folder.h"
#include "platform/tar_file.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string, so two missing files would compare equal;
// callers check that the file exists as well.
std::string bytes_of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The clubs by name and the count of players of the current game.
std::pair<std::set<std::string>, int32_t> clubs_and_players()
{
    // A set drops repeated names, so a size of 4 also proves that the four names differ.
    std::set<std::string> clubs;
    int32_t players = 0;
    // Slots can be null or hold a deleted club, so count alone would not give the number of clubs;
    // the players below are filtered the same way.
    for (int32_t i = 0; i < current_database->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(current_database->teams.get(i)); team && !team->deleted)
            clubs.insert(team->name.c_str());
    for (int32_t i = 0; i < current_database->players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(current_database->players.get(i)); player && !player->deleted)
            ++players;
    return {clubs, players};
}

class PresetQuickStart : public new_game_test::GeneratedSeasonHome {
protected:
    // The base class runs first because it provides root. The games folder has to exist before
    // set_path_if_exists is asked for it, and a failure there ends the test in SetUp.
    void SetUp() override
    {
        GeneratedSeasonHome::SetUp();
        fs::create_directories(root / "custdata" / QUICK_START_GAMES_FOLDER);
        ASSERT_TRUE(games.set_path_if_exists((root / "custdata" / QUICK_START_GAMES_FOLDER).c_str()));
    }
    // One division of four clubs, the number the first test expects back. keep_auto_save is on so
    // that the test can see the setting arrive in the built game.
    static HEADLESS_NEW_GAME_OPTIONS small_league()
    {
        HEADLESS_NEW_GAME_OPTIONS league;
        league.sub_leagues = 1;
        league.divisions = 1;
        league.teams = 4;
        league.inaugural_draft = false;
        league.keep_auto_save = true;
        return league;
    }
    fs::path package() const { return root / "custdata" / QUICK_START_GAMES_FOLDER / PRESET_QUICK_START_PACKAGE; }

    FOLDER games;
};

TEST_F(PresetQuickStart, TheBuiltPackageMakesAGameOfTheSameClubsAndPlayersAndIsNeverWrittenOver)
{
    // Starts as something other than QUICK_START_DONE, so the check below proves that the build
    // set it.
    QUICK_START_RESULT written = QUICK_START_NOT_A_PACKAGE;
    std::string refusal;
    ASSERT_TRUE(build_preset_quick_start(small_league(), "Built", games, &written, &refusal)) << refusal;
    ASSERT_EQ(written, QUICK_START_DONE);
    ASSERT_NE(current_database, nullptr);
    EXPECT_NE(current_database->world->settings.auto_save_frequency, 0) << "a player's game saves itself";
    // Taken while the built game is still open, since the game is closed before the copy is loaded
    // and compared with this.
    const auto built = clubs_and_players();
    ASSERT_EQ(built.first.size(), 4u);
    EXPECT_TRUE(fs::exists(package() / "world.dat"));
    EXPECT_TRUE(fs::exists(package() / QUICK_START_DESCRIPTION_FILE));
    EXPECT_FALSE(fs::exists(package().string() + ".part")) << "the copy is renamed once whole";
    EXPECT_EQ(quick_start_package_state(games, PRESET_QUICK_START_PACKAGE), QUICK_START_PACKAGE_READY);

    // A second write keeps the package as it is.
    const std::string world = bytes_of(package() / "world.dat");
    // The different description and the comparison of bytes show that the refusal came without
    // touching world.dat.
    EXPECT_EQ(make_quickstart(current_database, games, PRESET_QUICK_START_PACKAGE, "other"), QUICK_START_NAME_TAKEN);
    EXPECT_EQ(bytes_of(package() / "world.dat"), world);
    EXPECT_FALSE(discard_damaged_quick_start_package(games, PRESET_QUICK_START_PACKAGE));
    EXPECT_TRUE(fs::exists(package() / "world.dat")) << "a ready package is never discarded";

    // The built game has to be closed before current_database is pointed at a new object for the
    // copy.
    ASSERT_TRUE(save_and_close_loaded_game());
    ASSERT_EQ(create_game_from_quick_start(games, PRESET_QUICK_START_PACKAGE, "Copied"), QUICK_START_DONE);
    // The game is created as "Copied" but loaded by its folder name, which carries the .lg ending.
    current_database = new DATABASE("Copied.lg");
    ASSERT_TRUE(load_database(current_database, true)) << last_load_result;
    EXPECT_EQ(clubs_and_players(), built);
}

// A package that cannot be written leaves the game built and no package;
// what an earlier write left under the working name does not stop the
// next one.
TEST_F(PresetQuickStart, AFailedWriteLeavesTheGameAndNoPackageAndALeftoverGoes)
{
    // The path can be set only while the folder exists, so the folder is made, taken into gone and
    // then removed. That leaves a FOLDER whose target is missing, which makes the package write
    // fail.
    FOLDER gone;
    fs::create_directories(root / "gone");
    ASSERT_TRUE(gone.set_path_if_exists((root / "gone").c_str()));
    fs::remove_all(root / "gone");
    // Starts as the success value, so the check after the build proves that the failure was
    // reported.
    QUICK_START_RESULT written = QUICK_START_DONE;
    std::string refusal;
    // True is expected even though the package fails: the return value speaks for the game, and
    // written for the package.
    ASSERT_TRUE(build_preset_quick_start(small_league(), "Unpacked", gone, &written, &refusal)) << refusal;
    EXPECT_NE(written, QUICK_START_DONE);
    EXPECT_FALSE(fs::exists(root / "gone"));
    ASSERT_NE(current_database, nullptr);
    EXPECT_TRUE(fs::exists(root / "saved" / "Unpacked.lg" / "world.dat")) << "the game stands";

    // The game built above is still current and is packaged twice, once with a file and once with
    // a folder in the way.
    for (const bool leftover_is_folder : {false, true}) {
        SCOPED_TRACE(leftover_is_folder ? "a folder left" : "a file left");
        const fs::path partial = package().string() + ".part";
        if (leftover_is_folder) {
            fs::create_directories(partial);
            std::ofstream(partial / "world.dat") << "half";
        } else {
            std::ofstream(partial) << "half";
        }
        EXPECT_EQ(make_quickstart(current_database, games, PRESET_QUICK_START_PACKAGE, "d"), QUICK_START_DONE);
        EXPECT_FALSE(fs::exists(partial));
        EXPECT_EQ(quick_start_package_state(games, PRESET_QUICK_START_PACKAGE), QUICK_START_PACKAGE_READY);
        // Without this the second pass would meet the finished package and get
        // QUICK_START_NAME_TAKEN.
        fs::remove_all(package());
    }
}

TEST_F(PresetQuickStart, APackageIsReadyOnlyWhenALeagueCanComeOfIt)
{
    const fs::path folder = package();
    // Lays out the loose files of a league with plain text in them, so that only the content of
    // world.dat can give it away.
    const auto league_files = [&](const char* world) {
        fs::create_directories(folder);
        std::ofstream(folder / "world.dat") << world;
        std::ofstream(folder / "teams.dat") << "teams";
        std::ofstream(folder / "players.dat") << "players";
    };
    // Packs one entry into the package's archive and then deletes the loose file, so that the
    // state can only come from the archive. A failed ASSERT in here leaves the lambda, not the
    // test, which then goes on to its own checks.
    const auto archive = [&](const char* entry) {
        fs::create_directories(folder);
        std::ofstream(folder / entry) << "a file";
        TAR_FILE tar;
        FOLDER inside;
        ASSERT_TRUE(inside.set_path_if_exists(folder.c_str()));
        const std::string name = std::string(PRESET_QUICK_START_PACKAGE) + ".tar";
        ASSERT_TRUE(tar.create(name.c_str(), &inside));
        ASSERT_TRUE(tar.add_file(nullptr, entry, &inside));
        tar.finish();
        ASSERT_TRUE(tar.close());
        fs::remove(folder / entry);
    };
    // Each make runs on an empty place, since the loop below removes whatever the case before
    // left, be it a folder or a plain file.
    const struct {
        const char* why;
        std::function<void()> make;
        QUICK_START_PACKAGE_STATE state;
    } cases[] = {
        {"nothing there", [] {}, QUICK_START_PACKAGE_MISSING},
        {"an archive holding the world", [&] { archive("world.dat"); }, QUICK_START_PACKAGE_READY},
        {"an archive without the world", [&] { archive("teams.dat"); }, QUICK_START_PACKAGE_DAMAGED},
        {"an archive that does not read",
         [&] {
             // 700 bytes are more than one 512-byte tar block, so a whole block can be read and it
             // is the content that is wrong.
             fs::create_directories(folder);
             std::ofstream(folder / (std::string(PRESET_QUICK_START_PACKAGE) + ".tar")) << std::string(700, 'x');
         },
         QUICK_START_PACKAGE_DAMAGED},
        {"only a description",
         [&] {
             fs::create_directories(folder);
             std::ofstream(folder / QUICK_START_DESCRIPTION_FILE) << "left over";
         },
         QUICK_START_PACKAGE_DAMAGED},
        {"a world.dat that is not ours", [&] { league_files("not a world"); }, QUICK_START_PACKAGE_DAMAGED},
        {"a file of the package's name", [&] { std::ofstream(folder) << "x"; }, QUICK_START_PACKAGE_DAMAGED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(folder);
        c.make();
        EXPECT_EQ(quick_start_package_state(games, PRESET_QUICK_START_PACKAGE), c.state);
        // Only a damaged package may go, and then nothing of it stays.
        EXPECT_EQ(discard_damaged_quick_start_package(games, PRESET_QUICK_START_PACKAGE),
                  c.state != QUICK_START_PACKAGE_READY);
        // symlink_status does not follow links, so even a dangling link left under the name would
        // count as still there.
        EXPECT_EQ(fs::exists(fs::symlink_status(folder)), c.state == QUICK_START_PACKAGE_READY);
    }
}

}  // namespace
