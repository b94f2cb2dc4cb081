/*
 * Checks how an ASSOCIATION is written, read back and repaired, and how it passes its rules on to
 * its member leagues. The record tests build an association with the helpers below, turn it into
 * bytes with write_association, and read those bytes back whole, cut short or reduced to an older
 * layout. Reading takes a world version and a league version, which together decide which fields
 * the record holds. The tests that need real leagues use the AssociationWorld fixture, which makes
 * a small world the current database because members are stored as ids and looked up there. The
 * last test replaces league and team ids through a change map.
 */
#include "model/world/association.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league_event.h"
#include "model/league/league_version.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/world.h"

namespace {

// Returns a copy of the bytes, so the result stays valid after the device is gone. A failed write
// is reported but does not stop the calling test.
std::vector<uint8_t> write_association(ASSOCIATION& association)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(association.put_to_data_device(&device));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

// winner holds a team id in a running series but a year in a history entry, so callers pass 2029
// or 2030 there. The other values describe one consistent result: 4 to 2 after six games of a best
// of seven.
PLAYOFF_SERIES* make_series(int32_t a, int32_t b, int32_t winner)
{
    auto* series = new PLAYOFF_SERIES;
    series->team_id0 = a;
    series->team_id1 = b;
    series->winner = winner;
    series->best_of = 7;
    series->played = 6;
    series->round = 2;
    series->result0 = 4;
    series->result1 = 2;
    series->finished = 1;
    return series;
}

// sub_league, division, position and wildcard get the different values 1 to 4, so that two of them
// swapped in the record would be noticed.
PLAYOFF_SLOT* make_slot(int32_t league_id, int16_t seed)
{
    auto* slot = new PLAYOFF_SLOT;
    slot->league_id = league_id;
    slot->seed = seed;
    slot->sub_league = 1;
    slot->division = 2;
    slot->position = 3;
    slot->wildcard = 4;
    slot->bye = 1;
    return slot;
}

// Every field away from its default, lists empty.
void fill_fields(ASSOCIATION& a)
{
    a.association_id = 3;
    a.name.set("Global Baseball");
    a.abbreviation.set("GB");
    // The ids are stored directly because add_league drops an id that names no league, and the
    // record tests have no world to look them up in.
    a.leagues = {4, 9};
    a.disable_playoffs = 0;
    a.generate_draft_rounds = 12;
    a.reserve_roster_limit = 31;
    a.disable_refuse_assignment = 1;
    a.shared_rule5_draft = 1;
    a.rules_minor_league_options = 1;
    a.shared_amateur_draft = 1;
    a.rules_fa_compensation = 1;
    a.rules_active_roster_limit = 26;
    a.rules_secondary_roster_limit = 40;
    a.rules_expanded_roster_limit = 28;
    a.rules_min_service_days = 172;
    a.rules_waiver_period_length = 3;
    a.rules_dfa_period_length = 7;
    // Free-agency years must not be below the arbitration years set next: reading resets such
    // arbitration years to 0, and the round trip would no longer give equal bytes. The champion
    // and the postseason flag below stay within their accepted values for the same reason.
    a.rules_fa_minimum_years = 6;
    a.rules_salary_arbitration_minimum_years = 3;
    a.rules_minor_league_fa_minimum_years = 5;
    a.rules_amateur_draft_rounds = 20;
    a.foreign_limit_base = 1;
    a.rules_foreigner_pitcher_limit = 2;
    a.rules_foreigner_hitter_limit = 3;
    a.rules_foreigner_limit = -1;
    a.draft_date.set_date(6, 2030, 10);
    a.rule5_date.set_date(12, 2030, 2);
    // The last of the fifty entries is set here, while the other arrays change their first one, so
    // both ends of the stored arrays are covered.
    a.series_length[49] = 9;
    a.round_names[0].set("Semis");
    a.playoff_rounds = 3;
    a.playoff_mode = 2;
    a.current_round = 1;
    a.wild_cards = 2;
    a.roster_age_minimum = 5;
    a.champion_id = 77;
    a.postseason_roster_rules = 1;
    a.roster_age_maximum = 6;
    a.playoffs_running = 1;
    a.qualifying_mode = 2;
    a.series_format[0] = 1;
    a.matchup_mode[0] = 1;
    a.deleted = 1;
    a.draft_pool_reveal_days = 14;
    a.disabled_list_length = 10;
    a.later_round_matchups = 1;
    a.wildcards_seeded_lowest = 1;
}

// What has to hold after reading a record that ends with the core fields: everything else keeps
// the value a new association has, such as playoffs off and a first round of best of 5.
void expect_defaults_after_rules(const ASSOCIATION& a)
{
    EXPECT_EQ(a.disable_playoffs, 1);
    EXPECT_EQ(a.rules_active_roster_limit, 0);
    EXPECT_EQ(a.shared_amateur_draft, 0);
    EXPECT_EQ(a.series_length[0], 5);
    EXPECT_STREQ(a.round_names[0].c_str(), "Round 1");
    EXPECT_EQ(a.champion_id, 0);
    EXPECT_FALSE(a.draft_date.is_set());
    EXPECT_EQ(a.series.count, 0);
}

// The first round is best of 5 and the later ones checked here best of 7. Round names count from 1
// while the array counts from 0, so index 49 is "Round 50". Records from older versions rely on
// these values for the fields they lack.
TEST(Association, NewAssociationDefaults)
{
    ASSOCIATION a;
    EXPECT_TRUE(a.name.is_empty());
    EXPECT_EQ(a.disable_playoffs, 1);
    EXPECT_EQ(a.series_length[0], 5);
    EXPECT_EQ(a.series_length[1], 7);
    EXPECT_EQ(a.series_length[49], 7);
    EXPECT_EQ(a.series_format[0], 3);
    EXPECT_EQ(a.series_format[49], 3);
    EXPECT_EQ(a.matchup_mode[0], 0);
    EXPECT_STREQ(a.round_names[0].c_str(), "Round 1");
    EXPECT_STREQ(a.round_names[49].c_str(), "Round 50");
    EXPECT_EQ(a.champion_id, 0);
    EXPECT_EQ(a.rules_active_roster_limit, 0);
    EXPECT_EQ(a.slot_table[511][9][1].bye, 0);
}

TEST(Association, RoundTripKeepsEveryStoredField)
{
    ASSOCIATION a;
    fill_fields(a);
    a.series.add(make_series(10, 11, 10));
    // For a history entry the third argument is the year, here 2029, not a winning team.
    a.playoff_history.add(make_series(20, 21, 2029));
    a.slots.add(make_slot(4, 1));
    a.slots.add(make_slot(9, 2));
    std::vector<uint8_t> bytes = write_association(a);

    MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSOCIATION b;
    // 71 and 73 are the world and league versions; with them the reader expects the full layout
    // that put_to_data_device writes. An exact fit, with nothing remaining, shows that reader and
    // writer agree on the length.
    ASSERT_TRUE(b.get_from_data_device(&device, 71, 73));
    EXPECT_EQ(device.remaining(), 0);
    // Written again, the copy gives the same bytes.
    EXPECT_EQ(write_association(b), bytes);
    EXPECT_STREQ(b.name.c_str(), "Global Baseball");
    EXPECT_EQ(b.leagues, (std::vector<int32_t>{4, 9}));
    EXPECT_EQ(b.rules_foreigner_limit, -1);
    EXPECT_EQ(b.wildcards_seeded_lowest, 1);
    ASSERT_EQ(b.series.count, 1);
    // PTRARRAY hands back untyped pointers, so the cast has to name the type that was added to
    // this list.
    const auto* s = static_cast<const PLAYOFF_SERIES*>(b.series.get(0));
    EXPECT_EQ(s->team_id0, 10);
    EXPECT_EQ(s->result1, 2);
    ASSERT_EQ(b.slots.count, 2);
    const auto* slot = static_cast<const PLAYOFF_SLOT*>(b.slots.get(1));
    EXPECT_EQ(slot->league_id, 9);
    EXPECT_EQ(slot->seed, 2);
    EXPECT_EQ(slot->wildcard, 4);
    EXPECT_EQ(slot->bye, 1);
    ASSERT_EQ(b.playoff_history.count, 1);
    EXPECT_EQ(static_cast<const PLAYOFF_SERIES*>(b.playoff_history.get(0))->winner, 2029);
}

TEST(Association, SeriesAndSlotsTakeTheirFixedSizes)
{
    ASSOCIATION a;
    // The lists' counts are already part of the empty record, so each element added grows it by
    // just its own size. A series takes 18 bytes, six single bytes and three ids of four, so two
    // take 36; the slot brings it to 47, which makes 11 for a slot.
    size_t empty = write_association(a).size();
    a.series.add(make_series(1, 2, 0));
    EXPECT_EQ(write_association(a).size(), empty + 18);
    a.playoff_history.add(make_series(1, 2, 2030));
    EXPECT_EQ(write_association(a).size(), empty + 36);
    a.slots.add(make_slot(1, 1));
    EXPECT_EQ(write_association(a).size(), empty + 47);

    // The series form: six bytes, then the three team ids.
    ASSOCIATION one;
    // The first team id has four different bytes, which shows the byte order: it is stored low
    // byte first as 4, 3, 2, 1. The pattern below starts with the list's count of one in four
    // bytes, then the six single bytes of the series, then this id.
    one.series.add(make_series(0x01020304, 5, 6));
    std::vector<uint8_t> bytes = write_association(one);
    // The series list follows the second stored byte; find it by its count.
    std::vector<uint8_t> expected = {1, 0, 0, 0, 7, 1, 6, 4, 2, 2, 4, 3, 2, 1};
    auto it = std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end());
    EXPECT_NE(it, bytes.end());
}

