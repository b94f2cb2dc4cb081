// The team screen's commands that set how the team plays: its lineups and
// depth charts (asked of the manager or the bench coach, cleared, copied,
// pasted), the 7-day lineups, the pitching staff and bullpen roles, the
// overall strategy and one player's strategy. Each turns the widget's
// choice into a team or player operation, which checks it.

#include <cstdlib>

#include "model/database/database.h"
#include "model/contracts/scouted_working_values.h"
#include "model/player/player.h"
#include "model/player/player_strategy_options.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_choice.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"

// The page's clipboard for one strategy cell is handed to the team's cell operations, so the
// page's size for a cell and the model's must agree; if one changes alone, the build stops here.
static_assert(TEAM_PAGE_STRATEGY_CELL == STRATEGY_SETTINGS);

namespace {

// The help topics of the boxes below.
constexpr int32_t HELP_INCOMPLETE_DEPTH_CHARTS = 30000036;
constexpr int32_t HELP_NO_MANAGER = 30000037;
constexpr int32_t HELP_NO_BENCH_COACH = 30000038;

constexpr int32_t DEPTH_CHART_VIEWS_FIRST = TEAM_TAB_DEPTH_CHART_FIRST;
// The 7-day views pack a day and a spot into one callback value as day * 10 + spot.
constexpr int32_t CALLBACK_SPOTS_PER_KIND = 10;

// A command range, its first and last code.
struct CODE_RANGE {
    // Both ends belong to the range, so a single command is written with the same code twice.
    int32_t first, last;
    bool holds(int32_t code) const { return code >= first && code <= last; }
};

// Every code this file answers, as the views send them, with the group of
// commands it belongs to.
enum PLAY_GROUP : uint8_t {
    // The one group that play_command answers without asking whether the user may change the team.
    GROUP_VIEW_CHOICE,  // changes no data
    GROUP_ASK,
    GROUP_LINEUP,
    GROUP_SEVEN_DAY,
    GROUP_STAFF,
    GROUP_STRATEGY,
    GROUP_STRATEGY_SLIDER,
    GROUP_PLAYER,
};
struct PLAY_CODES {
    CODE_RANGE codes;
    PLAY_GROUP group;
};
// The first row that holds a code decides its group, so ranges should not overlap. A range takes
// in every number between its ends. A new command needs a row here and a case in its group's
// method, and an ask command needs a row in ASK_COMMANDS instead of a case; without the second
// half it passes the lookup and then does nothing.
constexpr PLAY_CODES PLAY_COMMANDS[] = {
    {{TEAM_CODE_ASK_MANAGER_LINEUP_FIRST, TEAM_CODE_ASK_MANAGER_LINEUP_LAST}, GROUP_ASK},
    {{TEAM_CODE_ASK_MANAGER_EVERY_CHART, TEAM_CODE_ASK_MANAGER_CHART_LAST}, GROUP_ASK},
    {{TEAM_CODE_ASK_MANAGER_STAFF, TEAM_CODE_ASK_MANAGER_STAFF}, GROUP_STAFF},
    {{TEAM_CODE_CLEAR_LINEUP_FIRST, TEAM_CODE_CLEAR_LINEUP_LAST}, GROUP_LINEUP},
    {{TEAM_CODE_CLEAR_EVERY_LINEUP, TEAM_CODE_CLEAR_EVERY_LINEUP}, GROUP_LINEUP},
    {{TEAM_CODE_ASK_BENCH_COACH_EVERY_LINEUP, TEAM_CODE_ASK_BENCH_COACH_EVERY_LINEUP}, GROUP_ASK},
    {{TEAM_CODE_ASK_BENCH_COACH_LINEUP_FIRST, TEAM_CODE_ASK_BENCH_COACH_LINEUP_LAST}, GROUP_ASK},
    {{TEAM_CODE_CLEAR_DEPTH_CHART_FIRST, TEAM_CODE_CLEAR_DEPTH_CHART_LAST}, GROUP_LINEUP},
    {{TEAM_CODE_CLEAR_EVERY_DEPTH_CHART, TEAM_CODE_CLEAR_EVERY_DEPTH_CHART}, GROUP_LINEUP},
    {{TEAM_CODE_ASK_BENCH_COACH_EVERY_CHART, TEAM_CODE_ASK_BENCH_COACH_EVERY_CHART}, GROUP_ASK},
    {{TEAM_CODE_ASK_BENCH_COACH_CHART_FIRST, TEAM_CODE_ASK_BENCH_COACH_CHART_LAST}, GROUP_ASK},
    {{TEAM_CODE_CLEAR_PITCHING_STAFF, TEAM_CODE_CLEAR_PITCHING_STAFF}, GROUP_STAFF},
    {{TEAM_CODE_ASK_BENCH_COACH_STAFF, TEAM_CODE_ASK_BENCH_COACH_STAFF}, GROUP_STAFF},
    {{TEAM_CODE_ROTATION_SIZE, TEAM_CODE_NEXT_STARTER}, GROUP_STAFF},
    {{TEAM_CODE_ASK_MANAGER_STRATEGY, TEAM_CODE_ASK_BENCH_COACH_STRATEGY}, GROUP_STRATEGY},
    {{TEAM_CODE_PLAYER_NO_PINCH_IF_RESTED, TEAM_CODE_PLAYER_OVERRIDE_TEAM}, GROUP_PLAYER},
    {{TEAM_CODE_PAIRED_RELIEF_VALUE, TEAM_CODE_PAIRED_RELIEF_VALUE}, GROUP_STAFF},
    {{TEAM_CODE_PLAYER_BENCH_DAYS, TEAM_CODE_PLAYER_BENCH_DAYS}, GROUP_PLAYER},
    {{TEAM_CODE_PLAYER_FORCED_POSITION, TEAM_CODE_PLAYER_FORCED_POSITION}, GROUP_PLAYER},
    {{TEAM_CODE_SEVEN_DAY_SIT_TIRED_STARTER, TEAM_CODE_SEVEN_DAY_SIT_TIRED_STARTER}, GROUP_SEVEN_DAY},
    {{TEAM_CODE_PLAYER_LOCK_TO_MINOR_TEAM, TEAM_CODE_PLAYER_LOCK_TO_MINOR_TEAM}, GROUP_PLAYER},
    {{TEAM_CODE_PLAYER_STEALING, TEAM_CODE_PLAYER_HOOK_AS_RELIEVER}, GROUP_PLAYER},
    {{TEAM_CODE_STRATEGY_SETTING_FIRST, TEAM_CODE_STRATEGY_SETTING_LAST}, GROUP_STRATEGY_SLIDER},
    {{TEAM_CODE_ROSTER_PREFERENCE_FIRST, TEAM_CODE_ROSTER_PREFERENCE_LAST}, GROUP_STRATEGY_SLIDER},
    {{TEAM_CODE_CHART_FROM_LINEUP, TEAM_CODE_CHARTS_FROM_LINEUPS}, GROUP_ASK},
    {{TEAM_CODE_COPY_LINEUP, TEAM_CODE_PASTE_LINEUP}, GROUP_LINEUP},
    {{TEAM_CODE_COPY_DEPTH_CHART, TEAM_CODE_PASTE_DEPTH_CHART}, GROUP_LINEUP},
    {{TEAM_CODE_START_FREQUENCY_FIRST, TEAM_CODE_START_FREQUENCY_LAST}, GROUP_LINEUP},
    {{TEAM_CODE_USE_SEVEN_DAY_LINEUPS, TEAM_CODE_SEVEN_DAY_POSITION}, GROUP_SEVEN_DAY},
    {{TEAM_CODE_ASK_MANAGER_EVERY_LINEUP, TEAM_CODE_ASK_MANAGER_EVERY_LINEUP}, GROUP_ASK},
    {{TEAM_CODE_COPY_STRATEGY, TEAM_CODE_PASTE_STRATEGY}, GROUP_STRATEGY},
    {{TEAM_CODE_SELECTED_DEPTH_CHART, TEAM_CODE_SELECTED_DEPTH_CHART}, GROUP_VIEW_CHOICE},
    {{TEAM_CODE_BULLPEN_ROLE, TEAM_CODE_ALLOW_SP_IN_RELIEF}, GROUP_STAFF},
};

// Null means the code is not a play command. Both is_play_command and play_command rest on this
// lookup, so they cannot disagree about a code.
const PLAY_CODES* play_codes_of(int32_t code)
{
    for (const PLAY_CODES& entry : PLAY_COMMANDS)
        if (entry.codes.holds(code))
            return &entry;
    return nullptr;
}

// How an "ask" command runs: whose eyes, which kinds, whether the computer
// first builds the depth charts (and keeping the lineups' starters), and
// which box a lineup that could not be filled gives.
enum ASK_BOX : uint8_t { ASK_NO_BOX, ASK_BOX_ONE_LINEUP, ASK_BOX_EVERY_LINEUP };
struct ASK_COMMAND {
    CODE_RANGE codes;
    // Whose view of the players is used for the ratings: the bench coach's when true, the
    // manager's when false.
    bool bench_coach;
    bool every_kind;  // else the kind is the code less the first
    bool build_charts;
    // Handed to the chart builder, so it has an effect only in rows where build_charts is set.
    bool keep_lineups;
    // In the table below a box goes with the rows that leave the charts alone. Rows that build the
    // charts themselves first give none.
    ASK_BOX box;
};
// PLAY_COMMANDS takes the manager's "every chart" and single chart codes as one range, but here
// they need two rows: the kind is the code less the row's first code, and a merged row would count
// it from the wrong one.
constexpr ASK_COMMAND ASK_COMMANDS[] = {
    {{TEAM_CODE_ASK_MANAGER_LINEUP_FIRST, TEAM_CODE_ASK_MANAGER_LINEUP_LAST}, false, false, false, false,
     ASK_BOX_ONE_LINEUP},
    {{TEAM_CODE_ASK_MANAGER_EVERY_CHART, TEAM_CODE_ASK_MANAGER_EVERY_CHART}, false, true, true, false, ASK_NO_BOX},
    {{TEAM_CODE_ASK_MANAGER_CHART_FIRST, TEAM_CODE_ASK_MANAGER_CHART_LAST}, false, false, true, false, ASK_NO_BOX},
    {{TEAM_CODE_ASK_MANAGER_EVERY_LINEUP, TEAM_CODE_ASK_MANAGER_EVERY_LINEUP}, false, true, false, false,
     ASK_BOX_EVERY_LINEUP},
    {{TEAM_CODE_ASK_BENCH_COACH_EVERY_LINEUP, TEAM_CODE_ASK_BENCH_COACH_EVERY_LINEUP}, true, true, false, false,
     ASK_BOX_EVERY_LINEUP},
    {{TEAM_CODE_ASK_BENCH_COACH_LINEUP_FIRST, TEAM_CODE_ASK_BENCH_COACH_LINEUP_LAST}, true, false, false, false,
     ASK_BOX_ONE_LINEUP},
    {{TEAM_CODE_ASK_BENCH_COACH_EVERY_CHART, TEAM_CODE_ASK_BENCH_COACH_EVERY_CHART}, true, true, true, false,
     ASK_NO_BOX},
    {{TEAM_CODE_ASK_BENCH_COACH_CHART_FIRST, TEAM_CODE_ASK_BENCH_COACH_CHART_LAST}, true, false, true, false,
     ASK_NO_BOX},
    // The kind of 191 comes with the value.
    {{TEAM_CODE_CHART_FROM_LINEUP, TEAM_CODE_CHART_FROM_LINEUP}, true, false, true, true, ASK_NO_BOX},
    {{TEAM_CODE_CHARTS_FROM_LINEUPS, TEAM_CODE_CHARTS_FROM_LINEUPS}, true, true, true, true, ASK_NO_BOX},
};

const ASK_COMMAND* ask_command_of(int32_t code)
{
    for (const ASK_COMMAND& ask : ASK_COMMANDS)
        if (ask.codes.holds(code))
            return &ask;
    return nullptr;
}

// Kinds run from 0 to TEAM_LINEUP_KINDS - 1. This guards the places where the kind comes from a
// widget's value and not from a code inside a fixed range.
bool valid_kind(int32_t kind) { return kind >= 0 && kind < TEAM_LINEUP_KINDS; }

// The number typed into an edit, saturated at the 64-bit range so that an
// absurd number is held by the field it goes to, never cut to its low bits;
// a text that is no number is 0. False without an edit.
bool typed_number(const WM_SCREEN_OBJECT* object, int64_t* number)
{
    // The cast also gives null for a null object, so a command that arrives without a widget ends
    // here with *number untouched.
    const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
    if (!edit)
        return false;
    // strtoll skips leading blanks, takes a sign and stops at the first character that is no
    // digit: "12abc" gives 12, "-5" gives -5 and an empty text 0. Out of range it returns the
    // nearest 64-bit limit, which is the saturation promised above.
    const long long parsed = std::strtoll(edit->get_text(), nullptr, 10);
    *number = parsed;
    return true;
}

// "Lineup Selection": 1 Traditional (both hands blended), 0 Sabermetric.
bool lineup_selection_blends()
{
    // Without a database or a world the answer is false, the same as for the Sabermetric setting.
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.traditional_lineups == 1;
}

}  // namespace

