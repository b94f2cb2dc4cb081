/*
 * Tests the database object itself: how it is constructed, how teams are added, and how records
 * are found by id, name, abbreviation or historical id. Each test builds its own small database,
 * mostly from make_team, and checks the answers at the edges, such as deleted teams, null slots,
 * missing texts and ids out of range. Some tests also set program-wide pointers to the current
 * game or the game being created, or replace the message box, and put them back before they end.
 */
#include "model/database/database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/text/storyline_engine.h"
#include "model/world/association.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/sys/message_box.h"

namespace {

// Outlives each test, so a test that counts messages has to clear it first.
std::vector<std::string> boxes;

// Stands in for the real message box and stores "caption|text". Null texts become empty ones,
// since a std::string cannot be built from a null pointer.
int record_box(const char* caption, const char* text)
{
    boxes.push_back(std::string(caption ? caption : "") + "|" + (text ? text : ""));
    return MESSAGE_BOX_ANSWER_OK;
}

// The id is not set here; add_team gives it from the team's place in the list.
TEAM* make_team(const char* name, const char* abbr, const char* nickname, int32_t league_id = 1)
{
    TEAM* team = new TEAM(name, abbr, nickname);
    team->league_id = league_id;
    return team;
}

TEST(Database, LeagueAndFolderNames)
{
    // The ending is recognised in either case, cut from the league name and put back in lower case
    // for the folder, so "My League.LG" gives "My League.lg". A name without the ending gains it.
    struct CASE {
        const char* name;
        const char* league_name;
        const char* folder_name;
    } cases[] = {
        {"My League.lg", "My League", "My League.lg"},
        {"My League.LG", "My League", "My League.lg"},
        {nullptr, "", ".lg"},
        {".lg", ".lg", ".lg.lg"},  // three characters are not more than three
        {"Plain", "Plain", "Plain.lg"},
    };
    for (const CASE& c : cases) {
        DATABASE database(c.name);
        EXPECT_STREQ(database.league_name.c_str(), c.league_name);
        EXPECT_STREQ(database.folder_name.c_str(), c.folder_name);
    }
}

TEST(Database, ConstructedState)
{
    DATABASE database("State.lg");
    // The list stores these numbers in the pointers themselves, so an entry is cast back to an
    // integer and must never be dereferenced.
    const intptr_t sizes[] = {110, 90, 60, 50, 40, 25, 16};
    ASSERT_EQ(database.logo_sizes.count, 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(reinterpret_cast<intptr_t>(database.logo_sizes.get(i)), sizes[i]);
    for (int32_t mark : database.list_file_marks)
        EXPECT_EQ(mark, -1);
    EXPECT_EQ(database.is_open, 0);
    EXPECT_EQ(database.refresh_report_files, 0);
    EXPECT_EQ(database.bb_cards_enabled, 1);
    EXPECT_EQ(database.away_uniforms_enabled, 1);
    EXPECT_EQ(database.storylines_enabled, 1);
    EXPECT_EQ(database.prepare_league_logos, 1);
    EXPECT_EQ(database.world, nullptr);
    EXPECT_EQ(database.settings_file, nullptr);
    EXPECT_EQ(database.league_folder, nullptr);
    ASSERT_NE(database.storyline_engine, nullptr);
    // The engine points back to the database that owns it, so the two have to be set up together.
    EXPECT_EQ(database.storyline_engine->database, &database);
    for (int i = 0; i < DATABASE_ETHNICITIES; ++i) {
        ASSERT_NE(database.last_names_by_ethnicity[i], nullptr);
        ASSERT_NE(database.first_names_by_ethnicity[i], nullptr);
    }
    EXPECT_EQ(last_load_result, 0);
}

TEST(Database, StorylinesSwitchReachesTheEngine)
{
    DATABASE database("Stories.lg");
    database.set_storylines_enabled(false);
    EXPECT_EQ(database.storylines_enabled, 0);
    EXPECT_EQ(database.storyline_engine->enabled, 0);
    database.set_storylines_enabled(true);
    EXPECT_EQ(database.storylines_enabled, 1);
    EXPECT_EQ(database.storyline_engine->enabled, 1);

    // Without an engine only the database keeps the switch.
    delete database.storyline_engine;
    // The pointer has to be cleared after the delete, or the setter below and the destructor would
    // work with a freed engine.
    database.storyline_engine = nullptr;
    database.set_storylines_enabled(false);
    EXPECT_EQ(database.storylines_enabled, 0);
}

TEST(Database, LookupsByOneBasedId)
{
    // Id n stands for slot n - 1, so with three teams the valid ids are 1 to 3, and 0, 4 and -5
    // give null.
    DATABASE database("Teams.lg");
    for (int i = 0; i < 3; ++i)
        database.add_team(make_team("City", "CTY", "Nicks"));
    EXPECT_EQ(database.get_team(0), nullptr);
    EXPECT_EQ(database.get_team(4), nullptr);
    EXPECT_EQ(database.get_team(-5), nullptr);
    EXPECT_EQ(database.get_team(3), database.teams.get(2));
    EXPECT_EQ(database.get_team(1), database.teams.get(0));

    // Every list answers the same way; an empty one has no valid id.
    EXPECT_EQ(database.get_player(1), nullptr);
    EXPECT_EQ(database.get_coach(1), nullptr);
    EXPECT_EQ(database.get_human_manager(0), nullptr);
    EXPECT_EQ(database.get_weather(1), nullptr);
    EXPECT_EQ(database.get_message(-1), nullptr);
    // Without a world there are no leagues or associations.
    EXPECT_EQ(database.get_league(1), nullptr);
    EXPECT_EQ(database.get_association(1), nullptr);
    // Associations live in the world and not in the database, so the same look-up for id 1 gives
    // null before this line and finds the association after it.
    database.world = new WORLD(&database);
    ASSOCIATION* association = new ASSOCIATION;
    database.world->associations.add(association);
    EXPECT_EQ(database.get_association(1), association);
    EXPECT_EQ(database.get_association(2), nullptr);
}

// The rule the in-line look-ups stand for: a league is the first of the
// world's list with the id, none for a negative id, cached or not.
LEAGUE* first_league_with_id(const WORLD& world, int32_t id)
{
    // A negative id ends the loop before the first slot, so a league stored with id -1 is never
    // returned. Null slots are passed over.
    for (int32_t i = 0; id >= 0 && i < world.leagues.count; ++i) {
        LEAGUE* league = static_cast<LEAGUE*>(world.leagues.get(i));
        if (league && league->league_id == id)
            return league;
    }
    return nullptr;
}

TEST(Database, InLineLookupsAnswerAsTheListsSayOverEveryKindOfId)
{
    DATABASE database("Lookups.lg");
    // Below 1, the first and last slots, past the list, and the ids around
    // the league cache's end and past it.
    const int32_t ids[] = {INT32_MIN, -200, -1, 0, 1, 2, 3, 4, 5, 7, 199, 200, 201, 250, INT32_MAX};
    for (const int32_t id : ids)
        EXPECT_EQ(database.get_league(id), nullptr) << id << ": no world, no leagues";

    database.world = new WORLD(&database);
    WORLD& world = *database.world;
    LEAGUE* deleted = new LEAGUE;
    deleted->league_id = 5;
    deleted->deleted = 1;
    // A null slot, a league of a negative id (never found), a second league
    // of id 5 (the first one answers) and leagues on both sides of the
    // cache's end.
    world.leagues.add(nullptr);
    // The deleted league goes in right after -1, so the slots read null, 1, -1, 5 (deleted), 199,
    // 200, 250, and then the second 5 from below. List position and league id differ on purpose,
    // so a look-up by position would fail.
    for (const int32_t id : {1, -1, 199, 200, 250}) {
        LEAGUE* league = new LEAGUE;
        league->league_id = id;
        world.leagues.add(league);
        if (id == -1)
            world.leagues.add(deleted);
    }
    LEAGUE* second = new LEAGUE;
    second->league_id = 5;
    world.leagues.add(second);

    database.add_team(make_team("One", "ONE", "Ones"));
    TEAM* deleted_team = make_team("Two", "TWO", "Twos");
    database.add_team(deleted_team);
    deleted_team->deleted = 1;
    // With the null slot, id 3 lies inside the list yet has no team, while id 4 is past its end.
    // Both must give null.
    database.teams.add(nullptr);
    database.parks.add(new PARK);
    database.parks.add(nullptr);

    // Asked twice: the first ask fills the cache that answers the second.
    for (const int pass : {1, 2})
        for (const int32_t id : ids) {
            // Adds the pass and the id to any failure message; without it a failure in the loop
            // would not say which id was asked.
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", id " << id);
            EXPECT_EQ(database.get_league(id), first_league_with_id(world, id));
            EXPECT_EQ(world.get_league(id), first_league_with_id(world, id));
            // The test for id >= 1 also keeps id - 1 from overflowing for INT32_MIN.
            EXPECT_EQ(database.get_team(id), id >= 1 ? database.teams.get(id - 1) : nullptr);
            EXPECT_EQ(database.get_park(id), id >= 1 ? database.parks.get(id - 1) : nullptr);
        }
    EXPECT_EQ(database.get_league(5), deleted) << "a deleted league is still found";
    EXPECT_EQ(database.get_team(2), deleted_team) << "so is a deleted team";

    // A league added later is found: misses are not cached.
    LEAGUE* later = new LEAGUE;
    later->league_id = 7;
    world.leagues.add(later);
    EXPECT_EQ(database.get_league(7), later);
}

TEST(Database, AddTeamAppendsAndMarksOutsideCreation)
{
    DATABASE database("Add.lg");
    TEAM* deleted = make_team("Old", "OLD", "Timers");
    database.add_team(deleted);
    // Flagged only after it was added, so the list holds a deleted slot when the next team
    // arrives. That team still gets id 2 and not 1.
    deleted->deleted = 1;
    TEAM* team = make_team("New", "NEW", "Comers");
    database.add_team(team);
    EXPECT_EQ(team->team_id, 2);  // a deleted slot is never reused
    EXPECT_EQ(database.teams.count, 2);
    EXPECT_EQ(team->new_team, 1);

    // While a database is the one being created, its teams are part of the starting set and
    // new_team stays 0. Outside creation add_team sets it to 1.
    creation_database = &database;
    TEAM* created = make_team("Built", "BLT", "Makers");
    database.add_team(created);
    EXPECT_EQ(created->team_id, 3);
    EXPECT_EQ(created->new_team, 0);
    // The pointer is shared by the whole program and the database is local to this test, so it
    // must not be left pointing there.
    creation_database = nullptr;
}

TEST(Database, GetTeamIdTakesTheLastMatch)
{
    boxes.clear();
    // From here on messages land in boxes, which lets the test tell an unknown name, which is
    // reported, from a missing text, which is not.
    set_message_box_answer_provider(record_box);
    DATABASE database("Ids.lg");
    database.add_team(make_team("Springfield", "SPR", "Owls"));
    database.add_team(make_team("Shelbyville", "SHE", "Owls"));
    // Same city and nickname as the first team, so ids 1 and 3 both match. The later one wins even
    // though it is deleted in the next step.
    database.add_team(make_team("Springfield", "SP2", "Owls"));
    static_cast<TEAM*>(database.teams.get(2))->deleted = 1;

    EXPECT_EQ(database.get_team_id("Springfield", "Owls"), 3);  // deleted teams count
    EXPECT_EQ(database.get_team_id("Shelbyville", "Owls"), 2);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(database.get_team_id("", "Owls"), 0);
    EXPECT_EQ(database.get_team_id("Springfield", nullptr), 0);
    EXPECT_TRUE(boxes.empty());  // a missing text is no error

    // Names are compared with case, so the small "s" makes this an unknown team. The answer is 0,
    // as for a missing text, but here a message is shown as well.
    EXPECT_EQ(database.get_team_id("springfield", "Owls"), 0);
    // An ASSERT, because boxes[0] below must not be read from an empty vector.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("DATABASE::get_team_id - unknown team name (springfield, Owls)"), std::string::npos);
    set_message_box_answer_provider(nullptr);
}

TEST(Database, TeamFinders)
{
    DATABASE database("Find.lg");
    // The first two teams differ only in that b gets deleted, which shows how each finder treats
    // deleted teams. The last two share a historical id but sit in leagues 2 and 1, which shows
    // that the league counts.
    TEAM* a = make_team("Houston", "HOU", "Astros", 1);
    TEAM* b = make_team("Houston", "HOU", "Astros", 1);
    TEAM* c = make_team("Boston", "BOS", "Beans", 2);
    TEAM* d = make_team("Boston", "BSN", "Braves", 1);
    for (TEAM* team : {a, b, c, d})
        database.add_team(team);
    a->historical_id.set("HOU01");
    b->historical_id.set("HOU01");
    b->deleted = 1;
    c->historical_id.set("BOS01");
    d->historical_id.set("BOS01");
    d->historical_franchise_id.set("BSN");

    EXPECT_EQ(database.find_team_by_abbreviation("HOU"), b);  // deleted ones too
    EXPECT_EQ(database.find_team_by_abbreviation("hou"), nullptr);
    EXPECT_EQ(database.find_team_by_abbreviation(""), nullptr);

    // The last argument lets deleted teams in. Then both a and b match and the later one, b, is
    // returned; without it only a is left.
    EXPECT_EQ(database.find_team_by_hist_id("HOU01", 1, true), b);
    EXPECT_EQ(database.find_team_by_hist_id("HOU01", 1, false), a);
    EXPECT_EQ(database.find_team_by_hist_id("BOS01", 2, false), c);
    EXPECT_EQ(database.find_team_by_hist_id("BOS01", 3, true), nullptr);
    EXPECT_EQ(database.find_team_by_hist_id(nullptr, 1, true), nullptr);
    EXPECT_EQ(database.find_team_by_hist_franchise_id("BSN", 1, false), d);
    d->deleted = 1;
    EXPECT_EQ(database.find_team_by_hist_franchise_id("BSN", 1, false), nullptr);
    EXPECT_EQ(database.find_team_by_hist_franchise_id("BSN", 1, true), d);
    // The team has to be active again, because the look-ups by year below skip deleted teams.
    d->deleted = 0;

    // By the year's abbreviation among active teams of the league, else by
    // the historical id.
    EXPECT_EQ(database.find_team_by_year_abbreviation(1990, "BSN", 1), d);
    // BOS is the abbreviation of a team in league 2, so in league 1 it matches neither an
    // abbreviation nor a historical id. BOS01 on the next line is found by the historical id.
    EXPECT_EQ(database.find_team_by_year_abbreviation(1990, "BOS", 1), nullptr);
    EXPECT_EQ(database.find_team_by_year_abbreviation(1990, "BOS01", 1), d);
    EXPECT_EQ(database.find_team_by_year_abbreviation(1990, "HOU", 1), a);
    TEAM_HISTORY* season = new TEAM_HISTORY;
    season->year = 1985;
    season->abbr.set("BOB");
    // From now on the team answers to BOB for 1985, and its present abbreviation BSN no longer
    // matches that year. 1986 has no history entry, so BSN still works there.
    d->history.add(season);
    EXPECT_EQ(database.find_team_by_year_abbreviation(1985, "BOB", 1), d);
    EXPECT_EQ(database.find_team_by_year_abbreviation(1985, "BSN", 1), nullptr);
    EXPECT_EQ(database.find_team_by_year_abbreviation(1986, "BSN", 1), d);

    // A static function that searches whatever current_database points to, so it gives null until
    // that is set.
    EXPECT_EQ(DATABASE::find_team_by_fixed_name(), nullptr);  // no current game
    current_database = &database;
    EXPECT_EQ(DATABASE::find_team_by_fixed_name(), a);  // b is deleted
    // The small "a" is enough to lose the match, so the nickname is compared with case.
    a->nickname.set("astros");
    EXPECT_EQ(DATABASE::find_team_by_fixed_name(), nullptr);
    current_database = nullptr;
}

TEST(Database, ADeletedDatabaseIsNoLongerCurrent)
{
    // Made on the heap so that it can be destroyed in the middle of the test, while both
    // program-wide pointers still refer to it. The destructor has to clear both, or later code
    // would follow a pointer to freed memory.
    DATABASE* database = new DATABASE("Gone.lg");
    current_database = database;
    creation_database = database;
    delete database;
    EXPECT_EQ(current_database, nullptr);
    EXPECT_EQ(creation_database, nullptr);
}

}  // namespace
