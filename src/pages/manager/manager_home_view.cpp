// The manager's home view: the status column of paragraphs with their page
// links, on the clipboard at the left of the frame.

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_home_texts.h"
#include "pages/manager/manager_news_page.h"
#include "platform/clamp16.h"
#include "platform/config_file.h"
#include "ui/app/app_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

// Both columns sit side by side in frame coordinates. Status text wraps 50 short of its column's
// edge, and the task column starts 10 past that edge, so a change to one of these widths has to be
// matched in the others.
constexpr int32_t STATUS_COLUMN_WIDTH = 475;
constexpr int32_t STATUS_TEXT_WIDTH = 425;
constexpr int32_t HEADING_ROW_HEIGHT = 24;
constexpr int32_t TASK_COLUMN_LEFT = 485;
constexpr int32_t TASK_TEXT_MARGIN = 20;
constexpr int32_t NOTE_BUTTON_HEIGHT = 24;
constexpr int16_t DELETE_BUTTON_WIDTH = 24;
constexpr int32_t NOTE_BUTTON_GAP = 4;

// Headings don't reach this, because add_text_row deals with them first. Any kind other than a
// task or the new-game note falls through to the last style.
const char* row_style(HOME_ROW_KIND kind)
{
    if (kind == HOME_ROW_TASK)
        return "MANAGER_HOME_BO";
    return kind == HOME_ROW_NEW_GAME ? "MANAGER_HOME" : "MANAGER_HOME_PI";
}

// The row as tall as its wrapped text.
void add_text_row(WM_GRID* grid, int32_t row, const HOME_ROW& shown, int32_t text_width)
{
    // A heading is a plain cell of fixed height, so text_width has no effect on it.
    if (shown.kind == HOME_ROW_HEADING) {
        grid->add_text_cell(0, row, skin_style(STYLE_MANAGER_HOME_HEADLINE), shown.text.c_str());
        if (grid->row_count > row)
            grid->rows[row]->set_height(HEADING_ROW_HEIGHT + grid->style.y_spacing, grid->style);
        return;
    }
    // The height is passed as 0 because it isn't known until the text has been set and wrapped to
    // this width.
    auto* text = new (std::nothrow) HYPER_TEXT(row_style(shown.kind), 0, 0, clamp16(text_width - 1), 0);
    // The row is skipped, but the callers still move on to the next row number.
    if (!text) {
        log_failed_widget("HYPER_TEXT", "it could not be made");
        return;
    }
    text->set_text(shown.text.c_str());
    // The empty cell creates the row that is sized next and that then holds the text widget.
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
    // With a content height of 40, gaps of 2 and 2 and a spacing of 1, the row becomes 45 high.
    // This must follow set_text, which gives content_height its value.
    if (grid->row_count > row)
        grid->rows[row]->set_height(text->content_height + grid->style.cell_top_gap + grid->style.cell_bottom_gap +
                                        grid->style.y_spacing,
                                    grid->style);
    put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, text);
}

}  // namespace

void MANAGER_HOME_PAGE::create_manager_home()
{
    // Cleared first so that an early return leaves null here and not a pointer from an earlier
    // build.
    status_grid = nullptr;
    HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    // The tutorial's address is read only when the note that names it shows.
    char tutorial[CONFIG_VALUE_SIZE] = "";
    const WORLD* world = current_database ? current_database->world : nullptr;
    // A failed lookup resets the buffer to an empty string, whatever the call may have left in it.
    if (world && world->settings.game_just_created && !get_app_setting("tutorial_address", tutorial))
        tutorial[0] = '\0';
    const std::vector<HOME_ROW> rows = manager_home_status_rows(manager, tutorial);
    // Returning here also skips the note button and the task list.
    if (rows.empty())
        return;
    // The note button takes the foot of the column once the notes view it
    // opens exists.
    const bool note_button = MANAGER_NEWS_PAGE::has_notes_view;
    // With a content height of 600 and the button shown, the grid gets 572 and the button starts
    // at 576, ending at the frame's foot. The floor of 1 keeps the height positive in a very small
    // frame.
    const int32_t height = std::max<int32_t>(
        frame->get_content_height() - (note_button ? NOTE_BUTTON_HEIGHT + NOTE_BUTTON_GAP : 0), 1);
    status_grid = make_widget<WM_GRID>(
        frame, WM_GRID_LAYOUT{.rect = {0, 0, STATUS_COLUMN_WIDTH, height}, .style = STYLE_GRID_BEIGE_FIXED_TOP});
    if (!status_grid)
        return;
    for (std::size_t i = 0; i < rows.size(); ++i)
        add_text_row(status_grid, int32_t(i), rows[i], STATUS_TEXT_WIDTH);
    status_grid->update_scroll_position();
    if (note_button)
        build_create_note_button(height);
    create_task_list();
}

