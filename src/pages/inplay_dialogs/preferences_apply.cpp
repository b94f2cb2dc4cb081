// The preferences dialog's choices stored: every row through its settings
// operation in the fixed order of preference_apply_order, and the data
// folder in paths.cfg.

#include <string>

#include "model/database/database.h"
#include "model/database/report_styles.h"
#include "pages/inplay_dialogs/preferences_dialog.h"
#include "pages/inplay_dialogs/preferences_rows.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_settings.h"
#include "ui/app/screen_areas.h"
#include "ui/app/screen_ports.h"
#include "ui/app/style_sets.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/page_link.h"
#include "ui/framework/skin_load_progress.h"
#include "ui/html/browser.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

// The lists every apply reads, with the message naming a missing one.
struct NEEDED_LIST {
    // The code list_of is asked for.
    int32_t preference;
    // Shown as it stands when that list is missing.
    const char* message;
};
constexpr NEEDED_LIST NEEDED_LISTS[] = {
    {PREFERENCE_TRACE, "PREFERENCES_DIALOG::action_changes - invalid trace_mode_list_box"},
    {PREFERENCE_FTP_TRACE, "PREFERENCES_DIALOG::action_changes - invalid ftp_trace_mode_list_box"},
    {PREFERENCE_HEIGHT_UNIT, "PREFERENCES_DIALOG::action_changes - invalid height unit list box"},
    {PREFERENCE_WEIGHT_UNIT, "PREFERENCES_DIALOG::action_changes - invalid weight unit list box"},
    {PREFERENCE_AUTO_PLAY, "PREFERENCES_DIALOG::action_changes - invalid weight unit list box"},
    {PREFERENCE_MENU_MODE, "PREFERENCES_DIALOG::action_changes - invalid menu mode list box"},
    {PREFERENCE_LISTS_MODE, "PREFERENCES_DIALOG::action_changes - invalid table sub-sort key list box"},
};

// Stores one path under both the user and the custom data keys. Returns false if the preferences
// folder cannot be resolved or either key could not be written.
bool write_data_paths(const char* path)
{
    FOLDER preferences;
    if (!preferences_macro_folder("$MYPREFDATA", &preferences))
        return false;
    CONFIG_FILE paths(&preferences, "paths.cfg", false);
    const KELM_STRING value(path);
    // The first result is kept in a variable and tested last, so the second key is written even
    // when the first one fails.
    const bool user = paths.set_string("path_user_data", &value);
    return paths.set_string("path_cust_data", &value) && user;
}

}  // namespace

// Returns false on a missing list or a start page that cannot be stored. In the second case the
// loop stops there: rows earlier in the order stay applied and later ones are not reached.
bool PREFERENCES_DIALOG::action_changes()
{
    // All lists are checked before the first setting is written, so a missing one leaves every
    // preference unchanged.
    for (const NEEDED_LIST& needed : NEEDED_LISTS)
        if (!list_of(needed.preference)) {
            error_msgbox(needed.message);
            return false;
        }
    for (const int32_t code : preference_apply_order()) {
        const PREFERENCE_ROW* row = find_preference_row(code);
        // A code in the order without a matching row is skipped and the rest still apply.
        if (!row)
            continue;
        // These four need more than one value or extra work, so they have their own calls; the
        // other rows go through the setter in the row table.
        switch (code) {
        case PREFERENCE_FONT_SIZE: APP_FRAMEWORK::set_font_size_modifier(font_size); break;
        case PREFERENCE_WINDOW_SIZE: APP_FRAMEWORK::set_window_size(window_size, user_width, user_height); break;
        case PREFERENCE_START_PAGE:
            if (!apply_start_page())
                return false;
            break;
        case PREFERENCE_SKIN: apply_skin(); break;
        default:
            // A row its tab did not build (the profiler without the
            // developer tools) keeps its setting.
            if (row->set && list_of(code))
                row->set(chosen(code, row->get ? row->get() : 0));
            break;
        }
    }
    // Reached only when every row went through; a failed apply does not request a rebuild.
    rebuild_requested = true;
    return true;
}