TEST(Association, WorldVersion52HoldsOnlyTheCoreFields)
{
    // The record is written by hand because put_to_data_device produces only the newest layout.
    // The order matters: id, name, abbreviation, the number of leagues, their ids, and then the
    // two closing bytes.
    MEMORY_DEVICE device;
    write_long(&device, 2);
    KELM_STRING("Old").put_to_data_device(&device);
    KELM_STRING("OD").put_to_data_device(&device);
    write_long(&device, 2);
    write_long(&device, 5);
    write_long(&device, 6);
    write_char(&device, uint8_t{1});   // deleted
    write_char(&device, uint8_t{21});  // draft_pool_reveal_days
    // Writing left the position at the end of the data; the reader has to start from the
    // beginning.
    device.seek(0, false);

    ASSOCIATION a;
    ASSERT_TRUE(a.get_from_data_device(&device, 52, 73));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(a.association_id, 2);
    EXPECT_STREQ(a.abbreviation.c_str(), "OD");
    EXPECT_EQ(a.leagues, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(a.deleted, 1);
    EXPECT_EQ(a.draft_pool_reveal_days, 21);
    expect_defaults_after_rules(a);
}

// The newest record cut down to an older layout: the playoff set-up (items
// 19 to 22, here without slots) and the tail fields after the two bytes
// that every version has.
std::vector<uint8_t> older_layout(const std::vector<uint8_t>& newest, int32_t world, int32_t league)
{
    // 209 bytes, which holds only while the slot list is empty. A source association with slots
    // would have a longer block, and the cut below would remove the wrong bytes.
    const size_t playoff_setup = 1 + 4 + 200 + 4;
    size_t tail_kept = 0;  // bytes of items 25 to 28 kept; the history is empty
    // Each version adds to the tail: 55 the disabled list length, 56 the history, which is just a
    // four-byte count when empty, 57 the later round matchups and 59 the wildcard seeding. World
    // 56 therefore keeps 1 + 4 = 5 bytes, and 58 keeps the same 9 as 57.
    if (world >= 55)
        tail_kept += 1;
    if (world >= 56)
        tail_kept += 4;
    if (world >= 57)
        tail_kept += 4;
    if (world >= 59)
        tail_kept += 1;
    // The full tail is 1 + 4 + 4 + 1 = 10 bytes. Right before it stand the two bytes found in
    // every version, the deleted flag and the reveal days.
    size_t tail_start = newest.size() - 10;
    std::vector<uint8_t> bytes(newest.begin(), newest.begin() + static_cast<long>(tail_start - 2));
    // The playoff set-up ends directly before those two bytes, so at this point it is the end of
    // the copy and can be cut off. This has to happen before the two bytes and the kept tail are
    // appended.
    if (league < 54)
        bytes.resize(bytes.size() - playoff_setup);
    bytes.insert(bytes.end(), newest.begin() + static_cast<long>(tail_start - 2),
                 newest.begin() + static_cast<long>(tail_start + tail_kept));
    return bytes;
}

TEST(Association, VersionGates)
{
    ASSOCIATION source;
    fill_fields(source);
    std::vector<uint8_t> newest = write_association(source);

    struct CASE {
        int32_t world;
        int32_t league;
        bool has_playoff_setup;
        uint8_t disabled_list_length;
        int32_t later_round_matchups;
        uint8_t wildcards_seeded_lowest;
    };
    // The two versions act separately: the league version decides about the playoff set-up from 54
    // on, the world version about the tail. The row 55/53 proves it, with a disabled list length
    // but no playoff set-up. Fields missing from the record must read as the defaults, for example
    // series format 3.
    const CASE cases[] = {
        {53, 53, false, 0, 0, 0}, {53, 54, true, 0, 0, 0},  {55, 53, false, 10, 0, 0},
        {56, 54, true, 10, 0, 0}, {57, 54, true, 10, 1, 0}, {58, 54, true, 10, 1, 0},
        {59, 54, true, 10, 1, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.league));
        std::vector<uint8_t> bytes = older_layout(newest, c.world, c.league);
        MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
        ASSOCIATION a;
        ASSERT_TRUE(a.get_from_data_device(&device, c.world, c.league));
        // Nothing left over means the reader skipped exactly the fields this version lacks;
        // reading one too many would fail, one too few would leave bytes behind.
        EXPECT_EQ(device.remaining(), 0);
        // Items every version 53 record has.
        EXPECT_EQ(a.disable_playoffs, 0);
        EXPECT_EQ(a.rules_amateur_draft_rounds, 20);
        EXPECT_EQ(a.champion_id, 77);
        EXPECT_EQ(a.roster_age_maximum, 6);
        // Items after the gated block are read in their place.
        EXPECT_EQ(a.deleted, 1);
        EXPECT_EQ(a.draft_pool_reveal_days, 14);
        EXPECT_EQ(a.qualifying_mode, c.has_playoff_setup ? 2 : 0);
        EXPECT_EQ(a.playoffs_running, c.has_playoff_setup ? 1 : 0);
        EXPECT_EQ(a.series_format[0], c.has_playoff_setup ? 1 : 3);
        EXPECT_EQ(a.matchup_mode[0], c.has_playoff_setup ? 1 : 0);
        EXPECT_EQ(a.disabled_list_length, c.disabled_list_length);
        EXPECT_EQ(a.later_round_matchups, c.later_round_matchups);
        EXPECT_EQ(a.wildcards_seeded_lowest, c.wildcards_seeded_lowest);
    }
}

