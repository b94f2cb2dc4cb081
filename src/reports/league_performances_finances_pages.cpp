/*
 * Makes two league pages: the best single games of the season, and the financial report. The first
 * gathers scored game lines from the players' logs, sorts them and fills one template that is
 * written at the end. The second opens its file early and appends a start part, one section for
 * each team and an end part, carrying a success flag from write to write. Both work on the global
 * current database and borrow its objects, which must stay unchanged while a page is made. Row
 * templates are reused, so their values are cleared before each row.
 */
#include "reports/league_performances_finances_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/list_order.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/games_tables.h"
#include "reports/game_page_links.h"
#include "reports/page_frame.h"
#include "reports/team/team_financial_report.h"
#include "reports/team/team_page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Cuts off the batters, the pitchers and the best paid players alike, after sorting, so the full
// lists are still gathered first.
constexpr size_t LISTED = 25;
constexpr int DATE_STYLE = 2;

// One scored game line. All pointers are borrowed from the database. The line is untyped because
// batting and pitching share this struct, so a reader must cast it to the type its list was
// collected with.
struct PERFORMANCE {
    const PLAYER* player = nullptr;
    const void* line = nullptr;
    const SCHEDULED_GAME* game = nullptr;
    int32_t score = 0;
};

// For example, league 1 with "_financial_report.html" gives "league_1_financial_report.html".
KELM_STRING page_name(int32_t league_id, const char* ending)
{
    return KELM_STRING(("league_" + std::to_string(league_id) + ending).c_str());
}

