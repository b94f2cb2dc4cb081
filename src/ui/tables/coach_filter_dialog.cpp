/*
 * Fits the shared PLAYER_FILTER_DIALOG to coach lists by giving it a field table and overriding
 * its virtual methods. The constructor hands coach_kind and a font-scaled size to the base class
 * and then calls start. The overrides supply the templates, the row count, the value controls and
 * the conversion between numbers and text. A chosen template comes back as a menu code and is
 * turned into conditions in working_filter. The field table, the templates and the control builder
 * have to agree on the column ids.
 */
#include "ui/tables/coach_filter_dialog.h"

#include <algorithm>
#include <string>

#include "model/player/rating_scale.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/app/app_settings.h"
#include "ui/skin_names.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t T = FILTER_FIELD_TEXT;
constexpr int32_t N = FILTER_FIELD_NUMBER;

// These ids must match the column ids in coach_filter_fields: the code below picks controls and
// builds conditions by them.
enum : int32_t {
    COLUMN_POSITION = 1001,
    COLUMN_AGE = 1009,
    COLUMN_NATIONALITY = 1011,
    COLUMN_EXPERIENCE = 1101,
};

// Has static storage, so it and the field table it points to outlive every dialog built from them.
const FILTER_DIALOG_KIND coach_kind = {"COACH_FILTER_DIALOG", "COACH FILTER", COACH_FILTER_DIALOG_HELP_ID,
                                       coach_filter_fields, COACH_FILTER_FIELD_COUNT, COLUMN_AGE};

// The skin's player filter size, grown by the font size setting; a setting
// far outside its range cannot make the size absurd.
int16_t coach_dialog_size(const char* constant)
{
    // Local and reset to -1 on each call, so no size is remembered here from one dialog to the
    // next.
    int16_t cached = -1;
    const int32_t base = std::max<int32_t>(get_skin_constant(constant, &wm_skin, &cached), 0);
    // Limited before the multiplication, so an extreme setting cannot overflow it. With a base of
    // 600, a setting of 2 gives 680, and 1000000 counts as 8 steps and gives 920.
    const int32_t steps = std::clamp<int32_t>(gs_font_size_modifier, -8, 8);
    return int16_t(std::clamp<int32_t>(base + COACH_FILTER_DIALOG_FONT_STEP * steps, 0, INT16_MAX));
}

}  // namespace

// The first entry, with id -1 and no caption, stands for no field and is included in
// COACH_FILTER_FIELD_COUNT. Change the count along with the entries: too many do not compile, but
// too few leave value-initialised entries at the end without an error.
const FILTER_FIELD coach_filter_fields[COACH_FILTER_FIELD_COUNT] = {
    {-1, "", FILTER_FIELD_NONE, 0},
    {1007, "First Name", T, 0},
    {1006, "Last Name", T, 0},
    {1001, "Position", FILTER_FIELD_CHOICE, 0},
    {1004, "Name", T, 0},
    {1005, "Nickname", T, 0},
    {1009, "Age", N, 0},
    {1010, "City of Birth", T, 0},
    {1011, "Nationality", FILTER_FIELD_NATIONALITY, 0},
    {1012, "Team", T, 0},
    {1014, "League", T, 0},
    {1101, "Experience", N, 0},
    {1201, "Scout Majors", N, 1},
    {1202, "Scout Minors", N, 1},
    {1203, "Scout International", N, 1},
    {1204, "Scout Amateurs", N, 1},
    {1301, "Teach Hitting", N, 1},
    {1302, "Teach Pitching", N, 1},
    {1303, "Teach Fielding", N, 1},
    {1304, "Handle Veterans", N, 1},
    {1305, "Handle Rookies", N, 1},
    {1306, "Handle Players", N, 1},
    {1401, "Heal Legs", N, 1},
    {1402, "Heal Arms", N, 1},
    {1403, "Heal Back", N, 1},
    {1405, "Heal Rest", N, 1},
};

COACH_FILTER_DIALOG::COACH_FILTER_DIALOG(TABLE* table_to_edit, uint8_t option_bits, void* ok_owner,
                                         void* cancel_owner, WM_EVENT_CALLBACK owner_callback)
    : PLAYER_FILTER_DIALOG(coach_kind, coach_dialog_size(CONSTANT_PLAYER_FILTER_DIALOG_WIDTH),
                           coach_dialog_size(CONSTANT_PLAYER_FILTER_DIALOG_HEIGHT), ok_owner, cancel_owner,
                           owner_callback)
{
    // Called here and not left to the base constructor, because virtual calls reach the overrides
    // of this class only once the base part is complete.
    start(table_to_edit, option_bits);
}

COACH_FILTER_DIALOG::~COACH_FILTER_DIALOG() = default;

int32_t COACH_FILTER_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (dialog == nullptr) {
        error_msgbox("COACH_FILTER_DIALOG::handle_callback - invalid player filter dialog");
        return 0;
    }
    return PLAYER_FILTER_DIALOG::handle_callback(sender, dialog, code);
}

int32_t COACH_FILTER_DIALOG::visible_rows() const
{
    return COACH_FILTER_DIALOG_ROWS;
}

bool COACH_FILTER_DIALOG::offers_attributes() const
{
    return false;
}

