// A manager's hand on his club's lists: the rotation, the seven-day plan's
// starters, the starter of the game about to begin, the expansion draft's
// protected list, and the club a player is traded away to.

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "model/team/team_actions.h"
#include "model/team/team_player_roles.h"
#include "model/team/team_test_world.h"

namespace {

// Gives each test a fresh club and eight pitchers. They are created but not put on the club's
// player_list, so tests of functions that walk that list add them first.
class TeamActions : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base world has to exist before a team or player can be added to it.
        TeamTestWorld::SetUp();
        club = add_team();
        for (int32_t i = 0; i < 8; ++i)
            pitchers[size_t(i)] = add_player(1);
    }

    // Copies the rotation part of pitching_slots into an array, so that a whole rotation can be
    // compared with a table row in one expectation. The bullpen slots that follow are left out.
    std::array<int32_t, TEAM_ROTATION_SLOTS> rotation() const
    {
        std::array<int32_t, TEAM_ROTATION_SLOTS> slots{};
        for (int32_t i = 0; i < TEAM_ROTATION_SLOTS; ++i)
            slots[size_t(i)] = club->pitching_slots[i];
        return slots;
    }

    TEAM* club = nullptr;
    std::array<PLAYER*, 8> pitchers{};
};

// Walks the branches of set_rotation_slot. In the row {4, 5}, player 5 leaves slot 4, and as slot
// 5 held nobody, nothing is put back there, giving {1, 2, 3, 4, 0, 5}. In the row {1, 1} the
// player's own slot is emptied first and then filled with him again.
TEST_F(TeamActions, ARotationSlotSwapsWithinTheRotationAndReplacesFromOutside)
{
    using SLOTS = std::array<int32_t, TEAM_ROTATION_SLOTS>;
    struct CASE {
        int32_t pitcher;  // index into pitchers
        int32_t slot;
        bool accepted;
        SLOTS after;
        const char* why;
    };
    // Pitchers 0..4 (ids 1..5) start in slots 0..4; slot 5 is empty.
    const CASE cases[] = {
        {2, 0, true, {3, 2, 1, 4, 5, 0}, "the number 3 starter into slot 1 swaps with its holder"},
        {6, 1, true, {1, 7, 3, 4, 5, 0}, "a newcomer takes the slot; its holder leaves the rotation"},
        {6, 5, true, {1, 2, 3, 4, 5, 7}, "a newcomer into the empty slot"},
        {4, 5, true, {1, 2, 3, 4, 0, 5}, "a starter into the empty slot leaves his own empty"},
        {1, 1, true, {1, 2, 3, 4, 5, 0}, "into his own slot: nothing moves"},
        {6, 6, false, {1, 2, 3, 4, 5, 0}, "slot 6 is the bullpen's, not the rotation's"},
        {6, -1, false, {1, 2, 3, 4, 5, 0}, "no slot"},
    };
    for (const CASE& c : cases) {
        // Laid out anew for every row, so that no row depends on the moves before it.
        for (int32_t i = 0; i < TEAM_ROTATION_SLOTS; ++i)
            club->pitching_slots[i] = i < 5 ? pitchers[size_t(i)]->id : 0;
        PLAYER* moved = pitchers[size_t(c.pitcher)];
        // A value other than 0 makes the clearing visible: an accepted move must bring it to 0, a
        // refused one must leave the 7.
        moved->pitching_role_values[0] = 7;
        EXPECT_EQ(set_rotation_slot(*club, *moved, c.slot), c.accepted) << c.why;
        EXPECT_EQ(rotation(), c.after) << c.why;
        EXPECT_EQ(moved->pitching_role_values[0], c.accepted ? 0 : 7) << c.why;
    }
}

