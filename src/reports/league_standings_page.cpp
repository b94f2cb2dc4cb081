/*
 * Builds a league's standings page from templates, gathering the tables as text in the shared
 * buffer g_report_box_text. make_league_standings_page fills the page's header tokens, lets
 * add_league_standings_tables refill the buffer with the division tables and, where they apply,
 * the wild card tables, then puts the buffer into the page and finishes it. The rows read their
 * numbers from each team's standing, so the matching calculation has to run before a table is
 * appended. The same header, line and footer engines serve all tables, which is why their tokens
 * are cleared before each use.
 */
#include "reports/league_standings_page.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/season/power_rankings.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/games_tables.h"
#include "reports/league_boxes.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

struct TABLE_PARTS {
    TEMPLATES_ENGINE* header;
    TEMPLATES_ENGINE* line;
    TEMPLATES_ENGINE* footer;
};

std::string record(int32_t wins, int32_t losses)
{
    return std::to_string(wins) + "-" + std::to_string(losses);
}

// Counts regular season games only; kind picks the split.
std::string split_record(const TEAM& team, int32_t kind)
{
    WIN_LOSS_RECORD split;
    team.calc_split_record(&split, GAME_TYPE_REGULAR_SEASON, kind);
    return record(split.wins, split.losses);
}

// Appends one whole table to g_report_box_text. The teams come by value, so sorting them leaves
// the caller's list as it was.
void append_table(const TABLE_PARTS& parts, const std::string& title, std::vector<TEAM*> teams)
{
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    parts.header->clear_token_values();
    parts.header->set_text_token("DIVISION_TITLE", title.c_str());
    parts.header->set_text_token("DIVISION_TITLE_UPPER", upper.c_str());
    g_report_box_text.append(parts.header->get_text());
    std::sort(teams.begin(), teams.end(), standings_box_before);
    bool first_stripe = true;
    for (const TEAM* team : teams) {
        TEMPLATES_ENGINE* line = parts.line;
        line->clear_token_values();
        // Rows alternate 1, 2, 1 and so on, starting again at 1 in each table.
        line->set_token("LINE", first_stripe ? "1" : "2");
        first_stripe = !first_stripe;
        const TEAM_STANDING& standing = team->standing;
        line->set_token("TEAM_URL", ("team_" + std::to_string(team->team_id) + ".html").c_str());
        line->set_text_token("TEAM_NAME", (std::string(team->name.c_str()) + " " + team->nickname.c_str()).c_str());
        line->set_token("W", int_to_text(standing.w));
        line->set_token("L", int_to_text(standing.l));
        line->set_token("PCT", average_to_text_3(standing.pct));
        line->set_token("GB", games_behind_text(standing.gb).c_str());
        // Wins the team's runs would suggest for the games it has played. The losses are the
        // remainder, so the two add up to standing.g: 50 expected wins in 90 games show as 50-40,
        // and 53 real wins then give a Diff of 3.
        const int32_t expected = standings_report_expected_wins(team->season_stats.batting.r,
                                                                team->season_stats.pitching.r, standing.g);
        line->set_token("Pyt.Rec", record(expected, standing.g - expected).c_str());
        line->set_token("Diff", int_to_text(standing.w - expected));
        line->set_token("Home", split_record(*team, SPLIT_HOME).c_str());
        line->set_token("Away", split_record(*team, SPLIT_AWAY).c_str());
        line->set_token("XInn", split_record(*team, SPLIT_EXTRA_INNINGS).c_str());
        line->set_token("1Run", split_record(*team, SPLIT_ONE_RUN).c_str());
        line->set_token("M#", standings_report_magic_text(standing.magic_number).c_str());
        line->set_token("Streak", standings_report_streak_text(standing.streak).c_str());
        int32_t wins = 0, losses = 0;
        count_last_ten_games(*team, &wins, &losses);
        line->set_token("Last10", record(wins, losses).c_str());
        g_report_box_text.append(line->get_text());
    }
    parts.footer->clear_token_values();
    g_report_box_text.append(parts.footer->get_text());
}

}  // namespace

