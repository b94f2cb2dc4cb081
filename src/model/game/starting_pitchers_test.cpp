/*
 * Checks how a starting pitcher is planned, confirmed or replaced, how a free player is found for
 * a position, and how players are entered into a game. The tests change the clubs, players and
 * league supplied by GameSetupWorld, then call the game's methods directly or run a full setup.
 * Calls to create() come before work on the game object, and the planning step comes before the
 * choosing step. Message boxes are captured where an error is expected, so that its text can be
 * compared.
 */
#include <gtest/gtest.h>

#include "model/game/game_setup_test_world.h"
#include "model/game/game_sides.h"
#include "model/league/league_historical_lineup.h"

namespace {

// home_starter() calls create() on each use, so a test can alter the club between calls and
// compare the two answers.
class StartingPitchers : public GameSetupWorld {
protected:
    // The home side's planned starter, confirmed or replaced as a computer
    // (or human) manager would.
    int32_t home_starter()
    {
        create();
        game->take_planned_starting_pitcher(HOME);
        game->choose_starting_pitcher(HOME);
        return home->position_players[1];
    }
};

TEST_F(StartingPitchers, AClinchedClubRestsItsTopStartersOverTheLastGames)
{
    // A magic number of 0 or less marks the club as clinched. Together with a rotation of 5 it
    // makes the rest begin when fewer than 4 games are left.
    home->standing.magic_number = 0;
    home->rotation_size = 5;
    home->next_starter_slot = 1;
    const int32_t ace = rotation(home, 0);
    const struct {
        int16_t played;
        bool kept;
    } cases[] = {{159, false}, {158, true}};  // three games left, then four
    for (const auto& c : cases) {
        home->standing.g = c.played;
        const int32_t starter = home_starter();
        EXPECT_EQ(starter == ace, c.kept) << c.played;
        // Resting the ace must still leave the club with a real starter, not with 0.
        EXPECT_GT(starter, 0);
        EXPECT_EQ(home->game_starting_pitcher_id, starter);
    }
    // The rule holds only in the regular season and for a clinched club.
    home->standing.g = 159;
    // Still three games left, but the playoffs have begun, so the ace pitches.
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_EQ(home_starter(), ace);
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    home->standing.magic_number = 2;
    EXPECT_EQ(home_starter(), ace);
}

TEST_F(StartingPitchers, ADayToDayStarterStaysOnlyForAHumanManager)
{
    // Slot 2 is the second place in the rotation, since slots count from 1.
    home->next_starter_slot = 2;
    PLAYER* starter = player(rotation(home, 1));
    starter->injury_is_injured = 1;
    starter->injury_dtd_injury = 1;
    // An effect of 10 leaves him available, so the planning step still names him. Only the
    // confirming step separates the computer, which replaces any injured starter, from the human.
    starter->dtd_injury_effect = 10;
    EXPECT_NE(home_starter(), starter->id) << "computer";
    options.human_control[HOME] = 1;
    EXPECT_EQ(home_starter(), starter->id) << "human";
    // Hurt beyond day-to-day he is never planned, human or not.
    starter->injury_dtd_injury = 0;
    EXPECT_NE(home_starter(), starter->id);
}

TEST_F(StartingPitchers, TheSevenDayStarterStartsTiredUnlessTheClubSitsTiredStarters)
{
    home->use_seven_day_lineups = 1;
    const int32_t planned = reliever(home, 2);
    // Index 3 is weekday 4 less one, as day_index counts.
    home->seven_day_starters[3] = planned;  // Wednesday
    tire(player(planned));
    // The club does not sit tired starters, so he is confirmed without a look at his fatigue.
    EXPECT_EQ(home_starter(), planned);
    // Now the planning step turns him down and leaves 0. Since a starter is named for the day, the
    // search that follows also passes over the rotation and looks for another pitcher.
    home->sit_tired_starter = 1;
    const int32_t other = home_starter();
    EXPECT_NE(other, planned);
    EXPECT_GT(other, 0);
    EXPECT_EQ(player(other)->position, 1);
}

TEST_F(StartingPitchers, ARosterWithoutPitchersStartsAPositionPlayerAndAnEmptyOneNobody)
{
    create();
    PTRARRAY& roster = home->game_roster_list;
    // Runs backwards, because removing an entry moves the later ones down and a forward loop would
    // skip the next man.
    for (int i = roster.count - 1; i >= 0; i--)
        if (static_cast<PLAYER*>(roster.data[i])->position == 1)
            roster.remove_at(i);
    // All the passes that want a pitcher fail, so the man with the most stamina is returned.
    const int32_t found = game->find_player_for_position(HOME, 1);
    ASSERT_GT(found, 0);
    EXPECT_NE(player(found)->position, 1);

    roster.remove_all();
    // An empty roster gives -1 for the pitcher; unlike a fielding position, it does not lead to a
    // new player.
    EXPECT_EQ(game->find_player_for_position(HOME, 1), -1);
    set_message_box_answer_provider(&GameSetupWorld::capture);
    // With auto_play off the error goes to a message box, which the capture function records.
    game->auto_play = 0;
    home->position_players[1] = 0;
    game->choose_starting_pitcher(HOME);
    EXPECT_EQ(home->position_players[1], 0);
    ASSERT_EQ(captured().size(), 1u);
    EXPECT_EQ(captured()[0], "Home: No starting pitcher found! Roster is empty");
    // In a background game the error is only logged: nothing waits on a box.
    game->auto_play = 1;
    game->choose_starting_pitcher(HOME);
    // Still one box: the second failure went to the log.
    EXPECT_EQ(captured().size(), 1u);
}

TEST_F(StartingPitchers, AStarterEntersWithHisBudgetCutByHeatAndCold)
{
    PLAYER* starter = player(rotation(home, 0));
    // Rested, stamina 83 gives him a budget of exactly 100 pitches.
    starter->internal_pitching_ratings_misc.stamina = 83;
    // Against a budget of 100 the expected stamina reads as the percentage the weather leaves: 85
    // at 101 degrees, 90 at 98, 95 at 39 and all of it at 60.
    const struct {
        int32_t temperature;
        int32_t stamina;
    } cases[] = {{101, 85}, {98, 90}, {39, 95}, {60, 100}};
    for (const auto& c : cases) {
        create();
        game->temperature = c.temperature;
        game->enter_pitcher(starter);
        EXPECT_EQ(starter->game_block.game_stamina, c.stamina) << c.temperature;
        EXPECT_EQ(starter->game_block.game_position, 1);
        EXPECT_EQ(starter->game_block.game_has_played, 1);
    }
    // The league's starter stamina modifier scales the budget first.
    create();
    league->mod_sp_stamina = 1.2;
    game->temperature = 101;
    game->enter_pitcher(starter);
    EXPECT_EQ(starter->game_block.game_stamina, 102);  // 120 x 0.85
}

TEST_F(StartingPitchers, ASideWithoutAStarterIsReportedAndTheOtherStillStarts)
{
    create();
    set_message_box_answer_provider(&GameSetupWorld::capture);
    game->auto_play = 0;
    // Id 0 stands for nobody, so the lookup for the away side fails.
    away->position_players[1] = 0;
    home->position_players[1] = rotation(home, 0);
    game->check_starting_pitcher();
    ASSERT_EQ(captured().size(), 1u);
    EXPECT_EQ(captured()[0], "NO STARTING PITCHER!");
    // The away side is skipped before anything is assigned, while the home side below is filled in
    // completely.
    EXPECT_EQ(game->side_pitcher[AWAY], nullptr);
    EXPECT_EQ(game->side_pitcher[HOME], player(rotation(home, 0)));
    EXPECT_EQ(scheduled->starter[HOME], rotation(home, 0));
    EXPECT_EQ(player(rotation(home, 0))->game_block.game_started, 1);
}

TEST_F(StartingPitchers, AStaleRotationIdNeverBringsInAnotherClubsPitcher)
{
    home->next_starter_slot = 1;
    // The id is valid in the world but not on the home roster, so the lookup gives null. The
    // planning step then leaves 0, and the search passes over this slot as well.
    home->pitching_slots[0] = rotation(away, 0);
    const int32_t starter = home_starter();
    EXPECT_NE(starter, rotation(away, 0));
    EXPECT_EQ(player(starter)->team_id, home->team_id);
}

TEST_F(StartingPitchers, AFieldingPositionNobodyCanTakeGetsANewSignedPlayer)
{
    create();
    // With no one on the roster the depth chart ids lead nowhere and every pass comes up empty,
    // which is the only way to reach the creation of a player.
    home->game_roster_list.remove_all();
    const int32_t before = database->players.count;
    const int32_t made = game->find_player_for_position(HOME, 6);
    ASSERT_GT(made, 0);
    EXPECT_EQ(database->players.count, before + 1);
    EXPECT_EQ(player(made)->position, 6);
    EXPECT_EQ(player(made)->team_id, home->team_id);
    EXPECT_TRUE(home->is_on_active_roster(made));
    // Exactly one entry: signing him does not list him a second time.
    EXPECT_EQ(home->game_roster_list.count, 1);
}

TEST_F(StartingPitchers, AHistoricalLineupMatchedByKeyAndDoubleheaderSetsBothStartersAndNineBatters)
{
    league->use_historical_lineups = 1;
    // The home club is matched through its historical id and the away club through its name, so
    // one record covers two kinds of key.
    home->historical_id.set("HOM");
    auto name = [](const char* side, int n) { return std::string(side) + std::to_string(n); };
    for (int n = 0; n < 9; n++) {
        player(hitter(away, n))->historical_id.set(name("a", n).c_str());
        player(hitter(home, n))->historical_id.set(name("h", n).c_str());
    }
    player(reliever(away, 3))->historical_id.set("asp");
    player(reliever(home, 4))->historical_id.set("hsp");
    // The first game of the doubleheader is already played.
    auto* first = new SCHEDULED_GAME;
    first->home_team = 1;
    first->away_team = 2;
    first->day = 10;
    first->month = 6;
    first->year = 2015;
    first->played = 1;
    database->world->add_scheduled_game(first);
    // Record 1 comes first in the list and names an away starter who does not exist, so taking it
    // by mistake would show in the checks below.
    for (int number : {1, 2}) {
        auto* record = new LEAGUE_HISTORICAL_LINEUP;
        // The order is month, year, day: 10 June 2015, the same date as the earlier game.
        record->date.set_date(6, 2015, 10);
        record->game_number = static_cast<uint8_t>(number);
        record->first_club.set("Away");
        record->second_club.set("HOM");
        record->first_starter.set(number == 2 ? "asp" : "nobody");
        record->second_starter.set("hsp");
        // The away order runs hitters 8 down to 1 at positions 2 to 9, with the pitcher batting
        // ninth at position 1. The home order has hitter 0 at position 10, the designated hitter,
        // then hitters 1 to 8 at positions 2 to 9.
        for (int n = 0; n < 9; n++) {
            record->first_order_players[n].set(n == 8 ? "asp" : name("a", 8 - n).c_str());
            record->first_order_positions[n] = static_cast<uint8_t>(n == 8 ? 1 : 2 + n);
            record->second_order_players[n].set(name("h", n).c_str());
            record->second_order_positions[n] = static_cast<uint8_t>(n == 0 ? 10 : 1 + n);
        }
        league->historical_lineups.add(record);
    }
    create();
    ASSERT_TRUE(game->setup_game());
    ASSERT_NE(game->historical_lineup, nullptr);
    EXPECT_EQ(game->historical_lineup->game_number, 2);
    EXPECT_EQ(away->position_players[1], reliever(away, 3));
    EXPECT_EQ(home->position_players[1], reliever(home, 4));
    for (int n = 0; n < 9; n++) {
        EXPECT_EQ(away->game_lineup[n].player_id, n == 8 ? reliever(away, 3) : hitter(away, 8 - n)) << n;
        EXPECT_EQ(home->game_lineup[n].player_id, hitter(home, n)) << n;
        EXPECT_EQ(home->game_lineup[n].position, n == 0 ? 10 : 1 + n) << n;
    }
    // Each side's use of a designated hitter follows from its own order: position 10 appears only
    // in the home one.
    EXPECT_EQ(game->use_dh[HOME], 1);
    EXPECT_EQ(game->use_dh[AWAY], 0);
    // Index 8 is the ninth place in the order.
    EXPECT_EQ(game->pitcher_spot[AWAY], 8);

    // A game that keeps no reports never matches.
    create();
    // Stops the search for a record before the list is read, so setup goes through the ordinary
    // way of choosing starters.
    game->no_reports = 1;
    ASSERT_TRUE(game->setup_game());
    EXPECT_EQ(game->historical_lineup, nullptr);
}

// Changes one condition at a time and clears it before the next, so that each check shows the
// effect of a single cause.
TEST_F(StartingPitchers, EligibilityFollowsHealthSuspensionBenchAndTiredness)
{
    PLAYER* p = player(hitter(home, 0));
    EXPECT_TRUE(player_is_available(p, true));
    p->injury_is_injured = 1;
    p->injury_dtd_injury = 1;
    // A day-to-day effect of 20 is the last value that lets him play; 21 keeps him out.
    p->dtd_injury_effect = 20;
    EXPECT_TRUE(player_is_available(p, true));
    p->dtd_injury_effect = 21;
    EXPECT_FALSE(player_is_available(p, true));
    p->injury_is_injured = p->injury_dtd_injury = 0;
    p->suspended = 1;
    p->league_id = 1;
    EXPECT_FALSE(player_is_available(p, true));
    // The same suspension no longer counts once the league is in spring training.
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    EXPECT_TRUE(player_is_available(p, true));
    p->suspended = 0;
    p->unavailable_days = 1;
    EXPECT_FALSE(player_is_available(p, true));
    p->unavailable_days = 0;
    tire(p);
    EXPECT_TRUE(player_is_available(p, false));
    EXPECT_FALSE(player_is_available(p, true));
    // Having played in this game rules him out even when tiredness is ignored.
    p->game_block.game_has_played = 1;
    EXPECT_FALSE(player_is_available(p, false));
}

TEST_F(StartingPitchers, AFieldingSearchTakesTheFirstFreeEligibleDepthChartBackup)
{
    create();
    // Chart 0 serves a side without a designated hitter whose opponent has no starter yet or one
    // who throws 1.
    DEPTH_CHART_BACKUP* chart = home->depth_charts[0][5].backups;
    const int32_t tired = hitter(home, 10);
    const int32_t sub = hitter(home, 12);
    tire(player(tired));
    chart[0] = DEPTH_CHART_BACKUP{rotation(home, 3), 5, 0};  // a pitcher never fields here
    chart[1] = DEPTH_CHART_BACKUP{tired, 5, 0};
    chart[2] = DEPTH_CHART_BACKUP{sub, 5, 0};                // "Defense Sub."
    // The first entry is a pitcher and the second is tired, so the search goes on to the third.
    EXPECT_EQ(game->find_player_for_position(HOME, 5), sub);
    // Once in the lineup he is not free any more.
    home->game_lineup[0] = LINEUP_SPOT{sub, 5};
    // None of the three backups will do now, so the answer comes from the roster passes, which
    // also prefer rested men.
    const int32_t other = game->find_player_for_position(HOME, 5);
    EXPECT_NE(other, sub);
    EXPECT_NE(other, tired);
    EXPECT_NE(player(other)->position, 1);
}

TEST_F(StartingPitchers, ABatterJoiningTheGameTakesEachPositionHeHolds)
{
    create();
    PLAYER* runner = player(hitter(home, 11));
    // enter_batter looks for his position in the side at bat, so this has to be set first.
    game->batting_side = HOME;
    home->position_players[7] = runner->id;
    game->enter_batter(runner);
    EXPECT_EQ(runner->game_block.game_position, 7);
    EXPECT_EQ(runner->game_block.game_has_played, 1);
    EXPECT_FALSE(player_is_available(runner, false)) << "he has played in this game";
}

// A pitcher and a batter put in place without a substitution (as the game
// screen may) are entered on their first pitch: position, lines, marks and
// the pitcher's stamina. Whoever has his lines already is not entered
// again, so his games are counted once.
TEST_F(StartingPitchers, APlayerPutInPlaceWithoutASubstitutionIsEnteredOnHisFirstPitch)
{
    // An injury could take one of the watched players out of the game and upset the counts.
    database->world->settings.injuries_enabled = 0;
    create();
    ASSERT_TRUE(game->setup_game());
    game->start_game();
    ASSERT_EQ(game->batting_side, AWAY);
    PLAYER* const second = game->lineup_player(AWAY, 1);
    PLAYER* const newcomer = player(hitter(away, 11));
    PLAYER* const arm = player(reliever(home, 3));
    ASSERT_FALSE(away->is_in_game_lineup(newcomer->id));
    // He has no pitching line yet, so the one found after the pitch was opened by that pitch.
    ASSERT_EQ(arm->game_block.game_pitching_line, nullptr);
    away->game_lineup[0].player_id = newcomer->id;
    // The batter is set along with the lineup spot, so that the man at the plate and the order
    // agree.
    game->batter = newcomer;
    home->position_players[1] = arm->id;
    game->side_pitcher[HOME] = game->pitcher = arm;

    game->sim_one_pitch(0);
    const PLAYER_GAME_BLOCK& b = newcomer->game_block;
    ASSERT_NE(b.game_batting_line, nullptr);
    EXPECT_EQ(b.game_batting_line->g, 1);
    EXPECT_EQ(b.game_has_played, 1);
    EXPECT_EQ(b.fielder_introduced, 1);
    EXPECT_EQ(b.fielder_logged, 1);
    const PLAYER_GAME_BLOCK& p = arm->game_block;
    ASSERT_NE(p.game_pitching_line, nullptr);
    EXPECT_EQ(p.game_pitching_line->g, 1);
    EXPECT_EQ(p.game_position, 1);
    EXPECT_EQ(p.game_warmed_up, 1);
    EXPECT_GT(p.game_stamina, 0);

    // Pitches on: the next batter started, his lines stay the ones opened.
    for (int pitch = 0; pitch < 40 && game->batter != second && !game->game_over; pitch++)
        game->sim_one_pitch(0);
    // The loop before this gives up after 40 pitches or at the end of the game, so this confirms
    // that the second batter really came up.
    ASSERT_EQ(game->batter, second);
    // Keeps the address as well as the count: opening his lines again would show as another line
    // or as an extra game.
    const BASIC_BATTING_STATS* opened = second->game_block.game_batting_line;
    const int32_t season_games = second->game_block.game_season_batting_line->g;
    for (int pitch = 0; pitch < 3; pitch++)
        game->sim_one_pitch(0);
    EXPECT_EQ(second->game_block.game_batting_line, opened);
    EXPECT_EQ(opened->g, 1);
    EXPECT_EQ(second->game_block.game_season_batting_line->g, season_games);
    // The new pitcher has thrown many pitches by now and still counts one game.
    EXPECT_EQ(arm->game_block.game_pitching_line->g, 1);
}

}  // namespace
