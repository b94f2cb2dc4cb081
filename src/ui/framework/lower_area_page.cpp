/*
 * Builds and runs the game's icon bar, either as a strip along the bottom or as a column. create
 * fills the area with icons, labels, a bookmarks menu and a news badge, and keeps pointers to them
 * that the refresh and enable methods work on, so those methods need a create before them; leaving
 * the page clears the pointers. A click brings an icon's numeric code to handle, which plays the
 * day, opens the page a table names, or passes menu codes to the upper bar. monitor polls the
 * keyboard.
 */
#include "ui/framework/lower_area_page.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/kelm_string.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "platform/sys/input.h"
#include "platform/text_draw.h"
#include "platform/upper_text.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/bar_page_opener.h"
#include "ui/framework/bookmark_keys.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

// The bar constructed last; null when there is none.
LOWER_AREA_PAGE* lower_area_page = nullptr;
// 1 while handle is advancing the world for the auto-play button, otherwise 0.
uint8_t gs_auto_play_running = 0;

namespace {

constexpr int32_t CODE_AUTO_PLAY = LINK_FINISH_TODAY;
constexpr int32_t CODE_ACT_AS = LINK_ACT_AS;
constexpr int32_t BUTTON_WIDTH = 28;
constexpr int32_t BUTTON_HEIGHT = 26;
constexpr int32_t STRIP_TOP = 4;
// A button is 28 wide, so a step of 30 leaves two pixels between neighbours.
constexpr int32_t STRIP_STEP = 30;
constexpr int32_t COLUMN_LEFT = 2;
// A button is 26 high, so a step of 27 leaves one pixel between neighbours.
constexpr int32_t COLUMN_STEP = 27;
// The icon-bar place that makes the bar a strip along the bottom.
constexpr int16_t ICON_BAR_AT_BOTTOM = 2;
// F2 opens the first bookmark, F10 the ninth.
constexpr int32_t VK_F2 = 113;

// The code links three places: this table, the slot chosen in add_icon and the page in the targets
// table. A new icon needs its code in each of them and in the code lists of both layouts.
struct ICON {
    int32_t code;
    const char* style;
    const char* tip;
};

// The order here has no effect on the screen; build_strip and build_column decide the places.
const ICON icons[] = {
    {CODE_AUTO_PLAY, STYLE_BOOKMARK_BAR_BUTTON_CONTINUE, "Auto-play until tomorrow."},
    {33, STYLE_BOOKMARK_BAR_BUTTON_GLOBAL, "Current Game Home Page"},
    {34, STYLE_BOOKMARK_BAR_BUTTON_COMMISH, "Commish Home Page"},
    {16, STYLE_BOOKMARK_BAR_BUTTON_HOME, "Manager Home Page"},
    {15, STYLE_BOOKMARK_BAR_BUTTON_MAIL, "Manager News & Messages"},
    {17, STYLE_BOOKMARK_BAR_BUTTON_SEARCH, "Search Player & Shortlist"},
    {18, STYLE_BOOKMARK_BAR_BUTTON_SETUP, "Manager Options"},
    {19, STYLE_BOOKMARK_BAR_BUTTON_LEAGUE_TEAM_HOME, "League Home Page"},
    {35, STYLE_BOOKMARK_BAR_BUTTON_LINEUPS, "League Standings"},
    {20, STYLE_BOOKMARK_BAR_BUTTON_NEWS, "League News"},
    {22, STYLE_BOOKMARK_BAR_BUTTON_STATS, "League Leaders & Statistics"},
    {24, STYLE_BOOKMARK_BAR_BUTTON_SCHEDULE, "Play games from the league schedule"},
    {21, STYLE_BOOKMARK_BAR_BUTTON_TRANSACTIONS, "League Transaction, i.e. trades, free agents etc."},
    {23, STYLE_BOOKMARK_BAR_BUTTON_SETUP, "League Options"},
    {25, STYLE_BOOKMARK_BAR_BUTTON_LEAGUE_TEAM_HOME, "Team Home Page"},
    {26, STYLE_BOOKMARK_BAR_BUTTON_PITCHING, "Edit Pitching Staff"},
    {27, STYLE_BOOKMARK_BAR_BUTTON_LINEUPS, "Edit Lineups"},
    {29, STYLE_BOOKMARK_BAR_BUTTON_TRANSACTIONS, "Transactions, i.e. calling players up & down"},
    {31, STYLE_BOOKMARK_BAR_BUTTON_FRONT_OFFICE, "Team Front Office"},
    {32, STYLE_BOOKMARK_BAR_BUTTON_SETUP, "Team Options"},
};

const ICON* find_icon(int32_t code)
{
    for (const ICON& icon : icons)
        if (icon.code == code)
            return &icon;
    return nullptr;
}

// The page a code opens: its id, its tab or mode and, for the team page,
// the team.
struct PAGE_TARGET {
    // The value handle receives from the clicked button.
    int32_t code;
    int32_t page_id;
    int32_t tab;
};

// Auto-play is absent because handle treats it before it searches here. The tab of code 21 is only
// a default that handle replaces.
const PAGE_TARGET targets[] = {
    {33, WORLD_PAGE_ID, 1}, {34, MANAGER_HOME_PAGE_ID, 3}, {16, MANAGER_HOME_PAGE_ID, 1},
    {15, MANAGER_NEWS_PAGE_ID, 1}, {17, MANAGER_PLAYER_SEARCH_PAGE_ID, 2}, {18, MANAGER_HOME_PAGE_ID, 2},
    {19, LEAGUE_HOME_PAGE_ID, 0}, {35, LEAGUE_STANDINGS_PAGE_ID, 0}, {20, LEAGUE_NEWS_PAGE_ID, 2},
    {22, LEAGUE_STATS_PAGE_ID, 1}, {24, LEAGUE_SCHEDULE_PAGE_ID, 1}, {21, LEAGUE_TRANSACTIONS_PAGE_ID, 1},
    {23, GAME_SETUP_PAGE_ID, 6}, {25, TEAM_PAGE_ID, 1}, {26, TEAM_PAGE_ID, 11},
    {27, TEAM_PAGE_ID, 16}, {28, TEAM_PAGE_ID, 18}, {29, TEAM_PAGE_ID, 5},
    {30, TEAM_PAGE_ID, 29}, {31, TEAM_PAGE_ID, 24}, {32, TEAM_PAGE_ID, 3},
};

// The code travels inside the pointer itself. There is no memory behind it, so the result must not
// be read through or freed.
void* code_data(int32_t code)
{
    return reinterpret_cast<void*>(intptr_t(code));
}

// A database without a world counts as no game, so callers may use the world of a non-null result
// directly.
DATABASE* game_database()
{
    return current_database && current_database->world ? current_database : nullptr;
}

HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

bool has_rights()
{
    // No active manager means no rights.
    HUMAN_MANAGER* manager = active_manager();
    return manager && manager->has_commissioner_rights();
}

// An online league keeps its commissioner's functions from the other
// managers; in a game of one's own a manager's commissioner mode is his
// rights.
bool restricted_to_commissioner()
{
    DATABASE* database = game_database();
    // Without a game this is false, so a caller must test for the game separately, as
    // enable_buttons does with its loaded flag.
    return database && database->world->settings.online_league_mode && !has_rights();
}

void set_state(WM_BUTTON* button, bool enable)
{
    // Null is accepted because some slots stay empty, such as the commissioner's icon for a
    // manager without rights. A button already in the wanted state is left untouched, popup
    // included.
    if (!button || button->enabled == enable)
        return;
    if (!enable) {
        // An open popup is closed before its menu is disabled, or its entries could still be
        // picked. For a plain button the cast gives null and this part is skipped.
        if (auto* menu = dynamic_cast<WM_MENU*>(button)) {
            if (menu->popup_open)
                menu->close_popup(false);
            menu->clear_button_states();
        }
        // A button disabled under the pointer would otherwise stay marked as hovered.
        button->mouse_over = false;
    }
    button->set_enabled(enable);
}

// Accepts null, so the result of add_item can be passed straight in.
void set_item_enabled(WM_BUTTON* item, bool enable)
{
    if (item)
        item->set_enabled(enable);
}

bool same_link(const PAGE_LINK& a, const PAGE_LINK& b)
{
    // The page ids are compared first, so contents are compared only between links to the same
    // page.
    return a.page_id == b.page_id && a.equal_contents(b);
}

}  // namespace

