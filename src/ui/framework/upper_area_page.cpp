/*
 * Builds the bar across the top of the screen and keeps it up to date: the title band with its
 * pictures, the calendar strip, the navigation buttons and the drop-down menus. create() makes the
 * widgets as a tree under title_centre and notes them in member slots; a null slot means "not
 * built", so later updates test a slot before they use it. set_title() keeps the texts and
 * pictures in the page itself and draws them at once when the bar exists, otherwise create() draws
 * them at its end. Between builds, the refresh methods, show_search_field() and enable_buttons()
 * change the existing widgets in place. clear_slots() forgets the pointers when the page is left
 * or built anew.
 */
#include "ui/framework/upper_area_page.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/upper_text.h"
#include "ui/framework/app_hooks.h"
#include "ui/menus/complex_menu.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/colour_contrast.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/text_edit.h"

// The page constructed last, or null when there is none; the constructor sets it and the
// destructor takes it back.
UPPER_AREA_PAGE* upper_area_page = nullptr;

namespace {

constexpr const char* FIRST_TITLE = "Duvanelle Baseball 14";

// Callback codes of the bar's controls (the top bar's handler acts on them)
// and of the global handler.
constexpr int32_t CODE_MANAGER_HOME = 1;
constexpr int32_t CODE_GET_A_JOB = 11;
constexpr int32_t CODE_TOOLBAR = 134;
constexpr int32_t CODE_SEARCH = 135;
// Shares its value with the act-as link. The menu entry's own value carries the team id, with 0
// for "None".
constexpr int32_t CODE_ACT_AS = LINK_ACT_AS;

// The height of the menu bar's rows.
constexpr int32_t CALENDAR_HEIGHT = 36;

int32_t skin_constant(const char* name)
{
    // The cache slot lives for this call alone, so nothing found under one skin is carried over to
    // a later lookup.
    int16_t cached = -1;
    return get_skin_constant(name, &wm_skin, &cached);
}

IMAGE* skin_image(const char* name)
{
    int32_t cached = -1;
    return get_skin_image(name, &cached);
}

uint32_t skin_colour(const char* name)
{
    // A colour the skin does not have becomes 0, so callers get a plain number and need no null
    // test.
    const uint32_t* colour = get_skin_colour(name);
    return colour ? *colour : 0;
}

void* code_data(int32_t code)
{
    // The code travels inside the pointer value itself, so the result must not be dereferenced.
    // Going through intptr_t widens the number to pointer size before the cast.
    return reinterpret_cast<void*>(intptr_t(code));
}

WM_EVENT_CALLBACK global_handler()
{
    return &app_global_event;
}

// A label sized to its text, added to the parent.
WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, const char* style, int32_t x, int32_t y, const char* text)
{
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(style), clamp16(x), clamp16(y), -1, -1, text);
    if (label && parent)
        parent->add_child(label, true);
    return label;
}

// A line of the calendar strip's blocks, sized to its text, is as high as
// its font, yet the ascenders of "d", "h" or "b" reach a row above that
// height: two rows more, with the text centred in them, keep every letter
// inside the line.
constexpr int32_t BLOCK_LINE_ASCENDER_ROOM = 2;

// The blocks have fixed places: a text longer than its block ends in "..."
// within it rather than run into the next one. Applied again after a new
// text, it gives the same height.
template <class LINE>
void fit_block_line(LINE* line, int32_t room)
{
    // Callers pass the result of add_label or add_button directly, which is null when the
    // allocation failed.
    if (!line)
        return;
    line->elide = true;
    // The height is worked out from the font and not from the line's present height; otherwise
    // every further call would add the two spare rows again.
    const int32_t font = line->font_y_size > 0 ? line->font_y_size : screen_image.text_height;
    // A negative gap counts as 0. With a font of 13, a top gap of 1 and a bottom gap of -1 the
    // line gets 13 + 1 + 0 + 2 = 16 rows.
    const int32_t height = font + std::max<int32_t>(line->top_gap, 0) + std::max<int32_t>(line->bottom_gap, 0) +
                           BLOCK_LINE_ASCENDER_ROOM;
    line->resize(clamp16(std::min<int32_t>(line->width, room)), clamp16(height), false);
}

// The league's name and phase, as the loaded-game block heads its day.
std::string league_headline_text(const LEAGUE& league)
{
    // For a league named "Major" in state 3 this gives "MAJOR PLAYOFFS". Building and refreshing
    // the block both come here, so the two cannot drift apart.
    return upper_text((std::string(league.name.c_str()) + " " + league_phase_text(league.league_state)).c_str());
}

// A thin vertical line over the calendar's height.
WM_SCRIPT* add_separator(WM_SCREEN_OBJECT* parent, int32_t x)
{
    auto* line = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_TOP_CALENDAR_SEPERATOR), clamp16(x), 0, clamp16(x), CALENDAR_HEIGHT - 1, "");
    if (line && parent)
        parent->add_child(line, true);
    return line;
}

// Takes edges, not sizes: right and bottom are positions in the parent, as left and top are. The
// code goes to the handler as pointer data and the value beside it as a number, such as a team id.
// The result is null when memory runs out, and callers test for that.
WM_BUTTON* add_button(WM_SCREEN_OBJECT* parent, const char* style, int32_t left, int32_t top, int32_t right,
                      int32_t bottom, const char* caption, const char* tip, WM_EVENT_CALLBACK callback,
                      int32_t code, int32_t value)
{
    auto* button = new (std::nothrow) WM_BUTTON(skin_style(style), clamp16(left), clamp16(top), clamp16(right),
                                                clamp16(bottom), caption, tip, callback, code_data(code), value,
                                                WM_BUTTON_EVENT_CLICK);
    if (button && parent)
        parent->add_child(button, true);
    return button;
}

// Makes a menu whose popup opens below its button and starts without entries; callers add them
// through menu->popup. Edges are given as for add_button, and the result may be null.
WM_MENU* add_menu(WM_SCREEN_OBJECT* parent, const char* style, int32_t left, int32_t top, int32_t right,
                  int32_t bottom, const char* caption)
{
    auto* menu = new (std::nothrow)
        WM_MENU(clamp16(left), clamp16(top), clamp16(right), clamp16(bottom), skin_style(style), caption, WM_MENU_BELOW,
                skin_style(STYLE_FLOATING_MENU_POPUP), skin_style(STYLE_FLOATING_MENU_ITEM),
                skin_style(STYLE_FLOATING_MENU_ITEM_ALTERNATE), skin_style(STYLE_FLOATING_MENU_SEPARATOR), nullptr,
                nullptr, nullptr);
    if (menu && parent)
        parent->add_child(menu, true);
    return menu;
}

