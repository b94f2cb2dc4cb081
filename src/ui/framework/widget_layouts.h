#pragma once
// Widgets from layout records: each widget kind has a struct of named
// fields with sound defaults (the widget's layout record, WM_BUTTON_LAYOUT and
// its kin), filled with designated initializers, and one
// make_widget<T>(parent, layout) that builds it, places it in the parent and
// handles a failed creation once (logged; null comes back, nothing leaks):
//
//   auto* test = make_widget<WM_BUTTON>(frame, WM_BUTTON_LAYOUT{.rect = {10, 40, 0, 21},
//                                                             .style = STYLE_PANEL_BUTTON,
//                                                             .caption = "Test",
//                                                             .code = MY_CODE_TEST,
//                                                             .value = player->id});
//   if (!test)
//       return;  // already logged
//
// A layout record's code reaches the page's handle_page as its code and the
// value as its value (page_event_callback); a record may name another
// callback, which gets the code as its user data. A style is named (a
// skin_style lookup); a null optional style takes the widget's own default.
// A rectangle of width or height 0 lets the kinds that can size themselves
// (buttons, labels) fit their text.
//
// make_cell_widget<T>(grid, column, row, layout) makes the widget over a grid
// cell (the record's rectangle becomes the cell's) and hands it to the grid.

#include <cstdint>
#include <new>
#include <type_traits>

#include "ui/framework/page_base.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/script.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

// The page code a widget carries as its user data.
inline void* widget_code(int32_t code)
{
    return reinterpret_cast<void*>(intptr_t(code));
}
// The list box callback of page widgets: hands the change to the page as
// page_event_callback does.
int32_t page_list_box_callback(WM_LIST_BOX* list_box, void* user_data, int32_t code);
// A named style set, or null (the widget's default) for a null name.
inline WM_STYLE_SET* optional_skin_style(const char* name)
{
    return name ? skin_style(name) : nullptr;
}

struct WM_BUTTON_LAYOUT {
    using WIDGET = WM_BUTTON;
    static constexpr const char* KIND = "WM_BUTTON";
    WM_RECT rect = {};
    const char* style = STYLE_DEFAULT_BUTTON;
    const char* caption = "";
    int32_t code = 0;
    int32_t value = 0;
    const char* tool_tip = nullptr;
    uint8_t event_mask = WM_BUTTON_EVENT_CLICK;
    WM_EVENT_CALLBACK callback = &page_event_callback;

    template <class T>
    T* make(WM_SCREEN_OBJECT*) const
    {
        return new (std::nothrow) T(skin_style(style), rect.left(), rect.top(), rect.right(), rect.bottom(), caption,
                                    tool_tip, callback, widget_code(code), value, event_mask);
    }
};

// Sized to the box and its text: only the rectangle's corner is used.
struct WM_CHECK_BOX_LAYOUT {
    using WIDGET = WM_CHECK_BOX;
    static constexpr const char* KIND = "WM_CHECK_BOX";
    WM_RECT rect = {};
    const char* style = STYLE_DIALOG_CHECK_BOX;
    const char* caption = "";
    int32_t code = 0;
    int32_t value = 0;
    bool checked = false;
    WM_EVENT_CALLBACK callback = &page_event_callback;

    template <class T>
    T* make(WM_SCREEN_OBJECT*) const
    {
        T* box = new (std::nothrow) T(skin_style(style), rect.left(), rect.top(), caption, callback,
                                      widget_code(code), value);
        if (box)
            box->set_checked(checked);
        return box;
    }
};

// A text label (WM_SCRIPT); it sends no events.
struct WM_LABEL_LAYOUT {
    using WIDGET = WM_SCRIPT;
    static constexpr const char* KIND = "WM_SCRIPT";
    WM_RECT rect = {};
    const char* style = STYLE_DIALOG_LABEL;
    const char* text = "";

    template <class T>
    T* make(WM_SCREEN_OBJECT*) const
    {
        return new (std::nothrow) T(skin_style(style), rect.left(), rect.top(), rect.right(), rect.bottom(), text);
    }
};

// The field's height follows its font: only the rectangle's corner and
// width are used. A maximum length of 0 takes no typing.
struct WM_TEXT_EDIT_LAYOUT {
    using WIDGET = WM_TEXT_EDIT;
    static constexpr const char* KIND = "WM_TEXT_EDIT";
    WM_RECT rect = {};
    const char* style = STYLE_DIALOG_TEXT_EDIT;
    const char* text = "";
    int32_t maximum_length = 0;
    int32_t code = 0;
    int32_t value = 0;
    WM_EVENT_CALLBACK callback = &page_event_callback;

