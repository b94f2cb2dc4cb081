/*
 * Checks the fatigue arithmetic and the questions built on it against values worked out by hand.
 * The fixture prepares a league, a team and one shared player; its pitcher helper loads stamina,
 * role and six days of pitches into that player and returns the computed state. Position player
 * tests set the fields directly instead. Changes to the player, league or database last until the
 * end of a test, so the order of steps within a test matters, while the next test starts from a
 * new fixture.
 */
#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/player/stats_test_league.h"
#include "model/staff/coach.h"

namespace {

// A player of team 1 (league 5, a five-man rotation, normal pitcher
// stamina) with the complete coaching system off, so rest counts in full.
class Fatigue : public StatsTestLeague {
protected:
    // The base set-up must run first, since it provides the league and database changed here. Team
    // and organisation are both set because the league is looked up through the one and the doctor
    // through the other.
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        league->strategy_stamina = 0;
        league->rotation_size = 5;
        database.world->settings.complete_coaching = 0;
        player.team_id = 1;
        player.organization_id = 1;
        player.league_id = LEAGUE_ID;
        player.position = 1;
    }

    // The list runs from the oldest day to the latest. It overwrites only as many slots as it has
    // entries, so a list shorter than six would keep older counts from an earlier call.
    FATIGUE_STATE pitcher(uint8_t stamina, uint8_t role, std::initializer_list<uint16_t> pitches, bool as_starter = false)
    {
        player.internal_pitching_ratings_misc.stamina = stamina;
        player.role = role;
        int i = 0;
        for (uint16_t p : pitches)
            player.fatigue_pitches[i++] = p;
        FATIGUE_STATE state;
        player.calc_fatigue_state(&state, as_starter);
        return state;
    }

    PLAYER player;
};

// No pitches means rest 5 plus one day for a light last outing, so the estimate is 48 x 2.2,
// rounded to 106, and is cut to the capacity of 48.
TEST_F(Fatigue, RestedRelieverIsFull)
{
    const FATIGUE_STATE s = pitcher(40, 12, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.pitch_capacity, 48);
    EXPECT_EQ(s.pitches_left, 48);
    EXPECT_DOUBLE_EQ(s.percent_ready, 100.0);
    EXPECT_EQ(s.is_tired, 0);
}