// The position of a caption sets its menu code, and apply_template subtracts FILTER_TEMPLATE_BASE
// to get it back. Both caption arrays must therefore keep the same order.
void COACH_FILTER_DIALOG::add_templates(WM_MENU* menu)
{
    static const char* const captions[] = {"Experienced Coaches", "Experienced Scouts", "Experienced Team Trainers"};
    for (int32_t i = 0; i < 3; ++i)
        menu->popup->add_item(&PLAYER_FILTER_DIALOG::handle_callback, this, FILTER_TEMPLATE_BASE + i, false,
                              captions[i]);
}

// Replaces the whole working filter, not just parts of it. "Experienced Scouts" is n = 1 and gives
// five conditions: experience of at least 11, then the four scouting skills at the least rating. A
// code outside the three templates returns false and leaves the filter untouched.
bool COACH_FILTER_DIALOG::apply_template(int32_t code)
{
    static const char* const captions[] = {"Experienced Coaches", "Experienced Scouts", "Experienced Team Trainers"};
    static const int16_t coaches[] = {1301, 1302, 1303, 1304, 1305, 1306};
    static const int16_t scouts[] = {1201, 1202, 1203, 1204};
    static const int16_t trainers[] = {1402, 1401, 1403, 1405};
    const int32_t n = code - FILTER_TEMPLATE_BASE;
    if (n < 0 || n >= 3)
        return false;
    const int16_t* skills = n == 0 ? coaches : n == 1 ? scouts : trainers;
    // The pointer above carries no length, so these counts must follow the arrays: six skills for
    // coaches, four for each of the others.
    const int32_t skill_count = n == 0 ? 6 : 4;
    // Rating 101 on the scale the coach lists show: the threshold means the
    // same whichever scale the user chose.
    const double least_rating = get_rating_on_scale(101, get_rating_display_scales().staff);

    working_filter.clear();
    working_filter.name.set(captions[n]);
    TABLE_FILTER_CONDITION condition = empty_filter_condition();
    condition.type = TABLE_OPERATOR_IS_AT_LEAST;
    condition.enabled = 1;
    condition.field_id = COLUMN_EXPERIENCE;
    condition.first_value = 11.0;
    working_filter.add_condition(condition);
    // Only the field and the value change from here on; the operator and the enabled mark carry
    // over from the experience condition.
    for (int32_t i = 0; i < skill_count; ++i) {
        condition.field_id = skills[i];
        condition.first_value = least_rating;
        working_filter.add_condition(condition);
    }
    return true;
}

// Returns true when it has placed a control for the row; false means the field is neither position
// nor nationality and nothing was built.
bool COACH_FILTER_DIALOG::build_id_value_control(int32_t r, const FILTER_FIELD& field,
                                                 TABLE_FILTER_CONDITION* condition, bool highlighted, bool*)
{
    // A value beyond the 32-bit range (a damaged file) selects nothing.
    const double first = condition->first_value;
    // Converting an out-of-range double to int32_t is undefined, so the range is tested first. NaN
    // fails both comparisons and also ends up as INT32_MIN.
    const int32_t selected = first >= -2147483648.0 && first <= 2147483647.0 ? int32_t(first) : INT32_MIN;
    if (field.column_id == COLUMN_POSITION) {
        static const int32_t jobs[] = {1, 3, 4, 5, 7, 8};
        // Copied: the role texts come from a ring of three.
        std::string texts[std::size(jobs)];
        const char* captions[std::size(jobs)];
        for (size_t i = 0; i < std::size(jobs); ++i) {
            texts[i] = coach_role_text(jobs[i]);
            // Points into texts[i], so that string must not change before make_value_list has run.
            captions[i] = texts[i].c_str();
        }
        // -1 stays: no position is selected.
        place_value(r, make_value_list(FILTER_ROW_FIRST_LIST + r, highlighted, captions, jobs, int32_t(std::size(jobs)),
                                       selected));
        return true;
    }
    if (field.column_id == COLUMN_NATIONALITY) {
        // These two operators compare with one nationality id and get a list; the others work on
        // condition->text and get an edit box.
        if (condition->type == TABLE_OPERATOR_IS || condition->type == TABLE_OPERATOR_IS_NOT) {
            place_value(r, make_nationality_list(FILTER_ROW_FIRST_LIST + r, highlighted, selected));
        } else {
            WM_SCREEN_OBJECT* edit = make_text_edit(FILTER_ROW_TEXT + r, highlighted, condition->text.c_str(), 255);
            if (edit == nullptr)
                fail("create_condition_controls", "unable to create condition string text_edit");
            place_value(r, edit);
        }
        return true;
    }
    return false;
}

std::string COACH_FILTER_DIALOG::number_text(int32_t, double value) const
{
    // Written as a negated range test so that NaN gives an empty text too.
    if (!(value >= -2147483648.0 && value <= 2147483647.0))
        return "";
    const int32_t whole = int32_t(value);
    // The fraction is cut before this test, so 12.9 shows "12", and -1.5 becomes -1 and shows
    // nothing.
    return whole == -1 ? "" : int_to_text(whole);
}

double COACH_FILTER_DIALOG::read_number(const char* text) const
{
    return read_filter_whole_number(text);
}
