// The nation page's state and city dialogs: each "OK" reads the typed
// fields and hands them to one checked edit of the model
// (model/world/nation_edits.h), which refuses what does not fit.

#include <cstdlib>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/world/geography.h"
#include "model/world/nation_edits.h"
#include "model/world/world.h"
#include "pages/world/nation_page.h"
#include "platform/number_texts.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"

namespace {

// Opens the dialogs that add or edit a state or a city of the shown nation, and turns what was
// typed into one edit of the model. handle_dialog_command receives the button codes, checks the
// commissioner's rights and passes on to an open or a confirm method. An open method adds the
// fields in a fixed order and keeps the dialog in nation_page_dialog; the matching confirm method
// reads them back from there by row number. A confirm that answers WM_RESULT_NONE leaves the
// dialog up for another try, while WM_RESULT_REMOVE_POPUP takes it away, and nation_page_dialog is
// cleared first.
constexpr const char* NOT_SET_ZONE = "99";

// The codes one dialog's buttons send back. Adding and editing have separate sets, so
// handle_dialog_command can tell the two apart from the code alone, with no mode kept in the page.
struct DIALOG_CODES {
    int32_t help;
    int32_t ok;
    int32_t cancel;
};
constexpr DIALOG_CODES ADD_STATE_CODES = {NATION_CODE_ADD_STATE_HELP, NATION_CODE_ADD_STATE_OK,
                                          NATION_CODE_ADD_STATE_CANCEL};
constexpr DIALOG_CODES EDIT_STATE_CODES = {NATION_CODE_EDIT_STATE_HELP, NATION_CODE_EDIT_STATE_OK,
                                           NATION_CODE_EDIT_STATE_CANCEL};
constexpr DIALOG_CODES ADD_CITY_CODES = {NATION_CODE_ADD_CITY_HELP, NATION_CODE_ADD_CITY_OK,
                                         NATION_CODE_ADD_CITY_CANCEL};
constexpr DIALOG_CODES EDIT_CITY_CODES = {NATION_CODE_EDIT_CITY_HELP, NATION_CODE_EDIT_CITY_OK,
                                          NATION_CODE_EDIT_CITY_CANCEL};

// The fields in the order the dialogs add them.
enum STATE_FIELD : int32_t { STATE_NAME, STATE_ABBREVIATION, STATE_ZONE, STATE_DST };
// The values are the row numbers given to field_text: CITY_STATE is 1, and CITY_DST, added last by
// add_dst_field, is 7. A new field needs its entry here at the same place as its add_field call in
// both branches of open_city_dialog, or the confirm method reads the wrong rows.
enum CITY_FIELD : int32_t {
    CITY_NAME,
    CITY_STATE,
    CITY_POPULATION,
    CITY_LATITUDE,
    CITY_LONGITUDE,
    CITY_ALTITUDE,
    CITY_ZONE,
    CITY_DST
};

// Null when no database is loaded; the callers test for that before they use the world.
WORLD* page_world() { return current_database ? current_database->world : nullptr; }

void show_error(const char* text)
{
    show_message_box_with_help(0, -1, "Error", text);
}

// A field's text, blanks trimmed at both ends.
std::string field_text(const ENTER_MULTI_TEXT_DIALOG& dialog, int32_t row)
{
    KELM_STRING value;
    if (!dialog.get_value(row, &value))
        return "";
    // Trimming makes a name of blanks only come out empty, so it counts as no name, and lets " 1 "
    // pass the exact comparison with "1" for daylight saving.
    value.trim_right();
    value.trim_left();
    // The result is a std::string, so the text outlives the local value it is taken from.
    return value.c_str();
}

// The leading numbers of a typed text; 0 when it does not begin with one.
int64_t leading_integer(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }
// Reading stops at the first character that does not fit: "12.5 N" gives 12.5. Words such as "nan"
// and "inf" are numbers to strtod too, and a number too large comes back as infinity.
double leading_decimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
// A time zone read as typed; a number no float holds is no zone at all.
float leading_zone(const std::string& text)
{
    const double zone = leading_decimal(text);
    // The range test comes before the cast to float, so an infinite or huge value is never
    // converted, and NaN fails both comparisons. The limits are exclusive: 999.5 is kept, 1000
    // becomes TIME_ZONE_NOT_SET. An emptied field reads as 0 and is therefore zone 0, not an unset
    // one.
    return zone > -1000.0 && zone < 1000.0 ? float(zone) : TIME_ZONE_NOT_SET;
}

// Null when memory runs out; the failure is logged here, so the open methods just return. The
// button codes travel through page_event_callback.
ENTER_MULTI_TEXT_DIALOG* make_dialog(const char* title, const DIALOG_CODES& codes)
{
    auto* dialog = new (std::nothrow) ENTER_MULTI_TEXT_DIALOG(0, 0, title, codes.help, 0, codes.ok, 0, codes.cancel,
                                                              0, &page_event_callback);
    if (!dialog)
        log_failed_widget("ENTER_MULTI_TEXT_DIALOG", "it could not be made");
    return dialog;
}

void add_field(ENTER_MULTI_TEXT_DIALOG* dialog, const char* label, const char* value)
{
    // The row a field gets follows from the order of these calls, which is why the label is never
    // used to find it again.
    add_multi_text_field(label, nullptr, &dialog->fields, value, MULTI_TEXT_FIELD::TEXT);
}

std::string two_decimals(double value)
{
    return double_to_text_2(value);
}

// Words a refused city edit. The adding flag matters only for an unknown state, where the longer
// text also mentions cancelling. Results without a case of their own get the general text, so a
// new result of the model should have its case added here.
const char* edit_result_text(GEOGRAPHY_EDIT_RESULT result, bool adding)
{
    switch (result) {
    case GEOGRAPHY_EDIT_NO_NAME: return "Please enter a name for the city.";
    case GEOGRAPHY_EDIT_NO_STATE:
        return adding ? "State not found! Please enter the name of an existing state or cancel."
                      : "Please enter a valid state.";
    case GEOGRAPHY_EDIT_BAD_ALTITUDE:
        return "Please enter an altitude from -128 to 127 (in steps of 500 m).";
    case GEOGRAPHY_EDIT_BAD_POPULATION: return "Please enter a population from 0 to 100,000,000.";
    case GEOGRAPHY_EDIT_BAD_COORDINATES:
        return "Please enter a latitude from -90 to 90 and a longitude from -180 to 180.";
    default: return "Invalid nation object.";
    }
}

}  // namespace

