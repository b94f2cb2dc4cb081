#pragma once
// The start screen of area 4: the panel with the main buttons and the
// program's version. Continue opens the current game; the other buttons
// have no screens behind them yet.

#include <cstdint>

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

    // The main buttons' commands, in the order of their places.
    enum : int32_t {
        CODE_CONTINUE = 1,
        CODE_LOAD,
        CODE_MLB,
        CODE_HISTORICAL,
        CODE_CUSTOM,
        CODE_QUICKSTART,
        CODE_IMPORT,
        CODE_PREFERENCES,
        CODE_EXIT,
    };

    // The loaded game takes the screen: the start area gives way to the two
    // bars and the content area, which opens the page the game was saved on
    // (the manager's home page when none was stored, the database page when
    // the stored one cannot be built). The caller redraws with result 11.
    static void open_game_screens_for_request();

private:
    int32_t open_new_game_page();
};

// Gives the application the start page's constructor (the program calls it
// before the start-up).
void register_start_pages();
