// The overall strategy view: the team's tendencies in one game state (a
// range of innings and a score situation, chosen in the two view menus) as
// sliders, beside the general manager's roster preferences. The sliders
// move values the page holds and tell the page, which hands each move to
// the team's operation; the bottom-bar menus send the strategy commands.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/panel_slider.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"

namespace {

constexpr int32_t REFUSAL_HEIGHT = 21;
constexpr int32_t GRIDS_TOP = 24;
constexpr int32_t GRID_GAP = 4;
// Negated in the strategy grid's column weights, where it stands for a fixed width in pixels
// instead of a share.
constexpr int32_t END_LABEL_WIDTH = 100;
constexpr int16_t STRATEGY_GRID_ROWS = 23;  // three headers and twenty tendencies

// The index is the time value kept in the selections and sent by the menu, so the order of the
// texts carries meaning.
constexpr const char* TIME_TEXTS[STRATEGY_PHASES] = {"Inning 1 - 3", "Inning 4 - 6", "Inning 7 & 8",
                                                     "Inning 9 & Extra Innings"};
// Indexed by the stored situation: 0 is a tie, 1 to 4 are deficits and 5 to 8 are leads. The menu
// shows them in another order, given by SITUATION_ORDER.
constexpr const char* SITUATION_TEXTS[STRATEGY_SITUATIONS] = {
    "Tied Ballgame",      "Trailing by 1 Run",  "Trailing by 2 Runs", "Trailing by 3 Runs", "Trailing by 4+ Runs",
    "Leading by 1 Run",   "Leading by 2 Runs",  "Leading by 3 Runs",  "Leading by 4+ Runs"};
// The situations as the menu lists them: the largest lead first.
constexpr int32_t SITUATION_ORDER[STRATEGY_SITUATIONS] = {8, 7, 6, 5, 0, 1, 2, 3, 4};

// A row of the strategy grid: a section's title, or a tendency with the
// names of its ends.
struct STRATEGY_ROW {
    const char* title;  // a section; null for a tendency
    // Serves both as the index into strategy_slider_values and as the offset added to the slider's
    // command code; -1 in a section row, where neither is used.
    int32_t setting;
    const char* label;
    const char* lowest;
    const char* highest;
};
// The titles end in a space because the chosen innings and score are appended to them directly.
constexpr STRATEGY_ROW section(const char* title)
{
    return {title, -1, nullptr, nullptr, nullptr};
}
// Most tendencies run from "Never" to "Frequently", so only the others name their ends.
constexpr STRATEGY_ROW tendency(int32_t setting, const char* label, const char* lowest = "Never",
                                const char* highest = "Frequently")
{
    return {nullptr, setting, label, lowest, highest};
}
// The order here is the order on screen. A slider is bound by its setting and not by its row, so
// moving a line does not change what it edits; adding one also needs a larger STRATEGY_GRID_ROWS.
constexpr STRATEGY_ROW STRATEGY_ROWS[] = {
    section("Game Strategy for "),
    tendency(STRATEGY_STEALING, "Stealing Bases"),
    tendency(STRATEGY_RUNNING, "Base-Running", "Conservative", "Aggressive"),
    tendency(STRATEGY_HIT_RUN, "Use Hit & Run"),
    tendency(STRATEGY_RUN_HIT, "Use Run & Hit"),
    tendency(STRATEGY_BUNT, "Sacrifice Bunt"),
    tendency(STRATEGY_BUNT_HIT, "Bunt for a Hit"),
    tendency(STRATEGY_SQUEEZE, "Use Squeeze Bunt Play"),
    section("Pitching & Defensive Strategy for "),
    tendency(STRATEGY_PITCH_AROUND, "Pitch Around"),
    tendency(STRATEGY_INTENTIONAL_WALK, "Intentional Walk"),
    tendency(STRATEGY_HOLD_RUNNER, "Hold Baserunners"),
    tendency(STRATEGY_GUARD_LINES, "Guard Lines"),
    tendency(STRATEGY_INFIELD_IN, "Play Infield In"),
    tendency(STRATEGY_CORNERS_IN, "Play Corners In"),
    tendency(STRATEGY_SHIFT_IF, "Use Infield Shift"),
    section("Substitution Strategy for "),
    tendency(STRATEGY_PINCH_RUN, "Use Pinch Runners"),
    tendency(STRATEGY_PINCH_HIT_POSITION, "Pinch-Hit for Position Players"),
    tendency(STRATEGY_PINCH_HIT_PITCHER, "Pinch-Hit for Pitchers"),
    tendency(STRATEGY_HOOK_START, "Hook Starting Pitchers", "Quick", "Slow"),
    tendency(STRATEGY_HOOK_RELIEF, "Hook Relievers", "Quick", "Slow"),
    tendency(STRATEGY_LR_MATCHUP, "Favor L/R Matchup", "Don't Care", "Prefer"),
};

struct ROSTER_ROW {
    ROSTER_PREFERENCE preference;
    const char* lowest;
    const char* highest;
};
// A line's position ties three things together: the value in roster_slider_values, the offset in
// the command code and the preference that strategy_slider_command looks up again from that code.
constexpr ROSTER_ROW ROSTER_ROWS[TEAM_PAGE_ROSTER_PREFERENCES] = {
    {PREFER_VETERANS_PROSPECTS, "Favor Veterans", "Favor Prospects"},
    {PREFER_PITCHING_HITTING, "Favor Pitching", "Favor Hitting"},
    {PREFER_DEFENSE_OFFENSE, "Favor Defense", "Favor Offense"},
    {PREFER_SPEED_POWER, "Favor Speed", "Favor Power"},
    {PREFER_AVG_OBP, "Favor AVG", "Favor OBP"},
};

// The result is copied into a std::string before the local KELM_STRING, which owns the converted
// text, is destroyed.
std::string upper(const std::string& text)
{
    KELM_STRING upper_text(text.c_str());
    upper_text.to_upper();
    return upper_text.c_str();
}

// Brings a stored selection into the range of a table. With nine situations, 12 becomes 8 and -1
// becomes 0. The count must be at least 1, since std::clamp needs its lower bound not to exceed
// the upper.
int32_t shown_index(int32_t value, int32_t count)
{
    return std::clamp(value, 0, count - 1);
}

// Makes a menu without a parent that opens upwards; the caller fills it and then hands it to the
// toolbar. A failure ends the program, so the callers use the result without a check.
WM_MENU* bottom_menu(const char* caption)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON,
                                                            .caption = caption,
                                                            .direction = WM_MENU_ABOVE});
    if (!menu || !menu->popup)
        fatal_error_exit("TEAM_PAGE::create_overall_strategy_view - unable to create menu");
    return menu;
}

