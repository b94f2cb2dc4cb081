// The rows of the filter dialogs: the catalogue of player filter fields, one
// grid row per condition with its controls, and the value lists.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "model/database/database.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/skin_names.h"
#include "ui/tables/player_filter_dialog.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// Short names that keep each record of the catalogue below on one line. The kind decides which
// operators a row offers and, for ids without a value control of their own, which value control it
// gets.
constexpr int32_t T = FILTER_FIELD_TEXT;
constexpr int32_t N = FILTER_FIELD_NUMBER;
constexpr int32_t C = FILTER_FIELD_CHOICE;

// A stored value as a list value; a value beyond the 32-bit range (or not a
// number, from a damaged file) selects nothing.
int32_t list_value(double value)
{
    // The range is tested first because casting a double outside it is undefined behaviour; a NaN
    // fails both comparisons and takes the same way out. Within the range the fraction is dropped,
    // so 2.9 becomes 2.
    return value >= -2147483648.0 && value <= 2147483647.0 ? int32_t(value) : INT32_MIN;
}

// Column ids with value controls of their own.
enum : int32_t {
    // These must equal the column_id numbers in player_filter_fields, since build_id_value_control
    // switches on them. An id changed in one place only would lose its special value control.
    COLUMN_AGE = 7,
    COLUMN_NATIONALITY = 9,
    COLUMN_HEIGHT = 10,
    COLUMN_WEIGHT = 11,
    COLUMN_BATS = 12,
    COLUMN_THROWS = 13,
    COLUMN_POSITION = 16,
    COLUMN_ROLE = 17,
    COLUMN_LEAGUE_LEVEL = 23,
};

constexpr int32_t text_edit_maximum = 255;
constexpr int32_t number_edit_maximum = 8;
// A new "Is Between" height starts at 5 feet 0 inches.
constexpr int32_t default_height = 152;

const char* const position_captions[] = {"Pitcher",   "Catcher",    "First Base",   "Second Base", "Third Base",
                                         "Shortstop", "Left Field", "Center Field", "Right Field", "Designated Hitter"};
// Captions and values are paired by index, and the count passed to make_value_list is taken from
// the values. An entry added to one array must therefore be added to the other at the same place.
const int32_t position_values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const char* const role_captions[] = {"Starter", "Reliever", "Closer"};
// Role values go on where the position values stop, at 11, which is why a new role condition
// starts at 11 and not at 1.
const int32_t role_values[] = {11, 12, 13};
const char* const level_captions[] = {"MLB Level",     "Triple A",       "Double A",      "Single A",
                                      "Short Season Single A", "Rookie League", "Winter League", "International",
                                      "College",       "High School"};
// Not in rising order: "Winter League" is stored as 8 and "International" as 7. The stored number,
// not the place in the list, is what a saved condition holds, so captions may be reordered only
// together with their values.
const int32_t level_values[] = {1, 2, 3, 4, 5, 6, 8, 7, 9, 10};

// The value is what gets stored as the condition's type; the caption is only shown.
struct OPERATOR_ITEM {
    const char* caption;
    uint8_t value;
};
// Nationality shares these operators with the text fields, although its "Is" and "Is Not" take a
// nation from a list and the other three take typed text.
const OPERATOR_ITEM text_operators[] = {{"Is", TABLE_OPERATOR_IS},
                                        {"Is Not", TABLE_OPERATOR_IS_NOT},
                                        {"Contains", TABLE_OPERATOR_CONTAINS},
                                        {"Begins With", TABLE_OPERATOR_BEGINS_WITH},
                                        {"Ends With", TABLE_OPERATOR_ENDS_WITH}};
const OPERATOR_ITEM number_operators[] = {{"Is At Least", TABLE_OPERATOR_IS_AT_LEAST},
                                          {"Is Below", TABLE_OPERATOR_IS_BELOW},
                                          {"Is Between", TABLE_OPERATOR_IS_BETWEEN},
                                          {"Is", TABLE_OPERATOR_IS},
                                          {"Is Not", TABLE_OPERATOR_IS_NOT}};
const OPERATOR_ITEM choice_operators[] = {{"Is", TABLE_OPERATOR_IS}, {"Is Not", TABLE_OPERATOR_IS_NOT}};

template <size_t COUNT>
bool offers(const OPERATOR_ITEM (&items)[COUNT], int32_t value)
{
    // Used to spot a type the current field does not offer, such as "Contains" left over after a
    // row changes from "Last Name" to "Age". build_row then puts the field's default in its place.
    return std::any_of(std::begin(items), std::end(items),
                       [&](const OPERATOR_ITEM& item) { return item.value == value; });
}

}  // namespace

