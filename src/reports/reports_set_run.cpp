// The whole report run of a set: every page its switches select, in the
// order the pages are built, each file listed in "<set>_files.txt".

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/database/database.h"
#include "model/database/report_tree.h"
#include "model/database/season_almanac.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/player/player_involvement_caches.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/option_list.h"
#include "platform/profiler.h"
#include "platform/progress_dialog.h"
#include "platform/startup_settings.h"
#include "platform/sys/pump.h"
#include "platform/text_file.h"
#include "platform/txt_file_cache.h"
#include "reports/coach_report_pages.h"
#include "reports/duz_home_page.h"
#include "reports/game_page_links.h"
#include "reports/game_log_page.h"
#include "reports/history/history_leaderboards.h"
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
#include "reports/page_frame.h"
#include "reports/player/player_report_page.h"
#include "reports/player_page_links.h"
#include "model/pictures/picture_runs.h"
#include "reports/reports_set.h"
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
#include "reports/templates_cache.h"

namespace {

constexpr const char* RUN_LOG = "REPORTS_SET::create_reports";
constexpr uint32_t PROGRESS_INTERVAL_MS = 1500;
constexpr uint32_t PUMP_INTERVAL_MS = 300;
// The last time any report set pumped the window.
uint32_t last_global_pump_tick = 0;

DATABASE* game()
{
    return current_database;
}

// Null while no game is loaded. create_reports turns such a run away before its first step, so the
// steps use the result without a test.
WORLD* world_of_game()
{
    return current_database ? current_database->world : nullptr;
}

// The set does not own its leagues, and a league can stay in memory while marked deleted, so both
// the pointer and the mark are tested. The run asks again before each step that works through the
// leagues.
bool is_live(const LEAGUE* league)
{
    return league && !league->deleted;
}

int32_t sub_league_count(const LEAGUE* league)
{
    return league ? league->sub_leagues.count : 0;
}

// A missing league or sub-league counts as having no divisions, so a loop up to this number simply
// does not run.
int32_t division_count(const LEAGUE* league, int32_t sub_league)
{
    const auto* sub = league ? static_cast<const SUB_LEAGUE*>(league->sub_leagues.get(sub_league)) : nullptr;
    return sub ? sub->divisions.count : 0;
}

// The history categories of the leaderboards and the switch each needs.
constexpr int32_t history_category_switches[12] = {77, 81, 72, 69, 70, 71, 76, 74, 73, 75, 78, 68};

// The cast is unchecked: ITEM must be the type the list really holds. Callers test the result for
// null before they use it.
template <typename ITEM>
ITEM* item_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<ITEM*>(list.get(index));
}

// Adds the item unless the list holds it already.
template <typename ITEM>
void add_once(std::vector<ITEM*>* list, std::unordered_set<const void*>* seen, ITEM* item)
{
    // The insert reports whether the pointer is new, so one lookup both tests and records it. The
    // vector keeps the order of first arrival: A, B, A gives A, B. Null is ignored.
    if (item && seen->insert(item).second)
        list->push_back(item);
}

// The run's game pages answer the pages' links for the length of the run.
struct GAME_PAGES_SCOPE {
    // Only the pointer is handed on, so the pages object must outlive this scope. In
    // create_reports it is declared just before the scope and is therefore destroyed after it.
    explicit GAME_PAGES_SCOPE(const GAME_PAGES_IN_RUN* pages) { set_game_pages_in_run(pages); }
    // Runs on each way out of create_reports, so no link can ask a pages object that is gone.
    ~GAME_PAGES_SCOPE() { set_game_pages_in_run(nullptr); }
    // A copy's destructor would clear the pointer while the first scope is still in use.
    GAME_PAGES_SCOPE(const GAME_PAGES_SCOPE&) = delete;
    GAME_PAGES_SCOPE& operator=(const GAME_PAGES_SCOPE&) = delete;
};

// And its player pages, likewise.
struct PLAYER_PAGES_SCOPE {
    // The same lifetime rule holds here: the player pages must be declared before the scope that
    // publishes them.
    explicit PLAYER_PAGES_SCOPE(const PLAYER_PAGES_IN_RUN* pages) { set_player_pages_in_run(pages); }
    ~PLAYER_PAGES_SCOPE() { set_player_pages_in_run(nullptr); }
    PLAYER_PAGES_SCOPE(const PLAYER_PAGES_SCOPE&) = delete;
    PLAYER_PAGES_SCOPE& operator=(const PLAYER_PAGES_SCOPE&) = delete;
};

// Tells an image by the ending of its name, whatever its case, so "Logo.PNG" counts. The contents
// are not looked at.
bool is_listed_image(const char* name)
{
    const size_t length = std::strlen(name);
    // A bare ".png" has four characters and no name before the ending, so it is no image; "a.png"
    // with five goes on to the endings.
    if (length <= 4)
        return false;
    for (const char* ending : {".png", ".jpg", ".jpeg", ".gif", ".pcx", ".bmp"}) {
        const size_t n = std::strlen(ending);
        if (length >= n && strcasecmp(name + length - n, ending) == 0)
            return true;
    }
    return false;
}

}  // namespace

