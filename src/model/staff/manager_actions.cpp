/*
 * Changes human managers on request: their notes, settings, rights and clubs, with a few small
 * changes to coaches and the database beside them. Functions that can refuse do so through a bool,
 * a null pointer or a result code. The link between a manager and a club is held on both sides, as
 * the manager's team_id and the team's human_team and human_id, and the functions that move him
 * have to keep both in step. leave_manager_team is the shared step for deletion, retirement and
 * reassignment, while take_manager_job releases the old club in its own way.
 */
#include "model/staff/manager_actions.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/new_human_manager.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

// Uses up one unit per successful call. At 0 it refuses and leaves the count alone, so the
// allowance cannot go below zero.
bool use_shop_allowance(HUMAN_MANAGER& manager)
{
    if (manager.shop_allowance == 0)
        return false;
    --manager.shop_allowance;
    return true;
}

// Returns the note now held in the manager's list, or null when it could not be allocated or
// added. Without a date the note keeps its constructed one, and a null name leaves the text as
// "Note about ".
MANAGER_NOTE* add_player_note(HUMAN_MANAGER& manager, int32_t player_id, const CALENDAR_DATE* today,
                              const char* player_name)
{
    auto* note = new (std::nothrow) MANAGER_NOTE();
    if (!note)
        return nullptr;
    if (today)
        note->date = *today;
    // The note's first value names the player it is about.
    note->values[0] = player_id;
    manager.add_scouted_player(player_id);
    note->text.set("Note about ");
    note->text.append(player_name ? player_name : "");
    if (!manager.notes.add(note)) {
        delete note;
        return nullptr;
    }
    return note;
}

MANAGER_NOTE* add_manager_note(HUMAN_MANAGER& manager, const CALENDAR_DATE& today, int32_t kind, int32_t league_id)
{
    if (kind != NOTE_PRIVATE && kind != NOTE_TO_EVERYBODY && kind != NOTE_TO_LEAGUE)
        return nullptr;
    // A league note needs a positive league id, because without one nobody could be told apart as
    // its reader.
    if (kind == NOTE_TO_LEAGUE && league_id <= 0)
        return nullptr;
    auto* note = new (std::nothrow) MANAGER_NOTE();
    if (!note)
        return nullptr;
    note->date = today;
    // values[2] holds the league and values[3] the audience. The league is 0 unless the note goes
    // to a league; set_note_recipients keeps the same pairing.
    note->values[2] = kind == NOTE_TO_LEAGUE ? league_id : 0;
    note->values[3] = kind;
    // The number is the present count plus one, so with two notes held the next is "Note 3". It is
    // only a starting subject and no identifier: after a deletion the same number can come up
    // again.
    note->text.set(("Note " + std::to_string(manager.notes.count + 1)).c_str());
    note->second_text.set("Please enter text here...");
    if (!manager.notes.add(note)) {
        delete note;
        return nullptr;
    }
    return note;
}

namespace {

// Checks the index before the list is asked, so the note setters can pass on an index from a page
// and treat null as "no such note".
MANAGER_NOTE* note_at(HUMAN_MANAGER& manager, int32_t index)
{
    return index >= 0 && index < manager.notes.count ? static_cast<MANAGER_NOTE*>(manager.notes.get(index)) : nullptr;
}

// Null becomes the empty text, and text longer than most is cut instead of refused. The length
// counts bytes.
void set_bounded(KELM_STRING* field, const char* text, int32_t most)
{
    const std::string given = text ? text : "";
    field->set(given.substr(0, size_t(most)).c_str());
}

}  // namespace

// False means only that there is no note at the index; a subject that had to be cut still gives
// true.
bool set_note_subject(HUMAN_MANAGER& manager, int32_t index, const char* subject)
{
    MANAGER_NOTE* note = note_at(manager, index);
    if (note)
        set_bounded(&note->text, subject, NOTE_SUBJECT_MOST);
    return note != nullptr;
}

bool set_note_text(HUMAN_MANAGER& manager, int32_t index, const char* text)
{
    MANAGER_NOTE* note = note_at(manager, index);
    if (note)
        set_bounded(&note->second_text, text, NOTE_TEXT_MOST);
    return note != nullptr;
}

