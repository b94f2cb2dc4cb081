/*
 * Checks how the start year, an imported season, the standard league rows and the league dates
 * change a composed world. The fixture puts a fresh database with the Korean league into the
 * creation slot before each of its tests, and afterwards restores the slot, the box answers and
 * the disk. Its tests share the `database` member, which TearDown deletes, so a test that replaces
 * the database must store the new one there. The league date test at the end needs none of this
 * and works on bare LEAGUE objects.
 */
#include "model/newgame/new_game_composition.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/newgame/preset_leagues.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace {

namespace fs = std::filesystem;

// The order is month, year, day, as set_date takes it: day(3, 2030, 15) is 15 March 2030.
CALENDAR_DATE day(int month, int year, int day_of_month)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day_of_month);
    return date;
}

// Stands in for a user, so that a message box gets its answer without anyone at the screen.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// A scratch home with the installed database tables and an empty database
// in the creation slot.
class NewGameComposition : public ::testing::Test {
protected:
    // As a member it is constructed before SetUp runs, hence before $MYCUSTDATA is pointed at the
    // scratch folder. TearDown does not put the macro back itself.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};

    void SetUp() override
    {
        root = make_scratch_test_folder("new_game_composition");
        ASSERT_FALSE(root.empty());
        const fs::path installed = installed_data_path();
        fs::copy(installed / "database", root / "database", fs::copy_options::recursive);
        // The second copy only fills gaps: with skip_existing, a file that the first copy brought
        // wins over the default of the same name.
        fs::copy(installed / "default_data" / "database_files" / "database", root / "database",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists(root.c_str()));
        // The macro is set before the database is made, so whatever is looked up through it while
        // the league is built comes from the scratch folder.
        add_path_macro("$MYCUSTDATA", &custom);
        set_message_box_answer_provider(answer_ok);
        // Kept before the slot is overwritten, so that TearDown can hand back whatever was there.
        earlier_creation = creation_database;
        database = new DATABASE("Composition Test");
        creation_database = database;
        create_preset_korean_league(database);
        ASSERT_NE(database->world, nullptr);
        // The old year from which the tests' moves are counted; event shifts and renames depend on
        // it.
        database->world->settings.starting_year = 2030;
    }
    void TearDown() override
    {
        // The slot is given back before the delete, so it does not point at a freed database.
        creation_database = earlier_creation;
        delete database;
        set_message_box_answer_provider(nullptr);
        // With an error code, remove_all reports a failure there instead of throwing, so a
        // leftover folder does not fail the test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    LEAGUE* korean() const { return database->world->get_league(4); }
    // Leagues marked deleted are listed too, so an empty result shows that they left the world's
    // list and were not just flagged. The order is that of the world.
    std::vector<int32_t> league_ids() const
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < database->world->leagues.count; ++i)
            if (const auto* league = static_cast<const LEAGUE*>(database->world->leagues.get(i)))
                ids.push_back(league->league_id);
        return ids;
    }

    fs::path root;
    DATABASE* database = nullptr;
    DATABASE* earlier_creation = nullptr;
};