// An image widget filled with a copy of the skin picture at its size; the
// copy is kept when asked.
WM_IMAGE* add_skin_picture(WM_SCREEN_OBJECT* parent, int32_t x, int32_t y, int32_t width, int32_t height,
                           const char* image_name, IMAGE* keep)
{
    auto* widget = new (std::nothrow)
        WM_IMAGE(clamp16(x), clamp16(y), clamp16(width), clamp16(height), nullptr, nullptr, 0, 0);
    // A missing picture is tolerated further down, but without the widget there is nothing to
    // return or to fill.
    if (!widget)
        return nullptr;
    if (image_name) {
        const IMAGE* picture = skin_image(image_name);
        // A refused size costs just the picture: the widget is still made, added and returned, so
        // the layout and the slots stay complete, and the log names the picture that was left out.
        if (picture && picture->has_pixels() && !image_size_allowed(width, height)) {
            // Left out: the platform makes no picture of that size.
            char line[160];
            std::snprintf(line, sizeof line, "The skin picture %s cannot be made %ld x %ld; it is left out", image_name,
                          long(width), long(height));
            add_to_log_file("add_skin_picture", line);
            picture = nullptr;
        }
        // Scaling is done on the widget's own copy, so the skin's picture keeps its size for its
        // other users.
        if (picture && picture->has_pixels()) {
            widget->picture.copy_image(picture);
            widget->picture.scale_to(width, height);
        }
        // Taken after scaling and before any tint, so the kept copy matches the widget's size and
        // can serve as a clean start for each tint. Without a picture the copy is empty too, which
        // tint_backgrounds tests for.
        if (keep)
            keep->copy_image(&widget->picture);
    }
    if (parent)
        parent->add_child(widget, true);
    return widget;
}

// Copies a picture (or empties the target for none), keeping its size.
void store_picture(IMAGE* target, const IMAGE* source)
{
    // A null source and one without pixels end alike, as an empty target. The drawing code can
    // then ask has_pixels() and needs no separate flag for "no picture given".
    if (source && source->has_pixels())
        target->copy_image(source);
    else
        target->init(0, 0);
}

// The widget shows the picture at its own size, at the given opacity.
void show_picture(WM_IMAGE* widget, const IMAGE* picture, int32_t alpha)
{
    // Scales to the widget's present size, so the widget has to be resized before this is called,
    // not after. The stored picture keeps its own size, as the scaling happens on the widget's
    // copy.
    widget->picture.copy_image(picture);
    widget->picture.scale_to(widget->width, widget->height);
    // Values from 0 to 254 are applied. 255 is fully opaque already, and a value outside the range
    // leaves the picture as it came.
    if (alpha >= 0 && alpha < 255)
        widget->picture.set_alpha(uint8_t(alpha), true);
}

void set_enabled_state(WM_BUTTON* button, bool enable)
{
    // Null slots are accepted, so callers can pass whole lists of controls without testing each
    // one. A control already in the wanted state is left alone, which keeps an open popup from
    // being disturbed for nothing.
    if (!button || button->enabled == enable)
        return;
    if (!enable) {
        // A menu is a button with a popup of its own. The popup is closed first, as its entries
        // could otherwise still be clicked while the menu itself is disabled.
        if (auto* menu = dynamic_cast<WM_MENU*>(button)) {
            if (menu->popup_open)
                menu->close_popup(false);
            menu->clear_button_states();
        }
        // Cleared by hand so that the disabled button does not keep the look of one under the
        // mouse.
        button->mouse_over = false;
    }
    button->set_enabled(enable);
}

bool is_club_id(const DATABASE* database, int32_t team_id)
{
    // Ids run from 1 to teams.count, so 0 stands for no club. The range is tested before the
    // lookup, and the lookup is tested as well because an id within the range may have no team.
    return database && team_id >= 1 && team_id <= database->teams.count && database->get_team(team_id) != nullptr;
}

}  // namespace

// ---- Texts ----------------------------------------------------------------------

std::string top_bar_game_name(const char* name)
{
    // Lengths are counted in bytes. A name of 18 stays whole; one of 19 keeps its first 18 and
    // gets "...", which makes 21.
    std::string text = name ? name : "";
    if (text.size() >= 19)
        text = text.substr(0, 18) + "...";
    return text;
}

const char* league_phase_text(int32_t state)
{
    static const char* const words[] = {"Preseason", "Spring", "Season", "Playoffs", "Offseason"};
    // States outside 0 to 4 give an empty text and not a read past the table; 2 gives "Season".
    return state >= 0 && state < 5 ? words[state] : "";
}

// Joins the parts in a fixed order: wins and losses, percentage with three decimals, games behind,
// place. 90 wins and 72 losses start the line with "90-72, ". The block is 150 pixels wide, and
// fit_block_line shortens what does not fit.
std::string top_bar_record_line(int32_t wins, int32_t losses, double percentage, double games_behind,
                                int32_t position)
{
    std::string line = std::to_string(wins) + "-" + std::to_string(losses) + ", ";
    line += decimal_to_text(3, percentage);
    line += ", " + games_behind_text(games_behind) + " GB - " + ordinal_text(position);
    return line;
}

// The League menu gets one third of the room left between the Manager menu and the PLAY menu; the
// 116 is PLAY's 108 pixels plus a gap of 8. With a bar of 1130, the Manager menu at 276 and 150
// wide: (1130 - 150 - 276 - 116) / 3 = 196. build_menus takes 8 off this again for the next gap.
int32_t top_bar_league_span(int32_t bar_width, int32_t manager_x, int32_t manager_width)
{
    return round_to_int(double(bar_width - manager_width - manager_x - 116) / 3.0);
}

// The Team menu gets the other two thirds of the same room, less a gap of 8 before PLAY.
// Continuing the example, the League menu starts at 276 + 150 + 8 = 434, so 2 * (1130 - 434 - 108)
// / 3 - 8 = 384. A change to one of the two formulas needs the matching change in the other.
int32_t top_bar_team_span(int32_t bar_width, int32_t league_x)
{
    return round_to_int(2.0 * double(bar_width - league_x - 108) / 3.0) - 8;
}

