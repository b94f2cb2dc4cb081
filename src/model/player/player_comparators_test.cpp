#include "model/player/player_comparators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/list_order.h"

namespace {

// A small game: players with names in the database's name lists, two
// teams of a league of level 3, the world's settings at hand.
class PlayerComparators : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_database = current_database;
        current_database = &database;
        database.world = new WORLD(&database);
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Major League");
        league->league_level = 3;
        database.world->leagues.add(league);
        for (int32_t id = 1; id <= 2; ++id) {
            auto* team = new TEAM(id == 1 ? "Austin" : "Boston", "ABC", "Nicks");
            team->team_id = id;
            team->league_id = 1;
            database.teams.add(team);
        }
    }

    void TearDown() override { current_database = saved_database; }

    PLAYER* player(int32_t id, const char* last, const char* first = "Pat")
    {
        auto* p = new PLAYER;
        p->id = id;
        p->set_last_name(&database, last);
        p->set_first_name(&database, first);
        database.players.add(p);
        list.add(p);
        return p;
    }

    std::vector<int32_t> ids() const
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<const PLAYER*>(list.get(i))->id);
        return out;
    }

    std::vector<int32_t> by_column(int32_t column, uint8_t direction)
    {
        EXPECT_TRUE(sort_players_by_column(&list, direction, column)) << column;
        return ids();
    }

    WORLD_SETTINGS& settings() { return database.world->settings; }

    DATABASE database{"Comparators.lg"};
    DATABASE* saved_database = nullptr;
    PTRARRAY list;
};

using IDS = std::vector<int32_t>;

TEST_F(PlayerComparators, NameColumnsTakeTheNegatedByteAndNamesakesKeepTheHigherIdFirst)
{
    player(1, "Adams");
    player(2, "Baker");
    player(3, "Clark");
    player(5, "Baker");
    player(4, "baker", "Al");  // case and the first name: before both Pat Bakers
    struct CASE {
        int32_t column;
        uint8_t direction;
        IDS order;
    };
    const CASE cases[] = {
        {2, 0, {3, 5, 2, 4, 1}},  // Z to A, namesakes higher id first
        {2, 1, {1, 4, 5, 2, 3}},  // A to Z, namesakes still higher id first
        {4, 1, {1, 4, 5, 2, 3}},
        {5, 7, {1, 4, 5, 2, 3}},  // any non-zero byte counts as 1
        {1, 1, {4, 1, 5, 2, 3}},  // first name, then last name: Al Baker, Pat Adams, ...
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.column << "/" << int(c.direction));
        EXPECT_EQ(by_column(c.column, c.direction), c.order);
    }
}

TEST_F(PlayerComparators, AColumnWithoutComparatorLeavesTheListAsItWas)
{
    for (int32_t id : {4, 1, 3, 2})
        player(id, "Same")->totals.write_batting().hr = id;
    for (int32_t column : {39, 950, 0, -3, 523, 621, 635, 636, 718, 215, 310, 500})
        EXPECT_FALSE(sort_players_by_column(&list, 0, column)) << column;
    EXPECT_EQ(ids(), (IDS{4, 1, 3, 2}));
    EXPECT_FALSE(sort_players_by_stat_code(&list, 523));
    EXPECT_FALSE(sort_players_by_stat_code(&list, 39));
    EXPECT_EQ(ids(), (IDS{4, 1, 3, 2}));
}

