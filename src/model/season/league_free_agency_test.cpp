// The league's free-agent pools, its daily free-agent pass and the foreigner
// rules that decide who may join a team.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/season/daily_passes_test_world.h"
#include "model/season/foreigner_check.h"
#include "model/world/association.h"

namespace {

class FreeAgentPools : public DailyPassesWorld {
protected:
    // The draw a pass left unused comes out next.
    static void script_marker()
    {
        static const int32_t marker[] = {4242};
        set_random_script(marker, 1);
    }
};

TEST_F(FreeAgentPools, OrdinaryPoolKeepsOnlySignableFreeAgentsByValue)
{
    PLAYER* low = add_free_agent(40);
    PLAYER* tied_low_id = add_free_agent(70);
    PLAYER* tied_high_id = add_free_agent(70);
    PLAYER* held = add_free_agent(90);
    held->exclusive_rights_days = 14;
    add_free_agent(95)->hidden = 1;
    add_free_agent(96)->international_free_agent = 1;
    add_free_agent(97)->draft_eligible = 1;
    add_free_agent(98)->injury_career_ending = 1;
    add_free_agent(99)->retired = 1;
    add_player()->values.overall_value = 99;  // not a free agent

    PTRARRAY pool;
    league->get_free_agents(&pool);
    ASSERT_EQ(pool.count, 3);
    EXPECT_EQ(pool.get(0), tied_high_id);
    EXPECT_EQ(pool.get(1), tied_low_id);
    EXPECT_EQ(pool.get(2), low);

    held->exclusive_rights_days = 0;
    league->get_free_agents(&pool);
    EXPECT_EQ(pool.get(0), held);
}

TEST_F(FreeAgentPools, ManyEqualValuesKeepTheOrderOfAStableSortByValueThenId)
{
    // Values from a few levels (one below zero, one at the top of the
    // range), ids past 255 and interleaved with players who stay out.
    std::vector<PLAYER*> expected;
    for (int i = 0; i < 600; ++i) {
        static const int16_t levels[] = {40, 50, 60, 70, -3, INT16_MAX, 300};
        PLAYER* player = add_free_agent(levels[(i * 7 + i / 100) % 7]);
        if (i % 5 == 0)
            player->hidden = 1;
        else
            expected.push_back(player);
    }
    std::stable_sort(expected.begin(), expected.end(), [](const PLAYER* x, const PLAYER* y) {
        return std::make_tuple(x->values.overall_value, x->id) > std::make_tuple(y->values.overall_value, y->id);
    });
    PTRARRAY pool;
    league->get_free_agents(&pool);
    ASSERT_EQ(pool.count, int32_t(expected.size()));
    for (int32_t i = 0; i < pool.count; ++i)
        EXPECT_EQ(pool.get(i), expected[size_t(i)]) << "place " << i;
}

// The walk asks for the records of players some places ahead of the one it
// tests: a database ending before, at or just past either distance, or with
// an empty place among its last, still has every player tested once, and
// each who enters gets his best position.
TEST_F(FreeAgentPools, EveryPlayerIsTestedOnceWhereverTheDatabaseEnds)
{
    std::vector<PLAYER*> expected;
    for (const int32_t size : {1, 2, 13, 14, 15, 16, 17, 31, 32, 33, 47, 48, 49, 63, 64, 65, 90}) {
        while (database->players.count < size) {
            const int32_t i = database->players.count;
            if (i % 3 == 2) {
                add_player()->values.overall_value = 99;  // under contract
                continue;
            }
            PLAYER* player = add_free_agent(int16_t(10 + i % 4));
            player->position = i % 2 == 0 ? 0 : 4;
            expected.push_back(player);
        }
        std::vector<PLAYER*> by_value = expected;
        std::stable_sort(by_value.begin(), by_value.end(), [](const PLAYER* x, const PLAYER* y) {
            return std::make_tuple(x->values.overall_value, x->id) > std::make_tuple(y->values.overall_value, y->id);
        });
        PTRARRAY pool;
        league->get_free_agents(&pool);
        ASSERT_EQ(pool.count, int32_t(by_value.size())) << "database of " << size;
        for (int32_t i = 0; i < pool.count; ++i)
            EXPECT_EQ(pool.get(i), by_value[size_t(i)]) << "database of " << size << ", place " << i;
        for (const PLAYER* player : expected)
            EXPECT_NE(player->position, 0) << "database of " << size << ", player " << player->id;

        // An empty place a few before the end, or at either side of a
        // block's edge, is passed over, ahead of the walk as well as under it.
        for (const int32_t at : {size - 3, 15, 16, 31, 32}) {
            if (size < 4 || at >= size)
                continue;
            void*& place = database->players.data[at];
            void* const held = place;
            place = nullptr;
            league->get_free_agents(&pool);
            const int32_t missing =
                int32_t(std::count(by_value.begin(), by_value.end(), static_cast<PLAYER*>(held)));
            EXPECT_EQ(pool.count, int32_t(by_value.size()) - missing) << "database of " << size << ", empty " << at;
            place = held;
        }
    }
}

// The walk learns whether a place holds a free agent some places before it
// tests him there, a block of places at a time: wherever the database holds
// its free agents, around the start, the end, either look-ahead distance and
// the edges of the blocks, the pool is every free agent and nobody else. Those under contract are worth the most, so one
// let in stands first.
TEST_F(FreeAgentPools, ThePoolHoldsEveryFreeAgentWhereverTheDatabasePlacesThem)
{
    struct PATTERN {
        const char* what;
        bool (*free_at)(int32_t place, int32_t size);
    };
    const PATTERN patterns[] = {
        {"all", [](int32_t, int32_t) { return true; }},
        {"none", [](int32_t, int32_t) { return false; }},
        {"the first alone", [](int32_t i, int32_t) { return i == 0; }},
        {"the last alone", [](int32_t i, int32_t n) { return i == n - 1; }},
        {"all but the first", [](int32_t i, int32_t) { return i != 0; }},
        {"all but the last", [](int32_t i, int32_t n) { return i != n - 1; }},
        {"every other", [](int32_t i, int32_t) { return i % 2 == 1; }},
        {"every 14th", [](int32_t i, int32_t) { return i % 14 == 13; }},
        {"around the near look-ahead", [](int32_t i, int32_t) { return i >= 12 && i <= 16; }},
        {"around the far look-ahead", [](int32_t i, int32_t) { return i >= 30 && i <= 34; }},
        {"the last fourteen", [](int32_t i, int32_t n) { return i >= n - 14; }},
        {"scattered", [](int32_t i, int32_t) { return (i * 7 + 3) % 11 < 4; }},
        {"each block's first and last", [](int32_t i, int32_t) { return i % 16 == 0 || i % 16 == 15; }},
        {"around each block's edge", [](int32_t i, int32_t) { return i % 16 >= 14 || i % 16 <= 1; }},
        {"the second block alone", [](int32_t i, int32_t) { return i >= 16 && i < 32; }},
        {"the third block alone", [](int32_t i, int32_t) { return i >= 32 && i < 48; }},
    };
    std::vector<PLAYER*> players;
    for (const int32_t size : {1, 13, 14, 15, 16, 17, 31, 32, 33, 46, 47, 48, 49, 63, 64, 65, 70}) {
        while (database->players.count < size) {
            PLAYER* player = add_free_agent(int16_t(10 + database->players.count % 5));
            player->position = 4;
            players.push_back(player);
        }
        for (const PATTERN& pattern : patterns) {
            std::vector<PLAYER*> expected;
            for (int32_t i = 0; i < size; ++i) {
                PLAYER* player = players[size_t(i)];
                const bool free = pattern.free_at(i, size);
                player->free_agent = free ? 1 : 0;
                player->values.overall_value = free ? int16_t(10 + i % 5) : int16_t(900);
                if (free)
                    expected.push_back(player);
            }
            std::stable_sort(expected.begin(), expected.end(), [](const PLAYER* x, const PLAYER* y) {
                return std::make_tuple(x->values.overall_value, x->id) >
                       std::make_tuple(y->values.overall_value, y->id);
            });
            PTRARRAY pool;
            league->get_free_agents(&pool);
            ASSERT_EQ(pool.count, int32_t(expected.size())) << pattern.what << ", database of " << size;
            for (int32_t i = 0; i < pool.count; ++i)
                EXPECT_EQ(pool.get(i), expected[size_t(i)])
                    << pattern.what << ", database of " << size << ", place " << i;
        }
    }
}

TEST_F(FreeAgentPools, EqualValuesStandTheHigherIdFirstWhereverTheDatabaseListsThem)
{
    static const int16_t levels[] = {40, 50, 60, 70, -3, INT16_MAX, 300};
    for (int i = 0; i < 400; ++i)
        add_free_agent(levels[(i * 5 + i / 50) % 7]);
    const auto expected_pool = [&] {
        std::vector<PLAYER*> expected;
        for (int32_t i = 0; i < database->players.count; ++i)
            expected.push_back(static_cast<PLAYER*>(database->players.get(i)));
        std::stable_sort(expected.begin(), expected.end(), [](const PLAYER* x, const PLAYER* y) {
            return std::make_tuple(x->values.overall_value, x->id) > std::make_tuple(y->values.overall_value, y->id);
        });
        return expected;
    };
    const auto check = [&](const char* listing) {
        const std::vector<PLAYER*> expected = expected_pool();
        PTRARRAY pool;
        league->get_free_agents(&pool);
        ASSERT_EQ(pool.count, int32_t(expected.size())) << listing;
        for (int32_t i = 0; i < pool.count; ++i)
            EXPECT_EQ(pool.get(i), expected[size_t(i)]) << listing << ", place " << i;
    };
    check("by id");
    // Two players change places in the list, a block of ids past 255 runs
    // backwards, and at last an id stands twice (the walk's order then
    // keeps the two apart).
    std::swap(database->players.data[3], database->players.data[300]);
    check("two exchanged");
    std::reverse(database->players.data + 250, database->players.data + 290);
    check("a block backwards");
    std::swap(database->players.data[3], database->players.data[300]);
    std::reverse(database->players.data + 250, database->players.data + 290);
    static_cast<PLAYER*>(database->players.get(120))->id = static_cast<PLAYER*>(database->players.get(100))->id;
    check("an id twice");
}

// The list holds the pool in order, its count is the pool's and its
// emptied places are null.
void expect_pool(const PTRARRAY& pool, const std::vector<PLAYER*>& expected, const char* what)
{
    ASSERT_EQ(pool.count, int32_t(expected.size())) << what;
    for (int32_t i = 0; i < pool.count; ++i)
        EXPECT_EQ(pool.data[i], expected[size_t(i)]) << what << ", place " << i;
    for (int32_t i = pool.count; i < pool.capacity; ++i)
        EXPECT_EQ(pool.data[i], nullptr) << what << ", emptied place " << i;
}

TEST_F(FreeAgentPools, AListRefilledWithAPoolHoldsThatPoolAloneWhateverItHeldBefore)
{
    std::vector<PLAYER*> agents;
    for (int i = 0; i < 30; ++i)
        agents.push_back(add_free_agent(int16_t(100 - i)));
    // Whether the list grows past its block, shrinks, or takes the other
    // pool.
    PTRARRAY pool(7);
    pool.add(agents[29]);
    league->get_free_agents(&pool);
    expect_pool(pool, agents, "grown past its block");
    const int32_t block = pool.capacity;

    for (size_t i = 5; i < agents.size(); ++i)
        agents[i]->free_agent = 0;
    league->get_free_agents(&pool);
    expect_pool(pool, {agents.begin(), agents.begin() + 5}, "shrunk");
    EXPECT_EQ(pool.capacity, block) << "the block is kept";

    agents[2]->international_free_agent = 1;
    league->get_international_free_agents(&pool);
    expect_pool(pool, {agents[2]}, "the international pool");

    league->get_free_agents(&pool);
    expect_pool(pool, {agents[0], agents[1], agents[3], agents[4]}, "the ordinary pool again");
}

// A list is refilled with a pool whatever it held: the pool itself (left as
// it is), or the pool with any place, order or count of places apart.
TEST_F(FreeAgentPools, AListHoldingThePoolOrNearlyItIsRefilledWithThePool)
{
    std::vector<PLAYER*> agents;
    for (int i = 0; i < 12; ++i)
        agents.push_back(add_free_agent(int16_t(100 - i)));
    PLAYER* const outsider = add_player();  // under contract
    PTRARRAY pool;
    league->get_free_agents(&pool);
    expect_pool(pool, agents, "the first fill");
    struct HELD {
        const char* what;
        std::vector<PLAYER*> (*of)(const std::vector<PLAYER*>& agents, PLAYER* outsider);
    };
    const HELD cases[] = {
        {"the pool", [](const std::vector<PLAYER*>& a, PLAYER*) { return a; }},
        {"the pool backwards", [](const std::vector<PLAYER*>& a, PLAYER*) {
             return std::vector<PLAYER*>(a.rbegin(), a.rend());
         }},
        {"the first two exchanged", [](const std::vector<PLAYER*>& a, PLAYER*) {
             std::vector<PLAYER*> held = a;
             std::swap(held[0], held[1]);
             return held;
         }},
        {"another player at the last place", [](const std::vector<PLAYER*>& a, PLAYER* outsider) {
             std::vector<PLAYER*> held = a;
             held.back() = outsider;
             return held;
         }},
        {"one place more", [](const std::vector<PLAYER*>& a, PLAYER* outsider) {
             std::vector<PLAYER*> held = a;
             held.push_back(outsider);
             return held;
         }},
        {"one place fewer", [](const std::vector<PLAYER*>& a, PLAYER*) {
             return std::vector<PLAYER*>(a.begin(), a.end() - 1);
         }},
        {"nothing", [](const std::vector<PLAYER*>&, PLAYER*) { return std::vector<PLAYER*>(); }},
    };
    for (const HELD& held : cases) {
        pool.remove_all();
        for (PLAYER* player : held.of(agents, outsider))
            pool.add(player);
        league->get_free_agents(&pool);
        expect_pool(pool, agents, held.what);
    }
}

// A fill whose entrants are those of the fill before, place by place,
// keys and all, takes the order that fill worked out: whatever list it goes
// into, it is the order a fresh sort gives, and any change of an entrant's
// value, id, record or place, or of who enters, is seen.
TEST_F(FreeAgentPools, APoolOfTheSameEntrantsAsTheLastIsTheOrderAFreshSortGives)
{
    std::vector<PLAYER*> players;
    for (int i = 0; i < 40; ++i) {
        PLAYER* player = add_free_agent(int16_t(30 + (i * 7) % 5 * 10));
        player->position = 4;
        if (i % 9 == 4)
            player->free_agent = 0;  // under contract
        players.push_back(player);
    }
    PLAYER* outsider = players[4];  // under contract, at an earlier place than most
    const auto expected_pool = [&] {
        std::vector<PLAYER*> expected;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (player->free_agent && !player->international_free_agent)
                expected.push_back(player);
        }
        std::stable_sort(expected.begin(), expected.end(), [](const PLAYER* x, const PLAYER* y) {
            return std::make_tuple(x->values.overall_value, x->id) > std::make_tuple(y->values.overall_value, y->id);
        });
        return expected;
    };
    struct CHANGE {
        const char* what;
        void (*apply)(std::vector<PLAYER*>& players, PLAYER* outsider, DATABASE* database);
    };
    const CHANGE changes[] = {
        {"nothing", [](std::vector<PLAYER*>&, PLAYER*, DATABASE*) {}},
        {"a low value rises to the top", [](std::vector<PLAYER*>& p, PLAYER*, DATABASE*) {
             p[10]->values.overall_value = 500;
         }},
        {"a value falls to tie a lower one", [](std::vector<PLAYER*>& p, PLAYER*, DATABASE*) {
             p[10]->values.overall_value = 30;
         }},
        // The id of one under contract, so the id still names a player.
        {"an id changes", [](std::vector<PLAYER*>& p, PLAYER*, DATABASE*) { p[12]->id = p[13]->id; }},
        {"one leaves the market", [](std::vector<PLAYER*>& p, PLAYER*, DATABASE*) { p[20]->free_agent = 0; }},
        {"he comes back", [](std::vector<PLAYER*>& p, PLAYER*, DATABASE*) { p[20]->free_agent = 1; }},
        {"the last one leaves", [](std::vector<PLAYER*>& p, PLAYER*, DATABASE*) { p.back()->free_agent = 0; }},
        {"one turns international", [](std::vector<PLAYER*>& p, PLAYER*, DATABASE*) {
             p[30]->international_free_agent = 1;
         }},
        {"two exchange places", [](std::vector<PLAYER*>&, PLAYER*, DATABASE* database) {
             std::swap(database->players.data[3], database->players.data[33]);
         }},
        // Another record in his place, with his id and value: the same key.
        {"another record takes a place", [](std::vector<PLAYER*>& p, PLAYER* outsider, DATABASE* database) {
             PLAYER* const leaving = p[6];
             outsider->id = leaving->id;
             outsider->values.overall_value = leaving->values.overall_value;
             outsider->free_agent = 1;
             leaving->free_agent = 0;
             std::swap(database->players.data[4], database->players.data[6]);
         }},
    };
    PTRARRAY pool;
    league->get_free_agents(&pool);
    expect_pool(pool, expected_pool(), "the first fill");
    for (const CHANGE& change : changes) {
        change.apply(players, outsider, database);
        const std::vector<PLAYER*> expected = expected_pool();
        league->get_free_agents(&pool);
        expect_pool(pool, expected, change.what);
        // The same entrants again, into a list with a smaller block, into
        // one that holds the other pool, and into one of many places.
        PTRARRAY small(7);
        small.add(players[0]);
        league->get_free_agents(&small);
        expect_pool(small, expected, change.what);
        league->get_international_free_agents(&pool);
        league->get_free_agents(&pool);
        expect_pool(pool, expected, change.what);
        PTRARRAY large(10, 200);
        for (int i = 0; i < 60; ++i)
            large.add(players[size_t(i % 40)]);
        league->get_free_agents(&large);
        expect_pool(large, expected, change.what);
    }
}

