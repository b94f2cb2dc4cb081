/*
 * Builds a league's power rankings page by filling one line template per team, in the order
 * rank_teams_by_power gives, and setting the joined lines into the page template. The rows show
 * last week's places, so these are replaced by the new ones only after the rows are built and the
 * page is written whole. A missing league or template ends the work early with just the file name.
 */
#include "reports/league_power_rankings_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/power_rankings.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/league_standings_page.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr const char* TITLE = "Team Power Rankings";

// Joins wins and losses as 58 and 42 to "58-42"; used for the real and the expected record.
std::string record(int32_t wins, int32_t losses)
{
    return std::to_string(wins) + "-" + std::to_string(losses);
}

}  // namespace

KELM_STRING make_league_team_power_rankings_page(int32_t league_id, bool store, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name(("league_" + std::to_string(league_id) + "_team_power_rankings_page.html").c_str());
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    TEMPLATES_ENGINE* page = league ? report_template("league_team_power_rankings_page.tpl") : nullptr;
    TEMPLATES_ENGINE* line = page ? report_template("league_team_power_rankings_line.tpl") : nullptr;
    // Each lookup above depends on the one before it, so this single test covers a missing
    // database, world, league or template.
    if (!line) {
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return file_name;
    }
    set_head_bits_token(page);
    fill_league_page_header(page, TITLE, league);
    page->set_token("TITLE", TITLE);
    page->set_text_token("LEAGUE_NAME", league->name.c_str());

    // Has to come before the rows: they read each team's points and tendency, and the index in
    // this order is the place.
    const std::vector<TEAM*> teams = rank_teams_by_power(*league);
    std::string lines;
    for (size_t i = 0; i < teams.size(); ++i) {
        const TEAM* team = teams[i];
        const int32_t place = int32_t(i) + 1;
        const TEAM_STANDING& standing = team->standing;
        // The same template object serves each row, so the values of the team before are dropped
        // first.
        line->clear_token_values();
        std::string rank = ordinal_text(place);
        rank += "  (";
        // Zero means not ranked last week: a team now third reads "3rd  (-)", one that was fifth
        // "3rd  (5th)".
        rank += team->power_rank_last_week ? ordinal_text(team->power_rank_last_week) : "-";
        rank += ")";
        line->set_token("RankLastWeek", rank.c_str());
        line->set_token("Team_ID", int_to_text(team->team_id));
        line->set_text_token("Team_Name", team->name.c_str());
        // Rounded for display only; two teams showing the same number need not be level.
        line->set_token("Points", int_to_text(round_to_int(team->power_points)));
        line->set_token("Tendency", team->power_tendency.c_str());
        line->set_token("Record", record(standing.w, standing.l).c_str());
        line->set_token("PCT", average_to_text_3(standing.pct));
        line->set_token("AVG", average_to_text_3(team->season_stats.batting.avg));
        line->set_token("ERA", average_to_text_2(team->season_stats.pitching.era));
        // With 100 games, 58 wins and 55 expected wins, PytRec is "55-45" and Diff is 3; a
        // negative Diff means fewer wins than the runs suggest.
        const int32_t expected = standings_report_expected_wins(team->season_stats.batting.r,
                                                                team->season_stats.pitching.r, standing.g);
        line->set_token("PytRec", record(expected, standing.g - expected).c_str());
        line->set_token("Diff", int_to_text(standing.w - expected));
        line->set_token("CLASS", i % 2 == 0 ? "g" : "");
        lines += line->get_text();
    }
    page->set_token("LINES", lines.c_str());
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_team_power_rankings_page");
    // Storing any earlier would overwrite the last-week places the rows have just shown, or move
    // them on for a page nobody can read.
    if (whole && store)
        store_power_places(teams);
    if (written)
        *written = whole;
    return file_name;
}
