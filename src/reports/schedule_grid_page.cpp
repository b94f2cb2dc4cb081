/*
 * Writes one league's schedule as an HTML table with a row per date and a column per team,
 * assembled from template parts. The league's games are sorted by date and entered into the team
 * columns; when the date changes, the collected row is written and the columns are emptied for the
 * next one. Days between two game dates get idle rows. The page object owns the templates and the
 * open file and remembers whether a write failed, so the result can be reported once at the end.
 */
#include "reports/schedule_grid_page.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The values index both PART_FILES and the loaded parts, so a new part needs its file name at the
// same position and must stand before PART_COUNT.
enum PART {
    HEADER,
    FOOTER,
    DATA_HEADER,
    DATA_FOOTER,
    ROW_START,
    ROW_END,
    CELL_HEADLINE,
    CELL_EMPTY,
    CELL_HOME,
    CELL_AWAY,
    CELL_OFFDAY,
    PART_COUNT
};

const char* const PART_FILES[PART_COUNT] = {
    "league_schedule_grid_header.tpl",         "league_schedule_grid_footer.tpl",
    "league_schedule_grid_data_header.tpl",    "league_schedule_grid_data_footer.tpl",
    "league_schedule_grid_row_start.tpl",      "league_schedule_grid_row_end.tpl",
    "league_schedule_grid_data_cell_headline.tpl", "league_schedule_grid_data_cell_empty.tpl",
    "league_schedule_grid_data_cell_home.tpl", "league_schedule_grid_data_cell_away.tpl",
    "league_schedule_grid_data_cell_offday.tpl"};

constexpr int TITLE_DATE_STYLE = 2;

// The identity of a team's column lasts for the whole page, while the opponent fields describe one
// day and are reset after each row.
struct COLUMN {
    int32_t team_id = 0;
    std::string abbr;
    std::string opponent_abbr;  // empty: no game that day
    int32_t opponent_id = 0;
    bool visitor = false;
};

// The eleven parts, loaded for this page and deleted with it; the page file
// goes through all of them.
class PAGE {
public:
    PAGE()
    {
        for (int i = 0; i < PART_COUNT; ++i)
            parts[i] = get_template(PART_FILES[i], false, TEMPLATE_MODE_REPORT, true, false);
    }
    ~PAGE()
    {
        // Runs on every way out of the page function, so the early return after a failed open
        // frees the parts too.
        for (TEMPLATES_ENGINE* part : parts)
            delete_templates_engine(part);
        close_target_file();
    }
    // A copy would delete the same templates and close the same file a second time.
    PAGE(const PAGE&) = delete;
    PAGE& operator=(const PAGE&) = delete;

    TEMPLATES_ENGINE& operator[](PART part) { return *parts[part]; }

    bool open_target_file(const FOLDER* folder, const char* name)
    {
        target = TEMPLATES_ENGINE::open_target_file(name, folder);
        // Starts as true for an opened file. A single failed write turns it false, and no later
        // success sets it back.
        written = target != nullptr;
        return written;
    }
    void write(PART part)
    {
        if (target && !parts[part]->write_buffer_to_target_file(target))
            written = false;
    }
    // False when any part did not reach the file whole.
    bool close_target_file()
    {
        // The destructor calls this again after the explicit close, so target has to be null by
        // then. With no open file the answer is false.
        if (!target)
            return false;
        const bool closed = close_data_file(&target);
        return closed && written;
    }

