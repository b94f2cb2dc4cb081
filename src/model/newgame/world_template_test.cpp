// World templates: saved once, never overwritten, merged into another game
// with every id renumbered, every date moved to the game's year and the
// geography matched by name; a damaged template changes nothing.

#include "model/newgame/new_game_test_support.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/load_switches.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/names_database.h"
#include "model/newgame/new_game.h"
#include "model/newgame/world_template.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/text/storyline_engine.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/folder_tree.h"
#include "platform/game_random.h"
#include "platform/random.h"

namespace {

namespace fs = std::filesystem;

std::string file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

NATION* add_nation(WORLD* world, const char* name)
{
    auto* nation = new NATION();
    nation->name.set(name);
    world->add_nation(nation);
    return nation;
}

STATE* add_state(WORLD* world, NATION* nation, const char* name)
{
    auto* state = new STATE();
    state->name.set(name);
    world->add_state(state, nation);
    return state;
}

CITY* add_city(WORLD* world, NATION* nation, STATE* state, const char* name, int32_t population)
{
    auto* city = new CITY();
    city->name.set(name);
    city->population = population;
    world->add_city(nation, city, state);
    return city;
}

PERSON_NAME* add_name(DATABASE* database, const char* text, bool first)
{
    return first ? DATABASE::add_first_name(database, text) : DATABASE::add_last_name(database, text);
}

// The record of the world a save writes into world.dat, as bytes.
std::string world_bytes(DATABASE* database)
{
    // The stored texts are scrambled with random bytes: the same draws each time.
    seed_random_generator(&global_random_state, 7 << 10);
    MEMORY_DEVICE device;
    database->world->storyline_engine = database->storyline_engine;
    database->world->put_to_data_device(&device);
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.size()));
}

// What a target holds, to see that a refused import changed nothing.
struct DATABASE_PRINT {
    std::vector<int32_t> counts;
    std::string world;
    bool operator==(const DATABASE_PRINT& other) const { return counts == other.counts && world == other.world; }
};

DATABASE_PRINT print_of(DATABASE* database)
{
    DATABASE_PRINT print;
    WORLD* world = database->world;
    print.counts = {database->teams.count, database->players.count, database->coaches.count,
                    database->parks.count, database->weather.count, database->names.count,
                    database->scouting_sets.count, database->active_players.count, world->leagues.count,
                    world->nations.count, world->states.count, world->cities.count, world->regions.count,
                    world->scheduled_games.count, world->league_events.count, current_league_id,
                    world_template_import};
    print.world = world_bytes(database);
    return print;
}

int32_t live_players(const DATABASE& database)
{
    int32_t count = 0;
    for (int32_t i = 0; i < database.players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database.players.get(i));
        count += player && !player->deleted;
    }
    return count;
}

std::vector<std::string> progress_texts;
uint8_t older_switch_while_assigning = 0;
void record_progress_open(const char* title, const char* text, int32_t steps, bool)
{
    progress_texts.push_back(std::string(title ? title : "") + "|" + (text ? text : "") + "|" +
                             std::to_string(steps));
}
void record_progress_text(const char* text, int32_t)
{
    progress_texts.push_back(text ? text : "");
    if (text && std::string(text) == "Assigning player IDs")
        older_switch_while_assigning = world_template_import;
}

class WorldTemplate : public new_game_test::NewGameHome {
protected:
    void SetUp() override
    {
        NewGameHome::SetUp();
        duva_srand(131);
        progress_texts.clear();
        earlier_hooks = registered_progress_dialog_hooks();
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.open = record_progress_open;
        hooks.set_text = record_progress_text;
        set_progress_dialog_hooks(hooks);
    }

    void TearDown() override
    {
        set_progress_dialog_hooks(earlier_hooks);
        for (DATABASE* database : owned)
            delete database;
        NewGameHome::TearDown();
    }

    fs::path template_path(const char* file) const { return root / "custdata" / "world_templates" / file; }

    // A game of its own of the year, not the one being created.
    DATABASE* game_of_year(const char* name, int32_t year)
    {
        auto* database = new DATABASE(name);
        owned.push_back(database);
        database->world = new WORLD(database);
        database->world->current_date.set_date(3, year, 1);
        database->world->settings.starting_year = year;
        return database;
    }

