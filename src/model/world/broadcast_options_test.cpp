/*
 * Exercises the broadcast options through their public functions: interval text, the report's
 * folder and web address, and the setters that may refuse a change. The setters for options and
 * target path work on a bare WORLD_SETTINGS, while the address and league tests build a WORLD on a
 * DATABASE, since those functions read the world's upload settings and league list. A refused
 * option or path is checked by the false it returns and by the old values still standing.
 */
#include "model/world/broadcast_options.h"

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"

namespace {

TEST(BroadcastOptions, TheIntervalIsHeldToItsBounds)
{
    // Text below the lower bound and text that is no number both end at 10, so a caller cannot
    // tell "5" from "x". The twenty-digit number is too large for a 64-bit integer and must still
    // give 600, not a wrapped value.
    const struct {
        const char* text;
        int32_t seconds;
    } cases[] = {{"0", 10},   {"5", 10},     {"x", 10},    {"", 10},  {nullptr, 10}, {"-20", 10},
                 {"10", 10},  {"45", 45},    {"600", 600}, {"1000", 600}, {"99999999999999999999", 600}};
    // The null case is printed as a word because streaming a null char pointer is undefined.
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
    // An empty target adds no extra slash. In the second case the backslash becomes a slash and
    // the trailing slash is dropped, so folder and address share the same live/rts part.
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

namespace {

TEST(BroadcastOptions, TheChoicesAreTakenWithAnIntervalWithinItsBounds)
{
    WORLD_SETTINGS settings;
    settings.broadcast_interval = 60;
    ASSERT_TRUE(set_broadcast_options(settings, {.enabled = true, .box_scores = false, .game_logs = true, .interval = 45}));
    EXPECT_EQ(settings.broadcast_enabled, 1);
    EXPECT_EQ(settings.broadcast_box_scores, 0);
    EXPECT_EQ(settings.broadcast_game_logs, 1);
    EXPECT_EQ(settings.broadcast_interval, 45u);
    // The intervals tried are 9, 601 and -5. Each call also flips enabled and box_scores, so a
    // setter that stored anything before checking the interval would be caught.
    for (const int32_t interval : {BROADCAST_INTERVAL_MIN - 1, BROADCAST_INTERVAL_MAX + 1, -5}) {
        EXPECT_FALSE(set_broadcast_options(settings, {.enabled = false, .box_scores = true, .interval = interval}))
            << interval;
        EXPECT_EQ(settings.broadcast_enabled, 1) << interval;
        EXPECT_EQ(settings.broadcast_box_scores, 0) << interval;
        EXPECT_EQ(settings.broadcast_interval, 45u) << interval;
    }
}

TEST(BroadcastOptions, PagesTheSetupMakesNoneOfAreNotBroadcast)
{
    WORLD_SETTINGS settings;
    settings.broadcast_box_scores = settings.broadcast_game_logs = 1;
    EXPECT_FALSE(drop_broadcast_of_pages_not_made(settings)) << "both kinds of pages are made";
    EXPECT_EQ(settings.broadcast_box_scores + settings.broadcast_game_logs, 2);
    settings.game_logs_from = SCOPE_NONE;
    // True is returned for one option going off; box scores keep theirs because only
    // game_logs_from was changed.
    EXPECT_TRUE(drop_broadcast_of_pages_not_made(settings));
    EXPECT_EQ(settings.broadcast_box_scores, 1);
    EXPECT_EQ(settings.broadcast_game_logs, 0);
    settings.box_scores_from = SCOPE_NONE;
    EXPECT_TRUE(drop_broadcast_of_pages_not_made(settings));
    EXPECT_EQ(settings.broadcast_box_scores, 0);
}

TEST(BroadcastOptions, TheTargetPathAndTheLeaguesBroadcastAreRefusedWhereTheyCannotBe)
{
    WORLD_SETTINGS settings;
    ASSERT_TRUE(set_broadcast_target_path(settings, "live/rts"));
    // 256 characters are refused and 255 accepted below, which pins the limit as inclusive.
    EXPECT_FALSE(set_broadcast_target_path(settings, std::string(BROADCAST_TARGET_PATH_MAX + 1, 'a').c_str()));
    EXPECT_STREQ(settings.broadcast_target_path.c_str(), "live/rts");
    ASSERT_TRUE(set_broadcast_target_path(settings, std::string(BROADCAST_TARGET_PATH_MAX, 'a').c_str()));

    DATABASE database("Broadcast.lg");
    WORLD world(&database);
    auto* kept = new LEAGUE;
    kept->league_id = 3;
    auto* gone = new LEAGUE;
    gone->league_id = 4;
    gone->deleted = 1;
    world.leagues.add(kept);
    world.leagues.add(gone);
    ASSERT_TRUE(set_league_broadcast(world, 3, true));
    EXPECT_EQ(kept->rts_broadcast, 1);
    EXPECT_FALSE(set_league_broadcast(world, 4, true)) << "a deleted league";
    EXPECT_EQ(gone->rts_broadcast, 0);
    EXPECT_FALSE(set_league_broadcast(world, 9, true)) << "no such league";
    // Switching off returns true as well: the result says whether the league was found, not the
    // new state.
    ASSERT_TRUE(set_league_broadcast(world, 3, false));
    EXPECT_EQ(kept->rts_broadcast, 0);
}

}  // namespace
