/*
 * Opens small leagues with initialize_database and checks what it leaves in the database, in the
 * global current league and team ids, and in the global text engine. Before each test the fixture
 * builds a temporary folder tree, points the path macros at it and fills a world with three
 * leagues and four teams; afterwards it puts the globals back and deletes the tree. The tests call
 * initialize_database directly, without load_database, so folders that a full load would set up
 * are assigned by hand. Tests that swap the load services or a startup setting restore them
 * themselves, since the fixture does not.
 */
#include "model/database/database_init.h"
#include "model/database/database_test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/consistency_files.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// Each message box shown, kept as "caption|text" in order of appearance. SetUp empties it, and a
// test that opens the game several times clears it between opens.
std::vector<std::string> boxes;

// Stands in for the user: records the box and agrees at once, so a question asked during an open
// is answered with OK.
int answer_ok(const char* caption, const char* text)
{
    // A null caption or text is recorded as empty, because building a std::string from a null
    // pointer is undefined.
    boxes.push_back(std::string(caption ? caption : "") + "|" + (text ? text : ""));
    return MESSAGE_BOX_ANSWER_OK;
}

// The boxes that refused a text file.
std::vector<std::string> xml_boxes()
{
    std::vector<std::string> found;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // box that merely mentions the phrase later on does not count.
    for (const std::string& box : boxes)
        if (box.rfind("Error|XML parsing error\n\n", 0) == 0)
            found.push_back(box);
    return found;
}

class DatabaseInit : public ::testing::Test {
protected:
    // As members these are constructed before SetUp redefines the two macros and destroyed after
    // TearDown, which does not touch the macros itself.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};

    void SetUp() override
    {
        // An unset and an empty DUVA_HOME both fall back to /tmp.
        const char* home = std::getenv("DUVA_HOME");
        fs::path base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = (base / "database_init_XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer with its
        // own terminating null.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        fs::create_directories(root / "custdata");
        fs::create_directories(root / "Init.lg");
        // The tests get a copy of the installed texts, reached through $MYCUSTDATA, so there is a
        // text file to fall back on when the league has none.
        fs::copy(fs::path(installed_data_path()) / "text", root / "custdata" / "text", fs::copy_options::recursive);
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists((root / "custdata").c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        add_path_macro("$MYAPPDATA", &custom);
        set_message_box_answer_provider(answer_ok);
        boxes.clear();
        // initialize_database changes these two globals, so their values are taken here and put
        // back in TearDown.
        saved_league_id = current_league_id;
        saved_team_id = current_team_id;

        database = new DATABASE("Init.lg");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists((root / "Init.lg").c_str()));
        database->world = new WORLD(database);
        // League 1 exists but is deleted, which leaves league 2 as the first active one and league
        // 3 as another valid choice.
        add_league(1, true);
        add_league(2, false);
        add_league(3, false);
        add_team("Zephyrs", 2);
        add_team("Arrows", 3);
        add_team("Comets", 2);
        // Bisons sorts before Comets in league 2, so only its deleted flag makes Comets, the third
        // team added, the right answer there.
        add_team("Bisons", 2)->deleted = 1;
    }

    void TearDown() override
    {
        // The loads made the program's text engine; later tests start without it.
        delete text_engine;
        text_engine = nullptr;
        delete database;
        set_message_box_answer_provider(nullptr);
        current_league_id = saved_league_id;
        current_team_id = saved_team_id;
        fs::remove_all(root);
    }

    void add_league(int32_t id, bool deleted)
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = id;
        league->deleted = deleted ? 1 : 0;
        database->world->leagues.add(league);
    }

    // No id is set here. The tests count on ids following the order of the calls: Zephyrs 1,
    // Arrows 2, Comets 3, Bisons 4.
    TEAM* add_team(const char* name, int32_t league_id)
    {
        TEAM* team = new TEAM();
        team->name.set(name);
        team->league_id = league_id;
        database->add_team(team);
        return team;
    }

    void write_league_text()
    {
        fs::create_directories(root / "Init.lg" / "text");
        // The root element holds no texts; its fileversion "league" is the mark by which a test
        // recognises this file. The unnamed stream is destroyed at the end of the statement, so
        // the file is complete before the next open reads it.
        std::ofstream(root / "Init.lg" / "text" / "english.xml") << "<TEXT_FILE fileversion=\"league\"></TEXT_FILE>\n";
    }

    fs::path root;
    DATABASE* database = nullptr;
    int32_t saved_league_id = 0;
    int32_t saved_team_id = 0;
};

