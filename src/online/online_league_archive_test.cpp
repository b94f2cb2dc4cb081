/*
 * Builds a small league on disk and in the database, packs it into a gzip-compressed tar, and
 * checks member names and order, the counted summary lines and what unpacking writes out. Each
 * test starts from the fixture's two data files, status file and two league texts, then adds its
 * own records and files. The records decide which of the files on disk are packed, so the tests
 * vary both. Counts and errors come back through one shared message list, which has to be cleared
 * between a build and an unpack whose counts matter. Archives and temporary tars land in the
 * version folder beside the data files.
 */
#include "online/online_league_archive.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "online/league_file_engine.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/tar_file.h"

namespace fs = std::filesystem;

namespace {

// A file time in seconds since the epoch. The incremental test sets files to T - 1, T and T + 1 to
// show on which side of the limit each kind of file falls.
constexpr uint32_t T = 1700000000;

class OnlineLeagueArchive : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time apart; the removal clears
        // what a process with the same id may have left behind.
        root = fs::temp_directory_path() / ("league_archive_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "league" / "version_1");
        // Fills the global file list that the critical-file test walks through; TearDown releases
        // it again.
        ASSERT_TRUE(build_league_data_file_list());
        database = new DATABASE("Test.lg");
        database->world = new WORLD(database);
        // The global pointer has to name this database while a test runs; TearDown clears it
        // before the delete so that it never points at freed memory.
        current_database = database;
        set_folder(&DATABASE::league_text_folder, "news/txt/leagues");
        set_folder(&DATABASE::team_text_folder, "news/txt/teams");
        set_folder(&DATABASE::player_text_folder, "news/txt/players");
        // Box scores and images lie under html/ in the league folder, but the archive names them
        // news/html/, as the expected member lists show.
        set_folder(&DATABASE::box_scores_folder, "html/box_scores");
        set_folder(&DATABASE::replays_folder, "replays");
        set_folder(&DATABASE::messages_folder, "messages");
        set_folder(&DATABASE::images_folder, "html/images");
        set_folder(&DATABASE::person_pictures_folder, "html/images/person_pictures");
        set_folder(&DATABASE::team_logos_folder, "html/images/team_logos");
        set_folder(&DATABASE::league_logos_folder, "html/images/league_logos");
        set_folder(&DATABASE::bb_cards_folder, "html/images/bb_cards");
        set_folder(&DATABASE::hof_folder, "html/images/hof");
        // The path is taken only if the directory exists, so this has to come after the
        // create_directories call above.
        ASSERT_TRUE(version.set_path_if_exists((root / "league" / "version_1").c_str()));
        // Id 1 ties the league to the league_1_ text files written below; files for another id
        // would need a league of their own.
        add_league(1);
        // Just two data files, so a full archive reports 2 added *.dat files; the status file is
        // not part of that count.
        write("league/version_1/teams.dat", "teams");
        write("league/version_1/players.dat", "players");
        write("league/version_1/league_files_status.cfg", "Type\n\tC\n");
        write("league/news/txt/leagues/league_1_news.txt", "news");
        write("league/news/txt/leagues/league_1_transactions.txt", "moves");
    }
    void TearDown() override
    {
        current_database = nullptr;
        delete database;
        delete_league_data_file_list();
        fs::remove_all(root);
    }
    // Takes a pointer to member, so one helper can fill whichever folder field is named. The
    // directory is created first because set_path_if_exists needs it, and the return type stays
    // void because ASSERT_TRUE leaves the function with a plain return.
    void set_folder(FOLDER* DATABASE::*member, const char* relative)
    {
        fs::create_directories(root / "league" / relative);
        database->*member = new FOLDER();
        ASSERT_TRUE((database->*member)->set_path_if_exists((root / "league" / relative).c_str()));
    }
    // Paths are relative to the root, and missing parent directories are created. An mtime of 0
    // means the file keeps the time at which it was written.
    void write(const std::string& relative, const std::string& bytes, uint32_t mtime = 0)
    {
        const fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement. The time is set after that,
        // since a later flush would move it to the present again.
        std::ofstream(file, std::ios::binary) << bytes;
        if (mtime != 0) {
            const utimbuf times{time_t(mtime), time_t(mtime)};
            utime(file.c_str(), &times);
        }
    }
    // A file that is missing or cannot be opened reads as an empty string, so a comparison with
    // expected bytes fails instead of stopping the test.
    std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void add_league(int32_t id)
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = id;
        database->world->leagues.add(league);
    }
    TEAM* add_team(int32_t id, int32_t league_id)
    {
        TEAM* team = new TEAM();
        team->team_id = id;
        team->league_id = league_id;
        database->teams.add(team);
        return team;
    }
    // Returns the record so that a test can set further fields, such as those of a free agent; the
    // same goes for the team and game helpers.
    PLAYER* add_player(int32_t id, int32_t league_id)
    {
        PLAYER* player = new PLAYER();
        player->id = id;
        player->league_id = league_id;
        database->players.add(player);
        return player;
    }
    SCHEDULED_GAME* add_game(int32_t id, bool played, bool deleted)
    {
        SCHEDULED_GAME* game = new SCHEDULED_GAME();
        game->game_id = id;
        game->played = played;
        game->deleted = deleted;
        database->world->scheduled_games.add(game);
        return game;
    }
    // Every build uses the same list, folder and league name, and the fixed 1 turns up in the
    // archive's name, as in "Bob_s League.1.tar.gz". The name argument receives that archive name.
    bool build(bool delta, uint32_t since, KELM_STRING* name)
    {
        return build_online_league_archive(&list, &version, "Bob's League", delta, since, 1, name);
    }
    // The member names of the archive, in order.
    std::vector<std::string> members(const char* gz_name)
    {
        // The output name comes before the archive's name. EXPECT is used because ASSERT cannot
        // return from a function that has a result.
        EXPECT_TRUE(gunzip_file("unpacked.tar", gz_name, &version));
        TAR_FILE tar;
        std::vector<std::string> names;
        // An archive that does not open gives an empty list, which then fails the caller's
        // comparison.
        if (!tar.open("unpacked.tar", &version))
            return names;
        // Each header is followed by the member's contents; skip_file passes over them so that the
        // next read starts at a header.
        while (tar.read_header()) {
            names.push_back(tar.entry_name);
            tar.skip_file();
        }
        tar.close();
        version.delete_file("unpacked.tar");
        return names;
    }
    // Returns the number of the first line with exactly this text, or -1 if there is none, which
    // keeps a reported count of 0 apart from a line that was never written. Since the first match
    // wins, older messages would hide newer ones.
    int32_t count_of(const char* text)
    {
        for (const LEAGUE_FILE_MESSAGE& m : list.messages)
            if (std::string(m.text.c_str()) == text)
                return m.number;
        return -1;
    }

    fs::path root;
    FOLDER version;
    DATABASE* database = nullptr;
    // Collects messages and the last error over all calls in a test.
    LEAGUE_FILE_LIST list;
};

