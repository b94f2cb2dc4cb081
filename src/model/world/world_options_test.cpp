// The world options' setters and the db.cfg switches: codes outside an
// option are refused with the option kept, and a switch whose db.cfg
// cannot be written says so.

#include "model/world/world_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "platform/config_file.h"
#include "platform/folder.h"

namespace {

// Every case runs on a fresh WORLD_SETTINGS, so no case sees what another stored. Most pair the
// last code taken with the first refused: a weight of 255 is stored, while 256, which would wrap
// to 0 in the byte that holds a weight, must leave the old value standing.
TEST(WorldOptions, ValuesOutsideAnOptionsCodesAreRefused)
{
    struct CASE {
        WORLD_OPTION option;
        int64_t value;
        bool taken;
    };
    // The lower bounds differ by option: auto save, picture updates and the face background refuse
    // 0, while scouting accuracy runs down to -2. The last row uses the enum's count as an option
    // that is not one.
    const CASE cases[] = {
        {WORLD_OPTION_ACTUAL_RATINGS_SCALE, 6, true},  {WORLD_OPTION_ACTUAL_RATINGS_SCALE, 7, false},
        {WORLD_OPTION_SCOUTING_ACCURACY, -2, true},    {WORLD_OPTION_SCOUTING_ACCURACY, -3, false},
        {WORLD_OPTION_SCOUTING_ACCURACY, 3, true},     {WORLD_OPTION_AUTO_SAVE_FREQUENCY, 0, false},
        {WORLD_OPTION_AUTO_SAVE_FREQUENCY, 4, true},   {WORLD_OPTION_RATINGS_WEIGHT, 255, true},
        {WORLD_OPTION_RATINGS_WEIGHT, 256, false},     {WORLD_OPTION_RATINGS_WEIGHT, -1, false},
        {WORLD_OPTION_UPDATE_PLAYER_PICTURES, 0, false}, {WORLD_OPTION_FACE_BACKGROUND_MODE, 0, false},
        {WORLD_OPTION_BOX_SCORES_FROM, 5, true},       {WORLD_OPTION_BOX_SCORES_FROM, 6, false},
        {WORLD_OPTION_ONLINE_LEAGUE_FORMAT, 2, true},  {WORLD_OPTION_ONLINE_LEAGUE_FORMAT, 3, false},
        {WORLD_OPTION_ONLINE_PLAYER_KIND, 3, true},    {WORLD_OPTION_ONLINE_PLAYER_KIND, 4, false},
        {WORLD_OPTION_ONLINE_SIMS_PER_WEEK, 3, true},  {WORLD_OPTION_ONLINE_SIMS_PER_WEEK, -1, false},
        {WORLD_OPTION_ONLINE_GAME_DAYS_PER_SIM, 32767, true}, {WORLD_OPTION_ONLINE_GAME_DAYS_PER_SIM, 32768, false},
        {WORLD_OPTION_COUNT, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.value));
        WORLD_SETTINGS settings;
        // Read before the setter runs, so a refusal is compared with what the option really held
        // and not with a default written into the test. For the count row both reads give 0.
        const int32_t before = world_option(settings, c.option);
        EXPECT_EQ(set_world_option(settings, c.option, c.value), c.taken);
        EXPECT_EQ(world_option(settings, c.option), c.taken ? c.value : before);
    }
}

// Taken and stored are checked apart because they differ: 0 and infinity are accepted but store 1,
// while -1 is refused. The 1 expected after the refusal is the coefficient a fresh WORLD_SETTINGS
// starts with.
TEST(WorldOptions, TheFinancialCoefficientIsNeverZero)
{
    struct CASE {
        double typed;
        bool taken;
        double stored;
    };
    for (const CASE& c : {CASE{0.0, true, 1.0}, CASE{2.5, true, 2.5}, CASE{-1.0, false, 1.0},
                          CASE{std::numeric_limits<double>::infinity(), true, 1.0}}) {
        SCOPED_TRACE(c.typed);
        WORLD_SETTINGS settings;
        EXPECT_EQ(set_world_decimal_option(settings, WORLD_OPTION_FINANCIAL_COEFFICIENT, c.typed), c.taken);
        EXPECT_DOUBLE_EQ(settings.financial_coefficient, c.stored);
    }
}

// The two description rows sit on either side of WORLD_TEXT_OPTION_LENGTH: 255 characters fit and
// 256 are refused whole, not cut. Registration locks the league name alone, so the export
// deadlines of a registered league can still change.
TEST(WorldOptions, OnlineTextsAreHeldToTheirLengthAndARegisteredNameStands)
{
    struct CASE {
        const char* why;
        WORLD_TEXT_OPTION option;
        std::string text;
        bool registered;
        bool taken;
    };
    const CASE cases[] = {
        {"a website", WORLD_OPTION_ONLINE_WEBSITE_URL, "https://example.org/league/index.html", false, true},
        {"the longest text", WORLD_OPTION_ONLINE_DESCRIPTION, std::string(255, 'x'), false, true},
        {"one more", WORLD_OPTION_ONLINE_DESCRIPTION, std::string(256, 'x'), false, false},
        {"a name of a free league", WORLD_OPTION_ONLINE_LEAGUE_NAME, "Lakes League", false, true},
        {"a name the service holds", WORLD_OPTION_ONLINE_LEAGUE_NAME, "Lakes League", true, false},
        {"another text of a service league", WORLD_OPTION_ONLINE_EXPORT_DEADLINES, "Tu, Th 10PM", true, true},
        {"no such option", WORLD_TEXT_OPTION_COUNT, "x", false, false},
    };
    for (const CASE& c : cases) {
        WORLD_SETTINGS settings;
        // Set before the setter is called, since the setter decides by it whether the league name
        // may change.
        settings.online_registered = c.registered;
        EXPECT_EQ(set_world_text_option(settings, c.option, c.text.c_str()), c.taken) << c.why;
        // The texts are fresh, so a refused one must still read as empty. The std::string operand
        // makes this a comparison of characters, not of pointers.
        EXPECT_EQ(world_text_option(settings, c.option), c.taken ? c.text : std::string()) << c.why;
    }
}

