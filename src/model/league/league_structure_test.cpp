/*
 * Tests the edits a league's structure allows: sub-leagues and divisions added and removed, clubs
 * created, removed and moved, expansion clubs given affiliates, the playoff set-up reset, and park
 * levels drawn. The fixture starts each test with a league of one sub-league holding one division,
 * and its helpers build clubs, players and coaches with their links set on both sides, so that a
 * test can see whether an edit clears or keeps them. Several tests set custom_playoffs to 1
 * beforehand: a 0 afterwards shows that the edit reset the playoffs, a 1 that it was refused
 * before touching them. The park test feeds the generator a fixed script, which the tear-down
 * takes away again.
 */
#include "model/league/league_structure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/staff/coach.h"
#include "model/team/team_test_world.h"
#include "model/world/park.h"
#include "platform/game_random.h"

namespace {

// Raw draws as a script feeds them. r(n) works out as 1 + draw * n / 32767 in whole numbers, held
// to n at the top: 16384 * 3 / 32767 is 1, so r(3) is 2, while 32767 would give n + 1 without the
// limit.
constexpr int32_t LOW = 0;       // a coin that holds; r(n) = 1
constexpr int32_t MID = 16384;   // r(3) = 2, r(5) = 3
constexpr int32_t HIGH = 32767;  // a coin that fails; r(n) = n

// The smallest league the structure calls can work on: get_division(0, 0) finds a division, and
// every other pair of indices is out of range until a test adds more. The league and the database
// come from the base class.
class LeagueStructure : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // Has to run before the lines below, which already use the league of the base class.
        TeamTestWorld::SetUp();
        league->league_level = 1;
        league->sub_leagues.add(new SUB_LEAGUE);
        league->get_sub_league(0)->divisions.add(new DIVISION);
    }
    void TearDown() override
    {
        // The script is set through a free function and outlives a test unless it is taken off, so
        // this happens before the fixture and its draws vector are destroyed.
        set_random_script(nullptr, 0);
        TeamTestWorld::TearDown();
    }

    // A club of the league (or another) listed in the division.
    TEAM* club_in(LEAGUE* owner, int32_t sub_league_index, int32_t division_index)
    {
        TEAM* team = add_team(owner->league_id);
        // Membership is held in two places: the club keeps the index of its sub-league, the
        // division keeps the club's id. Both are set here, because the edits under test have to
        // keep them in step.
        team->sub_league_id = sub_league_index;
        owner->get_division(sub_league_index, division_index)->add_team_id(team->team_id);
        return team;
    }

    // Searches the league's whole tree rather than one division, so a false also rules out a club
    // left behind somewhere else. Ids are compared, not pointers, and the first hit ends the
    // search.
    static bool listed(const LEAGUE* owner, int32_t team_id)
    {
        for (int32_t s = 0; s < owner->sub_leagues.count; ++s)
            for (int32_t d = 0; d < owner->get_sub_league(s)->divisions.count; ++d) {
                const DIVISION* division = owner->get_division(s, d);
                for (int32_t i = 0; i < division->team_ids.count; ++i)
                    if (division->get_team_id(i) == team_id)
                        return true;
            }
        return false;
    }

    // add_player comes first, because the roster calls read player->id and nothing here sets it.
    // The player goes on the full and the active roster, as a signed player would be found on
    // both.
    PLAYER* signed_player(TEAM* team)
    {
        auto* player = new PLAYER;
        database->add_player(player);
        player->set_team(team->team_id, team->league_id, team->team_id);
        put(team, ROSTER_ALL, player->id);
        put(team, ROSTER_ACTIVE, player->id);
        return player;
    }

    // The id is the list's count after the add, so the first coach gets 1 and 0 can stand for no
    // manager. The link is set from both ends, since removing a club has to clear both.
    COACH* hired_coach(TEAM* team)
    {
        auto* coach = new COACH;
        database->coaches.add(coach);
        coach->id = database->coaches.count;
        coach->team_id = team->team_id;
        team->manager = coach->id;
        return coach;
    }

    // The generator is given a pointer and a count, so the values move into a member first: a
    // buffer local to this call would be gone before the test makes its first draw.
    void script(std::vector<int32_t> values)
    {
        draws = std::move(values);
        set_random_script(draws.data(), static_cast<int>(draws.size()));
    }

    std::vector<int32_t> draws;
};

