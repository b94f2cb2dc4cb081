/*
 * Builds a team's front page by filling the tokens of a report template and writing the result as
 * HTML. make_team_report resolves the database, team, world, league and template in turn and gives
 * up when one is lacking; then it fills the header, the numbered sidebar boxes and the sections.
 * The link list and the news list come from two functions that can also be called alone. The
 * standings box is collected in the global g_report_box_text, so emptying, collecting and reading
 * it must stay in that order.
 */
#include "reports/team/team_home_page.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/date_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/games_tables.h"
#include "reports/league_boxes.h"
#include "reports/page_frame.h"
#include "reports/team/team_page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t NEWS_SHOWN = 5;
constexpr int PAGE_DATE_STYLE = 2;
// The message selection that takes every message naming the team.
constexpr int32_t ALL_TEAM_MESSAGES = 10;

// A slot holding zero or a negative id counts as empty. The id is not looked up, so a slot naming
// no team still counts as filled.
bool has_affiliate(const TEAM& team)
{
    for (int32_t id : team.affiliates)
        if (id > 0)
            return true;
    return false;
}

// The text is finished markup, so it goes in through set_token, not set_text_token. Number 3 fills
// the token "BOX_3".
void set_box(TEMPLATES_ENGINE* page, int32_t number, const std::string& text)
{
    page->set_token(("BOX_" + std::to_string(number)).c_str(), text.c_str());
}

}  // namespace

void collect_team_home_news(int32_t team_id, PTRARRAY* out)
{
    // The sort must follow the collecting, because the headlines box reads the list from index 0
    // and shows the first NEWS_SHOWN entries.
    DATABASE::get_team_messages(ALL_TEAM_MESSAGES, out, team_id);
    sort_news_newest_first(out);
}

std::vector<LINK_ENTRY> team_home_links(const TEAM& team, const LEAGUE& league)
{
    // Parent id 0 marks a top club. Any other id makes the team an affiliate, which gets no
    // finance links even when the league has finances on.
    const bool top = team.parent_team_id == 0;
    const bool finances = top && league.rules_financials;
    WORLD* world = current_database ? current_database->world : nullptr;
    // Without a world the month is 0 and the schedule link ends in "_schedule_0.html".
    const int month = world ? world->current_date.month : 0;
    // The table below keeps a pointer into this string, so it must stay alive and unchanged until
    // the loop is done.
    const std::string schedule = "_schedule_" + std::to_string(month) + ".html";
    const struct {
        const char* title;
        const char* ending;
        bool shown;
    } table[] = {
        {"Roster", "_roster_page.html", true},
        {"Ratings", "_ratings_report.html", true},
        {"News", "_news.html", true},
        {"Potential Ratings", "_potential_ratings_report.html", true},
        {"Major Transactions", "_transactions_0_0.html", true},
        {"Leaders", "_stats.html", true},
        {"Transactions", "_all_transactions_0_0.html", true},
        {"Batting Stats", "_batting_stats_0_1.html", true},
        {"Injuries", "_injuries.html", true},
        {"Pitching Stats", "_pitching_stats_0_1.html", true},
        {"Personnel", "_personnel.html", true},
        {"Fielding Stats", "_fielding_stats.html", true},
        {"Schedule", schedule.c_str(), true},
        {nullptr, nullptr, !top},  // the parent club
        {"Top Prospects", "_top_prospects.html", top},
        {"Positional Strength", "_positional_strength_overview.html", top},
        {"Player Salaries", "_player_salary_report.html", finances},
        {"Financial Report", "_financial_report.html", finances},
        {"Minor League System", "_minor_league_system.html", has_affiliate(team)},
    };
    const std::string stem = "../teams/team_" + std::to_string(team.team_id);
    std::vector<LINK_ENTRY> links;
    // Table order is link order. A null title marks the one row whose title and address are worked
    // out here instead of being read from the table.
    for (const auto& entry : table) {
        if (!entry.shown)
            continue;
        if (entry.title) {
            // For team 12 the roster row gives "../teams/team_12_roster_page.html".
            links.emplace_back(entry.title, (stem + entry.ending).c_str());
            continue;
        }
        // A parent id naming no team still links; its title is one blank.
        const char* parent = DATABASE::get_team_name(team.parent_team_id, current_database, true);
        links.emplace_back(parent && parent[0] ? parent : " ",
                           ("../teams/team_" + std::to_string(team.parent_team_id) + ".html").c_str());
    }
    return links;
}

