// The manager's mailbox over a league made through the new-game road and
// played for a few weeks: a trade one of its clubs proposes to the user's
// club, in the letter the model writes for it, and the question of one of
// the installed storylines with its reply buttons. Each looks as its golden
// picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/mail/mail_message.h"
#include "model/mail/trade_letters.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_start.h"
#include "model/text/storyline_xml.h"
#include "pages/manager/manager_news_page.h"
#include "platform/folder.h"
#include "pages/pages.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

std::vector<std::string> menu_items(const WM_MENU* menu)
{
    std::vector<std::string> texts;
    for (int32_t i = 0; menu && menu->popup && i < 20; ++i)
        if (WM_BUTTON* item = menu->popup->get_item(i))
            texts.push_back(item->get_text());
    return texts;
}

class ManagerNewsPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_pages();  // the program's own registrations, the mailbox's among them
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape());
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        played = current_database;
        user = played->active_human_manager;
        ASSERT_NE(user, nullptr);
        club = played->get_team(user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        ASSERT_EQ(assign_manager_to_team(*played, *user, club->team_id), MANAGER_TEAM_ASSIGNED);
        current_league_id = club->league_id;
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the mail.
        clear_frame_requests();
        status_notice = STATUS_NOTICE();
        new MANAGER_NEWS_PAGE();
        settle();
    }
    void TearDown() override
    {
        kit.reset();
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
    MANAGER_NEWS_PAGE* open_mail(int32_t selected)
    {
        // A new letter's notice would open a page of its own.
        status_notice = STATUS_NOTICE();
        auto* page = new MANAGER_NEWS_PAGE();
        page->selected_message_id = selected;
        settle();
        return page;
    }
    // The club's first player who is on its major-league roster.
    PLAYER* player_of(const TEAM& team) const
    {
        for (int32_t i = 0; i < played->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(played->players.get(i));
            if (player && player->team_id == team.team_id)
                return player;
        }
        return nullptr;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* played = nullptr;
    HUMAN_MANAGER* user = nullptr;
    TEAM* club = nullptr;
};

// Another club of the league offers one of its players for one of the
// user's: the letter the model writes is answered from the Respond menu.
TEST_F(ManagerNewsPlayed, ATradeOfferFromAnotherClubLooksAsItsGolden)
{
    TEAM* other = nullptr;
    for (int32_t i = 0; i < played->teams.count && !other; ++i) {
        auto* team = static_cast<TEAM*>(played->teams.get(i));
        if (team && team != club && team->league_id == club->league_id && !team->allstar_team)
            other = team;
    }
    ASSERT_NE(other, nullptr);
    PLAYER* offered = player_of(*other);
    PLAYER* asked = player_of(*club);
    ASSERT_TRUE(offered && asked);
    auto* trade = new TRADE();
    trade->team_id[0] = other->team_id;
    trade->team_id[1] = club->team_id;
    ASSERT_TRUE(trade->add_player(0, offered->id));
    ASSERT_TRUE(trade->add_player(1, asked->id));
    trade->proposed = 1;
    played->add_trade(trade);
    const int32_t before = played->messages.count;
    compose_trade_proposal(other, club, trade);
    ASSERT_EQ(played->messages.count, before + 1);
    const auto* letter = static_cast<const MAIL_MESSAGE*>(played->messages.get(played->messages.count - 1));
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->trade_id, trade->trade_id);

    MANAGER_NEWS_PAGE* page = open_mail(letter->message_id);
    ASSERT_NE(page->respond_menu, nullptr);
    EXPECT_TRUE(page->respond_menu->enabled);
    EXPECT_EQ(menu_items(page->respond_menu),
              (std::vector<std::string>{"Complete Trade", "Reject Trade", "Discuss Trade"}));
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_news_trade_offer_played", 0, 160, 1023, 719));
}

// An installed storyline whose first letter asks the user: its replies are
// the buttons under the letter.
TEST_F(ManagerNewsPlayed, AStorylinesQuestionLooksAsItsGolden)
{
    STORYLINE_ENGINE* engine = played->storyline_engine;
    ASSERT_NE(engine, nullptr);
    // The storylines the program installs, as a new game's first load reads
    // them; the kit's league is made with them off.
    played->set_storylines_enabled(true);
    FOLDER installed;
    ASSERT_TRUE(installed.set_path_if_exists((installed_data_path() + "/storylines").c_str()));
    ASSERT_TRUE(import_storylines_from_folder(&installed, engine));
    check_storylines(engine);
    // The first storyline whose first article is followed by replies.
    STORYLINE* asking = nullptr;
    std::vector<std::string> replies;
    for (int32_t s = 0; s < engine->storylines.count && !asking; ++s) {
        auto* storyline = static_cast<STORYLINE*>(engine->storylines.get(s));
        for (int32_t a = 0; storyline && a < storyline->articles.count && !asking; ++a) {
            const auto* first = static_cast<const STORYLINE_ARTICLE*>(storyline->articles.get(a));
            if (!first || !first->previous_ids.empty())
                continue;
            replies.clear();
            for (int32_t b = 0; b < storyline->articles.count; ++b) {
                const auto* next = static_cast<const STORYLINE_ARTICLE*>(storyline->articles.get(b));
                if (next && next->has_previous(first->id) && !next->reply.is_empty())
                    replies.push_back(next->reply.c_str());
            }
            if (replies.size() >= 2)
                asking = storyline;
        }
    }
    ASSERT_NE(asking, nullptr) << "no installed storyline asks a question of " << engine->storylines.count;
    const int32_t before = played->messages.count;
    // Started for the user's club, whatever its record: the letter is his.
    engine->forced_storyline = asking;
    played->ignore_storyline_conditions = 1;
    const bool started = start_storyline_for_event(played, 0, played->get_league(club->league_id), club,
                                                   DATA_OBJECT_TEAM);
    engine->forced_storyline = nullptr;
    played->ignore_storyline_conditions = 0;
    ASSERT_TRUE(started);
    ASSERT_GT(played->messages.count, before);
    const auto* letter = static_cast<const MAIL_MESSAGE*>(played->messages.get(played->messages.count - 1));
    ASSERT_NE(letter, nullptr);
    EXPECT_GE(letter->ongoing_story_id, 0);

    MANAGER_NEWS_PAGE* page = open_mail(letter->message_id);
    ASSERT_NE(page->reply_grid, nullptr);
    std::string buttons;
    for (const std::string& reply : replies)
        buttons += (buttons.empty() ? "" : "|") + reply;
    EXPECT_EQ(rows_of(page->reply_grid), (std::vector<std::string>{"Please select your reply:", buttons}));
    // A reply longer than an even share of the row still reads whole.
    for (size_t i = 0; i < replies.size(); ++i) {
        const WM_SCREEN_OBJECT* button = page->reply_grid->get_cell_object(GRID_COLUMN{int32_t(i)}, GRID_ROW{1});
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->width, wm_wanted_width(button)) << replies[i];
    }
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("manager_news_story_question_played", 0, 160, 1023, 719));
}

}  // namespace
