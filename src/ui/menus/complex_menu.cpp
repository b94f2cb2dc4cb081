/*
 * Runs the top bar's drop-down buttons and the popups they open, from placement and content
 * building to closing. A button makes its popup once, hidden; a click puts it in the popup list,
 * and the popup's monitor then watches mouse releases to decide when it closes. The button's
 * monitor notices that the popup is no longer shown and takes it out of the list. Selectors inside
 * a popup write the shared current league and team ids and raise flags instead of rebuilding on
 * the spot, so the content changes at the popup's next monitor call and the top bar after it has
 * closed. The builder methods fill the current grid, so a column has to be added before any cell.
 */
#include "ui/menus/complex_menu.h"
#include "platform/clamp16.h"
#include "platform/upper_text.h"
#include "ui/menus/complex_menu_parts.h"
#include "ui/menus/menu_screens.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/real_time_controls.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/text_draw.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/page_base.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

int32_t event_league_id = 0;

MENU_TERMS menu_terms()
{
    MENU_TERMS terms;
    DATABASE* database = current_database;
    // Each term tests the pointers it goes through, so with no database loaded all three come out
    // false and callers need no check of their own.
    terms.loaded = database != nullptr;
    terms.online = database && database->world && database->world->settings.online_league_mode;
    terms.commissioner =
        database && database->active_human_manager && database->active_human_manager->has_commissioner_rights();
    return terms;
}

namespace {

// The popup is kept near its edges this far for the release that ends it.
constexpr int32_t NEAR_MARGIN = 8;
// The owner flag that has a choice clear the button's pressed look.
constexpr uint32_t CLEAR_OWNER_ON_CHOICE = 2;

}  // namespace

// A null name, an unknown image and an image without pixels all give null, so callers test only
// the pointer before they copy an icon.
const IMAGE* menu_skin_image(const char* name)
{
    if (!name)
        return nullptr;
    int32_t cached = -1;
    const IMAGE* image = get_skin_image(name, &cached);
    return image && image->has_pixels() ? image : nullptr;
}

namespace {

bool any_mouse_button_down()
{
    return (mouse_buttons & (MOUSE_BUTTON_LEFT | MOUSE_BUTTON_RIGHT)) != 0;
}

// The width of the text in the skin's bold font at the button text size
// the font size modifier gives; the text's length in characters without
// the font.
int32_t bold_text_width(const char* text)
{
    // Two pixels per step of the modifier around a base of 14: a modifier of 0 gives 14, 2 gives
    // 18 and -1 gives 12.
    const int32_t size = 2 * gs_font_size_modifier + 14;
    // The skin's "bold" font; the bold face the default skin ships under
    // its own name; else the screen's font.
    uint8_t font = get_font_id_by_name("bold");
    // 255 is the id for a name that was not found. If the second name fails as well, -1 is passed
    // to text_width in its place.
    if (font == 255)
        font = get_font_id_by_name("DejaVuSans-Bold");
    return text_width(&screen_image, text, font == 255 ? -1 : int(font), size, size);
}

WM_EVENT_CALLBACK global_callback()
{
    return static_cast<int32_t (*)(WM_SCREEN_OBJECT*, void*, int32_t)>(&APP_FRAMEWORK::global_handle_callback);
}

// A copy of the picture at the size (the target keeps its size without one).
void copy_scaled(IMAGE* target, const IMAGE* source, int32_t w, int32_t h)
{
    if (!source || !source->has_pixels())
        return;
    // The copy brings the source's own size with it, so the scaling has to come after it, and is
    // skipped when the sizes already agree.
    target->copy_image(source);
    if (target->width != w || target->height != h)
        target->scale_to(w, h);
}

// Every page but the top bar's is rebuilt at the next frame: a rebuild of
// the bar makes its menus anew, which would close the popup a selector
// keeps open. The bar follows when the popup closes.
void mark_pages_for_update_but_the_bar(COMPLEX_MENU_POPUP* popup)
{
    // Without a popup there is nothing to keep open, so the bar is then marked along with the
    // other areas.
    for (int32_t i = 0; i < wm_area_count; ++i) {
        if (wm_areas[i] && (i != WM_AREA_TOP_BAR || !popup))
            wm_areas[i]->rebuild_now = 1;
    }
    // COMPLEX_MENU::monitor reads this flag once the popup is no longer shown, and marks the bar
    // then.
    if (popup)
        popup->top_bar_stale = 1;
}

// The content page follows a team chosen in the team menu's selector.
TEAM_SELECTED_HOOK team_selected_hook = nullptr;

void refresh_content_page()
{
    auto* page = static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT));
    // The cast gives null both for an empty area and for a page of another class; neither is
    // refreshed.
    if (auto* content = dynamic_cast<PAGE_BASE*>(page))
        content->request_refresh();
}

}  // namespace

