// The park page's profile tab: the park selector every tab starts with,
// the editor of the park's basic data, factors and dimensions, and the
// picture with the players' markers beside it. The edits go to the park's
// checked setters; a typed text is read as a number from its start.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/team/team.h"
#include "model/world/geography_comparators.h"
#include "pages/world/park_page.h"
#include "pages/world/park_page_rows.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"

using namespace park_rows;

namespace {

// Builds the profile tab and stores what its controls report. create_profile_view writes the left
// grid row by row through ROWS and gives each control a code; profile_command gets that code back
// together with the control that sent it. Name, roof type and surface have cases of their own,
// while the number edits are looked up in NUMBER_EDITS, which tells the park value a code sets.
// The grid's row number is handed on: add_park_selector advances it and the next rows start there.
// View and command use the shown park without testing it, so there must be one.
constexpr int32_t PICTURE_AREA_WIDTH = 644;
// Counts positions in the database's list, so deleted parks use up the limit as well.
constexpr int32_t SELECTOR_LIMIT = 1023;
constexpr int32_t PROFILE_HINT_FROM_BOTTOM = 36;
// An edit is read back from its own text, so decimals cut off here are lost once the coordinate is
// edited.
constexpr int32_t COORDINATE_DECIMALS = 13;
constexpr int32_t FACTOR_DECIMALS = 3;

// The index is the one of the park's distances and wall heights and is sent as the edits' value,
// so the order is bound to the stored data.
const char* const DIRECTIONS[] = {"Left Line",    "Left Field",  "Left-Center", "Center Field",
                                  "Right-Center", "Right Field", "Right Line"};

// The list's order of the roofs: open, retractable, dome.
struct CHOICE {
    const char* text;
    // Stored in the park; it is independent of the position in the list. The third roof, the dome,
    // stores 1.
    int32_t value;
};
constexpr CHOICE TYPES[] = {{"Open Ballpark", 0}, {"Retractable Roof", 2}, {"Dome", 1}};
constexpr CHOICE SURFACES[] = {{"Grass", 0}, {"Artificial Turf", 1}};

// The edits of numbers and the park value each sets; live ones store on
// every keystroke, the others on Enter, and those that change another
// figure (the overall factors) rebuild the page.
struct NUMBER_EDIT {
    int32_t code;
    PARK_VALUE field;
    // Asks for a refresh even when the text was empty or the setter kept the old value.
    bool rebuild;
};
// The first entry with a code wins, so codes must not repeat. Distance and wall height have one
// entry each for seven edits; the edit's value tells the direction.
constexpr NUMBER_EDIT NUMBER_EDITS[] = {
    {PARK_CODE_AVG_LHB, PARK_VALUE_AVG_LHB, true},       {PARK_CODE_AVG_RHB, PARK_VALUE_AVG_RHB, true},
    {PARK_CODE_HR_LHB, PARK_VALUE_HR_LHB, true},         {PARK_CODE_HR_RHB, PARK_VALUE_HR_RHB, true},
    {PARK_CODE_DOUBLES, PARK_VALUE_DOUBLES, false},      {PARK_CODE_TRIPLES, PARK_VALUE_TRIPLES, false},
    {PARK_CODE_DISTANCE, PARK_VALUE_DISTANCE, false},    {PARK_CODE_WALL_HEIGHT, PARK_VALUE_WALL_HEIGHT, false},
    {PARK_CODE_CAPACITY, PARK_VALUE_CAPACITY, false},    {PARK_CODE_LATITUDE, PARK_VALUE_LATITUDE, false},
    {PARK_CODE_LONGITUDE, PARK_VALUE_LONGITUDE, false},
};

const NUMBER_EDIT* number_edit(int32_t code)
{
    for (const NUMBER_EDIT& edit : NUMBER_EDITS)
        if (edit.code == code)
            return &edit;
    return nullptr;
}

// These are read with strtoll, the rest with strtod: "12.9" gives 12 here but 12.9 for a factor.
bool is_whole_number_field(PARK_VALUE field)
{
    return field == PARK_VALUE_DISTANCE || field == PARK_VALUE_WALL_HEIGHT || field == PARK_VALUE_CAPACITY;
}

std::string factor_text(double value)
{
    return decimal_to_text(FACTOR_DECIMALS, value);
}

// The items go in before the selection is made. A stored value that is not among the choices
// selects nothing.
void fill_choices(WM_LIST_BOX* list, const CHOICE* choices, int32_t count, int32_t selected)
{
    if (!list)
        return;
    for (int32_t i = 0; i < count; ++i)
        list->add_item(choices[i].text, false, choices[i].value);
    for (int32_t i = 0; i < count; ++i)
        if (choices[i].value == selected)
            list->select_by_value(selected, true);
}

// Null for a null object or one that is no text edit, which callers treat as "nothing typed".
const char* edit_text(const WM_SCREEN_OBJECT* object)
{
    const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
    return edit ? edit->get_text() : nullptr;
}

}  // namespace

