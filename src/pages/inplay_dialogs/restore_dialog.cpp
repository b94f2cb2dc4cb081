/*
 * Lists the league backups in a folder and copies the chosen one into a new folder of the saved
 * games. The constructor finds the backup folder, scans it into backup_sets and has setup build
 * the widgets from that state. Clicks and edits come back through the static handle_callback,
 * which changes the state and sets rebuild_requested; the next monitor call then rebuilds the
 * widgets. selected_set is an index into the sorted backup_sets, so it only has meaning together
 * with the latest scan. start_restore makes its checks in a fixed order and writes nothing to disk
 * until they have passed.
 */
#include "pages/inplay_dialogs/restore_dialog.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

#include "model/database/database.h"
#include "platform/clamp16.h"
#include "platform/file_helpers.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/database_backup.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// Width and height before dialog_size_for_font scales them to the font setting; the other sizes
// here are used unscaled.
constexpr int32_t BASE_WIDTH = 700;
constexpr int32_t BASE_HEIGHT = 420;
constexpr int32_t CAPTION_HEIGHT = 20;
constexpr int32_t BUTTON_HEIGHT = 24;
constexpr int32_t BUTTON_WIDTH = 160;
constexpr int32_t GAP = 6;
constexpr int32_t SETS_HEIGHT = 120;
constexpr int32_t SETS_ROWS = 6;
constexpr int32_t MENU_CLOSE_CODE = 49;
constexpr int32_t MENU_HELP_CODE = 48;
constexpr int32_t CHOOSER_HELP_TOPIC = 1026;
constexpr int16_t ONE_COLUMN[] = {1};

constexpr const char* PATH_UNOPENABLE =
    "RESTORE_DIALOG::setup - could not open backups path defined in config file paths.cfg";

// Compares the last three characters without regard to case, so "Coastal.LG" passes. The size test
// comes first because the pointer would otherwise start before the text of a shorter name.
bool ends_in_league_ending(const std::string& name)
{
    return name.size() >= 3 && strcasecmp(name.c_str() + name.size() - 3, ".lg") == 0;
}

// lstat looks at the entry itself, so a link to a folder is refused like a file. A path that can't
// be read, or isn't there, gives false as well.
bool is_real_folder(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Lets callers join with "/" without doubling it: "/a//" becomes "/a". The size test keeps the
// root "/" from becoming an empty path.
std::string without_trailing_slash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

RESTORE_DIALOG::RESTORE_DIALOG(int32_t close_code, int32_t help_value)
    : DIALOG_BASE(&wm_skin, dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT),
                  "RESTORE GAME FROM BACKUP", DIALOG_BUTTON_LAYOUT{"Help", help_value, 0, DIALOG_BUTTON_HELP_KIND},
                  DIALOG_BUTTON_LAYOUT{"Close", close_code, 0, DIALOG_BUTTON_NEGATIVE},
                  DIALOG_BUTTON_LAYOUT{"Start restore", 0, RESTORE_CODE_START, DIALOG_BUTTON_OTHER},
                  &page_event_callback, &page_event_callback, &handle_callback)
{
    // handle_callback finds its dialog through the button's user data, so the start button must
    // carry this pointer. Help and Close go to page_event_callback and keep the values given
    // above.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr && each.type == DIALOG_BUTTON_OTHER)
            each.button->user_data = this;
    // A failure here is only reported. The dialog still opens, and the list stays empty if the
    // folder can't be read.
    if (!resolve_backup_folder(&backup_folder, PATH_UNOPENABLE))
        error_msgbox("RESTORE_DIALOG::setup - could not open or create folder /backups");
    // The scan has to come before setup, which makes one grid row for each name in backup_sets.
    scan_backup_sets();
    setup();
}

RESTORE_DIALOG::~RESTORE_DIALOG() = default;