LOWER_AREA_PAGE::LOWER_AREA_PAGE(bool register_page) : WM_PAGE_BASE(0, WM_AREA_ICON_BAR)
{
    if (register_page)
        register_in_area(1, 0);
    // Happens even when the page is not registered, and replaces an earlier bar.
    lower_area_page = this;
}

LOWER_AREA_PAGE::~LOWER_AREA_PAGE()
{
    // Destroying an older bar must not clear the pointer to a newer one.
    if (lower_area_page == this)
        lower_area_page = nullptr;
}

void LOWER_AREA_PAGE::clear_slots()
{
    // Holds the addresses of the members, so the loop can empty the members themselves. The
    // objects are not deleted here. A new button member belongs in this list, or it would keep
    // pointing at an object of the previous build.
    WM_BUTTON** buttons[] = {&auto_play_button,        &current_game_button,        &manager_home_button,
                             &news_button,             &search_button,              &manager_options_button,
                             &commissioner_button,     &league_home_button,         &league_standings_button,
                             &league_news_button,      &league_transactions_button, &league_leaders_button,
                             &league_schedule_button,  &league_options_button,      &team_home_button,
                             &pitching_staff_button,   &lineups_button,             &team_slot_28,
                             &team_transactions_button, &team_slot_30,              &front_office_button,
                             &team_options_button};
    for (WM_BUTTON** slot : buttons)
        *slot = nullptr;
    bookmarks_menu = nullptr;
    news_count = nullptr;
}