// ---- The page -----------------------------------------------------------------

UPPER_AREA_PAGE::UPPER_AREA_PAGE(bool register_page) : WM_PAGE_BASE(0, WM_AREA_TOP_BAR)
{
    if (register_page)
        register_in_area(1, 0);
    // A page constructed later takes the pointer over from an earlier one.
    upper_area_page = this;
    // No title label exists yet, so this just stores the text; create() puts it on the screen.
    if (!set_title(FIRST_TITLE, nullptr, TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, nullptr, nullptr, nullptr))
        error_msgbox("UPPER_AREA_PAGE::UPPER_AREA_PAGE - unable to set title");
}

UPPER_AREA_PAGE::~UPPER_AREA_PAGE()
{
    // If a newer page has taken the pointer over, destroying the older one must not clear it.
    if (upper_area_page == this)
        upper_area_page = nullptr;
}

void UPPER_AREA_PAGE::on_leave()
{
    clear_slots();
}

// Forgets the widgets without deleting them. Each member that points to a widget of the bar
// belongs in this list, as a pointer left out would outlive the build it came from. The stored
// title and its pictures are left alone, so the next create() can show them again. With
// title_centre null, set_title() stores and does not draw.
void UPPER_AREA_PAGE::clear_slots()
{
    day_cells.clear();
    bar_buttons.clear();
    title_centre = title_main = title_sub = nullptr;
    title_left_image = title_right_image = title_player_image = nullptr;
    right_background = left_background = logo_overlay = nullptr;
    news_count = search_icon = search_headline = search_separator = nullptr;
    menu_bar = calendar_background = nullptr;
    game_name_label = league_headline = date_label = manager_headline = record_label = nullptr;
    team_button = get_job_button = nullptr;
    recent_menu = bookmarks_menu = help_menu = acting_as_menu = nullptr;
    search_button = back_button = forward_button = manager_home_button = nullptr;
    next_day_button = previous_day_button = toolbar_button = nullptr;
    search_field = nullptr;
    game_menu = manager_menu = league_menu = team_menu = play_menu = nullptr;
    live_strip = live_clock = live_scores_panel = followed_game_panel = nullptr;
    speed_list = nullptr;
    mouse_over_calendar = false;
}

bool UPPER_AREA_PAGE::set_title(const char* main, const char* sub, const TITLE_DECORATIONS*)
{
    return set_title(main, sub, TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, nullptr, nullptr, nullptr);
}

bool UPPER_AREA_PAGE::set_title(const char* main, const char* sub, uint32_t text_colour, uint32_t background_colour,
                                const IMAGE* sub_icon, const IMAGE* left, const IMAGE* right, const IMAGE* large)
{
    // Tested before anything is stored, so a refused call leaves the present title complete.
    if (!main) {
        error_msgbox("UPPER_AREA_PAGE::set_title - invalid main string");
        return false;
    }
    main_title.set(main);
    // Null and "" differ: with null the title stands alone in title_centre, with "" it still goes
    // to title_main, placed a little lower. sub_title alone could not tell the two apart, as both
    // are stored as "".
    has_sub_title = sub != nullptr;
    sub_title.set(sub ? sub : "");
    title_text_colour = text_colour;
    title_background_colour = background_colour;
    store_picture(&sub_title_icon, sub_icon);
    store_picture(&left_picture, left);
    store_picture(&right_picture, right);
    store_picture(&large_picture, large);
    // Compares the pointers, not the pixels, and has to do it here: once both are stored as
    // separate copies it can no longer be told that the caller passed the same picture twice.
    left_is_right = left != nullptr && left == right;
    // Without a built bar the call still succeeds, as the stored values are what create() draws
    // from.
    if (!title_centre)
        return true;
    if (!set_title_script_strings()) {
        error_msgbox("UPPER_AREA_PAGE::set_title - unable to set title script strings");
        return false;
    }
    if (!set_title_script_images()) {
        error_msgbox("UPPER_AREA_PAGE::set_title - unable to set title script images");
        return false;
    }
    return true;
}

void UPPER_AREA_PAGE::tint_backgrounds(uint32_t colour)
{
    // The alpha byte is filled in because club and skin colours may come without one: 0x00123456
    // becomes 0xFF123456.
    const uint32_t opaque = colour | 0xFF000000u;
    const struct {
        WM_IMAGE* widget;
        const IMAGE* copy;
    } backgrounds[] = {{right_background, &right_background_copy}, {left_background, &left_background_copy}};
    for (const auto& background : backgrounds) {
        if (!background.widget || !background.copy->has_pixels())
            continue;
        // Each tint starts from the untinted copy. Tinting the picture already shown would mix the
        // new club's colour with that of the last one, and darken it further with every title.
        background.widget->picture.copy_image(background.copy);
        background.widget->picture.adjust_colors(opaque, opaque, opaque, true);
        WM_SCREEN_OBJECT::invalidate(background.widget);
    }
}

bool UPPER_AREA_PAGE::set_title_script_strings()
{
    const uint32_t default_text = skin_colour(COLOUR_DEFAULT_TITLE_TEXT_COLOUR);
    const uint32_t default_background = skin_colour(COLOUR_DEFAULT_TITLE_BACKGROUND_COLOUR);
    // The three labels are checked before the backgrounds are tinted, so a failed call does not
    // leave a new colour behind the old text.
    if (!title_centre) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_strings - invalid title centre script");
        return false;
    }
    if (!title_main) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_strings - invalid title main script");
        return false;
    }
    if (!title_sub) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_strings - invalid title sub script");
        return false;
    }
    // A club's text colour over another colour (its own background or the
    // skin's) may not stand out from it: the title then takes light or dark
    // text.
    const uint32_t ground = title_background_colour == TITLE_COLOUR_UNSET ? default_background : title_background_colour;
    // The title is read on the tinted picture, which a club's colour can
    // leave much darker or lighter than the colour itself.
    tint_backgrounds(ground);
    // Measured after the tint, since the mean has to be that of the picture now shown. Without a
    // right background the plain ground colour stands in for it.
    const uint32_t drawn_ground =
        right_background ? wm_mean_colour(right_background->picture, title_centre->background_colour) : ground;
    const uint32_t text_colour = wm_readable_text_colour(
        title_text_colour == TITLE_COLOUR_UNSET ? default_text : title_text_colour, drawn_ground);
    // The title has two layouts: title_main with title_sub below it, or title_centre alone. Each
    // branch empties the labels of the other one, otherwise the previous title would show through
    // when the layout changes.
    if (has_sub_title) {
        title_main->text_colour = text_colour;
        title_sub->text_colour = text_colour;
        title_centre->set_text("", false);
        title_main->set_text(upper_text(main_title.c_str()).c_str(), false);
        title_sub->set_text(upper_text(sub_title.c_str()).c_str(), false);
        // With title_centre at 0, an empty sub title puts the main line at 10, nearer the middle
        // of the band; a sub title with text puts it at 0 to make room below.
        const int32_t y = title_centre->y + (sub_title.is_empty() ? 10 : 0);
        title_main->move_to(title_main->x, clamp16(y));
        if (sub_title_icon.has_pixels())
            title_sub->icon.copy_image(&sub_title_icon);
        else
            title_sub->clear_icon();
        // The icon was changed directly in the widget, so the redraw has to be asked for here.
        WM_SCREEN_OBJECT::invalidate(title_sub);
    } else {
        title_centre->text_colour = text_colour;
        title_centre->set_text(upper_text(main_title.c_str()).c_str(), false);
        title_main->set_text("", false);
        title_sub->set_text("", false);
        title_sub->clear_icon();
    }
    return true;
}