// A walk that finds no flag changed since the walk before and the same
// players at every place of the database's list visits only the places that
// walk found free agents who pass the pool flags at. After each kind of
// change either pool holds what a walk of every place finds: a free-agent,
// retired, deleted, draft or injury flag set or cleared, a record destroyed
// and a fresh one in its place, places written, exchanged or emptied, a
// player added; and after a change the kept places need not see (a flag
// written as it stood, a free agent's value, hidden flag).
TEST_F(FreeAgentPools, AWalkAfterAnotherFindsTheFreeAgentsAWalkOfEveryPlaceFinds)
{
    std::vector<PLAYER*> players;
    for (int i = 0; i < 70; ++i) {
        PLAYER* player = add_free_agent(int16_t(20 + i % 6 * 10));
        player->position = 4;
        player->free_agent = i % 3 == 0 ? 0 : 1;
        player->international_free_agent = i % 7 == 0 ? 1 : 0;
        players.push_back(player);
    }
    // The changes name players by their places, the last one included.
    ASSERT_EQ(database->players.count, 70);
    for (int32_t i = 0; i < 70; ++i)
        ASSERT_EQ(database->players.get(i), players[size_t(i)]);
    // By definition: every free agent in the list's order, the ordinary ones
    // not hidden by value then id, the international ones (all of one name)
    // the higher id first.
    const auto expected_pool = [&](bool international) {
        std::vector<PLAYER*> expected;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (player && player->free_agent && !player->retired && !player->deleted && !player->draft_eligible
                && !player->injury_career_ending && (player->international_free_agent != 0) == international
                && (international || !player->hidden))
                expected.push_back(player);
        }
        std::stable_sort(expected.begin(), expected.end(), [](const PLAYER* x, const PLAYER* y) {
            return std::make_tuple(x->values.overall_value, x->id) > std::make_tuple(y->values.overall_value, y->id);
        });
        if (international)
            std::sort(expected.begin(), expected.end(), [](const PLAYER* x, const PLAYER* y) { return x->id > y->id; });
        return expected;
    };
    struct CHANGE {
        const char* what;
        void (*apply)(std::vector<PLAYER*>& players, DATABASE* database);
    };
    const CHANGE changes[] = {
        {"nothing", [](std::vector<PLAYER*>&, DATABASE*) {}},
        {"one under contract comes into the market", [](std::vector<PLAYER*>& p, DATABASE*) { p[3]->free_agent = 1; }},
        {"a free agent signs", [](std::vector<PLAYER*>& p, DATABASE*) { p[4]->free_agent = 0; }},
        {"an international amateur signs", [](std::vector<PLAYER*>& p, DATABASE*) { p[35]->free_agent = 0; }},
        {"a flag written as it stood", [](std::vector<PLAYER*>& p, DATABASE*) { p[5]->free_agent = 1; }},
        {"a free agent's value rises", [](std::vector<PLAYER*>& p, DATABASE*) { p[7]->values.overall_value = 95; }},
        {"a free agent is hidden", [](std::vector<PLAYER*>& p, DATABASE*) { p[8]->hidden = 1; }},
        {"a free agent retires", [](std::vector<PLAYER*>& p, DATABASE*) { p[10]->retired = 1; }},
        {"he comes back from retirement", [](std::vector<PLAYER*>& p, DATABASE*) { p[10]->retired = 0; }},
        {"a free agent is deleted", [](std::vector<PLAYER*>& p, DATABASE*) { p[11]->deleted = 1; }},
        {"a free agent goes into the draft", [](std::vector<PLAYER*>& p, DATABASE*) { p[13]->draft_eligible = 1; }},
        {"he comes out of it", [](std::vector<PLAYER*>& p, DATABASE*) { p[13]->draft_eligible = 0; }},
        {"a free agent's injury ends his career", [](std::vector<PLAYER*>& p, DATABASE*) {
             p[14]->injury_career_ending = 1;
         }},
        {"one under contract and a free agent exchange places", [](std::vector<PLAYER*>&, DATABASE* database) {
             std::swap(database->players.data[6], database->players.data[10]);
         }},
        {"a place holds another free agent too", [](std::vector<PLAYER*>& p, DATABASE* database) {
             database->players.data[12] = p[13];
         }},
        {"the place holds its own again", [](std::vector<PLAYER*>& p, DATABASE* database) {
             database->players.data[12] = p[12];
         }},
        {"a free agent's place is emptied", [](std::vector<PLAYER*>&, DATABASE* database) {
             database->players.data[16] = nullptr;
         }},
        {"his record comes back to it", [](std::vector<PLAYER*>& p, DATABASE* database) {
             database->players.data[16] = p[16];
         }},
        // Places past the first two blocks, and the last, which the walk
        // reads in blocks of their own.
        {"a place further down holds another free agent too", [](std::vector<PLAYER*>& p, DATABASE* database) {
             database->players.data[40] = p[41];
         }},
        {"that place holds its own again", [](std::vector<PLAYER*>& p, DATABASE* database) {
             database->players.data[40] = p[40];
         }},
        {"the last place holds a free agent too", [](std::vector<PLAYER*>& p, DATABASE* database) {
             database->players.data[database->players.count - 1] = p[20];
         }},
        {"the last place holds its own again", [](std::vector<PLAYER*>& p, DATABASE* database) {
             database->players.data[database->players.count - 1] = p[database->players.count - 1];
         }},
        // The fresh record may take the very address of the one destroyed.
        {"a record under contract is destroyed and a free agent's made in its place",
         [](std::vector<PLAYER*>& p, DATABASE* database) {
             const int32_t id = p[18]->id;
             delete p[18];
             p[18] = new PLAYER;
             p[18]->id = id;
             p[18]->position = 4;
             p[18]->free_agent = 1;
             p[18]->values.overall_value = 45;
             database->players.data[18] = p[18];
         }},
        {"a free agent joins the list", [](std::vector<PLAYER*>& p, DATABASE* database) {
             auto* joining = new PLAYER;
             database->players.add(joining);
             joining->id = database->players.count;
             joining->position = 4;
             joining->free_agent = 1;
             p.push_back(joining);
         }},
    };
    PTRARRAY pool;
    PTRARRAY international;
    league->get_free_agents(&pool);
    for (const CHANGE& change : changes) {
        change.apply(players, database);
        // Each pool twice: the walk right after the change, then one that
        // finds nothing changed since.
        for (int round = 0; round < 2; ++round) {
            league->get_free_agents(&pool);
            expect_pool(pool, expected_pool(false), change.what);
            league->get_international_free_agents(&international);
            expect_pool(international, expected_pool(true), change.what);
        }
    }
}

