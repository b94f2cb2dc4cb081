/*
 * Runs a two-page dialog that creates league reports and then sends, packs or copies them. A
 * reports set is loaded into the dialog's own fields and a list of league entries, and
 * save_settings writes them back before reports are created. Page 0 holds these choices and page 1
 * the upload actions, and setup removes the old grids and builds the current page anew. Control
 * events arrive at one static callback, which passes them to handle. Uploads and some rebuilds are
 * only requested there: monitor, called once per frame, counts down to a connection, sends one
 * file per call and rebuilds the form.
 */
#include "pages/online/ftp_upload_dialog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <tuple>

#include "model/database/database.h"
#include "model/database/report_upload_date.h"
#include "model/world/world.h"
#include "online/report_transfer.h"
#include "pages/setup_dialogs/edit_profile_dialog.h"
#include "platform/file_helpers.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/sys/input.h"
#include "reports/reports_set.h"
#include "ui/app/app_settings.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/file_chooser.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// Sizes before scaling. The constructor passes both through dialog_size_for_font, so the real
// dialog follows the font in use.
constexpr int32_t BASE_WIDTH = 920;
constexpr int32_t BASE_HEIGHT = 680;
constexpr int16_t GRID_TOP = 8;
// The longest copy folder text in characters, with the three leading dots counted in.
constexpr int32_t COPY_FOLDER_SHOWN = 60;
constexpr int16_t DAYS_LENGTH = 5;
constexpr int16_t CONTROL_WEIGHTS[2] = {1, 3};
// The league name weighs three times as much as a report column. The entries match COLUMN_HEADS
// one for one, so change both together.
constexpr int16_t LEAGUE_WEIGHTS[8] = {3, 1, 1, 1, 1, 1, 1, 1};
// From index 1 on the position is also the index into an entry's report_kinds. Moving a caption
// without moving the kind would label the wrong boxes.
constexpr const char* COLUMN_HEADS[8] = {"League Name", "Teams", "Players", "Box Scores",
                                         "Game Logs",   "News",  "Scores",  "History"};
constexpr const char* CREATING_REPORTS = "Creating Reports...";
constexpr const char* CONNECTING = "Please wait, connecting to server...";
constexpr const char* UPLOAD_CANCELED = "Upload canceled.";

// Travels from the delay table in monitor to start and decides there which of the upload routes is
// taken.
enum START_KIND : int32_t { START_FILES = 0, START_ARCHIVE = 1, START_PHP_ARCHIVE = 2 };

}  // namespace

// Reads a whole number of days and gives 0 for everything it cannot accept. "7 " gives 7, while
// "7x", "-3", an empty text and a number above FTP_UPLOAD_MAX_DAYS give 0. As 0 stands for all
// days in the form, a mistyped entry widens the upload instead of narrowing it.
int32_t parse_days_back(const char* typed)
{
    if (typed == nullptr)
        return 0;
    // strtol sets errno on overflow but does not clear it on success. An old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(typed, &end, 10);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // The first test catches text without a number. Blanks alone get past it, because the loop has
    // moved end, but their value is 0 and so the result is the same.
    if (end == typed || (end && *end != '\0') || errno == ERANGE || value < 0 || value > FTP_UPLOAD_MAX_DAYS)
        return 0;
    return int32_t(value);
}

// Packs a box's place into its callback code: entry 2 and column 3 give the base plus 203. The
// factor of 100 leaves room for columns below 100.
int32_t league_box_code(int32_t entry, int32_t column)
{
    return FTP_UPLOAD_CODE_LEAGUE_BOX + 100 * entry + column;
}

// Reverses league_box_code: an offset of 203 gives entry 2 and column 3, while 200 is refused
// because column 0 holds the league name. On false the outputs are left untouched. The entry is
// not checked against the list, so the caller has to do that.
bool split_league_box_code(int32_t code, int32_t* entry, int32_t* column)
{
    if (code < FTP_UPLOAD_CODE_LEAGUE_BOX)
        return false;
    const int32_t offset = code - FTP_UPLOAD_CODE_LEAGUE_BOX;
    if (offset % 100 < 1 || offset % 100 > FTP_UPLOAD_REPORT_COLUMNS)
        return false;
    *entry = offset / 100;
    *column = offset % 100;
    return true;
}

// Loads the set and builds the form, in that order, since the rows are filled from the loaded
// fields. If the set cannot be created, the dialog stays without grids, and the other methods test
// set for null before they use it.
FTP_UPLOAD_DIALOG::FTP_UPLOAD_DIALOG(WM_EVENT_CALLBACK callback, int32_t close_code, const char* title,
                                     const char* name, const char* page_caption, int32_t page_button_code,
                                     const char* close_caption, int32_t dialog_kind, bool with_upload_method)
    : DIALOG_BASE(title, dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT)),
      kind(dialog_kind),
      set_name(name ? name : REPORT_UPLOAD_SET_NAME),
      show_upload_method(with_upload_method ? 1 : 0),
      page_code(page_button_code)
{
    // Applies only to the buttons added here. The controls inside the grids go to this class's own
    // handler whether or not a callback was given.
    WM_EVENT_CALLBACK route = callback ? callback : &handle_callback;
    if (page_caption)
        add_button(nullptr, DIALOG_BUTTON_POSITIVE, page_caption, page_button_code, page_button_code, route, nullptr);
    add_button(nullptr, DIALOG_BUTTON_SECOND_NEGATIVE, close_caption ? close_caption : "Close", 0, close_code,
               route, nullptr);
    close_button_code = close_code;
    // The callback gets a button's user data as its dialog argument, so each button has to point
    // at this object.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    // A starting value from the league. When the set file can be read, load_settings replaces it
    // with the method stored there.
    if (current_database && current_database->world)
        upload_mode = current_database->world->settings.report_upload_method;
    files.set_name.set(set_name.c_str());
    set = new (std::nothrow) REPORTS_SET();
    if (set == nullptr) {
        error_msgbox("FTP_UPLOAD_DIALOG::FTP_UPLOAD_DIALOG - unable to create reports set");
        return;
    }
    load_settings();
    // An automator run does not get its pages built here. For the other kinds a failed setup is
    // reported, but the object still exists.
    if (kind != FTP_UPLOAD_AUTOMATOR_RUN && !setup())
        error_msgbox("FTP_UPLOAD_DIALOG::FTP_UPLOAD_DIALOG - unable to setup");
}

