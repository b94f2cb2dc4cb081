#include "model/world/broadcast_options.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/world/world.h"

namespace {

TEST(BroadcastOptions, TheIntervalIsHeldToItsBounds)
{
    const struct {
        const char* text;
        int32_t seconds;
    } cases[] = {{"0", 10},   {"5", 10},     {"x", 10},    {"", 10},  {nullptr, 10}, {"-20", 10},
                 {"10", 10},  {"45", 45},    {"600", 600}, {"1000", 600}, {"99999999999999999999", 600}};
    for (const auto& each : cases)
        EXPECT_EQ(broadcast_interval_from_text(each.text), each.seconds) << (each.text ? each.text : "null");
}

TEST(BroadcastOptions, TheReportLiesBelowTheReportUploadFolder)
{
    DATABASE database("Broadcast.lg");
    WORLD world(&database);
    world.ftp_report_upload.remote_folder.set("/www/league");
    world.ftp_report_upload.files_url.set("http://league.example.org/reports/");
    struct CASE {
        const char* target;
        const char* folder;
        const char* address;
    };
    const CASE cases[] = {
        {"", "/www/league/real_time_sim", "http://league.example.org/reports/real_time_sim/index.html"},
        {"live\\rts/", "/www/league/live/rts/real_time_sim",
         "http://league.example.org/reports/live/rts/real_time_sim/index.html"},
    };
    for (const CASE& each : cases) {
        world.settings.broadcast_target_path.set(each.target);
        const FTP_SETTINGS test = broadcast_upload_settings(world, BROADCAST_PAGE_FOLDER);
        EXPECT_STREQ(test.remote_folder.c_str(), each.folder) << each.target;
        EXPECT_EQ(broadcast_report_address(world), each.address) << each.target;
        // The world's own settings stay as they were.
        EXPECT_STREQ(world.ftp_report_upload.remote_folder.c_str(), "/www/league");
    }
}

}  // namespace
