// The pitching staff view: under the team's pitchers, the rotation's six
// slots with each starter's season line and pitch count limit, the rotation
// settings below them and the bullpen on the right (team_bullpen_view.cpp).
// Every drop-down and edit sends the page's commands; the rotation's name
// cells go into the page's drop cells, so that a pitcher dragged onto a
// slot takes it.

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
#include "pages/team/team_staff_cells.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/app/app_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr int32_t STRIP_GAP = 4;        // between the player list and the grids
// Added to a third of the width: a content width of 1208 gives (1208 - 8) / 3 + 30 = 430 for the
// right edge of the left-hand grids.
constexpr int32_t ROTATION_RIGHT_EXTRA = 30;
constexpr int32_t ROTATION_ROWS = 7;    // the header and the six slots
constexpr int32_t ROTATION_SHORTEN = 12;
constexpr int32_t SETTINGS_GAP = 6;
constexpr int32_t ROW_INSET = 2;        // rows are the standard height less this
// The width at the normal font; larger fonts add 5 a step, so two steps make it 45.
constexpr int32_t PITCH_COUNT_COLUMN = 35;
constexpr int32_t PITCH_COUNT_PER_FONT_STEP = 5;
constexpr int32_t PITCH_COUNT_LENGTH = 4;
constexpr int32_t SPACER_COLUMN = 4;
constexpr int32_t NARROW_COLUMN = 18;
constexpr int32_t NARROW_PER_FONT_STEP = 2;
// Number, throwing hand, name, GS, W, L, IP, ERA, a spacer and the pitch count. The weights, the
// captions and the cell numbers in build_rotation_grid all depend on this order.
constexpr int16_t ROTATION_COLUMNS = 10;
constexpr int32_t ROTATION_GROUP = 1;   // the staff's role group of the rotation

// The list is passed on with ROTATION_SLOTS as its length, so it needs one entry for each slot.
constexpr WM_LIST_ITEM ROTATION_SIZES[] = {{"1-Man Rotation", 1}, {"2-Man Rotation", 2}, {"3-Man Rotation", 3},
                                           {"4-Man Rotation", 4}, {"5-Man Rotation", 5}, {"6-Man Rotation", 6}};
// The value, not the position, is what the team stores: the last entry stands for mode 0.
constexpr WM_LIST_ITEM ROTATION_MODES[] = {
    {"Strict Order", 1}, {"Strict, on occasion highest rested", 2}, {"Always start highest rested", 0}};
constexpr WM_LIST_ITEM YES_NO[] = {{"YES", 1}, {"No", 0}};

// A font smaller than normal counts as step 0, so the fixed columns do not shrink below their base
// width.
int32_t font_step()
{
    return std::max<int32_t>(gs_font_size_modifier, 0);
}

// Returns a copy, because the buffer of the local string is gone once the function ends.
std::string upper(const char* text)
{
    KELM_STRING upper_text(text);
    upper_text.to_upper();
    return upper_text.c_str();
}

// The manager's item is offered only when the team has one and the league
// plays with complete coaching staffs.
bool manager_offered(const TEAM& team)
{
    // The checks run from left to right: without a database there is no world, and the coach is
    // looked up only after a world and a positive id are known.
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.complete_coaching && team.manager > 0 &&
           current_database->get_coach(team.manager) != nullptr;
}

// Puts a drop-down into the second column of a settings row, with a size of at least 2 by 2 even
// when the frame leaves no room. The entry is selected by its value. The callers below ignore the
// result, so if a box can't be made its label stands alone and the other rows are still built.
WM_LIST_BOX* settings_box(WM_GRID* grid, int32_t row, int32_t width, int32_t height, const WM_LIST_ITEM* items,
                          int32_t count, int32_t selected, int32_t code, bool enabled)
{
    auto* box = make_widget<WM_LIST_BOX>(nullptr, WM_LIST_BOX_LAYOUT{.rect = {0, 0, std::max(width, 2), std::max(height, 2)},
                                                                   .item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                                   .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                                   .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                                   .alternate_item_style =
                                                                       STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                                   .items = items,
                                                                   .item_count = count,
                                                                   .selected_value = selected,
                                                                   .code = code});
    if (!box)
        return nullptr;
    box->set_enabled(enabled);
    return put_in_cell(grid, GRID_COLUMN{1}, GRID_ROW{row}, box) ? box : nullptr;
}

}  // namespace

