// The fictional league generator: the new top league, leagues below a
// parent, feeders, the majors' playoffs, regeneration and the free id.

#include "model/newgame/fictional_league.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/newgame/new_game.h"
#include "model/newgame/team_places_test_world.h"
#include "model/transactions/draft.h"

namespace {

// Adds one nation marked as the USA and a 2013 start to the base world. Tests build leagues
// through make, which looks the returned id up again, so their checks run on the league as the
// database holds it.
class FictionalLeague : public TeamPlacesWorld {
protected:
    void SetUp() override
    {
        TeamPlacesWorld::SetUp();
        usa = add_nation(7);  // not 206: the USA is found by its mark
        usa->this_is_the_usa = 1;
        database->world->current_date.set_date(1, 2013, 1);
        database->world->settings.starting_year = 2013;
    }

    void TearDown() override
    {
        // Some tests point this global at their own database; it is put back before the base
        // teardown, so it does not go on naming this test's world.
        creation_database = saved_creation;
        TeamPlacesWorld::TearDown();
    }

    // The outer list holds the sub-leagues, each inner list the clubs of its divisions. {{5, 5},
    // {5, 5}} gives counts[0] = 2, counts[1] = counts[2] = 2 and 5 for each of the four divisions,
    // 20 clubs in all.
    static NEW_GAME_COUNTS counts_of(const std::vector<std::vector<int32_t>>& sub_leagues)
    {
        NEW_GAME_COUNTS counts;
        counts.counts[0] = int32_t(sub_leagues.size());
        for (size_t s = 0; s < sub_leagues.size(); ++s) {
            counts.counts[1 + s] = int32_t(sub_leagues[s].size());
            for (size_t d = 0; d < sub_leagues[s].size(); ++d)
                counts.teams(int32_t(s), int32_t(d)) = sub_leagues[s][d];
        }
        return counts;
    }

    // Passes nation 0, so the league lands in the nation marked as the USA. A refused build, id 0,
    // comes back as null, which the tests assert on before reading the league.
    LEAGUE* make(const NEW_GAME_COUNTS& counts, int32_t parent = 0, int32_t level = 1, LEAGUE* from = nullptr)
    {
        const int32_t id = create_fictional_league(database, &counts, parent, level, 0, from);
        return id > 0 ? database->get_league(id) : nullptr;
    }

    // Copies the pointers out of a local list, in its order. The clubs still belong to the
    // database, so the vector is good only while they stay there.
    std::vector<TEAM*> teams_of(const LEAGUE& owner)
    {
        PTRARRAY list;
        owner.get_teams(&list, true);
        std::vector<TEAM*> teams;
        for (int32_t i = 0; i < list.count; ++i)
            teams.push_back(static_cast<TEAM*>(list.get(i)));
        return teams;
    }

