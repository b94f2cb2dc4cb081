#pragma once
// The dialogs and screens the framework opens by name, and the answers of
// the dialogs the top bar opens whose classes are not built yet, as the
// dialogs leave them for the top bar's commands
// (upper_area_page_commands.cpp).
//
// A class that is built replaces its port by registering its opener under
// its class name at start-up; the framework asks for the opener by that
// name and never includes the class:
//
//   register_screen_opener("FTP_INFO_DIALOG", [](int32_t commissioner, const char*) {
//       return open_ftp_info_dialog(commissioner != 0);
//   });

#include <cstdint>
#include <string>
#include <vector>

struct SCREEN_PORT_OPENING {
    std::string class_name;
    int32_t mode = 0;
    std::string detail;  // what it was opened on (a file, a game), or ""
};

// How a built class opens: its first parameter (the mode) and what it is
// opened on (null when nothing); false when it could not.
using SCREEN_OPENER = bool (*)(int32_t mode, const char* detail);
// Registers the class's opener, replacing the one before it; the other
// classes' openers stay. A null opener takes the class back to its port.
void register_screen_opener(const char* class_name, SCREEN_OPENER opener);
// The class's opener; null while it has none.
SCREEN_OPENER registered_screen_opener(const char* class_name);

// A class opened on more than a mode and a detail (the game it edits, its
// buttons, the page it lies over) registers a typed opener under its class
// name in the same way, one per class and request type, replaced alone:
//
//   register_screen_opener<LOAD_GAME_DIALOG_REQUEST>(LOAD_GAME_DIALOG_CLASS, &open_requested_load_game_dialog);
//   open_registered_screen(LOAD_GAME_DIALOG_CLASS, LOAD_GAME_DIALOG_REQUEST{page});
template <class REQUEST>
using TYPED_SCREEN_OPENER = bool (*)(const REQUEST& request);

namespace screen_opener_detail {
using ANY_OPENER = void (*)();
// One address per request type tells the registered openers apart.
template <class REQUEST>
struct REQUEST_TAG {
    static constexpr char tag = 0;
};
void register_typed(const char* class_name, const void* tag, ANY_OPENER opener);
// The opener, the opening recorded either way (and logged without one).
ANY_OPENER typed(const char* class_name, const void* tag);
}  // namespace screen_opener_detail

// Registers the class's opener for requests of this type; null takes the
// class back to its port.
template <class REQUEST>
void register_screen_opener(const char* class_name, TYPED_SCREEN_OPENER<REQUEST> opener)
{
    screen_opener_detail::register_typed(class_name, &screen_opener_detail::REQUEST_TAG<REQUEST>::tag,
                                         reinterpret_cast<screen_opener_detail::ANY_OPENER>(opener));
}

// Opens the class through its typed opener and gives the opener's answer;
// without one the opening is recorded as a port's (nothing shown, nothing
// stored touched) and false given.
template <class REQUEST>
bool open_registered_screen(const char* class_name, const REQUEST& request)
{
    const auto any = screen_opener_detail::typed(class_name, &screen_opener_detail::REQUEST_TAG<REQUEST>::tag);
    return any && reinterpret_cast<TYPED_SCREEN_OPENER<REQUEST>>(any)(request);
}

// Least version: the screens and dialogs opened by name whose classes are
// not built yet (the start screen, the setup, backup, restore, preferences,
// bookmarks and other dialogs). The request is logged with its first
// parameter (and what it is opened on) and false given, as nothing opens;
// nothing is shown and nothing stored is touched. A class with an opener
// opens through it and gives its opener's answer. Either way the request
// is recorded.
bool open_screen_port(const char* class_name, int32_t mode, const char* detail = nullptr);
// The openings so far, oldest first; tests clear them.
std::vector<SCREEN_PORT_OPENING>& screen_port_openings();

