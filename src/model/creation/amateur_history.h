#pragma once
// The amateur seasons of a drafted player who went to college instead of
// signing.

class PLAYER;

// Least version: gives the player amateur seasons (school-level batting or
// pitching lines) from his ratings; gives none yet, only the step observer
// hears of the call.
void create_amateur_history(PLAYER* player);
