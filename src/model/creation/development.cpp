#include "model/creation/development.h"

#include "model/player/player.h"

DEVELOPMENT_OBSERVER development_observer = nullptr;

namespace {

PLAYER* development_player = nullptr;

}  // namespace

bool set_development_context(PLAYER* player)
{
    development_player = nullptr;
    if (player == nullptr || player->deleted || player->retired)
        return false;
    development_player = player;
    return true;
}

void develop_player()
{
    PLAYER* player = development_player;
    development_player = nullptr;
    if (player == nullptr)
        return;
    if (development_observer != nullptr)
        development_observer(player);
    // The ratings move by age, talent, work ethic, coaching and playing time
    // once the development tables exist; until then they stay.
}

void apply_injury_rating_effects(bool, int) {}

void apply_running_decline(bool) {}