    LEAGUE* add_league(DATABASE* database, int32_t id, int32_t year)
    {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->league_level = 1;
        league->season_year = year;
        league->historical_year = int16_t(year);
        league->name.set("Template League");
        league->abbr.set("TL");
        league->start_date.set_date(4, year, 1);
        league->preferred_start_date.set_date(4, year, 2);
        league->draft_date.set_date(6, year, 5);
        league->trade_deadline_date.set_date(7, year, 31);
        league->rule_5_draft_date.set_date(12, year, 1);
        league->roster_expand_date.set_date(9, year, 1);
        league->allstar_date.set_date(7, year, 14);
        database->world->leagues.add(league);
        return league;
    }

    PLAYER* add_player(DATABASE* database, const char* first, const char* last, int32_t team_id, int32_t league_id)
    {
        auto* player = new PLAYER();
        PERSON_NAME* first_name = DATABASE::find_name(database, first, false, -1);
        PERSON_NAME* last_name = DATABASE::find_name(database, last, false, -1);
        player->first_name_id = first_name ? first_name->name_id : add_name(database, first, true)->name_id;
        player->last_name_id = last_name ? last_name->name_id : add_name(database, last, false)->name_id;
        player->team_id = team_id;
        player->league_id = league_id;
        database->add_player(player);
        return player;
    }

    // The template's world of 2013: Canada with Ontario, Toronto and a
    // second city, a nation of its own, one league (id 100) of two teams,
    // three players (one deleted), a coach, a park, weather, a game of the
    // league and its playoffs event, a scouting set.
    DATABASE* template_world(int32_t year = 2013)
    {
        DATABASE* database = game_of_year("Template.lg", year);
        WORLD* world = database->world;
        NATION* canada = add_nation(world, "Canada");
        STATE* ontario = add_state(world, canada, "Ontario");
        add_city(world, canada, ontario, "Toronto", 2600000);
        add_city(world, canada, ontario, "Hamilton", 500000);
        NATION* freedonia = add_nation(world, "Freedonia");
        STATE* north = add_state(world, freedonia, "North Province");
        add_city(world, freedonia, north, "Fredville", 90000);
        // A state of a nation the world does not hold.
        lost_nation.id = 99;
        lost_nation.name.set("Atlantis");
        add_state(world, &lost_nation, "Lost State");
        LEAGUE* league = add_league(database, 100, year);
        for (const char* city : {"Toronto", "Hamilton"}) {
            auto* team = new TEAM(city, "T", "Sparks");
            team->league_id = league->league_id;
            team->nation_id = canada->id;
            team->city_id = world->get_city_id_by_name(city, canada->id);
            team->park_id = 1;
            team->human_id = 3;
            team->human_team = 1;
            database->add_team(team);
        }
        PLAYER* pitcher = add_player(database, "Ansel", "Marrow", 1, league->league_id);
        pitcher->date_of_birth.set_date(2, 1990, 28);
        pitcher->nation_id = canada->id;
        pitcher->city_of_birth_id = world->get_city_id_by_name("Hamilton", canada->id);
        canada->player_ids.push_back(pitcher->id);
        PLAYER* gone = add_player(database, "Gone", "Away", 1, league->league_id);
        canada->player_ids.push_back(gone->id);
        PLAYER* batter = add_player(database, "Bram", "Quill", 2, league->league_id);
        gone->deleted = 1;  // after the others: a new player would take his slot
        batter->date_of_birth.set_date(7, 1992, 4);
        auto* team = static_cast<TEAM*>(database->teams.get(0));
        team->rosters.set(0, 0, batter->id);
        auto* coach = new COACH();
        coach->first_name_id = add_name(database, "Cole", true)->name_id;
        coach->last_name_id = add_name(database, "Slate", false)->name_id;
        coach->team_id = 2;
        database->set_coach(coach);
        static_cast<TEAM*>(database->teams.get(1))->manager = coach->id;
        auto* park = new PARK();
        park->name.set("Sparks Field");
        database->set_park(park);
        database->add_weather(new WEATHER());
        auto* game = new SCHEDULED_GAME();
        game->league_id = league->league_id;
        game->home_team = 1;
        game->away_team = 2;
        game->day = 10;
        game->month = 4;
        game->year = int16_t(year);
        game->winning_pitcher = pitcher->id;
        game->losing_pitcher = gone->id;
        world->add_scheduled_game(game);
        CALENDAR_DATE playoffs;
        playoffs.set_date(10, year, 2);
        world->add_event(playoffs, 1, league->league_id, (std::to_string(year) + " Playoffs").c_str());
        auto* set = new SCOUTING_SET();
        set->scout_id = coach->id;
        database->scouting_sets.add(set);
        return database;
    }

