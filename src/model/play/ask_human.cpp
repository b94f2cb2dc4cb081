// The question to the watching human: the screen shows every line of the
// play up to the moment of the question, then a modal Yes/No box decides.
// A game played in the background, or one with no screen to ask on, takes
// the computer's decision.

#include "model/play/ask_human.h"

#include "model/game/game.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"

namespace {

GAME_QUESTION_HOOKS question_hooks;
bool question_is_open = false;

// A screen that never runs out of waiting lines must not hold the game
// forever.
constexpr int MAX_WAITING_LINES = 1000;

void* page_to_ask_on(const GAME& game)
{
    if (game.auto_play || !question_hooks.current_page)
        return nullptr;
    return question_hooks.current_page(game);
}

bool ask_on_page(void* page, const char* question)
{
    // One question at a time: a second one asked from inside the first
    // (the frame runs the application) cannot be shown, so it is No.
    if (question_is_open)
        return false;
    question_is_open = true;
    const GAME_QUESTION_HOOKS hooks = question_hooks;
    if (hooks.set_question_open)
        hooks.set_question_open(page, true);
    if (hooks.update_controls)
        hooks.update_controls(page);
    if (hooks.monitor)
        hooks.monitor();
    if (hooks.show_next_play_line)
        for (int i = 0; i < MAX_WAITING_LINES && hooks.show_next_play_line(page, 0); i++) {
        }
    if (hooks.step_back_shown_play_line)
        hooks.step_back_shown_play_line(page);
    const int answer = msgbox("Question", question ? question : "", MESSAGE_BOX_BUTTONS_YES_NO, nullptr, nullptr, -1);
    if (hooks.set_question_open)
        hooks.set_question_open(page, false);
    question_is_open = false;
    return answer == MESSAGE_BOX_ANSWER_YES;
}

}  // namespace

void set_game_question_hooks(const GAME_QUESTION_HOOKS& hooks)
{
    question_hooks = hooks;
}

bool game_question_open()
{
    return question_is_open;
}

bool GAME::ask_human(const char* question)
{
    void* page = page_to_ask_on(*this);
    if (!page)
        return true;
    return ask_on_page(page, question);
}

bool ask_human_with_tokens(GAME& game, const char* pattern, const TEXT_TOKEN* tokens, int count)
{
    void* page = page_to_ask_on(game);
    if (!page)
        return true;
    KELM_STRING question;
    fill_text_tokens(&question, pattern, tokens, count);
    return ask_on_page(page, question.c_str());
}
