// The player page's build: the picture and the scout the ratings come
// from, the frame with the tab menu that fits the player and the user, the
// browse buttons, the title, the toolbar, then the selected view.

#include <algorithm>
#include <new>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/pictures/baseball_cards.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_pictures.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "pages/player/player_tab_menus.h"
#include "platform/calendar_date.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/text_draw.h"
#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/button.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// The width every browse button starts with. fit_browse_caption only ever widens a button, so
// short names all stay at 80.
constexpr int16_t BROWSE_BUTTON_WIDTH = 80;
// A longer name widens its button up to this, then ends in "...".
constexpr int16_t BROWSE_BUTTON_MAX_WIDTH = 160;
// Both logos in the title, the club's and its organisation's, are asked for in this size, as width
// and as height.
constexpr int32_t TITLE_LOGO_SIZE = 150;
// Ten ranges of ten numbers cover 0 to 99, the values PLAYER_CODE_UNIFORM_NUMBER may carry.
constexpr int32_t UNIFORM_RANGES = 10;
constexpr int32_t FIRST_POSITION_CHOICE = 2;
constexpr int32_t LAST_POSITION_CHOICE = 13;
// The same number as PLAYER_CODE_SCOUT: a coach's id is added to it to form a menu item's code. It
// must stay equal to that code, or the item's event falls outside the range kept for scouts.
constexpr int32_t DIRECTOR_REPORT_OFFSET = 2000000;
constexpr int32_t DATE_STYLE_NUMERIC = 2;
// The action button opens the player action menu through the link handler.
constexpr WM_EVENT_CALLBACK ACTION_CALLBACK =
    static_cast<int32_t (*)(WM_SCREEN_OBJECT*, void*, int32_t)>(&APP_FRAMEWORK::global_handle_callback);

// Null when no database is loaded or nobody is active. A manager that is not null therefore proves
// that current_database is there, and the build steps use it without a further test once they hold
// one.
HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// " - " and the date of the scout's report on the player, or "".
std::string report_date_suffix(int32_t scout_id, int32_t player_id)
{
    // The database must be loaded, as nothing here tests for it. The agency's report is looked up
    // under the scout id -1.
    const SCOUTING_REPORT* report = current_database->find_scouting_report(scout_id, player_id);
    return report ? std::string(" - ") + get_date_text(report->date, DATE_STYLE_NUMERIC) : std::string();
}

WM_MENU* make_action_menu(const char* caption)
{
    // The menu comes without a parent and may be null. The caller tests it, fills its popup and
    // hands it to the frame's toolbar.
    return make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON, .caption = caption});
}

}  // namespace

// Forgets what the last build made without deleting it, since the widgets belong to the frame.
// note_box and photofit_chooser are left alone on purpose: they are popups outside the frame, and
// the destructor still needs their pointers to remove them.
void PLAYER_PAGE::clear_build_state()
{
    frame = nullptr;
    message_list = nullptr;
    message_panel = nullptr;
    holder_area_menu = nullptr;
    picture_menu = nullptr;
    role_label = nullptr;
    // The editor's grids went with the frame: an edit arriving before the
    // next build must not read the old left grid's place.
    editor.forget_widgets();
}