// Answers the page for the dialog codes: opening returns WM_RESULT_NONE, and the confirm methods
// decide for themselves whether the popup goes.
int32_t NATION_PAGE::handle_dialog_command(int32_t code)
{
    // The dialogs change the world: the rights are asked again at every
    // command, not only when the buttons were offered.
    if (!user_is_commissioner()) {
        // Without the rights a dialog still up is dropped and nothing it holds is applied. The
        // four opening codes come from the page, before there is a popup, so they answer
        // WM_RESULT_NONE; the other codes come from a dialog, which has to be removed.
        nation_page_dialog = nullptr;
        return code == NATION_CODE_ADD_STATE || code == NATION_CODE_ADD_CITY || code == NATION_CODE_EDIT_CITY ||
                       code == NATION_CODE_EDIT_STATE
                   ? WM_RESULT_NONE
                   : WM_RESULT_REMOVE_POPUP;
    }
    switch (code) {
    case NATION_CODE_ADD_STATE: open_state_dialog(false); return WM_RESULT_NONE;
    case NATION_CODE_EDIT_STATE: open_state_dialog(true); return WM_RESULT_NONE;
    case NATION_CODE_ADD_CITY: open_city_dialog(false); return WM_RESULT_NONE;
    case NATION_CODE_EDIT_CITY: open_city_dialog(true); return WM_RESULT_NONE;
    case NATION_CODE_ADD_STATE_OK: return confirm_state_dialog(false);
    case NATION_CODE_EDIT_STATE_OK: return confirm_state_dialog(true);
    case NATION_CODE_ADD_CITY_OK: return confirm_city_dialog(false);
    case NATION_CODE_EDIT_CITY_OK: return confirm_city_dialog(true);
    case NATION_CODE_ADD_STATE_CANCEL:
    case NATION_CODE_ADD_CITY_CANCEL:
    case NATION_CODE_EDIT_CITY_CANCEL:
    // Cancel only forgets the pointer; the returned result is what removes the dialog from the
    // screen.
    case NATION_CODE_EDIT_STATE_CANCEL: nation_page_dialog = nullptr; return WM_RESULT_REMOVE_POPUP;
    default: return WM_RESULT_NONE;  // the dialogs' Help
    }
}

