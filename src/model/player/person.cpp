/*
 * Reads and writes a person's stored record and handles his names, team membership, ageing, face
 * and picture files. Loading depends on the global person_record_version, which has to match the
 * record before get_from_data_device runs, while put_to_data_device writes one fixed layout. A
 * record holds name ids only, and the name getters work from the linked PERSON_NAME pointers, so
 * those need linking after a load. Membership changes mark the face for redrawing and set
 * is_changed. Full names and picture file names come back as references into small shared rings of
 * strings, so callers must copy what they want to keep.
 */
#include "model/player/person.h"

#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/player/person_face.h"
#include "model/player/person_name.h"
#include "model/world/world.h"
#include "model/player/sheet_reads.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"

// Layout the reader expects, shared by all persons being loaded. The writer ignores it and writes
// the fields of version 7, so reading its output back needs this set to 7 or more.
int32_t person_record_version = 1;
// Read by the PERSON constructor: exactly 1 makes new persons start with gender 1, any other value
// with 0.
int32_t facegen_female_faces = 0;

namespace {

constexpr int RING_SIZE = 5;
constexpr int32_t MAX_ETHNICITY = 6;

// The stored person part has a fixed size for each version, so a truncated
// record is refused before any field changes.
int32_t person_record_size(int32_t version)
{
    // Each term follows the order of the reads in get_from_data_device, so a field added there
    // must be added here too. The sum is 102 bytes; version 1 has 2 more for a short that is read
    // and dropped (104), version 3 makes it 103, version 5 105, version 6 106 and version 7 108.
    int32_t size = 7 * 4 + 3 + 4 + 3 * 4 + 7 + 2 + 4 * 4 + 2 + 4 + 2 + 2 + 2 + 2 + 2 + 14;
    if (version < 2)
        size += 2;
    if (version >= 3)
        size += 1;
    if (version >= 5)
        size += 2;
    if (version >= 6)
        size += 1;
    if (version >= 7)
        size += 2;
    return size;
}

// The personality bytes in the order the record stores them.
uint8_t* stored_personality(PERSON* p, int i)
{
    // Reader and writer both index this table with 0 to 13, so its order is part of the stored
    // format. Swapping two entries would exchange those traits in records already saved.
    uint8_t* order[14] = {
        &p->personality_trait_d, &p->personality_trait_a, &p->personality_greed,
        &p->personality_trait_h, &p->personality_trait_f, &p->personality_trait_g,
        &p->personality_leader, &p->personality_loyalty, &p->personality_trait_b,
        &p->personality_play_for_winner, &p->personality_trait_e, &p->personality_work_ethic,
        &p->personality_intelligence, &p->personality_trait_c,
    };
    return order[i];
}

// Hands out the slots in turn, wrapping from 4 to 0, and empties each before reuse. A returned
// reference therefore keeps its text until the fifth following call on the same ring.
KELM_STRING& next_in_ring(KELM_STRING* ring, int* next)
{
    KELM_STRING& slot = ring[*next];
    *next = (*next + 1) % RING_SIZE;
    slot.empty();
    return slot;
}

// One static object, so that a reference to it stays valid after the call.
const KELM_STRING& empty_text()
{
    static const KELM_STRING empty;
    return empty;
}

// Lets the getters return a usable reference for a person whose name is not linked.
const KELM_STRING& name_text(const PERSON_NAME* name)
{
    return name ? name->get_text() : empty_text();
}

}  // namespace

PERSON::PERSON()
{
    gender = facegen_female_faces == 1 ? 1 : 0;
}

// The person owns his face; deleting a null one does nothing.
PERSON::~PERSON()
{
    delete face;
}

// ---- Stored form

