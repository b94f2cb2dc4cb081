// The team screen's exchange of the team with files, the FTP server and
// the online-league service, and of its strategy with a ".str" file: each
// command's boxes (help topic, title, text) against our own FTP server and
// fake service, the strategy file there and back through the chooser, and
// the scouting assignments' questions and answers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/team/team_strategy_file.h"
#include "online/fake_online_service_test_support.h"
#include "online/ftp_test_server_test_support.h"
#include "online/online_league_interface.h"
#include "pages/team/team_page.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/help/help_topics.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;

// The help topics' keys by number, as the boxes carry them.
std::string topic_key(int32_t id)
{
    // The default number is tested before the table is searched, so a box without a topic of its
    // own reads "default" in the expected texts, whatever rows the table holds.
    if (id == MESSAGE_BOX_DEFAULT_HELP_TOPIC)
        return "default";
    int32_t count = 0;
    const HELP_TOPIC_ROW* rows = help_topic_rows(&count);
    for (int32_t i = 0; i < count; ++i)
        if (rows[i].id == id)
            return rows[i].name;
    // A number with no row comes back as its digits, so a failed comparison still shows which
    // topic the box carried.
    return std::to_string(id);
}

// Gives a test a temporary league folder, a human manager of Montreal, and a client signed in to
// the fake service as user 7 with the session key "SK". The pages read process-wide globals, so
// SetUp saves what it replaces and TearDown must put it back, or later tests in the same process
// would start from this one's state.
class TeamPageExchange : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_selections = team_screen_selections;
        saved_settings = gs_startup_settings;
        gs_startup_settings.ftp_timeout_ms = 5000;
        current_league_id = 1;
        register_team_pages();
        const char* home = std::getenv("DUVA_HOME");
        // mkdtemp overwrites the six trailing X characters in place, so the pattern has to be a
        // writable string that ends in exactly those six. An unset or empty DUVA_HOME falls back
        // to /tmp.
        std::string pattern = std::string(home && home[0] ? home : "/tmp") + "/team_exchange_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
        manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->active_human_manager = manager;
        database->world->settings.online_league_mode = 1;
        earlier = online_league_interface;
        client.service_url.set(service.url().c_str());
        client.user_id = 7;
        client.session_key.set("SK");
        online_league_interface = &client;
    }
    void TearDown() override
    {
        // The global points at a member of this fixture, so it has to be turned back before the
        // fixture is destroyed, or it would be left dangling.
        online_league_interface = earlier;
        gs_startup_settings = saved_settings;
        team_screen_selections = saved_selections;
        // Commands that rebuild the page with the list kept raise this flag in shared state. It is
        // lowered here so that it does not carry over into the next test.
        player_list_state().keep_list_settings = 0;
        CONTENT_PAGE_BENCH::TearDown();
        fs::remove_all(root);
    }
    TEAM_PAGE* open(int32_t tab = TEAM_TAB_ROSTER)
    {
        return show(new TEAM_PAGE(montreal->team_id, tab, 0));
    }
    // Wraps the inner elements in the declaration and one root element, the form in which the
    // tests script the service's answers.
    static std::string xml(const std::string& inner)
    {
        return FAKE_ONLINE_SERVICE::declaration() + "<A>" + inner + "</A>";
    }
    // The boxes shown since the last call ("topic|title|text", a line
    // each), which are closed.
    static std::string take_boxes()
    {
        std::string lines;
        // The whole popup list is read before anything is closed, so two boxes give two lines in
        // list order. Popups of another type add no line.
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i))) {
                // Stays "none" when no button slot is of the help kind, which tells a box without
                // a help button from one that carries the default topic.
                std::string topic = "none";
                for (int32_t b = 0; b < DIALOG_BUTTON_SLOTS; ++b)
                    if (box->slot(b).type == DIALOG_BUTTON_HELP_KIND)
                        topic = topic_key(box->slot(b).user_value);
                lines += std::string(lines.empty() ? "" : "\n") + topic + "|" + box->get_title() + "|" +
                         (box->text_box ? box->text_box->get_text() : "");
            }
        // Closing works from the top down and stops at the first popup that is not a message box,
        // so an open file chooser on top is left alone.
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
        return lines;
    }
    // The password is a parameter of its own, apart from the server's options, so that a case can
    // sign in with a wrong one while host, port and user stay right.
    void use_ftp(const LOCAL_FTP_SERVER& server, const std::string& password)
    {
        FTP_SETTINGS& settings = database->world->ftp_team_file_upload;
        settings.host.set("127.0.0.1");
        settings.user.set(server.options.user.c_str());
        settings.password.set(password.c_str());
        settings.port = server.port;
        settings.passive_mode = 2;
        // This is the "teams" folder that the test creates under the server's root and looks into
        // afterwards; the two names have to agree.
        settings.remote_folder.set("/teams");
    }
    std::string league_path(const std::string& name) const { return (root / name).string(); }
    // A folder that was there when it was chosen and is gone now: nothing
    // can be written into it.
    FOLDER gone_folder() const
    {
        // The path is accepted only while the directory exists, so the directory is created first
        // and removed after the path is set. The FOLDER returned then holds a path that leads
        // nowhere.
        FOLDER gone;
        fs::create_directories(root / "gone");
        EXPECT_TRUE(gone.set_path_if_exists((root / "gone").c_str()));
        fs::remove(root / "gone");
        return gone;
    }

    fs::path root;
    HUMAN_MANAGER* manager = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
    STARTUP_SETTINGS saved_settings;
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* earlier = nullptr;
};

