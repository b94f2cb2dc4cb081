/*
 * Builds a dialog with a column of action buttons, a note on the league file's state and a log
 * grid, and runs the create, upload and publish operations behind them. Clicks arrive through a
 * static callback and act at once, except the upload, which only raises a flag for monitor() to
 * pick up. The operations share one log: next_log_row is lent to the engine or service in a list
 * and taken back afterwards. Clicks on create and publish, and uploads that get past their first
 * check, end with a fresh lookup that rebuilds the note and the folder button.
 */
#include "pages/online/skarvet_upload_dialog.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/world/world.h"
#include "online/league_file_creation.h"
#include "online/online_league_interface.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/input.h"
#include "platform/tools.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/hyper_text.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/rect.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

// Written here only when create_league_file() succeeds, so a failed attempt keeps the earlier
// size. While it is 0 the progress box shows "Please wait..." instead of a size.
int32_t skarvet_upload_file_size = 0;

namespace {

constexpr int32_t BUTTON_COLUMN_WIDTH = 260;
// Sizes both the table and the height of the button grid. A sixth table entry does not compile
// until this is raised; raising it alone leaves an entry with a null caption.
constexpr int32_t BUTTON_ROWS = 5;

struct BUTTON_ROW {
    int32_t code;
    const char* caption;
    const char* tool_tip;
};
// The order here is the order on the screen. Each code comes back through handle_callback() to the
// switch in handle().
constexpr BUTTON_ROW BUTTON_TABLE[BUTTON_ROWS] = {
    {SKARVET_UPLOAD_CREATE, "Create league file", "Create a league file. If possible, create just a patch file."},
    {SKARVET_UPLOAD_FORCE_FULL, "Create league file (force full-size file)",
     "Create a full-size league file. Do not create a patch file."},
    {SKARVET_UPLOAD_OPEN_FOLDER, "Open league file folder",
     "Open the folder which contains the latest league file with your file explorer."},
    {SKARVET_UPLOAD_UPLOAD, "Upload league file",
     "Upload the league file to your web space and publish the new league file status."},
    {SKARVET_UPLOAD_PUBLISH, "Publish league file status", "Let your GMs know that you uploaded a new league file."},
};

// The callback takes nothing but a percentage, so what it remembers lives at file level.
// upload_league_file() sets it back to -1 so that even a first report of 0 percent is drawn.
int32_t last_percent = -1;

// Redraws only when the percentage changes, but reports the user's cancel on every call, so a
// stalled percentage does not hide it.
bool upload_progress(int32_t percent)
{
    if (percent != last_percent) {
        last_percent = percent;
        set_progress_bar_step(percent);
        KELM_STRING size;
        // The joined string is a temporary that lives to the end of this whole call, which keeps
        // its c_str() valid while the text is set.
        set_progress_bar_text(skarvet_upload_file_size > 0
                                  ? (std::string("Uploading ") + get_file_size_text(skarvet_upload_file_size, &size))
                                        .c_str()
                                  : "Please wait...",
                              false);
    }
    return progress_dialog_cancelled();
}

}  // namespace