    // Saves the world as the template and gives its file name.
    std::string saved_template(DATABASE* database, const char* name = "small")
    {
        EXPECT_TRUE(save_world_template(database, name));
        return std::string(name) + ".wtp";
    }

    std::vector<DATABASE*> owned;
    PROGRESS_DIALOG_HOOKS earlier_hooks;
    NATION lost_nation;
};

// A template is written once: the second save under the name is refused
// and the first file stays as it was. Names that leave the folder are
// refused for saving and importing alike.
TEST_F(WorldTemplate, SavedOnceAndNeverOverwritten)
{
    DATABASE* source = template_world();
    saved_template(source, "once");
    const std::string first = file_bytes(template_path("once.wtp"));
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(first.substr(0, 4), std::string("\xD8\x07\x00\x00", 4));  // marker 2008
    source->add_team(new TEAM("Later", "L", "Adds"));
    EXPECT_FALSE(save_world_template(source, "once"));
    EXPECT_EQ(file_bytes(template_path("once.wtp")), first);
    EXPECT_FALSE(fs::exists(template_path("once.wtp.part")));

    struct {
        const char* name;
        bool ok;
    } names[] = {{"my_template", true}, {"World 1", true}, {"../x", false},  {"a/b", false}, {"a\\b", false},
                 {".hidden", false},    {"..", false},     {"tab\tname", false}, {"", false},  {nullptr, false}};
    for (const auto& n : names)
        EXPECT_EQ(is_world_template_name(n.name), n.ok) << (n.name ? n.name : "null");
    EXPECT_FALSE(save_world_template(source, "../x"));
    EXPECT_FALSE(fs::exists(root / "custdata" / "x.wtp"));
    // A typed name takes the name field's rule: its characters, 28 at most.
    for (const char* typed : {"a:b", "a*b", "line\nfeed", "twenty-nine characters, long!"})
        EXPECT_FALSE(save_world_template(source, typed)) << typed;
    EXPECT_TRUE(save_world_template(source, "twenty-eight characters long"));
    write_bytes(root / "custdata" / "x.wtp", first);
    DATABASE* target = game_of_year("Target.lg", 2013);
    EXPECT_EQ(DATABASE::import_world_template(target, "../x.wtp"), 0);
    EXPECT_EQ(target->teams.count, 0);
}

