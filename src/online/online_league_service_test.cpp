// The league's registration, description, logos and league files, its team
// files and general managers, against our own service on 127.0.0.1.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/league_file_engine.h"
#include "online/online_league_answer.h"
#include "online/online_league_interface.h"
#include "online/online_league_texts.h"
#include "platform/encoders.h"
#include "platform/file_crc.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

int32_t saves = 0;
bool count_save(DATABASE*)
{
    ++saves;
    return true;
}
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// The standard CRC-32 of every byte, as the service computes it.
uint32_t standard_crc(const std::string& bytes)
{
    return update_crc32(0, int32_t(bytes.size()), bytes.data());
}

std::string base64(const std::string& bytes)
{
    std::string text(size_t((bytes.size() + 2) / 3 * 4 + 1), '\0');
    base64_encode(bytes.data(), text.data(), int32_t(bytes.size()), int32_t(text.size()));
    text.resize(text.size() - 1);
    return text;
}

class OnlineLeague : public ::testing::Test {
protected:
    void SetUp() override
    {
        saves = 0;
        saved_hook = online_league_save_game;
        online_league_save_game = count_save;
        set_message_box_answer_provider(answer_ok);
        root = fs::temp_directory_path() / ("online_league_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Test.lg" / "logos");
        ASSERT_TRUE(build_league_data_file_list());
        database = new DATABASE("Test.lg");
        database->league_name.set("Test");
        database->world = new WORLD(database);
        database->world->current_date.set_date(4, 2014, 2);
        current_database = database;
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists((root / "Test.lg").c_str()));
        database->league_logos_folder = new FOLDER();
        ASSERT_TRUE(database->league_logos_folder->set_path_if_exists((root / "Test.lg" / "logos").c_str()));
        WORLD_SETTINGS& s = database->world->settings;
        s.online_league_name.set("Bob's League");
        s.online_website_url.set("http://league.test/");
        s.online_logo_url.set("http://league.test/logo.png");
        s.online_world_id = 77;
        s.online_access_text_1.set("WORLDKEY");
        s.online_access_text_2.set("SERVERKEY");
        database->world->ftp_league_file_download.files_url.set("http://files.test/");

        client.service_url.set(service.url().c_str());
        client.user_id = 7;
        client.session_key.set("SK");
        client.league_key.set("LK");
    }
    void TearDown() override
    {
        online_league_save_game = saved_hook;
        set_message_box_answer_provider(nullptr);
        current_database = nullptr;
        delete database;
        delete_league_data_file_list();
        fs::remove_all(root);
    }
    std::string xml(const std::string& inner) { return FAKE_ONLINE_SERVICE::declaration() + "<A>" + inner + "</A>"; }
    LEAGUE* add_league(int32_t id, const char* name, const char* abbr)
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = id;
        league->name.set(name);
        league->abbr.set(abbr);
        league->league_level = 1;
        database->world->leagues.add(league);
        return league;
    }
    TEAM* add_team(int32_t id, int32_t league_id, const char* name, const char* nickname)
    {
        TEAM* team = new TEAM();
        team->team_id = id;
        team->league_id = league_id;
        team->name.set(name);
        team->nickname.set(nickname);
        database->teams.add(team);
        return team;
    }
    void write(const fs::path& file, const std::string& bytes)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<FAKE_SERVICE_REQUEST> of_act(int act)
    {
        std::vector<FAKE_SERVICE_REQUEST> found;
        for (const auto& r : service.requests_seen())
            if (r.act == act)
                found.push_back(r);
        return found;
    }

    bool (*saved_hook)(DATABASE*) = nullptr;
    fs::path root;
    DATABASE* database = nullptr;
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
};

// ---- Registration -----------------------------------------------------------

TEST_F(OnlineLeague, RegistrationSendsItsTextAndKeepsTheServicesKeys)
{
    service.script(101, xml("<SUCCESS code='ok'/><NEWWORLD id='5' keydb='SERVERSIDE'/>"));
    database->world->settings.online_world_id = 0;
    ASSERT_TRUE(client.register_league());
    const auto sent = of_act(101);
    ASSERT_EQ(sent.size(), 1u);
    const WORLD_SETTINGS& s = database->world->settings;
    ASSERT_EQ(s.online_access_text_1.length(), 20);
    EXPECT_EQ(sent[0].fields.at("v1"),
              "<?xml version=\"1.0\"?><world><skarvetdata name='Bob&#39;s League' league_files_url='http://files.test/'"
              " link='http://league.test/' logo='http://league.test/logo.png' gamename='Test' key='" +
                  std::string(s.online_access_text_1.c_str()) + "' major='14' minor='7' build='42' /></world>");
    EXPECT_EQ(sent[0].fields.at("v2"), "2014-04-02");
    EXPECT_EQ(s.online_registered, 1);
    EXPECT_EQ(s.online_world_id, 5);
    EXPECT_STREQ(s.online_access_text_2.c_str(), "SERVERSIDE");
    EXPECT_EQ(saves, 1);
}

