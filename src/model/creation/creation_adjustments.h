#pragma once
// What finishes a new player's ratings after the rolls: batting splits
// against right- and left-handed pitchers, the share of his potential a raw
// young player starts with, a weakened secondary pitch, and the creation
// modifiers and targets of the pitching ratings.

#include <cstdint>

class LEAGUE;
class PLAYER;
struct CREATION_CONTEXT;
struct EQUIVALENCIES;
struct CREATION_MODIFIERS;
struct RATING_TARGETS;
struct PITCH_RATINGS;
struct PITCHING_RATINGS;

// The vs-right and vs-left batting groups from the overall group, each
// 1..250; with roll, a batting-side advantage drawn at random (a narrower
// one for a player imported with a historical id), else equal to the
// overall group. With talent, the talent group becomes the overall group
// when the talent's babip is no more than 0.9 times the overall's.
void roll_platoon_splits(PLAYER& player, bool roll, bool talent);

// The share 0.15..0.95 of his potential a player of age a (years, with the
// fraction) starts with: base at 23, step less for each year younger, with
// noise of about step / 2 either way.
double development_share(double a, double base, double step);

// Cuts a raw player's current pitching and batting ratings (both split
// groups) to an age-dependent share of what was rolled, with a stuff near
// the league's average and a pitch repertoire to match. Without a league the
// stuff is not held to its average; without a world date the age is whole.
void apply_development_stage(const CREATION_CONTEXT& context, PLAYER& player, const LEAGUE* league);

// Halves (or cuts to an eighth) his characteristic off-speed or breaking
// pitch, sometimes; never below 1.
void weaken_secondary_pitch(PLAYER& player);

// Stuff (with every thrown pitch), movement and control times their
// creation modifiers, each 1..255; pitches not thrown stay 0.
void apply_pitching_creation_modifiers(PITCHING_RATINGS& group, PITCH_RATINGS& pitches,
                                       const CREATION_MODIFIERS& modifiers);

// Holds stuff, movement and control to their targets times the avg, hr and
// bb equivalencies (an equivalency of 0 or less counts as 1.0); a lowered
// stuff gets a pitch repertoire to match.
void cap_pitching_by_targets(const CREATION_CONTEXT& context, PLAYER& player, PITCH_RATINGS& pitches,
                             PITCHING_RATINGS& group, const EQUIVALENCIES& equivalencies,
                             const RATING_TARGETS& targets);
