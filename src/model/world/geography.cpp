/*
 * Holds the part that geographic objects share: their stored form, language mix, ethnic shares and
 * time zone, plus lookups in the current world. Reading follows the version in
 * geography_read_versions.base and passes values through the same setters that editing uses, so
 * bounds and totals hold either way. The language mix is a separate object made when the first
 * weight is set; a null pointer means no languages. Weight changes recompute the total, on which
 * the random draw depends.
 */
#include "model/world/geography.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/world/geography_internal.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

// The base version must be set here before a base part is read, as it decides which fields are
// expected in the data.
GEOGRAPHY_VERSIONS geography_read_versions;

namespace {

// Each stored pair is two 32-bit values.
constexpr int32_t PAIR_BYTES = 8;

// Dividing the remaining bytes avoids an overflow that multiplying the count could cause. With 20
// bytes left and 8 per pair, a count of 2 passes and 3 is refused.
bool count_fits(DATA_DEVICE* device, int32_t count, int32_t item_bytes)
{
    return count >= 0 && count <= device->remaining() / item_bytes;
}

// Both ends are included. A NaN fails the comparisons and so counts as invalid.
bool valid_time_zone(float hours)
{
    return hours >= -14.0f && hours <= 14.0f;
}

}  // namespace

// Adds in 64 bits and then holds the result within 0 and INT32_MAX, so a large sum stays at the
// top instead of wrapping to a negative number.
int32_t add_bounded(int32_t total, int32_t value)
{
    return int32_t(std::clamp<int64_t>(int64_t(total) + int64_t(value), 0, INT32_MAX));
}

// Slots are handed out in turn, so a reference stays untouched for two more calls and is reused by
// the third. The slot still holds its earlier text.
KELM_STRING& TEXT_RING::take()
{
    KELM_STRING& slot = slots[next];
    next = (next + 1) % 3;
    return slot;
}

// The result is false in every case, so a caller can report the error and fail in one return
// statement.
bool refuse_missing_sqldb_table(const char* kind)
{
    KELM_STRING text(kind);
    text.append("::sqldb_copy_values_into_table_object - empty table object");
    visible_error_msg(text.c_str());
    return false;
}

// Id 0 means none, and without a current world there is nothing to search; both give null.
CONTINENT* continent_in_current_world(int32_t id)
{
    return current_world && id != 0 ? current_world->get_continent(id) : nullptr;
}

NATION* nation_in_current_world(int32_t id)
{
    return current_world && id != 0 ? current_world->get_nation(id) : nullptr;
}

STATE* state_in_current_world(int32_t id)
{
    return current_world && id != 0 ? current_world->get_state(id) : nullptr;
}

GEOGRAPHIC_BASE::~GEOGRAPHIC_BASE()
{
    delete languages;
}

// ---- Stored base part --------------------------------------------------------

bool GEOGRAPHIC_BASE::get_base_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = geography_read_versions.base;
    if (!read_long(device, &id) || !name.get_from_data_device(device) ||
        !abbreviation.get_from_data_device(device) || !read_long(device, &population))
        return false;

    // Version 4 and later store the hours as a float, version 3 as one signed byte. Older data has
    // neither the zone nor the daylight saving flag, and both members keep their values.
    if (version >= 4) {
        float hours = 0;
        if (!read_float(device, &hours))
            return false;
        set_time_zone(hours);
    } else if (version == 3) {
        int8_t hours = 0;
        if (!read_char(device, &hours))
            return false;
        set_time_zone(hours);
    }
    if (version >= 3) {
        uint8_t flag = 0;
        if (!read_char(device, &flag))
            return false;
        // Version 3 counts only a stored 1 as set; later versions take the flag as stored.
        observes_dst = version == 3 ? (flag == 1) : flag;
    }

    int32_t count = 0;
    // The count is checked before the old mix is cleared, so a bad count leaves that mix in place.
    if (!read_long(device, &count) || !count_fits(device, count, PAIR_BYTES))
        return false;
    clear_ethnic_mix();
    for (int32_t i = 0; i < count; ++i) {
        ETHNIC_SHARE pair;
        if (!read_long(device, &pair.category) || !read_long(device, &pair.share))
            return false;
        // Drops the zero pairs that the writer puts in place of empty shares.
        if (pair.share >= 1)
            set_ethnic_share(pair.category, pair.share);
    }

    if (!read_long(device, &count) || !count_fits(device, count, PAIR_BYTES))
        return false;
    delete_languages();
    for (int32_t i = 0; i < count; ++i) {
        LANGUAGE_ENTRY entry;
        if (!read_long(device, &entry.language_id) || !read_long(device, &entry.weight))
            return false;
        if (entry.language_id >= 0 && entry.weight >= 1)
            set_language_weight(entry.language_id, entry.weight);
    }

    int32_t main_id = 0;
    if (!read_long(device, &main_id))
        return false;
    // The main language comes after the entries because set_main_language accepts only an id
    // already in the mix. An id that is not there is ignored and the read still succeeds.
    if (languages) {
        if (main_id < 0)
            choose_heaviest_language();
        else
            set_main_language(main_id);
    }
    set_default_abbreviation();
    return true;
}

