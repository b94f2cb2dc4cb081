// The database information page's export into a live MariaDB server (the
// test server of tools/mariadb-test-server): through the connection dialog
// to the engine and the box with the statement counts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/mariadb_test_support.h"
#include "pages/admin/database_info_page.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Joins the page bench with a login to the test server. The admin connection is the test's own,
// apart from the one the page opens, and serves to empty the database and to look at the result.
class MariaDbDatabaseInfoExport : public CONTENT_PAGE_BENCH, protected MARIADB_TEST_LOGIN {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_MARIADB_TEST_SERVER();
        CONTENT_PAGE_BENCH::SetUp();
        admin.open(socket, user, password, database_name, 0);
        ASSERT_NE(admin.handle, nullptr) << admin.last_message;
        // Tables left by an earlier run would make the final table count pass without any export.
        drop_tables();
        register_database_info_page();
        database->league_name.set("Find");
        database->is_open = 1;
        const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "mariadb_database_info";
        // A fresh tree for each run; copy_file below would also throw if program_keys.cfg were
        // still there.
        std::filesystem::remove_all(root);
        for (const char* sub : {"app", "prefs", "Find.lg/settings", "Find.lg/import_export"})
            std::filesystem::create_directories(root / sub);
        // DUVA_TESTDATA must be set, as its value goes straight into a path; the data folder is
        // reached two levels above it.
        std::filesystem::copy_file(std::filesystem::path(std::getenv("DUVA_TESTDATA")) / ".." / ".." / "data" /
                                       "program_keys.cfg",
                                   root / "app" / "program_keys.cfg");
        ASSERT_TRUE(app_folder.set_path_if_exists((root / "app").c_str()));
        add_path_macro("$MYAPPDATA", &app_folder);
        ASSERT_TRUE(prefs_folder.set_path_if_exists((root / "prefs").c_str()));
        add_path_macro("$MYPREFDATA", &prefs_folder);
        database->league_folder = new FOLDER;
        ASSERT_TRUE(database->league_folder->set_path_if_exists((root / "Find.lg").c_str()));
        database->settings_folder = new FOLDER;
        ASSERT_TRUE(database->settings_folder->set_path_if_exists((root / "Find.lg/settings").c_str()));
        database->import_export_folder = new FOLDER;
        ASSERT_TRUE(database->import_export_folder->set_path_if_exists((root / "Find.lg/import_export").c_str()));
        // Needs the settings folder, so it comes after the folders are in place.
        database->settings_file = new CONFIG_FILE(database->settings_folder, "db.cfg", true);
        database->settings_file->load_cache(false);
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown after a skipped or failed SetUp too, so neither the connection
        // nor the database is taken for granted.
        if (admin.handle)
            drop_tables();
        if (database) {
            database->is_open = 0;
            CONTENT_PAGE_BENCH::TearDown();
        }
    }
    // Drops every table in the login's database, whoever made it, so that database must serve
    // tests only. The names are quoted in backticks in case one is a reserved word. A failed
    // listing leaves everything as it is.
    void drop_tables()
    {
        MYSQL_RESULT tables;
        if (!admin.run_mysql_query("SHOW TABLES", &tables))
            return;
        for (int32_t r = 0; r < tables.row_count; r++)
            admin.run_mysql_query((std::string("DROP TABLE IF EXISTS `") + tables.cell(r, 0) + "`").c_str());
    }
    // Returns title and text of the topmost message box, joined by "|", and closes it. An empty
    // string means that the topmost popup is no message box. The text is copied before the box is
    // removed.
    static std::string take_box()
    {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        if (!box)
            return "";
        std::string shown = std::string(box->get_title()) + "|" + (box->text_box ? box->text_box->get_text() : "");
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], box, true);
        return shown;
    }
    FOLDER app_folder;
    FOLDER prefs_folder;
};

// Walks the user's way: export command, connection dialog, OK, result box. The page does its work
// in monitor, so the test calls it once to get the dialog and once more after OK to get the
// outcome.
TEST_F(MariaDbDatabaseInfoExport, TheExportWritesTheGameAndCountsItsStatements)
{
    ASSERT_EQ(create_page_from_arguments(DATABASE_INFO_PAGE_ID, nullptr, 0), PAGE_CREATED);
    auto* page = dynamic_cast<DATABASE_INFO_PAGE*>(
        static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data));
    ASSERT_NE(page, nullptr);
    show(page);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_EXPORT_MYSQL, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->monitor(), 0);
    auto* dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->fields.count, 5);
    // The order must match the dialog's fields, which are filled by index.
    const std::vector<std::string> typed = {socket, "3306", database_name, user, password};
    for (int32_t i = 0; i < 5; i++)
        static_cast<MULTI_TEXT_FIELD*>(dialog->fields.data[i])->edit->set_text(typed[size_t(i)].c_str());
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_MYSQL_CONNECTION_OK, 0), WM_RESULT_REMOVE_POPUP);
    // The handler only answers that the popup is to go; called directly like this, the test has to
    // remove the dialog itself. Left open, it could hide the result box from take_box.
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    EXPECT_EQ(page->monitor(), 0);
    const std::string outcome = take_box();
    // The count must start with 1 to 9, so an export reporting 0 commands fails. The bar between
    // title and text is escaped because it would otherwise mean an alternative.
    EXPECT_TRUE(std::regex_match(outcome, std::regex("Export to MySQL\\|The export to the MySQL database is "
                                                     "completed\\. [1-9][0-9]* SQL commands were successful and "
                                                     "no errors occurred\\.")))
        << outcome;
    // The password typed into the dialog must not turn up in the message.
    EXPECT_EQ(outcome.find(password), std::string::npos);
    MYSQL_RESULT tables;
    // Asks the server itself through the admin connection, so the success message alone is not
    // enough.
    ASSERT_TRUE(admin.run_mysql_query("SHOW TABLES", &tables));
    EXPECT_GT(tables.row_count, 0);
}

}  // namespace
