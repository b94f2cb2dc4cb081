/*
 * Shows the tabbed preferences dialog, building its rows from the preference_rows() table and
 * rebuilding the whole widget tree in setup() when a tab or the window size mode changes. Widgets
 * report to two static callbacks, which reach the dialog through the file-wide shown_dialog
 * pointer. Work that would replace the widgets or chain another prompt is left as a flag, and
 * monitor() carries out one such flag per pass. Window size, user width and height, and font size
 * live in dialog members, so pending choices outlast a rebuild. The opener talks to the dialog
 * through preferences_dialog_port, which holds request flags and the two store functions.
 */
#include "pages/inplay_dialogs/preferences_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "pages/inplay_dialogs/preferences_rows.h"
#include "platform/config_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/program_version.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/input.h"
#include "platform/system_information_text.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_startup.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/debug_tools_dialog.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

// Shared by successive dialogs, so the next one opens on the tab last selected. It is a tab id
// counted from 1, not an index: tab 3 uses grids[2] and TAB_CAPTIONS[2].
int32_t PREFERENCES_DIALOG::remembered_tab = PREFERENCES_TAB_INTERFACE;

namespace {

// Size before font scaling; the constructor passes both sides through dialog_size_for_font().
constexpr int32_t BASE_WIDTH = 625;
constexpr int32_t BASE_HEIGHT = 510;
// Gap above the grid in the tab's content area; build_tab() takes the same amount off the grid's
// height so that the bottom still fits.
constexpr int32_t GRID_TOP = 4;
constexpr int32_t PATH_LENGTH = 512;
constexpr int32_t SIDE_LENGTH = 10;
constexpr int32_t HELP_CONFIG_FOLDER = 20000022;
constexpr int32_t HELP_DATA_FOLDER_CHANGED = 20000023;
constexpr int32_t HELP_LOG_MISSING = 30000098;
constexpr int32_t HELP_FOLDER_CHOOSER = 1026;
constexpr int32_t KEY_F8 = 119;
constexpr const char* RESTART_NOTE = "(*) These options will not take effect until you quit and restart the game.";
constexpr const char* CONFIG_FOLDER_TEXT =
    "Hit OK to cancel the preferences dialog and to open the config folder. Please be careful when editing the "
    "config files. The settings in these files can be changed with any text editing program, but they can have a "
    "huge effect on the game. Most normal users should never need to touch these files!";

// The dialog keeps a list box per row code.
static_assert(PREFERENCE_FTP_TRACE < PREFERENCES_DIALOG::LIST_SLOTS);

// The tab row, in order.
PANEL_TAB tab_row[PREFERENCES_TAB_COUNT] = {};
// The order must follow the PREFERENCES_TAB_ codes, as a tab's id minus one picks its caption here
// and its weights in TAB_WEIGHTS.
constexpr const char* TAB_CAPTIONS[PREFERENCES_TAB_COUNT] = {"Interface", "Misc", "FaceGen", "Expert Settings",
                                                            "Troubleshooting"};
// The two columns' weights of each tab's rows.
constexpr int16_t TAB_WEIGHTS[PREFERENCES_TAB_COUNT][2] = {{4, 6}, {4, 4}, {4, 6}, {4, 6}, {1, 1}};
constexpr int16_t PATH_WEIGHTS[3] = {8, 9, 3};

// The buttons of the troubleshooting tab after its lists, two a row.
struct BUTTON_PAIR {
    const char* left;
    int32_t left_code;
    const char* right;
    int32_t right_code;
};
// An entry fills one grid row. With the first free row at 5, the three pairs take rows 5, 6 and 7.
// A code added here also needs a case in handle_callback(), or the click falls through to the
// default and does nothing.
constexpr BUTTON_PAIR TROUBLESHOOTING_BUTTONS[] = {
    {"Open folder containing file 'app.cfg'", PREFERENCES_CODE_APP_CFG_FOLDER,
     "Open folder containing file 'paths.cfg'", PREFERENCES_CODE_PATHS_CFG_FOLDER},
    {"Open folder containing saved games", PREFERENCES_CODE_SAVED_GAMES_FOLDER,
     "Open folder containing customizable data", PREFERENCES_CODE_CUSTOM_DATA_FOLDER},
    {"Open folder containing DUVA executable", PREFERENCES_CODE_PROGRAM_FOLDER, "Show info about this game",
     PREFERENCES_CODE_ABOUT},
};

// The dialog shown: its callbacks and the openers' port reach it here.
PREFERENCES_DIALOG* shown_dialog = nullptr;

// The port takes plain function pointers, so these free functions forward to the dialog shown.
// With no dialog they report that nothing changed.
bool port_action_changes() { return shown_dialog ? shown_dialog->action_changes() : false; }
int32_t port_apply_data_paths() { return shown_dialog ? shown_dialog->apply_data_paths() : PREFERENCES_PATHS_UNCHANGED; }

// paths.cfg's value of the key; empty when it holds none.
KELM_STRING read_paths_setting(const char* key)
{
    // Three cases leave this empty: the preferences folder cannot be resolved, paths.cfg is
    // absent, or the key has no value. Callers cannot tell them apart.
    KELM_STRING value;
    FOLDER preferences;
    if (!preferences_macro_folder("$MYPREFDATA", &preferences) || !preferences.file_exists("paths.cfg"))
        return value;
    CONFIG_FILE paths(&preferences, "paths.cfg", false);
    char text[CONFIG_VALUE_SIZE] = {};
    // The text is taken over only when the lookup succeeds, so a failed one returns the empty
    // string rather than the buffer's contents.
    if (paths.get_value(key, text))
        value.set(text);
    return value;
}

bool links_equal(const PAGE_LINK& a, const PAGE_LINK& b)
{
    // The page id alone is not enough: two links to the same page can differ in their contents,
    // and such links count as separate entries in the start page list.
    return a.page_id == b.page_id && a.equal_contents(b);
}

void open_macro_folder(const char* macro)
{
    // A macro that cannot be resolved opens nothing and gives no message.
    FOLDER folder;
    if (preferences_macro_folder(macro, &folder))
        open_folder_in_explorer(&folder);
}

}  // namespace