TEST_F(PlayerComparators, LeaderCodesOrderFromTheBetterEndAndTieByNames)
{
    PLAYER* a = player(1, "Adams");
    PLAYER* b = player(2, "Baker");
    PLAYER* c = player(3, "Clark");
    PLAYER* d = player(4, "Dunn");
    a->totals.write_pitching().era = 3.10;
    b->totals.write_pitching().era = 2.50;
    c->totals.write_pitching().era = 3.10;
    d->totals.write_pitching().era = std::numeric_limits<double>::quiet_NaN();
    a->totals.write_batting().hr = 20;
    b->totals.write_batting().hr = 35;
    c->totals.write_batting().hr = 20;
    d->totals.write_batting().hr = 10;
    a->totals.write_pitching().ip = 100;
    a->totals.write_pitching().ipf = 1;
    b->totals.write_pitching().ip = 100;
    b->totals.write_pitching().ipf = 2;
    c->totals.write_pitching().ip = 101;
    d->fielding_totals.g = 5;
    struct CASE {
        int32_t code;
        IDS order;
    };
    const CASE cases[] = {
        // ERA lowest first; the equal ones by names with the same flag
        // (Z to A); a NaN ties with every value, so the names place it.
        {634, {4, 2, 3, 1}},
        {511, {2, 1, 3, 4}},  // home runs most first, equal ones A to Z
        {612, {3, 2, 1, 4}},  // innings, then the thirds
        {701, {4, 1, 2, 3}},  // fielding games
    };
    for (const CASE& k : cases) {
        SCOPED_TRACE(k.code);
        EXPECT_TRUE(sort_players_by_stat_code(&list, k.code));
        EXPECT_EQ(ids(), k.order);
    }
    int32_t flag = -1;
    EXPECT_NE(get_player_stat_comparator(717, &flag), nullptr);
    EXPECT_EQ(flag, 1);
    EXPECT_NE(get_player_stat_comparator(625, &flag), nullptr);
    EXPECT_EQ(flag, 0);
}

TEST_F(PlayerComparators, RatingsCompareOnTheDisplayScaleAndRawWithoutAGame)
{
    PLAYER* a = player(1, "Adams");
    PLAYER* b = player(2, "Baker");
    settings().actual_ratings_scale = SCALE_20_TO_80;
    // Two raw ratings that show as the same 20-80 grade.
    int16_t low = 100, high = 101;
    while (get_rating_on_scale(high, SCALE_20_TO_80) != get_rating_on_scale(low, SCALE_20_TO_80))
        ++low, ++high;
    a->batting_ratings_overall.contact = uint8_t(low);
    b->batting_ratings_overall.contact = uint8_t(high);
    EXPECT_EQ(by_column(101, 0), (IDS{1, 2}));  // equal grade: names A to Z
    EXPECT_EQ(by_column(101, 1), (IDS{2, 1}));
    current_database = nullptr;  // no game: the raw ratings decide
    EXPECT_EQ(by_column(101, 1), (IDS{1, 2}));
    EXPECT_EQ(by_column(101, 0), (IDS{2, 1}));
    a->batting_ratings_overall.contact = uint8_t(high + 1);
    EXPECT_EQ(by_column(101, 0), (IDS{1, 2}));
}

TEST_F(PlayerComparators, OverallWithoutDisplayOrdersByName)
{
    player(1, "Adams");
    player(2, "Clark");
    player(3, "Baker");
    // "None displayed" (2), and any later setting a newer file may hold.
    for (uint8_t display : {uint8_t(2), uint8_t(3)}) {
        settings().overall_rating_display = display;
        EXPECT_EQ(by_column(29, 0), (IDS{1, 3, 2})) << int(display);
        EXPECT_EQ(by_column(30, 1), (IDS{2, 3, 1})) << int(display);
    }
}

TEST_F(PlayerComparators, SalaryPutsSignedMajorLeaguersFirstAndTheRestByFreeAgentType)
{
    PLAYER* signed_player = player(1, "Adams");
    PLAYER* minor = player(2, "Baker");
    PLAYER* free_a = player(3, "Clark");
    PLAYER* free_b = player(4, "Dunn");
    signed_player->contract.is_major = 1;
    signed_player->contract.years = 3;
    signed_player->contract.current_year = 1;
    signed_player->contract.salary[1] = 500000;
    minor->contract.is_major = 0;  // a minor-league salary counts 0
    minor->contract.salary[0] = 900000;
    minor->free_agent_type = 1;
    free_a->contract.years = 0;
    free_a->free_agent_type = 3;
    free_b->contract.years = 0;
    free_b->free_agent_type = 2;
    EXPECT_EQ(by_column(801, 0), (IDS{1, 3, 4, 2}));
    EXPECT_EQ(by_column(801, 1), (IDS{2, 4, 3, 1}));
}