TEST(Association, ReadingRepairsOutOfRangeValues)
{
    ASSOCIATION source;
    // Three values a reader must not take over: arbitration years above the free-agency years (4
    // against 3), a negative champion and a postseason flag that is neither 0 nor 1. Each is
    // replaced by 0 and the read still succeeds, while the valid 3 free-agency years stay.
    source.rules_fa_minimum_years = 3;
    source.rules_salary_arbitration_minimum_years = 4;
    source.champion_id = -5;
    source.postseason_roster_rules = 7;
    std::vector<uint8_t> bytes = write_association(source);
    MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSOCIATION a;
    ASSERT_TRUE(a.get_from_data_device(&device, 71, 73));
    EXPECT_EQ(a.rules_fa_minimum_years, 3);
    EXPECT_EQ(a.rules_salary_arbitration_minimum_years, 0);
    EXPECT_EQ(a.champion_id, 0);
    EXPECT_EQ(a.postseason_roster_rules, 0);

    // The boundary: arbitration years equal to the free-agency years are kept when read. This is
    // one more than set_association_rule accepts, which requires them to be lower.
    ASSOCIATION equal;
    equal.rules_fa_minimum_years = 3;
    equal.rules_salary_arbitration_minimum_years = 3;
    equal.postseason_roster_rules = 1;
    bytes = write_association(equal);
    MEMORY_DEVICE device2(bytes.data(), static_cast<int32_t>(bytes.size()));
    // The same object is read into a second time, so the zeros left by the first read must be
    // overwritten with the stored 3 and 1.
    ASSERT_TRUE(a.get_from_data_device(&device2, 71, 73));
    EXPECT_EQ(a.rules_salary_arbitration_minimum_years, 3);
    EXPECT_EQ(a.postseason_roster_rules, 1);
}

