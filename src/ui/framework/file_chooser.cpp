#include "ui/framework/file_chooser.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <cstring>

#include "platform/calendar_date.h"
#include "platform/clamp16.h"
#include "platform/file_helpers.h"
#include "platform/folder_search.h"
#include "platform/sys/command_line.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/button.h"
#include "ui/wm/text_edit.h"

const char* const FILE_CHOOSER_TOO_MANY_TEXT =
    "This directory contains more than 1000 files. Only the first 1000 are displayed.";

namespace {

bool ends_with_nocase(const char* text, const char* ending)
{
    const size_t length = strlen(text);
    const size_t ending_length = strlen(ending);
    return length >= ending_length && strcasecmp(text + length - ending_length, ending) == 0;
}

bool is_listed_file(const char* name, uint8_t mode_flags, const char* required_name)
{
    if ((mode_flags & FILE_CHOOSER_PICTURES_ONLY) != 0 && !is_picture_name(name))
        return false;
    if ((mode_flags & FILE_CHOOSER_FIXED_NAME) != 0 && strcasecmp(name, required_name) != 0)
        return false;
    if ((mode_flags & FILE_CHOOSER_ENDING_ONLY) != 0) {
        const size_t length = strlen(name);
        const size_t ending = strlen(required_name);
        return length > ending && strcasecmp(name + length - ending, required_name) == 0;
    }
    return true;
}

// A name that stays inside the folder: no separator, not "." or "..".
bool is_plain_name_text(const char* name)
{
    return name != nullptr && name[0] != '\0' && strchr(name, '/') == nullptr && strcmp(name, ".") != 0 &&
           strcmp(name, "..") != 0;
}

}  // namespace

bool is_picture_name(const char* name)
{
    if (name == nullptr || strlen(name) <= 4)
        return false;
    return ends_with_nocase(name, ".png") || ends_with_nocase(name, ".jpg") || ends_with_nocase(name, ".pcx");
}

bool shorten_chooser_path(char* path)
{
    if (path == nullptr)
        return false;
    for (char* slash = strchr(path, '/'); slash != nullptr; slash = strchr(slash + 1, '/')) {
        char* next = strchr(slash + 1, '/');
        if (next == nullptr)
            return false;
        if (next - slash > 4) {
            memcpy(slash + 1, "...", 3);
            memmove(slash + 4, next, strlen(next) + 1);
            return true;
        }
    }
    return false;
}

void list_chooser_folder(const FOLDER* folder, const char* filter, uint8_t mode_flags, const char* required_name,
                         const char* file_name, FILE_CHOOSER_LISTING* listing)
{
    listing->entries.clear();
    listing->too_many = false;
    listing->selected_listed = false;
    listing->readable = true;
    if (required_name == nullptr)
        required_name = "";
    if (file_name == nullptr)
        file_name = "";
    const bool entries_selectable = (mode_flags & (FILE_CHOOSER_NAME_ENTRY | FILE_CHOOSER_FOLDER_ONLY)) == 0;
    // Folders in the first pass, files in the second, each in the order the
    // folder gives them.
    for (int pass = 0; pass < 2 && !listing->too_many; ++pass) {
        FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, filter, false, FILTER_CONTAINS_NOCASE, true);
        if (search == nullptr) {
            listing->readable = false;
            return;
        }
        FOLDER_SEARCH_ENTRY found;
        while (search->get_next(&found)) {
            if (strcmp(found.name, ".") == 0 || strcmp(found.name, "..") == 0)
                continue;
            if (found.is_directory != (pass == 0))
                continue;
            if (pass == 1 && !is_listed_file(found.name, mode_flags, required_name))
                continue;
            if (static_cast<int32_t>(listing->entries.size()) >= FILE_CHOOSER_MAXIMUM_ROWS) {
                listing->too_many = true;
                break;
            }
            FILE_ENTRY entry;
            entry.name.set(found.name);
            entry.is_directory = found.is_directory;
            entry.size = found.size;
            entry.write_time = found.write_time;
            if (!found.is_directory && entries_selectable && strcmp(found.name, file_name) == 0) {
                entry.highlighted = true;
                listing->selected_listed = true;
            }
            listing->entries.push_back(entry);
        }
        FOLDER_SEARCH::end(search);
    }
}

