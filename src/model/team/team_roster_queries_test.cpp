#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <iterator>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "model/team/list_redraw.h"
#include "model/team/roster_list_append.h"
#include "model/team/team_test_world.h"
#include "model/world/geography.h"

namespace {

std::vector<int32_t> ids(const PTRARRAY& list)
{
    std::vector<int32_t> result;
    for (int32_t i = 0; i < list.count; ++i)
        result.push_back(static_cast<const PLAYER*>(list.get(i))->id);
    return result;
}

class TeamRosterLists : public TeamTestWorld {};

// The game roster is the active roster, except for a team in a current
// series of a league that plays with playoff rosters and has an expanded
// limit; only the game builder fills game_roster_list, and it clears the
// lineup marks.
TEST_F(TeamRosterLists, GameRosterSwitchesToThePlayoffRosterOnlyInASeries)
{
    TEAM* team = add_team();
    TEAM* other = add_team();
    PLAYER* active = add_player();
    PLAYER* playoff = add_player();
    put(team, ROSTER_ACTIVE, active->id);
    put(team, ROSTER_PLAYOFF, playoff->id);
    active->lineup_mark = playoff->lineup_mark = 1;
    league->postseason_roster_rules = 1;

    struct CASE {
        uint8_t state;
        bool in_series;
        uint16_t expanded;
        int32_t expected;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_REGULAR_SEASON, false, 40, active->id},
        {LEAGUE_STATE_PLAYOFFS, false, 40, active->id},  // out of the series
        {LEAGUE_STATE_PLAYOFFS, true, 40, playoff->id},
        {LEAGUE_STATE_PLAYOFFS, true, 0, active->id},  // no expanded limit
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        league->rules_expanded_roster_limit = c.expanded;
        league->clear_playoff_series();
        if (c.in_series)
            start_series(team, other);
        team->player_list.remove_all();
        team->build_game_roster();
        ASSERT_EQ(team->game_roster_list.count, 1);
        EXPECT_EQ(static_cast<PLAYER*>(team->game_roster_list.get(0))->id, c.expected) << int(c.state);
        EXPECT_EQ(team->player_list.count, 0);
        EXPECT_EQ(database->get_player(c.expected)->lineup_mark, 0);
        team->build_active_list(true);
        EXPECT_EQ(ids(team->player_list), std::vector<int32_t>{active->id});
    }
}

TEST_F(TeamRosterLists, ActiveLimitWithAndWithoutExpandedRosters)
{
    TEAM* team = add_team();
    league->rules_active_roster_limit = 25;
    league->rules_expanded_roster_limit = 40;
    fill(team, ROSTER_ACTIVE, 25);
    EXPECT_FALSE(team->is_active_roster_over_limit());
    fill(team, ROSTER_ACTIVE, 1);
    EXPECT_TRUE(team->is_active_roster_over_limit());
    fill(team, ROSTER_ACTIVE, 4);
    league->rosters_expanded = 1;
    EXPECT_FALSE(team->is_active_roster_over_limit());  // 30 of 40
    league->rules_active_roster_limit = 0;
    league->rosters_expanded = 0;
    EXPECT_FALSE(team->is_active_roster_over_limit());  // no limit
}

// A player on the 60-day list of a farm team's farm team is on the
// organisation's list: no reserve of the top team. Deleted players count by
// id but are never listed.
TEST_F(TeamRosterLists, ReservesSkipTheWholeOrganisationsDisabledList)
{
    TEAM* top = add_team();
    TEAM* farm = add_team();
    TEAM* farm_of_farm = add_team();
    top->affiliates[2] = farm->team_id;
    farm->affiliates[0] = farm_of_farm->team_id;
    PLAYER* hurt = add_player();
    PLAYER* reserve = add_player();
    PLAYER* active = add_player();
    PLAYER* gone = add_player();
    for (PLAYER* p : {hurt, reserve, active, gone})
        put(top, ROSTER_ALL, p->id);
    put(top, ROSTER_ACTIVE, active->id);
    put(farm_of_farm, ROSTER_DL60, hurt->id);
    database->players.data[gone->id - 1] = nullptr;  // a deleted player's empty entry
    delete gone;

    EXPECT_TRUE(top->is_on_60_day_dl(hurt->id, false));
    EXPECT_FALSE(top->is_on_60_day_dl(hurt->id, true));
    EXPECT_EQ(top->count_reserve_roster(), 2);  // reserve and the deleted id
    top->build_reserve_list();
    EXPECT_EQ(ids(top->player_list), std::vector<int32_t>{reserve->id});
}

TEST_F(TeamRosterLists, OrganisationListsTheComplexOnceAndLast)
{
    TEAM* top = add_team();
    TEAM* farm_a = add_team();
    TEAM* farm_b = add_team();
    top->affiliates[5] = farm_a->team_id;
    top->affiliates[1] = farm_b->team_id;
    PLAYER* own = add_player();
    PLAYER* a = add_player();
    PLAYER* b = add_player();
    PLAYER* complex = add_player();
    PLAYER* farm_complex = add_player();
    put(top, ROSTER_ALL, own->id);
    put(farm_a, ROSTER_ALL, a->id);
    put(farm_b, ROSTER_ALL, b->id);
    put(top, ROSTER_INTERNATIONAL, complex->id);
    put(farm_a, ROSTER_INTERNATIONAL, farm_complex->id);

    top->build_organization_list(true);
    EXPECT_EQ(ids(top->player_list), (std::vector<int32_t>{own->id, b->id, a->id, complex->id}));
    top->build_organization_list(false);
    EXPECT_EQ(ids(top->player_list), (std::vector<int32_t>{own->id, b->id, a->id}));
    top->build_affiliates_list();
    EXPECT_EQ(ids(top->player_list), (std::vector<int32_t>{b->id, a->id}));
}

