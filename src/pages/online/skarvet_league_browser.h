#pragma once
// SKARVET_LEAGUE_BROWSER: searches the online-league service's leagues by a
// few criteria, lists the leagues found, opens a league's web site and sends
// a league's commissioner a request to join. The search form and the result
// table take turns in the dialog; the switch happens in the frame after the
// click, so a button is never deleted inside its own callback.

#include <cstdint>
#include <vector>

#include "online/online_league_interface.h"
#include "ui/framework/dialog_base.h"

class ENTER_TEXT_DIALOG;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

constexpr int32_t SKARVET_LEAGUE_BROWSER_ID = 1042;

constexpr int32_t LEAGUE_BROWSER_CLOSE = 71;
constexpr int32_t LEAGUE_BROWSER_HELP = 72;
constexpr int32_t LEAGUE_BROWSER_MENU = 0;
constexpr int32_t LEAGUE_BROWSER_START_SEARCH = 1000;
constexpr int32_t LEAGUE_BROWSER_JOIN_OK = 1001;
constexpr int32_t LEAGUE_BROWSER_NEW_SEARCH = 1002;
constexpr int32_t LEAGUE_BROWSER_JOIN_CANCEL = -105;
constexpr int32_t LEAGUE_BROWSER_FIRST_JOIN = 2000;
constexpr int32_t LEAGUE_BROWSER_FIRST_LINK = 3000;

class SKARVET_LEAGUE_BROWSER : public DIALOG_BASE {
public:
    // "Help" and "Close" go to the owner's callback (the start screen's,
    // which asks for its league list again); without one the dialog
    // answers them itself.
    explicit SKARVET_LEAGUE_BROWSER(WM_EVENT_CALLBACK owner = nullptr);
    ~SKARVET_LEAGUE_BROWSER() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);

    // The filter the form's fields and the stored criteria make now.
    std::string current_filter() const;

    // The leagues of the last search with results. The dialog keeps its own
    // copies: the client empties its list at its next request, and a row
    // must not point into a list that is gone.
    std::vector<ONLINE_WORLD_ENTRY> results;
    bool results_shown = false;
    bool results_pending = false;
    bool form_pending = false;

    WM_GRID* grid = nullptr;  // the form or the table, owned through the children
    WM_TEXT_EDIT* name_field = nullptr;
    WM_TEXT_EDIT* teams_min_field = nullptr;
    WM_TEXT_EDIT* teams_max_field = nullptr;
    WM_LIST_BOX* menus[5] = {};
    ENTER_TEXT_DIALOG* join_dialog = nullptr;

private:
    void remove_grid();
    bool build_form();
    bool build_table();
    void start_search();
    void open_join_dialog(int32_t row);
    void send_join_request();
    void close_join_dialog();
    static int32_t menu_changed(WM_LIST_BOX* list_box, void* dialog, int32_t code);
};

// The row whose join request is being written; -1 none.
extern int32_t league_browser_join_row;

// Opens the browser over the content area for the start screen; false when
// it could not be made.
bool open_skarvet_league_browser(WM_EVENT_CALLBACK owner = nullptr);
