/*
 * Shows a table with one row per team for a download of team files, and lets the user start,
 * follow and stop the run. The base dialog holds a run object that does the work: monitor advances
 * it by one frame, then show_rows copies its state into cells that setup made once. The two
 * derived dialogs differ in source, captions, codes and the uploader column; each stores its codes
 * and adds its buttons before it calls setup. Button presses meet in handle_callback, which
 * finishes start and help itself and passes other codes, close included, to the owner callback if
 * there is one.
 */
#include "pages/setup_dialogs/team_files_download_dialog.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/app_settings.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 900;
constexpr int32_t BASE_HEIGHT = 500;
// Grid rows 1 to 3 hold the blank, status and error lines and row 4 the headings, so the team at
// index i sits on row 5 + i: index 2 is on row 7.
constexpr int32_t FIRST_TEAM_ROW = 5;
constexpr uint32_t LATE_RED = 0xFFFF0000u;
constexpr uint32_t CURRENT_GREEN = 0xFF00FF00u;
constexpr int32_t SKARVET_HELP_ID = 1041;
constexpr int32_t FTP_HELP_ID = 1008;
constexpr int32_t SKARVET_HELP_CODE = 553;
constexpr int32_t SKARVET_START_CODE = 554;
constexpr int32_t SKARVET_CLOSE_CODE = 555;

// Points into the world rather than copying, so the date read is the current one. Null without a
// database or world; show_rows then counts every dated team file as current.
const CALENDAR_DATE* game_date(const DATABASE* database)
{
    return database && database->world ? &database->world->current_date : nullptr;
}

}  // namespace

// Builds the run but no table: a derived constructor must call setup once its buttons exist.
TEAM_FILES_DOWNLOAD_DIALOG::TEAM_FILES_DOWNLOAD_DIALOG(DATABASE* database, int32_t mode, int32_t source,
                                                       const char* title, int32_t help, WM_EVENT_CALLBACK owner)
    : DIALOG_BASE(title, dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT)),
      run(database, mode, source),
      help_id(help),
      owner_callback(owner)
{
    resize(dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT), true);
    // Centres the dialog on the screen: a width of 900 on a screen 1280 wide gives a left edge of
    // 190.
    move_to(clamp16((screen_image.width - width) / 2), clamp16((screen_image.height - height) / 2));
}

TEAM_FILES_DOWNLOAD_DIALOG::~TEAM_FILES_DOWNLOAD_DIALOG() = default;

// Returns the cell so the caller can keep it for later updates, or null when it could not be made
// or placed; a refused cell is deleted here. Callers may store the null, because show_rows skips
// such cells.
WM_SCRIPT* TEAM_FILES_DOWNLOAD_DIALOG::put_text(int32_t column, int32_t row, const char* text)
{
    auto* cell = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_DIALOG_FORM_LABEL), 0, 0, -1, -1, text);
    if (cell && !table->set_cell_object(column, row, cell)) {
        delete cell;
        return nullptr;
    }
    return cell;
}

bool TEAM_FILES_DOWNLOAD_DIALOG::setup(bool with_uploader)
{
    track_dialog_usage(this, help_id);
    // The service layout has one entry more, the third, for the uploader column. The entries must
    // stay in step with the headings and the row cells below, and their number with the column
    // count.
    static constexpr int16_t FTP_WEIGHTS[6] = {4, 1, 3, 2, 2, 2};
    static constexpr int16_t SERVICE_WEIGHTS[7] = {4, 1, 3, 3, 2, 2, 2};
    columns = with_uploader ? 7 : 6;
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    table = new (std::nothrow)
        WM_GRID(0, 0, clamp16(room_width - 1), clamp16(room_height - 1), 0, clamp16(columns),
                with_uploader ? SERVICE_WEIGHTS : FTP_WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID),
                skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    if (!table)
        return false;
    // The lines across go in a one-column stretch of the table.
    static constexpr int16_t ONE_COLUMN[1] = {1};
    table->set_columns(1, ONE_COLUMN);
    put_text(0, 1, " ");
    status_cell = put_text(0, 2, " ");
    error_cell = put_text(0, 3, " ");
    // Back to the full column count before the headings, which need more than the one column used
    // so far.
    table->set_columns(clamp16(columns), with_uploader ? SERVICE_WEIGHTS : FTP_WEIGHTS);
    int32_t column = 0;
    // A null title is left out without using up a column, so the local date heading lands in
    // column 3 with the uploader and in column 2 without.
    for (const char* title : {"Team", "ID", with_uploader ? "Uploaded by" : nullptr, "Local file date/time",
                              "Download", "Import", "Team date"}) {
        if (title)
            put_text(column++, 4, title);
    }
    // Cells and run rows share an index. The table gets its team rows only here, so the run's rows
    // must be known before setup.
    cells.assign(run.rows.size(), ROW_CELLS{});
    for (size_t i = 0; i < run.rows.size(); ++i) {
        const TEAM_FILE_DOWNLOAD_ROW& row = run.rows[i];
        const int32_t at = FIRST_TEAM_ROW + int32_t(i);
        char id[16];
        std::snprintf(id, sizeof id, "%ld", long(row.team_id));
        column = 0;
        put_text(column++, at, row.display_name.c_str());
        put_text(column++, at, id);
        if (with_uploader)
            put_text(column++, at, row.uploaded_by.c_str());
        // These four start blank and are kept, since their values change during a run; the texts
        // before them are written once.
        cells[i].local_date = put_text(column++, at, " ");
        cells[i].download = put_text(column++, at, " ");
        cells[i].import = put_text(column++, at, " ");
        cells[i].team_date = put_text(column++, at, " ");
    }
    add_child(table, true);
    show_rows();
    enable_buttons(true, DIALOG_BUTTON_POSITIVE);
    enable_buttons(true, DIALOG_BUTTON_NEGATIVE);
    enable_buttons(true, DIALOG_BUTTON_HELP_KIND);
    return true;
}