// Lays out the view from top to bottom: the rotation grid under the player list, the settings
// under the grid, then the bullpen. Whether the user may act for the team is asked once and handed
// on, so that the menu, the edits and the drop-downs agree.
void TEAM_PAGE::create_pitching_staff_view()
{
    if (!team)
        return;
    // The list is emptied before build_rotation_grid fills it; otherwise the cells of an earlier
    // build would stay in it as drop targets.
    drop_cells.clear();
    const bool editable = may_act_for_team();
    if (editable)
        build_staff_action_menu();
    team->build_active_list(false);
    const int32_t width = frame->get_content_width();
    const int32_t top = usable_view_height + STRIP_GAP;
    const int32_t right = (width - 8) / 3 + ROTATION_RIGHT_EXTRA;
    // With rows of 20 the grid ends 7 * 20 - 12 = 128 below its top, and the settings begin 6
    // further down.
    const int32_t bottom = top + ROTATION_ROWS * team_view_row_height() - ROTATION_SHORTEN;
    build_rotation_grid(0, top, right, bottom, editable);
    build_rotation_settings(0, bottom + SETTINGS_GAP, right, frame->get_content_height() - 1, editable);
    // The candidates are gathered before the bullpen view is created.
    list_bullpen_candidates(*team, &candidate_players);
    create_bullpen_view();
}

// Called only when the user may act for the team; for others the toolbar gets no such button.
void TEAM_PAGE::build_staff_action_menu()
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON,
                                                            .caption = "Action",
                                                            .direction = WM_MENU_ABOVE});
    if (!menu || !menu->popup)
        fatal_error_exit("TEAM_PAGE::create_pitching_staff_view - unable to create menu");
    menu->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_ASK_BENCH_COACH_STAFF), 0, false,
                          "Ask Bench Coach for Staff ");
    // Without a manager on offer the menu has two items instead of three.
    if (manager_offered(*team))
        menu->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_ASK_MANAGER_STAFF), 0, false,
                              "Ask Manager for Staff ");
    menu->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_CLEAR_PITCHING_STAFF), 0, true,
                          "Clear Pitching Staff");
    // The popup is placed after the last item, when their number is settled.
    menu->position_popup();
    frame->add_toolbar_button(menu);
}

