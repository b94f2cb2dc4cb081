/*
 * Tests the wizard's operations on a real database in a scratch folder. Before each test the
 * fixture copies the installed tables there, points $MYCUSTDATA at it, makes its own database the
 * global creation_database and adds preset 4 for the nations; afterwards it puts the global back
 * and removes the folder. The world's date is fixed at 15 March 2030, which the expected ages rest
 * on. Refusals are tested together with the value that must survive them.
 */
#include "model/newgame/league_wizard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/newgame/new_game_composition.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/new_human_manager.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace {

namespace fs = std::filesystem;

// The arguments run month, year, day, as set_date takes them: day(3, 2030, 15) is 15 March 2030.
CALENDAR_DATE day(int month, int year, int day_of_month)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day_of_month);
    return date;
}

// Answers every message box with OK, so code that asks a question does not wait for a user during
// a test.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// Looks a preset up by the id of its selected league. Null when there is none; the tests
// dereference the result at once, so they may pass only ids that exist.
const STANDARD_LEAGUE_SET* set_of(int32_t league_id)
{
    for (const STANDARD_LEAGUE_SET& set : standard_league_sets())
        if (set.selected_id == league_id)
            return &set;
    return nullptr;
}

// A scratch home with the installed tables and an empty game being created
// whose world has the installed nations.
class LeagueWizard : public ::testing::Test {
protected:
    // A member, so it is built before SetUp changes the macro and destroyed after TearDown has
    // run.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};

    void SetUp() override
    {
        root = make_scratch_test_folder("league_wizard");
        ASSERT_FALSE(root.empty());
        const fs::path installed = installed_data_path();
        fs::copy(installed / "database", root / "database", fs::copy_options::recursive);
        // Files copied in the step before win: skip_existing lets the default data fill only the
        // gaps.
        fs::copy(installed / "default_data" / "database_files" / "database", root / "database",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        set_message_box_answer_provider(answer_ok);
        earlier_creation = creation_database;
        database = new DATABASE("Wizard Test");
        // discard_wizard_league compares its database with this global to choose between taking
        // leagues out and marking them.
        creation_database = database;
        // A small preset gives the world its nations.
        create_preset_korean_league_for_test();
        ASSERT_NE(database->world, nullptr);
        database->world->current_date = day(3, 2030, 15);
    }
    void TearDown() override
    {
        // Put back before the delete, so the global does not point at a freed database.
        creation_database = earlier_creation;
        delete database;
        set_message_box_answer_provider(nullptr);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void create_preset_korean_league_for_test() { add_standard_league_set(database, *set_of(4), true); }
    int32_t leagues_in_world() const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < database->world->leagues.count; ++i) {
            const auto* league = static_cast<const LEAGUE*>(database->world->leagues.get(i));
            // Leagues marked deleted are not counted, so the number falls whether a discard takes
            // them out or only marks them.
            count += league && !league->deleted ? 1 : 0;
        }
        return count;
    }

    fs::path root;
    DATABASE* database = nullptr;
    DATABASE* earlier_creation = nullptr;
};

TEST_F(LeagueWizard, PictureSettingsTakeOnlyTheValuesTheirListsOffer)
{
    struct CASE {
        WORLD_PICTURE_SETTING setting;
        int32_t value;
        bool taken;
    };
    const CASE cases[] = {
        {WORLD_PICTURE_SETTING::PLAYER_PICTURES, 0, true},  {WORLD_PICTURE_SETTING::PLAYER_PICTURES, 2, true},
        {WORLD_PICTURE_SETTING::PLAYER_PICTURES, 3, false}, {WORLD_PICTURE_SETTING::COACH_PICTURES, 1, true},
        {WORLD_PICTURE_SETTING::COACH_PICTURES, 2, false},  {WORLD_PICTURE_SETTING::CREATE_PICTURES, -1, false},
        {WORLD_PICTURE_SETTING::UPDATE_PICTURES, 0, false}, {WORLD_PICTURE_SETTING::UPDATE_PICTURES, 2, true},
        {WORLD_PICTURE_SETTING::COLOUR_MODE, 2, true},      {WORLD_PICTURE_SETTING::COLOUR_MODE, 3, false},
    };
    WORLD& world = *database->world;
    for (const CASE& c : cases) {
        // Names the failing case by one number: COACH_PICTURES is 1, so its value 2 shows as 102.
        SCOPED_TRACE(int(c.setting) * 100 + c.value);
        const int32_t before = world_picture_setting(world, c.setting);
        EXPECT_EQ(set_world_picture_setting(&world, c.setting, c.value), c.taken);
        EXPECT_EQ(world_picture_setting(world, c.setting), c.taken ? c.value : before);
    }
    // Each setting is its own field.
    ASSERT_TRUE(set_world_picture_setting(&world, WORLD_PICTURE_SETTING::PLAYER_PICTURES, 1));
    ASSERT_TRUE(set_world_picture_setting(&world, WORLD_PICTURE_SETTING::COACH_PICTURES, 0));
    EXPECT_EQ(world.settings.player_pictures_for, 1);
    EXPECT_EQ(world.settings.coach_pictures_for, 0);
}

