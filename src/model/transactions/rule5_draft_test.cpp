/*
 * Tests the stored form of a Rule 5 draft record and its pick lookups. fill() sets up a draft with
 * two teams picking in two rounds, and bytes_of() serialises it. The tests read those bytes back
 * through a MEMORY_DEVICE, whole, shortened or with a patched pick count. The expected size is
 * added up from constants here, so a change of layout fails the round trip. One test changes the
 * global loaded_data_version and must restore it for whatever runs next.
 */
#include "model/transactions/rule5_draft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/id_change_map.h"

namespace {

// Returns a copy because the device is local and its buffer ends with it. A failed write is
// reported but does not stop the test, so the bytes written so far still come back.
std::vector<uint8_t> bytes_of(RULE5_DRAFT& draft)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(draft.put_to_data_device(&device));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

void add_pick(RULE5_DRAFT* draft, int32_t round, int32_t pick_in_round, int32_t team_id)
{
    draft->picks.add(new RULE5_PICK{round, pick_in_round, team_id});
}

void fill(RULE5_DRAFT* draft)
{
    draft->current_round = 2;
    draft->rounds = 4;
    draft->reserved_1 = 1;
    draft->reserved_2 = 2;
    draft->association_id = 6;
    draft->current_pick = 1;
    draft->started = 1;
    draft->finished = 1;
    draft->pick_made_in_round = 1;
    draft->reserved.set_a(3, 4, 5);
    // The highest indices of the table: a writer that stopped a row early would lose this 13.
    draft->reserved.table_b[199][9] = 13;
    draft->league_id = 8;
    // Set to a value other than the default 0, so the round trip can show that it is not stored.
    draft->last_drafted_player_id = -1;
    add_pick(draft, 1, 1, 3);
    add_pick(draft, 1, 2, 4);
    add_pick(draft, 2, 1, 3);
    add_pick(draft, 2, 2, 4);
}

// name, 4 shorts, a byte, a short, 2 bytes, league id, pick count.
constexpr size_t HEADER_SIZE = 4 + 8 + 1 + 2 + 2 + 4 + 4;
// Counted in 4-byte entries: 62000 of them make 248000 bytes.
constexpr size_t TABLES_SIZE = (60000 + 2000) * 4;

TEST(Rule5Draft, ConstructedWithTenRounds)
{
    RULE5_DRAFT draft;
    EXPECT_EQ(draft.rounds, 10);
    EXPECT_EQ(draft.current_round, 0);
    EXPECT_EQ(draft.current_pick, 0);
    EXPECT_EQ(draft.association_id, 0);
    EXPECT_EQ(draft.league_id, 0);
    EXPECT_EQ(draft.last_drafted_player_id, 0);
    EXPECT_EQ(draft.picks.count, 0);
    EXPECT_TRUE(draft.name.is_empty());
}

TEST(Rule5Draft, StoredFormRoundTripsWithAllTableRows)
{
    RULE5_DRAFT draft;
    fill(&draft);
    std::vector<uint8_t> bytes = bytes_of(draft);
    // Each pick takes 12 bytes and the association id the last 4: 25 + 48 + 248000 + 4 = 248077.
    EXPECT_EQ(bytes.size(), HEADER_SIZE + 4 * 12 + TABLES_SIZE + 4);

    MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
    RULE5_DRAFT copy;
    add_pick(&copy, 7, 7, 7);  // replaced by the read
    ASSERT_TRUE(copy.get_from_data_device(&device, RULE5_DRAFT_WRITTEN_DATA_VERSION));
    EXPECT_EQ(device.remaining(), 0);
    // Writing the copy out again compares all stored fields at once, including those without a
    // check of their own below.
    EXPECT_EQ(bytes_of(copy), bytes);
    EXPECT_EQ(copy.reserved.table_b[199][9], 13);  // the last row is stored here
    EXPECT_EQ(copy.reserved.get_a(3, 4), 5);
    EXPECT_EQ(copy.picks.count, 4);
    EXPECT_EQ(copy.association_id, 6);
    EXPECT_EQ(copy.pick_made_in_round, 1);
    // Not stored.
    EXPECT_EQ(copy.last_drafted_player_id, 0);
}

TEST(Rule5Draft, AssociationIdFollowsTheWorldDataVersion)
{
    RULE5_DRAFT draft;
    fill(&draft);
    std::vector<uint8_t> bytes = bytes_of(draft);
    // The association id closes the record, so dropping the last 4 bytes gives the layout read for
    // versions before 54.
    std::vector<uint8_t> without_association(bytes.begin(), bytes.end() - 4);

    struct CASE {
        int32_t data_version;
        const std::vector<uint8_t>* bytes;
        int32_t association_id;
    };
    // 53 and 54 stand on either side of the change; 71 shows that later versions keep the field.
    const CASE cases[] = {{53, &without_association, 0}, {54, &bytes, 6}, {71, &bytes, 6}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.data_version);
        MEMORY_DEVICE device(c.bytes->data(), static_cast<int32_t>(c.bytes->size()));
        RULE5_DRAFT copy;
        // A leftover 99 would show that the reader skipped the field for version 53 without
        // setting it to 0.
        copy.association_id = 99;
        ASSERT_TRUE(copy.get_from_data_device(&device, c.data_version));
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(copy.association_id, c.association_id);
    }

