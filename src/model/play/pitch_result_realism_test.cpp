// Generated league-average players meeting in a neutral park reproduce the
// league's shares of the plate appearance's ends.

#include <gtest/gtest.h>

#include <cmath>

#include "model/game/combine_rates.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/world/park.h"
#include "platform/game_random.h"

namespace {

// An even number, so the alternating loop gives each side 50000 plate appearances and the plain
// mean of the two baselines is the right expectation.
constexpr int PLATE_APPEARANCES = 100000;

// A baseline holds shares of all plate appearances; the test keeps raw counts in the same fields
// and divides them by PLATE_APPEARANCES at the end.
struct SHARES {
    double walk = 0, hit_by_pitch = 0, strikeout = 0, home_run = 0, hit_in_play = 0;
};

// The league's own chance of each end for one side at bat, with the
// home-field factors (batter and pitcher strikeouts, batter home runs and
// walks) and the first-time-through-the-order factors (pitcher home runs,
// strikeouts and walks) put on the league's rates the way the odds ratio
// combines a batter and a pitcher.
SHARES baseline(const SEASON_COUNTS& s, bool home_bats)
{
    const double pa = s.ab + s.bb + s.hp;
    const double field_k = home_bats ? 0.95 : 1.04;
    const double field_hr = home_bats ? 1.04 : 0.95;
    const double field_bb = home_bats ? 1.03 : 0.97;
    auto chance = [](double batter, double pitcher, double league) {
        return combine_rates(batter, pitcher, league) / 100000.0;
    };
    // Walks and hit batters are taken per plate appearance, strikeouts and home runs per at-bat,
    // because the latter two are drawn only once the former have not happened.
    const double bb = s.bb / pa, hp = s.hp / pa, k = s.k / s.ab, hr = s.hr / s.ab;
    const double babip = (s.h - s.hr) / (s.ab - s.k - s.hr);
    SHARES out;
    out.walk = chance(bb * field_bb, bb * 1.05, bb);
    out.hit_by_pitch = hp;
    const double at_bat = 1 - out.walk - out.hit_by_pitch;
    // The field factor sits on both batter and pitcher here, the 1.05 on the pitcher alone: with
    // the home side batting his rate is k x 0.95 x 1.05 = 0.9975 k. Home runs take the field
    // factor on the batter only.
    const double k_chance = chance(k * field_k, k * field_k * 1.05, k);
    const double hr_chance = chance(hr * field_hr, hr * 0.97, hr);
    out.strikeout = at_bat * k_chance;
    out.home_run = at_bat * hr_chance;
    // What remains of the at-bats are balls in play, the same base babip was divided by, so home
    // runs are not counted twice.
    out.hit_in_play = at_bat * (1 - k_chance - hr_chance) * babip;
    return out;
}

TEST(PitchResultRealism, LeagueAveragePlayersReproduceTheLeaguesShares)
{
    LEAGUE league;
    const SEASON_COUNTS season = TYPICAL_SEASON;
    league.league_totals_ab = int32_t(season.ab);
    league.league_totals_h = int32_t(season.h);
    league.league_totals_d = int32_t(season.d);
    league.league_totals_t = int32_t(season.t);
    league.league_totals_hr = int32_t(season.hr);
    league.league_totals_bb = int32_t(season.bb);
    league.league_totals_hp = int32_t(season.hp);
    league.league_totals_k = int32_t(season.k);
    league.league_totals_pa = int32_t(season.ab + season.bb + season.hp);
    league.league_totals_babip = (season.h - season.hr) / (season.ab - season.k - season.hr);

    PARK park;
    // Factors of 1.0 keep the park out of the result, since baseline() has no term for it.
    park.avg = park.avg_l = park.avg_r = park.d = park.t = park.hr = park.hr_l = park.hr_r = 1.0;
    SCHEDULED_GAME scheduled;
    scheduled.innings = 1;
    PLAYER batter;
    PLAYER pitcher;
    give_league_average_ratings(&batter, season);
    give_league_average_ratings(&pitcher, season);
    batter.position = 7;
    batter.game_block.game_readiness = 100;
    pitcher.position = 1;
    // A pitch count more than three above this budget would bring in the tiring factor, which
    // baseline() leaves out.
    pitcher.game_block.game_stamina = 100;
    pitcher.game_block.game_starter_grade = 4;

    GAME game;
    game.league = &league;
    game.park = &park;
    game.scheduled_game = &scheduled;
    game.batter = &batter;
    game.pitcher = &pitcher;
    // Called once the league is attached and its totals are filled, as the rates come from them.
    game.set_league_baseline();

    // A fixed seed makes the run repeatable, so a share outside its tolerance fails every time
    // rather than now and then.
    duva_srand(20261217);
    SHARES counted;
    for (int i = 0; i < PLATE_APPEARANCES; i++) {
        const bool home_bats = i % 2 == 1;
        game.batting_side = home_bats ? 1 : 0;
        game.fielding_side = home_bats ? 0 : 1;
        // The man on the mound must be the fielding side's starter of record for the
        // first-time-through factors to apply. The sides swap on each pass, so the other entry is
        // cleared of the previous one.
        game.side_starting_pitcher[game.fielding_side] = &pitcher;
        game.side_starting_pitcher[game.batting_side] = nullptr;
        switch (game.decide_pitch_result()) {
        case RESULT_WALK:
            counted.walk++;
            break;
        case RESULT_HIT_BY_PITCH:
            counted.hit_by_pitch++;
            break;
        case RESULT_STRIKEOUT:
            counted.strikeout++;
            break;
        case RESULT_HOME_RUN:
            counted.home_run++;
            break;
        case RESULT_SINGLE:
        case RESULT_DOUBLE:
        case RESULT_TRIPLE:
            counted.hit_in_play++;
            break;
        // Outs in play and catcher's interference are not checked but stay in the denominator.
        // Interference, about 10 in 60000, is missing from baseline() and is far too rare to
        // matter against the tolerance.
        default:
            break;
        }
    }

    const SHARES road = baseline(season, false);
    const SHARES home = baseline(season, true);
    const struct {
        const char* what;
        double count;
        double expected;
    } checks[] = {
        {"strikeouts", counted.strikeout, (road.strikeout + home.strikeout) / 2},
        {"walks", counted.walk, (road.walk + home.walk) / 2},
        {"hit by pitch", counted.hit_by_pitch, (road.hit_by_pitch + home.hit_by_pitch) / 2},
        {"home runs", counted.home_run, (road.home_run + home.home_run) / 2},
        {"hits in play", counted.hit_in_play, (road.hit_in_play + home.hit_in_play) / 2},
    };
    for (const auto& c : checks) {
        const double share = c.count / PLATE_APPEARANCES;
        // The spread of a share counted over independent trials: for 0.2 it is sqrt(0.2 x 0.8 /
        // 100000) = 0.00126, so the check allows about 0.0038 either way.
        const double standard_error = std::sqrt(c.expected * (1 - c.expected) / PLATE_APPEARANCES);
        EXPECT_NEAR(share, c.expected, 3 * standard_error) << c.what;
    }
}

}  // namespace
