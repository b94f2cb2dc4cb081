/*
 * Paints a square logo for a league or a team, saves it under the owner's logo file name, hands
 * the owner a cached copy and writes the scaled versions. Both painters try a recoloured template
 * first and fall back to concentric discs, and both touch the owner's logo name and cache only
 * after the file has been saved. ensure_league_logo and create_random_league_logo can call each
 * other, and a static flag in the latter ends that circle. The named fonts stay unusable until
 * set_logo_font_lookup has been given a lookup.
 */
#include "model/newgame/random_logos.h"

#include <cstring>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/logo_files.h"
#include "model/team/team.h"
#include "model/team/team_colours.h"
#include "model/world/world.h"
#include "platform/draw.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/text_draw.h"

namespace {

// Besides being the edge of the canvas, this caps the lettering size in both fitting loops, so
// they end even for text that stays narrow.
constexpr int32_t LOGO_SIDE = 150;
constexpr int16_t LOGO_CENTRE = 75;
// The top byte is the alpha, FF being opaque. Opaque black is therefore not 0, which lets the
// league code read a colour of 0 as not set.
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFFu;
constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;
constexpr uint32_t LIGHT_GREY = 0xFFC0C0C0u;

// Registered by the application (its fonts by name); none: no font is usable.
LOGO_FONT_LOOKUP logo_font_lookup = nullptr;

// Id 0 is a valid font. A font the lookup knows but that is not loaded counts as missing, the same
// as an unknown name.
int usable_font(const char* name)
{
    const int id = logo_font_lookup ? logo_font_lookup(name) : -1;
    return id >= 0 && font_is_loaded(id) ? id : -1;
}

// The first usable of the two fonts, or -1.
int font_or_bold(const char* name)
{
    const int id = usable_font(name);
    return id >= 0 ? id : usable_font("bold");
}

void draw_disc(IMAGE* image, int16_t radius, uint32_t colour)
{
    draw_circle(image, LOGO_CENTRE, LOGO_CENTRE, radius, colour, 100, CIRCLE_DISC, 0, true);
}

// Four discs: a light grey or white rim, the text colour, a black ring and
// the background colour inside.
void draw_disc_design(IMAGE* image, uint32_t background, uint32_t text)
{
    // Each disc covers the middle of the one before, so they must be painted from the largest to
    // the smallest. What stays visible is a rim 3 wide (73 to 70), a band of 5 in the text colour,
    // a black line of 1 and the inner disc of radius 64.
    draw_disc(image, 73, percent_chance(50) ? LIGHT_GREY : OPAQUE_WHITE);
    draw_disc(image, 70, text);
    draw_disc(image, 65, OPAQUE_BLACK);
    draw_disc(image, 64, background);
}

// A random template of the prefix, recoloured by its channel masks; false
// when there is none or it does not read.
bool draw_template(IMAGE* image, const char* prefix, uint32_t red, uint32_t green, uint32_t blue)
{
    FOLDER templates;
    if (!open_logo_templates_folder(&templates))
        return false;
    KELM_STRING name;
    pick_random_png(&templates, prefix, &name);
    if (name.is_empty())
        return false;
    IMAGE picture;
    if (!load_image(&picture, &templates, name.c_str(), LOGO_SIDE, LOGO_SIDE) || !picture.has_pixels())
        return false;
    picture.adjust_colors(red, green, blue, true);
    // This copy comes last, after every way to fail, so a false result leaves the caller's image
    // untouched.
    image->copy_image(&picture);
    return true;
}

void clear_logo(IMAGE* image)
{
    image->set_size(LOGO_SIDE, LOGO_SIDE);
    image->clear(0, true);
}

// Saves the picture as the logo file of the folder and installs it in the
// cache with its scaled copies; the texts name the operation.
bool save_logo_file(const FOLDER* folder, const char* file_name, const IMAGE* picture, const char* protected_text,
                    const char* failed_text)
{
    // The name comes from a league or team name: only a bare file name of
    // the logo folder is written.
    if (folder == nullptr || file_name[0] == '\0' || file_name[0] == '.' || std::strchr(file_name, '/') ||
        std::strchr(file_name, '\\'))
        return false;
    // A refused delete ends the save before anything is written, so the protected file stays as it
    // was. A name rejected above returns false without a box, while the two failures from here on
    // show one.
    if (folder->file_exists(file_name) && !folder->delete_file(file_name)) {
        error_msgbox(protected_text, file_name);
        return false;
    }
    if (!save_png_image_file(picture, folder, file_name)) {
        error_msgbox(failed_text, file_name);
        return false;
    }
    return true;
}

// A copy of the picture for the owner's logo cache, which drops the picture
// of the same size it held.
template <typename OWNER>
void cache_copy(const IMAGE* picture, OWNER* owner, bool (OWNER::*add)(IMAGE*))
{
    auto copy = std::make_unique<IMAGE>();
    copy->copy_image(picture);
    // A true result means the owner has taken the copy, so the pointer is let go. On false the
    // unique_ptr still owns the copy and deletes it.
    if ((owner->*add)(copy.get()))
        copy.release();
}

std::string first_character(const KELM_STRING& text)
{
    return text.is_empty() ? std::string() : std::string(1, text.c_str()[0]);
}

// The abbreviation of exactly two characters, else the name's first one.
std::string short_lettering(const TEAM& team)
{
    // "NY" is used whole, while a club Boston with the abbreviation "BOS" is lettered "B". With
    // both texts empty the result is empty, and the caller must cope with that.
    return team.abbr.length() == 2 ? std::string(team.abbr.c_str()) : first_character(team.name);
}

}  // namespace

