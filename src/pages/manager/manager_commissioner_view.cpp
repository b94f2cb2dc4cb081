// The commissioner's home: the column of his links and league reports, and
// beside it the Automator panel's settings, the DFA report, the roster
// violations or the team exports. Every setting goes through the model's
// checked operations; the reports are the model's lists.

#include <algorithm>
#include <ctime>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/commissioner_reports.h"
#include "model/team/team.h"
#include "model/world/automator_settings.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "pages/manager/manager_home_page.h"
#include "platform/calendar_date.h"
#include "platform/clamp16.h"
#include "platform/label_texts.h"
#include "ui/app/app_settings.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t LINK_COLUMN_GAP = 8;
constexpr int32_t DATE_STYLE_SHORT = 2;
constexpr int32_t RELOAD_BUTTON_HEIGHT = 24;
constexpr int32_t GREETING_MARGIN = 4;

// The hour from 0 to 23 in the PC's time zone. The greeting reaches it through
// commissioner_local_hour, so that a test can put a fixed hour in its place.
int32_t local_hour()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

// ---- The link column ---------------------------------------------------------

enum LINK_ROW_KIND : uint8_t { LINK_HEADING, LINK_BUTTON };
// Which leagues a row is meant for; link_shown() decides it against the page's current league.
enum LINK_SHOWN : uint8_t { LINK_ALWAYS, LINK_TOP_LEAGUE, LINK_WITH_MINORS };
// code and value together are the event a button sends. Many reports share one code and differ in
// the value alone, as Standings with 232 and 501 and the News Log with 232 and 505. Headings send
// nothing and leave both at 0.
struct LINK_ROW {
    LINK_ROW_KIND kind;
    const char* text;
    int32_t code;
    int32_t value;
    LINK_SHOWN shown;
};

// The order here is the order on the screen. A row that is not shown takes no place, so rows can
// be added or moved without numbering anything.
constexpr LINK_ROW LINK_ROWS[] = {
    {LINK_HEADING, "Links", 0, 0, LINK_ALWAYS},
    {LINK_HEADING, "Commish Actions", 0, 0, LINK_ALWAYS},
    {LINK_BUTTON, "Open automator panel", MANAGER_HOME_CODE_SHOW_AUTOMATOR, 0, LINK_ALWAYS},
    {LINK_BUTTON, "Check for team roster violations", MANAGER_HOME_CODE_SHOW_ROSTER_VIOLATIONS, 0, LINK_ALWAYS},
    {LINK_BUTTON, "DFA report & releases", MANAGER_HOME_CODE_SHOW_DFA_REPORT, 0, LINK_ALWAYS},
    {LINK_BUTTON, "Check team exports", MANAGER_HOME_CODE_SHOW_TEAM_EXPORTS, 0, LINK_ALWAYS},
    {LINK_BUTTON, "Make a trade", 204, 0, LINK_ALWAYS},
    {LINK_BUTTON, "Reports center", MANAGER_HOME_CODE_REPORTS_CENTER, 0, LINK_ALWAYS},
    {LINK_BUTTON, "League file center", MANAGER_HOME_CODE_LEAGUE_FILE_CENTER, 0, LINK_ALWAYS},
    {LINK_BUTTON, "Write league news", 284, 0, LINK_ALWAYS},
    {LINK_BUTTON, "Send sim result e-mails to GMs", MANAGER_HOME_CODE_SEND_SIM_EMAILS, 0, LINK_ALWAYS},
    {LINK_HEADING, "League Reports", 0, 0, LINK_ALWAYS},
    {LINK_BUTTON, "Standings", 232, 501, LINK_ALWAYS},
    {LINK_BUTTON, "League Leaders", 233, 0, LINK_ALWAYS},
    {LINK_BUTTON, "News Stories", 234, 0, LINK_ALWAYS},
    {LINK_BUTTON, "News Log", 232, 505, LINK_ALWAYS},
    {LINK_BUTTON, "Transactions Log", 232, 506, LINK_ALWAYS},
    {LINK_BUTTON, "Under the Knife - Injury Report", 232, 509, LINK_ALWAYS},
    {LINK_BUTTON, "Power Rankings", 232, 518, LINK_ALWAYS},
    {LINK_BUTTON, "Team vs Team", 232, 519, LINK_ALWAYS},
    {LINK_BUTTON, "Top Players", 232, 521, LINK_ALWAYS},
    {LINK_BUTTON, "Top Prospects", 232, 520, LINK_TOP_LEAGUE},
    {LINK_BUTTON, "Top Minor League Systems", 232, 524, LINK_WITH_MINORS},
    {LINK_BUTTON, "Top Game Performances", 232, 525, LINK_ALWAYS},
    {LINK_BUTTON, "League History", 235, 0, LINK_ALWAYS},
    {LINK_HEADING, "Tools", 0, 0, LINK_ALWAYS},
    {LINK_BUTTON, "Game setup", 283, 0, LINK_ALWAYS},
    {LINK_BUTTON, "SQL dump", 282, 0, LINK_ALWAYS},
};

