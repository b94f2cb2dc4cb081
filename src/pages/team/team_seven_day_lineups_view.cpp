// The 7-day lineups (view 17): the active roster and the plan's settings in
// the upper half, and below them one column per weekday with that day's
// date, game, opposing starter, planned lineup and planned starter. The
// week's games are looked up by the team's own operation, which also keeps
// each day's hand and designated-hitter rule for the paste and auto-fill
// commands; the view only reads the team and sends the page's commands,
// and its name buttons and blank cells go into the page's drop cells.

#include <algorithm>
#include <new>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_view_cells.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/small_player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"

namespace {

constexpr int32_t HALF_GAP = 4;          // between the roster and the settings
constexpr int32_t COLUMN_GAP = 2;        // between the day columns
constexpr int32_t COLUMNS_TOP_GAP = 3;   // below the upper half
// Seven columns have six gaps of COLUMN_GAP between them, 6 * 2 = 12, so the two values change
// together. At a content width of 1000 a column is (1000 - 12) / 7 = 141 wide, and the seventh
// runs from 6 * 143 = 858 to 998.
constexpr int32_t COLUMN_SPACE = 12;     // what the seven columns leave of the width
constexpr int32_t INSET = 2;             // the column's texts and grid from its edges
// The three heading lines above the grid end at INSET + 3 * 14 - 1 = 43, which leaves ten pixels.
// A font step adds 6 to the headings but 4 to this top, so the gap shrinks by two per step.
constexpr int32_t GRID_TOP = 54;         // the lineup grid's top, and 4 per font step
constexpr int32_t GRID_TOP_PER_FONT_STEP = 4;
constexpr int32_t SMALL_LINE = 14;       // the small texts' line, and 2 per font step
constexpr int32_t SMALL_LINE_PER_FONT_STEP = 2;
constexpr int32_t ROW_EXTRA = 3;         // a lineup row is a small line and this
constexpr int32_t SIDE_COLUMN = 14;
// The position box keeps room for "1B" and its arrow; the name takes the
// rest and is shortened with "..." where it must be.
constexpr int32_t POSITION_COLUMN = 34;
constexpr int32_t POSITION_PER_FONT_STEP = 4;
// Has to agree with the row counter in build_seven_day_settings: the title is row 0, the settings
// rows 1 to 5, the gap row 6 and the buttons rows 7 and 8. One more entry in SETTING_ROWS needs
// one more row here.
constexpr int32_t SETTINGS_ROWS = 9;     // the title, five settings, a gap and two buttons

// The settings' rows: label, command, the field's value and the items.
struct SETTING_ROW {
    const char* label;
    int32_t code;
    // A pointer to member, so that one constant table serves whichever team the page shows; the
    // settings loop reads it as team->*field.
    uint8_t TEAM::*field;
    // The values must be 1 and 0, because the loop reduces the field to one of these two before it
    // selects an item.
    WM_LIST_ITEM items[2];
};
// The entries appear from top to bottom in this order. The code and the field of an entry must
// belong to the same setting: the box shows the field, but a choice travels as the code.
const SETTING_ROW SETTING_ROWS[] = {
    {"Use 7-day lineups", TEAM_CODE_USE_SEVEN_DAY_LINEUPS, &TEAM::use_seven_day_lineups,
     {{"YES", 1}, {"No, use normal lineups", 0}}},
    {"Allow use of alternative lineup", TEAM_CODE_SEVEN_DAY_ALLOW_ALTERNATIVE, &TEAM::allow_alternative_lineup,
     {{"YES, if handedness doesn't match", 1}, {"No, stick to daily lineups", 0}}},
    {"Allow use of depth chart", TEAM_CODE_SEVEN_DAY_ALLOW_DEPTH_CHART, &TEAM::allow_depth_chart_subs,
     {{"YES, allow starting subs", 1}, {"No starting subs allowed", 0}}},
    {"Sit starting pitcher if tired", TEAM_CODE_SEVEN_DAY_SIT_TIRED_STARTER, &TEAM::sit_tired_starter,
     {{"YES, allow SP sub", 1}, {"No, force start", 0}}},
    {"Clear lineup after use", TEAM_CODE_SEVEN_DAY_CLEAR_AFTER_USE, &TEAM::clear_lineup_after_use,
     {{"YES", 1}, {"No", 0}}},
};

// The roster's choices outlive the page, which is rebuilt after every
// change.
SMALL_PLAYER_LIST_SETTINGS seven_day_list_settings;

// A negative modifier counts as zero, so the layout grows with the font but does not shrink below
// its base sizes: -2 gives 0 and a small line of 14, 3 gives 3 and a line of 14 + 2 * 3 = 20.
int32_t font_step()
{
    return std::max<int32_t>(gs_font_size_modifier, 0);
}

// The result is a std::string, which takes its own copy of the characters before the local
// upper_text is destroyed.
std::string upper(const char* text)
{
    KELM_STRING upper_text(text);
    upper_text.to_upper();
    return upper_text.c_str();
}

// "Friday, 7/4/2014".
std::string day_heading(const CALENDAR_DATE& date)
{
    return std::string(weekday_text(date, true)) + ", " + std::to_string(date.month) + "/" +
           std::to_string(date.day) + "/" + std::to_string(date.year);
}

// A right or bottom edge that falls before the left or top one is pulled up to it, so a very
// narrow column gives a minimal rectangle and not an inverted one. The result is null when the
// label could not be made.
WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, int32_t left, int32_t top, int32_t right, int32_t bottom,
                     const char* style, const std::string& text)
{
    auto* label = make_widget<WM_SCRIPT>(
        parent, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(left, top, std::max(right, left), std::max(bottom, top)),
                                .style = style,
                                .text = text.c_str()});
    if (label)
        label->elide = true;
    return label;
}

