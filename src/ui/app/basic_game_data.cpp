// The game's basic data and the objects the whole run shares, made by the
// deferred start-up.

#include "platform/log_file.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_startup.h"
#include "ui/app/hints.h"

void APP_FRAMEWORK::load_basic_game_data()
{
    add_to_log_file("startup", "loading hints...");
    if (!load_hint_list(gs_request_install_basic_user_data))
        add_to_log_file("APP_FRAMEWORK::load_basic_game_data", "could not read the hints of the progress dialog");
}
