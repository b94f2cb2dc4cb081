/*
 * Builds small games between two generated teams, closes them with finish_game or asks for their
 * box score, and checks what is left in the database, the scheduled game, the teams and the
 * players. The fixture makes a fresh current database for each test and registers a writer that
 * records file names instead of producing pages. Each new game replaces the fixture's scheduled
 * game pointer, so checks on it concern the latest game. That scheduled game is handed to the
 * world and is still read after the game itself has been deleted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/world.h"

namespace {

// At file level because note_page, a plain function, has no fixture to reach. It keeps growing
// until cleared, so tests that count pages empty it first.
std::vector<std::string> pages_written;

bool note_page(GAME*, const char* file_name)
{
    pages_written.emplace_back(file_name);
    return true;
}

// Two teams of league 1; each game is built from its scheduled game and
// closed at once.
class GameEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("GameEnd.lg");
        add_two_generated_teams(database, 1);
        home = database->get_team(1);
        // The narrowest setting, so a page has to come from something the test itself changes.
        database->world->settings.box_scores_from = SCOPE_NONE;
        pages_written.clear();
        set_box_score_writer(note_page);
    }

    void TearDown() override
    {
        // The writer and current_database are globals that outlive the fixture; both are reset so
        // that the next test finds neither this writer nor a deleted database.
        set_box_score_writer(nullptr);
        delete database;
        current_database = nullptr;
    }

    // A finished game of that kind; the caller closes and deletes it.
    GAME* make_game(int16_t type = GAME_TYPE_REGULAR_SEASON)
    {
        scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->game_type = type;
        database->world->add_scheduled_game(scheduled);
        GAME* game = scheduled->create_game(&options);
        // Nine is the largest number of innings that still counts towards the average length.
        scheduled->innings = 9;
        scheduled->runs[1] = 2;
        game->game_over = 1;
        return game;
    }

    // For tests that need no change to the game between building and closing it; the results are
    // read from scheduled or the teams afterwards.
    void play(int16_t type = GAME_TYPE_REGULAR_SEASON)
    {
        GAME* game = make_game(type);
        game->finish_game();
        delete game;
    }

    DATABASE* database = nullptr;
    TEAM* home = nullptr;
    GAME_OPTIONS options;
    SCHEDULED_GAME* scheduled = nullptr;
};

TEST_F(GameEnd, OnlyGamesOfNineInningsOrFewerCountInTheAverageLength)
{
    const struct {
        uint8_t innings;
        int32_t seconds;
        int32_t sum, count;
    } cases[] = {{9, 10770, 180, 1}, {10, 12000, 180, 1}, {8, 89, 181, 2}, {9, 0, 181, 3}};
    for (const auto& c : cases) {
        GAME* game = make_game();
        scheduled->innings = c.innings;
        game->game_seconds = c.seconds;
        game->finish_game();
        delete game;
        EXPECT_EQ(database->game_length_sum, c.sum) << c.seconds;
        EXPECT_EQ(database->game_length_count, c.count) << c.seconds;
        // A game left out of the average is closed like the others.
        EXPECT_EQ(scheduled->played, 1);
        EXPECT_EQ(scheduled->in_progress, 0);
    }
}

// The scheduled game keeps the recap the user wrote during the game; a
// game without one leaves the text the scheduled game already holds (the
// recap dialog may have written it).
TEST_F(GameEnd, TheScheduledGameTakesAWrittenRecap)
{
    GAME* game = make_game();
    game->recap_subject.set("Walk-off in the ninth");
    game->recap_text.set("The home side won it late.");
    game->finish_game();
    delete game;
    EXPECT_STREQ(scheduled->recap_text.c_str(), "The home side won it late.");

    game = make_game();
    // Set after make_game, which has just put a new scheduled game in place; the game's own recap
    // stays empty.
    scheduled->recap_text.set("Written afterwards.");
    game->finish_game();
    delete game;
    EXPECT_STREQ(scheduled->recap_text.c_str(), "Written afterwards.");
}

TEST_F(GameEnd, TheRotationTurnsAndComesBackToTheFirstStarter)
{
    home->rotation_size = 5;
    // Slot 4 of 5 moves to 5, and the next game wraps round to 1, not 0.
    home->next_starter_slot = 4;
    play();
    EXPECT_EQ(home->next_starter_slot, 5);
    play();
    EXPECT_EQ(home->next_starter_slot, 1);
}

TEST_F(GameEnd, SuspensionsCountDownInGamesThatCount)
{
    PLAYER* suspended = database->get_player(home->rosters[ROSTER_ACTIVE][20]);
    suspended->suspended = 1;
    suspended->suspension_games = 2;
    // Neither kind of game serves a suspension, so both games are still to come.
    play(GAME_TYPE_EXHIBITION);
    play(GAME_TYPE_SPRING_TRAINING);
    EXPECT_EQ(suspended->suspension_games, 2);

    // Suspended in this very game: it does not count for him.
    GAME* game = make_game();
    // finish_game notes his id before it clears the flag, so he is skipped in the countdown and
    // yet ends with the flag at 0.
    suspended->game_block.suspended_in_game = 1;
    game->finish_game();
    delete game;
    EXPECT_EQ(suspended->suspension_games, 2);
    EXPECT_EQ(suspended->game_block.suspended_in_game, 0);

    // Values after each of three playoff games: the counter reaches 0 in the second, but the
    // suspended flag falls only in the third.
    const int16_t counts[] = {1, 0, 0};
    const uint8_t flags[] = {1, 1, 0};
    for (int i = 0; i < 3; ++i) {
        play(GAME_TYPE_PLAYOFF);
        EXPECT_EQ(suspended->suspension_games, counts[i]) << i;
        EXPECT_EQ(suspended->suspended, flags[i]) << i;
    }
}

TEST_F(GameEnd, BoxScoresFollowTheSettingTheViewerAndTheForce)
{
    // Watching the game, force or an all-star game each overcome SCOPE_NONE, while no_reports
    // beats them and the widest setting. The last two rows rest on the test league: it counts as
    // major, but neither team is human.
    const struct {
        uint8_t setting;
        uint8_t auto_play, no_reports;
        bool force;
        int16_t type;
        bool written;
    } cases[] = {
        {SCOPE_NONE, 1, 0, false, GAME_TYPE_REGULAR_SEASON, false},
        {SCOPE_NONE, 0, 0, false, GAME_TYPE_REGULAR_SEASON, true},
        {SCOPE_NONE, 1, 0, true, GAME_TYPE_REGULAR_SEASON, true},
        {SCOPE_NONE, 1, 0, false, GAME_TYPE_ALL_STAR, true},
        {SCOPE_NONE, 0, 1, true, GAME_TYPE_ALL_STAR, false},
        {SCOPE_ALL_LEAGUES, 1, 1, false, GAME_TYPE_REGULAR_SEASON, false},
        {SCOPE_ALL_LEAGUES, 1, 0, false, GAME_TYPE_REGULAR_SEASON, true},
        {SCOPE_ALL_MAJOR_LEAGUES, 1, 0, false, GAME_TYPE_REGULAR_SEASON, true},
        {SCOPE_HUMAN_TEAMS, 1, 0, false, GAME_TYPE_REGULAR_SEASON, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.setting) << " auto " << int(c.auto_play) << " none "
                                        << int(c.no_reports) << " force " << c.force);
        database->world->settings.box_scores_from = c.setting;
        GAME* game = make_game(c.type);
        game->auto_play = c.auto_play;
        game->no_reports = c.no_reports;
        pages_written.clear();
        // Called directly, without finish_game, so that force can be varied.
        game->write_box_score(c.force);
        EXPECT_EQ(pages_written.size(), c.written ? 1u : 0u);
        EXPECT_EQ(scheduled->box_score_saved, c.written ? 1 : 0);
        if (c.written) {
            // Checked only when a page is expected, since the vector is otherwise empty and has no
            // first element.
            EXPECT_EQ(pages_written[0], "game_box_" + std::to_string(scheduled->game_id) + ".html");
        }
        delete game;
    }
    // A page the writer could not write is not taken as saved.
    set_box_score_writer([](GAME*, const char*) { return false; });
    // Setting and force both ask for the page, so only the failing writer can keep box_score_saved
    // at 0.
    database->world->settings.box_scores_from = SCOPE_ALL_LEAGUES;
    GAME* failing = make_game();
    failing->write_box_score(true);
    EXPECT_EQ(scheduled->box_score_saved, 0);
    delete failing;
    set_box_score_writer(note_page);

    // finish_game never forces.
    database->world->settings.box_scores_from = SCOPE_NONE;
    pages_written.clear();
    play();
    EXPECT_TRUE(pages_written.empty());
}

TEST_F(GameEnd, PlayersLoseTheirGameStateAndTemporaryPlayersAreNamedByNoId)
{
    GAME* game = make_game();
    PLAYER* temporary = database->get_player(home->rosters[ROSTER_ACTIVE][11]);
    temporary->is_ghost_player = 1;
    scheduled->winning_pitcher = temporary->id;
    // An ordinary pitcher as the counterpart: his id must survive while the temporary player's is
    // zeroed.
    scheduled->losing_pitcher = home->pitching_slots[0];
    PLAYER* hitter = database->get_player(home->rosters[ROSTER_ACTIVE][14]);
    auto* line = new BASIC_BATTING_STATS;
    // The list owns the line from here on, so the test does not delete it, and must not touch it
    // once finish_game has removed it.
    hitter->batting_game_logs.add(line);
    hitter->game_block.game_batting_line = line;
    hitter->game_block.error_free_bases = 2;
    hitter->add_plate_appearance_record(SHORT_BATTING_STATS{}, false);
    // At detail 0 the line is taken out of the list as well as unlinked from the game block.
    game->stats_detail = 0;
    game->finish_game();
    delete game;

    EXPECT_EQ(scheduled->winning_pitcher, 0);
    EXPECT_EQ(scheduled->losing_pitcher, home->pitching_slots[0]);
    EXPECT_EQ(hitter->batting_game_logs.count, 0);
    EXPECT_EQ(hitter->game_block.game_batting_line, nullptr);
    EXPECT_EQ(hitter->game_block.error_free_bases, 0);
    EXPECT_EQ(hitter->game_plate_appearances.count, 0);

    // With game lines kept they stay in the player's list.
    game = make_game();
    // A new line is needed, as the first one went with the previous game.
    line = new BASIC_BATTING_STATS;
    hitter->batting_game_logs.add(line);
    hitter->game_block.game_batting_line = line;
    game->stats_detail = 1;
    game->finish_game();
    delete game;
    EXPECT_EQ(hitter->batting_game_logs.count, 1);
}

// The last plate appearance has no next batter to end its pitches: the end
// of the game does, keeping the speed of the last one.
TEST_F(GameEnd, TheLastPlateAppearancesPitchesEndWithTheGame)
{
    GAME* game = make_game();
    game->at_bat_pitches[0].speed = 91;
    game->at_bat_pitches[1].speed = 84;
    game->at_bat_pitch_count = 2;
    // The game is deleted only after the checks, because they read its own fields. Of the two
    // pitches the later, 84, must remain as the last speed.
    game->finish_game();
    EXPECT_EQ(game->at_bat_pitch_count, 0);
    EXPECT_EQ(game->last_pitch_speed, 84);
    delete game;
}

}  // namespace
