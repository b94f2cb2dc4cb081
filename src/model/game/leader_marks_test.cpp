/*
 * Checks how places in a leader list become marks on the players of a game's two clubs. The
 * fixture's list builds a leader list from plain values, using real lineup players and clearing
 * their old marks; mark runs the walk and ranks reads the marks back in the order of the values. A
 * place of 0 in an expected result means that the player got no mark. The last test goes through
 * GAME::mark_league_leaders instead of the walk alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/game/leader_marks.h"
#include "model/league/league.h"
#include "model/play/handler_test_support.h"
#include "model/season/stat_leaders.h"
#include "platform/ptrarray.h"

namespace {

// Indexes into leader_rank, copied here because the code keeps its own in an unnamed namespace;
// they must follow the order used there.
constexpr int HOME_RUNS = 6;
constexpr int EARNED_RUN_AVERAGE = 2;

// The array holds untyped pointers, so the entry must be cast back to its type to be deleted
// properly.
void delete_leader(void* item) { delete static_cast<STAT_LEADER*>(item); }

// The generated clubs' players as a leader list of the given values, in
// that order; players[i] holds values[i].
class LeaderMarks : public HandlerTest {
protected:
    void list(const std::vector<double>& values)
    {
        leaders.remove_all();
        leaders.delete_callback = delete_leader;
        players.clear();
        for (size_t i = 0; i < values.size(); ++i) {
            // Neighbours in the list come from different clubs: value 0 goes to side 0 spot 0,
            // value 1 to side 1 spot 0, value 5 to side 1 spot 2. Both clubs therefore take part
            // in each longer list.
            PLAYER* player = game->lineup_player(static_cast<int>(i % 2), static_cast<int>(i / 2));
            ASSERT_NE(player, nullptr);
            // The walk writes only places it gives and no zeros, so marks of an earlier case would
            // otherwise show up in this one.
            player->clear_game_block();
            auto* leader = new STAT_LEADER;
            leader->player_id = player->id;
            leader->value = values[i];
            leaders.add(leader);
            players.push_back(player);
        }
    }

    std::vector<int> ranks(int category) const
    {
        std::vector<int> result;
        for (const PLAYER* player : players)
            result.push_back(player->game_block.leader_rank[category]);
        return result;
    }

    void mark(int category, bool lowest_best)
    {
        mark_leader_places(leaders, category, lowest_best, game->teams[0]->team_id, game->teams[1]->team_id);
    }

    PTRARRAY leaders;
    std::vector<PLAYER*> players;
};

TEST_F(LeaderMarks, TiesShareThePlaceOfTheFirstAndTheWalkEndsPastFive)
{
    struct CASE {
        const char* name;
        std::vector<double> values;
        std::vector<int> places;
    };
    // A tie keeps the place of its first man, and the next lower value takes its own position in
    // the list. With 37 from the fourth to the seventh entry all four are 4th; the 20 after them
    // would be 8th, which ends the walk.
    const CASE cases[] = {
        {"two tied at the top", {40, 40, 35, 30}, {1, 1, 3, 4}},
        {"a sixth tied with the fifth", {40, 39, 38, 37, 36, 36, 35}, {1, 2, 3, 4, 5, 5, 0}},
        {"a tie across the fifth place", {40, 39, 38, 37, 37, 37, 37, 20}, {1, 2, 3, 4, 4, 4, 4, 0}},
        {"everyone level", {12, 12, 12, 12, 12, 12, 12}, {1, 1, 1, 1, 1, 1, 1}},
        {"the sixth is past the end", {9, 8, 7, 6, 5, 4}, {1, 2, 3, 4, 5, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        list(c.values);
        mark(HOME_RUNS, false);
        EXPECT_EQ(ranks(HOME_RUNS), c.places);
        // The neighbouring category must stay at zero, so the mark lands in the asked one alone.
        EXPECT_EQ(ranks(HOME_RUNS + 1), std::vector<int>(c.values.size(), 0));
    }
}

TEST_F(LeaderMarks, TheLowestEarnedRunAverageLeads)
{
    // The two at 2.10 share 2nd, 2.45 is the fourth entry and so 4th, and 3.00 would be 6th and
    // gets nothing.
    list({1.95, 2.10, 2.10, 2.45, 2.80, 3.00});
    mark(EARNED_RUN_AVERAGE, true);
    EXPECT_EQ(ranks(EARNED_RUN_AVERAGE), (std::vector<int>{1, 2, 2, 4, 5, 0}));
}

TEST_F(LeaderMarks, OnlyThePlayersOfTheTwoClubsAreMarked)
{
    list({30, 25, 20});
    const int32_t club = players[1]->team_id;
    // Moves the second man to a club outside the game while he stays in the list.
    players[1]->team_id = 99;
    mark(HOME_RUNS, false);
    // The stranger keeps his place in the count, but not a mark.
    EXPECT_EQ(ranks(HOME_RUNS), (std::vector<int>{1, 0, 3}));
    // His club is put back before list and mark are used again.
    players[1]->team_id = club;
    // A category outside the ten, or a player the list names but nobody
    // has, changes nothing.
    list({30});
    mark(PLAYER_LEADER_CATEGORIES, false);
    mark(-1, false);
    // The entry now names an id that finds no player, while players[0] still points to the man
    // whose mark must stay 0.
    static_cast<STAT_LEADER*>(leaders.data[0])->player_id = 999999;
    mark(HOME_RUNS, false);
    EXPECT_EQ(ranks(HOME_RUNS), (std::vector<int>{0}));
}

TEST_F(LeaderMarks, WithoutLeaderListsNobodyIsMarkedAndDamagedIdsAreSafe)
{
    // The sub-league lists are not kept yet: in any state the game asks
    // and marks nobody; a damaged sub-league id asks nothing outside the
    // league.
    LEAGUE league;
    game->league = &league;
    // The range is cut to the league's own sub-leagues: the lower end rises from -5 to 0, the
    // upper falls to the last index. With no sub-leagues that is -1, so the loop has no turn.
    game->teams[0]->sub_league_id = -5;
    game->teams[1]->sub_league_id = 2000000000;
    for (uint8_t state : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(3)}) {
        league.league_state = state;
        game->mark_league_leaders();
        for (int side = 0; side < 2; ++side) {
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot) {
                const PLAYER* player = game->lineup_player(side, spot);
                for (int category = 0; player && category < PLAYER_LEADER_CATEGORIES; ++category)
                    EXPECT_EQ(player->game_block.leader_rank[category], 0);
            }
        }
    }
}

}  // namespace
