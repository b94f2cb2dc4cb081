// The world-wide option rows shared by the game setup page's views and the
// new-game page's "Game Options" view, and the tables of those views.

#include "pages/game_setup/world_option_rows.h"

#include "pages/game_setup/game_setup_page.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/new_game_options.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "model/world/world.h"
#include "model/world/world_options.h"
#include "model/world/world_settings.h"
#include "platform/folder.h"

// Turns a world's options into rows of settings grids and gives each view a SETTINGS_TAB that
// pairs a build function with a table of SETTINGS_ROW entries. A row joins a code and label to
// function pointers: a getter for the value shown, a setter that stores and reports back, and
// optional tests for whether the row is shown or enabled. The build functions turn the shown rows
// into lines of cells and add those to the grid once its begin has succeeded. The state behind the
// rows is shared: the world reached through the context's database, the database's own switches,
// the global complexity and the beard lists. On the setup page some setters go on to update the
// loaded world after storing; on the new-game page they only store.
WORLD* world_of(const SETTINGS_CONTEXT& context)
{
    return context.database ? context.database->world : nullptr;
}

// Counts a league only if its slot is filled and it is not marked deleted, so a world whose
// leagues are all deleted still counts as holding none. A null world gives false rather than true:
// rows enabled through world_has_no_league then stay disabled when there is no world to change.
bool world_holds_no_league(const WORLD* world)
{
    if (!world)
        return false;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i)); league && !league->deleted)
            return false;
    return true;
}