void set_team_selected_hook(TEAM_SELECTED_HOOK hook)
{
    // There is one hook at a time: a new one replaces the last, and null brings back the plain
    // refresh of the content page.
    team_selected_hook = hook;
}

// ---- Placement ---------------------------------------------------------------------

int32_t place_complex_popup(int32_t placement, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pw,
                            int32_t ph, int32_t W, int32_t H, int32_t* px, int32_t* py)
{
    // The conditions exclude each other: the placement changes at most once.
    for (int32_t pass = 0; pass < 2; ++pass) {
        // The place is worked out first and the fit tested after. With a button at x 900, y 10, 80
        // x 30, and a popup of 300 x 400 on a 1280 x 720 screen, below gives (896, 44).
        switch (placement) {
        case COMPLEX_MENU_ABOVE: *px = x; *py = y - ph - 4; break;
        case COMPLEX_MENU_LEFT: *px = x - pw; *py = y; break;
        case COMPLEX_MENU_RIGHT: *px = x + w; *py = y; break;
        // An unknown value is turned into below here, so that the tests further down compare a
        // placement they know.
        default: placement = COMPLEX_MENU_BELOW; *px = x - 4; *py = y + h + 4; break;
        }
        // For the same popup with its button at x 1100, 1096 + 300 = 1396 is past 1279, so the
        // popup moves left to 979.
        if (x - 4 + pw > W - 1)
            *px = W - 1 - pw;
        int32_t next = placement;
        // A side is given up only when the opposite one has room. With the button at y 600, h 30
        // and a popup 400 high on a 720 screen, 1034 is past 719 and 600 - 400 - 4 = 196 is above
        // 0, so it opens above at y 196. When neither side has room, the placement stays as it
        // was.
        if (placement == COMPLEX_MENU_BELOW && y + h + 4 + ph > H - 1 && y - ph - 4 > 0)
            next = COMPLEX_MENU_ABOVE;
        else if (placement == COMPLEX_MENU_ABOVE && y + h + 4 + ph < H - 1 && y - ph - 4 < 0)
            next = COMPLEX_MENU_BELOW;
        else if (placement == COMPLEX_MENU_LEFT && x - pw < 0 && x + w + pw < W - 1)
            next = COMPLEX_MENU_RIGHT;
        else if (placement == COMPLEX_MENU_RIGHT && x - pw > 0 && x + w + pw > W - 1)
            next = COMPLEX_MENU_LEFT;
        if (next == placement)
            break;
        // The coordinates still belong to the old placement; the second pass works them out for
        // the new one.
        placement = next;
    }
    return placement;
}

void almanac_menu_text(const char* folder_name, char* out, int32_t out_size)
{
    if (!out || out_size <= 0)
        return;
    std::string text = folder_name ? folder_name : "";
    const std::string prefix = "almanac_";
    // The prefix and its replacement are both 8 characters long, so the search goes on just behind
    // the text put in, and every occurrence is replaced.
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 8))
        text.replace(at, prefix.size(), "Almanac ");
    // Text that is too long is cut to out_size - 1 characters and still ends in a zero: with an
    // out_size of 8, "Almanac 2015" becomes "Almanac".
    std::snprintf(out, std::size_t(out_size), "%s", text.c_str());
}

// ---- COMPLEX_MENU -------------------------------------------------------------------

COMPLEX_MENU::COMPLEX_MENU(const WM_STYLE_SET* style, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                           const char* text, int32_t menu_kind, int32_t menu_subject)
    : WM_BUTTON(style, x1, y1, x2, y2, text ? text : "", nullptr, &COMPLEX_MENU::on_click, nullptr, 0,
                WM_BUTTON_EVENT_CLICK),
      kind(menu_kind),
      subject(menu_subject),
      item_handler(&page_event_callback)
{
    user_data = this;
    // The popup is handed the kind, the subject and the item handler, so this has to follow their
    // initialisation.
    create_popup();
}

COMPLEX_MENU::~COMPLEX_MENU()
{
    if (popup) {
        // A popup still in the list is taken out before it is destroyed, so that the list keeps no
        // pointer to it.
        if (is_open && popup->is_in_popup_list()) {
            invalidate(this);
            wm_remove_popup(this, popup, false);
        }
        // Both links are cut before the popup goes: its methods test owner for null, and so do not
        // reach into a button that is being destroyed.
        COMPLEX_MENU_POPUP* doomed = popup;
        popup = nullptr;
        doomed->owner = nullptr;
        // An entry's callback may rebuild the top bar under the open popup.
        wm_destroy(doomed);
    }
}

