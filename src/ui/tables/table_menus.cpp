// The view and filter menus of a table, its one click handler, and the
// naming, overwrite and not-saved prompts the menus open.

#include <cstdio>
#include <new>

#include "platform/sys/input.h"
#include "ui/tables/table_skin_lookups.h"
#include "ui/app/app_startup.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_selector.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_list_dialogs.h"
#include "ui/tables/table_prompts.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

TABLE_PROMPT_SLOTS table_prompts;

namespace {

WM_MENU* make_menu(WM_LYT_APP_INFO* skin, const char* title, bool icons)
{
    auto* menu = new (std::nothrow) WM_MENU(
        0, 0, -1, -1, table_style_of(skin, STYLE_PANEL_BUTTON_MENU), title, WM_MENU_BELOW,
        table_style_of(skin, STYLE_FLOATING_MENU_POPUP),
        table_style_of(skin, icons ? STYLE_FLOATING_MENU_ITEM_WITH_ICON : STYLE_FLOATING_MENU_ITEM),
        table_style_of(skin, icons ? STYLE_FLOATING_MENU_ITEM_ALTERNATE_WITH_ICON : STYLE_FLOATING_MENU_ITEM_ALTERNATE),
        table_style_of(skin, STYLE_FLOATING_MENU_SEPARATOR), table_style_of(skin, STYLE_PANEL_MENU_SCROLL_UP),
        table_style_of(skin, STYLE_PANEL_MENU_SCROLL_DOWN), nullptr);
    if (menu != nullptr && menu->popup == nullptr) {
        delete menu;
        return nullptr;
    }
    return menu;
}

WM_BUTTON* add_entry(WM_MENU* menu, TABLE* table, int32_t value, bool separator_before, const char* text,
                     bool enabled = true, const IMAGE* icon = nullptr)
{
    WM_BUTTON* item = menu->popup->add_item(&TABLE::handle_callback, table, value, separator_before, text);
    if (item == nullptr)
        return nullptr;
    if (!enabled)
        item->set_enabled(false);
    if (icon != nullptr && icon->has_pixels())
        item->set_image(icon);
    return item;
}

bool menu_holds(WM_MENU* menu, const WM_SCREEN_OBJECT* sender)
{
    if (menu == nullptr || menu->popup == nullptr || sender == nullptr)
        return false;
    for (int32_t i = 0; i < menu->popup->item_count; ++i)
        if (menu->popup->get_item(i) == sender)
            return true;
    return false;
}

void remove_menu(TABLE* table, WM_MENU** menu)
{
    if (*menu == nullptr)
        return;
    (*menu)->unlink_from_ring();
    table->remove_child(*menu, true, false);
    *menu = nullptr;
}

// The entry n of a "Yes" value of a not-saved question, or false when the
// value is no such "Yes".
bool decode_yes(int32_t value, int32_t low, int32_t* n)
{
    const int64_t rest = int64_t(value) - low;
    if (rest % 65536 != 0)
        return false;
    *n = int32_t(rest / 65536);
    return *n >= -1;
}

int32_t yes_value(int32_t n, int32_t low)
{
    return n * 65536 + low;
}

// The first saved view or filter of the name, letter case ignored.
template <typename RECORD>
RECORD* find_named(const PTRARRAY& list, const char* name)
{
    for (int32_t i = 0; i < list.count; ++i) {
        auto* record = static_cast<RECORD*>(list.get(i));
        if (record->name.compare(name, true) == 0)
            return record;
    }
    return nullptr;
}

void show_prompt(TABLE* table, const char* title, int32_t cancel_value, int32_t save_value)
{
    auto* prompt = new (std::nothrow) ENTER_TEXT_DIALOG(
        table->skin, title, nullptr, "Enter Name", "", TABLE_NAME_LIMIT, ENTER_TEXT_NEEDED,
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, cancel_value, DIALOG_BUTTON_NEGATIVE},
        DIALOG_BUTTON_LAYOUT{"Save", 0, save_value, DIALOG_BUTTON_POSITIVE}, &TABLE::handle_callback, 0);
    if (prompt == nullptr)
        return;
    close_table_prompts(nullptr);
    table_prompts.owner = table;
    table_prompts.name_prompt = prompt;
    wm_add_popup(prompt, table, false);
}

