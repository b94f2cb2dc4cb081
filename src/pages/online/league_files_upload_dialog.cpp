/*
 * Builds and runs the dialog that lists a league's files, packs them into an archive and sends it
 * to an FTP server. setup() loads the stored choices and builds three grids from them; day and
 * folder fields write back at once, while check boxes wait for read_boxes(). The steps build on
 * each other: create_files_now() unlocks the archive button, a successful create_archive() unlocks
 * the upload button, and start_upload() must succeed before upload_archive() runs. An interactive
 * click only arms start_wait, and monitor() counts the frames until the login. close_upload() is
 * the one place that frees the FTP client.
 */
#include "pages/online/league_files_upload_dialog.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "online/ftp_client.h"
#include "online/ftp_settings.h"
#include "online/league_files_list.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/startup_settings.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/input.h"
#include "platform/tools.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int16_t FORM_WEIGHTS[2] = {5, 1};
constexpr int16_t LEAGUE_WEIGHTS[4] = {4, 2, 2, 2};
constexpr int16_t ARCHIVE_WEIGHTS[2] = {1, 1};
constexpr int16_t FOLDER_LENGTH = 255;
constexpr int16_t DAYS_LENGTH = 5;
// Maps a column of the league table to its place in settings.leagues. Column 0 is the league's
// name and has no switch, so the loops that use this table start at 1.
constexpr int32_t SLOT_OF_COLUMN[4] = {0, LEAGUE_FILES_TEAM_NEWS, LEAGUE_FILES_LEAGUE_NEWS,
                                       LEAGUE_FILES_PLAYER_HISTORY};

// These two are file-wide because the progress callback receives nothing but a percentage.
// start_upload() sets them anew, so they serve one upload at a time.
int64_t archive_size = 0;
int32_t last_percent = -1;

// Serves the FTP client as its progress callback. The bar and its text are renewed only when the
// percentage changes, but the cancel state is returned on each call, so a cancel is also noticed
// between two steps of the bar.
bool upload_progress(int32_t percent)
{
    if (percent != last_percent) {
        last_percent = percent;
        set_progress_bar_step(percent);
        KELM_STRING size;
        set_progress_bar_text((std::string("Uploading ") + get_file_size_text(archive_size, &size)).c_str(), false);
    }
    return progress_dialog_cancelled();
}

// Gives 0 without a database or world. The settings, the league table and league_boxes are sized
// by this count, which lets one league index serve for all three.
int32_t league_count(const DATABASE* database)
{
    return database && database->world ? database->world->leagues.count : 0;
}

}  // namespace

// The two bottom buttons report to opener with codes chosen by the caller, not to this dialog's
// handle(). game_date is copied here, so the day windows count back from the date at which the
// dialog was opened. A failed setup() shows an error, but the object still exists.
LEAGUE_FILES_UPLOAD_DIALOG::LEAGUE_FILES_UPLOAD_DIALOG(DATABASE* database, WM_EVENT_CALLBACK opener,
                                                       const char* title, const char* create_caption,
                                                       int32_t create_code, const char* close_caption,
                                                       int32_t close_code, int32_t mode)
    : DIALOG_BASE(title, dialog_size_for_font(700), dialog_size_for_font(650)),
      database(database),
      mode(mode),
      settings(league_count(database))
{
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, create_caption, 0, create_code, opener, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, close_caption, 0, close_code, opener, nullptr);
    if (database && database->world)
        game_date = database->world->current_date;
    if (!setup())
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::LEAGUE_FILES_UPLOAD_DIALOG - unable to setup");
}

// The check boxes are read while the widgets can still be reached, since the base class destructor
// runs only after this body. In files-only mode the settings are not saved here.
LEAGUE_FILES_UPLOAD_DIALOG::~LEAGUE_FILES_UPLOAD_DIALOG()
{
    if (mode != LEAGUE_FILES_MODE_FILES_ONLY)
        save_settings();
    close_upload();
}