    NATION* usa = nullptr;
    // Read when the fixture is constructed, before SetUp or a test body can change the global, and
    // not read again when a test calls SetUp a second time.
    DATABASE* saved_creation = creation_database;
};

// The default counts are 2 sub-leagues of 2 divisions of 4 clubs, so 16 clubs. The expected names
// follow from a club's position alone.
TEST_F(FictionalLeague, TheNewGamePageDefaultsMakeTwoSubLeaguesOfNumberedClubs)
{
    const NEW_GAME_COUNTS defaults;
    LEAGUE* fbl = make(defaults);
    ASSERT_NE(fbl, nullptr);
    EXPECT_EQ(fbl->league_id, 100);
    EXPECT_STREQ(fbl->name.c_str(), "Fictional Baseball League");
    EXPECT_STREQ(fbl->abbr.c_str(), "FBL");
    EXPECT_EQ(fbl->nation_id, 7);
    EXPECT_EQ(fbl->rules_active_roster_limit, 25);
    EXPECT_EQ(fbl->start_fantasy_draft, 1);
    EXPECT_EQ(fbl->rules_schedule_games_per_team, 162);
    EXPECT_EQ(fbl->evolution_enabled, 1);
    EXPECT_EQ(fbl->amateur_draft->league_id, 100);
    EXPECT_EQ(fbl->inaugural_draft->league_id, 100);
    EXPECT_EQ(fbl->rules_amateur_draft_rounds, 5);
    EXPECT_EQ(fbl->draft_generate_rounds, 6);
    ASSERT_EQ(fbl->sub_leagues.count, 2);
    // Runs on through divisions and sub-leagues without a reset: the second sub-league starts at
    // Team 9, after the 2 x 4 clubs of the first.
    int32_t number = 1;
    for (int32_t s = 0; s < 2; ++s) {
        const SUB_LEAGUE* sub_league = fbl->get_sub_league(s);
        EXPECT_EQ(sub_league->name.c_str(), "Sub League " + std::to_string(s + 1));
        EXPECT_EQ(sub_league->abbr.c_str(), "SL" + std::to_string(s + 1));
        // Sub-league ids count from 0, while division ids count from 1 and start again in each
        // sub-league.
        EXPECT_EQ(sub_league->id, s);
        ASSERT_EQ(sub_league->divisions.count, 2);
        for (int32_t d = 0; d < 2; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            EXPECT_EQ(division->name.c_str(), "Division " + std::to_string(d + 1));
            EXPECT_EQ(division->id, d + 1);
            ASSERT_EQ(division->team_ids.count, 4);
            for (int32_t j = 0; j < 4; ++j, ++number) {
                const TEAM* team = database->get_team(division->get_team_id(j));
                ASSERT_NE(team, nullptr);
                EXPECT_EQ(team->name.c_str(), "Team " + std::to_string(number));
                EXPECT_EQ(team->abbr.c_str(), "T" + std::to_string(number));
                EXPECT_EQ(team->league_id, 100);
                EXPECT_EQ(team->sub_league_id, s);
                EXPECT_EQ(team->nation_id, 7);
                EXPECT_EQ(team->level, 1);
                EXPECT_EQ(team->added_during_play, 1);  // not the database being created
            }
        }
    }

    // Built beside the first league, so id 100 is taken and 101 follows. A lone sub-league has
    // nothing to be told apart from and stays unnamed.
    LEAGUE* single = make(counts_of({{3}}));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->league_id, 101);
    EXPECT_TRUE(single->get_sub_league(0)->name.is_empty());
    EXPECT_TRUE(single->get_sub_league(0)->abbr.is_empty());
}

// The parent and the new league have 16 clubs each, so the pairing must be one to one. It is
// checked from both sides: the club's parent id and the parent's affiliate list.
TEST_F(FictionalLeague, TripleABelowTheFblIsNamedAfterItAndEachParentGetsOneClub)
{
    LEAGUE* fbl = make(NEW_GAME_COUNTS());
    ASSERT_NE(fbl, nullptr);
    LEAGUE* aaa = make(NEW_GAME_COUNTS(), fbl->league_id, 2);
    ASSERT_NE(aaa, nullptr);
    EXPECT_STREQ(aaa->name.c_str(), "FBL Triple A");
    EXPECT_STREQ(aaa->abbr.c_str(), "FBLAAA");
    EXPECT_EQ(aaa->parent_league_id, fbl->league_id);
    EXPECT_EQ(aaa->rules_schedule_games_per_team, 144);
    EXPECT_EQ(aaa->rules_average_attendance, 8u * 1500u);
    EXPECT_EQ(aaa->dl_minimum_days, 7);
    EXPECT_EQ(aaa->rules_active_roster_limit, 0);
    EXPECT_EQ(aaa->control_engine, 1);
    // A set drops repeats, so 16 entries from 16 clubs show that no parent was used twice.
    std::set<int32_t> parents;
    for (const TEAM* team : teams_of(*aaa)) {
        const TEAM* parent = database->get_team(team->parent_team_id);
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->league_id, fbl->league_id);
        // Only the name gets the level's suffix: below Team 5 comes Team 5 AAA, with the
        // abbreviation still T5.
        EXPECT_EQ(team->name.c_str(), std::string(parent->name.c_str()) + " AAA");
        EXPECT_STREQ(team->abbr.c_str(), parent->abbr.c_str());
        EXPECT_EQ(parent->count_affiliates(), 1);
        EXPECT_EQ(parent->affiliates[0], team->team_id);
        parents.insert(parent->team_id);
    }
    EXPECT_EQ(parents.size(), 16u);
    // The reference league's draft grows with its affiliated leagues, counted
    // before this one joins the world.
    EXPECT_EQ(fbl->rules_amateur_draft_rounds, 5);
}

