#include "pages/start/online_league_requests.h"

#include <gtest/gtest.h>

#include <string>

#include "online/fake_online_service_test_support.h"
#include "online/online_league_interface.h"
#include "platform/sys/message_box.h"

namespace {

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
        client.user_id = 7;
        client.session_key.set("SK");
        online_league_interface = &client;
    }
    void TearDown() override
    {
        client.user_id = 0;
        client.session_key.empty();
        online_league_interface = earlier;
        set_message_box_answer_provider(nullptr);
    }

    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* earlier = nullptr;
};

TEST_F(UserLeagueList, TheLeaguesTheUserTakesPartInBecomeTheList)
{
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
    EXPECT_EQ(sent[0].fields.at("v1"), "involved");
    EXPECT_EQ(sent[0].fields.at("v2"), "fileversions");
    ASSERT_EQ(client.user_leagues.size(), 2u);
    const ONLINE_LEAGUE_ENTRY& ohio = client.user_leagues[0];
    EXPECT_STREQ(ohio.name.c_str(), "Ohio Valley League");
    EXPECT_STREQ(ohio.folder_name.c_str(), "ohio_valley");
    EXPECT_EQ(ohio.server_file_version, 12);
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
    request_user_league_list();
    EXPECT_TRUE(client.user_leagues.empty());
}

}  // namespace
