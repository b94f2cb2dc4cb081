/*
 * Reads and writes a league's sub-leagues as nested counted lists: sub-leagues, their divisions,
 * then team ids. Each level has a reader and a writer that must name the same fields in the same
 * order, because the data carries no tags to resynchronise on. The first failure at any depth
 * returns false up through all levels, leaving the device wherever it stopped. Readers attach each
 * new object to its list before filling it in, so a partly read object stays reachable from the
 * caller's list.
 */
#include "model/league/sub_league_list.h"

#include "model/league/league.h"
#include "platform/data_device.h"
#include "platform/ptrarray.h"

namespace {

// The fewest bytes each element can take: a count read from a damaged file
// is checked against what is left before anything is built.
constexpr int32_t SUB_LEAGUE_MIN_BYTES = 4 + 4 + 4 + 4 + 1 + 4;
// The team count closes the fixed part, so a division without teams reaches exactly this minimum
// of 16.
constexpr int32_t DIVISION_MIN_BYTES = 4 + 4 + 4 + 4;
constexpr int32_t TEAM_ID_BYTES = 4;

// Dividing the bytes left, instead of multiplying the count, keeps a huge count from overflowing.
// With 40 bytes left and 16 per division, a count of 2 passes and 3 is refused. The check is only
// an upper bound: longer names can still make a later read fail.
bool read_count(DATA_DEVICE* device, int32_t element_bytes, int32_t* count)
{
    if (!read_long(device, count))
        return false;
    return *count >= 0 && *count <= device->remaining() / element_bytes;
}

bool read_division(DATA_DEVICE* device, DIVISION* division)
{
    int32_t n = 0;
    if (!read_long(device, &division->id) || !division->name.get_from_data_device(device)
        || !read_long(device, &division->reserved) || !read_count(device, TEAM_ID_BYTES, &n))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t team_id = 0;
        if (!read_long(device, &team_id) || !division->add_team_id(team_id))
            return false;
    }
    return true;
}

bool read_sub_league(DATA_DEVICE* device, SUB_LEAGUE* sub_league)
{
    int32_t n = 0;
    if (!read_long(device, &sub_league->id) || !sub_league->abbr.get_from_data_device(device)
        || !sub_league->name.get_from_data_device(device) || !read_long(device, &sub_league->reserved)
        || !read_char(device, &sub_league->designated_hitter) || !read_count(device, DIVISION_MIN_BYTES, &n))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        DIVISION* division = new DIVISION();
        // Only a refused add leaves the division without a holder, so only then is it deleted
        // here. After a successful add, a failed read must not delete it, as the list still points
        // to it.
        if (!sub_league->divisions.add(division)) {
            delete division;
            return false;
        }
        if (!read_division(device, division))
            return false;
    }
    return true;
}

bool write_division(DATA_DEVICE* device, DIVISION* division)
{
    if (!write_long(device, division->id) || !division->name.put_to_data_device(device)
        || !write_long(device, division->reserved) || !write_long(device, division->team_ids.count))
        return false;
    // Ids are plain numbers with no empty slots to skip, so the raw count written above matches
    // what follows.
    for (int32_t i = 0; i < division->team_ids.count; ++i)
        if (!write_long(device, division->get_team_id(i)))
            return false;
    return true;
}

bool write_sub_league(DATA_DEVICE* device, SUB_LEAGUE* sub_league)
{
    if (!write_long(device, sub_league->id) || !sub_league->abbr.put_to_data_device(device)
        || !sub_league->name.put_to_data_device(device) || !write_long(device, sub_league->reserved)
        || !write_char(device, sub_league->designated_hitter))
        return false;
    // A missing entry would leave the count promising more than follows.
    int32_t n = 0;
    for (int32_t i = 0; i < sub_league->divisions.count; ++i)
        if (sub_league->get_division(i))
            ++n;
    if (!write_long(device, n))
        return false;
    // The null test must stay the same as in the counting pass: three slots with one empty write a
    // count of 2 and then two divisions.
    for (int32_t i = 0; i < sub_league->divisions.count; ++i) {
        DIVISION* division = sub_league->get_division(i);
        if (division && !write_division(device, division))
            return false;
    }
    return true;
}

}  // namespace

void delete_sub_league_record(void* sub_league)
{
    // The cast restores the type, without which the destructor would not run.
    delete static_cast<SUB_LEAGUE*>(sub_league);
}

bool read_sub_league_list(DATA_DEVICE* device, PTRARRAY* sub_leagues)
{
    int32_t n = 0;
    // Existing entries are neither cleared nor counted; a count of 0 succeeds and adds nothing.
    if (!read_count(device, SUB_LEAGUE_MIN_BYTES, &n))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        SUB_LEAGUE* sub_league = new SUB_LEAGUE();
        if (!sub_leagues->add(sub_league)) {
            delete sub_league;
            return false;
        }
        if (!read_sub_league(device, sub_league))
            return false;
    }
    return true;
}

bool write_sub_league_list(DATA_DEVICE* device, const PTRARRAY* sub_leagues)
{
    int32_t n = 0;
    for (int32_t i = 0; i < sub_leagues->count; ++i)
        if (sub_leagues->get(i))
            ++n;
    if (!write_long(device, n))
        return false;
    for (int32_t i = 0; i < sub_leagues->count; ++i) {
        SUB_LEAGUE* sub_league = static_cast<SUB_LEAGUE*>(sub_leagues->get(i));
        if (sub_league && !write_sub_league(device, sub_league))
            return false;
    }
    return true;
}