// A name button that opens the player's page (his action menu on the
// secondary click); a drag source of the given kind when drag_kind >= 0.
// Corners in its parent; a grid cell places it itself.
WM_BUTTON* name_button(const PLAYER& player, const std::string& caption, int32_t drag_kind, int32_t left = 0,
                       int32_t top = 0, int32_t right = -1, int32_t bottom = -1)
{
    // The nothrow form returns null when memory runs out, which the check below turns into a log
    // entry and a null result; callers have to test for it.
    auto* button = new (std::nothrow) WM_BUTTON(skin_style(STYLE_VERDANA_BLUE_SMALL_BUTTON), clamp16(left),
                                                clamp16(top), clamp16(right), clamp16(bottom),
                                                caption.c_str(), nullptr, &APP_FRAMEWORK::global_handle_callback,
                                                widget_code(LINK_PLAYER), player.id, WM_BUTTON_EVENT_CLICK);
    if (!button) {
        log_failed_widget("WM_BUTTON", "it could not be made");
        return nullptr;
    }
    // The constructor above wires the main click; these three fields wire the secondary one. Both
    // carry the player's id, not a pointer to him.
    button->click_handler = &APP_FRAMEWORK::global_handle_callback;
    button->click_code = LINK_PLAYER_MENU;
    button->click_argument = player.id;
    button->button_flags = WM_BUTTON_LEFT_JUSTIFY;
    button->elide = true;
    // The opposing starter is passed with -1 and so cannot be dragged into a lineup, while the
    // planned players are passed with their weekday, 1 to 7.
    if (drag_kind >= 0)
        make_roster_drag_source(button, player.id, drag_kind);
    return button;
}

// Made without a parent, since the caller places it in a grid cell. The value goes out with the
// command: the day buttons pass their weekday, the two buttons for all lineups pass 0.
WM_BUTTON* small_button(const char* caption, int32_t code, int32_t value, bool enabled)
{
    auto* button = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL, .caption = caption, .code = code, .value = value});
    if (button)
        button->set_enabled(enabled);
    return button;
}

}  // namespace