void LOWER_AREA_PAGE::on_leave()
{
    // The pointers go before the base class leaves the page, so nothing called from there can
    // reach a button through them.
    clear_slots();
    held_bookmark_key = -1;
    WM_PAGE_BASE::on_leave();
}

WM_BUTTON* LOWER_AREA_PAGE::add_icon(int32_t code, int32_t x, int32_t y)
{
    // A code without an entry adds nothing and returns null.
    const ICON* icon = find_icon(code);
    if (!icon)
        return nullptr;
    // Right and bottom are inclusive: at x 2 a button covers 2 to 29. The code becomes the
    // callback data, which is how handle later knows the icon.
    auto* button = new (std::nothrow)
        WM_BUTTON(skin_style(icon->style), clamp16(x), clamp16(y), clamp16(x + BUTTON_WIDTH - 1),
                  clamp16(y + BUTTON_HEIGHT - 1), "", icon->tip, &page_event_callback, code_data(code), 0,
                  WM_BUTTON_EVENT_CLICK);
    if (button)
        add_to_area(button, true);
    // Picks the member that remembers this button. If the allocation failed, null is stored, which
    // set_state accepts.
    WM_BUTTON** slot = nullptr;
    switch (code) {
    case CODE_AUTO_PLAY: slot = &auto_play_button; break;
    case 33: slot = &current_game_button; break;
    case 34: slot = &commissioner_button; break;
    case 16: slot = &manager_home_button; break;
    case 15: slot = &news_button; break;
    case 17: slot = &search_button; break;
    case 18: slot = &manager_options_button; break;
    case 19: slot = &league_home_button; break;
    case 35: slot = &league_standings_button; break;
    case 20: slot = &league_news_button; break;
    case 22: slot = &league_leaders_button; break;
    case 24: slot = &league_schedule_button; break;
    case 21: slot = &league_transactions_button; break;
    case 23: slot = &league_options_button; break;
    case 25: slot = &team_home_button; break;
    case 26: slot = &pitching_staff_button; break;
    case 27: slot = &lineups_button; break;
    case 29: slot = &team_transactions_button; break;
    case 31: slot = &front_office_button; break;
    case 32: slot = &team_options_button; break;
    default: break;
    }
    if (slot)
        *slot = button;
    return button;
}

