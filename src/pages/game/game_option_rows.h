#pragma once
// The rows of a settings grid as the game screen and the replay screen lay
// them out: section heads, a name with its list beside or under it, a typed
// number, a spacer. Each list shows the value chosen now and sends its
// command with the choice.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/app/deferred_startup.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

// The play-by-play choices both screens offer.
constexpr int16_t GAME_OPTION_SPACER_HEIGHT = 8;
constexpr WM_LIST_ITEM GAME_SOUND_ITEMS[] = {
    {"Disabled", 0}, {"Enabled", 1}, {"Experimental text-to-speech", 2}, {"Game sound + text-to-speech", 3}};
constexpr WM_LIST_ITEM GAME_ANIMATION_ITEMS[] = {{"Disabled", 0}, {"Enabled", 1}};
constexpr WM_LIST_ITEM GAME_PBP_BOX_ITEMS[] = {{"Normal", 0}, {"Big", 1}};
constexpr WM_LIST_ITEM GAME_PBP_SPEED_ITEMS[] = {{"Instant", 6}, {"Very Fast", 0}, {"Fast", 1},  {"Normal", 2},
                                                 {"Slow", 3},    {"Very Slow", 4}, {"Custom", 5}};
constexpr WM_LIST_ITEM GAME_DELAY_MODE_ITEMS[] = {{"Per Line", 0}, {"Per Character", 1}};
// "Custom" among the speeds: the delay typed is kept.
constexpr int32_t GAME_PBP_SPEED_CUSTOM = 5;

// The rows of the panel's grid, one after the other.
class GAME_OPTION_ROWS {
public:
    // The lists take the look of the style sets named "<look>_ITEM",
    // "<look>_POPUP", "<look>_READOUT" and "<look>_ITEM_ALTERNATE".
    explicit GAME_OPTION_ROWS(WM_GRID* grid, const char* look = "DIALOG_LIST_BOX") : grid(grid), look(look) {}

    void heading(const char* style, const char* text)
    {
        grid->set_columns(1, nullptr);
        if (auto* label = static_cast<WM_SCRIPT*>(grid->add_text_cell(0, row, skin_style(style), text)))
            label->label_flags = 0;
        ++row;
    }
    // The option's name and, in the second column, its list.
    WM_LIST_BOX* option(const char* name, int32_t code, int32_t value, const WM_LIST_ITEM* items, int32_t count,
                        int32_t chosen)
    {
        name_cell(name);
        WM_LIST_BOX* list = list_cell(1, code, value, items, count, chosen);
        ++row;
        return list;
    }
    WM_LIST_BOX* option(const char* name, int32_t code, int32_t value, const std::vector<WM_LIST_ITEM>& items,
                        int32_t chosen)
    {
        return option(name, code, value, items.data(), int32_t(items.size()), chosen);
    }
    // A list across the whole width.
    WM_LIST_BOX* wide_option(int32_t code, const WM_LIST_ITEM* items, int32_t count, int32_t chosen)
    {
        grid->set_columns(1, nullptr);
        WM_LIST_BOX* list = list_cell(0, code, 0, items, count, chosen);
        ++row;
        return list;
    }
    WM_TEXT_EDIT* text_option(const char* name, int32_t code, const char* text)
    {
        name_cell(name);
        auto* field = make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{1}, GRID_ROW{row},
                                                     WM_TEXT_EDIT_LAYOUT{.style = "VERDANA_BLACK",
                                                                       .text = text,
                                                                       .maximum_length = 8,
                                                                       .code = code});
        if (field)
            field->report_changes = 1;
        ++row;
        return field;
    }
    // The option's name on its row and its list across the row below.
    WM_LIST_BOX* stacked_option(const char* name, int32_t code, const WM_LIST_ITEM* items, int32_t count,
                                int32_t chosen)
    {
        grid->set_columns(1, nullptr);
        if (auto* label = static_cast<WM_SCRIPT*>(grid->add_text_cell(0, row, skin_style("VERDANA_BLUE_BOLD"), name)))
            label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        ++row;
        return wide_option(code, items, count, chosen);
    }
    void spacer()
    {
        grid->set_columns(1, nullptr);
        grid->set_row_height(GAME_OPTION_SPACER_HEIGHT);
        grid->add_text_cell(0, row, skin_style("BLANK"), " ");
        grid->set_row_height(gs_grid_row_height);
        ++row;
    }

private:
    void name_cell(const char* name)
    {
        grid->set_columns(2, nullptr);
        if (auto* label = static_cast<WM_SCRIPT*>(grid->add_text_cell(0, row, skin_style("VERDANA_BLUE_BOLD"), name)))
            label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    }
    WM_LIST_BOX* list_cell(int32_t column, int32_t code, int32_t value, const WM_LIST_ITEM* items, int32_t count,
                           int32_t chosen)
    {
        const std::string item = look + std::string("_ITEM");
        const std::string popup = look + std::string("_POPUP");
        const std::string readout = look + std::string("_READOUT");
        const std::string alternate = look + std::string("_ITEM_ALTERNATE");
        return make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                             WM_LIST_BOX_LAYOUT{.item_style = item.c_str(),
                                                              .popup_style = popup.c_str(),
                                                              .readout_style = readout.c_str(),
                                                              .alternate_item_style = alternate.c_str(),
                                                              .items = items,
                                                              .item_count = count,
                                                              .selected_value = chosen,
                                                              .code = code,
                                                              .value = value});
    }

    WM_GRID* grid;
    const char* look;
    int32_t row = 0;
};

