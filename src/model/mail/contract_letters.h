#pragma once
// What players and coaches answer to a team's contract offers, the thanks
// and regrets of a signing, the answers of drafted players to their bonus
// offers, and the contract news every subscriber reads.

#include <cstdint>

class COACH;
class CONTRACT_OFFER;
class LEAGUE;
class PLAYER;
class PLAYER_CONTRACT;
class TEAM;

// The player's answer to the team's offer, by the offer's answer code; a
// code the letters have no words for sends nothing.
void compose_offer_reaction(PLAYER* player, TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer);
// The player's preferred offer was displaced by a better one: to the
// displaced offer's team.
void compose_offer_displaced(PLAYER* player, TEAM* team, LEAGUE* league, CONTRACT_OFFER* best,
                             CONTRACT_OFFER* displaced);
// The player thanks the team that signed him.
void compose_signing_thanks(TEAM* team, PLAYER* player, LEAGUE* league, PLAYER_CONTRACT* contract,
                            bool international);
// A player the team talked to signed with another team.
void compose_player_signs_elsewhere(TEAM* team, PLAYER* player, TEAM* signing);
// The news of a signing (comment 0) or of the player's public comment on an
// offer (comment 1).
void compose_contract_news(const CONTRACT_OFFER* offer, PLAYER* player, TEAM* team, LEAGUE* league, int comment);

// Answer codes of a coach to an offer.
constexpr int32_t OFFER_REACTION_SIGNED = 0;
constexpr int32_t OFFER_REACTION_SALARY_TOO_LOW = 1;
constexpr int32_t OFFER_REACTION_SIGNED_ELSEWHERE = 2;
constexpr int32_t OFFER_REACTION_BETTER_OFFER = 3;
constexpr int32_t OFFER_REACTION_OVERTAKEN = 4;
constexpr int32_t OFFER_REACTION_PREFERRED = 5;
// The coach's answer, to a team with a human manager only (nothing for a
// computer-run team, an unknown code or a missing coach).
void compose_staff_offer_reaction(const TEAM* team, const COACH* coach, int32_t reaction);

// A drafted player's answer to the bonus offer: 1 signed, 0 not yet (the
// reason his answer gave), 2 talks over.
void compose_signing_bonus_reaction(TEAM* team, PLAYER* player, int32_t result);
