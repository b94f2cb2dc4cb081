// The spread of an organisation's minor leaguers over its affiliates: the
// placement value, the level tests, ghost mode, the moves and their morale,
// the surplus, and that nobody taken into the pool is ever lost.

#include <algorithm>
#include <vector>

#include "model/transactions/minor_league_distribution.h"
#include "model/transactions/organisation_test_world.h"

namespace {

constexpr int32_t TODAY_MONTH = 4, TODAY_DAY = 10, TODAY_YEAR = 2014;

class MinorLeagueDistribution : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->rotation_size = 0;
        league->relievers_non_dh = 0;
        league->position_players_non_dh = 0;
        next_league_id = 10;
    }

    // A league of its own for an affiliate level, under the top league.
    LEAGUE* level_league(int32_t level, int32_t limit)
    {
        LEAGUE* l = add_league(next_league_id++);
        l->parent_league_id = league->league_id;
        l->league_level = uint8_t(level);
        l->rules_active_roster_limit = uint16_t(limit);
        l->league_state = LEAGUE_STATE_OFFSEASON;
        l->rotation_size = 0;
        l->relievers_non_dh = 0;
        l->position_players_non_dh = 0;
        return l;
    }

    TEAM* affiliate_at(int32_t level, int32_t limit)
    {
        LEAGUE* l = level_league(level, limit);
        TEAM* affiliate = add_team(l->league_id);
        affiliate->level = level;
        affiliate->parent_team_id = top->team_id;
        top->add_affiliate(affiliate->team_id, false);
        return affiliate;
    }

    // A first baseman of the team whose birthday is today, judged by one
    // value now and in potential.
    PLAYER* prospect(TEAM* team, int16_t value, int16_t age = 25)
    {
        PLAYER* p = player_of(team, false);
        p->position = 3;
        p->best_position_cache = 3;
        p->age = age;
        p->date_of_birth.set_date(TODAY_MONTH, TODAY_YEAR - age, TODAY_DAY);
        p->draft_year = 2000;
        p->values.overall_value = value;
        p->values.offensive_value = value;
        p->values.talent_value = value;
        p->values.offensive_value_talent = value;
        p->scouted_values = p->values;
        return p;
    }

    void distribute(bool full)
    {
        top->build_organization_list();
        PTRARRAY pool(50);
        for (int32_t i = 0; i < top->player_list.count; ++i)
            pool.add(top->player_list.get(i));
        top->distribute_minor_leaguers(&pool, full);
        EXPECT_EQ(pool.count, 0);
    }

    bool on_list(const TEAM* team, const PLAYER* p) const { return slots_holding(*team, ROSTER_ALL, p->id) == 1; }

    // Every player is on exactly one roster list of the organisation, or
    // released; returns the released ones.
    int32_t expect_none_lost(const std::vector<PLAYER*>& players, const std::vector<TEAM*>& teams)
    {
        int32_t released = 0;
        for (const PLAYER* p : players) {
            int32_t lists = 0;
            for (const TEAM* t : teams)
                lists += slots_holding(*t, ROSTER_ALL, p->id);
            if (p->team_id == 0) {
                EXPECT_EQ(lists, 0) << "player " << p->id;
                ++released;
            } else {
                EXPECT_EQ(lists, 1) << "player " << p->id;
            }
        }
        return released;
    }

    int32_t next_league_id = 10;
};

TEST_F(MinorLeagueDistribution, PlacementValueGrowsWithLevelAndAgeAndShrinksForFreshDraftees)
{
    struct CASE {
        int32_t state;
        uint16_t draft_year;
        int16_t expected;  // 100 + round(100 x m)
    };
    // Age 30 at level 1: 8 x 0.15 + 0.6 = 1.8 in the offseason, 8 x 0.05 +
    // 0.6 = 1.0 in season; drafted this year costs 5 x 0.05.
    for (const CASE c : {CASE{LEAGUE_STATE_OFFSEASON, 2000, 280}, CASE{LEAGUE_STATE_REGULAR_SEASON, 2000, 200},
                         CASE{LEAGUE_STATE_OFFSEASON, 2014, 255}}) {
        SCOPED_TRACE(c.expected);
        SetUp();
        league->league_state = c.state;
        TEAM* rookies = affiliate_at(2, 0);  // no limit: values are not replaced by talent
        PLAYER* p = prospect(top, 100, 30);
        p->draft_year = c.draft_year;
        distribute(true);
        EXPECT_EQ(p->scouted_values.overall_value, c.expected);
        EXPECT_EQ(p->scouted_values.offensive_value, c.expected);
        EXPECT_TRUE(on_list(rookies, p));
        TearDown();
    }
    SetUp();
}

