// Applying an online league's files: without the service interface nothing
// changes; a damaged archive and a game that will not load each leave the
// league folder byte for byte as it was (and the failed unpack's two trace
// lines come only in trace mode); a good archive replaces the files, stores
// the file time and asks for the manager again when his password changed.

#include "ui/framework/online_league_update.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "online/online_league_files.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/tar_file.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"

namespace fs = std::filesystem;

namespace {

using FILES = std::map<std::string, std::string>;

std::string archive_to_offer;  // empty: the download fails
int32_t saves = 0;
int32_t reloads = 0;
// Answers in the order of the calls: {false, true} fails the first reload and passes the second.
// Calls past the end of the list succeed.
std::vector<bool> reload_answers;
bool block_players_file = false;  // a failed load leaves a folder where players.dat was

// Names an archive without writing one: replace_from_download checks that the file exists, so the
// test must have put it into import_export first. An empty error text makes that function fall
// back to its general message.
bool fake_download(WORLD*, const FOLDER*, KELM_STRING* archive_name, KELM_STRING* error_text,
                   KELM_STRING* time_text)
{
    if (archive_to_offer.empty()) {
        error_text->set("");
        return false;
    }
    archive_name->set(archive_to_offer.c_str());
    time_text->set("2026-12-18 05:00");
    return true;
}

// Writes nothing, so that a test can compare the league folder byte for byte; the count shows
// whether and how often the update got as far as saving.
bool fake_save(DATABASE*)
{
    ++saves;
    return true;
}

bool fake_reload(DATABASE*)
{
    const bool answer = std::size_t(reloads) < reload_answers.size() ? reload_answers[std::size_t(reloads)] : true;
    ++reloads;
    // A folder in the place of players.dat makes copy_file fail, so put_back cannot restore the
    // league files.
    if (!answer && block_players_file && current_database && current_database->league_folder) {
        const fs::path players = fs::path(current_database->league_folder->path) / "players.dat";
        fs::remove(players);
        fs::create_directory(players);
    }
    return answer;
}

// Answers at once, so no test waits for a user.
int no_box(const char*, const char*, int, const char*, const char*, int)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// Gives each test a league folder of its own on disk and a DATABASE that points to it, with the
// download, save and reload steps replaced by the fakes. Those steps, the trace settings and
// current_database are global, so TearDown has to reset them before the next test.
class OnlineLeagueUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_online_update_XXXXXX";
        // mkdtemp overwrites the six X's in place, so pattern holds the real folder name
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        league = root / "Online.lg";
        fs::create_directories(league / "import_export");
        // The length is given because the text holds a zero byte, where a plain C string would
        // end: 15 letters and spaces plus three control bytes make 18.
        write(league / "world.dat", std::string("world of before\0\1\2", 18));
        write(league / "players.dat", "players of before");
        write(league / "teams.dat", "teams of before");

