// The vocabulary of the report tree's file names: which writer makes the
// page a link names, in which folder it lies, and which numbers of the name
// it takes. The names are the ones the writers give their files.

#include "ui/panels/report_links.h"

#include <iterator>
#include <string>

#include "model/database/database.h"
#include "platform/date_texts.h"
#include "platform/txt_file_cache.h"
#include "reports/coach_report_pages.h"
#include "reports/duz_home_page.h"
#include "reports/game_log_page.h"
#include "reports/history/history_report.h"
#include "reports/league_home_page.h"
#include "reports/league_injuries_report.h"
#include "reports/league_news_article_page.h"
#include "reports/league_player_pool_reports.h"
#include "reports/league_players_page.h"
#include "reports/league_positional_strength_pages.h"
#include "reports/league_performances_finances_pages.h"
#include "reports/league_power_rankings_page.h"
#include "reports/league_preseason_prediction_page.h"
#include "reports/league_ranking_pages.h"
#include "reports/league_schedule_evaluation_page.h"
#include "reports/league_scores_page.h"
#include "reports/league_standings_page.h"
#include "reports/league_stats_page.h"
#include "reports/league_team_vs_team_page.h"
#include "reports/league_team_reports.h"
#include "reports/league_teams_page.h"
#include "reports/news_file_pages.h"
#include "reports/player/player_report_page.h"
#include "model/pictures/picture_runs.h"
#include "reports/schedule_grid_page.h"
#include "reports/team/team_fielding_page.h"
#include "reports/team/team_financial_report.h"
#include "reports/team/team_home_page.h"
#include "reports/team/team_leaders_page.h"
#include "reports/team/team_minor_system_report.h"
#include "reports/team/team_personnel_page.h"
#include "reports/team/team_young_talent_page.h"
#include "reports/team/team_ratings_pages.h"
#include "reports/team/team_roster_page.h"
#include "reports/team/team_salary_report.h"
#include "reports/team/team_schedule_page.h"
#include "reports/team/team_stats_pages.h"
#include "reports/team/team_strength_page.h"
#include "ui/help/help_engine.h"
#include "ui/html/browser_location.h"

