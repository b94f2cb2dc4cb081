#pragma once
// One way to write a form. A view of options is a constant table of
// OPTION_ROW: each row names its code, label and kind, the model getter that
// reads it, the model operation that sets it and who may change it. An
// OPTION_GRID lays the rows out from the skin's grid styles and answers a
// control's report: it finds the row, checks the guard, calls the operation
// and returns the row's result. The page keeps no rule of its own.
//
//   struct STRATEGY_FORM : OPTION_PLACE { PLAYER* player = nullptr; };
//   OPTION_VALUE read(const STRATEGY_FORM& form, int32_t option)
//   { return {int32_t(get_player_strategy_option(form.player, PLAYER_STRATEGY_OPTION(option)))}; }
//   OPTION_REPORT write(const STRATEGY_FORM& form, int32_t option, const OPTION_VALUE& value)
//   { return option_report(set_player_strategy_option(form.player, PLAYER_STRATEGY_OPTION(option),
//                                                     option_value_number(value)), "Not taken."); }
//   constexpr OPTION_ROW<STRATEGY_FORM> STRATEGY_ROWS[] = {
//       {.code = TEAM_CODE_PLAYER_NEVER_PINCH_HIT, .label = "Never lift for a Pinch Hitter",
//        .kind = OPTION_KIND::CHECK, .option = PLAYER_OPTION_NEVER_PINCH_HIT,
//        .get = read, .set = write, .may = OPTION_MAY::CONTROL_TEAM},
//   };
//   // The view: one grid of label and control columns.
//   grid = std::make_unique<OPTION_GRID>(frame, OPTION_GRID_SETTINGS{.rect = rect});
//   if (grid->begin(2)) { add_option_rows(grid.get(), STRATEGY_ROWS, form); grid->end(); }
//   // handle_page, for the rows' codes:
//   if (grid->handle(object, STRATEGY_ROWS, form).result == OPTION_RESULT::REBUILD) request_refresh();
//
// A FORM is whatever the getters and operations need (the database, the
// record) on top of OPTION_PLACE: the user who asks, the team the guard
// asks about, and the place of a repeated row (a sub-league, a division, a
// club). Reads may be shown to anyone; writes pass the guard first.

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/calendar_date.h"
#include "ui/wm/rect.h"

class HUMAN_MANAGER;
class IMAGE;
class PANEL_SLIDER;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

// What a row shows: a check box, a number or a text typed into a field, a
// list to choose from, its value as a plain label (not changed here), or a
// slider over the range of its choices (the first choice's value and text
// the lowest end, the last's the highest), or a button that sends the page
// the command in the row's option (the label its caption; nothing is
// written through the row), or a date chosen by day, month and year among
// the row's years.
enum class OPTION_KIND : uint8_t { CHECK, NUMBER, LIST, TEXT, LABEL, SLIDER, COMMAND, DATE };

// Who may change a row. NOBODY, the default, keeps a row a table forgot to
// guard from ever being written.
enum class OPTION_MAY : uint8_t { NOBODY, ANYONE, COMMISSIONER, CONTROL_TEAM };

// The user a form answers. The one making a new game holds every right (no
// manager exists yet); otherwise the manager's rights decide, and without a
// manager nothing guarded is changed.
struct OPTION_USER {
    const HUMAN_MANAGER* manager = nullptr;
    bool creating_game = false;
};
bool option_user_may(const OPTION_USER& user, OPTION_MAY may, int32_t team_id);

// A control's value: a list's chosen value or a box's state (0 or 1) in
// number; a field's text in text; a date row's date in date. A getter gives
// a text row's text in text.
struct OPTION_VALUE {
    int32_t number = 0;
    const char* text = nullptr;
    CALENDAR_DATE date = {};
};
// A typed number: the text's leading integer (leading blanks and a sign
// allowed; 0 for none), else the number.
int64_t option_value_number(const OPTION_VALUE& value);

// Names one control: its row's code and, for a repeated row, its place.
struct OPTION_ADDRESS {
    int32_t code = 0;
    int32_t sub = 0;
    int32_t index = 0;
    bool operator==(const OPTION_ADDRESS&) const = default;
};

// What every form carries besides its own data.
struct OPTION_PLACE {
    OPTION_USER user;
    int32_t team_id = 0;  // the team CONTROL_TEAM asks about
    int32_t sub = 0;
    int32_t index = 0;
};