void COMPLEX_MENU::create_popup()
{
    // If the allocation fails the button stays without a popup; the other methods test for that,
    // and a click then does nothing.
    popup = new (std::nothrow) COMPLEX_MENU_POPUP(x, y, kind, subject, this, item_handler);
    if (!popup)
        return;
    popup->persistent = 1;
    // The popup exists from here on but stays hidden until on_click shows it.
    popup->hide(false, false);
    const int32_t wanted = wm_menu_mode == 2 ? WM_BUTTON_MODE_AUTO_ACTIVATE : WM_BUTTON_MODE_NORMAL;
    if (mode != wanted) {
        mode = wanted;
        if (shown)
            refresh();
    }
    // Hovering holds the button in that mode: the popup opens on the hold,
    // not when the pointer leaves the button again.
    event_mask = mode == WM_BUTTON_MODE_AUTO_ACTIVATE ? WM_BUTTON_EVENT_PRESS : WM_BUTTON_EVENT_CLICK;
    menu_flags |= 4;
    place_popup();
    DATABASE* database = current_database;
    // With no database or a subject of 0 the lookup gives null, and the button keeps the text it
    // was constructed with.
    if (kind == COMPLEX_MENU_TEAM)
        show_team(database && subject > 0 ? database->get_team(subject) : nullptr);
    else if (kind == COMPLEX_MENU_LEAGUE)
        show_league(database && database->world && subject > 0 ? database->world->get_league(subject) : nullptr);
}

void COMPLEX_MENU::show_subject(const IMAGE* logo, const char* long_text, const char* short_text)
{
    // The logo widget is made on the first call and used again later, so a change of team or
    // league swaps only its picture.
    if (!subject_image) {
        subject_image = new (std::nothrow) WM_IMAGE(4, 4, 25, 25, nullptr, nullptr, 0, 0);
        if (subject_image)
            add_child(subject_image, true);
    }
    if (subject_image) {
        // A subject without a logo leaves the earlier picture in the widget.
        if (logo && logo->has_pixels())
            copy_scaled(&subject_image->picture, logo, 25, 25);
        invalidate(subject_image);
    }
    const std::string long_form = upper_text(long_text);
    // On a button 150 pixels wide the long form may take up to 110 pixels; at 111 the short form
    // is used.
    const bool fits = bold_text_width(long_form.c_str()) <= width - 40;
    set_text(fits ? long_form.c_str() : short_text, false);
    refresh();
}

void COMPLEX_MENU::show_team(TEAM* team)
{
    // Null keeps the present subject, so show_team(nullptr) draws the same team again. The team is
    // then looked up by id, and an id the database does not know leaves the button as it is.
    if (team)
        subject = team->team_id;
    DATABASE* database = current_database;
    TEAM* shown_team = database && subject > 0 ? database->get_team(subject) : nullptr;
    if (!shown_team)
        return;
    // show_subject puts only the long form in upper case, so the short form has to arrive ready
    // for display.
    const std::string short_form = upper_text(shown_team->name.c_str());
    show_subject(shown_team->get_logo_image(25, 25), shown_team->get_team_name_alt(true), short_form.c_str());
}

void COMPLEX_MENU::show_league(LEAGUE* league)
{
    if (league)
        subject = league->league_id;
    DATABASE* database = current_database;
    LEAGUE* shown_league = database && database->world && subject > 0 ? database->world->get_league(subject) : nullptr;
    if (!shown_league)
        return;
    // The abbreviation is passed on with its own letter case, unlike the short form of a team.
    show_subject(shown_league->get_logo_image(25, 25), shown_league->name.c_str(), shown_league->abbr.c_str());
}

void COMPLEX_MENU::place_popup()
{
    if (!popup)
        return;
    int32_t px = 0, py = 0;
    // The result is kept and is the starting point next time: a popup that went above stays there
    // until it no longer fits above and does fit below. The popup's present size counts, so this
    // has to run after its content is built.
    placement = place_complex_popup(placement, x, y, width, height, popup->width, popup->height, screen_image.width,
                                    screen_image.height, &px, &py);
    popup->move_to(clamp16(px), clamp16(py));
}

