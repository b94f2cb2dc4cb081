#include "model/league/standings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

struct TEAM_SPEC {
    const char* name;
    int16_t w;
    int16_t l;
};

using DIVISION_SPEC = std::vector<TEAM_SPEC>;
using SUB_LEAGUE_SPEC = std::vector<DIVISION_SPEC>;

// A league built from records; team ids are given in order of appearance,
// from 1, and every team's name is unique so it can be looked up by name.
class Standings : public ::testing::Test {
protected:
    void TearDown() override { current_database = nullptr; }

    void build(const std::vector<SUB_LEAGUE_SPEC>& sub_leagues, uint16_t games)
    {
        league.rules_schedule_games_per_team = games;
        league.league_state = 2;
        for (const SUB_LEAGUE_SPEC& sub_spec : sub_leagues) {
            SUB_LEAGUE* sub_league = new SUB_LEAGUE;
            for (const DIVISION_SPEC& division_spec : sub_spec) {
                DIVISION* division = new DIVISION;
                for (const TEAM_SPEC& spec : division_spec) {
                    TEAM* team = new TEAM(spec.name, "ABR", "Nicks");
                    team->team_id = database.teams.count + 1;
                    team->standing.w = spec.w;
                    team->standing.l = spec.l;
                    team->standing.g = static_cast<int16_t>(spec.w + spec.l);
                    database.teams.add(team);
                    division->add_team_id(team->team_id);
                }
                sub_league->divisions.add(division);
            }
            league.sub_leagues.add(sub_league);
        }
        current_database = &database;
    }

    TEAM* team(const char* name) const
    {
        for (int32_t i = 0; i < database.teams.count; ++i) {
            TEAM* t = static_cast<TEAM*>(database.teams.get(i));
            if (t->name.equals(name))
                return t;
        }
        ADD_FAILURE() << "no team " << name;
        return nullptr;
    }

    void expect_line(const char* name, double gb, int pos, int magic, int mark) const
    {
        const TEAM* t = team(name);
        SCOPED_TRACE(name);
        EXPECT_DOUBLE_EQ(t->standing.gb, gb);
        EXPECT_EQ(t->standing.pos, pos);
        EXPECT_EQ(t->standing.magic_number, magic);
        EXPECT_EQ(t->standings_mark, mark);
    }

    void expect_marks(const char* name, const char* prefix, int state) const
    {
        const TEAM* t = team(name);
        SCOPED_TRACE(name);
        EXPECT_STREQ(t->clinch_prefix.c_str(), prefix);
        EXPECT_EQ(t->clinch_state, state);
    }

    // Two divisions: East A 8-2, B 6-4, C 3-7; West D 7-3, F 5-5.
    void build_two_divisions(uint16_t games)
    {
        build({{{{"A", 8, 2}, {"B", 6, 4}, {"C", 3, 7}}, {{"D", 7, 3}, {"F", 5, 5}}}}, games);
    }

    DATABASE database{"Standings.lg"};
    LEAGUE league;
};

TEST_F(Standings, DivisionLinesAndMagicNumber)
{
    build({{{{"A", 10, 5}, {"B", 9, 6}, {"C", 5, 10}}}}, 162);
    calculate_standings(&league);
    EXPECT_NEAR(team("A")->standing.pct, 10.0 / 15, 1e-12);
    expect_line("A", 0.0, 1, 162 - 6 - 10 + 1, 1);
    expect_line("B", 1.0, 2, NO_MAGIC_NUMBER, 0);
    expect_line("C", 5.0, 3, NO_MAGIC_NUMBER, 0);
}

TEST_F(Standings, TiedLeadersShareFirstPlace)
{
    // X 10-4 and Y 11-5 are level on games behind; X has the better pct and
    // takes row 0, so it counts its magic number against Y, and Y against
    // itself.
    build({{{{"Y", 11, 5}, {"X", 10, 4}, {"Z", 4, 10}}}}, 162);
    calculate_standings(&league);
    expect_line("X", 0.0, 1, 162 - 5 - 10 + 1, 1);
    expect_line("Y", 0.0, 1, 162 - 5 - 11 + 1, 1);
    expect_line("Z", 6.0, 3, NO_MAGIC_NUMBER, 0);
}

