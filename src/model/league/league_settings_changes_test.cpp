// The league settings' model operations: each takes what it may, refuses
// the rest with a reason and leaves the league, its clubs and the plan as
// they were; over invented leagues in a world of two nations.

#include "model/league/league_settings_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/league_reshape.h"
#include "model/newgame/new_game.h"
#include "model/newgame/team_places_test_world.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Adds two nations with 40 cities each to the base world and points creation_database at the
// test's own database while a test runs. The helpers turn nested lists of club counts into leagues
// and read them back in the same form, so a test can state a structure as {{4, 4}}.
class LeagueSettingsChanges : public TeamPlacesWorld {
protected:
    void SetUp() override
    {
        TeamPlacesWorld::SetUp();
        creation_database = database;
        usa = add_nation(206);
        usa->this_is_the_usa = 1;
        add_cities(usa, 40, "Usa");
        other = add_nation(40);
        add_cities(other, 40, "Other");
        database->world->settings.starting_year = 2013;
    }
    void TearDown() override
    {
        // Put back before the base class tears down, so by then creation_database no longer refers
        // to this test's database.
        creation_database = saved_creation;
        TeamPlacesWorld::TearDown();
    }

    // The outer list is the sub-leagues, the inner one the clubs of each division. {{4, 6}} gives
    // counts[0] = 1, counts[1] = 2, teams(0, 0) = 4 and teams(0, 1) = 6; other slots keep what
    // NEW_GAME_COUNTS starts with.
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
    // By default makes a top league of level 1 in the USA. The new league's id is looked up in the
    // database, so the pointer is to the database's own object.
    LEAGUE* invented(const std::vector<std::vector<int32_t>>& shape, int32_t parent = 0, int32_t level = 1)
    {
        const NEW_GAME_COUNTS counts = counts_of(shape);
        return database->get_league(create_fictional_league(database, &counts, parent, level, usa->id, nullptr));
    }
    std::vector<TEAM*> clubs(const LEAGUE* league)
    {
        // The list hands back untyped entries, hence the cast; the vector then keeps the clubs at
        // hand across later calls.
        PTRARRAY list;
        league->get_teams(&list, true);
        std::vector<TEAM*> teams;
        for (int32_t i = 0; i < list.count; ++i)
            teams.push_back(static_cast<TEAM*>(list.get(i)));
        return teams;
    }
    static std::vector<int32_t> shape_of(const LEAGUE& league, int32_t sub_league)
    {
        std::vector<int32_t> sizes;
        const SUB_LEAGUE* sub = league.get_sub_league(sub_league);
        // A sub-league the league has not gives an empty list, so a wrong structure shows up as a
        // failed comparison and not as a null access.
        for (int32_t d = 0; sub && d < sub->divisions.count; ++d)
            sizes.push_back(sub->get_division(d)->team_ids.count);
        return sizes;
    }

    NATION* usa = nullptr;
    NATION* other = nullptr;
    // Initialised when the fixture is constructed, before SetUp overwrites creation_database, so
    // it holds the value to restore.
    DATABASE* saved_creation = creation_database;
};

TEST_F(LeagueSettingsChanges, TheLevelIsOneToTenAndReachesTheClubsOfARunningGame)
{
    LEAGUE* league = invented({{4}});
    // Fixes a known starting level, so the later checks can tell clubs left alone from clubs that
    // were changed.
    for (TEAM* team : clubs(league))
        team->level = 1;
    // 0 and 11 are the values just outside the range at either end; -3 covers a negative one.
    for (int32_t refused : {0, 11, -3}) {
        SCOPED_TRACE(refused);
        const char* why = nullptr;
        EXPECT_FALSE(set_league_level(database, league, refused, true, &why));
        ASSERT_NE(why, nullptr);
        EXPECT_EQ(league->league_level, 1);
    }
    EXPECT_FALSE(set_league_level(database, nullptr, 3, true));
    ASSERT_TRUE(set_league_level(database, league, 3, false));
    EXPECT_EQ(league->league_level, 3);
    for (TEAM* team : clubs(league))
        EXPECT_EQ(team->level, 1) << "a league being composed keeps its clubs' levels";
    // Same call as before but with running_game true, which is what carries the level on to the
    // clubs.
    ASSERT_TRUE(set_league_level(database, league, 4, true));
    for (TEAM* team : clubs(league))
        EXPECT_EQ(team->level, 4);
}

