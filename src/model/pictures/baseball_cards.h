#pragma once
// Baseball cards of persons: PNG pictures made from the template set's card
// templates for an occasion (an award, an all-star selection, the Hall of
// Fame, or a card the user asks for), and every person's count of card
// files kept in step with the card folders.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kelm_string.h"

class COACH;
class DATABASE;
class FOLDER;
class HUMAN_MANAGER;
class PERSON;
class PLAYER;

// The card file name: name stem, "_" year, "_" description when there is
// one, ".png"; lower case, blanks and characters a file name cannot hold as
// "_". "" when the person has no name to make a file of.
std::string bb_card_file_name(const PERSON& person, int32_t year, const char* description);

// The template files tried for the names, in order, for the game year: for
// template 1, template 2 and "default" (the first two trimmed, skipped when
// empty) name_Y.xml, name_(Y/10).xml, name.xml. With exact names only
// template 1 and template 2 + ".xml".
std::vector<std::string> bb_card_template_candidates(int32_t year, const char* template_1, const char* template_2,
                                                     bool exact_names);

// Makes one card of the person (player, else coach, else manager) into the
// league's card folder; failures are shown in error boxes. A picture
// folder and file that exist are the card's portrait.
void create_bb_card(int32_t year, PLAYER* player, COACH* coach, HUMAN_MANAGER* manager, const char* description,
                    const char* template_1, const char* template_2, bool exact_names, const FOLDER* picture_folder,
                    const char* picture_file_name, bool away);

// The card of a person of the loaded game: type 0 the player at that place
// of the player list (1-based), 1 the coach, 2 the manager with that id.
void create_person_bb_card(int32_t person_id, bool away, const char* description, const char* template_name,
                           int32_t year, int32_t person_type, bool exact_names);

// The number of card files of the person (of the current game), as last
// counted or made; at most 32767.
int32_t count_baseball_cards(const PERSON& person);
// One more card file of the person.
void add_baseball_card(const PERSON& person);
// The count as the cards viewer leaves it (held to 0..32767).
void set_baseball_card_count(const PERSON& person, int32_t count);
// The game's counts go with it (a later game may get its address).
void forget_baseball_cards(const DATABASE* database);

// The player's Hall of Fame card of the induction year, with a portrait
// in the Hall of Fame folder.
void create_hall_of_fame_picture(PLAYER* player, int32_t year);

// Recounts every person's cards from the card files of the user's card
// folder (copied into the league's) and the league's; a year limit of -1
// counts every year, else the years above 0 and below it.
void update_bb_card_files(int32_t year_limit);

// The count of a game that opens: every year's cards of both folders,
// nothing copied or created.
void count_bb_cards_of_opened_game(DATABASE* database);

// The year-end recount: the cards of the year that ends count too (the
// limit alone would drop the season's own cards from every count until
// the next year's recount).
void update_bb_card_files_at_year_end(int32_t year);

// How a card file's name reads: first and last name and year; false for a
// name that does not carry all three (the year may be 0).
bool parse_bb_card_file_name(const char* file_name, std::string* first_name, std::string* last_name,
                             int32_t* year);