// A result other than null also proves that the current database and its world exist. The helpers
// below rely on that and use both without a test.
LEAGUE* league_of(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

// The line's game: in the world's schedule, not spring training.
const SCHEDULED_GAME* counted_game(int32_t game_id)
{
    // An unknown game and a spring training game both give null, so the caller drops the line in
    // either case.
    const SCHEDULED_GAME* game = current_database->world->get_scheduled_game(game_id);
    return game && game->game_type != GAME_TYPE_SPRING_TRAINING ? game : nullptr;
}

// Adds a player's lines of this league and season to the list. The score function is filter and
// measure in one: false means the line does not qualify. LINE must be the type the log array
// really holds, since its entries are untyped and the cast is not checked.
template <typename LINE>
void collect(std::vector<PERFORMANCE>* list, const PLAYER* player, const PTRARRAY& logs, const LEAGUE& league,
             bool (*score_of)(const LINE&, int32_t*))
{
    for (int32_t i = 0; i < logs.count; ++i) {
        const auto* line = static_cast<const LINE*>(logs.get(i));
        if (!line || line->league_id != league.league_id || line->year != league.season_year)
            continue;
        PERFORMANCE entry;
        if (!score_of(*line, &entry.score))
            continue;
        // Looked up last, so only lines that already qualify cost a search in the schedule. An
        // entry enters the list only with a game, which is why the row code can use it without a
        // test.
        entry.game = counted_game(line->game_id);
        if (!entry.game)
            continue;
        entry.player = player;
        entry.line = line;
        list->push_back(entry);
    }
}

// Fills the tokens that batter and pitcher rows share. The place counts from 0 and the shown rank
// from 1. The team id comes from the game line and not from the player, so a traded player appears
// with the team he played that game for.
void fill_common(TEMPLATES_ENGINE* row, const PERFORMANCE& entry, size_t place, int32_t team_id, bool* grey)
{
    // The same engine serves every row. Without this, a row whose team is not found would show the
    // team of the row before.
    row->clear_token_values();
    row->set_token("Rank", long_to_text(int32_t(place + 1)));
    row->set_token("Player_ID", long_to_text(entry.player->id));
    row->set_text_token("Player_Name", entry.player->get_full_name(false).c_str());
    if (const TEAM* team = current_database->get_team(team_id)) {
        row->set_token("Team_ID", long_to_text(team->team_id));
        row->set_text_token("Team_Name", team->get_team_name(false));
    }
    // The opponent is the other side of the game: the home team if this team was away, otherwise
    // the away team.
    const int32_t opponent_id = entry.game->away_team == team_id ? entry.game->home_team : entry.game->away_team;
    if (const TEAM* opponent = current_database->get_team(opponent_id)) {
        row->set_token("Opponent_ID", long_to_text(opponent->team_id));
        row->set_text_token("Opponent_Name", opponent->get_team_name(false));
    }
    row->set_text_token("Date", get_date_string(entry.game->get_date(), DATE_STYLE).c_str());
    row->set_token("Score", int_to_text(entry.score));
    row->set_token("Game_ID", long_to_text(entry.game->game_id));
    row->set_token("Box_Link", game_page_link(GAME_PAGE::BOX_SCORE, entry.game->game_id, "Box").c_str());
    // The flag belongs to the caller and flips after each row, so the shading goes on from the
    // batters into the pitchers. After 25 batter rows, the last of them with "g", the first
    // pitcher row has none.
    row->set_token("CLASS", *grey ? "g" : "");
    *grey = !*grey;
}

// The highest score comes first. Equal scores keep the order they were collected in: by place in
// the player list, then by place in the log.
void sort_by_score(std::vector<PERFORMANCE>* list)
{
    std::stable_sort(list->begin(), list->end(),
                     [](const PERFORMANCE& a, const PERFORMANCE& b) { return a.score > b.score; });
}

const char* money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

// The value of a team in a financial box (1 payroll ... 6 budget).
int64_t box_value(const TEAM& team, int32_t box, bool last_season)
{
    // Only boxes 2 to 5 follow this choice. Payroll is computed from the team as it is now.
    const TEAM_FINANCES& f = last_season ? team.finances_last_season : team.finances;
    switch (box) {
    // The cast makes the addition run in 64 bits.
    case 1: return int64_t(team.compute_player_payroll()) + team.compute_staff_payroll();
    case 2: return f.attendance;
    case 3: return f.gate_revenue;
    case 4: return f.media_revenue;
    case 5: return f.merchandising_revenue;
    // Read from the current finances even when last season is asked for, to match the title
    // "Current Budget".
    default: return team.finances.budget;
    }
}

// Builds one ranked box as HTML: start, one line for each team, end. The box number must be from 1
// to 6, as it also picks the title. Sorting works on a list of its own, so the caller's order of
// teams stays as it is.
std::string financial_box(const std::vector<TEAM*>& league_teams, int32_t box, bool last_season)
{
    static const char* const titles[] = {"Payroll", "Attendance", "Gate Revenue", "Media Revenue", "Merchandising",
                                         "Current Budget"};
    std::vector<std::pair<TEAM*, int64_t>> teams;
    // The values are computed once here, so the sort does not work out payrolls again at each
    // comparison.
    for (TEAM* team : league_teams)
        teams.emplace_back(team, box_value(*team, box, last_season));
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    TEMPLATES_ENGINE* start = report_template("league_financial_report_box_start.tpl");
    start->clear_token_values();
    start->set_token("TITLE", titles[box - 1]);
    // Box 2 counts people while the others hold money, so it gets another sort code here and plain
    // digits with commas below.
    start->set_token("SORTCODE", box == 2 ? "n" : "u");
    std::string text = start->get_text();
    TEMPLATES_ENGINE* line = report_template("league_financial_report_box_line.tpl");
    for (size_t i = 0; i < teams.size(); ++i) {
        const TEAM* team = teams[i].first;
        line->clear_token_values();
        line->set_token("RANK", int_to_text(int32_t(i + 1)));
        line->set_token("TEAM_ID", long_to_text(team->team_id));
        line->set_text_token("TEAM_NAME", team->get_team_name(true));
        line->set_token("VALUE", box == 2 ? int_to_text_with_commas(teams[i].second) : money(teams[i].second));
        // Ranks 1, 3, 5 and so on get "g". Unlike the performance rows, each box starts afresh.
        line->set_token("CLASS", i % 2 == 0 ? "g" : "");
        text += line->get_text();
    }
    TEMPLATES_ENGINE* end = report_template("league_financial_report_box_end.tpl");
    end->clear_token_values();
    return text + end->get_text();
}

// Builds the table of salaries from the whole player list, as the players are not reached through
// their teams. Deleted players are left out, and the order comes from compare_players_by_salary.
std::string best_paid_players(const LEAGUE& league)
{
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(current_database->players.get(i));
        if (player && player->league_id == league.league_id && !player->deleted)
            players.push_back(player);
    }
    sort_list(&players, compare_players_by_salary, 0);
    TEMPLATES_ENGINE* start = report_template("league_financial_report_players_start.tpl");
    start->clear_token_values();
    std::string text = start->get_text();
    TEMPLATES_ENGINE* line = report_template("league_financial_report_players_line.tpl");
    for (size_t i = 0; i < players.size() && i < LISTED; ++i) {
        const PLAYER* player = players[i];
        line->clear_token_values();
        line->set_token("RANK", int_to_text(int32_t(i + 1)));
        line->set_token("PLAYER_ID", long_to_text(player->id));
        line->set_text_token("PLAYER_NAME", player->get_full_name(false).c_str());
        // A player whose team is not found still gets a row, only without the team tokens.
        if (const TEAM* team = current_database->get_team(player->team_id)) {
            line->set_token("TEAM_ID", long_to_text(team->team_id));
            line->set_text_token("TEAM_NAME", team->get_team_name(false));
        }
        line->set_token("VALUE", money(player->get_current_salary()));
        line->set_token("CLASS", i % 2 == 0 ? "g" : "");
        text += line->get_text();
    }
    TEMPLATES_ENGINE* end = report_template("league_financial_report_players_end.tpl");
    end->clear_token_values();
    return text + end->get_text();
}

