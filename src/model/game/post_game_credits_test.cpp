/*
 * Runs games to their end and checks who is credited and what is announced. The table tests call
 * the two pure rules, career_milestone_reached and complete_game_feat, directly. The
 * PostGameCredits fixture gives pitchers and batters hand-made lines, and finish() then sets the
 * score and calls write_game_news, whose results are read from the players, the schedule entry,
 * the game's texts and the recorded news calls. News calls arrive through an observer hook backed
 * by a global pointer, so SetUp installs it and TearDown must remove it. PostGameBattingFeats adds
 * a private text cache for the news lines, and the last two tests simulate seeded games as a check
 * on the whole.
 */
#include "model/game/post_game_credits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/game/sim_a_game.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/mail/game_feat_news.h"
#include "model/play/handler_test_support.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/staff/human_manager.h"
#include "model/team/generated_roster.h"
#include "platform/txt_file_cache.h"

namespace {

// The rule compares two counts of whole steps, before the game and after it. With total 2001,
// game_count 3 and step 500, the total before was 1998: three steps before, four after, so the
// answer is 2000. With game_count 1 the total before was already 2000, no step is crossed and the
// answer is 0. The floor is exclusive: 200 passes a floor of 199, while 1999 does not pass 1999.
TEST(CareerMilestone, TheGamesCountMustCarryTheTotalPastAMultipleAboveTheFloor)
{
    const struct {
        int32_t total, game_count, floor, step, expected;
    } cases[] = {
        {250, 1, 199, 50, 250},     // the 250th win
        {251, 1, 199, 50, 0},       // one past it
        {200, 1, 199, 50, 200},     // the first one above the floor
        {150, 1, 199, 50, 0},       // a multiple below the floor
        {2001, 3, 1999, 500, 2000}, // 1,998 to 2,001 hits
        {2001, 1, 1999, 500, 0},    // 2,000 was reached before this game
        {1999, 1, 1999, 500, 0},    // at the floor
        {300, 0, 299, 100, 0},      // no count in this game
        {300, 1, 299, 0, 0},        // no step
    };
    // The function has no state, so the rows are independent and may stand in any order.
    for (const auto& c : cases)
        EXPECT_EQ(career_milestone_reached(c.total, c.game_count, c.floor, c.step), c.expected)
            << c.total << " after " << c.game_count;
}

// A perfect game takes exactly three batters for each inning, 27 in nine and 30 in ten. That is
// why 27 batters over ten innings fall back to a no-hitter. The order of the tests matters where a
// line holds several feats: 16 strikeouts in a scoreless two-hitter are reported as the shutout.
TEST(CompleteGameFeat, TheFirstFeatThatHoldsByInningsBattersAndErrors)
{
    // Columns are hits, batters faced, walks, runs, strikeouts, hit batters, innings and side
    // errors. Three no-hitter rows have 28 batters in nine innings, each with another way a man
    // got on: an error, a walk or a hit batter.
    const struct {
        int16_t ha, bf, bb, r, k;
        uint8_t hp;
        int32_t innings, errors;
        COMPLETE_GAME_FEAT expected;
    } cases[] = {
        {0, 27, 0, 0, 8, 0, 9, 0, FEAT_PERFECT_GAME},
        {0, 30, 0, 0, 8, 0, 10, 0, FEAT_PERFECT_GAME},  // ten innings take 30 batters
        {0, 27, 0, 0, 8, 0, 10, 0, FEAT_NO_HITTER},
        {0, 28, 0, 0, 8, 0, 9, 1, FEAT_NO_HITTER},      // an error put a man on
        {0, 28, 1, 0, 8, 0, 9, 0, FEAT_NO_HITTER},
        {0, 28, 0, 0, 8, 1, 9, 0, FEAT_NO_HITTER},
        {2, 29, 0, 0, 8, 0, 9, 0, FEAT_SHUTOUT},
        {2, 29, 0, 0, 16, 0, 9, 0, FEAT_SHUTOUT},       // the shutout comes first
        {5, 35, 2, 1, 15, 0, 9, 0, FEAT_STRIKEOUTS},
        {5, 35, 2, 1, 14, 0, 9, 0, FEAT_NONE},
    };
    for (const auto& c : cases) {
        // A new line for each row, so fields the table does not set keep their starting values and
        // nothing carries over from the row before.
        BASIC_PITCHING_STATS line;
        line.ha = c.ha;
        line.bf = c.bf;
        line.bb = c.bb;
        line.r = c.r;
        line.k = c.k;
        line.hp = c.hp;
        EXPECT_EQ(complete_game_feat(line, c.innings, c.errors), c.expected) << c.bf << " batters";
    }
}

// One recorded call to a news composer. The composer's name is held as a std::string, so has_news
// compares text and not addresses. The player is a borrowed pointer, valid only as long as the
// game of the current case.
struct NEWS_CALL {
    std::string composer;
    PLAYER* player;
    int32_t kind;
    int32_t number;
};
// The observer is a plain function and cannot reach the fixture, so it finds the running test's
// list through this pointer. It is null between tests.
std::vector<NEWS_CALL>* news_calls = nullptr;

// Its signature has to match game_feat_news_observer, which SetUp points at it. A call that comes
// while no test is listening is dropped.
void note_news(const char* composer, PLAYER* player, int32_t kind, int32_t number)
{
    if (news_calls)
        news_calls->push_back({composer, player, kind, number});
}

// A finished game of the fixture's two clubs: the away side (0) at bat
// first; each test gives the pitchers their game lines and the score.
class PostGameCredits : public HandlerTest {
protected:
    // The base SetUp comes first because game and scheduled are used right after it. restart()
    // runs this again on the same fixture object, so members are not constructed anew: news has to
    // be cleared by hand, while league only gets its id and year set again. The roster players get
    // league 1 to match the lines that pitch() and bat() make.
    void SetUp() override
    {
        HandlerTest::SetUp();
        league.league_id = 1;
        league.season_year = 2030;
        game->league = &league;
        scheduled->league_id = 1;
        scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
        scheduled->innings = 9;
        news.clear();
        news_calls = &news;
        game_feat_news_observer = note_news;
        for (int side = 0; side < 2; side++)
            for (int32_t i = 0; i < game->teams[side]->game_roster_list.count; i++)
                roster(side, i)->league_id = 1;
    }
    // The hooks go before the base teardown, so nothing called during it can write to the list,
    // and no later test is left with a pointer into this fixture.
    void TearDown() override
    {
        game_feat_news_observer = nullptr;
        news_calls = nullptr;
        HandlerTest::TearDown();
    }

    // A fresh game for the next case of a table.
    void restart()
    {
        TearDown();
        SetUp();
    }

    // The cast is unchecked, and i must lie below the roster count.
    PLAYER* roster(int side, int32_t i) { return static_cast<PLAYER*>(game->teams[side]->game_roster_list.get(i)); }

