#include "online/quick_start_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/staff/human_manager.h"
#include "model/world/world.h"

namespace {

class QuickStartBlock : public ::testing::Test {
protected:
    void SetUp() override
    {
        FTP_SETTINGS& download = world.ftp_league_file_download;
        download.files_url.set("http://files.example.com/league/");
        download.league_file_name.set("Big League");
        FTP_SETTINGS& team = world.ftp_team_file_upload;
        team.host.set("ftp.example.com");
        team.user.set("gm");
        team.password.set("ftp-secret");
        team.remote_folder.set("/teams/");
        team.league_file_name.set("team\tfile");
        team.files_url.set("http://files.example.com/teams/");
        team.port = 2121;
        team.passive_mode = 2;
        team.use_ftp = true;
        team.security = 1;
        manager.id = 12;
    }

    WORLD world{nullptr};
    HUMAN_MANAGER manager;
};

TEST_F(QuickStartBlock, TheBlockReadsBackAsItsEighteenFields)
{
    QUICK_START_SECRETS secrets;
    secrets.include_ftp_password = true;
    secrets.include_manager_password = true;
    secrets.manager_password.set("pa ss");
    KELM_STRING block;
    build_quick_start_block(world, "My Game", manager, secrets, &block);
    std::vector<std::string> fields;
    ASSERT_TRUE(read_quick_start_block(block.c_str(), &fields));
    const std::vector<std::string> expected = {
        "DUVAQuickStartSTART", "http://files.example.com/league/", "Big League", "ftp.example.com", "gm",
        "ftp-secret", "/teams/", "team file", "http://files.example.com/teams/", "2121", "2", "1", "1", "0", "12",
        "pa ss", "My Game", "DUVAQuickStartEND"};
    EXPECT_EQ(fields, expected);
}

// Without the commissioner's say-so neither password leaves in the mail,
// and the block keeps every tab of the empty fields.
TEST_F(QuickStartBlock, PasswordsStayOutUnlessIncluded)
{
    const struct {
        bool ftp;
        bool manager;
        const char* ftp_field;
        const char* manager_field;
    } cases[] = {
        {false, false, "", ""},
        {true, false, "ftp-secret", ""},
        {false, true, "", "typed"},
    };
    for (const auto& one : cases) {
        QUICK_START_SECRETS secrets;
        secrets.include_ftp_password = one.ftp;
        secrets.include_manager_password = one.manager;
        secrets.manager_password.set("typed");
        KELM_STRING block;
        build_quick_start_block(world, "My Game", manager, secrets, &block);
        std::vector<std::string> fields;
        ASSERT_TRUE(read_quick_start_block(block.c_str(), &fields));
        EXPECT_EQ(fields.at(5), one.ftp_field);
        EXPECT_EQ(fields.at(15), one.manager_field);
        EXPECT_EQ(fields.at(16), "My Game");
    }
}

TEST_F(QuickStartBlock, TextsThatAreNoBlockAreRefused)
{
    KELM_STRING not_scrambled;
    not_scrambled.set_base64("DUVAQuickStartSTART\tx", 21);
    for (const char* text : {"", "not base64 at all!", "QUJD", not_scrambled.c_str()}) {
        std::vector<std::string> fields = {"kept?"};
        EXPECT_FALSE(read_quick_start_block(text, &fields)) << text;
        EXPECT_TRUE(fields.empty());
    }
}

}  // namespace
