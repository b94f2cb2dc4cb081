// Leaving the game screen: a finished game is closed and its recap posted,
// an unfinished one is stored to go on later or handed to the world's
// real-time day; and the replay saved under a name the user types.

#include <algorithm>
#include <fstream>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/mail/game_news.h"
#include "model/narration/game_sound.h"
#include "model/season/scheduled_game.h"
#include "model/world/real_time_controls.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "platform/folder.h"
#include "platform/sys/pump.h"
#include "ui/app/screen_areas.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

// Each way out that goes through settles what becomes of the game, releases it, clears the page's
// `game`, puts the usual screen areas back and asks for the pages to be rebuilt. The settling
// comes first because the game must not be used after its release. Saving a replay is a separate
// path: a dialog takes the name, and save_replay_as() checks and writes it, setting the typed name
// aside while the user is asked about replacing a file.
constexpr int32_t REPLAY_NAME_LIMIT = int32_t(REPLAY_TYPED_NAME_MAX);

void stop_sounds()
{
    if (game_sound)
        game_sound->stop_all_sounds();
}

// Goes by the game's address, not its id. A missing game, database or world counts as not being in
// the day.
bool in_real_time_day(const GAME* game)
{
    const WORLD* world = game && game->database ? game->database->world : nullptr;
    for (int32_t i = 0; world && i < world->games_in_progress.count; ++i)
        if (world->games_in_progress.get(i) == game)
            return true;
    return false;
}

// The recap the writer holds: the one of the game on the screen.
bool screen_recap(GAME* game, KELM_STRING* subject, KELM_STRING* text)
{
    // A recap counts only with both headline and text; otherwise the two outputs are left
    // untouched.
    if (!game || game->recap_subject.length() == 0 || game->recap_text.length() == 0)
        return false;
    subject->set(game->recap_subject.c_str());
    text->set(game->recap_text.c_str());
    return true;
}

}  // namespace

void register_game_recap_source() { set_game_recap_source(&screen_recap); }

// Areas that do not exist are passed over, and the icon bar comes back only if it is not set to be
// hidden.
void close_game_screen()
{
    if (WM_AREA_GAME < wm_area_count && wm_areas[WM_AREA_GAME])
        wm_areas[WM_AREA_GAME]->hide(true, true);
    for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_CONTENT)})
        if (area < wm_area_count && wm_areas[area])
            wm_areas[area]->show(true);
    if (!icon_bar_hidden && WM_AREA_ICON_BAR < wm_area_count && wm_areas[WM_AREA_ICON_BAR])
        wm_areas[WM_AREA_ICON_BAR]->show(true);
}

int32_t GAME_PAGE::cancel_game()
{
    // An exhibition called off leaves the schedule; a game of the season
    // stays on it to be played.
    if (WORLD* world = game && game->database ? game->database->world : nullptr)
        world->delete_exhibition_game(game->scheduled_game);
    // Released only after the schedule was dealt with, which still needed the game's
    // scheduled_game.
    release_screen_game(game);
    game = nullptr;
    close_game_screen();
    return WM_RESULT_REBUILD_PAGES;
}

// Does nothing until the game is over. A game of the real-time day is only marked as played and
// let go; finishing it, posting the recap and counting the standings are skipped for it.
int32_t GAME_PAGE::leave_game()
{
    if (!game || !game->game_over)
        return WM_RESULT_NONE;
    GAME* leaving = game;
    WORLD* world = leaving->database ? leaving->database->world : nullptr;
    leaving->mark_scheduled_game_played();
    if (!in_real_time_day(leaving)) {
        // With the real-time day running, the world's other games are finished before this one is
        // closed.
        if (world && world->rts_running)
            world->finish_games_in_progress();
        leaving->finish_game();
        // Has to run while the game is still held, as the recap is read from it. The standings
        // follow finish_game() for the same reason of order: they are counted once the game is
        // closed.
        if (recap_as_news && leaving->recap_subject.length() > 0 && leaving->recap_text.length() > 0)
            send_game_recap_news(leaving);
        if (leaving->league)
            calculate_standings(leaving->league);
    }
    // The game's end writes its replay (a game of the real-time day stays
    // with the world).
    game = nullptr;
    release_screen_game(leaving);
    close_game_screen();
    // `world` was fetched at the top, since it can no longer be reached through the game after the
    // release.
    if (world)
        restart_real_time_clock(*world, get_tick_count());
    return WM_RESULT_REBUILD_PAGES;
}

// With games in progress in the world, this one joins the day; with none, or without a world, it
// is written to a file. `game` must be set, as it is used without a test.
int32_t GAME_PAGE::save_and_leave()
{
    stop_sounds();
    GAME* leaving = game;
    WORLD* world = leaving->database ? leaving->database->world : nullptr;
    if (!world || world->games_in_progress.count == 0) {
        // Kept only once the file is whole: a failed write keeps the game
        // on the screen.
        if (!leaving->save_game_in_progress()) {
            show_game_message_box_with_help(0, this, "Error", "The game could not be saved.");
            return WM_RESULT_NONE;
        }
        game = nullptr;
        release_screen_game(leaving);
    } else {
        // The day owns the game from now on; the screen only lets go.
        hand_to_real_time_day(*world, *leaving, get_tick_count());
        game = nullptr;
        release_screen_game(leaving);
    }
    close_game_screen();
    mark_all_pages_for_update();
    return WM_RESULT_REBUILD_PAGES;
}