    // The side's pitchers in order of appearance, each with a game line and
    // a season line the player owns.
    std::vector<PLAYER*> pitch(int side, int count)
    {
        std::vector<PLAYER*> pitchers;
        int32_t found = 0;
        for (int32_t i = 0; i < game->teams[side]->game_roster_list.count && found < count; i++) {
            PLAYER* player = roster(side, i);
            if (player->position != 1)
                continue;
            // The same object is put in the player's list and in his game block. A credit written
            // through the game block is therefore seen in his logs and season totals too.
            auto* line = new BASIC_PITCHING_STATS;
            line->league_id = 1;
            line->split_id = 1;
            line->game_id = 7;
            player->pitching_game_logs.add(line);
            auto* season = new BASIC_PITCHING_STATS;
            season->league_id = 1;
            season->split_id = 1;
            player->pitching_lines.add(season);
            player->game_block.game_pitching_line = line;
            player->game_block.game_season_pitching_line = season;
            game->side_pitchers[side][found++] = player;
            pitchers.push_back(player);
        }
        // Must agree with the slots filled in side_pitchers, since the last pitcher used is the
        // one who can get the save or the finish.
        game->pitchers_used[side] = static_cast<int16_t>(found);
        return pitchers;
    }
    // Both accessors dereference without a null test, so they are only for players that pitch()
    // has prepared.
    static BASIC_PITCHING_STATS& line(PLAYER* player) { return *player->game_block.game_pitching_line; }
    static BASIC_PITCHING_STATS& season(PLAYER* player) { return *player->game_block.game_season_pitching_line; }

    // The batter's game line (owned by him) with a career line before it.
    BASIC_BATTING_STATS& bat(PLAYER* player, int16_t career_h = 0)
    {
        auto* career = new BASIC_BATTING_STATS;
        career->league_id = 1;
        career->split_id = 1;
        career->h = career_h;
        player->batting_lines.add(career);
        auto* season_line = new BASIC_BATTING_STATS;
        season_line->league_id = 1;
        season_line->split_id = 1;
        player->batting_lines.add(season_line);
        auto* game_line = new BASIC_BATTING_STATS;
        player->batting_game_logs.add(game_line);
        player->game_block.game_batting_line = game_line;
        player->game_block.game_season_batting_line = season_line;
        return *game_line;
    }

    // Home wins 2-0 (or as given) with the pitchers given.
    void finish(int32_t away_runs, int32_t home_runs, PLAYER* winner, PLAYER* loser)
    {
        scheduled->runs[0] = static_cast<uint8_t>(away_runs);
        scheduled->runs[1] = static_cast<uint8_t>(home_runs);
        game->winning_pitcher = winner;
        game->losing_pitcher = loser;
        game->write_game_news();
    }

    // With no player given, a call about any player counts. With one, both the composer and the
    // player must match.
    bool has_news(const char* composer, const PLAYER* player = nullptr) const
    {
        for (const NEWS_CALL& call : news)
            if (call.composer == composer && (!player || call.player == player))
                return true;
        return false;
    }