void PLAYER_PAGE::create_page()
{
    // Comes before the first early return, so that a page whose player is gone holds no pointers
    // into an earlier frame.
    clear_build_state();
    PLAYER* player = find_shown_player(player_id);
    if (!player)
        return;
    // The title passes on the shared picture, so the picture has to be brought up to date before
    // build_title runs.
    refresh_picture(player);
    if (HUMAN_MANAGER* manager = active_manager())
        manager->add_recently_visited_player(player_id);
    // Settles shown_scout and loads his ratings before anything that depends on them: the scouting
    // menu's caption and the views.
    choose_shown_scout(player);
    // A page can be opened on the editor's tab from code or from a stored link, which accepts that
    // tab for anyone. This has to happen before build_frame, because the frame takes its selection
    // from tab_item_id and dispatch_view follows the frame.
    if (tab_item_id == PLAYER_TAB_EDITOR && !user_has_commissioner_rights()) {
        tab_item_id = PLAYER_TAB_PROFILE;
        tab_id = PLAYER_TAB_PROFILE;
    }
    // Without a frame there is nothing to hang the buttons, the toolbar or the view on, so the
    // build ends here and frame stays null.
    if (!build_frame(player))
        return;
    build_browse_buttons(player);
    if (!build_title(player)) {
        error_msgbox("PLAYER_PAGE::create_page - unable to set title");
        // Nothing of this build is shown.
        remove_from_area(frame, true, true);
        // The frame has just been taken out of the area, so the pointers to it and to its widgets
        // must not outlive this build.
        clear_build_state();
        return;
    }
    if (tab_item_id != PLAYER_TAB_NEWS)
        build_toolbar(player);
    // Runs after build_frame has set the selection, since the view is chosen from the frame and
    // built into its content.
    dispatch_view();
    // Left until last, when the browse buttons and the scouting menu are all in the header.
    frame->arrange_header_objects();
}

// Loads the shared picture again only when it shows someone else or this player's face is marked
// as changed. A failed load leaves player_picture_player_id at -1, so the next build of the page
// tries again instead of keeping the empty picture.
void PLAYER_PAGE::refresh_picture(PLAYER* player)
{
    // A player without a face record counts as not marked.
    const bool marked = player->face && player->face->profile_needs_update;
    if (player->id == player_picture_player_id && !marked)
        return;
    load_player_picture(player);
    force_title = 1;
}

// shown_scout is shared between pages: 0 means none chosen, -1 the agency, and 1 or more a coach's
// id. What is settled here stays for the next player. If scout 12 has no view of this player but
// director 7 has, shown_scout becomes 7, and the next page tries 7 first.
void PLAYER_PAGE::choose_shown_scout(PLAYER* player)
{
    // The load is also the test: when it succeeds, the ratings are in place and the choice stands.
    // An agency choice (-1) passes through here too, so it is kept ahead of the user's own scouts.
    if (shown_scout != 0 && load_scouted_ratings(player->id, shown_scout))
        return;
    // None chosen, or the chosen scout's view cannot be had: the user's
    // own organisation's scouts first, the agency last.
    const HUMAN_MANAGER* manager = active_manager();
    const TEAM* team = manager ? current_database->get_team(manager->team_id) : nullptr;
    if (team) {
        const int32_t director = team->get_scouting_director();
        // An id below 1 names no coach and is passed over before any load is tried. The same holds
        // for the scouts below.
        if (director >= 1 && load_scouted_ratings(player->id, director)) {
            shown_scout = director;
            return;
        }
        // The first scout in the club's own order whose view loads is taken; the rest are not
        // compared with him.
        for (int32_t scout : team->scouts) {
            if (scout >= 1 && load_scouted_ratings(player->id, scout)) {
                shown_scout = scout;
                return;
            }
        }
    }
    // The last resort is set whether or not its load succeeds, so shown_scout never leaves this
    // method as 0.
    shown_scout = -1;
    load_scouted_ratings(player->id, -1);
}

bool PLAYER_PAGE::build_frame(PLAYER* player)
{
    // The table is a field and not a local because the frame is given a pointer into it and goes
    // on reading its tabs from there. It must not be changed while that frame is in use.
    tab_table = player_page_tabs(*player, user_has_commissioner_rights());
    // The news view's bottom strip is a plain bar: it has no toolbar.
    const uint8_t options = tab_item_id == PLAYER_TAB_NEWS ? 0 : PANEL_FRAME_HOLDER;
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                               .tabs = tab_table.data(),
                                                               .tab_count = int32_t(tab_table.size()),
                                                               .selected_id = tab_item_id,
                                                               .options = options,
                                                               .code = PLAYER_CODE_TAB});
    // The frame is in the content area from here on, before its title and view exist. That is why
    // create_page has to remove it again when the title fails.
    if (frame)
        add_to_area(frame, true);
    return frame != nullptr;
}

