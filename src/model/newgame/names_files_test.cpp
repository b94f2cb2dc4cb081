#include "model/newgame/names_database.h"
#include "model/database/database_test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/player/person_ethnicity.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace fs = std::filesystem;

namespace {

// A database over a scratch custom-data folder whose "database" folder the
// test fills with name files.
class NamesFiles : public ::testing::Test {
protected:
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};

    void SetUp() override
    {
        database = make_current_test_database("Names.lg");
        const char* home = std::getenv("DUVA_HOME");
        fs::path base = home && home[0] ? home : "/tmp";
        std::string pattern = (base / "names_XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        fs::create_directories(root / "database");
        fs::create_directories(root / "Names.lg");
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists((root / "Names.lg").c_str()));
    }

    void TearDown() override
    {
        current_database = nullptr;
        delete database;
        fs::remove_all(root);
        set_random_script(nullptr, 0);
    }

    void write(const char* file, const std::string& text) { std::ofstream(root / "database" / file) << text; }

    PERSON_NAME* name_at(int32_t index) { return static_cast<PERSON_NAME*>(database->names.get(index)); }

    fs::path root;
    DATABASE* database = nullptr;
};

TEST_F(NamesFiles, TheTextFilesGiveNamesWeightsGroupsAndNicknames)
{
    write("first_names.txt", "Ansel,40,2\n12345,5,1\n,Garrick,7,3\nOrrin\n");
    write("names.txt", "Smith,120,3\nX\nLockhart,9,41\n");
    write("nick_names.txt", "Ace\n\nMoose\n");
    ASSERT_TRUE(load_name_databases(database));
    struct EXPECTED {
        const char* text;
        int weight, group, first, nick;
    };
    const EXPECTED expected[] = {
        {"Ansel", 40, 2, 1, 0}, {"Jim", 5, 1, 1, 0},  {"Garrick", 7, 3, 1, 0}, {"Orrin", 1, 0, 1, 0},
        {"Smith", 120, 3, 0, 0}, {"Lockhart", 9, 41, 0, 0}, {"Ace", 1, 0, 0, 1},  {"Moose", 1, 0, 0, 1},
    };
    ASSERT_EQ(database->names.count, 8);
    for (int32_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(expected[i].text);
        PERSON_NAME* name = name_at(i);
        EXPECT_STREQ(name->text.c_str(), expected[i].text);
        EXPECT_EQ(name->frequency, expected[i].weight);
        EXPECT_EQ(name->name_group, expected[i].group);
        EXPECT_EQ(name->is_first_name, expected[i].first);
        EXPECT_EQ(name->is_nick_name, expected[i].nick);
        EXPECT_EQ(name->name_id, i + 1);
    }
    EXPECT_EQ(database->last_names_by_ethnicity[3]->count, 1);
    EXPECT_EQ(database->name_weight_totals[3], 120);
    EXPECT_EQ(database->name_weight_totals[DATABASE_ETHNICITIES + 2], 40);
}

TEST_F(NamesFiles, NamesDatKeepsEveryNameAndIdThroughASaveAndALoad)
{
    write("first_names.txt", "Ansel,40,2\nOrrin,3,0\n");
    write("names.txt", "Smith,120,3\n");
    write("nick_names.txt", "Ace\n");
    ASSERT_TRUE(load_name_databases(database));
    name_at(1)->name_flag = 1;
    ASSERT_TRUE(save_names_file(database));
    clear_names(database);
    ASSERT_EQ(database->names.count, 0);
    ASSERT_TRUE(load_names(database));
    ASSERT_EQ(database->names.count, 4);
    const char* texts[] = {"Ansel", "Orrin", "Smith", "Ace"};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_STREQ(name_at(i)->text.c_str(), texts[i]);
        EXPECT_EQ(name_at(i)->name_id, i + 1);
    }
    EXPECT_EQ(name_at(0)->frequency, 40);
    EXPECT_EQ(name_at(1)->name_flag, 1);
    EXPECT_EQ(name_at(3)->is_nick_name, 1);
    // The retired name is no longer drawn; the others are in their groups.
    EXPECT_EQ(database->first_names_by_ethnicity[0]->count, 0);
    EXPECT_EQ(database->first_names_by_ethnicity[2]->count, 1);
    EXPECT_EQ(database->name_weight_totals[3], 120);

    // A damaged file is refused and loses nothing on disk.
    std::ofstream(root / "Names.lg" / "names.dat", std::ios::trunc) << "xx";
    EXPECT_FALSE(load_names(database));
    EXPECT_EQ(fs::file_size(root / "Names.lg" / "names.dat"), 2u);
    std::ofstream(root / "Names.lg" / "names.dat", std::ios::trunc);
    EXPECT_FALSE(load_names(database));
}