bool TEAM_PAGE::is_play_command(int32_t code)
{
    return play_codes_of(code) != nullptr;
}

// The common ending of commands that changed the team and need the page built anew. The flag lies
// in the player list's shared state and has to be up before the page acts on the returned code.
int32_t TEAM_PAGE::keep_list_and_rebuild()
{
    player_list_state().keep_list_settings = 1;
    return WM_RESULT_REBUILD_PAGE;
}

// Turns the current view into a lineup kind. The lineup tabs and the depth chart tabs each run
// through the kinds in order from 0, so the distance from the first tab is the kind: the tab right
// after TEAM_TAB_LINEUP_VS_RHP gives 1. Other views give -1, which valid_kind refuses.
int32_t TEAM_PAGE::lineup_kind_of_view() const
{
    if (tab_item_id >= TEAM_TAB_LINEUP_VS_RHP && tab_item_id <= TEAM_TAB_LINEUP_VS_LHP_DH)
        return tab_item_id - TEAM_TAB_LINEUP_VS_RHP;
    if (tab_item_id >= DEPTH_CHART_VIEWS_FIRST && tab_item_id <= TEAM_TAB_DEPTH_CHART_LAST)
        return tab_item_id - DEPTH_CHART_VIEWS_FIRST;
    // This view is a single tab for every kind, so the kind comes from the choice that
    // play_command stored and not from the tab number.
    if (tab_item_id == TEAM_TAB_GRAPHICAL_DEPTH_CHART)
        return depth_chart_lineup_kind;
    return -1;
}

