/*
 * Draws one month of a team's games as a calendar. record_games walks the world's list and gathers
 * the games into an array indexed by day of the month; fill_calendar lays the days out by weekday,
 * and day_cell turns a day into HTML with the template that suits it. Cells go into a line
 * template and lines into the page, while month_links leads to the other months. The small
 * templates are filled over and over, so their token values are cleared before each use.
 */
#include "reports/team/team_schedule_page.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/date_texts.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/startup_settings.h"
#include "reports/team/team_page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Day arrays have DAYS + 1 slots so that the day of the month is the index; slot 0 stays unused.
constexpr int32_t DAYS = 31;
// Six rows are the most a month can need: 31 days starting in the last column take 6 + 31 = 37
// cells, more than the 35 of five rows.
constexpr int32_t ROWS = 6;
constexpr int32_t COLUMNS = 7;

// What the calendar shows of one day.
struct CALENDAR_DAY {
    // -1 means no game was recorded; record_games relies on it to notice a day already taken.
    int32_t home_team_id = -1;
    int32_t away_team_id = -1;
    int32_t game_id = -1;
    // Set by a single win and not taken back, so a doubleheader with one win and one loss counts
    // as won.
    bool won = false;
    bool doubleheader = false;
    bool all_star = false;
    std::string home_abbr;
    std::string away_abbr;
    std::string time;
    // HTML and not plain text: the results of a doubleheader are joined by a line break tag.
    std::string result;
    // Null when the database has no such team; not owned.
    const TEAM* home = nullptr;
    const TEAM* away = nullptr;
};

// The engines are borrowed from report_template and not freed here. The last strings are colour
// texts, rendered once per page and then put into many cells.
struct SCHEDULE_TEMPLATES {
    TEMPLATES_ENGINE* link_current = nullptr;
    TEMPLATES_ENGINE* link_other = nullptr;
    TEMPLATES_ENGINE* delimiter = nullptr;
    TEMPLATES_ENGINE* line = nullptr;
    TEMPLATES_ENGINE* day = nullptr;
    TEMPLATES_ENGINE* off = nullptr;
    TEMPLATES_ENGINE* empty = nullptr;
    TEMPLATES_ENGINE* asg = nullptr;
    TEMPLATES_ENGINE* asg_played = nullptr;
    std::string won, lost, home, away, today;
};

// The debug setting switched off for the page and put back after it, so
// the colour templates' texts come without comments.
struct DEBUG_TEMPLATES_OFF {
    DEBUG_TEMPLATES_OFF() : saved(gs_startup_settings.debug_templates) { gs_startup_settings.debug_templates = false; }
    ~DEBUG_TEMPLATES_OFF() { gs_startup_settings.debug_templates = saved; }
    // The setting found on entry, which the destructor restores on whichever way the page function
    // is left.
    bool saved;
};

// Renders a template with no values set; the text later becomes the value of a colour token in a
// cell.
std::string colour_of(const char* name)
{
    TEMPLATES_ENGINE* engine = report_template(name);
    engine->clear_token_values();
    return engine->get_text();
}

// Must run while debug_templates is off, or a comment in a colour text would be carried into the
// cells.
SCHEDULE_TEMPLATES load_schedule_templates()
{
    SCHEDULE_TEMPLATES t;
    t.link_current = report_template("team_scheduler_page_link_current.tpl");
    t.link_other = report_template("team_scheduler_page_link_other.tpl");
    t.delimiter = report_template("team_scheduler_page_link_delimiter.tpl");
    t.line = report_template("team_scheduler_page_line.tpl");
    t.day = report_template("team_scheduler_page_day_table.tpl");
    t.off = report_template("team_scheduler_page_day_table_off.tpl");
    t.empty = report_template("team_scheduler_page_day_table_empty.tpl");
    t.asg = report_template("team_scheduler_page_day_table_asg.tpl");
    t.asg_played = report_template("team_scheduler_page_day_table_asg_played.tpl");
    t.won = colour_of("team_scheduler_page_color_won.tpl");
    t.lost = colour_of("team_scheduler_page_color_lost.tpl");
    t.home = colour_of("team_scheduler_page_color_home.tpl");
    t.away = colour_of("team_scheduler_page_color_away.tpl");
    t.today = colour_of("team_scheduler_page_color_today.tpl");
    return t;
}