TEST_F(NamesFiles, LinkingMendsNamesAndDropsUnnamedPlayers)
{
    write("first_names.txt", "Ansel\n");
    write("names.txt", "Lockhart\n");
    write("nick_names.txt", "NULL\n");
    ASSERT_TRUE(load_name_databases(database));
    auto* named = new PLAYER();
    named->first_name_id = 1;
    named->last_name_id = 2;
    named->nick_name_id = 3;
    database->add_player(named);
    auto* unnamed = new PLAYER();
    unnamed->first_name_id = 1;
    unnamed->last_name_id = 99;
    database->add_player(unnamed);
    auto* coach = new COACH();
    coach->first_name_id = 1;
    database->set_coach(coach);
    database->initialize_names();
    EXPECT_EQ(named->nick_name, nullptr) << "a NULL nickname goes";
    EXPECT_EQ(named->nick_name_id, 0);
    EXPECT_STREQ(named->last_name->text.c_str(), "Lockhart");
    EXPECT_EQ(named->deleted, 0);
    EXPECT_STREQ(unnamed->last_name->text.c_str(), "Unknown");
    EXPECT_EQ(unnamed->deleted, 1) << "a player left with the default last name is dropped";
    ASSERT_NE(coach->last_name, nullptr);
    EXPECT_STREQ(coach->last_name->text.c_str(), "Unknown");
    EXPECT_EQ(coach->deleted, 0);
}

// The default last name marks a player nobody named, whom the next load
// drops: once the names are linked, no new player can draw it, while those
// who bear it keep it.
TEST_F(NamesFiles, TheDefaultLastNameIsNeverDrawn)
{
    write("first_names.txt", "Ansel\n");
    write("names.txt", "Lockhart,5,0\n");
    ASSERT_TRUE(load_name_databases(database));
    auto* coach = new COACH();
    coach->first_name_id = 1;
    database->set_coach(coach);
    database->initialize_names();
    ASSERT_NE(coach->last_name, nullptr);
    EXPECT_STREQ(coach->last_name->text.c_str(), "Unknown");
    EXPECT_EQ(database->last_names_by_ethnicity[0]->count, 1);
    EXPECT_EQ(database->name_weight_totals[0], 5);
    // The top draw of a weighted pick reaches the last name of the group.
    const int32_t draws[] = {32767, 32767, 32767, 32767};
    for (int32_t k = 0; k < 2; ++k) {
        set_random_script(draws, 4);
        PLAYER drawn;
        pick_random_names(0, database, &drawn, 0);
        ASSERT_NE(drawn.last_name, nullptr);
        EXPECT_STREQ(drawn.last_name->text.c_str(), "Lockhart");
        database->initialize_names();  // again, as every load does
    }
    EXPECT_EQ(database->name_weight_totals[0], 5);
}

// The draw gives no full name twice while the first name has a last name
// left: with one first name and three last names (whatever the draws) the
// first three people get the three names, the fourth still gets one; and
// the draws are the draw's own, none added.
TEST_F(NamesFiles, TheDrawGivesNoFullNameTwice)
{
    write("first_names.txt", "Ansel,50,0\n");
    write("names.txt", "Lockhart,50,0\nOakley,30,0\nJessup,20,0\n");
    ASSERT_TRUE(load_name_databases(database));
    // Every draw the top one: Jessup each time, but for what was given.
    const int32_t draws[] = {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 5};
    set_random_script(draws, 9);
    std::set<int32_t> given;
    for (int32_t k = 0; k < 3; ++k) {
        PLAYER drawn;
        pick_random_names(0, database, &drawn, 0);
        ASSERT_NE(drawn.last_name, nullptr);
        EXPECT_TRUE(given.insert(drawn.last_name_id).second) << "drawn again: " << drawn.last_name->text.c_str();
    }
    PLAYER fourth;
    pick_random_names(0, database, &fourth, 0);
    ASSERT_NE(fourth.last_name, nullptr);
    EXPECT_STREQ(fourth.last_name->text.c_str(), "Jessup");
    EXPECT_EQ(rand_1_to_n(10), 1) << "eight draws for four people: the script's last value is next";
}