// Each part is placed by adding the height of the one above and a gap of 12 to top: with rows of
// 20, the 8 option rows move it from 4 to 4 + 160 + 12 = 176. A grid that cannot be allocated ends
// the setup with false, and the later parts are not built.
bool LEAGUE_FILES_UPLOAD_DIALOG::setup()
{
    track_dialog_usage(this, LEAGUE_FILES_UPLOAD_DIALOG_ID);
    read_league_files_upload_settings(database ? database->settings_folder : nullptr, league_count(database),
                                      &settings);
    const int32_t room_width = client ? client->width : width;
    const int32_t row_height = dialog_form_row_height();
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    auto make_grid = [&](int32_t top, int32_t rows, int16_t columns, const int16_t* weights) {
        auto* grid = new (std::nothrow)
            WM_GRID(0, clamp16(top), clamp16(room_width - 3), clamp16(top + rows * row_height + 3),
                    clamp16(row_height), columns, weights, skin_style(STYLE_DIALOG_FORM_GRID),
                    skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
        return grid;
    };
    // Puts an object into a cell and deletes it if the grid refuses it. Callers keep their pointer
    // only on true, so a widget field is either null or stands in a grid.
    auto place = [](WM_GRID* grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* object) {
        if (object && !grid->set_cell_object(column, row, object)) {
            delete object;
            return false;
        }
        return object != nullptr;
    };
    // The text fields need a width when they are made, before the cell holds them. A cell without
    // a rectangle gives 60.
    auto cell_width = [](WM_GRID* grid, int32_t column, int32_t row) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        return grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2) ? clamp16(std::max(x2 - x1, 1))
                                                                      : int16_t(60);
    };

    // 1. What the league files include.
    int32_t top = 4;
    WM_GRID* options = make_grid(top, 8, 2, FORM_WEIGHTS);
    if (options == nullptr)
        return false;
    options->add_text_cell(0, 0, label, "Include");
    const char* day_labels[4] = {"Box scores from past X days (0=All):", "Game logs from past X days (0=All):",
                                 "Replay files from past X days (0=All):", "Messages from past X days (0=All):"};
    // Labels, values and codes share one index: i = 2 is the replay field with the code
    // LEAGUE_FILES_BOX_SCORE_DAYS + 2. set_days() and create_files_now() repeat this order, so a
    // change has to be made in all three methods.
    const int16_t days[4] = {settings.box_score_days, settings.game_log_days, settings.replay_days,
                             settings.message_days};
    for (int32_t i = 0; i < 4; ++i) {
        options->add_text_cell(0, 1 + i, label, day_labels[i]);
        auto* edit = new (std::nothrow)
            WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, cell_width(options, 1, 1 + i), DAYS_LENGTH,
                         std::to_string(days[i]).c_str(), &handle_callback, this, LEAGUE_FILES_BOX_SCORE_DAYS + i);
        if (place(options, 1, 1 + i, edit))
            day_fields[i] = edit;
    }
    const char* include_labels[3] = {
        "Include file \"names.dat\" (only necessary if changed or if 1st upload):",
        "Include file \"retired.dat\" (only necessary at the end of a season):", "Include new and changed images:"};
    const bool included[3] = {settings.include_names, settings.include_retired, settings.include_images};
    for (int32_t i = 0; i < 3; ++i) {
        options->add_text_cell(0, 5 + i, label, include_labels[i]);
        auto* box = new (std::nothrow)
            WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, "", &handle_callback, this,
                         LEAGUE_FILES_INCLUDE_NAMES + i);
        if (box)
            box->set_checked(included[i]);
        if (place(options, 1, 5 + i, box))
            include_boxes[i] = box;
    }
    add_child(options, true);
    top += 8 * row_height + 12;

    // 2. Per league, its three news and history switches.
    const int32_t leagues = league_count(database);
    const bool with_all_rows = leagues >= 2;
    // One header row, two rows for All and None once there are two leagues, and a row per league.
    // Five leagues make 8 rows, of which the grid gets the height of 6; a single league makes 2.
    const int32_t league_rows = 1 + (with_all_rows ? 2 : 0) + leagues;
    WM_GRID* league_grid = make_grid(top, std::min(league_rows, 6), 4, LEAGUE_WEIGHTS);
    if (league_grid == nullptr)
        return false;
    const char* heads[4] = {"League Name", "Team News", "League News", "Player History"};
    for (int32_t c = 0; c < 4; ++c)
        league_grid->add_text_cell(c, 0, label, heads[c]);
    int32_t row = 1;
    if (with_all_rows) {
        league_grid->add_text_cell(0, row, label, "Select All");
        for (int32_t c = 1; c < 4; ++c)
            league_grid->add_button_cell(c, row, "All", skin_style(STYLE_DIALOG_BUTTON), &handle_callback, this,
                                         LEAGUE_FILES_ALL_FIRST + c, WM_BUTTON_EVENT_CLICK);
        ++row;
        league_grid->add_text_cell(0, row, label, "Unselect All");
        for (int32_t c = 1; c < 4; ++c)
            league_grid->add_button_cell(c, row, "None", skin_style(STYLE_DIALOG_BUTTON), &handle_callback, this,
                                         LEAGUE_FILES_NONE_FIRST + c, WM_BUTTON_EVENT_CLICK);
        ++row;
    }
    // The list starts out as null, so a box that could not be made leaves a gap that the readers
    // skip. The place is league * 3 + column - 1: the third league's Player History box is at 2 *
    // 3 + 2 = 8.
    league_boxes.assign(size_t(leagues) * 3, nullptr);
    for (int32_t l = 0; l < leagues; ++l, ++row) {
        // A null league still gets its row, with an empty name, so that rows, boxes and settings
        // stay in step.
        const auto* league = static_cast<const LEAGUE*>(database->world->leagues.get(l));
        league_grid->add_text_cell(0, row, label, league ? league->name.c_str() : "");
        for (int32_t c = 1; c < 4; ++c) {
            auto* box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, "",
                                                        &handle_callback, this, LEAGUE_FILES_BOX_FIRST + 10 * l + c);
            if (box)
                box->set_checked(settings.leagues[size_t(l)][size_t(SLOT_OF_COLUMN[c])] != 0);
            if (place(league_grid, c, row, box))
                league_boxes[size_t(l) * 3 + size_t(c - 1)] = box;
        }
    }
    add_child(league_grid, true);
    top += std::min(league_rows, 6) * row_height + 12;

    // 3. The archive.
    const bool with_archive = mode != LEAGUE_FILES_MODE_FILES_ONLY;
    WM_GRID* archive = make_grid(top, with_archive ? 7 : 2, 2, ARCHIVE_WEIGHTS);
    if (archive == nullptr)
        return false;
    archive->set_columns(1, nullptr);
    archive->add_text_cell(0, 0, label, "Destination folder for archive on local drive (press ENTER):");
    folder_field = new (std::nothrow)
        WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, cell_width(archive, 0, 0), FOLDER_LENGTH, "",
                     &handle_callback, this, LEAGUE_FILES_ARCHIVE_FOLDER);
    if (!place(archive, 0, 1, folder_field))
        folder_field = nullptr;
    if (with_archive) {
        archive->set_columns(2, ARCHIVE_WEIGHTS);
        auto button = [&](int32_t column, int32_t r, const char* caption, int32_t code) {
            return static_cast<WM_BUTTON*>(archive->add_button_cell(column, r, caption,
                                                                    skin_style(STYLE_DIALOG_BUTTON),
                                                                    &handle_callback, this, code,
                                                                    WM_BUTTON_EVENT_CLICK));
        };
        create_archive_button = button(0, 2, "Create archive", LEAGUE_FILES_CREATE_ARCHIVE);
        button(1, 2, "Open archive folder", LEAGUE_FILES_OPEN_FOLDER);
        upload_button = button(0, 3, "Upload archive", LEAGUE_FILES_UPLOAD_ARCHIVE);
        button(1, 3, "Log date & time", LEAGUE_FILES_LOG_DATE);
        // Both start locked, as there is no file list to pack and no archive to send yet.
        // create_files_now() unlocks the first and create_archive() the second.
        if (create_archive_button)
            create_archive_button->set_enabled(false);
        if (upload_button)
            upload_button->set_enabled(false);
        archive->set_columns(1, nullptr);
        files_created_label = static_cast<WM_SCRIPT*>(archive->add_text_cell(0, 4, label, "Files created: 0"));
        status_label = static_cast<WM_SCRIPT*>(archive->add_text_cell(0, 5, label, " "));
        result_label = static_cast<WM_SCRIPT*>(archive->add_text_cell(0, 6, label, " "));
    }
    add_child(archive, true);
    set_archive_folder(settings.archive_folder.c_str());
    return true;
}

