/*
 * Pins down the byte layout of the replay records, the refusal of damaged input, the rules for
 * file names, and how a running game records, saves and reloads its replay. Small byte builders
 * spell out an expected stream by hand, and the record tests compare it with what a MEMORY_DEVICE
 * received, so a changed field order or width shows up as a byte difference. The recording tests
 * share a fixture that starts a real game between two generated clubs and points the league's
 * replay folder at a temporary one. Deleting a game can itself write a replay file, so the order
 * in which games, files and the database go away matters there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace fs = std::filesystem;

namespace {

using BYTES = std::vector<uint8_t>;

// Copies the bytes out, so the result stays valid after the device is gone or written to again.
BYTES device_bytes(const MEMORY_DEVICE& device) { return BYTES(device.data(), device.data() + device.size()); }

// The cast to unsigned comes first so that the shifts and the narrowing are well defined for
// negative values too: -3 becomes fd ff ff ff.
BYTES le32(int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// The left side is taken by value and returned, so a chain of + builds one growing buffer and
// leaves the named operands as they were.
BYTES operator+(BYTES a, const BYTES& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A stored text is a 32-bit length and then the characters without an ending zero: "H" is 01 00 00
// 00 48, and an empty text is four zero bytes.
BYTES text_bytes(const char* text)
{
    const auto n = static_cast<int32_t>(std::strlen(text));
    return le32(n) + BYTES(text, text + n);
}

GAME_PBP make_line(const char* text, std::vector<GAME_PBP_SOUND> cues = {})
{
    GAME_PBP line;
    line.text.set(text);
    line.cues = std::move(cues);
    return line;
}

// Sets just the three stored fields. The cue's text and its two name flags keep their defaults,
// since they would not survive a write and a read.
GAME_PBP_SOUND make_cue(int32_t sound, int32_t volume, int32_t reaction)
{
    GAME_PBP_SOUND cue;
    cue.sound = sound;
    cue.volume = volume;
    cue.crowd_reaction = reaction;
    return cue;
}

// A replay of two entries with names, ids, a line score and lines with cues.
std::unique_ptr<GAME_REPLAY> sample_replay()
{
    // Values sit at edges on purpose: negative shorts, a mood below 0, ball type 255, hardness 2
    // and order index 8, the last two being the highest the reader accepts.
    auto replay = std::make_unique<GAME_REPLAY>();
    replay->title.set("Sunday, June 10th, 2015, Away Club vs. Home Club");
    replay->crowd_mood = 3;
    replay->park_id = 4;
    replay->away_team_id = 2;
    replay->home_team_id = 1;
    replay->away_team_name.set("Away Club");
    replay->home_team_name.set("Home Club");
    replay->away_team_abbr.set("AWY");
    replay->home_team_abbr.set("HOM");
    replay->game_id = 77;
    for (int e = 0; e < 2; e++) {
        auto entry = std::make_unique<GAME_REPLAY_ENTRY>();
        // Entry 0 has the away side batting and entry 1 the home side, so a read has to derive
        // both values of away_batting.
        entry->batting_side = static_cast<uint8_t>(e);
        entry->inning = 3;
        entry->ball_path_x = -12;
        entry->ball_path_y = 300;
        entry->crowd_score_mood = -15;  // a quiet crowd is below 0
        entry->ball_type = 255;
        entry->ball_hardness = 2;
        entry->fielder_names[4].set("J. Fielder");
        entry->fielder_ids[4] = 40;
        entry->lineup_names[0].set("A. Leadoff");
        entry->lineup_ids[0] = 10;
        entry->lineup_positions[0] = 8;
        entry->runner_names[2].set("R. Runner");
        entry->runner_ids[2] = 30;
        entry->order_index = 8;
        entry->outs_before = 2;
        entry->count_before[0] = 3;
        entry->count_before[1] = 2;
        entry->runs[1] = 5;
        entry->line_score[1][2] = 5;
        entry->lines.push_back(make_line("Swung on and missed.", {make_cue(7, 99, 4), make_cue(1, 20, 0)}));
        entry->lines.push_back(make_line("Strike three!"));
        replay->entries.push_back(std::move(entry));
    }
    return replay;
}

// ---- The records ------------------------------------------------------------

TEST(ReplayRecords, LineWithoutCuesWritesItsTextThenZero)
{
    // The text comes first, then the number of cues, which is written even when it is zero. A
    // reader depends on that count to know where the next line starts.
    GAME_PBP line = make_line("Ball one.");
    MEMORY_DEVICE device;
    ASSERT_TRUE(line.put_to_data_device(&device));
    EXPECT_EQ(device_bytes(device), text_bytes("Ball one.") + le32(0));

    // Each cue takes 12 bytes: sound, volume and crowd reaction as 32-bit values. The negative
    // reaction shows that the sign is kept.
    GAME_PBP cued = make_line("Crack!", {make_cue(7, 99, -3)});
    MEMORY_DEVICE cued_device;
    ASSERT_TRUE(cued.put_to_data_device(&cued_device));
    EXPECT_EQ(device_bytes(cued_device), text_bytes("Crack!") + le32(1) + le32(7) + le32(99) + le32(-3));
}

TEST(ReplayRecords, ReplayWithoutEntriesEndsWithZeroAfterItsExtraText)
{
    // Every header field gets its own value, so two fields written in swapped order cannot cancel
    // out. The empty extra text still takes its four length bytes, and the entry count closes the
    // record.
    GAME_REPLAY replay;
    replay.title.set("T");
    replay.crowd_mood = -1;
    replay.park_id = 2;
    replay.away_team_id = 3;
    replay.home_team_id = 4;
    replay.away_team_name.set("A");
    replay.home_team_name.set("H");
    replay.away_team_abbr.set("AA");
    replay.home_team_abbr.set("HH");
    replay.game_id = 9;
    MEMORY_DEVICE device;
    ASSERT_TRUE(replay.put_to_data_device(&device));
    EXPECT_EQ(device_bytes(device), text_bytes("T") + le32(-1) + le32(2) + le32(3) + le32(4) + text_bytes("A") +
                                        text_bytes("H") + text_bytes("AA") + text_bytes("HH") + le32(9) +
                                        text_bytes("") + le32(0));
}

TEST(ReplayRecords, EntryLayoutIsFixedWithTenReservedZeroBytesBeforeItsLines)
{
    // Each value is set at a chosen index, first or last of its array where possible, so the
    // expected bytes below prove the array lengths as well as the order.
    GAME_REPLAY_ENTRY entry;
    entry.batting_side = 1;
    entry.inning = 7;
    entry.ball_path_x = 0x0102;
    entry.ball_path_y = -2;
    entry.ball_type = 3;
    entry.ball_hardness = 1;
    entry.crowd_score_mood = 6;
    entry.fielder_names[1].set("P. Itcher");
    entry.fielder_ids[1] = 0x11;
    entry.lineup_ids[8] = 0x22;
    entry.lineup_positions[8] = 10;
    entry.runner_ids[0] = 0x33;
    entry.order_index = 4;
    entry.ball_in_foul_territory = 1;
    entry.batter_bats_left = 1;
    entry.outs_before = 2;
    entry.count_before[0] = 1;
    entry.count_before[1] = 2;
    entry.runs[0] = 3;
    entry.runs[1] = 4;
    entry.hits_before[0] = 5;
    entry.hits_before[1] = 6;
    entry.errors_before[1] = 1;
    entry.line_score[0][0] = 3;
    entry.line_score[1][39] = 9;

    // The nine leading bytes are side, inning, x, y, ball type, hardness and mood. The shorts are
    // low byte first: 0x0102 gives 02 01 and -2 gives fe ff.
    BYTES expected = {1, 7, 0x02, 0x01, 0xfe, 0xff, 3, 1, 6};
    expected = expected + le32(0) + text_bytes("P. Itcher");
    // The unused fielder at index 0 is stored like the others, as an empty name here and as a zero
    // id further down. Leaving it out would shift everything after it.
    for (int i = 2; i < 10; i++)
        expected = expected + le32(0);
    for (int i = 0; i < 9; i++)
        expected = expected + le32(0);  // lineup names
    // The ids follow only after all nineteen names, ten fielders and then nine lineup spots; names
    // and ids are not stored in pairs.
    expected = expected + le32(0) + le32(0x11);
    for (int i = 2; i < 10; i++)
        expected = expected + le32(0);
    for (int i = 0; i < 9; i++)
        expected = expected + le32(i == 8 ? 0x22 : 0);
    expected = expected + BYTES{0, 0, 0, 0, 0, 0, 0, 0, 10};
    expected = expected + le32(0) + le32(0) + le32(0);        // runner names
    expected = expected + le32(0x33) + le32(0) + le32(0);     // runner ids
    // Twelve single bytes in order: order index, foul territory, bats left, outs, balls, strikes,
    // then away and home for runs (3, 4), hits (5, 6) and errors (0, 1).
    expected = expected + BYTES{4, 1, 1, 2, 1, 2, 3, 4, 5, 6, 0, 1};
    // Two sides of 40 innings, the away side first: [0][0] lands at byte 0 and [1][39] at 40 + 39
    // = 79.
    BYTES line_score(80, 0);
    line_score[0] = 3;
    line_score[79] = 9;
    expected = expected + line_score + BYTES(10, 0) + le32(0);

    MEMORY_DEVICE device;
    ASSERT_TRUE(entry.put_to_data_device(&device));
    EXPECT_EQ(device_bytes(device), expected);

    // The swap flag reverses the shorts and ints, not the bytes.
    MEMORY_DEVICE swapped;
    swapped.swap = 1;
    ASSERT_TRUE(entry.put_to_data_device(&swapped));
    // The nine leading bytes show both shorts turned round while the single bytes stay put. Offset
    // 13 follows those nine bytes and the four-byte length of the empty fielder 0, so it holds the
    // next name's length, now 0 0 0 9, and then its characters in normal order.
    const BYTES s = device_bytes(swapped);
    ASSERT_EQ(s.size(), expected.size());
    EXPECT_EQ(BYTES(s.begin(), s.begin() + 9), (BYTES{1, 7, 0x01, 0x02, 0xff, 0xfe, 3, 1, 6}));
    EXPECT_EQ(BYTES(s.begin() + 13, s.begin() + 22), (BYTES{0, 0, 0, 9, 'P', '.', ' ', 'I', 't'}));
}

TEST(ReplayRecords, ReplayReadsBackFieldForFieldInBothByteOrders)
{
    for (uint8_t swap : {0, 1}) {
        auto replay = sample_replay();
        MEMORY_DEVICE device;
        device.swap = swap;
        ASSERT_TRUE(replay->put_to_data_device(&device));

        // The reading device must be given the same swap setting as the writing one; the setting
        // is made on the device by hand and is not found in the data.
        MEMORY_DEVICE source(device.data(), device.size());
        source.swap = swap;
        GAME_REPLAY back;
        ASSERT_TRUE(back.get_from_data_device(&source));
        // Nothing may be left over. Unread bytes would mean that the reader and the writer
        // disagree about the record's length.
        EXPECT_EQ(source.remaining(), 0);
        ASSERT_EQ(back.entries.size(), 2u);
        const GAME_REPLAY_ENTRY& e = *back.entries[1];
        EXPECT_EQ(e.batting_side, 1);
        // away_batting is not in the data. Reading sets it from the batting side: side 1 gives 0,
        // and side 0 gives 1.
        EXPECT_EQ(e.away_batting, 0);
        EXPECT_EQ(back.entries[0]->away_batting, 1);
        EXPECT_EQ(e.ball_path_x, -12);
        EXPECT_EQ(e.crowd_score_mood, -15);
        EXPECT_STREQ(e.fielder_names[4].c_str(), "J. Fielder");
        EXPECT_EQ(e.runner_ids[2], 30);
        EXPECT_EQ(e.line_score[1][2], 5);
        ASSERT_EQ(e.lines.size(), 2u);
        ASSERT_EQ(e.lines[0].cues.size(), 2u);
        EXPECT_EQ(e.lines[0].cues[0].volume, 99);
        EXPECT_STREQ(back.home_team_abbr.c_str(), "HOM");

        // Writing the read copy again and comparing bytes covers the stored fields that have no
        // check of their own above. A new stored field is covered too, once sample_replay gives it
        // a value other than its default.
        MEMORY_DEVICE again;
        again.swap = swap;
        ASSERT_TRUE(back.put_to_data_device(&again));
        EXPECT_EQ(device_bytes(again), device_bytes(device));
    }
}

TEST(ReplayRecords, LineTextIsTrimmedOnReading)
{
    // The stored length counts the blanks: 19 characters go in and 15 come out. The reader
    // therefore has to consume the full stored length first and trim afterwards, or the cue count
    // would be read from the wrong place.
    const BYTES bytes = text_bytes("  Going, going...  ") + le32(0);
    MEMORY_DEVICE source(bytes.data(), static_cast<int32_t>(bytes.size()));
    GAME_PBP line;
    ASSERT_TRUE(line.get_from_data_device(&source));
    EXPECT_STREQ(line.text.c_str(), "Going, going...");
}

TEST(ReplayRecords, PlainTextDropsTagsAndAnUnclosedTagCutsTheRest)
{
    struct CASE {
        const char* text;
        const char* plain;
    };
    // Only the tag itself goes, not the blanks around it, so "Empty <> tag" keeps two of them. A
    // ">" with no "<" before it is ordinary text.
    const CASE cases[] = {
        {"No tags at all.", "No tags at all."},
        {"<J. Smith:player#12> homers!", " homers!"},
        {"A <b>big</b> hit", "A big hit"},
        {"Empty <> tag", "Empty  tag"},
        {"Cut here <never closed", "Cut here "},
        {"a > b", "a > b"},
        {"", ""},
    };
    for (const CASE& c : cases) {
        GAME_PBP line = make_line(c.text);
        // Results are the caller's: several live at once unchanged.
        const KELM_STRING first = line.get_plain_text();
        // The second result is made while the first is still held and before either is compared,
        // so a buffer shared between calls would fail here.
        const KELM_STRING second = make_line("other <x>text").get_plain_text();
        EXPECT_STREQ(first.c_str(), c.plain) << c.text;
        EXPECT_STREQ(second.c_str(), "other text");
    }
}

// ---- Damaged replays ------------------------------------------------------------

TEST(ReplayRecords, EveryTruncationAndAbsurdValueFailsWithoutACrash)
{
    auto replay = sample_replay();
    MEMORY_DEVICE device;
    ASSERT_TRUE(replay->put_to_data_device(&device));
    const BYTES saved = device_bytes(device);
    // Each length from 0 to one byte short of the whole is tried. The full length is left out
    // because it reads correctly. The device's error flag must be set as well as the false result.
    for (size_t n = 0; n < saved.size(); n++) {
        MEMORY_DEVICE cut(saved.data(), static_cast<int32_t>(n));
        GAME_REPLAY back;
        EXPECT_FALSE(back.get_from_data_device(&cut)) << "cut at " << n;
        EXPECT_TRUE(cut.error) << "cut at " << n;
    }
    for (size_t at = 0; at < saved.size(); at++) {
        // The values are the largest and the smallest 32-bit number, -1, and 65536, a count that
        // is positive but larger than the bytes left. Laid over each offset, they hit counts, text
        // lengths, ids and plain characters alike.
        for (uint32_t value : {0x7fffffffu, 0x80000000u, 0xffffffffu, 0x00010000u}) {
            BYTES bad = saved;
            // At the last three offsets fewer than four bytes remain, so the value is cut short
            // there and the buffer keeps its size.
            for (size_t i = 0; i < 4 && at + i < bad.size(); i++)
                bad[at + i] = static_cast<uint8_t>(value >> (8 * i));
            MEMORY_DEVICE source(bad.data(), static_cast<int32_t>(bad.size()));
            GAME_REPLAY back;
            // A read may still succeed, because damage to an id or to the characters of a name
            // cannot be told from real data. What must hold then is that the codes used as indexes
            // are within range.
            if (back.get_from_data_device(&source)) {
                for (const auto& entry : back.entries) {
                    EXPECT_LE(entry->batting_side, 1);
                    EXPECT_LE(entry->ball_hardness, 2);
                    EXPECT_LE(entry->order_index, 8);
                    for (uint8_t position : entry->lineup_positions)
                        EXPECT_LE(position, 12);
                }
            }
        }
    }
}

TEST(ReplayRecords, CodesOutOfRangeAreADamagedFile)
{
    // Offsets into an entry: batting side, hardness, then the first lineup
    // position, the order index and the outs, balls and strikes before.
    GAME_REPLAY_ENTRY entry;
    // The offsets below hold only for an entry with empty names, where each name is just its
    // four-byte length. The entry's inning is 0 and it is still expected to read, so the inning
    // range viewers need is not enforced by the read but by replay_entry_usable.
    MEMORY_DEVICE device;
    ASSERT_TRUE(entry.put_to_data_device(&device));
    const BYTES saved = device_bytes(device);
    // 9 leading bytes, 19 empty names and 19 ids of four bytes each put the first lineup position
    // at 161. Nine positions and then three runner names and three ids (24 bytes) put the order
    // index at 194.
    const size_t positions = 9 + 19 * 4 + 19 * 4;
    const size_t order = positions + 9 + 6 * 4;
    struct CASE {
        size_t at;
        uint8_t value;
    };
    // Each value is the first one refused. The loop then writes the value one lower and expects it
    // to pass, which fixes both sides of the limit, for example outs 4 refused and 3 accepted.
    const CASE cases[] = {{0, 2}, {7, 3}, {positions, 13}, {order, 9}, {order + 3, 4}, {order + 4, 5}, {order + 5, 4}};
    for (const CASE& c : cases) {
        BYTES bad = saved;
        bad[c.at] = c.value;
        MEMORY_DEVICE source(bad.data(), static_cast<int32_t>(bad.size()));
        GAME_REPLAY_ENTRY back;
        EXPECT_FALSE(back.get_from_data_device(&source)) << c.at;
        bad[c.at] = static_cast<uint8_t>(c.value - 1);
        MEMORY_DEVICE fine(bad.data(), static_cast<int32_t>(bad.size()));
        EXPECT_TRUE(back.get_from_data_device(&fine)) << c.at;
    }
}

// ---- File names ---------------------------------------------------------------

TEST(ReplayNames, SaveAsTakesABareNameAndEndsItInRpl)
{
    struct CASE {
        const char* typed;
        const char* name;  // null: refused
    };
    // The ending is compared with case, so "opener.RPL" gets a second ending. Two dots in a row
    // are refused anywhere in the name, not only as a path step.
    const CASE cases[] = {
        {"opening day", "opening day.rpl"},
        {"opener.rpl", "opener.rpl"},
        {"opener.RPL", "opener.RPL.rpl"},
        {"", nullptr},
        {"../outside", nullptr},
        {"a..b", nullptr},
        {"sub/name", nullptr},
        {"back\\slash", nullptr},
        {".hidden", nullptr},
        {"bell\a", nullptr},
        {"tab\tname", nullptr},
        {"/etc/passwd", nullptr},
    };
    for (const CASE& c : cases) {
        // The output starts with old text, so a refusal that left it untouched would fail: a
        // caller must find it empty after false.
        KELM_STRING out("stale");
        EXPECT_EQ(replay_file_name_from_user(c.typed, &out), c.name != nullptr) << c.typed;
        EXPECT_STREQ(out.c_str(), c.name ? c.name : "") << c.typed;
    }
    KELM_STRING out;
    EXPECT_FALSE(replay_file_name_from_user(nullptr, &out));
    EXPECT_FALSE(replay_file_name_from_user(std::string(201, 'a').c_str(), &out));
    EXPECT_FALSE(replay_file_name_from_user(std::string(33, 'a').c_str(), &out)) << "past the dialog's limit";
    // The limit applies to what was typed, before ".rpl" is added, so a 32-character name passes
    // and comes out 36 long.
    EXPECT_TRUE(replay_file_name_from_user(std::string(32, 'a').c_str(), &out));
    EXPECT_EQ(out.length(), 36) << "32 typed and the ending";
    EXPECT_FALSE(replay_file_name_from_user("..", &out));
    EXPECT_FALSE(replay_file_name_from_user(".", &out));
    EXPECT_STREQ(replay_file_name(12).c_str(), "replay_12.rpl");
}

// ---- Recording --------------------------------------------------------------------

// A started game between two generated clubs, its replays folder a fresh
// temporary folder.
class ReplayGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/replays_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_path = pattern;
        // Seeded before the clubs are generated, so the same players come out on each run. Tests
        // that play a game seed again just before playing.
        duva_srand(21);
        database = make_current_test_database("Replays.lg");
        add_two_generated_teams(database, 1);
        database->replays_folder = new FOLDER();
        ASSERT_TRUE(database->replays_folder->set_path_if_exists(folder_path.c_str()));
        scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->day = 10;
        scheduled->month = 6;
        scheduled->year = 2015;
        database->world->add_scheduled_game(scheduled);
        database->world->current_date.set_date(6, 2015, 10);
        game.reset(scheduled->create_game(&options));
        ASSERT_TRUE(game->setup_game());
        game->start_game();
    }

    void TearDown() override
    {
        // The game goes first because deleting it may still save its replay into the database's
        // folder. The temporary folder goes last, so that such a file is removed with it.
        game.reset();
        delete database;
        // The global would otherwise keep pointing at the deleted database when the next test
        // starts.
        current_database = nullptr;
        std::error_code ignored;
        fs::remove_all(folder_path, ignored);
    }

    std::string path(const std::string& name) const { return folder_path + "/" + name; }

    // A file that does not exist gives an empty result, not an error, so a comparison with
    // non-empty bytes also proves that the file is there.
    BYTES read_file(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void write_file(const std::string& name, const BYTES& bytes) const
    {
        std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string replay_name() const { return replay_file_name(scheduled->game_id).c_str(); }

    std::string folder_path;
    // The pointers start null because TearDown also runs after a SetUp that stopped partway, and
    // deleting null does nothing.
    DATABASE* database = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
    GAME_OPTIONS options;
    std::unique_ptr<GAME> game;
};

TEST_F(ReplayGame, FirstPlayCreatesTheReplayWithItsHeaderAndLaterPlaysAddOneEntryEach)
{
    GAME* g = game.get();
    ASSERT_EQ(g->replay, nullptr);
    // Set before the first play is recorded, since the header takes the mood at the moment the
    // replay is created.
    g->crowd_mood = 4;
    g->add_replay_entry();
    ASSERT_NE(g->replay, nullptr);
    ASSERT_EQ(g->replay->entries.size(), 1u);
    const GAME_REPLAY& r = *g->replay;
    const std::string away = g->teams[0]->get_team_name(true);
    const std::string home = g->teams[1]->get_team_name(true);
    EXPECT_EQ(std::string(r.title.c_str()), std::string(get_date_text(g->today(), 8)) + ", " + away + " vs. " + home);
    EXPECT_EQ(std::string(r.away_team_name.c_str()), away);
    EXPECT_STREQ(r.home_team_abbr.c_str(), g->teams[1]->abbr.c_str());
    EXPECT_EQ(r.away_team_id, g->teams[0]->team_id);
    EXPECT_EQ(r.home_team_id, g->teams[1]->team_id);
    EXPECT_EQ(r.game_id, scheduled->game_id);
    EXPECT_EQ(r.crowd_mood, 4);
    EXPECT_TRUE(r.extra_text.is_empty());
    EXPECT_TRUE(r.entries[0]->lines.empty()) << "a play without lines has an entry with none";

    g->add_replay_entry();
    g->add_replay_entry();
    EXPECT_EQ(g->replay->entries.size(), 3u);
}

TEST_F(ReplayGame, EntryTakesTheFieldTheLineupTheRunnersAndTheScoreboard)
{
    GAME* g = game.get();
    // The home club bats in the 3rd with runners on first and third, a
    // spot of its order empty.
    g->batting_side = 1;
    g->fielding_side = 0;
    // The order index is kept per side. Only the batting side's value, here the home side's 5,
    // belongs in the entry.
    g->order_index[1] = 5;
    // The scoreboard comes from two places: inning, runs and line score from the scheduled game,
    // and hits, errors, outs and the count from the game's own "before" fields.
    scheduled->innings = 3;
    scheduled->runs[0] = 2;
    scheduled->runs[1] = 1;
    scheduled->line_score[0][1] = 2;
    g->hits_before[0] = 6;
    g->errors_before[1] = 1;
    g->balls_before = 3;
    g->strikes_before = 1;
    g->outs_before = 2;
    g->landing_point[0] = 120;
    g->landing_point[1] = -4;
    // The entry keeps the ball type in an unsigned byte, so -1 is expected back as 255.
    g->ball_type = -1;
    g->ball_hardness = 2;
    g->batter_bats_left = 1;
    g->ball_in_foul_territory = 1;
    PLAYER* first = g->lineup_player(1, 0);
    PLAYER* third = g->lineup_player(1, 1);
    g->runner_before[0] = first;
    g->runner_before[2] = third;
    TEAM* home = g->teams[1];
    const LINEUP_SPOT kept = home->game_lineup[4];
    home->game_lineup[4] = LINEUP_SPOT{};

    g->add_replay_entry();
    // The spot is put back as soon as the entry is taken. The entry must hold its own values, so
    // spot 4 stays empty in it although the club's lineup is whole again.
    home->game_lineup[4] = kept;
    const GAME_REPLAY_ENTRY& e = *g->replay->entries.back();
    EXPECT_EQ(e.batting_side, 1);
    EXPECT_EQ(e.away_batting, 0);
    EXPECT_EQ(e.inning, 3);
    EXPECT_EQ(e.order_index, 5);
    EXPECT_EQ(e.ball_path_x, 120);
    EXPECT_EQ(e.ball_path_y, -4);
    EXPECT_EQ(e.ball_type, 255);
    EXPECT_EQ(e.ball_hardness, 2);
    EXPECT_EQ(e.batter_bats_left, 1);
    EXPECT_EQ(e.ball_in_foul_territory, 1);
    EXPECT_EQ(e.outs_before, 2);
    EXPECT_EQ(e.count_before[0], 3);
    EXPECT_EQ(e.count_before[1], 1);
    EXPECT_EQ(e.runs[0], 2);
    EXPECT_EQ(e.runs[1], 1);
    EXPECT_EQ(e.line_score[0][1], 2);
    EXPECT_EQ(e.hits_before[0], 6);
    EXPECT_EQ(e.errors_before[1], 1);

    EXPECT_EQ(e.runner_ids[0], first->id);
    EXPECT_STREQ(e.runner_names[0].c_str(), first->get_short_name(true).c_str());
    EXPECT_EQ(e.runner_ids[1], 0);
    EXPECT_TRUE(e.runner_names[1].is_empty());
    EXPECT_EQ(e.runner_ids[2], third->id);

    for (int spot = 0; spot < 9; spot++) {
        if (spot == 4) {
            EXPECT_EQ(e.lineup_ids[spot], 0);
            EXPECT_TRUE(e.lineup_names[spot].is_empty());
            EXPECT_EQ(e.lineup_positions[spot], 0);
            continue;
        }
        const PLAYER* p = g->lineup_player(1, spot);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(e.lineup_ids[spot], p->id) << spot;
        EXPECT_STREQ(e.lineup_names[spot].c_str(), p->get_short_name(true).c_str()) << spot;
        EXPECT_EQ(e.lineup_positions[spot], home->game_lineup[spot].position) << spot;
    }
    // The away club fields.
    EXPECT_EQ(e.fielder_ids[0], 0);
    EXPECT_TRUE(e.fielder_names[0].is_empty());
    for (int position = 1; position <= 9; position++) {
        // A position without a player must give id 0. The check on position 1 after the loop keeps
        // this from passing when nobody was found at all.
        const PLAYER* p = g->get_player_at_position(position);
        EXPECT_EQ(e.fielder_ids[position], p ? p->id : 0) << position;
        if (p) {
            EXPECT_STREQ(e.fielder_names[position].c_str(), p->get_short_name(true).c_str());
        }
    }
    EXPECT_NE(e.fielder_ids[1], 0);
}

TEST_F(ReplayGame, EntryCopiesThePlaysLinesTrimmedWithTheirCues)
{
    GAME* g = game.get();
    auto* line = new GAME_PBP(make_line("  It's a long fly ball...  ", {make_cue(3, 99, 12), make_cue(8, 40, 0)}));
    g->play_lines.add(line);
    // A line with no text still counts as a line; the entry must keep it and not skip it.
    g->play_lines.add(new GAME_PBP(make_line("")));
    g->add_replay_entry();
    // The entry holds copies: the narration may change its lines.
    line->text.set("changed");
    line->cues.clear();
    const GAME_REPLAY_ENTRY& e = *g->replay->entries.back();
    ASSERT_EQ(e.lines.size(), 2u);
    EXPECT_STREQ(e.lines[0].text.c_str(), "It's a long fly ball...");
    ASSERT_EQ(e.lines[0].cues.size(), 2u);
    EXPECT_EQ(e.lines[0].cues[0].sound, 3);
    EXPECT_EQ(e.lines[0].cues[0].volume, 99);
    EXPECT_EQ(e.lines[0].cues[0].crowd_reaction, 12);
    EXPECT_EQ(e.lines[0].cues[1].sound, 8);
    EXPECT_TRUE(e.lines[1].text.is_empty());
}

TEST_F(ReplayGame, GameKeepingAReplaySavesItWhenDeleted)
{
    GAME* g = game.get();
    g->keep_replay = 1;
    duva_srand(3);
    while (!g->game_over)
        g->sim_one_pitch(0);
    ASSERT_NE(g->replay, nullptr);
    const size_t entries = g->replay->entries.size();
    EXPECT_GE(entries, 50u);
    // The expected bytes are taken while the game is alive, because the replay goes away together
    // with the game that owns it.
    MEMORY_DEVICE expected;
    ASSERT_TRUE(g->replay->put_to_data_device(&expected));
    g->finish_game();
    // Deleting the game is what writes the file; no save is called here. The name comes from the
    // scheduled game, which is still there afterwards.
    game.reset();

    const BYTES saved = read_file(replay_name());
    EXPECT_EQ(saved, device_bytes(expected));
    EXPECT_FALSE(fs::exists(path(replay_name() + ".tmp")));
    MEMORY_DEVICE source(saved.data(), static_cast<int32_t>(saved.size()));
    GAME_REPLAY back;
    ASSERT_TRUE(back.get_from_data_device(&source));
    EXPECT_EQ(back.entries.size(), entries);
}

TEST_F(ReplayGame, BackgroundGameWithoutAReplayRecordsNothing)
{
    GAME* g = game.get();
    g->keep_replay = 0;
    duva_srand(3);
    while (!g->game_over)
        g->sim_one_pitch(0);
    EXPECT_EQ(g->replay, nullptr);
    g->finish_game();
    game.reset();
    // An empty folder rules out a file under any name, a leftover temporary one included.
    EXPECT_TRUE(fs::is_empty(folder_path));
}

TEST_F(ReplayGame, SaveReplayOverwritesOnlyWhenAsked)
{
    GAME* g = game.get();
    EXPECT_FALSE(g->save_replay(true, "none_yet.rpl")) << "no replay, no file";
    EXPECT_FALSE(fs::exists(path("none_yet.rpl")));
    g->add_replay_entry();
    MEMORY_DEVICE expected;
    ASSERT_TRUE(g->replay->put_to_data_device(&expected));

    const BYTES old_bytes = {'o', 'l', 'd'};
    write_file(replay_name(), old_bytes);
    // Without overwrite the result is false and the three old bytes stay. The same call with
    // overwrite then replaces them completely.
    EXPECT_FALSE(g->save_replay(false, replay_name().c_str()));
    EXPECT_EQ(read_file(replay_name()), old_bytes);
    EXPECT_TRUE(g->save_replay(true, replay_name().c_str()));
    EXPECT_EQ(read_file(replay_name()), device_bytes(expected));

    EXPECT_TRUE(g->save_replay(false, "fresh.rpl"));
    EXPECT_EQ(read_file("fresh.rpl"), device_bytes(expected));
    // Overwrite is allowed here, so only the name itself can be the reason for the refusal.
    for (const char* name : {"../escape.rpl", "sub/x.rpl", ".hidden.rpl", ""})
        EXPECT_FALSE(g->save_replay(true, name)) << name;
    EXPECT_FALSE(fs::exists(fs::path(folder_path).parent_path() / "escape.rpl"));
    for (const auto& item : fs::directory_iterator(folder_path))
        EXPECT_NE(item.path().extension(), ".tmp");
}

TEST_F(ReplayGame, FailedWriteIsReportedAndLeavesTheOldReplay)
{
    GAME* g = game.get();
    // An entry with empty names and no lines already takes 300 bytes, so 40 of them need at least
    // 12,000, far above the 256 bytes allowed below. The write is thus certain to hit the limit.
    for (int i = 0; i < 40; i++)
        g->add_replay_entry();
    const BYTES old_bytes = {'o', 'l', 'd'};
    write_file(replay_name(), old_bytes);
    const std::string name = replay_name();
    // The result is 1 if the save claims success and 0 if it reports the failure, so the code
    // checked below says whether the error reached the caller.
    const int code = run_with_file_size_limit(256, [&] {
        if (g->save_replay(true, name.c_str()))
            return 1;
        // The destructor meets the same failure: logged, no crash.
        game.reset();
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(read_file(name), old_bytes);
    EXPECT_FALSE(fs::exists(path(name + ".tmp")));
}

// ---- The game file keeps the replay ---------------------------------------------------

TEST_F(ReplayGame, GameFileCarriesTheReplayAndDropsAPartlyReadOne)
{
    GAME* g = game.get();
    g->keep_replay = 1;
    g->series_sweep = 1;
    duva_srand(8);
    for (int i = 0; i < 60 && !g->game_over; i++)
        g->sim_one_pitch(0);
    ASSERT_NE(g->replay, nullptr);
    MEMORY_DEVICE replay_bytes;
    ASSERT_TRUE(g->replay->put_to_data_device(&replay_bytes));
    MEMORY_DEVICE saved;
    ASSERT_TRUE(g->put_to_data_device(&saved));

    game.reset(scheduled->create_game(&options));
    MEMORY_DEVICE source(saved.data(), saved.size());
    ASSERT_TRUE(game->get_from_data_device(&source));
    ASSERT_NE(game->replay, nullptr);
    EXPECT_EQ(game->series_sweep, 1);
    MEMORY_DEVICE back;
    ASSERT_TRUE(game->replay->put_to_data_device(&back));
    EXPECT_EQ(device_bytes(back), device_bytes(replay_bytes));
    MEMORY_DEVICE again;
    ASSERT_TRUE(game->put_to_data_device(&again));
    EXPECT_EQ(device_bytes(again), device_bytes(saved));

    // Cut inside the replay: the read fails and no partial replay is left to
    // be saved over a good replay file when the game is deleted.
    const BYTES whole = device_bytes(saved);
    // Finding the replay's bytes as one run shows that the game file holds the same record as a
    // replay file, and gives the offset where it starts.
    const auto at = std::search(whole.begin(), whole.end(), replay_bytes.data(),
                                replay_bytes.data() + replay_bytes.size());
    ASSERT_NE(at, whole.end());
    const auto start = static_cast<int32_t>(at - whole.begin());
    // n is the number of bytes kept. The first cut, at start, leaves the flag that announces a
    // replay but none of the record, and that has to fail as well.
    for (int32_t n = start; n < start + replay_bytes.size(); n += 5) {
        GAME_OPTIONS scratch_options;
        std::unique_ptr<GAME> cut_game(scheduled->create_game(&scratch_options));
        MEMORY_DEVICE cut_device(saved.data(), n);
        EXPECT_FALSE(cut_game->get_from_data_device(&cut_device)) << n;
        EXPECT_EQ(cut_game->replay, nullptr) << n;
    }
    const auto cut = start + replay_bytes.size() / 2;
    // The whole game is deleted before the marker file is written. Its replay could otherwise be
    // saved over the marker when it goes, and the check would no longer be about the partly read
    // one.
    game.reset();
    write_file(replay_name(), {'g', 'o', 'o', 'd'});
    game.reset(scheduled->create_game(&options));
    MEMORY_DEVICE partial(saved.data(), cut);
    EXPECT_FALSE(game->get_from_data_device(&partial));
    EXPECT_EQ(game->replay, nullptr);
    // With no replay left after the failed read, this deletion must write nothing, so the marker
    // bytes survive.
    game.reset();
    EXPECT_EQ(read_file(replay_name()), (BYTES{'g', 'o', 'o', 'd'}));

    // A replay flag other than 0 or 1 is a damaged file.
    const auto flag_at = static_cast<size_t>(at - whole.begin()) - 4;
    BYTES bad = whole;
    // The flag is the 32-bit value directly before the record, low byte first, so changing its
    // first byte turns 1 into 2.
    bad[flag_at] = 2;
    game.reset(scheduled->create_game(&options));
    MEMORY_DEVICE damaged(bad.data(), static_cast<int32_t>(bad.size()));
    EXPECT_FALSE(game->get_from_data_device(&damaged));
}

}  // namespace

// The replayed crowd's mood moves by each cue's reaction and stays within
// its byte: a quiet crowd goes below 0 down to the byte's floor, an excited
// one stops at the top mood.
TEST(ReplayRecords, TheCrowdsMoodMovesByEachReactionWithinItsRange)
{
    struct CASE {
        int8_t mood;
        int32_t reaction;
        int8_t expected;
    };
    // Without the limits the sum would wrap in its byte: -120 - 40 = -160 would come out as 96,
    // turning a quiet crowd into an excited one. INT32_MIN shows that the limit is applied to the
    // full sum, whose low byte alone would be 10 again. 90 + 30 = 120 would fit the byte but stops
    // at the top mood of 100.
    const CASE cases[] = {
        {0, 12, 12},
        {-15, 5, -10},
        {90, 30, int8_t(REPLAY_CROWD_MOOD_MAX)},
        {-120, -40, INT8_MIN},
        {10, INT32_MIN, INT8_MIN},
    };
    for (const CASE& c : cases) {
        GAME_REPLAY_ENTRY entry;
        entry.crowd_score_mood = c.mood;
        entry.add_crowd_reaction(c.reaction);
        EXPECT_EQ(entry.crowd_score_mood, c.expected) << int(c.mood) << " + " << c.reaction;
    }
}