TEST(Association, DamagedRecordsFailCleanly)
{
    ASSOCIATION source;
    fill_fields(source);
    // One entry in each list makes some of the cuts below fall inside a series, a history entry
    // and a slot, not only between plain fields.
    source.series.add(make_series(1, 2, 0));
    source.playoff_history.add(make_series(1, 2, 2030));
    source.slots.add(make_slot(4, 1));
    std::vector<uint8_t> bytes = write_association(source);
    // Tries each shorter length, from no bytes at all to one byte missing. Every one must return
    // false and leave an error on the device, so a caller can notice the damage either way. The
    // full length is left out because it is valid.
    for (size_t n = 0; n < bytes.size(); ++n) {
        MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(n));
        ASSOCIATION a;
        EXPECT_FALSE(a.get_from_data_device(&device, 71, 73)) << n;
        EXPECT_NE(device.error, 0) << n;
    }

    // Absurd and negative counts are refused before anything is allocated.
    for (int32_t count : {-1, 1 << 30}) {
        MEMORY_DEVICE device;
        write_long(&device, 1);
        KELM_STRING().put_to_data_device(&device);
        KELM_STRING().put_to_data_device(&device);
        write_long(&device, count);
        write_long(&device, 0);
        device.seek(0, false);
        ASSOCIATION a;
        EXPECT_FALSE(a.get_from_data_device(&device, 71, 73)) << count;
        EXPECT_NE(device.error, 0);
        EXPECT_TRUE(a.leagues.empty());
    }
}

