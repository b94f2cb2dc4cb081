// The options tab's spring training, schedule and all-star rows and their
// layout.

#include "pages/league_settings/league_season_options.h"

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "model/season/schedule_edits.h"
#include "pages/league_settings/league_rule_rows.h"
#include "platform/folder.h"
#include "ui/wm/screen_areas.h"

namespace {

// ---- What the rows ask of the league -----------------------------------------

bool top_league(const SETTINGS_CONTEXT& context)
{
    // A parent id of 0 means that the league has no parent.
    return context.league->parent_league_id == 0;
}

// A running league's season is made between seasons only.
bool season_open(const SETTINGS_CONTEXT& context)
{
    // The state counts only in a running game; a league being composed is always open. In the
    // regular season the running page thus gets false and the new-game page true. Nearly every row
    // and block here depends on this answer.
    const int32_t state = context.league->league_state;
    return !settings_running_game(context) || state == LEAGUE_STATE_PRESEASON || state == LEAGUE_STATE_OFFSEASON;
}

// The same two conditions under which build_spring_training gets as far as adding the row. If one
// changes, the other has to follow.
bool spring_shown(const SETTINGS_CONTEXT& context)
{
    return top_league(context) && season_open(context);
}

// Locks the weekday list but does not hide it. The list keeps its place beside the switch, and
// build_schedule relies on its cells being there.
bool weekday_enabled(const SETTINGS_CONTEXT& context)
{
    return context.league->rules_schedule_force_start_day != 0;
}

// Needs exactly two sub-leagues: with one, or with three, the row does not appear.
bool inter_league_shown(const SETTINGS_CONTEXT& context)
{
    return season_open(context) && context.league->sub_leagues.count == 2;
}

// The switch that holds the game is not shown by this test but by season_open. Otherwise it would
// vanish once turned off and could not be turned on again.
bool allstar_held(const SETTINGS_CONTEXT& context)
{
    return season_open(context) && context.league->allstar_game != 0;
}

// A date can be picked only when the game is held and not scheduled automatically.
bool allstar_date_shown(const SETTINGS_CONTEXT& context)
{
    return allstar_held(context) && !context.league->auto_schedule_allstar;
}

bool home_field_shown(const SETTINGS_CONTEXT& context)
{
    return allstar_held(context) && settings_running_game(context);
}

// ---- Choices -------------------------------------------------------------------

void weekday_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"Sunday", 1},   {"Monday", 2}, {"Tuesday", 3}, {"Wednesday", 4},
            {"Thursday", 5}, {"Friday", 6}, {"Saturday", 7}};
}

// Each value is the number of games itself, not a place in the list.
void series_choices(const SETTINGS_CONTEXT&, SETTINGS_CHOICES* out)
{
    *out = {{"1 Game", 1}, {"2 Games", 2}, {"3 Games", 3}, {"4 Games", 4}, {"5 Games", 5}};
}

// ---- Operations ------------------------------------------------------------------

// A running league's other pages show its spring training's event.
OPTION_REPORT put_spring_training(const SETTINGS_CONTEXT& context, int32_t rule, const OPTION_VALUE& value)
{
    // The rule is stored first and the pages are marked only on success: after a refusal the other
    // pages have nothing new to show.
    OPTION_REPORT report = put_league_rule_value(context, rule, value);
    if (report.stored() && settings_running_game(context))
        mark_all_pages_for_update();
    return report;
}

// A start on or before today is refused, and the selector shows the
// stored start again.
OPTION_REPORT put_start_date(const SETTINGS_CONTEXT& context, int32_t kind, const OPTION_VALUE& value)
{
    // The test for a running game comes first, so a league being composed skips the comparison
    // with today. Any result other than "not in future" goes on to put_league_date_value, whose
    // report is the answer.
    if (settings_running_game(context) &&
        set_league_date(context.database, context.league, LEAGUE_DATE::SEASON_START, value.date, true) ==
            LEAGUE_DATE_NOT_IN_FUTURE) {
        // Puts the start back before the rebuild is asked for, so that the view is built from the
        // stored date and not from the refused one.
        context.league->set_start_date();
        // The context may come without a host. The refusal is reported either way; only the
        // rebuild is left out.
        if (context.host)
            context.host->request_rebuild();
        return settings_report(false, "Date must be in the future.");
    }
    return put_league_date_value(context, kind, value);
}

