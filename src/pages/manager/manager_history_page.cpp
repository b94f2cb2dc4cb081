/*
 * Shows the active manager's past on three tabs: seasons, achievements and transactions.
 * create_page builds the frame, title and logo, then exactly one view for the chosen tab, each
 * filling a grid from rows that the model side prepares. Choosing another tab does not rebuild the
 * view in place: handle_page opens a new page for it. The tab also travels in the page link after
 * the user id, so writing and reading must keep that order. The views use the manager and the
 * frame without checking them, so they may only be called from create_page after its checks.
 */
#include "pages/manager/manager_history_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_history_texts.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "platform/clamp16.h"
#include "platform/image.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t TITLE_LOGO_SIZE = 150;
// Given to the frame as its code, though handle_page recognises the frame by its pointer and does
// not compare this number.
constexpr int32_t CODE_TAB = 1;

// Null when there is no database or no active manager. create_page stops on null, and the views
// rely on that.
HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// A tab item the page does not know shows the transactions.
int32_t known_tab(int32_t tab)
{
    return tab == MANAGER_HISTORY_TAB_SEASONS || tab == MANAGER_HISTORY_TAB_ACHIEVEMENTS
               ? tab
               : MANAGER_HISTORY_TAB_TRANSACTIONS;
}

// Any look without a case of its own, including the plain one, gets the ordinary entry style.
const char* look_style(HISTORY_LOOK look)
{
    switch (look) {
    case HISTORY_LOOK_BAD: return STYLE_GRID_ENTRY_VERY_LOW_VALUE;
    case HISTORY_LOOK_MIDDLE: return STYLE_GRID_ENTRY_MEDIUM_VALUE;
    case HISTORY_LOOK_GOOD: return STYLE_GRID_ENTRY_VERY_HIGH_VALUE;
    default: return STYLE_GRID_ENTRY;
    }
}

}  // namespace

// Both tab fields are kept equal; the chosen tab goes through known_tab first, so later code meets
// only the three known values.
MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE(int32_t shown_tab) : PAGE_BASE(MANAGER_HISTORY_PAGE_ID)
{
    tab_item_id = known_tab(shown_tab);
    tab_id = tab_item_id;
}

MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE(DATA_DEVICE* link) : PAGE_BASE(MANAGER_HISTORY_PAGE_ID)
{
    // Set before the first read, so that the two tab fields agree even when the constructor
    // returns early.
    tab_id = tab_item_id;
    if (!link || !read_long(link, &user_id)) {
        user_id = -1;
        error_msgbox("MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE - unable to read user id from page link");
        return;
    }
    int32_t stored = MANAGER_HISTORY_TAB_TRANSACTIONS;
    // A link that ends after the user id is no error: the tab simply keeps its initial value.
    if (read_long(link, &stored))
        tab_item_id = known_tab(stored);
    tab_id = tab_item_id;
}

// Writes the user id and then the tab, the order in which the link constructor reads them. A
// failure on the user id is fatal, while a failure on the tab is only reported through the return
// value.
bool MANAGER_HISTORY_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, user_id))
        fatal_error_exit("MANAGER_HISTORY_PAGE::write_to_page_link - unable to write user id to page link");
    return write_long(link, tab_item_id);
}

int32_t MANAGER_HISTORY_PAGE::monitor()
{
    return monitor_with_help(0);
}

int32_t MANAGER_HISTORY_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t)
{
    // Every event from the frame counts as a tab choice, whatever its code. The selected id is one
    // of the tab values given in create_page, and the result tells the caller that the page is
    // being switched.
    if (frame && object == frame) {
        if (!open_page<MANAGER_HISTORY_PAGE>(frame->selected_id))
            fatal_error_exit("MANAGER_HISTORY_PAGE::handle_page - unable to create page");
        return WM_RESULT_SWITCH;
    }
    HUMAN_MANAGER* manager = current_manager();
    // The box exists only on the achievements tab, so its pointer is tested before the sender is
    // compared with it. The new state is stored in the manager at once.
    if (code == MANAGER_HISTORY_CODE_NOTIFY && manager && notify_box && object == notify_box)
        set_achievement_notices(*manager, notify_box->is_checked());
    return WM_RESULT_NONE;
}