// The first record is the empty choice of the field list: it has a label to pick but no kind, so a
// row set to it gets no operator and no value. The records appear in the list in this order. The
// size is fixed by PLAYER_FILTER_FIELD_COUNT, so a new record needs the constant raised: too many
// initialisers do not compile, and too few leave zeroed records at the end.
const FILTER_FIELD player_filter_fields[PLAYER_FILTER_FIELD_COUNT] = {
    {-1, "", FILTER_FIELD_NONE, 0},
    {1, "First Name", T, 0},
    {2, "Last Name", T, 0},
    {3, "Nickname", T, 0},
    {4, "Name", T, 0},
    {7, "Age", N, 0},
    {8, "City of Birth", T, 0},
    {9, "Nationality", FILTER_FIELD_NATIONALITY, 0},
    {10, "Height", FILTER_FIELD_MEASURE, 0},
    {11, "Weight", FILTER_FIELD_MEASURE, 0},
    {12, "Bats", C, 0},
    {13, "Throws", C, 0},
    {16, "Position", C, 0},
    {17, "Role", C, 0},
    {23, "League Level", C, 0},
    {503, "Batting PA", N, 0},
    {504, "Batting AB", N, 0},
    {526, "Batting AVG", N, 0},
    {527, "Batting OBP", N, 0},
    {528, "Batting SLG", N, 0},
    {533, "Batting OPS", N, 0},
    {511, "Batting HR", N, 0},
    {514, "Batting RBI", N, 0},
    {512, "Batting SB", N, 0},
    {536, "Batting VORP", N, 0},
    {601, "Pitching G", N, 0},
    {602, "Pitching GS", N, 0},
    {612, "Pitching IP", N, 0},
    {634, "Pitching ERA", N, 0},
    {603, "Pitching W", N, 0},
    {604, "Pitching L", N, 0},
    {607, "Pitching S", N, 0},
    {624, "Pitching BB", N, 0},
    {625, "Pitching K", N, 0},
    {648, "Pitching K/9", N, 0},
    {651, "Pitching VORP", N, 0},
    {104, "EYE", N, 1},
    {105, "K's", N, 1},
    {29, "Overall Rating", N, 1},
    {30, "Potential Rating", N, 1},
    {101, "CON", N, 1},
    {102, "GAP", N, 1},
    {103, "POW", N, 1},
    {104, "EYE", N, 1},
    {105, "K's", N, 1},
    {106, "CON vsL", N, 1},
    {107, "GAP vsL", N, 1},
    {108, "POW vsL", N, 1},
    {109, "EYE vsL", N, 1},
    {110, "K's vsL", N, 1},
    {111, "CON vsR", N, 1},
    {112, "GAP vsR", N, 1},
    {113, "POW vsR", N, 1},
    {114, "EYE vsR", N, 1},
    {115, "K's vsR", N, 1},
    {116, "CON Pot", N, 1},
    {117, "GAP Pot", N, 1},
    {118, "POW Pot", N, 1},
    {119, "EYE Pot", N, 1},
    {120, "K's Pot", N, 1},
    {401, "Speed", N, 1},
    {402, "Stealing", N, 1},
    {403, "Baserunning", N, 1},
    {201, "Stuff", N, 1},
    {203, "Control", N, 1},
    {202, "Movement", N, 1},
    {204, "Stuff vs. LHB", N, 1},
    {206, "Control vs. LHB", N, 1},
    {205, "Movement vs. LHB", N, 1},
    {207, "Stuff vs. RHB", N, 1},
    {209, "Control vs. RHB", N, 1},
    {208, "Movement vs. RHB", N, 1},
    {210, "Stuff Potential", N, 1},
    {212, "Control Potential", N, 1},
    {211, "Movement Potential", N, 1},
    {213, "Velocity", N, 0},
    {214, "Stamina", N, 1},
    {216, "Ground/Fly %", N, 0},
    {217, "Hold", N, 1},
    {301, "Infield Range", N, 1},
    {302, "Infield Arm", N, 1},
    {303, "Turn DP", N, 1},
    {304, "Infield Error", N, 1},
    {305, "Outfield Range", N, 1},
    {306, "Outfield Arm", N, 1},
    {307, "Outfield Error", N, 1},
    {308, "Catcher Arm", N, 1},
    {309, "Catcher Ability", N, 1},
    {311, "Fielding Rating at P", N, 1},
    {312, "Fielding Rating at C", N, 1},
    {313, "Fielding Rating at 1B", N, 1},
    {314, "Fielding Rating at 2B", N, 1},
    {315, "Fielding Rating at 3B", N, 1},
    {316, "Fielding Rating at SS", N, 1},
    {317, "Fielding Rating at LF", N, 1},
    {318, "Fielding Rating at CF", N, 1},
    {319, "Fielding Rating at RF", N, 1},
};

