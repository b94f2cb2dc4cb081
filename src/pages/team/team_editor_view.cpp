// The team screen's "Options & Ballpark" view: the editor of the club's
// names, nation and city (and, for a commissioner, its owner, fans, market
// and money) on the left, the club's ballpark with its factors and
// distances on the right. Every control sends its code to the page, which
// hands the value to the club's checked operations (team_editor_commands.cpp).

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_editing.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/team/team_finance_cells.h"
#include "pages/team/team_page.h"
#include "pages/world/nation_pickers.h"
#include "platform/calendar_date.h"
#include "platform/clamp16.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

using namespace team_finance;

namespace {

// This is the length an edit row gets when its caller names none. The ballpark name and the
// numeric rows pass their own lengths.
constexpr int32_t TEXT_LENGTH = 50;
constexpr int32_t PARK_NAME_LENGTH = TEAM_PARK_NAME_LENGTH;
constexpr int32_t NUMBER_LENGTH = 50;
// With today in 2027 the owner's years run from 1997 down to 1927.
constexpr int32_t OWNER_YOUNGEST = 30;  // the birth years run from today less 30 ...
constexpr int32_t OWNER_OLDEST = 100;   // ... down to today less 100
// These columns stay free between the two halves. At a width of 800 the left grid covers 0 to 399
// and the right one starts at 404.
constexpr int32_t MINIMUM_GAP = 4;
constexpr int32_t ROSTER_DECISION_MINOR_SIGNINGS = 2;

// The park's type is the index into this table, so the order must follow the stored values.
// build_park_facts checks the range before it indexes.
const char* const PARK_TYPES[] = {"Open Ballpark", "Dome", "Retractable Roof"};
// The order matches the indexes of the park's distances and wall_heights. Index 3, for example, is
// the center field entry of all three arrays.
const char* const DIRECTIONS[] = {"Left Line",    "Left Field",  "Left-Center", "Center Field",
                                  "Right-Center", "Right Field", "Right Line"};

// ENTER edits tell the page on ENTER only, live edits on every change.
enum EDIT_MODE : bool { ON_ENTER = false, LIVE = true };

// No active manager counts as no commissioner, so callers need no null check of their own.
bool is_commissioner(const DATABASE& database)
{
    return database.active_human_manager && database.active_human_manager->has_commissioner_rights();
}

// The editor's rows, a label and a control each.
class EDITOR_ROWS {
public:
    // The page is kept as a plain pointer and handed on to callback buttons. It is not owned here.
    EDITOR_ROWS(WM_GRID* grid, TEAM_PAGE* page) : cells_(grid), page_(page) {}
    WM_GRID* grid() const { return cells_.grid(); }
    int32_t next() const { return row_; }