void show_question(TABLE* table, const char* title, const char* text, int32_t no_value, int32_t yes)
{
    auto* box = new (std::nothrow)
        MESSAGE_BOX(table->skin, title, text, DIALOG_BUTTON_LAYOUT{"No", 0, no_value, DIALOG_BUTTON_NEGATIVE},
                    DIALOG_BUTTON_LAYOUT{"Yes", 0, yes, DIALOG_BUTTON_POSITIVE}, &TABLE::handle_callback);
    if (box == nullptr)
        return;
    if (table_prompts.owner != table)
        close_table_prompts(nullptr);
    if (table_prompts.question != nullptr) {
        wm_remove_popup(table, table_prompts.question, true);
        table_prompts.question = nullptr;
    }
    table_prompts.owner = table;
    table_prompts.question = box;
    wm_add_popup(box, table, false);
}

void keep_dialog(TABLE* table, DIALOG_BASE** slot, DIALOG_BASE* dialog)
{
    if (dialog == nullptr)
        return;
    close_table_prompts(nullptr);
    table_prompts.owner = table;
    *slot = dialog;
    wm_add_popup(dialog, table, false);
}

// A slot whose dialog the toolkit dropped meanwhile (a page dropping every
// popup) is emptied before it is read.
template <typename DIALOG>
DIALOG* live(DIALOG** slot)
{
    if (*slot != nullptr && !wm_state.popups.contains(*slot))
        *slot = nullptr;
    return *slot;
}

const char* entered_name()
{
    ENTER_TEXT_DIALOG* prompt = live(&table_prompts.name_prompt);
    return prompt ? prompt->get_text() : "";
}

}  // namespace

void close_table_prompts(TABLE* table)
{
    if (table != nullptr && table_prompts.owner != table)
        return;
    for (DIALOG_BASE** slot : {reinterpret_cast<DIALOG_BASE**>(&table_prompts.question),
                               reinterpret_cast<DIALOG_BASE**>(&table_prompts.name_prompt),
                               &table_prompts.column_chooser, &table_prompts.views_dialog,
                               &table_prompts.filters_dialog}) {
        if (*slot != nullptr && wm_state.popups.contains(*slot))
            wm_remove_popup(table_prompts.owner, *slot, true);
        *slot = nullptr;
    }
    table_prompts.owner = nullptr;
}

// ---- Building the menus ------------------------------------------------------------

void TABLE::build_view_menu()
{
    remove_menu(this, &view_menu);
    char title[320];
    std::snprintf(title, sizeof title, "View : %s", current_view.name.c_str());
    WM_MENU* menu = make_menu(skin, title, has_view_icons() || (flags & TABLE_VIEW_MENU_ICONS));
    if (menu == nullptr)
        return;
    const bool views_only = (flags & TABLE_VIEW_MENU_VIEWS_ONLY) != 0;
    if (!views_only) {
        add_entry(menu, this, TABLE_CUSTOMIZE_VIEW, false, "Customize...");
        add_entry(menu, this, TABLE_SAVE_VIEW, false, "Save View...", !is_view_saved());
    }
    for (int32_t n = 0; n < default_views.count; ++n) {
        const auto* view = static_cast<const TABLE_VIEW*>(default_views.get(n));
        add_entry(menu, this, n, n == 0 && !views_only, view->name.c_str(), true, &view->icon);
    }
    for (int32_t n = 0; n < saved_views.count; ++n) {
        const auto* view = static_cast<const TABLE_VIEW*>(saved_views.get(n));
        add_entry(menu, this, default_views.count + n, n == 0, view->name.c_str(), true, &view->icon);
    }
    if (!views_only)
        add_entry(menu, this, TABLE_EDIT_VIEWS, true, "Edit Views...", saved_views.count > 0);
    menu->popup->layout_items();
    menu->move_to(x, y);
    add_child(menu, false);
    menu->position_popup();
    view_menu = menu;
    if (callback)
        callback(this, TABLE_EVENT_VIEW_MENU, 0, 0, user_data_value, nullptr, view_menu);
    if (filter_menu != nullptr) {
        const int16_t gap = table_style_of(skin, STYLE_TABLE_BACKGROUND)->x_spacing;
        filter_menu->move_to(int16_t(view_menu->x + view_menu->width + gap), filter_menu->y);
        filter_menu->position_popup();
        filter_menu->unlink_from_ring();
        view_menu->ring_next = view_menu->ring_previous = filter_menu;
        filter_menu->ring_next = filter_menu->ring_previous = view_menu;
    }
}