PREFERENCES_DIALOG::PREFERENCES_DIALOG(int32_t ok_code, int32_t cancel_code)
    : DIALOG_BASE(&wm_skin, -1, -1, dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT), "PREFERENCES",
                  DIALOG_BUTTON_LAYOUT{"OK", ok_code, 0, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{"Cancel", cancel_code, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback)
{
    // Set before setup() and before a button is added, since the static callbacks and the port
    // functions find the dialog through this pointer.
    shown_dialog = this;
    // The flags are global and may still be set from an earlier dialog. Left set, they would make
    // the first monitor() pass press Cancel at once.
    preferences_dialog_port.open_settings_folder_request = false;
    preferences_dialog_port.open_data_path_folder_request = false;
    preferences_dialog_port.open_restore_request = false;
    preferences_dialog_port.apply_changes = &port_action_changes;
    preferences_dialog_port.store_data_paths = &port_apply_data_paths;
    // Working copies of the global settings. The callbacks change these members and not the
    // globals, and build_tab() reads them back so that a rebuild shows the pending choice.
    window_size = gs_window_size;
    user_width = gs_window_udf_width;
    user_height = gs_window_udf_height;
    font_size = gs_font_size_modifier;
    track_dialog_usage(this, PREFERENCES_DIALOG_ID);
    add_button(nullptr, DIALOG_BUTTON_OTHER, "Reset", 0, PREFERENCES_CODE_RESET, &handle_callback, nullptr);
    setup();
}

PREFERENCES_DIALOG::~PREFERENCES_DIALOG()
{
    // If a newer dialog has already put itself in shown_dialog, destroying this one must leave the
    // pointer and the port's functions alone, as they now serve the newer one.
    if (shown_dialog == this) {
        shown_dialog = nullptr;
        preferences_dialog_port.apply_changes = nullptr;
        preferences_dialog_port.store_data_paths = nullptr;
    }
}

void PREFERENCES_DIALOG::setup()
{
    // Removing content takes the tab frame, grids and lists below it along. This is why callbacks
    // belonging to those widgets set rebuild_requested instead of calling setup() directly.
    if (content)
        remove_child(content, true, true);
    // Every pointer into the old tree is cleared before building. Rows can be hidden and the size
    // button may be left out, so a pointer not cleared here could keep naming a removed widget.
    content = nullptr;
    tab_frame = nullptr;
    std::fill(std::begin(grids), std::end(grids), nullptr);
    std::fill(std::begin(lists), std::end(lists), nullptr);
    path_edit = nullptr;
    window_size_button = nullptr;
    // Leaves a one-unit margin on both sides, matching the content's position at 1, 1. Without a
    // client area the dialog's own size is used, and the floor of 10 keeps the size positive in a
    // tiny dialog.
    const int32_t room_width = std::max<int32_t>((client ? client->width : width) - 2, 10);
    const int32_t room_height = std::max<int32_t>((client ? client->height : height) - 2, 10);
    content = make_widget<WM_SCRIPT>(this, WM_LABEL_LAYOUT{.rect = {1, 1, room_width, room_height}, .text = ""});
    if (!content)
        fatal_error_exit("PREFERENCES_DIALOG::setup - unable to create script");
    // Read again at each rebuild, before build_tab(), because the expert tab's path field starts
    // from it and reset_choices() returns to it.
    stored_user_data_path = read_paths_setting("path_user_data");
    build_tab_frame();
    for (int32_t tab = 1; tab <= PREFERENCES_TAB_COUNT; ++tab)
        build_tab(tab);
    show_selected_tab();
}

void PREFERENCES_DIALOG::build_tab_frame()
{
    // Ids start at 1, so that the frame's selected_id can be copied straight into remembered_tab.
    for (int32_t i = 0; i < PREFERENCES_TAB_COUNT; ++i)
        set_panel_tab(&tab_row[i], TAB_CAPTIONS[i], 0, i + 1);
    // An id outside the range would leave all grids hidden in show_selected_tab(), so it falls
    // back to the first tab.
    if (remembered_tab < 1 || remembered_tab > PREFERENCES_TAB_COUNT)
        remembered_tab = PREFERENCES_TAB_INTERFACE;
    tab_frame = make_widget<PANEL_FRAME>(
        nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, content->width - 1, content->height - 1},
                                    .tabs = tab_row,
                                    .tab_count = PREFERENCES_TAB_COUNT,
                                    .selected_id = remembered_tab,
                                    .callback = &handle_callback});
    if (!tab_frame)
        fatal_error_exit("PREFERENCES_DIALOG::setup - unable to create panel frame");
    content->add_child(tab_frame, true);
    // The marked rows' note stands in the frame's header, over every tab.
    const int32_t note_width = std::max<int32_t>(tab_frame->get_content_width() - 8, 10);
    if (auto* note = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, note_width, 20},
                                                                    .style = STYLE_DIALOG_LABEL_LEFT_ALIGNED,
                                                                    .text = RESTART_NOTE}))
        tab_frame->add_header_object(note);
}