// Runs every frame, so it touches and redraws just the cells whose text or colour differs from
// what they hold.
void TEAM_FILES_DOWNLOAD_DIALOG::show_rows()
{
    auto show = [](WM_SCRIPT* cell, const std::string& text) {
        // Empty text becomes the single space the cells were made with, so a blank cell compares
        // as equal and is not redrawn each frame.
        const std::string shown = text.empty() ? " " : text;
        if (cell && shown != cell->text.get_text(PARAMETER_VALUE)) {
            cell->set_text(shown.c_str(), false);
            WM_SCREEN_OBJECT::invalidate(cell);
        }
    };
    show(status_cell, run.status_line.c_str());
    show(error_cell, run.error_line.c_str());
    const CALENDAR_DATE* today = game_date(run.database);
    const bool from_service = run.source == TEAM_FILES_FROM_SERVICE;
    for (size_t i = 0; i < run.rows.size() && i < cells.size(); ++i) {
        const TEAM_FILE_DOWNLOAD_ROW& row = run.rows[i];
        show(cells[i].local_date, row.local_date.is_set() ? get_date_text(row.local_date, 0)
                                  : from_service               ? "N/A"
                                                               : "");
        show(cells[i].download, team_file_download_text(row.download_status));
        show(cells[i].import, team_file_import_cell_text(row.import_status));
        const bool has_date = row.team && row.team->team_file_date.is_set();
        // Late means no team, no file date, or a game date after the file date. A file dated the
        // day before the game date is red, one dated the same day green.
        const bool late = !has_date || (today && today->is_later_than(row.team->team_file_date));
        show(cells[i].team_date, has_date ? get_date_text(row.team->team_file_date, 2) : "None");
        // The colour is checked apart from the text, because a new game date can turn a row red
        // while its text stays the same.
        if (cells[i].team_date && cells[i].team_date->text_colour != (late ? LATE_RED : CURRENT_GREEN)) {
            cells[i].team_date->text_colour = late ? LATE_RED : CURRENT_GREEN;
            WM_SCREEN_OBJECT::invalidate(cells[i].team_date);
        }
    }
}

// Enables the buttons itself, because monitor does so only for a run that ends within its own
// frame call.
bool TEAM_FILES_DOWNLOAD_DIALOG::stop_download()
{
    run.stop_download();
    enable_buttons(true, DIALOG_BUTTON_POSITIVE);
    enable_buttons(true, DIALOG_BUTTON_NEGATIVE);
    enable_buttons(true, DIALOG_BUTTON_HELP_KIND);
    return true;
}

int32_t TEAM_FILES_DOWNLOAD_DIALOG::monitor()
{
    // Keeps the team being worked on in view; a negative index means there is no such row.
    if (run.connect_wait == 0 && run.running && table && run.current >= 0 &&
        !table->is_row_visible(FIRST_TEAM_ROW + run.current))
        table->scroll_to_row(FIRST_TEAM_ROW + run.current);
    // Taken before the frame call, so that the end of a run shows as a change from busy to idle.
    // The wait before connecting counts as busy too.
    const bool was_busy = run.running || run.connect_wait != 0;
    // The grid keeps its row count as cells come; the wait's last frame
    // brings its visible span up to date before the blocking connection.
    if (run.connect_wait == 3 && table)
        table->update_scroll_position();
    run.frame();
    show_rows();
    // Close is not listed, since the start branch of handle_callback turns off just these two.
    if (was_busy && !run.running && run.connect_wait == 0) {
        enable_buttons(true, DIALOG_BUTTON_POSITIVE);
        enable_buttons(true, DIALOG_BUTTON_HELP_KIND);
    }
    // Help only between runs: the base presses the help button on F1.
    if (was_busy && last_key == VK_F1)
        last_key = -1;
    // Comes last, so the base sees the key only after F1 has been cleared.
    return DIALOG_BASE::monitor();
}

