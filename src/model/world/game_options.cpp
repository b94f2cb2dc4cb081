/*
 * Builds the option record for one game and keeps the user's menu choices between games in the
 * shared local_user profile. A fill resets the record, works out park and designated hitter, and
 * adds human control and remembered switches only for a game on the game screen. Changes made
 * during play go through the choose methods, which update the record and the profile together. The
 * profile stores the opposite flag, so each crossing between the two inverts it.
 */
#include "model/world/game_options.h"

#include "model/league/league.h"
#include "platform/local_user.h"

namespace {

// Reading and writing a remembered choice both use this one mapping, so they cannot drift apart.
// The pointer leads straight into local_user.
uint8_t* profile_default(int which)
{
    switch (which) {
    case SWITCH_OFFENSE: return &local_user.human_offense_default;
    case SWITCH_DEFENSE: return &local_user.human_defense_default;
    case SWITCH_PITCHING: return &local_user.human_pitching_default;
    case SWITCH_SUBSTITUTIONS: return &local_user.human_substitutions_default;
    case SWITCH_BASERUNNING: return &local_user.human_baserunning_default;
    default: return nullptr;
    }
}

}  // namespace

// A profile flag of 0 gives 1 here and any other value gives 0. An unknown switch also gives 0,
// leaving the part to the human.
uint8_t remembered_computer_switch(int which)
{
    const uint8_t* human = profile_default(which);
    return human && *human == 0 ? 1 : 0;
}

void remember_computer_switch(int which, uint8_t value)
{
    if (uint8_t* human = profile_default(which))
        *human = value ? 0 : 1;
}

bool GAME_OPTIONS::get_from_data_device(DATA_DEVICE*)
{
    return true;
}

bool GAME_OPTIONS::put_to_data_device(DATA_DEVICE*)
{
    return true;
}

void GAME_OPTIONS::fill(GAME_START start, const GAME_FACTS& facts)
{
    *this = GAME_OPTIONS();

    const bool spring_training = facts.game_type == 2;
    // With no spring ballpark, a spring training game gets park 0, not the home park.
    park_id = spring_training && start != START_AS_COPY ? facts.spring_ballpark_id : facts.home_park_id;
    use_dh = facts.league && facts.league->sub_league_uses_dh(facts.home_sub_league_id) ? 1 : 0;

    // Other starts keep the reset values: background_game 1, no human side and no warm-up rule.
    if (start != START_ON_GAME_SCREEN)
        return;
    background_game = 0;
    pitcher_warmup = local_user.use_warmup_rule ? 1 : 0;
    for (int side = 0; side < GAME_SIDES; side++) {
        // A computer side is run by the computer whatever the menus say.
        if (!facts.human_team[side])
            continue;
        human_control[side] = 1;
        for (int which = 0; which < GAME_SWITCHES; which++)
            *get_switch(side, which) = remembered_computer_switch(which);
    }
}

void GAME_OPTIONS::fill_from_real_time_state(int32_t stored_park_id, uint8_t stored_use_dh)
{
    *this = GAME_OPTIONS();
    park_id = stored_park_id;
    use_dh = stored_use_dh;
    pitcher_warmup = local_user.use_warmup_rule ? 1 : 0;
}

uint8_t* GAME_OPTIONS::get_switch(int side, int which)
{
    if (side < 0 || side >= GAME_SIDES)
        return nullptr;
    switch (which) {
    case SWITCH_OFFENSE: return &computer_offense[side];
    case SWITCH_DEFENSE: return &computer_defense[side];
    case SWITCH_PITCHING: return &computer_pitching[side];
    case SWITCH_SUBSTITUTIONS: return &computer_substitutions[side];
    case SWITCH_BASERUNNING: return &computer_baserunning[side];
    default: return nullptr;
    }
}

bool GAME_OPTIONS::choose_switch(int side, int which, uint8_t value)
{
    uint8_t* field = get_switch(side, which);
    if (!field)
        return false;
    *field = value;
    // The profile has one flag per menu, so the last change on either side wins there, while the
    // other side's switch in this record stays as it is.
    remember_computer_switch(which, value);
    return true;
}

void GAME_OPTIONS::choose_pitcher_warmup(uint8_t value)
{
    pitcher_warmup = value;
    local_user.use_warmup_rule = value ? 1 : 0;
}