int32_t COMPLEX_MENU::on_click(WM_SCREEN_OBJECT* object, void*, int32_t)
{
    auto* menu = dynamic_cast<COMPLEX_MENU*>(object);
    if (!menu || !menu->popup)
        return 0;
    COMPLEX_MENU_POPUP* popup = menu->popup;
    // A click on the button of an open popup closes it, which makes the button a toggle.
    if (popup->is_in_popup_list() && popup->shown) {
        WM_DIALOG::end_dialog(popup, 0);
        return 0;
    }
    // The hook runs ahead of showing and placing, so a rebuild that changes the popup's size is
    // taken into account by place_popup.
    if (menu->before_open)
        menu->before_open(menu, menu->before_open_values[0], menu->before_open_values[1]);
    wm_add_popup(popup, menu, false);
    // A choice may have left closing set; the popup's monitor would then ask for its removal on
    // the first call after it opened.
    popup->closing = 0;
    popup->just_opened = 1;
    popup->show(true);
    menu->place_popup();
    // This stays set until monitor finds the popup hidden, which is how the button learns of a
    // close that happened inside the popup.
    menu->is_open = 1;
    return 0;
}

void COMPLEX_MENU::rebuild_popup(COMPLEX_MENU* menu, int32_t, int32_t)
{
    if (menu && menu->popup)
        menu->popup->build_entries();
}

void COMPLEX_MENU::close_popup()
{
    if (popup && popup->shown)
        WM_DIALOG::end_dialog(popup, 0);
}

bool COMPLEX_MENU::contains_point(int32_t px, int32_t py)
{
    // The popup and its margin count as part of the button while it is shown; is_near is false for
    // a hidden one.
    return WM_BUTTON::hit_test(px, py) || (popup && popup->is_near(px, py));
}

int32_t COMPLEX_MENU::monitor()
{
    // Still marked open but not shown: the popup has closed since the last call, by whatever
    // route. The tidying up is done here once, and the popup object is kept for the next opening.
    if (is_open && popup && !popup->shown) {
        if (popup->is_in_popup_list()) {
            invalidate(this);
            wm_remove_popup(this, popup, false);
        }
        is_open = 0;
        // The flag is cleared before the bar is marked, so one change of league or team leads to
        // one rebuild.
        if (popup->top_bar_stale) {
            popup->top_bar_stale = 0;
            if (wm_area_count > WM_AREA_TOP_BAR && wm_areas[WM_AREA_TOP_BAR])
                wm_areas[WM_AREA_TOP_BAR]->rebuild_now = 1;
        }
    }
    return WM_BUTTON::monitor();
}

int32_t COMPLEX_MENU::process_events(bool popups)
{
    if (!shown)
        return 0;
    const int32_t result = WM_BUTTON::process_events(popups);
    if (result != 0 || !is_open || !popup || !popup->shown || mode != WM_BUTTON_MODE_AUTO_ACTIVATE)
        return result;
    // Hover mode: the pointer left both the button and the popup's margin.
    const bool moved = popup->dragging || popup->x != popup->target_x || popup->y != popup->target_y;
    if (!moved && !WM_BUTTON::hit_test(mouse_x, mouse_y) && !popup->is_near(mouse_x, mouse_y)) {
        WM_DIALOG::end_dialog(popup, 0);
        // The button held itself down by hovering, so its press state is reset with the popup;
        // otherwise it would go on looking pressed.
        pressed = left_was_down = tracking = mouse_over = false;
        refresh();
    }
    return result;
}

// ---- COMPLEX_MENU_POPUP -------------------------------------------------------------

COMPLEX_MENU_POPUP::COMPLEX_MENU_POPUP(int16_t px, int16_t py, int32_t menu_kind, int32_t menu_subject,
                                       COMPLEX_MENU* menu, WM_EVENT_CALLBACK handler)
    : WM_DIALOG(skin_style(STYLE_COMPLEX_MENU_BACKGROUND), px, py, 480, 320, "", skin_style(STYLE_COMPLEX_MENU_TITLE),
                nullptr, nullptr),
      item_handler(handler),
      kind(menu_kind),
      subject(menu_subject),
      owner(menu)
{
    entries.grow_step = 40;
    // The menus open and close at once: a fade would keep a closed menu
    // taking the input for its duration.
    animation_flags = 0;
    alpha = 255;
    // There is no canvas yet; build_entries makes it through clear_content before it picks the
    // builder for the kind.
    build_entries();
}

COMPLEX_MENU_POPUP::~COMPLEX_MENU_POPUP()
{
    entries.remove_all();
    hide(false, false);
}

int32_t COMPLEX_MENU_POPUP::client_width() const
{
    return client_area ? client_area->width : width;
}

int32_t COMPLEX_MENU_POPUP::client_height() const
{
    return client_area ? client_area->height : height;
}

