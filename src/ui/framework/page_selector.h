#pragma once
// PAGE_SELECTOR: the row of paging controls a long table shows: first page,
// back, "Page" [n] "of N", next, last. The page typed into the entry is read
// when a paging button is clicked; the page shown never leaves 1..N.

#include <cstdint>

#include "ui/wm/screen_object.h"

class WM_BUTTON;
class WM_LYT_APP_INFO;
class TEXT_BOX_BASE;
class WM_SCRIPT;
class WM_STYLE_SET;

constexpr int32_t PAGE_SELECTOR_MAXIMUM_PAGES = 32767;

// The paging buttons' callback codes.
enum : int32_t {
    PAGE_SELECTOR_FIRST = 1,
    PAGE_SELECTOR_BACK = 2,
    PAGE_SELECTOR_NEXT = 3,
    PAGE_SELECTOR_LAST = 4,
};

class PAGE_SELECTOR : public WM_SCREEN_OBJECT {
public:
    // The paging handler hears (selector, user data, 0) after every paging
    // click, the selector already on its new page. The row ends at the right
    // anchor (its right edge) and starts at y 0. Pages are clamped: the
    // count to 1..32767, the current page to 1..count.
    PAGE_SELECTOR(WM_EVENT_CALLBACK paging_handler, int16_t right, int32_t current, int32_t count, void* data);
    ~PAGE_SELECTOR() override;

    // The row keeps the size of its controls.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;

    void set_current_page(int32_t page);
    // The current page follows a count below it; the controls are rebuilt.
    void set_page_count(int32_t count);
    void update_buttons();
    // The row and its controls, placed by the anchors.
    void build();

    int16_t get_current_page() const { return current_page; }
    int16_t get_page_count() const { return page_count; }
    // What the page entry holds now.
    const char* get_entry_text() const;

    // The event callback of the four paging buttons.
    static int32_t paging_button_clicked(WM_SCREEN_OBJECT* button, void* selector, int32_t code);

    WM_LYT_APP_INFO* skin;
    int16_t left_anchor = -1, top_anchor = 0, right_anchor = 0, bottom_anchor = -1;
    int16_t current_page = 1;
    int16_t page_count = 1;
    char style_prefix[257] = "TABLE";
    WM_SCRIPT* row = nullptr;
    WM_BUTTON* first_button = nullptr;
    WM_BUTTON* back_button = nullptr;
    WM_SCRIPT* page_label = nullptr;
    TEXT_BOX_BASE* page_entry = nullptr;
    WM_SCRIPT* count_label = nullptr;
    WM_BUTTON* next_button = nullptr;
    WM_BUTTON* last_button = nullptr;

private:
    const WM_STYLE_SET* style(const char* name) const;
    WM_BUTTON* add_paging_button(const char* style_name, const char* caption, int32_t code, int32_t* row_x);
    // Where the anchors put the row when it was last built, and so how far
    // the owner has moved the selector since.
    int16_t placed_x = 0, placed_y = 0;
    bool built = false;
};