TEST_F(LeagueStructure, EditsOfSubLeaguesAndDivisionsResetThePlayoffs)
{
    // The step text tells the failures apart, since the same check runs after several edits. It
    // means something only when custom_playoffs was set to 1 just before the edit.
    auto expect_default_playoffs = [&](const char* step) {
        EXPECT_EQ(league->custom_playoffs, 0) << step;
    };
    league->custom_playoffs = 1;
    league->add_sub_league();
    ASSERT_EQ(league->sub_leagues.count, 2);
    const SUB_LEAGUE* second = league->get_sub_league(1);
    EXPECT_EQ(second->id, 1);
    EXPECT_STREQ(second->name.c_str(), "Sub League 2");
    EXPECT_STREQ(second->abbr.c_str(), "SL2");
    ASSERT_EQ(second->divisions.count, 1);
    EXPECT_EQ(second->get_division(0)->id, 1);
    EXPECT_STREQ(second->get_division(0)->name.c_str(), "Division 1");
    expect_default_playoffs("second sub-league");

    // A third is refused and nothing changes.
    league->custom_playoffs = 1;
    league->add_sub_league();
    EXPECT_EQ(league->sub_leagues.count, 2);
    EXPECT_EQ(league->custom_playoffs, 1);

    // Two sub-leagues of two divisions: two rounds, no wild card.
    league->playoff_mode = 0;
    // The checks look at the state after both calls; in between, the sub-leagues hold two
    // divisions and one. Four division winners then need two rounds, 4 to 2 to 1.
    league->add_division(0);
    league->add_division(1);
    EXPECT_EQ(league->playoff_mode, 0);
    EXPECT_EQ(league->playoff_rounds, 2);
    EXPECT_EQ(league->playoff_wildcards, 0);

    // A third division: id 3, and the format turns to wild cards.
    league->custom_playoffs = 1;
    league->add_division(0);
    const DIVISION* third = league->get_division(0, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->id, 3);
    EXPECT_STREQ(third->name.c_str(), "Division 3");
    EXPECT_EQ(league->playoff_mode, 1);
    EXPECT_EQ(league->playoff_wildcards, 1);
    EXPECT_EQ(league->playoff_rounds, 3);
    expect_default_playoffs("third division");

    // Indices that name nothing change nothing but the playoffs.
    league->custom_playoffs = 1;
    // Sub-leagues 0 and 1 exist here, with three and two divisions, so each of these indices lies
    // outside its list. remove_sub_league hands back the index it was given, 7 here, just as it
    // returns 0 for a valid removal of 0.
    league->add_division(5);
    league->remove_division(0, 9);
    league->remove_division(-1, 0);
    EXPECT_EQ(league->remove_sub_league(7), 7);
    EXPECT_EQ(league->sub_leagues.count, 2);
    EXPECT_EQ(league->get_sub_league(0)->divisions.count, 3);
    expect_default_playoffs("bad indices");
}

TEST_F(LeagueStructure, RemovingASubLeagueOrDivisionRemovesItsClubs)
{
    league->add_sub_league();
    // The club that stays is placed behind the one that goes, so that the removal has to move it
    // from index 1 to index 0.
    TEAM* stays = club_in(league, 1, 0);
    TEAM* goes = club_in(league, 0, 0);
    EXPECT_EQ(league->remove_sub_league(0), 0);
    ASSERT_EQ(league->sub_leagues.count, 1);
    EXPECT_EQ(stays->sub_league_id, 0);
    EXPECT_EQ(goes->deleted, 1);
    EXPECT_TRUE(listed(league, stays->team_id));

    // The same for a single division: the club at division index 1 goes with it, while the one in
    // division 0 of the same sub-league must not be marked deleted.
    league->add_division(0);
    TEAM* second = club_in(league, 0, 1);
    league->remove_division(0, 1);
    EXPECT_EQ(league->get_sub_league(0)->divisions.count, 1);
    EXPECT_EQ(second->deleted, 1);
    EXPECT_FALSE(listed(league, second->team_id));
    EXPECT_EQ(stays->deleted, 0);
}

