#include "model/world/season_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/historical/historical_import_settings.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/association.h"
#include "model/world/schedule_makers.h"
#include "model/world/step_recorder.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::pair<int32_t, LEAGUE*>> fired_triggers;
std::vector<int32_t> predicted_leagues;

// A schedule generator that records what it is asked and, when told to,
// makes one game of the first two clubs on the first day.
std::vector<SCHEDULE_REQUEST> schedule_requests;
bool generator_makes_games = false;

bool recording_generator(const SCHEDULE_REQUEST& request)
{
    schedule_requests.push_back(request);
    if (!generator_makes_games)
        return false;
    auto* game = new SCHEDULED_GAME;
    game->league_id = request.league_id;
    game->home_team = 1;
    game->away_team = 2;
    game->day = request.start_date.day;
    game->month = request.start_date.month;
    game->year = request.start_date.year;
    game->game_type = static_cast<int16_t>(request.game_type);
    current_database->world->add_scheduled_game(game);
    return true;
}

// A world on 1 March 2013 with leagues of one division of four clubs each;
// the first club has the best record, the last the worst.
class SeasonEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = std::string(home && home[0] ? home : "/tmp") + "/season_events";
        fs::create_directories(base);
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(base.c_str()));
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);

        database = new DATABASE("SeasonEvents.lg");
        world = new WORLD(database);
        database->world = world;
        current_database = database;
        world->current_date.set_date(3, 2013, 1);
    }

    void TearDown() override
    {
        storyline_trigger_observer = nullptr;
        set_season_event_services(SEASON_EVENT_SERVICES());
        schedule_maker = run_schedule_generator;
        schedule_requests.clear();
        generator_makes_games = false;
        set_random_script(nullptr, 0);
        delete database;
        current_database = nullptr;
    }

    LEAGUE* add_league(int16_t best_wins = 60)
    {
        auto* league = new LEAGUE;
        league->league_id = world->leagues.count + 1;
        league->name.set(("League " + std::to_string(league->league_id)).c_str());
        league->season_year = 2012;
        league->league_state = 4;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        for (int i = 0; i < 4; ++i) {
            TEAM* team = new TEAM("City", "CTY", "Nicks");
            database->teams.add(team);
            team->team_id = database->teams.count;
            team->league_id = league->league_id;
            team->standing.w = static_cast<int16_t>(best_wins - 5 * i);
            team->standing.l = static_cast<int16_t>(100 - team->standing.w);
            team->standing.g = 100;
            team->standing.pct = team->standing.w / 100.0;
            division->add_team_id(team->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        world->leagues.add(league);
        return league;
    }

    ASSOCIATION* add_association(const std::vector<LEAGUE*>& leagues)
    {
        auto* association = new ASSOCIATION;
        world->associations.add(association);
        association->association_id = world->associations.count;
        association->disable_playoffs = 0;
        for (LEAGUE* league : leagues) {
            association->leagues.push_back(league->league_id);
            league->association_id = association->association_id;
        }
        return association;
    }

    // A regular-season game of the league's first two clubs, today or later.
    SCHEDULED_GAME* add_game(const LEAGUE* league, int32_t days_ahead)
    {
        PTRARRAY teams;
        league->get_teams(&teams, true);
        auto* game = new SCHEDULED_GAME;
        CALENDAR_DATE date = world->current_date;
        date.add_days(days_ahead);
        game->league_id = league->league_id;
        game->home_team = static_cast<TEAM*>(teams.get(0))->team_id;
        game->away_team = static_cast<TEAM*>(teams.get(1))->team_id;
        game->day = date.day;
        game->month = date.month;
        game->year = date.year;
        game->game_type = GAME_TYPE_REGULAR_SEASON;
        world->add_scheduled_game(game);
        return game;
    }

    LEAGUE_EVENT* add_event_today(const LEAGUE* league, int32_t type, const char* name = "event")
    {
        world->add_event(world->current_date, type, league->league_id, name);
        return static_cast<LEAGUE_EVENT*>(world->league_events.get(world->league_events.count - 1));
    }

    void next_day() { world->current_date.add_days(1); }

    // The live events of the league of that type.
    std::vector<LEAGUE_EVENT*> events_of(const LEAGUE* league, int32_t type) const
    {
        std::vector<LEAGUE_EVENT*> found;
        for (int32_t i = 0; i < world->league_events.count; ++i) {
            auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(i));
            if (event && !event->deleted && event->league_id == league->league_id && event->type == type)
                found.push_back(event);
        }
        return found;
    }

    TEAM* first_team(const LEAGUE* league) const
    {
        PTRARRAY teams;
        league->get_teams(&teams, true);
        return static_cast<TEAM*>(teams.get(0));
    }

    HUMAN_MANAGER* give_team_to_manager(TEAM* team)
    {
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        database->active_human_manager = manager;
        manager->team_id = team->team_id;
        team->human_team = 1;
        team->human_id = manager->id;
        return manager;
    }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;
};

// The computer runs a league's draft at the end of the draft's day only
// when no human runs a club of the league; a manager on vacation does not
// count.
TEST_F(SeasonEvents, ComputerDraftsOnlyWithoutHumanTeam)
{
    struct CASE {
        int32_t type;
        bool human_team;
        bool on_vacation;
        bool finished;
    };
    const CASE cases[] = {
        {LEAGUE_EVENT_FIRST_YEAR_DRAFT, true, false, false},
        {LEAGUE_EVENT_FIRST_YEAR_DRAFT, true, true, true},
        {LEAGUE_EVENT_FIRST_YEAR_DRAFT, false, false, true},
        {LEAGUE_EVENT_INAUGURAL_DRAFT, true, false, false},
        {LEAGUE_EVENT_INAUGURAL_DRAFT, true, true, true},
        {LEAGUE_EVENT_EXPANSION_DRAFT, true, false, false},
        {LEAGUE_EVENT_FREE_AGENT_DRAFT, true, false, false},
        {LEAGUE_EVENT_FREE_AGENT_DRAFT, false, false, true},
        {LEAGUE_EVENT_RULE_5_DRAFT, true, false, false},
        {LEAGUE_EVENT_RULE_5_DRAFT, true, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " human " + std::to_string(c.human_team) + " vacation "
                     + std::to_string(c.on_vacation));
        LEAGUE* league = add_league();
        if (c.human_team)
            give_team_to_manager(first_team(league))->on_vacation = c.on_vacation ? 1 : 0;
        else
            database->active_human_manager = nullptr;
        add_event_today(league, c.type);
        world->process_league_events();
        uint8_t finished = 0;
        switch (c.type) {
        case LEAGUE_EVENT_FIRST_YEAR_DRAFT: finished = league->amateur_draft->finished; break;
        case LEAGUE_EVENT_FREE_AGENT_DRAFT: finished = league->free_agent_draft->finished; break;
        case LEAGUE_EVENT_RULE_5_DRAFT: finished = league->rule5_draft->finished; break;
        default: finished = league->inaugural_draft->finished; break;
        }
        EXPECT_EQ(finished != 0, c.finished);
        // Each case has its own league; the event is spent.
        world->mark_events_done(league->league_id, c.type);
    }
}