// The sentinel is tested first, so it never shows as a number or as "Clinched". Of the other
// values, 5 gives "5", while zero and below give "Clinched".
std::string standings_report_magic_text(int16_t magic_number)
{
    if (magic_number == NO_MAGIC_NUMBER)
        return " ";
    return magic_number > 0 ? std::to_string(magic_number) : "Clinched";
}

// The sign carries the direction: 4 gives "W4", -3 gives "L3" and 0 a single space.
std::string standings_report_streak_text(int16_t streak)
{
    if (streak > 0)
        return "W" + std::to_string(streak);
    if (streak < 0)
        return "L" + std::to_string(-streak);
    return " ";
}

// Rounds to the nearest whole win, halves upward: a share of 0.5 over 81 games is 40.5 and gives
// 41.
int32_t standings_report_expected_wins(int32_t runs_scored, int32_t runs_allowed, int32_t games)
{
    return int32_t(std::lround(pythagorean_win_pct(runs_scored, runs_allowed) * games));
}

void add_league_standings_tables(int32_t league_id)
{
    // Emptied before the checks, so an unknown league or a missing template leaves no text of an
    // earlier report behind.
    g_report_box_text.set("");
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return;
    const TABLE_PARTS parts = {report_template("league_standings_report_division_header.tpl"),
                               report_template("league_standings_report_division_line.tpl"),
                               report_template("league_standings_report_division_footer.tpl")};
    if (!parts.header || !parts.line || !parts.footer)
        return;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        if (!sub_league)
            continue;
        // Repeated for each sub-league because the wild card calculation at the end of the
        // previous pass also takes the whole league, and both kinds of table read the same
        // standing fields.
        calculate_standings(league);
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (!division)
                continue;
            std::vector<TEAM*> teams;
            // Ids without a team are skipped; a division left with no teams still gets its header
            // and footer.
            for (int32_t t = 0; t < division->team_ids.count; ++t)
                if (TEAM* team = current_database->get_team(division->get_team_id(t)))
                    teams.push_back(team);
            append_table(parts, std::string(sub_league->name.c_str()) + "  Standings, " + division->name.c_str(), teams);
        }
        // Comes after the division tables, whose numbers are already text in the buffer by now.
        if (league->playoff_wildcards > 0 && !league->playoffs_disabled) {
            calculate_wildcard_standings(league);
            PTRARRAY list;  // the teams are not owned
            league->get_teams_of_sub_league(&list, s);
            std::vector<TEAM*> teams;
            // Relies on the calculation above: a team whose pos is 0 after it stays out of the
            // table.
            for (int32_t i = 0; i < list.count; ++i)
                if (auto* team = static_cast<TEAM*>(list.get(i)); team && team->standing.pos != 0)
                    teams.push_back(team);
            append_table(parts, std::string(sub_league->name.c_str()) + " Wild Card", teams);
        }
    }
}

// Returns the file name on failure too, so only written tells whether the page was made; it is set
// to false first to cover the early return.
KELM_STRING make_league_standings_page(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name(("league_" + std::to_string(league_id) + "_standings.html").c_str());
    g_report_box_text.set("");
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    TEMPLATES_ENGINE* page = league ? report_template("league_standings_report.tpl") : nullptr;
    // Reached without a world, a league or a page template. This return bypasses
    // finish_league_report_page, so uncached templates are cleared here.
    if (!page) {
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return file_name;
    }
    set_head_bits_token(page);
    fill_league_page_header(page, "Standings Report", league);
    page->set_token("TITLE", "Standings Report");
    page->set_token("TITLE_UPPER", "STANDINGS REPORT");
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    // Must run right before the STANDINGS token is set, as it replaces the buffer's content. If a
    // table template is missing, the page is still finished, with no tables.
    add_league_standings_tables(league_id);
    page->set_token("STANDINGS", g_report_box_text.c_str());
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_standings_page");
    if (written)
        *written = whole;
    return file_name;
}