bool set_note_reminder(HUMAN_MANAGER& manager, int32_t index, bool on)
{
    MANAGER_NOTE* note = note_at(manager, index);
    if (note)
        note->active = on ? 1 : 0;
    return note != nullptr;
}

bool set_note_recurring(HUMAN_MANAGER& manager, int32_t index, bool on)
{
    MANAGER_NOTE* note = note_at(manager, index);
    if (!note)
        return false;
    note->repeat = on ? 1 : 0;
    // Switching in either direction starts the countdown again from the full interval.
    note->countdown = note->interval;
    return true;
}

// Anything but a whole positive number turns into 0 instead of an error: "7" gives 7, while "7x",
// "-3", the empty text and null give 0. The result is true whenever the note exists.
bool set_note_remind_days(HUMAN_MANAGER& manager, int32_t index, const char* days)
{
    MANAGER_NOTE* note = note_at(manager, index);
    if (!note)
        return false;
    char* end = nullptr;
    const long read = days ? std::strtol(days, &end, 10) : 0;
    // end != days rules out text without digits, and the check for the closing zero rules out
    // trailing characters.
    const bool number = days && end != days && *end == '\0';
    // The upper bound matters where long is wider than 32 bits: 3000000000 would not fit the
    // interval and gives 0.
    note->interval = number && read > 0 && read <= INT32_MAX ? int32_t(read) : 0;
    note->countdown = note->interval;
    return true;
}

NOTE_DELETION delete_manager_note(HUMAN_MANAGER& author, int32_t index, const HUMAN_MANAGER* acting)
{
    // The page sends the author and the index from a button: another
    // manager's note is not his to remove unless he runs the league, and
    // then only one every manager could read.
    if (!acting || (acting != &author && !acting->has_commissioner_rights()))
        return NOTE_NOT_ALLOWED;
    const auto* note = static_cast<const MANAGER_NOTE*>(author.notes.get(index));
    if (!note)
        return NOTE_NOT_FOUND;
    // This check needs the note itself, so it comes after the lookup. A commissioner therefore
    // gets NOTE_NOT_FOUND for a missing note and NOTE_NOT_ALLOWED for another manager's private
    // one.
    if (acting != &author && !note->is_public())
        return NOTE_NOT_ALLOWED;
    author.notes.remove_at(index);
    return NOTE_DELETED;
}

void set_achievement_notices(HUMAN_MANAGER& manager, bool shown)
{
    manager.notify_achievements = shown ? 1 : 0;
}

// Sets only the manager's side. The team's human_team and human_id stay as they are, so he can act
// for a club without being recorded as the one who runs it. A null team clears both ids.
void act_as_team(HUMAN_MANAGER& manager, const TEAM* team)
{
    manager.team_id = team ? team->team_id : 0;
    manager.league_id = team ? team->league_id : 0;
}

// Clears the team of managers who have a team but no league. Retired managers are passed over.
void drop_teams_outside_leagues(DATABASE& database)
{
    for (int32_t i = 0; i < database.human_managers.count; ++i) {
        auto* manager = static_cast<HUMAN_MANAGER*>(database.human_managers.get(i));
        if (manager && manager->team_id > 0 && manager->league_id == 0 && !manager->retired)
            manager->team_id = 0;
    }
}

// A null manager is refused, so this call cannot leave the database without an active manager.
bool set_active_manager(DATABASE& database, HUMAN_MANAGER* manager)
{
    if (!manager)
        return false;
    database.active_human_manager = manager;
    return true;
}

// Switching the login off also empties the password, so the old one does not come back into force
// when the login is switched on again.
void set_password_login(HUMAN_MANAGER& manager, bool on)
{
    manager.use_password = on ? 1 : 0;
    if (!on)
        manager.set_password("");
}

void set_on_vacation(HUMAN_MANAGER& manager, bool on)
{
    manager.on_vacation = on ? 1 : 0;
}

// Retired managers do not count, since change_commissioner_mode uses this number to see whether
// another commissioner would remain.
int32_t count_commissioners(const DATABASE& database)
{
    int32_t count = 0;
    for (int32_t i = 0; i < database.human_managers.count; ++i) {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(database.human_managers.get(i));
        if (manager && !manager->retired && manager->has_commissioner_rights())
            ++count;
    }
    return count;
}