namespace {

// The smallest size a label of the bar is shrunk to; a text still too wide
// at it ends in "..." within its room.
constexpr int16_t SMALLEST_FONT = 8;
// The column gives a group label the band between the last button of one
// group and the first of the next.
constexpr int32_t COLUMN_LABEL_BAND = 11;

// A label wider than the room, or taller than the band, takes smaller sizes
// of its font until it fits, and is held to them (0: no limit).
void fit_label(WM_SCRIPT* label, int32_t room, int32_t band = 0)
{
    const char* text = label->get_text();
    // The label marks "no font of its own" with 255, while text_width is given -1 for it.
    const int font = label->font_id == 255 ? -1 : label->font_id;
    // A size of -1 stands for the screen's current text height, which is the starting point for
    // shrinking.
    int16_t size = label->font_y_size == -1 ? clamp16(screen_image.text_height) : label->font_y_size;
    // Negative gaps count as 0, so they cannot make a label seem lower than its text.
    const int32_t vertical_gaps = std::max<int32_t>(label->top_gap, 0) + std::max<int32_t>(label->bottom_gap, 0);
    auto wanted = [&](int16_t s) {
        return label->left_gap + label->right_gap + text_width(&screen_image, text, font, s, s);
    };
    auto fits = [&](int16_t s) { return (room <= 0 || wanted(s) <= room) && (band <= 0 || s + vertical_gaps <= band); };
    // A label that fits is not touched and keeps the size its style gave it.
    if (fits(size))
        return;
    // With a band of 11 and no vertical gaps, a size of 13 goes down to 11. The loop also ends at
    // 8 when the text still does not fit.
    while (size > SMALLEST_FONT && !fits(size))
        --size;
    label->font_x_size = label->font_y_size = size;
    // Only a text too wide is elided; one that is merely too high is not.
    label->elide = room > 0 && wanted(size) > room;
    const int32_t height = size + vertical_gaps;
    // The old box was measured for the old size. The width becomes the room if there is one, and
    // the height is held to the band: size 8 with gaps of 2 and 2 wants 12 and gets 11.
    label->resize(clamp16(room > 0 ? room : wanted(size)), clamp16(band > 0 ? std::min(height, band) : height), false);
}

// The same for a button's caption; what still does not fit at the smallest
// size is cut at its end.
void fit_caption(WM_BUTTON* button)
{
    // A copy, so the text stays valid while set_text_clipped replaces the button's own.
    const std::string text = button->get_text();
    const int font = button->font_id == 255 ? -1 : button->font_id;
    const int32_t room = button->width - button->left_gap - button->right_gap;
    int16_t size = button->font_y_size == -1 ? clamp16(screen_image.text_height) : button->font_y_size;
    auto wanted = [&](int16_t s) { return text_width(&screen_image, text.c_str(), font, s, s); };
    // When the gaps leave no room there is nothing to fit into, and the caption stays as it is.
    if (room <= 0 || wanted(size) <= room)
        return;
    while (size > SMALLEST_FONT && wanted(size) > room)
        --size;
    button->font_x_size = button->font_y_size = size;
    if (wanted(size) > room)
        button->set_text_clipped(text.c_str());
}

WM_SCRIPT* add_headline(LOWER_AREA_PAGE* page, int32_t x, int32_t y, const char* text, bool centre_in_row,
                        int32_t room = 0, int32_t band = 0)
{
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BOOKMARK_BAR_HEADLINE), clamp16(x), clamp16(y), -1,
                                               -1, text);
    if (!label)
        return nullptr;
    // Fitting comes before the centring below because it can change the label's height.
    fit_label(label, room, band);
    // A label 14 high in a row starting at 4 moves to 4 + (26 - 14) / 2 = 10. One as high as a
    // button or higher stays at the row's top.
    if (centre_in_row && label->height < BUTTON_HEIGHT)
        label->move_to(label->x, clamp16(y + (BUTTON_HEIGHT - label->height) / 2));
    page->add_to_area(label, true);
    return label;
}

// Where the next piece starts after a label of the strip: its right end
// plus the gap; a missing label keeps the place.
int32_t after(const WM_SCRIPT* label, int32_t x, int32_t gap)
{
    // A label at 6 that is 40 wide gives 54 with a gap of 8; a missing label gives 6 + 8 = 14.
    return (label ? label->x + label->width : x) + gap;
}

const char* league_abbreviation()
{
    DATABASE* database = game_database();
    LEAGUE* league = database ? database->get_league(current_league_id) : nullptr;
    // The text belongs to the league object, so it is to be used at once and not kept. Null stands
    // for no game, no league or an empty abbreviation.
    return league && !league->abbr.is_empty() ? league->abbr.c_str() : nullptr;
}

TEAM* current_team()
{
    DATABASE* database = game_database();
    // Null without a game; callers then fall back to the word "TEAM" or disable the team's
    // buttons.
    return database ? database->get_team(current_team_id) : nullptr;
}

}  // namespace