// The affiliate slots are empty only with no id in any of them: an id of any
// value in any slot (the first, the last, either side of where the pass
// reads four at a time) makes them not empty, and a club named in any slot
// alone is drawn into the organisation list.
TEST_F(TeamRosterLists, AnyIdInAnyAffiliateSlotIsSeenAndItsClubDrawn)
{
    TEAM* top = add_team();
    TEAM* farm = add_team();
    PLAYER* own = add_player();
    PLAYER* down = add_player();
    put(top, ROSTER_ALL, own->id);
    put(farm, ROSTER_ALL, down->id);
    EXPECT_TRUE(affiliate_slots_empty(*top));
    top->build_organization_list(false);
    EXPECT_EQ(ids(top->player_list), std::vector<int32_t>{own->id});

    const int32_t awkward[] = {1, -1, 256, 65536, 1 << 24, INT32_MIN, INT32_MAX};
    for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot) {
        for (int32_t id : awkward) {
            top->affiliates[slot] = id;
            EXPECT_FALSE(affiliate_slots_empty(*top)) << "slot " << slot << " id " << id;
        }
        top->affiliates[slot] = farm->team_id;
        top->build_organization_list(false);
        EXPECT_EQ(ids(top->player_list), (std::vector<int32_t>{own->id, down->id})) << "slot " << slot;
        top->affiliates[slot] = 0;
        EXPECT_TRUE(affiliate_slots_empty(*top)) << "slot " << slot;
    }
}

// A list is drawn in slot order whichever slots hold its players: the first
// and last slot, both sides of every block of eight, lone ids far apart, ids
// that name nobody (0, negative, beyond the database) and a repeated id.
TEST_F(TeamRosterLists, AListIsDrawnInSlotOrderWhereverItsPlayersStand)
{
    TEAM* team = add_team();
    std::vector<PLAYER*> players;
    for (int i = 0; i < 12; ++i)
        players.push_back(add_player());
    struct CASE {
        std::vector<int> slots;  // slot of each player in turn
    };
    const CASE cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7}},
        {{7, 8, 15, 16, 23, 24, 191, 192, 199}},
        {{199, 0, 100, 57}},
        {{63, 64, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139}},
        {{}},
    };
    for (const CASE& c : cases) {
        std::ranges::fill(team->rosters.edit(ROSTER_ALL), 0);
        std::vector<std::pair<int, int32_t>> placed;
        for (size_t i = 0; i < c.slots.size(); ++i) {
            team->rosters.set(ROSTER_ALL, c.slots[i], players[i]->id);
            placed.push_back({c.slots[i], players[i]->id});
        }
        // Slots naming nobody are passed over.
        for (int slot : {9, 101, 198})
            if (team->rosters[ROSTER_ALL][slot] == 0)
                team->rosters.set(ROSTER_ALL, slot, slot == 9 ? -3 : slot == 101 ? 100000 : 0);
        std::sort(placed.begin(), placed.end());
        std::vector<int32_t> expected;
        for (const auto& [slot, id] : placed)
            expected.push_back(id);
        team->build_roster_list();
        EXPECT_EQ(ids(team->player_list), expected) << "first slot " << (c.slots.empty() ? -1 : c.slots[0]);
    }
    // A repeated id is drawn at each of its slots.
    std::ranges::fill(team->rosters.edit(ROSTER_ALL), 0);
    team->rosters.set(ROSTER_ALL, 150, players[0]->id);
    team->rosters.set(ROSTER_ALL, 3, players[0]->id);
    team->build_roster_list();
    EXPECT_EQ(ids(team->player_list), (std::vector<int32_t>{players[0]->id, players[0]->id}));
}

// A list drawn onto a working list whose block fills up part way keeps what
// it held and gains every listed player in slot order, and only a drawing
// that clears the lineup marks clears them.
TEST_F(TeamRosterLists, ADrawingPastTheEndOfTheBlockKeepsEveryPlayer)
{
    TEAM* team = add_team();
    std::vector<PLAYER*> players;
    for (int i = 0; i < 40; ++i) {
        players.push_back(add_player());
        team->rosters.set(ROSTER_ALL, i * 5, players.back()->id);
    }
    struct CASE {
        const char* name;
        int16_t grow_step;
        int32_t held;  // items on the list before the drawing
    };
    const CASE cases[] = {
        {"empty, growing by one", 1, 0},
        {"full block, growing by one", 1, 3},
        {"full block, growing by seven", 7, 7},
        {"room for all", 300, 1},
        // Room for a word of 64 slots' players exactly, then less, and one
        // short of it.
        {"room for a word, then less", 65, 1},
        {"room for one less than a word", 64, 1},
    };
    for (const CASE& c : cases) {
        for (bool clear_marks : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (clear_marks ? ", clearing marks" : ""));
            PTRARRAY list(c.grow_step);
            std::vector<int32_t> expected;
            for (int32_t i = 0; i < c.held; ++i) {
                list.add(players[39 - i]);
                expected.push_back(players[39 - i]->id);
            }
            for (PLAYER* p : players) {
                p->lineup_mark = 1;
                expected.push_back(p->id);
            }
            append_roster_players(&list, team->rosters[ROSTER_ALL], clear_marks);
            EXPECT_EQ(ids(list), expected);
            EXPECT_GE(list.capacity, list.count);
            for (PLAYER* p : players)
                EXPECT_EQ(p->lineup_mark, clear_marks ? 0 : 1) << p->id;
        }
    }
    // A word of slots filled whole, drawn onto a block with room for one
    // player fewer than it holds, or for all of them.
    std::ranges::fill(team->rosters.edit(ROSTER_ALL), 0);
    while (players.size() < 64)
        players.push_back(add_player());
    std::vector<int32_t> dense;
    for (int32_t slot = 0; slot < 64; ++slot) {
        team->rosters.set(ROSTER_ALL, slot, players[size_t(slot)]->id);
        dense.push_back(players[size_t(slot)]->id);
    }
    for (int16_t step : {int16_t(64), int16_t(65)}) {
        PTRARRAY list(step);
        list.add(players[0]);
        append_roster_players(&list, team->rosters[ROSTER_ALL], false);
        std::vector<int32_t> expected{players[0]->id};
        expected.insert(expected.end(), dense.begin(), dense.end());
        EXPECT_EQ(ids(list), expected) << "growing by " << step;
        EXPECT_GE(list.capacity, list.count) << "growing by " << step;
    }
}