FTP_UPLOAD_DIALOG::~FTP_UPLOAD_DIALOG()
{
    // Their buttons answer this dialog.
    for (DIALOG_BASE* popup : {static_cast<DIALOG_BASE*>(switch_editor), static_cast<DIALOG_BASE*>(folder_chooser)})
        if (popup != nullptr && wm_state.popups.contains(popup))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], popup, true);
    // The transfer was given the address of the files member, so it goes while that member is
    // still alive.
    delete transfer;
    transfer = nullptr;
    close_progress_bar_dialog();
    // The list only borrows its entries from the set. It is emptied before the set is deleted, so
    // it does not hold dangling pointers.
    entries.clear();
    delete set;
}

// Copies the stored set into the dialog's fields. If the set cannot be read, the function returns
// before it changes anything and the present choices stay. After a call on an open form the grids
// must be built again, because the box codes are positions in the entry list.
void FTP_UPLOAD_DIALOG::load_settings()
{
    if (set == nullptr || !REPORTS_SET::load_settings(set_name.c_str(), set))
        return;
    // A set file read replaces the set's entries: the list is the set's
    // again, never what it held before.
    entries.clear();
    for (int32_t i = 0; i < set->leagues.count; ++i) {
        auto* entry = static_cast<REPORTS_SET_LEAGUE*>(set->leagues.get(i));
        if (entry == nullptr)
            continue;
        // An entry is skipped when it is already listed or when its league is. Entries without a
        // league are told apart by address only, so two of those can both stay.
        const bool known = std::any_of(entries.begin(), entries.end(), [&](const REPORTS_SET_LEAGUE* held) {
            return held == entry || (entry->league && held->league == entry->league);
        });
        if (!known)
            entries.push_back(entry);
    }
    report_level = set->report_level;
    days_back = set->days_back;
    copy_raw_messages = set->copy_raw_messages;
    update_pictures = set->update_pictures;
    include_images = set->include_images;
    // Goes through the setter, so that the label and the copy button follow if the upload page is
    // already built.
    set_copy_folder(set->copy_folder.c_str());
    upload_mode = set->upload_mode;
    if (report_level_label)
        report_level_label->set_text(get_report_level_text(), false);
}

// Writes the fields and boxes back into the set and returns whether the set was stored. Without a
// set it returns false and changes nothing.
bool FTP_UPLOAD_DIALOG::save_settings()
{
    if (set == nullptr)
        return false;
    // Puts the accepted number back into the field. If the text there was refused and counted as
    // 0, the user now sees the 0 that will be used.
    if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(days_field))
        edit->set_text(std::to_string(days_back).c_str());
    set->report_level = report_level;
    set->set_days_back(days_back);
    set->days_back = int16_t(days_back);
    set->include_images = include_images;
    set->update_pictures = update_pictures;
    set->copy_folder.set(copy_folder.c_str());
    set->upload_mode = upload_mode;
    set->copy_raw_messages = copy_raw_messages;
    // Where a box exists, its state wins over the stored value. remove_grids sets these pointers
    // to null, so on the upload page the loop passes over them and report_kinds keeps its values.
    for (REPORTS_SET_LEAGUE* entry : entries)
        for (int32_t k = 0; k < REPORT_KIND_COUNT; ++k)
            if (auto* box = static_cast<WM_CHECK_BOX*>(entry->dialog_widgets[k]))
                entry->report_kinds[k] = box->is_checked() ? 1 : 0;
    return set->save_settings();
}

const char* FTP_UPLOAD_DIALOG::get_report_level_text() const
{
    return report_level ? "Report level: Online league reports (no splits, less files)"
                        : "Report level: Complete reports (not recommended for online leagues)";
}

void FTP_UPLOAD_DIALOG::toggle_report_level()
{
    report_level = report_level ? 0 : 1;
    if (report_level_label)
        report_level_label->set_text(get_report_level_text(), false);
}

// Shortens the path for display only, copy_folder keeps it in full. A path of 75 characters
// appears as three dots and its last 57 characters, 60 in all.
std::string FTP_UPLOAD_DIALOG::get_copy_folder_text() const
{
    if (copy_folder.is_empty())
        return "Folder to copy files into: (not set)";
    std::string shown = copy_folder.c_str();
    // The end of a long path tells more than its start.
    if (shown.size() > size_t(COPY_FOLDER_SHOWN))
        shown = "..." + shown.substr(shown.size() - size_t(COPY_FOLDER_SHOWN - 3));
    return "Folder to copy files into: " + shown;
}