// Clubs carry their sub-league's place in the list, and the rules of a
// sub-league are found by its number: after the first of two goes, the one
// left is first and must answer for its clubs, and a sub-league added
// later must not share its number.
TEST_F(LeagueStructure, TheSubLeagueLeftAfterARemovalKeepsItsDesignatedHitter)
{
    league->add_sub_league();
    // Set on the second sub-league alone, so a true answer can come from no other one.
    league->get_sub_league(1)->designated_hitter = 1;
    TEAM* stays = club_in(league, 1, 0);
    ASSERT_TRUE(league->sub_league_uses_dh(stays->sub_league_id));
    league->remove_sub_league(0);
    ASSERT_EQ(league->sub_leagues.count, 1);
    EXPECT_EQ(league->get_sub_league(0)->id, 0);
    EXPECT_EQ(stays->sub_league_id, 0);
    EXPECT_TRUE(league->sub_league_uses_dh(stays->sub_league_id));

    // The new sub-league takes number 1, free again since the renumbering. Were it to share a
    // number with the one that stayed, one of the two clubs would get the other's rule.
    league->add_sub_league();
    TEAM* added = club_in(league, 1, 0);
    EXPECT_EQ(league->get_sub_league(1)->id, 1);
    EXPECT_FALSE(league->sub_league_uses_dh(added->sub_league_id));
    EXPECT_TRUE(league->sub_league_uses_dh(stays->sub_league_id));

    // Removing the second leaves the first as it was.
    league->remove_sub_league(1);
    EXPECT_EQ(league->get_sub_league(0)->id, 0);
    EXPECT_TRUE(league->sub_league_uses_dh(stays->sub_league_id));
}

TEST_F(LeagueStructure, ParkLevelsComeFromTheirOwnDraws)
{
    // The draws are used in order: hitting, wall, size, attendance. In the last case hitting takes
    // LOW, HIGH and stays 3, wall does the same, size fails both coins and becomes 0, and
    // attendance fails its coin and takes r(5) of MID, which is 3.
    const struct {
        const char* name;
        std::vector<int32_t> draws;
        PARK_LEVELS levels;
    } cases[] = {
        // hitting r(3)=3 -> 3+1; wall r(3)=1, coin, r(5)=5; size coin -> 6-4;
        // attendance coin -> r(3)+1.
        {"high grades", {HIGH, HIGH, LOW, LOW, HIGH, LOW, LOW, HIGH}, {4, 5, 2, 4}},
        // hitting r(3)=1, no coin -> 3; wall r(3)=2 -> r(3)+1 = 2; size no
        // coin, coin -> r(3)+1; attendance no coin -> r(5).
        {"middle grades", {LOW, HIGH, MID, LOW, HIGH, LOW, MID, HIGH, LOW}, {3, 2, 3, 1}},
        // size without either coin is left to the park.
        {"no size", {LOW, HIGH, LOW, HIGH, HIGH, HIGH, HIGH, MID}, {3, 3, 0, 3}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> values = c.draws;
        // A marker behind the case's own draws. If the roll took one draw too many or too few, the
        // duva_rand call at the end would not return 4321, even where the four levels happen to
        // agree.
        values.push_back(4321);
        script(values);
        const PARK_LEVELS got = roll_park_levels();
        EXPECT_EQ(got.hitting, c.levels.hitting) << c.name;
        EXPECT_EQ(got.wall, c.levels.wall) << c.name;
        EXPECT_EQ(got.size, c.levels.size) << c.name;
        EXPECT_EQ(got.attendance, c.levels.attendance) << c.name;
        EXPECT_EQ(duva_rand(), 4321) << c.name << ": draws used";
    }
}

TEST_F(LeagueStructure, AddedClubJoinsItsDivisionWithAPark)
{
    TEAM* old = club_in(league, 0, 0);
    league->nation_id = 4;
    league->custom_playoffs = 1;
    // Counted after the older club was made, so the next id must be this count plus one: ids
    // follow the places in the database's list.
    const int32_t teams_before = database->teams.count;
    TEAM* team = league->add_team(0, 0, 0);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->team_id, teams_before + 1);
    EXPECT_STREQ(team->name.c_str(), "Team");
    EXPECT_STREQ(team->abbr.c_str(), "T");
    EXPECT_EQ(team->league_id, league->league_id);
    EXPECT_EQ(team->level, 1);
    EXPECT_EQ(team->nation_id, 4);
    EXPECT_TRUE(listed(league, team->team_id));
    EXPECT_GT(team->park_id, 0);
    EXPECT_EQ(old->city_placement[0], 100);
    EXPECT_EQ(league->custom_playoffs, 0);

    // A place that does not exist makes no club at all.
    EXPECT_EQ(league->add_team(0, 3, 0), nullptr);
    // The place has to be checked before anything is built. The counts that follow would otherwise
    // show a stray club, or a second park beside the one made for the successful call.
    EXPECT_EQ(league->add_team(2, 0, 0), nullptr);
    EXPECT_EQ(database->teams.count, teams_before + 1);
    EXPECT_EQ(database->parks.count, 1);
}

