/*
 * Drives the daily, weekly, monthly and yearly steps of a world built in memory and checks which
 * items each step touches, in which order and on which dates. The fixture makes a new database and
 * world for each test and installs observers that append to three shared vectors, so a test sets a
 * date, runs a step and compares what was collected. Where the order of service calls matters, a
 * step recorder takes the calls the steps report, as a name, an id and sometimes a detail number.
 * Observers, services and the random script are global, so the teardown resets them before the
 * next test.
 */
#include "model/world/periodic_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/creation/development.h"
#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_trans.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/staff/world_scouting.h"
#include "model/team/team.h"
#include "model/text/storyline_triggers.h"
#include "model/world/geography.h"
#include "model/world/step_recorder.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/txt_file_cache.h"

namespace fs = std::filesystem;

namespace {

// These live outside the fixture because the observers are lambdas without captures and can reach
// only names of static lifetime. They outlast a test, so SetUp empties them.
std::vector<int32_t> developed;                           // player ids
std::vector<std::pair<int32_t, void*>> triggers;          // event, first actor
std::vector<std::pair<int32_t, int32_t>> scouting_runs;  // league id, mode

// Takes day, month, year, the order in which the tests write dates: date_of(10, 6, 2015) is 10
// June 2015.
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    // set_date wants month, year, day. All three are plain integers, so a swapped pair would still
    // compile.
    date.set_date(month, year, day);
    return date;
}

// Objects are created with new and handed to the lists of the database, the world or a league; the
// teardown deletes the database alone. Helpers return the raw pointer so that a test can go on
// setting fields after the object is listed.
class PeriodicSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset variable and one set to an empty string both fall back to /tmp.
        const char* home = std::getenv("DUVA_HOME");
        std::string base = std::string(home && home[0] ? home : "/tmp") + "/periodic_steps";
        // Must come before set_path_if_exists, which the assertion below expects to succeed. A
        // folder left by an earlier run is no error here.
        fs::create_directories(base);
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(base.c_str()));
        // Both macros lead to the same scratch folder, so paths built on either one stay out of a
        // real data folder.
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("Periodic.lg");
        database->world = new WORLD(database);
        current_database = database;
        // A Wednesday in mid-season that is neither the 1st nor the 15th, so a test that keeps
        // this date does not run into the performance recompute or the first-of-month roster rule.
        world().current_date = date_of(10, 6, 2015);

        developed.clear();
        triggers.clear();
        scouting_runs.clear();
        // Keeps the id rather than the pointer, so the expected lists can be written as plain
        // numbers in player order.
        development_observer = [](PLAYER* player) { developed.push_back(player->id); };
        storyline_trigger_observer = [](int32_t event, LEAGUE*, void* object, int32_t) {
            triggers.emplace_back(event, object);
        };
        scouting_update_observer = [](int32_t league_id, int32_t mode) { scouting_runs.emplace_back(league_id, mode); };
    }

    // Observers go first, so nothing that happens while the database is deleted can reach them.
    // The default services hold null hooks, which the steps skip. It also runs when an assertion
    // in SetUp fails; the database pointer may then still be null, and deleting null does nothing.
    void TearDown() override
    {
        development_observer = nullptr;
        storyline_trigger_observer = nullptr;
        scouting_update_observer = nullptr;
        set_periodic_step_services(PERIODIC_STEP_SERVICES());
        set_random_script(nullptr, 0);
        delete database;
        current_database = nullptr;
    }

    WORLD& world() { return *database->world; }

    // The database numbers the players from 1 in the order they are added, so in a new database
    // the player at index i has id i + 1. The slice tests rest on this.
    PLAYER* add_player()
    {
        auto* player = new PLAYER;
        database->add_player(player);
        return player;
    }

    // The league goes straight into the world's list, so the caller chooses the id and has to keep
    // it unique within the test.
    LEAGUE* add_league(int32_t id)
    {
        auto* league = new LEAGUE;
        league->league_id = id;
        world().leagues.add(league);
        return league;
    }

    // One sub-league of divisions, each a list of (name, wins, losses).
    using TEAM_ROW = std::pair<const char*, std::pair<int16_t, int16_t>>;
    // Each call adds one sub-league. A team has to be added to the database before its division
    // can list it, because the division stores the team's id and not a pointer.
    void add_divisions(LEAGUE* league, const std::vector<std::vector<TEAM_ROW>>& divisions)
    {
        auto* sub_league = new SUB_LEAGUE;
        for (const auto& division_rows : divisions) {
            auto* division = new DIVISION;
            for (const TEAM_ROW& row : division_rows) {
                TEAM* team = add_team(row.first, league->league_id);
                team->standing.w = row.second.first;
                team->standing.l = row.second.second;
                // Games played follow from the record: {8, 2} gives 10. With a schedule of 10
                // games that leaves none to play, which makes the standings final. The sum of two
                // int16_t is an int, hence the cast.
                team->standing.g = static_cast<int16_t>(team->standing.w + team->standing.l);
                division->add_team_id(team->team_id);
            }
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
    }

    // The abbreviation and nickname are the same for each team, so the name is what tells them
    // apart. The league id is set before the team is added.
    TEAM* add_team(const char* name, int32_t league_id)
    {
        auto* team = new TEAM(name, "T", "Nick");
        team->league_id = league_id;
        database->add_team(team);
        return team;
    }

    // Returns the first team with the name, so names must differ within a test, across leagues
    // too. A misspelt name is reported as a failure before the caller gets null.
    TEAM* team(const char* name) const
    {
        for (int32_t i = 0; i < database->teams.count; ++i) {
            auto* t = static_cast<TEAM*>(database->teams.get(i));
            if (t->name.equals(name))
                return t;
        }
        ADD_FAILURE() << "no team " << name;
        return nullptr;
    }

    HUMAN_MANAGER* add_manager()
    {
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        return manager;
    }

    DATABASE* database = nullptr;
};

