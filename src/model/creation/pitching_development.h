#pragma once
// The weekly pitching development of the development context's player, one
// routine per age band, run for every player (pitches he does not throw stay
// 0). They move the internal current pitches, the vs-left and vs-right
// control and movement, velocity, stamina, hold and ground/fly, and the
// true potentials, then rebuild the dependent groups (stuff follows the
// pitches) when a pitch, control or movement moved. Without a player in the
// context they do nothing.

// The pitch kinds in the order every development loop walks them.
extern const int PITCH_DEVELOPMENT_ORDER[12];

// from_boost: called by a talent boost, which lets a failed growth test
// still grow on a coin flip.
void develop_pitching_young(bool from_boost);
void develop_pitching_prime();
void develop_pitching_decline();
