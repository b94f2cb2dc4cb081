/*
 * Checks the defaults a league starts from against numbers worked out by hand. The roster and
 * totals tests run tables of cases on bare LEAGUE objects. The equivalency and origin tests need
 * nations, teams and a parent league, so they share a fixture that builds them in a test world.
 * That fixture also clears the global creation_database for each test, since the origin code would
 * prefer it to the current database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/team/team_test_world.h"
#include "model/world/geography.h"

// Each case changes a few inputs so that one rule shows in the result. The expected position
// players are the limit less rotation and relievers, for example 25 - 5 - 6 = 14.
TEST(RosterCompositionTargets, FollowTendenciesRosterSizeAndYear)
{
    struct Case {
        uint16_t limit;
        int16_t rotation;
        int16_t relievers;
        int16_t stamina;
        int32_t year;
        // The expected values come in pairs, first without the DH and then with it. The pairs
        // differ only in the 2011 case.
        int16_t relievers_non_dh, players_non_dh, relievers_dh, players_dh;
    };
    const Case cases[] = {
        // 25 men, five starters, normal relievers, low stamina: one fewer reliever.
        {25, 5, 0, -1, 2013, 6, 14, 6, 14},
        // Relievers very often: no reduction.
        {25, 5, 2, -1, 2013, 7, 13, 7, 13},
        // Before 2012 a DH league keeps one reliever less.
        {25, 5, 2, -1, 2011, 7, 13, 6, 14},
        // No limit counts as 25; an unset year counts as recent.
        {0, 5, 2, -1, 0, 7, 13, 7, 13},
        // Very rarely (3 fewer) with very high stamina (3 more): 6 fewer.
        {25, 5, -2, 2, 2013, 1, 19, 1, 19},
        // A small roster: 20 men, f = 1 (below 24) + 1 (normal relievers) = 2.
        {20, 5, 0, -1, 2013, 3, 12, 3, 12},
        // Below 24, below 17 and a one-man rotation: the small-roster formula.
        {16, 1, 2, -1, 2013, 2, 13, 2, 13},
    };
    // A new league for each case keeps one case's settings out of the next.
    for (const Case& c : cases) {
        LEAGUE league;
        league.rules_active_roster_limit = c.limit;
        league.rotation_size = c.rotation;
        league.strategy_relievers = c.relievers;
        league.strategy_stamina = c.stamina;
        league.season_year = c.year;
        league.set_roster_composition_targets();
        // Names the inputs in any failure below, since all cases share the same four checks.
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << " rotation " << c.rotation
                                        << " relievers " << c.relievers << " stamina " << c.stamina
                                        << " year " << c.year);
        EXPECT_EQ(league.relievers_non_dh, c.relievers_non_dh);
        EXPECT_EQ(league.position_players_non_dh, c.players_non_dh);
        EXPECT_EQ(league.relievers_dh, c.relievers_dh);
        EXPECT_EQ(league.position_players_dh, c.players_dh);
    }
}

// Runs every table row plus levels outside it, and starts from modifiers that are not neutral so
// that the reset can be seen.
TEST(DefaultLeagueTotals, TotalsFollowTheLevelAndModifiersTurnNeutral)
{
    struct Case {
        uint8_t level;
        int32_t ab, h, d, t, hr, k, bb, hp;
    };
    // Level 1 and the levels past 6 expect the same numbers. 0 and 200 lie outside the known
    // levels on both sides and guard the row index.
    const Case cases[] = {
        {1, 165000, 44000, 9500, 950, 5500, 32000, 16500, 1500},
        {2, 88639, 24009, 4865, 613, 2533, 18596, 8753, 947},
        {3, 87960, 23392, 4654, 593, 2107, 17992, 9239, 1111},
        {4, 88838, 22982, 4608, 635, 1787, 19495, 8354, 1267},
        {5, 87643, 22198, 4454, 713, 1370, 21294, 9259, 1479},
        {6, 88229, 23532, 4658, 977, 1674, 21607, 8674, 1654},
        // International, college and unknown levels play to the majors' totals.
        {7, 165000, 44000, 9500, 950, 5500, 32000, 16500, 1500},
        {9, 165000, 44000, 9500, 950, 5500, 32000, 16500, 1500},
        {0, 165000, 44000, 9500, 950, 5500, 32000, 16500, 1500},
        {200, 165000, 44000, 9500, 950, 5500, 32000, 16500, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int(c.level));
        LEAGUE league;
        league.league_level = c.level;
        // A sample of modifiers is moved off 1.0 beforehand; otherwise the checks for 1.0 could
        // pass without any reset.
        league.league_totals_mod_h = league.league_totals_mod_babip = league.league_totals_mod_k = 1.3;
        league.mod_sp_stamina = league.mod_grounder_dp = league.mod_sb_success = 0.7;
        // These two get values of their own, so a reset that wrongly reached them would show up as
        // 1.0.
        league.mod_of_assist = 1.4;
        league.mod_line_drive_dp = 0.6;
        league.set_default_league_totals();
        EXPECT_EQ(league.league_totals_ab, c.ab);
        EXPECT_EQ(league.league_totals_h, c.h);
        EXPECT_EQ(league.league_totals_d, c.d);
        EXPECT_EQ(league.league_totals_t, c.t);
        EXPECT_EQ(league.league_totals_hr, c.hr);
        EXPECT_EQ(league.league_totals_k, c.k);
        EXPECT_EQ(league.league_totals_bb, c.bb);
        EXPECT_EQ(league.league_totals_hp, c.hp);
        EXPECT_EQ(league.league_totals_pa, c.ab + c.bb + c.hp);
        // The expected average is recomputed from the case's own counts, with both sides cast to
        // double. For level 2 it is 21476 / 67510, about 0.318.
        EXPECT_DOUBLE_EQ(league.league_totals_babip, double(c.h - c.hr) / double(c.ab - c.hr - c.k));
        EXPECT_EQ(league.league_totals_mod_h, 1.0);
        EXPECT_EQ(league.league_totals_mod_k, 1.0);
        EXPECT_EQ(league.league_totals_mod_babip, 1.0);
        EXPECT_EQ(league.mod_sp_stamina, 1.0);
        EXPECT_EQ(league.mod_sb_success, 1.0);
        EXPECT_EQ(league.mod_grounder_dp, 1.0);
        // The last two in-game modifiers are not reset.
        EXPECT_EQ(league.mod_of_assist, 1.4);
        EXPECT_EQ(league.mod_line_drive_dp, 0.6);
    }
}

namespace {

// The table's own struct sits in an unnamed namespace in the other source file and cannot be used
// here, so the test carries its own with the same order of fields.
struct FACTORS {
    double avg, eb, hr, bb, k, hp;
};

// The braces fill FACTORS by position, so home runs come third, before walks.
FACTORS factors_of(const LEAGUE& league)
{
    return {league.ml_equivalencies_avg, league.ml_equivalencies_eb, league.ml_equivalencies_hr,
            league.ml_equivalencies_bb,  league.ml_equivalencies_k,  league.ml_equivalencies_hp};
}

// Compares with a tolerance because products such as 0.9 * 0.8 are not exact in binary.
void expect_factors(const FACTORS& got, const FACTORS& want)
{
    EXPECT_NEAR(got.avg, want.avg, 1e-9);
    EXPECT_NEAR(got.eb, want.eb, 1e-9);
    EXPECT_NEAR(got.hr, want.hr, 1e-9);
    EXPECT_NEAR(got.bb, want.bb, 1e-9);
    EXPECT_NEAR(got.k, want.k, 1e-9);
    EXPECT_NEAR(got.hp, want.hp, 1e-9);
}

// A world of nations for the origin tables; creation_database stays null
// so the current database's world is the one used.
class NewLeagueDefaults : public TeamTestWorld {
protected:
    // The base class goes first, then the global pointer is saved and cleared. TearDown undoes
    // this in reverse order, so no later test sees the change.
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        saved_creation = creation_database;
        creation_database = nullptr;
    }
    void TearDown() override
    {
        creation_database = saved_creation;
        TeamTestWorld::TearDown();
    }

    // The name must be spelled as in the built-in tables when a test looks nations up by name.
    // Population and quality default to 0, which suits tests that use neither.
    NATION* add_nation(int32_t id, const char* name, int32_t population = 0, int32_t quality = 0)
    {
        auto* nation = new NATION;
        nation->id = id;
        nation->name.set(name);
        nation->short_name.set(name);
        nation->population = population;
        nation->baseball_quality = quality;
        EXPECT_TRUE(database->world->add_nation(nation));
        return nation;
    }

    // One sub-league with one division holding new teams of those nations.
    void add_teams_of_nations(const std::vector<int32_t>& nations)
    {
        // The division is built on the first call and reused, so further calls in the same test
        // add to the teams already there. GoogleTest makes a new fixture object for each test, so
        // the pointer starts out null every time.
        if (!division) {
            auto* sub_league = new SUB_LEAGUE();
            division = new DIVISION();
            sub_league->divisions.add(division);
            league->sub_leagues.add(sub_league);
        }
        for (int32_t nation : nations) {
            TEAM* team = add_team(1);
            team->nation_id = nation;
            // The division holds only the id. The code under test finds the team again through the
            // database.
            division->add_team_id(team->team_id);
        }
    }

    // Copies the list into pairs in list order, so a test can check ranking as well as shares, and
    // can keep the result after the tables are rebuilt.
    static std::vector<std::pair<int32_t, double>> entries(const PTRARRAY& list)
    {
        std::vector<std::pair<int32_t, double>> out;
        for (int32_t i = 0; i < list.count; ++i) {
            const auto* origin = static_cast<const PLAYER_ORIGIN*>(list.get(i));
            out.emplace_back(origin->nation_id, origin->percent);
        }
        return out;
    }

    static double sum(const PTRARRAY& list)
    {
        double total = 0.0;
        for (const auto& entry : entries(list))
            total += entry.second;
        return total;
    }

    // Null until add_teams_of_nations first runs.
    DIVISION* division = nullptr;
    DATABASE* saved_creation = nullptr;
};

}  // namespace

// Covers the three ways a league gets its equivalencies: the level's factors alone, those factors
// times a parent's values, and the nation's quality.
TEST_F(NewLeagueDefaults, EquivalenciesFollowTheLevelAndTheParent)
{
    LEAGUE* parent = add_league(2);
    // Six different values, so a factor multiplied with the wrong parent field gives a wrong
    // result.
    parent->ml_equivalencies_avg = 0.5;
    parent->ml_equivalencies_eb = 0.6;
    parent->ml_equivalencies_hr = 0.7;
    parent->ml_equivalencies_bb = 0.8;
    parent->ml_equivalencies_k = 0.9;
    parent->ml_equivalencies_hp = 1.0;
    add_nation(5, "Quality Zero", 0, 0);
    add_nation(6, "Quality Three", 0, 3);

    struct Case {
        uint8_t level;
        int32_t parent_id;
        int32_t nation_id;
        FACTORS want;
    };
    // Every child starts at 1.5 in all fields. No other case expects that number, so finding it
    // again proves that nothing was written.
    const FACTORS untouched = {1.5, 1.5, 1.5, 1.5, 1.5, 1.5};
    // Level 8 with quality 3 is a winter league one step down: 0.11 * 2 + 0.4 = 0.62, and 0.16 * 2
    // + 0.2 = 0.52 for home runs. Level 7 uses the full 3 and gets 0.73 and 0.68. At quality 0 the
    // winter step is clamped, and the unknown nation 99 gives the same result.
    const Case cases[] = {
        {1, 0, 0, {1, 1, 1, 1, 1, 1}},
        {2, 0, 0, {0.85, 0.85, 0.8, 0.85, 0.85, 0.85}},
        // The parent's values times the level's factors.
        {3, 2, 0, {0.5 * 0.8, 0.6 * 0.8, 0.7 * 0.75, 0.8 * 0.8, 0.9 * 0.8, 1.0 * 0.8}},
        {5, 0, 0, {0.7, 0.7, 0.6, 0.6, 0.7, 0.7}},
        {9, 0, 0, {0.6, 0.6, 0.5, 0.5, 0.6, 0.6}},
        {10, 0, 0, {0.5, 0.5, 0.4, 0.4, 0.5, 0.5}},
        // A parent id that names no league counts as none.
        {6, 77, 0, {0.6, 0.6, 0.5, 0.5, 0.6, 0.6}},
        // International and winter leagues go by their nation, never the parent.
        {8, 2, 5, {0.4, 0.4, 0.2, 0.4, 0.4, 0.4}},
        {8, 0, 6, {0.62, 0.62, 0.52, 0.62, 0.62, 0.62}},
        {7, 2, 6, {0.73, 0.73, 0.68, 0.73, 0.73, 0.73}},
        {7, 0, 99, {0.4, 0.4, 0.2, 0.4, 0.4, 0.4}},
        // Levels outside the table keep what they have.
        {0, 2, 0, untouched},
        {11, 2, 0, untouched},
    };
    // Starting at 100 keeps the children clear of parent 2 and of 77, which must not name a
    // league.
    int32_t next_id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int(c.level) << " parent " << c.parent_id);
        LEAGUE* child = add_league(next_id++);
        child->league_level = c.level;
        child->parent_league_id = c.parent_id;
        child->nation_id = c.nation_id;
        child->ml_equivalencies_avg = child->ml_equivalencies_eb = child->ml_equivalencies_hr = 1.5;
        child->ml_equivalencies_bb = child->ml_equivalencies_k = child->ml_equivalencies_hp = 1.5;
        child->set_level_talent_modifiers(database);
        expect_factors(factors_of(*child), c.want);
    }
}

// Fills a world with all but one of the nations named in the built-in tables, then checks sizes,
// totals, order and the entry of the nation left out.
TEST_F(NewLeagueDefaults, BuiltInOriginsRescaleToTheirRandomShares)
{
    const char* names[] = {"The United States", "Dominican Republic", "Venezuela", "Puerto Rico", "Canada",
                           "Cuba", "Mexico", "Australia", "Panama", "Colombia", "Taiwan", "Netherlands Antilles",
                           "Japan", "South Korea", "Nicaragua", "Costa Rica", "Brazil", "The Netherlands", "Aruba",
                           "Germany"};  // no "Italy"
    // Ids follow the order of the names from 1 to 20; the tie checks below depend on these
    // numbers.
    int32_t id = 1;
    for (const char* name : names)
        add_nation(id++, name);
    // Old entries go.
    add_teams_of_nations({1});
    // Puts one entry from the team's nation into the table first, so the count of 21 afterwards
    // shows that the old entry was cleared and not added to.
    league->set_default_player_origins(false, false);
    ASSERT_EQ(league->origin_default.count, 1);

    league->set_default_player_origins(true, false);
    EXPECT_EQ(league->origin_default.count, 21);
    EXPECT_EQ(league->origin_draft_pool.count, 3);
    EXPECT_EQ(league->origin_intl_established.count, 5);
    EXPECT_EQ(league->origin_intl.count, 15);
    // The listed nations fill what the random share leaves: 100 - 1 = 99 for three tables and 100
    // - 2 = 98 for the last.
    EXPECT_NEAR(sum(league->origin_default), 99.0, 1e-9);
    EXPECT_NEAR(sum(league->origin_draft_pool), 99.0, 1e-9);
    EXPECT_NEAR(sum(league->origin_intl_established), 99.0, 1e-9);
    EXPECT_NEAR(sum(league->origin_intl), 98.0, 1e-9);
    EXPECT_EQ(league->origin_intl_random, 2.0);

    auto standard = entries(league->origin_default);
    EXPECT_EQ(standard[0].first, 1);
    // The raw weights add up to 99.65, so the first entry becomes 99 * 65 / 99.65 = 64.58. In the
    // last table they add up to 29.25, and 98 * 16 / 29.25 = 53.61.
    EXPECT_NEAR(standard[0].second, 64.58, 0.005);
    EXPECT_NEAR(entries(league->origin_intl)[0].second, 53.61, 0.005);
    // Highest first; equal shares put the higher nation id first: Japan (13)
    // before the Netherlands Antilles (12), Costa Rica (16) before Nicaragua
    // (15) before South Korea (14).
    for (size_t i = 1; i < standard.size(); ++i)
        EXPECT_GE(standard[i - 1].second, standard[i].second) << i;
    // Gives a nation's place in the sorted table, or -1 if it has none.
    auto position = [&](int32_t nation) {
        for (size_t i = 0; i < standard.size(); ++i)
            if (standard[i].first == nation)
                return int(i);
        return -1;
    };
    EXPECT_LT(position(13), position(12));
    EXPECT_LT(position(16), position(15));
    EXPECT_LT(position(15), position(14));
    // Italy is unknown: its entry is kept with nation 0, after Aruba (19)
    // and Germany (20) at the same share.
    EXPECT_EQ(standard.back().first, 0);
    // With 21 entries the last index is 20. Nation 0 loses the tie at the smallest share because
    // it has the lowest id.
    EXPECT_EQ(position(0), 20);
}

// Runs one region through the three weightings in turn: by population, by teams, and in equal
// parts when nobody is on record.
TEST_F(NewLeagueDefaults, RegionOriginsGoByPopulationOrByTeams)
{
    NATION* a = add_nation(1, "A", 300);
    NATION* b = add_nation(2, "B", 100);
    add_nation(3, "C", 900);  // outside the region
    auto* region = new REGION;
    region->nations.add(a);
    region->nations.add(b);
    ASSERT_TRUE(database->world->add_region(region));
    league->region_id = region->id;
    // The third team plays outside the region. It adds no entry but still counts in the divisor,
    // so A gets two thirds and not all.
    add_teams_of_nations({1, 1, 3});

    // By population: 75 and 25 of 99.
    league->set_default_player_origins(false, false);
    using ENTRIES = std::vector<std::pair<int32_t, double>>;
    // The size check ends only this lambda when it fails, which keeps the loop from reading past
    // the shorter list; the test itself goes on.
    auto near = [](const ENTRIES& got, const ENTRIES& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, want[i].first) << i;
            EXPECT_NEAR(got[i].second, want[i].second, 1e-9) << i;
        }
    };
    // The region path leaves these two shares as it finds them, so they are fixed at 1 and the
    // table rebuilt before exact numbers are compared.
    league->origin_default_random = 1.0;
    league->origin_draft_pool_random = 1.0;
    league->set_default_player_origins(false, false);
    // A has 300 of 400 people, hence 75 percent, and 75 * 0.99 = 74.25.
    near(entries(league->origin_default), {{1, 74.25}, {2, 24.75}});
    near(entries(league->origin_draft_pool), {{1, 74.25}, {2, 24.75}});
    EXPECT_EQ(league->origin_intl_established_random, 100.0);
    EXPECT_EQ(league->origin_intl_random, 100.0);
    EXPECT_EQ(league->origin_intl.count, 0);

    // By teams: two of three teams in A, none in B (0.1 before rescaling).
    league->set_default_player_origins(false, true);
    // The raw weights are 66.67 and the token 0.1, which together must fill 99. The scale is about
    // 1.483, giving about 98.85 and 0.15.
    const double scale = 99.0 / (200.0 / 3.0 + 0.1);
    near(entries(league->origin_default), {{1, 200.0 / 3.0 * scale}, {2, 0.1 * scale}});

    // A region of nations without people shares alike.
    a->population = 0;
    b->population = 0;
    league->set_default_player_origins(false, false);
    // Each gets 50 * 0.99 = 49.5. B comes first because a tie puts the higher id ahead.
    near(entries(league->origin_default), {{2, 49.5}, {1, 49.5}});
}

// Follows a league without a region from no teams, through teams in two nations, to one that
// admits foreigners.
TEST_F(NewLeagueDefaults, WithoutRegionTheTeamsNationsMakeTheTables)
{
    NATION* a = add_nation(1, "A", 10, 1);
    NATION* b = add_nation(2, "B", 10, 2);
    NATION* c = add_nation(3, "C", 10, 2);
    // 7 is neither a value the code sets nor neutral, so it shows whether a random share was
    // zeroed or kept.
    league->origin_default_random = 7.0;
    league->origin_draft_pool_random = 7.0;

    // No team: empty tables, nothing rescaled, no nation touched.
    league->set_default_player_origins(false, true);
    EXPECT_EQ(league->origin_default.count, 0);
    // An empty table does not count as a single nation, so the random share still drops to 0.
    EXPECT_EQ(league->origin_default_random, 0.0);
    EXPECT_EQ(a->baseball_quality, 1);

    add_teams_of_nations({1, 2, 2, 2});
    league->origin_default_random = 7.0;
    league->origin_draft_pool_random = 7.0;
    // Weighting by teams is off here, yet the teams decide all the same: without a region the flag
    // has no effect.
    league->set_default_player_origins(false, false);
    auto standard = entries(league->origin_default);
    ASSERT_EQ(standard.size(), 2u);
    EXPECT_EQ(standard[0].first, 2);
    // Three of four teams are in B. With a random share of 0 the rescaling leaves 75 and 25 as
    // they are.
    EXPECT_NEAR(standard[0].second, 75.0, 1e-9);
    EXPECT_NEAR(standard[1].second, 25.0, 1e-9);
    EXPECT_EQ(league->origin_default_random, 0.0);
    EXPECT_EQ(league->origin_draft_pool_random, 0.0);
    EXPECT_EQ(league->origin_intl_random, 100.0);
    // The teams' nations become baseball nations; the others are left alone.
    EXPECT_EQ(a->baseball_quality, 5);
    EXPECT_EQ(b->baseball_quality, 5);
    // C has no team, so the loop passes over it before its quality is changed.
    EXPECT_EQ(c->baseball_quality, 2);
    EXPECT_EQ(a->quality_total, 1000);

    // A league that admits foreigners keeps its random shares.
    league->foreigner_percentage = 10;
    league->origin_default_random = 7.0;
    league->set_default_player_origins(false, false);
    EXPECT_EQ(league->origin_default_random, 7.0);
    // The shares now fill 100 - 7 = 93, still split three to one between B and A.
    EXPECT_NEAR(sum(league->origin_default), 93.0, 1e-9);
}
