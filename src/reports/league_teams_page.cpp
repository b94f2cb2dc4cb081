/*
 * Builds two HTML pages for one league and passes them to finish_league_report_page, whose result
 * says whether the page came out whole. The teams page is put together from the inside out: team
 * tables go into rows, rows into division blocks, and the joined blocks into the page's CONTENT
 * token. The same few template engines are filled again and again, so their tokens are cleared
 * between uses. Both makers find the league through current_database and stop early, still
 * returning the file name, when the league or a needed template is absent.
 */
#include "reports/league_teams_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/startup_settings.h"
#include "reports/league_boxes.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The row template is filled through tokens TEAM_1 to TEAM_3, so this number and the template's
// columns have to change together.
constexpr int32_t TEAMS_PER_ROW = 3;

// The four templates of a division block, fetched once per page and reused for all its divisions.
// Check ready() before use, because division_block dereferences them without a test.
struct TEAMS_PARTS {
    TEMPLATES_ENGINE* header = report_template("league_teams_page_division_header.tpl");
    TEMPLATES_ENGINE* row = report_template("league_teams_page_division_line.tpl");
    TEMPLATES_ENGINE* team = report_template("league_teams_page_team_table.tpl");
    TEMPLATES_ENGINE* footer = report_template("league_teams_page_division_footer.tpl");
    bool ready() const { return header && row && team && footer; }
};

std::string division_block(TEAMS_PARTS& parts, const SUB_LEAGUE& sub_league, const DIVISION& division,
                           int32_t month)
{
    std::string text;
    const std::string title = std::string(sub_league.name.c_str()) + " " + division.name.c_str();
    // The capitals are made from the raw title, before set_text_token escapes it; upper-casing
    // escaped text would also change entities such as &lt;.
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    parts.header->clear_token_values();
    parts.header->set_text_token("DIVISION_TITLE", title.c_str());
    parts.header->set_text_token("DIVISION_TITLE_UPPER", upper.c_str());
    text += parts.header->get_text();
    std::vector<TEAM*> teams;
    for (int32_t t = 0; t < division.team_ids.count; ++t)
        if (TEAM* team = current_database->get_team(division.get_team_id(t)))
            teams.push_back(team);
    // Ids without a team were dropped above, so the comparison gets no null pointers.
    std::sort(teams.begin(), teams.end(), standings_box_before);
    int32_t column = 0;
    for (const TEAM* team : teams) {
        // Clearing at the start of a row keeps the previous row's teams out of a short one: with
        // four teams the second row sets only TEAM_1, and TEAM_2 and TEAM_3 stay empty.
        if (column == 0)
            parts.row->clear_token_values();
        parts.team->clear_token_values();
        KELM_STRING logo;
        team->get_logo_file_name(&logo, true);
        parts.team->set_image_tokens("../images/team_logos/", logo.c_str(), "TEAM_LOGO_");
        parts.team->set_token("TEAM_ID", long_to_text(team->team_id));
        parts.team->set_text_token("TEAM_NAME", (std::string(team->name.c_str()) + " " + team->nickname.c_str()).c_str());
        parts.team->set_token("MONTH", int_to_text(month));
        // The team table is finished markup, so it goes in with set_token; set_text_token would
        // escape its tags. The column is raised first, which makes the token numbers start at 1.
        parts.row->set_token(("TEAM_" + std::to_string(++column)).c_str(), parts.team->get_text());
        if (column == TEAMS_PER_ROW) {
            text += parts.row->get_text();
            column = 0;
        }
    }
    // Writes the last, partly filled row. With three or six teams the column is back at 0 and no
    // extra row appears.
    if (column != 0)
        text += parts.row->get_text();
    parts.footer->clear_token_values();
    text += parts.footer->get_text();
    return text;
}

LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

// The common exit when a page can't be built. These paths don't reach finish_league_report_page,
// so templates already fetched are dropped here if they aren't to stay cached.
KELM_STRING nothing_written(const KELM_STRING& file_name)
{
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    return file_name;
}

}  // namespace

KELM_STRING make_league_teams_page(int32_t league_id, bool* written)
{
    // Cleared before anything can fail, so the early return needs no extra step to report it.
    if (written)
        *written = false;
    const KELM_STRING file_name(("league_" + std::to_string(league_id) + "_teams.html").c_str());
    LEAGUE* league = find_league(league_id);
    TEMPLATES_ENGINE* page = league ? report_template("league_teams_page.tpl") : nullptr;
    TEAMS_PARTS parts;
    if (!page || !parts.ready())
        return nothing_written(file_name);
    set_head_bits_token(page);
    page->set_token("TITLE", "Teams");
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    fill_league_page_header(page, "Teams", league);
    // The database and world need no check here: find_league gave a league, which it can do only
    // when both exist.
    const int32_t month = current_database->world->current_date.month;
    std::string content;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        if (!sub_league)
            continue;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d)
            if (const DIVISION* division = sub_league->get_division(d))
                content += division_block(parts, *sub_league, *division, month);
    }
    page->set_token("CONTENT", content.c_str());
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_teams_page");
    if (written)
        *written = whole;
    return file_name;
}

KELM_STRING make_league_history_page(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name(("league_" + std::to_string(league_id) + "_history.html").c_str());
    LEAGUE* league = find_league(league_id);
    TEMPLATES_ENGINE* page = league ? report_template("league_history_page.tpl") : nullptr;
    if (!page)
        return nothing_written(file_name);
    set_head_bits_token(page);
    page->set_text_token("TITLE", (std::string("League History Page for ") + league->name.c_str()).c_str());
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    // Only the links and the wide header use this replacement id. The file name and the league
    // lookup keep the id as it was passed.
    const int32_t shown = league_id > 0 ? league_id : current_league_id;
    page->set_token("LEAGUE_ID", int_to_text(shown));  // the template's links into the history
    if (TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_HEADER_WIDE)) {
        header->set_token("LEAGUE_ID", int_to_text(shown));
        header->set_text_token("LEAGUE_ABBR", DATABASE::get_league_abbreviation(current_database, shown));
        page->set_token("PAGE_HEADER_WIDE", header->get_text());
    }
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_history_page");
    if (written)
        *written = whole;
    return file_name;
}
