#pragma once
// Test code: the filter dialogs opened over a table on the skinned bench, as
// a list panel opens them, with an owner that answers "OK" and "Cancel" the
// panel's way, and input helpers that work the rows' controls with the
// mouse and the keyboard.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/tables/coach_filter_dialog.h"
#include "ui/tables/player_filter_dialog.h"
#include "ui/tables/table.h"
#include "ui/tables/table_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"

namespace filter_dialog_test {

using wm_test::WM_TEST_BENCH;

// What the list panel does with the dialog's buttons: "OK" hands the filter
// to the table and closes the dialog when that works; "Cancel" closes it.
struct DIALOG_OWNER {
    PLAYER_FILTER_DIALOG* dialog = nullptr;
    int32_t oks = 0;
    int32_t cancels = 0;

    static int32_t callback(WM_SCREEN_OBJECT*, void* user, int32_t code)
    {
        auto* owner = static_cast<DIALOG_OWNER*>(user);
        if (code == FILTER_DIALOG_OK) {
            ++owner->oks;
            if (owner->dialog == nullptr || !owner->dialog->action_changes())
                return 0;
            owner->dialog = nullptr;
            return 4;
        }
        if (code == FILTER_DIALOG_CANCEL) {
            ++owner->cancels;
            owner->dialog = nullptr;
            return 4;
        }
        return 0;
    }
};

// A catalogue holding every player and coach filter field as a column; only
// "First Name" (1) is shown.
struct FILTER_CATALOGUE {
    std::vector<int32_t> ids = column_ids();
    std::vector<TABLE_VIEW_COLUMN> columns{ids.size() + 1};
    std::vector<std::string> titles;
    TABLE_VIEW view;

    static std::vector<int32_t> column_ids()
    {
        std::vector<int32_t> found;
        for (const FILTER_FIELD& field : player_filter_fields)
            if (field.column_id > 0 && std::find(found.begin(), found.end(), field.column_id) == found.end())
                found.push_back(field.column_id);
        for (const FILTER_FIELD& field : coach_filter_fields)
            if (field.column_id > 0)
                found.push_back(field.column_id);
        return found;
    }

    FILTER_CATALOGUE()
    {
        titles.reserve(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            titles.push_back("Column " + std::to_string(ids[i]));
            columns[i].init("", "", titles.back().c_str(), int16_t(ids[i]), 0, 1, 0, ids[i] == 1 ? 1 : 0, -1,
                            i == 0 ? 0 : -1, 0);
        }
        TABLE_VIEW made("Default", columns.data(), nullptr);
        view.copy_from(made);
    }
};

inline TABLE_FILTER_CONDITION condition(int16_t field_id, uint8_t type, double first, double second = -1.0,
                                        uint8_t enabled = 1, uint8_t logical_or = 0, const char* text = "")
{
    TABLE_FILTER_CONDITION made;
    made.field_id = field_id;
    made.type = type;
    made.text.set(text);
    made.first_value = first;
    made.second_value = second;
    made.enabled = enabled;
    made.logical_or = logical_or;
    return made;
}

class FILTER_BENCH : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        saved_height_unit = height_unit;
        saved_weight_unit = weight_unit;
        height_unit = 0;
        weight_unit = 2;
        // A world of three nations, one of them without a name.
        database = new DATABASE("Filters");
        database->world = new WORLD(database);
        const struct {
            int32_t id;
            const char* name;
            uint32_t colour;
        } nations[] = {{7, "Canada", 0xFFD02020u}, {3, "", 0xFF000000u}, {5, "Aruba", 0xFF2050D0u}};
        for (const auto& each : nations) {
            auto* nation = new NATION;
            nation->id = each.id;
            nation->name.set(each.name);
            nation->flag_image = new IMAGE;
            nation->flag_image->set_size(16, 10);
            nation->flag_image->clear(each.colour, true);
            database->world->nations.add(nation);
        }
        saved_database = current_database;
        current_database = database;
        table = new TABLE(20, 40, 900, 700, catalogue.view, &table_test::TEST_OWNER::callback,
                          reinterpret_cast<intptr_t>(&list_owner), 0, nullptr, nullptr, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(table, false);
        WM_TEST_BENCH::frame();
    }
    void TearDown() override
    {
        if (owner.dialog != nullptr)
            wm_remove_popup(table, owner.dialog, true);
        owner.dialog = nullptr;
        wm_areas[WM_AREA_CONTENT]->remove_child(table, true, false);
        current_database = saved_database;
        delete database;
        height_unit = saved_height_unit;
        weight_unit = saved_weight_unit;
        SKINNED_BENCH::TearDown();
    }

    // The table's current filter becomes these conditions.
    void set_table_filter(const std::vector<TABLE_FILTER_CONDITION>& conditions, const char* name = "")
    {
        TABLE_FILTER filter;
        filter.name.set(name);
        for (const TABLE_FILTER_CONDITION& each : conditions) {
            auto* copy = new TABLE_FILTER_CONDITION;
            copy->copy_from(each);
            filter.conditions.add(copy);
        }
        table->set_filter(filter);
    }