// The item reports through the page's event callback with the code packed by widget_code, unlike
// the two view menus, which call TEAM_PAGE::handle_callback with the page itself.
WM_BUTTON* add_item(WM_MENU* menu, int32_t code, bool separator_before, const char* text)
{
    return menu->popup->add_item(&page_event_callback, widget_code(code), 0, separator_before, text);
}

// Makes the background grid for either half and adds it to the frame. Right and bottom are raised
// to left and top if they fall short, so a tiny page gives no inverted rectangle. Returns null
// after logging when the grid cannot be made, and the callers then leave their half empty.
WM_GRID* slider_grid(PANEL_FRAME* frame, int32_t left, int32_t top, int32_t right, int32_t bottom, int16_t columns,
                     const int16_t* weights)
{
    // The strategy grid's rows share its height, so that every tendency
    // shows on a screen too low for the standard rows (the grid has no
    // scroll bar); the roster grid's rows stand level with them.
    WM_GRID* grid = create_styled_grid_with_background(
        frame, clamp16(left), clamp16(top), clamp16(std::max(right, left)), clamp16(std::max(bottom, top)), columns,
        weights, STRATEGY_GRID_ROWS, skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT), skin_style(STYLE_BLANK));
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return nullptr;
    }
    frame->add_child(grid, true);
    return grid;
}

