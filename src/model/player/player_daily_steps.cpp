// The daily and yearly steps of a player that the world runs.

#include "model/player/player.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/scouting_report.h"
#include "model/world/step_observer.h"
#include "model/world/world.h"

void PLAYER::daily_update()
{
    update_age();
    progress_injury();
    shift_daily_pitch_counts();
    if (days_until_tradeable > 0)
        --days_until_tradeable;
    if (unavailable_days > 0)
        --unavailable_days;
    if (contract_offers.count > 0 || drop_all_offers)
        process_contract_offers(0);
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (team_id != 0) {
        if (world && world->settings.injuries_enabled) {
            observe_world_step("PLAYER::roll_daily_injury", id);
            roll_daily_injury();
        }
        // The team is read again after the injury roll, so a player whom that roll left without
        // one is not checked.
        if (team_id != 0 && world && world->settings.drug_suspensions_enabled) {
            observe_world_step("PLAYER::check_drug_suspension", id);
            check_drug_suspension();
        }
    }
    // A suspended free agent serves his suspension on his last league's
    // regular-season days.
    if (free_agent && suspension_games > 0 && last_league_id != 0 && current_database) {
        const LEAGUE* league = current_database->get_league(last_league_id);
        if (league && league->league_state == LEAGUE_STATE_REGULAR_SEASON)
            --suspension_games;
    }
    best_position_cache = 0;
    // The countdown touches discovered_by_team_id only on the step from 1 to 0; a count already at
    // 0 leaves it as it is.
    if (exclusive_rights_days > 0 && --exclusive_rights_days == 0)
        discovered_by_team_id = 0;
    // Comes after the countdown above, so the flag falls on the same day as the last game is
    // served.
    if (suspension_games == 0)
        suspended = 0;
    waiver_revoked_today = 0;
    if (position == 1 && role == 0)
        role = 12;
}

void PLAYER::shift_daily_pitch_counts()
{
    bool moved = false;
    for (int32_t i = 0; i + 1 < PLAYER_FATIGUE_DAYS; ++i) {
        // Looks at the entries from 1 on, so a count that merely drops out of entry 0 does not
        // mark the player changed.
        moved = moved || fatigue_pitches[i + 1] != 0;
        fatigue_pitches[i] = fatigue_pitches[i + 1];
    }
    fatigue_pitches[PLAYER_FATIGUE_DAYS - 1] = 0;
    if (moved)
        is_changed = 1;
    if (!fatigue_played_today) {
        if (fatigue_points > 0)
            is_changed = 1;
        // The points are unsigned, so the comparison keeps 100 - 150 from wrapping: 400 becomes
        // 250, 100 becomes 0.
        fatigue_points = fatigue_points > 150 ? uint16_t(fatigue_points - 150) : 0;
    }
    // Cleared after the test above, so one day's play holds off one rest.
    fatigue_played_today = 0;
}

void PLAYER::clear_event_list()
{
    clear_compressed_scouting_reports();
}
