// Quick-start packages on disk: the names a user types kept to one folder,
// the packages listed and told apart (archive, folder, placeholder), the
// archive taken over the folder and kept inside the new league, a failed
// creation or save leaving nothing behind, and a saved package made into a
// new game whose managers are gone.

#include "model/newgame/quick_start_package.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/tar_file.h"

namespace fs = std::filesystem;

namespace {

// Reads the bytes as they are, without line-end translation. A file that cannot be opened gives an
// empty string, so comparing with non-empty text also shows that the file exists.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes the parent folders too, so writing one file into a package that is not there yet creates
// the package folder as well.
void write_file(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A ustar entry as any archive writer makes it, for archives the program
// itself would never write.
std::string tar_entry(const std::string& name, const std::string& data, char type = '0')
{
    // The header is one 512-byte block. Starting from zero bytes leaves the fields not set below,
    // such as owner and time, empty, and ends a short name with a zero.
    std::string block(512, '\0');
    // Exactly as many bytes are replaced as are put in, so the block stays 512 long and the
    // offsets below still hold. "world.dat" overwrites 9 bytes; a name over 100 is cut to the
    // width of its field.
    block.replace(0, std::min<size_t>(name.size(), 100), name.substr(0, 100));
    // The length 8 is given because the text holds a zero byte: without it the string would end
    // after seven digits and each later field would move down by one.
    block.replace(100, 8, std::string("0000644\0", 8));
    char size[16];
    // Eleven octal digits and a space fill the 12-byte size field: 4096 bytes of data give
    // "00000010000 ".
    std::snprintf(size, sizeof size, "%011o ", unsigned(data.size()));
    block.replace(124, 12, size);
    block[156] = type;
    block.replace(257, 6, std::string("ustar\0", 6));
    block.replace(263, 2, "00");
    // The tar checksum is summed with its own field taken as eight spaces, so this comes after the
    // other fields are set and before the sum.
    block.replace(148, 8, "        ");
    unsigned sum = 0;
    // Summed as unsigned, so a byte above 127 in a name adds its full value and not a negative
    // one.
    for (unsigned char c : block)
        sum += c;
    char checksum[8];
    std::snprintf(checksum, sizeof checksum, "%06o", sum);
    // Six octal digits go over the first six spaces and a zero byte follows them. The eighth byte
    // keeps its space, which completes the usual form of the field.
    block.replace(148, 6, checksum);
    block[154] = '\0';
    std::string bytes = block + data;
    // Fills the data up to a whole block: 1 byte gets 511 zeros, while 0 or 4096 bytes get none
    // because of the outer remainder.
    bytes.append((512 - data.size() % 512) % 512, '\0');
    return bytes;
}

std::string tar_of(const std::vector<std::string>& entries)
{
    std::string bytes;
    for (const std::string& entry : entries)
        bytes += entry;
    // Two blocks of zeros mark the end of a tar archive.
    return bytes + std::string(1024, '\0');
}

// Gives each test its own scratch root with "custdata" and "saved" in it, and points the two path
// macros there, so the functions under test work on these folders and not on the user's.
class QuickStartPackages : public ::testing::Test {
protected:
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};

    void SetUp() override
    {
        root = make_scratch_test_folder("quick_start");
        // Stops before any folder is made: with an empty root the paths below would be relative to
        // the working directory.
        ASSERT_FALSE(root.empty());
        games = root / "custdata" / QUICK_START_GAMES_FOLDER;
        saves = root / "saved";
        // Both folders must exist before the macros are set, since point accepts only a path that
        // is there.
        fs::create_directories(games);
        fs::create_directories(saves);
        point("$MYCUSTDATA", root / "custdata");
        point("$SAVEDGAMES", saves);
        // Asked without creating, so this succeeds only if the folder made above is found through
        // $MYCUSTDATA. It also fills games_folder, which the tests pass on.
        ASSERT_TRUE(quick_start_games_folder(&games_folder, false));
        // The limit is a global that one test lowers, so it is kept here and put back in TearDown
        // for the tests that follow.
        saved_limit = tar_unpack_limit;
    }
    void TearDown() override
    {
        tar_unpack_limit = saved_limit;
        fs::remove_all(root);
    }
    static void point(const char* macro, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(macro, &folder);
    }
    // What $SAVEDGAMES holds, by name.
    std::vector<std::string> saved_folders() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(saves))
            names.push_back(entry.path().filename().string());
        // A directory iterator promises no order, so the names are sorted to be compared with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root, games, saves;
    FOLDER games_folder;
    int64_t saved_limit = 0;
};

