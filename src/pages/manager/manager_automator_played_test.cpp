// The commissioner's home over a league made through the new-game road and
// played for a few weeks: it looks as its golden picture, and one Execute
// saves and backs up the league, takes each club's file from the league's
// FTP server (a local one) and from this PC, releases the players whose
// DFA time ran out, plays a day, puts the league file, the HTML reports
// and the status page on the server, mails the general manager his result
// e-mail through a local mail server, and leaves the run's log in the
// league folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/automator_run.h"
#include "model/world/automator_settings.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "model/team/team_sim_email.h"
#include "model/world/sim_emails.h"
#include "online/fake_online_service_test_support.h"
#include "online/ftp_test_server_test_support.h"
#include "online/online_league_interface.h"
#include "online/smtp_mail.h"
#include "online/smtp_test_server_test_support.h"
#include "pages/manager/manager_home_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/folder.h"
#include "reports/template_services.h"
#include "ui/app/startup_settings.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

int32_t nine_in_the_morning()
{
    return 9;
}

class AutomatorPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_home_page();
        saved_clock = commissioner_local_hour;
        commissioner_local_hour = &nine_in_the_morning;
        automator_log.clear();
        saved_mail = get_sim_email_services();
    }
    void TearDown() override
    {
        set_sim_email_services(saved_mail);
        set_smtp_transport_options({});
        automator_log.clear();
        open_commissioner_home_next = false;
        commissioner_local_hour = saved_clock;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The new game left its first screen waiting for the content area: it
    // takes the first page offered, which is then left for the pages.
    // Null when another page took the area.
    MANAGER_HOME_PAGE* open_home()
    {
        new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_COMMISSIONER);
        settle();
        new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_COMMISSIONER);
        settle();
        wm_current_area = WM_AREA_CONTENT;
        return dynamic_cast<MANAGER_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    // The result e-mails as the program sends them, to the local server.
    void mail_through(const LOCAL_SMTP_SERVER& smtp, WORLD& world)
    {
        SIM_EMAIL_SERVICES mail{};
        mail.send_email = &my_send_email;
        mail.make_team_sim_email = &make_team_sim_email;
        mail.get_debug_templates = &get_debug_templates;
        mail.set_debug_templates = &set_debug_templates;
        fill_sim_email_template_services(&mail);
        set_sim_email_services(mail);
        set_smtp_transport(nullptr);
        SMTP_TRANSPORT_OPTIONS trusting;
        trusting.ca_file = smtp.certificate();
        set_smtp_transport_options(trusting);
        world.email.smtp_server.set("127.0.0.1");
        world.email.port = smtp.port;
        world.email.login_name.set(smtp.user.c_str());
        world.email.password.set(smtp.password.c_str());
        world.email.sender_address.set("office@league.test");
        world.email.sender_name.set("League Office");
    }
    int32_t (*saved_clock)() = nullptr;
    SIM_EMAIL_SERVICES saved_mail;
};

}  // namespace

