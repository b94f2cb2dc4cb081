/*
 * Checks the stored binary form of the league records byte for byte. Expected bytes are built by
 * hand, compared with what a filled record writes, then read into a fresh record and written
 * again, so writer and reader are each held to the same layout. Further tests cut the bytes short,
 * damage lengths and counts, or change the process-wide league version that decides which fields
 * are read. The last group builds a small world and database to check how a season history copies
 * its league's structure and turns team ids into teams. The fixtures set the process-wide state
 * before each test and reset it afterwards.
 */
#include "model/league/league_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

using BYTES = std::vector<uint8_t>;

// Builds the expected stored form field by field, little-endian.
class BYTE_BUILDER {
public:
    BYTE_BUILDER& u8(uint8_t v) { return raw(&v, 1); }
    // The multi-byte helpers copy the value as it lies in memory, so the little-endian result
    // relies on a little-endian host.
    BYTE_BUILDER& i16(int16_t v) { return raw(&v, 2); }
    BYTE_BUILDER& i32(int32_t v) { return raw(&v, 4); }
    BYTE_BUILDER& f64(double v) { return raw(&v, 8); }
    // A text is a 4-byte length followed by its characters, with no terminator: "BOS" takes 7
    // bytes, 3 0 0 0 and then the three letters. An empty text is still 4 bytes long.
    BYTE_BUILDER& text(const char* s)
    {
        i32(static_cast<int32_t>(std::strlen(s)));
        return raw(s, static_cast<int32_t>(std::strlen(s)));
    }
    // A date takes 7 bytes, day first and only the year two bytes wide. 14 July 2031, 19:05:30
    // becomes 0E 07 EF 07 13 05 1E in hex, as 2031 is 0x07EF.
    BYTE_BUILDER& date(uint8_t day, uint8_t month, int16_t year, uint8_t hour, uint8_t minute, uint8_t second)
    {
        return u8(day).u8(month).i16(year).u8(hour).u8(minute).u8(second);
    }
    // Public so that a chain can end in .bytes. The chain returns a reference to a temporary
    // builder, so the bytes have to be copied out within the same statement.
    BYTES bytes;

private:
    BYTE_BUILDER& raw(const void* p, int32_t n)
    {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
        return *this;
    }
};

// Returns a copy of the bytes because the device goes away with the call. The check is an EXPECT
// since a gtest ASSERT can only stand in a function returning void; a failed write is therefore
// reported and the caller still gets whatever was written.
template <class T>
BYTES write_record(T& record)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(record.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

// Reads the bytes into the record; *left receives the bytes not consumed.
template <class T>
bool read_record(T& record, const BYTES& bytes, int32_t* left = nullptr)
{
    // The device is used only inside this call, so a caller may pass a temporary such as
    // write_record(source) directly.
    MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
    bool ok = record.get_from_data_device(&device);
    // Set after a failed read as well. After a successful one, a value above 0 means the record
    // left bytes for whatever follows it.
    if (left)
        *left = device.remaining();
    return ok;
}

// The league and statistic-record versions are process-wide: every test
// starts from the newest ones and puts back what it found.
class LeagueRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the overwrite, so TearDown can put back the values that were there. Tests
        // below assign loaded_league_version freely and rely on this.
        saved_league_version = loaded_league_version;
        saved_fielding_version = fielding_stats_record_version;
        loaded_league_version = LEAGUE_RECORD_VERSION;
        fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
    }
    void TearDown() override
    {
        loaded_league_version = saved_league_version;
        fielding_stats_record_version = saved_fielding_version;
        // Reset to null rather than restored. The derived fixture points both at its own members,
        // which are destroyed after TearDown, so leaving them set would hand dangling pointers to
        // the next test.
        current_world = nullptr;
        current_database = nullptr;
    }

private:
    int32_t saved_league_version = 0;
    int32_t saved_fielding_version = 0;
};

// One record class: a filled sample, the exact bytes it must store as, and
// how many trailing bytes can go missing while the last fixed-width value
// still reads (the data device accepts a partial transfer).
struct RECORD_CASE {
    std::string name;
    // Builds and fills a new record on each call. Hiding the record type behind std::function lets
    // cases for different classes share one vector and one test loop.
    std::function<BYTES()> write_sample;
    BYTES expected;
    // A fresh record reads the bytes and writes itself again.
    std::function<bool(const BYTES&, int32_t* left, BYTES* rewritten)> read_fresh;
    // One less than the width of a trailing multi-byte value, and 0 when the record ends in a
    // single byte: 1 for a 16-bit end, 3 for a 32-bit end, 7 for a double.
    int32_t partial_tail = 0;
};