// The all-star game's date: on the game setup page the game moves there
// with its events, which other pages show.
OPTION_REPORT put_allstar_date(const SETTINGS_CONTEXT& context, int32_t kind, const OPTION_VALUE& value)
{
    // As with spring training, the other pages are marked only when the date was stored and the
    // game is running.
    OPTION_REPORT report = put_league_date_value(context, kind, value);
    if (report.stored() && settings_running_game(context))
        mark_all_pages_for_update();
    return report;
}

// ---- The rows --------------------------------------------------------------------

using SHOWN = bool (*)(const SETTINGS_CONTEXT&);

// Makes a check row that reads and writes its rule directly. Pass rebuild as true when other rows
// appear, vanish or lock with the switch: holding the all-star game, scheduling it automatically
// and forcing the weekday do so, balance and interleague play do not. A row with a setter of its
// own, such as spring training, is written out in full in the table.
constexpr SETTINGS_ROW check_row(int32_t code, const char* label, LEAGUE_RULE rule, SHOWN shown, bool rebuild)
{
    return {.code = code,
            .label = label,
            .kind = OPTION_KIND::CHECK,
            .option = rule,
            .get = get_league_rule_value,
            .set = put_league_rule_value,
            .may = SETTINGS_MAY,
            .shown = shown,
            .rebuild = rebuild};
}

// The layout functions below fetch these rows by id, so the order on the page is theirs: the
// switch for holding the all-star game stands late in this table but leads its block. A new row
// needs an entry here and a place in one of those functions.
const SETTINGS_ROW SEASON_ROWS[] = {
    {.code = ROW_SEASON_START_DATE,
     .label = "Season Start Date",
     .kind = OPTION_KIND::DATE,
     .option = int32_t(LEAGUE_DATE::SEASON_START),
     .get = get_league_date_value,
     .set = put_start_date,
     .may = SETTINGS_MAY,
     .shown = season_open,
     .years = league_date_years},
    {.code = ROW_SEASON_START_WEEKDAY,
     .label = "Weekday",
     .kind = OPTION_KIND::LIST,
     .option = LEAGUE_RULE_START_WEEKDAY,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .choices = weekday_choices,
     .shown = season_open,
     .enabled = weekday_enabled},
    check_row(ROW_SEASON_AUTO_ADJUST, "Auto adjust date if matching XML schedule found", LEAGUE_RULE_AUTO_ADJUST_START,
              season_open, false),
    {.code = ROW_SEASON_GAMES_PER_TEAM,
     .label = "Number of Games per Team",
     .kind = OPTION_KIND::NUMBER,
     .option = LEAGUE_RULE_GAMES_PER_TEAM,
     .get = get_league_rule_value,
     .set = put_league_rule_number,
     .may = SETTINGS_MAY,
     .shown = season_open,
     .live = true},
    check_row(ROW_SEASON_BALANCED, "Schedule Balance", LEAGUE_RULE_BALANCED_SCHEDULE, season_open, false),
    {.code = ROW_SEASON_TYPICAL_SERIES,
     .label = "Select Typical Series Length",
     .kind = OPTION_KIND::LIST,
     .option = LEAGUE_RULE_TYPICAL_SERIES,
     .get = get_league_rule_value,
     .set = put_league_rule_value,
     .may = SETTINGS_MAY,
     .choices = series_choices,
     .shown = season_open},
    check_row(ROW_SEASON_INTER_LEAGUE, "Interleague Play", LEAGUE_RULE_INTER_LEAGUE, inter_league_shown, false),
    // Before the date: turning it off shows the date.
    check_row(ROW_SEASON_AUTO_SCHEDULE_ALLSTAR, "Automatically Schedule All-Star Game",
              LEAGUE_RULE_AUTO_SCHEDULE_ALLSTAR, allstar_held, true),
    {.code = ROW_SEASON_ALLSTAR_DATE,
     .label = "All-Star Game Date",
     .kind = OPTION_KIND::DATE,
     .option = int32_t(LEAGUE_DATE::ALL_STAR_GAME),
     .get = get_league_date_value,
     .set = put_allstar_date,
     .may = SETTINGS_MAY,
     .shown = allstar_date_shown,
     .years = league_date_years},
    check_row(ROW_SEASON_ALLSTAR_HOME_FIELD, "All-Star Game decides home field for final playoff round",
              LEAGUE_RULE_ALLSTAR_HOME_FIELD, home_field_shown, false),
    check_row(ROW_SEASON_HOLD_ALLSTAR, "Hold All-Star Game", LEAGUE_RULE_ALLSTAR_GAME, season_open, true),
    check_row(ROW_SEASON_FORCE_WEEKDAY, "Force Start on Certain Weekday", LEAGUE_RULE_FORCE_START_WEEKDAY, season_open,
              true),
    {.code = ROW_SEASON_SPRING_TRAINING,
     .label = "Schedule Spring Training",
     .kind = OPTION_KIND::CHECK,
     .option = LEAGUE_RULE_SPRING_TRAINING,
     .get = get_league_rule_value,
     .set = put_spring_training,
     .may = SETTINGS_MAY,
     .shown = spring_shown},
};