bool UPPER_AREA_PAGE::set_title_script_images()
{
    // The widgets are all checked before the first one is changed, so a false result means that no
    // picture was touched.
    if (!title_centre) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_images - invalid title centre script");
        return false;
    }
    if (!title_left_image) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_images - invalid title left image");
        return false;
    }
    if (!title_player_image) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_images - invalid title player image");
        return false;
    }
    if (!title_right_image) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_images - invalid title right image");
        return false;
    }
    // A club logo passed for both sides is drawn once, on the left. The right widget is hidden in
    // that case just as it is when there is no right picture.
    if (right_picture.has_pixels() && !left_is_right) {
        show_picture(title_right_image, &right_picture, skin_constant(CONSTANT_UPPER_AREA_TITLE_RIGHT_IMAGE_ALPHA));
        title_right_image->show(true);
    } else {
        title_right_image->hide(false, true);
    }

    // The left picture drops to half size when it shares its corner with a large picture. When
    // there is no left picture the side is 150, whether or not there is a large one. The resize
    // comes before show_picture, which scales to the widget.
    const int16_t left_side = large_picture.has_pixels() && left_picture.has_pixels() ? 75 : 150;
    title_left_image->resize(left_side, left_side, false);
    if (left_picture.has_pixels()) {
        show_picture(title_left_image, &left_picture, skin_constant(CONSTANT_UPPER_AREA_TITLE_LEFT_IMAGE_ALPHA));
    } else {
        // No left picture was given, so the skin's round logo fills the place, at full opacity and
        // not at the skin's alpha for left images.
        const IMAGE* logo = skin_image(IMAGE_LOGO_ROUND);
        if (logo && logo->has_pixels())
            show_picture(title_left_image, logo, 255);
    }
    title_left_image->show(true);

    if (large_picture.has_pixels()) {
        const int32_t area_bottom = title_centre->y + title_centre->height;
        if (logo_overlay)
            logo_overlay->show(true);
        // The width picks the layout. A picture 170 wide fills the band's left end, 170 x 154; any
        // other is shown at 90 x 135, moved 32 pixels in. With title_centre at 0 and 154 high, the
        // first starts at row 0 and the second at 154 - 136 = 18, which leaves one row free below
        // it.
        if (large_picture.width != 170) {
            title_player_image->resize(90, 135, false);
            title_player_image->move_to(clamp16(title_centre->x + 32), clamp16(area_bottom - 136));
            show_picture(title_player_image, &large_picture, 255);
        } else {
            title_player_image->resize(170, 154, false);
            title_player_image->move_to(title_centre->x, clamp16(area_bottom - 154));
            // Squeezing 255 rows into 154 would flatten the picture, so a piece of 170 x 154 is
            // cut out of it. The piece has the widget's size, so show_picture does not distort it,
            // and it may be a local because the widget takes a copy.
            if (large_picture.height == 255) {
                IMAGE part(170, 154);
                part.clear(0, true);
                IMAGE::draw_image(&part, 0, &large_picture, 0, 30, 0, 170, 154, 1);
                show_picture(title_player_image, &part, 255);
            } else {
                show_picture(title_player_image, &large_picture, 255);
            }
        }
        title_player_image->show(true);
    } else {
        // The overlay belongs to the large picture, so the two are shown and hidden together.
        if (logo_overlay)
            logo_overlay->hide(false, true);
        title_player_image->hide(false, true);
    }
    // Only the label itself: its hidden pictures stay hidden.
    title_centre->show(false);
    return true;
}

