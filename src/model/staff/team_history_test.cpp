/*
 * Checks that a season record survives storage and that a new one takes its placement from its
 * team. The storage tests turn a TEAM_HISTORY into bytes with write_bytes and, where they read
 * back, feed those bytes whole, cut short or altered to a fresh object through a MEMORY_DEVICE.
 * The layout depends on global version numbers, so the fixture saves them and puts them back. The
 * last test stores nothing: it builds a small database and looks at the ids the constructor finds
 * there.
 */
#include "model/staff/team_history.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/folder.h"

namespace {

using BYTES = std::vector<uint8_t>;

// EXPECT_TRUE is used because ASSERT_TRUE needs a void function, so after a failed write the
// caller still gets the bytes written so far. They are copied out since the device ends with this
// call.
BYTES write_bytes(TEAM_HISTORY& history)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(history.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

// Every stored item set to something other than its default.
void populate(TEAM_HISTORY& h)
{
    h.team_id = 12;
    h.fired = 1;
    h.year = 2031;
    h.batting_stats.pa = 6100;  // a line read back with pa 0 derives it
    h.batting_stats.ab = 5400;
    h.batting_stats.h = 1450;
    h.pitching_stats.ip = 1440;
    h.fielding_stats.e = 87;
    h.g = 162;
    h.w = 95;
    h.l = 67;
    h.pos = 1;
    h.pct = 95.0 / 162.0;
    h.gb = -4.5;
    h.streak = -3;
    h.magic_number = 1000;
    TEAM_FINANCES& f = h.finances;
    f.gate_revenue = 51000000;
    f.playoff_revenue = 3000000;
    f.media_revenue = 40000000;
    f.merchandising_revenue = 9000000;
    f.revenue_sharing = -2500000;
    f.cash = 12000000;
    f.player_expenses = 98000000;
    f.staff_expenses = 7000000;
    f.fan_interest = 71;
    f.fan_loyalty = 64;
    f.fan_modifier = -2;
    f.national_media_contract = 25000000;
    f.national_media_contract_expires = 2034;
    f.market = 17;
    f.budget = 110000000;
    f.attendance = 2800000;
    f.cash_from_owner = 4000000;
    f.cash_from_trades = 1500000;
    f.local_media_contract = 18000000;
    f.local_media_contract_expires = 2033;
    f.development_budget = 6000000;
    f.draft_budget = 8000000;
    f.draft_signing_spent = 5200000;
    h.performance_score = 88;
    h.human_managed = 1;
    h.award_mark = 1;
    // The roster count of 3 is relied on twice: the round trip reads index 2 back as 250, and the
    // damaged-input test looks for the 3 in the raw bytes.
    h.add_history_id(101);
    h.add_history_id(102);
    h.add_history_id(250);
    h.best_hitter_id = 101;
    h.best_pitcher_id = 250;
    h.best_rookie_id = 102;
    h.manager_id = 4;
    h.made_playoffs = 1;
    h.won_playoffs = 1;
    h.position_in_division = 1;
    h.playoff_series[0] = {7, 1, 3, 1};
    h.playoff_series[1] = {9, 2, 4, 3};
    h.league_id = 100;
    h.sub_league_id = 1;
    h.division_id = 2;
    h.name.set("Harbor City");
    h.nickname.set("Gulls");
    h.abbr.set("HC");
    h.person_role = 2;
}

// The saved versions are initialised when the fixture is constructed, before SetUp changes
// anything. TearDown also runs after a failed ASSERT, so a test can set teams_file_version without
// passing it on to the next one.
class TeamHistoryRecord : public ::testing::Test {
protected:
    void SetUp() override { fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION; }
    void TearDown() override
    {
        teams_file_version = saved_version;
        fielding_stats_record_version = saved_fielding_version;
    }
    int32_t saved_version = teams_file_version;
    int32_t saved_fielding_version = fielding_stats_record_version;
};

TEST_F(TeamHistoryRecord, PopulatedRoundTripIsByteIdentical)
{
    // 33 lies above the highest threshold in the header, 16 for the staff job, so the record
    // carries all the optional trailing items.
    teams_file_version = 33;
    TEAM_HISTORY original;
    populate(original);
    BYTES first = write_bytes(original);

    MEMORY_DEVICE device(first.data(), int32_t(first.size()));
    TEAM_HISTORY copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    // Nothing may be left over: a reader that misses a stored item at the end could return true
    // and still leave bytes here.
    EXPECT_EQ(device.remaining(), 0);
    BYTES second = write_bytes(copy);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(second[i], first[i]) << "byte " << i;

    EXPECT_EQ(copy.history_ids.count, 3);
    EXPECT_EQ(copy.get_history_id(2), 250);
    EXPECT_EQ(copy.playoff_series[1].opponent_wins, 3);
    EXPECT_STREQ(copy.nickname.c_str(), "Gulls");
    EXPECT_EQ(copy.finances.draft_signing_spent, 5200000);
    EXPECT_EQ(copy.person_role, 2);
}

TEST_F(TeamHistoryRecord, UnstoredFinanceItemsReadBackAsZero)
{
    teams_file_version = 33;
    TEAM_HISTORY original;
    populate(original);
    // These values are nonzero in the original only, so a zero in the copy shows that the bytes
    // did not carry the item.
    original.finances.other_revenue = 1;
    original.finances.stadium_expenses = 2;
    original.finances.ticket_price = 12.5;
    original.finances.previous_balance = 3;
    original.finances.owner_expectation = 4;
    original.finances.scouting_budget = 5;
    original.finances.scouting_international = 6;
    BYTES bytes = write_bytes(original);

    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    TEAM_HISTORY copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    EXPECT_EQ(copy.finances.other_revenue, 0);
    EXPECT_EQ(copy.finances.stadium_expenses, 0);
    EXPECT_EQ(copy.finances.ticket_price, 0.0);
    EXPECT_EQ(copy.finances.previous_balance, 0);
    EXPECT_EQ(copy.finances.owner_expectation, 0);
    EXPECT_EQ(copy.finances.scouting_budget, 0);
    EXPECT_EQ(copy.finances.scouting_international, 0);
}

// Older team files lack the trailing items; reading stops where their
// record ends and writing again gives the current layout.
TEST_F(TeamHistoryRecord, OlderVersionsLackTheTrailingItems)
{
    // The last 29 bytes are two cash items (8), the local media items and development budget (12),
    // the draft budget (4), the signing money (4) and person_role (1). Version 12 has the first 20
    // of them, so 29 - 20 = 9 are cut. Versions 14 and 15 both lack just the role, which starts at
    // 16.
    struct CASE {
        int32_t version;
        size_t missing_bytes;  // cut from the end of a current record
    } cases[] = {{10, 29}, {11, 21}, {12, 9}, {13, 5}, {14, 1}, {15, 1}, {16, 0}};

    teams_file_version = 33;
    TEAM_HISTORY original;
    populate(original);
    const BYTES current = write_bytes(original);

    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        BYTES old(current.begin(), current.end() - long(c.missing_bytes));
        teams_file_version = c.version;
        MEMORY_DEVICE device(old.data(), int32_t(old.size()));
        TEAM_HISTORY copy;
        ASSERT_TRUE(copy.get_from_data_device(&device));
        EXPECT_EQ(device.remaining(), 0);
        const TEAM_FINANCES& f = copy.finances;
        // Nonzero stands for "was read", since populate sets these items and a fresh object has
        // them at 0. Comparing with the version checks both presence and absence.
        EXPECT_EQ(f.cash_from_owner != 0, c.version >= 11);
        EXPECT_EQ(f.cash_from_trades != 0, c.version >= 11);
        EXPECT_EQ(f.local_media_contract != 0, c.version >= 12);
        EXPECT_EQ(f.local_media_contract_expires != 0, c.version >= 12);
        EXPECT_EQ(f.development_budget != 0, c.version >= 12);
        EXPECT_EQ(f.draft_budget != 0, c.version >= 13);
        EXPECT_EQ(f.draft_signing_spent != 0, c.version >= 14);
        EXPECT_EQ(copy.person_role != 0, c.version >= 16);
        EXPECT_STREQ(copy.abbr.c_str(), "HC");

        teams_file_version = 33;
        BYTES rewritten = write_bytes(copy);
        EXPECT_EQ(rewritten.size(), current.size());
        // std::equal looks at old.size() bytes, so the older record must be an exact prefix of the
        // rewritten one.
        EXPECT_TRUE(std::equal(old.begin(), old.end(), rewritten.begin()));
    }
}

TEST_F(TeamHistoryRecord, EmptySeasonWritesZeroSeriesAndABareRosterCount)
{
    teams_file_version = 33;
    TEAM_HISTORY empty;
    TEAM_HISTORY with_roster;
    with_roster.add_history_id(5);
    with_roster.add_history_id(6);
    BYTES a = write_bytes(empty);
    BYTES b = write_bytes(with_roster);
    EXPECT_EQ(b.size(), a.size() + 8);

    // The ten series entries sit right before the placement ids and the
    // three empty texts: 3 x 4 + 3 x 4 bytes, then the trailing 29.
    const size_t series_end = a.size() - 29 - 12 - 12;
    // series_end is unsigned, so a smaller value would make series_end - 80 wrap round. The 80 is
    // ten entries of 4 + 2 + 1 + 1 bytes.
    ASSERT_GE(series_end, 80u);
    for (size_t i = series_end - 80; i < series_end; ++i)
        EXPECT_EQ(a[i], 0) << i;
}

TEST_F(TeamHistoryRecord, TruncatedOrDamagedInputFailsCleanly)
{
    teams_file_version = 33;
    TEAM_HISTORY original;
    populate(original);
    const BYTES bytes = write_bytes(original);

    // The last item is one byte, so every shorter prefix lacks something.
    for (size_t n = 0; n < bytes.size(); ++n) {
        MEMORY_DEVICE device(bytes.data(), int32_t(n));
        TEAM_HISTORY copy;
        EXPECT_FALSE(copy.get_from_data_device(&device)) << n;
        EXPECT_EQ(device.error, 1) << n;
    }

    // The roster count follows 4 + 1 + 4 bytes of identity, the three
    // statistics lines, the standings (28 bytes), four revenues, the score
    // and two marks, four more money items.
    TEAM_HISTORY probe;
    probe.add_history_id(1);
    MEMORY_DEVICE lines;
    // Writing the statistics lines alone measures their length instead of fixing it in the test.
    // This holds while a default line is as long as a filled one.
    probe.batting_stats.put_to_data_device(&lines);
    probe.pitching_stats.put_to_data_device(&lines);
    probe.fielding_stats.put_to_data_device(&lines);
    const size_t count_at = 9 + size_t(lines.size()) + 28 + 16 + 4 + 16;
    int32_t stored = 0;
    std::memcpy(&stored, bytes.data() + count_at, 4);
    // Finding populate's three ids here proves the offset sum before the loop overwrites that
    // place.
    ASSERT_EQ(stored, 3);
    // One negative count and two far beyond the data. At 4 bytes an id, 1 << 28 asks for
    // 1073741824 bytes, which still fits an int32_t; INT32_MAX times 4 does not.
    for (int32_t bad : {-1, 1 << 28, INT32_MAX}) {
        BYTES damaged = bytes;
        std::memcpy(damaged.data() + count_at, &bad, 4);
        MEMORY_DEVICE device(damaged.data(), int32_t(damaged.size()));
        TEAM_HISTORY copy;
        EXPECT_FALSE(copy.get_from_data_device(&device)) << bad;
        // The count has to be refused before an id is added.
        EXPECT_EQ(copy.history_ids.count, 0);
    }
}

// The database looks for the user's custom data folder when it is built.
void register_custom_data_folder()
{
    const char* home = std::getenv("DUVA_HOME");
    std::filesystem::path base = std::string(home && home[0] ? home : "/tmp") + "/team_history";
    std::filesystem::create_directories(base / "stats");
    FOLDER folder;
    folder.set_path_if_exists(base.c_str());
    add_path_macro("$MYCUSTDATA", &folder);
}

TEST(TeamHistoryPlacement, ComesFromTheTeamAndItsDivision)
{
    register_custom_data_folder();
    DATABASE database("Test.lg");
    DATABASE* saved = current_database;
    // The TEAM_HISTORY constructor looks its team up in current_database, so this must be set
    // before placed and unknown are built.
    current_database = &database;
    database.world = new WORLD(nullptr);
    database.world->database = &database;
    LEAGUE* league = new LEAGUE;
    league->league_id = 100;
    for (int s = 0; s < 2; ++s) {
        SUB_LEAGUE* sub_league = new SUB_LEAGUE;
        for (int d = 0; d < 3; ++d)
            sub_league->divisions.add(new DIVISION);
        league->sub_leagues.add(sub_league);
    }
    database.world->leagues.add(league);
    // The id is entered before the team exists, counting on add_team to number the first team 1,
    // which the ASSERT below confirms. The test sets the league and sub-league on the team but the
    // division only through this list.
    league->get_division(1, 2)->add_team_id(1);
    TEAM* team = new TEAM("Harbor City", "HC", "Gulls");
    team->league_id = 100;
    team->sub_league_id = 1;
    database.add_team(team);
    ASSERT_EQ(team->team_id, 1);

    TEAM_HISTORY placed(1);
    EXPECT_EQ(placed.league_id, 100);
    EXPECT_EQ(placed.sub_league_id, 1);
    EXPECT_EQ(placed.division_id, 2);

    TEAM_HISTORY unknown(7);
    EXPECT_EQ(unknown.team_id, 7);
    EXPECT_EQ(unknown.league_id, 0);
    EXPECT_EQ(unknown.division_id, 0);

    current_database = saved;
}

}  // namespace
