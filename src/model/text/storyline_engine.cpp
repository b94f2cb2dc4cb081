/*
 * Holds the storylines and ongoing stories of one database, the event frequencies and counters,
 * and the message being built. For a story step the data sources are copied into the actor table
 * by rebuild_actors, and the text category expands article texts over that table. The current
 * message is shared state that outlasts a step, so clear_message has to run before the next one is
 * filled. Sorting by usage sets the order in which storylines and articles are tried.
 */
#include "model/text/storyline_engine.h"

#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/text_engine.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

namespace {

// The list stores untyped pointers; the cast is needed for the destructor to run.
void delete_story(void* item)
{
    delete static_cast<ONGOING_STORY*>(item);
}

void delete_storyline(void* item)
{
    delete static_cast<STORYLINE*>(item);
}

// Stable by usage; then every run of equal counts is shuffled, so records
// of equal use are tried in a new order after each sort. (A comparator that
// answered ties by a coin would not be an ordering at all.)
template <class RECORD>
void sort_by_usage(PTRARRAY* list)
{
    // Compares instead of subtracting, because the difference of two unsigned counts has no usable
    // sign.
    list->sort([](const void* a, const void* b, void*) {
        uint32_t left = static_cast<const RECORD*>(a)->usage_count;
        uint32_t right = static_cast<const RECORD*>(b)->usage_count;
        return left < right ? -1 : left > right ? 1 : 0;
    });
    int32_t start = 0;
    // With counts 0 0 0 2 5 5 the runs are entries 0..2, 3 and 4..5; a run of one passes the
    // shuffle untouched.
    while (start < list->count) {
        int32_t end = start + 1;
        const uint32_t usage = static_cast<RECORD*>(list->data[start])->usage_count;
        while (end < list->count && static_cast<RECORD*>(list->data[end])->usage_count == usage)
            ++end;
        // Swaps from the end of the run with a random entry at or before it, never reaching
        // outside the run, so the order by usage holds.
        for (int32_t i = end - 1; i > start; --i) {
            int32_t j = start + rand_in_range(0, i - start);
            void* swapped = list->data[i];
            list->data[i] = list->data[j];
            list->data[j] = swapped;
        }
        start = end;
    }
}

}  // namespace

// The delete callbacks are set before anything can be added. The text category points at this
// engine's own actor table, so it must not outlive the engine.
STORYLINE_ENGINE::STORYLINE_ENGINE(DATABASE* owner, STORYLINE_FETCH_CALLBACK callback)
    : fetch_callback(callback), database(owner)
{
    storylines.delete_callback = delete_storyline;
    ongoing.delete_callback = delete_story;
    for (int32_t& frequency : event_frequency)
        frequency = DEFAULT_EVENT_FREQUENCY;
    clear_data_sources(sources);
    actors.clear();
    text_category = new TEXT_CATEGORY(0);
    text_category->actors = &actors;
}

STORYLINE_ENGINE::~STORYLINE_ENGINE()
{
    storylines.clear();
    ongoing.clear();
    delete text_category;
}

// The sources and the actor table stay as they are. The person, team and league must become null,
// since prepare_article_texts fills them only when they are empty.
void STORYLINE_ENGINE::clear_message()
{
    effects = nullptr;
    storyline_id.empty();
    subject.empty();
    text.empty();
    story_id = -1;
    is_question = 0;
    person = nullptr;
    team = nullptr;
    league = nullptr;
    in_game_message = 1;
}

// Copies the pointers, so it must run again after the sources change; entries past the shorter of
// the two tables stay cleared.
void STORYLINE_ENGINE::rebuild_actors()
{
    actors.clear();
    for (int i = 0; i < STORY_SOURCE_COUNT && i < TEXT_ACTOR_COUNT; ++i) {
        actors.entries[i].object = sources[i].object;
        actors.entries[i].kind = object_kind_of_type(sources[i].type);
        actors.entries[i].id = sources[i].object_id;
    }
}

void STORYLINE_ENGINE::count_event(int32_t kind, int32_t event)
{
    if (kind >= 0 && kind < EVENT_COUNTER_KINDS && event >= 0 && event < TRIGGER_FREQUENCY_COUNT)
        saturating_increment(&event_counters[kind][event]);
}

void STORYLINE_ENGINE::reset()
{
    add_to_log_file("STORYLINE_ENGINE::reset", "Closing storylines and ongoing stories objects");
    delete_storylines();
    delete_ongoing_stories();
}

void STORYLINE_ENGINE::delete_storylines()
{
    storylines.clear();
    // Keeps a later save from writing the emptied list over storylines.dat.
    storylines_loaded = 0;
}

// The last story id is not reset, so numbering can go on from there.
void STORYLINE_ENGINE::delete_ongoing_stories()
{
    ongoing.clear();
}

bool STORYLINE_ENGINE::add_ongoing_story(ONGOING_STORY* story)
{
    return story && ongoing.add(story);
}

ONGOING_STORY* STORYLINE_ENGINE::find_ongoing_story(int32_t story_id) const
{
    for (int32_t i = 0; i < ongoing.count; ++i) {
        auto* story = static_cast<ONGOING_STORY*>(ongoing.get(i));
        if (story && story->id == story_id)
            return story;
    }
    return nullptr;
}

int32_t STORYLINE_ENGINE::count_unfinished_stories() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < ongoing.count; ++i) {
        auto* story = static_cast<ONGOING_STORY*>(ongoing.get(i));
        if (story && !story->finished)
            ++count;
    }
    return count;
}

STORYLINE* STORYLINE_ENGINE::storyline_at(int32_t index) const
{
    return static_cast<STORYLINE*>(storylines.get(index));
}

void sort_articles_by_usage(STORYLINE* storyline)
{
    sort_by_usage<STORYLINE_ARTICLE>(&storyline->articles);
}

// The article order matters beyond the choice of articles: list_reply_options offers its replies
// in it.
void STORYLINE_ENGINE::sort_storylines_by_usage()
{
    sort_by_usage<STORYLINE>(&storylines);
    for (int32_t i = 0; i < storylines.count; ++i)
        sort_articles_by_usage(storyline_at(i));
}

void STORYLINE_ENGINE::set_event_frequency(int32_t event, int32_t frequency)
{
    // A chance out of 10000: anything outside 0..9999, from storylines.dat or
    // from an import alike, takes the default.
    if (frequency < 0 || frequency >= EVENT_FREQUENCY_LIMIT)
        frequency = DEFAULT_EVENT_FREQUENCY;
    if (event >= 0 && event < TRIGGER_FREQUENCY_COUNT)
        event_frequency[event] = frequency;
}

void STORYLINE_ENGINE::clear_import_counters()
{
    new_storylines = new_articles = replaced_storylines = replaced_articles = 0;
}
