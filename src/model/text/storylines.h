#pragma once
// The daily storyline work of the day loop: random starts, the ongoing
// stories that fall due, and the article each produces.

class DATABASE;
class LEAGUE;

// Starts a storyline without a trigger event for the league; true when an
// article was sent.
bool start_random_storyline(LEAGUE* league, DATABASE* database);
// Advances one ongoing story whose date has come; true when one advanced
// (the caller then applies its effects and sends its message, and asks again).
bool process_due_ongoing_stories(DATABASE* database);
// Applies the effects of the current storyline article (injuries, morale, ...).
void apply_storyline_effects(DATABASE* database);
// Turns the current storyline article into a message.
void create_storyline_msg(DATABASE* database);

// Least version: the storylines of the game (storylines.dat, or the
// storyline XML), and the ongoing stories of an old save's
// ongoingstories.dat. The storyline files are not read yet; nothing changes
// and both report success so the load goes on.
bool load_storylines(DATABASE* database);
bool load_ongoing_stories(DATABASE* database);