    void title(const char* text)
    {
        // Every row method picks its layout before it writes, because the row above may have left
        // a different one.
        cells_.layout(LAYOUT_ONE);
        cells_.text(0, row_++, text, STYLE_GRID_TITLE_LEFT);
    }
    void header(const char* text) { cells_.header(row_++, text); }
    void empty()
    {
        cells_.layout(LAYOUT_PAIR);
        cells_.text(0, row_++, "", STYLE_GRID_ENTRY);
    }
    void text(const char* label, const char* value)
    {
        cells_.layout(LAYOUT_PAIR);
        // The label must be written before the value, since the value's call is the one that moves
        // row_ on.
        cells_.label(0, row_, label);
        cells_.text(1, row_++, value, STYLE_GRID_ENTRY_LEFT);
    }
    WM_TEXT_EDIT* edit(const char* label, const char* value, int32_t code, EDIT_MODE mode,
                       int32_t length = TEXT_LENGTH)
    {
        cells_.layout(LAYOUT_PAIR);
        cells_.label(0, row_, label);
        // The row is used up even when no widget comes back, so the rows below keep their places.
        // The result can be null, and callers that use it must allow for that.
        auto* edit = make_cell_widget<WM_TEXT_EDIT>(
            grid(), GRID_COLUMN{1}, GRID_ROW{row_++},
            WM_TEXT_EDIT_LAYOUT{.text = value, .maximum_length = length, .code = code});
        // A LIVE edit reports each change as it is typed, while an ON_ENTER edit leaves half-typed
        // names unreported.
        if (edit)
            edit->report_changes = mode == LIVE ? 1 : 0;
        return edit;
    }
    // The list starts without items. The caller fills it through the returned pointer, as the
    // nation and city rows do.
    WM_LIST_BOX* list(const char* label, int32_t code)
    {
        cells_.layout(LAYOUT_PAIR);
        cells_.label(0, row_, label);
        return make_cell_widget<WM_LIST_BOX>(grid(), GRID_COLUMN{1}, GRID_ROW{row_++},
                                             WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                                .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                                .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                                .alternate_item_style =
                                                                    STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                                .code = code});
    }
    // A button in the control column that reports to the page's callback.
    void callback_button(const char* caption, int32_t callback_code)
    {
        // The button gets page code 0, because it reports through event_callback with
        // callback_code instead. The page travels along as user_data, since the callback is given
        // as a plain function pointer.
        WM_BUTTON* button = page_button(caption, 0);
        if (!button)
            return;
        button->event_callback = &TEAM_PAGE::handle_callback;
        button->user_data = page_;
        button->callback_code = callback_code;
    }
    WM_BUTTON* page_button(const char* caption, int32_t code)
    {
        cells_.layout(LAYOUT_PAIR);
        // The label column gets an empty text, so the row looks like its neighbours although it
        // has no label.
        cells_.text(0, row_, "", STYLE_GRID_ENTRY);
        return make_cell_widget<WM_BUTTON>(
            grid(), GRID_COLUMN{1}, GRID_ROW{row_++},
            WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL, .caption = caption, .code = code});
    }
    void check_box(const char* label, const char* caption, bool checked, int32_t code)
    {
        cells_.layout(LAYOUT_PAIR);
        cells_.label(0, row_, label);
        make_cell_widget<WM_CHECK_BOX>(grid(), GRID_COLUMN{1}, GRID_ROW{row_++},
                                       WM_CHECK_BOX_LAYOUT{.caption = caption, .code = code, .checked = checked});
    }
    // Places an object the caller has already built. The row moves on here and not before, so the
    // caller can measure the cell at next() first.
    void put(WM_SCREEN_OBJECT* object, const char* label)
    {
        cells_.layout(LAYOUT_PAIR);
        cells_.label(0, row_, label);
        put_in_cell(grid(), GRID_COLUMN{1}, GRID_ROW{row_++}, object);
    }
    // Direct access for rows the methods above don't cover. Whoever writes at next() this way must
    // call skip() afterwards, or the following row lands in the same cells.
    CELLS& cells() { return cells_; }
    void skip() { ++row_; }

private:
    CELLS cells_;
    TEAM_PAGE* page_;
    // The next free row. A method that fills a row raises this by exactly one.
    int32_t row_ = 0;
};

std::string money_text(int64_t amount)
{
    // The format comes from current_database, not from a database passed in, so the two must be
    // the same for the amounts to fit the club shown.
    return DATABASE::format_money(current_database, amount);
}