KELM_STRING chooser_selected_file(const char* file_name, const char* required_name, uint8_t mode_flags)
{
    char result[FILE_CHOOSER_NAME_MAXIMUM + 1] = {};
    if ((mode_flags & FILE_CHOOSER_FOLDER_ONLY) != 0 || file_name == nullptr)
        return KELM_STRING(result);
    snprintf(result, sizeof result, "%s", file_name);
    if (required_name != nullptr && required_name[0] != '\0' && file_name[0] != '\0' &&
        !ends_with_nocase(file_name, required_name)) {
        const size_t used = strlen(result);
        snprintf(result + used, sizeof result - used, "%s", required_name);
    }
    return KELM_STRING(result);
}

KELM_STRING chooser_recent_key(const char* purpose)
{
    if (purpose == nullptr || purpose[0] == '\0')
        return KELM_STRING("RECENT_PATH");
    // Keys are at most CONFIG_KEY_SIZE bytes with the "_N" suffix.
    char key[CONFIG_KEY_SIZE - 2];
    snprintf(key, sizeof key, "%s_RECENT_PATH", purpose);
    return KELM_STRING(key);
}

bool get_recent_path(CONFIG_FILE* recent, const char* recent_key, KELM_STRING* path)
{
    char key[CONFIG_KEY_SIZE];
    snprintf(key, sizeof key, "%s_0", recent_key);
    char value[CONFIG_VALUE_SIZE] = {};
    if (!recent->get_value(key, value) || value[0] == '\0')
        return false;
    path->set(value);
    return true;
}

bool remember_recent_path(CONFIG_FILE* recent, const char* recent_key, const char* path)
{
    if (recent == nullptr || recent_key == nullptr || path == nullptr || path[0] == '\0')
        return false;
    char values[FILE_CHOOSER_RECENT_COUNT][CONFIG_VALUE_SIZE] = {};
    int32_t stop = FILE_CHOOSER_RECENT_COUNT - 1;  // all five differ: the last is dropped
    for (int32_t i = 0; i < FILE_CHOOSER_RECENT_COUNT; ++i) {
        char key[CONFIG_KEY_SIZE];
        snprintf(key, sizeof key, "%s_%d", recent_key, static_cast<int>(i));
        if (!recent->get_value(key, values[i]) || strcasecmp(values[i], path) == 0) {
            stop = i;
            break;
        }
    }
    bool written = true;
    for (int32_t i = stop; i > 0; --i) {
        char key[CONFIG_KEY_SIZE];
        snprintf(key, sizeof key, "%s_%d", recent_key, static_cast<int>(i));
        written = recent->set_value(key, values[i - 1]) && written;
    }
    char key[CONFIG_KEY_SIZE];
    snprintf(key, sizeof key, "%s_0", recent_key);
    return recent->set_value(key, path) && written;
}

std::vector<KELM_STRING> read_favourite_paths(CONFIG_FILE* favourites)
{
    std::vector<KELM_STRING> paths;
    if (favourites == nullptr)
        return paths;
    for (int32_t i = 0; i < FILE_CHOOSER_FAVOURITE_COUNT; ++i) {
        char key[CONFIG_KEY_SIZE];
        snprintf(key, sizeof key, "path_%d", static_cast<int>(i));
        char value[CONFIG_VALUE_SIZE] = {};
        if (favourites->get_value(key, value) && value[0] != '\0')
            paths.emplace_back(value);
    }
    return paths;
}

bool remember_favourite_path(CONFIG_FILE* favourites, const char* path)
{
    if (favourites == nullptr || path == nullptr || path[0] == '\0')
        return false;
    std::vector<KELM_STRING> paths = read_favourite_paths(favourites);
    for (const KELM_STRING& known : paths)
        if (strcasecmp(known.c_str(), path) == 0)
            return true;
    bool written = favourites->set_value("path_0", path);
    for (int32_t i = 1; i < FILE_CHOOSER_FAVOURITE_COUNT && i - 1 < static_cast<int32_t>(paths.size()); ++i) {
        char key[CONFIG_KEY_SIZE];
        snprintf(key, sizeof key, "path_%d", static_cast<int>(i));
        written = favourites->set_value(key, paths[static_cast<size_t>(i - 1)].c_str()) && written;
    }
    return written;
}