    // Belongs to the fixture and not to a single case, so accomplishments pile up over the rows of
    // a table. Tests that count them compare with the number before finish().
    LEAGUE league;
    std::vector<NEWS_CALL> news;
};

// The winner handed to finish() is the starter in each row; the change to the reliever happens
// inside write_game_news. Four innings and two outs (ip 4, ipf 2) are one out short, and five
// innings exactly are enough. Spring training has no such minimum, so there the starter keeps the
// win.
TEST_F(PostGameCredits, AStarterShortOfFiveInningsPassesTheWinToTheFirstRelieverExceptInSpringTraining)
{
    const struct {
        int16_t ip;
        uint8_t ipf;
        int16_t type;
        int credited;  // index among the winners' pitchers
    } cases[] = {
        {4, 2, GAME_TYPE_REGULAR_SEASON, 1},
        {4, 2, GAME_TYPE_SPRING_TRAINING, 0},
        {5, 0, GAME_TYPE_REGULAR_SEASON, 0},
        {4, 2, GAME_TYPE_PLAYOFF, 1},
    };
    for (const auto& c : cases) {
        restart();
        // Set after restart(), which puts the game back to the regular season.
        scheduled->game_type = c.type;
        const std::vector<PLAYER*> home = pitch(1, 3);
        const std::vector<PLAYER*> away = pitch(0, 1);
        line(home[0]).ip = c.ip;
        line(home[0]).ipf = c.ipf;
        line(home[0]).gs = 1;
        finish(1, 5, home[0], away[0]);
        PLAYER* credited = home[c.credited];
        EXPECT_EQ(game->winning_pitcher, credited) << c.ip << " " << c.type;
        EXPECT_EQ(line(credited).w, 1) << c.type;
        // credited is 0 or 1, so 1 - credited picks the other of the first two pitchers, who must
        // not have received a win as well.
        EXPECT_EQ(line(home[1 - c.credited]).w, 0) << c.type;
        EXPECT_EQ(scheduled->winning_pitcher, credited->id) << c.type;
        // Only regular-season and playoff games reach the season lines.
        EXPECT_EQ(season(credited).w, c.type == GAME_TYPE_SPRING_TRAINING ? 0 : 1) << c.type;
    }
}

// With no reliever to pass the win to, the winner is cleared and the schedule stores id 0. The
// loser's credit does not depend on it and is still written.
TEST_F(PostGameCredits, ALoneStarterShortOfFiveInningsLeavesTheGameWithoutAWinner)
{
    const std::vector<PLAYER*> home = pitch(1, 1);
    const std::vector<PLAYER*> away = pitch(0, 1);
    line(home[0]).ip = 4;
    finish(0, 3, home[0], away[0]);
    EXPECT_EQ(game->winning_pitcher, nullptr);
    EXPECT_EQ(scheduled->winning_pitcher, 0);
    EXPECT_EQ(line(home[0]).w, 0);
    EXPECT_EQ(line(away[0]).l, 1);
}

// Two hits and seven hits stand on either side of the limit for an article. The sentence in the
// game's texts, the complete game and the shutout count are expected for both.
TEST_F(PostGameCredits, ACompleteGameShutoutWritesItsSentenceAndAnArticleOnlyUpToSixHits)
{
    for (const int16_t hits : {2, 7}) {
        restart();
        // Sentences reach game->texts only in a game that is not played automatically. Without
        // this line the search below would find nothing.
        game->auto_play = 0;
        const std::vector<PLAYER*> home = pitch(1, 1);
        const std::vector<PLAYER*> away = pitch(0, 2);
        home[0]->set_first_name(database, "Sam");
        // The name holds %h, which looks like a placeholder of the news texts. It has to come out
        // unchanged, which proves that the hit count is not filled in a second time inside the
        // name.
        home[0]->set_last_name(database, "Shut%hOut");
        line(home[0]).ip = 9;
        line(home[0]).ha = hits;
        // 33 batters in nine innings, well above the 27 of a perfect game.
        line(home[0]).bf = 33;
        finish(0, 2, home[0], away[0]);
        EXPECT_EQ(line(home[0]).cg, 1);
        EXPECT_EQ(line(home[0]).sho, 1);
        EXPECT_EQ(season(home[0]).sho, 1);
        const std::string sentence = "Sam Shut%hOut has pitched a " + std::to_string(hits) + "-hit shutout.";
        EXPECT_NE(std::find(game->texts.begin(), game->texts.end(), sentence), game->texts.end()) << hits;
        EXPECT_EQ(has_news("send_shutout_news"), hits <= 6) << hits;
        EXPECT_EQ(line(away[0]).cg, 0) << "the losers used two pitchers";
    }
}

// Batters, innings and errors have to agree: ten innings and 30 batters are perfect, while 28 in
// nine with an error are a no-hitter. The pitcher's hits are left at zero in each row.
TEST_F(PostGameCredits, APerfectGameNeedsThreeBattersAnInningAndNoErrorBehindHim)
{
    const struct {
        int32_t innings;
        int16_t bf;
        uint8_t errors;
        const char* sentence;
        const char* composer;
    } cases[] = {
        {9, 27, 0, " has pitched a PERFECT GAME.", "send_perfect_game_news"},
        {10, 30, 0, " has pitched a PERFECT GAME.", "send_perfect_game_news"},
        {9, 28, 1, " has pitched a NO-HITTER.", "send_no_hitter_news"},
    };
    for (const auto& c : cases) {
        restart();
        game->auto_play = 0;
        // The innings that count for the feat come from the schedule entry, so it must be set
        // along with the pitcher's own ip.
        scheduled->innings = c.innings;
        // Index 1 is the home side, the fielders behind the pitcher under test.
        scheduled->errors[1] = c.errors;
        const std::vector<PLAYER*> home = pitch(1, 1);
        const std::vector<PLAYER*> away = pitch(0, 1);
        line(home[0]).ip = static_cast<int16_t>(c.innings);
        line(home[0]).bf = c.bf;
        finish(0, 1, home[0], away[0]);
        const std::string sentence = std::string(home[0]->get_full_name(false).c_str()) + c.sentence;
        EXPECT_NE(std::find(game->texts.begin(), game->texts.end(), sentence), game->texts.end()) << c.bf;
        EXPECT_TRUE(has_news(c.composer, home[0])) << c.bf;
    }
}

// The line has 27 batters in nine hitless innings, a perfect game if it counted. In these two game
// types the game lines still receive the win and the complete game, but no news goes out and the
// season lines stay at zero.
TEST_F(PostGameCredits, ExhibitionAndSpringGamesWriteNoFeatAndLeaveTheSeasonLines)
{
    for (const int16_t type : {GAME_TYPE_EXHIBITION, GAME_TYPE_SPRING_TRAINING}) {
        restart();
        game->auto_play = 0;
        scheduled->game_type = type;
        const std::vector<PLAYER*> home = pitch(1, 1);
        const std::vector<PLAYER*> away = pitch(0, 1);
        line(home[0]).ip = 9;
        line(home[0]).bf = 27;
        finish(0, 1, home[0], away[0]);
        EXPECT_EQ(line(home[0]).w, 1) << type;
        EXPECT_EQ(line(home[0]).cg, 1) << type;
        EXPECT_EQ(season(home[0]).w, 0) << type;
        EXPECT_EQ(season(away[0]).l, 0) << type;
        EXPECT_TRUE(news.empty()) << type;
    }
}

// The winner is null while all else is normal. Each later step is checked on its own, to show that
// a null decision does not end the credits early: the loss, the quality start, the finish and the
// player of the game.
TEST_F(PostGameCredits, AMissingDecisionSkipsOnlyThatCreditAndTheRestOfTheGameCounts)
{
    const std::vector<PLAYER*> home = pitch(1, 2);
    const std::vector<PLAYER*> away = pitch(0, 1);
    line(home[0]).gs = 1;
    line(home[0]).ip = 7;
    line(home[0]).er = 1;
    line(home[0]).r = 1;
    line(away[0]).ip = 8;
    line(away[0]).r = 3;
    PLAYER* hitter = game->lineup_player(0, 2);
    bat(hitter).h = 3;
    finish(2, 3, nullptr, away[0]);
    EXPECT_EQ(line(away[0]).l, 1);
    EXPECT_EQ(season(away[0]).l, 1);
    EXPECT_EQ(scheduled->losing_pitcher, away[0]->id);
    EXPECT_EQ(line(home[0]).qs, 1) << "the quality start still counts";
    EXPECT_EQ(line(home[1]).gf, 1) << "and so does the finishing pitcher";
    EXPECT_EQ(game->player_of_the_game, home[0]) << "7 innings and one run beat three hits";
}

// There are two ways to a save: entering in a save situation, or closing a win with at least three
// innings. In the first the opportunity was counted on entry, so finish() adds none and svo stays
// 0. In the second save and opportunity are added together. Two innings without the situation give
// neither, yet the pitcher still has his finish.
TEST_F(PostGameCredits, TheSaveGoesToTheLastPitcherInASaveSituationOrAfterThreeInnings)
{
    const struct {
        uint8_t save_situation;
        int16_t ip;
        bool saved;
        uint8_t svo;
    } cases[] = {
        {1, 1, true, 0},   // his save opportunity was counted when he came in
        {0, 3, true, 1},   // three innings of relief close a win
        {0, 2, false, 0},
    };
    for (const auto& c : cases) {
        restart();
        const std::vector<PLAYER*> home = pitch(1, 2);
        const std::vector<PLAYER*> away = pitch(0, 1);
        line(home[0]).gs = 1;
        line(home[0]).ip = 6;
        home[1]->game_block.save_situation = c.save_situation;
        line(home[1]).ip = c.ip;
        // Batters faced show that he really pitched.
        line(home[1]).bf = 9;
        finish(2, 3, home[0], away[0]);
        EXPECT_EQ(game->save_pitcher, c.saved ? home[1] : nullptr) << c.ip;
        EXPECT_EQ(line(home[1]).s, c.saved ? 1 : 0) << c.ip;
        EXPECT_EQ(season(home[1]).s, c.saved ? 1 : 0) << c.ip;
        EXPECT_EQ(line(home[1]).svo, c.svo) << c.ip;
        // The schedule stores the saver's id, and 0 when there is none.
        EXPECT_EQ(scheduled->save_pitcher, c.saved ? home[1]->id : 0) << c.ip;
        EXPECT_EQ(line(home[1]).gf, 1) << c.ip;
    }
}

// The reliever of the second case closes with four innings, which would be enough for a save under
// the three-inning rule. Being the winner rules him out, and no opportunity may be counted either.
TEST_F(PostGameCredits, AWinningPitcherWhoFinishesHisOwnGameGetsNoSaveOpportunity)
{
    // A complete game, and a long reliever who won it: neither was a save
    // chance.
    for (const int count : {1, 2}) {
        restart();
        const std::vector<PLAYER*> home = pitch(1, count);
        const std::vector<PLAYER*> away = pitch(0, 1);
        // With one pitcher, last and home[0] are the same man, so both assignments below write
        // nine innings to the same line. With two, the starter has five innings and the reliever
        // four.
        PLAYER* last = home.back();
        line(last).ip = count == 1 ? 9 : 4;
        line(home[0]).ip = static_cast<int16_t>(count == 1 ? 9 : 5);
        finish(2, 3, last, away[0]);
        EXPECT_EQ(line(last).w, 1) << count;
        EXPECT_EQ(line(last).svo, 0) << count;
        EXPECT_EQ(line(last).s, 0) << count;
        EXPECT_EQ(game->save_pitcher, nullptr) << count;
    }
}

// One game with three pitchers, so that starter, holder and closer are checked against each other.
// The starter's six innings with three earned runs lie exactly on the limit for a quality start.
TEST_F(PostGameCredits, HoldsQualityStartsRustAndTheSeasonPitchCount)
{
    const std::vector<PLAYER*> home = pitch(1, 3);
    const std::vector<PLAYER*> away = pitch(0, 1);
    line(home[0]).gs = 1;
    line(home[0]).ip = 6;
    line(home[0]).er = 3;
    line(home[0]).bf = 24;
    line(home[0]).pi = 95;  // counted pitch by pitch during play
    // The same 95 pitches stand on the game line and in the game block. Only the season line may
    // receive them here; adding them to the game line too would give 190.
    home[0]->game_block.game_pitch_count = 95;
    // He faced 24 batters, so a third is 8 and his rust falls from 10 to 2. The reliever faced
    // four with a rust of 3, which would give -1 and is held at 0.
    home[0]->rust = 10;
    home[1]->game_block.hold_situation = 1;
    home[1]->game_block.game_pitch_count = 12;
    line(home[1]).ipf = 2;
    line(home[1]).bf = 4;
    home[1]->rust = 3;
    home[2]->game_block.save_situation = 1;
    // The closer has both situations set. The save takes precedence, so he must end with s at 1
    // and hld at 0.
    home[2]->game_block.hold_situation = 1;
    line(home[2]).ip = 1;
    finish(2, 3, home[0], away[0]);
    EXPECT_EQ(line(home[0]).qs, 1);
    EXPECT_EQ(season(home[0]).qs, 1);
    EXPECT_EQ(home[0]->rust, 2) << "a starter sheds a third of his batters";
    EXPECT_EQ(home[1]->rust, 0) << "a reliever sheds all of his, not below 0";
    EXPECT_EQ(line(home[1]).hld, 1);
    EXPECT_EQ(line(home[2]).hld, 0) << "the save is no hold";
    EXPECT_EQ(line(home[2]).s, 1);
    EXPECT_EQ(line(home[0]).pi, 95) << "the game line is not counted twice";
    EXPECT_EQ(season(home[0]).pi, 95);
    EXPECT_EQ(game->teams[1]->season_stats.starting_pitching.ip, 6);
    // The bullpen threw two outs and one inning. The two outs are not a whole inning, so ip is 1.
    EXPECT_EQ(game->teams[1]->season_stats.bullpen_pitching.ip, 1);
}

// The ticker is written after the decisions have been credited, so its records include this game:
// 4-2 becomes 5-2 and 0-6 becomes 0-7. It has to be the last text of the game. The %rw in the
// winner's name must survive the filling of the sentence.
TEST_F(PostGameCredits, TheClosingTickerNamesBothPitchersWithTheirSeasonRecords)
{
    game->auto_play = 0;
    const std::vector<PLAYER*> home = pitch(1, 1);
    const std::vector<PLAYER*> away = pitch(0, 1);
    home[0]->set_first_name(database, "Wes");
    home[0]->set_last_name(database, "Win%rw");
    away[0]->set_first_name(database, "Lou");
    away[0]->set_last_name(database, "Loss");
    // Each record is his season's in his club's league.
    for (PLAYER* player : {home[0], away[0]}) {
        // pitch() sets neither club nor year on a season line, and the record is looked up by
        // both, so they are filled in here.
        player->team_id = game->teams[player == home[0] ? 1 : 0]->team_id;
        season(player).team_id = player->team_id;
        season(player).year = static_cast<int16_t>(league.season_year);
    }
    season(home[0]).w = 4;
    season(home[0]).l = 2;
    season(away[0]).l = 6;
    line(home[0]).ip = 9;
    line(home[0]).r = 2;
    line(home[0]).ha = 8;
    line(away[0]).ip = 8;
    line(away[0]).ha = 3;
    finish(2, 3, home[0], away[0]);
    ASSERT_FALSE(game->texts.empty());
    EXPECT_EQ(game->texts.back(), "Game over. WP: Wes Win%rw (5-2), LP: Lou Loss (0-7)");
    EXPECT_EQ(game->sides.back(), 1);

    // After restart() auto_play is no longer 0, so the same kind of game leaves no text at all.
    restart();
    const std::vector<PLAYER*> quiet_home = pitch(1, 1);
    const std::vector<PLAYER*> quiet_away = pitch(0, 1);
    line(quiet_home[0]).ip = 9;
    finish(0, 1, quiet_home[0], quiet_away[0]);
    EXPECT_TRUE(game->texts.empty()) << "a game played in the background shows no ticker";
}

// First row: 249 wins before and one credited now make 250, and 1998 hits plus 3 make 2001, which
// passes 2000. Second row: 250 and 2000 were reached earlier, so 251 and 2001 announce nothing.
TEST_F(PostGameCredits, CareerMilestonesOfWinsAndHits)
{
    const struct {
        uint8_t wins_before;
        int16_t hits_before;
        int16_t hits;
        const char* win_sentence;
        const char* hit_sentence;
    } cases[] = {
        {249, 1998, 3, " earns career win number 250.", " gets career hit number 2000."},
        {250, 2000, 1, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        restart();
        game->auto_play = 0;
        const std::vector<PLAYER*> home = pitch(1, 1);
        const std::vector<PLAYER*> away = pitch(0, 1);
        // A line of its own for earlier seasons. The win of this game is added to the season line
        // by finish(), so the season line starts at 0 here, unlike the batter's, which must
        // already hold the game's hits.
        auto* career = new BASIC_PITCHING_STATS;
        career->league_id = 1;
        career->split_id = 1;
        career->w = c.wins_before;
        home[0]->pitching_lines.add(career);
        line(home[0]).ip = 9;
        line(home[0]).r = 1;
        // Hits and a run against him keep the shutout and no-hitter news out of this test.
        line(home[0]).ha = 8;
        line(home[0]).bf = 36;
        PLAYER* hitter = game->lineup_player(0, 3);
        BASIC_BATTING_STATS& batting = bat(hitter, c.hits_before);
        batting.h = batting.ab = batting.pa = c.hits;
        // The season line holds this game's hits, as play left it.
        hitter->game_block.game_season_batting_line->h = c.hits;
        // The league outlives restart(), so only the growth during finish() says something about
        // this row.
        const int32_t accomplishments_before = league.accomplishments.count;
        finish(1, 2, home[0], away[0]);
        const auto said = [&](const PLAYER* player, const char* ending) {
            const std::string sentence = std::string(player->get_full_name(false).c_str()) + ending;
            return std::find(game->texts.begin(), game->texts.end(), sentence) != game->texts.end();
        };
        if (c.win_sentence) {
            EXPECT_TRUE(said(home[0], c.win_sentence));
            EXPECT_TRUE(said(hitter, c.hit_sentence));
        }
        int32_t milestone_news = 0;
        for (const NEWS_CALL& call : news)
            if (call.composer == "send_career_milestone_news") {
                milestone_news++;
                // Kind 14 is the article on wins, with the number 250. The other article here is
                // the one on hits, with 2000.
                EXPECT_EQ(call.number, call.kind == 14 ? 250 : 2000);
            }
        EXPECT_EQ(milestone_news, c.win_sentence ? 2 : 0);
        EXPECT_EQ(league.accomplishments.count - accomplishments_before, c.win_sentence ? 2 : 0);
    }
}

// The season line stands at 1001 with two of them from this game, so he had 999 before and passes
// 1000. Unlike the sentences on wins and hits, this one uses the initial and last name, and it
// sends no article.
TEST_F(PostGameCredits, ARunsBattedInMilestoneNamesTheShortName)
{
    game->auto_play = 0;
    const std::vector<PLAYER*> home = pitch(1, 1);
    const std::vector<PLAYER*> away = pitch(0, 1);
    line(home[0]).ip = 9;
    line(home[0]).r = 3;
    line(home[0]).ha = 9;
    PLAYER* hitter = game->lineup_player(0, 4);
    hitter->set_first_name(database, "Rob");
    hitter->set_last_name(database, "Driver");
    BASIC_BATTING_STATS& batting = bat(hitter);
    batting.pa = 4;
    batting.rbi = 2;
    hitter->game_block.game_season_batting_line->rbi = 1001;
    finish(3, 4, home[0], away[0]);
    EXPECT_NE(std::find(game->texts.begin(), game->texts.end(), "R. Driver gets career RBI number 1000."),
              game->texts.end());
    EXPECT_FALSE(has_news("send_career_milestone_news")) << "runs batted in have no article";
}

// The sentence, the article and the morale each have their own conditions. Reaching 25 brings all
// three, 31 brings a sentence and an article but no morale, and 22 brings only a sentence. A
// streak of 15 that ends goes unmentioned, one of 25 that ends is news.
TEST_F(PostGameCredits, AHittingStreakThatEndsOrGrowsPastTwenty)
{
    const struct {
        int32_t streak_before;
        int16_t hits;
        const char* sentence;
        bool article;
        int32_t morale;
    } cases[] = {
        {25, 0, ": Hitting streak ends at 25 games.", true, -50},
        {24, 1, " extends hitting streak to 25 games.", true, 50},
        {30, 1, " extends hitting streak to 31 games.", true, 0},
        {21, 1, " extends hitting streak to 22 games.", false, 0},
        {15, 0, nullptr, false, 0},
    };
    for (const auto& c : cases) {
        restart();
        game->auto_play = 0;
        const std::vector<PLAYER*> home = pitch(1, 1);
        const std::vector<PLAYER*> away = pitch(0, 1);
        line(home[0]).ip = 9;
        line(home[0]).r = 3;
        line(home[0]).ha = 9;
        PLAYER* hitter = game->lineup_player(0, 1);
        // Builds the streak one game at a time through the player's own method, so finish() meets
        // it as real play would have left it.
        for (int32_t i = 0; i < c.streak_before; i++)
            hitter->update_streak(0, 1, true);
        BASIC_BATTING_STATS& batting = bat(hitter);
        batting.pa = batting.ab = 4;
        batting.h = c.hits;
        // Reset after the streak has been built, so only the change made by finish() is measured.
        hitter->morale_player_performance = 0;
        finish(3, 4, home[0], away[0]);
        if (c.sentence) {
            const std::string sentence = std::string(hitter->get_full_name(false).c_str()) + c.sentence;
            EXPECT_NE(std::find(game->texts.begin(), game->texts.end(), sentence), game->texts.end())
                << c.streak_before;
        }
        // An end is news only for a streak of at least 20 games.
        const bool ended = c.hits == 0 && c.streak_before >= 20;
        EXPECT_EQ(has_news("send_hitting_streak_end_news"), ended) << c.streak_before;
        EXPECT_EQ(has_news("send_hitting_streak_news"), c.article && !ended) << c.streak_before;
        // The ended streak's accomplishment adds its own morale.
        if (!ended) {
            EXPECT_EQ(hitter->morale_player_performance, c.morale) << c.streak_before;
        }
        // The streak itself is updated whether or not it is announced: 24 becomes 25, and 15 with
        // no hit becomes 0.
        EXPECT_EQ(hitter->get_current_hitting_streak(1), c.hits > 0 ? c.streak_before + 1 : 0) << c.streak_before;
    }
}

// A win or a save that takes the season list's first place from another
// pitcher is announced, in a top league's regular season only.
TEST_F(PostGameCredits, AWinOrASaveThatSetsTheSeasonRecordIsAnnouncedInATopLeaguesRegularSeason)
{
    // A parent league id of 0 marks a top league. Only the first row may change the record lists;
    // each of the others changes one condition and must leave them as they were.
    const struct {
        int16_t type;
        int32_t parent_league_id;
        bool listed;
    } cases[] = {
        {GAME_TYPE_REGULAR_SEASON, 0, true},
        {GAME_TYPE_REGULAR_SEASON, 5, false},  // a minor league keeps no such lists
        {GAME_TYPE_PLAYOFF, 0, false},
        {GAME_TYPE_EXHIBITION, 0, false},
    };
    // Numbers of the lists in the record book, passed to both update and get_entry, so they must
    // agree with the book's own numbering.
    constexpr int32_t SEASON_WINS = 8;
    constexpr int32_t SEASON_SAVES = 10;
    constexpr int32_t CAREER_WINS = 19;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.parent_league_id);
        restart();
        // The world's league, with a season behind it: the lists announce
        // only what a league that has recorded seasons holds.
        auto* top = new LEAGUE;
        // This league replaces the fixture's for the case. It is built after restart(), because
        // SetUp points the game back at the fixture's own league.
        top->league_id = 1;
        top->season_year = 2030;
        top->parent_league_id = c.parent_league_id;
        // One recorded season is needed, or even the first row would announce nothing.
        top->histories.add(new LEAGUE_HISTORY(1));
        top->career_records->league_id = 1;
        database->world->leagues.add(top);
        game->league = top;
        scheduled->game_type = c.type;
        const std::vector<PLAYER*> home = pitch(1, 2);
        const std::vector<PLAYER*> away = pitch(0, 1);
        home[0]->set_first_name(database, "Wes");
        home[0]->set_last_name(database, "Winner");
        home[1]->set_first_name(database, "Cal");
        home[1]->set_last_name(database, "Closer");
        line(home[0]).gs = 1;
        line(home[0]).ip = 7;
        line(home[0]).bf = 26;
        home[1]->game_block.save_situation = 1;
        line(home[1]).ip = 2;
        line(home[1]).bf = 7;
        // finish() adds one to each: 25 wins become 26 against a record of 25, and 41 saves become
        // 42 against 41. Both exceed the record by one and do not merely tie it.
        season(home[0]).w = 25;
        season(home[1]).s = 41;
        // Another pitcher holds the records, 25 wins and 41 saves; the two
        // stand second, as their last games left them.
        top->career_records->update(999, 1, SEASON_WINS, 25, nullptr);
        top->career_records->update(999, 1, SEASON_SAVES, 41, nullptr);
        // The book still shows 24 and 40, one less than the season lines, so the two pitchers are
        // in the lists but not first before the game.
        top->career_records->update(home[0]->id, 1, SEASON_WINS, 24, nullptr);
        top->career_records->update(home[1]->id, 1, SEASON_SAVES, 40, nullptr);
        finish(2, 3, home[0], away[0]);
        // Without the save the checks on its record would mean nothing, so the case stops here if
        // it was not given.
        ASSERT_EQ(line(home[1]).s, 1);
        const auto said = [&](const char* sentence) {
            return std::find(game->texts.begin(), game->texts.end(), sentence) != game->texts.end();
        };
        EXPECT_EQ(said("W. Winner sets the season record for wins with 26."), c.listed);
        EXPECT_EQ(said("C. Closer sets the season record for saves with 42."), c.listed);
        // Place 0 is the top of a list. In the rows that are not listed it must still belong to
        // player 999.
        const CAREER_RECORD_ENTRY* wins = top->career_records->get_entry(SEASON_WINS, 0);
        const CAREER_RECORD_ENTRY* saves = top->career_records->get_entry(SEASON_SAVES, 0);
        ASSERT_TRUE(wins && saves);
        EXPECT_EQ(wins->player_id, c.listed ? home[0]->id : 999);
        EXPECT_EQ(saves->player_id, c.listed ? home[1]->id : 999);
        // His career of this league is the season line: 26 wins.
        const CAREER_RECORD_ENTRY* career = top->career_records->get_entry(CAREER_WINS, 0);
        EXPECT_EQ(career ? career->value : 0, c.listed ? 26 : 0);
    }
}

