/*
 * Writes one league's injury page by filling a small set of templates and appending each to the
 * open file at once. make_league_injuries_report finds the league, folder and templates, then
 * writes the header, the club tables through write_tables and the footer. The same template
 * objects serve every club and player, so each must be appended before it is filled again. The
 * first append that fails ends the writing, but the file is still closed and the outcome handed
 * back.
 */
#include "reports/league_injuries_report.h"

#include <algorithm>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr const char* TITLE = "Injury Report";

// Only holds pointers and frees nothing. A struct made without values has five nulls, which is how
// an unknown league is carried through.
struct INJURY_TEMPLATES {
    TEMPLATES_ENGINE* header = nullptr;
    TEMPLATES_ENGINE* table_start = nullptr;
    TEMPLATES_ENGINE* line = nullptr;
    TEMPLATES_ENGINE* table_end = nullptr;
    TEMPLATES_ENGINE* footer = nullptr;

    // Has to be true before any of the pointers is used, as the writing code does not test them
    // one by one.
    bool complete() const { return header && table_start && line && table_end && footer; }
};

INJURY_TEMPLATES injury_templates()
{
    // The values go to the fields by position, so the order here must stay that of the struct's
    // declaration.
    return {report_template("league_injuries_report_header.tpl"),
            report_template("league_injuries_report_table_start.tpl"),
            report_template("league_injuries_report_line.tpl"),
            report_template("league_injuries_report_table_end.tpl"),
            report_template("league_injuries_report_footer.tpl")};
}

void fill_page_head(TEMPLATES_ENGINE* head, LEAGUE* league)
{
    set_head_bits_token(head);
    fill_league_page_header(head, TITLE, league);
    head->set_token("TITLE", TITLE);
    head->set_text_token("LEAGUE_NAME", league->name.c_str());
    // The wide header is a template of its own, filled first and then put into the page head as
    // finished text. Without it the token is not set and the page is still written.
    if (TEMPLATES_ENGINE* wide = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_HEADER_WIDE)) {
        wide->set_token("LEAGUE_ID", int_to_text(league->league_id));
        wide->set_text_token("LEAGUE_ABBR", league->abbr.c_str());
        head->set_token("PAGE_HEADER_WIDE", wide->get_text());
    }
}

void fill_team_head(TEMPLATES_ENGINE* head, const TEAM& team)
{
    // The template still holds the previous club's values, which must not carry over into this
    // table.
    head->clear_token_values();
    head->set_token("TEAM_BG_COLOR", league_color_text(team.get_background_color()).c_str());
    head->set_token("TEAM_FG_COLOR", league_color_text(team.get_text_color()).c_str());
    head->set_image_tokens("../images/team_logos/", team.logo_file.c_str(), "TEAM_LOGO_");
    KELM_STRING name(team.get_team_name_alt(true));
    head->set_text_token("TEAM_NAME", name.c_str());
    // Changes the local copy in place, so TEAM_NAME has to be set before this and TEAM_NAME_UPPER
    // after it.
    name.to_upper();
    head->set_text_token("TEAM_NAME_UPPER", name.c_str());
}

void fill_player_line(TEMPLATES_ENGINE* line, const PLAYER& player, const TEAM& team, bool striped)
{
    line->clear_token_values();
    line->set_token("Player_ID", int_to_text(player.id));
    // Position and name share one token; a pitcher's begins with "P ".
    const std::string name = std::string(position_text(player.position)) + " " + player.get_full_name(false).c_str();
    line->set_text_token("Player_Name", name.c_str());
    line->set_text_token("Injury", player.get_injury_name());
    line->set_token("OutFor", injury_time_out_text(player).c_str());
    line->set_token("DLS", injury_list_status_text(player, team).c_str());
    line->set_token("CLASS", striped ? "g" : "");
}

// The injured players of the club's whole roster list, in list order.
std::vector<const PLAYER*> injured_players(TEAM* team)
{
    // The roster list has to be built before player_list is read below.
    team->build_roster_list();
    std::vector<const PLAYER*> injured;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(team->player_list.get(i)); player && player->injury_is_injured)
            injured.push_back(player);
    return injured;
}