// Finds the code's group, checks the user's right to change the team once, and hands over to the
// group's method. The result tells the caller whether the page has to be rebuilt.
int32_t TEAM_PAGE::play_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    const PLAY_CODES* entry = play_codes_of(code);
    if (!entry)
        return WM_RESULT_NONE;
    // Choosing which depth chart the graphical view shows changes no data.
    if (entry->group == GROUP_VIEW_CHOICE) {
        // A value outside the kinds is dropped and the chart shown before stays.
        if (valid_kind(value)) {
            depth_chart_lineup_kind = value;
            request_refresh();
        }
        return WM_RESULT_NONE;
    }
    // The permission check for everything below. The group methods do not ask again, so a new
    // group that writes to the team has to be dispatched after this line, and the methods should
    // not be called around it.
    if (!may_change_team())
        return WM_RESULT_NONE;
    switch (entry->group) {
    case GROUP_ASK: return ask_for_lineups(code, value);
    case GROUP_LINEUP: return lineup_command(object, code, value);
    case GROUP_SEVEN_DAY: return seven_day_command(object, code, value);
    case GROUP_STAFF: return staff_command(object, code, value);
    case GROUP_STRATEGY: return strategy_command(code);
    case GROUP_STRATEGY_SLIDER: return strategy_slider_command(code, value);
    case GROUP_PLAYER: return player_strategy_command(object, code, value);
    default: return WM_RESULT_NONE;
    }
}

