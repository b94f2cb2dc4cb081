#pragma once
// The smaller rolls of a new person: a pitcher's splits against right- and
// left-handed batters, height and weight, injury proneness, personality,
// batting and throwing hands, languages and, now and then, a father who
// played in the league. Imports and coach creation use some of them too.

#include <cstdint>

class DATABASE;
class LEAGUE;
class NATION;
class PERSON;
class PLAYER;
struct CREATION_CONTEXT;

// The vs-right and vs-left pitching groups from the overall group: the side
// of his own hand gets factors drawn at random (narrower for a player
// taken from real history), the other side the complement that keeps the
// weighted mean (right-handed batters 0.55, left-handed 0.45) at 100.
// Without roll both are copies of the overall group (within the clamps).
// Before 1920 movement is not split. With creation, a talent no better
// than the current stuff becomes the current group.
void roll_pitching_splits(PLAYER& player, bool roll, bool creation);

// The two factors of the side of his hand (stuff, then control and
// movement) and the complements they give the other side.
struct PITCHING_SPLIT_FACTORS {
    double right_stuff = 100.0;
    double right_control = 100.0;  // and movement
    double left_stuff = 100.0;
    double left_control = 100.0;
};
PITCHING_SPLIT_FACTORS complement_split_factors(bool left_handed, double stuff, double control);

// Height (cm) by position from a table of feet and inches, weight (lb)
// from a body-mass index shaped by age, speed, range and power. The
// position is the two-way player's second one while he is made two-way.
void roll_height_and_weight(PLAYER& player, const CREATION_CONTEXT& context);

// Leg, back and arm proneness 1..200 and their mean; boost makes them
// higher (some historical builders).
void roll_injury_proneness(PLAYER& player, bool boost);

// The personality bytes, 1..200; quality is the creation quality (0 for
// coaches and everyone else) and shapes work ethic, intelligence and
// leadership.
void roll_personality(PERSON& person, int32_t quality);

// Throws and bats by position (the two-way player's second one while he
// is made two-way) and, for pitchers, role.
void roll_bats_and_throws(PLAYER& player, const CREATION_CONTEXT& context);

// A language and a name language from the nation's language mix; both 0
// without a nation or without weighted entries in its mix.
void pick_languages_from_nation(const NATION* nation, int32_t& language, int32_t& name_language);

// Makes the new player the son of a former player of the league: a
// player of the database 18 to 43 years older with a line in the league
// lends his names (the last with " Jr."), ethnicity and first language; the
// nation is the league's and the city of birth is drawn from its cities by
// population. False, with nothing changed, when an argument is missing or
// there are ten candidates or fewer.
bool make_son_of_former_player(DATABASE* database, PLAYER* player, const LEAGUE* league);
