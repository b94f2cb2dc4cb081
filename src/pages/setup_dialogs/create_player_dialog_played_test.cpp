// The Create Fictional Player dialog over the free agents of a league made
// through the new-game road and played for a few weeks, opened by the
// commissioner's button: it offers players for the page's league and looks
// as its golden picture.

#include "pages/setup_dialogs/create_player_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "pages/transactions/transactions_played_fixture.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/wm_manager.h"

namespace {

using transactions_played_test::TRANSACTIONS_PLAYED;

class CreatePlayerDialogPlayed : public TRANSACTIONS_PLAYED {
protected:
    void TearDown() override
    {
        while (wm_state.popups.count() > 0)
            wm_remove_popup(nullptr, wm_state.popups.at(0), true);
        user->set_commissioner_mode(false);
        TRANSACTIONS_PLAYED::TearDown();
    }
};

TEST_F(CreatePlayerDialogPlayed, TheCommissionersButtonOpensItForTheLeague)
{
    user->set_commissioner_mode(true);
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_FREE_AGENTS);
    ASSERT_NE(page->panel_frame, nullptr);
    WM_BUTTON* create = nullptr;
    for (WM_SCREEN_OBJECT* object : page->panel_frame->toolbar_objects)
        if (auto* button = dynamic_cast<WM_BUTTON*>(object);
            button && button->get_text() && std::string(button->get_text()) == "CREATE FICTIONAL PLAYER")
            create = button;
    ASSERT_NE(create, nullptr);
    click_centre(create);
    settle();
    auto* dialog = dynamic_cast<CREATE_PLAYER_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->choices.league_id, league->league_id);
    wm_test::WM_TEST_BENCH::move_mouse(0, 0);
    settle();
    EXPECT_TRUE(dialog_test::snapshot("create_player_dialog", dialog_test::rect_of(dialog)));
}

}  // namespace