TEST_F(FreeAgentPools, EachFreeAgentsLastLeagueDecidesAsItsTopLeagueRulesWhereverHeComesFrom)
{
    // The league's own level below it, a rival top league that keeps its
    // free agents, one that lets them go (its id past the walk's kept
    // lookups), and one that lets them go with a level below it. Players of
    // each come in turn, so a kept lookup serves many.
    LEAGUE* below = add_league(2);
    below->parent_league_id = 1;
    LEAGUE* keeping = add_league(3);
    keeping->rules_free_agents_leave_other_leagues = 0;
    LEAGUE* letting = add_league(500);
    letting->rules_free_agents_leave_other_leagues = 1;
    LEAGUE* letting_top = add_league(4);
    letting_top->rules_free_agents_leave_other_leagues = 1;
    LEAGUE* letting_below = add_league(5);
    letting_below->parent_league_id = 4;
    league->rules_free_agents_from_other_leagues = 1;
    const int32_t last_leagues[] = {1, 2, 3, 500, 5, 0, 77};
    std::vector<PLAYER*> expected;
    for (int round = 0; round < 3; ++round)
        for (int32_t last : last_leagues) {
            PLAYER* player = add_free_agent(int16_t(100 - expected.size()));
            player->last_league_id = last;
            if (last != 3)
                expected.push_back(player);
        }
    PTRARRAY pool;
    league->get_free_agents(&pool);
    ASSERT_EQ(pool.count, int32_t(expected.size()));
    for (int32_t i = 0; i < pool.count; ++i)
        EXPECT_EQ(pool.get(i), expected[size_t(i)]) << "place " << i;

    // Closed to other leagues' free agents, the league takes its own, its
    // level's, and those of no league.
    league->rules_free_agents_from_other_leagues = 0;
    league->get_free_agents(&pool);
    std::vector<int32_t> lasts;
    for (int32_t i = 0; i < pool.count; ++i)
        lasts.push_back(static_cast<PLAYER*>(pool.get(i))->last_league_id);
    EXPECT_EQ(lasts, (std::vector<int32_t>{1, 2, 0, 77, 1, 2, 0, 77, 1, 2, 0, 77}));
}