// The streaks of the game follow the player's own rules, decisions
// included, and a player without history keeps none.
TEST_F(PostGameCredits, StreaksFollowTheDecisionsAndSkipPlayersWithoutHistory)
{
    // The same game is played twice, with and without the flag on all four players. The first pass
    // proves that the streaks do arise, so that the empty lists of the second mean something.
    for (const bool no_history : {false, true}) {
        SCOPED_TRACE(no_history);
        restart();
        const std::vector<PLAYER*> home = pitch(1, 2);
        const std::vector<PLAYER*> away = pitch(0, 1);
        line(home[0]).gs = 1;
        line(home[0]).ip = 7;
        line(home[0]).bf = 26;
        home[1]->game_block.save_situation = 1;
        line(home[1]).ip = 2;
        line(home[1]).bf = 7;
        line(away[0]).gs = 1;
        line(away[0]).ip = 8;
        line(away[0]).bf = 33;
        PLAYER* hitter = game->lineup_player(0, 2);
        BASIC_BATTING_STATS& batting = bat(hitter);
        batting.pa = batting.ab = 4;
        batting.h = batting.r = 1;
        // The flag has to be set before finish(), where the streaks are updated.
        for (PLAYER* player : {home[0], home[1], away[0], hitter})
            player->no_history = no_history ? 1 : 0;
        finish(2, 3, home[0], away[0]);
        // Collects the kinds of the player's streaks and sorts them, so the order in which they
        // were opened does not matter.
        const auto kinds = [](const PLAYER* player) {
            std::vector<int> open;
            for (int32_t i = 0; i < player->streaks.count; i++)
                open.push_back(static_cast<const PLAYER_STREAK*>(player->streaks.get(i))->streak_id);
            std::sort(open.begin(), open.end());
            return open;
        };
        using KINDS = std::vector<int>;
        // The extra parentheses are needed: EXPECT_EQ is a macro and would take the comma inside
        // the braces for the start of another argument.
        EXPECT_EQ(kinds(home[0]), no_history ? KINDS{} : (KINDS{5, 7}));  // a win, a start not lost
        EXPECT_EQ(kinds(home[1]), no_history ? KINDS{} : KINDS{4});       // the save
        // He started as well but lost, so he has the loss streak and not the kind 7 that the
        // winning starter got.
        EXPECT_EQ(kinds(away[0]), no_history ? KINDS{} : KINDS{6});       // the loss
        EXPECT_EQ(kinds(hitter), no_history ? KINDS{} : (KINDS{0, 1}));   // a hit, a run
    }
}

