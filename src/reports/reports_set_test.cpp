/*
 * Exercises the loading, saving and defaults of a report set through its two files in a settings
 * folder: a .cfg with the switches and a .cfgb with the leagues and the remaining settings. The
 * first tests need only a switch list or a name, while the fixture builds a small game on disk and
 * in memory for the tests that load a set. Set files of versions 1 to 3 are put together byte by
 * byte, so old layouts stay covered without stored samples. Failure cases check both the returned
 * result and that the files on disk did not change.
 */
#include "reports/reports_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "platform/option_list.h"

namespace {

namespace fs = std::filesystem;

std::string bytes_of(const fs::path& path)
{
    // Binary mode keeps the comparison exact, with no newline translation. A file that cannot be
    // opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A game with leagues 1, 2 (deleted) and 3 and its settings folder.
class ReportSetSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_test_folder("report_set");
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "settings");
        database = make_current_test_database("report_set");
        auto* folder = new FOLDER();
        ASSERT_TRUE(folder->set_path_if_exists((root / "settings").c_str()));
        database->settings_folder = folder;
        WORLD* world = database->world;
        world->settings.report_upload_method = 1;
        // The arguments are month, year, day. Day 15 is the base of the dates checked below: 7
        // days back gives 8, 3 days back gives 12.
        world->current_date.set_date(6, 2014, 15);
        for (int32_t id = 1; id <= 3; ++id) {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->name.set(("League " + std::to_string(id)).c_str());
            // Only league 2 is deleted, so a set built from the world holds league 1 at index 0
            // and league 3 at index 1.
            league->deleted = id == 2;
            world->leagues.add(league);
        }
    }
    void TearDown() override
    {
        delete database;
        // Later tests must not see the deleted database, so the global goes back to the value it
        // had before SetUp.
        current_database = earlier;
        // The error code overload keeps a failed cleanup from throwing out of the teardown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path settings() const { return root / "settings"; }
    void write_file(const char* name, const std::vector<uint8_t>& bytes)
    {
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // a load right after it sees all bytes. An existing file of that name is replaced, which
        // the loops over versions and damaged files rely on.
        std::ofstream(settings() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    fs::path root;
    // Read while the fixture is constructed, which is before SetUp puts the test database in
    // place.
    DATABASE* earlier = current_database;
    DATABASE* database = nullptr;
    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
    SAVED_MACRO saved_app{"$MYAPPDATA"};
};

// The bytes of a set file of a version, little-endian.
class SET_FILE_BYTES {
public:
    void u8(uint8_t v) { bytes.push_back(v); }
    void u16(uint16_t v)
    {
        // Low byte first: 12345 is 0x3039 and goes out as 0x39, 0x30.
        u8(uint8_t(v));
        u8(uint8_t(v >> 8));
    }
    void u32(uint32_t v)
    {
        u16(uint16_t(v));
        u16(uint16_t(v >> 16));
    }
    void text(const std::string& t)
    {
        // A text is its length in four bytes and then its characters, with no terminator:
        // "up/load" takes 4 + 7 = 11 bytes.
        u32(uint32_t(t.size()));
        bytes.insert(bytes.end(), t.begin(), t.end());
    }
    std::vector<uint8_t> bytes;
};

// Leagues 1, 2 and 9 stored; level 0, days back 3, images 0, pictures 1,
// copy folder "up/load", raw messages 1 where the version has them.
std::vector<uint8_t> set_file(int version)
{
    SET_FILE_BYTES b;
    b.u8(0);
    // Version 1 has no header, so its league count follows the leading zero byte directly. Later
    // versions put ten bytes between the two.
    if (version > 1) {
        b.u16(12345);
        b.u32(uint32_t(version));
        b.u32(1);
    }
    b.u16(3);
    for (int32_t id : {1, 2, 9}) {
        // Each league takes 26 bytes: 4 for the id, 4 + 8 for a name such as "Stored 1", and 10
        // flags that alternate 0, 1, 0, 1. The alternation makes a flag read from the wrong
        // position show up.
        b.u32(uint32_t(id));
        b.text("Stored " + std::to_string(id));
        for (int k = 0; k < 10; ++k)
            b.u8(k % 2);
    }
    b.u8(0);
    b.u16(3);
    b.u8(0);
    b.u8(1);
    b.text("up/load");
    // Only version 1 has this byte. A reader that did not step over it would be one byte off at
    // the end of the file.
    if (version == 1)
        b.u8(77);
    if (version > 2)
        b.u8(1);
    return b.bytes;
}

REPORTS_SET_LEAGUE* league_entry(const REPORTS_SET& set, int32_t index)
{
    // The list hands out untyped pointers, so the cast is right only for a list of league entries.
    // Tests assert the count before they index.
    return static_cast<REPORTS_SET_LEAGUE*>(set.leagues.get(index));
}

TEST(ReportSwitches, TheDefaultFileHoldsTheSwitchesInTheirOrderWithTheirDefaults)
{
    const fs::path root = make_scratch_test_folder("report_switches");
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    OPTION_LIST list;
    list.set_file(&folder, "s.cfg");
    REPORTS_SET::define_options(&list, false);
    ASSERT_TRUE(list.save());
    const std::string text = bytes_of(root / "s.cfg");
    // The 61 characters are three dash lines (6), the line of switch 0 (38) and the line of switch
    // 1 (17). A switch line holds the id, the state and the name, separated by tabs.
    EXPECT_EQ(text.substr(0, 61), "-\n-\n-\n0\t0\tInclude pages for retired players\n1\t1\tcoach_report\n");
    ASSERT_EQ(list.count(), REPORT_SWITCH_COUNT);
    // Declared 0-4, 12-39, 112, 40-67, 5-11, 68-111.
    std::vector<int32_t> order;
    // The ranges hold 5 + 28 + 1 + 28 + 7 + 44 = 113 ids. Position and id therefore differ: switch
    // 112 sits at position 33 and switch 40 at position 34.
    for (auto [from, to] : {std::pair{0, 4}, {12, 39}, {112, 112}, {40, 67}, {5, 11}, {68, 111}})
        for (int32_t id = from; id <= to; ++id)
            order.push_back(id);
    for (int32_t i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.at(i)->id, order[size_t(i)]) << "position " << i;
    EXPECT_EQ(list.get_state(2), 0);
    for (int32_t id : {0, 5, 11, 68, 111})
        EXPECT_EQ(list.get_state(id), 0) << id;
    for (int32_t id : {1, 3, 4, 12, 39, 40, 67, 112})
        EXPECT_EQ(list.get_state(id), 1) << id;
    EXPECT_EQ(list.find(112)->name.c_str(), std::string("league_preseason_prediction_report"));
    EXPECT_EQ(list.find(87)->name.c_str(), std::string("history_report_players_pitching_reg_by_letter"));
    OPTION_LIST with_history;
    // The second argument turns on the switches checked here, which are off in the plain defaults.
    // Switch 2 stays off either way.
    REPORTS_SET::define_options(&with_history, true);
    for (int32_t id : {0, 5, 11, 68, 111})
        EXPECT_EQ(with_history.get_state(id), 1) << id;
    EXPECT_EQ(with_history.get_state(2), 0);
    fs::remove_all(root);
}

TEST(ReportSwitches, SetNamesAreOnePlainBaseName)
{
    // Separators, a double dot anywhere, control characters and bytes beyond ASCII are refused,
    // while single dots, spaces and hyphens inside a name pass. The last name has digits only, so
    // its length is what rules it out.
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"reports_set_online_league", true}, {"my set-2.v1", true}, {"", false},        {".", false},
        {"..", false},                       {"../x", false},        {"a/b", false},     {"a\\b", false},
        {"a..b", false},                     {"tab\tname", false},   {"caf\xE9", false},
        {"0123456789012345678901234567890123456789012345678901234567890123456789", false},
    };
    for (const auto& one : cases)
        EXPECT_EQ(is_report_set_name(one.name), one.plain) << one.name;
}