const FILTER_FIELD* find_filter_field(const FILTER_FIELD* fields, int32_t count, int32_t column_id)
{
    // A null array or a count of zero simply finds nothing. Records without a kind are passed
    // over, so the id -1 of the empty choice gives null, which callers take as "no field chosen".
    // The result points into the caller's array and is not to be deleted.
    for (int32_t i = 0; fields != nullptr && i < count; ++i)
        if (fields[i].column_id == column_id && fields[i].kind != FILTER_FIELD_NONE)
            return &fields[i];
    return nullptr;
}

// ---- Controls ----------------------------------------------------------------------------

WM_LIST_BOX* PLAYER_FILTER_DIALOG::make_list_box(int32_t code, bool highlighted, bool icons)
{
    const char* readout =
        icons ? (highlighted ? STYLE_DIALOG_LIST_BOX_READOUT_WITH_ICON_HIGHLIGHTED
                             : STYLE_DIALOG_LIST_BOX_READOUT_WITH_ICON)
              : (highlighted ? STYLE_DIALOG_LIST_BOX_READOUT_HIGHLIGHTED : STYLE_DIALOG_LIST_BOX_READOUT);
    auto* box = new (std::nothrow) WM_LIST_BOX(
        skin_style(icons ? STYLE_DIALOG_LIST_BOX_ITEM_WITH_ICON : STYLE_DIALOG_LIST_BOX_ITEM),
        skin_style(STYLE_DIALOG_LIST_BOX_POPUP), skin_style(readout), 0, 0, 99, 19, &list_callback, this, code,
        skin_style(icons ? STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON : STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
    // A list box without its popup could not be opened, so it counts as a failed one and is
    // deleted here. Callers then have a single case to test, a null result.
    if (box != nullptr && box->popup == nullptr) {
        delete box;
        return nullptr;
    }
    return box;
}

// Builds a list from two parallel arrays of count entries and selects the stored value. The lines
// after the null test use the box at once, so they rely on fail not returning control to them.
WM_LIST_BOX* PLAYER_FILTER_DIALOG::make_value_list(int32_t code, bool highlighted, const char* const* captions,
                                                   const int32_t* values, int32_t count, int32_t selected)
{
    WM_LIST_BOX* box = make_list_box(code, highlighted, false);
    if (box == nullptr)
        fail("create_condition_controls", "unable to create condition value list box");
    for (int32_t i = 0; i < count; ++i)
        box->add_item(captions[i], false, values[i]);
    box->select_by_value(selected, true);
    return box;
}

WM_LIST_BOX* PLAYER_FILTER_DIALOG::make_nationality_list(int32_t code, bool highlighted, int32_t selected)
{
    WM_LIST_BOX* box = make_list_box(code, highlighted, true);
    if (box == nullptr)
        fail("create_condition_controls", "unable to create condition value list box");
    // Every named nation of the current game's world, in the world's order.
    const WORLD* world = current_database != nullptr ? current_database->world : nullptr;
    // The world is tested in the loop condition, so without a loaded database or world the list is
    // simply left empty. Nations without a name are skipped because they would appear as blank
    // lines; the nation's id, not its index, becomes the stored value.
    for (int32_t i = 0; world != nullptr && i < world->nations.count; ++i) {
        const auto* nation = static_cast<const NATION*>(world->nations.get(i));
        if (nation == nullptr || nation->name.is_empty())
            continue;
        WM_BUTTON* item = box->add_item(nation->name.c_str(), false, nation->id);
        // A nation without a usable flag image stays in the list as plain text.
        if (item != nullptr && nation->flag_image != nullptr && nation->flag_image->has_pixels())
            wm_set_entry_line_icon(item, nation->flag_image);
    }
    box->select_by_value(selected, true);
    return box;
}

// Returns null when the allocation fails and leaves the message to the caller, unlike the list
// makers above, which call fail themselves.
WM_SCREEN_OBJECT* PLAYER_FILTER_DIALOG::make_text_edit(int32_t code, bool highlighted, const char* text,
                                                       int32_t maximum)
{
    auto* edit = new (std::nothrow)
        WM_TEXT_EDIT(skin_style(highlighted ? STYLE_DIALOG_TEXT_EDIT_HIGHLIGHTED : STYLE_DIALOG_TEXT_EDIT), 0, 0, 100,
                     int16_t(maximum), text, &handle_callback, this, code);
    // The working filter follows every keystroke.
    if (edit != nullptr)
        edit->report_changes = 1;
    return edit;
}

// Puts two value controls and the word "and" into a small grid of three columns that fills the
// value cell of row r. It takes over first and second: each ends up in the group or is deleted
// here, so the caller may not use them afterwards. The group itself belongs to the caller until
// place_value takes it.
WM_SCREEN_OBJECT* PLAYER_FILTER_DIALOG::make_between_group(int32_t r, WM_SCREEN_OBJECT* first,
                                                           WM_SCREEN_OBJECT* second)
{
    static const int16_t weights[] = {5, 2, 5};
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    condition_grid->get_cell_rect(4, r, &x1, &y1, &x2, &y2);
    // BLANK draws nothing; the group is shown so that its controls are.
        WM_STYLE_SET shown_blank;
        shown_blank.copy_from(skin_style(STYLE_BLANK));
        shown_blank.visible = 1;
        WM_STYLE_SET* blank = &shown_blank;
    // The far edges are never allowed to lie before the near ones, so an odd cell rectangle gives
    // an empty group and not one of negative size.
    auto* group = new (std::nothrow) WM_GRID(clamp16(x1), clamp16(y1), clamp16(std::max(x2, x1)),
                                             clamp16(std::max(y2, y1)), 0, 3, weights, blank, blank, nullptr, nullptr);
    if (group == nullptr)
        fail("create_condition_controls", "unable to create control grid");
    group->rows_per_page = 1;
    // The single row is stretched over the group's height. With a height of 20, a spacing of 3 and
    // border gaps of 1 and 1 the row gets 20 + 3 - 1 - 1 = 21.
    group->apply_row_height(group->height + group->style.y_spacing - group->style.border_bottom_gap -
                            group->style.border_top_gap);
    auto* between = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL_CENTRE_ALIGNED), 0, 0, 9, 9, "and");
    if (between == nullptr)
        fail("create_condition_controls", "unable to create between script");
    WM_SCREEN_OBJECT* parts[] = {first, between, second};
    for (int32_t c = 0; c < 3; ++c)
        if (group->set_cell_object(c, 0, parts[c]) == nullptr)
            delete parts[c];
    return group;
}

