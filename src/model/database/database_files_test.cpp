#include "model/database/database_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/trade.h"
#include "model/database/auto_save.h"
#include "model/database/database.h"
#include "model/database/faces_file.h"
#include "model/database/mail_store.h"
#include "model/exchange/dat_file_header.h"
#include "model/player/player.h"
#include "model/player/test_player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/score_update.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/file_size_limit_test_support.h"

namespace fs = std::filesystem;

namespace {

using BYTES = std::vector<unsigned char>;

// The header's save time (day to second) differs between two saves; every
// other byte of a list file must not. Offsets count the byte-order byte.
constexpr size_t SAVE_TIME_START = 1 + 86;
constexpr size_t SAVE_TIME_END = 1 + 110;

class DatabaseFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/dbfiles_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        FOLDER* league_folder = new FOLDER();
        ASSERT_TRUE(league_folder->set_path_if_exists(root.c_str()));
        // The database looks for the installed tables under these.
        add_path_macro("$MYCUSTDATA", league_folder);
        add_path_macro("$MYAPPDATA", league_folder);
        database = new DATABASE("Files.lg");
        database->league_folder = league_folder;
        saved_version = loaded_data_version;
        loaded_data_version = 71;
        // The record versions as world.dat leaves them once it is written.
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, saved_classes);
        saved_contract_version = contract_record_version;
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        contract_record_version = PLAYER_CONTRACT_VERSION;
        saved_stream = gs_trace_stream;
        saved_trace = gs_trace_mode;
        gs_trace_stream = nullptr;
        gs_trace_mode = true;
        gs_startup_log.set("");
        current_database = database;
        // File buffers come from a pool, as in the running program.
        init_file_buffer_pool(10);
    }

    void TearDown() override
    {
        if (HasFailure())
            std::printf("log:\n%s\n", gs_startup_log.c_str());
        delete database->league_folder;
        database->league_folder = nullptr;
        delete database;
        current_database = nullptr;
        loaded_data_version = saved_version;
        std::copy(saved_classes, saved_classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
        apply_world_class_versions();
        contract_record_version = saved_contract_version;
        gs_trace_stream = saved_stream;
        gs_trace_mode = saved_trace;
        gs_startup_log.set("");
        fs::remove_all(root);
        init_file_buffer_pool(0);
    }

    std::string path(const char* name) const { return root + "/" + name; }

    BYTES read_file(const char* name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void write_file(const char* name, const BYTES& bytes) const
    {
        // A new file rather than an emptied one: the file system flushes a
        // file rewritten after truncation when it is closed, which would make
        // tests that rewrite files thousands of times wait on the disk.
        fs::remove(path(name));
        std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    static BYTES without_save_time(BYTES bytes)
    {
        if (bytes.size() >= SAVE_TIME_END)
            std::fill(bytes.begin() + SAVE_TIME_START, bytes.begin() + SAVE_TIME_END, 0);
        return bytes;
    }

    // -1 when the two files agree outside the header's save time.
    static long first_difference(const BYTES& a, const BYTES& b)
    {
        BYTES x = without_save_time(a), y = without_save_time(b);
        for (size_t i = 0; i < std::min(x.size(), y.size()); i++) {
            if (x[i] != y[i])
                return long(i);
        }
        return x.size() == y.size() ? -1 : long(std::min(x.size(), y.size()));
    }

    int count_log(const std::string& text) const
    {
        std::string log = gs_startup_log.c_str();
        int n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            n++;
        return n;
    }

    void add_weather(int32_t nation, const char* city, int16_t january)
    {
        WEATHER* record = new WEATHER();
        record->nation_id = nation;
        record->city.set(city);
        record->temperature[0] = january;
        record->rain[5] = 33;
        record->wind = 7;
        database->add_weather(record);
    }

    void add_park(const char* name, int16_t january)
    {
        PARK* park = new PARK();
        park->name.set(name);
        park->capacity = 30000;
        park->temperature[0] = january;
        park->avg = 1.02;
        park->set_default_coordinates(false);
        park->set_default_diagram_coordinates();
        database->set_park(park);
    }

    PLAYER* add_player(int32_t id, uint8_t retired = 0)
    {
        PLAYER* player = new PLAYER();
        player->id = id;
        player->retired = retired;
        player->height = int16_t(170 + id);
        player->date_of_birth.set_date(4, 1990 + id, 12);
        player->expectation = 1;  // worked out by an earlier load
        database->players.add(player);
        return player;
    }

    void free_players_for_test()
    {
        database->active_players.remove_all();
        for (int32_t i = 0; i < database->players.count; i++)
            delete player_at(i);
        database->players.count = 0;
    }

    PLAYER* player_at(int32_t index) const { return static_cast<PLAYER*>(database->players.data[index]); }

    TEAM* add_team()
    {
        TEAM* team = new TEAM();
        database->teams.add(team);
        team->team_id = database->teams.count;
        return team;
    }

    // A small game with at least one record in every list file, saved once.
    void save_a_record_in_every_list()
    {
        database->world = new WORLD(database);
        loaded_data_version = 71;  // a new world forgets it
        database->world->current_date.set_date(6, 2031, 2);
        const CALENDAR_DATE today = database->world->current_date;
        add_team()->name.set("Harbor");
        add_player(1);
        add_player(2, 1);
        add_park("Harbor Field", 40);
        add_weather(1, "Boston", 30);
        COACH* coach = new COACH();
        coach->team_id = 1;
        coach->date_of_birth = today;
        database->set_coach(coach);
        HUMAN_MANAGER* manager = new HUMAN_MANAGER();
        manager->date_of_birth = today;
        database->add_human_manager(manager);
        CONTRACT_OFFER* offer = new CONTRACT_OFFER();
        offer->offer_date = today;
        offer->answered = 1;
        DATABASE::add_contract_offer(offer);
        TRADE* trade = new TRADE();
        trade->team_id[0] = 1;
        trade->date = today;
        database->add_trade(trade);
        TRADE_LOG* entry = new TRADE_LOG();
        entry->date = today;
        database->trade_history.add(entry);
        SCOUTING_SET* set = new SCOUTING_SET();
        set->scout_id = -1;
        SCOUTING_REPORT* report = new SCOUTING_REPORT();
        report->scout_id = -1;
        report->player_id = 1;
        report->date = today;
        set->reports.add(report);
        database->scouting_sets.add(set);
        SCORE_UPDATE* update = new SCORE_UPDATE();
        update->text.set("Harbor: a run");
        update->runs[0] = 1;
        database->world->score_updates.add(update);
        for (bool (*save)(DATABASE*) : {save_teams, save_players, save_coaches, save_human_managers,
                                        save_contract_offers, save_trades, save_parks, save_weather,
                                        save_scouting_sets, save_games_in_progress})
            ASSERT_TRUE(save(database));
    }

    DATABASE* database = nullptr;
    std::string root;
    int32_t saved_version = -1;
    int32_t saved_classes[WORLD_CLASS_VERSION_COUNT] = {};
    int32_t saved_contract_version = 0;
    DEBUG_STREAM* saved_stream = nullptr;
    bool saved_trace = false;
};

// Every list file: its loader, the program-wide version its header sets
// (games_in_progress.dat sets the data version itself), the newest version
// written, and the records its lists hold.
struct LIST_KIND {
    const char* file;
    bool (*load)(DATABASE*);
    int32_t* version;
    int32_t newest;
    int32_t (*held)(const DATABASE*);
};

const LIST_KIND list_kinds[] = {
    {"teams.dat", load_teams, &teams_file_version, TEAMS_FILE_VERSION,
     [](const DATABASE* d) { return d->teams.count; }},
    {"players.dat", load_players, &players_file_version, PLAYER_RECORD_VERSION,
     [](const DATABASE* d) { return d->players.count + d->active_players.count; }},
    {"retired.dat", load_players, &players_file_version, PLAYER_RECORD_VERSION,
     [](const DATABASE* d) { return d->players.count + d->active_players.count; }},
    {"coaches.dat", load_coaches, &coaches_file_version, COACHES_FILE_VERSION,
     [](const DATABASE* d) { return d->coaches.count; }},
    {"human_managers.dat", load_human_managers, &human_managers_file_version, HUMAN_MANAGERS_FILE_VERSION,
     [](const DATABASE* d) { return d->human_managers.count + (d->active_human_manager ? 1 : 0); }},
    {"offers.dat", load_contract_offers, &offers_file_version, CONTRACT_OFFERS_FILE_VERSION,
     [](const DATABASE* d) { return d->contract_offers.count; }},
    {"trades.dat", load_trades, &trades_file_version, TRADES_FILE_VERSION,
     [](const DATABASE* d) { return d->trades.count + d->trade_history.count; }},
    {"parks.dat", load_parks, &parks_file_version, PARKS_FILE_VERSION,
     [](const DATABASE* d) { return d->parks.count; }},
    {"weather.dat", load_weather, &weather_file_version, WEATHER_FILE_VERSION,
     [](const DATABASE* d) { return d->weather.count; }},
    {"scouting.dat", load_scouting_sets, &scouting_file_version, SCOUTING_FILE_VERSION,
     [](const DATABASE* d) { return d->scouting_sets.count; }},
    {"games_in_progress.dat", load_games_in_progress, &loaded_data_version, WORLD_DATA_VERSION,
     [](const DATABASE* d) { return d->world->score_updates.count; }},
};

// A file cut anywhere, in its header, inside a record or inside the last
// byte of a final count, fails its loader and leaves nothing in its lists.
TEST_F(DatabaseFiles, EveryCutOfEveryListFileFailsAndLeavesItsListsEmpty)
{
    save_a_record_in_every_list();
    for (const LIST_KIND& kind : list_kinds) {
        const BYTES good = read_file(kind.file);
        ASSERT_GT(good.size(), size_t(1 + DAT_FILE_HEADER_SIZE)) << kind.file;
        // Cut in place from the end: no byte is written again.
        for (size_t length = good.size() - 1; length != size_t(-1); length--) {
            fs::resize_file(path(kind.file), length);
            gs_startup_log.set("");  // appending to a long log would dominate the run
            EXPECT_FALSE(kind.load(database)) << kind.file << " cut to " << length;
            EXPECT_EQ(kind.held(database), 0) << kind.file << " cut to " << length;
        }
        // Whole again, it loads: the failures above were the cuts'.
        write_file(kind.file, good);
        EXPECT_TRUE(kind.load(database)) << kind.file;
        EXPECT_GT(kind.held(database), 0) << kind.file;
    }
}

// A header naming a version this program never wrote is refused: the
// loader fails, logs it, holds nothing and leaves the version as it was.
TEST_F(DatabaseFiles, VersionsOutsideOneToTheWrittenOneAreRefused)
{
    save_a_record_in_every_list();
    for (const LIST_KIND& kind : list_kinds) {
        const BYTES good = read_file(kind.file);
        const int32_t entry_value = *kind.version;
        for (int32_t version : {0, -1, kind.newest + 1}) {
            BYTES bad = good;
            for (int i = 0; i < 4; i++)
                bad[1 + 110 + i] = uint8_t(uint32_t(version) >> (8 * i));
            write_file(kind.file, bad);
            const int32_t before = kind.newest - 1;  // what an earlier load left
            *kind.version = before;
            gs_startup_log.set("");
            EXPECT_FALSE(kind.load(database)) << kind.file << " " << version;
            EXPECT_EQ(*kind.version, before) << kind.file << " " << version;
            EXPECT_EQ(kind.held(database), 0) << kind.file << " " << version;
            EXPECT_EQ(count_log("Unknown format version " + std::to_string(version) + " in " + kind.file), 1)
                << kind.file << " " << version;
        }
        write_file(kind.file, good);
        *kind.version = entry_value;
    }
}

// Only a missing retired.dat means no retired players; an empty one, or
// one that cannot be read, fails the players' load.
TEST_F(DatabaseFiles, AnEmptyOrUnreadableRetiredFileFailsThePlayersLoad)
{
    save_a_record_in_every_list();
    write_file("retired.dat", {});
    EXPECT_FALSE(load_players(database));
    EXPECT_EQ(database->players.count, 0);
    EXPECT_EQ(count_log("load_players: Could not load file. It exists but does not contain any data"), 1);

    ASSERT_TRUE(fs::remove(path("retired.dat")));
    fs::create_directory(path("retired.dat"));
    EXPECT_FALSE(load_players(database));
    EXPECT_EQ(database->players.count, 0);

    ASSERT_TRUE(fs::remove(path("retired.dat")));
    EXPECT_TRUE(load_players(database));
    EXPECT_EQ(database->players.count, 1);
}

TEST_F(DatabaseFiles, ValidateRecordIdsWritesTheSameForcedLineTwice)
{
    validate_record_ids("player ID", 12, "team_id", 99);
    const std::string line =
        "Invalid ID: Error, player ID #12 has invalid team_id #99. Set team_id to zero to prevent crashes.";
    EXPECT_EQ(count_log(line), 2) << gs_startup_log.c_str();
}

TEST_F(DatabaseFiles, ParksAndWeatherSaveLoadSaveIsByteIdentical)
{
    add_weather(1, "Boston", 30);
    add_weather(1, "", 50);
    add_park("North Field", 40);
    add_park("Spring Ballpark", 60);
    ASSERT_TRUE(save_weather(database));
    ASSERT_TRUE(save_parks(database));
    BYTES weather_bytes = read_file("weather.dat");
    BYTES park_bytes = read_file("parks.dat");

    parks_file_version = 1;
    weather_file_version = 1;
    ASSERT_TRUE(load_weather(database));
    ASSERT_TRUE(load_parks(database));
    EXPECT_EQ(parks_file_version, 6);
    EXPECT_EQ(weather_file_version, 2);
    ASSERT_EQ(database->parks.count, 2);
    ASSERT_EQ(database->weather.count, 2);
    PARK* park = static_cast<PARK*>(database->parks.data[1]);
    EXPECT_STREQ(park->name.c_str(), "Spring Ballpark");
    EXPECT_EQ(park->park_id, 2);
    EXPECT_EQ(DATABASE::find_spring_ballpark(), 2);
    WEATHER* weather = static_cast<WEATHER*>(database->weather.data[0]);
    EXPECT_STREQ(weather->city.c_str(), "Boston");
    EXPECT_EQ(weather->rain[5], 33);

    ASSERT_TRUE(save_weather(database));
    ASSERT_TRUE(save_parks(database));
    EXPECT_EQ(first_difference(read_file("weather.dat"), weather_bytes), -1);
    EXPECT_EQ(first_difference(read_file("parks.dat"), park_bytes), -1);
}

TEST_F(DatabaseFiles, AByteSwappedWeatherFileLoadsTheSame)
{
    add_weather(3, "Lyon", -4);
    add_weather(4, "Oslo", 2);
    // Written in the other byte order, marked so by the file's first byte.
    DATA_FILE* file = open_data_file(database->league_folder, "weather.dat", DATA_FILE_WRITE, 1);
    ASSERT_NE(file, nullptr);
    const uint8_t other_order = 1;
    file->write(&other_order, 1);
    ASSERT_TRUE(write_dat_file_header(file, "weather.dat", 2, 2, nullptr));
    for (int i = 0; i < 2; i++)
        ASSERT_TRUE(static_cast<WEATHER*>(database->weather.data[i])->put_to_data_device(file));
    close_data_file(&file);

    ASSERT_TRUE(load_weather(database));
    ASSERT_EQ(database->weather.count, 2);
    WEATHER* second = static_cast<WEATHER*>(database->weather.data[1]);
    EXPECT_EQ(second->nation_id, 4);
    EXPECT_EQ(second->weather_id, 2);
    EXPECT_STREQ(second->city.c_str(), "Oslo");
    EXPECT_EQ(static_cast<WEATHER*>(database->weather.data[0])->temperature[0], -4);
    EXPECT_EQ(second->rain[5], 33);
}

TEST_F(DatabaseFiles, OldLeaguesReadABareRecordCount)
{
    add_park("Old Park", 50);
    DATA_FILE* file = open_data_file(database->league_folder, "parks.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    write_long(file, 1);
    parks_file_version = PARKS_FILE_VERSION;
    static_cast<PARK*>(database->parks.data[0])->put_to_data_device(file);
    close_data_file(&file);
    loaded_data_version = 4;
    ASSERT_TRUE(load_parks(database));
    ASSERT_EQ(database->parks.count, 1);
    EXPECT_STREQ(static_cast<PARK*>(database->parks.data[0])->name.c_str(), "Old Park");
}

TEST_F(DatabaseFiles, MissingEmptyAndForeignFiles)
{
    // Optional lists: no file is no failure.
    EXPECT_TRUE(load_contract_offers(database));
    EXPECT_TRUE(load_trades(database));
    EXPECT_TRUE(load_scouting_sets(database));
    // Required lists fail without a log line.
    EXPECT_FALSE(load_parks(database));
    EXPECT_FALSE(load_teams(database));
    EXPECT_EQ(count_log("Could not load file"), 0);

    // A file of 0 bytes fails, logged (the log shows only with logging on).
    gs_trace_mode = true;
    write_file("parks.dat", {});
    write_file("offers.dat", {});
    EXPECT_FALSE(load_parks(database));
    EXPECT_FALSE(load_contract_offers(database));
    EXPECT_EQ(count_log("load_parks: Could not load file. It exists but does not contain any data (file size = 0 "
                        "bytes)."),
              1);

    // A header naming another file.
    add_park("P", 1);
    ASSERT_TRUE(save_parks(database));
    fs::rename(path("parks.dat"), path("teams.dat"));
    EXPECT_FALSE(load_teams(database));

    // No league folder: savers fail.
    FOLDER* folder = database->league_folder;
    database->league_folder = nullptr;
    EXPECT_FALSE(save_parks(database));
    EXPECT_FALSE(save_trades(database));
    database->league_folder = folder;
}

TEST_F(DatabaseFiles, AnAbsurdCountOrRandomDamageFailsCleanly)
{
    for (int i = 0; i < 4; i++)
        add_weather(1 + i, "Somewhere", int16_t(10 * i));
    ASSERT_TRUE(save_weather(database));
    const BYTES good = read_file("weather.dat");

    // An absurd record count is refused before anything is read.
    BYTES huge = good;
    huge[1 + 114] = 0xff;
    huge[1 + 115] = 0xff;
    huge[1 + 116] = 0xff;
    huge[1 + 117] = 0x7f;
    write_file("weather.dat", huge);
    EXPECT_FALSE(load_weather(database));
    EXPECT_EQ(database->weather.count, 0);

    // Random damage after the header: a clean result either way.
    duva_srand(77);
    for (int round = 0; round < 300; round++) {
        BYTES damaged = good;
        for (int k = 0; k < 4; k++) {
            size_t at = 1 + DAT_FILE_HEADER_SIZE + size_t(duva_rand()) % (good.size() - 1 - DAT_FILE_HEADER_SIZE);
            damaged[at] = uint8_t(duva_rand());
        }
        write_file("weather.dat", damaged);
        if (load_weather(database))
            EXPECT_EQ(database->weather.count, 4);
        else
            EXPECT_EQ(database->weather.count, 0);
    }
}

TEST_F(DatabaseFiles, TradesCarryTheLogListFromVersionThree)
{
    TRADE* trade = new TRADE();
    trade->team_id[0] = 3;
    trade->team_id[1] = 4;
    database->add_trade(trade);
    ASSERT_TRUE(save_trades(database));
    const BYTES no_log = read_file("trades.dat");
    ASSERT_TRUE(load_trades(database));
    EXPECT_EQ(trades_file_version, 4);
    EXPECT_EQ(database->trades.count, 1);
    EXPECT_EQ(database->trade_history.count, 0);

    // The file ends in the log count: cut inside it, the file is damaged.
    for (long cut = 1; cut <= 4; cut++) {
        write_file("trades.dat", BYTES(no_log.begin(), no_log.end() - cut));
        EXPECT_FALSE(load_trades(database)) << cut;
        EXPECT_EQ(database->trades.count, 0) << cut;
    }
    write_file("trades.dat", no_log);
    ASSERT_TRUE(load_trades(database));
    ASSERT_EQ(database->trades.count, 1);

    TRADE_LOG* entry = new TRADE_LOG();
    entry->team_id[0] = 9;
    entry->summary.set("A swap");
    database->trade_history.add(entry);
    ASSERT_TRUE(save_trades(database));
    const BYTES four = read_file("trades.dat");
    ASSERT_TRUE(load_trades(database));
    ASSERT_EQ(database->trade_history.count, 1);
    EXPECT_STREQ(static_cast<TRADE_LOG*>(database->trade_history.data[0])->summary.c_str(), "A swap");

    // A version 2 file ends after the trades; a version 4 file without its
    // log count is damaged.
    for (int32_t version : {2, 4}) {
        DATA_FILE* file = open_data_file(database->league_folder, "trades.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(write_dat_file_header(file, "trades.dat", version, 0, nullptr));
        close_data_file(&file);
        EXPECT_EQ(load_trades(database), version == 2) << version;
        EXPECT_EQ(database->trade_history.count, 0);
    }

    // A damaged log count fails the load and frees both lists.
    BYTES bad = four;
    write_file("trades.dat", BYTES(bad.begin(), bad.end() - 3));
    EXPECT_FALSE(load_trades(database));
    EXPECT_EQ(database->trades.count, 0);
    EXPECT_EQ(database->trade_history.count, 0);
}

TEST_F(DatabaseFiles, ScoutingSetsKeepOnlyLiveSetsWithReports)
{
    auto make_set = [this](int32_t scout, uint8_t is_free, int reports) {
        SCOUTING_SET* set = new SCOUTING_SET();
        set->scout_id = scout;
        set->is_free = is_free;
        for (int i = 0; i < reports; i++) {
            SCOUTING_REPORT* report = new SCOUTING_REPORT();
            report->player_id = 10 + i;
            report->scout_id = scout;
            set->reports.add(report);
        }
        database->scouting_sets.add(set);
    };
    make_set(-1, 0, 2);
    make_set(-1, 1, 1);  // free: not saved
    make_set(5, 0, 0);   // no reports: dropped on loading
    ASSERT_TRUE(save_scouting_sets(database));
    gs_trace_mode = true;
    ASSERT_TRUE(load_scouting_sets(database));
    ASSERT_EQ(database->scouting_sets.count, 1);
    EXPECT_EQ(static_cast<SCOUTING_SET*>(database->scouting_sets.data[0])->reports.count, 2);
    EXPECT_EQ(count_log("load scouting set: Size of scouted ratings struct=108"), 1);
    EXPECT_EQ(count_log("load scouting set: Size of rating report object=172"), 1);
}


TEST_F(DatabaseFiles, PlayersSaveLoadSaveIsByteIdentical)
{
    // Ratings as the game keeps them: the reader rebuilds the overall
    // groups from the split groups on every load.
    for (PLAYER* player : {add_player(1), add_player(2, 1), add_player(3)})
        settle_ratings(*player);
    // The player record settles a default or two on its first reading; the
    // files compared are those of a game loaded once.
    ASSERT_TRUE(save_players(database));
    ASSERT_TRUE(load_players(database));
    ASSERT_TRUE(save_players(database));
    EXPECT_EQ(database->players_staging.count, 0);  // emptied by every save
    const BYTES players = read_file("players.dat");
    const BYTES retired = read_file("retired.dat");

    ASSERT_TRUE(load_players(database));
    ASSERT_EQ(database->players.count, 3);
    EXPECT_EQ(database->active_players.count, 2);
    EXPECT_TRUE(player_at(1)->retired);
    EXPECT_EQ(player_at(2)->height, 173);
    ASSERT_TRUE(save_players(database));
    EXPECT_EQ(first_difference(read_file("players.dat"), players), -1);
    EXPECT_EQ(first_difference(read_file("retired.dat"), retired), -1);

    // Without retired.dat the players of players.dat still load; the retired
    // player's slot is a blank player.
    ASSERT_TRUE(fs::remove(path("retired.dat")));
    ASSERT_TRUE(load_players(database));
    ASSERT_EQ(database->players.count, 3);
    EXPECT_EQ(player_at(1)->height, 0);
    EXPECT_EQ(player_at(2)->height, 173);
}

// Players made as the game makes them (splits applied, overall groups
// rebuilt, listed ratings shown) come back from their first load exactly as
// they were saved.
TEST_F(DatabaseFiles, FactoryPlayersSaveLoadSaveIsByteIdentical)
{
    TEST_PLAYER_PROFILE batter;
    batter.batting = {140, 90, 70, 60, 8, 120, 180};
    batter.batting_split = 1.15;
    TEST_PLAYER_PROFILE starter;
    starter.position = 1;
    starter.stamina = 90;
    starter.pitches = {130, 110, 0, 0, 0, 90};
    starter.pitching_split = 1.1;
    TEST_PLAYER_PROFILE reliever = starter;
    reliever.throws = 2;
    reliever.stamina = 20;
    reliever.pitches = {0, 0, 0, 0, 0, 0, 0, 0, 150, 0, 0, 80};  // a knuckleballer
    reliever.pitching_split = 0.85;
    int32_t id = 1;
    for (const TEST_PLAYER_PROFILE* profile : {&batter, &starter, &reliever}) {
        PLAYER* player = add_player(id, id == 3 ? 1 : 0);
        make_test_player(*player, *profile);
        // What a first load fills in besides the ratings, already there.
        player->expectation = 1;
        player->contract.player_id = id;
        id++;
    }
    ASSERT_TRUE(save_players(database));
    const BYTES players = read_file("players.dat");
    const BYTES retired = read_file("retired.dat");

    ASSERT_TRUE(load_players(database));
    ASSERT_EQ(database->players.count, 3);
    EXPECT_EQ(player_at(1)->internal_pitching_ratings_misc.stamina, 90);
    ASSERT_TRUE(save_players(database));
    EXPECT_EQ(first_difference(read_file("players.dat"), players), -1);
    EXPECT_EQ(first_difference(read_file("retired.dat"), retired), -1);
}

TEST_F(DatabaseFiles, PlayerIdsOneTwoAndFiveGiveFiveSlots)
{
    add_player(5);
    add_player(1);
    add_player(2);
    ASSERT_TRUE(save_players(database));
    ASSERT_TRUE(load_players(database));
    ASSERT_EQ(database->players.count, 5);
    for (int32_t i = 0; i < 5; i++)
        EXPECT_EQ(player_at(i)->id, i + 1);
    EXPECT_EQ(player_at(2)->height, 0);  // blank
    EXPECT_EQ(player_at(4)->height, 175);
}

TEST_F(DatabaseFiles, PlayerFilesWithImpossibleIdsAreRefused)
{
    struct CASE {
        std::vector<int32_t> ids;
    } cases[] = {{{1, 0}}, {{1, -4}}, {{1, 2, 2}}, {{1, 2 + PLAYER_ID_GAP_LIMIT + 5}}};
    for (const CASE& c : cases) {
        for (int32_t id : c.ids)
            add_player(id);
        ASSERT_TRUE(save_players(database));
        free_players_for_test();
        EXPECT_FALSE(load_players(database)) << c.ids.back();
        EXPECT_EQ(database->players.count, 0);
        EXPECT_EQ(database->active_players.count, 0);
    }
}

TEST_F(DatabaseFiles, ABadTeamIdBecomesZeroWithTwoInvalidIdLines)
{
    add_team();
    PLAYER* player = add_player(1);
    player->team_id = 7;
    player->last_team_id = 1;  // names the one team: kept
    player->organization_id = 1;
    ASSERT_TRUE(save_players(database));
    ASSERT_TRUE(load_players(database));
    ASSERT_EQ(database->players.count, 1);
    EXPECT_EQ(player_at(0)->team_id, 0);
    EXPECT_EQ(player_at(0)->last_team_id, 1);
    EXPECT_EQ(player_at(0)->organization_id, 1);
    EXPECT_EQ(count_log("Invalid ID: Error, player ID #1 has invalid team_id #7. Set team_id to zero to prevent "
                        "crashes."),
              2);
}

TEST_F(DatabaseFiles, TeamsCheckTheirIdsAndParksFixTheirTeams)
{
    TEAM* first = add_team();
    TEAM* second = add_team();
    second->parent_team_id = 9;   // names no team
    second->affiliates[3] = 1;    // names the first team: kept
    second->affiliates[4] = 44;
    first->park_id = 30;
    ASSERT_TRUE(save_teams(database));
    ASSERT_TRUE(load_teams(database));
    ASSERT_EQ(database->teams.count, 2);
    TEAM* loaded = static_cast<TEAM*>(database->teams.data[1]);
    EXPECT_EQ(loaded->parent_team_id, 0);
    EXPECT_EQ(loaded->affiliates[0], 1);  // moved to the front
    for (int slot = 1; slot < TEAM_AFFILIATE_SLOTS; slot++)
        EXPECT_EQ(loaded->affiliates[slot], 0);
    EXPECT_EQ(count_log("Error, team ID #2 has invalid parent_team_id #9."), 2);
    EXPECT_EQ(count_log("Error, team ID #2 has invalid affiliated_team_id #44."), 2);
    EXPECT_EQ(database->list_file_marks[0], 1);
    EXPECT_EQ(database->list_file_marks[1], 2);

    for (int i = 0; i < 12; i++)
        add_park("Park", 50);
    ASSERT_TRUE(save_parks(database));
    ASSERT_TRUE(load_parks(database));
    EXPECT_EQ(static_cast<TEAM*>(database->teams.data[0])->park_id, 1);
}

TEST_F(DatabaseFiles, CoachesWithoutTeamLoseTheirStandingTask)
{
    COACH* coach = new COACH();
    coach->standing_task.type = COACH_TASK_SCOUT_LEAGUE;
    coach->standing_task.busy = 1;
    coach->league_id = 3;  // no world: no league exists
    database->set_coach(coach);
    ASSERT_TRUE(save_coaches(database));
    ASSERT_TRUE(load_coaches(database));
    ASSERT_EQ(database->coaches.count, 1);
    COACH* loaded = static_cast<COACH*>(database->coaches.data[0]);
    EXPECT_EQ(loaded->id, 1);
    EXPECT_EQ(loaded->league_id, 0);
    EXPECT_EQ(loaded->standing_task.type, 0);
    EXPECT_EQ(loaded->standing_task.busy, 0);
    EXPECT_EQ(count_log("Error, coach ID #1 has invalid league_id #3."), 2);

    // A free agent who still names a team leaves it; a coach of a deleted
    // team is released.
    TEAM* kept = add_team();
    TEAM* gone = add_team();
    gone->deleted = 1;
    loaded->free_agent = 1;
    loaded->team_id = kept->team_id;
    COACH* orphan = new COACH();
    orphan->team_id = gone->team_id;
    database->set_coach(orphan);
    ASSERT_TRUE(save_coaches(database));
    ASSERT_TRUE(load_coaches(database));
    COACH* first = static_cast<COACH*>(database->coaches.data[0]);
    COACH* second = static_cast<COACH*>(database->coaches.data[1]);
    EXPECT_EQ(first->team_id, 0);
    EXPECT_EQ(first->last_team_id, kept->team_id);
    EXPECT_EQ(second->team_id, 0);
    EXPECT_EQ(second->last_team_id, gone->team_id);
    EXPECT_TRUE(second->free_agent);
}

TEST_F(DatabaseFiles, HumanManagers)
{
    // No file: one manager from the local user's profile, active.
    local_user.nation_id = 0;
    local_user.birth_date.set_date(2, 1990, 30);  // 30 February: no such day
    local_user.first_name.set("Ada");
    local_user.last_name.set("Quill");
    ASSERT_TRUE(load_human_managers(database));
    ASSERT_EQ(database->human_managers.count, 1);
    HUMAN_MANAGER* made = static_cast<HUMAN_MANAGER*>(database->human_managers.data[0]);
    EXPECT_STREQ(made->get_first_name().c_str(), "Ada");
    EXPECT_STREQ(made->get_last_name().c_str(), "Quill");
    EXPECT_NE(made->first_name_id, 0);
    EXPECT_EQ(database->active_human_manager, made);
    EXPECT_EQ(made->default_manager, 1);
    EXPECT_EQ(made->id, 1);
    EXPECT_EQ(made->date_of_birth.day, 0);
    EXPECT_FALSE(made->cipher_key.is_empty());

    // A file whose managers do not match the world's active id: the first.
    HUMAN_MANAGER* second = new HUMAN_MANAGER();
    database->add_human_manager(second);
    second->team_id = 5;  // no such team
    ASSERT_TRUE(save_human_managers(database));
    ASSERT_TRUE(load_human_managers(database));
    ASSERT_EQ(database->human_managers.count, 2);
    EXPECT_EQ(database->active_human_manager, database->human_managers.data[0]);
    EXPECT_EQ(static_cast<HUMAN_MANAGER*>(database->human_managers.data[1])->team_id, 0);

    // The world's active id picks the manager.
    database->world = new WORLD(database);
    loaded_data_version = 71;
    database->world->settings.active_manager_id = 2;
    ASSERT_TRUE(load_human_managers(database));
    EXPECT_EQ(database->active_human_manager, database->human_managers.data[1]);

    write_file("human_managers.dat", {});
    EXPECT_FALSE(load_human_managers(database));
    EXPECT_EQ(count_log("load_human_managers: Could not load file."), 1);
}

TEST_F(DatabaseFiles, OffersOlderThanSixtyDaysAreWithdrawnUnlessAnswered)
{
    database->world = new WORLD(database);
    loaded_data_version = 71;  // a new world forgets it
    database->world->current_date.set_date(5, 2030, 31);
    PLAYER* free_agent = add_player(1);
    free_agent->free_agent = 1;
    add_player(2);
    struct CASE {
        int32_t days;
        uint8_t answered;
        int32_t player;
        uint8_t kind;
        uint8_t withdrawn;
        bool attached;
    } cases[] = {
        {61, 0, 1, OFFER_KIND_FREE_AGENT, 1, false},
        {61, 1, 1, OFFER_KIND_FREE_AGENT, 0, false},
        {60, 0, 1, OFFER_KIND_FREE_AGENT, 0, true},
        {10, 0, 2, OFFER_KIND_FREE_AGENT, 0, false},  // not a free agent
        {10, 0, 2, OFFER_KIND_EXTENSION, 0, true},
    };
    int16_t round = 9;
    for (const CASE& c : cases) {
        CONTRACT_OFFER* offer = new CONTRACT_OFFER();
        offer->offer_date = database->world->current_date;
        offer->offer_date.subtract_days(c.days);
        offer->answered = c.answered;
        offer->player_id = c.player;
        offer->offer_kind = c.kind;
        offer->offer_round = round--;
        DATABASE::add_contract_offer(offer);
    }
    ASSERT_TRUE(save_contract_offers(database));
    ASSERT_TRUE(load_contract_offers(database));
    ASSERT_EQ(database->contract_offers.count, 5);
    for (int i = 0; i < 5; i++) {
        CONTRACT_OFFER* offer = static_cast<CONTRACT_OFFER*>(database->contract_offers.data[i]);
        EXPECT_EQ(offer->withdrawn, cases[i].withdrawn) << i;
        PLAYER* player = player_at(cases[i].player - 1);
        bool attached = false;
        for (int32_t k = 0; k < player->contract_offers.count; k++)
            attached = attached || player->contract_offers.data[k] == offer;
        EXPECT_EQ(attached, cases[i].attached) << i;
    }
    // Freeing the offers empties the players' lists that point into them.
    clear_contract_offers(database);
    EXPECT_EQ(player_at(0)->contract_offers.count, 0);
    EXPECT_EQ(player_at(1)->contract_offers.count, 0);
}

}  // namespace

namespace {

// Damaged record files of every kind: a clean result, never a crash, and an
// empty list whenever the load fails.
TEST_F(DatabaseFiles, FuzzedRecordFilesLoadOrFailCleanly)
{
    for (int32_t id = 1; id <= 3; id++)
        add_player(id);
    add_team();
    add_team();
    COACH* coach = new COACH();
    database->set_coach(coach);
    TRADE* trade = new TRADE();
    database->add_trade(trade);
    ASSERT_TRUE(save_players(database));
    ASSERT_TRUE(save_teams(database));
    ASSERT_TRUE(save_coaches(database));
    ASSERT_TRUE(save_trades(database));
    struct KIND {
        const char* file;
        bool (*load)(DATABASE*);
        PTRARRAY DATABASE::*list;
    } kinds[] = {
        {"players.dat", load_players, &DATABASE::players},
        {"teams.dat", load_teams, &DATABASE::teams},
        {"coaches.dat", load_coaches, &DATABASE::coaches},
        {"trades.dat", load_trades, &DATABASE::trades},
    };
    duva_srand(4242);
    for (const KIND& kind : kinds) {
        const BYTES good = read_file(kind.file);
        const size_t body = good.size() - 1 - DAT_FILE_HEADER_SIZE;
        for (int round = 0; round < 150; round++) {
            BYTES damaged = good;
            for (int k = 0; k < 3; k++)
                damaged[1 + DAT_FILE_HEADER_SIZE + size_t(duva_rand()) % body] = uint8_t(duva_rand());
            if (round % 5 == 0)
                damaged.resize(1 + DAT_FILE_HEADER_SIZE + size_t(duva_rand()) % body);
            write_file(kind.file, damaged);
            if (!kind.load(database)) {
                EXPECT_EQ((database->*kind.list).count, 0) << kind.file << " " << round;
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(DatabaseFiles, ParksWithoutClimateTakeTheirHomeTeamsWeather)
{
    add_weather(2, "", 41);  // the nation record of nation 2
    add_weather(3, "", 77);
    add_park("Cold Field", 0);
    add_park("Kept Field", 55);
    TEAM* team = add_team();
    team->nation_id = 2;
    team->park_id = 1;
    ASSERT_TRUE(save_parks(database));
    ASSERT_TRUE(load_parks(database));
    EXPECT_EQ(static_cast<PARK*>(database->parks.data[0])->temperature[0], 41);
    EXPECT_EQ(static_cast<PARK*>(database->parks.data[0])->rain[5], 33);
    EXPECT_EQ(static_cast<PARK*>(database->parks.data[1])->temperature[0], 55);
}

}  // namespace

namespace {

// Every list file read back and written again gives the same bytes.
TEST_F(DatabaseFiles, EveryListSavesLoadsAndSavesTheSameBytes)
{
    save_a_record_in_every_list();
    add_team()->parent_team_id = 1;

    // The team record settles a default or two on its first reading; its
    // file is compared from the second save on. human_managers.dat is left
    // out: its login block is scrambled with fresh random characters on
    // every write.
    struct KIND {
        const char* file;
        bool (*save)(DATABASE*);
        bool (*load)(DATABASE*);
        bool settles;
    } kinds[] = {
        {"teams.dat", save_teams, load_teams, true},
        {"coaches.dat", save_coaches, load_coaches, false},
        {"offers.dat", save_contract_offers, load_contract_offers, false},
        {"trades.dat", save_trades, load_trades, false},
        {"scouting.dat", save_scouting_sets, load_scouting_sets, false},
    };
    for (const KIND& kind : kinds) {
        ASSERT_TRUE(kind.save(database)) << kind.file;
        if (kind.settles) {
            ASSERT_TRUE(kind.load(database)) << kind.file;
            ASSERT_TRUE(kind.save(database)) << kind.file;
        }
        const BYTES first = read_file(kind.file);
        ASSERT_TRUE(kind.load(database)) << kind.file;
        ASSERT_TRUE(kind.save(database)) << kind.file;
        EXPECT_EQ(first_difference(read_file(kind.file), first), -1) << kind.file;
    }
}

}  // namespace

namespace {

TEST_F(DatabaseFiles, GamesInProgressCarryTheDataVersionAndTheDayState)
{
    EXPECT_FALSE(load_games_in_progress(database));  // not optional
    database->world = new WORLD(database);
    database->world->rts_clock = 45000;
    database->world->rts_speed = 4;
    loaded_data_version = -1;  // a new game writes the current data version
    ASSERT_TRUE(save_games_in_progress(database));
    const BYTES bytes = read_file("games_in_progress.dat");
    // A byte-order byte, then the header; its format version sits at 110.
    ASSERT_GE(bytes.size(), 173u);
    EXPECT_EQ(bytes[1 + 110], WORLD_DATA_VERSION);

    database->world->rts_clock = 0;
    database->world->rts_speed = 1;
    loaded_data_version = 70;
    ASSERT_TRUE(load_games_in_progress(database));
    EXPECT_EQ(loaded_data_version, WORLD_DATA_VERSION);
    EXPECT_EQ(database->world->rts_clock, 45000);
    EXPECT_EQ(database->world->rts_running, 0);  // a loaded day starts paused

    write_file("games_in_progress.dat", {});
    EXPECT_FALSE(load_games_in_progress(database));
}

}  // namespace

namespace {

// Every writer of a league file, by each file it writes.
struct LEAGUE_SAVER {
    const char* file;
    bool (*save)(DATABASE*);
};
const LEAGUE_SAVER league_savers[] = {
    {"players.dat", save_players},
    {"retired.dat", save_players},
    {"teams.dat", save_teams},
    {"coaches.dat", save_coaches},
    {"human_managers.dat", save_human_managers},
    {"offers.dat", save_contract_offers},
    {"trades.dat", save_trades},
    {"parks.dat", save_parks},
    {"weather.dat", save_weather},
    {"scouting.dat", save_scouting_sets},
    {"games_in_progress.dat", save_games_in_progress},
    {"world.dat", save_world},
    {"messages.dat", save_messages},
    {"faces.dat", save_faces},
};

// Each saver writes its file where there is room, and reports the file it
// could not write: a name that leads to a full device.
TEST_F(DatabaseFiles, EverySaverReportsAFullDisk)
{
    database->world = new WORLD(database);
    database->world->current_date.set_date(6, 2031, 2);
    add_player(1);
    add_player(2, 1);
    add_team()->name.set("Harbor");
    add_park("North Field", 40);
    add_weather(1, "Boston", 30);
    COACH* coach = new COACH();
    coach->team_id = 1;
    database->set_coach(coach);
    database->add_human_manager(new HUMAN_MANAGER());
    TRADE* trade = new TRADE();
    trade->team_id[0] = 1;
    database->add_trade(trade);

    for (const LEAGUE_SAVER& saver : league_savers) {
        SCOPED_TRACE(saver.file);
        ASSERT_TRUE(saver.save(database));
        fs::remove(path(saver.file));
        fs::create_symlink("/dev/full", path(saver.file));
        EXPECT_FALSE(saver.save(database));
        // What stood at the name is not the saver's to remove.
        EXPECT_TRUE(fs::is_symlink(path(saver.file)));
        fs::remove(path(saver.file));
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A real write failure, the file size limit of the process: the save of a
// list is not taken as done, and the new files it began are gone, the pair
// of player files together.
TEST_F(DatabaseFiles, AListFileCutByTheFileSizeLimitIsNotSavedAndLeavesNoFile)
{
    constexpr rlim_t LIMIT = 4096;
    for (int32_t id = 1; id <= 80; id++)
        add_player(id, id == 80 ? 1 : 0);
    for (int i = 0; i < 30; i++)
        add_team()->name.set("Harbor");
    for (int i = 0; i < 80; i++) {
        TRADE* trade = new TRADE();
        trade->team_id[0] = 1;
        database->add_trade(trade);
    }
    const struct {
        const char* file;
        const char* partner;
        bool (*save)(DATABASE*);
    } savers[] = {
        {"players.dat", "retired.dat", save_players},
        {"teams.dat", nullptr, save_teams},
        {"trades.dat", nullptr, save_trades},
    };
    for (const auto& saver : savers) {
        ASSERT_TRUE(saver.save(database)) << saver.file;
        ASSERT_GT(fs::file_size(path(saver.file)), LIMIT) << saver.file;
        fs::remove(path(saver.file));
        if (saver.partner) {
            ASSERT_LT(fs::file_size(path(saver.partner)), LIMIT);
            fs::remove(path(saver.partner));
        }
    }

    const int result = run_with_file_size_limit(LIMIT, [&] {
        int code = 0;
        for (const auto& saver : savers) {
            ++code;
            if (saver.save(database))
                return code * 10 + 1;
            if (fs::exists(path(saver.file)) || (saver.partner && fs::exists(path(saver.partner))))
                return code * 10 + 2;
        }
        return 0;
    });
    // Tens: the saver in the table's order; units: 1 taken as saved, 2 a
    // partial file left.
    EXPECT_EQ(result, 0);
}

}  // namespace
