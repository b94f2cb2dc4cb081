/*
 * Runs the league's playoff steps on a small world in memory: it builds leagues from win-loss
 * records, starts playoffs, marks series as won and checks pairings, home field, champions and
 * offseason events. The fixture's database is also the global one, which the code under test
 * reads. Team ids count up from 1 across the leagues of a test, so the expected texts depend on
 * the order of creation. A bracket test starts the playoffs, finishes the current round and then
 * advances, in that order, because advancing returns false while a series is open with games
 * ahead.
 */
#include "model/league/league.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/season_test_world.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/txt_file_cache.h"

namespace {

using RECORD = std::pair<int16_t, int16_t>;  // wins, losses

// GoogleTest builds a new fixture for each test, so date, leagues and ids start over, and tests do
// not see one another's data.
class LeaguePlayoffFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        world = database.world;
        // The arguments are month, year and day: 30 September 2021, which comes back as 20210930
        // in the champion's history line.
        world->current_date.set_date(9, 2021, 30);
        current_database = &database;
    }

    // The global is cleared while the database member is still alive, so it is not left pointing
    // at a destroyed object.
    void TearDown() override { current_database = nullptr; }

    // One sub-league, one division; team ids in order of creation from 1.
    LEAGUE* add_league(const std::vector<RECORD>& records)
    {
        auto* league = new LEAGUE;
        // The id follows the list's length, so emptying the list inside a test makes the next
        // league number 1 again.
        league->league_id = world->leagues.count + 1;
        league->league_state = 3;
        league->rules_schedule_games_per_team = 162;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        for (const RECORD& record : records)
            add_test_team(&database, league->league_id, division, record.first, record.second);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        world->leagues.add(league);
        return league;
    }

    // Ties both directions: the association lists the league ids, and each league carries the
    // association's id, which association_of follows. The league passed first is the one the tests
    // expect to run the association's steps.
    ASSOCIATION* add_association(const std::vector<LEAGUE*>& leagues)
    {
        auto* association = new ASSOCIATION;
        association->association_id = world->associations.count + 1;
        association->disable_playoffs = 0;
        association->name.set("Grand Union");
        for (LEAGUE* league : leagues) {
            association->leagues.push_back(league->league_id);
            league->association_id = association->association_id;
        }
        world->associations.add(association);
        return association;
    }

    // A winner of 0 leaves the series open; another value finishes it without results. No games
    // are scheduled, so a test that wants the round to go on has to add one.
    PLAYOFF_SERIES* add_series(LEAGUE* league, int32_t team_a, int32_t team_b, int32_t winner)
    {
        auto* series = new PLAYOFF_SERIES;
        series->team_id0 = team_a;
        series->team_id1 = team_b;
        series->best_of = 7;
        if (winner) {
            series->winner = winner;
            series->finished = 1;
        }
        league->playoff_series.add(series);
        return series;
    }

    // Counts the events instead of testing for one, so that a calendar laid out twice shows up as
    // 2.
    int32_t count_offseason_events(int32_t league_id) const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < world->league_events.count; ++i) {
            auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
            if (event && event->league_id == league_id && event->type == LEAGUE_EVENT_OFFSEASON_STARTS)
                ++count;
        }
        return count;
    }

    SCHEDULED_GAME* add_regular_game(int32_t league_id, int32_t days_ahead, bool played)
    {
        auto* game = new SCHEDULED_GAME;
        // The date is a copy, so moving it forward leaves the world's current day alone.
        CALENDAR_DATE date = world->current_date;
        date.add_days(days_ahead);
        game->league_id = league_id;
        game->home_team = 1;
        game->away_team = 2;
        game->day = static_cast<uint8_t>(date.day);
        game->month = static_cast<uint8_t>(date.month);
        game->year = static_cast<int16_t>(date.year);
        game->played = played ? 1 : 0;
        world->add_scheduled_game(game);
        return game;
    }

    // Sub-leagues of divisions of records; team ids from 1 in that order.
    LEAGUE* add_structured_league(const std::vector<std::vector<std::vector<RECORD>>>& sub_leagues)
    {
        // The braces nest as sub-leagues, divisions, teams, each team a pair of wins and losses:
        // {{{{90, 72}, {85, 77}}}} is one sub-league with one division of two teams.
        auto* league = new LEAGUE;
        league->league_id = world->leagues.count + 1;
        league->name.set("Test League");
        league->league_state = 2;
        league->season_year = 2021;
        league->rules_schedule_games_per_team = 162;
        for (size_t s = 0; s < sub_leagues.size(); ++s) {
            auto* sub_league = new SUB_LEAGUE;
            for (const auto& records : sub_leagues[s]) {
                auto* division = new DIVISION;
                for (const RECORD& record : records) {
                    TEAM* team = add_test_team(&database, league->league_id, division, record.first, record.second);
                    // Unlike add_league, this sets the sub-league on the team, which reseeding and
                    // the all-star rule of custom brackets read.
                    team->sub_league_id = static_cast<int32_t>(s);
                }
                sub_league->divisions.add(division);
            }
            league->sub_leagues.add(sub_league);
        }
        world->leagues.add(league);
        return league;
    }

    TEAM* team(int32_t id) { return database.get_team(id); }

    // A played regular-season game the winner won 5-4 at home.
    void add_result(int32_t league_id, int32_t winner, int32_t loser)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->home_team = winner;
        game->away_team = loser;
        game->day = 1;
        game->month = 5;
        game->year = 2021;
        game->played = 1;
        // Index 1 is the home side, so the 5 runs go to the winner.
        game->runs[1] = 5;
        game->runs[0] = 4;
        world->add_scheduled_game(game);
    }

    const PLAYOFF_SERIES* series(const LEAGUE* league, int32_t index) const
    {
        return static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(index));
    }

    // "away@home" of each unplayed game of that type, in list order.
    std::string games_of_type(int16_t type) const
    {
        std::string text;
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
            if (game->game_type != type || game->played || game->deleted)
                continue;
            // An entry ends with a space, so a game between single-digit ids takes four characters
            // and a test can count games by the text's length.
            text += std::to_string(game->away_team) + "@" + std::to_string(game->home_team) + " ";
        }
        return text;
    }

    // "away-home" of each series, in list order.
    static std::string pairs_of(const LEAGUE* league)
    {
        std::string text;
        for (int32_t i = 0; i < league->playoff_series.count; ++i) {
            auto* s = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(i));
            // The missing side of a bye prints as 0, so team 1 with a bye reads 1@0 and an empty
            // slot 0@0.
            text += std::to_string(s->team_id0) + "@" + std::to_string(s->team_id1) + " ";
        }
        return text;
    }

    // Every series of the current round won by the side given, in order.
    void finish_round(LEAGUE* league, const std::vector<int32_t>& winners)
    {
        // Winners are matched to the open series of the round in list order. Byes are already
        // finished and need no entry; a shorter list leaves the remaining series open.
        size_t k = 0;
        for (int32_t i = 0; i < league->playoff_series.count && k < winners.size(); ++i) {
            auto* s = static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(i));
            if (s->round != league->playoff_round || s->finished)
                continue;
            (winners[k] == s->team_id0 ? s->result0 : s->result1) = static_cast<uint8_t>(s->best_of / 2 + 1);
            // Here the series is finished and its winner set, from the majority written above: 3
            // for a best of 5. A failing ASSERT ends this helper, not the test that called it.
            ASSERT_TRUE(league->check_series_decided(s));
            ++k;
        }
    }

    DATABASE database{"LeaguePlayoffFlow.lg"};
    WORLD* world = nullptr;
};

