/*
 * Draws the pictures of many persons in one run, either starting over (reset) or filling in what
 * is missing or out of date (update). The entry points at the end differ in the RUN they pass on.
 * Both kinds of run call prepare, which filters the persons of one kind and settles their picture
 * status, and then draw, which makes the photos from the resulting list. They work on
 * current_database, and Escape reaches draw through the global last_key.
 */
#include "model/pictures/picture_runs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/pictures/person_photos.h"
#include "model/player/person.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/profiler.h"
#include "platform/progress_dialog.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"

namespace {

enum RUN_KIND { RUN_PLAYERS, RUN_COACHES, RUN_MANAGERS };

const PTRARRAY& persons_of(const DATABASE* database, RUN_KIND kind)
{
    return kind == RUN_PLAYERS ? database->players : kind == RUN_COACHES ? database->coaches : database->human_managers;
}

// The leading space joins the words to a count, as in "Generating 120 player pictures...".
const char* kind_words(RUN_KIND kind)
{
    return kind == RUN_PLAYERS ? " player pictures" : kind == RUN_COACHES ? " coach pictures" : " manager pictures";
}

// Players, or coaches and managers, get their picture worked out by the
// picture loader of their kind.
void settle_picture(PERSON* person, RUN_KIND kind)
{
    if (kind == RUN_PLAYERS)
        create_person_picture_file(person, false);
    else
        load_person_picture_for_team(person, false);
}

// Callers fill this by position, so the field order matters. force has an effect in update runs
// only, because selected returns from its reset branch before reading it. step is a divisor and
// must not be 0.
struct RUN {
    RUN_KIND kind;
    bool reset;
    bool force = false;
    const char* preparation;
    int32_t step;
};

// These tests change nothing and come before selected, which may delete files and settle pictures.
// A negative league_id takes in persons of any league.
bool considered(DATABASE* database, const RUN& run, PERSON* person, int32_t league_id)
{
    if (league_id >= 0 && person->league_id != league_id)
        return false;
    if (run.kind == RUN_PLAYERS) {
        const PLAYER* player = static_cast<const PLAYER*>(person);
        if (player->hidden)
            return false;
        if (!run.reset && (person->deleted || person->retired))
            return false;
        if (database->world->settings.player_pictures_for == 1 &&
            DATABASE::get_league_level(database, person->league_id) != 1)
            return false;
    } else if (!run.reset && person->retired) {
        return false;
    }
    return true;
}

// Whether the person is drawn in this run, after his picture is settled.
bool selected(DATABASE* database, const RUN& run, PERSON* person)
{
    if (run.reset) {
        // A settled picture without a face is left alone, so this test has to come before the
        // files are deleted.
        if (person->picture_status != 0 && !person->face)
            return false;
        if (person->face)
            person->delete_picture_files(database->profile_pictures_folder, database->person_pictures_folder, false);
        settle_picture(person, run.kind);
        // The status that leads to drawing differs by kind: to draw for players, none for coaches
        // and managers. A face is enough for either.
        if (run.kind == RUN_PLAYERS)
            return person->picture_status == PICTURE_STATE_TO_DRAW || person->face;
        return person->picture_status == PICTURE_STATE_NONE || person->face;
    }
    // Status 0 is not worked out yet, so it is settled first and the new status is read below.
    if (person->picture_status == 0)
        settle_picture(person, run.kind);
    if (person->picture_status == PICTURE_STATE_TO_DRAW)
        return true;
    // An existing face is drawn again only when forced or out of date.
    return person->face && (run.force || person->picture_needs_update(false));
}

void prepare(DATABASE* database, const RUN& run, int32_t league_id, std::vector<PERSON*>* list)
{
    const PTRARRAY& persons = persons_of(database, run.kind);
    // With 1200 players and a step of 100 the bar gets 12 steps, taken at slots 0, 100 and so on
    // to 1100.
    open_progress_bar_dialog("Please wait...", run.preparation, persons.count / run.step, false);
    for (int32_t slot = 0; slot < persons.count; ++slot) {
        auto* person = static_cast<PERSON*>(persons.get(slot));
        if (person && considered(database, run, person, league_id) && selected(database, run, person))
            list->push_back(person);
        if (slot % run.step == 0)
            step_progress_bar();
    }
    close_progress_bar_dialog();
}

// The drawing pass; false when Escape stopped it.
bool draw(DATABASE* database, const RUN& run, std::vector<PERSON*>* list)
{
    bool finished = true;
    if (!list->empty()) {
        const int32_t n = int32_t(list->size());
        const std::string prefix = std::string(run.reset ? "Generating " : "Updating / generating ") + std::to_string(n);
        open_key_queue();
        // Forgets an earlier key, so an old Escape left in last_key can't stop this pass.
        last_key = -1;
        open_progress_bar_dialog("Please wait... (Hit ESC to cancel)", (prefix + kind_words(run.kind) + "...").c_str(),
                                 n / 10, true);
        const bool by_team = run.kind != RUN_MANAGERS;
        // Persons of one team follow each other, so each team's uniform
        // pictures are made once and freed when the run moves on.
        if (by_team)
            std::stable_sort(list->begin(), list->end(),
                             [](const PERSON* a, const PERSON* b) { return a->team_id < b->team_id; });
        int32_t previous_team = 0;
        for (int32_t i = 0; i < n; ++i) {
            PERSON* person = (*list)[size_t(i)];
            make_photo(person, database->person_pictures_folder, person->get_picture_file_name(false, false).c_str(),
                       false, false);
            if (by_team) {
                if (i > 0 && person->team_id != previous_team && previous_team > 0)
                    DATABASE::free_team_images(database);
                previous_team = person->team_id;
            }
            if (i % 10 == 0) {
                set_progress_bar_text((prefix + kind_words(run.kind) + ", " + std::to_string(i) + " done").c_str(),
                                      false);
                step_progress_bar();
            }
            // Messages are pumped before the test so that a key press can reach last_key. The
            // current person is already drawn; Escape (27) leaves out those after him.
            pump_messages_when_due();
            if (last_key == 27) {
                last_key = -1;
                finished = false;
                break;
            }
        }
        close_progress_bar_dialog();
        close_key_queue();
    }
    // Also covers the last team, which no change of team follows, and manager runs, which free
    // nothing in the loop.
    DATABASE::free_team_images(database);
    return finished;
}

bool game_ready(const DATABASE* database)
{
    return database && database->world && database->person_pictures_folder;
}

// False means only that Escape stopped the drawing. With no game, no active facegen or pictures
// switched off there is nothing to do, and the answer is true.
bool update(const RUN& run, int32_t league_id)
{
    DATABASE* database = current_database;
    if (!game_ready(database) || !facegen_is_active())
        return true;
    const WORLD_SETTINGS& settings = database->world->settings;
    // Managers share the coaches' setting.
    if ((run.kind == RUN_PLAYERS ? settings.player_pictures_for : settings.coach_pictures_for) == 0)
        return true;
    std::vector<PERSON*> list;
    prepare(database, run, league_id, &list);
    return draw(database, run, &list);
}

// checked makes an active facegen a condition; generate_faces passes false and runs without it. A
// setting of 0 does not stop a reset.
void reset(const RUN& run, int32_t league_id, bool checked)
{
    DATABASE* database = current_database;
    if (!game_ready(database) || (checked && !facegen_is_active()))
        return;
    std::vector<PERSON*> list;
    prepare(database, run, league_id, &list);
    draw(database, run, &list);
}

}  // namespace

void generate_faces(int32_t league_id)
{
    start_performance_timer("generate_faces");
    reset({RUN_PLAYERS, true, false, "Resetting fictional pictures", 100}, league_id, false);
    stop_performance_timer("generate_faces", 1);
}

void reset_coach_pictures(int32_t league_id)
{
    reset({RUN_COACHES, true, false, "Resetting coaches pictures", 50}, league_id, true);
}

void reset_manager_pictures(int32_t league_id)
{
    reset({RUN_MANAGERS, true, false, "Resetting human managers pictures", 50}, league_id, true);
}

bool generate_player_pictures(int32_t league_id, bool force)
{
    return update({RUN_PLAYERS, false, force, "Preparing players", 100}, league_id);
}

bool generate_coach_pictures(int32_t league_id, bool force)
{
    return update({RUN_COACHES, false, force, "Preparing coaches", 50}, league_id);
}

bool generate_manager_pictures(int32_t league_id, bool force)
{
    return update({RUN_MANAGERS, false, force, "Preparing human managers", 3}, league_id);
}
