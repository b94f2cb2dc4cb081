// The fixture of the transactions page's pictures over a league made through
// the new-game road and played for a few weeks: the user runs its first
// club, and the moves a test needs are made as the game makes them (a
// release, a trade, an offer), so that every list and text on the page is
// the model's own.

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/contract_offer_terms.h"
#include "model/contracts/trade.h"
#include "model/contracts/trade_completion.h"
#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/transactions/transaction_lists.h"
#include "model/world/world.h"
#include "pages/testing/page_test_league.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace transactions_played_test {

using wm_test::WM_TEST_BENCH;

class TRANSACTIONS_PLAYED : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    // The shape of the league played.
    virtual REPORT_LEAGUE_SHAPE shape() const { return {}; }
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        // The lists share their filter: the pictures are of every player,
        // whatever a test before left.
        forget_listed_players();
        saved_list_settings = player_list_state().list_settings;
        player_list_state().list_settings = PLAYER_LIST_SETTINGS();
        kit = page_test_league(shape());
        ASSERT_NE(kit, nullptr);
        played = current_database;
        user = played->active_human_manager;
        ASSERT_NE(user, nullptr);
        club = played->get_team(user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        ASSERT_EQ(assign_manager_to_team(*played, *user, club->team_id), MANAGER_TEAM_ASSIGNED);
        league = played->get_league(club->league_id);
        ASSERT_NE(league, nullptr);
        current_league_id = league->league_id;
        // What the played days left for the screen (a notice and the news
        // it opens) is not these pictures' business; the new game's first
        // screen takes the first page offered, which is then left.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
        new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_ALL_PLAYERS, 0, 0);
        settle();
    }
    void TearDown() override
    {
        transactions_last_tab = TRANSACTIONS_TAB_FREE_AGENTS;
        status_notice = STATUS_NOTICE{};
        kit.reset();
        player_list_state().list_settings = saved_list_settings;
        current_league_id = 1;
        CONTENT_PAGE_BENCH::TearDown();
    }
    void settle()
    {
        for (int32_t i = 0; i < 3; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
        wm_current_area = WM_AREA_CONTENT;
    }
    LEAGUE_TRANSACTIONS_PAGE* open(int32_t tab, int32_t trade_id = 0, int32_t player_id = 0)
    {
        auto* page = new LEAGUE_TRANSACTIONS_PAGE(tab, trade_id, player_id);
        settle();
        return page;
    }
    ::testing::AssertionResult snapshot(const char* golden)
    {
        wm_current_area = WM_AREA_CONTENT;
        return WM_TEST_BENCH::snapshot(golden, 0, 160, 1023, 719);
    }

    static bool holds(const PTRARRAY& list, const void* item)
    {
        for (int32_t i = 0; i < list.count; ++i)
            if (list.get(i) == item)
                return true;
        return false;
    }
    // The clubs of the league other than the user's, in id order.
    std::vector<TEAM*> other_clubs() const
    {
        std::vector<TEAM*> clubs;
        for (int32_t i = 0; i < played->teams.count; ++i)
            if (auto* team = static_cast<TEAM*>(played->teams.get(i));
                team && !team->deleted && team != club && team->league_id == league->league_id &&
                team->parent_team_id == 0)
                clubs.push_back(team);
        return clubs;
    }
    // At bats (batters) or innings pitched in outs (pitchers) of the
    // player's season.
    int32_t season_use(const PLAYER& player) const
    {
        int32_t used = 0;
        const bool pitching = player.position == 1;
        const PTRARRAY& lines = pitching ? player.pitching_lines : player.batting_lines;
        for (int32_t k = 0; k < lines.count; ++k) {
            if (pitching) {
                const auto* l = static_cast<const BASIC_PITCHING_STATS*>(lines.get(k));
                used += l->year == league->season_year && l->split_id == 1 ? l->ip * 3 + l->ipf : 0;
            } else {
                const auto* l = static_cast<const BASIC_BATTING_STATS*>(lines.get(k));
                used += l->year == league->season_year && l->split_id == 1 ? l->ab : 0;
            }
        }
        return used;
    }
    // The players on the team's active roster who played this season, the
    // most used first (the lowest id among equals).
    std::vector<PLAYER*> used_players(const TEAM& team, bool pitching) const
    {
        std::vector<PLAYER*> found;
        for (int32_t i = 0; i < played->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(played->players.get(i));
                p && !p->deleted && p->team_id == team.team_id && (p->position == 1) == pitching &&
                season_use(*p) > 0)
                found.push_back(p);
        std::stable_sort(found.begin(), found.end(),
                         [this](const PLAYER* a, const PLAYER* b) { return season_use(*a) > season_use(*b); });
        return found;
    }
    // The team lets the least used of its players who played go, as its
    // manager does on the roster page.
    PLAYER* release_one(TEAM& team, bool pitching)
    {
        const std::vector<PLAYER*> players = used_players(team, pitching);
        if (players.empty())
            return nullptr;
        PLAYER* released = players.back();
        team.release_player(released, true);
        return released;
    }
    // The user's club puts an offer to the free agent as the contract page
    // does: his demand of the club, for the years given (0: his), each
    // year's salary cut to the share given (a share of 1 meets it). Null
    // when he is not there to talk.
    CONTRACT_OFFER* offer_contract(PLAYER& free_agent, double share, int32_t years = 0)
    {
        CONTRACT_OFFER* offer = free_agent.find_or_create_offer(OFFER_KIND_FREE_AGENT, club->team_id, nullptr);
        if (!offer)
            return nullptr;
        free_agent.get_demanded_offer(offer, club->team_id, OFFER_KIND_FREE_AGENT, true, false);
        if (years > 0) {
            set_offer_years(*offer, years);
            fill_empty_offer_salaries(*offer, league);
        }
        for (int32_t year = 0; year < offer->years; ++year)
            set_offer_money(*offer, OFFER_MONEY::SALARY, year, int32_t(offer->salary[year] * share));
        return submit_contract_offer(free_agent, *offer, OFFER_KIND_FREE_AGENT) == OFFER_CHANGED ? offer : nullptr;
    }
    // The league's free agents with the highest demands of the user's club
    // first (the lowest id among equals).
    std::vector<PLAYER*> free_agents_by_demand() const
    {
        PTRARRAY listed;
        collect_free_agents_by_name(*league, &listed);
        refresh_listed_demands(listed, club->team_id);
        std::vector<PLAYER*> found;
        for (int32_t i = 0; i < listed.count; ++i)
            found.push_back(static_cast<PLAYER*>(listed.get(i)));
        std::stable_sort(found.begin(), found.end(),
                         [](const PLAYER* a, const PLAYER* b) { return a->draft_demand > b->draft_demand; });
        return found;
    }

    // The first club offers the partner one of its batters for one of the
    // partner's, in the trade the trade screen builds: the first pair (the
    // most used first) the partner takes. With complete set it is carried
    // out: the user's as "Complete Trade" completes it, a computer club's
    // as its general manager's deal. Null when the partner takes none.
    TRADE* trade_with(TEAM& first, TEAM& partner, bool complete)
    {
        TRADE* made = DATABASE::get_or_create_trade(first.team_id, partner.team_id);
        if (!made)
            return nullptr;
        for (PLAYER* given : used_players(first, false))
            for (PLAYER* taken : used_players(partner, false)) {
                made->clear();
                if (!made->add_owned_player(given->id) || !made->add_owned_player(taken->id) ||
                    !trade_may_be_completed(*made))
                    continue;
                if (!complete)
                    return made;
                if (&first != club) {
                    made->execute_trade();
                    return made;
                }
                return complete_trade(made, user).result == TRADE_COMPLETION_DONE ? made : nullptr;
            }
        made->clear();
        return nullptr;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* played = nullptr;
    HUMAN_MANAGER* user = nullptr;
    TEAM* club = nullptr;
    LEAGUE* league = nullptr;
    PLAYER_LIST_SETTINGS saved_list_settings;
};

}  // namespace transactions_played_test