namespace {

// Looks from the team's side, so it finds the club he runs even when his own team_id points
// elsewhere. The first match in list order is taken, and null means he runs none.
const TEAM* first_club_run_by(const DATABASE& database, int32_t manager_id)
{
    for (int32_t i = 0; i < database.teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database.teams.get(i));
        if (team && !team->deleted && team->human_team && team->human_id == manager_id)
            return team;
    }
    return nullptr;
}

}  // namespace

// Gives or takes the commissioner's rights and, when they are gone, settles which club he stands
// at. The route decides whether that is a mere change of ids or a full move.
COMMISSIONER_MODE_RESULT change_commissioner_mode(DATABASE& database, HUMAN_MANAGER& manager, bool on,
                                                  COMMISSIONER_MODE_ROUTE route)
{
    const bool online = database.world && database.world->settings.online_league_mode;
    // The count includes this manager, so 1 means nobody else would be left to run the online
    // league. With two commissioners the count is 2 and either may step down.
    if (!on && online && manager.has_commissioner_rights() && count_commissioners(database) <= 1)
        return COMMISSIONER_MODE_SOLE_ONLINE;
    manager.set_commissioner_mode(on);
    // The rights are read back instead of being taken from on; whoever has them after the change
    // keeps his present team and league.
    if (manager.has_commissioner_rights())
        return COMMISSIONER_MODE_SET;
    const TEAM* club = first_club_run_by(database, manager.id);
    // This route only points his ids at the club he runs. If he runs none they stay as they were,
    // and he is not made a free agent.
    if (route == COMMISSIONER_BY_PASSWORD) {
        if (club) {
            manager.team_id = club->team_id;
            manager.league_id = club->league_id;
        }
        return COMMISSIONER_MODE_SET;
    }
    // The third argument is the parent club. For club 12 with parent 3 it is 3; for club 3, whose
    // parent is 0, it is 3 itself.
    if (club)
        manager.set_team(club->team_id, club->league_id,
                         club->parent_team_id != 0 ? club->parent_team_id : club->team_id);
    else
        manager.make_free_agent();
    // Without the rights he reads only the managers' accounts file.
    if (&database == current_database)
        load_accounts_data();
    return COMMISSIONER_MODE_SET;
}

// Only switching on is refused for a retired manager. toggle_manager_retirement relies on this
// when it switches the mode off after marking him retired.
bool set_manager_gm_only(HUMAN_MANAGER& manager, bool on)
{
    if (on && manager.retired)
        return false;
    manager.gm_only = on ? 1 : 0;
    // Both lineup kinds follow the mode, in the everyday settings and in those for a vacation.
    // Switching it off therefore also overwrites whatever had been chosen for these kinds.
    for (const int32_t kind : {int32_t(AI_KIND_LINEUPS), int32_t(AI_KIND_MINOR_LINEUPS)}) {
        manager.computer_control[kind] = manager.gm_only;
        manager.vacation_computer_control[kind] = manager.gm_only;
    }
    return true;
}

bool set_manager_cannot_be_fired(HUMAN_MANAGER& manager, bool on)
{
    if (on && manager.retired)
        return false;
    manager.cannot_be_fired = on ? 1 : 0;
    return true;
}

// Changes the mode alone. The check for a sole online commissioner and the move to a club belong
// to change_commissioner_mode.
bool set_manager_commissioner(HUMAN_MANAGER& manager, bool on)
{
    if (on && manager.retired)
        return false;
    manager.set_commissioner_mode(on);
    return true;
}

bool set_manager_nation(const DATABASE& database, HUMAN_MANAGER& manager, int32_t nation_id)
{
    if (!database.world || !database.world->get_nation(nation_id))
        return false;
    manager.nation_id = nation_id;
    return true;
}

bool set_manager_birth_date(const DATABASE& database, HUMAN_MANAGER& manager, const CALENDAR_DATE& born)
{
    if (!database.world || !born.is_set())
        return false;
    const CALENDAR_DATE& today = database.world->current_date;
    // A positive difference means a birth after today and is refused; a birth date equal to today
    // passes this check.
    if (today.is_set() && born.days_since(today) > 0)
        return false;
    manager.date_of_birth = born;
    manager.age = int16_t(born.years_between(today));
    return true;
}

