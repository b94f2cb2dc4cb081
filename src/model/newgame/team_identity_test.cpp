/*
 * Runs the abbreviation rule, the choice of a city, the making of a new identity and the
 * relocation of a club against a small world whose random draws are scripted. A test first builds
 * nations, cities and clubs, then installs a script, makes one call and checks its result.
 * script() puts a sentinel behind the values, and script_used_up() draws once more and expects
 * that sentinel, so it can be asked only once per script and must follow the call directly. Where
 * a script is used up exactly, the number of draws is tested along with their outcome.
 */
#include "model/newgame/team_identity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/newgame/team_places_test_world.h"
#include "model/world/park.h"

namespace {

// Ties the league to nation 5 so that candidate cities can be listed for it. The league has no
// region here; tests that need one set region_id themselves.
class TeamIdentity : public TeamPlacesWorld {
protected:
    void SetUp() override
    {
        // The base class has to run first, because add_nation() puts its nation into
        // database->world.
        TeamPlacesWorld::SetUp();
        nation = add_nation(5);
        league->nation_id = nation->id;
        league->name.set("Test League");
    }

    // A club of the league with its home city.
    TEAM* club_at(CITY* city)
    {
        // Each call appends a sub-league with one division of one club, so back() is the club just
        // made. Calling it twice gives two separate clubs of the same league.
        TEAM* team = add_clubs(league, {{1}}).back();
        // The nation is taken from the city, so the two ids agree even for a city outside the
        // league's nation.
        team->nation_id = city->nation->id;
        team->city_id = city->id;
        return team;
    }

    // Draws the k-th of the five cities kept for the draw. The value fits a list of five: for k =
    // 1 it is 1 * 32767 / 10 = 3276, which 1..5 turns into 1.
    CITY* pick(const PTRARRAY& candidates, int32_t k)
    {
        script({draw(k, 5)});
        return pick_spread_city(*database->world, *league, candidates);
    }

    NATION* nation = nullptr;
};

}  // namespace

