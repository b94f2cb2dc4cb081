// The park page's weather tab: the park's monthly climate and wind on the
// left, the weather records of one nation on the right (a pick copies the
// record's climate), and the re-import of the weather table for every park.

#include <cstdlib>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/geography.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "pages/world/nation_pickers.h"
#include "pages/world/park_page.h"
#include "pages/world/park_page_rows.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"

using namespace park_rows;

namespace {

// Lays the tab out as two grids and applies what the user does there. create_weather_view gives
// its widgets a PARK_CODE_ value and often a number (a month, a direction, a nation id or a
// weather id), and weather_command switches on that code and changes the park through the world
// model's functions. weather_nation_id links the two: the command stores the picked nation and
// requests a refresh, and the next build lists the records of that nation.
constexpr int32_t GRID_GAP = 4;
constexpr int32_t MONTHS = 12;
constexpr int32_t WIND_DIRECTIONS = 8;

// Gives null for a null object as well as for one that is not a text edit, so the result must be
// tested before it is read.
const char* edit_text(const WM_SCREEN_OBJECT* object)
{
    const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
    return edit ? edit->get_text() : nullptr;
}

// "<city>, <state>, <nation>", each part that is there.
std::string weather_caption(WORLD& world, const WEATHER& record)
{
    // The comma goes with the part before it, so a missing part leaves no stray one: city "Austin"
    // without a region in nation "USA" gives "Austin, USA", and a record with neither gives "USA"
    // alone.
    std::string text;
    if (!record.city.is_empty())
        text += std::string(record.city.c_str()) + ", ";
    if (!record.region.is_empty())
        text += std::string(record.region.c_str()) + ", ";
    return text + world.get_nation_name(record.nation_id).c_str();
}

}  // namespace

void PARK_PAGE::create_weather_view()
{
    DATABASE& database = *current_database;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    // The grid edges are inclusive. With a width of 1000 the left grid ends at 500 - 4 - 1 = 495
    // and the right one runs from 495 + 1 + 4 = 500 to 999, which leaves columns 496 to 499 as the
    // gap.
    const int32_t left_right = width / 2 - GRID_GAP - 1;
    if (WM_GRID* grid = add_grid(frame, 0, 0, left_right, height - 1)) {
        int32_t row = 0;
        add_park_selector(grid, &row, false);
        ROWS rows(grid, row);
        // The literal is split after the degree sign because a hex escape takes every hex digit
        // that follows; joined up, the F would become part of the escape.
        rows.titles("Month", "AVG Temperature \xB0" "F", "AVG Chance of Rain (%)");
        // The park's arrays count months from 0, while month_text is given 1 to 12. The zero-based
        // month is also handed to the row, as set_park_value gets it back as its index.
        for (int32_t month = 0; month < MONTHS; ++month)
            rows.edit_pair(month_text(uint8_t(month + 1), true), std::to_string(park->temperature[month]).c_str(),
                           PARK_CODE_TEMPERATURE, std::to_string(park->rain[month]).c_str(), PARK_CODE_RAIN, month, LIVE);
        rows.edit("Average Wind Speed (MPH)", std::to_string(park->wind).c_str(), PARK_CODE_WIND, 0, LIVE);
        if (WM_LIST_BOX* directions = rows.list("Average Wind Direction", PARK_CODE_WIND_DIRECTION)) {
            // Each item's value is the direction number itself, which weather_command later stores
            // from selected_value.
            for (int32_t d = 0; d < WIND_DIRECTIONS; ++d)
                directions->add_item(wind_direction_text(d, true), false, d);
            // A dome's or a damaged direction selects nothing.
            const int32_t shown = park_wind_direction_choice(*park);
            if (shown >= 0)
                directions->select_by_value(shown, true);
        }
    }
    // Without a world the right side stays empty, but the left grid and the toolbar button are
    // still made.
    WORLD* world = database.world;
    WM_GRID* grid = add_grid(frame, left_right + 1 + GRID_GAP, 0, width - 1, height - 1);
    if (grid && world) {
        ROWS rows(grid, 0);
        rows.heading("Select Weather Data (will overwrite current ballpark weather data!)", true);
        if (WM_LIST_BOX* nations = rows.list("Select Nation", PARK_CODE_WEATHER_NATION)) {
            // The menus' order by short name, without reordering the world's
            // own list.
            for (const NATION* nation : nations_in_menu_order(*world, true)) {
                if (nation->name.is_empty())
                    continue;
                wm_set_entry_line_icon(nations->add_item(nation->name.c_str(), false, nation->id),
                                       world->get_nation_flag(nation->id));
            }
            // Selecting by value needs the items in place, so this follows the loop that adds
            // them.
            nations->select_by_value(weather_nation_id, true);
            nations->show_item_image = 1;
            nations->show_selected_item();
        }
        for (int32_t i = 0; i < database.weather.count; ++i) {
            const auto* record = static_cast<const WEATHER*>(database.weather.get(i));
            // The list can hold empty slots and deleted records, so both are passed over before
            // the nation is compared. The button carries weather_id rather than the index i,
            // because the command looks the record up with get_weather.
            if (record && !record->deleted && record->nation_id == weather_nation_id)
                rows.button(weather_caption(*world, *record).c_str(), PARK_CODE_TAKE_WEATHER, record->weather_id);
        }
    }
    if (auto* reimport = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                          .caption = "Re-Import Weather Database",
                                                                          .code = PARK_CODE_ASK_REIMPORT_WEATHER}))
        frame->add_toolbar_button(reimport);
}