// Every box of the team file commands, by file and by FTP (a league off
// the service), then by the service: its help topic, title and text.
TEST_F(TeamPageExchange, EachTeamFileCommandSaysWhatHappenedInItsOwnBox)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    fs::create_directories(server.root / "teams");
    TEAM_PAGE* page = open();
    const std::string file = team_file_name(montreal);
    // The success box shows the path shortened to 40, so the expected text goes through the same
    // function. The temporary path's length depends on DUVA_HOME, and a fixed text would not match
    // everywhere.
    const std::string shown_path = shorten_path(league_path(file).c_str(), 40).c_str();
    FOLDER* good_folder = database->league_folder;
    // The league folder pointer is aimed at this local in some cases, so the local has to outlive
    // the loop and the pointer has to be set back before the test ends.
    FOLDER missing = gone_folder();
    // One command and the box it must give. What `before` changes stays changed for the rows after
    // it, so the order of the rows is part of the test.
    struct CASE {
        const char* why;
        bool on_service;
        std::function<void()> before;
        int32_t code;
        // Compared as the beginning of what was shown, so an expected text ending in "The error
        // code is " leaves the number itself open.
        std::string box;
    };
    const std::string secret = server.options.password;
    // Several rows lean on the one before. "182 with nowhere to write" still has the missing
    // folder set by the failed 180, and "425 logged out" still has the session that "424 logged
    // out" ended. Moving, adding or dropping a row means checking what the next rows inherit.
    const CASE cases[] = {
        {"180 written", false, [] {}, TEAM_CODE_EXPORT_TO_FILE,
         "export_team_success|Done!|Team export successfully generated:\n" + shown_path},
        {"181 read back", false, [] {}, TEAM_CODE_IMPORT_FROM_FILE, "import_team_success|Done!|Team imported successfully!"},
        {"180 into a folder that is gone", false, [&] { database->league_folder = &missing; }, TEAM_CODE_EXPORT_TO_FILE,
         "export_team_error|Error!|Could not export team."},
        {"182 with nowhere to write", false, [] {}, TEAM_CODE_EXPORT_VIA_FTP,
         "ftp_export_team_error|Error!|Could not export team."},
        {"181 with no file", false, [&] { database->league_folder = good_folder; fs::remove(root / file); },
         TEAM_CODE_IMPORT_FROM_FILE, "import_team_error|Error!|Could not import team. The error code is "},
        {"182 uploaded", false, [&] { use_ftp(server, secret); }, TEAM_CODE_EXPORT_VIA_FTP,
         "ftp_export_team_success|Success|The file has been uploaded."},
        {"182 refused by the server", false, [&] { use_ftp(server, "wrong"); }, TEAM_CODE_EXPORT_VIA_FTP,
         "ftp_export_team_error|Error!|Could not upload file. Error "},
        {"424 logged out", true, [&] { client.session_key.empty(); }, TEAM_CODE_EXPORT_TO_SERVICE,
         "default|Error!|You need to login at the online league server first."},
        {"425 logged out", true, [] {}, TEAM_CODE_IMPORT_FROM_SERVICE,
         "import_team_error|Error!|You need to login at the online league server first"},
        {"424 not the club's", true,
         [&] {
             // Signs in again before moving the manager to Denver, so that the login check passes
             // and only the check of the club can refuse the command. The next row moves him back.
             client.session_key.set("SK");
             manager->team_id = denver->team_id;
         },
         TEAM_CODE_EXPORT_TO_SERVICE,
         "default|Error!|You need to be either the commish or the GM of the team to export the team data."},
        {"424 uploaded", true, [&] { manager->team_id = montreal->team_id; }, TEAM_CODE_EXPORT_TO_SERVICE,
         "default|Success|The team data has been uploaded."},
        {"424 refused by the service", true,
         [&] { service.script(110, xml("<ERROR code='1044' text='not your team'/>")); }, TEAM_CODE_EXPORT_TO_SERVICE,
         "default|Error.|Could not upload team data. Error 1044: not your team"},
        {"425 refused by the service", true, [&] { service.script(111, xml("<ERROR code='1040' text='no file'/>")); },
         TEAM_CODE_IMPORT_FROM_SERVICE, "default|Error!|Could not download team data. Error 2012: no data received"},
        {"424 with nowhere to write", true, [&] { database->league_folder = &missing; }, TEAM_CODE_EXPORT_TO_SERVICE,
         "default|Error!|Could not export team."},
    };
    // Boxes that came up while the page opened are dropped, or the first case would read them as
    // its own.
    take_boxes();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        database->world->settings.online_registered = c.on_service ? 1 : 0;
        c.before();
        // The result is the same for success and failure, so the box is the only sign of what
        // happened.
        EXPECT_EQ(page->handle_page(nullptr, c.code, 0), WM_RESULT_NONE);
        const std::string shown = take_boxes();
        // When no box or a shorter text was shown, substr returns what there is and the comparison
        // fails with the actual text printed.
        EXPECT_EQ(shown.substr(0, c.box.size()), c.box);
        // Searches everything that was shown, not only the compared beginning, so a password
        // further on in the text or in a second box is caught as well.
        EXPECT_EQ(shown.find(secret), std::string::npos) << "the password is never shown";
    }
    // The last row leaves the pointer on the local `missing`. It must point at the real folder
    // again before that local goes out of scope and TearDown runs.
    database->league_folder = good_folder;
    EXPECT_TRUE(fs::exists(server.root / "teams" / file)) << "the good upload arrived";
}

