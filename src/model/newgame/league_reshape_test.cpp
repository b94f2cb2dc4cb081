// Reshaping a league being composed and moving it to another nation or
// region: what is kept, what is new, and refusals that change nothing.

#include "model/newgame/league_reshape.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/team_places_test_world.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"

namespace {

// Sets up a world with two nations of 30 cities each and one fictional league in the USA, then
// reshapes or moves that league and checks what was kept, replaced or refused. The global creation
// database points at the test's database from set-up until tear-down. Tests find the league by its
// id through fbl(), since a reshape replaces the object behind that id. Clubs are compared by id,
// nation and home city, and games by their deleted mark.
class LeagueReshape : public TeamPlacesWorld {
protected:
    void SetUp() override
    {
        TeamPlacesWorld::SetUp();
        creation_database = database;
        usa = add_nation(206);
        usa->this_is_the_usa = 1;
        usa_cities = add_cities(usa, 30, "Usa");
        other = add_nation(40);
        other_cities = add_cities(other, 30, "Other");
        database->world->settings.starting_year = 2013;
        NEW_GAME_COUNTS counts;
        fbl_id = create_fictional_league(database, &counts, 0, 1, usa->id, nullptr);
        ASSERT_GT(fbl_id, 0);
        // Set by hand after the build, so a rebuild that generated a fresh name or abbreviation
        // would be noticed.
        fbl()->name.set("Kept League");
        fbl()->abbr.set("KL");
    }

    void TearDown() override
    {
        // The global is put back before the base class cleans up, the reverse of the set-up order.
        creation_database = saved_creation;
        TeamPlacesWorld::TearDown();
    }

    // Looked up anew at each call: the old league is gone after a reshape, so a pointer kept
    // across one must not be read.
    LEAGUE* fbl() { return database->get_league(fbl_id); }

    std::vector<TEAM*> clubs(const LEAGUE& owner)
    {
        std::vector<TEAM*> list;
        for (int32_t s = 0; s < owner.sub_leagues.count; ++s)
            for (int32_t d = 0; d < owner.get_sub_league(s)->divisions.count; ++d) {
                const DIVISION* division = owner.get_division(s, d);
                for (int32_t j = 0; j < division->team_ids.count; ++j)
                    list.push_back(database->get_team(division->get_team_id(j)));
            }
        return list;
    }

    // A set ignores the order of the clubs, so two equal sets mean the same clubs, wherever they
    // stand in the divisions.
    std::set<int32_t> club_ids(const LEAGUE& owner)
    {
        std::set<int32_t> ids;
        for (const TEAM* team : clubs(owner))
            ids.insert(team->team_id);
        return ids;
    }

    void add_game(int32_t league_id)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        database->world->add_scheduled_game(game);
    }

    // Deleted games are only marked and stay in the array, so its count alone would not show that
    // a league lost its games.
    int32_t live_games(int32_t league_id)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < database->world->scheduled_games.count; ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.get(i));
            count += game && game->league_id == league_id && !game->deleted ? 1 : 0;
        }
        return count;
    }

    // One inner list per sub-league, one number per division: {{5, 4, 6}} gives 1 sub-league, 3
    // divisions and clubs of 5, 4 and 6. Nothing is checked here, so refused shapes can be written
    // the same way.
    static NEW_GAME_COUNTS counts_of(const std::vector<std::vector<int32_t>>& sub_leagues)
    {
        NEW_GAME_COUNTS counts;
        counts.counts[0] = int32_t(sub_leagues.size());
        for (size_t s = 0; s < sub_leagues.size(); ++s) {
            counts.counts[1 + s] = int32_t(sub_leagues[s].size());
            for (size_t d = 0; d < sub_leagues[s].size(); ++d)
                counts.teams(int32_t(s), int32_t(d)) = sub_leagues[s][d];
        }
        return counts;
    }

    NATION* usa = nullptr;
    NATION* other = nullptr;
    std::vector<CITY*> usa_cities;
    std::vector<CITY*> other_cities;
    int32_t fbl_id = 0;
    // Initialised when the fixture is constructed, which is before SetUp overwrites the global.
    DATABASE* saved_creation = creation_database;
};