// A slider on a value the page holds; each move reaches the page as the
// code with the new value.
void add_slider(WM_GRID* grid, int32_t column, int32_t row, int32_t* value, int32_t lowest, int32_t highest,
                int32_t code)
{
    // The slider gets the address of the value, so the value must outlive it; the callers pass
    // members of the page, not locals.
    auto* slider = new (std::nothrow) PANEL_SLIDER(value, lowest, highest, true);
    if (!slider) {
        log_failed_widget("PANEL_SLIDER", "it could not be made");
        return;
    }
    // Until put_in_cell accepts the slider it belongs to this function, which deletes it on
    // refusal so that it does not leak.
    slider->set_change_callback(&page_event_callback, widget_code(code));
    if (!put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row}, slider))
        delete slider;
}

}  // namespace

// Builds the view in a fixed order: the permission check, the menus, the values, and last the two
// grids whose sliders point at those values.
void TEAM_PAGE::create_overall_strategy_view()
{
    if (!team)
        return;
    const int32_t width = frame->get_content_width();
    // Without control of the team the page shows one line of text and returns before a menu or
    // slider exists, so there is nothing to send a strategy command with.
    if (!may_act_for_team()) {
        const int16_t weights[1] = {1};
        WM_GRID* refusal = create_grid_with_background(frame, 0, 0, clamp16(width - 1), REFUSAL_HEIGHT - 1, 0, 1,
                                                       weights, skin_style(STYLE_GRID_DEFAULT_ONLY_USED),
                                                       skin_style(STYLE_BLANK));
        if (!refusal)
            return;
        frame->add_child(refusal, true);
        refusal->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE),
                               "You cannot see the strategy of a team you have no control over!");
        return;
    }
    build_strategy_menus();
    const std::string selection = build_strategy_view_menus();
    // The same clamping is used for the header text and when a slider moves, so the title, the
    // values shown and the cell written stay the same one even if a stored selection is out of
    // range.
    const int32_t time = shown_index(team_screen_selections.strategy_time, STRATEGY_PHASES);
    const int32_t situation = shown_index(team_screen_selections.strategy_situation, STRATEGY_SITUATIONS);
    // The values are loaded before the grids are built, because the sliders are constructed on
    // these members.
    team->get_strategy_cell(time, situation, strategy_slider_values);
    for (int32_t i = 0; i < TEAM_PAGE_ROSTER_PREFERENCES; ++i)
        roster_slider_values[i] = get_roster_preference(*team, ROSTER_ROWS[i].preference);
    const int32_t bottom = frame->get_content_height() - 1;
    // The division comes first and drops the remainder. For a width of 1000 this is 996 / 5 = 199,
    // times 3 = 597; the roster grid then starts at 601 and runs to 999.
    const int32_t split = (width - 4) / 5 * 3;
    build_strategy_grid(0, GRIDS_TOP, split, bottom, selection);
    build_roster_strategy_grid(split + GRID_GAP, GRIDS_TOP, width - 1, bottom);
}