TEST_F(NamesFiles, FacialTypesFollowTheEthnicityOrTheNationShares)
{
    write("ethnicities.txt", "/ comment\n7,German,0,0,0,1000,0\n9,Mixed,500,500,0,0,0\n");
    ASSERT_TRUE(load_ethnicities(database));
    ASSERT_EQ(database->world->ethnicities.count, 2);
    // r = 0 draws 1, r = 32767 draws 1000.
    const int32_t low[] = {0};
    const int32_t high[] = {32767};
    set_random_script(low, 1);
    EXPECT_EQ(pick_facial_type(7, 0, database->world), 4);
    set_random_script(low, 1);
    EXPECT_EQ(pick_facial_type(9, 0, database->world), 1);
    set_random_script(high, 1);
    EXPECT_EQ(pick_facial_type(9, 0, database->world), 2);
    EXPECT_EQ(pick_facial_type(55, 0, database->world), 4) << "an unknown ethnicity";
    EXPECT_EQ(pick_facial_type(-1, 12345, database->world), 4) << "an unknown nation";
}

// A created person's facial type follows the ethnic mix of his language
// (language 0 without a nation); without an entry for it he gets type 4.
TEST_F(NamesFiles, CreationDrawsTheFacialTypeOfTheLanguage)
{
    write("first_names.txt", "Ansel\n");
    write("names.txt", "Lockhart\n");
    write("ethnicities.txt", "0,English,0,0,1000,0,0\n");
    ASSERT_TRUE(load_name_databases(database));
    PLAYER player;
    assign_birthplace_and_name(database, &player, nullptr, 0);
    EXPECT_EQ(player.ethnicity, 3);
    EXPECT_STREQ(player.get_full_name(false).c_str(), "Ansel Lockhart");
    database->world->ethnicities.remove_all();
    assign_birthplace_and_name(database, &player, nullptr, 0);
    EXPECT_EQ(player.ethnicity, 4);
}

TEST_F(NamesFiles, TheInstalledFilesLoad)
{
    // The name tables reach the user's folder with the database package; an
    // installation's own data folder holds none (a names.txt there would make
    // it pass for the user's data folder at start-up).
    FOLDER installed;
    ASSERT_TRUE(installed.set_path_if_exists((installed_data_path() + "/default_data/database_files").c_str()));
    add_path_macro("$MYCUSTDATA", &installed);
    ASSERT_TRUE(load_name_databases(database));
    int32_t firsts = 0, lasts = 0, nicks = 0;
    for (int32_t i = 0; i < database->names.count; ++i) {
        const PERSON_NAME* name = name_at(i);
        nicks += name->is_nick_name;
        firsts += name->is_first_name;
        lasts += !name->is_nick_name && !name->is_first_name;
        EXPECT_STRNE(name->text.c_str(), "Jim") << "every installed name is a real name";
    }
    EXPECT_GT(firsts, 20);
    EXPECT_GT(lasts, 20);
    EXPECT_GT(nicks, 10);
    EXPECT_GE(database->world->ethnicities.count, 39);
    for (int32_t i = 0; i < database->world->ethnicities.count; ++i) {
        const auto* e = static_cast<const PERSON_ETHNICITY*>(database->world->ethnicities.get(i));
        int sum = 0;
        for (int16_t w : e->weights)
            sum += w;
        EXPECT_EQ(sum, 1000) << e->language_id;
    }
}