namespace {

// The caption's width in the button's own font, with the pixel its last
// glyph's ink may reach past the advance.
int32_t browse_caption_room(const WM_BUTTON* button, const std::string& caption)
{
    // A font id of 255 is handed to text_width as -1. fit_browse_caption does the same for the
    // shortening, so both measure in the same font.
    const int font = button->font_id == 255 ? -1 : button->font_id;
    return button->left_gap + text_width(&screen_image, caption.c_str(), font, button->font_x_size,
                                         button->font_y_size) +
           button->right_gap + 1;
}

// A name longer than the button widens it, up to a limit; past that the
// name ends in "..." so that the arrows stay and nothing is cut.
void fit_browse_caption(WM_BUTTON* button, const std::string& name, bool next)
{
    // The arrows are kept apart from the name so that only the name is ever shortened.
    // build_browse_buttons writes the same arrows into the first caption, and the two must agree:
    // a button that is only widened keeps that first text.
    const std::string arrows = next ? " >>" : "<< ";
    const std::string caption = next ? name + arrows : arrows + name;
    const int32_t wanted = browse_caption_room(button, caption);
    if (wanted <= button->width)
        return;
    // A caption that needs 120 pixels gets a button of 120 and is done at the next test. One that
    // needs 200 gets 160, and its name is shortened below.
    const int16_t width = int16_t(std::min<int32_t>(wanted, BROWSE_BUTTON_MAX_WIDTH));
    button->resize(width, button->height, true);
    if (wanted <= width)
        return;
    const int font = button->font_id == 255 ? -1 : button->font_id;
    // The room of the arrows alone already counts both gaps and the extra pixel, so the rest is
    // the name's. With gaps of 4 and arrows 20 wide that is 160 - (4 + 20 + 4 + 1) = 131 pixels.
    const int32_t room = width - browse_caption_room(button, arrows);
    const std::string shortened = wm_elided_text(name.c_str(), room, font, button->font_x_size, button->font_y_size);
    button->set_text((next ? shortened + arrows : arrows + shortened).c_str(), false);
}

}  // namespace

void PLAYER_PAGE::build_browse_buttons(PLAYER* player)
{
    // The index test matters: for a player outside the list, get_next_browse_player would compute
    // -1 + 1 and offer the first entry as if it followed him.
    if (!browse_list || browse_index < 0)
        return;
    struct BROWSE {
        PLAYER* other;
        int32_t code;
        uint32_t flags;  // the text sits on the side it points to
        bool next;
    };
    // In a list of two, next and previous both wrap to the same other player, and both buttons are
    // shown.
    const BROWSE buttons[] = {
        {get_next_browse_player(), PLAYER_CODE_NEXT_PLAYER, WM_BUTTON_LEFT_JUSTIFY, true},
        {get_previous_browse_player(), PLAYER_CODE_PREVIOUS_PLAYER, WM_BUTTON_RIGHT_JUSTIFY, false},
    };
    for (const BROWSE& b : buttons) {
        // In a list of one, the next player is the shown player himself and the previous one is
        // null, so neither button appears. Ids are compared as well as pointers, so another entry
        // with the same id is skipped too.
        if (!b.other || b.other == player || b.other->id == player->id)
            continue;
        const std::string name = b.other->get_short_name(true).c_str();
        const std::string caption = b.next ? name + " >>" : "<< " + name;
        auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, BROWSE_BUTTON_WIDTH, 0},
                                                                      .style = STYLE_PANEL_BUTTON_SMALL,
                                                                      .caption = caption.c_str(),
                                                                      .code = b.code});
        // One button that cannot be made does not cost the other its place.
        if (!button)
            continue;
        fit_browse_caption(button, name, b.next);
        button->button_flags |= b.flags;
        frame->add_header_object(button);
    }
}