TEST_F(LeagueWizard, AutoSaveAndGameNameRefuseWhatTheyCannotHold)
{
    WORLD& world = *database->world;
    world.settings.auto_save_frequency = 2;
    // The numbers just outside 1 to 4 on both sides, and a negative one that a cast to uint8_t
    // would turn into 255.
    for (int32_t refused : {0, 5, -1})
        EXPECT_FALSE(set_world_auto_save_frequency(&world, refused)) << refused;
    EXPECT_EQ(world.settings.auto_save_frequency, 2);
    EXPECT_TRUE(set_world_auto_save_frequency(&world, 4));
    EXPECT_EQ(world.settings.auto_save_frequency, 4);

    ASSERT_TRUE(set_wizard_game_name(database, "Spring League"));
    for (const char* refused : {"a/b", "c:d", "..", "", ".hidden"})
        EXPECT_FALSE(set_wizard_game_name(database, refused)) << refused;
    EXPECT_STREQ(database->league_name.c_str(), "Spring League");
}

// The first run makes the manager (of the USA when the chosen nation is
// not in the world), a second finds him again.
TEST_F(LeagueWizard, TheManagerIsMadeOnceAndOfAKnownNation)
{
    NEW_MANAGER_CHOICES choices;
    choices.first_name = "Jim";
    choices.last_name = "Smith";
    choices.date_of_birth = day(3, 1977, 15);
    choices.nation_id = 987654;
    HUMAN_MANAGER* made = find_or_create_wizard_manager(database, choices);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(database->human_managers.count, 1);
    EXPECT_EQ(made->nation_id, database->world->get_usa_nation_id());
    EXPECT_NE(made->nation_id, 0) << "the installed world has the USA";
    // From 15 March 1977 to 15 March 2030 is 53 whole years: the birthday itself counts.
    EXPECT_EQ(made->age, 53);
    EXPECT_FALSE(made->cipher_key.is_empty());
    EXPECT_STREQ(made->get_last_name().c_str(), "Smith");

    // Another last name shows that the second call ignores its choices and returns the same
    // object.
    choices.last_name = "Other";
    EXPECT_EQ(find_or_create_wizard_manager(database, choices), made);
    EXPECT_EQ(database->human_managers.count, 1);

    EXPECT_FALSE(set_manager_nation(*database->world, made, 987654));
    EXPECT_EQ(made->nation_id, database->world->get_usa_nation_id());
    EXPECT_FALSE(set_manager_birth_date(made, day(1, 2031, 1), database->world->current_date))
        << "born after today";
    // Born on 16 March, he is one day short of 30 on 15 March 2030, so the age is 29.
    EXPECT_TRUE(set_manager_birth_date(made, day(3, 2000, 16), database->world->current_date));
    EXPECT_EQ(made->age, 29);
}

// A preset's league and every league below it go; an id the wizard never
// used removes nothing.
TEST_F(LeagueWizard, DiscardingRemovesTheLeagueAndItsChildren)
{
    const int32_t before = leagues_in_world();
    EXPECT_EQ(discard_wizard_league(database, -1), 0);
    EXPECT_EQ(discard_wizard_league(database, 1), 0);
    add_standard_league_set(database, *set_of(1), true);
    ASSERT_EQ(leagues_in_world(), before + 17);
    EXPECT_EQ(discard_wizard_league(database, 1), 17);
    EXPECT_EQ(leagues_in_world(), before);
    // While the game is being created the league leaves the list, so the lookup finds nothing; the
    // next test expects the opposite.
    EXPECT_EQ(database->world->get_league(10), nullptr) << "a minor league of it";
    EXPECT_NE(database->world->get_league(4), nullptr) << "another preset stays";
}

// In a running game the leagues stay in the list, marked deleted, and the
// players they held are deleted too.
TEST_F(LeagueWizard, DiscardingInARunningGameMarksLeaguesAndPlayersDeleted)
{
    // With no game being created the comparison in discard_wizard_league fails, and the leagues
    // are marked, not taken out.
    creation_database = nullptr;
    add_standard_league_set(database, *set_of(61), true);
    auto* player = new PLAYER();
    player->league_id = 61;
    database->players.add(player);
    EXPECT_EQ(discard_wizard_league(database, 61), 1);
    const LEAGUE* league = database->world->get_league(61);
    ASSERT_NE(league, nullptr);
    EXPECT_TRUE(league->deleted);
    EXPECT_TRUE(player->deleted);
}

}  // namespace