// Every dated thing of the world follows the stored year: the six season
// dates, a fictional league's historical year, the games, the events (with
// the year in their names) and the world's date; the year is clamped. The
// year 3000 moves only the games and events: the leagues and the world's
// date keep their year.
TEST_F(NewGameComposition, TheStartYearMovesTheWholeWorld)
{
    // `league_year` is what the league dates and the world's date must show; it differs from
    // `stored` only where the stored year is 3000.
    struct CASE {
        int32_t typed;
        int32_t stored;
        int32_t league_year;
    };
    // The first two lie outside the range on either side; 1800 and 3000 are its ends, and 2999 is
    // the last year that still moves the leagues.
    const CASE cases[] = {
        {1750, 1800, 1800}, {3500, 3000, 2030}, {2031, 2031, 2031}, {1800, 1800, 1800},
        {3000, 3000, 2030}, {2999, 2999, 2999},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.typed);
        WORLD* world = database->world;
        // All rounds use the same world, so each one first puts the year, the date and the league
        // back to 2030. Games and events of earlier rounds stay in the lists.
        world->settings.starting_year = 2030;
        world->current_date = day(3, 2030, 15);
        LEAGUE* league = korean();
        ASSERT_NE(league, nullptr);
        league->historical_league = 0;
        league->historical_year = 2030;
        for (CALENDAR_DATE* date : {&league->roster_expand_date, &league->draft_date, &league->trade_deadline_date,
                                    &league->intl_fa_reveal_date, &league->rule_5_draft_date, &league->allstar_date})
            *date = day(6, 2030, 10);
        world->add_event(day(6, 2030, 5), 3, 4, "2030 Amateur Draft");
        // The new event is the last in the list. Its index is kept because earlier rounds left
        // events of their own before it.
        const int32_t event_index = world->league_events.count - 1;
        // The test does not delete the game after handing it to the world.
        auto* game = new SCHEDULED_GAME;
        game->league_id = 4;
        game->home_team = 1;
        game->away_team = 2;
        game->day = 5;
        game->month = 5;
        game->year = 2030;
        world->add_scheduled_game(game);
        const int32_t game_index = world->scheduled_games.count - 1;

        EXPECT_EQ(set_world_start_year(database, c.typed), c.stored);
        EXPECT_EQ(world->settings.starting_year, c.stored);
        for (const CALENDAR_DATE* date :
             {&league->roster_expand_date, &league->draft_date, &league->trade_deadline_date,
              &league->intl_fa_reveal_date, &league->rule_5_draft_date, &league->allstar_date})
            EXPECT_EQ(date->year, c.league_year);
        EXPECT_EQ(league->historical_year, c.league_year);
        EXPECT_EQ(static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(game_index))->year, c.stored);
        const auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(event_index));
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->start_date.year, c.stored);
        EXPECT_EQ(event->name.c_str(), std::to_string(c.stored) + " Amateur Draft");
        EXPECT_EQ(world->current_date.year, c.league_year);
        EXPECT_EQ(world->current_date.month, 3);
        EXPECT_EQ(world->current_date.day, 15);
    }
}

// A historical league keeps its season; an event moves by the change of
// year, not to it; 29 February of a common year is the 28th.
TEST_F(NewGameComposition, TheStartYearKeepsHistoryAndRealDays)
{
    WORLD* world = database->world;
    LEAGUE* league = korean();
    league->historical_league = 1;
    league->historical_year = 1927;
    // 2028 is a leap year and 2030 is not, so this date has to lose a day in the move.
    league->allstar_date = day(2, 2028, 29);
    world->settings.starting_year = 2028;
    // The event's own year and the start year differ, and the name holds both. The date moves by
    // two years, from 2029 to 2031, while in the name only 2028 is replaced, although 2029 stands
    // first.
    world->add_event(day(11, 2029, 2), 5, 4, "2029 Rule 5 Draft in 2028 terms");
    const int32_t event_index = world->league_events.count - 1;
    set_world_start_year(database, 2030);
    EXPECT_EQ(league->historical_year, 1927);
    EXPECT_EQ(league->allstar_date.month, 2);
    EXPECT_EQ(league->allstar_date.day, 28);
    const auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(event_index));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->start_date.year, 2031);
    EXPECT_STREQ(event->name.c_str(), "2029 Rule 5 Draft in 2030 terms");
}

// A historical season sets the first year: four season dates, the games
// and events follow; the world's day and month stay.
TEST_F(NewGameComposition, AnImportedSeasonMovesFourDatesGamesAndEvents)
{
    WORLD* world = database->world;
    world->current_date = day(3, 2030, 15);
    LEAGUE* league = korean();
    // All six dates start in 2030, so the two that an import leaves alone can be told from the
    // four that follow.
    for (CALENDAR_DATE* date : {&league->roster_expand_date, &league->draft_date, &league->trade_deadline_date,
                                &league->intl_fa_reveal_date, &league->rule_5_draft_date, &league->allstar_date})
        *date = day(6, 2030, 10);
    world->add_event(day(6, 2030, 5), 3, 4, "2030 Amateur Draft");
    const int32_t event_index = world->league_events.count - 1;
    move_world_to_imported_season(database, 1928);
    EXPECT_EQ(world->settings.starting_year, 1928);
    EXPECT_EQ(world->current_date.year, 1928);
    EXPECT_EQ(world->current_date.month, 3);
    EXPECT_EQ(world->current_date.day, 15);
    for (const CALENDAR_DATE* date :
         {&league->roster_expand_date, &league->draft_date, &league->trade_deadline_date, &league->intl_fa_reveal_date})
        EXPECT_EQ(date->year, 1928);
    EXPECT_EQ(league->rule_5_draft_date.year, 2030);
    EXPECT_EQ(league->allstar_date.year, 2030);
    const auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(event_index));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->start_date.year, 1928);
    EXPECT_STREQ(event->name.c_str(), "1928 Amateur Draft");
}