// The strategy goes out to its file, whose box names the file written, and
// comes back through the chooser; a damaged file changes nothing.
TEST_F(TeamPageExchange, TheStrategyGoesToItsFileAndComesBackThroughTheChooser)
{
    TEAM_PAGE* page = open(TEAM_TAB_OVERALL_STRATEGY);
    // A marker in one cell of the table. It is exported as 4 and then overwritten with -1 in
    // memory, so a 4 seen after the import can only have come from the file.
    montreal->strategy[1][2][3] = 4;
    take_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_EXPORT_STRATEGY_FILE, 0), WM_RESULT_NONE);
    const std::string path = str_file_path(montreal);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::path(path).parent_path(), root);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(take_boxes(), "default|Information|The strategy has been exported to the following file: " + path);

    // Plays the user's part: opens the chooser, fills in folder and name, and sends the "chosen"
    // command. It returns true when the page asks for a rebuild, which it also does for a damaged
    // file or an empty name, so the callers check the table separately.
    auto choose = [&](const std::string& name) {
        EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_IMPORT_STRATEGY_FILE, 0), WM_RESULT_NONE);
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_topmost_shown_popup());
        if (!chooser)
            return false;
        EXPECT_EQ(std::string(chooser->base_title.c_str()), "Select a *.str file ...");
        chooser->current_folder.copy_path(database->league_folder);
        snprintf(chooser->file_name, sizeof(chooser->file_name), "%s", name.c_str());
        return page->handle_page(nullptr, TEAM_CODE_STRATEGY_FILE_CHOSEN, 0) == WM_RESULT_REBUILD_PAGE;
    };
    montreal->strategy[1][2][3] = -1;
    ASSERT_TRUE(choose(fs::path(path).filename().string()));
    EXPECT_EQ(montreal->strategy[1][2][3], 4) << "the file's table came back";
    // Forty steps of 50 move the bench's clock on by 2000, with a frame drawn after each, before
    // the chooser is expected to be gone.
    for (int32_t i = 0; i < 40; ++i) {
        wm_test::WM_TEST_BENCH::step_clock(50);
        wm_test::WM_TEST_BENCH::frame();
    }
    EXPECT_EQ(dynamic_cast<SELECT_FILE_DIALOG*>(wm_topmost_shown_popup()), nullptr) << "the chooser closed";

    // Leaves the first 100 bytes of the exported file. The marker is set to -1 again because the
    // good import had brought the 4 back.
    fs::resize_file(path, 100);
    montreal->strategy[1][2][3] = -1;
    ASSERT_TRUE(choose(fs::path(path).filename().string()));
    EXPECT_EQ(montreal->strategy[1][2][3], -1) << "a cut file changes nothing";
    ASSERT_TRUE(choose(""));
    EXPECT_EQ(montreal->strategy[1][2][3], -1) << "no file chosen";

    // A folder it cannot write: the failure is said, never the success.
    FOLDER missing = gone_folder();
    FOLDER* good = database->league_folder;
    // The same borrowing of a local folder as in the command table test: the pointer goes back to
    // `good` right after the box is read.
    database->league_folder = &missing;
    page->handle_page(nullptr, TEAM_CODE_EXPORT_STRATEGY_FILE, 0);
    EXPECT_EQ(take_boxes(), "default|Error!|Could not export strategy.");
    database->league_folder = good;

    // Another club's strategy is not the user's to load or write.
    manager->team_id = denver->team_id;
    // The page still shows Montreal while the manager now runs Denver, so the command has to stop
    // before a chooser opens.
    page->handle_page(nullptr, TEAM_CODE_IMPORT_STRATEGY_FILE, 0);
    EXPECT_EQ(dynamic_cast<SELECT_FILE_DIALOG*>(wm_topmost_shown_popup()), nullptr);
    // Whatever box the refusal gave is closed unread; the test makes no claim about it.
    take_boxes();
}

