/*
 * Builds a small league for tests of daily passes: the league gets one sub-league holding one
 * division, and a team counts as part of it once its id is in that division. SetUp must run first,
 * because the helpers use the division and database it prepares. Today is 10 May 2014, and events
 * are dated from there.
 */
#pragma once
// The team test world with teams that belong to the league's one division, so
// the league's daily passes find them.

#include "model/league/league_event.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"

class DailyPassesWorld : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        auto* sub_league = new SUB_LEAGUE;
        division = new DIVISION;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        database->world->current_date.set_date(5, 2014, 10);
    }

    void TearDown() override
    {
        // The random script is global state, so one left set would feed its numbers to the next
        // test.
        set_random_script(nullptr, 0);
        TeamTestWorld::TearDown();
    }

    TEAM* add_league_team()
    {
        TEAM* team = add_team();
        // Without this the team exists in the database but a walk over the league's divisions
        // misses it.
        division->add_team_id(team->team_id);
        return team;
    }

    PLAYER* add_free_agent(int16_t value, const char* last = "Smith", const char* first = "Al")
    {
        PLAYER* player = add_player();
        player->free_agent = 1;
        player->values.overall_value = value;
        player->set_last_name(database, last);
        player->set_first_name(database, first);
        return player;
    }

    // Signs the player to the team's full and active lists.
    void sign(TEAM* team, PLAYER* player)
    {
        put(team, ROSTER_ALL, player->id);
        put(team, ROSTER_ACTIVE, player->id);
        player->set_team(team->team_id, team->league_id, team->team_id);
    }

    LEAGUE_EVENT* add_event(int32_t type, int32_t league_id, int32_t days_from_today)
    {
        auto* event = new LEAGUE_EVENT;
        event->type = type;
        event->league_id = league_id;
        event->start_date = database->world->current_date;
        event->start_date.add_days(days_from_today);
        database->world->league_events.add(event);
        // The id is the count after adding, so the first event gets 1.
        event->event_id = database->world->league_events.count;
        return event;
    }

    DIVISION* division = nullptr;
};