TEST_F(Standings, NegativeGamesBehindShiftToZero)
{
    // A leads on pct but B has more games and wins: B is half a game ahead.
    build({{{{"A", 10, 5}, {"B", 14, 8}}}}, 162);
    calculate_standings(&league);
    expect_line("B", 0.0, 1, 162 - 5 - 14 + 1, 1);  // against A in row 1
    expect_line("A", 0.5, 2, NO_MAGIC_NUMBER, 0);
}

TEST_F(Standings, OrderTieBreaks)
{
    build({{{{"Able", 5, 5}, {"Baker", 5, 5}, {"Baker", 5, 5}, {"baker", 5, 5}, {"Sox", 5, 4}}}},
          162);
    TEAM* able = static_cast<TEAM*>(database.teams.get(0));
    TEAM* baker2 = static_cast<TEAM*>(database.teams.get(1));
    TEAM* baker3 = static_cast<TEAM*>(database.teams.get(2));
    TEAM* lower = static_cast<TEAM*>(database.teams.get(3));
    TEAM* sox = static_cast<TEAM*>(database.teams.get(4));
    calculate_standings(&league);
    struct CASE {
        const TEAM* first;
        const TEAM* second;
    } cases[] = {
        {sox, able},       // higher pct
        {baker2, able},    // the greater name first
        {lower, baker2},   // unsigned bytes, case-sensitive: 'b' > 'B'
        {baker3, baker2},  // same name: the higher id
    };
    for (const CASE& c : cases) {
        EXPECT_TRUE(standings_before_by_pct(c.first, c.second)) << c.first->team_id;
        EXPECT_FALSE(standings_before_by_pct(c.second, c.first)) << c.first->team_id;
    }
    // More wins, then more games, at an equal pct.
    able->standing = {20, 10, 10, 0, 0.5, 0.0, 0, 0};
    baker2->standing = {10, 5, 5, 0, 0.5, 0.0, 0, 0};
    EXPECT_TRUE(standings_before_by_pct(able, baker2));
    // Games behind first, then the pct order.
    able->standing.gb = 1.0;
    EXPECT_TRUE(standings_before_by_gb(baker2, able));
}

TEST_F(Standings, SingleTeamDivisionKeepsItsValues)
{
    build({{{{"Solo", 9, 1}}}}, 162);
    TEAM* solo = team("Solo");
    solo->standing.gb = 3.5;
    solo->standing.pos = 4;
    solo->standing.magic_number = 77;
    solo->standings_mark = 1;
    calculate_standings(&league);
    EXPECT_DOUBLE_EQ(solo->standing.pct, 0.9);
    expect_line("Solo", 3.5, 4, 77, 0);
    mark_playoff_teams(&league, false);
    expect_marks("Solo", "", 0);
}

TEST_F(Standings, OffseasonTeamWithoutGamesStaysOut)
{
    build({{{{"A", 10, 5}, {"New", 0, 0}, {"B", 9, 6}}}}, 162);
    league.league_state = 4;
    TEAM* fresh = team("New");
    fresh->standing.pos = 9;
    calculate_standings(&league);
    EXPECT_DOUBLE_EQ(fresh->standing.pct, 0.0);
    expect_line("New", 162.0, 9, 0, 0);
    expect_line("B", 1.0, 2, NO_MAGIC_NUMBER, 0);
}

TEST_F(Standings, WildCardRace)
{
    build_two_divisions(162);
    // No wild cards: only the division standings.
    calculate_wildcard_standings(&league);
    expect_line("A", 0.0, 1, 162 - 4 - 8 + 1, 1);
    expect_line("F", 2.0, 2, NO_MAGIC_NUMBER, 0);

    // One wild card: clear division winners leave the race with pos 0.
    league.playoff_wildcards = 1;
    calculate_wildcard_standings(&league);
    EXPECT_EQ(team("A")->standing.pos, 0);
    EXPECT_EQ(team("A")->standings_mark, 1);
    EXPECT_EQ(team("D")->standing.pos, 0);
    expect_line("B", 0.0, 1, 162 - 5 - 6 + 1, 2);
    expect_line("F", 1.0, 2, NO_MAGIC_NUMBER, 0);
    expect_line("C", 3.0, 3, NO_MAGIC_NUMBER, 0);

    // Two wild cards: the second holder is the reference.
    league.playoff_wildcards = 2;
    calculate_wildcard_standings(&league);
    expect_line("B", 0.0, 1, 162 - 7 - 6 + 1, 2);
    expect_line("F", 0.0, 1, 162 - 7 - 5 + 1, 2);
    expect_line("C", 2.0, 3, NO_MAGIC_NUMBER, 0);

    // As many wild cards as racers: no magic number.
    league.playoff_wildcards = 3;
    calculate_wildcard_standings(&league);
    expect_line("C", 0.0, 1, NO_MAGIC_NUMBER, 2);
}

