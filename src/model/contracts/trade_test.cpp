/*
 * Checks a trade proposal and its history record: how they are saved and loaded, how slots, cash
 * and picks are filled, how ids are renumbered and how a history row is written out. make_trade
 * and fill_log supply records whose values mostly differ by side and slot, so that a swapped or
 * shifted field shows up. bytes_of turns a record into its saved bytes, and the round-trip tests
 * compare those instead of going field by field. The reader's layout depends on the global
 * trades_file_version, which some tests lower to read old data.
 */
#include "model/contracts/trade.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/exchange/id_change_map.h"
#include "model/exchange/sqldb_table.h"
#include "model/exchange/sqldb_text_row_test_support.h"
#include "platform/message_boxes.h"

namespace {

using BYTES = std::vector<uint8_t>;

class TradeTest : public ::testing::Test {
protected:
    // The version is a global, so a test that leaves it at 3 would make the following tests read
    // their current-format bytes as old records.
    void TearDown() override { trades_file_version = TRADES_FILE_VERSION; }
};

// Works for both record types, as it needs nothing but put_to_data_device. A failed write is
// reported but does not stop the test, and whatever was written is still returned.
template <typename RECORD>
BYTES bytes_of(RECORD& record)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(record.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

// Side 0 gets players 101 to 105, side 1 gets 201 to 205, and each side picks 1 to 5. Just the
// used player slots are filled, so the slot behind them keeps its 0. The date's arguments run
// month, year, day.
TRADE make_trade()
{
    TRADE t;
    t.trade_id = 21;
    t.closed = 1;
    t.proposed = 1;
    t.answered = 1;
    t.accepted = 1;
    t.date.set_date_time(7, 2027, 30, 0, 0, 0);
    t.days_pending = 6;
    t.team_id[0] = 3;
    t.team_id[1] = 8;
    t.cash[0] = 500000;
    t.cash[1] = -1;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < TRADE_PLAYERS_USED; ++i)
            t.player_id[side][i] = 100 * (side + 1) + i + 1;
        for (int i = 0; i < TRADE_PICK_SLOTS; ++i)
            t.draft_round[side][i] = i + 1;
    }
    t.waiting_for_waivers = 1;
    t.ai_offer = 1;
    return t;
}

TEST_F(TradeTest, RoundTripIsByteIdentical)
{
    TRADE original = make_trade();
    BYTES bytes = bytes_of(original);
    // The side blocks start at 19 and 87, so each takes 68 bytes: 4 for the team, 4 for cash, 20
    // for five picks and 40 from the first player on. The second ends at 155, leaving two bytes
    // for the closing flags. The values checked are below 256, so one byte shows each of them.
    ASSERT_EQ(bytes.size(), 157u);
    EXPECT_EQ(bytes[0], 21);
    EXPECT_EQ(bytes[19], 3);             // side 0's team
    EXPECT_EQ(bytes[87], 8);             // side 1's team
    EXPECT_EQ(bytes[87 + 28], 201);      // side 1's first player after team, cash and picks
    EXPECT_EQ(bytes[155], 1);

    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    TRADE loaded;
    ASSERT_TRUE(loaded.get_from_data_device(&device));
    // The reader must take exactly what the writer put, or the next record in a file would start
    // at the wrong place.
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(bytes_of(loaded), bytes);
    EXPECT_EQ(loaded.player_id[1][4], 205);
    EXPECT_EQ(loaded.player_id[1][5], 0);
}

TEST_F(TradeTest, OldRecordsSkipTheirTrailingBytes)
{
    TRADE original = make_trade();
    BYTES bytes = bytes_of(original);
    BYTES v3 = bytes;
    // A version 3 record carries nine more bytes at its end. The filler is not zero, so that
    // reading it as data would show in the comparison.
    v3.insert(v3.end(), 9, 0xab);
    v3.insert(v3.end(), bytes.begin(), bytes.end());  // a second record right behind

    trades_file_version = 3;
    MEMORY_DEVICE device(v3.data(), int32_t(v3.size()));
    TRADE first;
    TRADE second;
    ASSERT_TRUE(first.get_from_data_device(&device));
    // The device held 157 + 9 + 157 = 323 bytes; with 157 left, the first read took its record and
    // precisely the nine behind it.
    EXPECT_EQ(device.remaining(), 157);
    // The second record has no trailing bytes, so the version has to go up before it is read.
    trades_file_version = 4;
    ASSERT_TRUE(second.get_from_data_device(&device));
    EXPECT_EQ(bytes_of(first), bytes);
    EXPECT_EQ(bytes_of(second), bytes);
}

