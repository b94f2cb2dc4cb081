// The simulation module's series: the rules of a run one by one, and whole
// runs on a generated league that leave the world as they found it.
#include "model/season/simulation_series.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/engine_calibration.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

// Asks for the home side of each game in turn and compares the whole pattern as one string, so a
// failure shows every game at once. The two rows with a fixed park check that it overrides the
// mode's pattern.
TEST(SimulationSeriesRules, HomeSideGameByGame)
{
    // 'F' the first club at home, 'S' the second, game 1 first.
    const struct {
        int32_t mode, ballpark;
        const char* homes;
    } cases[] = {
        {SIMULATION_NUMBER_OF_GAMES, SIMULATION_PARK_AUTOMATIC, "SSSFFFSSSFFF"},
        {SIMULATION_BEST_OF_3, SIMULATION_PARK_AUTOMATIC, "FSS"},
        {SIMULATION_BEST_OF_5, SIMULATION_PARK_AUTOMATIC, "SFFSS"},
        {SIMULATION_BEST_OF_7, SIMULATION_PARK_AUTOMATIC, "SSFFFSS"},
        {SIMULATION_BEST_OF_9, SIMULATION_PARK_AUTOMATIC, "SSSFFFFSS"},
        {SIMULATION_BEST_OF_7, SIMULATION_PARK_FIRST_TEAM, "FFFFFFF"},
        {SIMULATION_NUMBER_OF_GAMES, SIMULATION_PARK_SECOND_TEAM, "SSSSSS"},
    };
    for (const auto& c : cases) {
        std::string homes;
        // The expected string also sets how many games are asked for; the loop ends at its
        // terminating null.
        for (size_t g = 0; c.homes[g]; ++g)
            homes += simulation_second_team_at_home(c.mode, c.ballpark, int32_t(g)) ? 'S' : 'F';
        EXPECT_EQ(homes, c.homes) << "mode " << c.mode << ", park " << c.ballpark;
    }
}

