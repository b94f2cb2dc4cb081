#include "pages/game/game_page.h"

#include "model/game/game.h"
#include "model/game/replays.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/wm/grid.h"

// Least version: the paced play-by-play, the crowd and the ball mark come
// with their own files; until then each call writes the next waiting line at
// once, and the crowd and the ball stand still.
bool write_pbp_lines(GAME_PAGE* page, bool final)
{
    GAME* game = page ? page->game : nullptr;
    if (!game)
        return false;
    const int32_t count = game->play_lines.count;
    page->pbp_line_time = get_tick_count();
    ++page->pbp_line;
    if (page->pbp_line < count) {
        const auto* line = static_cast<const GAME_PBP*>(game->play_lines.get(page->pbp_line));
        if (page->pbp_grid && line)
            page->pbp_grid->add_text_cell(0, page->pbp_line, &page->pbp_style, line->text.c_str());
        if (page->pbp_box && !page->pbp_box->shown)
            page->pbp_box->show(true);
    } else if (final) {
        if (page->continue_hint)
            WM_SCREEN_OBJECT::invalidate(page->continue_hint);
        page->play_shown = 1;
        page->pbp_line = -1;
        key_queue_last_index = -1;
        last_key = -1;
        return false;
    }
    return page->pbp_line < count;
}

void step_crowd_level(GAME_PAGE*) {}

void step_ball_marker(GAME_PAGE*) {}
