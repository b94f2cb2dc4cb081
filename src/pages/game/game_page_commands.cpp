#include "model/game/game.h"
#include "pages/game/game_page.h"
#include "ui/app/app_services.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/ui_codes.h"

namespace {

constexpr int32_t GAME_CODE_DH_CONFIRMED = 400;

bool is_help_topic(int32_t code) { return code >= GAME_HELP_TOPIC_FIRST && code <= GAME_HELP_TOPIC_LAST; }

}  // namespace

bool game_box_answer(int32_t code)
{
    return code == MESSAGE_BOX_OK_VALUE || code == PAGE_CODE_DISMISS || code == GAME_CODE_DH_CONFIRMED ||
           is_help_topic(code);
}

// Least version: the screen's commands come with their own part; until then
// the page takes "Continue", the boxes' answers and the help topics, and
// every other command does nothing.
int32_t GAME_PAGE::handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    (void)object;
    (void)value;
    // While the game asks its question in the middle of a pitch nothing but
    // a box's answer is taken: a tab or a command now could hand the game
    // away under the running play.
    if (monitor_off && !game_box_answer(code))
        return WM_RESULT_NONE;
    if (is_help_topic(code)) {
        open_help_for_current_screen(code);
        return WM_RESULT_NONE;
    }
    switch (code) {
    case MESSAGE_BOX_OK_VALUE:
    case PAGE_CODE_DISMISS:
        return WM_RESULT_REMOVE_POPUP;
    case GAME_CODE_CONTINUE:
        if (game && !play_pending && !play_shown)
            continue_once = 1;
        return WM_RESULT_NONE;
    default:
        return WM_RESULT_NONE;
    }
}
