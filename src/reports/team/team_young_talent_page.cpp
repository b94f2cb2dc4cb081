/*
 * Picks an organisation's prospects out of the current database, puts them in order and writes the
 * best of them to its HTML page. The list is built first, by live ranking or by stored places as
 * the world's settings say, and the page then walks its first places twice, once for each table.
 * For each line the season is computed into the player himself, then copied into a cached line
 * template whose text joins the table.
 */
#include "reports/team/team_young_talent_page.h"

#include <algorithm>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/season/league_farm_rankings.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/label_texts.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/team/team_page_frame.h"
#include "reports/team/team_young_player_lines.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t SHOWN = 20;

// Without a world the list counts as stored, as it does in any mode other than 1.
bool dynamic_list(const DATABASE& database)
{
    return database.world && database.world->settings.top_prospect_list_mode == 1;
}

// The level a listed prospect's line counts his season at: the one the
// dynamic list's ranking found, or his league's (0 without one).
int32_t listed_level(const PLAYER& p, bool dynamic)
{
    // Holds the level of this ranking only after build_team_prospect_list has run in dynamic mode.
    if (dynamic)
        return p.rank_level;
    const LEAGUE* league = p.league_id > 0 ? current_database->get_league(p.league_id) : nullptr;
    return league ? league->league_level : 0;
}

// The line of the player at the place (1-based); CLASS runs over both
// tables.
std::string prospect_line(TEMPLATES_ENGINE* line, PLAYER* p, int32_t place, bool dynamic, bool* flag)
{
    load_scouted_ratings(p->id, SCOUT_ID_AGENCY);
    int32_t level = listed_level(*p, dynamic);
    if (p->position != 1) {
        // Must come before fill_prospect_line, which reads the totals this leaves in the player.
        p->calc_batting_stats(0, level, 0, 1, -1);
        const TEAM* team = p->team_id > 0 ? current_database->get_team(p->team_id) : nullptr;
        const TEAM* organisation = current_database->get_team(p->organization_id);
        // The totals above are already counted at the league's level; this changes only the level
        // shown.
        if (team && organisation && organisation->is_in_international_complex(p->id))
            level = LEVEL_INTERNATIONAL;
    } else {
        p->calc_pitching_stats(0, level, 0, 1, -1);
    }
    // Filling clears the line, so Rank, Level and CLASS have to be set after it. Every second line
    // sets no CLASS and so keeps none from the line before.
    fill_prospect_line(line, *p);
    line->set_token("Rank", long_to_text(place));
    line->set_token("Level", league_level_text(level, false));
    if (*flag)
        line->set_token("CLASS", "g");
    *flag = !*flag;
    return line->get_text();
}

}  // namespace

void build_team_prospect_list(PTRARRAY* list, int32_t team_id)
{
    // Emptied before the checks, so that a missing database gives an empty list and not the
    // caller's old one.
    list->remove_all();
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    const bool dynamic = dynamic_list(*database);
    const int32_t year = std::max<int32_t>(0, database->world->current_date.year);
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* p = static_cast<PLAYER*>(database->players.get(i));
        // A stored place of 0 means unranked and drops the player only in stored mode; the live
        // ranking needs no place.
        if (!p || p->organization_id != team_id || (!dynamic && p->prospect_rank == 0) || !is_prospect(*p, year))
            continue;
        list->add(p);
    }
    const TEAM* team = database->get_team(team_id);
    const LEAGUE* league = team ? database->get_league(team->league_id) : nullptr;
    // The live ranking takes the season year of the team's league, or the world's year when the
    // team or its league is not found.
    if (dynamic)
        rank_prospects(list, league ? league->season_year : year, 0);
    else
        sort_list(list, compare_players_by_prospect_rank, 1);  // stored place 1 first
}

void make_team_top_prospects_page(KELM_STRING* out, int32_t team_id, bool* written)
{
    // Set before anything can fail, so that the early return below reports false.
    if (written)
        *written = false;
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = "_top_prospects.html";
    frame.template_name = "team_young_talent.tpl";
    frame.title = "Top Prospects";
    frame.wrong_id_text = "Wrong Team ID in team report!";
    if (!open_team_page(&frame, out, team_id))
        return;
    frame.page->set_token("TEAM_ID", long_to_text(team_id));
    frame.page->set_token("LEAGUE_ID", long_to_text(frame.team->league_id));
    PTRARRAY list;  // the players are not owned
    build_team_prospect_list(&list, team_id);
    const bool dynamic = dynamic_list(*frame.database);
    // A list of 29 shows 20 places, a list of 12 shows all 12.
    const int32_t shown = std::min(list.count, SHOWN);
    bool flag = true;
    const struct {
        const char* line_template;
        const char* placeholder;
        bool pitchers;
    } tables[] = {{"team_young_talent_batter.tpl", "LINES_BATTERS", false},
                  {"team_young_talent_pitcher.tpl", "LINES_PITCHERS", true}};
    // Both passes cover the same places and each player matches one table, so with a pitcher in
    // second place the batters' places read 1, 3 and so on.
    for (const auto& table : tables) {
        TEMPLATES_ENGINE* line = report_template(table.line_template);
        std::string lines;
        for (int32_t i = 0; i < shown; ++i) {
            auto* p = static_cast<PLAYER*>(list.get(i));
            if (p && (p->position == 1) == table.pitchers)
                lines += prospect_line(line, p, i + 1, dynamic, &flag);
        }
        frame.page->set_token(table.placeholder, lines.c_str());
    }
    const bool whole = finish_team_page(&frame, "make_team_top_prospects_page");
    if (written)
        *written = whole;
}
