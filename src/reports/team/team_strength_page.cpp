/*
 * Ranks a team against its league's clubs at eleven positions and writes the result as a page with
 * one row per position. make_team_positional_strength_overview gets the figures through
 * league_strengths, which has value_league and value_team work them out, then ranks them and fills
 * the templates. The figures sit in one global cache, reused only while run number, database and
 * league all match, so consecutive pages of one league under one TEAM_PLAYER_POOLS share a single
 * valuation. The cache keeps bare PLAYER pointers, so the players must outlive its use.
 */
#include "reports/team/team_strength_page.h"

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "reports/league_positional_strength_pages.h"
#include "reports/team/team_page_frame.h"
#include "reports/team/team_stats_pages.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Also the order of the table rows. Elsewhere p is an index into this list, not a position number:
// p 0 is position 2 and p 8 is position 11.
constexpr int32_t POSITIONS[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
constexpr int32_t POSITION_COUNT = int32_t(sizeof POSITIONS / sizeof POSITIONS[0]);
constexpr int32_t MODES = 3;  // the team now, the organisation's prospects, both

// Every team of the league valued at every position in the first two
// modes (the third is the first plus half the second), with each team's
// leaders now and among its prospects.
struct LEAGUE_STRENGTHS {
    // Entry i of ids, of each strength list and of each best list belongs to the same team, so
    // they must grow together, as in value_team. best has no third list because the combined mode
    // names no leader.
    std::vector<int32_t> ids;
    std::vector<double> strength[POSITION_COUNT][MODES];
    std::vector<PLAYER*> best[POSITION_COUNT][2];
};

void value_team(LEAGUE_STRENGTHS* s, TEAM* team)
{
    s->ids.push_back(team->team_id);
    double at[2][POSITION_COUNT];
    PLAYER* leaders[2][POSITION_COUNT];
    for (int32_t mode = 0; mode < 2; ++mode)
        team->calc_positional_strengths(mode, POSITIONS, POSITION_COUNT, at[mode], leaders[mode], true);
    for (int32_t p = 0; p < POSITION_COUNT; ++p) {
        s->strength[p][0].push_back(at[0][p]);
        s->strength[p][1].push_back(at[1][p]);
        // With 60 now and 20 among the prospects the combined value is 60 + 0.5 * 20 = 70.
        s->strength[p][2].push_back(at[0][p] + 0.5 * at[1][p]);
        s->best[p][0].push_back(leaders[0][p]);
        s->best[p][1].push_back(leaders[1][p]);
    }
}

LEAGUE_STRENGTHS value_league(const LEAGUE& league)
{
    LEAGUE_STRENGTHS s;
    PTRARRAY teams;  // the teams are not owned
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(teams.get(i)))
            value_team(&s, team);
    return s;
}

// The league's strengths, worked out once for all its clubs' pages while
// the report set holds its team pools (the world does not change then).
struct STRENGTHS_CACHE {
    uint64_t run = 0;
    const DATABASE* database = nullptr;
    int32_t league_id = 0;
    LEAGUE_STRENGTHS strengths;
};
STRENGTHS_CACHE g_strengths;

// The result refers to g_strengths or to own, so it holds only until the next call or until own
// goes away. With no pool held the run is 0 and the league is valued afresh on each call;
// g_strengths is still filled, to give the reference a home.
const LEAGUE_STRENGTHS& league_strengths(const LEAGUE& league, TEAM* page_team, LEAGUE_STRENGTHS* own)
{
    const uint64_t run = team_player_pools_run();
    const bool cached = run != 0 && g_strengths.run == run && g_strengths.database == current_database &&
                        g_strengths.league_id == league.league_id;
    if (!cached) {
        g_strengths.strengths = value_league(league);
        g_strengths.run = run;
        g_strengths.database = current_database;
        g_strengths.league_id = league.league_id;
    }
    const std::vector<int32_t>& ids = g_strengths.strengths.ids;
    if (std::find(ids.begin(), ids.end(), page_team->team_id) != ids.end())
        return g_strengths.strengths;
    // A team outside its league's list is ranked among them all the same.
    *own = g_strengths.strengths;
    // Added to the copy and not to the cache, so the extra team does not shift the ranks on the
    // other clubs' pages.
    value_team(own, page_team);
    return *own;
}

void set_player(TEMPLATES_ENGINE* line, const PLAYER* player, const char* url, const char* name)
{
    // The temporary string lives to the end of this statement, long enough for the call. Without a
    // player the name token stays unset.
    line->set_text_token(url, player ? (std::string("../players/") + player->make_html_file_name().c_str()).c_str() : "#");
    if (player)
        line->set_text_token(name, player->get_full_name(false).c_str());
}

}  // namespace

std::string strength_rank_text(int32_t rank, bool tied)
{
    return std::string(tied ? "Tied for " : "") + ordinal_text(rank);
}

void make_team_positional_strength_overview(KELM_STRING* out, int32_t team_id, bool* written)
{
    if (written)
        *written = false;
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = "_positional_strength_overview.html";
    frame.template_name = "team_positional_strength_overview_page.tpl";
    frame.title = "Positional Strength Overview";
    frame.wrong_id_text = "Wrong Team ID in team report!";
    if (!open_team_page(&frame, out, team_id))
        return;
    frame.page->set_token("TEAM_ID", long_to_text(team_id));
    TEMPLATES_ENGINE* header = report_template("team_positional_strength_overview_header.tpl");
    TEMPLATES_ENGINE* line = report_template("team_positional_strength_overview_line.tpl");
    TEMPLATES_ENGINE* footer = report_template("team_positional_strength_overview_data_footer.tpl");
    header->clear_token_values();
    footer->clear_token_values();
    std::string content;
    content.reserve(32768);
    content = header->get_text();
    LEAGUE_STRENGTHS outside;
    const LEAGUE_STRENGTHS& s = league_strengths(*frame.league, frame.team, &outside);
    // league_strengths sees to it that the page's team is in ids, so the search stops at its
    // index, which then serves for all the parallel lists.
    size_t own = 0;
    while (own < s.ids.size() && s.ids[own] != team_id)
        ++own;
    static const char* const RANKINGS[MODES] = {"TeamRanking", "OrganizationalRanking", "OverallRanking"};
    for (int32_t p = 0; p < POSITION_COUNT; ++p) {
        // One template serves all rows: LINE is set only for even p and a name only where there is
        // a player, so without clearing, the previous row's values would stay.
        line->clear_token_values();
        if (p % 2 == 0)
            line->set_token("LINE", "g");
        line->set_token("Position", position_group_text(true, POSITIONS[p], true));
        set_player(line, s.best[p][0][own], "PLAYER_URL", "PLAYER_NAME");
        set_player(line, s.best[p][1][own], "TOP_PROSPECT_URL", "TOP_PROSPECT_NAME");
        for (int32_t mode = 0; mode < MODES; ++mode) {
            const POSITIONAL_PLACE place = rank_positional_strengths(s.strength[p][mode], s.ids)[own];
            line->set_token(RANKINGS[mode], strength_rank_text(place.place, place.tied).c_str());
        }
        content += line->get_text();
    }
    content += footer->get_text();
    frame.page->set_token("CONTENT", content.c_str());
    const bool whole = finish_team_page(&frame, "make_team_positional_strength_overview");
    if (written)
        *written = whole;
}