const char* FILE_CHOOSER_HISTORY::previous()
{
    if (paths.empty())
        return nullptr;
    const auto count = static_cast<int32_t>(paths.size());
    index = (index - 1 + count) % count;
    if (index < 0)
        index += count;
    return paths[static_cast<size_t>(index)].c_str();
}

const char* FILE_CHOOSER_HISTORY::next()
{
    if (paths.empty())
        return nullptr;
    const auto count = static_cast<int32_t>(paths.size());
    index = (index + 1) % count;
    if (index < 0)
        index += count;
    return paths[static_cast<size_t>(index)].c_str();
}

bool FILE_CHOOSER_CLICKS::click(int32_t row, uint32_t ticks)
{
    const bool twice = clicked_once && row == last_clicked && ticks - click_ticks < FILE_CHOOSER_DOUBLE_CLICK_TICKS;
    last_clicked = row;
    click_ticks = ticks;
    clicked_once = !twice;
    return twice;
}

bool is_new_folder_name(const char* name)
{
    if (name == nullptr || name[0] == '\0' || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return false;
    if (strlen(name) > FILE_CHOOSER_NAME_MAXIMUM)
        return false;
    for (const char* c = name; *c != '\0'; ++c)
        if (*c == '/' || *c == '\\' || !is_file_name_char(static_cast<uint8_t>(*c)))
            return false;
    return true;
}

int32_t create_chooser_folder(FOLDER* folder, const char* name)
{
    if (folder == nullptr || !is_new_folder_name(name))
        return NEW_FOLDER_FAILED;
    FOLDER attempt(*folder);
    if (attempt.enter_sub_folder(name, false))
        return NEW_FOLDER_EXISTS;
    if (!attempt.enter_sub_folder(name, true))
        return NEW_FOLDER_FAILED;
    folder->copy_path(&attempt);
    return NEW_FOLDER_CREATED;
}

// ---- The dialog ------------------------------------------------------------

namespace {

// Used when the skin gives no width of its own.
constexpr int16_t default_dialog_width = 500;

int32_t skin_constant(const char* name)
{
    int16_t cached = -1;
    return std::max(get_skin_constant(name, &wm_skin, &cached), 0);
}

// The chooser whose new-folder box, filter box or notice is open: those
// boxes hand their callbacks a button's user value, not the chooser.
SELECT_FILE_DIALOG* chooser_with_sub_dialog = nullptr;

int32_t sub_dialog_callback(WM_SCREEN_OBJECT* object, void*, int32_t code)
{
    return chooser_with_sub_dialog != nullptr ? chooser_with_sub_dialog->handle_event(object, code) : WM_RESULT_REMOVE_POPUP;
}

void copy_name(char* target, size_t size, const char* text)
{
    snprintf(target, size, "%s", text != nullptr ? text : "");
}

}  // namespace

SELECT_FILE_DIALOG::SELECT_FILE_DIALOG(const char* title, const FOLDER* start, const char* name, uint8_t flags,
                                       const char* required, const char* purpose, const DIALOG_BUTTON_LAYOUT& help,
                                       const DIALOG_BUTTON_LAYOUT& positive, const DIALOG_BUTTON_LAYOUT& cancel,
                                       WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(nullptr, default_dialog_width, SELECT_FILE_DIALOG_HEIGHT, title, help, positive, cancel, callback,
                  callback, callback),
      settings_folder("$MYPREFDATA")
{
    base_title.set(title != nullptr ? title : "");
    setup(start, name, flags, required, purpose);
}

SELECT_FILE_DIALOG::SELECT_FILE_DIALOG(const char* title, const FOLDER* start, uint8_t flags, const char* required,
                                       const char* purpose, const DIALOG_BUTTON_LAYOUT& positive,
                                       const DIALOG_BUTTON_LAYOUT& cancel, WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(nullptr, -1, -1, default_dialog_width, SELECT_FILE_DIALOG_HEIGHT, title, positive, cancel, callback),
      settings_folder("$MYPREFDATA")
{
    base_title.set(title != nullptr ? title : "");
    setup(start, "", flags, required, purpose);
}

SELECT_FILE_DIALOG::~SELECT_FILE_DIALOG()
{
    if (chooser_with_sub_dialog == this)
        chooser_with_sub_dialog = nullptr;
}

void SELECT_FILE_DIALOG::setup(const FOLDER* start, const char* name, uint8_t flags, const char* required,
                               const char* purpose)
{
    track_dialog_usage(this, SELECT_FILE_DIALOG_USAGE_ID);
    const int32_t skin_width = skin_constant(CONSTANT_SELECT_FILE_DIALOG_WIDTH);
    resize(clamp16(skin_width > 0 ? skin_width : default_dialog_width), SELECT_FILE_DIALOG_HEIGHT, true);
    if (start != nullptr)
        start_folder.copy_path(start);
    current_folder.copy_path(&start_folder);
    copy_name(file_name, sizeof file_name, name);
    copy_name(required_name, sizeof required_name, required);
    mode_flags = flags;
    recent_key = chooser_recent_key(purpose);
    if ((mode_flags & FILE_CHOOSER_START_AT_RECENT) != 0) {
        CONFIG_FILE recent(&settings_folder, "recent_paths.cfg", false);
        KELM_STRING path;
        FOLDER attempt(start_folder);
        if (get_recent_path(&recent, recent_key.c_str(), &path) && attempt.set_path(path.c_str()))
            current_folder.copy_path(&attempt);
    }
    // The standard folders first, then the user's own; the standard ones
    // follow the league open now.
    favourites = app_standard_favourite_paths();
    built_in_favourites = static_cast<int32_t>(favourites.size());
    CONFIG_FILE favourite_file(&settings_folder, "favorite_paths.cfg", false);
    for (const KELM_STRING& path : read_favourite_paths(&favourite_file))
        favourites.push_back(path);

    const int32_t c = std::max(skin_constant(CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT), 1);
    const int32_t s = 4;
    const int32_t room_width = client ? client->width : 0;
    const int32_t room_height = client ? client->height : 0;
    WM_STYLE_SET* button_style = skin_style(STYLE_DIALOG_BUTTON);
    struct NAV {
        const char* caption;
        int32_t code;
    };
    const NAV row[] = {{"Up", FILE_CHOOSER_UP_CODE},           {"Previous", FILE_CHOOSER_PREVIOUS_CODE},
                       {"Next", FILE_CHOOSER_NEXT_CODE},       {"New folder", FILE_CHOOSER_NEW_FOLDER_CODE},
                       {"Open", FILE_CHOOSER_OPEN_CODE},       {"Filter", FILE_CHOOSER_FILTER_CODE}};
    int32_t x = 0;
    auto add_menu = [&](const char* caption) -> WM_MENU* {
        auto* menu = new (std::nothrow)
            WM_MENU(clamp16(x), 0, clamp16(x + 89), clamp16(c - 1), button_style, caption, WM_MENU_BELOW,
                    skin_style(STYLE_FLOATING_MENU_POPUP), skin_style(STYLE_FLOATING_MENU_ITEM),
                    skin_style(STYLE_FLOATING_MENU_ITEM_ALTERNATE), skin_style(STYLE_FLOATING_MENU_SEPARATOR), nullptr,
                    nullptr, nullptr);
        if (menu == nullptr)
            return nullptr;
        add_child(menu, true);
        x += menu->width + s;
        return menu;
    };
    for (const NAV& item : row) {
        if (item.code == FILE_CHOOSER_NEW_FOLDER_CODE) {
            favourites_menu = add_menu("Favorites");
            int32_t arrow_index = -1;
            const IMAGE* arrow = get_skin_image(IMAGE_MENU_ARROW_DOWN, &arrow_index);
            if (favourites_menu != nullptr && arrow != nullptr && arrow->has_pixels()) {
                favourites_menu->icon.copy_image(arrow);
                favourites_menu->button_flags |= WM_BUTTON_ICON_RIGHT | WM_BUTTON_ICON_ATTACH;
                favourites_menu->refresh();
            }
            for (size_t i = 0; favourites_menu != nullptr && i < favourites.size(); ++i) {
                KELM_STRING shown(favourites[i]);
                const bool first_own = static_cast<int32_t>(i) == built_in_favourites && i > 0;
                favourites_menu->popup->add_item(&handle_callback, this,
                                                 FILE_CHOOSER_FIRST_FAVOURITE_CODE + static_cast<int32_t>(i),
                                                 first_own, shown.c_str());
            }
        }
        if (item.code == FILE_CHOOSER_FILTER_CODE) {
            drives_menu = add_menu("Drives");
            const char* drives = nullptr;
            get_logical_drives(&drives);
            int32_t number = 0;
            for (const char* drive = drives; drives_menu != nullptr && drive != nullptr && *drive != '\0';
                 drive += strlen(drive) + 1, ++number) {
                char text[FOLDER_PATH_SIZE + 8];
                snprintf(text, sizeof text, "[ %s ]", drive);
                drives_menu->popup->add_item(&handle_callback, this, FILE_CHOOSER_FIRST_DRIVE_CODE + number, false,
                                             text);
            }
        }
        auto* button = new (std::nothrow) WM_BUTTON(button_style, clamp16(x), 0, -1, clamp16(c - 1), item.caption,
                                                    nullptr, &handle_callback, this, item.code, 0);
        if (button == nullptr)
            continue;
        add_child(button, true);
        x += button->width + s;
    }
    if (favourites_menu != nullptr)
        favourites_menu->position_popup();
    if (drives_menu != nullptr)
        drives_menu->position_popup();
    path_label = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL), 0, clamp16(s + c), clamp16(room_width - 2), clamp16(s + 2 * c - 1),
                  "");
    if (path_label != nullptr)
        add_child(path_label, true);
    const int32_t bottom = room_height - c - 2;
    if ((mode_flags & FILE_CHOOSER_NAME_ENTRY) != 0) {
        auto* label = new (std::nothrow)
            WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL), 0, clamp16(bottom), -1, -1, "Enter file name:");
        int32_t label_width = 0;
        if (label != nullptr) {
            add_child(label, true);
            label_width = label->width + s;
        }
        name_edit = new (std::nothrow)
            WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), clamp16(label_width), clamp16(bottom),
                         clamp16(std::max(room_width - label_width, 1)), FILE_CHOOSER_NAME_MAXIMUM, file_name,
                         &handle_callback, this, FILE_CHOOSER_NAME_EDIT_CODE);
        if (name_edit != nullptr)
            add_child(name_edit, true);
    } else {
        info_label = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL), 0, clamp16(bottom),
                                                  clamp16(room_width - 1), clamp16(bottom + c - 1), "");
        if (info_label != nullptr)
            add_child(info_label, true);
    }
    update_positive_button();
    build_list();
}