TEST_F(FreeAgentPools, AStaleDraftLeagueIsMendedOnlyForThoseTheWalkAsksAbout)
{
    // League 77 does not exist: the league test forgets it of a free agent
    // it is asked about, and is not asked about the others.
    PLAYER* free_agent = add_free_agent(50);
    PLAYER* under_contract = add_player();
    PLAYER* retired = add_free_agent(50);
    retired->retired = 1;
    PLAYER* amateur = add_free_agent(50);
    amateur->draft_eligible = 1;
    for (PLAYER* player : {free_agent, under_contract, retired, amateur})
        player->draft_league_id = 77;
    PTRARRAY pool;
    league->get_free_agents(&pool);
    EXPECT_EQ(free_agent->draft_league_id, 0);
    EXPECT_EQ(under_contract->draft_league_id, 77);
    EXPECT_EQ(retired->draft_league_id, 77);
    EXPECT_EQ(amateur->draft_league_id, 77);
}

TEST_F(FreeAgentPools, FreeAgentsOfOnePairOfLastAndDraftLeaguesGetOneAnswerAndOneMending)
{
    // Closed to other leagues' free agents, the league's answer for a free
    // agent of no league turns on his draft league: none, its own, a rival's
    // or one that no longer exists (forgotten, and then as none). Of a
    // rival that lets its free agents go, a lost draft league is forgotten
    // though he stays out. Ids inside and past the walk's kept lookups (33
    // past them, where a kept one's alias would fall); each pair comes back
    // in later rounds, so a kept answer serves it.
    add_league(3);
    add_league(40);
    add_league(6)->rules_free_agents_leave_other_leagues = 1;
    add_league(500)->rules_free_agents_leave_other_leagues = 1;
    league->rules_free_agents_from_other_leagues = 0;
    const int32_t last_leagues[] = {0, 3, 6, 500};
    const int32_t draft_leagues[] = {0, 1, 3, 7, 40, 77, 33};
    std::vector<PLAYER*> players;
    std::vector<PLAYER*> expected;
    std::vector<int32_t> mended;
    for (int round = 0; round < 3; ++round)
        for (int32_t last : last_leagues)
            for (int32_t draft : draft_leagues) {
                // The plain test, asked of a twin outside the database.
                PLAYER twin;
                twin.last_league_id = last;
                twin.draft_league_id = draft;
                const bool signable = twin.can_sign_in_league(league->league_id);
                PLAYER* player = add_free_agent(int16_t(1000 - players.size()));
                player->last_league_id = last;
                player->draft_league_id = draft;
                players.push_back(player);
                mended.push_back(twin.draft_league_id);
                if (signable)
                    expected.push_back(player);
            }
    ASSERT_EQ(expected.size(), size_t(3 * 5)) << "each round: no draft league, its own, and three lost ones";
    PTRARRAY pool;
    league->get_free_agents(&pool);
    ASSERT_EQ(pool.count, int32_t(expected.size()));
    for (int32_t i = 0; i < pool.count; ++i)
        EXPECT_EQ(pool.get(i), expected[size_t(i)]) << "place " << i;
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(players[i]->draft_league_id, mended[i])
            << "last league " << players[i]->last_league_id << ", player " << i;
}