bool set_manager_email(HUMAN_MANAGER& manager, const char* address)
{
    if (!address || std::strlen(address) > size_t(LONGEST_MANAGER_EMAIL))
        return false;
    // Refuses spaces, control characters and DEL. The cast matters where char is signed: a byte of
    // 0x80 or more would otherwise be negative and count as below a space.
    for (const char* c = address; *c; ++c)
        if (static_cast<unsigned char>(*c) <= ' ' || *c == 0x7F)
            return false;
    manager.email_address.set(address);
    return true;
}

// The id and the name are stored together or not at all, so the account never pairs a new id with
// an old name through this call.
bool set_manager_online_account(HUMAN_MANAGER& manager, int32_t user_id, const char* user_name)
{
    if (user_id <= 0 || !user_name)
        return false;
    manager.online_user_id = user_id;
    manager.online_user_name.set(user_name);
    return true;
}

void leave_manager_team(DATABASE& database, HUMAN_MANAGER& manager)
{
    // The team is looked up before he becomes a free agent, while his team_id still names it.
    TEAM* team = manager.team_id > 0 ? database.get_team(manager.team_id) : nullptr;
    manager.make_free_agent();
    // If he was only acting for the club and another manager runs it, the club is left alone.
    if (!team || team->human_id != manager.id)
        return;
    team->human_team = 0;
    team->human_id = 0;
    team->clear_scouting_reports();
    team->fire_general_manager();
}

// Marks the manager and leaves the object in the database's list. He leaves his club first, so
// that the club does not go on naming a deleted manager. The active manager is refused before
// anything changes.
bool delete_human_manager(DATABASE& database, HUMAN_MANAGER& manager)
{
    if (&manager == database.active_human_manager)
        return false;
    leave_manager_team(database, manager);
    manager.deleted = 1;
    manager.release_picture();
    return true;
}

bool toggle_manager_retirement(DATABASE& database, HUMAN_MANAGER& manager)
{
    if (&manager == database.active_human_manager)
        return false;
    if (manager.retired) {
        // Coming back clears only this flag; the club, the commissioner's mode and the other
        // settings given up on retiring are not restored.
        manager.retired = 0;
        return true;
    }
    leave_manager_team(database, manager);
    manager.retired = 1;
    if (manager.is_commissioner())
        manager.set_commissioner_mode(false);
    set_manager_gm_only(manager, false);
    manager.cannot_be_fired = 0;
    return true;
}

// A team_id of 0 means "leave your club" and ends in MANAGER_TEAM_LEFT. A negative or unknown id
// gives MANAGER_TEAM_NO_TEAM. The refusals all come before the first change, so a refused manager
// keeps his present club.
MANAGER_TEAM_RESULT assign_manager_to_team(DATABASE& database, HUMAN_MANAGER& manager, int32_t team_id)
{
    if (manager.retired || manager.deleted)
        return MANAGER_TEAM_RETIRED;
    TEAM* team = team_id > 0 ? database.get_team(team_id) : nullptr;
    if (team_id != 0 && (!team || team->deleted || team->allstar_team))
        return MANAGER_TEAM_NO_TEAM;
    if (team && !team_is_free_for_manager(&database, team, &manager))
        return MANAGER_TEAM_NOT_FREE;
    // He already runs this club. Going on would take him out first and open his own post to the
    // computer.
    if (team && manager.team_id == team->team_id && team->human_team && team->human_id == manager.id)
        return MANAGER_TEAM_ASSIGNED;
    TEAM* old = manager.team_id > 0 ? database.get_team(manager.team_id) : nullptr;
    // Has to be read before leave_manager_team, which sets the old club's human_team and human_id
    // to 0.
    const bool ran_old = old && old->human_team && old->human_id == manager.id;
    leave_manager_team(database, manager);
    if (ran_old) {
        // The post he held is open: the computer fills it.
        if (old->parent_team_id != 0) {
            // At a club with a parent he was the manager, at a club without one the general
            // manager. Flag 0 goes with the first post and flag 1 with the second.
            old->manager = 0;
            old->staff_change_flags[0] = 1;
        } else {
            old->general_manager = 0;
            old->staff_change_flags[1] = 1;
        }
    }
    if (!team)
        return MANAGER_TEAM_LEFT;
    team->set_human_manager(&manager);
    // The current league and team follow the active manager, so they are set up again only when he
    // is the one who moved, and only after the new club has him.
    if (database.active_human_manager == &manager)
        database.init_current_league_and_team();
    return MANAGER_TEAM_ASSIGNED;
}

