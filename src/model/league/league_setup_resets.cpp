// Throwing away the parts of a league's set-up that were made for an earlier
// state of the league.

#include <cstring>

#include "model/league/league.h"

void LEAGUE::reset_playoff_setup()
{
    std::memset(playoff_qualifiers, 0, sizeof(playoff_qualifiers));
    // Only the first side of the first two matchups of each entry is
    // cleared; the bracket editor rewrites the rest before it is used.
    for (auto& entry : playoff_bracket) {
        entry[0][0] = PLAYOFF_SLOT();
        entry[1][0] = PLAYOFF_SLOT();
    }
    custom_playoffs = 0;
    set_default_playoff_format();
}

void LEAGUE::clear_player_origins()
{
    origin_default.remove_all();
    origin_draft_pool.remove_all();
    origin_intl_established.remove_all();
    origin_intl.remove_all();
}
