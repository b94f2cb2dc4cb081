#include "reports/game_page_services.h"

#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/world/real_time_day.h"
#include "reports/box_score_page.h"
#include "reports/game_log_page.h"

namespace {

bool make_log_page_of_game(GAME* game)
{
    return game && game->scheduled_game && !make_game_log_page(game->scheduled_game->game_id).empty();
}

}  // namespace

void register_game_page_writers(REAL_TIME_SERVICES* services)
{
    set_box_score_writer(&write_box_score_page);
    if (services)
        services->make_game_log_page = &make_log_page_of_game;
}