TEST_F(SeasonEvents, TheDayLeavesTheRule5DraftOfClubsWithAffiliatesToItsScreen)
{
    database->active_human_manager = nullptr;
    for (bool affiliated : {false, true}) {
        SCOPED_TRACE(affiliated ? "with affiliates" : "without");
        LEAGUE* league = add_league();
        if (affiliated) {
            LEAGUE* minors = add_league();
            first_team(league)->add_affiliate(first_team(minors)->team_id, false);
        }
        add_event_today(league, LEAGUE_EVENT_RULE_5_DRAFT);
        world->process_league_events();
        EXPECT_EQ(league->rule5_draft->finished != 0, !affiliated);
        world->mark_events_done(league->league_id, LEAGUE_EVENT_RULE_5_DRAFT);
    }
}

TEST_F(SeasonEvents, EventsOfDeletedLeagueAreIgnored)
{
    LEAGUE* league = add_league();
    league->deleted = 1;
    league->league_state = 1;
    int32_t seeds[LEAGUE_DAILY_SEEDS];
    std::copy(std::begin(league->daily_seeds), std::end(league->daily_seeds), seeds);
    add_event_today(league, LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
    add_event_today(league, LEAGUE_EVENT_TRADING_DEADLINE);
    add_event_today(league, LEAGUE_EVENT_WINTER_MEETINGS_START);

    world->process_season_events();
    world->start_playoffs();
    world->process_league_events();

    EXPECT_EQ(league->league_state, 1);
    EXPECT_EQ(league->trading_deadline, 0);
    EXPECT_EQ(league->winter_meetings, 0);
    EXPECT_TRUE(std::equal(std::begin(seeds), std::end(seeds), std::begin(league->daily_seeds)));
}

// A due event is one of today that is neither done nor removed.
TEST_F(SeasonEvents, OnlyDueEventsAct)
{
    LEAGUE* league = add_league();
    add_event_today(league, LEAGUE_EVENT_WINTER_MEETINGS_START)->event_over = 1;
    add_event_today(league, LEAGUE_EVENT_WINTER_MEETINGS_START)->deleted = 1;
    CALENDAR_DATE tomorrow = world->current_date;
    tomorrow.add_days(1);
    world->add_event(tomorrow, LEAGUE_EVENT_WINTER_MEETINGS_START, league->league_id, "later");
    world->process_season_events();
    EXPECT_EQ(league->winter_meetings, 0);

    add_event_today(league, LEAGUE_EVENT_WINTER_MEETINGS_START);
    world->process_season_events();
    EXPECT_EQ(league->winter_meetings, 1);
    add_event_today(league, LEAGUE_EVENT_WINTER_MEETINGS_END);
    world->process_league_events();
    EXPECT_EQ(league->winter_meetings, 0);
}

// The three operations alone walk a league through its states.
TEST_F(SeasonEvents, LeagueStateWalk)
{
    LEAGUE* league = add_league();
    league->rules_spring_training = 1;
    league->trade_deadline_date.set_date(7, 2012, 31);
    league->roster_expand_date.set_date(9, 2012, 1);

    add_event_today(league, LEAGUE_EVENT_PRESEASON_BEGINS);
    world->process_season_events();
    EXPECT_EQ(league->league_state, 0);
    EXPECT_EQ(league->season_year, 2013);
    EXPECT_EQ(league->trade_deadline_date.year, 2013);
    EXPECT_EQ(league->roster_expand_date.year, 2013);
    // The preseason reset cleared last season's standings; the season walked
    // below ends with the records the league started with.
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        EXPECT_EQ(team->standing.g, 0);
        EXPECT_EQ(team->standing.w, 0);
        team->standing.w = static_cast<int16_t>(60 - 5 * i);
        team->standing.l = static_cast<int16_t>(100 - team->standing.w);
        team->standing.g = 100;
        team->standing.pct = team->standing.w / 100.0;
    }

    next_day();
    SCHEDULED_GAME* old_spring_game = add_game(league, 5);
    old_spring_game->game_type = GAME_TYPE_SPRING_TRAINING;
    const int32_t old_spring_slot = old_spring_game->game_id;
    add_event_today(league, LEAGUE_EVENT_SPRING_TRAINING_BEGINS);
    world->process_season_events();
    EXPECT_EQ(league->league_state, 1);
    EXPECT_EQ(league->rosters_expanded, 1);
    // No new spring schedule can be made yet: the old games stay in their
    // slots. A failed attempt may have reused a slot, so the game comes back
    // as a copy and the record added above is gone: look in the slot.
    const auto* kept = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(old_spring_slot - 1));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->deleted, 0);
    EXPECT_EQ(kept->game_type, GAME_TYPE_SPRING_TRAINING);

    next_day();
    add_game(league, 1);
    add_event_today(league, LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
    world->process_season_events();
    EXPECT_EQ(league->league_state, 2);
    EXPECT_EQ(league->rosters_expanded, 0);
    EXPECT_EQ(first_team(league)->season_started, 1);

    // A game still to come keeps the regular season going: the playoffs'
    // start planned with the season's calendar is not today's.
    world->start_playoffs();
    EXPECT_EQ(league->league_state, 2);
    for (const LEAGUE_EVENT* planned : events_of(league, LEAGUE_EVENT_PLAYOFFS_BEGIN)) {
        EXPECT_FALSE(planned->start_date.equals(world->current_date));
        EXPECT_STRNE(planned->name.c_str(), "2013 PLAYOFFS BEGIN");
    }

    next_day();
    next_day();
    world->start_playoffs();
    EXPECT_EQ(league->league_state, 3);
    std::vector<LEAGUE_EVENT*> begin = events_of(league, LEAGUE_EVENT_PLAYOFFS_BEGIN);
    ASSERT_EQ(begin.size(), 1u);
    EXPECT_STREQ(begin[0]->name.c_str(), "2013 PLAYOFFS BEGIN");
    EXPECT_TRUE(begin[0]->start_date.equals(world->current_date));

    next_day();
    add_event_today(league, LEAGUE_EVENT_OFFSEASON_STARTS);
    league->trading_deadline = 1;
    world->process_season_events();
    EXPECT_EQ(league->league_state, 4);
    EXPECT_EQ(league->trading_deadline, 0);
}