// A scout sent to the shown team: the question with the task's days, the
// task on the answer, and the box when he is on that team already.
TEST_F(TeamPageExchange, AScoutIsAskedThenSentAndNotSentTwice)
{
    COACH* scout = add_coach(database->coaches.count + 1, "Marc", "Roy", montreal, COACH_ROLE_SCOUT);
    COACH* stranger = add_coach(database->coaches.count + 1, "Olga", "Price", denver, COACH_ROLE_SCOUT);
    // The fixture's open() shows Montreal, so the page is built by hand for Denver: the user's own
    // scout is sent to another club.
    auto* page = show(new TEAM_PAGE(denver->team_id, TEAM_TAB_ROSTER, 0));
    take_boxes();
    // Returns the text of the topmost box alone and closes the message boxes above any other
    // popup. No box gives an empty text, which the check with the other club's scout relies on.
    auto question = [&]() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        const std::string text = box && box->text_box ? box->text_box->get_text() : "";
        while (auto* shown = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, shown, true);
        return text;
    };
    // The length is asked of the model before the scout has a task, so the test holds no day count
    // of its own.
    const int32_t days = COACH::get_scouting_task_days(scout->id, COACH_TASK_SCOUT_TEAM, denver->team_id);
    // The scout's id travels in the command code: for a scout with id 5 the code is
    // TEAM_CODE_SCOUT_TEAM_FIRST + 5.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_SCOUT_TEAM_FIRST + scout->id, 0), WM_RESULT_NONE);
    EXPECT_EQ(question(), "Send Marc Roy to scout the Denver Peaks? This would take " + std::to_string(days) +
                              " day(s).");
    // The answer carries no scout id and a value of 0, so the page has to remember from the
    // question whom it asked about and for which task.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_SEND_SCOUT_TO_TEAM, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(scout->current_task.type, COACH_TASK_SCOUT_TEAM);
    EXPECT_EQ(scout->current_task.data, denver->team_id);
    EXPECT_EQ(scout->current_task.days_left, days);
    EXPECT_EQ(scout->current_task.busy, 1);

    // The full and the quick command have to refuse alike; the code printed on a failure tells
    // which of them did not.
    for (const int32_t base : {TEAM_CODE_SCOUT_TEAM_FIRST, TEAM_CODE_QUICK_SCOUT_TEAM_FIRST}) {
        page->handle_page(nullptr, base + scout->id, 0);
        EXPECT_EQ(take_boxes(), "team_already_scouted_by_x|Information|Denver is already being scouted by Marc Roy!")
            << base;
    }
    // Busy: the organisation question starts with what he is doing.
    page->handle_page(nullptr, TEAM_CODE_QUICK_SCOUT_ORGANISATION_FIRST + scout->id, 0);
    const std::string busy = question();
    // rfind from position 0 can match only at the very start, so this tests a prefix and leaves
    // the number of days open.
    EXPECT_EQ(busy.rfind(std::string(scout->get_task_text().c_str()) + " Send Marc Roy to quick-scout the Denver "
                                                                       "Peaks organization? This would take ",
                         0),
              0u)
        << busy;
    // Saying yes replaces the team task although the scout is still busy with it.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_SEND_QUICK_SCOUT_TO_ORGANISATION, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(scout->current_task.type, COACH_TASK_QUICK_SCOUT_ORGANIZATION);

    // Another club's scout is not the user's to send.
    page->handle_page(nullptr, TEAM_CODE_SCOUT_TEAM_FIRST + stranger->id, 0);
    EXPECT_EQ(question(), "");
    // The answer is sent even though no question was asked, as a check that it cannot start a task
    // from the earlier, already answered question.
    page->handle_page(nullptr, TEAM_CODE_SEND_SCOUT_TO_TEAM, 0);
    EXPECT_EQ(stranger->current_task.busy, 0);
}

}  // namespace