void PREFERENCES_DIALOG::build_tab(int32_t tab)
{
    // The tab argument must lie between 1 and PREFERENCES_TAB_COUNT, as it indexes TAB_WEIGHTS and
    // grids without a check. The frame must exist already, since its content size sets the grid's
    // size.
    const int32_t row_height = dialog_form_row_height();
    const int32_t area_width = std::max<int32_t>(tab_frame->get_content_width() - 1, 10);
    const int32_t area_height = std::max<int32_t>(tab_frame->get_content_height() - 1 - GRID_TOP, row_height);
    auto* grid = make_widget<WM_GRID>(nullptr, WM_GRID_LAYOUT{.rect = {0, GRID_TOP, area_width, area_height},
                                                              .style = STYLE_DIALOG_FORM_GRID,
                                                              .scroll_bar_style = STYLE_DIALOG_FORM_GRID_SCROLLBAR,
                                                              .columns = 2,
                                                              .column_weights = TAB_WEIGHTS[tab - 1],
                                                              .row_height = row_height});
    if (!grid)
        fatal_error_exit("PREFERENCES_DIALOG::setup - unable to create grid");
    // Counts whole rows only: an area 430 high with rows of 20 gives 21. The inner maximum
    // prevents division by zero, and the outer one keeps at least one row per page.
    grid->rows_per_page = clamp16(std::max<int32_t>(area_height / std::max(row_height, 1), 1));
    grids[tab - 1] = grid;
    tab_frame->add_child(grid, true);

    // Next free grid row. Two tabs spend row 0 on a fixed entry first, so their table rows begin
    // at 1; skipped preferences do not advance it and so leave no gap.
    int32_t row = 0;
    if (tab == PREFERENCES_TAB_TROUBLESHOOTING) {
        add_button_cell(grid, 0, row++, "Restore game from backup", PREFERENCES_CODE_RESTORE);
    } else if (tab == PREFERENCES_TAB_EXPERT) {
        build_expert_path_row(grid);
        ++row;
    }
    for (const PREFERENCE_ROW& each : preference_rows()) {
        if (each.tab != tab || (each.shown && !each.shown()))
            continue;
        std::vector<std::string> texts;
        std::vector<int32_t> values;
        // Starting value from the row's getter, or 0 without one. Skins, start pages, window size
        // and font size replace it below.
        int32_t selected = each.get ? each.get() : 0;
        if (each.code == PREFERENCE_SKIN)
            list_skins(&texts, &values, &selected);
        else if (each.code == PREFERENCE_START_PAGE)
            list_start_pages(&texts, &values, &selected);
        else
            for (const PREFERENCE_CHOICE& choice : each.choices) {
                texts.emplace_back(choice.text);
                values.push_back(choice.value);
            }
        // Both sizes come from the dialog's members, since the getter would not know of a choice
        // still pending. The window size row must have at least two choices, with the user-defined
        // one second. In that mode, 1280 by 800 turns its text into "User Defined (1280x800)"; in
        // other modes the plain words stand.
        if (each.code == PREFERENCE_WINDOW_SIZE) {
            selected = window_size;
            texts[1] = window_size_caption().replace(0, std::strlen("Edit Window Size"), "User Defined");
            if (window_size != WINDOW_SIZE_USER_DEFINED)
                texts[1] = "User Defined";
        } else if (each.code == PREFERENCE_FONT_SIZE) {
            selected = font_size;
        }
        // A row without a caption puts its list in the left column, which leaves the right column
        // free for the row's button.
        const int32_t list_column = each.caption ? 1 : 0;
        if (each.caption)
            grid->add_text_cell(0, row, skin_style(STYLE_DIALOG_FORM_LABEL), each.caption);
        add_list(grid, list_column, row, each.code, values, texts, selected);
        if (each.button)
            add_button_cell(grid, 1, row, each.button, each.button_code);
        ++row;
        // A window of the user's size offers its editing; full screen has
        // no window to size.
        if (each.code == PREFERENCE_WINDOW_SIZE) {
            if (gs_full_screen) {
                if (WM_LIST_BOX* sizes = list_of(PREFERENCE_WINDOW_SIZE))
                    sizes->set_enabled(false);
            } else if (window_size == WINDOW_SIZE_USER_DEFINED) {
                add_button_cell(grid, 1, row, window_size_caption().c_str(), PREFERENCES_CODE_EDIT_WINDOW_SIZE);
                // add_button_cell() returns nothing, so the button is fetched back from the cell
                // it was put in. The row advances only afterwards, which places the next
                // preference below the button.
                window_size_button = dynamic_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{row}));
                ++row;
            }
        }
    }
    if (tab == PREFERENCES_TAB_TROUBLESHOOTING)
        build_troubleshooting_buttons(grid, row);
}