TEST_F(TradeTest, TruncatedRecordFailsWithErrorSet)
{
    TRADE original = make_trade();
    BYTES bytes = bytes_of(original);
    for (int32_t version : {3, 4}) {
        trades_file_version = version;
        // 166 bytes for version 3 and 157 for version 4. For the old version the cuts also fall
        // inside the nine skipped bytes, and a record that ends there must fail too.
        size_t full = bytes.size() + (version < 4 ? 9 : 0);
        BYTES padded = bytes;
        padded.resize(full, 0);
        for (size_t cut = 0; cut < full; ++cut) {
            MEMORY_DEVICE device(padded.data(), int32_t(cut));
            TRADE trade;
            EXPECT_FALSE(trade.get_from_data_device(&device)) << cut;
            EXPECT_EQ(device.error, 1) << cut;
        }
    }
}

// Whatever the first side offers, only the second side's players, picks
// or cash count.
TEST_F(TradeTest, SecondSideHasItems)
{
    TRADE first_only;
    first_only.add_player(0, 4);
    first_only.draft_round[0][0] = 1;
    first_only.cash[0] = 500;
    TRADE player;
    // The four slots before it are empty, so a check that stopped at the first empty slot would
    // miss him.
    player.player_id[1][4] = 8;  // the last used slot
    TRADE pick;
    pick.draft_round[1][4] = 3;
    TRADE cash;
    // Any amount other than zero counts as an item, a negative one included.
    cash.cash[1] = -50;
    const struct {
        const TRADE* trade;
        bool expected;
        const char* why;
    } cases[] = {{&first_only, false, "the first side alone"},
                 {&player, true, "a player"},
                 {&pick, true, "a pick"},
                 {&cash, true, "cash"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.trade->second_side_has_items(), c.expected) << c.why;
}

// The trade screen's cash fields and pick menus go through these: a
// negative amount gives no cash, and a bad side, slot or round changes nothing.
TEST_F(TradeTest, CashAndPicksAreSetOnlyInRange)
{
    TRADE t;
    struct CASH_CASE {
        int side;
        int32_t amount;
        bool taken;
        int32_t stored;
    };
    // A negative amount is accepted but stored as 0, while a side other than 0 or 1 is refused.
    for (const CASH_CASE& c : {CASH_CASE{0, 500000, true, 500000}, CASH_CASE{1, -20, true, 0},
                               CASH_CASE{2, 100, false, 0}, CASH_CASE{-1, 100, false, 0}}) {
        t.cash[0] = t.cash[1] = 0;
        EXPECT_EQ(t.set_cash(c.side, c.amount), c.taken) << c.side << " " << c.amount;
        // The stored amount is looked up just for accepted calls, because the refused sides, 2 and
        // -1, would index outside the array.
        if (c.taken) {
            EXPECT_EQ(t.cash[c.side], c.stored);
        }
    }
    struct PICK_CASE {
        int side;
        int slot;
        int32_t round;
        bool taken;
    };
    for (const PICK_CASE& c : {PICK_CASE{0, 0, 2, true}, PICK_CASE{1, TRADE_PICK_SLOTS - 1, 0, true},
                               PICK_CASE{0, TRADE_PICK_SLOTS, 1, false}, PICK_CASE{0, -1, 1, false},
                               PICK_CASE{2, 0, 1, false}, PICK_CASE{0, 1, -3, false}}) {
        TRADE p;
        // Filled beforehand so that the case with round 0 proves a pick can be taken back: 4 must
        // become 0.
        p.draft_round[1][TRADE_PICK_SLOTS - 1] = 4;
        EXPECT_EQ(p.set_draft_pick(c.side, c.slot, c.round), c.taken) << c.side << " " << c.slot << " " << c.round;
        if (c.taken) {
            EXPECT_EQ(p.draft_round[c.side][c.slot], c.round);
        } else {
            // The slot that the refused round of -3 was aimed at.
            EXPECT_EQ(p.draft_round[0][1], 0);
        }
    }
}

TEST_F(TradeTest, PlayerSlotsAndClear)
{
    TRADE t;
    EXPECT_FALSE(t.has_content());
    for (int32_t id = 1; id <= 5; ++id)
        EXPECT_TRUE(t.add_player(1, id));
    // The array has room behind the fifth slot, but add_player stops at the used ones, and the
    // slot behind them must stay 0.
    EXPECT_FALSE(t.add_player(1, 6));  // a sixth player does not fit
    EXPECT_EQ(t.get_player_count(1), 5);
    EXPECT_EQ(t.player_id[1][4], 5);
    EXPECT_EQ(t.player_id[1][5], 0);
    EXPECT_FALSE(t.has_player(6));
    EXPECT_FALSE(t.add_player(2, 7));

    // Takes a player id, not a slot. Ids 1 to 5 sit in slots 0 to 4, so this empties slot 2 and
    // the others stay put; had they moved up, player 9 would land in slot 4.
    t.remove_player(3);
    EXPECT_FALSE(t.has_player(3));
    EXPECT_EQ(t.get_player_count(1), 4);
    EXPECT_TRUE(t.add_player(1, 9));  // takes the freed slot
    EXPECT_EQ(t.player_id[1][2], 9);

    // Picks or cash alone are content.
    TRADE picks;
    picks.draft_round[0][4] = 2;
    EXPECT_TRUE(picks.has_content());
    TRADE cash;
    cash.cash[1] = 100;
    EXPECT_TRUE(cash.has_content());

    // Clearing drops the players, picks and cash but keeps the trade's id, teams, state and days
    // pending, so the same proposal can be filled again.
    TRADE proposed = make_trade();
    proposed.clear();
    EXPECT_FALSE(proposed.has_content());
    EXPECT_EQ(proposed.proposed, 1);
    EXPECT_EQ(proposed.trade_id, 21);
    EXPECT_EQ(proposed.team_id[0], 3);
    EXPECT_EQ(proposed.team_id[1], 8);
    EXPECT_EQ(proposed.days_pending, 6);
}

// Side 0 gets players 1 to 5, side 1 gets 11 to 15, and the teams are 3 and 4. The remap and table
// tests rely on these numbers.
void fill_log(TRADE_LOG* log)
{
    log->date.set_date_time(7, 2027, 31, 14, 5, 9);
    log->summary.set("The Lakers trade P A. Smith to the Hawks for cash.");
    log->message_id = 88;
    for (int side = 0; side < 2; ++side) {
        log->team_id[side] = 3 + side;
        log->cash[side] = 1000 * side;
        log->team_focus[side] = side + 1;
        log->standings[side] = {uint16_t(100 + side), 60, 40, 2, 0.6, 3.5, 65535, 1000};
        for (int i = 0; i < TRADE_PICK_SLOTS; ++i)
            log->draft_round[side][i] = side + i;
        for (int i = 0; i < TRADE_PLAYERS_USED; ++i) {
            log->player_id[side][i] = 10 * side + i + 1;
            log->salary[side][i] = 500000 + i;
            log->service_days[side][i] = uint16_t(172 * i);
            log->prospect_rank[side][i] = uint16_t(i);
            log->age[side][i] = uint16_t(20 + i);
            log->batting_stats[side][i].team_id = 3 + side;
            log->batting_stats[side][i].league_id = 1;
            log->batting_stats[side][i].h = 50 + i;
            log->batting_stats[side][i].avg = 0.301;
            log->pitching_stats[side][i].team_id = 3 + side;
            log->pitching_stats[side][i].league_id = 1;
        }
    }
}

TEST_F(TradeTest, LogRoundTripIsByteIdentical)
{
    TRADE_LOG original;
    fill_log(&original);
    BYTES bytes = bytes_of(original);

    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    TRADE_LOG loaded;
    ASSERT_TRUE(loaded.get_from_data_device(&device));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(bytes_of(loaded), bytes);
    EXPECT_EQ(loaded.message_id, 88);
    // The largest 16-bit value must come back as it was, not as -1.
    EXPECT_EQ(loaded.standings[1].streak, 65535);
    EXPECT_DOUBLE_EQ(loaded.standings[0].gb, 3.5);
    EXPECT_EQ(loaded.batting_stats[1][4].h, 54);
    EXPECT_STREQ(loaded.summary.c_str(), original.summary.c_str());
}

TEST_F(TradeTest, LogBeforeVersionFourHasNoMessageId)
{
    TRADE_LOG original;
    fill_log(&original);
    BYTES bytes = bytes_of(original);
    // The message id sits right behind the date and the summary text.
    const size_t at = 7 + 4 + size_t(original.summary.length());
    // Builds the old layout by cutting out the four bytes of the message id: 7 bytes of date, 4 of
    // text length and the text itself stay in front, and the rest closes up behind.
    BYTES v3(bytes.begin(), bytes.begin() + at);
    v3.insert(v3.end(), bytes.begin() + at + 4, bytes.end());

    trades_file_version = 3;
    MEMORY_DEVICE device(v3.data(), int32_t(v3.size()));
    TRADE_LOG loaded;
    // Set beforehand to show that reading an old record resets the id to 0 instead of leaving the
    // former value.
    loaded.message_id = 5;
    ASSERT_TRUE(loaded.get_from_data_device(&device));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(loaded.message_id, 0);
    // These fields lie behind the gap, so they come out right only if the reader did not expect
    // the id there.
    EXPECT_EQ(loaded.team_id[1], 4);
    EXPECT_EQ(loaded.age[1][4], 24);
}

TEST_F(TradeTest, TruncatedLogFailsWithErrorSet)
{
    TRADE_LOG original;
    fill_log(&original);
    BYTES bytes = bytes_of(original);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE device(bytes.data(), int32_t(cut));
        TRADE_LOG log;
        EXPECT_FALSE(log.get_from_data_device(&device)) << cut;
        EXPECT_EQ(device.error, 1) << cut;
    }
    // A damaged summary length does not make the reader allocate it.
    BYTES damaged = bytes;
    // Overwrites the text length, which follows the 7 date bytes, with 0x7f7f7f7f, over two
    // thousand million characters.
    for (int i = 0; i < 4; ++i)
        damaged[7 + i] = 0x7f;
    MEMORY_DEVICE device(damaged.data(), int32_t(damaged.size()));
    TRADE_LOG log;
    EXPECT_FALSE(log.get_from_data_device(&device));
    EXPECT_EQ(device.error, 1);
}