void LOWER_AREA_PAGE::build_strip(bool commissioner)
{
    // The row is fixed and x moves right as pieces are added. Since each group starts behind its
    // label, a long league or team name shifts all that follows.
    const int32_t y = STRIP_TOP;
    WM_SCRIPT* label = add_headline(this, 6, y, "GAME", true);
    int32_t x = after(label, 6, 8);
    add_icon(33, x, y);
    x += STRIP_STEP;
    // Built directly because add_icon makes plain buttons and this one needs a popup, which opens
    // above the strip.
    bookmarks_menu = new (std::nothrow)
        WM_MENU(clamp16(x), clamp16(y), clamp16(x + BUTTON_WIDTH - 1), clamp16(y + BUTTON_HEIGHT - 1),
                skin_style(STYLE_BOOKMARK_BAR_BUTTON_BOOKMARK), "Bookmarks", WM_MENU_ABOVE,
                skin_style(STYLE_MENU_BAR_MENU_POPUP), skin_style(STYLE_MENU_BAR_MENU_ITEM),
                skin_style(STYLE_MENU_BAR_MENU_ITEM_ALTERNATE), skin_style(STYLE_MENU_BAR_MENU_SEPARATOR), nullptr,
                nullptr, nullptr);
    if (bookmarks_menu) {
        fit_caption(bookmarks_menu);
        add_to_area(bookmarks_menu, true);
    }
    x += STRIP_STEP;
    add_icon(CODE_AUTO_PLAY, x, y);

    // x is still the left edge of the last icon, so its width is added before the gap of 10.
    label = add_headline(this, x + BUTTON_WIDTH + 10, y, "MANAGER", true);
    x = after(label, x + BUTTON_WIDTH + 10, 8);
    // A commissioner gets this icon and loses the search icon below. Both kinds of manager thus
    // have four icons, and the league group begins at the same place.
    if (commissioner) {
        add_icon(34, x, y);
        x += STRIP_STEP;
    }
    add_icon(16, x, y);
    x += STRIP_STEP;
    add_icon(15, x, y);
    // Made here because the news icon's x is known now, but not yet added: create adds it after
    // the icons, so that it lies over the button. It covers x + 4 to x + 23 of the button's 28
    // pixels.
    news_count = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_INFO_BAR_NEWS_COUNT), clamp16(x + 4), clamp16(y + 1),
                                              clamp16(x + 23), -1, "");
    if (!commissioner) {
        x += STRIP_STEP;
        add_icon(17, x, y);
    }
    x += STRIP_STEP;
    add_icon(18, x, y);

    const char* abbreviation = league_abbreviation();
    const std::string league_text = upper_text((std::string("LEAGUE ") + (abbreviation ? abbreviation : "")).c_str());
    label = add_headline(this, x + BUTTON_WIDTH + 10, y, abbreviation ? league_text.c_str() : "LEAGUE", true);
    x = after(label, x + BUTTON_WIDTH + 10, 8);
    const int32_t league_codes[] = {19, 35, 20, 22, 24, 21, 23};
    // The step comes before each icon but the first, so x ends on the last icon's left edge, from
    // which the next label is measured.
    for (int32_t i = 0; i < 7; ++i) {
        if (i)
            x += STRIP_STEP;
        add_icon(league_codes[i], x, y);
    }

    TEAM* team = current_team();
    // The strip shows the team's full name; the column has room for the abbreviation only.
    const std::string team_text = upper_text(team ? team->name.c_str() : "TEAM");
    label = add_headline(this, x + BUTTON_WIDTH + 10, y, team_text.c_str(), true);
    x = after(label, x + BUTTON_WIDTH + 10, 8);
    const int32_t team_codes[] = {25, 26, 27, 29, 31, 32};
    for (int32_t i = 0; i < 6; ++i) {
        if (i)
            x += STRIP_STEP;
        add_icon(team_codes[i], x, y);
    }
}