TEST_F(ReportSetSettings, ANameWithoutFilesGetsTheDefaultsAndEveryLiveLeague)
{
    REPORTS_SET set;
    ASSERT_TRUE(REPORTS_SET::load_settings("fresh", &set));
    EXPECT_TRUE(fs::exists(settings() / "fresh.cfg"));
    EXPECT_EQ(set.name.c_str(), std::string("fresh"));
    EXPECT_EQ(set.report_level, 1);
    EXPECT_EQ(set.days_back, 7);
    EXPECT_EQ(set.include_images, 1);
    EXPECT_EQ(set.upload_mode, 1);
    ASSERT_EQ(set.leagues.count, 2);
    EXPECT_EQ(league_entry(set, 0)->league->league_id, 1);
    EXPECT_EQ(league_entry(set, 1)->league->league_id, 3);
    for (int k = 0; k < REPORT_KIND_COUNT; ++k)
        EXPECT_EQ(league_entry(set, 1)->report_kinds[k], k == REPORT_KIND_HISTORY ? 0 : 1) << k;
    // The first date is the world's date moved back.
    EXPECT_EQ(set.first_date.day, 8);
    set.set_days_back(0);
    EXPECT_TRUE(set.first_date.equals(database->world->current_date));
    // The first date is worked out from the world's date when set_days_back is called, so the call
    // is repeated after the change. An unset date counts as 1 January 1900 here, and 7 days before
    // that is 25 December 1899.
    database->world->current_date = CALENDAR_DATE();
    set.set_days_back(7);
    EXPECT_EQ(set.first_date.year, 1899);
    EXPECT_EQ(set.first_date.month, 12);
    EXPECT_EQ(set.first_date.day, 25);
    set.progress_text.set("Building List of Teams");
    set.file_count = 120;
    EXPECT_EQ(set.progress_line().c_str(), std::string("Building List of Teams (Total: 120)"));
}

