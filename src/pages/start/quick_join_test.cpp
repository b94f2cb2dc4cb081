// The quick join against our own fake service: a mailed code becomes an
// unpacked league folder that the start screen is asked to load, and every
// code or download that cannot give one is refused with its reason.

#include "pages/start/quick_join.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database_test_support.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/quick_start_block.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/tar_file.h"
#include "ui/app/app_startup.h"

namespace {

namespace fs = std::filesystem;

class QuickJoin : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        root = fs::path(home && home[0] ? home : "/tmp") / "quick_join";
        fs::remove_all(root);
        fs::create_directories(root / "saved");
        fs::create_directories(root / "source");
        ASSERT_TRUE(saved.set_path_if_exists((root / "saved").c_str()));
        add_path_macro("$SAVEDGAMES", &saved);
        set_request_load_game("");
        pending_quick_join() = QUICK_JOIN_PENDING();
        // The league's archive as the commissioner's upload leaves it.
        std::ofstream(root / "source" / "world.dat") << "the world";
        FOLDER source;
        ASSERT_TRUE(source.set_path_if_exists((root / "source").c_str()));
        TAR_FILE tar;
        ASSERT_TRUE(tar.create("Valley.tar", &source));
        ASSERT_TRUE(tar.add_file(nullptr, "world.dat", &source));
        tar.finish();
        ASSERT_TRUE(tar.close());
        ASSERT_TRUE(gzip_file("Valley.tar", &source, "Valley.tar.gz"));
        service.serve("/league/Valley.tar.gz", read(root / "source" / "Valley.tar.gz"));
        service.serve("/league/Broken.tar.gz", "not gzip at all");
        // Any other file is not there.
        service.script(0, "not found", 404);

        world.ftp_league_file_download.files_url.set(service.url("/league").c_str());
        world.ftp_league_file_download.league_file_name.set("Valley");
        manager.id = 3;
    }
    void TearDown() override
    {
        set_request_load_game("");
        pending_quick_join() = QUICK_JOIN_PENDING();
        fs::remove_all(root);
    }
    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The mail's text around the code, as a user copies it.
    std::string mail(const char* game_name, const QUICK_START_SECRETS& secrets = QUICK_START_SECRETS())
    {
        KELM_STRING block;
        build_quick_start_block(world, game_name, manager, secrets, &block);
        return std::string("Hello Jim,\n\n==========\n") + block.c_str() + "\n==========\n\nSee you!";
    }

    fs::path root;
    FOLDER saved;
    SAVED_MACRO saved_games{"$SAVEDGAMES"};
    FAKE_ONLINE_SERVICE service;
    WORLD world{nullptr};
    HUMAN_MANAGER manager;
};

TEST_F(QuickJoin, ACodeBecomesAnUnpackedLeagueThatIsLoadedNext)
{
    QUICK_START_SECRETS secrets;
    secrets.include_manager_password = true;
    secrets.manager_password.set("pa ss");
    KELM_STRING error("stale");
    ASSERT_TRUE(quick_join_online_league(mail("Valley Game", secrets).c_str(), &error)) << error.c_str();
    EXPECT_TRUE(error.is_empty());
    EXPECT_EQ(read(root / "saved" / "Valley Game.lg" / "world.dat"), "the world");
    EXPECT_TRUE(fs::exists(root / "saved" / "Valley Game.lg" / "import_export" / "Valley.tar.gz"));
    EXPECT_STREQ(get_request_load_game().c_str(), "Valley Game.lg");
    EXPECT_EQ(pending_quick_join().manager_id, 3);
    EXPECT_STREQ(pending_quick_join().manager_password.c_str(), "pa ss");
    ASSERT_EQ(pending_quick_join().connection.size(), 13u);
    EXPECT_EQ(pending_quick_join().connection[1], "Valley");
}

TEST_F(QuickJoin, WhatGivesNoLeagueIsRefusedAndRequestsNothing)
{
    const std::string good = mail("Valley Game");
    const std::string code = cut_quick_start_code(good);
    ASSERT_FALSE(code.empty());
    manager.id = 0;
    const std::string no_manager = mail("Valley Game");
    manager.id = 3;
    world.ftp_league_file_download.league_file_name.set("Broken");
    const std::string broken = mail("Valley Game");
    world.ftp_league_file_download.league_file_name.set("Missing");
    const std::string missing = mail("Valley Game");
    world.ftp_league_file_download.league_file_name.set("../Valley");
    const std::string climbing_archive = mail("Valley Game");
    world.ftp_league_file_download.league_file_name.set("Valley");
    const struct {
        const char* why;
        std::string text;
        std::string error;
    } cases[] = {
        {"no text", "", ""},
        {"one marker line", "==========\n" + code, ""},
        {"the code outside the markers", code + "\n==========\n==========\n", ""},
        {"manager id 0", no_manager, ""},
        {"a folder outside the saved games", mail("../../elsewhere"), ""},
        {"an archive name with a folder", climbing_archive, ""},
        {"an archive not found", missing,
         "Error: could not load file " + service.url("/league") + "/Missing.tar.gz"},
        {"an archive that is no gzip", broken, "Could not unpack the league file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        KELM_STRING error;
        EXPECT_FALSE(quick_join_online_league(c.text.c_str(), &error));
        EXPECT_EQ(error.c_str(), c.error);
        EXPECT_TRUE(get_request_load_game().is_empty());
        EXPECT_EQ(pending_quick_join().manager_id, -1);
    }
    EXPECT_FALSE(fs::exists(root / "saved" / "Valley Game.lg" / "import_export" / "Missing.tar.gz"))
        << "a failed download leaves no archive";
    EXPECT_FALSE(fs::exists(root / "elsewhere.lg"));
    EXPECT_FALSE(fs::exists(root / "saved" / "Valley Game.lg" / "world.dat"));
}

}  // namespace
