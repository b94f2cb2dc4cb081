#include "online/online_league_interface.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "online/fake_online_service_test_support.h"
#include "platform/config_file.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

std::string xml(const std::string& inner)
{
    return FAKE_ONLINE_SERVICE::declaration() + "<A>" + inner + "</A>";
}

class OnlineAccount : public ::testing::Test {
protected:
    void SetUp() override
    {
        client.service_url.set(service.url().c_str());
        root = fs::temp_directory_path() / ("online_account_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
        client.settings_folder = &folder;
    }
    void TearDown() override { fs::remove_all(root); }
    std::string stored_value()
    {
        char value[CONFIG_VALUE_SIZE] = {};
        CONFIG_FILE settings(&folder, "app.cfg", false);
        settings.get_value("online_settings", value);
        return value;
    }

    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    fs::path root;
    FOLDER folder;
};

TEST_F(OnlineAccount, MissingFieldsFailBeforeAnyRequest)
{
    EXPECT_FALSE(client.create_account("ann", "Ann", "Lee", "", "secret1"));
    EXPECT_EQ(client.error_code, ONLINE_ERROR_MISSING_FIELD);
    EXPECT_FALSE(client.request_password(nullptr));
    EXPECT_EQ(client.error_code, ONLINE_ERROR_MISSING_EMAIL);
    EXPECT_FALSE(client.edit_profile("ann", "", "Lee", "a", "b", "", "", ""));
    EXPECT_EQ(client.error_code, ONLINE_ERROR_MISSING_PROFILE_FIELD);
    EXPECT_EQ(service.connections.load(), 0);
}

TEST_F(OnlineAccount, LoginSendsTheDigestAndANewLeagueKey)
{
    service.script(1, xml("<SUCCESS sessionid=\"42\" sessionkey=\"S1\"/>"));
    ASSERT_TRUE(client.login("ann", "abc"));
    EXPECT_TRUE(client.is_logged_in());
    const auto seen = service.requests_seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].fields.at("v1"), "ann");
    // SHA-1 of "abc", upper case.
    EXPECT_EQ(seen[0].fields.at("v2"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(seen[0].fields.at("v3").size(), 10u);
    EXPECT_EQ(seen[0].fields.at("v3"), client.league_key.c_str());

    EXPECT_TRUE(client.logout());
    EXPECT_FALSE(client.is_logged_in());
    EXPECT_TRUE(client.league_key.is_empty());
    ASSERT_EQ(service.requests_seen().size(), 2u);
    EXPECT_EQ(service.requests_seen()[1].act, ONLINE_ACT_LOGOUT);
}

TEST_F(OnlineAccount, ALoginWithoutAUserIdFailsLoggedOut)
{
    const struct {
        std::string answer;
        const char* why;
    } cases[] = {
        {xml("<SUCCESS sessionid=\"0\" sessionkey=\"S1\"/>"), "no user id"},
        {xml("<ERROR code=\"12\" text=\"wrong\" sessionid=\"5\" sessionkey=\"S\"/>"), "an error with a session"},
        {"nonsense", "no XML"},
    };
    for (const auto& row : cases) {
        FAKE_ONLINE_SERVICE fresh;
        fresh.script(1, row.answer);
        client.service_url.set(fresh.url().c_str());
        EXPECT_FALSE(client.login("ann", "abc")) << row.why;
        EXPECT_FALSE(client.is_logged_in()) << row.why;
        const auto seen = fresh.requests_seen();
        // An error with a session logs in for a moment: that session is
        // closed again; without one nothing more is sent.
        for (size_t i = 1; i < seen.size(); ++i)
            EXPECT_EQ(seen[i].act, ONLINE_ACT_LOGOUT) << row.why;
        if (row.answer.find("sessionid=\"0\"") != std::string::npos) {
            EXPECT_EQ(seen.size(), 1u) << "no act 11 while logged out: " << row.why;
        }
    }
}

TEST_F(OnlineAccount, LogoutWhileLoggedOutSendsNothing)
{
    EXPECT_TRUE(client.logout());
    client.user_id = 3;  // an id without a session key is no login
    EXPECT_TRUE(client.logout());
    EXPECT_EQ(client.user_id, 0);
    EXPECT_EQ(service.connections.load(), 0);
}

TEST_F(OnlineAccount, StoredLoginLayout)
{
    const std::string digest(40, 'D'), n20(20, 'n');
    const struct {
        int32_t fillers;
        const char* name;
        const char* secret;
        bool keep;
        size_t length;
        const char* why;
    } cases[] = {
        {1, "ninechars", "DIGEST", true, 80, "short: filled up to 80"},
        {20, "ann", "", false, 80, "secret not kept"},
        {20, "a_rather_long_user_name", digest.c_str(), true, 3 + 20 + 6 + 23 + 40 + 10,
         "92 before the filler: exactly 10 more"},
        {2, n20.c_str(), digest.c_str(), true, 71 + 10, "71 before the filler: exactly 10 more"},
        {1, n20.c_str(), digest.c_str(), true, 80, "70 before: up to 80"},
    };
    for (const auto& row : cases) {
        const std::string line = build_online_settings_line('2', row.fillers, row.name, row.secret, row.keep, true);
        EXPECT_EQ(line.size(), row.length) << row.why;
        EXPECT_EQ(line.substr(1, 2), (row.fillers < 10 ? "0" : "") + std::to_string(row.fillers)) << row.why;
        const size_t at = 3 + size_t(row.fillers);
        const std::string name = row.name;
        EXPECT_EQ(line.substr(at, 2), (name.size() < 10 ? "0" : "") + std::to_string(name.size())) << row.why;
        EXPECT_EQ(line.substr(at + 2, 2), row.keep ? (std::strlen(row.secret) < 10 ? "0" : "") + std::to_string(std::strlen(row.secret)) : "00") << row.why;
        EXPECT_EQ(line.substr(at + 6, name.size()), name) << row.why;
    }
    // The 9-character name and the 20-filler placement the layout promises.
    EXPECT_EQ(build_online_settings_line('2', 3, "ninechars", "", false, false).substr(6, 2), "09");
    EXPECT_EQ(build_online_settings_line('2', 20, "ann", "", false, false).substr(29, 3), "ann");
}

TEST_F(OnlineAccount, StoredLoginRoundTripKeepsOnlyTheDigest)
{
    ASSERT_TRUE(client.save_online_settings("hunter22", "ann", true, true));
    const std::string value = stored_value();
    EXPECT_EQ(value[0], '2');
    EXPECT_EQ(value.find("hunter22"), std::string::npos) << "the password itself is never stored";
    struct stat info {};
    ASSERT_EQ(::stat(folder.get_file_path("app.cfg"), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ONLINE_LEAGUE_INTERFACE reader;
    reader.settings_folder = &folder;
    ASSERT_TRUE(reader.load_online_settings());
    EXPECT_STREQ(reader.stored_user_name.c_str(), "ann");
    EXPECT_STREQ(reader.stored_password.c_str(), online_password_digest("hunter22").c_str());
    EXPECT_TRUE(reader.login_on_startup);
    EXPECT_TRUE(reader.save_password);

    ASSERT_TRUE(client.save_online_settings("hunter22", "ann", false, false));
    ASSERT_TRUE(reader.load_online_settings());
    EXPECT_STREQ(reader.stored_password.c_str(), "") << "not saved: empty on reading";
    EXPECT_FALSE(reader.save_password);
}

std::string file_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(OnlineAccount, AnOldStoredLoginLeavesAppCfgWhetherItReadsOrNot)
{
    // Lines of the old form: one as it wrote them, and damaged ones the old
    // reader took as good, handing out part of the password as the user
    // name.
    const struct {
        std::string line;
        bool reads;
        const char* why;
    } cases[] = {
        {"105Xk310030711boboldpassabcdefghij", true, "an old line that reads is kept as its digest"},
        {"103Xk310030711boboldpassabcdefghij", false, "a filler count too low shifts the fields"},
        {"105#-+/.030711boboldpassabcdefghij", false, "filler of other than key characters"},
        {"105Xk3Qz0307x1boboldpassabcdefghij", false, "a flag that is no flag"},
    };
    for (const auto& row : cases) {
        KELM_STRING old(row.line.c_str());
        old.scramble_to_base64();
        {
            CONFIG_FILE settings(&folder, "app.cfg", false);
            ASSERT_TRUE(settings.set_value("online_settings", old.c_str()));
        }
        EXPECT_EQ(client.load_online_settings(), row.reads) << row.why;
        EXPECT_EQ(client.stored_login_lost, !row.reads) << row.why;
        if (row.reads) {
            EXPECT_STREQ(client.stored_user_name.c_str(), "bob") << row.why;
            EXPECT_STREQ(client.stored_password.c_str(), online_password_digest("oldpass").c_str()) << row.why;
            EXPECT_TRUE(client.login_on_startup && client.save_password) << row.why;
        } else {
            EXPECT_STREQ(client.stored_user_name.c_str(), "") << row.why;
            EXPECT_STREQ(client.stored_password.c_str(), "") << row.why;
            EXPECT_FALSE(client.login_on_startup || client.save_password) << row.why;
        }
        const std::string cfg = file_text(root / "app.cfg");
        EXPECT_EQ(cfg.find("oldpass"), std::string::npos) << row.why;
        EXPECT_EQ(cfg.find(old.c_str()), std::string::npos) << row.why << ": the scrambled line stays";
        EXPECT_EQ(stored_value()[0], '2') << row.why;

        // What was written reads back as itself, with nothing more to mend.
        ONLINE_LEAGUE_INTERFACE reader;
        reader.settings_folder = &folder;
        EXPECT_TRUE(reader.load_online_settings()) << row.why;
        EXPECT_FALSE(reader.stored_login_lost) << row.why;
        EXPECT_STREQ(reader.stored_user_name.c_str(), client.stored_user_name.c_str()) << row.why;
        EXPECT_EQ(reader.login_on_startup, row.reads) << row.why;
    }
}

TEST_F(OnlineAccount, ADamagedStoredLoginReadsAsNone)
{
    for (const char* value : {"2", "2x9", "299abc", "20101", "2010199"}) {
        {
            CONFIG_FILE settings(&folder, "app.cfg", false);
            ASSERT_TRUE(settings.set_value("online_settings", value));
        }
        EXPECT_FALSE(client.load_online_settings()) << value;
        EXPECT_STREQ(client.stored_user_name.c_str(), "") << value;
    }
}

TEST_F(OnlineAccount, StoppingTheAutomaticLoginKeepsWhatIsStored)
{
    const struct {
        bool keep_password;
        bool log_in_on_startup;
    } rows[] = {{true, true}, {true, false}, {false, false}, {false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.keep_password) + std::to_string(row.log_in_on_startup));
        ASSERT_TRUE(client.save_online_settings("hunter22", "ann", row.keep_password, row.log_in_on_startup));
        const std::string before = stored_value();
        ONLINE_LEAGUE_INTERFACE session;
        session.settings_folder = &folder;
        ASSERT_TRUE(session.load_online_settings());
        EXPECT_TRUE(session.stop_login_on_startup());
        EXPECT_FALSE(session.login_on_startup);
        ONLINE_LEAGUE_INTERFACE reader;
        reader.settings_folder = &folder;
        ASSERT_TRUE(reader.load_online_settings());
        EXPECT_STREQ(reader.stored_user_name.c_str(), "ann");
        EXPECT_FALSE(reader.login_on_startup);
        EXPECT_EQ(reader.save_password, row.keep_password);
        // The digest as it was, never a digest of the digest; none when
        // it is not kept.
        EXPECT_STREQ(reader.stored_password.c_str(),
                     row.keep_password ? online_password_digest("hunter22").c_str() : "");
        if (!row.keep_password && !row.log_in_on_startup) {
            EXPECT_EQ(stored_value(), before) << "nothing to switch off, nothing written";
        }
    }
    // A rewrite that cannot reach app.cfg is reported.
    ASSERT_TRUE(client.save_online_settings("hunter22", "ann", true, true));
    ONLINE_LEAGUE_INTERFACE session;
    session.settings_folder = &folder;
    ASSERT_TRUE(session.load_online_settings());
    // app.cfg's place taken by a folder: no user can write it.
    fs::remove(root / "app.cfg");
    fs::create_directory(root / "app.cfg");
    EXPECT_FALSE(session.stop_login_on_startup());
    EXPECT_STREQ(session.error_text.c_str(), "The login could not be written to app.cfg.");
}

TEST_F(OnlineAccount, ForgettingWritesAnEmptyLoginWithBothFlagsOff)
{
    ASSERT_TRUE(client.save_online_settings("hunter22", "ann", true, true));
    ASSERT_TRUE(client.forget_online_settings());
    EXPECT_EQ(file_text(root / "app.cfg").find(online_password_digest("hunter22").c_str()), std::string::npos);
    ONLINE_LEAGUE_INTERFACE reader;
    reader.settings_folder = &folder;
    ASSERT_TRUE(reader.load_online_settings());
    EXPECT_STREQ(reader.stored_user_name.c_str(), "");
    EXPECT_STREQ(reader.stored_password.c_str(), "");
    EXPECT_FALSE(reader.login_on_startup);
    EXPECT_FALSE(reader.save_password);
}

TEST_F(OnlineAccount, ALoginTooLongForItsTwoDigitsIsRefused)
{
    ASSERT_TRUE(client.save_online_settings("hunter22", "ann", true, true));
    const std::string before = stored_value();
    const std::string name99(99, 'n'), name100(100, 'n');
    EXPECT_FALSE(client.save_online_settings("other", name100.c_str(), true, true));
    EXPECT_EQ(client.error_code, ONLINE_ERROR_LOGIN_TOO_LONG);
    EXPECT_EQ(stored_value(), before) << "the earlier login stays as it was";
    EXPECT_STREQ(client.stored_user_name.c_str(), "ann");

    EXPECT_TRUE(build_online_settings_line('2', 1, "a", std::string(100, 'D').c_str(), true, false).empty());
    EXPECT_TRUE(build_online_settings_line('2', 1, "a", std::string(100, 'D').c_str(), false, false).size() > 0)
        << "a secret not kept is not stored";

    ASSERT_TRUE(client.save_online_settings("hunter22", name99.c_str(), true, false));
    ONLINE_LEAGUE_INTERFACE reader;
    reader.settings_folder = &folder;
    ASSERT_TRUE(reader.load_online_settings());
    EXPECT_EQ(reader.stored_user_name.c_str(), name99);
    EXPECT_STREQ(reader.stored_password.c_str(), online_password_digest("hunter22").c_str());
}

}  // namespace

TEST(AccountPassword, LengthAndExactMatch)
{
    struct CASE {
        const char* password;
        const char* confirmation;
        bool accepted;
    };
    const CASE cases[] = {
        {"abcde", "abcde", false},      // exactly 5 characters is too short
        {"abcdef", "abcdef", true},     // 6 is enough
        {"Secret1", "secret1", false},  // letter case counts
        {"Secret1", "Secret2", false},
        {"", "", false},
        {nullptr, "abcdef", false},
    };
    for (const CASE& each : cases)
        EXPECT_EQ(account_password_acceptable(each.password, each.confirmation), each.accepted)
            << (each.password ? each.password : "(null)") << " / " << each.confirmation;
}