// These rows go to everyone who may edit at all, commissioner or not. The commissioner's rows are
// appended below them in the same EDITOR_ROWS, so they continue at the next free row.
void build_identity_rows(EDITOR_ROWS& rows, TEAM_PAGE& page, WORLD& world)
{
    TEAM& team = *page.team;
    rows.title("TEAM EDITOR (IMPORTANT: Hit ENTER after editing!)");
    rows.edit("City / Name", team.name.c_str(), TEAM_CODE_EDIT_NAME, ON_ENTER);
    rows.edit("Abbreviation", team.abbr.c_str(), TEAM_CODE_EDIT_ABBREVIATION, ON_ENTER);
    rows.edit("Nickname", team.nickname.c_str(), TEAM_CODE_EDIT_NICKNAME, ON_ENTER);
    rows.edit("Historical Team ID", team.historical_id.c_str(), TEAM_CODE_EDIT_HISTORICAL_ID, ON_ENTER);
    rows.edit("Historical Franchise ID", team.historical_franchise_id.c_str(), TEAM_CODE_EDIT_FRANCHISE_ID,
              ON_ENTER);
    fill_nation_menu(rows.list("Nation", TEAM_CODE_EDIT_NATION), team.nation_id, true);
    // The search edit and the city list are both kept, because the fill below works on the two
    // together with the page's search text.
    WM_TEXT_EDIT* search =
        rows.edit("City Search (hit ENTER)", page.city_search_text.c_str(), TEAM_CODE_EDIT_CITY_SEARCH, ON_ENTER);
    WM_LIST_BOX* cities = rows.list("Select Exact City", TEAM_CODE_EDIT_CITY);
    // A search that found exactly one city of the nation places the club
    // there at once.
    const int32_t city =
        fill_city_search_menu(&page.city_search_text, team.city_id, world.get_nation(team.nation_id), cities, search);
    // Building the view can therefore change the club. After a search for "aval" that matches just
    // Laval, id 501, the rebuilt page calls set_team_city with 501. The comparison keeps an
    // ordinary rebuild, where the city is unchanged, from setting it again.
    if (city != team.city_id && current_database)
        set_team_city(*current_database, team, city);
    rows.empty();
    rows.callback_button("Edit team colors, logos and uniforms", TEAM_CALLBACK_EDIT_COLOURS);
    rows.empty();
}

void build_owner_rows(EDITOR_ROWS& rows, COACH& owner, const WORLD& world)
{
    rows.edit("Owner First Name", owner.get_first_name().c_str(), TEAM_CODE_EDIT_OWNER_FIRST_NAME, ON_ENTER);
    rows.edit("Owner Last Name", owner.get_last_name().c_str(), TEAM_CODE_EDIT_OWNER_LAST_NAME, ON_ENTER);
    const int32_t year = world.current_date.year;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The cell is measured while next() still names the row that put() will fill. The name edits
    // above left the pair layout in place, so column 1 is the control column.
    rows.grid()->get_cell_rect(1, rows.next(), &x1, &y1, &x2, &y2);
    // The selector needs its size when it is constructed, hence the measuring first. The later
    // year is passed before the earlier one.
    auto* selector = new (std::nothrow)
        DATE_SELECTOR(&page_event_callback, widget_code(TEAM_CODE_EDIT_OWNER_BIRTH_DATE),
                      TEAM_CODE_EDIT_OWNER_BIRTH_DATE, clamp16(x2 - x1), clamp16(y2 - y1), owner.date_of_birth,
                      clamp16(year - OWNER_YOUNGEST), clamp16(year - OWNER_OLDEST), "DIALOG");
    rows.put(selector, "Owner Date of Birth");
    // The range in the label is text for the user, and the edit itself limits just the length. The
    // range is applied when the value is stored: a typed 0 becomes 1, and a typed 25 becomes 10.
    rows.edit("Owner Patience (1-10)", std::to_string(owner_trait(owner, OWNER_TRAIT_PATIENCE)).c_str(),
              TEAM_CODE_EDIT_OWNER_PATIENCE, LIVE, NUMBER_LENGTH);
    rows.edit("Owner Spending (1-10)", std::to_string(owner_trait(owner, OWNER_TRAIT_SPENDING)).c_str(),
              TEAM_CODE_EDIT_OWNER_SPENDING, LIVE, NUMBER_LENGTH);
    // This button carries a page code and no callback, unlike the colours button, so it arrives at
    // the page as TEAM_CODE_OPEN_OWNER.
    rows.page_button("Open owner profile", TEAM_CODE_OPEN_OWNER);
}

