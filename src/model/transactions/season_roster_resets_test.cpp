// The season's roster resets: the playoff roster built from the active
// roster, the rollover's reset of playoff eligibility, and the recall of
// 40-man players from the affiliates at spring training.

#include <string>

#include "model/transactions/organisation_test_world.h"
#include "model/transactions/playoff_roster.h"

namespace {

// Fixture for the season's roster resets. lined_up() enters players in the lineup structures of
// the top club, and in_lineup_block() tells whether a reset has taken an id out of all of them.
class SeasonRosterResets : public OrganisationTestWorld {
protected:
    // An active player of the top club set in every kind of lineup slot.
    PLAYER* lined_up(bool eligible)
    {
        PLAYER* player = player_of(top, true);
        player->playoff_eligible = eligible ? 1 : 0;
        // The running number spreads players over the slots. Each index wraps by modulo, so a
        // later player can overwrite an earlier one in the shorter arrays.
        const int32_t n = top_count++;
        top->lineups[n % TEAM_LINEUP_KINDS][n % TEAM_LINEUP_SPOTS].player_id = player->id;
        // The index runs from 2 to 10: player 0 gets 2, player 8 gets 10 and player 9 starts again
        // at 2.
        top->depth_charts[n % TEAM_LINEUP_KINDS][2 + n % 9].starter = player->id;
        top->pitching_slots[n % TEAM_PITCHING_SLOTS] = player->id;
        top->seven_day_lineups[n % TEAM_SEVEN_DAYS][n % TEAM_LINEUP_SPOTS].player_id = player->id;
        top->seven_day_starters[n % TEAM_SEVEN_DAYS] = player->id;
        return player;
    }

    // One remaining entry of any kind is enough for true, so a false result proves that the id is
    // gone from every structure lined_up() writes.
    bool in_lineup_block(int32_t id) const
    {
        for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
            for (const LINEUP_SPOT& spot : top->lineups[kind])
                if (spot.player_id == id)
                    return true;
            for (const DEPTH_CHART_ENTRY& entry : top->depth_charts[kind])
                if (entry.starter == id)
                    return true;
        }
        for (int32_t slot : top->pitching_slots)
            if (slot == id)
                return true;
        for (int day = 0; day < TEAM_SEVEN_DAYS; ++day) {
            if (top->seven_day_starters[day] == id)
                return true;
            for (const LINEUP_SPOT& spot : top->seven_day_lineups[day])
                if (spot.player_id == id)
                    return true;
        }
        return false;
    }

    // Starts at 0 in each test, as googletest builds a new fixture object for every one.
    int32_t top_count = 0;
};

TEST_F(SeasonRosterResets, ThePlayoffRosterTakesTheFirstEligibleUpToTheLimit)
{
    // With 29 active players, index 0 is ineligible, 1 to 26 fill the limit, and 27 and 28 are
    // eligible but come too late.
    league->rules_active_roster_limit = 26;
    std::vector<PLAYER*> players;
    players.push_back(lined_up(false));  // not eligible: first in order, still left off
    for (int i = 0; i < 28; ++i)
        players.push_back(lined_up(true));
    top->rosters.set(ROSTER_PLAYOFF, 150, 999);  // a stale entry goes

    ASSERT_TRUE(top->build_playoff_roster_from_active());
    // Roster slot i holds player i + 1, because the ineligible first player takes up no slot.
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(top->rosters[ROSTER_PLAYOFF][i], players[size_t(i) + 1]->id) << i;
    EXPECT_EQ(slots_holding(*top, ROSTER_PLAYOFF, 999), 0);
    EXPECT_EQ(top->rosters[ROSTER_PLAYOFF][26], 0);
    // Those left off lose their lineup places but stay on the active roster: the build only reads
    // that list.
    for (size_t i : {size_t(0), size_t(27), size_t(28)}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(in_lineup_block(players[i]->id));
        EXPECT_TRUE(top->is_on_active_roster(players[i]->id));
    }
    // The first and last players taken keep their places, so the lineups are cleared by player and
    // not wholesale.
    EXPECT_TRUE(in_lineup_block(players[1]->id));
    EXPECT_TRUE(in_lineup_block(players[26]->id));
}

TEST_F(SeasonRosterResets, WithNobodyEligibleNobodyIsPlacedAndTheLineupsEmpty)
{
    std::vector<PLAYER*> players;
    for (int i = 0; i < 12; ++i)
        players.push_back(lined_up(false));
    // False reports that nobody was placed, yet the call has still cleared the lineups.
    EXPECT_FALSE(top->build_playoff_roster_from_active());
    EXPECT_EQ(slots_holding(*top, ROSTER_PLAYOFF, 0), TEAM_ROSTER_SLOTS);
    for (PLAYER* player : players) {
        EXPECT_FALSE(in_lineup_block(player->id));
        EXPECT_TRUE(top->is_on_active_roster(player->id));
    }

    // The league's marks then let the second call place them; a league
    // without an active limit takes all.
    league->rules_active_roster_limit = 0;
    for (PLAYER* player : players)
        player->playoff_eligible = 1;
    EXPECT_TRUE(top->build_playoff_roster_from_active());
    // A limit of 0 means no limit here, so all 12 active players take a slot.
    EXPECT_EQ(slots_holding(*top, ROSTER_PLAYOFF, 0), TEAM_ROSTER_SLOTS - 12);
    EXPECT_TRUE(fill_playoff_roster(top));
}