// Builds the page from top to bottom in one pass. The order matters: the active list and the
// week's games are brought up to date first, because the roster panel and the day columns are
// built from them.
void TEAM_PAGE::create_7_day_lineups_view()
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!team || !world)
        return;
    // The entries point at widgets of the previous build, so they must go before the columns
    // register their new ones.
    drop_cells.clear();
    build_scout_menu();
    team->build_active_list(false);
    SEVEN_DAY_GAME week[TEAM_SEVEN_DAYS];
    // Fills week with each day's date, opponent and starter, and updates the per-day flags on the
    // team that the columns read below. The array lives on the stack and is used only while the
    // columns are built.
    team->refresh_seven_day_games(world->current_date, week);
    mark_seven_day_players(*team);

    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    seven_day_list_settings.kind = SMALL_LIST_FIXED_ACTIVE;
    // The list keeps its first row across a rebuild only while keep_list_settings is set;
    // otherwise the position is reset, as these settings are static and would carry over from the
    // previous visit.
    if (!player_list_state().keep_list_settings)
        seven_day_list_settings.first_row = -1;
    // Both sizes are kept at 1 or more for tiny frames, and a shown_scout below 1 is handed over
    // as -1. If the panel cannot be made, the settings and the columns are still built.
    auto* list = new (std::nothrow)
        SMALL_PLAYER_LIST_PANEL(0, 0, clamp16(std::max(width / 2 - HALF_GAP, 1)), clamp16(std::max(height / 2 - 1, 1)),
                                team, shown_scout >= 1 ? shown_scout : -1, &seven_day_list_settings, false);
    if (list) {
        frame->add_child(list, true);
        small_list_panel = list;
    }
    build_seven_day_settings(width / 2, 0, width - 1, height / 2 - 1);
    const int32_t column_width = std::max((width - COLUMN_SPACE) / TEAM_SEVEN_DAYS, 1);
    // Weekdays run from 1 for Sunday to 7 for Saturday, while the arrays are indexed by weekday -
    // 1: Friday is weekday 6 and index 5. The columns keep this order whatever today is, so today
    // may be any of them.
    const int32_t today = world->current_date.get_weekday();
    for (int32_t weekday = 1; weekday <= TEAM_SEVEN_DAYS; ++weekday) {
        const int32_t left = (weekday - 1) * (column_width + COLUMN_GAP);
        build_seven_day_column(weekday, week[weekday - 1], weekday == today, left, height / 2 + COLUMNS_TOP_GAP,
                               left + column_width - 1, height - 1);
    }
}

void TEAM_PAGE::build_seven_day_settings(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const int16_t weights[2] = {1, 1};
    WM_GRID* grid = create_styled_grid_with_background(
        frame, clamp16(left), clamp16(top), clamp16(std::max(right, left)), clamp16(std::max(bottom, top)), 1,
        weights, SETTINGS_ROWS, skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return;
    }
    frame->add_child(grid, true);
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), upper("7-Day Lineups Settings").c_str());
    // The grid starts with one column so that the title spans the full width; the rows added from
    // here on have two, the label and its box.
    grid->set_columns(2, weights);
    // Without control of the team the boxes and buttons are still built and show the current
    // values, but they are disabled.
    const bool editable = may_act_for_team();
    int32_t row = 1;
    for (const SETTING_ROW& setting : SETTING_ROWS) {
        grid->add_text_cell(0, row, skin_style(STYLE_PANEL_PROFILE_LABEL), setting.label);
        auto* box = make_widget<WM_LIST_BOX>(
            nullptr, WM_LIST_BOX_LAYOUT{.rect = {0, 0, 2, 2},
                                        .item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                        .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                        .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                        .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                        .items = setting.items,
                                        .item_count = 2,
                                        .selected_value = team->*setting.field ? 1 : 0,
                                        .code = setting.code});
        if (box && put_in_cell(grid, GRID_COLUMN{1}, GRID_ROW{row}, box))
            box->set_enabled(editable);
        ++row;
    }
    ++row;  // a gap before the buttons
    const struct {
        const char* caption;
        int32_t code;
    } buttons[] = {{"Clear all Lineups", TEAM_CODE_CLEAR_SEVEN_DAY_LINEUPS},
                   {"Auto-fill all lineups", TEAM_CODE_AUTO_FILL_SEVEN_DAY_LINEUPS}};
    for (const auto& shown : buttons)
        if (WM_BUTTON* button = small_button(shown.caption, shown.code, 0, editable))
            put_in_cell(grid, GRID_COLUMN{1}, GRID_ROW{row++}, button);
}

