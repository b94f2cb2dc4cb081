// The least form of the picture step still to be built: it logs its call
// and leaves the game as it is.

#include "model/newgame/new_game_ports.h"

#include "model/database/database.h"
#include "platform/log_file.h"

namespace {

void log_port(const char* name)
{
    add_to_log_file("new game", name);
}

}  // namespace

void generate_fictional_pictures()
{
    log_port("generate_fictional_pictures: not built yet, no picture made");
}