TEST_F(FreeAgentPools, InternationalPoolIgnoresHoldAndHiddenAndSortsByName)
{
    PLAYER* held = add_free_agent(10, "Zamora", "Luis");
    held->international_free_agent = 1;
    held->exclusive_rights_days = 14;
    held->hidden = 1;
    PLAYER* first = add_free_agent(10, "alvarez", "Juan");
    first->international_free_agent = 1;
    PLAYER* same_low = add_free_agent(10, "Alvarez", "Pedro");
    same_low->international_free_agent = 1;
    PLAYER* same_high = add_free_agent(10, "ALVAREZ", "pedro");
    same_high->international_free_agent = 1;
    add_free_agent(99, "Baker", "Tom");  // an ordinary free agent

    PTRARRAY pool;
    league->get_international_free_agents(&pool);
    ASSERT_EQ(pool.count, 4);
    EXPECT_EQ(pool.get(0), first);
    EXPECT_EQ(pool.get(1), same_high);
    EXPECT_EQ(pool.get(2), same_low);
    EXPECT_EQ(pool.get(3), held);
}

TEST_F(FreeAgentPools, EachPoolHoldsWhomTheForeignerRulesAllowUnderEveryKindOfRule)
{
    league->nation_id = 1;
    league->foreign_limit_by_team_nation = 0;
    league->intl_amateur_fa_amount = 0;
    league->independent_fa_amount = 0;
    std::vector<PLAYER*> agents;
    for (const bool international : {false, true})
        for (const int32_t nation : {1, 2})
            for (const int32_t age : {16, 25, 31}) {
                PLAYER* player = add_free_agent(int16_t(20 + agents.size()));
                player->international_free_agent = international ? 1 : 0;
                player->nation_id = nation;
                player->age = age;
                agents.push_back(player);
            }
    struct RULES {
        const char* what;
        int32_t limit;
        int32_t age_minimum;
        int32_t age_maximum;
    };
    // The first two ask of every ordinary entrant only that he exists.
    const RULES cases[] = {
        {"a limit, no ages", 3, 0, 0},
        {"no limit, no ages", 0, 0, 0},
        {"no foreigners", -1, 0, 0},
        {"a limit and ages", 3, 18, 30},
        {"no limit, ages", 0, 18, 30},
    };
    const auto ids = [](const PTRARRAY& pool) {
        std::vector<int32_t> held;
        for (int32_t i = 0; i < pool.count; ++i)
            held.push_back(static_cast<const PLAYER*>(pool.get(i))->id);
        std::sort(held.begin(), held.end());
        return held;
    };
    for (const RULES& rules : cases) {
        league->rules_foreigner_limit = rules.limit;
        league->roster_age_minimum = rules.age_minimum;
        league->roster_age_maximum = rules.age_maximum;
        std::vector<int32_t> ordinary;
        std::vector<int32_t> international;
        for (const PLAYER* player : agents) {
            const bool amateur = player->international_free_agent != 0;
            if (league->check_foreigner_rules(player->id, 0, false, amateur))
                (amateur ? international : ordinary).push_back(player->id);
        }
        PTRARRAY pool;
        league->get_free_agents(&pool);
        EXPECT_EQ(ids(pool), ordinary) << rules.what;
        league->get_international_free_agents(&pool);
        EXPECT_EQ(ids(pool), international) << rules.what;
        // The daily pass walks for both pools at once.
        league->run_daily_free_agency();
        EXPECT_EQ(ids(league->free_agent_players), ordinary) << rules.what << ", the daily pass";
    }
}

TEST_F(FreeAgentPools, DailyPassRebuildsThePoolAndDrawsEachTeamOnce)
{
    // Clubs whose moves are barred: their market steps draw nothing.
    for (int i = 0; i < 3; ++i)
        add_league_team()->prevent_any_moves = 1;
    add_free_agent(50);
    league->intl_amateur_fa_amount = 0;
    league->independent_fa_amount = 0;
    // Three team draws and three one-in-five offer draws.
    static const int32_t draws[] = {0, 0, 0, 0, 0, 0, 4242};
    set_random_script(draws, 7);
    league->run_daily_free_agency();
    EXPECT_EQ(league->free_agent_players.count(), 1);
    EXPECT_EQ(duva_rand(), 4242);
}

TEST_F(FreeAgentPools, ADailyPassWithoutClubsLeavesTheOrdinaryPoolAsAFreshWalkFindsIt)
{
    // The international amateurs fill the list first; with no club to bid
    // or sign, the pass must still end on the ordinary pool by value.
    add_free_agent(10, "Zamora", "Luis")->international_free_agent = 1;
    PLAYER* low = add_free_agent(40);
    PLAYER* high = add_free_agent(70);
    PLAYER* unplaced = add_free_agent(55);
    unplaced->position = 0;
    add_free_agent(90)->exclusive_rights_days = 3;
    script_marker();
    league->run_daily_free_agency();
    EXPECT_EQ(duva_rand(), 4242);
    ASSERT_EQ(league->free_agent_players.count(), 3);
    EXPECT_EQ(league->free_agent_players.get(0), high);
    EXPECT_EQ(league->free_agent_players.get(1), unplaced);
    EXPECT_EQ(league->free_agent_players.get(2), low);
    EXPECT_EQ(unplaced->position, 3);

    PTRARRAY fresh;
    league->get_free_agents(&fresh);
    ASSERT_EQ(fresh.count, league->free_agent_players.count());
    for (int32_t i = 0; i < fresh.count; ++i)
        EXPECT_EQ(fresh.get(i), league->free_agent_players.get(i));

    // A free agent who signed since is gone from the next day's pool.
    high->free_agent = 0;
    league->run_daily_free_agency();
    ASSERT_EQ(league->free_agent_players.count(), 2);
    EXPECT_EQ(league->free_agent_players.get(0), unplaced);
}

