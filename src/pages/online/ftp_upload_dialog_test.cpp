#include "pages/online/ftp_upload_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"
#include "online/report_transfer.h"
#include "reports/reports_set.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/help/help_page.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace {

std::vector<std::pair<std::string, std::string>> boxes;

int record_box(const char* title, const char* text)
{
    boxes.emplace_back(title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

constexpr int32_t PAGE_CODE = -1;
constexpr int32_t CLOSE_CODE = -2;

TEST(FtpUploadDays, TypedDaysOutsideTheRangeMeanEveryDay)
{
    const std::vector<std::pair<const char*, int32_t>> cases = {
        {"7", 7}, {"0", 0}, {"5000", 5000}, {"-3", 0}, {"6000", 0}, {"", 0}, {"12x", 0}, {"99999999999999", 0},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(parse_days_back(typed), stored) << typed;
}

class FtpUploadDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        boxes.clear();
        set_message_box_answer_provider(record_box);
        earlier = current_database;
        database = new DATABASE("Reports.lg");
        database->world = new WORLD(database);
        current_database = database;
    }
    void TearDown() override
    {
        if (dialog != nullptr && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        current_database = earlier;
        delete database;
        set_message_box_answer_provider(nullptr);
        SKINNED_BENCH::TearDown();
    }
    // The dialog with a league entry per name, as the stored set gives them.
    FTP_UPLOAD_DIALOG* open(const std::vector<const char*>& leagues)
    {
        dialog = new FTP_UPLOAD_DIALOG(nullptr, CLOSE_CODE, "Create Reports & FTP Upload", nullptr, "Next page",
                                       PAGE_CODE, "Close", FTP_UPLOAD_INTERACTIVE, false);
        for (const char* name : leagues) {
            auto* entry = new REPORTS_SET_LEAGUE();
            entry->league_name.set(name);
            dialog->set->leagues.add(entry);
            dialog->entries.push_back(entry);
        }
        dialog->rebuild_requested = 1;
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(4);
        return dialog;
    }
    WM_BUTTON* button(const char* caption) const
    {
        for (WM_GRID* grid : {dialog->leagues_grid, dialog->page_grid}) {
            if (grid == nullptr)
                continue;
            for (int32_t r = 0; r < grid->row_count; ++r)
                for (int32_t c = 0; c < 8; ++c)
                    if (auto* b = dynamic_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                        if (std::string(b->get_text()) == caption)
                            return b;
        }
        return nullptr;
    }
    bool enabled(const char* caption) const
    {
        WM_BUTTON* found = button(caption);
        EXPECT_NE(found, nullptr) << caption;
        return found && found->enabled;
    }
    WM_CHECK_BOX* league_box(int32_t entry, int32_t column) const
    {
        return static_cast<WM_CHECK_BOX*>(dialog->entries[size_t(entry)]->dialog_widgets[column]);
    }
    std::string status() const { return dialog->status_label ? dialog->status_label->get_text() : ""; }

    DATABASE* database = nullptr;
    DATABASE* earlier = nullptr;
    FTP_UPLOAD_DIALOG* dialog = nullptr;
};

TEST_F(FtpUploadDialog, TheLeagueTableOffersAllAndNoneOnlyForSeveralLeagues)
{
    open({"Northern League", "Coastal League"});
    ASSERT_NE(button("All"), nullptr);
    ASSERT_NE(button("None"), nullptr);
    EXPECT_TRUE(dialog_test::snapshot("ftp_upload_dialog_selection", dialog_test::rect_of(dialog)));

    // "None" under News clears that column in both leagues; a box click sets
    // one switch of one league.
    click_centre(button("None"));
    frames(2);
    EXPECT_FALSE(league_box(0, 1)->is_checked());
    EXPECT_EQ(dialog->entries[1]->report_kinds[1], 0);
    click_centre(league_box(1, 1));
    frames(2);
    EXPECT_EQ(dialog->entries[1]->report_kinds[1], 1);
    EXPECT_EQ(dialog->entries[0]->report_kinds[1], 0);

    press_dialog_button(dialog, "Close");
    dialog = nullptr;
    open({"Only League"});
    EXPECT_EQ(button("All"), nullptr);
    EXPECT_EQ(button("None"), nullptr);
}

TEST_F(FtpUploadDialog, UploadButtonsWaitForTheirReportsAndArchives)
{
    open({"Northern League"});
    press_dialog_button(dialog, "Next page");
    frames(2);
    ASSERT_EQ(dialog->page, 1);
    for (const char* caption : {"Upload report files now", "Create archive", "Create archive for PHP/MySQL",
                                "Copy files now", "Upload archive", "Upload archive to MySQL database"})
        EXPECT_FALSE(enabled(caption)) << caption;
    for (const char* caption : {"Select folder", "Log date & time", "Reset date & time"})
        EXPECT_TRUE(enabled(caption)) << caption;

    // Reports made and only the PHP archive: its upload may go, the plain
    // archive's not, and a page switch keeps it so.
    dialog->reports_created = true;
    dialog->files.php_archive_created = true;
    dialog->toggle_page();
    frames(2);
    EXPECT_EQ(dialog->page, 0);
    press_dialog_button(dialog, "Next page");
    frames(2);
    EXPECT_TRUE(enabled("Upload report files now"));
    EXPECT_TRUE(enabled("Upload archive to MySQL database"));
    EXPECT_FALSE(enabled("Upload archive"));
    EXPECT_FALSE(enabled("Copy files now")) << "no folder to copy into";
    EXPECT_TRUE(dialog_test::snapshot("ftp_upload_dialog_upload", dialog_test::rect_of(dialog)));
}

TEST_F(FtpUploadDialog, TheArchiveModeLeadsWithTheArchiveRows)
{
    database->world->settings.report_upload_method = FTP_UPLOAD_ARCHIVE;
    open({"Northern League"});
    dialog->toggle_page();
    frames(2);
    auto* first = dynamic_cast<WM_BUTTON*>(dialog->page_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}));
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->get_text(), "Create archive");
}