void TABLE::build_filter_menu()
{
    remove_menu(this, &filter_menu);
    const char* shown_name = current_filter.name.c_str();
    if (current_filter.name.is_empty())
        shown_name = current_filter.condition_count() > 0 ? "Custom" : "NONE";
    char title[320];
    std::snprintf(title, sizeof title, "Filter : %s", shown_name);
    WM_MENU* menu = make_menu(skin, title, has_filter_icons() || (flags & TABLE_FILTER_MENU_ICONS));
    if (menu == nullptr)
        return;
    const bool filters_only = (flags & TABLE_FILTER_MENU_FILTERS_ONLY) != 0;
    if (!filters_only) {
        add_entry(menu, this, TABLE_CUSTOMIZE_FILTER, false, "Customize...");
        add_entry(menu, this, TABLE_SAVE_FILTER, false, "Save Filter...", !is_filter_saved());
    }
    add_entry(menu, this, TABLE_CLEAR_FILTER, false, "Clear Filter", current_filter.condition_count() > 0);
    for (int32_t n = 0; n < default_filters.count; ++n) {
        const auto* filter = static_cast<const TABLE_FILTER*>(default_filters.get(n));
        add_entry(menu, this, n, n == 0, filter->name.c_str(), true, &filter->icon);
    }
    for (int32_t n = 0; n < saved_filters.count; ++n) {
        const auto* filter = static_cast<const TABLE_FILTER*>(saved_filters.get(n));
        add_entry(menu, this, default_filters.count + n, n == 0, filter->name.c_str(), true, &filter->icon);
    }
    if (!filters_only)
        add_entry(menu, this, TABLE_EDIT_FILTERS, true, "Edit Filters...", saved_filters.count > 0);
    menu->popup->layout_items();
    int16_t left = x;
    if (view_menu != nullptr)
        left = int16_t(view_menu->x + view_menu->width + table_style_of(skin, STYLE_TABLE_BACKGROUND)->x_spacing);
    menu->move_to(left, y);
    add_child(menu, false);
    menu->position_popup();
    filter_menu = menu;
    if (callback)
        callback(this, TABLE_EVENT_FILTER_MENU, 0, 0, user_data_value, nullptr, filter_menu);
    if (view_menu != nullptr) {
        view_menu->unlink_from_ring();
        view_menu->ring_next = view_menu->ring_previous = filter_menu;
        filter_menu->ring_next = filter_menu->ring_previous = view_menu;
    }
}

// ---- Applying a choice ------------------------------------------------------------

void TABLE::apply_view_choice(int32_t n)
{
    const PTRARRAY& list = n < default_views.count ? default_views : saved_views;
    const int32_t index = n < default_views.count ? n : n - default_views.count;
    if (const auto* view = static_cast<const TABLE_VIEW*>(list.get(index)))
        set_view(*view);
}

void TABLE::apply_filter_choice(int32_t n)
{
    if (n == TABLE_CLEAR_FILTER) {
        current_filter.clear();
        reset_page_and_scroll();
        return;
    }
    const PTRARRAY& list = n < default_filters.count ? default_filters : saved_filters;
    const int32_t index = n < default_filters.count ? n : n - default_filters.count;
    if (const auto* filter = static_cast<const TABLE_FILTER*>(list.get(index)))
        set_filter(*filter);
}

int32_t TABLE::save_view_named(const char* entered)
{
    if (const TABLE_VIEW* same = find_named<TABLE_VIEW>(saved_views, entered)) {
        // The stored name is data in the question, never a format.
        char text[400];
        std::snprintf(text, sizeof text, "You already have an existing view named '%s'. Overwrite this view?",
                      same->name.c_str());
        show_question(this, "Overwrite View", text, TABLE_OVERWRITE_VIEW_NO, TABLE_OVERWRITE_VIEW_YES);
        return 0;
    }
    current_view.name.set(entered);
    add_saved_view(current_view);
    dirty |= TABLE_DIRTY_VIEW_MENU;
    if (callback)
        callback(this, TABLE_EVENT_SAVED_CHANGED, 0, 0, user_data_value, nullptr, nullptr);
    return WM_RESULT_REMOVE_POPUP;
}