// A disk that fills while the template is written: the save says so and no
// template, whole or half, is left behind.
TEST_F(WorldTemplate, AFullDiskLeavesNoTemplate)
{
    DATABASE* source = template_world();
    fs::create_directories(root / "custdata" / "world_templates");
    pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 2000;
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(save_world_template(source, "full") ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save was reported as written";
    EXPECT_FALSE(fs::exists(template_path("full.wtp")));
    EXPECT_FALSE(fs::exists(template_path("full.wtp.part")));
}

// A 2013 template into a 2015 game whose leagues use 100 to 104: the
// template's league becomes 105, every date moves two years, "2013" in the
// event's name becomes "2015", the deleted player is dropped and every
// reference follows the new ids.
TEST_F(WorldTemplate, MergedIntoAGameOfAnotherYear)
{
    const std::string file = saved_template(template_world(2013));
    DATABASE* target = game_of_year("Target.lg", 2015);
    for (int32_t id = 100; id <= 104; ++id)
        add_league(target, id, 2015);
    NATION* canada = add_nation(target->world, "canada");  // matched without regard to case
    STATE* ontario = add_state(target->world, canada, "Ontario");
    CITY* toronto = add_city(target->world, canada, ontario, "Toronto", 2600000);
    add_name(target, "Zed", true);
    target->add_team(new TEAM("Own", "O", "Club"));
    current_league_id = 102;

    ASSERT_EQ(DATABASE::import_world_template(target, file.c_str()), 1);
    WORLD* world = target->world;
    EXPECT_EQ(current_league_id, 102);
    ASSERT_EQ(world->leagues.count, 6);
    LEAGUE* league = static_cast<LEAGUE*>(world->leagues.get(5));
    EXPECT_EQ(league->league_id, 105);
    EXPECT_EQ(league->season_year, 2015);
    EXPECT_EQ(league->historical_year, 2015);
    for (const CALENDAR_DATE* date : {&league->start_date, &league->preferred_start_date, &league->draft_date,
                                      &league->trade_deadline_date, &league->rule_5_draft_date,
                                      &league->roster_expand_date, &league->allstar_date})
        EXPECT_EQ(date->year, 2015);
    EXPECT_EQ(league->draft_date.day, 5);

    // Teams after the game's own, players less the deleted one.
    ASSERT_EQ(target->teams.count, 3);
    auto* first_team = static_cast<TEAM*>(target->teams.get(1));
    EXPECT_EQ(first_team->team_id, 2);
    EXPECT_EQ(first_team->league_id, 105);
    EXPECT_EQ(first_team->human_id, 0);
    EXPECT_EQ(first_team->human_team, 0);
    EXPECT_EQ(first_team->nation_id, canada->id);
    EXPECT_EQ(first_team->city_id, toronto->id);
    EXPECT_EQ(first_team->park_id, 1);
    ASSERT_EQ(target->players.count, 2);
    auto* pitcher = static_cast<PLAYER*>(target->players.get(0));
    auto* batter = static_cast<PLAYER*>(target->players.get(1));
    EXPECT_STREQ(pitcher->get_full_name(false).c_str(), "Ansel Marrow");
    EXPECT_STREQ(batter->get_full_name(false).c_str(), "Bram Quill");
    EXPECT_EQ(pitcher->date_of_birth.year, 1992);
    EXPECT_EQ(pitcher->date_of_birth.day, 28);
    EXPECT_EQ(batter->team_id, 3);
    EXPECT_EQ(batter->league_id, 105);
    EXPECT_EQ(first_team->rosters[0][0], batter->id);
    EXPECT_EQ(pitcher->nation_id, canada->id);
    EXPECT_TRUE(league->skip_player_generation);
    // Canada's list takes the template's living player, under his new id.
    ASSERT_EQ(canada->player_ids.size(), 1u);
    EXPECT_EQ(canada->player_ids[0], pitcher->id);

    ASSERT_EQ(target->coaches.count, 1);
    auto* coach = static_cast<COACH*>(target->coaches.get(0));
    EXPECT_EQ(static_cast<TEAM*>(target->teams.get(2))->manager, coach->id);
    EXPECT_EQ(coach->team_id, 3);
    // The template's set, its scout renumbered (the scouting run that
    // follows may add the agency's).
    ASSERT_GE(target->scouting_sets.count, 1);
    EXPECT_EQ(static_cast<SCOUTING_SET*>(target->scouting_sets.get(0))->scout_id, coach->id);
    EXPECT_EQ(target->parks.count, 1);
    EXPECT_EQ(target->weather.count, 1);

    ASSERT_EQ(world->scheduled_games.count, 1);
    auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(0));
    EXPECT_EQ(game->year, 2015);
    EXPECT_EQ(game->league_id, 105);
    EXPECT_EQ(game->home_team, 2);
    EXPECT_EQ(game->away_team, 3);
    EXPECT_EQ(game->winning_pitcher, pitcher->id);
    EXPECT_EQ(game->losing_pitcher, 0);  // the deleted player names nobody
    ASSERT_EQ(world->league_events.count, 1);
    auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(0));
    EXPECT_STREQ(event->name.c_str(), "2015 Playoffs");
    EXPECT_EQ(event->start_date.year, 2015);
    EXPECT_EQ(event->league_id, 105);

    // Geography: Canada, Ontario and Toronto are the game's; Hamilton joins
    // Canada under a new id; Freedonia comes with its state and city.
    EXPECT_EQ(world->nations.count, 2);
    EXPECT_EQ(canada->cities.count, 2);
    const int32_t hamilton = canada->get_city_id_by_name("Hamilton");
    EXPECT_GT(hamilton, toronto->id);
    EXPECT_EQ(pitcher->city_of_birth_id, hamilton);
    EXPECT_EQ(world->states.count, 2);
    EXPECT_EQ(world->get_state_id_by_name("Lost State"), 0);
    EXPECT_EQ(world->get_nation_id_by_name("Atlantis"), 0);
    NATION* freedonia = world->get_nation(world->get_nation_id_by_name("Freedonia"));
    ASSERT_NE(freedonia, nullptr);
    EXPECT_NE(freedonia->id, canada->id);
    EXPECT_EQ(freedonia->cities.count, 1);

    ASSERT_GE(progress_texts.size(), 2u);
    EXPECT_EQ(progress_texts[0], "Please wait, loading template...|Initializing|38");
    EXPECT_EQ(progress_texts[1], "Loading world");
    for (const char* text : {"Importing continents", "Importing nations", "Importing states", "Importing cities",
                             "Importing Regions", "Loading names", "Assigning league IDs"})
        EXPECT_NE(std::find(progress_texts.begin(), progress_texts.end(), text), progress_texts.end()) << text;
}