TEST_F(AutomatorPlayed, ExecuteRunsATurnOfTheLeagueAndPutsItsStatusOnTheServer)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    WORLD& world = *played->world;
    world.settings.online_league_mode = 1;
    user->set_commissioner_mode(true);
    ASSERT_TRUE(user->has_commissioner_rights());

    // The backups go below the user's folder, a scratch one here.
    SAVED_MACRO saved_user_data("$MYUSERDATA");
    const std::filesystem::path user_data = make_scratch_test_folder("automator_user");
    FOLDER user_folder;
    ASSERT_TRUE(user_folder.set_path_if_exists(user_data.c_str()));
    add_path_macro("$MYUSERDATA", &user_folder);

    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    if (!LOCAL_SMTP_SERVER::available())
        GTEST_SKIP() << "python3-aiosmtpd is not installed (tools/install-deps installs it)";
    LOCAL_SMTP_SERVER smtp;
    ASSERT_TRUE(smtp.running()) << smtp.output();
    mail_through(smtp, world);
    // The first club gets a general manager of its own, with an address.
    TEAM* club = static_cast<TEAM*>(played->teams.get(0));
    ASSERT_NE(club, nullptr);
    club->human_team = 1;
    auto* general_manager = new HUMAN_MANAGER;
    general_manager->team_id = club->team_id;
    general_manager->email_address.set("gm@league.test");
    played->add_human_manager(general_manager);
    ASSERT_EQ(played->active_human_manager, user);
    std::filesystem::create_directories(server.root / "status");
    FTP_SETTINGS& reports = world.ftp_report_upload;
    reports.host.set("127.0.0.1");
    reports.user.set(server.options.user.c_str());
    reports.password.set(server.options.password.c_str());
    reports.port = server.port;
    reports.passive_mode = 2;
    reports.remote_folder.set("/status");
    std::filesystem::create_directories(server.root / "files");
    FTP_SETTINGS& files = world.ftp_league_file_upload;
    files = reports;
    files.remote_folder.set("/files");

    // One club's general manager sent his file to the server.
    std::filesystem::create_directories(server.root / "teams");
    FTP_SETTINGS& team_files = world.ftp_team_file_upload;
    team_files = reports;
    team_files.remote_folder.set("/teams");
    auto* sender = static_cast<TEAM*>(played->teams.get(1));
    ASSERT_NE(sender, nullptr);
    ASSERT_TRUE(export_team_file(sender));
    const std::string sent_file = team_file_name(sender);
    std::filesystem::rename(played->league_folder->get_file_path(sent_file.c_str()),
                            server.root / "teams" / sent_file);

    WORLD_SETTINGS& settings = world.settings;
    for (int32_t which = 0; which < AUTOMATOR_SWITCH_COUNT; ++which)
        set_automator_switch(settings, AUTOMATOR_SWITCH(which), false);
    for (AUTOMATOR_SWITCH on : {AUTOMATOR_BACKUP, AUTOMATOR_RETRIEVE_FROM_SERVER, AUTOMATOR_RETRIEVE_FROM_PC, AUTOMATOR_RELEASE_DFA, AUTOMATOR_AUTO_PLAY,
                                AUTOMATOR_LEAGUE_FILE, AUTOMATOR_HTML_REPORTS, AUTOMATOR_STATUS_REPORT,
                                AUTOMATOR_RESULT_EMAILS})
        set_automator_switch(settings, on, true);
    set_automator_days(settings, AUTOMATOR_AUTO_PLAY_DAYS, "1");
    set_automator_days(settings, AUTOMATOR_DFA_DAYS, "0");

    // Nothing left over asks the home to give way to the news.
    clear_frame_requests();
    status_notice = STATUS_NOTICE();
    MANAGER_HOME_PAGE* page = open_home();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("commissioner_home_played", 0, 160, 1023, 719));

    CALENDAR_DATE tomorrow = world.current_date;
    tomorrow.add_days(1);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_EXECUTE, 0), WM_RESULT_REBUILD_PAGES);
    const std::string& log = automator_log;
    EXPECT_EQ(log.find("Error: Could not save"), std::string::npos) << log;
    EXPECT_NE(log.find("Starting backup...\nFinished backup successfully\n"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(user_data / "backups"));
    EXPECT_NE(log.find("Starting to retrieve team files from server...\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Successfully imported team " + std::string(sender->name.c_str()) + " from server\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Finished retrieving teams from server\nStarting to retrieve team files from PC...\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Starting to release players from DFA...0 days\nFinished release_dfa successfully\n"),
              std::string::npos);
    EXPECT_NE(log.find("Starting simulate_days: 1 days\nFinished simulate_days successfully\n"), std::string::npos)
        << log;
    // The days changed the league: it is saved again before its file is made.
    EXPECT_NE(log.find("Finished simulate_days successfully\nSaving the database...\nDatabase has been saved\n"
                       "Starting creation and uploading of the league file...\n"
                       "Finished creation and uploading of the league file successfully\n"),
              std::string::npos)
        << log;
    EXPECT_FALSE(std::filesystem::is_empty(server.root / "files"));
    EXPECT_NE(log.find("Starting creation and uploading of the reports...\n"
                       "Finished creation and uploading of the reports successfully\n"),
              std::string::npos)
        << log;
    int32_t report_files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(server.root / "status"))
        report_files += entry.is_regular_file() && entry.path().extension() == ".html" ? 1 : 0;
    // The league's report pages beside the status page.
    EXPECT_GT(report_files, 1);
    EXPECT_NE(log.find("Successfully uploaded the online league status report to /status\n"), std::string::npos)
        << log;
    // The general manager's result e-mail went out last.
    EXPECT_TRUE(log.ends_with("Sent sim emails to GMs. Successfully sent: 1. Sending failed: 0. \n")) << log;
    const std::vector<std::string> mails = smtp.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("gm@league.test"), std::string::npos);
    EXPECT_TRUE(world.current_date.equals(tomorrow));
    EXPECT_TRUE(world.last_automation_date.equals(tomorrow));
    EXPECT_TRUE(open_commissioner_home_next);

    // The server holds the page of the log as it was then, escaped; the
    // league folder the whole log.
    const std::string status_page = server.read_file("status/online_league_status.html");
    EXPECT_NE(status_page.find("Starting to upload the online league status report..."), std::string::npos);
    EXPECT_EQ(status_page.find("Successfully uploaded"), std::string::npos);
    std::ifstream written(played->league_folder->get_file_path(AUTOMATOR_STATUS_FILE));
    std::stringstream file;
    file << written.rdbuf();
    // (The file is written as UTF-8, the game's Latin-1 names converted.)
    EXPECT_EQ(file.str().rfind("Date/time: ", 0), 0u) << file.str();
    EXPECT_NE(file.str().find("Successfully sent: 1. Sending failed: 0. \nNo error messages.\nWriting log into "
                              "file "),
              std::string::npos)
        << file.str();
    EXPECT_TRUE(file.str().ends_with("(End of file)\n"));
    // The password reached the server and nothing else.
    EXPECT_EQ(log.find(server.options.password), std::string::npos);
    EXPECT_EQ(status_page.find(server.options.password), std::string::npos);
    std::filesystem::remove_all(user_data);
}

