// The cap, jersey, body and jacket pictures the face models wear.

#include <strings.h>

#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/database/team_picture_caches.h"
#include "model/pictures/uniform_textures.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pictures/face_generator.h"
#include "pictures/face_textures.h"
#include "platform/colour.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/image_file_helpers.h"
#include "platform/log_file.h"

namespace {

constexpr uint32_t OPAQUE_GREY = 0xFFC0C0C0u;
constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFFu;

uint32_t colour_of(const char* text)
{
    uint32_t colour = 0;
    parse_color(text, &colour);
    return colour;
}

bool default_folder(FOLDER* folder, const char* name)
{
    return folder->set_to_macro("$MYCUSTDATA", false, nullptr, true) && folder->enter_sub_folder(name);
}

// The first template of the list with the id (any for 0) whose picture reads
// from the default folder, into picture; its id, or 0 when none reads.
int32_t read_template(const UNIFORM_TEMPLATE_LIST& list, int32_t id, const char* folder_name, IMAGE* picture)
{
    FOLDER folder;
    if (!default_folder(&folder, folder_name))
        return 0;
    for (int32_t i = 0; i < list.count; ++i) {
        const UNIFORM_TEMPLATE* entry = list.entry(i);
        if ((id == 0 || entry->id == id) && load_image(picture, &folder, entry->file_name.c_str(), -1, -1))
            return entry->id;
    }
    return 0;
}

// The templates are read with the database only when the generator may
// render then, and a league is not yet open while it loads: the first
// picture of such a game reads them here, or every cap and jersey would
// come out in the templates' raw red, green and blue.
void read_templates_if_missing()
{
    if (ballcap_list.count == 0)
        load_ballcaps();
    if (jersey_list.count == 0)
        load_jerseys();
}

bool read_into(const FOLDER* folder, const char* name, FG_TEXTURE* target)
{
    IMAGE picture;
    return folder && folder->file_exists(name) && load_image(&picture, folder, name, -1, -1) &&
           image_to_texture(target, &picture);
}

void draw_logo(IMAGE* picture, IMAGE* logo, int32_t x, int32_t y)
{
    if (logo && logo->has_pixels())
        logo->draw_to(picture, int16_t(x), int16_t(y), 0);
}

// ---- A team's own cap and jersey pictures ----------------------------------
// A team wears, before any picture made from a template, one the league's
// folder holds, or one prepared for it in the game's custom folder (else
// the installed one) and copied into the league's folder.

const FOLDER* league_uniform_folder(bool jersey)
{
    const DATABASE* database = current_database;
    return database ? (jersey ? database->jerseys_folder : database->ballcaps_folder) : nullptr;
}

bool source_uniform_folder(bool jersey, FOLDER* folder)
{
    const FOLDER* custom =
        current_database
            ? current_database->get_custom_folder(jersey ? DATABASE_CUSTOM_JERSEYS_FOLDER : DATABASE_CUSTOM_BALLCAPS_FOLDER)
            : nullptr;
    if (custom) {
        folder->copy_path(custom);
        return true;
    }
    return default_folder(folder, jersey ? "jerseys" : "ballcaps");
}

KELM_STRING uniform_file_name(const TEAM* team, bool jersey, bool short_form, bool away)
{
    KELM_STRING name;
    if (jersey)
        team->get_jersey_file_name(&name, short_form, away);
    else
        team->get_cap_file_name(&name, short_form, away);
    return name;
}

// The full path of the prepared picture last copied for the side; empty
// when the side's picture was made from a template or is missing.
KELM_STRING& picture_text(TEAM* team, bool jersey, bool away)
{
    if (jersey)
        return away ? team->away_jersey_texture : team->home_jersey_texture;
    return away ? team->away_cap_texture : team->home_cap_texture;
}

int16_t template_of(const TEAM* team, bool jersey, bool away)
{
    return jersey ? team->get_jersey_template(away) : team->get_cap_template(away);
}

// Index -1: the side's picture is a prepared file, not a template's.
void mark_from_file(TEAM* team, bool jersey, bool away)
{
    if (jersey)
        team->set_jersey_template(-1, away);
    else
        team->set_cap_template(-1, away);
}

// The file in the league's folder, copied there under the same name from
// the source folder when it is not there yet.
bool in_league_folder(bool jersey, const char* name)
{
    const FOLDER* league = league_uniform_folder(jersey);
    if (!league)
        return false;
    if (league->file_exists(name))
        return true;
    FOLDER source;
    return source_uniform_folder(jersey, &source) && source.file_exists(name) && source.copy_file(name, league, name);
}

// The picture prepared for the team and the game's year, copied in as the
// side's picture unless it is the one copied last time.
bool copy_picture_for_year(TEAM* team, bool jersey, bool away, const char* target)
{
    FOLDER source;
    if (!source_uniform_folder(jersey, &source))
        return false;
    KELM_STRING found(target);
    const int32_t year = current_database->world ? current_database->world->current_date.year : 0;
    if (!find_image_for_year(&source, &found, year))
        return false;
    // The search takes any "_" suffix as a plain file: the home side never
    // wears the away picture.
    const KELM_STRING away_name = uniform_file_name(team, jersey, false, true);
    const size_t away_stem = std::strlen(away_name.c_str()) - 4;
    if (!away && strncasecmp(found.c_str(), away_name.c_str(), away_stem) == 0)
        return false;
    const std::string path = source.get_file_path(found.c_str());
    KELM_STRING& text = picture_text(team, jersey, away);
    if (strcasecmp(path.c_str(), text.c_str()) == 0 ||
        !source.copy_file(found.c_str(), league_uniform_folder(jersey), target))
        return false;
    text.set(path.c_str());
    // The faces drawn with the earlier picture are out of date.
    DATABASE::refresh_team_person_pictures(team, current_database);
    mark_from_file(team, jersey, away);
    return true;
}

// Without a picture of its own the side takes the team's plain home picture
// (short name) from the first folder that holds it, or, for the away side
// whose home side is a file, the home picture itself.
bool copy_fallback_picture(TEAM* team, bool jersey, bool away, const char* target)
{
    const FOLDER* league = league_uniform_folder(jersey);
    const KELM_STRING plain = uniform_file_name(team, jersey, true, false);
    FOLDER source;
    const bool copied =
        league->file_exists(plain.c_str())
            ? league->copy_file(plain.c_str(), league, target)
            : source_uniform_folder(jersey, &source) && source.file_exists(plain.c_str()) &&
                  source.copy_file(plain.c_str(), league, target);
    if (copied) {
        mark_from_file(team, jersey, away);
        return true;
    }
    if (!away || template_of(team, jersey, false) != -1)
        return false;
    const KELM_STRING home = uniform_file_name(team, jersey, false, false);
    if (!league->file_exists(home.c_str()) || !league->copy_file(home.c_str(), league, target))
        return false;
    mark_from_file(team, jersey, true);
    picture_text(team, jersey, true).set(picture_text(team, jersey, false).c_str());
    return true;
}

// The side's stored or prepared picture into target; false when there is
// none to read (a picture is then made from a template).
bool take_stored_picture(TEAM* team, bool jersey, bool away, FG_TEXTURE* target)
{
    const FOLDER* league = league_uniform_folder(jersey);
    if (!team || !league)
        return false;
    const KELM_STRING file = uniform_file_name(team, jersey, false, away);
    const bool existed = league->file_exists(file.c_str());
    if (existed && !team->uniform_changed)
        return read_into(league, file.c_str(), target);
    if (!existed)
        picture_text(team, jersey, away).empty();
    const bool copied = copy_picture_for_year(team, jersey, away, file.c_str()) ||
                        (!existed && copy_fallback_picture(team, jersey, away, file.c_str()));
    return (copied || existed) && read_into(league, file.c_str(), target);
}

// The cap's logo: the team's cap logo print when there is one, else the team
// logo.
bool draw_cap_logo(TEAM* team, IMAGE* cap)
{
    if (!team || !cap)
        return false;
    KELM_STRING name;
    team->get_cap_logo_file_name(&name, true);
    IMAGE print;
    if (in_league_folder(false, name.c_str()) &&
        load_image(&print, league_uniform_folder(false), name.c_str(), -1, -1) && print.has_pixels()) {
        print.scale_to(64, 64);
        draw_logo(cap, &print, 76, 254);
        return true;
    }
    draw_logo(cap, team->get_logo_image(64, 64), 76, 254);
    return true;
}

// Drawn only on the jersey of a team that has a logo (the caller knows).
bool draw_jersey_logo(TEAM* team, IMAGE* jersey)
{
    if (!team || !current_database)
        return false;
    KELM_STRING name;
    team->get_jersey_logo_file_name(&name, true);
    IMAGE logo;
    if (!in_league_folder(true, name.c_str()) ||
        !load_image(&logo, current_database->jerseys_folder, name.c_str(), -1, -1))
        return true;
    if (logo.width > 140)
        logo.scale_to(140, int32_t(logo.height / (logo.width / 140.0)));
    draw_logo(jersey, &logo, 350 - logo.width / 2, 344);
    return true;
}

// The side's picture made from a template is the league's file of the
// side from now on: a write that fails is logged, the picture still worn.
bool save_uniform_picture(TEAM* team, bool jersey, bool away, const IMAGE& picture)
{
    const FOLDER* league = league_uniform_folder(jersey);
    if (!league)
        return false;
    const KELM_STRING name = uniform_file_name(team, jersey, false, away);
    if (save_png_image_file(&picture, league, name.c_str()))
        return true;
    const std::string line = std::string("the picture '") + name.c_str() +
                             "' made from a template could not be written into the league's folder";
    add_to_log_file(jersey ? "generate_jersey_texture" : "generate_cap_texture", line.c_str());
    return false;
}

}  // namespace