int32_t TEAM_PAGE::lineup_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // Here the kind is part of the code: the first code clears kind 0, the third clears kind 2.
    // Such ranges are tested before the switch, which handles the single codes.
    if (CODE_RANGE{TEAM_CODE_CLEAR_LINEUP_FIRST, TEAM_CODE_CLEAR_LINEUP_LAST}.holds(code)) {
        team->clear_batting_order(code - TEAM_CODE_CLEAR_LINEUP_FIRST);
        return keep_list_and_rebuild();
    }
    if (CODE_RANGE{TEAM_CODE_CLEAR_DEPTH_CHART_FIRST, TEAM_CODE_CLEAR_DEPTH_CHART_LAST}.holds(code)) {
        team->clear_depth_chart(code - TEAM_CODE_CLEAR_DEPTH_CHART_FIRST);
        return keep_list_and_rebuild();
    }
    // Nothing is rebuilt after this one. The chart comes from the view, the row from the code and
    // the backup from the value, so all three have to match what the view drew.
    if (CODE_RANGE{TEAM_CODE_START_FREQUENCY_FIRST, TEAM_CODE_START_FREQUENCY_LAST}.holds(code)) {
        // The frequency box of a row: the code it chose, for backup `value`
        // of the chart the view shows.
        if (dynamic_cast<const WM_LIST_BOX*>(object))
            team->set_start_frequency(lineup_kind_of_view(), code - TEAM_CODE_START_FREQUENCY_FIRST, value,
                                      widget_choice(object, 0));
        return WM_RESULT_NONE;
    }
    switch (code) {
    case TEAM_CODE_CLEAR_EVERY_LINEUP:
        for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
            team->clear_batting_order(kind);
        return keep_list_and_rebuild();
    case TEAM_CODE_CLEAR_EVERY_DEPTH_CHART:
        for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
            team->clear_depth_chart(kind);
        return keep_list_and_rebuild();
    // Copy and paste take the kind from the value and pass it on unchecked; judging it is left to
    // the team operation.
    case TEAM_CODE_COPY_LINEUP: team->copy_lineup(value); return keep_list_and_rebuild();
    case TEAM_CODE_PASTE_LINEUP: team->paste_lineup(value); return keep_list_and_rebuild();
    case TEAM_CODE_COPY_DEPTH_CHART: team->copy_depth_chart(value); return keep_list_and_rebuild();
    case TEAM_CODE_PASTE_DEPTH_CHART: team->paste_depth_chart(value); return keep_list_and_rebuild();
    default: return WM_RESULT_NONE;
    }
}