void PREFERENCES_DIALOG::build_expert_path_row(WM_GRID* grid)
{
    // The path row has a third column: the grid's two columns hold the
    // caption and a nested row of the field and its button.
    grid->add_text_cell(0, 0, skin_style(STYLE_DIALOG_FORM_LABEL), "Custom data path (*)");
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The corners are inclusive, hence the + 1 for width and height: a cell from 100 to 459 is 360
    // wide.
    grid->get_cell_rect(1, 0, &x1, &y1, &x2, &y2);
    const int32_t cell_width = std::max(x2 - x1 + 1, 20);
    // The button gets 3 parts of 12 and the field the rest less a gap of 4. For a cell 360 wide
    // the button is 90 wide and starts at 270, while the field is 266 wide.
    const int32_t button_width = cell_width * PATH_WEIGHTS[2] / (PATH_WEIGHTS[1] + PATH_WEIGHTS[2]);
    auto* row = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, cell_width, y2 - y1 + 1}, .text = ""});
    if (!row || !grid->set_cell_object(1, 0, row)) {
        // When the grid did not take the row, it is still owned here and must be deleted. Deleting
        // null is harmless if it could not be created, and path_edit then stays null, which later
        // users of the field check for.
        delete row;
        return;
    }
    path_edit = make_widget<WM_TEXT_EDIT>(
        nullptr, WM_TEXT_EDIT_LAYOUT{.rect = {0, 0, cell_width - button_width - 4, y2 - y1 + 1},
                                     .text = stored_user_data_path.c_str(),
                                     .maximum_length = PATH_LENGTH,
                                     .callback = &handle_callback});
    if (path_edit) {
        // The path cannot be typed. It changes through the Select button's folder chooser, or
        // through Reset, which puts the stored path back.
        path_edit->set_read_only(true);
        row->add_child(path_edit, true);
    }
    auto* select = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_LAYOUT{.rect = {cell_width - button_width, 0, button_width, y2 - y1 + 1},
                                  .style = STYLE_DIALOG_BUTTON,
                                  .caption = "Select",
                                  .value = PREFERENCES_CODE_SELECT_PATH,
                                  .callback = &handle_callback});
    if (select)
        row->add_child(select, true);
}

void PREFERENCES_DIALOG::build_troubleshooting_buttons(WM_GRID* grid, int32_t first_row)
{
    int32_t row = first_row;
    for (const BUTTON_PAIR& pair : TROUBLESHOOTING_BUTTONS) {
        add_button_cell(grid, 0, row, pair.left, pair.left_code);
        add_button_cell(grid, 1, row, pair.right, pair.right_code);
        ++row;
    }
}

void PREFERENCES_DIALOG::add_list(WM_GRID* grid, int32_t column, int32_t row, int32_t code,
                                  const std::vector<int32_t>& values, const std::vector<std::string>& texts,
                                  int32_t selected)
{
    std::vector<WM_LIST_ITEM> items;
    // Stops at the shorter of the two vectors. The items borrow their text pointers from texts, so
    // texts must not be changed while items is in use.
    for (size_t i = 0; i < texts.size() && i < values.size(); ++i)
        items.push_back(WM_LIST_ITEM{texts[i].c_str(), values[i]});
    auto* list = make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                               WM_LIST_BOX_LAYOUT{.items = items.data(),
                                                                  .item_count = int32_t(items.size()),
                                                                  .selected_value = selected,
                                                                  .code = code,
                                                                  .callback = &list_callback});
    // Registers the list under its preference code, which is how list_of(), the callbacks and
    // reset_choices() find it. A list whose code lies outside the array is still shown but cannot
    // be looked up.
    if (list && code >= 0 && code < int32_t(std::size(lists)))
        lists[code] = list;
}

void PREFERENCES_DIALOG::add_button_cell(WM_GRID* grid, int32_t column, int32_t row, const char* caption,
                                         int32_t code)
{
    // All buttons placed this way share handle_callback(), so the code is what tells them apart
    // there.
    grid->add_button_cell(column, row, caption, skin_style(STYLE_DIALOG_BUTTON), &handle_callback, nullptr, code,
                          WM_BUTTON_EVENT_CLICK);
}

// The entries of the user's skins folder, else the installed one, by name;
// the current skin's selected (the first when none matches).
void PREFERENCES_DIALOG::list_skins(std::vector<std::string>* texts, std::vector<int32_t>* values,
                                    int32_t* selected)
{
    // The list's values are indexes into skin_names, so this vector and the list must be refilled
    // together. reset_choices() later searches the same vector to find the current skin's index.
    skin_names.clear();
    for (const char* macro : {"$MYCUSTDATA", "$MYAPPDATA"}) {
        FOLDER root;
        std::error_code error;
        if (!preferences_macro_folder(macro, &root))
            continue;
        const std::filesystem::path skins = std::filesystem::path(root.path) / "skins";
        // The error_code overload makes a missing or unreadable folder count as no folder instead
        // of throwing, and the search moves on to the next macro.
        if (!std::filesystem::is_directory(skins, error))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(skins, error)) {
            const std::string name = entry.path().filename().string();
            if (!name.empty() && name[0] != '.')
                skin_names.push_back(name);
        }
        // A folder's listing order is the file system's: sorted, the list
        // reads the same on every machine.
        std::sort(skin_names.begin(), skin_names.end());
        // The first skins folder that exists settles the list, even when it holds no usable entry;
        // the two folders are not merged.
        break;
    }
    *selected = 0;
    for (int32_t i = 0; i < int32_t(skin_names.size()); ++i) {
        texts->push_back(skin_names[size_t(i)]);
        values->push_back(i);
        if (skin_names[size_t(i)] == wm_current_skin_name)
            *selected = i;
    }
}