// A feat of a degree gives its own kind only: 6 hits the gold "Hit
// Machine" alone, 16 strikeouts the silver "3 Strikes" alone.
TEST_F(PostGameCredits, AFeatEarnsTheHumanManagerTheKindOfItsDegreeOnly)
{
    // Hits give kind 1 for four, 2 for five and 3 for six or seven. Two home runs give 4 and four
    // give 6, while one gives nothing. Ten and fourteen strikeouts give 13, sixteen give 14 and
    // eighteen 15. The last two rows show all three feats side by side, each with a single kind.
    struct CASE {
        int16_t hits, home_runs, strikeouts;
        std::vector<int32_t> kinds;
    } cases[] = {
        {3, 0, 9, {}},
        {4, 0, 10, {1, 13}},
        {5, 1, 14, {2, 13}},
        {6, 2, 16, {3, 4, 14}},
        {7, 4, 18, {3, 6, 15}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.hits);
        restart();
        game->auto_play = 0;
        auto* human = new HUMAN_MANAGER;
        // The manager joins the database before his id is copied to the club. The club is the home
        // side, to which both the pitcher and the hitter of this test belong.
        database->add_human_manager(human);
        game->teams[1]->human_team = 1;
        game->teams[1]->human_id = human->id;
        const std::vector<PLAYER*> home = pitch(1, 1);
        const std::vector<PLAYER*> away = pitch(0, 1);
        line(home[0]).ip = 9;
        line(home[0]).bf = 36;
        // With hits and a run allowed, the complete game is neither a shutout nor a no-hitter, so
        // strikeouts are the pitcher's only feat.
        line(home[0]).ha = 5;
        line(home[0]).r = 1;
        line(home[0]).k = c.strikeouts;
        line(away[0]).ip = 8;
        line(away[0]).bf = 36;
        PLAYER* hitter = game->lineup_player(1, 3);
        BASIC_BATTING_STATS& batting = bat(hitter);
        batting.pa = batting.ab = 7;
        batting.h = c.hits;
        batting.hr = c.home_runs;
        batting.r = 1;
        finish(1, 3, home[0], away[0]);
        std::vector<int32_t> kinds;
        for (int32_t i = 0; i < human->achievements.count; i++)
            kinds.push_back(static_cast<const ACHIEVEMENT*>(human->achievements.get(i))->kind);
        // Sorted because the expected kinds are listed in ascending order, whatever order they
        // were earned in.
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(kinds, c.kinds);
    }
}

