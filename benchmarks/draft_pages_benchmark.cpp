// The draft page's board over a first-year draft of 3,000 eligible players
// in a league of 30 clubs, on a 1024 x 768 screen without a window:
// - BM_DraftPlayerList: DRAFT_PAGE::prepare_player_list, each player's
//   scouted ratings, status, hot and cold state and listed grades.
// - BM_DraftBoard: the page opened on its board as the user opens it: the
//   list prepared, the frame, the player list panel and the three boxes
//   built; with the user's default of scroll bars (argument 0: every row of
//   the list is made) and with page selectors (1: a page of rows). Goal:
//   at most 60 ms (median); the counters give the median and the 99th
//   percentile in milliseconds.
// - BM_DatabaseInfoPage: the database information page built as the
//   start screen hands over to it, over the same 3,000 players and 200
//   clubs, with the developers' picture statistics (every entry counted
//   twice). Goal: at most 20 ms (median).
// - BM_ComputerAwardBallots: the vote page's computer choice, the ranked
//   ballots of the hitter, pitcher and rookie awards (five places each) in
//   both sub-leagues of a league of 2,000 players with a season of
//   statistics (model only, no screen). Goal: at most 30 ms (median).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/award_ballots.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "pages/admin/database_info_page.h"
#include "pages/admin/draft_page.h"
#include "platform/local_user.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "wm_bench_scene.h"

namespace {

// Times the building of two pages and two model passes behind pages, with a scene object for each
// setting. DRAFT_SCENE starts a skinned screen and fills a league with draftees; a new page waits
// in its area until wm_apply_area_switch makes it current. AWARD_SCENE needs only a database with
// a season of statistics. Both put their database into current_database, so one scene must be gone
// before the next is made. The benchmarks clock every pass themselves and hand the times to
// report, which turns them into the median and the 99th percentile.
constexpr int32_t CLUBS = 30;
constexpr int32_t DRAFTEES = 3000;
constexpr int32_t LEAGUE_ID = 1;
constexpr int32_t INFO_PAGE_CLUBS = 200;

// Check `ready` before using the scene: when the skin does not load, the constructor returns early
// and `database` and `league` stay null. The destructor copes with that half-built state too.
class DRAFT_SCENE {
public:
    DRAFT_SCENE()
    {
        if (!wm_bench::start_skinned_screen(skins))
            return;
        database = new DATABASE("DraftBench.lg");
        database->world = new WORLD(database);
        // Set before make_league, which copies this date into the draft event.
        database->world->current_date.set_date(6, 2027, 8);
        current_database = database;
        make_league();
        make_draftees();
        // The ids of the league and of the draft league are set before a page is made.
        current_league_id = LEAGUE_ID;
        current_draft_league_id = LEAGUE_ID;
        // The pointers are not kept: a page enters the slots of its area by itself, and the
        // destructor clears it from there.
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        // The content area covers the rows from 160 to 720 of the 768, the full width of the
        // screen, and leaves 48 rows below it.
        wm_areas[WM_AREA_CONTENT]->move_to(0, 160);
        wm_areas[WM_AREA_CONTENT]->resize(1024, 560, false);
        // Stays last, so that an early return leaves it false.
        ready = true;
    }
    ~DRAFT_SCENE()
    {
        // After a failed start the areas may not exist, and wm_areas must not be indexed then.
        if (wm_area_count > WM_AREA_CONTENT) {
            // The pages go while the database is still there, because they show its players and
            // clubs. The content area can hold a waiting and a current page, so both slots are
            // cleared.
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->current_slot());
            // No switch is applied for these two areas in this scene, so their pages are still in
            // the pending slots.
            for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_ICON_BAR)})
                wm_clear_page_slot(true, &wm_areas[area]->pending_slot());
        }
        // The database goes after the pages and before the window manager, and the page manager is
        // destroyed last.
        current_database = nullptr;
        delete database;
        current_draft_league_id = 0;
        wm_shutdown();
        wm_destroy_page_manager();
    }
    DRAFT_SCENE(const DRAFT_SCENE&) = delete;
    DRAFT_SCENE& operator=(const DRAFT_SCENE&) = delete;

    // The page on the board, made current as a navigation makes it.
    DRAFT_PAGE* open_board()
    {
        // The constructor only puts the page forward; the switch makes it the current page. The
        // caller gets a borrowed pointer, because the area's slot keeps the page and clearing the
        // slot ends it.
        auto* page = new DRAFT_PAGE(DRAFT_TAB_CONTINUE, 0);
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        return page;
    }

    // Members are destroyed after the destructor's body, so the copied skin files outlast
    // wm_shutdown.
    wm_bench::SKIN_COPY skins;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    bool ready = false;

