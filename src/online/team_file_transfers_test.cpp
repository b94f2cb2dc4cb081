/*
 * Runs the import of a team file against a local FTP server and checks what is left in the league
 * folder, the temp folder and the server's folder, and which message boxes came up. The fixture
 * exports a real team file, keeps its bytes and moves it to the server, so the tests can put it
 * back or damage it. Message boxes go to a recording function instead of the screen, and the
 * global settings and handler are put back afterwards.
 */
#include "online/team_file_transfers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/team/team_file.h"
#include "model/team/team_test_world.h"
#include "online/ftp_test_server_test_support.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"

namespace {

namespace fs = std::filesystem;

// Filled by record_box as "title|text". It lives outside the fixture because the handler is a
// plain function that gets no object to write to; SetUp empties it for each test.
std::vector<std::string> boxes;

// Takes the place of the real message box, so that a test never waits for a click.
int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    boxes.push_back(std::string(title) + "|" + text);
    return 0;
}

// Binary, so that the comparison with the exported file is one of exact bytes.
std::string read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts regular files only, which keeps the "temp" folder inside root out of the result. Sorted
// because a directory iterator gives no fixed order.
std::vector<std::string> names(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

// The commissioner's game fetching a team's file from the league's FTP
// server.
class TeamFileFromServer : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        ASSERT_TRUE(server.running());
        saved_settings = gs_startup_settings;
        // Bounds the wait in a test whose server does not answer.
        gs_startup_settings.ftp_timeout_ms = 5000;
        saved_handler = game_message_box_handler();
        set_game_message_box_handler(record_box);
        boxes.clear();
        char pattern[] = "/tmp/duva_team_from_server_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "temp");
        database->league_folder = new FOLDER();
        // The test's root plays the league folder, with the temp folder inside it; files lying
        // directly in root are therefore the league's files.
        ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
        database->temp_folder = new FOLDER();
        ASSERT_TRUE(database->temp_folder->set_path_if_exists((root / "temp").c_str()));
        team = add_team();
        FTP_SETTINGS& settings = database->world->ftp_team_file_upload;
        settings.host.set("127.0.0.1");
        settings.user.set(server.options.user.c_str());
        settings.password.set(server.options.password.c_str());
        settings.port = server.port;
        settings.passive_mode = 2;
        settings.remote_folder.set("/teams");
        fs::create_directories(server.root / "teams");
        // The general manager's file, as his game exported it.
        ASSERT_TRUE(export_team_file(team));
        // Read before the rename below takes the file away. After that the league folder has no
        // copy of its own, so an import can only work with what came from the server.
        exported = read(root / team_file_name(team));
        fs::rename(root / team_file_name(team), server.root / "teams" / team_file_name(team));
    }
    void TearDown() override
    {
        set_game_message_box_handler(saved_handler);
        gs_startup_settings = saved_settings;
        TeamTestWorld::TearDown();
        fs::remove_all(root);
    }

    LOCAL_FTP_SERVER server;
    STARTUP_SETTINGS saved_settings;
    GAME_MESSAGE_BOX_HANDLER saved_handler = nullptr;
    fs::path root;
    TEAM* team = nullptr;
    std::string exported;
};

// Goes through the three values of handle_team_files_after_import with a good file. "stamped" in
// the table is a marker, not a file name: it stands for one file whose name begins with the team
// file's name and ".imported_".
TEST_F(TeamFileFromServer, AnImportedFileIsHandledHereAndThereAsSet)
{
    const std::string name = team_file_name(team);
    struct CASE {
        int32_t setting;
        std::vector<std::string> local, remote;
    } cases[] = {
        {0, {name}, {name}},
        {1, {}, {}},
        {2, {"stamped"}, {"stamped"}},
    };
    for (const CASE& c : cases) {
        gs_startup_settings.handle_team_files_after_import = c.setting;
        std::ofstream(root / name) << "an old copy";
        // Put back for each case, since settings 1 and 2 take the file off the server.
        std::ofstream(server.root / "teams" / name, std::ios::binary) << exported;
        // Clears what another case may have left, such as a stamped file, so that the cases do not
        // depend on their order. names() returns a finished list, so removing files inside the
        // loop does not disturb it.
        for (const std::string& stale : names(server.root / "teams"))
            if (stale != name)
                fs::remove(server.root / "teams" / stale);
        for (const std::string& stale : names(root))
            if (stale != name)
                fs::remove(root / stale);
        boxes.clear();
        EXPECT_TRUE(import_team_file_from_server(team)) << c.setting;
        // Comparing the whole list also proves that no error box came along with the success.
        EXPECT_EQ(boxes, std::vector<std::string>{"Done!|Team file imported successfully!"}) << c.setting;
        for (const auto& [folder, expected] : {std::pair{root, c.local}, std::pair{server.root / "teams", c.remote}}) {
            const std::vector<std::string> found = names(folder);
            if (expected == std::vector<std::string>{"stamped"}) {
                ASSERT_EQ(found.size(), 1u) << c.setting;
                // Only the start of the name is checked, as the part after ".imported_" differs
                // from run to run.
                EXPECT_EQ(found[0].rfind(name + ".imported_", 0), 0u) << found[0];
            } else {
                EXPECT_EQ(found, expected) << c.setting << " " << folder;
            }
        }
        if (c.setting == 0) {
            EXPECT_EQ(read(root / name), exported) << "the old copy is replaced";
        }
        // The download must have been moved out of the temp folder, not just copied.
        EXPECT_TRUE(names(root / "temp").empty());
    }
}

// Setting 1 would delete both copies after a success, so finding them still there shows that a
// refused file skips the clean-up. The second half repeats the call with no file on the server at
// all.
TEST_F(TeamFileFromServer, AFileThatFailsStaysOnTheServer)
{
    const std::string name = team_file_name(team);
    gs_startup_settings.handle_team_files_after_import = 1;
    std::string damaged = exported;
    // Half of a real export: the download itself succeeds and the reader is what refuses it.
    damaged.resize(damaged.size() / 2);
    std::ofstream(server.root / "teams" / name, std::ios::binary) << damaged;
    EXPECT_FALSE(import_team_file_from_server(team));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Error!|Team file has been loaded from the server, but not imported.", 0), 0u)
        << boxes[0];
    // Nothing was taken in: the server keeps its copy, the rejected one
    // stays here under its plain name.
    EXPECT_EQ(names(server.root / "teams"), std::vector<std::string>{name});
    EXPECT_EQ(names(root), std::vector<std::string>{name});

    boxes.clear();
    fs::remove(server.root / "teams" / name);
    // Without this the rejected copy from the first half would still be here, and the last check
    // could not tell whether the failed download left something.
    fs::remove(root / name);
    EXPECT_FALSE(import_team_file_from_server(team));
    EXPECT_EQ(boxes, std::vector<std::string>{"Error!|Could not import team file from FTP server.\nError -102: "
                                              "Download error"});
    EXPECT_TRUE(names(root).empty()) << "a failed download leaves nothing";
}

}  // namespace