// What the preferences dialog (which lives with the pages) leaves for its
// openers, the start screen and the top bar: the requests its Cancel acts
// on, and its two operations for their OK. The dialog shown registers the
// operations and takes them away as it closes; without a dialog (the
// toolkit's own tests) the answers below stand for them.
struct PREFERENCES_DIALOG_PORT {
    bool open_settings_folder_request = false;
    bool open_data_path_folder_request = false;
    bool open_restore_request = false;
    bool (*apply_changes)() = nullptr;
    int32_t (*store_data_paths)() = nullptr;
    // What action_changes and apply_data_paths give without a dialog: 1
    // unchanged, 0 changed, 2 invalid.
    bool changes_applied = true;
    int32_t data_paths_result = 1;
    bool action_changes() { return apply_changes ? apply_changes() : changes_applied; }
    int32_t apply_data_paths() { return store_data_paths ? store_data_paths() : data_paths_result; }
};
extern PREFERENCES_DIALOG_PORT preferences_dialog_port;

// The load-game dialog lives with the pages, which the framework does not
// include: the pages register its opener on a page (its "Load" sends -11,
// its closing -10) and how to load its choice. Without them (the toolkit's
// own tests) nothing opens and game_loaded stands for the choice; a failed
// choice says there was no game folder.
class WM_PAGE_BASE;
constexpr const char* LOAD_GAME_DIALOG_CLASS = "LOAD_GAME_DIALOG";
struct LOAD_GAME_DIALOG_REQUEST {
    WM_PAGE_BASE* page = nullptr;  // the page it lies over
};
struct LOAD_GAME_DIALOG_PORT {
    bool (*load_choice)() = nullptr;
    // True once, when the dialog's Cancel came from "Restore from backup".
    bool (*take_restore_request)() = nullptr;
    bool game_loaded = false;
    bool load_selected_game();
};
extern LOAD_GAME_DIALOG_PORT load_game_dialog_port;

// The league's online options dialog, which the top bar opens on request
// with or without the commissioner's form (its mode 1 or 0); without an
// opener the top bar records the opening instead.
constexpr const char* FTP_INFO_DIALOG_CLASS = "FTP_INFO_DIALOG";

// The commissioner's general-manager request dialog: the top bar's check
// asks its opener (mode 0) to fetch the next pending request and open when
// one names a user. Without an opener the check does nothing.
constexpr const char* GM_REQUEST_DIALOG_CLASS = "GM_REQUEST_DIALOG";

// What the add / edit human managers dialog leaves for its opener's OK
// (the top bar's codes -15 and -14): the manager selected with the names
// typed for him, the managers still to be confirmed with the password each
// chose, and whether anything changed. The dialog fills it as OK is
// pressed; the top bar applies and clears it.
struct ADD_MANAGER_DIALOG_EDIT {
    int32_t manager_id = 0;
    std::string password;  // as typed and confirmed; never logged
};
struct ADD_MANAGER_DIALOG_ANSWERS {
    int32_t selected_manager_id = 0;
    std::string first_name;
    std::string last_name;
    std::vector<ADD_MANAGER_DIALOG_EDIT> edits;
    bool changes_recorded = false;
    void clear() { *this = ADD_MANAGER_DIALOG_ANSWERS(); }
};
extern ADD_MANAGER_DIALOG_ANSWERS add_manager_dialog_answers;
// The answers go to the game and are cleared: the names typed for the
// selected manager; each confirmed manager takes his team and stores his
// password only as its salted hash (the typed text is dropped); a manager
// with a team but no league takes it as well.
void apply_add_manager_dialog_answers(class DATABASE* database);

// How an opener asks for the managers dialog: the game it edits, set-up
// mode (the first manager of a game, who cannot be cancelled), the title,
// the two bottom buttons, which report (button, the code as user data, 0)
// to the opener's callback, and the screen area of the opener's page: the
// dialog lies over it, so that its buttons' codes reach that page. The dialog's class lives with the setup
// dialogs, which register its opener at start-up.
struct ADD_MANAGER_DIALOG_REQUEST {
    class DATABASE* database = nullptr;
    bool setup_mode = false;
    const char* title = "";
    const char* ok_caption = "OK";
    int32_t ok_code = 0;
    const char* cancel_caption = "Cancel";
    int32_t cancel_code = 0;
    int32_t (*callback)(class WM_SCREEN_OBJECT* button, void* user_data, int32_t code) = nullptr;
    int32_t owner_area = 2;  // the content area
};
constexpr const char* ADD_MANAGER_DIALOG_CLASS = "ADD_MANAGER_DIALOG";