// Opening day rebuilds the league's record book from the leader lists;
// while those cannot be had, a book loaded with the league keeps its
// entries (and the next save writes them again).
TEST_F(SeasonEvents, OpeningDayKeepsAStoredRecordBook)
{
    LEAGUE stored_league;
    stored_league.league_id = 1;
    stored_league.career_records->league_id = 1;
    stored_league.career_records->update(7, 1, 0, 44, nullptr);
    stored_league.career_records->update(8, 2, 15, 612, nullptr);
    MEMORY_DEVICE stored;
    ASSERT_TRUE(stored_league.put_to_data_device(&stored));

    // Read under the versions the writer produced, as the world file's
    // reader sets them.
    struct WRITTEN_VERSIONS {
        WRITTEN_VERSIONS()
        {
            loaded_data_version = RULE5_DRAFT_WRITTEN_DATA_VERSION;
            batting_stats_record_version = BATTING_STATS_RECORD_VERSION;
            pitching_stats_record_version = PITCHING_STATS_RECORD_VERSION;
            fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
        }
        ~WRITTEN_VERSIONS()
        {
            loaded_data_version = data;
            batting_stats_record_version = batting;
            pitching_stats_record_version = pitching;
            fielding_stats_record_version = fielding;
        }
        int32_t data = loaded_data_version;
        int32_t batting = batting_stats_record_version;
        int32_t pitching = pitching_stats_record_version;
        int32_t fielding = fielding_stats_record_version;
    };
    auto* league = new LEAGUE;
    {
        WRITTEN_VERSIONS versions;
        MEMORY_DEVICE device(stored.data(), stored.size());
        ASSERT_TRUE(league->get_from_data_device(&device));
    }
    world->leagues.add(league);
    ASSERT_EQ(league->career_records->lists[0].count, 1);
    league->league_state = 0;

    add_event_today(league, LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
    world->process_season_events();
    EXPECT_EQ(league->league_state, 2);
    const CAREER_RECORD_BOOK& book = *league->career_records;
    ASSERT_EQ(book.lists[0].count, 1);
    EXPECT_EQ(book.get_entry(0, 0)->player_id, 7);
    EXPECT_EQ(book.get_entry(0, 0)->value, 44);
    ASSERT_EQ(book.lists[15].count, 1);
    EXPECT_EQ(book.get_entry(15, 0)->player_id, 8);
    EXPECT_EQ(book.get_entry(15, 0)->value, 612);
}

// Spring training asks for a schedule of its own, whatever the league's
// regular-season rules; its old games go only when new ones were made.
TEST_F(SeasonEvents, SpringTrainingAsksForItsOwnSchedule)
{
    schedule_maker = recording_generator;
    for (bool makes_games : {false, true}) {
        SCOPED_TRACE(makes_games ? "games made" : "no games made");
        generator_makes_games = makes_games;
        schedule_requests.clear();
        LEAGUE* league = add_league();
        league->rules_spring_training = 1;
        league->league_state = 0;
        league->rules_schedule_games_per_team = 162;
        league->rules_schedule_typical_series = 3;
        league->rules_schedule_balanced = 0;
        league->rules_schedule_inter_league = 0;
        league->start_date.set_date(4, 2013, 1);
        SCHEDULED_GAME* old_spring_game = add_game(league, -300);
        old_spring_game->game_type = GAME_TYPE_SPRING_TRAINING;
        old_spring_game->played = 1;
        SCHEDULED_GAME* regular_game = add_game(league, 30);
        const int32_t old_slot = old_spring_game->game_id - 1;

        add_event_today(league, LEAGUE_EVENT_SPRING_TRAINING_BEGINS);
        world->process_season_events();

        ASSERT_EQ(schedule_requests.size(), 1u);
        const SCHEDULE_REQUEST& request = schedule_requests[0];
        EXPECT_EQ(request.league_id, league->league_id);
        EXPECT_EQ(request.games_per_team, 24);
        EXPECT_TRUE(request.start_date.equals(world->current_date));
        EXPECT_EQ(request.series_length, 1);
        EXPECT_TRUE(request.balanced);
        EXPECT_TRUE(request.interleague);
        EXPECT_EQ(request.game_type, GAME_TYPE_SPRING_TRAINING);
        EXPECT_EQ(league->league_state, 1);
        EXPECT_EQ(regular_game->deleted, 0);
        if (makes_games) {
            auto* made = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(old_slot));
            EXPECT_EQ(made->game_type, GAME_TYPE_SPRING_TRAINING) << "the new game takes the old one's slot";
            EXPECT_EQ(made->deleted, 0);
            EXPECT_EQ(made->played, 0);
        } else {
            EXPECT_EQ(old_spring_game->deleted, 0);
            EXPECT_EQ(old_spring_game->played, 1);
        }
        next_day();
    }
}

// A league marked for a new schedule at the offseason keeps its games, and
// the mark, while no new schedule can be made.
TEST_F(SeasonEvents, OffseasonRegenerationKeepsTheGamesWithoutANewSchedule)
{
    LEAGUE* league = add_league();
    league->league_state = 3;
    league->regenerate_schedule = 1;
    league->rules_schedule_games_per_team = 162;
    league->start_date.set_date(4, 2013, 5);
    std::vector<SCHEDULED_GAME*> played;
    for (int days = -20; days < 0; days += 5) {
        played.push_back(add_game(league, days));
        played.back()->played = 1;
    }

    add_event_today(league, LEAGUE_EVENT_OFFSEASON_STARTS);
    world->process_season_events();
    EXPECT_EQ(league->league_state, 4);
    for (const SCHEDULED_GAME* game : played)
        EXPECT_EQ(game->deleted, 0);
    EXPECT_EQ(league->regenerate_schedule, 1);
    EXPECT_EQ(league->structure_changed, 0);

    // A changed schedule length asks for a new schedule at the new season;
    // that request stands as well.
    league->schedule_length_changed = 1;
    next_day();
    add_event_today(league, LEAGUE_EVENT_PRESEASON_BEGINS);
    world->process_season_events();
    EXPECT_EQ(league->league_state, 0);
    EXPECT_EQ(league->schedule_length_changed, 1);
    for (const SCHEDULED_GAME* game : played)
        EXPECT_EQ(game->deleted, 0);

    // The next offseason, with a generator that makes games: replaced.
    schedule_maker = recording_generator;
    generator_makes_games = true;
    next_day();
    add_event_today(league, LEAGUE_EVENT_OFFSEASON_STARTS);
    world->process_season_events();
    ASSERT_EQ(schedule_requests.size(), 1u);
    EXPECT_EQ(schedule_requests[0].games_per_team, 162);
    EXPECT_EQ(schedule_requests[0].game_type, GAME_TYPE_REGULAR_SEASON);
    EXPECT_TRUE(schedule_requests[0].start_date.equals(league->start_date));
    EXPECT_EQ(league->regenerate_schedule, 0);
    int32_t live = 0;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i)
        live += static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i))->deleted ? 0 : 1;
    EXPECT_EQ(live, 1);
}

