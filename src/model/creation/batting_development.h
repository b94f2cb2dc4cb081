#pragma once
// The weekly batting development of the development context's player, one
// routine per age band. They move the vs-left and vs-right values of babip,
// gap, power, eye and strikeouts (never contact or hp) and the true
// potentials, then rebuild the dependent groups when anything moved. The
// young and decline routines also carry a non-pitcher's fielding growth and
// loss. Without a player in the context they do nothing.

// from_boost: called by a talent boost, which lets a failed growth test
// still grow on a coin flip below the rating's boost cap.
void develop_batting_young(bool from_boost);
void develop_batting_prime();
void develop_batting_decline();