TEST_F(Standings, TiedDivisionLeadersBothEnterTheRace)
{
    build({{{{"P", 8, 2}, {"Q", 8, 2}, {"C", 3, 7}}, {{"D", 7, 3}, {"F", 5, 5}}}}, 162);
    league.playoff_wildcards = 1;
    calculate_wildcard_standings(&league);
    // Q and P tie exactly; the greater name, Q, holds the wild card.
    expect_line("Q", 0.0, 1, 162 - 2 - 8 + 1, 2);
    expect_line("P", 0.0, 1, 162 - 2 - 8 + 1, 0);
    expect_line("F", 3.0, 3, NO_MAGIC_NUMBER, 0);
    EXPECT_EQ(team("D")->standing.pos, 0);
}

TEST_F(Standings, EmptyDivisionEndsTheWildCardRace)
{
    build({{{{"A", 8, 2}, {"B", 6, 4}}, {{"N1", 0, 0}, {"N2", 0, 0}}},
           {{{"D", 7, 3}, {"F", 5, 5}}}},
          162);
    league.league_state = 4;
    league.playoff_wildcards = 1;
    calculate_wildcard_standings(&league);
    // The later sub-league keeps its division values.
    expect_line("D", 0.0, 1, 162 - 5 - 7 + 1, 1);
    expect_line("F", 2.0, 2, NO_MAGIC_NUMBER, 0);
}

TEST_F(Standings, ClinchMarksWithGamesLeft)
{
    // Two games left: the leaders' magic numbers are 1, the wild card's 2.
    build_two_divisions(12);
    league.playoff_wildcards = 1;
    mark_playoff_teams(&league, true);
    expect_marks("A", "", 0);
    expect_marks("D", "", 0);
    expect_marks("B", "", 0);
    expect_marks("F", "", 0);
    EXPECT_EQ(team("F")->race_games_behind, 1);  // the smaller of division 2, race 1
    expect_marks("C", "", 3);                    // 3 games out, 2 to play
    EXPECT_EQ(team("C")->race_games_behind, 3);

    // As if the season ended today: every current leader and wild card.
    mark_playoff_teams(&league, false);
    expect_marks("A", "x-", 1);
    expect_marks("D", "x-", 1);
    expect_marks("B", "z-", 2);
    expect_marks("F", "", 0);
    expect_marks("C", "", 3);
    // The division values are back when the marking returns.
    expect_line("B", 2.0, 2, NO_MAGIC_NUMBER, 0);
    expect_line("A", 0.0, 1, 12 - 4 - 8 + 1, 1);
}

TEST_F(Standings, ClinchMarksAtSeasonEnd)
{
    build_two_divisions(10);
    league.playoff_wildcards = 1;
    mark_playoff_teams(&league, true);
    expect_marks("A", "x-", 1);
    expect_marks("D", "x-", 1);
    // Two games out of its division with none to play, but the wild card:
    // its division deficit stays in race_games_behind.
    expect_marks("B", "z-", 2);
    expect_marks("F", "", 3);
    expect_marks("C", "", 3);
    EXPECT_EQ(team("B")->race_games_behind, 2);
}

TEST_F(Standings, SplitSeasonGetsNoMarksWhileClinching)
{
    build_two_divisions(10);
    league.split_season = 1;
    team("A")->clinch_prefix.set("x-");
    team("A")->clinch_state = 1;
    mark_playoff_teams(&league, true);
    expect_marks("A", "", 0);
    expect_line("A", 0.0, 1, 10 - 4 - 8 + 1, 1);
}

