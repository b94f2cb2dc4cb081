#pragma once
// PLAYER_FILTER_DIALOG: edits the current filter of a player list's table.
// It works on a copy of the table's filter, shown as a grid with one row per
// condition (the enabled box, "And"/"Or", the field, the operator and the
// value controls, "-" and "+"), and offers imports of the table's stored
// filters, a few one-condition templates, "Clear", "Show Filter Columns"
// and, when the owner asks, the attribute picker. "OK" hands the edited
// filter to the table through action_changes; "Cancel" drops it.
//
// Every change lands in the working filter at once. A callback never
// rebuilds rows itself (the control that called may belong to a row the
// rebuild destroys): it leaves a request that the next monitor serves.
//
// The coach filter dialog (coach_filter_dialog.h) is the same dialog over
// its own catalogue of fields, with its own templates and value controls.

#include <cstdint>
#include <string>

#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "ui/framework/dialog_base.h"
#include "ui/tables/table_filter.h"

class ATTRIBUTE_PLAYER_FILTER_DIALOG;
class TABLE;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_SCRIPT;

// What a field holds, which decides its operators and value controls.
enum : int32_t {
    FILTER_FIELD_NONE = 0,  // the empty entry
    FILTER_FIELD_TEXT = 1,
    FILTER_FIELD_NUMBER = 2,
    FILTER_FIELD_CHOICE = 5,
    FILTER_FIELD_NATIONALITY = 6,
    FILTER_FIELD_MEASURE = 7,  // height or weight
};

// One entry of a catalogue of filter fields.
struct FILTER_FIELD {
    int32_t column_id;  // the list column the condition tests; -1 the empty entry
    const char* label;
    int32_t kind;
    int32_t attribute;  // 1: offered by the attribute picker
};

constexpr int32_t PLAYER_FILTER_FIELD_COUNT = 97;
// In the order the field lists show them; "EYE" and "K's" stand twice.
extern const FILTER_FIELD player_filter_fields[PLAYER_FILTER_FIELD_COUNT];

// The first catalogue entry of the column id with a kind, or null.
const FILTER_FIELD* find_filter_field(const FILTER_FIELD* fields, int32_t count, int32_t column_id);

// Callback codes of the filter dialogs.
enum : int32_t {
    FILTER_DIALOG_CANCEL = 1,
    FILTER_DIALOG_OK = 2,
    FILTER_IMPORT_SAVED_BASE = 100,  // the saved filter n is 100 + n
    FILTER_TEMPLATE_BASE = 200,
    FILTER_ROW_ENABLED = 1000,  // + the row, and so on
    FILTER_ROW_CONNECTIVE = 1100,
    FILTER_ROW_FIELD = 1200,
    FILTER_ROW_OPERATOR = 1300,
    FILTER_ROW_TEXT = 1400,
    FILTER_ROW_FIRST_NUMBER = 1500,
    FILTER_ROW_SECOND_NUMBER = 1600,
    FILTER_ROW_FIRST_LIST = 1700,
    FILTER_ROW_SECOND_LIST = 1800,
    FILTER_ROW_REMOVE = 1900,
    FILTER_ROW_ADD = 2000,
    ATTRIBUTE_FILTER_CANCEL = 2100,
    ATTRIBUTE_FILTER_OK = 2200,
};

// The row codes leave room for 100 rows and the Import values for 100
// default and 100 saved filters; beyond them codes would reach the next
// range. A filter therefore holds at most 99 conditions in the dialogs
// ("+" does nothing there, a longer import keeps its first 99), and the
// Import menu offers at most 100 entries of each kind.
constexpr int32_t FILTER_DIALOG_MOST_CONDITIONS = 99;
constexpr int32_t FILTER_DIALOG_MOST_IMPORTS = 100;

constexpr int32_t PLAYER_FILTER_DIALOG_HELP_ID = 1019;

// Reads a decimal number from the start of a text: leading blanks, a sign,
// digits with one point; reading stops at the first character that cannot
// continue it. No digits (or a null text) give 0.
double read_filter_number(const char* text);
// The same for whole numbers: blanks, a sign, digits; held to the 32-bit
// range.
int32_t read_filter_whole_number(const char* text);

// What sets the player and the coach filter dialogs apart.
struct FILTER_DIALOG_KIND {
    const char* class_name;  // leads every message
    const char* title;
    int32_t help_id;
    const FILTER_FIELD* fields;
    int16_t field_count;
    int32_t age_column;  // the number field whose operator falls back to "Is Between"
};

class PLAYER_FILTER_DIALOG : public DIALOG_BASE, public APP_FRAMEWORK, public UTILITY_FUNCTIONS {
public:
    // Centred, the skin's size, "OK" (code 2) and "Cancel" (code 1) calling
    // the owner's callback with the owners as user data. Options 8 ask for
    // the "Attributes..." button.
    PLAYER_FILTER_DIALOG(TABLE* table, uint8_t options, void* ok_owner, void* cancel_owner,
                         WM_EVENT_CALLBACK owner_callback);
    ~PLAYER_FILTER_DIALOG() override;

