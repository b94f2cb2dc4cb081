/*
 * Drives the fictional player dialog against a small database with two leagues, calling its
 * callbacks directly instead of clicking. The fixture opens the dialog for league 2, and a helper
 * puts a count into the edit, sends the edit's code and then the Create code. Results are read
 * from the player count, the global status notice and the text of the last message box, so the
 * fixture resets the notice and that text before a test starts.
 */
#include "pages/setup_dialogs/create_player_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/ui_codes.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

std::string last_box;

class CreatePlayerDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        last_box.clear();
        // Answers a box with OK at once, so no test waits for input, and keeps the text for the
        // refusal test.
        set_message_box_answer_provider([](const char*, const char* text) {
            last_box = text ? text : "";
            return int(MESSAGE_BOX_ANSWER_OK);
        });
        status_notice = STATUS_NOTICE();
        database = new DATABASE("Create.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(3, 2024, 1);
        current_database = database;
        for (const auto& [id, name, level] :
             {std::tuple{1, "Continental Baseball League", 1}, std::tuple{2, "Harbor Valley League", 3}}) {
            auto* league = new LEAGUE;
            league->league_id = id;
            league->name.set(name);
            league->league_level = uint8_t(level);
            database->world->leagues.add(league);
        }
        // A fixed seed makes the random draws repeat from run to run.
        duva_srand(5);
        ASSERT_TRUE(open_create_player_dialog(2));
        dialog = dynamic_cast<CREATE_PLAYER_DIALOG*>(wm_state.popups.last());
        ASSERT_NE(dialog, nullptr);
        frames(3);
    }
    void TearDown() override
    {
        // The dialog goes first, while the database it was opened on is still alive and current.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        delete database;
        current_database = nullptr;
        status_notice = STATUS_NOTICE();
        set_message_box_answer_provider(nullptr);
        SKINNED_BENCH::TearDown();
    }
    // Gives back what the Create code returns: the rebuild result when players were made, 0 when
    // the count was refused.
    int32_t create_with_count(const char* count)
    {
        dialog->count_edit->set_text(count);
        // The count's code is sent by hand, so the dialog takes up the new text before Create asks
        // for it.
        dialog->handle(dialog->count_edit, CREATE_PLAYER_CODE_COUNT, 0);
        return CREATE_PLAYER_DIALOG::handle_callback(dialog->create_button, dialog, CREATE_PLAYER_CODE_CREATE);
    }

    DATABASE* database = nullptr;
    CREATE_PLAYER_DIALOG* dialog = nullptr;
};

TEST_F(CreatePlayerDialog, OffersFullyDevelopedPlayersForTheOpenersLeague)
{
    EXPECT_EQ(dialog->choices.development, 3);
    EXPECT_EQ(dialog->choices.league_id, 2);
}

TEST_F(CreatePlayerDialog, TwelvePlayersAreReportedInTheAttentionMessage)
{
    const int32_t before = database->players.count;
    EXPECT_EQ(create_with_count("12"), WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
    EXPECT_EQ(database->players.count, before + 12);
    ASSERT_EQ(status_notice.mode, 1);
    const std::string text = status_notice.text.c_str();
    EXPECT_EQ(text.rfind("Created: ", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 4), "....") << text;

    // A message already waiting is not replaced.
    status_notice = STATUS_NOTICE();
    set_status_notice(1, "The draft is today.", 0, 0);
    EXPECT_EQ(create_with_count("1"), WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
    EXPECT_STREQ(status_notice.text.c_str(), "The draft is today.");
}

TEST_F(CreatePlayerDialog, ACountOutsideOneToFiveHundredIsRefused)
{
    const int32_t before = database->players.count;
    // The nearest values outside the range are 0 and 501; "12x" shows that a leading number is not
    // enough, and "" that nothing typed does not count as one.
    for (const char* typed : {"0", "-3", "501", "ten", "12x", ""}) {
        last_box.clear();
        EXPECT_EQ(create_with_count(typed), 0) << typed;
        EXPECT_EQ(last_box, "Please enter a number of players from 1 to 500.") << typed;
    }
    EXPECT_EQ(database->players.count, before);
    EXPECT_EQ(status_notice.mode, 0);
    EXPECT_TRUE(wm_state.popups.contains(dialog));
}

}  // namespace