// Returns false only when the page's own set_title fails, which makes create_page drop the whole
// build. A missing upper area is no failure: the title is set and there is nowhere to show
// colours, logos or picture.
bool PLAYER_PAGE::build_title(PLAYER* player)
{
    DATABASE* database = current_database;
    const std::string main =
        std::string(player->get_full_name(true).c_str()) + "  #" + std::to_string(player->uniform_number);
    std::string sub = player_title_details(*player);
    TEAM* team = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
    LEAGUE* league = database->get_league(player->league_id);
    // The salary needs a running contract and a league that plays with finances; a player without
    // a league gets no salary text.
    if (player->contract.years > 0 && league && league->rules_financials)
        sub += std::string(" | Salary: ") + DATABASE::format_money(database, player->get_current_salary());
    // Takes the frame's title text, so the frame must exist before the title is built.
    const std::string history = std::string(player->get_short_name(false).c_str()) + " " + frame->get_title_text();
    if (!set_title(main.c_str(), sub.c_str(), history.c_str()))
        return false;
    if (!upper_area_page)
        return true;
    // load_player_picture empties the shared picture when it fails; null is then passed on instead
    // of an empty image.
    IMAGE* picture = player_picture_image().has_pixels() ? &player_picture_image() : nullptr;
    // A player without a club has no club colours: the skin's title colours
    // keep his name readable (colour 0 on 0 painted it away).
    if (!team)
        return upper_area_page->set_title(main.c_str(), sub.c_str(), TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr,
                                          nullptr, nullptr, picture);
    // A club with a parent shows the parent's logo as the second one, a club without a parent
    // shows its own twice. A parent id that finds no club leaves the second logo null.
    TEAM* organisation = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : team;
    const IMAGE* logo = team->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE);
    const IMAGE* organisation_logo =
        organisation ? organisation->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE) : nullptr;
    return upper_area_page->set_title(main.c_str(), sub.c_str(), team->get_text_color(), team->get_background_color(),
                                      nullptr, logo, organisation_logo, picture);
}

void PLAYER_PAGE::build_toolbar(PLAYER* player)
{
    const bool scouting_on = current_database->world && current_database->world->settings.complete_scouting;
    // This menu goes into the header, not the toolbar, and is offered only where the scouted
    // ratings are the subject and scouting is switched on in the world's settings.
    if ((tab_item_id == PLAYER_TAB_PROFILE || tab_item_id == PLAYER_TAB_RATINGS) && scouting_on)
        build_scouting_menu(player);
    // The click goes to the application's handler and not to this page, so the player's id travels
    // with it as the value.
    auto* action = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON,
                                                                  .caption = "Action",
                                                                  .code = PLAYER_CODE_ACTION_MENU,
                                                                  .value = player->id,
                                                                  .callback = ACTION_CALLBACK});
    if (action)
        frame->add_toolbar_button(action);
    const HUMAN_MANAGER* manager = active_manager();
    const bool commissioner = user_has_commissioner_rights();
    // The commissioner may act for any player, another user only for one whose club he controls.
    const bool may_act = commissioner || (manager && manager->can_control_team(player->team_id));
    if (may_act)
        build_position_menu();
    // Numbers are given out within a club, so a player without one gets no number menu even from
    // the commissioner.
    if (may_act && player->team_id > 0)
        build_uniform_menu(player);
    if (commissioner)
        build_picture_menu(player);
    build_note_or_shortlist_button(player);
    auto* compare = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                   .caption = "Compare",
                                                                   .code = PLAYER_CODE_COMPARE,
                                                                   .tool_tip = "Compare this player to another player."});
    if (compare)
        frame->add_toolbar_button(compare);
    // Comes after the last button, so that the arrangement covers all of them.
    frame->arrange_toolbar();
}

