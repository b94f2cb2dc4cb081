/*
 * Makes a person's picture: sets up the generator from the person and the request, draws, writes a
 * PNG and records on the face what was drawn. The work is done in make_photo;
 * get_person_photo_path and make_card_photo fill in a request and pass it on, and
 * load_photofit_file replaces the stored face without drawing. The steps share the generator's
 * render parameters, which keep their values between pictures and so are reset at the start of
 * each. An empty result means that no picture was made.
 */
#include "pictures/person_photos.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/pictures/person_photos.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pictures/face_generator.h"
#include "pictures/face_render.h"
#include "platform/calendar_date.h"
#include "platform/folder_tree.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/profiler.h"
#include "platform/progress_dialog.h"
#include "platform/startup_settings.h"

bool make_photo_shows_progress = true;

namespace {

// The slots behind the references handed out. A caller's text stays valid until its slot comes
// round again, three uses later.
KELM_STRING photo_ring[3];
int32_t photo_ring_next = 0;
KELM_STRING path_ring[3];
int32_t path_ring_next = 0;

// Hands out the next slot, emptied, and moves the index on: 0, 1, 2, then 0 again. Because the
// slot is cleared here, a caller that returns early answers with an empty text.
KELM_STRING& next_text(KELM_STRING* ring, int32_t* next)
{
    KELM_STRING& text = ring[*next];
    *next = (*next + 1) % 3;
    text = "";
    return text;
}

// Upper and lower case count as equal. The length test comes first, so a text shorter than the
// suffix never gives a pointer before its start.
bool has_suffix(const char* text, const char* suffix)
{
    const size_t n = std::strlen(text), m = std::strlen(suffix);
    return n >= m && strcasecmp(text + n - m, suffix) == 0;
}

// The fallbacks serve retired persons without a team: a player's career main team first, then the
// last team. The type is checked before the cast to PLAYER. An active person without a team keeps
// 0.
int32_t person_team_for_photo(const PERSON* person)
{
    int32_t team_id = person->team_id;
    if (team_id == 0 && person->retired) {
        if (person->person_type == PERSON_TYPE_PLAYER)
            team_id = static_cast<const PLAYER*>(person)->get_career_main_team();
        if (team_id == 0)
            team_id = person->last_team_id;
    }
    return team_id;
}

// The id is kept even when no team is found for it. With id 0 or no database, team and logo become
// null, so nothing from the previous picture remains.
void set_render_team(MYFACEGEN* generator, int32_t team_id)
{
    generator->render.team_id = team_id;
    generator->render.team = team_id >= 1 && current_database ? current_database->get_team(team_id) : nullptr;
    generator->render.team_logo = generator->render.team ? generator->render.team->get_logo_image(150, 150) : nullptr;
}

// The code is stored unchanged, but the face group must be 1 to 4: codes 1 to 3 stand for
// themselves, and others such as 0 or 7 become group 4.
void set_render_ethnicity(MYFACEGEN* generator, int32_t code)
{
    generator->render.ethnicity = code;
    generator->render.face_group = code >= 1 && code <= 3 ? code : 4;
}

const IMAGE* pick_random_background(const MYFACEGEN* generator)
{
    // Stops here before a number is drawn from an empty range; below, the draw runs from 1 to the
    // size and is moved down by one to index the list.
    if (generator->backgrounds.empty())
        return nullptr;
    return generator->backgrounds[size_t(rand_1_to_n(int32_t(generator->backgrounds.size())) - 1)];
}

void store_face_render_parameters(PERSON_FACE* face, const MYFACEGEN* generator)
{
    const FACEGEN_RENDER_PARAMETERS& render = generator->render;
    face->face_age = render.age;
    face->face_team_id = render.team_id;
    face->weight = int16_t(render.weight);
    face->beard = render.beard_style;
    face->bmi_factor = render.bmi_factor;
    face->ears_out = render.ears_out;
    face->hair_color = render.hair_colour;
    face->hair_style = render.hair_style;
    face->face_spare_a = render.skin_group;
    face->face_spare_b = render.skin_index;
    // Without a current face the stored face data stays as it was, while the parameters above are
    // already replaced.
    if (generator->current_face) {
        const std::vector<uint8_t> bytes = fg_encode_face(*generator->current_face);
        if (face->resize_face_data(int32_t(bytes.size())) && !bytes.empty())
            std::memcpy(face->face_data, bytes.data(), bytes.size());
    }
}

// A whole number from low to high divided by the scale: the pose's draws.
float drawn(int32_t low, int32_t high, float scale)
{
    // For example -150 to 150 with scale 1000 gives -0.150 to 0.150 in steps of 0.001.
    return float(rand_in_range(low, high)) / scale;
}

}  // namespace

