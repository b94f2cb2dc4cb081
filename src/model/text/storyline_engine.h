#pragma once
// The storyline engine of one database: its storylines with the event
// frequency table, the ongoing stories and the owner's hooks. Starting
// storylines and carrying stories on build on this.

#include <cstdint>

#include "model/text/storyline_triggers.h"
#include "platform/ptrarray.h"

class DATABASE;
class ONGOING_STORY;
class STORYLINE;
struct STORYLINE_DATA_SOURCE;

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
    void set_event_frequency(int32_t event, int32_t frequency);
    void clear_import_counters();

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
    // never read keeps its file.
    uint8_t storylines_loaded = 0;
};

// Sorts one storyline's articles ascending by usage, ties in random order.
void sort_articles_by_usage(STORYLINE* storyline);