// Builds the three bottom-bar menus. In each, the popup is positioned after its last item is added
// and before the menu joins the toolbar.
void TEAM_PAGE::build_strategy_menus()
{
    // Without a database there is no world, and the two requests to the coaches are left out as if
    // the setting were off.
    const WORLD* world = current_database ? current_database->world : nullptr;
    WM_MENU* action = bottom_menu("Action");
    if (world && world->settings.complete_coaching) {
        add_item(action, TEAM_CODE_ASK_MANAGER_STRATEGY, false, "Ask Manager for Strategy ");
        add_item(action, TEAM_CODE_ASK_BENCH_COACH_STRATEGY, false, "Ask Bench Coach for Strategy ");
    }
    add_item(action, TEAM_CODE_RESET_STRATEGY, false, "Reset Strategy");
    action->position_popup();
    frame->add_toolbar_button(action);

    WM_MENU* copy = bottom_menu("Copy / Paste");
    add_item(copy, TEAM_CODE_COPY_STRATEGY, false, "Copy");
    // Paste is enabled only when the clipboard holds a strategy at the time the menu is built.
    if (WM_BUTTON* paste = add_item(copy, TEAM_CODE_PASTE_STRATEGY, false, "Paste"))
        paste->set_enabled(strategy_clipboard_filled != 0);
    add_item(copy, TEAM_CODE_COPY_STRATEGY_EVERYWHERE, true, "Copy current strategy to all times & situations");
    add_item(copy, TEAM_CODE_COPY_STRATEGY_TO_ALL_TIMES, false, "Copy current strategy to all times");
    add_item(copy, TEAM_CODE_COPY_STRATEGY_TO_ALL_SITUATIONS, false, "Copy current strategy to all situations");
    copy->position_popup();
    frame->add_toolbar_button(copy);

    WM_MENU* files = bottom_menu("Import/Export");
    add_item(files, TEAM_CODE_IMPORT_STRATEGY_FILE, false, "Import Strategy from File");
    add_item(files, TEAM_CODE_EXPORT_STRATEGY_FILE, false, "Export Strategy");
    files->position_popup();
    frame->add_toolbar_button(files);
}

// The two selectors at the content's top; the selection's text, "range;
// situation", for the grid's headers.
std::string TEAM_PAGE::build_strategy_view_menus()
{
    const int32_t time = shown_index(team_screen_selections.strategy_time, STRATEGY_PHASES);
    const int32_t situation = shown_index(team_screen_selections.strategy_situation, STRATEGY_SITUATIONS);
    // This menu is made first because the second one's left edge is taken from its width.
    auto* times = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, -1, -1},
                                                             .style = STYLE_PANEL_BUTTON_MENU,
                                                             .caption = "Game Strategy Time"});
    if (!times || !times->popup)
        fatal_error_exit("TEAM_PAGE::create_overall_strategy_view - unable to create menu");
    // The code carries the time index itself, so t = 2 sends the first code plus 2 and stands for
    // "Inning 7 & 8".
    for (int32_t t = 0; t < STRATEGY_PHASES; ++t)
        times->popup->add_item(&TEAM_PAGE::handle_callback, this, TEAM_CALLBACK_STRATEGY_TIME_FIRST + t, false,
                               TIME_TEXTS[t]);
    times->position_popup();
    frame->add_child(times, true);
    const WM_STYLE_SET* table = skin_style(STYLE_TABLE_BACKGROUND);
    // A missing table style gives no gap, and the two menus then touch.
    const int32_t spacing = table ? table->x_spacing : 0;
    auto* situations = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {times->width + spacing, 0, -1, -1},
                                                                  .style = STYLE_PANEL_BUTTON_MENU,
                                                                  .caption = "Game Score Situation"});
    if (!situations || !situations->popup)
        fatal_error_exit("TEAM_PAGE::create_overall_strategy_view - unable to create menu");
    // The code carries the situation and not the place in the menu: the first item shown, "Leading
    // by 4+ Runs", sends the first code plus 8.
    for (int32_t s : SITUATION_ORDER)
        situations->popup->add_item(&TEAM_PAGE::handle_callback, this, TEAM_CALLBACK_STRATEGY_SITUATION_FIRST + s,
                                    false, SITUATION_TEXTS[s]);
    situations->position_popup();
    frame->add_child(situations, true);
    // Time 1 with situation 0 gives "Inning 4 - 6; Tied Ballgame".
    return std::string(TIME_TEXTS[time]) + "; " + SITUATION_TEXTS[situation];
}