// 100 pitches four days ago (p1): three days' rest, 80 of 93 left; five
// days ago (p0): rested.
TEST_F(Fatigue, StarterAfterHisLastStart)
{
    FATIGUE_STATE s = pitcher(60, 11, {0, 100, 0, 0, 0, 0});
    EXPECT_EQ(s.pitch_capacity, 93);
    EXPECT_EQ(s.pitches_left, 80);
    EXPECT_NEAR(s.percent_ready, 86.0, 0.1);
    EXPECT_EQ(s.is_tired, 0);
    // One more day of rest makes y 4, where the whole of d counts: 186 + 10 - 100 = 96, capped at
    // 93.
    s = pitcher(60, 11, {100, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(s.percent_ready, 100.0);
}

// The complete coaching system without a doctor rests him at 0.9; his
// organisation's doctor's rest rating adds a thousandth a point.
TEST_F(Fatigue, DoctorRestRating)
{
    // The team has no doctor yet, so the rating is 0 and 80 x 0.9 = 72. With the doctor added
    // below it is 80 x 0.95 = 76.
    database.world->settings.complete_coaching = 1;
    EXPECT_EQ(pitcher(60, 11, {0, 100, 0, 0, 0, 0}).pitches_left, 72);
    COACH* doctor = new COACH;
    doctor->id = 7;
    doctor->heal_rest = 50;
    database.set_coach(doctor);
    database.get_team(1)->doctor = doctor->id;
    ASSERT_EQ(database.get_coach(doctor->id), doctor);
    EXPECT_EQ(pitcher(60, 11, {0, 100, 0, 0, 0, 0}).pitches_left, 76);
}

// Four straight days (p2..p5) of 10 pitches: h 48, d 48, Y 0, then 0.4
// and the run factor 1 - 0.2 x 4: 4 pitches left, tired.
TEST_F(Fatigue, RelieverWhoPitchedFourStraightDays)
{
    const FATIGUE_STATE s = pitcher(40, 12, {0, 0, 10, 10, 10, 10});
    EXPECT_EQ(s.pitch_capacity, 48);
    EXPECT_EQ(s.pitches_left, 4);
    EXPECT_EQ(s.is_tired, 1);
    // Three straight days (p3..p5): 0.5 and the run factor 1 - 0.2 x 3.
    EXPECT_EQ(pitcher(40, 12, {0, 0, 0, 10, 10, 10}).pitches_left, 10);
}

TEST_F(Fatigue, KnuckleballRelieverExceeds80)
{
    league->strategy_stamina = 2;
    EXPECT_EQ(pitcher(50, 12, {0, 0, 0, 0, 0, 0}).pitch_capacity, 63);
    player.internal_pitching_ratings_pitches.knuckleball = 120;
    EXPECT_EQ(pitcher(50, 12, {0, 0, 0, 0, 0, 0}).pitch_capacity, 82);
    EXPECT_GT(pitcher(50, 12, {0, 0, 0, 0, 0, 0}).pitch_capacity, 80);
}

// Without a team the pitcher lives by the defaults (low stamina, factor
// 0.9); absurd league settings read as those defaults too.
TEST_F(Fatigue, DefaultsWithoutTeamAndForAbsurdSettings)
{
    // Taken before the team is removed, as the normal value of 48 to compare with at the end.
    const FATIGUE_STATE with_team = pitcher(40, 12, {0, 0, 0, 0, 0, 0});
    player.team_id = 0;
    const FATIGUE_STATE alone = pitcher(40, 12, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(alone.pitch_capacity, 44);  // round(0.9 x 0.4 x 40) + 30
    player.team_id = 1;
    league->strategy_stamina = 99;
    // Size 0 is outside 1 to 6 and reads as 5. The reliever formula does not use the rotation
    // size, so the 46 below comes from the stamina setting alone.
    league->rotation_size = 0;
    const FATIGUE_STATE absurd = pitcher(40, 12, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(absurd.pitch_capacity, 46);  // stamina setting -1: t = 1.0
    EXPECT_NE(with_team.pitch_capacity, alone.pitch_capacity);
}

// The limit here is 3 x 25 - 10 + 130 = 195. Exactly 195 is still fresh, and 20 points over cost
// 10 percent.
TEST_F(Fatigue, PositionPlayerWearsPastHisLimit)
{
    player.position = 6;
    player.age = 25;
    player.personality_work_ethic = 100;
    FATIGUE_STATE s;
    player.fatigue_points = 195;
    player.calc_fatigue_state(&s, false);
    EXPECT_DOUBLE_EQ(s.percent_ready, 100.0);
    EXPECT_EQ(s.is_tired, 0);
    player.fatigue_points = 215;
    player.calc_fatigue_state(&s, false);
    EXPECT_DOUBLE_EQ(s.percent_ready, 90.0);
    EXPECT_EQ(s.is_tired, 1);
    // The position player branch never writes pitches_left, so this is the default of
    // FATIGUE_STATE.
    EXPECT_EQ(s.pitches_left, 50);
    // The percentage stops at 0 instead of going negative.
    player.fatigue_points = 60000;
    player.calc_fatigue_state(&s, false);
    EXPECT_DOUBLE_EQ(s.percent_ready, 0.0);
}

TEST_F(Fatigue, Availability)
{
    player.position = 6;
    EXPECT_TRUE(player.is_available(true));
    player.injury_is_injured = 1;
    player.injury_dtd_injury = 1;
    // 20 is the highest effect a day-to-day injury may have without keeping him out; 21 does.
    player.dtd_injury_effect = 20;
    EXPECT_TRUE(player.is_available(false));
    player.dtd_injury_effect = 21;
    EXPECT_FALSE(player.is_available(false));
    // Without the day-to-day flag the effect no longer matters, so even 0 leaves him out.
    player.injury_dtd_injury = 0;
    player.dtd_injury_effect = 0;
    EXPECT_FALSE(player.is_available(false));
    player.injury_is_injured = 0;

    player.suspended = 1;
    // Each suspended case differs only in the league state, and state 1 alone lets him play.
    const struct {
        uint8_t state;
        bool available;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        league->league_state = c.state;
        EXPECT_EQ(player.is_available(false), c.available) << int(c.state);
    }
    league->league_state = 1;
    player.league_id = 99;  // names no league
    EXPECT_FALSE(player.is_available(false));
    player.league_id = LEAGUE_ID;
    // Each block undoes its own obstacle, so that the next one tests a single reason.
    player.suspended = 0;

    player.unavailable_days = 1;
    EXPECT_FALSE(player.is_available(false));
    player.unavailable_days = 0;
    player.game_block.game_has_played = 1;
    EXPECT_FALSE(player.is_available(false));
    player.game_block.game_has_played = 0;
    player.age = 25;
    // 400 is far past the limit at age 25, yet it counts only when the caller asks for the fatigue
    // check.
    player.fatigue_points = 400;  // tired
    EXPECT_TRUE(player.is_available(false));
    EXPECT_FALSE(player.is_available(true));
}

// The limit is again 195: 400 points give 0 percent and code 4, 255 points give 100 - 30 = 70 and
// code 3. The hot flag is set in both, and in the first injured case, to show that it does not win
// there.
TEST_F(Fatigue, StatusCode)
{
    player.position = 6;
    player.age = 25;
    player.personality_work_ethic = 100;
    const struct {
        uint8_t injured, dtd, hot, cold;
        uint16_t points;
        int16_t code;
    } cases[] = {
        {1, 1, 1, 0, 0, 6}, {1, 0, 0, 0, 0, 5}, {0, 0, 1, 0, 400, 4}, {0, 0, 1, 0, 255, 3},
        {0, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 0, 2}, {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        player.injury_is_injured = c.injured;
        player.injury_dtd_injury = c.dtd;
        player.is_hot = c.hot;
        player.is_cold = c.cold;
        player.fatigue_points = c.points;
        player.update_status_code();
        EXPECT_EQ(player.status_code, c.code) << int(c.injured) << int(c.dtd) << " " << c.points;
    }
}

TEST_F(Fatigue, DaysSinceLastPitchedAndInternationalComplex)
{
    // A new player has no pitches in any slot, which reads as the full six days.
    EXPECT_EQ(player.days_since_last_pitched(), 6);
    player.fatigue_pitches[2] = 30;
    EXPECT_EQ(player.days_since_last_pitched(), 3);
    // A single pitch in the latest slot is enough, and the older outing in slot 2 no longer
    // matters.
    player.fatigue_pitches[5] = 1;
    EXPECT_EQ(player.days_since_last_pitched(), 0);

    player.id = 44;
    EXPECT_FALSE(player.is_in_international_complex());
    // Membership comes from the team's international roster, not from a field of the player, so
    // the answer changes without touching him.
    database.get_team(1)->rosters.set(ROSTER_INTERNATIONAL, 0, 44);
    EXPECT_TRUE(player.is_in_international_complex());
    player.team_id = 77;  // names no team
    EXPECT_FALSE(player.is_in_international_complex());
}

}  // namespace
