#include "model/text/storylines.h"

bool start_random_storyline(LEAGUE*, DATABASE*)
{
    // Picks a storyline without a trigger event for the league once the
    // storyline reader provides storylines; none start before.
    return false;
}

bool process_due_ongoing_stories(DATABASE*)
{
    // Sends the next article of a story whose due date has come once
    // articles can be read; until then no story advances.
    return false;
}

void apply_storyline_effects(DATABASE*)
{
    // Applies the effect block of the current article (injuries, morale)
    // once articles can be read.
}

void create_storyline_msg(DATABASE*)
{
    // Mails the current article once articles can be read.
}

bool load_storylines(DATABASE*)
{
    return true;
}

bool load_ongoing_stories(DATABASE*)
{
    return true;
}