// Walks STRATEGY_ROWS once, giving each line one grid row. Section titles use a single column and
// tendencies use four: name, low end, slider, high end.
void TEAM_PAGE::build_strategy_grid(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                    const std::string& selection)
{
    const int16_t heading[1] = {1};
    // The two end labels keep 100 pixels each, and the name and the slider share the rest equally.
    const int16_t weights[4] = {3, -END_LABEL_WIDTH, 3, -END_LABEL_WIDTH};
    WM_GRID* grid = slider_grid(frame, left, top, right, bottom, 1, heading);
    if (!grid)
        return;
    int32_t row = 0;
    for (const STRATEGY_ROW& line : STRATEGY_ROWS) {
        if (line.title) {
            // The column layout is switched before the title cell is added and switched back right
            // after it, so the title gets the full width and the tendencies below it get their
            // four cells.
            grid->set_columns(1, heading);
            // With the first time and a tie, the first title reads "GAME STRATEGY FOR INNING 1 -
            // 3; TIED BALLGAME".
            grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), upper(line.title + selection).c_str());
            grid->set_columns(4, weights);
            continue;
        }
        grid->add_text_cell(0, row, skin_style(STYLE_PANEL_PROFILE_LABEL), line.label);
        grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY), line.lowest);
        // The setting chooses both the value edited and the code reported; strategy_slider_command
        // subtracts the first code to get the setting back.
        add_slider(grid, 2, row, &strategy_slider_values[line.setting], STRATEGY_TENDENCY_LOWEST,
                   STRATEGY_TENDENCY_HIGHEST, TEAM_CODE_STRATEGY_SETTING_FIRST + line.setting);
        grid->add_text_cell(3, row, skin_style(STYLE_GRID_ENTRY), line.highest);
        ++row;
    }
}

// Puts the title in row 0 and the preferences in the rows from 1 on, each with a slider between
// its two opposite ends. The grid is made with the strategy grid's row count, so the rows of both
// line up.
void TEAM_PAGE::build_roster_strategy_grid(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const int16_t heading[1] = {1};
    const int16_t weights[3] = {1, 1, 1};
    WM_GRID* grid = slider_grid(frame, left, top, right, bottom, 1, heading);
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), upper("Overall Roster Strategy").c_str());
    grid->set_columns(3, weights);
    for (int32_t i = 0; i < TEAM_PAGE_ROSTER_PREFERENCES; ++i) {
        const ROSTER_ROW& line = ROSTER_ROWS[i];
        grid->add_text_cell(0, i + 1, skin_style(STYLE_GRID_ENTRY_LEFT), line.lowest);
        // The code uses the row's index and not the preference's own value, so it has to be
        // translated back through ROSTER_ROWS.
        add_slider(grid, 1, i + 1, &roster_slider_values[i], ROSTER_PREFERENCE_LOWEST,
                   ROSTER_PREFERENCE_HIGHEST, TEAM_CODE_ROSTER_PREFERENCE_FIRST + i);
        grid->add_text_cell(2, i + 1, skin_style(STYLE_GRID_ENTRY_RIGHT), line.highest);
    }
}

// Receives each slider move and tells the two kinds of slider apart by their code ranges, both
// ends included. A code outside both ranges changes nothing.
int32_t TEAM_PAGE::strategy_slider_command(int32_t code, int32_t value)
{
    // The team is looked up again: the page's pointer may name a team that
    // is gone since the view was built.
    TEAM* shown = current_database ? current_database->get_team(team_id) : nullptr;
    if (!shown)
        return WM_RESULT_NONE;
    // The time and situation are read from the selections at the moment of the move; the slider's
    // code says only which tendency it is.
    if (code >= TEAM_CODE_STRATEGY_SETTING_FIRST && code <= TEAM_CODE_STRATEGY_SETTING_LAST)
        set_strategy_setting(*shown, shown_index(team_screen_selections.strategy_time, STRATEGY_PHASES),
                                    shown_index(team_screen_selections.strategy_situation, STRATEGY_SITUATIONS),
                                    code - TEAM_CODE_STRATEGY_SETTING_FIRST, value);
    else if (code >= TEAM_CODE_ROSTER_PREFERENCE_FIRST && code <= TEAM_CODE_ROSTER_PREFERENCE_LAST)
        set_roster_preference(*shown, ROSTER_ROWS[code - TEAM_CODE_ROSTER_PREFERENCE_FIRST].preference, value);
    // The slider already shows its new position, so no rebuild is asked for.
    return WM_RESULT_NONE;
}