TEST_F(FtpUploadDialog, AnUploadStartsOnlyAfterTheWaitingMessageWasShown)
{
    database->world->ftp_report_upload.host.set("");
    open({"Northern League"});
    dialog->reports_created = true;
    dialog->toggle_page();
    frames(2);
    FTP_UPLOAD_DIALOG::handle_callback(button("Upload report files now"), dialog, FTP_UPLOAD_CODE_UPLOAD_FILES);
    EXPECT_EQ(dialog->file_delay, 1) << "the click only arms the start";
    frames(1);
    EXPECT_EQ(status(), "Please wait, connecting to server...");
    frames(1);
    EXPECT_TRUE(boxes.empty()) << "the waiting message stays a frame more";
    frames(1);
    // No host in the league's settings: the start is refused with a box.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().first, "Cannot start FTP Upload") << boxes.front().second;
    EXPECT_EQ(dialog->file_delay, 0);
    ASSERT_NE(dialog->transfer, nullptr);
    EXPECT_FALSE(dialog->transfer->running);
}

TEST_F(FtpUploadDialog, LoggingTheDateSaysSoOnlyWhenItWasStored)
{
    open({"Northern League"});
    dialog->toggle_page();
    frames(2);
    // Without a settings folder nothing can be stored.
    click_centre(button("Log date & time"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second.find("DUVA updated"), std::string::npos) << boxes[0].second;

    database->settings_folder = new FOLDER();
    ASSERT_TRUE(database->settings_folder->set_path_if_exists(root.c_str()));
    click_centre(button("Log date & time"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].second.rfind("DUVA updated the current date & time", 0), 0u) << boxes[1].second;
}

TEST_F(FtpUploadDialog, F1OpensTheDialogsOwnHelp)
{
    open({"Northern League"});
    const int32_t before = last_help_page_request.count;
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, before + 1);
    EXPECT_TRUE(last_help_page_request.topic == FTP_UPLOAD_DIALOG_ID ||
                last_help_page_request.value == FTP_UPLOAD_DIALOG_ID);
    EXPECT_TRUE(wm_state.popups.contains(dialog)) << "the key does not reach the base dialog";
}

}  // namespace