void SELECT_FILE_DIALOG::build_list()
{
    if (record_history)
        history.record(drive_list_mode ? "/" : current_folder.path);
    record_history = true;
    if (path_label != nullptr) {
        // The label measures the text as it widens; shorten until it fits.
        char line[FOLDER_PATH_SIZE];
        copy_name(line, sizeof line, drive_list_mode ? "" : current_folder.path);
        const int32_t room = client ? client->width - 1 : 0;
        const int16_t line_height = path_label->height;
        do {
            path_label->resize(1, line_height, false);
            path_label->set_text(line, true);
        } while (path_label->width > room && shorten_chooser_path(line));
        path_label->resize(clamp16(std::max(room, 1)), line_height, false);
    }
    if (info_label != nullptr)
        info_label->set_text("", false);
    if (list_grid != nullptr) {
        remove_child(list_grid, true, true);
        list_grid = nullptr;
    }
    const int32_t c = std::max(skin_constant(CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT), 1);
    const int32_t s = 4;
    const int32_t room_width = client ? client->width : 0;
    const int32_t room_height = client ? client->height : 0;
    const int32_t rows = std::max((room_height - 3 * c - 3 * s - 2) / c, 1);
    const int32_t top = 2 * s + 2 * c;
    list_grid = new (std::nothrow)
        WM_GRID(0, clamp16(top), clamp16(room_width - 3), clamp16(top + rows * c - 1), clamp16(c), 1, nullptr,
                skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    selected_listed = false;
    listing.entries.clear();
    listing.too_many = false;
    WM_STYLE_SET* entry_style = skin_style(STYLE_DIALOG_BUTTON);
    if (drive_list_mode) {
        const char* drives = nullptr;
        get_logical_drives(&drives);
        int32_t number = 0;
        for (const char* drive = drives; drive != nullptr && *drive != '\0'; drive += strlen(drive) + 1, ++number) {
            char text[FOLDER_PATH_SIZE + 8];
            snprintf(text, sizeof text, "[ %s ]", drive);
            if (list_grid != nullptr)
                list_grid->add_button_cell(0, number, text, entry_style, &handle_callback, this, ~number, 0);
        }
    } else {
        list_chooser_folder(&current_folder, filter, mode_flags, required_name, file_name, &listing);
        selected_listed = listing.selected_listed;
        int32_t row = 0;
        for (const FILE_ENTRY& entry : listing.entries) {
            char text[FOLDER_NAME_SIZE + 2];
            snprintf(text, sizeof text, entry.is_directory ? "/%s" : "%s", entry.name.c_str());
            if (list_grid != nullptr)
                list_grid->add_button_cell(0, row, text, entry_style, &handle_callback, this,
                                           FILE_CHOOSER_FIRST_ROW_CODE + row, 0);
            if (entry.highlighted && info_label != nullptr) {
                char info[FOLDER_NAME_SIZE + 128];
                CALENDAR_DATE date;
                const bool dated = get_file_date(entry.name.c_str(), &date, &current_folder);
                snprintf(info, sizeof info, "\"%s\", Size: %s, Date: %s", entry.name.c_str(),
                         get_size_text(entry.size), dated ? get_date_text(date, 15) : "");
                info_label->set_text(info, false);
            }
            ++row;
        }
        if (listing.too_many && list_grid != nullptr)
            list_grid->add_text_cell(0, row, skin_style(STYLE_DIALOG_LABEL), FILE_CHOOSER_TOO_MANY_TEXT);
    }
    if (list_grid != nullptr)
        add_child(list_grid, true);
    update_positive_button();
}

void SELECT_FILE_DIALOG::update_positive_button()
{
    // A typed name must name a file of this folder, never a path elsewhere.
    const bool enabled = (is_plain_name_text(file_name) &&
                          (selected_listed || (mode_flags & FILE_CHOOSER_NAME_ENTRY) != 0)) ||
                         (mode_flags & FILE_CHOOSER_FOLDER_ONLY) != 0;
    enable_buttons(enabled, DIALOG_BUTTON_POSITIVE);
}

KELM_STRING SELECT_FILE_DIALOG::get_selected_path() const
{
    return KELM_STRING((mode_flags & FILE_CHOOSER_FOLDER_ONLY) != 0 ? "" : file_name);
}

KELM_STRING SELECT_FILE_DIALOG::get_selected_file() const
{
    return chooser_selected_file(file_name, required_name, mode_flags);
}

bool SELECT_FILE_DIALOG::remember_recent_path()
{
    const char* path = current_folder.get_best_macro_path();
    KELM_STRING kept(path);
    CONFIG_FILE recent(&settings_folder, "recent_paths.cfg", false);
    const bool recent_written = ::remember_recent_path(&recent, recent_key.c_str(), kept.c_str());
    CONFIG_FILE favourite_file(&settings_folder, "favorite_paths.cfg", false);
    return ::remember_favourite_path(&favourite_file, kept.c_str()) && recent_written;
}

int32_t SELECT_FILE_DIALOG::monitor()
{
    if (start_click_timer) {
        start_click_timer = false;
        clicks.click_ticks = get_tick_count();
    }
    if (accept_pending) {
        accept_pending = false;
        return press_button(DIALOG_BUTTON_POSITIVE);
    }
    if (clear_name_pending) {
        clear_name_pending = false;
        if ((mode_flags & FILE_CHOOSER_NAME_ENTRY) == 0) {
            file_name[0] = '\0';
            if (name_edit != nullptr)
                name_edit->set_text("");
        }
    }
    if (refresh_pending) {
        refresh_pending = false;
        build_list();
    }
    return DIALOG_BASE::monitor();
}

void SELECT_FILE_DIALOG::enter_folder(const FOLDER* folder, bool record)
{
    current_folder.copy_path(folder);
    drive_list_mode = false;
    file_name[0] = '\0';
    record_history = record;
    build_list();
}

void SELECT_FILE_DIALOG::show_notice(const char* title, const char* format, const char* name)
{
    char text[FILE_CHOOSER_NAME_MAXIMUM + 128];
    snprintf(text, sizeof text, format, name);
    auto* box = new (std::nothrow)
        MESSAGE_BOX(nullptr, title, text, 0, FILE_CHOOSER_NOTICE_OK_CODE, DIALOG_BUTTON_POSITIVE, &sub_dialog_callback);
    if (box != nullptr) {
        chooser_with_sub_dialog = this;
        wm_add_popup(box, wm_areas[WM_AREA_CONTENT], false);
    }
}

int32_t SELECT_FILE_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code)
{
    auto* dialog = static_cast<SELECT_FILE_DIALOG*>(user_data);
    return dialog != nullptr ? dialog->handle_event(object, code) : 0;
}

