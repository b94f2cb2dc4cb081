/*
 * Finds a team's manager through its human_id; an id of 0 or less, an unknown id or a deleted
 * manager gives null.
 */
#include "model/mail/news.h"

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"

HUMAN_MANAGER* team_human_manager(const DATABASE* database, const TEAM* team)
{
    if (database == nullptr || team == nullptr || team->human_id <= 0)
        return nullptr;
    HUMAN_MANAGER* manager = database->get_human_manager(team->human_id);
    return manager != nullptr && !manager->deleted ? manager : nullptr;
}