TEST_F(OnlineLeagueArchive, AFullArchiveOfAnEmptyLeagueHoldsDataStatusAndTexts)
{
    KELM_STRING name;
    ASSERT_TRUE(build(false, 0, &name));
    EXPECT_STREQ(name.c_str(), "Bob_s League.1.tar.gz") << "blanks kept, the rest made valid";
    // The order is not the order of writing: teams.dat was written first, yet players.dat leads,
    // and the transactions come before the news.
    EXPECT_EQ(members(name.c_str()),
              (std::vector<std::string>{"players.dat", "teams.dat", "league_files_status.cfg",
                                        "news/txt/leagues/league_1_transactions.txt",
                                        "news/txt/leagues/league_1_news.txt"}));
    // The zeros are checked on purpose: a kind with no files still gets its summary line, and a
    // missing line would give -1.
    const struct {
        const char* line;
        int32_t count;
    } summary[] = {{"Checked leagues", 1},  {"Added league text files", 2}, {"Added team text files", 0},
                   {"Added messages", 0},   {"Added box scores", 0},        {"Added replays", 0},
                   {"Added images", 0},     {"Successfully added *.dat files", 2}};
    for (const auto& s : summary)
        EXPECT_EQ(count_of(s.line), s.count) << s.line;
    EXPECT_FALSE(fs::exists(root / "league" / "version_1" / "Bob_s League.tar")) << "the tar goes once compressed";
}