// Each row gives the days before and after through the two ids: a copy from day 0 to day 3 turns
// 11 and 14 into 0 and 11, a swap turns them into 14 and 11. The row {3, 3} covers the case where
// clearing the first day would wipe out the starter just written.
TEST_F(TeamActions, TheSevenDayStartersMoveByCopyOrSwap)
{
    struct CASE {
        int32_t from;
        int32_t to;
        bool swap;
        bool accepted;
        int32_t from_after;
        int32_t to_after;
        const char* why;
    };
    // Day 0 holds id 11, day 3 id 14.
    const CASE cases[] = {
        {0, 3, false, true, 0, 11, "copied: the first day has no starter left"},
        {0, 3, true, true, 14, 11, "swapped"},
        {3, 3, false, true, 14, 14, "onto its own day he stays"},
        {0, 7, false, false, 11, 0, "day 7 is outside the plan"},
        {-1, 3, true, false, 0, 14, "no first day"},
    };
    for (const CASE& c : cases) {
        // Clears all the days, including those an earlier row wrote.
        for (int32_t& day : club->seven_day_starters)
            day = 0;
        club->seven_day_starters[0] = 11;
        club->seven_day_starters[3] = 14;
        EXPECT_EQ(move_seven_day_starter(*club, c.from, c.to, c.swap), c.accepted) << c.why;
        // A day outside the plan cannot be read from the array, so it counts as 0. That is why the
        // refused rows expect 0 on their bad side, while the valid side must still hold its
        // starter.
        const int32_t from = c.from >= 0 && c.from < TEAM_SEVEN_DAYS ? club->seven_day_starters[c.from] : 0;
        const int32_t to = c.to >= 0 && c.to < TEAM_SEVEN_DAYS ? club->seven_day_starters[c.to] : 0;
        EXPECT_EQ(from, c.from_after) << c.why;
        EXPECT_EQ(to, c.to_after) << c.why;
    }
    // Day 6 is the last of the plan, and TEAM_SEVEN_DAYS itself is the first day refused.
    EXPECT_TRUE(set_seven_day_starter(*club, 6, 21));
    EXPECT_EQ(club->seven_day_starters[6], 21);
    EXPECT_FALSE(set_seven_day_starter(*club, TEAM_SEVEN_DAYS, 21));
}

// Uses one club for both outcomes: the refusal comes first and must leave everything as it was,
// then a pitcher who is in no spot is accepted.
TEST_F(TeamActions, TheGameStarterTakesThePitchersPlaceUnlessHeBatsElsewhere)
{
    // A spot is written as player id, then position: this one bats first and plays position 6, and
    // the spot at index 8 belongs to the pitcher.
    club->game_lineup[0] = {pitchers[0]->id, 6};
    club->game_lineup[8] = {pitchers[1]->id, 1};

    EXPECT_FALSE(set_game_starting_pitcher(*club, pitchers[0]->id)) << "he plays short in this lineup";
    EXPECT_EQ(club->game_lineup[8].player_id, pitchers[1]->id);
    // Still 0, because the refusal returns before any of the writes.
    EXPECT_EQ(club->game_starting_pitcher_id, 0);

    ASSERT_TRUE(set_game_starting_pitcher(*club, pitchers[2]->id));
    EXPECT_EQ(club->game_starting_pitcher_id, pitchers[2]->id);
    EXPECT_EQ(club->position_players[1], pitchers[2]->id);
    // The spot is found by its position and not by its place in the order, so index 8 changes
    // while index 0 keeps its player.
    EXPECT_EQ(club->game_lineup[8].player_id, pitchers[2]->id) << "the pitcher's spot names him";
    EXPECT_EQ(club->game_lineup[0].player_id, pitchers[0]->id);
}

