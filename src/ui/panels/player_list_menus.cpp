// The player list's own menus beside the table's view and filter menus
// (show, position, scope, split, double split, scouting), the answers to
// the table's events and every code its menus, cells and boxes send back.

#include <algorithm>
#include <cstring>
#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/staff/coach.h"
#include "model/staff/scouted_ratings.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/progress_dialog.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_services.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/list_report.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/tables/player_filter_dialog.h"
#include "ui/tables/table.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// Above this many players the reload of scouted ratings shows progress.
constexpr int32_t RELOAD_PROGRESS_THRESHOLD = 2001;
constexpr int32_t MENU_ROW_Y = 1;
// Offset given to the first menu when the table reports a menu bar end below 300 or above 800.
constexpr int32_t MENU_X_FALLBACK = 320;

// Stops at the first shown column whose id passes the test. Columns that come back null are
// skipped, and a view that shows nothing gives false.
bool view_has(const TABLE_VIEW& view, bool (*test)(int32_t))
{
    for (int32_t n = 0; n < view.shown_count(); ++n)
        if (const TABLE_VIEW_COLUMN* column = view.get_shown_column(n); column && test(column->id))
            return true;
    return false;
}

// A new rating column needs an id inside one of these ranges, or a view made up of such columns
// gets no Scouting menu. The gaps between the blocks count as no: 122 passes, 123 does not.
bool is_rating_id(int32_t id)
{
    return id == 29 || id == 30 || (id >= 101 && id <= 122) || (id >= 201 && id <= 241) || (id >= 301 && id <= 319);
}
// The middle block, 601 to 670, is the same one is_pitching_stats_id tests, so the two have to
// change together.
bool is_stats_id(int32_t id)
{
    return (id >= 501 && id <= 538) || (id >= 601 && id <= 670) || (id >= 701 && id <= 720);
}
bool is_pitching_stats_id(int32_t id) { return id >= 601 && id <= 670; }
bool is_tag_id(int32_t id) { return id == 39; }

// Takes the stored setting, not the menu code: item 916 is stored as 16 and reads "College
// Players". Values other than 15 and 16 read "All Players".
const char* show_caption(uint8_t show)
{
    return show == 16 ? "College Players" : show == 15 ? "High-School Players" : "All Players";
}

// Names the group filters here and leaves single positions and pitcher roles, such as 2 or 11, to
// position_text.
const char* position_caption(uint8_t position)
{
    switch (position) {
    case 0: return "All Players";
    case 14: return "All Batters";
    case 1: return "All Pitchers";
    case 17: return "Infielders";
    case 18: return "Outfielders";
    case 19: return "All Relievers";
    default: return position_text(position, true);
    }
}

// Takes the address of the panel's pointer so that it is nulled together with the removal.
// update_menu_captions and move_menus_inside test these pointers, and a stale one would lead them
// into a removed menu.
void delete_menu(PLAYER_LIST_PANEL* panel, WM_MENU** menu)
{
    if (*menu)
        panel->remove_child(*menu, true, false);
    *menu = nullptr;
}

// The panel asking "Clear Shortlist": the box's buttons carry no panel.
PLAYER_LIST_PANEL* clear_shortlist_asker = nullptr;

// Puts the remembered panel in place of the box's own user data, because handle_callback turns
// away a null panel with an error box.
int32_t clear_shortlist_box_callback(WM_SCREEN_OBJECT* sender, void*, int32_t code)
{
    return PLAYER_LIST_PANEL::handle_callback(sender, clear_shortlist_asker, code);
}

// Filter 0, all players, passes both this test and old_filter_is_batters, so leaving it for either
// group can switch the view.
bool old_filter_is_pitchers(uint8_t p)
{
    return p == 0 || p == 1 || p == 11 || p == 12 || p == 13 || p == 19;
}
bool old_filter_is_batters(uint8_t p)
{
    return p == 0 || (p >= 2 && p <= 10) || p == 14 || p == 17 || p == 18;
}
// Works on menu codes, where the old_filter tests take stored values. Code 800, all players, is in
// neither choice group, so picking it leaves the view as it is.
bool choice_is_pitchers(int32_t code)
{
    return code == 801 || code == 811 || code == 812 || code == 813 || code == 819;
}
bool choice_is_batters(int32_t code)
{
    return (code >= 802 && code <= 810) || code == 814 || code == 817 || code == 818;
}

