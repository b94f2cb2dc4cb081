/*
 * Steps players through daily_update, either directly or through the world's update_players_daily,
 * and compares countdowns, fatigue, suspensions and roles with hand-worked values. A fixture
 * supplies the database, the league and the date; add_player puts players in, and next_days runs
 * the world's pass and then moves the date. The roll test also uses a file-wide list filled
 * through the global step observer, which it sets and takes down itself. The weight test checks
 * the world's settings rather than a player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/player/stats_test_league.h"
#include "model/world/step_observer.h"

namespace {

// Players of the test league's database, stepped day by day from 10 June
// 2013 with development off.
class DailyUpdate : public StatsTestLeague {
protected:
    // The base SetUp comes first, because the lines after it write to database.world.
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        database.world->settings.development_disabled = 1;
        database.world->current_date.set_date(6, 2013, 10);
    }

    // The id is the count after adding, so the first player gets 1, the id the roll test expects.
    // Team 0 also means league 0. The birth date makes him 23 on the starting day, and position 6
    // keeps him clear of the rule that gives a pitcher a role.
    PLAYER* add_player(int32_t team_id)
    {
        auto* player = new PLAYER;
        database.players.add(player);
        player->id = database.players.count;
        player->team_id = team_id;
        player->league_id = team_id != 0 ? LEAGUE_ID : 0;
        player->date_of_birth.set_date(1, 1990, 1);
        player->position = 6;
        return player;
    }

    // The pass runs before the date moves, so the first one sees 10 June.
    void next_days(int n)
    {
        for (int i = 0; i < n; ++i) {
            database.world->update_players_daily();
            database.world->current_date.add_days(1);
        }
    }
};

TEST_F(DailyUpdate, RetiredAndDeletedPlayersAreUntouched)
{
    PLAYER* retired = add_player(1);
    retired->retired = 1;
    PLAYER* deleted = add_player(1);
    deleted->deleted = 1;
    // These values would move for an active player in one pass: 3 days to 2, the 40 pitches to
    // entry 4, 200 points to 50.
    for (PLAYER* p : {retired, deleted}) {
        p->unavailable_days = 3;
        p->fatigue_pitches[5] = 40;
        p->fatigue_points = 200;
        p->is_changed = 0;
    }
    next_days(1);
    for (PLAYER* p : {retired, deleted}) {
        // Still 0 because update_age did not run; the birth date would give 23.
        EXPECT_EQ(p->age, 0);
        EXPECT_EQ(p->unavailable_days, 3);
        EXPECT_EQ(p->fatigue_pitches[5], 40);
        EXPECT_EQ(p->fatigue_points, 200);
        EXPECT_EQ(p->is_changed, 0);
    }
}

// Kept at file level because the observer is a plain function with no object to write to.
std::vector<std::string> rolls;

void record_roll(const char* service, int32_t id, int32_t)
{
    rolls.push_back(std::string(service) + " " + std::to_string(id));
}

// The daily injury and drug-suspension rolls come only to a player with a
// team, each only with its world option on.
TEST_F(DailyUpdate, RandomRollsOnlyWithATeamAndTheirOption)
{
    PLAYER* with_team = add_player(1);
    PLAYER* without = add_player(0);
    rolls.clear();
    // The observer is global, so it is set back to nullptr before the checks, and later tests
    // record nothing here.
    world_step_observer = record_roll;
    with_team->daily_update();
    without->daily_update();
    database.world->settings.injuries_enabled = 0;
    with_team->daily_update();
    database.world->settings.drug_suspensions_enabled = 0;
    with_team->daily_update();
    world_step_observer = nullptr;
    // The first update rolls both, the second only the suspension check, the third neither, and
    // the player without a team adds nothing.
    EXPECT_EQ(rolls, (std::vector<std::string>{"PLAYER::roll_daily_injury 1", "PLAYER::check_drug_suspension 1",
                                               "PLAYER::check_drug_suspension 1"}));
}

// Without a team a player still ages and counts his days down.
TEST_F(DailyUpdate, PlayerWithoutTeamAgesAndCountsDown)
{
    PLAYER* p = add_player(0);
    p->days_until_tradeable = 2;
    p->unavailable_days = 2;
    p->exclusive_rights_days = 1;
    p->discovered_by_team_id = 2;
    p->best_position_cache = 4;
    p->waiver_revoked_today = 1;
    p->daily_update();
    EXPECT_EQ(p->age, 23);
    EXPECT_EQ(p->days_until_tradeable, 1);
    EXPECT_EQ(p->unavailable_days, 1);
    EXPECT_EQ(p->exclusive_rights_days, 0);
    EXPECT_EQ(p->discovered_by_team_id, 0);  // cleared as the rights end
    EXPECT_EQ(p->best_position_cache, 0);
    EXPECT_EQ(p->waiver_revoked_today, 0);
    p->exclusive_rights_days = 3;
    p->discovered_by_team_id = 2;
    p->daily_update();
    EXPECT_EQ(p->exclusive_rights_days, 2);
    EXPECT_EQ(p->discovered_by_team_id, 2);
    // Two more days make four in all, against counts of 2, so the zeros below show that the
    // countdowns stop there.
    p->daily_update();
    p->daily_update();
    EXPECT_EQ(p->days_until_tradeable, 0);
    EXPECT_EQ(p->unavailable_days, 0);
}

// A suspended free agent serves a game a day only in his last league's
// regular season; suspended clears when nothing is left to serve.
TEST_F(DailyUpdate, SuspendedFreeAgentServesInTheRegularSeason)
{
    PLAYER* p = add_player(0);
    p->free_agent = 1;
    p->last_league_id = LEAGUE_ID;
    p->suspended = 1;
    p->suspension_games = 2;
    for (uint8_t state : {uint8_t(0), uint8_t(1), uint8_t(3), uint8_t(4)}) {
        league->league_state = state;
        p->daily_update();
        EXPECT_EQ(p->suspension_games, 2) << int(state);
        EXPECT_EQ(p->suspended, 1);
    }
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    p->daily_update();
    EXPECT_EQ(p->suspension_games, 1);
    EXPECT_EQ(p->suspended, 1);
    p->daily_update();
    EXPECT_EQ(p->suspension_games, 0);
    EXPECT_EQ(p->suspended, 0);
    // Not a free agent, or a last league that names nothing: nothing served.
    p->suspension_games = 2;
    p->suspended = 1;
    // The league is still in its regular season here, so the cleared free_agent flag alone stops
    // the serving.
    p->free_agent = 0;
    p->daily_update();
    p->free_agent = 1;
    p->last_league_id = 99;
    p->daily_update();
    EXPECT_EQ(p->suspension_games, 2);
    EXPECT_EQ(p->suspended, 1);
}

TEST_F(DailyUpdate, PitchCountsAndFatiguePoints)
{
    PLAYER* p = add_player(1);
    p->fatigue_points = 100;
    p->is_changed = 0;
    p->shift_daily_pitch_counts();
    EXPECT_EQ(p->fatigue_points, 0);  // not below 0
    EXPECT_EQ(p->is_changed, 1);

    p->is_changed = 0;
    p->shift_daily_pitch_counts();  // nothing moved, nothing to rest
    EXPECT_EQ(p->is_changed, 0);

    p->fatigue_points = 400;
    p->fatigue_played_today = 1;
    p->fatigue_pitches[0] = 90;  // six days ago: drops out unseen
    p->shift_daily_pitch_counts();
    EXPECT_EQ(p->fatigue_points, 400);  // played today: kept
    EXPECT_EQ(p->fatigue_played_today, 0);
    EXPECT_EQ(p->fatigue_pitches[0], 0);
    // Entry 0 is overwritten without being looked at and the rest is skipped, so nothing marks him
    // changed.
    EXPECT_EQ(p->is_changed, 0);
    p->shift_daily_pitch_counts();
    EXPECT_EQ(p->fatigue_points, 250);
}

TEST_F(DailyUpdate, PitcherWithoutRoleBecomesReliever)
{
    const struct {
        uint8_t position, role, expected;
    } cases[] = {{1, 0, 12}, {1, 11, 11}, {1, 13, 13}, {6, 0, 0}};
    for (const auto& c : cases) {
        PLAYER* p = add_player(1);
        p->position = c.position;
        p->role = c.role;
        p->daily_update();
        EXPECT_EQ(p->role, c.expected) << int(c.position) << " " << int(c.role);
    }
}

TEST_F(DailyUpdate, EvaluationWeightsAreRescaled)
{
    // Each weight becomes its share of 100, cut to a whole number: 20 of 80 gives 25, and 1 of 3
    // gives 33, leaving a sum of 99. All zeros give the default set, and a sum of 100 stays as it
    // is.
    const struct {
        uint8_t in[4], out[4];
    } cases[] = {
        {{0, 0, 0, 0}, {50, 15, 5, 30}},
        {{20, 20, 20, 20}, {25, 25, 25, 25}},
        {{50, 50, 50, 50}, {25, 25, 25, 25}},
        {{1, 1, 1, 0}, {33, 33, 33, 0}},
        {{60, 10, 10, 20}, {60, 10, 10, 20}},
    };
    WORLD_SETTINGS& s = database.world->settings;
    for (const auto& c : cases) {
        s.current_year_stats_weight = c.in[0];
        s.previous_year_stats_weight = c.in[1];
        s.two_years_ago_stats_weight = c.in[2];
        s.ratings_weight = c.in[3];
        database.world->update_players_daily();
        EXPECT_EQ(s.current_year_stats_weight, c.out[0]) << int(c.in[0]);
        EXPECT_EQ(s.previous_year_stats_weight, c.out[1]);
        EXPECT_EQ(s.two_years_ago_stats_weight, c.out[2]);
        EXPECT_EQ(s.ratings_weight, c.out[3]);
    }
}

// Ten days of three players through the day loop's pass: a starter's pitch
// count walks back a day at a time and drops out after six, countdowns stop
// at 0, fatigue points rest away.
TEST_F(DailyUpdate, TenDaysOfThreePlayers)
{
    PLAYER* starter = add_player(1);
    starter->position = 1;
    starter->role = 11;
    starter->fatigue_pitches[5] = 95;
    PLAYER* batter = add_player(1);
    batter->fatigue_points = 500;
    batter->unavailable_days = 4;
    PLAYER* free_agent = add_player(0);
    free_agent->days_until_tradeable = 7;
    free_agent->exclusive_rights_days = 14;
    free_agent->discovered_by_team_id = 1;

    for (int day = 1; day <= 10; ++day) {
        next_days(1);
        // Turns negative from day 6 on, so the loop then expects 0 in each entry.
        const int index = 5 - day;
        for (int i = 0; i < PLAYER_FATIGUE_DAYS; ++i)
            EXPECT_EQ(starter->fatigue_pitches[i], i == index ? 95 : 0) << day << " " << i;
        EXPECT_EQ(starter->days_since_last_pitched(), day < 6 ? day : 6);
        EXPECT_EQ(batter->unavailable_days, std::max(0, 4 - day));
        // 500 goes to 350, 200, 50 and then 0.
        EXPECT_EQ(batter->fatigue_points, std::max(0, 500 - 150 * day));
        EXPECT_EQ(free_agent->days_until_tradeable, std::max(0, 7 - day));
        EXPECT_EQ(free_agent->exclusive_rights_days, 14 - day);
        // At most ten of the 14 days are gone, so the rights still run and the team stays.
        EXPECT_EQ(free_agent->discovered_by_team_id, 1);
        EXPECT_EQ(starter->role, 11);
    }
    EXPECT_EQ(batter->age, 23);
}

}  // namespace