// Appends the engine's text to the open file; false once a write failed.
bool append(TEMPLATES_ENGINE* part, DATA_FILE* file)
{
    return part->append_buffer_to_file(file);
}

}  // namespace

// Scores a batter's game. With 4 at bats, 3 hits, 2 runs, 1 home run, 4 runs batted in and 1 walk,
// the weighted sum is 10 + 18 + 4 + 20 + 5 = 57. The one at bat without a hit takes off 5, which
// leaves 52.
bool batting_game_score(const BASIC_BATTING_STATS& line, int32_t* score)
{
    // A game with fewer than two hits never qualifies, whatever else it holds, and the score is
    // left untouched.
    if (line.h < 2)
        return false;
    *score = round_to_int(5.0 * line.r + 6.0 * line.h + 4.0 * line.hr + 5.0 * line.rbi + 5.0 * line.bb)
             + 5 * (line.h - line.ab);
    return true;
}

bool pitching_game_score(const BASIC_PITCHING_STATS& line, int32_t* score)
{
    // ip holds full innings and ipf the outs beyond them, so 4.2 innings do not qualify and 5.0
    // do.
    if (line.ip < 5)
        return false;
    *score = pitching_line_game_score(line);
    return true;
}

KELM_STRING make_league_top_game_performances_page(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    // Made before any lookup, so the caller gets the name even when no page is written.
    const KELM_STRING file_name = page_name(league_id, "_top_game_performances.html");
    LEAGUE* league = league_of(league_id);
    TEMPLATES_ENGINE* page = league ? report_template("league_top_game_performances.tpl") : nullptr;
    if (!page)
        return file_name;
    constexpr const char* TITLE = "Top Game Performances";
    // Must come before the first token is set, as it would wipe out those set earlier.
    page->clear_token_values();
    set_head_bits_token(page);
    fill_league_page_header(page, TITLE, league);
    page->set_token("TITLE", TITLE);
    page->set_text_token("LEAGUE_NAME", league->name.c_str());

    // The entries point into the players' game logs, so nothing may change those logs until the
    // rows are filled.
    std::vector<PERFORMANCE> batters, pitchers;
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(current_database->players.get(i));
        // A first sieve by player. The lines are still tested one by one, since a player can also
        // have lines from another league or year.
        if (!player || !player->played_in_league_this_year(league_id, false))
            continue;
        collect<BASIC_BATTING_STATS>(&batters, player, player->batting_game_logs, *league, &batting_game_score);
        collect<BASIC_PITCHING_STATS>(&pitchers, player, player->pitching_game_logs, *league, &pitching_game_score);
    }
    sort_by_score(&batters);
    sort_by_score(&pitchers);
    // One flag for both tables, so it is not set back before the pitchers.
    bool grey = true;
    std::string lines;
    TEMPLATES_ENGINE* row = report_template("league_top_game_performances_batters_line.tpl");
    for (size_t i = 0; i < batters.size() && i < LISTED; ++i) {
        // This cast is right only because the batters were collected as BASIC_BATTING_STATS; the
        // pitchers' loop needs its own type in the same way.
        const auto& line = *static_cast<const BASIC_BATTING_STATS*>(batters[i].line);
        fill_common(row, batters[i], i, line.team_id, &grey);
        row->set_token("AB", int_to_text(line.ab));
        row->set_token("R", int_to_text(line.r));
        row->set_token("H", int_to_text(line.h));
        row->set_token("RBI", int_to_text(line.rbi));
        row->set_token("BB", int_to_text(line.bb));
        row->set_token("HR", int_to_text(line.hr));
        lines += row->get_text();
    }
    page->set_token("LINES_BATTERS", lines.c_str());
    // Emptied so that the batters' rows do not appear again in the pitchers' table.
    lines.clear();
    row = report_template("league_top_game_performances_pitchers_line.tpl");
    for (size_t i = 0; i < pitchers.size() && i < LISTED; ++i) {
        const auto& line = *static_cast<const BASIC_PITCHING_STATS*>(pitchers[i].line);
        fill_common(row, pitchers[i], i, line.team_id, &grey);
        // Innings are written in baseball style: 6 innings and 2 outs give "6.2", which means six
        // and two thirds.
        std::string ip = int_to_text(line.ip);
        ip += ".";
        ip += int_to_text(line.ipf);
        row->set_token("IP", ip.c_str());
        row->set_token("HA", int_to_text(line.ha));
        row->set_token("R", int_to_text(line.r));
        row->set_token("ER", int_to_text(line.er));
        row->set_token("BB", int_to_text(line.bb));
        row->set_token("K", int_to_text(line.k));
        lines += row->get_text();
    }
    page->set_token("LINES_PITCHERS", lines.c_str());
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_top_game_performances_page");
    if (written)
        *written = whole;
    return file_name;
}