// Takes null as no folder. It is also called from the constructor through load_settings, before
// any page exists: enable_code returns without a grid, and the label is tested for null.
void FTP_UPLOAD_DIALOG::set_copy_folder(const char* path)
{
    copy_folder.set(path ? path : "");
    enable_code(FTP_UPLOAD_CODE_COPY_FILES, reports_created && !copy_folder.is_empty());
    if (copy_folder_label)
        copy_folder_label->set_text(get_copy_folder_text().c_str(), false);
}

// Drops both grids and then each pointer into them. The labels, the days field and the boxes sit
// in grid cells, and save_settings would read controls that no longer belong to the form if their
// pointers stayed.
void FTP_UPLOAD_DIALOG::remove_grids()
{
    for (WM_GRID** grid : {&leagues_grid, &page_grid})
        if (*grid) {
            remove_child(*grid, true, true);
            *grid = nullptr;
        }
    report_level_label = nullptr;
    status_label = nullptr;
    copy_folder_label = nullptr;
    days_field = nullptr;
    for (REPORTS_SET_LEAGUE* entry : entries)
        std::fill(std::begin(entry->dialog_widgets), std::end(entry->dialog_widgets), nullptr);
}

// Builds the current page from nothing and returns false if that fails. Do not call it from the
// callback of a control inside a grid, because it removes that control: set rebuild_requested
// instead and let monitor call it.
bool FTP_UPLOAD_DIALOG::setup()
{
    track_dialog_usage(this, FTP_UPLOAD_DIALOG_ID);
    remove_grids();
    // The two settings kinds only choose options, so they are held on the first page.
    if (kind == FTP_UPLOAD_AUTOMATOR_SETTINGS || kind == FTP_UPLOAD_ALMANAC_SETTINGS)
        page = 0;
    else
        if (WM_BUTTON* turn = find_button(page_code)) {
            // "Previous page" is longer than the first caption.
            turn->set_text(page == 0 ? "Next page" : "Previous page", true);
            layout_buttons();
        }
    const int32_t row_height = dialog_form_row_height();
    if (page == 0)
        build_selection_page(GRID_TOP, row_height);
    else
        build_upload_page(GRID_TOP, row_height);
    // The page builders return nothing. As remove_grids cleared page_grid, a null here means that
    // the builder gave up on the way.
    if (page_grid == nullptr)
        return false;
    enable_buttons(true, DIALOG_BUTTON_POSITIVE);
    enable_buttons(true, DIALOG_BUTTON_SECOND_NEGATIVE);
    enable_buttons(true, DIALOG_BUTTON_HELP_KIND);
    return true;
}

