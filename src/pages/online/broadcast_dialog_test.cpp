/*
 * Runs the broadcast options dialog over a world built by hand in memory and checks what it shows,
 * what its fields store and where its upload test puts the page. The fixture replaces the message
 * box with a recorder, so a test reads each warning from a shared list. Tests choose a list item,
 * or set a widget and call the handler with that widget's code, then read the world's settings
 * back. The startup settings and the box answers are process-wide, so the teardown restores the
 * one and clears the other.
 */
#include "pages/online/broadcast_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "online/ftp_test_server_test_support.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

std::vector<std::pair<std::string, std::string>> boxes;

// Stands in the place of the real message box and answers OK at once. A null title or text is
// recorded as an empty string, because a std::string cannot be built from a null pointer.
int record_box(const char* title, const char* text)
{
    boxes.emplace_back(title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

class BroadcastDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        saved = gs_startup_settings;
        gs_startup_settings.ftp_timeout_ms = 5000;
        database = new DATABASE("Live.lg");
        world = database->world = new WORLD(database);
        // The deleted league sits in the middle on purpose of the index checks: the dialog's box
        // at index 1 then belongs to the league at index 2 in the world.
        for (const auto& [id, name, deleted] : {std::tuple{1, "Valley League", false},
                                                std::tuple{2, "Old Coast League", true},
                                                std::tuple{3, "Hill Country League", false}}) {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->name.set(name);
            league->deleted = deleted;
            world->leagues.add(league);
        }
        world->ftp_report_upload.remote_folder.set("/www/league");
        world->ftp_report_upload.files_url.set("http://league.example.org/reports");
        world->settings.box_scores_from = SCOPE_NONE;  // the game setup makes no box scores
        world->settings.broadcast_box_scores = 1;
        boxes.clear();
        // Goes in before the dialog is built, so a box raised by the constructor would be recorded
        // as well.
        set_message_box_answer_provider(record_box);
        dialog = new BROADCAST_DIALOG(world);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
    }
    void TearDown() override
    {
        // The dialog goes before the database, because it only borrows the world and must not
        // outlive it.
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        set_message_box_answer_provider(nullptr);
        delete database;
        gs_startup_settings = saved;
        SKINNED_BENCH::TearDown();
    }

    STARTUP_SETTINGS saved;
    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    BROADCAST_DIALOG* dialog = nullptr;
};

TEST_F(BroadcastDialog, ShowsTheOptionsAndWhereTheReportWillBe)
{
    ASSERT_NE(dialog->box_scores_list, nullptr);
    EXPECT_EQ(dialog->box_scores_list->selected_value, 0) << "no box score pages: no box scores";
    EXPECT_EQ(dialog->league_boxes.size(), 2u) << "the deleted league is left out";
    ASSERT_NE(dialog->address_label, nullptr);
    EXPECT_STREQ(dialog->address_label->get_text(), "http://league.example.org/reports/real_time_sim/index.html");
}

TEST_F(BroadcastDialog, OkStoresTheChoicesWithTheIntervalInBounds)
{
    choose_list_item(dialog->box_scores_list, "Yes");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "Warning");
    EXPECT_EQ(boxes[0].second,
              "Box scores are disabled in Game Setup. DUVA will upload empty pages unless you activate the box scores.");
    choose_list_item(dialog->status_list, "ACTIVATED");
    struct CASE {
        const char* typed;
        uint32_t stored;
    };
    // Values below 10 and text without a number are stored as 10, values above 600 as 600, and 90
    // passes unchanged. Each round starts from 60, so a press that stored nothing would fail the
    // comparison.
    const CASE cases[] = {{"0", 10}, {"5", 10}, {"x", 10}, {"1000", 600}, {"90", 90}};
    for (const CASE& each : cases) {
        world->settings.broadcast_interval = 60;
        dialog->interval_field->set_text(each.typed);
        dialog->press_ok();
        EXPECT_EQ(world->settings.broadcast_interval, each.stored) << each.typed;
    }
    EXPECT_EQ(world->settings.broadcast_enabled, 1);
    EXPECT_EQ(world->settings.broadcast_box_scores, 1) << "the warning is only a warning";
    EXPECT_EQ(BROADCAST_DIALOG::handle_callback(dialog, dialog, BROADCAST_OK), WM_RESULT_REMOVE_POPUP);
}

TEST_F(BroadcastDialog, TargetPathAndLeaguesChangeAtOnce)
{
    // The handler is called by hand with the field's own code, so the test does not depend on
    // set_text() reporting a change.
    dialog->target_field->set_text("live");
    dialog->handle(dialog->target_field, BROADCAST_TARGET_FIELD);
    EXPECT_STREQ(world->settings.broadcast_target_path.c_str(), "live");
    EXPECT_STREQ(dialog->address_label->get_text(),
                 "http://league.example.org/reports/live/real_time_sim/index.html");

    WM_CHECK_BOX* hill = dialog->league_boxes[1];
    hill->set_checked(true);
    dialog->handle(hill, BROADCAST_FIRST_LEAGUE + 1);
    EXPECT_EQ(static_cast<LEAGUE*>(world->leagues.get(2))->rts_broadcast, 1);
    EXPECT_EQ(static_cast<LEAGUE*>(world->leagues.get(0))->rts_broadcast, 0);
    // Cancel keeps what changed at once.
    EXPECT_EQ(dialog->handle(dialog, BROADCAST_CANCEL), WM_RESULT_REMOVE_POPUP);
    EXPECT_STREQ(world->settings.broadcast_target_path.c_str(), "live");
}

TEST_F(BroadcastDialog, TheTestUploadsIntoTheReportFoldersRealTimeSim)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    FTP_SETTINGS& ftp = world->ftp_report_upload;
    ftp.host.set("127.0.0.1");
    ftp.user.set(server.options.user.c_str());
    ftp.password.set(server.options.password.c_str());
    ftp.port = server.port;
    ftp.remote_folder.set("/www");
    // The test page comes from the user's templates.
    const std::filesystem::path custom = server.folder / "custom";
    std::filesystem::create_directories(custom / "templates");
    std::ofstream(custom / "templates" / "test_page.tpl") << "<p>Test page</p>";
    // Points the template lookup at the folder written above. It has to be set before the test
    // upload, which needs the page.
    set_macro("$MYCUSTDATA", custom);
    dialog->test_broadcast();
    EXPECT_TRUE(std::filesystem::exists(server.root / "www" / "real_time_sim" / "index.html"))
        << "an empty target path is the report folder itself";
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().first, "Open test page");
    EXPECT_STREQ(ftp.remote_folder.c_str(), "/www") << "the test runs on a copy";
}

}  // namespace