// Each row adds its leagues and names the one to select; it counts as
// included while that league is there; removing takes every league away.
TEST_F(NewGameComposition, StandardLeagueRowsAddAndRemoveTheirLeagues)
{
    // Row 2 is the Korean league that SetUp built. Left in, it would make its own row count as
    // included from the start and add an id to every list compared below.
    remove_standard_league_set(database, standard_league_sets()[2]);
    ASSERT_TRUE(league_ids().empty());
    ASSERT_EQ(standard_league_sets().size(), 10u);
    for (const STANDARD_LEAGUE_SET& set : standard_league_sets()) {
        SCOPED_TRACE(set.caption);
        EXPECT_FALSE(standard_league_set_included(database, set));
        EXPECT_EQ(add_standard_league_set(database, set, true), set.selected_id);
        EXPECT_TRUE(standard_league_set_included(database, set));
        // Comparing whole vectors checks the order as well, and that the builder added no league
        // beyond those of its row.
        EXPECT_EQ(league_ids(), std::vector<int32_t>(set.league_ids.begin(), set.league_ids.end()));
        remove_standard_league_set(database, set);
        EXPECT_FALSE(standard_league_set_included(database, set));
        EXPECT_TRUE(league_ids().empty());
    }
    const STANDARD_LEAGUE_SET& united_states = standard_league_sets()[0];
    EXPECT_STREQ(united_states.caption, "Major American League");
    EXPECT_EQ(united_states.league_ids.size(), 17u);
    EXPECT_EQ(united_states.selected_id, 1);
}

// Without the real names the clubs of an added row get other nicknames.
TEST_F(NewGameComposition, WithoutTheRealNamesTheClubsGetOtherNicknames)
{
    // The row belongs to the static table and not to a database, so the reference outlives the
    // databases replaced below.
    const STANDARD_LEAGUE_SET& united_states = standard_league_sets()[0];
    // SetUp's database already holds the Korean clubs. A new one for each pass makes index i mean
    // the same club in both.
    delete database;
    database = new DATABASE("Composition Test");
    creation_database = database;
    add_standard_league_set(database, united_states, true);
    std::vector<std::string> real;
    for (int32_t i = 0; i < database->teams.count; ++i)
        real.push_back(static_cast<TEAM*>(database->teams.get(i))->nickname.c_str());
    remove_standard_league_set(database, united_states);
    delete database;
    database = new DATABASE("Composition Test");
    creation_database = database;
    add_standard_league_set(database, united_states, false);
    // Fatal on a mismatch, because the loop below reads `real` by the index of the new teams.
    ASSERT_EQ(database->teams.count, int32_t(real.size()));
    int32_t changed = 0;
    for (int32_t i = 0; i < database->teams.count; ++i)
        changed += real[size_t(i)] != static_cast<TEAM*>(database->teams.get(i))->nickname.c_str();
    // A few clubs may draw the name they had before. With 200 teams, for example, more than 180
    // would have to differ.
    EXPECT_GT(changed, database->teams.count * 9 / 10);
}