// Builds the whole bar from nothing, in an order the steps depend on: the blocks tell the calendar
// where to start, the search field takes the place of the last day cell, the news badge sits in
// the Manager menu, and the stored title is drawn last, when its labels and pictures exist. It may
// stop early, and then the slots not reached stay null.
void UPPER_AREA_PAGE::create()
{
    // 1. Nothing of an earlier build is reached any more.
    clear_slots();
    manager_menu_x = manager_menu_y = 0;
    team_menu_x = team_menu_y = team_menu_span = 0;
    last_clock_second = 0;
    // -1 cannot be taken for a real count, where 0 could mean that there are no scores to show.
    live_score_count = -1;
    followed_game_state = -1;

    // The bar can also be built while a game is still being created. The blocks and menus below
    // look at current_database alone, so they show their "no game" form then.
    DATABASE* database = current_database ? current_database : creation_database;
    if (!database)
        return;
    const int32_t W = get_area_width();
    const int32_t H = get_area_height();
    // An area not laid out yet has no room for the bar.
    if (W <= 0 || H <= 0)
        return;

    // 2.1 - 2.5 The title band and the menu bar.
    title_centre = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_TOP_TITLE_CENTRE), 0, 0, clamp16(W - 1), clamp16(H - 1), "");
    // Everything else is hung below this label, so without it there is nothing to build on.
    if (!title_centre)
        return;
    add_to_area(title_centre, true);
    left_background = add_skin_picture(title_centre, 0, 0, 258, H, IMAGE_TOP_BACKGROUND_LEFT, &left_background_copy);
    // The left picture has a fixed width of 258 and this one takes the rest: 1022 pixels for an
    // area of 1280. The lower limit of 1 keeps a very narrow area from asking for a width of 0 or
    // less.
    right_background =
        add_skin_picture(title_centre, 258, 0, std::max(W - 258, 1), H, IMAGE_TOP_BACKGROUND, &right_background_copy);
    title_right_image = add_skin_picture(title_centre, W - 86, H - 78, 75, 75, nullptr, nullptr);
    title_left_image = add_skin_picture(title_centre, 2, 2, 150, 150, nullptr, nullptr);
    logo_overlay = add_skin_picture(title_centre, 0, 0, 184, 154, IMAGE_LOGO_OVERLAY, nullptr);
    title_player_image = add_skin_picture(title_centre, 32, H - 136, 90, 135, nullptr, nullptr);
    menu_bar = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_MENU_BAR_BACKGROUND), 154, 0, clamp16(W - 1), 98, "");
    if (menu_bar)
        title_centre->add_child(menu_bar, true);
    title_main = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_TOP_TITLE_MAIN), 0, 0, clamp16(W - 1), clamp16(H - 1), "");
    // title_sub is a child of title_main, so it is made only when its parent exists, and it moves
    // along when title_main is lowered.
    if (title_main) {
        title_main->text_colour = TITLE_COLOUR_UNSET;
        title_centre->add_child(title_main, true);
        title_sub = new (std::nothrow)
            WM_SCRIPT(skin_style(STYLE_TOP_TITLE_SUB), 0, 0, clamp16(W - 1), clamp16(H - 1), "");
        if (title_sub)
            title_main->add_child(title_sub, true);
    }

    if (menu_bar) {
        // 2.6 - 2.9 The calendar strip with its blocks, search and help.
        const int32_t bar_width = menu_bar->width;
        calendar_background = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_TOP_CALENDAR_BACKGROUND), 0, 0,
                                                           clamp16(bar_width - 1), CALENDAR_HEIGHT - 1, "");
        if (calendar_background) {
            menu_bar->add_child(calendar_background, true);
            // build_game_block sets this to the first free column after its blocks, and the
            // calendar starts there.
            int32_t next_x = 128;
            build_game_block(&next_x);
            build_calendar(next_x);

            const int32_t Wc = calendar_background->width;
            const bool has_manager = current_database && current_database->active_human_manager;
            search_button = add_button(calendar_background, STYLE_TOP_MENU_SEARCH, Wc - 64, 2, Wc - 37, 29, "",
                                       "Displays the global search", &page_event_callback, CODE_SEARCH, 0);
            if (search_button) {
                search_button->set_image(skin_image(IMAGE_GLOBAL_FIND));
                search_button->set_enabled(has_manager);
            }
            help_menu = add_menu(calendar_background, STYLE_TOP_MENU_HELP, Wc - 32, 2, Wc - 5, 29, "?");
            if (help_menu && help_menu->popup) {
                static const struct {
                    const char* text;
                    int32_t code;
                    bool group;
                } items[] = {{"HELP (F1)", 89, false},     {"Help Index", 90, true},
                             {"Video Tutorials", 93, false}, {"Manual", 94, false},
                             {"Knowledge Base", 91, false},  {"Technical Support", 92, false},
                             {"DUVA Community", 95, true},   {"DUVA Mods", 98, false},
                             {"About", 96, true}};
                for (const auto& item : items)
                    help_menu->popup->add_item(&page_event_callback, code_data(item.code), 0, item.group, item.text);
                // Done after the last entry is in, so that the popup is placed with its full list.
                help_menu->position_popup();
            }
        }

        // 3. The navigation row.
        back_button = add_button(menu_bar, STYLE_TOP_MENU_BACK, 4, 41, 34, 71, "", "Page back.", global_handler(),
                                 LINK_HISTORY_BACK, 0);
        // The navigation buttons have no captions: each shows its picture
        // (the recent screens a drop arrow that fits its 14 pixels).
        recent_menu = add_menu(menu_bar, STYLE_TOP_MENU_RECENT, 38, 41, 51, 71, "");
        if (recent_menu)
            recent_menu->set_image(skin_image(IMAGE_MENU_ARROW_DOWN));
        // The new menu starts empty; the flag marks its list as out of date, so that it gets
        // filled.
        recent_menu_dirty = true;
        forward_button = add_button(menu_bar, STYLE_TOP_MENU_FORWARD, 55, 41, 85, 71, "", "Page forward.",
                                    global_handler(), LINK_HISTORY_FORWARD, 0);
        bookmarks_menu = add_menu(menu_bar, STYLE_TOP_MENU_BOOKMARK, 93, 41, 123, 71, "");
        if (bookmarks_menu)
            bookmarks_menu->set_image(skin_image(IMAGE_TOP_MENU_BOOKMARK_PICTURE));
        // A failure ends the build here, so the menus, the search field, the toolbar switch and
        // the stored title are not reached.
        if (!refresh_bookmark_menu()) {
            error_msgbox("UPPER_AREA_PAGE::create - unable to refresh bookmark menu");
            return;
        }
        manager_home_button = add_button(menu_bar, STYLE_TOP_MENU_MANAGER_HOME, 131, 41, 161, 71, "",
                                         "Manager Home", &page_event_callback, CODE_MANAGER_HOME, 0);
        if (manager_home_button)
            manager_home_button->set_image(skin_image(IMAGE_TOP_MENU_HOME_PICTURE));

        // 4. - 6. The drop-down menus, the news badge and the search field.
        build_menus();
        refresh_news_count();
        build_search_field();
    }

    // The real-time strip over the calendar while a real-time day runs.
    if (menu_bar && current_database && current_database->world)
        build_live_strip();

    // 7. The toolbar switch in the band's corner.
    const char* toolbar_style = local_user.bookmark_toolbar_flag == local_user.toolbar_setting
                                    ? STYLE_BOOKMARK_BAR_BUTTON_CLOSE
                                    : STYLE_BOOKMARK_BAR_BUTTON_EXPAND;
    // Lies in the bottom right corner: for an area of 1280 x 154 it runs from 1250, 138 to 1279,
    // 153. Its style was picked above from whether the two toolbar settings agree.
    toolbar_button = add_button(title_centre, toolbar_style, W - 30, H - 16, W - 1, H - 1, "",
                                "Show / Expand Toolbar", &page_event_callback, CODE_TOOLBAR, 0);

    // 8. The stored title.
    if (set_title_script_images())
        set_title_script_strings();
}

