/*
 * Builds the exhibition dialog, keeps the leagues and clubs chosen for both sides, and turns them
 * into a game on the game screen. A list reports through list_chosen and a button through
 * handle_callback; both end in handle, which stores the id and raises needs_rebuild, or starts
 * play. The next monitor call then runs setup, which builds the lists again from the stored ids.
 * play puts the game on the schedule first and takes it off again if the engine or the game screen
 * does not accept it.
 */
#include "pages/inplay_dialogs/exhibition_dialog.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/season/scheduled_game.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/inplay_dialogs/team_choice_lists.h"
#include "platform/clamp16.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/upper_area_page.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 540;
constexpr int32_t BASE_HEIGHT = 260;
constexpr int16_t TWO_COLUMNS[] = {1, 1};
// The four rows: a caption and the league and club lists, for each side.
constexpr int32_t GRID_ROWS = 4;
// The game starts in the evening, under the park's night picture.
constexpr uint16_t NIGHT_GAME_TIME = 1900;
// The game screen's mode for a game that opens on its options.
constexpr int32_t GAME_SCREEN_NEW_GAME = 7;

// Null both without a database and with a database that has no world, so callers need one test
// only.
WORLD* loaded_world()
{
    return current_database ? current_database->world : nullptr;
}

}  // namespace

EXHIBITION_DIALOG::EXHIBITION_DIALOG()
    : DIALOG_BASE("PLAY EXHIBITION GAME", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT))
{
    // Both sides start in the user's league with club ids of 0, so Play starts disabled.
    away_league_id = home_league_id = local_user.current_league_id;
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "Play", 0, EXHIBITION_CODE_PLAY, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0, EXHIBITION_CODE_CANCEL, &handle_callback, nullptr);
    // A slot may hold no button. The others are pointed at this dialog, since handle_callback
    // refuses a null dialog.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    if (!setup())
        error_msgbox("EXHIBITION_DIALOG::EXHIBITION_DIALOG - unable to setup");
}

EXHIBITION_DIALOG::~EXHIBITION_DIALOG() = default;

bool EXHIBITION_DIALOG::may_play() const
{
    // An id of 0 means nothing chosen. The last test is needed although the home list leaves out
    // the away club: home_team_id may already hold a club that is then chosen as the away side.
    return away_league_id != 0 && home_league_id != 0 && away_team_id != 0 && home_team_id != 0
           && away_team_id != home_team_id;
}

// Runs from the constructor and again after each choice. It fails only when the grid cannot be
// allocated, and then choice_grid stays null.
bool EXHIBITION_DIALOG::setup()
{
    track_dialog_usage(this, EXHIBITION_DIALOG_ID);
    enable_buttons_by_code(may_play(), EXHIBITION_CODE_PLAY);
    // The old grid goes before the new one is made, and the pointer is cleared at once so that an
    // early return leaves no stale one.
    if (choice_grid)
        remove_child(choice_grid, true, true);
    choice_grid = nullptr;
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // At least 1, so the grid never gets rows of no height. With a row height of 24 the grid wants
    // 4 * 24 + 2 * 24 / 3 = 112 pixels, less if the client is lower.
    const int32_t line = std::max<int32_t>(dialog_form_row_height(), 1);
    // The four rows with room for the grid's borders, within the client.
    const int32_t grid_height = std::min(GRID_ROWS * line + 2 * line / 3, room_height - 3);
    auto* grid = new (std::nothrow)
        WM_GRID(0, 0, clamp16(std::max(room_width - 3, 8)), clamp16(std::max(grid_height, 8)), clamp16(line), 1,
                nullptr, skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr,
                nullptr);
    if (!grid)
        return false;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    const struct SIDE {
        const char* caption;
        int32_t league_code, team_code;
        // left_out is the club id that side's list must not offer; team_id is the one shown as
        // chosen.
        int32_t league_id, team_id, left_out;
    } sides[2] = {
        {"Select Away Team", EXHIBITION_CODE_AWAY_LEAGUE, EXHIBITION_CODE_AWAY_TEAM, away_league_id, away_team_id, 0},
        // The home list never offers the away club.
        {"Select Home Team", EXHIBITION_CODE_HOME_LEAGUE, EXHIBITION_CODE_HOME_TEAM, home_league_id, home_team_id,
         away_team_id},
    };
    int32_t row = 0;
    for (const SIDE& side : sides) {
        // The column layout is switched for each row: one column for the caption, two for the
        // lists. Captions land in rows 0 and 2, lists in rows 1 and 3.
        grid->set_columns(1, nullptr);
        grid->add_text_cell(0, row++, label, side.caption);
        grid->set_columns(2, TWO_COLUMNS);
        fill_league_list(add_choice_list(grid, 0, row, side.league_code, &list_chosen, this), side.league_id);
        fill_team_list(add_choice_list(grid, 1, row, side.team_code, &list_chosen, this), side.league_id,
                       side.left_out, side.team_id);
        ++row;
    }
    add_child(grid, true);
    // Kept only to find and remove the grid on the next setup; the child list owns it.
    choice_grid = grid;
    return true;
}

