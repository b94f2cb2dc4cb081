#pragma once
// Least version: the load-game dialog as a list of the saved games of
// saved_games.dat to choose one from, with "Load" and "Cancel". The full
// dialog's pictures, favourites, sorting, deleting and backups are not
// built yet, so it never asks for a restore.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/dialog_base.h"

class WM_LIST_BOX;
class WM_PAGE_BASE;

class LOAD_GAME_DIALOG : public DIALOG_BASE {
public:
    // The list of the saved games, the last loaded one chosen; "Load" sends
    // load_code and "Cancel" close_code to the page it is opened on.
    LOAD_GAME_DIALOG(int32_t load_code, int32_t close_code);
    // One saved game's folder (with or without ".lg"), chosen without a
    // list: the online leagues' "Load game" loads it through the dialog.
    explicit LOAD_GAME_DIALOG(const char* folder_name);
    ~LOAD_GAME_DIALOG() override;

    // Loads the chosen game and makes it the current one: true when it was
    // loaded. The game open before is saved and closed first; when it
    // cannot be saved it stays current and nothing is loaded. A chosen game
    // that fails to load stays current, closed, as the start screen's
    // Continue then names it. last_load_result says why it failed.
    bool load_selected_game();

    // The chosen game's folder name ("" without one).
    std::string chosen_folder() const;

    // Set when the dialog asks its page to open the restore dialog.
    bool restore_requested = false;
    // The folder names of the listed games, in list order.
    std::vector<std::string> folders;

private:
    WM_LIST_BOX* list = nullptr;
    std::string given_folder;
};

// The open load-game dialog of the page that opened it, or null; its
// commands read the choice from it.
extern LOAD_GAME_DIALOG* load_game_dialog;

// Opens the list on the page ("Load" -11, closed -10) and keeps it in
// load_game_dialog; false when it cannot be made.
bool open_load_game_dialog(WM_PAGE_BASE* page);
// Lets the top bar open the dialog and load its choice.
void register_load_game_dialog();