void MANAGER_HISTORY_PAGE::create_page()
{
    // Cleared before anything can return, because handle_page compares senders with these pointers
    // and the tabs do not all make a check box.
    frame = nullptr;
    table = nullptr;
    notify_box = nullptr;
    HUMAN_MANAGER* manager = current_manager();
    if (!manager)
        return;
    // The last argument ties a tab to its view; the position in the array only sets the order
    // shown.
    set_panel_tab(&tabs[0], "Manager History", 0, MANAGER_HISTORY_TAB_SEASONS);
    set_panel_tab(&tabs[1], "Achievements", 0, MANAGER_HISTORY_TAB_ACHIEVEMENTS);
    set_panel_tab(&tabs[2], "GM Transactions History", 0, MANAGER_HISTORY_TAB_TRANSACTIONS);
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                              .tabs = tabs,
                                                              .tab_count = 3,
                                                              .selected_id = tab_item_id,
                                                              .code = CODE_TAB});
    if (!frame)
        fatal_error_exit("MANAGER_HISTORY_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    // The second half of the title comes from the frame, so the frame must be made first.
    const std::string title = std::string(manager->get_full_name(false).c_str()) + " " + frame->get_title_text();
    set_title(title.c_str(), "", title.c_str());
    // A team id of 0 means the manager has no club, and then no logo is looked up.
    TEAM* team = manager->team_id != 0 ? current_database->get_team(manager->team_id) : nullptr;
    const IMAGE* logo = team ? team->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE) : nullptr;
    // Sets the title a second time, now with the logo. Without a club, a logo or an upper area the
    // plain title set above stays.
    if (upper_area_page && logo)
        upper_area_page->set_title(title.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo, nullptr,
                                   nullptr);
    switch (tab_item_id) {
    case MANAGER_HISTORY_TAB_SEASONS: create_seasons_view(); break;
    case MANAGER_HISTORY_TAB_ACHIEVEMENTS: create_achievements_view(); break;
    default: create_transactions_view(); break;
    }
}

// Row 0 holds the headings, so the season at index 0 goes to row 1.
void MANAGER_HISTORY_PAGE::create_seasons_view()
{
    HUMAN_MANAGER* manager = current_manager();
    const WORLD* world = current_database->world;
    const LEAGUE* league = current_database->get_league(manager->league_id);
    // A missing world counts as year 0 and a missing league as state 0, so the table can still be
    // asked for.
    const std::vector<HISTORY_ROW> rows = manager_history_table(
        *manager, world ? world->current_date.year : 0, league ? league->league_state : uint8_t(0));
    // The club with its league, the record with its games behind and the
    // playoffs count are the long texts; the numbers need little room.
    static const int16_t weights[HISTORY_COLUMNS] = {7, 17, 17, 7, 6, 7, 9, 9, 14, 7};
    // The size is held to at least 1 in both directions, in case the frame leaves no room for
    // content.
    table = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = {0, 0, std::max<int32_t>(frame->get_content_width(), 1),
                                                                std::max<int32_t>(frame->get_content_height(), 1)},
                                                       .columns = HISTORY_COLUMNS,
                                                       .column_weights = weights});
    // Without a grid the page keeps its frame and title but shows no rows.
    if (!table)
        return;
    static const char* const headings[HISTORY_COLUMNS] = {"Year", "Team",   "Record",   "AVG",      "Runs",
                                                          "ERA",  "R allowed", "Position", "Playoffs", "Score"};
    for (int32_t c = 0; c < HISTORY_COLUMNS; ++c)
        table->add_text_cell(c, 0, skin_style(STYLE_GRID_TITLE), headings[c]);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int32_t row = int32_t(r) + 1;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const HISTORY_CELL& cell = rows[r][c];
            // A club's name longer than its column ends in "...".
            if (cell.team_id != 0) {
                // The cast gives null if no button was made, and the cell is then left alone. A
                // click carries the club's id under the team link code to the application's global
                // event, so handle_page needs no case for it.
                if (auto* button = dynamic_cast<WM_BUTTON*>(table->add_button_cell(
                        int32_t(c), row, cell.text.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), &app_global_event,
                        widget_code(LINK_TEAM), cell.team_id, WM_BUTTON_EVENT_CLICK)))
                    button->elide = true;
            } else {
                table->add_text_cell(int32_t(c), row, skin_style(look_style(cell.look)), cell.text.c_str());
            }
        }
    }
    // Comes after the last row, when the height of the contents is settled.
    table->update_scroll_position();
}