// The heartbeat of the run. switch_on calls it before each page, so the dialog stays alive and a
// cancel is noticed between two pages, never inside one. Once running is false it answers false at
// once, and the remaining steps fall through to the finishing work in create_reports.
bool REPORTS_SET::poll_progress()
{
    if (!running)
        return false;
    // The unsigned differences below stay right when the tick counter wraps: with a last tick of
    // 4294967040 and now at 100 the difference is 356, which is more than 300.
    const uint32_t now = get_tick_count();
    if (now - last_progress_tick > PROGRESS_INTERVAL_MS)
        show_progress();
    if (now - last_pump_tick > PUMP_INTERVAL_MS) {
        // The dialog's cancel pumps the window itself, at most every 300 ms.
        if (now - last_global_pump_tick > PUMP_INTERVAL_MS) {
            // The shared tick holds the limit across several sets. If another set asked at 1000
            // and this one polls at 1200, the dialog is not asked again yet.
            last_global_pump_tick = now;
            if (progress_dialog_cancelled())
                running = false;
        }
        // Moves on even when the shared tick held the question back, so this set then waits a
        // further 300 ms before it tries again.
        last_pump_tick = now;
    }
    return running;
}

// Joins the page's switch with the poll. After a cancel each switch reads as off, which is why the
// page loops need no running test of their own: they run out without making another page. The
// switch list must exist; create_reports checks that at its start.
bool REPORTS_SET::switch_on(int32_t id)
{
    return poll_progress() && switches->get_state(id) != 0;
}

// Writes one line, such as "b", a tab and the file name, for a page that was just made or a file
// that was found. Makers hand over their file name directly; an empty one means there is no page
// and is dropped here, so callers need not test it.
void REPORTS_SET::list_file(char letter, const KELM_STRING& file_name)
{
    // Only a file that is there goes on the list: the upload never asks for
    // a page a generator could not write.
    const FOLDER* folder = report_tree_folder(game(), letter);
    if (!files_list || file_name.is_empty() || !folder || !folder->file_exists(file_name.c_str()))
        return;
    // The letter is part of the key because the same file name may stand in two folders: "x.html"
    // under b and under c are two lines. The name is recorded only after the file was found, so
    // one that was missing at first can still be listed later in the run.
    if (!listed_files.insert(std::string(1, letter) + file_name.c_str()).second)
        return;
    char line[8] = {letter, '\t', '\0'};
    files_list->write_text(line);
    files_list->write_text(file_name.c_str());
    files_list->write_text("\n");
    // Counts the lines written, not the calls, so the total in the progress text leaves out
    // repeats and missing files.
    ++file_count;
}

// Shows a new step at once, without waiting for the interval poll_progress keeps. It does not ask
// for a cancel.
void REPORTS_SET::set_progress(const char* text)
{
    progress_text.set(text);
    show_progress();
}

// Lists the files already lying in one report folder, through list_file like the pages. A folder
// the game does not have is no failure and gives true; false means the search could not be
// started. A null or unset date takes files of every age.
bool REPORTS_SET::list_folder_files(char letter, bool images_only, const CALENDAR_DATE* after)
{
    const FOLDER* folder = report_tree_folder(game(), letter);
    if (!folder)
        return true;
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, nullptr, false);
    if (!search)
        return false;
    FOLDER_SEARCH_ENTRY found;
    while (search->get_next(&found)) {
        // Subfolders, hidden files and links are passed over, so the list names only plain files
        // of the folder itself.
        if (found.is_directory || found.is_hidden || found.is_link)
            continue;
        if (images_only && !is_listed_image(found.name))
            continue;
        if (after && after->is_set()) {
            CALENDAR_DATE changed;
            calendar_date_from_time(std::time_t(found.write_time), &changed);
            // Strictly later: with a date of 10 May, a file changed on 10 May is left out and one
            // changed on 11 May is listed.
            if (!changed.is_later_than(*after))
                continue;
        }
        list_file(letter, KELM_STRING(found.name));
    }
    // The loop above has no early return, so an opened search is ended on every path.
    FOLDER_SEARCH::end(search);
    return true;
}