// Only the places a lineup view shows as starting are marked: the kind's
// batting order and the depth starters of its position rows.
TEST_F(TeamActions, TheLineupViewsMarkLineupPlayersAndDepthStartersOnly)
{
    // Each player stands for one kind of place, so a wrong mark points at the place that caused
    // it. The last one, p[9], is placed nowhere and must stay unmarked throughout.
    std::array<PLAYER*, 10> p{};
    for (PLAYER*& player : p) {
        player = add_player(3);
        // Every mark starts at 1, so a player who is merely skipped instead of cleared would fail
        // the first row.
        player->lineup_mark = 1;  // left over from another view
        club->player_list.add(player);
    }
    club->lineups[2][0] = {p[0]->id, 6};
    club->lineups[1][0] = {p[1]->id, 6};                   // another kind's lineup
    club->depth_charts[2][POSITION_CATCHER].starter = p[2]->id;
    club->depth_charts[2][POSITION_DH].starter = p[3]->id;  // shown with the DH
    // The same player holds this row in charts 0 and 2, so the results for the two kinds differ
    // only by whether the row is searched.
    club->depth_charts[0][POSITION_DH].starter = p[3]->id;  // not shown without it
    club->depth_charts[2][POSITION_SHORTSTOP].backups[0].player_id = p[4]->id;  // utility
    club->depth_charts[2][POSITION_SHORTSTOP].backups[2].player_id = p[5]->id;  // defensive sub
    club->depth_charts[2][POSITION_PINCH_HITTER].backups[0].player_id = p[6]->id;
    club->depth_charts[2][POSITION_PINCH_RUNNER].starter = p[7]->id;
    club->depth_charts[3][POSITION_CATCHER].starter = p[8]->id;  // another kind's chart
    // Nothing on the player list carries this id, so it must neither mark anyone nor disturb the
    // search.
    club->lineups[0][4] = {999, 3};                              // an id of no listed player
    struct CASE {
        int32_t kind;
        std::array<uint8_t, 10> marks;
        const char* why;
    };
    // Row by row: kind 2 finds p[0] in its lineup, p[2] as catcher and p[3] as designated hitter.
    // TEAM_EVERY_LINEUP finds p[0] through lineup 2 and p[1] through lineup 1, but loses p[2] and
    // p[3], who are only in charts.
    const CASE cases[] = {
        {2, {1, 0, 1, 1, 0, 0, 0, 0, 0, 0}, "lineup, catcher and DH starters; no substitute, bench or other kind"},
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "the DH row is not shown without the designated hitter"},
        {1, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "only the kind's own lineup"},
        {TEAM_EVERY_LINEUP, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "the overview: every lineup, no chart"},
        {7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "a kind out of range only clears"},
    };
    for (const CASE& c : cases) {
        // The marks are not reset between rows, so each call also has to remove what the previous
        // one left: the last row starts with p[0] and p[1] marked.
        mark_lineup_view_players(*club, c.kind);
        std::array<uint8_t, 10> marks{};
        for (size_t i = 0; i < p.size(); ++i)
            marks[i] = p[i]->lineup_mark;
        EXPECT_EQ(marks, c.marks) << c.why;
    }
}

TEST_F(TeamActions, TheRotationMarksOnlyItsPitchers)
{
    // All eight begin marked and on the list, so the call must clear six of them.
    for (PLAYER* p : pitchers) {
        p->lineup_mark = 1;
        club->player_list.add(p);
    }
    // Slots 0 and 5 are the two ends of the rotation, and slot 6 is the first one past it.
    club->pitching_slots[0] = pitchers[2]->id;
    club->pitching_slots[5] = pitchers[4]->id;
    club->pitching_slots[6] = pitchers[5]->id;  // a bullpen slot
    mark_rotation_players(*club);
    for (size_t i = 0; i < pitchers.size(); ++i)
        EXPECT_EQ(pitchers[i]->lineup_mark, i == 2 || i == 4 ? 1 : 0) << i;
}