// A template of 2012 moved one year: 29 February has no day in 2013.
TEST_F(WorldTemplate, ADayTheNewYearLacksBecomesZero)
{
    DATABASE* source = template_world(2012);
    static_cast<LEAGUE*>(source->world->leagues.get(0))->allstar_date.set_date(2, 2012, 29);
    static_cast<PLAYER*>(source->players.get(0))->date_of_birth.set_date(2, 1988, 29);
    const std::string file = saved_template(source);
    DATABASE* target = game_of_year("Target.lg", 2013);
    ASSERT_EQ(DATABASE::import_world_template(target, file.c_str()), 1);
    const auto* league = static_cast<LEAGUE*>(target->world->leagues.get(0));
    EXPECT_EQ(league->allstar_date.year, 2013);
    EXPECT_EQ(league->allstar_date.month, 2);
    EXPECT_EQ(league->allstar_date.day, 0);
    const auto* player = static_cast<PLAYER*>(target->players.get(0));
    EXPECT_EQ(player->date_of_birth.year, 1989);
    EXPECT_EQ(player->date_of_birth.day, 0);
}

// A new game made from a template plays by the template's money: its
// salaries and budgets were made for its financial coefficient, and the
// record around it goes with it whole. A running game keeps its own.
TEST_F(WorldTemplate, ANewGameTakesTheTemplatesFinancialSettings)
{
    DATABASE* source = template_world(2013);
    WORLD_SETTINGS& from = source->world->settings;
    from.complete_scouting = 0;
    from.complete_coaching = 0;
    from.batter_development_speed = 1.5;
    from.batter_aging_speed = 0.75;
    from.pitcher_development_speed = 1.25;
    from.pitcher_aging_speed = 0.5;
    from.financial_coefficient = 2.5;
    from.trading_preference = 2;
    from.trading_difficulty = -1;
    from.ai_trading_frequency = 1;
    const std::string file = saved_template(source);

    DATABASE* running = game_of_year("Running.lg", 2013);
    ASSERT_EQ(DATABASE::import_world_template(running, file.c_str()), 1);
    EXPECT_EQ(running->world->settings.financial_coefficient, 1.0);
    EXPECT_EQ(running->world->settings.complete_scouting, 1);

    DATABASE* created = game_of_year("Created.lg", 2013);
    creation_database = created;
    const int32_t result = DATABASE::import_world_template(created, file.c_str());
    creation_database = nullptr;  // the fixture frees the game it owns
    ASSERT_EQ(result, 1);
    const WORLD_SETTINGS& to = created->world->settings;
    EXPECT_EQ(to.complete_scouting, 0);
    EXPECT_EQ(to.complete_coaching, 0);
    EXPECT_EQ(to.batter_development_speed, 1.5);
    EXPECT_EQ(to.batter_aging_speed, 0.75);
    EXPECT_EQ(to.pitcher_development_speed, 1.25);
    EXPECT_EQ(to.pitcher_aging_speed, 0.5);
    EXPECT_EQ(to.financial_coefficient, 2.5);
    EXPECT_EQ(to.trading_preference, 2);
    EXPECT_EQ(to.trading_difficulty, -1);
    EXPECT_EQ(to.ai_trading_frequency, 1);
}