    PLAYER_FILTER_DIALOG* open_player(uint8_t options = 8)
    {
        owner.dialog = new PLAYER_FILTER_DIALOG(table, options, &owner, &owner, &DIALOG_OWNER::callback);
        return shown(owner.dialog);
    }
    PLAYER_FILTER_DIALOG* open_coach(uint8_t options = 8)
    {
        owner.dialog = new COACH_FILTER_DIALOG(table, options, &owner, &owner, &DIALOG_OWNER::callback);
        return shown(owner.dialog);
    }
    PLAYER_FILTER_DIALOG* shown(PLAYER_FILTER_DIALOG* dialog)
    {
        wm_add_popup(dialog, table, false);
        frames(4);
        return dialog;
    }
    static void frames(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            WM_TEST_BENCH::frame();
    }
    PLAYER_FILTER_DIALOG* dialog() const { return owner.dialog; }
    TABLE_FILTER& working() const { return owner.dialog->working_filter; }

    WM_SCREEN_OBJECT* cell(int32_t row, int32_t column) const
    {
        return owner.dialog->condition_grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
    }
    // The value cell's control; for a "first and second" group the part
    // (0 first, 2 second).
    WM_SCREEN_OBJECT* value_part(int32_t row, int32_t part) const
    {
        WM_SCREEN_OBJECT* value = cell(row, 4);
        auto* group = dynamic_cast<WM_GRID*>(value);
        return group != nullptr ? group->get_cell_object(GRID_COLUMN{part}, GRID_ROW{0})
                                : (part == 0 ? value : nullptr);
    }
    WM_LIST_BOX* list_at(int32_t row, int32_t column) const { return dynamic_cast<WM_LIST_BOX*>(cell(row, column)); }

    // The captions of a list box's items.
    static std::vector<std::string> items_of(WM_MENU* menu)
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < menu->popup->item_count; ++i) {
            const WM_BUTTON* item = menu->popup->get_item(i);
            texts.push_back(item != nullptr ? item->get_text() : "-");
        }
        return texts;
    }
    // The caption the list box shows; "" with nothing selected.
    static std::string shown_text(WM_LIST_BOX* list) { return list != nullptr ? list->get_text() : "<none>"; }

    // Opens the list box with a click and clicks the item with the value
    // (the first one).
    void choose(WM_MENU* menu, int32_t value)
    {
        ASSERT_NE(menu, nullptr);
        click_centre(menu);
        frames(2);
        for (int32_t i = 0; i < menu->popup->item_count; ++i) {
            WM_BUTTON* item = menu->popup->get_item(i);
            if (item == nullptr || item->callback_code != value)
                continue;
            // The popup keeps open for a click over its own box (the toolkit
            // takes it for the box's): such an item, and one the popup cannot
            // show, is pressed as its click would.
            const bool over_box = item->y + item->height > menu->y && item->y < menu->y + menu->height;
            if (item->shown && !over_box && item->y >= 0 && item->y + item->height < WM_TEST_BENCH::height) {
                click_centre(item);
            } else {
                press_widget(item, false);
                menu->close_popup(true);
            }
            frames(3);
            return;
        }
        ADD_FAILURE() << "no item of value " << value;
    }
    // The menu entry with the caption.
    void choose_entry(WM_MENU* menu, const char* caption)
    {
        ASSERT_NE(menu, nullptr);
        click_centre(menu);
        frames(2);
        for (int32_t i = 0; i < menu->popup->item_count; ++i) {
            WM_BUTTON* item = menu->popup->get_item(i);
            if (item != nullptr && std::string(item->get_text()) == caption) {
                // A long menu shows arrows in place of its first and last
                // items: such an item is pressed as its click would.
                if (item->shown) {
                    click_centre(item);
                } else {
                    press_widget(item, false);
                    menu->close_popup(true);
                }
                frames(3);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << caption;
    }
    // Clicks into the edit, empties it and types the text a character a
    // frame.
    void type_into(WM_SCREEN_OBJECT* object, const char* text)
    {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
        ASSERT_NE(edit, nullptr);
        click_centre(edit);
        key(SDLK_END);
        while (edit->length() > 0) {
            const int32_t before = edit->length();
            key(SDLK_BACKSPACE);
            if (edit->length() == before)
                break;
        }
        for (const char* p = text; *p; ++p) {
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = *p;
            WM_TEST_BENCH::send(event);
            frames(1);
        }
        frames(1);
    }
    // Presses the dialog's bottom button with the caption.
    void press(DIALOG_BASE* on, const char* caption)
    {
        for (const DIALOG_BUTTON_SLOT& slot : on->buttons) {
            if (slot.button != nullptr && slot.caption != nullptr && std::string(slot.caption) == caption) {
                click_centre(slot.button);
                frames(3);
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption;
    }

    framework_test::BOX_RECORDER boxes;
    FILTER_CATALOGUE catalogue;
    table_test::TEST_OWNER list_owner;
    TABLE* table = nullptr;
    DIALOG_OWNER owner;
    DATABASE* database = nullptr;
    DATABASE* saved_database = nullptr;
    int32_t saved_height_unit = 0;
    int32_t saved_weight_unit = 2;
};

}  // namespace filter_dialog_test