// -1 the default page becomes the starting page, another negative value
// keeps the stored one, then a recent page or a bookmark.
bool PREFERENCES_DIALOG::apply_start_page()
{
    // The fallback is -2 and not -1, because -1 would replace the starting page with the default
    // one.
    const int32_t choice = chosen(PREFERENCE_START_PAGE, -2);
    PAGE_LINK link;
    if (choice == -1) {
        // If there is no default page the stored starting page stays, and this still counts as
        // success.
        if (get_default_page_link(&link))
            set_starting_page_link(link);
        return true;
    }
    if (choice < 0)
        return true;
    // Recent pages and bookmarks share one numbering, recent pages first. With 4 recent pages,
    // choice 2 is recent page 2 and choice 6 is bookmark 6 - 4 = 2.
    const int32_t recent = APP_FRAMEWORK::count_recent_page_links();
    if (choice < recent) {
        const PAGE_LINK* chosen_link = APP_FRAMEWORK::get_recent_page_link(choice);
        if (!chosen_link) {
            error_msgbox("PREFERENCES_DIALOG::action_changes - unable to get recent page link");
            return false;
        }
        set_starting_page_link(*chosen_link);
        return true;
    }
    if (!get_bookmark_page_link(choice - recent, &link)) {
        error_msgbox("PREFERENCES_DIALOG::action_changes - unable to get bookmark page link");
        return false;
    }
    set_starting_page_link(link);
    return true;
}

// Another skin is loaded and, once it loaded, named in app.cfg; the areas,
// the style sets, the game's report styles and the background follow it
// whether it loaded or not.
void PREFERENCES_DIALOG::apply_skin()
{
    // The fallback -1 fails the range test below, so without a choice the skin is left alone.
    const int32_t choice = chosen(PREFERENCE_SKIN, -1);
    if (choice < 0 || choice >= int32_t(skin_names.size()))
        return;
    const std::string name = skin_names[size_t(choice)];
    // Choosing the skin already in use ends here, which avoids a needless reload and layout.
    if (name.empty() || name == wm_current_skin_name)
        return;
    // The setting is written only after a successful load, so a skin that fails to load is not
    // recorded. The message box is for a failed write alone.
    if (load_skin_showing_progress(name.c_str(), gs_font_size_modifier, false) &&
        !set_app_setting("CURRENT_SKIN", name.c_str()))
        error_msgbox("PREFERENCES_DIALOG::action_changes - unable to write CURRENT_SKIN to app.cfg config file");
    // The constants are loaded before the areas are laid out.
    load_area_layout_constants();
    layout_screen_areas();
    load_duva_style_sets();
    // Report styles belong to a game, so this is skipped when none is open. The browser cache is
    // emptied before the new styles are installed.
    if (current_database && current_database->is_open) {
        clear_browser_cache();
        install_styles_css(current_database, wm_current_skin_name);
    }
    load_background_image(true);
}

// PREFERENCES_PATHS_CHANGED is returned only when both keys were written.
// PREFERENCES_PATHS_INVALID means the typed folder does not exist, and nothing is written then.
int32_t PREFERENCES_DIALOG::apply_data_paths()
{
    const KELM_STRING typed(path_edit ? path_edit->get_text() : "");
    if (typed.compare(stored_user_data_path.c_str()) == 0)
        return PREFERENCES_PATHS_UNCHANGED;
    // An empty field is handled before the folder check, since it names no folder that could be
    // looked up.
    if (typed.is_empty())
        return write_data_paths("") ? PREFERENCES_PATHS_CHANGED : PREFERENCES_PATHS_UNCHANGED;
    FOLDER folder;
    if (!folder.set_path_if_exists(typed.c_str()))
        return PREFERENCES_PATHS_INVALID;
    // The path held by the folder object is stored, not the text as typed.
    return write_data_paths(folder.path) ? PREFERENCES_PATHS_CHANGED : PREFERENCES_PATHS_UNCHANGED;
}