TEST_F(Standings, SplitSeasonHalfWinners)
{
    // Two games a half. A wins the first half 2-0, B the second 2-0.
    build({{{{"A", 2, 2}, {"B", 1, 3}, {"C", 3, 1}}}}, 4);
    league.league_id = 7;
    league.split_season = 1;
    database.world = new WORLD(&database);
    auto add_game = [&](int32_t away, int32_t home, int away_runs, int home_runs) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 7;
        game->away_team = away;
        game->home_team = home;
        game->runs[0] = static_cast<uint8_t>(away_runs);
        game->runs[1] = static_cast<uint8_t>(home_runs);
        game->played = 1;
        database.world->scheduled_games.add(game);
        return game;
    };
    add_game(2, 1, 9, 0)->deleted = 1;                // not counted
    add_game(2, 1, 9, 0)->league_id = 8;              // another league's game
    add_game(2, 1, 9, 0)->game_type = GAME_TYPE_EXHIBITION;
    add_game(2, 1, 3, 5);                             // A beats B
    add_game(3, 1, 1, 2);                             // A beats C
    add_game(3, 2, 0, 4);                             // B beats C
    SCHEDULED_GAME* late_b = add_game(1, 2, 1, 6);    // B beats A
    SCHEDULED_GAME* late_c = add_game(1, 3, 2, 3);    // C beats A
    add_game(3, 2, 2, 4);                             // B beats C

    mark_playoff_teams(&league, false);
    expect_marks("A", "", 1);
    expect_marks("B", "", 1);
    expect_marks("C", "", 0);
    EXPECT_EQ(team("A")->playoff_sort_key, 1500);
    EXPECT_EQ(team("B")->playoff_sort_key, 1250);
    EXPECT_EQ(team("C")->division_sort_key, 3);

    // A wins both halves: the division's best pct after A qualifies too.
    late_b->runs[0] = 9;
    late_c->runs[0] = 9;
    mark_playoff_teams(&league, false);
    expect_marks("A", "", 1);
    expect_marks("C", "", 1);
    expect_marks("B", "", 0);

    // While clinching, a split season gets no marks.
    mark_playoff_teams(&league, true);
    expect_marks("A", "", 0);
}

TEST_F(Standings, StandingsOnADate)
{
    build({{{{"A", 0, 0}, {"B", 0, 0}}, {{"Solo", 0, 0}}}}, 162);
    for (int32_t i = 0; i < database.teams.count; ++i)
        static_cast<TEAM*>(database.teams.get(i))->league_id = 7;
    database.world = new WORLD(&database);
    auto add_game = [&](uint8_t day, int away_runs, int home_runs) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 7;
        game->away_team = 2;  // B at A
        game->home_team = 1;
        game->day = day;
        game->month = 5;
        game->year = 2013;
        game->runs[0] = static_cast<uint8_t>(away_runs);
        game->runs[1] = static_cast<uint8_t>(home_runs);
        game->played = 1;
        database.world->scheduled_games.add(game);
        return game;
    };
    add_game(1, 1, 2);
    add_game(2, 0, 3);
    add_game(3, 5, 4);
    add_game(4, 9, 0);                // after the date
    add_game(2, 9, 0)->played = 0;
    add_game(2, 9, 0)->deleted = 1;
    add_game(2, 9, 0)->league_id = 8;
    add_game(2, 9, 0)->game_type = GAME_TYPE_SPRING_TRAINING;
    TEAM* solo = team("Solo");
    solo->alternate_gb = 4.5;

    CALENDAR_DATE date;
    date.set_date(5, 2013, 3);
    date.hour = 20;
    calculate_standings_on_date(&league, date);
    EXPECT_NEAR(team("A")->alternate_pct, 2.0 / 3, 1e-12);
    EXPECT_NEAR(team("B")->alternate_pct, 1.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(team("A")->alternate_gb, 0.0);
    EXPECT_DOUBLE_EQ(team("B")->alternate_gb, 1.0);
    EXPECT_DOUBLE_EQ(solo->alternate_pct, 0.0);
    EXPECT_DOUBLE_EQ(solo->alternate_gb, 4.5);

    date.set_date(5, 2013, 1);
    calculate_standings_on_date(&league, date);
    EXPECT_DOUBLE_EQ(team("A")->alternate_pct, 1.0);
    EXPECT_DOUBLE_EQ(team("B")->alternate_gb, 1.0);
}

TEST_F(Standings, FirstRoundByes)
{
    struct CASE {
        int32_t qualifiers, byes, matchups;
    } cases[] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 2}, {4, 0, 2}, {5, 3, 4},
                 {6, 2, 4}, {7, 1, 4}, {8, 0, 4}, {9, 7, 8}};
    for (const CASE& c : cases) {
        int32_t byes = count_first_round_byes(c.qualifiers);
        EXPECT_EQ(byes, c.byes) << c.qualifiers;
        EXPECT_EQ((c.qualifiers + byes) / 2, c.matchups) << c.qualifiers;
    }
}