// Writes the report piece by piece instead of as one template. Once the file is open there is no
// early return, so the function always reaches the call that closes it.
KELM_STRING make_league_financial_report(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name = page_name(league_id, "_financial_report.html");
    LEAGUE* league = league_of(league_id);
    TEMPLATES_ENGINE* page = league ? report_template("league_financial_report_start.tpl") : nullptr;
    const FOLDER* folder = current_database ? current_database->html_leagues_folder : nullptr;
    // The file is opened only when league, template and folder are all there, so an unknown league
    // leaves no file behind.
    DATA_FILE* file = page && folder ? TEMPLATES_ENGINE::open_target_file(file_name.c_str(), folder) : nullptr;
    if (!file)
        return file_name;
    page->clear_token_values();
    set_head_bits_token(page);
    fill_league_page_header(page, "Financial Report", league);
    const std::string title = std::string("League Financial Report for ") + league->name.c_str();
    page->set_text_token("TITLE", title.c_str());
    page->set_text_token("LEAGUE_NAME", league->name.c_str());

    PTRARRAY list;  // not owned
    league->get_teams(&list, true);
    std::vector<TEAM*> teams;
    // Empty places in the list are skipped here, so the code below can use each team without a
    // test.
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)))
            teams.push_back(team);
    // In the offseason the attendance and revenue boxes show the season that has ended.
    const bool last_season = league->league_state == LEAGUE_STATE_OFFSEASON;
    for (int32_t box = 1; box <= 6; ++box) {
        const std::string text = financial_box(teams, box, last_season);
        // The tokens are named BOX1 to BOX6, after the same number that picks title and value.
        page->set_token(("BOX" + std::to_string(box)).c_str(), text.c_str());
    }
    const std::string players = best_paid_players(*league);
    page->set_token("PLAYERS", players.c_str());
    // The start part goes out first, so its tokens, with all boxes and the players, must be set by
    // now.
    bool whole = append(page, file);

    // Sorted by name only after the boxes are built. The boxes keep teams with equal values in the
    // list's earlier order, so sorting sooner would change how ties are listed.
    sort_list(&teams, compare_teams_by_name, 0);
    TEMPLATES_ENGINE* section = report_template("league_financial_report_team.tpl");
    TEMPLATES_ENGINE* content = report_template("team_financial_report_content.tpl");
    for (TEAM* team : teams) {
        // The team's content is picked up from the shared g_report_box_text further down, so it
        // has to be used before the next team's turn.
        make_team_financial_content(team, league, content);
        section->clear_token_values();
        section->set_token("TEAM_BG_COLOR", team_colour_text(team->get_background_color()).c_str());
        section->set_token("TEAM_FG_COLOR", team_colour_text(team->get_text_color()).c_str());
        section->set_token("Team_ID", long_to_text(team->team_id));
        section->set_text_token("TEAM_NAME", team->get_team_name(true));
        // A copy, so that changing it to capitals leaves the team's own name alone.
        KELM_STRING upper(team->get_team_name(true));
        upper.to_upper();
        section->set_text_token("TEAM_NAME_UPPER", upper.c_str());
        KELM_STRING logo;
        team->get_logo_file_name(&logo, true);
        section->set_image_tokens("../images/team_logos/", logo.c_str(), "TEAM_LOGO_");
        section->set_token("CONTENT", g_report_box_text.c_str());
        // The append stands first so that it runs even after an earlier failure; with the flag in
        // front, && would skip it. Once false, the flag stays false.
        whole = append(section, file) && whole;
    }
    TEMPLATES_ENGINE* end = report_template("league_financial_report_end.tpl");
    end->clear_token_values();
    // The footer tokens belong to the end part here, and must follow the clearing above.
    set_page_footer_tokens(end);
    whole = append(end, file) && whole;
    // Called even after a failed write, because the file still has to be closed. It takes the flag
    // so far and gives the final one, which is what the caller is told.
    whole = close_appended_report_page(file, whole, file_name.c_str(), "make_league_financial_report");
    if (written)
        *written = whole;
    return file_name;
}
