/*
 * Thins stored scouting reports in place, for one player or for each player of a database in turn.
 * Deleted and retired players lose both their full and their compressed reports; for the others
 * only the compressed list is touched.
 */
#include "model/player/scouting_cleanup.h"

#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/scouting_report.h"

namespace {

const COMPRESSED_SCOUTING_REPORT* compressed_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<const COMPRESSED_SCOUTING_REPORT*>(list.get(index));
}

}  // namespace

void clean_up_scouting_history(PLAYER* player)
{
    if (!player)
        return;
    if (player->deleted || player->retired) {
        player->clear_scouting_reports();
        player->clear_compressed_scouting_reports();
        return;
    }
    PTRARRAY& list = player->compressed_scouting_reports;
    // Walking from the newest, a report whose team already has a newer one
    // of its season goes.
    struct KEPT {
        int32_t team_id;
        int32_t year;
    };
    std::vector<KEPT> kept;
    // List order, not the full date, decides which report is newest. Going backwards, a removal
    // leaves the lower indices still to be visited unchanged. Null entries are skipped and stay.
    for (int32_t i = list.count - 1; i >= 0; --i) {
        const COMPRESSED_SCOUTING_REPORT* report = compressed_at(list, i);
        if (!report)
            continue;
        bool seen = false;
        for (const KEPT& k : kept)
            seen = seen || (k.team_id == report->team_id && k.year == report->date.year);
        if (seen)
            list.remove_at(i);
        else
            kept.push_back({report->team_id, report->date.year});
    }
}

void clean_up_scouting_database(DATABASE* database)
{
    // A null database ends the loop before its first pass.
    for (int32_t i = 0; database && i < database->players.count; ++i)
        clean_up_scouting_history(static_cast<PLAYER*>(database->players.get(i)));
}