// Twelve links with eleven delimiters between them. A month outside 1 to 12 matches none of them,
// so no link is drawn as the current one.
std::string month_links(const SCHEDULE_TEMPLATES& t, int32_t team_id, int32_t month)
{
    std::string links;
    for (int32_t n = 1; n <= 12; ++n) {
        if (n > 1) {
            t.delimiter->clear_token_values();
            links += t.delimiter->get_text();
        }
        TEMPLATES_ENGINE* link = n == month ? t.link_current : t.link_other;
        link->clear_token_values();
        link->set_token("TEAM_ID", long_to_text(team_id));
        link->set_token("MONTH", long_to_text(n));
        link->set_token("MONTH_STRING", month_text(uint8_t(n), false));
        links += link->get_text();
    }
    return links;
}

// The start time on the active manager's clock; without a manager the
// home park's own.
std::string start_time_text(const SCHEDULED_GAME& game, const DATABASE& database)
{
    const HUMAN_MANAGER* manager = database.active_human_manager;
    const int32_t time = manager ? game.get_universal_start_time(manager->time_zone) : game.time;
    return format_game_time(int16_t(time), true);
}

// runs[1] is the home team's score and runs[0] the visitors'. The result is told from team_id's
// side: with 5 in runs[1] and 3 in runs[0], the home team reads "WIN, 5-3" and the visitors "LOSS,
// 3-5".
void append_result(CALENDAR_DAY* day, const SCHEDULED_GAME& game, int32_t team_id)
{
    if (!day->result.empty())
        day->result += "<br>";
    char text[48];
    // An all-star game is nobody's win or loss here: it gets the bare runs, and won is left as it
    // was.
    if (game.game_type == GAME_TYPE_ALL_STAR) {
        std::snprintf(text, sizeof text, "%u-%u", unsigned(game.runs[1]), unsigned(game.runs[0]));
    } else {
        const bool home = game.home_team == team_id;
        const unsigned own = home ? game.runs[1] : game.runs[0];
        const unsigned other = home ? game.runs[0] : game.runs[1];
        // A tie is neither a win nor a loss: it is shown as one, in the
        // colour of a game not won.
        const char* word = own > other ? "WIN" : own == other ? "TIE" : "LOSS";
        std::snprintf(text, sizeof text, "%s, %u-%u", word, own, other);
        if (own > other)
            day->won = true;
    }
    day->result += text;
}

// The team's games (and its league's all-star game) of the month into the
// days they are played on, in the order of the world's list.
void record_games(CALENDAR_DAY (&days)[DAYS + 1], const TEAM& team, const DATABASE& database, int32_t month,
                  int32_t year)
{
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i));
        // The day is checked because it becomes an array index. Deleted games can still be in the
        // list and are passed over.
        if (!game || game->deleted || game->month != month || game->year != year || game->day < 1 ||
            game->day > DAYS)
            continue;
        // Another league's all-star game is not taken as one; like an ordinary game it must then
        // pass the team test below.
        const bool all_star = game->game_type == GAME_TYPE_ALL_STAR && game->league_id == team.league_id;
        if (!all_star && game->home_team != team.team_id && game->away_team != team.team_id)
            continue;
        CALENDAR_DAY& day = days[game->day];
        // The all-star game gives way to a game already recorded for that day.
        if (all_star && day.away_team_id != -1)
            continue;
        // From here on a later game replaces the id, time and teams of an earlier one, while
        // results add up: games 10 and 11 on one day leave game_id 11 and both results.
        day.all_star = all_star;
        day.game_id = game->game_id;
        day.time = start_time_text(*game, database);
        // Must come before the ids are overwritten, while away_team_id still tells of an earlier
        // game.
        if (day.away_team_id > 0)
            day.doubleheader = true;
        day.home_team_id = game->home_team;
        day.away_team_id = game->away_team;
        day.home = database.get_team(game->home_team);
        day.away = database.get_team(game->away_team);
        // An unknown team leaves the abbreviation empty.
        day.home_abbr = day.home ? day.home->abbr.c_str() : "";
        day.away_abbr = day.away ? day.away->abbr.c_str() : "";
        if (game->played)
            append_result(&day, *game, team.team_id);
    }
}