// A list drawn again, as the day's steps draw each club's lists, gives what
// its slots and the player table hold at that drawing: after a change of
// either the players drawn follow it, the same as a first drawing would.
TEST_F(TeamRosterLists, AListDrawnAgainFollowsItsSlotsAndThePlayerTable)
{
    TEAM* team = add_team();
    std::vector<PLAYER*> players;
    for (int i = 0; i < 6; ++i)
        players.push_back(add_player());
    const auto& slots = team->rosters[ROSTER_ALL];
    // As the table names each filled slot's player, in slot order.
    auto named_now = [&]() {
        std::vector<int32_t> expected;
        for (int32_t id : slots)
            if (id != 0)
                if (const PLAYER* p = database->get_player(id))
                    expected.push_back(p->id);
        return expected;
    };
    PLAYER stand_in;
    stand_in.id = 9999;
    void* const* table_before = nullptr;
    struct {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    } const cases[] = {
        {"nothing", [] {}, [] {}},
        {"a player put in a slot", [&] { team->rosters.set(ROSTER_ALL, 70, players[4]->id); }, [] {}},
        {"a player taken out", [&] { team->rosters.set(ROSTER_ALL, 2, 0); }, [] {}},
        {"two players' slots swapped",
         [&] {
             auto& written = team->rosters.edit(ROSTER_ALL);
             std::swap(written[0], written[130]);
         },
         [] {}},
        {"a listed player's table entry replaced",
         [&] { database->players.data[players[1]->id - 1] = &stand_in; },
         [&] { database->players.data[players[1]->id - 1] = players[1]; }},
        {"a listed player's table entry emptied", [&] { database->players.data[players[0]->id - 1] = nullptr; },
         [&] { database->players.data[players[0]->id - 1] = players[0]; }},
        {"an id beyond the table coming into it", [&] { players.push_back(add_player()); }, [] {}},
        {"the table's block moving", [&] { table_before = database->players.data; }, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ranges::fill(team->rosters.edit(ROSTER_ALL), 0);
        team->rosters.set(ROSTER_ALL, 0, players[0]->id);
        team->rosters.set(ROSTER_ALL, 2, players[1]->id);
        team->rosters.set(ROSTER_ALL, 64, players[2]->id);
        team->rosters.set(ROSTER_ALL, 130, players[3]->id);
        team->rosters.set(ROSTER_ALL, 199, database->players.count + 1);  // nobody yet
        for (int k = 0; k < 2; ++k) {
            team->build_roster_list();
            EXPECT_EQ(ids(team->player_list), named_now());
        }
        c.change();
        if (table_before) {
            // The table moves to another block, its entries the same.
            void** moved = static_cast<void**>(std::malloc(size_t(database->players.capacity) * sizeof(void*)));
            std::copy(table_before, table_before + database->players.capacity, moved);
            database->players.data = moved;
            team->build_roster_list();
            EXPECT_EQ(ids(team->player_list), named_now());
            database->players.data = const_cast<void**>(table_before);
            std::free(moved);
            table_before = nullptr;
        } else {
            team->build_roster_list();
            EXPECT_EQ(ids(team->player_list), named_now());
        }
        c.undo();
        team->build_roster_list();
        EXPECT_EQ(ids(team->player_list), named_now());
    }
    // A filled slot whose entry was empty at the first drawings is drawn
    // once the entry holds a player again.
    std::ranges::fill(team->rosters.edit(ROSTER_ALL), 0);
    team->rosters.set(ROSTER_ALL, 5, players[5]->id);
    team->rosters.set(ROSTER_ALL, 6, players[4]->id);
    database->players.data[players[5]->id - 1] = nullptr;
    team->build_roster_list();
    team->build_roster_list();
    EXPECT_EQ(ids(team->player_list), (std::vector<int32_t>{players[4]->id}));
    database->players.data[players[5]->id - 1] = players[5];
    team->build_roster_list();
    EXPECT_EQ(ids(team->player_list), (std::vector<int32_t>{players[5]->id, players[4]->id}));
    // A drawing given again still clears the lineup marks where it would.
    team->rosters.set(ROSTER_ACTIVE, 3, players[2]->id);
    team->build_active_list(true);
    players[2]->lineup_mark = 1;
    team->build_active_list(true);
    EXPECT_EQ(ids(team->player_list), (std::vector<int32_t>{players[2]->id}));
    EXPECT_EQ(players[2]->lineup_mark, 0);
}

// An organisation's lists drawn again from what the last drawing of each
// team's whole list kept give what a first drawing gives: a change of the
// slots is drawn afresh, and so is a change of the table's length for a list
// with an id that named no place, and a table shorter than the drawing read;
// a change of anything else (the team's other lists, a listed player's entry
// in the table, the table's block, its growth under a list whose ids all
// named a place) is drawn from the kept places, the table's entries read
// again.
TEST_F(TeamRosterLists, AnOrganisationDrawnAgainFromItsKeptPlacesIsDrawnAsAfresh)
{
    TEAM* top = nullptr;
    TEAM* farm = nullptr;
    TEAM* other = nullptr;
    std::vector<PLAYER*> players;
    PLAYER stand_in;
    stand_in.id = 9999;
    // As the table names the filled slots' players of the teams in turn.
    auto named_now = [&](std::initializer_list<const TEAM*> teams) {
        std::vector<int32_t> expected;
        for (const TEAM* team : teams)
            for (int32_t id : team->rosters[ROSTER_ALL])
                if (id != 0)
                    if (const PLAYER* p = database->get_player(id))
                        expected.push_back(p->id);
        return expected;
    };
    auto start = [&] {
        SetUp();
        top = add_team();
        farm = add_team();
        other = add_team();
        top->affiliates[0] = farm->team_id;
        players.clear();
        for (int i = 0; i < 8; ++i)
            players.push_back(add_player());
        top->rosters.set(ROSTER_ALL, 0, players[0]->id);
        top->rosters.set(ROSTER_ALL, 63, players[1]->id);
        top->rosters.set(ROSTER_ALL, 64, -4);
        top->rosters.set(ROSTER_ALL, 199, database->players.count + 1);  // nobody yet
        farm->rosters.set(ROSTER_ALL, 5, players[2]->id);
        farm->rosters.set(ROSTER_ALL, 6, players[3]->id);
        other->rosters.set(ROSTER_ALL, 9, players[6]->id);
        other->rosters.set(ROSTER_ALL, 10, players[7]->id);
        top->build_organization_list(false);
        EXPECT_TRUE(kept_roster_places_stand(*top));
        EXPECT_TRUE(kept_roster_places_stand(*farm));
    };
    struct CASE {
        const char* what;
        std::function<void()> change;
        bool top_stands;
        bool farm_stands;
    };
    const CASE cases[] = {
        {"a slot filled", [&] { top->rosters.set(ROSTER_ALL, 100, players[4]->id); }, false, true},
        {"a slot emptied", [&] { top->rosters.set(ROSTER_ALL, 63, 0); }, false, true},
        {"two slots swapped",
         [&] {
             auto& slots = top->rosters.edit(ROSTER_ALL);
             std::swap(slots[0], slots[63]);
         },
         false, true},
        {"a slot written as it stood", [&] { top->rosters.set(ROSTER_ALL, 63, players[1]->id); }, true, true},
        {"the list handed out for writing", [&] { (void)top->rosters.edit(ROSTER_ALL); }, false, true},
        {"an unlisted player taken off the lists", [&] { top->remove_player_from_roster_lists(true, players[5], true); },
         true, true},
        {"a listed player taken off the lists", [&] { top->remove_player_from_roster_lists(true, players[1], true); },
         false, true},
        {"an id that names nobody changed", [&] { top->rosters.set(ROSTER_ALL, 64, -5); }, false, true},
        {"another list copied over the list",
         [&] {
             std::ranges::copy(other->rosters[ROSTER_ALL], top->rosters.edit(ROSTER_ALL));
         },
         false, true},
        {"the list read from a record",
         [&] {
             MEMORY_DEVICE device;
             ASSERT_TRUE(other->put_to_data_device(&device));
             MEMORY_DEVICE copy(device.data(), device.size());
             // Written in the newest layout, read in it.
             const int32_t version = teams_file_version;
             const int32_t fielding_version = fielding_stats_record_version;
             teams_file_version = TEAMS_FILE_VERSION;
             fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
             const int32_t id = top->team_id;
             EXPECT_TRUE(top->get_from_data_device(&copy));
             EXPECT_EQ(copy.remaining(), 0);
             teams_file_version = version;
             fielding_stats_record_version = fielding_version;
             top->team_id = id;
             top->affiliates[0] = farm->team_id;
         },
         false, true},
        {"the affiliate's list changed", [&] { farm->rosters.set(ROSTER_ALL, 150, players[5]->id); }, true, false},
        // The top team lists an id one past the table's end.
        {"a player added to the table", [&] { add_player(); }, false, true},
        {"the table shortened past a listed player",
         [&] {
             PLAYER* last = add_player();
             farm->rosters.set(ROSTER_ALL, 150, last->id);
             farm->build_roster_list();
             ASSERT_TRUE(kept_roster_places_stand(*farm));
             database->players.remove_at(database->players.count - 1);
         },
         // Back to the length the top team's list was drawn for.
         true, false},
        // Read again from the table at each drawing, not kept.
        {"the team's other lists", [&] {
             top->rosters.set(ROSTER_ACTIVE, 0, players[4]->id);
             top->rosters.set(ROSTER_40_MAN, 0, players[5]->id);
         }, true, true},
        {"a listed player's entry replaced", [&] { database->players.data[players[1]->id - 1] = &stand_in; }, true,
         true},
        {"a listed player's entry emptied", [&] { database->players.data[players[2]->id - 1] = nullptr; }, true,
         true},
        {"the table's block moved",
         [&] {
             PTRARRAY& table = database->players;
             void** moved = static_cast<void**>(std::malloc(size_t(table.capacity) * sizeof(void*)));
             std::copy(table.data, table.data + table.capacity, moved);
             std::swap(moved, table.data);
             std::free(moved);
         },
         true, true},
        {"a second affiliate hung below", [&] { top->affiliates[7] = other->team_id; }, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c.change();
        EXPECT_EQ(kept_roster_places_stand(*top), c.top_stands);
        EXPECT_EQ(kept_roster_places_stand(*farm), c.farm_stands);
        std::vector<const TEAM*> below;
        for (int32_t id : top->affiliates)
            if (const TEAM* affiliate = database->get_team(id); affiliate && affiliate != top)
                below.push_back(affiliate);
        std::vector<int32_t> expected = named_now({top});
        for (const TEAM* affiliate : below)
            for (int32_t id : named_now({affiliate}))
                expected.push_back(id);
        // Each drawing twice: afresh (or from what stands), then from what
        // the first left.
        for (int k = 0; k < 2; ++k) {
            top->build_organization_list(false);
            EXPECT_EQ(ids(top->player_list), expected);
            // An emptied entry leaves nothing past the list's end.
            for (int32_t i = top->player_list.count; i < top->player_list.capacity; ++i)
                EXPECT_EQ(top->player_list.data[i], nullptr) << i;
            EXPECT_TRUE(kept_roster_places_stand(*top));
            farm->build_roster_list();
            EXPECT_EQ(ids(farm->player_list), named_now({farm}));
            top->build_affiliates_list();
            EXPECT_EQ(ids(top->player_list),
                      std::vector<int32_t>(expected.begin() + ptrdiff_t(named_now({top}).size()), expected.end()));
        }
        // The world deletes the players its table holds: the stand-in is
        // none of them.
        database->players.data[players[1]->id - 1] = players[1];
        database->players.data[players[2]->id - 1] = players[2];

        // The places asked for themselves, afresh where they no longer
        // stand, name what a drawing gives.
        start();
        c.change();
        for (const TEAM* team : {static_cast<const TEAM*>(top), static_cast<const TEAM*>(farm)}) {
            const KEPT_ROSTER_PLACES* places = roster_places_of(*team);
            ASSERT_NE(places, nullptr);
            EXPECT_TRUE(kept_roster_places_stand(*team));
            std::vector<int32_t> named;
            for (int32_t i = 0; i < places->count; ++i)
                if (const auto* p = static_cast<const PLAYER*>(database->players.data[places->places[i]]))
                    named.push_back(p->id);
            EXPECT_EQ(named, named_now({team}));
        }
        database->players.data[players[1]->id - 1] = players[1];
        database->players.data[players[2]->id - 1] = players[2];
    }

    // Drawn onto a block with less room than the list holds, from what
    // stands and afresh, the list keeps what it held and gains the players
    // in slot order.
    start();
    for (int32_t slot = 1; slot < 60; slot += 2)
        top->rosters.set(ROSTER_ALL, slot, add_player()->id);
    top->build_roster_list();
    for (int16_t step : {int16_t(10), int16_t(64)}) {
        for (bool afresh : {false, true}) {
            SCOPED_TRACE(std::to_string(step) + (afresh ? ", afresh" : ", from what stands"));
            if (afresh)
                top->rosters.set(ROSTER_ALL, 120, players[5]->id);
            PTRARRAY list(step);
            list.add(players[7]);
            EXPECT_NE(kept_roster_places_stand(*top), afresh);
            top->append_all_roster_players(list);
            std::vector<int32_t> expected{players[7]->id};
            for (int32_t id : named_now({top}))
                expected.push_back(id);
            EXPECT_EQ(ids(list), expected);
            EXPECT_GE(list.capacity, list.count);
            for (int32_t i = list.count; i < list.capacity; ++i)
                EXPECT_EQ(list.data[i], nullptr) << i;
            top->rosters.set(ROSTER_ALL, 120, 0);
            top->build_roster_list();
        }
    }
}

// A club whose active list is its whole list slot for slot draws it from
// the whole list's kept places while they stand: every drawing gives what
// a walk over the active slots gives, with the same marks cleared, after
// any change of either list or of the table.
TEST_F(TeamRosterLists, AnActiveListLikeTheWholeListIsDrawnAsFromItsSlots)
{
    TEAM* team = nullptr;
    std::vector<PLAYER*> players;
    PLAYER stand_in;
    stand_in.id = 9999;
    const auto named_now = [&] {
        std::vector<int32_t> expected;
        for (int32_t id : team->rosters[ROSTER_ACTIVE])
            if (id != 0)
                if (const PLAYER* p = database->get_player(id))
                    expected.push_back(p->id);
        return expected;
    };
    const auto both = [&](int slot, int32_t id) {
        team->rosters.set(ROSTER_ALL, slot, id);
        team->rosters.set(ROSTER_ACTIVE, slot, id);
    };
    const auto start = [&](bool names_nobody) {
        SetUp();
        team = add_team();
        players.clear();
        for (int i = 0; i < 7; ++i)
            players.push_back(add_player());
        both(3, players[0]->id);
        both(40, players[1]->id);
        both(41, players[2]->id);
        both(150, players[3]->id);
        if (names_nobody)
            both(199, database->players.count + 1);
        // A longer list first, which the active list is drawn over.
        team->build_organization_list(false);
        team->player_list.add(players[6]);
        ASSERT_TRUE(kept_roster_places_stand(*team));
    };
    struct CASE {
        const char* what;
        bool names_nobody;
        std::function<void()> change;
        bool alike;  // the active list told drawn as the whole list
    };
    const CASE cases[] = {
        {"nothing", false, [] {}, true},
        {"a slot of the active list filled", false, [&] { team->rosters.set(ROSTER_ACTIVE, 100, players[4]->id); },
         false},
        {"a slot of the whole list filled", false, [&] { team->rosters.set(ROSTER_ALL, 100, players[4]->id); },
         false},
        {"the same players in other slots of the active list",
         false,
         [&] {
             auto& slots = team->rosters.edit(ROSTER_ACTIVE);
             std::ranges::fill(slots, 0);
             slots[0] = players[0]->id;
             slots[1] = players[1]->id;
             slots[2] = players[2]->id;
             slots[3] = players[3]->id;
         },
         false},
        {"both lists changed alike since the whole list was drawn", false, [&] { both(100, players[4]->id); }, false},
        {"a listed player's entry replaced", false,
         [&] { database->players.data[players[1]->id - 1] = &stand_in; }, true},
        {"a listed player's entry emptied", false, [&] { database->players.data[players[2]->id - 1] = nullptr; },
         true},
        {"a player added to the table", false, [&] { players.push_back(add_player()); }, true},
        {"an id beyond the table coming into it", true, [&] { players.push_back(add_player()); }, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.names_nobody);
        c.change();
        for (int k = 0; k < 2; ++k) {
            for (PLAYER* p : players)
                p->lineup_mark = 1;
            // First as the satisfaction step draws it, then as anyone does.
            bool alike = false;
            if (k == 0)
                alike = build_active_list_alike_whole_list(*team);
            else
                team->build_active_list(true);
            const std::vector<int32_t> drawn = ids(team->player_list);
            if (k == 0) {
                EXPECT_EQ(alike, c.alike);
            }
            EXPECT_EQ(drawn, named_now());
            for (const PLAYER* p : players)
                EXPECT_EQ(p->lineup_mark, std::ranges::count(drawn, p->id) ? 0 : 1) << p->id;
            for (int32_t i = team->player_list.count; i < team->player_list.capacity; ++i)
                EXPECT_EQ(team->player_list.data[i], nullptr) << i;
            team->build_roster_list();
            if (alike) {
                EXPECT_EQ(ids(team->player_list), drawn);
            }
        }
        database->players.data[players[1]->id - 1] = players[1];
        database->players.data[players[2]->id - 1] = players[2];
    }
}

// A working list drawn again at any length holds nothing past its end; a
// list that owns its items has them destroyed, as emptying it would.
TEST(ListRedraw, ADrawingOverAnotherLeavesNothingPastItsEnd)
{
    int a = 1, b = 2, c = 3;
    PTRARRAY list(4);
    for (int* item : {&a, &b, &c})
        list.add(item);
    redraw_list(list, [&] { list.add(&c); });
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.data[0], &c);
    for (int32_t i = 1; i < list.capacity; ++i)
        EXPECT_EQ(list.data[i], nullptr) << i;
    redraw_list(list, [&] {
        for (int k = 0; k < 6; ++k)
            list.add(&b);
    });
    EXPECT_EQ(list.count, 6);
    for (int32_t i = 0; i < list.capacity; ++i)
        EXPECT_EQ(list.data[i], i < 6 ? static_cast<void*>(&b) : nullptr) << i;

    static int destroyed = 0;
    destroyed = 0;
    PTRARRAY owning(4);
    owning.delete_callback = [](void* item) {
        ++destroyed;
        delete static_cast<int*>(item);
    };
    owning.add(new int(1));
    owning.add(new int(2));
    redraw_list(owning, [&] { owning.add(new int(3)); });
    EXPECT_EQ(destroyed, 2);
    ASSERT_EQ(owning.count, 1);
    EXPECT_EQ(*static_cast<int*>(owning.data[0]), 3);
    EXPECT_EQ(owning.data[1], nullptr);
}

// The walk finds a filled slot by its id being nonzero as a whole: ids
// whose low bits are all zero, or that lie far outside any player's range,
// are visited like any other, at every slot, in slot order. Both walks are
// run: the block walk is the one a build without SSE2 uses.
TEST(RosterSlotWalk, EveryNonzeroIdIsVisitedInSlotOrder)
{
    using VISITOR = std::function<void(int32_t)>;
    using WALK = void (*)(const int32_t (&)[TEAM_ROSTER_SLOTS], VISITOR);
    const std::pair<const char*, WALK> walks[] = {
        {"for_each_listed_id", &for_each_listed_id<VISITOR>},
        {"for_each_listed_id_by_blocks", &for_each_listed_id_by_blocks<VISITOR>},
    };
    const int32_t awkward[] = {256, 65536, 1 << 24, -65536, INT32_MIN, INT32_MAX, -1, 1};
    for (const auto& [name, walk] : walks) {
        for (int32_t first = 0; first < 16; ++first) {
            int32_t slots[TEAM_ROSTER_SLOTS] = {};
            std::vector<int32_t> expected;
            for (int32_t slot = first, k = 0; slot < TEAM_ROSTER_SLOTS - 1; slot += 23, ++k) {
                slots[slot] = awkward[k % std::size(awkward)];
                expected.push_back(slots[slot]);
            }
            slots[TEAM_ROSTER_SLOTS - 1] = 65536 * 3;
            expected.push_back(65536 * 3);
            std::vector<int32_t> visited;
            walk(slots, [&](int32_t id) { visited.push_back(id); });
            EXPECT_EQ(visited, expected) << name << ", first slot " << first;
        }
    }

    // The walks by slot visit the same slots, each with its place.
    using SLOT_WALK = void (*)(const int32_t (&)[TEAM_ROSTER_SLOTS], VISITOR);
    const std::pair<const char*, SLOT_WALK> slot_walks[] = {
        {"for_each_listed_slot", &for_each_listed_slot<VISITOR>},
        {"for_each_listed_slot_by_blocks", &for_each_listed_slot_by_blocks<VISITOR>},
    };
    for (const auto& [name, walk] : slot_walks) {
        for (int32_t first = 0; first < 16; ++first) {
            int32_t slots[TEAM_ROSTER_SLOTS] = {};
            std::vector<int32_t> expected;
            for (int32_t slot = first, k = 0; slot < TEAM_ROSTER_SLOTS; slot += 17 + k % 3, ++k) {
                slots[slot] = awkward[k % std::size(awkward)];
                expected.push_back(slot);
            }
            std::vector<int32_t> visited;
            walk(slots, [&](int32_t slot) { visited.push_back(slot); });
            EXPECT_EQ(visited, expected) << name << ", first slot " << first;
        }
    }
}

// Two lists hold the same ids when the sets of their nonzero ids are equal,
// whatever slots they stand in and however often an id is listed.
TEST(RosterSlotWalk, SameIdsComparesTheListsSetsOfIds)
{
    using LIST = std::vector<std::pair<int32_t, int32_t>>;  // (slot, id)
    struct CASE {
        const char* name;
        LIST a;
        LIST b;
    };
    const CASE cases[] = {
        {"both empty", {}, {}},
        {"same slots", {{0, 5}, {7, 9}}, {{0, 5}, {7, 9}}},
        {"moved to other slots, same order", {{0, 5}, {7, 9}}, {{3, 5}, {199, 9}}},
        {"moved, other order", {{0, 5}, {7, 9}}, {{3, 9}, {4, 5}}},
        {"one more", {{0, 5}}, {{0, 5}, {1, 6}}},
        {"one less", {{0, 5}, {1, 6}}, {{1, 6}}},
        {"listed twice", {{0, 5}, {1, 5}, {2, 6}}, {{10, 6}, {11, 5}}},
        {"one exchanged", {{0, 5}, {1, 6}}, {{0, 5}, {1, 7}}},
        {"empty against one", {}, {{199, 1}}},
        {"awkward ids", {{0, INT32_MIN}, {16, 65536}, {17, -1}}, {{5, -1}, {6, INT32_MIN}, {31, 65536}}},
        {"awkward ids, one exchanged", {{0, INT32_MIN}, {16, 65536}}, {{0, INT32_MIN}, {16, 65537}}},
    };
    auto plain = [](const int32_t (&a)[TEAM_ROSTER_SLOTS], const int32_t (&b)[TEAM_ROSTER_SLOTS]) {
        std::set<int32_t> left(std::begin(a), std::end(a));
        std::set<int32_t> right(std::begin(b), std::end(b));
        left.erase(0);
        right.erase(0);
        return left == right;
    };
    auto fill = [](const LIST& list, int32_t (&slots)[TEAM_ROSTER_SLOTS]) {
        std::fill(std::begin(slots), std::end(slots), 0);
        for (const auto& [slot, id] : list)
            slots[slot] = id;
    };
    for (const CASE& c : cases) {
        int32_t a[TEAM_ROSTER_SLOTS];
        int32_t b[TEAM_ROSTER_SLOTS];
        fill(c.a, a);
        fill(c.b, b);
        EXPECT_EQ(same_listed_ids(a, b), plain(a, b)) << c.name;
        EXPECT_EQ(same_listed_ids(b, a), plain(a, b)) << c.name << ", the other way";
    }

    // Rosters of a day: about thirty ids over the 200 slots, the second a
    // shuffle of the first with now and then an id dropped, added, doubled
    // or exchanged.
    std::mt19937 random(1228);
    int same = 0;
    for (int round = 0; round < 400; ++round) {
        int32_t a[TEAM_ROSTER_SLOTS] = {};
        int32_t b[TEAM_ROSTER_SLOTS] = {};
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < 30; ++i)
            ids.push_back(int32_t(random() % 60) + 1);
        std::vector<int32_t> slots(TEAM_ROSTER_SLOTS);
        std::iota(slots.begin(), slots.end(), 0);
        std::shuffle(slots.begin(), slots.end(), random);
        for (size_t i = 0; i < ids.size(); ++i)
            a[slots[i]] = ids[i];
        switch (random() % 6) {
        case 0: ids.pop_back(); break;
        case 1: ids.push_back(int32_t(random() % 60) + 1); break;
        case 2: ids.push_back(ids.front()); break;
        case 3: ids.back() = int32_t(random() % 60) + 1; break;
        default: break;
        }
        if (random() % 2)
            std::shuffle(ids.begin(), ids.end(), random);
        std::shuffle(slots.begin(), slots.end(), random);
        for (size_t i = 0; i < ids.size(); ++i)
            b[slots[i]] = ids[i];
        const bool expected = plain(a, b);
        same += expected;
        ASSERT_EQ(same_listed_ids(a, b), expected) << "round " << round;
    }
    EXPECT_GT(same, 100);
    EXPECT_LT(same, 380);
}

