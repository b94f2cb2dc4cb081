// Shop a Player over a league made through the new-game road and played for
// a few weeks, whose clubs say yes: the shopped player's picture stands
// under his name, the view looks as its golden picture, and a club offers
// at most five of its players.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/contracts/trade_search.h"
#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/testing/page_test_league.h"
#include "pages/transactions/transactions_page.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/small_player_list_panel.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TransactionsShopPlayerPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
    }
    void TearDown() override
    {
        transactions_last_tab = TRANSACTIONS_TAB_FREE_AGENTS;
        status_notice = STATUS_NOTICE{};
        CONTENT_PAGE_BENCH::TearDown();
    }
    void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
};

TEST_F(TransactionsShopPlayerPlayed, TheShoppedPlayersPictureStandsUnderHisName)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    // The small league's user runs no club: he takes the first.
    if (user->team_id <= 0)
        user->team_id = 1;
    TEAM* club = played->get_team(user->team_id);
    ASSERT_NE(club, nullptr);
    current_league_id = club->league_id;
    user->shop_allowance = 3;
    PLAYER* shopped = nullptr;
    for (int32_t i = 0; i < played->players.count && !shopped; ++i)
        if (auto* player = static_cast<PLAYER*>(played->players.get(i));
            player && !player->deleted && player->organization_id == club->team_id && player->team_id == club->team_id)
            shopped = player;
    ASSERT_NE(shopped, nullptr);
    // The played weeks leave a notice whose page would cover this one.
    status_notice = STATUS_NOTICE{};

    auto* page = new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_SHOP_PLAYER, 0, shopped->id);
    settle();
    ASSERT_EQ(page->shopped_player_id, shopped->id);
    ASSERT_NE(page->panel_frame, nullptr);
    // The first grid is the Selected Player frame: heading, name, picture.
    const WM_IMAGE* picture = nullptr;
    const WM_SCREEN_OBJECT* content = page->panel_frame->content;
    for (int32_t i = 0; i < content->children.count() && !picture; ++i)
        if (auto* grid = dynamic_cast<WM_GRID*>(content->children.at(i)); grid && grid->row_count > 2)
            picture = dynamic_cast<const WM_IMAGE*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2}));
    ASSERT_NE(picture, nullptr);
    EXPECT_LE(picture->width, 60);
    EXPECT_LE(picture->height, 90);
    EXPECT_TRUE(picture->width == 60 || picture->height == 90) << "the picture fills its frame one way";
    EXPECT_EQ(picture->picture.width, picture->width) << "shown whole, not stretched";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("transactions_shop_player_played", 0, 160, 1023, 719));

    // Under it his club's roster, the list he drags the next player from:
    // a drop on the frame shops that one and uses one more of the day's.
    const SMALL_PLAYER_LIST_PANEL* roster = nullptr;
    for (int32_t i = 0; i < content->children.count() && !roster; ++i)
        roster = dynamic_cast<const SMALL_PLAYER_LIST_PANEL*>(content->children.at(i));
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->team, club);
    EXPECT_EQ(roster->settings->kind, SMALL_LIST_ACTIVE);
    const PLAYER* next = nullptr;
    for (int32_t i = 0; i < roster->players.count && !next; ++i)
        if (auto* listed = static_cast<const PLAYER*>(roster->players.get(i)); listed && listed != shopped)
            next = listed;
    ASSERT_NE(next, nullptr);
    drop_on_transactions_page(page, nullptr, page->shop_drop_area, next->id, 0);
    settle();
    EXPECT_EQ(page->shopped_player_id, next->id);
    EXPECT_EQ(user->shop_allowance, 2);
}


// What each club would give for the shopped player one for one, by the
// rules the offers follow, best valued first.
std::vector<PLAYER*> passing_candidates(TEAM& own, TEAM& partner, PLAYER& shopped)
{
    partner.build_organization_list();
    std::vector<PLAYER*> candidates;
    for (int32_t k = 0; k < partner.player_list.count; ++k)
        if (auto* candidate = static_cast<PLAYER*>(partner.player_list.get(k)); candidate && !candidate->deleted)
            candidates.push_back(candidate);
    std::stable_sort(candidates.begin(), candidates.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.career_value > b->values.career_value;
    });
    std::vector<PLAYER*> passing;
    for (PLAYER* candidate : candidates) {
        if (!shop_candidate_fits(shopped, *candidate, own.team_focus))
            continue;
        TRADE tried;
        tried.team_id[0] = own.team_id;
        tried.team_id[1] = partner.team_id;
        if (tried.add_player(0, shopped.id) && tried.add_player(1, candidate->id) && tried.is_valid(true) &&
            tried.evaluate_trade(0) >= -1 && tried.evaluate_trade(1) >= 1)
            passing.push_back(candidate);
    }
    return passing;
}

// The played league's clubs say yes: for the first player of the user's
// club whom some club would give more than five players for, that club
// offers its five best valued and every other club all it would give.
TEST_F(TransactionsShopPlayerPlayed, AClubOffersAtMostFiveItsBestValuedFirst)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    if (user->team_id <= 0)
        user->team_id = 1;
    TEAM* club = played->get_team(user->team_id);
    ASSERT_NE(club, nullptr);
    const std::vector<TEAM*> partners = shop_partner_teams(*club);
    ASSERT_GT(partners.size(), 1u);
    bool limited = false;
    for (int32_t i = 0; i < played->players.count && !limited; ++i) {
        auto* shopped = static_cast<PLAYER*>(played->players.get(i));
        if (!shopped || shopped->deleted || shopped->organization_id != club->team_id)
            continue;
        std::vector<std::vector<PLAYER*>> passing;
        for (TEAM* partner : partners) {
            passing.push_back(passing_candidates(*club, *partner, *shopped));
            limited = limited || passing.back().size() > size_t(SHOP_OFFERS_PER_TEAM);
        }
        if (!limited)
            continue;
        SCOPED_TRACE("shopped player " + std::to_string(shopped->id));
        const std::vector<PLAYER*> offers = field_shop_offers(*club, *shopped);
        std::vector<PLAYER*> expected;
        for (const std::vector<PLAYER*>& of_club : passing)
            expected.insert(expected.end(), of_club.begin(),
                            of_club.begin() + std::min<ptrdiff_t>(ptrdiff_t(of_club.size()), SHOP_OFFERS_PER_TEAM));
        EXPECT_EQ(offers, expected);
    }
    EXPECT_TRUE(limited) << "no club of the played league would give more than five players";
}

}  // namespace