// The six slots whatever the rotation's size; the next starter's number in
// the title style. A slot whose id names nobody is an empty slot.
void TEAM_PAGE::build_rotation_grid(int32_t left, int32_t top, int32_t right, int32_t bottom, bool editable)
{
    // "#" and "T" take a fixed narrow column and the name gives the earned
    // run average some of its share, so that the counts keep room for their
    // digits on a narrow screen; the long name is shortened with "...".
    const int16_t narrow = int16_t(-(NARROW_COLUMN + NARROW_PER_FONT_STEP * font_step()));
    // Negative weights are fixed widths and positive ones are shares of what is left. The shares
    // add up to 25, so the name gets 10 / 25 or two fifths. At font step 2 the narrow columns are
    // 18 + 2 * 2 = 22 wide.
    const int16_t weights[ROTATION_COLUMNS] = {
        narrow, narrow, 10, 2, 2, 2, 4, 5, int16_t(-SPACER_COLUMN),
        int16_t(-(PITCH_COUNT_COLUMN + PITCH_COUNT_PER_FONT_STEP * font_step()))};
    // The header and the six slots share the grid's height, so that every
    // slot shows without a scroll bar.
    WM_GRID* grid = create_styled_grid_with_background(
        frame, clamp16(left), clamp16(top), clamp16(std::max(right, left)), clamp16(std::max(bottom, top)),
        ROTATION_COLUMNS, weights, ROTATION_ROWS, skin_style(STYLE_GRID_LINEUP), skin_style(STYLE_BLANK));
    // A missing grid is logged and skipped, and the caller goes on with the settings and the
    // bullpen.
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return;
    }
    frame->add_child(grid, true);
    // Captions for the columns 3 to 9; the empty one belongs to the spacer before the pitch count.
    const char* counts[] = {"GS", "W", "L", "IP", "ERA", "", "PCnt"};
    staff_title(grid, 0, 0, STYLE_GRID_TITLE, "#");
    staff_title(grid, 1, 0, STYLE_GRID_TITLE, "T");
    staff_title(grid, 2, 0, STYLE_GRID_TITLE_LEFT, upper("Starting Rotation").c_str());
    for (int32_t c = 0; c < 7; ++c)
        staff_title(grid, 3 + c, 0, STYLE_GRID_TITLE_SMALL_RIGHT, counts[c]);
    mark_rotation_players(*team);
    for (int32_t slot = 0; slot < ROTATION_SLOTS; ++slot) {
        // Slots count from 0 but rows from 1, below the header. The row is also the number shown,
        // and next_starter_slot counts the same way: for slot 2 it is 3.
        const int32_t row = slot + 1;
        grid->add_text_cell(0, row, skin_style(row == team->next_starter_slot ? STYLE_GRID_TITLE : STYLE_GRID_ENTRY),
                            std::to_string(row).c_str());
        PLAYER* pitcher = staff_player(team->pitching_slots[slot]);
        if (!pitcher) {
            grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY), "");
            // An empty slot is a drop target too, entered with player id 0, so that a pitcher can
            // be dragged into it. Its last value is 0, where a filled slot has 1.
            drop_cells.add(grid->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY), ""), 0, ROTATION_GROUP,
                           DROP_CELL{DROP_CELL_PITCHING, ROTATION_GROUP, slot, 0});
            for (int32_t c = 3; c <= 5; ++c)
                grid->add_text_cell(c, row, skin_style(STYLE_GRID_ENTRY_RIGHT), "");
            // The pitch count edit carries a pitcher's id as its value, so a slot without a
            // pitcher gets none.
            continue;
        }
        // Must come before the next lines: the totals they read are a reference into the player,
        // filled here for the team's league and the regular season.
        pitcher->calc_pitching_stats(team->league_id, 0, 0, SPLIT_REGULAR_SEASON, team->sub_league_id);
        const PITCHING_STATS& line = pitcher->pitching_totals;
        grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY), throws_text(pitcher->throws, false));
        drop_cells.add(staff_name_button(grid, 2, row, *pitcher, ROTATION_GROUP), pitcher->id, ROTATION_GROUP,
                       DROP_CELL{DROP_CELL_PITCHING, ROTATION_GROUP, slot, 1});
        // Six values for the columns 3 to 8, the last one empty for the spacer; column 9 takes the
        // edit.
        const std::string values[] = {std::to_string(line.gs), std::to_string(line.w), std::to_string(line.l),
                                      innings_text(line), decimal_to_text(2, line.era), ""};
        for (int32_t c = 0; c < 6; ++c)
            grid->add_text_cell(3 + c, row, skin_style(STYLE_GRID_ENTRY_RIGHT), values[c].c_str());
        // The pitcher's id travels with the edit, so a changed count is tied to the man and not to
        // his slot. The 2 by 2 rectangle is just a starting size for the cell.
        auto* edit = make_widget<WM_TEXT_EDIT>(
            nullptr, WM_TEXT_EDIT_LAYOUT{.rect = {0, 0, 2, 2},
                                         .text = std::to_string(pitcher->strategy_pitch_count).c_str(),
                                         .maximum_length = editable ? PITCH_COUNT_LENGTH : 0,
                                         .code = TEAM_CODE_BULLPEN_PITCH_COUNT,
                                         .value = pitcher->id});
        // The row keeps its texts even if the edit can't be made.
        if (!edit)
            continue;
        edit->report_changes = 1;
        edit->set_editable(editable);
        put_in_cell(grid, GRID_COLUMN{9}, GRID_ROW{row}, edit);
    }
}

