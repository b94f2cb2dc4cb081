#include "model/text/storylines.h"

bool start_random_storyline(LEAGUE* league, DATABASE* database)
{
    // Picks a storyline without a trigger event for the league once the
    // storyline reader provides storylines; none start before.
    (void)league;
    (void)database;
    return false;
}

bool process_due_ongoing_stories(DATABASE* database)
{
    // Sends the next article of a story whose due date has come once
    // articles can be read; until then no story advances.
    (void)database;
    return false;
}

void apply_storyline_effects(DATABASE* database)
{
    // Applies the effect block of the current article (injuries, morale)
    // once articles can be read.
    (void)database;
}

void create_storyline_msg(DATABASE* database)
{
    // Mails the current article once articles can be read.
    (void)database;
}