// Takes ownership in every case: the control goes into the value column of row r or is deleted.
// After the call the caller must not touch the pointer, whatever the result. Null is accepted and
// reported as false.
bool PLAYER_FILTER_DIALOG::place_value(int32_t r, WM_SCREEN_OBJECT* control)
{
    if (control == nullptr)
        return false;
    if (condition_grid->set_cell_object(4, r, control) == nullptr) {
        delete control;
        return false;
    }
    return true;
}

// ---- Value lists ----------------------------------------------------------------------

bool PLAYER_FILTER_DIALOG::populate_height_list_box(WM_LIST_BOX* list_box)
{
    static const char* const feet[] = {"5' 0\"", "5' 4\"", "5' 8\"", "6' 0\"", "6' 4\"", "6' 8\""};
    static const char* const inches[] = {"60 inches", "64 inches", "68 inches", "72 inches", "76 inches", "80 inches"};
    static const char* const metres[] = {"1.5 m", "1.6 m", "1.7 m", "1.8 m", "1.9 m", "2.0 m"};
    static const char* const centimetres[] = {"150 cm", "160 cm", "170 cm", "180 cm", "190 cm", "200 cm"};
    // Both value sets are centimetres, so a stored height keeps its meaning whichever unit is on
    // display: 6' 0" stores 183 and 1.8 m stores 180. Each set pairs by index with its two caption
    // arrays, so all must keep six entries.
    static const int32_t imperial[] = {152, 162, 173, 183, 194, 204};
    static const int32_t metric[] = {150, 160, 170, 180, 190, 200};
    // Checked before anything is added, so on failure the list is unchanged and the caller can
    // just delete it.
    if (height_unit < 0 || height_unit > 3) {
        error_msgbox("PLAYER_FILTER_DIALOG::populate_height_list_box - invalid height unit");
        return false;
    }
    const char* const* captions = height_unit == 0   ? feet
                                  : height_unit == 1 ? inches
                                  : height_unit == 2 ? metres
                                                     : centimetres;
    const int32_t* values = height_unit <= 1 ? imperial : metric;
    // The value -1 is the mark for a bound that is not set, the same one number_text turns into an
    // empty edit.
    list_box->add_item("0", false, -1);
    for (int32_t i = 0; i < 6; ++i)
        list_box->add_item(captions[i], false, values[i]);
    return true;
}