TEST_F(Standings, CustomBracketMarksItsSlots)
{
    build_two_divisions(162);
    league.custom_playoffs = 1;
    league.playoff_qualifiers[0][0][0] = 1;                           // East, place 1
    league.playoff_qualifiers[0][LEAGUE_QUALIFIER_ROWS - 1][0] = 1;   // wild card 1
    PLAYOFF_SLOT& home = league.playoff_bracket[0][0][0];
    home.position = 1;
    PLAYOFF_SLOT& away = league.playoff_bracket[0][0][1];
    away.wildcard = 1;
    // A second matchup lies beyond the round of two qualifiers.
    league.playoff_bracket[1][0][0].division = 1;
    league.playoff_bracket[1][0][0].position = 2;

    mark_playoff_teams(&league, false);
    expect_marks("A", "", 1);
    expect_marks("D", "", 2);  // the most wins outside the qualifying places
    expect_marks("F", "", 0);

    // Not while clinching, and not with the playoffs disabled.
    mark_playoff_teams(&league, true);
    expect_marks("A", "", 0);
    league.playoffs_disabled = 1;
    mark_playoff_teams(&league, false);
    expect_marks("A", "x-", 1);
    expect_marks("D", "x-", 1);

    // By seeding: seed 1 is the better pct, 255 names none.
    league.playoffs_disabled = 0;
    league.round_matchup[0] = 1;
    home.seed = 1;
    away.seed = 255;
    mark_playoff_teams(&league, false);
    expect_marks("A", "", 1);
    expect_marks("D", "", 0);
}

TEST_F(Standings, SeasonProgress)
{
    build({{{{"A", 50, 31}, {"B", 40, 40}}}}, 162);
    EXPECT_EQ(get_season_progress(&league), 50);
    team("A")->standing = {};
    team("B")->standing = {};
    EXPECT_EQ(get_season_progress(&league), 0);
    league.rules_schedule_games_per_team = 0;
    EXPECT_EQ(get_season_progress(&league), 0);
}

}  // namespace

namespace {

TEST(StandingsHistory, StaffAndManagerLinesFollowTheStandings)
{
    DATABASE database("History.lg");
    database.world = new WORLD(&database);
    auto* league = new LEAGUE;
    league->league_id = 1;
    league->season_year = 2014;
    league->league_state = 2;
    league->rules_schedule_games_per_team = 162;
    database.world->leagues.add(league);
    auto* division = new DIVISION;
    auto* sub_league = new SUB_LEAGUE;
    for (int16_t wins : {9, 10}) {
        TEAM* team = new TEAM("City", "CTY", "Nicks");
        team->team_id = database.teams.count + 1;
        team->league_id = 1;
        team->standing.w = wins;
        team->standing.l = static_cast<int16_t>(15 - wins);
        team->standing.g = 15;
        database.teams.add(team);
        division->add_team_id(team->team_id);
    }
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    auto* coach = new COACH;
    coach->id = 1;
    database.coaches.add(coach);
    TEAM* first = database.get_team(1);
    first->manager = 1;
    auto* manager = new HUMAN_MANAGER;
    database.human_managers.add(manager);
    first->human_team = 1;
    first->human_id = 1;
    current_database = &database;

    calculate_standings(league);
    TEAM_HISTORY* staff_line = coach->get_team_history(2014, 1, false);
    TEAM_HISTORY* manager_line = manager->get_team_history(1, 2014, false);
    ASSERT_NE(staff_line, nullptr);
    ASSERT_NE(manager_line, nullptr);
    EXPECT_EQ(staff_line->pos, 2);
    EXPECT_DOUBLE_EQ(staff_line->gb, 1.0);
    EXPECT_EQ(manager_line->pos, 2);
    EXPECT_DOUBLE_EQ(manager_line->gb, 1.0);
    EXPECT_EQ(coach->experience, 1);  // his first season with an entry

    // The next computation updates the same lines; the offseason leaves them.
    first->standing.w = 11;
    first->standing.l = 4;
    calculate_standings(league);
    EXPECT_EQ(coach->team_histories.count, 1);
    EXPECT_EQ(staff_line->pos, 1);
    EXPECT_EQ(manager_line->pos, 1);
    league->league_state = 4;
    first->standing.l = 9;
    first->standing.g = 20;
    calculate_standings(league);
    EXPECT_EQ(staff_line->pos, 1);
    EXPECT_DOUBLE_EQ(manager_line->gb, 0.0);
    current_database = nullptr;
}

}  // namespace

