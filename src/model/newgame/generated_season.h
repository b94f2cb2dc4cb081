#pragma once
// The end-to-end game (test and benchmark code only): the FBL and its
// Triple A composed from the installed tables and names, started with a
// manager who runs no club, and a whole season played through the day loop.
// The caller provides the home (the custom data with the installed tables
// and names, the saved games) and seeds the generator.

#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/headless_new_game.h"
#include "model/newgame/new_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"

class GENERATED_SEASON {
public:
    // The FBL and its Triple A created and the game started; false with the
    // step that failed.
    bool create_and_start(std::string* failure)
    {
        create_new_game();
        DATABASE* game = creation_database;
        if (!game) {
            *failure = "no creation database";
            return false;
        }
        game->world->settings.auto_save_frequency = 0;
        const NEW_GAME_COUNTS counts;
        const int32_t fbl_id = create_fictional_league(game, &counts, 0, 1, 0, nullptr);
        if (fbl_id <= 0) {
            *failure = "the FBL was not created";
            return false;
        }
        game->get_league(fbl_id)->start_fantasy_draft = 0;
        const int32_t aaa_id = create_fictional_league(game, &counts, fbl_id, 2, 0, nullptr);
        if (aaa_id <= 0) {
            *failure = "the Triple A was not created";
            return false;
        }
        human_manager = new HUMAN_MANAGER();
        game->add_human_manager(human_manager);
        const char* refusal = "unset";
        if (!start_new_game(nullptr, 0, &refusal)) {
            *failure = refusal ? refusal : "a step failed";
            return false;
        }
        database = current_database;
        fbl = database->get_league(fbl_id);
        aaa = database->get_league(aaa_id);
        return database == game;
    }

    // Days until the FBL has its champion, each_day after every day; false
    // when a day stops, or after 400 days.
    bool play_season(const std::function<void()>& each_day, std::string* failure)
    {
        WORLD* world = database->world;
        const int32_t year = fbl->season_year;
        for (days = 0; days < 400 && fbl->get_champion(year) == 0 && fbl->champion_team_id == 0; ++days) {
            status_notice.mode = 0;
            if (!advance_world(world, false)) {
                *failure = "stopped on day " + std::to_string(days) + ": " + status_notice.text.c_str();
                return false;
            }
            each_day();
        }
        if (days < 400)
            return true;
        *failure = "no champion in 400 days";
        return false;
    }

    static std::vector<TEAM*> clubs_of(const LEAGUE& league)
    {
        PTRARRAY list;
        league.get_teams(&list, true);
        std::vector<TEAM*> clubs;
        for (int32_t i = 0; i < list.count; ++i)
            clubs.push_back(static_cast<TEAM*>(list.get(i)));
        return clubs;
    }

    DATABASE* database = nullptr;
    LEAGUE* fbl = nullptr;
    LEAGUE* aaa = nullptr;
    int32_t days = 0;
    HUMAN_MANAGER* human_manager = nullptr;
};