TEST_F(DatabaseInit, ScreensSwitchFromADeletedLeagueToTheFirstActiveOne)
{
    current_league_id = 1;
    // Zero stands for no team chosen, which leaves the choice to initialize_database.
    current_team_id = 0;
    initialize_database(database);
    EXPECT_EQ(current_league_id, 2);
    // The first by name among the league's teams that are not deleted.
    EXPECT_EQ(current_team_id, 3);
    EXPECT_TRUE(database->is_open);
    EXPECT_STREQ(league_folder_name.c_str(), "Init.lg");

    current_league_id = 9;  // no such league
    current_team_id = 0;
    initialize_database(database);
    EXPECT_EQ(current_league_id, 2);
}

TEST_F(DatabaseInit, ATeamAlreadyChosenIsKept)
{
    current_league_id = 3;
    // Team 1 belongs to league 2, not to the current league 3, so the test also shows that a
    // chosen team is kept without having to match the league.
    current_team_id = 1;
    initialize_database(database);
    EXPECT_EQ(current_league_id, 3);
    EXPECT_EQ(current_team_id, 1);
}

// These counters live outside the tests because the service lambdas capture nothing and so cannot
// reach a test's local variables.
int forgotten_links = 0;
int loaded_links = 0;
int loaded_images = 0;
int refreshed_bars = 0;

// The almanacs are the "almanac_" folders of the news folder, whatever their
// case, lower-cased; the application's steps of an opened game run once.
TEST_F(DatabaseInit, AlmanacsAreListedAndTheApplicationsStepsRun)
{
    const fs::path news = root / "Init.lg" / "news";
    fs::create_directories(news / "almanac_2013");
    fs::create_directories(news / "ALMANAC_2014");
    // Two near misses: this folder has an "s" where the underscore must be, and the text file
    // below has the right prefix but is no folder.
    fs::create_directories(news / "almanacs_old");
    std::ofstream(news / "almanac_notes.txt") << "not an almanac";
    // Registering replaces the whole set of services, so the test starts from a copy of the
    // current one and changes only the four it counts.
    DATABASE_LOAD_SERVICES services = registered_database_load_services();
    const DATABASE_LOAD_SERVICES saved = services;
    forgotten_links = loaded_links = loaded_images = refreshed_bars = 0;
    services.forget_previous_page_link = [] { ++forgotten_links; };
    services.load_page_links = [] { ++loaded_links; };
    services.load_interface_images = [](DATABASE*) { ++loaded_images; };
    services.refresh_bottom_bar = [] { ++refreshed_bars; };
    set_database_load_services(services);
    initialize_database(database);
    set_database_load_services(saved);

    std::vector<std::string> almanacs;
    for (int32_t i = 0; i < database->almanac_list.count; ++i)
        almanacs.push_back(static_cast<KELM_STRING*>(database->almanac_list.get(i))->c_str());
    // A folder listing has no guaranteed order, so the names are sorted before they are compared.
    std::sort(almanacs.begin(), almanacs.end());
    EXPECT_EQ(almanacs, (std::vector<std::string>{"almanac_2013", "almanac_2014"}));
    EXPECT_EQ(forgotten_links, 1);
    EXPECT_EQ(loaded_links, 1);
    EXPECT_EQ(loaded_images, 1);
    EXPECT_EQ(refreshed_bars, 1);

    // One almanac of two is removed: a list that was added to instead of rebuilt would now hold
    // three entries.
    fs::remove_all(news / "almanac_2013");
    initialize_database(database);
    EXPECT_EQ(database->almanac_list.count, 1) << "the list is built afresh";
}

int cleared_templates = 0;
int preloaded_templates = 0;

// Opening a game always empties the template caches; it preloads the basic
// templates only while the "cache_templates" setting keeps them.
TEST_F(DatabaseInit, TemplatesArePreloadedOnlyWhenCached)
{
    DATABASE_LOAD_SERVICES services = registered_database_load_services();
    const DATABASE_LOAD_SERVICES saved = services;
    const bool saved_setting = gs_startup_settings.cache_templates;
    services.clear_templates = [] { ++cleared_templates; };
    // Counts the call and returns true, as the counter is at least 1 after the increment.
    services.load_templates = [] { return ++preloaded_templates > 0; };
    set_database_load_services(services);
    for (const bool cached : {true, false}) {
        gs_startup_settings.cache_templates = cached;
        // Reset for each pass, so the expected counts are one clearing and one preload with the
        // setting on, then one clearing and none with it off.
        cleared_templates = preloaded_templates = 0;
        initialize_database(database);
        EXPECT_EQ(1, cleared_templates) << cached;
        EXPECT_EQ(cached ? 1 : 0, preloaded_templates) << cached;
    }
    gs_startup_settings.cache_templates = saved_setting;
    set_database_load_services(saved);
}