// The commissioner's rows of numbers and money, in the editor's order.
struct VALUE_ROW {
    const char* label;
    int32_t code;
    // Decides both how field is read and how the value is shown: true casts it to TEAM_MONEY and
    // formats an amount, false casts it to TEAM_NUMBER and prints a plain integer.
    bool money;
    // Because this is a plain integer, the compiler won't notice a constant from the wrong enum.
    // It must agree with the money flag beside it.
    int32_t field;  // TEAM_NUMBER or TEAM_MONEY
};
// The table's order is the order on the screen. A row added here is drawn without further code in
// this view, but its code must also be handled by the page.
constexpr VALUE_ROW VALUE_ROWS[] = {
    {"Fan Interest (1 - 100)", TEAM_CODE_EDIT_FAN_INTEREST, false, TEAM_NUMBER_FAN_INTEREST},
    {"Fan Interest Modifier", TEAM_CODE_EDIT_FAN_MODIFIER, false, TEAM_NUMBER_FAN_MODIFIER},
    {"Fan Loyalty (0 - 10)", TEAM_CODE_EDIT_FAN_LOYALTY, false, TEAM_NUMBER_FAN_LOYALTY},
    {"Market Size (0 - 20)", TEAM_CODE_EDIT_MARKET, false, TEAM_NUMBER_MARKET},
    {"Cash", TEAM_CODE_EDIT_CASH, true, TEAM_MONEY_CASH},
    {"Budget", TEAM_CODE_EDIT_BUDGET, true, TEAM_MONEY_BUDGET},
    {"Proj. Budget (0 = auto-calculated)", TEAM_CODE_EDIT_PROJECTED_BUDGET, true, TEAM_MONEY_PROJECTED_BUDGET},
    {"National Media Contract", TEAM_CODE_EDIT_NATIONAL_MEDIA, true, TEAM_MONEY_NATIONAL_MEDIA_CONTRACT},
    {"National Media Contract Years Left", TEAM_CODE_EDIT_NATIONAL_MEDIA_YEARS, false,
     TEAM_NUMBER_NATIONAL_MEDIA_YEARS},
    {"Local Media Contract", TEAM_CODE_EDIT_LOCAL_MEDIA, true, TEAM_MONEY_LOCAL_MEDIA_CONTRACT},
    {"Local Media Contract Years Left", TEAM_CODE_EDIT_LOCAL_MEDIA_YEARS, false, TEAM_NUMBER_LOCAL_MEDIA_YEARS},
    {"Media Revenue This Year", TEAM_CODE_EDIT_MEDIA_REVENUE, true, TEAM_MONEY_MEDIA_REVENUE},
    {"Merchandising Revenue This Year", TEAM_CODE_EDIT_MERCHANDISING, true, TEAM_MONEY_MERCHANDISING_REVENUE},
    {"Last Yr Merchandising Revenue", TEAM_CODE_EDIT_LAST_MERCHANDISING, true,
     TEAM_MONEY_LAST_MERCHANDISING_REVENUE},
    {"Player Expenses", TEAM_CODE_EDIT_PLAYER_EXPENSES, true, TEAM_MONEY_PLAYER_EXPENSES},
    {"Staff Expenses", TEAM_CODE_EDIT_STAFF_EXPENSES, true, TEAM_MONEY_STAFF_EXPENSES},
};

void build_commissioner_rows(EDITOR_ROWS& rows, TEAM& team, DATABASE& database)
{
    rows.text("Internal Team ID", std::to_string(team.team_id).c_str());
    // A parent_team_id of 0 means the club has no parent, so no lookup is made.
    const TEAM* parent = team.parent_team_id ? database.get_team(team.parent_team_id) : nullptr;
    // The box is left out in one case: a parent exists and its ai_may_manage answers true for
    // minor signings. A club without a parent always gets it.
    if (!parent || !parent->ai_may_manage(ROSTER_DECISION_MINOR_SIGNINGS, false))
        rows.check_box("Roster AI", "Prevent any AI roster changes", team.prevent_any_moves != 0,
                       TEAM_CODE_EDIT_ROSTER_HOLD);
    // Without an owner or a world the whole owner block is dropped, and the value rows below
    // simply move up.
    if (COACH* owner = database.get_coach(team.owner); owner && database.world)
        build_owner_rows(rows, *owner, *database.world);
    for (const VALUE_ROW& row : VALUE_ROWS) {
        const std::string value = row.money ? money_text(team_money(team, TEAM_MONEY(row.field)))
                                            : std::to_string(team_number(team, TEAM_NUMBER(row.field)));
        rows.edit(row.label, value.c_str(), row.code, LIVE, NUMBER_LENGTH);
    }
}