std::string missing_logo_fonts()
{
    // With "ball" and "gothic" absent the result is "ball, gothic". Without a registered lookup
    // all six names are listed.
    std::string missing;
    for (const char* name : {"amaze", "ball", "gothic", "college", "b_bold", "bold"})
        if (usable_font(name) < 0)
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    return missing;
}

void set_logo_font_lookup(LOGO_FONT_LOOKUP lookup)
{
    logo_font_lookup = lookup;
}

// The order of the tests matters: the first call fills in the path that the second examines, and
// the sub-folder is only created once its parent is known to exist.
bool open_logo_templates_folder(FOLDER* folder)
{
    // The game data's picture package fills the folder when it installs;
    // an emptied one stays empty.
    return select_macro_folder(folder, "$MYCUSTDATA") && FOLDER::is_directory(folder->path) &&
           folder->enter_sub_folder("logo_templates", true);
}

bool create_random_league_logo(DATABASE* database, LEAGUE* league)
{
    if (database == nullptr || league == nullptr)
        return false;
    IMAGE logo;
    clear_logo(&logo);
    // Defaults first, which may already find or make a logo; a nested call
    // (colours the skin lacks stay 0) goes on without asking again.
    static bool ensuring = false;
    // ensure_league_logo fills in default colours and may call back into this function. Should
    // those defaults be 0 as well, the two would call each other without end but for the flag.
    // Once it returns, this call carries on and paints with whatever colours the league has by
    // then.
    if (league->background_color == 0 && league->text_color == 0 && !ensuring) {
        ensuring = true;
        database->ensure_league_logo(league);
        ensuring = false;
    }
    if (!draw_template(&logo, "league_logo_", league->background_color, OPAQUE_WHITE, OPAQUE_BLACK)) {
        clear_logo(&logo);
        draw_disc_design(&logo, league->background_color, league->text_color);
    }
    // Leaving here without a font happens before any file is touched, so an existing logo file
    // survives.
    const int font = font_or_bold("amaze");
    if (font < 0)
        return false;
    // Size grows by 10 until the text is at least 100 wide. Text twice as wide as its size
    // measures 80 at 40 and 100 at 50, so it stops at 50. An empty abbreviation skips the search,
    // which would otherwise run up to the cap.
    int size = 10;
    if (!league->abbr.is_empty())
        while (text_width(&logo, league->abbr.c_str(), font, size, size) < 100 && size < LOGO_SIDE)
            size += 10;
    // The left edge is fixed: text exactly 100 wide runs from 25 to 125 and so sits in the middle.
    // At size 50 its top is at 75 - 25 = 50.
    draw_styled_text(&logo, 25, LOGO_CENTRE - size / 2, league->text_color, 0, 0, font, size, size,
                     league->abbr.c_str(), TEXT_SHADOW);

    KELM_STRING file_name;
    league->get_logo_file_name(&file_name, true);
    if (!save_logo_file(database->league_logos_folder, file_name.c_str(), &logo,
                          "DATABASE::create_random_league_logo - could not save league logo, the target file "
                          "already exists and seems to be write-protected!",
                        "DATABASE::create_random_league_logo - could not save league logo! File name:"))
        return false;
    if (logo.width > 0 && logo.height > 0)
        league->logo_file.set(file_name.c_str());
    cache_copy(&logo, league, &LEAGUE::add_logo_image);
    write_scaled_logo_copies(database, database->league_logos_folder, file_name.c_str(), &logo,
                             &league->logo_images, false);
    return true;
}