TEST_F(LeagueReshape, ACountChangeKeepsTheLeaguesIdentityAndMakesNewClubs)
{
    const std::set<int32_t> before = club_ids(*fbl());
    const std::vector<TEAM*> old_clubs = clubs(*fbl());
    add_game(fbl_id);
    add_game(fbl_id);
    add_game(999);  // another league's game stays

    // The reason is written only on a refusal, so this text has to survive a successful reshape.
    const char* error = "untouched";
    ASSERT_TRUE(reshape_fictional_league(database, fbl_id, counts_of({{5, 4, 6}}), &error));
    EXPECT_STREQ(error, "untouched");

    LEAGUE* again = fbl();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->league_id, fbl_id);
    EXPECT_STREQ(again->name.c_str(), "Kept League");
    EXPECT_STREQ(again->abbr.c_str(), "KL");
    ASSERT_EQ(again->sub_leagues.count, 1);
    ASSERT_EQ(again->get_sub_league(0)->divisions.count, 3);
    const int32_t expected_sizes[] = {5, 4, 6};
    for (int32_t d = 0; d < 3; ++d)
        EXPECT_EQ(again->get_division(0, d)->team_ids.count, expected_sizes[d]) << d;
    // The reshape empties the division lists before it builds, because the generator carries over
    // clubs still listed there; without that step some of the old ids would turn up here.
    for (int32_t id : club_ids(*again))
        EXPECT_EQ(before.count(id), 0u) << "club " << id << " was carried over";
    // Removed clubs are marked and not freed at once, which is why pointers taken before the
    // reshape can still be read.
    for (const TEAM* old_club : old_clubs)
        EXPECT_EQ(old_club->deleted, 1) << old_club->team_id;
    EXPECT_EQ(live_games(fbl_id), 0);
    EXPECT_EQ(live_games(999), 1);
}

TEST_F(LeagueReshape, RefusalsSayWhyAndChangeNothing)
{
    LEAGUE* standard = add_league(42);
    add_clubs(standard, {{4}});
    // Id 150 is above the standard range, so only the historical mark can cause this refusal.
    LEAGUE* historical = add_league(150);
    historical->historical_league = 1;
    add_clubs(historical, {{4}});
    struct CASE {
        const char* name;
        int32_t league_id;
        NEW_GAME_COUNTS counts;
    };
    // League id 0 stands for the fixture's editable league, so those rows can fail only on their
    // counts. Bad values also sit in the second division ({4, 1}) and the second sub-league ({4},
    // {51}), which fails a check that looks at the first entry alone.
    const CASE cases[] = {
        {"no league", 4242, counts_of({{4}})},
        {"standard league", 42, counts_of({{4}})},
        {"historical league", 150, counts_of({{4}})},
        {"no sub-league", 0, counts_of({})},
        {"three sub-leagues", 0, counts_of({{4}, {4}, {4}})},
        {"no division", 0, counts_of({{}})},
        {"51 divisions", 0, counts_of({std::vector<int32_t>(51, 4)})},
        {"one club", 0, counts_of({{4, 1}})},
        {"51 clubs", 0, counts_of({{4}, {51}})},
        {"absurd clubs", 0, counts_of({{-7}})},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t id = c.league_id ? c.league_id : fbl_id;
        LEAGUE* target = database->get_league(id);
        const std::set<int32_t> before = target ? club_ids(*target) : std::set<int32_t>{};
        const int32_t teams_before = database->teams.count;
        const char* error = nullptr;
        EXPECT_FALSE(reshape_fictional_league(database, id, c.counts, &error));
        ASSERT_NE(error, nullptr);
        // Only the presence of a real sentence is tested, so the wording can change freely.
        EXPECT_GT(std::string(error).size(), 10u);
        // The same object must still be there, since a rebuild would have put another in its
        // place; for the unknown id both sides are null.
        EXPECT_EQ(database->get_league(id), target);
        if (target) {
            EXPECT_EQ(club_ids(*target), before);
        }
        EXPECT_EQ(database->teams.count, teams_before);
    }
    // No error pointer is passed, so the refusal also has to cope with having nowhere to put its
    // reason.
    EXPECT_FALSE(reshape_fictional_league(nullptr, fbl_id, counts_of({{4}})));
}

TEST_F(LeagueReshape, ANationChangeMovesTheClubsOnlyWithoutARegion)
{
    auto* region = new REGION;
    region->id = 3;
    region->name.set("Somewhere");
    ASSERT_TRUE(database->world->add_region(region));
    region->nations.add(usa);

    struct CASE {
        const char* name;
        int32_t region_id;
        bool clubs_move;
    };
    for (const CASE& c : {CASE{"no region", 0, true}, CASE{"a region", 3, false}}) {
        SCOPED_TRACE(c.name);
        LEAGUE* league = fbl();
        // The region is set directly because move_league_to_region would itself draw a nation and
        // move the clubs.
        league->region_id = c.region_id;
        // The first case leaves the league and its clubs in the other nation. Both go back to the
        // USA, or the second case could not tell clubs that stayed from clubs that moved.
        league->nation_id = usa->id;
        for (TEAM* team : clubs(*league))
            team->nation_id = usa->id;
        ASSERT_TRUE(move_league_to_nation(database, fbl_id, other->id));
        EXPECT_EQ(fbl()->nation_id, other->id);
        for (const TEAM* team : clubs(*fbl())) {
            EXPECT_EQ(team->nation_id, c.clubs_move ? other->id : usa->id) << team->team_id;
            if (c.clubs_move) {
                const CITY* city = database->world->find_city_by_id(team->city_id);
                ASSERT_NE(city, nullptr);
                EXPECT_EQ(city->nation, other);
            }
        }
    }
}