TEST_F(OnlineLeague, ARegistrationWithoutTheServicesIdOrKeyChangesNothing)
{
    const struct {
        const char* why;
        std::string answer;
    } cases[] = {
        {"no NEWWORLD", "<SUCCESS code='ok'/>"},
        {"an empty keydb", "<SUCCESS code='ok'/><NEWWORLD id='5' keydb=''/>"},
        {"id 0", "<SUCCESS code='ok'/><NEWWORLD id='0' keydb='K'/>"},
        {"an error", "<ERROR code='1001' text='no'/><NEWWORLD id='5' keydb='K'/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        service.script(101, xml(c.answer));
        EXPECT_FALSE(client.register_league());
        const WORLD_SETTINGS& s = database->world->settings;
        EXPECT_EQ(s.online_registered, 0);
        EXPECT_EQ(s.online_world_id, 77);
        EXPECT_STREQ(s.online_access_text_1.c_str(), "WORLDKEY");
        EXPECT_EQ(saves, 0);
    }
}

TEST_F(OnlineLeague, DeactivationRemovesTheRegistration)
{
    database->world->settings.online_registered = 1;
    EXPECT_FALSE(client.deactivate_league("")) << "no name, nothing sent";
    EXPECT_TRUE(service.requests_seen().empty());
    ASSERT_TRUE(client.deactivate_league("Bob's League"));
    const WORLD_SETTINGS& s = database->world->settings;
    EXPECT_EQ(s.online_registered, 0);
    EXPECT_EQ(s.online_world_id, 0);
    EXPECT_TRUE(s.online_access_text_1.is_empty());
    EXPECT_TRUE(s.online_access_text_2.is_empty());
    EXPECT_EQ(saves, 1);
    const auto sent = of_act(136);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields.at("v1"), "77");
    EXPECT_EQ(sent[0].fields.at("v2"), "WORLDKEY");
    EXPECT_EQ(sent[0].fields.at("v3"), "SERVERKEY");
}

// ---- The league's description -------------------------------------------------

TEST_F(OnlineLeague, LeagueDataListsTheTeamsWithWhatTheyBelongTo)
{
    LEAGUE* league = add_league(1, "Main League", "ML");
    league->rules_financials = 1;
    SUB_LEAGUE* sub = new SUB_LEAGUE();
    sub->id = 1;
    sub->name.set("East");
    sub->abbr.set("E");
    DIVISION* division = new DIVISION();
    division->id = 3;
    division->name.set("North");
    division->add_team_id(1);
    sub->divisions.add(division);
    league->sub_leagues.add(sub);
    add_team(1, 1, "Austin", "Armadillos");
    add_team(2, 1, "Boise", "Bees");
    add_team(3, 1, "Allstars", "All")->allstar_team = 1;

    const std::string text = build_league_data_text(database, true);
    EXPECT_EQ(text.substr(0, text.find(" number_of_openings")),
              "<worlddata number_of_teams=\"2\" major=\"14\" minor=\"7\" build=\"42\"");
    EXPECT_NE(text.find(" talent_change_randomness=\"100.0000\" financials=\"1\"><teams>"), std::string::npos);
    EXPECT_NE(text.find("<team id=\"1\" name=\"Austin\" nickname=\"Armadillos\" record=\"0-0, .000\" skarvetuid=\"0\""
                        " leaguename=\"Main League\" leagueabbr=\"ML\" leaguedatid=\"1\" subleaguename=\"East\""
                        " subleagueabbr=\"E\" subleaguedatid=\"1\" divisionname=\"North\" divisiondatid=\"3\" />"),
              std::string::npos);
    const size_t boise = text.find("<team id=\"2\"");
    ASSERT_NE(boise, std::string::npos);
    EXPECT_EQ(text.find("divisionname", boise), std::string::npos) << "a team without a division";
    EXPECT_EQ(text.find("Allstars"), std::string::npos);
    EXPECT_EQ(build_league_data_text(database, false).find(" major="), std::string::npos)
        << "versions only on the first submission";
}

TEST_F(OnlineLeague, WithoutAMainLeagueTheDataHasNoFinancials)
{
    const std::string text = build_league_data_text(database, false);
    EXPECT_EQ(text.find("financials"), std::string::npos);
    EXPECT_NE(text.find("<teams></teams></worlddata>"), std::string::npos);
}