// T has to be named by the caller, since it can't be deduced from a lambda passed as a
// std::function. The record is created inside the stored lambdas, so no state passes from one use
// of a case to the next.
template <class T>
RECORD_CASE make_case(const char* name, std::function<void(T&)> fill, BYTES expected, int32_t partial_tail)
{
    RECORD_CASE c;
    c.name = name;
    // The fill function is captured by value because the case outlives this call.
    c.write_sample = [fill] {
        T record;
        fill(record);
        return write_record(record);
    };
    c.expected = std::move(expected);
    c.read_fresh = [](const BYTES& bytes, int32_t* left, BYTES* rewritten) {
        T record;
        bool ok = read_record(record, bytes, left);
        // A record whose read failed may be half filled, so it is not written back and *rewritten
        // stays as the caller left it.
        if (ok && rewritten)
            *rewritten = write_record(record);
        return ok;
    };
    c.partial_tail = partial_tail;
    return c;
}

// The arguments run month, year, day, unlike the stored order of day, month, year. The expected
// bytes therefore start with 14, then 7.
void fill_date(CALENDAR_DATE& date) { date.set_date_time(7, 2031, 14, 19, 5, 30); }

// To add a record class, list the expected bytes in stored order, which need not be the order of
// the assignments, and give neighbouring fields different values where possible so that a swap
// shows up. Any field left out of the bytes is thereby asserted not to be stored.
std::vector<RECORD_CASE> record_cases()
{
    std::vector<RECORD_CASE> cases;

    cases.push_back(make_case<LEAGUE_EVENT>(
        "LEAGUE_EVENT",
        [](LEAGUE_EVENT& e) {
            e.event_id = 3;
            e.league_id = 100;
            e.type = LEAGUE_EVENT_RULE_5_DRAFT;
            fill_date(e.start_date);
            e.name.set("Rule 5 Draft");
            e.event_over = 1;
            e.deleted = 0;
            e.needs_human_action = 1;
            e.gender = 1;  // not stored
        },
        BYTE_BUILDER().i32(3).i32(100).i32(4).date(14, 7, 2031, 19, 5, 30).text("Rule 5 Draft").u8(1).u8(0).u8(1).bytes,
        0));

    // The newest layout, with the other team, the text and the extra flag at the end. The older,
    // shorter layouts have a test of their own below.
    cases.push_back(make_case<LEAGUE_TRANS>(
        "LEAGUE_TRANS",
        [](LEAGUE_TRANS& t) {
            fill_date(t.date);
            t.type = 9;
            t.player_id = 4711;
            t.team_id = 12;
            t.other_team_id = 15;
            t.text.set("traded");
            t.extra_flag = 2;
        },
        BYTE_BUILDER().i32(4711).i32(12).u8(9).date(14, 7, 2031, 19, 5, 30).i32(15).text("traded").u8(2).bytes, 0));

    cases.push_back(make_case<LEAGUE_ACCOMPLISHMENT>(
        "LEAGUE_ACCOMPLISHMENT",
        [](LEAGUE_ACCOMPLISHMENT& a) {
            a.player_id = 77;
            a.team_id = 5;
            fill_date(a.date);
            a.type = 17;
            a.season_year = 2031;
            a.value = 3000;
            // A negative value shows that the sign survives the two stored bytes, FE FF here, and
            // 3000 above needs more than one byte.
            a.value_2 = -2;
            a.value_3 = 3;
            a.value_4 = 4;
            a.value_5 = 5;
        },
        BYTE_BUILDER().i32(77).i32(5).date(14, 7, 2031, 19, 5, 30).u8(17).i16(2031).i16(3000).i16(-2).i16(3).i16(4).i16(5).bytes,
        1));

    cases.push_back(make_case<LEAGUE_VALUE>(
        "LEAGUE_VALUE",
        [](LEAGUE_VALUE& v) {
            v.position_class = 6;
            v.value = -123456;
        },
        BYTE_BUILDER().u8(6).i32(-123456).bytes, 3));

    cases.push_back(make_case<PLAYER_LEAGUE_LEADER>(
        "PLAYER_LEAGUE_LEADER",
        [](PLAYER_LEAGUE_LEADER& l) {
            l.league_id = 203;
            // Stored as the single byte 255, so the marker shares its byte with ordinary
            // sub-league indices.
            l.sub_league_id = LEADER_WHOLE_LEAGUE;
            l.year = 2030;
            l.category = 11;
            l.place = 2;
            l.amount = 0.3125;
        },
        BYTE_BUILDER().i32(203).u8(255).u8(11).i16(2030).u8(2).f64(0.3125).bytes, 7));

    cases.push_back(make_case<LEAGUE_HISTORICAL_TRANSACTION>(
        "LEAGUE_HISTORICAL_TRANSACTION",
        [](LEAGUE_HISTORICAL_TRANSACTION& t) {
            t.player_hist_id.set("ruthba01");
            t.from_team.set("BOS");
            t.to_team.set("NYA");
            t.type = 2;
            fill_date(t.date);
            t.status = 1;
        },
        BYTE_BUILDER().text("ruthba01").text("BOS").text("NYA").u8(2).date(14, 7, 2031, 19, 5, 30).u8(1).bytes, 0));

    // The header is the date, the two small numbers, then starter and club of each side. The
    // batting orders follow interleaved by spot, not one side after the other: spot 0 is 1, "a0",
    // 20, "b0", and spot 1 is 2, "a1", 21, "b1". The loop bound is shared with the sample below so
    // both cover the same spots.
    BYTE_BUILDER lineup;
    lineup.date(14, 7, 2031, 19, 5, 30).u8(1).u8(2).text("p1").text("NYA").text("p2").text("BOS");
    for (int i = 0; i < HISTORICAL_LINEUP_SPOTS; ++i)
        lineup.u8(static_cast<uint8_t>(i + 1))
            .text(("a" + std::to_string(i)).c_str())
            .u8(static_cast<uint8_t>(20 + i))
            .text(("b" + std::to_string(i)).c_str());
    cases.push_back(make_case<LEAGUE_HISTORICAL_LINEUP>(
        "LEAGUE_HISTORICAL_LINEUP",
        [](LEAGUE_HISTORICAL_LINEUP& l) {
            fill_date(l.date);
            l.lineup_flag = 1;
            l.game_number = 2;
            l.first_starter.set("p1");
            l.first_club.set("NYA");
            l.second_starter.set("p2");
            l.second_club.set("BOS");
            for (int i = 0; i < HISTORICAL_LINEUP_SPOTS; ++i) {
                l.first_order_positions[i] = static_cast<uint8_t>(i + 1);
                l.first_order_players[i].set(("a" + std::to_string(i)).c_str());
                l.second_order_positions[i] = static_cast<uint8_t>(20 + i);
                l.second_order_players[i].set(("b" + std::to_string(i)).c_str());
            }
        },
        lineup.bytes, 0));

    cases.push_back(make_case<LEAGUE_HISTORY_NOTE>(
        "LEAGUE_HISTORY_NOTE",
        [](LEAGUE_HISTORY_NOTE& n) {
            fill_date(n.date);
            n.text.set("The league moves west");
            n.kind = 3;
            n.extra = 4;
        },
        BYTE_BUILDER().text("The league moves west").date(14, 7, 2031, 19, 5, 30).u8(3).u8(4).bytes, 0));

    cases.push_back(make_case<PLAYOFF_SERIES>(
        "PLAYOFF_SERIES",
        [](PLAYOFF_SERIES& s) {
            s.team_id0 = 4;
            s.team_id1 = 9;
            s.winner = 9;
            s.finished = 1;
            s.best_of = 7;
            s.played = 6;
            s.round = 2;
            s.result0 = 2;
            s.result1 = 4;
        },
        BYTE_BUILDER().u8(7).u8(1).u8(6).u8(2).u8(4).u8(2).i32(4).i32(9).i32(9).bytes, 3));

    return cases;
}

