/*
 * Plays out small pieces of a game on a PLAYER and checks which season, game, split and pitch
 * records come to hold what. The fixture builds a league with one shortstop. Its tests set a
 * position, open fielding, batting or pitching lines for a scheduled game, then feed single events
 * through the record methods and read the lines back. The game block links the player to his open
 * lines, so tests that reuse a player for another game clear it in between. Where chance matters,
 * a scripted random sequence fixes the draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/exchange/id_change_map.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/season/scheduled_game.h"
#include "platform/data_device.h"
#include "platform/game_random.h"

// A plate-appearance record can sit in the game's list and in the kept list
// at once; each must be freed exactly once however the player goes.
TEST(GameRecording, PlateAppearanceRecordsInBothListsAreFreedOnce)
{
    // Allocated by hand so that the test decides when the destructor runs: the delete at the end
    // is itself a step under test.
    auto* player = new PLAYER();
    SHORT_BATTING_STATS source;
    source.game_id = 7;
    // The second argument decides whether the record also joins the kept list. After these two
    // calls the kept list holds one record and the game's list two.
    SHORT_BATTING_STATS* kept = player->add_plate_appearance_record(source, true);
    SHORT_BATTING_STATS* passing = player->add_plate_appearance_record(source, false);
    ASSERT_NE(kept, passing);
    EXPECT_EQ(player->plate_appearances.count, 1);
    EXPECT_EQ(player->game_plate_appearances.count, 2);

    // Must free the passing record but only unlink the kept one. The game_id read through the kept
    // list below would touch freed memory if both were freed here.
    player->clear_game_plate_appearances();
    EXPECT_EQ(player->game_plate_appearances.count, 0);
    ASSERT_EQ(player->plate_appearances.count, 1);
    EXPECT_EQ(static_cast<SHORT_BATTING_STATS*>(player->plate_appearances.get(0))->game_id, 7);

    // Fills both lists again so that the destructor meets one shared record and one that sits in
    // the game's list alone.
    player->add_plate_appearance_record(source, true);
    player->add_plate_appearance_record(source, false);
    delete player;  // mid-game: both lists still full
}

// Deleting a player's statistics in the middle of a game takes his kept
// plate appearances out of the game's list as well; the game's own
// records stay until the game lets them go.
TEST(GameRecording, StatisticsDeletedMidGameLeaveNoFreedRecordInTheGame)
{
    PLAYER player;
    SHORT_BATTING_STATS source;
    player.add_plate_appearance_record(source, true);
    SHORT_BATTING_STATS* passing = player.add_plate_appearance_record(source, false);
    player.delete_stats_for_league(0);
    EXPECT_EQ(player.plate_appearances.count, 0);
    ASSERT_EQ(player.game_plate_appearances.count, 1);
    // Compares pointers, not contents: both records were made from the same source, so only the
    // address tells which of the two survived.
    EXPECT_EQ(player.game_plate_appearances.get(0), passing);
    player.clear_game_plate_appearances();
    EXPECT_EQ(player.game_plate_appearances.count, 0);
}

TEST(GameRecording, APinchHitterMarksHisRecord)
{
    PLAYER player;
    SHORT_BATTING_STATS source;
    // The pinch mark follows the position held when the record is added: 11 gives 1, and after the
    // move to 6 the next record gets 0.
    player.set_game_position(11);
    EXPECT_EQ(player.add_plate_appearance_record(source, false)->pinch, 1);
    player.set_game_position(6);
    EXPECT_EQ(player.add_plate_appearance_record(source, false)->pinch, 0);
}

namespace {

constexpr int32_t TEAM_ID = 1;

// Supplies a league from the base fixture, a 25-year-old shortstop on team 1 and a store of
// scheduled games. The player belongs to the fixture, so whatever a test opens on him stays until
// he is cleared.
class GameRecordingLeague : public StatsTestLeague {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the next line already writes to its league.
        StatsTestLeague::SetUp();
        league->league_level = 1;
        player.team_id = TEAM_ID;
        player.league_id = LEAGUE_ID;
        player.position = 6;
        player.age = 25;
        player.internal_fielding_ratings = {100, 100, 100, 100, 100, 100, 100, 100, 100};
    }
    void TearDown() override
    {
        // The script is set through a free function and is not part of the fixture. A test that
        // leaves early through an ASSERT skips its own reset, so it is repeated here.
        set_random_script(nullptr, 0);
        player.clear_game_block();
        StatsTestLeague::TearDown();
    }

    // Makes a game of the given type in the test league. The fixture owns it, and the returned
    // pointer stays good for the whole test because growth of the vector moves only the owning
    // pointers.
    SCHEDULED_GAME* game_of_type(int16_t type)
    {
        auto* game = new SCHEDULED_GAME;
        // Taken from the size before the game is stored, so ids run 1, 2, 3 and no two games of a
        // test share one.
        game->game_id = int32_t(games.size()) + 1;
        game->league_id = LEAGUE_ID;
        game->game_type = type;
        games.emplace_back(game);
        return game;
    }

    // The game core's order: position, fielding line, then the batting line.
    void enter(SCHEDULED_GAME* game, int32_t at, bool started)
    {
        player.set_game_position(at);
        player.open_game_fielding_line(game, started);
        player.open_game_batting_lines(game, started);
    }

    // Split 1 is the whole regular season, 2 and 3 are his record against left- and right-handed
    // pitchers, and 21 is the playoffs. The result is null while no such line exists, which
    // several tests rely on.
    const BASIC_BATTING_STATS* batting(int32_t split) const
    {
        return player.find_batting_line(LEAGUE_ID, 1, TEAM_ID, split);
    }
    const BASIC_FIELDING_STATS* fielding(int32_t at) const
    {
        return player.find_fielding_line(LEAGUE_ID, 1, TEAM_ID, at);
    }

    PLAYER player;
    std::vector<std::unique_ptr<SCHEDULED_GAME>> games;
};

// One trip to the plate that ends in a hit. No game is set in it, so a test can tell games counted
// by opening a line from those counted by an event.
BASIC_BATTING_STATS single()
{
    BASIC_BATTING_STATS play;
    play.pa = 1;
    play.ab = 1;
    play.h = 1;
    return play;
}

}  // namespace

TEST_F(GameRecordingLeague, AShortstopMovedToSecondAndBackCountsOneGameAtEach)
{
    SCHEDULED_GAME* game = game_of_type(GAME_TYPE_REGULAR_SEASON);
    player.game_block.game_started = 1;
    // Entering as a starter should give one game and one start at short, in the fielding line and
    // in both batting lines.
    enter(game, 6, true);
    player.set_game_position(6);  // the same position again adds no entry
    player.set_game_position(4);
    // Moved to second during the game: the new fielding line counts a game but no start, hence the
    // false.
    player.open_game_fielding_line(game, false);
    player.set_game_position(6);
    // Back at short, his line there already has its game from the start, so opening it again must
    // leave g at 1.
    player.open_game_fielding_line(game, false);

    const uint8_t* played = player.game_block.game_positions_played;
    // The return to short is a third entry, since only an immediate repeat is skipped. The closing
    // 0 shows that the fourth slot was never used.
    EXPECT_EQ(std::vector<int>(played, played + 4), (std::vector<int>{6, 4, 6, 0}));
    ASSERT_NE(fielding(6), nullptr);
    ASSERT_NE(fielding(4), nullptr);
    EXPECT_EQ(fielding(6)->g, 1);
    EXPECT_EQ(fielding(6)->gs, 1);
    EXPECT_EQ(fielding(4)->g, 1);
    EXPECT_EQ(fielding(4)->gs, 0);
    // The link follows the latest position, so it points at the shortstop line again and not at
    // the one for second base.
    EXPECT_EQ(player.game_block.game_season_fielding_line, fielding(6));

    ASSERT_NE(batting(1), nullptr);
    EXPECT_EQ(batting(1)->g, 1);
    EXPECT_EQ(batting(1)->gs, 1);
    const BASIC_BATTING_STATS* game_line = player.game_block.game_batting_line;
    ASSERT_NE(game_line, nullptr);
    EXPECT_EQ(game_line->g, 1);
    EXPECT_EQ(game_line->gs, 1);
    EXPECT_EQ(game_line->game_id, game->game_id);
    EXPECT_EQ(game_line->position, 6);
    EXPECT_EQ(player.batting_game_logs.count, 1);

    // One event has to reach two separate lines, the season's and the game's, through the links
    // set when they were opened.
    player.record_batting_event(game, single());
    EXPECT_EQ(batting(1)->h, 1);
    EXPECT_EQ(game_line->h, 1);
    EXPECT_EQ(batting(1)->g, 1);  // recording counts no game on linked lines
}

TEST_F(GameRecordingLeague, AFullPositionListKeepsItsTenEntries)
{
    // Even steps give 7 and odd steps 3, so all twelve calls are real changes. The first ten fill
    // the list and the tenth, step 9, leaves a 3 in the last place; the last two calls still move
    // the current position.
    for (int32_t i = 0; i < 12; i++)
        player.set_game_position(i % 2 ? 3 : 7);
    EXPECT_EQ(player.game_block.game_positions_played[9], 3);
    EXPECT_EQ(player.game_block.game_position, 3);
}

TEST_F(GameRecordingLeague, GameTypesWriteTheirOwnLines)
{
    // For each game type, the flags say whether season batting lines, a playoff line and a
    // fielding line should appear.
    struct CASE {
        int16_t type;
        bool season, playoffs, fielding_line;
    };
    for (const CASE& c : {CASE{GAME_TYPE_REGULAR_SEASON, true, false, true},
                          CASE{GAME_TYPE_PLAYOFF, false, true, false},
                          CASE{GAME_TYPE_EXHIBITION, false, false, false},
                          CASE{GAME_TYPE_SPRING_TRAINING, false, false, false},
                          CASE{GAME_TYPE_ALL_STAR, false, false, false}}) {
        SCOPED_TRACE(c.type);
        // The player is shared by all rows. Without this, the season lines of the first row would
        // still be found in the playoff row and fail it.
        player.clear_stat_lists();
        player.clear_game_block();
        SCHEDULED_GAME* game = game_of_type(c.type);
        PLAYER pitcher;
        // A left-hander, so that a regular-season hit must also open split 2.
        pitcher.throws = 2;
        player.game_block.game_opposing_pitcher = &pitcher;
        enter(game, 6, true);
        player.record_batting_event(game, single());
        EXPECT_EQ(batting(1) != nullptr, c.season);
        EXPECT_EQ(batting(2) != nullptr, c.season);
        EXPECT_EQ(batting(21) != nullptr, c.playoffs);
        EXPECT_EQ(fielding(6) != nullptr, c.fielding_line);
        // A regular-season game leaves two lines, split 1 and split 2. A playoff game leaves only
        // split 21, with no line by the pitcher's hand, and the other types leave none.
        EXPECT_EQ(player.batting_lines.count, c.season ? 2 : c.playoffs ? 1 : 0);
        // The game log line is written for all five types, including those that leave no trace in
        // the season's statistics.
        ASSERT_EQ(player.batting_game_logs.count, 1);
        EXPECT_EQ(player.game_block.game_batting_line->h, 1);
    }
}

TEST_F(GameRecordingLeague, FieldingExperienceGrowsByTheGameType)
{
    // One appearance at position at: before and after are the experience there, and draws holds
    // the scripted random values, where 0 makes a roll succeed and 32767 makes it fail.
    struct CASE {
        int16_t type;
        int32_t at;
        uint8_t before;
        int16_t catcher_ability;
        std::vector<int32_t> draws;
        uint8_t after;
    };
    const CASE cases[] = {
        {GAME_TYPE_REGULAR_SEASON, 6, 10, 100, {}, 11},          // a beginner learns without a draw
        {GAME_TYPE_REGULAR_SEASON, 6, 120, 100, {32767}, 120},   // a draw of 600: no gain
        {GAME_TYPE_REGULAR_SEASON, 6, 120, 100, {0}, 121},
        {GAME_TYPE_SPRING_TRAINING, 6, 199, 100, {0, 0}, 202},   // and no further
        {GAME_TYPE_SPRING_TRAINING, 6, 202, 100, {0, 0}, 202},
        {GAME_TYPE_EXHIBITION, 6, 10, 100, {}, 10},
        {GAME_TYPE_REGULAR_SEASON, 1, 10, 100, {}, 10},          // a fielder never learns to pitch
        {GAME_TYPE_REGULAR_SEASON, 2, 10, 0, {0}, 10},           // rated below 10 behind the plate
        {GAME_TYPE_REGULAR_SEASON, 2, 10, 100, {32767}, 10},     // the one-in-three draw fails
        {GAME_TYPE_REGULAR_SEASON, 2, 10, 100, {0}, 11},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.at << " from " << int(c.before));
        // Empties the list of positions played, so that each row begins like a new game.
        player.clear_game_block();
        // Written again for each row because the row with ability 0 would otherwise spoil the
        // catcher rows that follow it.
        player.internal_fielding_ratings.catcher_ability = uint8_t(c.catcher_ability);
        player.internal_fielding_ratings.catcher_arm = uint8_t(c.catcher_ability);
        player.fielding_experience[c.at] = c.before;
        // Checks the premise of that row. Its scripted draw of 0 would succeed, as the last row
        // shows, so only a rating below 10 can be the reason why nothing is gained.
        if (c.at == 2 && c.catcher_ability == 0) {
            ASSERT_LT(player.calc_position_rating(false, false, 2), 10);
        }
        set_random_script(c.draws.data(), int(c.draws.size()));
        player.set_game_position(c.at);
        player.open_game_fielding_line(game_of_type(c.type), true);
        EXPECT_EQ(player.fielding_experience[c.at], c.after);
        // Dropped at the end of each row so that no later code draws from this row's values.
        set_random_script(nullptr, 0);
    }
}

TEST_F(GameRecordingLeague, AnHistoricalCareerLeagueBeforeTwoThousandNineGivesNoExperience)
{
    // These two league settings together with the season year decide the outcome: 2008 gives no
    // experience and 2009 gives one point. No script is needed, since a beginner at 0 learns
    // without a draw.
    league->historical_league = 1;
    league->rookie_fielding_base = 2;
    league->season_year = 2008;
    player.set_game_position(6);
    player.open_game_fielding_line(game_of_type(GAME_TYPE_REGULAR_SEASON), true);
    EXPECT_EQ(player.fielding_experience[6], 0);
    league->season_year = 2009;
    // Without clearing, the second game would still carry the first one's position entry and
    // links.
    player.clear_game_block();
    player.set_game_position(6);
    player.open_game_fielding_line(game_of_type(GAME_TYPE_REGULAR_SEASON), true);
    EXPECT_EQ(player.fielding_experience[6], 1);
}

TEST_F(GameRecordingLeague, TheFirstPlateAppearanceAgainstAHandCountsItsSplitGame)
{
    SCHEDULED_GAME* game = game_of_type(GAME_TYPE_REGULAR_SEASON);
    PLAYER lefty, righty, unknown;
    lefty.throws = 2;
    righty.throws = 1;
    unknown.throws = 0;
    player.game_block.game_started = 1;
    enter(game, 6, true);
    // Four hits: two off the left-hander, one off the right-hander, and one off a pitcher whose
    // hand is unknown.
    for (PLAYER* pitcher : {&lefty, &lefty, &righty, &unknown}) {
        player.game_block.game_opposing_pitcher = pitcher;
        player.record_batting_event(game, single());
    }
    // A fifth hit with no pitcher at all. Like the one off the unknown hand, it must count in the
    // overall line and in neither split.
    player.game_block.game_opposing_pitcher = nullptr;
    player.record_batting_event(game, single());

    ASSERT_NE(batting(2), nullptr);
    ASSERT_NE(batting(3), nullptr);
    // Two plate appearances against left-handers but one game: the split's game is counted at the
    // first of them, and as a start because he started.
    EXPECT_EQ(batting(2)->g, 1);
    EXPECT_EQ(batting(2)->gs, 1);
    EXPECT_EQ(batting(2)->h, 2);
    EXPECT_EQ(batting(3)->g, 1);
    EXPECT_EQ(batting(3)->h, 1);
    // Five hits overall against 2 + 1 in the splits; the other two had no hand to go by. For the
    // same reason there are three lines and not four.
    EXPECT_EQ(batting(1)->h, 5);
    EXPECT_EQ(player.batting_lines.count, 3);
}

TEST_F(GameRecordingLeague, PitchersCountStartsReliefAndTheBattersHand)
{
    player.position = 1;
    // His only rated pitch, which is why the pitch list built with the pitching lines has exactly
    // one entry.
    player.internal_pitching_ratings_pitches.fastball = 60;
    SCHEDULED_GAME* game = game_of_type(GAME_TYPE_REGULAR_SEASON);
    player.set_game_position(1);
    player.open_game_fielding_line(game, false);
    player.open_game_pitching_lines(game, false);
    EXPECT_EQ(player.game_pitch_list.count, 1);
    BASIC_PITCHING_STATS out;
    // One out is a third of an inning. After three such events the thirds have carried over and
    // the season line shows one full inning.
    out.ipf = 1;
    out.bf = 1;
    // The last argument tells whether the batter counts as left-handed: two events go to split 2
    // and one to split 3, while the season and game lines take all three.
    player.record_pitching_event(game, out, true);
    player.record_pitching_event(game, out, true);
    player.record_pitching_event(game, out, false);

    const BASIC_PITCHING_STATS* season = player.find_pitching_line(LEAGUE_ID, 1, TEAM_ID, 1);
    const BASIC_PITCHING_STATS* vs_left = player.find_pitching_line(LEAGUE_ID, 1, TEAM_ID, 2);
    const BASIC_PITCHING_STATS* vs_right = player.find_pitching_line(LEAGUE_ID, 1, TEAM_ID, 3);
    ASSERT_TRUE(season && vs_left && vs_right);
    EXPECT_EQ(season->g, 1);
    // He came in without starting, so the game is also a relief appearance and gs stays 0. The
    // split line counts its relief appearance once as well, although two batters were faced in it.
    EXPECT_EQ(season->ra, 1);
    EXPECT_EQ(season->gs, 0);
    EXPECT_EQ(season->ip, 1);
    EXPECT_EQ(vs_left->g, 1);
    EXPECT_EQ(vs_left->ra, 1);
    EXPECT_EQ(vs_left->bf, 2);
    EXPECT_EQ(vs_right->bf, 1);
    EXPECT_EQ(player.game_block.game_pitching_line->bf, 3);
    EXPECT_EQ(player.game_block.game_pitching_line->ra, 1);
}

TEST_F(GameRecordingLeague, StintsNumberTheTeamsOfAYear)
{
    player.open_game_batting_lines(game_of_type(GAME_TYPE_REGULAR_SEASON), true);
    EXPECT_EQ(batting(1)->stint, 0);
    // The next stint is one above the highest in use for that league, year and split. His line has
    // stint 0, so this year gives 1, while last year and the playoff split have no line and give
    // 0.
    EXPECT_EQ(player.next_stint(LEAGUE_ID, CURRENT_YEAR, 1), 1);
    EXPECT_EQ(player.next_stint(LEAGUE_ID, CURRENT_YEAR - 1, 1), 0);
    EXPECT_EQ(player.next_stint(LEAGUE_ID, CURRENT_YEAR, 21), 0);

    // Traded: his new team's line takes the next stint.
    player.team_id = 2;
    // The block still links to the old team's lines, so it has to be emptied before lines are
    // opened for the new team.
    player.clear_game_block();
    player.open_game_batting_lines(game_of_type(GAME_TYPE_REGULAR_SEASON), true);
    // Searched directly, because the fixture's helper looks only at the first team.
    const BASIC_BATTING_STATS* after_trade = player.find_batting_line(LEAGUE_ID, 1, 2, 1);
    ASSERT_NE(after_trade, nullptr);
    EXPECT_EQ(after_trade->stint, 1);
    EXPECT_EQ(player.next_stint(0, CURRENT_YEAR, 1), 2);  // his team's league

    // A pitcher's batting line follows his pitching lines.
    PLAYER pitcher;
    pitcher.position = 1;
    pitcher.team_id = TEAM_ID;
    auto* earlier = new BASIC_PITCHING_STATS;
    earlier->year = CURRENT_YEAR;
    earlier->league_id = LEAGUE_ID;
    earlier->split_id = 1;
    // He has no batting line yet, but a pitching line with stint 3, so the batting line opened
    // below has to get 4.
    earlier->stint = 3;
    pitcher.pitching_lines.add(earlier);
    pitcher.open_game_batting_lines(game_of_type(GAME_TYPE_REGULAR_SEASON), false);
    ASSERT_EQ(pitcher.batting_lines.count, 1);
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(pitcher.batting_lines.get(0))->stint, 4);
    pitcher.clear_game_block();
}

TEST_F(GameRecordingLeague, VersusPitcherRecordsCountAtBatsHitsAndHomeRuns)
{
    // The code is how the plate appearance ended. Codes 1 and 5 cost an at-bat without a hit, 6
    // and 9 are hits and 9 is also a home run. Codes 2 and 10 count nothing, nor does 5 when it is
    // a sacrifice.
    struct CASE {
        int32_t code;
        bool sacrifice;
        int ab, h, hr;
    };
    for (const CASE& c : {CASE{2, false, 0, 0, 0}, CASE{5, true, 0, 0, 0}, CASE{5, false, 1, 0, 0},
                          CASE{1, false, 1, 0, 0}, CASE{6, false, 1, 1, 0}, CASE{9, false, 1, 1, 1},
                          CASE{10, false, 0, 0, 0}}) {
        SCOPED_TRACE(c.code);
        // A new batter for each row, so that the list must hold exactly one record. That record is
        // made even when all its counters stay at 0.
        PLAYER batter;
        batter.record_batting_vs_opponent(44, c.code, c.sacrifice);
        ASSERT_EQ(batter.batting_vs_pitchers.count, 1);
        const auto* record = static_cast<INDIVIDUAL_BATTING_STATS*>(batter.batting_vs_pitchers.get(0));
        EXPECT_EQ(record->opponent_id, 44);
        EXPECT_EQ(record->ab, c.ab);
        EXPECT_EQ(record->h, c.h);
        EXPECT_EQ(record->hr, c.hr);
    }
    // A long career against one pitcher stops at the counters' top.
    PLAYER batter;
    // Counters that wrapped at 256 would show 300 - 256 = 44 here; they have to stay at 255.
    for (int32_t i = 0; i < 300; i++)
        batter.record_batting_vs_opponent(44, 9, false);
    // A different pitcher still gets a record of his own after the first one is full.
    batter.record_batting_vs_opponent(45, 6, false);
    ASSERT_EQ(batter.batting_vs_pitchers.count, 2);
    const auto* record = static_cast<INDIVIDUAL_BATTING_STATS*>(batter.batting_vs_pitchers.get(0));
    EXPECT_EQ(record->ab, 255);
    EXPECT_EQ(record->hr, 255);
}

// A season's list of pitchers is searched through an index of their ids:
// every pitcher keeps one record however the list was changed behind it.
TEST(VersusPitcherRecords, EachPitcherKeepsOneRecordWhateverChangedTheList)
{
    PLAYER batter;
    // Adds up the at-bats against one pitcher by walking the whole list, without the index under
    // test. It also fails the test unless exactly one record carries the id.
    auto at_bats_against = [&](int32_t id) {
        int total = 0, records = 0;
        for (int32_t i = 0; i < batter.batting_vs_pitchers.count; i++) {
            auto* r = static_cast<INDIVIDUAL_BATTING_STATS*>(batter.batting_vs_pitchers.get(i));
            if (r->opponent_id == id) {
                total += r->ab;
                records++;
            }
        }
        EXPECT_EQ(records, 1) << "pitcher " << id;
        return total;
    };
    // Ids met out of order, twice over, with the game's slot forgotten.
    for (int lap = 0; lap < 2; lap++) {
        for (int32_t id : {500, 7, 260, 3, 999, 42, 7}) {
            // Clearing the remembered slot forces a fresh search each time, as if each plate
            // appearance came in a new game.
            batter.game_block.game_vs_pitcher_slot = 0;
            batter.record_batting_vs_opponent(id, 6, false);
        }
    }
    EXPECT_EQ(batter.batting_vs_pitchers.count, 6);
    // Pitcher 7 comes twice in each of the two laps, which makes 4 at-bats, while the others have
    // 2. Six different ids give six records.
    EXPECT_EQ(at_bats_against(7), 4);
    EXPECT_EQ(at_bats_against(999), 2);

    // An id remapped in place is found under its new id, not copied.
    static_cast<INDIVIDUAL_BATTING_STATS*>(batter.batting_vs_pitchers.get(0))->opponent_id = 8000;
    batter.game_block.game_vs_pitcher_slot = 0;
    batter.record_batting_vs_opponent(8000, 1, false);
    EXPECT_EQ(at_bats_against(8000), 3);
    batter.game_block.game_vs_pitcher_slot = 0;
    // Since 500 no longer exists in the list, this adds a seventh record and does not land on the
    // one now called 8000.
    batter.record_batting_vs_opponent(500, 1, false);  // the old id is new now
    EXPECT_EQ(at_bats_against(500), 1);

    // A list emptied and refilled to the same length.
    batter.batting_vs_pitchers.clear();
    // Seven records again, the number there was before the list was emptied. An index that only
    // compared lengths would take its old entries as still valid.
    for (int32_t id = 1; id <= 7; id++) {
        auto* r = new INDIVIDUAL_BATTING_STATS;
        r->opponent_id = id * 10;
        batter.batting_vs_pitchers.add(r);
    }
    batter.game_block.game_vs_pitcher_slot = 0;
    batter.record_batting_vs_opponent(30, 6, false);
    EXPECT_EQ(batter.batting_vs_pitchers.count, 7);
    EXPECT_EQ(at_bats_against(30), 1);
    // Ids 10 to 70 were added in order, so 70 sits at index 6. An id that is not in the list gives
    // -1.
    EXPECT_EQ(batter.find_batting_vs_slot(70), 6);
    EXPECT_EQ(batter.find_batting_vs_slot(71), -1);
}

TEST(VersusPitcherRecords, WithinAGameNewPitchersAreAddedOnceAndRenumberedOnesFound)
{
    PLAYER batter;
    // Returns how many records carry the id and puts their at-bats into the second argument, which
    // is reset first so that no earlier total leaks in.
    auto records_against = [&](int32_t id, int& at_bats) {
        int records = 0;
        at_bats = 0;
        for (int32_t i = 0; i < batter.batting_vs_pitchers.count; i++) {
            auto* r = static_cast<INDIVIDUAL_BATTING_STATS*>(batter.batting_vs_pitchers.get(i));
            if (r->opponent_id == id) {
                at_bats += r->ab;
                records++;
            }
        }
        return records;
    };
    // One game: the slot stays set from his first plate appearance on.
    for (int32_t id : {500, 7, 260, 7, 500, 3})
        batter.record_batting_vs_opponent(id, 6, false);
    int at_bats = 0;
    EXPECT_EQ(batter.batting_vs_pitchers.count, 4);
    EXPECT_EQ(records_against(500, at_bats), 1);
    EXPECT_EQ(at_bats, 2);

    // Renumbered while his slot is still set: the pitcher is found under
    // his new id, not recorded anew.
    ID_CHANGE_MAP map;
    // The new id comes first and the old one second: what was 500 becomes 600.
    map.add_pair(ID_KIND_PLAYER, 600, 500);
    batter.remap_ids(&map);
    batter.record_batting_vs_opponent(600, 6, false);
    EXPECT_EQ(batter.batting_vs_pitchers.count, 4);
    EXPECT_EQ(records_against(600, at_bats), 1);
    // The two at-bats made under the old id plus the new one.
    EXPECT_EQ(at_bats, 3);
    EXPECT_EQ(records_against(500, at_bats), 0);
}

TEST_F(GameRecordingLeague, AGameLoadedInProgressFindsItsLinesAgain)
{
    SCHEDULED_GAME* game = game_of_type(GAME_TYPE_REGULAR_SEASON);
    // A second game, there to show that relinking picks up only the records of the game in
    // progress.
    SCHEDULED_GAME* other = game_of_type(GAME_TYPE_REGULAR_SEASON);
    player.game_block.game_started = 1;
    // His one rated pitch, so the pitch list rebuilt after loading must again have one entry.
    player.internal_pitching_ratings_pitches.slider = 40;
    enter(game, 6, true);
    player.open_game_pitching_lines(game, true);
    player.record_batting_event(game, single());
    SHORT_BATTING_STATS pa;
    pa.game_id = other->game_id;
    // Put in the kept list alone, as a record from an earlier game would be. The record for the
    // current game below goes into both lists.
    player.plate_appearances.add(new SHORT_BATTING_STATS(pa));
    pa.game_id = game->game_id;
    player.add_plate_appearance_record(pa, true);

    // Saved and loaded: the record is read into a fresh player.
    person_record_version = PERSON_RECORD_VERSION;
    batting_stats_record_version = BATTING_STATS_RECORD_VERSION;
    pitching_stats_record_version = PITCHING_STATS_RECORD_VERSION;
    fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
    MEMORY_DEVICE out;
    ASSERT_TRUE(player.put_to_data_device(&out));
    PLAYER loaded;
    MEMORY_DEVICE in(out.data(), int32_t(out.size()));
    const bool read = loaded.get_from_data_device(&in);
    // Put back before the result is checked, because a failing ASSERT leaves the test at once and
    // later tests would inherit the versions.
    person_record_version = batting_stats_record_version = pitching_stats_record_version =
        fielding_stats_record_version = 1;
    set_random_script(nullptr, 0);
    ASSERT_TRUE(read);

    // Set by hand before relinking, because the position decides which fielding line is linked;
    // the shortstop's is expected below.
    loaded.game_block.game_position = 6;
    loaded.relink_game_lines(game);
    loaded.relink_game_lines(game);  // twice: still one entry per record
    EXPECT_EQ(loaded.game_block.game_season_batting_line, loaded.find_batting_line(LEAGUE_ID, 1, TEAM_ID, 1));
    ASSERT_NE(loaded.game_block.game_batting_line, nullptr);
    EXPECT_EQ(loaded.game_block.game_batting_line->game_id, game->game_id);
    EXPECT_EQ(loaded.game_block.game_batting_line->h, 1);
    ASSERT_NE(loaded.game_block.game_pitching_line, nullptr);
    EXPECT_EQ(loaded.game_block.game_season_pitching_line, loaded.find_pitching_line(LEAGUE_ID, 1, TEAM_ID, 1));
    EXPECT_EQ(loaded.game_block.game_season_fielding_line, loaded.find_fielding_line(LEAGUE_ID, 1, TEAM_ID, 6));
    EXPECT_NE(loaded.game_block.game_season_fielding_line, nullptr);
    EXPECT_EQ(loaded.game_pitch_list.count, 1);
    // Two records are kept, but only the one with this game's id belongs in the game's list.
    EXPECT_EQ(loaded.game_plate_appearances.count, 1);

    // With no opposing pitcher the event touches only the overall and game lines: the saved hit
    // plus this one makes 2, and g stays at 1.
    loaded.game_block.game_opposing_pitcher = nullptr;
    loaded.record_batting_event(game, single());
    EXPECT_EQ(loaded.game_block.game_batting_line->h, 2);
    EXPECT_EQ(loaded.find_batting_line(LEAGUE_ID, 1, TEAM_ID, 1)->h, 2);
    EXPECT_EQ(loaded.find_batting_line(LEAGUE_ID, 1, TEAM_ID, 1)->g, 1);
    loaded.clear_game_plate_appearances();
    // Letting go of the game's list must leave both kept records alone, the relinked one included.
    EXPECT_EQ(loaded.plate_appearances.count, 2);
    loaded.clear_game_block();
}

TEST(GamePitchList, OffersThePitchesInTheGameCoresOrder)
{
    struct CASE {
        uint8_t ground_fly;
        uint8_t fastball;
        std::vector<int32_t> kinds;
    };
    // At a ground_fly of 60 kind 7 moves up to second place; at 59 it comes after 8. With no
    // fastball, kind 1 drops out and kind 10 moves up behind 9.
    for (const CASE& c : {CASE{60, 50, {9, 7, 1, 6, 3, 2, 8, 4, 11, 5, 10, 12}},
                          CASE{59, 50, {9, 1, 6, 3, 2, 8, 7, 4, 11, 5, 10, 12}},
                          CASE{59, 0, {9, 10, 6, 3, 2, 8, 7, 4, 11, 5, 12}}}) {
        PLAYER pitcher;
        pitcher.internal_pitching_ratings_misc.ground_fly = c.ground_fly;
        // Each rating equals its kind's number, apart from the fastball, so an entry that paired a
        // kind with the wrong rating would show at once.
        pitcher.internal_pitching_ratings_pitches = {c.fastball, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        pitcher.build_game_pitch_list();
        std::vector<int32_t> kinds;
        for (int32_t i = 0; i < pitcher.game_pitch_list.count; i++) {
            const auto* entry = static_cast<GAME_PITCH_ENTRY*>(pitcher.game_pitch_list.get(i));
            kinds.push_back(entry->pitch_kind);
            EXPECT_EQ(entry->rating, entry->pitch_kind == 1 ? c.fastball : entry->pitch_kind);
        }
        EXPECT_EQ(kinds, c.kinds);
        pitcher.build_game_pitch_list();  // rebuilt, not appended
        EXPECT_EQ(pitcher.game_pitch_list.count, int32_t(c.kinds.size()));
        // A smaller repertoire leaves none of the last list behind.
        pitcher.internal_pitching_ratings_pitches = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        pitcher.build_game_pitch_list();
        ASSERT_EQ(pitcher.game_pitch_list.count, 1);
        const auto* only = static_cast<GAME_PITCH_ENTRY*>(pitcher.game_pitch_list.get(0));
        EXPECT_EQ(only->pitch_kind, 3);
        EXPECT_EQ(only->rating, 7);
    }
}