        database = new DATABASE("Online.lg");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(league.c_str()));
        database->world = new WORLD(database);
        database->world->current_date.set_date(18, 12, 2026);
        database->is_open = 1;
        manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        database->active_human_manager = manager;
        current_database = database;

        saves = reloads = 0;
        reload_answers.clear();
        archive_to_offer.clear();
        ONLINE_UPDATE_SERVICES services;
        services.download_league_file = &fake_download;
        services.save_game = &fake_save;
        services.reload_game = &fake_reload;
        set_online_update_services(services);
        set_game_message_box_handler(&no_box);
        saved_trace = gs_trace_mode;
        saved_stream = gs_trace_stream;
        gs_trace_stream = nullptr;
        gs_trace_mode = false;
        gs_startup_log.set("");
        // The remembered password lives in the updating code, outside this fixture, and would
        // otherwise last into this test.
        remember_selected_manager(nullptr);
    }
    void TearDown() override
    {
        set_online_update_services({});
        set_game_message_box_handler(nullptr);
        online_league_interface = nullptr;
        gs_trace_mode = saved_trace;
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
        // Cleared before the delete so that the global does not point to a deleted database.
        current_database = nullptr;
        // Closing a test game saves nothing.
        database->is_open = 0;
        delete database;
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static void write(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Sub folders are skipped, so import_export, staging and backup do not enter the comparisons;
    // the map sorts by name, which makes the order of the directory listing irrelevant.
    static FILES read_folder(const fs::path& folder)
    {
        FILES files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
        return files;
    }

    // An archive in import_export holding the named files with new bytes.
    void make_archive(const char* name, const std::vector<std::string>& files)
    {
        const fs::path source = root / "published";
        fs::create_directories(source);
        FOLDER source_folder, import_folder;
        ASSERT_TRUE(source_folder.set_path_if_exists(source.c_str()));
        ASSERT_TRUE(import_folder.set_path_if_exists((league / "import_export").c_str()));
        TAR_FILE archive;
        ASSERT_TRUE(archive.create(name, &import_folder));
        for (const std::string& file : files) {
            write(source / file, "published " + file);
            ASSERT_TRUE(archive.add_file(nullptr, file.c_str(), &source_folder));
        }
        archive.finish();
        ASSERT_TRUE(archive.close());
        archive_to_offer = name;
    }

    fs::path root, league;
    DATABASE* database = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    bool saved_trace = false;
    DEBUG_STREAM* saved_stream = nullptr;
};

TEST_F(OnlineLeagueUpdate, WithoutTheServiceInterfaceTheGameStaysAsItWas)
{
    // Any value but 0 selects the service branch. The zero counts below show that the missing
    // interface is noticed before the game is saved.
    database->world->settings.online_registered = 1;
    const FILES before = read_folder(league);
    EXPECT_STREQ(load_online_league_files(nullptr).c_str(), "Error: online league interface not loaded");
    EXPECT_EQ(read_folder(league), before);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(current_database, database);
}

TEST_F(OnlineLeagueUpdate, TheFileEnginesErrorIsTheResult)
{
    // The null download picks the real file engine; saving and reloading stay fakes.
    set_online_update_services({nullptr, &fake_save, &fake_reload});
    const FILES before = read_folder(league);
    // The placeholder address is plain http outside this machine: refused
    // before anything is sent.
    EXPECT_STREQ(load_online_league_files(nullptr).c_str(),
                 "Error: could not load file http://www.example.com/your-league/files/Online.tar.gz");
    // A download that fails without a text gets the general one.
    set_online_update_services({&fake_download, &fake_save, &fake_reload});
    EXPECT_STREQ(load_online_league_files(nullptr).c_str(), "Error: Could not unzip the league file.");
    EXPECT_EQ(read_folder(league), before);
    EXPECT_EQ(saves, 0);
}

TEST_F(OnlineLeagueUpdate, AFailedUnpackLeavesTheLeagueFilesByteIdenticalAndTracesOnlyInTraceMode)
{
    // A damaged archive: a header block of noise.
    write(league / "import_export" / "league.tar", std::string(1024, '\x5A'));
    archive_to_offer = "league.tar";
    // Both passes use the same league folder, so the second also shows that the first left it
    // usable.
    for (const bool trace : {false, true}) {
        SCOPED_TRACE(trace);
        gs_trace_mode = trace;
        gs_startup_log.set("");
        const FILES before = read_folder(league);
        EXPECT_STREQ(load_online_league_files(nullptr).c_str(), "Error: could not unpack files from archive.");
        EXPECT_EQ(read_folder(league), before);
        EXPECT_FALSE(fs::exists(league / ONLINE_UPDATE_STAGING_FOLDER));
        EXPECT_FALSE(fs::exists(league / ONLINE_UPDATE_BACKUP_FOLDER));
        // A failed unpack restores files only; the game in memory was not closed, so there is no
        // reload.
        EXPECT_EQ(reloads, 0);
        const std::string log = gs_startup_log.c_str();
        if (!trace) {
            EXPECT_EQ(log, "");
            continue;
        }
        const auto first = log.find("load_online_league_files: Loading of the online league files failed. Database "
                                    "files might be corrupted. Trying to restore the auto-save files now.");
        const auto second =
            log.find("load_online_league_files: Successfully restored database files from auto-save folder now.");
        ASSERT_NE(first, std::string::npos) << log;
        ASSERT_NE(second, std::string::npos) << log;
        EXPECT_LT(first, second);
    }
    EXPECT_EQ(saves, 2);  // saved first in every run
}

TEST_F(OnlineLeagueUpdate, AGameThatWillNotLoadPutsTheOldFilesBackAndLoadsThemAgain)
{
    // extra.dat is new to the league and must be gone again after put_back; teams.dat is missing
    // from the archive and must come through unchanged.
    make_archive("league.tar", {"world.dat", "players.dat", "extra.dat"});
    const FILES before = read_folder(league);
    // The first answer is for the published files, the second for the old ones after put_back.
    reload_answers = {false, true};
    EXPECT_STREQ(load_online_league_files(nullptr).c_str(), "Error: could not load the downloaded database.");
    EXPECT_EQ(read_folder(league), before);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(saves, 1);
    // The time is stored only after a successful load, so a failed one leaves no time file.
    EXPECT_FALSE(fs::exists(league / ONLINE_LEAGUE_FILE_TIME));
}

// When the files of before cannot all be put back, the copy aside is the
// only whole one: it stays, and the result says where.
TEST_F(OnlineLeagueUpdate, ACopyThatCannotBePutBackIsKept)
{
    make_archive("league.tar", {"world.dat", "players.dat"});
    // The first reload fails and puts the folder in the way. put_back then fails, so
    // load_online_league_files closes the database without asking for a second reload.
    reload_answers = {false, false};
    block_players_file = true;
    const std::string result = load_online_league_files(nullptr).c_str();
    // SetUp does not reset this flag, so the test clears it itself.
    block_players_file = false;
    EXPECT_NE(result.find("Error: could not load the downloaded database."), std::string::npos) << result;
    EXPECT_NE(result.find("kept in"), std::string::npos) << result;
    const FILES kept = read_folder(league / ONLINE_UPDATE_BACKUP_FOLDER);
    EXPECT_EQ(kept.at("players.dat"), "players of before");
    EXPECT_EQ(kept.at("teams.dat"), "teams of before");
}

TEST_F(OnlineLeagueUpdate, AGoodArchiveReplacesTheFilesStoresTheTimeAndAsksForAChangedPassword)
{
    const struct {
        const char* changed_to;  // after he was chosen; null: unchanged
        bool asks;
    } cases[] = {{nullptr, false}, {"guess", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changed_to ? c.changed_to : "unchanged");
        ASSERT_TRUE(manager->set_password("secret"));
        make_archive("league.tar", {"world.dat", "players.dat"});
        // Remembered before the change: fake_reload keeps the same manager object, so a password
        // changed now stands for one changed in the downloaded game.
        remember_selected_manager(manager);
        if (c.changed_to) {
            ASSERT_TRUE(manager->set_password(c.changed_to));
        }
        UPPER_AREA_PAGE bar(false);
        const KELM_STRING result = load_online_league_files(&bar);
        const std::string success = "Success! The league files have been updated. The new game date is ";
        // rfind from position 0 matches only at the start, so this tests the prefix and leaves the
        // date after it open.
        EXPECT_EQ(std::string(result.c_str()).rfind(success, 0), 0u) << result.c_str();
        EXPECT_EQ(bar.select_manager_request, c.asks);
        const FILES after = read_folder(league);
        EXPECT_EQ(after.at("players.dat"), "published players.dat");
        // Replacing overwrites and adds but does not delete: teams.dat was not in the archive and
        // stays.
        EXPECT_EQ(after.at("teams.dat"), "teams of before");
        // The time as a text record: 32-bit length, then the bytes.
        const std::string stored = after.at(ONLINE_LEAGUE_FILE_TIME);
        ASSERT_EQ(stored.size(), 4u + 16u);
        EXPECT_EQ(stored.substr(4), "2026-12-18 05:00");
        EXPECT_FALSE(fs::exists(league / ONLINE_UPDATE_BACKUP_FOLDER));
    }
}

TEST_F(OnlineLeagueUpdate, AnArchiveThatEscapesTheFolderReplacesNothing)
{
    // A hand-made entry named "../escaped.dat".
    std::string header(512, '\0');
    // The header has to be valid in everything but the name, checksum included, or the refusal
    // could come from a damaged archive instead of from the path.
    const std::string name = "../escaped.dat";
    header.replace(0, name.size(), name);
    header.replace(100, 7, "0000644");
    // Sizes are octal text; 4 is the length of the data "evil".
    header.replace(124, 11, "00000000004");
    header.replace(136, 11, "00000000000");
    header[156] = '0';
    header.replace(257, 5, "ustar");
    // The checksum counts its own field as eight spaces, so these go in before the sum and the
    // digits replace them after it.
    header.replace(148, 8, "        ");
    unsigned sum = 0;
    for (unsigned char byte : header)
        sum += byte;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06o", sum);
    // Six octal digits and a zero byte take seven of the eight places; the last space stays.
    header.replace(148, 7, std::string(digits, 6) + '\0');
    std::string data = "evil";
    // Data fills whole blocks of 512 bytes; two zero blocks then end the archive.
    data.resize(512, '\0');
    write(league / "import_export" / "hostile.tar", header + data + std::string(1024, '\0'));
    archive_to_offer = "hostile.tar";
    const FILES before = read_folder(league);
    EXPECT_STREQ(load_online_league_files(nullptr).c_str(), "Error: could not unpack files from archive.");
    EXPECT_EQ(read_folder(league), before);
    // Taken from the staging folder the name leads into the league folder, taken from the league
    // folder it leads into root, so both places are checked.
    EXPECT_FALSE(fs::exists(root / "escaped.dat"));
    EXPECT_FALSE(fs::exists(league / "escaped.dat"));
}

// The three codes on the screen: the question, the outcome box, the
// manager home page.
class OnlineLeagueUpdateBoxes : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        set_game_message_box_handler(&no_box);
        bar = new UPPER_AREA_PAGE();
        wm_apply_area_switch(WM_AREA_TOP_BAR, wm_page_manager);
        wm_test::WM_TEST_BENCH::frame();
    }
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        SKINNED_BENCH::TearDown();
    }
    // Searches from the end of the popup list, because a closed box can stay in it while it fades:
    // the box with the highest index wins. Null when no message box is there.
    static MESSAGE_BOX* shown_box()
    {
        for (int32_t i = wm_state.popups.count() - 1; i >= 0; --i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                return box;
        return nullptr;
    }
    UPPER_AREA_PAGE* bar = nullptr;
};

TEST_F(OnlineLeagueUpdateBoxes, AskRunAndFinish)
{
    EXPECT_EQ(ask_online_league_update(bar), 0);
    MESSAGE_BOX* box = shown_box();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->text_box, nullptr);
    EXPECT_STREQ(box->text_box->get_text(), "Do you really want to download the online league files? This will "
                                            "overwrite your current league files!");

    // Without a game there is nothing to report; the dialogs are closed
    // and the outcome box takes the question's place.
    EXPECT_EQ(run_online_league_update(bar), 0);
    MESSAGE_BOX* outcome = shown_box();
    ASSERT_NE(outcome, nullptr);
    // The question may still be fading in the list, so this makes sure that shown_box found the
    // new one.
    EXPECT_NE(outcome, box);
    EXPECT_STREQ(outcome->text_box->get_text(), "");

    EXPECT_EQ(finish_online_league_update(bar), 10);
    // The boxes fade out and are gone.
    wm_test::WM_TEST_BENCH::step_clock(20);
    // The limit turns a box that does not go away into a failed check instead of an endless loop.
    for (int32_t frame = 0; frame < 100 && shown_box(); ++frame)
        wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(shown_box(), nullptr);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), 5);
}

}  // namespace
