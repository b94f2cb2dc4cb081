#include "pages/inplay_dialogs/bb_cards_dialog.h"

#include <string>

#include "model/database/database.h"
#include "model/player/player.h"
#include "ui/framework/text_box.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int16_t CARDS_DIALOG_WIDTH = 420;
constexpr int16_t CARDS_DIALOG_HEIGHT = 160;

std::string cards_text(int32_t player_id, int32_t year)
{
    const PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    const std::string name = player && !player->deleted ? player->get_full_name(false).c_str() : "Unknown player";
    return "Baseball cards of " + name + ", " + std::to_string(year) + ".";
}

}  // namespace

BB_CARDS_DIALOG::BB_CARDS_DIALOG(int32_t, int32_t shown_player_id, int32_t shown_year, int32_t closing_code,
                                 WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(&wm_skin, -1, -1, CARDS_DIALOG_WIDTH, CARDS_DIALOG_HEIGHT, "Baseball Cards",
                  DIALOG_BUTTON_LAYOUT{"Close", closing_code, closing_code, DIALOG_BUTTON_POSITIVE}, callback),
      player_id(shown_player_id),
      year(shown_year)
{
    const std::string text = cards_text(player_id, year);
    const int32_t room_width = client ? client->width : CARDS_DIALOG_WIDTH;
    const int32_t room_height = client ? client->height : CARDS_DIALOG_HEIGHT;
    if (TEXT_BOX_BASE* box = make_text_box(DIALOG_MESSAGE_STYLE, 0, nullptr, nullptr,
                                           int16_t(room_width > 3 ? room_width - 2 : 1),
                                           int16_t(room_height > 3 ? room_height - 2 : 1), text.c_str())) {
        box->move_to(1, 1);
        add_child(box, true);
    }
}