TEST_F(TradeTest, LogRemapRenumbersTeamsPlayersAndStatLines)
{
    TRADE_LOG log;
    fill_log(&log);
    ID_CHANGE_MAP map;
    // The new id comes first, then the old one: team 4 becomes 2, player 12 becomes 7 and league 1
    // becomes 9. Ids without a pair stay as they are.
    map.add_pair(ID_KIND_TEAM, 2, 4);
    map.add_pair(ID_KIND_PLAYER, 7, 12);
    map.add_pair(ID_KIND_LEAGUE, 9, 1);
    log.remap_ids(&map);
    EXPECT_EQ(log.team_id[0], 3);  // unknown: stays
    EXPECT_EQ(log.team_id[1], 2);
    EXPECT_EQ(log.player_id[1][1], 7);
    EXPECT_EQ(log.player_id[1][0], 11);
    // The stat lines hold team and league ids of their own, which have to change along with the
    // log's. Side 0's lines keep team 3, which has no pair, yet still move to league 9.
    for (int i = 0; i < TRADE_PLAYERS_USED; ++i) {
        EXPECT_EQ(log.batting_stats[1][i].team_id, 2);
        EXPECT_EQ(log.pitching_stats[1][i].team_id, 2);
        EXPECT_EQ(log.batting_stats[0][i].team_id, 3);
        EXPECT_EQ(log.batting_stats[0][i].league_id, 9);
        EXPECT_EQ(log.pitching_stats[1][i].league_id, 9);
    }
}