// ---- Spring-training and predicted standings --------------------------------

namespace {

TEST_F(Standings, SpringTrainingStandings)
{
    // Divisions {A B C}, {E F}, {Solo}: ids 1 to 6.
    build({{{{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}}, {{"E", 0, 0}, {"F", 0, 0}}, {{"Solo", 0, 0}}}}, 162);
    for (int32_t i = 0; i < database.teams.count; ++i)
        static_cast<TEAM*>(database.teams.get(i))->league_id = 7;
    database.world = new WORLD(&database);
    auto add_game = [&](int32_t away, int32_t home, int away_runs, int home_runs) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 7;
        game->away_team = away;
        game->home_team = home;
        game->day = 10;
        game->month = 3;
        game->year = 2014;
        game->game_type = GAME_TYPE_SPRING_TRAINING;
        game->runs[0] = static_cast<uint8_t>(away_runs);
        game->runs[1] = static_cast<uint8_t>(home_runs);
        game->played = 1;
        database.world->scheduled_games.add(game);
        return game;
    };
    add_game(3, 1, 1, 2);  // A 1-0
    add_game(2, 3, 3, 1);  // B 3-1, C 1-4
    add_game(3, 2, 2, 4);
    add_game(2, 3, 5, 0);
    add_game(3, 2, 6, 2);
    add_game(4, 5, 1, 0);  // E 2-2 and F 1-1: level on pct and margin
    add_game(5, 4, 2, 1);
    add_game(4, 6, 3, 2);
    add_game(6, 4, 4, 3);  // Solo 1-1
    add_game(2, 1, 9, 0)->game_type = GAME_TYPE_REGULAR_SEASON;
    add_game(2, 1, 9, 0)->played = 0;
    team("Solo")->alternate_gb = 4.5;

    calculate_spring_training_standings(&league);
    struct CASE {
        const char* name;
        double pct;
        double gb;
    };
    // A leads on pct, but B's 3-1 is half a game better than A's 1-0: the
    // negative lead is shifted away. Solo, alone in its division, keeps its gb.
    const CASE cases[] = {
        {"A", 1.0, 0.5}, {"B", 0.75, 0.0}, {"C", 0.2, 2.5},
        {"E", 0.5, 0.0}, {"F", 0.5, 0.0}, {"Solo", 0.5, 4.5},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(team(c.name)->alternate_pct, c.pct);
        EXPECT_DOUBLE_EQ(team(c.name)->alternate_gb, c.gb);
    }
}

TEST_F(Standings, PredictedStandings)
{
    build({{{{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}}, {{"Solo", 0, 0}}}}, 162);
    team("A")->predicted_record = {162, 100, 62, 0.617, 0.0};
    team("B")->predicted_record = {85, 60, 25, 0.706, 0.0};  // best pct, smaller margin
    team("C")->predicted_record = {162, 60, 102, 0.370, 0.0};
    team("Solo")->predicted_record = {162, 81, 81, 0.5, 7.0};
    team("A")->alternate_gb = 2.0;

    calculate_predicted_standings(&league);
    // Against B A is 1.5 games ahead; shifted, A leads and B trails by 1.5.
    EXPECT_DOUBLE_EQ(team("A")->predicted_record.gb, 0.0);
    EXPECT_DOUBLE_EQ(team("B")->predicted_record.gb, 1.5);
    EXPECT_DOUBLE_EQ(team("C")->predicted_record.gb, 40.0);
    EXPECT_DOUBLE_EQ(team("Solo")->predicted_record.gb, 7.0);
    EXPECT_DOUBLE_EQ(team("A")->alternate_pct, 0.617);
    EXPECT_DOUBLE_EQ(team("B")->alternate_pct, 0.706);
    EXPECT_DOUBLE_EQ(team("Solo")->alternate_pct, 0.5);
    EXPECT_DOUBLE_EQ(team("A")->alternate_gb, 2.0);
    EXPECT_EQ(team("A")->predicted_record.wins, 100);
}

// ---- Marks of leagues whose qualifiers go to their association's playoffs.

