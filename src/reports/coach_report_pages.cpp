/*
 * Writes an HTML profile page for a coach or a human manager into the coaches folder. Each of the
 * two public makers looks up the person, takes a page template, fills its tokens, adds a header
 * and one history row per season, and hands the result over to be finished and written. Database,
 * world and settings come from the global current_database, which the makers check before any
 * helper uses it. The file name is returned in every case, so only the written flag tells success
 * from failure.
 */
#include "reports/coach_report_pages.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/link_markup.h"
#include "platform/number_texts.h"
#include "platform/startup_settings.h"
#include "platform/utility_functions.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int TITLE_DATE_STYLE = 8;
constexpr int DAY_DATE_STYLE = 2;

// Applied to full names before they are escaped, so a double quote in a name reaches the header as
// an apostrophe: Abe "Ace" becomes Abe 'Ace'.
std::string quotes_to_apostrophes(std::string text)
{
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

// Serves for any whole number in a token, such as ages, years, wins and losses, not just for ids.
std::string id_text(int32_t id)
{
    return std::to_string(id);
}

// Needs a current database. The result is null for a person without a team, so callers test it
// before use.
TEAM* team_of(const PERSON& person)
{
    return current_database->get_team(person.team_id);
}

// The person's own league comes first and the team's league is the fallback; without either, the
// result is null. A coach with league 0 on a team of league 3 gets league 3.
LEAGUE* league_of(const PERSON& person, const TEAM* team)
{
    WORLD* world = current_database->world;
    LEAGUE* league = world ? world->get_league(person.league_id) : nullptr;
    if (!league && team && world)
        league = world->get_league(team->league_id);
    return league;
}

std::string team_name_with_parent(const TEAM& team)
{
    std::string name = team.get_team_name_alt(true);
    // A team with a parent shows the parent's abbreviation in parentheses after its own name; a
    // parent id of 0 means there is none.
    if (team.parent_team_id != 0)
        name += std::string(" (") + DATABASE::get_team_abbreviation(team.parent_team_id, current_database) + ")";
    return name;
}

// The coach header (basic template 8) of either page.
void set_person_header(TEMPLATES_ENGINE* page, PERSON& person, int32_t id, const TEAM* team, const LEAGUE* league,
                       const char* position)
{
    // Without the header template the page is still written, with its PAGE_HEADER_COACH token left
    // unset.
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_HEADER_COACH);
    if (!header)
        return;
    // The cached template is shared between pages, and the team, league and nickname tokens below
    // are set only when there is something to show. Without clearing, a person lacking them would
    // show those of the person before.
    header->clear_token_values();
    const CALENDAR_DATE& today = current_database->world->current_date;
    if (team) {
        header->set_token("TEAM_ID", id_text(team->team_id).c_str());
        header->set_text_token("TEAMNAME", team_name_with_parent(*team).c_str());
        header->set_text_token("TEAMNICK", team->nickname.c_str());
        // set_token inserts its text as it stands, while set_text_token escapes it for HTML. Names
        // therefore go through set_text_token, and numbers or finished markup through set_token.
        header->set_token("TEAM_STATUS", coach_report_team_status(team->standing.w, team->standing.l,
                                                                  team->standing.pct, team->standing.gb)
                                             .c_str());
    }
    // Also called without a team, with an empty file name, so that the logo tokens are handled in
    // both cases.
    header->set_image_tokens("../images/team_logos/", team ? team->logo_file.c_str() : "", "TEAM_LOGO_");
    if (league) {
        header->set_token("LEAGUE_ID", id_text(league->league_id).c_str());
        header->set_text_token("LEAGUENAME", league->name.c_str());
        header->set_text_token("LEAGUE_ABBR", league->abbr.c_str());
    }
    header->set_text_token("COACHPHOTO",
                           (std::string("../images/person_pictures/") + person.get_picture_path()).c_str());
    header->set_token("COACH_ID", id_text(id).c_str());
    header->set_text_token("FULL_NAME", quotes_to_apostrophes(person.get_full_name(false).c_str()).c_str());
    header->set_text_token("FULL_NAME_NICK", quotes_to_apostrophes(person.get_full_name(true).c_str()).c_str());
    header->set_token("AGE", id_text(person.age).c_str());
    header->set_token("DATE", get_date_text(today, DAY_DATE_STYLE));
    header->set_text_token("POSITION", position);
    // An empty nickname is skipped, or the header would show a pair of quotes around nothing. The
    // quotes are entities that must not be escaped again, so the name is escaped by hand and the
    // whole goes through set_token: Ace becomes &quot;Ace&quot;.
    if (!person.get_nick_name().is_empty())
        header->set_token("NICKNAME",
                          (std::string("&quot;") + escape_html_text(person.get_nick_name().c_str()) + "&quot;").c_str());
    // The filled header goes into the page as finished markup, so this must follow the last header
    // token.
    page->set_token("PAGE_HEADER_COACH", header->get_text());
}