// Places two grids one above the other: the leagues with their boxes, and below them the general
// options. page_grid is set only at the very end, so an early return is seen as a failure by
// setup.
void FTP_UPLOAD_DIALOG::build_selection_page(int32_t top, int32_t row_height)
{
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // With a single league the select-all rows would do no more than its own boxes, so they appear
    // from two leagues on.
    const bool with_all_rows = entries.size() >= 2;
    // Two rows for the hint and the heads, two more for the select-all buttons, and one per
    // league. Three leagues need 7 rows and one league needs 3.
    const int32_t league_rows = 2 + (with_all_rows ? 2 : 0) + int32_t(entries.size());
    // The grid is as high as its rows need, but it ends at half the height of the room. With a top
    // of 8, rows of 24 and 7 rows it ends at 180 if the half lies lower.
    const int32_t leagues_bottom = std::min(top + league_rows * row_height + 4, room_height / 2);
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    auto* grid = new (std::nothrow)
        WM_GRID(0, clamp16(top), clamp16(room_width - 3), clamp16(leagues_bottom), clamp16(row_height), 1,
                nullptr, skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR),
                nullptr, nullptr);
    if (grid == nullptr)
        return;
    int32_t row = 0;
    grid->add_text_cell(0, row++, label,
                        "Select which reports you want for each league. If you select Box Scores or Game Logs, you "
                        "should select Scores, too.");
    // The hint above was added while the grid had one column, so it has the full width. The split
    // into eight columns is for the rows added after it.
    grid->set_columns(8, LEAGUE_WEIGHTS);
    for (int32_t c = 0; c < 8; ++c)
        grid->add_text_cell(c, row, label, COLUMN_HEADS[c]);
    ++row;
    if (with_all_rows) {
        // Each button's code is the base plus its column less 1, so the first report column has
        // offset 0. handle adds the 1 back to find the report kind.
        for (const auto& [caption, button, base] :
             {std::tuple{"Select All", "All", FTP_UPLOAD_CODE_SELECT_ALL},
              std::tuple{"Unselect All", "None", FTP_UPLOAD_CODE_UNSELECT_ALL}}) {
            grid->add_text_cell(0, row, label, caption);
            for (int32_t c = 1; c <= FTP_UPLOAD_REPORT_COLUMNS; ++c)
                grid->add_button_cell(c, row, button, skin_style(STYLE_DIALOG_BUTTON), &handle_callback, this,
                                      base + c - 1, WM_BUTTON_EVENT_CLICK);
            ++row;
        }
    }
    for (size_t e = 0; e < entries.size(); ++e, ++row) {
        REPORTS_SET_LEAGUE* entry = entries[e];
        grid->add_text_cell(0, row, label, entry->league_name.c_str());
        for (int32_t c = 1; c <= FTP_UPLOAD_REPORT_COLUMNS; ++c) {
            // The code holds the position e in entries and not the league itself. It stays right
            // only as long as that list is not changed without a rebuild.
            auto* box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, "",
                                                        &handle_callback, this, league_box_code(int32_t(e), c));
            if (box == nullptr)
                continue;
            box->set_checked(entry->report_kinds[c] != 0);
            // The pointer is kept only when the grid accepted the box. A refused box belongs to
            // nobody and is deleted here.
            if (grid->set_cell_object(c, row, box))
                entry->dialog_widgets[c] = box;
            else
                delete box;
        }
    }
    leagues_grid = grid;
    add_child(grid, true);

    // Starts one row below the leagues. The lower edge is at least two rows below them, so there
    // is room for one row even in a very low dialog.
    auto* rows = new (std::nothrow)
        WM_GRID(0, clamp16(leagues_bottom + row_height), clamp16(room_width - 3),
                clamp16(std::max(room_height - 3, leagues_bottom + 2 * row_height)), clamp16(row_height), 2,
                CONTROL_WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR),
                nullptr, nullptr);
    if (rows == nullptr)
        return;
    row = 0;
    // Returns the text cell and not the button, because some callers keep it to change the text
    // later.
    auto button_row = [&](const char* caption, int32_t code, const char* text) {
        rows->add_button_cell(0, row, caption, skin_style(STYLE_DIALOG_BUTTON), &handle_callback, this, code,
                              WM_BUTTON_EVENT_CLICK);
        WM_SCREEN_OBJECT* made = rows->add_text_cell(1, row, label, text);
        ++row;
        return made;
    };
    // The text and the row count go on even if the box could not be made, so the rows after it
    // keep their places.
    auto box_row = [&](int32_t code, bool checked, const char* text) {
        auto* box = new (std::nothrow)
            WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, "", &handle_callback, this, code);
        if (box) {
            box->set_checked(checked);
            if (!rows->set_cell_object(0, row, box))
                delete box;
        }
        rows->add_text_cell(1, row, label, text);
        ++row;
    };
    button_row("Select reports", FTP_UPLOAD_CODE_SELECT_REPORTS, "Click to select the reports on a per-report level.");
    report_level_label =
        dynamic_cast<WM_SCRIPT*>(button_row("Toggle Report Level", FTP_UPLOAD_CODE_REPORT_LEVEL, get_report_level_text()));
    box_row(FTP_UPLOAD_CODE_RAW_MESSAGES, copy_raw_messages != 0,
            "Copy raw message files (usually not needed, but required by certain 3rd party tools)");
    if (kind != FTP_UPLOAD_ALMANAC_SETTINGS) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The edit field takes its width from the cell it will fill. The lower limit of 1 guards
        // against a cell without any width.
        rows->get_cell_rect(0, row, &x1, &y1, &x2, &y2);
        auto* edit = new (std::nothrow)
            WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, clamp16(std::max(x2 - x1, 1)), DAYS_LENGTH,
                         std::to_string(days_back).c_str(), &handle_callback, this, FTP_UPLOAD_CODE_DAYS);
        if (edit) {
            edit->report_changes = 1;
            if (rows->set_cell_object(0, row, edit))
                days_field = edit;
            else
                delete edit;
        }
        rows->add_text_cell(1, row, label,
                            "Upload the select box scores, game logs, message files and news from past X days (0=All)");
        ++row;
    }
    box_row(FTP_UPLOAD_CODE_PERSON_PICTURES, update_pictures != 0,
            "Update person pictures if needed (needs a lot of time!)");
    box_row(FTP_UPLOAD_CODE_IMAGES, include_images != 0, "Copy and upload new and changed images (optional)");
    const bool settings_kind = kind == FTP_UPLOAD_AUTOMATOR_SETTINGS || kind == FTP_UPLOAD_ALMANAC_SETTINGS;
    if (settings_kind && show_upload_method) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        rows->get_cell_rect(0, row, &x1, &y1, &x2, &y2);
        // The list box hands its callback a pointer of its own type, so a small lambda passes the
        // event on to the common handler.
        auto* list = new (std::nothrow)
            WM_LIST_BOX(skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
                        skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, clamp16(std::max(x2 - x1, 1)), 19,
                        [](WM_LIST_BOX* sender, void* dialog, int32_t code) {
                            return handle_callback(sender, dialog, code);
                        },
                        this, FTP_UPLOAD_CODE_UPLOAD_METHOD, skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
        // A list without its popup has nowhere to put the choices. It is deleted, or nothing
        // happens if it is null, and the row keeps only its text.
        if (list && list->popup) {
            list->add_item("Upload files one-by-one", false, FTP_UPLOAD_ONE_BY_ONE);
            list->add_item("Upload archive, unpack manually", false, FTP_UPLOAD_ARCHIVE);
            list->add_item("Upload reports to MySQL database", false, FTP_UPLOAD_MYSQL);
            // An unknown stored method still selects a line, for example 7 shows as 2. upload_mode
            // itself is not changed by the clamp.
            list->select_by_value(std::clamp<int32_t>(upload_mode, 0, 2), true);
            if (!rows->set_cell_object(0, row, list))
                delete list;
        } else {
            delete list;
        }
        rows->add_text_cell(1, row, label, "Determine the reports upload method");
        ++row;
    }
    // The settings kinds stop here. Only a dialog that does the work itself gets the button that
    // creates reports.
    if (!settings_kind) {
        ++row;
        button_row("Create Reports", FTP_UPLOAD_CODE_CREATE_REPORTS,
                   "Click to create all reports according to the settings above");
    }
    page_grid = rows;
    add_child(rows, true);
}