TEST_F(QuickStartPackages, TheNameTypedForTheGameMakesOneFolderOfTheSavedGamesOrNothing)
{
    // One ready package serves all the cases, so the name typed is the only thing that can change
    // the result.
    write_file(games / "Majors.quick" / "world.dat", "world");
    const struct {
        std::string name;
        QUICK_START_RESULT result;
    } cases[] = {
        {"", QUICK_START_NAME_REFUSED},
        {".", QUICK_START_NAME_REFUSED},
        {"..", QUICK_START_NAME_REFUSED},
        {"../Escaped", QUICK_START_NAME_REFUSED},
        {"a/b", QUICK_START_NAME_REFUSED},
        {"a\\b", QUICK_START_NAME_REFUSED},
        {"Tab\tName", QUICK_START_NAME_REFUSED},
        {std::string(51, 'x'), QUICK_START_NAME_REFUSED},
        {std::string(50, 'x'), QUICK_START_DONE},
        {"My League (2)", QUICK_START_DONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(create_game_from_quick_start(games_folder, "Majors.quick", c.name.c_str()), c.result);
    }
    // Exactly the two accepted names have folders, so no refused one left anything here. Sorting
    // by byte puts "M" before "x".
    EXPECT_EQ(saved_folders(), (std::vector<std::string>{"My League (2).lg", std::string(50, 'x') + ".lg"}));
    // "../Escaped" would land beside the saved games folder, where saved_folders does not look, so
    // it is checked separately.
    EXPECT_FALSE(fs::exists(root / "Escaped.lg"));
    EXPECT_EQ(read_file(saves / "My League (2).lg" / "world.dat"), "world");
}

TEST_F(QuickStartPackages, TheFirstFreeDefaultNameFollowsTheSavedGames)
{
    EXPECT_EQ(first_free_new_game_name(), "New Game");
    // The folders are empty, which shows that a name counts as taken by its folder alone, whether
    // or not a league is in it.
    fs::create_directories(saves / "New Game.lg");
    fs::create_directories(saves / "New Game 2.lg");
    EXPECT_EQ(first_free_new_game_name(), "New Game 3");
}

TEST_F(QuickStartPackages, PackagesAreListedAndToldApart)
{
    write_file(games / "Majors.quick" / "world.dat", "folder world");
    // The loose file and the archived one hold different text, so the world.dat of the new league
    // tells which of them was used.
    write_file(games / "Majors.quick" / "Majors.quick.tar", tar_of({tar_entry("world.dat", "archive world")}));
    write_file(games / "Copied.QUICK" / "world.dat", "world");
    write_file(games / "Placeholder.quick" / QUICK_START_DESCRIPTION_FILE, "Download me first.\nSecond line\n");
    write_file(games / "Loose.quick", "a file, not a package");
    fs::create_directories(games / "Other");
    // The link leads to a package that is itself ready, so being a link is the only reason left to
    // refuse it.
    fs::create_directory_symlink(games / "Copied.QUICK", games / "Linked.quick");

    std::vector<std::string> listed = list_quick_start_packages(games_folder);
    std::sort(listed.begin(), listed.end());
    // "Linked.quick" and "Loose.quick" are listed though neither is ready: the list goes by name,
    // and readiness is asked for separately. "Other" lacks the ending and stays out.
    EXPECT_EQ(listed, (std::vector<std::string>{"Copied.QUICK", "Linked.quick", "Loose.quick", "Majors.quick",
                                                "Placeholder.quick"}));
    const struct {
        const char* entry;
        const char* caption;
        QUICK_START_SOURCE source;
    } cases[] = {
        {"Majors.quick", "Majors", QUICK_START_FROM_ARCHIVE},
        {"Copied.QUICK", "Copied", QUICK_START_FROM_FOLDER},
        {"Placeholder.quick", "Placeholder", QUICK_START_NOT_READY},
        {"Loose.quick", "Loose", QUICK_START_NOT_READY},
        // A link could lead anywhere on the disk.
        {"Linked.quick", "Linked", QUICK_START_NOT_READY},
        {"../custdata/quickstart_games/Copied.QUICK", "../custdata/quickstart_games/Copied", QUICK_START_NOT_READY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(quick_start_package_caption(c.entry), c.caption);
        EXPECT_EQ(quick_start_package_source(games_folder, c.entry), c.source);
    }
    EXPECT_EQ(read_quick_start_description(games_folder, "Placeholder.quick"), "Download me first.\nSecond line\n");
    EXPECT_EQ(read_quick_start_description(games_folder, "Copied.QUICK"), "");
    // Uses the name "Game", which the next creation takes with success, so the failed one cannot
    // have left a folder behind.
    EXPECT_EQ(create_game_from_quick_start(games_folder, "Placeholder.quick", "Game"), QUICK_START_NOT_A_PACKAGE);

    EXPECT_EQ(create_game_from_quick_start(games_folder, "Majors.quick", "Game"), QUICK_START_DONE);
    EXPECT_EQ(read_file(saves / "Game.lg" / "world.dat"), "archive world") << "the archive wins";
    EXPECT_FALSE(fs::exists(saves / "Game.lg" / "Majors.quick.tar"));
    EXPECT_EQ(create_game_from_quick_start(games_folder, "Copied.QUICK", "Game"), QUICK_START_NAME_TAKEN);
    EXPECT_EQ(read_file(saves / "Game.lg" / "world.dat"), "archive world") << "a taken name is left alone";
}

// A package from outside (an add-on) unpacks only into the new league; a
// refused archive leaves no league folder to be taken for a game.
TEST_F(QuickStartPackages, AHostileOrOversizedArchiveIsRefusedWithNothingLeft)
{
    // In the first three cases an ordinary world.dat comes before the bad entry, so the refusal
    // must come from the second entry and anything already unpacked has to go. The fourth holds
    // 4096 bytes against a limit of 1024.
    const struct {
        std::vector<std::string> entries;
        int64_t limit;
        const char* why;
    } cases[] = {
        {{tar_entry("world.dat", "w"), tar_entry("../escaped.txt", "x")}, DEFAULT_TAR_UNPACK_LIMIT, "a step out"},
        {{tar_entry("world.dat", "w"), tar_entry("/tmp/absolute.txt", "x")}, DEFAULT_TAR_UNPACK_LIMIT, "absolute"},
        {{tar_entry("world.dat", "w"), tar_entry("link", "", '2')}, DEFAULT_TAR_UNPACK_LIMIT, "a link"},
        {{tar_entry("world.dat", std::string(4096, 'w'))}, 1024, "past the size cap"},
        {{tar_entry("teams.dat", "t")}, DEFAULT_TAR_UNPACK_LIMIT, "no world in the archive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(games / "Bad.quick");
        write_file(games / "Bad.quick" / "Bad.quick.tar", tar_of(c.entries));
        tar_unpack_limit = c.limit;
        EXPECT_EQ(create_game_from_quick_start(games_folder, "Bad.quick", "Game"), QUICK_START_UNPACK_FAILED);
        EXPECT_TRUE(saved_folders().empty());
        // From "Game.lg" one step up is the saved games folder, and from there one more is the
        // root, so both are checked for the stray file.
        EXPECT_FALSE(fs::exists(saves / "escaped.txt"));
        EXPECT_FALSE(fs::exists(root / "escaped.txt"));
    }
}

// A real game saved as a package and made into a new game, as the two
// dialogs do it.
class QuickStartGame : public QuickStartPackages {
protected:
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};

    void SetUp() override
    {
        QuickStartPackages::SetUp();
        const fs::path installed = installed_data_path();
        // Only these two folders of the installed data are copied into the scratch root, which
        // then serves as both $MYCUSTDATA and $MYAPPDATA.
        for (const char* sub : {"database", "text"})
            fs::copy(installed / sub, root / "custdata" / sub, fs::copy_options::recursive);
        point("$MYAPPDATA", root / "custdata");
        // Taken before the version globals are overwritten below; TearDown puts them back.
        kept_versions = KEPT_LOAD_VERSIONS();
        earlier_current = current_database;
        game = new DATABASE("Source.lg");
        current_database = game;
        ASSERT_TRUE(set_up_database_folders(game));
        ASSERT_TRUE(construct_database(game));
        // This game is built in memory and not loaded, so the test itself sets the version
        // globals, to the versions this program writes.
        loaded_data_version = WORLD_DATA_VERSION;
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        for (const char* name : {"Brindle", "Ashford"}) {
            TEAM* team = new TEAM();
            team->name.set(name);
            game->add_team(team);
        }
        game->set_park(new PARK());
        game->add_player(new PLAYER());
        auto* manager = new HUMAN_MANAGER();
        game->add_human_manager(manager);
        // Sets the fixture's member; the pointer of the same name in the loop above is a local
        // that hides it there.
        team = static_cast<TEAM*>(game->teams.get(0));
        team->set_human_manager(manager);
        game->is_open = 1;
    }
    void TearDown() override
    {
        delete text_engine;
        text_engine = nullptr;
        // created stays null unless a test loads a second game, hence the check before is_open is
        // cleared; deleting a null pointer does nothing.
        for (DATABASE* each : {game, created}) {
            if (each)
                each->is_open = 0;
            delete each;
        }
        current_database = earlier_current;
        kept_versions.put_back();
        QuickStartPackages::TearDown();
    }

    DATABASE* game = nullptr;
    DATABASE* created = nullptr;
    DATABASE* earlier_current = nullptr;
    TEAM* team = nullptr;
    KEPT_LOAD_VERSIONS kept_versions;
};

TEST_F(QuickStartGame, ASavedPackageIsRefusedUnderItsNameAgainAndReadsBackLineByLine)
{
    // The text has a blank line and no line end after the last line. The file must keep it byte
    // for byte, while reading it back adds the final "\n" and keeps the blank line.
    const char* description = "A league of two clubs.\nSecond line\n\nAfter a blank line";
    ASSERT_EQ(save_game_as_quick_start(game, "Two Clubs", description), QUICK_START_DONE);
    EXPECT_TRUE(fs::exists(games / "Two Clubs.quick" / "world.dat"));
    EXPECT_EQ(read_file(games / "Two Clubs.quick" / QUICK_START_DESCRIPTION_FILE), description);
    EXPECT_EQ(read_quick_start_description(games_folder, "Two Clubs.quick"),
              "A league of two clubs.\nSecond line\n\nAfter a blank line\n");
    // Tried twice, because a first refusal that removed or changed the existing package would let
    // the second one through.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(save_game_as_quick_start(game, "Two Clubs", "other"), QUICK_START_NAME_TAKEN) << attempt;
    EXPECT_EQ(read_file(games / "Two Clubs.quick" / QUICK_START_DESCRIPTION_FILE), description);
    // The last name is 21 characters long, one over LONGEST_QUICK_START_PACKAGE_NAME.
    for (const char* refused : {"", "..", "a/b", "Twenty-one characters"}) {
        EXPECT_EQ(save_game_as_quick_start(game, refused, "d"), QUICK_START_NAME_REFUSED) << refused;
    }
    std::vector<std::string> listed = list_quick_start_packages(games_folder);
    EXPECT_EQ(listed, (std::vector<std::string>{"Two Clubs.quick"}));
}

TEST_F(QuickStartGame, AGameMadeFromAPackageStartsWithoutThePackagesManagers)
{
    ASSERT_EQ(save_game_as_quick_start(game, "Two Clubs", "d"), QUICK_START_DONE);
    ASSERT_EQ(create_game_from_quick_start(games_folder, "Two Clubs.quick", "Fresh"), QUICK_START_DONE);
    // Kept in the fixture's member so that TearDown frees it even when an assertion ends the test
    // early.
    created = new DATABASE("Fresh.lg");
    ASSERT_TRUE(load_database(created, true));
    // The manager must have come along with the package; otherwise the checks after the clearing
    // would pass without showing anything.
    ASSERT_EQ(created->human_managers.count, 1);
    // The loaded game has team objects of its own, so the managed team is found again by its id
    // and not by its pointer.
    const int32_t held = team->team_id;
    ASSERT_NE(created->get_team(held), nullptr);
    EXPECT_NE(created->get_team(held)->human_id, 0);
    clear_quick_start_managers(created);
    EXPECT_EQ(created->human_managers.count, 0);
    EXPECT_EQ(created->active_human_manager, nullptr);
    EXPECT_EQ(created->get_team(held)->human_id, 0);
    EXPECT_EQ(created->get_team(held)->human_team, 0);
    EXPECT_EQ(created->world->settings.game_just_created, 1);
}

}  // namespace