void LOWER_AREA_PAGE::build_column(bool commissioner)
{
    // Unlike the strip's, these positions do not depend on any text: labels are fitted into fixed
    // bands between the groups, so y follows from the steps alone.
    const int32_t x = COLUMN_LEFT;
    add_icon(CODE_AUTO_PLAY, x, 2);
    add_icon(33, x, 29);
    bookmarks_menu = new (std::nothrow)
        WM_MENU(clamp16(x), 56, clamp16(x + BUTTON_WIDTH - 1), 56 + BUTTON_HEIGHT - 1,
                skin_style(STYLE_BOOKMARK_BAR_BUTTON_BOOKMARK), "Bookmarks", WM_MENU_LEFT,
                skin_style(STYLE_MENU_BAR_MENU_POPUP), skin_style(STYLE_MENU_BAR_MENU_ITEM),
                skin_style(STYLE_MENU_BAR_MENU_ITEM_ALTERNATE), skin_style(STYLE_MENU_BAR_MENU_SEPARATOR), nullptr,
                nullptr, nullptr);
    if (bookmarks_menu) {
        fit_caption(bookmarks_menu);
        add_to_area(bookmarks_menu, true);
    }
    // The menu above ends at 81. The label's band runs from 86 to 96, and the first icon follows
    // at 97.
    add_headline(this, x, 86, "MNGR", false, BUTTON_WIDTH, COLUMN_LABEL_BAND);
    int32_t y = 97;
    // Four icons for either kind of manager, as in the strip: at 97, 124, 151 and 178.
    if (commissioner) {
        add_icon(34, x, y);
        y += COLUMN_STEP;
    }
    add_icon(16, x, y);
    y += COLUMN_STEP;
    add_icon(15, x, y);
    news_count = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_INFO_BAR_NEWS_COUNT), 6, clamp16(y + 1), 25, -1, "");
    if (!commissioner) {
        y += COLUMN_STEP;
        add_icon(17, x, y);
    }
    y += COLUMN_STEP;
    add_icon(18, x, y);

    const char* abbreviation = league_abbreviation();
    // The upper-case text is a temporary that lives until this call returns, so the label must
    // take what it needs from it during the call.
    add_headline(this, x, y + 30, upper_text(abbreviation ? abbreviation : "LG").c_str(), false, BUTTON_WIDTH,
                 COLUMN_LABEL_BAND);
    // After the icon at 178 the label begins at 208 and the first league icon at 219. Seven icons
    // bring y to 381.
    y += 30 + COLUMN_LABEL_BAND;
    const int32_t league_codes[] = {19, 35, 20, 22, 24, 21, 23};
    for (int32_t i = 0; i < 7; ++i) {
        if (i)
            y += COLUMN_STEP;
        add_icon(league_codes[i], x, y);
    }

    TEAM* team = current_team();
    add_headline(this, x, y + 30, upper_text(team && !team->abbr.is_empty() ? team->abbr.c_str() : "TEAM").c_str(),
                 false, BUTTON_WIDTH, COLUMN_LABEL_BAND);
    // From 381 the label begins at 411 and the first team icon at 422; the last of the six is at
    // 557 and ends at 582, the lowest pixel a button of the column uses.
    y += 30 + COLUMN_LABEL_BAND;
    const int32_t team_codes[] = {25, 26, 27, 29, 31, 32};
    for (int32_t i = 0; i < 6; ++i) {
        if (i)
            y += COLUMN_STEP;
        add_icon(team_codes[i], x, y);
    }
}

void LOWER_AREA_PAGE::create()
{
    // A rebuild can come without a leave, so pointers of the previous build are dropped before new
    // ones are made.
    clear_slots();
    held_bookmark_key = -1;
    // Without a game the area stays empty and all slots stay null.
    if (!game_database())
        return;
    // 1. The frame over the whole area.
    auto* frame = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_INFO_BAR_FRAME), 0, 0,
                                               clamp16(get_area_width() - 1), clamp16(get_area_height() - 1), "");
    if (!frame)
        fatal_error_exit("LOWER_AREA_PAGE::create - unable to create info bar frame script");
    // The frame spans the whole area, so it is added before the pieces that lie on it.
    add_to_area(frame, true);

    // 2. - 4. The groups.
    const bool commissioner = has_rights();
    if (local_user.icon_bar_position == ICON_BAR_AT_BOTTOM)
        build_strip(commissioner);
    else
        build_column(commissioner);

    // 6. The bookmarks menu.
    if (bookmarks_menu) {
        bookmarks_menu->set_tool_tip("Bookmarks");
        if (!active_manager()) {
            set_state(bookmarks_menu, false);
        } else if (!refresh_bookmark_menu()) {
            error_msgbox("LOWER_AREA_PAGE::create - unable to refresh bookmark menu");
            return;
        }
    }
    // 7. The badge over the news button.
    if (!news_count)
        fatal_error_exit("LOWER_AREA_PAGE::create - unable to create news count script");
    // Added after the icons because it lies on top of the news button.
    add_to_area(news_count, true);

    // 8.
    refresh_news_button();
    enable_buttons(true);
}

