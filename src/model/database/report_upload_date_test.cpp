/*
 * Checks the upload date against a real file in a temporary settings folder. The fixture builds a
 * database with that folder and makes it the current one, since the tested functions find their
 * folder through current_database. The tests then compare the stored bytes, put damaged bytes in
 * the file's place, and take the current database away to see that the file is left alone.
 */
#include "model/database/report_upload_date.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

class ReportUploadDate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test runs going on at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() / ("report_upload_date_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        database = new DATABASE("Test.lg");
        database->settings_folder = new FOLDER();
        ASSERT_TRUE(database->settings_folder->set_path_if_exists(root.c_str()));
        current_database = database;
    }
    void TearDown() override
    {
        // Cleared before the delete, so current_database never points at a freed database.
        current_database = nullptr;
        delete database;
        fs::remove_all(root);
    }
    fs::path file() const { return root / REPORT_UPLOAD_DATE_FILE; }
    std::string stored() const
    {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    fs::path root;
    DATABASE* database = nullptr;
};

TEST_F(ReportUploadDate, ALoggedMomentIsSevenBytesAndReadsBack)
{
    CALENDAR_DATE moment;
    moment.set_date_time(12, 2026, 31, 20, 15, 0);
    ASSERT_TRUE(write_upload_date(moment));
    // Day, month, year with the low byte first, hour, minute, second. The length 7 is given
    // because the last byte is zero, which would otherwise end the string one byte early.
    EXPECT_EQ(stored(), std::string("\x1f\x0c\xea\x07\x14\x0f\x00", 7));
    const CALENDAR_DATE back = get_last_upload_date();
    EXPECT_TRUE(back.equals(moment));
    EXPECT_EQ(back.get_seconds_of_day(), moment.get_seconds_of_day());

    ASSERT_TRUE(log_upload_date(false));
    EXPECT_TRUE(get_last_upload_date().is_set());
    ASSERT_TRUE(log_upload_date(true));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(log_upload_date(true));  // nothing left to delete
}

// Whatever cannot be read as a logged moment means "nothing logged", so the
// next run lists every picture again rather than too few.
TEST_F(ReportUploadDate, ADamagedOrMissingFileMeansNoDate)
{
    const struct {
        const char* why;
        std::string bytes;
    } cases[] = {
        {"day 0", std::string("\x00\x0c\xea\x07\x14\x0f\x00", 7)},
        {"month 0", std::string("\x1f\x00\xea\x07\x14\x0f\x00", 7)},
        {"year 0", std::string("\x1f\x0c\x00\x00\x14\x0f\x00", 7)},
        {"cut short", std::string("\x1f\x0c\xea", 3)},
        {"empty", std::string()},
    };
    // No file has been written yet, so this is the missing-file case.
    EXPECT_FALSE(get_last_upload_date().is_set());
    for (const auto& one : cases) {
        SCOPED_TRACE(one.why);
        // Opening the stream empties the file, so no bytes of the case before remain; the
        // temporary stream closes at the end of the statement, before the date is read.
        std::ofstream(file(), std::ios::binary) << one.bytes;
        const CALENDAR_DATE read = get_last_upload_date();
        EXPECT_FALSE(read.is_set());
        EXPECT_EQ(read.get_seconds_of_day(), 0);
    }
}

TEST_F(ReportUploadDate, WithoutAGameNothingIsTouched)
{
    std::ofstream(file(), std::ios::binary) << std::string("\x1f\x0c\xea\x07\x14\x0f\x00", 7);
    current_database = nullptr;
    EXPECT_FALSE(log_upload_date(true));
    EXPECT_FALSE(log_upload_date(false));
    EXPECT_FALSE(get_last_upload_date().is_set());
    // Neither the removal nor the new date reached the file: its seven bytes are still there.
    EXPECT_EQ(stored().size(), 7u);
}

}  // namespace