// Away players are looked at first, and a later one must score strictly more to replace the
// leader. At 4 against 4 the away hitter keeps the honour. In the second game both have two hits,
// but the home hitter's run adds a half, and 2.5 beats 2.
TEST_F(PostGameCredits, ThePlayerOfTheGameHasTheStrictlyHighestScoreAwayRosterFirst)
{
    const std::vector<PLAYER*> home = pitch(1, 2);
    const std::vector<PLAYER*> away = pitch(0, 2);
    line(home[0]).ip = 5;
    line(home[0]).r = 2;
    line(away[0]).ip = 5;
    line(away[0]).r = 3;
    PLAYER* away_hitter = game->lineup_player(0, 5);
    PLAYER* home_hitter = game->lineup_player(1, 5);
    bat(away_hitter).h = 3;  // 3 + 1 RBI = 4
    away_hitter->game_block.game_batting_line->rbi = 1;
    bat(home_hitter).h = 4;  // 4 as well: the away player was met first
    // The relievers are given as the decisions, and neither has anything on his line that would
    // outscore the hitters.
    finish(3, 4, home[1], away[1]);
    EXPECT_EQ(game->player_of_the_game, away_hitter);

    restart();
    // The returned list is not needed; the call is made to fill side_pitchers, from which the
    // winner is taken below.
    pitch(1, 2);
    const std::vector<PLAYER*> others = pitch(0, 2);
    PLAYER* later = game->lineup_player(1, 6);
    bat(game->lineup_player(0, 6)).h = 2;
    bat(later).h = 2;
    later->game_block.game_batting_line->r = 1;  // 2.5
    finish(3, 4, game->side_pitchers[1][1], others[1]);
    EXPECT_EQ(game->player_of_the_game, later);
}

