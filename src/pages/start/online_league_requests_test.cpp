/*
 * Runs the league-list request and the start-screen login against a scripted service, and checks
 * both what was sent and what the client holds afterwards. The fixture points its own client at
 * that service and puts it in the global online_league_interface, where the tested functions look
 * for it. The second test also gives the client a settings folder on disk and reads it back
 * through a fresh client, as a new program start would.
 */
#include "pages/start/online_league_requests.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "online/fake_online_service_test_support.h"
#include "online/online_league_interface.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace {

// Answers a message box at once, so a failing login cannot leave the test waiting for a click.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

class UserLeagueList : public ::testing::Test {
protected:
    void SetUp() override
    {
        earlier = online_league_interface;
        set_message_box_answer_provider(answer_ok);
        client.service_url.set(service.url().c_str());
        // A user id and a session key are in place from the start, so the list can be requested
        // without a login before it.
        client.user_id = 7;
        client.session_key.set("SK");
        online_league_interface = &client;
    }
    void TearDown() override
    {
        client.user_id = 0;
        client.session_key.empty();
        // The client is a member of the fixture and goes with it; the global pointer must be put
        // back first or it would dangle.
        online_league_interface = earlier;
        set_message_box_answer_provider(nullptr);
    }

    // Declared before the client and therefore destroyed after it, so the service outlives its
    // user.
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* earlier = nullptr;
};

TEST_F(UserLeagueList, TheLeaguesTheUserTakesPartInBecomeTheList)
{
    // The first league has one team and both addresses; the second has two teams, no addresses and
    // no commissioner flag, which covers the fields that may be absent.
    service.script(100, FAKE_ONLINE_SERVICE::declaration() +
                            "<A><SUCCESS code='ok'/>"
                            "<WORLD worldid='41' title='Ohio Valley League' gamename='ohio_valley' version='12'"
                            " leaguefilesurl='http://ohio.example.org/files' league_link='http://ohio.example.org/'"
                            " iscommish='1'><TEAM datteamid='3' name='Akron' nickname='Pilots'/></WORLD>"
                            "<WORLD worldid='42' title='Harbor Town Classic' gamename='harbor' version='4'>"
                            "<TEAM datteamid='1' name='Bay City'/><TEAM datteamid='2' name='Dover'/></WORLD></A>");
    request_user_league_list();
    const auto sent = service.requests_seen();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].act, 100);
    // The client sends the two words in the opposite order to the call: search_worlds gets
    // "fileversions" first, yet it arrives as v2.
    EXPECT_EQ(sent[0].fields.at("v1"), "involved");
    EXPECT_EQ(sent[0].fields.at("v2"), "fileversions");
    ASSERT_EQ(client.user_leagues.size(), 2u);
    // Refers into the list itself, so it must not be used after the next request, which clears
    // that list.
    const ONLINE_LEAGUE_ENTRY& ohio = client.user_leagues[0];
    EXPECT_STREQ(ohio.name.c_str(), "Ohio Valley League");
    EXPECT_STREQ(ohio.folder_name.c_str(), "ohio_valley");
    EXPECT_EQ(ohio.server_file_version, 12);
    EXPECT_EQ(ohio.world_id, 41) << "its download finds the league by it";
    EXPECT_EQ(ohio.user_team_count, 1);
    EXPECT_STREQ(ohio.team_name.c_str(), "Akron");
    EXPECT_STREQ(ohio.team_nickname.c_str(), "Pilots");
    EXPECT_STREQ(ohio.role.c_str(), "Commissioner");
    EXPECT_STREQ(ohio.website_url.c_str(), "http://ohio.example.org/");
    EXPECT_STREQ(ohio.download_url.c_str(), "http://ohio.example.org/files");
    EXPECT_EQ(client.user_leagues[1].user_team_count, 2);
    EXPECT_TRUE(client.user_leagues[1].team_name.is_empty()) << "two teams: no one team's name";

    // A failed request leaves no list of the last answer behind.
    service.script(100, FAKE_ONLINE_SERVICE::declaration() + "<A><ERROR code='1003' text='down'/></A>");
    // The list still holds two leagues at this point, so finding it empty afterwards proves that
    // the old answer was dropped.
    request_user_league_list();
    EXPECT_TRUE(client.user_leagues.empty());
}

// A login from the start screen with "Save password" off: what an earlier
// login stored is forgotten, so the next start does not log in with it.
TEST_F(UserLeagueList, ALoginWithSavingOffForgetsTheStoredLogin)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("start_login_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    client.settings_folder = &folder;
    // Back to a logged-out client, so that the logins below start without the fixture's session.
    client.user_id = 0;
    client.session_key.empty();
    // No answer is scripted for the league list (100), because both logins report success whatever
    // becomes of that request.
    service.script(1, FAKE_ONLINE_SERVICE::declaration() + "<A><SUCCESS sessionid='42' sessionkey='S1'/></A>");

    ASSERT_TRUE(login_from_start_screen("ann", "first1", true, true));
    // The order matters: the first login has to store something for this one to forget. Hence the
    // digest looked for below is that of "first1".
    ASSERT_TRUE(login_from_start_screen("ann", "second2", false, false));
    const std::string digest = online_password_digest("first1").c_str();
    std::ifstream in(root / "app.cfg", std::ios::binary);
    // With round brackets this line would declare a function instead of reading the file.
    const std::string cfg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(cfg.find(digest), std::string::npos);

    ONLINE_LEAGUE_INTERFACE next_start;
    next_start.settings_folder = &folder;
    EXPECT_TRUE(next_start.load_online_settings());
    EXPECT_FALSE(next_start.login_on_startup);
    EXPECT_FALSE(next_start.save_password);
    EXPECT_TRUE(next_start.stored_password.is_empty());
    EXPECT_TRUE(next_start.stored_user_name.is_empty());
    // The client outlives this test body but the folder does not, so the pointer is taken back
    // first.
    client.settings_folder = nullptr;
    fs::remove_all(root);
}

}  // namespace