// ---- Daily player step -----------------------------------------------------------

TEST_F(PeriodicSteps, EveryPlayerDevelopsOnceAWeekWithTheRemainderOnSaturday)
{
    // Ten players give a slice of 10 / 7 = 1. Days 1 to 6 take one index each; day 7 starts at
    // index 6 and runs to the end, which is ids 7 to 10.
    for (int i = 0; i < 10; ++i)
        add_player();
    // 7 June 2015 is a Sunday.
    const std::vector<std::vector<int32_t>> expected = {{1}, {2}, {3}, {4}, {5}, {6}, {7, 8, 9, 10}};
    for (int weekday = 0; weekday < 7; ++weekday) {
        world().current_date = date_of(7 + weekday, 6, 2015);
        ASSERT_EQ(world().current_date.get_weekday(), weekday + 1);
        // The vector would otherwise still hold the ids of the day before.
        developed.clear();
        world().update_players_daily();
        EXPECT_EQ(developed, expected[weekday]) << "weekday " << weekday + 1;
    }
}

TEST_F(PeriodicSteps, AHundredPlayersDevelopInSevenSlicesWithTheRemainderOnTheLastDay)
{
    for (int i = 0; i < 100; ++i)
        add_player();
    struct CASE {
        int weekday;
        int32_t first_id, last_id;
    };
    // The slice is 100 / 7 = 14. Weekday 2 covers indexes 14 to 27, ids 15 to 28; weekday 7 starts
    // at 14 * 6 = 84 and runs to 99, so it develops 16 players, ids 85 to 100.
    const CASE cases[] = {{1, 1, 14}, {2, 15, 28}, {6, 71, 84}, {7, 85, 100}};
    for (const CASE& c : cases) {
        // Weekday 1 falls on 7 June 2015, so 6 + weekday gives the matching day of the month. The
        // assertion that follows guards this arithmetic.
        world().current_date = date_of(6 + c.weekday, 6, 2015);
        ASSERT_EQ(world().current_date.get_weekday(), c.weekday);
        developed.clear();
        world().update_players_daily();
        std::vector<int32_t> expected;
        for (int32_t id = c.first_id; id <= c.last_id; ++id)
            expected.push_back(id);
        EXPECT_EQ(developed, expected) << "weekday " << c.weekday;
    }
}

TEST_F(PeriodicSteps, RetiredDeletedAndDisabledDevelopmentDevelopNobody)
{
    // Seven players make slices of one, so each weekday has exactly one candidate.
    for (int i = 0; i < 7; ++i) {
        PLAYER* player = add_player();
        // Gives the daily update an age to work out: 25 in June 2015. The age serves below as the
        // sign that the update reached a player.
        player->date_of_birth = date_of(1, 1, 1990);
    }
    static_cast<PLAYER*>(database->players.get(0))->retired = 1;
    world().current_date = date_of(7, 6, 2015);  // Sunday: index 0, retired
    world().update_players_daily();
    EXPECT_TRUE(developed.empty());

    world().settings.development_disabled = 1;
    // Monday to Saturday cover indexes 1 to 6, the six active players. Each would develop on his
    // day if the setting did not forbid it.
    for (int day = 8; day <= 13; ++day) {
        world().current_date = date_of(day, 6, 2015);
        world().update_players_daily();
    }
    EXPECT_TRUE(developed.empty());
    // The daily step still ran for the active players (their age is set)
    // but not for the retired one.
    EXPECT_EQ(static_cast<PLAYER*>(database->players.get(0))->age, 0);
    for (int32_t i = 1; i < database->players.count; ++i)
        EXPECT_EQ(static_cast<PLAYER*>(database->players.get(i))->age, 25) << i;
}