void RESTORE_DIALOG::scan_backup_sets()
{
    // Cleared before the folder is opened, so an unreadable folder leaves an empty list and not
    // the sets of the previous one.
    backup_sets.clear();
    DIR* listing = backup_folder.path[0] ? opendir(backup_folder.path) : nullptr;
    if (listing == nullptr)
        return;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        // Only the name is judged here. A file or link ending in ".lg" is listed too, and
        // start_restore turns it down when it is chosen.
        if (name == "." || name == ".." || !ends_in_league_ending(name))
            continue;
        backup_sets.push_back(name);
    }
    closedir(listing);
    // The listing's own order is the file system's: sorted, the list reads
    // the same on every machine.
    std::sort(backup_sets.begin(), backup_sets.end());
}

std::string RESTORE_DIALOG::get_backup_set_name(int32_t index) const
{
    // An index outside the list, including the -1 of no choice, gives an empty name.
    if (index < 0 || index >= int32_t(backup_sets.size()))
        return "";
    return backup_sets[size_t(index)];
}

void RESTORE_DIALOG::remove_widgets()
{
    // Takes the member pointer by reference so that it is null afterwards. This makes the method
    // harmless on the first setup, when no widget exists yet, and keeps later code from reaching a
    // removed widget.
    const auto remove = [this](auto*& widget) {
        if (widget)
            remove_child(widget, true, true);
        widget = nullptr;
    };
    remove(caption_label);
    remove(path_label);
    remove(select_folder_button);
    remove(sets_label);
    remove(sets_grid);
    remove(target_label);
    remove(target_edit);
}

// Builds all widgets anew from the dialog's fields, so anything that must survive a rebuild has to
// be stored in a field first. A widget that can't be made ends the program, which is why the
// result is always true.
bool RESTORE_DIALOG::setup()
{
    track_dialog_usage(this, RESTORE_DIALOG_ID);
    // Cleared at the start so that one request leads to one rebuild; left set, monitor would
    // rebuild on every call and never reach the base class.
    rebuild_requested = false;
    remove_widgets();
    // The client area may be missing, in which case the dialog's own width counts. The lower limit
    // of 1 keeps the widget widths positive.
    const int32_t room = std::max<int32_t>((client ? client->width : width) - 2, 1);
    // Running top edge of the next widget. The steps put the two labels at 0 and 26, the button at
    // 52, the list's label at 82, the grid at 108, the target label at 234 and the edit at 260.
    int32_t y = 0;
    // Captures y by reference and moves it on by 26, so the order of the calls is the order on the
    // screen.
    const auto label = [&](const char* text, const char* style) {
        WM_SCRIPT* made = make_widget<WM_SCRIPT>(
            this, WM_LABEL_LAYOUT{.rect = {0, y, room, CAPTION_HEIGHT}, .style = style, .text = text});
        if (!made)
            fatal_error_exit("RESTORE_DIALOG::setup - unable to create script");
        y += CAPTION_HEIGHT + GAP;
        return made;
    };
    caption_label = label("Backup folder:", STYLE_DIALOG_LABEL_LEFT_ALIGNED);
    path_label = label(backup_folder.path, STYLE_DIALOG_LABEL_LEFT_ALIGNED);
    select_folder_button = make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {0, y, BUTTON_WIDTH, BUTTON_HEIGHT},
                                                                         .style = STYLE_DIALOG_BUTTON,
                                                                         .caption = "Select folder",
                                                                         .code = RESTORE_CODE_SELECT_FOLDER,
                                                                         .callback = &handle_callback});
    if (!select_folder_button)
        fatal_error_exit("RESTORE_DIALOG::setup - unable to create button");
    select_folder_button->user_data = this;
    y += BUTTON_HEIGHT + GAP;
    sets_label = label("Available backup sets:", STYLE_DIALOG_LABEL_LEFT_ALIGNED);

    const int32_t grid_height = SETS_HEIGHT;
    // The far edges are given as last pixels, hence the -1: with y at 108 the grid ends at 227,
    // which is 120 pixels. Six rows share them at 20 pixels each.
    sets_grid = new (std::nothrow)
        WM_GRID(0, clamp16(y), clamp16(room - 1), clamp16(y + grid_height - 1),
                clamp16(std::max<int32_t>(grid_height / SETS_ROWS, 1)), 1, ONE_COLUMN,
                skin_style(STYLE_DIALOG_LIST_GRID), skin_style(STYLE_DIALOG_LIST_SCROLLBAR), nullptr, nullptr);
    if (!sets_grid)
        fatal_error_exit("RESTORE_DIALOG::setup - unable to create grid");
    sets_grid->rows_per_page = SETS_ROWS;
    add_child(sets_grid, true);
    for (int32_t i = 0; i < int32_t(backup_sets.size()); ++i) {
        const bool chosen = i == selected_set;
        // A selected_set beyond the list matches no row, so nothing is highlighted and set_name
        // keeps its old value.
        if (chosen)
            set_name.set(backup_sets[size_t(i)].c_str());
        const WM_STYLE_SET* style = skin_style(chosen ? STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED : STYLE_DIALOG_LIST_ITEM);
        // The code carries the row's index: row 2 reports 109, and handle_callback subtracts 107
        // to get 2 back.
        if (!sets_grid->add_button_cell(0, i, backup_sets[size_t(i)].c_str(), style, &handle_callback, this,
                                        RESTORE_CODE_FIRST_SET + i, WM_BUTTON_EVENT_CLICK))
            fatal_error_exit("RESTORE_DIALOG::setup - unable to create grid");
    }
    y += grid_height + GAP;
    target_label = label("Target folder or league name:", STYLE_DIALOG_LABEL_LEFT_ALIGNED);
    // Filled from target_name, which handle_callback updates from the edit, so a name already
    // reported is still there after a rebuild.
    target_edit = make_widget<WM_TEXT_EDIT>(this, WM_TEXT_EDIT_LAYOUT{.rect = {0, y, room, 0},
                                                                      .text = target_name.c_str(),
                                                                      .maximum_length = RESTORE_TARGET_MAXIMUM,
                                                                      .code = RESTORE_CODE_TARGET,
                                                                      .callback = &handle_callback});
    if (!target_edit)
        fatal_error_exit("RESTORE_DIALOG::setup - unable to create edit_target_folder_name ");
    target_edit->user_data = this;
    return true;
}

