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

TEST_F(QuickStartBlock, TheBlockReadsBackAsItsStartAndSixteenValues)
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
        "pa ss", "My Game"};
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

// A block as another writer (or a mail program) may leave it: fields
// before the start are skipped, a second start begins anew, what follows
// the sixteenth value is ignored, and a cut block's missing values are empty.
TEST_F(QuickStartBlock, TheReaderTakesTheSixteenValuesAfterTheLastStart)
{
    const auto encoded = [](const std::string& joined) {
        KELM_STRING scrambled(joined.c_str());
        scrambled.scramble_to_base64();
        KELM_STRING out;
        out.set_base64(scrambled.c_str(), scrambled.length());
        return std::string(out.c_str());
    };
    std::string values;
    for (int i = 1; i <= 16; ++i)
        values += "\tv" + std::to_string(i);
    std::vector<std::string> whole = {"DUVAQuickStartSTART"};
    for (int i = 1; i <= 16; ++i)
        whole.push_back("v" + std::to_string(i));
    std::vector<std::string> cut = {"DUVAQuickStartSTART", "v1", "v2"};
    cut.resize(17);
    const struct {
        const char* why;
        std::string joined;
        std::vector<std::string> fields;
    } cases[] = {
        {"as written", "DUVAQuickStartSTART" + values + "\tDUVAQuickStartEND", whole},
        {"no end field", "DUVAQuickStartSTART" + values, whole},
        {"more after the values", "DUVAQuickStartSTART" + values + "\tv17\tDUVAQuickStartEND\tx", whole},
        {"fields before the start", "junk\tmore\tDUVAQuickStartSTART" + values, whole},
        {"a second start", "DUVAQuickStartSTART\told\tDUVAQuickStartSTART" + values, whole},
        {"a cut block", "DUVAQuickStartSTART\tv1\tv2", cut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> fields;
        ASSERT_TRUE(read_quick_start_block(encoded(c.joined).c_str(), &fields));
        EXPECT_EQ(fields, c.fields);
    }
    std::vector<std::string> fields;
    EXPECT_FALSE(read_quick_start_block(encoded("v1\tv2\tDUVAQuickStartEND").c_str(), &fields)) << "no start";
    EXPECT_TRUE(fields.empty());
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