// Lays out the strip's fixed columns: game name at 4 (118 wide), separator at 124, league and date
// at 128 (140 wide), separator at 270, manager at 274 (150 wide). Each room ends before the next
// column, such as 128 + 140 = 268 before 270. *next_x returns where the calendar may begin: 428,
// or 128 when no world is loaded and the later blocks are left out.
void UPPER_AREA_PAGE::build_game_block(int32_t* next_x)
{
    fit_block_line(add_label(calendar_background, STYLE_TOP_CALENDAR_HEADLINE, 4, 4, "LOADED GAME:"), 118);
    const std::string name = current_database ? top_bar_game_name(current_database->league_name.c_str()) : "None.";
    game_name_label = add_label(calendar_background, STYLE_TOP_CALENDAR_SCRIPT_DISPLAY_SUB, 4, 22, name.c_str());
    fit_block_line(game_name_label, 118);
    add_separator(calendar_background, 124);
    *next_x = 128;
    if (!current_database || !current_database->world)
        return;
    WORLD* world = current_database->world;
    // When there is no current league the two labels stay null and their column stays empty; the
    // separators do not move, so the calendar's start is the same.
    if (LEAGUE* league = current_database->get_league(current_league_id)) {
        league_headline =
            add_label(calendar_background, STYLE_TOP_CALENDAR_HEADLINE, 128, 4, league_headline_text(*league).c_str());
        date_label = add_label(calendar_background, STYLE_TOP_CALENDAR_SCRIPT_DISPLAY_SUB, 128, 22,
                               get_date_text(world->current_date, 17));
        fit_block_line(league_headline, 140);
        fit_block_line(date_label, 140);
    }
    add_separator(calendar_background, 270);
    build_manager_block();
    *next_x = 428;
}

// A run of days (auto-play, a finished day) moves the world's day and the
// league's phase while the bar stays built: its labels follow.
void UPPER_AREA_PAGE::refresh_game_block()
{
    // Each lookup rests on the one before: no game gives no world, no world gives no league, and
    // no league ends the refresh before world or the database is used below.
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? current_database->get_league(current_league_id) : nullptr;
    if (!league)
        return;
    if (league_headline) {
        // The text is set first and fitted second, with the same room of 140 that build_game_block
        // used, as a new phase or date can be longer than the last.
        league_headline->set_text(league_headline_text(*league).c_str(), true);
        fit_block_line(league_headline, 140);
    }
    if (date_label) {
        date_label->set_text(get_date_text(world->current_date, 17), true);
        fit_block_line(date_label, 140);
    }
    // The club's record moves with every game of the run.
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    const TEAM* team =
        manager && is_club_id(current_database, manager->team_id) ? current_database->get_team(manager->team_id) : nullptr;
    // The record label exists only when the block was built for a manager with a club. A manager
    // who was unemployed or acting as commissioner at that time has none, and this refresh does
    // not make one; that takes a new create().
    if (record_label && team) {
        const TEAM_STANDING& line = team->standing;
        record_label->set_text(top_bar_record_line(line.w, line.l, line.pct, line.gb, line.pos).c_str(), true);
        fit_block_line(record_label, 150);
    }
}

// Fills the manager's column in one of three forms: a choice of club for a commissioner in an
// online league, the club with its record, or "UNEMPLOYED" with a button to the jobs. It uses
// current_database and its world untested, so it may be called only after build_game_block has
// tested them.
void UPPER_AREA_PAGE::build_manager_block()
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = database->active_human_manager;
    const bool commissioner_online =
        database->world->settings.online_league_mode && manager && manager->has_commissioner_rights();
    if (commissioner_online) {
        manager_headline = add_label(calendar_background, STYLE_TOP_CALENDAR_HEADLINE, 274, 4, "ACTING AS...");
        fit_block_line(manager_headline, 150);
        // A commissioner may be acting for no club at all, in which case team_id fails the test
        // and the menu reads "None".
        const char* acting_for =
            is_club_id(database, manager->team_id) ? database->get_team(manager->team_id)->get_team_name(true) : "None";
        acting_as_menu = add_menu(calendar_background, STYLE_COMPLEX_MENU_MENU_BUTTON_WHITE, 274, 16, 424, 31,
                                  acting_for);
        if (acting_as_menu) {
            if (const IMAGE* arrow = skin_image(IMAGE_MENU_ARROW_DOWN); arrow && arrow->has_pixels())
                acting_as_menu->icon.copy_image(arrow);
            fill_acting_as_menu(true);
        }
        return;
    }
    TEAM* team = manager && is_club_id(database, manager->team_id) ? database->get_team(manager->team_id) : nullptr;
    if (team) {
        const std::string name = upper_text(team->name.c_str());
        const std::string tip = std::string(team->name.c_str()) + " Home Page";
        // The right and bottom edges lie one before the left and top, so the rectangle given is
        // empty; the height comes from fit_block_line below. The team id goes along as the value,
        // so the link knows which club's page to open.
        team_button = add_button(calendar_background, STYLE_TOP_CALENDAR_HEADLINE, 274, 4, 273, 3, name.c_str(),
                                 tip.c_str(), global_handler(), LINK_TEAM, manager->team_id);
        fit_block_line(team_button, 150);
        const TEAM_STANDING& line = team->standing;
        const std::string record = top_bar_record_line(line.w, line.l, line.pct, line.gb, line.pos);
        record_label = add_label(calendar_background, STYLE_TOP_CALENDAR_SCRIPT_DISPLAY_SUB, 274, 22, record.c_str());
        fit_block_line(record_label, 150);
    } else {
        // Reached without a manager as well as with one whose team_id names no club.
        manager_headline = add_label(calendar_background, STYLE_TOP_CALENDAR_HEADLINE, 274, 4, "UNEMPLOYED");
        fit_block_line(manager_headline, 150);
        get_job_button = add_button(calendar_background, STYLE_TOP_CALENDAR_SCRIPT_DISPLAY_SUB, 274, 22, 273, 21,
                                    "Get a job...", "Opens the available jobs screen", &page_event_callback,
                                    CODE_GET_A_JOB, 0);
        fit_block_line(get_job_button, 150);
    }
}

