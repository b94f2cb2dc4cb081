// Least version: see the header.

#include "pages/inplay_dialogs/load_game_dialog.h"

#include <new>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/saved_games.h"
#include "model/newgame/new_game.h"
#include "pages/start/entry_game_loading.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

LOAD_GAME_DIALOG* load_game_dialog = nullptr;

namespace {

constexpr int16_t DIALOG_WIDTH = 460;
constexpr int16_t DIALOG_HEIGHT = 170;
constexpr int32_t MARGIN = 10;
constexpr int32_t LABEL_HEIGHT = 20;
constexpr int32_t LIST_HEIGHT = 24;
constexpr int32_t LOAD_CODE = -11;
constexpr int32_t CLOSE_CODE = -10;

// The choice is read when "Load" arrives; a pick itself asks nothing.
int32_t list_picked(WM_LIST_BOX*, void*, int32_t) { return 0; }

std::string with_league_suffix(const char* name)
{
    std::string folder = name ? name : "";
    if (folder.size() < 3 || folder.compare(folder.size() - 3, 3, ".lg") != 0)
        folder += ".lg";
    return folder;
}

bool load_choice() { return load_game_dialog && load_game_dialog->load_selected_game(); }

}  // namespace

LOAD_GAME_DIALOG::LOAD_GAME_DIALOG(int32_t load_code, int32_t close_code)
    : DIALOG_BASE(&wm_skin, -1, -1, DIALOG_WIDTH, DIALOG_HEIGHT, "Load Game",
                  DIALOG_BUTTON_LAYOUT{"Load", load_code, 0, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{"Cancel", close_code, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback)
{
    std::vector<WM_LIST_ITEM> items;
    std::vector<std::string> texts;
    int32_t chosen = 0;
    for (int32_t i = 0; saved_games_list && i < saved_games_list->count; ++i) {
        const auto* game = static_cast<const SAVED_GAME_FILE*>(saved_games_list->get(i));
        if (!game || game->deleted || game->folder_name.length() == 0)
            continue;
        if (game->last_loaded)
            chosen = int32_t(folders.size());
        folders.emplace_back(game->folder_name.c_str());
        std::string text = game->game_name.c_str();
        if (game->summary.length() > 0)
            text += std::string(" - ") + game->summary.c_str();
        texts.push_back(text);
    }
    for (size_t i = 0; i < texts.size(); ++i)
        items.push_back(WM_LIST_ITEM{texts[i].c_str(), int32_t(i)});
    const int32_t width = DIALOG_WIDTH - 2 * MARGIN - 12;
    make_widget<WM_SCRIPT>(this, WM_LABEL_LAYOUT{.rect = {MARGIN, MARGIN, width, LABEL_HEIGHT},
                                               .style = STYLE_DIALOG_LABEL,
                                               .text = folders.empty() ? "No saved games found." : "Saved games:"});
    if (!folders.empty()) {
        list = make_widget<WM_LIST_BOX>(this, WM_LIST_BOX_LAYOUT{.rect = {MARGIN, MARGIN + LABEL_HEIGHT + 4, width,
                                                                        LIST_HEIGHT},
                                                               .items = items.data(),
                                                               .item_count = int32_t(items.size()),
                                                               .selected_value = chosen,
                                                               .callback = &list_picked});
    }
    enable_buttons_by_code(!folders.empty(), load_code);
}

LOAD_GAME_DIALOG::LOAD_GAME_DIALOG(const char* folder_name)
    : DIALOG_BASE("Load Game", DIALOG_WIDTH, DIALOG_HEIGHT), given_folder(with_league_suffix(folder_name))
{
}

LOAD_GAME_DIALOG::~LOAD_GAME_DIALOG()
{
    if (load_game_dialog == this)
        load_game_dialog = nullptr;
}

std::string LOAD_GAME_DIALOG::chosen_folder() const
{
    if (!given_folder.empty())
        return given_folder;
    if (!list || list->selected < 0 || list->selected_value < 0 || size_t(list->selected_value) >= folders.size())
        return "";
    return folders[size_t(list->selected_value)];
}

bool LOAD_GAME_DIALOG::load_selected_game()
{
    const std::string folder = chosen_folder();
    // A game that is not there leaves the open one alone.
    if (folder.empty() || !saved_game_folder_exists(folder.c_str(), false)) {
        last_load_result = LOAD_RESULT_NO_FOLDER_NAME;
        return false;
    }
    if (!save_and_close_loaded_game()) {
        add_to_log_file("load_game", "the open game could not be saved; it stays loaded");
        last_load_result = LOAD_RESULT_READ_FAILED;
        return false;
    }
    current_database = new (std::nothrow) DATABASE(folder.c_str());
    if (!current_database) {
        last_load_result = LOAD_RESULT_READ_FAILED;
        return false;
    }
    if (load_database(current_database, true))
        return true;
    current_database->close_database();
    return false;
}

bool open_load_game_dialog(WM_PAGE_BASE* page)
{
    if (!page)
        return false;
    auto* dialog = new (std::nothrow) LOAD_GAME_DIALOG(LOAD_CODE, CLOSE_CODE);
    if (!dialog)
        return false;
    page->add_screen_object(false, dialog);
    dialog->show(true);
    load_game_dialog = dialog;
    return true;
}

namespace {
bool open_requested_load_game_dialog(const LOAD_GAME_DIALOG_REQUEST& request)
{
    return open_load_game_dialog(request.page);
}
}  // namespace

void register_load_game_dialog()
{
    register_screen_opener<LOAD_GAME_DIALOG_REQUEST>(LOAD_GAME_DIALOG_CLASS, &open_requested_load_game_dialog);
    load_game_dialog_port.load_choice = &load_choice;
}