// The column is a label with empty text that serves as the container: its headings, grid and tint
// are its children, placed from its own corner. It gets a date and a game line, then on a game day
// the opposing starter and the grid.
void TEAM_PAGE::build_seven_day_column(int32_t weekday, const SEVEN_DAY_GAME& game, bool today, int32_t left,
                                       int32_t top, int32_t right, int32_t bottom)
{
    auto* column = make_widget<WM_SCRIPT>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(left, top, std::max(right, left), std::max(bottom, top)),
                               .style = STYLE_BOX_STATS,
                               .text = ""});
    if (!column)
        return;
    // The corners are inclusive, hence the + 1: a column from 0 to 140 is 141 wide, and its texts
    // end at 141 - 1 - 2 = 138.
    const int32_t width = right - left + 1;
    const int32_t height = bottom - top + 1;
    // Today's column stands out in a light tint that keeps its texts and
    // name buttons readable.
    if (today)
        make_widget<WM_SCRIPT>(column, WM_LABEL_LAYOUT{.rect = {1, 1, std::max(width - 2, 1), std::max(height - 2, 1)},
                                                      .style = STYLE_TODAY_COLUMN_BACKGROUND,
                                                      .text = ""});
    const int32_t line = SMALL_LINE + SMALL_LINE_PER_FONT_STEP * font_step();
    const int32_t text_right = width - 1 - INSET;
    add_label(column, INSET, INSET, text_right, INSET + line - 1,
              today ? STYLE_VERDANA_RED_BOLD_SMALL : STYLE_VERDANA_BLACK_SMALL, day_heading(game.date));
    const int32_t day = weekday - 1;
    // An off-day ends here with two lines of text, so it has no drop cells and no buttons. A
    // lineup stored for that day is left as it is but is not shown.
    if (!team->seven_day_game_days[day]) {
        add_label(column, INSET, INSET + line, text_right, INSET + 2 * line - 1, STYLE_VERDANA_BLACK_BOLD_SMALL,
                  "Off-day!");
        return;
    }
    // An opponent that is not found leaves just "vs " or "at " on the line.
    const TEAM* opponent = current_database->get_team(game.opponent_id);
    const std::string versus =
        std::string(game.home ? "vs " : "at ") + (opponent ? opponent->get_team_name(false) : "");
    add_label(column, INSET, INSET + line, text_right, INSET + 2 * line - 1, STYLE_VERDANA_BLACK_BOLD_SMALL, versus);
    // The hand in the caption comes from the day's flag on the team, not from the starter's own
    // record, so it agrees with the hand the paste button uses. That flag is also set when no
    // starter is known.
    if (const PLAYER* starter = team_view_player(game.opposing_starter)) {
        const std::string caption = std::string(team->seven_day_vs_rhp[day] ? "vs. RHP" : "vs. LHP") + " " +
                                    starter->get_short_name(true).c_str();
        if (WM_BUTTON* button =
                name_button(*starter, caption, -1, INSET, INSET + 2 * line, text_right, INSET + 3 * line - 1))
            column->add_child(button, true);
    } else {
        add_label(column, INSET, INSET + 2 * line, text_right, INSET + 3 * line - 1, STYLE_VERDANA_BLACK_SMALL,
                  "Unknown Starter");
    }
    build_seven_day_grid(weekday, column, width, height);
}