// The default page (-1), the stored starting page when it is another (-2),
// then the recent pages and the bookmarks, each page once.
void PREFERENCES_DIALOG::list_start_pages(std::vector<std::string>* texts, std::vector<int32_t>* values,
                                          int32_t* selected)
{
    PAGE_LINK default_link, stored_link;
    get_default_page_link(&default_link);
    const bool has_stored = get_starting_page_link(&stored_link);
    auto title_of = [](const PAGE_LINK& link) { return std::string(link.get_title() ? link.get_title() : ""); };
    texts->push_back(title_of(default_link));
    values->push_back(-1);
    // Pointers to the links shown so far, for spotting duplicates. They refer to the two locals
    // above and to elements of kept, so those must stay in place until the function ends.
    std::vector<const PAGE_LINK*> listed = {&default_link};
    *selected = -1;
    if (has_stored && !links_equal(stored_link, default_link)) {
        texts->push_back(title_of(stored_link));
        values->push_back(-2);
        listed.push_back(&stored_link);
        *selected = -2;
    }
    const int32_t recent = APP_FRAMEWORK::count_recent_page_links();
    // Sized once for all recent pages and bookmarks. Growing it later could move its elements and
    // leave the pointers in listed dangling.
    std::vector<PAGE_LINK> kept(size_t(std::max(recent, 0) + std::max(count_bookmark_page_links(), 0)));
    auto listed_already = [&](const PAGE_LINK& link) {
        return std::any_of(listed.begin(), listed.end(), [&](const PAGE_LINK* l) { return links_equal(*l, link); });
    };
    for (int32_t i = 0; i < recent; ++i) {
        const PAGE_LINK* link = APP_FRAMEWORK::get_recent_page_link(i);
        if (!link) {
            // Entries gathered so far stay in texts and values, so the list is still built, just
            // shorter.
            error_msgbox("PREFERENCES_DIALOG::setup - unable to get recent page link");
            return;
        }
        if (listed_already(*link))
            continue;
        kept[size_t(i)].copy_link(*link);
        listed.push_back(&kept[size_t(i)]);
        texts->push_back(title_of(*link));
        // The value is the index among the recent links, not the position in the list, so a
        // skipped duplicate leaves a hole in the numbering.
        values->push_back(i);
    }
    for (int32_t j = 0; j < count_bookmark_page_links(); ++j) {
        PAGE_LINK& link = kept[size_t(recent + j)];
        if (!get_bookmark_page_link(j, &link)) {
            error_msgbox("PREFERENCES_DIALOG::setup - unable to get bookmark page link");
            return;
        }
        if (listed_already(link))
            continue;
        listed.push_back(&link);
        texts->push_back(title_of(link));
        // Bookmarks are numbered after the recent pages: with 4 recent links, the bookmark at
        // index 2 has value 6, whether or not earlier entries were skipped. Whoever reads the
        // value must subtract the same recent count.
        values->push_back(recent + j);
    }
}

void PREFERENCES_DIALOG::show_selected_tab()
{
    for (int32_t i = 0; i < PREFERENCES_TAB_COUNT; ++i)
        if (grids[i]) {
            // Done for hidden and shown grids alike, so that the area of the tab being left is
            // also redrawn.
            WM_SCREEN_OBJECT::invalidate(grids[i]);
            if (i + 1 == remembered_tab)
                grids[i]->show(true);
            else
                grids[i]->hide(false, true);
        }
}

std::string PREFERENCES_DIALOG::window_size_caption() const
{
    // Gives, for example, "Edit Window Size (1280x800)" in user-defined mode and the bare words
    // otherwise. build_tab() replaces exactly this leading text, so a change of wording here must
    // be made there too.
    std::string caption = "Edit Window Size";
    if (window_size == WINDOW_SIZE_USER_DEFINED)
        caption += " (" + std::to_string(user_width) + "x" + std::to_string(user_height) + ")";
    return caption;
}

WM_LIST_BOX* PREFERENCES_DIALOG::list_of(int32_t preference) const
{
    // Null for a code out of range and for a row that was not built, for instance one whose
    // shown() test failed. Callers must check for it.
    return preference >= 0 && preference < int32_t(std::size(lists)) ? lists[preference] : nullptr;
}

int32_t PREFERENCES_DIALOG::chosen(int32_t preference, int32_t fallback) const
{
    const WM_LIST_BOX* list = list_of(preference);
    // The fallback covers both a preference without a list and a list with nothing selected, so a
    // hidden row yields the caller's value instead of a made-up one.
    return list && list->selected >= 0 ? list->selected_value : fallback;
}

void PREFERENCES_DIALOG::show(bool with_children)
{
    DIALOG_BASE::show(with_children);
    // Every tab's grid is built; the others stay hidden.
    show_selected_tab();
}

