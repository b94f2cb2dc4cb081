#pragma once
// The user's club's salary-arbitration offers in the offseason: who may be
// taken to arbitration or offered it before free agency, the lowest offer
// the rules allow, and the changes to a player's offer, each checked. The
// contract steps at the end of the season act on what is left here: the
// team's offer (arbitration_salary), the player's figure
// (arbitration_amount_b) and the offered-arbitration flag.

#include <cstdint>

class LEAGUE;
class PLAYER;

// Under contract, in the last year of a major-league contract, no extension
// signed.
bool is_in_last_major_league_year(const PLAYER& player);
// Not retired, not a free agent, in that last year and eligible for
// arbitration in the league.
bool is_arbitration_candidate(const LEAGUE& league, const PLAYER& player);
// In that last year and eligible for free agency in the league.
bool is_free_agency_candidate(const LEAGUE& league, const PLAYER& player);

// The lowest offer other than 0: the league minimum, and 80 % of his
// current salary (rounded half away from zero).
int64_t lowest_arbitration_offer(const LEAGUE& league, const PLAYER& player);

enum ARBITRATION_OFFER_RESULT : int32_t {
    ARBITRATION_OFFER_SUBMITTED = 0,
    ARBITRATION_OFFER_WITHDRAWN,     // an offer of 0
    ARBITRATION_OFFER_TOO_LOW,       // refused; the offer on file is cleared
    ARBITRATION_OFFER_NOT_CANDIDATE, // nothing changed
};
// The team's offer: 0 withdraws it, an amount of at least the lowest offer
// stands, any other clears the offer on file (so no stale figure goes to
// the hearing).
ARBITRATION_OFFER_RESULT submit_arbitration_offer(const LEAGUE& league, PLAYER& player, int64_t amount);
// False (nothing changed) when he is not a candidate.
bool withdraw_arbitration_offer(const LEAGUE& league, PLAYER& player);
// Fills his figure from the league's renewal contract when he has none yet.
void fill_arbitration_figure(const LEAGUE& league, PLAYER& player);
// Offers him arbitration before free agency, or takes it back; false
// (nothing changed) when he is not eligible for free agency.
bool toggle_offered_arbitration(const LEAGUE& league, PLAYER& player);
