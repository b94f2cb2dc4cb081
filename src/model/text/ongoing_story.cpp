/*
 * Maps actor types to names, object kinds and ids, and reads and writes the record of a running
 * story. Writing produces the current layout; reading follows ongoing_story_version, so that
 * global has to be set before a record is read. Object pointers never reach the device: the writer
 * turns them into ids, and the reader leaves them null with the ids beside them.
 */
#include "model/text/ongoing_story.h"

#include "model/league/league.h"
#include "model/player/person.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"

int32_t ongoing_story_version = ONGOING_STORY_VERSION;

void clear_data_sources(STORYLINE_DATA_SOURCE* sources)
{
    for (int i = 0; i < STORY_SOURCE_COUNT; ++i)
        sources[i] = STORYLINE_DATA_SOURCE();
}

const char* data_object_type_name(int32_t type)
{
    static const char* const NAMES[] = {
        "",         "LEAGUE",         "PLAYER",        "TEAM_MATE",   "NON_TEAM_MATE", "OWNER",
        "MANAGER",  "PITCHING_COACH", "HITTING_COACH", "BENCH_COACH", "HEAD_SCOUT",    "DOCTOR",
        "TEAM",     "OTHER_TEAM",     "OTHER_LEAGUE",  "LOWER_LEAGUE", "HIGHER_LEAGUE",
    };
    // NAMES is indexed by the enum value, so type 4 gives "NON_TEAM_MATE"; a type added at the end
    // needs a name here and a new upper bound.
    return type >= 0 && type <= DATA_OBJECT_HIGHER_LEAGUE ? NAMES[type] : "";
}

int32_t object_kind_of_type(int32_t type)
{
    switch (type) {
    case DATA_OBJECT_LEAGUE:
    case DATA_OBJECT_OTHER_LEAGUE:
    case DATA_OBJECT_LOWER_LEAGUE:
    case DATA_OBJECT_HIGHER_LEAGUE:
        return OBJECT_KIND_LEAGUE;
    case DATA_OBJECT_PLAYER:
    case DATA_OBJECT_TEAM_MATE:
    case DATA_OBJECT_NON_TEAM_MATE:
        return OBJECT_KIND_PLAYER;
    case DATA_OBJECT_OWNER:
        return OBJECT_KIND_OWNER;
    case DATA_OBJECT_MANAGER:
    case DATA_OBJECT_PITCHING_COACH:
    case DATA_OBJECT_HITTING_COACH:
    case DATA_OBJECT_BENCH_COACH:
    case DATA_OBJECT_HEAD_SCOUT:
    case DATA_OBJECT_DOCTOR:
        return OBJECT_KIND_COACH;
    case DATA_OBJECT_TEAM:
    case DATA_OBJECT_OTHER_TEAM:
        return OBJECT_KIND_TEAM;
    default:
        return OBJECT_KIND_EMPTY;
    }
}

int32_t source_object_id(int32_t type, const void* object)
{
    if (!object)
        return -1;
    switch (type) {
    case DATA_OBJECT_TEAM:
    case DATA_OBJECT_OTHER_TEAM:
        return static_cast<const TEAM*>(object)->team_id;
    case DATA_OBJECT_LEAGUE:
    case DATA_OBJECT_OTHER_LEAGUE:
    case DATA_OBJECT_LOWER_LEAGUE:
    case DATA_OBJECT_HIGHER_LEAGUE:
        return static_cast<const LEAGUE*>(object)->league_id;
    case DATA_OBJECT_PLAYER:
    case DATA_OBJECT_TEAM_MATE:
    case DATA_OBJECT_NON_TEAM_MATE:
    case DATA_OBJECT_OWNER:
    case DATA_OBJECT_MANAGER:
    case DATA_OBJECT_PITCHING_COACH:
    case DATA_OBJECT_HITTING_COACH:
    case DATA_OBJECT_BENCH_COACH:
    case DATA_OBJECT_HEAD_SCOUT:
    case DATA_OBJECT_DOCTOR:
        // A void pointer is cast back without any adjustment, so a player or coach has to be
        // stored at the address of its PERSON part.
        return static_cast<const PERSON*>(object)->id;
    default:
        return -1;
    }
}

ONGOING_STORY::ONGOING_STORY()
{
    clear_data_sources(sources);
}

// Values are read in the order put_to_data_device writes them. A false return leaves the story
// partly filled.
bool ONGOING_STORY::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = ongoing_story_version;
    if (!storyline_id.get_from_data_device(device) || !read_long(device, &last_article) ||
        !last_date.get_from_data_device(device) || !read_long(device, &next_article) ||
        !due_date.get_from_data_device(device))
        return false;
    if (version >= 3 && !read_long(device, &variant))
        return false;
    if (version >= 4 && (!read_char(device, &awaiting_reply) || !read_long(device, &id)))
        return false;
    // Layout 1 holds five entries; the other five keep what the constructor gave them, so the
    // record belongs in a fresh story.
    const int count = version < 2 ? 5 : STORY_SOURCE_COUNT;
    for (int i = 0; i < count; ++i) {
        STORYLINE_DATA_SOURCE& source = sources[i];
        source.object = nullptr;
        if (!read_long(device, &source.type) || !read_long(device, &source.object_id))
            return false;
        // Type and id are read in all layouts because their bytes are there and the next value
        // follows them; before layout 5 they are then dropped and the entry counts as empty.
        if (version < 5)
            source.type = DATA_OBJECT_NONE;
        if (version <= 4)
            source.object_id = -1;
        if (version >= 6 && !read_char(device, &source.main_actor))
            return false;
    }
    return true;
}

bool ONGOING_STORY::put_to_data_device(DATA_DEVICE* device)
{
    if (!storyline_id.put_to_data_device(device) || !write_long(device, last_article) ||
        !last_date.put_to_data_device(device) || !write_long(device, next_article) ||
        !due_date.put_to_data_device(device) || !write_long(device, variant) ||
        !write_char(device, awaiting_reply) || !write_long(device, id))
        return false;
    // The ids are refreshed in the story itself, so writing changes it; a typed entry whose object
    // is null gets -1.
    for (STORYLINE_DATA_SOURCE& source : sources) {
        // An emptied entry keeps the id it was read with.
        if (source.type != DATA_OBJECT_NONE)
            source.object_id = source_object_id(source.type, source.object);
        if (!write_long(device, source.type) || !write_long(device, source.object_id) ||
            !write_char(device, source.main_actor))
            return false;
    }
    return true;
}