TEST_F(OnlineLeague, LogosGoOneByOneAndAnErrorAnswerStopsThem)
{
    LEAGUE* league = add_league(1, "Main League", "ML");
    league->logo_file.set("main.png");
    IMAGE logo(150, 150);
    ASSERT_TRUE(save_png_image_file(&logo, database->league_logos_folder, "main.png"));
    add_team(1, 1, "Austin", "Armadillos");
    add_team(2, 1, "Boise", "Bees");

    ASSERT_TRUE(client.upload_league_logos());
    auto sent = of_act(129);
    ASSERT_EQ(sent.size(), 1u) << "no team logos: only the league's";
    EXPECT_EQ(sent[0].fields.at("v4"), "0");
    EXPECT_EQ(sent[0].fields.at("v5"), "png");
    EXPECT_FALSE(sent[0].fields.at("bindata").empty());

    // A logo that cannot be sent (here a folder in its place) is passed over.
    fs::create_directories(root / "Test.lg" / "logos" / "main_1.png");
    ASSERT_TRUE(save_png_image_file(&logo, database->league_logos_folder, "main_2.png"));
    ASSERT_TRUE(client.upload_league_logos());
    sent = of_act(129);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].fields.at("v4"), "2");

    fs::remove(root / "Test.lg" / "logos" / "main_1.png");
    ASSERT_TRUE(save_png_image_file(&logo, database->league_logos_folder, "main_1.png"));
    service.script(129, xml("<ERROR code='1050' text='refused'/>"));
    EXPECT_FALSE(client.upload_league_logos());
    EXPECT_EQ(of_act(129).size(), 4u) << "the refusal of the first stops the rest";
}

// ---- League files on the service ----------------------------------------------

class LeagueFileAnnouncement : public OnlineLeague {
protected:
    void make_version(int32_t version, const std::string& status)
    {
        const fs::path folder = root / "Test.lg" / "league_files" / ("version_" + std::to_string(version));
        write(folder / "league_files_status.cfg", status);
        write(folder / ("Test." + std::to_string(version) + ".tar.gz"), "archive bytes");
    }
    static std::string status(const char* type, const char* version, const char* date)
    {
        return std::string("Type\n\t") + type + "\nGameDate\n\t" + date + "\nCreated\n\t2014-04-02 10:11:12\nVersion\n\t" +
               version + "\n";
    }
    LEAGUE_FILE_LIST list;
};

TEST_F(LeagueFileAnnouncement, ADeltaIsAnnouncedWithItsFileSizeAndChecksum)
{
    make_version(1, status("C", "1", "2014-04-02"));
    make_version(3, status("d", "3", "2014-04-02"));
    ASSERT_TRUE(client.announce_league_file(&list));
    const auto sent = of_act(122);
    ASSERT_EQ(sent.size(), 1u);
    const uint32_t crc = standard_crc("archive bytes");
    EXPECT_EQ(sent[0].fields.at("v4"),
              "<?xml version='1.0'?><worldfiledata worldid='77' patchfile='1' filename='Test.3.tar.gz' filesize='13'"
              " crc32='" + std::to_string(crc) +
                  "' version='3' major='14' minor='7' build='42' gamedate='2014-04-02' created='2014-04-02 10:11:12' />");
}