// Collects the games followed by a day off and compares them with the table. The draw is fixed at
// 1, which matters only to mode 0 with automatic days off, and no row of the table uses that pair.
TEST(SimulationSeriesRules, DaysOffAfterTheirGames)
{
    // The games (1-based) of the first ten after which a day off follows.
    const struct {
        int32_t mode, off_days;
        std::vector<int32_t> after;
    } cases[] = {
        {SIMULATION_BEST_OF_3, SIMULATION_OFF_DAYS_AUTOMATIC, {1}},
        {SIMULATION_BEST_OF_5, SIMULATION_OFF_DAYS_AUTOMATIC, {2}},
        {SIMULATION_BEST_OF_7, SIMULATION_OFF_DAYS_AUTOMATIC, {2, 5}},
        {SIMULATION_BEST_OF_9, SIMULATION_OFF_DAYS_AUTOMATIC, {3, 7}},
        {SIMULATION_NUMBER_OF_GAMES, SIMULATION_OFF_DAYS_AFTER_2, {2, 4, 6, 8, 10}},
        {SIMULATION_NUMBER_OF_GAMES, SIMULATION_OFF_DAYS_AFTER_5, {5, 10}},
        {SIMULATION_BEST_OF_9, SIMULATION_OFF_DAYS_AFTER_7, {7}},
        {SIMULATION_BEST_OF_7, SIMULATION_OFF_DAYS_NONE, {}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> after;
        // Ten games are asked for even in the shorter series, as the rule does not know the
        // series' length. A day off after 7 therefore gives only game 7, since 14 lies beyond the
        // ten.
        for (int32_t g = 0; g < 10; ++g)
            if (simulation_off_day_after(c.mode, c.off_days, g, 1))
                after.push_back(g + 1);
        EXPECT_EQ(after, c.after) << "mode " << c.mode << ", off-days " << c.off_days;
    }
    // Mode 0's automatic days off come with a draw of 1 in 10.
    EXPECT_TRUE(simulation_off_day_after(SIMULATION_NUMBER_OF_GAMES, SIMULATION_OFF_DAYS_AUTOMATIC, 4, 1));
    // Same game, g = 4, as the line above; only the draw differs, so the draw alone decides.
    EXPECT_FALSE(simulation_off_day_after(SIMULATION_NUMBER_OF_GAMES, SIMULATION_OFF_DAYS_AUTOMATIC, 4, 2));
}

// Plays a best of seven by the results given ('1' the first club wins) and
// counts the games until the series is decided.
int32_t games_of_best_of_seven(const char* results)
{
    // Index 0 is the first club, index 1 the second, as in SIMULATION_SERIES.
    int32_t wins[2] = {};
    int32_t played = 0;
    // The 0 passed as the number of games has no effect, since a best of seven is always 7 long.
    // The loop ends at the string's end, at seven games or at the deciding win, whichever comes
    // first.
    for (const char* r = results; *r && played < simulation_series_length(SIMULATION_BEST_OF_7, 0); ++r) {
        ++wins[*r == '1' ? 0 : 1];
        ++played;
        if (simulation_series_decided(SIMULATION_BEST_OF_7, 7, wins))
            break;
    }
    return played;
}

TEST(SimulationSeriesRules, ABestOfSevenEndsWithItsFourthWin)
{
    // Winning in turn makes it 3-3 after six games, so the seventh decides.
    EXPECT_EQ(games_of_best_of_seven("1212121"), 7);  // won in turn
    EXPECT_EQ(games_of_best_of_seven("1111222"), 4);  // a sweep
    // The second club wins games 1, 2, 4 and 5, so its fourth win comes in game 5 and the last two
    // results are not read.
    EXPECT_EQ(games_of_best_of_seven("2212221"), 5);
    const int32_t many[2] = {40, 40};
    EXPECT_FALSE(simulation_series_decided(SIMULATION_NUMBER_OF_GAMES, 162, many));
    // Mode 0 hands the given count back, while a best of nine ignores it and stays at 9.
    EXPECT_EQ(simulation_series_length(SIMULATION_NUMBER_OF_GAMES, 162), 162);
    EXPECT_EQ(simulation_series_length(SIMULATION_BEST_OF_9, 162), 9);
}

// The settings a refused change must leave.
struct DATABASE_SIM_SETTINGS {
    // For clubs and leagues only the second one is held, which is enough because the refused rows
    // of the table aim at the second club and league, not the first. The defaulted comparison
    // covers every member, so a new field is compared without further work.
    int32_t games, mode, ballpark, off_days, second_team, second_league;
    bool operator==(const DATABASE_SIM_SETTINGS&) const = default;
};

// What a run must leave as it found it.
struct CLUB_PICTURE {
    // One flat list of numbers: two pictures are equal only if the same values stand in the same
    // order, so a player gained, lost or moved shows up as well.
    std::vector<int32_t> values;
    bool operator==(const CLUB_PICTURE&) const = default;
};

// Takes the club's rotation, record and at-bats first, then the values of each player on its
// roster. It is called before and after a run, and the two results are compared.
CLUB_PICTURE picture_of(TEAM* team)
{
    CLUB_PICTURE picture;
    picture.values = {team->next_starter_slot, team->rotation_size, team->rotation_mode, team->standing.w,
                      team->standing.l, int32_t(team->season_stats.batting.ab)};
    // Fills team->player_list, which the loop below reads; the run fills the same list with the
    // active players, so it must be rebuilt for each picture.
    team->build_roster_list();
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        const auto* p = static_cast<const PLAYER*>(team->player_list.get(i));
        // The game log counts are here so that a log left behind by one of the run's games is
        // noticed.
        picture.values.insert(picture.values.end(), {p->id, p->fatigue_points, p->batting_game_logs.count,
                                                     p->pitching_game_logs.count});
        for (uint16_t pitches : p->fatigue_pitches)
            picture.values.push_back(pitches);
    }
    return picture;
}

// The series of the last run as its writer saw it.
int32_t reports_written = 0;
// The writer is a plain function pointer and cannot carry state, so note_report leaves its
// findings in these globals. SetUp resets only the counter; the other two are overwritten by each
// report.
size_t games_in_report = 0;
bool games_on_schedule_while_written = false;

void note_report(const SIMULATION_SERIES& series)
{
    ++reports_written;
    games_in_report = series.games.size();
    games_on_schedule_while_written = true;
    // One deleted or unplayed game turns the flag false for good; an empty series leaves it true.
    for (const SCHEDULED_GAME* game : series.games)
        games_on_schedule_while_written = games_on_schedule_while_written && !game->deleted && game->played;
}