// Every park that is not deleted and has a name, by name (byte order);
// equal names by id.
std::vector<const PARK*> parks_by_name(const DATABASE& database)
{
    std::vector<const PARK*> parks;
    // Ids start at 1 and run up to and including count. An id with no park behind it is skipped.
    for (int32_t id = 1; id <= database.parks.count; ++id)
        if (const PARK* park = database.get_park(id); park && !park->deleted && park->name.length() > 0)
            parks.push_back(park);
    // Byte order puts capitals before small letters, so "Zoo" comes before "arena". std::sort
    // doesn't keep the order of equal elements, so the id decides between parks of the same name
    // and the list stays the same from one build to the next.
    std::sort(parks.begin(), parks.end(), [](const PARK* a, const PARK* b) {
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        return order != 0 ? order < 0 : a->park_id < b->park_id;
    });
    return parks;
}

// Shows the club's park as the selected entry of a list across the full width. Each item carries
// the park id as its value, so a choice reports the id and not a position in the sorted list.
void build_park_list(EDITOR_ROWS& rows, const TEAM& team, const DATABASE& database, bool commissioner)
{
    const std::vector<const PARK*> parks = parks_by_name(database);
    std::vector<WM_LIST_ITEM> items;
    items.reserve(parks.size());
    for (const PARK* park : parks)
        items.push_back(WM_LIST_ITEM{park->name.c_str(), park->park_id});
    // The list has no label beside it, so it takes a single wide column. It is built directly
    // because EDITOR_ROWS::list always uses the pair layout and starts empty.
    rows.cells().layout(LAYOUT_ONE);
    auto* list = make_cell_widget<WM_LIST_BOX>(
        rows.grid(), GRID_COLUMN{0}, GRID_ROW{rows.next()},
        WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                           .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                           .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                           .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                           .items = items.data(),
                           .item_count = int32_t(items.size()),
                           .selected_value = team.park_id,
                           .code = TEAM_CODE_EDIT_PARK});
    // The list was placed at next() without moving the row on, so that is done here. Without it
    // the first park fact would be written into the list's own row.
    rows.skip();
    // Everyone sees the list, but moving the club to another park is left to a commissioner. A
    // manager playing offline finds it disabled too.
    if (list && !commissioner)
        list->set_enabled(false);
}