// The template's climates name its nations: merged, each names the game's
// nation of that name (matched or added), never the template's number.
TEST_F(WorldTemplate, WeatherNamesTheGamesNations)
{
    DATABASE* source = template_world(2013);
    WORLD* from = source->world;
    const int32_t template_canada = from->get_nation_id_by_name("Canada");
    const int32_t template_freedonia = from->get_nation_id_by_name("Freedonia");
    for (int32_t nation : {template_canada, template_freedonia}) {
        auto* weather = new WEATHER();
        weather->nation_id = nation;
        weather->wind = int16_t(nation);
        source->add_weather(weather);
    }
    const std::string file = saved_template(source);
    DATABASE* target = game_of_year("Target.lg", 2013);
    add_nation(target->world, "Elbonia");
    NATION* canada = add_nation(target->world, "Canada");
    ASSERT_NE(canada->id, template_canada) << "the ids must differ to show the mapping";

    ASSERT_EQ(DATABASE::import_world_template(target, file.c_str()), 1);
    const int32_t freedonia = target->world->get_nation_id_by_name("Freedonia");
    ASSERT_GT(freedonia, 0);
    ASSERT_NE(freedonia, template_freedonia);
    ASSERT_EQ(target->weather.count, 3);
    const auto* first = static_cast<const WEATHER*>(target->weather.get(1));
    const auto* second = static_cast<const WEATHER*>(target->weather.get(2));
    EXPECT_EQ(first->wind, template_canada);
    EXPECT_EQ(first->nation_id, canada->id);
    EXPECT_EQ(second->wind, template_freedonia);
    EXPECT_EQ(second->nation_id, freedonia);
    EXPECT_EQ(second->weather_id, 3);
}

// Names: the same text at the same place takes that record; the text
// elsewhere takes the record found; a new text is added, marked, in its
// group with its weight.
TEST_F(WorldTemplate, NamesFindTheGamesRecords)
{
    DATABASE* source = template_world();
    const std::string file = saved_template(source);
    DATABASE* target = game_of_year("Target.lg", 2013);
    add_nation(target->world, "Canada");  // a world of its own: not constructed anew
    // The template's names are Ansel, Marrow, Gone, Away, Bram, Quill, Cole,
    // Slate. Marrow stands here twice, once at its own place; Quill only
    // elsewhere; Ansel not at all.
    add_name(target, "Marrow", false);
    add_name(target, "Marrow", false);
    add_name(target, "Unrelated", false);
    add_name(target, "Quill", false);
    const int32_t weight_before = target->name_weight_totals[DATABASE_ETHNICITIES];
    const int32_t names_before = target->names.count;
    ASSERT_EQ(DATABASE::import_world_template(target, file.c_str()), 1);
    const auto* pitcher = static_cast<PLAYER*>(target->players.get(0));
    const auto* batter = static_cast<PLAYER*>(target->players.get(1));
    EXPECT_EQ(pitcher->last_name_id, 2);  // the same place, not the first Marrow
    EXPECT_EQ(batter->last_name_id, 4);   // found elsewhere
    EXPECT_EQ(pitcher->first_name_id, names_before + 1);
    const auto* ansel = static_cast<PERSON_NAME*>(target->names.get(pitcher->first_name_id - 1));
    EXPECT_STREQ(ansel->text.c_str(), "Ansel");
    EXPECT_EQ(ansel->is_first_name, 1);
    EXPECT_EQ(ansel->unsaved_flag, 1);
    // In its group's list, its weight in the group's sum.
    const PTRARRAY* group = target->first_names_by_ethnicity[0];
    ASSERT_NE(group, nullptr);
    bool listed = false;
    int32_t weights = 0;
    for (int32_t i = 0; i < group->count; ++i) {
        listed = listed || group->get(i) == ansel;
        weights += static_cast<const PERSON_NAME*>(group->get(i))->frequency;
    }
    EXPECT_TRUE(listed);
    EXPECT_GT(target->name_weight_totals[DATABASE_ETHNICITIES], weight_before);
    EXPECT_EQ(target->name_weight_totals[DATABASE_ETHNICITIES], weights);
    EXPECT_STREQ(pitcher->get_full_name(false).c_str(), "Ansel Marrow");
    EXPECT_STREQ(batter->get_full_name(false).c_str(), "Bram Quill");
}