// Without a league the two special kinds are hidden and the rest of the column stays. A league
// counts as a top league when it has no parent.
bool link_shown(const LINK_ROW& row, const LEAGUE* league)
{
    switch (row.shown) {
    case LINK_TOP_LEAGUE: return league && league->parent_league_id == 0;
    case LINK_WITH_MINORS: return league && league->has_minor_leagues();
    default: return true;
    }
}

// ---- The Automator panel's form -------------------------------------------------

struct AUTOMATOR_FORM : OPTION_PLACE {
    // Points into the world's settings and is not owned. It is null while no league is loaded,
    // which the functions below must allow for: they then read as 0 and refuse to store.
    WORLD_SETTINGS* settings = nullptr;
    bool hosted = false;
    std::string greeting;
};
using AUTOMATOR_ROW = OPTION_ROW<AUTOMATOR_FORM>;

// Used with never() for "Save league files": that row is ticked, cannot be changed and has no
// setting behind it.
OPTION_VALUE always_on(const AUTOMATOR_FORM&, int32_t)
{
    return {1};
}
bool never(const AUTOMATOR_FORM&)
{
    return false;
}
// One pair of functions serves all the switches: the row's option says which one is meant, so a
// new switch needs only a row in the table.
OPTION_VALUE switch_of(const AUTOMATOR_FORM& form, int32_t option)
{
    return {form.settings && get_automator_switch(*form.settings, AUTOMATOR_SWITCH(option)) ? 1 : 0};
}
// Without settings the model is not called and the change is reported as not stored, which makes
// answer_automator_control() rebuild the page and show the box as it was.
OPTION_REPORT set_switch(const AUTOMATOR_FORM& form, int32_t option, const OPTION_VALUE& value)
{
    return option_report(form.settings &&
                         set_automator_switch(*form.settings, AUTOMATOR_SWITCH(option), value.number != 0));
}
// The stored count as the field's text.
thread_local std::string shown_days;
// The text returned points into shown_days, which the next call on the same thread overwrites. A
// caller that needs two counts at once has to copy the first.
OPTION_VALUE days_of(const AUTOMATOR_FORM& form, int32_t option)
{
    shown_days = std::to_string(form.settings ? get_automator_days(*form.settings, AUTOMATOR_DAYS(option)) : 0);
    return {0, shown_days.c_str()};
}
// The typed text goes to the model as it is, and the count is made from it there. Their rows ask
// for a rebuild, so that the field shows what was stored and not what was typed.
OPTION_REPORT set_days(const AUTOMATOR_FORM& form, int32_t option, const OPTION_VALUE& value)
{
    if (!form.settings)
        return option_report(false);
    set_automator_days(*form.settings, AUTOMATOR_DAYS(option), value.text);
    return option_report(true);
}
// Without settings this gives 0, the choice that leaves the files alone.
OPTION_VALUE import_action_of(const AUTOMATOR_FORM& form, int32_t)
{
    return {form.settings ? form.settings->team_export_handling : 0};
}
// The world's copy and the application's setting (in memory; the
// preferences write app.cfg) choose alike.
OPTION_REPORT set_import_action(const AUTOMATOR_FORM& form, int32_t, const OPTION_VALUE& value)
{
    // The model is asked first, and a number it does not take changes nothing. Setting the
    // application's copy before this check would let the two drift apart.
    if (!form.settings || !set_team_export_handling(*form.settings, value.number))
        return option_report(false);
    gs_handle_team_files_after_import = value.number;
    return option_report(true);
}
// The numbers are what is stored, both in the world and in the application's setting: a choice may
// be reworded or moved, but not renumbered.
void import_actions(const AUTOMATOR_FORM&, OPTION_CHOICES* out)
{
    out->push_back({"Do not delete or rename files after import", 0});
    out->push_back({"Delete team export files after import", 1});
    out->push_back({"Rename team export files after import", 2});
}
// With not_hosted() this picks one of the two rows that share code 256. They set the same switch
// and differ only in the wording, so exactly one must be shown.
bool hosted(const AUTOMATOR_FORM& form)
{
    return form.hosted;
}
bool not_hosted(const AUTOMATOR_FORM& form)
{
    return !form.hosted;
}