// Stores the days for the field that belongs to code. A value below 0 or above
// LEAGUE_FILES_DAYS_MAX becomes 0, which the labels offer as all days, and with refresh the field
// shows the corrected number. A code outside the four fields is ignored.
void LEAGUE_FILES_UPLOAD_DIALOG::set_days(int32_t code, int16_t days, bool refresh)
{
    int16_t* targets[4] = {&settings.box_score_days, &settings.game_log_days, &settings.replay_days,
                           &settings.message_days};
    const int32_t index = code - LEAGUE_FILES_BOX_SCORE_DAYS;
    if (index < 0 || index > 3)
        return;
    *targets[index] = days >= 0 && days <= LEAGUE_FILES_DAYS_MAX ? days : int16_t(0);
    if (refresh && day_fields[index])
        day_fields[index]->set_text(std::to_string(*targets[index]).c_str());
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_archive_folder(const char* text)
{
    // The copy is needed because text may point into settings.archive_folder, as it does in the
    // call from setup(), and that string is overwritten below.
    std::string shown = text ? text : "";
    // An empty text falls back to the import_export folder. Its trailing slashes are cut, so /a/b/
    // becomes /a/b, while a lone / is kept.
    if (shown.empty() && database && database->import_export_folder) {
        shown = database->import_export_folder->get_file_path("");
        while (shown.size() > 1 && shown.back() == '/')
            shown.pop_back();
    }
    archive_folder_text.set(shown.c_str());
    settings.archive_folder.set(shown.c_str());
    if (folder_field)
        folder_field->set_text(shown.c_str());
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_status_text(const char* text)
{
    status = text ? text : "";
    if (status_label)
        status_label->set_text(status.c_str(), false);
}

// Until this runs, a clicked box exists only as the state of its widget, so it has to come before
// the settings are saved or used. A box that was not made leaves its setting as it was.
void LEAGUE_FILES_UPLOAD_DIALOG::read_boxes()
{
    for (size_t l = 0; l < settings.leagues.size(); ++l)
        for (int32_t c = 1; c < 4; ++c)
            if (WM_CHECK_BOX* box = league_boxes[l * 3 + size_t(c - 1)])
                settings.leagues[l][size_t(SLOT_OF_COLUMN[c])] = box->is_checked() ? 1 : 0;
    bool* includes[3] = {&settings.include_names, &settings.include_retired, &settings.include_images};
    for (int32_t i = 0; i < 3; ++i)
        if (include_boxes[i])
            *includes[i] = include_boxes[i]->is_checked();
}

bool LEAGUE_FILES_UPLOAD_DIALOG::save_settings()
{
    read_boxes();
    return write_league_files_upload_settings(database ? database->settings_folder : nullptr, settings);
}

bool LEAGUE_FILES_UPLOAD_DIALOG::create_files_now()
{
    // The stored values go through set_days() once more, so that one loaded out of range is turned
    // into 0 and shown that way before it is used.
    for (int32_t code = LEAGUE_FILES_BOX_SCORE_DAYS; code <= LEAGUE_FILES_MESSAGE_DAYS; ++code) {
        int16_t* values[4] = {&settings.box_score_days, &settings.game_log_days, &settings.replay_days,
                              &settings.message_days};
        set_days(code, *values[code - LEAGUE_FILES_BOX_SCORE_DAYS], true);
    }
    // The game is saved at most once by this dialog; creating the files again skips it.
    if (!database_saved && database) {
        database->save_database(false);
        database_saved = true;
    }
    read_boxes();
    LEAGUE_FILES_CHOICES choices;
    for (size_t l = 0; l < settings.leagues.size(); ++l) {
        const auto* league = static_cast<const LEAGUE*>(database->world->leagues.get(int32_t(l)));
        LEAGUE_FILES_LIST_LEAGUE entry;
        entry.league_id = league ? league->league_id : 0;
        entry.name.set(league ? league->name.c_str() : "");
        entry.team_news = settings.leagues[l][LEAGUE_FILES_TEAM_NEWS] != 0;
        entry.league_news = settings.leagues[l][LEAGUE_FILES_LEAGUE_NEWS] != 0;
        entry.player_history = settings.leagues[l][LEAGUE_FILES_PLAYER_HISTORY] != 0;
        choices.leagues.push_back(entry);
    }
    choices.include_names = settings.include_names;
    choices.include_retired = settings.include_retired;
    choices.include_images = settings.include_images;
    // A window reaches back from game_date: 30 days start 30 days before it. With 0 the start is
    // game_date itself, so only the days value can tell that all files are meant.
    auto window = [&](int16_t days) {
        LEAGUE_FILES_WINDOW made;
        made.days = days;
        made.start = game_date;
        made.start.add_days(-days);
        return made;
    };
    choices.box_scores = window(settings.box_score_days);
    choices.game_logs = window(settings.game_log_days);
    choices.replays = window(settings.replay_days);
    choices.messages = window(settings.message_days);
    files_created = 0;
    const bool ok = database && create_league_files_list(database, choices, &files_created);
    set_status_text(ok ? "Files have been created. Click on 'Create Archive'." : "Files have not been created");
    // A new list makes an archive packed earlier out of date, so the upload stays locked until
    // create_archive() succeeds again.
    if (upload_button)
        upload_button->set_enabled(false);
    if (create_archive_button)
        create_archive_button->set_enabled(true);
    close_progress_bar_dialog();
    if (files_created_label)
        files_created_label->set_text(("Files created: " + std::to_string(files_created)).c_str(), false);
    enable_buttons(true, DIALOG_BUTTON_POSITIVE);
    enable_buttons(true, DIALOG_BUTTON_NEGATIVE);
    return ok;
}

// Fills archive_name and archive_folder, which the upload and the date log use later. The upload
// button follows the result, so a failed attempt locks it even if an earlier one had unlocked it.
// Without a folder or a database nothing is changed.
bool LEAGUE_FILES_UPLOAD_DIALOG::create_archive()
{
    if (archive_folder_text.is_empty() || database == nullptr)
        return false;
    KELM_STRING result;
    const bool ok =
        create_league_files_archive(database, archive_folder_text.c_str(), &archive_name, &archive_folder, &result);
    if (result_label)
        result_label->set_text(result.c_str(), false);
    if (upload_button)
        upload_button->set_enabled(ok);
    return ok;
}

// On true the connection is open, the archive has been found and upload_archive() has to follow.
// Outside automatic mode a call with start_wait below 3 only counts it up and returns false: the
// click takes it from 0 to 1, and monitor() calls again once it stands at 3.
bool LEAGUE_FILES_UPLOAD_DIALOG::start_upload()
{
    if (mode != LEAGUE_FILES_MODE_AUTOMATIC && start_wait < 3) {
        ++start_wait;
        return false;
    }
    auto refuse = [&](const char* title, const char* text) {
        msgbox(title, text);
        set_status_text(" ");
        start_wait = 0;
        return false;
    };
    if (database == nullptr || database->world == nullptr)
        return false;
    const FTP_SETTINGS& ftp_settings = database->world->ftp_league_file_upload;
    if (ftp_settings.host.is_empty())
        return refuse("Cannot start FTP Upload",
                      "Please enter a host name first. You'll find the FTP options in the Game Setup screen.");
    if (ftp_settings.user.is_empty())
        return refuse("Cannot start FTP Upload",
                      "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.");
    if (ftp_settings.port < 1 || ftp_settings.port > 65535)
        return refuse("Cannot start FTP Upload",
                      "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.");
    // Frees a client left over from an earlier start before its pointer is overwritten below.
    close_upload();
    ftp = new (std::nothrow) FTP_CLIENT();
    if (ftp == nullptr)
        return refuse("Error", "Could not open FTP client!");
    if (gs_startup_settings.ftp_timeout_ms > 0)
        ftp->timeout_ms = gs_startup_settings.ftp_timeout_ms;
    ftp->upload_progress = &upload_progress;
    if (!ftp->open(ftp_settings.host.c_str(), ftp_settings.user.c_str(), ftp_settings.password.c_str(),
                   uint16_t(ftp_settings.port), get_effective_ftp_mode(database, ftp_settings.passive_mode),
                   ftp_settings.security)) {
        close_upload();
        return refuse("Error", "Could not connect to FTP server!");
    }
    set_status_text("Please wait, uploading file...");
    uploading = true;
    upload_done = false;
    FOLDER_FILE_INFO info;
    // archive_name stays empty until create_archive() has filled it. The error text outlives the
    // clean-up, because close_upload() does not touch the status line.
    if (archive_name.is_empty() || !archive_folder.get_file_info(archive_name.c_str(), &info)) {
        set_status_text("Error: could not open source file");
        close_upload();
        return false;
    }
    archive_size = info.size;
    // No percentage equals -1, so the first report draws the bar even if it is 0.
    last_percent = -1;
    open_progress_bar_dialog("Uploading file... (Hit ESC to cancel)", "Starting...", 100, true);
    return true;
}

// Uses the connection that start_upload() opened and does nothing without one. The status lines
// replace each other, so the last one stays on the screen. The connection is closed after a
// failure just as after a success.
bool LEAGUE_FILES_UPLOAD_DIALOG::upload_archive()
{
    if (ftp == nullptr || database == nullptr || database->world == nullptr)
        return false;
    std::vector<std::string> statuses;
    const bool ok = upload_league_files_archive(database, ftp, database->world->ftp_league_file_upload,
                                                archive_folder, archive_name.c_str(), &statuses);
    for (const std::string& line : statuses)
        set_status_text(line.c_str());
    uploading = false;
    upload_done = true;
    close_upload();
    return ok;
}

// Resets the progress dialog, the flag and the wait counter even if there is no client, so it can
// be called twice in a row. The result tells whether a client was there, and cancel_upload()
// reports a cancel only in that case.
bool LEAGUE_FILES_UPLOAD_DIALOG::close_upload()
{
    close_progress_bar_dialog();
    uploading = false;
    start_wait = 0;
    if (ftp == nullptr)
        return false;
    ftp->close();
    delete ftp;
    ftp = nullptr;
    return true;
}

bool LEAGUE_FILES_UPLOAD_DIALOG::cancel_upload()
{
    if (!close_upload())
        return false;
    set_status_text("Upload canceled.");
    return true;
}

// The form's widgets hold this plain function and a pointer to the dialog, and the call is passed
// on to handle() from here. A null sender or dialog ends in an error box and 0.
int32_t LEAGUE_FILES_UPLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return static_cast<LEAGUE_FILES_UPLOAD_DIALOG*>(dialog)->handle(sender, code);
}

int32_t LEAGUE_FILES_UPLOAD_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code)
{
    if (code >= LEAGUE_FILES_BOX_SCORE_DAYS && code <= LEAGUE_FILES_MESSAGE_DAYS) {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender);
        set_days(code, league_files_days(edit ? edit->get_text() : ""), true);
        return 0;
    }
    // The codes run from LEAGUE_FILES_ALL_FIRST + 1 to + 3, as column 0 has no button. Taking off
    // one more gives the offset within a league's three boxes: League News is column 2 with offset
    // 1, so the second league's box is at 1 * 3 + 1 = 4.
    if (code > LEAGUE_FILES_ALL_FIRST && code < LEAGUE_FILES_ALL_FIRST + 4) {
        for (size_t l = 0; l < settings.leagues.size(); ++l)
            if (WM_CHECK_BOX* box = league_boxes[l * 3 + size_t(code - LEAGUE_FILES_ALL_FIRST - 1)])
                box->set_checked(true);
        return 0;
    }
    if (code > LEAGUE_FILES_NONE_FIRST && code < LEAGUE_FILES_NONE_FIRST + 4) {
        for (size_t l = 0; l < settings.leagues.size(); ++l)
            if (WM_CHECK_BOX* box = league_boxes[l * 3 + size_t(code - LEAGUE_FILES_NONE_FIRST - 1)])
                box->set_checked(false);
        return 0;
    }
    switch (code) {
    case LEAGUE_FILES_ARCHIVE_FOLDER:
        set_archive_folder(folder_field ? folder_field->get_text() : "");
        return 0;
    case LEAGUE_FILES_CREATE_ARCHIVE:
        create_archive();
        return 0;
    case LEAGUE_FILES_UPLOAD_ARCHIVE:
        start_upload();
        return 0;
    case LEAGUE_FILES_OPEN_FOLDER: {
        FOLDER folder;
        // A path that does not exist on the disk opens nothing, and the status line stays as it
        // is.
        if (folder.set_path_if_exists(archive_folder_text.c_str()))
            open_folder_in_explorer(&folder);
        return 0;
    }
    case LEAGUE_FILES_LOG_DATE:
        set_status_text(log_date_league_file_uploaded(database, archive_folder, archive_name.c_str(), nullptr)
                            ? "League file timestamp saved."
                            : "Could not save league file timestamp!");
        return 0;
    default:
        return 0;
    }
}

int32_t LEAGUE_FILES_UPLOAD_DIALOG::monitor()
{
    // Three frames between the click and the blocking login, so that the
    // status line is on the screen while it waits.
    if (start_wait == 1) {
        set_status_text("Please wait, connecting to server...");
        start_wait = 2;
    } else if (start_wait == 2) {
        start_wait = 3;
    } else if (start_wait == 3) {
        // With start_wait at 3 the call gets past its own wait. The counter is cleared afterwards
        // as well, because the return for a missing world leaves it at 3 and the start would then
        // be tried again in each frame.
        const bool started = start_upload();
        start_wait = 0;
        if (started)
            upload_archive();
    } else {
        open_key_queue();
        if (last_key == VK_F1) {
            // The key is used up and the method returns early, so the base dialog's monitor() does
            // not run on the same F1. The key queue is closed on both paths. While a start is
            // waiting, the key is not looked at here.
            last_key = -1;
            close_key_queue();
            open_help_page(this, 1, LEAGUE_FILES_UPLOAD_DIALOG_ID, nullptr);
            return 0;
        }
        close_key_queue();
    }
    return DIALOG_BASE::monitor();
}