// Two leagues of one association, one sub-league each: league 1 with two
// divisions (teams 1, 2 | 3, 4), league 2 with one (teams 5, 6).
class AssociationMarks : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        current_database = &database;
        association = new ASSOCIATION;
        association->association_id = 1;
        association->disable_playoffs = 0;
        database.world->associations.add(association);
        first = add_league({{{60, 40}, {50, 50}}, {{55, 45}, {58, 42}}});
        second = add_league({{{70, 30}, {40, 60}}});
        calculate_standings(first);
        calculate_standings(second);
    }

    void TearDown() override { current_database = nullptr; }

    LEAGUE* add_league(const std::vector<std::vector<std::pair<int16_t, int16_t>>>& divisions)
    {
        auto* league = new LEAGUE;
        league->league_id = database.world->leagues.count + 1;
        league->association_id = 1;
        league->playoffs_disabled = 1;
        league->league_state = 2;
        league->rules_schedule_games_per_team = 162;
        auto* sub_league = new SUB_LEAGUE;
        for (const auto& records : divisions) {
            auto* division = new DIVISION;
            for (const auto& record : records) {
                TEAM* team = new TEAM("City", "CTY", "Nicks");
                team->team_id = database.teams.count + 1;
                team->league_id = league->league_id;
                team->standing.w = record.first;
                team->standing.l = record.second;
                team->standing.g = static_cast<int16_t>(record.first + record.second);
                database.teams.add(team);
                division->add_team_id(team->team_id);
            }
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
        database.world->leagues.add(league);
        association->leagues.push_back(league->league_id);
        return league;
    }

    PLAYOFF_SLOT* add_slot(int32_t league_id, uint8_t position, uint8_t division = 0, uint8_t wildcard = 0)
    {
        auto* slot = new PLAYOFF_SLOT;
        slot->league_id = league_id;
        slot->position = position;
        slot->division = division;
        slot->wildcard = wildcard;
        association->slots.add(slot);
        return slot;
    }

    // The clinch states of teams 1 to 6 as digits.
    std::string states() const
    {
        std::string text;
        for (int32_t id = 1; id <= 6; ++id)
            text += static_cast<char>('0' + database.get_team(id)->clinch_state);
        return text;
    }

    DATABASE database{"AssociationMarks.lg"};
    ASSOCIATION* association = nullptr;
    LEAGUE* first = nullptr;
    LEAGUE* second = nullptr;
};

TEST_F(AssociationMarks, SlotsOfTheLeagueByQualifyingMode)
{
    add_slot(1, 1);
    add_slot(2, 1);
    add_slot(1, 1, 1);
    add_slot(1, 0, 0, 1);
    PLAYOFF_SLOT* bye = add_slot(1, 2);
    bye->bye = 1;
    add_slot(2, 2);

    // Mode 0: the champion, else the most wins; league 2's slots are its own.
    association->qualifying_mode = 0;
    mark_playoff_teams(first, false);
    EXPECT_EQ(states(), "100000");
    first->champion_team_id = 4;
    mark_playoff_teams(first, true);
    EXPECT_EQ(states(), "000100");
    EXPECT_STREQ(database.get_team(4)->clinch_prefix.c_str(), "");

    // Mode 1: position 1 the champion, the others the loser of the final.
    association->qualifying_mode = 1;
    auto* final_series = new PLAYOFF_SERIES;
    final_series->team_id0 = 4;
    final_series->team_id1 = 3;
    final_series->result0 = 4;
    final_series->result1 = 1;
    first->playoff_series.add(final_series);
    mark_playoff_teams(first, false);
    EXPECT_EQ(states(), "001100");
    first->playoff_series.remove_all();
    first->champion_team_id = 0;
    mark_playoff_teams(first, false);
    EXPECT_EQ(states(), "100100");  // no series: wins rank 2

    // Mode 2: division places and the wild card (status 2).
    association->qualifying_mode = 2;
    mark_playoff_teams(first, false);
    EXPECT_EQ(states(), "102100");
    mark_playoff_teams(second, false);
    EXPECT_EQ(states(), "102111");
    // The division standings are back in place afterwards.
    EXPECT_EQ(database.get_team(4)->standings_mark, 1);
}

