#pragma once
// The game's text database: english.xml, the league's own in its "text"
// folder or the installed one in "$MYCUSTDATA/text". Every text belongs to a
// numbered category and may carry conditions, a chance of being usable in a
// game and exclusions against other texts. A request names a category and
// up to five objects; the engine chooses a text of the category that fits
// them (text_selection.cpp, text_conditions.cpp) and replaces its "[%...]"
// tokens by facts about the objects (text_tokens.cpp, text_stat_tokens.cpp,
// text_game_tokens.cpp).

#include <cstdint>
#include <vector>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class DATABASE;
class GAME;
class LEAGUE;
class PERSON;
class PLAYER;
class PLAYER_CONTRACT;
class SUB_LEAGUE;
class TEAM;

// What an object handed to the engine is.
enum OBJECT_KIND : int32_t {
    OBJECT_KIND_NONE = 0,        // never found
    OBJECT_KIND_GAME = 1,        // a GAME being played
    OBJECT_KIND_PLAYER = 2,      // a PLAYER (the injured player of the injury conditions)
    OBJECT_KIND_PERSON = 7,      // a player, coach or human manager
    OBJECT_KIND_TEAM = 8,
    OBJECT_KIND_TEXT = 9,        // a KELM_STRING of the caller
    OBJECT_KIND_SUB_LEAGUE = 10, // a SUB_LEAGUE
    OBJECT_KIND_LEAGUE = 11,
    OBJECT_KIND_CONTRACT = 12,   // a PLAYER_CONTRACT or CONTRACT_OFFER
    OBJECT_KIND_COACH = 13,      // a COACH; the scout of the scouted-rating conditions
    OBJECT_KIND_OTHER_PERSON = 14,
    OBJECT_KIND_OWNER = 15,      // an owner or manager person
    OBJECT_KIND_EMPTY = 16,
};

constexpr int32_t TEXT_ACTOR_COUNT = 10;
// The texts of the result ring: a caller copies a result before making this
// many further requests.
constexpr int32_t TEXT_RESULT_RING = 10;
// Outside input is held to these sizes.
constexpr int64_t TEXT_FILE_SIZE_LIMIT = 64LL * 1024 * 1024;
constexpr int32_t TEXT_LENGTH_LIMIT = 64 * 1024;
// The expansion of one text stops after this many replacements.
constexpr int32_t TEXT_REPLACEMENT_LIMIT = 1000;

struct TEXT_ACTOR {
    void* object = nullptr;
    int32_t kind = OBJECT_KIND_EMPTY;
    int32_t id = -1;  // the storyline engine's
};

// The objects of one request. Lookups go by kind and by rank among the
// entries of that kind.
struct TEXT_ACTOR_TABLE {
    TEXT_ACTOR entries[TEXT_ACTOR_COUNT];

    void clear();
    // The n-th (1-based) entry of the kind; null when there is none.
    void* find_kind(int32_t kind, int32_t n) const;
    // The n-th person: kind 7, else the n-th entry of kind 2, 13, 14 or 15.
    PERSON* find_person(int32_t n) const;
    // The n-th league; with fewer league entries, the league of the team
    // the first league entry would be, as the database's world holds it.
    LEAGUE* find_league(int32_t n) const;
};

class TEXT_CONDITION {
public:
    int32_t type = 0;
    double value = 0.0;
};

class TEXT_OBJECT {
public:
    TEXT_OBJECT();
    ~TEXT_OBJECT();
    TEXT_OBJECT(const TEXT_OBJECT&) = delete;
    TEXT_OBJECT& operator=(const TEXT_OBJECT&) = delete;

    // Counts the use and copies the text into the result.
    void mark_used(KELM_STRING* result);
    bool has_conditions() const { return conditions && conditions->count > 0; }
    bool has_exclusions() const
    {
        return (exclusions1 && exclusions1->count > 0) || (exclusions2 && exclusions2->count > 0);
    }
    // Takes the text; empty reads as none.
    void set_text(const char* value);
    const char* get_text() const { return text ? text : ""; }