    template <class T>
    T* make(WM_SCREEN_OBJECT*) const
    {
        return new (std::nothrow) T(skin_style(style), rect.left(), rect.top(), rect.width(),
                                    clamp16(maximum_length), text, callback, widget_code(code), value);
    }
};

// One item of a list box: its text and the value it stands for.
struct WM_LIST_ITEM {
    const char* text = "";
    int32_t value = 0;
};

// A list box's items come with it; the item of the selected value is chosen
// (none when no item has it). Its code and value reach the page as a
// button's do.
struct WM_LIST_BOX_LAYOUT {
    using WIDGET = WM_LIST_BOX;
    static constexpr const char* KIND = "WM_LIST_BOX";
    WM_RECT rect = {};
    const char* item_style = STYLE_LIST_BOX_ITEM;
    const char* popup_style = STYLE_LIST_BOX_POPUP;
    const char* readout_style = STYLE_LIST_BOX_READOUT;
    const char* alternate_item_style = STYLE_LIST_BOX_ITEM_ALTERNATE;
    const WM_LIST_ITEM* items = nullptr;
    int32_t item_count = 0;
    int32_t selected_value = 0;
    int32_t code = 0;
    int32_t value = 0;
    WM_LIST_BOX_CALLBACK callback = &page_list_box_callback;

    template <class T>
    T* make(WM_SCREEN_OBJECT*) const
    {
        T* box = new (std::nothrow) T(skin_style(item_style), skin_style(popup_style), skin_style(readout_style),
                                      rect.left(), rect.top(), rect.right(), rect.bottom(), callback,
                                      widget_code(code), value, optional_skin_style(alternate_item_style));
        if (box && box->popup) {
            for (int32_t i = 0; items && i < item_count; ++i)
                box->add_item(items[i].text, false, items[i].value);
            box->select_by_value(selected_value, true);
        }
        return box;
    }
};

// A drop-down menu button; the caller adds its items to the popup.
struct WM_MENU_LAYOUT {
    using WIDGET = WM_MENU;
    static constexpr const char* KIND = "WM_MENU";
    WM_RECT rect = {};
    const char* style = STYLE_PANEL_BUTTON_MENU;
    const char* caption = "";
    int32_t direction = WM_MENU_BELOW;
    const char* popup_style = STYLE_PANEL_MENU_POPUP;
    const char* item_style = STYLE_PANEL_MENU_ITEM;
    const char* alternate_item_style = STYLE_PANEL_MENU_ITEM_ALTERNATE;
    const char* separator_style = STYLE_PANEL_MENU_SEPARATOR;
    const char* scroll_up_style = nullptr;
    const char* scroll_down_style = nullptr;

    template <class T>
    T* make(WM_SCREEN_OBJECT*) const
    {
        return new (std::nothrow) T(rect.left(), rect.top(), rect.right(), rect.bottom(), skin_style(style), caption,
                                    direction, skin_style(popup_style), optional_skin_style(item_style),
                                    optional_skin_style(alternate_item_style), optional_skin_style(separator_style),
                                    optional_skin_style(scroll_up_style), optional_skin_style(scroll_down_style),
                                    nullptr);
    }
};

// Column weights (null: equal columns) are copied by the grid. With a
// background (a WM_GRID only) the grid's rectangle is first painted in the
// grid background style, on the parent, and the grid stands 3 pixels
// shorter inside it.
struct WM_GRID_LAYOUT {
    using WIDGET = WM_GRID;
    static constexpr const char* KIND = "WM_GRID";
    WM_RECT rect = {};
    const char* style = STYLE_GRID_DEFAULT_FIXED_TOP;
    const char* scroll_bar_style = STYLE_TABLE_SCROLLBAR;
    int32_t columns = 1;
    const int16_t* column_weights = nullptr;
    int32_t row_height = 0;  // 0: the style's
    bool background = false;

    template <class T>
    T* make(WM_SCREEN_OBJECT* parent) const
    {
        const WM_STYLE_SET* grid_style = skin_style(style);
        const WM_STYLE_SET* bar_style = skin_style(scroll_bar_style);
        if constexpr (std::is_same_v<T, WM_GRID>) {
            if (background)
                return create_grid_with_background(parent, rect.left(), rect.top(), rect.right(), rect.bottom(),
                                                   clamp16(row_height), clamp16(columns), column_weights,
                                                   grid_style, bar_style);
        } else if (background) {
            return nullptr;  // the background comes with the plain grid only
        }
        return new (std::nothrow) T(rect.left(), rect.top(), rect.right(), rect.bottom(), clamp16(row_height),
                                    clamp16(columns), column_weights, grid_style, bar_style, nullptr, nullptr);
    }
};

