#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/sub_league_list.h"
#include "model/season/league_farm_rankings.h"
#include "model/team/team_test_world.h"
#include "platform/txt_file_cache.h"

namespace {

class LeagueProspects : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        database->world->current_date.set_date(4, 2020, 1);
        league->season_year = 2020;
        league->abbr.set("DBL");
        auto* sub_league = new SUB_LEAGUE();
        division = new DIVISION();
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        team = add_team(1);
        division->add_team_id(team->team_id);
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = new TXT_FILE_CACHE(1000);
    }

    void TearDown() override
    {
        delete gs_txt_file_cache;
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    PLAYER* add_young_player(int32_t league_id, TEAM* of_team, int year_born, int16_t talent)
    {
        PLAYER* player = add_player();
        player->league_id = league_id;
        player->team_id = of_team->team_id;
        player->organization_id = of_team->team_id;
        player->date_of_birth.set_date(6, year_born, 1);
        player->values.talent_value = talent;
        return player;
    }

    // The history lines queued for the player.
    std::vector<std::string> history_lines(const PLAYER* player) const
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i <= gs_txt_file_cache->used; ++i) {
            const TXT_FILE_CACHE_ITEM& item = gs_txt_file_cache->items[i];
            if (!item.free && item.kind == TXT_PLAYER_HISTORY && item.owner == player->id)
                lines.emplace_back(item.buffer, item.length);
        }
        return lines;
    }

    DIVISION* division = nullptr;
    TEAM* team = nullptr;
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(LeagueProspects, AgeAndServiceDecideWhoIsRanked)
{
    struct Case {
        int year_born;  // born 1 June
        int16_t service_days;
        bool ranked;
    };
    const Case cases[] = {{1994, 44, true}, {1993, 44, false}, {1994, 45, false}, {2001, 0, true}};
    std::vector<PLAYER*> players;
    for (const Case& c : cases) {
        PLAYER* player = add_young_player(1, team, c.year_born, 50);
        player->mlb_service_days = c.service_days;
        player->prospect_rank = 33;  // last year's
        players.push_back(player);
    }
    league->rank_prospects();
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(players[i]->prospect_rank != 0, cases[i].ranked) << cases[i].year_born << " " << cases[i].service_days;
}

TEST_F(LeagueProspects, ChildLeaguesCountAndFeederLeaguesAreLeftAlone)
{
    LEAGUE* minor = add_league(2);
    minor->parent_league_id = 1;
    TEAM* farm = add_team(2);
    LEAGUE* college = add_league(3);
    college->parent_league_id = 1;
    college->feeding_league_id = 1;
    TEAM* school = add_team(3);
    PLAYER* in_minor = add_young_player(2, farm, 2000, 80);
    PLAYER* in_college = add_young_player(3, school, 2000, 90);
    in_college->prospect_rank = 7;
    PLAYER* other = add_young_player(1, team, 2000, 60);
    league->rank_prospects();
    EXPECT_EQ(in_minor->prospect_rank, 1);
    EXPECT_EQ(other->prospect_rank, 2);
    EXPECT_EQ(in_college->prospect_rank, 7);
    ASSERT_EQ(history_lines(in_minor).size(), 1u);
    EXPECT_NE(history_lines(in_minor)[0].find("[G]Named the #1 prospect in the DBL"), std::string::npos);
}

TEST_F(LeagueProspects, EveryProspectIsRankedButOnlyTheTop100Named)
{
    std::vector<PLAYER*> players;
    for (int i = 0; i < 101; ++i)
        players.push_back(add_young_player(1, team, 2000, static_cast<int16_t>(500 - i)));
    league->rank_prospects();
    EXPECT_EQ(players[0]->prospect_rank, 1);
    EXPECT_EQ(players[99]->prospect_rank, 100);
    EXPECT_EQ(players[100]->prospect_rank, 101);
    EXPECT_EQ(history_lines(players[99]).size(), 1u);
    EXPECT_TRUE(history_lines(players[100]).empty());
}

TEST_F(LeagueProspects, FarmSystemPoints)
{
    struct Case {
        int32_t place;  // 1-based
        int32_t points;
    };
    for (Case c : {Case{1, 61}, Case{4, 55}, Case{6, 45}, Case{11, 34}, Case{21, 24}, Case{51, 11}, Case{100, 1}})
        EXPECT_EQ(farm_system_points(c.place - 1), c.points) << c.place;
    EXPECT_EQ(farm_system_points(0) + farm_system_points(1) + farm_system_points(2), 183);
}

TEST_F(LeagueProspects, FarmSystemRankFollowsThePoints)
{
    TEAM* second = add_team(1);
    division->add_team_id(second->team_id);
    for (int i = 0; i < 3; ++i)
        add_young_player(1, second, 2000, static_cast<int16_t>(100 - i));
    add_young_player(1, team, 2000, 10);
    league->rank_prospects();
    EXPECT_EQ(league->get_farm_system_rank(second->team_id), 1);
    EXPECT_EQ(league->get_farm_system_rank(team->team_id), 2);
    EXPECT_EQ(second->playoff_sort_key, 183);
    // A team outside the league's list has no rank.
    TEAM* outsider = add_team(1);
    EXPECT_EQ(league->get_farm_system_rank(outsider->team_id), 0);

    // With the yearly list, a player unranked on opening day does not count.
    PLAYER* late = add_young_player(1, team, 2000, 1000);
    EXPECT_EQ(late->prospect_rank, 0);
    EXPECT_EQ(league->get_farm_system_rank(second->team_id), 1);
    EXPECT_EQ(team->playoff_sort_key, 55);
    // Ranked afresh, he is first: 61 and 55 for places 1 and 5.
    database->world->settings.top_prospect_list_mode = 1;
    EXPECT_EQ(league->get_farm_system_rank(team->team_id), 2);
    EXPECT_EQ(team->playoff_sort_key, 116);
}

}  // namespace