bool create_random_team_logo(DATABASE* database, TEAM* team)
{
    if (database == nullptr || team == nullptr)
        return false;
    IMAGE logo;
    clear_logo(&logo);
    const uint32_t background = team->background_color_id;
    const uint32_t text = team->text_color_id;
    const bool white_background = background == team_color(TEAM_COLOR_WHITE_INDEX);

    FOLDER templates;
    KELM_STRING template_name;
    IMAGE picture;
    // The tests run left to right and stop at the first failure, so each step can rely on the one
    // before. Any failure selects the disc design instead of ending the function.
    const bool have_template = open_logo_templates_folder(&templates) &&
                               pick_random_png(&templates, "team_logo_", &template_name) &&
                               !template_name.is_empty() &&
                               load_image(&picture, &templates, template_name.c_str(), LOGO_SIDE, LOGO_SIDE) &&
                               picture.has_pixels();
    if (have_template) {
        static const char* const styles[] = {"amaze", "ball", "gothic", "college", "b_bold"};
        // The style number is also used below to choose the lettering: 3 is "gothic" and 4 is
        // "college". It counts from 1, hence the - 1 for the array.
        const int32_t style = random_1_to_n(5);
        const int font = font_or_bold(styles[style - 1]);
        if (font < 0)
            return false;
        // A club with a white background gets black in the red area and white in the others. The
        // rest get their background colour in the green area, between white and black.
        if (white_background)
            picture.adjust_colors(OPAQUE_BLACK, OPAQUE_WHITE, OPAQUE_WHITE, true);
        else
            picture.adjust_colors(OPAQUE_WHITE, background, OPAQUE_BLACK, true);
        logo.copy_image(&picture);

        std::string lettering;
        // With even coins, half of the logos take the short lettering and a quarter the
        // abbreviation. The last quarter goes by style: "college" takes the abbreviation, "gothic"
        // the short form, and the others split evenly between short form, full name and nickname.
        // A club without a nickname gets its name in that last case.
        if (rand_coin_flip())
            lettering = short_lettering(*team);
        else if (rand_coin_flip())
            lettering = team->abbr.c_str();
        else if (style == 4)
            lettering = team->abbr.c_str();
        else if (style == 3)
            lettering = short_lettering(*team);
        else if (random_1_to_n(3) == 1)
            lettering = short_lettering(*team);
        else if (rand_coin_flip() || team->nickname.is_empty())
            lettering = team->name.c_str();
        else
            lettering = team->nickname.c_str();
        if (lettering.empty())
            lettering = team->name.c_str();

        // A single character is set at 100 straight away and skips the loop. Longer text starts at
        // 10 and grows by 5 until it is 130 wide: text twice as wide as its size stops at 65.
        int size = lettering.size() == 1 ? 100 : 10;
        int width = text_width(&logo, lettering.c_str(), font, size, size);
        while (lettering.size() != 1 && width < 130 && size < LOGO_SIDE) {
            size += 5;
            // The width has to be measured again for the new size, because it also centres the
            // text: 130 wide gives a left edge of 75 - 65 = 10.
            width = text_width(&logo, lettering.c_str(), font, size, size);
        }
        // White text turns black whatever the background, and black text turns white only for a
        // white background. Other colours pass unchanged.
        uint32_t colour = text;
        if (text == team_color(TEAM_COLOR_WHITE_INDEX))
            colour = OPAQUE_BLACK;
        else if (text == team_color(TEAM_COLOR_BLACK_INDEX) && white_background)
            colour = OPAQUE_WHITE;
        draw_styled_text(&logo, LOGO_CENTRE - width / 2, LOGO_CENTRE - size / 2, colour, 0, 0, font, size, size,
                         lettering.c_str(), TEXT_SHADOW);
    } else {
        // The disc design uses the default font at a fixed size, so this branch works without any
        // of the named fonts.
        draw_disc_design(&logo, background, text);
        const int width = text_width(&logo, team->abbr.c_str(), FONT_DEFAULT_ID, 44, 44);
        draw_styled_text(&logo, LOGO_CENTRE - width / 2, 56, text, 0, 0, FONT_DEFAULT_ID, 44, 44,
                         team->abbr.c_str(), 0);
    }

    KELM_STRING file_name;
    team->get_logo_file_name(&file_name, true);
    if (!save_logo_file(database->team_logos_folder, file_name.c_str(), &logo,
                          "DATABASE::create_random_team_logo - could not save team logo, the target file "
                          "already exists and seems to be write-protected!",
                        "DATABASE::create_random_team_logo - could not save team logo! File name:"))
        return false;
    team->logo_file.set(file_name.c_str());
    // The member passed here plays the part that add_logo_image plays for a league: its true
    // result hands the copy over to the team.
    cache_copy(&logo, team, &TEAM::drop_logo_cache_entry);
    write_scaled_logo_copies(database, database->team_logos_folder, file_name.c_str(), &logo, &team->logo_cache,
                             false);
    return true;
}