TEST_F(MinorLeagueDistribution, SuggestedLevelAndFitAgainstTheReference)
{
    LEAGUE* ghost = league;
    ghost->position_value_avg[3] = 333;
    ghost->position_value_avg[1] = 200;
    minors->league_level = 2;
    PLAYER* p = prospect(top, 0);
    p->set_team(top->team_id, minors->league_id, top->team_id);

    struct CASE {
        bool ghosts;
        int16_t value;
        int level;
        bool borderline;
    };
    const CASE cases[] = {
        // Ghost players allowed: absolute bands of round(factor x 333).
        {true, 300, 1, false}, {true, 299, 1, true}, {true, 233, 2, false}, {true, 232, 2, true},
        {true, 127, 5, true},  {true, 126, 6, false},
        // Otherwise one step from the level (2) of his own league.
        {false, 417, 1, false}, {false, 416, 1, true}, {false, 384, 1, true}, {false, 383, 2, false},
        {false, 266, 2, false}, {false, 265, 3, true}, {false, 246, 3, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ghosts << " " << c.value);
        ghost->allow_ghost_players = c.ghosts;
        p->values.overall_value = c.value;
        bool borderline = !c.borderline;
        EXPECT_EQ(suggest_player_level(ghost, p, &borderline), c.level);
        EXPECT_EQ(borderline, c.borderline);
    }

    // A pitcher is judged by his pitching value against the starters' or
    // the relievers' reference by his role; the league has none under 1.
    ghost->allow_ghost_players = 1;
    ghost->position_value_avg[11] = 200;
    ghost->position_value_avg[12] = 100;
    PLAYER* arm = prospect(top, 0);
    arm->position = 1;
    arm->values.pitching_value = 140;  // 0.7 x 200, 1.4 x 100
    const struct {
        uint8_t role;
        int level;
    } roles[] = {{11, 2}, {12, 1}, {13, 1}, {0, 1}};
    for (const auto& r : roles) {
        arm->role = r.role;
        EXPECT_EQ(suggest_player_level(ghost, arm, nullptr), r.level) << int(r.role);
    }
    // In ghost mode a starter at 30 % of the starters' reference does not
    // fit Double-A (without a reference every pitcher fitted every level).
    ghost->position_value_avg[1] = 0;
    arm->role = 11;
    arm->values.pitching_value = 60;
    minors->league_level = 3;
    EXPECT_FALSE(player_fits_level(minors, arm));
    arm->values.pitching_value = 180;
    EXPECT_TRUE(player_fits_level(minors, arm));
    minors->league_level = 2;

    // Fit for level 2: a borderline 2 counts as a 3.
    p->values.overall_value = 233;
    EXPECT_TRUE(player_fits_level(minors, p));
    p->values.overall_value = 232;
    EXPECT_FALSE(player_fits_level(minors, p));
    minors->league_level = 6;
    p->values.overall_value = 0;
    EXPECT_TRUE(player_fits_level(minors, p));

    // Without a league of his own there is no level to step from; without
    // a league nothing fits.
    ghost->allow_ghost_players = 0;
    p->league_id = 0;
    EXPECT_EQ(suggest_player_level(ghost, p, nullptr), 50);
    EXPECT_FALSE(player_fits_level(nullptr, p));
    EXPECT_EQ(suggest_player_level(nullptr, p, nullptr), 50);
}

TEST_F(MinorLeagueDistribution, GhostModeKeepsWeakPlayersOffHighLevelsWhenThePoolIsThin)
{
    // Three affiliates of 25: 70 players (below 78) leave room for ghost
    // players, 78 do not.
    struct CASE {
        int32_t players;
        int32_t per_upper_level;
        int32_t released;
    };
    for (const CASE c : {CASE{70, 0, 45}, CASE{78, 25, 3}}) {
        SCOPED_TRACE(c.players);
        SetUp();
        league->allow_ghost_players = 1;
        league->position_value_avg[3] = 1000;  // everybody's value suggests level 6
        TEAM* high = affiliate_at(2, 25);
        TEAM* middle = affiliate_at(3, 25);
        TEAM* low = affiliate_at(4, 25);
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < c.players; ++i)
            players.push_back(prospect(low, int16_t(100 + i)));
        top->manage_minor_league_system(0);
        EXPECT_EQ(high->count_roster(ROSTER_ALL), c.per_upper_level);
        EXPECT_EQ(middle->count_roster(ROSTER_ALL), c.per_upper_level);
        EXPECT_EQ(low->count_roster(ROSTER_ALL), 25);
        EXPECT_EQ(expect_none_lost(players, {top, high, middle, low}), c.released);
        TearDown();
    }
    SetUp();
}

// Levels whose leagues set no roster limit take 25 each while the pool has
// them; a pool short of that is shared out over the levels still to fill,
// so the lowest, which takes whoever is left, is not left with too few to
// field a team. A league's own limit stands as it is.
TEST(LevelRosterPlaces, APoolShortOfTwentyFiveALevelIsSharedOverTheLevelsLeft)
{
    struct CASE {
        int32_t own_limit, pool_left, levels_left, places;
    };
    for (const CASE c : {CASE{30, 10, 3, 30}, CASE{0, 100, 4, 25}, CASE{0, 75, 3, 25}, CASE{0, 74, 3, 25},
                         CASE{0, 60, 3, 20}, CASE{0, 61, 3, 21}, CASE{0, 8, 1, 25}, CASE{0, 0, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << c.own_limit << " " << c.pool_left << " " << c.levels_left);
        EXPECT_EQ(level_roster_places(c.own_limit, c.pool_left, c.levels_left), c.places);
    }
}

// An organisation of three limitless levels with 56 minor leaguers: filled
// 25 at a time the lowest club got 6 and could not take the field; shared,
// each club holds at least 18. Under ghost mode the ghost players complete
// the rosters, and the higher levels still take 25.
TEST_F(MinorLeagueDistribution, AShortPoolLeavesEveryLimitlessLevelATeamToField)
{
    for (const bool ghosts : {false, true}) {
        SCOPED_TRACE(ghosts ? "ghost players" : "no ghost players");
        SetUp();
        league->allow_ghost_players = ghosts ? 1 : 0;
        std::vector<TEAM*> levels = {affiliate_at(2, 0), affiliate_at(3, 0), affiliate_at(4, 0)};
        for (TEAM* affiliate : levels)
            database->get_league(affiliate->league_id)->league_state = LEAGUE_STATE_REGULAR_SEASON;
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < 56; ++i)
            players.push_back(prospect(levels[size_t(i % 3)], int16_t(100 + i)));
        distribute(true);
        if (ghosts) {
            EXPECT_EQ(levels[0]->count_roster(ROSTER_ALL), 25);
            EXPECT_EQ(levels[1]->count_roster(ROSTER_ALL), 25);
            EXPECT_EQ(levels[2]->count_roster(ROSTER_ALL), 6);
        } else {
            EXPECT_EQ(levels[0]->count_roster(ROSTER_ALL), 19);
            EXPECT_EQ(levels[1]->count_roster(ROSTER_ALL), 19);
            EXPECT_EQ(levels[2]->count_roster(ROSTER_ALL), 18);
            // The best still play highest.
            EXPECT_TRUE(on_list(levels[0], players.back()));
            EXPECT_TRUE(on_list(levels[2], players.front()));
        }
        std::vector<TEAM*> teams = levels;
        teams.push_back(top);
        EXPECT_EQ(expect_none_lost(players, teams), 0);
        TearDown();
    }
    SetUp();
}

