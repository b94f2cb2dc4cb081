/*
 * Checks how a world stores, finds, lists, sorts and randomly picks its nations, states, cities,
 * regions, leagues and schools. The helpers build bare records with just the fields a test needs,
 * and the tests pass them to a world's adders or lists and then compare lookups with known ids or
 * pointers. The base fixture resets the global pointers and the random generator around each test,
 * and the derived fixtures call its set-up first and then add teams, draw tables or schools.
 * Random choices are tested in two ways: exact draws from a script, and thousands of seeded draws
 * gathered into a set.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/image.h"

namespace {

// Uses one text for both the long and the short name. The other texts stay unset, so a test that
// reads an abbreviation or a demonym sets it itself. The quality total is the weight in strength
// draws, and its default of 0 suits tests that make none.
NATION* make_nation(int32_t id, const char* name, int32_t quality_total = 0)
{
    NATION* nation = new NATION;
    nation->id = id;
    nation->name.set(name);
    nation->short_name.set(name);
    nation->quality_total = quality_total;
    return nation;
}

LEAGUE* make_league(int32_t id, int32_t nation_id = 0)
{
    LEAGUE* league = new LEAGUE;
    league->league_id = id;
    league->nation_id = nation_id;
    return league;
}

// Serves both a league's own origin tables and the local exclusion lists. A percent of 0.0 makes
// an entry that a draw cannot land on but that still counts when nations are excluded.
void add_origin(PTRARRAY* table, int32_t nation_id, double percent)
{
    PLAYER_ORIGIN* origin = new PLAYER_ORIGIN;
    origin->nation_id = nation_id;
    origin->percent = percent;
    table->add(origin);
}

// Turns a list into ids in list order, so that one comparison checks content, order and duplicates
// together. The cast is unchecked, so the list must hold nations and no other record type.
std::vector<int32_t> ids_of_nations(const PTRARRAY& list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count; ++i)
        ids.push_back(static_cast<const NATION*>(list.get(i))->id);
    return ids;
}

// Every test starts with no current database and a generator in a known
// state, and leaves it so.
class WorldLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        current_database = nullptr;
        creation_database = nullptr;
        current_world = nullptr;
        // A fixed seed makes the unscripted draws repeat from run to run, which the tests
        // comparing whole sets of drawn ids rely on.
        duva_srand(20130401);
    }
    void TearDown() override
    {
        // A test may leave scripted values unused, so the script is dropped here before the next
        // test makes its draws.
        set_random_script(nullptr, 0);
        current_database = nullptr;
        creation_database = nullptr;
        current_world = nullptr;
    }

    // Fixes the raw numbers that the next draws take, in order. The tests use 0 as the lowest and
    // 32767 as the highest, so 0 lands on the first candidate of a table and 32767 on the last.
    // List one value for each draw the called method makes, since an extra or absent draw shifts
    // the rest.
    void script(std::initializer_list<int32_t> values)
    {
        std::vector<int32_t> copy(values);
        set_random_script(copy.data(), int(copy.size()));
    }

    // Starts without a database, which is enough for lookups among the world's own records. The
    // league fixture fills the pointer in later because its methods have to resolve teams.
    WORLD world{nullptr};
};

// ---- Adding ---------------------------------------------------------------------

TEST_F(WorldLookups, NewIdsAreOneAboveTheHighest)
{
    struct CASE {
        std::vector<int32_t> existing;
        int32_t given;
        int32_t expected;
    } cases[] = {
        {{}, 0, 1},
        {{3, 57, 10}, 0, 58},  // lower free ids are not reused
        {{3, 57, 10}, -4, 58},
        {{3, 57, 10}, 5, 5},   // a given id is kept
    };
    for (const CASE& c : cases) {
        // A fresh world for each row keeps the highest id of one case from raising the expected id
        // of the next.
        WORLD w(nullptr);
        for (int32_t id : c.existing) {
            // These ids are above zero, so they are kept as given and form the starting state. For
            // 3, 57 and 10 the highest is 57, and a new record with id 0 or -4 becomes 58.
            w.add_nation(make_nation(id, "N"));
            CONTINENT* continent = new CONTINENT;
            continent->id = id;
            w.add_continent(continent);
            REGION* region = new REGION;
            region->id = id;
            w.add_region(region);
        }
        NATION* nation = make_nation(c.given, "New");
        CONTINENT* continent = new CONTINENT;
        continent->id = c.given;
        REGION* region = new REGION;
        region->id = c.given;
        ASSERT_TRUE(w.add_nation(nation));
        ASSERT_TRUE(w.add_continent(continent));
        ASSERT_TRUE(w.add_region(region));
        EXPECT_EQ(nation->id, c.expected);
        EXPECT_EQ(continent->id, c.expected);
        EXPECT_EQ(region->id, c.expected);
    }
}

TEST_F(WorldLookups, AddersRefuseMissingRecordsAndLinkStatesAndCities)
{
    NATION* nation = make_nation(0, "Freedonia");
    ASSERT_TRUE(world.add_nation(nation));
    STATE* state = new STATE;
    CITY* city = new CITY;
    city->population = 1200;

    EXPECT_FALSE(world.add_nation(nullptr));
    // The same state and city are added for real further down, so a refused call must leave them
    // alive and unlinked. The two counts below confirm that nothing was stored halfway.
    EXPECT_FALSE(world.add_state(state, nullptr));
    EXPECT_FALSE(world.add_state(nullptr, nation));
    EXPECT_FALSE(world.add_city(nation, city, nullptr));
    EXPECT_FALSE(world.add_city(nullptr, city, state));
    EXPECT_FALSE(world.add_ethnicity(nullptr));
    EXPECT_FALSE(world.add_school(nullptr));
    EXPECT_EQ(world.states.count, 0);
    EXPECT_EQ(world.cities.count, 0);

    // Set by hand so that the check after the add can tell a cleared flag from one that was never
    // set. A stale flag would let a later lookup trust an order that the new state has broken.
    world.states_sorted_by_id = 1;
    ASSERT_TRUE(world.add_state(state, nation));
    EXPECT_EQ(state->id, 1);
    EXPECT_EQ(state->nation, nation);
    EXPECT_EQ(world.states_sorted_by_id, 0);

    nation->cities_sorted_by_population = 1;
    nation->city_population_total = 300;
    // Adding a city updates three places: the world's list, the nation's own list and the nation's
    // population total, here 300 + 1200 = 1500. It also clears the nation's sort flag, as the new
    // city goes in without regard to order.
    ASSERT_TRUE(world.add_city(nation, city, state));
    EXPECT_EQ(city->id, 1);
    EXPECT_EQ(city->nation, nation);
    EXPECT_EQ(city->state, state);
    EXPECT_EQ(world.cities.count, 1);
    ASSERT_EQ(nation->cities.count, 1);
    EXPECT_EQ(nation->cities.get(0), city);
    EXPECT_EQ(nation->cities_sorted_by_population, 0);
    EXPECT_EQ(nation->city_population_total, 1500);
}

TEST_F(WorldLookups, DefaultContinentsOnlyIntoAnEmptyList)
{
    world.add_default_continents();
    const char* names[] = {"Africa", "Asia", "Europe", "North America", "Oceania", "South America"};
    ASSERT_EQ(world.continents.count, 6);
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(world.get_continent(i + 1)->id, i + 1);
        EXPECT_STREQ(world.get_continent(i + 1)->name.c_str(), names[i]);
    }
    EXPECT_EQ(world.get_continent_id_by_name("north AMERICA"), 4);

    WORLD other(nullptr);
    // A single existing continent, even one without a name, is enough to suppress the defaults, so
    // calling the method on a filled world adds no second set.
    other.add_continent(new CONTINENT);
    other.add_default_continents();
    EXPECT_EQ(other.continents.count, 1);
}

// ---- Finding by id -------------------------------------------------------------------

TEST_F(WorldLookups, NationsAreFoundByHalvesOnceSortedAndLinearlyAfterAnAdd)
{
    for (int32_t id : {4, 9, 2, 7})
        world.add_nation(make_nation(id, "N"));
    world.sort_nations_by_id();
    EXPECT_EQ(world.nations_sorted_by_id, 1);
    // Nations are sorted with the highest id first, while states are sorted with the lowest first.
    // A search by halves has to follow the direction of its own list.
    EXPECT_EQ(ids_of_nations(world.nations), (std::vector<int32_t>{9, 7, 4, 2}));
    for (int32_t id : {9, 7, 4, 2})
        EXPECT_EQ(world.get_nation(id)->id, id);
    // 5 lies between the stored 7 and 4, so the search has to narrow down to nothing instead of
    // stopping at a neighbour.
    EXPECT_EQ(world.get_nation(5), nullptr);

    world.add_nation(make_nation(3, "Late"));  // out of order at the end
    EXPECT_EQ(world.nations_sorted_by_id, 0);
    // The list now reads 9, 7, 4, 2, 3. A search by halves for 3 would look between 4 and 2 and
    // miss it, so the cleared flag is what makes this lookup succeed.
    EXPECT_EQ(world.get_nation(3)->id, 3);

    // This getter takes a position in the current order, not an id, so its result changes with
    // every sort. With five nations, 5 is the first position past the end.
    EXPECT_EQ(world.get_nation_at(0)->id, 9);
    EXPECT_EQ(world.get_nation_at(5), nullptr);
    EXPECT_EQ(world.get_nation_at(-1), nullptr);
}

TEST_F(WorldLookups, StatesAreSortedOnTheFirstLookup)
{
    NATION* nation = make_nation(1, "N");
    world.add_nation(nation);
    for (int32_t id : {30, 10, 20}) {
        STATE* state = new STATE;
        state->id = id;
        world.add_state(state, nation);
    }
    // The states went in as 30, 10, 20. The lookup itself reorders the list to 10, 20, 30, so code
    // that walks the states by position must not look one up by id halfway through.
    EXPECT_EQ(world.get_state(20)->id, 20);
    EXPECT_EQ(world.states_sorted_by_id, 1);
    EXPECT_EQ(static_cast<STATE*>(world.states.get(0))->id, 10);
    EXPECT_EQ(static_cast<STATE*>(world.states.get(2))->id, 30);
    EXPECT_EQ(world.get_state(15), nullptr);
}

TEST_F(WorldLookups, LeagueCacheHoldsHitsBelow200Only)
{
    LEAGUE* low = make_league(120);
    LEAGUE* high = make_league(250);
    world.leagues.add(low);
    world.leagues.add(high);

    EXPECT_EQ(world.get_league(120), low);
    // The cache is indexed directly by league id, which is why an id such as 250 has to bypass it.
    EXPECT_EQ(world.league_cache[120], low);
    EXPECT_EQ(world.get_league(250), high);
    EXPECT_EQ(world.get_league(-1), nullptr);
    EXPECT_EQ(world.get_league(7), nullptr);  // a miss is not remembered

    // Changing the ids shows which lookups search again.
    low->league_id = 121;
    high->league_id = 251;
    // The league now carries id 121 but is still returned for 120: a cached entry is not compared
    // with the league's present id. Code that renumbers or removes a league has to reckon with
    // this.
    EXPECT_EQ(world.get_league(120), low);     // from the cache
    EXPECT_EQ(world.get_league(250), nullptr); // searched again
    world.leagues.add(make_league(7));
    EXPECT_EQ(world.get_league(7)->league_id, 7);
}

TEST_F(WorldLookups, CitiesAndSchoolsAndRegionsById)
{
    NATION* nation = make_nation(1, "N");
    NATION* other = make_nation(2, "O");
    world.add_nation(nation);
    world.add_nation(other);
    STATE* state = new STATE;
    world.add_state(state, nation);
    CITY* city = new CITY;
    world.add_city(nation, city, state);
    EXPECT_EQ(world.find_city_by_id(city->id), city);
    EXPECT_EQ(world.get_city(1, city->id), city);
    // The lookup with a nation id searches within that nation, so the right city id under the
    // wrong nation gives null, as does a nation that does not exist. The lookup by city id alone
    // has no such limit.
    EXPECT_EQ(world.get_city(2, city->id), nullptr);  // not a city of that nation
    EXPECT_EQ(world.get_city(3, city->id), nullptr);

    SCHOOL* school = new SCHOOL;
    school->school_id = 17;
    world.add_school(school);
    EXPECT_EQ(world.get_school(17), school);
    EXPECT_EQ(world.get_school(1), nullptr);
}

// ---- Finding by name ------------------------------------------------------------------

TEST_F(WorldLookups, TheUnitedStatesAreFoundInAnyCaseWhetherFlaggedOrNamed)
{
    for (bool flagged : {true, false}) {
        WORLD w(nullptr);
        w.add_nation(make_nation(1, "Canada"));
        NATION* usa = make_nation(2, "The United States");
        usa->this_is_the_usa = flagged;
        w.add_nation(usa);
        EXPECT_EQ(w.get_nation_id_by_name("the united states"), 2);
        // The first search by name seeds the cache with the United States before it looks for the
        // name. The nation asked for is then already there, so the count stays at one instead of
        // holding it twice.
        EXPECT_EQ(w.nation_cache_seeded, 1);
        EXPECT_EQ(w.usa_cached, 1);
        ASSERT_EQ(w.nation_name_cache.count, 1);
        EXPECT_EQ(w.nation_name_cache.get(0), usa);
    }

    // A flagged nation of another name is cached at the seeding and found by
    // its own name from the cache.
    WORLD w(nullptr);
    w.add_nation(make_nation(1, "Canada"));
    NATION* usa = make_nation(2, "United States of America");
    usa->this_is_the_usa = 1;
    w.add_nation(usa);
    EXPECT_EQ(w.get_nation_id_by_name("Canada"), 1);
    // Seeding put nation 2 in first, although Canada was the name asked for. Canada was then found
    // by the full search and appended behind it.
    EXPECT_EQ(ids_of_nations(w.nation_name_cache), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(w.get_nation_id_by_name("UNITED STATES OF AMERICA"), 2);
    EXPECT_EQ(w.nation_name_cache.count, 2);
}

TEST_F(WorldLookups, TheCacheIsSeededOnceEvenWhenNothingIsFound)
{
    world.add_nation(make_nation(1, "Canada"));
    EXPECT_EQ(world.get_nation_id_by_name(""), 0);
    EXPECT_EQ(world.get_nation_id_by_name(nullptr), 0);
    // Empty and null names return before the seeding, so they cost nothing and leave the cache
    // untouched.
    EXPECT_EQ(world.nation_cache_seeded, 0);

    EXPECT_EQ(world.get_nation_id_by_name("Atlantis"), 0);
    // The seeded flag records that seeding was tried, not that it found a nation, so the scan for
    // the United States is not repeated on every later search.
    EXPECT_EQ(world.nation_cache_seeded, 1);
    EXPECT_EQ(world.usa_cached, 0);
    EXPECT_EQ(world.nation_name_cache.count, 0);

    NATION* usa = make_nation(2, "The United States");
    usa->this_is_the_usa = 1;
    world.add_nation(usa);
    EXPECT_EQ(world.get_nation_id_by_name("canada"), 1);
    // The United States arrived after the seeding, so it gets no early place. Canada is cached
    // alone, because only nations that were actually found by name are appended.
    EXPECT_EQ(ids_of_nations(world.nation_name_cache), (std::vector<int32_t>{1}));
    EXPECT_EQ(world.usa_cached, 0);
}

TEST_F(WorldLookups, SeedingFallsBackToAnyNameContainingUnitedStates)
{
    world.add_nation(make_nation(1, "united states minor"));  // containment is case-sensitive
    world.add_nation(make_nation(2, "Republic of the United States"));
    EXPECT_EQ(world.get_nation_id_by_name("united states minor"), 1);
    // Nation 1 comes first in the list, but its lower-case text does not match the containment
    // test, so seeding takes nation 2. The search itself then finds nation 1 by its whole name and
    // appends it.
    EXPECT_EQ(ids_of_nations(world.nation_name_cache), (std::vector<int32_t>{2, 1}));
}

TEST_F(WorldLookups, TheTwentyFirstNameIsFoundButNotCached)
{
    for (int32_t id = 1; id <= 21; ++id)
        world.add_nation(make_nation(id, ("Nation " + std::to_string(id)).c_str()));
    for (int32_t id = 1; id <= 21; ++id)
        EXPECT_EQ(world.get_nation_id_by_name(("nation " + std::to_string(id)).c_str()), id);
    // The cache stops growing at 20 entries and replaces none of them. No nation here is called
    // United States, so seeding uses no place and the entries are nations 1 to 20 in the order
    // they were asked for.
    EXPECT_EQ(world.nation_name_cache.count, 20);
    EXPECT_EQ(static_cast<NATION*>(world.nation_name_cache.get(19))->id, 20);
    // Asked a second time, nation 21 still comes from the full search, so a full cache affects
    // speed and not the answer.
    EXPECT_EQ(world.get_nation_id_by_name("Nation 21"), 21);
    EXPECT_EQ(world.nation_name_cache.count, 20);
}

TEST_F(WorldLookups, NamedLookupsOfStatesRegionsAndCities)
{
    NATION* first = make_nation(1, "First");
    NATION* second = make_nation(2, "Second");
    world.add_nation(first);
    world.add_nation(second);
    STATE* georgia_1 = new STATE;
    georgia_1->name.set("Georgia");
    STATE* georgia_2 = new STATE;
    georgia_2->name.set("Georgia");
    world.add_state(georgia_1, first);
    world.add_state(georgia_2, second);
    // Both nations have a Georgia. The search over the whole world returns the first match in the
    // list, so a caller that needs the right one must name the nation.
    EXPECT_EQ(world.get_state_id_by_name("GEORGIA"), georgia_1->id);
    EXPECT_EQ(world.get_state_id_by_name_in_nation(second, "georgia"), georgia_2->id);
    EXPECT_EQ(world.get_state_id_by_name_in_nation(nullptr, "georgia"), 0);
    EXPECT_EQ(world.get_state_id_by_name(""), 0);

    EXPECT_EQ(WORLD::find_state_by_name("Georgia"), nullptr);  // no current world
    // The static search has no world of its own and reads this global. The fixture clears it again
    // before the world it points to is destroyed.
    current_world = &world;
    EXPECT_EQ(WORLD::find_state_by_name("georgia"), georgia_1);

    REGION* region = new REGION;
    region->name.set("Caribbean");
    world.add_region(region);
    EXPECT_EQ(world.find_region("caribbean"), region);
    EXPECT_EQ(world.get_region_id_by_name("CARIBBEAN"), region->id);
    EXPECT_EQ(world.get_region_id_by_name("Nowhere"), 0);

    CITY* city = new CITY;
    city->name.set("Atlanta");
    world.add_city(first, city, georgia_1);
    EXPECT_EQ(world.get_city_id_by_name("atlanta", 1), city->id);
    EXPECT_EQ(world.get_city_id_by_name("Atlanta", 2), 0);
    EXPECT_EQ(world.get_city_id_by_name("Atlanta", 3), 0);
}

// ---- Texts and pictures ------------------------------------------------------------------

TEST_F(WorldLookups, NationTextsRotateThroughThreeSlots)
{
    const char* names[] = {"One", "Two", "Three", "Four"};
    for (int32_t id = 1; id <= 4; ++id) {
        NATION* nation = make_nation(id, names[id - 1]);
        nation->abbreviation.set(("A" + std::to_string(id)).c_str());
        nation->demonym.set(("D" + std::to_string(id)).c_str());
        world.add_nation(nation);
    }
    const KELM_STRING& first = world.get_nation_name(1);
    const KELM_STRING& second = world.get_nation_name(2);
    const KELM_STRING& third = world.get_nation_name(3);
    EXPECT_STREQ(first.c_str(), "One");
    const KELM_STRING& fourth = world.get_nation_name(4);
    // The getter hands out references to three slots used in turn, so the fourth call overwrites
    // the text behind the first reference. A caller that needs a name for longer than the next two
    // calls must copy it.
    EXPECT_EQ(&fourth, &first);
    EXPECT_STREQ(first.c_str(), "Four");
    EXPECT_STREQ(second.c_str(), "Two");
    EXPECT_STREQ(third.c_str(), "Three");

    // Each getter has slots of its own.
    EXPECT_STREQ(world.get_nation_abbreviation(2).c_str(), "A2");
    EXPECT_STREQ(world.get_nation_demonym(3).c_str(), "D3");
    EXPECT_STREQ(second.c_str(), "Two");
    EXPECT_STREQ(world.get_nation_name(9).c_str(), "");
    EXPECT_STREQ(world.get_nation_abbreviation(9).c_str(), "");
}

TEST_F(WorldLookups, AMissingNationsFlagIsTheSharedEmptyPicture)
{
    // With no nations at all the answer is null. Once the world has at least one nation, an
    // unknown id gets the shared picture instead, so callers must be ready for both.
    EXPECT_EQ(world.get_nation_flag(1), nullptr);
    NATION* nation = make_nation(1, "N");
    world.add_nation(nation);
    EXPECT_EQ(world.get_nation_flag(1), nation->flag_image);
    const IMAGE* missing = world.get_nation_flag(2);
    ASSERT_NE(missing, nullptr);
    EXPECT_NE(missing, nation->flag_image);
    EXPECT_EQ(world.get_nation_flag(3), missing);
}

// ---- Lists -------------------------------------------------------------------------------

TEST_F(WorldLookups, ListsOfStatesNationsAndCities)
{
    NATION* a = make_nation(1, "A");
    NATION* b = make_nation(2, "B");
    NATION* c = make_nation(3, "C");
    for (NATION* n : {a, b, c})
        world.add_nation(n);
    STATE* a1 = new STATE;
    STATE* a2 = new STATE;
    STATE* b1 = new STATE;
    world.add_state(a1, a);
    world.add_state(a2, a);
    world.add_state(b1, b);
    STATE* unnumbered = new STATE;  // a state that never got an id
    unnumbered->nation = a;
    // Added straight to the list because the adder would have given it an id. It belongs to nation
    // 1 and still has to stay out of the result below, which holds only the two numbered states.
    world.states.add(unnumbered);

    PTRARRAY list;
    list.add(c);  // every list operation empties the list first
    world.get_states_of_nation(&list, 1);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(list.get(0), a1);
    EXPECT_EQ(list.get(1), a2);
    world.get_states_of_nation(&list, 9);
    EXPECT_EQ(list.count, 0);

    world.copy_nations(&list);
    EXPECT_EQ(ids_of_nations(list), (std::vector<int32_t>{1, 2, 3}));

    REGION* region = new REGION;
    region->states.add(b1);
    region->states.add(a2);
    region->states.add(a1);
    region->nations.add(c);
    region->nations.add(a);
    world.add_region(region);
    world.get_nations_of_region(&list, region->id);
    // The nations of the region's states come first, then its own nations, each nation once.
    // States b1, a2, a1 give 2, 1 and a repeated 1, and nations c, a give 3 and another repeated
    // 1, which leaves 2, 1, 3.
    EXPECT_EQ(ids_of_nations(list), (std::vector<int32_t>{2, 1, 3}));
    world.get_nations_of_region(&list, 99);
    EXPECT_EQ(list.count, 0);

    // Cities of the region: those in its states or its nations, largest first.
    auto add_city = [&](NATION* n, STATE* s, int32_t population) {
        CITY* city = new CITY;
        city->population = population;
        world.add_city(n, city, s);
        return city;
    };
    CITY* small_b = add_city(b, b1, 100);
    CITY* big_a = add_city(a, a1, 900);
    STATE* c1 = new STATE;
    world.add_state(c1, c);
    CITY* mid_c = add_city(c, c1, 500);
    REGION* only_b_state = new REGION;
    only_b_state->states.add(b1);
    only_b_state->nations.add(c);
    world.add_region(only_b_state);
    world.get_cities_of_region(&list, only_b_state);
    // The 100 city qualifies through state b1 and the 500 city through nation c, although c1 is
    // not among the region's states. Sorting by population then puts the 500 city first.
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.get(0), mid_c);
    EXPECT_EQ(list.get(1), small_b);
    world.get_cities_of_region(&list, region);
    // The 900 city matches twice, by its state a1 and by its nation a, but is listed once.
    // Together with the other two cities that makes three, not four.
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(list.get(0), big_a);
    world.get_cities_of_region(&list, nullptr);
    EXPECT_EQ(list.count, 0);

    // A city has to belong to both the nation and the region. Nation a has a city, but neither its
    // state nor its nation is in this region, so the second call leaves the list empty.
    world.get_region_cities_of_nation(&list, c, only_b_state);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.get(0), mid_c);
    world.get_region_cities_of_nation(&list, a, only_b_state);
    EXPECT_EQ(list.count, 0);

    // The lists clubs are placed from: a region's by id (emptied first), a
    // nation's appended and the whole list sorted.
    world.list_region_cities(&list, only_b_state->id);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.get(0), mid_c);
    world.list_region_cities(&list, 99);
    EXPECT_EQ(list.count, 0);
    list.add(small_b);
    world.list_nation_cities(&list, a->id);
    ASSERT_EQ(list.count, 2);
    // The 900 city was appended after the 100 city and has moved to the front, which shows that
    // the sort covers the entries that were there before the call.
    EXPECT_EQ(list.get(0), big_a);
    EXPECT_EQ(list.get(1), small_b);
    world.list_nation_cities(&list, 99);
    // An unknown nation leaves the list as it was, whereas an unknown region empties it. Code that
    // collects from several nations therefore has to clear the list itself at the start.
    EXPECT_EQ(list.count, 2);
}

// ---- League summaries ----------------------------------------------------------------------

class WorldLeagues : public WorldLookups {
protected:
    void SetUp() override
    {
        // Must run first: it sets the global database pointers to null and would otherwise undo
        // the assignment on the next line. No separate tear-down is needed, because the inherited
        // one clears them before the database member is destroyed.
        WorldLookups::SetUp();
        current_database = &database;
        world.database = &database;
        manager = new HUMAN_MANAGER;
        database.human_managers.add(manager);
        database.active_human_manager = manager;
        league = make_league(3);
        SUB_LEAGUE* sub_league = new SUB_LEAGUE;
        DIVISION* division = new DIVISION;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        world.leagues.add(league);
        for (int32_t id = 1; id <= 3; ++id) {
            TEAM* team = new TEAM("City", "C", "Nick");
            team->team_id = id;
            database.teams.add(team);
            // A division stores team ids rather than teams, so each one has to be resolved through
            // the database when the league is summed up.
            division->add_team_id(id);
        }
        division->add_team_id(17);  // does not resolve: skipped
    }

    TEAM* team(int32_t id) { return database.get_team(id); }

    DATABASE database{"Test.lg"};
    HUMAN_MANAGER* manager = nullptr;
    LEAGUE* league = nullptr;
};

TEST_F(WorldLeagues, AHumanTeamCountsUnlessTheManagerIsOnVacation)
{
    EXPECT_FALSE(world.league_has_human_team(3));
    team(2)->human_team = 1;
    EXPECT_TRUE(world.league_has_human_team(3));
    EXPECT_FALSE(world.league_has_human_team(4));
    manager->on_vacation = 1;
    // A vacation hides the human team only while there is an active manager to ask. With no active
    // manager, as checked below, the team's own flag decides.
    EXPECT_FALSE(world.league_has_human_team(3));
    manager->on_vacation = 0;
    database.active_human_manager = nullptr;
    EXPECT_TRUE(world.league_has_human_team(3));
}

TEST_F(WorldLeagues, AffiliatesPerTeamAreRoundedHalfAwayFromZero)
{
    struct CASE {
        std::vector<int> affiliates;  // per team 1, 2, 3
        int32_t expected;
    } cases[] = {
        {{0, 0, 0}, 0},
        {{3, 0, 2}, 2},  // 5 / 3 = 1.67
        {{1, 0, 0}, 0},  // 0.33
        {{1, 1, 2}, 1},  // 1.33
        {{20, 20, 20}, 20},
    };
    for (const CASE& c : cases) {
        for (int32_t id = 1; id <= 3; ++id) {
            // The same three teams serve every row, so the slots filled by the previous row are
            // emptied first.
            for (int32_t& slot : team(id)->affiliates)
                slot = 0;
            for (int k = 0; k < c.affiliates[id - 1]; ++k)
                team(id)->affiliates[k] = 100 + k;
        }
        // The sum is divided by the teams that were found, not by the ids in the division. For 3,
        // 0 and 2 that is 5 / 3 = 1.67, rounded to 2; counting the unresolved id 17 as a fourth
        // team would give 1.25 and so 1.
        EXPECT_EQ(world.count_league_affiliates(3), c.expected);
    }
    // 1.5 per team rounds up.
    league->get_division(0, 0)->team_ids.remove_at(2);
    for (int32_t& slot : team(1)->affiliates)
        slot = 0;
    team(1)->affiliates[0] = 9;
    for (int32_t& slot : team(2)->affiliates)
        slot = 0;
    team(2)->affiliates[4] = 8;
    team(2)->affiliates[19] = 7;
    // Teams 1 and 2 are left with one and two filled slots, so 3 / 2 = 1.5. The slots used are 4
    // and 19 for team 2, so counting must run over the whole array and not stop at the first empty
    // slot.
    EXPECT_EQ(world.count_league_affiliates(3), 2);
    EXPECT_EQ(world.count_league_affiliates(8), 0);

    // While a game is being created the teams come from that database.
    DATABASE created("New.lg");
    creation_database = &created;
    // With no teams the average has no divisor, and the method has to return 0 instead of
    // dividing.
    EXPECT_EQ(world.count_league_affiliates(3), 0);  // no teams there
    TEAM* other = new TEAM("Other", "O", "Nick");
    other->affiliates[0] = other->affiliates[1] = other->affiliates[2] = 5;
    created.teams.add(other);
    // One team with three filled slots gives 3 / 1 = 3. The slots hold the same id, so filled
    // slots are counted and not distinct affiliates.
    EXPECT_EQ(world.count_league_affiliates(3), 3);
    // Cleared by hand because the local database is destroyed at the end of this test body, before
    // the fixture's tear-down runs.
    creation_database = nullptr;
}

// ---- Random choices ---------------------------------------------------------------------------

class WorldDraws : public WorldLookups {
protected:
    void SetUp() override
    {
        WorldLookups::SetUp();
        // Nation 1 is the league's own; 2 to 5 have some baseball.
        int32_t quality[] = {50, 10, 20, 30, 40};
        for (int32_t id = 1; id <= 5; ++id)
            world.add_nation(make_nation(id, ("N" + std::to_string(id)).c_str(), quality[id - 1]));
        league = make_league(1, 1);
        world.leagues.add(league);
    }

    // Gathers every nation that many draws produce, which shows both that the allowed ones turn up
    // and that no other does. The count has to be large enough for the weakest nation: at 10 of
    // 100, missing it in 2000 draws is practically impossible.
    std::set<int32_t> draws(int32_t kind, int n = 2000)
    {
        std::set<int32_t> seen;
        for (int i = 0; i < n; ++i)
            seen.insert(world.pick_birth_nation(kind, 1));
        return seen;
    }

    LEAGUE* league = nullptr;
};

TEST_F(WorldDraws, ATableSummingTo100NeverFallsBack)
{
    add_origin(&league->origin_default, 4, 50.0);
    add_origin(&league->origin_default, 5, 50.0);
    EXPECT_EQ(draws(0), (std::set<int32_t>{4, 5}));
    // Kind 5 reads the same default table as kind 0.
    EXPECT_EQ(draws(5), (std::set<int32_t>{4, 5}));

    // The extremes of p: 0.0001 takes the first entry, 100 the last.
    script({0});
    EXPECT_EQ(world.pick_birth_nation(0, 1), 4);
    script({32767});
    EXPECT_EQ(world.pick_birth_nation(0, 1), 5);
    script({16383});  // p = 49.9985
    // The table is walked by running sums, 50 for nation 4 and 100 for nation 5, and the first sum
    // not below p wins. 49.9985 is still within the first 50, and the next raw number, 50.0016, is
    // just past it.
    EXPECT_EQ(world.pick_birth_nation(0, 1), 4);
    script({16384});  // p = 50.0016
    EXPECT_EQ(world.pick_birth_nation(0, 1), 5);
}

TEST_F(WorldDraws, AnEmptyTableFallsBackToStrengthWithoutExcludedNations)
{
    // Kind 1: the draft pool table is empty; anything but the league's nation.
    EXPECT_EQ(draws(1), (std::set<int32_t>{2, 3, 4, 5}));

    // Kind 2: the international table is empty and the draft pool table's
    // nations are left out as well.
    add_origin(&league->origin_draft_pool, 5, 0.0);
    add_origin(&league->origin_draft_pool, 3, 0.0);
    // With their percents at 0.0 the pool entries only exclude. Nations 5 and 3 go for that reason
    // and nation 1 as the league's own, which leaves 2 and 4.
    EXPECT_EQ(draws(2), (std::set<int32_t>{2, 4}));
    add_origin(&league->origin_intl_established, 2, 0.0);  // kind 3's own table
    // A kind's own table excludes too once the draw has fallen back: 2 is taken out on top of 1, 3
    // and 5, so nation 4 is the only candidate.
    EXPECT_EQ(draws(3), (std::set<int32_t>{4}));

    // No other nation left: the league's own.
    add_origin(&league->origin_draft_pool, 2, 0.0);
    add_origin(&league->origin_draft_pool, 4, 0.0);
    EXPECT_EQ(draws(2, 200), (std::set<int32_t>{1}));
}

TEST_F(WorldDraws, KindsChooseTablesAndFallbacks)
{
    add_origin(&league->origin_default, 2, 100.0);
    add_origin(&league->origin_draft_pool, 3, 100.0);
    add_origin(&league->origin_intl_established, 4, 100.0);
    add_origin(&league->origin_intl, 5, 100.0);
    EXPECT_EQ(draws(0, 50), (std::set<int32_t>{2}));
    EXPECT_EQ(draws(1, 50), (std::set<int32_t>{3}));
    EXPECT_EQ(draws(2, 50), (std::set<int32_t>{5}));
    EXPECT_EQ(draws(3, 50), (std::set<int32_t>{4}));
    // A kind with no table of its own gives the league's nation without any fallback by strength.
    EXPECT_EQ(draws(6, 50), (std::set<int32_t>{1}));

    // Kind 4: the coin decides between the default table and the home nation.
    script({0, 0});
    // The first value is the coin and the second is p for the table. The coin at 32767 in the next
    // call ends in the home nation, so no second value is needed there.
    EXPECT_EQ(world.pick_birth_nation(4, 1), 2);
    script({32767});
    EXPECT_EQ(world.pick_birth_nation(4, 1), 1);
    league->region_id = 7;  // a league with a home region always takes the table
    script({32767, 0});
    EXPECT_EQ(world.pick_birth_nation(4, 1), 2);

    // Kind 4 never falls back: a short table gives the home nation.
    league->origin_default.remove_all();
    add_origin(&league->origin_default, 2, 10.0);
    script({0, 32767});
    // The home region is still set, so this also shows that the coin is drawn in that case too. It
    // takes the 0, and p becomes 100, beyond the table's 10. Had the coin been skipped, the 0
    // would have served as p and picked nation 2.
    EXPECT_EQ(world.pick_birth_nation(4, 1), 1);

    // A feeder league draws every kind from its default table.
    league->feeding_league_id = 9;
    // The draft pool table still gives nation 3 all 100 percent, so reading it would produce only
    // 3. The default table covers just 10 percent, and the remaining draws fall back to strength
    // among nations 2 to 5.
    EXPECT_EQ(draws(1, 50), (std::set<int32_t>{2, 3, 4, 5}));
}

TEST_F(WorldDraws, MinorLeaguesDrawFromTheirParentUnlessTheyFeedADraft)
{
    add_origin(&league->origin_default, 3, 100.0);
    LEAGUE* minor = make_league(2, 4);
    minor->parent_league_id = 1;
    add_origin(&minor->origin_default, 5, 100.0);
    world.leagues.add(minor);
    script({100});
    // The minor league's own table would give 5, so the 3 can only come from the parent's table.
    EXPECT_EQ(world.pick_birth_nation(0, 2), 3);
    minor->feeding_league_id = 1;
    script({100});
    // Feeding another league takes precedence over having a parent, although the parent is still
    // set and exists.
    EXPECT_EQ(world.pick_birth_nation(0, 2), 5);
    minor->parent_league_id = 77;  // a parent that does not exist
    minor->feeding_league_id = 0;
    script({100});
    EXPECT_EQ(world.pick_birth_nation(0, 2), 5);

    // No league: the USA nation.
    EXPECT_EQ(world.pick_birth_nation(0, 42), 0);
    static_cast<NATION*>(world.nations.get(2))->this_is_the_usa = 1;
    EXPECT_EQ(world.pick_birth_nation(0, 42), 3);
}

TEST_F(WorldDraws, StrengthDrawsWalkTheRunningSums)
{
    // Candidates without nation 1: qualities 10, 20, 30, 40, total 100.
    struct CASE {
        int32_t r;
        int32_t expected;
    } cases[] = {
        {0, 2},      // r' = 1
        {2950, 2},   // r' = 10: the upper edge belongs to the first
        {3277, 3},   // r' = 11
        {9830, 3},   // r' = 30
        {9831, 4},   // r' = 31
        {32767, 5},  // r' = 100
    };
    for (const CASE& c : cases) {
        script({c.r});
        // The running sums are 10, 30, 60 and 100, and the first sum that reaches r' wins. The
        // rows fit r' = r * 100 / 32768 rounded down, plus 1: 9830 gives 29.99 and so 30, still
        // nation 3, while 9831 gives 30.002 and so 31, which is nation 4.
        EXPECT_EQ(world.pick_nation_by_quality(1, nullptr, nullptr), c.expected) << c.r;
    }

    PTRARRAY exclusions;
    // This list belongs to the test and not to a league, so it needs its own way to free the
    // entries. The callback receives an untyped pointer and has to cast it back before deleting.
    exclusions.delete_callback = [](void* item) { delete static_cast<PLAYER_ORIGIN*>(item); };
    add_origin(&exclusions, 5, 10.0);
    add_origin(&exclusions, 2, 10.0);
    script({32767});
    // With 1, 5 and 2 left out, nations 3 and 4 remain with 20 and 30, and the highest draw falls
    // in the last part, nation 4. The total must be summed over the remaining candidates only, or
    // a high draw would run past the end.
    EXPECT_EQ(world.pick_nation_by_quality(1, nullptr, &exclusions), 4);
    add_origin(&exclusions, 3, 10.0);
    add_origin(&exclusions, 4, 10.0);
    // With every nation excluded the result is 0, and it is the birth draw that turns this into
    // the league's own nation. The list is passed in the other position here, so both exclusion
    // arguments are honoured.
    EXPECT_EQ(world.pick_nation_by_quality(1, &exclusions, nullptr), 0);

    // Without any strength the first candidate is taken.
    WORLD weak(nullptr);
    weak.add_nation(make_nation(8, "A"));
    weak.add_nation(make_nation(9, "B"));
    EXPECT_EQ(weak.pick_nation_by_quality(0, nullptr, nullptr), 8);
}

TEST_F(WorldDraws, SeededDrawsNeverPickExcludedNations)
{
    PTRARRAY first;
    PTRARRAY second;
    first.delete_callback = second.delete_callback = [](void* item) { delete static_cast<PLAYER_ORIGIN*>(item); };
    add_origin(&first, 2, 0.0);
    add_origin(&second, 4, 0.0);
    std::set<int32_t> seen;
    for (int i = 0; i < 3000; ++i)
        seen.insert(world.pick_nation_by_quality(5, &first, &second));
    // Nation 5 is left out as the league's own and 2 and 4 by one list each. Nation 1 is a normal
    // candidate here, since the first argument decides which nation counts as the own one.
    EXPECT_EQ(seen, (std::set<int32_t>{1, 3}));
}

// Schools lie north of the city, one degree (69 miles) apart.
class WorldSchools : public WorldDraws {
protected:
    void SetUp() override
    {
        WorldDraws::SetUp();
        nation = world.get_nation(1);
        STATE* state = new STATE;
        world.add_state(state, nation);
        city = new CITY;
        city->latitude = 40.0;
        city->longitude = -75.0;
        world.add_city(nation, city, state);
        // School k + 1 lies k degrees from the city, so ids rise with distance and a picked id
        // directly tells how far the search reached. Equal frequencies give each school the same
        // chance.
        for (int32_t k = 0; k < 12; ++k)
            add_school(1, 40.0 + k, false, 1);
    }

    SCHOOL* add_school(int32_t nation_id, double latitude, bool college, uint8_t frequency)
    {
        SCHOOL* school = new SCHOOL;
        // The id comes from the count before the add, so schools are numbered from 1 without gaps.
        school->school_id = world.schools.count + 1;
        school->nation_ID = nation_id;
        school->latitude = latitude;
        school->longitude = -75.0;
        school->college = college;
        school->frequency = frequency;
        world.add_school(school);
        return school;
    }

    NATION* nation = nullptr;
    CITY* city = nullptr;
};

TEST_F(WorldSchools, AtLeastTheTenNearestAndAllWithinTenMiles)
{
    // No league: nearby schools without a first draw; a high school needs
    // the second draw to be other than 1.
    script({32767, 0});
    EXPECT_EQ(world.pick_school(city->id, false, 0, 1)->school_id, 1);
    script({32767, 32767});
    // Only school 1 is within ten miles, so the ten nearest are taken, out to school 10 at nine
    // degrees or about 621 miles. With equal weights the highest draw gives the last of them.
    EXPECT_EQ(world.pick_school(city->id, false, 0, 1)->school_id, 10);  // 11 and 12 are too far

    std::set<int32_t> seen;
    for (int i = 0; i < 3000; ++i) {
        const SCHOOL* school = world.pick_school(city->id, false, 0, 1);
        seen.insert(school ? school->school_id : 0);  // none when the draw says 1 of 8
    }
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Moved within ten miles, all twelve are taken.
    for (int32_t k = 0; k < 12; ++k)
        static_cast<SCHOOL*>(world.schools.get(k))->latitude = 40.0 + k * 0.01;
    script({32767, 32767});
    // School 12 is now 0.11 degrees away, about 7.6 miles. The ten nearest are a minimum and not a
    // limit, so the highest draw can reach it.
    EXPECT_EQ(world.pick_school(city->id, false, 0, 1)->school_id, 12);
}

TEST_F(WorldSchools, WeightsAreTheSquaredFrequencies)
{
    WORLD w(nullptr);
    NATION* n = make_nation(1, "N");
    w.add_nation(n);
    w.leagues.add(make_league(1, 1));
    for (uint8_t frequency : {1, 3}) {
        SCHOOL* school = new SCHOOL;
        school->school_id = w.schools.count + 1;
        school->nation_ID = 1;
        school->college = 1;
        school->frequency = frequency;
        w.add_school(school);
    }
    // No such city: the league nation's schools, weights 1 and 9.
    script({0});
    EXPECT_EQ(w.pick_school(5, true, 1, 1)->school_id, 1);
    // Frequencies 1 and 3 give weights 1 and 9, a total of 10. 3641 * 10 / 32768 is 1.11, which
    // gives r' = 2, just past the first school's single unit, so the second school is picked. A
    // college needs no high-school draw, so one value is enough.
    script({3641});  // r' = 2
    EXPECT_EQ(w.pick_school(5, true, 1, 1)->school_id, 2);
    script({32767});
    EXPECT_EQ(w.pick_school(5, true, 1, 1)->school_id, 2);
    EXPECT_EQ(w.pick_school(5, false, 1, 1), nullptr);  // no high schools
    EXPECT_EQ(w.pick_school(5, true, 9, 1), nullptr);   // no league, no city
}

TEST_F(WorldSchools, AHighSchoolProspectOfANationWithoutHighSchoolsGetsNone)
{
    add_school(2, 40.0, true, 5);  // a college of nation 2
    STATE* state = new STATE;
    NATION* other = world.get_nation(2);
    world.add_state(state, other);
    CITY* other_city = new CITY;
    // The city lies exactly where high school 1 of nation 1 stands. That school must still not be
    // picked, because the search near a city keeps to the prospect's nation.
    other_city->latitude = 40.0;
    other_city->longitude = -75.0;
    world.add_city(other, other_city, state);
    league->nation_id = 2;
    // Repeated with free draws so that both ways are taken, the search near the city and the one
    // in the league's nation. Both end in nation 2, which has only a college.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(world.pick_school(other_city->id, false, 1, 2), nullptr);
}

TEST_F(WorldSchools, ForeignProspectsLookNearbyOnlyOnAOneInFiveDraw)
{
    // The league's nation is 1 (twelve schools); the prospect comes from
    // nation 3, which has one school by his city.
    STATE* state = new STATE;
    NATION* third = world.get_nation(3);
    world.add_state(state, third);
    CITY* far_city = new CITY;
    far_city->latitude = 10.0;
    far_city->longitude = 10.0;
    world.add_city(third, far_city, state);
    SCHOOL* local = add_school(3, 10.0, false, 1);
    // The helper puts schools at longitude -75, so it is moved here to stand at the prospect's
    // city.
    local->longitude = 10.0;

    script({0, 32767, 0});  // 1 of 5, then the high-school draw, then the pick
    EXPECT_EQ(world.pick_school(far_city->id, false, 1, 3), local);
    script({32767, 0});  // not nearby: the league nation's schools
    EXPECT_EQ(world.pick_school(far_city->id, false, 1, 3)->nation_ID, 1);
    script({0, 0, 0});  // nearby, but the high-school draw gave 1
    // Failing the high-school draw near home does not end the search when there is a league: the
    // third value picks from the league nation's schools. Without a league the same result leaves
    // the prospect with no school.
    EXPECT_EQ(world.pick_school(far_city->id, false, 1, 3)->nation_ID, 1);
}

// ---- Sorts --------------------------------------------------------------------------------------

TEST_F(WorldLookups, NationSortsClearTheIdOrder)
{
    struct ROW {
        int32_t id;
        const char* name;
        const char* abbreviation;
        int32_t population;
        int32_t quality;
        const char* demonym;
        int32_t leagues, teams, players;  // as the world page fills them in
    } rows[] = {
        {1, "\xC9ire", "IRL", 5, 2, "Irish", 0, 3, 40},
        {2, "Cuba", "CUB", 11, 5, "Cuban", 2, 0, 900},
        {3, "Aruba", "ARU", 1, 2, "Aruban", 1, 12, 7},
        {4, "Japan", "JPN", 125, 5, "Japanese", 4, 30, 2000},
    };
    for (const ROW& row : rows) {
        NATION* n = make_nation(row.id, row.name);
        n->abbreviation.set(row.abbreviation);
        n->population = row.population;
        n->baseball_quality = row.quality;
        n->demonym.set(row.demonym);
        n->league_count = row.leagues;
        n->team_count = row.teams;
        n->player_count = row.players;
        world.add_nation(n);
    }
    struct CASE {
        // Lambdas without captures convert to plain function pointers, so each row can name its
        // own sort and direction in one table.
        void (*sort)(WORLD&);
        std::vector<int32_t> expected;
    } cases[] = {
        {[](WORLD& w) { w.sort_nations_by_name(true); }, {3, 2, 1, 4}},  // É sorts as E
        {[](WORLD& w) { w.sort_nations_by_name(false); }, {4, 1, 2, 3}},
        {[](WORLD& w) { w.sort_nations_by_abbreviation(true); }, {3, 2, 1, 4}},
        {[](WORLD& w) { w.sort_nations_by_population(false); }, {4, 2, 1, 3}},
        {[](WORLD& w) { w.sort_nations_by_league_count(true); }, {1, 3, 2, 4}},
        {[](WORLD& w) { w.sort_nations_by_team_count(false); }, {4, 3, 1, 2}},
        {[](WORLD& w) { w.sort_nations_by_player_count(true); }, {3, 1, 2, 4}},
        {[](WORLD& w) { w.sort_nations_by_quality(true); }, {3, 1, 2, 4}},
        {[](WORLD& w) { w.sort_nations_by_quality(false); }, {4, 2, 1, 3}},
        {[](WORLD& w) { w.sort_nations_by_demonym(); }, {3, 2, 1, 4}},
    };
    for (const CASE& c : cases) {
        // Puts the flag back to 1 and the order back to 4, 3, 2, 1 before each case. Without this
        // the check of the flag would prove nothing after the first sort.
        world.sort_nations_by_id();
        c.sort(world);
        EXPECT_EQ(world.nations_sorted_by_id, 0);
        // Accented letters compare as their base letter; by raw byte value nation 1 would come
        // after Japan. In the quality sorts 1 and 3 tie, as do 2 and 4: ties come out in name
        // order when ascending, and the descending result is the exact reverse.
        EXPECT_EQ(ids_of_nations(world.nations), c.expected);
        // If a sort left the flag set, this lookup would search by halves in a list that is no
        // longer ordered by id.
        EXPECT_EQ(world.get_nation(4)->id, 4);
    }

    CONTINENT* europe = new CONTINENT;
    europe->name.set("Europe");
    CONTINENT* asia = new CONTINENT;
    asia->name.set("Asia");
    world.add_continent(europe);
    world.add_continent(asia);
    world.get_nation(1)->continent = europe;
    world.get_nation(4)->continent = asia;
    world.sort_nations_by_continent(true);
    std::vector<int32_t> order = ids_of_nations(world.nations);
    // Nations 2 and 3 have no continent and come first. Their order between themselves is left
    // unchecked, so only the last two are compared, with Asia before Europe.
    EXPECT_EQ(std::vector<int32_t>(order.end() - 2, order.end()), (std::vector<int32_t>{4, 1}));
}

TEST_F(WorldLookups, CitiesByPopulationAndRegionsByOrderThenName)
{
    NATION* n = make_nation(1, "N");
    world.add_nation(n);
    STATE* s = new STATE;
    world.add_state(s, n);
    for (int32_t population : {10, 300, 20}) {
        CITY* city = new CITY;
        city->population = population;
        world.add_city(n, city, s);
    }
    world.sort_cities_by_population();
    EXPECT_EQ(static_cast<CITY*>(world.cities.get(0))->population, 300);
    EXPECT_EQ(static_cast<CITY*>(world.cities.get(2))->population, 10);

    struct {
        int32_t sort_order;
        const char* name;
    } rows[] = {{2, "b"}, {1, "Zulu"}, {2, "A"}, {1, "alpha"}};
    for (auto& row : rows) {
        REGION* region = new REGION;
        region->sort_order = row.sort_order;
        region->name.set(row.name);
        world.add_region(region);
    }
    world.sort_regions();
    std::vector<std::string> names;
    for (int32_t i = 0; i < world.regions.count; ++i)
        names.push_back(static_cast<REGION*>(world.regions.get(i))->name.c_str());
    // Regions with order 1 come before those with order 2, and names decide within each group
    // without regard to case. By raw characters Zulu would come before alpha.
    EXPECT_EQ(names, (std::vector<std::string>{"alpha", "Zulu", "A", "b"}));
}

}  // namespace