TEST_F(ReportSetSettings, SetFilesOfEveryVersionReadToTheSameSet)
{
    for (int version : {1, 2, 3}) {
        SCOPED_TRACE("version " + std::to_string(version));
        // The same file name serves all versions, each pass replacing the file of the pass before.
        write_file("v.cfgb", set_file(version));
        REPORTS_SET set;
        ASSERT_TRUE(REPORTS_SET::load_settings("v", &set));
        // League 2 was deleted and 9 is gone; 3 is new.
        ASSERT_EQ(set.leagues.count, 2);
        const REPORTS_SET_LEAGUE* stored = league_entry(set, 0);
        EXPECT_EQ(stored->league->league_id, 1);
        EXPECT_EQ(stored->league_name.c_str(), std::string("Stored 1"));
        for (int k = 0; k < REPORT_KIND_COUNT; ++k)
            EXPECT_EQ(stored->report_kinds[k], k % 2) << k;
        EXPECT_EQ(league_entry(set, 1)->league->league_id, 3);
        EXPECT_EQ(league_entry(set, 1)->report_kinds[REPORT_KIND_HISTORY], 0);
        EXPECT_EQ(league_entry(set, 1)->report_kinds[REPORT_KIND_TEAMS], 1);
        EXPECT_EQ(set.report_level, 0);
        EXPECT_EQ(set.days_back, 3);
        EXPECT_EQ(set.first_date.day, 12);
        EXPECT_EQ(set.include_images, 0);
        EXPECT_EQ(set.update_pictures, 1);
        EXPECT_EQ(set.copy_folder.c_str(), std::string("up/load"));
        EXPECT_EQ(set.upload_mode, 1);
        // Versions 1 and 2 do not store this setting, so it has to come out as 0 for them.
        EXPECT_EQ(set.copy_raw_messages, version > 2 ? 1 : 0);
    }
}

