/*
 * Checks when the world may move on to the next day, and what the user is told when it may not.
 * The fixture builds a small computer-run league, each test bends a few fields of it, and most
 * then call check_unfinished_events(). The outcome is read from the return value, the global
 * status_notice and the league and team ids that the selection hooks recorded. A notice that is
 * still pending stops the next check by itself, so table-driven tests clear it between rows. The
 * later tests call the helper rules directly: the end of a season, the foreigner count, who may
 * manage a team, and the roster lists.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_historical_transaction.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// Starts with a line break because the expected notice is the event's name with this text directly
// behind it. The comparison is exact, so a changed space or quote here fails the draft rows.
const char* const DRAFT_SUFFIX =
    "\nYou are now taken to the draft screen. Please use the \"Continue Draft\"-button in order to switch to "
    "the main draft screen where you can draft players. Good luck!";
const char* const PROTECTION_SUFFIX =
    "\nYou are now taken to the protection list screen. Please drag&drop the players from the left list into "
    "the protection area on the right. This will prevent them from being picked in the upcoming expansion "
    "draft.";
// Names team 1 by city and nickname as SetUp creates it, so renaming that club breaks the tests
// that compare with this text.
const char* const DFA_TEXT =
    "The Avalon Owls have a player designated for assignment whose DFA time runs out today. He must be "
    "assigned or released. Please go to the team transaction screen, select the DFA & Waivers area and "
    "handle the situation.";
// The player's name in this text is the one add_player gives to everybody it creates, so the two
// must change together.
const char* const REHAB_TEXT =
    "The Avalon Owls have a player (Jim Rook) whose rehab time runs out in the minor leagues. He must be "
    "placed on the active roster or designated for assignment.";

// The hooks capture nothing and write to these two lists, which therefore live outside the
// fixture. They grow with each call and keep their content from one test to the next unless
// cleared.
std::vector<int32_t> selected_leagues;
std::vector<int32_t> selected_teams;

// Mode 0 is what makes the notice count as seen. The other fields are reset too, so that a later
// comparison cannot succeed on text or page values left by an earlier case.
void clear_notice()
{
    status_notice.mode = 0;
    status_notice.text.set("");
    status_notice.page_code = 0;
    status_notice.page_parameter = 0;
}

// One league (id 1, regular season, DFA period 10) of one division with
// three clubs: 1 "Avalon Owls", 2 "Brook Bears", 3 "Cove Cats", all run by
// the computer until a test hands one to the manager. Today is 15 June 2013.
class PendingActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        // An unset or empty variable falls back to /tmp, since an empty one would otherwise put
        // the folder at the file system root. With the variable set to /work the tests use
        // /work/pending_actions.
        std::string base = std::string(home && home[0] ? home : "/tmp") + "/pending_actions";
        fs::create_directories(base);
        FOLDER data;
        // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs. The
        // database pointer is then still null, and deleting null does nothing.
        ASSERT_TRUE(data.set_path_if_exists(base.c_str()));
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);

        database = new DATABASE("Pending.lg");
        world = new WORLD(database);
        // World and database refer to each other, and current_database is set as well, before any
        // league, team or player is created.
        database->world = world;
        current_database = database;
        // The arguments run month, year, day, unlike add_game below, which takes day, month, year.
        world->current_date.set_date(6, 2013, 15);

        league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Coast League");
        league->league_state = 2;
        league->rules_dfa_period_length = 10;
        SUB_LEAGUE* sub_league = new SUB_LEAGUE;
        DIVISION* division = new DIVISION;
        const char* names[][2] = {{"Avalon", "Owls"}, {"Brook", "Bears"}, {"Cove", "Cats"}};
        for (const auto& name : names) {
            TEAM* team = new TEAM(name[0], "AB", name[1]);
            database->teams.add(team);
            // The count is read after the add, so ids start at 1: the first club gets 1, the third
            // gets 3. The tests rely on these numbers when they ask for team(1) to team(3).
            team->team_id = database->teams.count;
            team->league_id = 1;
            division->add_team_id(team->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        world->leagues.add(league);

        manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);

        clear_notice();
        selected_leagues.clear();
        selected_teams.clear();
        // The hooks only record the requested ids, so a test can compare the whole list and would
        // also notice a selection made twice.
        INTERFACE_SELECTION_HOOKS hooks;
        hooks.set_current_league = [](int32_t id) { selected_leagues.push_back(id); };
        hooks.set_current_team = [](int32_t id) { selected_teams.push_back(id); };
        set_interface_selection_hooks(hooks);
    }

    void TearDown() override
    {
        // The hooks are global, so an empty set replaces the recording ones before the next test.
        // The current_database pointer is cleared after the delete so that it does not keep
        // pointing at freed memory.
        set_interface_selection_hooks(INTERFACE_SELECTION_HOOKS());
        clear_notice();
        delete database;
        current_database = nullptr;
    }

    TEAM* team(int32_t id) const { return database->get_team(id); }

    // The club is the manager's.
    TEAM* make_human(int32_t id)
    {
        // The link is made from both sides: the team carries the manager's id and the manager
        // carries the team's. Vacation and delegation are then read from this one manager, so a
        // test changes them on the manager and not on the team.
        TEAM* t = team(id);
        t->human_team = 1;
        t->human_id = manager->id;
        manager->team_id = id;
        return t;
    }

    // Teams 1 and 2 always meet, whatever the league id. The returned game is already in the
    // schedule, so a test sets its played and deleted flags afterwards and the next check sees
    // them.
    SCHEDULED_GAME* add_game(int day, int month, int year, int16_t type, int32_t league_id = 1)
    {
        SCHEDULED_GAME* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->home_team = 1;
        game->away_team = 2;
        game->day = uint8_t(day);
        game->month = uint8_t(month);
        game->year = int16_t(year);
        game->game_type = type;
        world->add_scheduled_game(game);
        return game;
    }

    LEAGUE_EVENT* add_event(int32_t type, int day_offset, const char* name)
    {
        // The offset counts from the world's date at the moment of the call. With today at 15
        // June, offset 3 gives 18 June, and moving the world's date later does not move the event.
        CALENDAR_DATE date = world->current_date;
        date.add_days(day_offset);
        world->add_event(date, type, 1, name);
        // Takes the last entry of the list as the new event, which holds only while add_event
        // appends at the end.
        return static_cast<LEAGUE_EVENT*>(world->league_events.get(world->league_events.count - 1));
    }

    PLAYER* add_player(int32_t team_id, int32_t organization_id)
    {
        PLAYER* player = new PLAYER;
        // The player is added to the database first, because the name setters need the database
        // and the roster entry below needs his id.
        database->add_player(player);
        player->team_id = team_id;
        // Team and organization differ for a player on an affiliate: the rehab tests pass 2 and 1
        // for a man who plays for team 2 and belongs to team 1.
        player->organization_id = organization_id;
        player->league_id = 1;
        player->set_first_name(database, "Jim");
        player->set_last_name(database, "Rook");
        put_in_list(team_id, ROSTER_ALL, player->id);
        return player;
    }

    void put_in_list(int32_t team_id, int list, int32_t player_id)
    {
        // A slot holding 0 is empty, and the first such slot is taken. If the list is full the
        // player is silently not entered, and an id that is already listed is entered again.
        for (int32_t& slot : team(team_id)->rosters.edit(list))
            if (slot == 0) {
                slot = player_id;
                return;
            }
    }

    // A player of team 1 whose designation ran out today.
    PLAYER* add_expired_dfa_player()
    {
        PLAYER* player = add_player(1, 1);
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = 0;
        return player;
    }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

// ---- What never stops, and what stops without a notice ----------------------------------------

TEST_F(PendingActions, AComputerLeagueWithoutEventsNeverStops)
{
    // The date is not reset between states, so the fifteen checks run from 15 June through 29 June
    // 2013.
    for (uint8_t state = 0; state <= 4; ++state) {
        SCOPED_TRACE(int(state));
        league->league_state = state;
        for (int day = 0; day < 3; ++day) {
            EXPECT_TRUE(world->check_unfinished_events());
            world->current_date.add_days(1);
        }
    }
    // Passing must also leave no trace: no notice raised and no league or team selected on the
    // user's behalf.
    EXPECT_EQ(status_notice.mode, 0);
    EXPECT_TRUE(selected_leagues.empty());
    EXPECT_TRUE(selected_teams.empty());
}

TEST_F(PendingActions, APendingNoticeStopsTheDayAndKeepsItsText)
{
    set_status_notice(1, "Reminder: call the agent", 0, 0);
    EXPECT_FALSE(world->check_unfinished_events());
    EXPECT_STREQ(status_notice.text.c_str(), "Reminder: call the agent");

    // A notice found while one is pending does not replace it.
    make_human(1);
    // On its own this player would raise DFA_TEXT, so the unchanged text below shows that the
    // earlier notice wins.
    add_expired_dfa_player();
    EXPECT_FALSE(world->check_unfinished_events());
    EXPECT_STREQ(status_notice.text.c_str(), "Reminder: call the agent");
    set_status_notice(1, "Another notice", 3, 8);
    EXPECT_STREQ(status_notice.text.c_str(), "Reminder: call the agent");
    // The refused notice carried page code 3. The code is still 0, so a pending notice is
    // protected as a whole and not only in its text.
    EXPECT_EQ(status_notice.page_code, 0);

    // Once the user has seen it, the next check finds the open designation.
    status_notice.mode = 0;
    // Only the mode was reset and the old text was still in place, so the mode alone tells whether
    // a notice is pending.
    EXPECT_FALSE(world->check_unfinished_events());
    EXPECT_STREQ(status_notice.text.c_str(), DFA_TEXT);
}

TEST_F(PendingActions, OnlyAnOpenGameOfTodayHoldsTheDay)
{
    struct CASE {
        const char* what;
        int day;
        uint8_t played;
        uint8_t deleted;
        bool day_may_end;
    };
    const CASE cases[] = {
        {"unplayed today", 15, 0, 0, false},
        {"played today", 15, 1, 0, true},
        {"deleted today", 15, 0, 1, true},
        {"unplayed yesterday", 14, 0, 0, true},
        {"unplayed tomorrow", 16, 0, 0, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SCHEDULED_GAME* game = add_game(c.day, 6, 2013, GAME_TYPE_REGULAR_SEASON);
        // The flags are written in every row, so no row depends on what a new game starts with.
        game->played = c.played;
        game->deleted = c.deleted;
        EXPECT_EQ(world->check_unfinished_events(), c.day_may_end);
        // An open game stops the day through the return value alone. The user gets no notice,
        // unlike with events and roster problems.
        EXPECT_EQ(status_notice.mode, 0);
        // Games pile up in the schedule during the loop. Marking this one deleted keeps the open
        // game of the first row from holding the day in the later rows.
        game->deleted = 1;
    }
}

// ---- League events ---------------------------------------------------------------------

TEST_F(PendingActions, AUserEventOfTodayTakesTheUserToItsScreen)
{
    struct CASE {
        int32_t type;
        const char* suffix;
        int32_t page;
    };
    const CASE cases[] = {
        {LEAGUE_EVENT_INAUGURAL_DRAFT, DRAFT_SUFFIX, 28},
        {LEAGUE_EVENT_FIRST_YEAR_DRAFT, DRAFT_SUFFIX, 28},
        {LEAGUE_EVENT_RULE_5_DRAFT, DRAFT_SUFFIX, 35},
        {LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE, PROTECTION_SUFFIX, 28},
        {LEAGUE_EVENT_EXPANSION_DRAFT, DRAFT_SUFFIX, 28},
        {LEAGUE_EVENT_FREE_AGENT_DRAFT, DRAFT_SUFFIX, 28},
    };
    // The user's club is what makes these events wait. With computer clubs only, the protection
    // deadline completes itself on the check, as a later test shows.
    make_human(1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        clear_notice();
        selected_leagues.clear();
        // Reset so that the value 1 expected below can only come from this row's check.
        current_draft_league_id = 0;
        LEAGUE_EVENT* event = add_event(c.type, 0, "Coast League Draft");
        EXPECT_FALSE(world->check_unfinished_events());
        EXPECT_EQ(status_notice.mode, 1);
        // One side is a std::string, so this compares the characters and not two pointers.
        EXPECT_EQ(status_notice.text.c_str(),
                  std::string("The following event has not been finished yet: \nCoast League Draft") + c.suffix);
        EXPECT_EQ(status_notice.page_code, c.page);
        EXPECT_EQ(selected_leagues, std::vector<int32_t>{1});
        // The draft screens open on the event's league.
        EXPECT_EQ(current_draft_league_id, 1);
        EXPECT_FALSE(event->event_over);
        // Stopping does not finish an event, so it has to be taken out by hand, or the next row
        // would have two open events today.
        event->deleted = 1;
    }
    // This global is not part of the fixture's reset, so the test puts it back itself.
    current_draft_league_id = 0;
    clear_notice();
    EXPECT_TRUE(world->check_unfinished_events());
}

TEST_F(PendingActions, AUserEventWaitsOnlyForAPresentUserOnItsDay)
{
    make_human(1);
    LEAGUE_EVENT* event = add_event(LEAGUE_EVENT_FIRST_YEAR_DRAFT, 1, "Draft");
    EXPECT_TRUE(world->check_unfinished_events());  // tomorrow's

    world->current_date.add_days(1);
    manager->on_vacation = 1;
    EXPECT_TRUE(world->check_unfinished_events());  // nobody at home
    manager->on_vacation = 0;
    // The same event stops the day now, so the pass during the vacation did not mark it as over.
    EXPECT_FALSE(world->check_unfinished_events());
    EXPECT_EQ(status_notice.page_code, 28);

    clear_notice();
    // Setting this flag is enough to let the day end, though no draft was marked as finished.
    event->event_over = 1;
    EXPECT_TRUE(world->check_unfinished_events());
}

TEST_F(PendingActions, AFinishedDraftCompletesItsEvent)
{
    make_human(1);
    LEAGUE_EVENT* inaugural = add_event(LEAGUE_EVENT_INAUGURAL_DRAFT, 0, "Inaugural Draft");
    LEAGUE_EVENT* free_agents = add_event(LEAGUE_EVENT_FREE_AGENT_DRAFT, 0, "Free Agent Draft");
    // The test touches only the drafts. The check itself carries their state over to the events,
    // and one call completes both events of the day.
    league->inaugural_draft->finished = 1;
    league->free_agent_draft->finished = 1;
    EXPECT_TRUE(world->check_unfinished_events());
    EXPECT_TRUE(inaugural->event_over);
    EXPECT_TRUE(free_agents->event_over);
}

TEST_F(PendingActions, ComputerTeamsHandInTheirProtectionListsOnTheFirstCheck)
{
    // No club is run by a user here, so one call hands in three lists, opens the draft pool and
    // closes the event.
    LEAGUE_EVENT* event = add_event(LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE, 0, "Protection lists due");
    EXPECT_TRUE(world->check_unfinished_events());
    EXPECT_TRUE(event->event_over);
    EXPECT_EQ(league->show_draft_pool, 1);
    for (int32_t id = 1; id <= 3; ++id)
        EXPECT_EQ(team(id)->draft_page_flag, 1) << id;
}

TEST_F(PendingActions, AListTheComputerMayNotHandInKeepsTheEventOpen)
{
    // Team 2 is locked against the computer; team 3 is a new expansion club
    // that protects nobody.
    team(2)->prevent_any_moves = 1;
    team(3)->expansion_flag = 1;
    // The deadline is three days ahead so that the first check can show what already happens
    // before it.
    LEAGUE_EVENT* event = add_event(LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE, 3, "Protection lists due");

    // Before its day the event stays open and nothing stops.
    EXPECT_TRUE(world->check_unfinished_events());
    EXPECT_FALSE(event->event_over);
    // The computer clubs do not wait for the deadline: the pool is open three days early, while
    // the event itself stays open.
    EXPECT_EQ(league->show_draft_pool, 1);
    EXPECT_EQ(team(3)->draft_page_flag, 0);

    world->current_date.add_days(3);
    // The day stops although no club belongs to a user, because a locked club cannot hand in its
    // list by itself.
    EXPECT_FALSE(world->check_unfinished_events());
    // Only team 2 is named. Team 3 has no list either, but an expansion club is not waited for.
    EXPECT_STREQ(status_notice.text.c_str(), "The following Team has not submitted its protection list yet: \nBrook Bears");
    EXPECT_EQ(status_notice.page_code, 28);
    EXPECT_EQ(selected_leagues, std::vector<int32_t>{1});

    clear_notice();
    // The override works for as long as this object lives, here until the end of the test. It must
    // therefore be created before the check and kept in a named variable.
    USER_MOVE_OVERRIDE team_page_action;  // the team page hands the job to the computer
    EXPECT_TRUE(world->check_unfinished_events());
    EXPECT_TRUE(event->event_over);
}

TEST_F(PendingActions, AnOversizedPlayoffRosterStopsTheStartOfThePlayoffs)
{
    make_human(1);
    // Three ids go into the playoff list against a limit of 2, so the club is one over. The ids
    // belong to no player, since the list is counted by its filled slots.
    league->rules_active_roster_limit = 2;
    league->postseason_roster_rules = 0;
    league->rules_expanded_roster_limit = 40;  // the late-season expansion plays no part
    for (int32_t id = 11; id <= 13; ++id)
        put_in_list(1, ROSTER_PLAYOFF, id);
    // The user's club stands in the second place of the series, so the check has to look at both
    // sides to find it.
    PLAYOFF_SERIES* series = new PLAYOFF_SERIES;
    series->team_id0 = 2;
    series->team_id1 = 1;
    league->playoff_series.add(series);
    add_event(LEAGUE_EVENT_PLAYOFFS_BEGIN, 0, "Playoffs begin");
    // Played and dated yesterday, this game neither holds the day nor leaves the regular season
    // open.
    add_game(14, 6, 2013, GAME_TYPE_REGULAR_SEASON)->played = 1;

    EXPECT_FALSE(world->check_unfinished_events());
    EXPECT_STREQ(status_notice.text.c_str(), "The following Team has too many players on its active roster: \nAvalon Owls");
    EXPECT_EQ(status_notice.page_code, 3);
    EXPECT_EQ(status_notice.page_parameter, 5);
    EXPECT_EQ(selected_teams, std::vector<int32_t>{1});

    struct CASE {
        const char* what;
        uint8_t postseason_rules;
        uint16_t active_limit;
        int32_t series_team;
    };
    // Each row departs from the failing setup in one point. Three men at a limit of 3 pass, so
    // only a count above the limit stops the day, and a limit of 0 switches the rule off.
    const CASE passes[] = {
        {"post-season roster rules", 1, 2, 1},
        {"within the limit", 0, 3, 1},
        {"no limit", 0, 0, 1},
        {"not in the playoffs", 0, 2, 3},
    };
    for (const CASE& c : passes) {
        SCOPED_TRACE(c.what);
        clear_notice();
        league->postseason_roster_rules = c.postseason_rules;
        league->rules_active_roster_limit = c.active_limit;
        // With team 3 in the series the user's oversized club is no longer taking part, and its
        // roster does not matter.
        series->team_id1 = c.series_team;
        EXPECT_TRUE(world->check_unfinished_events());
    }
}

// ---- League structure and roster rules --------------------------------------------------------

TEST_F(PendingActions, AnAlteredStructureIsReportedOnceInThePreseason)
{
    league->structure_changed = 1;
    league->league_state = 2;
    EXPECT_TRUE(world->check_unfinished_events());
    // In state 2 the flag is left alone, so the report is kept for the preseason and not lost.
    EXPECT_EQ(league->structure_changed, 1);

    league->league_state = 0;
    EXPECT_FALSE(world->check_unfinished_events());
    EXPECT_STREQ(status_notice.text.c_str(),
                 "The Coast League had its league structure altered, but a new schedule was not generated. This "
                 "could cause problems. Please create or import a new schedule.\n");
    EXPECT_EQ(status_notice.page_code, 38);
    EXPECT_EQ(status_notice.page_parameter, 1);
    // Raising the notice also clears the flag. This is why the second check passes without a new
    // schedule: the user is warned once and not blocked.
    EXPECT_EQ(league->structure_changed, 0);

    clear_notice();
    EXPECT_TRUE(world->check_unfinished_events());
}

TEST_F(PendingActions, AFullInternationalComplexStopsOnlyDuringTheSeason)
{
    make_human(1);
    // Three entries against a limit of 2, again ids without players behind them.
    league->intl_complex_limit = 2;
    for (int32_t id = 21; id <= 23; ++id)
        put_in_list(1, ROSTER_INTERNATIONAL, id);
    // The array is indexed by league state, so its order matters: states 2 and 3 stop the day,
    // while 0, 1 and 4 let it pass with the same full list.
    const bool stops[] = {false, false, true, true, false};  // by league state 0..4
    for (uint8_t state = 0; state <= 4; ++state) {
        SCOPED_TRACE(int(state));
        clear_notice();
        league->league_state = state;
        EXPECT_EQ(world->check_unfinished_events(), !stops[state]);
        if (stops[state]) {
            EXPECT_STREQ(status_notice.text.c_str(),
                         "The Avalon Owls have too many players in their international complex.");
            EXPECT_EQ(status_notice.page_code, 3);
            EXPECT_EQ(status_notice.page_parameter, 44);
        }
    }
    // Exactly at the limit, or without the rule, the day goes on.
    clear_notice();
    league->league_state = 2;
    league->intl_complex_limit = 3;
    EXPECT_TRUE(world->check_unfinished_events());
    league->intl_complex_limit = 0;
    EXPECT_TRUE(world->check_unfinished_events());
}

TEST_F(PendingActions, TooManyForeignersOnAUserRosterStopTheDay)
{
    make_human(1);
    league->nation_id = 1;
    league->rules_foreigner_limit = 1;
    for (int i = 0; i < 2; ++i) {
        PLAYER* player = add_player(1, 1);
        player->nation_id = 2;
        // add_player enters a man only in the list of all players. Without this second entry he
        // would not count as active and the limit of 1 would not be exceeded.
        put_in_list(1, ROSTER_ACTIVE, player->id);
    }
    EXPECT_FALSE(world->check_unfinished_events());
    EXPECT_STREQ(status_notice.text.c_str(), "The Avalon Owls have too many foreigners on the active roster.");
    EXPECT_EQ(status_notice.page_parameter, 5);
    EXPECT_EQ(selected_teams, std::vector<int32_t>{1});
}

TEST_F(PendingActions, TheForeignerRuleCountsTheActiveRoster)
{
    // Team 1's active roster: two foreign pitchers and one foreign hitter
    // (nation 2), one native hitter (nation 1); the team's nation is 2.
    team(1)->nation_id = 2;
    league->nation_id = 1;
    // Against the league's nation 1 this roster has three foreigners, two of them pitchers.
    // Against the team's nation 2 it has one, the last hitter.
    const struct {
        int32_t nation;
        uint8_t position;
    } roster[] = {{2, 1}, {2, 1}, {2, 6}, {1, 6}};
    for (const auto& r : roster) {
        PLAYER* player = add_player(1, 1);
        player->nation_id = r.nation;
        player->position = r.position;
        put_in_list(1, ROSTER_ACTIVE, player->id);
    }
    PLAYER* reserve = add_player(1, 1);  // not active: never counted
    // Nation 3 is foreign by either measure. If he were counted, the passing row with limit 3
    // would see four foreigners and the one with limit 1 would see two.
    reserve->nation_id = 3;

    struct CASE {
        int16_t limit;
        uint16_t pitchers;
        uint16_t hitters;
        uint8_t by_team_nation;
        bool passes;
    };
    // A total limit of 0 switches off the partial limits too, so the first row passes with two
    // pitchers against a limit of 1. A partial limit of 0 means no such limit: with total 3 and
    // both partial limits at 0, the two pitchers pass.
    const CASE cases[] = {
        {0, 1, 1, 0, true},   // no limit at all
        {-1, 0, 0, 0, true},  // "none allowed" is a signing rule, not a roster count
        {3, 0, 0, 0, true},
        {2, 0, 0, 0, false},
        {3, 1, 0, 0, false},  // two foreign pitchers
        {3, 2, 1, 0, true},
        {3, 0, 0, 1, true},   // by the team's nation only the native hitter is foreign
        {1, 0, 0, 1, true},
        {1, 0, 0, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.limit << " " << c.pitchers << " " << c.hitters << " "
                                          << int(c.by_team_nation));
        league->rules_foreigner_limit = c.limit;
        league->rules_foreigner_pitcher_limit = c.pitchers;
        league->rules_foreigner_hitter_limit = c.hitters;
        league->foreign_limit_by_team_nation = c.by_team_nation;
        EXPECT_EQ(league->active_roster_meets_foreigner_rules(1), c.passes);
    }
    // No team has id 0 or 99. Both pass although the limit left by the last row is one that team 1
    // just failed.
    EXPECT_TRUE(league->active_roster_meets_foreigner_rules(0));
    EXPECT_TRUE(league->active_roster_meets_foreigner_rules(99));
}

TEST_F(PendingActions, AHealedPlayerOnTheUserDisabledListWaitsForActivation)
{
    make_human(1);
    PLAYER* player = add_player(1, 1);
    put_in_list(1, ROSTER_DL60, player->id);
    // He is ready for activation only when both hold: no days left on the list and no injury. The
    // rows below break one of them at a time.
    player->injury_dl_left = 0;
    player->injury_is_injured = 0;

    EXPECT_FALSE(world->check_unfinished_events());
    EXPECT_STREQ(status_notice.text.c_str(), "The Avalon Owls have a player on the DL who has to be activated.");
    EXPECT_EQ(status_notice.page_parameter, 5);

    struct CASE {
        const char* what;
        uint8_t online;
        uint8_t injured;
        uint8_t dl_left;
        bool commissioner;
        uint8_t state;
    };
    // The last row differs from the international complex rule, which still stops the day in state
    // 3.
    const CASE passes[] = {
        {"online league", 1, 0, 0, false, 2},
        {"still injured", 0, 1, 0, false, 2},
        {"days left on the list", 0, 0, 5, false, 2},
        {"commissioner", 0, 0, 0, true, 2},
        {"playoffs", 0, 0, 0, false, 3},
    };
    for (const CASE& c : passes) {
        SCOPED_TRACE(c.what);
        clear_notice();
        // Every varied field is written in each round, so no exemption carries over from the row
        // before.
        world->settings.online_league_mode = c.online;
        player->injury_is_injured = c.injured;
        player->injury_dl_left = c.dl_left;
        // The manager counts as commissioner with this code and as an ordinary user with code 1.
        manager->access_code = c.commissioner ? COMMISSIONER_CODE_MODULUS : 1;
        league->league_state = c.state;
        EXPECT_TRUE(world->check_unfinished_events());
    }
}

// ---- Designations and rehab assignments -----------------------------------------------------------

TEST_F(PendingActions, ARunOutDesignationIsReleasedWhereTheComputerMayAct)
{
    struct CASE {
        const char* what;
        bool human;
        uint8_t on_vacation;
        uint8_t normal_switch;
        uint8_t vacation_switch;
        bool released;
    };
    // On vacation either switch is enough to let the computer act. At home only the normal one
    // counts, so the fifth row stops the day although the vacation switch is on.
    const CASE cases[] = {
        {"computer team", false, 0, 0, 0, true},
        {"on vacation, transactions delegated while away", true, 1, 0, 1, true},
        {"on vacation, transactions always delegated", true, 1, 1, 0, true},
        {"at home, transactions delegated", true, 0, 1, 0, true},
        {"at home, not delegated", true, 0, 0, 1, false},
        {"on vacation, not delegated", true, 1, 0, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        clear_notice();
        selected_teams.clear();
        // The team is tied to the manager or untied from him in each row, so make_human is not
        // used here.
        team(1)->human_team = c.human ? 1 : 0;
        team(1)->human_id = c.human ? manager->id : 0;
        manager->on_vacation = c.on_vacation;
        manager->computer_control[3] = c.normal_switch;
        manager->vacation_computer_control[3] = c.vacation_switch;
        PLAYER* player = add_expired_dfa_player();
        // He is put in a second list so that the loop below can show that a release empties his
        // slot in both.
        put_in_list(1, ROSTER_40_MAN, player->id);

        EXPECT_EQ(world->check_unfinished_events(), c.released);
        if (c.released) {
            EXPECT_EQ(player->team_id, 0);
            // The former club is remembered although the player no longer has a team.
            EXPECT_EQ(player->last_team_id, 1);
            EXPECT_EQ(player->free_agent, 1);
            EXPECT_EQ(player->designated_for_assignment, 0);
            for (int list : {ROSTER_ALL, ROSTER_40_MAN})
                for (int32_t id : team(1)->rosters[list])
                    EXPECT_NE(id, player->id);
            EXPECT_EQ(status_notice.mode, 0);
        } else {
            EXPECT_EQ(player->team_id, 1);
            EXPECT_STREQ(status_notice.text.c_str(), DFA_TEXT);
            EXPECT_EQ(status_notice.page_code, 3);
            EXPECT_EQ(status_notice.page_parameter, 8);
            EXPECT_EQ(selected_teams, std::vector<int32_t>{1});
            // Otherwise this man's designation would still be open in the next row and could stop
            // the day in place of that row's own player.
            player->designated_for_assignment = 0;  // the user handled him
        }
    }
}

TEST_F(PendingActions, ADesignationStillRunningOrClaimedWaits)
{
    make_human(1);
    struct CASE {
        const char* what;
        uint8_t days_left;
        int32_t claimed_by;
        int32_t league_id;
        uint16_t dfa_period;
    };
    // The club is the user's and nothing is delegated, so a plain expired designation would stop
    // the day. Each row removes one condition: the expiry, the absence of a claim, the matching
    // league or the league's rule.
    const CASE cases[] = {
        {"days left", 2, 0, 1, 10},
        {"claimed", 0, 3, 1, 10},
        {"other league", 0, 0, 7, 10},
        {"no DFA rule", 0, 0, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER* player = add_expired_dfa_player();
        player->days_on_dfa_left = c.days_left;
        player->claimed_team_id = c.claimed_by;
        player->league_id = c.league_id;
        league->rules_dfa_period_length = c.dfa_period;
        EXPECT_TRUE(world->check_unfinished_events());
        EXPECT_EQ(player->team_id, 1);
        // Waiting means that nothing happens to him: he is neither released nor taken off
        // designation.
        EXPECT_EQ(player->designated_for_assignment, 1);
        player->designated_for_assignment = 0;
    }
}

TEST_F(PendingActions, AnEndingRehabIsDesignatedOnlineAndAskedOfTheUserOffline)
{
    // Team 2 is an affiliate of the manager's team 1.
    make_human(1);
    team(2)->parent_team_id = 1;
    PLAYER* player = add_player(2, 1);
    // One day left already counts as running out. The next test shows that two days do not.
    player->rehab_days_left = 1;

    EXPECT_FALSE(world->check_unfinished_events());
    EXPECT_STREQ(status_notice.text.c_str(), REHAB_TEXT);
    EXPECT_EQ(status_notice.page_code, 3);
    EXPECT_EQ(status_notice.page_parameter, 5);
    // The question goes to team 1, which owns the player, and not to the affiliate he is playing
    // for.
    EXPECT_EQ(selected_teams, std::vector<int32_t>{1});
    EXPECT_EQ(player->designated_for_assignment, 0);

    clear_notice();
    // Same player and same day, only the league mode changes. The computer now decides in the
    // user's place, and the day may end.
    world->settings.online_league_mode = 1;
    EXPECT_TRUE(world->check_unfinished_events());
    EXPECT_EQ(player->designated_for_assignment, 1);
    // The count starts from the league's designation period of 10 days set in SetUp, so it does
    // not run out on the day it begins.
    EXPECT_EQ(player->days_on_dfa_left, 10);
    EXPECT_EQ(player->rehab_days_left, 0);
    EXPECT_EQ(player->rehab_interrupted, 1);
    EXPECT_EQ(player->team_id, 1);  // a designated player is the top team's
    EXPECT_EQ(status_notice.mode, 0);
}

TEST_F(PendingActions, ARehabTheUserNeedNotDecideLetsTheDayGo)
{
    make_human(1);
    team(2)->parent_team_id = 1;
    struct CASE {
        const char* what;
        int16_t days_left;
        uint8_t on_dl;
        bool delegated;
        bool organization_human;
    };
    const CASE cases[] = {
        {"more days left", 2, 0, false, true},
        {"on the disabled list", 1, 1, false, true},
        {"roster moves delegated", 1, 0, true, true},
        {"computer organisation", 1, 0, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER* player = add_player(2, 1);
        player->rehab_days_left = c.days_left;
        player->is_on_dl = c.on_dl;
        // Switch 0 covers roster moves, while the designation test above works with switch 3.
        manager->computer_control[0] = c.delegated ? 1 : 0;
        team(1)->human_team = c.organization_human ? 1 : 0;
        EXPECT_TRUE(world->check_unfinished_events());
        EXPECT_EQ(player->designated_for_assignment, 0);
        // Ends his rehab so that the next row judges only its own player.
        player->rehab_days_left = 0;
    }
}

// ---- The end of the regular season and of the playoffs ------------------------------------------

TEST_F(PendingActions, ASeasonIsOverWhenNoOpenGameLiesAheadOfToday)
{
    struct CASE {
        const char* what;
        int day, month, year;
        int16_t type;
        uint8_t played;
        uint8_t deleted;
        int32_t league_id;
        bool regular_over;
        bool playoffs_over;
    };
    // Dates must be compared by year, then month, then day. 1 July 2013 lies ahead although its
    // day is below 15, 1 September 2012 is past although its month is above 6, and 1 March 2014
    // lies ahead although its month is below 6. A game today still counts as ahead.
    const CASE cases[] = {
        {"nothing scheduled", 0, 0, 0, GAME_TYPE_REGULAR_SEASON, 1, 0, 1, true, true},
        {"last unplayed game skipped in the past", 3, 6, 2013, GAME_TYPE_REGULAR_SEASON, 0, 0, 1, true, true},
        {"unplayed game last year, later month", 1, 9, 2012, GAME_TYPE_REGULAR_SEASON, 0, 0, 1, true, true},
        {"unplayed game today", 15, 6, 2013, GAME_TYPE_REGULAR_SEASON, 0, 0, 1, false, true},
        {"unplayed game later this month", 28, 6, 2013, GAME_TYPE_REGULAR_SEASON, 0, 0, 1, false, true},
        {"unplayed game next month, earlier day", 1, 7, 2013, GAME_TYPE_REGULAR_SEASON, 0, 0, 1, false, true},
        {"unplayed game next year, earlier month", 1, 3, 2014, GAME_TYPE_REGULAR_SEASON, 0, 0, 1, false, true},
        {"played game tomorrow", 16, 6, 2013, GAME_TYPE_REGULAR_SEASON, 1, 0, 1, true, true},
        {"deleted game tomorrow", 16, 6, 2013, GAME_TYPE_REGULAR_SEASON, 0, 1, 1, true, true},
        {"another league's game", 16, 6, 2013, GAME_TYPE_REGULAR_SEASON, 0, 0, 2, true, true},
        {"spring training game", 16, 6, 2013, GAME_TYPE_SPRING_TRAINING, 0, 0, 1, true, true},
        {"playoff game today", 15, 6, 2013, GAME_TYPE_PLAYOFF, 0, 0, 1, true, false},
        {"playoff game skipped", 14, 6, 2013, GAME_TYPE_PLAYOFF, 0, 0, 1, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SCHEDULED_GAME* game = add_game(c.day, c.month, c.year, c.type, c.league_id);
        game->played = c.played;
        game->deleted = c.deleted;
        EXPECT_EQ(world->regular_season_over(1), c.regular_over);
        EXPECT_EQ(world->playoffs_over(1), c.playoffs_over);
        game->deleted = 1;
    }
}

// ---- Who decides ----------------------------------------------------------------------------------

TEST_F(PendingActions, TheComputerDecidesWhereNobodyKeepsTheDecision)
{
    TEAM* top = make_human(1);
    TEAM* affiliate = team(2);
    affiliate->parent_team_id = 1;

    // A human-run top team follows the manager's switches.
    EXPECT_FALSE(top->ai_may_manage(0));
    manager->on_vacation = 1;
    manager->vacation_computer_control[0] = 1;
    EXPECT_TRUE(top->ai_may_manage(0));
    // The vacation switch was set for kind 0 only, so kind 3 stays with the user until its own
    // switch is set.
    EXPECT_FALSE(top->ai_may_manage(3));
    manager->computer_control[3] = 1;
    // He is still on vacation here, so the normal switch applies while he is away as well.
    EXPECT_TRUE(top->ai_may_manage(3));
    EXPECT_FALSE(top->ai_may_manage(7));
    manager->on_vacation = 0;

    // A computer-run affiliate of a human organisation that delegates minor
    // promotions (6) but keeps minor signings (2).
    manager->computer_control[6] = 1;
    manager->computer_control[2] = 0;
    // An affiliate does not use the kind as the switch number: its kind 0 follows switch 6, and
    // its kind 1 follows switch 5.
    EXPECT_TRUE(affiliate->ai_may_manage(0));
    EXPECT_FALSE(affiliate->ai_may_manage(1));
    manager->computer_control[5] = 1;
    EXPECT_TRUE(affiliate->ai_may_manage(1));
    // Switches 3, 5 and 6 are on by now, yet these kinds are refused, so none of them reads the
    // switch of its own number. Turning on switch 2 afterwards opens kind 3.
    for (int32_t kind = 2; kind <= 6; ++kind)
        EXPECT_FALSE(affiliate->ai_may_manage(kind)) << kind;
    manager->computer_control[2] = 1;
    EXPECT_TRUE(affiliate->ai_may_manage(3));

    // A locked team is the computer's only during a user-ordered run.
    TEAM* locked = team(3);
    locked->prevent_any_moves = 1;
    for (int32_t kind = 0; kind <= 6; ++kind)
        EXPECT_FALSE(locked->ai_may_manage(kind)) << kind;
    {
        // The braces limit the override to this block. As soon as it ends, the lock holds again.
        USER_MOVE_OVERRIDE team_page_action;
        EXPECT_TRUE(locked->ai_may_manage(3));
    }
    EXPECT_FALSE(locked->ai_may_manage(3));

    // A historical league replaying its recorded transactions keeps kinds 3
    // and 4 from the computer unless the check is skipped.
    locked->prevent_any_moves = 0;
    league->historical_league = 1;
    league->use_historical_transactions = 1;
    EXPECT_TRUE(locked->ai_may_manage(3));  // nothing loaded yet
    // The two flags alone change nothing. A single loaded record is enough to keep the computer
    // out of kinds 3 and 4.
    league->historical_transactions.add(new LEAGUE_HISTORICAL_TRANSACTION);
    EXPECT_FALSE(locked->ai_may_manage(3));
    EXPECT_FALSE(locked->ai_may_manage(4));
    EXPECT_TRUE(locked->ai_may_manage(0));
    EXPECT_TRUE(locked->ai_may_manage(3, true));
}

TEST_F(PendingActions, TheLongTeamListsAreCountedAndBuilt)
{
    TEAM* t = team(1);
    EXPECT_EQ(t->count_playoff_roster(), 0);
    t->rosters.set(ROSTER_PLAYOFF, 0, 5);
    // The far slot shows that counting does not stop at the first empty one: slots 0 and 199 are
    // filled, and the result is 2.
    t->rosters.set(ROSTER_PLAYOFF, 199, 6);
    EXPECT_EQ(t->count_playoff_roster(), 2);

    PLAYER* a = add_player(1, 1);
    PLAYER* b = add_player(1, 1);
    t->rosters.set(ROSTER_DL60, 3, b->id);
    t->rosters.set(ROSTER_DL60, 7, 999);  // names no player
    t->rosters.set(ROSTER_DL60, 9, a->id);
    // A leftover entry placed on purpose. If the build did not empty the list first, the count
    // below would be 3.
    t->player_list.add(a);
    t->build_60_day_dl_list();
    // Stops the test on a wrong count, so that the reads below do not ask for entries that are not
    // there.
    ASSERT_EQ(t->player_list.count, 2);
    // The order follows the roster slots and not the order of creation: slot 3 gives b, slot 7 is
    // skipped because no player has that id, and slot 9 gives a.
    EXPECT_EQ(t->player_list.get(0), b);
    EXPECT_EQ(t->player_list.get(1), a);
}

}  // namespace
