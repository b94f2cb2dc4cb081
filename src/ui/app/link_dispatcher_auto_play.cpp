// Auto-play: the world is played on a day at a time until the week, month,
// year, playoffs or playoff round is over, a league event is due, or the day
// of a scheduled game comes. With the standings display the simulation page
// plays the days frame by frame; with the simple display they are played
// here, inside the click. Escape (any key on the way to a game), a day that
// cannot pass or a notice for the user stops them.

#include <cstdint>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/local_user.h"
#include "platform/sys/input.h"
#include "ui/app/link_dispatcher.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/upper_area_page.h"
#include "ui/menus/complex_menu_parts.h"

bool (*auto_play_day_step)(WORLD* world, bool show_progress) = &advance_world;

namespace {

constexpr int32_t ESCAPE_KEY = 27;
constexpr int32_t TO_GAME_SIM_CODE = 3;

WORLD* loaded_world()
{
    return current_database && current_database->is_open ? current_database->world : nullptr;
}

int32_t packed_date(const CALENDAR_DATE& date)
{
    return int32_t(date.year) * 10000 + date.month * 100 + date.day;
}

// Least version: with the standings display the simulation page plays the
// days; the bars stay locked until it is done. False while that page is not built: the
// days are then played here as with the simple display.
bool hand_to_sim_page(int32_t code, int32_t parameter, const CALENDAR_DATE& date)
{
    if (local_user.auto_play_display == 0)
        return false;
    if (!registered_page_constructor(SIM_PAGE_ID)) {
        open_screen_port("SIM_PAGE", code);
        return false;
    }
    const int32_t arguments[] = {code, parameter, packed_date(date), 1};
    if (upper_area_page)
        upper_area_page->enable_buttons(false);
    if (lower_area_page)
        lower_area_page->enable_buttons(false);
    return create_page_from_arguments(SIM_PAGE_ID, arguments, 4) == PAGE_CREATED;
}

// Typed keys are kept away from the page while the days are played here.
struct KEY_WAIT {
    KEY_WAIT()
    {
        open_key_queue();
        last_key = -1;
    }
    ~KEY_WAIT()
    {
        last_key = -1;
        close_key_queue();
    }
    KEY_WAIT(const KEY_WAIT&) = delete;
    KEY_WAIT& operator=(const KEY_WAIT&) = delete;
};

}  // namespace

bool auto_play_end_reached(WORLD* world, int32_t code, int32_t event_type, int32_t league_id,
                           const CALENDAR_DATE& start, uint16_t start_round, bool done_events_count)
{
    if (!world)
        return true;
    const LEAGUE* league = world->get_league(league_id);
    switch (code) {
    case LINK_PLAY_TO_EVENT:
        return world->is_event_today(done_events_count, league_id, event_type);
    case LINK_PLAY_WEEK:
        return !world->current_date.equals(start) && world->current_date.get_weekday() == MONDAY;
    case LINK_PLAY_MONTH:
        return world->current_date.month != start.month || world->current_date.year != start.year;
    case LINK_PLAY_YEAR:
        return world->current_date.year != start.year;
    case LINK_PLAY_PLAYOFFS:
        return !league || league->league_state >= LEAGUE_STATE_OFFSEASON;
    case LINK_PLAY_ROUND:
        return !league || league->league_state >= LEAGUE_STATE_OFFSEASON || league->playoff_round != start_round;
    default:
        return true;
    }
}

int32_t auto_play(int32_t code, int32_t parameter)
{
    WORLD* world = loaded_world();
    if (!world)
        return LINK_RESULT_NONE;
    // An online league plays its days by its commissioner alone; the menus
    // offer no auto-play to anybody else, and a code that still arrives
    // plays nothing.
    const MENU_TERMS terms = menu_terms();
    if (terms.online && !terms.commissioner)
        return LINK_RESULT_NONE;
    if (hand_to_sim_page(code, parameter, world->current_date))
        return LINK_RESULT_PAGE_CREATED;
    const CALENDAR_DATE start = world->current_date;
    const LEAGUE* league = world->get_league(current_league_id);
    const uint16_t start_round = league ? league->playoff_round : 0;
    KEY_WAIT keys;
    for (;;) {
        if (auto_play_end_reached(world, code, parameter, current_league_id, start, start_round, false))
            break;
        if (code == LINK_PLAY_TO_EVENT)
            last_key = -1;
        if (!auto_play_day_step(world, true))
            break;
        if (status_notice.mode != 0 || last_key == ESCAPE_KEY)
            break;
    }
    return LINK_RESULT_WORLD_ADVANCED;
}

int32_t play_to_scheduled_game(int32_t game_id)
{
    WORLD* world = loaded_world();
    const SCHEDULED_GAME* game = world ? world->get_scheduled_game(game_id) : nullptr;
    if (!game)
        return LINK_RESULT_NONE;
    const CALENDAR_DATE target = game->get_date();
    if (hand_to_sim_page(TO_GAME_SIM_CODE, 0, target))
        return LINK_RESULT_PAGE_CREATED;
    KEY_WAIT keys;
    // The first pass always plays a day, so a game of today or earlier
    // still moves the world on once.
    do {
        if (last_key != -1 || status_notice.mode != 0)
            break;
        if (!auto_play_day_step(world, true) || world->current_date.equals(target))
            break;
    } while (target.is_later_than(world->current_date));
    return LINK_RESULT_WORLD_ADVANCED;
}