void set_personal_tokens(TEMPLATES_ENGINE* page, const PERSON& person)
{
    const CALENDAR_DATE& today = current_database->world->current_date;
    page->set_text_token("FirstName", person.get_first_name().c_str());
    page->set_text_token("LastName", person.get_last_name().c_str());
    page->set_text_token("Nickname", person.get_nick_name().c_str());
    // Worked out from the birth date and the world's current date, whereas the header prints the
    // person's stored age.
    page->set_token("Age", id_text(person.date_of_birth.years_between(today)).c_str());
    page->set_token("DOB", get_date_text(person.date_of_birth, DAY_DATE_STYLE));
    page->set_text_token("Nationality", current_database->world->get_nation_demonym(person.nation_id).c_str());
}

// One row template is filled again for each season and the texts are joined in list order. The
// list holds untyped pointers and the cast is unchecked, so it must contain nothing but
// TEAM_HISTORY entries.
std::string history_rows(const PTRARRAY& seasons, const char* row_template, bool with_job)
{
    TEMPLATES_ENGINE* row = report_template(row_template);
    // A missing row template costs the page its history only; the caller still writes the rest.
    if (!row)
        return "";
    std::string rows;
    for (int32_t i = 0; i < seasons.count; ++i) {
        const auto* season = static_cast<const TEAM_HISTORY*>(seasons.get(i));
        if (!season)
            continue;
        row->clear_token_values();
        row->set_token("Year", id_text(season->year).c_str());
        row->set_token("League_ID", id_text(season->league_id).c_str());
        row->set_token("Team_ID", id_text(season->team_id).c_str());
        row->set_text_token("League_Name", DATABASE::get_league_abbreviation(current_database, season->league_id));
        const TEAM* team = current_database->get_team(season->team_id);
        // The name is the one the team had in that season, not today's. If the team no longer
        // exists the name is blank, though Team_ID is still set.
        row->set_text_token("Team_Name", team ? team->get_name_in_year(season->year, false) : "");
        // Only the coach's rows have a job column; the manager's page passes false and leaves J
        // unset.
        if (with_job)
            row->set_text_token("J", staff_position_text(season->person_role, true));
        row->set_token("G", id_text(int16_t(season->g)).c_str());
        row->set_token("W", id_text(season->w).c_str());
        row->set_token("L", id_text(season->l).c_str());
        row->set_token("WPct", average_to_text_3(season->pct));
        row->set_token("Finish", ordinal_text(season->pos));
        row->set_token("PostSeasonWins", coach_report_postseason_text(season->made_playoffs, season->won_playoffs));
        // Appending copies the text, so clearing the template for the next season does not touch
        // the rows gathered so far.
        rows += row->get_text();
    }
    return rows;
}

void set_footer_and_finish(TEMPLATES_ENGINE* page, const KELM_STRING& file_name, const char* generator, bool* written)
{
    set_page_footer_tokens(page);
    // Both kinds of page go into the same folder. The prefixes coach_ and human_manager_ keep a
    // coach and a manager with the same id apart.
    const bool whole =
        finish_logged_report_page(page, current_database->html_coaches_folder, file_name.c_str(), generator);
    // The flag is optional, and callers that pass null learn nothing about a failed write.
    if (written)
        *written = whole;
}