bool PLAYER_FILTER_DIALOG::populate_weight_list_box(WM_LIST_BOX* list_box)
{
    if (weight_unit < 0 || weight_unit > 2) {
        // The text names the height unit, as it always has.
        error_msgbox("PLAYER_FILTER_DIALOG::populate_weight_list_box - invalid height unit");
        return false;
    }
    // Every entry below stores pounds, whatever the caption says, so a filter does not depend on
    // the display unit.
    list_box->add_item("0", false, -1);
    char caption[32];
    if (weight_unit == 0) {
        for (int32_t kg = 40; kg <= 110; kg += 10) {
            std::snprintf(caption, sizeof caption, "%d kg", int(kg));
            // Rounded to the nearest pound: 40 kg is 88.18 and stores 88, 110 kg is 242.51 and
            // stores 243.
            list_box->add_item(caption, false, int32_t(std::lround(kg / 0.45359237)));
        }
    } else if (weight_unit == 1) {
        for (int32_t stone = 6; stone <= 18; stone += 2) {
            std::snprintf(caption, sizeof caption, "%d stone", int(stone));
            // Fourteen pounds to the stone, an exact conversion: 6 stone stores 84 and 18 stone
            // stores 252.
            list_box->add_item(caption, false, stone * 14);
        }
    } else {
        for (int32_t pounds = 90; pounds <= 230; pounds += 20) {
            std::snprintf(caption, sizeof caption, "%d Lb", int(pounds));
            list_box->add_item(caption, false, pounds);
        }
    }
    return true;
}

bool PLAYER_FILTER_DIALOG::populate_bats_list_box(WM_LIST_BOX* list_box)
{
    list_box->add_item("Right", false, 1);
    list_box->add_item("Left", false, 2);
    // A third value for batting only. Right and left have the same numbers in the throws list,
    // which lets both fields start from the same default of 1.
    list_box->add_item("Switch", false, 3);
    return true;
}

bool PLAYER_FILTER_DIALOG::populate_throws_list_box(WM_LIST_BOX* list_box)
{
    list_box->add_item("Right", false, 1);
    list_box->add_item("Left", false, 2);
    return true;
}

// ---- Rows -------------------------------------------------------------------------------------

bool PLAYER_FILTER_DIALOG::create_condition_controls(int32_t first, int32_t last, bool to_end)
{
    if (condition_grid == nullptr) {
        error_msgbox(message("create_condition_controls", "invalid grid").c_str());
        return false;
    }
    // Old controls are removed before new ones are made. With to_end the rows behind last are
    // emptied as well but not rebuilt: in a grid of 10 rows, first = 2 and last = 4 reset rows 2
    // to 9 and build rows 2 to 4. That is what is needed when the filter has become shorter.
    condition_grid->reset_rows(first, to_end ? condition_grid->row_count - 1 : last);
    for (int32_t r = std::max(first, 0); r <= last; ++r) {
        TABLE_FILTER_CONDITION condition;
        // A row without a stored condition is built from this blank one. build_row replaces a type
        // that the row's field does not offer, so the blank needs no valid operator.
        condition.type = 0;
        if (const TABLE_FILTER_CONDITION* stored = working_filter.get_condition(r))
            condition.copy_from(*stored);
        const TABLE_FILTER_CONDITION* next = working_filter.get_condition(r + 1);
        // Marks all members of an "Or" group, including its first row, whose own connective is not
        // "Or". If only row 1 is "Or", row 0 is highlighted through its successor, row 1 through
        // itself and row 2 not at all. A changed connective therefore alters the row above too,
        // and both have to be rebuilt.
        const bool highlighted = condition.logical_or || (next != nullptr && next->logical_or);
        const bool built = build_row(r, &condition, highlighted);
        // Stops at the first row that fails. Rows before it are built and stored; this one's
        // defaults are not stored, and the rows after it stay empty.
        if (!built)
            return false;
        // The defaults the row chose belong to the filter from now on.
        working_filter.set_condition(r, condition);
    }
    if (condition_grid->shown)
        condition_grid->show(false);
    return true;
}