void UPPER_AREA_PAGE::fill_acting_as_menu(bool with_none)
{
    if (!acting_as_menu || !acting_as_menu->popup || !current_database)
        return;
    // The value 0 is no valid club id, so choosing this entry matches what build_manager_block
    // shows as "None".
    if (with_none)
        acting_as_menu->popup->add_item(&page_event_callback, code_data(CODE_ACT_AS), 0, false, "None");
    LEAGUE* league = current_database->get_league(current_league_id);
    if (!league)
        return;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    std::vector<TEAM*> clubs;
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        // Teams with a parent are affiliates of another club and are left out; the manager can act
        // for the top clubs only.
        if (team && team->parent_team_id == 0)
            clubs.push_back(team);
    }
    std::sort(clubs.begin(), clubs.end(), [](const TEAM* a, const TEAM* b) {
        // Two clubs may share a name. The id then decides, so that they come in the same order
        // each time the menu is filled, which std::sort alone does not promise.
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        return order != 0 ? order < 0 : a->team_id < b->team_id;
    });
    for (TEAM* club : clubs)
        acting_as_menu->popup->add_item(&page_event_callback, code_data(CODE_ACT_AS), club->team_id, false,
                                        club->get_team_name(true));
    acting_as_menu->position_popup();
}

// Places the menus from left to right, each one starting from the real width of the one before,
// which may differ from the width asked for. A failed allocation returns at once and leaves the
// later slots null, so the lines after the PLAY menu can use all five menus without testing them.
// The popups are filled through before_open, so a menu kept for days still shows current entries.
void UPPER_AREA_PAGE::build_menus()
{
    DATABASE* database = current_database;
    const bool loaded = database != nullptr;
    const int32_t bar_width = menu_bar->width;

    game_menu = new (std::nothrow) COMPLEX_MENU(skin_style(STYLE_TOP_MENU_DUVA), 167, 40, 267, 72, "GAME",
                                                COMPLEX_MENU_GAME, 0);
    if (!game_menu)
        return;
    menu_bar->add_child(game_menu, true);

    // The GAME menu starts at 167, so 175 plus its width leaves a gap of 8: with a width of 100
    // the next menu starts at 275.
    const int32_t t = 175 + game_menu->width;
    HUMAN_MANAGER* manager = loaded ? database->active_human_manager : nullptr;
    std::string manager_text = manager ? upper_text(manager->get_short_name(false).c_str()) : "";
    // Covers both no manager and a manager whose short name is empty; a menu without a caption
    // could hardly be found.
    if (manager_text.empty())
        manager_text = "Manager";
    manager_menu = new (std::nothrow) COMPLEX_MENU(skin_style(STYLE_TOP_MENU_MANAGER), clamp16(t), 40, clamp16(t + 150),
                                                   72, manager_text.c_str(), COMPLEX_MENU_MANAGER, 0);
    if (!manager_menu)
        return;
    menu_bar->add_child(manager_menu, true);
    // The places of the Manager and Team menus are kept in members, so they can be read after the
    // build.
    manager_menu_x = clamp16(t);
    manager_menu_y = 40;

    const int32_t M = manager_menu->width;
    const int32_t o = t + M + 8;
    const int32_t N = top_bar_league_span(bar_width, t, M);
    const char* league_text = loaded ? DATABASE::get_league_abbreviation(database, current_league_id) : "LEAGUE";
    // The right edge gives back 8 of the span as the gap to the Team menu. Without a game the id
    // is 0 and the menu is disabled just below.
    league_menu = new (std::nothrow) COMPLEX_MENU(skin_style(STYLE_TOP_MENU_LEAGUE), clamp16(o), 40, clamp16(o + N - 8),
                                                  72, league_text, COMPLEX_MENU_LEAGUE, loaded ? current_league_id : 0);
    if (!league_menu)
        return;
    menu_bar->add_child(league_menu, true);
    league_menu->set_enabled(loaded);

    const int32_t G = league_menu->width;
    const int32_t v = o + G + 8;
    const int32_t T = top_bar_team_span(bar_width, o);
    TEAM* club = loaded && is_club_id(database, current_team_id) ? database->get_team(current_team_id) : nullptr;
    std::string team_text = "Team";
    if (club) {
        const std::string with_nickname = club->get_team_name(true);
        // Allows 8 pixels for each character and 42 for the rest of the button. With a span of 384
        // there are 342 left, so a name of 42 characters (336) keeps its nickname, while one of 43
        // (344) falls back to the name without it.
        team_text = T - 42 >= 8 * int32_t(with_nickname.size()) ? with_nickname : club->get_team_name(false);
    }
    team_text = upper_text(team_text.c_str());
    team_menu = new (std::nothrow) COMPLEX_MENU(skin_style(STYLE_TOP_MENU_TEAM), clamp16(v), 40, clamp16(v + T), 72,
                                                team_text.c_str(), COMPLEX_MENU_TEAM, club ? current_team_id : 0);
    if (!team_menu)
        return;
    menu_bar->add_child(team_menu, true);
    team_menu_x = clamp16(v);
    team_menu_y = 40;
    team_menu_span = clamp16(T);
    team_menu_text.set(team_text.c_str());

    play_menu = new (std::nothrow) COMPLEX_MENU(skin_style(STYLE_TOP_MENU_PLAY), clamp16(bar_width - 108), 40,
                                                clamp16(bar_width - 6), 72, "PLAY", COMPLEX_MENU_PLAY, 0);
    if (!play_menu)
        return;
    menu_bar->add_child(play_menu, true);
    // In an online league a manager without commissioner rights may not advance the game, and
    // having no manager counts the same. enable_buttons repeats this test, and the two have to
    // agree.
    if (loaded && database->world && database->world->settings.online_league_mode &&
        !(manager && manager->has_commissioner_rights()))
        play_menu->set_enabled(false);

    // Each popup shows the game as it is when it opens.
    for (COMPLEX_MENU* menu : {game_menu, manager_menu, league_menu, team_menu, play_menu})
        menu->before_open = &COMPLEX_MENU::rebuild_popup;

    // 5. The unread-news badge in the Manager menu's right end.
    const int32_t right = manager_menu->width - 1;
    // Added to the Manager menu and placed from its right edge, so the badge follows the menu's
    // actual width. It starts empty; refresh_news_count gives it a number or hides it.
    news_count = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_INFO_BAR_NEWS_COUNT), clamp16(right - 22), 4,
                                              clamp16(right - 4), 16, "");
    if (news_count)
        manager_menu->add_child(news_count, true);
}