namespace {

// One link taken apart. The text must already be lower case, because the parts it is compared with
// are. A number the link does not give stays -1, which the makers take as absent; what n1 to n4
// mean depends on the row that matches.
struct LINK {
    std::string text;  // lower case
    int32_t n1 = -1, n2 = -1, n3 = -1, n4 = -1;
    // Looks anywhere in the text, not just at its end. A link that holds a long part also holds
    // the shorter parts inside it, so the order of the tests decides which page is made.
    bool has(const char* part) const { return text.find(part) != std::string::npos; }
};

// A page and the folder it lies in; an empty name: nothing produced.
struct PAGE {
    KELM_STRING file;
    FOLDER* folder = nullptr;
};

using MAKER = KELM_STRING (*)(const LINK&);
struct ROW {
    const char* suffix;
    MAKER make;
};

// The first row whose suffix the link holds decides; empty when none does.
KELM_STRING first_row(const LINK& link, const ROW* rows, size_t count, MAKER otherwise = nullptr)
{
    // A matching row ends the search even when its maker returns an empty name; later rows and
    // "otherwise" are then not tried. A suffix that contains another therefore has to stand before
    // it.
    for (size_t i = 0; i < count; ++i)
        if (link.has(rows[i].suffix))
            return rows[i].make(link);
    return otherwise ? otherwise(link) : KELM_STRING();
}

KELM_STRING text_of(const std::string& text) { return KELM_STRING(text.c_str()); }

// Text-file pages are always converted in view mode.
KELM_STRING news(int32_t kind, int32_t id, int32_t page, int32_t year)
{
    return convert_txt_news_file_to_html(kind, id, page, int16_t(year), 1);
}

// The letter comes last here so that rows without one can leave it out, while
// make_history_report() takes it first. League, sub-league, division, team and year are -1 where a
// page is not about one.
KELM_STRING history(int32_t kind, int32_t league, int32_t sub_league, int32_t division, int32_t team, int32_t year,
                    int32_t a = -1, int32_t b = 0, int32_t category = 0, const char* letter = "")
{
    return make_history_report(letter, kind, league, sub_league, division, team, year, a, b, category);
}

// The letter of a by-letter page: the character just before ".html". Only
// a-z is taken, since it becomes part of a file name.
bool page_letter(const LINK& link, char* letter)
{
    // For "history/league_100_players_by_letter_b.html" the search finds the dot after the b, and
    // the character before it is the letter. A text without ".html", or one that begins with it,
    // has no such character.
    const size_t at = link.text.rfind(".html");
    if (at == std::string::npos || at == 0)
        return false;
    const char c = link.text[at - 1];
    // Capitals need no case of their own, since the link was made lower case beforehand. A digit,
    // slash or dot is refused.
    if (c < 'a' || c > 'z')
        return false;
    letter[0] = c;
    letter[1] = '\0';
    return true;
}

// Shared by the three by-letter rows, which differ only in the kind. Without a usable letter no
// writer is called, and the empty name leaves the browser on its present page.
KELM_STRING history_by_letter(const LINK& link, int32_t kind)
{
    char letter[2] = {};
    if (!page_letter(link, letter))
        return KELM_STRING();
    return history(kind, link.n1, -1, -1, -1, -1, -1, 0, 0, letter);
}

// A team page's name as its writer hands it back through out.
template <typename MAKE>
KELM_STRING named(MAKE make)
{
    // Turns the out parameter into a return value, which is what a row's maker has to give back.
    KELM_STRING name;
    make(&name);
    return name;
}

// A page whose writer may not be made yet says whether it wrote it: the
// name only when it did, so such a page leaves the browser where it was.
template <typename MAKE>
KELM_STRING if_written(MAKE make)
{
    // False from the start, so a writer that returns early without touching the flag counts as not
    // having written. Its name is then dropped, even if it is not empty.
    bool written = false;
    KELM_STRING name = make(&written);
    return written ? name : KELM_STRING();
}

// The same for the team pages, which hand their names back through out.
template <typename MAKE>
KELM_STRING team_if_written(MAKE make)
{
    return if_written([&](bool* written) {
        KELM_STRING name;
        make(&name, written);
        return name;
    });
}

KELM_STRING team_page(const LINK& link)
{
    // Order matters: "_potential_ratings_report.html" ends in "_ratings_report.html",
    // "_all_transactions" contains "_transactions", and the batting, pitching and fielding rows
    // contain "_stats". The longer ones stand first; the other way round the shorter row would
    // take their links.
    static const ROW rows[] = {
        {"_batting_stats_",
         [](const LINK& l) {
             // With either number absent this gives nothing. The row has matched, so the team's
             // main page is not used in its place.
             return l.n2 >= 0 && l.n3 >= 0 ? named([&](KELM_STRING* n) { make_team_batting_stats_report(n, l.n1, l.n2, l.n3); }) : KELM_STRING();
         }},
        {"_pitching_stats_",
         [](const LINK& l) {
             return l.n2 >= 0 && l.n3 >= 0 ? named([&](KELM_STRING* n) { make_team_pitching_stats_report(n, l.n1, l.n2, l.n3); }) : KELM_STRING();
         }},
        {"_fielding_stats", [](const LINK& l) { return team_if_written([&](KELM_STRING* n, bool* w) { make_team_fielding_stats_report(n, l.n1, w); }); }},
        {"_potential_ratings_report.html", [](const LINK& l) { return team_if_written([&](KELM_STRING* n, bool* w) { make_team_potential_ratings_report(n, l.n1, -1, w); }); }},
        {"_ratings_report.html", [](const LINK& l) { return team_if_written([&](KELM_STRING* n, bool* w) { make_team_ratings_report(n, l.n1, -1, w); }); }},
        {"_roster_page.html",
         [](const LINK& l) { return named([&](KELM_STRING* n) { make_team_roster_page(n, l.n1); }); }},
        {"_schedule", [](const LINK& l) { return team_if_written([&](KELM_STRING* n, bool* w) { make_team_schedule_page(n, l.n1, l.n2, w); }); }},
        {"_stats",
         [](const LINK& l) { return named([&](KELM_STRING* n) { make_team_stats_report(n, l.n1); }); }},
        {"_all_transactions", [](const LINK& l) { return news(10, l.n1, l.n2, l.n3); }},
        {"_transactions", [](const LINK& l) { return news(9, l.n1, l.n2, l.n3); }},
        {"_news", [](const LINK& l) { return news(11, l.n1, 0, 0); }},
        {"_injuries", [](const LINK& l) { return news(12, l.n1, 0, 0); }},
        {"_development", [](const LINK& l) { return news(13, l.n1, 0, 0); }},
        {"_financial_report.html", [](const LINK& l) { return named([&](KELM_STRING* n) { make_team_financial_report(n, l.n1); }); }},
        {"_personnel.html", [](const LINK& l) { return team_if_written([&](KELM_STRING* n, bool* w) { make_team_personnel_page(n, l.n1, w); }); }},
        {"_top_prospects.html", [](const LINK& l) { return team_if_written([&](KELM_STRING* n, bool* w) { make_team_top_prospects_page(n, l.n1, w); }); }},
        {"_minor_league_system.html", [](const LINK& l) { return team_if_written([&](KELM_STRING* n, bool* w) { make_team_minor_league_system_report(n, l.n1, w); }); }},
        {"_player_salary_report.html", [](const LINK& l) { return team_if_written([&](KELM_STRING* n, bool* w) { make_team_player_salary_report(n, l.n1, w); }); }},
        {"_positional_strength_overview.html",
         [](const LINK& l) { return team_if_written([&](KELM_STRING* n, bool* w) { make_team_positional_strength_overview(n, l.n1, w); }); }},
    };
    // One check serves all the rows and the fallback, so none of them tests the team number
    // itself.
    if (link.n1 < 0)
        return KELM_STRING();
    // A team link that no row knows, for example "teams/team_12.html", gets the team's report
    // page. The league and history tables have no such fallback and return an empty name.
    return first_row(link, rows, std::size(rows), [](const LINK& l) {
        KELM_STRING name;
        make_team_report(&name, l.n1);
        return name;
    });
}

KELM_STRING history_team_page(const LINK& link)
{
    // Transactions links come in two forms. With the numbers 12 and 2031, n3 is -1, so 2031 is the
    // year and the page is -1; with 12, 3 and 2031 the page is 3 and the year 2031. Injuries links
    // have only the first form. The caller has already made sure that n1 is not negative.
    static const ROW rows[] = {
        {"_index.html", [](const LINK& l) { return history(76, -1, -1, -1, l.n1, -1); }},
        {"_draft_history.html", [](const LINK& l) { return history(78, -1, -1, -1, l.n1, -1); }},
        {"_starters_positional.html", [](const LINK& l) { return history(79, -1, -1, -1, l.n1, -1); }},
        {"_starters_pitchers.html", [](const LINK& l) { return history(80, -1, -1, -1, l.n1, -1); }},
        {"_batting_register.html", [](const LINK& l) { return history(81, -1, -1, -1, l.n1, -1); }},
        {"_pitching_register.html", [](const LINK& l) { return history(82, -1, -1, -1, l.n1, -1); }},
        {"_batting_leaders.html", [](const LINK& l) { return history(83, -1, -1, -1, l.n1, -1); }},
        {"_pitching_leaders.html", [](const LINK& l) { return history(84, -1, -1, -1, l.n1, -1); }},
        {"_injuries_", [](const LINK& l) { return news(3, l.n1, -1, l.n2); }},
        {"_transactions_",
         [](const LINK& l) { return l.n3 < 0 ? news(2, l.n1, -1, l.n2) : news(2, l.n1, l.n2, l.n3); }},
    };
    return first_row(link, rows, std::size(rows));
}

// n1 is the league, n2 the sub-league and n3 the year. The division row differs, with the division
// in n3 and the year in n4, and the three award rows take no year and pass -1.
KELM_STRING history_sub_league_page(const LINK& link)
{
    // These rows hold the folder and the start of the name instead of its end, so no entry is
    // contained in another and their order is free.
    static const ROW rows[] = {
        {"history/sl_stats_", [](const LINK& l) { return history(64, l.n1, l.n2, -1, -1, l.n3); }},
        {"history/sl_batters_", [](const LINK& l) { return history(65, l.n1, l.n2, -1, -1, l.n3); }},
        {"history/sl_pitchers_", [](const LINK& l) { return history(66, l.n1, l.n2, -1, -1, l.n3); }},
        {"history/sl_fielders_", [](const LINK& l) { return history(67, l.n1, l.n2, -1, -1, l.n3); }},
        {"history/sl_posleaders_", [](const LINK& l) { return history(68, l.n1, l.n2, -1, -1, l.n3); }},
        {"history/sl_rookies_", [](const LINK& l) { return history(69, l.n1, l.n2, -1, -1, l.n3); }},
        {"history/sl_draft_", [](const LINK& l) { return history(70, l.n1, l.n2, -1, -1, l.n3); }},
        {"history/sl_division_", [](const LINK& l) { return history(71, l.n1, l.n2, l.n3, -1, l.n4); }},
        {"history/sl_award_winners_", [](const LINK& l) { return history(72, l.n1, l.n2, -1, -1, -1); }},
        {"history/sl_custom_award_winners_", [](const LINK& l) { return history(74, l.n1, l.n2, -1, -1, -1); }},
        {"history/sl_golden_glove_award_winners_",
         [](const LINK& l) { return history(73, l.n1, l.n2, -1, -1, -1); }},
    };
    return first_row(link, rows, std::size(rows));
}

KELM_STRING history_league_page(const LINK& link)
{
    // "_index.html" stands after the player, team and manager indexes, which end in it, and
    // "_leaderboards.html" after "_1_leaderboards.html". The "_index.html" row cannot take
    // "history/index.html", which has a slash there and no underscore. The season and career
    // leaderboards hand n2 and n3 on as a and b, while the accomplishments row spells out the
    // defaults of a and b only to reach category.
    static const ROW rows[] = {
        {"history/index.html", [](const LINK&) { return history(52, -1, -1, -1, -1, -1); }},
        {"_all_players_index.html", [](const LINK& l) { return history(60, l.n1, -1, -1, -1, -1); }},
        {"_players_by_letter_", [](const LINK& l) { return history_by_letter(l, 61); }},
        {"_players_batting_reg_by_letter_", [](const LINK& l) { return history_by_letter(l, 62); }},
        {"_players_pitching_reg_by_letter_", [](const LINK& l) { return history_by_letter(l, 63); }},
        {"_all_teams_index.html", [](const LINK& l) { return history(75, l.n1, -1, -1, -1, -1); }},
        {"_all_managers_index.html", [](const LINK& l) { return history(85, l.n1, -1, -1, -1, -1); }},
        {"_1_leaderboards.html", [](const LINK& l) { return history(87, l.n1, l.n2, -1, -1, -1, l.n3); }},
        {"_leaderboards.html", [](const LINK& l) { return history(54, l.n1, l.n2, -1, -1, -1, l.n3); }},
        {"_leaderboard_season_", [](const LINK& l) { return history(55, l.n1, -1, -1, -1, -1, l.n2, l.n3); }},
        {"_leaderboard_career_", [](const LINK& l) { return history(56, l.n1, -1, -1, -1, -1, l.n2, l.n3); }},
        {"_awards.html", [](const LINK& l) { return history(57, l.n1, -1, -1, -1, -1); }},
        {"_accomplishments_", [](const LINK& l) { return history(58, l.n1, -1, -1, -1, -1, -1, 0, l.n2); }},
        {"_hall_of_fame_inductees.html", [](const LINK& l) { return history(59, l.n1, -1, -1, -1, -1); }},
        {"_index.html", [](const LINK& l) { return history(53, l.n1, -1, -1, -1, -1); }},
        {"_transactions_", [](const LINK& l) { return news(0, l.n1, l.n2, l.n3); }},
        {"_injuries_", [](const LINK& l) { return news(1, l.n1, -1, l.n2); }},
        {"_all_managers_leaders.html", [](const LINK& l) { return history(86, l.n1, -1, -1, -1, -1); }},
    };
    return first_row(link, rows, std::size(rows));
}

// The letter after "_players_" of a league players page; only a-z.
KELM_STRING league_players_by_letter(const LINK& link)
{
    // "_players_" has 9 characters, so in "leagues/league_100_players_b.html" the letter stands 9
    // places after the start of that part. The search cannot fail, because this function is
    // reached only through the row that has just matched the same text. A new caller would have to
    // make sure of that first.
    const size_t at = link.text.find("_players_") + 9;
    // A link that ends right after the underscore gives '\0', which the range test below turns
    // down.
    const char c = at < link.text.size() ? link.text[at] : '\0';
    if (c < 'a' || c > 'z')
        return KELM_STRING();
    const char letter[2] = {c, '\0'};
    return make_league_players_page(link.n1, letter);
}

KELM_STRING league_page(const LINK& link)
{
    // "_top_players_page.html" has to stand before "_players_": it contains that part, and the p
    // of "page" would be read as the letter. In the same way the overview of teams stands before
    // "_teams.html", "_news_" for one article before "_news", "_injuries_report" before
    // "_injuries", and "_upcoming_free_agents_report" before "_free_agents_report". A new row
    // needs the same check against its neighbours.
    static const ROW rows[] = {
        {"_home.html", [](const LINK& l) { return make_league_home_page(l.n1); }},
        {"_scores.html", [](const LINK& l) { return make_league_scores_page(l.n1, 0, 0, 0); }},
        {"_positional_strength_overview_teams.html",
         [](const LINK& l) { return make_league_positional_strength_overview_teams(l.n1); }},
        {"_positional_strength_overview_positions.html",
         [](const LINK& l) { return make_league_positional_strength_overview_positions(l.n1); }},
        {"_scores_",
         [](const LINK& l) {
             // All three numbers must be 1 or more. A link with fewer gives nothing; it does not
             // fall back to the "_scores.html" row, which passes three zeros.
             return l.n2 >= 1 && l.n3 >= 1 && l.n4 >= 1 ? make_league_scores_page(l.n1, l.n2, l.n3, l.n4)
                                                        : KELM_STRING();
         }},
        {"_standings.html", [](const LINK& l) { return make_league_standings_page(l.n1); }},
        {"_stats.html", [](const LINK& l) { return make_league_stats_page(l.n1); }},
        {"_teams.html", [](const LINK& l) { return make_league_teams_page(l.n1); }},
        {"_players.html", [](const LINK& l) { return make_league_players_page(l.n1, ""); }},
        {"_top_players_page.html", [](const LINK& l) { return make_league_top_players_page(l.n1); }},
        {"_players_", &league_players_by_letter},
        {"_history.html", [](const LINK& l) { return make_league_history_page(l.n1); }},
        {"_batting_report.html", [](const LINK& l) { return if_written([&](bool* w) { return make_league_batting_report(l.n1, w); }); }},
        {"_pitching_report.html", [](const LINK& l) { return if_written([&](bool* w) { return make_league_pitching_report(l.n1, w); }); }},
        {"_fielding_report.html", [](const LINK& l) { return if_written([&](bool* w) { return make_league_fielding_report(l.n1, w); }); }},
        {"_schedule_evaluation.html", [](const LINK& l) { return if_written([&](bool* w) { return evaluate_schedule(l.n1, w); }); }},
        {"_all_transactions", [](const LINK& l) { return news(5, l.n1, l.n2, l.n3); }},
        {"_transactions", [](const LINK& l) { return news(4, l.n1, l.n2, l.n3); }},
        {"_news_", [](const LINK& l) { return if_written([&](bool* w) { return make_league_news_article_page(l.n1, l.n2, w); }); }},
        {"_news", [](const LINK& l) { return news(6, l.n1, 0, 0); }},
        {"_injuries_report", [](const LINK& l) { return if_written([&](bool* w) { return make_league_injuries_report(l.n1, w); }); }},
        {"_injuries", [](const LINK& l) { return news(7, l.n1, 0, 0); }},
        {"_draft_log_", [](const LINK& l) { return news(8, l.n1, l.n2, l.n3); }},
        {"_preseason_prediction_report", [](const LINK& l) { return if_written([&](bool* w) { return make_league_preseason_prediction_report(l.n1, false, w); }); }},
        {"_schedule_grid", [](const LINK& l) { return text_of(write_schedule_grid_page(l.n1)); }},
        {"_upcoming_free_agents_report", [](const LINK& l) { return if_written([&](bool* w) { return make_league_free_agents_report(l.n1, true, int16_t(l.n2), w); }); }},
        {"_free_agents_report", [](const LINK& l) { return if_written([&](bool* w) { return make_league_free_agents_report(l.n1, false, int16_t(l.n2), w); }); }},
        {"_rookie_draft_pool_batter_report",
         [](const LINK& l) { return if_written([&](bool* w) { return make_league_rookie_draft_pool_report(true, l.n1, l.n2, w); }); }},
        {"_rookie_draft_pool_pitcher_report",
         [](const LINK& l) { return if_written([&](bool* w) { return make_league_rookie_draft_pool_report(false, l.n1, l.n2, w); }); }},
        {"_team_power_rankings_page.html", [](const LINK& l) { return make_league_team_power_rankings_page(l.n1, false); }},
        {"_available_coaches_page.html", [](const LINK& l) { return if_written([&](bool* w) { return make_league_available_coaches_page(l.n1, w); }); }},
        {"_team_vs_team.html", [](const LINK& l) { return if_written([&](bool* w) { return make_league_team_vs_team_page(l.n1, w); }); }},
        {"_top_prospects.html", [](const LINK& l) { return make_league_top_prospects_page(l.n1); }},
        {"_trading_block.html", [](const LINK& l) { return make_league_trading_block_page(l.n1); }},
        {"_waiver_wire_block.html", [](const LINK& l) { return make_league_waiver_wire_block_page(l.n1); }},
        {"_top_minor_league_systems.html", [](const LINK& l) { return make_league_top_minor_league_systems_page(l.n1); }},
        {"_top_game_performances.html", [](const LINK& l) { return if_written([&](bool* w) { return make_league_top_game_performances_page(l.n1, w); }); }},
        {"_financial_report.html", [](const LINK& l) { return if_written([&](bool* w) { return make_league_financial_report(l.n1, w); }); }},
    };
    if (link.n1 < 0)
        return KELM_STRING();
    return first_row(link, rows, std::size(rows));
}

// A help page lies in the help folder; without the help system, or when
// the writer refused the name or wrote nothing, nothing is produced.
template <typename MAKE>
PAGE help_page(MAKE make, const LINK& link)
{
    PAGE page;
    if (!help_engine)
        return page;
    // The writer runs first and its file is looked for afterwards, because a name alone does not
    // prove that the page is on disk.
    const std::string file = make(help_engine, link);
    if (file.empty() || !help_engine->help_folder.file_exists(file.c_str()))
        return page;
    page.folder = &help_engine->help_folder;
    page.file = text_of(file);
    return page;
}

// A link into the online manual names its host's address.
bool on_manual_host(const LINK& link)
{
    std::string address = help_manual_address("");
    // An empty text is found in any string, so without this test every link that gets this far
    // would count as a manual link.
    if (address.empty())
        return false;
    // The link is lower case, so the address must be too, or a capital in it would keep it from
    // ever matching. Only A to Z are changed.
    for (char& c : address)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return link.has(address.c_str());
}

// Picks folder and writer from the part of the path the link holds, and has the page written on
// the way. db must not be null. The first test that fits decides, even when its table finds
// nothing: a history link with an unknown ending is not tried as anything else.
PAGE resolve(const LINK& link, DATABASE* db)
{
    PAGE page;
    // The writer runs while the arguments are worked out, before this sets anything. The folder is
    // set even when the name comes back empty, so the caller has to look at the name too.
    auto in = [&page](FOLDER* folder, KELM_STRING file) {
        page.folder = folder;
        page.file = file;
        return page;
    };
    // The file name is put together from the number alone: with n1 at 42 it is "game_box_42.html",
    // whatever else the link says.
    if (link.has("box_scores/game_box_")) {
        if (link.n1 < 0)
            return page;
        // Shown as stored, never written again.
        return in(db->box_scores_folder, text_of("game_box_" + std::to_string(link.n1) + ".html"));
    }
    // Without a number the page goes back with no folder and no writer is called. The player,
    // coach and manager tests below do the same.
    if (link.has("game_logs/log_"))
        return link.n1 < 0 ? page : in(db->game_logs_folder, text_of(make_game_log_page(link.n1)));
    if (link.has("teams/team_"))
        return in(db->html_teams_folder, team_page(link));
    if (link.has("players/player_"))
        return link.n1 < 0 ? page : in(db->html_players_folder, make_player_report_page(link.n1));
    if (link.has("coaches/coach_"))
        return link.n1 < 0 ? page : in(db->html_coaches_folder, make_coach_report_page(link.n1));
    if (link.has("coaches/human_manager_"))
        return link.n1 < 0 ? page : in(db->html_coaches_folder, make_human_manager_report_page(link.n1));
    // Tested before "history/team_", which these links also contain; the other way round they
    // would go to history_team_page(). n1 is the team and n2 the year.
    if (link.has("history/team_year_"))
        return in(db->history_folder, history(77, -1, -1, -1, link.n1, link.n2));
    if (link.has("history/team_"))
        return link.n1 < 0 ? page : in(db->history_folder, history_team_page(link));
    if (link.has("history/sl_"))
        return in(db->history_folder, history_sub_league_page(link));
    // Catches the rest of the folder, so it stands after the team and sub-league tests. It also
    // takes "history/index.html" before the "index.html" test further down can.
    if (link.has("history/"))
        return in(db->history_folder, history_league_page(link));
    if (link.has("leagues/league_"))
        return in(db->html_leagues_folder, league_page(link));
    // The help pages, the report set's start page and the manual. The help
    // writers strip the link's prefix and folder themselves.
    if (link.has("help_index.html") || link.has("toc.html"))
        return help_page([](HELP_ENGINE* help, const LINK&) { return help->make_topic_help_page(nullptr, 0, 0); }, link);
    if (link.has("toc_"))
        return help_page([](HELP_ENGINE* help, const LINK& l) { return help->make_topic_help_page(nullptr, 0, l.n1); },
                         link);
    // "help_index.html" also holds "help_" and was taken above. "helpb_" and "helpx_" do not hold
    // it, because another letter stands before the underscore, so their tests may follow this one.
    if (link.has("help_"))
        return help_page(
            [](HELP_ENGINE* help, const LINK& l) { return help->make_topic_help_page(l.text.c_str(), -1, -1); }, link);
    if (link.has("helpb_"))
        return help_page([](HELP_ENGINE* help, const LINK& l) { return help->make_named_help_page(l.text.c_str()); },
                         link);
    if (link.has("helpx_"))
        return help_page([](HELP_ENGINE* help, const LINK& l) { return help->make_extra_help_page(l.text.c_str()); },
                         link);
    // Stands after the history and help tests, since "history/index.html" and "help_index.html"
    // hold this text too; further up it would open the home page for them.
    if (link.has("index.html"))
        return in(db->html_folder, if_written([](bool* w) { return make_duz_home_page(w); }));
    // Comes last, because a link such as "../help/help_5.html" also holds this folder and must
    // reach the "help_" test first. What is left goes to the manual.
    if (link.has("../help/") || on_manual_host(link))
        return help_page([](HELP_ENGINE* help, const LINK& l) { return help->make_manual_page(l.text.c_str()); }, link);
    return page;
}

}  // namespace

// Makes the page a report link names and sends the browser to it. For "teams/team_12_news.html"
// resolve() picks the teams folder, team_page() goes down to the "_news" row, news(11, 12, 0, 0)
// makes the page, and the browser is asked for the returned name in that folder. If a step yields
// nothing, the call ends without a request and the browser stays where it was. The link is taken
// by value because it is changed below.
void report_file_to_page(KELM_STRING link_text)
{
    if (link_text.length() == 0)
        return;
    // Pages built from the league and team text files must see every
    // queued line.
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    // Has to come before the text is copied into the LINK, as the tables and page_letter() know
    // lower case alone.
    link_text.to_lower();
    LINK link;
    link.text = link_text.c_str();
    parse_version_numbers(link_text.c_str(), &link.n1, &link.n2, &link.n3, &link.n4);
    DATABASE* db = current_database;
    if (!db)
        return;
    // Any writing happens inside this call, so the page has been made by the time the browser is
    // asked to open it.
    const PAGE page = resolve(link, db);
    // Both tests are needed: a table without a match leaves a folder but no name, and an unknown
    // link leaves neither. The folder is dereferenced right after this.
    if (page.file.length() == 0 || !page.folder)
        return;
    request_browser_location(*page.folder, page.file.c_str());
}