TEST_F(OnlineLeagueArchive, MembersFollowLeaguesGamesMessagesAndImages)
{
    add_team(4, 1);
    add_team(5, 2);  // another league's team
    // In no league now, but a free agent whose last league was 1, so his history is packed; player
    // 8 belongs to league 2 and is left out.
    PLAYER* free_agent = add_player(7, 0);
    free_agent->free_agent = 1;
    free_agent->last_league_id = 1;
    add_player(8, 2);
    // Of the three games only this one is both played and not deleted, so only its box score, log
    // and replay are expected.
    add_game(3, true, false);
    add_game(9, false, false);  // not played
    add_game(10, true, true);   // deleted
    MAIL_MESSAGE* message = new MAIL_MESSAGE();
    message->message_id = 12;
    database->messages.add(message);
    for (const char* file : {"team_4_news.txt", "team_5_news.txt"})
        write(std::string("league/news/txt/teams/") + file, "t");
    for (const char* file : {"player_7_history.txt", "player_8_history.txt"})
        write(std::string("league/news/txt/players/") + file, "p");
    // All three games get all three files, so the absence of 9 and 10 from the archive must come
    // from their records and not from missing files.
    for (int32_t g : {3, 9, 10}) {
        write("league/html/box_scores/game_box_" + std::to_string(g) + ".html", "b");
        write("league/news/txt/leagues/log_" + std::to_string(g) + ".txt", "l");
        write("league/replays/replay_" + std::to_string(g) + ".rpl", "r");
    }
    write("league/messages/message12.txt", "m");
    // Written as b before a, so that the sorted listing can be told from the order of creation.
    write("league/html/images/b.png", "i");
    write("league/html/images/a.png", "i");
    write("league/html/images/bb_cards/card_7.png", "c");
    // Only players.dat has a delta. The archive then holds this file in place of the whole
    // players.dat, and nothing at all for teams.dat.
    write("league/version_1/players.dat.vcdiff", "delta");

    KELM_STRING name;
    ASSERT_TRUE(build(true, 0, &name));
    EXPECT_EQ(members(name.c_str()),
              (std::vector<std::string>{"players.dat.vcdiff", "league_files_status.cfg",
                                        "news/txt/leagues/league_1_transactions.txt",
                                        "news/txt/leagues/league_1_news.txt", "news/txt/teams/team_4_news.txt",
                                        "news/txt/players/player_7_history.txt",
                                        "news/html/box_scores/game_box_3.html", "news/txt/leagues/log_3.txt",
                                        "replays/replay_3.rpl", "messages/message12.txt",
                                        "news/html/images/a.png", "news/html/images/b.png",
                                        "news/html/images/bb_cards/card_7.png"}))
        << "a delta without a time stamp takes every file, listings sorted by name";
    EXPECT_FALSE(fs::exists(root / "league" / "version_1" / "players.dat.vcdiff")) << "deltas go after packing";
}

TEST_F(OnlineLeagueArchive, AnIncrementalArchiveTakesTextsAfterAndImagesFromItsTimeStamp)
{
    // At exactly T the news is left out, while the transactions at T + 1 are packed. For images
    // the limit itself counts: the one at T goes in and the one at T - 1 does not.
    write("league/news/txt/leagues/league_1_news.txt", "news", T);
    write("league/news/txt/leagues/league_1_transactions.txt", "moves", T + 1);
    write("league/html/images/at.png", "i", T);
    write("league/html/images/before.png", "i", T - 1);
    KELM_STRING name;
    // There are no .vcdiff files here, so this delta archive holds no data member.
    ASSERT_TRUE(build(true, T, &name));
    EXPECT_EQ(members(name.c_str()),
              (std::vector<std::string>{"league_files_status.cfg", "news/txt/leagues/league_1_transactions.txt",
                                        "news/html/images/at.png"}));
}

TEST_F(OnlineLeagueArchive, TwoPacksOfOneFolderAreTheSameBytes)
{
    write("league/html/images/z.png", "z");
    write("league/html/images/a.png", "a");
    KELM_STRING name;
    ASSERT_TRUE(build(false, 0, &name));
    // The second build writes under the same name, so the first archive's bytes have to be held in
    // memory before it runs.
    const std::string first = read(root / "league" / "version_1" / name.c_str());
    ASSERT_TRUE(build(false, 0, &name));
    // Compared as a bool so that a failure does not print the binary contents.
    EXPECT_TRUE(first == read(root / "league" / "version_1" / name.c_str()));
}