    // What the selection reads of every text on its walk comes first.
    int32_t uses = 0;
    int32_t id = 0;
    uint8_t available = 1;
    uint8_t once_per_period1 = 0;
    uint8_t used_in_period1 = 0;
    uint8_t once_per_period2 = 0;
    uint8_t used_in_period2 = 0;
    // Has a condition or a game chance: kept by the loader and the game
    // reset, so the walk need not look into the lists.
    uint8_t specific = 0;
    double game_chance = -1.0;  // percent; -1 none
    PTRARRAY* conditions = nullptr;   // TEXT_CONDITION, owned
    PTRARRAY* exclusions1 = nullptr;  // TEXT_OBJECT, not owned
    PTRARRAY* exclusions2 = nullptr;
    char* text = nullptr;  // owned; null reads as empty
    int32_t total_uses = 0;
    int32_t forced_uses = 0;
    int32_t category_id = 0;
};

// The objects the conditions read, each looked up in the actor table at its
// first use; one selection shares them over all the texts it tests.
struct TEXT_CONDITION_OBJECTS {
    const class TEXT_CATEGORY* category = nullptr;
    bool person_done = false, game_done = false, team_done = false, contract_done = false, injured_done = false,
         scout_done = false;
    PERSON* person = nullptr;
    GAME* game = nullptr;
    TEAM* team = nullptr;
    class CONTRACT_OFFER* contract = nullptr;
    PLAYER* injured = nullptr;
    PERSON* scout = nullptr;
};

class TEXT_CATEGORY {
public:
    explicit TEXT_CATEGORY(int32_t category_id);
    ~TEXT_CATEGORY();
    TEXT_CATEGORY(const TEXT_CATEGORY&) = delete;
    TEXT_CATEGORY& operator=(const TEXT_CATEGORY&) = delete;

    static bool is_indexed_id(int32_t category_id);

    // Chooses and expands one text (text_selection.cpp).
    void get_text(TEXT_ACTOR_TABLE* table, int32_t index, KELM_STRING* result);
    // The text's exclusions and conditions against the request's objects
    // (text_conditions.cpp); the second form reuses the lookups of earlier
    // checks against the same actor table.
    bool check_conditions(TEXT_OBJECT* object);
    bool check_conditions(TEXT_OBJECT* object, TEXT_CONDITION_OBJECTS* objects);
    // The game reset of this category (text_database.cpp).
    void reset_for_game();

    // The fixed lookups in the request's actor table.
    GAME* get_game() const;
    PLAYER* get_player() const;
    PERSON* get_coach() const;
    TEAM* get_team(int32_t n = 1) const;
    KELM_STRING* get_text_object(int32_t n = 1) const;
    SUB_LEAGUE* get_sub_league(int32_t n = 1) const;
    PLAYER_CONTRACT* get_contract() const;

    uint8_t sorted = 0;
    int32_t last_text_id = -1;
    TEXT_OBJECT* current_text = nullptr;
    TEXT_ACTOR_TABLE* actors = nullptr;
    int32_t id = 0;
    uint8_t indexed = 0;
    int32_t requests = 0;
    int32_t examined = 0;
    int32_t failures = 0;
    int32_t forced_rounds = 0;
    uint8_t has_conditions = 0;
    PTRARRAY texts;  // TEXT_OBJECT, owned
    int32_t position = 0;

    // The selection keeps a copy of what it reads of each text; anything
    // that changes a text's uses, availability, marks or flags, or the order
    // of the list, other than the engine's own requests, resets and
    // clear_period1_marks, calls this afterwards.
    void texts_changed() { walk.built = false; }
    // A new batter: the texts used in the plate appearance may come again.
    void clear_period1_marks();

    // The selection's copy, in list order (text_selection.cpp): contiguous,
    // so that the rounds of a request run over a few bytes a text; kept
    // current by the requests themselves, and built again from the texts
    // after a game reset or any other wholesale change.
    struct WALK {
        std::vector<int32_t> uses;
        std::vector<uint8_t> held;     // the rules that may hold the text back; within a
                                       // request also whether its conditions failed
        std::vector<int32_t> failed;  // the texts whose conditions failed in this request
        bool built = false;
        uint64_t exclusions_seen = 0;  // the exclusions made anywhere when it was built
        bool lists_exclusions = false;
        // Over the copy; recounted when a request cannot keep them.
        bool counted = false;
        int32_t lowest = 0, lowest_number = 0, highest = 0;
        int32_t usable = 0;  // available texts
        // The fewest uses of a text that only the pass or the repeat rule
        // may hold back, and the lowest few distinct counts of the others.
        int32_t lowest_free = 0, lowest_free_number = 0;
        int32_t held_counts[8] = {};
        int32_t held_count_number = 0;
        bool held_counts_complete = true;