TEST_F(FictionalLeague, SlotsBeyondTheParentClubsAreNumberedClubs)
{
    LEAGUE* fbl = make(NEW_GAME_COUNTS());
    ASSERT_NE(fbl, nullptr);
    // 2 x 2 x 5 gives 20 slots for 16 parent clubs, which leaves 4 clubs without a parent.
    LEAGUE* aa = make(counts_of({{5, 5}, {5, 5}}), fbl->league_id, 3);
    ASSERT_NE(aa, nullptr);
    EXPECT_EQ(aa->rules_schedule_games_per_team, 140);
    int32_t numbered = 0;
    for (const TEAM* team : teams_of(*aa)) {
        if (team->parent_team_id == 0) {
            ++numbered;
            // rfind with start position 0 can match only at the beginning, so this is a prefix
            // test. The number is left open, since it depends on which slots went without a
            // parent.
            EXPECT_EQ(std::string(team->name.c_str()).rfind("Team ", 0), 0u) << team->name.c_str();
        }
    }
    EXPECT_EQ(numbered, 4);
}

TEST_F(FictionalLeague, CollegeAndHighSchoolFeedTheirParentsDraft)
{
    // One row for each feeder level. The youngest age is compared with the minimum for created
    // players, the oldest with the roster maximum.
    struct CASE {
        int32_t level;
        const char* name;
        uint16_t games;
        uint8_t youngest, oldest;
        double mod_h, mod_bb;
    };
    const CASE cases[] = {{9, "FBL College", 50, 18, 21, 1.05, 1.1}, {10, "FBL High School", 40, 15, 18, 1.1, 1.2}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.level);
        SetUp();
        LEAGUE* fbl = make(NEW_GAME_COUNTS());
        ASSERT_NE(fbl, nullptr);
        // Set to 1 first, so that the 0 found later shows that building the feeder cleared it on
        // the parent, and is not merely a default.
        fbl->draft_additional_players = 1;
        LEAGUE* feeder = make(NEW_GAME_COUNTS(), fbl->league_id, c.level);
        ASSERT_NE(feeder, nullptr);
        EXPECT_STREQ(feeder->name.c_str(), c.name);
        EXPECT_EQ(feeder->rules_schedule_games_per_team, c.games);
        EXPECT_EQ(feeder->feeding_league_id, fbl->league_id);
        EXPECT_EQ(fbl->draft_additional_players, 0);  // feeder players only
        EXPECT_EQ(feeder->created_age_minimum, c.youngest);
        EXPECT_EQ(feeder->roster_age_maximum, c.oldest);
        EXPECT_DOUBLE_EQ(feeder->league_totals_mod_h, c.mod_h);
        EXPECT_DOUBLE_EQ(feeder->league_totals_mod_bb, c.mod_bb);
        EXPECT_EQ(feeder->start_fantasy_draft, 0);
        EXPECT_EQ(feeder->control_engine, 0);
        EXPECT_EQ(feeder->evolution_enabled, 0);
        // Above level 8 the clubs are not named after the parent's.
        for (const TEAM* team : teams_of(*feeder))
            EXPECT_EQ(team->parent_team_id, 0);
    }
}

// The format depends on the shape: 3 divisions of 5 make 15 clubs in each sub-league. The default
// league with 8 in each is the counterexample and must get neither the round names nor the
// unbalanced schedule.
TEST_F(FictionalLeague, TwoSubLeaguesOfFifteenGetTheMajorLeaguePlayoffs)
{
    LEAGUE* big = make(counts_of({{5, 5, 5}, {5, 5, 5}}));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->playoff_rounds, 4);
    EXPECT_EQ(big->playoff_wildcards, 2);
    const char* names[] = {"Wildcard Series", "Division Series", "League Series", "Championship Series"};
    for (int32_t r = 0; r < 4; ++r)
        EXPECT_STREQ(big->round_names[r].c_str(), names[r]);
    EXPECT_EQ(big->rules_schedule_balanced, 0);
    EXPECT_EQ(big->rules_schedule_inter_league, 1);
    EXPECT_EQ(big->playoff_bracket[1][0][0].seed, 5);

    LEAGUE* small = make(NEW_GAME_COUNTS());
    ASSERT_NE(small, nullptr);
    // The std::string on one side makes this a comparison of text; two plain C strings would be
    // compared by address and differ whatever they say.
    EXPECT_NE(small->round_names[0].c_str(), std::string("Wildcard Series"));
    EXPECT_EQ(small->rules_schedule_balanced, 1);

    // The copy of a playoff set-up takes the whole block.
    LEAGUE copy;
    // The call returns its destination. The fields checked after it lie far apart in the block,
    // such as the last round name and the last qualifier row, so a copy that stops early shows up.
    EXPECT_EQ(LEAGUE::copy_playoff_setup(&copy, big), &copy);
    EXPECT_EQ(copy.playoff_rounds, 4);
    EXPECT_STREQ(copy.round_names[3].c_str(), "Championship Series");
    EXPECT_EQ(copy.playoff_qualifiers[1][LEAGUE_QUALIFIER_ROWS - 1][1], 1);
    EXPECT_EQ(copy.playoff_bracket[5][0][1].seed, 4);
    EXPECT_EQ(copy.wildcards_seeded_lowest, 1);
}