TEST_F(ReportSetSettings, WhatIsSavedReadsBackToTheSameBytes)
{
    write_file("round.cfgb", set_file(3));
    REPORTS_SET first;
    ASSERT_TRUE(REPORTS_SET::load_settings("round", &first));
    // Switch 40 is on by default. Turning it off shows that the second load took the state from
    // the file and not from the defaults.
    first.switches->set_state(40, 0);
    ASSERT_TRUE(first.save_settings());
    // The two saves are compared with each other and not with the input, because loading already
    // replaced leagues 1, 2 and 9 by 1 and 3.
    const std::string cfg = bytes_of(settings() / "round.cfg");
    const std::string cfgb = bytes_of(settings() / "round.cfgb");
    EXPECT_EQ(cfgb[0], '\0');
    REPORTS_SET second;
    ASSERT_TRUE(REPORTS_SET::load_settings("round", &second));
    EXPECT_EQ(second.switches->get_state(40), 0);
    ASSERT_TRUE(second.save_settings());
    EXPECT_EQ(bytes_of(settings() / "round.cfg"), cfg);
    EXPECT_EQ(bytes_of(settings() / "round.cfgb"), cfgb);
    EXPECT_FALSE(fs::exists(settings() / "round.cfgb.tmp"));
}

// A damaged set file (cut anywhere, an absurd count or text length) fails
// the load with the defaults in the set and leaves the file as it was.
TEST_F(ReportSetSettings, ADamagedSetFileFailsCleanlyAndStaysAsItWas)
{
    std::vector<std::vector<uint8_t>> damaged;
    const std::vector<uint8_t> whole = set_file(3);
    // The whole file has 108 bytes, so this adds 107 cut files. In the failure trace, number i
    // below 107 is the file cut to i + 1 bytes; 107, 108 and 109 are the count, length and version
    // cases. The longest cut lacks just the final raw messages byte and must fail too.
    for (size_t cut = 1; cut < whole.size(); ++cut)
        damaged.emplace_back(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
    SET_FILE_BYTES count;
    count.u8(0);
    count.u16(12345);
    count.u32(3);
    count.u32(0);
    // Announces 65535 leagues and then ends without a single entry.
    count.u16(65535);
    damaged.push_back(count.bytes);
    SET_FILE_BYTES length = count;
    // Turns the count's bytes FF FF into 01 00, which is one league. Its name claims 5000
    // characters, and 6000 bytes do follow, so that name does not run past the end of the file.
    length.bytes.back() = 0;
    length.bytes[length.bytes.size() - 2] = 1;
    length.u32(1);
    length.u32(5000);
    length.bytes.resize(length.bytes.size() + 6000, 'x');
    damaged.push_back(length.bytes);
    SET_FILE_BYTES version;
    version.u8(0);
    version.u16(12345);
    // A version above 3 is refused as well.
    version.u32(9);
    damaged.push_back(version.bytes);
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("damaged file " + std::to_string(i));
        write_file("bad.cfgb", damaged[i]);
        const std::string before = bytes_of(settings() / "bad.cfgb");
        REPORTS_SET set;
        EXPECT_FALSE(REPORTS_SET::load_settings("bad", &set));
        ASSERT_EQ(set.leagues.count, 2);
        // A cut late in the file comes after "Stored 1" could be read. The name from the world
        // shows that nothing half read stays in the set.
        EXPECT_EQ(league_entry(set, 0)->league_name.c_str(), std::string("League 1"));
        EXPECT_EQ(set.days_back, 7);
        EXPECT_EQ(set.report_level, 1);
        ASSERT_NE(set.switches, nullptr);
        EXPECT_EQ(set.switches->count(), REPORT_SWITCH_COUNT);
        EXPECT_EQ(bytes_of(settings() / "bad.cfgb"), before);
    }
}

TEST_F(ReportSetSettings, NamesThatAreNoPlainFileNameTouchNoFile)
{
    for (const char* name : {"../escape", "sub/set", "..", ""}) {
        REPORTS_SET set;
        EXPECT_FALSE(REPORTS_SET::load_settings(name, &set)) << name;
        EXPECT_FALSE(REPORTS_SET::create_default_settings(name)) << name;
        set.name.set(name);
        // Gives the set a switch list, so that a refused save comes from the name and not from a
        // missing list.
        set.switches = new OPTION_LIST();
        EXPECT_FALSE(set.save_settings()) << name;
    }
    // This is where "../escape" would lead from the settings folder.
    EXPECT_FALSE(fs::exists(root / "escape.cfg"));
    EXPECT_TRUE(fs::is_empty(settings()));
}