TEST_F(LeagueStructure, RemovedClubKeepsItsSlotAndNothingElse)
{
    TEAM* team = club_in(league, 0, 0);
    LEAGUE* farm = add_league(2);
    farm->parent_league_id = league->league_id;
    farm->sub_leagues.add(new SUB_LEAGUE);
    farm->get_sub_league(0)->divisions.add(new DIVISION);
    TEAM* affiliate = club_in(farm, 0, 0);
    // Parent and affiliate point at each other, so removing the parent has two links to clear.
    // Slot 3 is used, with the slots before it empty, so that a search stopping at the first empty
    // slot would miss it.
    affiliate->parent_team_id = team->team_id;
    team->affiliates[3] = affiliate->team_id;
    PLAYER* player = signed_player(team);
    COACH* coach = hired_coach(team);
    const int32_t teams_before = database->teams.count;

    league->remove_team(team->team_id);
    EXPECT_EQ(database->teams.count, teams_before);
    // A club's id is its place in the list, so the removed club stays there marked deleted; taking
    // it out would shift the ids of the clubs behind it.
    EXPECT_EQ(database->get_team(team->team_id), team);
    EXPECT_EQ(team->deleted, 1);
    EXPECT_FALSE(listed(league, team->team_id));
    EXPECT_EQ(team->count_affiliates(), 0);
    EXPECT_EQ(affiliate->parent_team_id, 0);
    EXPECT_EQ(team->count_roster(ROSTER_ALL), 0);
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(team->manager, 0);
    EXPECT_EQ(coach->team_id, 0);

    // A farm club leaves its parent's slot free.
    TEAM* parent = club_in(league, 0, 0);
    TEAM* farm_club = club_in(farm, 0, 0);
    farm_club->parent_team_id = parent->team_id;
    parent->affiliates[0] = farm_club->team_id;
    // Called on the farm league, because a league leaves the clubs of other leagues alone.
    farm->remove_team(farm_club->team_id);
    EXPECT_EQ(parent->affiliates[0], 0);
}

TEST_F(LeagueStructure, MovedClubKeepsItsSeasonOnlyDuringTheSeason)
{
    LEAGUE* other = add_league(2);
    other->league_level = 2;
    other->sub_leagues.add(new SUB_LEAGUE);
    other->get_sub_league(0)->divisions.add(new DIVISION);
    // The offseason counts with the regular season: both keep the club's statistics and results,
    // while preseason and spring training start them afresh.
    const struct {
        uint8_t state;
        bool keeps;
    } cases[] = {{LEAGUE_STATE_PRESEASON, false}, {LEAGUE_STATE_SPRING_TRAINING, false},
                 {LEAGUE_STATE_REGULAR_SEASON, true}, {LEAGUE_STATE_OFFSEASON, true}};
    for (const auto& c : cases) {
        TEAM* team = club_in(league, 0, 0);
        PLAYER* player = signed_player(team);
        team->season_stats.batting.h = 77;
        team->game_results.add(new GAME_RESULT);
        // The state is set on the league the club moves to. The league it leaves keeps the same
        // state through all four passes, so it cannot account for the different outcomes.
        other->league_state = c.state;
        ASSERT_TRUE(league->move_team(team->team_id, other->league_id, 0, 0));
        EXPECT_FALSE(listed(league, team->team_id));
        EXPECT_TRUE(listed(other, team->team_id));
        EXPECT_EQ(team->league_id, other->league_id);
        EXPECT_EQ(team->level, 2);
        EXPECT_EQ(player->league_id, other->league_id);
        // The cast makes the message print a number; a uint8_t would be written as a character.
        EXPECT_EQ(team->season_stats.batting.h, c.keeps ? 77 : 0) << int(c.state);
        EXPECT_EQ(team->game_results.count, c.keeps ? 1 : 0) << int(c.state);
    }
}

