#include "model/text/storyline_engine.h"

#include "model/text/ongoing_story.h"
#include "platform/log_file.h"

namespace {

void delete_story(void* item)
{
    delete static_cast<ONGOING_STORY*>(item);
}

}  // namespace

STORYLINE_ENGINE::STORYLINE_ENGINE(DATABASE* owner, STORYLINE_FETCH_CALLBACK callback)
    : fetch_callback(callback), database(owner)
{
    ongoing.delete_callback = delete_story;
}

STORYLINE_ENGINE::~STORYLINE_ENGINE()
{
    ongoing.clear();
}

void STORYLINE_ENGINE::reset()
{
    add_to_log_file("STORYLINE_ENGINE::reset", "Closing storylines and ongoing stories objects");
    delete_ongoing_stories();
}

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

void trigger_storyline_event(int32_t, LEAGUE*, TEAM*) {}
