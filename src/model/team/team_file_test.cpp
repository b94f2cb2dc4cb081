/*
 * Tests the team files from both ends: naming, deleting and renaming them in a temporary league
 * folder, and exporting an organisation and importing it again. Most exchange tests follow one
 * path: set the world up as the owner has it, export, change the same world into what the host
 * has, import, and compare. One database plays both machines, so whatever the host should not know
 * yet must be undone between the export and the import. Refusals are judged by a byte image of
 * everything an import may change, taken before and after. Damaged files are made by patching
 * bytes at offsets worked out from the sizes of the written parts.
 */
#include "model/team/team_file.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"
#include "platform/data_device.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/txt_file_cache.h"

namespace {

namespace fs = std::filesystem;

// A world with a league folder on disk, for the functions that only handle the file by its name
// and never look at its content.
class TeamFileNames : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // The process id keeps test runs that go on at the same time out of each other's folder.
        // The folder is removed first in case an earlier process with the same id left one behind.
        root = fs::temp_directory_path() / ("team_file_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
        // Twelve teams are added so that the last one has id 12. Its file name then begins like
        // that of team 1, which the delete test makes use of.
        for (int i = 0; i < 12; ++i)
            team = add_team();
    }
    void TearDown() override
    {
        TeamTestWorld::TearDown();
        fs::remove_all(root);
    }
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream out(root / name, std::ios::binary);
        out << text;
    }

    fs::path root;
    TEAM* team = nullptr;
};

TEST_F(TeamFileNames, ImportedFileGetsTheTimeStamp)
{
    ASSERT_EQ(12, team->team_id);
    EXPECT_EQ("team_12.duva", team_file_name(team));
    write("team_12.duva", "data");
    CALENDAR_DATE when;
    // set_date takes month, year and day, so this is 3 January 2014. Month, day, hour, minute and
    // second all have one digit, which shows that the stamp pads each to two: 20140103_090507.
    when.set_date(1, 2014, 3);
    when.hour = 9;
    when.minute = 5;
    when.second = 7;
    ASSERT_TRUE(mark_team_file_imported(team, when));
    EXPECT_FALSE(fs::exists(root / "team_12.duva"));
    EXPECT_TRUE(fs::exists(root / "team_12.duva.imported_20140103_090507"));

    // A second file of the same second keeps its name and the first stays.
    write("team_12.duva", "again");
    // The stamped name is taken by the first file, so the rename has to refuse and not overwrite
    // it.
    EXPECT_FALSE(mark_team_file_imported(team, when));
    EXPECT_TRUE(fs::exists(root / "team_12.duva"));
    EXPECT_FALSE(mark_team_file_imported(nullptr, when));
}

TEST_F(TeamFileNames, DeleteRemovesOnlyTheTeamsFile)
{
    write("team_12.duva", "data");
    // The name of team 1 is the beginning of the other one up to the dot, so a delete that matched
    // by prefix would be caught here.
    write("team_1.duva", "other");
    EXPECT_TRUE(delete_team_file(team));
    EXPECT_FALSE(fs::exists(root / "team_12.duva"));
    EXPECT_TRUE(fs::exists(root / "team_1.duva"));
    // The file is already gone, and deleting nothing is reported as false.
    EXPECT_FALSE(delete_team_file(team));
}

TEST(TeamFileTexts, ResultCodesHaveTheirTexts)
{
    struct CASE {
        int32_t code;
        const char* text;
    };
    // Besides codes with a text, the table holds the two that give an empty one, a code in the gap
    // after 5 and a negative one; both of the latter must fall back to the common text and not
    // read beyond a table.
    const CASE cases[] = {{0, ""},
                          {1, ""},
                          {2, "Wrong game date"},
                          {5, "Wrong build number"},
                          {112, "Could not load minor team data"},
                          {120, "Player id not found in db"},
                          {141, "Couldn't load human manager "},
                          {182, "Couldn't load contract offer"},
                          {183, "Couldn't find contract offer's player id in db"},
                          {999, "Checksum does not match"},
                          {6, "Unknown error"},
                          {-1, "Unknown error"}};
    for (const CASE& c : cases)
        EXPECT_STREQ(c.text, team_file_error_text(c.code)) << c.code;
}


// ---- Export and import -----------------------------------------------------------------

