// Least forms of the generator steps still to be built: each logs its call
// and leaves the game as it is.

#include "model/newgame/new_game_ports.h"

#include "model/database/database.h"
#include "platform/log_file.h"

namespace {

void log_port(const char* name)
{
    add_to_log_file("new game", name);
}

}  // namespace

void create_new_game_schedules()
{
    log_port("create_new_game_schedules: not built yet, no schedule made");
}

void announce_inaugural_draft()
{
    log_port("announce_inaugural_draft: not built yet, no draft announced");
}

void generate_fictional_teams()
{
    log_port("generate_fictional_teams: not built yet, the teams keep their persons");
}

void create_team_owners()
{
    log_port("create_team_owners: not built yet, no owner made");
}

void generate_fictional_pictures()
{
    log_port("generate_fictional_pictures: not built yet, no picture made");
}

// Least version: builds no league and answers 0, as for a parent that does
// not exist; comes with the fictional league generator.
int32_t create_fictional_league(DATABASE*, const NEW_GAME_COUNTS*, int32_t, int32_t, int32_t, LEAGUE*)
{
    log_port("create_fictional_league: not built yet, no league made");
    return 0;
}