void PLAYER_PAGE::build_scouting_menu(PLAYER* player)
{
    // An id below 1 or one that finds no coach both end as null. The caption then takes the
    // agency's name and the date of report -1 together, so name and date always belong to the same
    // source.
    const COACH* scout = shown_scout >= 1 ? current_database->get_coach(shown_scout) : nullptr;
    const std::string caption = std::string("Scouted by: ") +
                                (scout ? scout->get_full_name(false).c_str() : "BREKKA") +
                                report_date_suffix(scout ? shown_scout : -1, player->id);
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.caption = caption.c_str()});
    if (!menu)
        return;
    const std::string agency = "BREKKA" + report_date_suffix(-1, player->id);
    // The agency can always be chosen, with or without a report of its own; without one its item
    // just carries no date.
    menu->popup->add_item(&page_event_callback, widget_code(PLAYER_CODE_SCOUT_AGENCY), 0, false, agency.c_str());
    const HUMAN_MANAGER* manager = active_manager();
    const TEAM* team = manager ? current_database->get_team(manager->team_id) : nullptr;
    const COACH* director = team ? current_database->get_coach(team->get_scouting_director()) : nullptr;
    // The director is offered only when he has a report on this very player. The club's other
    // scouts get no item, even when choose_shown_scout settled on one of them and the caption
    // names him.
    if (director && current_database->find_scouting_report(director->id, player->id)) {
        const std::string item = std::string(director->get_full_name(false).c_str()) + " (Scouting Director)" +
                                 report_date_suffix(director->id, player->id);
        // The coach is carried in the code and the value stays 0: director 57 sends 2000057, which
        // lies between PLAYER_CODE_SCOUT and PLAYER_CODE_SCOUT_LAST.
        menu->popup->add_item(&page_event_callback, widget_code(DIRECTOR_REPORT_OFFSET + director->id), 0,
                              true, item.c_str());
    }
    menu->position_popup();
    frame->add_header_object(menu);
}

void PLAYER_PAGE::build_position_menu()
{
    WM_MENU* menu = make_action_menu("Set Position to...");
    if (!menu)
        return;
    // All items share one code, and the position travels as the value. The list mixes field
    // positions and pitching roles, for which set_position_or_role takes a single number.
    for (int32_t value = FIRST_POSITION_CHOICE; value <= LAST_POSITION_CHOICE; ++value) {
        menu->popup->add_item(&page_event_callback, widget_code(PLAYER_CODE_SET_POSITION), value,
                              value == ROLE_STARTER, position_text(value));
        menu->position_popup();
    }
    holder_area_menu = menu;
    frame->add_toolbar_button(menu);
}

void PLAYER_PAGE::build_uniform_menu(PLAYER* player)
{
    TEAM* team = current_database->get_team(player->team_id);
    if (!team)
        return;
    WM_MENU* menu = make_action_menu("Set Uniform #");
    if (!menu)
        return;
    team->build_roster_list();
    int32_t cached = -1;
    // Fetched once for all ten sub-menus. It may be null, and they are then shown without an
    // arrow.
    const IMAGE* arrow = get_skin_image(IMAGE_MENU_ARROW_RIGHT, &cached);
    // Range 3 starts at 30, is captioned "Range 30 to 39 ... " and offers 30 to 39; range 9 ends
    // at 99.
    for (int32_t range = 0; range < UNIFORM_RANGES; ++range) {
        const int32_t first = range * 10;
        const std::string caption =
            "Range " + std::to_string(first) + " to " + std::to_string(first + 9) + " ... ";
        // A range whose numbers are all worn stays, as an empty sub-menu.
        WM_MENU* numbers = menu->popup->add_submenu(caption.c_str(), false);
        // A range whose sub-menu cannot be made is left out, and the others are still built.
        if (!numbers || !numbers->popup)
            continue;
        numbers->button_flags |= WM_BUTTON_ICON_RIGHT;
        if (arrow)
            numbers->set_image(arrow);
        // Only numbers free for this player become items. The number itself is the event's value,
        // so 0 is a choice like any other here.
        for (int32_t number = first; number <= first + 9; ++number) {
            if (team->is_uniform_number_free(number, player))
                numbers->popup->add_item(&page_event_callback, widget_code(PLAYER_CODE_UNIFORM_NUMBER), number, false,
                                         std::to_string(number).c_str());
        }
        // Each sub-menu is placed once its items are in, and the menu that holds them after the
        // last range.
        numbers->position_popup();
    }
    menu->position_popup();
    // Replaces the position menu, which build_toolbar made just before: when both are built,
    // holder_area_menu points to this one.
    holder_area_menu = menu;
    frame->add_toolbar_button(menu);
}

