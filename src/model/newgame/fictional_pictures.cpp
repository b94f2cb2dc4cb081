/*
 * Draws a picture for each player the world's options select, in two passes. The first collects
 * the players, so that the progress bar has its length before it opens; the second draws them one
 * by one and looks for Escape after each.
 */
#include "model/newgame/fictional_pictures.h"

#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/progress_dialog.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"

void generate_fictional_pictures()
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    WORLD& world = *database->world;
    if (world.settings.create_player_pictures != 1 || world.settings.player_pictures_for == 0)
        return;
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->deleted || player->league_id <= 0)
            continue;
        if (world.settings.player_pictures_for == 1) {
            const LEAGUE* league = world.get_league(player->league_id);
            if (!league || league->league_level != 1)
                continue;
        }
        players.push_back(player);
    }
    if (players.empty())
        return;
    open_key_queue();
    // Forgets a key pressed earlier, so that an old Escape does not end the run after its first
    // picture.
    last_key = -1;
    // The bar moves once for every third player: 10 players give a length of 3, with steps after
    // the 3rd, 6th and 9th.
    open_progress_bar_dialog("Please wait... (Hit ESC to cancel)", "Generating fictional pictures",
                             int32_t(players.size()) / 3, true);
    int32_t done = 0;
    for (PLAYER* player : players) {
        player->delete_picture_files(database->profile_pictures_folder, database->person_pictures_folder, false);
        create_person_picture_file(player, false);
        // The second way to get a picture, tried only if the call above left the player without a
        // file.
        if (player->picture_status != PICTURE_STATE_FILE && database->person_pictures_folder)
            make_photo(player, database->person_pictures_folder, player->get_picture_file_name(false, false).c_str(),
                       false, false);
        if (++done % 3 == 0)
            step_progress_bar();
        pump_messages_when_due();
        if (last_key == 27) {
            last_key = -1;
            break;
        }
    }
    close_progress_bar_dialog();
    close_key_queue();
}