void DATABASE::ensure_league_logo(LEAGUE* league)
{
    if (league == nullptr)
        return;
    // Only both colours at 0 count as not chosen. A league with just one of them set keeps its
    // pair as it is.
    if (league->background_color == 0 && league->text_color == 0) {
        league->background_color = team_color(TEAM_COLOR_WHITE_INDEX);
        league->text_color = team_color(TEAM_COLOR_BLUE_3_INDEX);
    }
    if (!find_league_logo(this, league))
        create_random_league_logo(this, league);
}

void DATABASE::create_team_logos(int32_t flag)
{
    // Returning before the progress dialog opens keeps its opening and closing paired.
    if (world == nullptr)
        return;
    PTRARRAY& leagues = world->leagues;
    open_progress_bar_dialog("Please wait...", "Creating Logos", leagues.count, false);
    for (int32_t l = 0; l < leagues.count; ++l) {
        auto* league = static_cast<LEAGUE*>(leagues.get(l));
        if (league == nullptr)
            continue;
        PTRARRAY league_teams;
        league->get_teams(&league_teams, true);
        for (int32_t t = 0; t < league_teams.count; ++t) {
            auto* team = static_cast<TEAM*>(league_teams.get(t));
            // Flag 0 takes in every club that is not deleted, any other value only those marked
            // new_team. The mark is cleared below, so a second run with a non-zero flag passes
            // over the same clubs.
            if (team == nullptr || team->deleted || (flag != 0 && team->new_team == 0))
                continue;
            team->choose_colors_from_name();
            team->new_team = 0;
        }
        // Clubs only get their colours settled in the loop above. The one logo asked for here is
        // the league's own.
        ensure_league_logo(league);
        step_progress_bar();
    }
    close_progress_bar_dialog();
}