void PLAYER_PAGE::build_picture_menu(PLAYER* player)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON, .caption = "Pictures"});
    if (!menu)
        return;
    // The value is always 0, as for these items the code alone says what to do.
    const auto add = [menu](int32_t code, const char* text) {
        menu->popup->add_item(&page_event_callback, widget_code(code), 0, false, text);
    };
    // The face generator's items come with the generator; an imported
    // photo is not drawn, so it has no face to draw again or change.
    const bool drawn = facegen_is_active() && player->picture_source != PICTURE_SOURCE_PHOTO;
    // Without the generator only the reload below is offered. With it, a player shown by an
    // imported photo can still get a new drawn picture or a face file, but not "Same picture" or
    // the sub-menus that change a drawn face.
    if (facegen_is_active()) {
        if (drawn)
            add(PLAYER_CODE_SAME_PICTURE, "Same picture");
        add(PLAYER_CODE_NEW_PICTURE, "New fictional picture");
        add(PLAYER_CODE_IMPORT_PHOTOFIT, "Import face file (.fg)");
    }
    // Least version: the photo import, "Show info", "Force re-assign person
    // pictures" and "Baseball Cards" wait for the photo copy, the face's
    // debug view and the cards dialog; they are not offered.
    add(PLAYER_CODE_RELOAD_PICTURE, "Auto-reload picture");
    if (drawn)
        build_face_submenus(menu);
    menu->position_popup();
    // Kept in its own field, so it does not displace the menu in holder_area_menu.
    picture_menu = menu;
    frame->add_toolbar_button(menu);
}

void PLAYER_PAGE::build_face_submenus(WM_MENU* menu)
{
    int32_t cached = -1;
    const IMAGE* arrow = get_skin_image(IMAGE_MENU_ARROW_RIGHT, &cached);
    // Gives null when the sub-menu or its popup is missing, so that each group below is skipped as
    // a whole and the next one is still tried.
    const auto submenu = [menu, arrow](const char* caption) {
        WM_MENU* sub = menu->popup->add_submenu(caption, false);
        if (sub && sub->popup) {
            sub->button_flags |= WM_BUTTON_ICON_RIGHT;
            if (arrow)
                sub->set_image(arrow);
            return sub;
        }
        return static_cast<WM_MENU*>(nullptr);
    };
    const auto add = [](WM_MENU* sub, int32_t code, int32_t value, const char* text) {
        sub->popup->add_item(&page_event_callback, widget_code(code), value, false, text);
    };
    if (WM_MENU* beards = submenu("Change beard")) {
        // The value 0 stands for no beard and is offered first, even when the list of styles is
        // empty.
        add(beards, PLAYER_CODE_BEARD, 0, "No beard");
        const BEARD_LIST& styles = beard_lists[0];
        // The item sends the style's own id, not its place in the list, since empty and nameless
        // entries are skipped and the places would not match.
        for (int32_t i = 0; i < styles.count; ++i)
            if (const BEARD_STYLE* style = styles.style(i); style && style->name.length() > 0)
                add(beards, PLAYER_CODE_BEARD, style->id, style->name.c_str());
        beards->position_popup();
    }
    // The five colours the hair and beard styles are drawn in.
    if (WM_MENU* colours = submenu("Change hair color")) {
        // Colours count from 1, and HAIR_COLOURS itself is the last one.
        for (int32_t colour = 1; colour <= HAIR_COLOURS; ++colour)
            add(colours, PLAYER_CODE_HAIR_COLOUR, colour, hair_color_name(nullptr, colour));
        colours->position_popup();
    }
    if (WM_MENU* types = submenu("Set facial type")) {
        for (int32_t type = 1; type <= 5; ++type)
            add(types, PLAYER_CODE_FACIAL_TYPE, type, UTILITY_FUNCTIONS::get_ethnicity_string(type));
        types->position_popup();
    }
}