TEST_F(PlayerComparators, LevelsPopularityRoleAndUniformKeepTheirSpecialValuesInPlace)
{
    PLAYER* a = player(1, "Adams");
    PLAYER* b = player(2, "Baker");
    PLAYER* c = player(3, "Clark");
    a->team_id = 1;
    b->team_id = 0;  // no team: level 0
    c->team_id = 2;
    EXPECT_EQ(by_column(23, 0).back(), 2);
    EXPECT_EQ(by_column(23, 1).front(), 2);

    a->national_pop = 0;
    b->national_pop = 7;  // counts below 0
    c->national_pop = 3;
    EXPECT_EQ(by_column(27, 0), (IDS{3, 1, 2}));

    // A role or number of 0 counts lowest: last with direction 0 (highest
    // first), first with direction 1; two of them by names A to Z.
    struct CASE {
        int32_t column;
        uint8_t direction;
        IDS order;
    };
    a->role = 0;
    b->role = 12;
    c->role = 0;
    a->uniform_number = 0;
    b->uniform_number = 5;
    c->uniform_number = 0;
    const CASE cases[] = {
        {17, 0, {2, 1, 3}}, {17, 1, {1, 3, 2}}, {31, 0, {2, 1, 3}}, {31, 1, {1, 3, 2}},
    };
    for (const CASE& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.column << "/" << int(k.direction));
        EXPECT_EQ(by_column(k.column, k.direction), k.order);
    }
    b->role = 11;
    c->role = 12;
    EXPECT_EQ(by_column(17, 0), (IDS{3, 2, 1}));
    EXPECT_EQ(by_column(17, 1), (IDS{1, 2, 3}));
}

TEST_F(PlayerComparators, InjuryHistoryGoesByNamesWhenInjuriesAreHidden)
{
    player(1, "Adams")->prone_overall = 10;
    player(2, "Baker")->prone_overall = 90;
    player(3, "Clark")->prone_overall = 50;
    EXPECT_EQ(by_column(40, 0), (IDS{2, 3, 1}));
    settings().hide_injury_rating = 1;
    EXPECT_EQ(by_column(40, 0), (IDS{1, 2, 3}));
    EXPECT_EQ(by_column(40, 1), (IDS{3, 2, 1}));
}

TEST_F(PlayerComparators, YearsLeftThenContractStatusThenNames)
{
    LEAGUE* league = database.world->get_league(1);
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_fa_minimum_years = 6;
    PLAYER* rookie = player(1, "Adams");
    PLAYER* arbitration = player(2, "Baker");
    PLAYER* veteran = player(3, "Clark");
    PLAYER* longer = player(4, "Dunn");
    const int32_t service[] = {0, 4, 8, 0};
    for (PLAYER* p : {rookie, arbitration, veteran, longer}) {
        p->league_id = 1;
        p->mlb_service_years = uint8_t(service[p->id - 1]);
        p->contract.years = 2;
        p->contract.current_year = 1;
    }
    longer->contract.years = 4;
    // One year left for three: arbitration-eligible, neither, pre-arbitration.
    EXPECT_EQ(by_column(802, 0), (IDS{4, 2, 3, 1}));
    EXPECT_EQ(by_column(802, 1), (IDS{1, 3, 2, 4}));
}

// An amateur whom the manager's club may take in a slotted draft asks no
// amount of his own: his demand counts 0, whatever the screens hold.
TEST_F(PlayerComparators, SlottedDraftAmateursDemandNothing)
{
    LEAGUE* league = database.world->get_league(1);
    HUMAN_MANAGER manager;
    manager.team_id = 1;
    database.active_human_manager = &manager;
    PLAYER* slotted = player(1, "Adams");
    PLAYER* asking = player(2, "Baker");
    for (PLAYER* p : {slotted, asking}) {
        p->draft_eligible = 1;
        p->draft_league_id = 1;
        p->college = 1;
        p->draft_class_flag = 3;
    }
    slotted->draft_demand = 900000;
    asking->draft_demand = 1000;
    asking->draft_league_id = 0;  // no draft league: his own demand
    league->next_draft_type = 0;
    EXPECT_EQ(by_column(813, 0), (IDS{2, 1}));
    league->next_draft_type = 1;
    EXPECT_EQ(by_column(813, 0), (IDS{1, 2}));
    database.active_human_manager = nullptr;
}

