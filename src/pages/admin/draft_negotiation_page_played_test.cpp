// The draft negotiation page over a league made through the new-game road
// and played for a few weeks, with the installed world: the user's club
// takes two amateurs the game made in a first-year draft run by the model,
// offers terms to one, and the page looks as its golden picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/draftee_offers.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_settings.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "pages/admin/draft_negotiation_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace fs = std::filesystem;

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class DraftNegotiationPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_draft_negotiation_page();
    }
    void TearDown() override
    {
        current_draft_league_id = 0;
        register_page_class(DRAFT_NEGOTIATION_PAGE_ID, nullptr);
        register_page_constructor(DRAFT_NEGOTIATION_PAGE_ID, nullptr);
        CONTENT_PAGE_BENCH::TearDown();
    }
};

TEST_F(DraftNegotiationPagePlayed, TheClubsTwoPicksAndTheOfferToOne)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    TEAM* club = played->get_team(user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    user->team_id = club->team_id;
    club->human_id = user->id;
    LEAGUE* league = played->get_league(club->league_id);
    ASSERT_NE(league, nullptr);
    // The installed world, so the amateurs are born in its nations.
    FOLDER custom;
    ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false));
    fs::copy(fs::path(installed_data_path()) / "database", fs::path(custom.get_file_path("database")),
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    ASSERT_TRUE(reload_world_xml(played->world, true));

    // A first-year draft of three rounds with signing-bonus talks, of
    // amateurs the game makes; the model makes every pick, the user's club
    // takes the one its scouting director suggests in the first two rounds
    // (every pick moves the draft on by itself).
    current_draft_league_id = league->league_id;
    league->next_draft_type = DRAFT_TYPE_FIRST_YEAR;
    league->advanced_draftee_signing = 1;
    DRAFT* draft = league->amateur_draft;
    ASSERT_NE(draft, nullptr);
    draft->league_id = league->league_id;
    draft->draft_type = DRAFT_TYPE_FIRST_YEAR;
    draft->rounds = 3;
    draft->create_draft_order();
    draft->current_round = 1;
    draft->current_pick = 1;
    duva_srand(43);
    for (int32_t i = 0; i < 24; ++i) {
        PLAYER* amateur = create_random_player(0, played, league, CREATED_AMATEUR, 0, 0, 0, false, true);
        ASSERT_NE(amateur, nullptr);
        played->add_player(amateur);
    }
    draft->build_eligible_player_list();
    // Their bonus demands, as the rules view's command works them out.
    recalculate_draftee_bonus_demands({league});
    std::vector<PLAYER*> picks;
    for (int32_t guard = 0; guard < 40 && picks.size() < 2 && !draft->finished; ++guard) {
        if (draft->get_current_team_id() == club->team_id) {
            const int32_t id = draft->suggest_player();
            ASSERT_GT(id, 0);
            ASSERT_TRUE(draft->draft_player_by_id(id));
            picks.push_back(played->get_player(id));
        } else {
            draft->make_computer_pick();
        }
    }
    ASSERT_EQ(picks.size(), 2u);
    ASSERT_EQ(club->unsigned_draft_picks.count, 2) << "with talks on, a pick waits to sign";
    PLAYER* talked_to = picks[1];
    ASSERT_NE(talked_to, nullptr);
    ASSERT_TRUE(set_draftee_offer_terms(*club, *talked_to, {talked_to->amateur_value / 2, false, 0, 0}));

    // The new game left its first screen waiting for the content area.
    clear_frame_requests();
    new DRAFT_NEGOTIATION_PAGE();
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    auto* page = new DRAFT_NEGOTIATION_PAGE();
    page->player_id = talked_to->id;
    show(page);
    for (int32_t i = 0; i < 2; ++i)
        WM_TEST_BENCH::frame();
    wm_current_area = WM_AREA_CONTENT;
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("draft_negotiation_page", 0, 160, 1023, 719));
}

}  // namespace