void COMPLEX_MENU_POPUP::resize_popup(int32_t outer_width, int32_t outer_height)
{
    // The dialog is resized first because the canvas takes its size from the client area that
    // results. Sizes of zero or less are raised to 1.
    resize(clamp16(std::max(outer_width, 1)), clamp16(std::max(outer_height, 1)), false);
    if (canvas)
        canvas->resize(clamp16(std::max(client_width() - 1, 1)), clamp16(std::max(client_height() - 1, 1)), false);
}

void COMPLEX_MENU_POPUP::clear_content()
{
    // These pointers refer to widgets the canvas owns, so they are dropped before the widgets are
    // removed. With grid null, the cell builders return null until add_column makes a new one.
    entries.remove_all();
    grid = nullptr;
    speed_list = nullptr;
    target_date = nullptr;
    if (canvas) {
        while (!canvas->children.empty())
            canvas->remove_child(canvas->children.last(), true, false);
    } else {
        canvas = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BLANK), 0, 0, clamp16(std::max(client_width() - 1, 1)),
                                              clamp16(std::max(client_height() - 1, 1)), "");
        if (canvas)
            add_child(canvas, true);
    }
}

void COMPLEX_MENU_POPUP::build_entries()
{
    clear_content();
    if (!canvas)
        return;
    switch (kind) {
    case COMPLEX_MENU_GAME: build_game_menu(); break;
    case COMPLEX_MENU_MANAGER: build_manager_menu(); break;
    case COMPLEX_MENU_LEAGUE: build_league_menu(); break;
    case COMPLEX_MENU_TEAM: build_team_menu(); break;
    case COMPLEX_MENU_PLAY: build_play_menu(); break;
    default: break;
    }
    if (shown)
        invalidate(this);
}

bool COMPLEX_MENU_POPUP::is_near(int32_t px, int32_t py) const
{
    // The last column is x + width - 1: a popup at x 100 that is 200 wide covers 100 to 299 and is
    // near from 92 to 307.
    return shown && px >= x - NEAR_MARGIN && px <= x + width - 1 + NEAR_MARGIN && py >= y - NEAR_MARGIN &&
           py <= y + height - 1 + NEAR_MARGIN;
}

void COMPLEX_MENU_POPUP::release_examined()
{
    const int32_t px = mouse_x, py = mouse_y;
    // A release on the title bar, such as the end of a drag, neither chooses nor closes anything.
    if (title_label && title_label->shown && title_label->hit_test(px, py))
        return;
    // A release on the button that opened the popup closes it, as a click
    // on a closed one opens it.
    if (owner && owner->shown && owner->WM_BUTTON::hit_test(px, py)) {
        end_dialog(this, 0);
        // The popup is left in its state for a fresh opening, so the release just handled is not
        // examined a second time.
        just_opened = 1;
        pressed = was_shown = 0;
        return;
    }
    for (int32_t i = 0; i < entries.count; ++i) {
        auto* entry = static_cast<WM_BUTTON*>(entries.get(i));
        if (!entry || !entry->shown || !entry->hit_test(px, py))
            continue;
        // The popup is only hidden here; the entry's callback is not called from this loop. With
        // end_on_choice set, the next monitor call also asks for the popup's removal.
        hide(false, false);
        if (end_on_choice)
            closing = 1;
        if (owner && (owner->menu_flags & CLEAR_OWNER_ON_CHOICE)) {
            owner->pressed = owner->left_was_down = owner->tracking = owner->mouse_over = false;
            owner->refresh();
        }
        break;
    }
    // A choice has already hidden the popup, so this branch is for a release outside it. A release
    // within the margin, but on no entry, leaves it open.
    if (shown && !is_near(px, py)) {
        end_dialog(this, persistent ? 0 : 1);
        if (persistent) {
            just_opened = 1;
            pressed = was_shown = 0;
        }
        wm_invalidate_all(nullptr);
    }
}

int32_t COMPLEX_MENU_POPUP::monitor()
{
    if (closing)
        return WM_RESULT_REMOVE_POPUP;
    // A selector's callback sets this flag instead of rebuilding, since a rebuild would destroy
    // the control whose callback is still running.
    if (rebuild) {
        rebuild = 0;
        build_entries();
        return 0;
    }
    // A popup shown by other means than on_click is caught here by the change from hidden to
    // shown.
    if (shown && !was_shown)
        just_opened = 1;
    was_shown = shown;
    if (!shown)
        return 0;
    if (just_opened) {
        // The press that opened the popup reaches nothing inside it.
        mouse_buttons &= ~MOUSE_BUTTON_LEFT;
        last_left_down_tick = get_tick_count();
        last_button_time = last_left_down_time = last_left_up_time = get_clock_seconds();
        const int32_t result = WM_DIALOG::monitor();
        // just_opened stays set as long as a button reads as down. This branch does not call
        // release_examined, so the release that belongs to the opening click closes nothing.
        if (any_mouse_button_down()) {
            pressed = 1;
        } else {
            pressed = 0;
            just_opened = 0;
        }
        return result;
    }
    const int32_t result = WM_DIALOG::monitor();
    // pressed holds the state of the last call, so down before and up now is a release. A handler
    // that clears pressed during the dialog's monitor keeps that release from being examined.
    if (pressed && !any_mouse_button_down() && shown)
        release_examined();
    pressed = any_mouse_button_down() ? 1 : 0;
    return result;
}

