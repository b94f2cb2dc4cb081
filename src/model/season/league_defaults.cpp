// How many relievers and position players the computer keeps on an active
// roster, for leagues with and without the designated hitter.

#include "model/league/league.h"

void LEAGUE::set_roster_composition_targets()
{
    int32_t rotation = rotation_size;
    int32_t limit = rules_active_roster_limit ? rules_active_roster_limit : 25;

    int32_t dh_relievers = season_year >= 2012 || season_year == 0 ? 12 - rotation : 11 - rotation;
    int32_t non_dh_relievers = 12 - rotation;

    // Fewer relievers where managers use them rarely and starters go long.
    int32_t fewer = 0;
    if (strategy_relievers <= 0) {
        fewer = 1 - strategy_relievers;
        if (strategy_stamina >= 0)
            fewer += strategy_stamina + 1;
    }
    if (limit < 24)
        ++fewer;
    if (limit < 17)
        ++fewer;
    if (rotation == 1)
        ++fewer;
    dh_relievers -= fewer;
    non_dh_relievers -= fewer;

    if (limit + fewer <= 22) {
        non_dh_relievers = limit - rotation - fewer - 10;
        dh_relievers += limit - 22;
    }
    relievers_non_dh = static_cast<int16_t>(non_dh_relievers);
    relievers_dh = static_cast<int16_t>(dh_relievers);
    position_players_non_dh = static_cast<int16_t>(limit - non_dh_relievers - rotation);
    position_players_dh = static_cast<int16_t>(limit - rotation - dh_relievers);
}

namespace {

struct LEVEL_TOTALS {
    int32_t ab, h, d, t, hr, k, bb, hp;
};

// Levels 2 (Triple A) to 6 (Rookie League); every other level plays to the
// major-league season in the last row.
constexpr LEVEL_TOTALS LEVEL_TOTALS_TABLE[] = {
    {88639, 24009, 4865, 613, 2533, 18596, 8753, 947},    // Triple A
    {87960, 23392, 4654, 593, 2107, 17992, 9239, 1111},   // Double A
    {88838, 22982, 4608, 635, 1787, 19495, 8354, 1267},   // Single A
    {87643, 22198, 4454, 713, 1370, 21294, 9259, 1479},   // Short Season A
    {88229, 23532, 4658, 977, 1674, 21607, 8674, 1654},   // Rookie League
    {165000, 44000, 9500, 950, 5500, 32000, 16500, 1500}, // all others
};

}  // namespace

void LEAGUE::set_default_league_totals()
{
    league_totals_mod_h = 1.0;
    league_totals_mod_d = 1.0;
    league_totals_mod_t = 1.0;
    league_totals_mod_hr = 1.0;
    league_totals_mod_bb = 1.0;
    league_totals_mod_hp = 1.0;
    league_totals_mod_k = 1.0;
    league_totals_mod_babip = 1.0;
    // Outfield assists and line-drive double plays keep their settings.
    mod_sp_stamina = 1.0;
    mod_rp_stamina = 1.0;
    mod_groundball = 1.0;
    mod_wild_pitch = 1.0;
    mod_passed_ball = 1.0;
    mod_balk = 1.0;
    mod_sac_bunt = 1.0;
    mod_sac_fly = 1.0;
    mod_sb_attempt = 1.0;
    mod_sb_success = 1.0;
    mod_grounder_dp = 1.0;

    constexpr int32_t rows = static_cast<int32_t>(sizeof LEVEL_TOTALS_TABLE / sizeof LEVEL_TOTALS_TABLE[0]);
    const int32_t row = league_level >= 2 && league_level <= 6 ? league_level - 2 : rows - 1;
    const LEVEL_TOTALS& totals = LEVEL_TOTALS_TABLE[row];
    league_totals_ab = totals.ab;
    league_totals_h = totals.h;
    league_totals_d = totals.d;
    league_totals_t = totals.t;
    league_totals_hr = totals.hr;
    league_totals_k = totals.k;
    league_totals_bb = totals.bb;
    league_totals_hp = totals.hp;
    league_totals_pa = totals.ab + totals.bb + totals.hp;
    league_totals_babip = static_cast<double>(totals.h - totals.hr) / (totals.ab - totals.hr - totals.k);
}