TEST_F(LeagueSettingsChanges, ARunningLeagueChangesNationAndRegionWithoutItsClubs)
{
    LEAGUE* league = invented({{4}});
    const char* why = nullptr;
    EXPECT_FALSE(set_league_nation(database, league, 9999, true, &why));
    EXPECT_NE(why, nullptr);
    EXPECT_FALSE(set_league_region(database, league, 9999, true, &why));
    // Both refusals must leave the league as it was created: in the USA and without a region.
    EXPECT_EQ(league->nation_id, usa->id);
    EXPECT_EQ(league->region_id, 0);
    ASSERT_TRUE(set_league_nation(database, league, other->id, true));
    EXPECT_EQ(league->nation_id, other->id);
    // The league now belongs to the other nation while its clubs still carry the old one.
    for (TEAM* team : clubs(league))
        EXPECT_EQ(team->nation_id, usa->id);
    // Being composed, the clubs move with it.
    ASSERT_TRUE(set_league_nation(database, league, other->id, false));
    // The league already had this nation before the second call, so the clubs' ids are what shows
    // that the composing path was taken.
    for (TEAM* team : clubs(league))
        EXPECT_EQ(team->nation_id, other->id);
}

TEST_F(LeagueSettingsChanges, OnlyAnotherTopLeagueIsAParentAndNoneDetachesTheClubs)
{
    LEAGUE* top = invented({{4}});
    // Created under top, so its clubs get parent clubs; the detaching checks at the end depend on
    // that.
    LEAGUE* minor = invented({{4}}, top->league_id, 2);
    LEAGUE* other_top = invented({{4}});
    LEAGUE* gone = invented({{4}});
    // This league has no parent and differs from the one asking, so the deleted mark alone is the
    // reason to refuse it.
    gone->deleted = 1;
    struct CASE {
        const char* why;
        int32_t parent;
    };
    for (const CASE& c : {CASE{"itself", minor->league_id}, CASE{"a minor league", minor->league_id},
                          CASE{"a league that is not there", 4242}, CASE{"a deleted league", gone->league_id}}) {
        SCOPED_TRACE(c.why);
        // The minor league's id appears in two cases. Asked by minor it tests the league itself;
        // asked by other_top it tests a parent that has a parent of its own.
        LEAGUE* asking = std::string(c.why) == "a minor league" ? other_top : minor;
        // The two asking leagues start differently, minor with top's id and other_top with 0, so
        // the expected value is taken from the league and not written out.
        const int32_t before = asking->parent_league_id;
        const char* reason = nullptr;
        EXPECT_FALSE(set_parent_league(database, asking, c.parent, &reason));
        EXPECT_NE(reason, nullptr);
        EXPECT_EQ(asking->parent_league_id, before);
    }
    const std::vector<TEAM*> farm = clubs(minor);
    // Without this the final check for 0 would also pass for clubs that never had a parent club.
    for (TEAM* team : farm)
        ASSERT_GT(team->parent_team_id, 0);
    ASSERT_TRUE(set_parent_league(database, minor, other_top->league_id));
    EXPECT_EQ(minor->parent_league_id, other_top->league_id);
    for (TEAM* team : farm)
        EXPECT_GT(team->parent_team_id, 0) << "another parent keeps the affiliations";
    ASSERT_TRUE(set_parent_league(database, minor, 0));
    for (TEAM* team : farm)
        EXPECT_EQ(team->parent_team_id, 0);
}

TEST_F(LeagueSettingsChanges, TextsGoWhereTheyNameAndNothingElseIsTaken)
{
    LEAGUE* league = invented({{4}});
    TEAM* club = clubs(league).front();
    ASSERT_TRUE(set_league_text(league, LEAGUE_TEXT_ROOKIE_AWARD, "Best Newcomer"));
    EXPECT_STREQ(league->rookie_award_name.c_str(), "Best Newcomer");
    // Read once through the field and once through league_text, so setter and reader are shown to
    // agree on the same member.
    EXPECT_STREQ(league_text(*league, LEAGUE_TEXT_ROOKIE_AWARD)->c_str(), "Best Newcomer");
    ASSERT_TRUE(set_team_text(club, TEAM_TEXT_NICKNAME, "Herons"));
    EXPECT_STREQ(club->nickname.c_str(), "Herons");
    ASSERT_TRUE(rename_division(league, 0, 0, "Coast"));
    EXPECT_STREQ(league->get_division(0, 0)->name.c_str(), "Coast");

    // Kept as a std::string of its own, since a bare c_str() pointer could follow the very change
    // this is meant to detect.
    const std::string name = league->name.c_str();
    const char* why = nullptr;
    // The enum has a fixed underlying type, so 77 is a valid value without an enumerator; it runs
    // through the switch to the null at its end.
    EXPECT_FALSE(set_league_text(league, LEAGUE_TEXT(77), "x", &why));
    EXPECT_NE(why, nullptr);
    EXPECT_FALSE(set_league_text(league, LEAGUE_TEXT_NAME, nullptr));
    EXPECT_FALSE(set_league_text(nullptr, LEAGUE_TEXT_NAME, "x"));
    EXPECT_FALSE(set_team_text(nullptr, TEAM_TEXT_ABBREVIATION, "x"));
    // The league has one sub-league with one division, so (1, 0) misses on the sub-league and (0,
    // 3) on the division.
    EXPECT_FALSE(rename_division(league, 1, 0, "Nowhere"));
    EXPECT_FALSE(rename_division(league, 0, 3, "Nowhere"));
    EXPECT_EQ(league->name.c_str(), name);
    EXPECT_STREQ(league->get_division(0, 0)->name.c_str(), "Coast");
}