TEST_F(FreeAgentPools, AnAffiliatesTurnInAnyStateOfTheYearLeavesThePoolAsAFreshWalkFindsIt)
{
    // A feeder level of its own: its one club is another league's
    // affiliate. In the off-season as in season its turn signs nobody.
    TEAM* parent = add_team(2);
    TEAM* affiliate = add_league_team();
    affiliate->parent_team_id = parent->team_id;
    add_free_agent(10, "Zamora", "Luis")->international_free_agent = 1;
    PLAYER* low = add_free_agent(40);
    PLAYER* high = add_free_agent(70);
    for (const uint8_t state : {LEAGUE_STATE_PRESEASON, LEAGUE_STATE_SPRING_TRAINING, LEAGUE_STATE_REGULAR_SEASON,
                                LEAGUE_STATE_PLAYOFFS, LEAGUE_STATE_OFFSEASON}) {
        SCOPED_TRACE(int(state));
        league->league_state = state;
        low->free_agent = 1;
        // Its turns in the bids and the signings, and a one-in-five that
        // offers extensions: an affiliate leaves those to its parent.
        static const int32_t draws[] = {0, 0, 0, 4242};
        set_random_script(draws, 4);
        league->run_daily_free_agency();
        EXPECT_EQ(duva_rand(), 4242);
        ASSERT_EQ(league->free_agent_players.count(), 2);
        EXPECT_EQ(league->free_agent_players.get(0), high);
        EXPECT_EQ(league->free_agent_players.get(1), low);
        PTRARRAY fresh;
        league->get_free_agents(&fresh);
        ASSERT_EQ(fresh.count, 2);
        EXPECT_EQ(fresh.get(0), high);
        EXPECT_EQ(fresh.get(1), low);

        // The next day finds the player who left the market gone.
        low->free_agent = 0;
        set_random_script(draws, 4);
        league->run_daily_free_agency();
        EXPECT_EQ(duva_rand(), 4242);
        ASSERT_EQ(league->free_agent_players.count(), 1);
        EXPECT_EQ(league->free_agent_players.get(0), high);
    }
    set_random_script(nullptr, 0);
}

// Whether or not a club of the league may bid for the amateurs, the pass
// looks up each international entrant's best position, draws the same
// turns and ends on the ordinary pool.
TEST_F(FreeAgentPools, TheInternationalEntrantsArePlacedWhetherOrNotAClubMayBid)
{
    TEAM* parent = add_team(2);
    TEAM* club = add_league_team();
    league->intl_amateur_fa_amount = 0;
    league->independent_fa_amount = 0;
    PLAYER* amateur = add_free_agent(10, "Zamora", "Luis");
    amateur->international_free_agent = 1;
    PLAYER* low = add_free_agent(40);
    PLAYER* high = add_free_agent(70);
    for (const bool affiliate : {true, false}) {
        SCOPED_TRACE(affiliate);
        // A top club whose moves are barred bids for nobody and signs
        // nobody, as an affiliate does.
        club->parent_team_id = affiliate ? parent->team_id : 0;
        club->prevent_any_moves = affiliate ? 0 : 1;
        amateur->position = 0;
        // Its turns in the bids and the signings, and a one-in-five.
        static const int32_t draws[] = {0, 0, 0, 4242};
        set_random_script(draws, 4);
        league->run_daily_free_agency();
        EXPECT_EQ(duva_rand(), 4242);
        EXPECT_NE(amateur->position, 0);
        ASSERT_EQ(league->free_agent_players.count(), 2);
        EXPECT_EQ(league->free_agent_players.get(0), high);
        EXPECT_EQ(league->free_agent_players.get(1), low);
    }
    set_random_script(nullptr, 0);
}

// The daily pass fills the clubs' ordinary pool from the walk it made
// before the bids for amateurs: a bid must leave every ordinary free agent
// as that walk found him, so a walk after the bids finds the same pool.
TEST_F(FreeAgentPools, TheBidsForAmateursLeaveTheOrdinaryPoolAsTheWalkBeforeThemFoundIt)
{
    TEAM* club = add_league_team();
    league->rules_financials = 0;  // the owner approves any bonus
    std::vector<PLAYER*> amateurs;
    for (int16_t talent : {300, 250, 200}) {
        PLAYER* p = add_free_agent(10, "Zamora", "Luis");
        p->international_free_agent = 1;
        p->age = 17;
        p->values.talent_value = talent;
        amateurs.push_back(p);
    }
    add_free_agent(40);
    add_free_agent(70)->position = 0;
    add_free_agent(55);
    PTRARRAY before;
    league->get_free_agents(&before);
    ASSERT_EQ(before.count, 3);

    league->get_international_free_agents(&league->free_agent_players.edit());
    const std::vector<int32_t> every_day_a_bid(200, 0);
    set_random_script(every_day_a_bid.data(), int(every_day_a_bid.size()));
    EXPECT_TRUE(club->ai_bid_for_international_amateurs());
    set_random_script(nullptr, 0);
    int32_t bids = 0;
    for (PLAYER* p : amateurs)
        bids += p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, club->team_id) ? 1 : 0;
    EXPECT_GT(bids, 0) << "the club must have bid for the test to hold";

    PTRARRAY after;
    league->get_free_agents(&after);
    ASSERT_EQ(after.count, before.count);
    for (int32_t i = 0; i < after.count; ++i)
        EXPECT_EQ(after.get(i), before.get(i)) << i;
}

TEST_F(FreeAgentPools, NoPassInAFeederLeagueOrWhileAnExpansionDraftIsPending)
{
    add_league_team();
    add_free_agent(50);
    league->feeding_league_id = 2;
    script_marker();
    league->run_daily_free_agency();
    EXPECT_EQ(league->free_agent_players.count(), 0);
    EXPECT_EQ(duva_rand(), 4242);

    league->feeding_league_id = 0;
    LEAGUE_EVENT* draft = add_event(LEAGUE_EVENT_EXPANSION_DRAFT, 9, 30);
    script_marker();
    league->run_daily_free_agency();
    EXPECT_EQ(duva_rand(), 4242);

    // One for all leagues today blocks the pass until it is done.
    draft->start_date = database->world->current_date;
    draft->league_id = 0;
    script_marker();
    league->run_daily_free_agency();
    EXPECT_EQ(duva_rand(), 4242);
    draft->event_over = 1;
    league->run_daily_free_agency();
    EXPECT_EQ(league->free_agent_players.count(), 1);
}

class ForeignerRules : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        DailyPassesWorld::SetUp();
        league->nation_id = 1;
        league->foreign_limit_by_team_nation = 0;
        league->rules_foreigner_limit = 3;
        team = add_league_team();
        team->nation_id = 1;
    }

    PLAYER* add_member(int32_t nation, int32_t position = 3)
    {
        PLAYER* player = add_player(position);
        player->nation_id = nation;
        put(team, ROSTER_ALL, player->id);
        return player;
    }

    PLAYER* candidate(int32_t nation, int32_t position = 3)
    {
        PLAYER* player = add_player(position);
        player->nation_id = nation;
        player->age = 25;
        return player;
    }

    TEAM* team = nullptr;
};