// Neither finishes the game nor touches the standings. It too needs `game` to be set.
int32_t GAME_PAGE::leave_real_time_game()
{
    stop_sounds();
    GAME* leaving = game;
    if (WORLD* world = leaving->database ? leaving->database->world : nullptr)
        leave_watched_game(*world, *leaving, get_tick_count());
    // The world's day keeps the game (the release leaves it to the day and
    // only takes the screen's mark off).
    game = nullptr;
    release_screen_game(leaving);
    close_game_screen();
    return WM_RESULT_REBUILD_PAGES;
}

// ---- Save Replay as... ------------------------------------------------------------

void GAME_PAGE::open_save_replay_dialog()
{
    // One name dialog at a time: a second request while it is open is ignored.
    if (replay_name_dialog)
        return;
    auto* dialog = new (std::nothrow) ENTER_TEXT_DIALOG(
        &wm_skin, "Please enter the desired name of the file...", nullptr, "Name:", "", REPLAY_NAME_LIMIT,
        ENTER_TEXT_NEEDED, DIALOG_BUTTON_LAYOUT{"OK", GAME_CODE_SAVE_REPLAY_OK, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", GAME_CODE_SAVE_REPLAY_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback,
        0);
    if (!dialog)
        return;
    replay_name_dialog = dialog;
    add_screen_object(false, dialog);
    dialog->show(true);
}

void GAME_PAGE::take_replay_name(WM_SCREEN_OBJECT* source, KELM_STRING* out)
{
    if (replay_name_dialog) {
        // The text is read before the dialog is removed, and the pointer is cleared so that the
        // dialog can be opened again. If there is no dialog to read from, `out` keeps its old
        // value.
        out->set(replay_name_dialog->get_text());
        wm_remove_popup(nullptr, replay_name_dialog, true);
        replay_name_dialog = nullptr;
        return;
    }
    if (const auto* dialog = dynamic_cast<const ENTER_TEXT_DIALOG*>(source))
        out->set(dialog->get_text());
}

bool read_game_box_page(int32_t game_id, KELM_STRING* out)
{
    // Emptied first, so each failure below, a page over the limit included, leaves an empty text
    // and never part of a page.
    out->set("");
    const FOLDER* folder = current_database ? current_database->box_scores_folder : nullptr;
    if (!folder)
        return false;
    const std::string name = "game_box_" + std::to_string(game_id) + ".html";
    std::ifstream in(folder->get_file_path(name.c_str()), std::ios::binary);
    if (!in)
        return false;
    std::string bytes;
    char block[8192];
    // The second condition catches the last, short block, for which read() already reports
    // failure. A file of 10000 bytes comes as 8192, then 1808, and the next pass, with 0, ends the
    // loop.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        if (bytes.size() + size_t(in.gcount()) > GAME_BOX_PAGE_MAX)
            return false;
        bytes.append(block, size_t(in.gcount()));
    }
    out->set(bytes.c_str());
    return true;
}

// Tests the name first, then that there is a replay and a folder, then whether the file exists.
// `replace` skips only that last question. True is returned only once the file is written.
bool GAME_PAGE::save_replay_as(const char* typed, bool replace)
{
    KELM_STRING file_name;
    if (!replay_file_name_from_user(typed, &file_name)) {
        show_game_message_box_with_help(0, this, "Information",
                                        "Please enter a plain file name of at most 32 characters, without "
                                        "folders (no \"/\", \"\\\" or \"..\").");
        return false;
    }
    const FOLDER* folder = current_database ? current_database->replays_folder : nullptr;
    if (!game || !game->replay || !folder) {
        show_game_message_box_with_help(0, this, "Information", "There is no replay of this game to save.");
        return false;
    }
    if (!replace && folder->file_exists(file_name.c_str())) {
        // Keeps the name as typed until the question is answered, since this call ends here
        // without saving.
        pending_replay_name.set(typed);
        show_game_confirm_box(-1, PAGE_CODE_DISMISS, this, GAME_CODE_REPLACE_REPLAY, "Attention!",
                              "A replay of this name exists already. Replace it?");
        return false;
    }
    KELM_STRING page;
    // The result is not tested: without a box score page the replay is saved all the same, with an
    // empty extra text.
    read_game_box_page(game->scheduled_game ? game->scheduled_game->game_id : 0, &page);
    game->replay->extra_text.set(page.c_str());
    if (!game->save_replay(true, file_name.c_str())) {
        show_game_message_box_with_help(0, this, "Error", "The replay could not be saved.");
        return false;
    }
    const std::string text = std::string("File saved as:\n") + folder->get_file_path(file_name.c_str());
    show_game_message_box_with_help(GAME_TOPIC_FILE_SAVED, this, "Information", text.c_str());
    return true;
}