// An affiliate in season holding at most fifteen of the pool makes the run
// take players from anywhere, wherever it stands among the levels: the best
// player of a lower level then goes up to the top level. Without one, each
// level asks its own players and those from above, and he stays.
TEST_F(MinorLeagueDistribution, AThinAffiliateAnywhereLetsTheRunTakePlayersFromAnywhere)
{
    struct CASE {
        int32_t thin_at;  // the level of the thin affiliate; 0: none
        bool in_season;
        bool up;
    };
    const CASE cases[] = {{0, true, false}, {2, true, true},  {3, true, true},
                          {5, true, true},  {5, false, false}, {4, true, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thin_at << " " << c.in_season);
        SetUp();
        std::vector<TEAM*> levels;
        std::vector<PLAYER*> players;
        PLAYER* best = nullptr;
        for (int32_t level = 2; level <= 5; ++level) {
            TEAM* affiliate = affiliate_at(level, 5);
            database->get_league(affiliate->league_id)->league_state =
                c.in_season ? LEAGUE_STATE_REGULAR_SEASON : LEAGUE_STATE_OFFSEASON;
            levels.push_back(affiliate);
            const int32_t own = level == c.thin_at ? 5 : 16;
            for (int32_t i = 0; i < own; ++i)
                players.push_back(prospect(affiliate, int16_t(100 + 3 * i + level)));
            if (level == 4) {
                best = prospect(affiliate, 900);
                players.push_back(best);
            }
        }
        distribute(false);
        EXPECT_EQ(best->team_id, c.up ? levels[0]->team_id : levels[2]->team_id);
        std::vector<TEAM*> teams = levels;
        teams.push_back(top);
        expect_none_lost(players, teams);
        TearDown();
    }
    SetUp();
}

// A level in season without its pitchers asks the whole pool; the level
// below it still asks only its own players and those from above: the best
// player left in the pool, a lower level's, stays down there, and the level
// takes its own best in order.
TEST_F(MinorLeagueDistribution, ALevelAskingItsOwnPlayersAfterOneAskingThePoolTakesOnlyItsOwnBest)
{
    TEAM* high = affiliate_at(2, 16);
    database->get_league(high->league_id)->league_state = LEAGUE_STATE_REGULAR_SEASON;
    TEAM* middle = affiliate_at(3, 3);
    TEAM* low = affiliate_at(4, 25);
    std::vector<PLAYER*> players;
    // Sixteen of its own: not a thin affiliate, and it keeps them all.
    for (int32_t i = 0; i < 16; ++i)
        players.push_back(prospect(high, int16_t(500 + i)));
    std::vector<PLAYER*> own;
    for (int16_t value : {210, 230, 200, 220})
        own.push_back(prospect(middle, value));
    players.insert(players.end(), own.begin(), own.end());
    PLAYER* below = prospect(low, 400);
    players.push_back(below);
    players.push_back(prospect(low, 100));

    distribute(false);
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_TRUE(on_list(high, players[size_t(i)])) << "high's player " << i;
    EXPECT_TRUE(on_list(low, below));
    EXPECT_EQ(middle->count_roster(ROSTER_ALL), 3);
    for (size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(on_list(middle, own[i]), own[i]->values.overall_value != 200) << "middle's player " << i;
    EXPECT_EQ(expect_none_lost(players, {top, high, middle, low}), 0);
}

TEST_F(MinorLeagueDistribution, WithTheDesignatedHitterALevelsBenchStillGoesByOverallValue)
{
    // The designated hitter is chosen by offence; the bench after him by
    // overall value, here the reverse order among four infielders. Asked
    // of its own players and of the whole pool alike.
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        SetUp();
        TEAM* high = affiliate_at(2, 12);
        TEAM* low = affiliate_at(3, 25);
        LEAGUE* l = database->get_league(high->league_id);
        auto* sub_league = new SUB_LEAGUE;
        sub_league->designated_hitter = 1;
        sub_league->id = 7;
        l->sub_leagues.add(sub_league);
        high->sub_league_id = sub_league->id;
        l->position_players_dh = 12;
        std::vector<PLAYER*> players;
        for (int32_t pos : {2, 2, 3, 4, 5, 6, 7, 8, 9}) {
            PLAYER* regular = prospect(high, int16_t(500 - int16_t(players.size())));
            regular->position = uint8_t(pos);
            regular->best_position_cache = pos;
            players.push_back(regular);
        }
        PLAYER* bench[4];
        const int16_t offence[4] = {100, 110, 120, 400};
        for (int i = 0; i < 4; ++i) {
            bench[i] = prospect(high, int16_t(300 - 10 * i));
            bench[i]->position = 4;
            bench[i]->best_position_cache = 4;
            bench[i]->values.offensive_value = offence[i];
            bench[i]->scouted_values = bench[i]->values;
            players.push_back(bench[i]);
        }
        distribute(full);
        EXPECT_EQ(high->count_roster(ROSTER_ALL), 12);
        // The best bat is the designated hitter; the infield place and the
        // one left over go to the two best overall.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(on_list(high, bench[i]), i != 2) << "bench player " << i;
        EXPECT_TRUE(on_list(low, bench[2]));
        expect_none_lost(players, {top, high, low});
        TearDown();
    }
    SetUp();
}

