// BM_TradeSearch: the trade screen built with "Make this work now!" on:
// every player of the user's 40-man organisation is tried on the proposal
// with the partner's full evaluation, in a league of 30 clubs. Goal: at
// most 100 ms (median).
//
// The transactions page's Show all Players tab with both boxes on (retired
// players and minor leaguers): create_page over a world of 10,000 players,
// at 1024 x 768 without a window. Every player is looked at: half of them
// of the league, a tenth of its minor league, the rest of another league or
// retired with a season in the league. Goal: at most 50 ms (median); the
// counters give the median and the 99th percentile in milliseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"
#include "model/contracts/trade.h"
#include "model/contracts/trade_search.h"
#include "model/player/test_player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/local_user.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/upper_area_page.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "wm_bench_scene.h"

namespace {

constexpr int32_t PLAYER_COUNT = 10000;

class TRANSACTIONS_SCENE {
public:
    TRANSACTIONS_SCENE()
    {
        if (!wm_bench::start_skinned_screen(skins))
            return;
        database = new DATABASE("Bench.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(6, 2027, 15);
        current_database = database;
        for (int32_t id : {1, 2, 3}) {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->league_state = 2;
            league->parent_league_id = id == 2 ? 1 : 0;
            database->world->leagues.add(league);
        }
        current_league_id = 1;
        const int16_t year = int16_t(get_league_season_year(1));
        for (int32_t i = 0; i < PLAYER_COUNT; ++i) {
            auto* player = new PLAYER();
            player->id = i + 1;
            player->position = uint8_t(1 + i % 9);
            player->date_of_birth.set_date(1 + i % 12, 1985 + i % 20, 1 + i % 28);
            const int32_t kind = i % 10;
            if (kind < 5) {
                player->league_id = 1;
            } else if (kind == 5) {
                player->league_id = 2;
            } else if (kind < 9) {
                player->league_id = 3;
            } else {
                player->retired = 1;
                auto* line = new BASIC_BATTING_STATS;
                line->year = int16_t(year - 1);
                line->league_id = 1;
                line->level_id = 1;
                line->split_id = 1;
                line->ab = 300;
                line->h = 80;
                player->batting_lines.add(line);
            }
            database->players.add(player);
            if (!player->retired)
                database->active_players.add(player);
        }
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        wm_areas[WM_AREA_CONTENT]->move_to(0, 0);
        wm_areas[WM_AREA_CONTENT]->resize(1024, 768, false);
        page = new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_ALL_PLAYERS, 0, 0);
        page->include_retired_players = 1;
        page->include_minor_leaguers = 1;
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
        // No game is loaded for the framework: the page is built by hand.
        rebuild();
        ready = page->panel_frame != nullptr;
    }
    ~TRANSACTIONS_SCENE()
    {
        if (wm_area_count > WM_AREA_CONTENT) {
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->current_slot());
            for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_ICON_BAR)})
                wm_clear_page_slot(true, &wm_areas[area]->pending_slot());
        }
        forget_listed_players();
        current_database = nullptr;
        delete database;
        wm_shutdown();
        wm_destroy_page_manager();
    }
    TRANSACTIONS_SCENE(const TRANSACTIONS_SCENE&) = delete;
    // The last build's frame leaves the area, as a rebuild clears it.
    void clear()
    {
        if (page->panel_frame)
            page->remove_from_area(page->panel_frame, true, true);
        page->panel_frame = nullptr;
    }
    void rebuild()
    {
        clear();
        page->create_page();
    }
    TRANSACTIONS_SCENE& operator=(const TRANSACTIONS_SCENE&) = delete;

    wm_bench::SKIN_COPY skins;
    DATABASE* database = nullptr;
    LEAGUE_TRANSACTIONS_PAGE* page = nullptr;
    bool ready = false;
};

void report(benchmark::State& state, std::vector<double>* ms)
{
    if (ms->empty())
        return;
    std::sort(ms->begin(), ms->end());
    state.counters["median_ms"] = (*ms)[ms->size() / 2];
    state.counters["p99_ms"] = (*ms)[std::min(ms->size() - 1, ms->size() * 99 / 100)];
}