TEST_F(LeagueStructure, MoveToAPlaceThatDoesNotExistChangesNothing)
{
    TEAM* team = club_in(league, 0, 0);
    // One miss each: the division, the sub-league above and below its range, and the league. All
    // must be found out before the club leaves its old division, or a refused move would leave it
    // listed nowhere.
    const struct {
        int32_t league_id;
        int32_t sub_league;
        int32_t division;
    } places[] = {{1, 0, 1}, {1, 1, 0}, {1, -1, 0}, {77, 0, 0}};
    for (const auto& p : places) {
        EXPECT_FALSE(league->move_team(team->team_id, p.league_id, p.sub_league, p.division)) << p.league_id;
        EXPECT_TRUE(listed(league, team->team_id));
        EXPECT_EQ(team->league_id, league->league_id);
    }
    EXPECT_FALSE(league->move_team(999, 1, 0, 0));
}

// A league never removes or moves another league's club: the club keeps
// its division, players, staff and slot, and the other league its draft
// order.
TEST_F(LeagueStructure, AnotherLeaguesClubIsLeftAlone)
{
    LEAGUE* other = add_league(2);
    other->sub_leagues.add(new SUB_LEAGUE);
    other->get_sub_league(0)->divisions.add(new DIVISION);
    TEAM* theirs = club_in(other, 0, 0);
    PLAYER* player = signed_player(theirs);
    COACH* coach = hired_coach(theirs);
    // Stays 1 only if the refusal comes before the playoff reset that a removal brings.
    league->custom_playoffs = 1;

    league->remove_team(theirs->team_id);
    EXPECT_EQ(theirs->deleted, 0);
    EXPECT_TRUE(listed(other, theirs->team_id));
    EXPECT_EQ(player->team_id, theirs->team_id);
    EXPECT_EQ(theirs->manager, coach->id);
    EXPECT_EQ(league->custom_playoffs, 1) << "nothing changed, nothing reset";

    // The place asked for exists, so whose club it is must be the ground for the refusal.
    EXPECT_FALSE(league->move_team(theirs->team_id, league->league_id, 0, 0));
    EXPECT_TRUE(listed(other, theirs->team_id));
    EXPECT_FALSE(listed(league, theirs->team_id));
    EXPECT_EQ(theirs->league_id, other->league_id);
}

// Only -1 names every sub-league; another negative index names none.
TEST_F(LeagueStructure, NegativeSubLeagueIndexOtherThanAllListsNobody)
{
    club_in(league, 0, 0);
    club_in(league, 0, 0);
    PTRARRAY teams;
    league->get_teams_of_sub_league(&teams, -1);
    EXPECT_EQ(teams.count, 2);
    // The array still holds the two clubs of the call before, so a count of 0 also shows that it
    // is emptied when the index names nothing. Index 1 is one past the only sub-league.
    for (int32_t index : {-2, -100, 1}) {
        league->get_teams_of_sub_league(&teams, index);
        EXPECT_EQ(teams.count, 0) << index;
    }
}

// A club made in the open game is marked as added during play; one made
// while its database is the one under creation is not.
TEST_F(LeagueStructure, ClubsAddedDuringPlayAreMarked)
{
    TEAM* during_play = league->add_team(0, 0, 0);
    ASSERT_NE(during_play, nullptr);
    EXPECT_EQ(during_play->added_during_play, 1);
    DATABASE* saved = creation_database;
    creation_database = database;
    TEAM* created = league->add_team(0, 0, 0);
    // Put back before the assertion, which leaves the test when it fails and would otherwise leave
    // the global pointing at this fixture's database.
    creation_database = saved;
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->added_during_play, 0);
}

