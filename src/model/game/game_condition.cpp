// A player's condition in this game scales the rating blocks of the plate
// appearance being decided.

#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t RATING_CAP = 250;

bool morale_in_use()
{
    // Without a current database or a world there are no settings to read, so morale counts as
    // switched off.
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.morale_system != 0;
}

// Morale and a day-to-day injury move the condition factor the same way
// for pitchers and batters.
double morale_and_injury(const PLAYER& player, double h)
{
    if (morale_in_use()) {
        const int32_t m = player.compute_morale();
        // Morale from 30 to 90 changes nothing. Morale 100 adds 100 / 2000 = 0.05; morale 20 takes
        // off (50 - 20) / 1500 = 0.02.
        if (m > 90)
            h += m / 2000.0;
        else if (m < 30)
            h -= (50 - m) / 1500.0;
    }
    if (player.injury_is_injured && player.dtd_injury_effect > 0)
        h -= player.dtd_injury_effect / 100.0;
    return h;
}

// A scaled rating that would reach the cap keeps its old value: the
// condition never lifts a player into the range only the best reach.
template <typename RATING>
void scale_below_cap(RATING& rating, double factor)
{
    // With factor 1.1 a rating of 230 becomes 253 and is left at 230, while 220 becomes 242 and is
    // stored. A result of exactly 250 is dropped too, and a negative one is stored as 0.
    const int32_t scaled = round_to_int(factor * rating);
    if (scaled < RATING_CAP)
        rating = static_cast<RATING>(std::max(scaled, 0));
}

// Here a result past the cap is cut down to it instead of being dropped: 200 at 1.5 ends at 250.
template <typename RATING>
void scale_to_cap(RATING& rating, double factor)
{
    rating = static_cast<RATING>(std::clamp(round_to_int(factor * rating), 0, RATING_CAP));
}

}  // namespace

bool GAME::is_starting_pitcher(const PLAYER* player) const
{
    return player && (player == side_starting_pitcher[0] || player == side_starting_pitcher[1]);
}

// Scales the values already in pitcher_ratings, so a second call on the same block compounds the
// first. The block has to be filled afresh before each call.
void GAME::adjust_pitcher_ratings_for_condition()
{
    if (!pitcher)
        return;
    const PLAYER& p = *pitcher;
    const PLAYER_GAME_BLOCK& block = p.game_block;

    double h = 1 - p.rust / 100.0;
    // 35 pitches over the stamina take off 35 / 50 = 0.7. The 0.3 floor is for fatigue alone: an
    // injury applied afterwards can still bring h down to 0.2.
    if (block.game_pitch_count > block.game_stamina)
        h = std::max(h - (block.game_pitch_count - block.game_stamina) / 50.0, 0.3);
    h = std::max(morale_and_injury(p, h), 0.2);
    if (h != 1.0) {
        scale_below_cap(pitcher_ratings.stuff, h);
        scale_below_cap(pitcher_ratings.control, h);
    }

    const int32_t grade = block.game_starter_grade;
    if (is_starting_pitcher(pitcher)) {
        if (grade < 4) {
            // Grade 0 or lower gives 0.6 and grade 3 gives 0.9. The stuff it multiplies may
            // already have been scaled by h.
            const double f = 0.6 + 0.1 * std::max(grade, 0);
            scale_below_cap(pitcher_ratings.stuff, f);
            scale_below_cap(pitcher_ratings.movement, f);
        }
        return;
    }
    // Without a scheduled game the inning reads 0, which rules the reliever's bonus out.
    const int32_t inning = scheduled_game ? scheduled_game->innings : 0;
    const int32_t innings_pitched = block.game_pitching_line ? block.game_pitching_line->ip : 0;
    if ((grade != 3 && grade != 4) || inning <= 3 || innings_pitched >= 3)
        return;
    const int32_t seed = p.seed_value(36);
    double g = 1.0;
    if (grade == 4)
        g = 1 + 0.01 * seed;
    else if (seed > 9)
        g = 1 + 0.005 * seed;
    else
        return;
    scale_to_cap(pitcher_ratings.stuff, g);
    scale_to_cap(pitcher_ratings.movement, g);
}

void GAME::adjust_batter_ratings_for_condition()
{
    if (!batter || !pitcher)
        return;
    const PLAYER& b = *batter;

    // Widened before the addition so that two large form numbers cannot overflow the sum.
    const int64_t n = int64_t(pitcher->form_number()) + b.form_number();
    double form = 1.0;
    // The order of these tests decides: 35 meets both n % 17 == 1 and n % 5 == 0 and gives 0.8,
    // while 51 gives 0.9 through n % 5 == 1 although 17 divides it.
    if (n % 5 == 1)
        form = 0.9;
    else if (n % 17 == 1)
        form = 0.8;
    else if (n % 5 == 0)
        form = 1.1;
    else if (n % 17 == 0)
        form = 1.2;

    if (b.game_block.game_readiness < 90)
        form -= (90 - b.game_block.game_readiness) / 200;
    form -= b.rust / 100.0;
    form = std::max(morale_and_injury(b, form), 0.2);
    if (form == 1.0)
        return;
    scale_below_cap(batter_ratings.strikeouts, form);
    scale_below_cap(batter_ratings.power, form);
}
