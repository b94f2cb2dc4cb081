// The manager's own pages over a league made through the new-game road and
// played for its days, the user named and handed one of its clubs through
// the model: his home with and without the club, his options as they are
// offered employed, unemployed and online without the rights, his notebook
// online, his career's achievements and transactions, and the
// commissioner's home with its Automator and the clubs' team exports. Each
// looks as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/staff/new_human_manager.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "pages/manager/manager_history_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_news_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

int32_t nine_in_the_morning()
{
    return 9;
}

class ManagerHomePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_home_page();
        register_manager_history_page();
        register_manager_news_page();
        saved_clock = commissioner_local_hour;
        commissioner_local_hour = &nine_in_the_morning;
        open_commissioner_home_next = false;
    }
    void TearDown() override
    {
        kit.reset();
        open_commissioner_home_next = false;
        commissioner_local_hour = saved_clock;
        current_league_id = 1;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The page league of the shape, its user named, born, of the league's
    // nation and reachable, and the first club of the league chosen for him
    // (not yet handed over).
    void build(const REPORT_LEAGUE_SHAPE& shape = REPORT_LEAGUE_SHAPE())
    {
        kit = page_test_league(shape);
        ASSERT_TRUE(kit);
        played = current_database;
        ASSERT_NE(played, nullptr);
        user = played->active_human_manager;
        ASSERT_NE(user, nullptr);
        ASSERT_LE(user->team_id, 0) << "the kit's user starts without a club";
        user->set_first_name(played, "Dana");
        user->set_last_name(played, "Quill");
        CALENDAR_DATE born;
        born.set_date(4, 1981, 12);
        ASSERT_TRUE(set_manager_birth_date(*played, *user, born));
        ASSERT_TRUE(set_manager_email(*user, "dana.quill@league.test"));
        ASSERT_TRUE(set_manager_nation(*played, *user, played->world->get_usa_nation_id()));
        for (int32_t i = 0; i < played->teams.count && !club; ++i)
            if (auto* team = static_cast<TEAM*>(played->teams.get(i));
                team && team->league_id == kit->league->league_id && !team->allstar_team)
                club = team;
        ASSERT_NE(club, nullptr);
        current_league_id = kit->league->league_id;
    }
    void hand_over_the_club()
    {
        ASSERT_EQ(assign_manager_to_team(*played, *user, club->team_id), MANAGER_TEAM_ASSIGNED);
        ASSERT_EQ(user->team_id, club->team_id);
    }
    // What the played days left for the screen (a notice and the page it
    // opens) is not these pictures' business; the new game's first screen
    // takes the first page offered, which is then left for the next.
    template <typename PAGE, typename... ARGS>
    PAGE* open(ARGS... args)
    {
        clear_frame_requests();
        status_notice = STATUS_NOTICE();
        if (!first_page_offered) {
            new PAGE(args...);
            settle();
            first_page_offered = true;
        }
        auto* page = new PAGE(args...);
        settle();
        return dynamic_cast<PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT))) == page ? page
                                                                                                         : nullptr;
    }
    MANAGER_HOME_PAGE* open_commissioner_home(int32_t commish_view)
    {
        clear_frame_requests();
        status_notice = STATUS_NOTICE();
        if (!first_page_offered) {
            new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_COMMISSIONER);
            settle();
            first_page_offered = true;
        }
        auto* page = new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_COMMISSIONER);
        page->commish_view = commish_view;
        settle();
        return dynamic_cast<MANAGER_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT))) == page
                   ? page
                   : nullptr;
    }
    static void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
        wm_current_area = WM_AREA_CONTENT;
    }
    // The first player of the club of the kind (a pitcher or not).
    PLAYER* player_of(const TEAM& team, bool pitcher, const PLAYER* besides = nullptr) const
    {
        for (int32_t i = 0; i < played->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(played->players.get(i));
            if (player && player != besides && player->team_id == team.team_id && (player->position == 1) == pitcher)
                return player;
        }
        return nullptr;
    }
    TEAM* other_club() const
    {
        for (int32_t i = 0; i < played->teams.count; ++i)
            if (auto* team = static_cast<TEAM*>(played->teams.get(i));
                team && team != club && team->league_id == club->league_id && !team->allstar_team)
                return team;
        return nullptr;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* played = nullptr;
    HUMAN_MANAGER* user = nullptr;
    TEAM* club = nullptr;
    bool first_page_offered = false;
    int32_t (*saved_clock)() = nullptr;
};

}  // namespace

// Without a club he is sent to the jobs; with it his home speaks of the
// season under way, and the public notes of the league's managers are his
// tasks beside it: another manager's, and his own with its "x".
TEST_F(ManagerHomePlayed, TheHomeLooksAsItsGoldensWithoutTheClubAndWithIt)
{
    build();
    NEW_MANAGER_CHOICES choices;
    choices.first_name = "Jean";
    choices.last_name = "Sansclub";
    choices.date_of_birth.set_date(9, 1975, 3);
    HUMAN_MANAGER* colleague = nullptr;
    ASSERT_EQ(create_human_manager(played, choices, &colleague), NEW_MANAGER_DONE);
    ASSERT_NE(colleague, nullptr);
    const CALENDAR_DATE today = played->world->current_date;
    ASSERT_NE(add_manager_note(*colleague, today, NOTE_TO_EVERYBODY), nullptr);
    ASSERT_TRUE(set_note_subject(*colleague, 0, "League meeting"));
    ASSERT_TRUE(set_note_text(*colleague, 0, "Friday at noon, in the press box."));

    ASSERT_NE(open<MANAGER_HOME_PAGE>(int32_t(MANAGER_HOME_VIEW_HOME)), nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_home_without_team", 0, 160, 1023, 719));

    hand_over_the_club();
    ASSERT_NE(add_manager_note(*user, today, NOTE_TO_LEAGUE, club->league_id), nullptr);
    ASSERT_TRUE(set_note_subject(*user, 0, "Trade talk"));
    auto* page = open<MANAGER_HOME_PAGE>(int32_t(MANAGER_HOME_VIEW_HOME));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->get_main_title(), "Dana Quill Home");
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_home_with_team", 0, 160, 1023, 719));
}