void delete_coach(COACH& coach)
{
    coach.deleted = 1;
    coach.release_picture();
}

// An unset date is refused, so the note keeps the date it had.
bool set_note_date(HUMAN_MANAGER& manager, int32_t index, const CALENDAR_DATE& date)
{
    MANAGER_NOTE* note = note_at(manager, index);
    if (!note || !date.is_set())
        return false;
    note->date = date;
    return true;
}

// 0 addresses everybody, and the id of a league that exists and is not deleted addresses that
// league. Anything else, such as -1 or an unknown id, makes the note private, so a bad value
// narrows the readers instead of widening them.
bool set_note_recipients(HUMAN_MANAGER& manager, int32_t index, int32_t value)
{
    MANAGER_NOTE* note = note_at(manager, index);
    if (!note)
        return false;
    const LEAGUE* league = value > 0 && current_database ? current_database->get_league(value) : nullptr;
    const bool to_league = league && !league->deleted;
    note->values[3] = value == 0 ? NOTE_TO_EVERYBODY : to_league ? NOTE_TO_LEAGUE : NOTE_PRIVATE;
    note->values[2] = to_league ? value : 0;
    return true;
}

// is_changed is raised only once the level is accepted; a level out of range leaves the manager
// untouched.
bool set_news_level(HUMAN_MANAGER& manager, int32_t level)
{
    if (level < 0 || level > NEWS_LEVEL_MOST)
        return false;
    manager.news_subscription = level;
    manager.is_changed = 1;
    return true;
}

bool set_news_kind(HUMAN_MANAGER& manager, int32_t category, bool on)
{
    if (category < 0 || category >= HUMAN_MANAGER_NEWS_KINDS)
        return false;
    manager.news_kinds[category] = on ? 1 : 0;
    manager.is_changed = 1;
    return true;
}

void set_shortlist_news(HUMAN_MANAGER& manager, bool on)
{
    manager.shortlist_news = on ? 1 : 0;
    manager.is_changed = 1;
}

// Moves a manager to a club that offers him the job. Unlike assign_manager_to_team it asks the
// club whether the job is open to him, and in an online league it leaves such moves to
// commissioners.
MANAGER_JOB_RESULT take_manager_job(DATABASE& database, HUMAN_MANAGER& manager, int32_t team_id)
{
    TEAM* team = team_id > 0 ? database.get_team(team_id) : nullptr;
    if (!team || team->deleted || team->allstar_team)
        return JOB_NO_TEAM;
    const WORLD* world = database.world;
    if (world && world->settings.online_league_mode && !manager.has_commissioner_rights())
        return JOB_NOT_ALLOWED;
    // A club run by another human is refused at once. One he runs himself passes this half of the
    // test, and the club's own answer then decides.
    if ((team->human_team && team->human_id != manager.id) || !team->is_job_available_to_manager(&manager))
        return JOB_NOT_OFFERED;
    // Fetched before make_free_agent for the same reason as in leave_manager_team. Whether he ran
    // the club is then read from the team's own fields.
    TEAM* old = manager.team_id != 0 ? database.get_team(manager.team_id) : nullptr;
    manager.make_free_agent();
    if (old && old->human_team && old->human_id == manager.id) {
        // Handed back first, so that the owner's firing only hands the
        // club's strategy back and announces no firing of a man who left.
        release_team_to_computer(*old);
        if (old->parent_team_id != 0) {
            old->manager = 0;
            old->staff_change_flags[0] = 1;
        } else {
            old->general_manager = 0;
            old->staff_change_flags[1] = 1;
        }
    }
    // The new club takes him only after the old one has been released, so two clubs do not name
    // him at once.
    team->set_human_manager(&manager);
    if (database.active_human_manager == &manager)
        database.init_current_league_and_team();
    return JOB_TAKEN;
}