namespace {

// Serves as the width of the icon column, the side of the square picture and the least height of a
// medal row.
constexpr int16_t MEDAL_CELL_WIDTH = 89;
// The four grid columns and their weights are written out for two achievements side by side, so
// changing this number means changing them as well.
constexpr int32_t ACHIEVEMENTS_PER_ROW = 2;
constexpr int32_t ACHIEVEMENT_TEXT_MARGIN = 12;
constexpr int32_t HEADING_ROW_HEIGHT = 26;

// 2 is gold and 1 is silver; 0 and any other value fall to bronze.
const char* medal_icon(int32_t medal)
{
    switch (medal) {
    case 2: return IMAGE_ICON_GOLD;
    case 1: return IMAGE_ICON_SILVER;
    default: return IMAGE_ICON_BRONZE;
    }
}

// The achievement's name in bold over its dates and texts, none of them
// read as links.
std::string achievement_hyper_text(const ACHIEVEMENT_ENTRY& entry)
{
    std::string name = plain_hyper_text(entry.name.c_str());
    // In the markup below a colon separates the shown text from its style, so one inside the name
    // would end it early: "Win: Now" becomes "<Win Now:value_bold#0>".
    name.erase(std::remove(name.begin(), name.end(), ':'), name.end());
    return "<" + name + ":value_bold#0>\n" + plain_hyper_text(entry.text.c_str());
}

// The icon at the cell's top left and the text beside it; the row as tall
// as the taller.
void add_medal_cells(WM_GRID* grid, int32_t row, int32_t column, const char* icon, const std::string& text,
                     int32_t text_width)
{
    auto* image = make_widget<WM_IMAGE>(nullptr, WM_IMAGE_LAYOUT{.rect = {0, 0, MEDAL_CELL_WIDTH, MEDAL_CELL_WIDTH}});
    // A failed picture does not stop the text, which is still made and placed in the next column.
    if (image) {
        // Centres the icon in the square: one 49 wide starts at (89 - 49) / 2 = 20. An icon the
        // skin lacks leaves the picture undrawn.
        if (const IMAGE* source = get_skin_image(icon, nullptr))
            source->draw_to(&image->picture, (MEDAL_CELL_WIDTH - source->width) / 2,
                            (MEDAL_CELL_WIDTH - source->height) / 2, 0);
        put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row}, image);
    }
    auto* box = new (std::nothrow) HYPER_TEXT("BOX_STATS", 0, 0, clamp16(text_width - 1), 0);
    // The icon already in the grid stays there; only the text is left out.
    if (!box) {
        log_failed_widget("HYPER_TEXT", "it could not be made");
        return;
    }
    // The text must be set before content_height is read, since the row height depends on it.
    box->set_text(text.c_str());
    // A text 60 high gives 89 plus the gaps and spacing, one 120 high gives 120 plus the same.
    const int32_t height = std::max<int32_t>(MEDAL_CELL_WIDTH, box->content_height) + grid->style.cell_top_gap +
                           grid->style.cell_bottom_gap + grid->style.y_spacing;
    // The row may only grow. Two achievements share it, and a short second text must not cut off a
    // taller first one. The row must already exist, which is why callers put an empty cell in it
    // beforehand.
    if (grid->row_count > row && height > grid->rows[row]->height)
        grid->rows[row]->set_height(height, grid->style);
    put_in_cell(grid, GRID_COLUMN{column + 1}, GRID_ROW{row}, box);
}

}  // namespace

