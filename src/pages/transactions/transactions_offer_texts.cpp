#include "pages/transactions/transactions_offer_texts.h"

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/staff/coach.h"

namespace {

constexpr const char* PENDING = "Pending";
constexpr const char* FAVOURED = "Favors Offer";
constexpr const char* NO_TEXT = "-";
constexpr int16_t REACTION_TOO_LOW = 2;

struct REACTION_TEXT {
    int16_t reaction;
    const char* text;
};
// The answers a player gives an offer he does not favour; too low (2)
// says what he wants from the differences.
constexpr REACTION_TEXT PLAYER_REACTIONS[] = {
    {1, "Liked Offer but better offer was received"},
    {3, "Wants no minor league deal"},
    {5, "Does not like league"},
    {6, "Wants winning team"},
    {7, "Wants no-trade clause"},
};

// The shortfall of an offer found too low: the money gap is always there,
// the years only when he wants more of them.
const char* too_low_text(const CONTRACT_OFFER& offer)
{
    const bool more_years = offer.response_reason < 0;
    const bool more_money = offer.response_gap < 0;
    if (!more_years)
        return "Wants more money";
    return more_money ? "Wants more money and more years" : "Wants more years";
}

}  // namespace

const char* player_offer_reaction_text(const CONTRACT_OFFER& offer, bool favoured)
{
    if (!offer.answered)
        return PENDING;
    if (favoured)
        return FAVOURED;
    if (offer.response == REACTION_TOO_LOW)
        return too_low_text(offer);
    for (const REACTION_TEXT& row : PLAYER_REACTIONS)
        if (row.reaction == offer.response)
            return row.text;
    return NO_TEXT;
}

const char* staff_offer_reaction_text(const COACH_CONTRACT& offer, bool favoured)
{
    if (!offer.considered)
        return PENDING;
    if (favoured)
        return FAVOURED;
    if (offer.declined == 0)
        return "Liked Offer but better offer was received";
    return offer.declined == -1 ? "Wants more money." : "Broke off negotiations";
}

std::string minor_league_offer_text(int32_t signing_bonus)
{
    std::string text = "Minor League Contract";
    if (signing_bonus > 0)
        text = text + ", " + DATABASE::format_money(current_database, signing_bonus) + " Signing Bonus";
    return text;
}