// A world with two leagues in the current database.
class AssociationWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept so that TearDown can put it back; the global must not go on pointing at a database
        // that dies with the fixture.
        saved_database = current_database;
        database.world = new WORLD(&database);
        current_database = &database;
        // Today is 10 April 2030, nine days after the leagues start. The pool date test depends on
        // it: a date that has passed moves to 11 April.
        world().current_date.set_date(4, 2030, 10);
        for (int32_t id : {1, 2}) {
            auto* league = new LEAGUE;
            league->league_id = id;
            league->abbr.set(id == 1 ? "AL" : "NL");
            league->start_date.set_date(4, 2030, 1);
            world().leagues.add(league);
        }
        // The association stands by itself and is not added to the world. The tests fill its
        // leagues either through add_league or directly, and the sync works from that list alone.
        association.association_id = 1;
        association.abbreviation.set("MLB");
    }
    void TearDown() override { current_database = saved_database; }

    WORLD& world() { return *database.world; }
    // The lookup is dereferenced without a check, so use it only with the id of a league already
    // in the world.
    LEAGUE& league(int32_t id) { return *world().get_league(id); }
    // The year is fixed at 2030, the season the leagues start in. The type matters to the callers:
    // only regular season games count towards the roster expansion date.
    void add_game(int32_t league_id, int month, int day, int16_t type)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->home_team = 1;
        game->away_team = 2;
        game->month = static_cast<uint8_t>(month);
        game->day = static_cast<uint8_t>(day);
        game->year = 2030;
        game->game_type = type;
        world().scheduled_games.add(game);
    }
    // Counts instead of finding, because find_event gives back a single event and would not show a
    // duplicate. Empty places in the list are skipped.
    int32_t count_events(int32_t league_id, int32_t type)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < world().league_events.count; ++i) {
            const auto* e = static_cast<const LEAGUE_EVENT*>(world().league_events.get(i));
            if (e && e->league_id == league_id && e->type == type)
                ++n;
        }
        return n;
    }

    DATABASE database{"Test.lg"};
    DATABASE* saved_database = nullptr;
    ASSOCIATION association;
};