// "<park> (<team and nickname>, <league>[, <level>])" for the first team
// of the list that plays there; the name alone for a park no team uses.
std::string park_profile_entry(const DATABASE& database, const PARK& park)
{
    std::string text = park.name.c_str();
    for (int32_t i = 0; i < database.teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database.teams.get(i));
        if (!team || team->deleted || team->park_id != park.park_id)
            continue;
        text += std::string(" (") + team->get_team_name_alt(true) + ", " +
                DATABASE::get_league_abbreviation(const_cast<DATABASE*>(&database), team->league_id);
        // Level 1 goes unnamed: "Stadium Field (..., NL)" against "Harbor Grounds (..., NL, Triple
        // A)".
        if (team->level != 1)
            text += std::string(", ") + league_level_text(team->level, true);
        return text + ")";
    }
    return text;
}

// On return *row is the first free row, two further on for the heading and the list. It is written
// before the early return, so later rows keep their places even without a list box or database.
void PARK_PAGE::add_park_selector(WM_GRID* grid, int32_t* row, bool with_teams)
{
    ROWS rows(grid, *row);
    rows.heading("Select Ballpark to edit");
    WM_LIST_BOX* list = rows.list(nullptr, PARK_CODE_CHOOSE_PARK);
    *row = rows.next();
    const DATABASE* database = current_database;
    if (!list || !database)
        return;
    std::vector<const PARK*> parks;
    for (int32_t i = 0; i < database->parks.count && i < SELECTOR_LIMIT; ++i) {
        const auto* entry = static_cast<const PARK*>(database->parks.get(i));
        // Nameless parks are offered only with teams, where the entry may still show who plays
        // there.
        if (entry && !entry->deleted && (with_teams || !entry->name.is_empty()))
            parks.push_back(entry);
    }
    // Parks that compare equal keep their database order.
    std::stable_sort(parks.begin(), parks.end(), [](const PARK* a, const PARK* b) {
        return compare_parks_by_name(a, b, nullptr) < 0;
    });
    for (const PARK* entry : parks) {
        const std::string text = with_teams ? park_profile_entry(*database, *entry) : entry->name.c_str();
        list->add_item(text.c_str(), false, entry->park_id);
    }
    // Selected by id, not by position, since the sort has moved the entries.
    list->select_by_value(park_id, true);
}