// The bullpen list: pitchers only, the rotation left out unless starters
// may relieve, by role, then usage, then pitching value.
TEST_F(TeamActions, TheBullpenListsItsPitchersByRoleThenUsageThenValue)
{
    struct PITCHER {
        int16_t role, usage;
        int32_t value;
    };
    // Columns are role, usage and value, chosen so that each key is needed. Pitchers 0, 2 and 4
    // share role 5: usage 2 puts 4 and 2 ahead of 0, although 0 has a higher value than 2, and
    // value 60 against 30 puts 4 before 2. Pitcher 3 has the highest value of all, 90, yet role 1
    // places him next to last.
    const PITCHER staff[8] = {{5, 0, 50}, {8, 2, 40}, {5, 2, 30}, {1, 0, 90}, {5, 2, 60}, {0, 0, 10}, {3, 1, 20},
                              {6, 2, 70}};
    for (size_t i = 0; i < pitchers.size(); ++i) {
        // Both helpers return a reference to the player's stored value, so they can be assigned
        // through.
        primary_role(pitchers[i]) = staff[i].role;
        usage_option(pitchers[i]) = staff[i].usage;
        pitchers[i]->values.pitching_value = int16_t(staff[i].value);
        pitchers[i]->team_id = club->team_id;
        club->player_list.add(pitchers[i]);
    }
    PLAYER* batter = add_player(6);
    club->player_list.add(batter);
    // Puts pitcher 3 in the rotation, which makes him the one player the two rows treat
    // differently.
    club->pitching_slots[0] = pitchers[3]->id;
    struct CASE {
        uint8_t allow;
        std::vector<size_t> order;
        const char* why;
    };
    const CASE cases[] = {
        {0, {1, 7, 4, 2, 0, 6, 5}, "the starter in the rotation is left out"},
        {1, {1, 7, 4, 2, 0, 6, 3, 5}, "starters may relieve: he is listed by his role"},
    };
    for (const CASE& c : cases) {
        club->allow_sp_in_relief = c.allow;
        PTRARRAY list;
        list.add(batter);  // emptied first
        list_bullpen_candidates(*club, &list);
        std::vector<size_t> order;
        // Turns the listed pointers back into indices of pitchers. An entry that is none of them
        // yields no index.
        for (int32_t i = 0; i < list.count; ++i)
            for (size_t k = 0; k < pitchers.size(); ++k)
                if (list.get(i) == pitchers[k])
                    order.push_back(k);
        // The counts agree only if each entry was matched, so a batter left in the list would show
        // up here.
        EXPECT_EQ(list.count, int32_t(order.size())) << c.why << ": no batter";
        EXPECT_EQ(order, c.order) << c.why;
    }
}

// A slider's move reaches one tendency of one cell, or one preference;
// values and places outside their ranges change nothing.
TEST_F(TeamActions, OneTendencyOrPreferenceIsSetWithinItsRange)
{
    // Accepted and refused rows share one check: the number of settings that differ from 0
    // afterwards. Accepted rows therefore have to use a value other than 0.
    struct CASE {
        int32_t time, situation, setting, value;
        bool taken;
        const char* why;
    };
    // The bounds are approached from both sides: -5 and 5 are taken, -6 and 6 refused, and each of
    // the three indices is tried one past its last value.
    const CASE cases[] = {
        {2, 1, STRATEGY_STEALING, -5, true, "the lowest end"},
        {3, 8, STRATEGY_SHIFT_OF, 5, true, "the last cell's last setting"},
        {2, 1, STRATEGY_STEALING, 6, false, "above the range"},
        {2, 1, STRATEGY_STEALING, -6, false, "below the range"},
        {4, 0, STRATEGY_STEALING, 1, false, "no fifth time range"},
        {0, 9, STRATEGY_STEALING, 1, false, "no tenth situation"},
        {0, 0, STRATEGY_SETTINGS, 1, false, "no 24th setting"},
        {0, 0, -1, 1, false, "a negative setting"},
    };
    for (const CASE& c : cases) {
        // Brings all settings back to 0, which the count below relies on.
        club->reset_strategy();
        EXPECT_EQ(set_strategy_setting(*club, c.time, c.situation, c.setting, c.value), c.taken) << c.why;
        // Counts over the whole array and not just the target, so a write that strayed into
        // another cell would give 2, or 1 in a refused row.
        int32_t changed = 0;
        for (int t = 0; t < STRATEGY_PHASES; ++t)
            for (int s = 0; s < STRATEGY_SITUATIONS; ++s)
                for (int i = 0; i < STRATEGY_SETTINGS; ++i)
                    changed += club->strategy[t][s][i] != 0;
        EXPECT_EQ(changed, c.taken ? 1 : 0) << c.why;
        if (c.taken) {
            EXPECT_EQ(club->strategy[c.time][c.situation][c.setting], c.value) << c.why;
        }
    }
    struct PREFERENCE {
        ROSTER_PREFERENCE which;
        int32_t TEAM::*field;
    };
    // States the pairing of preference and field a second time, separately from the switch under
    // test, so that a mix-up there is noticed.
    const PREFERENCE preferences[] = {
        {PREFER_SPEED_POWER, &TEAM::favor_speed_power},
        {PREFER_AVG_OBP, &TEAM::favor_avg_obp},
        {PREFER_DEFENSE_OFFENSE, &TEAM::favor_defense_offense},
        {PREFER_PITCHING_HITTING, &TEAM::favor_pitching_hitting},
        {PREFER_VETERANS_PROSPECTS, &TEAM::favor_veterans_prospects},
    };
    for (const PREFERENCE& p : preferences) {
        club->reset_strategy();
        EXPECT_TRUE(set_roster_preference(*club, p.which, -10));
        EXPECT_EQ(club->*p.field, -10);
        EXPECT_EQ(get_roster_preference(*club, p.which), -10);
        EXPECT_FALSE(set_roster_preference(*club, p.which, 11));
        EXPECT_FALSE(set_roster_preference(*club, p.which, -11));
        // Still the value of the accepted call, so neither refused one wrote anything.
        EXPECT_EQ(club->*p.field, -10);
        // The other fields must stay 0, which shows that no two preferences share a field.
        for (const PREFERENCE& other : preferences)
            if (other.field != p.field) {
                EXPECT_EQ(club->*other.field, 0);
            }
    }
    // The enumeration has a fixed underlying type, so 7 is a valid value without a name. It
    // matches no case and comes back as a null field; the value 1 is in range, so only the
    // preference can cause the refusal.
    EXPECT_FALSE(set_roster_preference(*club, ROSTER_PREFERENCE(7), 1));
}