// Help and Close report to the owner's callback, while the five action buttons report to this
// object. A failed setup() is only announced: the object still exists with null controls, which is
// why later methods test the pointers before use.
SKARVET_UPLOAD_DIALOG::SKARVET_UPLOAD_DIALOG(DATABASE* database, int32_t help_code, int32_t close_code,
                                             WM_EVENT_CALLBACK owner_callback, bool automatic, bool save_first)
    : DIALOG_BASE("Upload league file", dialog_size_for_font(900), dialog_size_for_font(600)),
      database(database),
      automatic(automatic)
{
    add_button(nullptr, DIALOG_BUTTON_HELP_KIND, "Help", 0, help_code, owner_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Close", 0, close_code, owner_callback, nullptr);
    if (save_first && database)
        database->save_database(false);
    if (!setup())
        error_msgbox("SKARVET_UPLOAD_DIALOG::SKARVET_UPLOAD_DIALOG - unable to setup");
}

SKARVET_UPLOAD_DIALOG::~SKARVET_UPLOAD_DIALOG() = default;

bool SKARVET_UPLOAD_DIALOG::setup()
{
    track_dialog_usage(this, SKARVET_UPLOAD_DIALOG_ID);
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t row_height = dialog_form_row_height();
    // With a row height of 30 the five rows end at 4 + 5 * 30 = 154; the note ends there too, and
    // the log grid starts at 166.
    const int32_t buttons_bottom = 4 + BUTTON_ROWS * row_height;
    auto* buttons_grid = new (std::nothrow)
        WM_GRID(0, 4, BUTTON_COLUMN_WIDTH - 1, clamp16(buttons_bottom + 3), clamp16(row_height), 1, nullptr,
                skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    info = new (std::nothrow) HYPER_TEXT("", BUTTON_COLUMN_WIDTH + 12, 6, clamp16(room_width - 7),
                                         clamp16(buttons_bottom));
    // The maximum keeps the log at least one row tall in a short dialog: with 30-pixel rows and a
    // room height of 180 the bottom is 196, not 177.
    log_table = new (std::nothrow)
        WM_GRID(0, clamp16(buttons_bottom + 12), clamp16(room_width - 3),
                clamp16(std::max(room_height - 3, buttons_bottom + 12 + row_height)), clamp16(row_height), 1,
                nullptr, skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr,
                nullptr);
    // Nothing has been handed to the dialog yet, so whatever was allocated must be freed here. The
    // two members go back to null so that later checks do not meet dangling pointers.
    if (buttons_grid == nullptr || info == nullptr || log_table == nullptr) {
        delete buttons_grid;
        delete info;
        delete log_table;
        info = nullptr;
        log_table = nullptr;
        return false;
    }
    for (int32_t row = 0; row < BUTTON_ROWS; ++row) {
        const BUTTON_ROW& each = BUTTON_TABLE[row];
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), 0, 0, BUTTON_COLUMN_WIDTH - 12, clamp16(row_height - 5),
                      each.caption, each.tool_tip, &handle_callback, this, each.code, WM_BUTTON_EVENT_CLICK);
        // A button the grid refuses still belongs to this code. Clearing the pointer after the
        // delete keeps folder_button from pointing at freed memory; the other rows are still
        // built.
        if (button && !buttons_grid->set_cell_object(0, row, button)) {
            delete button;
            button = nullptr;
        }
        if (each.code == SKARVET_UPLOAD_OPEN_FOLDER)
            folder_button = button;
    }
    add_child(buttons_grid, true);
    add_child(info, true);
    log_table->add_text_cell(0, 0, skin_style(STYLE_DIALOG_FORM_LABEL), "");
    add_child(log_table, true);
    next_log_row = 1;
    enable_folder_button(false, "Open league file folder");
    refresh_league_file_info();
    return true;
}

void SKARVET_UPLOAD_DIALOG::enable_folder_button(bool enabled, const std::string& caption)
{
    if (folder_button == nullptr)
        return;
    folder_button->set_text(caption.c_str(), false);
    folder_button->set_enabled(enabled);
}

// Also called through the LEAGUE_FILE_LOG_TABLE interface, with rows chosen by the caller.
// Rewriting row 5 while the next free row is 8 leaves it at 8; writing row 8 makes it 9.
void SKARVET_UPLOAD_DIALOG::show_line(int32_t row, const char* text)
{
    if (log_table == nullptr || row < 0 || row > INT16_MAX)
        return;
    log_table->add_text_cell(0, row, skin_style(STYLE_DIALOG_FORM_LABEL), text ? text : "");
    log_table->scroll_to_row(row);
    next_log_row = int16_t(std::max<int32_t>(next_log_row, row + 1));
}

void SKARVET_UPLOAD_DIALOG::add_log_row(const std::string& text)
{
    show_line(next_log_row, text.c_str());
}

void SKARVET_UPLOAD_DIALOG::refresh_league_file_info()
{
    // A negative version means that no local file was found, and the folder button is then
    // switched off.
    find_local_league_file(database, &league_file);
    if (league_file.version >= 0)
        enable_folder_button(true, "Open league file folder #" + std::to_string(league_file.version));
    else
        enable_folder_button(false, "Open league file folder");
    info_text = league_file_info_text(database, league_file, online_league_interface);
    // The note holds the service's own texts (the uploader's screen name):
    // they never become a link of the hyper-text.
    if (info)
        info->set_text(plain_hyper_text(info_text.c_str()).c_str());
}

