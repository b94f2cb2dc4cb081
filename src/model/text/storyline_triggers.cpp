#include "model/text/storyline_triggers.h"

#include "model/database/database.h"
#include "model/text/storyline_engine.h"

STORYLINE_TRIGGER_OBSERVER storyline_trigger_observer = nullptr;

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