// The read half starts from the hand-built bytes and not from the ones just written, so a writer
// and a reader that share the same mistake can't hide it from each other.
TEST_F(LeagueRecords, EachClassStoresItsFieldsInOrderAndReadsThemBack)
{
    for (const RECORD_CASE& c : record_cases()) {
        SCOPED_TRACE(c.name);
        BYTES written = c.write_sample();
        EXPECT_EQ(written, c.expected);

        // Starts at -1, a value no complete read leaves, so the check for 0 also proves that it
        // was set.
        int32_t left = -1;
        BYTES rewritten;
        ASSERT_TRUE(c.read_fresh(c.expected, &left, &rewritten));
        EXPECT_EQ(left, 0);
        EXPECT_EQ(rewritten, c.expected);
    }
}

TEST_F(LeagueRecords, TruncatedRecordsFail)
{
    for (const RECORD_CASE& c : record_cases()) {
        SCOPED_TRACE(c.name);
        // The longest cut that must still fail. LEAGUE_VALUE stores 5 bytes with a tail of 3, so
        // cuts 0 and 1 must fail, while cuts 2 to 4 hold at least one byte of the last 32-bit
        // value and are not tested.
        int32_t last_failing = static_cast<int32_t>(c.expected.size()) - 1 - c.partial_tail;
        for (int32_t cut = 0; cut <= last_failing; ++cut) {
            BYTES part(c.expected.begin(), c.expected.begin() + cut);
            EXPECT_FALSE(c.read_fresh(part, nullptr, nullptr)) << "cut at " << cut;
        }
    }
}

TEST_F(LeagueRecords, AnAbsurdTextLengthFailsWithoutAllocating)
{
    // The 19 bytes before the length are valid, so the read gets as far as the name. The length
    // then claims almost 2 GB where 3 bytes remain; the second record claims -5, which must not
    // pass as a small or an unsigned size.
    BYTES bytes = BYTE_BUILDER().i32(1).i32(2).i32(3).date(1, 1, 2030, 0, 0, 0).i32(0x7ffffff0).u8(0).u8(0).u8(0).bytes;
    LEAGUE_EVENT event;
    EXPECT_FALSE(read_record(event, bytes));
    bytes = BYTE_BUILDER().i32(1).i32(2).i32(3).date(1, 1, 2030, 0, 0, 0).i32(-5).u8(0).u8(0).u8(0).bytes;
    EXPECT_FALSE(read_record(event, bytes));
}