TEST_F(FictionalLeague, RegeneratingInTheCreationDatabaseKeepsTheTemplatesClubs)
{
    // As the creation database, this one gets clubs that do not count as added during play, unlike
    // those of the first test.
    creation_database = database;
    LEAGUE* fbl = make(NEW_GAME_COUNTS());
    ASSERT_NE(fbl, nullptr);
    const std::vector<TEAM*> kept = teams_of(*fbl);
    ASSERT_EQ(kept.size(), 16u);
    const std::vector<CITY*> cities = add_cities(usa, 2);
    // Gives the clubs values that generated ones would not have, so finding them afterwards shows
    // that the clubs were carried over and not made again. The two cities alternate: clubs 0, 2, 4
    // get the first, clubs 1, 3, 5 the second.
    for (size_t i = 0; i < kept.size(); ++i) {
        kept[i]->name.set(("Club " + std::to_string(i)).c_str());
        kept[i]->nickname.set(("Nick " + std::to_string(i)).c_str());
        kept[i]->city_id = cities[i % 2]->id;
        kept[i]->background_color_id = 0xFF112233;
    }
    fbl->name.set("Renamed League");
    EXPECT_EQ(kept[0]->added_during_play, 0);

    // Grows the league from 16 to 20 clubs. The call removes the template, so fbl must not be read
    // from here on; the pointers in kept stay usable because the clubs move over as the same
    // objects.
    LEAGUE* again = make(counts_of({{5, 5}, {5, 5}}), 0, 1, fbl);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->league_id, 100);
    EXPECT_STREQ(again->name.c_str(), "Renamed League");
    // The new league takes over the template's id, so looking id 100 up could not tell whether
    // both are still there. Counting the entries can.
    int32_t with_id_100 = 0;
    for (int32_t i = 0; i < database->world->leagues.count; ++i) {
        const auto* l = static_cast<const LEAGUE*>(database->world->leagues.get(i));
        EXPECT_NE(l->league_id, -1);
        with_id_100 += l->league_id == 100 ? 1 : 0;
    }
    EXPECT_EQ(with_id_100, 1);  // the template is gone
    const std::vector<TEAM*> now = teams_of(*again);
    ASSERT_EQ(now.size(), 20u);
    int32_t carried = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i]->deleted, 0);
        EXPECT_EQ(kept[i]->league_id, 100);
        EXPECT_EQ(kept[i]->name.c_str(), "Club " + std::to_string(i));
        EXPECT_EQ(kept[i]->nickname.c_str(), "Nick " + std::to_string(i));
        EXPECT_EQ(kept[i]->city_id, cities[i % 2]->id);
        EXPECT_EQ(kept[i]->background_color_id, 0xFF112233u);
        // Compares addresses, not names: the regenerated league has to hold the very same TEAM
        // objects. Each kept club can match once, which makes 16.
        for (const TEAM* team : now)
            carried += team == kept[i] ? 1 : 0;
    }
    EXPECT_EQ(carried, 16);
    // 16 carried clubs and 4 new ones. A higher count would mean that clubs were built for slots
    // already filled and then left behind.
    EXPECT_EQ(database->teams.count, 20);  // four new clubs for the new slots
}