TEST_F(LeagueFileAnnouncement, EachCheckStopsWithItsOwnText)
{
    const struct {
        std::string status;
        const char* error;
    } cases[] = {
        {"Type\n\tC\n", "Could not read 'Version' value from league file status file"},
        {status("C", "2", "2014-04-02"), "Invalid value for version in league file status file"},
        {"Version\n\t1\n", "Could not read 'Type' value from league file status file"},
        {status("X", "1", "2014-04-02"), "Invalid 'Type' value found in league file status file"},
        {"Type\n\tC\nVersion\n\t1\n", "Could not read 'GameDate' value from league file status file"},
        {status("C", "1", "2014-04-03"), "League file game date and actual game date differ"},
        {status("C", "1", "someday"), "Invalid game date value in league file status file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        make_version(1, c.status);
        EXPECT_FALSE(client.announce_league_file(&list));
        EXPECT_STREQ(list.last_error.c_str(), c.error);
    }
    fs::remove_all(root / "Test.lg" / "league_files");
    EXPECT_FALSE(client.announce_league_file(&list));
    EXPECT_STREQ(list.last_error.c_str(), "No league file found");
    EXPECT_TRUE(of_act(122).empty());
}

TEST_F(OnlineLeague, FilesToFetchComeSortedByVersion)
{
    service.script(123, xml("<SUCCESS code='ok'/><WORLDFILES><WORLDFILE version='4' filename='a.4.tar.gz'/>"
                            "<WORLDFILE version='2' filename='a.2.tar.gz'/><WORLDFILE version='3' filename='a.3.tar.gz'/>"
                            "</WORLDFILES>"));
    ASSERT_TRUE(client.list_league_files_to_fetch(77, 1));
    ASSERT_EQ(client.world_file_list.size(), 3u);
    EXPECT_EQ(client.world_file_list[0].version, 2);
    EXPECT_EQ(client.world_file_list[1].version, 3);
    EXPECT_EQ(client.world_file_list[2].version, 4);
    EXPECT_EQ(of_act(123)[0].fields.at("v2"), "1");
}

TEST(LeagueFileNamesFromTheService, OnlyOnePlainComponentEndingGzIsTaken)
{
    const struct {
        const char* name;
        bool taken;
    } cases[] = {
        {"Bob's League.3.tar.gz", true}, {"../world.dat.gz", false}, {"a/b.tar.gz", false},
        {"a\\b.tar.gz", false},          {"c:b.tar.gz", false},      {"a..b.tar.gz", false},
        {"league.tar", false},           {".gz", false},             {"line\nbreak.gz", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_plain_league_file_name(c.name), c.taken) << c.name;
}

TEST_F(OnlineLeague, UnsafeLeagueFileEntriesAreDropped)
{
    service.script(121, xml("<SUCCESS code='ok'/><WORLDFILES><WORLDFILE version='2' filename='a.2.tar.gz'/>"
                            "<WORLDFILE version='5' filename='../../x.gz'/><WORLDFILE version='0' filename='a.0.gz'/>"
                            "<WORLDFILE version='3' filename='a.3.tar.gz' filesize='-4'/></WORLDFILES>"));
    ASSERT_TRUE(client.list_league_files());
    ASSERT_EQ(client.world_file_list.size(), 1u);
    EXPECT_EQ(client.world_file_list[0].version, 2);
}

TEST_F(OnlineLeague, TheLeaguesOwnRecordIsFoundByItsId)
{
    service.script(100, xml("<SUCCESS code='ok'/><WORLD worldid='77' single='1' title='Bob'/>"));
    ASSERT_TRUE(client.find_world(77));
    ASSERT_NE(client.pending_world, nullptr);
    EXPECT_EQ(client.pending_world->worldid, 77);
    const auto sent = of_act(100);
    EXPECT_EQ(sent[0].fields.at("v1"), "id");
    EXPECT_EQ(sent[0].fields.at("v3"), "77");
    EXPECT_EQ(sent[0].fields.at("v4"), "1");
    service.script(100, xml("<SUCCESS code='ok'/>"));
    EXPECT_FALSE(client.find_world(77)) << "an answer without the league";
}

// ---- Team files and general managers ------------------------------------------

TEST_F(OnlineLeague, AnUnexportedTeamFileIsNotSent)
{
    TEAM* team = add_team(4, 1, "Austin", "Armadillos");
    EXPECT_EQ(client.upload_team_data(team), 2006);
    EXPECT_STREQ(client.error_text.c_str(), "team data export file missing");
    EXPECT_TRUE(service.requests_seen().empty());

    write(root / "Test.lg" / "team_4.duva", "team bytes");
    EXPECT_EQ(client.upload_team_data(team), 0);
    const auto sent = of_act(110);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields.at("v4"), "4");
    EXPECT_EQ(sent[0].fields.at("v5"), std::to_string(standard_crc("team bytes")));
    EXPECT_EQ(sent[0].fields.at("v6"), "2014-04-02");
    EXPECT_EQ(sent[0].fields.at("bindata"), base64("team bytes"));
}

TEST_F(OnlineLeague, ADownloadIsCheckedAgainstItsChecksumText)
{
    TEAM* team = add_team(4, 1, "Austin", "Armadillos");
    const std::string bytes = "the team file";
    const uint32_t crc = standard_crc(bytes);
    // What a game sent before the checksum covered the first byte too.
    const uint32_t earlier = standard_crc(bytes.substr(1));
    const std::string cdata = "<![CDATA[" + base64(bytes) + "]]>";
    const struct {
        const char* why;
        std::string answer;
        int32_t code;
    } cases[] = {
        {"an error answer has no CDATA", "<ERROR code='1040' text='no file'/>", 2012},
        {"leading zeros differ", "<SUCCESS code='ok'/><TEAMFILE crc32='0" + std::to_string(crc) + "'/>" + cdata, 2007},
        {"no checksum at all", "<SUCCESS code='ok'/>" + cdata, 2007},
        {"not base64", "<SUCCESS code='ok'/><TEAMFILE crc32='1'/><![CDATA[@@@@]]>", 2011},
        {"the same text", "<SUCCESS code='ok'/><TEAMFILE crc32='" + std::to_string(crc) + "'/>" + cdata, 0},
        {"an earlier upload's checksum", "<SUCCESS code='ok'/><TEAMFILE crc32='" + std::to_string(earlier) + "'/>" + cdata, 0},
        {"another file's checksum", "<SUCCESS code='ok'/><TEAMFILE crc32='" + std::to_string(crc ^ 1u) + "'/>" + cdata, 2007},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        service.script(111, xml(c.answer));
        EXPECT_EQ(client.download_team_data(database, team), c.code);
    }
    EXPECT_EQ(read(root / "Test.lg" / "team_4.duva"), bytes);
    EXPECT_FALSE(fs::exists(root / "Test.lg" / "team_4.duva.receiving"));
}

TEST_F(OnlineLeague, AcceptingARequestMakesAManagerOnlyForARealRequest)
{
    TEAM* team = add_team(4, 1, "Austin", "Armadillos");
    service.script(127, xml("<SUCCESS code='ok'/><USERDATA userid='31' username='casey' firstname='Casey'"
                            " lastname='Stone'/>"));
    ASSERT_TRUE(client.accept_gm_request(database, team, -1, -1));
    EXPECT_EQ(database->human_managers.count, 0) << "request -1 makes no manager";
    const auto sent = of_act(127);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields.at("v5"), "-1");
    EXPECT_EQ(sent[0].fields.at("v7"), "0-0, .000");
    EXPECT_EQ(sent[0].fields.at("v8"), "2014-04-02");

    service.script(127, xml("<SUCCESS code='ok'/><USERDATA userid='31'/>"));
    ASSERT_TRUE(client.accept_gm_request(database, team, 12, -1));
    ASSERT_EQ(database->human_managers.count, 1);
    const HUMAN_MANAGER* manager = static_cast<const HUMAN_MANAGER*>(database->human_managers.data[0]);
    EXPECT_STREQ(manager->online_user_name.c_str(), "User name");
    EXPECT_EQ(manager->online_user_id, 0) << "a nameless answer gives no user id";
    EXPECT_FALSE(manager->is_commissioner());
}

