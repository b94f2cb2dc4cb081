#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/game/game_setup_test_world.h"
#include "model/player/batting_stats.h"

namespace {

constexpr int WEDNESDAY = 3;  // the fixture's day, 0 = Sunday

class GameLineups : public GameSetupWorld {
protected:
    // Both starters chosen, then the home side's lineup built and completed
    // by the computer.
    void build_home(bool complete = true)
    {
        create();
        for (int side = 0; side < 2; side++) {
            game->take_planned_starting_pitcher(side);
            game->choose_starting_pitcher(side);
        }
        game->build_game_lineup(AWAY);
        game->complete_computer_lineup(AWAY);
        game->build_game_lineup(HOME);
        if (complete)
            game->complete_computer_lineup(HOME);
    }

    int count_position(int position)
    {
        int n = 0;
        for (const LINEUP_SPOT& spot : home->game_lineup)
            n += spot.position == position;
        return n;
    }

    void add_result(int day, int month)
    {
        auto* result = new GAME_RESULT;
        result->day = static_cast<uint8_t>(day);
        result->month = static_cast<uint8_t>(month);
        home->game_results.add(result);
    }

    // A day lineup of the generated hitters in their positions, with these
    // spots left empty.
    void plan_day(std::initializer_list<int> gaps)
    {
        home->use_seven_day_lineups = 1;
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
            home->seven_day_lineups[WEDNESDAY][spot] = LINEUP_SPOT{hitter(home, spot), static_cast<uint8_t>(2 + spot % 8)};
        for (int spot : gaps)
            home->seven_day_lineups[WEDNESDAY][spot] = LINEUP_SPOT{};
    }
};

TEST_F(GameLineups, ADayLineupWithFourGapsIsSetAsideAndWithThreeTheLastGapIsThePitchers)
{
    plan_day({1, 4, 6, 8});
    build_home(false);
    EXPECT_EQ(game->used_day_lineup[HOME], 0);
    EXPECT_EQ(home->game_lineup[1].player_id, home->lineups[0][1].player_id) << "the stored lineup";

    plan_day({1, 4, 6});
    home->seven_day_lineups[WEDNESDAY][8] = LINEUP_SPOT{hitter(home, 8), 8};
    build_home();
    EXPECT_EQ(game->used_day_lineup[HOME], 1);
    EXPECT_EQ(game->pitcher_spot[HOME], 6);
    EXPECT_EQ(home->game_lineup[6].player_id, 0);
    EXPECT_NE(home->game_lineup[1].player_id, 0) << "filled";
    EXPECT_NE(home->game_lineup[4].player_id, 0) << "filled";
    for (int position = 2; position <= 9; position++)
        EXPECT_EQ(count_position(position), 1) << position;

    // At the start of play the pitcher takes his spot.
    game->check_starting_pitcher();
    game->check_lineup_spots();
    EXPECT_EQ(home->game_lineup[6].player_id, home->position_players[1]);
    EXPECT_EQ(home->game_lineup[6].position, 1);
}

TEST_F(GameLineups, AStoredDesignatedHitterIsDroppedWithoutTheDhAndTheFillerTakesTheMissingPosition)
{
    // Spot 2 names a DH where the third baseman belongs; spot 8 the pitcher.
    LINEUP_SPOT* stored = home->lineups[0];
    stored[2].position = 10;
    stored[8] = LINEUP_SPOT{rotation(home, 0), 1};
    build_home();
    EXPECT_EQ(game->use_dh[HOME], 0);
    EXPECT_EQ(game->pitcher_spot[HOME], 8);
    EXPECT_EQ(count_position(10), 0);
    EXPECT_EQ(count_position(4), 1) << "the filler plays the position the DH left";
    EXPECT_EQ(game->first_missing_position(HOME), 0);
    EXPECT_EQ(home->game_lineup[2].position, 4);
    EXPECT_NE(home->game_lineup[2].player_id, 0);
}

TEST_F(GameLineups, FillingTheDesignatedHitterIntoThePitchersSpotSwitchesToTheDh)
{
    build_home(false);
    game->use_dh[HOME] = 1;
    for (int spot = 0; spot < 8; spot++)
        home->game_lineup[spot] = LINEUP_SPOT{hitter(home, spot), static_cast<uint8_t>(2 + spot)};
    home->game_lineup[8] = LINEUP_SPOT{};
    game->pitcher_spot[HOME] = 8;
    game->complete_computer_lineup(HOME);
    EXPECT_EQ(game->use_dh[HOME], 1);
    EXPECT_EQ(game->pitcher_spot[HOME], -1);
    EXPECT_EQ(home->game_lineup[8].position, 10);
    EXPECT_NE(home->game_lineup[8].player_id, 0);
}

TEST_F(GameLineups, ABackupStartsAfterEnoughTeamGameDaysAndNeverTheDayAfterHisStart)
{
    // Team games in June on these days (the 3rd and 6th are off days).
    for (int day : {1, 2, 4, 5, 7, 8, 9})
        add_result(day, 6);
    build_home();
    const struct {
        int start_day;
        bool starts;
    } cases[] = {
        {2, true},   // six game days ago: five since
        {4, true},   // five ago: four since, enough for every fifth game
        {7, false},  // three ago
        {9, false},  // yesterday
        {10, false}, // today
    };
    for (const auto& c : cases) {
        CALENDAR_DATE start;
        start.set_date(6, 2015, c.start_day);
        EXPECT_EQ(game->backup_rested_enough(HOME, &start, 5), c.starts) << c.start_day;
    }
    // With no start known, the team's games so far decide.
    EXPECT_TRUE(game->backup_rested_enough(HOME, nullptr, 5));
    EXPECT_FALSE(game->backup_rested_enough(HOME, nullptr, 9));
}

// A backup who starts every fifth game waits for four team game days after
// his newest start at the position, read from his kept game lines: the day
// after a start he sits however many games the club has played.
TEST_F(GameLineups, AUsageFiveBackupWhoStartedYesterdaySitsTodayAfterTenTeamGames)
{
    add_result(31, 5);
    for (int day = 1; day <= 9; day++)
        add_result(day, 6);  // ten team games; today is the 10th
    PLAYER* backup = player(hitter(home, 9));  // a bench player
    auto game_on = [&](int day) {
        auto* played = new SCHEDULED_GAME;
        played->league_id = 1;
        played->home_team = 1;
        played->away_team = 2;
        played->day = static_cast<uint8_t>(day);
        played->month = 6;
        played->year = 2015;
        database->world->add_scheduled_game(played);
        return played->game_id;
    };
    const int32_t yesterday = game_on(9);
    const int32_t june_3 = game_on(3);
    constexpr int32_t GONE = 999999;  // a scheduled game no longer kept
    auto start = [](int32_t game_id, int position) {
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = game_id;
        line->position = static_cast<int16_t>(position);
        line->g = line->gs = 1;
        return line;
    };
    const struct {
        const char* what;
        std::vector<BASIC_BATTING_STATS*> lines;  // oldest first
        bool starts;
    } cases[] = {
        {"started yesterday", {start(june_3, 4), start(yesterday, 4)}, false},
        {"started six game days ago", {start(june_3, 4)}, true},
        {"yesterday at another position", {start(june_3, 4), start(yesterday, 6)}, true},
        {"yesterday off the bench", {start(june_3, 4), [&] {
             BASIC_BATTING_STATS* line = start(yesterday, 4);
             line->gs = 0;
             return line;
         }()},
         true},
        {"yesterday's game no longer kept", {start(june_3, 4), start(GONE, 4)}, true},
        {"no start kept: the club's ten games", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (BASIC_BATTING_STATS* line : c.lines)
            backup->batting_game_logs.add(line);
        build_home(false);
        game->stats_detail = 1;

        // The computer's lineup: he takes the second baseman's spot only on
        // his day.
        int spot = 0;
        while (spot < TEAM_LINEUP_SPOTS && home->game_lineup[spot].position != 4)
            spot++;
        ASSERT_LT(spot, TEAM_LINEUP_SPOTS);
        const int32_t regular = home->game_lineup[spot].player_id;
        home->depth_charts[game->lineup_kind(HOME)][4].backups[0] = DEPTH_CHART_BACKUP{backup->id, 5, 0};
        game->complete_computer_lineup(HOME);
        EXPECT_EQ(home->is_in_game_lineup(backup->id), c.starts);
        EXPECT_EQ(home->is_in_game_lineup(regular), !c.starts);
        EXPECT_EQ(game->backup_starts_today(HOME, 4, 5, backup), c.starts);

        backup->batting_game_logs.remove_all();  // the list owns its lines
    }
}

TEST_F(GameLineups, DamagedSeasonGamesAreLeftOutOfTheGameDays)
{
    add_result(40, 6);
    add_result(3, 13);
    add_result(255, 255);
    add_result(12, 5);
    build_home();
    EXPECT_EQ(game->team_games[HOME], 1);
    EXPECT_EQ(game->game_days[HOME][12][5], 1);
    // Built once per game: a second pass does not count the games again.
    game->complete_computer_lineup(HOME);
    EXPECT_EQ(game->team_games[HOME], 1);
}

TEST_F(GameLineups, InSpringTrainingAComputerClubJudgesEveryBackupAsEveryThirdGame)
{
    scheduled->game_type = GAME_TYPE_SPRING_TRAINING;
    build_home(false);
    game->stats_detail = 0;
    PLAYER* backup = player(hitter(home, 10));
    // Rolls of 33 and 34 out of 100 around the chance of one in three.
    const int32_t rolls[] = {10649, 10977};
    for (int usage : {0, 5, 20}) {
        set_random_script(rolls, 2);
        EXPECT_TRUE(game->backup_starts_today(HOME, 4, usage, backup)) << usage;
        EXPECT_FALSE(game->backup_starts_today(HOME, 4, usage, backup)) << usage;
    }
    // A human's club keeps its own settings: every fifth game is a 20 in 100.
    home->human_team = 1;
    set_random_script(rolls, 1);
    EXPECT_FALSE(game->backup_starts_today(HOME, 4, 5, backup));
    EXPECT_FALSE(game->backup_starts_today(HOME, 4, 1, backup)) << "usage below 2 never by turn";
}

TEST_F(GameLineups, ABackupForTheLeadoffHitterBatsSixthAndTheSixthHitterLeadsOff)
{
    const int32_t leadoff = hitter(home, 0);
    const int32_t sixth = hitter(home, 6);
    const int32_t backup = hitter(home, 9);  // a bench player
    home->depth_charts[0][2].backups[0] = DEPTH_CHART_BACKUP{backup, 1, 0};
    build_home(false);
    player(leadoff)->game_block.game_tired = 1;  // the regular is tired: usage 1 starts the backup
    game->complete_computer_lineup(HOME);
    EXPECT_EQ(home->game_lineup[6].player_id, backup);
    EXPECT_EQ(home->game_lineup[6].position, 2);
    EXPECT_EQ(home->game_lineup[0].player_id, sixth);
    for (const LINEUP_SPOT& spot : home->game_lineup)
        EXPECT_NE(spot.player_id, leadoff);
}

TEST_F(GameLineups, ANewMiddleOrderHitterMovesDownToSixthPastThePitchersSpot)
{
    // No DH; the pitcher bats fifth (spot 4) and the regular in spot 2 is
    // worn out: his replacement moves to spot 6 and the pitcher's spot stays.
    LINEUP_SPOT* stored = home->lineups[0];
    stored[8] = stored[4];
    stored[4] = LINEUP_SPOT{};
    const int32_t hurt = stored[2].player_id;
    const int32_t below[] = {stored[3].player_id, stored[5].player_id, stored[6].player_id};
    build_home(false);
    ASSERT_EQ(game->pitcher_spot[HOME], 4);
    player(hurt)->game_block.game_readiness = 5;
    game->complete_computer_lineup(HOME);
    EXPECT_EQ(home->game_lineup[2].player_id, below[0]);
    EXPECT_EQ(home->game_lineup[3].player_id, below[1]);
    EXPECT_EQ(home->game_lineup[5].player_id, below[2]);
    EXPECT_EQ(home->game_lineup[4].player_id, 0) << "the pitcher's spot";
    EXPECT_NE(home->game_lineup[6].player_id, 0);
    EXPECT_NE(home->game_lineup[6].player_id, hurt);
}

TEST_F(GameLineups, AtTheStartOfPlayEverySpotIsPlacedAndAUsedDayLineupIsCleared)
{
    plan_day({8});
    home->clear_lineup_after_use = 1;
    home->seven_day_starters[WEDNESDAY] = rotation(home, 2);
    build_home();
    game->check_starting_pitcher();
    game->check_lineup_spots();
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        const LINEUP_SPOT& entry = home->game_lineup[spot];
        PLAYER* p = player(entry.player_id);
        ASSERT_NE(p, nullptr) << spot;
        EXPECT_EQ(home->position_players[entry.position], entry.player_id) << spot;
        EXPECT_EQ(p->game_block.game_started, 1);
        EXPECT_EQ(p->game_block.fielder_introduced, 1) << spot;
        EXPECT_EQ(p->game_block.fielder_logged, 1) << spot;
        EXPECT_EQ(game->spot_players[HOME][spot][0], p);
        if (entry.position != 1) {
            EXPECT_EQ(p->game_block.game_position, entry.position);
            EXPECT_EQ(p->game_block.game_positions_played[0], entry.position);
        }
    }
    EXPECT_EQ(home->position_players[1], rotation(home, 2));
    EXPECT_EQ(home->seven_day_starters[WEDNESDAY], 0);
    for (const LINEUP_SPOT& spot : home->seven_day_lineups[WEDNESDAY])
        EXPECT_EQ(spot.player_id, 0);
}

TEST_F(GameLineups, AnEmptySpotWithTheDhIsReportedAndSkipped)
{
    build_home(false);
    game->use_dh[HOME] = 1;
    // The stored lineup left the ninth spot to the pitcher; with the DH a
    // hitter takes it and only the third spot stays empty.
    home->game_lineup[8] = home->lineups[2][8];
    home->game_lineup[3] = LINEUP_SPOT{};
    set_message_box_answer_provider(&GameSetupWorld::capture);
    game->auto_play = 0;
    game->check_starting_pitcher();
    game->check_lineup_spots();
    ASSERT_EQ(captured().size(), 1u);
    EXPECT_EQ(captured()[0], "EMPTY LINEUP SPOT!");
    EXPECT_EQ(game->spot_player_count[HOME][3], 0);
}

TEST_F(GameLineups, AGamePlaysFromTheBuiltLineups)
{
    create();
    ASSERT_TRUE(game->setup_game());
    game->start_game();
    for (int side = 0; side < 2; side++)
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
            EXPECT_NE(game->lineup_player(side, spot), nullptr) << side << spot;
    EXPECT_EQ(game->side_pitcher[HOME], player(home->position_players[1]));
    for (int pitch = 0; pitch < 100000 && !game->game_over; pitch++)
        game->sim_one_pitch(0);
    EXPECT_EQ(game->game_over, 1);
}

// The starters are the lineup the broadcast opens with: a watched game in
// which nobody comes in never names a "new" fielder, in the log or on air.
TEST_F(GameLineups, AWatchedGameWithoutChangesAnnouncesNoNewFielder)
{
    database->world->settings.injuries_enabled = 0;
    create();
    ASSERT_TRUE(game->setup_game());
    game->auto_play = 0;
    // Both managers are the user's, who makes no change.
    game->human_substitutions[AWAY] = game->human_substitutions[HOME] = 1;
    game->start_game();
    ASSERT_EQ(game->write_log, 1);
    for (int side = 0; side < 2; side++)
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
            const PLAYER* p = game->lineup_player(side, spot);
            ASSERT_NE(p, nullptr) << side << " " << spot;
            EXPECT_EQ(p->game_block.fielder_introduced, 1) << side << " " << spot;
            EXPECT_EQ(p->game_block.fielder_logged, 1) << side << " " << spot;
        }
    std::vector<std::string> announced;
    const auto is_announcement = [](const char* text) {
        return std::strstr(text, "Now at ") || std::strstr(text, "Now in ");
    };
    for (int pitch = 0; pitch < 2000 && !game->game_over; pitch++) {
        game->sim_one_pitch(0);
        for (int i = 0; i < game->play_line_count(); i++)
            if (is_announcement(game->play_line_text(i)))
                announced.emplace_back(game->play_line_text(i));
        game->end_current_play();
    }
    EXPECT_EQ(game->game_over, 1);
    ASSERT_GT(game->log_line_count(), 100);
    for (int32_t i = 0; i < game->log_line_count(); i++) {
        KELM_STRING text;
        if (game->log_line_text(i, &text) && is_announcement(text.c_str()))
            announced.emplace_back(text.c_str());
    }
    EXPECT_TRUE(announced.empty()) << announced.size() << " lines, the first: " << announced.front();
}