// Without playoffs the best percentage takes the title (the first club's
// record is beaten by the second's here) and the offseason follows.
TEST_F(SeasonEvents, NoPlayoffsChampionByPct)
{
    LEAGUE* league = add_league();
    league->playoffs_disabled = 1;
    league->league_state = 2;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    auto* second = static_cast<TEAM*>(teams.get(1));
    second->standing.w = 70;
    second->standing.l = 30;
    second->standing.pct = 0.7;

    world->start_playoffs();
    EXPECT_EQ(league->champion_team_id, second->team_id);
    EXPECT_TRUE(events_of(league, LEAGUE_EVENT_PLAYOFFS_BEGIN).empty());
    std::vector<LEAGUE_EVENT*> offseason = events_of(league, LEAGUE_EVENT_OFFSEASON_STARTS);
    ASSERT_EQ(offseason.size(), 1u);

    world->current_date = offseason[0]->start_date;
    world->process_season_events();
    EXPECT_EQ(league->league_state, 4);
}

// Two leagues without playoffs in an association whose playoffs cannot
// start: the first league waits for the second, then both enter the
// offseason together.
TEST_F(SeasonEvents, AssociationLeaguesEnterOffseasonTogether)
{
    LEAGUE* first = add_league();
    LEAGUE* second = add_league();
    for (LEAGUE* league : {first, second}) {
        league->playoffs_disabled = 1;
        league->league_state = 2;
    }
    add_association({first, second});
    SCHEDULED_GAME* last_game = add_game(second, 0);

    // Day 1: the second league still plays today.
    world->start_playoffs();
    EXPECT_GT(first->champion_team_id, 0);
    EXPECT_EQ(second->champion_team_id, 0);
    EXPECT_TRUE(events_of(first, LEAGUE_EVENT_OFFSEASON_STARTS).empty());
    EXPECT_TRUE(events_of(second, LEAGUE_EVENT_OFFSEASON_STARTS).empty());

    // Day 2: the second league is done. The first league sees every league
    // finished; no association playoffs can start, so both start their
    // offseason, and the second crowns its champion the same morning.
    last_game->played = 1;
    next_day();
    world->start_playoffs();
    EXPECT_GT(second->champion_team_id, 0);
    std::vector<LEAGUE_EVENT*> a = events_of(first, LEAGUE_EVENT_OFFSEASON_STARTS);
    std::vector<LEAGUE_EVENT*> b = events_of(second, LEAGUE_EVENT_OFFSEASON_STARTS);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_TRUE(a[0]->start_date.equals(b[0]->start_date));

    // Another morning before the offseason adds nothing.
    next_day();
    world->start_playoffs();
    EXPECT_EQ(events_of(first, LEAGUE_EVENT_OFFSEASON_STARTS).size(), 1u);
    EXPECT_EQ(events_of(second, LEAGUE_EVENT_OFFSEASON_STARTS).size(), 1u);

    world->current_date = a[0]->start_date;
    world->process_season_events();
    EXPECT_EQ(first->league_state, 4);
    EXPECT_EQ(second->league_state, 4);
}

TEST_F(SeasonEvents, DailySeedsAreRolledEveryMorning)
{
    LEAGUE* league = add_league();
    league->league_state = 4;
    const int32_t draws[] = {0, 1, 16384, 32766, 32767, 5, 6, 7, 8, 9};
    set_random_script(draws, 10);
    world->start_playoffs();
    EXPECT_EQ(league->daily_seeds[0], 1);
    EXPECT_EQ(league->daily_seeds[1], 1 + 10000000 / 32767);
    EXPECT_EQ(league->daily_seeds[2], 1 + static_cast<int32_t>(16384LL * 10000000 / 32767));
    EXPECT_EQ(league->daily_seeds[3], 1 + static_cast<int32_t>(32766LL * 10000000 / 32767));
    EXPECT_EQ(league->daily_seeds[4], 10000000);
    next_day();
    world->start_playoffs();
    for (int i = 0; i < LEAGUE_DAILY_SEEDS; ++i)
        EXPECT_EQ(league->daily_seeds[i], 1 + static_cast<int32_t>((5LL + i) * 10000000 / 32767));
}

TEST_F(SeasonEvents, DraftOfTheLeagueRule)
{
    LEAGUE* first = add_league();
    LEAGUE* second = add_league();
    LEAGUE* alone = add_league();
    ASSOCIATION* association = add_association({first, second});
    struct CASE {
        const char* what;
        LEAGUE* league;
        int32_t draft_association;
        bool shared_amateur;
        bool shared_rule5;
        bool rule5;
        bool runs;
    };
    const int32_t id = association->association_id;
    const CASE cases[] = {
        {"own draft", second, 0, true, true, false, true},
        {"not shared", second, id, false, true, false, true},
        {"first league", first, id, true, true, false, true},
        {"second league, shared", second, id, true, false, false, false},
        {"rule 5 not shared", second, id, true, false, true, true},
        {"rule 5 shared", second, id, false, true, true, false},
        {"rule 5 first league", first, id, false, true, true, true},
        {"no association", alone, id, true, true, false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        association->shared_amateur_draft = c.shared_amateur ? 1 : 0;
        association->shared_rule5_draft = c.shared_rule5 ? 1 : 0;
        EXPECT_EQ(league_runs_draft(world, c.league, c.draft_association, c.rule5), c.runs);
    }
}

// The second league of a shared draft neither orders nor runs it.
TEST_F(SeasonEvents, SharedDraftRunsFromTheFirstLeagueOnly)
{
    LEAGUE* first = add_league();
    LEAGUE* second = add_league();
    ASSOCIATION* association = add_association({first, second});
    association->shared_rule5_draft = 1;
    first->rule5_draft->association_id = association->association_id;
    second->rule5_draft->association_id = association->association_id;
    add_event_today(first, LEAGUE_EVENT_RULE_5_DRAFT);
    add_event_today(second, LEAGUE_EVENT_RULE_5_DRAFT);
    world->process_season_events();
    EXPECT_EQ(first->show_draft_pool, 1);
    EXPECT_EQ(second->show_draft_pool, 1);
    world->process_league_events();
    EXPECT_EQ(first->rule5_draft->finished, 1);
    EXPECT_EQ(second->rule5_draft->finished, 0);
}

// Expansion protection lists: the computer hands in the lists it may; a
// club it may not act for keeps the deadline open until it has.
TEST_F(SeasonEvents, ProtectionListDeadline)
{
    LEAGUE* league = add_league();
    LEAGUE_EVENT* event = add_event_today(league, LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE);
    TEAM* human = first_team(league);
    give_team_to_manager(human);
    world->process_season_events();
    EXPECT_EQ(event->event_over, 0);

    world->current_date.add_days(1);
    event->start_date = world->current_date;
    human->draft_page_flag = 1;
    world->process_season_events();
    EXPECT_EQ(event->event_over, 1);
}

// At the trading deadline the league's players that no team claimed come
// off waivers having cleared them; claimed or still waiting players stay.
TEST_F(SeasonEvents, TradingDeadlineClearsUnclaimedWaivers)
{
    LEAGUE* league = add_league();
    LEAGUE* other = add_league();
    struct CASE {
        const char* what;
        const LEAGUE* league;
        uint8_t days_left;
        int32_t claimed_by;
        bool cleared;
    };
    const CASE cases[] = {
        {"unclaimed", league, 0, 0, true},
        {"days left", league, 2, 0, false},
        {"claimed", league, 0, 3, false},
        {"other league", other, 0, 0, false},
    };
    std::vector<PLAYER*> players;
    for (const CASE& c : cases) {
        auto* player = new PLAYER;
        database->players.add(player);
        player->organization_id = first_team(c.league)->team_id;
        player->is_on_waivers = 1;
        player->days_on_waivers_left = c.days_left;
        player->claimed_team_id = c.claimed_by;
        players.push_back(player);
    }
    add_event_today(league, LEAGUE_EVENT_TRADING_DEADLINE);
    world->process_league_events();
    EXPECT_EQ(league->trading_deadline, 1);
    EXPECT_EQ(other->trading_deadline, 0);
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(players[i]->cleared_waivers != 0, cases[i].cleared);
        EXPECT_EQ(players[i]->is_on_waivers != 0, !cases[i].cleared);
    }
}