// Puts the buttons for the chosen method first and the other ways under "Optional:". The page is
// the same whether or not reports exist, only the buttons' enabled state differs.
void FTP_UPLOAD_DIALOG::build_upload_page(int32_t top, int32_t row_height)
{
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    auto* rows = new (std::nothrow)
        WM_GRID(0, clamp16(top), clamp16(room_width - 3), clamp16(std::max(room_height - 3, top + row_height)),
                clamp16(row_height), 2, CONTROL_WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID),
                skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    if (rows == nullptr)
        return;
    int32_t row = 0;
    auto button_row = [&](const char* caption, int32_t code, const char* text) {
        rows->add_button_cell(0, row, caption, skin_style(STYLE_DIALOG_BUTTON), &handle_callback, this, code,
                              WM_BUTTON_EVENT_CLICK);
        WM_SCREEN_OBJECT* made = rows->add_text_cell(1, row, label, text);
        ++row;
        return made;
    };
    auto archive_rows = [&] {
        button_row("Create archive", FTP_UPLOAD_CODE_CREATE_ARCHIVE,
                   "Use this button to create a tar.gz archive containing the report files");
        button_row("Upload archive", FTP_UPLOAD_CODE_UPLOAD_ARCHIVE, "Use this button to upload the tar.gz archive");
    };
    // A method other than the two archive ones is treated as sending files one by one, so the page
    // has a main button for an unknown value too.
    const int32_t mode = upload_mode == FTP_UPLOAD_ARCHIVE || upload_mode == FTP_UPLOAD_MYSQL ? upload_mode
                                                                                             : FTP_UPLOAD_ONE_BY_ONE;
    if (mode == FTP_UPLOAD_ARCHIVE) {
        archive_rows();
    } else if (mode == FTP_UPLOAD_MYSQL) {
        button_row("Create archive for PHP/MySQL", FTP_UPLOAD_CODE_CREATE_PHP_ARCHIVE,
                   "Use this button to archive the report files for the PHP/MySQL system");
        button_row("Upload archive to MySQL database", FTP_UPLOAD_CODE_UPLOAD_PHP_ARCHIVE,
                   "Use this button to upload the tar.gz archive to the MySQL database system");
    } else {
        button_row("Upload report files now", FTP_UPLOAD_CODE_UPLOAD_FILES, "Upload files to server one by one");
    }
    ++row;
    rows->add_text_cell(0, row++, label, "Optional:");
    ++row;
    // The three tests that follow leave out the way already shown at the top, so each way to
    // upload appears once on the page.
    if (mode != FTP_UPLOAD_ONE_BY_ONE) {
        button_row("Upload files now", FTP_UPLOAD_CODE_UPLOAD_FILES, "Upload files to server one by one");
        ++row;
    }
    if (mode != FTP_UPLOAD_ARCHIVE) {
        archive_rows();
        ++row;
    }
    if (mode != FTP_UPLOAD_MYSQL) {
        button_row("Create archive for PHP/MySQL", FTP_UPLOAD_CODE_CREATE_PHP_ARCHIVE,
                   "Use this button to create a tar.gz archive containing the report files for the PHP/MySQL system");
        button_row("Upload archive to MySQL database", FTP_UPLOAD_CODE_UPLOAD_PHP_ARCHIVE,
                   "Use this button to upload the tar.gz archive to the MySQL database system");
        ++row;
    }
    copy_folder_label = dynamic_cast<WM_SCRIPT*>(
        button_row("Select folder", FTP_UPLOAD_CODE_SELECT_FOLDER, get_copy_folder_text().c_str()));
    button_row("Copy files now", FTP_UPLOAD_CODE_COPY_FILES,
               "Use this button to copy the report files into the folder shown above (optional)");
    ++row;
    button_row("Log date & time", FTP_UPLOAD_CODE_LOG_DATE,
               "Click to log the current date & time. DUVA will need this information for further uploads.");
    button_row("Reset date & time", FTP_UPLOAD_CODE_RESET_DATE,
               "Click to reset the date & time flag. DUVA will upload");
    // Continues the sentence of the row above, so it has no button and takes up a row of its own.
    rows->add_text_cell(1, row++, label, "all files in the next upload, instead of just new files.");
    ++row;
    // Back to one column, so that the status line added next can use the full width.
    rows->set_columns(1, nullptr);
    status_label = dynamic_cast<WM_SCRIPT*>(rows->add_text_cell(0, row++, label, " "));
    page_grid = rows;
    add_child(rows, true);
    // Has to come after page_grid is set, because enable_code looks for the buttons there and does
    // nothing without it.
    enable_upload_buttons();
}

// Searches the first column of the current page for buttons with this code. A code that has no
// button on the page is passed over without an error, so callers need not know which page is
// shown.
void FTP_UPLOAD_DIALOG::enable_code(int32_t code, bool enabled)
{
    if (page_grid == nullptr)
        return;
    for (int32_t r = 0; r < page_grid->row_count; ++r)
        if (auto* button = dynamic_cast<WM_BUTTON*>(page_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})))
            if (button->callback_code == code)
                button->set_enabled(enabled);
}

// Sending files and making archives depend on created reports. Uploading an archive depends on the
// flag of that archive alone, so this has to run again after an archive was made.
void FTP_UPLOAD_DIALOG::enable_upload_buttons()
{
    for (int32_t code : {FTP_UPLOAD_CODE_UPLOAD_FILES, FTP_UPLOAD_CODE_CREATE_ARCHIVE,
                         FTP_UPLOAD_CODE_CREATE_PHP_ARCHIVE})
        enable_code(code, reports_created);
    // Copying needs a folder to copy into as well.
    enable_code(FTP_UPLOAD_CODE_COPY_FILES, reports_created && !copy_folder.is_empty());
    enable_code(FTP_UPLOAD_CODE_UPLOAD_ARCHIVE, files.archive_created);
    enable_code(FTP_UPLOAD_CODE_UPLOAD_PHP_ARCHIVE, files.php_archive_created);
}