void REPORTS_SET::make_league_pages(REPORTS_SET_LEAGUE* one)
{
    LEAGUE* league = one->league;
    const int32_t id = league->league_id;
    // Serves the makers that take a league id and return a file name. The maker is called only
    // when its switch is on, and list_file drops what it could not write. Makers with further
    // arguments are called directly below.
    auto page = [&](int32_t switch_id, KELM_STRING (*make)(int32_t, bool*)) {
        if (switch_on(switch_id))
            list_file('b', make(id, nullptr));
    };
    page(18, &make_league_home_page);
    page(28, &make_league_standings_page);
    page(29, &make_league_stats_page);
    page(33, &make_league_teams_page);
    page(19, &make_league_injuries_report);
    page(17, &make_league_history_page);
    page(13, &make_league_batting_report);
    page(21, &make_league_pitching_report);
    page(14, &make_league_fielding_report);
    // Eight pages hang on switch 16: upcoming 1 and then 0, each with the kinds 0 to 3. The switch
    // is asked for each page, so a cancel takes effect between them.
    for (int32_t upcoming = 1; upcoming >= 0; --upcoming)
        for (int16_t kind = 0; kind < 4; ++kind)
            if (switch_on(16))
                list_file('b', make_league_free_agents_report(id, upcoming == 1, kind));
    if (switch_on(SWITCH_LEAGUE_PRESEASON_PREDICTION))
        list_file('b', make_league_preseason_prediction_report(id, false));
    for (int32_t batters = 1; batters >= 0; --batters)
        // A pool is never near a million; the bound keeps a faulty slice
        // count from walking on.
        for (int32_t first = 0; first < 1000000 && switch_on(26); first += 1000) {
            // Each page starts 1000 places after the last, and the first empty name ends the walk.
            // If 0, 1000 and 2000 give names and 3000 gives none, three pages are listed; then the
            // second list starts from 0 again.
            KELM_STRING name = make_league_rookie_draft_pool_report(batters == 1, id, first);
            if (name.is_empty())
                break;
            list_file('b', name);
        }
    if (switch_on(30))
        list_file('b', make_league_team_power_rankings_page(id, false));
    page(31, &make_league_available_coaches_page);
    page(32, &make_league_team_vs_team_page);
    page(34, &make_league_top_game_performances_page);
    // A parent id of 0 means the league stands under no other league; leagues below a parent get
    // no prospects page, nor the financial report further down.
    if (league->parent_league_id == 0)
        page(37, &make_league_top_prospects_page);
    page(36, &make_league_top_players_page);
    page(38, &make_league_trading_block_page);
    page(39, &make_league_waiver_wire_block_page);
    if (league->has_minor_leagues())
        page(35, &make_league_top_minor_league_systems_page);
    if (league->parent_league_id == 0)
        page(15, &make_league_financial_report);
    page(25, &make_league_positional_strength_overview_teams);
    page(24, &make_league_positional_strength_overview_positions);
    page(SWITCH_EVALUATE_SCHEDULE, &evaluate_schedule);
    if (switch_on(41))
        list_file('b', KELM_STRING(write_schedule_grid_page(id).c_str()));
    // Pairs of switch id and news kind. The two numberings run in different orders, so a pair must
    // be changed as a whole.
    const int32_t news_kinds[5][2] = {{62, 4}, {58, 5}, {61, 6}, {60, 7}, {59, 8}};
    for (const auto& [switch_id, kind] : news_kinds)
        if (switch_on(switch_id))
            list_file('b', convert_txt_news_file_to_html(kind, id, 0, 0, 2));
    if (switch_on(22))
        list_file('b', make_league_players_page(id, ""));
    PTRARRAY letters;
    make_alphabet_list(&letters);
    for (int32_t i = 0; i < letters.count; ++i)
        if (switch_on(23))
            list_file('b', make_league_players_page(id, item_at<KELM_STRING>(letters, i)->c_str()));
    letters.remove_all();
    if (switch_on(SWITCH_LEAGUE_SCORES))
        list_file('b', make_league_scores_page(id, 0, 0, 0));
    // The undated scores page above hangs on the switch alone. The daily pages need this league's
    // Scores kind as well, the same pair of conditions under which collect_game_pages announces
    // daily scoreboards to the links.
    if (!one->report_kinds[REPORT_KIND_SCORES])
        return;
    // A page for every day of the season's year, up to the year of the
    // league's last game.
    const WORLD* world = world_of_game();
    CALENDAR_DATE day, end;
    if (!world || !league_scores_days(*world, *league, &day, &end))
        return;
    // Both ends are included: from 1 April to 3 April gives three pages. After a cancel the days
    // are still counted through, but switch_on answers false and no page is made.
    while (day.is_set() && !day.is_later_than(end)) {
        if (switch_on(SWITCH_LEAGUE_SCORES))
            list_file('b', make_league_scores_page(id, day.year, day.month, day.day));
        day.add_days(1);
    }
}

