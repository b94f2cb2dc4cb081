#pragma once
// The storylines of a league and their files, and the daily storyline work
// of the day loop: random starts, the ongoing stories that fall due, and the
// article each produces.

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

// The storylines of the league from storylines.dat, or, when it holds none,
// imported from the storyline XML of "$MYCUSTDATA/storylines" and written
// at once; then checked and sorted by usage. Nothing is read while
// storylines are switched off. A damaged file fails the load and is left as
// it was; a file of the oldest layouts is kept as "storylines.dat.old".
bool load_storylines(DATABASE* database);
// storylines.dat: the storylines that are not disabled and the event
// frequencies. A game whose storylines were never read keeps its file.
bool save_storylines(DATABASE* database);
// The ongoing stories of an old save's ongoingstories.dat; a missing file
// is no failure.
bool load_ongoing_stories(DATABASE* database);
