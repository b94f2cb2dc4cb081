#include "reports/team/team_strength_page.h"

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
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t POSITIONS[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
constexpr int32_t POSITION_COUNT = int32_t(sizeof POSITIONS / sizeof POSITIONS[0]);
constexpr int32_t MODES = 3;  // the team now, the organisation's prospects, both

// Every team of the league valued at every position in the first two
// modes (the third is the first plus half the second), and the page team's
// leaders now and among its prospects.
struct LEAGUE_STRENGTHS {
    std::vector<int32_t> ids;
    std::vector<double> strength[POSITION_COUNT][MODES];
    PLAYER* best[POSITION_COUNT][2] = {};
};

LEAGUE_STRENGTHS value_league(const LEAGUE& league, TEAM* page_team)
{
    LEAGUE_STRENGTHS s;
    PTRARRAY teams;  // the teams are not owned
    league.get_teams(&teams, true);
    bool page_team_listed = false;
    std::vector<TEAM*> valued;
    for (int32_t i = 0; i < teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(teams.get(i))) {
            valued.push_back(team);
            page_team_listed = page_team_listed || team == page_team;
        }
    // A team outside its league's list still gets its own lines.
    if (!page_team_listed)
        valued.push_back(page_team);
    for (TEAM* team : valued) {
        s.ids.push_back(team->team_id);
        double at[MODES - 1][POSITION_COUNT];
        PLAYER* leaders[2][POSITION_COUNT];
        for (int32_t mode = 0; mode < 2; ++mode)
            team->calc_positional_strengths(mode, POSITIONS, POSITION_COUNT, at[mode], leaders[mode], true);
        for (int32_t p = 0; p < POSITION_COUNT; ++p) {
            s.strength[p][0].push_back(at[0][p]);
            s.strength[p][1].push_back(at[1][p]);
            s.strength[p][2].push_back(at[0][p] + 0.5 * at[1][p]);
            if (team == page_team) {
                s.best[p][0] = leaders[0][p];
                s.best[p][1] = leaders[1][p];
            }
        }
    }
    return s;
}

// The player's page from the teams folder, as the league's overview links
// it: "#" (this page) for nobody, so that an empty position links nowhere.
void set_player(TEMPLATES_ENGINE* line, const PLAYER* player, const char* url, const char* name)
{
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
    TEAM_PAGE frame;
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
    const LEAGUE_STRENGTHS s = value_league(*frame.league, frame.team);
    size_t own = 0;
    while (own < s.ids.size() && s.ids[own] != team_id)
        ++own;
    static const char* const RANKINGS[MODES] = {"TeamRanking", "OrganizationalRanking", "OverallRanking"};
    for (int32_t p = 0; p < POSITION_COUNT; ++p) {
        line->clear_token_values();
        if (p % 2 == 0)
            line->set_token("LINE", "g");
        line->set_token("Position", position_group_text(true, POSITIONS[p], true));
        set_player(line, s.best[p][0], "PLAYER_URL", "PLAYER_NAME");
        set_player(line, s.best[p][1], "TOP_PROSPECT_URL", "TOP_PROSPECT_NAME");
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