TEST_F(PeriodicSteps, ARatingChangeByTheDevelopmentMarksThePlayer)
{
    PLAYER* moved = add_player();
    PLAYER* kept = add_player();
    for (int i = 0; i < 5; ++i)
        add_player();  // 7 players: one a day
    // Cleared after adding, so that a mark found at the end comes from the daily step.
    moved->is_changed = 0;
    kept->is_changed = 0;
    // Their own weekly development would move ratings by chance; held back
    // as draft-eligible players, only the observer's change counts.
    world().settings.draft_eligible_development_disabled = 1;
    moved->draft_eligible = 1;
    kept->draft_eligible = 1;
    // Raises a rating of player 1 between the two rating sums the daily step compares: the
    // pitching sum ends one higher, which marks him. It still records the ids, since the test also
    // checks that both players were developed.
    development_observer = [](PLAYER* player) {
        developed.push_back(player->id);
        if (player->id == 1)
            player->internal_pitching_ratings_overall.stuff++;
    };
    // Neither date is the 1st or the 15th. On those days the performance recompute compares sums
    // as well and could set the mark by itself.
    world().current_date = date_of(7, 6, 2015);  // Sunday: player 1
    world().update_players_daily();
    world().current_date = date_of(8, 6, 2015);  // Monday: player 2
    world().update_players_daily();
    EXPECT_EQ(developed, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(moved->is_changed, 1);
    EXPECT_EQ(kept->is_changed, 0);
}

TEST_F(PeriodicSteps, EvaluationWeightsAreNormalisedBeforeTheDailyUpdate)
{
    // With four zeros there is no proportion to keep, and the weights come back as 50, 15, 5 and
    // 30, which add up to 100. The database has no players: the weights are handled ahead of the
    // player loop, so an empty list does not prevent it.
    world().settings.current_year_stats_weight = 0;
    world().settings.previous_year_stats_weight = 0;
    world().settings.two_years_ago_stats_weight = 0;
    world().settings.ratings_weight = 0;
    world().update_players_daily();
    EXPECT_EQ(world().settings.current_year_stats_weight, 50);
    EXPECT_EQ(world().settings.previous_year_stats_weight, 15);
    EXPECT_EQ(world().settings.two_years_ago_stats_weight, 5);
    EXPECT_EQ(world().settings.ratings_weight, 30);
}

// Every active player's values are rebuilt each day, his performance values
// on the 1st and the 15th, his expected role on the first of a month.
TEST_F(PeriodicSteps, PlayerValuesDailyAndExpectedRolesMonthly)
{
    // The retired and the deleted player stand between the two active ones, so the step must pass
    // over them and still reach the last.
    PLAYER* first = add_player();
    add_player()->retired = 1;
    add_player()->deleted = 1;
    PLAYER* last = add_player();
    // Keeps the weekly development out, so that the steps recorded depend on the day of the month
    // alone and not on the weekday.
    world().settings.development_disabled = 1;
    const std::string a = std::to_string(first->id);
    const std::string d = std::to_string(last->id);
    const std::vector<std::string> values = {"PLAYER::daily_update " + a, "PLAYER::calc_values " + a,
                                             "PLAYER::daily_update " + d, "PLAYER::calc_values " + d};
    // The performance values come between the daily update and the final values, and one player is
    // finished before the next begins.
    const std::vector<std::string> with_performance = {
        "PLAYER::daily_update " + a, "PLAYER::calc_performance_values " + a, "PLAYER::calc_values " + a,
        "PLAYER::daily_update " + d, "PLAYER::calc_performance_values " + d, "PLAYER::calc_values " + d};
    struct CASE {
        int day;
        // A reference, so the two lists above must outlive the cases.
        const std::vector<std::string>& expected;
    };
    const CASE cases[] = {{10, values}, {15, with_performance}, {1, with_performance}, {2, values}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.day);
        // A new recorder for each case starts with no calls, so a case sees its own day only.
        STEP_RECORDER recorder;
        world().current_date = date_of(c.day, 7, 2015);
        world().update_players_daily();
        EXPECT_EQ(recorder.texts(), c.expected);
    }

    STEP_RECORDER recorder;
    world().current_date = date_of(1, 7, 2015);
    world().do_monthly_updates();
    EXPECT_EQ(recorder.texts(),
              (std::vector<std::string>{"PLAYER::update_expected_role " + a, "PLAYER::update_expected_role " + d}));
}

// ---- Persons and managers -----------------------------------------------------------

TEST_F(PeriodicSteps, ManagersGetTheirDailyAllowanceBack)
{
    HUMAN_MANAGER* manager = add_manager();
    // Both fields start away from the values expected, so the checks can fail if the reset does
    // not run.
    manager->shop_allowance = 0;
    manager->new_job_today = 1;
    world().update_persons_daily();
    EXPECT_EQ(manager->shop_allowance, 3);
    EXPECT_EQ(manager->new_job_today, 0);
}

TEST_F(PeriodicSteps, JobOffersGoOnlyToManagersWithoutATeamOutsideOnlineMode)
{
    LEAGUE* league = add_league(1);
    add_divisions(league, {{{"Open", {0, 0}}, {"Staffed", {0, 0}}}});
    // Fills the manager's post; the general manager's post is filled below. A team with its top
    // job taken makes no offer, which leaves "Open" as the one possible source.
    team("Staffed")->manager = 5;
    // The top job of a parentless team is its general manager's post.
    auto* general_manager = new COACH;
    database->coaches.add(general_manager);
    // The number of the coach is his place in the list counted from one, which right after adding
    // him equals the count.
    team("Staffed")->general_manager = database->coaches.count;
    HUMAN_MANAGER* free_manager = add_manager();
    HUMAN_MANAGER* employed = add_manager();
    employed->team_id = team("Staffed")->team_id;

    // Online mode ends the step before any manager is looked at. It is tried first, so that no
    // offer from a normal day is there to blur the result.
    world().settings.online_league_mode = 1;
    world().update_human_managers_daily();
    EXPECT_EQ(free_manager->job_offers.count, 0);

    world().settings.online_league_mode = 0;
    world().update_human_managers_daily();
    ASSERT_EQ(free_manager->job_offers.count, 1);
    EXPECT_EQ(static_cast<MANAGER_JOB_OFFER*>(free_manager->job_offers.get(0))->team_id, team("Open")->team_id);
    EXPECT_EQ(employed->job_offers.count, 0);

    // The offer stands: the next day brings no second one from the team.
    world().current_date.add_days(1);
    // The job is still open and the manager still without a team; what holds a second offer back
    // is the check for a recent offer from the same team.
    world().update_human_managers_daily();
    EXPECT_EQ(free_manager->job_offers.count, 1);
}