// Each pitch asks whom the log has not named yet. A fielder who comes in
// is named once, however long the lineup stood before him (the game keeps
// the lineup whose fielders were all named); fielders who only trade
// positions were named already.
TEST_F(GameLineups, AFielderWhoComesInIsNamedInTheLogOnce)
{
    create();
    ASSERT_TRUE(game->setup_game());
    game->start_game();
    ASSERT_EQ(game->write_log, 1);
    const auto lines_naming = [&](const char* wanted) {
        int n = 0;
        for (int32_t i = 0; i < game->log_line_count(); i++) {
            KELM_STRING text;
            n += game->log_line_text(i, &text) && std::strstr(text.c_str(), wanted) != nullptr;
        }
        return n;
    };
    TEAM* fielding = game->teams[game->fielding_side];
    const auto spot_at = [&](int position) {
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
            if (fielding->game_lineup[spot].position == position)
                return spot;
        return -1;
    };
    for (int pitch = 0; pitch < 5; pitch++)
        game->announce_new_players();
    const int32_t lines_before = game->log_line_count();

    struct CASE {
        const char* change;
        int moved_lines;  // new lines of the log
    };
    const CASE cases[] = {
        {"the shortstop and the second baseman trade places", 0},
        {"a bench player takes over at short", 1},
        {"nothing more", 0},
    };
    int32_t expected = lines_before;
    for (const CASE& c : cases) {
        const std::string change = c.change;
        if (change.find("trade") != std::string::npos) {
            const int short_spot = spot_at(6);
            const int second_spot = spot_at(4);
            ASSERT_GE(short_spot, 0);
            ASSERT_GE(second_spot, 0);
            fielding->game_lineup[short_spot].position = 4;
            fielding->game_lineup[second_spot].position = 6;
        } else if (change.find("bench") != std::string::npos) {
            PLAYER* bench = player(hitter(fielding, 12));
            ASSERT_NE(bench, nullptr);
            ASSERT_EQ(bench->game_block.fielder_logged, 0);
            fielding->game_lineup[spot_at(6)].player_id = bench->id;
        }
        game->announce_new_players();
        expected += c.moved_lines;
        EXPECT_EQ(game->log_line_count(), expected) << c.change;
    }
    EXPECT_EQ(lines_naming("Now at SS"), 1);
}

}  // namespace