void REPORTS_SET::make_team_pages()
{
    add_to_log_file(RUN_LOG, "Creating team reports");
    // Every statistics page of a club lists the same players.
    const TEAM_PLAYER_POOLS pools;
    step_progress_bar();
    set_progress("Building List of Teams");
    DATABASE* database = game();
    // The clubs are gathered first, league by league in the set's order and then in the database's
    // order, so the pages follow that order. Deleted and all-star teams stay out, as do leagues
    // whose Teams kind is off.
    std::vector<TEAM*> teams;
    std::unordered_set<const void*> seen;
    for (int32_t e = 0; running && e < leagues.count; ++e) {
        const REPORTS_SET_LEAGUE* one = entry(e);
        if (!one->report_kinds[REPORT_KIND_TEAMS] || !is_live(one->league))
            continue;
        for (int32_t i = 0; i < database->teams.count; ++i) {
            TEAM* team = item_at<TEAM>(database->teams, i);
            if (team && !team->deleted && !team->allstar_team && team->league_id == one->league->league_id)
                add_once(&teams, &seen, team);
        }
    }
    step_progress_bar();
    for (size_t t = 0; running && t < teams.size(); ++t) {
        TEAM* team = teams[t];
        // Tested again because the list was gathered before the first page was made.
        if (team->deleted)
            continue;
        set_progress(team->name.c_str());
        const int32_t id = team->team_id;
        KELM_STRING name;
        auto page = [&](int32_t switch_id, void (*make)(KELM_STRING*, int32_t, bool*)) {
            if (switch_on(switch_id)) {
                // Cleared before each maker writes into it, so a maker that sets no name leaves an
                // empty one for list_file to ignore, not the name of the page before.
                name.set("");
                make(&name, id, nullptr);
                list_file('c', name);
            }
        };
        // For makers that take two more numbers. One switch then covers a whole family of pages,
        // told apart by a and b.
        auto numbered = [&](int32_t switch_id, void (*make)(KELM_STRING*, int32_t, int32_t, int32_t, bool*),
                            int32_t a, int32_t b) {
            if (switch_on(switch_id)) {
                name.set("");
                make(&name, id, a, b, nullptr);
                list_file('c', name);
            }
        };
        auto scouted = [&](int32_t switch_id, void (*make)(KELM_STRING*, int32_t, int32_t, bool*)) {
            if (switch_on(switch_id)) {
                name.set("");
                make(&name, id, -1, nullptr);
                list_file('c', name);
            }
        };
        page(52, &make_team_report);
        // The level decides how large a run gets. Level 1 makes one batting and one pitching page
        // per club. The complete level makes 2 x 74 = 148 batting and 4 x 32 = 128 pitching pages,
        // 276 calls per club, so 30 clubs mean 8280.
        if (report_level == 1) {
            numbered(43, &make_team_batting_stats_report, 0, 1);
            numbered(48, &make_team_pitching_stats_report, 0, 1);
        } else {
            for (int32_t a = 0; a <= 1; ++a)
                for (int32_t b = 1; b <= 74; ++b)
                    numbered(43, &make_team_batting_stats_report, a, b);
            for (int32_t a = 0; a <= 3; ++a)
                for (int32_t b = 1; b <= 32; ++b)
                    numbered(48, &make_team_pitching_stats_report, a, b);
        }
        page(44, &make_team_fielding_stats_report);
        scouted(51, &make_team_ratings_report);
        scouted(50, &make_team_potential_ratings_report);
        page(53, &make_team_roster_page);
        page(55, &make_team_stats_report);
        page(47, &make_team_personnel_page);
        // Clubs under a parent club skip these pages. The salary and financial reports further
        // need a league that plays with financial rules.
        if (team->parent_team_id == 0) {
            page(56, &make_team_top_prospects_page);
            page(49, &make_team_positional_strength_overview);
            const LEAGUE* league = world_of_game()->get_league(team->league_id);
            if (league && league->rules_financials) {
                page(57, &make_team_player_salary_report);
                page(45, &make_team_financial_report);
            }
        }
        if (team->has_affiliates())
            page(46, &make_team_minor_league_system_report);
        for (int32_t month = 1; month <= 12; ++month)
            if (switch_on(54)) {
                name.set("");
                make_team_schedule_page(&name, id, month);
                list_file('c', name);
            }
        // Again switch id and news kind, but here the kinds 9 to 13 take a team id and the pages
        // go into the folder of letter c.
        const int32_t news_kinds[5][2] = {{67, 9}, {63, 10}, {66, 11}, {65, 12}, {64, 13}};
        for (const auto& [switch_id, kind] : news_kinds)
            if (switch_on(switch_id))
                list_file('c', convert_txt_news_file_to_html(kind, id, 0, 0, 2));
    }
}

// Leaves the game and the set unchanged and reads the switch state directly, because it runs
// before the first page. The player involvement caches must be built by then, since the membership
// test below asks them.
std::vector<PLAYER*> REPORTS_SET::collect_player_pages() const
{
    DATABASE* database = game();
    const bool retired_too = switches->get_state(SWITCH_RETIRED_PLAYERS) == 1;
    std::vector<PLAYER*> players;
    std::unordered_set<const void*> seen;
    // Both sources, the player list and the free agents, pass through here, so the rule for
    // retired players and the test for repeats hold for each of them.
    auto take = [&](PLAYER* player) {
        if (player && (!player->retired || retired_too))
            add_once(&players, &seen, player);
    };
    for (int32_t e = 0; e < leagues.count; ++e) {
        const REPORTS_SET_LEAGUE* one = entry(e);
        if (!one->report_kinds[REPORT_KIND_PLAYERS] || !is_live(one->league))
            continue;
        const LEAGUE* league = one->league;
        for (int32_t i = 0; i < database->players.count; ++i) {
            PLAYER* player = item_at<PLAYER>(database->players, i);
            if (!player || player->deleted || player->hidden)
                continue;
            // A player belongs to a league by playing there, by being eligible for its draft or by
            // having statistics in it. The cached lookup stands last, so it is asked only when the
            // two plain comparisons fail. A player who fits two leagues keeps his place from the
            // first.
            if (player->league_id == league->league_id ||
                (player->draft_eligible && player->draft_league_id == league->league_id) ||
                player->has_stats_in_league_cached(league))
                take(player);
        }
        PTRARRAY free_agents;
        league->get_free_agents(&free_agents);
        for (int32_t i = 0; i < free_agents.count; ++i)
            take(item_at<PLAYER>(free_agents, i));
        free_agents.remove_all();
    }
    return players;
}

