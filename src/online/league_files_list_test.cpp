/*
 * Runs the list writer and the archive packer against a throwaway league tree on disk and checks
 * the resulting files, status text and message boxes. The fixture builds the tree under a
 * temporary root and points a test database's folders at it. The first test has the list made from
 * dated games and images and compares it line by line, while the other two write the list by hand
 * and pack from it. Message boxes go to a shared vector through a replaced handler, so a test can
 * also prove that no extra box appeared.
 */
#include "online/league_files_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/mail/mail_message.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "online/league_file_engine.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/message_boxes.h"
#include "platform/tar_file.h"

namespace {

namespace fs = std::filesystem;

// Kept at file scope because record_box has no fixture to write to; SetUp empties it so that one
// test's boxes don't count in the next.
std::vector<std::string> boxes;

// Stands in for the real box: it stores "title|text" and returns at once, so a failing path can't
// stall the run.
int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    boxes.push_back(std::string(title) + "|" + text);
    return 0;
}

void write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the next step reads or stamps the file.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LeagueFilesList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the test database is made current, so that TearDown can put it back.
        saved_database = current_database;
        database = make_current_test_database("Listed.lg");
        saved_handler = game_message_box_handler();
        set_game_message_box_handler(record_box);
        boxes.clear();
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/duva_league_files_list_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        database->league_name.set("Listed");
        database->league_folder = folder("");
        database->import_export_folder = folder("import_export");
        database->settings_folder = folder("settings");
        database->images_folder = folder("news/html/images");
        database->league_text_folder = folder("news/txt/leagues");
        database->team_text_folder = folder("news/txt/teams");
        database->player_text_folder = folder("news/txt/players");
        database->box_scores_folder = folder("news/html/box_scores");
        database->replays_folder = folder("replays");
        database->messages_folder = folder("messages");
        for (const char* name : {"players.dat", "world.dat", "names.dat", "teams.dat"})
            write(root / name, std::string("data of ") + name);
    }
    void TearDown() override
    {
        set_game_message_box_handler(saved_handler);
        // Restored before the delete, so the global never points at a destroyed database.
        current_database = saved_database;
        delete database;
        fs::remove_all(root);
    }
    // Makes the directory first, since the path is only accepted when it exists. The empty string
    // gives the root itself, which serves as the league folder.
    FOLDER* folder(const char* relative)
    {
        fs::create_directories(root / relative);
        auto* made = new FOLDER();
        EXPECT_TRUE(made->set_path_if_exists((root / relative).c_str()));
        return made;
    }
    // Adds a played game of 2014 with its box score and log. Ids follow the number of games
    // already there, so the first call makes game_box_1.html and log_1.txt, the second
    // game_box_2.html and log_2.txt.
    void add_game(int day, int month)
    {
        auto* game = new SCHEDULED_GAME();
        game->game_id = database->world->scheduled_games.count + 1;
        game->day = uint8_t(day);
        game->month = uint8_t(month);
        game->year = 2014;
        game->played = 1;
        database->world->scheduled_games.add(game);
        write(root / "news/html/box_scores" / ("game_box_" + std::to_string(game->game_id) + ".html"), "box");
        write(root / "news/txt/leagues" / ("log_" + std::to_string(game->game_id) + ".txt"), "log");
    }
    // The list without its line ends, in file order; a missing list gives an empty vector, not a
    // failure of its own.
    std::vector<std::string> listed()
    {
        std::vector<std::string> lines;
        std::ifstream in(root / "import_export" / LEAGUE_FILES_LIST_NAME);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    DATABASE* database = nullptr;
    DATABASE* saved_database = nullptr;
    GAME_MESSAGE_BOX_HANDLER saved_handler = nullptr;
    fs::path root;
};

TEST_F(LeagueFilesList, DayWindowsImagesAndLeagueTexts)
{
    add_game(31, 5);  // the day before the window
    add_game(1, 6);   // its first day
    // Images after the last league file's time only; one at that time is not new.
    const uint32_t since = 1400000000;
    // Records the time that images are measured against, so it has to be there before the list is
    // made.
    ASSERT_TRUE(write_league_file_version_info(database->settings_folder, since, 3));
    // Turns Unix seconds into a file time by way of the distance from now, because the file clock
    // may count from another epoch. The stamp can land a fraction past the second asked for, far
    // less than the 60 second gaps used below.
    const auto at = [](uint32_t seconds) {
        return fs::file_time_type::clock::now() +
               std::chrono::duration_cast<fs::file_time_type::duration>(
                   std::chrono::seconds(int64_t(seconds) - std::chrono::duration_cast<std::chrono::seconds>(
                                                               std::chrono::system_clock::now().time_since_epoch())
                                                               .count()));
    };
    // Only newer.PNG belongs in the list, which also shows that an upper-case extension counts.
    // The text file is just as new but is no image.
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, uint32_t>>{
             {"same.png", since}, {"newer.PNG", since + 60}, {"older.jpg", since - 60}, {"notes.txt", since + 60}}) {
        write(root / "news/html/images" / name, "picture");
        // Stamped after the write, which would otherwise set the time to now.
        fs::last_write_time(root / "news/html/images" / name, at(seconds));
    }
    write(root / "news/txt/leagues" / "league_1_news.txt", "news");
    LEAGUE_FILES_CHOICES choices;
    choices.include_images = true;
    choices.leagues.push_back({});
    choices.leagues.back().league_id = 1;  // its switches left as they come
    // Only box scores get a window, so game 1 of 31 May loses its box score but keeps its log: the
    // log window still has 0 days.
    choices.box_scores = {7, {}};
    choices.box_scores.start.set_date(6, 2014, 1);
    int32_t count = 0;
    ASSERT_TRUE(create_league_files_list(database, choices, &count));
    // The order is compared too. names.dat is on disk but absent here because include_names stays
    // false.
    const std::vector<std::string> expected = {"z\tplayers.dat", "i\tnewer.PNG",  "z\tteams.dat",
                                               "z\tworld.dat",   "m\tleague_1_news.txt", "m\tlog_1.txt",
                                               "e\tgame_box_2.html", "m\tlog_2.txt"};
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(count, int32_t(expected.size()));
}