TEST_F(ForeignerRules, TheLimitScalesWithTheFullRoster)
{
    for (int i = 0; i < 3; ++i)
        add_member(2);
    for (int i = 0; i < 21; ++i)
        add_member(1);
    const int32_t foreigner = candidate(2)->id;
    const int32_t native = candidate(1)->id;
    EXPECT_FALSE(league->check_foreigner_rules(foreigner, team->team_id, true, false));
    EXPECT_TRUE(league->check_foreigner_rules(native, team->team_id, true, false));
    // Counting off, or no team: the limits do not apply.
    EXPECT_TRUE(league->check_foreigner_rules(foreigner, team->team_id, false, false));
    EXPECT_TRUE(league->check_foreigner_rules(foreigner, 0, true, false));

    add_member(1);  // 25 players: every limit doubles
    EXPECT_TRUE(league->check_foreigner_rules(foreigner, team->team_id, true, false));
    for (int i = 0; i < 3; ++i)
        add_member(2);
    EXPECT_FALSE(league->check_foreigner_rules(foreigner, team->team_id, true, false));
    EXPECT_TRUE(league->check_foreigner_rules(native, team->team_id, true, false));
}

TEST_F(ForeignerRules, PitcherAndHitterLimits)
{
    league->rules_foreigner_limit = 10;
    league->rules_foreigner_pitcher_limit = 1;
    league->rules_foreigner_hitter_limit = 2;
    add_member(2, 1);
    add_member(2, 3);
    EXPECT_FALSE(league->check_foreigner_rules(candidate(2, 1)->id, team->team_id, true, false));
    EXPECT_TRUE(league->check_foreigner_rules(candidate(2, 4)->id, team->team_id, true, false));
    add_member(2, 5);
    EXPECT_FALSE(league->check_foreigner_rules(candidate(2, 4)->id, team->team_id, true, false));
}

TEST_F(ForeignerRules, NoForeignersAgesAndTeamNationality)
{
    league->rules_foreigner_limit = -1;
    EXPECT_FALSE(league->check_foreigner_rules(candidate(2)->id, 0, false, false));
    EXPECT_TRUE(league->check_foreigner_rules(candidate(1)->id, 0, false, false));

    // Under team nationality the team's nation is home, whatever the league's.
    league->foreign_limit_by_team_nation = 1;
    team->nation_id = 2;
    EXPECT_TRUE(league->check_foreigner_rules(candidate(2)->id, team->team_id, true, false));
    EXPECT_FALSE(league->check_foreigner_rules(candidate(1)->id, team->team_id, true, false));

    league->rules_foreigner_limit = 0;
    league->roster_age_minimum = 18;
    league->roster_age_maximum = 30;
    PLAYER* young = candidate(1);
    young->age = 16;
    PLAYER* old = candidate(1);
    old->age = 31;
    EXPECT_FALSE(league->check_foreigner_rules(young->id, 0, false, false));
    EXPECT_FALSE(league->check_foreigner_rules(old->id, 0, false, false));
    EXPECT_TRUE(league->check_foreigner_rules(young->id, 0, false, true));
    EXPECT_TRUE(league->check_foreigner_rules(old->id, 0, false, true));
    EXPECT_FALSE(league->check_foreigner_rules(9999, 0, false, false));
}

TEST_F(ForeignerRules, AKeptCheckAnswersAsAFreshOneUntilTheRosterChanges)
{
    // A club with two foreign hitters and a foreign pitcher on its list.
    add_member(2);
    add_member(2);
    add_member(2, 1);
    for (int i = 0; i < 5; ++i)
        add_member(1);
    std::vector<PLAYER*> players = {candidate(1), candidate(2), candidate(2, 1), candidate(3, 4)};
    players.push_back(candidate(2));
    players.back()->age = 15;
    league->roster_age_minimum = 16;
    const int32_t teams[] = {0, team->team_id, 999};
    struct {
        int16_t limit;
        uint16_t pitchers;
        uint16_t hitters;
        uint8_t by_team_nation;
    } const settings[] = {
        {0, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, 1}, {3, 0, 0, 0}, {4, 0, 0, 0},
        {5, 1, 0, 0}, {5, 0, 2, 0},  {4, 0, 0, 1},  {9, 2, 3, 1},
    };
    for (const auto& rules : settings) {
        league->rules_foreigner_limit = rules.limit;
        league->rules_foreigner_pitcher_limit = rules.pitchers;
        league->rules_foreigner_hitter_limit = rules.hitters;
        league->foreign_limit_by_team_nation = rules.by_team_nation;
        for (int32_t team_id : teams) {
            // One check kept over the whole market, as a pass keeps it.
            const FOREIGNER_CHECK kept(*league, team_id);
            for (PLAYER* player : players)
                for (bool count : {true, false})
                    for (bool international : {true, false})
                        EXPECT_EQ(kept.allows(player->id, count, international),
                                  league->check_foreigner_rules(player->id, team_id, count, international))
                            << "limit " << rules.limit << " by team " << int(rules.by_team_nation) << " team "
                            << team_id << " player " << player->id << " count " << count << " international "
                            << international;
            EXPECT_FALSE(kept.allows(9999, true, false));
        }
    }

    // A check made after the club signs a foreigner counts him.
    league->rules_foreigner_limit = 4;
    league->rules_foreigner_pitcher_limit = 0;
    league->rules_foreigner_hitter_limit = 0;
    league->foreign_limit_by_team_nation = 0;
    EXPECT_TRUE(FOREIGNER_CHECK(*league, team->team_id).allows(players[1]->id, true, false));
    add_member(2);
    EXPECT_FALSE(FOREIGNER_CHECK(*league, team->team_id).allows(players[1]->id, true, false));
    EXPECT_FALSE(league->check_foreigner_rules(players[1]->id, team->team_id, true, false));
}

