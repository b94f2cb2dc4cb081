/*
 * Throws away the stored pictures of one team's people and has them drawn again, and readies the
 * player a uniform is previewed on. The team run walks the PHASES table: collect gathers the
 * people to handle, then update settles, marks and, if asked, draws them one by one while watching
 * for Escape. A cancelled phase only lowers the final answer; the loop goes on to the next one.
 * The database's team images are freed once, after the last phase.
 */
#include "model/pictures/team_picture_update.h"

#include <vector>

#include "model/database/database.h"
#include "model/pictures/person_photos.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/progress_dialog.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"

namespace {

enum PHASE_KIND { PHASE_PLAYERS, PHASE_COACHES, PHASE_MANAGERS };

struct PHASE {
    PHASE_KIND kind;
    const char* preparing;
    const char* updating;
    // Serves both as the divisor for the bar's length and as the interval between its steps, and
    // so must not be 0.
    int32_t collect_step;
};

// The order of the rows is the order in which the phases run.
constexpr PHASE PHASES[] = {
    {PHASE_PLAYERS, "Preparing players", "Updating / generating player pictures", 100},
    {PHASE_COACHES, "Preparing coaches", "Updating / generating coaches pictures", 30},
    {PHASE_MANAGERS, "Preparing managers", "Updating / generating manager pictures", 10},
};
constexpr int32_t UPDATE_STEP = 3;
constexpr int32_t ESCAPE_KEY = 27;

const PTRARRAY& people_of(const DATABASE& database, PHASE_KIND kind)
{
    return kind == PHASE_PLAYERS   ? database.players
           : kind == PHASE_COACHES ? database.coaches
                                   : database.human_managers;
}

// The returned pointers still belong to the database. The preparation dialog opens and closes even
// when nobody is kept.
std::vector<PERSON*> collect(const DATABASE& database, const PHASE& phase, int32_t team_id)
{
    const PTRARRAY& people = people_of(database, phase.kind);
    std::vector<PERSON*> kept;
    open_progress_bar_dialog("Please wait...", phase.preparing, people.count / phase.collect_step, false);
    for (int32_t i = 0; i < people.count; ++i) {
        auto* person = static_cast<PERSON*>(people.get(i));
        if (person && !person->deleted && !person->retired && person->team_id == team_id && person->face)
            kept.push_back(person);
        // Stepping depends on the index and not on who was kept, so skipped entries move the bar
        // too. With 250 players and a step of 100 the length is 2, and the bar steps at 0, 100 and
        // 200.
        if (i % phase.collect_step == 0)
            step_progress_bar();
    }
    close_progress_bar_dialog();
    return kept;
}

// Players are their own picture's template; coaches and managers are
// worked out from their former playing days when they had them.
void settle_picture(PERSON* person, PHASE_KIND kind)
{
    // Any status other than 0 means the picture has been worked out already and is left as it is.
    if (person->picture_status != 0)
        return;
    if (kind == PHASE_PLAYERS)
        create_person_picture_file(person, false);
    else
        load_person_picture_for_team(person, false);
}

void mark_for_drawing(const DATABASE& database, PERSON* person)
{
    // The caller must have checked that the person has a face.
    person->face->home_needs_update = 1;
    person->face->away_needs_update = 1;
    person->face->profile_needs_update = 1;
    // Only the files: the face record is what the new pictures are drawn
    // from.
    for (bool away : {false, true}) {
        const KELM_STRING& name = person->get_picture_file_name(true, away);
        for (const FOLDER* folder : {database.person_pictures_folder, database.profile_pictures_folder})
            if (folder && folder->file_exists(name.c_str()))
                folder->delete_file(name.c_str());
    }
}

void draw_now(const DATABASE& database, PERSON* person, PHASE_KIND kind)
{
    const FOLDER* folder = database.person_pictures_folder;
    make_photo(person, folder, person->get_picture_file_name(false, false).c_str(), false, false);
    // Managers get a home picture only; players and coaches get an away one as well when away
    // uniforms are on.
    if (kind != PHASE_MANAGERS && database.away_uniforms_enabled)
        make_photo(person, folder, person->get_picture_file_name(false, true).c_str(), false, true);
}

// False when Escape ended it.
bool update(const DATABASE& database, const PHASE& phase, const std::vector<PERSON*>& kept, bool render_now)
{
    bool finished = true;
    open_key_queue();
    // Cleared after the queue is opened, so an Escape pressed before this phase cannot end it.
    last_key = -1;
    open_progress_bar_dialog("Please wait... (Hit ESC to cancel)", phase.updating,
                             int32_t(kept.size()) / UPDATE_STEP, true);
    for (size_t i = 0; i < kept.size(); ++i) {
        PERSON* person = kept[i];
        settle_picture(person, phase.kind);
        // collect kept only people with a face, but settle_picture has worked on the person since,
        // so the face is checked again before it is dereferenced.
        if (person->face) {
            mark_for_drawing(database, person);
            if (render_now)
                draw_now(database, person, phase.kind);
        }
        if (i % UPDATE_STEP == 0)
            step_progress_bar();
        // Messages are pumped before the key is looked at, and both come after the person's work,
        // so nobody is left half done. Escape during the last person still gives false.
        pump_messages_when_due();
        if (last_key == ESCAPE_KEY) {
            last_key = -1;
            finished = false;
            break;
        }
    }
    close_progress_bar_dialog();
    close_key_queue();
    return finished;
}

}  // namespace

bool update_team_person_pictures(int32_t team_id, bool render_now)
{
    const DATABASE* database = current_database;
    if (database == nullptr || !facegen_is_active())
        return true;
    bool finished = true;
    for (const PHASE& phase : PHASES) {
        const std::vector<PERSON*> kept = collect(*database, phase, team_id);
        // A phase with nobody kept skips update and its dialog, and cannot turn the answer false.
        if (!kept.empty() && !update(*database, phase, kept, render_now))
            finished = false;
    }
    DATABASE::free_team_images(current_database);
    return finished;
}

bool prepare_uniform_preview_player(PLAYER* player, const TEAM* team, const CALENDAR_DATE& today)
{
    if (player == nullptr || team == nullptr)
        return false;
    // The arguments go month, year, day. The age below is counted from this date, so the date has
    // to be set first.
    player->date_of_birth.set_date(3, 1977, 15);
    player->age = int16_t(player->date_of_birth.years_between(today));
    player->personality_work_ethic = 100;
    player->team_id = team->team_id;
    const DATABASE* database = current_database;
    // Without a database there are no pictures to delete, but the player is already prepared, so
    // this counts as success.
    if (database == nullptr)
        return true;
    for (const FOLDER* folder : {database->person_pictures_folder, database->profile_pictures_folder}) {
        if (folder == nullptr)
            continue;
        for (bool away : {false, true}) {
            const KELM_STRING& name = player->get_picture_file_name(true, away);
            if (folder->file_exists(name.c_str()))
                folder->delete_file(name.c_str());
        }
    }
    // These two fixed names are removed besides the player's own, and only from the person
    // pictures folder.
    if (const FOLDER* pictures = database->person_pictures_folder)
        for (const char* name : {"player_away_0.png", "player_0.png"})
            if (pictures->file_exists(name))
                pictures->delete_file(name);
    return true;
}