TEST_F(LeagueReshape, TheBuiltInOriginsComeOnlyWithTheUsaAndNoRegion)
{
    auto* region = new REGION;
    region->id = 3;
    region->name.set("Americas");
    ASSERT_TRUE(database->world->add_region(region));
    region->nations.add(usa);
    // The built-in mix is many nations with a 2 % random international share.
    auto builtin = [](const LEAGUE& league) { return league.origin_intl_random == 2.0 && league.origin_default.count > 1; };

    fbl()->region_id = 0;
    ASSERT_TRUE(move_league_to_nation(database, fbl_id, other->id));
    EXPECT_FALSE(builtin(*fbl()));
    ASSERT_TRUE(move_league_to_nation(database, fbl_id, usa->id));
    EXPECT_TRUE(builtin(*fbl()));
    // The league is in the USA before and after this move, so the region alone must be what turns
    // the built-in mix off.
    ASSERT_TRUE(move_league_to_region(database, fbl_id, 3));
    EXPECT_EQ(fbl()->nation_id, usa->id);  // the region's only nation
    EXPECT_FALSE(builtin(*fbl()));
}

TEST_F(LeagueReshape, ARegionDrawsOneOfItsNationsAndTheClubsMoveIntoIt)
{
    auto* region = new REGION;
    region->id = 5;
    region->name.set("Two Lands");
    ASSERT_TRUE(database->world->add_region(region));
    region->nations.add(usa);
    region->nations.add(other);
    // The nation is drawn as a number from 1 to 2 and lowered by one for the index: a 2 gives
    // index 1, the nation added second.
    script({draw(2, 2)});
    ASSERT_TRUE(move_league_to_region(database, fbl_id, 5));
    set_random_script(nullptr, 0);
    EXPECT_EQ(fbl()->region_id, 5);
    EXPECT_EQ(fbl()->nation_id, other->id);
    // Each club gets a home city of the region, and the city's nation.
    for (const TEAM* team : clubs(*fbl())) {
        const CITY* city = database->world->find_city_by_id(team->city_id);
        ASSERT_NE(city, nullptr) << team->team_id;
        EXPECT_TRUE(city->nation == usa || city->nation == other) << team->team_id;
        // Compared with the city's nation and not the league's: the clubs first take the league's
        // nation, but a home city elsewhere in the region decides in the end.
        EXPECT_EQ(team->nation_id, city->nation->id) << team->team_id;
    }
}

// A league of a region takes no foreigners and its origins no random
// share; back without a region, a third of its players may come from
// abroad, and the nation stays.
TEST_F(LeagueReshape, TheForeignerShareFollowsTheRegion)
{
    auto* region = new REGION;
    region->id = 6;
    region->name.set("One Land");
    ASSERT_TRUE(database->world->add_region(region));
    region->nations.add(other);
    struct CASE {
        int32_t region;
        int32_t foreigners;
    };
    // The region is entered, left and entered again, so both shares are also reached from the
    // opposite state.
    const CASE cases[] = {{6, 0}, {0, 30}, {6, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.region);
        // 17 is neither of the expected shares, so a move that left the field alone would fail.
        fbl()->foreigner_percentage = 17;
        ASSERT_TRUE(move_league_to_region(database, fbl_id, c.region));
        EXPECT_EQ(fbl()->foreigner_percentage, c.foreigners);
        // Region 6 has a single nation to draw, and a move to region 0 draws none, so the nation
        // holds through all three moves.
        EXPECT_EQ(fbl()->nation_id, other->id);
        for (const TEAM* team : clubs(*fbl()))
            EXPECT_EQ(team->nation_id, other->id) << team->team_id;
    }
}

TEST_F(LeagueReshape, MovesRefuseWhatIsNotThere)
{
    const int32_t nation_before = fbl()->nation_id;
    const char* error = nullptr;
    EXPECT_FALSE(move_league_to_nation(database, fbl_id, 9999, &error));
    EXPECT_NE(error, nullptr);
    EXPECT_FALSE(move_league_to_nation(database, 4242, other->id, &error));
    EXPECT_FALSE(move_league_to_region(database, fbl_id, 77, &error));
    // Region 0 is a valid request meaning no region, so this refusal can come only from the
    // missing database.
    EXPECT_FALSE(move_league_to_region(nullptr, fbl_id, 0, &error));
    // Each check comes before the first write, so after four refusals the league still has its old
    // nation and no region.
    EXPECT_EQ(fbl()->nation_id, nation_before);
    EXPECT_EQ(fbl()->region_id, 0);
}

}  // namespace