// The older marker sets the older-template switch while the import runs and
// puts it back after; any other marker is refused before anything changes.
TEST_F(WorldTemplate, MarkersDecideTheForm)
{
    DATABASE* source = game_of_year("Empty.lg", 2013);
    add_nation(source->world, "Freedonia");
    const std::string file = saved_template(source, "older");
    std::string bytes = file_bytes(template_path("older.wtp"));
    const int32_t older = WORLD_TEMPLATE_OLDER_MARKER;
    bytes.replace(0, 4, reinterpret_cast<const char*>(&older), 4);
    write_bytes(template_path("older.wtp"), bytes);
    DATABASE* target = game_of_year("Target.lg", 2013);
    add_nation(target->world, "Canada");
    older_switch_while_assigning = 0;
    ASSERT_EQ(DATABASE::import_world_template(target, file.c_str()), 1);
    EXPECT_EQ(older_switch_while_assigning, 1);
    EXPECT_EQ(world_template_import, 0);
    EXPECT_EQ(target->world->nations.count, 2);

    const int32_t other = 1234;
    bytes.replace(0, 4, reinterpret_cast<const char*>(&other), 4);
    write_bytes(template_path("older.wtp"), bytes);
    const DATABASE_PRINT before = print_of(target);
    EXPECT_EQ(DATABASE::import_world_template(target, file.c_str()), 0);
    EXPECT_TRUE(print_of(target) == before);
    EXPECT_EQ(DATABASE::import_world_template(target, "missing.wtp"), 0);
}

// A template cut anywhere, or with a count far beyond its bytes, is refused
// whole: the game keeps every list, id and byte of its world.
TEST_F(WorldTemplate, ADamagedTemplateChangesNothing)
{
    DATABASE* source = template_world();
    const std::string file = saved_template(source, "damaged");
    const std::string whole = file_bytes(template_path("damaged.wtp"));
    DATABASE* target = game_of_year("Target.lg", 2013);
    add_league(target, 100, 2013);
    NATION* canada = add_nation(target->world, "Canada");
    add_city(target->world, canada, add_state(target->world, canada, "Ontario"), "Toronto", 1000);
    add_player(target, "Ansel", "Marrow", 0, 100);
    current_league_id = 100;
    const DATABASE_PRINT before = print_of(target);
    ASSERT_TRUE(print_of(target) == before);

    // Every record boundary and the middle of every record: the marker, the
    // world, each list's count and each of its records.
    std::vector<size_t> cuts = {0, 2, 4, 5, whole.size() - 1};
    size_t at = 4 + world_bytes(source).size();
    cuts.push_back(at);
    for (int32_t i = 1; i < 400; ++i)
        cuts.push_back(4 + (at - 4) * i / 400);  // inside the world record
    for (const PTRARRAY* list : {&source->teams, &source->players, &source->coaches, &source->parks,
                                 &source->weather, &source->names, &source->scouting_sets}) {
        cuts.push_back(at + 2);
        at += 4;
        cuts.push_back(at);
        for (int32_t i = 0; i < list->count; ++i) {
            MEMORY_DEVICE record;
            static_cast<DATA_DEVICE_CLIENT*>(list->get(i))->put_to_data_device(&record);
            cuts.push_back(at + size_t(record.size()) / 2);
            at += size_t(record.size());
            cuts.push_back(at);
        }
    }
    ASSERT_EQ(at, whole.size());
    cuts.pop_back();  // the whole file
    for (size_t cut : cuts) {
        write_bytes(template_path("damaged.wtp"), whole.substr(0, cut));
        EXPECT_EQ(DATABASE::import_world_template(target, file.c_str()), 0) << "cut at " << cut;
        ASSERT_TRUE(print_of(target) == before) << "cut at " << cut;
    }
    // The last list's count (scouting sets, one set) made absurd.
    std::string absurd = whole;
    const size_t set_bytes = 4 + 1 + 4;  // scout id, free flag, report count
    const size_t count_at = whole.size() - set_bytes - 4;
    int32_t count = 0;
    std::memcpy(&count, whole.data() + count_at, 4);
    ASSERT_EQ(count, 1);
    const int32_t huge = 50000000;
    absurd.replace(count_at, 4, reinterpret_cast<const char*>(&huge), 4);
    write_bytes(template_path("damaged.wtp"), absurd);
    EXPECT_EQ(DATABASE::import_world_template(target, file.c_str()), 0);
    EXPECT_TRUE(print_of(target) == before);

    write_bytes(template_path("damaged.wtp"), whole);
    EXPECT_EQ(DATABASE::import_world_template(target, file.c_str()), 1);
}