// The exit for pages that never got started. With template caching off it drops the loaded
// templates, then gives the name back so that the maker can return it at once.
KELM_STRING nothing_written(const KELM_STRING& file_name)
{
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    return file_name;
}

}  // namespace

const char* coach_report_postseason_text(bool made_playoffs, bool won_championship)
{
    // The title is tested first, so it wins whatever made_playoffs says.
    if (won_championship)
        return "Won Championship";
    return made_playoffs ? "Made Playoffs" : "-";
}

std::string coach_report_team_status(int32_t wins, int32_t losses, double pct, double games_behind)
{
    // Ten wins, five losses and 0.0 behind give "10-5, .667, - GB"; at 2.5 behind the dash becomes
    // "2.5". Only an exact zero gives the dash.
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + average_to_text_3(pct) + ", " +
           (games_behind == 0.0 ? std::string("-") : decimal_to_text(1, games_behind)) + " GB";
}

KELM_STRING make_coach_report_page(int32_t coach_id, bool* written)
{
    // Set to false before anything can fail, so the early return below needs no handling of its
    // own.
    if (written)
        *written = false;
    const KELM_STRING file_name(("coach_" + id_text(coach_id) + ".html").c_str());
    // A missing database, a missing world and an unknown id all give a null coach, which then
    // gives a null page. The single test below covers these and a missing template, and past it
    // the helpers may use the database and world freely.
    COACH* coach = current_database && current_database->world ? current_database->get_coach(coach_id) : nullptr;
    TEMPLATES_ENGINE* page = coach ? report_template("coach_report_page.tpl") : nullptr;
    if (!page)
        return nothing_written(file_name);
    TEAM* team = team_of(*coach);
    LEAGUE* league = league_of(*coach, team);
    set_head_bits_token(page);
    page->set_text_token("TITLE", ("Coach Report for " + std::string(coach->get_full_name(true).c_str())).c_str());
    page->set_token("SUBTITLE", get_date_text(current_database->world->current_date, TITLE_DATE_STYLE));
    page->set_text_token("COACH_NAME", coach->get_full_name(false).c_str());
    page->set_token("COACH_ID", id_text(coach_id).c_str());
    set_person_header(page, *coach, coach_id, team, league,
                      coach->occupation > 0 ? staff_position_text(coach->occupation, true) : "");
    if (team) {
        page->set_token("TEAM_ID", id_text(team->team_id).c_str());
        page->set_text_token("TEAMNAME", team->get_team_name_alt(false));
        page->set_text_token("TEAM_NAME", team->get_team_name_alt(true));
        page->set_text_token("TEAMNICK", team->nickname.c_str());
        // The page takes its league from the team and shows the abbreviation under LEAGUENAME. The
        // header prefers the person's own league and shows its full name, so the two can differ.
        if (LEAGUE* team_league = current_database->world->get_league(team->league_id)) {
            page->set_token("LEAGUE_ID", id_text(team_league->league_id).c_str());
            page->set_text_token("LEAGUENAME", team_league->abbr.c_str());
        }
    }
    page->set_image_tokens("../images/team_logos/", team ? team->logo_file.c_str() : "", "TEAM_LOGO_");
    page->set_text_token("COACHPHOTO", (std::string("../images/") + coach->get_picture_path()).c_str());
    set_personal_tokens(page, *coach);
    const int32_t scale = current_database->world->settings.actual_ratings_scale;
    // Each entry pairs a template token with the rating that fills it, so a new rating needs a
    // line here and a token in the page template.
    const struct {
        const char* token;
        int16_t rating;
    } ratings[] = {{"HandleRookies", coach->handle_rookies},   {"HandleVeterans", coach->handle_veterans},
                   {"HandlePlayers", coach->handle_players},   {"TeachHitting", coach->teach_hitting},
                   {"TeachPitching", coach->teach_pitching},   {"TeachFielding", coach->teach_fielding},
                   {"ScoutMajor", coach->scout_major},         {"ScoutMinor", coach->scout_minor},
                   {"ScoutInternational", coach->scout_international}, {"ScoutAmateur", coach->scout_amateur},
                   {"HealArms", coach->heal_arms},             {"HealLegs", coach->heal_legs},
                   {"HealBack", coach->heal_back},             {"HealOther", coach->heal_other},
                   {"FatigueRecovery", coach->heal_rest}};
    // Ratings are converted to the scale chosen in the world's settings, so the page does not show
    // the raw numbers.
    for (const auto& rating : ratings)
        page->set_token(rating.token, get_rating_on_scale_string(scale, rating.rating));
    page->set_text_token("ScoutPreference", scouting_preference_text(uint8_t(coach->scout_amateur_preference)));
    page->set_text_token("BornIn", coach->get_birth_place_text(true));
    page->set_text_token("Height", UTILITY_FUNCTIONS::get_player_height_string(uint8_t(coach->height)));
    page->set_text_token("Weight", UTILITY_FUNCTIONS::get_player_weight_string(coach->weight));
    // Comes from position, his usual role, while the header's POSITION comes from occupation, the
    // job he holds now.
    page->set_text_token("NormalOccupation", coach_role_text(coach->position, true));
    page->set_text_token("Salary", DATABASE::format_money(current_database, coach->contract_salary));
    page->set_token("DurationLeft", (std::to_string(uint16_t(coach->contract_years)) + " Years").c_str());
    const std::string rows = history_rows(coach->team_histories, "coach_report_managing_history.tpl", true);
    // The rows are finished markup and were escaped token by token, so they go in unescaped.
    page->set_token("ManagingHistory", rows.c_str());
    set_footer_and_finish(page, file_name, "make_coach_report_page", written);
    return file_name;
}

