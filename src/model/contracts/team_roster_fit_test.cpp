// The roster-fit tests' kept organisation sides look a run's candidates up
// in a table of the organisation list and in a copy of the club's 40-man
// slots: each answer must be the one a search of the live lists gives.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/contracts/team_roster_fit.h"
#include "model/league/league.h"
#include "model/player/test_player.h"
#include "model/transactions/organisation_test_world.h"

namespace {

// Every list a table is filled from answers for each of its players, for
// players it does not hold and for none as a search of the list does,
// whatever the list's size against the table's room; a list with a null
// entry or a player twice is not held at all.
TEST(ListedPlayers, HoldsExactlyThePlayersASearchOfTheListFinds)
{
    std::vector<PLAYER> pool(700);
    struct CASE {
        size_t count;  // players from the pool's start, every other one
        int damage;    // 0: none, 1: a null entry, 2: the first player again at the end
        bool fills;
    } cases[] = {
        {0, 0, true},  {1, 0, true},  {31, 0, true},  {32, 0, true}, {33, 0, true},
        {64, 0, true}, {300, 0, true}, {1, 1, false}, {40, 1, false}, {40, 2, false},
    };
    LISTED_PLAYERS table;  // one table for all: its room is reused
    for (const CASE& c : cases) {
        std::vector<PLAYER*> list;
        for (size_t i = 0; i < c.count; ++i)
            list.push_back(&pool[2 * i]);
        if (c.damage == 1)
            list.push_back(nullptr);
        if (c.damage == 2)
            list.push_back(list.front());
        EXPECT_EQ(table.fill(list.data(), list.size()), c.fills) << c.count << " " << c.damage;
        for (PLAYER& p : pool) {
            const bool listed = std::find(list.begin(), list.end(), &p) != list.end();
            EXPECT_EQ(table.holds(&p), c.fills && listed) << c.count << " " << c.damage;
        }
        EXPECT_FALSE(table.holds(nullptr));
    }
}

class KeptRosterFitLookups : public OrganisationTestWorld {
protected:
    // Five places on the 40-man roster, the club alone in a division so
    // that ranks up to 4 count as prospects.
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->rules_secondary_roster_limit = 5;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        division->add_team_id(top->team_id);
        for (int i = 0; i < 7; ++i) {
            PLAYER* p = player_of(top, i < 2);
            TEST_PLAYER_PROFILE profile{6};
            const auto rating = uint8_t(120 + 15 * i);
            profile.batting = {rating, rating, rating, rating, 5, rating, rating};
            make_test_player(*p, profile);
            p->contract.is_major = 1;
            members.push_back(p);
        }
    }

    PLAYER* outsider(uint8_t rating)
    {
        PLAYER* p = add_player(6);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {rating, rating, rating, rating, 5, rating, rating};
        make_test_player(*p, profile);
        return p;
    }

    std::vector<int> marks_of(PLAYER* candidate) const
    {
        std::vector<int> marks;
        for (PLAYER* p : members)
            marks.push_back(p->ideal_roster_mark);
        marks.push_back(candidate->ideal_roster_mark);
        return marks;
    }

    std::vector<PLAYER*> members;
};

// A weak outsider is out of reach by talent, but once he is on the club's
// 40-man list as a ranked prospect the prospect pass takes him: the kept
// 40-man side, worked out before he was listed, must see the changed slots
// and work him out in full, as must a member asked after an outsider.
TEST_F(KeptRosterFitLookups, AFortyManSideKeptBeforeTheSlotsChangedJudgesAsTheFullTest)
{
    PLAYER* weak = outsider(60);
    PLAYER* strong = outsider(250);
    SCOUTED_VALUES_STEP step;
    FORTY_MAN_FIT fit;
    const auto judged_alike = [&](PLAYER* candidate, const char* when) {
        const bool fresh = top->would_make_40_man_roster(candidate);
        const std::vector<int> fresh_marks = marks_of(candidate);
        EXPECT_EQ(top->would_make_40_man_roster(candidate, &fit), fresh) << when;
        EXPECT_EQ(marks_of(candidate), fresh_marks) << when;
        return fresh;
    };
    judged_alike(strong, "a strong outsider");
    EXPECT_FALSE(judged_alike(weak, "a weak outsider"));
    ASSERT_TRUE(fit.known);
    put(top, ROSTER_40_MAN, weak->id);
    weak->prospect_rank = 1;
    EXPECT_TRUE(judged_alike(weak, "listed since as a prospect"));
    EXPECT_TRUE(judged_alike(members.front(), "an active member"));
    judged_alike(strong, "a strong outsider again");
}

// The roster test's kept side looks its candidates up in the organisation
// list it was worked out for: a member asked after outsiders, with the
// kept side in place, is judged as the test without it judges him.
TEST_F(KeptRosterFitLookups, ARosterSideKeptForOutsidersJudgesAMemberAsAFreshTest)
{
    league->rules_active_roster_limit = 3;
    PLAYER* weak = outsider(60);
    PLAYER* strong = outsider(250);
    SCOUTED_VALUES_STEP step;
    ORGANIZATION_FIT fit;
    const auto judged_alike = [&](PLAYER* candidate, const char* when) {
        const bool fresh = top->would_make_roster(candidate, true, true);
        const std::vector<int> fresh_marks = marks_of(candidate);
        EXPECT_EQ(top->would_make_roster(candidate, true, true, &fit), fresh) << when;
        EXPECT_EQ(marks_of(candidate), fresh_marks) << when;
        return fresh;
    };
    EXPECT_FALSE(judged_alike(weak, "a weak outsider"));
    judged_alike(strong, "a strong outsider");
    ASSERT_TRUE(fit.known);
    judged_alike(members.back(), "the best member");
    judged_alike(members.front(), "the weakest member");
    EXPECT_FALSE(judged_alike(weak, "the weak outsider again"));
}

}  // namespace