// Carried by each row of the table that stores a setting; the commands and the fixed first row go
// without it. In the table, codes 258 and 252 are also looked up by execute() to read the day
// fields, so changing them here alone would leave the run without the typed days. A command has
// its page code in option instead of code.
constexpr OPTION_MAY COMMISH = OPTION_MAY::COMMISSIONER;

// clang-format off
constexpr AUTOMATOR_ROW AUTOMATOR_ROWS[] = {
    {.label = "Save league files", .kind = OPTION_KIND::CHECK, .get = always_on, .enabled = never},
    {.code = 260, .label = "Backup league files", .kind = OPTION_KIND::CHECK, .option = AUTOMATOR_BACKUP,
     .get = switch_of, .set = set_switch, .may = COMMISH},
    {.code = 256, .label = "Retrieve team exports from SKARVET database", .kind = OPTION_KIND::CHECK,
     .option = AUTOMATOR_RETRIEVE_FROM_SERVER, .get = switch_of, .set = set_switch, .may = COMMISH, .shown = hosted},
    {.code = 256, .label = "Retrieve team exports from server", .kind = OPTION_KIND::CHECK,
     .option = AUTOMATOR_RETRIEVE_FROM_SERVER, .get = switch_of, .set = set_switch, .may = COMMISH,
     .shown = not_hosted},
    {.code = 254, .label = "Retrieve team exports from your PC", .kind = OPTION_KIND::CHECK,
     .option = AUTOMATOR_RETRIEVE_FROM_PC, .get = switch_of, .set = set_switch, .may = COMMISH, .shown = not_hosted},
    {.code = 255, .label = "Break if team files are missing", .kind = OPTION_KIND::CHECK,
     .option = AUTOMATOR_BREAK_IF_MISSING, .get = switch_of, .set = set_switch, .may = COMMISH},
    {.code = 280, .label = "After the import", .kind = OPTION_KIND::LIST, .get = import_action_of,
     .set = set_import_action, .may = COMMISH, .choices = import_actions},
    {.code = 257, .label = "Demote/Release players with DFA time left of X days or less:", .kind = OPTION_KIND::CHECK,
     .option = AUTOMATOR_RELEASE_DFA, .get = switch_of, .set = set_switch, .may = COMMISH},
    {.code = 258, .label = "DFA days left", .kind = OPTION_KIND::TEXT, .option = AUTOMATOR_DFA_DAYS,
     .get = days_of, .set = set_days, .may = COMMISH, .maximum_length = 10, .rebuild = true},
    {.code = 248, .label = "Auto-play for this number of days:", .kind = OPTION_KIND::CHECK,
     .option = AUTOMATOR_AUTO_PLAY, .get = switch_of, .set = set_switch, .may = COMMISH},
    {.code = 252, .label = "Days to play", .kind = OPTION_KIND::TEXT, .option = AUTOMATOR_AUTO_PLAY_DAYS,
     .get = days_of, .set = set_days, .may = COMMISH, .maximum_length = 10, .rebuild = true},
    {.code = 267, .label = "Create & upload league file", .kind = OPTION_KIND::CHECK,
     .option = AUTOMATOR_LEAGUE_FILE, .get = switch_of, .set = set_switch, .may = COMMISH},
    {.label = "League file settings", .kind = OPTION_KIND::COMMAND, .option = MANAGER_HOME_CODE_LEAGUE_FILE_SETTINGS,
     .shown = not_hosted},
    {.code = 269, .label = "Create & upload HTML reports", .kind = OPTION_KIND::CHECK,
     .option = AUTOMATOR_HTML_REPORTS, .get = switch_of, .set = set_switch, .may = COMMISH},
    {.label = "Reports settings", .kind = OPTION_KIND::COMMAND, .option = MANAGER_HOME_CODE_REPORTS_SETTINGS},
    {.code = 279, .label = "Upload status report to server", .kind = OPTION_KIND::CHECK,
     .option = AUTOMATOR_STATUS_REPORT, .get = switch_of, .set = set_switch, .may = COMMISH},
    {.code = 266, .label = "Create & send result emails", .kind = OPTION_KIND::CHECK,
     .option = AUTOMATOR_RESULT_EMAILS, .get = switch_of, .set = set_switch, .may = COMMISH},
    {.label = "Execute", .kind = OPTION_KIND::COMMAND, .option = MANAGER_HOME_CODE_EXECUTE},
};
// clang-format on