// Writes the zone as a float, which is the layout read for version 4 and later.
bool GEOGRAPHIC_BASE::put_base_to_data_device(DATA_DEVICE* device)
{
    if (!write_long(device, id) || !name.put_to_data_device(device) ||
        !abbreviation.put_to_data_device(device) || !write_long(device, population) ||
        !write_float(device, time_zone) || !write_char(device, uint8_t(observes_dst ? 1 : 0)))
        return false;

    if (!write_long(device, int32_t(ethnic_mix.size())))
        return false;
    for (const ETHNIC_SHARE& pair : ethnic_mix) {
        // The count is already written, so an empty share cannot be skipped. With three shares of
        // 5, 0 and 7, the count is 3 and the middle pair is written as 0 and 0.
        const bool kept = pair.share >= 1;
        if (!write_long(device, kept ? pair.category : 0) || !write_long(device, kept ? pair.share : 0))
            return false;
    }

    if (!write_long(device, language_count()))
        return false;
    if (languages) {
        for (const LANGUAGE_ENTRY& entry : languages->items) {
            const bool kept = entry.weight >= 1;
            if (!write_long(device, kept ? entry.language_id : 0) || !write_long(device, kept ? entry.weight : 0))
                return false;
        }
    }
    return write_long(device, main_language_id());
}

void GEOGRAPHIC_BASE::set_default_abbreviation()
{
    if (!abbreviation.is_empty() || name.length() < 3)
        return;
    abbreviation = name.mid(0, 2);
    abbreviation.to_upper();
}

// ---- Language mix -------------------------------------------------------------

LANGUAGE_ENTRY* GEOGRAPHIC_BASE::find_language(int32_t language_id) const
{
    // The result points into the list, so callers can change the entry through it. It must not be
    // kept while entries are added.
    if (!languages)
        return nullptr;
    for (LANGUAGE_ENTRY& entry : languages->items)
        if (entry.language_id == language_id)
            return &entry;
    return nullptr;
}

// Needs an existing mix. On a tie the earlier entry wins: weights 40, 60, 60 choose the second. If
// no weight is above 0, the main language stays as it was.
void GEOGRAPHIC_BASE::choose_heaviest_language()
{
    int32_t best = 0;
    for (const LANGUAGE_ENTRY& entry : languages->items) {
        if (entry.weight > best) {
            best = entry.weight;
            languages->main_language_id = entry.language_id;
        }
    }
}

// Must run after every weight change, since random_language draws from the stored total. The main
// language follows the weights only while auto_main is set.
void GEOGRAPHIC_BASE::update_language_totals()
{
    int32_t total = 0;
    for (const LANGUAGE_ENTRY& entry : languages->items)
        total = add_bounded(total, entry.weight);
    languages->total = total;
    if (languages->auto_main)
        choose_heaviest_language();
}

void GEOGRAPHIC_BASE::set_language_weight(int32_t language_id, int32_t weight)
{
    // Every reader and editor sets weights here: each is held within its
    // bound as it comes in.
    weight = std::clamp(weight, 0, LANGUAGE_WEIGHT_MAX);
    if (!languages)
        languages = new LANGUAGE_MIX;
    // Updating an entry that is already there keeps each language in the list once. A weight of 0
    // keeps the entry.
    if (LANGUAGE_ENTRY* entry = find_language(language_id))
        entry->weight = weight;
    else
        languages->items.push_back({language_id, weight});
    update_language_totals();
}

bool GEOGRAPHIC_BASE::set_main_language(int32_t language_id)
{
    if (!languages)
        return false;
    // A negative id picks the heaviest language now without touching auto_main, while a valid id
    // below fixes the choice against later weight changes.
    if (language_id < 0) {
        choose_heaviest_language();
        return true;
    }
    if (!find_language(language_id))
        return false;
    languages->main_language_id = language_id;
    languages->auto_main = false;
    return true;
}