// An invented league has no real seasons: whether new, below another or
// regenerated from a template, it draws its rookies rather than wait for
// historical files.
TEST_F(FictionalLeague, EveryGeneratedLeagueDrawsItsRookies)
{
    creation_database = database;
    LEAGUE* fbl = make(NEW_GAME_COUNTS());
    ASSERT_NE(fbl, nullptr);
    LEAGUE* triple_a = make(NEW_GAME_COUNTS(), fbl->league_id, 2);
    ASSERT_NE(triple_a, nullptr);
    EXPECT_EQ(triple_a->rules_historical_import_rookies, 0);
    // A regeneration deletes the league it was made from: the template is
    // not read after it.
    triple_a->rules_historical_import_rookies = 1;
    // Regenerates a league below a parent, so parent and level are passed again with the template.
    // triple_a is gone after the call.
    LEAGUE* again = make(counts_of({{5, 5}, {5, 5}}), fbl->league_id, 2, triple_a);
    ASSERT_NE(again, nullptr);
    fbl->rules_historical_import_rookies = 1;
    // Shrinks the top league from 16 clubs to 8 and deletes fbl. The league regenerated below it
    // is still read in the loop, so it has to outlive its parent's rebuilding.
    LEAGUE* top_again = make(counts_of({{4}, {4}}), 0, 1, fbl);
    ASSERT_NE(top_again, nullptr);
    // Both templates had the flag set to 1, so a 0 shows that regeneration resets it and does not
    // copy it along.
    for (const LEAGUE* league : {again, top_again}) {
        SCOPED_TRACE(league->abbr.c_str());
        EXPECT_EQ(league->rules_historical_import_rookies, 0);
    }
    LEAGUE* fresh = make(NEW_GAME_COUNTS());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->rules_historical_import_rookies, 0);
}

TEST_F(FictionalLeague, TheFirstFreeIdStartsAtOneHundredAndGoesPast9999)
{
    for (int32_t id = 100; id <= 104; ++id)
        add_league(id);
    LEAGUE* fbl = make(NEW_GAME_COUNTS());
    ASSERT_NE(fbl, nullptr);
    EXPECT_EQ(fbl->league_id, 105);

    EXPECT_EQ(first_free_league_id(std::vector<int32_t>{}), 100);
    // The list need not be sorted and may hold ids below 100. Here 100, 101 and 102 are taken, so
    // 103 is the first gap although 104 is used too.
    EXPECT_EQ(first_free_league_id(std::vector<int32_t>{1, 102, 100, 101, 104}), 103);
    std::vector<int32_t> all;
    // Takes every id from 100 to 10000, one past the four-digit range, so the search has to leave
    // that range to find 10001.
    for (int32_t id = 100; id <= 10000; ++id)
        all.push_back(id);
    EXPECT_EQ(first_free_league_id(all), 10001);  // never a taken id
}

// The world's USA is the nation with the USA mark, whatever its id: a league
// there takes the built-in mix of player origins, a league elsewhere not.
TEST_F(FictionalLeague, TheUsaIsFoundByItsMarkNotByAnId)
{
    // A second nation without the mark. If the lookup went by this id, the home league would land
    // here and not in nation 7.
    add_nation(206);
    const NEW_GAME_COUNTS defaults;
    LEAGUE* home = make(defaults);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->nation_id, 7);
    EXPECT_DOUBLE_EQ(home->origin_intl_random, 2.0);
    EXPECT_GT(home->origin_default.count, 0);
    // Calls the generator directly, because make always passes nation 0 and so cannot place a
    // league abroad.
    const int32_t abroad_id = create_fictional_league(database, &defaults, 0, 1, 206, nullptr);
    LEAGUE* abroad = database->get_league(abroad_id);
    ASSERT_NE(abroad, nullptr);
    EXPECT_EQ(abroad->nation_id, 206);
    EXPECT_NE(abroad->origin_intl_random, 2.0);
}

TEST_F(FictionalLeague, AMissingParentOrAbsurdCountsBuildNothing)
{
    // Taken before the refused calls, to show that they leave no half-built league or clubs behind
    // besides returning 0.
    const int32_t teams_before = database->teams.count;
    const int32_t leagues_before = database->world->leagues.count;
    EXPECT_EQ(create_fictional_league(database, nullptr, 0, 1, 0, nullptr), 0);
    const NEW_GAME_COUNTS defaults;
    EXPECT_EQ(create_fictional_league(database, &defaults, 555, 2, 0, nullptr), 0);
    EXPECT_EQ(create_fictional_league(nullptr, &defaults, 0, 1, 0, nullptr), 0);
    // In order: no sub-leagues, three of them, a negative club count, a million clubs in one
    // division, and a sub-league without divisions.
    const std::vector<NEW_GAME_COUNTS> absurd = {counts_of({}), counts_of({{2}, {2}, {2}}), counts_of({{-1}}),
                                                 counts_of({{1000000}}), counts_of({{}})};
    for (const NEW_GAME_COUNTS& counts : absurd)
        EXPECT_EQ(create_fictional_league(database, &counts, 0, 1, 0, nullptr), 0);
    EXPECT_EQ(database->teams.count, teams_before);
    EXPECT_EQ(database->world->leagues.count, leagues_before);
}

}  // namespace
