#pragma once
// PANEL_FRAME: the skinned frame that fills a content page. A background, a
// row of main tabs across the top, the sub tabs of the selected main tab in
// a title strip, a content area the page puts its views into, a bottom strip
// that can carry a toolbar, header objects at the right of the title strip,
// and a tab menu (a right click on any tab) listing every tab.
//
// Pages keep their tab tables as static arrays of PANEL_TAB; the frame
// points at the page's array and writes into it: a main tab takes the pair
// of the sub tab it selects, so a rebuilt page finds it again. A tab click
// changes the frame's selection and calls the frame's event callback; the
// page reads the selection and rebuilds.

#include <cstdint>
#include <vector>

#include "ui/wm/screen_object.h"

class WM_BUTTON;
class WM_FLOATING_MENU;
class WM_LYT_APP_INFO;
class WM_MANAGER;
class WM_SCRIPT;
class WM_STYLE_SET;

constexpr int32_t PANEL_TAB_CAPTION_SIZE = 256;
constexpr int32_t PANEL_FRAME_TEXT_SIZE = 256;

// One tab of a page's tab table.
struct PANEL_TAB {
    char caption[PANEL_TAB_CAPTION_SIZE];
    uint8_t sub_tab;    // 0 a main tab; else a sub tab of the nearest main tab before it
    int32_t id;         // negative: the tab is disabled
    int32_t second_id;  // with the id, the pair a selection names
    uint8_t mark;       // the tab's button shows its marked look
};

// Caption (null: ""), flag and id; second id -1, no mark.
void set_panel_tab(PANEL_TAB* tab, const char* caption, uint8_t sub_tab, int32_t id);

// Frame options.
enum : uint8_t {
    PANEL_FRAME_HOLDER = 0x1,        // the bottom strip holds a toolbar
    PANEL_FRAME_SMALL_BORDER = 0x2,  // the centre piece's small border
    PANEL_FRAME_REMEMBER_SUB_TAB = 0x4,
};

// One line of the tab menu.
struct PANEL_TAB_MENU_ITEM {
    char text[2 * PANEL_TAB_CAPTION_SIZE + 4];  // "MAIN" or "MAIN - SUB"
    int32_t code;                               // the tab's id
    int32_t click_code;                         // its second id
    bool separator_before;
    bool enabled;
};

// The tab menu's lines for a tab table, in table order: a main tab without
// sub tabs is one line, each sub tab one line named after its main tab too;
// within a main tab's group every line after the first has a separator
// before it.
std::vector<PANEL_TAB_MENU_ITEM> list_tab_menu_items(const PANEL_TAB* tabs, int32_t tab_count);

class PANEL_FRAME : public WM_SCREEN_OBJECT {
public:
    // Covers x1..x2, y1..y2 inclusive. A null or empty tab table (or a
    // negative count) builds the frame without tabs.
    PANEL_FRAME(WM_LYT_APP_INFO* skin, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* header_text,
                PANEL_TAB* tabs, int32_t tab_count, int32_t selected_id, uint8_t options,
                const char* style_prefix, WM_EVENT_CALLBACK event_callback, void* user_data);
    ~PANEL_FRAME() override;

    // The frame keeps its size.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    // A page's views go into the content container.
    void add_child(WM_SCREEN_OBJECT* child, bool relative) override;
    void remove_child(WM_SCREEN_OBJECT* child, bool destroy, bool relative) override;

    int16_t get_content_width();
    int16_t get_content_height();
    // The colour a page's views lie on: the centre piece's fill, opaque
    // (white before the centre is built).
    uint32_t content_ground_colour() const;

    // Upper-cased onto the title strip.
    void set_header_text(const char* text);
    // Right-aligned in the title strip, each new one left of the last.
    void add_header_object(WM_SCREEN_OBJECT* object);
    void arrange_header_objects();
    // Only frames built with the holder option carry a toolbar.
    void add_toolbar_button(WM_SCREEN_OBJECT* object);
    void arrange_toolbar();