// Static, so the dialog arrives through the button's user data; with null there the press is
// ignored.
int32_t TEAM_FILES_DOWNLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t code)
{
    auto* dialog = static_cast<TEAM_FILES_DOWNLOAD_DIALOG*>(user_data);
    if (!dialog)
        return 0;
    if (code == dialog->start_code) {
        // Turned off before the run begins; monitor turns them on again when it goes idle.
        dialog->enable_buttons(false, DIALOG_BUTTON_POSITIVE);
        dialog->enable_buttons(false, DIALOG_BUTTON_HELP_KIND);
        dialog->start_download();
        return 0;
    }
    if (code == dialog->help_code) {
        open_help_page(dialog, 1, dialog->help_id, nullptr);
        return 0;
    }
    if (code == dialog->close_code) {
        dialog->stop_download();
        // Written after the stop so that this text is the one that stands, and shown at once
        // instead of on the next frame.
        dialog->run.status_line.set("Download canceled.");
        dialog->show_rows();
    }
    // The opener decides what its buttons do next; opened on its own, the
    // close button closes.
    if (dialog->owner_callback)
        return dialog->owner_callback(sender, dialog, code);
    return code == dialog->close_code ? WM_RESULT_REMOVE_POPUP : 0;
}

SKARVET_DOWNLOAD_TEAM_FILES::SKARVET_DOWNLOAD_TEAM_FILES(WM_EVENT_CALLBACK owner_callback, DATABASE* database,
                                                         int32_t mode)
    : TEAM_FILES_DOWNLOAD_DIALOG(database, mode, TEAM_FILES_FROM_SERVICE, "DOWNLOAD TEAM FILES", SKARVET_HELP_ID,
                                 owner_callback)
{
    // handle_callback compares against these three, so they must match the codes given to the
    // buttons below.
    start_code = SKARVET_START_CODE;
    close_code = SKARVET_CLOSE_CODE;
    help_code = SKARVET_HELP_CODE;
    add_button(nullptr, DIALOG_BUTTON_HELP_KIND, "Help", SKARVET_HELP_CODE, SKARVET_HELP_CODE, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "Start Download", SKARVET_START_CODE, SKARVET_START_CODE,
               &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Close", SKARVET_CLOSE_CODE, SKARVET_CLOSE_CODE, &handle_callback,
               nullptr);
    // The buttons were added with null user data; without this step handle_callback would drop
    // their presses.
    for (int32_t code : {SKARVET_HELP_CODE, SKARVET_START_CODE, SKARVET_CLOSE_CODE})
        if (WM_BUTTON* button = find_button(code))
            button->user_data = this;
    if (!setup(true))
        error_msgbox("SKARVET_DOWNLOAD_TEAM_FILES::SKARVET_DOWNLOAD_TEAM_FILES - unable to setup");
}

// The caller supplies captions and codes. The three codes must differ: handle_callback tests
// start, then help, then close, and a shared code would take the first branch that matches.
DOWNLOAD_LEAGUE_FILES::DOWNLOAD_LEAGUE_FILES(WM_EVENT_CALLBACK owner_callback, DATABASE* database, const char* title,
                                             const char* help_caption, int32_t help, const char* start_caption,
                                             int32_t start, const char* cancel_caption, int32_t cancel, int32_t mode)
    : TEAM_FILES_DOWNLOAD_DIALOG(database, mode, TEAM_FILES_FROM_FTP, title, FTP_HELP_ID, owner_callback)
{
    start_code = start;
    close_code = cancel;
    help_code = help;
    add_button(nullptr, DIALOG_BUTTON_HELP_KIND, help_caption, help, help, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, start_caption, start, start, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, cancel_caption, cancel, cancel, &handle_callback, nullptr);
    for (int32_t code : {help, start, cancel})
        if (WM_BUTTON* button = find_button(code))
            button->user_data = this;
    // Needs the buttons in place, as it ends by enabling them; false selects the six-column table.
    if (!setup(false))
        error_msgbox("DOWNLOAD_LEAGUE_FILES::DOWNLOAD_LEAGUE_FILES - unable to setup");
}