TEST_F(LeagueFilesList, TheArchiveTakesTheListedFilesAndRefusesUnknownCodes)
{
    write(root / "news/txt/leagues" / "league_1_news.txt", "league news");
    FOLDER where;
    KELM_STRING name, status;
    const std::string destination = (root / "out" / "deep").string();
    // made stands for both the return value and the presence of the packed file. In the unknown
    // code case a good line comes first, so one bad line is enough to refuse the whole archive.
    struct CASE {
        const char* what;
        std::string list;
        bool made;
    } cases[] = {
        {"lines without a tab are passed over", "z\tplayers.dat\n\nx\nm\tleague_1_news.txt\n", true},
        {"an unknown code", "z\tplayers.dat\nq\tplayers.dat\n", false},
        {"a name that is a path", "z\t../Listed.lg/players.dat\n", false},
        {"nothing listed", "", false},
    };
    for (const CASE& c : cases) {
        // Without this the archive of the first case would still be there when the later ones
        // expect none.
        fs::remove_all(root / "out");
        write(root / "import_export" / LEAGUE_FILES_LIST_NAME, c.list);
        EXPECT_EQ(create_league_files_archive(database, destination.c_str(), &name, &where, &status), c.made)
            << c.what;
        // The name is filled in on failure as well, since the status line needs it.
        EXPECT_STREQ(name.c_str(), "Listed.tar.gz") << c.what;
        EXPECT_EQ(fs::exists(root / "out" / "deep" / "Listed.tar.gz"), c.made) << c.what;
        EXPECT_FALSE(fs::exists(root / "out" / "deep" / "Listed.tar")) << c.what;
        EXPECT_EQ(std::string(status.c_str()), c.made ? "Created archive file Listed.tar.gz in destination folder"
                                                      : "Error! Could not create archive file Listed.tar.gz")
            << c.what;
    }
    // Boxes add up over all four cases, so this also shows that the path name and the empty list
    // fail without one.
    EXPECT_EQ(boxes, std::vector<std::string>{"Error|LEAGUE_FILES_UPLOAD_DIALOG::create_archive - unknown path code"})
        << "the unknown code's box and no other";

    // What the first case packed unpacks to the league's own layout.
    write(root / "import_export" / LEAGUE_FILES_LIST_NAME, cases[0].list);
    // Packed again because the loop cleared the output folder and ended on an empty list. The
    // folder returned in where is then used to find the archive.
    ASSERT_TRUE(create_league_files_archive(database, destination.c_str(), &name, &where, &status));
    ASSERT_TRUE(gunzip_file("Listed.tar", "Listed.tar.gz", &where));
    FOLDER unpacked;
    fs::create_directories(root / "unpacked");
    ASSERT_TRUE(unpacked.set_path_if_exists((root / "unpacked").c_str()));
    TAR_FILE tar;
    ASSERT_TRUE(tar.open("Listed.tar", &where));
    ASSERT_TRUE(tar.unpack_all_files(&unpacked));
    EXPECT_EQ(read(root / "unpacked" / "players.dat"), "data of players.dat");
    EXPECT_EQ(read(root / "unpacked" / "news/txt/leagues/league_1_news.txt"), "league news");
}

TEST_F(LeagueFilesList, ADestinationThatCannotBeMadeFallsBackToImportExport)
{
    write(root / "import_export" / LEAGUE_FILES_LIST_NAME, "z\tplayers.dat\n");
    // A plain file in the place of a parent folder makes creating blocked/x impossible.
    write(root / "blocked", "a file where a folder would go");
    FOLDER where;
    KELM_STRING name, status;
    // The fallback counts as success: the caller learns of the other folder from the box and from
    // where.
    EXPECT_TRUE(create_league_files_archive(database, (root / "blocked" / "x").c_str(), &name, &where, &status));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("File will be written to the import_export folder."), std::string::npos);
    EXPECT_TRUE(fs::exists(root / "import_export" / "Listed.tar.gz"));
    EXPECT_EQ(fs::path(where.path), root / "import_export");
}

}  // namespace