// A level's bullpen takes its arms by pitching value among hitters who stand
// between them in value; its last place goes to the best arm against
// left-handed batters when no left-hander came before, and a bullpen the
// pitchers cannot fill leaves its places to the best of the rest. Asked of
// the level's own players and of the whole pool alike.
TEST_F(MinorLeagueDistribution, ALevelsBullpenGoesByPitchingValueAndItsLastPlaceToALefthandersArm)
{
    struct ARM {
        int16_t pitching, against_left;
        bool lefty;
    };
    struct CASE {
        const char* name;
        std::vector<ARM> arms;  // from the best pitching value down
        int32_t relievers;
        std::vector<bool> taken;  // at the level, arm by arm
        int32_t hitters_taken;
    };
    const CASE cases[] = {
        {"no left-hander: the last place by the value against them",
         {{300, 100, false}, {280, 90, false}, {260, 80, false}, {250, 250, false}},
         3,
         {true, true, false, true},
         0},
        {"a left-hander first: by pitching value alone",
         {{300, 100, false}, {280, 90, true}, {260, 80, false}, {250, 250, false}},
         3,
         {true, true, true, false},
         0},
        {"the last place open from the start",
         {{300, 100, false}, {280, 90, false}, {260, 280, false}},
         1,
         {false, false, true},
         0},
        {"the last pitcher leaves a place open",
         {{300, 100, false}, {280, 90, false}},
         3,
         {true, true},
         1},
    };
    for (const bool full : {false, true}) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (full ? ", whole pool" : ", own players"));
            SetUp();
            TEAM* high = affiliate_at(2, c.relievers);
            TEAM* low = affiliate_at(3, 0);
            database->get_league(high->league_id)->relievers_non_dh = int16_t(c.relievers);
            std::vector<PLAYER*> players;
            std::vector<PLAYER*> arms;
            for (size_t i = 0; i < c.arms.size(); ++i) {
                // A hitter just above each arm in value, another just below.
                players.push_back(prospect(top, int16_t(c.arms[i].pitching + 5)));
                PLAYER* arm = prospect(top, c.arms[i].pitching);
                arm->position = 1;
                arm->best_position_cache = 1;
                arm->throws = c.arms[i].lefty ? 2 : 1;
                arm->values.pitching_value = c.arms[i].pitching;
                arm->values.pitching_value_vsl = c.arms[i].against_left;
                arm->scouted_values = arm->values;
                arms.push_back(arm);
                players.push_back(arm);
                players.push_back(prospect(top, int16_t(c.arms[i].pitching - 5)));
            }
            distribute(full);
            for (size_t i = 0; i < arms.size(); ++i)
                EXPECT_EQ(on_list(high, arms[i]), c.taken[i]) << "arm " << i;
            int32_t hitters = 0;
            for (const PLAYER* p : players)
                hitters += p->position != 1 && on_list(high, p);
            EXPECT_EQ(hitters, c.hitters_taken);
            // The best hitter fills a place the pitchers left.
            if (c.hitters_taken > 0) {
                EXPECT_TRUE(on_list(high, players[0]));
            }
            EXPECT_EQ(expect_none_lost(players, {top, high, low}), 0);
            TearDown();
        }
    }
    SetUp();
}

TEST_F(MinorLeagueDistribution, ALevelsForeignerLimitHoldsAsItsPlacesFill)
{
    // Four foreigners worth more than six of the level's own nation: a level
    // of five places takes foreigners first up to its limits, its own nation
    // after them; the lowest level takes the rest.
    struct CASE {
        int16_t limit, pitcher_limit, hitter_limit;
        int32_t foreign_hitters, foreign_pitchers;  // placed at the level
    };
    const CASE cases[] = {
        {0, 0, 0, 2, 2},   // no limit: the four best
        {1, 0, 0, 1, 0},   // one foreigner, the best (a hitter)
        {3, 0, 0, 2, 1},   // three of the four
        {3, 1, 0, 2, 1},   // one pitcher among them
        {4, 0, 1, 1, 2},   // one hitter
        {-1, 0, 0, 0, 0},  // closed to foreigners
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.pitcher_limit << " " << c.hitter_limit);
        SetUp();
        TEAM* high = affiliate_at(2, 5);
        TEAM* low = affiliate_at(3, 0);
        LEAGUE* l = database->get_league(high->league_id);
        high->nation_id = 1;  // foreigners by the club's nation
        l->rules_foreigner_limit = c.limit;
        l->rules_foreigner_pitcher_limit = c.pitcher_limit;
        l->rules_foreigner_hitter_limit = c.hitter_limit;
        std::vector<PLAYER*> players;
        PLAYER* foreign[4];
        for (int i = 0; i < 4; ++i) {
            // Hitter, pitcher, hitter, pitcher from the best down.
            foreign[i] = prospect(top, int16_t(400 - 10 * i));
            foreign[i]->nation_id = 77;
            if (i % 2) {
                foreign[i]->position = 1;
                foreign[i]->values.pitching_value = foreign[i]->values.overall_value;
                foreign[i]->scouted_values = foreign[i]->values;
            }
            players.push_back(foreign[i]);
        }
        for (int i = 0; i < 6; ++i) {
            PLAYER* own = prospect(top, int16_t(200 - 10 * i));
            own->nation_id = 1;
            players.push_back(own);
        }
        distribute(true);
        int32_t hitters = 0, pitchers = 0;
        for (PLAYER* p : foreign)
            if (on_list(high, p))
                ++(p->position == 1 ? pitchers : hitters);
        EXPECT_EQ(hitters, c.foreign_hitters);
        EXPECT_EQ(pitchers, c.foreign_pitchers);
        EXPECT_EQ(high->count_roster(ROSTER_ALL), 5);
        EXPECT_EQ(expect_none_lost(players, {top, high, low}), 0);
        TearDown();
    }
    SetUp();
}

