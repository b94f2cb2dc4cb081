/*
 * Builds a league by hand with old ids in its fields, histories, series, transactions and draft
 * picks, runs renumber_ids once over it and checks that each field holds its new id. A small
 * shared map supplies the pairs, and ids outside it, zeros and a year in a winner's place must
 * come out untouched. The objects are added to the league's arrays first and read afterwards
 * through the same raw pointers, so the checks rely on the arrays keeping pointers and on the
 * renumbering working in place. A second test covers the 16-bit feeder id and a null map.
 */
#include <gtest/gtest.h>

#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/league/league_accomplishment.h"
#include "model/league/league_history.h"
#include "model/league/league_trans.h"
#include "model/season/playoff_series.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"

namespace {

// Players 10 -> 1, 11 -> 2; teams 20 -> 3, 21 -> 4; leagues 30 -> 5;
// nations 40 -> 6. Id 99 of every kind is in no pair.
ID_CHANGE_MAP make_map()
{
    ID_CHANGE_MAP map;
    // The new id comes before the old one in add_pair: this line turns player 10 into 1. Swapped
    // arguments would leave every expectation below unmet.
    map.add_pair(ID_KIND_PLAYER, 1, 10);
    map.add_pair(ID_KIND_PLAYER, 2, 11);
    map.add_pair(ID_KIND_TEAM, 3, 20);
    map.add_pair(ID_KIND_TEAM, 4, 21);
    map.add_pair(ID_KIND_LEAGUE, 5, 30);
    map.add_pair(ID_KIND_NATION, 6, 40);
    return map;
}

// One sub-league with one division, which is all renumber_structure needs to be led down to the
// team ids. It fills either the live league's array or a history's snapshot.
SUB_LEAGUE* make_structure(PTRARRAY* sub_leagues, std::initializer_list<int32_t> team_ids)
{
    auto* sub_league = new SUB_LEAGUE;
    auto* division = new DIVISION;
    for (int32_t id : team_ids)
        division->add_team_id(id);
    sub_league->divisions.add(division);
    sub_leagues->add(sub_league);
    return sub_league;
}

TEST(LeagueRenumber, EveryHeldIdFollowsTheMap)
{
    LEAGUE league;
    league.parent_league_id = 30;
    league.feeding_league_id = 30;
    league.nation_id = 40;
    league.allstar_team_id0 = 20;
    league.allstar_team_id1 = 99;  // not in the map
    league.champion_team_id = 21;
    // The 0 and the 99 must keep both their value and their place, which the checks on entries 1
    // and 3 confirm.
    make_structure(&league.sub_leagues, {20, 0, 21, 99});

    auto* history = new LEAGUE_HISTORY;
    history->league_id = 30;
    history->hitter_award_winner[1] = 10;
    // High indexes in the award and all-star arrays show that the loops go past the first entries
    // of each sub-league.
    history->defense_award_winners[0][9] = 11;
    history->allstars[1][29] = 10;
    history->champion_team_id = 20;
    auto* old_series = new PLAYOFF_SERIES;
    old_series->team_id0 = 20;
    old_series->team_id1 = 21;
    old_series->winner = 21;
    history->playoff_series.add(old_series);
    auto* year_series = new PLAYOFF_SERIES;  // a record whose winner holds a year
    year_series->team_id0 = 20;
    year_series->team_id1 = 21;
    // 2011 equals neither team id, so the winner must stay while the two teams around it change.
    year_series->winner = 2011;
    history->playoff_series.add(year_series);
    make_structure(&history->structure, {21});
    league.histories.add(history);

    auto* accomplishment = new LEAGUE_ACCOMPLISHMENT;
    accomplishment->player_id = 11;
    accomplishment->team_id = 20;
    league.accomplishments.add(accomplishment);
    auto* trans = new LEAGUE_TRANS;
    trans->player_id = 10;
    trans->team_id = 21;
    trans->other_team_id = 20;
    league.transactions.add(trans);

    auto* series = new PLAYOFF_SERIES;
    // The teams stand in the opposite order to the old series and the winner is the second one, so
    // both comparisons with the winner are exercised between the two series.
    series->team_id0 = 21;
    series->team_id1 = 20;
    series->winner = 20;
    league.playoff_series.add(series);

    auto* fa_pick = new DRAFT_PICK;
    fa_pick->team_id = 21;
    league.free_agent_draft->picks.add(fa_pick);
    auto* amateur_pick = new DRAFT_PICK;
    amateur_pick->team_id = 20;
    league.amateur_draft->picks.add(amateur_pick);
    auto* rule5_pick = new RULE5_PICK;
    rule5_pick->team_id = 20;
    league.rule5_draft->picks.add(rule5_pick);

    const ID_CHANGE_MAP map = make_map();
    league.renumber_ids(&map);

    EXPECT_EQ(league.parent_league_id, 5);
    EXPECT_EQ(league.feeding_league_id, 5);
    EXPECT_EQ(league.nation_id, 6);
    EXPECT_EQ(league.allstar_team_id0, 3);
    EXPECT_EQ(league.allstar_team_id1, 99);
    EXPECT_EQ(league.champion_team_id, 4);
    const DIVISION* division = league.get_division(0, 0);
    ASSERT_NE(division, nullptr);
    EXPECT_EQ(division->get_team_id(0), 3);
    EXPECT_EQ(division->get_team_id(1), 0);
    EXPECT_EQ(division->get_team_id(2), 4);
    EXPECT_EQ(division->get_team_id(3), 99);

    EXPECT_EQ(history->league_id, 5);
    EXPECT_EQ(history->hitter_award_winner[1], 1);
    EXPECT_EQ(history->defense_award_winners[0][9], 2);
    EXPECT_EQ(history->allstars[1][29], 1);
    EXPECT_EQ(history->champion_team_id, 3);
    EXPECT_EQ(old_series->team_id0, 3);
    EXPECT_EQ(old_series->team_id1, 4);
    EXPECT_EQ(old_series->winner, 4);
    EXPECT_EQ(year_series->winner, 2011);
    const auto* snapshot = static_cast<const SUB_LEAGUE*>(history->structure.get(0));
    EXPECT_EQ(static_cast<const DIVISION*>(snapshot->divisions.get(0))->get_team_id(0), 4);

    EXPECT_EQ(accomplishment->player_id, 2);
    EXPECT_EQ(accomplishment->team_id, 3);
    EXPECT_EQ(trans->player_id, 1);
    EXPECT_EQ(trans->team_id, 4);
    EXPECT_EQ(trans->other_team_id, 3);
    EXPECT_EQ(series->team_id0, 4);
    EXPECT_EQ(series->team_id1, 3);
    EXPECT_EQ(series->winner, 3);

    EXPECT_EQ(fa_pick->team_id, 4);
    EXPECT_EQ(amateur_pick->team_id, 3);
    EXPECT_EQ(rule5_pick->team_id, 3);
}

TEST(LeagueRenumber, FeederIdThatDoesNotFitSixteenBitsIsKept)
{
    LEAGUE league;
    league.feeding_league_id = 30;
    league.parent_league_id = 0;
    ID_CHANGE_MAP map;
    // 70000 is above 32767, the most the 16-bit field can hold, so the old 30 has to survive.
    map.add_pair(ID_KIND_LEAGUE, 70000, 30);
    map.add_pair(ID_KIND_LEAGUE, 8, 0);  // an id of 0 stays 0
    league.renumber_ids(&map);
    EXPECT_EQ(league.feeding_league_id, 30);
    EXPECT_EQ(league.parent_league_id, 0);
    league.renumber_ids(nullptr);  // nothing to do, nothing breaks
    EXPECT_EQ(league.feeding_league_id, 30);
}

}  // namespace
