#pragma once
// The expansion draft's protection rules as the draft screens show and
// apply them: who is protected without a place on the list, who may still
// change a club's list, and what the pick limit per club comes to.

#include <cstdint>

class HUMAN_MANAGER;
class LEAGUE;
class PLAYER;
class PTRARRAY;
class TEAM;

// A player with no more pro service years than the league's auto-protect
// limit (when it has one) cannot be taken and needs no place on the list.
bool is_auto_protected(const PLAYER& player, const LEAGUE& league);

// The organisation (without the international complex) less its
// auto-protected players, in organisation order: those the club may put on
// its list. The list is emptied first.
void list_protection_candidates(TEAM& organisation, const LEAGUE& league, PTRARRAY* players);

// The organisation's players on the list, in organisation order; the list
// is emptied first.
void list_protected_players(TEAM& organisation, PTRARRAY* players);

// A manager may change a club's list when he may run the club and the list
// has not been handed in, or when he is the commissioner.
bool may_edit_protection_list(const HUMAN_MANAGER* manager, const TEAM& organisation);

// What the league's limit of picks from a single club allows each
// expansion club: (clubs - expansion clubs) x limit / expansion clubs, in
// whole numbers. -1 when the league sets no limit or has no expansion club.
int32_t expansion_picks_per_club(const LEAGUE& league);
