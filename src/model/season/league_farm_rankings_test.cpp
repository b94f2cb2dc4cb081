/*
 * Checks who is ranked as a prospect, how values are adjusted, scaled and sorted, and how places
 * turn into points and a farm-system rank. The fixture builds a league with one division and one
 * team on 1 April 2020 and swaps in a text cache of its own, so that the history lines a ranking
 * queues can be read back. Tests add players with a chosen talent, then either run the league's
 * whole ranking or call a single step on values set by hand. Through the league, a ranking has to
 * run before its ranks and history lines are looked at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/league/sub_league_list.h"
#include "model/season/league_farm_rankings.h"
#include "model/season/player_rankings.h"
#include "model/team/team_test_world.h"
#include "platform/ptrarray.h"
#include "platform/txt_file_cache.h"

namespace {

class LeagueProspects : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        database->world->current_date.set_date(4, 2020, 1);
        league->season_year = 2020;
        // The abbreviation ends up in the text of the history lines, where a test looks for it.
        league->abbr.set("DBL");
        auto* sub_league = new SUB_LEAGUE();
        division = new DIVISION();
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        team = add_team(1);
        // The farm-system rank goes by the teams listed in the divisions: a team merely created
        // for the league gets rank 0.
        division->add_team_id(team->team_id);
        // The cache is a global: the earlier one is kept aside so that TearDown can put it back,
        // or later code would hold a deleted pointer.
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = new TXT_FILE_CACHE(1000);
    }

    void TearDown() override
    {
        delete gs_txt_file_cache;
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    // Born on 1 June, so on 1 January he is a year younger than the difference of the years: 2000
    // gives 19 in 2020. The team stands as his organisation too, even when it plays in a minor
    // league.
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
            // An item marked free is passed over, as are other kinds of text and other players'
            // lines.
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
    // On 1 January 2020 the one born in June 1994 is 25 and the one born in June 1993 is 26. The
    // first and third differ by a single day of service, which puts the limit between 44 and 45.
    const Case cases[] = {{1994, 44, true}, {1993, 44, false}, {1994, 45, false}, {2001, 0, true}};
    std::vector<PLAYER*> players;
    for (const Case& c : cases) {
        PLAYER* player = add_young_player(1, team, c.year_born, 50);
        player->mlb_service_days = c.service_days;
        // A rank left from before shows that the ranking clears those it leaves out: without it, a
        // player merely skipped would pass too.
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
    // The college has the same parent as the minor league, so the feeding league alone keeps it
    // out. Its player's talent of 90 would otherwise take first place from the 80, and his old
    // rank of 7 must survive.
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
    // With 61 for the first place, places 2 and 3 together must bring 122. The next test relies on
    // this sum.
    EXPECT_EQ(farm_system_points(0) + farm_system_points(1) + farm_system_points(2), 183);
}

TEST_F(LeagueProspects, FarmSystemRankFollowsThePoints)
{
    TEAM* second = add_team(1);
    division->add_team_id(second->team_id);
    for (int i = 0; i < 3; ++i)
        add_young_player(1, second, 2000, static_cast<int16_t>(100 - i));
    // The three above him hold places 1 to 3, so he is fourth and brings his team 55.
    add_young_player(1, team, 2000, 10);
    league->rank_prospects();
    EXPECT_EQ(league->get_farm_system_rank(second->team_id), 1);
    EXPECT_EQ(league->get_farm_system_rank(team->team_id), 2);
    // Asking for a rank also leaves each listed team's points in its sort key, so the key is read
    // after the call.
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
    // The newcomer pushes the others down a place: the second team now has places 2 to 4, 122 + 55
    // = 177, and stays ahead of 61 + 55 = 116.
    EXPECT_EQ(team->playoff_sort_key, 116);
}

TEST_F(LeagueProspects, RankProspectsRemovesThoseNoLongerProspects)
{
    // The first two cases turn 26 on 2 and on 1 January 2020, so only the second is 26 on the day
    // that counts. The one from 1980 has no day of birth, so his age is not judged and 44 days of
    // service keep him; the last is removed for service alone.
    struct Case {
        int month, year, day;  // 0: unknown
        int16_t service_days;
        bool removed;
    };
    // Today's year is 2020.
    const Case cases[] = {{1, 1994, 2, 0, false},  {1, 1994, 1, 0, true},   {6, 1994, 1, 0, false},
                          {12, 1993, 31, 0, true}, {6, 2000, 1, 44, false}, {6, 2000, 1, 45, true},
                          {6, 1980, 0, 44, false}, {0, 0, 0, 45, true}};
    for (const Case& c : cases) {
        PLAYER player;
        player.date_of_birth.set_date(c.month, c.year, c.day);
        player.mlb_service_days = c.service_days;
        EXPECT_EQ(no_longer_prospect(player, 2020), c.removed) << c.month << "/" << c.day << "/" << c.year << " "
                                                              << c.service_days;
    }
    PTRARRAY empty;
    rank_prospects(&empty, 2020, 0);
    EXPECT_EQ(empty.count, 0);
}

TEST_F(LeagueProspects, RankProspectsFactorsOfRoleAgeAndPerformance)
{
    EXPECT_DOUBLE_EQ(adjusted_prospect_value(100, true, 0), 80.0) << "a reliever";
    EXPECT_DOUBLE_EQ(adjusted_prospect_value(100, false, 0), 100.0);
    EXPECT_LT(adjusted_prospect_value(100, false, -150), 0.0);
    // The percentage is not cut off at a total loss: 100 less 150 percent of itself is -50.
    EXPECT_DOUBLE_EQ(adjusted_prospect_value(100, false, -150), -50.0);

    CALENDAR_DATE today;
    today.set_date(1, 2020, 1);
    PLAYER* young = add_young_player(1, team, 2002, 50);
    young->date_of_birth.set_date(7, 2002, 2);  // 183 days before today's day of the year
    young->age = 17;
    EXPECT_DOUBLE_EQ(international_complex_factor(*young, today), 1.0) << "not in the complex";
    // Membership of the complex is read from the team's roster, not from a mark on the player.
    team->rosters.set(ROSTER_INTERNATIONAL, 0, young->id);
    EXPECT_NEAR(international_complex_factor(*young, today), (1 - (20 - (17 + 183 / 365.0)) * 0.05) * 0.9, 1e-12);
    young->date_of_birth.set_date(1, 2002, 1);
    // The factor takes whole years from this field, not from the birth date, which would make him
    // 18 by now. From 17.5 follows (1 - 2.5 x 0.05) x 0.9 = 0.7875.
    young->age = 17;
    today.set_date(7, 2020, 2);  // half a year on: 17.5
    EXPECT_NEAR(international_complex_factor(*young, today), 0.7875, 0.0013);
    young->age = 21;
    // From 20 on nothing is taken off for youth, and only the 0.9 of the complex is left.
    EXPECT_DOUBLE_EQ(international_complex_factor(*young, today), 0.9);
}

TEST_F(LeagueProspects, ScalingMakesTheLeadingGroupsMeanAThousand)
{
    PTRARRAY list;
    std::vector<PLAYER*> pitchers, batters;
    for (int i = 0; i < 20; ++i) {
        PLAYER* p = add_player();
        p->position = 1;
        p->rank_value = 100 + i;  // leading 14: 106..119, mean 112.5
        pitchers.push_back(p);
        list.add(p);
        PLAYER* b = add_player();
        b->position = 6;
        b->rank_value = 200 + 2 * i;  // leading 16: 208..238, mean 223
        batters.push_back(b);
        list.add(b);
    }
    PLAYER* at_mean = add_player();
    at_mean->position = 1;
    at_mean->rank_value = 0;
    // For 30 teams, 12 and 13 per 25 come to 14.4 and 15.6, taken as groups of 14 and 16. Each
    // kind is scaled by its own mean, so the best batter gets 1067 and the best pitcher 1058.
    scale_prospect_values(&list, 30);
    EXPECT_EQ(batters[19]->rank_value, int32_t(std::lround(238 * 1000.0 / 223)));
    EXPECT_EQ(pitchers[19]->rank_value, int32_t(std::lround(119 * 1000.0 / 112.5)));
    EXPECT_EQ(batters[3]->rank_value, int32_t(std::lround(206 * 1000.0 / 223))) << "outside the group, scaled";
    // A pitcher at the pitchers' mean: the leading 14 are 110 x 6, 100 x 2
    // and 90 x 6; a 15th at 50 is not among them.
    PTRARRAY even;
    for (int i = 0; i < 14; ++i) {
        PLAYER* p = add_player();
        p->position = 1;
        p->rank_value = i < 6 ? 110 : (i < 12 ? 90 : (i == 12 ? 100 : 50));
        even.add(p);
    }
    at_mean->rank_value = 100;
    even.add(at_mean);
    scale_prospect_values(&even, 30);
    // The leading 14 add up to 660 + 200 + 540 = 1400, a mean of 100. Were the 15th counted, the
    // mean would be about 96.7 and this player would get 1034.
    EXPECT_EQ(at_mean->rank_value, 1000);
    // One team: no pitcher in the group, every pitcher 0.
    PTRARRAY small;
    PLAYER* lone = add_player();
    lone->position = 1;
    lone->rank_value = 300;
    small.add(lone);
    // 12 pitchers per 25 teams is 0.48 for one team, which leaves a group of none and no mean to
    // divide by.
    scale_prospect_values(&small, 1);
    EXPECT_EQ(lone->rank_value, 0);
}

TEST_F(LeagueProspects, EqualValueAndLevelOrderedByTalentThenHigherId)
{
    PTRARRAY list;
    PLAYER* low = add_player();
    PLAYER* high_id = add_player();
    PLAYER* talented = add_player();
    PLAYER* better = add_player();
    for (PLAYER* p : {low, high_id, talented, better}) {
        p->position = 6;
        p->rank_value = 50;
        p->rank_level = 3;
        p->values.talent_value = 40;
        list.add(p);
    }
    talented->values.talent_value = 60;
    // One point of value outweighs the other's lead of 60 to 40 in talent, since talent is
    // compared only between equals in value and level.
    better->rank_value = 51;
    better->rank_level = 1;
    scale_prospect_values(&list, 25);
    ASSERT_EQ(list.count, 4);
    EXPECT_EQ(list.get(0), better);
    EXPECT_EQ(list.get(1), talented);
    // These two are equal in all but the id, and the lower id was added first, so keeping the
    // list's order would not be enough.
    EXPECT_EQ(list.get(2), high_id);
    EXPECT_EQ(list.get(3), low);
}

TEST_F(LeagueProspects, RankPlayersKindZeroValuesPitchersByOverallValue)
{
    PLAYER* pitcher = add_player();
    pitcher->position = 1;
    pitcher->values.overall_value = 300;
    pitcher->values.pitching_value = 900;
    PLAYER* batter = add_player();
    batter->position = 6;
    batter->values.overall_value = 400;
    batter->values.pitching_value = 10;
    PTRARRAY list;
    list.add(pitcher);
    list.add(batter);
    // Kind 0 differs here from rank_prospects, which takes a pitcher's pitching talent under it:
    // here his overall 300 counts, behind the batter's 400.
    rank_players(&list, 2020, 0);
    EXPECT_EQ(pitcher->rank_value, 300);
    EXPECT_EQ(list.get(0), batter);
    // The same list is ranked again, so both the values and the order left by the first call must
    // be replaced.
    rank_players(&list, 2020, 12);
    EXPECT_EQ(pitcher->rank_value, 900);
    EXPECT_EQ(list.get(0), pitcher);
    PTRARRAY empty;
    rank_players(&empty, 2020, 0);
    EXPECT_EQ(empty.count, 0);
}

}  // namespace
