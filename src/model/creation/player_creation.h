#pragma once
// Making new fictional players: identity, position, every rating group,
// personality, service time, values and draft data, for any league, level,
// position, age band and quality. The one producer of random players.

#include <cstdint>

class DATABASE;
class LEAGUE;
class NATION;
class PERSON;
class PLAYER;
struct CREATION_CONTEXT;
struct CREATION_MODIFIERS;

// Who the player is made as; the origin, age and quality rolls follow it.
enum CREATION_PLAYER_TYPE : int32_t {
    CREATED_DEFAULT = 0,
    CREATED_AMATEUR = 1,
    CREATED_INTERNATIONAL_AMATEUR = 2,
    CREATED_INTERNATIONAL_ESTABLISHED = 3,
    CREATED_INDEPENDENT = 4,
};

// position: 0 any but designated hitter, 1 a pitcher of random role, 2..10
// that position, 11..13 a pitcher in that role. league null: the
// database's main league. age_band 0 default, 1 teenager .. 6 old (34+);
// development_stage 0 raw .. 3 fully developed; quality 0 rolls a tier,
// 1..7 as CREATION_QUALITY. A placeholder is a nameless filler ("Jim"
// "Unknown") without birthplace, personality or service time.
// with_amateur_line gives an amateur a school and his last school season.
// The new player belongs to the caller and is in no list. Null only when
// no league is given and the database has none.
PLAYER* create_random_player(int32_t position, DATABASE* database, LEAGUE* league, int32_t player_type,
                             int32_t age_band, int32_t development_stage, int32_t quality, bool placeholder,
                             bool with_amateur_line);

// Nation, languages, city of birth, names and, when a current database
// exists, the facial type from his language's ethnic mix; used by coach
// creation and the world-template import too.
void assign_birthplace_and_name(DATABASE* database, PERSON* player, const LEAGUE* league, int32_t player_type);

// New names for the person as a new player of the league would get them:
// a birth nation drawn for the league gives the name groups; his own
// nation, languages and birthplace stay.
void draw_names_for_league(DATABASE* database, PERSON* person, const LEAGUE* league);

// A city of the nation drawn by population; 0 when it has none.
int32_t draw_city_of_nation(NATION& nation);

// Makes the player being created two-way: a pitcher gets a second
// position, a position player keeps his own as the second and gets a
// pitching role.
void make_two_way_player(PLAYER& player);

// The league's player-creation modifiers as the rolls take them.
CREATION_MODIFIERS modifiers_of(const LEAGUE& league);

// Service days and years, professional years and options of a new player
// with experience; nothing in a league that feeds another's draft pool.
void roll_service_time(const LEAGUE* league, PLAYER& player);

// Raises each batting, pitching and pitch talent to at least the current
// value (copy_first: sets them equal first) and copies the talents to the
// true potentials.
void raise_talents_to_current(PLAYER& player, bool copy_first);

// The two-way flag, second position and nickname flag of the last
// creation, which the rolls read while it runs.
const CREATION_CONTEXT& last_creation_context();