// Fills and shows the state dialog. An edit with nothing valid selected ends silently, where the
// city dialog shows an error instead.
void NATION_PAGE::open_state_dialog(bool edit)
{
    WORLD* world = page_world();
    // Looked up only for an edit, so state stays null when adding, and each later use of it is
    // guarded by the edit flag.
    STATE* state = edit && world ? world->get_state(selected_state_id) : nullptr;
    // The selection is kept as an id, so it may name a state that is gone or one of another
    // nation; either is refused before a field is read.
    if (edit && (!state || state->nation != shown_nation()))
        return;
    const std::string title = edit ? "Edit State (#" + std::string(long_to_text(state->id)) + ")" : "Add state";
    ENTER_MULTI_TEXT_DIALOG* dialog = make_dialog(title.c_str(), edit ? EDIT_STATE_CODES : ADD_STATE_CODES);
    if (!dialog)
        return;
    add_field(dialog, "Name", edit ? state->name.c_str() : "");
    add_field(dialog, "Abbreviation", edit ? state->abbreviation.c_str() : "");
    // The text made by two_decimals lives only until the end of this statement, which is long
    // enough for the call.
    add_field(dialog, "Time zone", edit ? two_decimals(state->get_time_zone()).c_str() : NOT_SET_ZONE);
    // Stored before add_dst_field runs, since that method is not handed the dialog. It also adds
    // the last row, so it must follow the other fields, and create_fields must come after them
    // all.
    nation_page_dialog = dialog;
    add_dst_field(edit && state->get_observes_dst());
    dialog->create_fields();
    add_screen_object(false, dialog);
    dialog->show(true);
}

// Fills and shows the city dialog. An edit starts from the selected city's values; an addition
// starts blank except for the state and the time zone.
void NATION_PAGE::open_city_dialog(bool edit)
{
    WORLD* world = page_world();
    CITY* city = edit && world ? world->find_city_by_id(selected_city_id) : nullptr;
    if (edit && (!city || city->nation != shown_nation())) {
        show_error("Please select a city to edit.");
        return;
    }
    ENTER_MULTI_TEXT_DIALOG* dialog = make_dialog(edit ? "Edit city" : "Add city", edit ? EDIT_CITY_CODES : ADD_CITY_CODES);
    if (!dialog)
        return;
    const STATE* selected_state = world ? world->get_state(selected_state_id) : nullptr;
    if (edit) {
        add_field(dialog, "Name", city->name.c_str());
        // A city may have no state; its field is then left blank rather than read through a null
        // pointer.
        add_field(dialog, "State", city->state ? city->state->name.c_str() : "");
        add_field(dialog, "Population", long_to_text(city->population));
        add_field(dialog, "Latitude", two_decimals(city->latitude).c_str());
        add_field(dialog, "Longitude", two_decimals(city->longitude).c_str());
        // The step is shown as a signed byte, in the same range of -128 to 127 that the error text
        // names: a stored 200 would appear as -56.
        const int8_t altitude = int8_t(city->altitude);
        add_field(dialog, "Altitude", char_to_text(altitude));
        add_field(dialog, "Time zone", two_decimals(city->get_time_zone()).c_str());
    } else {
        add_field(dialog, "Name", "");
        // A state selected on the page is offered as the new city's state. It goes in by name,
        // because the confirm method passes a name and leaves finding the state to the model.
        add_field(dialog, "State", selected_state ? selected_state->name.c_str() : "");
        for (const char* label : {"Population", "Latitude", "Longitude", "Altitude"})
            add_field(dialog, label, "");
        add_field(dialog, "Time zone", NOT_SET_ZONE);
    }
    nation_page_dialog = dialog;
    add_dst_field(edit && city->get_observes_dst());
    dialog->create_fields();
    add_screen_object(false, dialog);
    dialog->show(true);
}