// The id must be one that SEASON_ROWS holds.
const SETTINGS_ROW& row_of(int32_t code)
{
    return *find_option_row<SETTINGS_CONTEXT>(SEASON_ROWS, code);
}

// ---- Layout ----------------------------------------------------------------------

void add_row(SETTINGS_BUILD& build, int32_t code)
{
    add_option_row(build.grid, row_of(code), build.context);
}

// A check box beside a caption of its own.
void add_captioned_check(SETTINGS_BUILD& build, int32_t code, const char* check)
{
    // A row that is not shown yields no cells. It must be left before front() is called, and its
    // caption is then not added either.
    std::vector<OPTION_CELL> cells = option_row_cells(row_of(code), build.context);
    if (cells.empty())
        return;
    // The box is renamed before the caption is put in front of it. The other way round, front()
    // would be the caption and would lose its text. "Schedule Balance" thus stands on the left and
    // "Use Balanced Schedule Format" beside the box.
    cells.front().text = check;
    cells.insert(cells.begin(), option_label_cell(row_of(code).label));
    build.grid->add_row(cells);
}

// The files the running league's schedule was loaded from, each with the
// button that opens it.
void build_schedule_files(SETTINGS_BUILD& build)
{
    // The first file decides: when its name is empty, the schedule counts as made or edited by
    // hand, whatever the second name holds.
    const LEAGUE& league = *build.context.league;
    if (league.schedule_file_1.is_empty()) {
        build.grid->add_row({option_label_cell("Schedule has been created automatically or has been edited")});
        return;
    }
    // Two entries need both a second file and a second sub-league. Otherwise only the first file
    // is listed, under the general caption.
    const bool both = !league.schedule_file_2.is_empty() && league.sub_leagues.count >= 2;
    for (int32_t index = 0; index < (both ? 2 : 1); ++index) {
        // The general caption also remains when a sub-league cannot be found, so the file is still
        // listed.
        std::string caption = "Schedule loaded from file:";
        if (both)
            if (const SUB_LEAGUE* sub_league = league.get_sub_league(index))
                caption = std::string(sub_league->name.c_str()) + " schedule loaded from file:";
        build.grid->add_row({option_label_cell(caption.c_str())});
        const KELM_STRING& file = index == 0 ? league.schedule_file_1 : league.schedule_file_2;
        OPTION_CELL open = option_pictures_cell({}, false, ">", LEAGUE_SETTINGS_CODE_OPEN_SCHEDULE_FILE);
        // The button carries the file's number, 0 or 1, the same index that
        // league_schedule_file_path takes.
        open.command_value = index;
        open.tool_tip = std::string("Open ") + file.c_str();
        build.grid->add_row({option_label_cell(file.c_str()), open});
    }
}