TEST_F(ManagerHomePlayed, TheOptionsLookAsTheirGoldensForEachManager)
{
    build();
    ASSERT_NE(open<MANAGER_HOME_PAGE>(int32_t(MANAGER_HOME_VIEW_OPTIONS)), nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_options_unemployed", 0, 160, 1023, 719));
    hand_over_the_club();
    ASSERT_NE(open<MANAGER_HOME_PAGE>(int32_t(MANAGER_HOME_VIEW_OPTIONS)), nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_options_employed", 0, 160, 1023, 719));
    ASSERT_FALSE(user->has_commissioner_rights());
    played->world->settings.online_league_mode = 1;
    ASSERT_NE(open<MANAGER_HOME_PAGE>(int32_t(MANAGER_HOME_VIEW_OPTIONS)), nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_options_online_without_rights", 0, 160, 1023, 719));
}

// The notebook of an online league: a note about one of his players, a
// note to his league with its reminder on, and a third.
TEST_F(ManagerHomePlayed, TheNotebookOnlineLooksAsItsGolden)
{
    build();
    hand_over_the_club();
    played->world->settings.online_league_mode = 1;
    const CALENDAR_DATE today = played->world->current_date;
    PLAYER* batter = player_of(*club, false);
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(add_player_note(*user, batter->id, &today, batter->get_full_name(false).c_str()), nullptr);
    ASSERT_NE(add_manager_note(*user, today), nullptr);
    ASSERT_TRUE(set_note_recipients(*user, 1, club->league_id));
    ASSERT_TRUE(set_note_reminder(*user, 1, true));
    ASSERT_NE(add_manager_note(*user, today), nullptr);
    auto* page = open<MANAGER_NEWS_PAGE>(int32_t(MANAGER_NEWS_TAB_NOTES), 1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selected_note_index, 1);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_notes_online", 0, 160, 1023, 719));
}

// He runs the club from the first game day: its games give him what they
// give (a winning streak), and a trade and a release of his are his
// transactions.
TEST_F(ManagerHomePlayed, TheCareerPagesLookAsTheirGoldens)
{
    build({.days = 0});
    hand_over_the_club();
    // The game days the league plays; a day that stops for a notice to him
    // (an injury of his club's) goes on once he has seen it, as it does at
    // the screen.
    int32_t stops = 0;
    for (int32_t day = 0; day < REPORT_LEAGUE_SHAPE().days; ++day) {
        status_notice.mode = 0;
        if (advance_world(played->world, false))
            continue;
        ASSERT_NE(status_notice.mode, 0) << "day " << day << " stopped without a notice";
        ASSERT_LT(++stops, 10) << "day " << day << ": " << status_notice.text.c_str();
        --day;
    }
    EXPECT_GT(user->achievements.count, 0) << "his club's games won him nothing";
    user->notify_achievements = 0;
    ASSERT_NE(open<MANAGER_HISTORY_PAGE>(int32_t(MANAGER_HISTORY_TAB_ACHIEVEMENTS)), nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_history_achievements", 0, 160, 1023, 719));

    TEAM* other = other_club();
    ASSERT_NE(other, nullptr);
    PLAYER* given = player_of(*club, false);
    PLAYER* taken = player_of(*other, false);
    ASSERT_TRUE(given && taken);
    TRADE trade;
    trade.team_id[0] = club->team_id;
    trade.team_id[1] = other->team_id;
    ASSERT_TRUE(trade.add_player(0, given->id));
    ASSERT_TRUE(trade.add_player(1, taken->id));
    trade.execute_trade();
    ASSERT_EQ(taken->team_id, club->team_id);
    PLAYER* released = player_of(*club, true);
    ASSERT_NE(released, nullptr);
    club->release_player(released, true);
    EXPECT_GE(user->gm_transactions.count, 3);
    ASSERT_NE(open<MANAGER_HISTORY_PAGE>(int32_t(MANAGER_HISTORY_TAB_TRANSACTIONS)), nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_history_transactions", 0, 160, 1023, 719));
}

// The commissioner of the online league: the Automator greets him in the
// morning, and the clubs' team exports tell which two clubs sent today's
// file.
TEST_F(ManagerHomePlayed, TheCommissionersHomeLooksAsItsGoldens)
{
    build();
    hand_over_the_club();
    played->world->settings.online_league_mode = 1;
    user->set_commissioner_mode(true);
    ASSERT_TRUE(user->has_commissioner_rights());
    MANAGER_HOME_PAGE* page = open_commissioner_home(COMMISH_VIEW_AUTOMATOR);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->automator_greeting_shown,
              "Good morning, Commissioner. Welcome to the Automator. What would you like to do today?");
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("commissioner_home_automator", 0, 160, 1023, 719));

    TEAM* other = other_club();
    ASSERT_NE(other, nullptr);
    for (TEAM* sender : {club, other})
        ASSERT_TRUE(export_team_file(sender)) << sender->name.c_str();
    ASSERT_NE(open_commissioner_home(COMMISH_VIEW_TEAM_EXPORTS), nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("commissioner_home_team_exports", 0, 160, 1023, 719));
}