    void put(PART part, const char* token = nullptr, const char* value = "")
    {
        TEMPLATES_ENGINE& engine = *parts[part];
        // One engine serves every cell of its kind, so the values of the cell before must go first
        // or they could appear again.
        engine.clear_token_values();
        if (token)
            engine.set_token(token, value);
        write(part);
    }
    // Names and other free text go through set_text_token, while numbers and ready markup go
    // through set_token in put.
    void put_text(PART part, const char* token, const char* text)
    {
        TEMPLATES_ENGINE& engine = *parts[part];
        engine.clear_token_values();
        engine.set_text_token(token, text);
        write(part);
    }
    void put_team(PART part, const COLUMN& column)
    {
        TEMPLATES_ENGINE& engine = *parts[part];
        engine.clear_token_values();
        engine.set_text_token("TEAM_ABBR", column.opponent_abbr.c_str());
        engine.set_token("TEAM_ID", int_to_text(column.opponent_id));
        write(part);
    }

private:
    TEMPLATES_ENGINE* parts[PART_COUNT] = {};
    DATA_FILE* target = nullptr;
    bool written = false;
};

std::vector<COLUMN> team_columns(const LEAGUE& league)
{
    std::vector<COLUMN> columns;
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        const auto* sub_league = static_cast<const SUB_LEAGUE*>(league.sub_leagues.get(s));
        if (!sub_league)
            continue;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            const auto* division = static_cast<const DIVISION*>(sub_league->divisions.get(d));
            if (!division)
                continue;
            std::vector<int32_t> ids;
            for (int32_t t = 0; t < division->team_ids.count; ++t)
                if (const int32_t id = division->get_team_id(t))
                    ids.push_back(id);
            // Ids are sorted inside a division only, and divisions keep their order. Divisions
            // with teams 7, 3 and then 5 give the columns 3, 7, 5.
            std::sort(ids.begin(), ids.end());
            for (int32_t id : ids) {
                COLUMN column;
                column.team_id = id;
                column.abbr = DATABASE::get_team_abbreviation(id, current_database);
                columns.push_back(column);
            }
        }
    }
    return columns;
}

void day_cells(PAGE& page, const CALENDAR_DATE& date)
{
    // These two cells stand under the M and D headlines. Both row writers call this first, which
    // keeps the team cells aligned with their headings.
    page.put(CELL_EMPTY, "VALUE", int_to_text(date.month));
    page.put(CELL_EMPTY, "VALUE", int_to_text(date.day));
}

void write_day_row(PAGE& page, const CALENDAR_DATE& date, std::vector<COLUMN>& columns)
{
    page.put(ROW_START);
    day_cells(page, date);
    for (COLUMN& column : columns) {
        // A day is off only if both fields are blank, so an opponent without an abbreviation still
        // gets a game cell.
        if (column.opponent_abbr.empty() && column.opponent_id == 0)
            page.put(CELL_OFFDAY);
        else
            page.put_team(column.visitor ? CELL_AWAY : CELL_HOME, column);
        // Without this reset a team's last opponent would be repeated on its next day off.
        column.opponent_abbr.clear();
        column.opponent_id = 0;
        column.visitor = false;
    }
    page.put(ROW_END);
}

void write_idle_row(PAGE& page, const CALENDAR_DATE& date, size_t teams)
{
    page.put(ROW_START);
    day_cells(page, date);
    for (size_t i = 0; i < teams; ++i)
        page.put(CELL_OFFDAY, "VALUE", "&#160;");
    page.put(ROW_END);
}

// The page's parts are its own; the shared ones go when the settings keep
// no cache.
void finish()
{
    if (!gs_startup_settings.cache_templates)
        clear_templates();
}

bool before(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    // Strictly earlier: the second test rules out equal dates, however is_later_than treats them.
    return b.is_later_than(a) && !a.equals(b);
}

COLUMN* column_of(std::vector<COLUMN>& columns, int32_t team_id)
{
    for (COLUMN& column : columns)
        if (column.team_id == team_id)
            return &column;
    // Null means the team is in none of the league's divisions; the caller then fills just the
    // other side of the game.
    return nullptr;
}

}  // namespace

