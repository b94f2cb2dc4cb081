// The automatic monthly and yearly dumps: which dialects, which profiles and
// which dated folders.
#include "model/exchange/db_dump.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/database/database_test_support.h"
#include "model/exchange/db_dump_test_support.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

namespace fs = std::filesystem;

// Points the dump's target folder into the scratch home, so a test can run the real automatic dump
// and then look for files below root.
class AutomaticDump : public DUMP_TEST_GAME {
protected:
    void SetUp() override
    {
        DUMP_TEST_GAME::SetUp();
        FOLDER saved_games;
        ASSERT_TRUE(saved_games.set_path_if_exists(root.c_str()));
        // With the macro on root, dumps land in root/Dump.lg/dump, where dump_folder looks.
        add_path_macro("$SAVEDGAMES", &saved_games);
        database->world->leagues.add(new LEAGUE());
    }
    void TearDown() override
    {
        // The game is marked closed before the base class deletes the database.
        database->is_open = 0;
        DUMP_TEST_GAME::TearDown();
    }
    fs::path dump_folder(const char* period) const { return root / "Dump.lg" / "dump" / period; }
    bool profile_exists(const char* name) const { return fs::exists(settings_file(name)); }

    // As a member it is built before SetUp redefines the macro and destroyed after TearDown has
    // run.
    SAVED_MACRO saved_macro{"$SAVEDGAMES"};
};

TEST_F(AutomaticDump, NewYearWritesTheYearAndDecemberInTheSwitchedDialectsOnly)
{
    WORLD_SETTINGS& settings = database->world->settings;
    settings.yearly_dump_csv = 1;
    settings.monthly_dump_csv = 1;
    settings.monthly_dump_access = 1;
    // All three switches are already on here, so the closed game alone must hold the dump back.
    run_automatic_db_dump(false, 12, 2014);
    EXPECT_FALSE(fs::exists(root / "Dump.lg" / "dump")) << "no open game, no dump";

    database->is_open = 1;
    // The dump's console output is swallowed and dropped; only files are checked.
    testing::internal::CaptureStdout();
    // As the day loop calls it on 1 January 2015.
    run_automatic_db_dump(true, 12, 2014);
    run_automatic_db_dump(false, 12, 2014);
    // And on 1 November 2014.
    run_automatic_db_dump(false, 10, 2014);
    testing::internal::GetCapturedStdout();

    EXPECT_TRUE(fs::exists(dump_folder("dump_2014_yearly") / "csv" / "leagues.csv"));
    EXPECT_FALSE(fs::exists(dump_folder("dump_2014_yearly") / "ms_access"));
    // December comes from the second call and October from the third, while the first call, with
    // true, fills the yearly folder. MySQL was never switched on, so its folder must be missing.
    for (const char* month : {"dump_2014_12", "dump_2014_10"}) {
        SCOPED_TRACE(month);
        EXPECT_TRUE(fs::exists(dump_folder(month) / "csv" / "leagues.csv"));
        EXPECT_TRUE(fs::exists(dump_folder(month) / "ms_access" / "leagues.access.sql"));
        EXPECT_FALSE(fs::exists(dump_folder(month) / "mysql"));
    }
    EXPECT_TRUE(profile_exists("db_yearly_dump_csv"));
    EXPECT_TRUE(profile_exists("db_monthly_dump_csv"));
    EXPECT_TRUE(profile_exists("db_monthly_dump_access"));
    // A dialect that is switched off must not even leave a settings profile behind.
    for (const char* name : {"db_yearly_dump_access", "db_yearly_dump_mysql", "db_monthly_dump_mysql"})
        EXPECT_FALSE(profile_exists(name)) << name;
}

TEST_F(AutomaticDump, TheMonthHasALeadingZeroAndMySqlGoesToFilesOnly)
{
    database->is_open = 1;
    database->world->settings.monthly_dump_mysql = 1;
    testing::internal::CaptureStdout();
    // Month 4 must give dump_2014_04, not dump_2014_4.
    run_automatic_db_dump(false, 4, 2014);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(fs::exists(dump_folder("dump_2014_04") / "mysql" / "leagues.mysql.sql"));
    EXPECT_FALSE(fs::exists(dump_folder("dump_2014_4")));
}

}  // namespace
