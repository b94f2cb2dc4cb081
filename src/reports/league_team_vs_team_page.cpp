/*
 * Builds two league pages from templates: the club against club records and the list of coaches
 * without a job. Both makers work out the file name first, look up the league, open the page
 * template through start_page and then load the smaller templates. They fill those once per club
 * or coach, join the resulting texts into the page's LINES token and let finish write the file.
 * The small templates are reused from one entry to the next, so their old token values have to be
 * cleared before a new entry is filled in.
 */
#include "reports/league_team_vs_team_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "model/world/world.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The row template is filled through tokens BOX1 to BOX3, so a change here needs a row template
// with the matching tokens.
constexpr int32_t BOXES_PER_ROW = 3;
constexpr const char* TEAM_VS_TEAM_TITLE = "Team vs Team Standings";
constexpr const char* COACHES_TITLE = "Available Coaches";

// Gives null without a database or a world, which start_page turns into "no page".
LEAGUE* league_of(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

// Uses the id alone and looks nothing up, so an unknown league still gets a name: 42 with
// "_team_vs_team.html" gives "league_42_team_vs_team.html".
KELM_STRING league_file_name(int32_t league_id, const char* ending)
{
    return KELM_STRING(("league_" + std::to_string(league_id) + ending).c_str());
}

void clear_caches_when_off()
{
    if (!gs_startup_settings.cache_templates)
        clear_templates();
}

// A null result covers both a missing league and a missing template. The league's name goes in as
// text, so that markup characters in it are escaped; the titles are fixed strings and need no
// escaping.
TEMPLATES_ENGINE* start_page(LEAGUE* league, const char* page_template, const char* title)
{
    TEMPLATES_ENGINE* page = league ? report_template(page_template) : nullptr;
    if (!page)
        return nullptr;
    set_head_bits_token(page);
    fill_league_page_header(page, title, league);
    page->set_token("TITLE", title);
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    return page;
}

bool finish(TEMPLATES_ENGINE* page, const KELM_STRING& file_name, const char* generator, bool* written)
{
    // The footer tokens have to be set before the next call, which produces the file from the
    // page.
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), generator);
    if (written)
        *written = whole;
    return whole;
}

// The club's box: its name and a line for every club it met.
std::string team_box(TEMPLATES_ENGINE* box, TEMPLATES_ENGINE* box_line, const TEAM& team,
                     const std::vector<TEAM*>& teams, bool* first_stripe)
{
    std::string lines;
    for (const TEAM* other : teams) {
        if (other == &team)
            continue;
        WIN_LOSS_RECORD record;
        // The result is the number of games between the two clubs. Clubs that have not met get no
        // line instead of a 0-0.
        if (team.calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL, other->team_id) < 1)
            continue;
        box_line->clear_token_values();
        box_line->set_token("Team_ID", int_to_text(other->team_id));
        box_line->set_text_token("Team_Name", other->get_team_name_alt(true));
        box_line->set_token("RECORD", (std::to_string(record.wins) + "-" + std::to_string(record.losses)).c_str());
        // The stripe flips only when a line is really added, and the caller keeps it between
        // boxes: after a box with five lines, 1 2 1 2 1, the next box starts with 2.
        box_line->set_token("LINE", *first_stripe ? "1" : "2");
        *first_stripe = !*first_stripe;
        lines += box_line->get_text();
    }
    box->clear_token_values();
    box->set_token("Team_ID", int_to_text(team.team_id));
    box->set_text_token("Team_Name", team.get_team_name_alt(true));
    // The lines are finished HTML, so they go in unescaped; set_text_token would turn their tags
    // into visible text.
    box->set_token("LINES", lines.c_str());
    return box->get_text();
}

}  // namespace

KELM_STRING make_league_team_vs_team_page(int32_t league_id, bool* written)
{
    // Set before the first early return, so that a caller sees false unless finish reports a whole
    // page.
    if (written)
        *written = false;
    const KELM_STRING file_name = league_file_name(league_id, "_team_vs_team.html");
    LEAGUE* league = league_of(league_id);
    TEMPLATES_ENGINE* page = start_page(league, "league_team_vs_team_page.tpl", TEAM_VS_TEAM_TITLE);
    TEMPLATES_ENGINE* row = page ? report_template("league_team_vs_team_line.tpl") : nullptr;
    TEMPLATES_ENGINE* box = page ? report_template("league_team_vs_team_box.tpl") : nullptr;
    TEMPLATES_ENGINE* box_line = page ? report_template("league_team_vs_team_box_line.tpl") : nullptr;
    // page needs no test of its own: when it is null, row was never loaded and is null too.
    if (!row || !box || !box_line) {
        clear_caches_when_off();
        return file_name;
    }
    PTRARRAY list;  // the teams are not owned
    league->get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)))
            teams.push_back(team);
    // Z before A, equal names by the higher id.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 0) < 0; });
    std::string rows;
    bool first_stripe = true;
    int32_t slot = 0;
    for (const TEAM* team : teams) {
        // Cleared once per row, not per box, since a row gathers up to three boxes. It also keeps
        // boxes of the previous row out of a last row that is not full.
        if (slot == 0)
            row->clear_token_values();
        const std::string text = team_box(box, box_line, *team, teams, &first_stripe);
        row->set_token(("BOX" + std::to_string(slot + 1)).c_str(), text.c_str());
        if (++slot == BOXES_PER_ROW) {
            rows += row->get_text();
            slot = 0;
        }
    }
    // Writes the unfinished row: seven clubs give rows of 3, 3 and 1. With six, slot is back at 0
    // and no empty row follows.
    if (slot > 0)
        rows += row->get_text();
    page->set_token("LINES", rows.c_str());
    finish(page, file_name, "make_league_team_vs_team_page", written);
    return file_name;
}

// The league decides just the header and the file name. The coaches are asked for without a
// league, so the list does not depend on league_id.
KELM_STRING make_league_available_coaches_page(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name = league_file_name(league_id, "_available_coaches_page.html");
    LEAGUE* league = league_of(league_id);
    TEMPLATES_ENGINE* page = start_page(league, "league_available_coaches_page.tpl", COACHES_TITLE);
    TEMPLATES_ENGINE* line = page ? report_template("league_available_coaches_line.tpl") : nullptr;
    if (!line) {
        clear_caches_when_off();
        return file_name;
    }
    PTRARRAY list;  // the coaches are not owned
    get_free_agent_coaches(&list);
    std::vector<const COACH*> coaches;
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* coach = static_cast<const COACH*>(list.get(i)))
            coaches.push_back(coach);
    std::stable_sort(coaches.begin(), coaches.end(),
                     [](const COACH* a, const COACH* b) { return compare_staff_by_name(a, b) < 0; });
    std::string lines;
    for (size_t i = 0; i < coaches.size(); ++i) {
        const COACH* coach = coaches[i];
        line->clear_token_values();
        line->set_token("Pos", coach_role_text(coach->position, true));
        line->set_token("Coach_ID", int_to_text(coach->id));
        line->set_text_token("Coach_Name", coach->get_full_name(false).c_str());
        line->set_token("Age", int_to_text(coach->age));
        line->set_token("Experience", int_to_text(coach->experience));
        // Rows alternate by index, beginning with "g" for the first coach.
        line->set_token("CLASS", i % 2 == 0 ? "g" : "");
        lines += line->get_text();
    }
    // Without a free coach lines is empty, and the page is still written, with no rows.
    page->set_token("LINES", lines.c_str());
    finish(page, file_name, "make_league_available_coaches_page", written);
    return file_name;
}