        void size_for(int32_t count);
        void note_held_count(int32_t count);
    } walk;

private:
    void build_walk();
    void count_walk();
    void note_choice(int32_t at, const TEXT_OBJECT* chosen);
};

class TEXT_ENGINE {
public:
    TEXT_ENGINE();
    ~TEXT_ENGINE();
    TEXT_ENGINE(const TEXT_ENGINE&) = delete;
    TEXT_ENGINE& operator=(const TEXT_ENGINE&) = delete;

    // The league's text/english.xml when the database is given and its
    // league folder holds one, else the installed file. False when the file
    // cannot be found, is too large or does not parse; what was read before
    // a syntax error stays.
    bool my_load_text_file(DATABASE* database);
    // Reads a text database from a folder (the loading's second half).
    bool load_from_folder(const class FOLDER* folder, const char* name = "english.xml");
    void clear();
    // A new batter: the texts used in his plate appearance may come again.
    void clear_period1_marks();
    // A new game: every text's uses and marks start afresh, the game's
    // chances are drawn again and the ordinary categories reshuffled; also
    // run after loading.
    void reset_for_game();
    // A text of the category about up to five (object, kind) pairs, its
    // tokens expanded; index picks the text of an indexed category (-1
    // otherwise). The result is one of TEXT_RESULT_RING texts used in turn.
    KELM_STRING& get_category_text(int32_t category, void* object1 = nullptr, int32_t kind1 = OBJECT_KIND_EMPTY,
                                   void* object2 = nullptr, int32_t kind2 = OBJECT_KIND_EMPTY,
                                   void* object3 = nullptr, int32_t kind3 = OBJECT_KIND_EMPTY,
                                   void* object4 = nullptr, int32_t kind4 = OBJECT_KIND_EMPTY,
                                   void* object5 = nullptr, int32_t kind5 = OBJECT_KIND_EMPTY, int32_t index = -1);
    TEXT_CATEGORY* find_category(int32_t category) const;
    // Expands the tokens of the text in place against the category's actor
    // table (text_tokens.cpp).
    static void expand_tokens(TEXT_CATEGORY* category, KELM_STRING* text);
    // text_engine.txt in "$MYCUSTDATA/debug"; false when it could not be
    // written. Sorts each category's texts by their total uses.
    bool write_debug_info();
    // Counts over every category, for the debug report and the tests.
    int32_t count_texts() const;

    KELM_STRING file_version;
    PTRARRAY categories;  // TEXT_CATEGORY, owned, in file order
    TEXT_ACTOR_TABLE actors;
    uint8_t specific_file = 0;  // the loaded file is the league's own
    uint8_t loaded = 0;

private:
    KELM_STRING results[TEXT_RESULT_RING];
    int32_t result_index = TEXT_RESULT_RING - 1;
};

// The engine of the open game; null until the first game is initialised.
extern TEXT_ENGINE* text_engine;
// Called at every start tag while a text database loads, so the window
// keeps answering; the application registers it.
extern void (*text_engine_load_progress)();

// ---- The token families (text_tokens.cpp, text_stat_tokens.cpp,
// text_game_tokens.cpp). Each writes the expansion of the lower-case name
// into out; an empty out becomes a blank at the caller.
namespace text_tokens {
void expand_name(TEXT_CATEGORY* category, const char* name, KELM_STRING* out);
void expand_batting(TEXT_CATEGORY* category, const char* name, KELM_STRING* out);
void expand_pitching(TEXT_CATEGORY* category, const char* name, KELM_STRING* out);
void expand_fielding(TEXT_CATEGORY* category, const char* name, KELM_STRING* out);
void expand_game(TEXT_CATEGORY* category, const char* name, KELM_STRING* out);
// Removes a "#n" (n from 1 to max_rank) standing after the name's first
// character and returns n; 1 when there is none.
int32_t take_rank(KELM_STRING* name, int32_t max_rank);
// The random form of a person's name.
void random_name_form(const PERSON* person, KELM_STRING* out);
}  // namespace text_tokens