TEST_F(OnlineLeagueArchive, UnpackingCountsACardInBothImagePasses)
{
    write("league/html/images/bb_cards/card_7.png", "c");
    write("league/html/images/logo.png", "i");
    KELM_STRING name;
    ASSERT_TRUE(build(false, 0, &name));
    ASSERT_TRUE(gunzip_file("a.tar", name.c_str(), &version));
    fs::create_directories(root / "out");
    // A separate target keeps the unpacked files apart from the sources they were packed from.
    FOLDER out;
    ASSERT_TRUE(out.set_path_if_exists((root / "out").c_str()));
    TAR_FILE tar;
    ASSERT_TRUE(tar.open("a.tar", &version));
    // Drops the messages of the build, so that the counts below belong to the unpacking alone.
    list.clear_messages();
    ASSERT_TRUE(unpack_league_files(&list, &tar, &out, ARCHIVE_MODE_TEXTS));
    // The images pass takes logo.png and also card_7.png from the folder beneath it, which gives
    // 2; the cards pass then counts the card once more.
    EXPECT_EQ(count_of("Successfully unpacked league archive files to 'news/html/images/'"), 2);
    EXPECT_EQ(count_of("Successfully unpacked league archive files to 'news/html/images/bb_cards/'"), 1);
    EXPECT_EQ(count_of("Successfully unpacked league archive files to 'messages/'"), 0) << "no match is no failure";
    // Four files arrive, but 5 are counted: two league texts, two in the images pass and one in
    // the cards pass.
    EXPECT_EQ(count_of("Successfully copied report and text files to version folder"), 5);
    EXPECT_EQ(read(root / "out" / "news/html/images/bb_cards/card_7.png"), "c");
}

TEST_F(OnlineLeagueArchive, UnpackingDataNeedsEveryCriticalFile)
{
    const struct {
        const char* missing;
        bool unpacked;
        const char* error;
    } cases[] = {
        {"storylines.dat", true, ""},
        {"teams.dat", false, "Could not unpack 'teams.dat' to version folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Also removes the archive and the tar of the previous case; the folder object keeps its
        // path, so the directory only has to be made again.
        fs::remove_all(root / "league" / "version_1");
        fs::create_directories(root / "league" / "version_1");
        for (int32_t i = 0; i < league_data_file_list->count; ++i) {
            const LEAGUE_DATA_FILE* file = league_data_file_at(i);
            // Each versioned file holds its own name as contents, which is what the check of
            // players.dat at the end of the loop relies on.
            if (file->versioned && std::string(file->name.c_str()) != c.missing)
                write(std::string("league/version_1/") + file->name.c_str(), file->name.c_str());
        }
        write("league/version_1/league_files_status.cfg", "Type\n\tC\n");
        KELM_STRING name;
        ASSERT_TRUE(build(false, 0, &name));
        ASSERT_TRUE(gunzip_file("a.tar", name.c_str(), &version));
        fs::remove_all(root / "out");
        fs::create_directories(root / "out");
        FOLDER out;
        ASSERT_TRUE(out.set_path_if_exists((root / "out").c_str()));
        TAR_FILE tar;
        ASSERT_TRUE(tar.open("a.tar", &version));
        list.clear_messages();
        list.last_error.empty();
        EXPECT_EQ(unpack_league_files(&list, &tar, &out, ARCHIVE_MODE_DATA), c.unpacked);
        EXPECT_STREQ(list.last_error.c_str(), c.error);
        // Holds in the failing case too: a missing critical file makes the call return false, but
        // the target folder can already contain other files.
        EXPECT_EQ(read(root / "out" / "players.dat"), "players.dat");
    }
}

TEST_F(OnlineLeagueArchive, ModesAndNamesAreChecked)
{
    // Starts with a text so that the check below proves a refused build empties the name.
    KELM_STRING name("kept");
    EXPECT_FALSE(build_online_league_archive(&list, &version, "", false, 0, 1, &name));
    EXPECT_STREQ(list.last_error.c_str(), "Build archive failed - missing league file name");
    EXPECT_TRUE(name.is_empty());
    ASSERT_TRUE(build(false, 0, &name));
    ASSERT_TRUE(gunzip_file("a.tar", name.c_str(), &version));
    TAR_FILE tar;
    ASSERT_TRUE(tar.open("a.tar", &version));
    // The archive is a good one, so the failure comes from the mode, which is not one the unpacker
    // accepts.
    EXPECT_FALSE(unpack_league_files(&list, &tar, &version, ".txt"));
    EXPECT_STREQ(list.last_error.c_str(), "unpack_league_files() failed");
    EXPECT_FALSE(unpack_league_files(&list, nullptr, &version, ARCHIVE_MODE_DATA));
}

}  // namespace