// A league the service hosts takes its team files from the service (no FTP
// settings asked for) and has no step on this PC; a club whose file the
// service does not hold is told on its own line and the run goes on.
TEST_F(AutomatorPlayed, AHostedLeagueTakesItsTeamFilesFromTheService)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    WORLD& world = *played->world;
    world.settings.online_league_mode = 1;
    world.settings.online_registered = 1;
    user->set_commissioner_mode(true);
    world.ftp_team_file_upload.host.set("");

    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    client.service_url.set(service.url().c_str());
    client.user_id = 7;
    client.session_key.set("SK");
    // Given back however the test ends.
    struct INTERFACE_BACK {
        ONLINE_LEAGUE_INTERFACE* saved = online_league_interface;
        ~INTERFACE_BACK() { online_league_interface = saved; }
    } interface_back;
    online_league_interface = &client;
    const auto xml = [](const std::string& inner) { return FAKE_ONLINE_SERVICE::declaration() + "<A>" + inner + "</A>"; };
    service.script(120, xml("<SUCCESS code='ok'/>"));
    service.script(111, xml("<ERROR code='1040' text='no file'/>"));

    WORLD_SETTINGS& settings = world.settings;
    for (int32_t which = 0; which < AUTOMATOR_SWITCH_COUNT; ++which)
        set_automator_switch(settings, AUTOMATOR_SWITCH(which), false);
    set_automator_switch(settings, AUTOMATOR_RETRIEVE_FROM_SERVER, true);
    set_automator_switch(settings, AUTOMATOR_RETRIEVE_FROM_PC, true);

    clear_frame_requests();
    status_notice = STATUS_NOTICE();
    MANAGER_HOME_PAGE* page = open_home();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->service_hosted, 1);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_EXECUTE, 0), WM_RESULT_REBUILD_PAGES);
    const std::string& log = automator_log;
    const auto* club = static_cast<const TEAM*>(played->teams.get(0));
    ASSERT_NE(club, nullptr);
    EXPECT_NE(log.find("Starting to retrieve team files from server...\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Error: Could not import team " + std::string(club->name.c_str()) + " from server. "),
              std::string::npos)
        << log;
    EXPECT_TRUE(log.ends_with("Finished retrieving teams from server\n")) << log;
    EXPECT_EQ(log.find("FTP"), std::string::npos) << log;
    EXPECT_EQ(log.find("from PC"), std::string::npos) << log;
}
