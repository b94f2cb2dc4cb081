#pragma once
// Random picks from the names database: names that fit a person's origin in
// the proportions of the name files, and now and then a nickname.

#include <cstdint>

class DATABASE;
class NATION;
class PERSON;
class PERSON_NAME;
class WORLD;

// A first name from the first-name group and a last name from the
// last-name group, each drawn by weight within its group; a group above
// 39 or without names draws evenly over every name of that kind that is
// drawn at all. Without any name the person is called "Jim" "Unknown"
// (found, else added). Nothing for a null database or person.
void pick_random_names(int32_t first_name_group, DATABASE* database, PERSON* person, int32_t last_name_group);

// The name pools of a new name from the nation: a pool drawn by the
// nation's shares for the first name; for the last name the nation's main
// pool one time in five, else another drawn pool one time in fifty, else
// the first name's. Both 0 for no nation or a nation without pools.
void pick_name_pools(const NATION* nation, int32_t* first_name_pool, int32_t* last_name_pool);

// A new name for the player from his own nation's pools. False, with his
// name as it was, when he has no nation the world knows.
bool regenerate_player_name(DATABASE* database, PERSON* person);

// A nickname drawn evenly from those still drawn, when more than ten
// exist; null otherwise.
PERSON_NAME* pick_random_nick_name(DATABASE* database);

// names.dat of the league folder into the names database; false when the
// file is missing, empty or its header is refused (database_files.cpp).
bool load_names(DATABASE* database);
// Writes names.dat; false when the league folder is missing or the file
// could not be written whole.
bool save_names_file(DATABASE* database);

// Empties the names database: every name freed, every group list and
// weight sum cleared.
void clear_names(DATABASE* database);
// Adds the name to its group's list and weight sum when it is drawn at all
// (not a nickname, not left out, group 0..39).
void index_name(DATABASE* database, PERSON_NAME* name);
// Rebuilds the group lists and weight sums from the names that are drawn
// (neither nicknames nor retired).
void index_loaded_names(DATABASE* database);
// The names database from first_names.txt, names.txt and nick_names.txt
// (the database's own data folder first, else $MYCUSTDATA/database), then
// the ethnicity table. False when a name file is there but cannot be read.
bool load_name_databases(DATABASE* database);
// The world's ethnicity table from ethnicities.txt; false when missing.
bool load_ethnicities(DATABASE* database);

// Refreshes the current database's names from the name files of a running
// game: every name is retired, the names the files list again are revived
// (weights 1..10000, the file's group and kind), new ones are appended; the
// ids stay those of the places in the list. False, with nothing changed,
// without a current database or without first_names.txt and names.txt.
bool import_name_databases();

// Every player of the current database gets new random names for his
// league (his league's top league, else his last league's, else the main
// league) and, when he has a nickname, a new random one when there is one.
void randomize_player_names();

// A facial type 1 to 5 drawn by the per-mille shares of the ethnicity (the
// world's ethnicity table, by language id) or, for -1, of the nation's
// ethnic mix; 4 when neither is found or the shares fall short of the
// draw. The world is the open game's when none is given.
int32_t pick_facial_type(int32_t ethnicity_id, int32_t nation_id, const WORLD* world = nullptr);