// The day's nine spots, its starter and its two buttons.
void TEAM_PAGE::build_seven_day_grid(int32_t weekday, WM_SCREEN_OBJECT* column, int32_t width, int32_t height)
{
    const int32_t day = weekday - 1;
    const int32_t grid_top = GRID_TOP + GRID_TOP_PER_FONT_STEP * font_step();
    const int32_t row_height = SMALL_LINE + SMALL_LINE_PER_FONT_STEP * font_step() + ROW_EXTRA;
    // The negative entries carry the widths of the side and position columns, and the name in the
    // middle takes what is left. At font step 2 the position column is 34 + 4 * 2 = 42.
    const int16_t weights[3] = {-SIDE_COLUMN, 10,
                                int16_t(-(POSITION_COLUMN + POSITION_PER_FONT_STEP * font_step()))};
    WM_GRID* grid = create_grid_with_background(
        column, clamp16(INSET), clamp16(grid_top), clamp16(std::max(width - 1 - INSET, INSET)),
        clamp16(std::max(height - 1 - INSET, grid_top)), clamp16(row_height), 3, weights,
        skin_style(STYLE_GRID_LINEUP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return;
    }
    column->add_child(grid, true);
    const bool editable = may_act_for_team();
    const bool with_dh = team->seven_day_uses_dh[day] != 0;
    for (int32_t spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot) {
        const LINEUP_SPOT& placed = team->seven_day_lineups[day][spot];
        // Names the day and the spot, so that a drop on this cell can be traced back to the one
        // entry of seven_day_lineups it should change.
        const DROP_CELL cell{DROP_CELL_SEVEN_DAY, day, spot, 0};
        const PLAYER* player = team_view_player(placed.player_id);
        // An empty spot still registers its middle cell, with player id 0, so that a player can be
        // dropped there. It gets no position box, as there is nobody to give a position.
        if (!player) {
            grid->add_text_cell(0, spot, skin_style(STYLE_VERDANA_BLACK_SMALL_LEFT), "");
            drop_cells.add(grid->add_text_cell(1, spot, skin_style(STYLE_VERDANA_BLACK_SMALL_LEFT), ""), 0, weekday,
                           cell);
            grid->add_text_cell(2, spot, skin_style(STYLE_VERDANA_BLACK_SMALL_LEFT), "");
            continue;
        }
        grid->add_text_cell(0, spot, skin_style(STYLE_VERDANA_BLACK_SMALL_LEFT), bats_text(player->bats, false));
        WM_BUTTON* button = name_button(*player, player->get_short_name(false).c_str(), weekday);
        // Registered only once the button sits in the grid, so that drop_cells does not point at a
        // button that was not placed.
        if (button && put_in_cell(grid, GRID_COLUMN{1}, GRID_ROW{spot}, button))
            drop_cells.add(button, player->id, weekday, cell);
        if (WM_LIST_BOX* box = create_position_command_menu(day, spot, placed.position, with_dh)) {
            put_in_cell(grid, GRID_COLUMN{2}, GRID_ROW{spot}, box);
            box->set_enabled(editable);
        }
    }
    // The rows from here on use a single column over the whole width. With nine spots the heading
    // is row 9, the starter row 10, the gap row 11 and the buttons rows 12 and 13.
    grid->set_columns(1, nullptr);
    int32_t row = TEAM_LINEUP_SPOTS;
    grid->add_text_cell(0, row++, skin_style(STYLE_VERDANA_BLACK_BOLD_SMALL), "Starting Pitcher:");
    // The starter has no batting spot, so -1 stands in the spot's place and the kind tells it from
    // the lineup cells.
    const DROP_CELL starter_cell{DROP_CELL_SEVEN_DAY_EXTRA, day, -1, 0};
    // The caption joins the throwing hand and "HP": a right-hander reads "RHP D.Kirouac". Without
    // a starter, the text cell in the other branch becomes the drop target.
    if (const PLAYER* starter = team_view_player(team->seven_day_starters[day])) {
        const std::string caption =
            std::string(throws_text(starter->throws, false)) + "HP " + starter->get_short_name(false).c_str();
        WM_BUTTON* button = name_button(*starter, caption, weekday);
        if (button && put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, button))
            drop_cells.add(button, starter->id, weekday, DROP_CELL{DROP_CELL_SEVEN_DAY_EXTRA, day, -1, 1});
    } else {
        drop_cells.add(grid->add_text_cell(0, row, skin_style(STYLE_VERDANA_BLACK_SMALL_LEFT), "Drag&Drop SP here."),
                       0, weekday, starter_cell);
    }
    row += 2;  // the starter, and a gap before the buttons
    if (WM_BUTTON* clear = small_button("Clear Lineup", TEAM_CODE_CLEAR_SEVEN_DAY_LINEUP, weekday, editable))
        put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row++}, clear);
    const std::string paste = std::string("Paste LU vs. ") + (team->seven_day_vs_rhp[day] ? "vs. RHP" : "vs. LHP");
    if (WM_BUTTON* button = small_button(paste.c_str(), TEAM_CODE_PASTE_SEVEN_DAY_LINEUP, weekday, editable))
        put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, button);
}