void REPORTS_SET::make_person_pages(const std::vector<PLAYER*>& players)
{
    DATABASE* database = game();
    char text[64];
    // Players: the list was built before the first page, which may link them.
    add_to_log_file(RUN_LOG, "Creating player reports");
    step_progress_bar();
    set_progress("Building List of Players");
    step_progress_bar();
    for (size_t p = 0; running && p < players.size(); ++p) {
        PLAYER* player = players[p];
        // Unchanged players get no new page and no line in the list, though they stay in the list
        // that create_reports gave to the links.
        if (player->deleted || !player->is_changed)
            continue;
        // p is the place in the whole list, skipped players included, so the number shown can be
        // higher than the count of pages made. With 45 players the text changes at most at 0, 20
        // and 40.
        if (p % 20 == 0) {
            std::snprintf(text, sizeof text, "Player Report %zu...", p);
            set_progress(text);
        }
        if (switch_on(SWITCH_PLAYER_REPORT))
            list_file('d', make_player_report_page(player->id));
    }

    // Coaches and human managers: of a league by their league or the one
    // before.
    auto gather = [&](const PTRARRAY& people, std::vector<PERSON*>* out) {
        // One set for all leagues, so a person whose present and last leagues are both in the
        // report set is taken once.
        std::unordered_set<const void*> gathered;
        for (int32_t e = 0; running && e < leagues.count; ++e) {
            const REPORTS_SET_LEAGUE* one = entry(e);
            if (!one->report_kinds[REPORT_KIND_PLAYERS] || !is_live(one->league))
                continue;
            for (int32_t i = 0; i < people.count; ++i) {
                PERSON* person = item_at<PERSON>(people, i);
                if (person && !person->deleted &&
                    (person->league_id == one->league->league_id || person->last_league_id == one->league->league_id))
                    add_once(out, &gathered, person);
            }
        }
    };
    // One routine for both groups: gather the people, then make their pages in the folder of
    // letter g. The coaches' call passes changed_only as true, so unchanged coaches are skipped.
    auto staff_pages = [&](const char* log, const char* building, const PTRARRAY& people, bool changed_only,
                           const char* progress, int32_t switch_id, KELM_STRING (*make)(int32_t, bool*)) {
        add_to_log_file(RUN_LOG, log);
        step_progress_bar();
        set_progress(building);
        std::vector<PERSON*> list;
        gather(people, &list);
        step_progress_bar();
        for (size_t i = 0; running && i < list.size(); ++i) {
            if (list[i]->deleted || (changed_only && !list[i]->is_changed))
                continue;
            if (i % 20 == 0) {
                std::snprintf(text, sizeof text, "%s %zu...", progress, i);
                set_progress(text);
            }
            if (switch_on(switch_id))
                list_file('g', make(list[i]->id, nullptr));
        }
    };
    staff_pages("Creating coach reports", "Building List of Coaches", database->coaches, true, "Coach Reports",
                SWITCH_COACH_REPORT, &make_coach_report_page);
    // Managers' pages are made whether or not they changed.
    staff_pages("Creating human manager reports", "Building List of Human Managers", database->human_managers, false,
                "Manager Reports", SWITCH_HUMAN_MANAGER_REPORT, &make_human_manager_report_page);
}

bool REPORTS_SET::in_days_back(const CALENDAR_DATE& date) const
{
    // A days back of 0 lifts the limit. Otherwise the first date itself counts: seven days back
    // from 20 June is 13 June, and a game of 13 June is in.
    return days_back == 0 || date.is_later_or_equal(first_date);
}

// The leagues whose daily scoreboards the run writes, and the box scores
// and game logs its box-score step takes: played games of a league whose
// kind is on, within the days back, whose source file is there. The pages
// linking them ask this before those steps have run.
void REPORTS_SET::collect_game_pages(GAME_PAGES_IN_RUN* pages) const
{
    DATABASE* database = game();
    WORLD* world = world_of_game();
    // The states are read directly because the progress dialog is not open yet; switch_on would
    // poll it.
    const bool scores_switch = switches->get_state(SWITCH_LEAGUE_SCORES) != 0;
    for (int32_t e = 0; e < leagues.count; ++e)
        if (scores_switch && is_live(entry(e)->league) && entry(e)->report_kinds[REPORT_KIND_SCORES])
            pages->add_daily_scores(entry(e)->league->league_id);
    const bool box_switch = switches->get_state(SWITCH_BOX_SCORE_FILE) != 0;
    const bool log_switch = switches->get_state(SWITCH_GAME_LOG_FILE) != 0;
    for (int32_t e = 0; e < leagues.count; ++e) {
        const REPORTS_SET_LEAGUE* one = entry(e);
        // The folder test is part of the flag, so the file tests below are reached only with a
        // folder to ask.
        const bool boxes = box_switch && one->report_kinds[REPORT_KIND_BOX_SCORES] != 0 && database->box_scores_folder;
        const bool logs = log_switch && one->report_kinds[REPORT_KIND_GAME_LOGS] != 0 && database->league_text_folder;
        if (!is_live(one->league) || (!boxes && !logs))
            continue;
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            const auto* scheduled = item_at<SCHEDULED_GAME>(world->scheduled_games, i);
            // The date is the last test, after null, deleted, unplayed and foreign games have
            // dropped out.
            if (!scheduled || scheduled->deleted || !scheduled->played ||
                scheduled->league_id != one->league->league_id || !in_days_back(scheduled->get_date()))
                continue;
            char file[64];
            // Game 1234 gives "game_box_1234.html". list_games_and_news builds the same name for
            // its list line, so the two formats must change together.
            std::snprintf(file, sizeof file, "game_box_%d.html", scheduled->game_id);
            if (boxes && database->box_scores_folder->file_exists(file))
                pages->add(GAME_PAGE::BOX_SCORE, scheduled->game_id);
            // A game log is judged by its text file, since its page does not exist yet;
            // make_game_log_page is called for it later in the run.
            std::snprintf(file, sizeof file, "log_%d.txt", scheduled->game_id);
            if (logs && database->league_text_folder->file_exists(file))
                pages->add(GAME_PAGE::GAME_LOG, scheduled->game_id);
        }
    }
}