// Fills one grid row from left to right: 0 enabled box, 1 connective, 2 field, 3 operator, 4
// value, 5 and 6 the two buttons. The condition is the caller's copy and is changed here where a
// default is needed; the caller stores it only on true. Each control's code is a base plus r, so
// controls cannot be moved to another row without being built again, and the bases must lie
// further apart than the highest row number.
bool PLAYER_FILTER_DIALOG::build_row(int32_t r, TABLE_FILTER_CONDITION* condition, bool highlighted)
{
    WM_GRID* grid = condition_grid;
    // 1. The enabled box.
    auto* enabled = new (std::nothrow)
        WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, "", &handle_callback, this, FILTER_ROW_ENABLED + r);
    if (enabled == nullptr)
        fail("create_condition_controls", "unable to create condition enabled check box");
    enabled->set_checked(condition->enabled != 0);
    if (grid->set_cell_object(0, r, enabled) == nullptr)
        delete enabled;
    grid->set_row_highlighted(int16_t(r), highlighted ? 1 : 0);

    // 2. The connective to the condition above.
    if (r > 0) {
        WM_LIST_BOX* connective = make_list_box(FILTER_ROW_CONNECTIVE + r, highlighted, false);
        if (connective == nullptr)
            fail("create_condition_controls", "unable to create condition logical or list box");
        connective->add_item("And", false, 0);
        connective->add_item("Or", false, 1);
        connective->select_by_value(condition->logical_or, true);
        if (grid->set_cell_object(1, r, connective) == nullptr)
            delete connective;
    }

    // 3. The field.
    WM_LIST_BOX* field_list = make_list_box(FILTER_ROW_FIELD + r, highlighted, false);
    if (field_list == nullptr)
        fail("create_condition_controls", "unable to create condition id list box");
    // Fields come from kind.fields and not from the player catalogue directly, and the lookup
    // below uses the same array, so whatever can be picked here can be found there.
    for (int32_t i = 0; i < field_count; ++i)
        field_list->add_item(kind.fields[i].label, false, kind.fields[i].column_id);
    field_list->select_by_value(condition->field_id, true);
    if (grid->set_cell_object(2, r, field_list) == nullptr)
        delete field_list;

    // 4. The operator, for a field with a kind.
    const FILTER_FIELD* field = find_filter_field(kind.fields, field_count, condition->field_id);
    // With the empty field chosen the operator and value cells stay empty, but the row still gets
    // its "-" and "+", so it can be removed or followed by another.
    if (field != nullptr) {
        WM_LIST_BOX* operators = make_list_box(FILTER_ROW_OPERATOR + r, highlighted, false);
        if (operators == nullptr)
            fail("create_condition_controls", "unable to create condition type list box");
        const OPERATOR_ITEM* items = nullptr;
        size_t count = 0;
        uint8_t fallback = TABLE_OPERATOR_IS;
        switch (field->kind) {
        case FILTER_FIELD_TEXT:
        case FILTER_FIELD_NATIONALITY:
            items = text_operators;
            count = std::size(text_operators);
            if (!offers(text_operators, condition->type))
                condition->type = TABLE_OPERATOR_IS;
            break;
        case FILTER_FIELD_NUMBER:
        case FILTER_FIELD_MEASURE:
            items = number_operators;
            count = std::size(number_operators);
            // The age column starts as a range, every other number or measure as a lower bound.
            // The fallback is used only when the type at hand is not a number operator: "Is"
            // carried over from a text field is kept, "Contains" is replaced.
            fallback = field->column_id == kind.age_column ? TABLE_OPERATOR_IS_BETWEEN : TABLE_OPERATOR_IS_AT_LEAST;
            if (!offers(number_operators, condition->type))
                condition->type = fallback;
            break;
        case FILTER_FIELD_CHOICE:
            items = choice_operators;
            count = std::size(choice_operators);
            if (!offers(choice_operators, condition->type))
                condition->type = TABLE_OPERATOR_IS;
            break;
        // find_filter_field never returns a record without a kind, so this is reached only by a
        // kind that has no operators assigned above. Adding a kind means adding a case here.
        default:
            fail("create_condition_controls", "invalid condition type, unable to create condition type list box");
        }
        for (size_t i = 0; i < count; ++i)
            operators->add_item(items[i].caption, false, items[i].value);
        operators->select_by_value(condition->type, true);
        if (grid->set_cell_object(3, r, operators) == nullptr)
            delete operators;

        // 5. The value controls: the field's id first, then its kind.
        bool failed = false;
        // A true result means the id has been dealt with, which includes a failure; failed tells
        // the two apart. The kind is consulted only when the id has no control of its own.
        if (!build_id_value_control(r, *field, condition, highlighted, &failed)) {
            const bool between = condition->type == TABLE_OPERATOR_IS_BETWEEN;
            if (field->kind == FILTER_FIELD_TEXT) {
                WM_SCREEN_OBJECT* edit =
                    make_text_edit(FILTER_ROW_TEXT + r, highlighted, condition->text.c_str(), text_edit_maximum);
                if (edit == nullptr)
                    fail("create_condition_controls", "unable to create condition string text_edit");
                place_value(r, edit);
            } else if (field->kind == FILTER_FIELD_NUMBER) {
                WM_SCREEN_OBJECT* first_edit =
                    make_text_edit(FILTER_ROW_FIRST_NUMBER + r, highlighted,
                                   number_text(field->column_id, condition->first_value).c_str(), number_edit_maximum);
                if (first_edit == nullptr)
                    fail("create_condition_controls", "unable to create condition value text edit");
                // The type decides the shape of the value cell: two edits for "Is Between", one
                // for the other operators. A change of operator therefore needs the row built
                // again, not just the new type stored.
                if (between) {
                    WM_SCREEN_OBJECT* second_edit = make_text_edit(
                        FILTER_ROW_SECOND_NUMBER + r, highlighted,
                        number_text(field->column_id, condition->second_value).c_str(), number_edit_maximum);
                    if (second_edit == nullptr)
                        fail("create_condition_controls", "unable to create condition secondary value text edit");
                    place_value(r, make_between_group(r, first_edit, second_edit));
                } else {
                    place_value(r, first_edit);
                }
            } else {
                // Choice, nationality and measure fields have to be handled by id before this
                // point. A new record of one of these kinds ends here until its id gets a case in
                // build_id_value_control.
                fail("create_condition_controls", "could not create condition value edit control");
            }
        }
        if (failed)
            return false;
    }

    // 6. "-" and "+".
    static const char* const captions[] = {"-", "+"};
    // For row 3 this puts "-" in column 5 with the code FILTER_ROW_REMOVE + 3 and "+" in column 6
    // with FILTER_ROW_ADD + 3.
    for (int32_t i = 0; i < 2; ++i) {
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON_NO_BORDER), 0, 0, -1, -1, captions[i], nullptr, &handle_callback,
                      this, (i == 0 ? FILTER_ROW_REMOVE : FILTER_ROW_ADD) + r, WM_BUTTON_EVENT_CLICK);
        if (button == nullptr)
            fail("create_condition_controls",
                 i == 0 ? "unable to create condition delete button" : "unable to create condition add button");
        if (grid->set_cell_object(5 + i, r, button) == nullptr)
            delete button;
    }
    return true;
}