TEST_F(AssociationMarks, SeededSlotsMarkTheAssociationsQualifiers)
{
    association->qualifying_mode = 2;
    association->matchup_mode[0] = 1;
    add_slot(1, 1)->seed = 1;
    add_slot(2, 1)->seed = 3;
    add_slot(1, 1, 1)->seed = 2;
    add_slot(2, 2)->seed = 9;  // beyond the qualifiers
    // Qualifiers by pct: team 5 (.700), team 1 (.600), team 4 (.580), team 6.
    mark_playoff_teams(first, false);
    EXPECT_EQ(states(), "100110");
}

TEST_F(AssociationMarks, WithoutAssociationPlayoffsTheLeagueMarksAsUsual)
{
    add_slot(1, 2);
    association->qualifying_mode = 2;
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        association->disable_playoffs = variant == 0;
        first->playoffs_disabled = variant == 0;
        mark_playoff_teams(first, false);
        EXPECT_EQ(states(), "100100");
        EXPECT_STREQ(database.get_team(1)->clinch_prefix.c_str(), "x-");
    }
}

}  // namespace

TEST_F(Standings, HalfSeasonRecordsSplitTheTeamsOwnGames)
{
    // A plays 162 games and wins exactly its games 81 and 82 besides every
    // odd-numbered one, so where the first half ends shows in both halves.
    build({{{{"A", 0, 0}, {"B", 0, 0}}}}, 162);
    league.league_id = 3;
    database.world = new WORLD(&database);
    // A game that is not played yet is not numbered.
    auto* unplayed = new SCHEDULED_GAME;
    unplayed->league_id = 3;
    unplayed->home_team = 1;
    unplayed->away_team = 2;
    database.world->scheduled_games.add(unplayed);
    for (int32_t n = 1; n <= 162; ++n) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 3;
        game->away_team = 2;
        game->home_team = 1;
        const bool a_wins = n % 2 == 1 || n == 82;
        game->runs[1] = a_wins ? 5 : 1;
        game->runs[0] = 3;
        game->played = 1;
        database.world->scheduled_games.add(game);
    }
    struct CASE {
        int32_t games_per_team;
        int32_t half;
        int16_t wins;
        int16_t losses;
        const char* why;
    };
    const CASE cases[] = {
        {162, 1, 41, 40, "games 1-81: the odd ones, 81 among them"},
        {162, 2, 41, 40, "games 82-162: 82 and the odd ones from 83"},
        {161, 1, 40, 40, "half of 161 rounds down to 80 games"},
        {161, 2, 42, 40, "the second half then starts with game 81"},
        {162, 3, 0, 0, "there is no third half"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        WIN_LOSS_RECORD record;
        record.wins = 99;
        calculate_half_season_record(team("A"), 3, c.half, c.games_per_team, &record);
        EXPECT_EQ(record.wins, c.wins);
        EXPECT_EQ(record.losses, c.losses);
        EXPECT_EQ(record.games, 0);
    }
    WIN_LOSS_RECORD b_record;
    calculate_half_season_record(team("B"), 3, 2, 162, &b_record);
    EXPECT_EQ(b_record.wins, 40);
    EXPECT_EQ(b_record.losses, 41);
    EXPECT_NEAR(b_record.pct, 40.0 / 81.0, 1e-12);
}

// Every page, box and report writes games behind through this one rule;
// the forms differ only in how a half game reads.
TEST(GamesBehindText, EachFormOverWholeHalfAndLeadingFigures)
{
    const std::string HALF = "\xBD";
    const struct {
        double gb;
        std::string half_sign, decimal, one_decimal;
        const char* why;
    } cases[] = {
        {0.0, "-", "-", "-", "level with the leader"},
        {0.5, HALF, "0.5", ".5", "half a game: the sign alone"},
        {3.0, "3", "3", "3.0", "whole games"},
        {3.5, "3" + HALF, "3.5", "3.5", "whole games and a half"},
        {12.5, "12" + HALF, "12.5", "12.5", "two digits"},
        {-0.5, "-" + HALF, "-0.5", "-0.5", "a lead of half a game keeps its sign"},
        {-1.5, "-1" + HALF, "-1.5", "-1.5", "a lead of a game and a half"},
        {-2.0, "-2", "-2", "-2.0", "a lead of whole games"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(games_behind_text(c.gb), c.half_sign) << c.why;
        EXPECT_EQ(games_behind_text(c.gb, GAMES_BEHIND_DECIMAL), c.decimal) << c.why;
        EXPECT_EQ(games_behind_text(c.gb, GAMES_BEHIND_ONE_DECIMAL), c.one_decimal) << c.why;
    }
}