// Box scores are finished pages and are only listed here, while game logs are made first. The
// tests for played games, dates and source files are not repeated: game_pages holds their result,
// so the pages listed agree with the links other pages have already written.
void REPORTS_SET::list_games_and_news(const GAME_PAGES_IN_RUN& game_pages)
{
    DATABASE* database = game();
    WORLD* world = world_of_game();
    char text[96];

    add_to_log_file(RUN_LOG, "Creating box scores and game log reports");
    step_progress_bar();
    for (int32_t e = 0; running && e < leagues.count; ++e) {
        const REPORTS_SET_LEAGUE* one = entry(e);
        const bool boxes = one->report_kinds[REPORT_KIND_BOX_SCORES] != 0;
        const bool logs = one->report_kinds[REPORT_KIND_GAME_LOGS] != 0;
        if (!is_live(one->league) || (!boxes && !logs))
            continue;
        std::snprintf(text, sizeof text, "Box Scores/Logs %s", one->league_name.c_str());
        set_progress(text);
        // This walk does not test running itself. After a cancel switch_on refuses each remaining
        // game, and the league loop then ends.
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            const auto* scheduled = item_at<SCHEDULED_GAME>(world->scheduled_games, i);
            if (!scheduled || scheduled->league_id != one->league->league_id)
                continue;
            const int32_t id = scheduled->game_id;
            if (game_pages.has(GAME_PAGE::BOX_SCORE, id) && switch_on(SWITCH_BOX_SCORE_FILE)) {
                char file[64];
                std::snprintf(file, sizeof file, "game_box_%d.html", id);
                list_file('e', KELM_STRING(file));
            }
            if (game_pages.has(GAME_PAGE::GAME_LOG, id) && switch_on(SWITCH_GAME_LOG_FILE))
                list_file('f', KELM_STRING(make_game_log_page(id).c_str()));
        }
    }

    add_to_log_file(RUN_LOG, "Creating news reports");
    step_progress_bar();
    for (int32_t e = 0; running && e < leagues.count; ++e) {
        const REPORTS_SET_LEAGUE* one = entry(e);
        if (!is_live(one->league) || !one->report_kinds[REPORT_KIND_NEWS])
            continue;
        std::snprintf(text, sizeof text, "News %s", one->league_name.c_str());
        set_progress(text);
        const int32_t id = one->league->league_id;
        for (int32_t i = 0; i < database->messages.count; ++i) {
            const auto* message = item_at<MAIL_MESSAGE>(database->messages, i);
            // A message can name two leagues. If both are in the set it gets an article page under
            // each, because the league id is passed to the maker.
            if (!message || message->deleted || (message->league_id[0] != id && message->league_id[1] != id) ||
                !in_days_back(message->date))
                continue;
            if (switch_on(SWITCH_LEAGUE_NEWS_ARTICLE))
                list_file('b', make_league_news_article_page(id, message->message_id));
        }
    }

    add_to_log_file(RUN_LOG, "Copying raw message files");
    step_progress_bar();
    // The raw messages are not tied to a league or to the News kind: each message within the days
    // back is offered once, and list_file keeps those whose file is in the folder of letter p.
    if (running && copy_raw_messages) {
        set_progress("Copying raw message files");
        for (int32_t i = 0; i < database->messages.count; ++i) {
            const auto* message = item_at<MAIL_MESSAGE>(database->messages, i);
            if (!message || message->deleted || !in_days_back(message->date))
                continue;
            char file[48];
            std::snprintf(file, sizeof file, "message%d.txt", message->message_id);
            list_file('p', KELM_STRING(file));
        }
    }
}