int32_t PARK_PAGE::weather_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    DATABASE& database = *current_database;
    const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
    // A list box reports its pick through selected_value; for other objects the number that came
    // with the command is used.
    const int32_t chosen = list ? list->selected_value : value;
    switch (code) {
    case PARK_CODE_TEMPERATURE:
    case PARK_CODE_RAIN:
    case PARK_CODE_WIND: {
        // Emptying the field keeps the stored value.
        const char* text = edit_text(object);
        // strtol stops at the first character that does not belong to a whole number, so "72.5"
        // stores 72. For temperature and rain, value is the month from 0; the single wind speed
        // uses 0.
        if (text && text[0] != '\0') {
            const PARK_VALUE field = code == PARK_CODE_TEMPERATURE ? PARK_VALUE_TEMPERATURE
                                     : code == PARK_CODE_RAIN      ? PARK_VALUE_RAIN
                                                                   : PARK_VALUE_WIND;
            set_park_value(*park, field, value, double(std::strtol(text, nullptr, 10)));
        }
        return WM_RESULT_NONE;
    }
    case PARK_CODE_WIND_DIRECTION:
        set_park_value(*park, PARK_VALUE_WIND_DIRECTION, 0, chosen);
        return WM_RESULT_NONE;
    case PARK_CODE_TAKE_WEATHER:
        take_park_weather(*park, database.get_weather(value));
        // The copied climate has to show in the edit fields of the left grid, which were filled
        // when the view was built.
        request_refresh();
        return WM_RESULT_NONE;
    case PARK_CODE_WEATHER_NATION:
        // Picking a nation changes only which records are listed; the park keeps its climate until
        // a record's button is pressed.
        weather_nation_id = chosen;
        request_refresh();
        return WM_RESULT_NONE;
    case PARK_CODE_ASK_REIMPORT_WEATHER:
        // Nothing is imported yet: the work waits for PARK_CODE_REIMPORT_WEATHER, which arrives as
        // a command of its own.
        ask(PARK_CODE_REIMPORT_WEATHER,
            "ARE YOU SURE? This will import the complete weather database from the file "
            "\\data\\database\\weather.txt, and assign the proper weather data to all ballparks.");
        return WM_RESULT_NONE;
    case PARK_CODE_REIMPORT_WEATHER:
        reimport_park_weather(database);
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    default:
        return WM_RESULT_HANDLED;
    }
}