struct VIEW_PAIR {
    const char* from;
    const char* to;
};
constexpr VIEW_PAIR to_pitching[] = {{"Batting Stats 1", "Pitching Stats 1"},
                                     {"Batting Stats 2", "Pitching Stats 2"},
                                     {"Batting Ratings", "Pitching Ratings"},
                                     {"Batting Potential", "Pitching Potential"}};
// The two tables are not mirror images. "Individual Pitch Ratings" goes to "Batting Ratings", but
// the way back from there ends at "Pitching Ratings".
constexpr VIEW_PAIR to_batting[] = {{"Pitching Stats 1", "Batting Stats 1"},
                                    {"Pitching Stats 2", "Batting Stats 2"},
                                    {"Pitching Ratings", "Batting Ratings"},
                                    {"Pitching Potential", "Batting Potential"},
                                    {"Individual Pitch Ratings", "Batting Ratings"},
                                    {"Individual Pitch Potential", "Batting Potential"}};

// The names are compared exactly, case included, so renaming a view means changing it in these
// tables too. A view not listed gives null and is kept.
template <std::size_t N>
const char* counterpart(const VIEW_PAIR (&pairs)[N], const char* name)
{
    for (const VIEW_PAIR& pair : pairs)
        if (std::strcmp(pair.from, name) == 0)
            return pair.to;
    return nullptr;
}

}  // namespace

// Finds the view that shows the same kind of figures for the other group of players. With old
// position 0, code 811 and "Batting Stats 1" it returns "Pitching Stats 1"; with old position 11
// and code 812 both sides are pitchers, so it returns null, which means no switch.
const char* player_list_counterpart_view(uint8_t old_position, int32_t code, const char* view_name)
{
    if (view_name == nullptr)
        return nullptr;
    if (old_filter_is_batters(old_position) && choice_is_pitchers(code))
        return counterpart(to_pitching, view_name);
    if (old_filter_is_pitchers(old_position) && choice_is_batters(code))
        return counterpart(to_batting, view_name);
    return nullptr;
}

// Shared by the four display questions below. Without a table it shows the caller's error text and
// answers false, so callers that may run without one should check the table first, as
// create_list_menus does.
bool PLAYER_LIST_PANEL::view_test(bool (*test)(int32_t), const char* error) const
{
    if (table == nullptr) {
        error_msgbox(error);
        return false;
    }
    return view_has(table->current_view, test);
}

