// The fans' reaction to a popular player's coming, going or extension: the
// team's fan modifier moves, a star's move stirs the whole organisation,
// and a human manager reads about it.

#include "model/contracts/fan_reaction.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/mail/owner_letters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/game_random.h"

namespace {

constexpr uint8_t DISLIKED = 7;
constexpr int32_t STAR_ARRIVED = 16;
constexpr int32_t STAR_LEFT = 17;

// Every player of the team and of its affiliates.
void tell_organisation(TEAM* team, int32_t kind)
{
    auto tell = [kind](TEAM* club) {
        for (int32_t i = 0; i < club->player_list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(club->player_list.get(i)))
                player->add_morale_event(kind);
    };
    tell(team);
    for (int32_t id : team->affiliates)
        if (TEAM* affiliate = id > 0 && current_database ? current_database->get_team(id) : nullptr)
            tell(affiliate);
}

}  // namespace

void apply_fan_reaction(TEAM* team, PLAYER* player, bool leaving, bool extension)
{
    if (team == nullptr || player == nullptr)
        return;
    int16_t level = player->local_pop;
    if (!leaving) {
        player->update_local_popularity();
        level = player->national_pop;
    }
    if (level < 3 || level == DISLIKED)
        return;
    // The fans care less about a bullpen arm: a closer counts one level
    // lower, any other reliever two.
    if (player->position == 1 && player->role > 11) {
        --level;
        if (player->role == 12)
            --level;
    }
    const int16_t loyalty = team->finances.fan_loyalty;
    int16_t amount = 0;
    switch (level) {
    case 3: amount = 2; break;
    case 4: amount = 3; break;
    case 5:
        amount = leaving ? int16_t(5 - loyalty / 3)
                         : int16_t(4 + std::min(1 + int32_t(duva_rand() / double(DUVA_RAND_MAX) * 2), 2));
        break;
    case 6: amount = leaving ? int16_t(8 - loyalty / 2) : int16_t(11 - team->finances.market / 2); break;
    default: amount = 0; break;
    }
    if (leaving) {
        team->finances.fan_modifier = int16_t(team->finances.fan_modifier - amount);
    } else {
        team->finances.fan_modifier = int16_t(team->finances.fan_modifier + amount);
        // The modifier keeps the whole gain; the news of an extension is
        // told at half its weight.
        if (extension)
            amount = int16_t(amount / 2);
    }
    if (level == 6)
        tell_organisation(team, leaving ? STAR_LEFT : STAR_ARRIVED);
    if (team->human_team && amount != 0)
        compose_fan_reaction(team, player, level, leaving, extension);
}