// The import of a running game: the names the files list again come back
// with the files' weights (clamped) and keep their ids; the others stay for
// their persons but leave the draw; new names are appended.
TEST_F(NamesFiles, ImportRevivesListedNamesAndRetiresTheRest)
{
    write("first_names.txt", "Ansel,40,2\nOrrin,3,0\n");
    write("names.txt", "Smith,120,3\nLockhart,5,3\n");
    write("nick_names.txt", "Ace\n");
    ASSERT_TRUE(load_name_databases(database));
    ASSERT_EQ(database->names.count, 5);

    write("first_names.txt", "Ansel,0,2\nBrody,20000,4\n");
    write("names.txt", "Smith,7,3\nSmith,9,5\n");
    write("nick_names.txt", "Ace\nMoose\nAnsel\n");
    ASSERT_TRUE(import_name_databases());

    struct EXPECTED {
        const char* text;
        int weight, group, first, nick, retired;
    };
    const EXPECTED expected[] = {
        {"Ansel", 1, 2, 1, 0, 0},  // weight 0 stores 1
        {"Orrin", 3, 0, 1, 0, 1},  // no longer listed: retired
        {"Smith", 7, 3, 0, 0, 0},
        {"Lockhart", 5, 3, 0, 0, 1},
        {"Ace", 1, 0, 0, 1, 0},
        {"Brody", 10000, 4, 1, 0, 0},  // 20000 stores 10000
        {"Smith", 9, 5, 0, 0, 0},      // another group: a name of its own
        {"Moose", 1, 0, 0, 1, 0},
        {"Ansel", 1, 0, 0, 1, 0},  // a nickname of a first name's text is a name of its own
    };
    ASSERT_EQ(database->names.count, 9);
    for (int32_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(expected[i].text);
        const PERSON_NAME* name = name_at(i);
        EXPECT_STREQ(name->text.c_str(), expected[i].text);
        EXPECT_EQ(name->frequency, expected[i].weight);
        EXPECT_EQ(name->name_group, expected[i].group);
        EXPECT_EQ(name->is_first_name, expected[i].first);
        EXPECT_EQ(name->is_nick_name, expected[i].nick);
        EXPECT_EQ(name->name_flag, expected[i].retired);
        EXPECT_EQ(name->name_id, i + 1);
    }
    // The draw lists hold only the names still drawn.
    EXPECT_EQ(database->first_names_by_ethnicity[0]->count, 0);
    EXPECT_EQ(database->first_names_by_ethnicity[2]->count, 1);
    EXPECT_EQ(database->first_names_by_ethnicity[4]->count, 1);
    EXPECT_EQ(database->last_names_by_ethnicity[3]->count, 1);
    EXPECT_EQ(database->name_weight_totals[3], 7);
    EXPECT_EQ(database->name_weight_totals[5], 9);
}

TEST_F(NamesFiles, ImportWithoutANameFileRetiresNothing)
{
    write("first_names.txt", "Ansel,40,2\n");
    write("names.txt", "Smith,120,3\n");
    ASSERT_TRUE(load_name_databases(database));
    for (const char* missing : {"first_names.txt", "names.txt"}) {
        SCOPED_TRACE(missing);
        const fs::path kept = root / "database" / (std::string(missing) + ".kept");
        fs::rename(root / "database" / missing, kept);
        EXPECT_FALSE(import_name_databases());
        fs::rename(kept, root / "database" / missing);
        ASSERT_EQ(database->names.count, 2);
        EXPECT_EQ(name_at(0)->name_flag, 0);
        EXPECT_EQ(name_at(1)->name_flag, 0);
        EXPECT_EQ(database->first_names_by_ethnicity[2]->count, 1);
        EXPECT_EQ(database->last_names_by_ethnicity[3]->count, 1);
    }
}

// Managers whose names are missing get empty records of their own; the
// default names' ids are remembered and a filler person gets them.
TEST_F(NamesFiles, LinkingGivesManagersEmptyNamesAndRemembersTheDefaults)
{
    write("first_names.txt", "Ansel\n");
    write("names.txt", "Lockhart\n");
    ASSERT_TRUE(load_name_databases(database));
    auto* manager = new HUMAN_MANAGER();
    manager->first_name_id = 1;
    manager->last_name_id = 40;
    database->add_human_manager(manager);
    EXPECT_EQ(database->default_first_name_id, -1);
    database->initialize_names();
    EXPECT_EQ(manager->first_name, name_at(0));
    ASSERT_NE(manager->last_name, nullptr);
    EXPECT_TRUE(manager->last_name->text.is_empty());
    EXPECT_EQ(manager->last_name->frequency, 1);
    EXPECT_EQ(manager->nick_name, nullptr);
    for (int32_t i = 0; i < database->names.count; ++i)
        EXPECT_NE(name_at(i), manager->last_name) << "the empty record is in no list";
    ASSERT_GT(database->default_first_name_id, 0);
    ASSERT_GT(database->default_last_name_id, 0);
    EXPECT_STREQ(name_at(database->default_first_name_id - 1)->text.c_str(), "Jim");
    EXPECT_STREQ(name_at(database->default_last_name_id - 1)->text.c_str(), "Unknown");

    const int32_t count = database->names.count;
    PLAYER filler;
    DATABASE::get_default_names(database, &filler);
    EXPECT_EQ(filler.first_name_id, database->default_first_name_id);
    EXPECT_EQ(filler.last_name_id, database->default_last_name_id);
    EXPECT_EQ(database->names.count, count) << "the defaults are not added twice";
}