TEST_F(AssociationWorld, AddAndRemoveLeagues)
{
    association.add_league(1);
    // An id without a league is ignored, so the list ends up as 1, 2 and not 1, 99, 2. Joining
    // also marks the league itself and its four drafts with the association's id, which the checks
    // below follow one by one.
    association.add_league(99);  // names no league
    association.add_league(2);
    EXPECT_EQ(association.leagues, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(association.has_league(2));
    EXPECT_FALSE(association.has_league(99));
    EXPECT_EQ(association.get_first_league(), &league(1));
    EXPECT_EQ(league(1).association_id, 1);
    EXPECT_EQ(league(1).amateur_draft->association_id, 1);
    EXPECT_EQ(league(1).inaugural_draft->association_id, 1);
    EXPECT_EQ(league(1).free_agent_draft->association_id, 1);
    EXPECT_EQ(league(1).rule5_draft->association_id, 1);

    // Putting the id in directly gets round the check in add_league. get_leagues then returns two
    // leagues for three ids, leaving out the one that names nothing.
    association.leagues.push_back(42);  // skipped by the queries
    PTRARRAY list;
    association.get_leagues(&list);
    EXPECT_EQ(list.count, 2);

    // The playoffs are set up as if under way, since removing a member has to discard them: series
    // and slots may refer to the league that leaves.
    association.disable_playoffs = 0;
    association.champion_id = 9;
    association.series.add(make_series(1, 2, 0));
    association.slots.add(make_slot(1, 1));
    // Only league 1 is taken out and loses its marks, on the drafts too. The unresolved 42 stays
    // in the list, and league 2 still belongs to the association.
    association.remove_league(1);
    EXPECT_EQ(association.leagues, (std::vector<int32_t>{2, 42}));
    EXPECT_EQ(league(1).association_id, 0);
    EXPECT_EQ(league(1).amateur_draft->association_id, 0);
    EXPECT_EQ(league(1).rule5_draft->association_id, 0);
    EXPECT_EQ(league(2).association_id, 1);
    EXPECT_EQ(association.disable_playoffs, 1);
    EXPECT_EQ(association.series.count, 0);
    EXPECT_EQ(association.slots.count, 0);
    EXPECT_EQ(association.champion_id, 0);

    // An unknown league still resets the playoffs.
    association.disable_playoffs = 0;
    association.series.add(make_series(1, 2, 0));
    association.remove_league(77);
    EXPECT_EQ(association.leagues, (std::vector<int32_t>{2, 42}));
    EXPECT_EQ(association.disable_playoffs, 1);
    EXPECT_EQ(association.series.count, 0);
}

TEST_F(AssociationWorld, CountsTeamsAsListed)
{
    auto* sub = new SUB_LEAGUE;
    auto* division = new DIVISION;
    // Only ids are added and no teams are created, so a count that looked the teams up would find
    // fewer than three.
    division->add_team_id(5);
    division->add_team_id(6);
    division->add_team_id(7);  // counted without resolving
    sub->divisions.add(division);
    league(1).sub_leagues.add(sub);
    // League 1 brings three teams, league 2 has no sub-leagues and brings none, and 8 names no
    // league and is passed over: 3 + 0 = 3. The argument of the league's own count_teams is a
    // sub-league index, and an index without a sub-league gives 0.
    association.leagues = {1, 2, 8};
    EXPECT_EQ(association.count_teams(), 3);
    EXPECT_EQ(league(1).count_teams(0), 3);
    EXPECT_EQ(league(1).count_teams(1), 0);
}

TEST_F(AssociationWorld, SyncCopiesTheRules)
{
    fill_fields(association);
    // fill_fields leaves id 3 and leagues 4 and 9 behind; they are replaced so that the
    // association points at the two leagues of this world.
    association.association_id = 1;
    association.leagues = {1, 2};
    // League 2 has a minor league; league 1 a feeder only.
    auto* minor = new LEAGUE;
    minor->league_id = 3;
    minor->parent_league_id = 2;
    world().leagues.add(minor);
    // A feeder also has a parent, but its feeding_league_id sets it apart from a minor league.
    // This decides the reserve roster below: league 1, with only a feeder, gets the 31, while
    // league 2, with a real minor league, keeps 0.
    auto* feeder = new LEAGUE;
    feeder->league_id = 4;
    feeder->parent_league_id = 1;
    feeder->feeding_league_id = 1;
    world().leagues.add(feeder);
    // The first two values differ from the association's 172 and 10, so an unwanted copy would
    // show in the checks at the end.
    league(1).rules_min_service_days = 100;
    league(1).dl_minimum_days = 15;
    league(1).playoffs_disabled = 0;

    association.sync_league_rules();
    for (int32_t id : {1, 2}) {
        SCOPED_TRACE(id);
        LEAGUE& l = league(id);
        EXPECT_EQ(l.rules_active_roster_limit, 26);
        EXPECT_EQ(l.rules_expanded_roster_limit, 28);
        EXPECT_EQ(l.foreign_limit_by_team_nation, 1);
        EXPECT_EQ(l.rules_foreigner_limit, -1);
        EXPECT_EQ(l.rules_foreigner_hitter_limit, 3);
        EXPECT_EQ(l.rules_foreigner_pitcher_limit, 2);
        EXPECT_EQ(l.refuse_assignment_disabled, 1);
        EXPECT_EQ(l.rules_dfa_period_length, 7);
        EXPECT_EQ(l.rules_minor_league_fa_minimum_years, 5);
        EXPECT_TRUE(l.draft_date.equals(association.draft_date));
        EXPECT_TRUE(l.rule_5_draft_date.equals(association.rule5_date));
        EXPECT_EQ(l.rules_amateur_draft_rounds, 20);
        EXPECT_EQ(l.draft_generate_rounds, 12);
        EXPECT_EQ(l.draft_pool_reveal_days, 14);
        EXPECT_EQ(l.amateur_draft->association_id, 1);
        EXPECT_EQ(l.rule5_draft->association_id, 1);
    }
    EXPECT_EQ(league(1).reserve_roster_limit, 31);
    EXPECT_EQ(league(2).reserve_roster_limit, 0);
    // Not copied.
    EXPECT_EQ(league(1).rules_min_service_days, 100);
    EXPECT_EQ(league(1).dl_minimum_days, 15);
    EXPECT_EQ(league(1).playoffs_disabled, 0);
}

TEST_F(AssociationWorld, SyncSetsTheRosterExpansionOnce)
{
    association.leagues = {1};
    association.rules_expanded_roster_limit = 40;
    // The date lies four fifths into the regular season. From 1 April to the last game on 30 April
    // are 29 days; 29 / 5 is 5 in whole numbers, which leaves 24 days and gives 25 April. Had the
    // playoff game of 30 September counted, the span would be 182 days and the date would fall in
    // August.
    add_game(1, 4, 30, GAME_TYPE_REGULAR_SEASON);  // 29 days after the start
    add_game(1, 9, 30, GAME_TYPE_PLAYOFF);         // not counted
    association.sync_league_rules();
    // 1 April + 29 - 29/5 days.
    EXPECT_EQ(league(1).roster_expand_date.month, 4);
    EXPECT_EQ(league(1).roster_expand_date.day, 25);
    ASSERT_EQ(count_events(1, LEAGUE_EVENT_ROSTER_EXPANSION), 1);
    const LEAGUE_EVENT* event = world().find_event(1, LEAGUE_EVENT_ROSTER_EXPANSION);
    // This event carries the league's abbreviation, unlike the shared drafts, which carry the
    // association's.
    EXPECT_STREQ(event->name.c_str(), "AL Roster Expansion");
    EXPECT_TRUE(event->start_date.equals(league(1).roster_expand_date));

    // A second sync finds the event already there and must not add another, since the sync may run
    // after any change of the rules.
    association.sync_league_rules();
    EXPECT_EQ(count_events(1, LEAGUE_EVENT_ROSTER_EXPANSION), 1);

    // Without an expanded roster the postseason roster rule has nothing to refer to, so the sync
    // clears it in the member.
    association.rules_expanded_roster_limit = 0;
    league(1).postseason_roster_rules = 1;
    association.sync_league_rules();
    EXPECT_EQ(league(1).postseason_roster_rules, 0);
}

TEST_F(AssociationWorld, SyncNamesTheDraftEvents)
{
    association.leagues = {1};
    association.shared_amateur_draft = 1;
    association.shared_rule5_draft = 1;
    association.draft_date.set_date(6, 2030, 10);
    association.draft_pool_reveal_days = 30;
    association.rule5_date.set_date(12, 2030, 5);
    // The events start on a date that differs from the association's draft dates, so the checks
    // can tell whether the sync really moved them.
    CALENDAR_DATE later;
    later.set_date(5, 2030, 1);
    world().add_event(later, LEAGUE_EVENT_FIRST_YEAR_DRAFT, 1, "First-Year Player Draft");
    world().add_event(later, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, 1, "First-Year Player Draft Pool Is Published");
    world().add_event(later, LEAGUE_EVENT_RULE_5_DRAFT, 1, "Rule-5 Draft");
    world().add_event(world().current_date, LEAGUE_EVENT_INAUGURAL_DRAFT, 1, "Inaugural Draft");
    world().add_event(later, LEAGUE_EVENT_FREE_AGENT_DRAFT, 1, "Free Agent Draft");
    // A leftover id of another association. Once the drafts are no longer shared, the second sync
    // has to clear it to 0.
    league(1).free_agent_draft->association_id = 5;

    association.sync_league_rules();
    // These pointers are used again after the second sync, so the sync has to change the events in
    // place; deleting and creating them anew would leave the pointers dangling.
    const LEAGUE_EVENT* draft = world().find_event(1, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    const LEAGUE_EVENT* pool = world().find_event(1, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED);
    EXPECT_STREQ(draft->name.c_str(), "MLB First-Year Player Draft");
    EXPECT_TRUE(draft->start_date.equals(association.draft_date));
    EXPECT_STREQ(pool->name.c_str(), "MLB First-Year Player Draft Pool Is Published");
    // 30 days before the draft on 10 June is 11 May, as May has 31 days.
    EXPECT_EQ(pool->start_date.month, 5);
    EXPECT_EQ(pool->start_date.day, 11);
    EXPECT_STREQ(world().find_event(1, LEAGUE_EVENT_INAUGURAL_DRAFT)->name.c_str(), "MLB Inaugural Draft");
    EXPECT_STREQ(world().find_event(1, LEAGUE_EVENT_FREE_AGENT_DRAFT)->name.c_str(), "MLB Free Agent Draft");
    const LEAGUE_EVENT* rule5 = world().find_event(1, LEAGUE_EVENT_RULE_5_DRAFT);
    EXPECT_STREQ(rule5->name.c_str(), "MLB Rule-5 Draft");
    EXPECT_TRUE(rule5->start_date.equals(association.rule5_date));
    // Sharing a draft also switches it on in the member, so the league cannot be left without the
    // draft it shares.
    EXPECT_EQ(league(1).rules_amateur_draft, 1);
    EXPECT_EQ(league(1).rules_rule_5, 1);

    // Ending the sharing takes the association's abbreviation off the names again and releases the
    // drafts, but the events keep the dates they were given.
    association.shared_amateur_draft = 0;
    association.shared_rule5_draft = 0;
    association.sync_league_rules();
    EXPECT_STREQ(draft->name.c_str(), "First-Year Player Draft");
    EXPECT_STREQ(pool->name.c_str(), "First-Year Player Draft Pool Is Published");
    EXPECT_EQ(pool->start_date.day, 11);  // dates unchanged
    EXPECT_STREQ(world().find_event(1, LEAGUE_EVENT_INAUGURAL_DRAFT)->name.c_str(), "Inaugural Draft");
    EXPECT_STREQ(world().find_event(1, LEAGUE_EVENT_FREE_AGENT_DRAFT)->name.c_str(), "Free Agent Draft");
    EXPECT_STREQ(rule5->name.c_str(), "Rule-5 Draft");
    EXPECT_EQ(league(1).free_agent_draft->association_id, 0);
    EXPECT_EQ(league(1).rule5_draft->association_id, 0);
}

TEST_F(AssociationWorld, PassedPoolDateMovesToTomorrowUnlessPublished)
{
    association.leagues = {1};
    association.shared_amateur_draft = 1;
    association.draft_date.set_date(5, 2030, 1);
    association.draft_pool_reveal_days = 30;  // 1 April, before today
    // Both events begin on 1 May, so the pool event has to move in either pass. Their names play
    // no part in this test.
    CALENDAR_DATE later;
    later.set_date(5, 2030, 1);
    world().add_event(later, LEAGUE_EVENT_FIRST_YEAR_DRAFT, 1, "x");
    world().add_event(later, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, 1, "y");
    const LEAGUE_EVENT* pool = world().find_event(1, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED);

    // The draft on 1 May less 30 days gives 1 April, already past on 10 April. An unpublished pool
    // moves to tomorrow, 11 April; a published one keeps the computed date. The second pass finds
    // the event on 11 April and has to bring it back to 1 April, so it cannot pass on a leftover
    // value.
    for (uint8_t published : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(published);
        league(1).show_draft_pool = published;
        association.sync_league_rules();
        EXPECT_EQ(pool->start_date.month, 4);
        EXPECT_EQ(pool->start_date.day, published ? 1 : 11);
    }
}

TEST(Association, RemapIdsReplacesOnlyMatchingIds)
{
    ASSOCIATION a;
    a.leagues = {1, 2};
    a.slots.add(make_slot(2, 1));
    a.series.add(make_series(10, 11, 10));
    a.playoff_history.add(make_series(10, 12, 2029));
    a.champion_id = 11;
    ID_CHANGE_MAP map;
    // A pair is kind, new id, old id: league 2 becomes 5. The kind keeps league and team ids apart
    // even where the numbers are equal, and an id without a pair, such as league 1 or team 12,
    // stays as it is.
    map.add_pair(ID_KIND_LEAGUE, 5, 2);
    map.add_pair(ID_KIND_LEAGUE, 6, 2);  // the first pair wins
    map.add_pair(ID_KIND_TEAM, 20, 10);
    map.add_pair(ID_KIND_TEAM, 21, 11);
    // This pair would turn 2029 into 2222 if the history's winner were treated like that of a
    // running series. There it is a year, so only the two team ids of a history entry are
    // replaced.
    map.add_pair(ID_KIND_TEAM, 2222, 2029);  // a year is not a team id
    a.remap_ids(&map);

    EXPECT_EQ(a.leagues, (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(static_cast<const PLAYOFF_SLOT*>(a.slots.get(0))->league_id, 5);
    const auto* s = static_cast<const PLAYOFF_SERIES*>(a.series.get(0));
    EXPECT_EQ(s->team_id0, 20);
    EXPECT_EQ(s->team_id1, 21);
    // In a running series the winner is a team id and follows the map, 10 to 20, just like the
    // champion, 11 to 21.
    EXPECT_EQ(s->winner, 20);
    EXPECT_EQ(a.champion_id, 21);
    const auto* h = static_cast<const PLAYOFF_SERIES*>(a.playoff_history.get(0));
    EXPECT_EQ(h->team_id0, 20);
    EXPECT_EQ(h->team_id1, 12);
    EXPECT_EQ(h->winner, 2029);

    // A null map is accepted and changes nothing.
    a.remap_ids(nullptr);
    EXPECT_EQ(a.champion_id, 21);
}

}  // namespace
