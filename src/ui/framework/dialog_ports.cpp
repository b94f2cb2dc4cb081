#include "ui/framework/dialog_ports.h"

#include "model/database/database.h"
#include "model/database/database_load.h"

PREFERENCES_DIALOG_PORT preferences_dialog_port;
LOAD_GAME_DIALOG_PORT load_game_dialog_port;
ADD_MANAGER_DIALOG_PORT add_manager_dialog_port;

bool LOAD_GAME_DIALOG_PORT::load_selected_game()
{
    if (load_choice)
        return load_choice();
    if (!game_loaded)
        last_load_result = LOAD_RESULT_NO_FOLDER_NAME;
    return game_loaded;
}