TEST_F(LeaguePlayoffFlow, DivisionWinnerMeetsTheWildCard)
{
    // Team 2 leads at .700, team 3 follows at .600 and takes the one wild card, and team 1 at .500
    // stays out.
    LEAGUE* league = add_league({{50, 50}, {70, 30}, {60, 40}});
    league->playoff_wildcards = 1;
    league->round_best_of[0] = 7;
    // The start draws the newspaper's numbers anew.
    const int32_t before = league->random_values[0];
    ASSERT_TRUE(league->start_playoffs());
    EXPECT_NE(league->random_values[0], before);
    EXPECT_GE(league->random_values[3], 1);
    EXPECT_LE(league->random_values[3], 10000000);
    ASSERT_EQ(league->playoff_series.count, 1);
    auto* series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(0));
    EXPECT_EQ(series->team_id1, 2);  // the best record hosts
    EXPECT_EQ(series->team_id0, 3);
    EXPECT_EQ(series->best_of, 7);
    std::string pattern;
    // Turns the schedule into days from today with H where team 2 is at home: two games at home,
    // three away, two at home, with a day off at each change of place.
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        EXPECT_EQ(game->game_type, GAME_TYPE_PLAYOFF);
        pattern += std::to_string(game->get_date().days_since(world->current_date));
        pattern += game->home_team == 2 ? "H " : "A ";
    }
    EXPECT_EQ(pattern, "1H 2H 4A 5A 6A 8H 9H ");

    // Team 2 carries the division winner's bonus, 700 + 1000, while the wild card keeps its plain
    // 600.
    EXPECT_EQ(team(2)->playoff_sort_key, 1700);
    EXPECT_EQ(team(3)->playoff_sort_key, 600);
    EXPECT_EQ(team(3)->is_wild_card, 1);
    EXPECT_EQ(team(1)->playoff_marker, 0);

    // The games are emptied so that the count below covers the second start alone: five for a best
    // of 5. One series, not two, shows that the earlier bracket was cleared.
    world->scheduled_games.remove_all();
    league->round_best_of[0] = 5;
    ASSERT_TRUE(league->start_playoffs());
    EXPECT_EQ(league->playoff_series.count, 1);
    EXPECT_EQ(world->scheduled_games.count, 5);

    // A lone team has nobody to meet.
    LEAGUE* lonely = add_league({{10, 10}});
    // One seed makes 1 / 2 = 0 pairs; the start still succeeds, with an empty series list.
    EXPECT_TRUE(lonely->start_playoffs());
    EXPECT_EQ(lonely->playoff_series.count, 0);
    league->playoffs_disabled = 1;
    EXPECT_FALSE(league->start_playoffs());
}

