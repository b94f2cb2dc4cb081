/*
 * Drives the recap editor against a scheduled game and a small box score page on disk, and checks
 * what a save touches: the game's recap text, the page between its markers and the news messages.
 * The fixture writes a fresh page before each test, open() brings the dialog up as a popup and
 * close() takes it down again. Tests that press a button, which removes the popup, set the dialog
 * pointer to null themselves so that teardown has nothing left to remove.
 */
#include "pages/inplay_dialogs/edit_recap_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_pages_test_support.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"
#include "reports/box_score_recap.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "ui/framework/text_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace fs = std::filesystem;

namespace {

// The small real league's first game (Halifax at home against Boston's
// sub-league partner of the day) with a box score page holding the recap
// markers, and the installed templates.
class EditRecapDialog : public league_pages_test::LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        // The settings are global, so they are copied whole before the cache flag changes and put
        // back in TearDown; otherwise later tests would run with this one's value.
        saved_settings = gs_startup_settings;
        gs_startup_settings.cache_templates = true;
        TEMPLATES_ENGINE::set_templates_folder((fs::path(installed_data_path()) / "templates").c_str());
        const char* home = std::getenv("DUVA_HOME");
        // An empty DUVA_HOME counts as unset and falls back to /tmp. The folder is wiped before
        // use, so a page left by an aborted run cannot be read as this test's result.
        folder = fs::path(home && home[0] ? home : "/tmp") / "edit_recap_dialog";
        fs::remove_all(folder);
        fs::create_directories(folder);
        database->box_scores_folder = new FOLDER;
        ASSERT_TRUE(database->box_scores_folder->set_path_if_exists(folder.c_str()));
        // The page's file name is built from this game's id, so the game has to be found before
        // page_file() is first used below.
        game = static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.get(0));
        ASSERT_NE(game, nullptr);
        std::ofstream(page_file(), std::ios::binary)
            << "<html><body><p>Box score</p><!--RECAP_START--><!--RECAP_END--></body></html>\n";
    }
    void TearDown() override
    {
        // The dialog goes first, while the database, templates and settings it was opened under
        // are still in place.
        close();
        clear_templates();
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        gs_startup_settings = saved_settings;
        fs::remove_all(folder);
        LEAGUE_PAGES_BENCH::TearDown();
    }
    void open()
    {
        ASSERT_TRUE(open_edit_recap_dialog(game->game_id));
        // The opener reports only success, so the dialog is picked up as the newest popup; the
        // cast gives null if something else is on top.
        dialog = dynamic_cast<EDIT_RECAP_DIALOG*>(wm_state.popups.last());
        ASSERT_NE(dialog, nullptr);
        frames(3);
    }
    void close()
    {
        // The check lets close() run when the popup has already gone, as after a failed assertion
        // or a second call.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    fs::path page_file() const { return folder / ("game_box_" + std::to_string(game->game_id) + ".html"); }
    std::string page() const
    {
        std::ifstream in(page_file(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string club_name(int32_t team_id) const { return database->get_team(team_id)->get_team_name_alt(false); }

    STARTUP_SETTINGS saved_settings;
    fs::path folder;
    SCHEDULED_GAME* game = nullptr;
    EDIT_RECAP_DIALOG* dialog = nullptr;
};

TEST_F(EditRecapDialog, ANewRecapGoesIntoThePageWithLinksAndOutAsNews)
{
    open();
    ASSERT_NE(dialog->news_box, nullptr);
    // A game without a recap starts with the news box ticked, which is why the save below also
    // sends a message.
    EXPECT_TRUE(dialog->news_box->is_checked());
    type_into(dialog->headline_edit, "Late rally");
    const std::string home = club_name(game->home_team);
    const std::string away = club_name(game->away_team);
    dialog->text_box->set_text((home + " came back against " + away + ".").c_str());
    frames(2);
    // Counted just before the save, so one more afterwards means exactly one message went out, and
    // it is the last in the list.
    const int32_t messages = database->messages.count;

    press_dialog_button(dialog, "Save Recap");
    EXPECT_FALSE(wm_state.popups.contains(dialog));
    dialog = nullptr;

    // The game itself keeps only the headline; the body is found in the message and on the page.
    EXPECT_STREQ(game->recap_text.c_str(), "Late rally");
    ASSERT_EQ(database->messages.count, messages + 1);
    auto* news = static_cast<MAIL_MESSAGE*>(database->messages.get(database->messages.count - 1));
    EXPECT_EQ(news->importance, NEWS_IMPORTANCE);
    EXPECT_EQ(news->message_type, MAIL_TYPE_NEWS);
    EXPECT_EQ(news->sender_type, SENDER_NEWS);
    EXPECT_EQ(news->sender_id, game->home_team);
    EXPECT_STREQ(news->subject_text()->c_str(), "Late rally");
    const std::string body = news->body_text()->c_str();
    // The closing bracket is part of the search: without it, club 1 would also be found in a link
    // to club 12.
    EXPECT_NE(body.find(":team#" + std::to_string(game->home_team) + ">"), std::string::npos) << body;
    EXPECT_NE(body.find(":team#" + std::to_string(game->away_team) + ">"), std::string::npos) << body;

    const std::string written = page();
    // The same club is linked differently on the page, by file: club 5 would be teams/team_5.html.
    EXPECT_NE(written.find("teams/team_" + std::to_string(game->home_team) + ".html\">"), std::string::npos)
        << written;
    EXPECT_NE(written.find("Late rally"), std::string::npos);
    // What stood outside the markers has to survive the insertion.
    EXPECT_NE(written.find("<p>Box score</p>"), std::string::npos);
}

TEST_F(EditRecapDialog, AnExistingRecapIsEditedWithoutGoingOutAgain)
{
    const struct {
        const char* headline;
        // An ordinary headline opens with the box clear, while the one-character "X" still opens
        // with it ticked.
        bool ticked;
    } cases[] = {{"Old news", false}, {"X", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headline);
        ASSERT_TRUE(write_recap_into_box_scores(game->game_id, KELM_STRING(c.headline), KELM_STRING("Line one\nTwo")));
        open();
        EXPECT_STREQ(dialog->headline_edit->get_text(), c.headline);
        EXPECT_STREQ(dialog->text_box->get_text(), "Line one\nTwo");
        EXPECT_EQ(dialog->news_box->is_checked(), c.ticked);
        // Each pass closes its dialog, because open() takes the last popup and the next case
        // writes a new recap over this one.
        close();
    }
}

TEST_F(EditRecapDialog, CancelAfterTypingChangesNothing)
{
    // A known text is set beforehand, so a cancel that wrote either the typed headline or an empty
    // one would show.
    game->recap_text.set("Kept");
    const std::string before = page();
    const int32_t messages = database->messages.count;
    open();
    type_into(dialog->headline_edit, "Thrown away");
    press_dialog_button(dialog, "Cancel");
    EXPECT_FALSE(wm_state.popups.contains(dialog));
    dialog = nullptr;
    EXPECT_EQ(page(), before);
    EXPECT_STREQ(game->recap_text.c_str(), "Kept");
    EXPECT_EQ(database->messages.count, messages);
}

}  // namespace