bool PERSON::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = person_record_version;
    // The size is checked for the whole record at once, and the device is marked as failed so that
    // later steps can tell.
    if (device->remaining() < person_record_size(version)) {
        device->error = 1;
        return false;
    }
    int16_t stored_age = 0;
    int16_t stored_ethnicity = 0;
    // His id is read in place: counted as a change of what the market
    // sheets read.
    SHEET_READS::changed();
    if (!(read_long(device, &id) && read_long(device, &team_id) && read_long(device, &last_team_id) &&
          read_long(device, &organization_id) && read_long(device, &last_organization_id) &&
          read_long(device, &league_id) && read_long(device, &last_league_id) &&
          read_char(device, &deleted.stream_place()) && read_char(device, &retired.stream_place()) &&
          read_char(device, &free_agent.stream_place()) &&
          read_long(device, &gender) && read_long(device, &first_name_id) &&
          read_long(device, &last_name_id) && read_long(device, &nick_name_id) &&
          date_of_birth.get_from_data_device(device) && read_short(device, &stored_age) &&
          read_long(device, &nation_id) && read_long(device, &second_nation_id) &&
          read_long(device, &language_ids0) && read_long(device, &language_ids1) &&
          read_short(device, &stored_ethnicity)))
        return false;
    age = stored_age;
    // Ethnicity picks hair colours and name groups: a value outside 0..6 is
    // damage, not a group.
    ethnicity = stored_ethnicity > MAX_ETHNICITY || stored_ethnicity < 0 ? 0 : stored_ethnicity;
    // Version 1 has an extra short here; it must be consumed or every later field would be read 2
    // bytes too early.
    if (version < 2) {
        int16_t discarded = 0;
        if (!read_short(device, &discarded))
            return false;
    }
    if (!(read_long(device, &city_of_birth_id) && read_char(device, &bats) && read_char(device, &throws) &&
          read_short(device, &weight) && read_short(device, &height) &&
          read_char(device, &uniform_number) && read_char(device, &person_type) &&
          read_short(device, &experience)))
        return false;
    for (int i = 0; i < 14; ++i)
        if (!read_char(device, stored_personality(this, i)))
            return false;
    // Fields newer than the record's version are not read and keep the values the object already
    // had.
    if (version >= 3 && !read_char(device, &is_changed))
        return false;
    if (version >= 5) {
        int16_t source = 0;
        if (!read_short(device, &source))
            return false;
        picture_source = source;
    }
    if (version >= 6 && !read_char(device, &picture_locked))
        return false;
    if (version >= 7 && !read_short(device, &pending_weight_gain))
        return false;
    return true;
}

bool PERSON::put_to_data_device(DATA_DEVICE* device)
{
    if (!(write_long(device, id) && write_long(device, team_id) && write_long(device, last_team_id) &&
          write_long(device, organization_id) && write_long(device, last_organization_id) &&
          write_long(device, league_id) && write_long(device, last_league_id) &&
          write_char(device, deleted) && write_char(device, retired) && write_char(device, free_agent) &&
          write_long(device, gender) && write_long(device, first_name_id) &&
          write_long(device, last_name_id) && write_long(device, nick_name_id) &&
          date_of_birth.put_to_data_device(device) && write_short(device, age) &&
          write_long(device, nation_id) && write_long(device, second_nation_id) &&
          write_long(device, language_ids0) && write_long(device, language_ids1) &&
          write_short(device, int16_t(ethnicity)) && write_long(device, city_of_birth_id) &&
          write_char(device, bats) && write_char(device, throws) && write_short(device, weight) &&
          write_short(device, height) && write_char(device, uniform_number) &&
          write_char(device, person_type) && write_short(device, experience)))
        return false;
    // Same helper and same order as the reader, so the two cannot drift apart.
    for (int i = 0; i < 14; ++i)
        if (!write_char(device, *stored_personality(this, i)))
            return false;
    return write_char(device, is_changed) && write_short(device, int16_t(picture_source)) &&
           write_char(device, picture_locked) && write_short(device, pending_weight_gain);
}

// ---- Names

const KELM_STRING& PERSON::get_first_name() const { return name_text(first_name); }
const KELM_STRING& PERSON::get_last_name() const { return name_text(last_name); }
const KELM_STRING& PERSON::get_nick_name() const { return name_text(nick_name); }

// Gives "First Last", or "First 'Nick' Last" when asked for and the nickname has text. Without
// both a first and a last name the result is empty, even if the other one is known. The ring lets
// up to five full names be used in one expression.
const KELM_STRING& PERSON::get_full_name(bool with_nickname) const
{
    static KELM_STRING ring[RING_SIZE];
    static int next = 0;
    KELM_STRING& result = next_in_ring(ring, &next);
    if (!first_name || !last_name)
        return result;
    result.set(get_first_name().c_str());
    if (with_nickname && nick_name && !nick_name->text.is_empty()) {
        result.append(" '");
        result.append(get_nick_name().c_str());
        result.append("' ");
    } else {
        result.append(" ");
    }
    result.append(get_last_name().c_str());
    return result;
}

// Reuses a name the database already has and adds one only when none is found. If adding fails
// too, the old name stays. Pointer and id change together, since the id is what gets stored.
void PERSON::set_first_name(DATABASE* database, const char* text)
{
    if (!database)
        database = current_database;
    PERSON_NAME* name = DATABASE::find_name(database, text, false, -1);
    if (!name)
        name = DATABASE::add_first_name(database, text);
    if (!name)
        return;
    first_name = name;
    first_name_id = name->name_id;
}

void PERSON::set_last_name(DATABASE* database, const char* text)
{
    if (!database)
        database = current_database;
    PERSON_NAME* name = DATABASE::find_name(database, text, false, -1);
    if (!name)
        name = DATABASE::add_last_name(database, text);
    if (!name)
        return;
    last_name = name;
    last_name_id = name->name_id;
}