TEST_F(MinorLeagueDistribution, APoolOfThreeHundredLosesNobodyAndTheTopLevelsBenchGoesByOverallValue)
{
    // Well over 256 distinct players, the pool's size where the run once
    // stopped trusting its ids to be distinct. Among the 291 who are no
    // regular of the top level the order by offence is the reverse of the
    // one by overall value: the designated hitter is the weakest overall,
    // and a bench chosen in the order by offence would take the next
    // weakest instead of the best infielder and the best outfielder.
    TEAM* high = affiliate_at(2, 12);
    TEAM* middle = affiliate_at(3, 150);
    // Everybody starts at the bottom, on two clubs of one level (a list
    // holds 200), so one placement multiplier keeps every order.
    TEAM* low[2] = {affiliate_at(4, 150), affiliate_at(4, 150)};
    LEAGUE* l = database->get_league(high->league_id);
    auto* sub_league = new SUB_LEAGUE;
    sub_league->designated_hitter = 1;
    sub_league->id = 7;
    l->sub_leagues.add(sub_league);
    high->sub_league_id = sub_league->id;
    l->position_players_dh = 12;  // a bench of one infielder and one outfielder
    std::vector<PLAYER*> players;
    auto hitter = [&](int32_t position, int16_t value, int16_t offence) {
        PLAYER* p = prospect(low[players.size() % 2], value);
        p->position = uint8_t(position);
        p->best_position_cache = position;
        p->values.offensive_value = offence;
        p->values.offensive_value_talent = offence;
        p->scouted_values = p->values;
        players.push_back(p);
        return p;
    };
    std::vector<PLAYER*> regulars;
    for (int32_t pos : {2, 2, 3, 4, 5, 6, 7, 8, 9})
        regulars.push_back(hitter(pos, int16_t(1000 - int16_t(regulars.size())), 900));
    // Infielders at the even values 100..390, outfielders at the odd.
    std::vector<PLAYER*> others;
    for (int32_t i = 0; i < 291; ++i)
        others.push_back(hitter(i % 2 == 0 ? 4 : 8, int16_t(100 + i), int16_t(600 - i)));
    ASSERT_EQ(players.size(), 300u);

    distribute(true);
    EXPECT_EQ(expect_none_lost(players, {top, high, middle, low[0], low[1]}), 0);
    EXPECT_EQ(high->count_roster(ROSTER_ALL), 12);
    for (const PLAYER* p : regulars)
        EXPECT_TRUE(on_list(high, p)) << "regular " << p->id;
    EXPECT_TRUE(on_list(high, others.front())) << "the designated hitter";
    EXPECT_TRUE(on_list(high, others[290])) << "the best infielder";
    EXPECT_TRUE(on_list(high, others[289])) << "the best outfielder";
    EXPECT_FALSE(on_list(high, others[1]));
    EXPECT_FALSE(on_list(high, others[2]));
    EXPECT_EQ(middle->count_roster(ROSTER_ALL), 150);
    EXPECT_EQ(low[0]->count_roster(ROSTER_ALL) + low[1]->count_roster(ROSTER_ALL), 138);
}