// Works out which kinds are asked for, brings the player list and the ratings up to date, then
// fills the kinds one by one. An unknown code or a bad kind returns before anything has changed.
int32_t TEAM_PAGE::ask_for_lineups(int32_t code, int32_t value)
{
    const ASK_COMMAND* found = ask_command_of(code);
    if (!found)
        return WM_RESULT_NONE;
    const ASK_COMMAND& ask = *found;
    // For a single kind the code alone decides: the row's first code plus 3 means kind 3, and the
    // loop below runs once.
    int32_t first = code - ask.codes.first;
    int32_t last = first;
    if (ask.every_kind) {
        first = 0;
        last = TEAM_LINEUP_KINDS - 1;
    } else if (code == TEAM_CODE_CHART_FROM_LINEUP) {
        // This row holds a single code, so the subtraction above always gives 0. The wanted kind
        // comes in the value and has to be checked before it replaces that 0.
        if (!valid_kind(value))
            return WM_RESULT_NONE;
        first = last = value;
    }
    // The order matters: the ratings are updated for team->player_list, so the list is built
    // first, and the builders below choose players only after both are done.
    team->build_active_list(false);
    // An empty job passes coach 0 on: the players are seen as they are.
    update_scouted_ratings_for_players(ask.bench_coach ? team->bench_coach : team->manager, &team->player_list);
    // Read once before the loop, so that one command treats all its kinds alike.
    const bool blend = lineup_selection_blends();
    bool filled = true;
    for (int32_t kind = first; kind <= last; ++kind) {
        // The charts come first because the batting order is filled from them; the other way
        // round, the order would be built on the old charts.
        if (ask.build_charts)
            team->auto_set_lineups(kind, ask.keep_lineups);
        // The build call stands to the left of && on purpose. With `filled` first, one failure
        // would short-circuit the rest: if kind 1 cannot be filled, kinds 2 and up would no longer
        // be built at all. This way every kind is tried and a single failure is still remembered.
        filled = team->build_batting_order(kind, blend) && filled;
    }
    // Shown after the loop, so several unfilled lineups give one box. What could be filled stays
    // in place, and the page is rebuilt in either case.
    if (!filled && ask.box == ASK_BOX_ONE_LINEUP)
        show_message_box_with_help(HELP_INCOMPLETE_DEPTH_CHARTS, -1, "Attention!",
                                   "Could not fill the lineup properly because the depth charts are not complete!");
    else if (!filled && ask.box == ASK_BOX_EVERY_LINEUP)
        show_message_box_with_help(HELP_INCOMPLETE_DEPTH_CHARTS, -1, "Attention!",
                                   "Could not fill the lineups properly because the depth charts are not complete!");
    return keep_list_and_rebuild();
}