// Unlike set_language_weight, this never adds a language or creates a mix; an unknown id is
// ignored.
void GEOGRAPHIC_BASE::change_language_weight(int32_t language_id, int32_t weight)
{
    if (LANGUAGE_ENTRY* entry = find_language(language_id)) {
        entry->weight = std::clamp(weight, 0, LANGUAGE_WEIGHT_MAX);
        update_language_totals();
    }
}

void GEOGRAPHIC_BASE::replace_language(int32_t old_id, int32_t new_id)
{
    // Renaming to a language already in the mix would leave two entries with one id.
    if (find_language(new_id))
        return;
    if (LANGUAGE_ENTRY* entry = find_language(old_id))
        entry->language_id = new_id;
}

bool GEOGRAPHIC_BASE::has_language(int32_t language_id) const
{
    return find_language(language_id) != nullptr;
}

int32_t GEOGRAPHIC_BASE::language_count() const
{
    return languages ? int32_t(languages->items.size()) : 0;
}

int32_t GEOGRAPHIC_BASE::language_at(int32_t index) const
{
    if (index < 0 || index >= language_count())
        return 0;
    return languages->items[std::size_t(index)].language_id;
}

int32_t GEOGRAPHIC_BASE::language_weight_at(int32_t index) const
{
    if (index < 0 || index >= language_count())
        return 0;
    return languages->items[std::size_t(index)].weight;
}

int32_t GEOGRAPHIC_BASE::main_language_id() const
{
    return languages ? languages->main_language_id : 0;
}

int32_t GEOGRAPHIC_BASE::random_language() const
{
    if (!languages)
        return 0;
    const int32_t total = languages->total;
    // Each language is drawn in proportion to its weight. With weights 30, 50 and 20 the total is
    // 100, and a target from 31 to 80 gives the second. If all weights are 0 the target is 0 and
    // the first entry is returned.
    const int32_t target = total > 0 ? random_1_to_n(total) : 0;
    int64_t sum = 0;
    for (const LANGUAGE_ENTRY& entry : languages->items) {
        sum += entry.weight;
        if (sum >= target)
            return entry.language_id;
    }
    return 0;
}

void GEOGRAPHIC_BASE::copy_languages_from(const GEOGRAPHIC_BASE* source)
{
    // Deleting the languages first would destroy the source when an object is copied onto itself.
    if (source == this)
        return;
    delete_languages();
    if (!source || !source->languages)
        return;
    for (const LANGUAGE_ENTRY& entry : source->languages->items)
        set_language_weight(entry.language_id, entry.weight);
    // Comes last, as the language has to be in the new mix before it can be chosen.
    set_main_language(source->languages->main_language_id);
}

void GEOGRAPHIC_BASE::delete_languages()
{
    delete languages;
    // The null marks the mix as absent for the other methods and keeps the destructor from
    // deleting it twice.
    languages = nullptr;
}

// ---- Ethnic mix ---------------------------------------------------------------

void GEOGRAPHIC_BASE::set_ethnic_share(int32_t category, int32_t share)
{
    for (ETHNIC_SHARE& pair : ethnic_mix) {
        if (pair.category == category) {
            pair.share = share;
            return;
        }
    }
    ethnic_mix.push_back({category, share});
}

void GEOGRAPHIC_BASE::update_ethnic_share(int32_t category, int32_t share)
{
    // Changes a category that is present and, unlike set_ethnic_share, adds nothing when it is
    // missing.
    for (ETHNIC_SHARE& pair : ethnic_mix)
        if (pair.category == category)
            pair.share = share;
}

int32_t GEOGRAPHIC_BASE::get_ethnic_share(int32_t category) const
{
    for (const ETHNIC_SHARE& pair : ethnic_mix)
        if (pair.category == category)
            return pair.share;
    return 0;
}

void GEOGRAPHIC_BASE::clear_ethnic_mix()
{
    ethnic_mix.clear();
}

void GEOGRAPHIC_BASE::copy_ethnic_mix_from(const GEOGRAPHIC_BASE* source)
{
    if (source == this)
        return;
    clear_ethnic_mix();
    if (source)
        ethnic_mix = source->ethnic_mix;
}

// ---- Time zone ------------------------------------------------------------------

void GEOGRAPHIC_BASE::set_time_zone(float hours)
{
    // Hours outside the range, such as 15, are replaced by the marker instead of being moved to
    // the nearest limit.
    time_zone = valid_time_zone(hours) ? hours : TIME_ZONE_NOT_SET;
}

bool GEOGRAPHIC_BASE::has_valid_time_zone() const
{
    return valid_time_zone(time_zone);
}