// The side's cap style (an unknown or no style: the first template that
// reads) in the team's cap colours, with its cap logo; saved says whether
// the league's file was written.
bool MYFACEGEN::make_template_cap(TEAM* team, bool away, FG_TEXTURE* target, bool* saved)
{
    *saved = false;
    read_templates_if_missing();
    int32_t t = team->get_cap_template(away);
    if (t < 0 || (t >= 1 && !ballcap_exists(t)))
        t = 0;
    IMAGE picture;
    const int32_t id = read_template(ballcap_list, t, "ballcaps", &picture);
    if (id <= 0)
        return false;
    picture.adjust_colors(team->get_ballcaps_main_color(), OPAQUE_GREY, team->get_ballcaps_visor_color(), false);
    draw_cap_logo(team, &picture);
    *saved = save_uniform_picture(team, false, away, picture);
    team->set_cap_template(int16_t(id), away);
    picture_text(team, false, away).empty();
    return image_to_texture(target, &picture);
}

// The jersey likewise, in its pin stripe, main (away) and secondary
// colours. A style of the team's own file (-1) is no template: true, with
// nothing made, while that file is there, else the next picture takes the
// first template.
bool MYFACEGEN::make_template_jersey(TEAM* team, bool away, bool with_logo, FG_TEXTURE* target, bool* saved)
{
    *saved = false;
    if (!team)
        return false;
    int32_t t = team->get_jersey_template(away);
    if (t < -1) {
        team->set_jersey_template(-1, away);
        return false;
    }
    if (t == -1) {
        const KELM_STRING name = uniform_file_name(team, true, false, away);
        const FOLDER* league = league_uniform_folder(true);
        if (league && league->file_exists(name.c_str()))
            return true;
        team->set_jersey_template(0, away);
        return false;
    }
    read_templates_if_missing();
    if (t >= 1 && !jersey_exists(t))
        t = 0;
    IMAGE picture;
    const int32_t id = read_template(jersey_list, t, "jerseys", &picture);
    if (id <= 0)
        return false;
    picture.adjust_colors(team->get_jersey_pin_stripes_color(),
                          away ? team->get_jersey_away_color() : team->get_jersey_main_color(),
                          team->get_jersey_secondary_color(), false);
    if (with_logo)
        draw_jersey_logo(team, &picture);
    *saved = save_uniform_picture(team, true, away, picture);
    team->set_jersey_template(int16_t(id), away);
    picture_text(team, true, away).empty();
    return image_to_texture(target, &picture);
}