// Fills in the other club of a day. The marker is joined to the abbreviation, so a doubleheader
// against ABC reads "ABC (2)".
void set_opponent(TEMPLATES_ENGINE* cell, int32_t id, const std::string& abbr, const TEAM* opponent,
                  const char* marker, const char* vs_at)
{
    cell->set_token("TEAM_ID", long_to_text(id));
    cell->set_text_token("TEAM_ABBR", (abbr + marker).c_str());
    cell->set_token("VS_AT", vs_at);
    KELM_STRING logo;
    if (opponent)
        opponent->get_logo_file_name(&logo, true);
    // Without a team or a logo the image tokens are left unset.
    if (!logo.is_empty())
        cell->set_image_tokens("../images/team_logos/", logo.c_str(), "TEAM_LOGO_");
}

// One day's cell, filled.
std::string day_cell(const SCHEDULE_TEMPLATES& t, const CALENDAR_DAY& day, const CALENDAR_DATE& date,
                     const CALENDAR_DATE& today, int32_t team_id)
{
    const bool away = day.away_team_id == team_id;
    const bool home = day.home_team_id == team_id;
    TEMPLATES_ENGINE* cell = t.off;
    const std::string* colour = nullptr;
    // The order decides: all-star, then today, then away and home. Today's colour therefore
    // replaces the home or away colour, and today without a game still gets the day template, only
    // with no opponent.
    if (day.all_star)
        cell = day.result.empty() ? t.asg : t.asg_played;
    else if (date.equals(today))
        cell = t.day, colour = &t.today;
    else if (away)
        cell = t.day, colour = &t.away;
    else if (home)
        cell = t.day, colour = &t.home;
    // Cleared once the template is picked, since days share them and an earlier day's opponent or
    // result would otherwise stay.
    cell->clear_token_values();
    if (colour)
        cell->set_token("HOME_AWAY_COLOR", colour->c_str());
    // A game still to be played has no result and so gets no result colour.
    if ((home || away) && !day.result.empty())
        cell->set_token("RESULT_COLOR", (day.won ? t.won : t.lost).c_str());
    cell->set_token("DAY", long_to_text(date.day));
    // An off day shows its number and nothing else.
    if (cell != t.off) {
        const char* marker = day.doubleheader ? " (2)" : "";
        if (day.all_star) {
            cell->set_token("TEAM_ID1", long_to_text(day.away_team_id));
            cell->set_text_token("TEAM_ABBR1", day.away_abbr.c_str());
            cell->set_token("TEAM_ID2", long_to_text(day.home_team_id));
            cell->set_text_token("TEAM_ABBR2", (day.home_abbr + marker).c_str());
            cell->set_token("TIME", day.time.c_str());
        } else if (away) {
            set_opponent(cell, day.home_team_id, day.home_abbr, day.home, marker, "@");
            cell->set_token("TIME", day.time.c_str());
        } else if (home) {
            set_opponent(cell, day.away_team_id, day.away_abbr, day.away, marker, "vs");
            cell->set_token("TIME", day.time.c_str());
        }
        if (!day.result.empty()) {
            // Set as it is, because the text may hold a line break tag that must not be escaped.
            // GAME_ID names one game only, the last recorded.
            cell->set_token("RESULT", day.result.c_str());
            cell->set_token("GAME_ID", long_to_text(day.game_id));
        }
    }
    return cell->get_text();
}