// An organisation run by a human manager: the top team (league 1) with a
// Double-A (league 2) and a Single-A affiliate (league 3), each with signed
// players and a manager and a head scout; one more team outside it.
class TeamFileExchange : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        root = fs::temp_directory_path() / ("team_file_exchange_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
        // The export writes the day into the file and the import compares it, so the tests need a
        // known date: 14 May 2031.
        database->world->current_date.set_date(5, 2031, 14);
        add_league(2)->parent_league_id = 1;
        add_league(3)->parent_league_id = 1;
        // The ids follow the order of creation: top is 1, double_a 2, single_a 3 and other 4. The
        // helpers below rely on this when they open team_1.duva.
        top = add_team(1);
        double_a = add_team(2);
        single_a = add_team(3);
        other = add_team(1);
        for (TEAM* affiliate : {double_a, single_a}) {
            affiliate->parent_team_id = top->team_id;
            affiliate->level = affiliate == double_a ? 2 : 3;
        }
        top->affiliates[0] = double_a->team_id;
        top->affiliates[1] = single_a->team_id;
        for (TEAM* team : {top, double_a, single_a, other}) {
            // Four signed players for each of the four teams. Several expectations below count on
            // this number, such as the 13 players in a file and the index 4 of a fifth player.
            for (int i = 0; i < 4; ++i) {
                PLAYER* player = add_player(i == 0 ? 1 : 3);
                ASSERT_TRUE(team->sign_player(player));
                player->uniform_number = uint8_t(10 + i);
            }
            // The staff of the affiliates belongs to the organisation of the top team, so the file
            // may name it. Only the outside team's two coaches are out of reach.
            team->manager = add_coach(team, team == other ? other : top)->id;
            team->head_scout = add_coach(team, team == other ? other : top)->id;
        }
        top->build_roster_list();
        manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        manager->email_address.set("gm@example.com");
        top->human_id = manager->id;
        top->human_team = 1;
        // Values that are not the defaults, one for each kind of data, so that a round trip which
        // lost them could not pass unnoticed.
        top->lineups[0][0] = {roster_player(top, 1), 3};
        top->strategy[1][2][3] = 4;
        double_a->lineups[1][0] = {roster_player(double_a, 2), 5};
        // The games played are part of the file's header. The import compares them with the
        // host's, and a test changes this number to 41 to be refused.
        top->standing.g = 40;
    }
    void TearDown() override
    {
        TeamTestWorld::TearDown();
        fs::remove_all(root);
    }

    COACH* add_coach(TEAM* team, TEAM* organisation)
    {
        COACH* coach = new COACH;
        database->set_coach(coach);
        coach->set_team(team->team_id, team->league_id, organisation->team_id);
        return coach;
    }
    static int32_t roster_player(const TEAM* team, int index) { return team->rosters[ROSTER_ALL][index]; }
    PLAYER* player_of(const TEAM* team, int index) { return database->get_player(roster_player(team, index)); }

    // What an import may change, as bytes: the team parts, every player's
    // and coach's team-file data and membership, the manager's settings,
    // the draft board and the offers.
    std::string state()
    {
        MEMORY_DEVICE device;
        for (TEAM* team : {top, double_a, single_a, other}) {
            EXPECT_TRUE(write_team_file_data(team, &device));
            write_long(&device, team->draft_list.count);
        }
        for (int32_t i = 0; i < database->players.count; ++i) {
            PLAYER* player = static_cast<PLAYER*>(database->players.get(i));
            EXPECT_TRUE(player->write_team_file_data(&device));
            write_long(&device, player->contract_offers.count);
        }
        for (int32_t i = 0; i < database->coaches.count; ++i) {
            COACH* coach = static_cast<COACH*>(database->coaches.get(i));
            EXPECT_TRUE(coach->write_team_file_data(&device));
            write_long(&device, coach->offer_list.count);
        }
        std::string text(reinterpret_cast<const char*>(device.data()), size_t(device.size()));
        return text + manager->email_address.c_str() + manager->password.c_str()
               + std::to_string(manager->notes.count) + std::to_string(database->contract_offers.count);
    }

    // A missing file gives an empty vector, not an error.
    std::vector<uint8_t> file_bytes() const
    {
        std::ifstream in(root / "team_1.duva", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void write_file(const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(root / "team_1.duva", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Copied with memcpy because an offset in the file need not be aligned for an int32_t. The
    // bytes are taken in the machine's own order, which is the file's on a little-endian machine.
    static int32_t get32(const std::vector<uint8_t>& bytes, size_t at)
    {
        int32_t value = 0;
        std::memcpy(&value, &bytes[at], 4);
        return value;
    }
    static void put32(std::vector<uint8_t>& bytes, size_t at, int32_t value) { std::memcpy(&bytes[at], &value, 4); }

    // The size is measured by writing the part, because texts and lists make it vary. It fits the
    // file only while the team holds texts and lists as long as those that were exported.
    static int32_t part_size(TEAM* team)
    {
        MEMORY_DEVICE device;
        EXPECT_TRUE(write_team_file_data(team, &device));
        return device.size();
    }
    static int32_t date_size()
    {
        MEMORY_DEVICE device;
        CALENDAR_DATE date;
        EXPECT_TRUE(date.put_to_data_device(&device));
        return device.size();
    }
    // In front of the team id stand the format (4 bytes), the date and the games played (2 bytes).
    // With a date of n bytes the id begins at 6 + n.
    size_t team_id_offset() const { return size_t(4 + date_size() + 2); }
    // Where the players' count stands (affiliates in the file's order).
    size_t players_offset() const
    {
        // Adds up what lies before the count: the team id, the top team's part, the number of
        // affiliates, two affiliate ids of 4 bytes each and the two affiliate parts. The first
        // player's id follows 4 bytes after the count.
        return team_id_offset() + 4 + size_t(part_size(top)) + 4 + 2 * 4 + size_t(part_size(double_a))
               + size_t(part_size(single_a));
    }

    fs::path root;
    TEAM* top = nullptr;
    TEAM* double_a = nullptr;
    TEAM* single_a = nullptr;
    TEAM* other = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(TeamFileExchange, ImportBringsTheOrganisationBackToTheExport)
{
    ASSERT_TRUE(export_team_file(top));
    EXPECT_TRUE(top->team_file_date.equals(database->world->current_date));
    // Taken after the export and not before it, because the export sets team_file_date, which is
    // one of the fields in the image.
    const std::string exported = state();

    // The host's copy differs everywhere the owner decides.
    top->strategy[1][2][3] = -2;
    top->lineups[0][0] = {};
    double_a->lineups[1][0] = {roster_player(double_a, 3), 7};
    player_of(single_a, 1)->uniform_number = 77;
    database->get_coach(single_a->manager)->send_opponent_reports = 0;
    manager->email_address.set("changed@example.com");
    // The file holds an empty board, so this entry has to be gone after the import: the file's
    // board replaces the host's and is not merged with it.
    auto* entry = new DRAFT_LIST;
    entry->player_id = roster_player(other, 0);
    entry->round = 1;
    entry->slot = 1;
    top->draft_list.add(entry);
    // Makes sure that the changes above show in the image at all; otherwise the comparison after
    // the import would prove nothing.
    ASSERT_NE(exported, state());

    EXPECT_EQ(0, import_team_file(top));
    EXPECT_EQ(exported, state());
    EXPECT_STREQ("gm@example.com", manager->email_address.c_str());
}

// After an import the file stays, goes or gets its imported name as the
// setting says; a refused file stays whatever the setting, to be sent again.
TEST_F(TeamFileExchange, TheFileIsSettledAsTheSettingSaysOnlyAfterAnImport)
{
    struct CASE {
        const char* why;
        int32_t after_import;
        bool refused;
        bool file_stays;
        bool renamed;
    };
    const CASE cases[] = {
        {"kept", TEAM_FILE_KEEP_AFTER_IMPORT, false, true, false},
        {"deleted", TEAM_FILE_DELETE_AFTER_IMPORT, false, false, false},
        {"renamed", TEAM_FILE_RENAME_AFTER_IMPORT, false, false, true},
        {"an unknown setting keeps it", 7, false, true, false},
        {"refused, not deleted", TEAM_FILE_DELETE_AFTER_IMPORT, true, true, false},
        {"refused, not renamed", TEAM_FILE_RENAME_AFTER_IMPORT, true, true, false},
    };
    const fs::path file = root / team_file_name(top);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The folder is emptied in each round, since a file renamed in an earlier round would
        // otherwise be counted for this one.
        for (const auto& entry : fs::directory_iterator(root))
            fs::remove(entry.path());
        ASSERT_TRUE(export_team_file(top));
        const CALENDAR_DATE date = database->world->current_date;
        if (c.refused)
            database->world->current_date.add_days(1);  // a file of yesterday
        const int32_t result = import_team_file_and_settle(top, c.after_import);
        // The date is put back before the checks, so that the next round starts on the original
        // day whatever came of this one.
        database->world->current_date = date;
        EXPECT_EQ(result, c.refused ? TEAM_FILE_WRONG_DATE : TEAM_FILE_IMPORTED);
        EXPECT_EQ(fs::exists(file), c.file_stays);
        bool renamed = false;
        // The import stamps the name with the wall clock, which the test cannot foresee, so it
        // looks only for a name that begins with the file's name and ".imported_".
        for (const auto& entry : fs::directory_iterator(root))
            renamed = renamed || entry.path().filename().string().rfind(team_file_name(top) + ".imported_", 0) == 0;
        EXPECT_EQ(renamed, c.renamed);
    }
}

TEST_F(TeamFileExchange, HeaderFaultsChangeNothing)
{
    ASSERT_TRUE(export_team_file(top));
    const std::vector<uint8_t> good = file_bytes();
    top->strategy[0][0][0] = 1;  // the host's own change, which a refused file keeps
    const std::string before = state();

    struct CASE {
        const char* what;
        int32_t expected;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Each case damages one thing and names the code it must give. Neighbouring cases tell similar
    // codes apart: id 9999 belongs to no player (120), while a player of the outside team exists
    // but is not the organisation's (123). In the same way affiliate 77 is no team at all (110),
    // and the outside team is one but fills no affiliate slot (113). The case of the last four
    // bytes shows that the file ends in a count, which is compared with what was read.
    const CASE cases[] = {
        {"format 57", 5, [](std::vector<uint8_t>& b) { put32(b, 0, 57); }},
        {"written yesterday", 2, [this](std::vector<uint8_t>&) { database->world->current_date.add_days(1); }},
        {"other games played", 3, [this](std::vector<uint8_t>&) { top->standing.g = 41; }},
        {"another team's file", 4, [this](std::vector<uint8_t>& b) { put32(b, team_id_offset(), other->team_id); }},
        {"record count off by one", 999, [](std::vector<uint8_t>& b) { put32(b, b.size() - 4, get32(b, b.size() - 4) + 1); }},
        {"unknown player id", 120, [this](std::vector<uint8_t>& b) { put32(b, players_offset() + 4, 9999); }},
        {"a player of another team", 123,
         [this](std::vector<uint8_t>& b) { put32(b, players_offset() + 4, roster_player(other, 1)); }},
        {"an affiliate slot it does not have", 113,
         [this](std::vector<uint8_t>& b) { put32(b, team_id_offset() + 4 + size_t(part_size(top)) + 4, other->team_id); }},
        {"an affiliate naming no team", 110,
         [this](std::vector<uint8_t>& b) { put32(b, team_id_offset() + 4 + size_t(part_size(top)) + 4, 77); }},
        {"an absurd player count", 121, [this](std::vector<uint8_t>& b) { put32(b, players_offset(), 0x7fffffff); }},
        {"a negative player count", 121, [this](std::vector<uint8_t>& b) { put32(b, players_offset(), -3); }},
    };
    for (const CASE& c : cases) {
        // Each case starts from the undamaged bytes, so that faults do not add up and the code
        // returned belongs to this one alone.
        std::vector<uint8_t> bytes = good;
        const CALENDAR_DATE date = database->world->current_date;
        const int16_t games = top->standing.g;
        c.damage(bytes);
        write_file(bytes);
        EXPECT_EQ(c.expected, import_team_file(top)) << c.what;
        // Some cases change the host and not the file. The date and the games are put back here so
        // that the following cases meet only their own fault.
        database->world->current_date = date;
        top->standing.g = games;
        EXPECT_EQ(before, state()) << c.what;
    }
    EXPECT_STREQ("Player id not found in db", team_file_error_text(120));
    EXPECT_STREQ("Player not of this organization", team_file_error_text(TEAM_FILE_PLAYER_REFUSED));
}

TEST_F(TeamFileExchange, AFileCutAnywhereChangesNothing)
{
    ASSERT_TRUE(export_team_file(top));
    const std::vector<uint8_t> good = file_bytes();
    // The host differs from the file in one lineup spot, so an import that applied the team part
    // before it noticed the cut would show in the image.
    top->lineups[2][4] = {roster_player(top, 2), 4};
    const std::string before = state();
    // The step grows with the length: every length up to 40 is tried, at 400 the step is 11 and at
    // 4000 it is 101. The header is cut at each byte, while a long file still takes few rounds.
    for (size_t length = 0; length < good.size(); length += 1 + length / 40) {
        write_file(std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(length)));
        EXPECT_NE(0, import_team_file(top)) << length;
        // Stops at the first length that changed something, because all later comparisons would
        // fail as well and hide which cut was to blame.
        ASSERT_EQ(before, state()) << length;
    }
    fs::remove(root / "team_1.duva");
    EXPECT_EQ(1, import_team_file(top));
}

TEST_F(TeamFileExchange, AFileReachingOutsideTheOrganisationIsRefused)
{
    struct CASE {
        const char* what;
        int32_t expected;
        std::function<void()> on_owner;  // before the export
        std::function<void()> on_host;   // before the import
    };
    PLAYER* outsider = player_of(other, 2);
    // on_owner puts the forbidden thing into the file and on_host takes it out of the world again.
    // Without the second step the roster case would prove nothing: the outsider would stand on a
    // list of the affiliate and so count as one of the organisation's players when the import
    // asks.
    const CASE cases[] = {
        {"a lineup naming a player of another team", TEAM_FILE_TEAM_REFUSED,
         [&] { top->lineups[3][1] = {outsider->id, 4}; }, [&] { top->lineups[3][1] = {}; }},
        {"a roster list naming a player of another team", TEAM_FILE_TEAM_REFUSED,
         [&] { put(single_a, ROSTER_ACTIVE, outsider->id); },
         [&] { single_a->remove_id_from_roster_lists(outsider->id); }},
        {"a strategy value out of range", TEAM_FILE_TEAM_REFUSED, [&] { top->strategy[3][8][22] = 9; },
         [&] { top->strategy[3][8][22] = 0; }},
        {"a staff slot naming another team's coach", TEAM_FILE_TEAM_REFUSED,
         [&] { top->bench_coach = other->manager; }, [&] { top->bench_coach = 0; }},
        {"a manager other than the team's", TEAM_FILE_MANAGER_REFUSED, [] {},
         [&] {
             // The file carries the settings of the first manager, while the team is now run by
             // another. Whoever runs the team on the host decides, so the file's manager is
             // refused.
             auto* second = new HUMAN_MANAGER;
             database->add_human_manager(second);
             top->human_id = second->id;
         }},
        {"a claim on a player no longer on waivers", TEAM_FILE_CLAIM_REFUSED,
         [&] {
             outsider->is_on_waivers = 1;
             outsider->claimed_team_id = top->team_id;
         },
         [&] {
             outsider->is_on_waivers = 0;
             outsider->claimed_team_id = 0;
         }},
    };
    for (const CASE& c : cases) {
        c.on_owner();
        ASSERT_TRUE(export_team_file(top)) << c.what;
        c.on_host();
        // Taken after on_host, since the import is held against the host's state and not the
        // owner's.
        const std::string before = state();
        EXPECT_EQ(c.expected, import_team_file(top)) << c.what;
        EXPECT_EQ(before, state()) << c.what;
        // Undoes the manager case, so that the round after it meets its own fault and not this
        // one.
        top->human_id = manager->id;
    }
}

TEST_F(TeamFileExchange, PlayersAndManagerWrittenAsTheyExist)
{
    // An unsigned pick naming a player travels; one naming nobody does not.
    PLAYER* pick = add_player();
    top->unsigned_draft_picks.add(new int32_t(pick->id));
    top->unsigned_draft_picks.add(new int32_t(9999));
    ASSERT_TRUE(export_team_file(top));
    std::vector<uint8_t> bytes = file_bytes();
    // Three teams with four players each make 12, and the pick who exists makes 13. The id 9999 is
    // on the pick list as well but adds nothing to the count.
    EXPECT_EQ(3 * 4 + 1, get32(bytes, players_offset()));
    EXPECT_EQ(0, import_team_file(top));

    // Without a manager: human_id 0 and no block; the manager stays as he is.
    top->human_id = 0;
    ASSERT_TRUE(export_team_file(top));
    // The address is changed after the export. A file without a manager must leave it alone, so
    // the new address has to survive the import.
    manager->email_address.set("host@example.com");
    EXPECT_EQ(0, import_team_file(top));
    EXPECT_STREQ("host@example.com", manager->email_address.c_str());
    // The second file lacks the manager's block and therefore has to be shorter than the first,
    // whose bytes were kept above.
    EXPECT_LT(file_bytes().size(), bytes.size());
}

TEST_F(TeamFileExchange, TransactionTextsReplayOnceADay)
{
    // The replayed lines go to the global text cache. A local one takes its place for the test, so
    // that the lines can be counted and none come from elsewhere.
    TXT_FILE_CACHE cache(50);
    TXT_FILE_CACHE* saved = gs_txt_file_cache;
    gs_txt_file_cache = &cache;
    top->major_transactions_text.set("Signed A.\n");
    top->transactions_text.set("Signed A.\nSent B down.\n");
    top->league_news_text.set("SPR: Signed A.\nSPR: Sent B down.\n");
    top->major_league_news_text.set("SPR: Signed A.\n");
    ASSERT_TRUE(export_team_file(top));

    // Counts the entries of one kind that are in use. The loop includes index used, as this is the
    // last entry taken and not the number of entries; it is -1 when there are none.
    auto lines = [&](int kind) {
        int n = 0;
        for (int32_t i = 0; i <= cache.used; ++i)
            n += !cache.items[i].free && cache.items[i].kind == kind ? 1 : 0;
        return n;
    };
    EXPECT_EQ(0, import_team_file(top));
    EXPECT_EQ(1, lines(TXT_TEAM_TRANSACTIONS));
    EXPECT_EQ(2, lines(TXT_TEAM_ALL_TRANSACTIONS));
    EXPECT_EQ(1, lines(TXT_LEAGUE_TRANSACTIONS));
    EXPECT_EQ(2, lines(TXT_LEAGUE_ALL_TRANSACTIONS));
    // The texts are emptied once they were replayed, and the flag records that this was done for
    // the day.
    EXPECT_STREQ("", top->transactions_text.c_str());
    EXPECT_EQ(1, top->team_file_flag);

    // The same file again on the same day: the flag is still set, so no line is added. The texts
    // then stay on the team as the file brought them.
    EXPECT_EQ(0, import_team_file(top));
    EXPECT_EQ(2, lines(TXT_TEAM_ALL_TRANSACTIONS));
    EXPECT_STREQ("Signed A.\nSent B down.\n", top->transactions_text.c_str());
    // Marks every entry free and sets used back to -1, so that the local cache is left empty
    // before the saved one returns.
    for (int32_t i = 0; i < cache.capacity; ++i)
        cache.items[i].free = 1;
    cache.used = -1;
    gs_txt_file_cache = saved;
}

// The daily league checks clear the mark, so the next day's import replays
// the texts its file brought.
TEST_F(TeamFileExchange, ANewDayReplaysTheNextImportsTexts)
{
    TXT_FILE_CACHE cache(50);
    TXT_FILE_CACHE* saved = gs_txt_file_cache;
    gs_txt_file_cache = &cache;
    league->sub_leagues.add(new SUB_LEAGUE);
    league->get_sub_league(0)->divisions.add(new DIVISION);
    league->get_division(0, 0)->add_team_id(top->team_id);
    auto lines = [&](int kind) {
        int n = 0;
        for (int32_t i = 0; i <= cache.used; ++i)
            n += !cache.items[i].free && cache.items[i].kind == kind ? 1 : 0;
        return n;
    };

    top->transactions_text.set("Signed A.\n");
    ASSERT_TRUE(export_team_file(top));
    EXPECT_EQ(0, import_team_file(top));
    EXPECT_EQ(1, lines(TXT_TEAM_ALL_TRANSACTIONS));

    database->world->do_daily_league_checks();
    EXPECT_EQ(0, top->team_file_flag);
    top->transactions_text.set("Sent B down.\nCalled C up.\n");
    ASSERT_TRUE(export_team_file(top));
    EXPECT_EQ(0, import_team_file(top));
    // One line from the first day and two from the second make three. Had the flag stayed set, the
    // number would still be 1.
    EXPECT_EQ(3, lines(TXT_TEAM_ALL_TRANSACTIONS)) << "the new day's two lines join the first";
    EXPECT_STREQ("", top->transactions_text.c_str());
    for (int32_t i = 0; i < cache.capacity; ++i)
        cache.items[i].free = 1;
    cache.used = -1;
    gs_txt_file_cache = saved;
}

TEST_F(TeamFileExchange, ADroppedPlayerIsReleasedOrKeptOnADraftDay)
{
    // The plain day has to come first: the event added for the draft day stays in the world and
    // would otherwise count for both rounds.
    for (bool draft_day : {false, true}) {
        SCOPED_TRACE(draft_day ? "draft day" : "plain day");
        PLAYER* dropped = player_of(double_a, 3);
        COACH* dropped_coach = database->get_coach(single_a->head_scout);
        if (draft_day)
            database->world->add_event(database->world->current_date, 2, 1, "");
        // On the owner's machine he and the scout leave the organisation's lists.
        double_a->remove_player_from_roster_lists(true, dropped, true);
        single_a->head_scout = 0;
        ASSERT_TRUE(export_team_file(top));
        // Back to what the host knows: the player is on the affiliate's lists and the scout in his
        // slot, while the file names neither of them there.
        put(double_a, ROSTER_ALL, dropped->id);
        put(double_a, ROSTER_ACTIVE, dropped->id);
        single_a->head_scout = dropped_coach->id;

        ASSERT_EQ(0, import_team_file(top));
        // The scout is let go on either kind of day; only the player is treated differently on a
        // draft day.
        EXPECT_EQ(0, dropped_coach->team_id);
        EXPECT_EQ(1, dropped_coach->free_agent);
        EXPECT_EQ(0, single_a->head_scout);
        EXPECT_FALSE(double_a->is_on_active_roster(dropped->id));
        if (draft_day) {
            EXPECT_EQ(single_a->team_id, dropped->team_id);
            EXPECT_EQ(top->team_id, dropped->organization_id);
            // On a draft day he is not released but moved to the other affiliate, where he comes
            // fifth, after its own four players.
            EXPECT_EQ(roster_player(single_a, 4), dropped->id);
        } else {
            EXPECT_EQ(0, dropped->team_id);
            EXPECT_EQ(1, dropped->free_agent);
            EXPECT_EQ(double_a->team_id, dropped->last_team_id);
        }
        // Back for the next round.
        dropped->set_team(double_a->team_id, double_a->league_id, top->team_id);
        single_a->remove_player_from_roster_lists(true, dropped, true);
        put(double_a, ROSTER_ALL, dropped->id);
        dropped_coach->set_team(single_a->team_id, single_a->league_id, top->team_id);
        dropped_coach->free_agent = 0;
        single_a->head_scout = dropped_coach->id;
    }
}

TEST_F(TeamFileExchange, AFailedExportLeavesNoFile)
{
    ASSERT_TRUE(export_team_file(top));
    // The first export dated the team with the day before, so if the failed export set the date
    // all the same, it would equal the new day and show as result 2.
    database->world->current_date.add_days(1);
    // The limit of 1000 bytes makes the write fail partway. The number returned says what went
    // wrong: 1 for an export that claims success, 2 for a date set in spite of the failure, 0 for
    // the right outcome.
    const int result = run_with_file_size_limit(1000, [&] {
        const bool exported = export_team_file(top);
        return exported ? 1 : top->team_file_date.equals(database->world->current_date) ? 2 : 0;
    });
    EXPECT_EQ(0, result);
    // The file of the first export is gone as well, because an export deletes the earlier file
    // before it writes. The import therefore finds nothing to open and returns 1.
    EXPECT_FALSE(fs::exists(root / "team_1.duva"));
    EXPECT_FALSE(fs::exists(root / "team_1.duva.tmp"));
    EXPECT_EQ(1, import_team_file(top));
}

TEST_F(TeamFileExchange, TheDaysOffersAndReportsTravel)
{
    const CALENDAR_DATE today = database->world->current_date;
    CALENDAR_DATE yesterday = today;
    yesterday.subtract_days(1);
    PLAYER* free_agent = add_player();
    // An offer is entered both in the database and on the player's own list, as the import is
    // expected to find it again and not to add a second one.
    auto offer_to = [&](const CALENDAR_DATE& date, int32_t salary) {
        auto* offer = new CONTRACT_OFFER;
        offer->contract_team_id = top->team_id;
        offer->player_id = free_agent->id;
        offer->active = 1;
        offer->offer_date = date;
        offer->years = 1;
        offer->salary[0] = salary;
        DATABASE::add_contract_offer(offer);
        free_agent->contract_offers.add(offer);
        return offer;
    };
    CONTRACT_OFFER* todays = offer_to(today, 500000);
    CONTRACT_OFFER* older = offer_to(yesterday, 400000);
    COACH* candidate = new COACH;
    database->set_coach(candidate);
    auto* job = new COACH_CONTRACT;
    job->offering_team_id = job->job_team_id = top->team_id;
    job->coach_id = candidate->id;
    job->salary = 90000;
    job->years = 2;
    job->offer_date = today;
    candidate->offer_list.add(job);
    auto* report = new SCOUTING_REPORT;
    report->player_id = free_agent->id;
    report->scout_id = top->head_scout;
    report->team_id = top->team_id;
    report->rating_20_80 = 55;
    report->date = today;
    top->scouting_reports.add(report);

    PTRARRAY list;
    collect_todays_contract_offers(&list, top->team_id);
    ASSERT_EQ(1, list.count);
    EXPECT_EQ(todays, list.get(0));
    // The list still holds the offer found before. That it comes back empty shows that each
    // collector clears what it is given.
    collect_todays_contract_offers(&list, other->team_id);
    EXPECT_EQ(0, list.count);
    collect_todays_coach_offers(&list, top->team_id, false);
    EXPECT_EQ(1, list.count);
    collect_todays_scouting_reports(&list, top->team_id);
    EXPECT_EQ(1, list.count);

    ASSERT_TRUE(export_team_file(top));
    // The host holds other terms of the same offers and has lost the report.
    todays->salary[0] = 1;
    older->salary[0] = 1;
    job->salary = 1;
    top->delete_scouting_reports();
    const int32_t offers = database->contract_offers.count;

    ASSERT_EQ(0, import_team_file(top));
    EXPECT_EQ(500000, todays->salary[0]);
    // The older offer was not dated today, so the file does not carry it and the host's changed
    // salary of 1 stays.
    EXPECT_EQ(1, older->salary[0]);
    // An unchanged count shows that the file's terms went into the offer the host already had.
    EXPECT_EQ(offers, database->contract_offers.count);
    ASSERT_EQ(1, candidate->offer_list.count);
    EXPECT_EQ(90000, static_cast<COACH_CONTRACT*>(candidate->offer_list.get(0))->salary);
    ASSERT_EQ(1, top->scouting_reports.count);
    EXPECT_EQ(55, static_cast<SCOUTING_REPORT*>(top->scouting_reports.get(0))->rating_20_80);
    // Set to another value so that the second import has something to put right: the file says 55.
    static_cast<SCOUTING_REPORT*>(top->scouting_reports.get(0))->rating_20_80 = 40;

    // Where the host holds no offer of the team, the file's becomes a new one.
    free_agent->contract_offers.remove_all();
    todays->withdrawn = 1;
    ASSERT_EQ(0, import_team_file(top));
    ASSERT_EQ(1, free_agent->contract_offers.count);
    EXPECT_EQ(500000, static_cast<CONTRACT_OFFER*>(free_agent->contract_offers.get(0))->salary[0]);
    // The report filed again is the same report with the file's content.
    ASSERT_EQ(1, top->scouting_reports.count);
    EXPECT_EQ(55, static_cast<SCOUTING_REPORT*>(top->scouting_reports.get(0))->rating_20_80);
}

// The game writes only live offers; a file whose offer says it was
// withdrawn is damaged and changes nothing.
TEST_F(TeamFileExchange, AnOfferMarkedWithdrawnIsRefused)
{
    PLAYER* free_agent = add_player();
    auto* offer = new CONTRACT_OFFER;
    offer->contract_team_id = top->team_id;
    offer->player_id = free_agent->id;
    offer->active = 1;
    offer->offer_date = database->world->current_date;
    offer->years = 1;
    offer->salary[0] = 500000;
    DATABASE::add_contract_offer(offer);
    free_agent->contract_offers.add(offer);
    ASSERT_TRUE(export_team_file(top));

    // Where the record lies in the file, and which of its bytes the mark is.
    MEMORY_DEVICE live;
    MEMORY_DEVICE withdrawn;
    ASSERT_TRUE(offer->put_to_data_device(&live));
    offer->withdrawn = 1;
    ASSERT_TRUE(offer->put_to_data_device(&withdrawn));
    offer->withdrawn = 0;
    // Equal sizes show that the mark changes a value and not the length. Only then can the two
    // images be compared byte by byte to find where it lies.
    ASSERT_EQ(live.size(), withdrawn.size());
    const auto* live_bytes = reinterpret_cast<const uint8_t*>(live.data());
    const auto* withdrawn_bytes = reinterpret_cast<const uint8_t*>(withdrawn.data());
    // The first byte in which the two images differ belongs to the mark, as nothing else about the
    // offer was changed between the two writes.
    const size_t mark = size_t(std::mismatch(live_bytes, live_bytes + live.size(), withdrawn_bytes).first - live_bytes);
    ASSERT_LT(mark, size_t(live.size()));
    std::vector<uint8_t> bytes = file_bytes();
    // The record is looked up by its own bytes, so the test needs no offset for a place that moves
    // with everything written before it.
    const auto record = std::search(bytes.begin(), bytes.end(), live_bytes, live_bytes + live.size());
    ASSERT_NE(bytes.end(), record);
    record[std::ptrdiff_t(mark)] = withdrawn_bytes[mark];
    write_file(bytes);

    const std::string before = state();
    EXPECT_EQ(TEAM_FILE_OFFER_UNREADABLE, import_team_file(top));
    EXPECT_EQ(before, state());
    EXPECT_EQ(0, offer->withdrawn);
}

// A coach offer for a job at no team is no job of the organisation, even
// while the club has free affiliate slots (which hold 0).
TEST_F(TeamFileExchange, ACoachOfferForNoTeamIsRefused)
{
    // States what the case depends on: at least one affiliate slot is free and holds 0. A plain
    // search of the slots for job team 0 would find it and take the job for one of the
    // organisation's.
    ASSERT_LT(top->count_affiliates(), int(std::size(top->affiliates)));
    COACH* candidate = new COACH;
    database->set_coach(candidate);
    auto* job = new COACH_CONTRACT;
    job->offering_team_id = top->team_id;
    job->job_team_id = 0;
    job->coach_id = candidate->id;
    job->salary = 90000;
    job->years = 2;
    job->offer_date = database->world->current_date;
    candidate->offer_list.add(job);
    ASSERT_TRUE(export_team_file(top));
    EXPECT_EQ(TEAM_FILE_COACH_OFFER_REFUSED, import_team_file(top));
}

TEST_F(TeamFileExchange, AnotherTeamsWaiverClaimStays)
{
    PLAYER* waived = player_of(top, 3);
    // He is on waivers in the file as well as on the host. The file knows of no claim, and this
    // alone must not wipe out the one another team made on the host.
    waived->is_on_waivers = 1;
    waived->days_on_waivers_left = 3;
    ASSERT_TRUE(export_team_file(top));
    // Meanwhile on the host another club claims him.
    waived->claimed_team_id = other->team_id;
    ASSERT_EQ(0, import_team_file(top));
    EXPECT_EQ(1, waived->is_on_waivers);
    EXPECT_EQ(other->team_id, waived->claimed_team_id);
}

TEST_F(TeamFileExchange, AClaimTheOwnerUndidIsToldToTheClaimant)
{
    auto* claimant = new HUMAN_MANAGER;
    database->add_human_manager(claimant);
    other->human_team = 1;
    other->human_id = claimant->id;
    PLAYER* waived = player_of(top, 3);
    // At this moment he is not on waivers, so the file says so. This is the difference from the
    // test above, and it makes the claim entered below void.
    ASSERT_TRUE(export_team_file(top));  // the owner keeps him off waivers
    waived->is_on_waivers = 1;
    waived->claimed_team_id = other->team_id;
    const int32_t mails = database->messages.count;
    ASSERT_EQ(0, import_team_file(top));
    EXPECT_EQ(0, waived->claimed_team_id);
    // Exactly one letter, to the human manager of the claiming team. Its sender is the id of the
    // team whose file ended the claim.
    ASSERT_EQ(database->messages.count, mails + 1);
    auto* letter = static_cast<MAIL_MESSAGE*>(database->messages.get(database->messages.count - 1));
    EXPECT_EQ(letter->recipient_id, claimant->id);
    EXPECT_EQ(letter->sender_id, top->team_id);
    EXPECT_NE(std::string(letter->subject_text()->c_str()).find(" waiver claim no longer valid"), std::string::npos);
}

// A claim on him that the owner's machine settled today, while the host
// still has him on waivers and claimed: he comes off waivers and back onto
// the 40-man roster, with the line of that move.
TEST_F(TeamFileExchange, AClaimSettledOnTheOwnersMachineEndsHisWaivers)
{
    PLAYER* waived = player_of(top, 3);
    // He is taken off the 40-man roster before the export, so the file does not have him there
    // either and only the settling of the claim can put him back.
    top->clear_roster_slots(ROSTER_40_MAN, waived->id);
    waived->is_on_waivers = 1;
    waived->days_on_waivers = 2;
    waived->days_on_waivers_left = 1;
    waived->waiver_revoked_today = 1;
    ASSERT_TRUE(export_team_file(top));
    waived->claimed_team_id = other->team_id;  // the host's claim
    // The mark is cleared on the host, so the import can know of the settled claim only from the
    // file.
    waived->waiver_revoked_today = 0;
    // With the flag set the texts are not replayed and emptied, so the line the host writes can be
    // read from the team's text below.
    top->team_file_flag = 1;  // the day's texts were replayed already

    ASSERT_EQ(0, import_team_file(top));
    EXPECT_EQ(0, waived->is_on_waivers);
    EXPECT_EQ(0, waived->claimed_team_id);
    EXPECT_EQ(0, waived->days_on_waivers);
    EXPECT_EQ(0, waived->days_on_waivers_left);
    EXPECT_TRUE(top->is_on_40_man_roster(waived->id));
    const std::string texts = top->transactions_text.c_str();
    EXPECT_NE(texts.find("Placed "), std::string::npos) << texts;
    EXPECT_NE(texts.find(" on the 40-man roster."), std::string::npos) << texts;

    // Without the owner's settling the host's claim stands.
    top->clear_roster_slots(ROSTER_40_MAN, waived->id);
    // The same situation without the mark. He has to stay on waivers with the claim in place and
    // must not return to the 40-man roster.
    waived->waiver_revoked_today = 0;
    waived->is_on_waivers = 1;
    waived->days_on_waivers_left = 1;
    ASSERT_TRUE(export_team_file(top));
    waived->claimed_team_id = other->team_id;
    ASSERT_EQ(0, import_team_file(top));
    EXPECT_EQ(1, waived->is_on_waivers);
    EXPECT_EQ(other->team_id, waived->claimed_team_id);
    EXPECT_FALSE(top->is_on_40_man_roster(waived->id));
}

// The 40-man place of a claim the owner's machine settled is the host's own
// line: logged once when written, not once more with the day's replayed
// lines, while the owner's own line is replayed once.
TEST_F(TeamFileExchange, ASettledClaimsFortyManLineIsLoggedOnce)
{
    PLAYER* waived = player_of(top, 3);
    top->clear_roster_slots(ROSTER_40_MAN, waived->id);
    waived->is_on_waivers = 1;
    waived->days_on_waivers_left = 1;
    waived->waiver_revoked_today = 1;
    top->transactions_text.set("Signed A.\n");
    ASSERT_TRUE(export_team_file(top));
    waived->claimed_team_id = other->team_id;
    waived->waiver_revoked_today = 0;
    // Flag 0 lets the day's texts replay in this import. That is the case at risk: a line the host
    // writes into the team's texts could be logged at once and then once more with the replay.
    top->team_file_flag = 0;

    TXT_FILE_CACHE cache(50);
    TXT_FILE_CACHE* saved = gs_txt_file_cache;
    gs_txt_file_cache = &cache;
    ASSERT_EQ(0, import_team_file(top));
    auto lines = [&](int kind, const char* part) {
        int n = 0;
        for (int32_t i = 0; i <= cache.used; ++i) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            // The entry is read by its length and not as a string that ends in a null byte.
            if (!item.free && item.kind == kind
                && std::string(item.buffer, size_t(item.length)).find(part) != std::string::npos)
                ++n;
        }
        return n;
    };
    EXPECT_TRUE(top->is_on_40_man_roster(waived->id));
    EXPECT_EQ(1, lines(TXT_TEAM_ALL_TRANSACTIONS, " on the 40-man roster."));
    EXPECT_EQ(1, lines(TXT_LEAGUE_ALL_TRANSACTIONS, " on the 40-man roster."));
    EXPECT_EQ(1, lines(TXT_TEAM_ALL_TRANSACTIONS, "Signed A."));
    for (int32_t i = 0; i < cache.capacity; ++i)
        cache.items[i].free = 1;
    cache.used = -1;
    gs_txt_file_cache = saved;
}

// The owner's machine wrote the release of a player the file drops; the host
// lets him go without writing the line a second time beside the replayed one.
TEST_F(TeamFileExchange, ADroppedPlayersReleaseLineIsWrittenOnce)
{
    PLAYER* dropped = player_of(top, 2);
    const int32_t id = dropped->id;
    // Writes the "Released " line into the team's texts, and the file carries it to the host.
    top->release_player(dropped, true);
    ASSERT_NE(std::string(top->transactions_text.c_str()).find("Released "), std::string::npos);
    ASSERT_TRUE(export_team_file(top));
    // The host has not seen the release.
    dropped->set_team(top->team_id, top->league_id, top->team_id);
    dropped->free_agent = 0;
    put(top, ROSTER_ALL, id);
    put(top, ROSTER_ACTIVE, id);

    TXT_FILE_CACHE cache(50);
    TXT_FILE_CACHE* saved = gs_txt_file_cache;
    gs_txt_file_cache = &cache;
    ASSERT_EQ(0, import_team_file(top));
    int released = 0;
    for (int32_t i = 0; i <= cache.used; ++i) {
        const TXT_FILE_CACHE_ITEM& item = cache.items[i];
        if (!item.free && item.kind == TXT_TEAM_ALL_TRANSACTIONS
            && std::string(item.buffer, size_t(item.length)).find("Released ") != std::string::npos)
            ++released;
    }
    EXPECT_EQ(1, released);
    EXPECT_EQ(0, dropped->team_id);
    EXPECT_EQ(1, dropped->free_agent);
    EXPECT_EQ(0, database->draft_aftermath) << "the mark ends with the import";
    for (int32_t i = 0; i < cache.capacity; ++i)
        cache.items[i].free = 1;
    cache.used = -1;
    gs_txt_file_cache = saved;
}

TEST_F(TeamFileExchange, APickSignedOnTheOwnersMachineJoinsTheRoster)
{
    PLAYER* pick = add_player();
    top->unsigned_draft_picks.add(new int32_t(pick->id));
    // He is signed by the affiliate and still stands on the top team's list of unsigned picks.
    // That list is what allows the file to name him once the signing is undone for the host.
    ASSERT_TRUE(single_a->sign_player(pick));
    ASSERT_TRUE(export_team_file(top));
    single_a->remove_player_from_roster_lists(true, pick, true);
    pick->set_team(0, 0, 0);
    pick->organization_id = 0;

    ASSERT_EQ(0, import_team_file(top));
    // The affiliate's roster list in the file is enough to make him its player: team and
    // organisation are set from it, though both were 0 before the import.
    EXPECT_TRUE(single_a->is_on_active_roster(pick->id));
    EXPECT_EQ(single_a->team_id, pick->team_id);
    EXPECT_EQ(top->team_id, pick->organization_id);
}

// The not-interested list names the players of other clubs the owner does
// not want offered: they travel with the file; an id naming nobody is dropped.
TEST_F(TeamFileExchange, TheNotInterestedListNamesOtherClubsPlayers)
{
    PLAYER* outsider = player_of(other, 2);
    ASSERT_TRUE(top->add_not_interested(outsider->id));
    ASSERT_TRUE(top->add_not_interested(9999));
    ASSERT_TRUE(export_team_file(top));
    // Emptied because the import only adds to this list; ids left on it would hide what the file
    // brought.
    top->clear_not_interested();

    ASSERT_EQ(0, import_team_file(top));
    EXPECT_TRUE(top->is_not_interested(outsider->id));
    // The id was accepted when it was entered and went into the file. It is dropped on import,
    // where no player of the database has it, so just one id remains.
    EXPECT_FALSE(top->is_not_interested(9999));
    EXPECT_EQ(1, top->not_interested_list.count);
}

}  // namespace