enum class OPTION_RESULT : uint8_t {
    STORED,       // the value is in the model
    REBUILD,      // stored; the view shows it only when built again
    REFUSED,      // the operation refused the value (why says so)
    NOT_ALLOWED,  // the user has not the right
    NOT_OFFERED,  // no such row, not shown, read-only or disabled here
};
struct OPTION_REPORT {
    OPTION_RESULT result = OPTION_RESULT::NOT_OFFERED;
    std::string why;  // a refusal's reason for the user; may be empty
    bool stored() const { return result == OPTION_RESULT::STORED || result == OPTION_RESULT::REBUILD; }
};
// A model operation's answer as a report.
OPTION_REPORT option_report(bool done, const char* why = nullptr);

struct OPTION_CHOICE {
    std::string text;
    int32_t value = 0;
    bool separator_before = false;
    const IMAGE* picture = nullptr;  // shown before the text (a flag); not owned
};
using OPTION_CHOICES = std::vector<OPTION_CHOICE>;

template <class FORM>
struct OPTION_ROW {
    int32_t code = 0;
    const char* label = nullptr;
    OPTION_KIND kind = OPTION_KIND::LABEL;
    int32_t option = 0;  // the model's name of the setting, handed to get and set
    OPTION_VALUE (*get)(const FORM& form, int32_t option) = nullptr;
    OPTION_REPORT (*set)(const FORM& form, int32_t option, const OPTION_VALUE& value) = nullptr;
    OPTION_MAY may = OPTION_MAY::NOBODY;
    // A list's items (or the texts a label shows for values).
    void (*choices)(const FORM& form, OPTION_CHOICES* out) = nullptr;
    bool (*shown)(const FORM& form) = nullptr;    // null: always
    bool (*enabled)(const FORM& form) = nullptr;  // null: always
    int32_t maximum_length = 0;                   // a text's
    const char* section = nullptr;                // a heading laid out above the row
    bool rebuild = false;                         // a stored change has the view built again
    bool live = false;                            // a field reports every change, not only Return
    bool enter_only = false;                      // a field written on Return alone, never when left
    // A date row's years, the first to the last offered.
    void (*years)(const FORM& form, int32_t option, int16_t* first, int16_t* last) = nullptr;
    // A button beside the row's control (a folder's "..." beside its path,
    // "Edit Profile" beside its switch): its caption and the page command
    // it sends; nothing is written through the row. A label row without a
    // getter has no control, and its button follows the label.
    const char* button = nullptr;
    int32_t button_command = 0;
    bool (*button_enabled)(const FORM& form) = nullptr;  // null: always
};

// ---- The cells a grid row holds, and where rows are laid out.

// PICTURES: a row of small pictures (flags), "..." after them when there
// are more than shown, and a button that sends the page its command.
enum class OPTION_CELL_KIND : uint8_t { EMPTY, HEADING, LABEL, LIST, TEXT, CHECK, SLIDER, COMMAND, DATE, PICTURES };
struct OPTION_CELL {
    OPTION_CELL_KIND kind = OPTION_CELL_KIND::EMPTY;
    std::string text;  // a heading's or label's text; a field's text; a check box's caption
    OPTION_ADDRESS control = {};
    OPTION_CHOICES choices;  // a list's items
    int32_t selected_value = 0;
    bool checked = false;
    bool enabled = true;
    int32_t maximum_length = 0;
    bool live = false;  // a field that reports every change
    int32_t command = 0;  // a button's page command; a list's that sends it instead of being a control
    int32_t command_value = 0;  // and the value it sends with it
    std::string tool_tip;       // a button's; empty: none
    bool enter_only = false;  // a field written on Return alone, never when left
    CALENDAR_DATE date = {};  // a date's, among first_year to last_year
    int16_t first_year = 0;
    int16_t last_year = 0;
    std::vector<const IMAGE*> pictures;  // not owned; a null one leaves its place empty
    bool more_pictures = false;          // "..." follows them
};
// The pictures in their order, "..." after them when more is set, and a
// button of that caption sending the page the command.
OPTION_CELL option_pictures_cell(std::vector<const IMAGE*> pictures, bool more, const char* caption,
                                 int32_t command);