TEST_F(PeriodicSteps, ADueReminderBecomesTheStatusNotice)
{
    HUMAN_MANAGER* manager = add_manager();
    auto* note = new MANAGER_NOTE;
    note->active = 1;
    note->repeat = 1;
    note->interval = 3;
    // Two calls are needed: the first leaves the notice alone, the second raises it and puts the
    // countdown back to the interval of 3.
    note->countdown = 2;
    note->text.set("Call the agent");
    manager->notes.add(note);
    status_notice.mode = 0;
    process_manager_reminders(manager);
    EXPECT_EQ(status_notice.mode, 0);
    process_manager_reminders(manager);
    EXPECT_EQ(status_notice.mode, 1);
    EXPECT_STREQ(status_notice.text.c_str(), "Reminder: Call the agent");
    EXPECT_EQ(note->countdown, 3);  // a repeating reminder starts again
    // The notice is global and not reset by the fixture, so the test puts it back itself.
    status_notice.mode = 0;
    status_notice.text.set("");
}

// ---- Daily league checks ----------------------------------------------------------------

TEST_F(PeriodicSteps, AStatusChangeFiresItsTriggerOnceDuringTheRegularSeason)
{
    // Season over (10 games): A and D win their divisions, B holds the wild
    // card, F and C are out.
    LEAGUE* league = add_league(1);
    league->rules_schedule_games_per_team = 10;
    league->playoff_wildcards = 1;
    league->league_state = 2;
    add_divisions(league, {{{"A", {8, 2}}, {"B", {6, 4}}, {"C", {3, 7}}}, {{"D", {7, 3}}, {"F", {5, 5}}}});
    // The codes are 1 for the division title, 2 for the berth, 3 for eliminated. A moves from 2 to
    // 1 and F from its initial 0 to 3; B, C and D already carry the status the standings give
    // them, so they must stay silent.
    team("A")->clinch_snapshot = 2;  // reported the berth, now the title
    team("B")->clinch_snapshot = 2;
    team("C")->clinch_snapshot = 3;
    team("D")->clinch_snapshot = 1;
    team("A")->daily_texts[0].set("old");
    team("A")->roster_changed_today = 1;

    world().do_daily_league_checks();
    // Triggers come in team order, and the second member is the team's own pointer.
    const std::vector<std::pair<int32_t, void*>> expected = {
        {TRIGGER_TEAM_CLINCHES_DIVISION_TITLE, team("A")},
        {TRIGGER_TEAM_ELIMINATED_FROM_POSTSEASON_CONTENTION, team("F")},
    };
    EXPECT_EQ(triggers, expected);
    EXPECT_EQ(team("A")->clinch_snapshot, 1);
    EXPECT_EQ(team("F")->clinch_snapshot, 3);
    EXPECT_TRUE(team("A")->daily_texts[0].is_empty());
    EXPECT_EQ(team("A")->roster_changed_today, 0);

    triggers.clear();
    // The standings have not moved, so each status now equals its snapshot and nothing fires
    // again.
    world().do_daily_league_checks();
    EXPECT_TRUE(triggers.empty());
}

TEST_F(PeriodicSteps, NoTriggersOutsideTheRegularSeasonOrWithStorylinesOff)
{
    LEAGUE* league = add_league(1);
    league->rules_schedule_games_per_team = 10;
    add_divisions(league, {{{"A", {8, 2}}, {"B", {2, 8}}}});
    // Outside the regular season the whole comparison is skipped, so the snapshot stays at 0 as
    // well and the status remains unreported.
    league->league_state = 3;
    world().do_daily_league_checks();
    EXPECT_TRUE(triggers.empty());
    EXPECT_EQ(team("A")->clinch_snapshot, 0);

    league->league_state = 2;
    // The step still passes the event on; with storylines off it never reaches the observer. The
    // snapshot is taken all the same, so switching storylines on later would not fire this status
    // after the fact.
    database->storylines_enabled = 0;
    world().do_daily_league_checks();
    EXPECT_TRUE(triggers.empty());
    EXPECT_EQ(team("A")->clinch_snapshot, 1);  // still reported as seen
}

