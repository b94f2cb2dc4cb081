/*
 * Prepares the manager dialog for a new game and later carries its answers into the database. The
 * answers do not come back through the request but through the shared add_manager_dialog_answers,
 * so finishing must follow the dialog and works once per set of answers.
 */
#include "pages/setup_dialogs/new_game_manager_set_up.h"

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "platform/image.h"
#include "ui/app/person_picture_images.h"

ADD_MANAGER_DIALOG_REQUEST new_game_manager_request(DATABASE* database, int32_t ok_code, int32_t cancel_code,
                                                    int32_t (*callback)(WM_SCREEN_OBJECT*, void*, int32_t),
                                                    int32_t owner_area)
{
    ADD_MANAGER_DIALOG_REQUEST request;
    request.database = database;
    request.setup_mode = true;
    request.title = "SET UP YOUR MANAGER";
    request.ok_caption = "OK";
    request.ok_code = ok_code;
    request.cancel_caption = "Cancel";
    request.cancel_code = cancel_code;
    request.callback = callback;
    request.owner_area = owner_area;
    return request;
}

void finish_new_game_manager_set_up(DATABASE* database)
{
    // The answers are cleared as they are applied: the choice is read first.
    const int32_t selected_id = add_manager_dialog_answers.selected_manager_id;
    // Runs even without a database; only the steps after it need one.
    apply_add_manager_dialog_answers(database);
    if (!database)
        return;
    // An id that matches no manager skips the picture, while the current league and team are still
    // set up.
    if (HUMAN_MANAGER* manager = database->get_human_manager(selected_id)) {
        IMAGE scratch;
        load_person_picture(manager, &scratch, false, false);
    }
    database->init_current_league_and_team();
}
