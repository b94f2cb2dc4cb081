// The yearly steps of a league that replays real seasons, and the era
// calibration the season calendar runs.

#include "model/historical/league_historical_steps.h"

#include "model/historical/real_teams_import.h"
#include "model/league/league.h"
#include "model/league/roster_text_files.h"

// Least version: does nothing; the yearly update of the players from the
// historical database comes with the historical import.
void LEAGUE::open_historical_database() {}

// Least version: does nothing; the imported or random first-year draft pool
// comes with the historical import and person creation.
void LEAGUE::create_historical_draft_pool() {}

// Least version: does nothing; players who sat out the coming real season
// are marked with the historical import.
void LEAGUE::mark_missed_seasons() {}


void LEAGUE::reset_total_modifiers()
{
    league_totals_mod_h = 1.0;
    league_totals_mod_d = 1.0;
    league_totals_mod_t = 1.0;
    league_totals_mod_hr = 1.0;
    league_totals_mod_bb = 1.0;
    league_totals_mod_hp = 1.0;
    league_totals_mod_k = 1.0;
    league_totals_mod_babip = 1.0;
    mod_error = 1.0;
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
    mod_of_assist = 1.0;
    mod_line_drive_dp = 1.0;
    for (int i = 0; i < LEAGUE_FIELDING_LINES; ++i) {
        mod_position_range[i] = 1.0;
        mod_position_error[i] = 1.0;
    }
}


void import_uniform_numbers(LEAGUE* league)
{
    read_uniform_numbers(league);
}

void import_real_teams_csv(LEAGUE* league)
{
    run_real_teams_import(league);
}