// The morning of an event of type 20 or less offers the storyline engine
// the event's trigger, with the league as actor; later types fire none.
TEST_F(SeasonEvents, MorningFiresTheEventTrigger)
{
    if (!database->storyline_engine)
        database->storyline_engine = new STORYLINE_ENGINE(database, nullptr);
    database->storylines_enabled = 1;
    database->storyline_engine->enabled = 1;
    storyline_trigger_observer = [](int32_t event, LEAGUE* league, void* object, int32_t type) {
        EXPECT_EQ(object, league);
        EXPECT_EQ(type, DATA_OBJECT_LEAGUE);
        fired_triggers.emplace_back(event, league);
    };
    const std::pair<int32_t, int32_t> cases[] = {
        {LEAGUE_EVENT_TRADING_DEADLINE, 33},   {LEAGUE_EVENT_ARBITRATION_HEARINGS, 3},
        {LEAGUE_EVENT_REGULAR_SEASON_ENDS, 29}, {LEAGUE_EVENT_PLAYOFFS_BEGIN, 19},
        {LEAGUE_EVENT_FREE_AGENCY_FILING, 9},  {LEAGUE_EVENT_WINTER_MEETINGS_START, 36},
        {LEAGUE_EVENT_WINTER_MEETINGS_END, 35}, {LEAGUE_EVENT_ALL_STAR_GAME, 2},
        {LEAGUE_EVENT_MANAGER_AWARD, 0},       {LEAGUE_EVENT_PLAYER_OF_WEEK, 0},
    };
    LEAGUE* league = add_league();
    for (const auto& [type, trigger] : cases) {
        SCOPED_TRACE("type " + std::to_string(type));
        fired_triggers.clear();
        add_event_today(league, type);
        world->process_season_events();
        world->mark_events_done(league->league_id, type);
        if (trigger == 0) {
            EXPECT_TRUE(fired_triggers.empty());
            continue;
        }
        ASSERT_EQ(fired_triggers.size(), 1u);
        EXPECT_EQ(fired_triggers[0].first, trigger);
        EXPECT_EQ(fired_triggers[0].second, league);
    }
}