// The option switches return at once without a redraw. The commands that change the days' lineups
// leave the switch by `break` and share the refresh at the end.
int32_t TEAM_PAGE::seven_day_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    const int32_t choice = widget_choice(object, value);
    switch (code) {
    case TEAM_CODE_SEVEN_DAY_SIT_TIRED_STARTER:
        team->set_plan_option(TEAM::PLAN_SEVEN_DAY_SIT_TIRED_STARTER, choice);
        return WM_RESULT_NONE;
    case TEAM_CODE_USE_SEVEN_DAY_LINEUPS:
        team->set_plan_option(TEAM::PLAN_USE_SEVEN_DAY_LINEUPS, choice);
        return WM_RESULT_NONE;
    case TEAM_CODE_SEVEN_DAY_ALLOW_ALTERNATIVE:
        team->set_plan_option(TEAM::PLAN_SEVEN_DAY_ALLOW_ALTERNATIVE, choice);
        return WM_RESULT_NONE;
    case TEAM_CODE_SEVEN_DAY_ALLOW_DEPTH_CHART:
        team->set_plan_option(TEAM::PLAN_SEVEN_DAY_ALLOW_DEPTH_CHART, choice);
        return WM_RESULT_NONE;
    case TEAM_CODE_SEVEN_DAY_CLEAR_AFTER_USE:
        team->set_plan_option(TEAM::PLAN_SEVEN_DAY_CLEAR_AFTER_USE, choice);
        return WM_RESULT_NONE;
    case TEAM_CODE_CLEAR_SEVEN_DAY_LINEUPS: team->clear_seven_day_lineups(); break;
    case TEAM_CODE_AUTO_FILL_SEVEN_DAY_LINEUPS: {
        // The automatic fill starts from the weekday of the game's current date, so without a
        // world there is no day to start from and nothing is changed.
        const WORLD* world = current_database ? current_database->world : nullptr;
        if (!world)
            return WM_RESULT_NONE;
        team->auto_fill_seven_day_lineups(world->current_date.get_weekday());
        break;
    }
    // The callbacks count the days from 1 and the team counts from 0, so value 1 clears day 0.
    // Pasting into a day shifts the number in the same way.
    case TEAM_CODE_CLEAR_SEVEN_DAY_LINEUP: team->clear_seven_day_lineup(value - 1); break;
    case TEAM_CODE_PASTE_SEVEN_DAY_LINEUP: team->paste_lineup_into_seven_day(value - 1); break;
    case TEAM_CODE_SEVEN_DAY_POSITION: {
        // With 10 to a day, a value of 23 is day 2, spot 3, and the player is read from
        // seven_day_lineups[2][2].
        const int32_t day = value / CALLBACK_SPOTS_PER_KIND;
        const int32_t spot = value % CALLBACK_SPOTS_PER_KIND;
        // Protects the array index below. Spots count from 1, so a value such as 20, with spot 0,
        // is refused; the remainder cannot exceed 9, which keeps spot - 1 between 0 and 8.
        if (value < 0 || day >= TEAM_SEVEN_DAYS || spot < 1 || !dynamic_cast<const WM_LIST_BOX*>(object))
            return WM_RESULT_NONE;
        // The player is identified by the spot his row has now, and the choice is the batting
        // position he is to get. His id is read before the team rearranges the day.
        team->set_seven_day_batting_position(day, choice, team->seven_day_lineups[day][spot - 1].player_id);
        break;
    }
    default: return WM_RESULT_NONE;
    }
    request_refresh();
    return WM_RESULT_NONE;
}

