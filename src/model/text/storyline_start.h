#pragma once
// The storyline engine at work: choosing a storyline for an event, starting
// it with its first article, and carrying the ongoing stories on, by their
// due dates or by the human's reply to a question.

#include <cstdint>

class CALENDAR_DATE;
class DATABASE;
class LEAGUE;
class ONGOING_STORY;
class STORYLINE;
class STORYLINE_ENGINE;
struct STORYLINE_DATA_SOURCE;

// With storylines on: the event's start for the league and up to three more
// actors (type 0 for none). True when an article was sent; its effects are
// applied and its message written.
bool start_storyline_for_event(DATABASE* database, int32_t event, LEAGUE* league, void* object1 = nullptr,
                               int32_t type1 = 0, void* object2 = nullptr, int32_t type2 = 0,
                               void* object3 = nullptr, int32_t type3 = 0);
// The start itself over the ten given actors (entry 0 the league with type
// LEAGUE): a storyline chosen, its first article prepared as the current
// message and, when more articles follow, an ongoing story kept. True when
// a first article was found.
bool start_storyline(STORYLINE_ENGINE* engine, int32_t event, const CALENDAR_DATE& today,
                     const STORYLINE_DATA_SOURCE* given);
// The storyline the event starts, its actors cast into the engine's table;
// null when none fits.
STORYLINE* choose_storyline(int32_t event, STORYLINE_ENGINE* engine);
// One due story advanced (list order, the first step that succeeds); true
// when one was.
bool process_due_ongoing_stories(STORYLINE_ENGINE* engine, const CALENDAR_DATE& today);
// The story's next article (-1: the one it is scheduled for) as the current
// message; the story is scheduled, set to await a reply or finished. False,
// with the story left as it was, when the storyline or article is gone.
bool proceed_ongoing_story(int32_t article_id, STORYLINE_ENGINE* engine, ONGOING_STORY* story,
                           const CALENDAR_DATE& today);
// The human's reply to a question: the chosen successor is sent next. The
// caller applies the effects and writes the message after true.
bool reply_to_ongoing_story(STORYLINE_ENGINE* engine, ONGOING_STORY* story, const CALENDAR_DATE& today,
                            int32_t article_id);
// Unfinished stories, of the storyline only when an id is given.
int32_t count_ongoing_stories(const char* storyline_id, const STORYLINE_ENGINE* engine);

// ---- Test tools of the storyline list and the database information page.
// The storyline list's start of the chosen storyline for the main league.
// Ignoring conditions, a start that fails is tried once more with the
// database's ignore flag set, and the flag is cleared again; the forced
// storyline is cleared either way.
enum STORYLINE_START_RESULT : int32_t {
    STORYLINE_STARTED = 0,
    STORYLINE_STARTED_IGNORING_CONDITIONS,
    STORYLINE_NOT_STARTED,
    STORYLINE_NOT_STARTED_IGNORING_CONDITIONS,
    STORYLINE_NOT_STARTABLE,  // no engine, no storyline or no main league
};
STORYLINE_START_RESULT start_chosen_storyline(DATABASE* database, STORYLINE* storyline, bool ignore_conditions);
// The ignore flag cleared: storylines start only when their conditions hold.
void end_ignoring_storyline_conditions(DATABASE* database);
// Every storyline (only the one of that id when given) started in turn as
// the forced storyline for the database's main league; with run, the
// ongoing stories are run to their end before the first start and after
// every one. The number of starts.
int32_t force_start_storylines(DATABASE* database, bool run, const char* storyline_id);
// From the world's date on, a private day after day: every due story's
// steps with their effects and messages, while some story is neither
// finished nor awaiting a reply (at most ten years of days). The number of
// steps.
int32_t run_ongoing_stories_to_end(DATABASE* database);
// The unfinished stories; with the trace on, a line for each.
int32_t list_ongoing(DATABASE* database);