void fill_calendar(TEMPLATES_ENGINE* page, const SCHEDULE_TEMPLATES& t, const CALENDAR_DAY (&days)[DAYS + 1],
                   int32_t month, int32_t year, const CALENDAR_DATE& today, int32_t team_id)
{
    // A month outside the year (only a file name can ask for one) has no
    // days to lay out.
    if (month < 1 || month > 12)
        return;
    CALENDAR_DATE first;
    // The arguments run month, year, day.
    first.set_date(month, year, 1);
    // The number of blank cells before the 1st. A weekday of 4 gives 3: cell 4 is day 1 and, in a
    // month of 30 days, cell 33 in row 5 is the last, which leaves row 6 without a day.
    const int32_t offset = first.get_weekday() - 1;
    const int32_t count = get_days_in_month(year, month);
    for (int32_t row = 1; row <= ROWS; ++row) {
        t.line->clear_token_values();
        bool any_day = false;
        for (int32_t column = 1; column <= COLUMNS; ++column) {
            const int32_t k = (row - 1) * COLUMNS + column;
            std::string cell;
            if (k > offset && k <= offset + count) {
                CALENDAR_DATE date;
                date.set_date(month, year, k - offset);
                cell = day_cell(t, days[k - offset], date, today, team_id);
                any_day = true;
            } else {
                t.empty->clear_token_values();
                cell = t.empty->get_text();
            }
            t.line->set_token(("DAY_" + std::to_string(column)).c_str(), cell.c_str());
        }
        // A row made up of blank cells only is not handed to the page.
        if (any_day)
            page->set_token(("LINE_" + std::to_string(row)).c_str(), t.line->get_text());
    }
}

}  // namespace

void make_team_schedule_page(KELM_STRING* out, int32_t team_id, int32_t month, bool* written)
{
    if (written)
        *written = false;
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Anything below 1 asks for the current month. Without a world it becomes 0, for which no
    // calendar is laid out.
    if (month < 1)
        month = world ? world->current_date.month : 0;
    // The month is looked up in the current year, whether it is past or still to come.
    const int32_t year = world ? world->current_date.year : 0;
    const std::string suffix = "_schedule_" + std::to_string(month) + ".html";
    // Declared before the frame and so destroyed after it; the early return below restores the
    // setting as well.
    DEBUG_TEMPLATES_OFF debug_off;
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = suffix.c_str();
    frame.template_name = "team_scheduler_page.tpl";
    frame.wrong_id_text = "Wrong Team ID in team scheduler page";
    std::string title;
    // Looked up ahead of open_team_page because the title needs the name. The range check keeps a
    // wrong id away from get_team; the title then stays empty and open_team_page deals with the
    // id.
    TEAM* team = current_database && team_id >= 1 && team_id <= current_database->teams.count
                     ? current_database->get_team(team_id)
                     : nullptr;
    // A month outside 1 to 12 is passed on as 0, for the cast to uint8_t would turn 257 into 1.
    if (team)
        title = std::string(team->get_team_name_alt(true)) + " Schedule " +
                month_text(uint8_t(month >= 1 && month <= 12 ? month : 0), true) + " " + std::to_string(year);
    frame.title = title.c_str();
    if (!open_team_page(&frame, out, team_id))
        return;
    const SCHEDULE_TEMPLATES t = load_schedule_templates();
    frame.page->set_token("LINKS", month_links(t, team_id, month).c_str());
    // New for each page, with the ids at -1, so that record_games starts from days without games.
    CALENDAR_DAY days[DAYS + 1];
    record_games(days, *frame.team, *frame.database, month, year);
    fill_calendar(frame.page, t, days, month, year, frame.world->current_date, team_id);
    const bool whole = finish_team_page(&frame, "make_team_schedule_page");
    if (written)
        *written = whole;
}
