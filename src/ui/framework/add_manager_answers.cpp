// What the managers dialog's OK leaves, applied to the game: shared by the
// top bar's OK and the quick-start game's manager set-up.

#include <cstdint>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/message_boxes.h"
#include "ui/framework/dialog_ports.h"

namespace {

// Walks the list in order and returns the first manager with this id. Null slots are skipped, and
// an id that matches nobody gives null, which both callers test.
HUMAN_MANAGER* manager_of(DATABASE* database, int32_t id)
{
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i));
        if (manager && manager->id == id)
            return manager;
    }
    return nullptr;
}

}  // namespace

void apply_add_manager_dialog_answers(DATABASE* database)
{
    ADD_MANAGER_DIALOG_ANSWERS& dialog = add_manager_dialog_answers;
    // The answers are dropped even without a database, so they can't be applied to a game loaded
    // later.
    if (!database) {
        dialog.clear();
        return;
    }
    // An empty name field keeps the manager's present name.
    if (HUMAN_MANAGER* selected = manager_of(database, dialog.selected_manager_id)) {
        if (!dialog.first_name.empty())
            selected->set_first_name(database, dialog.first_name.c_str());
        if (!dialog.last_name.empty())
            selected->set_last_name(database, dialog.last_name.c_str());
    }
    for (const ADD_MANAGER_DIALOG_EDIT& edit : dialog.edits) {
        HUMAN_MANAGER* manager = manager_of(database, edit.manager_id);
        if (!manager || manager->retired)
            continue;
        // A team id of 0 or less means no team, so the password below is still stored but no team
        // is linked.
        TEAM* team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
        if (team && team->human_id != manager->id)
            team->set_human_manager(manager);
        // An empty password leaves the stored one alone. A failure is reported and the remaining
        // edits still run.
        if (!edit.password.empty() && !manager->set_password(edit.password.c_str()))
            error_msgbox("UPPER_AREA_PAGE::handle - unable to store the password");
    }
    // This second pass also reaches managers without an edit: one with team_id 12 and league_id 0
    // is linked if team 12 holds another human_id.
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i));
        if (!manager || manager->retired || manager->team_id <= 0 || manager->league_id != 0)
            continue;
        if (TEAM* team = database->get_team(manager->team_id); team && team->human_id != manager->id)
            team->set_human_manager(manager);
    }
    dialog.clear();
}
