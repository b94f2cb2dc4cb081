/*
 * Connects the report page writers to the model through function pointers. The box score writer is
 * set even when there are no real-time services; the other two hooks need the struct.
 */
#include "reports/game_page_services.h"

#include <cstdint>

#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/world/real_time_day.h"
#include "reports/box_score_page.h"
#include "reports/game_log_page.h"
#include "reports/real_time_sim_page.h"

namespace {

bool make_log_page_of_game(GAME* game)
{
    return game && game->scheduled_game && !make_game_log_page(game->scheduled_game->game_id).empty();
}

// The model names the page by the same rule the page writer does.
bool make_real_time_page(int32_t kind, const char* file_name)
{
    // The page is made first and the name compared afterwards; a null file name counts as empty
    // text.
    return make_real_time_sim_page(kind == 1) && rts_page_name.equals(file_name ? file_name : "");
}

}  // namespace

void register_game_page_writers(REAL_TIME_SERVICES* services)
{
    set_box_score_writer(&write_box_score_page);
    if (services) {
        services->make_game_log_page = &make_log_page_of_game;
        services->make_real_time_sim_page = &make_real_time_page;
    }
}