// Each tier gets a heading row in one column, followed by rows in four columns: icon and text,
// twice. The grid's column layout is switched between the two as the rows are added.
void MANAGER_HISTORY_PAGE::create_achievements_view()
{
    HUMAN_MANAGER* manager = current_manager();
    // Starts from the manager's stored setting; handle_page writes a change back.
    notify_box = make_widget<WM_CHECK_BOX>(nullptr, WM_CHECK_BOX_LAYOUT{.caption = "Notify me of unlocked achievements",
                                                                        .code = MANAGER_HISTORY_CODE_NOTIFY,
                                                                        .checked = manager->notify_achievements != 0});
    if (notify_box) {
        frame->add_header_object(notify_box);
        frame->arrange_header_objects();
    }
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    table = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = {0, 0, width, std::max<int32_t>(frame->get_content_height(), 1)},
                                                       .style = STYLE_GRID_DEFAULT_FIXED_TOP});
    if (!table)
        return;
    const int32_t half = width / ACHIEVEMENTS_PER_ROW;
    // The last column takes the remainder of an odd width, so the four add up to the whole. For a
    // width of 1001, half is 500 and the weights are 89, 411, 89 and 412; the text width below is
    // 500 - 89 - 12 = 399.
    const int16_t weights[4] = {MEDAL_CELL_WIDTH, clamp16(half - MEDAL_CELL_WIDTH), MEDAL_CELL_WIDTH,
                                clamp16(width - half - MEDAL_CELL_WIDTH)};
    const int32_t text_width = half - MEDAL_CELL_WIDTH - ACHIEVEMENT_TEXT_MARGIN;
    int32_t row = 0;
    for (const ACHIEVEMENT_TIER& tier : manager_achievement_tiers(*manager)) {
        // Switched before the heading is added, so that it has the full width and not the icon
        // column left over from the tier before.
        table->set_columns(1, nullptr);
        table->add_text_cell(0, row, skin_style(STYLE_MANAGER_HOME_HEADLINE), tier.heading.c_str());
        if (table->row_count > row)
            table->rows[row]->set_height(HEADING_ROW_HEIGHT + table->style.y_spacing, table->style);
        ++row;
        table->set_columns(4, weights);
        // An empty tier still takes one row, with a locked icon and a note, so its heading never
        // stands alone.
        if (tier.entries.empty()) {
            // Creates the row, because add_medal_cells sets a height only on a row that exists.
            table->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
            add_medal_cells(table, row, 0, IMAGE_ICON_LOCKED, "NONE UNLOCKED SO FAR", text_width);
            ++row;
            continue;
        }
        for (std::size_t i = 0; i < tier.entries.size(); ++i) {
            // Even entries begin at column 0 and odd ones at column 2, each with its text one
            // column to the right.
            const int32_t column = int32_t(i % ACHIEVEMENTS_PER_ROW) * 2;
            if (column == 0)
                table->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
            add_medal_cells(table, row, column, medal_icon(tier.medal), achievement_hyper_text(tier.entries[i]),
                            text_width);
            // Moves on after the right-hand entry or after the last one. With three entries, the
            // first stays on the row, the second ends it, and the third ends a row of its own, so
            // the next heading does not land beside it.
            if (column != 0 || i + 1 == tier.entries.size())
                ++row;
        }
    }
    table->set_columns(1, nullptr);
    table->update_scroll_position();
}

void MANAGER_HISTORY_PAGE::create_transactions_view()
{
    HUMAN_MANAGER* manager = current_manager();
    // These add up to 115, so they are shares to be read against each other and not percentages.
    static const int16_t weights[TRANSACTION_COLUMNS] = {12, 3, 22, 18, 18, 18, 24};
    table = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = {0, 0, std::max<int32_t>(frame->get_content_width(), 1),
                                                                std::max<int32_t>(frame->get_content_height(), 1)},
                                                       .columns = TRANSACTION_COLUMNS,
                                                       .column_weights = weights});
    if (!table)
        return;
    static const char* const headings[TRANSACTION_COLUMNS] = {
        "Date", " ", "Player", "Transaction Type", "New Team", "Previous Team", "Additional Info"};
    for (int32_t c = 0; c < TRANSACTION_COLUMNS; ++c)
        table->add_text_cell(c, 0, skin_style(STYLE_GRID_TITLE), headings[c]);
    const std::vector<TRANSACTION_ROW> rows = manager_transaction_rows(*manager);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Shifted by one to leave row 0 to the headings.
        const int32_t row = int32_t(r) + 1;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const TRANSACTION_CELL& cell = rows[r][c];
            // A cell with a player id becomes a button linking to that player; 0 marks plain text,
            // drawn in the style of its look.
            if (cell.player_id != 0)
                table->add_button_cell(int32_t(c), row, cell.text.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                                       &app_global_event, widget_code(LINK_PLAYER), cell.player_id,
                                       WM_BUTTON_EVENT_CLICK);
            else
                table->add_text_cell(int32_t(c), row, skin_style(look_style(cell.look)), cell.text.c_str());
        }
    }
    table->update_scroll_position();
}

namespace {

// Returns null if memory runs out. An unreadable link still gives a page, with user id -1 and an
// error message.
PAGE_BASE* history_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) MANAGER_HISTORY_PAGE(link);
}

// (tab); without one the seasons.
PAGE_BASE* history_from_arguments(const int32_t* arguments, int32_t count)
{
    // Checks both the pointer and the count before reading. No argument gives the seasons, whereas
    // an unknown number is passed on and ends as the transactions through known_tab.
    return new (std::nothrow)
        MANAGER_HISTORY_PAGE(arguments && count > 0 ? arguments[0] : MANAGER_HISTORY_TAB_SEASONS);
}

}  // namespace

// Both makers are registered under the same id: one restores the tab from a link, the other takes
// it as an argument.
void register_manager_history_page()
{
    register_page_class(MANAGER_HISTORY_PAGE_ID, &history_from_link);
    register_page_constructor(MANAGER_HISTORY_PAGE_ID, &history_from_arguments);
}