TEST_F(PlayerComparators, ValueMembersTieOnTheHigherIdInBothDirections)
{
    PLAYER* a = player(3, "Adams");
    PLAYER* b = player(1, "Baker");
    PLAYER* c = player(2, "Clark");
    a->values.talent_value = 50;
    b->values.talent_value = 50;
    c->values.talent_value = 70;
    sort_list(&list, compare_players_by_talent_value, 0);
    EXPECT_EQ(ids(), (IDS{2, 3, 1}));
    sort_list(&list, compare_players_by_talent_value, 1);
    EXPECT_EQ(ids(), (IDS{3, 1, 2}));
}

TEST_F(PlayerComparators, RankValueFallsToLevelThenTalentThenTheHigherId)
{
    struct ROW {
        int32_t id, rank_value, rank_level, talent;
    };
    // 4 and 2 tie on value and level; 5 and 1 on everything but the id.
    const ROW rows[] = {{1, 60, 2, 40}, {2, 60, 1, 70}, {3, 80, 1, 10}, {4, 60, 1, 50}, {5, 60, 2, 40}};
    for (const ROW& row : rows) {
        PLAYER* p = player(row.id, "Same");
        p->rank_value = row.rank_value;
        p->rank_level = row.rank_level;
        p->values.talent_value = int16_t(row.talent);
        p->sort_value = row.talent % 30;  // 10, 10, 10, 20, 10
    }
    sort_list(&list, compare_players_by_rank_value, 0);
    EXPECT_EQ(ids(), (IDS{3, 5, 1, 2, 4}));
    sort_list(&list, compare_players_by_rank_value, 1);
    EXPECT_EQ(ids(), (IDS{4, 2, 5, 1, 3})) << "the id step stays higher first";
    // The scratch key, then the higher id.
    sort_list(&list, compare_players_by_sort_value, 0);
    EXPECT_EQ(ids(), (IDS{4, 5, 3, 2, 1}));
    static_cast<PLAYER*>(list.get(0))->sort_value = 5;
    sort_list(&list, compare_players_by_sort_value, 0);
    EXPECT_EQ(ids(), (IDS{5, 3, 2, 1, 4}));
}

TEST_F(PlayerComparators, NamelessPersonsStillSortOneConsistentWay)
{
    PLAYER* named = player(1, "Adams");
    auto* nameless = new PLAYER;
    nameless->id = 2;
    database.players.add(nameless);
    list.add(nameless);
    // The plain form leaves the pair to its caller; the list order puts the
    // nameless one first A to Z and last Z to A.
    EXPECT_EQ(compare_persons_by_name(named, nameless, 0), 0);
    EXPECT_EQ(by_column(2, 1), (IDS{2, 1}));
    EXPECT_EQ(by_column(2, 0), (IDS{1, 2}));
}

TEST_F(PlayerComparators, TeamLeagueAndOpponentEntries)
{
    auto* minors = new LEAGUE;
    minors->league_id = 2;
    minors->league_level = 4;
    database.world->leagues.add(minors);
    auto* team = new TEAM("Chicago", "CHI", "Cubs");
    team->team_id = 3;
    team->league_id = 2;
    database.teams.add(team);
    PLAYER* a = player(1, "Adams");
    PLAYER* b = player(2, "Baker");
    PLAYER* c = player(3, "Clark");
    a->team_id = 1;  // league 1
    b->team_id = 0;  // no team: league 0
    c->team_id = 3;  // league 2
    sort_list(&list, compare_players_by_team_league, 0);
    EXPECT_EQ(ids(), (IDS{3, 1, 2}));
    sort_list(&list, compare_players_by_team_league, 1);
    EXPECT_EQ(ids(), (IDS{2, 1, 3}));

    // Opponent entries hold ids; one naming nobody goes last both ways.
    int32_t entries[] = {99, 3, 1, 2};
    PTRARRAY opponents;
    for (int32_t& id : entries)
        opponents.add(&id);
    auto order = [&opponents] {
        IDS out;
        for (int32_t i = 0; i < opponents.count; ++i)
            out.push_back(*static_cast<const int32_t*>(opponents.get(i)));
        return out;
    };
    sort_list(&opponents, compare_opponents_by_name, 0);
    EXPECT_EQ(order(), (IDS{1, 2, 3, 99}));
    sort_list(&opponents, compare_opponents_by_name, 1);
    EXPECT_EQ(order(), (IDS{3, 2, 1, 99}));
}

}  // namespace
