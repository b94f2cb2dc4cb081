/*
 * Keeps a storyline's record: its owned lists, the lookups over them, and its reading and writing
 * on a data device. The reader follows storyline_record_version, which has to be set before a
 * record is read, while the writer produces the newest layout alone. Counts from the data are
 * checked against the bytes left before a loop relies on them, and a failed read leaves a partly
 * filled storyline for its destructor to free. The free functions at the end search an engine's
 * storylines by id.
 */
#include "model/text/storyline.h"

#include <cstring>

#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"

int32_t storyline_record_version = STORYLINE_RECORD_VERSION;

namespace {

// The arrays hold void pointers, so the cast back to the real type is what makes delete run the
// right destructor.
void delete_data_object(void* item)
{
    delete static_cast<STORYLINE_DATA_OBJECT*>(item);
}

void delete_article(void* item)
{
    delete static_cast<STORYLINE_ARTICLE*>(item);
}

// A count read from the data: false, with the error flag set, when it is
// negative or more than the bytes left could hold at item_size bytes each.
bool read_checked_count(DATA_DEVICE* device, int32_t item_size, int32_t* count)
{
    if (!read_long(device, count))
        return false;
    // Dividing the bytes left avoids the overflow that count times item_size could cause: with 100
    // bytes left and 9 per item, 11 passes and 12 is refused.
    if (*count < 0 || *count > device->remaining() / item_size) {
        device->error = 1;
        return false;
    }
    return true;
}

}  // namespace

void saturating_increment(uint32_t* counter)
{
    if (*counter < UINT32_MAX)
        ++*counter;
}

void saturating_increment(int32_t* counter)
{
    if (*counter < INT32_MAX)
        ++*counter;
}

STORYLINE_DATA_OBJECT::STORYLINE_DATA_OBJECT()
{
    own_storyline_conditions(&conditions);
}

STORYLINE_DATA_OBJECT::~STORYLINE_DATA_OBJECT()
{
    conditions.clear();
}

STORYLINE::STORYLINE()
{
    data_objects.delete_callback = delete_data_object;
    own_storyline_conditions(&conditions);
    articles.delete_callback = delete_article;
}

STORYLINE::~STORYLINE()
{
    articles.clear();
    conditions.clear();
    data_objects.clear();
}

bool STORYLINE::has_trigger_event(int32_t event) const
{
    // A random storyline has an empty list, so it answers false to 0 and to any other event.
    if (event == 0)
        return !trigger_events.empty();
    for (int32_t trigger : trigger_events) {
        if (trigger == event)
            return true;
    }
    return false;
}

STORYLINE_ARTICLE* STORYLINE::article_at(int32_t index) const
{
    return static_cast<STORYLINE_ARTICLE*>(articles.get(index));
}

STORYLINE_DATA_OBJECT* STORYLINE::data_object_at(int32_t index) const
{
    return static_cast<STORYLINE_DATA_OBJECT*>(data_objects.get(index));
}

// When an id occurs twice the first in the current order wins, and that order can change as
// articles are sorted by usage.
STORYLINE_ARTICLE* STORYLINE::find_article(int32_t article_id) const
{
    for (int32_t i = 0; i < articles.count; ++i) {
        STORYLINE_ARTICLE* article = article_at(i);
        if (article && article->id == article_id)
            return article;
    }
    return nullptr;
}

bool STORYLINE::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = storyline_record_version;
    if (version < STORYLINE_OLDEST_READ_VERSION) {
        device->error = 1;
        return false;
    }
    uint8_t flag = 0;
    if (!id.get_from_data_device(device) || !read_char(device, &flag) || !read_long(device, &random_frequency) ||
        !read_ulong(device, &usage_count) || !read_ulong(device, &injury_count))
        return false;
    // The flag is taken over once the whole group has been read, so a failure above leaves
    // disabled as it was.
    disabled = flag;
    if (version >= 8 && !read_ulong(device, &suspension_count))
        return false;
    if (!read_ulong(device, &cei_count) || !last_used.get_from_data_device(device))
        return false;
    int32_t count = 0;
    if (!read_checked_count(device, 4, &count))
        return false;
    trigger_events.clear();
    for (int32_t i = 0; i < count; ++i) {
        int32_t event = 0;
        if (!read_long(device, &event))
            return false;
        trigger_events.push_back(event);
    }
    // The smallest entry is a 4-byte type, the main-actor byte of layout 9 and 4 bytes for its
    // conditions, which makes 9, or 8 without the byte.
    if (!read_checked_count(device, version >= 9 ? 9 : 8, &count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* object = new STORYLINE_DATA_OBJECT();
        // Added before its fields are read, so a failed read leaves the object to the list, which
        // frees it.
        data_objects.add(object);
        if (!read_long(device, &object->type))
            return false;
        if (version >= 9 && !read_char(device, &object->main_actor))
            return false;
        if (!read_storyline_conditions(device, &object->conditions))
            return false;
    }
    if (!read_storyline_conditions(device, &conditions))
        return false;
    if (!read_checked_count(device, 1, &count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* article = new STORYLINE_ARTICLE();
        // An article joins the list after a complete read; until then nothing owns it, so a
        // failure has to delete it here.
        if (!article->get_from_data_device(device)) {
            delete article;
            device->error = 1;
            return false;
        }
        articles.add(article);
    }
    return true;
}

bool STORYLINE::put_to_data_device(DATA_DEVICE* device)
{
    // The parts are chained with &&, so nothing more is written after the first failure.
    bool written = id.put_to_data_device(device) && write_char(device, disabled) &&
                   write_long(device, random_frequency) && write_ulong(device, usage_count) &&
                   write_ulong(device, injury_count) && write_ulong(device, suspension_count) &&
                   write_ulong(device, cei_count) && last_used.put_to_data_device(device) &&
                   write_long(device, static_cast<int32_t>(trigger_events.size()));
    for (int32_t event : trigger_events)
        written = written && write_long(device, event);
    written = written && write_long(device, data_objects.count);
    // The count just written includes each slot, so the list must hold no null entries here.
    for (int32_t i = 0; written && i < data_objects.count; ++i) {
        STORYLINE_DATA_OBJECT* object = data_object_at(i);
        written = write_long(device, object->type) && write_char(device, object->main_actor) &&
                  write_storyline_conditions(device, &object->conditions);
    }
    written = written && write_storyline_conditions(device, &conditions) && write_long(device, articles.count);
    for (int32_t i = 0; written && i < articles.count; ++i)
        written = article_at(i)->put_to_data_device(device);
    return written;
}

STORYLINE* find_storyline(const STORYLINE_ENGINE* engine, const char* id)
{
    if (!engine || !id)
        return nullptr;
    for (int32_t i = 0; i < engine->storylines.count; ++i) {
        auto* storyline = static_cast<STORYLINE*>(engine->storylines.get(i));
        if (storyline && std::strcmp(storyline->id.c_str(), id) == 0)
            return storyline;
    }
    return nullptr;
}

STORYLINE_ARTICLE* find_storyline_article_by_id(const STORYLINE_ENGINE* engine, const char* storyline_id,
                                                int32_t article_id)
{
    STORYLINE* storyline = find_storyline(engine, storyline_id);
    return storyline ? storyline->find_article(article_id) : nullptr;
}

int compare_storyline_ids(const STORYLINE* a, const STORYLINE* b)
{
    // Capitals sort before small letters: "Zeal" comes before "army", because 90 is less than 97.
    return std::strcmp(a->id.c_str(), b->id.c_str());
}