// The small steps of the morning and of the end of the day.
TEST_F(SeasonEvents, EventDayFlags)
{
    LEAGUE* league = add_league();
    league->rule5_draft->started = 1;
    league->rule5_draft->finished = 1;
    add_event_today(league, LEAGUE_EVENT_RULE_5_DRAFT);
    world->process_season_events();
    EXPECT_EQ(league->show_draft_pool, 1);
    EXPECT_EQ(league->rule5_draft->started, 0);
    EXPECT_EQ(league->rule5_draft->finished, 0);

    next_day();
    league->amateur_draft->started = 1;
    league->amateur_draft->finished = 1;
    league->next_draft_type = 3;
    add_event_today(league, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    world->process_season_events();
    EXPECT_EQ(league->amateur_draft->league_id, league->league_id);
    EXPECT_EQ(league->amateur_draft->finished, 0);
    EXPECT_EQ(league->next_draft_type, 0);

    next_day();
    league->allstar_date.set_date(7, 2013, 15);
    add_event_today(league, LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED);
    add_event_today(league, LEAGUE_EVENT_ROSTER_EXPANSION);
    LEAGUE_EVENT* signing = add_event_today(league, LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE);
    world->process_season_events();
    EXPECT_EQ(league->allstar_date.year, 2014);
    EXPECT_EQ(league->rosters_expanded, 1);
    EXPECT_EQ(signing->event_over, 0);
    world->process_league_events();
    EXPECT_EQ(signing->event_over, 1);
}

TEST_F(SeasonEvents, TheFirstYearDraftOpensWithTheQueuedPickChangesApplied)
{
    LEAGUE* league = add_league();  // records .600, .550, .500, .450
    const int32_t t1 = first_team(league)->team_id;
    DRAFT* draft = league->amateur_draft;
    draft->rounds = 2;
    draft->add_pick_transfer(t1, 0, 2, false);          // the best club forfeits its second-round pick
    draft->add_extra_pick(t1 + 1, 2, 1);                // an unsigned pick's extra pick
    draft->add_compensation_pick(t1 + 2, 1000);
    draft->add_compensation_pick(t1 + 3, 1000);
    add_event_today(league, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    world->process_season_events();

    auto team_at = [&](int32_t round, int32_t place) {
        const DRAFT_PICK* pick = draft->find_pick(round, place);
        return pick ? pick->team_id - t1 + 1 : 0;
    };
    EXPECT_EQ(draft->count_picks_in_round(1, false), 5);
    const int32_t first_round[] = {4, 2, 3, 2, 1};
    for (int32_t place = 1; place <= 5; ++place)
        EXPECT_EQ(team_at(1, place), first_round[place - 1]) << place;
    EXPECT_EQ(draft->find_pick(1, 2)->supplemental, 1);
    EXPECT_EQ(draft->count_picks_in_round(2, false), 3);
    EXPECT_EQ(team_at(2, 3), 2);
    EXPECT_EQ(draft->pick_transfers.count + draft->extra_picks.count, 0);
    ASSERT_EQ(draft->compensation_picks.count, 2);  // the worse club first
    EXPECT_EQ(static_cast<COMPENSATION_PICK*>(draft->compensation_picks.get(0))->team_id, t1 + 3);
}

// A league that imports real rookies is a historical one with its switch
// on: a fictional league whose switch was left on makes free agents.
TEST_F(SeasonEvents, OffseasonFreeAgentRule)
{
    LEAGUE* parent = add_league();
    LEAGUE* league = add_league();
    struct CASE {
        const char* what;
        bool feeder;
        bool has_parent;
        bool amateur_draft;
        bool historical;
        bool import_rookies;
        int16_t historical_year;
        bool parent_historical;
        bool parent_imports;
        bool parent_rookies_as_free_agents;
        int32_t runs;
    };
    const CASE cases[] = {
        {"feeder", true, true, true, true, true, 2000, false, false, false, 2},
        {"top, draft", false, false, true, false, false, 2013, false, false, false, 0},
        {"top, no draft", false, false, false, false, false, 2013, false, false, false, 1},
        {"top, imports 2012", false, false, false, true, true, 2012, false, false, false, 0},
        {"top, import after 2012", false, false, false, true, true, 2013, false, false, false, 1},
        {"top, fictional with the switch on", false, false, false, false, true, 0, false, false, false, 1},
        {"minor, historical parent", false, true, false, false, false, 2013, true, true, false, 1},
        {"minor, parent rookies as FA", false, true, false, false, false, 2013, true, true, true, 0},
        {"minor, parent not historical", false, true, false, false, false, 2013, false, true, false, 0},
        {"minor, parent imports none", false, true, false, false, false, 2013, true, false, false, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        league->feeding_league_id = c.feeder ? static_cast<int16_t>(parent->league_id) : 0;
        league->parent_league_id = c.has_parent ? parent->league_id : 0;
        league->rules_amateur_draft = c.amateur_draft;
        league->historical_league = c.historical;
        league->rules_historical_import_rookies = c.import_rookies;
        league->historical_year = c.historical_year;
        parent->historical_league = c.parent_historical;
        parent->rules_historical_import_rookies = c.parent_imports;
        parent->rookies_as_free_agents = c.parent_rookies_as_free_agents;
        EXPECT_EQ(offseason_free_agent_runs(world, league), c.runs);
    }
}

// Opening day asks the report set for the preseason prediction of a top
// league, unless predictions are made on demand.
TEST_F(SeasonEvents, OpeningDayPreseasonPrediction)
{
    SEASON_EVENT_SERVICES services;
    services.make_league_preseason_prediction_report = [](LEAGUE* league) {
        predicted_leagues.push_back(league->league_id);
    };
    set_season_event_services(services);
    predicted_leagues.clear();
    LEAGUE* top = add_league();
    LEAGUE* minor = add_league();
    minor->parent_league_id = top->league_id;
    add_event_today(top, LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
    add_event_today(minor, LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
    world->process_season_events();
    ASSERT_EQ(predicted_leagues.size(), 1u);
    EXPECT_EQ(predicted_leagues[0], top->league_id);

    next_day();
    world->settings.preseason_predictions_on_demand = 1;
    add_event_today(top, LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
    world->process_season_events();
    EXPECT_EQ(predicted_leagues.size(), 1u);
}

}  // namespace

// ---- What each event hands to the league's services ---------------------------

namespace {

// The walker tests: one league's event of a type at a time, recorded.
class SeasonEventSteps : public SeasonEvents {
protected:
    std::vector<std::string> morning_of(LEAGUE* league, int32_t type)
    {
        add_event_today(league, type);
        STEP_RECORDER recorder;
        world->process_season_events();
        std::vector<std::string> texts = recorder.texts();
        next_day();
        return texts;
    }

    // The world-wide roster run of the season steps: every club, mode 1.
    std::vector<std::string> roster_runs() const
    {
        std::vector<std::string> runs;
        for (int32_t i = 0; i < database->teams.count; ++i)
            runs.push_back("TEAM::ai_manage_roster " + std::to_string(i + 1) + " 101");
        return runs;
    }

    static std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
    {
        std::vector<std::string> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
};

}  // namespace

// The end of an event's day runs the arbitration and the season awards;
// their mornings run nothing of it.
TEST_F(SeasonEventSteps, EndOfDayStepsByEventType)
{
    struct CASE {
        int32_t type;
        const char* service;
    };
    const CASE cases[] = {
        {LEAGUE_EVENT_ARBITRATION_HEARINGS, "LEAGUE::run_salary_arbitration"},
        {LEAGUE_EVENT_MANAGER_AWARD, "LEAGUE::choose_manager_of_the_year"},
        {LEAGUE_EVENT_HITTER_AWARD, "LEAGUE::choose_hitter_award"},
        {LEAGUE_EVENT_PITCHER_AWARD, "LEAGUE::choose_pitcher_award"},
        {LEAGUE_EVENT_ROOKIE_AWARD, "LEAGUE::choose_rookie_award"},
        {LEAGUE_EVENT_DEFENSE_AWARD, "LEAGUE::choose_defense_award"},
    };
    LEAGUE* league = add_league();
    LEAGUE* other = add_league();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        add_event_today(league, c.type);
        CALENDAR_DATE tomorrow = world->current_date;
        tomorrow.add_days(1);
        world->add_event(tomorrow, c.type, other->league_id, "not yet");
        STEP_RECORDER recorder;
        world->process_season_events();
        EXPECT_TRUE(recorder.texts({c.service}).empty());
        recorder.calls.clear();
        world->process_league_events();
        EXPECT_EQ(recorder.texts(), std::vector<std::string>{std::string(c.service) + " 1"});
        next_day();
        next_day();
    }
    // The offseason's day ends with nothing more to do.
    add_event_today(league, LEAGUE_EVENT_OFFSEASON_STARTS);
    STEP_RECORDER recorder;
    world->process_league_events();
    EXPECT_TRUE(recorder.calls.empty());
}

// The morning of an event of types 1 to 19 sends its news, except the end
// of the regular season and the start of the playoffs, whose news comes
// with the playoffs.
TEST_F(SeasonEventSteps, TheNewsFollowsTheEventType)
{
    LEAGUE* league = add_league();
    // The preseason step rebuilds the season's calendar, which replaces
    // today's spring-training and opening-day events: it comes last.
    for (int32_t type = 1; type <= LEAGUE_EVENT_TYPE_COUNT; ++type)
        if (type != LEAGUE_EVENT_PRESEASON_BEGINS)
            add_event_today(league, type);
    add_event_today(league, LEAGUE_EVENT_PRESEASON_BEGINS);
    STEP_RECORDER recorder;
    world->process_season_events();
    std::vector<std::string> expected;
    for (int32_t type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 16, 17, 18, 19, 10})
        expected.push_back("send_league_event_news 1 " + std::to_string(type));
    EXPECT_EQ(recorder.texts({"send_league_event_news"}), expected);

    // The playoffs bring the other two.
    LEAGUE* playing = add_league();
    playing->league_state = LEAGUE_STATE_REGULAR_SEASON;
    recorder.calls.clear();
    world->start_playoffs();
    EXPECT_EQ(playing->league_state, LEAGUE_STATE_PLAYOFFS);
    EXPECT_EQ(recorder.texts({"send_league_event_news"}),
              (std::vector<std::string>{"send_league_event_news 2 13", "send_league_event_news 2 15"}));
}

// A new season: the era adjustments by the league's switches, its reports,
// evolution, schedule and calendar, then every club's roster.
TEST_F(SeasonEventSteps, NewSeasonSteps)
{
    LEAGUE* top = add_league();
    top->historical_year = 2014;
    top->auto_adjust_totals_modifiers = 1;
    top->auto_adjust_strategy = 1;
    top->auto_import_creation_modifiers = 1;
    LEAGUE* minor = add_league();
    minor->parent_league_id = top->league_id;
    minor->historical_league = 1;
    minor->historical_year = 2000;
    const std::vector<std::string> calendar = {"LEAGUE::reset_for_new_season", "LEAGUE::evolve_league",
                                               "alter_schedule", "create_season_events"};
    auto of = [](const std::vector<std::string>& services, const char* id) {
        std::vector<std::string> texts;
        for (const std::string& service : services)
            texts.push_back(service + " " + id);
        return texts;
    };

    EXPECT_EQ(morning_of(top, LEAGUE_EVENT_PRESEASON_BEGINS),
              joined({of({"LEAGUE::clear_allstar_rosters", "LEAGUE::adjust_total_modifiers_from_season",
                          "LEAGUE::set_default_era_settings", "LEAGUE::set_roster_composition_targets",
                          "LEAGUE::import_historical_creation_modifiers"},
                         "1"),
                      of(calendar, "1"), roster_runs(), {"send_league_event_news 1 10"}}));

    // A minor league follows its parent's switches; a historical one up to
    // 2012 takes its uniform numbers.
    top->auto_adjust_totals_modifiers = 0;
    top->recalc_ratings = 1;
    EXPECT_EQ(morning_of(minor, LEAGUE_EVENT_PRESEASON_BEGINS),
              joined({of({"LEAGUE::clear_allstar_rosters", "LEAGUE::import_historical_totals"}, "2"),
                      of(calendar, "2"), {"import_uniform_numbers 2"}, roster_runs(),
                      {"send_league_event_news 2 10"}}));
}

// Opening day: budgets without spring training, the clubs' international
// complexes, the league's values and prospects, the free agents' tiers, the
// era totals of an early historical year, scouting and the record book.
TEST_F(SeasonEventSteps, OpeningDaySteps)
{
    LEAGUE* top = add_league();
    top->league_state = LEAGUE_STATE_PRESEASON;
    top->rules_spring_training = 0;
    top->auto_adjust_totals_modifiers = 1;
    top->historical_year = 2000;
    auto* free_agent = new PLAYER;
    free_agent->free_agent = 1;
    free_agent->league_id = top->league_id;
    database->add_player(free_agent);
    const std::string agent = std::to_string(free_agent->id);

    EXPECT_EQ(morning_of(top, LEAGUE_EVENT_REGULAR_SEASON_BEGINS),
              joined({{"LEAGUE::adjust_scouting_budgets 1", "LEAGUE::adjust_development_budgets 1",
                       "TEAM::manage_international_complex 1", "TEAM::manage_international_complex 2",
                       "TEAM::manage_international_complex 3", "TEAM::manage_international_complex 4",
                       "LEAGUE::set_owner_expectations 1"},
                      roster_runs(),
                      {"LEAGUE::calculate_league_values 1", "LEAGUE::rank_prospects 1",
                       "PLAYER::get_ability_tier " + agent, "LEAGUE::import_historical_totals 1",
                       "LEAGUE::reset_total_modifiers 1", "LEAGUE::adjust_total_modifiers 1"},
                      // The calibration manages the rosters before its test season.
                      roster_runs(),
                      {"WORLD::update_scouting_reports 1", "CAREER_RECORD_BOOK::rebuild 1",
                       "send_league_event_news 1 12"}}));

    // After spring training, in a minor league: no budgets, prospects or
    // scouting of its own. The free agent of the other league is open to
    // it too.
    LEAGUE* minor = add_league();
    minor->parent_league_id = top->league_id;
    minor->rules_spring_training = 1;
    EXPECT_EQ(morning_of(minor, LEAGUE_EVENT_REGULAR_SEASON_BEGINS),
              joined({{"TEAM::manage_international_complex 5", "TEAM::manage_international_complex 6",
                       "TEAM::manage_international_complex 7", "TEAM::manage_international_complex 8",
                       "LEAGUE::set_owner_expectations 2"},
                      roster_runs(),
                      {"LEAGUE::calculate_league_values 2", "PLAYER::get_ability_tier " + agent,
                       "CAREER_RECORD_BOOK::rebuild 2", "send_league_event_news 2 12"}}));
}

// The offseason: reports and the season's end, a new schedule when asked
// for, a historical league's move to its next real season with its
// rookies, evolution, scouting, free agents and the contract steps.
TEST_F(SeasonEventSteps, OffseasonSteps)
{
    LEAGUE* historical = add_league();
    historical->historical_league = 1;
    historical->historical_year = 1990;
    historical->regenerate_schedule = 1;
    historical->auto_expand = 1;
    historical->use_historical_transactions = 1;
    historical->recalc_ratings = 1;
    historical->miss_seasons_by_history = 1;
    historical->rules_amateur_draft = 0;
    historical->rules_historical_import_rookies = 1;

    EXPECT_EQ(morning_of(historical, LEAGUE_EVENT_OFFSEASON_STARTS),
              joined({{"LEAGUE::end_season 1", "LEAGUE::do_year_end 1"},
                      // The year end's retirements end with the computer's roster moves.
                      roster_runs(),
                      {"WORLD::generate_league_schedule 1", "import_real_teams_csv 1",
                       "LEAGUE::advance_historical_stats_year 1", "HISTORICAL_IMPORTER::import_new_players 1 1991",
                       "LEAGUE::open_historical_database 1", "LEAGUE::import_ballparks 1 2013",
                       "LEAGUE::calculate_league_totals 1"},
                      // The rebuilt ratings are followed by the computer's roster moves.
                      roster_runs(),
                      {"LEAGUE::evolve_league 1", "WORLD::update_scouting_reports 1",
                       "LEAGUE::mark_missed_seasons 1", "LEAGUE::prepare_offseason_contracts 1",
                       "send_league_event_news 1 16"}}));

    // A minor-level league without finances or a draft makes free agents and
    // releases its minor leaguers. Fictional, it imports no real rookies
    // even with the switch left on.
    LEAGUE* plain = add_league();
    plain->league_level = 3;
    plain->rules_financials = 0;
    plain->rules_amateur_draft = 0;
    plain->rules_historical_import_rookies = 1;
    EXPECT_EQ(morning_of(plain, LEAGUE_EVENT_OFFSEASON_STARTS),
              joined({{"LEAGUE::end_season 2", "LEAGUE::do_year_end 2"},
                      roster_runs(),
                      {"LEAGUE::evolve_league 2", "WORLD::update_scouting_reports 2", "LEAGUE::create_free_agents 2",
                       "LEAGUE::renew_minor_league_contracts 2", "LEAGUE::prepare_offseason_contracts 2",
                       "send_league_event_news 2 16"}}));
}

// The import of next year's real rookies gets the league's year and
// switches and the fixed playing-time thresholds 250, 50, 30 and 10; the
// container importer runs when the league's import folder holds the
// historical database, else the one of the comma-separated files.
TEST_F(SeasonEventSteps, RookieImportSettings)
{
    const std::string folder = std::string(std::getenv("DUVA_HOME") ? std::getenv("DUVA_HOME") : "/tmp")
                               + "/season_events/historical";
    fs::create_directories(folder);
    fs::remove(folder + "/historical_database.hvx");
    struct CASE {
        bool container;
        const char* importer;
    };
    const CASE cases[] = {{false, "HISTORICAL_IMPORTER::import_new_players"},
                          {true, "DB_HISTORICAL_IMPORTER::import_new_players"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.importer);
        if (c.container)
            std::ofstream(folder + "/historical_database.hvx") << "container";
        LEAGUE* league = add_league();
        league->historical_league = 1;
        league->historical_year = 1975;
        league->rules_amateur_draft = 0;
        league->rules_historical_import_rookies = 1;
        league->ratings_base_neutralized = 1;
        league->rookie_fielding_base = 2;
        league->historical_import_path.set(folder.c_str());
        world->settings.historical_import_option = 3;
        database->historical_import = HISTORICAL_IMPORT_SETTINGS();

        std::vector<std::string> steps = morning_of(league, LEAGUE_EVENT_OFFSEASON_STARTS);
        const std::string id = std::to_string(league->league_id);
        EXPECT_NE(std::find(steps.begin(), steps.end(), std::string(c.importer) + " " + id + " 1976"), steps.end());
        const HISTORICAL_IMPORT_SETTINGS& settings = database->historical_import;
        EXPECT_EQ(settings.hist_year, 1976);
        EXPECT_EQ(settings.hist_league_id, league->league_id);
        EXPECT_EQ(settings.hist_potential_basis, 2);
        EXPECT_EQ(settings.hist_random_splits, 3);
        EXPECT_EQ(settings.hist_keep_season_stats, 0);
        EXPECT_EQ((std::vector<int32_t>{settings.hist_adjust_hitters_ab, settings.hist_weaken_hitters_ab,
                                        settings.hist_adjust_pitchers_ip, settings.hist_weaken_pitchers_ip}),
                  (std::vector<int32_t>{250, 50, 30, 10}));
        EXPECT_EQ(settings.hist_neutralized, 1);
        EXPECT_EQ(settings.hist_fielding_basis, 2);
        EXPECT_EQ(settings.hist_folder.path, folder);
    }
    fs::remove(folder + "/historical_database.hvx");
}

namespace {

// Roster expansion marks who may play on the playoff rosters before the
// league counts its rosters as expanded.
TEST_F(SeasonEvents, RosterExpansionMarksPlayoffEligibility)
{
    LEAGUE* league = add_league();
    league->postseason_roster_rules = 1;
    auto* player = new PLAYER;
    database->players.add(player);
    player->id = database->players.count;
    TEAM* team = first_team(league);
    player->team_id = team->team_id;
    player->league_id = league->league_id;
    team->rosters.set(ROSTER_ALL, 0, player->id);
    add_event_today(league, LEAGUE_EVENT_ROSTER_EXPANSION);
    world->process_season_events();
    EXPECT_EQ(league->rosters_expanded, 1);
    EXPECT_EQ(player->playoff_eligible, 1);
    EXPECT_EQ(player->playoff_reserve, 1);
}

}  // namespace

namespace {

// At a new season every live league below the league takes its nine average
// ratings; a deleted child and a league of its own keep theirs.
TEST_F(SeasonEvents, NewSeasonGivesTheChildLeaguesTheRatingBlock)
{
    LEAGUE* top = add_league();
    LEAGUE* child = add_league();
    child->parent_league_id = top->league_id;
    LEAGUE* deleted_child = add_league();
    deleted_child->parent_league_id = top->league_id;
    deleted_child->deleted = 1;
    LEAGUE* unrelated = add_league();
    int32_t* const block[] = {&top->avg_rating_overall, &top->avg_rating_contact, &top->avg_rating_gap,
                              &top->avg_rating_power,   &top->avg_rating_eye,     &top->avg_rating_strikeouts,
                              &top->avg_rating_stuff,   &top->avg_rating_movement, &top->avg_rating_control};
    for (int i = 0; i < 9; ++i)
        *block[i] = 40 + i;
    for (LEAGUE* other : {child, deleted_child, unrelated})
        other->avg_rating_overall = other->avg_rating_contact = other->avg_rating_control = 7;

    add_event_today(top, LEAGUE_EVENT_PRESEASON_BEGINS);
    world->process_season_events();
    EXPECT_EQ(child->avg_rating_overall, 40);
    EXPECT_EQ(child->avg_rating_contact, 41);
    EXPECT_EQ(child->avg_rating_gap, 42);
    EXPECT_EQ(child->avg_rating_power, 43);
    EXPECT_EQ(child->avg_rating_eye, 44);
    EXPECT_EQ(child->avg_rating_strikeouts, 45);
    EXPECT_EQ(child->avg_rating_stuff, 46);
    EXPECT_EQ(child->avg_rating_movement, 47);
    EXPECT_EQ(child->avg_rating_control, 48);
    EXPECT_EQ(deleted_child->avg_rating_contact, 7);
    EXPECT_EQ(unrelated->avg_rating_contact, 7);
}

// The draft's morning marks the league's draft as held this season; a pool
// published before gets its follow-up then (the scouts see it), a pool
// made that morning gets it with its making, once.
TEST_F(SeasonEvents, FirstYearDraftMorningMarksTheDraftAndFollowsUpThePool)
{
    LEAGUE* league = add_league();
    league->season_year = 2013;
    league->rules_historical_import_rookies = 0;
    auto* prospect = new PLAYER;
    database->add_player(prospect);
    prospect->draft_eligible = 1;
    prospect->draft_league_id = league->league_id;
    prospect->draft_year = 2013;
    STEP_RECORDER recorder;
    add_event_today(league, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    world->process_season_events();
    EXPECT_EQ(league->amateur_draft_year, 2013);
    EXPECT_EQ(recorder.texts({"LEAGUE::follow_up_draft_pool"}),
              std::vector<std::string>{"LEAGUE::follow_up_draft_pool 1"});
}

// When the computer has run the first-year draft, the league's free agents
// lose their compensation class.
TEST_F(SeasonEvents, TheFinishedFirstYearDraftEndsTheCompensation)
{
    LEAGUE* league = add_league();
    league->rules_free_agents_from_other_leagues = 1;
    database->active_human_manager = nullptr;
    auto* free_agent = new PLAYER;
    database->add_player(free_agent);
    free_agent->free_agent = 1;
    free_agent->league_id = league->league_id;
    free_agent->last_league_id = league->league_id;
    free_agent->fa_compensation_class = 2;
    // As the draft's morning leaves it.
    league->amateur_draft->league_id = league->league_id;
    add_event_today(league, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    world->process_league_events();
    ASSERT_EQ(league->amateur_draft->finished, 1);
    EXPECT_EQ(free_agent->fa_compensation_class, 0);
}

}  // namespace
