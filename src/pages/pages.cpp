#include "pages/pages.h"

#include "pages/game/game_page.h"
#include "pages/game/game_questions.h"
#include "pages/new_game/new_game_page.h"
#include "pages/setup_dialogs/add_manager_dialog.h"
#include "pages/start/entry_page.h"

void register_pages()
{
    register_start_pages();
    register_setup_dialogs();
    register_new_game_pages();
    register_game_pages();
    register_game_question_hooks();
}