AUTOMATOR_FORM automator_form(bool service_hosted)
{
    // Made afresh for each build of the panel and each answer to a control, so the pointers in it
    // are those of the league loaded at that moment. Each part has its own value for the case that
    // there is none.
    AUTOMATOR_FORM form;
    DATABASE* database = current_database;
    form.user.manager = database ? database->active_human_manager : nullptr;
    form.settings = database && database->world ? &database->world->settings : nullptr;
    form.hosted = service_hosted;
    // A cleared hook counts as hour 0 instead of being called.
    form.greeting = automator_greeting(commissioner_local_hour ? commissioner_local_hour() : 0);
    return form;
}

// ---- Report grids ---------------------------------------------------------------

WM_GRID* report_grid(PANEL_FRAME* frame, const WM_RECT& rect, const char* const* titles, int16_t count,
                     const int16_t* weights)
{
    // Row 0 takes the titles, which is why the reports below start their own rows at 1. Both
    // arrays must hold at least count entries, as nothing here checks their length.
    auto* grid = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = rect, .style = STYLE_GRID_DEFAULT_FIXED_TOP});
    if (!grid)
        return nullptr;
    grid->set_columns(count, weights);
    for (int16_t column = 0; column < count; ++column)
        grid->add_text_cell(column, 0, skin_style(STYLE_GRID_TITLE_LEFT), titles[column]);
    return grid;
}

// global picks who receives the click: the application for links to a player or a team, the page
// for its own codes. A code sent the wrong way reaches a handler that was not meant for it.
WM_BUTTON* grid_button(WM_GRID* grid, int32_t column, int32_t row, const std::string& text, int32_t code,
                       int32_t value, bool global)
{
    auto* button = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(
        column, row, text.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), global ? &app_global_event : &page_event_callback,
        widget_code(code), value, WM_BUTTON_EVENT_CLICK));
    // The cell may come back empty or as something other than a button; the look is then left
    // alone and the caller gets null.
    if (button) {
        button->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
        button->elide = true;
    }
    return button;
}

// "Name Nickname, ABBR" (no comma without an abbreviation).
std::string club_text(const TEAM* team)
{
    // A club whose league cannot be found is treated like one whose league has no abbreviation.
    // With both present the text reads, for example, "Springfield Owls, SPL".
    std::string text = std::string(team->name.c_str()) + " " + team->nickname.c_str();
    const LEAGUE* league = current_database ? current_database->get_league(team->league_id) : nullptr;
    if (league && !league->abbr.is_empty())
        text += std::string(", ") + league->abbr.c_str();
    return text;
}

}  // namespace

// A variable and not a plain function, because the greeting depends on the time of day: a test
// that compares pictures needs the same hour on each run. Whoever replaces it has to put the old
// one back.
int32_t (*commissioner_local_hour)() = &local_hour;