// A designation that ran out unclaimed ends in a release; one with days
// left, or claimed, stays; a team of a league without designations keeps
// its player.
TEST_F(PeriodicSteps, ExpiredDesignationsAreReleasedByTheDailyChecks)
{
    LEAGUE* league = add_league(1);
    league->rules_dfa_period_length = 7;
    add_divisions(league, {{{"A", {5, 5}}, {"B", {5, 5}}}});
    LEAGUE* other = add_league(2);
    other->rules_dfa_period_length = 0;
    add_divisions(other, {{{"C", {5, 5}}}});
    struct CASE {
        const char* team;
        uint8_t days_left;
        int32_t claimed_by;
        bool released;
    };
    // Teams A and B each have one player to release and one to keep, so a single run must sort
    // them by days left and by claim. C's player has run out too, but his league's period length
    // is 0, which bars the release for that league.
    const CASE cases[] = {
        {"B", 0, 0, true},
        {"A", 3, 0, false},
        {"A", 0, 0, true},
        {"B", 0, 99, false},
        {"C", 0, 0, false},
    };
    std::vector<PLAYER*> players;
    for (const CASE& c : cases) {
        PLAYER* player = add_player();
        player->set_team(team(c.team)->team_id, team(c.team)->league_id, team(c.team)->team_id);
        // A designated player waits on his organisation's roster list.
        const auto& listed = team(c.team)->rosters[ROSTER_ALL];
        // Finds the first slot holding 0, which counts as free, and writes the id there. A second
        // player of the same team therefore takes a later slot instead of replacing the first.
        team(c.team)->rosters.set(ROSTER_ALL, int32_t(std::find(std::begin(listed), std::end(listed), 0) - listed),
                                  player->id);
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = c.days_left;
        player->claimed_team_id = c.claimed_by;
        players.push_back(player);
    }
    world().do_daily_league_checks();
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(players[i]->designated_for_assignment, cases[i].released ? 0 : 1);
        // Compares two truth values, so it fails both when a due release is missing and when a
        // player who should stay has lost his team.
        EXPECT_EQ(players[i]->team_id == 0, cases[i].released);
    }
}

// The six daily league steps run in their order for every league that is
// not deleted and not holding its inaugural draft; then the computer trades.
TEST_F(PeriodicSteps, DailyLeagueStepsRunInTheirOrder)
{
    add_league(1);
    add_league(2)->next_draft_type = 1;
    add_league(3)->deleted = 1;
    add_league(4);
    STEP_RECORDER recorder;
    world().process_daily_transactions();
    world().run_ai_trades();
    std::vector<std::string> expected;
    // A league goes through its six steps before the next league starts. The 1 after the playoff
    // marks is the detail number reported with that call.
    for (const char* id : {"1", "4"}) {
        const std::string league = id;
        expected.push_back("LEAGUE::mark_playoff_teams " + league + " 1");
        for (const char* step : {"LEAGUE::process_waiver_claims ", "LEAGUE::run_daily_free_agency ",
                                 "LEAGUE::run_daily_staff_moves ", "LEAGUE::run_draft_pick_signings ",
                                 "LEAGUE::check_owner_succession "})
            expected.push_back(step + league);
    }
    // The trades are a separate pass over the leagues, so they come after the last league's
    // transactions.
    expected.push_back("LEAGUE::run_ai_trades 1");
    expected.push_back("LEAGUE::run_ai_trades 4");
    EXPECT_EQ(recorder.texts(), expected);
}

// The power rankings run in spring training and the regular season, the
// weekly statistics in every state but the preseason.
TEST_F(PeriodicSteps, WeeklyStepsFollowTheLeagueState)
{
    // The id is the state plus one: league 1 is in the preseason, league 2 in spring training,
    // league 3 in the regular season.
    for (int32_t state = 0; state <= 4; ++state)
        add_league(state + 1)->league_state = static_cast<uint8_t>(state);
    LEAGUE* deleted = add_league(6);
    deleted->league_state = 2;
    deleted->deleted = 1;
    // Static so that the lambda without captures can use it. It keeps its contents if the test
    // runs again in the same process, hence the clear.
    static std::vector<int32_t> pages;
    pages.clear();
    PERIODIC_STEP_SERVICES services;
    services.make_league_team_power_rankings_page = [](int32_t league_id, bool) { pages.push_back(league_id); };
    set_periodic_step_services(services);

    STEP_RECORDER recorder;
    world().do_weekly_rankings();
    EXPECT_EQ(recorder.texts(), (std::vector<std::string>{
                                    "LEAGUE::calculate_league_values 2", "send_power_rankings_news 2",
                                    "LEAGUE::calculate_league_values 3", "send_power_rankings_news 3"}));
    EXPECT_EQ(pages, (std::vector<int32_t>{2, 3}));

    recorder.calls.clear();
    world().do_weekly_news();
    EXPECT_EQ(recorder.ids_of("send_weekly_stats_news"), (std::vector<int32_t>{2, 3, 4, 5}));
    // ids_of looks at one step name; the total shows that no other step was reported.
    EXPECT_EQ(recorder.calls.size(), 4u);
}

TEST_F(PeriodicSteps, TheInauguralDraftHoldsTheDailyTransactions)
{
    LEAGUE* drafting = add_league(1);
    drafting->rules_schedule_games_per_team = 10;
    // Both leagues have final standings that would earn marks. The draft type is the difference
    // that keeps the first league out of the step, so its teams stay at 0.
    drafting->next_draft_type = 1;
    add_divisions(drafting, {{{"A", {8, 2}}, {"B", {2, 8}}}});
    LEAGUE* playing = add_league(2);
    playing->rules_schedule_games_per_team = 10;
    add_divisions(playing, {{{"C", {8, 2}}, {"D", {2, 8}}}});
    world().process_daily_transactions();
    world().run_ai_trades();
    // Only the playing league's standings marks were brought up to date.
    EXPECT_EQ(team("A")->clinch_state, 0);
    EXPECT_EQ(team("C")->clinch_state, 1);
    EXPECT_EQ(team("D")->clinch_state, 3);
}

