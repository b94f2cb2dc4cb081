#include "ui/framework/dialog_ports.h"

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "ui/framework/app_hooks.h"

PREFERENCES_DIALOG_PORT preferences_dialog_port;
LOAD_GAME_DIALOG_PORT load_game_dialog_port;
FTP_INFO_DIALOG_PORT ftp_info_dialog_port;
GM_REQUEST_DIALOG_PORT gm_request_dialog_port;
ADD_MANAGER_DIALOG_ANSWERS add_manager_dialog_answers;

namespace {
ADD_MANAGER_DIALOG_OPENER add_manager_opener = nullptr;
}

void set_add_manager_dialog_opener(ADD_MANAGER_DIALOG_OPENER opener)
{
    add_manager_opener = opener;
}

bool open_add_manager_dialog(const ADD_MANAGER_DIALOG_REQUEST& request)
{
    if (add_manager_opener)
        return add_manager_opener(request);
    app_open_screen_port("ADD_MANAGER_DIALOG", 0);
    return false;
}

bool LOAD_GAME_DIALOG_PORT::load_selected_game()
{
    if (load_choice)
        return load_choice();
    if (!game_loaded)
        last_load_result = LOAD_RESULT_NO_FOLDER_NAME;
    return game_loaded;
}