    // The event callback of every tab button and tab-menu item: the tab's
    // id as callback code, its second id as the button's click code.
    static int32_t tab_clicked(WM_SCREEN_OBJECT* button, void* frame, int32_t id);
    // The right-click handler of every tab button: opens the tab menu at
    // the mouse.
    static int32_t open_tab_menu(WM_SCREEN_OBJECT* button, int32_t click_code, intptr_t click_argument);

    const char* get_title_text() const { return title_text; }
    const char* get_header_text() const { return header_text; }
    WM_FLOATING_MENU* get_tab_menu() const { return tab_menu; }
    // The tab menu's clickable line of that index, or null.
    WM_BUTTON* get_tab_menu_item(int32_t index) const;

    WM_LYT_APP_INFO* skin;
    PANEL_TAB* tabs = nullptr;
    int32_t tab_count = 0;
    int32_t selected_id = 0;
    int32_t selected_second_id = -1;
    uint8_t options = 0;
    char style_prefix[PANEL_FRAME_TEXT_SIZE + 1] = {};
    char title_text[PANEL_FRAME_TEXT_SIZE + 1] = {};
    char header_text[PANEL_FRAME_TEXT_SIZE + 1] = {};

    WM_SCRIPT* background = nullptr;
    WM_SCRIPT* title_label = nullptr;
    WM_SCRIPT* bottom_left = nullptr;
    WM_SCRIPT* bottom_middle = nullptr;
    WM_SCRIPT* bottom_right = nullptr;
    WM_SCRIPT* centre = nullptr;
    WM_SCRIPT* top_left = nullptr;
    WM_SCRIPT* top_right = nullptr;
    WM_SCRIPT* last_filler = nullptr;
    WM_MANAGER* content = nullptr;
    WM_FLOATING_MENU* tab_menu = nullptr;
    // Not owned: the header objects are the title label's children, the
    // toolbar the bottom-right holder's, the tab buttons the background's.
    std::vector<WM_SCREEN_OBJECT*> header_objects;
    std::vector<WM_SCREEN_OBJECT*> toolbar_objects;
    std::vector<WM_BUTTON*> tab_buttons;
    // The sub tabs as they were built (their place and gaps), so that
    // header objects added later can make them give room and the next
    // arrangement starts from the tabs' own widths again.
    struct SUB_TAB_SHAPE {
        WM_BUTTON* button;
        int16_t x, width, left_gap, right_gap;  // x from the frame's left
    };
    std::vector<SUB_TAB_SHAPE> sub_tab_shapes;

private:
    // The style set "prefix_name", else "name".
    const WM_STYLE_SET* style(const char* name) const;
    int32_t constant(const char* name) const;
    // A piece of the frame: a label of the style at (x, y) relative to the
    // frame, sized by its style where a size is below 1, added to the
    // background.
    WM_SCRIPT* add_piece(const char* style_name, int32_t piece_x, int32_t piece_y, int32_t piece_width,
                         int32_t piece_height, const char* text);
    void normalise_tabs();
    int32_t find_selected_main_tab() const;
    int32_t sub_tab_count(int32_t main_index) const;
    template <class STYLE_NAME>
    int32_t main_tab_squeeze(const STYLE_NAME& style_name_of, int32_t row_x, int32_t right_gap, int32_t x_gap);
    static void squeeze_tab(WM_BUTTON* button, int32_t squeeze);
    void build_main_tabs(int32_t selected_main, int32_t left_gap, int32_t top_gap, int32_t right_gap,
                         int32_t* tab_height);
    void build_sub_tabs(int32_t selected_main, int32_t strip_top, const WM_SCRIPT* title);
    void fit_sub_tabs(int32_t room_end);
    WM_BUTTON* add_tab_button(int32_t index, const char* style_name, int32_t button_x, int32_t button_y,
                              bool selected);
    void build_bottom_strip(int32_t left_gap, int32_t right_gap, int32_t bottom_gap);
    void build_centre(int32_t left_gap, int32_t right_gap, int32_t bottom_gap, int32_t strip_bottom);
    void build_tab_menu();
    void select(int32_t id, int32_t second_id);
};

// Hides the shown tool tips of buttons, as a click that changes the page
// does.
void hide_open_tool_tips();