// The grid starts with one column so that the title takes the full width, and is split in two
// before the labels are added.
void TEAM_PAGE::build_rotation_settings(int32_t left, int32_t top, int32_t right, int32_t bottom, bool editable)
{
    const int16_t weights[2] = {4, 7};
    // With a standard row of 20 the rows here are 18 high and the drop-downs 16, as the inset is
    // taken off twice.
    const int32_t row_height = team_view_row_height() - ROW_INSET;
    WM_GRID* grid = create_grid_with_background(
        frame, clamp16(left), clamp16(top), clamp16(std::max(right, left)), clamp16(std::max(bottom, top)),
        clamp16(row_height), 1, weights, skin_style(STYLE_GRID_DEFAULT_ONLY_USED), skin_style(STYLE_BLANK));
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return;
    }
    frame->add_child(grid, true);
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), upper("Rotation Settings").c_str());
    // Has to stand between the title and the labels: from here on a row has a label in column 0
    // and a drop-down in column 1.
    grid->set_columns(2, weights);
    // The order fixes the rows 1 to 4, and the settings_box calls below name the same rows by
    // number.
    const char* labels[] = {"Rotation Size", "Next Starter", "Rotation Mode", "Allow SP in Relief"};
    for (int32_t i = 0; i < 4; ++i)
        grid->add_text_cell(0, i + 1, skin_style(STYLE_PANEL_PROFILE_LABEL), labels[i]);
    // "k - J. Smith" for a filled slot, the number alone for an empty one.
    std::string starter_texts[ROTATION_SLOTS];
    // The items point into starter_texts, so those strings must live as long as the items are used
    // and must not change once their pointer is taken.
    WM_LIST_ITEM starters[ROTATION_SLOTS];
    // Keeps the loop inside the two arrays whatever the team holds: 0 becomes 1, and 9 becomes
    // ROTATION_SLOTS.
    const int32_t size = std::clamp<int32_t>(team->rotation_size, 1, ROTATION_SLOTS);
    for (int32_t slot = 0; slot < size; ++slot) {
        starter_texts[slot] = std::to_string(slot + 1);
        // With J. Smith in slot 2 the text is "3 - J. Smith"; if the id names nobody it stays "3".
        if (const PLAYER* pitcher = staff_player(team->pitching_slots[slot]))
            starter_texts[slot] += std::string(" - ") + pitcher->get_short_name(true).c_str();
        // The pointer is taken after the name has been appended, since appending may move the
        // string's buffer. The value counts from 1, like next_starter_slot.
        starters[slot] = WM_LIST_ITEM{starter_texts[slot].c_str(), slot + 1};
    }
    const int32_t box_width = (right - left + 1) / 2;
    const int32_t box_height = row_height - ROW_INSET;
    settings_box(grid, 1, box_width, box_height, ROTATION_SIZES, ROTATION_SLOTS, team->rotation_size,
                 TEAM_CODE_ROTATION_SIZE, editable);
    settings_box(grid, 2, box_width, box_height, starters, size, team->next_starter_slot, TEAM_CODE_NEXT_STARTER,
                 editable);
    settings_box(grid, 3, box_width, box_height, ROTATION_MODES, 3, team->rotation_mode, TEAM_CODE_ROTATION_MODE,
                 editable);
    // The flag is turned into 1 or 0 to match the values in YES_NO.
    settings_box(grid, 4, box_width, box_height, YES_NO, 2, team->allow_sp_in_relief ? 1 : 0,
                 TEAM_CODE_ALLOW_SP_IN_RELIEF, editable);
}