// A table row that keeps what is written to it as text. order records each call, so a column set
// twice would raise its size, while values holds just the last value for a column.
class RECORDING_TABLE : public SQLDB_TEXT_SETTERS {
public:
    bool set_byte(const char* column, uint8_t value) override { return put(column, std::to_string(value)); }
    bool set_long(const char* column, int32_t value) override { return put(column, std::to_string(value)); }
    bool set_double(const char* column, double value) override { return put(column, std::to_string(value)); }
    bool set_text(const char* column, const char* text) override { return put(column, text); }

    std::vector<std::string> order;
    std::map<std::string, std::string> values;

private:
    bool put(const char* column, const std::string& value)
    {
        order.push_back(column);
        values[column] = value;
        return true;
    }
};

TEST_F(TradeTest, LogTableRow)
{
    TRADE_LOG log;
    fill_log(&log);
    RECORDING_TABLE row;
    ASSERT_TRUE(log.sqldb_copy_values_into_table_object(&row));
    // Three leading columns and twelve per side make 27. Within a side the five players come
    // first, then the five rounds, so side 1 begins at 3 + 12 = 15.
    ASSERT_EQ(row.order.size(), 3u + 2 * (1 + 5 + 5 + 1));
    EXPECT_EQ(row.order[0], "date");
    EXPECT_EQ(row.order[1], "summary");
    EXPECT_EQ(row.order[2], "message_id");
    EXPECT_EQ(row.order[3], "team_id_0");
    EXPECT_EQ(row.order[4], "player_id_0_0");
    EXPECT_EQ(row.order[9], "draft_round_0_0");
    EXPECT_EQ(row.order[14], "cash_0");
    EXPECT_EQ(row.order[15], "team_id_1");
    EXPECT_EQ(row.values["date"], "2027-07-31");
    // From fill_log: 10 * 1 + 4 + 1 = 15 for the player and 1 + 2 = 3 for the round.
    EXPECT_EQ(row.values["player_id_1_4"], "15");
    EXPECT_EQ(row.values["draft_round_1_2"], "3");
    EXPECT_EQ(row.values["cash_1"], "1000");
}