void build_spring_training(SETTINGS_BUILD& build)
{
    // A minor league gets no block at all, not even its heading. A top league out of season keeps
    // the heading and a note that says why there is nothing to set.
    if (!top_league(build.context))
        return;
    build.grid->add_row({option_heading_cell("Spring Training Options")});
    if (!season_open(build.context)) {
        add_note_rows(build.grid, "The Spring Training Settings can only be changed in the Offseason or Preseason!");
        return;
    }
    add_row(build, ROW_SEASON_SPRING_TRAINING);
}

void build_schedule(SETTINGS_BUILD& build)
{
    const SETTINGS_CONTEXT& context = build.context;
    build.grid->add_row({option_heading_cell("Schedule Options")});
    if (!season_open(context)) {
        add_note_rows(build.grid, "The Schedule can only be changed in the Offseason or Preseason!");
        return;
    }
    if (settings_running_game(context))
        add_note_rows(build.grid, "NOTE: Changes only take effect when re-generating the schedule!");
    add_row(build, ROW_SEASON_START_DATE);
    // The switch on the left, its weekday on the right.
    std::vector<OPTION_CELL> force = option_row_cells(row_of(ROW_SEASON_FORCE_WEEKDAY), context);
    // Only the list of the weekday row is used, its last cell; its own caption is dropped because
    // the switch already says what it is for. A size of 2, caption and list, confirms that the row
    // is shown. If either row is missing, the joint row is left out.
    std::vector<OPTION_CELL> weekday = option_row_cells(row_of(ROW_SEASON_START_WEEKDAY), context);
    if (!force.empty() && weekday.size() == 2) {
        force.push_back(weekday.back());
        build.grid->add_row(force);
    }
    add_row(build, ROW_SEASON_AUTO_ADJUST);
    add_row(build, ROW_SEASON_GAMES_PER_TEAM);
    add_captioned_check(build, ROW_SEASON_BALANCED, "Use Balanced Schedule Format");
    add_row(build, ROW_SEASON_TYPICAL_SERIES);
    add_captioned_check(build, ROW_SEASON_INTER_LEAGUE, "Enabled");
    // Only a running league has its schedule's origin listed.
    if (settings_running_game(context))
        build_schedule_files(build);
}

void build_allstar_game(SETTINGS_BUILD& build)
{
    // Unlike the spring training and schedule blocks, this one leaves without a heading or a note
    // when the season is closed.
    if (!season_open(build.context))
        return;
    build.grid->add_row({option_heading_cell("All-Star Game Options")});
    // All four rows are asked for, and each one's own test decides. With the game off only the
    // first remains; with automatic scheduling on, the date stays away.
    for (const int32_t code : {ROW_SEASON_HOLD_ALLSTAR, ROW_SEASON_AUTO_SCHEDULE_ALLSTAR, ROW_SEASON_ALLSTAR_DATE,
                               ROW_SEASON_ALLSTAR_HOME_FIELD})
        add_row(build, code);
}

}  // namespace

// The blocks stand on the page in this order. Each checks the season and the league for itself, so
// nothing has to be tested before the call.
void build_league_season_options(SETTINGS_BUILD& build)
{
    build_spring_training(build);
    build_schedule(build);
    build_allstar_game(build);
}

// Finds the full path of one of the league's schedule files and returns false, leaving the path as
// it was, when there is none to open. The caller supplies both the path and the folder object.
bool league_schedule_file_path(const LEAGUE& league, int32_t index, std::string* path, FOLDER* folder)
{
    // Any index other than 0 or 1 gives a null name and so ends in false. The order of the tests
    // below matters: pointers are checked before use, and schedule_files_folder has to set the
    // folder before the file is looked for in it.
    const KELM_STRING* name = index == 0 ? &league.schedule_file_1 : index == 1 ? &league.schedule_file_2 : nullptr;
    if (!name || name->is_empty() || !path || !folder || !schedule_files_folder(folder) ||
        !is_importable_schedule_file(folder, name->c_str()))
        return false;
    *path = folder->get_file_path(name->c_str());
    return true;
}

const SETTINGS_TAB& league_season_option_rows()
{
    // Static, so that the reference handed out stays valid after the call.
    static const SETTINGS_TAB tab{LEAGUE_TAB_OPTIONS, nullptr, SEASON_ROWS};
    return tab;
}