TEST(WorldOptions, TheOnlineModeGivesCommissionerRightsAndAServiceLeagueStaysOnline)
{
    DATABASE database("Online.lg");
    database.world = new WORLD(&database);
    auto* manager = new HUMAN_MANAGER();
    database.add_human_manager(manager);
    database.active_human_manager = manager;
    // The manager must start without the rights, or the check after switching on would pass
    // without the switch having done anything.
    ASSERT_FALSE(manager->has_commissioner_rights());
    ASSERT_TRUE(switch_online_league_mode(&database, true));
    EXPECT_EQ(database.world->settings.online_league_mode, 1);
    EXPECT_TRUE(manager->has_commissioner_rights());
    ASSERT_TRUE(switch_online_league_mode(&database, false));
    EXPECT_EQ(database.world->settings.online_league_mode, 0);
    EXPECT_TRUE(manager->has_commissioner_rights()) << "switching off takes no rights away";
    // The fields are set directly because the mode was just switched off. A registered league has
    // to start out online for the refusal to be visible as a mode that stays 1.
    database.world->settings.online_league_mode = 1;
    database.world->settings.online_registered = 1;
    EXPECT_FALSE(switch_online_league_mode(&database, false));
    EXPECT_EQ(database.world->settings.online_league_mode, 1);
    EXPECT_FALSE(switch_online_league_mode(nullptr, true));
}

// Gives each test a database whose db.cfg lies in a scratch folder of its own, and puts the
// program-wide picture flags back afterwards.
class DbCfgSwitches : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_test_folder("world_options");
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
        database.settings_file = new CONFIG_FILE(&folder, "db.cfg", true);
        // These two flags are globals and not members of the database, so a value left by one test
        // would carry over into the next.
        saved_real = load_real_pictures;
        saved_photofit = load_photofit_files;
    }
    void TearDown() override
    {
        load_real_pictures = saved_real;
        load_photofit_files = saved_photofit;
        // With an error code remove_all reports a failure instead of throwing, and a folder the
        // test has already removed is no error.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // Opens db.cfg through a second CONFIG_FILE, so the answer comes from what was written and not
    // from the database's own object. A missing key gives -1, which neither switch position can
    // produce.
    int32_t stored(const char* key)
    {
        CONFIG_FILE check(&folder, "db.cfg", false);
        int32_t value = -1;
        return check.get_int(key, &value) ? value : -1;
    }

    std::filesystem::path root;
    FOLDER folder;
    DATABASE database{"Switches.lg"};
    uint8_t saved_real = 0;
    uint8_t saved_photofit = 0;
};

TEST_F(DbCfgSwitches, EachSwitchIsMadeAndWrittenUnderItsKey)
{
    struct CASE {
        PICTURE_SWITCH which;
        const char* key;
    };
    for (const CASE& c : {CASE{PICTURE_SWITCH_LOAD_REAL_PICTURES, "load_real_pictures"},
                          CASE{PICTURE_SWITCH_LOAD_PHOTOFIT_FILES, "load_photofit_files"},
                          CASE{PICTURE_SWITCH_BB_CARDS, "bb_cards_enabled"},
                          CASE{PICTURE_SWITCH_AWAY_UNIFORMS, "away_uniforms_enabled"}}) {
        SCOPED_TRACE(c.key);
        // Off comes first, then on, so the second pass also proves that an existing key is
        // replaced: db.cfg must go from 0 to 1.
        for (const bool on : {false, true}) {
            EXPECT_TRUE(set_picture_switch(&database, c.which, on));
            EXPECT_EQ(picture_switch(&database, c.which), on);
            EXPECT_EQ(stored(c.key), on ? 1 : 0);
        }
    }
    // Only switching off is exercised here; switching on over an empty list would also load the
    // storylines.
    EXPECT_TRUE(switch_storylines(&database, false));
    EXPECT_EQ(database.storylines_enabled, 0);
    EXPECT_EQ(stored("storylines_enabled"), 0);
}

// A settings folder gone since the game was loaded: the switch holds for
// this session, and the caller hears that it was not saved.
TEST_F(DbCfgSwitches, AFailedWriteIsReported)
{
    // The settings file was set up on this folder in SetUp, so the database still has a db.cfg to
    // write, but its folder is gone.
    std::filesystem::remove_all(root);
    EXPECT_FALSE(set_picture_switch(&database, PICTURE_SWITCH_BB_CARDS, false));
    EXPECT_EQ(database.bb_cards_enabled, 0);
    EXPECT_FALSE(switch_storylines(&database, false));
    EXPECT_EQ(database.storylines_enabled, 0);
}

}  // namespace
