#include "pages/game/game_questions.h"

#include "model/game/game.h"
#include "model/play/ask_human.h"
#include "pages/game/game_page.h"
#include "pages/game/game_pbp_output.h"
#include "ui/app/app_framework.h"

namespace {

GAME_PAGE* page_of(void* page)
{
    return static_cast<GAME_PAGE*>(page);
}

void* current_page(const GAME& game)
{
    return question_page_for(game);
}

void set_question_open(void* page, bool open)
{
    page_of(page)->monitor_off = open ? 1 : 0;
}

void update_controls(void* page)
{
    page_of(page)->refresh_strategy_commands();
}

void run_one_frame()
{
    APP_FRAMEWORK::monitor();
}

bool show_next_play_line(void* page, int flag)
{
    return write_pbp_lines(page_of(page), flag != 0);
}

// The catching up ends with a step past the last line written; that step
// is taken back so the rest of the play goes on from the next line. A
// catching up cut short (the voice went on and on) took no such step, and
// taking one back would write a line twice.
void step_back_shown_play_line(void* page)
{
    GAME_PAGE* game_page = page_of(page);
    const int32_t count = game_page->game ? game_page->game->play_lines.count : 0;
    if (game_page->pbp_line >= 0 && game_page->pbp_line >= count)
        game_page->pbp_line--;
}

}  // namespace

GAME_PAGE* question_page_for(const GAME& game)
{
    GAME_PAGE* page = current_game_page();
    return page && page->game == &game ? page : nullptr;
}

void register_game_question_hooks()
{
    GAME_QUESTION_HOOKS hooks;
    hooks.current_page = &current_page;
    hooks.set_question_open = &set_question_open;
    hooks.update_controls = &update_controls;
    hooks.monitor = &run_one_frame;
    hooks.show_next_play_line = &show_next_play_line;
    hooks.step_back_shown_play_line = &step_back_shown_play_line;
    set_game_question_hooks(hooks);
}