bool MYFACEGEN::create_cap_texture(TEAM* team, FG_TEXTURE* target, bool away)
{
    bool done = take_stored_picture(team, false, away, target);
    write_debug_texture(this, *target, ("debug_" + std::to_string(debug_number) + "_cap_a.png").c_str());
    if (!done)
        done = generate_cap_texture(target, team, away);
    write_debug_texture(this, *target, ("debug_" + std::to_string(debug_number) + "_cap_b.png").c_str());
    return done;
}

bool MYFACEGEN::generate_cap_texture(FG_TEXTURE* target, TEAM* team, bool away)
{
    bool done = false;
    if (!team) {
        IMAGE picture;
        done = load_image(&picture, &three_d_folder, "baseball_cap_base.png", -1, -1);
        if (done) {
            picture.adjust_colors(colour_of("#222222"), OPAQUE_GREY, OPAQUE_BLACK, false);
            done = image_to_texture(target, &picture);
        }
    } else {
        bool saved = false;
        done = make_template_cap(team, away, target, &saved);
    }
    write_debug_texture(this, *target, ("debug_" + std::to_string(debug_number) + "_cap_b.png").c_str());
    return done;
}

bool MYFACEGEN::generate_jersey_texture(TEAM* team, FG_TEXTURE* target, bool away)
{
    bool saved = false;
    return make_template_jersey(team, away, render.team_logo != nullptr, target, &saved);
}

bool MYFACEGEN::load_stored_jersey_texture(TEAM* team, FG_TEXTURE* target, bool away)
{
    if (!team)
        return false;
    if (take_stored_picture(team, true, away, target))
        return true;
    picture_text(team, true, away).empty();
    return false;
}