int32_t RESTORE_DIALOG::monitor()
{
    // The rebuild waits for this call because setup removes the grid, and the request may come
    // from a click on one of that grid's own cells.
    if (rebuild_requested) {
        setup();
        return 0;
    }
    open_key_queue();
    if (last_key == VK_F1) {
        // Resets the key so that this press is not handled a second time. Both ways out close the
        // queue opened above.
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, 0, "backup_options");
        return 0;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}

bool RESTORE_DIALOG::use_backup_folder(const char* path)
{
    // The checks work on a local folder, so a refused path leaves the current folder, its list and
    // the widgets as they were.
    FOLDER chosen;
    if (path == nullptr || !chosen.set_path_if_exists(path) || !is_real_folder(chosen.path))
        return false;
    backup_folder = chosen;
    scan_backup_sets();
    // The new list is in place at once, but the grid shows the old rows until monitor runs.
    rebuild_requested = true;
    return true;
}

RESTORE_OUTCOME RESTORE_DIALOG::start_restore()
{
    if (selected_set < 0) {
        error_msgbox("Please select a backup set from the list first.");
        return RESTORE_NO_SET_CHOSEN;
    }
    // The index survives a change of folder: with row 1 chosen and a new folder of one set, 1 >= 1
    // ends here and the vector isn't read out of range.
    if (selected_set >= int32_t(backup_sets.size())) {
        error_msgbox("RESTORE_DIALOG::start_restore - invalid current index value");
        return RESTORE_INVALID_INDEX;
    }
    set_name.set(backup_sets[size_t(selected_set)].c_str());
    // A set is a real folder of the backup folder: a file of that name, a
    // link or a folder gone since the scan restores nothing.
    FOLDER source(backup_folder);
    const std::string source_path = without_trailing_slash(backup_folder.path) + "/" + set_name.c_str();
    if (!is_real_folder(source_path) || !source.enter_sub_folder(set_name.c_str(), false)) {
        error_msgbox((std::string("Could not open the backup set '") + set_name.c_str() + "'.").c_str());
        return RESTORE_SET_UNREADABLE;
    }
    // Trims a copy, so a name of blanks counts as empty while the text as typed stays in
    // target_name.
    KELM_STRING target(target_name);
    target.trim();
    if (target.is_empty()) {
        error_msgbox("RESTORE_DIALOG::start_restore - you must enter a target folder name");
        return RESTORE_NO_TARGET;
    }
    // The name becomes one folder of the saved games: never a path that
    // leads elsewhere.
    if (!is_plain_file_name(target.c_str()) || target.compare(".") == 0 || target.length() > RESTORE_TARGET_MAXIMUM) {
        error_msgbox("The target name must be a plain folder name, without '/', '\\' or ':' and not '..'.",
                     target.c_str());
        return RESTORE_UNSAFE_TARGET;
    }
    std::string folder_name = target.c_str();
    // "x" becomes "x.lg", while "y.LG" stays as it is. Completing the name before the checks below
    // makes them look at the folder that would really be made.
    if (!ends_in_league_ending(folder_name))
        folder_name += ".lg";
    // Stores the completed name, so the next rebuild shows it in the edit.
    target_name.set(folder_name.c_str());
    const DATABASE* game = current_database;
    std::string open_folder;
    // The game's folder_name wins over the name of its league_folder. With neither set the string
    // stays empty and the comparison below is skipped.
    if (game && game->is_open)
        open_folder = !game->folder_name.is_empty() ? game->folder_name.c_str()
                      : game->league_folder         ? game->league_folder->get_name()
                                                    : "";
    // Case is ignored, so "OPEN.LG" is refused while "Open.lg" is open.
    if (!open_folder.empty() && strcasecmp(open_folder.c_str(), folder_name.c_str()) == 0) {
        error_msgbox("You cannot restore the currently opened database. If you want to do this, open another "
                     "database and try again.");
        return RESTORE_OPEN_GAME_TARGET;
    }
    FOLDER saved_games;
    if (!saved_games.set_path("$SAVEDGAMES") || !is_real_folder(saved_games.path)) {
        error_msgbox("RESTORE_DIALOG::start_restore - could not open saved games folder");
        return RESTORE_NO_SAVED_GAMES;
    }
    constexpr const char* EXISTS_TEXT =
        "The target folder already exists. You have to enter a name which is not in use already. If you still want "
        "to use this target folder name, rename the existing folder and try again.";
    const std::string target_path = without_trailing_slash(saved_games.path) + "/" + folder_name;
    struct stat info;
    // lstat also finds a file or a link that leads nowhere, so whatever holds the name blocks it.
    if (lstat(target_path.c_str(), &info) == 0) {
        error_msgbox(EXISTS_TEXT);
        return RESTORE_TARGET_EXISTS;
    }
    // mkdir makes the folder or fails: a folder that appeared since the
    // check is never written into.
    if (mkdir(target_path.c_str(), 0755) != 0) {
        if (errno == EEXIST) {
            error_msgbox(EXISTS_TEXT);
            return RESTORE_TARGET_EXISTS;
        }
        error_msgbox("RESTORE_DIALOG::start_restore - could not create target folder");
        return RESTORE_TARGET_NOT_MADE;
    }
    FOLDER target_folder;
    // The copy starts only if the new folder can be opened; either failure leads to the cleanup
    // below.
    bool copied = target_folder.set_path_if_exists(target_path.c_str()) &&
                  restore_database_backup(&source, &target_folder, set_name.c_str(), folder_name.c_str());
    if (!copied) {
        // A half restored league would be listed as a saved game.
        std::error_code ignored;
        // Only reached after mkdir succeeded, so the folder removed is the one made by this call
        // and never an older one. The error code keeps remove_all from throwing on a file system
        // error.
        std::filesystem::remove_all(target_path, ignored);
        return RESTORE_COPY_FAILED;
    }
    return RESTORE_DONE;
}