void PLAYER_PAGE::build_note_or_shortlist_button(PLAYER* player)
{
    const HUMAN_MANAGER* manager = active_manager();
    const char* caption = "Shortlist";
    int32_t code = PLAYER_CODE_SHORTLIST;
    // A note wins over the shortlist: a shortlisted player with a note gets "View/Edit Note" and
    // no "Unshortlist" button. Without an active manager the button stays at "Shortlist".
    if (manager && find_note_about_player(*manager, player->id)) {
        caption = "View/Edit Note";
        code = PLAYER_CODE_NOTE;
    } else if (manager && manager->is_player_shortlisted(player->id)) {
        caption = "Unshortlist";
        code = PLAYER_CODE_UNSHORTLIST;
    }
    // Caption and code are always changed together above, so the button does what it says.
    auto* button =
        make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON, .caption = caption, .code = code});
    if (button)
        frame->add_toolbar_button(button);
}

// The view of the frame's selection; a view that is not in the menu (a
// real-life view of a player without such lines) is still built when asked.
void PLAYER_PAGE::dispatch_view()
{
    // The frame got its selection from tab_item_id in build_frame, after the editor's rights were
    // checked.
    switch (frame->selected_id) {
    case PLAYER_TAB_PROFILE: create_profile_view(); break;
    case PLAYER_TAB_CONTRACT: create_contract_view(); break;
    case PLAYER_TAB_SCOUTING_REPORTS: create_scouting_reports_view(); break;
    case PLAYER_TAB_DEVELOPMENT: create_development_view(); break;
    case PLAYER_TAB_RATINGS: create_ratings_view(); break;
    // The flags are real and neutralized; the club-and-league statistics of the game itself have
    // neither.
    case PLAYER_TAB_BATTING_STATS: create_batting_stats_view(false, false); break;
    case PLAYER_TAB_BATTING_SPLITS: create_batting_splits_view(); break;
    case PLAYER_TAB_BATTING_GAME_LOG: create_batting_game_log_view(); break;
    case PLAYER_TAB_BATTING_VS_PITCHERS: create_batting_vs_pitchers_view(); break;
    case PLAYER_TAB_BATTING_STREAKS: create_batting_streaks_view(); break;
    case PLAYER_TAB_PITCHING_STATS: create_pitching_stats_view(false, false); break;
    case PLAYER_TAB_PITCHING_SPLITS: create_pitching_splits_view(); break;
    case PLAYER_TAB_OPPONENTS_SPLITS: create_opponents_batting_splits_view(); break;
    case PLAYER_TAB_PITCHING_GAME_LOG: create_pitching_game_log_view(); break;
    case PLAYER_TAB_PITCHING_STREAKS: create_pitching_streaks_view(); break;
    // The flags are career, real and neutralized.
    case PLAYER_TAB_FIELDING_STATS: create_fielding_stats_view(false, false, false); break;
    case PLAYER_TAB_CAREER_FIELDING: create_fielding_stats_view(true, false, false); break;
    case PLAYER_TAB_REAL_BATTING: create_batting_stats_view(true, false); break;
    case PLAYER_TAB_REAL_PITCHING: create_pitching_stats_view(true, false); break;
    // The real-life fielding views also ask for the career form, and the neutralized ones set real
    // as well: neutralized is never passed alone.
    case PLAYER_TAB_REAL_FIELDING: create_fielding_stats_view(true, true, false); break;
    case PLAYER_TAB_NEUTRALIZED_BATTING: create_batting_stats_view(true, true); break;
    case PLAYER_TAB_NEUTRALIZED_PITCHING: create_pitching_stats_view(true, true); break;
    case PLAYER_TAB_NEUTRALIZED_FIELDING: create_fielding_stats_view(true, true, true); break;
    case PLAYER_TAB_HISTORY: create_history_view(); break;
    case PLAYER_TAB_NEWS: create_news_view(); break;
    case PLAYER_TAB_REPORT_PAGE: create_report_page_view(); break;
    case PLAYER_TAB_EDITOR: create_editor_view(); break;
    // An id without a view, such as 27, which the enum leaves out, builds nothing: the page keeps
    // its title, header and toolbar over an empty content. The constructor used from code does not
    // check the id, so this can be reached.
    default: break;
    }
}