bool PLAYER_LIST_PANEL::ratings_are_displayed() const
{
    return view_test(is_rating_id, "PLAYER_LIST_PANEL::ratings_are_displayed - invalid table");
}
bool PLAYER_LIST_PANEL::stats_are_displayed() const
{
    return view_test(is_stats_id, "PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
}
bool PLAYER_LIST_PANEL::pitching_stats_are_displayed() const
{
    return view_test(is_pitching_stats_id, "PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
}
bool PLAYER_LIST_PANEL::tag_column_is_displayed() const
{
    return view_test(is_tag_id, "PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
}

// Builds an empty menu at the running offset and moves the offset past it, so the order of calls
// is the order of the menus from left to right. The caller adds the items and then calls
// position_popup. A menu without its popup counts as a failure, since add_item writes straight
// into the popup.
WM_MENU* PLAYER_LIST_PANEL::add_list_menu(const char* caption, int16_t* menu_x, const char* failure)
{
    auto* menu = new (std::nothrow)
        WM_MENU(0, 0, 0, 20, skin_style(STYLE_PANEL_BUTTON_MENU), caption, WM_MENU_BELOW,
                skin_style(STYLE_PANEL_MENU_POPUP), skin_style(STYLE_PANEL_MENU_ITEM),
                skin_style(STYLE_PANEL_MENU_ITEM_ALTERNATE), skin_style(STYLE_PANEL_MENU_SEPARATOR), nullptr,
                nullptr, nullptr);
    if (menu == nullptr || menu->popup == nullptr)
        fatal_error_exit(failure);
    menu->set_text(caption, true);
    menu->move_to(int16_t(x + *menu_x), int16_t(y + MENU_ROW_Y));
    add_child(menu, false);
    // The offset is relative to the panel, while move_to above gets the panel's x added. With
    // offset 320, a menu 90 wide and a spacing of 4, the next menu starts at 414.
    const WM_STYLE_SET* gap_style = skin_style(STYLE_TABLE_BACKGROUND);
    *menu_x = int16_t(*menu_x + menu->width + (gap_style ? gap_style->x_spacing : 0));
    return menu;
}

// Each item carries this panel as its user data and shares one handler, so the code alone tells
// handle_callback which menu and item was picked.
void PLAYER_LIST_PANEL::add_item(WM_MENU* menu, int32_t code, const char* text, bool separator_before)
{
    menu->popup->add_item(&PLAYER_LIST_PANEL::handle_callback, this, code, separator_before, text);
}

// The view decides the length: one shown pitching stats column is enough for the shorter list,
// even if batting columns stand beside it.
int32_t PLAYER_LIST_PANEL::split_item_count() const
{
    return pitching_stats_are_displayed() ? 32 : 74;
}

// Runs after each fill of the table and rebuilds the row from nothing, because the captions follow
// the settings and the choice of menus follows the columns in view.
void PLAYER_LIST_PANEL::create_list_menus()
{
    const PLAYER_LIST_STATE& state = player_list_state();
    const PLAYER_LIST_SETTINGS& s = state.list_settings;
    delete_menu(this, &show_menu);
    delete_menu(this, &position_menu);
    if (table == nullptr)
        return;

    int16_t menu_x = 0;
    table->get_menu_bar_space(nullptr, &menu_x, nullptr, nullptr);
    // Kept apart from menu_x, which may be replaced just below, as the limit for how far left the
    // row may later move.
    const int16_t table_menus_end = menu_x;
    // An end of 150 is replaced by 320, while 420 is used as it is.
    if (menu_x < 300 || menu_x > 800)
        menu_x = MENU_X_FALLBACK;
    const int16_t first_menu_x = menu_x;

    KELM_STRING caption;
    if (kind == PLAYER_LIST_DRAFT) {
        caption.set("Show: ");
        caption.append(show_caption(s.show));
        show_menu = add_list_menu(caption.c_str(), &menu_x, "TABLE::create_college_menu - unable to create filter menu");
        add_item(show_menu, 900, "All Players", false);
        add_item(show_menu, 916, "College Players", true);
        add_item(show_menu, 915, "High-School Players", false);
        show_menu->position_popup();
    }

    caption.set("Position: ");
    caption.append(position_caption(s.position));
    position_menu =
        add_list_menu(caption.c_str(), &menu_x, "TABLE::create_position_menu - unable to create filter menu");
    static const struct {
        int32_t code;
        const char* text;
        bool separator;
    } positions[] = {
        {800, "All Players", false},       {814, "All Batters", true},      {801, "All Pitchers", false},
        {802, "Catcher", true},            {803, "First Base", false},      {804, "Second Base", false},
        {805, "Third Base", false},        {806, "Shortstop", false},       {807, "Left Field", false},
        {808, "Center Field", false},      {809, "Right Field", false},     {810, "Designated Hitter", false},
        {817, "All Infielders", false},    {818, "All Outfielders", false},
    };
    for (const auto& item : positions)
        add_item(position_menu, item.code, item.text, item.separator);
    // Roles 11 to 13 become codes 811 to 813. The separator goes before the first role only, which
    // sets the pitchers' roles off from the fielding positions.
    for (uint8_t role = 11; role <= 13; ++role)
        add_item(position_menu, 800 + role, pitcher_role_text(role, true), role == 11);
    add_item(position_menu, 819, "All Relievers", false);
    position_menu->position_popup();

    // These flags are taken from the view now in use and decide below which of the optional menus
    // are made.
    stats_shown = stats_are_displayed() ? 1 : 0;
    ratings_shown = ratings_are_displayed() ? 1 : 0;

    delete_menu(this, &scope_menu);
    delete_menu(this, &split_menu);
    delete_menu(this, &double_split_menu);
    delete_menu(this, &scouting_menu);

    // Both calls advance menu_x, which must hold the end of the whole row by the time
    // move_menus_inside gets it. The draft list has no scope or split menus, whatever its view
    // shows.
    if (stats_shown && kind != PLAYER_LIST_DRAFT)
        create_stats_menus(&menu_x);
    if (ratings_shown)
        create_scouting_menu(&menu_x);
    move_menus_inside(first_menu_x, table_menus_end, menu_x);
}

// On a list narrower than the menus' usual place leaves room for them, the
// row moves left (no further than the table's own menus) so that it ends
// inside the panel rather than over its neighbours.
void PLAYER_LIST_PANEL::move_menus_inside(int16_t first_x, int16_t least_x, int16_t end_x)
{
    const WM_STYLE_SET* gap_style = skin_style(STYLE_TABLE_BACKGROUND);
    const int32_t gap = gap_style ? gap_style->x_spacing : 0;
    // end_x includes the spacing after the last menu, which may hang over the edge, so it is taken
    // off. An end of 900 with a spacing of 4 in a panel 800 wide overflows by 96.
    const int32_t overflow = int32_t(end_x) - gap - width;
    // The move is the smaller of the overflow and the free room on the left. With an overflow of
    // 96, first_x 320 and least_x 250, the row moves 70 and still ends 26 past the edge. If the
    // table's menus end to the right of first_x, the result is negative and nothing moves.
    const int32_t shift = std::min(overflow, int32_t(first_x) - std::max<int32_t>(least_x, 0));
    if (shift <= 0)
        return;
    for (WM_MENU* menu : {show_menu, position_menu, scope_menu, split_menu, double_split_menu, scouting_menu})
        if (menu) {
            menu->move_to(int16_t(menu->x - shift), menu->y);
            menu->position_popup();
        }
}

void PLAYER_LIST_PANEL::create_stats_menus(int16_t* menu_x)
{
    scope_menu = add_list_menu("Scope", menu_x, "TABLE::create_scope_menu - unable to create filter menu");
    static const char* const levels[11] = {
        "All Levels",          "Major League Level",  "Triple-A Level",      "Double-A Level",
        "Single-A Level",      "Short-Single-A Level", "Rookie League Level", "International Level",
        "Winter League Level", "College Level",       "High School Level"};
    // The index in levels is the level number that handle_callback stores, so the texts cannot be
    // reordered or have one inserted without changing the meaning of the setting.
    for (int32_t level = 0; level <= 10; ++level)
        add_item(scope_menu, PLAYER_LIST_SCOPE_LEVEL + level, levels[level], level == 1 || level == 9);
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Tracks the first league really added rather than index 0, since that entry may be null or
    // deleted and the separator would be lost with it.
    bool first = true;
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (league == nullptr || league->deleted)
            continue;
        KELM_STRING text(league->name.c_str());
        // Only leagues of levels 2 to 5 have their level added in brackets; the others show the
        // bare name.
        if (league->league_level >= 2 && league->league_level <= 5) {
            text.append(" (");
            text.append(league_level_text(league->league_level, true));
            text.append(")");
        }
        // The code carries the league's id, not its place in the list, so skipped leagues do not
        // shift the choice. handle_callback takes league codes up to 1999.
        add_item(scope_menu, PLAYER_LIST_SCOPE_LEAGUE + league->league_id, text.c_str(), first);
        first = false;
    }
    scope_menu->position_popup();

    const int32_t splits = split_item_count();
    split_menu = add_list_menu("Split", menu_x, "TABLE::create_splits_menu - unable to create filter menu");
    for (int32_t split = 1; split <= splits; ++split)
        add_item(split_menu, PLAYER_LIST_SPLIT + split, split_name_text(uint8_t(split)), false);
    split_menu->position_popup();

    // Within a period the split menu is the one split there is.
    if (single_split || stats_period != 0 || ratings_are_displayed())
        return;
    double_split_menu =
        add_list_menu("Double Split", menu_x, "TABLE::create_double_splits_menu - unable to create filter menu");
    // Splits 22 to 24 are offered in the split menu but not here, so the 32 pitching splits leave
    // 29 items and the 74 others leave 71.
    for (int32_t split = 1; split <= splits; ++split)
        if (split < 22 || split > 24)
            add_item(double_split_menu, PLAYER_LIST_DOUBLE_SPLIT + split, split_name_text(uint8_t(split)), false);
    double_split_menu->position_popup();
}

// Offers the association at all times and adds a scouting director only when the current team has
// one to use.
void PLAYER_LIST_PANEL::create_scouting_menu(int16_t* menu_x)
{
    scouting_menu = add_list_menu("Scouting", menu_x, "PLAYER_LIST_PANEL::create_list_menus - unable to create scouting menu");
    add_item(scouting_menu, PLAYER_LIST_SCOUTING_AGENCY, "DUVA Scouting Association ", false);
    const WORLD* world = current_database ? current_database->world : nullptr;
    const TEAM* team = current_database ? current_database->get_team(current_team_id) : nullptr;
    // A team with a parent uses the parent's scouting director, so the lookup moves up before the
    // director is asked for.
    if (team && team->parent_team_id > 0)
        team = team->get_parent_team(current_database);
    // Zero stands for no director, which is also the result when complete scouting is off or there
    // is no world or team.
    const int32_t director = world && world->settings.complete_scouting && team ? team->get_scouting_director() : 0;
    // A director above 0 can only come from a team found in the database, so current_database is
    // not null when it is used here.
    const COACH* coach = director > 0 ? current_database->get_coach(director) : nullptr;
    if (coach) {
        KELM_STRING text(coach->get_full_name(false).c_str());
        text.append(" (Scouting Director)");
        add_item(scouting_menu, PLAYER_LIST_SCOUT + coach->id, text.c_str(), true);
    }
    scouting_menu->position_popup();
}

// Sets new captions on the menus that exist without rebuilding them, so a choice shows at once and
// does not wait for the next fill. The draft list alone has a show menu, hence the null tests.
void PLAYER_LIST_PANEL::update_menu_captions()
{
    const PLAYER_LIST_SETTINGS& s = player_list_state().list_settings;
    KELM_STRING caption;
    if (position_menu) {
        caption.set("Position: ");
        caption.append(position_caption(s.position));
        position_menu->set_text(caption.c_str(), true);
    }
    if (show_menu) {
        caption.set("Show: ");
        caption.append(show_caption(s.show));
        show_menu->set_text(caption.c_str(), true);
    }
}

// Goes through source_players rather than shown_players, so players hidden by the present filter
// also get ratings from the new source. Each player's ratings are loaded before the listed grades
// are refreshed. Callers set scouting_source first and ask the table to rebuild afterwards.
void PLAYER_LIST_PANEL::reload_scouted_ratings()
{
    const PTRARRAY& players = player_list_state().source_players;
    const int32_t scout = player_list_state().scouting_source;
    // 2001 players are enough for the dialog, 2000 are not. The same flag guards the steps and the
    // closing, so they match the opening.
    const bool with_progress = players.count >= RELOAD_PROGRESS_THRESHOLD;
    if (with_progress)
        open_progress_bar_dialog("Please wait...", "Building player list...", players.count / 100, false);
    for (int32_t i = 0; i < players.count; ++i) {
        if (auto* player = static_cast<PLAYER*>(players.get(i))) {
            load_scouted_ratings(player->id, scout);
            refresh_listed_grades(*player, current_league_id);
        }
        // One step per full hundred, counting null entries too, agrees with the total given on
        // opening: 2350 players make 23 steps.
        if (with_progress && (i + 1) % 100 == 0)
            step_progress_bar();
    }
    if (with_progress)
        close_progress_bar_dialog();
}

// Common end of a change to scope, split, show or position. It marks the statistics as out of date
// before asking for the rebuild. A change of scouting source does not come through here, since it
// reloads ratings and leaves the statistics alone.
void PLAYER_LIST_PANEL::settings_changed()
{
    stats_dirty = 1;
    if (table)
        table->request_rebuild();
    update_menu_captions();
}

int32_t PLAYER_LIST_PANEL::write_report(bool open_in_page)
{
    return write_list_report(this, table, holder, "Player List", open_in_page, MESSAGE_BOX_DEFAULT_HELP_TOPIC);
}

// Stores the new filter and, if the current view belongs to the other group of players, switches
// to its counterpart. From all players with "Batting Ratings" in view, code 801 selects "Pitching
// Ratings". The rebuild is asked for last, once filter and view agree.
int32_t PLAYER_LIST_PANEL::change_position(int32_t code)
{
    PLAYER_LIST_SETTINGS& s = player_list_state().list_settings;
    // Has to be read before the next line overwrites it, or the counterpart lookup would compare
    // the new filter with itself.
    const uint8_t old_position = s.position;
    s.position = uint8_t(code - PLAYER_LIST_POSITION);
    if (table)
        if (const char* view = player_list_counterpart_view(old_position, code, table->current_view.name.c_str()))
            table->select_view_by_name(view);
    settings_changed();
    return 0;
}

// Receives the codes of the menus, cells, check boxes and dialogs alike. Ranges that carry an id
// or a setting are tested first and single codes go to the switch. WM_RESULT_REMOVE_POPUP is
// returned where a popup has to go, and 0 otherwise, except for player links, reports and position
// changes, which pass on the result of their call.
int32_t PLAYER_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t code)
{
    auto* panel = static_cast<PLAYER_LIST_PANEL*>(user_data);
    if (panel == nullptr) {
        error_msgbox("PLAYER_LIST_PANEL::handle_callback - invalid player list panel");
        return 0;
    }
    PLAYER_LIST_STATE& state = player_list_state();
    PLAYER_LIST_SETTINGS& s = state.list_settings;
    // The player link and tag box ranges grow with the number of players. Without a database each
    // shrinks to its base code, and the null checks inside then answer 0.
    const int32_t player_count = current_database ? current_database->players.count : 0;
    if (code >= PLAYER_LIST_PLAYER_LINK && code <= PLAYER_LIST_PLAYER_LINK + player_count) {
        const int32_t id = code - PLAYER_LIST_PLAYER_LINK;
        // The range test alone does not prove that a player with this id exists, so the link is
        // followed only after a successful lookup.
        if (current_database == nullptr || current_database->get_player(id) == nullptr)
            return 0;
        return APP_FRAMEWORK::global_handle_callback(sender, LINK_PLAYER, id);
    }
    if (code >= PLAYER_LIST_TAG_BOX && code <= PLAYER_LIST_TAG_BOX + player_count) {
        PLAYER* player = current_database ? current_database->get_player(code - PLAYER_LIST_TAG_BOX) : nullptr;
        // The box's own state decides between adding and removing, so a sender of another type is
        // ignored.
        auto* box = dynamic_cast<WM_CHECK_BOX*>(sender);
        if (player == nullptr || box == nullptr)
            return 0;
        if (box->is_checked())
            current_database->add_to_shortlist(player);
        else
            current_database->remove_from_shortlist(player);
        return 0;
    }
    if (code >= PLAYER_LIST_HELP_FIRST && code <= PLAYER_LIST_HELP_LAST) {
        open_help_for_current_screen(code);
        return 0;
    }
    // The coach's id is the offset in the code. The source is stored before the reload, which
    // reads it from the shared state and not from an argument.
    if (code >= PLAYER_LIST_SCOUT && code < PLAYER_LIST_SCOUT + 100000) {
        state.scouting_source = code - PLAYER_LIST_SCOUT;
        panel->reload_scouted_ratings();
        if (panel->table)
            panel->table->request_rebuild();
        return 0;
    }
    // League and level exclude each other: choosing a league sets the level to 0, and choosing a
    // level further down sets the league to 0. The item for all levels therefore leaves both at 0.
    if (code >= PLAYER_LIST_SCOPE_LEAGUE && code <= 1999) {
        s.level = 0;
        s.league = code - PLAYER_LIST_SCOPE_LEAGUE;
        panel->settings_changed();
        return 0;
    }
    if (code >= 900 && code <= 999) {
        s.show = uint8_t(code - PLAYER_LIST_SHOW);
        panel->settings_changed();
        return 0;
    }
    if (code >= 800 && code <= 849)
        return panel->change_position(code);
    if (code >= 700 && code <= 799) {
        s.double_split = uint8_t(code - PLAYER_LIST_DOUBLE_SPLIT);
        panel->settings_changed();
        return 0;
    }
    if (code >= 600 && code <= 699) {
        s.split = uint8_t(code - PLAYER_LIST_SPLIT);
        panel->settings_changed();
        return 0;
    }
    if (code >= 400 && code <= 499) {
        s.level = uint8_t(code - PLAYER_LIST_SCOPE_LEVEL);
        s.league = 0;
        panel->settings_changed();
        return 0;
    }
    switch (code) {
    case PLAYER_LIST_SCOUTING_AGENCY:
        state.scouting_source = -1;
        panel->reload_scouted_ratings();
        if (panel->table)
            panel->table->request_rebuild();
        return 0;
    case PLAYER_LIST_MASS_SELECT: {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(sender);
        // A sender that is not a check box counts as unchecked. Checking adds the players now
        // shown, while unchecking empties the whole shortlist, including players the filter hides.
        // The rebuild afterwards redraws the rows' own boxes.
        panel->select_all = box && box->is_checked() ? 1 : 0;
        if (current_database) {
            if (panel->select_all)
                current_database->add_players_to_shortlist(state.shown_players);
            else
                current_database->clear_shortlist();
        }
        if (panel->table)
            panel->table->request_rebuild();
        return 0;
    }
    case PLAYER_LIST_WRITE_REPORT: return panel->write_report(false);
    case PLAYER_LIST_OPEN_REPORT: return panel->write_report(true);
    // The pointer is dropped together with the popup, so it does not outlive the dialog. If the
    // changes cannot be applied, the dialog stays open and the pointer stays set for another try.
    case PLAYER_LIST_APPLY_FILTER:
        if (panel->filter_dialog && panel->filter_dialog->action_changes()) {
            panel->filter_dialog = nullptr;
            return WM_RESULT_REMOVE_POPUP;
        }
        error_msgbox("PLAYER_LIST_PANEL::handle_callback - unable to action changes");
        return 0;
    case PLAYER_LIST_CLOSE_DIALOG:
    case PLAYER_LIST_CLOSE_POPUP:
    case PLAYER_LIST_CLEAR_SHORTLIST_YES:
        if (code != PLAYER_LIST_CLEAR_SHORTLIST_YES)
            panel->filter_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case PLAYER_LIST_ASK_CLEAR_SHORTLIST: {
        const DIALOG_BUTTON_LAYOUT help{"Help", MESSAGE_BOX_DEFAULT_HELP_TOPIC, MESSAGE_BOX_DEFAULT_HELP_TOPIC,
                                      DIALOG_BUTTON_HELP_KIND};
        const DIALOG_BUTTON_LAYOUT yes{"Yes", 0, PLAYER_LIST_CLEAR_SHORTLIST_YES, DIALOG_BUTTON_POSITIVE};
        const DIALOG_BUTTON_LAYOUT no{"No", 0, PLAYER_LIST_CLOSE_POPUP, DIALOG_BUTTON_SECOND_NEGATIVE};
        clear_shortlist_asker = panel;
        auto* box = new (std::nothrow)
            MESSAGE_BOX("Clear Shortlist", "Are you sure you want to remove all the players from your shortlist?",
                        help, yes, no, &clear_shortlist_box_callback);
        if (box == nullptr)
            fatal_error_exit("PLAYER_LIST_PANEL::handle_callback - unable to create message box");
        wm_add_popup(box, nullptr, false);
        box->show(true);
        return 0;
    }
    default: return 0;
    }
}

// The table hands back the panel as an integer in user_data, which is why it is cast before use.
// Events without a case here are answered with 0.
int32_t PLAYER_LIST_PANEL::table_callback(TABLE* for_table, int32_t event, int32_t first, int32_t last,
                                          intptr_t user_data, DATA_DEVICE*, WM_MENU*)
{
    auto* panel = reinterpret_cast<PLAYER_LIST_PANEL*>(user_data);
    if (panel == nullptr) {
        error_msgbox("PLAYER_LIST_PANEL::table_callback - invalid player list panel");
        return 0;
    }
    switch (event) {
    case TABLE_EVENT_FILL:
        // The list is filled before the menus are built, and the menus are rebuilt on each fill
        // because a change of view can add or remove some of them.
        panel->create_player_list(for_table, first, last);
        panel->create_list_menus();
        return 0;
    case TABLE_EVENT_CUSTOMIZE_FILTER: panel->customize_filter(for_table); return 0;
    case TABLE_EVENT_SAVED_CHANGED:
        if (for_table)
            for_table->request_rebuild();
        return 0;
    default: return 0;
    }
}

// The dialog is given this panel and handle_callback, so its buttons come back as codes there.
// filter_dialog has to stay set while the dialog is open, because applying the filter goes through
// it.
void PLAYER_LIST_PANEL::customize_filter(TABLE* for_table)
{
    const uint8_t mode = kind == PLAYER_LIST_ALL || kind == PLAYER_LIST_TEAM || kind == PLAYER_LIST_LEAGUE_STATS ? 8 : 4;
    filter_dialog = new (std::nothrow) PLAYER_FILTER_DIALOG(for_table, mode, this, this, &PLAYER_LIST_PANEL::handle_callback);
    if (filter_dialog == nullptr)
        fatal_error_exit("PLAYER_LIST_PANEL::customize_filter - unable to create player filter dialog");
    wm_add_popup(filter_dialog, this, false);
}
