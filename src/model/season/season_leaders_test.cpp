#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_accomplishment.h"
#include "model/mail/award_news.h"
#include "model/league/player_league_leader.h"
#include "model/player/stat_records.h"
#include "model/season/stat_leaders.h"
#include "model/team/team_test_world.h"
#include "platform/ptrarray.h"
#include "platform/txt_file_cache.h"

namespace {

std::vector<std::string>* news_sink = nullptr;

void record_news(const char* composer, PERSON* winner, TEAM*, LEAGUE*, int32_t, const char*)
{
    if (news_sink)
        news_sink->push_back(std::string(composer) + " " + std::to_string(winner ? winner->id : 0));
}

// League 1, season 2014, 10 team games played, two sub-leagues: east in the
// first, west in the second.
class LeaderLists : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = 2014;
        league->rules_schedule_games_per_team = 160;
        league->name.set("Union League");
        league->sub_leagues.add(new SUB_LEAGUE);
        league->sub_leagues.add(new SUB_LEAGUE);
        east = add_team();
        west = add_team();
        west->sub_league_id = 1;
        east->standing.g = 10;
        west->standing.g = 10;
        news.clear();
        news_sink = &news;
        award_news_observer = record_news;
    }

    void TearDown() override
    {
        award_news_observer = nullptr;
        news_sink = nullptr;
        TeamTestWorld::TearDown();
    }

    PLAYER* add_hitter(TEAM* team, int16_t pa, int16_t h, int16_t hr = 0, int16_t rbi = 0)
    {
        PLAYER* player = add_player(6);
        database->active_players.add(player);
        player->team_id = team->team_id;
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2014;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 10;
        line->pa = pa;
        line->ab = pa;
        line->h = h;
        line->hr = static_cast<uint8_t>(hr);
        line->rbi = rbi;
        player->batting_lines.add(line);
        return player;
    }

    PLAYER* add_pitcher(TEAM* team, uint8_t g, uint8_t gs, int16_t innings, int16_t er)
    {
        PLAYER* player = add_player(1);
        database->active_players.add(player);
        player->team_id = team->team_id;
        auto* batting = new BASIC_BATTING_STATS;  // a season line marks him as taking part
        batting->year = 2014;
        batting->league_id = 1;
        batting->team_id = team->team_id;
        batting->level_id = 1;
        batting->split_id = 1;
        player->batting_lines.add(batting);
        auto* line = new BASIC_PITCHING_STATS;
        line->year = 2014;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = g;
        line->gs = gs;
        line->ip = innings;
        line->er = er;
        player->pitching_lines.add(line);
        return player;
    }

    std::vector<int32_t> ids(int32_t code, int32_t sub_league, int32_t mode)
    {
        PTRARRAY list;
        league->get_stat_leaders(&list, code, sub_league, 0, mode, 0, false, 1);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<PLAYER*>(list.get(i))->id);
        return out;
    }

    // (category, place) of the player's leader records.
    static std::vector<std::pair<int, int>> places(const PLAYER* player)
    {
        std::vector<std::pair<int, int>> out;
        for (int32_t i = 0; i < player->league_leader_entries.count; ++i) {
            auto* entry = static_cast<const PLAYER_LEAGUE_LEADER*>(player->league_leader_entries.get(i));
            out.emplace_back(entry->category, entry->place);
        }
        return out;
    }

    static int place_in(const PLAYER* player, int category)
    {
        for (auto [c, p] : places(player))
            if (c == category)
                return p;
        return 0;
    }

    TEAM* east = nullptr;
    TEAM* west = nullptr;
    std::vector<std::string> news;
};

TEST_F(LeaderLists, RateListsNeedThePlateAppearancesOfTheGamesPlayed)
{
    // Ten games played: 31 plate appearances in a major league, 27 in a
    // league with a parent.
    PLAYER* regular = add_hitter(east, 31, 10);
    PLAYER* part_timer = add_hitter(east, 30, 15);
    PLAYER* bench = add_hitter(east, 4, 3);
    EXPECT_EQ(ids(526, 0, 0), (std::vector<int32_t>{regular->id}));
    // No minimum: everyone with a plate appearance, best average first.
    EXPECT_EQ(ids(526, 0, 2), (std::vector<int32_t>{bench->id, part_timer->id, regular->id}));
    // Counting statistics have no minimum.
    EXPECT_EQ(ids(505, 0, 0), (std::vector<int32_t>{part_timer->id, regular->id, bench->id}));
    league->parent_league_id = 7;
    EXPECT_EQ(ids(526, 0, 0), (std::vector<int32_t>{part_timer->id, regular->id}));
    // A past season is measured against the whole schedule.
    league->season_year = 2015;
    PTRARRAY list;
    league->get_stat_leaders(&list, 526, 0, 0, 0, 2014, false, 1);
    EXPECT_EQ(list.count, 0);
}

TEST_F(LeaderLists, SubLeaguesAndLowerIsBetter)
{
    PLAYER* east_hitter = add_hitter(east, 40, 12);
    PLAYER* west_hitter = add_hitter(west, 40, 14);
    EXPECT_EQ(ids(526, 0, 0), (std::vector<int32_t>{east_hitter->id}));
    EXPECT_EQ(ids(526, -1, 0), (std::vector<int32_t>{west_hitter->id, east_hitter->id}));

    // 10 innings needed; ERA lists the lowest first; a reliever list drops
    // anyone who started half his games.
    PLAYER* starter = add_pitcher(east, 2, 2, 12, 2);     // ERA 1.50
    PLAYER* reliever = add_pitcher(east, 8, 0, 11, 4);    // ERA 3.27
    PLAYER* opener = add_pitcher(east, 4, 2, 11, 1);      // started half his games
    PLAYER* short_stint = add_pitcher(east, 3, 0, 9, 0);  // too few innings
    EXPECT_EQ(ids(634, 0, 0), (std::vector<int32_t>{opener->id, starter->id, reliever->id}));
    // Relievers need a third of that: 3.3, rounded to 3 innings.
    EXPECT_EQ(ids(634, 0, 1), (std::vector<int32_t>{short_stint->id, reliever->id}));
}

