#pragma once
// The league settings editor's declarative rows. Both pages that edit a
// league (the new-game page and the game setup page) build every league tab
// from tables of SETTINGS_ROW and write a control's change back through one
// function (league_settings_editor.h), so a tab is a table of rows and a
// build function that lays them out; nothing of a tab is written twice.
//
// A control names its row by a typed id (row id, sub-league, index) rather
// than by a number range that encodes an index: any league, division or
// team id fits, and two kinds of control never share a number.

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class IMAGE;
class LEAGUE;
class TEAM;
struct NEW_GAME_COUNTS;

// The page that hosts the editor; it picks a row's caption and its
// page-specific behaviour.
enum class SETTINGS_PAGE : uint8_t { NEW_GAME = 0, SETUP = 1 };
constexpr int32_t SETTINGS_PAGE_COUNT = 2;

// What a row shows in its control cell.
enum class SETTINGS_ROW_KIND : uint8_t {
    HEADING,    // one upper-cased heading cell; no field
    LABEL,      // read-only: the field's value (or choice text) as a label
    DROP_DOWN,  // a list of choices; the value is the chosen item's
    TEXT,       // a text field; number fields are text fields read as integers
    NUMBER,
    CHECK,      // a check box; the value is its state
};

// The width a field is stored at; a value is clamped into it.
enum class SETTINGS_WIDTH : uint8_t { NONE, U8, I8, U16, I16, I32, U32, TEXT };

// The address a row's field has for one context (null: nothing to store,
// for example a team that is gone).
struct SETTINGS_CONTEXT;
using SETTINGS_FIELD_ADDRESS = void* (*)(const SETTINGS_CONTEXT& context);

struct SETTINGS_FIELD {
    SETTINGS_FIELD_ADDRESS address = nullptr;
    SETTINGS_WIDTH width = SETTINGS_WIDTH::NONE;
};

// One item of a drop-down.
struct SETTINGS_CHOICE {
    std::string text;
    int32_t value = 0;
    bool separator_before = false;
    const IMAGE* picture = nullptr;  // shown before the text (a flag); not owned
};
using SETTINGS_CHOICES = std::vector<SETTINGS_CHOICE>;

// The value a control reports: a list's chosen value or a box's state in
// number; a text field's text in text (its integer in number as well).
struct SETTINGS_VALUE {
    int32_t number = 0;
    const char* text = nullptr;
};

// Names one control: the row it belongs to and, for a repeated row, the
// sub-league (0 or 1) and the index (division index, team id, ...).
struct SETTINGS_CONTROL_ID {
    int32_t row = 0;
    int32_t sub_league = 0;
    int32_t index = 0;
    bool operator==(const SETTINGS_CONTROL_ID&) const = default;
};

class LEAGUE_SETTINGS_HOST;

// What a row's functions see: the host, its database and page, the edited
// league (found again by id), the structure plan and the control's place.
struct SETTINGS_CONTEXT {
    LEAGUE_SETTINGS_HOST* host = nullptr;
    DATABASE* database = nullptr;
    SETTINGS_PAGE page = SETTINGS_PAGE::NEW_GAME;
    LEAGUE* league = nullptr;
    NEW_GAME_COUNTS* plan = nullptr;
    int32_t sub_league = 0;
    int32_t index = 0;
};

// What a change did beyond storing: the page is rebuilt when the row asks
// for it on this page, or when on_change says so.
enum class SETTINGS_CHANGE : uint8_t {
    STORED,   // the row's rebuild flag decides
    REBUILD,  // rebuild whatever the flag says
    FAILED,   // nothing changed (the row has told the user why)
};

struct SETTINGS_ROW {
    int32_t id = 0;
    const char* caption[SETTINGS_PAGE_COUNT] = {};  // null: not on that page
    SETTINGS_ROW_KIND kind = SETTINGS_ROW_KIND::LABEL;
    SETTINGS_FIELD field = {};
    int32_t maximum_length = 0;  // text fields
    // A number outside minimum..maximum is refused with an error box and
    // nothing is stored; both 0: any number the field's width holds.
    int32_t minimum = 0;
    int32_t maximum = 0;
    // The items of a drop-down (or the texts a LABEL shows for values).
    void (*choices)(const SETTINGS_CONTEXT& context, SETTINGS_CHOICES* out) = nullptr;
    bool (*shown)(const SETTINGS_CONTEXT& context) = nullptr;    // null: always
    bool (*enabled)(const SETTINGS_CONTEXT& context) = nullptr;  // null: always
    // Refuses a value before anything is stored: the error text, or null
    // to take it.
    const char* (*check)(const SETTINGS_CONTEXT& context, const SETTINGS_VALUE& value) = nullptr;
    // Runs after the value is stored (or instead of storing, for a row
    // without a field).
    SETTINGS_CHANGE (*on_change)(const SETTINGS_CONTEXT& context, const SETTINGS_VALUE& value) = nullptr;
    bool rebuild[SETTINGS_PAGE_COUNT] = {};
};

