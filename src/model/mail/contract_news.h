#pragma once
// Contract and signing news.

class CONTRACT_OFFER;
class LEAGUE;
class PLAYER;
class TEAM;

// The news of an offer; with comment set the player's public comment on it.
void compose_contract_news(const CONTRACT_OFFER* offer, PLAYER* player, TEAM* team, LEAGUE* league, int comment);
