/*
 * Tests a draft's stored form, its pick lookups, its id renumbering and the sort order of picks.
 * Stored-form tests run on memory devices: bytes_of writes a draft with the current writer, while
 * stored_draft builds a record by hand for a chosen league version, so the reader is also checked
 * against a layout its own writer did not produce. fill supplies the populated draft that the
 * round trip and the renumbering share. Tests that touch the globals current_database or
 * loaded_league_version save the old value and put it back before they end, since later tests run
 * in the same process.
 */
#include "model/transactions/draft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league_version.h"
#include "model/team/team.h"
#include "platform/list_order.h"

namespace {

// The swap flag is set before the write because it governs the byte order of what is written. The
// bytes are copied out, since the device is gone when the function returns.
std::vector<uint8_t> bytes_of(DRAFT& draft, bool swap = false)
{
    MEMORY_DEVICE device;
    device.swap = swap;
    EXPECT_TRUE(draft.put_to_data_device(&device));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

void add_pick(PTRARRAY* list, int32_t round, int32_t pick_in_round, int32_t team_id, uint8_t supplemental = 0)
{
    list->add(new DRAFT_PICK{round, pick_in_round, team_id, supplemental});
}

// A draft with something in every stored field and list.
void fill(DRAFT* draft)
{
    draft->current_round = 2;
    draft->rounds = 40;
    draft->reserved_1 = 7;
    // The largest value 16 unsigned bits can hold; read as a signed short it would come back as
    // -1.
    draft->reserved_2 = 65535;
    draft->current_pick = 3;
    draft->started = 1;
    draft->finished = 0;
    draft->draft_type = DRAFT_TYPE_INAUGURAL;
    draft->serpentine = 1;
    draft->in_supplemental_round = 1;
    draft->supplemental_index = 2;
    draft->reserved.set_a(0, 0, 11);
    // With the cell set above, this marks both ends of the 200 by 300 table, so a wrong row length
    // or a short read shows up.
    draft->reserved.set_a(199, 299, -4);
    draft->reserved.table_b[0][0] = 5;
    // The last cell of table_b that is stored: 199 rows of 10 make the 1990 values in the record.
    draft->reserved.table_b[198][9] = 6;
    draft->league_id = 9;
    draft->association_id = 12;
    add_pick(&draft->picks, 1, 1, 4);
    add_pick(&draft->picks, 1, 2, 5, 1);
    add_pick(&draft->picks, 2, 1, 4);
    draft->compensation_picks.add(new COMPENSATION_PICK{6, 1500});
    draft->compensation_picks.add(new COMPENSATION_PICK{7, 0});
    draft->pick_transfers.add(new PICK_TRANSFER{4, 0, 3, 1, 0});
    add_pick(&draft->extra_picks, 2, 4, 5, 1);
}

TEST(Draft, ConstructedEmpty)
{
    DRAFT draft;
    EXPECT_TRUE(draft.name.is_empty());
    EXPECT_EQ(draft.current_round, 0);
    EXPECT_EQ(draft.rounds, 0);
    EXPECT_EQ(draft.draft_type, DRAFT_TYPE_FIRST_YEAR);
    EXPECT_EQ(draft.serpentine, 0);
    EXPECT_EQ(draft.league_id, 0);
    EXPECT_EQ(draft.association_id, 0);
    EXPECT_EQ(draft.last_drafted_player_id, 0);
    // One sum covers the five lists, as it is zero only when each of them is empty.
    EXPECT_EQ(draft.picks.count + draft.compensation_picks.count + draft.pick_transfers.count +
                  draft.extra_picks.count + draft.eligible_players.count,
              0);
    EXPECT_EQ(draft.reserved.get_a(5, 5), 0);
    // Checked after the get_a above on purpose: reading a cell of an unset table gives 0 without
    // allocating the table.
    EXPECT_TRUE(draft.reserved.table_a.empty());
}

TEST(Draft, StoredFormRoundTripsInBothByteOrders)
{
    for (bool swap : {false, true}) {
        SCOPED_TRACE(swap);
        DRAFT draft;
        fill(&draft);
        std::vector<uint8_t> bytes = bytes_of(draft, swap);
        // name, 5 shorts, 2 bytes, 3 longs; 3 picks; tables; 2 compensation
        // picks; 7 longs, 4 bytes, 1 long; 1 transfer; 1 extra pick; association.
        size_t expected = 4 + 10 + 2 + 12 + 4 + 3 * 13 + 60000 * 4 + 1990 * 4 + 4 + 2 * 8 + 28 + 4 + 4 + 4 + 12 +
                          4 + 13 + 4;
        // A pick takes 13 bytes (three longs and a byte) and each list has a 4-byte count before
        // it, which comes to 248124 bytes here. The size is the same in both byte orders.
        EXPECT_EQ(bytes.size(), expected);

        MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
        device.swap = swap;
        DRAFT copy;
        copy.reserved.table_b[199][3] = 8;  // row 200 is never stored
        add_pick(&copy.picks, 9, 9, 9);       // replaced by the read
        ASSERT_TRUE(copy.get_from_data_device(&device, LEAGUE_RECORD_VERSION));
        EXPECT_EQ(device.remaining(), 0);
        // Writing the copy again compares every stored field at once. The checks that follow look
        // at single values, because a field that the writer left out would be missing from both
        // byte strings and go unnoticed here.
        EXPECT_EQ(bytes_of(copy, swap), bytes);
        EXPECT_EQ(copy.reserved.table_b[199][3], 8);
        EXPECT_EQ(copy.reserved.get_a(199, 299), -4);
        EXPECT_EQ(copy.picks.count, 3);
        EXPECT_EQ(copy.association_id, 12);
        EXPECT_EQ(copy.supplemental_index, 2);
        EXPECT_EQ(copy.reserved_2, 65535);
    }
}

TEST(Draft, SwappedTableValuesAreBigEndian)
{
    DRAFT draft;
    // Four different bytes make the order visible: swapped, the value starts with 01 at offset 32
    // and ends with 04 at offset 35.
    draft.reserved.set_a(0, 0, 0x01020304);
    std::vector<uint8_t> bytes = bytes_of(draft, true);
    // The table starts after the name, header fields and the empty pick list.
    size_t table = 4 + 10 + 2 + 12 + 4;
    EXPECT_EQ(bytes[table], 0x01);
    EXPECT_EQ(bytes[table + 3], 0x04);
}

// A stored draft written field by field as a file of the given league
// version has it.
std::vector<uint8_t> stored_draft(int32_t version)
{
    MEMORY_DEVICE d;
    KELM_STRING name;
    name.put_to_data_device(&d);
    write_short(&d, 2);      // current_round
    write_short(&d, 5);      // rounds
    write_ushort(&d, 0);
    write_ushort(&d, 0);
    write_short(&d, 3);      // current_pick
    write_char(&d, uint8_t{1});
    write_char(&d, uint8_t{0});
    write_long(&d, 1);       // serpentine
    write_long(&d, 2);       // draft_type
    write_long(&d, 9);       // league_id
    write_long(&d, 2);
    for (int32_t pick = 1; pick <= 2; ++pick) {
        write_long(&d, 1);
        write_long(&d, pick);
        // Pick 1 goes to team 4 and pick 2 to team 5.
        write_long(&d, 3 + pick);
        // From version 47 a pick carries a supplemental byte, set here for the second pick only,
        // so two picks take 26 bytes instead of 24.
        if (version >= 47)
            write_char(&d, uint8_t(pick == 2));
    }
    for (int32_t i = 0; i < 60000 + 1990; ++i)
        write_long(&d, 0);
    write_long(&d, 1);
    write_long(&d, 6);
    write_long(&d, 1500);
    for (int i = 0; i < 7; ++i)
        write_long(&d, 99);  // read and ignored
    for (int i = 0; i < 3; ++i)
        write_char(&d, uint8_t{99});
    // The fourth byte of the group is in_supplemental_round; the long after it is
    // supplemental_index, and the next long is the count of pick transfers.
    write_char(&d, uint8_t{1});
    write_long(&d, 1);
    write_long(&d, 1);
    write_long(&d, 4);
    write_long(&d, 0);
    write_short(&d, 3);
    write_char(&d, uint8_t{1});
    write_char(&d, uint8_t{0});
    // The list of extra picks exists from version 27. Its records run team, round, pick, unlike
    // the main picks, which run round, pick, team; the three different values 5, 2, 4 reveal a
    // mix-up.
    if (version >= 27) {
        write_long(&d, 1);
        write_long(&d, 5);   // team first
        write_long(&d, 2);
        write_long(&d, 4);
        if (version >= 47)
            write_char(&d, uint8_t{0});
    }
    if (version >= 53)
        write_long(&d, 12);
    return std::vector<uint8_t>(d.data(), d.data() + d.size());
}

TEST(Draft, OlderLeagueVersionsLackLaterFields)
{
    struct CASE {
        int32_t version;
        int32_t extra_picks;
        uint8_t second_pick_supplemental;
        uint8_t extra_pick_supplemental;
        int32_t association_id;
    };
    // The versions stand on both sides of each change of layout: 26 and 27, 46 and 47, 52 and 53.
    // Before 47 no supplemental byte is stored, and the reader then fills in 0 for a main pick but
    // 1 for an extra pick.
    const CASE cases[] = {
        {26, 0, 0, 0, 0},
        {27, 1, 0, 1, 0},
        {46, 1, 0, 1, 0},
        {47, 1, 1, 0, 0},
        {52, 1, 1, 0, 0},
        {53, 1, 1, 0, 12},
        {73, 1, 1, 0, 12},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        std::vector<uint8_t> bytes = stored_draft(c.version);
        MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
        DRAFT draft;
        // A leftover value the read must replace: versions before 53 store no association, and the
        // expected result is 0, not 77.
        draft.association_id = 77;
        ASSERT_TRUE(draft.get_from_data_device(&device, c.version));
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(draft.draft_type, DRAFT_TYPE_EXPANSION);
        EXPECT_EQ(draft.serpentine, 1);
        EXPECT_EQ(draft.league_id, 9);
        ASSERT_EQ(draft.picks.count, 2);
        EXPECT_EQ(draft.find_pick(1, 1)->supplemental, 0);
        EXPECT_EQ(draft.find_pick(1, 2)->supplemental, c.second_pick_supplemental);
        ASSERT_EQ(draft.extra_picks.count, c.extra_picks);
        if (c.extra_picks) {
            const DRAFT_PICK* extra = static_cast<DRAFT_PICK*>(draft.extra_picks.get(0));
            EXPECT_EQ(extra->team_id, 5);
            EXPECT_EQ(extra->round, 2);
            EXPECT_EQ(extra->pick_in_round, 4);
            EXPECT_EQ(extra->supplemental, c.extra_pick_supplemental);
        }
        EXPECT_EQ(draft.association_id, c.association_id);
        EXPECT_EQ(draft.in_supplemental_round, 1);
        ASSERT_EQ(draft.pick_transfers.count, 1);
        EXPECT_EQ(static_cast<PICK_TRANSFER*>(draft.pick_transfers.get(0))->any_pick, 1);
    }
}

TEST(Draft, VirtualReaderFollowsTheLoadedLeagueVersion)
{
    std::vector<uint8_t> bytes = stored_draft(46);
    MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
    int32_t saved = loaded_league_version;
    loaded_league_version = 46;
    DRAFT draft;
    // EXPECT rather than ASSERT, because an ASSERT that fails would return at once and leave
    // loaded_league_version at 46 for the tests that follow.
    EXPECT_TRUE(draft.get_from_data_device(&device));
    loaded_league_version = saved;
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(draft.extra_picks.count, 1);
}

TEST(Draft, DamagedRecordsFailCleanly)
{
    std::vector<uint8_t> good = stored_draft(73);
    // Offset 28: the name, five shorts, two bytes and three longs come before the pick count.
    const size_t pick_count_at = 4 + 10 + 2 + 12;
    struct CASE {
        const char* what;
        size_t keep;          // bytes kept from the good record
        int32_t pick_count;   // written over the pick count
    };
    // The third case stops 1000 bytes, or 250 values, into the first table. The fourth drops the
    // association, the extra pick and half of that list's 4-byte count.
    const CASE cases[] = {
        {"absurd pick count", good.size(), 0x40000000},
        {"negative pick count", good.size(), -1},
        {"ends inside the table", pick_count_at + 4 + 26 + 1000, 2},
        {"ends inside the last count", good.size() - 4 - 13 - 2, 2},
        {"empty", 0, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(c.keep));
        // The empty record has no room for a count, so nothing is written over it.
        if (bytes.size() >= pick_count_at + 4) {
            MEMORY_DEVICE patch;
            write_long(&patch, c.pick_count);
            std::copy(patch.data(), patch.data() + 4, bytes.begin() + static_cast<long>(pick_count_at));
        }
        MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
        DRAFT draft;
        EXPECT_FALSE(draft.get_from_data_device(&device, 73));
    }
}

TEST(Draft, CurrentPickAndRoundCounts)
{
    DRAFT draft;
    add_pick(&draft.picks, 1, 1, 4);
    add_pick(&draft.picks, 1, 2, 5);
    add_pick(&draft.picks, 1, 3, 4, 1);
    add_pick(&draft.picks, 2, 1, 6);
    add_pick(&draft.picks, 2, 2, 4);
    add_pick(&draft.picks, 3, 1, 4);

    draft.current_round = 1;
    draft.current_pick = 2;
    EXPECT_EQ(draft.get_current_team_id(), 5);
    // Round 1 has no pick 7, and a pick that cannot be found gives team 0.
    draft.current_pick = 7;
    EXPECT_EQ(draft.get_current_team_id(), 0);
    EXPECT_EQ(draft.find_pick(2, 3), nullptr);

    // Without compensation picks the display round 2 is round 1 again.
    EXPECT_EQ(draft.count_picks_in_round(2, true), 3);
    draft.compensation_picks.add(new COMPENSATION_PICK{8, 1200});
    draft.compensation_picks.add(new COMPENSATION_PICK{9, 1100});
    struct CASE {
        int32_t round;
        bool display;
        int32_t count;
    };
    // Display numbering puts the compensation picks in as round 2 and moves later rounds up by
    // one. Display round 2 therefore counts the two compensation picks, display 3 is round 2 with
    // two picks, and display 4 is round 3 with one.
    const CASE counts[] = {{1, false, 3}, {2, false, 2}, {3, false, 1}, {4, false, 0},
                           {1, true, 3},  {2, true, 2},  {3, true, 2},  {4, true, 1}};
    for (const CASE& c : counts)
        EXPECT_EQ(draft.count_picks_in_round(c.round, c.display), c.count) << c.round << " " << c.display;
    EXPECT_EQ(draft.count_team_picks_in_round(4, 1), 1);  // the supplemental pick does not count
    EXPECT_EQ(draft.count_team_picks_in_round(4, 2), 1);
    EXPECT_EQ(draft.count_team_picks_in_round(7, 1), 0);

    EXPECT_EQ(draft.get_pick_team_id(1, 2, true), 5);  // not in the supplemental round
    draft.in_supplemental_round = 1;
    // The index counts from 1, so 2 means the second compensation pick, team 9. While the
    // supplemental round runs, current_pick, still 7, is not used.
    draft.supplemental_index = 2;
    EXPECT_EQ(draft.get_current_team_id(), 9);
    EXPECT_EQ(draft.get_pick_team_id(1, 1, true), 8);
    EXPECT_EQ(draft.get_pick_team_id(1, 3, true), 0);
    // Without the flag the ordinary pick is looked up even during the supplemental round.
    EXPECT_EQ(draft.get_pick_team_id(1, 2, false), 5);
    draft.supplemental_index = 3;
    EXPECT_EQ(draft.get_current_team_id(), 0);
    // Both 3, one past the two compensation picks, and 0, below the first, give no team.
    draft.supplemental_index = 0;
    EXPECT_EQ(draft.get_current_team_id(), 0);
}

TEST(Draft, CurrentTeamResolvesInTheCurrentDatabase)
{
    DATABASE database("test");
    for (int i = 0; i < 3; ++i) {
        TEAM* team = new TEAM("Team", "T", "");
        team->team_id = i + 1;
        database.teams.add(team);
    }
    DATABASE* saved = current_database;
    // The global points at a local database, so it must be restored before the test returns.
    current_database = &database;
    DRAFT draft;
    draft.current_round = 1;
    draft.current_pick = 1;
    EXPECT_EQ(draft.get_current_team(), nullptr);  // no pick
    add_pick(&draft.picks, 1, 1, 2);
    EXPECT_EQ(draft.get_current_team(), database.get_team(2));
    // The database holds teams 1 to 3, so a pick owned by team 4 resolves to null.
    static_cast<DRAFT_PICK*>(draft.picks.get(0))->team_id = 4;
    EXPECT_EQ(draft.get_current_team(), nullptr);
    current_database = saved;
}

TEST(Draft, RemapIdsRenumbersLeagueAndTeams)
{
    DRAFT draft;
    fill(&draft);
    ID_CHANGE_MAP map;
    // The new id comes first and the old one second: league 9 becomes 3.
    map.add_pair(ID_KIND_LEAGUE, 3, 9);
    map.add_pair(ID_KIND_TEAM, 40, 4);
    map.add_pair(ID_KIND_TEAM, 60, 6);
    // Old id 0 is given a new id, yet the transfer's to_team_id must stay 0, since 0 stands for no
    // team and is not renumbered.
    map.add_pair(ID_KIND_TEAM, 1, 0);
    map.add_pair(ID_KIND_PLAYER, 50, 5);  // another kind: team 5 stays
    draft.remap_ids(&map);
    EXPECT_EQ(draft.league_id, 3);
    EXPECT_EQ(draft.find_pick(1, 1)->team_id, 40);
    EXPECT_EQ(draft.find_pick(1, 2)->team_id, 5);
    EXPECT_EQ(static_cast<COMPENSATION_PICK*>(draft.compensation_picks.get(0))->team_id, 60);
    EXPECT_EQ(static_cast<COMPENSATION_PICK*>(draft.compensation_picks.get(1))->team_id, 7);
    const PICK_TRANSFER* transfer = static_cast<PICK_TRANSFER*>(draft.pick_transfers.get(0));
    EXPECT_EQ(transfer->from_team_id, 40);
    EXPECT_EQ(transfer->to_team_id, 0);
    EXPECT_EQ(static_cast<DRAFT_PICK*>(draft.extra_picks.get(0))->team_id, 5);

    // A null map leaves the ids as they are.
    draft.remap_ids(nullptr);
    EXPECT_EQ(draft.league_id, 3);
}

// The place is round x 500 + pick: a pick numbered past 500 (a damaged
// file's) counts into the next round, the same place keeps its order.
TEST(DraftPickOrder, PlacesHighestFirstOrEarliestWithTheFlag)
{
    // By team, the places are 1001, 999, 1100, 1001 and 0. Teams 1 and 4 tie and keep their order
    // under either flag.
    std::vector<DRAFT_PICK> picks = {{2, 1, 1, 0}, {1, 499, 2, 0}, {1, 600, 3, 0}, {2, 1, 4, 1}, {0, 0, 5, 0}};
    struct CASE {
        int32_t flag;
        std::vector<int32_t> teams;
    };
    for (const CASE& c : {CASE{0, {3, 1, 4, 2, 5}}, CASE{1, {5, 2, 1, 4, 3}}}) {
        // The pointers are gathered afresh for each flag, so the tie is judged from the original
        // order and not from the previous sort.
        std::vector<DRAFT_PICK*> list;
        for (DRAFT_PICK& pick : picks)
            list.push_back(&pick);
        sort_list(&list, compare_draft_picks_by_place, c.flag);
        std::vector<int32_t> teams;
        for (const DRAFT_PICK* pick : list)
            teams.push_back(pick->team_id);
        EXPECT_EQ(teams, c.teams) << "flag " << c.flag;
    }
}

}  // namespace