// Applies the state dialog. Only one of edit_state and add_state_to_nation runs, chosen by the
// flag that came with the button code.
int32_t NATION_PAGE::confirm_state_dialog(bool edit)
{
    const ENTER_MULTI_TEXT_DIALOG* dialog = nation_page_dialog;
    WORLD* world = page_world();
    NATION* nation = shown_nation();
    if (!dialog || !world || !nation)
        return WM_RESULT_NONE;
    STATE* state = edit ? world->get_state(selected_state_id) : nullptr;
    // The state is looked up again, as it may have gone while the dialog was open. Nothing is left
    // to edit then, so the dialog closes and the page is refreshed.
    if (edit && (!state || state->nation != nation)) {
        nation_page_dialog = nullptr;
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    }
    // Both texts are held in locals because the pointers from c_str() must stay valid until the
    // edit below has run. The zone and the daylight saving flag are worked out at once and need no
    // such holder.
    const std::string name = field_text(*dialog, STATE_NAME);
    const std::string abbreviation = field_text(*dialog, STATE_ABBREVIATION);
    const STATE_FIELDS fields{.name = name.c_str(),
                              .abbreviation = abbreviation.c_str(),
                              .time_zone = leading_zone(field_text(*dialog, STATE_ZONE)),
                              .observes_dst = field_text(*dialog, STATE_DST) == "1"};
    STATE* added = nullptr;
    const GEOGRAPHY_EDIT_RESULT result =
        edit ? edit_state(*state, fields) : add_state_to_nation(*world, *nation, fields, &added);
    // Answering WM_RESULT_NONE without clearing nation_page_dialog keeps the dialog and its typed
    // text for another OK.
    if (result == GEOGRAPHY_EDIT_NO_NAME) {
        show_error("Please enter a name for the state.");
        return WM_RESULT_NONE;
    }
    // Set only by an addition, so an edit leaves the selection as it was. The new state becomes
    // the selected one before the refresh.
    if (added)
        selected_state_id = added->id;
    nation_page_dialog = nullptr;
    request_refresh();
    return WM_RESULT_REMOVE_POPUP;
}

// Applies the city dialog. Any refusal by the model keeps the dialog open with its message; a
// missing world, nation or city closes it, because typing again could not help.
int32_t NATION_PAGE::confirm_city_dialog(bool edit)
{
    const ENTER_MULTI_TEXT_DIALOG* dialog = nation_page_dialog;
    if (!dialog)
        return WM_RESULT_NONE;
    const std::string name = field_text(*dialog, CITY_NAME);
    // Tested early only when adding. An edit passes its empty name on to edit_city, and a refusal
    // is then worded by edit_result_text.
    if (name.empty() && !edit) {
        show_error("Please enter a name for the city.");
        return WM_RESULT_NONE;
    }
    WORLD* world = page_world();
    NATION* nation = shown_nation();
    CITY* city = edit && world ? world->find_city_by_id(selected_city_id) : nullptr;
    if (!world || !nation || (edit && (!city || city->nation != nation))) {
        show_error("Invalid nation object.");
        nation_page_dialog = nullptr;
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    }
    const std::string state_name = field_text(*dialog, CITY_STATE);
    // The numbers are passed on in wide types, so the model can check the range before anything is
    // narrowed. A population with too many digits is held at the int64_t limit by strtoll instead
    // of wrapping round. For daylight saving only the exact text "1" counts as yes.
    const CITY_FIELDS fields{.name = name.c_str(),
                             .state_name = state_name.c_str(),
                             .population = leading_integer(field_text(*dialog, CITY_POPULATION)),
                             .latitude = leading_decimal(field_text(*dialog, CITY_LATITUDE)),
                             .longitude = leading_decimal(field_text(*dialog, CITY_LONGITUDE)),
                             .altitude_step = leading_integer(field_text(*dialog, CITY_ALTITUDE)),
                             .time_zone = leading_zone(field_text(*dialog, CITY_ZONE)),
                             .observes_dst = field_text(*dialog, CITY_DST) == "1"};
    CITY* added = nullptr;
    const GEOGRAPHY_EDIT_RESULT result =
        edit ? edit_city(*world, *city, fields) : add_city_to_nation(*world, *nation, fields, &added);
    if (result != GEOGRAPHY_EDIT_DONE) {
        show_error(edit_result_text(result, !edit));
        return WM_RESULT_NONE;
    }
    if (added)
        selected_city_id = added->id;
    nation_page_dialog = nullptr;
    request_refresh();
    return WM_RESULT_REMOVE_POPUP;
}
