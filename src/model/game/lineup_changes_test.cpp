/*
 * Exercises the substitution and fielding calls of a GAME and checks that the records they share
 * still agree afterwards. The lineup entries, the table of players by position, the pitcher's
 * batting spot and the side's list of pitchers all describe the same men, so a change to one must
 * reach the others. The earlier tests set up a single situation by hand, make one change and read
 * the records back. Table-driven tests often rebuild the game between cases, after which pointers
 * taken from the old one must be fetched again. The last test plays whole generated games and
 * checks the same rules after each pitch.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/play/handler_test_support.h"
#include "platform/sys/message_box.h"

namespace {

// Starts each test with neither side using a designated hitter: the current pitcher bats in spot 8
// and is also the starter and the only pitcher used. Tests that need a designated hitter change
// this themselves.
class LineupChanges : public HandlerTest {
protected:
    void SetUp() override
    {
        // Must run first, because the lines below write into the game and teams it prepares.
        HandlerTest::SetUp();
        rate_game_positions(game);
        for (int side = 0; side < 2; ++side) {
            // As the first pitch finds him: the starter heads his side's list.
            game->side_starting_pitcher[side] = game->side_pitcher[side];
            game->side_pitchers[side][0] = game->side_pitcher[side];
            game->pitchers_used[side] = 1;
            TEAM* team = game->teams[side];
            // Eight fielders and the pitcher batting ninth.
            team->game_lineup[8] = LINEUP_SPOT{game->side_pitcher[side]->id, 1};
            // Rebuilds the position table and the pitcher's spot from the lineup. It has to follow
            // the write to spot 8, otherwise the pitcher's entry would be missed and pitcher_spot
            // would not become 8.
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot) {
                const LINEUP_SPOT& entry = team->game_lineup[spot];
                // Only 1 to 10 index the table: the nine fielding positions and the designated
                // hitter. Zero means no position, and the pinch values 11 and 12 have no entry
                // there.
                if (entry.position >= 1 && entry.position <= 10)
                    team->position_players[entry.position] = entry.player_id;
                if (entry.position == 1)
                    game->pitcher_spot[side] = static_cast<int16_t>(spot);
            }
            team->position_players[1] = game->side_pitcher[side]->id;
        }
    }

    // Returns the first spot holding the position, or -1 when nobody holds it. The result is used
    // as an index, so a caller unsure of the lineup has to check it first.
    int spot_of(int side, int position) const
    {
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            if (game->teams[side]->game_lineup[spot].position == position)
                return spot;
        return -1;
    }

    // Finds a roster player who is neither in the lineup, nor pitching, nor already used in this
    // game; returns null when there is none. It reserves nobody: two calls with no substitution
    // between them give the same man.
    PLAYER* bench_player(int side, bool pitcher, int skip = 0)
    {
        TEAM* team = game->teams[side];
        for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
            PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
            // The skip count comes last so that short-circuiting lowers it only for players who
            // pass the other tests. With skip 1 the first eligible man is passed over and the
            // second returned.
            if ((player->position == 1) == pitcher && !team->is_in_game_lineup(player->id)
                && player != game->side_pitcher[side] && !player->game_block.game_has_played && skip-- == 0)
                return player;
        }
        return nullptr;
    }

    // Each of positions 1..last held by exactly one spot.
    void expect_unique_positions(int side, int last)
    {
        // A multiset keeps duplicates, so a position held twice counts 2 and one held by nobody
        // counts 0; both fail. Positions above last are not looked at.
        std::multiset<int> held;
        for (const LINEUP_SPOT& entry : game->teams[side]->game_lineup)
            held.insert(entry.position);
        for (int position = 1; position <= last; ++position)
            EXPECT_EQ(held.count(position), 1u) << "position " << position;
    }
};

TEST_F(LineupChanges, ASpotOutsideTheOrderIsRefusedAndChangesNothing)
{
    ASSERT_GE(game->pitcher_spot[1], 0);
    PLAYER* newcomer = bench_player(1, false);
    ASSERT_NE(newcomer, nullptr);
    // A copy of the entries, not references, so that later writes to the lineup can be told from
    // the original.
    LINEUP_SPOT before[TEAM_LINEUP_SPOTS];
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
        before[spot] = game->teams[1]->game_lineup[spot];
    // One below the first spot, one past the ninth, and one far outside.
    for (int spot : {-1, 9, 1000}) {
        SCOPED_TRACE(spot);
        game->insert_player_lineup(1, spot, newcomer, 7);
        game->change_lineup_defense(1, spot, 7, false);
        for (int i = 0; i < TEAM_LINEUP_SPOTS; ++i) {
            EXPECT_EQ(game->teams[1]->game_lineup[i].player_id, before[i].player_id);
            EXPECT_EQ(game->teams[1]->game_lineup[i].position, before[i].position);
        }
        // The refusal has to come before the newcomer is marked as having played; a marked man
        // would no longer count as available on the bench.
        EXPECT_EQ(newcomer->game_block.game_has_played, 0);
    }
    // Without the designated hitter and with no pitcher's spot known, a
    // reliever who is to bat is refused the same way.
    game->pitcher_spot[1] = -1;
    game->bring_in_reliever(1, bench_player(1, true), true);
    for (int i = 0; i < TEAM_LINEUP_SPOTS; ++i)
        EXPECT_EQ(game->teams[1]->game_lineup[i].player_id, before[i].player_id);
}

// The texts live in a static because the box provider is a plain function with no context
// argument, so capture_box has no other way to reach the test's data.
std::vector<std::string>& boxes()
{
    static std::vector<std::string> texts;
    return texts;
}

// Records the text in place of showing a box and answers 0. A null text is stored as an empty
// string, since a std::string cannot be built from null.
int capture_box(const char*, const char* text)
{
    boxes().push_back(text ? text : "");
    return 0;
}

// The refusal itself does not depend on auto_play, only the box does: the same bad call gives one
// text with auto_play 0 and none with 1.
TEST_F(LineupChanges, ARefusedChangeIsShownOnlyInAWatchedGame)
{
    struct CASE {
        uint8_t auto_play;
        bool insert;
        int spot;
        const char* box;  // null: none
    };
    const CASE cases[] = {
        {0, true, -1, "Invalid spot in insert_player_lineup!"},
        {0, false, 9, "Invalid spot in change_lineup_defense!"},
        {0, false, 3, "No Player in change_lineup_defense!"},
        {1, true, -1, nullptr},
        {1, false, 3, nullptr},
    };
    set_message_box_answer_provider(&capture_box);
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.auto_play) << " " << c.insert << " " << c.spot);
        // Emptied for each case, so that the expected size of 1 counts only the box of this call.
        boxes().clear();
        game->auto_play = c.auto_play;
        // Spot 3 is a valid spot, so with its player removed the call passes the range check and
        // reaches the one for a missing player.
        game->teams[1]->game_lineup[3].player_id = 0;
        if (c.insert)
            game->insert_player_lineup(1, c.spot, bench_player(1, false), 7);
        else
            game->change_lineup_defense(1, c.spot, 7, false);
        if (c.box) {
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0], c.box);
        } else {
            EXPECT_TRUE(boxes().empty());
        }
    }
    // The provider outlives the test, so it is taken out again; later tests would otherwise keep
    // adding to boxes().
    set_message_box_answer_provider(nullptr);
}

// A fielder or pinch hitter may be put in the pitcher's spot, but the side then owes a new
// pitcher, which needs_new_pitcher records. Putting a pitcher there at position 1 leaves nothing
// owed.
TEST_F(LineupChanges, OnlyAPitcherMayTakeThePitchersSpotWithoutTheDh)
{
    struct CASE {
        bool pitcher;
        int position;
        uint8_t needs;
    };
    for (const CASE& c : {CASE{false, 11, 1}, CASE{false, 7, 1}, CASE{true, 1, 0}}) {
        SCOPED_TRACE(c.position);
        // Read again in each round because the game is rebuilt at the end of the loop.
        const int spot = game->pitcher_spot[1];
        PLAYER* newcomer = bench_player(1, c.pitcher);
        game->insert_player_lineup(1, spot, newcomer, c.position);
        EXPECT_EQ(game->needs_new_pitcher[1], c.needs);
        EXPECT_EQ(game->teams[1]->game_lineup[spot].player_id, newcomer->id);
        EXPECT_EQ(game->pitcher_spot[1], spot) << "the spot stays the pitcher's";
        TearDown();
        SetUp();
    }
}

// The runner inherits the state of the man he replaces, not just the base. Without it a run he
// scores could be charged to the wrong pitcher or counted as earned when it was not.
TEST_F(LineupChanges, APinchRunnerTakesTheBaseAndWhoItIsChargedTo)
{
    const int spot = 4;
    PLAYER* on_second = game->lineup_player(0, spot);
    PLAYER* charged = game->side_pitcher[1];
    on_second->game_block.responsible_pitcher = charged;
    on_second->game_block.reached_on_error = 1;
    on_second->game_block.error_free_bases = 2;
    // Index 1 is second base; first is 0 and third is 2.
    game->runner[1] = on_second;
    PLAYER* runner = bench_player(0, false);
    // Position 12 is a pinch runner, 11 a pinch hitter.
    game->insert_player_lineup(0, spot, runner, 12);
    EXPECT_EQ(game->runner[1], runner);
    EXPECT_EQ(runner->game_block.responsible_pitcher, charged);
    EXPECT_EQ(runner->game_block.reached_on_error, 1);
    EXPECT_EQ(runner->game_block.error_free_bases, 2);
    EXPECT_EQ(runner->game_block.game_has_played, 1);
    EXPECT_EQ(runner->game_block.substitution_number, 1);
    // The spot's holders were not recorded before him: he counts as its first.
    EXPECT_EQ(runner->game_block.substitution_replaced_id, runner->id);
    EXPECT_EQ(game->batter, game->lineup_player(0, 0)) << "the batter stays";

    // A pinch hitter for the batter becomes the batter.
    PLAYER* hitter = bench_player(0, false);
    game->insert_player_lineup(0, 0, hitter, 11);
    EXPECT_EQ(game->batter, hitter);
    // Substitutions are numbered across the side, not per spot: the runner in spot 4 was the
    // first, this hitter in spot 0 is the second.
    EXPECT_EQ(hitter->game_block.substitution_number, 2);
}

// When the designated hitter takes a fielding position the side loses the designated hitter, so
// the pitcher must bat. He takes the spot of the displaced fielder, while the former designated
// hitter keeps his own place in the order.
TEST_F(LineupChanges, TheDhTakingTheFieldPutsThePitcherInTheFieldersSpot)
{
    TEAM* team = game->teams[1];
    // Make it a lineup with the designated hitter: the pitcher's spot goes
    // to a designated hitter from the bench.
    const int old_pitcher_spot = game->pitcher_spot[1];
    ASSERT_EQ(old_pitcher_spot, 8);
    PLAYER* dh = bench_player(1, false);
    // The entry, the position table, use_dh and pitcher_spot have to be changed together; leaving
    // one behind would describe a lineup that both has and lacks a designated hitter.
    team->game_lineup[old_pitcher_spot] = LINEUP_SPOT{dh->id, 10};
    team->position_players[10] = dh->id;
    game->use_dh[1] = 1;
    game->pitcher_spot[1] = -1;
    const int third_base_spot = spot_of(1, 5);
    ASSERT_GE(third_base_spot, 0);

    // The man in spot 8 goes to third base, position 5. The third baseman leaves the lineup and
    // his spot becomes the pitcher's.
    game->change_lineup_defense(1, old_pitcher_spot, 5, false);

    EXPECT_EQ(game->use_dh[1], 0);
    EXPECT_EQ(team->position_players[10], 0);
    EXPECT_EQ(team->position_players[5], dh->id);
    EXPECT_EQ(team->game_lineup[old_pitcher_spot].position, 5);
    EXPECT_EQ(team->game_lineup[third_base_spot].player_id, game->side_pitcher[1]->id);
    EXPECT_EQ(team->game_lineup[third_base_spot].position, 1);
    EXPECT_EQ(game->pitcher_spot[1], third_base_spot);
    // Checked up to 9 only, since position 10 must now be empty.
    expect_unique_positions(1, 9);
}

// A reliever sent to left field before facing anyone leaves no trace as a pitcher: the count falls
// from 2 back to 1 and position 1 is not among those he has played.
TEST_F(LineupChanges, APitcherMovedBeforeFacingABatterIsNotAmongTheSidesPitchers)
{
    PLAYER* reliever = bench_player(1, true);
    game->bring_in_reliever(1, reliever, true);
    const int spot = game->pitcher_spot[1];
    // Confirms that the reliever bats in the pitcher's spot; the move below picks him by that
    // spot.
    ASSERT_EQ(game->teams[1]->game_lineup[spot].player_id, reliever->id);
    ASSERT_EQ(game->pitchers_used[1], 2);
    EXPECT_EQ(game->side_pitchers[1][0], game->side_starting_pitcher[1]);
    EXPECT_EQ(game->pitcher, reliever);

    game->change_lineup_defense(1, spot, 7, false);
    EXPECT_EQ(game->pitchers_used[1], 1);
    EXPECT_EQ(game->side_pitchers[1][0], game->side_starting_pitcher[1]);
    for (uint8_t played : reliever->game_block.game_positions_played)
        EXPECT_NE(played, 1);
    EXPECT_EQ(reliever->game_block.game_position, 7);
}

// An out or a runner shows that the inning is under way. With neither, no time is added, whatever
// the draw.
TEST_F(LineupChanges, APitchingChangeTakesTimeOnlyDuringAnInning)
{
    struct CASE {
        int outs;
        bool runner_on_second;
        int32_t draw;  // the raw draw of the 1..20
        int32_t added;
    };
    // The lowest raw draw gives 1 and the highest 20, on top of a fixed 140 seconds: 140 + 1 = 141
    // and 140 + 20 = 160.
    const CASE cases[] = {
        {0, false, 0, 0}, {1, false, 0, 141}, {2, false, DUVA_RAND_MAX, 160}, {0, true, DUVA_RAND_MAX, 160}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outs << " " << c.runner_on_second);
        game->outs = static_cast<int16_t>(c.outs);
        game->runner[1] = c.runner_on_second ? game->lineup_player(0, 3) : nullptr;
        game->game_seconds = 1000;
        // Scripted before the change, which takes its random number while it runs.
        script({c.draw});
        game->bring_in_reliever(1, bench_player(1, true), false);
        EXPECT_EQ(game->game_seconds, 1000 + c.added);
        TearDown();
        SetUp();
    }
}

// Outs and error outs are added: 2 + 1 and 1 + 2 reach three, so without the errors the inning
// would be over and the runners on base count as unearned. With 2 + 0 it would not be, and they
// keep their status.
TEST_F(LineupChanges, ARelieverAfterAnInningSavedOnlyByErrorsInheritsUnearnedRunners)
{
    PLAYER* first = game->lineup_player(0, 3);
    PLAYER* third = game->lineup_player(0, 4);
    game->runner[0] = first;
    game->runner[2] = third;
    struct CASE {
        int outs;
        int error_outs;
        uint8_t unearned;
    };
    // The game is not rebuilt between these cases, so the runners' flags are reset by hand. The
    // previous reliever is the side's pitcher by then, so bench_player passes him over.
    for (const CASE& c : {CASE{2, 1, 1}, CASE{1, 2, 1}, CASE{2, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.outs << "+" << c.error_outs);
        first->game_block.reached_on_error = 0;
        third->game_block.reached_on_error = 0;
        game->outs = static_cast<int16_t>(c.outs);
        game->error_outs = c.error_outs;
        PLAYER* reliever = bench_player(1, true);
        script({0});
        game->bring_in_reliever(1, reliever, false);
        EXPECT_EQ(reliever->game_block.inherited_runners, 2);
        EXPECT_EQ(first->game_block.reached_on_error, c.unearned);
        EXPECT_EQ(third->game_block.reached_on_error, c.unearned);
        // The error outs are used up once the runners have been marked; they start again from 0
        // for the new pitcher.
        EXPECT_EQ(game->error_outs, c.unearned ? 0 : c.error_outs);
    }
}

// Side 1 leads 5 to 3 in the ninth, which makes the entry a save and a hold situation at once and
// marks him as the closer.
TEST_F(LineupChanges, ARelieverInASaveSituationIsMarkedAndTheBullpenSlotFreed)
{
    scheduled->innings = 9;
    scheduled->runs[1] = 5;
    scheduled->runs[0] = 3;
    PLAYER* reliever = bench_player(1, true);
    // He is placed in a bullpen slot so that the change has one to empty; 0 means a free slot.
    game->bullpen_slots[1][1] = reliever->id;
    game->needs_new_pitcher[1] = 1;
    game->bring_in_reliever(1, reliever, false);
    EXPECT_EQ(reliever->game_block.save_situation, 1);
    EXPECT_EQ(reliever->game_block.hold_situation, 1);
    EXPECT_EQ(reliever->game_block.entered_as_closer, 1);
    EXPECT_EQ(game->bullpen_slots[1][1], 0);
    EXPECT_EQ(game->needs_new_pitcher[1], 0);
    EXPECT_EQ(game->teams[1]->position_players[1], reliever->id);
    EXPECT_EQ(game->side_pitcher[1], reliever);

    // Up by six in the fifth: no save, no closer.
    TearDown();
    SetUp();
    scheduled->innings = 5;
    scheduled->runs[1] = 6;
    PLAYER* long_man = bench_player(1, true);
    game->bring_in_reliever(1, long_man, false);
    EXPECT_EQ(long_man->game_block.save_situation, 0);
    EXPECT_EQ(long_man->game_block.entered_as_closer, 0);
}

// Either human flag is enough, but only with auto_play 0. The last case shows that a side with no
// human flag is left alone even when the game is watched.
TEST_F(LineupChanges, AHumanSidesPlateAppearanceIsDecidedAgainInAWatchedGame)
{
    struct CASE {
        uint8_t auto_play, human_substitutions, human_managed, decided_again;
    };
    for (const CASE& c : {CASE{0, 1, 0, 1}, CASE{0, 0, 1, 1}, CASE{1, 1, 1, 0}, CASE{0, 0, 0, 0}}) {
        game->auto_play = c.auto_play;
        game->human_substitutions[0] = c.human_substitutions;
        game->human_managed[0] = c.human_managed;
        game->new_at_bat = 0;
        // Spot 2 is not the batter's, so the decision is reopened by a change anywhere in the
        // order, not only by a new batter.
        game->insert_player_lineup(0, 2, bench_player(0, false), 11);
        EXPECT_EQ(game->new_at_bat, c.decided_again);
        TearDown();
        SetUp();
    }
}

TEST_F(LineupChanges, OrderDefenseFillsEveryPositionOnceAndPrefersTheBetterGlove)
{
    TEAM* team = game->teams[1];
    // Two spots lose their positions: the shortstop's and the left
    // fielder's. The man who rates better at shortstop must get it.
    const int short_spot = spot_of(1, 6);
    const int left_spot = spot_of(1, 7);
    ASSERT_GE(short_spot, 0);
    ASSERT_GE(left_spot, 0);
    PLAYER* good = game->lineup_player(1, left_spot);
    PLAYER* poor = game->lineup_player(1, short_spot);
    // Clears the other ratings so that only shortstop and left field can influence the choice
    // between the two men.
    for (int position = 2; position <= 9; ++position) {
        good->game_block.game_position_ratings[position] = 0;
        poor->game_block.game_position_ratings[position] = 0;
    }
    // The intended placement is worth 120 + 90 = 210, the reverse only 60 + 70 = 130. Each man
    // also starts in the other's spot, so simply restoring the old positions would fail.
    good->game_block.game_position_ratings[6] = 120;
    good->game_block.game_position_ratings[7] = 60;
    poor->game_block.game_position_ratings[6] = 70;
    poor->game_block.game_position_ratings[7] = 90;
    team->game_lineup[short_spot].position = 0;
    team->game_lineup[left_spot].position = 0;

    // True reports that some spot lacks a valid position, which is the state order_defense then
    // repairs; the same call after the ordering returns false.
    EXPECT_TRUE(game->clear_invalid_positions(1, false));
    game->order_defense(1);

    expect_unique_positions(1, 9);
    EXPECT_EQ(team->game_lineup[left_spot].position, 6);
    EXPECT_EQ(team->game_lineup[short_spot].position, 7);
    EXPECT_EQ(team->position_players[6], good->id);
    // The count of placements by the ordering matters later: order_defense swaps placed fielders
    // only if it is not zero.
    EXPECT_EQ(good->game_block.defence_placements, 1);
    EXPECT_FALSE(game->clear_invalid_positions(1, false));
}

// With true as the second argument a pinch player keeps his 11 or 12 and is not reported; with
// false his position is set to 0 and the call returns true.
TEST_F(LineupChanges, ClearInvalidPositionsDropsPinchPlayersOnlyWhenAsked)
{
    TEAM* team = game->teams[1];
    const int spot = spot_of(1, 4);
    team->game_lineup[spot].position = 11;
    EXPECT_FALSE(game->clear_invalid_positions(1, true));
    EXPECT_EQ(team->game_lineup[spot].position, 11);
    EXPECT_TRUE(game->clear_invalid_positions(1, false));
    EXPECT_EQ(team->game_lineup[spot].position, 0);
    // An entry whose player is gone loses its position either way.
    const int other = spot_of(1, 3);
    team->game_lineup[other].player_id = 0;
    EXPECT_TRUE(game->clear_invalid_positions(1, true));
    EXPECT_EQ(team->game_lineup[other].position, 0);
}

}  // namespace

namespace {

// The new pitcher takes a fielder's spot further from the one due to bat, and a bench fielder
// enters in spot 8. The cases vary inning, score, spot due and human control one way or another,
// and each refusal leaves the pitcher batting ninth.
TEST_F(LineupChanges, ADoubleSwitchPutsTheNewPitcherInALaterSpotWhenHisSpotIsDueSoon)
{
    // Spots wrap after nine: from 7, four further is 11 - 9 = 2 and seven further is 14 - 9 = 5,
    // the first one past the heart of the order. From 6, four further is 10 - 9 = 1.
    struct CASE {
        const char* name;
        int innings, home_runs, away_runs, order_index;
        uint8_t human;
        // 8 means that no switch is made and the reliever simply takes the old pitcher's spot.
        int pitcher_spot_after;
    };
    // The pitcher bats ninth (spot 8). From spot 7 the spots 4 to 8 after
    // it are 2, 3, 4 (the heart of the order, skipped), then 5; from spot 6
    // the first tried is 1.
    const CASE cases[] = {
        {"switch", 7, 3, 3, 7, 0, 5},          {"ahead by 3", 8, 4, 1, 6, 0, 1},
        {"too early", 5, 3, 3, 7, 0, 8},       {"ahead by 4", 8, 5, 1, 7, 0, 8},
        {"not due soon", 7, 3, 3, 3, 0, 8},    {"a human's side", 7, 3, 3, 7, 1, 8},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        scheduled->innings = c.innings;
        scheduled->runs[1] = c.home_runs;
        scheduled->runs[0] = c.away_runs;
        game->order_index[1] = static_cast<int16_t>(c.order_index);
        game->human_substitutions[1] = c.human;
        TEAM* team = game->teams[1];
        // Read before the change, since afterwards this spot belongs to the pitcher and holds
        // position 1.
        const int replaced_position = team->game_lineup[c.pitcher_spot_after].position;
        // A bench player who can field the position the switch frees.
        bench_player(1, false)->game_block.game_position_ratings[replaced_position] = 60;
        PLAYER* reliever = bench_player(1, true);
        game->bring_in_reliever(1, reliever, true);
        EXPECT_EQ(game->pitcher_spot[1], c.pitcher_spot_after);
        EXPECT_EQ(team->game_lineup[c.pitcher_spot_after].player_id, reliever->id);
        EXPECT_EQ(team->game_lineup[c.pitcher_spot_after].position, 1);
        if (c.pitcher_spot_after != 8) {
            EXPECT_EQ(team->game_lineup[8].position, replaced_position) << "a fielder bats in the old pitcher's spot";
            // The starter has to be out of the lineup, not moved to the field to cover the freed
            // position.
            EXPECT_NE(team->game_lineup[8].player_id, game->side_starting_pitcher[1]->id);
        }
        EXPECT_EQ(game->needs_new_pitcher[1], 0);
        expect_unique_positions(1, 9);
        TearDown();
        SetUp();
    }
}

// Both men already hold positions, so there is no gap to fill and only the swapping step can move
// them.
TEST_F(LineupChanges, OrderDefenseSwapsPlacedFieldersClearlyBetterAtEachOthersPositions)
{
    const int second_spot = spot_of(1, 4);
    const int short_spot = spot_of(1, 6);
    PLAYER* f = game->lineup_player(1, second_spot);
    PLAYER* j = game->lineup_player(1, short_spot);
    struct CASE {
        int f_at_second, f_at_short, j_at_second, j_at_short;
        uint8_t placements;
        bool swapped;
    };
    const CASE cases[] = {
        // F is poor at second (40), a fine shortstop; J the other way round.
        {40, 100, 100, 40, 1, true},
        {40, 100, 100, 40, 0, false},  // neither placed by the ordering
        {60, 100, 100, 60, 1, false},  // neither poor enough where he plays
        // Worth 1.3 x 50 + 1.0 x 55 = 120 against 1.0 x 60 + 1.3 x 40 = 112:
        // not more than 10 better.
        {40, 50, 55, 60, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f_at_second << " " << c.f_at_short << " " << c.j_at_second << " "
                                        << c.j_at_short << " placed " << int(c.placements));
        f->game_block.game_position_ratings[4] = static_cast<int16_t>(c.f_at_second);
        f->game_block.game_position_ratings[6] = static_cast<int16_t>(c.f_at_short);
        j->game_block.game_position_ratings[4] = static_cast<int16_t>(c.j_at_second);
        j->game_block.game_position_ratings[6] = static_cast<int16_t>(c.j_at_short);
        // Only F is given a count. The first two cases have equal ratings and differ in this
        // number alone, so one placed man of the pair is enough to allow the swap.
        f->game_block.defence_placements = c.placements;
        game->order_defense(1);
        const TEAM* team = game->teams[1];
        EXPECT_EQ(team->game_lineup[second_spot].position, c.swapped ? 6 : 4);
        EXPECT_EQ(team->game_lineup[short_spot].position, c.swapped ? 4 : 6);
        expect_unique_positions(1, 9);
        TearDown();
        SetUp();
        // The players were rebuilt with the game, so the old pointers are dead. The spot numbers
        // stay usable because SetUp builds the same lineup again.
        f = game->lineup_player(1, second_spot);
        j = game->lineup_player(1, short_spot);
    }
}

}  // namespace

#include "model/team/generated_roster.h"
#include "model/world/game_options.h"

namespace {

// Supplies a database with two generated teams. Their lineup kinds 0 and 1 get the pitcher in the
// ninth spot and the others a designated hitter, so games of both sorts can start from a lineup
// with each position held once.
class SeededGameLineups : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("SeededGameLineups.lg");
        add_two_generated_teams(database, 1);
        // The generated lineup bats a second catcher ninth: the ninth spot
        // becomes the pitcher's, or the designated hitter's.
        for (int32_t id = 1; id <= 2; ++id)
            for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
                database->get_team(id)->lineups[kind][8].position = kind < 2 ? 1 : 10;
    }

    void TearDown() override
    {
        delete database;
        // The global would otherwise point to the deleted database.
        current_database = nullptr;
    }

    DATABASE* database = nullptr;
};

// Whatever the managers change, after every pitch each position is held at
// most once, a player who left never comes back, and each side has a
// pitcher.
TEST_F(SeededGameLineups, AThousandGamesKeepPositionsUniqueAndNobodyReEnters)
{
    // A fixed seed makes a failure repeatable: the traced game number and the step lead to the
    // same pitch again.
    duva_srand(44);
    int entries = 0;
    GAME_OPTIONS options;
    options.background_game = 1;
    for (int n = 0; n < 1000; ++n) {
        SCOPED_TRACE(n);
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        // The teams alternate: in game 0 team 1 is at home to team 2, in game 1 team 2 to team 1.
        scheduled->home_team = 1 + n % 2;
        scheduled->away_team = 2 - n % 2;
        database->world->add_scheduled_game(scheduled);
        GAME* game = scheduled->create_game(&options);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->setup_game());
        game->start_game();
        // in_game holds those present after the previous pitch, gone those who were present once
        // and then were not. Both are kept per side and start empty for each game.
        std::set<int32_t> in_game[2];
        std::set<int32_t> gone[2];
        int steps = 0;
        while (!game->game_over) {
            // Stops a game that never ends from hanging the test.
            ASSERT_LT(++steps, 5000);
            game->sim_one_pitch(0);
            for (int side = 0; side < 2; ++side) {
                const TEAM* team = game->teams[side];
                ASSERT_NE(game->side_pitcher[side], nullptr);
                ASSERT_NE(team->position_players[1], 0);
                // The pitcher is added separately, because with a designated hitter he has no
                // entry in the lineup and would look as if he had left.
                std::set<int32_t> now = {game->side_pitcher[side]->id};
                // Eleven counters for indexes 0 to 10. Pinch hitters and runners, 11 and 12, are
                // left out, as several may be in the lineup at once.
                int held[11] = {};
                for (const LINEUP_SPOT& entry : team->game_lineup) {
                    now.insert(entry.player_id);
                    if (entry.position >= 1 && entry.position <= 10) {
                        ASSERT_EQ(++held[entry.position], 1) << "position " << int(entry.position);
                    }
                }
                // Compared before gone is extended, so a man who left on an earlier pitch is
                // caught as soon as he reappears.
                for (int32_t id : now)
                    ASSERT_EQ(gone[side].count(id), 0u) << "player " << id << " came back";
                // Zero is an empty spot, not a player. Left in, it would pass into gone once the
                // spot was filled, and the next empty spot would be reported as a return.
                now.erase(0);
                for (int32_t id : in_game[side])
                    if (!now.count(id))
                        gone[side].insert(id);
                in_game[side] = now;
            }
        }
        // Added up while the game still exists; it is deleted just below.
        entries += game->lineup_entries[0] + game->lineup_entries[1];
        game->finish_game();
        delete game;
    }
    // Players did come in: hurt players were replaced, at least.
    EXPECT_GT(entries, 0);
}

}  // namespace
