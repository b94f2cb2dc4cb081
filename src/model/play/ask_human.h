#pragma once
// Putting a yes-or-no question to the human who watches a game, over the
// game screen. The model cannot reach the screen, so the application
// registers its parts here; with nothing registered no question can be
// asked and the computer's decision stands (Yes).

#include "platform/text_tokens.h"

class GAME;

// The game screen's parts a question needs. The page is the screen's own
// handle, passed back unread. A null hook is skipped, except current_page:
// without it nobody can be asked.
struct GAME_QUESTION_HOOKS {
    // The game screen's page showing the asking game; null when the screen
    // shows no such page (a replay, another game's screen, no screen), and
    // then nobody is asked.
    void* (*current_page)(const GAME& game) = nullptr;
    // While the question is open the screen's per-frame poll does nothing,
    // so neither the game nor its controls move on underneath it.
    void (*set_question_open)(void* page, bool open) = nullptr;
    void (*update_controls)(void* page) = nullptr;
    // One frame of the application, so the screen is drawn before the box.
    void (*monitor)() = nullptr;
    // Shows the next play-by-play line of the current play that still waits
    // for its display delay; false when none was waiting.
    bool (*show_next_play_line)(void* page, int flag) = nullptr;
    // Steps the screen's last shown play line back by one.
    void (*step_back_shown_play_line)(void* page) = nullptr;
};
void set_game_question_hooks(const GAME_QUESTION_HOOKS& hooks);

// A question is on the screen: the game must not be deleted or left until
// it is answered.
bool game_question_open();

// The question made from a pattern and its tokens ("%n", "%b", ...) in one
// pass, so a name holding a token stays as written; the text is made only
// when somebody can be asked. True for Yes, as GAME::ask_human.
bool ask_human_with_tokens(GAME& game, const char* pattern, const TEXT_TOKEN* tokens, int count);