TEST_F(LeaguePlayoffFlow, OwnTitleAndTheOffseason)
{
    LEAGUE* league = add_league({{70, 30}, {60, 40}});
    PLAYOFF_SERIES* final_series = add_series(league, 2, 1, 0);
    // The unplayed game is what keeps the round open. Without it the series would count as stuck,
    // and the first advance would already start the offseason.
    league->add_playoff_game(world->current_date, 2, 1);
    EXPECT_FALSE(league->advance_playoffs());
    EXPECT_EQ(league->champion_team_id, 0);
    EXPECT_EQ(count_offseason_events(1), 0);

    // Four wins are the majority of a best of 7, and result0 belongs to team_id0, so team 2 takes
    // the title.
    final_series->result0 = 4;
    ASSERT_TRUE(final_series->check_decided());
    EXPECT_TRUE(league->advance_playoffs());
    EXPECT_EQ(league->champion_team_id, 2);
    EXPECT_TRUE(world->is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, 1, 1));
    // Once is enough while the event is ahead.
    EXPECT_TRUE(league->advance_playoffs());
    EXPECT_EQ(count_offseason_events(1), 1);

    // start_offseason also takes the champion from a decided final.
    LEAGUE* other = add_league({{70, 30}, {60, 40}});
    // Ids go on counting across leagues, so this league holds teams 3 and 4.
    add_series(other, 3, 4, 4);
    other->start_offseason();
    EXPECT_EQ(other->champion_team_id, 4);
    EXPECT_EQ(count_offseason_events(2), 1);
}

TEST_F(LeaguePlayoffFlow, SeriesLookupsFallBackToTheAssociation)
{
    LEAGUE* first = add_league({{70, 30}, {60, 40}});
    LEAGUE* second = add_league({{70, 30}, {60, 40}});
    ASSOCIATION* association = add_association({first, second});
    PLAYOFF_SERIES* own = add_series(first, 1, 2, 0);
    // Team 1 comes from the first league and team 3 from the second, a pairing that neither league
    // has in its own list.
    association->create_series(1, 3);
    auto* shared = static_cast<PLAYOFF_SERIES*>(association->series.get(0));
    // The ids are given in the opposite order to the stored series, which must not matter.
    EXPECT_EQ(first->find_playoff_series(2, 1), own);
    EXPECT_EQ(first->find_playoff_series(3, 1), shared);
    EXPECT_EQ(second->find_playoff_series(1, 3), shared);
    EXPECT_EQ(second->find_playoff_series(2, 4), nullptr);
    EXPECT_TRUE(first->team_in_playoffs(2));
    // Team 1 has no series in the second league's list; the association's series makes this true.
    EXPECT_TRUE(second->team_in_playoffs(1));
    EXPECT_FALSE(second->team_in_playoffs(4));
}

TEST_F(LeaguePlayoffFlow, AssociationPlayoffsWaitForEveryLeague)
{
    LEAGUE* first = add_league({{70, 30}, {60, 40}});
    LEAGUE* second = add_league({{65, 35}, {55, 45}});
    ASSOCIATION* association = add_association({first, second});
    // Leagues without playoffs of their own count as ready without a champion, so the regular
    // season alone decides when the association may start.
    first->playoffs_disabled = 1;
    second->playoffs_disabled = 1;
    association->series_length[0] = 7;
    // Gives the association two entrants, the first-placed team of each league.
    for (int32_t league_id : {1, 2}) {
        auto* slot = new PLAYOFF_SLOT;
        slot->league_id = league_id;
        slot->position = 1;
        association->slots.add(slot);
    }
    // One unplayed game keeps the second league's regular season from being over, which holds back
    // the whole association.
    SCHEDULED_GAME* pending = add_regular_game(2, 1, false);
    second->league_state = 2;

    // The second league still plays its season.
    EXPECT_TRUE(first->advance_playoffs());
    EXPECT_EQ(association->playoffs_running, 0);
    EXPECT_EQ(association->series.count, 0);
    EXPECT_EQ(count_offseason_events(1), 0);

    // Only the first league runs the association's step.
    pending->played = 1;
    EXPECT_TRUE(second->advance_playoffs());
    EXPECT_EQ(association->playoffs_running, 0);

    // The same call that did nothing before now finds both members ready and opens the
    // association's playoffs.
    ASSERT_TRUE(first->advance_playoffs());
    EXPECT_EQ(association->playoffs_running, 1);
    ASSERT_EQ(association->series.count, 1);
    auto* series = static_cast<PLAYOFF_SERIES*>(association->series.get(0));
    // Team 1 has 70 wins and team 3 has 65, so team 1 is at home.
    EXPECT_EQ(series->team_id1, 1);  // league champions by wins
    EXPECT_EQ(series->team_id0, 3);

    // The round step runs from the title step; the series decides the title.
    EXPECT_TRUE(first->advance_playoffs());
    EXPECT_EQ(association->champion_id, 0);
    series->result0 = 4;
    ASSERT_TRUE(series->check_decided());
    // A single call records the champion, starts both leagues' offseasons and clears the running
    // flag.
    EXPECT_TRUE(first->advance_playoffs());
    EXPECT_EQ(association->champion_id, 3);
    EXPECT_EQ(association->playoffs_running, 0);
    EXPECT_EQ(count_offseason_events(1), 1);
    EXPECT_EQ(count_offseason_events(2), 1);
    // With the offseason ahead the playoffs do not start again.
    EXPECT_TRUE(first->advance_playoffs());
    EXPECT_EQ(association->champion_id, 3);
    EXPECT_EQ(association->series.count, 1);
}