TEST_F(SeasonRosterResets, TheRolloverEmptiesThePlayoffRosterAndEligibility)
{
    TEAM* double_a = add_affiliate(3);
    PLAYER* at_top = player_of(top, true);
    // A player on an affiliate shows that the reset covers the organisation and not only the top
    // club's own players.
    PLAYER* below = player_of(double_a, true);
    at_top->playoff_eligible = 1;
    below->playoff_eligible = 1;
    put(top, ROSTER_PLAYOFF, at_top->id);
    top->playoff_additions = 3;

    top->reset_playoff_eligibility();
    EXPECT_EQ(slots_holding(*top, ROSTER_PLAYOFF, 0), TEAM_ROSTER_SLOTS);
    EXPECT_EQ(top->playoff_additions, 0);
    EXPECT_EQ(at_top->playoff_eligible, 0);
    EXPECT_EQ(below->playoff_eligible, 0);
    EXPECT_TRUE(top->is_on_active_roster(at_top->id));
}

TEST_F(SeasonRosterResets, FortyManPlayersComeBackFromTheAffiliates)
{
    // Without affiliates nothing moves, not even a player with no team.
    PLAYER* teamless = player_of(top, false);
    put(top, ROSTER_40_MAN, teamless->id);
    // Cleared only after player_of() and put() have listed him, which leaves a listed player
    // without a club.
    teamless->team_id = 0;
    // recall_40_man_players() returns at once without affiliates, before it reaches the branch
    // that removes players with team id 0.
    top->recall_40_man_players();
    EXPECT_EQ(slots_holding(*top, ROSTER_40_MAN, teamless->id), 1);

    TEAM* double_a = add_affiliate(3);
    PLAYER* optioned = player_of(double_a, true);
    // He is now on the 40-man roster of the top club while playing for the affiliate, which is the
    // case the recall looks for.
    put(top, ROSTER_40_MAN, optioned->id);
    optioned->was_on_secondary = 1;
    optioned->designated_for_assignment = 1;
    optioned->rehab_interrupted = 1;
    PLAYER* own = player_of(top, true);
    put(top, ROSTER_40_MAN, own->id);
    PLAYER* minor_leaguer = player_of(double_a, true);  // not on the 40-man

    // The same call now treats four cases: the teamless player is taken off the lists, the
    // optioned one moves up, the club's own is skipped, and the minor leaguer is not in the 40-man
    // list it walks.
    top->recall_40_man_players();
    EXPECT_EQ(optioned->team_id, top->team_id);
    EXPECT_TRUE(top->is_on_active_roster(optioned->id));
    EXPECT_EQ(slots_holding(*top, ROSTER_ALL, optioned->id), 1);
    // Exactly one entry: he was on this list before the move and must not be added a second time.
    EXPECT_EQ(slots_holding(*top, ROSTER_40_MAN, optioned->id), 1);
    EXPECT_EQ(slots_holding(*double_a, ROSTER_ALL, optioned->id), 0);
    EXPECT_FALSE(double_a->is_on_active_roster(optioned->id));
    EXPECT_EQ(optioned->designated_for_assignment, 0);
    EXPECT_EQ(optioned->rehab_interrupted, 0);
    const std::string texts = top->transactions_text.c_str();
    // The verb and the player's link are looked for separately, so the words between them may
    // change.
    EXPECT_NE(texts.find("Recalled "), std::string::npos) << texts;
    EXPECT_NE(texts.find(optioned->get_html_link()), std::string::npos) << texts;

    EXPECT_EQ(slots_holding(*top, ROSTER_40_MAN, teamless->id), 0);
    EXPECT_EQ(slots_holding(*top, ROSTER_ALL, teamless->id), 0);
    EXPECT_TRUE(top->is_on_active_roster(own->id));
    EXPECT_EQ(minor_leaguer->team_id, double_a->team_id);
    EXPECT_TRUE(double_a->is_on_active_roster(minor_leaguer->id));
}

TEST_F(SeasonRosterResets, ARecallIntoAFullRosterListLeavesHimAtHisAffiliate)
{
    TEAM* double_a = add_affiliate(3);
    PLAYER* optioned = player_of(double_a, true);
    put(top, ROSTER_40_MAN, optioned->id);
    // With every slot taken, roster_list_has_room() refuses him. That check comes before he is
    // removed from the affiliate, so a refusal leaves all his lists as they were.
    fill(top, ROSTER_ALL, TEAM_ROSTER_SLOTS);

    top->recall_40_man_players();
    EXPECT_EQ(optioned->team_id, double_a->team_id);
    EXPECT_EQ(slots_holding(*double_a, ROSTER_ALL, optioned->id), 1);
    EXPECT_TRUE(double_a->is_on_active_roster(optioned->id));
    // The refusal does not cost him his 40-man place, so a later recall can still find him.
    EXPECT_EQ(slots_holding(*top, ROSTER_40_MAN, optioned->id), 1);
}

}  // namespace