// Builds the value control for columns that need more than a plain edit. Where a list has no "not
// set" entry, an unset value of -1 is replaced by a real choice in the condition itself, so that
// the filter agrees with what the list shows. Returns false only for ids it does not know, and
// then nothing has been changed.
bool PLAYER_FILTER_DIALOG::build_id_value_control(int32_t r, const FILTER_FIELD& field,
                                                  TABLE_FILTER_CONDITION* condition, bool highlighted, bool* failed)
{
    const bool between = condition->type == TABLE_OPERATOR_IS_BETWEEN;
    // A list that cannot be filled stops the build; the screen is redrawn
    // under the message.
    auto list_failed = [&](const char* what) {
        wm_redraw_all();
        error_msgbox(message("create_condition_controls", what).c_str());
        *failed = true;
        // True here says "dealt with", so build_row does not go on to build a control by kind; the
        // flag set above makes it give up the row.
        return true;
    };
    switch (field.column_id) {
    case COLUMN_NATIONALITY:
        // An exact match compares a nation picked by id, the other operators compare typed text.
        // The two are kept in separate members, and neither branch clears the other's, so
        // switching the operator back brings the earlier choice up again.
        if (condition->type == TABLE_OPERATOR_IS || condition->type == TABLE_OPERATOR_IS_NOT) {
            if (condition->first_value == -1.0)
                condition->first_value = 1.0;
            place_value(
                r, make_nationality_list(FILTER_ROW_FIRST_LIST + r, highlighted, list_value(condition->first_value)));
        } else {
            WM_SCREEN_OBJECT* edit =
                make_text_edit(FILTER_ROW_TEXT + r, highlighted, condition->text.c_str(), text_edit_maximum);
            if (edit == nullptr)
                fail("create_condition_controls", "unable to create condition string text_edit");
            place_value(r, edit);
        }
        return true;
    case COLUMN_HEIGHT:
    case COLUMN_WEIGHT: {
        const bool height = field.column_id == COLUMN_HEIGHT;
        // Only the lower bound of a height range gets a real default: 60 inches are 152.4 cm, and
        // 152 is the first height in the imperial list. The upper bound, and both bounds of a
        // weight, may stay at -1, which is the value of the "0" entry.
        if (height && between && condition->first_value == -1.0)
            condition->first_value = default_height;
        WM_LIST_BOX* first_list = make_list_box(FILTER_ROW_FIRST_LIST + r, highlighted, false);
        if (first_list == nullptr)
            fail("create_condition_controls", "unable to create condition value list box");
        if (!(height ? populate_height_list_box(first_list) : populate_weight_list_box(first_list))) {
            // The list is not in the grid yet, so nothing else would delete it.
            delete first_list;
            return list_failed(height ? "unable to populate height list box" : "unable to populate weight list box");
        }
        first_list->select_by_value(list_value(condition->first_value), true);
        if (!between) {
            place_value(r, first_list);
            return true;
        }
        // Filling the second list needs no test of its own, because the same unit has just been
        // accepted for the first.
        WM_LIST_BOX* second_list = make_list_box(FILTER_ROW_SECOND_LIST + r, highlighted, false);
        if (second_list == nullptr)
            fail("create_condition_controls", "unable to create condition secondary value list box");
        (height ? populate_height_list_box : populate_weight_list_box)(second_list);
        second_list->select_by_value(list_value(condition->second_value), true);
        place_value(r, make_between_group(r, first_list, second_list));
        return true;
    }
    case COLUMN_BATS:
    case COLUMN_THROWS: {
        if (condition->first_value == -1.0)
            condition->first_value = 1.0;
        WM_LIST_BOX* list = make_list_box(FILTER_ROW_FIRST_LIST + r, highlighted, false);
        if (list == nullptr)
            fail("create_condition_controls", field.column_id == COLUMN_BATS
                                                  ? "unable to create condition value list box for bats"
                                                  : "unable to create condition value list box for throws");
        if (field.column_id == COLUMN_BATS)
            populate_bats_list_box(list);
        else
            populate_throws_list_box(list);
        list->select_by_value(list_value(condition->first_value), true);
        place_value(r, list);
        return true;
    }
    case COLUMN_POSITION:
    case COLUMN_ROLE:
    case COLUMN_LEAGUE_LEVEL: {
        const bool role = field.column_id == COLUMN_ROLE;
        // The first entry of each list: "Starter" for a role, "Pitcher" for a position and "MLB
        // Level" for a league level.
        if (condition->first_value == -1.0)
            condition->first_value = role ? 11.0 : 1.0;
        if (field.column_id == COLUMN_POSITION)
            place_value(r, make_value_list(FILTER_ROW_FIRST_LIST + r, highlighted, position_captions, position_values,
                                           int32_t(std::size(position_values)), list_value(condition->first_value)));
        else if (role)
            place_value(r, make_value_list(FILTER_ROW_FIRST_LIST + r, highlighted, role_captions, role_values,
                                           int32_t(std::size(role_values)), list_value(condition->first_value)));
        else
            place_value(r, make_value_list(FILTER_ROW_FIRST_LIST + r, highlighted, level_captions, level_values,
                                           int32_t(std::size(level_values)), list_value(condition->first_value)));
        return true;
    }
    default:
        return false;
    }
}

std::string PLAYER_FILTER_DIALOG::number_text(int32_t column_id, double value) const
{
    // -1 stands for "not set" and is shown as an empty edit, so an actual value of -1 cannot be
    // displayed. Infinities and NaN are caught here as well; a NaN would pass through the clamp
    // below and make the cast undefined.
    if (value == -1.0 || !std::isfinite(value))
        return "";
    switch (column_id) {
    // The batting rates AVG, OBP, SLG and OPS are shown with three decimals.
    case 526:
    case 527:
    case 528:
    case 533:
        return decimal_to_text(3, value);
    // Batting VORP, ERA, K/9 and pitching VORP are shown with two decimals.
    case 536:
    case 634:
    case 648:
    case 651:
        return decimal_to_text(2, value);
    default:
        // All other columns are shown as whole numbers with the fraction cut off, so 162.7 appears
        // as 162. The clamp must come before the cast: 1e12 becomes 2147483647, where a direct
        // cast would be undefined. Only the text is affected, the stored value stays as it is.
        return int_to_text(int32_t(std::clamp(value, -2147483648.0, 2147483647.0)));
    }
}