// Makes the history section of one league in the folder of letter h: first the pages of the whole
// league, then its clubs, then its sub-leagues with their seasons. Whoever adds a page must give
// it both a switch id and a report kind, as the two numberings do not match.
void REPORTS_SET::make_history_pages(LEAGUE* league)
{
    // The leaderboard lists are made once for all the section's pages.
    const HISTORY_LEADERS_RUN leaders_run;
    const int32_t L = league->league_id;
    const int32_t first_year = league->get_first_history_year();
    const int32_t last_year = league->season_year;
    const int32_t subs = sub_league_count(league);
    // Hands the values on in the order make_history_report takes them. The calls put -1 where a
    // page has no sub-league, division, team or year to name.
    auto page = [&](int32_t switch_id, const char* letter, int32_t kind, int32_t league_id, int32_t sub_league,
                    int32_t division, int32_t team_id, int32_t year, int32_t a, int32_t b, int32_t c) {
        if (switch_on(switch_id))
            list_file('h', make_history_report(letter, kind, league_id, sub_league, division, team_id, year, a, b, c));
    };
    auto news = [&](int32_t switch_id, int32_t kind, int32_t id, int32_t number, int32_t year) {
        if (switch_on(switch_id))
            list_file('h', convert_txt_news_file_to_html(kind, id, number, int16_t(year), 2));
    };
    // Takes no league id, so each league of the set makes the same page again; list_file keeps it
    // to one line.
    page(9, "", 52, -1, -1, -1, -1, -1, -1, 0, 0);
    page(7, "", 60, L, -1, -1, -1, -1, -1, 0, 0);
    page(8, "", 75, L, -1, -1, -1, -1, -1, 0, 0);
    page(5, "", 85, L, -1, -1, -1, -1, -1, 0, 0);
    page(6, "", 86, L, -1, -1, -1, -1, -1, 0, 0);
    // Three pages for each letter, 78 in all when the three switches are on.
    for (char c = 'a'; c <= 'z'; ++c) {
        const char letter[2] = {c, '\0'};
        page(11, letter, 61, L, -1, -1, -1, -1, -1, 0, 0);
        page(10, letter, 62, L, -1, -1, -1, -1, -1, 0, 0);
        page(87, letter, 63, L, -1, -1, -1, -1, -1, 0, 0);
    }
    const int32_t stat_ranges[3][2] = {{101, 120}, {201, 224}, {301, 315}};
    // A category needs its own switch and the page's switch. The ranges hold 20 + 24 + 15 = 59
    // statistics, each with two pages, so one category makes up to 118 pages and the twelve up to
    // 1416, before the sub-league pages.
    for (int32_t category = 0; category < 12; ++category) {
        if (!switch_on(history_category_switches[category]))
            continue;
        for (int32_t s = 0; s < subs; ++s)
            page(82, "", 54, L, s, -1, -1, -1, category, 0, 0);
        for (const auto& [from, to] : stat_ranges)
            for (int32_t n = from; n <= to; ++n) {
                page(80, "", 55, L, -1, -1, -1, -1, category, n, 0);
                page(79, "", 56, L, -1, -1, -1, -1, category, n, 0);
            }
    }
    // The team leaderboards of a sub-league are one page whatever the
    // statistic asked (401 to 612): written once.
    for (int32_t s = 0; s < subs; ++s)
        page(81, "", 87, L, s, -1, -1, -1, 1, 401, 0);
    page(84, "", 57, L, -1, -1, -1, -1, -1, 0, 0);
    for (int32_t i = 1; i <= 11; ++i)
        page(83, "", 58, L, -1, -1, -1, -1, -1, 0, i);
    page(85, "", 59, L, -1, -1, -1, -1, -1, 0, 0);
    page(86, "", 53, L, -1, -1, -1, -1, -1, 0, 0);
    // Both years are included: 2018 to 2020 gives three rounds. A league whose first history year
    // lies after its season year gets none.
    for (int32_t year = first_year; year <= last_year; ++year) {
        news(99, 0, L, 0, year);
        news(98, 1, L, -1, year);
    }
    DATABASE* database = game();
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const TEAM* team = item_at<TEAM>(database->teams, i);
        // The all-star teams have no club pages to link to, and the index
        // of all teams leaves them out.
        if (!team || team->allstar_team || (team->league_id != L && !team->has_played_in_league(L)))
            continue;
        // The team may play elsewhere today: having once played in this league is enough. Its
        // pages take the team id alone, so a club that fits two leagues is made for both and
        // listed once.
        const int32_t T = team->team_id;
        const int32_t team_pages[8][2] = {{92, 76}, {91, 78}, {96, 79}, {95, 80}, {90, 81}, {94, 82}, {89, 83}, {93, 84}};
        for (const auto& [switch_id, kind] : team_pages)
            page(switch_id, "", kind, -1, -1, -1, T, -1, -1, 0, 0);
        // Three pages per season on top of the eight above, so a club gets 17 pages for three
        // seasons.
        for (int32_t year = first_year; year <= last_year; ++year) {
            page(97, "", 77, -1, -1, -1, T, year, -1, 0, 0);
            news(101, 2, T, 0, year);
            news(100, 3, T, -1, year);
        }
    }
    const int32_t year_pages[7][2] = {{88, 64}, {104, 65}, {109, 66}, {107, 67}, {110, 68}, {111, 69}, {106, 70}};
    for (int32_t s = 0; s < subs; ++s) {
        for (int32_t year = first_year; year <= last_year; ++year) {
            // Seven pages for each season of a sub-league, plus one per division. Two sub-leagues
            // of three divisions over ten seasons make 2 x 10 x (7 + 3) = 200 pages; the three
            // summary pages after the years add 6.
            for (const auto& [switch_id, kind] : year_pages)
                page(switch_id, "", kind, L, s, -1, -1, year, -1, 0, 0);
            for (int32_t d = 0; d < division_count(league, s); ++d)
                page(105, "", 71, L, s, d, -1, year, -1, 0, 0);
        }
        page(102, "", 72, L, s, -1, -1, -1, -1, 0, 0);
        page(103, "", 74, L, s, -1, -1, -1, -1, 0, 0);
        page(108, "", 73, L, s, -1, -1, -1, -1, 0, 0);
    }
}

