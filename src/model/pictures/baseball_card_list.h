#pragma once
// The baseball cards of one person as the cards viewer lists them: the
// picture files of the game's card folder named after the person, a year
// and an optional title; and what the viewer does to them (delete one,
// import a picture, make one from a template), with the person's card
// count kept in step.

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class FOLDER;
class PERSON;

enum BB_CARD_PERSON_KIND : int32_t {
    BB_CARD_PLAYER = 0,
    BB_CARD_COACH = 1,
    BB_CARD_MANAGER = 2,
};

struct BB_CARD {
    std::string file_name;
    int32_t person_kind = BB_CARD_PLAYER;
    int32_t person_id = -1;
    int32_t year = 0;
    std::string title;  // empty when the name has none
};

// The person of the loaded game by kind and 1-based id; null when there is
// none (or the kind is unknown).
PERSON* bb_card_person(const DATABASE* database, int32_t kind, int32_t id);

// The part of a card name that follows "<stem>_<year>" made a title: the
// leading "_" and the extension dropped, "_" as blanks, trimmed, each word
// capitalised ("_all_star.png" gives "All Star"; "" gives "").
std::string bb_card_title(const char* after_year);

// The person's card files of the folder, in name order: a name is the
// person's when it begins with the person's stem and "_" (case counts) and
// a year above 0 follows, not above the year limit (a negative limit lets
// every year in). Folders are skipped.
std::vector<BB_CARD> list_person_bb_cards(const FOLDER* folder, const PERSON& person, int32_t kind, int32_t id,
                                          int32_t year_limit);

enum BB_CARD_RESULT : int32_t {
    BB_CARD_DONE = 0,
    BB_CARD_NO_GAME,      // no game, no card folder or no such person
    BB_CARD_BAD_NAME,     // not one plain file name
    BB_CARD_MISSING,      // the file is not there
    BB_CARD_NOT_DELETED,  // the file stays
    BB_CARD_NOT_COPIED,   // the copy into the card folder failed
};

// Deletes the card file and takes one off the person's count.
int32_t delete_bb_card(DATABASE* database, const PERSON& person, const char* file_name);

// The chosen picture copied into the card folder under its own name (a
// file of that name replaced), unless it lies in that folder already.
int32_t import_bb_card(DATABASE* database, const FOLDER* source_folder, const char* file_name);

// Makes the card the user asked for (the title and template optional) for
// the game year, even in a game that makes no cards by itself; the name
// of the card file, "" when there is no such person.
std::string make_requested_bb_card(int32_t kind, int32_t id, bool away, const char* title, const char* template_name,
                                   int32_t year);

// The card templates of a template folder: the ".xml" files (case counts)
// without their extension, sorted; "default" when it is among them, else
// the first, is the one chosen ("" when there is none).
std::vector<std::string> list_bb_card_templates(const FOLDER* folder, std::string* chosen);
