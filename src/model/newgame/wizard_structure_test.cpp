// The wizard's fictional league: its offered structures, the league built
// again to one of them, and the minor leagues with the roster rules they
// bring.

#include "model/newgame/wizard_structure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "model/league/league_settings_changes.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/team_places_test_world.h"
#include "model/world/world.h"

namespace {

// Each test starts with a league of WIZARD_FIRST_STRUCTURE, created in a world with one nation and
// forty cities to place teams in.
class WizardStructure : public TeamPlacesWorld {
protected:
    void SetUp() override
    {
        TeamPlacesWorld::SetUp();
        // The global creation_database points at the test's own database while a test runs;
        // TearDown puts the earlier pointer back before the base class takes its world down.
        creation_database = database;
        NATION* usa = add_nation(206);
        usa->this_is_the_usa = 1;
        add_cities(usa, 40, "Usa");
        database->world->settings.starting_year = 2013;
        ASSERT_TRUE(fill_wizard_structure(&plan, WIZARD_FIRST_STRUCTURE));
        league_id = create_fictional_league(database, &plan, 0, 1, 0, nullptr);
        ASSERT_GT(league_id, 0);
    }
    void TearDown() override
    {
        creation_database = saved_creation;
        TeamPlacesWorld::TearDown();
    }
    // Looked up by id on each call, because a rebuild keeps the id but may replace the record; a
    // kept pointer could go stale.
    LEAGUE* league() { return database->get_league(league_id); }
    // Sub-league count, then each sub-league's divisions' team counts.
    static std::vector<std::vector<int32_t>> shape(const LEAGUE& owner)
    {
        std::vector<std::vector<int32_t>> result;
        for (int32_t s = 0; s < owner.sub_leagues.count; ++s) {
            result.emplace_back();
            for (int32_t d = 0; d < owner.get_sub_league(s)->divisions.count; ++d)
                result.back().push_back(owner.get_division(s, d)->team_ids.count);
        }
        return result;
    }
    // Keeps the order of the world's league list, which lets a test compare the order of creation
    // as well as the levels.
    std::vector<const LEAGUE*> minors_of(int32_t parent)
    {
        std::vector<const LEAGUE*> found;
        for (int32_t i = 0; i < database->world->leagues.count; ++i) {
            const auto* each = static_cast<const LEAGUE*>(database->world->leagues.get(i));
            if (each && !each->deleted && each->parent_league_id == parent)
                found.push_back(each);
        }
        return found;
    }

    // Initialised when the fixture is constructed, before SetUp overwrites the global.
    DATABASE* saved_creation = creation_database;
    NEW_GAME_COUNTS plan;
    int32_t league_id = 0;
};

using SHAPE = std::vector<std::vector<int32_t>>;

TEST_F(WizardStructure, TheFirstStructureIsTwoSubLeaguesOfTwoDivisionsOfFour)
{
    EXPECT_STREQ(WIZARD_STRUCTURES[WIZARD_FIRST_STRUCTURE - 1].text, "2 sub leagues, 2 divisions each, 16 total teams");
    EXPECT_EQ(shape(*league()), (SHAPE{{4, 4}, {4, 4}}));
}

TEST_F(WizardStructure, EachListValueFillsItsStructureAndOthersLeaveFours)
{
    struct CASE {
        int32_t value;
        bool taken;
        int32_t sub_leagues, divisions, teams;
    };
    // Covers both ends of the list (1 and 13) and the values just outside it (0 and 14), besides
    // WIZARD_NO_STRUCTURE's -1. A refused value expects 0 sub-leagues, 0 divisions and fours
    // throughout.
    const CASE cases[] = {{1, true, 1, 1, 4},  {3, true, 1, 1, 12},  {6, true, 1, 3, 8},  {7, true, 2, 1, 4},
                          {11, true, 2, 3, 5}, {13, true, 2, 4, 5},  {0, false, 0, 0, 4}, {14, false, 0, 0, 4},
                          {-1, false, 0, 0, 4}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.value);
        NEW_GAME_COUNTS filled;
        EXPECT_EQ(fill_wizard_structure(&filled, c.value), c.taken);
        EXPECT_EQ(filled.counts[0], c.sub_leagues);
        for (int32_t s = 0; s < 2; ++s) {
            const bool used = s < c.sub_leagues;
            EXPECT_EQ(filled.counts[1 + s], used ? c.divisions : 0);
            // Slots past the chosen divisions must hold 4, not 0: for value 7 only slot 0 of each
            // sub-league is used.
            for (int32_t d = 0; d < NEW_GAME_COUNTS::DIVISION_SLOTS; ++d)
                ASSERT_EQ(filled.teams(s, d), used && d < c.divisions ? c.teams : 4) << s << " " << d;
        }
    }
}

