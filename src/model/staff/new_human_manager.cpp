/*
 * Sets up human managers along two paths: one makes a manager and adds him to the database at
 * once, the other makes managers whom the caller holds and later adds as a batch. Both do their
 * checks before they write, so a refused call adds nobody and stores no name. One rule for a free
 * team serves the single choice and the batch check alike. The new_manager flag opens the password
 * calls, and confirmation closes them by clearing it.
 */
#include "model/staff/new_human_manager.h"

#include <new>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"

namespace {

bool is_empty(const char* text)
{
    return !text || !*text;
}

}  // namespace

NEW_MANAGER_RESULT create_human_manager(DATABASE* database, const NEW_MANAGER_CHOICES& choices, HUMAN_MANAGER** made)
{
    // Cleared before the first check, so a refused caller is not left with an old pointer.
    if (made)
        *made = nullptr;
    if (is_empty(choices.first_name) || is_empty(choices.last_name))
        return NEW_MANAGER_NAME_MISSING;
    if (!database)
        return NEW_MANAGER_NOT_MADE;
    // With nothrow a failed allocation becomes a result code. The refusals above come first, so
    // none of them has an object to free.
    auto* manager = new (std::nothrow) HUMAN_MANAGER();
    if (!manager)
        return NEW_MANAGER_NOT_MADE;
    manager->set_first_name(database, choices.first_name);
    manager->set_last_name(database, choices.last_name);
    manager->date_of_birth = choices.date_of_birth;
    manager->nation_id = choices.nation_id;
    manager->new_manager = 1;
    database->add_human_manager(manager);
    if (made)
        *made = manager;
    return NEW_MANAGER_DONE;
}

namespace {

NEW_MANAGER_RESULT check_waiting(const DATABASE* database, const WAITING_MANAGER* managers, int32_t index)
{
    const WAITING_MANAGER& one = managers[index];
    if (is_empty(one.first_name) || is_empty(one.last_name))
        return NEW_MANAGER_NAME_MISSING;
    if (!one.manager)
        return NEW_MANAGER_NOT_MADE;
    // Zero or less means that he chose no team. Several such managers can join in one batch, as
    // they do not reach the comparison below.
    if (one.manager->team_id <= 0)
        return NEW_MANAGER_DONE;
    // An id for which get_team gives null counts as not free and refuses him here, while
    // choose_manager_team turns the same id into unemployed.
    if (!team_is_free_for_manager(database, database->get_team(one.manager->team_id), one.manager))
        return NEW_MANAGER_TEAM_TAKEN;
    // The waiting managers are not in the database yet, so the check above cannot see their
    // choices. Of two that chose team 7, index 0 passes and index 1 is refused.
    for (int32_t k = 0; k < index; ++k)
        if (managers[k].manager && managers[k].manager->team_id == one.manager->team_id)
            return NEW_MANAGER_TEAM_TAKEN;
    return NEW_MANAGER_DONE;
}

}  // namespace

NEW_MANAGER_RESULT add_waiting_human_managers(DATABASE* database, const WAITING_MANAGER* managers, int32_t count,
                                              int32_t* refused)
{
    if (refused)
        *refused = -1;
    if (!database || count < 0 || (count > 0 && !managers))
        return NEW_MANAGER_NOT_MADE;
    // The whole batch is checked before anyone joins. In a single loop a refusal at index 1 would
    // leave manager 0 already in the game.
    for (int32_t i = 0; i < count; ++i) {
        const NEW_MANAGER_RESULT result = check_waiting(database, managers, i);
        if (result != NEW_MANAGER_DONE) {
            if (refused)
                *refused = i;
            return result;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        HUMAN_MANAGER* joining = managers[i].manager;
        joining->set_first_name(database, managers[i].first_name);
        joining->set_last_name(database, managers[i].last_name);
        database->add_human_manager(joining);
    }
    return NEW_MANAGER_DONE;
}

bool team_is_free_for_manager(const DATABASE* database, const TEAM* team, const HUMAN_MANAGER* manager)
{
    if (!database || !team || team->deleted || team->allstar_team)
        return false;
    if (team->human_team && !(manager && team->human_id == manager->id))
        return false;
    // A choice is only a team_id on the manager, so the team's own flag does not show it and the
    // list is searched. He himself is told apart by address, which also works while he has no id.
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        const auto* other = static_cast<const HUMAN_MANAGER*>(database->human_managers.get(i));
        if (other && !other->deleted && other != manager && other->team_id == team->team_id)
            return false;
    }
    return true;
}

NEW_MANAGER_RESULT choose_manager_team(DATABASE* database, HUMAN_MANAGER& manager, int32_t team_id)
{
    if (manager.retired)
        return NEW_MANAGER_RETIRED;
    // Without a database the team stays null too, so he ends with team_id 0 and the answer is
    // still NEW_MANAGER_DONE.
    const TEAM* team = team_id > 0 && database ? database->get_team(team_id) : nullptr;
    if (team && !team_is_free_for_manager(database, team, &manager))
        return NEW_MANAGER_TEAM_TAKEN;
    // The team takes him when the game takes him on.
    manager.team_id = team ? team_id : 0;
    return NEW_MANAGER_DONE;
}

NEW_MANAGER_RESULT set_new_manager_uses_password(HUMAN_MANAGER& manager, bool uses)
{
    if (!manager.new_manager)
        return NEW_MANAGER_NOT_NEW;
    manager.use_password = uses ? 1 : 0;
    return NEW_MANAGER_DONE;
}

NEW_MANAGER_RESULT type_new_manager_password(HUMAN_MANAGER& manager, bool confirmation, const char* text)
{
    if (!manager.new_manager)
        return NEW_MANAGER_NOT_NEW;
    (confirmation ? manager.password_confirmation : manager.password).set(text ? text : "");
    return NEW_MANAGER_DONE;
}

NEW_MANAGER_RESULT confirm_new_manager(HUMAN_MANAGER& manager)
{
    if (!manager.new_manager)
        return NEW_MANAGER_NOT_NEW;
    manager.password.empty();
    manager.password_confirmation.empty();
    manager.new_manager = 0;
    return NEW_MANAGER_DONE;
}

// The names in the choices are not used here: they are stored when the batch joins, with the
// database at hand. Until then the caller owns the object.
HUMAN_MANAGER* make_waiting_human_manager(const NEW_MANAGER_CHOICES& choices)
{
    auto* made = new (std::nothrow) HUMAN_MANAGER();
    if (!made)
        return nullptr;
    made->date_of_birth = choices.date_of_birth;
    made->nation_id = choices.nation_id;
    made->new_manager = 1;
    return made;
}