TEST_F(TeamRosterLists, PositionCountsUseThePitchersRole)
{
    TEAM* team = add_team();
    PLAYER* starter = add_player(1);
    starter->role = 11;
    PLAYER* catcher = add_player(2);
    PLAYER* reliever = add_player(1);
    reliever->role = 12;
    for (PLAYER* p : {starter, catcher, reliever})
        team->player_list.add(p);
    EXPECT_EQ(team->count_listed_by_position(11), 1);
    EXPECT_EQ(team->count_listed_by_position(2), 1);
    EXPECT_EQ(team->count_listed_by_position(1), 0);
}

// ---- The legality check ---------------------------------------------------------------

class TeamRosterLegality : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        team = add_team();
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_active_roster_limit = 25;
        league->rules_secondary_roster_limit = 40;
        league->postseason_roster_rules = 0;
    }

    std::string check()
    {
        KELM_STRING message("untouched");
        const bool broken = team->check_roster_legality(&message);
        EXPECT_EQ(broken, !message.equals("untouched"));
        return message.c_str();
    }

    TEAM* team = nullptr;
};

TEST_F(TeamRosterLegality, FirstBrokenRuleWithItsCounts)
{
    fill(team, ROSTER_ACTIVE, 9);
    EXPECT_EQ(check(), "Too few players on active roster.");
    fill(team, ROSTER_ACTIVE, 15);
    EXPECT_EQ(check(), "Active roster is not complete (24/25).");
    fill(team, ROSTER_ACTIVE, 2);
    EXPECT_EQ(check(), "Too many players on active roster (26/25).");
    team->rosters.set(ROSTER_ACTIVE, 0, 0);
    EXPECT_EQ(check(), "untouched");
    fill(team, ROSTER_40_MAN, 41);
    EXPECT_EQ(check(), "Too many players on 40-man roster (41/40).");
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_EQ(check(), "untouched");
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    EXPECT_EQ(check(), "untouched");
}