int32_t PREFERENCES_DIALOG::monitor()
{
    // The key queue is held open while last_key is examined, and each way out of this block closes
    // it again. Setting last_key to -1 uses up the key, so it is not handled a second time.
    open_key_queue();
    if (last_key == VK_F1) {
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, PREFERENCES_DIALOG_ID, nullptr);
        return 0;
    }
    // Ctrl+F8: the toolkit's debugging tools.
    if (last_key == KEY_F8 && is_key_down(VK_CONTROL)) {
        last_key = -1;
        close_key_queue();
        if (auto* tools = new (std::nothrow) WM_DEBUG_TOOLS_DIALOG())
            wm_add_popup(tools, this, false);
        return 0;
    }
    close_key_queue();
    const PREFERENCES_DIALOG_PORT& port = preferences_dialog_port;
    // Checked before the other flags, so a pending size prompt or rebuild is dropped once the
    // dialog is on its way out.
    if (port.open_settings_folder_request || port.open_data_path_folder_request || port.open_restore_request) {
        // The opener acts on the request as the dialog is cancelled.
        return press_button(DIALOG_BUTTON_NEGATIVE);
    }
    // At most one step per pass, in this order. Editing a window size runs as a chain: the width
    // prompt's answer sets the height flag, the height prompt's OK sets the rebuild flag, and a
    // later pass runs setup().
    if (edit_width_requested) {
        edit_width_requested = false;
        ask_window_side(true);
    } else if (edit_height_requested) {
        edit_height_requested = false;
        ask_window_side(false);
    } else if (rebuild_requested) {
        rebuild_requested = false;
        setup();
    }
    return DIALOG_BASE::monitor();
}

int32_t PREFERENCES_DIALOG::list_callback(WM_LIST_BOX* list, void*, int32_t)
{
    PREFERENCES_DIALOG* dialog = shown_dialog;
    if (!dialog || !list)
        return 0;
    if (list == dialog->list_of(PREFERENCE_WINDOW_SIZE)) {
        // The tab is built again to offer "Edit Window Size" or not.
        dialog->window_size = list->selected_value;
        dialog->rebuild_requested = true;
    } else if (list == dialog->list_of(PREFERENCE_FONT_SIZE)) {
        // Kept in the member because a rebuild caused by the window size list would otherwise show
        // the old font size again. No rebuild is needed for the font size itself.
        dialog->font_size = list->selected_value;
    }
    return 0;
}