// Works on the upload page only. On the first page it returns at once and leaves the progress bar
// and the label alone.
void FTP_UPLOAD_DIALOG::show_status(const char* text)
{
    if (text == nullptr || page != 1)
        return;
    set_progress_bar_text(text, false);
    if (status_label)
        status_label->set_text(text, false);
}

// Can rebuild right away, because the page button is one of the dialog's own buttons and not part
// of the grids that setup removes.
void FTP_UPLOAD_DIALOG::toggle_page()
{
    page = page == 0 ? 1 : 0;
    if (!setup())
        error_msgbox("FTP_UPLOAD_DIALOG::toggle_page - unable to setup");
}

// Saves the current choices, runs the set and moves to the upload page if that worked. On failure
// the page stays, but the form is rebuilt in both cases.
bool FTP_UPLOAD_DIALOG::create_reports()
{
    if (set == nullptr)
        return false;
    save_settings();
    show_status(CREATING_REPORTS);
    const CALENDAR_DATE last_upload = get_last_upload_date();
    // Without a logged upload date the set gets null instead of an unset date.
    const bool made = set->create_reports(last_upload.is_set() ? &last_upload : nullptr, CREATING_REPORTS);
    // The flag is only ever raised. If a second run fails, the upload buttons still work with what
    // the first one allowed.
    if (made)
        reports_created = true;
    show_status(" ");
    close_progress_bar_dialog();
    enable_buttons(true, DIALOG_BUTTON_POSITIVE);
    enable_buttons(true, DIALOG_BUTTON_SECOND_NEGATIVE);
    if (made)
        page = 1;
    // The click came from a button inside page_grid. Rebuilding here would remove that button
    // while its callback is still running, so monitor does it later.
    rebuild_requested = 1;
    return made;
}

// On false there is no transfer at all, neither the old one nor a new one, so the caller has to
// stop. The new transfer works on this dialog's files member.
bool FTP_UPLOAD_DIALOG::ensure_transfer()
{
    // A new transfer with the league's settings as they are now: they may
    // have been edited since the last start.
    delete transfer;
    transfer = nullptr;
    if (!current_database || !current_database->world)
        return false;
    transfer = new (std::nothrow) REPORT_TRANSFER(current_database->world->ftp_report_upload, &files);
    return transfer != nullptr;
}

// Only sets the countdown going, the upload itself begins in monitor. The counter goes from 1 to 2
// with the waiting message, then to 3, and the third call sets it to 0 and starts. Arming it again
// on the way begins the count anew.
void FTP_UPLOAD_DIALOG::arm_upload(int32_t* counter)
{
    *counter = 1;
}

// Opens a new transfer of the given kind. Single files are only started here and monitor then
// sends them one per frame, while an archive goes out completely within this call.
void FTP_UPLOAD_DIALOG::start(int32_t which)
{
    if (!ensure_transfer())
        return;
    const bool started = which == START_FILES ? transfer->start_upload()
                                              : transfer->start_archive_upload(which == START_PHP_ARCHIVE);
    // Shown whether or not the start worked, so a message the transfer left about a failure
    // reaches the user too.
    show_transfer_status();
    if (started && which != START_FILES) {
        transfer->upload_archive();
        show_transfer_status();
        close_progress_bar_dialog();
    }
}

// An empty status is passed over, so the last message stays readable.
void FTP_UPLOAD_DIALOG::show_transfer_status()
{
    if (transfer && !transfer->status.is_empty())
        show_status(transfer->status.c_str());
}

// Needs a transfer that exists, which monitor checks before the call. The request is cleared
// first, so the message and the browser come up once and not on each frame.
void FTP_UPLOAD_DIALOG::run_browser_request()
{
    transfer->open_browser_request = false;
    msgbox("Upload reports", "DUVA will now open your web browser and run the unpack script on your server.");
    open_url_in_browser(unpack_script_address(transfer->settings.files_url.c_str()).c_str());
}

// Entry point for the grid controls and for the buttons of the popups opened here. The second
// argument is cast without a check, so whatever is stored as user data for this callback must be
// an FTP_UPLOAD_DIALOG.
int32_t FTP_UPLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("FTP_UPLOAD_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("FTP_UPLOAD_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return static_cast<FTP_UPLOAD_DIALOG*>(dialog)->handle(sender, code);
}