int32_t TEAM_PAGE::staff_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    const int32_t choice = widget_choice(object, value);
    switch (code) {
    case TEAM_CODE_ASK_MANAGER_STAFF:
    case TEAM_CODE_ASK_BENCH_COACH_STAFF:
        // The same order as in ask_for_lineups: list, ratings, then the automatic choice, so that
        // the staff is picked with the ratings of the person who was asked.
        team->build_active_list(false);
        update_scouted_ratings_for_players(code == TEAM_CODE_ASK_MANAGER_STAFF ? team->manager : team->bench_coach,
                                           &team->player_list);
        team->auto_set_pitching_staff();
        return keep_list_and_rebuild();
    case TEAM_CODE_CLEAR_PITCHING_STAFF: team->clear_pitching_staff(); return keep_list_and_rebuild();
    case TEAM_CODE_ROTATION_SIZE:
        team->set_plan_option(TEAM::PLAN_ROTATION_SIZE, choice);
        return keep_list_and_rebuild();
    case TEAM_CODE_ROTATION_MODE:
        team->set_plan_option(TEAM::PLAN_ROTATION_MODE, choice);
        return keep_list_and_rebuild();
    case TEAM_CODE_NEXT_STARTER:
        team->set_plan_option(TEAM::PLAN_NEXT_STARTER, choice);
        return keep_list_and_rebuild();
    case TEAM_CODE_ALLOW_SP_IN_RELIEF:
        team->set_plan_option(TEAM::PLAN_ALLOW_SP_IN_RELIEF, choice);
        return keep_list_and_rebuild();
    case TEAM_CODE_PAIRED_RELIEF_VALUE: {
        int64_t number = 0;
        bool held = false;
        // The conditions run left to right: a text is read only from an edit, and the number is
        // stored only if it was read. The refresh follows only when the team reports the number as
        // held, because then the edit still shows what was typed and not what was stored.
        if (typed_number(object, &number) && team->set_paired_relief_value(value, number, &held) && held)
            request_refresh();
        return WM_RESULT_NONE;
    }
    case TEAM_CODE_BULLPEN_ROLE:
        if (dynamic_cast<const WM_LIST_BOX*>(object))
            team->set_bullpen_role(value, choice);
        // The list is rebuilt at the next frame even when no pitcher changed.
        bullpen_refresh_pending = 1;
        return WM_RESULT_NONE;
    // Unlike the main bullpen role, the secondary role and the usage leave the pending refresh of
    // the list alone.
    case TEAM_CODE_SECONDARY_ROLE:
        if (dynamic_cast<const WM_LIST_BOX*>(object))
            team->set_secondary_bullpen_role(value, choice);
        return WM_RESULT_NONE;
    case TEAM_CODE_ROLE_USAGE:
        if (dynamic_cast<const WM_LIST_BOX*>(object))
            team->set_bullpen_role_usage(value, choice);
        return WM_RESULT_NONE;
    case TEAM_CODE_BULLPEN_PITCH_COUNT: {
        int64_t number = 0;
        // The value is a player id here. He has to exist and belong to the shown team, so an id
        // left over from another club's list changes nothing. The typed number goes on in full
        // 64-bit width for the option to judge.
        PLAYER* player = current_database ? current_database->get_player(value) : nullptr;
        if (player && player->team_id == team->team_id && typed_number(object, &number))
            set_player_strategy_option(player, PLAYER_OPTION_PITCH_COUNT, number);
        return WM_RESULT_NONE;
    }
    default: return WM_RESULT_NONE;
    }
}