void LOWER_AREA_PAGE::request_refresh()
{
    // Only marks the area, so no button is destroyed within this call. The checks cover a page
    // whose area index is out of range and an area that does not exist.
    if (area_index >= 0 && area_index < wm_area_count && wm_areas[area_index])
        wm_areas[area_index]->rebuild_now = 1;
}

void LOWER_AREA_PAGE::refresh_news_button()
{
    // Both pointers exist only after a create that found a game, so a call at another time ends in
    // a message.
    if (!news_button) {
        error_msgbox("LOWER_AREA_PAGE::refresh_news_button - invalid news button");
        return;
    }
    if (!news_count) {
        error_msgbox("LOWER_AREA_PAGE::refresh_news_button - invalid news count script");
        return;
    }
    HUMAN_MANAGER* manager = active_manager();
    if (!manager || !game_database()) {
        set_state(news_button, false);
        news_count->hide(false, true);
        return;
    }
    PTRARRAY messages;
    // Only the count is used; the list is there because the call fills one.
    const int32_t count = DATABASE::get_manager_messages(&messages, 10, true, manager->id);
    set_state(news_button, true);
    if (count > 0) {
        // The button's user value follows the badge: 1 while there are messages, 0 when there are
        // none.
        news_button->set_user_value(1);
        // Enough for a long of 64 bits, which takes at most 20 characters and the closing zero.
        char text[24];
        std::snprintf(text, sizeof text, "%ld", long(count));
        news_count->set_text(text, false);
        news_count->show(true);
    } else {
        news_button->set_user_value(0);
        news_count->hide(false, true);
    }
}

void LOWER_AREA_PAGE::enable_buttons(bool enable)
{
    WM_BUTTON* always[] = {bookmarks_menu,          auto_play_button,       current_game_button,
                           manager_home_button,     commissioner_button,    news_button,
                           search_button,           manager_options_button, league_home_button,
                           league_standings_button, league_news_button,     league_leaders_button,
                           league_schedule_button,  league_transactions_button};
    WM_BUTTON* team_buttons[] = {team_home_button,         pitching_staff_button, lineups_button,
                                 team_transactions_button, front_office_button,   team_options_button};
    // Passing true is only a request: without a game the buttons are disabled all the same.
    const bool loaded = enable && game_database() != nullptr;
    for (WM_BUTTON* button : always)
        set_state(button, loaded);
    // Must follow the loop above, which has just enabled this button along with the others.
    if (loaded && restricted_to_commissioner())
        set_state(auto_play_button, false);
    set_state(league_options_button, loaded && !restricted_to_commissioner());
    // These need a current team as well, since the pages behind them show one.
    for (WM_BUTTON* button : team_buttons)
        set_state(button, loaded && current_team() != nullptr);
}