int32_t COMPLEX_MENU_POPUP::handle_callback(WM_SCREEN_OBJECT* control, void* user_data, int32_t code)
{
    auto* popup = static_cast<COMPLEX_MENU_POPUP*>(user_data);
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    bool restart_clock = false;
    if (code == COMPLEX_MENU_CODE_PAUSE) {
        if (world) {
            toggle_real_time_pause(*world, get_tick_count());
            restart_clock = true;
        }
    } else if (code == COMPLEX_MENU_CODE_SPEED) {
        auto* list = dynamic_cast<WM_LIST_BOX*>(control);
        // When the control is not a list box, the play menu's list kept in speed_list is read
        // instead.
        if (!list && popup)
            list = popup->speed_list;
        // The function's result decides whether the pages are marked for update below.
        if (world && list)
            restart_clock = set_real_time_speed(*world, list->selected_value, get_tick_count());
    } else if (code == COMPLEX_MENU_CODE_KEPT_VALUE) {
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(control); list && world)
            set_real_time_kept_value(*world, list->selected_value);
        // The release that picked a value in the control is not to be taken as one on the popup.
        if (popup)
            popup->pressed = 0;
    } else if (code == COMPLEX_MENU_CODE_TARGET_DATE) {
        auto* selector = dynamic_cast<DATE_SELECTOR*>(control);
        if (!selector && popup)
            selector = popup->target_date;
        if (world && selector)
            set_real_time_target_date(*world, selector->date);
        if (popup)
            popup->pressed = 0;
    } else if (code > COMPLEX_MENU_LEAGUE_ITEM_BASE && code < COMPLEX_MENU_LEAGUE_ITEM_BASE + 100000) {
        // The id travels inside the code: 1000042 is league 42. Both bounds are exclusive, so ids
        // from 1 to 99999 can be passed.
        current_league_id = code - COMPLEX_MENU_LEAGUE_ITEM_BASE;
        if (popup) {
            popup->rebuild = 1;
            popup->subject = current_league_id;
            LEAGUE* league = world ? world->get_league(current_league_id) : nullptr;
            if (popup->owner)
                popup->owner->show_league(league);
            // The release that chose the league belonged to the drop-down:
            // examined by the popup, it would fall on whatever entry the
            // rebuilt content puts under the pointer.
            popup->pressed = 0;
        }
        mark_pages_for_update_but_the_bar(popup);
    } else if (code > COMPLEX_MENU_TEAM_ITEM_BASE && code < COMPLEX_MENU_TEAM_ITEM_BASE + 100000) {
        // Coded like the leagues, but from the team base: 2000007 is team 7.
        current_team_id = code - COMPLEX_MENU_TEAM_ITEM_BASE;
        if (popup) {
            popup->subject = current_team_id;
            popup->rebuild = 1;
            if (popup->owner)
                popup->owner->show_team(database ? database->get_team(current_team_id) : nullptr);
            popup->pressed = 0;
        }
        // A hook that returns true has updated the page itself. A choice of team refreshes the
        // content page alone, while a choice of league marks the other areas too.
        if (!team_selected_hook || !team_selected_hook(current_team_id))
            refresh_content_page();
        if (popup)
            popup->top_bar_stale = 1;
    }
    if (restart_clock)
        mark_all_pages_for_update();
    return 0;
}

// ---- Building blocks ----------------------------------------------------------------

int16_t COMPLEX_MENU_POPUP::row_height()
{
    int16_t cached = -1;
    const int32_t skin_height = get_skin_constant(CONSTANT_COMPLEX_MENU_ROW_HEIGHT, &wm_skin, &cached);
    // A constant of 2 means the height comes from the grid style. Other values lose 2 pixels, so
    // 30 gives 28, and the result is at least 1; that is also the height when the constant is 2
    // and the style is missing.
    if (skin_height == 2) {
        if (const WM_STYLE_SET* style = skin_style(STYLE_GRID_BLANK))
            return clamp16(style->get_row_height(&screen_image));
    }
    return clamp16(std::max(skin_height - 2, 1));
}