void UPPER_AREA_PAGE::build_search_field()
{
    if (!calendar_background)
        return;
    const int32_t Wc = calendar_background->width;
    // The search takes over the last day cell's place, so the calendar has to be laid out before
    // this.
    const int32_t x = last_day_cell_x;
    // A place holder the field's focus order starts from.
    auto* anchor = new (std::nothrow)
        WM_BUTTON(skin_style(STYLE_BLANK), 0, 0, 1, 1, "", nullptr, nullptr, nullptr, 0, WM_BUTTON_EVENT_CLICK);
    if (anchor) {
        calendar_background->add_child(anchor, true);
        anchor->hide(false, true);
    }
    search_separator = add_separator(calendar_background, x);
    search_headline = add_label(calendar_background, STYLE_TOP_CALENDAR_HEADLINE, x + 4, 4, "GLOBAL SEARCH:");
    fit_block_line(search_headline, std::max(Wc - (x + 4), 0));
    // Leaves 114 pixels at the right for the icon and the buttons there. For a strip of 1126 and x
    // = 850: 1126 - 114 - 874 = 138, so the field starts at 874, and the icon runs from 1012 to
    // 1029, before the search button at 1062. On a narrow strip the field keeps at least 8 pixels.
    const int32_t field_width = std::max(Wc - 114 - (x + 24), 8);
    search_field =
        new (std::nothrow) WM_TEXT_EDIT(skin_style(STYLE_MENU_BAR_GLOBAL_FIND_TEXT_EDIT), clamp16(x + 24), 16,
                                        clamp16(field_width), 63, "", &page_event_callback, code_data(0), 0);
    if (search_field) {
        calendar_background->add_child(search_field, true);
        // Brings the field to 18 rows, 16 to 33, the same rows as the icon beside it.
        search_field->resize(search_field->width, 18, false);
    }
    search_icon = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_BLANK), clamp16(x + 24 + field_width), 16, clamp16(x + 24 + field_width + 17), 33,
                  "");
    if (search_icon) {
        search_icon->set_image(skin_image(IMAGE_GLOBAL_FIND));
        calendar_background->add_child(search_icon, true);
    }
    // The parts were all added visible; this hides them again, or the day cell behind them,
    // according to search_shown.
    show_search_field();
}

// The search parts show, or the last day cell in their place.
void UPPER_AREA_PAGE::show_search_field()
{
    // The parts have different types, so they are handled through their common base. Those that
    // could not be made are null and passed over.
    WM_SCREEN_OBJECT* parts[] = {search_separator, search_headline, search_field, search_icon};
    for (WM_SCREEN_OBJECT* part : parts) {
        if (!part)
            continue;
        if (search_shown)
            part->show(true);
        else
            part->hide(false, true);
    }
    if (search_shown) {
        // back() on an empty vector is undefined, and there are no cells when the calendar was not
        // built.
        if (!day_cells.empty())
            day_cells.back()->hide(false, true);
        if (next_day_button)
            next_day_button->hide(false, true);
        if (previous_day_button)
            previous_day_button->hide(false, true);
    } else {
        if (!day_cells.empty())
            day_cells.back()->show(true);
        // Shown, not refreshed: a refresh keeps a hidden button hidden, and
        // the search hid them.
        if (next_day_button)
            next_day_button->show(true);
        if (previous_day_button)
            previous_day_button->show(true);
    }
}

void UPPER_AREA_PAGE::refresh_news_count()
{
    if (!news_count)
        return;
    DATABASE* database = current_database;
    int32_t unread = 0;
    if (database && database->active_human_manager) {
        PTRARRAY messages;
        unread = DATABASE::get_manager_messages(&messages, 10, true, database->active_human_manager->id);
    }
    // Nothing unread hides the badge instead of showing a 0; the same happens without a game or
    // without an active manager.
    if (unread > 0) {
        char text[24];
        std::snprintf(text, sizeof text, "%ld", long(unread));
        news_count->set_text(text, false);
        news_count->show(true);
    } else {
        news_count->hide(false, true);
    }
}

// Locks the bar, for instance while days are being played, and opens it again. The two directions
// are not mirror images: locking takes every control in the list, while opening gives back what
// the present game allows. The help menu, the toolbar switch and the controls of the manager's
// block are not in the list and keep their state.
void UPPER_AREA_PAGE::enable_buttons(bool enable)
{
    WM_BUTTON* always[] = {previous_day_button, next_day_button, manager_home_button, search_button,
                           manager_menu,        league_menu,     team_menu,           game_menu,
                           play_menu,           recent_menu,     bookmarks_menu,      back_button,
                           forward_button};
    if (!enable) {
        for (WM_BUTTON* control : always)
            set_enabled_state(control, false);
        // The search field is no button, so it is locked through its editable flag.
        if (search_field && search_field->editable)
            search_field->set_editable(false);
        return;
    }
    DATABASE* database = current_database;
    const bool loaded = database != nullptr;
    if (loaded && database->world) {
        // The world's day may have moved while the bar was locked. The calendar's first day is set
        // to it before the refresh, so that the strip starts at today and not at the day the lock
        // began.
        first_shown_date = database->world->current_date;
        set_enabled_state(next_day_button, true);
        set_enabled_state(previous_day_button, true);
        refresh_calendar();
        refresh_game_block();
    }
    // Enabled even without a game, as it is the way to load or start one.
    set_enabled_state(game_menu, true);
    if (loaded) {
        WM_BUTTON* with_game[] = {manager_menu, league_menu,    team_menu,   search_button, manager_home_button,
                                  recent_menu,  bookmarks_menu, back_button, forward_button};
        for (WM_BUTTON* control : with_game)
            set_enabled_state(control, true);
        if (search_field && !search_field->editable)
            search_field->set_editable(true);
        HUMAN_MANAGER* manager = database->active_human_manager;
        // The same condition as in build_menus. The PLAY menu is then left as it is, disabled, and
        // not switched off here a second time; enabling it with the others would let such a
        // manager advance an online league.
        const bool keeps_state = database->world && database->world->settings.online_league_mode &&
                                 !(manager && manager->has_commissioner_rights());
        if (!keeps_state)
            set_enabled_state(play_menu, true);
    }
}

