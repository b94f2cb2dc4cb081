// The daily and yearly steps of a player that the world runs.

#include "model/player/player.h"
#include "model/staff/scouting_report.h"

void PLAYER::daily_update()
{
    // Least version: only the age; injuries, suspensions, rehab and
    // contract days are counted down once those rules are in place.
    update_age();
}

void PLAYER::update_season_performance()
{
    // Least version: does nothing; sets the season performance modifier from
    // his league's season stats once the modifier rules exist.
}

void PLAYER::calc_performance_values(bool)
{
    // Least version: does nothing; rebuilds the performance values from the
    // stat lines once the value weights are in place.
}

void PLAYER::clear_event_list()
{
    clear_compressed_scouting_reports();
}

void PLAYER::reduce_scouting_history(int32_t for_league_id, int32_t year, bool keep_latest)
{
    auto in_scope = [&](const COMPRESSED_SCOUTING_REPORT* report) {
        return report != nullptr && report->date.year == year &&
               (for_league_id == 0 || report->league_id == for_league_id);
    };
    // The kept record: the oldest (or newest) of the year, in list order.
    int32_t kept = -1;
    for (int32_t i = 0; i < compressed_scouting_reports.count; ++i) {
        if (in_scope(static_cast<const COMPRESSED_SCOUTING_REPORT*>(compressed_scouting_reports.get(i))) &&
            (kept < 0 || keep_latest))
            kept = i;
    }
    if (kept < 0)
        return;
    for (int32_t i = compressed_scouting_reports.count - 1; i >= 0; --i) {
        if (i != kept && in_scope(static_cast<const COMPRESSED_SCOUTING_REPORT*>(compressed_scouting_reports.get(i))))
            compressed_scouting_reports.remove_at(i);
    }
}