// Each test gets a newly generated league of four clubs with three days played, and the first two
// clubs of that league chosen for the run. Tests set the remaining settings they need themselves.
class SimulationSeriesRun : public testing::Test {
protected:
    void SetUp() override
    {
        // An unset variable and an empty one both fall back to /tmp.
        const char* home = std::getenv("DUVA_HOME");
        root = std::string(home && home[0] ? home : "/tmp") + "/simulation_series";
        // A notice another test raised would stop the day before it is
        // played.
        status_notice = STATUS_NOTICE();
        CALIBRATION_OPTIONS options;
        options.teams = 4;
        options.games = 6;
        season = new CALIBRATION_LEAGUE(root, options);
        // A fixed seed, set once the league exists, so the days and series that follow start from
        // the same random state each time.
        duva_srand(5);
        // A few days of the season: rested and tired arms, records.
        for (int32_t d = 0; d < 3; ++d)
            ASSERT_TRUE(advance_world(season->world, false));
        DATABASE& database = *season->database;
        // Two different entries of this list are used below, because a run refuses a club that
        // meets itself.
        const std::vector<int32_t> ids = league_team_ids(season->league);
        database.sim_module_team_ids[0] = ids[0];
        database.sim_module_team_ids[1] = ids[1];
        reports_written = 0;
    }
    void TearDown() override
    {
        // The league goes first, as it was built on the directory removed below. It also works
        // when SetUp stopped early, since deleting a null pointer does nothing.
        delete season;
        std::error_code ignored;
        // The error_code form reports a failed removal without throwing, and the result is ignored
        // so that cleaning up cannot fail a test.
        std::filesystem::remove_all(root, ignored);
    }
    // Ids come in the order of the database's club list; empty slots and clubs of other leagues
    // are skipped.
    std::vector<int32_t> league_team_ids(LEAGUE* league) const
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < season->database->teams.count; ++i)
            if (const auto* team = static_cast<const TEAM*>(season->database->teams.get(i));
                team && team->league_id == league->league_id)
                ids.push_back(team->team_id);
        return ids;
    }
    // Counts the games not marked deleted. The run flags its games at the end and does not take
    // them out, so the length of the list would not show that they are gone.
    int32_t open_slots() const
    {
        int32_t open = 0;
        for (int32_t i = 0; i < season->world->scheduled_games.count; ++i)
            if (const auto* g = static_cast<const SCHEDULED_GAME*>(season->world->scheduled_games.get(i)))
                open += !g->deleted;
        return open;
    }

    std::string root;
    CALIBRATION_LEAGUE* season = nullptr;
};

// Pictures both clubs and counts the open games, plays one series, then checks the totals against
// each other, what the writer saw, and that the pictures and the count are the same as before.
TEST_F(SimulationSeriesRun, ABestOfSevenIsDecidedAndLeavesTheWorldAsBefore)
{
    DATABASE& database = *season->database;
    database.sim_module_mode = SIMULATION_BEST_OF_7;
    // Starts with storylines off, the case in which putting them back must not switch them on.
    database.storylines_enabled = 0;
    TEAM* first = database.get_team(database.sim_module_team_ids[0]);
    TEAM* second = database.get_team(database.sim_module_team_ids[1]);
    const CLUB_PICTURE before[2] = {picture_of(first), picture_of(second)};
    const int32_t games_before = open_slots();

    SIMULATION_SERIES series;
    ASSERT_EQ(run_simulation_series(&series, &note_report), SIMULATION_PLAYED);
    const int32_t played = int32_t(series.games.size());
    EXPECT_GE(played, 4);
    EXPECT_LE(played, 7);
    // The winner stops at exactly 4 wins, because the series is tested after every game.
    EXPECT_TRUE(series.wins[0] == 4 || series.wins[1] == 4) << series.wins[0] << "-" << series.wins[1];
    EXPECT_EQ(series.wins[0] + series.wins[1], played);
    // Each game gives one side a win and the other a loss, and one side's runs scored are the
    // other's allowed, so the totals must mirror each other.
    EXPECT_EQ(series.wins[0], series.losses[1]);
    EXPECT_EQ(series.runs_scored[0], series.runs_allowed[1]);
    EXPECT_EQ(reports_written, 1);
    EXPECT_EQ(games_in_report, size_t(played));
    EXPECT_TRUE(games_on_schedule_while_written);

    EXPECT_TRUE(picture_of(first) == before[0]) << "the first club's rotation, record or fatigue changed";
    EXPECT_TRUE(picture_of(second) == before[1]) << "the second club's rotation, record or fatigue changed";
    EXPECT_EQ(open_slots(), games_before) << "the series' games stay on the schedule";
    EXPECT_EQ(season->world->settings.suspensions_enabled, 1);
    EXPECT_EQ(database.storylines_enabled, 0) << "storylines that were off come on";
    // The run's record is the clubs' exhibition record.
    EXPECT_EQ(first->predicted_record.wins, series.wins[0]);
    EXPECT_EQ(second->predicted_record.wins, series.wins[1]);
    // The exhibition lines are meant to outlast the run, unlike fatigue and rotation, so at-bats
    // must still be there after the restore.
    EXPECT_GT(first->exhibition_stats.batting.ab, 0);
}