bool facegen_may_render()
{
    const DATABASE* database = current_database;
    if (!myfacegen || !database || !database->world || !database->active_human_manager)
        return false;
    // In an online league the active manager needs commissioner rights. make_photo lets transient
    // and profile pictures pass without this answer.
    if (database->world->settings.online_league_mode && !database->active_human_manager->has_commissioner_rights())
        return false;
    return database->is_open != 0;
}

int32_t expression_from_loyalty(int32_t loyalty)
{
    // The first limit above the value decides, so each limit belongs to the next step: 49 gives 2
    // and 50 gives 3. Negative values give 1.
    return loyalty < 25 ? 1 : loyalty < 50 ? 2 : loyalty < 110 ? 3 : loyalty < 170 ? 4 : 5;
}

int32_t expression_from_morale(int32_t morale)
{
    return morale < 10 ? 1 : morale < 20 ? 2 : morale < 40 ? 3 : morale < 85 ? 4 : 5;
}

void photo_size(bool profile, int32_t* width, int32_t* height)
{
    // Needs exactly -1 twice. A profile with one side missing falls to the second branch, which
    // replaces both sides, so 200 by -1 becomes 90 x 135. Zero is not negative and passes through.
    if (profile && *width == -1 && *height == -1) {
        *width = 170;
        *height = 154;
    } else if (*width < 0 || *height < 0) {
        *width = 90;
        *height = 135;
    }
}

int32_t photo_clothing(const PERSON* person)
{
    if (person->person_type == PERSON_TYPE_MANAGER)
        return 2;
    if (person->person_type != PERSON_TYPE_COACH)
        return 1;
    // The cast holds because persons who are not coaches have returned above.
    switch (static_cast<const COACH*>(person)->occupation) {
    case STAFF_JOB_MANAGER:
    case STAFF_JOB_BENCH_COACH:
    case STAFF_JOB_PITCHING_COACH:
    case STAFF_JOB_HITTING_COACH:
    case STAFF_JOB_TRAINER:
        return 1;
    default:
        return 2;
    }
}