int32_t EXHIBITION_DIALOG::list_chosen(WM_LIST_BOX* list, void* dialog, int32_t code)
{
    if (list == nullptr || dialog == nullptr) {
        error_msgbox("EXHIBITION_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return static_cast<EXHIBITION_DIALOG*>(dialog)->handle(code, list->selected_value);
}

// Buttons carry no value, so 0 is passed; the Play and Cancel codes do not read it.
int32_t EXHIBITION_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("EXHIBITION_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return static_cast<EXHIBITION_DIALOG*>(dialog)->handle(code, 0);
}

int32_t EXHIBITION_DIALOG::handle(int32_t code, int32_t value)
{
    int32_t* chosen = nullptr;
    switch (code) {
    case EXHIBITION_CODE_AWAY_LEAGUE: chosen = &away_league_id; break;
    case EXHIBITION_CODE_HOME_LEAGUE: chosen = &home_league_id; break;
    case EXHIBITION_CODE_AWAY_TEAM: chosen = &away_team_id; break;
    case EXHIBITION_CODE_HOME_TEAM: chosen = &home_team_id; break;
    case EXHIBITION_CODE_CANCEL: return WM_RESULT_REMOVE_POPUP;
    case EXHIBITION_CODE_PLAY: return play();
    default: return WM_RESULT_NONE;
    }
    *chosen = value;
    // The grid is not rebuilt here, because this runs inside the callback of a list that setup
    // would remove.
    needs_rebuild = true;
    return WM_RESULT_NONE;
}

int32_t EXHIBITION_DIALOG::play()
{
    WORLD* world = loaded_world();
    // Checked again here, since handle can be reached with the Play code without the button being
    // enabled.
    if (!world || !may_play())
        return WM_RESULT_NONE;
    SCHEDULED_GAME* scheduled = world->add_exhibition_game(home_team_id, away_team_id, true);
    if (!scheduled)
        return WM_RESULT_NONE;
    GAME* game = start_game_for_human(scheduled);
    if (!game) {
        // A game that cannot be built is no game of today's schedule.
        world->delete_exhibition_game(scheduled);
        return WM_RESULT_REMOVE_POPUP;
    }
    // Pictures are loaded before the screen opens. The limit is inclusive, so a game at exactly
    // 1900 gets the night picture.
    if (game->park)
        game->park->load_pictures(scheduled->time >= NIGHT_GAME_TIME);
    if (!app_open_game_screen(game, GAME_SCREEN_NEW_GAME)) {
        // The game was built but never shown, so its schedule entry is taken back here as well.
        world->delete_exhibition_game(scheduled);
        return WM_RESULT_REMOVE_POPUP;
    }
    show_game_screen_in_full_window();
    wm_close_dialogs();
    return WM_RESULT_CROSSFADE;
}

int32_t EXHIBITION_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        // The key is used up and the queue closed before help opens, so F1 is not handled a second
        // time by the base dialog.
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, EXHIBITION_DIALOG_ID, nullptr);
        return WM_RESULT_NONE;
    }
    close_key_queue();
    if (needs_rebuild) {
        // Cleared before setup, so a failed rebuild is not repeated on every frame.
        needs_rebuild = false;
        setup();
    }
    return DIALOG_BASE::monitor();
}

bool open_exhibition_dialog()
{
    if (!loaded_world())
        return false;
    auto* dialog = new (std::nothrow) EXHIBITION_DIALOG();
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_exhibition_dialog()
{
    // The opener's two arguments are ignored; this dialog needs neither.
    register_screen_opener("EXHIBITION_DIALOG", [](int32_t, const char*) { return open_exhibition_dialog(); });
}