TEST_F(ForeignerRules, AKeptCheckWithoutAnAgeBoundAnswersAsAFreshOneForEveryId)
{
    add_member(2);
    add_member(2, 1);
    std::vector<PLAYER*> players = {candidate(1), candidate(2), candidate(2, 1)};
    players.push_back(candidate(2));
    players.back()->age = 15;
    players.push_back(candidate(1));
    players.back()->age = 31;
    std::vector<int32_t> ids;
    for (PLAYER* player : players)
        ids.push_back(player->id);
    // Ids naming nobody: none, below the first, past the last, a free slot.
    database->players.add(nullptr);
    for (int32_t id : {0, -1, INT32_MIN, database->players.count, database->players.count + 1, INT32_MAX})
        ids.push_back(id);
    const int32_t teams[] = {0, team->team_id, 999};
    struct {
        int16_t minimum;
        int16_t maximum;
    } const ages[] = {{0, 0}, {-1, -2}, {16, 0}, {0, 30}, {16, 30}};
    int32_t by_existence = 0;
    for (const auto& bounds : ages)
        for (int16_t limit : {0, -1, -2, 1, 3}) {
            league->roster_age_minimum = bounds.minimum;
            league->roster_age_maximum = bounds.maximum;
            league->rules_foreigner_limit = limit;
            for (int32_t team_id : teams) {
                const FOREIGNER_CHECK kept(*league, team_id);
                for (int32_t id : ids)
                    for (bool count : {true, false})
                        for (bool international : {true, false}) {
                            const bool fresh = league->check_foreigner_rules(id, team_id, count, international);
                            EXPECT_EQ(kept.allows(id, count, international), fresh)
                                << "ages " << bounds.minimum << "-" << bounds.maximum << " limit " << limit
                                << " team " << team_id << " id " << id << " count " << count << " international "
                                << international;
                            // A walk that decided once to ask only whether he
                            // exists gets the same answer.
                            if (!kept.answers_by_existence(count, international))
                                continue;
                            ++by_existence;
                            EXPECT_EQ(kept.exists(id), fresh)
                                << "ages " << bounds.minimum << "-" << bounds.maximum << " limit " << limit
                                << " team " << team_id << " id " << id << " count " << count << " international "
                                << international;
                        }
            }
        }
    EXPECT_GT(by_existence, 0);

    // A bound set after a check was made holds for the checks made after it.
    league->rules_foreigner_limit = 0;
    league->roster_age_minimum = 0;
    league->roster_age_maximum = 0;
    EXPECT_TRUE(FOREIGNER_CHECK(*league, 0).allows(players[3]->id, false, false));
    league->roster_age_minimum = 16;
    EXPECT_FALSE(FOREIGNER_CHECK(*league, 0).allows(players[3]->id, false, false));
    EXPECT_TRUE(FOREIGNER_CHECK(*league, 0).allows(players[3]->id, false, true));
}

// The pools' walk asks the league's rules of each free agent by his id:
// whatever rules are in force and whatever his id names (himself, another
// player, an empty place, nothing at all), he enters a pool exactly when
// the league's own check allows that id.
TEST_F(ForeignerRules, ThePoolsLetInWhomTheLeaguesCheckAllowsWhateverIdAFreeAgentCarries)
{
    PLAYER* under_contract = candidate(2);
    under_contract->age = 15;
    PLAYER* emptied = candidate(1);  // its place is emptied below
    std::vector<PLAYER*> agents;
    int16_t value = 100;
    for (const bool international : {false, true})
        for (const int32_t nation : {1, 2})
            for (const int32_t age : {15, 25})
                for (int names = 0; names < 6; ++names) {
                    PLAYER* agent = candidate(nation);
                    agent->age = age;
                    agent->free_agent = 1;
                    agent->international_free_agent = international ? 1 : 0;
                    agent->values.overall_value = value--;
                    agents.push_back(agent);
                }
    const int32_t ids[] = {0, -5, database->players.count + 50, under_contract->id, emptied->id};
    for (size_t i = 0; i < agents.size(); ++i)
        if (i % 6 < 5)
            agents[i]->id = ids[i % 6];  // the sixth keeps his own
    void*& emptied_place = database->players.data[emptied->id - 1];
    ASSERT_EQ(emptied_place, emptied);
    emptied_place = nullptr;

    struct RULES {
        int16_t limit;
        int16_t age_minimum;
        int16_t age_maximum;
    } const table[] = {{0, 0, 0}, {3, 0, 0}, {-1, 0, 0}, {0, 18, 30}, {3, 16, 0}, {-1, 0, 20}};
    for (const RULES& rules : table) {
        league->rules_foreigner_limit = rules.limit;
        league->roster_age_minimum = rules.age_minimum;
        league->roster_age_maximum = rules.age_maximum;
        std::vector<PLAYER*> ordinary;  // by value: the values differ
        std::vector<PLAYER*> international;
        for (PLAYER* agent : agents)
            if (league->check_foreigner_rules(agent->id, 0, false, agent->international_free_agent != 0))
                (agent->international_free_agent ? international : ordinary).push_back(agent);
        PTRARRAY pool;
        league->get_free_agents(&pool);
        EXPECT_EQ(std::vector<PLAYER*>(reinterpret_cast<PLAYER**>(pool.data),
                                       reinterpret_cast<PLAYER**>(pool.data) + pool.count),
                  ordinary)
            << "limit " << rules.limit << " ages " << rules.age_minimum << ".." << rules.age_maximum;
        league->get_international_free_agents(&pool);
        std::vector<PLAYER*> found(reinterpret_cast<PLAYER**>(pool.data),
                                   reinterpret_cast<PLAYER**>(pool.data) + pool.count);
        std::sort(found.begin(), found.end());
        std::sort(international.begin(), international.end());
        EXPECT_EQ(found, international) << "limit " << rules.limit << " ages " << rules.age_minimum << ".."
                                        << rules.age_maximum;
    }
    emptied_place = emptied;
}

// Where the rules ask only that an entrant's id names a player, a free agent
// at the place his id names is in; one whose id names the place beside his
// is in only while a player stands there.
TEST_F(ForeignerRules, AFreeAgentIsLetInByExistenceOnlyWhereHisIdNamesAPlayer)
{
    struct CASE {
        const char* what;
        int names;  // -1, 0, +1: the place before his, his own, the one after
        bool emptied;
        bool in;
    } const cases[] = {
        {"his own place", 0, false, true},
        {"the place before, held", -1, false, true},
        {"the place after, held", 1, false, true},
        {"the place before, empty", -1, true, false},
        {"the place after, empty", 1, true, false},
    };
    for (const bool international : {false, true})
        for (const CASE& c : cases) {
            SetUp();
            league->rules_foreigner_limit = 0;
            candidate(1);
            PLAYER* agent = candidate(2);
            candidate(1);
            agent->free_agent = 1;
            agent->international_free_agent = international ? 1 : 0;
            const int32_t place = agent->id - 1;
            ASSERT_EQ(database->players.data[place], agent);
            void*& named = database->players.data[place + c.names];
            void* const held = named;
            agent->id = place + c.names + 1;
            if (c.emptied)
                named = nullptr;
            PTRARRAY pool;
            if (international)
                league->get_international_free_agents(&pool);
            else
                league->get_free_agents(&pool);
            const bool in = std::find(pool.data, pool.data + pool.count, agent) != pool.data + pool.count;
            EXPECT_EQ(in, c.in) << c.what << (international ? ", international" : "");
            named = held;
        }
}

TEST_F(ForeignerRules, AnAssociationsRulesOverrideOnlyTheSigningCheck)
{
    auto* association = new ASSOCIATION;
    association->rules_foreigner_limit = 1;
    database->world->associations.add(association);
    league->association_id = 1;
    league->rules_foreigner_limit = 5;
    PLAYER* member = add_member(2);
    put(team, ROSTER_ACTIVE, member->id);
    EXPECT_FALSE(league->check_foreigner_rules(candidate(2)->id, team->team_id, true, false));
    // The active roster check reads the league's own limit.
    put(team, ROSTER_ACTIVE, candidate(2)->id);
    EXPECT_TRUE(league->active_roster_meets_foreigner_rules(team->team_id));
}

}  // namespace