// Uses no fixture, so it makes its own database and has to clear current_database itself at the
// end.
TEST(GameLineTexts, NumbersGoInOnceAndTokensInANameStay)
{
    DATABASE* database = make_current_test_database("LineTexts.lg");
    TEAM* opponent = new TEAM("Rivals", "RIV", "Nick");
    database->add_team(opponent);
    {
    // The player and his lines live in an inner block so that they are gone before the database is
    // deleted.
    PLAYER player;
    // Both names consist largely of placeholder-like tokens. If the texts were filled in with the
    // name already inside, the numbers would land in the name and the comparison would fail.
    player.set_first_name(database, "Ip%ip");
    player.set_last_name(database, "%k%h");
    BASIC_PITCHING_STATS line;
    line.ip = 6;
    line.ipf = 2;
    line.ha = 5;
    line.bb = 2;
    line.k = 7;
    // Points at a local line that the player does not own. It is set back to null after use,
    // because the line is destroyed before the player is.
    player.game_block.game_pitching_line = &line;
    player.game_block.game_pitch_count = 98;
    // The text is copied into a std::string within the same statement, as the temporary returned
    // by the call ends with it.
    const std::string text = make_pitching_line_text(&player, opponent).c_str();
    // Six innings and two outs are written as 6.2, the outs after the point and not a decimal
    // fraction.
    const std::string expected = std::string(player.get_link_tag(false).c_str())
                                 + ", 6.2 IP, 5 HA, 2 BB, 7 K, 98 pitches versus "
                                 + opponent->get_link_text(false, false);
    EXPECT_EQ(text, expected);
    player.game_block.game_pitching_line = nullptr;

    BASIC_BATTING_STATS batting;
    batting.ab = 5;
    batting.h = 4;
    batting.d = 1;
    batting.t = 1;
    batting.hr = 1;
    batting.rbi = 3;
    batting.r = 2;
    batting.sb = 1;
    batting.bb = 1;
    player.game_block.game_batting_line = &batting;
    // The number of hits comes first, then at-bats, and after that the extra-base hits and the
    // other counts in a fixed order.
    EXPECT_EQ(std::string(make_batting_line_text(&player, opponent).c_str()),
              std::string(player.get_link_tag(false).c_str())
                  + ", 4 for 5, 1 2B, 1 3B, 1 HR, 3 RBI, 2 R, 1 SB, 1 BB versus "
                  + opponent->get_link_text(false, false));
    player.game_block.game_batting_line = nullptr;
    }
    delete database;
    // Deleting the database does not reset this global here, so it is cleared to keep the next
    // test from finding a dangling pointer.
    current_database = nullptr;
}


// The batting feats of one game: every row that holds, each news line with
// its numbers filled in once.
class PostGameBattingFeats : public PostGameCredits {
protected:
    // The base fixture is set up first, then the cache is swapped. The cache is a member and
    // survives restart(), so it has to be emptied by hand: used is the last index in use, which
    // makes -1 the empty state, and each item is marked free. Otherwise lines of the previous row
    // would be counted again.
    void SetUp() override
    {
        PostGameCredits::SetUp();
        saved_cache = gs_txt_file_cache;
        cache.used = -1;
        for (int32_t i = 0; i < cache.capacity; i++)
            cache.items[i].free = 1;
        gs_txt_file_cache = &cache;
        // The league news needs the clubs' league in the world.
        auto* world_league = new LEAGUE;
        // A second league object with the same id as the fixture's. The game keeps pointing at the
        // fixture's league, while a lookup by id in the world finds this one.
        world_league->league_id = 1;
        database->world->leagues.add(world_league);
        game->teams[0]->league_id = game->teams[1]->league_id = 1;
    }
    // Undoes SetUp in reverse order. The global must not keep pointing at the cache, which ends
    // with the fixture.
    void TearDown() override
    {
        gs_txt_file_cache = saved_cache;
        PostGameCredits::TearDown();
    }
    // Gives the cached texts of one kind in slot order. The bound is inclusive because used is an
    // index and not a count, and the buffer is read by its stored length, not up to a terminator.
    std::vector<std::string> lines_of(int kind) const
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i <= cache.used; i++) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == kind)
                lines.emplace_back(item.buffer, size_t(item.length));
        }
        return lines;
    }

    TXT_FILE_CACHE cache{100};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

// The rows do not exclude each other: two home runs in a 4-4 game write two team lines. Eight runs
// batted in reach the league news and six do not. Playoff games count like the regular season, and
// the exhibition row writes nothing. For the four-homer game the article is the home run one, not
// the one on three home runs as well.
TEST_F(PostGameBattingFeats, EveryRowThatHoldsWritesItsArticleOrTeamNewsLine)
{
    // At-bats are fixed at 4 for the whole table, which is why the row with five hits reads 5-4.
    const struct {
        uint8_t d, t, hr;
        int16_t h, rbi;
        int16_t type;
        std::vector<std::string> team_lines;  // endings after "%n "
        int league_lines;
        const char* composer;  // null: none
    } cases[] = {
        {0, 0, 2, 2, 3, GAME_TYPE_REGULAR_SEASON,
         {"hits 2 home runs against the %ot, going 2-4 with 3 RBI and 1 runs scored."}, 0, nullptr},
        {0, 0, 2, 4, 3, GAME_TYPE_PLAYOFF,
         {"hits 2 home runs against the %ot, going 4-4 with 3 RBI and 1 runs scored.",
          "goes 4-4 against the %ot, with 3 RBI and 1 runs scored."}, 0, nullptr},
        {0, 0, 1, 3, 6, GAME_TYPE_REGULAR_SEASON, {"drives in 6 runs against the %ot, going 3-4 with 1 HR."}, 0, nullptr},
        {0, 0, 1, 3, 8, GAME_TYPE_REGULAR_SEASON, {"drives in 8 runs against the %ot, going 3-4 with 1 HR."}, 1, nullptr},
        {0, 0, 3, 3, 5, GAME_TYPE_REGULAR_SEASON,
         {"hits three home runs against the %OT, going 3-4 with 5 RBI and 1 runs scored!"}, 1,
         "send_three_home_runs_news"},
        {0, 0, 4, 4, 5, GAME_TYPE_REGULAR_SEASON,
         {"hits 4 home runs against the %OT, going 4-4 with 5 RBI and 1 runs scored!",
          "goes 4-4 against the %ot, with 5 RBI and 1 runs scored."}, 1, "send_home_run_game_news"},
        {1, 1, 1, 4, 3, GAME_TYPE_REGULAR_SEASON,
         {"hits for the CYCLE, going 4-4 against the %OT, with 3 RBI and 1 runs scored.",
          "goes 4-4 against the %ot, with 3 RBI and 1 runs scored."}, 1, "send_cycle_news"},
        {0, 0, 0, 5, 2, GAME_TYPE_REGULAR_SEASON, {"goes 5-4 against the %OT, with 2 RBI and 1 R."}, 1,
         "send_multi_hit_news"},
        {0, 0, 2, 2, 3, GAME_TYPE_EXHIBITION, {}, 0, nullptr},
    };
    for (const auto& c : cases) {
        restart();
        scheduled->game_type = c.type;
        const std::vector<PLAYER*> home = pitch(1, 1);
        const std::vector<PLAYER*> away = pitch(0, 1);
        line(home[0]).ip = 9;
        // Nine runs and twelve hits keep the winning pitcher from adding news of his own.
        line(home[0]).r = 9;
        line(home[0]).ha = 12;
        line(away[0]).ha = 10;  // a hitless complete game of the loser would add its own line
        PLAYER* hitter = game->lineup_player(0, 2);
        // Another name with a placeholder inside; it must reach the news line as it is.
        hitter->set_last_name(database, "Hr%h");
        BASIC_BATTING_STATS& batting = bat(hitter);
        batting.pa = batting.ab = 4;
        batting.h = c.h;
        batting.d = c.d;
        batting.t = c.t;
        batting.hr = c.hr;
        batting.rbi = c.rbi;
        batting.r = 1;
        finish(9, 10, home[0], away[0]);
        const std::vector<std::string> lines = lines_of(TXT_TEAM_NEWS);
        // The sizes are asserted first, because the loop below indexes both lists with the same i.
        ASSERT_EQ(lines.size(), c.team_lines.size()) << c.h << "-" << int(c.hr) << " " << (lines.empty() ? "" : lines.front());
        for (size_t i = 0; i < lines.size(); i++) {
            std::string expected = std::string(hitter->get_html_link()) + " " + c.team_lines[i];
            // The articles' own lines name the opponent with his nickname.
            const bool article = expected.find("%OT") != std::string::npos;
            // The row's token is replaced by the link expected in its place, and 3 is the length
            // of either token. The capital one marks the link that includes the nickname.
            expected.replace(expected.find(article ? "%OT" : "%ot"), 3, game->teams[1]->get_html_link(article));
            // The line may hold more than the sentence, so the sentence is searched for within it.
            EXPECT_NE(lines[i].find(expected), std::string::npos) << lines[i];
        }
        EXPECT_EQ(lines_of(TXT_LEAGUE_NEWS).size(), size_t(c.league_lines)) << c.rbi;
        // Only calls about the hitter are counted, so news about the pitchers cannot disturb the
        // result. One article at most is allowed, however many rows hold.
        int hitter_articles = 0;
        for (const NEWS_CALL& call : news)
            hitter_articles += call.player == hitter ? 1 : 0;
        EXPECT_EQ(hitter_articles, c.composer ? 1 : 0) << int(c.hr);
        if (c.composer) {
            EXPECT_TRUE(has_news(c.composer, hitter)) << c.composer;
        }
    }
}