// One count at a time: the plan and the league change together or not at
// all.
TEST_F(LeagueSettingsChanges, AStructureCountReshapesTheLeagueOrLeavesPlanAndLeagueAlone)
{
    LEAGUE* league = invented({{4, 4}});
    const int32_t id = league->league_id;
    NEW_GAME_COUNTS plan;
    // The plan now reads 1 sub-league with 2 divisions of 4 clubs; the cases below are chosen
    // against these numbers.
    read_structure_plan(*league, &plan);
    struct CASE {
        const char* why;
        STRUCTURE_COUNT which;
        int32_t sub_league, division, count;
    };
    // Each row breaks one rule and keeps the rest valid where it can. Division 2 is one past the
    // plan's two, 77 lies beyond the 50 slots there are, and STRUCTURE_COUNT(9) ends in the
    // switch's default.
    const CASE refused[] = {
        {"three sub-leagues", STRUCTURE_SUB_LEAGUES, 0, 0, 3},
        {"no sub-league", STRUCTURE_SUB_LEAGUES, 0, 0, 0},
        {"51 divisions", STRUCTURE_DIVISIONS, 0, 0, 51},
        {"divisions of a sub-league the plan lacks", STRUCTURE_DIVISIONS, 1, 0, 2},
        {"one club", STRUCTURE_TEAMS, 0, 0, 1},
        {"51 clubs", STRUCTURE_TEAMS, 0, 0, 51},
        {"a division the plan lacks", STRUCTURE_TEAMS, 0, 2, 4},
        {"a division slot beyond any plan", STRUCTURE_TEAMS, 0, 77, 4},
        {"no such count", STRUCTURE_COUNT(9), 0, 0, 2},
    };
    for (const CASE& c : refused) {
        SCOPED_TRACE(c.why);
        const NEW_GAME_COUNTS before = plan;
        const char* why = nullptr;
        EXPECT_FALSE(set_structure_count(database, id, &plan, c.which, c.sub_league, c.division, c.count, &why));
        EXPECT_NE(why, nullptr);
        // Compares the whole array and not just the entry aimed at, so a stray write to another
        // slot would show.
        EXPECT_TRUE(std::equal(std::begin(plan.counts), std::end(plan.counts), std::begin(before.counts)));
        // The league is looked up by id each time, because a reshape builds it again under that id
        // and an earlier pointer need not stay good.
        EXPECT_EQ(shape_of(*database->get_league(id), 0), (std::vector<int32_t>{4, 4}));
    }
    EXPECT_FALSE(set_structure_count(database, id, nullptr, STRUCTURE_TEAMS, 0, 0, 6));

    ASSERT_TRUE(set_structure_count(database, id, &plan, STRUCTURE_TEAMS, 0, 1, 6));
    EXPECT_EQ(plan.teams(0, 1), 6);
    // Division 1 went from 4 to 6 and its neighbour kept 4, so the other counts of the plan
    // survive the rebuild.
    EXPECT_EQ(shape_of(*database->get_league(id), 0), (std::vector<int32_t>{4, 6}));
    // A second sub-league starts as a copy of the first.
    ASSERT_TRUE(set_structure_count(database, id, &plan, STRUCTURE_SUB_LEAGUES, 0, 0, 2));
    // The copy is made from the plan as it stands now, so it shows the 6 set just before and not
    // the original {4, 4}.
    EXPECT_EQ(shape_of(*database->get_league(id), 1), (std::vector<int32_t>{4, 6}));

    // A standard league's structure is not to be built again.
    LEAGUE* standard = add_league(5);
    add_clubs(standard, {{4}});
    NEW_GAME_COUNTS standard_plan;
    read_structure_plan(*standard, &standard_plan);
    EXPECT_FALSE(league_structure_is_editable(*standard));
    // Sub-league 0, division 0 and 6 clubs all pass the plan's own checks, so the refusal comes
    // from reshape_fictional_league.
    EXPECT_FALSE(set_structure_count(database, 5, &standard_plan, STRUCTURE_TEAMS, 0, 0, 6));
    EXPECT_EQ(shape_of(*standard, 0), (std::vector<int32_t>{4}));
}

}  // namespace