TEST_F(TeamActions, TheProtectedListStopsAtTheLeaguesNumber)
{
    // With a limit of 2 the counts seen by the three calls are 0, 1 and 2, and the third call is
    // refused because 2 has reached the limit.
    league->expansion_protected_players = 2;
    for (PLAYER* p : pitchers) {
        put(club, ROSTER_ALL, p->id);
        p->set_team(club->team_id, club->league_id, club->team_id);
    }
    EXPECT_TRUE(protect_from_expansion_draft(*club, *pitchers[0], *league));
    EXPECT_TRUE(protect_from_expansion_draft(*club, *pitchers[1], *league));
    EXPECT_FALSE(protect_from_expansion_draft(*club, *pitchers[2], *league));
    // The refusal comes before the player's flag is written.
    EXPECT_EQ(pitchers[2]->draft_protected, 0);
    EXPECT_EQ(club->count_protected_players(), 2);
}

// The clubs are added so that the search has to pass over one of each unsuitable sort before it
// reaches the affiliate.
TEST_F(TeamActions, ThePartnerIsTheFirstOtherLiveClubOfTheLeagueAsItsOrganisation)
{
    TEAM* deleted = add_team();
    deleted->deleted = 1;
    TEAM* allstars = add_team();
    allstars->allstar_team = 1;
    add_league(2);
    add_team(2);  // another league
    // Lives in another league, so the search cannot pick it directly; it can be returned only as
    // the affiliate's parent.
    TEAM* parent = add_team(2);
    TEAM* affiliate = add_team();
    affiliate->parent_team_id = parent->team_id;
    TEAM* later = add_team();

    EXPECT_EQ(first_trade_partner(*database, *club), parent) << "the affiliate's organisation";
    // Without a parent the affiliate itself is the answer, from the same search.
    affiliate->parent_team_id = 0;
    EXPECT_EQ(first_trade_partner(*database, *club), affiliate);
    // Seen from the affiliate, the club is the first match, which shows that only the asking team
    // is left out.
    EXPECT_EQ(first_trade_partner(*database, *affiliate), club);
    // Moving two clubs to a league number of their own leaves each as the other's only candidate,
    // until the affiliate is moved back and the search ends with null.
    later->league_id = 3;
    affiliate->league_id = 3;
    club->deleted = 1;
    EXPECT_EQ(first_trade_partner(*database, *later), affiliate);
    affiliate->league_id = 1;
    EXPECT_EQ(first_trade_partner(*database, *later), nullptr) << "alone in its league";
}

}  // namespace

