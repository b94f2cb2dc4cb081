/*
 * Tests what a team does with its scouting money, its draft board, its scouting reports and its
 * designated hitter rule. The tests take a team from the shared test world, set fields on it, the
 * league or the world settings, run one team method and compare the fields it leaves behind. The
 * draft board tests instead run a chain of calls on one list, so each expected board builds on the
 * calls before it. Boards are compared in storage order, which makes the place of an entry in the
 * list part of what is checked.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/staff/scouting_report.h"
#include "model/team/team_test_world.h"

namespace {

class TeamScoutingBudget : public TeamTestWorld {
protected:
    // Order is major, minor, amateur, international; the expected arrays in the table below rely
    // on it.
    std::array<int32_t, 4> shares(const TEAM& team) const
    {
        return {team.finances.scouting_major, team.finances.scouting_minor, team.finances.scouting_amateur,
                team.finances.scouting_international};
    }
};

// Each expected row adds up to 100. Without an international market that share is 0 and its points
// go to the other three: with seeds 17 and 9 the 37 points split as 12, 12 and 13, turning 16, 24,
// 23 into 28, 36, 36. Focus 9 must give the same split as focus 0 for equal seeds.
TEST_F(TeamScoutingBudget, SharesFollowTheFocusAndTheSeeds)
{
    struct CASE {
        uint8_t focus;
        int32_t seed_a;
        int32_t seed_b;
        bool international;
        std::array<int32_t, 4> expected;
    };
    const CASE cases[] = {
        {2, 17, 9, true, {16, 24, 23, 37}},
        {2, 17, 9, false, {28, 36, 36, 0}},
        {1, 0, 0, true, {50, 20, 20, 10}},
        {0, 7, 3, true, {27, 23, 28, 22}},
        {9, 7, 3, true, {27, 23, 28, 22}},
    };
    for (const CASE& c : cases) {
        // One league amount above zero is enough to open the international share; the other two
        // stay at 0 so that this one alone decides.
        league->intl_amateur_fa_amount = c.international ? 1 : 0;
        league->intl_discoveries_amount = 0;
        league->intl_established_fa_amount = 0;
        TEAM* team = add_team();
        team->team_focus = c.focus;
        team->seed_a = c.seed_a;
        team->seed_b = c.seed_b;
        team->init_budget();
        EXPECT_EQ(shares(*team), c.expected) << int(c.focus) << " " << c.international;
    }
}

// The divisor depends on the focus, then come the limits of 500,000 and 3,000,000, then the cut
// down to a multiple of 100,000. So 4,691,356 becomes 2,345,678, lies inside the limits and ends
// as 2,300,000.
TEST_F(TeamScoutingBudget, BudgetIsDividedClampedAndCutToTheStep)
{
    league->average_scouting_budget = 1000000;
    league->budget_step = 100000;
    struct CASE {
        uint8_t focus;
        int32_t current;
        int32_t expected;
    };
    const CASE cases[] = {
        {0, 4691356, 2300000},  // / 2 = 2,345,678
        {0, 800000, 500000},    // / 2 = 400,000: raised to half the average
        {0, 500000, 500000},
        {1, 30000000, 3000000},  // / 3: lowered to three times the average
        {2, 3000000, 2000000},   // / 1.5
    };
    for (const CASE& c : cases) {
        TEAM* team = add_team();
        team->team_focus = c.focus;
        team->finances.scouting_budget = c.current;
        team->finances.budget = c.current;  // no free budget beyond scouting
        // A nation is put on the list so that the count of 0 after init_budget shows the list
        // being emptied, not merely left empty.
        int32_t* nation = new int32_t(5);
        team->nation_list.add(nation);
        team->init_budget();
        EXPECT_EQ(team->finances.scouting_budget, c.expected) << c.current;
        EXPECT_EQ(team->nation_list.count, 0);
    }

    // With scouting budgets switched off in the world settings the result is 0, not the lower
    // limit of half the average. The setting is put back to 1 at the end; EXPECT_EQ does not leave
    // the test, so that line runs after a mismatch too.
    database->world->settings.scouting_budgets = 0;
    TEAM* team = add_team();
    team->finances.scouting_budget = 4000000;
    team->init_budget();
    EXPECT_EQ(team->finances.scouting_budget, 0);
    database->world->settings.scouting_budgets = 1;
}

using BOARD = std::vector<std::array<int32_t, 3>>;  // player, round, slot

// Copies the entries in list order without sorting, so a moved or re-added entry shows up as a
// different board.
BOARD board_of(const PTRARRAY& board)
{
    BOARD result;
    for (int32_t i = 0; i < board.count; ++i) {
        auto* e = static_cast<DRAFT_LIST*>(board.get(i));
        result.push_back({e->player_id, e->round, e->slot});
    }
    return result;
}

TEST_F(TeamScoutingBudget, DraftBoardKeepsOnePlacePerPlayerAndRound)
{
    TEAM* team = add_team();
    PTRARRAY* board = &team->draft_list;
    TEAM::set_draft_list_entry(board, 7, 2, 1, 3);
    TEAM::set_draft_list_entry(board, 8, 1, 1, 3);
    // Round 0 with slot 0 puts the player in each of the three rounds at the first free slot.
    // Round 1 has slot 1 taken, so he gets slot 2; round 2 already holds him and stays as it is;
    // round 3 is empty and gives slot 1.
    TEAM::set_draft_list_entry(board, 7, 0, 0, 3);
    EXPECT_EQ(board_of(*board), (BOARD{{7, 2, 1}, {8, 1, 1}, {7, 1, 2}, {7, 3, 1}}));

    // A taken slot takes the player; his old place in the round goes.
    TEAM::set_draft_list_entry(board, 9, 1, 2, 3);
    TEAM::set_draft_list_entry(board, 8, 1, 2, 3);
    EXPECT_EQ(board_of(*board), (BOARD{{7, 2, 1}, {8, 1, 2}, {7, 3, 1}}));

    // A swap needs both players in the round, otherwise the board stays unchanged. Once 8 is given
    // slot 5 of round 3, the same call trades slots 1 and 5.
    TEAM::swap_draft_list_players(board, 8, 7, 3);  // 8 is not in round 3
    EXPECT_EQ(TEAM::find_draft_list_entry(board, 3, 1)->player_id, 7);
    TEAM::set_draft_list_entry(board, 8, 3, 5, 3);
    TEAM::swap_draft_list_players(board, 8, 7, 3);
    EXPECT_EQ(TEAM::find_draft_list_entry(board, 3, 1)->player_id, 8);
    EXPECT_EQ(TEAM::find_draft_list_entry(board, 3, 5)->player_id, 7);
    EXPECT_EQ(TEAM::find_draft_list_entry(board, 4, 1), nullptr);

    // Copies round 3 over round 2: the old entry of 7 in round 2 goes, and the copies keep their
    // slots 1 and 5 at the end of the list.
    TEAM::copy_draft_list_round(board, 3, 2);
    EXPECT_EQ(board_of(*board), (BOARD{{8, 1, 2}, {8, 3, 1}, {7, 3, 5}, {8, 2, 1}, {7, 2, 5}}));
    TEAM::remove_player_from_draft_lists(board, 8);
    EXPECT_EQ(board_of(*board), (BOARD{{7, 3, 5}, {7, 2, 5}}));
    // Asks for an entry at the given slot or a later one; the last entry of round 2 is in slot 5,
    // so 6 finds nothing.
    EXPECT_TRUE(TEAM::draft_list_has_slot_from(board, 2, 5));
    EXPECT_FALSE(TEAM::draft_list_has_slot_from(board, 2, 6));
    TEAM::clear_draft_list_slot(board, 2, 5);
    // Round 0 clears the whole board here: the entry still left is in round 3.
    team->clear_draft_list_round(0);
    EXPECT_EQ(board->count, 0);
}

// Slots 2, 5, 9 and 999 of round 1 become 1, 2, 3 and 4. The slot order of the players is kept,
// the entries stay where they are in the list, and round 2 keeps its slot 7.
TEST_F(TeamScoutingBudget, CompactingARoundClosesTheGaps)
{
    TEAM* team = add_team();
    PTRARRAY* board = &team->draft_list;
    TEAM::set_draft_list_entry(board, 1, 1, 5, 2);
    TEAM::set_draft_list_entry(board, 2, 1, 2, 2);
    TEAM::set_draft_list_entry(board, 3, 1, 9, 2);
    TEAM::set_draft_list_entry(board, 4, 2, 7, 2);
    TEAM::set_draft_list_entry(board, 5, 1, 999, 2);
    TEAM::compact_draft_list_round(board, 1);
    EXPECT_EQ(board_of(*board), (BOARD{{1, 1, 2}, {2, 1, 1}, {3, 1, 3}, {4, 2, 7}, {5, 1, 4}}));
    team->clear_draft_list_round(1);
    EXPECT_EQ(board_of(*board), (BOARD{{4, 2, 7}}));
}

TEST_F(TeamScoutingBudget, ScoutingReportsGoWithAComputerRunParentsOnly)
{
    struct CASE {
        uint8_t parent_human;
        int32_t parent_reports_left;
    };
    for (const CASE& c : {CASE{0, 0}, CASE{1, 2}}) {
        TEAM* parent = add_team();
        parent->human_team = c.parent_human;
        TEAM* affiliate = add_team();
        affiliate->parent_team_id = parent->team_id;
        // Each team is named twice and so starts with two reports; a human-run parent must still
        // have both after the affiliate clears its own.
        for (TEAM* team : {parent, affiliate, parent, affiliate})
            team->scouting_reports.add(new SCOUTING_REPORT);
        affiliate->clear_scouting_reports();
        EXPECT_EQ(affiliate->scouting_reports.count, 0);
        EXPECT_EQ(parent->scouting_reports.count, c.parent_reports_left) << int(c.parent_human);

        // The parent's own clearing never reaches its affiliates.
        affiliate->scouting_reports.add(new SCOUTING_REPORT);
        parent->clear_scouting_reports();
        EXPECT_EQ(affiliate->scouting_reports.count, 1);
    }
}

// Sub-league 4 plays without the designated hitter and 5 with it. With a league id that finds no
// league the answer is false, even though sub-league 5 would say yes.
TEST_F(TeamScoutingBudget, DesignatedHitterFollowsTheTeamsSubLeague)
{
    for (uint8_t flag : {uint8_t(0), uint8_t(1)}) {
        SUB_LEAGUE* sub_league = new SUB_LEAGUE;
        sub_league->id = 4 + flag;
        sub_league->designated_hitter = flag;
        league->sub_leagues.add(sub_league);
    }
    TEAM* team = add_team();
    team->sub_league_id = 5;
    EXPECT_TRUE(team->uses_dh());
    team->sub_league_id = 4;
    EXPECT_FALSE(team->uses_dh());
    team->league_id = 9;  // no such league
    team->sub_league_id = 5;
    EXPECT_FALSE(team->uses_dh());
}

}  // namespace