// Writes bad values straight into the database, past set_simulation_setting, so that the run's own
// checks are what refuses them.
TEST_F(SimulationSeriesRun, SettingsOutOfRangeChangeNothing)
{
    DATABASE& database = *season->database;
    const struct {
        const char* why;
        int32_t mode, games, ballpark, off_days, second_team;
        SIMULATION_RESULT result;
    } cases[] = {
        {"more than a thousand games", 0, 1001, 0, 1, 0, SIMULATION_BAD_SETTINGS},
        {"a negative count", 0, -1, 0, 1, 0, SIMULATION_BAD_SETTINGS},
        {"an unknown mode", 5, 10, 0, 1, 0, SIMULATION_BAD_SETTINGS},
        {"an unknown park", 0, 10, 3, 1, 0, SIMULATION_BAD_SETTINGS},
        {"a club against itself", 0, 10, 0, 1, database.sim_module_team_ids[0], SIMULATION_NO_TEAMS},
    };
    // The raw length of the list, deleted games included, so even a game added and then flagged
    // would be noticed.
    const int32_t slots = season->world->scheduled_games.count;
    const int32_t second = database.sim_module_team_ids[1];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        database.sim_module_mode = c.mode;
        database.sim_module_games = c.games;
        database.sim_module_ballpark = c.ballpark;
        database.sim_module_off_days = c.off_days;
        // A 0 in the table stands for the club chosen in SetUp; only the last row replaces it,
        // with the first club's own id.
        database.sim_module_team_ids[1] = c.second_team ? c.second_team : second;
        SIMULATION_SERIES series;
        EXPECT_EQ(run_simulation_series(&series, &note_report), c.result);
        EXPECT_EQ(season->world->scheduled_games.count, slots);
    }
    // A refused run returns before the writer is reached, so the five rows together leave the
    // counter at 0.
    EXPECT_EQ(reports_written, 0);

    // No games (a count that was no number): an empty run and its report.
    database.sim_module_team_ids[1] = second;
    database.sim_module_mode = SIMULATION_NUMBER_OF_GAMES;
    database.sim_module_games = 0;
    database.sim_module_ballpark = 0;
    SIMULATION_SERIES series;
    // With a length of 0 the game loop is never entered, yet the run still counts as played and
    // the writer is called once.
    EXPECT_EQ(run_simulation_series(&series, &note_report), SIMULATION_PLAYED);
    EXPECT_TRUE(series.games.empty());
    EXPECT_EQ(reports_written, 1);
}

// The rows run in order on one database, so an accepted value stays in place while later rows try
// to replace it.
TEST_F(SimulationSeriesRun, SettingsAreCheckedBeforeTheyAreKept)
{
    DATABASE& database = *season->database;
    const struct {
        int32_t setting, value;
        bool kept;
    } cases[] = {
        {SIMULATION_SETTING_GAMES, 1000, true},   {SIMULATION_SETTING_GAMES, 1001, false},
        {SIMULATION_SETTING_GAMES, -1, false},    {SIMULATION_SETTING_MODE, 4, true},
        {SIMULATION_SETTING_MODE, 5, false},      {SIMULATION_SETTING_BALLPARK, 3, false},
        {SIMULATION_SETTING_OFF_DAYS, 4, true},   {SIMULATION_SETTING_OFF_DAYS, -1, false},
        {SIMULATION_SETTING_FIRST_TEAM, 0, true}, {SIMULATION_SETTING_SECOND_TEAM, 99999, false},
        {SIMULATION_SETTING_FIRST_LEAGUE, season->league->league_id, true},
        {SIMULATION_SETTING_SECOND_LEAGUE, 4242, false}, {42, 1, false},
    };
    for (const auto& c : cases) {
        const DATABASE_SIM_SETTINGS before{database.sim_module_games, database.sim_module_mode,
                                           database.sim_module_ballpark, database.sim_module_off_days,
                                           database.sim_module_team_ids[1], database.sim_module_league_ids[1]};
        // The third column is both the expected return value and whether the new value may be
        // stored; 42 is no setting at all and must be refused too.
        EXPECT_EQ(set_simulation_setting(c.setting, c.value), c.kept) << c.setting << " = " << c.value;
        if (!c.kept) {
            const DATABASE_SIM_SETTINGS after{database.sim_module_games, database.sim_module_mode,
                                              database.sim_module_ballpark, database.sim_module_off_days,
                                              database.sim_module_team_ids[1], database.sim_module_league_ids[1]};
            EXPECT_TRUE(after == before) << c.setting << " = " << c.value;
        }
    }
    // 1000 was accepted first, then 1001 and -1 were refused, so 1000 must still be there; the
    // same goes for the 4, which the refused -1 followed.
    EXPECT_EQ(database.sim_module_games, 1000);
    EXPECT_EQ(database.sim_module_off_days, 4);
}

}  // namespace