TEST_F(MinorLeagueDistribution, SurplusYoungSigningsAndDrafteesMoveToALevelWithRoomTheRestAreReleased)
{
    struct CASE {
        const char* name;
        int32_t upper_limit;  // 0: the upper level has no limit, so no room
        uint8_t signed_days;  // 90 at a signing
        uint16_t draft_year;
        bool moves;
    };
    const CASE cases[] = {
        {"signed 10 days ago", 25, 80, 2013, true},
        {"drafted this season", 25, 0, 2014, true},
        {"signed 40 days ago", 25, 50, 2013, false},
        {"no level has room", 0, 80, 2013, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TEAM* high = affiliate_at(2, c.upper_limit);
        TEAM* low = affiliate_at(3, 1);
        PLAYER* star = prospect(low, 500, 22);
        PLAYER* kid = prospect(low, 100, 19);
        kid->recently_signed_days = c.signed_days;
        kid->draft_year = c.draft_year;
        PLAYER* veteran = prospect(low, 90, 27);
        veteran->draft_year = 2005;
        distribute(false);
        EXPECT_TRUE(on_list(low, star));
        if (c.moves) {
            EXPECT_TRUE(on_list(high, kid));
            EXPECT_EQ(kid->team_id, high->team_id);
            EXPECT_EQ(kid->organization_id, top->team_id);
            EXPECT_EQ(kid->morale_team_transactions, 200);  // moved up a level
        } else {
            EXPECT_EQ(kid->team_id, 0);
        }
        EXPECT_EQ(veteran->team_id, 0);
        EXPECT_FALSE(on_list(low, veteran));
        expect_none_lost({star, kid, veteran}, {top, high, low});
        TearDown();
    }
    SetUp();
}

// The days since each birthday are kept for the day they were asked on: a
// run on the next day, when one of two signings of the same age has had his
// birthday, finds him the younger, as his days worked out for that day say.
// The days since a birthday worked out from the day of the year equal the
// calendar's own steps (this year's birthday, last year's when it is still
// to come, the days between), for every birth day of the year and of no
// year, on every day around common, leap and century years and the first
// year of the calendar, at midnight and later in the day.
TEST(DaysSinceABirthday, TheDayOfTheYearCountsAsTheCalendarsSteps)
{
    auto plain = [](int32_t month, int32_t day, const CALENDAR_DATE& now) {
        if (!now.is_set() || month < 1 || month > 12 || day < 1 || day > 31)
            return 0;
        CALENDAR_DATE birthday;
        birthday.set_date(month, now.year, day);
        if (birthday.is_later_than(now))
            birthday.set_date(month, now.year - 1, day);
        return std::clamp<int32_t>(now.days_since(birthday), 0, 365);
    };
    int64_t asked = 0;
    for (const int32_t first_year : {1, 1999, 2003, 2099, 2399}) {
        CALENDAR_DATE now;
        now.set_date_time(11, first_year, 20, 0, 0, 0);
        for (int32_t step = 0; step < 560; ++step, now.add_days(1)) {
            for (const int32_t hour : {0, 13}) {
                now.hour = uint8_t(hour);
                for (int32_t month = 0; month <= 13; ++month)
                    for (int32_t day = 0; day <= 32; ++day) {
                        ASSERT_EQ(days_since_birthday_on(month, day, now), plain(month, day, now))
                            << month << "/" << day << " on " << int(now.month) << "/" << int(now.day) << "/"
                            << now.year;
                        ++asked;
                    }
            }
        }
    }
    EXPECT_GT(asked, 5 * 560 * 2 * 14 * 33 - 1);
    // A day past its month's end, as a damaged date may hold, and a date of
    // no day.
    CALENDAR_DATE odd;
    odd.set_date_time(4, 2014, 1, 0, 0, 0);
    odd.day = 31;
    for (int32_t month = 1; month <= 12; ++month)
        for (int32_t day = 1; day <= 31; ++day)
            ASSERT_EQ(days_since_birthday_on(month, day, odd), plain(month, day, odd)) << month << "/" << day;
    CALENDAR_DATE none;
    EXPECT_EQ(days_since_birthday_on(4, 10, none), 0);
}

TEST_F(MinorLeagueDistribution, TheDaysSinceABirthdayFollowTheDateOfTheRun)
{
    struct CASE {
        int32_t day;  // of the run, in April
        bool birthday_boy_moves;
    };
    // The birthday boy is born on 11 April, the other on 5 April.
    for (const CASE c : {CASE{10, false}, CASE{11, true}}) {
        SCOPED_TRACE(c.day);
        SetUp();
        database->world->current_date.set_date(TODAY_MONTH, TODAY_YEAR, c.day);
        TEAM* high = affiliate_at(2, 1);
        TEAM* low = affiliate_at(3, 1);
        PLAYER* star = prospect(low, 500, 22);
        PLAYER* birthday_boy = prospect(low, 100, 19);
        birthday_boy->date_of_birth.set_date(TODAY_MONTH, TODAY_YEAR - 20, 11);
        PLAYER* other = prospect(low, 100, 19);
        other->date_of_birth.set_date(TODAY_MONTH, TODAY_YEAR - 20, 5);
        for (PLAYER* kid : {birthday_boy, other})
            kid->recently_signed_days = 80;
        // Since their birthdays: 364 and 5 days on the 10th, 0 and 6 on the
        // 11th; youngest first, the one room above goes to the lower count.
        distribute(false);
        EXPECT_TRUE(on_list(low, star));
        PLAYER* younger = c.birthday_boy_moves ? birthday_boy : other;
        PLAYER* older = c.birthday_boy_moves ? other : birthday_boy;
        EXPECT_TRUE(on_list(high, younger));
        EXPECT_EQ(older->team_id, 0);
        expect_none_lost({star, birthday_boy, other}, {top, high, low});
        TearDown();
    }
    SetUp();
}

TEST_F(MinorLeagueDistribution, MovesWriteTheLevelChangeMoraleAndKeepTheFortyManPlace)
{
    TEAM* high = affiliate_at(2, 2);
    TEAM* low = affiliate_at(3, 10);
    PLAYER* sent_down = prospect(top, 300);
    put(top, ROSTER_40_MAN, sent_down->id);
    sent_down->is_on_secondary = 1;
    sent_down->designated_for_assignment = 1;
    PLAYER* promoted = prospect(low, 290);
    PLAYER* demoted = prospect(high, 50, 28);
    PLAYER* active = prospect(top, 10);
    put(top, ROSTER_ACTIVE, active->id);
    // One who stays at his level moves nowhere, yet leaves designation and
    // an interrupted rehab behind as every placed player does.
    PLAYER* stays = prospect(low, 20);
    stays->designated_for_assignment = 1;
    stays->rehab_interrupted = 1;

    distribute(true);

    EXPECT_TRUE(on_list(low, stays));
    EXPECT_EQ(stays->team_id, low->team_id);
    EXPECT_EQ(stays->morale_team_transactions, 0);
    EXPECT_EQ(stays->designated_for_assignment, 0);
    EXPECT_EQ(stays->rehab_interrupted, 0);

    EXPECT_TRUE(on_list(high, sent_down));
    EXPECT_FALSE(on_list(top, sent_down));
    EXPECT_EQ(slots_holding(*top, ROSTER_40_MAN, sent_down->id), 1);
    EXPECT_EQ(sent_down->designated_for_assignment, 0);
    EXPECT_EQ(sent_down->morale_team_transactions, -500);  // down from the top team
    EXPECT_TRUE(on_list(high, promoted));
    EXPECT_EQ(promoted->morale_team_transactions, 200);  // up
    EXPECT_TRUE(on_list(low, demoted));
    EXPECT_EQ(demoted->team_id, low->team_id);
    EXPECT_EQ(demoted->league_id, low->league_id);
    EXPECT_EQ(demoted->morale_team_transactions, -300);  // down, aged 28
    // The top team's active players are not the distribution's.
    EXPECT_TRUE(on_list(top, active));
    EXPECT_TRUE(top->is_on_active_roster(active->id));
    EXPECT_EQ(active->morale_team_transactions, 0);
}

TEST_F(MinorLeagueDistribution, EveryPoolPlayerEndsOnAListOrReleased)
{
    // The lowest level sets no limit and the pool outgrows its 200 slots:
    // the ones without a slot are released, not left on no list.
    {
        TEAM* only = affiliate_at(2, 0);
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < 150; ++i)
            players.push_back(prospect(top, int16_t(200 + i)));
        for (int32_t i = 0; i < 60; ++i)
            players.push_back(prospect(only, int16_t(100 + i)));
        distribute(true);
        EXPECT_EQ(only->count_roster(ROSTER_ALL), TEAM_ROSTER_SLOTS);
        EXPECT_EQ(expect_none_lost(players, {top, only}), 10);
    }

    // A pool far smaller than the levels in season: everybody is placed.
    TearDown();
    SetUp();
    {
        TEAM* high = affiliate_at(2, 25);
        TEAM* low = affiliate_at(3, 25);
        for (LEAGUE* l : {database->get_league(high->league_id), database->get_league(low->league_id)})
            l->league_state = LEAGUE_STATE_REGULAR_SEASON;
        std::vector<PLAYER*> players = {prospect(high, 100), prospect(high, 90), prospect(low, 80),
                                        prospect(low, 70, 30), prospect(top, 60, 33)};
        distribute(false);
        EXPECT_EQ(expect_none_lost(players, {top, high, low}), 0);
    }

    // Players the run leaves where they are keep their places while the
    // lists are emptied: a designated player someone may still claim, and
    // the disabled list's players, who go straight back to their club.
    TearDown();
    SetUp();
    {
        TEAM* high = affiliate_at(2, 1);
        TEAM* low = affiliate_at(3, 5);
        PLAYER* on_waivers = prospect(high, 500);
        on_waivers->designated_for_assignment = 1;
        on_waivers->is_on_waivers = 1;
        on_waivers->days_on_waivers_left = 3;
        PLAYER* disabled = prospect(high, 1);
        put(high, ROSTER_DL60, disabled->id);
        PLAYER* better = prospect(low, 400);
        // A second one held by waivers, listed before the first after it
        // moved far down the list past empty slots: the two keep their
        // order in the list, not that of their ids.
        PLAYER* claimed = prospect(high, 450);
        claimed->designated_for_assignment = 1;
        claimed->is_on_waivers = 1;
        claimed->claimed_team_id = 99;
        for (int32_t& id : high->rosters.edit(ROSTER_ALL))
            if (id == on_waivers->id)
                id = 0;
        high->rosters.set(ROSTER_ALL, 150, on_waivers->id);
        distribute(true);
        EXPECT_TRUE(on_list(high, on_waivers));
        EXPECT_EQ(on_waivers->designated_for_assignment, 1);
        EXPECT_TRUE(on_list(high, disabled));
        EXPECT_TRUE(on_list(high, better));
        EXPECT_EQ(high->rosters[ROSTER_ALL][0], claimed->id);
        EXPECT_EQ(high->rosters[ROSTER_ALL][1], on_waivers->id);
        expect_none_lost({on_waivers, claimed, disabled, better}, {top, high, low});
    }
}