int32_t SELECT_FILE_DIALOG::handle_event(WM_SCREEN_OBJECT* object, int32_t code)
{
    switch (code) {
    case FILE_CHOOSER_UP_CODE: {
        FOLDER parent(current_folder);
        if (drive_list_mode || !parent.go_up())
            drive_list_mode = true;
        else
            current_folder.copy_path(&parent);
        build_list();
        return 0;
    }
    case FILE_CHOOSER_PREVIOUS_CODE:
    case FILE_CHOOSER_NEXT_CODE: {
        const char* path = code == FILE_CHOOSER_PREVIOUS_CODE ? history.previous() : history.next();
        FOLDER visited(current_folder);
        if (path == nullptr || !visited.set_path_if_exists(path))
            return 0;
        record_history = false;
        current_folder.copy_path(&visited);
        drive_list_mode = false;
        build_list();
        return 0;
    }
    case FILE_CHOOSER_NEW_FOLDER_CODE: {
        auto* box = new (std::nothrow) ENTER_TEXT_DIALOG(
            nullptr, "New Folder", nullptr, "Folder Name", "", FILE_CHOOSER_NAME_MAXIMUM, ENTER_TEXT_NEEDED,
            DIALOG_BUTTON_LAYOUT{"Create", 0, FILE_CHOOSER_CREATE_CODE, DIALOG_BUTTON_POSITIVE},
            DIALOG_BUTTON_LAYOUT{"Cancel", 0, FILE_CHOOSER_CREATE_CANCEL_CODE, DIALOG_BUTTON_NEGATIVE},
            &sub_dialog_callback, 0);
        if (box != nullptr) {
            sub_text = box;
            chooser_with_sub_dialog = this;
            wm_add_popup(box, wm_areas[WM_AREA_CONTENT], false);
        }
        return 0;
    }
    case FILE_CHOOSER_FILTER_CODE: {
        auto* box = new (std::nothrow) ENTER_TEXT_DIALOG(ENTER_TEXT_DIALOG::FILTER_BOX{}, filter, "", "", 0,
                                                         &sub_dialog_callback);
        if (box != nullptr) {
            sub_text = box;
            chooser_with_sub_dialog = this;
            wm_add_popup(box, wm_areas[WM_AREA_CONTENT], false);
        }
        return 0;
    }
    case FILE_CHOOSER_OPEN_CODE:
        if (is_plain_name_text(file_name))
            shell_open_file(&current_folder, file_name);
        else
            open_folder_in_explorer(&current_folder);
        return 0;
    case FILE_CHOOSER_CREATE_CODE: {
        KELM_STRING name(sub_text != nullptr ? sub_text->get_text() : "");
        sub_text = nullptr;
        FOLDER target(current_folder);
        const int32_t result = create_chooser_folder(&target, name.c_str());
        if (result == NEW_FOLDER_EXISTS)
            show_notice("Folder Already Exists", "The folder '%s' already exists in this location.", name.c_str());
        else if (result == NEW_FOLDER_FAILED)
            show_notice("Unable To Create Folder", "The folder '%s' could not be created in this location.",
                        name.c_str());
        else
            enter_folder(&target, true);
        return WM_RESULT_REMOVE_POPUP;
    }
    case FILE_CHOOSER_CREATE_CANCEL_CODE:
    case FILE_CHOOSER_NOTICE_OK_CODE:
        sub_text = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case FILTER_BOX_OK_CODE:
    case FILTER_BOX_FIRST_PRESET_CODE:
    case FILTER_BOX_SECOND_PRESET_CODE:
    case FILTER_BOX_CANCEL_CODE: {
        if (code == FILTER_BOX_CANCEL_CODE)
            filter[0] = '\0';
        else
            copy_name(filter, sizeof filter, sub_text != nullptr ? sub_text->get_text() : "");
        sub_text = nullptr;
        KELM_STRING title(base_title);
        if (filter[0] != '\0') {
            title.append(" (Filter: '");
            title.append(filter);
            title.append("')");
        }
        set_title(title.c_str());
        build_list();
        return WM_RESULT_REMOVE_POPUP;
    }
    case FILE_CHOOSER_NAME_EDIT_CODE:
        if (name_edit != nullptr)
            copy_name(file_name, sizeof file_name, name_edit->get_text());
        if ((mode_flags & FILE_CHOOSER_NAME_ENTRY) != 0)
            update_positive_button();
        else
            build_list();
        return 0;
    default:
        break;
    }
    if (code < 0 || code >= FILE_CHOOSER_FIRST_DRIVE_CODE) {
        const int32_t drive = code < 0 ? ~code : code - FILE_CHOOSER_FIRST_DRIVE_CODE;
        FOLDER root(current_folder);
        file_name[0] = '\0';
        if (root.set_to_drive(drive)) {
            current_folder.copy_path(&root);
            drive_list_mode = false;
        } else {
            current_folder.copy_path(&start_folder);
        }
        build_list();
        return 0;
    }
    if (code >= FILE_CHOOSER_FIRST_ROW_CODE) {
        const int32_t row = code - FILE_CHOOSER_FIRST_ROW_CODE;
        if (row >= static_cast<int32_t>(listing.entries.size()))
            return 0;
        const FILE_ENTRY& entry = listing.entries[static_cast<size_t>(row)];
        const bool folder_only = (mode_flags & FILE_CHOOSER_FOLDER_ONLY) != 0;
        if (clicks.click(row, get_tick_count()) && (entry.is_directory || !folder_only) && is_positive_enabled())
            accept_pending = true;
        if (entry.is_directory) {
            FOLDER inner(current_folder);
            if (!inner.enter_sub_folder(entry.name.c_str(), false))
                inner.copy_path(&start_folder);
            enter_folder(&inner, true);
        } else if (!folder_only) {
            copy_name(file_name, sizeof file_name, entry.name.c_str());
            if (name_edit != nullptr)
                name_edit->set_text(file_name);
            record_history = false;
            build_list();
        }
        return 0;
    }
    if (code >= FILE_CHOOSER_FIRST_FAVOURITE_CODE) {
        const auto index = static_cast<size_t>(code - FILE_CHOOSER_FIRST_FAVOURITE_CODE);
        FOLDER favourite(current_folder);
        if (index < favourites.size() && (favourite.set_path(favourites[index].c_str()) ||
                                          favourite.set_path_if_exists(favourites[index].c_str())))
            enter_folder(&favourite, true);
        return 0;
    }
    (void)object;
    return 0;
}