// Randomizing names gives every player names drawn again and a nickname
// holder a new nickname; a player without one gets none.
TEST_F(NamesFiles, RandomizingRenamesEveryPlayer)
{
    std::string firsts, lasts, nicks;
    for (int i = 0; i < 30; ++i) {
        firsts += "First" + std::to_string(i) + "\n";
        lasts += "Last" + std::to_string(i) + "\n";
    }
    for (int i = 0; i < 11; ++i)
        nicks += "Nick" + std::to_string(i) + "\n";
    write("first_names.txt", firsts);
    write("names.txt", lasts);
    write("nick_names.txt", nicks);
    ASSERT_TRUE(load_name_databases(database));
    std::vector<PLAYER*> players;
    for (int i = 0; i < 20; ++i) {
        auto* player = new PLAYER();
        player->first_name_id = 1;
        player->last_name_id = 31;
        player->nick_name_id = i % 2 ? 61 : 0;
        database->add_player(player);
        players.push_back(player);
    }
    database->initialize_names();
    const int32_t count = database->names.count;
    randomize_player_names();
    int32_t renamed = 0;
    for (PLAYER* player : players) {
        ASSERT_NE(player->first_name, nullptr);
        ASSERT_NE(player->last_name, nullptr);
        EXPECT_EQ(player->first_name->is_first_name, 1);
        EXPECT_EQ(player->last_name->is_first_name, 0);
        EXPECT_EQ(player->first_name_id, player->first_name->name_id);
        renamed += player->first_name_id != 1 || player->last_name_id != 31;
        if (player->nick_name_id == 0) {
            EXPECT_EQ(player->nick_name, nullptr);
        } else {
            ASSERT_NE(player->nick_name, nullptr);
            EXPECT_EQ(player->nick_name->is_nick_name, 1);
        }
    }
    EXPECT_GT(renamed, 15);
    EXPECT_EQ(database->names.count, count) << "no fallback name was needed";
}

// A regenerated name comes from the pools of the player's own nation; a
// player whose nation the world does not know keeps his name.
TEST_F(NamesFiles, ARegeneratedNameComesFromHisNationsPools)
{
    write("first_names.txt", "Ansel,50,0\nKenji,50,7\n");
    write("names.txt", "Lockhart,50,0\nTanaka,50,7\n");
    ASSERT_TRUE(load_name_databases(database));
    auto* nation = new NATION;
    nation->id = 3;
    nation->set_language_weight(7, 1);
    ASSERT_TRUE(database->world->add_nation(nation));
    int32_t first = -1, last = -1;
    pick_name_pools(nation, &first, &last);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(last, 7);
    pick_name_pools(nullptr, &first, &last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);

    PLAYER player;
    player.set_first_name(database, "Old");
    player.set_last_name(database, "Name");
    for (const int32_t nation_id : {0, 44}) {
        SCOPED_TRACE(nation_id);
        player.nation_id = nation_id;
        EXPECT_FALSE(regenerate_player_name(database, &player));
        EXPECT_STREQ(player.first_name->text.c_str(), "Old");
        EXPECT_STREQ(player.last_name->text.c_str(), "Name");
    }
    player.nation_id = 3;
    player.is_changed = 0;
    EXPECT_TRUE(regenerate_player_name(database, &player));
    ASSERT_NE(player.first_name, nullptr);
    ASSERT_NE(player.last_name, nullptr);
    EXPECT_STREQ(player.first_name->text.c_str(), "Kenji");
    EXPECT_STREQ(player.last_name->text.c_str(), "Tanaka");
    EXPECT_EQ(player.is_changed, 1);
}

}  // namespace