OPTION_CELL option_heading_cell(const char* text);  // upper-cased
OPTION_CELL option_label_cell(const char* text);
// The control cell of a row of the kind showing the value.
OPTION_CELL option_control_cell(OPTION_KIND kind, const OPTION_ADDRESS& address, const OPTION_VALUE& value,
                                OPTION_CHOICES choices, bool enabled, int32_t maximum_length);

// The widgets of a view (OPTION_GRID) or a test's record of them: one grid
// of a fixed number of columns; a row fills its cells from the left.
class OPTION_LAYOUT {
public:
    virtual ~OPTION_LAYOUT() = default;
    // Called once before the first row; false when the grid cannot be made.
    virtual bool begin(int32_t columns) = 0;
    virtual void add_row(const std::vector<OPTION_CELL>& cells) = 0;
    // Called once after the last row.
    virtual void end() {}
};

// The slider of a slider row's cell (the object the grid holds); null for
// any other object.
PANEL_SLIDER* option_slider_of(const WM_SCREEN_OBJECT* cell);

// ---- Rows.

// A table of rows; the form argument beside it names its FORM, so a
// constant array is taken as it is.
template <class FORM>
using OPTION_TABLE = std::span<const OPTION_ROW<std::type_identity_t<FORM>>>;

template <class FORM>
const OPTION_ROW<FORM>* find_option_row(std::span<const OPTION_ROW<FORM>> rows, int32_t code)
{
    for (const OPTION_ROW<FORM>& row : rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

template <class FORM>
bool option_row_is_shown(const OPTION_ROW<FORM>& row, const FORM& form)
{
    return row.label && (!row.shown || row.shown(form));
}

// The row's label and control, the control showing the model's value at the
// form's place (a check box alone, its label its caption); none when the
// row is not shown.
template <class FORM>
std::vector<OPTION_CELL> option_row_cells(const OPTION_ROW<FORM>& row, const FORM& form)
{
    std::vector<OPTION_CELL> cells;
    if (!option_row_is_shown(row, form))
        return cells;
    if (row.kind == OPTION_KIND::COMMAND) {
        OPTION_CELL button;
        button.kind = OPTION_CELL_KIND::COMMAND;
        button.text = row.label;
        button.command = row.option;
        button.enabled = !row.enabled || row.enabled(form);
        cells.push_back(std::move(button));
        return cells;
    }
    if (row.button && row.kind == OPTION_KIND::LABEL && !row.get) {
        cells.push_back(option_label_cell(row.label));
    } else {
        OPTION_CHOICES choices;
        if (row.choices)
            row.choices(form, &choices);
        const OPTION_VALUE value = row.get ? row.get(form, row.option) : OPTION_VALUE{};
        OPTION_CELL control = option_control_cell(row.kind, OPTION_ADDRESS{row.code, form.sub, form.index}, value,
                                                  std::move(choices), !row.enabled || row.enabled(form),
                                                  row.maximum_length);
        control.live = row.live;
        control.enter_only = row.enter_only;
        if (row.years)
            row.years(form, row.option, &control.first_year, &control.last_year);
        // A check box carries its label as its own caption.
        if (row.kind == OPTION_KIND::CHECK)
            control.text = row.label;
        else
            cells.push_back(option_label_cell(row.label));
        cells.push_back(std::move(control));
    }
    if (row.button) {
        OPTION_CELL button;
        button.kind = OPTION_CELL_KIND::COMMAND;
        button.text = row.button;
        button.command = row.button_command;
        button.enabled = !row.button_enabled || row.button_enabled(form);
        cells.push_back(std::move(button));
    }
    return cells;
}

template <class FORM>
void add_option_row(OPTION_LAYOUT* layout, const OPTION_ROW<FORM>& row, const FORM& form)
{
    if (layout && option_row_is_shown(row, form))
        layout->add_row(option_row_cells(row, form));
}

// Every row of the table shown, one grid row each, its section's heading
// above it.
template <class FORM>
void add_option_rows(OPTION_LAYOUT* layout, OPTION_TABLE<FORM> rows, const FORM& form)
{
    for (const OPTION_ROW<FORM>& row : rows) {
        if (!layout || !option_row_is_shown(row, form))
            continue;
        if (row.section)
            layout->add_row({option_heading_cell(row.section)});
        add_option_row(layout, row, form);
    }
}

// The value written through the row at the form's place: offered (shown,
// enabled, not a label, with an operation), allowed (the guard), then the
// operation's own answer.
template <class FORM>
OPTION_REPORT answer_option(const OPTION_ROW<FORM>& row, const FORM& form, const OPTION_VALUE& value)
{
    if (!row.set || row.kind == OPTION_KIND::LABEL || row.kind == OPTION_KIND::COMMAND ||
        !option_row_is_shown(row, form) ||
        (row.enabled && !row.enabled(form)))
        return {};
    if (!option_user_may(form.user, row.may, form.team_id))
        return {OPTION_RESULT::NOT_ALLOWED, "You have no right to change this."};
    OPTION_REPORT report = row.set(form, row.option, value);
    if (report.result == OPTION_RESULT::STORED && row.rebuild)
        report.result = OPTION_RESULT::REBUILD;
    return report;
}

// The same for the control the address names: its row of the table, at its
// place.
template <class FORM>
OPTION_REPORT answer_option(OPTION_TABLE<FORM> rows, FORM form, const OPTION_ADDRESS& address,
                            const OPTION_VALUE& value)
{
    const OPTION_ROW<FORM>* row = find_option_row<FORM>(rows, address.code);
    if (!row)
        return {};
    form.sub = address.sub;
    form.index = address.index;
    return answer_option(*row, form, value);
}

// ---- The grid of widgets.

struct OPTION_GRID_SETTINGS {
    WM_RECT rect = {};  // within the parent
    const char* style = nullptr;        // null: the grid without lines
    const char* title_style = nullptr;  // headings; null: left-aligned titles
    const char* entry_style = nullptr;  // labels; null: left-aligned entries
    // The page code every control reports with; 0: each its row's code.
    int32_t report_code = 0;
};

class OPTION_GRID : public OPTION_LAYOUT {
public:
    // The grid goes into the parent (owned by it) when begun.
    OPTION_GRID(WM_SCREEN_OBJECT* parent, const OPTION_GRID_SETTINGS& settings);

    bool begin(int32_t columns) override;
    void add_row(const std::vector<OPTION_CELL>& cells) override;
    // Once the rows are in: each column as wide as its widest caption or
    // value asks, so none is cut while the grid has room for it.
    void end() override;

    // The grid made by begin (null before, or when it failed).
    WM_GRID* grid() const { return table; }
    // The control of an object this grid made; null for any other object.
    const OPTION_ADDRESS* control_of(const WM_SCREEN_OBJECT* object) const;
    // The value the object shows now. The text lives until the next call.
    // A field's text read here counts as reported.
    OPTION_VALUE value_of(const WM_SCREEN_OBJECT* object);
    // The text fields whose text was typed but never reported (the user
    // clicked elsewhere instead of pressing Return): a page writes them
    // before it leaves the view or acts on what the view set. A field
    // written on Return alone is never among them.
    std::vector<const WM_SCREEN_OBJECT*> unreported_fields() const;

    // The object's row answered with the value it shows; NOT_OFFERED for an
    // object this grid did not make.
    template <class FORM>
    OPTION_REPORT handle(const WM_SCREEN_OBJECT* object, OPTION_TABLE<FORM> rows, const FORM& form)
    {
        const OPTION_ADDRESS* control = control_of(object);
        if (!control)
            return {};
        // Copied: the change may have the view rebuilt, and the grid's list
        // is not to be trusted across the write.
        const OPTION_ADDRESS address = *control;
        return answer_option(rows, form, address, value_of(object));
    }

private:
    WM_STYLE_SET* entry_style() const;
    WM_STYLE_SET* title_style() const;
    int32_t code_of(const OPTION_CELL& cell) const;
    void fit_check_box_captions();

    struct MADE {
        const WM_SCREEN_OBJECT* object;
        OPTION_ADDRESS control;
        OPTION_CELL_KIND kind;
        std::string reported;  // a field's text as built or last read
        bool enter_only = false;
    };
    WM_SCREEN_OBJECT* parent = nullptr;
    OPTION_GRID_SETTINGS settings;
    WM_GRID* table = nullptr;
    int32_t columns = 0;
    int32_t rows = 0;
    std::vector<MADE> made;
    std::string value_text;
};
