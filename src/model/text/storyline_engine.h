#pragma once
// The storyline engine of one database: its storylines with the event
// frequency table, the ongoing stories and the owner's hooks. Starting
// storylines and carrying stories on build on this.

#include <cstdint>

#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/text/text_engine.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class DATABASE;
class LEAGUE;
class PERSON;
class STORYLINE;
class STORYLINE_EFFECTS;
class TEAM;

// Fills the data-source table with actors for a storyline; relaxed allows
// ignoring conditions. True when actors were found.
using STORYLINE_FETCH_CALLBACK = bool (*)(DATABASE* database, STORYLINE* storyline,
                                          STORYLINE_DATA_SOURCE* sources, bool relaxed);

// The chance out of 10000 a new engine gives every event.
constexpr int32_t DEFAULT_EVENT_FREQUENCY = 5000;
constexpr int32_t EVENT_FREQUENCY_LIMIT = 10000;

// The counters of one trigger event, printed by the statistics pages.
enum STORYLINE_EVENT_COUNTER {
    EVENT_CALLED,
    EVENT_FAILED_FREQUENCY,
    EVENT_HAD_NO_LEAGUE,
    EVENT_FAILED_CONDITIONS,
    EVENT_FAILED_ACTORS,
    EVENT_FOUND_STORYLINE,
    EVENT_FOUND_ARTICLE,
    EVENT_COUNTER_KINDS
};

class STORYLINE_ENGINE {
public:
    STORYLINE_ENGINE(DATABASE* owner, STORYLINE_FETCH_CALLBACK callback);
    ~STORYLINE_ENGINE();
    STORYLINE_ENGINE(const STORYLINE_ENGINE&) = delete;
    STORYLINE_ENGINE& operator=(const STORYLINE_ENGINE&) = delete;

    // Deletes every storyline and every ongoing story.
    void reset();
    void delete_storylines();
    void delete_ongoing_stories();
    // Takes ownership.
    bool add_ongoing_story(ONGOING_STORY* story);
    ONGOING_STORY* find_ongoing_story(int32_t story_id) const;
    // Stories whose finished flag is clear.
    int32_t count_unfinished_stories() const;
    STORYLINE* storyline_at(int32_t index) const;
    // The storylines ascending by usage, and each one's articles ascending
    // by article usage; equal counts come in a new random order each time.
    void sort_storylines_by_usage();
    // A frequency outside 0..9999 becomes the default; an event outside the
    // table is ignored.
    void set_event_frequency(int32_t event, int32_t frequency);
    void clear_import_counters();
    // The current message back to nothing: no texts, no people, no
    // effects, no story, a news message.
    void clear_message();
    // The actor table from the data-source table: each entry's object with
    // the object kind of its type and its id.
    void rebuild_actors();
    // The event's counter of the kind grows, up to the largest value.
    void count_event(int32_t kind, int32_t event);

    PTRARRAY storylines;  // STORYLINE, owned
    PTRARRAY ongoing;     // ONGOING_STORY, owned, in creation order
    int32_t new_storylines = 0;
    int32_t new_articles = 0;
    int32_t replaced_storylines = 0;
    int32_t replaced_articles = 0;
    int32_t last_story_id = 0;  // the id given to the newest ongoing story
    int32_t event_counters[EVENT_COUNTER_KINDS][TRIGGER_FREQUENCY_COUNT] = {};
    int32_t event_frequency[TRIGGER_FREQUENCY_COUNT] = {};
    STORYLINE_FETCH_CALLBACK fetch_callback = nullptr;
    DATABASE* database = nullptr;
    uint8_t enabled = 1;
    // Set once the storylines of the league were read (or imported): only
    // then does a save write storylines.dat, so a game whose storylines were
    // never read keeps its file. Clear also after a load whose import from
    // the storyline folder was not whole.
    uint8_t storylines_loaded = 0;

    // The actors of the current start or story step: the data sources
    // (entry 0 the league) and, made from them, the text engine's objects
    // that the article texts name.
    STORYLINE_DATA_SOURCE sources[STORY_SOURCE_COUNT];
    TEXT_ACTOR_TABLE actors;
    TEXT_CATEGORY* text_category = nullptr;  // owned; expands the article texts over actors
    // A start from the test tools tries only this storyline; relaxed lets
    // it ignore conditions.
    STORYLINE* forced_storyline = nullptr;
    uint8_t relaxed = 0;
    // The current message: the article just sent, its texts after the
    // variant choice and expansion, and the people it is about.
    const STORYLINE_EFFECTS* effects = nullptr;
    KELM_STRING subject;
    KELM_STRING text;
    KELM_STRING storyline_id;
    uint8_t is_question = 0;
    int32_t story_id = -1;  // the ongoing story; -1 none
    int32_t in_game_message = 1;
    PERSON* person = nullptr;  // the first player, coach or owner actor
    TEAM* team = nullptr;      // the first team actor
    LEAGUE* league = nullptr;  // the first league actor
};

// Sorts one storyline's articles ascending by usage, ties in random order.
void sort_articles_by_usage(STORYLINE* storyline);