TEST_F(LeaguePlayoffFlow, FailedOrDisabledAssociationPlayoffsStartTheOffseason)
{
    LEAGUE* first = add_league({{70, 30}, {60, 40}});
    LEAGUE* second = add_league({{65, 35}, {55, 45}});
    add_association({first, second});
    first->playoffs_disabled = 1;
    second->playoffs_disabled = 1;
    // No slots: start_playoffs fails and every league goes to its offseason.
    EXPECT_TRUE(first->advance_playoffs());
    EXPECT_EQ(count_offseason_events(1), 1);
    EXPECT_EQ(count_offseason_events(2), 1);

    LEAGUE* third = add_league({{70, 30}, {60, 40}});
    ASSOCIATION* quiet = add_association({third});
    // With its playoffs disabled the association is passed over, and the league crowns its own
    // champion and goes to its offseason as if it stood alone.
    quiet->disable_playoffs = 1;
    add_series(third, 5, 6, 6);
    EXPECT_TRUE(third->advance_playoffs());
    EXPECT_EQ(third->champion_team_id, 6);
    EXPECT_EQ(count_offseason_events(3), 1);
}

TEST_F(LeaguePlayoffFlow, TeamFinders)
{
    // By record the teams rank 2, 3, 1, 4.
    LEAGUE* league = add_league({{60, 40}, {70, 30}, {65, 35}, {50, 50}});
    EXPECT_EQ(league->get_team_at_league_place(1)->team_id, 2);
    EXPECT_EQ(league->get_team_at_league_place(4)->team_id, 4);
    // Places count from 1; 0 and places past the last team give null.
    EXPECT_EQ(league->get_team_at_league_place(5), nullptr);
    EXPECT_EQ(league->get_team_at_league_place(0), nullptr);
    EXPECT_EQ(league->get_team_at_division_place(0, 0, 2)->team_id, 3);
    // Without a custom table the wild cards are the teams behind the leader.
    EXPECT_EQ(league->get_custom_wildcard_team(0, 1)->team_id, 3);
    // Behind team 2 the order is 3, 1, 4, so the third wild card is team 4 and there is no fourth.
    EXPECT_EQ(league->get_custom_wildcard_team(0, 3)->team_id, 4);
    EXPECT_EQ(league->get_custom_wildcard_team(0, 4), nullptr);
    EXPECT_EQ(league->get_custom_wildcard_team(1, 1), nullptr);
}

TEST_F(LeaguePlayoffFlow, TieForTheDivisionNeedsAGameOnlyWhenTheRunnerUpCouldMissOut)
{
    for (uint16_t wild_cards : {1, 2}) {
        SCOPED_TRACE(wild_cards);
        // The lists are emptied so that both passes work with league 1 and teams 1 to 5 again.
        world->scheduled_games.remove_all();
        database.teams.remove_all();
        world->leagues.remove_all();
        // Team 2 won the season series, so it leads; team 1 (100-72) would
        // still be at .578 after a loss, above the best other runner-up.
        LEAGUE* league = add_structured_league({{{{100, 72}, {90, 72}, {80, 90}}, {{95, 70}, {60, 100}}}});
        league->playoff_wildcards = wild_cards;
        add_result(1, 2, 1);
        add_result(1, 2, 1);
        // The two season results are in the same list, so the count is taken first and the
        // difference shows just the games added.
        const int32_t played = world->scheduled_games.count;
        // With one wild card nothing is scheduled and the call returns false; with two, the
        // leader, team 2, plays at team 1 and the marker is set.
        EXPECT_EQ(league->schedule_tiebreaker_games(), wild_cards == 2);
        EXPECT_EQ(games_of_type(GAME_TYPE_REGULAR_SEASON), wild_cards == 2 ? "2@1 " : "");
        EXPECT_EQ(team(1)->playoff_marker, wild_cards == 2 ? 1 : 0);
        EXPECT_EQ(world->scheduled_games.count - played, wild_cards == 2 ? 1 : 0);
    }
}