// One cell a grid row holds.
enum class SETTINGS_CELL_KIND : uint8_t { EMPTY, HEADING, LABEL, DROP_DOWN, TEXT, CHECK };
struct SETTINGS_CELL {
    SETTINGS_CELL_KIND kind = SETTINGS_CELL_KIND::EMPTY;
    std::string text;  // heading or label text; a text field's text
    SETTINGS_CONTROL_ID control = {};
    SETTINGS_CHOICES choices;  // a drop-down's items
    int32_t selected_value = 0;
    bool checked = false;
    bool enabled = true;
    int32_t maximum_length = 0;
};

// Where a tab's rows go: the page's real grid of widgets, or a test's fake.
// A tab view is one grid of a fixed number of columns; a row fills its
// cells from the left.
class SETTINGS_GRID {
public:
    virtual ~SETTINGS_GRID() = default;
    // Called once before the first row; false when the grid cannot be made.
    virtual bool begin(int32_t columns) = 0;
    virtual void add_row(const std::vector<SETTINGS_CELL>& cells) = 0;
};

// What the editor needs of the page that hosts it.
class LEAGUE_SETTINGS_HOST {
public:
    virtual ~LEAGUE_SETTINGS_HOST() = default;
    virtual DATABASE* settings_database() = 0;
    virtual SETTINGS_PAGE settings_page() const = 0;
    virtual int32_t selected_league_id() const = 0;
    // Makes the league the selected one (0: none); the page keeps it over a
    // rebuild.
    virtual void select_league(int32_t league_id) = 0;
    virtual int32_t selected_tab() const = 0;
    // The page's structure plan (sub-leagues, divisions, teams).
    virtual NEW_GAME_COUNTS* structure_plan() = 0;
    // The whole page is built again from the model on the next frame.
    virtual void request_rebuild() = 0;
    // An error box over the page.
    virtual void show_error(const char* text) = 0;
};

// ---- Helpers for tab build functions and rows.

// The row of the tables with that id; null when none has it.
const SETTINGS_ROW* find_settings_row(int32_t row_id);
// The row's caption on the context's page (null: not on that page).
const char* settings_row_caption(const SETTINGS_ROW& row, SETTINGS_PAGE page);
// Shown on the context's page and by its own test.
bool settings_row_is_shown(const SETTINGS_ROW& row, const SETTINGS_CONTEXT& context);
// The row's two cells (label, control) for the context, the control preset
// to the field's value; a row without a caption on the page gives none.
std::vector<SETTINGS_CELL> settings_row_cells(const SETTINGS_ROW& row, const SETTINGS_CONTEXT& context);
// A heading row: the text upper-cased in one cell.
SETTINGS_CELL settings_heading_cell(const char* text);
SETTINGS_CELL settings_label_cell(const char* text);
// Adds the row's cells to the grid when it is shown.
void add_settings_row(SETTINGS_GRID* grid, const SETTINGS_ROW& row, const SETTINGS_CONTEXT& context);

// The value as a number: a text's leading integer (0 for none), else the
// number.
int64_t settings_value_number(const SETTINGS_VALUE& value);
// The error a value outside the row's range gets.
std::string settings_range_error_text(const SETTINGS_ROW& row, SETTINGS_PAGE page);

// The field's value as a number (0 for a missing field or a text).
int64_t read_settings_field(const SETTINGS_FIELD& field, const SETTINGS_CONTEXT& context);
// Stores the value at the field's width: a number clamped into its range,
// a text copied whole. False when the field has no address.
bool store_settings_field(const SETTINGS_FIELD& field, const SETTINGS_CONTEXT& context, const SETTINGS_VALUE& value);