// Returns 0 when the popup stays and WM_RESULT_REMOVE_POPUP when the caller should take the
// sender's popup away. The page and close codes are given to the constructor, so they are compared
// by hand and cannot be case labels.
int32_t FTP_UPLOAD_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code)
{
    auto* box = dynamic_cast<WM_CHECK_BOX*>(sender);
    const bool checked = box && box->is_checked();
    if (code == page_code) {
        toggle_page();
        return 0;
    }
    // Stops a running transfer and clears all three countdowns, so nothing can still start after
    // the dialog was told to close. The choices are not written to the set on this path.
    if (code == close_button_code) {
        if (transfer)
            transfer->stop_upload();
        file_delay = archive_delay = php_archive_delay = 0;
        show_status(UPLOAD_CANCELED);
        return WM_RESULT_REMOVE_POPUP;
    }
    int32_t entry = 0;
    int32_t column = 0;
    // Tried before the other codes, so a code at or above the box base whose last two digits name
    // a report column is taken as a box. Keep new codes out of that range.
    if (split_league_box_code(code, &entry, &column)) {
        if (entry < int32_t(entries.size()) && box)
            entries[size_t(entry)]->report_kinds[column] = checked ? 1 : 0;
        return 0;
    }
    for (const auto& [base, on] : {std::pair{FTP_UPLOAD_CODE_SELECT_ALL, true},
                                   std::pair{FTP_UPLOAD_CODE_UNSELECT_ALL, false}})
        if (code >= base && code < base + FTP_UPLOAD_REPORT_COLUMNS) {
            // The way back from the button's code: the base plus 2 belongs to kind 3. The stored
            // values change first, and the boxes follow where they exist.
            const int32_t kind_column = code - base + 1;
            for (REPORTS_SET_LEAGUE* each : entries) {
                each->report_kinds[kind_column] = on ? 1 : 0;
                if (auto* shown = static_cast<WM_CHECK_BOX*>(each->dialog_widgets[kind_column]))
                    shown->set_checked(on);
            }
            return 5;
        }
    switch (code) {
    case FTP_UPLOAD_CODE_DAYS:
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender))
            set_days_back(parse_days_back(edit->get_text()));
        return 0;
    case FTP_UPLOAD_CODE_REPORT_LEVEL:
        toggle_report_level();
        return 0;
    case FTP_UPLOAD_CODE_UPLOAD_FILES:
        arm_upload(&file_delay);
        return 0;
    case FTP_UPLOAD_CODE_COPY_FILES:
        copy_files_now(&files, copy_folder.c_str());
        show_status(files.status.c_str());
        return 0;
    case FTP_UPLOAD_CODE_IMAGES:
        include_images = checked ? 1 : 0;
        return 0;
    case FTP_UPLOAD_CODE_PERSON_PICTURES:
        update_pictures = checked ? 1 : 0;
        return 0;
    case FTP_UPLOAD_CODE_CREATE_ARCHIVE:
        create_archive(&files);
        show_status(files.status.c_str());
        // Creating the archive may have changed its flag, and the upload button depends on it.
        enable_upload_buttons();
        return 0;
    case FTP_UPLOAD_CODE_UPLOAD_ARCHIVE:
        arm_upload(&archive_delay);
        return 0;
    case FTP_UPLOAD_CODE_CREATE_REPORTS:
        create_reports();
        return 0;
    case FTP_UPLOAD_CODE_SELECT_REPORTS:
        // Saved before the editor opens, because a successful save there reloads the set from its
        // file. Choices that had not been written would be lost with that reload.
        save_settings();
        open_switch_editor();
        return 0;
    case FTP_UPLOAD_CODE_SWITCHES_SAVE:
        return save_switch_editor();
    case FTP_UPLOAD_CODE_SWITCHES_CANCEL:
        // The caller removes the popup, but the pointer must be cleared here. Otherwise
        // open_switch_editor would take the editor as still open and never show it again.
        switch_editor = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case FTP_UPLOAD_CODE_SELECT_FOLDER:
        open_folder_chooser();
        return 0;
    case FTP_UPLOAD_CODE_FOLDER_OK:
        take_chosen_folder();
        return WM_RESULT_REMOVE_POPUP;
    case FTP_UPLOAD_CODE_FOLDER_CANCEL:
        folder_chooser = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case FTP_UPLOAD_CODE_FOLDER_HELP:
        open_help_page(this, 1, FTP_UPLOAD_FOLDER_HELP_ID, nullptr);
        return 0;
    case FTP_UPLOAD_CODE_UPLOAD_METHOD:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(sender))
            upload_mode = list->selected_value;
        return 0;
    case FTP_UPLOAD_CODE_LOG_DATE:
        // The message promises a smaller next upload: only true when the
        // date reached the disk.
        if (log_upload_date(false))
            msgbox("Log date & time", "DUVA updated the current date & time in a file in the league settings "
                                      "folder. Your next upload will only contain new or changed image files.");
        else
            msgbox("Log date & time", "DUVA could not store the current date & time in the league settings "
                                      "folder. Your next upload will contain all image files.");
        return 0;
    case FTP_UPLOAD_CODE_RESET_DATE:
        if (log_upload_date(true))
            msgbox("Log date & time", "DUVA reset the date & time flag. Your next upload will contain all image files.");
        else
            msgbox("Log date & time", "DUVA could not reset the date & time flag in the league settings folder.");
        return 0;
    case FTP_UPLOAD_CODE_CREATE_PHP_ARCHIVE:
        create_php_archive(&files);
        show_status(files.status.c_str());
        enable_upload_buttons();
        return 0;
    case FTP_UPLOAD_CODE_UPLOAD_PHP_ARCHIVE:
        arm_upload(&php_archive_delay);
        return 0;
    case FTP_UPLOAD_CODE_RAW_MESSAGES:
        copy_raw_messages = checked ? 1 : 0;
        return 0;
    case FTP_UPLOAD_CODE_MESSAGE_OK:
        if (transfer)
            transfer->stop_upload();
        show_status(UPLOAD_CANCELED);
        return WM_RESULT_REMOVE_POPUP;
    default:
        return 0;
    }
}

