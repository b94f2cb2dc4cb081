// The cap, jersey, body and jacket pictures the face models wear.

#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/database/team_picture_caches.h"
#include "model/pictures/uniform_textures.h"
#include "model/team/team.h"
#include "pictures/face_generator.h"
#include "pictures/face_textures.h"
#include "platform/colour.h"
#include "platform/image.h"
#include "platform/image_file.h"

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

bool draw_cap_logo(TEAM* team, IMAGE* cap)
{
    if (!team || !cap)
        return false;
    IMAGE* logo = team->get_logo_image(64, 64);
    draw_logo(cap, logo, 76, 254);
    return true;
}

bool draw_jersey_logo(TEAM* team, const MYFACEGEN* generator, IMAGE* jersey)
{
    if (!team || !current_database || !generator->render.team_logo)
        return false;
    KELM_STRING name;
    team->get_jersey_logo_file_name(&name, true);
    IMAGE logo;
    if (!current_database->jerseys_folder ||
        !load_image(&logo, current_database->jerseys_folder, name.c_str(), -1, -1))
        return true;
    if (logo.width > 140)
        logo.scale_to(140, int32_t(logo.height / (logo.width / 140.0)));
    draw_logo(jersey, &logo, 350 - logo.width / 2, 344);
    return true;
}

}  // namespace

bool MYFACEGEN::create_cap_texture(TEAM* team, FG_TEXTURE* target, bool away)
{
    bool done = false;
    if (team && current_database && current_database->ballcaps_folder) {
        KELM_STRING name;
        team->get_cap_file_name(&name, false, away);
        done = read_into(current_database->ballcaps_folder, name.c_str(), target);
    }
    write_debug_texture(this, *target, ("debug_" + std::to_string(debug_number) + "_cap_a.png").c_str());
    if (!done)
        done = generate_cap_texture(target, team, away);
    write_debug_texture(this, *target, ("debug_" + std::to_string(debug_number) + "_cap_b.png").c_str());
    return done;
}

bool MYFACEGEN::generate_cap_texture(FG_TEXTURE* target, TEAM* team, bool away)
{
    IMAGE picture;
    bool done = false;
    if (!team) {
        done = load_image(&picture, &three_d_folder, "baseball_cap_base.png", -1, -1);
        if (done) {
            picture.adjust_colors(colour_of("#222222"), OPAQUE_GREY, OPAQUE_BLACK, false);
            done = image_to_texture(target, &picture);
        }
    } else {
        read_templates_if_missing();
        int32_t t = team->get_cap_template(away);
        if (t < 0 || (t >= 1 && !ballcap_exists(t)))
            t = 0;
        const int32_t id = read_template(ballcap_list, t, "ballcaps", &picture);
        if (id > 0) {
            picture.adjust_colors(team->get_ballcaps_main_color(), OPAQUE_GREY, team->get_ballcaps_visor_color(), false);
            draw_cap_logo(team, &picture);
            if (current_database && current_database->ballcaps_folder) {
                KELM_STRING name;
                team->get_cap_file_name(&name, false, away);
                save_png_image_file(&picture, current_database->ballcaps_folder, name.c_str());
            }
            team->set_cap_template(int16_t(id), away);
            done = image_to_texture(target, &picture);
        }
    }
    write_debug_texture(this, *target, ("debug_" + std::to_string(debug_number) + "_cap_b.png").c_str());
    return done;
}

bool MYFACEGEN::generate_jersey_texture(TEAM* team, FG_TEXTURE* target, bool away)
{
    if (!team)
        return false;
    KELM_STRING name;
    team->get_jersey_file_name(&name, false, away);
    int32_t t = team->get_jersey_template(away);
    if (t < -1) {
        team->set_jersey_template(-1, away);
        return false;
    }
    if (t == -1) {
        if (current_database && current_database->jerseys_folder && current_database->jerseys_folder->file_exists(name.c_str()))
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
    draw_jersey_logo(team, this, &picture);
    if (current_database && current_database->jerseys_folder)
        save_png_image_file(&picture, current_database->jerseys_folder, name.c_str());
    team->set_jersey_template(int16_t(id), away);
    return image_to_texture(target, &picture);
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
    KELM_STRING name;
    team->get_jersey_file_name(&name, false, away);
    const bool stored = current_database && read_into(current_database->jerseys_folder, name.c_str(), out);
    // Index -1 names a picture file that did not read: the generator
    // succeeds without a picture, so nothing new is kept.
    const bool from_file = team->get_jersey_template(away) == -1;
    if (!stored && !generate_jersey_texture(team, out, away))
        return false;
    if (stored || !from_file)
        keep_texture(team, slot, *out);
    return true;
}