TEST_F(LeagueRecords, AReadEventKeepsItsUnstoredGender)
{
    LEAGUE_EVENT source;
    source.gender = 1;
    source.name.set("x");
    LEAGUE_EVENT copy;
    ASSERT_TRUE(read_record(copy, write_record(source)));
    // The source had 1, but the value is not among the stored bytes, so the fresh record keeps the
    // 0 it started with. The name proves that the rest of the record did arrive.
    EXPECT_EQ(copy.gender, 0);
    EXPECT_STREQ(copy.name.c_str(), "x");
}

// ---- Version gates of the transaction log.

TEST_F(LeagueRecords, TransactionLinesReadTheFieldsOfTheirLeagueVersion)
{
    // The layouts grow only at the end: 16 bytes up to version 48, then 14 more for the other team
    // and "traded" from version 49, and one flag byte from version 50. The bytes carry no version
    // themselves, so the reader depends on loaded_league_version being set before the read.
    BYTES base = BYTE_BUILDER().i32(4711).i32(12).u8(9).date(14, 7, 2031, 0, 0, 0).bytes;
    BYTES v49 = base;
    BYTE_BUILDER tail49;
    tail49.i32(15).text("traded");
    v49.insert(v49.end(), tail49.bytes.begin(), tail49.bytes.end());
    BYTES v50 = v49;
    v50.push_back(2);

    struct CASE {
        int32_t version;
        const BYTES* bytes;
        int32_t other_team_id;
        const char* text;
        uint8_t extra_flag;
    };
    // Versions 48, 49 and 50 sit on both sides of each gate; 1 and 73 show that nothing else
    // changes further out. Fields that a version lacks keep their defaults of 0 and empty text.
    const CASE cases[] = {
        {1, &base, 0, "", 0},   {48, &base, 0, "", 0},          {49, &v49, 15, "traded", 0},
        {50, &v50, 15, "traded", 2}, {73, &v50, 15, "traded", 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        loaded_league_version = c.version;
        LEAGUE_TRANS t;
        int32_t left = -1;
        ASSERT_TRUE(read_record(t, *c.bytes, &left));
        EXPECT_EQ(left, 0);  // nothing of the next record is taken
        EXPECT_EQ(t.player_id, 4711);
        EXPECT_EQ(t.team_id, 12);
        EXPECT_EQ(t.type, 9);
        EXPECT_EQ(t.date.year, 2031);
        EXPECT_EQ(t.other_team_id, c.other_team_id);
        EXPECT_STREQ(t.text.c_str(), c.text);
        EXPECT_EQ(t.extra_flag, c.extra_flag);
    }

    // The writer writes the newest layout whatever was read.
    loaded_league_version = 48;
    LEAGUE_TRANS old;
    ASSERT_TRUE(read_record(old, base));
    // The 16 bytes read come back as 25: 4 for the other team, 4 for the length of an empty text
    // and 1 for the flag.
    EXPECT_EQ(write_record(old).size(), base.size() + 4 + 4 + 1);

    // A version 49 record cut before its text fails.
    loaded_league_version = 49;
    LEAGUE_TRANS cut;
    // Keeps 20 bytes, which ends right after the other team id, so even the length of the text is
    // absent.
    EXPECT_FALSE(read_record(cut, BYTES(v49.begin(), v49.begin() + static_cast<long>(base.size()) + 4)));
}

// ---- Event type texts.

TEST_F(LeagueRecords, EventTypesHaveTheirTextsAndOnlyDraftsNeedTheUser)
{
    const char* const texts[LEAGUE_EVENT_TYPE_COUNT] = {
        "Inaugural Draft",
        "First-Year Player Draft",
        "First-Year Player Draft Pool Is Published",
        "Rule 5 Draft",
        "Trading Deadline",
        "Expansion Draft Protection Lists Deadline",
        "Expansion Draft",
        "Salary Arbitration Hearings",
        "Roster Expansion",
        "Preseason begins",
        "Spring Training Begins",
        "OPENING DAY",
        "Regular Season Ends",
        "All-Star Teams announced",
        "PLAYOFFS BEGIN",
        "Playoffs are over, the Offseason starts",
        "Eligible Players file for free agency",
        "Winter Meetings start",
        "Winter Meetings end",
        "All-Star Game",
        "Manager of the Year Award announced",
        "",
        "",
        "",
        "",
        "Draft Pick Signing Deadline",
        "International FA Signing Period Begins",
        "Free Agent Draft",
        "Batter of the Month Award Announcement",
        "Pitcher of the Month Award Announcement",
        "Rookie of the Month Award Announcement",
        "",
    };
    // Types count from 1 and the table from 0, so type 4 is texts[3], "Rule 5 Draft". Types 22 to
    // 25 and 32 lie within the range but have an empty text. A new type needs its entry at the
    // matching place, or later texts shift.
    for (int32_t type = 1; type <= LEAGUE_EVENT_TYPE_COUNT; ++type) {
        SCOPED_TRACE(type);
        EXPECT_STREQ(get_league_event_text(type), texts[type - 1]);
        // Type 6, the deadline for the expansion draft protection lists, also waits for the user,
        // whereas type 3, the publishing of the draft pool, does not.
        bool user_acts = type == 1 || type == 2 || type == 4 || type == 6 || type == 7 || type == 28;
        EXPECT_EQ(league_event_type_needs_human_action(type), user_acts);
    }
    // Unknown types give an empty string, not null, which EXPECT_STREQ tells apart. 33 is the
    // first number past the table.
    for (int32_t type : {0, -1, 33, 1000}) {
        EXPECT_STREQ(get_league_event_text(type), "");
        EXPECT_FALSE(league_event_type_needs_human_action(type));
    }

    // These texts stand apart from the table. The comparison is case-sensitive, and the first one
    // differs from type 11 only in its small "b".
    EXPECT_STREQ(LEAGUE_EVENT_TEXT_SPRING_TRAINING_NEXT_SEASON, "Spring Training begins");
    EXPECT_STREQ(LEAGUE_EVENT_TEXT_REGULAR_SEASON_NEXT_SEASON, "Regular Season begins");
    EXPECT_STREQ(LEAGUE_EVENT_TEXT_OFFSEASON_NO_PLAYOFFS, "Offseason starts");
    EXPECT_STREQ(make_award_event_name("Cy Young Award").c_str(), "Cy Young Award announced");
    // A null award name counts as an empty one, so the leading space of the suffix remains.
    EXPECT_STREQ(make_award_event_name(nullptr).c_str(), " announced");
    EXPECT_STREQ(make_player_of_week_event_name(17).c_str(), "Player of the Week Award Announcement, Week no. 17");
}

// ---- Season histories.

void add_sub_league(PTRARRAY* list, int32_t id, const char* name, const char* abbr,
                    const std::vector<std::vector<int32_t>>& divisions)
{
    SUB_LEAGUE* sub_league = new SUB_LEAGUE();
    sub_league->id = id;
    sub_league->name.set(name);
    sub_league->abbr.set(abbr);
    sub_league->reserved = id * 10;
    sub_league->designated_hitter = static_cast<uint8_t>(id % 2);
    int32_t division_id = 0;
    for (const std::vector<int32_t>& team_ids : divisions) {
        DIVISION* division = new DIVISION();
        // The increment comes first, so the name and the reserved value below use the number
        // counted from 1 while the id counts from 0.
        division->id = division_id++;
        division->name.set((std::string(abbr) + " Div " + std::to_string(division_id)).c_str());
        division->reserved = -division_id;
        for (int32_t team_id : team_ids)
            division->add_team_id(team_id);
        sub_league->divisions.add(division);
    }
    list->add(sub_league);
}

// Fills the arrays with values that depend on the index, so an entry read into the wrong slot
// changes a checked number. For instance defense_award_winners[1][9] is 100 * 2 + 9 = 209 and
// allstars[1][29] is 2029.
void fill_history(LEAGUE_HISTORY& h)
{
    h.league_id = 100;
    h.year = 2031;
    for (int s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        h.batting[s].hr = 150 + s;
        h.batting[s].avg = 0.25 + s / 100.0;
        h.pitching[s].k = 1200 + s;
        h.fielding[s].po = 4000 + s;
        h.fielding[s].zr = 1.5 + s;
        h.hitter_award_winner[s] = 10 + s;
        h.pitcher_award_winner[s] = 20 + s;
        h.rookie_award_winner[s] = 30 + s;
        h.award_10_winner[s] = 40 + s;
        for (int p = 0; p < LEAGUE_HISTORY_DEFENSE_AWARDS; ++p)
            h.defense_award_winners[s][p] = 100 * (s + 1) + p;
        for (int a = 0; a < LEAGUE_HISTORY_ALLSTARS; ++a)
            h.allstars[s][a] = 1000 * (s + 1) + a;
    }
    for (int r = 0; r < LEAGUE_HISTORY_ROUNDS; ++r) {
        // Only the first round is best of 5, all others best of 7.
        h.round_best_of[r] = static_cast<uint16_t>(r < 1 ? 5 : 7);
        h.round_names[r].set(("Round " + std::to_string(r + 1)).c_str());
    }
    h.playoff_rounds = 3;
    h.playoff_mode = 1;
    h.playoff_round = 2;
    h.playoff_wildcards = 1;
    h.split_season = 1;
    h.champion_team_id = 6;
    h.allstar_winner_sub_league = 1;
    h.asg_home_field = 1;
    for (int i = 0; i < 2; ++i) {
        PLAYOFF_SERIES* series = new PLAYOFF_SERIES();
        series->team_id0 = 1 + i;
        series->team_id1 = 5 + i;
        series->winner = 5 + i;
        series->best_of = 7;
        series->result1 = 4;
        series->round = static_cast<uint8_t>(i);
        h.playoff_series.add(series);
    }
    add_sub_league(&h.structure, 1, "American League", "AL", {{1, 2}, {3}});
    add_sub_league(&h.structure, 2, "National League", "NL", {{4, 5, 6}});
    for (int p = 0; p < LEAGUE_HISTORY_POSITIONS; ++p) {
        h.position_fielding[p].position = static_cast<int16_t>(p);
        h.position_fielding[p].e = 50 + p;
        h.position_fielding[p].eff = 1.0 + p / 10.0;
    }
}

// Measured by writing a blank line instead of being a fixed number, so the size arithmetic below
// follows the layout. It must run before a test changes any version that could affect that layout.
int32_t stored_size_of_fielding_line()
{
    FIELDING_STATS line;
    return static_cast<int32_t>(write_record(line).size());
}

TEST_F(LeagueRecords, AFilledHistoryReadsBackEqual)
{
    LEAGUE_HISTORY source;
    fill_history(source);
    BYTES bytes = write_record(source);

    LEAGUE_HISTORY copy;
    int32_t left = -1;
    ASSERT_TRUE(read_record(copy, bytes, &left));
    EXPECT_EQ(left, 0);
    // Comparing the bytes covers every stored field at once; the single checks that follow tie a
    // selection of them to their members, which equal bytes alone would not prove.
    EXPECT_EQ(write_record(copy), bytes);

    EXPECT_EQ(copy.league_id, 100);
    EXPECT_EQ(copy.year, 2031);
    EXPECT_EQ(copy.batting[1].hr, 151);
    EXPECT_DOUBLE_EQ(copy.batting[1].avg, 0.26);
    EXPECT_EQ(copy.pitching[1].k, 1201);
    EXPECT_EQ(copy.fielding[0].po, 4000);
    EXPECT_EQ(copy.award_10_winner[1], 41);
    EXPECT_EQ(copy.defense_award_winners[1][9], 209);
    EXPECT_EQ(copy.allstars[1][29], 2029);
    EXPECT_EQ(copy.round_best_of[49], 7);
    EXPECT_STREQ(copy.round_names[49].c_str(), "Round 50");
    EXPECT_EQ(copy.playoff_wildcards, 1);
    EXPECT_EQ(copy.champion_team_id, 6);
    EXPECT_EQ(copy.asg_home_field, 1);
    ASSERT_EQ(copy.playoff_series.count, 2);
    EXPECT_EQ(static_cast<PLAYOFF_SERIES*>(copy.playoff_series.get(1))->team_id1, 6);
    ASSERT_EQ(copy.structure.count, 2);
    const SUB_LEAGUE* al = static_cast<const SUB_LEAGUE*>(copy.structure.get(0));
    EXPECT_STREQ(al->abbr.c_str(), "AL");
    EXPECT_STREQ(al->name.c_str(), "American League");
    EXPECT_EQ(al->reserved, 10);
    EXPECT_EQ(al->designated_hitter, 1);
    ASSERT_EQ(al->divisions.count, 2);
    EXPECT_STREQ(al->get_division(1)->name.c_str(), "AL Div 2");
    EXPECT_EQ(al->get_division(0)->get_team_id(1), 2);
    EXPECT_EQ(copy.position_fielding[9].e, 59);
    EXPECT_DOUBLE_EQ(copy.position_fielding[9].eff, 1.9);
}

TEST_F(LeagueRecords, AVersion23HistoryHasNoPositionFielding)
{
    LEAGUE_HISTORY source;
    fill_history(source);
    BYTES bytes = write_record(source);
    int32_t tail = LEAGUE_HISTORY_POSITIONS * stored_size_of_fielding_line();
    // The position lines are the last part of a history, so dropping them from the end gives
    // exactly the form used before version 24.
    BYTES old(bytes.begin(), bytes.end() - tail);

    loaded_league_version = 23;
    LEAGUE_HISTORY copy;
    int32_t left = -1;
    ASSERT_TRUE(read_record(copy, old, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(copy.structure.count, 2);
    for (const FIELDING_STATS& line : copy.position_fielding)
        EXPECT_EQ(line.e, 0);

    // The same bytes under version 24 lack the lines the reader expects.
    loaded_league_version = 24;
    LEAGUE_HISTORY short_copy;
    EXPECT_FALSE(read_record(short_copy, old));
    // And a version 23 reader leaves the position lines for the next record.
    loaded_league_version = 23;
    LEAGUE_HISTORY first;
    ASSERT_TRUE(read_record(first, bytes, &left));
    // The reader has to stop where version 23 ends, because in a longer stream the next bytes
    // would belong to another record.
    EXPECT_EQ(left, tail);
}

TEST_F(LeagueRecords, TruncatedHistoriesFail)
{
    LEAGUE_HISTORY source;
    fill_history(source);
    BYTES bytes = write_record(source);
    // The last value is a 4-byte counter of the last fielding line, which
    // the device still takes from a partial transfer.
    int32_t last_failing = static_cast<int32_t>(bytes.size()) - 1 - 3;
    // The cuts run through text lengths, list counts and nested records as well as the places
    // between them. ASSERT ends the test at the first cut that is wrongly accepted, instead of
    // reporting each one after it.
    for (int32_t cut = 0; cut <= last_failing; ++cut) {
        LEAGUE_HISTORY copy;
        ASSERT_FALSE(read_record(copy, BYTES(bytes.begin(), bytes.begin() + cut))) << "cut at " << cut;
    }
}

TEST_F(LeagueRecords, AbsurdCountsInAHistoryFailCleanly)
{
    // An empty history ends with the series count, the sub-league count and
    // the ten position lines.
    LEAGUE_HISTORY empty;
    BYTES bytes = write_record(empty);
    // The 8 bytes are the two 4-byte counts. They lie side by side at a known distance from the
    // end only because both lists are empty; a single series or sub-league would move them.
    size_t series_count_at = bytes.size() - 8 - LEAGUE_HISTORY_POSITIONS * stored_size_of_fielding_line();
    size_t sub_league_count_at = series_count_at + 4;

    for (size_t at : {series_count_at, sub_league_count_at}) {
        for (int32_t count : {-1, INT32_MIN, 1000000, INT32_MAX}) {
            SCOPED_TRACE(count);
            BYTES damaged = bytes;
            std::memcpy(&damaged[at], &count, 4);
            LEAGUE_HISTORY copy;
            EXPECT_FALSE(read_record(copy, damaged));
        }
    }
}

TEST_F(LeagueRecords, TheStructureFormRejectsCountsBeyondTheData)
{
    // One sub-league whose division count, or whose division's team-id count,
    // is damaged.
    auto structure = [](int32_t division_count, int32_t team_count) {
        return BYTE_BUILDER()
            .i32(1)
            .i32(7)
            .text("AL")
            .text("American")
            .i32(0)
            .u8(1)
            .i32(division_count)
            .i32(3)
            .text("East")
            .i32(0)
            .i32(team_count)
            .i32(11)
            .i32(12)
            .bytes;
    };
    PTRARRAY list;
    // The list holds sub-leagues that the reader creates, so it needs this callback to free them,
    // both on remove_all below and at its end.
    list.delete_callback = delete_sub_league_record;
    {
        BYTES good = structure(1, 2);
        MEMORY_DEVICE device(good.data(), static_cast<int32_t>(good.size()));
        ASSERT_TRUE(read_sub_league_list(&device, &list));
        EXPECT_EQ(device.remaining(), 0);
        ASSERT_EQ(list.count, 1);
        const SUB_LEAGUE* sub_league = static_cast<const SUB_LEAGUE*>(list.get(0));
        EXPECT_EQ(sub_league->id, 7);
        EXPECT_STREQ(sub_league->abbr.c_str(), "AL");
        EXPECT_STREQ(sub_league->name.c_str(), "American");
        ASSERT_EQ(sub_league->divisions.count, 1);
        EXPECT_EQ(sub_league->get_division(0)->get_team_id(1), 12);

        MEMORY_DEVICE out;
        ASSERT_TRUE(write_sub_league_list(&out, &list));
        EXPECT_EQ(BYTES(out.data(), out.data() + out.size()), good);
    }
    struct CASE {
        int32_t divisions;
        int32_t teams;
    };
    // {1, 3} is the closest miss: three ids are claimed while 8 bytes, enough for two, remain.
    // INT32_MAX would overflow if it were multiplied by 4 in 32 bits, so a size check has to avoid
    // that.
    for (CASE c : {CASE{-1, 2}, CASE{1000000, 2}, CASE{1, -1}, CASE{1, 3}, CASE{1, INT32_MAX}}) {
        SCOPED_TRACE(std::to_string(c.divisions) + "/" + std::to_string(c.teams));
        // Drops what the previous read left in the list, as a failed read may have added part of a
        // structure.
        list.remove_all();
        BYTES damaged = structure(c.divisions, c.teams);
        MEMORY_DEVICE device(damaged.data(), static_cast<int32_t>(damaged.size()));
        EXPECT_FALSE(read_sub_league_list(&device, &list));
    }
}

// ---- The structure snapshot and its team queries.

class LeagueHistoryStructure : public LeagueRecords {
protected:
    void SetUp() override
    {
        LeagueRecords::SetUp();
        // Teams are added in id order, so team n lies in slot n - 1; a test below relies on this
        // to empty the slot of team 5.
        for (int32_t id = 1; id <= 6; ++id) {
            TEAM* team = new TEAM("City", "CTY", "Nicks");
            team->team_id = id;
            database.teams.add(team);
        }
        league = new LEAGUE();
        league->league_id = 100;
        // Team 0 and team 9 name no team of the database.
        add_sub_league(&league->sub_leagues, 1, "American League", "AL", {{3, 0, 1}, {9, 2}});
        add_sub_league(&league->sub_leagues, 2, "National League", "NL", {{6, 5, 4}});
        world.leagues.add(league);
        // A history looks up its league through the current world when it is constructed, so both
        // pointers must be set before a test creates one.
        current_world = &world;
        current_database = &database;
    }

    // The world is given the database's address and so is declared after it; members are destroyed
    // in reverse order, which lets the world go first.
    DATABASE database{"History.lg"};
    WORLD world{&database};
    LEAGUE* league = nullptr;  // owned by the world
};

std::vector<int32_t> team_ids(const PTRARRAY& list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count; ++i)
        ids.push_back(static_cast<const TEAM*>(list.get(i))->team_id);
    return ids;
}

TEST_F(LeagueHistoryStructure, ANewHistoryCopiesTheLeaguesStructure)
{
    LEAGUE_HISTORY history(100);
    EXPECT_EQ(history.league_id, 100);
    ASSERT_EQ(history.structure.count, 2);
    const SUB_LEAGUE* al = static_cast<const SUB_LEAGUE*>(history.structure.get(0));
    EXPECT_EQ(al->id, 1);
    EXPECT_STREQ(al->name.c_str(), "American League");
    EXPECT_STREQ(al->abbr.c_str(), "AL");
    EXPECT_EQ(al->reserved, 10);
    EXPECT_EQ(al->designated_hitter, 1);
    ASSERT_EQ(al->divisions.count, 2);
    EXPECT_STREQ(al->get_division(1)->name.c_str(), "AL Div 2");
    EXPECT_EQ(al->get_division(1)->reserved, -2);

    // A snapshot, not a view: later changes of the league do not reach it.
    league->get_division(0, 0)->add_team_id(4);
    league->get_sub_league(0)->name.set("Renamed");
    // The first division was built from {3, 0, 1}. The snapshot keeps all three ids, even the 0
    // that names no team, and does not see the added 4.
    EXPECT_EQ(al->get_division(0)->team_ids.count, 3);
    EXPECT_STREQ(al->name.c_str(), "American League");

    // Every other member starts empty or 0.
    EXPECT_EQ(history.year, 0);
    EXPECT_EQ(history.playoff_series.count, 0);
    EXPECT_TRUE(history.round_names[0].is_empty());
    EXPECT_EQ(history.round_best_of[49], 0);
}

TEST_F(LeagueHistoryStructure, NoStructureWithoutALeague)
{
    LEAGUE_HISTORY no_id;
    EXPECT_EQ(no_id.structure.count, 0);
    LEAGUE_HISTORY unknown(555);
    EXPECT_EQ(unknown.structure.count, 0);
    // Even the known id 100 gives an empty structure when there is no world to find the league in.
    current_world = nullptr;
    LEAGUE_HISTORY no_world(100);
    EXPECT_EQ(no_world.structure.count, 0);
}

TEST_F(LeagueHistoryStructure, TeamQueriesSkipIdsThatNameNoTeam)
{
    LEAGUE_HISTORY history(100);
    // No delete callback is set, because the list only borrows teams that belong to the database.
    PTRARRAY list;
    history.get_sub_league_teams(0, &list);
    // From {3, 0, 1} and {9, 2} the ids 0 and 9 drop out and the stored order stays, division
    // after division, without sorting. Each query replaces the earlier contents of the list, as
    // the next results show.
    EXPECT_EQ(team_ids(list), (std::vector<int32_t>{3, 1, 2}));
    history.get_sub_league_teams(1, &list);
    EXPECT_EQ(team_ids(list), (std::vector<int32_t>{6, 5, 4}));
    history.get_division_teams(0, 1, &list);
    EXPECT_EQ(team_ids(list), (std::vector<int32_t>{2}));

    // Out-of-range indices, and an empty database slot, give nothing.
    for (int32_t index : {-1, 2}) {
        history.get_sub_league_teams(index, &list);
        EXPECT_EQ(list.count, 0);
    }
    for (auto [s, d] : {std::pair{0, 2}, std::pair{0, -1}, std::pair{2, 0}}) {
        history.get_division_teams(s, d, &list);
        EXPECT_EQ(list.count, 0);
    }
    delete static_cast<TEAM*>(database.teams.data[4]);
    // The slot is set to null and not removed, so the other teams keep their places and nothing
    // reaches the deleted team. The id 5 remains in the history but no longer finds a team.
    database.teams.data[4] = nullptr;
    history.get_sub_league_teams(1, &list);
    EXPECT_EQ(team_ids(list), (std::vector<int32_t>{6, 4}));
}

TEST_F(LeagueHistoryStructure, ASnapshotSurvivesStoringAndReading)
{
    LEAGUE_HISTORY history(100);
    LEAGUE_HISTORY copy;
    ASSERT_TRUE(read_record(copy, write_record(history)));
    PTRARRAY list;
    copy.get_division_teams(0, 0, &list);
    EXPECT_EQ(team_ids(list), (std::vector<int32_t>{3, 1}));
    ASSERT_EQ(copy.structure.count, 2);
    // All three ids are stored, including the 0, although only two of them name a team; ids are
    // filtered when queried, not when written.
    EXPECT_EQ(static_cast<const SUB_LEAGUE*>(copy.structure.get(0))->get_division(0)->team_ids.count, 3);
}

}  // namespace
