#pragma once
// The start screen of area 4: the panel with the main buttons, the online
// account row and its leagues, the link row and the program's version
// (laid out by entry_screen_layout.h), and the commands that continue,
// load or start a game and end the program.

#include <cstdint>

#include "pages/start/entry_screen_layout.h"
#include "ui/framework/page_base.h"

class ENTRY_PAGE : public WM_PAGE_BASE {
public:
    // Registers in the start area.
    ENTRY_PAGE();
    ~ENTRY_PAGE() override;

    void create() override;
    // Answers the quit requests (closing the window) and, while the start
    // screen is shown, opens the game the start-up asked for (a named league
    // or the current one): one request a frame.
    int32_t monitor() override;
    int32_t handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    // The loaded game takes the screen: the start area gives way to the two
    // bars and the content area, which opens the page the game was saved on
    // (the manager's home page when none was stored, the database page when
    // the stored one cannot be built). The caller redraws with result 11.
    static void open_game_screens_for_request();
    // The same after a load from the load-game dialog: the dialogs close and
    // every page is marked for update once more.
    static void open_game_screens();

    // Cleared by the first build that finds the user logged in, which asks
    // for his league list.
    bool league_list_pending = true;

private:
    int32_t continue_game();
    int32_t load_chosen_game();
    int32_t start_new_game(bool wizard_now);
    int32_t quit_confirmed();
};

// Gives the application the start page's constructor (the program calls it
// before the start-up).
void register_start_pages();
