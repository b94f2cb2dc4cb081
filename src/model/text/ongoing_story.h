#pragma once
// A storyline that has started and still has articles to send. The storyline
// engine owns its ongoing stories; the world file stores the unfinished ones.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"

// What a storyline actor is; 0 when nothing is known.
enum DATA_OBJECT_TYPE : int32_t {
    DATA_OBJECT_NONE = 0,
    DATA_OBJECT_LEAGUE = 1,
    DATA_OBJECT_PLAYER = 2,
    DATA_OBJECT_TEAM_MATE = 3,
    DATA_OBJECT_NON_TEAM_MATE = 4,
    DATA_OBJECT_OWNER = 5,
    DATA_OBJECT_MANAGER = 6,
    DATA_OBJECT_PITCHING_COACH = 7,
    DATA_OBJECT_HITTING_COACH = 8,
    DATA_OBJECT_BENCH_COACH = 9,
    DATA_OBJECT_HEAD_SCOUT = 10,
    DATA_OBJECT_DOCTOR = 11,
    DATA_OBJECT_TEAM = 12,
    DATA_OBJECT_OTHER_TEAM = 13,
    DATA_OBJECT_OTHER_LEAGUE = 14,
    DATA_OBJECT_LOWER_LEAGUE = 15,
    DATA_OBJECT_HIGHER_LEAGUE = 16,
};

// The XML name of a DATA_OBJECT_TYPE ("NON_TEAM_MATE"); "" for none.
const char* data_object_type_name(int32_t type);

// The OBJECT_KIND (text_engine.h) of a DATA_OBJECT_TYPE: managers and the
// five coach types are coaches; anything else is OBJECT_KIND_EMPTY.
int32_t object_kind_of_type(int32_t type);

constexpr int STORY_SOURCE_COUNT = 10;

// One actor of a story. The object is resolved after a load and never stored:
// a LEAGUE, a TEAM, or the PERSON part of a player or coach.
struct STORYLINE_DATA_SOURCE {
    void* object = nullptr;
    int32_t type = DATA_OBJECT_NONE;
    int32_t object_id = -1;  // -1: none
    uint8_t main_actor = 0;
};

// Empties a table of STORY_SOURCE_COUNT entries.
void clear_data_sources(STORYLINE_DATA_SOURCE* sources);

// The id of an actor's object: the team id for the two team types, the
// league id for the four league types, the person id for the others; -1
// for a null object or no type.
int32_t source_object_id(int32_t type, const void* object);

// The layout the writer produces, and the one the reader follows (set from
// the world file's class-version table, or an old stories file's header).
constexpr int32_t ONGOING_STORY_VERSION = 6;
extern int32_t ongoing_story_version;

class ONGOING_STORY : public DATA_DEVICE_CLIENT {
public:
    ONGOING_STORY();
    ~ONGOING_STORY() override = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t id = 0;  // engine-wide story id; mail messages carry it
    KELM_STRING storyline_id;
    int32_t last_article = -1;  // -1: none
    uint8_t awaiting_reply = 0;
    CALENDAR_DATE last_date;
    int32_t next_article = -1;  // -1: none, or unknown while awaiting a reply
    CALENDAR_DATE due_date;     // unset while awaiting a reply
    int32_t variant = -1;       // -1: not chosen yet
    uint8_t finished = 0;       // never stored
    // The due steps taken on steps_day, never stored: a storyline whose
    // articles follow each other in a circle without a wait would otherwise
    // step the story again and again on one day.
    CALENDAR_DATE steps_day;
    int32_t steps_on_day = 0;
    STORYLINE_DATA_SOURCE sources[STORY_SOURCE_COUNT];
};