int32_t TEAM_PAGE::strategy_command(int32_t code)
{
    // The commands below work on the cell chosen in the shared screen selections, not on anything
    // the widget sends, which is why this method takes only the code.
    const int32_t time = team_screen_selections.strategy_time;
    const int32_t situation = team_screen_selections.strategy_situation;
    switch (code) {
    case TEAM_CODE_ASK_MANAGER_STRATEGY:
    case TEAM_CODE_ASK_BENCH_COACH_STRATEGY: {
        // Picks the job, the help topic and the text together, so that the box names the person
        // who was asked.
        const bool manager = code == TEAM_CODE_ASK_MANAGER_STRATEGY;
        const int32_t id = manager ? team->manager : team->bench_coach;
        // An id of 0 or less means the job is empty. A positive id without a coach in the database
        // ends in the same box, and the strategy stays as it was.
        const COACH* coach = id > 0 && current_database ? current_database->get_coach(id) : nullptr;
        if (!coach) {
            show_message_box_with_help(manager ? HELP_NO_MANAGER : HELP_NO_BENCH_COACH, -1, "Information",
                                       manager ? "You have no manager!" : "You have no bench coach!");
            return WM_RESULT_NONE;
        }
        team->take_strategy_of_coach(*coach);
        return keep_list_and_rebuild();
    }
    case TEAM_CODE_RESET_STRATEGY: team->reset_strategy(); return keep_list_and_rebuild();
    // The three copy commands differ only in how far the selected cell is spread: over the whole
    // table, over the times, or over the situations. They ask for a plain rebuild and leave the
    // list's keep flag alone, unlike the reset above.
    case TEAM_CODE_COPY_STRATEGY_EVERYWHERE:
        team->copy_strategy_cell(time, situation, TEAM::STRATEGY_COPY_EVERYWHERE);
        return WM_RESULT_REBUILD_PAGE;
    case TEAM_CODE_COPY_STRATEGY_TO_ALL_TIMES:
        team->copy_strategy_cell(time, situation, TEAM::STRATEGY_COPY_ALL_TIMES);
        return WM_RESULT_REBUILD_PAGE;
    case TEAM_CODE_COPY_STRATEGY_TO_ALL_SITUATIONS:
        team->copy_strategy_cell(time, situation, TEAM::STRATEGY_COPY_ALL_SITUATIONS);
        return WM_RESULT_REBUILD_PAGE;
    case TEAM_CODE_COPY_STRATEGY:
        // The mark is set only after a successful read, so a failed first copy does not make paste
        // available. It is not taken back later, so one copy can be pasted many times.
        if (team->get_strategy_cell(time, situation, strategy_clipboard))
            strategy_clipboard_filled = 1;
        return WM_RESULT_REBUILD_PAGE;
    // The target is the cell selected at this moment: copy in one situation, choose another, and
    // paste carries the settings across. With nothing copied, the page is rebuilt and the strategy
    // stays as it is.
    case TEAM_CODE_PASTE_STRATEGY:
        // Paste is offered only once something was copied.
        if (strategy_clipboard_filled)
            team->set_strategy_cell(time, situation, strategy_clipboard);
        return WM_RESULT_REBUILD_PAGE;
    default: return WM_RESULT_NONE;
    }
}