// Serves both the dialog's own controls and the buttons of the folder chooser. In both cases data
// must be the restore dialog, not the sender's own window.
int32_t RESTORE_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* data, int32_t code)
{
    auto* dialog = static_cast<RESTORE_DIALOG*>(data);
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("RESTORE_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // Tested before the switch because row codes have no upper bound; the fixed codes all lie
    // below 107.
    if (code >= RESTORE_CODE_FIRST_SET) {
        dialog->selected_set = code - RESTORE_CODE_FIRST_SET;
        dialog->rebuild_requested = true;
        return 0;
    }
    switch (code) {
    case RESTORE_CODE_TARGET:
        // A sender that isn't a text edit leaves the name untouched.
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender))
            dialog->target_name.set(edit->get_text());
        return 0;
    case RESTORE_CODE_START:
        dialog->start_restore();
        return 0;
    case RESTORE_CODE_SELECT_FOLDER: {
        // A chooser is already open, so a second click doesn't put another on top of it.
        if (dialog->folder_chooser != nullptr)
            return 0;
        init_favourite_folders();
        auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
            "Select existing restore folder", &dialog->backup_folder, "",
            FILE_CHOOSER_FOLDER_ONLY | FILE_CHOOSER_START_AT_RECENT, "", "RESTORE_FOLDER",
            DIALOG_BUTTON_LAYOUT{"Help", 0, RESTORE_CODE_CHOOSER_HELP, DIALOG_BUTTON_HELP_KIND},
            DIALOG_BUTTON_LAYOUT{"Select", 0, RESTORE_CODE_CHOOSER_SELECT, DIALOG_BUTTON_POSITIVE},
            DIALOG_BUTTON_LAYOUT{"Cancel", 0, RESTORE_CODE_CHOOSER_CANCEL, DIALOG_BUTTON_NEGATIVE},
            &handle_callback);
        if (chooser == nullptr)
            fatal_error_exit("RESTORE_DIALOG::handle_callback - unable to create select folder dialog");
        // The chooser's buttons must name the restore dialog as their data, because codes 103 to
        // 105 come back to this same callback.
        for (DIALOG_BUTTON_SLOT& each : chooser->buttons)
            if (each.button != nullptr)
                each.button->user_data = dialog;
        dialog->folder_chooser = chooser;
        wm_add_popup(chooser, wm_areas[WM_AREA_CONTENT], false);
        chooser->show(true);
        return 0;
    }
    case RESTORE_CODE_CHOOSER_HELP:
        open_help_page(1, CHOOSER_HELP_TOPIC, 0);
        return 0;
    case RESTORE_CODE_CHOOSER_SELECT: {
        SELECT_FILE_DIALOG* chooser = dialog->folder_chooser;
        // Forgotten before the popup is removed, so the field doesn't keep pointing at it and
        // Select folder can open a new one. The local pointer serves the lines below.
        dialog->folder_chooser = nullptr;
        if (chooser != nullptr) {
            chooser->remember_recent_path();
            // The path label changes at once; the list follows with the rebuild that
            // use_backup_folder asked for.
            if (dialog->use_backup_folder(chooser->current_folder.path) && dialog->path_label)
                dialog->path_label->set_text(dialog->backup_folder.path, false);
        }
        return WM_RESULT_REMOVE_POPUP;
    }
    case RESTORE_CODE_CHOOSER_CANCEL:
        dialog->folder_chooser = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    default:
        return 0;
    }
}

bool open_restore_dialog(int32_t mode, const char* detail)
{
    int32_t close_code = MENU_CLOSE_CODE;
    int32_t help_value = MENU_HELP_CODE;
    if (mode != 0) {
        close_code = mode;
        // "help 1026" gives 1026, read from just after the five characters of the prefix. Without
        // that prefix the menu's help value stays, and text that isn't a number gives 0.
        if (detail != nullptr && std::strncmp(detail, "help ", 5) == 0)
            help_value = int32_t(std::strtol(detail + 5, nullptr, 10));
    }
    auto* dialog = new (std::nothrow) RESTORE_DIALOG(close_code, help_value);
    if (dialog == nullptr)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_restore_dialog()
{
    register_screen_opener("RESTORE_DIALOG", &open_restore_dialog);
}
