#pragma once
// What a human manager's own choices change: the players he shops around,
// the notes he writes, the club he acts as, and the staff he deletes. Each
// checks what it can and reports, so a page only calls it.

#include <cstdint>

#include "model/staff/human_manager.h"

class CALENDAR_DATE;
class COACH;
class DATABASE;
class HUMAN_MANAGER;
class MANAGER_NOTE;
class TEAM;

// One of the day's "shop around" uses; false when none is left.
bool use_shop_allowance(HUMAN_MANAGER& manager);

// A new note about the player, dated on the day when one is given, the
// player shortlisted; its text "Note about " and his name. Null when no note
// could be kept.
MANAGER_NOTE* add_player_note(HUMAN_MANAGER& manager, int32_t player_id, const CALENDAR_DATE* today,
                              const char* player_name);

// A new note of the manager dated today, appended to his notes: titled
// "Note " and the new number of his notes, its text "Please enter text
// here...". kind NOTE_TO_LEAGUE names the league it is for; a public note
// other managers read on their home. Null, and nothing added, for a kind
// outside the three, a league note without a league, or no memory.
MANAGER_NOTE* add_manager_note(HUMAN_MANAGER& manager, const CALENDAR_DATE& today,
                               int32_t kind = NOTE_PRIVATE, int32_t league_id = 0);

// The note editor's changes to one of the manager's notes, by its index in
// his notes; each false, and nothing changed, for an index that names no
// note (a null text counts as empty). Subject and text are cut at
// NOTE_SUBJECT_MOST and NOTE_TEXT_MOST.
bool set_note_subject(HUMAN_MANAGER& manager, int32_t index, const char* subject);
bool set_note_text(HUMAN_MANAGER& manager, int32_t index, const char* text);
// The reminder alone leaves the days left as they are.
bool set_note_reminder(HUMAN_MANAGER& manager, int32_t index, bool on);
// Turned on or off, recurring starts the count again from its days.
bool set_note_recurring(HUMAN_MANAGER& manager, int32_t index, bool on);
// The reminder's days as typed, the count starting again from them: a text
// that is no number of days (or a negative one) is 0, and the reminder
// then does not count down.
bool set_note_remind_days(HUMAN_MANAGER& manager, int32_t index, const char* days);
// The note's date; false for an unset date too.
bool set_note_date(HUMAN_MANAGER& manager, int32_t index, const CALENDAR_DATE& date);
// Who the note is for, by the recipients list's value: 0 every human
// manager, a league id that league's managers, anything else (the "Me"
// entry, -1, or a league that is gone) the manager alone.
bool set_note_recipients(HUMAN_MANAGER& manager, int32_t index, int32_t value);

// Deleting a note another manager may see (the "x" of a public note).
enum NOTE_DELETION : int32_t {
    NOTE_DELETED = 0,
    NOTE_NOT_ALLOWED = 1,  // the acting manager neither wrote it nor is a commissioner
    NOTE_NOT_FOUND = 2,    // no note at that index
};
// The author's note at the index is removed and destroyed, when the acting
// manager is its author, or holds commissioner rights and the note is
// public (another manager's private note is never his to see).
NOTE_DELETION delete_manager_note(HUMAN_MANAGER& author, int32_t index, const HUMAN_MANAGER* acting);

// The news he subscribes to: the level 0 (personal messages only) to 5
// (the whole world), each news category's flag (0 to 8), and news naming
// his shortlisted players. False, nothing changed, for a level or category
// outside those.
constexpr int32_t NEWS_LEVEL_MOST = 5;
bool set_news_level(HUMAN_MANAGER& manager, int32_t level);
bool set_news_kind(HUMAN_MANAGER& manager, int32_t category, bool on);
void set_shortlist_news(HUMAN_MANAGER& manager, bool on);

// Whether his first award of an achievement kind shows its notice.
void set_achievement_notices(HUMAN_MANAGER& manager, bool shown);

// The manager acts as the club (none: as no club), in its league.
void act_as_team(HUMAN_MANAGER& manager, const TEAM* team);
// A manager who runs a club outside every league is left without it; a
// retired one keeps his record as it is.
void drop_teams_outside_leagues(DATABASE& database);
// The manager works the game from now on; false (and nothing changed) for
// none.
bool set_active_manager(DATABASE& database, HUMAN_MANAGER* manager);

// "Use password for login": turned off, his password is forgotten at once,
// without a prompt (he no longer logs in with it).
void set_password_login(HUMAN_MANAGER& manager, bool on);
// "Go on Vacation" and "Return from Vacation".
void set_on_vacation(HUMAN_MANAGER& manager, bool on);

// The managers of the database who are not retired and hold commissioner
// rights.
int32_t count_commissioners(const DATABASE& database);