bool LOWER_AREA_PAGE::refresh_bookmark_menu()
{
    // The popup is tested too because all entries below go into it.
    if (!bookmarks_menu || !bookmarks_menu->popup) {
        error_msgbox("LOWER_AREA_PAGE::refresh_bookmark_menu - invalid bookmark menu");
        return false;
    }
    // A disabled menu counts as success and keeps the entries it had.
    if (!bookmarks_menu->enabled)
        return true;
    if (!active_manager()) {
        set_state(bookmarks_menu, false);
        return true;
    }
    set_state(bookmarks_menu, true);
    WM_FLOATING_MENU* popup = bookmarks_menu->popup;
    // Emptied first, or each refresh would add the same entries again.
    popup->clear_items();
    PAGE_LINK starting;
    const bool has_starting = app_get_starting_page_link(&starting);
    const int32_t count = app_count_bookmark_page_links();
    int32_t listed = 0;
    // The value given to an entry is its index in the full list, not its place in the menu. With
    // three bookmarks of which the second is the starting page, the two entries carry 0 and 2, so
    // the handler still finds the right ones.
    for (int32_t i = 0; i < count; ++i) {
        PAGE_LINK link;
        if (!app_get_bookmark_page_link(i, &link)) {
            error_msgbox("LOWER_AREA_PAGE::refresh_bookmark_menu - unable to get bookmark page link");
            return false;
        }
        // The starting page has an entry of its own further down and would otherwise appear twice.
        if (has_starting && same_link(link, starting))
            continue;
        popup->add_item(&page_event_callback, code_data(84), i, false, link.get_title() ? link.get_title() : "");
        ++listed;
    }
    // The separator parts the bookmarks from the starting page; a menu
    // without bookmarks does not start with one.
    popup->add_item(&page_event_callback, code_data(85), 0, listed > 0,
                    has_starting && starting.get_title() ? starting.get_title() : "");
    // A page id of 0 means there is no current page that could be stored, so the two entries that
    // store it are disabled.
    const bool current = app_current_page_link()->page_id != 0;
    set_item_enabled(popup->add_item(&page_event_callback, code_data(72), 0, false, "Set as Starting Screen..."),
                     current);
    // Tests count and not listed: if the only bookmark is also the starting page, none is listed
    // but there is still one to clear or edit.
    set_item_enabled(popup->add_item(&page_event_callback, code_data(75), 0, true, "Clear Bookmarks"), count > 0);
    set_item_enabled(popup->add_item(&page_event_callback, code_data(78), 0, false, "Edit Bookmarks..."), count > 0);
    set_item_enabled(popup->add_item(&page_event_callback, code_data(81), 0, false, "Bookmark Current Screen..."),
                     current);
    // Comes after the last entry, since the place of the popup depends on its size.
    bookmarks_menu->position_popup();
    return true;
}

int32_t LOWER_AREA_PAGE::handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (!object) {
        error_msgbox("LOWER_AREA_PAGE::handle - invalid object");
        return 0;
    }
    // The range takes in the codes refresh_bookmark_menu gives its entries: 72, 75, 78, 81, 84 and
    // 85. Without an upper bar they do nothing.
    if ((code >= 72 && code <= 85) || code == CODE_ACT_AS) {
        // The same menu as the top bar's: its handler serves both.
        return upper_area_page ? upper_area_page->handle(object, code, value) : 0;
    }
    if (code == CODE_AUTO_PLAY) {
        DATABASE* database = game_database();
        if (!database)
            return 0;
        // Raised for the whole run and lowered below; a return added in between would leave it
        // set.
        gs_auto_play_running = 1;
        // A stop for the user leaves its notice, shown on the next frame.
        if (!advance_world(database->world, false) && status_notice.mode == 0)
            error_msgbox("LOWER_AREA_PAGE::handle - the day stopped before its end");
        gs_auto_play_running = 0;
        // The day may have changed what other pages show, so they are rebuilt, also after an early
        // stop.
        return WM_RESULT_REBUILD_PAGES;
    }
    for (const PAGE_TARGET& target : targets) {
        if (target.code != code)
            continue;
        int32_t tab = target.tab;
        // The tab depends on the league: states 0 and 4 open tab 19; another state, or no league,
        // opens tab 1.
        if (code == 21) {
            DATABASE* database = game_database();
            LEAGUE* league = database ? database->get_league(current_league_id) : nullptr;
            tab = league && (league->league_state == 0 || league->league_state == 4) ? 19 : 1;
        }
        if (!open_bar_page(target.page_id, tab))
            error_msgbox("LOWER_AREA_PAGE::handle - unable to create page");
        return WM_RESULT_SWITCH;
    }
    // A code that matches nothing above has no effect.
    return 0;
}


int32_t LOWER_AREA_PAGE::monitor()
{
    const int32_t result = poll_bookmark_keys("LOWER_AREA_PAGE");
    // -1 ends this round with 0, so Backspace is not looked at; another value but 0 is passed on
    // as the result.
    if (result == -1)
        return 0;
    if (result != 0)
        return result;
    // While a text field has the focus, Backspace belongs to the text and must not change the
    // page.
    if (wm_state.focus && wm_state.focus->has_kind(WM_KIND_TEXT_EDIT))
        return 0;
    if (last_key == VK_BACK) {
        // The key is used up, so one press acts once. That also holds on the new-game page, where
        // it leads nowhere.
        last_key = -1;
        if (get_area_page_id(WM_AREA_CONTENT) != GAME_CREATE_NEW_GAME_PAGE_ID)
            return app_navigate_page_history(true, false);
    }
    return 0;
}
