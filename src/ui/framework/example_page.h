#pragma once
// The demonstration page of the toolkit: tabs, buttons, links, entry
// widgets, rating panels and a table of players, all on one page, which
// changes the shown player when its widgets are used. Without a game or
// without players the player parts are left out (and logged so).

#include <cstdint>

#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/wm/rect.h"

class PANEL_FRAME;
class PLAYER;

// Codes of the page's own widgets; the value is the player id.
enum : int32_t {
    EXAMPLE_CODE_TEST = 20,        // his age grows by one
    EXAMPLE_CODE_NAME = 21,        // the edit's text becomes his last name
    EXAMPLE_CODE_POSITION = 22,    // the list box's position becomes his
    EXAMPLE_CODE_FLAG = 23,        // the check box's state goes to a flag byte
    EXAMPLE_CODE_TAB = 24,         // the frame's tab changed
};

class EXAMPLE_PAGE : public PAGE_BASE {
public:
    explicit EXAMPLE_PAGE(int32_t tab_item_id);
    // Reads the tab item id; a failed read is reported.
    explicit EXAMPLE_PAGE(PAGE_LINK* link);

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;

    PANEL_FRAME* frame = nullptr;
    // The demonstration player of the last build; 0 without one.
    int32_t player_id = 0;
    class WM_GRID* test_grid = nullptr;
    class WM_GRID* player_table = nullptr;

private:
    bool build_frame();
    bool build_title();
    void build_header_menus();
    void build_label();
    // The grid of the shown player's rows; the rectangle it takes.
    WM_RECT build_player_rows(PLAYER* player);
    // Forty players drawn at random, in the rest of the frame below.
    void build_player_table(const WM_RECT& above);
};

PAGE_BASE* example_page_from_link(PAGE_LINK* link);