void MANAGER_HOME_PAGE::create_commissioner_home()
{
    // All four are let go before anything can return early. Only the chosen view sets its own
    // again, so the others stay null and code that asks for them sees that they are not on the
    // screen.
    commish_links = nullptr;
    commish_report = nullptr;
    automator_grid.reset();
    automator_log_box = nullptr;
    if (!frame)
        return;
    // 0 means that no view was chosen yet. The choice is stored and not just assumed, so later
    // code finds the view that is really shown.
    if (commish_view == 0)
        commish_view = COMMISH_VIEW_AUTOMATOR;
    const int32_t width = frame->get_content_width();
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 1);
    // A third of the width less the gap, and the rest starts after the gap: a width of 960 gives
    // links of 312, and the other part 640 from 320 on. The lower limit of 1 keeps a very narrow
    // frame from giving a negative width: 20 / 3 - 8 would be -2.
    const int32_t links_width = std::max<int32_t>(width / 3 - LINK_COLUMN_GAP, 1);
    build_commissioner_links(WM_RECT{0, 0, links_width, height});
    const WM_RECT rest{links_width + LINK_COLUMN_GAP, 0, std::max<int32_t>(width - links_width - LINK_COLUMN_GAP, 1),
                       height};
    switch (commish_view) {
    case COMMISH_VIEW_DFA_REPORT: build_dfa_report(rest); break;
    case COMMISH_VIEW_TEAM_EXPORTS: build_team_exports(rest); break;
    case COMMISH_VIEW_ROSTER_VIOLATIONS: build_roster_violations(rest); break;
    default: build_automator_panel(rest); break;
    }
}

void MANAGER_HOME_PAGE::build_commissioner_links(const WM_RECT& rect)
{
    commish_links = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = rect, .style = STYLE_GRID_DEFAULT_FIXED_TOP});
    if (!commish_links)
        return;
    const LEAGUE* league = current_database ? current_database->get_league(current_league_id) : nullptr;
    int32_t row = 0;
    for (const LINK_ROW& link : LINK_ROWS) {
        // Skipped before the row number moves on, so a hidden link leaves no empty line.
        if (!link_shown(link, league))
            continue;
        if (link.kind == LINK_HEADING)
            commish_links->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), link.text);
        else
            grid_button(commish_links, 0, row++, link.text, link.code, link.value, false);
    }
    // Called after the last row is in, since the scrolling depends on how many rows there are.
    commish_links->update_scroll_position();
}

void MANAGER_HOME_PAGE::build_automator_panel(const WM_RECT& rect)
{
    const AUTOMATOR_FORM form = automator_form(service_hosted != 0);
    // The greeting wraps over the panel's width above the settings.
    automator_greeting_shown = form.greeting;
    // Stays 0 when the greeting cannot be made; the settings then begin at the top of the panel.
    int32_t greeting_height = 0;
    // Made with its bottom one pixel above its top, that is without height: how tall it must be is
    // known only once the text is wrapped to the width.
    auto* greeting = new (std::nothrow)
        HYPER_TEXT("PANEL", clamp16(rect.x + GREETING_MARGIN), clamp16(rect.y + GREETING_MARGIN),
                   clamp16(rect.x + rect.w - 1 - GREETING_MARGIN), clamp16(rect.y + GREETING_MARGIN - 1));
    if (greeting) {
        greeting->set_text(form.greeting.c_str());
        frame->add_child(greeting, true);
        // Read after set_text(), which lays the text out. The margin counts above and below: a
        // text 32 high takes 40, and the settings start 40 below the top of the panel.
        greeting_height = greeting->content_height + 2 * GREETING_MARGIN;
    } else {
        log_failed_widget("HYPER_TEXT", "it could not be made");
    }
    const WM_RECT below{rect.x, rect.y + greeting_height, rect.w, std::max<int32_t>(rect.h - greeting_height, 1)};
    auto grid = std::make_unique<OPTION_GRID>(frame, OPTION_GRID_SETTINGS{.rect = below,
                                                                          .style = STYLE_GRID_DEFAULT_FIXED_TOP});
    // On failure automator_grid stays empty from the reset in create_commissioner_home(), and the
    // log box is not made either.
    if (!grid->begin(2))
        return;
    add_option_rows(grid.get(), OPTION_TABLE<AUTOMATOR_FORM>(AUTOMATOR_ROWS), form);
    grid->end();
    // The settings take the height their rows need; the log box the rest.
    int32_t grid_height = below.h;
    // The rows are measured after end(), when they are all in place, and the table is then shrunk
    // to them.
    if (WM_GRID* table = grid->grid()) {
        const int32_t borders = table->height - table->visible_height();
        // The last row's bottom plus the borders, but no more than there is room for. A table 500
        // high with 496 visible has borders of 4; if its last row ends at 380 it becomes 384 high
        // and leaves 116 for the log. When the rows need more than the room, it keeps its height
        // and scrolls.
        grid_height = std::min<int32_t>(below.h, (table->row_count > 0 ? table->rows[table->row_count - 1]->bottom : 0) + borders);
        table->resize(table->width, clamp16(grid_height), true);
        table->update_scroll_position();
    }
    // Handed to the page only when it is finished. execute() reads the typed days from it and
    // answer_automator_control() passes it the clicks.
    automator_grid = std::move(grid);
    // May have little or no height left; build_automator_log() decides whether that is enough for
    // a box.
    build_automator_log(WM_RECT{below.x, below.y + grid_height, below.w, below.h - grid_height});
}