WM_GRID* COMPLEX_MENU_POPUP::add_column(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The old grid is forgotten first: if no new one can be made, later entries are dropped
    // instead of landing in the previous column.
    grid = nullptr;
    if (!canvas)
        return nullptr;
    const int16_t one_column[] = {1};
    auto* made = new (std::nothrow) WM_GRID(clamp16(left), clamp16(top), clamp16(std::max(right, left)),
                                            clamp16(std::max(bottom, top)), row_height(), 1, one_column,
                                            skin_style(STYLE_GRID_BLANK), nullptr, nullptr, nullptr);
    if (!made)
        return nullptr;
    canvas->add_child(made, true);
    made->set_row_height(row_height());
    grid = made;
    return grid;
}

void COMPLEX_MENU_POPUP::set_columns(int16_t count, const int16_t* weights)
{
    if (grid)
        grid->set_columns(count, weights);
}

WM_BUTTON* COMPLEX_MENU_POPUP::make_entry(int32_t column, int32_t row, const char* label, WM_EVENT_CALLBACK callback,
                                         void* data, int32_t callback_code)
{
    if (!grid || !label)
        return nullptr;
    auto* entry = new (std::nothrow) WM_BUTTON(skin_style(STYLE_COMPLEX_MENU_BUTTON), 0, 0, 0, 0, label, nullptr,
                                               callback, data, callback_code, WM_BUTTON_EVENT_CLICK);
    if (!entry)
        return nullptr;
    // Once the cell accepts the entry, the entry belongs to the grid; after a refusal it has to be
    // deleted here.
    if (!grid->set_cell_object(column, row, entry)) {
        delete entry;
        return nullptr;
    }
    // release_examined searches this list, so a release on any entry made here hides the popup.
    entries.add(entry);
    return entry;
}

WM_BUTTON* COMPLEX_MENU_POPUP::add_entry(int32_t column, int32_t row, const char* label, int32_t code, int32_t extra)
{
    // The code goes into the user data as a number, not as an address, and the extra value takes
    // the place of the callback code. A null entry passes through disable_unbuilt unchanged.
    return disable_unbuilt(make_entry(column, row, label, item_handler, reinterpret_cast<void*>(intptr_t(code)), extra),
                           code);
}

WM_BUTTON* COMPLEX_MENU_POPUP::add_global_entry(int32_t column, int32_t row, const char* label, int32_t code,
                                               int32_t extra)
{
    return disable_unbuilt(
        make_entry(column, row, label, global_callback(), reinterpret_cast<void*>(intptr_t(code)), extra), code);
}

WM_BUTTON* COMPLEX_MENU_POPUP::disable_unbuilt(WM_BUTTON* entry, int32_t code)
{
    // An entry whose screen is not built yet stays in its row, disabled.
    if (entry && !menu_entry_is_built(code))
        entry->set_enabled(false);
    return entry;
}

WM_BUTTON* COMPLEX_MENU_POPUP::add_popup_entry(int32_t column, int32_t row, const char* label, int32_t code)
{
    // Here the user data is the popup itself and the code is the callback code, the form
    // handle_callback expects. No check for a built screen is made, as these codes open none.
    return make_entry(column, row, label, &COMPLEX_MENU_POPUP::handle_callback, this, code);
}

void COMPLEX_MENU_POPUP::set_entry_icon(WM_BUTTON* entry, const char* image_name, int16_t gap)
{
    if (!entry)
        return;
    if (const IMAGE* icon = menu_skin_image(image_name))
        entry->icon.copy_image(icon);
    // The flags and the gap are set even when the icon is missing, so the captions of a column
    // stay in line.
    entry->button_flags |= WM_BUTTON_ICON_LEFT | WM_BUTTON_LEFT_JUSTIFY;
    // The gap is the room at the entry's left the icon sits in: the caption
    // starts after it, so the two never overlap.
    entry->set_left_gap(gap);
}

WM_SCRIPT* COMPLEX_MENU_POPUP::add_headline(int32_t row, const char* text, const char* image_name)
{
    if (!grid)
        return nullptr;
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_COMPLEX_MENU_HEADLINE), 0, 0, 0, 0, text);
    if (!label)
        return nullptr;
    if (const IMAGE* icon = menu_skin_image(image_name)) {
        label->icon.copy_image(icon);
        // A headline without an icon keeps the label's own justification.
        label->label_flags |= WM_SCRIPT_ICON_LEFT | WM_SCRIPT_LEFT_JUSTIFY;
    }
    if (!grid->set_cell_object(0, row, label)) {
        delete label;
        return nullptr;
    }
    return label;
}