// A write the file system refuses is reported and the settings saved
// before stay whole.
TEST_F(ReportSetSettings, AFailedSaveIsReportedAndLosesNothing)
{
    REPORTS_SET set;
    ASSERT_TRUE(REPORTS_SET::load_settings("kept", &set));
    ASSERT_TRUE(set.save_settings());
    const std::string cfg = bytes_of(settings() / "kept.cfg");
    const std::string cfgb = bytes_of(settings() / "kept.cfgb");
    // Days back belongs to the .cfgb and the switches to the .cfg, so a replacement of either file
    // would show in the comparisons below.
    set.days_back = 30;
    for (int32_t i = 0; i < set.switches->count(); ++i)
        set.switches->set_state_at(i, 0);
    // Both results have to be 0: the save itself must report the failure when no file may grow
    // beyond 20 bytes.
    EXPECT_EQ(run_with_file_size_limit(20, [&] { return set.save_settings() ? 1 : 0; }), 0);
    EXPECT_EQ(bytes_of(settings() / "kept.cfg"), cfg);
    EXPECT_EQ(bytes_of(settings() / "kept.cfgb"), cfgb);
    EXPECT_FALSE(fs::exists(settings() / "kept.cfg.tmp"));
    EXPECT_FALSE(fs::exists(settings() / "kept.cfgb.tmp"));
}

TEST_F(ReportSetSettings, TheAlmanacSetIsPreparedForItsKind)
{
    // Both kinds use the same set name, so the second pass also proves that kind 2 overwrites what
    // kind 1 saved, such as the pictures going from 1 to 0.
    for (int32_t kind : {1, 2}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        EXPECT_TRUE(create_season_almanac_report_set(kind));
        REPORTS_SET set;
        ASSERT_TRUE(REPORTS_SET::load_settings("reports_set_season_almanac", &set));
        EXPECT_EQ(set.report_level, 0);
        EXPECT_EQ(set.days_back, 0);
        EXPECT_EQ(set.upload_mode, 0);
        EXPECT_EQ(set.update_pictures, kind == 1 ? 1 : 0);
        EXPECT_EQ(set.include_images, kind == 1 ? 1 : 0);
        EXPECT_EQ(set.switches->get_state(0), 0);
        // Switches 2 and 111 are off in the plain defaults, so these states come from the
        // almanac's own preparation.
        EXPECT_EQ(set.switches->get_state(2), 1);
        EXPECT_EQ(set.switches->get_state(111), 1);
        for (int k = 0; k < REPORT_KIND_COUNT; ++k) {
            // Kind 1 has everything except history; kind 2 has just box scores, game logs and
            // scores.
            const bool on = kind == 1 ? k != REPORT_KIND_HISTORY
                                      : (k == REPORT_KIND_BOX_SCORES || k == REPORT_KIND_GAME_LOGS || k == REPORT_KIND_SCORES);
            EXPECT_EQ(league_entry(set, 0)->report_kinds[k], on ? 1 : 0) << k;
        }
    }
    // A profile that cannot be written is reported, not taken as loaded.
    EXPECT_EQ(run_with_file_size_limit(20, [] { return create_season_almanac_report_set(2) ? 1 : 0; }), 0);
}

TEST(ReportSetLeague, AnEmptyRowHasNoLeagueAndTheNewEntryKinds)
{
    REPORTS_SET_LEAGUE row;
    // The row is filled with other values first, so the checks show that init_league_entry resets
    // a used row and does not depend on a fresh one.
    row.league_name.set("x");
    row.dialog_values[1] = 4;
    row.report_kinds[REPORT_KIND_HISTORY] = 1;
    init_league_entry(&row);
    EXPECT_EQ(row.league, nullptr);
    EXPECT_TRUE(row.league_name.is_empty());
    EXPECT_EQ(row.dialog_values[1], 0);
    EXPECT_EQ(row.report_kinds[REPORT_KIND_HISTORY], 0);
    EXPECT_EQ(row.report_kinds[REPORT_KIND_NEWS], 1);
}

}  // namespace