namespace {

// Tells the setup page, with its world in play, from the other pages. Setters ask this before
// follow-up work such as refreshing league values or clearing evaluation markers, which the
// new-game page must not start.
bool running_game(const SETTINGS_CONTEXT& context)
{
    return context.page == SETTINGS_PAGE::SETUP;
}

// ---- Choice lists: the items in display order with their stored values.

struct CODE_TEXT {
    // Points at a string literal, so the pointer can be handed on to the choices without copying
    // the text.
    const char* text;
    // What is written to the settings when the item is picked. It need not follow the item's
    // position: the first item of OVERALL_DISPLAY_CODES stores 2, the second 0.
    int32_t value;
};

// Makes one plain function per table, so a row can hold it as its choices pointer with no captured
// state. LIST is a reference template argument and must therefore name an object with static
// storage, such as the constexpr tables below. Items are appended in table order and whatever is
// already in out stays.
template <const auto& LIST>
void choices_of(const SETTINGS_CONTEXT&, OPTION_CHOICES* out)
{
    for (const CODE_TEXT& item : LIST)
        out->push_back(OPTION_CHOICE{item.text, item.value});
}

// Shared by the actual, potential, other and staff scales on both pages, so an item added or
// removed here changes all of those lists together.
constexpr CODE_TEXT SCALE_CODES[] = {
    {"None displayed", SCALE_NONE}, {"1 to 5", SCALE_1_TO_5},     {"2 to 8", SCALE_2_TO_8},
    {"1 to 10", SCALE_1_TO_10},     {"1 to 20", SCALE_1_TO_20},   {"20 to 80", SCALE_20_TO_80},
    {"1 to 100", SCALE_1_TO_100},
};
// One list for box scores, game logs and replays; each of the three rows stores its choice in its
// own option.
constexpr CODE_TEXT SAVE_FROM_CODES[] = {
    {"All Leagues", SCOPE_ALL_LEAGUES},         {"All Major Leagues", SCOPE_ALL_MAJOR_LEAGUES},
    {"Human Leagues", SCOPE_HUMAN_LEAGUES},     {"Human Organizations", SCOPE_HUMAN_ORGANIZATIONS},
    {"Human Teams", SCOPE_HUMAN_TEAMS},         {"None", SCOPE_NONE},
};
constexpr CODE_TEXT KEEP_LOG_CODES[] = {
    {"None", LOG_AGE_NONE},
    {"from last 2 years", LOG_AGE_LAST_2_YEARS},
    {"from last 10 years", LOG_AGE_LAST_10_YEARS},
    {"All", LOG_AGE_ALL},
};
// The same stored values as KEEP_LOG_CODES with other wording. Both lists write the same options,
// so a value changed in one has to change in the other, or a world set up on one page would show a
// different choice on the other.
constexpr CODE_TEXT NEW_GAME_KEEP_LOG_CODES[] = {
    {"None", LOG_AGE_NONE},
    {"from 2 years ago", LOG_AGE_LAST_2_YEARS},
    {"from 10 years ago", LOG_AGE_LAST_10_YEARS},
    {"All", LOG_AGE_ALL},
};
// The order of the items is only the display order. The number beside the text is what gets
// stored, so renumbering an item would change the meaning of worlds that already hold the old
// number.
constexpr CODE_TEXT SCOUTING_UPDATE_CODES[] = {
    {"Monthly, during Season", 0}, {"Bi-Monthly, during Season", 1}, {"Season Start & End", 2}};
constexpr CODE_TEXT REPORT_HISTORY_CODES[] = {
    {"Keep one Report per Season", 0}, {"Keep all Reports", 1}, {"Keep no Reports", 2}};
// The option says whether reports are kept, so "Delete" is 0 although it is listed last.
constexpr CODE_TEXT RETIRED_REPORT_CODES[] = {{"Keep all Reports", 1}, {"Delete", 0}};
// Runs one step further than FREQUENCY_CODES: the extra value 3 is also what get_accuracy shows
// while the complete scouting system is off.
constexpr CODE_TEXT ACCURACY_CODES[] = {{"Very Low", -2}, {"Low", -1},      {"Normal", 0},
                                        {"High", 1},      {"Very High", 2}, {"100% Accurate", 3}};
// Centred on 0, so an option that was never changed from zero reads as "Normal".
constexpr CODE_TEXT FREQUENCY_CODES[] = {{"Very Low", -2}, {"Low", -1}, {"Normal", 0}, {"High", 1}, {"Very High", 2}};
// The same five values as FREQUENCY_CODES; only the wording of 0 and 1 differs, which is why the
// injury row needs a list of its own.
constexpr CODE_TEXT INJURY_FREQUENCY_CODES[] = {{"Very Low", -2},
                                                {"Low", -1},
                                                {"Normal (DUVA Classic)", 0},
                                                {"High (Realistic Modern Day)", 1},
                                                {"Very High", 2}};
constexpr CODE_TEXT DIAGNOSIS_CODES[] = {{"Never", 0}, {"Occasionally", 1}};
constexpr CODE_TEXT FATIGUE_CODES[] = {{"None", 0}, {"Low", 1}, {"Average", 2}, {"High", 3}};
// The label asks whether ratings above the maximum are shown, but the option stores the opposite,
// the capping. Picking "YES" therefore stores 0 and "No, cut off" stores 1.
constexpr CODE_TEXT CUT_OFF_CODES[] = {{"No, cut off", 1}, {"YES", 0}};
// Here the stored value agrees with the label, unlike CUT_OFF_CODES: "YES" stores 1.
constexpr CODE_TEXT BELOW_ACTUAL_CODES[] = {{"No, adjust", 0}, {"YES", 1}};
// Listed in a different order from the stored values: hiding the rating comes first but is 2,
// stars are 0 and the 20 to 80 values are 1.
constexpr CODE_TEXT OVERALL_DISPLAY_CODES[] = {{"None displayed", 2}, {"Stars", 0}, {"Values 20 to 80", 1}};
constexpr CODE_TEXT TOP_PROSPECT_CODES[] = {{"Annually", 0}, {"Dynamic", 1}};
constexpr CODE_TEXT PREDICTION_CODES[] = {{"Automatic", 0}, {"On Demand", 1}};
constexpr CODE_TEXT AUTO_SAVE_CODES[] = {{"Once a Year", 1}, {"Once a Month", 2}, {"Once a Week", 3}, {"Daily", 4}};
constexpr CODE_TEXT CAREER_CODES[] = {{"Keep all", 2}, {"Major League stats only", 1}, {"Keep none", 0}};
// Must keep the values of CAREER_CODES, since both write the same three career options; only the
// middle text differs.
constexpr CODE_TEXT NEW_GAME_CAREER_CODES[] = {{"Keep all", 2}, {"Major Leagues only", 1}, {"Keep none", 0}};
// The 0 in this list matters beyond the row itself: player_pictures_made tests for it and disables
// the player picture buttons.
constexpr CODE_TEXT PLAYER_PICTURE_CODES[] = {
    {"All Players", 2}, {"Major League Players Only", 1}, {"No Fictional Pictures", 0}};
constexpr CODE_TEXT NEW_GAME_PLAYER_PICTURE_CODES[] = {
    {"All Players", 2}, {"Major League Only", 1}, {"No Fictional Pictures", 0}};
constexpr CODE_TEXT CREATE_PICTURE_CODES[] = {{"Upon Player Creation", 1}, {"On Demand", 0}};
// No item stores 0, so a stored 0 matches neither choice. FACE_BACKGROUND_CODES likewise starts at
// 1.
constexpr CODE_TEXT UPDATE_PICTURE_CODES[] = {{"Each Jan. 1st", 2}, {"Always if needed", 1}};
// As with the player list, 0 has an effect elsewhere: coach_pictures_made reads it and disables
// the coach and human manager picture buttons.
constexpr CODE_TEXT COACH_PICTURE_CODES[] = {{"All Coaches/Scouts/Managers", 1}, {"No Fictional Pictures", 0}};
constexpr CODE_TEXT NEW_GAME_COACH_PICTURE_CODES[] = {{"All Personnel", 1}, {"No Fictional Pictures", 0}};
constexpr CODE_TEXT FACE_COLOR_CODES[] = {{"Normal", 0}, {"Black & white", 1}, {"Sepia", 2}};
constexpr CODE_TEXT FACE_BACKGROUND_CODES[] = {{"No backgrounds on pictures", 1}, {"All pictures have backgrounds", 2}};
// The option is a yes or no for traditional lineups, so the sabermetric choice is its 0.
constexpr CODE_TEXT LINEUP_CODES[] = {{"Traditional", 1}, {"Sabermetric (Splits favored)", 0}};
constexpr CODE_TEXT TRADING_FREQUENCY_CODES[] = {
    {"Very Low", -2}, {"Low", -1}, {"Average", 0}, {"High", 1}, {"Very High", 2}};
constexpr CODE_TEXT TRADING_DIFFICULTY_CODES[] = {
    {"Very Easy", -2}, {"Easy", -1}, {"Average", 0}, {"Hard", 1}, {"Very Hard", 2}};
// Negative values lean to veterans, positive ones to prospects, and the distance from 0 is the
// strength.
constexpr CODE_TEXT TRADING_PREFERENCE_CODES[] = {{"Heavily Favor Veterans", -2},
                                                  {"Favor Veterans", -1},
                                                  {"Neutral", 0},
                                                  {"Favor Prospects", 1},
                                                  {"Heavily Favor Prospects", 2}};

// ---- Getters and operations.

OPTION_VALUE get_option(const SETTINGS_CONTEXT& context, int32_t option)
{
    // The row carries its option as a plain int32_t, cast back here. This getter therefore belongs
    // only on rows whose option is a WORLD_OPTION; speed rows, picture switches, folders and
    // commands put other kinds of number in the same field.
    const WORLD* world = world_of(context);
    // Without a world the value is 0, so the row can still be drawn.
    return settings_number(world ? world_option(world->settings, WORLD_OPTION(option)) : 0);
}

// Builds the refusal that setters return. A null reason becomes an empty text; it is used where a
// refusal is expected and needs no message, such as a half-typed speed or a beard style that has
// left the list.
OPTION_REPORT refused(const char* why)
{
    return OPTION_REPORT{OPTION_RESULT::REFUSED, why ? why : ""};
}

// The plain setter behind most rows, also called first by the setters that have follow-up work. It
// refuses when there is no world, so a stored report from it also proves that world_of gives a
// world.
OPTION_REPORT store_option(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    WORLD* world = world_of(context);
    if (!world)
        return refused("No game is loaded.");
    // set_world_option decides whether the value is allowed; the text here is the reason that goes
    // with a false result.
    return option_report(set_world_option(world->settings, WORLD_OPTION(option), value.number),
                         "That choice is not one of the option's values.");
}

// Switching the scouting system on or off reaches budgets and reports.
OPTION_REPORT set_use_scouts(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    // Outside a running game there are no budgets or reports to bring along, so the switch is
    // stored like any other option.
    if (!running_game(context))
        return store_option(context, option, value);
    WORLD* world = world_of(context);
    if (!world)
        return refused("No game is loaded.");
    // This path does not pass through store_option, so the value is not checked against a list:
    // any non-zero number means on.
    switch_complete_scouting(world, value.number != 0);
    return option_report(true);
}

// Without the complete scouting system every report is exact: the list
// shows so, and the stored accuracy waits for the system's return.
OPTION_VALUE get_accuracy(const SETTINGS_CONTEXT& context, int32_t option)
{
    const WORLD* world = world_of(context);
    // The value 3 is "100% Accurate" in ACCURACY_CODES. With -1 (Low) stored and the system off,
    // the list shows 3; once the system is on again it shows -1, because nothing is written here.
    if (world && !world->settings.complete_scouting)
        return settings_number(3);
    return get_option(context, option);
}

// Enables the accuracy list. Together with get_accuracy it means that while scouting is off the
// row shows full accuracy and cannot be edited, which keeps the stored value from being
// overwritten.
bool scouting_on(const SETTINGS_CONTEXT& context)
{
    const WORLD* world = world_of(context);
    return world && world->settings.complete_scouting;
}

// Stores first and applies afterwards, since apply_scouting_accuracy gets only the world and has
// to find the new value in its settings. A refused value applies nothing.
OPTION_REPORT set_accuracy(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    OPTION_REPORT report = store_option(context, option, value);
    if (report.stored() && running_game(context))
        apply_scouting_accuracy(world_of(context));
    return report;
}

// Setter of every scale row. The display scales are applied from the settings after the store, and
// only in a running game; the world needs no second null test because store_option has refused a
// missing one.
OPTION_REPORT set_scale(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    OPTION_REPORT report = store_option(context, option, value);
    if (report.stored() && running_game(context))
        apply_rating_display_scales(world_of(context)->settings);
    return report;
}

// Changing the basis of the overall rating makes the league values out of date, so they are
// updated right after a successful store in a running game.
OPTION_REPORT set_overall_ai_based(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    OPTION_REPORT report = store_option(context, option, value);
    if (report.stored() && running_game(context))
        world_of(context)->update_league_values();
    return report;
}

// A decimal number as typed; false for a text that holds none.
bool read_decimal(const char* text, double* number)
{
    *number = 0.0;
    // The number is already 0.0 by now, so each false return leaves a defined value behind.
    // set_coefficient relies on that.
    if (!text)
        return false;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an ERANGE left by an earlier call
    // would make a good number look bad.
    errno = 0;
    const double read = std::strtod(text, &end);
    // When end has not moved, nothing was read, as with "" or "abc". ERANGE marks a number too
    // large or too small for a double.
    if (end == text || errno == ERANGE)
        return false;
    // Blanks after the number are allowed: "1.5 " reads as 1.5. Blanks in front are skipped by
    // strtod itself.
    while (*end == ' ')
        ++end;
    // Anything else behind the number makes the whole text unreadable, so "1.5x" gives false
    // rather than 1.5.
    if (*end != '\0')
        return false;
    *number = read;
    return true;
}

// Three decimals; below 1 without the leading zero (".500").
OPTION_VALUE decimal_text(double number)
{
    // One buffer serves all decimal rows, and the returned value only points at it. The text has
    // to be copied before the next decimal row is read, or both would show the later number.
    static char text[48];
    std::snprintf(text, sizeof text, "%.3f", number);
    // The test is made on the formatted text, so rounding is already settled: 0.5 gives "0.500"
    // and becomes ".500", while 0.9996 gives "1.000" and stays. The length of the old text, 5, is
    // exactly the 4 characters that remain plus their terminator, and memmove is needed because
    // the two ranges overlap. A negative number begins with '-' and keeps its zero.
    if (text[0] == '0' && text[1] == '.')
        std::memmove(text, text + 1, std::strlen(text));
    return OPTION_VALUE{0, text};
}

// Reads the row's number as a WORLD_DECIMAL_OPTION, a different set from the one get_option uses.
// The speed rows and the financial coefficient come through here.
OPTION_VALUE get_decimal(const SETTINGS_CONTEXT& context, int32_t option)
{
    const WORLD* world = world_of(context);
    return decimal_text(world ? world_decimal_option(world->settings, WORLD_DECIMAL_OPTION(option)) : 0.0);
}

// A speed's text: an unreadable text (an emptied field being typed over)
// keeps the stored speed.
OPTION_REPORT set_speed(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    WORLD* world = world_of(context);
    double number = 0.0;
    // Refused without a message, because this happens in the middle of ordinary typing: an emptied
    // field or a lone "-" is not yet a number. A readable number that is not accepted gets the
    // text below.
    if (!world || !read_decimal(value.text, &number))
        return refused(nullptr);
    return option_report(set_world_decimal_option(world->settings, WORLD_DECIMAL_OPTION(option), number),
                         "A speed is a number of 0 or more.");
}

// The coefficient reads an unreadable text as 0, which stores 1.
OPTION_REPORT set_coefficient(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    WORLD* world = world_of(context);
    if (!world)
        return refused("No game is loaded.");
    double number = 0.0;
    // The result is left unread on purpose: on failure number is 0.0, and that is passed on like a
    // typed 0.
    read_decimal(value.text, &number);
    return option_report(set_world_decimal_option(world->settings, WORLD_DECIMAL_OPTION(option), number),
                         "The financial coefficient cannot be negative.");
}

// Ignores the option number, as it serves a single row. The value is handed over without a check
// here, and the report is a stored one whenever there is a world.
OPTION_REPORT set_randomness(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    WORLD* world = world_of(context);
    if (!world)
        return refused("No game is loaded.");
    set_talent_change_randomness(world->settings, option_value_number(value));
    return option_report(true);
}

// A weight's text, cut to its whole number (a text without one is 0);
// the players' evaluations are then made afresh.
OPTION_REPORT set_weight(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    WORLD* world = world_of(context);
    if (!world)
        return refused("No game is loaded.");
    // The whole number is taken from the text first, and set_world_option then judges it; a value
    // it rejects leaves the evaluations alone.
    if (!set_world_option(world->settings, WORLD_OPTION(option), option_value_number(value)))
        return refused("A weight is a whole number from 0 to 255.");
    // Needed only with players already evaluated under the old weights. The markers belong to the
    // database, not to the world, hence the different argument.
    if (running_game(context))
        clear_evaluation_markers(context.database);
    return option_report(true);
}

// Shows a whole-number option in a text field, for the weights and the talent randomness. The
// buffer is shared by those rows, so the text must be copied before the next one is read. The
// longest 32-bit number, "-2147483648", takes 11 characters and a terminator, which fits in 16.
OPTION_VALUE get_number_text(const SETTINGS_CONTEXT& context, int32_t option)
{
    static char text[16];
    std::snprintf(text, sizeof text, "%d", int(get_option(context, option).number));
    return OPTION_VALUE{0, text};
}

// The storylines switch lives in the database and not in the world's settings, so its row has no
// option number and needs its own getter and setter.
OPTION_VALUE get_storylines(const SETTINGS_CONTEXT& context, int32_t)
{
    return settings_number(context.database ? context.database->storylines_enabled : 0);
}

OPTION_REPORT set_storylines(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    if (!context.database)
        return refused("No game is loaded.");
    // A false result means the switch has changed in memory but could not be saved. The refusal
    // carries that message; it does not mean the old setting is still in force.
    if (!switch_storylines(context.database, value.number != 0))
        return refused("The storylines switch is made, but db.cfg could not be written: it is lost when the "
                       "game is loaded again.");
    return option_report(true);
}

// The stored flag is the disabling one, so it is inverted here. Used to enable the speed and
// randomness fields and to show the draft-eligible row; a missing world counts as off.
bool development_on(const SETTINGS_CONTEXT& context)
{
    const WORLD* world = world_of(context);
    return world && !world->settings.development_disabled;
}

// The picture options need the face generator in a running game; the new
// world only stores them.
bool pictures_editable(const SETTINGS_CONTEXT& context)
{
    // The page is tested first, so on the new-game page the face generator is not asked at all.
    return context.page == SETTINGS_PAGE::NEW_GAME || facegen_is_active();
}

// The row's option is a PICTURE_SWITCH here, read from the database and turned into the 0 or 1 a
// check box expects.
OPTION_VALUE get_picture_switch(const SETTINGS_CONTEXT& context, int32_t option)
{
    return settings_number(picture_switch(context.database, PICTURE_SWITCH(option)) ? 1 : 0);
}

OPTION_REPORT set_picture_switch_row(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    if (!context.database)
        return refused("No game is loaded.");
    // As with the storylines, false means the change was made in memory but not written to db.cfg,
    // and the message says so.
    if (!set_picture_switch(context.database, PICTURE_SWITCH(option), value.number != 0))
        return refused("The switch is made, but db.cfg could not be written: it is lost when the game is "
                       "loaded again.");
    return option_report(true);
}

// The world's geography and names come with its first league: until then
// the complexity and the database folder may change.
bool world_has_no_league(const SETTINGS_CONTEXT& context)
{
    // Gives world_holds_no_league the signature a row's test needs. It disables both the
    // complexity list and the "..." of the database folder as soon as one league that is not
    // deleted exists.
    return world_holds_no_league(world_of(context));
}

// The complexity is a global of the program, not part of a world, which is why neither the context
// nor the option number is used.
OPTION_VALUE get_complexity(const SETTINGS_CONTEXT&, int32_t)
{
    return settings_number(world_database_complexity);
}

// Takes the value as it comes from the list and always reports it as stored, even when no database
// is loaded.
OPTION_REPORT set_complexity(const SETTINGS_CONTEXT&, int32_t, const OPTION_VALUE& value)
{
    set_world_database_complexity(value.number);
    return option_report(true);
}

// A custom folder's path, or the note that the default one is used.
OPTION_VALUE get_custom_folder_path(const SETTINGS_CONTEXT& context, int32_t index)
{
    // The index is the row's option number. The database and both bounds are tested before the
    // array is touched, and a failure of any of them ends in the same null folder as an empty
    // slot.
    const FOLDER* folder = context.database && index >= 0 && index < DATABASE_CUSTOM_FOLDERS
                               ? context.database->custom_folders[index]
                               : nullptr;
    // An empty path means the same as no folder: the default one is used, and the view says so
    // instead of showing a blank line.
    if (!folder || !*folder->path)
        return OPTION_VALUE{0, "(Default - only change if needed)"};
    return OPTION_VALUE{0, folder->path};
}

// The weight of having no beard is kept in the world's settings, while the weights of the styles
// are read from beard_lists; hence two pairs of functions for rows that look alike.
OPTION_VALUE get_no_beard(const SETTINGS_CONTEXT& context, int32_t)
{
    static char text[16];
    const WORLD* world = world_of(context);
    std::snprintf(text, sizeof text, "%d", world ? int(world->settings.beard_frequency) : 0);
    return OPTION_VALUE{0, text};
}

// Has no value to refuse: once there is a world, the number read from the text is handed on and
// the report is a stored one.
OPTION_REPORT set_no_beard(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    WORLD* world = world_of(context);
    if (!world)
        return refused("No game is loaded.");
    set_no_beard_weight(world->settings, option_value_number(value));
    return option_report(true);
}

// The style is chosen by context.index, not by the option number, since one table row stands for
// the whole list. add_lines sets that index for each style it lays out.
OPTION_VALUE get_beard_style(const SETTINGS_CONTEXT& context, int32_t)
{
    static char text[16];
    // The list may have become shorter since the view was built, so the index is checked and a
    // missing style shows 0.
    const BEARD_STYLE* style = context.index >= 0 && context.index < beard_lists[0].count
                                   ? beard_lists[0].style(context.index)
                                   : nullptr;
    std::snprintf(text, sizeof text, "%d", style ? int(style->weight) : 0);
    return OPTION_VALUE{0, text};
}

// A style no longer in the list takes nothing; the rebuild shows the list
// as it is.
OPTION_REPORT set_beard_style(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    WORLD* world = world_of(context);
    if (!world)
        return refused("No game is loaded.");
    // A style that is gone is refused without a message, so the user is not told about a row that
    // is about to disappear.
    if (!set_beard_style_weight(world->settings, context.index, option_value_number(value)))
        return refused(nullptr);
    return option_report(true);
}

// Wraps facegen_is_active in the signature of a row's enabled test, for the logo and texture
// resets and the beard fields.
bool face_generator_runs(const SETTINGS_CONTEXT&)
{
    return facegen_is_active();
}

// Needs both a running face generator and a choice other than "No Fictional Pictures", which
// stores 0. The rows made by picture_row ask for a rebuild so that the buttons follow a change of
// that choice.
bool player_pictures_made(const SETTINGS_CONTEXT& context)
{
    return facegen_is_active() && get_option(context, WORLD_OPTION_PLAYER_PICTURES_FOR).number != 0;
}

// The same test for coaches. The buttons for all human managers use it too, as there is no
// separate option for managers.
bool coach_pictures_made(const SETTINGS_CONTEXT& context)
{
    return facegen_is_active() && get_option(context, WORLD_OPTION_COACH_PICTURES_FOR).number != 0;
}

// The picture function headings say when there is no face generator.
std::string picture_section_text(const char* section)
{
    std::string text = section;
    // Asks whether a face generator exists at all, which is not the test that enables the buttons:
    // those ask whether it is active.
    if (!face_generator_exists())
        text += " disabled - face generator not initialized";
    return text;
}

// The current league's block: for the league of the active manager, not
// the page's selected one; each caption ends with its abbreviation.
struct LEAGUE_PICTURE_ENTRY {
    // Ends in a blank, because the league's abbreviation is appended directly.
    const char* caption;
    // Sent to the page when the button is pressed. It does not depend on the league; only the
    // caption does.
    int32_t command;
    // Laid out below the button on one or two label lines by add_league_picture_lines.
    const char* note;
};
// Drawn in this order below the league's heading: three entries for players, three for coaches,
// three for human managers. These are not SETTINGS_ROW entries, so they have no row codes and
// cannot be found in PLAYERS_ROWS.
constexpr LEAGUE_PICTURE_ENTRY LEAGUE_PICTURE_ENTRIES[] = {
    {"Update / Generate Player Pictures for ", 5066,
     "Updates all player pictures where necessary, for example after a player changed teams, and creates missing "
     "pictures."},
    {"Force Update / Generate Player Pictures for ", 5073,
     "Forces an update of all player pictures, for example after changing the team logos, and creates missing "
     "pictures."},
    {"Generate New Player Pictures for ", 5065,
     "Creates entirely new pictures for all players in this league. This can take several minutes!"},
    {"Update / Generate Coach Pictures for ", 5063,
     "Updates all coach pictures where necessary, for example after a coach changed teams, and creates missing "
     "pictures."},
    {"Force Update / Generate Coach Pictures for ", 5075,
     "Forces an update of all coach pictures, for example after changing the team logos, and creates missing "
     "pictures."},
    {"Generate New Coach Pictures for ", 5061,
     "Creates entirely new pictures for all personnel in this league. This can take several minutes!"},
    {"Update / Generate Human Manager Pictures for ", 5064,
     "Updates all human manager pictures where necessary, for example after a human manager changed teams, and "
     "creates missing pictures."},
    {"Force Update / Generate Human Manager Pictures for ", 5077,
     "Forces an update of all human manager pictures, for example after changing the team logos, and creates "
     "missing pictures."},
    {"Generate New Human Manager Pictures for ", 5062,
     "Creates entirely new pictures for all human managers in this league. This can take several minutes!"},
};

// ---- The rows. A row's label is the game setup page's; where the new-game
// page words it otherwise, the row is there a second time under the same
// code.

using ROW = SETTINGS_ROW;
constexpr OPTION_MAY MAY = SETTINGS_MAY;

// Common shape of a check box that only stores. Pass rebuild when other rows depend on the value,
// as disabling development does for the speed fields. The designated initializers have to follow
// the order in which SETTINGS_ROW declares its members, or the code does not compile.
constexpr ROW check_row(int32_t code, const char* label, WORLD_OPTION option, bool rebuild = false,
                        const char* section = nullptr)
{
    return ROW{.code = code, .label = label, .kind = OPTION_KIND::CHECK, .option = option, .get = get_option,
               .set = store_option, .may = MAY, .section = section, .rebuild = rebuild};
}

// LIST supplies the choices and is the first thing to get right: its values must be ones the
// option accepts, since store_option refuses others.
template <const auto& LIST>
constexpr ROW list_row(int32_t code, const char* label, WORLD_OPTION option, const char* section = nullptr)
{
    return ROW{.code = code, .label = label, .kind = OPTION_KIND::LIST, .option = option, .get = get_option,
               .set = store_option, .may = MAY, .choices = choices_of<LIST>, .section = section};
}

// A list row whose setter is replaced, so that a change also reaches the ratings already on
// display in a running game.
template <const auto& LIST>
constexpr ROW scale_row(int32_t code, const char* label, WORLD_OPTION option, const char* section = nullptr)
{
    ROW row = list_row<LIST>(code, label, option, section);
    row.set = set_scale;
    return row;
}

// The option is a WORLD_DECIMAL_OPTION, so the getter and setter must be the decimal ones. The
// field is disabled while player development is off. It is stored while being typed, which is why
// set_speed has to put up with unfinished text.
constexpr ROW speed_row(int32_t code, const char* label, WORLD_DECIMAL_OPTION option, const char* section = nullptr)
{
    return ROW{.code = code, .label = label, .kind = OPTION_KIND::TEXT, .option = option, .get = get_decimal,
               .set = set_speed, .may = MAY, .enabled = development_on, .maximum_length = 50, .section = section,
               .live = true};
}

// Stored while being typed, like a speed, but through set_weight, where a text without a number
// counts as 0 instead of being refused.
constexpr ROW weight_row(int32_t code, const char* label, WORLD_OPTION option, const char* section = nullptr)
{
    return ROW{.code = code, .label = label, .kind = OPTION_KIND::TEXT, .option = option, .get = get_number_text,
               .set = set_weight, .may = MAY, .maximum_length = 50, .section = section, .live = true};
}

// A button of the view that sends the page its command.
constexpr ROW command_row(int32_t code, const char* caption, int32_t command, const char* section = nullptr)
{
    return ROW{.code = code, .label = caption, .kind = OPTION_KIND::COMMAND, .option = command, .section = section};
}

// A command row with a test that disables the button. The plain command_row leaves the test unset.
constexpr ROW picture_command(int32_t code, const char* caption, int32_t command,
                              bool (*enabled)(const SETTINGS_CONTEXT&), const char* section = nullptr)
{
    ROW row = command_row(code, caption, command, section);
    row.enabled = enabled;
    return row;
}

// Has neither getter nor button, and that is how add_lines recognises a note and lays it out as
// text alone. Adding a button through with_button turns it into an ordinary row.
constexpr ROW note_row(int32_t code, const char* text)
{
    return ROW{.code = code, .label = text, .kind = OPTION_KIND::LABEL};
}

// Asks for a rebuild because the accuracy row depends on it twice, for its value and for being
// enabled.
constexpr ROW USE_SCOUTS = {.code = ROW_USE_SCOUTS, .label = "Use Complete Scouting System",
                            .kind = OPTION_KIND::CHECK, .option = WORLD_OPTION_COMPLETE_SCOUTING,
                            .get = get_option, .set = set_use_scouts, .may = MAY,
                            .section = "Scouting Options", .rebuild = true};
constexpr ROW SCOUTING_UPDATES =
    list_row<SCOUTING_UPDATE_CODES>(ROW_SCOUTING_UPDATES, "Scouting Report Updates", WORLD_OPTION_SCOUTING_REPORT_UPDATES);
constexpr ROW SCOUTING_HISTORY =
    list_row<REPORT_HISTORY_CODES>(ROW_SCOUTING_HISTORY, "Report History", WORLD_OPTION_SCOUTING_REPORT_HISTORY);
constexpr ROW RETIRED_REPORTS = list_row<RETIRED_REPORT_CODES>(ROW_RETIRED_REPORTS, "Reports of Retired Players",
                                                               WORLD_OPTION_KEEP_RETIRED_REPORTS);
// Written out because it differs from list_row in its getter, its setter and its enabled test.
constexpr ROW SCOUTING_ACCURACY = {.code = ROW_SCOUTING_ACCURACY, .label = "Scouting Accuracy",
                                   .kind = OPTION_KIND::LIST, .option = WORLD_OPTION_SCOUTING_ACCURACY,
                                   .get = get_accuracy, .set = set_accuracy, .may = MAY,
                                   .choices = choices_of<ACCURACY_CODES>, .enabled = scouting_on};
constexpr ROW CLEAN_UP_SCOUTING =
    command_row(ROW_CLEAN_UP_SCOUTING, "Clean Up Scouting Database", GAME_SETUP_CODE_CLEAN_UP_SCOUTING);
constexpr ROW USE_COACHES = check_row(ROW_USE_COACHES, "Use Complete Coaching System", WORLD_OPTION_COMPLETE_COACHING,
                                      true, "Coaching Staff Options");
// A text field like the speeds, but not tied to player development, and with a setter that takes
// unreadable text as 0.
constexpr ROW COEFFICIENT = {.code = ROW_FINANCIAL_COEFFICIENT, .label = "Financial Coefficient",
                             .kind = OPTION_KIND::TEXT, .option = WORLD_OPTION_FINANCIAL_COEFFICIENT,
                             .get = get_decimal, .set = set_coefficient, .may = MAY, .maximum_length = 50,
                             .section = "Financial Modifiers", .live = true};
// The section text makes add_lines put a heading above this row. Headings belong to the first row
// of a group, so moving that row within a table moves the heading with it.
constexpr ROW SUSPENSIONS = check_row(ROW_SUSPENSIONS, "Enable Suspensions", WORLD_OPTION_SUSPENSIONS, true,
                                      "Suspensions, Injury & Fatigue Options");
constexpr ROW SUSPENSION_FREQUENCY =
    list_row<FREQUENCY_CODES>(ROW_SUSPENSION_FREQUENCY, "Suspension Frequency", WORLD_OPTION_SUSPENSION_FREQUENCY);
constexpr ROW DRUG_SUSPENSIONS =
    check_row(ROW_DRUG_SUSPENSIONS, "Enable Drug-Suspensions", WORLD_OPTION_DRUG_SUSPENSIONS, true);
constexpr ROW INJURIES = check_row(ROW_INJURIES, "Enable Injuries", WORLD_OPTION_INJURIES, true);
constexpr ROW INJURY_FREQUENCY =
    list_row<INJURY_FREQUENCY_CODES>(ROW_INJURY_FREQUENCY, "Injury Frequency", WORLD_OPTION_INJURY_FREQUENCY);
constexpr ROW INJURY_DIAGNOSIS =
    list_row<DIAGNOSIS_CODES>(ROW_INJURY_DIAGNOSIS, "Delayed Injury Diagnosis", WORLD_OPTION_DELAYED_INJURY_DIAGNOSIS);
constexpr ROW HIDE_INJURY = check_row(ROW_HIDE_INJURY_RATING, "Hide Injury Rating", WORLD_OPTION_HIDE_INJURY_RATING);
constexpr ROW FATIGUE =
    list_row<FATIGUE_CODES>(ROW_FATIGUE, "Position Player Fatigue", WORLD_OPTION_POSITION_PLAYER_FATIGUE);
constexpr ROW ACTUAL_SCALE = scale_row<SCALE_CODES>(ROW_ACTUAL_SCALE, "Player Actual Ratings Scale",
                                                    WORLD_OPTION_ACTUAL_RATINGS_SCALE, "Rating Scales");
constexpr ROW POTENTIAL_SCALE =
    scale_row<SCALE_CODES>(ROW_POTENTIAL_SCALE, "Player Potential Ratings Scale", WORLD_OPTION_POTENTIAL_RATINGS_SCALE);
constexpr ROW OTHER_SCALE =
    scale_row<SCALE_CODES>(ROW_OTHER_SCALE, "Other Player Ratings Scale", WORLD_OPTION_OTHER_RATINGS_SCALE);
constexpr ROW CUT_OFF = list_row<CUT_OFF_CODES>(ROW_CUT_OFF_RATINGS, "Show Ratings > Max", WORLD_OPTION_CAP_RATINGS_AT_MAX);
constexpr ROW BELOW_ACTUAL = list_row<BELOW_ACTUAL_CODES>(ROW_POTENTIAL_BELOW_ACTUAL, "Show Potential < Actual",
                                                          WORLD_OPTION_SHOW_POTENTIAL_BELOW_ACTUAL);
constexpr ROW OVERALL_DISPLAY = list_row<OVERALL_DISPLAY_CODES>(ROW_OVERALL_DISPLAY, "Overall/Potential Rating",
                                                                WORLD_OPTION_OVERALL_RATING_DISPLAY);
// Needs its own setter, since league values have to be updated when the basis of the rating
// changes; check_row would only store.
constexpr ROW OVERALL_AI = {.code = ROW_OVERALL_AI_BASED,
                            .label = "Overall rating based on AI evaluation, not pure ratings",
                            .kind = OPTION_KIND::CHECK, .option = WORLD_OPTION_OVERALL_RATING_AI_BASED,
                            .get = get_option, .set = set_overall_ai_based, .may = MAY};
constexpr ROW OVERALL_NOTE = note_row(ROW_OVERALL_NOTE, "(This option overrides the \"Show Potential < Actual\" option.)");
constexpr ROW OVERALL_ALL = check_row(ROW_OVERALL_ALL_PLAYERS, "Overall rating based on all players, not positions",
                                      WORLD_OPTION_OVERALL_RATING_ALL_PLAYERS);
constexpr ROW STAFF_SCALE =
    scale_row<SCALE_CODES>(ROW_STAFF_SCALE, "Coach/Scout Ratings Scale", WORLD_OPTION_STAFF_RATINGS_SCALE);
constexpr ROW TOP_PROSPECTS = list_row<TOP_PROSPECT_CODES>(ROW_TOP_PROSPECTS, "Top Prospect List",
                                                           WORLD_OPTION_TOP_PROSPECT_LIST, "Report Options");
constexpr ROW PREDICTIONS = list_row<PREDICTION_CODES>(ROW_PREDICTIONS, "Preseason Predictions",
                                                       WORLD_OPTION_PRESEASON_PREDICTIONS_ON_DEMAND);
// Has no option number: its getter and setter go straight to the database's switch.
constexpr ROW STORYLINES = {.code = ROW_STORYLINES, .label = "Enable Storylines", .kind = OPTION_KIND::CHECK,
                            .get = get_storylines, .set = set_storylines, .may = MAY, .section = "Misc. Options"};
constexpr ROW AUTO_SAVE =
    list_row<AUTO_SAVE_CODES>(ROW_AUTO_SAVE, "Auto-Save", WORLD_OPTION_AUTO_SAVE_FREQUENCY, "Auto-Save & Log Options");
constexpr ROW BOX_SCORES = list_row<SAVE_FROM_CODES>(ROW_BOX_SCORES_FROM, "Save Box Scores from...", WORLD_OPTION_BOX_SCORES_FROM);
constexpr ROW GAME_LOGS = list_row<SAVE_FROM_CODES>(ROW_GAME_LOGS_FROM, "Save Game Logs from...", WORLD_OPTION_GAME_LOGS_FROM);
constexpr ROW REPLAYS = list_row<SAVE_FROM_CODES>(ROW_REPLAYS_FROM, "Save Replays from...", WORLD_OPTION_REPLAYS_FROM);
constexpr ROW NEWS_LOGS = list_row<KEEP_LOG_CODES>(ROW_NEWS_LOGS, "Keep news logs...", WORLD_OPTION_KEEP_NEWS_LOGS);
constexpr ROW INJURY_LOGS = list_row<KEEP_LOG_CODES>(ROW_INJURY_LOGS, "Keep injury logs...", WORLD_OPTION_KEEP_INJURY_LOGS);
constexpr ROW TRANSACTION_LOGS =
    list_row<KEEP_LOG_CODES>(ROW_TRANSACTION_LOGS, "Keep transaction logs...", WORLD_OPTION_KEEP_TRANSACTION_LOGS);

constexpr ROW LINEUPS =
    list_row<LINEUP_CODES>(ROW_LINEUP_SELECTION, "Lineup Selection", WORLD_OPTION_TRADITIONAL_LINEUPS, "AI Options");
constexpr ROW RATINGS_WEIGHT =
    weight_row(ROW_RATINGS_WEIGHT, "Ratings Weight", WORLD_OPTION_RATINGS_WEIGHT, "AI Player Evaluation Options");
constexpr ROW CURRENT_WEIGHT =
    weight_row(ROW_CURRENT_YEAR_WEIGHT, "Current Year Stats Weight", WORLD_OPTION_CURRENT_YEAR_STATS_WEIGHT);
constexpr ROW PREVIOUS_WEIGHT =
    weight_row(ROW_PREVIOUS_YEAR_WEIGHT, "Previous Year Stats Weight", WORLD_OPTION_PREVIOUS_YEAR_STATS_WEIGHT);
constexpr ROW TWO_YEARS_WEIGHT =
    weight_row(ROW_TWO_YEARS_AGO_WEIGHT, "2 Years Ago Stats Weight", WORLD_OPTION_TWO_YEARS_AGO_STATS_WEIGHT);
constexpr ROW TRADING_FREQUENCY = list_row<TRADING_FREQUENCY_CODES>(ROW_TRADING_FREQUENCY, "AI Trading Frequency",
                                                                    WORLD_OPTION_AI_TRADING_FREQUENCY, "Trading Options");
constexpr ROW TRADING_DIFFICULTY =
    list_row<TRADING_DIFFICULTY_CODES>(ROW_TRADING_DIFFICULTY, "Trading Difficulty", WORLD_OPTION_TRADING_DIFFICULTY);
constexpr ROW TRADING_PREFERENCE =
    list_row<TRADING_PREFERENCE_CODES>(ROW_TRADING_PREFERENCE, "Trading Preference", WORLD_OPTION_TRADING_PREFERENCE);

// Takes a finished row and returns a changed copy. The rebuild lets the picture buttons pick up
// their new enabled state as soon as a choice is stored. The new-game table uses the same lists
// without this wrapper.
constexpr ROW picture_row(ROW row)
{
    row.enabled = pictures_editable;
    row.rebuild = true;
    return row;
}

// The option field holds a PICTURE_SWITCH, so these rows must keep the picture switch getter and
// setter; get_option would read an unrelated world option.
constexpr ROW switch_row(int32_t code, const char* label, PICTURE_SWITCH which)
{
    return ROW{.code = code, .label = label, .kind = OPTION_KIND::CHECK, .option = which,
               .get = get_picture_switch, .set = set_picture_switch_row, .may = MAY};
}

// Left half of the player view. The draft-eligible row disappears while development is disabled,
// whereas the speeds stay visible but cannot be edited, so the check box between them has to ask
// for a rebuild.
constexpr ROW PLAYERS_LEFT[] = {
    speed_row(ROW_BATTER_AGING, "Batter Aging Speed", WORLD_OPTION_BATTER_AGING_SPEED, "Player Options"),
    speed_row(ROW_BATTER_DEVELOPMENT, "Batter Dev. Speed", WORLD_OPTION_BATTER_DEVELOPMENT_SPEED),
    speed_row(ROW_PITCHER_AGING, "Pitcher Aging Speed", WORLD_OPTION_PITCHER_AGING_SPEED),
    speed_row(ROW_PITCHER_DEVELOPMENT, "Pitcher Dev. Speed", WORLD_OPTION_PITCHER_DEVELOPMENT_SPEED),
    ROW{.code = ROW_TALENT_RANDOMNESS, .label = "Talent Change Randomness", .kind = OPTION_KIND::TEXT,
        .option = WORLD_OPTION_TALENT_CHANGE_RANDOMNESS, .get = get_number_text, .set = set_randomness, .may = MAY,
        .enabled = development_on, .maximum_length = 4, .live = true},
    note_row(ROW_RANDOMNESS_NOTE, "(100 = Average, 1 = Minimum, 200 = Maximum)"),
    check_row(ROW_DEVELOPMENT_DISABLED, "Disable Player Development", WORLD_OPTION_DEVELOPMENT_DISABLED, true),
    ROW{.code = ROW_DRAFT_ELIGIBLE_DISABLED, .label = "Disable Development for draft eligible Players",
        .kind = OPTION_KIND::CHECK, .option = WORLD_OPTION_DRAFT_ELIGIBLE_DEVELOPMENT_DISABLED, .get = get_option,
        .set = store_option, .may = MAY, .shown = development_on},
    check_row(ROW_PERSONALITY, "Show & use Player Personality Ratings", WORLD_OPTION_PERSONALITY_RATINGS),
    check_row(ROW_MORALE, "Show & use Player Morale System", WORLD_OPTION_MORALE_SYSTEM),
    list_row<CAREER_CODES>(ROW_CAREER_SPLITS, "Keep career L/R splits", WORLD_OPTION_KEEP_CAREER_SPLITS),
    list_row<CAREER_CODES>(ROW_CAREER_FIELDING, "Keep career fielding stats", WORLD_OPTION_KEEP_CAREER_FIELDING),
    list_row<CAREER_CODES>(ROW_CAREER_POSTSEASON, "Keep career postseason stats", WORLD_OPTION_KEEP_CAREER_POSTSEASON),
    check_row(ROW_DELETE_NEVER_MAJORS, "Delete those who never reached Majors", WORLD_OPTION_DELETE_NEVER_MAJORS_RETIREES,
              false, "Retiring Players Options"),
};

constexpr ROW PLAYER_PICTURES_FOR = picture_row(list_row<PLAYER_PICTURE_CODES>(
    ROW_PLAYER_PICTURES_FOR, "Player Pictures for", WORLD_OPTION_PLAYER_PICTURES_FOR));

// Right half of the player view. Its first row has no section, because build_players supplies that
// heading with a text that depends on the face generator. The row ROW_LEAGUE_PICTURES is only a
// place marker: add_lines replaces it with the current league's block. The beard fields act on
// ENTER and rebuild, unlike the live text fields on the left.
constexpr ROW PLAYERS_RIGHT[] = {
    PLAYER_PICTURES_FOR,
    picture_row(list_row<CREATE_PICTURE_CODES>(ROW_CREATE_PLAYER_PICTURES, "Create Player Pictures",
                                               WORLD_OPTION_CREATE_PLAYER_PICTURES)),
    picture_row(list_row<UPDATE_PICTURE_CODES>(ROW_UPDATE_PLAYER_PICTURES, "Update / Generate Player Pictures",
                                               WORLD_OPTION_UPDATE_PLAYER_PICTURES)),
    picture_row(list_row<COACH_PICTURE_CODES>(ROW_COACH_PICTURES_FOR, "Coach Pictures for",
                                              WORLD_OPTION_COACH_PICTURES_FOR)),
    picture_row(list_row<FACE_COLOR_CODES>(ROW_FACE_COLOR_MODE, "Face generator color mode", WORLD_OPTION_FACE_COLOR_MODE)),
    picture_row(list_row<FACE_BACKGROUND_CODES>(ROW_FACE_BACKGROUND_MODE, "Face generator background mode",
                                                WORLD_OPTION_FACE_BACKGROUND_MODE)),
    switch_row(ROW_LOAD_REAL_PICTURES, "Load player pictures automatically", PICTURE_SWITCH_LOAD_REAL_PICTURES),
    switch_row(ROW_LOAD_PHOTOFIT_FILES, "Load face generator files automatically", PICTURE_SWITCH_LOAD_PHOTOFIT_FILES),
    switch_row(ROW_BB_CARDS, "Enable baseball cards", PICTURE_SWITCH_BB_CARDS),
    switch_row(ROW_AWAY_UNIFORMS, "Enable away uniforms", PICTURE_SWITCH_AWAY_UNIFORMS),
    picture_command(ROW_UPDATE_ALL_PLAYER_PICTURES, "Update / Generate All Player Pictures", 5050,
                    player_pictures_made, "Player Picture Functions"),
    picture_command(ROW_FORCE_ALL_PLAYER_PICTURES, "Force Update / Generate All Player Pictures", 5059,
                    player_pictures_made),
    picture_command(ROW_NEW_ALL_PLAYER_PICTURES, "Generate New Player Pictures", 5049, player_pictures_made),
    picture_command(ROW_UPDATE_ALL_COACH_PICTURES, "Update / Generate All Coach Pictures", 5045, coach_pictures_made,
                    "Coach Picture Functions"),
    picture_command(ROW_FORCE_ALL_COACH_PICTURES, "Force Update / Generate All Coach Pictures", 5052,
                    coach_pictures_made),
    picture_command(ROW_NEW_ALL_COACH_PICTURES, "Generate New Coach Pictures", 5041, coach_pictures_made),
    ROW{.code = ROW_LEAGUE_PICTURES, .label = "", .kind = OPTION_KIND::LABEL},
    picture_command(ROW_UPDATE_ALL_MANAGER_PICTURES, "Update / Generate Human Manager Pictures", 5046,
                    coach_pictures_made, "Human Manager Picture Functions"),
    picture_command(ROW_FORCE_ALL_MANAGER_PICTURES, "Force Update / Generate Human Manager Pictures", 5047,
                    coach_pictures_made),
    picture_command(ROW_NEW_ALL_MANAGER_PICTURES, "Generate Human Manager Pictures", 5042, coach_pictures_made),
    picture_command(ROW_RESET_TEAM_LOGOS, "Reset all team logos", 5083, face_generator_runs, "Team Picture Functions"),
    picture_command(ROW_RESET_CAP_LOGOS, "Reset all cap logos", 5084, face_generator_runs),
    picture_command(ROW_RESET_JERSEY_LOGOS, "Reset all jersey logos", 5085, face_generator_runs),
    picture_command(ROW_RESET_CAP_TEXTURES, "Reset all cap textures", 5086, face_generator_runs),
    picture_command(ROW_RESET_JERSEY_TEXTURES, "Reset all jersey textures", 5087, face_generator_runs),
    command_row(ROW_UPDATE_CARDS, "Update Baseball Cards", GAME_SETUP_CODE_UPDATE_CARDS, "Other Picture Functions"),
    note_row(ROW_BEARD_NOTE, "Beard 'frequency' - Press ENTER after editing"),
    ROW{.code = ROW_NO_BEARD, .label = "No beard", .kind = OPTION_KIND::TEXT, .get = get_no_beard,
        .set = set_no_beard, .may = MAY, .enabled = face_generator_runs, .maximum_length = 5, .rebuild = true,
        .enter_only = true},
    // One row per beard style, its name the label (laid out by add_lines).
    ROW{.code = ROW_BEARD_STYLE, .label = "", .kind = OPTION_KIND::TEXT, .get = get_beard_style,
        .set = set_beard_style, .may = MAY, .enabled = face_generator_runs, .maximum_length = 5, .rebuild = true,
        .enter_only = true},
};

// Decides what stands on the left and in what order. The rows are named constants because
// GLOBAL_ROWS repeats them and the new-game table reuses some.
constexpr ROW GLOBAL_LEFT[] = {
    USE_SCOUTS,   SCOUTING_UPDATES, SCOUTING_HISTORY, RETIRED_REPORTS, SCOUTING_ACCURACY, CLEAN_UP_SCOUTING,
    USE_COACHES,
    COEFFICIENT,  SUSPENSIONS,      SUSPENSION_FREQUENCY, DRUG_SUSPENSIONS, INJURIES,  INJURY_FREQUENCY,
    INJURY_DIAGNOSIS, HIDE_INJURY,  FATIGUE,          ACTUAL_SCALE,    POTENTIAL_SCALE,   OTHER_SCALE,
    CUT_OFF,      BELOW_ACTUAL,     OVERALL_DISPLAY,  OVERALL_AI,      OVERALL_NOTE,      OVERALL_ALL,
    STAFF_SCALE,
};
constexpr ROW REIMPORT_NAMES = command_row(ROW_REIMPORT_NAMES, "Re-Import Name & Ethnicity Database",
                                           GAME_SETUP_CODE_REIMPORT_NAMES, "Global Database Functions");
constexpr ROW REIMPORT_INJURIES =
    command_row(ROW_REIMPORT_INJURIES, "Re-Import Injury Database", GAME_SETUP_CODE_REIMPORT_INJURIES);
constexpr ROW GLOBAL_RIGHT[] = {
    TOP_PROSPECTS, PREDICTIONS, STORYLINES, AUTO_SAVE, BOX_SCORES, GAME_LOGS, REPLAYS, NEWS_LOGS, INJURY_LOGS,
    TRANSACTION_LOGS, REIMPORT_NAMES, REIMPORT_INJURIES,
};
// Both sides again in one table, which setup_global_options_tab hands out as the view's rows. It
// is written by hand, so a row added to GLOBAL_LEFT or GLOBAL_RIGHT has to be added here too;
// PLAYERS_ROWS avoids this by joining its sides in code.
constexpr ROW GLOBAL_ROWS[] = {
    USE_SCOUTS,   SCOUTING_UPDATES, SCOUTING_HISTORY, RETIRED_REPORTS, SCOUTING_ACCURACY, CLEAN_UP_SCOUTING,
    USE_COACHES,
    COEFFICIENT,  SUSPENSIONS,      SUSPENSION_FREQUENCY, DRUG_SUSPENSIONS, INJURIES,  INJURY_FREQUENCY,
    INJURY_DIAGNOSIS, HIDE_INJURY,  FATIGUE,          ACTUAL_SCALE,    POTENTIAL_SCALE,   OTHER_SCALE,
    CUT_OFF,      BELOW_ACTUAL,     OVERALL_DISPLAY,  OVERALL_AI,      OVERALL_NOTE,      OVERALL_ALL,
    STAFF_SCALE,  TOP_PROSPECTS,    PREDICTIONS,      STORYLINES,      AUTO_SAVE,         BOX_SCORES,
    GAME_LOGS,    REPLAYS,          NEWS_LOGS,        INJURY_LOGS,     TRANSACTION_LOGS,
    REIMPORT_NAMES, REIMPORT_INJURIES,
};

// A row with its button beside (the almanac's and the dumps' profiles).
constexpr ROW with_button(ROW row, const char* caption, int32_t command)
{
    row.button = caption;
    row.button_command = command;
    return row;
}

// The six dump profiles share one base code and differ by an offset: 0 to 2 for the monthly CSV,
// Access and MySQL dumps, 3 to 5 for the yearly ones in the same order. Reordering the rows must
// not change the offset that belongs to each.
constexpr ROW ALMANAC_ROWS[] = {
    with_button(check_row(ROW_ARCHIVE_HTML, "Archive HTML reports annually", WORLD_OPTION_ARCHIVE_HTML_ANNUALLY, false,
                          "Almanac Options"),
                "Edit Profile", GAME_SETUP_CODE_EDIT_ALMANAC_PROFILE),
    note_row(ROW_ALMANAC_NOTE_1, "The almanac will be generated on December 31st."),
    note_row(ROW_ALMANAC_NOTE_2, "Alternately, you can start the almanac manually from the Game Menu."),
    with_button(note_row(ROW_LOAD_COMPLETE_ALMANAC, "Standard profile 'complete almanac'"), "Load Profile",
                GAME_SETUP_CODE_ALMANAC_COMPLETE),
    with_button(note_row(ROW_LOAD_BOX_SCORE_ALMANAC, "Standard profile 'box scores & game logs only'"), "Load Profile",
                GAME_SETUP_CODE_ALMANAC_BOX_SCORES),
    with_button(check_row(ROW_MONTHLY_DUMP_CSV, "Monthly data dump to CSV file", WORLD_OPTION_MONTHLY_DUMP_CSV, false,
                          "Automatic Data Dump Options"),
                "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 0),
    with_button(check_row(ROW_MONTHLY_DUMP_ACCESS, "Monthly data dump to Access file", WORLD_OPTION_MONTHLY_DUMP_ACCESS),
                "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 1),
    with_button(check_row(ROW_MONTHLY_DUMP_MYSQL, "Monthly data dump to MySQL file", WORLD_OPTION_MONTHLY_DUMP_MYSQL),
                "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 2),
    with_button(check_row(ROW_YEARLY_DUMP_CSV, "Yearly data dump to CSV file", WORLD_OPTION_YEARLY_DUMP_CSV),
                "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 3),
    with_button(check_row(ROW_YEARLY_DUMP_ACCESS, "Yearly data dump to Access file", WORLD_OPTION_YEARLY_DUMP_ACCESS),
                "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 4),
    with_button(check_row(ROW_YEARLY_DUMP_MYSQL, "Yearly data dump to MySQL file", WORLD_OPTION_YEARLY_DUMP_MYSQL),
                "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 5),
};

// The weights are stored as they are typed; the "Apply Changes Now" button is a separate command
// to the page.
constexpr ROW AI_ROWS[] = {
    LINEUPS, RATINGS_WEIGHT, CURRENT_WEIGHT, PREVIOUS_WEIGHT, TWO_YEARS_WEIGHT,
    command_row(ROW_APPLY_WEIGHTS, "Apply Changes Now", GAME_SETUP_CODE_APPLY_WEIGHTS), TRADING_FREQUENCY,
    TRADING_DIFFICULTY, TRADING_PREFERENCE,
};

// The new-game page's view: the same options where the new world has them,
// some under its own captions; every row only stores.
constexpr ROW NEW_GAME_ROWS[] = {
    USE_SCOUTS,
    SCOUTING_UPDATES,
    SCOUTING_HISTORY,
    RETIRED_REPORTS,
    SCOUTING_ACCURACY,
    USE_COACHES,
    list_row<NEW_GAME_PLAYER_PICTURE_CODES>(ROW_PLAYER_PICTURES_FOR, "Player Pictures for",
                                            WORLD_OPTION_PLAYER_PICTURES_FOR, "Fictional Picture Options"),
    list_row<CREATE_PICTURE_CODES>(ROW_CREATE_PLAYER_PICTURES, "Create Player Pictures", WORLD_OPTION_CREATE_PLAYER_PICTURES),
    list_row<UPDATE_PICTURE_CODES>(ROW_UPDATE_PLAYER_PICTURES, "Update Player Pictures", WORLD_OPTION_UPDATE_PLAYER_PICTURES),
    list_row<NEW_GAME_COACH_PICTURE_CODES>(ROW_COACH_PICTURES_FOR, "Coach Pictures for", WORLD_OPTION_COACH_PICTURES_FOR),
    speed_row(ROW_BATTER_AGING, "Batter Aging Speed", WORLD_OPTION_BATTER_AGING_SPEED, "Player Options"),
    speed_row(ROW_BATTER_DEVELOPMENT, "Batter Dev. Speed", WORLD_OPTION_BATTER_DEVELOPMENT_SPEED),
    speed_row(ROW_PITCHER_AGING, "Pitcher Aging Speed", WORLD_OPTION_PITCHER_AGING_SPEED),
    speed_row(ROW_PITCHER_DEVELOPMENT, "Pitcher Dev. Speed", WORLD_OPTION_PITCHER_DEVELOPMENT_SPEED),
    check_row(ROW_DEVELOPMENT_DISABLED, "Disable player development", WORLD_OPTION_DEVELOPMENT_DISABLED, true),
    ROW{.code = ROW_DRAFT_ELIGIBLE_DISABLED,
        .label = "Disable development for draft eligible players (excl. feeder leagues)",
        .kind = OPTION_KIND::CHECK, .option = WORLD_OPTION_DRAFT_ELIGIBLE_DEVELOPMENT_DISABLED, .get = get_option,
        .set = store_option, .may = MAY, .shown = development_on, .rebuild = true},
    check_row(ROW_PERSONALITY, "Show & use player personality ratings", WORLD_OPTION_PERSONALITY_RATINGS),
    check_row(ROW_MORALE, "Show & use player morale system", WORLD_OPTION_MORALE_SYSTEM),
    list_row<NEW_GAME_CAREER_CODES>(ROW_CAREER_SPLITS, "Keep career L/R splits", WORLD_OPTION_KEEP_CAREER_SPLITS),
    list_row<NEW_GAME_CAREER_CODES>(ROW_CAREER_FIELDING, "Keep career fielding stats", WORLD_OPTION_KEEP_CAREER_FIELDING),
    list_row<NEW_GAME_CAREER_CODES>(ROW_CAREER_POSTSEASON, "Keep career posts. stats", WORLD_OPTION_KEEP_CAREER_POSTSEASON),
    check_row(ROW_DELETE_NEVER_MAJORS, "Delete those who never reached Majors", WORLD_OPTION_DELETE_NEVER_MAJORS_RETIREES,
              false, "Retiring Players Options"),
    COEFFICIENT,
    LINEUPS,
    RATINGS_WEIGHT,
    CURRENT_WEIGHT,
    weight_row(ROW_PREVIOUS_YEAR_WEIGHT, "Prev. Year Stats Weight", WORLD_OPTION_PREVIOUS_YEAR_STATS_WEIGHT),
    TWO_YEARS_WEIGHT,
    TRADING_FREQUENCY,
    TRADING_DIFFICULTY,
    TRADING_PREFERENCE,
    check_row(ROW_SUSPENSIONS, "Enable Suspensions", WORLD_OPTION_SUSPENSIONS, true, "Suspensions, Injury & Fatigue"),
    SUSPENSION_FREQUENCY,
    DRUG_SUSPENSIONS,
    INJURIES,
    INJURY_FREQUENCY,
    INJURY_DIAGNOSIS,
    HIDE_INJURY,
    FATIGUE,
    scale_row<SCALE_CODES>(ROW_ACTUAL_SCALE, "Player Ratings", WORLD_OPTION_ACTUAL_RATINGS_SCALE, "Rating Scales"),
    scale_row<SCALE_CODES>(ROW_POTENTIAL_SCALE, "Player Potential", WORLD_OPTION_POTENTIAL_RATINGS_SCALE),
    scale_row<SCALE_CODES>(ROW_OTHER_SCALE, "Other Ratings", WORLD_OPTION_OTHER_RATINGS_SCALE),
    CUT_OFF,
    BELOW_ACTUAL,
    OVERALL_DISPLAY,
    OVERALL_AI,
    OVERALL_ALL,
    scale_row<SCALE_CODES>(ROW_STAFF_SCALE, "Coach/Scout Ratings", WORLD_OPTION_STAFF_RATINGS_SCALE),
    AUTO_SAVE,
    BOX_SCORES,
    GAME_LOGS,
    REPLAYS,
    list_row<NEW_GAME_KEEP_LOG_CODES>(ROW_NEWS_LOGS, "Keep news logs...", WORLD_OPTION_KEEP_NEWS_LOGS),
    list_row<NEW_GAME_KEEP_LOG_CODES>(ROW_INJURY_LOGS, "Keep injury logs...", WORLD_OPTION_KEEP_INJURY_LOGS),
    list_row<NEW_GAME_KEEP_LOG_CODES>(ROW_TRANSACTION_LOGS, "Keep transaction logs...", WORLD_OPTION_KEEP_TRANSACTION_LOGS),
};

// The values are the ones set_world_database_complexity receives, 0 being the fullest database.
constexpr CODE_TEXT COMPLEXITY_CODES[] = {{"Complete - all cities will be loaded for all nations", 0},
                                          {"Medium - all cities will be loaded for baseball nations", 1},
                                          {"Compact - less cities will be loaded", 2}};

// A folder's path and its "..." (the database folder's only while the
// world has no league: its names and geography come with the first one).
constexpr ROW folder_row(int32_t code, const char* label, int32_t index, bool (*button_enabled)(const SETTINGS_CONTEXT&) = nullptr)
{
    // The slot index is used three ways: as the option, so the getter finds the path; as the
    // offset of the button's command, so slot 0 sends SOURCE_CODE_CHOOSE_FOLDER itself; and so as
    // the link between the two. When button_enabled is left null, no test limits the button.
    return ROW{.code = code, .label = label, .kind = OPTION_KIND::LABEL, .option = index,
               .get = get_custom_folder_path, .button = "...", .button_command = SOURCE_CODE_CHOOSE_FOLDER + index,
               .button_enabled = button_enabled};
}

// The custom folders in the database's slots: the database folder,
// jerseys and ballcaps where the picture code reads them, then logos and
// photos.
constexpr ROW SOURCE_ROWS[] = {
    ROW{.code = ROW_DATABASE_COMPLEXITY, .label = "World database complexity:", .kind = OPTION_KIND::LIST,
        .get = get_complexity, .set = set_complexity, .may = MAY, .choices = choices_of<COMPLEXITY_CODES>,
        .enabled = world_has_no_league, .section = "Source Database Settings"},
    folder_row(ROW_DATABASE_FOLDER, "Database folder (i.e. name files, world XML file):", 0, world_has_no_league),
    folder_row(ROW_LOGOS_FOLDER, "Team logos folder:", DATABASE_CUSTOM_LOGOS_FOLDER),
    folder_row(ROW_JERSEYS_FOLDER, "Team jerseys folder:", DATABASE_CUSTOM_JERSEYS_FOLDER),
    folder_row(ROW_BALLCAPS_FOLDER, "Team ballcaps folder:", DATABASE_CUSTOM_BALLCAPS_FOLDER),
    folder_row(ROW_PHOTOS_FOLDER, "Player photos folder:", DATABASE_CUSTOM_PHOTOS_FOLDER),
};

// Adds lines of exactly two cells, to match the half of the player view it stands in.
void add_league_picture_lines(std::vector<std::vector<OPTION_CELL>>* lines, const SETTINGS_CONTEXT& context)
{
    // Looked up at each build, so the block follows a change of current_league_id. Without such a
    // league the whole block is left out, heading included.
    const LEAGUE* league = context.database ? context.database->get_league(current_league_id) : nullptr;
    if (!league)
        return;
    const std::string heading = std::string(league->name.c_str()) + "-Specific Functions";
    lines->push_back({option_heading_cell(heading.c_str()), OPTION_CELL{}});
    const bool enabled = player_pictures_made(context);
    for (const LEAGUE_PICTURE_ENTRY& entry : LEAGUE_PICTURE_ENTRIES) {
        OPTION_CELL button;
        button.kind = OPTION_CELL_KIND::COMMAND;
        button.text = std::string(entry.caption) + league->abbr.c_str();
        button.command = entry.command;
        button.enabled = enabled;
        // The button cell is moved into a temporary vector, so it must not be used after this
        // line; the next entry starts with a fresh one.
        lines->push_back({std::move(button), OPTION_CELL{}});
        // A note is wider than its half of the view: two lines, broken at
        // the space nearest its middle.
        const std::string note = entry.note;
        // Starts at the middle and goes forward to the first space. The 94-character note "Creates
        // entirely new pictures for all personnel in this league. This can take several minutes!"
        // starts at 47, which is already the space after "personnel", so the second line begins
        // with "in this league."
        size_t cut = note.size() / 2;
        while (cut < note.size() && note[cut] != ' ')
            ++cut;
        lines->push_back({option_label_cell(note.substr(0, cut).c_str()), OPTION_CELL{}});
        // If no space follows the middle, cut has reached the end and the note stays on one line.
        // Otherwise the space itself is skipped by the + 1.
        if (cut < note.size())
            lines->push_back({option_label_cell(note.substr(cut + 1).c_str()), OPTION_CELL{}});
    }
}

// A row's cells as this view lays them: a note is its text alone.
// Each line holds the columns' count of cells (a row's button takes a
// third).
void add_lines(std::vector<std::vector<OPTION_CELL>>* lines, OPTION_TABLE<SETTINGS_CONTEXT> rows,
               const SETTINGS_CONTEXT& context, size_t columns = 2)
{
    for (const ROW& row : rows) {
        // Tested before the section, so a hidden row takes its heading with it. A row with a shown
        // test should therefore not be the first of its group.
        if (!option_row_is_shown(row, context))
            continue;
        if (row.section) {
            // Chooses the headings that get the "disabled" addition by the range of the row codes.
            // This relies on the numeric order of the codes: a picture command numbered outside
            // the two ends would keep its plain heading.
            const bool picture_functions = row.code >= ROW_UPDATE_ALL_PLAYER_PICTURES &&
                                           row.code <= ROW_RESET_JERSEY_TEXTURES;
            // The text from picture_section_text is a temporary that lasts until the end of this
            // statement, so its c_str() is still valid while the heading cell is made.
            lines->push_back({option_heading_cell(picture_functions ? picture_section_text(row.section).c_str()
                                                                    : row.section),
                              OPTION_CELL{}});
            lines->back().resize(columns);
        }
        // Must come before the test for notes. This row is a label with no getter and no button,
        // so it would otherwise be drawn as an empty note.
        if (row.code == ROW_LEAGUE_PICTURES) {
            add_league_picture_lines(lines, context);
            continue;
        }
        // Only pure text goes this way. A label with a getter, such as a folder's path, or with a
        // button needs the cells that option_row_cells makes.
        if (row.kind == OPTION_KIND::LABEL && !row.get && !row.button) {
            std::vector<OPTION_CELL> note = {option_label_cell(row.label)};
            note.resize(columns);
            lines->push_back(std::move(note));
            continue;
        }
        // One table row becomes as many lines as the list has styles, and none when the list is
        // empty.
        if (row.code == ROW_BEARD_STYLE) {
            for (int32_t i = 0; i < beard_lists[0].count; ++i) {
                // A copy of the context, so the index set for one style does not reach the caller
                // or the rows that follow. The getter reads the index to find the weight.
                SETTINGS_CONTEXT at = context;
                at.index = i;
                std::vector<OPTION_CELL> cells = option_row_cells(row, at);
                const BEARD_STYLE* style = beard_lists[0].style(i);
                // The table row has an empty label, so the caption cell is filled in here with the
                // style's name, or left blank if the style is missing.
                cells[0].text = style ? style->name.c_str() : "";
                lines->push_back(std::move(cells));
            }
            continue;
        }
        std::vector<OPTION_CELL> cells = option_row_cells(row, context);
        cells.resize(columns);
        lines->push_back(std::move(cells));
    }
}

// Lays the rows below each other in table order. Nothing is added when the grid's begin fails. The
// lines are collected first and then handed over, the same way the side-by-side layout works.
void build_one_column(SETTINGS_GRID* grid, OPTION_TABLE<SETTINGS_CONTEXT> rows, const SETTINGS_CONTEXT& context,
                      int32_t columns = 2)
{
    if (!grid->begin(columns))
        return;
    std::vector<std::vector<OPTION_CELL>> lines;
    add_lines(&lines, rows, context, size_t(columns));
    for (const std::vector<OPTION_CELL>& line : lines)
        grid->add_row(line);
}

// Uses the two halves and not GLOBAL_ROWS; that table serves the tab's rows. No right heading is
// passed, so the right side starts with the section of its own first row.
void build_global(SETTINGS_BUILD& build)
{
    add_option_rows_side_by_side(build.grid, GLOBAL_LEFT, GLOBAL_RIGHT, build.context);
}

// One table for the row lookup: both sides.
constexpr auto players_rows()
{
    // The array must be initialised with {} to be built up in a constant expression, and its size
    // is taken from the two halves, so a row added to either side is included without further
    // work.
    std::array<ROW, std::size(PLAYERS_LEFT) + std::size(PLAYERS_RIGHT)> rows{};
    size_t n = 0;
    for (const ROW& row : PLAYERS_LEFT)
        rows[n++] = row;
    for (const ROW& row : PLAYERS_RIGHT)
        rows[n++] = row;
    return rows;
}
// Evaluated at compile time into an object with static storage, which the tab can refer to for as
// long as the program runs.
constexpr auto PLAYERS_ROWS = players_rows();

// The picture heading says when there is no face generator at all.
void build_players(SETTINGS_BUILD& build)
{
    // This heading is chosen at each build. It stands above the first row of the right half, which
    // for that reason has no section of its own.
    add_option_rows_side_by_side(build.grid, PLAYERS_LEFT, PLAYERS_RIGHT, build.context,
                                 face_generator_exists()
                                     ? "Fictional Picture Options"
                                     : "Fictional Picture Options disabled - face generator not initialized");
}

void build_almanac(SETTINGS_BUILD& build)
{
    build_one_column(build.grid, ALMANAC_ROWS, build.context);
}

void build_ai(SETTINGS_BUILD& build)
{
    build_one_column(build.grid, AI_ROWS, build.context);
}

constexpr const char* SOURCE_NOTE =
    "IMPORTANT: The settings here should be changed prior to adding a league to the new game!\n\nIf you want to "
    "use custom files, i.e. new name sets, a different world database or multiple sets of team jerseys, you can set "
    "alternate locations here. If the game does not find the files it is looking for in these locations, then it "
    "will use the default folders instead. The database info screen will show detailed information about the "
    "folders which are being used.";
// The note's lines in the view's width: the grid's labels do not wrap, so
// it is broken at the blank before a line would pass this many characters.
constexpr size_t SOURCE_NOTE_LINE = 46;

// Splits at line breaks first and then fills each line word by word. An empty paragraph gives an
// empty line, so the "\n\n" in the note leaves a gap, and an empty text gives a single empty line.
std::vector<std::string> note_lines(const std::string& text, size_t width)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        // find gives npos when no break is left, and min turns that into the end of the text, so
        // the last paragraph needs no case of its own.
        const size_t paragraph_end = std::min(text.find('\n', start), text.size());
        std::string line;
        size_t at = start;
        while (at < paragraph_end) {
            const size_t word_end = std::min(text.find(' ', at), paragraph_end);
            const std::string word = text.substr(at, word_end - at);
            // The 1 is the blank before the word. With a width of 46, "IMPORTANT: The settings
            // here should be" has 38 characters and "changed" brings it to 38 + 1 + 7 = 46, which
            // still fits; "prior" would make 52 and starts a new line. A word longer than the
            // width is not cut, but stands alone on its line.
            if (!line.empty() && line.size() + 1 + word.size() > width) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
            at = word_end + 1;
        }
        // Stores what is left of the paragraph, even if it is empty; this is what keeps blank
        // lines.
        lines.push_back(line);
        // Steps over the line break. After the last paragraph start becomes the text's size plus
        // 1, which ends the loop.
        start = paragraph_end + 1;
    }
    return lines;
}

// The captions and paths are too wide to stand side by side in the setup
// frame: each caption has a line of its own above its list, or above its
// folder's path with the "..." beside it.
void build_source_databases(SETTINGS_BUILD& build)
{
    if (!build.grid->begin(2))
        return;
    for (const ROW& row : SOURCE_ROWS) {
        if (!option_row_is_shown(row, build.context))
            continue;
        // Only the first row of SOURCE_ROWS has a section, so the note appears once, between the
        // heading and the complexity list, followed by a blank line.
        if (row.section) {
            build.grid->add_row({option_heading_cell(row.section), OPTION_CELL{}});
            for (const std::string& line : note_lines(SOURCE_NOTE, SOURCE_NOTE_LINE))
                build.grid->add_row({option_label_cell(line.c_str()), OPTION_CELL{}});
            build.grid->add_row({option_label_cell(""), OPTION_CELL{}});
        }
        std::vector<OPTION_CELL> cells = option_row_cells(row, build.context);
        // A folder row has a caption, a path and its "...", but the complexity row has no button.
        // Bringing each to three cells lets the lines below use cells[2] without a test; where
        // there is no button it is blank.
        cells.resize(3);
        // The three cells are spread over two grid lines: the caption alone, then the list or path
        // with the button beside it.
        build.grid->add_row({cells[0], OPTION_CELL{}});
        build.grid->add_row({cells[1], cells[2]});
    }
}

void build_new_game_options(SETTINGS_BUILD& build)
{
    build_one_column(build.grid, NEW_GAME_ROWS, build.context);
}

}  // namespace

// Gives the grid four columns, two for each side, and adds both sides line by line. The sides are
// laid out separately, so a row hidden on one of them moves only that side up. A null grid, or one
// whose begin fails, is left as it is.
void add_option_rows_side_by_side(SETTINGS_GRID* grid, OPTION_TABLE<SETTINGS_CONTEXT> left,
                                  OPTION_TABLE<SETTINGS_CONTEXT> right, const SETTINGS_CONTEXT& context,
                                  const char* right_heading)
{
    if (!grid || !grid->begin(4))
        return;
    std::vector<std::vector<OPTION_CELL>> left_lines, right_lines;
    // Goes in before the right side's rows and so pushes them down by one line against the left. A
    // null heading adds nothing.
    if (right_heading)
        right_lines.push_back({option_heading_cell(right_heading), OPTION_CELL{}});
    add_lines(&left_lines, left, context);
    add_lines(&right_lines, right, context);
    // The longer side sets the number of lines. With 3 lines on the left and 5 on the right there
    // are 5 grid rows, and the last two have blank labels on the left.
    const size_t count = std::max(left_lines.size(), right_lines.size());
    // A side that has ended holds blank labels, so that a heading of the
    // other side stays over its own columns.
    const std::vector<OPTION_CELL> blank = {option_label_cell(""), option_label_cell("")};
    for (size_t i = 0; i < count; ++i) {
        // Copied, because the right side's cells are appended to it; the right side is only read.
        std::vector<OPTION_CELL> cells = i < left_lines.size() ? left_lines[i] : blank;
        const std::vector<OPTION_CELL>& right_cells = i < right_lines.size() ? right_lines[i] : blank;
        cells.insert(cells.end(), right_cells.begin(), right_cells.end());
        grid->add_row(cells);
    }
}

// The tab is a local static: it is made on the first call, and the returned reference stays valid
// until the program ends. The other tab functions below work the same way.
const SETTINGS_TAB& setup_global_options_tab()
{
    static const SETTINGS_TAB tab{.tab_id = 8, .build = build_global, .rows = GLOBAL_ROWS, .world = true};
    return tab;
}

// The rows are the joined table, while the build function reads the two halves it was made from,
// so both sides always offer the same codes.
const SETTINGS_TAB& setup_player_options_tab()
{
    static const SETTINGS_TAB tab{.tab_id = 9, .build = build_players, .rows = PLAYERS_ROWS, .world = true};
    return tab;
}

// Here the same table serves as the tab's rows and as the source of the layout, so there is
// nothing to keep in step.
const SETTINGS_TAB& setup_ai_options_tab()
{
    static const SETTINGS_TAB tab{.tab_id = 10, .build = build_ai, .rows = AI_ROWS, .world = true};
    return tab;
}

const SETTINGS_TAB& setup_almanac_options_tab()
{
    static const SETTINGS_TAB tab{.tab_id = 11, .build = build_almanac, .rows = ALMANAC_ROWS, .world = true};
    return tab;
}

// Sets world_page to the new-game page, which the setup tabs leave at its default. The folder rows
// and the complexity have to be settled before the first league is added, and that is the page
// where this happens.
const SETTINGS_TAB& new_game_source_databases_tab()
{
    static const SETTINGS_TAB tab{.tab_id = 15,
                                  .build = build_source_databases,
                                  .rows = SOURCE_ROWS,
                                  .world = true,
                                  .world_page = SETTINGS_PAGE::NEW_GAME};
    return tab;
}

// Also bound to the new-game page. Many of its rows have the same codes as those of the setup tabs
// but other captions, so a row has to be looked up in the table of its own tab.
const SETTINGS_TAB& new_game_options_tab()
{
    static const SETTINGS_TAB tab{.tab_id = 7,
                                  .build = build_new_game_options,
                                  .rows = NEW_GAME_ROWS,
                                  .world = true,
                                  .world_page = SETTINGS_PAGE::NEW_GAME};
    return tab;
}
