#include "model/team/roster_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "model/player/stat_records.h"
#include "model/team/team.h"

namespace {

// Every list's stamp and the club's, to see which moved.
struct STAMPS {
    uint64_t lists[TEAM_ROSTER_LISTS] = {};
    uint64_t club = 0;
    uint64_t changes = 0;
};

STAMPS stamps_of(const TEAM& team)
{
    STAMPS s;
    for (int list = 0; list < TEAM_ROSTER_LISTS; ++list)
        s.lists[list] = team.rosters.list_stamp(list);
    s.club = team.rosters.club_stamp();
    s.changes = TEAM_ROSTER_TABLE::changes();
    return s;
}

// Each kind of write moves the stamps of the lists it may change, the
// club's and the count of all, and nothing else; a write that leaves the
// slots as they stood moves nothing.
TEST(RosterLists, EveryWriteThatMayChangeAListIsCountedAndNoOther)
{
    TEAM team("City", "CTY", "Nicks");
    team.rosters.set(ROSTER_ALL, 3, 7);
    team.rosters.set(ROSTER_ACTIVE, 3, 7);
    struct CASE {
        const char* what;
        std::function<void()> write;
        std::vector<int> changed;  // the lists whose stamps move
    };
    const CASE cases[] = {
        {"a slot filled", [&] { team.rosters.set(ROSTER_ALL, 10, 8); }, {ROSTER_ALL}},
        {"a slot emptied", [&] { team.rosters.set(ROSTER_ACTIVE, 3, 0); }, {ROSTER_ACTIVE}},
        {"a slot written as it stood", [&] { team.rosters.set(ROSTER_ALL, 3, 7); }, {}},
        {"an empty slot emptied", [&] { team.rosters.set(ROSTER_DL60, 0, 0); }, {}},
        {"a list handed out for writing, even unchanged", [&] { (void)team.rosters.edit(ROSTER_40_MAN); },
         {ROSTER_40_MAN}},
        {"a whole list copied over",
         [&] { std::ranges::copy(team.rosters[ROSTER_ALL], team.rosters.edit(ROSTER_PLAYOFF)); }, {ROSTER_PLAYOFF}},
        {"a writer that changed something", [&] {
             team.rosters.change(ROSTER_INTERNATIONAL, [](int32_t(&slots)[TEAM_ROSTER_SLOTS]) {
                 slots[0] = 9;
                 return true;
             });
         }, {ROSTER_INTERNATIONAL}},
        {"a writer that changed nothing",
         [&] { team.rosters.change(ROSTER_ALL, [](int32_t(&)[TEAM_ROSTER_SLOTS]) { return false; }); }, {}},
        {"every list handed out", [&] { (void)team.rosters.edit_all(); },
         {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN, ROSTER_DL60, ROSTER_PLAYOFF, ROSTER_INTERNATIONAL}},
        {"a listed player taken off every list", [&] { team.remove_id_from_roster_lists(7); },
         {ROSTER_ALL, ROSTER_PLAYOFF}},
        {"an unlisted player taken off every list", [&] { team.remove_id_from_roster_lists(70); }, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const STAMPS before = stamps_of(team);
        c.write();
        const STAMPS after = stamps_of(team);
        for (int list = 0; list < TEAM_ROSTER_LISTS; ++list) {
            const bool changed = std::find(c.changed.begin(), c.changed.end(), list) != c.changed.end();
            EXPECT_EQ(after.lists[list] != before.lists[list], changed) << "list " << list;
            // A new stamp is new everywhere: no list of any club has held it.
            if (changed)
                EXPECT_GT(after.lists[list], before.changes) << "list " << list;
        }
        EXPECT_EQ(after.club != before.club, !c.changed.empty());
        EXPECT_EQ(after.changes != before.changes, !c.changed.empty());
    }
    EXPECT_EQ(team.rosters[ROSTER_INTERNATIONAL][0], 9) << "the writer's change stands";
}

// A list rewritten in place and left as it stood gets its stamp back, and
// the stamps handed out meanwhile are gone; one left otherwise keeps a new
// stamp. Only the rewritten list is looked at.
TEST(RosterLists, ARewriteThatLeavesTheListAsItStoodKeepsItsStamp)
{
    TEAM team("City", "CTY", "Nicks");
    team.rosters.set(ROSTER_ACTIVE, 0, 5);
    team.rosters.set(ROSTER_ACTIVE, 7, 6);
    struct CASE {
        const char* what;
        std::function<void()> write;
        bool stands;
    };
    const CASE cases[] = {
        {"cleared and filled again as it stood",
         [&] {
             std::ranges::fill(team.rosters.edit(ROSTER_ACTIVE), 0);
             team.rosters.set(ROSTER_ACTIVE, 0, 5);
             team.rosters.set(ROSTER_ACTIVE, 7, 6);
         },
         true},
        {"filled again in other slots",
         [&] {
             std::ranges::fill(team.rosters.edit(ROSTER_ACTIVE), 0);
             team.rosters.set(ROSTER_ACTIVE, 0, 6);
             team.rosters.set(ROSTER_ACTIVE, 7, 5);
         },
         false},
        {"a player left out", [&] { team.rosters.set(ROSTER_ACTIVE, 7, 0); }, false},
        {"another list written only", [&] { team.rosters.set(ROSTER_40_MAN, 1, 5); }, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        team.rosters.set(ROSTER_ACTIVE, 0, 5);
        team.rosters.set(ROSTER_ACTIVE, 7, 6);
        const uint64_t before = team.rosters.list_stamp(ROSTER_ACTIVE);
        uint64_t meanwhile = 0;
        {
            TEAM_ROSTER_TABLE::REWRITE rewrite(team.rosters, ROSTER_ACTIVE);
            c.write();
            meanwhile = team.rosters.list_stamp(ROSTER_ACTIVE);
        }
        const uint64_t after = team.rosters.list_stamp(ROSTER_ACTIVE);
        EXPECT_EQ(after == before, c.stands);
        if (!c.stands)
            EXPECT_EQ(after, meanwhile) << "the last stamp handed out names what the list holds";
    }
}

// A record made starts from stamps no other club's list holds, so an answer
// kept for a destroyed club never stands for one made in its place.
TEST(RosterLists, ARecordMadeHoldsNoStampSeenBefore)
{
    const uint64_t before = TEAM_ROSTER_TABLE::changes();
    auto first = std::make_unique<TEAM>("City", "CTY", "Nicks");
    const STAMPS made = stamps_of(*first);
    first.reset();
    TEAM second("City", "CTY", "Nicks");
    const STAMPS remade = stamps_of(second);
    for (int list = 0; list < TEAM_ROSTER_LISTS; ++list) {
        EXPECT_GT(made.lists[list], before) << "list " << list;
        EXPECT_GT(remade.lists[list], made.changes) << "list " << list;
    }
}

// A record read from a file counts each list it reads, even one read as it
// stood; writing the record reads the lists only and leaves them as they
// were.
TEST(RosterLists, AFileReadCountsEveryListItReads)
{
    TEAM team("City", "CTY", "Nicks");
    team.rosters.set(ROSTER_ALL, 0, 4);
    team.rosters.set(ROSTER_ACTIVE, 1, 4);
    team.rosters.set(ROSTER_INTERNATIONAL, 5, 6);
    // Written in the newest layout, read in it.
    const int32_t version = teams_file_version;
    const int32_t fielding_version = fielding_stats_record_version;
    teams_file_version = TEAMS_FILE_VERSION;
    fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
    MEMORY_DEVICE device;
    ASSERT_TRUE(team.put_to_data_device(&device));
    const STAMPS written = stamps_of(team);
    MEMORY_DEVICE copy(device.data(), device.size());
    ASSERT_TRUE(team.get_from_data_device(&copy));
    teams_file_version = version;
    fielding_stats_record_version = fielding_version;
    EXPECT_EQ(copy.remaining(), 0);
    const STAMPS read = stamps_of(team);
    for (int list : {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN, ROSTER_DL60, ROSTER_PLAYOFF, ROSTER_INTERNATIONAL})
        EXPECT_NE(read.lists[list], written.lists[list]) << "list " << list;
    EXPECT_EQ(team.rosters[ROSTER_ALL][0], 4);
    EXPECT_EQ(team.rosters[ROSTER_ACTIVE][1], 4);
    EXPECT_EQ(team.rosters[ROSTER_INTERNATIONAL][5], 6);
}

}  // namespace
