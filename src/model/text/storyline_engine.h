#pragma once
// The storyline engine of one database: it starts storylines and carries the
// ongoing stories on. Only the part the saved game needs is here so far: the
// list of ongoing stories, the story id counter and the owner's hooks.

#include <cstdint>

#include "platform/ptrarray.h"

class DATABASE;
class LEAGUE;
class ONGOING_STORY;
class TEAM;
class STORYLINE;
struct STORYLINE_DATA_SOURCE;

// Fills the data-source table with actors for a storyline; relaxed allows
// ignoring conditions. True when actors were found.
using STORYLINE_FETCH_CALLBACK = bool (*)(DATABASE* database, STORYLINE* storyline,
                                          STORYLINE_DATA_SOURCE* sources, bool relaxed);

// Least version: starts the storylines that an event of the league (and
// club) may trigger; starts none until the storyline triggers come.
void trigger_storyline_event(int32_t event_id, LEAGUE* league, TEAM* team);

class STORYLINE_ENGINE {
public:
    STORYLINE_ENGINE(DATABASE* owner, STORYLINE_FETCH_CALLBACK callback);
    ~STORYLINE_ENGINE();
    STORYLINE_ENGINE(const STORYLINE_ENGINE&) = delete;
    STORYLINE_ENGINE& operator=(const STORYLINE_ENGINE&) = delete;

    // Deletes every ongoing story (and, once they exist here, storylines).
    void reset();
    void delete_ongoing_stories();
    // Takes ownership.
    bool add_ongoing_story(ONGOING_STORY* story);
    ONGOING_STORY* find_ongoing_story(int32_t story_id) const;
    // Stories whose finished flag is clear.
    int32_t count_unfinished_stories() const;

    PTRARRAY ongoing;  // ONGOING_STORY, owned, in creation order
    int32_t last_story_id = 0;  // the id given to the newest ongoing story
    STORYLINE_FETCH_CALLBACK fetch_callback = nullptr;
    DATABASE* database = nullptr;
    uint8_t enabled = 1;
};