// Giving or taking a manager's commissioner rights.
enum COMMISSIONER_MODE_RESULT : int32_t {
    COMMISSIONER_MODE_SET = 0,
    // The only commissioner of an online league keeps his rights: without
    // one nobody could run the league's days.
    COMMISSIONER_MODE_SOLE_ONLINE = 1,
};
// How the change was asked for. By the options' box (no main password set)
// his organisation follows the club he runs, and without one he becomes a
// free agent and the accounts files are read again; after the main
// password only his club and league follow.
enum COMMISSIONER_MODE_ROUTE : int32_t {
    COMMISSIONER_BY_BOX = 0,
    COMMISSIONER_BY_PASSWORD = 1,
};
// Rights taken away leave him the first club (not deleted) whose human
// manager he is. Refused: nothing changes.
COMMISSIONER_MODE_RESULT change_commissioner_mode(DATABASE& database, HUMAN_MANAGER& manager, bool on,
                                                  COMMISSIONER_MODE_ROUTE route);

// The coach is deleted and his picture let go.
void delete_coach(COACH& coach);

// The managers dialog's changes of a manager. A retired manager plays no
// commissioner, acts as no general manager only and may be fired: those
// are refused (false, nothing changed) while he is retired.
// Acting as general manager only leaves his team's lineups, depth charts
// and pitching staff, at every level and while he is on vacation, to the
// computer.
bool set_manager_gm_only(HUMAN_MANAGER& manager, bool on);
bool set_manager_cannot_be_fired(HUMAN_MANAGER& manager, bool on);
bool set_manager_commissioner(HUMAN_MANAGER& manager, bool on);
// His nation: one of the game's world (false for another id).
bool set_manager_nation(const DATABASE& database, HUMAN_MANAGER& manager, int32_t nation_id);
// His date of birth, and his age from it on the world's date; an unset date
// or one after that day is refused.
bool set_manager_birth_date(const DATABASE& database, HUMAN_MANAGER& manager, const CALENDAR_DATE& born);
// His e-mail address for the league's mails: at most 100 characters, none
// a blank or control character (it goes into a mail address whole).
constexpr int32_t LONGEST_MANAGER_EMAIL = 100;
bool set_manager_email(HUMAN_MANAGER& manager, const char* address);
// The online league service's account he plays under: an id of 1 or more
// and its user name (false, nothing changed, for another id or no name).
bool set_manager_online_account(HUMAN_MANAGER& manager, int32_t user_id, const char* user_name);
// He leaves his club (when he runs one): a free agent, and the club back
// with the computer, without his scouting reports and general manager.
void leave_manager_team(DATABASE& database, HUMAN_MANAGER& manager);
// Deleted (his pictures let go) or retired after leaving his club; a
// retired commissioner loses his rights and the two flags above, and
// un-retiring gives none of them back. The manager the user plays is
// neither deleted nor retired here (false, nothing changed).
bool delete_human_manager(DATABASE& database, HUMAN_MANAGER& manager);
bool toggle_manager_retirement(DATABASE& database, HUMAN_MANAGER& manager);
// A commissioner hands a confirmed manager a club in the running game (0:
// none, he starts unemployed). He leaves his own club first, as when he
// leaves it, and the club's post he held is left open for the computer;
// the new club is his and the current league and club follow him when he
// is the manager the user plays. Everything is checked before he leaves:
// any other result changes nothing.
enum MANAGER_TEAM_RESULT : int32_t {
    MANAGER_TEAM_ASSIGNED = 0,
    MANAGER_TEAM_LEFT = 1,       // team 0: he has no club now
    MANAGER_TEAM_RETIRED = 2,    // retired or deleted: no club for him
    MANAGER_TEAM_NO_TEAM = 3,    // no such club, or a deleted or all-star one
    MANAGER_TEAM_NOT_FREE = 4,   // another manager runs or has chosen it
};
MANAGER_TEAM_RESULT assign_manager_to_team(DATABASE& database, HUMAN_MANAGER& manager, int32_t team_id);

// Applying for a job (the available jobs and the answers to job offers).
enum MANAGER_JOB_RESULT : int32_t {
    JOB_TAKEN = 0,
    JOB_NO_TEAM = 1,      // no such team, or a deleted or all-star one
    JOB_NOT_OFFERED = 2,  // another human runs the team, or it would not hire him
    JOB_NOT_ALLOWED = 3,  // an online league without commissioner rights
};
// The manager takes the team's job: he leaves his own team first (a team he
// ran is handed back to the computer, his post left open), the team gets
// him, and the current league and team follow him. Everything is checked
// before he leaves: any other result changes nothing.
MANAGER_JOB_RESULT take_manager_job(DATABASE& database, HUMAN_MANAGER& manager, int32_t team_id);
