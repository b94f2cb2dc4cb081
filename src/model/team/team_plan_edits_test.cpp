/*
 * Puts edits to a team's plan through TEAM's setters and the free player-option functions, and
 * checks both the answer and the fields behind it. The fixture builds a world with one team before
 * each test; a test then writes a starting state straight into the record, calls the code and
 * reads the record back. Many tests walk a table of cases over that same state, so a refused row
 * is checked against what earlier rows left, and the order of the rows matters. The two tests of
 * the week set the world's date and schedule first, because days are counted from today.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "model/codes.h"
#include "model/league/league.h"
#include "model/player/player_strategy_options.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/team/team_player_roles.h"
#include "model/team/team_test_world.h"

namespace {

// A new fixture object is built for each test, so no edit carries over from one test to the next.
class TeamPlanEdits : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The test framework calls only this override, so the base set-up has to be run by hand,
        // and before add_team() uses the world it prepares.
        TeamTestWorld::SetUp();
        team = add_team();
    }
    // Ties the player to the team by team_id alone; no roster list or lineup is filled here. The
    // default position 1 is a pitcher, which the bullpen roles need.
    PLAYER* own_player(int32_t position = 1)
    {
        PLAYER* p = add_player(position);
        p->team_id = team->team_id;
        return p;
    }
    TEAM* team = nullptr;
};

// The nine slots of a depth-chart row: the starter, then each backup's
// player followed by his frequency slot, whose high half is the backup's
// second value and is never touched by a frequency change.
TEST_F(TeamPlanEdits, StartFrequenciesGoIntoTheLowHalfOfTheirSlotOnly)
{
    DEPTH_CHART_ENTRY& row = team->depth_charts[2][4];
    row.starter = 11;
    // Backup i gets player 20 + i, a low half of 1 and a high half of 0x0100 * (i + 1). The last
    // one therefore reads as 0x04000001 in slot 8, and a write that spills into the high half
    // shows at once.
    for (int i = 0; i < TEAM_DEPTH_CHART_BACKUPS; ++i)
        row.backups[i] = {20 + i, int16_t(1), int16_t(0x0100 * (i + 1))};
    EXPECT_EQ(team->get_depth_chart_slot(2, 4, 0), 11);
    EXPECT_EQ(team->get_depth_chart_slot(2, 4, 5), 22);
    EXPECT_EQ(team->get_depth_chart_slot(2, 4, 8), 0x04000001);
    // Out of range reads as 0, the same as an empty slot, so a caller can't tell the two apart
    // from the value.
    EXPECT_EQ(team->get_depth_chart_slot(2, 4, 9), 0) << "past the row";
    EXPECT_EQ(team->get_depth_chart_slot(4, 4, 0), 0) << "past the kinds";

    struct CASE {
        const char* why;
        int32_t kind, row, which, code;
        bool taken;
        int32_t slot;  // the slot that changes
        int32_t expected;
    };
    // The frequency of backup `which` sits in slot 2 + 2 * which: backup 3 is slot 8, where code
    // 20 (0x14) turns 0x04000001 into 0x04000014. The refused rows expect the value an accepted
    // row above them wrote, so they can't be moved to the front.
    const CASE cases[] = {
        {"first backup, every 10th game", 2, 4, 0, 10, true, 2, 0x0100000A},
        {"second backup, never", 2, 4, 1, 0, true, 4, 0x02000000},
        {"last backup, every 20th", 2, 4, 3, 20, true, 8, 0x04000014},
        {"8 is no frequency", 2, 4, 0, 8, false, 2, 0x0100000A},
        {"19 is no frequency", 2, 4, 0, 19, false, 2, 0x0100000A},
        {"negative", 2, 4, 0, -1, false, 2, 0x0100000A},
        {"a fifth backup", 2, 4, 4, 2, false, 8, 0x04000014},
        {"row 13", 2, 13, 0, 2, false, 2, 0x0100000A},
        {"kind 4", 4, 4, 0, 2, false, 2, 0x0100000A},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The setter runs before the slot is read, and a refusal must show in both: false returned
        // and the slot as it was.
        EXPECT_EQ(team->set_start_frequency(c.kind, c.row, c.which, c.code), c.taken);
        EXPECT_EQ(team->get_depth_chart_slot(2, 4, c.slot), c.expected);
    }
    EXPECT_EQ(team->get_depth_chart_slot(2, 4, 0), 11);
    EXPECT_EQ(team->get_depth_chart_slot(2, 4, 6), 0x03000001) << "the third backup was not touched";
}

// A position given to one spot is taken from every other spot holding it;
// a value that is no position code changes nothing.
TEST_F(TeamPlanEdits, ALineupPositionIsHeldByOneSpotAndMustBeAPosition)
{
    // Both the plain lineup and day 3 of the week start with player 31 at shortstop, so the two
    // setters are tried from the same position.
    team->lineups[0][0] = {31, 6};
    team->lineups[0][1] = {32, 4};
    team->seven_day_lineups[3][0] = {31, 6};
    team->seven_day_lineups[3][4] = {33, 2};
    struct CASE {
        const char* why;
        int32_t position;
        int32_t player;
        uint8_t first, second;
    };
    // The rows build on each other. The first gives 6 to player 32, who drops his 4, and leaves 31
    // with 0; the next three must keep 0 and 6; the last gives 31 the 10 while 32 keeps his 6.
    const CASE cases[] = {
        {"shortstop moves to the second spot", 6, 32, 0, 6},
        {"300 would be cut to 44", 300, 31, 0, 6},
        {"negative", -1, 32, 0, 6},
        {"a player not in the lineup", 4, 99, 0, 6},
        {"designated hitter", 10, 31, 10, 6},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        team->set_batting_position(0, c.position, c.player);
        EXPECT_EQ(team->lineups[0][0].position, c.first);
        EXPECT_EQ(team->lineups[0][1].position, c.second);
    }
    // Player 31 gives up 6 for 2, and player 33, who held 2 that day, is left in the lineup with
    // position 0.
    team->set_seven_day_batting_position(3, 2, 31);
    EXPECT_EQ(team->seven_day_lineups[3][0].position, 2);
    EXPECT_EQ(team->seven_day_lineups[3][4].position, 0) << "one catcher a day";
}

TEST_F(TeamPlanEdits, PasteIsRefusedUntilSomethingWasCopiedAndKeepsThePositions)
{
    // The target holds a player before the refused paste, so a paste of an empty buffer over him
    // would be noticed.
    team->lineups[1][0] = {7, 2};
    EXPECT_FALSE(team->paste_lineup(1));
    EXPECT_FALSE(team->paste_depth_chart(1));
    EXPECT_EQ(team->lineups[1][0].player_id, 7) << "nothing pasted over the lineup";

    team->lineups[2][0] = {5, 10};  // the designated hitter
    team->depth_charts[2][10].starter = 5;
    // Lineups and depth charts have a buffer each, so both have to be copied before both can be
    // pasted.
    EXPECT_TRUE(team->copy_lineup(2));
    EXPECT_TRUE(team->copy_depth_chart(2));
    // The source is emptied after the copy, which proves that the paste reads a copy of its own
    // and not the lineup it came from.
    team->lineups[2][0] = {};
    EXPECT_TRUE(team->paste_lineup(1));
    EXPECT_TRUE(team->paste_depth_chart(0));
    EXPECT_EQ(team->lineups[1][0].player_id, 5);
    EXPECT_EQ(team->lineups[1][0].position, 10) << "a lineup without the DH keeps the pasted DH position";
    EXPECT_EQ(team->depth_charts[0][10].starter, 5);
    // Both buffers are filled by now, so these refusals come from the index: 4 is one past the
    // last kind and -1 lies before the first.
    EXPECT_FALSE(team->copy_lineup(4));
    EXPECT_FALSE(team->paste_lineup(-1));
}

// Auto-fill on a Wednesday: each game day takes the lineup of its kind and
// the starter of that many days ahead; a day without a game is emptied.
TEST_F(TeamPlanEdits, AutoFillCountsTheDaysAheadFromTodayAroundTheWeek)
{
    database->world->current_date.set_date(4, 2020, 15);  // a Wednesday
    // Weekdays count from 1 for Sunday while the seven-day arrays count from 0, so Wednesday is
    // weekday 4 and index 3. The expected table below rests on this.
    ASSERT_EQ(database->world->current_date.get_weekday(), 4);
    team->rotation_mode = 1;
    team->rotation_size = 6;
    // The next starter is counted from 1: slot 1 is pitching_slots[0]. With six men numbered 100
    // to 105, the man n days ahead is 100 + n % 6, so 5 days ahead is 105 and 6 days ahead is 100
    // again.
    team->next_starter_slot = 1;
    for (int i = 0; i < 6; ++i)
        team->pitching_slots[i] = 100 + i;
    CALENDAR_DATE day = database->world->current_date;
    // Each of the seven days gets a game, Saturday too. Saturday is emptied below because of its
    // flag in seven_day_game_days, not because the schedule lacks a game.
    for (int i = 0; i < 7; ++i, day.add_days(1)) {
        auto* game = new SCHEDULED_GAME;
        game->home_team = team->team_id;
        game->day = day.day, game->month = day.month, game->year = day.year;
        database->world->scheduled_games.add(game);
    }
    // The first player's id gives away the kind: 40 is kind 0 and 43 is kind 3.
    for (int d = 0; d < TEAM_LINEUP_KINDS; ++d)
        team->lineups[d][0] = {40 + d, 3};
    // The flags pick the kind: 0 against a right-hander or 1 against a left-hander, plus 2 with
    // the designated hitter. Thursday, index 4, has vs_rhp 0 and the DH, so kind 3 and player 43.
    for (int d = 0; d < TEAM_SEVEN_DAYS; ++d) {
        team->seven_day_game_days[d] = d != 6;  // no game on Saturday
        team->seven_day_vs_rhp[d] = d % 2;
        team->seven_day_uses_dh[d] = d >= 3;
    }
    // Leftovers on the day without a game, so that emptying it is seen and not just assumed.
    team->seven_day_lineups[6][0] = {9, 2};
    team->seven_day_starters[6] = 9;
    team->auto_fill_seven_day_lineups(4);

    struct CASE {
        const char* day;
        int32_t index;
        int32_t starter, lineup_player;
    };
    const CASE cases[] = {
        {"Sunday, 4 ahead", 0, 104, 41},     // left-hander, no DH: kind 1
        {"Monday, 5 ahead", 1, 105, 40},     // kind 0
        {"Tuesday, 6 ahead", 2, 100, 41},    // the rotation has come round
        {"Wednesday, today", 3, 100, 42},    // right-hander with the DH
        {"Thursday, 1 ahead", 4, 101, 43},
        {"Friday, 2 ahead", 5, 102, 42},
        {"Saturday, no game", 6, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(team->seven_day_starters[c.index], c.starter);
        EXPECT_EQ(team->seven_day_lineups[c.index][0].player_id, c.lineup_player);
    }
    // The filled week and the team's own forecast must name the same man; Monday is 5 days ahead.
    EXPECT_EQ(team->seven_day_starters[1], team->get_probable_starter(5));
}

// The week the 7-day lineups show from a Friday: each weekday's date, the
// opposing starter's hand (an unknown one counts as right-handed) and the
// home club's designated-hitter rule, which holds for the visitor too.
TEST_F(TeamPlanEdits, TheWeekAheadTakesItsHandAndDesignatedHitterFromEachGame)
{
    database->world->current_date.set_date(4, 2020, 17);  // a Friday
    ASSERT_EQ(database->world->current_date.get_weekday(), 6);
    // The rule hangs on the sub-league, so a club gets its designated hitter through the
    // sub_league_id given to it below.
    auto sub_league = [&](int32_t id, bool dh) {
        auto* added = new SUB_LEAGUE;
        added->id = id;
        added->designated_hitter = dh ? 1 : 0;
        league->sub_leagues.add(added);
    };
    sub_league(1, false);
    sub_league(2, true);
    team->sub_league_id = 1;
    TEAM* dh_club = add_team();
    dh_club->sub_league_id = 2;
    TEAM* unknown_staff = add_team();
    unknown_staff->sub_league_id = 1;
    TEAM* unknown_dh_staff = add_team();
    unknown_dh_staff->sub_league_id = 2;
    PLAYER* lefty = add_player(1);
    lefty->throws = THROWS_LEFT;
    PLAYER* righty = add_player(1);
    righty->throws = THROWS_RIGHT;
    // Only this opponent gets a rotation: the left-hander starts today and the right-hander is
    // next. The two other clubs are given none, which makes their starters unknown.
    dh_club->rotation_mode = 1;
    dh_club->rotation_size = 2;
    dh_club->next_starter_slot = 1;
    dh_club->pitching_slots[0] = lefty->id;
    dh_club->pitching_slots[1] = righty->id;
    // The order is home, then away. It decides whose designated-hitter rule counts and which club
    // is the opponent.
    auto game_on = [&](int32_t days_ahead, const TEAM* home, const TEAM* away) {
        CALENDAR_DATE day = database->world->current_date;
        day.add_days(days_ahead);
        auto* game = new SCHEDULED_GAME;
        game->home_team = home->team_id;
        game->away_team = away->team_id;
        game->day = day.day, game->month = day.month, game->year = day.year;
        database->world->scheduled_games.add(game);
    };
    game_on(0, team, dh_club);           // Friday at home against a left-hander
    game_on(1, dh_club, team);           // Saturday away in the DH park, the rotation's next man
    game_on(3, unknown_staff, team);     // Monday: nobody in that rotation
    game_on(4, unknown_dh_staff, team);  // Tuesday: unknown, in a DH park
    game_on(6, team, unknown_staff);     // Thursday, six days ahead
    // The flags start out different from most expected results, so a day that isn't rewritten
    // fails. The DH flag of 1 is also what Sunday, a day off, has to keep.
    for (int32_t d = 0; d < TEAM_SEVEN_DAYS; ++d) {
        team->seven_day_vs_rhp[d] = 0;
        team->seven_day_uses_dh[d] = 1;
        team->seven_day_game_days[d] = 1;
    }
    // Indexed by weekday from Sunday, not by days ahead: today, a Friday, is week[5], and
    // Thursday, six days ahead, is week[4].
    SEVEN_DAY_GAME week[TEAM_SEVEN_DAYS];
    // One call does two things: it fills `week` and rewrites the team's three flags for each day,
    // which seven_day_lineup_kind() then reads.
    team->refresh_seven_day_games(database->world->current_date, week);

    struct CASE {
        const char* why;
        int32_t day;  // 0 Sunday
        int32_t month_day, ahead;
        uint8_t game, vs_rhp, dh;
        int32_t opponent, starter;
        bool home;
        int32_t kind;
    };
    const CASE cases[] = {
        {"Friday is today: at home, a left-hander", 5, 17, 0, 1, 0, 0, dh_club->team_id, lefty->id, true, 1},
        {"Saturday away in a DH park", 6, 18, 1, 1, 1, 1, dh_club->team_id, righty->id, false, 2},
        {"Sunday off: right-handed, the DH flag kept", 0, 19, 2, 0, 1, 1, 0, 0, false, 2},
        {"Monday: the opposing starter is unknown", 1, 20, 3, 1, 1, 0, unknown_staff->team_id, 0, false, 0},
        {"Tuesday: unknown in a DH park", 2, 21, 4, 1, 1, 1, unknown_dh_staff->team_id, 0, false, 2},
        {"Thursday, yesterday's weekday, is six days ahead", 4, 23, 6, 1, 1, 0, unknown_staff->team_id, 0, true, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(week[c.day].date.day, c.month_day);
        EXPECT_EQ(week[c.day].days_ahead, c.ahead);
        // The index counts from 0 and get_weekday() from 1, hence the + 1.
        EXPECT_EQ(week[c.day].date.get_weekday(), c.day + 1);
        EXPECT_EQ(team->seven_day_game_days[c.day], c.game);
        EXPECT_EQ(team->seven_day_vs_rhp[c.day], c.vs_rhp);
        EXPECT_EQ(team->seven_day_uses_dh[c.day], c.dh);
        EXPECT_EQ(week[c.day].opponent_id, c.opponent);
        EXPECT_EQ(week[c.day].opposing_starter, c.starter);
        EXPECT_EQ(week[c.day].home, c.home);
        EXPECT_EQ(team->seven_day_lineup_kind(c.day), c.kind);
    }
}

// Roles 6 and 8 set the usage to 2, role 7 sets it to 1, and roles 5 and 0 set it to 0.
TEST_F(TeamPlanEdits, APrimaryRoleResetsTheUsageOnlyForAPitcherOfTheTeam)
{
    PLAYER* pitcher = own_player();
    PLAYER* stranger = add_player(1);
    stranger->team_id = team->team_id + 1;
    struct CASE {
        int32_t role;
        int16_t usage;
    };
    for (const CASE& c : {CASE{6, 2}, CASE{7, 1}, CASE{8, 2}, CASE{5, 0}, CASE{0, 0}}) {
        // Put back to 1 for each role, so that a result can't be left over from the row before.
        usage_option(pitcher) = 1;
        EXPECT_TRUE(team->set_bullpen_role(pitcher->id, c.role));
        EXPECT_EQ(primary_role(pitcher), c.role);
        EXPECT_EQ(usage_option(pitcher), c.usage) << "role " << c.role;
    }
    // One past the end of each range: the last role is 8 and the last usage is 2.
    EXPECT_FALSE(team->set_bullpen_role(pitcher->id, 9));
    EXPECT_FALSE(team->set_bullpen_role_usage(pitcher->id, 3));
    EXPECT_FALSE(team->set_bullpen_role(stranger->id, 8)) << "another team's pitcher";
    EXPECT_FALSE(team->set_bullpen_role(0, 8));
    EXPECT_EQ(primary_role(stranger), 0);
}

// `held` reports that the typed number was changed, not that it reached the limit: 100 is stored
// as typed and gives false, 250 is stored as 100 and gives true.
TEST_F(TeamPlanEdits, APairedReliefValueIsHeldTo100)
{
    struct CASE {
        int64_t typed;
        uint8_t stored;
        bool held;
    };
    // 250 would fit the byte, so the limit is 100 and not the size of the field. The low 32 bits
    // of 1 << 40 are zero, so a value cut before the comparison would be stored as 0 instead of
    // 100.
    for (const CASE& c : {CASE{250, 100, true}, CASE{100, 100, false}, CASE{0, 0, false}, CASE{-1, 0, true},
                          CASE{int64_t(1) << 40, 100, true}}) {
        bool held = false;
        EXPECT_TRUE(team->set_paired_relief_value(1, c.typed, &held));
        EXPECT_EQ(team->paired_relief_slots[1].flag, c.stored) << c.typed;
        EXPECT_EQ(held, c.held) << c.typed;
    }
    // Slot 1 was accepted above; 2 is past the last slot.
    EXPECT_FALSE(team->set_paired_relief_value(2, 5, nullptr));
}

// Copying a cell reaches exactly the cells of its scope.
TEST_F(TeamPlanEdits, AStrategyCellIsCopiedIntoItsScopeOnly)
{
    struct CASE {
        TEAM::STRATEGY_COPY scope;
        int32_t changed;
    };
    // There are 4 phases and 9 situations, 36 cells. Without the source cell that leaves 3 other
    // times, 8 other situations, or 35 cells everywhere.
    for (const CASE& c : {CASE{TEAM::STRATEGY_COPY_ALL_TIMES, 3}, CASE{TEAM::STRATEGY_COPY_ALL_SITUATIONS, 8},
                          CASE{TEAM::STRATEGY_COPY_EVERYWHERE, 35}}) {
        // Each scope needs a clean grid, as the copy before it left 3s behind. The preference is
        // set after the reset because a reset clears roster preferences as well.
        team->reset_strategy();
        team->favor_avg_obp = 4;
        team->strategy[2][0][STRATEGY_BUNT] = 3;  // innings 7 & 8, tied
        ASSERT_TRUE(team->copy_strategy_cell(2, 0, c.scope));
        int32_t changed = 0;
        for (int t = 0; t < STRATEGY_PHASES; ++t)
            for (int s = 0; s < STRATEGY_SITUATIONS; ++s) {
                const bool in_scope = c.scope == TEAM::STRATEGY_COPY_EVERYWHERE ||
                                      (c.scope == TEAM::STRATEGY_COPY_ALL_TIMES ? s == 0 : t == 2);
                EXPECT_EQ(team->strategy[t][s][STRATEGY_BUNT], in_scope ? 3 : 0) << t << " " << s;
                // The source cell held its 3 before the copy, so it is left out of the count.
                changed += !(t == 2 && s == 0) && team->strategy[t][s][STRATEGY_BUNT] == 3;
            }
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(team->favor_avg_obp, 4) << "the roster preferences stay";
    }
    EXPECT_FALSE(team->copy_strategy_cell(4, 0, TEAM::STRATEGY_COPY_EVERYWHERE));
    EXPECT_FALSE(team->copy_strategy_cell(0, 9, TEAM::STRATEGY_COPY_EVERYWHERE));
}

TEST_F(TeamPlanEdits, ACoachGivesHisTendenciesToEveryCellAndHisPreferences)
{
    // The four values differ in size and sign, so a tendency stored in another's place, or one
    // that loses its minus, would show.
    COACH coach;
    coach.stealing = 2;
    coach.shift_of = -4;
    coach.favor_speed_to_power = 7;
    coach.favor_veterans_to_prospects = -3;
    team->take_strategy_of_coach(coach);
    for (int t = 0; t < STRATEGY_PHASES; ++t)
        for (int s = 0; s < STRATEGY_SITUATIONS; ++s) {
            EXPECT_EQ(team->strategy[t][s][STRATEGY_STEALING], 2);
            EXPECT_EQ(team->strategy[t][s][STRATEGY_SHIFT_OF], -4);
        }
    EXPECT_EQ(team->favor_speed_power, 7);
    EXPECT_EQ(team->favor_veterans_prospects, -3);
    // The reset has to reach the last cell, [3][8], and the preferences too.
    team->reset_strategy();
    EXPECT_EQ(team->strategy[3][8][STRATEGY_SHIFT_OF], 0);
    EXPECT_EQ(team->favor_speed_power, 0);
}

TEST_F(TeamPlanEdits, RotationSettingsOutsideTheirRangeAreRefused)
{
    struct CASE {
        TEAM::PLAN_OPTION option;
        int32_t value;
        bool taken;
    };
    // For each option the accepted value comes before the refused ones, so the checks after the
    // loop also prove that a refusal left the field alone.
    const CASE cases[] = {
        {TEAM::PLAN_ROTATION_SIZE, 6, true},  {TEAM::PLAN_ROTATION_SIZE, 7, false},
        {TEAM::PLAN_ROTATION_SIZE, 0, false}, {TEAM::PLAN_NEXT_STARTER, 1, true},
        {TEAM::PLAN_NEXT_STARTER, 300, false}, {TEAM::PLAN_ROTATION_MODE, 2, true},
        {TEAM::PLAN_ROTATION_MODE, 3, false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(team->set_plan_option(c.option, c.value), c.taken) << c.option << " " << c.value;
    EXPECT_EQ(team->rotation_size, 6);
    EXPECT_EQ(team->next_starter_slot, 1);
    EXPECT_EQ(team->rotation_mode, 2);
}

// Typed numbers are held to the field, never cut to its low bits.
TEST_F(TeamPlanEdits, APlayersTypedNumbersAreHeldToTheirField)
{
    PLAYER* player = own_player(3);
    struct CASE {
        PLAYER_STRATEGY_OPTION option;
        int64_t value;
        bool taken;
        int64_t pitch_count, bench_days, forced;
    };
    const int64_t most = std::numeric_limits<int32_t>::max();
    // Each row lists all three fields as they stand after it, so a write into a wrong field fails
    // as well. 70000 is held to 32767, where a cut to 16 bits would give 4464. The forced position
    // is the exception: 14 is refused, not held to 13.
    const CASE cases[] = {
        {PLAYER_OPTION_BENCH_DAYS, 70000, true, 0, 32767, 0},
        {PLAYER_OPTION_BENCH_DAYS, -5, true, 0, 0, 0},
        {PLAYER_OPTION_PITCH_COUNT, int64_t(1) << 40, true, most, 0, 0},
        {PLAYER_OPTION_PITCH_COUNT, 95, true, 95, 0, 0},
        {PLAYER_OPTION_FORCED_POSITION, 13, true, 95, 0, 13},
        {PLAYER_OPTION_FORCED_POSITION, 14, false, 95, 0, 13},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(set_player_strategy_option(player, c.option, c.value), c.taken) << c.value;
        EXPECT_EQ(player->strategy_pitch_count, c.pitch_count);
        EXPECT_EQ(player->unavailable_days, c.bench_days);
        EXPECT_EQ(assigned_position(player), c.forced);
    }
    EXPECT_FALSE(set_player_strategy_option(nullptr, PLAYER_OPTION_BENCH_DAYS, 1));
}

// A tendency takes -5 to 5 and nothing else; every option reads back as the
// setter took it.
TEST_F(TeamPlanEdits, APlayersTendenciesKeepTheirRangeAndEveryOptionReadsBack)
{
    PLAYER* player = own_player(4);
    const PLAYER_STRATEGY_OPTION tendencies[] = {
        PLAYER_OPTION_STEALING,       PLAYER_OPTION_RUNNING,         PLAYER_OPTION_HIT_AND_RUN,
        PLAYER_OPTION_SACRIFICE_BUNT, PLAYER_OPTION_BUNT_FOR_HIT,   PLAYER_OPTION_HOOK_AS_STARTER,
        PLAYER_OPTION_HOOK_AS_RELIEVER,
    };
    for (PLAYER_STRATEGY_OPTION option : tendencies) {
        SCOPED_TRACE(option);
        ASSERT_TRUE(set_player_strategy_option(player, option, -5));
        EXPECT_EQ(get_player_strategy_option(player, option), -5);
        ASSERT_TRUE(set_player_strategy_option(player, option, 5));
        // The last value has 32 zero low bits; cut to 32 bits it would pass as a valid 0.
        for (int64_t refused : {int64_t(-6), int64_t(6), int64_t(1) << 33})
            EXPECT_FALSE(set_player_strategy_option(player, option, refused));
        EXPECT_EQ(get_player_strategy_option(player, option), 5);
    }
    // Read from the record itself, because a setter and getter that share a wrong field would
    // still agree with each other.
    EXPECT_EQ(player->strategy_hit_run, 5);
    EXPECT_EQ(player->strategy_hook_relief, 5);

    struct CASE {
        PLAYER_STRATEGY_OPTION option;
        int64_t written, read;
    };
    // 7 is accepted for the team override but reads back as 0. Its row follows the one that wrote
    // 1, so the 0 has really been stored.
    const CASE cases[] = {
        {PLAYER_OPTION_OVERRIDE_TEAM, 1, 1},      {PLAYER_OPTION_OVERRIDE_TEAM, 7, 0},
        {PLAYER_OPTION_NEVER_PINCH_HIT, 1, 1},    {PLAYER_OPTION_NO_PINCH_IF_RESTED, 1, 1},
        {PLAYER_OPTION_LOCKED_TO_MINOR_TEAM, 1, 1}, {PLAYER_OPTION_PITCH_COUNT, 110, 110},
        {PLAYER_OPTION_BENCH_DAYS, 3, 3},         {PLAYER_OPTION_FORCED_POSITION, 12, 12},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.option);
        ASSERT_TRUE(set_player_strategy_option(player, c.option, c.written));
        EXPECT_EQ(get_player_strategy_option(player, c.option), c.read);
    }
    EXPECT_EQ(get_player_strategy_option(nullptr, PLAYER_OPTION_PITCH_COUNT), 0);
}

}  // namespace