// Seeded games played pitch by pitch: every game has one winning and one
// losing pitcher from the right clubs, credited once on their season lines,
// and a save never goes to the winner or to the losing club.
TEST(PostGameCreditsPlayed, EachGameCreditsOneWinOneLossAndAtMostOneSave)
{
    // The database is made current before the teams are added and the games are played, and it is
    // deleted at the end.
    DATABASE* database = make_current_test_database("PostGamePlayed.lg");
    add_two_generated_teams(database, 1);
    // A fixed seed makes the same sixty games come out on each run, so a failure can be repeated.
    duva_srand(11);
    constexpr int GAMES = 60;
    int saves = 0;
    for (int i = 0; i < GAMES; ++i) {
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->day = 10;
        scheduled->month = 6;
        scheduled->year = 2015;
        scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
        // The game is entered in the world before it is simulated, and its results are read from
        // the same object afterwards.
        database->world->add_scheduled_game(scheduled);
        sim_a_game(scheduled);
        ASSERT_EQ(scheduled->played, 1);
        // The home club is team 1 and the away club team 2, so a home score that is higher means 1
        // and anything else 2.
        const int32_t winning_team = scheduled->runs[1] > scheduled->runs[0] ? 1 : 2;
        const PLAYER* winner = database->get_player(scheduled->winning_pitcher);
        const PLAYER* loser = database->get_player(scheduled->losing_pitcher);
        ASSERT_NE(winner, nullptr) << i;
        ASSERT_NE(loser, nullptr) << i;
        EXPECT_EQ(winner->team_id, winning_team) << i;
        // With the ids 1 and 2, subtracting the winner's from 3 gives the other club.
        EXPECT_EQ(loser->team_id, 3 - winning_team) << i;
        // An id of 0 means that no save was given, which is allowed. Any other id must name a
        // player of the winning club who is not the winner.
        if (scheduled->save_pitcher != 0) {
            saves++;
            const PLAYER* saver = database->get_player(scheduled->save_pitcher);
            ASSERT_NE(saver, nullptr);
            EXPECT_EQ(saver->team_id, winning_team) << i;
            EXPECT_NE(saver, winner) << i;
        }
    }
    int32_t wins = 0, losses = 0, season_saves = 0, complete_games = 0;
    for (const int32_t team_id : {1, 2}) {
        TEAM* team = database->get_team(team_id);
        // The club's player list is built anew before it is walked.
        team->build_roster_list();
        for (int32_t i = 0; i < team->player_list.count; i++) {
            PLAYER* player = static_cast<PLAYER*>(team->player_list.get(i));
            // The totals are computed on request, so this call has to come before pitching_totals
            // is read.
            player->calc_pitching_stats(1, 0, 0, 1, -1);
            wins += player->pitching_totals.w;
            losses += player->pitching_totals.l;
            season_saves += player->pitching_totals.s;
            complete_games += player->pitching_totals.cg;
        }
    }
    // Sixty games must give sixty wins and sixty losses over both clubs. A credit written twice,
    // or lost on its way to the season line, would show up here even if each single game looked
    // right.
    EXPECT_EQ(wins, GAMES);
    EXPECT_EQ(losses, GAMES);
    EXPECT_EQ(season_saves, saves);
    // A game has at most one complete game for each side, so 120 is the upper bound.
    EXPECT_LE(complete_games, 2 * GAMES);
    delete database;
    current_database = nullptr;
}

// Seeded games played pitch by pitch with the visitors' players marked as
// players without history: they play, and keep no streak; the home club's
// players keep theirs.
TEST(PostGameCreditsPlayed, APlayerWithoutHistoryWhoPlaysHasNoStreakRecords)
{
    DATABASE* database = make_current_test_database("PostGameNoHistory.lg");
    add_two_generated_teams(database, 1);
    TEAM* visitors = database->get_team(2);
    // The list must exist before the flags are set, and the flags before the first game, since
    // streaks are updated after each one.
    visitors->build_roster_list();
    for (int32_t i = 0; i < visitors->player_list.count; i++)
        static_cast<PLAYER*>(visitors->player_list.get(i))->no_history = 1;
    duva_srand(23);
    for (int i = 0; i < 8; ++i) {
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        // Eight games on successive days, the 10th to the 17th.
        scheduled->day = static_cast<uint8_t>(10 + i);
        scheduled->month = 6;
        scheduled->year = 2015;
        scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
        database->world->add_scheduled_game(scheduled);
        sim_a_game(scheduled);
        ASSERT_EQ(scheduled->played, 1);
    }
    // Adds up, for one club, the players with any game log, all their streaks, and those streaks
    // of kind 4 and above, the ones for saves, decisions and starts. The results go through
    // pointers that the caller has set to zero.
    const auto count = [&](int32_t team_id, int32_t* players_played, int32_t* streaks, int32_t* pitcher_streaks) {
        TEAM* team = database->get_team(team_id);
        team->build_roster_list();
        for (int32_t i = 0; i < team->player_list.count; i++) {
            const PLAYER* player = static_cast<PLAYER*>(team->player_list.get(i));
            if (player->batting_game_logs.count > 0 || player->pitching_game_logs.count > 0)
                (*players_played)++;
            *streaks += player->streaks.count;
            for (int32_t k = 0; k < player->streaks.count; k++)
                *pitcher_streaks += static_cast<const PLAYER_STREAK*>(player->streaks.get(k))->streak_id >= 4;
        }
    };
    int32_t visitors_played = 0, visitors_streaks = 0, visitors_pitching = 0;
    int32_t home_played = 0, home_streaks = 0, home_pitching = 0;
    count(2, &visitors_played, &visitors_streaks, &visitors_pitching);
    count(1, &home_played, &home_streaks, &home_pitching);
    // Shows that the visitors did play. Without it, their zero streaks could simply come from
    // nobody having taken part.
    EXPECT_GE(visitors_played, 10);
    EXPECT_EQ(visitors_streaks, 0);
    // The home club is the control: the same games must leave streaks there, pitchers' ones
    // included, or the zero above would prove nothing.
    EXPECT_GT(home_streaks, 0);
    EXPECT_GT(home_pitching, 0);
    delete database;
    current_database = nullptr;
}

}  // namespace
