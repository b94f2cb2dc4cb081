#include "model/league/league.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_event.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/season_test_world.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

using RECORD = std::pair<int16_t, int16_t>;  // wins, losses

class LeaguePlayoffFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        world = database.world;
        world->current_date.set_date(9, 2021, 30);
        current_database = &database;
    }

    void TearDown() override { current_database = nullptr; }

    // One sub-league, one division; team ids in order of creation from 1.
    LEAGUE* add_league(const std::vector<RECORD>& records)
    {
        auto* league = new LEAGUE;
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

    DATABASE database{"LeaguePlayoffFlow.lg"};
    WORLD* world = nullptr;
};

TEST_F(LeaguePlayoffFlow, SetupPairsTheTwoBestTeams)
{
    LEAGUE* league = add_league({{50, 50}, {70, 30}, {60, 40}});
    league->round_best_of[0] = 0;  // unset: seven games
    ASSERT_TRUE(league->setup_playoffs());
    ASSERT_EQ(league->playoff_series.count, 1);
    auto* series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(0));
    EXPECT_EQ(series->team_id1, 2);  // the best record hosts
    EXPECT_EQ(series->team_id0, 3);
    EXPECT_EQ(series->best_of, 7);
    std::string pattern;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        EXPECT_EQ(game->game_type, GAME_TYPE_PLAYOFF);
        pattern += std::to_string(game->get_date().days_since(world->current_date));
        pattern += game->home_team == 2 ? "H " : "A ";
    }
    EXPECT_EQ(pattern, "1H 2H 4A 5A 6A 8H 9H ");

    world->scheduled_games.remove_all();
    league->round_best_of[0] = 5;
    ASSERT_TRUE(league->setup_playoffs());
    EXPECT_EQ(league->playoff_series.count, 1);
    EXPECT_EQ(world->scheduled_games.count, 5);

    LEAGUE* lonely = add_league({{10, 10}});
    EXPECT_FALSE(lonely->setup_playoffs());
    EXPECT_EQ(lonely->playoff_series.count, 0);
}

TEST_F(LeaguePlayoffFlow, OwnTitleAndTheOffseason)
{
    LEAGUE* league = add_league({{70, 30}, {60, 40}});
    PLAYOFF_SERIES* final_series = add_series(league, 2, 1, 0);
    EXPECT_FALSE(league->record_title_winners());
    EXPECT_EQ(league->champion_team_id, 0);
    EXPECT_EQ(count_offseason_events(1), 0);

    final_series->result0 = 4;
    ASSERT_TRUE(final_series->check_decided());
    EXPECT_TRUE(league->record_title_winners());
    EXPECT_EQ(league->champion_team_id, 2);
    EXPECT_TRUE(world->is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, 1, 1));
    // Once is enough while the event is ahead.
    EXPECT_TRUE(league->record_title_winners());
    EXPECT_EQ(count_offseason_events(1), 1);

    // start_offseason also takes the champion from a decided final.
    LEAGUE* other = add_league({{70, 30}, {60, 40}});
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
    association->create_series(1, 3);
    auto* shared = static_cast<PLAYOFF_SERIES*>(association->series.get(0));
    EXPECT_EQ(first->find_playoff_series(2, 1), own);
    EXPECT_EQ(first->find_playoff_series(3, 1), shared);
    EXPECT_EQ(second->find_playoff_series(1, 3), shared);
    EXPECT_EQ(second->find_playoff_series(2, 4), nullptr);
    EXPECT_TRUE(first->team_in_playoffs(2));
    EXPECT_TRUE(second->team_in_playoffs(1));
    EXPECT_FALSE(second->team_in_playoffs(4));
}

TEST_F(LeaguePlayoffFlow, AssociationPlayoffsWaitForEveryLeague)
{
    LEAGUE* first = add_league({{70, 30}, {60, 40}});
    LEAGUE* second = add_league({{65, 35}, {55, 45}});
    ASSOCIATION* association = add_association({first, second});
    first->playoffs_disabled = 1;
    second->playoffs_disabled = 1;
    association->series_length[0] = 7;
    for (int32_t league_id : {1, 2}) {
        auto* slot = new PLAYOFF_SLOT;
        slot->league_id = league_id;
        slot->position = 1;
        association->slots.add(slot);
    }
    SCHEDULED_GAME* pending = add_regular_game(2, 1, false);
    second->league_state = 2;

    // The second league still plays its season.
    EXPECT_TRUE(first->record_title_winners());
    EXPECT_EQ(association->playoffs_running, 0);
    EXPECT_EQ(association->series.count, 0);
    EXPECT_EQ(count_offseason_events(1), 0);

    // Only the first league runs the association's step.
    pending->played = 1;
    EXPECT_TRUE(second->record_title_winners());
    EXPECT_EQ(association->playoffs_running, 0);

    ASSERT_TRUE(first->record_title_winners());
    EXPECT_EQ(association->playoffs_running, 1);
    ASSERT_EQ(association->series.count, 1);
    auto* series = static_cast<PLAYOFF_SERIES*>(association->series.get(0));
    EXPECT_EQ(series->team_id1, 1);  // league champions by wins
    EXPECT_EQ(series->team_id0, 3);

    // The round step runs from the title step; the series decides the title.
    EXPECT_TRUE(first->record_title_winners());
    EXPECT_EQ(association->champion_id, 0);
    series->result0 = 4;
    ASSERT_TRUE(series->check_decided());
    EXPECT_TRUE(first->record_title_winners());
    EXPECT_EQ(association->champion_id, 3);
    EXPECT_EQ(association->playoffs_running, 0);
    EXPECT_EQ(count_offseason_events(1), 1);
    EXPECT_EQ(count_offseason_events(2), 1);
    // With the offseason ahead the playoffs do not start again.
    EXPECT_TRUE(first->record_title_winners());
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
    EXPECT_TRUE(first->record_title_winners());
    EXPECT_EQ(count_offseason_events(1), 1);
    EXPECT_EQ(count_offseason_events(2), 1);

    LEAGUE* third = add_league({{70, 30}, {60, 40}});
    ASSOCIATION* quiet = add_association({third});
    quiet->disable_playoffs = 1;
    add_series(third, 5, 6, 6);
    EXPECT_TRUE(third->record_title_winners());
    EXPECT_EQ(third->champion_team_id, 6);
    EXPECT_EQ(count_offseason_events(3), 1);
}

TEST_F(LeaguePlayoffFlow, TeamFinders)
{
    LEAGUE* league = add_league({{60, 40}, {70, 30}, {65, 35}, {50, 50}});
    EXPECT_EQ(league->get_team_by_wins_rank(1)->team_id, 2);
    EXPECT_EQ(league->get_team_by_wins_rank(4)->team_id, 4);
    EXPECT_EQ(league->get_team_by_wins_rank(5), nullptr);
    EXPECT_EQ(league->get_team_by_wins_rank(0), nullptr);
    EXPECT_EQ(league->get_division_team_at_position(0, 0, 2)->team_id, 3);
    // Without a custom table the wild cards are the teams behind the leader.
    EXPECT_EQ(league->get_wildcard_team(0, 1)->team_id, 3);
    EXPECT_EQ(league->get_wildcard_team(0, 3)->team_id, 4);
    EXPECT_EQ(league->get_wildcard_team(0, 4), nullptr);
    EXPECT_EQ(league->get_wildcard_team(1, 1), nullptr);
}

}  // namespace