TEST_F(OnlineLeague, AssigningByABlankNameSendsNothing)
{
    add_team(1, 1, "Austin", "Armadillos");
    HUMAN_MANAGER manager;
    manager.team_id = 1;
    EXPECT_FALSE(client.assign_gm_by_user_name(database, &manager, "   "));
    EXPECT_TRUE(service.requests_seen().empty());
    service.script(131, xml("<SUCCESS code='ok'/>"));
    EXPECT_FALSE(client.assign_gm_by_user_name(database, &manager, " casey "));
    EXPECT_EQ(client.error_code, 3003);
    EXPECT_EQ(of_act(131)[0].fields.at("v4"), "casey");
}

}  // namespace

namespace {

TEST_F(OnlineLeague, RequestsAndTeamFilesAreReadFromTheirAnswers)
{
    service.script(126, xml("<SUCCESS code='ok'/><GMREQUEST id='12' userid='31' username='casey' message='Hi'/>"));
    ASSERT_TRUE(client.fetch_gm_request());
    EXPECT_EQ(client.gm_request_id, 12);
    EXPECT_STREQ(client.user_name.c_str(), "casey");
    EXPECT_EQ(of_act(126)[0].fields.at("v4"), "0");
    service.script(126, xml("<SUCCESS code='ok'/>"));
    ASSERT_TRUE(client.fetch_gm_request());
    EXPECT_EQ(client.gm_request_id, 0) << "no request: nothing kept from the last one";
    EXPECT_TRUE(client.user_name.is_empty());

    service.script(120, xml("<SUCCESS code='ok'/><TEAMDATA datteamid='3' crc32='0042' gm_screenname='casey'/>"));
    ASSERT_TRUE(client.list_team_files(database));
    ASSERT_EQ(client.team_data_list.size(), 1u);
    EXPECT_STREQ(client.team_data_list[0].crc32.c_str(), "0042");
    service.script(120, xml("<ERROR code='1003' text='no'/>"));
    EXPECT_FALSE(client.list_team_files(database));
    EXPECT_TRUE(client.team_data_list.empty());
}

}  // namespace