private:
    void make_league()
    {
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->name.set("Bench League");
        league->next_draft_type = DRAFT_TYPE_FIRST_YEAR;
        database->world->leagues.add(league);
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        for (int32_t i = 0; i < CLUBS; ++i) {
            auto* team = new TEAM("Club", "CLB", "Nine");
            // add_team comes first, because team_id is read below and is not set here.
            database->add_team(team);
            team->league_id = LEAGUE_ID;
            team->level = 1;
            // Every club gets its own pct, from 0.40 to 0.69, so no two clubs are level when the
            // draft order is made below.
            team->standing.pct = 0.4 + 0.01 * i;
            division->add_team_id(team->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        DRAFT* draft = league->amateur_draft;
        draft->league_id = LEAGUE_ID;
        draft->rounds = 20;
        // Needs the clubs, their pct and the number of rounds, all set above.
        draft->create_draft_order();
        auto* event = new LEAGUE_EVENT;
        event->type = LEAGUE_EVENT_FIRST_YEAR_DRAFT;
        event->league_id = LEAGUE_ID;
        // The draft falls on the scene's current day, so the page opens with draft day reached.
        event->start_date = database->world->current_date;
        database->world->league_events.add(event);
        event->event_id = database->world->league_events.count;
    }
    void make_draftees()
    {
        // Ids run from 1 to 3,000. Ages 18 to 22 give birth years 2009 to 2005, and the demands go
        // from 100,000 to 2,000,000 in steps of 100,000, so all twenty amounts occur equally
        // often.
        for (int32_t i = 0; i < DRAFTEES; ++i) {
            auto* player = new PLAYER();
            database->players.add(player);
            player->id = database->players.count;
            player->position = uint8_t(1 + i % 9);
            player->role = player->position == 1 ? uint8_t(11 + i % 3) : 0;
            player->college = uint8_t(i % 2);
            player->draft_eligible = 1;
            player->age = int16_t(18 + i % 5);
            player->date_of_birth.set_date(1 + i % 12, 2027 - player->age, 1 + i % 28);
            player->draft_demand = 100000 * (1 + i % 20);
        }
    }
};

// Sorts the caller's vector in place, so the order of the passes is lost. With no samples it sets
// no counters.
void report(benchmark::State& state, std::vector<double>* ms)
{
    if (ms->empty())
        return;
    std::sort(ms->begin(), ms->end());
    // With an even number of samples this is the upper of the two middle ones: of 10 it takes
    // index 5, the sixth fastest.
    state.counters["median_ms"] = (*ms)[ms->size() / 2];
    // Up to 100 samples this is the slowest pass; 200 samples give index 198, the second slowest.
    state.counters["p99_ms"] = (*ms)[std::min(ms->size() - 1, ms->size() * 99 / 100)];
}

void BM_DraftPlayerList(benchmark::State& state)
{
    DRAFT_SCENE scene;
    if (!scene.ready) {
        state.SkipWithError("the default skin did not load");
        return;
    }
    DRAFT_PAGE* page = scene.open_board();
    // A smaller pool would give a better time for less work, so the run stops unless all 3,000
    // draftees are eligible.
    if (!page->draft || page->draft->eligible_players.count != DRAFTEES) {
        state.SkipWithError("the pool does not hold every draftee");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The same page prepares its list again in each pass, so building the page is not part of
        // the time.
        page->prepare_player_list();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, &ms);
}
BENCHMARK(BM_DraftPlayerList)->Unit(benchmark::kMillisecond);

void BM_DraftBoard(benchmark::State& state)
{
    const uint8_t saved_selectors = local_user.use_page_selectors;
    // The benchmark's argument, 0 or 1, goes straight into the user's option, before the scene and
    // its pages exist.
    local_user.use_page_selectors = uint8_t(state.range(0));
    DRAFT_SCENE scene;
    if (!scene.ready) {
        state.SkipWithError("the default skin did not load");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        // Both the page's constructor and the area switch are inside the clock, since open_board
        // does the two together.
        const auto start = std::chrono::steady_clock::now();
        DRAFT_PAGE* page = scene.open_board();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // The list panel and the drop target exist only on a finished board, so a page that gave
        // up early is not counted as a fast one.
        if (!page->list_panel || !page->pick_drop_target) {
            local_user.use_page_selectors = saved_selectors;
            state.SkipWithError("the board was not built");
            return;
        }
    }
    local_user.use_page_selectors = saved_selectors;
    report(state, &ms);
    state.counters["players"] = DRAFTEES;
}
BENCHMARK(BM_DraftBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DatabaseInfoPage(benchmark::State& state)
{
    DRAFT_SCENE scene;
    if (!scene.ready) {
        state.SkipWithError("the default skin did not load");
        return;
    }
    // Adds 170 clubs to the 30 of the scene. They join the database and the league but no
    // division, as the page is to show totals.
    for (int32_t i = CLUBS; i < INFO_PAGE_CLUBS; ++i) {
        auto* team = new TEAM("Club", "CLB", "Nine");
        scene.database->add_team(team);
        team->league_id = LEAGUE_ID;
        team->level = 2;
    }
    const bool saved_tools = gs_developer_tools;
    // A global that outlives this benchmark, so the old value is kept and put back after the loop.
    gs_developer_tools = true;
    scene.database->is_open = 1;
    std::vector<double> ms;
    for (auto _ : state) {
        // The same page shown again would be kept, not built: the area
        // starts empty each time.
        state.PauseTiming();
        wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->current_slot());
        state.ResumeTiming();
        // Started after the old page is cleared and the timer resumed, so the samples in `ms` hold
        // only the making of the page and the switch to it.
        const auto start = std::chrono::steady_clock::now();
        auto* page = new DATABASE_INFO_PAGE();
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Comparing with `page` shows that the switch really took the new page; the two getters
        // show that its parts were made.
        if (get_area_page(WM_AREA_CONTENT) != page || !page->get_info_grid() || !page->get_play_time_label()) {
            state.SkipWithError("the view was not built");
            // SkipWithError does not end the loop by itself. A break rather than a return lets the
            // lines below put is_open and the tools flag back.
            break;
        }
    }
    // The database would save an open game as it goes.
    scene.database->is_open = 0;
    gs_developer_tools = saved_tools;
    report(state, &ms);
    state.counters["players"] = DRAFTEES;
    state.counters["clubs"] = INFO_PAGE_CLUBS;
}
BENCHMARK(BM_DatabaseInfoPage)->Unit(benchmark::kMillisecond);
// A league of 30 clubs in two sub-leagues and 2,000 players, each with a
// season's line in it; no screen.
class AWARD_SCENE {
public:
    static constexpr int32_t PLAYERS = 2000;
    static constexpr int32_t YEAR = 2027;

    AWARD_SCENE()
    {
        database = new DATABASE("AwardBench.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(9, YEAR, 30);
        current_database = database;
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->season_year = YEAR;
        league->rules_schedule_games_per_team = 162;
        database->world->leagues.add(league);
        // Each sub-league gets one division of 15 clubs. `teams` keeps them in this order: indexes
        // 0 to 14 are in sub-league 0, 15 to 29 in sub-league 1.
        for (int32_t s = 0; s < 2; ++s) {
            auto* sub_league = new SUB_LEAGUE();
            auto* division = new DIVISION();
            for (int32_t i = 0; i < CLUBS / 2; ++i) {
                auto* team = new TEAM("Club", "CLB", "Nine");
                database->add_team(team);
                team->league_id = LEAGUE_ID;
                team->level = 1;
                // The same 0 and 1 are passed to computer_award_ballot, so the two numberings must
                // stay alike.
                team->sub_league_id = s;
                division->add_team_id(team->team_id);
                teams.push_back(team);
            }
            sub_league->divisions.add(division);
            league->sub_leagues.add(sub_league);
        }
        for (int32_t i = 0; i < PLAYERS; ++i)
            add_player(i);
    }
    ~AWARD_SCENE()
    {
        current_database = nullptr;
        delete database;
    }
    AWARD_SCENE(const AWARD_SCENE&) = delete;
    AWARD_SCENE& operator=(const AWARD_SCENE&) = delete;

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    std::vector<TEAM*> teams;

private:
    // Gives the player a club and one line for the season, a pitching line for position 1 and a
    // batting line for the others. The clubs must exist already, since the index is taken modulo
    // teams.size().
    void add_player(int32_t i)
    {
        auto* player = new PLAYER();
        database->players.add(player);
        player->id = database->players.count;
        // Even indexes are pitchers, 1,000 in all. Odd ones get 3, 5, 7 or 9, because i % 8 is odd
        // for them: i = 5 gives 7.
        player->position = uint8_t(i % 2 == 0 ? 1 : 2 + i % 8);
        player->age = int16_t(21 + i % 15);
        // With 30 clubs, an even number, a club has either pitchers only or hitters only. Each
        // sub-league has clubs of both kinds, so all its ballots have candidates to draw on.
        TEAM* team = teams[size_t(i) % teams.size()];
        player->team_id = team->team_id;
        player->league_id = LEAGUE_ID;
        if (player->position == 1) {
            auto* line = new BASIC_PITCHING_STATS;
            // Year and league match the league's season_year and id, so that the line belongs to
            // the season being voted on.
            line->year = YEAR;
            line->league_id = LEAGUE_ID;
            line->team_id = team->team_id;
            line->level_id = 1;
            line->split_id = 1;
            // For i = 100 the line has 120 ip, 115 k, 15 er, no w and 9 l; s stays 0 because 100
            // is not a multiple of 7.
            line->ip = int16_t(20 + i % 180);
            line->k = int16_t(15 + i % 200);
            line->er = int16_t(5 + i % 90);
            line->w = uint8_t(i % 20);
            line->l = uint8_t(i % 13);
            line->s = uint8_t(i % 7 == 0 ? i % 40 : 0);
            player->pitching_lines.add(line);
        } else {
            auto* line = new BASIC_BATTING_STATS;
            line->year = YEAR;
            line->league_id = LEAGUE_ID;
            line->team_id = team->team_id;
            line->level_id = 1;
            line->split_id = 1;
            line->ab = int16_t(50 + i % 550);
            line->h = int16_t(line->ab / (3 + i % 2));
            line->hr = uint8_t(i % 45);
            line->r = int16_t(i % 110);
            line->rbi = int16_t(i % 120);
            line->sb = int16_t(i % 40);
            line->bb = int16_t(i % 90);
            player->batting_lines.add(line);
        }
    }
};

void BM_ComputerAwardBallots(benchmark::State& state)
{
    AWARD_SCENE scene;
    std::vector<double> ms;
    size_t picked = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Starts again in each pass, so the check after the loop looks at the ballots of the last
        // pass only.
        picked = 0;
        for (int32_t s = 0; s < 2; ++s)
            for (AWARD_BALLOT_KIND kind : {AWARD_BALLOT_HITTER, AWARD_BALLOT_PITCHER, AWARD_BALLOT_ROOKIE})
                picked += computer_award_ballot(*scene.league, kind, s, 5).size();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Two sub-leagues, three awards and five places make 30 names when every ballot is full; up to
    // ten places may stay empty before the run is rejected.
    if (picked < 20) {
        state.SkipWithError("the ballots were not filled");
        return;
    }
    report(state, &ms);
    state.counters["players"] = AWARD_SCENE::PLAYERS;
}
BENCHMARK(BM_ComputerAwardBallots)->Unit(benchmark::kMillisecond);

}  // namespace