TEST(TeamAbbreviation, TakesInitialsTheFirstThreeOrTheWholeName)
{
    // The table covers one word, two words, more than two words, names shorter than three
    // characters and lower case. With several words only the first two count, so "Rio de Janeiro"
    // gives RD and not RDJ.
    const struct {
        const char* name;
        const char* abbreviation;
    } cases[] = {
        {"New York", "NY"},
        {"Boston", "BOS"},
        {"LA", "LA"},
        {"Boston College", "BC"},
        {"Boston HS", "BH"},
        {"St. Louis", "SL"},  // the character after the first blank
        {"san jose", "SJ"},   // upper case
        {"Rio de Janeiro", "RD"},
        {"A B", "AB"},
        {"X", "X"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(team_abbreviation_from_name(c.name), c.abbreviation) << c.name;
    // A null name is accepted and gives the same empty text as an empty name.
    EXPECT_EQ(team_abbreviation_from_name(nullptr), "");
}

TEST_F(TeamIdentity, SpreadPassesOverCitiesNearAClubOnlyWithMoreThanFiftyCandidates)
{
    // Populations fall by 100 from one city to the next, so index order is also order of size.
    // Neighbours lie about 140 miles apart, which keeps a club near one city from counting as near
    // another.
    std::vector<CITY*> cities = add_cities(nation, 50);
    // A club about ten miles north of the biggest city (its own city one of
    // the candidates too, a small one).
    CITY* suburb = add_city(nation, "Suburb", 10, cities[0]->latitude + 0.145, cities[0]->longitude);
    // These two bounds make sure that the suburb is near the biggest city without being at the
    // same spot. If the distance formula changed, the test would stop here and not fail later for
    // an unclear reason.
    ASSERT_LT(CITY::get_distance(suburb, cities[0]), 75);
    ASSERT_GT(CITY::get_distance(suburb, cities[0]), 5);
    club_at(suburb);

    PTRARRAY candidates;
    list_candidate_cities(*database->world, *league, nation->id, &candidates);
    // Fifty cities and the suburb make 51, the smallest count at which the rule applies.
    ASSERT_EQ(candidates.count, 51);
    // The biggest city is passed over: the five kept are the next five.
    for (int32_t k = 1; k <= 5; ++k) {
        // The index is k and not k - 1 because city 0 is passed over: a draw of 1 gives city 1, a
        // draw of 5 gives city 5.
        EXPECT_EQ(pick(candidates, k), cities[size_t(k)]) << k;
        EXPECT_TRUE(script_used_up());
    }

    // With 50 candidates the rule is not applied: the biggest may be drawn.
    candidates.remove_at(candidates.count - 1);
    // The entry removed is the suburb, last in the list with its population of 10. Its club is
    // still there, so the biggest city is as near to a club as before and only the count has
    // changed.
    ASSERT_EQ(candidates.count, 50);
    EXPECT_EQ(pick(candidates, 1), cities[0]);
    EXPECT_TRUE(script_used_up());
}

// The 51 cities lie 0.01 degrees of latitude apart. The one farthest from the club in city 30 is
// city 0, at 0.30 degrees or about 21 miles, so the distance rule would leave nothing to draw
// from. The choice then falls back to the five biggest.
TEST_F(TeamIdentity, EveryCandidateNearAClubLeavesTheFirstFive)
{
    std::vector<CITY*> cities;
    for (int32_t i = 0; i < 51; ++i)
        cities.push_back(add_city(nation, "Near" + std::to_string(i), 5000 - i, 40.0 + 0.01 * i, -80.0));
    club_at(cities[30]);
    PTRARRAY candidates;
    list_candidate_cities(*database->world, *league, nation->id, &candidates);
    for (int32_t k = 1; k <= 5; ++k)
        EXPECT_EQ(pick(candidates, k), cities[size_t(k - 1)]) << k;

    // No candidate at all: nothing is drawn.
    PTRARRAY none;
    // The script holds nothing but the sentinel, so a single draw would take it and the check
    // below would fail.
    script({});
    EXPECT_EQ(pick_spread_city(*database->world, *league, none), nullptr);
    EXPECT_TRUE(script_used_up());
}

TEST_F(TeamIdentity, CandidatesComeFromTheRegionWhenTheLeagueHasOne)
{
    // With its population of 100 this city would stand between the two foreign ones if the home
    // nation were listed too, so both the count and the second entry would show it.
    add_city(nation, "Home Town", 100);
    NATION* abroad = add_nation(6);
    CITY* big = add_city(abroad, "Abroad Big", 900);
    CITY* small = add_city(abroad, "Abroad Small", 50);
    auto* region = new REGION;
    region->nations.add(abroad);
    ASSERT_TRUE(database->world->add_region(region));
    league->region_id = region->id;

    PTRARRAY candidates;
    candidates.add(big);  // emptied first
    // The nation id passed is still the home nation; the region of the league takes precedence
    // over it.
    list_candidate_cities(*database->world, *league, nation->id, &candidates);
    ASSERT_EQ(candidates.count, 2);
    EXPECT_EQ(candidates.get(0), big);
    EXPECT_EQ(candidates.get(1), small);
}

TEST_F(TeamIdentity, NewIdentityTakesACityItsAbbreviationAndANickname)
{
    // One line in the file and one city in the nation make the result certain. Both choices still
    // use up a draw each, which is why the script has two values.
    write_nick_names("Comets\n");
    add_city(nation, "New York", 8000000);
    KELM_STRING name("New Team"), abbreviation("NT"), nickname("Stars");
    script({LOW, LOW});  // the city, the nickname
    EXPECT_TRUE(generate_new_team_identity(league->league_id, &name, &abbreviation, &nickname));
    EXPECT_TRUE(script_used_up());
    EXPECT_STREQ(name.c_str(), "New York");
    EXPECT_STREQ(abbreviation.c_str(), "NY");
    EXPECT_STREQ(nickname.c_str(), "Comets");

    // A league whose nation has no city, and a league that does not exist,
    // leave the three texts as they were.
    LEAGUE* empty = add_league(2);
    // No nation with id 77 was added, so this league exists but finds no candidates. Id 99 below
    // covers the other failure, the league itself being absent.
    empty->nation_id = 77;
    for (int32_t id : {2, 99}) {
        KELM_STRING n("New Team"), a("NT"), k("Stars");
        EXPECT_FALSE(generate_new_team_identity(id, &n, &a, &k)) << id;
        EXPECT_STREQ(n.c_str(), "New Team");
        EXPECT_STREQ(a.c_str(), "NT");
        EXPECT_STREQ(k.c_str(), "Stars");
    }
}

// The region holds only the foreign nation, so New York is the single candidate and the move must
// cross a border. No script is needed: with one city and one nickname line, any draw gives the
// same names.
TEST_F(TeamIdentity, RelocatedClubTakesNewNamesCityNationParkAndFinances)
{
    write_nick_names("Sea Dogs\n");
    CITY* old_home = add_city(nation, "Old Town", 100);
    NATION* abroad = add_nation(6);
    CITY* new_home = add_city(abroad, "New York", 8000000);
    auto* region = new REGION;
    region->nations.add(abroad);
    ASSERT_TRUE(database->world->add_region(region));
    league->region_id = region->id;
    league->rules_financials = 1;
    league->rules_average_attendance = 20000;
    TEAM* mover = club_at(old_home);
    // A second club of the same league and city stays behind as the control for the checks at the
    // end.
    TEAM* other = club_at(old_home);
    mover->nickname.set("Owls");
    mover->park_id = 0;
    // Both markets start at 0, so a later value other than 0 shows whose finances were set.
    mover->finances.market = 0;
    other->finances.market = 0;

    ASSERT_TRUE(relocate_team(league->league_id, mover));
    EXPECT_STREQ(mover->nickname.c_str(), "Sea Dogs");
    EXPECT_STREQ(mover->name.c_str(), "New York");
    EXPECT_STREQ(mover->abbr.c_str(), "NY");
    EXPECT_EQ(mover->city_id, new_home->id);
    EXPECT_EQ(mover->nation_id, abroad->id);
    // Exactly one park may appear, the mover's own. The spring park that create_parks_for_teams()
    // adds must not come with it.
    ASSERT_EQ(database->parks.count, 1);
    EXPECT_EQ(mover->park_id, static_cast<PARK*>(database->parks.get(0))->park_id);
    EXPECT_GT(mover->park_id, 0);
    // A moved club is a new market: its finances are set, nobody else's.
    EXPECT_GE(mover->finances.market, 6);
    EXPECT_EQ(other->finances.market, 0);
    EXPECT_EQ(other->city_id, old_home->id);
}

TEST_F(TeamIdentity, ClubStaysAsItWasWhenItCannotMove)
{
    CITY* home = add_city(nation, "Old Town", 100);
    TEAM* team = club_at(home);
    team->park_id = 7;
    NATION* empty = add_nation(8);
    // This club keeps its city but belongs to a nation without cities. The league has no region,
    // so the search finds nothing, while the city check below can be the same for both cases.
    TEAM* stranded = club_at(home);
    stranded->nation_id = empty->id;
    stranded->park_id = 7;

    const struct {
        const char* why;
        int32_t league_id;
        TEAM* team;
    } cases[] = {
        {"no such league", 99, team},
        {"a nation without cities", league->league_id, stranded},
    };
    for (const auto& c : cases) {
        // An empty script shows that the refusal comes before any draw, so a failed move leaves
        // the random sequence where it was.
        script({});
        EXPECT_FALSE(relocate_team(c.league_id, c.team)) << c.why;
        EXPECT_TRUE(script_used_up()) << c.why;
        EXPECT_STREQ(c.team->name.c_str(), "Springfield") << c.why;
        EXPECT_STREQ(c.team->abbr.c_str(), "SPR") << c.why;
        EXPECT_STREQ(c.team->nickname.c_str(), "Owls") << c.why;
        EXPECT_EQ(c.team->city_id, home->id) << c.why;
        EXPECT_EQ(c.team->park_id, 7) << c.why;
        EXPECT_EQ(database->parks.count, 0) << c.why;
    }
    EXPECT_FALSE(relocate_team(league->league_id, nullptr));
}

// Steers every draw of a relocation so that the park levels are known, then builds a second park
// directly from those levels and compares the two. No nickname file is written, so no draw is
// spent on a nickname.
TEST_F(TeamIdentity, RelocatedClubsParkLevelsAreDrawnHittingWallSizeAttendance)
{
    CITY* home = add_city(nation, "Old Town", 100);
    add_city(nation, "Far City", 50000, 40.0, -80.0);
    league->rules_average_attendance = 20000;
    TEAM* mover = club_at(home);

    // The draws before the park: the city (the first of two), then the
    // colours, logo and uniform, counted on a twin club at its new home.
    TEAM twin("Far City", "FAR", mover->nickname.c_str());
    // The twin bears the name the club will have after the move and its present nickname, so its
    // draws match those of the mover. They are counted with HIGH throughout, and the script below
    // must therefore give HIGH at these places too.
    const int32_t colour_draws = count_high_draws([&] { twin.choose_colors_from_name(); });
    ASSERT_GT(colour_draws, 0);

    // hitting: r(3) = 2, r(3) + 1 = 2; wall: r(3) = 3, r(3) + 1 = 4; size: a
    // coin, 6 - hitting = 4; attendance: no coin, r(5) = 1. Every later draw
    // gives HIGH.
    std::vector<int32_t> values(size_t(1 + colour_draws), HIGH);
    // The first draw picks the city: 1 of two, the bigger one, which is Far City.
    values[0] = LOW;
    // draw(2, 3) is 3 * 32767 / 6 = 16383, the middle of the range, which 1..3 turns into 2. The
    // seven values are used in the order hitting, wall, size, attendance.
    const std::vector<int32_t> park_draws = {draw(2, 3), LOW, HIGH, HIGH, LOW, HIGH, LOW};
    values.insert(values.end(), park_draws.begin(), park_draws.end());
    values.insert(values.end(), 400, HIGH);
    set_random_script(values.data(), int(values.size()));
    ASSERT_TRUE(relocate_team(league->league_id, mover));
    set_random_script(nullptr, 0);
    ASSERT_STREQ(mover->name.c_str(), "Far City");
    const PARK* moved = database->get_park(mover->park_id);
    ASSERT_NE(moved, nullptr);

    // The same park made straight from those levels, with the same draws
    // after them.
    PARK expected;
    std::vector<int32_t> after(400, HIGH);
    set_random_script(after.data(), int(after.size()));
    // The levels are passed in another order than they are drawn: attendance 1, hitting 2, size 4,
    // wall 4. Behind the seven level draws the moved park saw only HIGH, so this one gets only
    // HIGH as well.
    expected.create_random_park(mover->team_id, 1, 2, 4, 4, true);
    set_random_script(nullptr, 0);
    EXPECT_EQ(moved->capacity, expected.capacity);
    EXPECT_DOUBLE_EQ(moved->avg_l, expected.avg_l);
    EXPECT_DOUBLE_EQ(moved->avg_r, expected.avg_r);
    EXPECT_DOUBLE_EQ(moved->hr_l, expected.hr_l);
    EXPECT_DOUBLE_EQ(moved->hr_r, expected.hr_r);
    for (size_t i = 0; i < std::size(expected.distances); ++i)
        EXPECT_EQ(moved->distances[i], expected.distances[i]) << i;
    for (size_t i = 0; i < std::size(expected.wall_heights); ++i)
        EXPECT_EQ(moved->wall_heights[i], expected.wall_heights[i]) << i;
}