TEST_F(WizardStructure, ChoosingAStructureRebuildsTheLeagueUnderItsId)
{
    EXPECT_TRUE(choose_wizard_structure(database, league_id, &plan, 11));
    ASSERT_NE(league(), nullptr);
    EXPECT_EQ(shape(*league()), (SHAPE{{5, 5, 5}, {5, 5, 5}}));
    EXPECT_EQ(plan.counts[0], 2);
    EXPECT_EQ(plan.counts[1], 3);

    const char* why = nullptr;
    const NEW_GAME_COUNTS before = plan;
    EXPECT_FALSE(choose_wizard_structure(database, league_id, &plan, 14, &why));
    EXPECT_NE(why, nullptr);
    EXPECT_EQ(shape(*league()), (SHAPE{{5, 5, 5}, {5, 5, 5}}));
    EXPECT_TRUE(std::equal(std::begin(plan.counts), std::end(plan.counts), std::begin(before.counts)));
    // Value 1 is on the list, so here the refusal comes from the rebuild and not from the lookup;
    // the plan must survive that path as well.
    EXPECT_FALSE(choose_wizard_structure(database, 999, &plan, 1, &why)) << "no such league";
    EXPECT_TRUE(std::equal(std::begin(plan.counts), std::end(plan.counts), std::begin(before.counts)));
}

// Each minor league copies the league's structure, one level per flag; the
// roster rules follow: without any, the reserve-roster form keeps the
// expanded limit.
TEST_F(WizardStructure, TheMinorLeaguesCopyTheStructureAndSetTheRosterRules)
{
    // Three divisions in the first sub-league, two in the second.
    ASSERT_TRUE(set_structure_count(database, league_id, &plan, STRUCTURE_DIVISIONS, 0, 0, 3));
    // Division index 2 is the third one, added by the call before. The uneven shape {{4, 4, 6},
    // {4, 4}} matches no list entry, so the minor leagues can only have got it from the league
    // itself.
    ASSERT_TRUE(set_structure_count(database, league_id, &plan, STRUCTURE_TEAMS, 0, 2, 6));
    const SHAPE major = shape(*league());
    ASSERT_EQ(major, (SHAPE{{4, 4, 6}, {4, 4}}));
    struct CASE {
        bool levels[WIZARD_MINOR_LEVELS];
        std::vector<int32_t> made_levels;
        int32_t secondary, expanded, waivers, options, rule_5, dfa, fa_years;
    };
    // The empty case has to come first: both cases share one league, and minor leagues made by the
    // other case would still be found under it.
    const CASE cases[] = {
        {{false, false, false, false, false}, {}, 0, 31, 0, 0, 0, 0, 0},
        {{true, false, true, false, true}, {2, 4, 6}, 40, 40, 3, 1, 1, 10, 6},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.made_levels.size());
        // Both limits start at 31, a number that tells a kept value from a written one: without
        // minor leagues the expanded limit stays 31 while the secondary one drops to 0, and with
        // them both become 40.
        league()->rules_expanded_roster_limit = 31;
        league()->rules_secondary_roster_limit = 31;
        // Seeded with the opposite of the expected result, so the check fails if the rule is left
        // alone.
        league()->rules_rule_5 = c.made_levels.empty() ? 1 : 0;
        EXPECT_EQ(create_wizard_minor_leagues(database, league_id, c.levels), int32_t(c.made_levels.size()));
        std::vector<int32_t> made;
        for (const LEAGUE* minor : minors_of(league_id)) {
            made.push_back(minor->league_level);
            EXPECT_EQ(shape(*minor), major);
        }
        EXPECT_EQ(made, c.made_levels);
        const LEAGUE& top = *league();
        EXPECT_EQ(top.rules_secondary_roster_limit, c.secondary);
        EXPECT_EQ(top.rules_expanded_roster_limit, c.expanded);
        EXPECT_EQ(top.rules_waiver_period_length, c.waivers);
        EXPECT_EQ(top.rules_minor_league_options, c.options);
        EXPECT_EQ(top.rules_rule_5, c.rule_5);
        EXPECT_EQ(top.rules_dfa_period_length, c.dfa);
        EXPECT_EQ(top.rules_minor_league_fa_minimum_years, c.fa_years);
    }
    const bool all[WIZARD_MINOR_LEVELS] = {true, true, true, true, true};
    EXPECT_EQ(create_wizard_minor_leagues(database, 999, all), 0) << "no such league";
    EXPECT_EQ(create_wizard_minor_leagues(nullptr, league_id, all), 0);
}

}  // namespace