// Every piece goes to the file as soon as it is filled; false at the first
// that does not.
bool write_tables(DATA_FILE* file, const INJURY_TEMPLATES& parts, LEAGUE* league)
{
    PTRARRAY list;  // the teams are not owned
    league->get_teams(&list, true);
    // Null entries are left behind here, so the sort and the loop below can use each pointer
    // directly.
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)))
            teams.push_back(team);
    // Stable, so clubs that compare equal by name keep the order in which the league gave them.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 1) < 0; });
    for (TEAM* team : teams) {
        const std::vector<const PLAYER*> injured = injured_players(team);
        // A club with nobody injured gets no table at all, not even a head.
        if (injured.empty())
            continue;
        fill_team_head(parts.table_start, *team);
        if (!parts.table_start->append_buffer_to_file(file))
            return false;
        // Set anew for each club, so every table begins with a "g" row: three players give "g", ""
        // and "g".
        bool striped = true;
        for (const PLAYER* player : injured) {
            fill_player_line(parts.line, *player, *team, striped);
            striped = !striped;
            if (!parts.line->append_buffer_to_file(file))
                return false;
        }
        parts.table_end->clear_token_values();
        if (!parts.table_end->append_buffer_to_file(file))
            return false;
    }
    return true;
}

}  // namespace

std::string injury_time_out_text(const PLAYER& player)
{
    // Tested before the days, because a career-ending injury may also carry the pending value:
    // with 1000 days left it still reads "Career Over!".
    if (player.injury_career_ending)
        return "Career Over!";
    if (player.injury_left == DIAGNOSIS_PENDING)
        return "Diagnosis pending";
    return duration_text(player.injury_left);
}

std::string injury_list_status_text(const PLAYER& player, const TEAM& team)
{
    // This check covers the shorter list too: the test places a player there and expects "10
    // day(s) left". Which list he is on is told only by is_on_dl60 below.
    if (!team.is_on_60_day_dl(player.id, false))
        return "Not on DL";
    // Anything not above 0 counts as eligible, so 0 days on the long list gives "On DL, eligible
    // for return (60-day DL)".
    std::string text = player.injury_dl_left > 0 ? std::to_string(player.injury_dl_left) + " day(s) left"
                                                 : "On DL, eligible for return";
    if (player.is_on_dl60)
        text += " (60-day DL)";
    return text;
}

KELM_STRING make_league_injuries_report(int32_t league_id, bool* written)
{
    // Set first, so every path that never opens a file leaves it false.
    if (written)
        *written = false;
    const KELM_STRING file_name(("league_" + std::to_string(league_id) + "_injuries_report.html").c_str());
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    const FOLDER* folder = current_database ? current_database->html_leagues_folder : nullptr;
    // Templates are fetched only for a league that exists; otherwise the nulls make complete()
    // false and no file is opened.
    const INJURY_TEMPLATES parts = league ? injury_templates() : INJURY_TEMPLATES{};
    DATA_FILE* file = nullptr;
    if (league && folder && parts.complete()) {
        calculate_standings(league);
        fill_page_head(parts.header, league);
        file = TEMPLATES_ENGINE::open_target_file(file_name.c_str(), folder);
    }
    if (file) {
        // A header that could not be appended stops here, without trying the tables.
        bool whole = parts.header->append_buffer_to_file(file) && write_tables(file, parts, league);
        if (whole) {
            parts.footer->clear_token_values();
            set_page_footer_tokens(parts.footer);
            whole = parts.footer->append_buffer_to_file(file);
        }
        // The close stands on the left of && so that it runs even after a failed append; the other
        // way round, the file would stay open. A close that fails also makes the page count as not
        // whole.
        whole = TEMPLATES_ENGINE::close_target_file(file) && whole;
        if (!whole)
            add_to_log_file("make_league_injuries_report",
                            (std::string("Error: ") + file_name.c_str() + " could not be written").c_str(), true);
        if (written)
            *written = whole;
    }
    // Comes last because parts points at the templates until the footer is out. It runs on every
    // path, also when nothing was written.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    return file_name;
}