TEST_F(LeagueStructure, ExpansionClubsGetAffiliatesAtTheUpperFarmLevels)
{
    // Two established clubs with two affiliates each: an average of 2.
    for (int32_t i = 0; i < 2; ++i) {
        TEAM* team = club_in(league, 0, 0);
        // The ids 900 to 903 fill slots without naming any club made here; the average needs
        // filled slots only. Slots 0 and 5 leave a gap on purpose: 4 affiliates over 2 clubs give
        // 2.
        team->affiliates[0] = 900 + 2 * i;
        team->affiliates[5] = 901 + 2 * i;
    }
    std::vector<LEAGUE*> farms;
    for (int32_t level = 4; level >= 2; --level) {
        LEAGUE* farm = add_league(10 + level);
        farm->parent_league_id = league->league_id;
        farm->league_level = static_cast<uint8_t>(level);
        farm->allow_ghost_players = 1;
        farm->sub_leagues.add(new SUB_LEAGUE);
        farm->get_sub_league(0)->divisions.add(new DIVISION);
        farms.push_back(farm);
    }
    LEAGUE* unrelated = add_league(30);
    // Set beforehand so that the 0 expected later shows the flag being cleared for a league that
    // got no new club.
    unrelated->regenerate_schedule = 1;
    league->allow_ghost_players = 1;

    std::vector<EXPANSION_TEAM> records(2);
    records[0].placement = 0;
    records[1].placement = 0;
    std::vector<TEAM*> clubs;
    for (const EXPANSION_TEAM& record : records) {
        clubs.push_back(league->add_expansion_team(record));
        ASSERT_NE(clubs.back(), nullptr);
        EXPECT_EQ(clubs.back()->expansion_flag, 1);
        EXPECT_STREQ(clubs.back()->nickname.c_str(), "Stars");
    }
    // Clubs and records run in parallel: clubs[i] was made from records[i]. The new clubs have no
    // affiliates yet and must not count in the average, since 4 over 4 clubs would give each just
    // one.
    league->add_expansion_affiliates(clubs, records, false);
    for (TEAM* club : clubs) {
        std::vector<int32_t> levels;
        for (int32_t id : club->affiliates)
            if (id != 0) {
                TEAM* affiliate = database->get_team(id);
                ASSERT_NE(affiliate, nullptr);
                EXPECT_EQ(affiliate->parent_team_id, club->team_id);
                levels.push_back(affiliate->level);
            }
        // Levels are gathered in slot order, so this also fixes the order of filling: level 2
        // before level 3. The average of 2 is used up before level 4.
        EXPECT_EQ(levels, (std::vector<int32_t>{2, 3}));
    }
    EXPECT_EQ(unrelated->regenerate_schedule, 0);
    EXPECT_EQ(farms[2]->regenerate_schedule, 1);       // level 2
    EXPECT_EQ(farms[2]->schedule_length_changed, 1);   // made at the next set-up
    EXPECT_EQ(farms[0]->regenerate_schedule, 0);       // level 4 got none

    // A placement that names no division makes no club.
    EXPECT_EQ(league->add_expansion_team(EXPANSION_TEAM()), nullptr);
    EXPANSION_TEAM far;
    far.placement = 105;
    EXPECT_EQ(league->add_expansion_team(far), nullptr);
}

TEST_F(LeagueStructure, ResetKeepsTheBracketsOtherSides)
{
    league->custom_playoffs = 1;
    // The last cell of the table, which a loop stopping one short in any dimension would miss. Row
    // 511 of the bracket plays the same part below.
    league->playoff_qualifiers[1][50][49] = 1;
    league->playoff_bracket[511][0][0].seed = 3;
    league->playoff_bracket[511][1][0].bye = 1;
    league->playoff_bracket[511][0][1].seed = 4;
    league->playoff_bracket[0][2][0].seed = 5;
    league->reset_playoff_setup();
    EXPECT_EQ(league->custom_playoffs, 0);
    EXPECT_EQ(league->playoff_qualifiers[1][50][49], 0);
    EXPECT_EQ(league->playoff_bracket[511][0][0].seed, 0);
    EXPECT_EQ(league->playoff_bracket[511][1][0].bye, 0);
    EXPECT_EQ(league->playoff_bracket[511][0][1].seed, 4);
    // The reset reaches the first two values of the middle index with a last index of 0. An entry
    // at middle index 2, or with a last index of 1, keeps its seed.
    EXPECT_EQ(league->playoff_bracket[0][2][0].seed, 5);
    EXPECT_EQ(league->playoff_mode, 1);  // one sub-league of one division

    league->origin_intl.add(new PLAYER_ORIGIN);
    league->origin_default.add(new PLAYER_ORIGIN);
    league->clear_player_origins();
    // The second call meets lists already emptied, and must not delete the records of the first
    // call again.
    league->clear_player_origins();
    EXPECT_EQ(league->origin_intl.count + league->origin_default.count, 0);
}

}  // namespace