    int32_t monitor() override;

    bool setup(TABLE* table, uint8_t options);
    // Builds the rows first..last from the working filter, clearing the grid
    // rows after last too when to_end is set; false when a list could not be
    // filled (the rows built before stay).
    bool create_condition_controls(int32_t first, int32_t last, bool to_end);
    // The callback of every control of the dialog, its menus and the
    // attribute dialog's buttons: 4 for the attribute dialog's "OK" and
    // "Cancel" (the toolkit closes that dialog), else 0.
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    // "OK": the table takes the working filter (and, with the box ticked, a
    // view showing the filter's columns). False, with a message, when the
    // dialog lacks its table or box.
    bool action_changes();

    // The value lists; false (after an error box) for a unit outside the
    // settings' range.
    static bool populate_height_list_box(WM_LIST_BOX* list_box);
    static bool populate_weight_list_box(WM_LIST_BOX* list_box);
    static bool populate_bats_list_box(WM_LIST_BOX* list_box);
    static bool populate_throws_list_box(WM_LIST_BOX* list_box);

    TABLE* table = nullptr;  // not owned
    TABLE_FILTER working_filter;
    uint8_t options = 0;
    WM_MENU* import_menu = nullptr;
    WM_MENU* template_menu = nullptr;
    WM_GRID* condition_grid = nullptr;
    WM_BUTTON* clear_button = nullptr;
    WM_CHECK_BOX* show_columns_box = nullptr;
    WM_BUTTON* attributes_button = nullptr;
    int16_t pending_first = -1;
    int16_t pending_last = -1;
    uint8_t pending_to_end = 0;
    int16_t field_count = PLAYER_FILTER_FIELD_COUNT;

    // The attribute dialog this dialog opened and that is still open; the
    // attribute dialog clears it when it closes.
    ATTRIBUTE_PLAYER_FILTER_DIALOG* attribute_dialog = nullptr;

protected:
    PLAYER_FILTER_DIALOG(const FILTER_DIALOG_KIND& kind, int16_t width, int16_t height, void* ok_owner,
                         void* cancel_owner, WM_EVENT_CALLBACK owner_callback);
    // Runs setup and reports a failure.
    void start(TABLE* table, uint8_t options);

    // The Template menu's items.
    virtual void add_templates(WM_MENU* menu);
    // Replaces the working filter by the template of the code; false for a
    // code that names none.
    virtual bool apply_template(int32_t code);
    // The grid's visible rows.
    virtual int32_t visible_rows() const;
    virtual bool offers_attributes() const;
    // The value controls the field's id calls for, into column 4 of row r;
    // false when the id has none of its own (the kind decides then). Sets
    // failed when a list could not be filled.
    virtual bool build_id_value_control(int32_t r, const FILTER_FIELD& field, TABLE_FILTER_CONDITION* condition,
                                        bool highlighted, bool* failed);
    // A number as a row's edit shows it; "" for no value.
    virtual std::string number_text(int32_t column_id, double value) const;
    virtual double read_number(const char* text) const;

    // ---- Row parts shared with the coach dialog -------------------------------------------
    WM_LIST_BOX* make_list_box(int32_t code, bool highlighted, bool icons);
    // A list of the (caption, value) items selecting the value.
    WM_LIST_BOX* make_value_list(int32_t code, bool highlighted, const char* const* captions, const int32_t* values,
                                 int32_t count, int32_t selected);
    WM_LIST_BOX* make_nationality_list(int32_t code, bool highlighted, int32_t selected);
    WM_SCREEN_OBJECT* make_text_edit(int32_t code, bool highlighted, const char* text, int32_t maximum);
    // The "first and second" group: a grid of the two controls around "and".
    WM_SCREEN_OBJECT* make_between_group(int32_t r, WM_SCREEN_OBJECT* first, WM_SCREEN_OBJECT* second);
    // Places the control into the row's value cell; false (the control
    // deleted) when the grid refuses it.
    bool place_value(int32_t r, WM_SCREEN_OBJECT* control);
    // The message "CLASS::operation - text".
    std::string message(const char* operation, const char* text) const;
    [[noreturn]] void fail(const char* operation, const char* text) const;
    void request_rebuild(int32_t first, int32_t last, bool to_end);
    void append_empty_condition();

    FILTER_DIALOG_KIND kind;

private:
    bool build_row(int32_t r, TABLE_FILTER_CONDITION* condition, bool highlighted);
    void import_filter(const TABLE_FILTER& source);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);
    static int32_t list_callback(WM_LIST_BOX* list_box, void* dialog, int32_t code);
};

// The empty condition of a new row: no field, no operator, no values.
TABLE_FILTER_CONDITION empty_filter_condition();