void build_park_facts(EDITOR_ROWS& rows, const PARK& park, bool locked)
{
    // Under the lock the name is plain text. Otherwise any manager may edit it, even one for whom
    // the park list is disabled.
    if (locked)
        rows.text("Ballpark Name", park.name.c_str());
    else
        rows.edit("Ballpark Name", park.name.c_str(), TEAM_CODE_EDIT_PARK_NAME, LIVE, PARK_NAME_LENGTH);
    // A type outside 0 to 2 is shown as the first entry. Type 1 gives "Dome", while 5 falls back
    // to "Open Ballpark".
    rows.text("Type", PARK_TYPES[park.type >= 0 && park.type <= 2 ? park.type : 0]);
    rows.text("Surface", park.turf ? "Artificial Turf" : "Grass");
    rows.text("Capacity", int_to_text_with_commas(park.capacity));
    rows.header("Ballpark Factors");
    const struct {
        const char* label;
        double value;
    } factors[] = {{"AVG Overall", park.avg}, {"AVG LHB", park.avg_l},        {"AVG RHB", park.avg_r},
                   {"Doubles", park.d},       {"Triples", park.t},            {"Home Runs Overall", park.hr},
                   {"Home Runs LHB", park.hr_l}, {"Home Runs RHB", park.hr_r}};
    for (const auto& factor : factors)
        rows.text(factor.label, decimal_to_text(3, factor.value).c_str());
    rows.header("Distances & Wall Heights");
    static constexpr int16_t DISTANCE_WEIGHTS[] = {2, 1, 1};
    WM_GRID* grid = rows.grid();
    // From here on the table needs three columns, so the cells are written directly. The methods
    // of EDITOR_ROWS would switch back to their own layouts.
    grid->set_columns(3, DISTANCE_WEIGHTS);
    // This is a local copy, and the counter in rows stays at the heading line. Anything added
    // through rows after the table would overwrite it, so the table has to come last.
    int32_t row = rows.next();
    CELLS& cells = rows.cells();
    cells.text(0, row, "Direction", STYLE_GRID_TITLE_SMALL_LEFT);
    cells.text(1, row, "Distance", STYLE_GRID_TITLE_SMALL_RIGHT);
    cells.text(2, row, "Wall Height", STYLE_GRID_TITLE_SMALL_RIGHT);
    for (int32_t d = 0; d < 7; ++d) {
        // Moves on before writing, because row still names the heading line. Direction 0 lands one
        // line below it and direction 6 seven lines below.
        ++row;
        cells.label(0, row, DIRECTIONS[d]);
        cells.text(1, row, (std::to_string(park.distances[d]) + " ft").c_str(), STYLE_GRID_ENTRY_RIGHT);
        cells.text(2, row, (std::to_string(park.wall_heights[d]) + " ft").c_str(), STYLE_GRID_ENTRY_RIGHT);
    }
}

}  // namespace

// Builds both halves and the header buttons from the current state of club and world. Offline, a
// manager gets the name rows and the park name edit; a commissioner gets everything, online or
// not; an online manager without those rights gets the right half alone, with nothing to edit.
void TEAM_PAGE::create_team_editor_view()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!team || !frame || !world)
        return;
    const bool commissioner = is_commissioner(*database);
    // The lock needs both conditions: an online league and a user without commissioner's rights.
    const bool locked = world->settings.online_league_mode && !commissioner;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    const int32_t r = team_view_row_height();
    const int32_t middle = width / 2;
    if (!locked) {
        if (WM_GRID* grid = add_grid(frame, {0, 0, middle - 1, height - 1}, r)) {
            EDITOR_ROWS rows(grid, this);
            build_identity_rows(rows, *this, *world);
            if (commissioner)
                build_commissioner_rows(rows, *team, *database);
        }
    }
    // The right half keeps its place when the left one is left out, so a locked view has an empty
    // left side.
    if (WM_GRID* grid = add_grid(frame, {middle + MINIMUM_GAP, 0, width - 1, height - 1}, r)) {
        EDITOR_ROWS rows(grid, this);
        rows.header("Ballpark Info");
        build_park_list(rows, *team, *database, commissioner);
        const PARK* park = database->get_park(team->park_id);
        // A missing or deleted park still leaves the list above, so a commissioner can choose
        // another one. Just the map button and the facts are dropped.
        if (park && !park->deleted) {
            // A coordinate of exactly 0 counts as not set, and one such value is enough to hide
            // the button: latitude 0 with longitude -71 shows none.
            if (park->latitude != 0.0 && park->longitude != 0.0)
                add_header_button(frame, "SHOW BALLPARK IN GOOGLE EARTH", TEAM_CODE_SHOW_PARK_MAP, park->park_id,
                                  "Shows the park in Google Earth (if Google Earth is installed and coordinates "
                                  "are set properly)");
            build_park_facts(rows, *park, locked);
        }
    }
    if (commissioner)
        add_header_button(frame, "Edit Ballpark", TEAM_CODE_OPEN_PARK);
    // Offered to every user, even under the lock. It raises the same callback code as the button
    // in the left half, which a locked user doesn't see.
    if (WM_BUTTON* colours = add_header_button(frame, "Manage Team Colors, Logos and Textures", 0)) {
        colours->event_callback = &TEAM_PAGE::handle_callback;
        colours->user_data = this;
        colours->callback_code = TEAM_CALLBACK_EDIT_COLOURS;
    }
}