void PARK_PAGE::create_profile_view()
{
    // The corners are inclusive: a content width of 1000 gives a right edge of 355 and leaves
    // columns 356 to 999, 644 pixels.
    const int32_t grid_right = frame->get_content_width() - PICTURE_AREA_WIDTH - 1;
    WM_GRID* grid = add_grid(frame, 0, 0, grid_right, frame->get_content_height() - 1);
    if (grid) {
        int32_t row = 0;
        add_park_selector(grid, &row, true);
        ROWS rows(grid, row);
        rows.heading("Basic Information");
        rows.edit("Ballpark Name", park->name.c_str(), PARK_CODE_NAME, 0, LIVE);
        fill_choices(rows.list("Type", PARK_CODE_TYPE), TYPES, 3, park->type);
        // A turf other than 1 shows as grass.
        fill_choices(rows.list("Surface", PARK_CODE_SURFACE), SURFACES, 2, park->turf == 1 ? 1 : 0);
        rows.edit("Capacity", std::to_string(park->capacity).c_str(), PARK_CODE_CAPACITY, 0, LIVE);
        rows.edit("Location Lat.", decimal_to_text(COORDINATE_DECIMALS, park->latitude).c_str(), PARK_CODE_LATITUDE,
                  0, LIVE);
        rows.edit("Location Long.", decimal_to_text(COORDINATE_DECIMALS, park->longitude).c_str(),
                  PARK_CODE_LONGITUDE, 0, LIVE);
        rows.heading("Ballpark Factors (Hit ENTER after editing)");
        rows.text("AVG Overall", factor_text(park->avg).c_str());
        // The left and right factors wait for Enter because storing them refreshes the page; live,
        // that would happen after each key, with half a number typed.
        rows.edit("AVG LHB", factor_text(park->avg_l).c_str(), PARK_CODE_AVG_LHB, 0, ON_ENTER);
        rows.edit("AVG RHB", factor_text(park->avg_r).c_str(), PARK_CODE_AVG_RHB, 0, ON_ENTER);
        rows.edit("Doubles", factor_text(park->d).c_str(), PARK_CODE_DOUBLES, 0, LIVE);
        rows.edit("Triples", factor_text(park->t).c_str(), PARK_CODE_TRIPLES, 0, LIVE);
        rows.text("Home Runs Overall", factor_text(park->hr).c_str());
        rows.edit("Home Runs LHB", factor_text(park->hr_l).c_str(), PARK_CODE_HR_LHB, 0, ON_ENTER);
        rows.edit("Home Runs RHB", factor_text(park->hr_r).c_str(), PARK_CODE_HR_RHB, 0, ON_ENTER);
        rows.titles("Direction", "Distance (ft)", "Wall Height (ft)");
        for (int32_t d = 0; d < 7; ++d)
            rows.edit_pair(DIRECTIONS[d], std::to_string(park->distances[d]).c_str(), PARK_CODE_DISTANCE,
                           std::to_string(park->wall_heights[d]).c_str(), PARK_CODE_WALL_HEIGHT, d, LIVE);
    }
    // The profile always shows the day or night picture, never the diagram.
    const bool diagram = false;
    WM_SCREEN_OBJECT* picture = add_picture_area(grid_right, diagram);
    add_player_markers(picture, diagram);
    add_hint(grid_right, PROFILE_HINT_FROM_BOTTOM, "Move locations via drag & drop!");
}

int32_t PARK_PAGE::profile_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // A list box reports its choice in selected_value; for other senders the command's value
    // stands.
    const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
    const int32_t chosen = list ? list->selected_value : value;
    switch (code) {
    case PARK_CODE_NAME:
        if (const char* text = edit_text(object))
            set_park_name(*park, text);
        return WM_RESULT_NONE;
    case PARK_CODE_TYPE:
        set_park_value(*park, PARK_VALUE_TYPE, 0, chosen);
        return WM_RESULT_NONE;
    case PARK_CODE_SURFACE:
        set_park_value(*park, PARK_VALUE_TURF, 0, chosen);
        return WM_RESULT_NONE;
    default: break;
    }
    const NUMBER_EDIT* edit = number_edit(code);
    if (!edit)
        return WM_RESULT_HANDLED;
    const char* text = edit_text(object);
    // Empty text would read as 0, so it is skipped and the stored number stays.
    if (text && text[0] != '\0') {
        const double typed = is_whole_number_field(edit->field) ? double(std::strtoll(text, nullptr, 10))
                                                                : std::strtod(text, nullptr);
        // For distances and wall heights, value is the direction's index; the other number edits
        // of this tab send 0.
        set_park_value(*park, edit->field, value, typed);
    }
    // A refused factor shows the stored one again.
    if (edit->rebuild)
        request_refresh();
    return WM_RESULT_NONE;
}