// Allows one editor at a time and does nothing while one is open. The pointer is cleared again
// when the editor is saved or cancelled.
void FTP_UPLOAD_DIALOG::open_switch_editor()
{
    if (switch_editor != nullptr)
        return;
    auto* editor = new (std::nothrow)
        EDIT_PROFILE_DIALOG(set_name.c_str(), &handle_callback, EDIT_PROFILE_REPORT_SWITCHES, 0,
                            FTP_UPLOAD_CODE_SWITCHES_SAVE, 0, FTP_UPLOAD_CODE_SWITCHES_CANCEL,
                            EDIT_PROFILE_FORMAT_OTHER);
    if (editor == nullptr) {
        error_msgbox("FTP_UPLOAD_DIALOG::handle_callback - unable to create edit profile dialog");
        return;
    }
    // The editor's buttons are pointed at this dialog, so that its save and cancel codes arrive in
    // handle with the right object.
    for (DIALOG_BUTTON_SLOT& each : editor->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    switch_editor = editor;
    wm_add_popup(editor, wm_areas[WM_AREA_CONTENT], false);
    editor->show(true);
}

// A result of 0 keeps the editor open, the other result closes it. If there is no editor any more,
// closing is the only sensible answer.
int32_t FTP_UPLOAD_DIALOG::save_switch_editor()
{
    if (switch_editor == nullptr)
        return WM_RESULT_REMOVE_POPUP;
    // A switch file that did not reach the disk is not taken as saved: the
    // editor stays open with the choices made.
    if (!switch_editor->save()) {
        // An unreadable file was never to be written: the editor said so.
        if (!switch_editor->file_unreadable)
            error_msgbox("DUVA could not save the report selection!",
                         "The file could not be written in the league settings folder.");
        return 0;
    }
    switch_editor = nullptr;
    // The stored set may have changed, so it is read again. The entry list is new after that and
    // the boxes on screen are not, which is why a rebuild is requested too.
    load_settings();
    rebuild_requested = 1;
    return WM_RESULT_REMOVE_POPUP;
}

void FTP_UPLOAD_DIALOG::open_folder_chooser()
{
    if (folder_chooser != nullptr)
        return;
    FOLDER start;
    // Starts in the current copy folder if it still exists, then in the league's import and export
    // folder, and in the user data folder if there is no database or no such folder.
    if (copy_folder.is_empty() || !start.set_path_if_exists(copy_folder.c_str())) {
        if (current_database && current_database->import_export_folder)
            start.copy_path(current_database->import_export_folder);
        else
            start.set_path("$MYUSERDATA");
    }
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Open the desired path and click on OK...", &start, "", FILE_CHOOSER_FOLDER_ONLY, "",
        FTP_UPLOAD_FOLDER_PURPOSE, DIALOG_BUTTON_LAYOUT{"Help", 0, FTP_UPLOAD_CODE_FOLDER_HELP, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"OK", 0, FTP_UPLOAD_CODE_FOLDER_OK, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, FTP_UPLOAD_CODE_FOLDER_CANCEL, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    // Without a chooser the dialog goes on as it was; nothing is lost.
    if (chooser == nullptr) {
        error_msgbox("FTP_UPLOAD_DIALOG::handle_callback - unable to create select file dialog");
        return;
    }
    for (DIALOG_BUTTON_SLOT& each : chooser->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    folder_chooser = chooser;
    wm_add_popup(chooser, wm_areas[WM_AREA_CONTENT], false);
    chooser->show(true);
}

// Runs while the chooser still exists, since its popup is removed only after handle has returned.
// The member is cleared first, so the next click can open a new chooser.
void FTP_UPLOAD_DIALOG::take_chosen_folder()
{
    SELECT_FILE_DIALOG* chooser = folder_chooser;
    folder_chooser = nullptr;
    if (chooser == nullptr)
        return;
    chooser->remember_recent_path();
    // A folder's path is absolute already.
    set_copy_folder(chooser->current_folder.path);
}

// Called for each frame. It moves one countdown, then does at most one larger job: a browser
// request, one file, a rebuild or the help page. The order of the tests sets the priority, so a
// rebuild waits until no upload is running.
int32_t FTP_UPLOAD_DIALOG::monitor()
{
    struct DELAY {
        int32_t* counter;
        int32_t start_kind;
    };
    // The first counter that is not 0 gets this frame and the loop ends there. If two uploads are
    // armed, the later one in this list waits until the earlier one has started.
    for (const DELAY& delay : {DELAY{&file_delay, START_FILES}, DELAY{&archive_delay, START_ARCHIVE},
                               DELAY{&php_archive_delay, START_PHP_ARCHIVE}}) {
        if (*delay.counter == 0)
            continue;
        // One frame paints the waiting message before the connection
        // blocks the program.
        if (*delay.counter == 1) {
            show_status(CONNECTING);
            *delay.counter = 2;
        } else if (*delay.counter == 2) {
            *delay.counter = 3;
        } else {
            *delay.counter = 0;
            start(delay.start_kind);
        }
        break;
    }
    // The queue opened here is closed on each of the three ways out below. A new early return has
    // to close it as well.
    open_key_queue();
    if (transfer && transfer->open_browser_request) {
        run_browser_request();
    } else if (transfer && transfer->running) {
        // Sends one file and goes on to the base class, so the dialog gets its turn between two
        // files.
        transfer->upload_next_file();
        show_transfer_status();
    } else if (rebuild_requested != 0) {
        // Cleared before setup is tried, so a failed rebuild is reported once and not on each
        // frame.
        rebuild_requested = 0;
        if (!setup())
            error_msgbox("FTP_UPLOAD_DIALOG::monitor - unable to refresh");
        close_key_queue();
        return 0;
    } else if (last_key == VK_F1) {
        // The key is used up here, otherwise the next frame would open the help page again.
        last_key = -1;
        open_help_page(this, 1, FTP_UPLOAD_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}