bool REPORTS_SET::create_reports(const CALENDAR_DATE* first_date_for_files, const char* title)
{
    DATABASE* database = game();
    // The later steps rely on these tests and do not repeat them. The name is tested because it
    // becomes part of a file name just below.
    if (!switches || !database || !world_of_game() || !is_report_set_name(name.c_str()))
        return false;
    file_count = 0;
    listed_files.clear();
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    start_performance_timer("report_creation");
    report_page_count = 0;

    const std::string list_name = std::string(name.c_str()) + "_files.txt";
    // A missing import_export folder is treated like a file that cannot be opened. Either way the
    // run ends here, before running is set and before the dialog opens.
    files_list = database->import_export_folder
                     ? open_text_file(database->import_export_folder, list_name.c_str(), TEXT_FILE_WRITE)
                     : nullptr;
    if (!files_list) {
        error_msgbox("REPORTS_SET::create_reports - could not create text file");
        return false;
    }
    running = true;
    // Both intervals start now, so the first poll does not redraw or ask for a cancel at once.
    last_pump_tick = last_progress_tick = get_tick_count();
    // Known before the first page: every page that links a game asks.
    GAME_PAGES_IN_RUN game_pages;
    collect_game_pages(&game_pages);
    const GAME_PAGES_SCOPE game_pages_scope(&game_pages);

    if (update_pictures) {
        debug_print("Starting players_update_all_faces()");
        // Each picture run starts only if the one before returned true. A false leaves running
        // off: the page steps are then skipped, but the closing steps still follow.
        running = generate_player_pictures(-1, 0);
        if (running) {
            debug_print("Starting coaches_update_all_faces()");
            running = generate_coach_pictures(-1, 0);
        }
        if (running) {
            debug_print("Starting human_managers_update_all_faces()");
            running = generate_manager_pictures(-1, 0);
        }
    }

    // The count allows two steps per league, one for its own pages and one for its history, and 16
    // for the fixed stages: three leagues give 22. A league without history pages does not take
    // its second step.
    open_progress_bar_dialog(title && title[0] ? title : "Generating reports... (Hit ESC to cancel)",
                             "Building caches", 2 * leagues.count + 16, true);
    step_progress_bar();
    debug_print("create_player_involvement_caches");
    // Must come before collect_player_pages, which asks these caches for each player's leagues.
    // They are cleared again at the end of the run.
    build_player_involvement_caches();
    step_progress_bar();
    // Known before the first page, as the game pages are: the text-file
    // pages name players the run may write no page of.
    const std::vector<PLAYER*> players = collect_player_pages();
    PLAYER_PAGES_IN_RUN player_pages;
    // With the player switch off no player page is announced, so the pages see an empty set for
    // the whole run.
    if (switches->get_state(SWITCH_PLAYER_REPORT) != 0)
        for (const PLAYER* player : players)
            player_pages.add(player->id);
    const PLAYER_PAGES_SCOPE player_pages_scope(&player_pages);

    debug_print("Creating home page");
    if (switch_on(SWITCH_DUZ_HOME_PAGE))
        list_file('a', make_duz_home_page());
    // Listed whatever the home page switch says, provided the file is in the folder.
    list_file('a', KELM_STRING("styles.css"));

    add_to_log_file(RUN_LOG, "Creating league reports");
    step_progress_bar();
    // The order of steps matters little to the links, since the game and player pages were
    // announced beforehand. A cancel ends this loop, and each later step finds running off.
    for (int32_t e = 0; running && e < leagues.count; ++e) {
        REPORTS_SET_LEAGUE* one = entry(e);
        step_progress_bar();
        set_progress(one->league_name.c_str());
        if (is_live(one->league))
            make_league_pages(one);
    }
    make_team_pages();
    make_person_pages(players);
    list_games_and_news(game_pages);

    add_to_log_file(RUN_LOG, "Creating history reports");
    step_progress_bar();
    char text[96];
    for (int32_t e = 0; running && e < leagues.count; ++e) {
        REPORTS_SET_LEAGUE* one = entry(e);
        if (!is_live(one->league) || !one->report_kinds[REPORT_KIND_HISTORY])
            continue;
        step_progress_bar();
        std::snprintf(text, sizeof text, "History %s", one->league_name.c_str());
        set_progress(text);
        make_history_pages(one->league);
    }

    bool listed = true;
    const char* failure = nullptr;
    add_to_log_file(RUN_LOG, "Adding images");
    if (running && include_images) {
        for (char letter : {'i', 's', 't', 'u'}) {
            if (!report_tree_folder(database, letter))
                continue;
            set_progress("Adding images to files list...");
            // A failure is only noted and the loop left with break, not return, so the list is
            // still closed and the dialog taken down. The date limits images to those changed
            // after it.
            if (!list_folder_files(letter, true, first_date_for_files)) {
                failure = "REPORTS_SET::create_reports - could not search for images";
                break;
            }
        }
    }
    add_to_log_file(RUN_LOG, "Adding scripts");
    // Scripts do not depend on include_images, and files of any ending are taken. They are left
    // out after a failed image search or a cancel.
    if (!failure && running) {
        set_progress("Adding scripts to files list...");
        if (!list_folder_files('k', false, first_date_for_files))
            failure = "REPORTS_SET::create_reports - could not search for scripts";
    }

    add_to_log_file(RUN_LOG, "Cleaning up");
    // The list is closed whole before any failure is told, so what it names
    // stays usable.
    listed = files_list->close(true);
    // The set owns the list file only during a run. With the pointer back at null, list_file
    // writes nothing.
    delete files_list;
    files_list = nullptr;
    listed_files.clear();
    if (!listed)
        add_to_log_file(RUN_LOG, "the files list could not be written whole");
    // Templates stay loaded for a later run only when the startup settings ask for it.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    // Completed, cancelled and failed runs all pass through these closing steps, so the dialog,
    // the timer, the caches and the team images are released in each case.
    close_progress_bar_dialog();
    add_to_log_file(RUN_LOG, "Exiting");
    stop_performance_timer("report_creation", double(report_page_count));
    clear_player_involvement_caches();
    DATABASE::free_team_images(database);
    if (failure) {
        add_to_log_file(RUN_LOG, failure);
        // The message box comes after the progress dialog is closed and the caches are cleared, so
        // nothing of the run waits on the user's answer.
        error_msgbox(failure);
        return false;
    }
    // A cancelled run and a list that could not be closed properly both give false, even though
    // pages made so far remain in their folders.
    return running && listed;
}

// ---- The almanac's run

bool create_almanac_reports(int32_t)
{
    // The set lives for this one run and frees its switches and league entries on return.
    REPORTS_SET set;
    if (!REPORTS_SET::load_settings("reports_set_season_almanac", &set))
        return false;
    // Without a date the images and scripts are taken whatever their age, so an almanac does not
    // depend on what was listed by earlier runs.
    return set.create_reports(nullptr, "Generating Almanac reports... (Hit ESC to cancel)");
}

void register_report_set_services()
{
    // Hands over the function itself, so the almanac step can start a report run through the
    // pointer. It has to be called before that step is to make reports.
    set_almanac_report_builder(&create_almanac_reports);
}