TEST_F(MinorLeagueDistribution, DamagedPoolsChangeNothingThatIsNotTheOrganisations)
{
    TEAM* high = affiliate_at(2, 25);
    TEAM* other = add_team(1);
    PLAYER* ours = prospect(top, 100);
    PLAYER* theirs = prospect(other, 900);
    PLAYER* nobodys = add_player(3);
    PTRARRAY pool(10);
    pool.add(ours);
    pool.add(nullptr);
    pool.add(ours);
    pool.add(theirs);
    pool.add(nobodys);
    top->distribute_minor_leaguers(&pool, true);
    EXPECT_EQ(pool.count, 0);
    EXPECT_EQ(slots_holding(*high, ROSTER_ALL, ours->id), 1);
    EXPECT_TRUE(on_list(other, theirs));
    EXPECT_EQ(theirs->team_id, other->team_id);
    EXPECT_EQ(nobodys->team_id, 0);

    // No affiliates, no pool: nothing happens.
    TEAM* lone = add_team(1);
    PLAYER* lone_player = prospect(lone, 100);
    PTRARRAY lone_pool(10);
    lone_pool.add(lone_player);
    lone->distribute_minor_leaguers(&lone_pool, true);
    EXPECT_TRUE(on_list(lone, lone_player));
    top->distribute_minor_leaguers(nullptr, true);

    PTRARRAY list(10);
    list.add(ours);
    list.add(theirs);
    list.add(ours);
    remove_player_from_list(&list, ours);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.get(0), theirs);
}