bool MANAGER_HOME_PAGE::answer_automator_control(WM_SCREEN_OBJECT* object, int32_t* result)
{
    // False tells the caller that the event is not for this grid and has to be handled elsewhere;
    // the result is not touched then.
    if (view != MANAGER_HOME_VIEW_COMMISSIONER || !automator_grid || !object)
        return false;
    const OPTION_REPORT report =
        automator_grid->handle(object, OPTION_TABLE<AUTOMATOR_FORM>(AUTOMATOR_ROWS), automator_form(service_hosted != 0));
    // A control the table does not know is passed on in the same way. From here on the event
    // counts as answered, even if the setting was refused.
    if (report.result == OPTION_RESULT::NOT_OFFERED)
        return false;
    // A day field shows the count as it was stored; a refusal shows the
    // setting as it is.
    *result = report.result == OPTION_RESULT::STORED ? WM_RESULT_NONE : WM_RESULT_REBUILD_PAGE;
    return true;
}

void MANAGER_HOME_PAGE::build_dfa_report(const WM_RECT& rect)
{
    // Titles and weights belong together by position, and the count passed to report_grid() must
    // match both. The weights of each report add up to 100, so they can be read as percentages.
    const char* titles[] = {"Player", "Team", "Days on DFA left", "Action"};
    const int16_t weights[] = {30, 40, 18, 12};
    commish_report = report_grid(frame, rect, titles, 4, weights);
    if (!commish_report || !current_database)
        return;
    int32_t row = 1;
    for (const DFA_REPORT_ROW& shown : dfa_report_rows(*current_database)) {
        const PLAYER* player = shown.player;
        // The player's name goes to the application with his id as the value. The club beside it
        // stays with the page and has its team id added to the code itself: team 12 sends
        // MANAGER_HOME_CODE_TEAM_WAIVERS_FIRST + 12 and the value 0.
        grid_button(commish_report, 0, row, player->get_full_name(true).c_str(), LINK_PLAYER, player->id, true);
        grid_button(commish_report, 1, row, club_text(shown.organization),
                    MANAGER_HOME_CODE_TEAM_WAIVERS_FIRST + shown.organization->team_id, 0, false);
        commish_report->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY_LEFT),
                                      (std::to_string(player->days_on_dfa_left) + " day(s)").c_str());
        // Here the id travels as the value, unlike the club's button in the same row; the page's
        // handler has to read each in its own way.
        grid_button(commish_report, 3, row, "Release", MANAGER_HOME_CODE_RELEASE_PLAYER, player->id, false);
        ++row;
    }
    commish_report->update_scroll_position();
}

void MANAGER_HOME_PAGE::build_roster_violations(const WM_RECT& rect)
{
    const char* titles[] = {"Team", "Org.", "Violation", "Action"};
    const int16_t weights[] = {30, 10, 42, 18};
    commish_report = report_grid(frame, rect, titles, 4, weights);
    if (!commish_report || !current_database)
        return;
    int32_t row = 1;
    for (const ROSTER_VIOLATION_ROW& shown : roster_violation_rows(*current_database)) {
        const TEAM* team = shown.team;
        // May be null: the brackets then hold only the level after the comma.
        const LEAGUE* league = current_database->get_league(team->league_id);
        const std::string name = std::string(team->name.c_str()) + " " + team->nickname.c_str() + " (" +
                                 (league ? league->abbr.c_str() : "") + ", " + league_level_text(team->level, false) + ")";
        // A club without a parent is its own organization.
        const TEAM* organization =
            team->parent_team_id != 0 ? current_database->get_team(team->parent_team_id) : team;
        // A parent id that leads to no team falls back to the club as well, because the next lines
        // read the organization's abbreviation and id without asking.
        if (!organization)
            organization = team;
        grid_button(commish_report, 0, row, name, LINK_TEAM, team->team_id, true);
        grid_button(commish_report, 1, row, organization->abbr.c_str(), LINK_TEAM, organization->team_id, true);
        commish_report->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY_LEFT), shown.message.c_str());
        grid_button(commish_report, 3, row, "Open Transactions", 297, team->team_id, false);
        ++row;
    }
    commish_report->update_scroll_position();
}