const KELM_STRING& make_photo(MYFACEGEN* generator, PERSON* person, const PHOTO_REQUEST& request)
{
    // Taken before the checks, so each early return below answers with a cleared slot.
    KELM_STRING& result = next_text(photo_ring, &photo_ring_next);
    if (!generator || !person) {
        add_to_log_file("Error", "make_photo - Invalid object pointer myfacegen or p");
        return result;
    }
    DATABASE* database = current_database;
    if (!database || !database->person_pictures_folder || !database->world) {
        add_to_log_file("Error", "make_photo - Invalid object pointer db or images_path or world");
        return result;
    }
    // Comes before the face record is made, so a refused standard picture leaves the person
    // unchanged.
    if (!facegen_may_render() && !request.transient && !request.profile)
        return result;
    generator->restore_model_flags();
    generator->reset_render_parameters();

    int32_t width = request.width, height = request.height;
    photo_size(request.profile, &width, &height);
    // A request of 2 always asks for a background and 0 follows the world's setting; other values,
    // such as the 1 from make_card_photo, mean none.
    const bool background = request.background == 2 ||
                            (request.background == 0 && database->world->settings.face_background_mode == 2);
    generator->render.clothing = photo_clothing(person);

    // Remembers whether this call opened the dialog, so finish does not close one that belongs to
    // a run.
    bool opened_progress = false;
    const PROGRESS_DIALOG_HOOKS& dialog = registered_progress_dialog_hooks();
    // Inside a run the run's own dialog is up and stays.
    if (make_photo_shows_progress && !(dialog.is_open && dialog.is_open())) {
        const KELM_STRING& name = person->get_full_name(false);
        if (name.is_empty())
            open_progress_bar_dialog("Please wait...", "Creating Picture...", 1, false);
        else
            open_progress_bar_dialog("Creating Picture...", name.c_str(), 1, false);
        opened_progress = true;
    }
    auto finish = [&]() -> const KELM_STRING& {
        stop_performance_timer("make_photo", 1);
        if (opened_progress)
            close_progress_bar_dialog();
        return result;
    };

    // The record must exist before create_face reads its age further down.
    if (!person->face) {
        person->face = new PERSON_FACE(person->id, person->person_type);
        if (request.transient) {
            // A new face is recorded by its standard picture first.
            PHOTO_REQUEST standard;
            standard.expression = request.expression;
            standard.colour_mode = request.colour_mode;
            const bool shows = make_photo_shows_progress;
            make_photo_shows_progress = false;
            // The record now exists and this request is not transient, so the call goes just one
            // level deep. It takes a ring slot of its own, so a first transient picture uses two
            // of the three. Its progress dialog is held back by the flag.
            make_photo(generator, person, standard);
            make_photo_shows_progress = shows;
            // The inner picture left its own settings in the generator, so the reset and the
            // clothing are done once more.
            generator->restore_model_flags();
            generator->reset_render_parameters();
            generator->render.clothing = photo_clothing(person);
        }
    }
    start_performance_timer("make_photo");
    generator->colour_mode = request.colour_mode;

    const CALENDAR_DATE& today = database->world->current_date;
    // A person without an age gets a date of birth that is kept on him, so later pictures agree.
    // In 2014 the year falls between 1954 and 1963, and the day is drawn within that month's
    // length.
    if (person->age < 1 && today.is_set()) {
        const int32_t year = today.year - 50 - rand_1_to_n(10);
        const int32_t month = rand_1_to_n(12);
        const int32_t day = rand_1_to_n(get_days_in_month(year, month));
        person->date_of_birth.set_date(month, year, day);
        person->age = int16_t(person->date_of_birth.years_between(today));
    }

    FACEGEN_RENDER_PARAMETERS& render = generator->render;
    render.person = person;
    set_render_ethnicity(generator, person->ethnicity);
    render.weight = person->weight;
    // A negative age or team in the request means the person's own. Team 0 is a real request and
    // gives a picture without a team, while an expression must be above 0 to count.
    render.age = int16_t(request.age >= 0 ? request.age : person->age);
    set_render_team(generator, request.team_id >= 0 ? request.team_id : person_team_for_photo(person));
    render.expression = request.expression > 0 ? request.expression : expression_from_loyalty(person->personality_loyalty);

    if (request.profile)
        render.yaw = 0;
    // Runs before store_face_render_parameters, so it is given the age of the face stored earlier
    // and not the one being drawn now.
    const bool face_made = generator->create_face(person->face->face_age, request.away);

    // The request's folder wins, then the profile folder for profiles. The standard folder also
    // serves a profile when the database has no profile folder.
    const FOLDER* folder = request.folder;
    if (!folder && request.profile)
        folder = database->profile_pictures_folder;
    if (!folder)
        folder = database->person_pictures_folder;

    KELM_STRING name;
    if (request.file_name && *request.file_name) {
        std::string given = request.file_name;
        // Both endings are four characters long. They are cut because .png is added later: pic.JPG
        // becomes pic.png, while pic.jpeg would become pic.jpeg.png.
        if (has_suffix(request.file_name, ".png") || has_suffix(request.file_name, ".jpg"))
            given.resize(given.size() - 4);
        name = given.c_str();
    } else {
        name = person->get_picture_file_name(false, request.away);
    }

    // A small turn of the head: 0 on one side of the coin, otherwise -0.05, 0 or 0.05.
    const float e = rand_coin_flip() ? 0.0f : drawn(-1, 1, 20.0f);
    if (request.profile) {
        render.yaw = e;
        render.pitch = 0.3f;
    } else {
        // Settings 1 and 2 turn the head to either side, so 1 gives 0.19, 0.24 or 0.29. Setting 3
        // keeps the small turn, and other values toss between that and a wider draw up to 0.15
        // either way.
        switch (gs_startup_settings.facegen_angle) {
        case 1: render.yaw = e + 0.24f; break;
        case 2: render.yaw = e - 0.24f; break;
        case 3: render.yaw = e; break;
        default: render.yaw = rand_coin_flip() ? e : drawn(-150, 150, 1000.0f); break;
        }
        render.pitch = rand_coin_flip() ? 0.3f : drawn(280, 320, 1000.0f);
    }

    PERSON_FACE* face = person->face;
    // The face is kept even if the export below fails, unlike the stamps. A transient picture must
    // not replace the stored face.
    if (!request.transient)
        store_face_render_parameters(face, generator);
    // What the picture shows, stamped on the face only once its file is
    // written.
    const int16_t shown_age = render.age;
    const int32_t shown_team = render.team_id;
    const int16_t shown_weight = int16_t(render.weight);
    const int16_t shown_beard = render.beard_style;

    // The next line needs its leading colons, because the local reference render hides the
    // function of that name.
    opengl_init_rendering(generator);
    ::render(generator);
    const IMAGE* backdrop = background ? pick_random_background(generator) : nullptr;
    bool exported = false;
    if (name.is_empty())
        add_to_log_file("Error", "make_photo - Invalid or empty file name string");
    else
        exported = export_image(generator, folder, name.c_str(), backdrop, int16_t(width), int16_t(height),
                                request.profile);
    result = name;
    result.append(".png");
    // A picture whose file failed to write is still to be drawn: its stamps
    // and its redraw flag stay as they were, and it is not marked present.
    if (!request.transient && exported) {
        (request.profile ? face->profile_age : face->standard_age) = shown_age;
        (request.profile ? face->profile_team_id : face->standard_team_id) = shown_team;
        (request.profile ? face->profile_weight : face->standard_weight) = shown_weight;
        (request.profile ? face->profile_beard : face->standard_beard) = shown_beard;
        if (request.profile)
            face->profile_needs_update = 0;
        else if (request.away)
            face->away_needs_update = 0;
        else
            face->home_needs_update = 0;
    }
    release_textures(generator);
    if (face_made && exported) {
        // Read before the status is overwritten. A person already at status 2 keeps his source,
        // for instance the 2 set by load_photofit_file, unless it is 0 or 3.
        const bool keep_source = person->picture_status == 2 && person->picture_source != 0 && person->picture_source != 3;
        person->picture_status = 2;
        if (!keep_source)
            person->picture_source = 1;
    }
    // A picture that was not written is not reported as made.
    if (!face_made || !exported)
        result = "";
    return finish();
}