// ---- Monthly and yearly ------------------------------------------------------------------

TEST_F(PeriodicSteps, ScoutingUpdatesFollowTheirSetting)
{
    struct CASE {
        int32_t setting;
        std::vector<int> months;
    };
    // January is absent from each list, even for setting 0, because the new year step makes its
    // own scouting update.
    const CASE cases[] = {
        {0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {1, {2, 4, 6, 8, 10, 12}},
        {2, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.setting);
        world().settings.scouting_report_updates = c.setting;
        std::vector<int> months;
        for (int month = 1; month <= 12; ++month) {
            // Emptied for each month, so a run is credited to the month that caused it.
            scouting_runs.clear();
            world().current_date = date_of(1, month, 2015);
            world().do_monthly_updates();
            if (!scouting_runs.empty())
                months.push_back(month);
        }
        EXPECT_EQ(months, c.months);
    }
}

TEST_F(PeriodicSteps, NewYearWritesTheScoutingLineAndCountsServiceYears)
{
    // With perfect scouting the organisations' view is the truth.
    world().settings.scouting_accuracy = 3;
    TXT_FILE_CACHE cache(20);
    // The cache is a local object, so the global pointer has to be put back before the test ends.
    TXT_FILE_CACHE* saved_cache = gs_txt_file_cache;
    gs_txt_file_cache = &cache;
    world().current_date = date_of(1, 1, 2016);
    // Two different scales on purpose: the line shows the current rating on the first and the
    // potential on the second, so a mix-up of the two would show in the text.
    world().settings.actual_ratings_scale = SCALE_1_TO_20;
    world().settings.potential_ratings_scale = SCALE_20_TO_80;

    PLAYER* pitcher = add_player();
    pitcher->position = 1;
    pitcher->internal_pitching_ratings_overall.stuff = 100;
    pitcher->internal_pitching_ratings_overall.movement = 55;
    pitcher->internal_pitching_ratings_overall.control = 199;
    pitcher->internal_pitching_ratings_talent.stuff = 150;
    pitcher->internal_pitching_ratings_talent.movement = 0;
    pitcher->internal_pitching_ratings_talent.control = 200;
    // The scouts see his own ratings in their listed form: stuff from his
    // pitches, movement folded with his ground/fly tendency.
    pitcher->internal_pitching_ratings_misc.velocity = 12;
    pitcher->internal_pitching_ratings_misc.ground_fly = 54;
    pitcher->internal_pitching_ratings_pitches = {120, 100, 0, 0, 0, 80};
    pitcher->internal_pitching_ratings_pitches_talent = {160, 140, 0, 0, 0, 120};
    // Any service days above zero count as one more year: 2 becomes 3 and the days return to 0.
    // Experience grows whether there were service days or not.
    pitcher->pro_service_days_this_year = 40;
    pitcher->pro_service_years = 2;
    pitcher->experience = 3;
    pitcher->is_changed = 0;

    PLAYER* hitter = add_player();
    hitter->position = 6;
    hitter->internal_batting_ratings_overall.contact = 80;
    // Far up the range, to see both scales stop at their top: 20 and 80.
    hitter->internal_batting_ratings_overall.power = 250;
    hitter->internal_batting_ratings_overall.eye = 9;
    hitter->internal_batting_ratings_talent.contact = 120;
    hitter->internal_batting_ratings_talent.power = 250;
    hitter->internal_batting_ratings_talent.eye = 30;

    PLAYER* hidden = add_player();
    // A hidden player gets no history line and keeps his place in the nation's list, but his
    // experience still grows.
    hidden->hidden = 1;
    PLAYER* quiet = add_player();
    // For this player the text is built but not written, so the cache ends with two lines for four
    // players.
    quiet->no_history = 1;

    auto* nation = new NATION;
    ASSERT_TRUE(world().add_nation(nation));
    nation->player_ids = {hitter->id, hidden->id};

    world().do_new_year();

    std::vector<std::string> lines;
    std::vector<int32_t> owners;
    for (int32_t i = 0; i < cache.used; ++i) {
        // Built from the stored length, so the comparison covers exactly the bytes of the entry,
        // including the date and tab in front and the line end.
        lines.emplace_back(cache.items[i].buffer, static_cast<size_t>(cache.items[i].length));
        owners.push_back(cache.items[i].owner);
        EXPECT_EQ(cache.items[i].kind, TXT_PLAYER_HISTORY);
    }
    const std::vector<std::string> expected = {
        "20160101\t[S]BREKKA scouting updated ratings (potential): Stuff: 10 (55); Movement: 10 (50); "
        "Control: 20 (80).\n",
        "20160101\t[S]BREKKA scouting updated ratings (potential): Contact: 9 (55); Power: 20 (80); "
        "Eye: 1 (30).\n",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(owners, (std::vector<int32_t>{pitcher->id, hitter->id}));
    EXPECT_EQ(pitcher->is_changed, 1);

    EXPECT_EQ(pitcher->pro_service_years, 3);
    EXPECT_EQ(pitcher->pro_service_days_this_year, 0);
    EXPECT_EQ(pitcher->experience, 4);
    EXPECT_EQ(hitter->pro_service_years, 0);  // no service days last year
    EXPECT_EQ(hitter->experience, 1);
    EXPECT_EQ(hidden->experience, 1);
    // The national team lists drop the players who are not hidden.
    EXPECT_EQ(nation->player_ids, (std::vector<int32_t>{hidden->id}));
    ASSERT_EQ(scouting_runs.size(), 1u);
    // League 0 with mode 1, where the monthly step passes mode 0.
    EXPECT_EQ(scouting_runs[0], std::make_pair(0, 1));

    cache.clear_player_history(-1);
    gs_txt_file_cache = saved_cache;
}

TEST_F(PeriodicSteps, NewYearKeepsTheScoutingHistoryTheSettingAsksFor)
{
    struct CASE {
        int32_t setting;
        std::vector<int> kept;  // the marks of the records left, in list order
    };
    // Records marked 1 (May 2014), 101 (March 2015), 102 (June 2015, another
    // league) and 103 (September 2015).
    const CASE cases[] = {
        {0, {1, 101, 103}},  // of the past season on, the oldest and the newest stay
        {1, {1, 101, 102, 103}},
        {2, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.setting);
        // Each case adds its own player. Those of earlier cases stay in the database and go
        // through the later new years too, but are not looked at again.
        PLAYER* player = add_player();
        const int days[][3] = {{1, 5, 2014}, {1, 3, 2015}, {1, 6, 2015}, {1, 9, 2015}};
        for (int i = 0; i < 4; ++i) {
            auto* report = new COMPRESSED_SCOUTING_REPORT;
            report->date = date_of(days[i][0], days[i][1], days[i][2]);
            report->league_id = i == 2 ? 2 : 1;
            // The mark identifies a record after pruning: 1 for the first, then 101, 102 and 103.
            report->rating_20_80 = static_cast<uint8_t>(i == 0 ? 1 : 100 + i);
            player->compressed_scouting_reports.add(report);
        }
        world().settings.scouting_report_history = c.setting;
        world().current_date = date_of(1, 1, 2016);
        world().do_new_year();
        std::vector<int> kept;
        for (int32_t i = 0; i < player->compressed_scouting_reports.count; ++i)
            kept.push_back(
                static_cast<COMPRESSED_SCOUTING_REPORT*>(player->compressed_scouting_reports.get(i))->rating_20_80);
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(PeriodicSteps, NewYearStopsAnExhaustedHistoricalReplayAfter2012)
{
    LEAGUE* late = add_league(1);
    late->historical_league = 1;
    late->use_historical_transactions = 1;
    late->use_historical_lineups = 1;
    // The step raises the year by one while it loads and then puts it back, which is why the test
    // expects 2015 again afterwards.
    late->historical_year = 2015;
    world().current_date = date_of(1, 1, 2016);
    world().do_new_year();
    EXPECT_EQ(late->use_historical_transactions, 0);
    EXPECT_EQ(late->use_historical_lineups, 0);
    EXPECT_EQ(late->historical_year, 2015);  // restored

    late->use_historical_transactions = 1;
    // 2012 is not past the last season covered, so the replay stays on whether or not the load
    // finds anything.
    world().current_date = date_of(1, 1, 2012);
    world().do_new_year();
    EXPECT_EQ(late->use_historical_transactions, 1);
}

// ---- Team transactions ----------------------------------------------------------------------

TEST_F(PeriodicSteps, TeamTransactionsSinceTheLastOffseasonOrTheYearsStart)
{
    LEAGUE* league = add_league(1);
    add_divisions(league, {{{"A", {0, 0}}, {"B", {0, 0}}}});
    const int32_t a = team("A")->team_id;
    const int32_t b = team("B")->team_id;
    struct RECORD {
        int day, month, year;
        int32_t team_id, other_team_id;
    };
    // With no offseason on record the cut-off is 1 January 2015, and that day itself counts:
    // record 1 is in, record 0 from the day before is out.
    const RECORD records[] = {
        {31, 12, 2014, a, 0},   // 0: last year
        {1, 1, 2015, a, 0},     // 1
        {20, 3, 2015, b, a},    // 2: a trade with A as the second team
        {21, 3, 2015, b, 0},    // 3: another team's
        {5, 6, 2015, a, 0},     // 4
    };
    for (const RECORD& r : records) {
        auto* record = new LEAGUE_TRANS;
        record->date = date_of(r.day, r.month, r.year);
        record->team_id = r.team_id;
        record->other_team_id = r.other_team_id;
        league->transactions.add(record);
    }
    // Turns the collected pointers back into positions in the league's list. It relies on the step
    // listing the league's own records and not copies.
    auto listed = [&](PTRARRAY& list) {
        std::vector<int32_t> indexes;
        for (int32_t i = 0; i < list.count; ++i)
            for (int32_t k = 0; k < league->transactions.count; ++k)
                if (list.get(i) == league->transactions.get(k))
                    indexes.push_back(k);
        return indexes;
    };

    PTRARRAY list;
    list.add(league);  // emptied first
    world().collect_team_transactions(&list, a);
    EXPECT_EQ(listed(list), (std::vector<int32_t>{1, 2, 4}));

    // An offseason that started on 21 March 2015 moves the cut-off; one still
    // to come does not.
    auto add_offseason = [&](int day, int month, int year) {
        auto* event = new LEAGUE_EVENT;
        event->league_id = 1;
        event->type = LEAGUE_EVENT_OFFSEASON_STARTS;
        event->start_date = date_of(day, month, year);
        world().league_events.add(event);
    };
    // The cut-off becomes 21 March: the trade of 20 March drops out for both teams, while B's
    // record of the 21st still counts. The event of 1 October lies after the current date, 10
    // June, and is passed over.
    add_offseason(21, 3, 2015);
    add_offseason(1, 10, 2015);
    world().collect_team_transactions(&list, a);
    EXPECT_EQ(listed(list), (std::vector<int32_t>{4}));
    world().collect_team_transactions(&list, b);
    EXPECT_EQ(listed(list), (std::vector<int32_t>{3}));
}

// ---- Computer general managers --------------------------------------------------------------

// Every team the computer runs is managed first (its roster only when needed
// except on the first of a month) and puts players on its trading block;
// then, in random order, each searches the market, reviews its roster and
// grants the clause releases.
TEST_F(PeriodicSteps, GeneralManagersManageEveryTeamThenReviewThemInRandomOrder)
{
    LEAGUE* league = add_league(1);
    add_divisions(league, {{{"A", {0, 0}}, {"Stars", {0, 0}}, {"Gone", {0, 0}}, {"C", {0, 0}}, {"D", {0, 0}}}});
    // The all-star and the deleted team sit between the managed ones; both must be missing from
    // the first pass and from the random draw.
    team("Stars")->allstar_team = 1;
    team("Gone")->deleted = 1;
    const std::string a = std::to_string(team("A")->team_id);
    const std::string c = std::to_string(team("C")->team_id);
    const std::string d = std::to_string(team("D")->team_id);
    struct CASE {
        int day;
        const char* flags;  // restricted, only when needed (not on the 1st), even if eliminated
    };
    // The detail is mode * 100 plus 10 for the first flag plus 1 for the second. Mode 1 with the
    // first flag set gives 110; on the 1st that flag is clear, which gives 100.
    for (const CASE& day : {CASE{10, " 110"}, CASE{1, " 100"}}) {
        SCOPED_TRACE(day.day);
        world().current_date = date_of(day.day, 7, 2015);
        // The second pass draws the 2nd of A, C, D, then the 2nd of A, D.
        const int32_t draws[] = {16383, 20000, 0};
        set_random_script(draws, 3);
        STEP_RECORDER recorder;
        world().run_ai_general_managers();
        std::vector<std::string> expected;
        for (const std::string& id : {a, c, d}) {
            expected.push_back("TEAM::ai_manage_roster " + id + day.flags);
            expected.push_back("TEAM::process_player_satisfaction " + id);
        }
        // No further roster run is expected here: it follows only when a claim, a trim or a clause
        // release took place, and these teams have no players.
        for (const std::string& id : {c, d, a}) {
            expected.push_back("TEAM::ai_claim_waiver_players " + id);
            expected.push_back("TEAM::ai_trim_organization " + id);
            expected.push_back("TEAM::grant_contract_clause_free_agency " + id);
        }
        EXPECT_EQ(recorder.texts(), expected);
    }

    // The league-wide roster run manages every team the same way, with the
    // mode asked for.
    STEP_RECORDER recorder;
    world().auto_manage_all_rosters(0);
    // Mode 0 with the second flag set gives a detail of 0 * 100 + 0 + 1 = 1.
    EXPECT_EQ(recorder.texts(), (std::vector<std::string>{"TEAM::ai_manage_roster " + a + " 1",
                                                          "TEAM::ai_manage_roster " + c + " 1",
                                                          "TEAM::ai_manage_roster " + d + " 1"}));
}

TEST_F(PeriodicSteps, GeneralManagersClearTheReasoningOfEveryTeam)
{
    LEAGUE* league = add_league(1);
    add_divisions(league, {{{"A", {0, 0}}, {"Stars", {0, 0}}, {"C", {0, 0}}}});
    // The all-star team is not managed, but its texts are cleared outside that condition, so they
    // must go as well.
    team("Stars")->allstar_team = 1;
    for (const char* name : {"A", "Stars", "C"}) {
        for (KELM_STRING& text : team(name)->roster_reasoning_texts)
            text.set("why");
        TEAM* t = team(name);
        for (KELM_STRING* text : {&t->major_transactions_text, &t->transactions_text, &t->league_news_text,
                                  &t->major_league_news_text})
            text->set("Signed someone.\n");
    }
    // The reasoning is cleared before a team's roster run and the transaction texts after it, so
    // this also shows that the run leaves no new reasoning for teams without players.
    world().run_ai_general_managers();
    for (const char* name : {"A", "Stars", "C"}) {
        for (const KELM_STRING& text : team(name)->roster_reasoning_texts)
            EXPECT_TRUE(text.is_empty()) << name;
        // The day's four transaction texts go for every team, the all-star
        // selection included.
        TEAM* t = team(name);
        for (const KELM_STRING* text : {&t->major_transactions_text, &t->transactions_text, &t->league_news_text,
                                        &t->major_league_news_text})
            EXPECT_TRUE(text->is_empty()) << name;
    }
}

}  // namespace