void MANAGER_HOME_PAGE::build_create_note_button(int32_t status_height)
{
    // The button is made without a parent and with width 0. Its real width is read back below to
    // line its right edge up with the column's, and only then does it join the frame.
    auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, 0, NOTE_BUTTON_HEIGHT},
                                                                    .style = STYLE_PANEL_BUTTON,
                                                                    .caption = " + Create a Note",
                                                                    .code = MANAGER_HOME_CODE_CREATE_NOTE});
    if (!button)
        return;
    button->move_to(int16_t(STATUS_COLUMN_WIDTH - button->get_width()), int16_t(status_height + NOTE_BUTTON_GAP));
    frame->add_child(button, true);
}

void MANAGER_HOME_PAGE::create_task_list()
{
    task_grid = nullptr;
    HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    bool online_buttons = false;
    // This call also sets online_buttons, so it has to come before the flag is tested. The manager
    // may be null here.
    const std::vector<HOME_ROW> rows = manager_home_task_rows(manager, &online_buttons);
    const int32_t width = std::max<int32_t>(frame->get_content_width() - TASK_COLUMN_LEFT, 1);
    task_grid = make_widget<WM_GRID>(
        frame, WM_GRID_LAYOUT{.rect = {TASK_COLUMN_LEFT, 0, width, std::max<int32_t>(frame->get_content_height(), 1)},
                              .style = STYLE_GRID_DEFAULT_FIXED_TOP});
    if (!task_grid)
        return;
    // Counts the rows used so far, since the optional buttons push the tasks and notes down.
    int32_t row = 0;
    add_text_row(task_grid, row++, HOME_ROW{HOME_ROW_HEADING, "MANAGER TASKS"}, width);
    // The export button's caption and its code both depend on service_hosted and must stay paired.
    if (online_buttons) {
        task_grid->add_button_cell(0, row++, "Check for updated League Files", skin_style(STYLE_GRID_ENTRY_BUTTON),
                                   &page_event_callback, widget_code(MANAGER_HOME_CODE_CHECK_LEAGUE_FILES), 0,
                                   WM_BUTTON_EVENT_CLICK);
        // His own club's file goes to the service that hosts the league, or
        // to its FTP server.
        if (manager && manager->team_id != 0)
            task_grid->add_button_cell(
                0, row++, service_hosted ? "Export Team" : "Export Team via FTP", skin_style(STYLE_GRID_ENTRY_BUTTON),
                &page_event_callback,
                widget_code(service_hosted ? MANAGER_HOME_CODE_EXPORT_TEAM : MANAGER_HOME_CODE_EXPORT_TEAM_VIA_FTP), 0,
                WM_BUTTON_EVENT_CLICK);
    }
    for (const HOME_ROW& shown : rows) {
        // The index is added to the first delete code, so it must stay inside that range. If the
        // codes ran from 100 to 119, indexes 0 to 19 would get a button, while -1 or 20 would show
        // as text only.
        if (shown.note_index < 0 ||
            shown.note_index > MANAGER_HOME_CODE_DELETE_NOTE_LAST - MANAGER_HOME_CODE_DELETE_NOTE_FIRST) {
            add_text_row(task_grid, row++, shown, width - TASK_TEXT_MARGIN);
            continue;
        }
        // A public note he may delete has its "x" in a narrow second column
        // of its own row.
        const int16_t weights[2] = {clamp16(width - DELETE_BUTTON_WIDTH), DELETE_BUTTON_WIDTH};
        // The split applies to the cells added next. A width of 515 gives weights of 491 and 24,
        // and the text wraps at 471.
        task_grid->set_columns(2, weights);
        add_text_row(task_grid, row, shown, width - TASK_TEXT_MARGIN - DELETE_BUTTON_WIDTH);
        // The code tells the callback which note was clicked, and the author goes along as the
        // extra value that the other buttons leave at 0.
        auto* x = dynamic_cast<WM_BUTTON*>(task_grid->add_button_cell(
            1, row, "x", skin_style(STYLE_GRID_ENTRY_BUTTON), &page_event_callback,
            widget_code(MANAGER_HOME_CODE_DELETE_NOTE_FIRST + shown.note_index), shown.note_author,
            WM_BUTTON_EVENT_CLICK));
        if (x)
            x->set_tool_tip("Delete this message");
        // Back to one column, so that the next row isn't split as well.
        task_grid->set_columns(1, nullptr);
        ++row;
    }
    task_grid->update_scroll_position();
}