void COMPLEX_MENU_POPUP::add_spacer(int32_t row, int16_t h)
{
    if (!grid)
        return;
    // The height is changed just for the row about to be made and put back at the end, even when
    // no blank could be made.
    grid->set_row_height(h);
    auto* blank = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BLANK), 0, 0, 0, 0, "");
    if (blank && !grid->set_cell_object(0, row, blank))
        delete blank;
    grid->set_row_height(row_height());
}

WM_SCRIPT* COMPLEX_MENU_POPUP::add_label(int32_t column, int32_t row, const char* style, const char* text)
{
    if (!grid)
        return nullptr;
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(style), 0, 0, 0, 0, text);
    // The styles named for these labels are made for light grounds; the
    // popup's is dark, so the caption takes the dialog labels' colour.
    if (const WM_STYLE_SET* light = skin_style(STYLE_DIALOG_LABEL); label && light)
        label->text_colour = light->fg_colour;
    if (label && !grid->set_cell_object(column, row, label)) {
        delete label;
        return nullptr;
    }
    return label;
}

WM_SCRIPT* COMPLEX_MENU_POPUP::add_line(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!canvas)
        return nullptr;
    auto* line = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_COMPLEX_MENU_LINE), clamp16(left), clamp16(top),
                                              clamp16(right), clamp16(bottom), "");
    if (line)
        canvas->add_child(line, true);
    return line;
}

WM_SCRIPT* COMPLEX_MENU_POPUP::add_title_label(const char* text)
{
    if (!canvas)
        return nullptr;
    // The text is shown as given: the caller has to put it in upper case.
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_COMPLEX_MENU_TITLE), 0, 0, -1, -1, text);
    if (label)
        canvas->add_child(label, true);
    return label;
}

WM_IMAGE* COMPLEX_MENU_POPUP::add_image(int32_t left, int32_t top, int32_t w, int32_t h, const IMAGE* picture)
{
    if (!canvas)
        return nullptr;
    auto* image = new (std::nothrow) WM_IMAGE(clamp16(left), clamp16(top), clamp16(w), clamp16(h), nullptr, nullptr,
                                              0, 0);
    if (!image)
        return nullptr;
    // A missing picture leaves the widget empty, but it is still added and returned.
    copy_scaled(&image->picture, picture, w, h);
    canvas->add_child(image, true);
    return image;
}

WM_IMAGE* COMPLEX_MENU_POPUP::add_cell_image(int32_t column, int32_t row, const IMAGE* picture)
{
    if (!grid)
        return nullptr;
    // The picture is a square as high as the grid's current row height, so a changed row height
    // has to be set before this call.
    const int32_t h = std::max<int32_t>(grid->row_height, 1);
    auto* image = new (std::nothrow) WM_IMAGE(0, 0, clamp16(h), clamp16(h), nullptr, nullptr, 0, 0);
    if (!image)
        return nullptr;
    copy_scaled(&image->picture, picture, h, h);
    if (!grid->set_cell_object(column, row, image)) {
        delete image;
        return nullptr;
    }
    return image;
}

WM_MENU* COMPLEX_MENU_POPUP::add_cell_menu(int32_t column, int32_t row, const char* style, const char* text)
{
    if (!grid)
        return nullptr;
    auto* menu = new (std::nothrow)
        WM_MENU(0, 0, 0, 0, skin_style(style), text, WM_MENU_BELOW, skin_style(STYLE_MENU_BAR_MENU_POPUP),
                skin_style(STYLE_MENU_BAR_MENU_ITEM), skin_style(STYLE_MENU_BAR_MENU_ITEM_ALTERNATE),
                skin_style(STYLE_MENU_BAR_MENU_SEPARATOR), nullptr, nullptr, nullptr);
    if (!menu)
        return nullptr;
    // The drop-down is not put in entries, so a release on it leaves the popup open while the user
    // chooses from it.
    if (!grid->set_cell_object(column, row, menu)) {
        delete menu;
        return nullptr;
    }
    return menu;
}

void COMPLEX_MENU_POPUP::add_menu_item(WM_MENU* menu, int32_t code, int32_t extra, bool separator_before,
                                       const char* text)
{
    // Items carry the code and the extra value the same way as add_entry does, so one handler
    // serves both. A null menu, as add_cell_menu returns on failure, is ignored.
    if (menu && menu->popup)
        disable_unbuilt(
            menu->popup->add_item(item_handler, reinterpret_cast<void*>(intptr_t(code)), extra, separator_before, text),
            code);
}