TEST_F(LeaguePlayoffFlow, FourTeamsTiedAtTheTopPlayTwoGamesAndWait)
{
    // The first four are level at 82 losses. Their wins rank them 2, 4, 3, 1, which gives 2@4 and
    // 3@1.
    LEAGUE* league = add_structured_league({{{{80, 82}, {83, 82}, {81, 82}, {82, 82}, {70, 92}}}});
    // The tiebreaker games stop the start before a series is created, so the list stays empty.
    EXPECT_FALSE(league->start_playoffs());
    EXPECT_EQ(league->playoff_series.count, 0);
    // 1st at 2nd and 3rd at 4th by the standings.
    EXPECT_EQ(games_of_type(GAME_TYPE_REGULAR_SEASON), "2@4 3@1 ");
    for (int32_t id : {1, 2, 3, 4})
        EXPECT_EQ(team(id)->playoff_marker, 1) << id;
    EXPECT_EQ(team(5)->playoff_marker, 0);
    auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(0));
    EXPECT_EQ(game->time, 1905);
    EXPECT_EQ(game->extra_game, 1);
    EXPECT_TRUE(game->get_date().equals(world->current_date));

    // Through the day loop the league keeps playing its season and nobody
    // is crowned.
    world->scheduled_games.remove_all();
    world->start_playoffs();
    EXPECT_EQ(league->league_state, LEAGUE_STATE_REGULAR_SEASON);
    EXPECT_EQ(league->champion_team_id, 0);
    EXPECT_EQ(count_offseason_events(league->league_id), 0);
    EXPECT_EQ(world->scheduled_games.count, 2);
}

TEST_F(LeaguePlayoffFlow, WildCardTieOfTwoIsPlayedAtTheBetterTeam)
{
    // Two wild-card hopefuls level in losses for the last place.
    LEAGUE* league = add_structured_league({{{{100, 62}, {88, 74}}, {{99, 63}, {87, 74}}}});
    // Teams 2 and 4 both have 74 losses; with 88 wins against 87 team 2 ranks higher and hosts.
    league->playoff_wildcards = 1;
    EXPECT_TRUE(league->schedule_tiebreaker_games());
    EXPECT_EQ(games_of_type(GAME_TYPE_REGULAR_SEASON), "4@2 ");
    EXPECT_DOUBLE_EQ(league->get_wildcard_cutoff_pct(0), 88.0 / 162.0);
    // No wild cards, or more than the two runners-up can fill, both give a cutoff of 1.0.
    league->playoff_wildcards = 0;
    EXPECT_DOUBLE_EQ(league->get_wildcard_cutoff_pct(0), 1.0);
    league->playoff_wildcards = 3;
    EXPECT_DOUBLE_EQ(league->get_wildcard_cutoff_pct(0), 1.0);
}

TEST_F(LeaguePlayoffFlow, TwoOneTeamSubLeaguesMeetOnceTheBetterAtHome)
{
    LEAGUE* league = add_structured_league({{{{80, 82}, {70, 92}}}, {{{90, 72}, {60, 102}}}});
    // Starts at 3 to show that the meeting of two lone qualifiers cuts the playoffs to one round.
    // Team 3 at 90-72 has the better pct than team 1 and hosts.
    league->playoff_rounds = 3;
    ASSERT_TRUE(league->start_playoffs());
    EXPECT_EQ(pairs_of(league), "1@3 ");
    EXPECT_EQ(league->playoff_rounds, 1);
}

TEST_F(LeaguePlayoffFlow, FourQualifiersAvoidAnOpeningSeriesInsideADivision)
{
    // The wild card (team 2) comes from the top seed's division.
    LEAGUE* league = add_structured_league({{{{100, 62}, {84, 78}}, {{90, 72}}, {{86, 76}}}});
    league->playoff_wildcards = 1;
    ASSERT_TRUE(league->start_playoffs());
    // By record the order is 1, 3, 4, 2. Pairing first with last would match teams 1 and 2 of one
    // division, so 1 gets 4 and 3 gets 2.
    EXPECT_EQ(pairs_of(league), "4@1 2@3 ");

    // From another division it meets the top seed.
    team(2)->standing.w = 60;
    team(2)->standing.l = 102;
    team(2)->standing.pct = 60.0 / 162;
    // The wild card, team 7, shares a division with team 6, the second seed, so it is sent to team
    // 5 and team 8 goes to team 6.
    LEAGUE* other = add_structured_league({{{{100, 62}}, {{90, 72}, {89, 73}}, {{86, 76}}}});
    other->playoff_wildcards = 1;
    ASSERT_TRUE(other->start_playoffs());
    EXPECT_EQ(pairs_of(other), "7@5 8@6 ");
}