// range(0): 1 with the page selectors a user may choose for long lists,
// 0 with the scroll bars of the default settings.
void BM_TransactionsShowAllPlayers(benchmark::State& state)
{
    const uint8_t saved_selectors = local_user.use_page_selectors;
    local_user.use_page_selectors = uint8_t(state.range(0));
    TRANSACTIONS_SCENE scene;
    if (!scene.ready) {
        local_user.use_page_selectors = saved_selectors;
        state.SkipWithError("the transactions page could not be built");
        return;
    }
    // Half the league, its minor league and the retired tenth.
    constexpr int32_t EXPECTED = PLAYER_COUNT / 2 + PLAYER_COUNT / 10 + PLAYER_COUNT / 10;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        scene.clear();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        scene.page->create_page();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        if (scene.page->listed_players.count != EXPECTED || !scene.page->player_list_panel)
            state.SkipWithError("the page did not list the league's players");
        state.ResumeTiming();
    }
    report(state, &ms);
    local_user.use_page_selectors = saved_selectors;
}
BENCHMARK(BM_TransactionsShowAllPlayers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr int32_t TRADE_CLUBS = 30;
constexpr int32_t ORGANISATION_PLAYERS = 40;
constexpr int32_t ACTIVE_PLAYERS = 25;

class TRADE_SCENE {
public:
    TRADE_SCENE()
    {
        if (!wm_bench::start_skinned_screen(skins))
            return;
        database = new DATABASE("Bench.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(6, 2027, 15);
        current_database = database;
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->league_state = 2;
        league->season_year = 2027;
        league->rules_active_roster_limit = 25;
        league->rules_expanded_roster_limit = 40;
        league->rules_secondary_roster_limit = 40;
        database->world->leagues.add(league);
        league->set_roster_composition_targets();
        current_league_id = 1;
        for (int32_t t = 0; t < TRADE_CLUBS; ++t) {
            auto* team = new TEAM("Club", "CLB", "Nines");
            database->teams.add(team);
            team->team_id = database->teams.count;
            team->league_id = 1;
            team->level = 1;
            for (int32_t i = 0; i < ORGANISATION_PLAYERS; ++i)
                add_player(team, i, i < ACTIVE_PLAYERS);
        }
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        manager->id = database->human_managers.count;
        manager->team_id = 1;
        manager->league_id = 1;
        database->active_human_manager = manager;
        // The partner gives five of its players for nothing yet. (The
        // bench league has no value references, so its clubs accept
        // readily and the search stops at its twentieth hit.)
        TRADE* trade = DATABASE::get_or_create_trade(1, 2);
        if (!trade)
            return;
        for (int32_t slot = 0; slot < TRADE_PLAYERS_USED; ++slot)
            trade->add_player(1, database->get_team(2)->rosters[ROSTER_ALL][slot * 2]);
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        wm_areas[WM_AREA_CONTENT]->move_to(0, 0);
        wm_areas[WM_AREA_CONTENT]->resize(1024, 768, false);
        page = new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_INITIATE_TRADE, trade->trade_id, 0);
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
        page->trade_search_active = 1;
        rebuild();
        ready = page->panel_frame != nullptr && page->trade != nullptr;
    }
    ~TRADE_SCENE()
    {
        if (wm_area_count > WM_AREA_CONTENT) {
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->current_slot());
            for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_ICON_BAR)})
                wm_clear_page_slot(true, &wm_areas[area]->pending_slot());
        }
        current_database = nullptr;
        delete database;
        wm_shutdown();
        wm_destroy_page_manager();
    }
    TRADE_SCENE(const TRADE_SCENE&) = delete;
    TRADE_SCENE& operator=(const TRADE_SCENE&) = delete;
    void rebuild()
    {
        if (page->panel_frame)
            page->remove_from_area(page->panel_frame, true, true);
        page->panel_frame = nullptr;
        page->trade_search_active = 1;
        page->create_page();
    }

    wm_bench::SKIN_COPY skins;
    DATABASE* database = nullptr;
    LEAGUE_TRANSACTIONS_PAGE* page = nullptr;
    bool ready = false;

private:
    // Hitters of every field position and pitchers, their ratings spread
    // so that the clubs' strengths and the players' values differ.
    void add_player(TEAM* team, int32_t i, bool active)
    {
        auto* player = new PLAYER();
        database->players.add(player);
        player->id = database->players.count;
        const bool pitcher = i % 5 < 2;
        TEST_PLAYER_PROFILE profile = hitter_or_starter_profile(pitcher, uint8_t(60 + (player->id * 7) % 90));
        if (!pitcher) {
            profile.position = 2 + i % 8;
            const uint8_t r = uint8_t(60 + (player->id * 13) % 120);
            profile.batting = {r, r, r, r, 5, r, r};
            profile.fielding = uint8_t(60 + (player->id * 11) % 120);
        }
        make_test_player(*player, profile);
        player->age = 20 + (player->id % 16);
        player->set_team(team->team_id, 1, team->team_id);
        for (int32_t& slot : team->rosters.edit(ROSTER_ALL))
            if (slot == 0) {
                slot = player->id;
                break;
            }
        if (active)
            for (int32_t& slot : team->rosters.edit(ROSTER_ACTIVE))
                if (slot == 0) {
                    slot = player->id;
                    break;
                }
        database->active_players.add(player);
    }
};

void BM_TradeSearch(benchmark::State& state)
{
    TRADE_SCENE scene;
    if (!scene.ready) {
        state.SkipWithError("the trade screen could not be built");
        return;
    }
    // What the build lists, for the counters: how many players the search
    // tried before it stopped.
    const std::vector<PLAYER*> hits = find_deal_makers(*scene.page->trade);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.rebuild();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, &ms);
    state.counters["hits"] = double(hits.size());
}
BENCHMARK(BM_TradeSearch)->Unit(benchmark::kMillisecond);

}  // namespace
