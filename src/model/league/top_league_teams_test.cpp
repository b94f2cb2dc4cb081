/*
 * Tests the club collection, its counts and the division search on a small world of three leagues.
 * The fixture gives each league the same structure, and a helper places clubs in it, so a test
 * only sets the one property that should include or exclude a club. Expected lists are compared in
 * order, which checks the sorting along with the selection.
 */
#include "model/league/top_league_teams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/team/team_test_world.h"
#include "platform/ptrarray.h"

namespace {

// Two top leagues (one of them deleted) and a minor league below the
// first, each with two sub-leagues of one division.
class TopLeagueTeams : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base set-up must run first, since the loop below already uses its league.
        TeamTestWorld::SetUp();
        minor = add_league(2);
        minor->parent_league_id = 1;
        removed = add_league(3);
        removed->deleted = 1;
        // The minor and deleted leagues get divisions too, because the helper places each club in
        // division 0 of the chosen sub-league.
        for (LEAGUE* l : {league, minor, removed})
            for (int s = 0; s < 2; ++s) {
                auto* sub_league = new SUB_LEAGUE;
                sub_league->divisions.add(new DIVISION);
                l->sub_leagues.add(sub_league);
            }
    }

    // Ties the club to its league twice, by league id and by a division listing, as the search
    // needs both.
    TEAM* club(const char* name, LEAGUE* in, int32_t sub_league = 0)
    {
        TEAM* team = add_team(in->league_id);
        team->name.set(name);
        team->sub_league_id = sub_league;
        in->get_division(sub_league, 0)->add_team_id(team->team_id);
        return team;
    }

    static std::vector<std::string> names(const PTRARRAY& teams)
    {
        std::vector<std::string> found;
        for (int32_t i = 0; i < teams.count; ++i)
            found.emplace_back(static_cast<const TEAM*>(teams.get(i))->name.c_str());
        return found;
    }

    LEAGUE* minor = nullptr;
    LEAGUE* removed = nullptr;
};

TEST_F(TopLeagueTeams, OnlyActiveClubsOfTopLeaguesCountHumanOnesOnlyWithoutTheComputerFlag)
{
    // Clubs are added out of name order, so the expected lists would fail without the sort.
    club("Zeta", league, 1);
    club("Alpha", league)->human_team = 1;
    club("Midtown", league);
    club("Stars", league)->allstar_team = 1;
    club("Gone", league)->deleted = 1;
    TEAM* parent = club("Bravo", league, 1);
    // Farm plays in the top league itself, so only its parent id can exclude it.
    club("Farm", league)->parent_team_id = parent->team_id;  // another organisation's
    club("Minor", minor)->parent_team_id = parent->team_id;
    // No parent is set here, so it is the league's own parent that keeps this club out.
    club("Independent", minor);
    club("Removed", removed);

    PTRARRAY teams;
    teams.add(parent);  // emptied first
    collect_top_league_teams(database, &teams, false);
    EXPECT_EQ(names(teams), (std::vector<std::string>{"Alpha", "Bravo", "Midtown", "Zeta"}));
    collect_top_league_teams(database, &teams, true);
    EXPECT_EQ(names(teams), (std::vector<std::string>{"Bravo", "Midtown", "Zeta"}));
    EXPECT_EQ(count_top_league_teams(database), 4);
    EXPECT_EQ(count_ai_top_league_teams(database), 3);

    // The list still holds three clubs from the call before, so a count of 0 shows that it was
    // emptied.
    collect_top_league_teams(nullptr, &teams, false);
    EXPECT_EQ(teams.count, 0);
    // There is no result to check; the call only has to return.
    collect_top_league_teams(database, nullptr, false);
    EXPECT_EQ(count_top_league_teams(nullptr), 0);
}

TEST_F(TopLeagueTeams, TheDivisionOfAClubIsTheFirstThatListsHim)
{
    TEAM* first = club("Alpha", league);
    TEAM* second = club("Bravo", league, 1);
    // Listed twice by a damaged structure: the first listing counts.
    league->get_division(1, 0)->add_team_id(first->team_id);
    // Added without the helper, so the club has a league but no division lists it.
    TEAM* unlisted = add_team(1);

    DIVISION* division = nullptr;
    SUB_LEAGUE* sub_league = nullptr;
    LEAGUE* found = nullptr;
    // The club is in the second sub-league, so the search has to go past the first one.
    ASSERT_TRUE(find_team_division(second->team_id, &division, &sub_league, &found));
    EXPECT_EQ(division, league->get_division(1, 0));
    EXPECT_EQ(sub_league, league->get_sub_league(1));
    EXPECT_EQ(found, league);
    ASSERT_TRUE(find_team_division(first->team_id, &division, &sub_league, &found));
    EXPECT_EQ(sub_league, league->get_sub_league(0));

    // The first three ids fall outside the valid range; the last passes it and fails only after
    // all divisions are searched. The pointers still hold the previous match on the first pass, so
    // the null checks prove the reset.
    for (int32_t id : {0, -1, database->teams.count + 1, unlisted->team_id}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(find_team_division(id, &division, &sub_league, &found));
        EXPECT_EQ(division, nullptr);
        EXPECT_EQ(sub_league, nullptr);
        EXPECT_EQ(found, nullptr);
    }
    unlisted->league_id = 77;  // a league the world does not have
    // Also covers a caller that wants none of the three results.
    EXPECT_FALSE(find_team_division(unlisted->team_id, nullptr, nullptr, nullptr));
}

}  // namespace