// Compares neighbours on the board, whose values are 6, 6, 2, 11, 11, 12. The equal pairs are the
// first and the fourth comparison, so slots 1 and 4 are linked and the rest are not.
TEST_F(TeamActions, ADirectorsBoardFillsTheRoundLinkingPlayersOfOnePosition)
{
    // An earlier list of the round goes; other rounds stay.
    TEAM::set_draft_list_entry(&club->draft_list, pitchers[7]->id, 2, 1, 0);
    // The same player in round 3, to show that clearing is limited to the round being filled.
    TEAM::set_draft_list_entry(&club->draft_list, pitchers[7]->id, 3, 1, 0);
    PLAYER* short_stop = add_player(6);
    PLAYER* other_short_stop = add_player(6);
    PLAYER* catcher = add_player(2);
    pitchers[0]->role = 11;
    pitchers[1]->role = 11;
    pitchers[2]->role = 12;  // a reliever after a starter: another position
    PTRARRAY board;
    for (PLAYER* player : {short_stop, other_short_stop, catcher, pitchers[0], pitchers[1], pitchers[2]})
        board.add(player);
    ASSERT_TRUE(fill_draft_list_round(*club, 2, board));
    // Emptied before the checks: the entries carry player ids of their own and do not need the
    // board any more.
    board.remove_all();
    struct ENTRY {
        int32_t player_id, slot;
        uint8_t or_with_next;
    };
    const ENTRY expected[] = {{short_stop->id, 1, 1},  {other_short_stop->id, 2, 0}, {catcher->id, 3, 0},
                              {pitchers[0]->id, 4, 1}, {pitchers[1]->id, 5, 0},      {pitchers[2]->id, 6, 0}};
    for (const ENTRY& e : expected) {
        const DRAFT_LIST* entry = TEAM::find_draft_list_entry(&club->draft_list, 2, e.slot);
        ASSERT_NE(entry, nullptr) << "slot " << e.slot;
        EXPECT_EQ(entry->player_id, e.player_id) << "slot " << e.slot;
        EXPECT_EQ(entry->flag, e.or_with_next) << "slot " << e.slot;
    }
    // Six players give slots 1 to 6, so nothing may be found in the seventh.
    EXPECT_EQ(TEAM::find_draft_list_entry(&club->draft_list, 2, 7), nullptr);
    ASSERT_NE(TEAM::find_draft_list_entry(&club->draft_list, 3, 1), nullptr);
    EXPECT_EQ(TEAM::find_draft_list_entry(&club->draft_list, 3, 1)->player_id, pitchers[7]->id);

    // Counted before the refused calls, to show that a bad round is turned away before any entry
    // is cleared or added.
    const int32_t entries = club->draft_list.count;
    for (const int32_t round : {0, -1, DRAFT_LIST_LAST_SLOT + 1})
        EXPECT_FALSE(fill_draft_list_round(*club, round, board)) << round;
    EXPECT_EQ(club->draft_list.count, entries);
}

TEST_F(TeamActions, AnOrLinkIsSetOnlyOnAnEntryOfTheList)
{
    // A lone entry in round 2, slot 3. It can be linked although no slot 4 follows, since the
    // function looks only at the entry itself.
    TEAM::set_draft_list_entry(&club->draft_list, pitchers[0]->id, 2, 3, 0);
    ASSERT_TRUE(set_draft_list_or(*club, 2, 3, true));
    EXPECT_EQ(TEAM::find_draft_list_entry(&club->draft_list, 2, 3)->flag, 1);
    ASSERT_TRUE(set_draft_list_or(*club, 2, 3, false));
    EXPECT_EQ(TEAM::find_draft_list_entry(&club->draft_list, 2, 3)->flag, 0);
    // The first pair has the right round with a wrong slot, the second the right slot with a wrong
    // round, and the third has neither, so both must match.
    for (const auto& [round, slot] : {std::pair{2, 4}, std::pair{1, 3}, std::pair{0, 0}})
        EXPECT_FALSE(set_draft_list_or(*club, round, slot, true)) << round << "/" << slot;
    // A failed lookup must not create an entry.
    EXPECT_EQ(club->draft_list.count, 1);
}