// Lives outside the test because the message box handler captures nothing and could not reach a
// local list.
std::vector<std::string> shown_errors;

TEST_F(TradeTest, LogTableRowWithoutRowNamesTheTradeLog)
{
    shown_errors.clear();
    set_game_message_box_handler([](const char*, const char* text, int, const char*, const char*, int) {
        shown_errors.push_back(text);
        return 0;
    });
    TRADE_LOG log;
    EXPECT_FALSE(log.sqldb_copy_values_into_table_object(nullptr));
    // Removed before the assertion, which leaves the test at once on failure and would otherwise
    // keep the handler installed for later tests.
    set_game_message_box_handler(nullptr);
    ASSERT_EQ(1u, shown_errors.size());
    EXPECT_EQ("TRADE_LOG::sqldb_copy_values_into_table_object - empty table object", shown_errors[0]);
}

TEST_F(TradeTest, UnpackedSlotsCountAndTeamsAloneAreNoContent)
{
    TRADE t;
    t.team_id[0] = 3;
    t.team_id[1] = 8;
    EXPECT_FALSE(t.has_content());
    // Leaves gaps at slots 0, 2 and 3: the count is of filled slots, wherever they are.
    t.player_id[0][1] = 11;
    t.player_id[0][4] = 12;
    EXPECT_EQ(2, t.get_player_count(0));
    EXPECT_EQ(0, t.get_player_count(1));
    EXPECT_TRUE(t.has_content());
}

}  // namespace