    // The virtual reader takes the version of the world.dat being read; with
    // none it reads what this program writes.
    int32_t saved = loaded_data_version;
    // Only EXPECT checks follow, so a failure still reaches the line that restores the global.
    loaded_data_version = 53;
    MEMORY_DEVICE old_device(without_association.data(), static_cast<int32_t>(without_association.size()));
    RULE5_DRAFT old_copy;
    EXPECT_TRUE(old_copy.get_from_data_device(&old_device));
    EXPECT_EQ(old_device.remaining(), 0);
    loaded_data_version = -1;
    MEMORY_DEVICE new_device(bytes.data(), static_cast<int32_t>(bytes.size()));
    RULE5_DRAFT new_copy;
    EXPECT_TRUE(new_copy.get_from_data_device(&new_device));
    EXPECT_EQ(new_device.remaining(), 0);
    EXPECT_EQ(new_copy.association_id, 6);
    loaded_data_version = saved;
}

TEST(Rule5Draft, DamagedRecordsFailCleanly)
{
    RULE5_DRAFT draft;
    fill(&draft);
    std::vector<uint8_t> good = bytes_of(draft);
    struct CASE {
        const char* what;
        size_t keep;
        int32_t pick_count;
    };
    // The last two rows carry the true count of 4, so only the missing bytes can make them fail.
    // The first two keep the full length, so only the count can.
    const CASE cases[] = {
        {"absurd pick count", good.size(), 0x7FFFFFFF},
        {"negative pick count", good.size(), -3},
        {"ends inside the tables", HEADER_SIZE + 48 + 5000, 4},
        {"ends inside the pick count", HEADER_SIZE - 2, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(c.keep));
        // The last row keeps 23 of the 25 header bytes; patching its count would write past the
        // end of the vector.
        if (bytes.size() >= HEADER_SIZE) {
            MEMORY_DEVICE patch;
            write_long(&patch, c.pick_count);
            // The count is the last header field, at offset 21. Writing it with write_long first
            // gives it the byte order of the record.
            std::copy(patch.data(), patch.data() + 4, bytes.begin() + static_cast<long>(HEADER_SIZE - 4));
        }
        MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
        RULE5_DRAFT copy;
        EXPECT_FALSE(copy.get_from_data_device(&device, RULE5_DRAFT_WRITTEN_DATA_VERSION));
    }
}

TEST(Rule5Draft, CurrentPickAndRemap)
{
    RULE5_DRAFT draft;
    fill(&draft);
    EXPECT_EQ(draft.get_current_team_id(), 3);  // round 2, pick 1
    draft.current_pick = 2;
    EXPECT_EQ(draft.get_current_team_id(), 4);
    // The pick within the round comes first and the round second, the reverse of add_pick().
    EXPECT_EQ(draft.find_pick(2, 1)->team_id, 4);  // pick 2 of round 1
    // Round 2 has two picks, so a third finds no team: id 0 and a null pointer.
    draft.current_pick = 3;
    EXPECT_EQ(draft.get_current_team_id(), 0);
    EXPECT_EQ(draft.get_current_team(), nullptr);

    ID_CHANGE_MAP map;
    // The new id comes before the old one: league 8 becomes 2, and team 3 becomes 30 below. Team 4
    // has no pair and keeps its id.
    map.add_pair(ID_KIND_LEAGUE, 2, 8);
    map.add_pair(ID_KIND_TEAM, 30, 3);
    draft.remap_ids(&map);
    EXPECT_EQ(draft.league_id, 2);
    EXPECT_EQ(draft.find_pick(1, 1)->team_id, 30);
    EXPECT_EQ(draft.find_pick(2, 2)->team_id, 4);
    EXPECT_EQ(draft.association_id, 6);  // not renumbered
}

}  // namespace