struct WM_IMAGE_LAYOUT {
    using WIDGET = WM_IMAGE;
    static constexpr const char* KIND = "WM_IMAGE";
    WM_RECT rect = {};
    int32_t code = 0;
    int32_t value = 0;
    uint8_t click_flags = 0;  // WM_IMAGE_FIRE_*; 0 takes no clicks
    WM_EVENT_CALLBACK callback = &page_event_callback;

    template <class T>
    T* make(WM_SCREEN_OBJECT*) const
    {
        return new (std::nothrow)
            T(rect.left(), rect.top(), rect.width(), rect.height(), callback, widget_code(code), value, click_flags);
    }
};

// The bar reads and moves the parameter, which it does not own; horizontal
// or vertical as its style says.
struct WM_SCROLLBAR_LAYOUT {
    using WIDGET = WM_SCROLLBAR;
    static constexpr const char* KIND = "WM_SCROLLBAR";
    WM_RECT rect = {};
    const char* style = STYLE_TABLE_SCROLLBAR;
    PARAMETER* parameter = nullptr;
    int32_t code = 0;
    WM_EVENT_CALLBACK callback = &page_event_callback;

    template <class T>
    T* make(WM_SCREEN_OBJECT*) const
    {
        return new (std::nothrow) T(callback, skin_style(style), rect.left(), rect.top(), rect.right(),
                                    rect.bottom(), parameter, widget_code(code));
    }
};

// A page's panel frame; its tab table stays the caller's (the frame writes
// the selected tab into it). Its code reaches the page when a tab is chosen.
struct PANEL_FRAME_LAYOUT {
    using WIDGET = PANEL_FRAME;
    static constexpr const char* KIND = "PANEL_FRAME";
    WM_RECT rect = {};
    const char* header_text = nullptr;
    PANEL_TAB* tabs = nullptr;
    int32_t tab_count = 0;
    int32_t selected_id = 0;
    uint8_t options = 0;
    const char* style_prefix = nullptr;
    int32_t code = 0;
    WM_EVENT_CALLBACK callback = &page_event_callback;

    template <class T>
    T* make(WM_SCREEN_OBJECT*) const
    {
        return new (std::nothrow) T(&wm_skin, rect.left(), rect.top(), rect.right(), rect.bottom(), header_text, tabs,
                                    tab_count, selected_id, options, style_prefix, callback, widget_code(code));
    }
};

// The kind's widget is whole once made: a menu (and a list box) without its
// popup is not.
bool widget_is_whole(const WM_SCREEN_OBJECT* widget);
bool widget_is_whole(const WM_MENU* widget);
// Logs the failed creation of a kind of widget.
void log_failed_widget(const char* kind, const char* reason);

// The widget of the layout record, added to the parent (relative to it) when
// there is one, else the caller's to place; null when it could not be made
// (logged).
template <class T, class LAYOUT>
T* make_widget(WM_SCREEN_OBJECT* parent, const LAYOUT& layout)
{
    static_assert(std::is_base_of_v<typename LAYOUT::WIDGET, T>, "the layout record makes another kind of widget");
    T* widget = layout.template make<T>(parent);
    if (!widget) {
        log_failed_widget(LAYOUT::KIND, "it could not be made");
        return nullptr;
    }
    if (!widget_is_whole(widget)) {
        log_failed_widget(LAYOUT::KIND, "its parts could not be made");
        delete widget;
        return nullptr;
    }
    if (parent)
        parent->add_child(widget, true);
    return widget;
}

// Places the object in the grid's cell (the grid owns it then); a refused
// cell deletes it and logs. Null for a null object or a refusal.
WM_SCREEN_OBJECT* put_in_cell(WM_GRID* grid, GRID_COLUMN column, GRID_ROW row, WM_SCREEN_OBJECT* object);

// The widget of the layout record made over the grid's cell, whose rectangle
// replaces the record's, and placed in the cell; null (logged) when the grid
// has no such column, the cell refuses it, or the widget could not be made.
template <class T, class LAYOUT>
T* make_cell_widget(WM_GRID* grid, GRID_COLUMN column, GRID_ROW row, LAYOUT layout)
{
    if (!grid || column.value < 0 || column.value >= grid->column_count || row.value < 0) {
        log_failed_widget(LAYOUT::KIND, "no such grid cell");
        return nullptr;
    }
    // The cell's place, also for a row scrolled out of view.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_rect(column.value, row.value, &x1, &y1, &x2, &y2);
    layout.rect = WM_RECT::from_corners(x1, y1, x2, y2);
    T* widget = make_widget<T>(nullptr, layout);
    return widget && put_in_cell(grid, column, row, widget) ? widget : nullptr;
}