TEST_F(LeaguePlayoffFlow, SplitSeasonDoubleWinnerLetsTheNextTeamInSeededLast)
{
    LEAGUE* league = add_structured_league({{{{4, 0}, {1, 3}, {1, 3}}, {{2, 2}, {2, 2}}}});
    league->split_season = 1;
    // Four games a team make halves of two. Team 1 wins both of its halves 2-0, while team 2 goes
    // 1-1 and then 0-2.
    league->rules_schedule_games_per_team = 4;
    for (auto [w, l] : std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {2, 3}, {1, 2}, {1, 3}, {3, 2}})
        add_result(1, w, l);
    // Team 4 wins the first two games and team 5 the last two, so each takes a half and both
    // qualify at .500.
    for (auto [w, l] : std::vector<std::pair<int, int>>{{4, 5}, {4, 5}, {5, 4}, {5, 4}})
        add_result(1, w, l);
    ASSERT_TRUE(league->start_playoffs());
    // Seeds: team 1 (2000), teams 4 and 5 (1500), team 2 (its second half: 0).
    EXPECT_EQ(team(2)->playoff_sort_key, 0);
    // Seeded 1, 4, 5, 2, the list folds to first against last and second against third.
    EXPECT_EQ(pairs_of(league), "2@1 5@4 ");
}

TEST_F(LeaguePlayoffFlow, CustomBracketOfThreeGivesOneByeFinishedAtCreation)
{
    LEAGUE* league = add_structured_league({{{{90, 72}, {85, 77}, {80, 82}, {70, 92}}}});
    league->custom_playoffs = 1;
    // Three flagged places make three qualifiers, so the bracket has (3 + 1) / 2 = 2 slots, one of
    // them with a bye.
    for (int32_t place = 0; place < 3; ++place)
        league->playoff_qualifiers[0][0][place] = 1;
    league->playoff_bracket[0][0][0].position = 1;
    league->playoff_bracket[0][0][1].bye = 1;
    // The first side of a slot is away: the third-placed team plays at the second.
    league->playoff_bracket[1][0][0].position = 3;
    league->playoff_bracket[1][0][1].position = 2;
    league->round_best_of[0] = 5;
    ASSERT_TRUE(league->start_playoffs());
    ASSERT_EQ(league->playoff_series.count, 2);
    EXPECT_EQ(pairs_of(league), "1@0 3@2 ");
    EXPECT_EQ(series(league, 0)->finished, 1);
    EXPECT_EQ(series(league, 0)->winner, 1);
    // The bye is credited with the three wins that take a best of 5.
    EXPECT_EQ(series(league, 0)->result0, 3);
    EXPECT_EQ(series(league, 1)->finished, 0);
    // Five games at four characters each; the bye schedules none.
    EXPECT_EQ(games_of_type(GAME_TYPE_PLAYOFF).size(), 5u * 4u);
    for (int32_t id : {1, 2, 3})
        EXPECT_EQ(team(id)->playoff_sort_key, 1) << id;
    EXPECT_EQ(team(4)->playoff_sort_key, 0);

    // The bye winner meets the series' winner in the next round.
    finish_round(league, {2});
    ASSERT_TRUE(league->advance_playoffs());
    EXPECT_EQ(league->playoff_round, 1);
    // Series of earlier rounds stay in the list, so the new one is at index 2.
    EXPECT_EQ(series(league, 2)->round, 1);

    // No qualifier: no playoffs.
    LEAGUE* empty = add_structured_league({{{{90, 72}, {85, 77}}}});
    // No place is flagged as qualifying, so the count is 0 and the start fails.
    empty->custom_playoffs = 1;
    EXPECT_FALSE(empty->start_playoffs());
}

TEST_F(LeaguePlayoffFlow, FinalHomeFieldFollowsTheAllStarWinner)
{
    for (uint8_t allstar_winner : {0, 1}) {
        SCOPED_TRACE(allstar_winner);
        database.teams.remove_all();
        world->leagues.remove_all();
        world->scheduled_games.remove_all();
        LEAGUE* league = add_structured_league(
            {{{{90, 72}, {80, 82}}, {{85, 77}, {70, 92}}}, {{{95, 67}, {60, 102}}, {{88, 74}, {75, 87}}}});
        league->asg_home_field = 1;
        league->allstar_winner_sub_league = allstar_winner;
        ASSERT_TRUE(league->start_playoffs());
        EXPECT_EQ(pairs_of(league), "3@1 7@5 ");
        // The opening games are still unplayed, so the round goes on and nothing changes.
        EXPECT_FALSE(league->advance_playoffs());
        finish_round(league, {3, 7});
        ASSERT_TRUE(league->advance_playoffs());
        // The two finished series stay in front of the final. Team 3 of sub-league 0 is the first
        // finalist, team 7 of sub-league 1 the second.
        ASSERT_EQ(league->playoff_series.count, 3);
        // The worse records reached the final; the all-star game decides.
        EXPECT_EQ(series(league, 2)->team_id1, allstar_winner ? 7 : 3);
    }
}