std::string write_schedule_grid_page(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    // Nothing has been loaded at this point, so there is no need for finish here.
    if (!league)
        return "";
    const std::string file_name = "league_" + std::to_string(league_id) + "_schedule_grid.html";
    PAGE page;
    // The header and footer are filled directly and sent with write, because put would clear these
    // tokens before writing.
    set_head_bits_token(&page[HEADER]);
    // Among the league pages: their menus link it beside them and a report
    // run lists it with them.
    if (!page.open_target_file(current_database->html_leagues_folder, file_name.c_str())) {
        error_msgbox("write_schedule_grid_page - could not write ", file_name.c_str());
        finish();
        // The name is returned even though the file could not be written; an empty string is kept
        // for a league that was not found.
        return file_name;
    }

    const std::string title = std::string("Schedule Grid ") + get_date_text(world->current_date, TITLE_DATE_STYLE);
    page[HEADER].set_text_token("TITLE", title.c_str());
    page[HEADER].set_text_token("LEAGUE_NAME", league->name.c_str());
    page[HEADER].set_token("LEAGUE_ID", int_to_text(league_id));
    page.write(HEADER);

    std::vector<COLUMN> columns = team_columns(*league);
    page.put(DATA_HEADER);
    page.put(ROW_START);
    page.put(CELL_HEADLINE, "VALUE", "M");
    page.put(CELL_HEADLINE, "VALUE", "D");
    for (const COLUMN& column : columns)
        page.put_text(CELL_HEADLINE, "VALUE", column.abbr.c_str());
    page.put(ROW_END);

    std::vector<const SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        // Games without a date are left out, since each row stands for a date.
        if (game && !game->deleted && game->league_id == league_id && game->get_date().is_set())
            games.push_back(game);
    }
    // Only the date is compared. The stable sort keeps games of one day in list order, so for a
    // team with two games that day the later one in the list fills the cell.
    std::stable_sort(games.begin(), games.end(), [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
        if (a->year != b->year)
            return a->year < b->year;
        if (a->month != b->month)
            return a->month < b->month;
        return a->day < b->day;
    });
    // Without games the start date is never printed: the loop does not run and the last row is
    // skipped, which leaves a table with headings alone.
    CALENDAR_DATE row_date = games.empty() ? league->start_date : games.front()->get_date();
    for (const SCHEDULED_GAME* game : games) {
        const CALENDAR_DATE date = game->get_date();
        // The row of a date is complete only when a game of another date turns up. With games on 1
        // and 4 June, the first game of the 4th writes the row of the 1st and idle rows for the
        // 2nd and 3rd, and then starts collecting for the 4th.
        if (!date.equals(row_date)) {
            write_day_row(page, row_date, columns);
            CALENDAR_DATE idle = row_date;
            idle.add_days(1);
            // A bounded walk: a damaged date cannot make the page endless.
            for (int guard = 0; before(idle, date) && guard < 3660; ++guard) {
                write_idle_row(page, idle, columns.size());
                idle.add_days(1);
            }
            row_date = date;
        }
        // One game can fill two cells, one in each team's column, so the sides are looked up
        // independently.
        if (COLUMN* home = column_of(columns, game->home_team)) {
            home->opponent_abbr = DATABASE::get_team_abbreviation(game->away_team, current_database);
            home->opponent_id = game->away_team;
            home->visitor = false;
        }
        if (COLUMN* away = column_of(columns, game->away_team)) {
            away->opponent_abbr = DATABASE::get_team_abbreviation(game->home_team, current_database);
            away->opponent_id = game->home_team;
            away->visitor = true;
        }
    }
    // The last date has no later game to trigger its row, so it is written here.
    if (!games.empty())
        write_day_row(page, row_date, columns);
    page.put(DATA_FOOTER);

    set_page_footer_tokens(&page[FOOTER]);
    page.write(FOOTER);
    // Closed here and not left to the destructor, because a failed close or an earlier failed
    // write has to reach the user.
    if (!page.close_target_file())
        error_msgbox("write_schedule_grid_page - could not write ", file_name.c_str());
    finish();
    return file_name;
}