// The cleaning asks each pool player's club and the top team's active
// roster: the active players and another organisation's stay where they are,
// however the pool mixes the clubs, and a second run reads the active roster
// as it then stands.
TEST_F(MinorLeagueDistribution, TheCleaningFollowsEachPlayersClubAndTheActiveRosterAsItStands)
{
    TEAM* high = affiliate_at(2, 25);
    TEAM* other = add_team(1);
    PLAYER* active = prospect(top, 900);
    put(top, ROSTER_ACTIVE, active->id);
    PLAYER* lent = prospect(high, 800);
    put(top, ROSTER_ACTIVE, lent->id);
    PLAYER* ours = prospect(high, 300);
    PLAYER* down = prospect(top, 200);
    PLAYER* theirs = prospect(other, 700);
    PLAYER* theirs_too = prospect(other, 600);
    const std::vector<PLAYER*> order = {active, theirs, ours, theirs_too, lent, down, theirs};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        PTRARRAY pool(10);
        for (PLAYER* p : order)
            pool.add(p);
        top->distribute_minor_leaguers(&pool, true);
        EXPECT_EQ(active->team_id, run == 0 ? top->team_id : high->team_id);
        EXPECT_TRUE(on_list(run == 0 ? top : high, active));
        EXPECT_EQ(lent->team_id, high->team_id);
        EXPECT_TRUE(top->is_on_active_roster(lent->id));
        for (PLAYER* p : {ours, down})
            EXPECT_EQ(p->team_id, high->team_id);
        for (PLAYER* p : {theirs, theirs_too}) {
            EXPECT_EQ(p->team_id, other->team_id);
            EXPECT_TRUE(on_list(other, p));
        }
        // The next run finds him off the active roster.
        std::ranges::replace(top->rosters.edit(ROSTER_ACTIVE), active->id, 0);
    }
}

TEST_F(MinorLeagueDistribution, OneRunsPoolLeavesNoTraceInTheNext)
{
    // A later run over a pool without him leaves him where the earlier one,
    // which had him, put him.
    TEAM* high = affiliate_at(2, 25);
    PLAYER* kept = prospect(high, 300);
    PLAYER* other = prospect(high, 200);
    distribute(true);
    ASSERT_TRUE(on_list(high, kept));
    PTRARRAY pool(10);
    pool.add(other);
    top->distribute_minor_leaguers(&pool, true);
    EXPECT_TRUE(on_list(high, kept));
    expect_none_lost({kept, other}, {top, high});

    // An id beyond the database's players (a damaged file), given twice:
    // he is taken once and placed once, as any other.
    PLAYER* odd = prospect(high, 250);
    odd->id = 1000000;
    PTRARRAY damaged(10);
    damaged.add(odd);
    damaged.add(other);
    damaged.add(odd);
    top->distribute_minor_leaguers(&damaged, true);
    EXPECT_EQ(slots_holding(*high, ROSTER_ALL, odd->id), 1);
    expect_none_lost({kept, other, odd}, {top, high});
}

TEST_F(MinorLeagueDistribution, RehabAndInjuredPlayersStayWithTheirClub)
{
    TEAM* high = affiliate_at(2, 2);
    TEAM* low = affiliate_at(3, 20);
    PLAYER* rehab = prospect(high, 1);
    rehab->rehab_days_left = 5;
    std::vector<PLAYER*> injured;
    for (int32_t i = 0; i < 6; ++i) {
        PLAYER* p = prospect(high, int16_t(10 + i));
        p->injury_is_injured = 1;
        p->injury_left = 10;
        injured.push_back(p);
    }
    injured[1]->injury_left = 70;
    PLAYER* strong = prospect(low, 500);
    distribute(true);
    EXPECT_TRUE(on_list(high, rehab));
    EXPECT_TRUE(on_list(high, strong));
    // Counted in list order: the second (70 days) and the fifth and sixth
    // stay without a place; the other short ones compete and go down.
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(on_list(high, injured[size_t(i)]), i == 1 || i == 4 || i == 5) << i;
}

// Each alone in a pool of healthy players, behind one of them: a rehab
// assignment, an injury flagged and a long injury by its days alone keep
// their player with his club, while a healthy one as weak goes down.
TEST_F(MinorLeagueDistribution, ALoneRehabOrInjuryStillKeepsItsPlayerWithHisClub)
{
    enum KIND { REHAB, FLAGGED, DAYS_ONLY };
    for (const KIND kind : {REHAB, FLAGGED, DAYS_ONLY}) {
        SCOPED_TRACE(int(kind));
        SetUp();
        TEAM* high = affiliate_at(2, 2);
        TEAM* low = affiliate_at(3, 20);
        PLAYER* healthy = prospect(high, 2);
        PLAYER* held = prospect(high, 1);
        if (kind == REHAB)
            held->rehab_days_left = 5;
        if (kind == FLAGGED) {
            held->injury_is_injured = 1;
            held->injury_left = 70;
        }
        if (kind == DAYS_ONLY)
            held->injury_left = 70;
        prospect(low, 500);
        prospect(low, 400);
        distribute(true);
        EXPECT_TRUE(on_list(high, held));
        EXPECT_TRUE(on_list(low, healthy));
        TearDown();
    }
    SetUp();
}

TEST_F(MinorLeagueDistribution, AHumanManagersPlayerKeptAtHisLevelStaysThere)
{
    top->human_team = 1;
    TEAM* high = affiliate_at(2, 25);
    TEAM* low = affiliate_at(3, 25);
    PLAYER* kept = prospect(low, 900);
    kept->stay_at_level = 1;
    PLAYER* free_to_move = prospect(low, 800);
    distribute(true);
    EXPECT_TRUE(on_list(low, kept));
    EXPECT_TRUE(on_list(high, free_to_move));

    // Nor does the top team's roster run call him up.
    league->rules_active_roster_limit = 5;
    top->build_organization_list();
    top->select_active_roster(true);
    EXPECT_FALSE(top->is_on_active_roster(kept->id));
    EXPECT_TRUE(top->is_on_active_roster(free_to_move->id));
}

}  // namespace