TEST_F(LeaguePlayoffFlow, LaterRoundHomeFieldWithoutTheAllStarRule)
{
    LEAGUE* league = add_structured_league(
        {{{{90, 72}, {80, 82}}, {{85, 77}, {70, 92}}}, {{{95, 67}, {60, 102}}, {{88, 74}, {75, 87}}}});
    ASSERT_TRUE(league->start_playoffs());
    // Teams 3 and 5 both won their divisions, so the wild-card rule does not apply and the record
    // decides.
    finish_round(league, {3, 5});
    ASSERT_TRUE(league->advance_playoffs());
    // Team 5 has the better pct.
    EXPECT_EQ(series(league, 2)->team_id1, 5);
    // A wild card never has home field against a division winner.
    LEAGUE* wild = add_structured_league({{{{100, 62}, {99, 63}}, {{80, 82}}}, {{{90, 72}}, {{85, 77}}}});
    wild->playoff_wildcards = 1;
    ASSERT_TRUE(wild->start_playoffs());
    EXPECT_EQ(team(10)->is_wild_card, 1);
    // The wild card, team 10, reaches the final at 99-63 against team 12 at 90-72. Its better pct
    // does not help: the division winner hosts.
    finish_round(wild, {10, 12});
    ASSERT_TRUE(wild->advance_playoffs());
    // Three qualifiers: the middle seed (team 11) has no opening series.
    EXPECT_EQ(pairs_of(wild), "10@9 13@12 10@12 ");
}

TEST_F(LeaguePlayoffFlow, ChampionGetsItsHistoryLineAndTheOffseasonStarts)
{
    LEAGUE* league = add_structured_league({{{{90, 72}}}, {{{95, 67}}}});
    // With one qualifier per sub-league the first round is also the last, so its name is the one
    // in the history line.
    league->round_names[0].set("World Series");
    auto* player = new PLAYER;
    player->id = 1;
    database.players.add(player);
    // Puts the player on the champion's roster; otherwise crowning would find nobody to write a
    // line for.
    team(2)->rosters.set(ROSTER_ALL, 0, 1);
    ASSERT_TRUE(league->start_playoffs());
    EXPECT_FALSE(league->advance_playoffs());
    finish_round(league, {2});
    TXT_FILE_CACHE cache(8);
    // The history line is caught in memory so its text can be compared. The global is reset right
    // after the call, before the local cache goes out of scope.
    gs_txt_file_cache = &cache;
    EXPECT_TRUE(league->advance_playoffs());
    gs_txt_file_cache = nullptr;
    EXPECT_EQ(league->champion_team_id, 2);
    ASSERT_EQ(cache.used, 1);
    EXPECT_EQ(cache.items[0].owner, 1);
    EXPECT_STREQ(cache.items[0].buffer,
                 "20210930\t[A]Won the 2021 Test League World Series with the "
                 "<a href=\"../teams/team_2.html\">Team2 Nicks</a>!\n");
    cache.used = -1;
    EXPECT_EQ(count_offseason_events(league->league_id), 1);
    // A second call crowns nobody again.
    EXPECT_TRUE(league->advance_playoffs());
    EXPECT_EQ(league->champion_team_id, 2);
}

TEST_F(LeaguePlayoffFlow, StuckRoundEndsWithItsFirstWinner)
{
    LEAGUE* league = add_structured_league(
        {{{{90, 72}, {80, 82}}, {{85, 77}, {70, 92}}}, {{{95, 67}, {60, 102}}, {{88, 74}, {75, 87}}}});
    ASSERT_TRUE(league->start_playoffs());
    // Finishes just the first series; the one between teams 5 and 7 stays open.
    finish_round(league, {3});
    // The other series has games left: the round goes on.
    EXPECT_FALSE(league->advance_playoffs());
    // Without games left the open series can no longer be decided. The round is stuck, and team 3,
    // the one winner so far, takes the title.
    world->scheduled_games.remove_all();
    EXPECT_TRUE(league->advance_playoffs());
    EXPECT_EQ(league->champion_team_id, 3);
    // A stuck round opens no further one, so the counter stays where it was.
    EXPECT_EQ(league->playoff_round, 0);
    EXPECT_EQ(count_offseason_events(league->league_id), 1);
}