KELM_STRING make_human_manager_report_page(int32_t manager_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name(("human_manager_" + id_text(manager_id) + ".html").c_str());
    // The same chain of checks as on the coach page: no database, no world or an unknown id, such
    // as 0, ends in the early return.
    HUMAN_MANAGER* manager =
        current_database && current_database->world ? current_database->get_human_manager(manager_id) : nullptr;
    TEMPLATES_ENGINE* page = manager ? report_template("human_manager_report_page.tpl") : nullptr;
    if (!page)
        return nothing_written(file_name);
    TEAM* team = team_of(*manager);
    LEAGUE* league = league_of(*manager, team);
    set_head_bits_token(page);
    page->set_text_token("TITLE", ("Manager Report for " + std::string(manager->get_full_name(true).c_str())).c_str());
    page->set_token("SUBTITLE", get_date_text(current_database->world->current_date, TITLE_DATE_STYLE));
    page->set_text_token("COACH_NAME", manager->get_full_name(false).c_str());
    page->set_token("COACH_ID", id_text(manager_id).c_str());
    // The header's position is fixed, since a human manager has no occupation to look up here.
    set_person_header(page, *manager, manager_id, team, league, "General Manager");
    if (team) {
        page->set_token("TEAM_ID", id_text(team->team_id).c_str());
        page->set_text_token("TEAM_NAME", team_name_with_parent(*team).c_str());
        page->set_text_token("TEAM_NICK", team->nickname.c_str());
    } else if (manager->retired) {
        // Reached only without a team, so a retired flag on a manager who still has one is not
        // shown. Someone unemployed but not retired leaves the token unset.
        page->set_token("JOBSTATUS", "Retired");
    }
    set_personal_tokens(page, *manager);
    const std::string rows = history_rows(manager->job_history, "human_manager_report_managing_history.tpl", false);
    page->set_token("ManagingHistory", rows.c_str());
    set_footer_and_finish(page, file_name, "make_human_manager_report_page", written);
    return file_name;
}