// A generated world saved and merged into an empty creation database: its
// leagues from id 100, its teams, living players, coaches, parks, names and
// scouting sets; merged again, the second set of leagues follows the first.
TEST_F(WorldTemplate, AGeneratedWorldMergedIntoAnEmptyCreationDatabase)
{
    const fs::path data = installed_data_path();
    fs::copy(data / "database", root / "custdata" / "database", fs::copy_options::recursive);
    fs::copy(data / "default_data" / "database_files" / "database", root / "custdata" / "database",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    create_new_game();
    DATABASE* game = creation_database;
    ASSERT_NE(game, nullptr);
    game->world->settings.auto_save_frequency = 0;
    const NEW_GAME_COUNTS counts;
    const int32_t top = create_fictional_league(game, &counts, 0, 1, 0, nullptr);
    ASSERT_GT(top, 0);
    ASSERT_GT(create_fictional_league(game, &counts, top, 2, 0, nullptr), 0);
    game->add_human_manager(new HUMAN_MANAGER());
    const char* refusal = nullptr;
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
    DATABASE* source = current_database;
    ASSERT_TRUE(save_world_template(source, "generated"));

    create_new_game();
    DATABASE* target = creation_database;
    ASSERT_NE(target, source);
    ASSERT_EQ(target->world->leagues.count, 0);
    ASSERT_EQ(DATABASE::import_world_template(target, "generated.wtp"), 1);
    const int32_t leagues = source->world->leagues.count;
    ASSERT_EQ(target->world->leagues.count, leagues);
    for (int32_t i = 0; i < leagues; ++i)
        EXPECT_EQ(static_cast<LEAGUE*>(target->world->leagues.get(i))->league_id, 100 + i);
    EXPECT_EQ(target->teams.count, source->teams.count);
    EXPECT_EQ(target->players.count, live_players(*source));
    EXPECT_EQ(target->coaches.count, source->coaches.count);
    EXPECT_EQ(target->parks.count, source->parks.count);
    EXPECT_EQ(target->scouting_sets.count, source->scouting_sets.count);
    EXPECT_EQ(target->world->current_date.year, source->world->current_date.year);
    // Each living player comes with his name, his club's name and his age.
    int32_t k = 0;
    for (int32_t i = 0; i < source->players.count; ++i) {
        const auto* from = static_cast<PLAYER*>(source->players.get(i));
        if (from->deleted)
            continue;
        const auto* to = static_cast<PLAYER*>(target->players.get(k++));
        ASSERT_STREQ(to->get_full_name(false).c_str(), from->get_full_name(false).c_str());
        EXPECT_EQ(to->age, from->age);
        EXPECT_STREQ(DATABASE::get_team_name(to->team_id, target, true),
                     DATABASE::get_team_name(from->team_id, source, true));
    }

    ASSERT_EQ(DATABASE::import_world_template(target, "generated.wtp"), 1);
    ASSERT_EQ(target->world->leagues.count, 2 * leagues);
    for (int32_t i = 0; i < leagues; ++i)
        EXPECT_EQ(static_cast<LEAGUE*>(target->world->leagues.get(leagues + i))->league_id, 100 + leagues + i);
    EXPECT_EQ(target->teams.count, 2 * source->teams.count);
}

}  // namespace
