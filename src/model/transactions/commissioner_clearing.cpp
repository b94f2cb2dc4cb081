/*
 * Both deletions collect candidates into a local pointer array, pass over entries that are null or
 * already deleted, and count the rest, so the result is what this call removed, not the length of
 * the list. The new coach takes the opposite path: job check, creation, then storing in the
 * database.
 */
#include "model/transactions/commissioner_clearing.h"

#include "model/creation/random_coaches.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/transactions/transaction_lists.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t FIRST_FICTIONAL_JOB = 1;
constexpr int32_t LAST_FICTIONAL_JOB = 8;
constexpr int32_t SCOUT_JOB = 6;

}  // namespace

int32_t delete_league_free_agents(DATABASE& database, const LEAGUE& league)
{
    // DATABASE::delete_player is static and is handed no database, so a database other than the
    // current one is refused with 0 before anything is collected.
    if (current_database != &database)
        return 0;
    PTRARRAY free_agents;
    league.get_free_agents(&free_agents);
    int32_t deleted = 0;
    for (int32_t i = 0; i < free_agents.count; ++i)
        if (auto* player = static_cast<PLAYER*>(free_agents.get(i)); player && !player->deleted) {
            DATABASE::delete_player(player);
            ++deleted;
        }
    // The list only named the database's players.
    free_agents.remove_all();
    return deleted;
}

int32_t delete_available_personnel(DATABASE& database)
{
    PTRARRAY personnel;
    collect_available_personnel(database, &personnel);
    int32_t deleted = 0;
    for (int32_t i = 0; i < personnel.count; ++i)
        if (auto* coach = static_cast<COACH*>(personnel.get(i)); coach && !coach->deleted) {
            // Coaches are flagged here directly, so unlike the players' deletion this needs no
            // current database.
            coach->deleted = 1;
            coach->release_picture();
            ++deleted;
        }
    personnel.remove_all();
    return deleted;
}

COACH* add_fictional_coach(DATABASE& database, int32_t job, int32_t league_id)
{
    if (job < FIRST_FICTIONAL_JOB || job > LAST_FICTIONAL_JOB || job == SCOUT_JOB)
        return nullptr;
    COACH* coach = create_random_coach(&database, job, league_id, false, false);
    // Creation may return null; then nothing is stored and the caller gets that null.
    if (coach)
        database.set_coach(coach);
    return coach;
}
