/*
 * Checks how a player's streaks start, grow, end, replace older ones and are searched, and how his
 * recent game lines make him hot or cold. The streak tests work on one player in a small test
 * league, either through the update calls or by placing streaks in his list directly. The hot and
 * cold tests give each game line a scheduled game in the world, oldest line first, then ask for
 * the status and read the flags and totals it leaves on the player.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/season/scheduled_game.h"

namespace {

class PlayerStreaks : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        // A new streak takes its start date from the world's date: the first test expects day 12
        // in it.
        database.world->current_date.day = 12;
        database.world->current_date.month = 6;
        database.world->current_date.year = CURRENT_YEAR;
    }

    // Puts a streak into the list without going through update_streak, so a test can begin from
    // any length and end year. The returned pointer lets it check later which object survived.
    PLAYER_STREAK* add_streak(int32_t kind, int32_t length, bool ended, int16_t ended_year = CURRENT_YEAR)
    {
        auto* streak = new PLAYER_STREAK;
        streak->league_id = LEAGUE_ID;
        // Kind and length are held in one byte each, so a length of 256 would become 0.
        streak->streak_id = uint8_t(kind);
        streak->value = uint8_t(length);
        streak->has_ended = ended ? 1 : 0;
        if (ended) {
            streak->ended.day = 1;
            streak->ended.month = 9;
            streak->ended.year = ended_year;
        }
        player.streaks.add(streak);
        return streak;
    }

    PLAYER player;
};

TEST_F(PlayerStreaks, AFirstHitStartsAStreakAndAGameWithoutOneEndsIt)
{
    EXPECT_EQ(player.update_streak(0, LEAGUE_ID, false), 0);  // the hitless game: nothing
    EXPECT_EQ(player.streaks.count, 0);
    // The hit that starts a streak returns 0 although the new streak's value is 1. The next hit
    // returns the new length, 2, and the game that ends the streak returns the length it reached,
    // again 2.
    EXPECT_EQ(player.update_streak(0, LEAGUE_ID, true), 0);
    ASSERT_EQ(player.streaks.count, 1);
    // This pointer is read again after the streak has ended, so the update must change the same
    // object in place.
    const auto* streak = static_cast<PLAYER_STREAK*>(player.streaks.get(0));
    EXPECT_EQ(streak->value, 1);
    EXPECT_EQ(streak->has_ended, 0);
    EXPECT_EQ(streak->started.day, 12);
    EXPECT_EQ(player.update_streak(0, LEAGUE_ID, true), 2);
    EXPECT_EQ(player.get_current_hitting_streak(LEAGUE_ID), 2);
    EXPECT_EQ(player.get_current_hitting_streak(LEAGUE_ID + 1), 0);
    EXPECT_EQ(player.update_streak(1, LEAGUE_ID, false), 0);  // other kinds are apart

    EXPECT_EQ(player.update_streak(0, LEAGUE_ID, false), 2);
    EXPECT_EQ(streak->has_ended, 1);
    EXPECT_EQ(streak->ended.year, CURRENT_YEAR);
    EXPECT_EQ(player.get_current_hitting_streak(LEAGUE_ID), 0);  // only an ended one left
}

TEST_F(PlayerStreaks, TheGamesEndFeedsTheKindsItDecides)
{
    player.id = 8;
    player.league_id = LEAGUE_ID;
    SCHEDULED_GAME game;
    // Both game lines below carry this id, which ties them to the game.
    game.game_id = 3;
    auto* batting = new BASIC_BATTING_STATS;
    batting->game_id = 3;
    batting->pa = 4;
    batting->ab = 3;
    batting->h = 1;
    player.batting_game_logs.add(batting);
    auto* pitching = new BASIC_PITCHING_STATS;
    pitching->game_id = 3;
    pitching->bf = 20;
    pitching->gs = 1;
    player.pitching_game_logs.add(pitching);
    game.winning_pitcher = 8;

    player.feed_game_streaks(&game);
    // Lists the kinds in list order without looking at has_ended, so the expected vector also
    // fixes the order in which the streaks are added.
    auto kinds = [&] {
        std::vector<int> open;
        for (int32_t i = 0; i < player.streaks.count; i++)
            open.push_back(static_cast<PLAYER_STREAK*>(player.streaks.get(i))->streak_id);
        return open;
    };
    EXPECT_EQ(kinds(), (std::vector<int>{0, 5, 7}));  // a hit, a win, a start not lost

    // Walks only: the hitting streak is left as it is.
    batting->ab = 0;
    batting->h = 0;
    // The four plate appearances remain, so he did play. This second feed also lengthens the win
    // streak from 1 to 2.
    player.feed_game_streaks(&game);
    EXPECT_EQ(player.get_current_hitting_streak(LEAGUE_ID), 1);

    // Not a regular-season game, or no history: nothing.
    game.game_type = GAME_TYPE_PLAYOFF;
    player.feed_game_streaks(&game);
    game.game_type = GAME_TYPE_REGULAR_SEASON;
    player.no_history = 1;
    player.feed_game_streaks(&game);
    // Index 1 is kind 5, second in the order checked above. Had the playoff game or the one
    // without history counted, the value would be 3 or more.
    EXPECT_EQ(static_cast<PLAYER_STREAK*>(player.streaks.get(1))->value, 2);  // the win of the second game only
}

// One streak is left whichever wins. Against a running 12, an old 13 stays and the running one
// goes, while an old 12 or 11 gives way to it.
TEST_F(PlayerStreaks, AnEndingStreakReplacesAnEqualRecordButNotALongerOne)
{
    struct CASE {
        int32_t record;
        int32_t kept_value;
    };
    for (const CASE& c : {CASE{12, 12}, CASE{13, 13}, CASE{11, 12}}) {
        SCOPED_TRACE(c.record);
        player.streaks.clear();
        PLAYER_STREAK* old_record = add_streak(0, c.record, true, CURRENT_YEAR - 1);
        PLAYER_STREAK* running = add_streak(0, 12, false);
        EXPECT_EQ(player.update_streak(0, LEAGUE_ID, false), 12);
        ASSERT_EQ(player.streaks.count, 1);
        const auto* left = static_cast<PLAYER_STREAK*>(player.streaks.get(0));
        EXPECT_EQ(left->value, c.kept_value);
        EXPECT_EQ(left->has_ended, 1);
        // With two streaks of 12 the value cannot tell which one was kept, so the addresses are
        // compared.
        EXPECT_EQ(left == old_record, c.record > 12);
        EXPECT_EQ(left == running, c.record <= 12);
    }
}

TEST_F(PlayerStreaks, TheBestStreakCountsOpenOnesAndThoseEndedSinceTheYear)
{
    add_streak(5, 9, true, CURRENT_YEAR - 2);
    add_streak(5, 4, true, CURRENT_YEAR);
    PLAYER_STREAK* open = add_streak(5, 4, false);
    // The starting year itself counts: the streak of 9 ended in exactly that year. Asked from the
    // current year, it drops out and 4 is the best.
    EXPECT_EQ(player.get_best_streak_length(LEAGUE_ID, 5, CURRENT_YEAR - 2), 9);
    EXPECT_EQ(player.best_streak_is_open, 0);
    // Equal lengths: the later one, here the open one.
    EXPECT_EQ(player.find_best_streak(LEAGUE_ID, 5, CURRENT_YEAR), open);
    EXPECT_EQ(player.get_best_streak_length(LEAGUE_ID, 5, CURRENT_YEAR), 4);
    EXPECT_EQ(player.best_streak_is_open, 1);
    // 7 is neither answer the call gives, so it shows that a search finding no streak leaves the
    // flag untouched.
    player.best_streak_is_open = 7;
    EXPECT_EQ(player.get_best_streak_length(LEAGUE_ID, 6, 0), 0);
    EXPECT_EQ(player.best_streak_is_open, 7);
    EXPECT_EQ(player.find_best_streak(LEAGUE_ID + 1, 5, 0), nullptr);
}

// A league whose pitchers allow 4.00 earned runs a game and whose
// shortstops hit .250/.320/.400; the player's game lines are added newest
// last, as the games are played.
class PlayerHotCold : public PlayerStreaks {
protected:
    void SetUp() override
    {
        PlayerStreaks::SetUp();
        // 400 earned runs x 9 / 900 innings = 4.00.
        league->season_pitching->ip = 900;
        league->season_pitching->er = 400;
        BATTING_STATS* shortstops = league->season_batting[6];
        shortstops->ab = 1000;
        shortstops->pa = 1000;
        shortstops->h = 250;
    }

    // The id is read after the game is in the world, since this helper sets none itself.
    int32_t schedule(int16_t type = GAME_TYPE_REGULAR_SEASON)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = LEAGUE_ID;
        game->game_type = type;
        database.world->add_scheduled_game(game);
        return game->game_id;
    }

    // Each call makes its own scheduled game, so calls must run from the oldest outing to the
    // newest.
    void pitched(int16_t innings, int16_t earned_runs, bool started = false, int16_t type = GAME_TYPE_REGULAR_SEASON)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->league_id = LEAGUE_ID;
        line->game_id = schedule(type);
        line->g = 1;
        line->gs = started ? 1 : 0;
        line->ip = innings;
        line->er = earned_runs;
        player.pitching_game_logs.add(line);
    }

    void batted(int16_t at_bats, int16_t hits)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->league_id = LEAGUE_ID;
        line->game_id = schedule();
        line->g = 1;
        line->ab = at_bats;
        line->pa = at_bats;
        line->h = hits;
        player.batting_game_logs.add(line);
    }
};

TEST_F(PlayerHotCold, ARelieverIsJudgedFromFifteenInnings)
{
    player.position = 1;
    // Newest first: a scoreless stretch, then an older outing that moves
    // his line back toward the league.
    for (int16_t innings : {14, 15}) {
        SCOPED_TRACE(innings);
        player.pitching_game_logs.clear();
        // With 14 innings the two outings together make 23 innings and one run, an ERA of 0.39,
        // and he is still not hot: the older outing does not make up for the missing inning.
        pitched(9, 1);
        pitched(innings, 0);
        player.update_hot_cold_status(LEAGUE_ID);
        EXPECT_EQ(player.is_hot, innings == 15 ? 1 : 0);
        EXPECT_EQ(player.is_cold, 0);
        if (innings == 15) {
            EXPECT_EQ(player.pitching_totals.ip, 15);
            EXPECT_EQ(player.pitching_totals.er, 0);
            // The totals cover only the scoreless 15 innings, and the id names the older outing at
            // index 0, the one left out of them.
            EXPECT_EQ(player.hot_cold_game_id, static_cast<BASIC_PITCHING_STATS*>(
                                                    player.pitching_game_logs.get(0))->game_id);
        }
    }
    // Against L x 0.25 (1.00), not L - 2: an ERA of 1.50 is no hot stretch.
    player.pitching_game_logs.clear();
    pitched(6, 2);
    // 3 x 9 / 18 = 1.50 is below 4.00 - 2 but above 4.00 x 0.25, and 18 innings are enough to be
    // judged, so the bar alone decides.
    pitched(18, 3);
    player.update_hot_cold_status(LEAGUE_ID);
    EXPECT_EQ(player.is_hot, 0);
}

TEST_F(PlayerHotCold, AStarterIsJudgedFromThreeStarts)
{
    player.position = 1;
    // The three newer starts give 18 runs in 18 innings, 9.00. With this one it would be 20 in 21,
    // or 8.57, so it stays out and gs ends at 3.
    pitched(3, 2, true);   // oldest: still cold, but less so
    pitched(6, 6, true);
    pitched(6, 6, true);
    pitched(6, 6, true);   // newest: three starts at 9.00
    player.update_hot_cold_status(LEAGUE_ID);
    EXPECT_EQ(player.is_cold, 1);
    EXPECT_EQ(player.is_hot, 0);
    EXPECT_EQ(player.pitching_totals.gs, 3);
}

TEST_F(PlayerHotCold, BattersNeedTwentyAtBats)
{
    player.position = 6;
    for (int16_t newest_at_bats : {19, 20}) {
        SCOPED_TRACE(newest_at_bats);
        player.batting_game_logs.clear();
        batted(4, 1);  // oldest: still hot, but less so
        // Integer division gives 14 hits in 19 at bats or 15 in 20, both far above .250. The older
        // 1 for 4 would bring 19 up to 23, yet he is not hot.
        batted(newest_at_bats, int16_t(newest_at_bats * 3 / 4));
        player.update_hot_cold_status(LEAGUE_ID);
        EXPECT_EQ(player.is_hot, newest_at_bats == 20 ? 1 : 0);
    }
}

TEST_F(PlayerHotCold, SkipsGamesThatAreGoneOrNotCountedAndLeagueZeroOnlyClears)
{
    player.position = 1;
    pitched(9, 1);
    pitched(15, 0, false, GAME_TYPE_SPRING_TRAINING);  // not counted
    // Counted, the 15 scoreless innings would make him hot as in the reliever test; without them
    // only 9 innings are left.
    player.update_hot_cold_status(LEAGUE_ID);
    EXPECT_EQ(player.is_hot, 0);

    player.pitching_game_logs.clear();
    pitched(9, 1);
    pitched(15, 0);
    // Index 1 is the newest line, the scoreless 15 innings, so again only 9 innings can be judged.
    static_cast<BASIC_PITCHING_STATS*>(player.pitching_game_logs.get(1))->game_id = 999;  // no such game
    player.update_hot_cold_status(LEAGUE_ID);
    EXPECT_EQ(player.is_hot, 0);

    player.is_hot = 1;
    // League 0 clears the flag, but batting_totals is still filled from the player's totals, which
    // these 5 hits show.
    player.totals.write_batting().h = 5;
    player.update_hot_cold_status(0);
    EXPECT_EQ(player.is_hot, 0);
    EXPECT_EQ(player.batting_totals.h, 5);
}

}  // namespace