TEST_F(LeaderLists, SeasonLeadersShareTiedPlacesAndStopAfterTen)
{
    // Home runs 30, 28, 28, 25: places 1, 2, 2, 4.
    PLAYER* first = add_hitter(east, 40, 10, 30);
    PLAYER* tied_a = add_hitter(east, 40, 10, 28);
    PLAYER* tied_b = add_hitter(east, 40, 10, 28);
    PLAYER* fourth = add_hitter(east, 40, 10, 25);
    for (int i = 0; i < 8; ++i)
        add_hitter(east, 40, 10, 20);  // ten players share fifth place
    PLAYER* twelfth = add_hitter(east, 40, 10, 1);
    league->record_season_leaders();
    EXPECT_EQ(place_in(first, 8), 1);
    EXPECT_EQ(place_in(tied_a, 8), 2);
    EXPECT_EQ(place_in(tied_b, 8), 2);
    EXPECT_EQ(place_in(fourth, 8), 4);
    EXPECT_EQ(place_in(twelfth, 8), 0);
    const auto* entry = static_cast<const PLAYER_LEAGUE_LEADER*>(first->league_leader_entries.get(0));
    EXPECT_EQ(entry->year, 2014);
    EXPECT_EQ(entry->league_id, 1);
}

TEST_F(LeaderLists, TitlesAndTheTripleCrown)
{
    struct CASE {
        const char* name;
        int16_t leader_hr;  // the average leader's home runs (the other hitter has 10)
        int16_t leader_h;   // of 100 at-bats
        int32_t league_h;   // of 1000 league at-bats
        std::vector<std::string> news;
        size_t accomplishments;
    };
    const CASE cases[] = {
        {"crown", 20, 35, 260, {"send_triple_crown_message 1"}, 1},
        {"title", 5, 35, 260, {"send_batting_title_message 1"}, 0},
        {".400 season", 5, 41, 260, {"send_400_season_message 1"}, 0},
        {".400 in a hitters' league", 5, 41, 300, {"send_batting_title_message 1"}, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        league->league_totals_ab = 1000;
        league->league_totals_h = c.league_h;
        add_hitter(east, 100, c.leader_h, c.leader_hr, c.leader_hr);
        add_hitter(east, 100, 20, 10, 10);
        league->record_season_leaders();
        EXPECT_EQ(news, c.news);
        EXPECT_EQ(static_cast<size_t>(league->accomplishments.count), c.accomplishments);
        if (c.accomplishments) {
            auto* crown = static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(0));
            EXPECT_EQ(crown->type, 9);
            EXPECT_EQ(crown->season_year, 2014);
            EXPECT_EQ(crown->team_id, east->team_id);
        }
    }
}

TEST_F(LeaderLists, TheOwnedLeaderListCarriesValuesAndTeams)
{
    PLAYER* slugger = add_hitter(west, 40, 10, 9);
    add_hitter(east, 40, 10, 3);
    PTRARRAY list;
    ASSERT_TRUE(get_stat_leaders(league, 511, &list));
    ASSERT_EQ(list.count, 2);
    auto* top = static_cast<STAT_LEADER*>(list.get(0));
    EXPECT_EQ(top->player_id, slugger->id);
    EXPECT_EQ(top->team_id, west->team_id);
    EXPECT_EQ(top->value, 9.0);
    EXPECT_FALSE(get_career_leaders(league, 511, &list));
    EXPECT_EQ(list.count, 0);
}

class CareerMilestones : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        league->name.set("Union %m League");
    }
    void TearDown() override
    {
        cache.used = -1;  // nothing is written anywhere
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    std::vector<std::string> history()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < cache.used; ++i) {
            const std::string buffer = cache.items[i].buffer;
            const size_t tab = buffer.find('\t');
            lines.push_back(buffer.substr(tab + 1, buffer.size() - tab - 2));
        }
        return lines;
    }

    TXT_FILE_CACHE cache{16};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(CareerMilestones, MoraleHistoryAndGhosts)
{
    PLAYER* player = add_player();
    league->record_career_milestone(player->id, 3, 4, 2014, 16);
    EXPECT_EQ(player->morale_player_performance, 50);
    league->record_career_milestone(player->id, 4, 4, 2014, 1);
    EXPECT_EQ(player->morale_player_performance, 200);
    EXPECT_TRUE(history().empty());

    // One pass: the league's name is not searched for the ordinal.
    league->record_career_milestone(player->id, 10, 4, 2014, 3000);
    EXPECT_EQ(history(), (std::vector<std::string>{"[A]Collects his 3000th career Union %m League hit!"}));
    ASSERT_EQ(league->accomplishments.count, 3);
    auto* last = static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(2));
    EXPECT_EQ(last->type, 10);
    EXPECT_EQ(last->value, 3000);
    EXPECT_EQ(last->team_id, 4);

    PLAYER* ghost = add_player();
    ghost->temporary_player = 1;
    league->record_career_milestone(ghost->id, 9, 4, 2014, 0);
    EXPECT_EQ(league->accomplishments.count, 3);
    // An id that names nobody is still recorded.
    league->record_career_milestone(999, 9, 4, 2014, 0);
    EXPECT_EQ(league->accomplishments.count, 4);
}

}  // namespace