void make_team_report(KELM_STRING* file_name, int32_t team_id, bool* written)
{
    // Cleared before any check, so every early return reports that nothing was written.
    if (written)
        *written = false;
    const std::string name = "team_" + std::to_string(team_id) + ".html";
    if (file_name)
        file_name->set(name.c_str());
    DATABASE* database = current_database;
    // The id is checked against 1 to teams.count before the lookup. A failure here leaves team
    // null, and the null carries on through league and page to the single test below.
    TEAM* team = database && team_id >= 1 && team_id <= database->teams.count ? database->get_team(team_id) : nullptr;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = team && world ? world->get_league(team->league_id) : nullptr;
    TEMPLATES_ENGINE* page = league ? report_template("team_report_page.tpl") : nullptr;
    if (!page || !database->html_teams_folder) {
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return;
    }
    set_head_bits_token(page);
    g_report_box_text.set("");
    page->set_token("TITLE", "Home Page");
    page->set_token("TITLE_UPPER", "HOME PAGE");
    page->set_token("TEAM_BG_COLOR", team_colour_text(team->get_background_color()).c_str());
    page->set_token("TEAM_FG_COLOR", team_colour_text(team->get_text_color()).c_str());
    page->set_text_token("DATE", get_date_string(world->current_date, PAGE_DATE_STYLE).c_str());
    KELM_STRING long_title;
    fill_team_page_header(page, true, nullptr, team, &long_title);
    page->set_text_token("LONG_TITLE", long_title.c_str());
    // The same string is turned to capitals in place, so LONG_TITLE has to be set before this.
    long_title.to_upper();
    page->set_text_token("LONG_TITLE_UPPER", long_title.c_str());

    PTRARRAY news;  // the messages are not owned
    collect_team_home_news(team_id, &news);
    add_team_leader_boxes(page, *team);
    add_whos_hot_whos_not(page, team, *league);

    set_box(page, 1, links_box_text(team_home_links(*team, *league), "box_links2.tpl", "box_links_line2.tpl"));
    // Boxes are numbered as they are filled, so a skipped box leaves no gap. Without news the
    // standings take BOX_2 and the pitching ranks BOX_5; with news they take BOX_3 and BOX_6, and
    // the minor league system BOX_7.
    int32_t box = 2;
    if (news.count > 0)
        set_box(page, box++,
                headlines_box_text(news, 0, NEWS_SHOWN, team->league_id, "box_headlines2.tpl", "box_headlines_line2.tpl"));
    // The standings are read back from this shared text, so whatever an earlier section left in it
    // must go first.
    g_report_box_text.set("");
    add_league_standings_box2(team_id);
    set_box(page, box++, g_report_box_text.c_str());
    set_box(page, box++, add_team_information_box(team));
    std::string batting, pitching;
    add_team_rankings_boxes(*team, league, &batting, &pitching);
    set_box(page, box++, batting);
    set_box(page, box++, pitching);
    std::string minors;
    // The number moves on only when there is a box to show.
    if (add_minor_league_system_box(*team, &minors))
        set_box(page, box++, minors);

    add_team_injuries_table(page, team);
    add_position_player_tables(page, team);
    add_upcoming_games(page, *team);
    add_lineups_overview(page, team, *league);
    add_pitching_staff_table(page, team);
    set_page_footer_tokens(page);
    const bool whole =
        finish_logged_report_page(page, database->html_teams_folder, name.c_str(), "make_team_report");
    // The result of the write itself, so a page that was filled but not fully stored still reports
    // false.
    if (written)
        *written = whole;
}
