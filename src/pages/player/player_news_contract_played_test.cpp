// A player's news and contract over a league made through the new-game road
// and played for a few weeks: the news a played week wrote about one of the
// user's players, his contract beside his details, and the contract page of
// a real negotiation (an extension in the last year of a deal, a free
// agent's offer, the scouting reports, a refusal a season too early). Each
// looks as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "pages/player/player_contract_page.h"
#include "pages/player/player_page.h"
#include "pages/player/player_view_test_support.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using player_view_test::grid_titled;
using wm_test::WM_TEST_BENCH;

class PlayerNewsContractPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_player_pages();
        register_player_contract_page();
        saved_scout = shown_scout;
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape());
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        played = current_database;
        user = played->active_human_manager;
        ASSERT_NE(user, nullptr);
        club = played->get_team(user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        // The user runs the club: its contracts are his to offer.
        ASSERT_EQ(assign_manager_to_team(*played, *user, club->team_id), MANAGER_TEAM_ASSIGNED);
        current_league_id = club->league_id;
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the pages.
        clear_frame_requests();
        new PLAYER_PAGE(first_of_club([](const PLAYER&) { return true; })->id, PLAYER_TAB_PROFILE);
        settle();
    }
    void TearDown() override
    {
        kit.reset();
        shown_scout = saved_scout;
        CONTENT_PAGE_BENCH::TearDown();
    }
    void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
        wm_current_area = WM_AREA_CONTENT;
    }
    // The first player of the user's club the test accepts.
    template <class ACCEPT>
    PLAYER* first_of_club(const ACCEPT& accept) const
    {
        for (int32_t i = 0; i < played->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(played->players.get(i));
            if (player && player->team_id == club->team_id && accept(*player))
                return player;
        }
        return nullptr;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* played = nullptr;
    HUMAN_MANAGER* user = nullptr;
    TEAM* club = nullptr;
    int32_t saved_scout = -1;
};

TEST_F(PlayerNewsContractPlayed, TheNewsOfAPlayersWeekLooksAsItsGolden)
{
    // A player the played weeks wrote about: of the user's club where
    // one of his players made the news, else of any club.
    PTRARRAY news;
    const auto in_the_news = [&news](const PLAYER& p) { return DATABASE::get_player_messages(0, &news, p.id) > 0; };
    PLAYER* player = first_of_club(in_the_news);
    for (int32_t i = 0; !player && i < played->players.count; ++i) {
        auto* p = static_cast<PLAYER*>(played->players.get(i));
        if (p && in_the_news(*p))
            player = p;
    }
    ASSERT_NE(player, nullptr) << "no news about any player";
    news.remove_all();
    auto* page = new PLAYER_PAGE(player->id, PLAYER_TAB_NEWS);
    settle();
    ASSERT_NE(page->frame, nullptr);
    // The first message of the list is selected and shown beside it.
    DATABASE::get_player_messages(0, &news, player->id);
    ASSERT_GT(news.count, 0);
    EXPECT_EQ(page->selected_message_id, static_cast<const MAIL_MESSAGE*>(news.get(0))->message_id);
    EXPECT_NE(page->message_panel, nullptr);
    news.remove_all();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_page_news_played"));
}

TEST_F(PlayerNewsContractPlayed, TheContractViewStandsBesideTheDetails)
{
    // The longest deal of the club, with its years still to pay.
    PLAYER* player = nullptr;
    for (int32_t years = 6; years >= 2 && !player; --years)
        player = first_of_club([years](const PLAYER& p) { return p.contract.is_major && p.get_contract_years_left() >= years; });
    ASSERT_NE(player, nullptr);
    auto* page = new PLAYER_PAGE(player->id, PLAYER_TAB_CONTRACT);
    settle();
    const WM_GRID* contract = grid_titled(page->frame, "CONTRACT INFORMATION");
    const WM_GRID* extension = grid_titled(page->frame, "CONTRACT EXTENSION INFORMATION");
    const WM_GRID* roster = grid_titled(page->frame, "ROSTER STATUS INFORMATION");
    ASSERT_TRUE(contract && extension && roster);
    // Side by side on top, the roster grid under both from the same left
    // edge, which the page keeps for what follows.
    EXPECT_EQ(contract->y, extension->y);
    EXPECT_LT(contract->x + contract->width, extension->x);
    EXPECT_EQ(roster->x, contract->x);
    EXPECT_GT(roster->y, contract->y + contract->height);
    EXPECT_GT(page->layout_x, 0);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_page_contract_played"));
}

TEST_F(PlayerNewsContractPlayed, RealNegotiationsLookAsTheirGoldens)
{
    // A free agent the new game left on the market.
    PLAYER* free_agent = nullptr;
    for (int32_t i = 0; i < played->players.count && !free_agent; ++i) {
        auto* p = static_cast<PLAYER*>(played->players.get(i));
        if (p && p->free_agent && !p->retired && !p->hidden)
            free_agent = p;
    }
    ASSERT_NE(free_agent, nullptr) << "the new game left no free agent";
    auto* offer = new PLAYER_CONTRACT_PAGE(free_agent->id, false, CONTRACT_TAB_OFFER);
    settle();
    ASSERT_NE(offer->working_offer, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("contract_page_free_agent_played"));

    // In the last season of his deal a player of the club talks about an
    // extension; with his contract shown beside it.
    PLAYER* ending = first_of_club([](const PLAYER& p) { return p.contract.is_major && p.get_contract_years_left() == 1; });
    ASSERT_NE(ending, nullptr) << "no deal of the club ends this season";
    auto* extension = new PLAYER_CONTRACT_PAGE(ending->id, true, CONTRACT_TAB_OFFER);
    settle();
    ASSERT_NE(extension->working_offer, nullptr);
    extension->show_player_info = 1;
    extension->request_refresh();
    settle();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("contract_page_extension_played"));

    new PLAYER_CONTRACT_PAGE(ending->id, true, CONTRACT_TAB_SCOUTING);
    settle();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("contract_page_scouting_played"));

    // With seasons still to play it is too early to talk.
    PLAYER* signed_on = first_of_club([](const PLAYER& p) { return p.contract.is_major && p.get_contract_years_left() >= 3; });
    ASSERT_NE(signed_on, nullptr) << "no deal of the club runs three more seasons";
    auto* refused = new PLAYER_CONTRACT_PAGE(signed_on->id, true, CONTRACT_TAB_OFFER);
    settle();
    EXPECT_EQ(refused->working_offer, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("contract_page_refusal_played"));
}

}  // namespace