// The rule is tested on its own function here, apart from the league that would store the date.
TEST_F(NewGameComposition, TheDraftIsHeldInMarchOrLater)
{
    struct CASE {
        int month, year, day;
        bool moved;
        int to_day;
        int to_year;
    };
    // January and February go to March with their day kept, which fits because March has 31 days.
    // A year below 0 becomes 0 on the way, and dates from 1 March on are left alone.
    const CASE cases[] = {
        {1, 2030, 15, true, 15, 2030}, {1, 2030, 31, true, 31, 2030}, {2, 2028, 29, true, 29, 2028},
        {2, -3, 10, true, 10, 0},      {4, 2030, 10, false, 10, 2030}, {3, 2030, 1, false, 1, 2030},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        // The fields are written one by one, so that a year such as -3 reaches the function
        // exactly as given.
        CALENDAR_DATE date;
        date.month = uint8_t(c.month);
        date.year = int16_t(c.year);
        date.day = uint8_t(c.day);
        EXPECT_EQ(keep_draft_date_in_march_or_later(&date), c.moved);
        EXPECT_EQ(date.month, c.moved ? 3 : c.month);
        EXPECT_EQ(date.day, c.to_day);
        EXPECT_EQ(date.year, c.to_year);
    }
    // Only the month is set here; the day must come out as 1, so that the result names a real day.
    CALENDAR_DATE unset;
    unset.month = 2;
    EXPECT_TRUE(keep_draft_date_in_march_or_later(&unset));
    EXPECT_EQ(unset.day, 1);
}

}  // namespace

namespace {

// Each date row stores its own date of the league; a date that is not one,
// or a league no longer in the world, is refused and changes nothing.
TEST(NewGameLeagueDates, EachKindStoresItsDateAndRefusalsChangeNothing)
{
    using KIND = NEW_GAME_LEAGUE_DATE;
    // Each kind is paired with a pointer to the member it must store, so one loop can check every
    // row. SEASON_START stores the preferred start date, not start_date.
    const std::pair<KIND, CALENDAR_DATE LEAGUE::*> kinds[] = {
        {KIND::ROSTER_EXPANSION, &LEAGUE::roster_expand_date},
        {KIND::RULE_5_DRAFT, &LEAGUE::rule_5_draft_date},
        {KIND::TRADING_DEADLINE, &LEAGUE::trade_deadline_date},
        {KIND::AMATEUR_DRAFT, &LEAGUE::draft_date},
        {KIND::INTERNATIONAL_FA_REVEAL, &LEAGUE::intl_fa_reveal_date},
        {KIND::SEASON_START, &LEAGUE::preferred_start_date},
        {KIND::ALL_STAR_GAME, &LEAGUE::allstar_date},
    };
    const CALENDAR_DATE chosen = day(7, 2030, 14);
    for (const auto& [kind, field] : kinds) {
        SCOPED_TRACE(int(kind));
        LEAGUE league;
        // A known earlier value makes it visible if a refused call writes to the field after all.
        league.*field = day(5, 2029, 1);
        const CALENDAR_DATE before = league.*field;
        EXPECT_EQ(set_new_game_league_date(league, kind, CALENDAR_DATE()), NEW_GAME_DATE_UNSET);
        EXPECT_TRUE((league.*field).equals(before));
        // The date passed with the deleted league is a good one, so the refusal can only come from
        // the league.
        league.deleted = 1;
        EXPECT_EQ(set_new_game_league_date(league, kind, chosen), NEW_GAME_DATE_LEAGUE_DELETED);
        EXPECT_TRUE((league.*field).equals(before));
        league.deleted = 0;
        EXPECT_EQ(set_new_game_league_date(league, kind, chosen), NEW_GAME_DATE_SET);
        EXPECT_TRUE((league.*field).equals(chosen));
    }
    // The season's start follows from the preferred one; a draft date before
    // March is held to March, and said so.
    LEAGUE league;
    ASSERT_EQ(set_new_game_league_date(league, KIND::SEASON_START, chosen), NEW_GAME_DATE_SET);
    EXPECT_TRUE(league.start_date.equals(chosen));
    // The date is stored although the result is not NEW_GAME_DATE_SET: 10 February becomes 10
    // March, and the result only reports the move.
    EXPECT_EQ(set_new_game_league_date(league, KIND::AMATEUR_DRAFT, day(2, 2030, 10)), NEW_GAME_DATE_MOVED_TO_MARCH);
    EXPECT_TRUE(league.draft_date.equals(day(3, 2030, 10)));
}

}  // namespace