void MANAGER_HOME_PAGE::build_team_exports(const WM_RECT& rect)
{
    // Both buttons are made without a parent and without a width, and are placed only when it is
    // known which of them exist.
    auto* reload = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, 0, RELOAD_BUTTON_HEIGHT},
                                                                    .style = STYLE_PANEL_BUTTON,
                                                                    .caption = "Reload",
                                                                    .code = MANAGER_HOME_CODE_RELOAD_TEAM_EXPORTS});
    auto* import_all = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, 0, RELOAD_BUTTON_HEIGHT},
                                                                        .style = STYLE_PANEL_BUTTON,
                                                                        .caption = "Import all teams",
                                                                        .value = MANAGER_HOME_CODE_IMPORT_ALL_TEAMS,
                                                                        .callback = &MANAGER_HOME_PAGE::handle_callback});
    int32_t left = rect.x;
    if (import_all) {
        // This button calls handle_callback() directly and not through a page code: its command is
        // in the value, and the page it belongs to has to be given as user data before it can be
        // clicked.
        import_all->user_data = this;
        import_all->move_to(clamp16(left), clamp16(rect.y));
        frame->add_child(import_all, true);
        // The next button starts after this one's real width: if that is 120, Reload stands 128 to
        // the right of the edge. If "Import all teams" could not be made, Reload moves to the edge
        // itself.
        left += import_all->get_width() + LINK_COLUMN_GAP;
    }
    if (reload) {
        reload->move_to(clamp16(left), clamp16(rect.y));
        frame->add_child(reload, true);
    }
    // The table gives up 32 pixels to the buttons and the gap, whether or not the buttons were
    // made, and keeps a height of at least 1.
    const WM_RECT below{rect.x, rect.y + RELOAD_BUTTON_HEIGHT + LINK_COLUMN_GAP, rect.w,
                        std::max<int32_t>(rect.h - RELOAD_BUTTON_HEIGHT - LINK_COLUMN_GAP, 1)};
    const char* titles[] = {"Team", "ID", "Date", "Current", "Import"};
    const int16_t weights[] = {44, 8, 20, 12, 16};
    commish_report = report_grid(frame, below, titles, 5, weights);
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Without a world there is no date to judge the files by, so the table is left with its titles
    // alone.
    if (!commish_report || !world)
        return;
    int32_t row = 1;
    for (TEAM* team : commissioner_report_teams(*current_database)) {
        grid_button(commish_report, 0, row, club_text(team), MANAGER_HOME_CODE_TEAM_HOME_FIRST + team->team_id, 0,
                    false);
        commish_report->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY_LEFT), std::to_string(team->team_id).c_str());
        // Judged by the league's date and not the PC's, so a file can go out of date when the
        // league plays on. A club that never sent one shows "None", and its stored date is not
        // formatted.
        const TEAM_FILE_STATE state = team_file_state(*team, world->current_date);
        commish_report->add_text_cell(
            2, row, skin_style(STYLE_GRID_ENTRY_LEFT),
            state == TEAM_FILE_NEVER ? "None" : date_formatter.format_date(team->team_file_date, DATE_STYLE_SHORT));
        // Only a file that counts as current gets the green "Yes"; a club without a file and one
        // with an outdated file both show the red "No", and the date column tells them apart.
        const bool current = state == TEAM_FILE_CURRENT;
        commish_report->add_text_cell(3, row, skin_style(current ? STYLE_GRID_ENTRY_GREEN_RIGHT : STYLE_GRID_ENTRY_RED_RIGHT),
                                      current ? "Yes" : "No");
        // Offered for each club, the current ones too, with the team id added to the code as for
        // the club's own link.
        grid_button(commish_report, 4, row, "Import", MANAGER_HOME_CODE_IMPORT_TEAM_FIRST + team->team_id, 0, false);
        ++row;
    }
    commish_report->update_scroll_position();
}