// A game older than the last simulated day loses the newer text lines when
// the user agrees (the answer provider says OK).
TEST_F(DatabaseInit, TextLinesNewerThanTheGameAreCut)
{
    fs::create_directories(root / "Init.lg" / "settings");
    fs::create_directories(root / "Init.lg" / "teams");
    database->settings_folder = new FOLDER();
    ASSERT_TRUE(database->settings_folder->set_path_if_exists((root / "Init.lg" / "settings").c_str()));
    database->team_text_folder = new FOLDER();
    ASSERT_TRUE(database->team_text_folder->set_path_if_exists((root / "Init.lg" / "teams").c_str()));
    // The arguments are month, year and day. The last simulated day is written while the world
    // stands at 12 May 2020; only then is the world set back to 10 May, which makes the game older
    // than its last simulated day. The line of 9 May stays and that of 11 May goes.
    database->world->current_date.set_date(5, 2020, 12);
    write_last_date_simulated(database->world, database->settings_folder);
    database->world->current_date.set_date(5, 2020, 10);
    std::ofstream(root / "Init.lg" / "teams" / "team_1_news.txt") << "20200509\tkept\n20200511\tcut\n";
    initialize_database(database);
    std::ifstream in(root / "Init.lg" / "teams" / "team_1_news.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "20200509\tkept\n");
}

TEST_F(DatabaseInit, TheLeaguesOwnTextIsUsedWhileItIsThere)
{
    initialize_database(database);
    ASSERT_NE(text_engine, nullptr);
    EXPECT_TRUE(text_engine->loaded);
    EXPECT_FALSE(text_engine->specific_file);

    write_league_text();
    initialize_database(database);
    EXPECT_TRUE(text_engine->specific_file);
    EXPECT_STREQ(text_engine->file_version.c_str(), "league");

    // The text engine outlives each open, so this third one checks that the league's mark and
    // version do not linger once its file is gone.
    fs::remove(root / "Init.lg" / "text" / "english.xml");
    initialize_database(database);
    EXPECT_TRUE(text_engine->loaded);
    EXPECT_FALSE(text_engine->specific_file);
    EXPECT_STRNE(text_engine->file_version.c_str(), "league");
}

TEST_F(DatabaseInit, ABrokenLeagueTextFallsBackToTheInstalledOne)
{
    fs::create_directories(root / "Init.lg" / "text");
    // CAT is never closed, so the file is not well-formed XML.
    std::ofstream(root / "Init.lg" / "text" / "english.xml") << "<TEXT_FILE><CAT></TEXT_FILE>\n";
    initialize_database(database);
    ASSERT_NE(text_engine, nullptr);
    EXPECT_TRUE(text_engine->loaded);
    EXPECT_FALSE(text_engine->specific_file);
}

// The installed text file cut at 40,000 bytes as a league's own: refused with
// the parser's line, and the installed file read in its place; a league file
// that is whole is used, and the next database without one goes back.
TEST_F(DatabaseInit, ALeagueTextCutShortIsRefusedAndTheInstalledOneUsed)
{
    std::ifstream in(root / "custdata" / "text" / "english.xml", std::ios::binary);
    const std::string installed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A shorter file would pass through substr whole, and nothing would be cut.
    ASSERT_GT(installed.size(), 40000u);
    fs::create_directories(root / "Init.lg" / "text");
    std::ofstream(root / "Init.lg" / "text" / "english.xml", std::ios::binary) << installed.substr(0, 40000);
    initialize_database(database);
    ASSERT_NE(text_engine, nullptr);
    EXPECT_TRUE(text_engine->loaded);
    EXPECT_FALSE(text_engine->specific_file);
    // Counted after the fallback, this is the number the later opens must match; texts left over
    // from a half-read league file would show up as a difference.
    const int32_t installed_texts = text_engine->count_texts();
    const std::string head = "Error|XML parsing error\n\n";
    const std::vector<std::string> refusals = xml_boxes();
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0].find(" at line "), std::string::npos) << refusals[0];
    EXPECT_NE(refusals[0].find(":\n"), std::string::npos) << refusals[0];
    // The head is 25 characters long, so the whole box may have at most 280.
    EXPECT_LE(refusals[0].size(), head.size() + 255);

    // The same file whole is the league's.
    std::ofstream(root / "Init.lg" / "text" / "english.xml", std::ios::binary) << installed;
    // Without this the refusal from the first open would still be found below.
    boxes.clear();
    initialize_database(database);
    EXPECT_TRUE(text_engine->loaded);
    EXPECT_TRUE(text_engine->specific_file);
    EXPECT_EQ(text_engine->count_texts(), installed_texts);
    EXPECT_TRUE(xml_boxes().empty());

    // Cut again while the league's file is loaded: the installed one again.
    std::ofstream(root / "Init.lg" / "text" / "english.xml", std::ios::binary) << installed.substr(0, 40000);
    initialize_database(database);
    EXPECT_TRUE(text_engine->loaded);
    EXPECT_FALSE(text_engine->specific_file);
    EXPECT_EQ(text_engine->count_texts(), installed_texts);
}

}  // namespace