bool MYFACEGEN::create_body_texture()
{
    IMAGE picture;
    if (!load_image(&picture, &three_d_folder, "body.png", -1, -1))
        return false;
    picture.adjust_colors(OPAQUE_BLACK, OPAQUE_WHITE, colour_of("#0056C0"), false);
    default_body_made = image_to_texture(&default_body, &picture);
    return default_body_made;
}

bool MYFACEGEN::create_jacket_texture(TEAM* team)
{
    const JACKET_COLOURS colours = draw_jacket_colours(team ? team->get_background_color() : 0, team != nullptr);
    IMAGE picture;
    if (!load_image(&picture, &three_d_folder, "jacket.png", -1, -1))
        return false;
    picture.adjust_colors(colours.shirt, colours.jacket, colours.tie, false);
    return image_to_texture(&jacket, &picture);
}

namespace {

// The team's texture pictures: home cap, away cap, home jersey, away jersey.
int32_t picture_slot(bool jersey, bool away)
{
    return (jersey ? 2 : 0) + (away ? 1 : 0);
}

bool kept_texture(const TEAM* team, int32_t slot, FG_TEXTURE* out)
{
    const CACHED_PICTURE* kept = team->texture_pictures[slot];
    if (!kept || !kept->data || !out->resize(kept->data_width, kept->data_height))
        return false;
    std::memcpy(out->pixels.data(), kept->data, out->pixels.size());
    return true;
}

void keep_texture(TEAM* team, int32_t slot, const FG_TEXTURE& texture)
{
    CACHED_PICTURE*& kept = team->texture_pictures[slot];
    if (!kept)
        kept = new CACHED_PICTURE;
    free_cached_picture(kept, 0);
    kept->data = new uint8_t[texture.pixels.size()];
    std::memcpy(kept->data, texture.pixels.data(), texture.pixels.size());
    kept->data_width = texture.width;
    kept->data_height = texture.height;
}

}  // namespace

bool MYFACEGEN::cap_texture(TEAM* team, bool away, FG_TEXTURE* out)
{
    if (!team) {
        if (!default_cap_made)
            default_cap_made = create_cap_texture(nullptr, &default_cap, false);
        if (default_cap_made)
            *out = default_cap;
        return default_cap_made;
    }
    const int32_t slot = picture_slot(false, away);
    if (kept_texture(team, slot, out))
        return true;
    if (!create_cap_texture(team, out, away))
        return false;
    keep_texture(team, slot, *out);
    return true;
}

bool MYFACEGEN::jersey_texture(TEAM* team, bool away, FG_TEXTURE* out)
{
    if (!team) {
        if (!default_body_made)
            create_body_texture();
        if (default_body_made)
            *out = default_body;
        return default_body_made;
    }
    const int32_t slot = picture_slot(true, away);
    if (kept_texture(team, slot, out))
        return true;
    const bool stored = load_stored_jersey_texture(team, out, away);
    // Index -1 names a picture file that did not read: the generator
    // succeeds without a picture, so nothing new is kept.
    const bool from_file = team->get_jersey_template(away) == -1;
    if (!stored && !generate_jersey_texture(team, out, away))
        return false;
    if (stored || !from_file)
        keep_texture(team, slot, *out);
    return true;
}

int32_t MYFACEGEN::uniform_picture(TEAM* team, bool jersey, bool away, bool from_template, IMAGE* picture)
{
    if (!team || !picture)
        return UNIFORM_PICTURE_NONE;
    const int32_t slot = picture_slot(jersey, away);
    FG_TEXTURE texture;
    bool saved = true;
    if (!kept_texture(team, slot, &texture)) {
        bool made = !from_template && take_stored_picture(team, jersey, away, &texture);
        if (!made && jersey) {
            if (!from_template)
                picture_text(team, true, away).empty();
            else if (team->get_jersey_template(away) < 0)
                team->set_jersey_template(0, away);
            const bool with_logo = team->get_logo_image(150, 150) != nullptr;
            made = make_template_jersey(team, away, with_logo, &texture, &saved);
            // A jersey of the team's own file that is gone takes the first
            // template now, not on the next picture.
            if (!made && team->get_jersey_template(away) == 0)
                made = make_template_jersey(team, away, with_logo, &texture, &saved);
        } else if (!made) {
            made = make_template_cap(team, away, &texture, &saved);
        }
        // A style of the team's own file whose picture did not read leaves
        // nothing to show.
        if (!made || texture.empty())
            return UNIFORM_PICTURE_NONE;
        keep_texture(team, slot, texture);
    }
    if (!texture_to_image(picture, &texture, false))
        return UNIFORM_PICTURE_NONE;
    return saved ? UNIFORM_PICTURE_SHOWN : UNIFORM_PICTURE_NOT_SAVED;
}