int32_t PREFERENCES_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, void*, int32_t code)
{
    PREFERENCES_DIALOG* dialog = shown_dialog;
    if (!widget) {
        error_msgbox("PREFERENCES_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (!dialog) {
        error_msgbox("PREFERENCES_DIALOG::handle_callback - invalid preferences dialog");
        return 0;
    }
    // The frame is recognised by its pointer, before any code is looked at. remembered_tab has to
    // be set here, since the rebuild reads it to select the new tab, and the rebuild waits for
    // monitor() because this very frame will be removed.
    if (widget == dialog->tab_frame) {
        // What the tab showed is stored before another tab is shown.
        PREFERENCES_DIALOG::remembered_tab = dialog->tab_frame->selected_id;
        dialog->action_changes();
        dialog->rebuild_requested = true;
        return 0;
    }
    PREFERENCES_DIALOG_PORT& port = preferences_dialog_port;
    switch (code) {
    case PREFERENCES_CODE_SELECT_PATH: dialog->open_path_chooser(); return 0;
    case PREFERENCES_CODE_PATH_CHOSEN: dialog->take_chosen_path(); return WM_RESULT_REMOVE_POPUP;
    case PREFERENCES_CODE_PATH_HELP: open_help_page(dialog, 1, HELP_FOLDER_CHOOSER, nullptr); return 0;
    case PREFERENCES_CODE_BOX_DONE:
    case PREFERENCES_CODE_APP_CFG_FOLDER_CANCEL:
    case PREFERENCES_CODE_PATHS_CFG_FOLDER_CANCEL:
    case PREFERENCES_CODE_LOG_BOX_DONE:
    case PREFERENCES_CODE_ABOUT_DONE:
        // PREFERENCES_CODE_BOX_DONE is shared by the folder chooser's Cancel and the message box
        // shown after a path change. The pointer is therefore dropped only when it names the
        // widget that is closing.
        if (dialog->folder_chooser == widget)
            dialog->folder_chooser = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case PREFERENCES_CODE_TRACE_LOG: dialog->open_log(false); return 0;
    case PREFERENCES_CODE_FTP_TRACE_LOG: dialog->open_log(true); return 0;
    case PREFERENCES_CODE_APP_CFG_FOLDER: dialog->ask_open_config_folder(true); return 0;
    case PREFERENCES_CODE_PATHS_CFG_FOLDER: dialog->ask_open_config_folder(false); return 0;
    // The OK of the question box just sets the request and closes that box; the next monitor()
    // pass sees the flag and cancels the preferences dialog.
    case PREFERENCES_CODE_APP_CFG_FOLDER_OK: port.open_settings_folder_request = true; return WM_RESULT_REMOVE_POPUP;
    case PREFERENCES_CODE_PATHS_CFG_FOLDER_OK: port.open_data_path_folder_request = true; return WM_RESULT_REMOVE_POPUP;
    case PREFERENCES_CODE_RESTORE: port.open_restore_request = true; return 0;
    case PREFERENCES_CODE_RESET: dialog->reset_choices(); return 0;
    case PREFERENCES_CODE_EDIT_WINDOW_SIZE:
        dialog->window_size = WINDOW_SIZE_USER_DEFINED;
        dialog->edit_width_requested = true;
        return 0;
    case PREFERENCES_CODE_SAVED_GAMES_FOLDER: open_macro_folder("$SAVEDGAMES"); return 0;
    case PREFERENCES_CODE_CUSTOM_DATA_FOLDER: open_macro_folder("$MYCUSTDATA"); return 0;
    case PREFERENCES_CODE_PROGRAM_FOLDER: open_macro_folder("$MYAPP"); return 0;
    case PREFERENCES_CODE_ABOUT: dialog->show_about(); return 0;
    case PREFERENCES_CODE_WIDTH_OK:
    case PREFERENCES_CODE_HEIGHT_OK: {
        // The typed text belongs to the entry dialog, so it is read before WM_RESULT_REMOVE_POPUP
        // is returned. The member is cleared first, so it does not go on naming a popup that is
        // being removed.
        const ENTER_TEXT_DIALOG* entry = dialog->side_entry;
        dialog->side_entry = nullptr;
        dialog->take_window_side(code == PREFERENCES_CODE_WIDTH_OK, entry ? entry->get_text() : "");
        return WM_RESULT_REMOVE_POPUP;
    }
    case PREFERENCES_CODE_WIDTH_CANCEL:
        dialog->side_entry = nullptr;
        // The height is asked for all the same.
        dialog->edit_height_requested = true;
        return WM_RESULT_REMOVE_POPUP;
    case PREFERENCES_CODE_HEIGHT_CANCEL: dialog->side_entry = nullptr; return WM_RESULT_REMOVE_POPUP;
    default: return 0;
    }
}

void PREFERENCES_DIALOG::reset_choices()
{
    // Works on the lists alone and stores nothing here. Rows without a list or marked KEEP are
    // passed over, VALUE rows take their fixed value, and the others go back to what the getter
    // reports.
    for (const PREFERENCE_ROW& row : preference_rows()) {
        WM_LIST_BOX* list = list_of(row.code);
        if (!list || row.reset == PREFERENCE_RESET::KEEP)
            continue;
        if (row.reset == PREFERENCE_RESET::VALUE)
            list->select_by_value(row.reset_value, true);
        else if (row.code == PREFERENCE_SKIN) {
            // The skin list's values are indexes, so the current skin has to be looked up by name.
            // If it is not among the names, the selection stays as it is.
            for (int32_t i = 0; i < int32_t(skin_names.size()); ++i)
                if (skin_names[size_t(i)] == wm_current_skin_name)
                    list->select_by_value(i, true);
        } else if (row.get)
            list->select_by_value(row.get(), true);
    }
    if (path_edit)
        path_edit->set_text(stored_user_data_path.c_str());
}

void PREFERENCES_DIALOG::ask_window_side(bool width_side)
{
    const std::string initial = std::to_string(width_side ? user_width : user_height);
    // Separate codes for width and height let handle_callback() know which side was answered, as
    // both prompts share the one side_entry pointer.
    const int32_t ok = width_side ? PREFERENCES_CODE_WIDTH_OK : PREFERENCES_CODE_HEIGHT_OK;
    const int32_t cancel = width_side ? PREFERENCES_CODE_WIDTH_CANCEL : PREFERENCES_CODE_HEIGHT_CANCEL;
    auto* entry = new (std::nothrow) ENTER_TEXT_DIALOG(
        &wm_skin, width_side ? "User defined window width (min. 1000)" : "User defined window height (min. 680)",
        nullptr, width_side ? "Enter new width:" : "Enter new height:", initial.c_str(), SIDE_LENGTH,
        ENTER_TEXT_NEEDED, DIALOG_BUTTON_LAYOUT{"OK", 0, ok, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, cancel, DIALOG_BUTTON_NEGATIVE}, &handle_callback, 0);
    if (!entry)
        fatal_error_exit("PREFERENCES_DIALOG::handle_callback - unable to create enter text dialog");
    // Remembered so that the OK case in handle_callback() can read the typed text.
    side_entry = entry;
    wm_add_popup(entry, this, false);
    entry->show(true);
}

void PREFERENCES_DIALOG::take_window_side(bool width_side, const char* text)
{
    if (width_side) {
        user_width = typed_window_side(text, USER_WIDTH_MIN, user_width);
        // An accepted width leads on to the height prompt; the rebuild waits for the height, so
        // the tab is built once with both new numbers.
        edit_height_requested = true;
    } else {
        user_height = typed_window_side(text, USER_HEIGHT_MIN, user_height);
        rebuild_requested = true;
    }
    // Item 1 is the user-defined entry, the same position build_tab() writes through texts[1];
    // reordering the choices would break both. The list may be absent or have no popup, and then
    // there is nothing to update.
    if (WM_LIST_BOX* sizes = list_of(PREFERENCE_WINDOW_SIZE); sizes && sizes->popup)
        if (WM_BUTTON* item = sizes->popup->get_item(1)) {
            item->set_text(window_size_caption().c_str(), false);
            sizes->show_selected_item();
        }
}

void PREFERENCES_DIALOG::show_box(const char* title, const char* text, int32_t help_topic, int32_t ok_code)
{
    auto* box = new (std::nothrow)
        MESSAGE_BOX(&wm_skin, title, text, DIALOG_BUTTON_LAYOUT{"Help", 0, help_topic, DIALOG_BUTTON_HELP_KIND},
                    DIALOG_BUTTON_LAYOUT{"OK", 0, ok_code, DIALOG_BUTTON_POSITIVE}, &handle_callback);
    // Without memory the box is simply not shown. The size prompt and the folder chooser end the
    // program in the same situation.
    if (!box)
        return;
    wm_add_popup(box, this, false);
    box->show(true);
}

void PREFERENCES_DIALOG::ask_open_config_folder(bool app_cfg)
{
    auto* box = new (std::nothrow) MESSAGE_BOX(
        app_cfg ? "Open config/app.cfg folder" : "Open config/paths.cfg folder", CONFIG_FOLDER_TEXT,
        DIALOG_BUTTON_LAYOUT{"Help", 0, HELP_CONFIG_FOLDER, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"OK", 0,
                             app_cfg ? PREFERENCES_CODE_APP_CFG_FOLDER_OK : PREFERENCES_CODE_PATHS_CFG_FOLDER_OK,
                             DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0,
                             app_cfg ? PREFERENCES_CODE_APP_CFG_FOLDER_CANCEL
                                     : PREFERENCES_CODE_PATHS_CFG_FOLDER_CANCEL,
                             DIALOG_BUTTON_NEGATIVE},
        &handle_callback);
    if (!box)
        return;
    wm_add_popup(box, this, false);
    box->show(true);
}

// The channel's file in the user's "debug" folder, opened with the desktop's
// program for it.
void PREFERENCES_DIALOG::open_log(bool ftp)
{
    const DEBUG_STREAM* channel = ftp ? gs_ftp_trace_stream : gs_trace_stream;
    const std::string file = std::string(ftp ? "ftp_trace" : "duva_trace") + ".txt";
    FOLDER debug;
    // The order matters: debug first becomes the user's data folder, then moves into its "debug"
    // folder, and only then is the file looked for there. A failure at any step, or a channel that
    // is null, ends in the same message box.
    if (channel && preferences_macro_folder("$MYUSERDATA", &debug) && debug.enter_sub_folder("debug", false) &&
        debug.file_exists(file.c_str())) {
        open_url_in_browser(debug.get_file_path(file.c_str()));
        return;
    }
    show_box("Attention",
             ftp ? "FTP log file not found, or in use by another program. Could not open the file."
                 : "DUVA log file not found, or in use by another program. Could not open the file.",
             HELP_LOG_MISSING, PREFERENCES_CODE_LOG_BOX_DONE);
}

void PREFERENCES_DIALOG::show_about()
{
    const std::string text = std::string("Duvanelle Baseball 14\nVersion ") + get_version_string().c_str() +
                             " (Linux)\n\nSystem info:\n" + get_system_info_text().c_str();
    auto* box = new (std::nothrow)
        MESSAGE_BOX(&wm_skin, "About DUVA Baseball 14", text.c_str(), 0, PREFERENCES_CODE_ABOUT_DONE,
                    DIALOG_BUTTON_POSITIVE, &handle_callback);
    if (!box)
        return;
    wm_add_popup(box, this, false);
    box->show(true);
}

void PREFERENCES_DIALOG::open_path_chooser()
{
    init_favourite_folders();
    FOLDER start;
    // If the macro cannot be resolved, start keeps its default state and the chooser is opened
    // with that.
    preferences_macro_folder("$MYAPP", &start);
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Select new /data folder...", &start, "", FILE_CHOOSER_FOLDER_ONLY | FILE_CHOOSER_START_AT_RECENT, "",
        "USERDATA", DIALOG_BUTTON_LAYOUT{"Help", 0, PREFERENCES_CODE_PATH_HELP, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Select", 0, PREFERENCES_CODE_PATH_CHOSEN, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, PREFERENCES_CODE_BOX_DONE, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (!chooser)
        fatal_error_exit("PREFERENCES_DIALOG::handle_callback - unable to create select file dialog");
    folder_chooser = chooser;
    wm_add_popup(chooser, this, false);
    chooser->show(true);
}

void PREFERENCES_DIALOG::take_chosen_path()
{
    // The member is cleared at once but the chooser itself is still alive: it goes away after
    // handle_callback() returns WM_RESULT_REMOVE_POPUP. Its folder can therefore still be read
    // below.
    SELECT_FILE_DIALOG* chooser = folder_chooser;
    folder_chooser = nullptr;
    if (!chooser || !path_edit)
        return;
    chooser->remember_recent_path();
    path_edit->set_text(chooser->current_folder.path);
    // Runs as soon as a folder is selected, without waiting for the dialog's OK button. The field
    // already shows the new path by then.
    apply_data_paths();
    show_box("User data folder changed",
             "The user data folder has been changed. Close the game and move all files from the old folder to the "
             "new folder now.",
             HELP_DATA_FOLDER_CHANGED, PREFERENCES_CODE_BOX_DONE);
}

bool open_preferences_dialog(int32_t cancel_code, const char* detail)
{
    // Without a usable detail text the OK code is the one after the cancel code. A detail such as
    // "OK 5012" sets it to 5012, while "OK " followed by no number gives 0.
    int32_t ok_code = cancel_code + 1;
    if (detail && std::strncmp(detail, "OK ", 3) == 0)
        ok_code = int32_t(std::strtol(detail + 3, nullptr, 10));
    auto* dialog = new (std::nothrow) PREFERENCES_DIALOG(ok_code, cancel_code);
    if (!dialog)
        return false;
    // Over the top bar, whose page takes the OK and Cancel codes.
    wm_add_popup(dialog, wm_areas[WM_AREA_TOP_BAR], false);
    dialog->show(true);
    return true;
}

void register_preferences_dialog()
{
    // Lets the dialog be opened by this name; the opener's signature must stay as it is for the
    // registration to compile.
    register_screen_opener("PREFERENCES_DIALOG", &open_preferences_dialog);
}