// Null or empty text removes the nickname, setting id 0. Unlike the first and last name, a
// nickname that can be neither found nor added also clears the old one.
void PERSON::set_nick_name(const char* text)
{
    PERSON_NAME* name = nullptr;
    if (text && *text) {
        name = DATABASE::find_name(current_database, text, false, -1);
        if (!name)
            name = DATABASE::add_nick_name(current_database, text);
    }
    nick_name = name;
    nick_name_id = name ? name->name_id : 0;
}

// Two slots, a negative value meaning free. Starting from -1 and -1, adding 3, 3, 5 and 8 leaves 3
// and 5: the repeat is ignored and the last finds no room.
void PERSON::add_language(int32_t language_id)
{
    if (language_id == language_ids0 || language_id == language_ids1)
        return;
    if (language_ids0 < 0)
        language_ids0 = language_id;
    else if (language_ids1 < 0)
        language_ids1 = language_id;
}

// ---- Membership

void PERSON::make_free_agent()
{
    // Tested before team_id is cleared below, as only someone leaving a team needs a new picture.
    if (team_id != 0 && face)
        face->set_all_needs_update();
    // The last ids must be taken before the current ones become 0. A call for someone already
    // without a team would replace them with 0.
    last_team_id = team_id;
    last_organization_id = organization_id;
    last_league_id = league_id;
    team_id = 0;
    organization_id = 0;
    league_id = 0;
    free_agent = 1;
    is_changed = 1;
}

void PERSON::set_team(int32_t new_team_id, int32_t new_league_id, int32_t new_organization_id)
{
    // Compares with the old team, so it has to come before the assignment.
    if (new_team_id != team_id && face)
        face->set_all_needs_update();
    team_id = new_team_id;
    league_id = new_league_id;
    free_agent = 0;
    is_changed = 1;
    // Organizations are identified by team ids: 0 means the team is its own organization, so
    // set_team(12, 5, 0) gives organization 12.
    organization_id = new_organization_id != 0 ? new_organization_id : new_team_id;
}

// ---- Daily step

void PERSON::update_age()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world)
        age = int16_t(date_of_birth.years_between(world->current_date));
    // One roll of 2 percent per call covers both, so hair and beard age together.
    if (face && percent_chance(2)) {
        face->hair_color = age_hair_color(face->hair_color);
        face->beard = age_beard(face->beard);
    }
}

// ---- Pictures

const KELM_STRING& PERSON::get_picture_file_name(bool with_extension, bool away) const
{
    static KELM_STRING ring[RING_SIZE];
    static int next = 0;
    KELM_STRING& result = next_in_ring(ring, &next);
    switch (person_type) {
    case PERSON_TYPE_PLAYER: result.set("player_"); break;
    case PERSON_TYPE_COACH: result.set("coach_"); break;
    case PERSON_TYPE_MANAGER: result.set("manager_"); break;
    default: break;
    }
    result.append_int(id);
    if (away)
        result.append("_away");
    if (with_extension)
        result.append(".png");
    return result;
}

// Returns the face, null if he has none, so the caller can go on working with it.
PERSON_FACE* PERSON::invalidate_picture()
{
    if (face)
        face->set_all_needs_update();
    return face;
}

void PERSON::renew_picture()
{
    invalidate_picture();
    picture_status = 0;
}

void PERSON::delete_face()
{
    delete face;
    // Cleared so that the destructor does not delete the face a second time.
    face = nullptr;
}

// The file names are built from person_type and id, so both must still be his when this runs. A
// null folder is skipped, and the away flag affects only the standard folder.
void PERSON::delete_picture_files(const FOLDER* profile_folder, const FOLDER* standard_folder, bool away)
{
    delete_face();
    picture_status = 0;
    picture_source = 0;
    picture_locked = 0;
    if (profile_folder)
        profile_folder->delete_file(get_picture_file_name(true, false).c_str());
    if (standard_folder)
        standard_folder->delete_file(get_picture_file_name(true, away).c_str());
}

// Organization ids are mapped as team ids because they are team ids. The last ids are mapped along
// with the current ones, so that his past membership still points to the same team and league
// after renumbering.
void PERSON::remap_membership_ids(const ID_CHANGE_MAP* map)
{
    team_id = map_changed_id(team_id, ID_KIND_TEAM, map);
    last_team_id = map_changed_id(last_team_id, ID_KIND_TEAM, map);
    organization_id = map_changed_id(organization_id, ID_KIND_TEAM, map);
    last_organization_id = map_changed_id(last_organization_id, ID_KIND_TEAM, map);
    league_id = map_changed_id(league_id, ID_KIND_LEAGUE, map);
    last_league_id = map_changed_id(last_league_id, ID_KIND_LEAGUE, map);
}