const KELM_STRING& get_person_photo_path(PERSON* player, int32_t colour_mode, const FOLDER* folder,
                                         const char* file_name, bool away, bool profile)
{
    KELM_STRING& result = next_text(path_ring, &path_ring_next);
    if (!myfacegen || !player || player->person_type != PERSON_TYPE_PLAYER)
        return result;
    PHOTO_REQUEST request;
    // The expression here follows the player's morale, not the loyalty make_photo falls back on.
    // The type check above makes the cast valid.
    request.expression = expression_from_morale(static_cast<PLAYER*>(player)->compute_morale());
    request.colour_mode = colour_mode;
    request.folder = folder;
    request.file_name = file_name;
    request.profile = profile;
    request.away = away;
    // Stored in this function's own ring, so further calls to make_photo do not take the slot
    // away.
    result = make_photo(myfacegen, player, request);
    return result;
}

bool load_photofit_file(MYFACEGEN* generator, PERSON* person, const FOLDER* folder, const char* file_name)
{
    // The name must be a plain file name, so a path such as sub/joe.fg is refused before the
    // folder is asked.
    if (!generator || !person || !folder || !is_plain_file_name(file_name) || !folder->file_exists(file_name))
        return false;
    if (!person->face)
        person->face = new PERSON_FACE(person->id, person->person_type);
    // A face made from a photograph carries its own beard and build.
    generator->render.beard_style = 0;
    generator->render.bmi_factor = 1.0f;
    FG_FACE loaded;
    fg_new_face(generator->control_set, &loaded);
    // On failure the person may have gained an empty record, but his source, status and stored
    // face data are untouched.
    if (!fg_load_face_file(folder->get_file_path(file_name), generator->control_set, &loaded)) {
        add_to_log_file("load_photofit_file", "Could not load fg file");
        return false;
    }
    FG_FACE* earlier = generator->current_face;
    // Lent to the generator because store_face_render_parameters encodes its current face. The
    // loaded face is a local, so the earlier pointer must be back in place before this function
    // returns.
    generator->current_face = &loaded;
    store_face_render_parameters(person->face, generator);
    generator->current_face = earlier;
    person->face->face_data_flag = 1;
    person->picture_source = 2;
    person->picture_status = 2;
    // Marks his pictures to be drawn again from the new face.
    person->invalidate_picture();
    return true;
}

KELM_STRING make_card_photo(MYFACEGEN* generator, PERSON* person, const CARD_PHOTO_REQUEST& card)
{
    PHOTO_REQUEST request;
    // Keeps the card's age, team and size out of the person's stamps and redraw flags.
    request.transient = true;
    request.folder = card.folder;
    request.file_name = card.file_name;
    request.width = card.width;
    request.height = card.height;
    request.colour_mode = card.colour_mode;
    request.age = card.age;
    request.team_id = card.team_id;
    // Sends 1 and not 0 for no background, since 0 would follow the world's setting.
    request.background = card.background ? 2 : 1;
    request.away = card.away;
    // Returned by value, so the caller's text does not change when the ring slot is used again.
    return make_photo(generator, person, request);
}