int32_t TABLE::save_filter_named(const char* entered)
{
    if (const TABLE_FILTER* same = find_named<TABLE_FILTER>(saved_filters, entered)) {
        char text[400];
        std::snprintf(text, sizeof text, "You already have an existing filter named '%s'. Overwrite this filter?",
                      same->name.c_str());
        show_question(this, "Overwrite Filter", text, TABLE_OVERWRITE_FILTER_NO, TABLE_OVERWRITE_FILTER_YES);
        return 0;
    }
    current_filter.name.set(entered);
    add_saved_filter(current_filter);
    dirty |= TABLE_DIRTY_FILTER_MENU;
    if (callback)
        callback(this, TABLE_EVENT_SAVED_CHANGED, 0, 0, user_data_value, nullptr, nullptr);
    return WM_RESULT_REMOVE_POPUP;
}

// ---- The click handler --------------------------------------------------------------

int32_t TABLE::handle_callback(WM_SCREEN_OBJECT* sender, void* table_data, int32_t value)
{
    // The prompts' buttons carry no table: they report for the slots' owner.
    auto* table = table_data ? static_cast<TABLE*>(table_data) : table_prompts.owner;
    if (table == nullptr)
        return 0;
    if (sender != nullptr && sender == table->page_selector) {
        table->dirty |= TABLE_DIRTY_ROWS;
        return 0;
    }
    if (menu_holds(table->view_menu, sender)) {
        if (value == TABLE_CUSTOMIZE_VIEW) {
            keep_dialog(table, &table_prompts.column_chooser,
                        open_table_view_columns_dialog(table, table->current_view,
                                                       (table->flags & TABLE_REPEAT_CHOICE) != 0));
        } else if (value == TABLE_SAVE_VIEW) {
            show_prompt(table, "Save View", TABLE_SAVE_VIEW_CANCEL, TABLE_SAVE_VIEW_SAVE);
        } else if (value == TABLE_EDIT_VIEWS) {
            keep_dialog(table, &table_prompts.views_dialog, open_table_views_dialog(table));
        } else if (value >= 0) {
            if (table->is_view_saved())
                table->apply_view_choice(value);
            else
                show_question(table, "View Not Saved",
                              "A snapshot of the current view has not been saved. Continue anyway?",
                              TABLE_VIEW_NOT_SAVED_NO, yes_value(value, TABLE_VIEW_NOT_SAVED_YES_LOW));
        }
        return 0;
    }
    if (menu_holds(table->filter_menu, sender)) {
        if (value == TABLE_CUSTOMIZE_FILTER) {
            if (table->callback)
                table->callback(table, TABLE_EVENT_CUSTOMIZE_FILTER, 0, 0, table->user_data_value, nullptr, nullptr);
        } else if (value == TABLE_SAVE_FILTER) {
            show_prompt(table, "Save Filter", TABLE_SAVE_FILTER_CANCEL, TABLE_SAVE_FILTER_SAVE);
        } else if (value == TABLE_EDIT_FILTERS) {
            keep_dialog(table, &table_prompts.filters_dialog, open_table_filters_dialog(table));
        } else if (value >= TABLE_CLEAR_FILTER) {
            if (table->is_filter_saved())
                table->apply_filter_choice(value);
            else
                show_question(table, "Filter Not Saved",
                              "A snapshot of the current filter has not been saved. Continue anyway?",
                              TABLE_FILTER_NOT_SAVED_NO, yes_value(value, TABLE_FILTER_NOT_SAVED_YES_LOW));
        }
        return 0;
    }

    int32_t n = 0;
    switch (value) {
    case TABLE_CHOOSER_CANCEL:
        table_prompts.column_chooser = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case TABLE_SAVE_VIEW_CANCEL:
    case TABLE_SAVE_FILTER_CANCEL:
        table_prompts.name_prompt = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case TABLE_OVERWRITE_VIEW_NO:
    case TABLE_OVERWRITE_FILTER_NO:
    case TABLE_VIEW_NOT_SAVED_NO:
    case TABLE_FILTER_NOT_SAVED_NO:
        table_prompts.question = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case TABLE_EDIT_VIEWS_CANCEL:
        table_prompts.views_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case TABLE_EDIT_FILTERS_CANCEL:
        table_prompts.filters_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case TABLE_CHOOSER_OK: {
        TABLE_VIEW edited;
        if (get_column_chooser_view(live(&table_prompts.column_chooser), &edited))
            table->set_view(edited);
        table_prompts.column_chooser = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    }
    case TABLE_SAVE_VIEW_SAVE: {
        const int32_t result = table->save_view_named(entered_name());
        if (result == WM_RESULT_REMOVE_POPUP)
            table_prompts.name_prompt = nullptr;
        return result;
    }
    case TABLE_OVERWRITE_VIEW_YES: {
        const char* entered = entered_name();
        table->current_view.name.set(entered);
        if (TABLE_VIEW* same = find_named<TABLE_VIEW>(table->saved_views, entered))
            same->copy_from(table->current_view);
        table->dirty |= TABLE_DIRTY_VIEW_MENU;
        if (table->callback)
            table->callback(table, TABLE_EVENT_SAVED_CHANGED, 0, 0, table->user_data_value, nullptr, nullptr);
        // The result drops every popup: the prompt and the question go.
        table_prompts.name_prompt = nullptr;
        table_prompts.question = nullptr;
        return WM_RESULT_DROP_POPUPS;
    }
    case TABLE_EDIT_VIEWS_OK:
        get_edited_views(live(&table_prompts.views_dialog), &table->saved_views);
        table_prompts.views_dialog = nullptr;
        table->dirty |= TABLE_DIRTY_VIEW_MENU;
        return WM_RESULT_REMOVE_POPUP;
    case TABLE_SAVE_FILTER_SAVE: {
        const int32_t result = table->save_filter_named(entered_name());
        if (result == WM_RESULT_REMOVE_POPUP)
            table_prompts.name_prompt = nullptr;
        return result;
    }
    case TABLE_OVERWRITE_FILTER_YES: {
        const char* entered = entered_name();
        table->current_filter.name.set(entered);
        if (TABLE_FILTER* same = find_named<TABLE_FILTER>(table->saved_filters, entered))
            same->copy_from(table->current_filter);
        table->dirty |= TABLE_DIRTY_FILTER_MENU;
        if (table->callback)
            table->callback(table, TABLE_EVENT_SAVED_CHANGED, 0, 0, table->user_data_value, nullptr, nullptr);
        table_prompts.name_prompt = nullptr;
        table_prompts.question = nullptr;
        return WM_RESULT_DROP_POPUPS;
    }
    case TABLE_EDIT_FILTERS_OK:
        get_edited_filters(live(&table_prompts.filters_dialog), &table->saved_filters);
        table_prompts.filters_dialog = nullptr;
        table->dirty |= TABLE_DIRTY_FILTER_MENU;
        return WM_RESULT_REMOVE_POPUP;
    default:
        break;
    }
    if (value >= TABLE_VIEW_NOT_SAVED_YES_LOW && decode_yes(value, TABLE_VIEW_NOT_SAVED_YES_LOW, &n)) {
        table->apply_view_choice(n);
        table_prompts.question = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    }
    if (value < 0 && decode_yes(value, TABLE_FILTER_NOT_SAVED_YES_LOW, &n)) {
        table->apply_filter_choice(n);
        table_prompts.question = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    }
    if (value >= TABLE_FILTER_NOT_SAVED_YES_LOW && decode_yes(value, TABLE_FILTER_NOT_SAVED_YES_LOW, &n)) {
        table->apply_filter_choice(n);
        table_prompts.question = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    }
    // A heading: sort by its column.
    const int32_t key = gs_table_sub_sort_key > 0 ? gs_table_sub_sort_key : TABLE_DEFAULT_SUB_SORT_KEY;
    const bool add_key = keyboard_focus && is_key_down(key);
    table->current_view.toggle_sort(value, add_key);
    if (table->grid)
        table->scroll_position = table->grid->scroll_maximum() - table->grid->scroll_value();
    table->dirty |= TABLE_DIRTY_HEADINGS | TABLE_DIRTY_ROWS;
    return 0;
}