TEST_F(LeaguePlayoffFlow, PlaceFindersBreakTiesHeadToHead)
{
    LEAGUE* league = add_structured_league({{{{80, 82}, {80, 82}, {70, 92}}}});
    // Team 1 comes first by name until team 2 wins their series.
    EXPECT_EQ(league->get_team_at_league_place(1)->team_id, 1);
    // The win settles the tie between two equal records, and team 2 moves up to first.
    add_result(1, 2, 1);
    EXPECT_EQ(league->get_team_at_league_place(1)->team_id, 2);
    EXPECT_EQ(league->get_team_at_division_place(0, 0, 1)->team_id, 2);
    EXPECT_EQ(league->get_team_at_division_place(0, 0, 4), nullptr);
    // There is no sub-league 5, which gives null like a place that does not exist.
    EXPECT_EQ(league->get_team_at_division_place(5, 0, 1), nullptr);
    // Makes first place, held by team 2, the qualifying one, so the wild cards that follow are
    // teams 1 and 3.
    league->playoff_qualifiers[0][0][0] = 1;
    // Custom wild cards: the places that do not qualify, by wins.
    EXPECT_EQ(league->get_custom_wildcard_team(0, 1)->team_id, 1);  // not the qualifier
    EXPECT_EQ(league->get_custom_wildcard_team(0, 2)->team_id, 3);
    EXPECT_EQ(league->get_custom_seed_team(0, 1)->team_id, 2);
    EXPECT_EQ(league->get_custom_seed_team(0, 255), nullptr);
    EXPECT_EQ(league->count_custom_qualifiers(), 1);
}

TEST_F(LeaguePlayoffFlow, SeededBracketCanReseedItsLaterRounds)
{
    for (int32_t reseed : {0, 1}) {
        SCOPED_TRACE(reseed);
        database.teams.remove_all();
        world->leagues.remove_all();
        world->scheduled_games.remove_all();
        // Teams 1 to 8 in order of pct.
        LEAGUE* league = add_structured_league(
            {{{{90, 72}, {88, 74}, {86, 76}, {84, 78}, {82, 80}, {80, 82}, {78, 84}, {76, 86}}}});
        league->custom_playoffs = 1;
        league->round_matchup[0] = 1;
        league->later_rounds_reseed = reseed;
        // Away seed first, home seed second. Seeds equal team ids here because the teams were
        // created in order of pct.
        const int16_t seeds[4][2] = {{8, 1}, {5, 4}, {6, 3}, {7, 2}};
        for (int32_t k = 0; k < 4; ++k) {
            // Two places a pass flag all eight as qualifiers, enough for four slots without byes.
            league->playoff_qualifiers[0][0][k * 2] = 1;
            league->playoff_qualifiers[0][0][k * 2 + 1] = 1;
            league->playoff_bracket[k][0][0].seed = seeds[k][0];
            league->playoff_bracket[k][0][1].seed = seeds[k][1];
        }
        ASSERT_TRUE(league->start_playoffs());
        EXPECT_EQ(pairs_of(league), "8@1 5@4 6@3 7@2 ");
        // Without reseeding, neighbours meet: 8-4 and 6-2. Reseeded, the winners rank 2, 4, 6, 8
        // and fold into 8-2 and 6-4; the better record hosts either way.
        finish_round(league, {8, 4, 6, 2});
        ASSERT_TRUE(league->advance_playoffs());
        // Re-seeded, the best remaining record meets the worst.
        EXPECT_EQ(pairs_of(league), reseed ? "8@1 5@4 6@3 7@2 8@2 6@4 " : "8@1 5@4 6@3 7@2 8@4 6@2 ");
    }
}

TEST_F(LeaguePlayoffFlow, EmptyBracketSlotKeepsItsPlaceUntilTheTitle)
{
    LEAGUE* league = add_structured_league({{{{90, 72}, {85, 77}, {80, 82}}}});
    league->custom_playoffs = 1;
    for (int32_t place = 0; place < 3; ++place)
        league->playoff_qualifiers[0][0][place] = 1;
    // With a bye on both sides the slot has no team at all, yet it still takes up a place in the
    // bracket.
    league->playoff_bracket[0][0][0].bye = 1;
    league->playoff_bracket[0][0][1].bye = 1;
    league->playoff_bracket[1][0][0].position = 2;
    league->playoff_bracket[1][0][1].position = 1;
    ASSERT_TRUE(league->start_playoffs());
    EXPECT_EQ(pairs_of(league), "0@0 2@1 ");
    // Finished without a winner, so the round can end although nobody played here.
    EXPECT_EQ(series(league, 0)->finished, 1);
    EXPECT_EQ(series(league, 0)->winner, 0);
    finish_round(league, {2});
    // The empty slot's placeholder hands the winner a bye, then the title.
    ASSERT_TRUE(league->advance_playoffs());
    // The winners are an empty place and team 2: two places, so another round opens, in which team
    // 2 has nobody to meet.
    EXPECT_EQ(pairs_of(league), "0@0 2@1 2@0 ");
    EXPECT_EQ(series(league, 2)->winner, 2);
    // The bye leaves a single place, so this call crowns its team instead of opening another
    // round.
    ASSERT_TRUE(league->advance_playoffs());
    EXPECT_EQ(league->champion_team_id, 2);
}

}  // namespace