TEST_F(TeamRosterLegality, ATeamOutOfThePlayoffsMeetsOnlyTheMinimum)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    fill(team, ROSTER_ACTIVE, 9);
    EXPECT_EQ(check(), "Too few players on playoff roster.");
    fill(team, ROSTER_ACTIVE, 1);
    EXPECT_EQ(check(), "untouched");  // 10 of 25, but out of the series
}

TEST_F(TeamRosterLegality, ExpandedRostersNeverCallTheRosterIncomplete)
{
    league->rosters_expanded = 1;
    league->rules_expanded_roster_limit = 40;
    fill(team, ROSTER_ACTIVE, 30);
    EXPECT_EQ(check(), "untouched");
    fill(team, ROSTER_ACTIVE, 11);
    EXPECT_EQ(check(), "Too many players on active roster (41/40).");
}

TEST_F(TeamRosterLegality, ForeignerLimits)
{
    league->nation_id = 1;
    league->foreign_limit_by_team_nation = 0;
    fill(team, ROSTER_ACTIVE, 24);
    PLAYER* pitcher = add_player(1);
    pitcher->nation_id = 2;
    put(team, ROSTER_ACTIVE, pitcher->id);
    for (int32_t i = 0; i < 24; ++i)
        database->get_player(team->rosters[ROSTER_ACTIVE][i])->nation_id = 1;

    struct CASE {
        int16_t total;
        uint16_t pitchers;
        const char* expected;
    };
    const CASE cases[] = {
        {-1, 0, "Too many foreigners on active roster (1)."},
        {1, 0, "untouched"},
        {0, 65535, "Too many foreign pitchers on active roster (1/-1)."},  // stored -1: none allowed
        {0, 1, "untouched"},
    };
    for (const CASE& c : cases) {
        league->rules_foreigner_limit = c.total;
        league->rules_foreigner_pitcher_limit = c.pitchers;
        EXPECT_EQ(check(), c.expected) << c.total << " " << c.pitchers;
    }
    pitcher->nation_id = 0;  // no nation: never foreign
    league->rules_foreigner_limit = -1;
    EXPECT_EQ(check(), "untouched");
}

TEST_F(TeamRosterLegality, ReserveLimitOnlyWithoutMinorLeagues)
{
    league->reserve_roster_limit = 2;
    fill(team, ROSTER_ACTIVE, 25);
    fill(team, ROSTER_ALL, 3);
    EXPECT_EQ(check(), "Too many players on reserve roster (3/2).");
    LEAGUE* minor = add_league(2);
    minor->parent_league_id = 1;
    EXPECT_EQ(check(), "untouched");
}

TEST_F(TeamRosterLegality, MinorLeagueWithoutFullRostersSkipsTheMinimum)
{
    LEAGUE* minor = add_league(2);
    minor->parent_league_id = 1;
    minor->league_state = LEAGUE_STATE_REGULAR_SEASON;
    minor->rules_active_roster_limit = 25;
    team->league_id = 2;
    fill(team, ROSTER_ACTIVE, 9);
    EXPECT_EQ(check(), "Too few players on active roster.");
    league->allow_ghost_players = 1;
    EXPECT_EQ(check(), "Active roster is not complete (9/25).");
}

}  // namespace
