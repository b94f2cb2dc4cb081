#include "model/text/storyline_triggers.h"

#include "model/database/database.h"
#include "model/text/storyline_engine.h"

STORYLINE_TRIGGER_OBSERVER storyline_trigger_observer = nullptr;

int32_t morale_fall_trigger(int32_t before, int32_t after)
{
    constexpr int32_t UNHAPPY_LINE = 30;
    constexpr int32_t ANGRY_LINE = 10;
    if (before > UNHAPPY_LINE && after < UNHAPPY_LINE)
        return TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY;
    if (before > ANGRY_LINE && after < ANGRY_LINE)
        return TRIGGER_PLAYER_MORALE_DECREASES_TO_ANGRY;
    return 0;
}

bool trigger_storyline_event(int32_t event, DATABASE* database, LEAGUE* league, void* object1,
                             int32_t type1, void*, int32_t, void*, int32_t)
{
    if (database == nullptr || !database->storylines_enabled || database->storyline_engine == nullptr)
        return false;
    if (!database->storyline_engine->enabled)
        return false;
    if (storyline_trigger_observer != nullptr)
        storyline_trigger_observer(event, league, object1, type1);
    // Choosing and starting a storyline for the event comes with the
    // storyline reader; until then no storyline starts.
    return false;
}