// Leaves league_file.version as it was. The refresh that handle() runs next brings the new number,
// which the open-folder click depends on.
bool SKARVET_UPLOAD_DIALOG::create_league_file(bool force_full, std::string* out_text)
{
    LEAGUE_FILE_LIST list;
    list.log_table = this;
    list.next_log_row = next_log_row;
    const bool ok = build_league_file(&list, force_full);
    std::string message;
    if (ok) {
        league_file.folder = list.version_folder;
        league_file.name.set(list.league_file_name.c_str());
        skarvet_upload_file_size = list.league_file_size;
        KELM_STRING size;
        message = "Successfully created league file '" + std::string(list.league_file_name.c_str()) +
                  "', file size = " + get_file_size_text(list.league_file_size, &size) + " (" +
                  std::to_string(list.league_file_size) + " bytes)";
        enable_folder_button(true, "Open league file folder");
    } else {
        message = "Error creating league file";
    }
    // show_line() may have moved the row on during the build, so the list's row counts only if it
    // is further: 9 here against 7 in the list stays 9.
    next_log_row = int16_t(std::clamp<int32_t>(list.next_log_row, next_log_row, INT16_MAX));
    add_log_row(message);
    if (out_text)
        *out_text = message;
    return ok;
}

bool SKARVET_UPLOAD_DIALOG::publish_league_file_status()
{
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    if (service == nullptr)
        return false;
    LEAGUE_FILE_LIST list;
    list.log_table = this;
    list.next_log_row = next_log_row;
    const bool ok = service->announce_league_file(&list);
    next_log_row = int16_t(std::clamp<int32_t>(list.next_log_row, next_log_row, INT16_MAX));
    return ok;
}

// Returns false with an empty text when there is no database or world, and monitor() then shows no
// box.
bool SKARVET_UPLOAD_DIALOG::upload_league_file(std::string* out_text)
{
    if (out_text)
        out_text->clear();
    if (database == nullptr || database->world == nullptr)
        return false;
    open_progress_bar_dialog("Uploading League File", "Please wait...", 100, true);
    last_percent = -1;
    // Looks on the disk again instead of using league_file, so the upload takes the file that is
    // youngest now.
    LOCAL_LEAGUE_FILE file;
    find_local_league_file(database, &file);
    LEAGUE_FILE_UPLOAD result;
    // The lambda hands the publishing step back to this dialog, so that its rows land in the same
    // log.
    const bool uploaded = upload_league_file_by_ftp(database, database->world->ftp_league_file_upload, file,
                                                    &upload_progress,
                                                    [this] { return publish_league_file_status(); }, &result);
    close_progress_bar_dialog();
    for (const std::string& row : result.log_rows)
        add_log_row(row);
    if (out_text)
        *out_text = result.out_text;
    refresh_league_file_info();
    return uploaded;
}

int32_t SKARVET_UPLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("SKARVET_UPLOAD_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("SKARVET_UPLOAD_DIALOG::handle_callback - invalid dialog ptr1");
        return 0;
    }
    // The void pointer must have been made from a SKARVET_UPLOAD_DIALOG pointer, as setup() does
    // with this. With two base classes, a pointer to the second base may hold another address and
    // the cast would not correct it.
    return static_cast<SKARVET_UPLOAD_DIALOG*>(dialog)->handle(sender, code);
}

int32_t SKARVET_UPLOAD_DIALOG::handle(WM_SCREEN_OBJECT*, int32_t code)
{
    if (code >= 20000000 && code <= 30000103) {
        open_help_page(this, 1, SKARVET_UPLOAD_DIALOG_ID, nullptr);
        return 0;
    }
    switch (code) {
    case SKARVET_UPLOAD_CREATE:
    case SKARVET_UPLOAD_FORCE_FULL:
        create_league_file(code == SKARVET_UPLOAD_FORCE_FULL, nullptr);
        refresh_league_file_info();
        return 0;
    case SKARVET_UPLOAD_OPEN_FOLDER:
        if (league_file.version >= 0)
            open_folder_in_explorer(&league_file.folder);
        return 0;
    case SKARVET_UPLOAD_UPLOAD:
        // Only notes the wish, so the click handler returns before the long transfer starts. A
        // second click before the next monitor() call changes nothing.
        upload_requested = true;
        return 0;
    case SKARVET_UPLOAD_PUBLISH:
        publish_league_file_status();
        refresh_league_file_info();
        return 0;
    default:
        return 0;
    }
}

// F1 is consumed by setting last_key to -1, and the key queue is closed before the help page
// opens. That path returns early, so a pending upload waits for the next call.
int32_t SKARVET_UPLOAD_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, SKARVET_UPLOAD_DIALOG_ID, nullptr);
        return 0;
    }
    close_key_queue();
    if (upload_requested) {
        // Cleared before the upload starts, so a nested monitor() call would not start it twice.
        upload_requested = false;
        std::string text;
        const bool uploaded = upload_league_file(&text);
        if (!text.empty())
            msgbox(uploaded ? "Upload league file" : "Error", text.c_str());
    }
    return DIALOG_BASE::monitor();
}
