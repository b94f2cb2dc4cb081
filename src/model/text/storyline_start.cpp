/*
 * Picks a storyline for a game event, sends its first article and moves the stories that result
 * on, step by step, until nothing follows. A start copies the actors into the engine's source
 * table, chooses a storyline against that table, prepares an article as the engine's current
 * message and keeps an ongoing story only when a next article is scheduled. Later steps copy the
 * story's saved actors back into the same table. The engine holds one message at a time, so its
 * effects must be applied and its letter written before the next start or step clears it.
 */
#include "model/text/storyline_start.h"

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_conditions.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_messages.h"
#include "model/text/storylines.h"
#include "model/text/storyline_triggers.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

namespace {

constexpr int32_t LAST_COUNTED_EVENT = 95;  // events above have no frequency test
// The draw runs from 1 to this, and a frequency passes when it is not below the draw: 2500 passes
// one time in four, 10000 every time, 0 not at all.
constexpr int32_t CHOICE_DRAW_TOP = 10000;
// A story whose next article is gone never advances: the run to the end
// gives up after this many days.
constexpr int32_t RUN_TO_END_DAY_LIMIT = 3650;

bool switched_on(const DATABASE* database)
{
    return database && database->storylines_enabled && database->storyline_engine;
}

// An injury, a suspension or a career-ending injury the article's effects
// bring count for its storyline.
void count_article_use(STORYLINE* storyline, STORYLINE_ARTICLE* article)
{
    saturating_increment(&article->usage_count);
    saturating_increment(&article->runtime_usage);
    const STORYLINE_EFFECTS* effects = article->effects;
    if (!effects)
        return;
    // The three effects are tested one by one, so an article that brings both an injury and a
    // suspension raises both pairs of counts.
    if (effects->injury) {
        saturating_increment(&storyline->injury_count);
        saturating_increment(&storyline->runtime_injuries);
    }
    if (effects->suspension) {
        saturating_increment(&storyline->suspension_count);
        saturating_increment(&storyline->runtime_suspensions);
    }
    if (effects->cei) {
        saturating_increment(&storyline->cei_count);
        saturating_increment(&storyline->runtime_ceis);
    }
}

// Lends the engine's source table to the storyline for the time of its condition checks; a null
// engine takes it back. Each path that lends it has to take it back, or the storyline keeps a
// pointer into the engine's table and the null test in pick_next_article no longer stops a call
// made outside a step.
void point_at_tables(STORYLINE* storyline, STORYLINE_ENGINE* engine)
{
    storyline->sources = engine ? engine->sources : nullptr;
}

// After the article: a question waits for the reply; else the next article
// is scheduled after its wait. False, with the story untouched, when
// nothing follows.
bool schedule_next(STORYLINE* storyline, const STORYLINE_ARTICLE* article, ONGOING_STORY* story,
                   const CALENDAR_DATE& today)
{
    // A question picks no successor here, since the reply decides which one follows. Both cases
    // are settled before the first write to the story, which is what leaves it untouched on false.
    const STORYLINE_ARTICLE* next = article->is_question ? nullptr : storyline->pick_next_article(article->id);
    if (!article->is_question && !next)
        return false;
    story->last_article = article->id;
    story->last_date = today;
    if (article->is_question) {
        story->awaiting_reply = 1;
        // It is awaiting_reply, not the unset date, that keeps the story out of the day loop: the
        // loop skips such a story before it compares dates.
        story->next_article = -1;
        story->due_date = CALENDAR_DATE();
        return true;
    }
    story->awaiting_reply = 0;
    story->next_article = next->id;
    story->due_date = today;
    // The wait belongs to the article to come, not to the one just sent. With a wait of 2 to 4
    // days on the next article, a story stepped on day 10 is due between day 12 and day 14. The
    // count starts at the day of this step, so a late step moves the later dates too.
    story->due_date.add_days(rand_in_range(next->wait_days_min, next->wait_days_max));
    // A variant once drawn is kept for the whole story, so later articles match the earlier ones.
    // One is drawn here only when no article so far had variants.
    if (story->variant < 0 && next->has_variants)
        story->variant = pick_text_variant(next);
    return true;
}

void trace_article(const char* name, const STORYLINE_ENGINE* engine, const CALENDAR_DATE& today)
{
    if (!gs_sl_trace_mode)
        return;
    // Reads the engine's current message, so it belongs after prepare_article_texts and before the
    // next clear_message.
    std::string line = "(" + std::string(engine->storyline_id.c_str()) + ") " + engine->subject.c_str() + " - " +
                       engine->text.c_str();
    sl_trace(&today, name, line.c_str());
}

}  // namespace

STORYLINE_ARTICLE* STORYLINE::pick_next_article(int32_t previous_id)
{
    // The conditions are tested on the actors in this table, so without it the answer is null even
    // where an article would fit. Callers run point_at_tables first.
    if (!sources)
        return nullptr;
    for (int32_t i = 0; i < articles.count; ++i) {
        STORYLINE_ARTICLE* article = article_at(i);
        if (!article)
            continue;
        // A negative id asks for an opening article, one without predecessors. With article 1
        // opening and articles 2 and 3 both after it, -1 can give only 1, while 1 gives 2 or 3,
        // whichever comes first in the list with its conditions met.
        const bool candidate = previous_id < 0 ? article->previous_ids.empty() : article->has_previous(previous_id);
        if (candidate && check_article_conditions(this, &article->last_used, &article->conditions))
            return article;
    }
    return nullptr;
}

bool start_storyline_for_event(DATABASE* database, int32_t event, LEAGUE* league, void* object1, int32_t type1,
                               void* object2, int32_t type2, void* object3, int32_t type3)
{
    if (!switched_on(database) || !database->world)
        return false;
    STORYLINE_ENGINE* engine = database->storyline_engine;
    STORYLINE_DATA_SOURCE given[STORY_SOURCE_COUNT];
    clear_data_sources(given);
    void* objects[] = {league, object1, object2, object3};
    const int32_t types[] = {league ? static_cast<int32_t>(DATA_OBJECT_LEAGUE) : 0, type1, type2, type3};
    for (int i = 0; i < 4; ++i) {
        // Object and type are kept only as a pair: a type without an object, or an object with
        // type 0, leaves the entry empty. A null league thus gives an empty entry 0, which
        // choose_storyline turns away.
        given[i].object = types[i] ? objects[i] : nullptr;
        given[i].type = objects[i] ? types[i] : 0;
        given[i].object_id = source_object_id(given[i].type, given[i].object);
    }
    const CALENDAR_DATE today = database->world->current_date;
    if (!start_storyline(engine, event, today, given))
        return false;
    trace_article("start_storyline", engine, today);
    apply_storyline_effects(database);
    create_storyline_msg(database);
    return true;
}

bool start_storyline(STORYLINE_ENGINE* engine, int32_t event, const CALENDAR_DATE& today,
                     const STORYLINE_DATA_SOURCE* given)
{
    if (!engine || !engine->enabled)
        return false;
    engine->count_event(EVENT_CALLED, event);
    engine->clear_message();
    storyline_today = today;
    // The ids are worked out again from the objects, so object_id values set by the caller have no
    // influence.
    for (int i = 0; i < STORY_SOURCE_COUNT; ++i) {
        engine->sources[i] = given[i];
        engine->sources[i].object_id = source_object_id(given[i].type, given[i].object);
    }
    engine->rebuild_actors();
    // A league with use_historical_transactions set starts no storyline. This return, like the one
    // for a disabled engine, comes before forced_storyline is cleared, so code that forces a
    // storyline has to clear it itself afterwards.
    const STORYLINE_DATA_SOURCE& first = engine->sources[0];
    if (first.type == DATA_OBJECT_LEAGUE && first.object &&
        static_cast<const LEAGUE*>(first.object)->use_historical_transactions)
        return false;

    STORYLINE* storyline = choose_storyline(event, engine);
    // A forced storyline is good for one choice, whether it was taken or not.
    engine->forced_storyline = nullptr;
    if (!storyline)
        return false;
    point_at_tables(storyline, engine);
    STORYLINE_ARTICLE* article = storyline->pick_next_article(-1);
    if (!article) {
        // Nothing has been counted as used yet, so a storyline without a fitting opening article
        // keeps its usage counts and its last_used date.
        point_at_tables(storyline, nullptr);
        return false;
    }
    engine->count_event(EVENT_FOUND_ARTICLE, event);
    storyline->last_used = today;
    saturating_increment(&storyline->usage_count);
    saturating_increment(&storyline->runtime_usage);
    count_article_use(storyline, article);

    int32_t variant = article->has_variants ? pick_text_variant(article) : -1;
    // The number is used up only when the story is kept: with last_story_id at 7, a start with a
    // successor takes 8, and one without leaves 8 for the next start.
    const int32_t new_id = engine->last_story_id + 1;
    prepare_article_texts(article, engine, storyline, variant);

    auto* story = new ONGOING_STORY();
    story->variant = variant;
    if (schedule_next(storyline, article, story, today)) {
        story->id = new_id;
        engine->last_story_id = new_id;
        engine->story_id = new_id;
        story->storyline_id = storyline->id;
        for (int i = 0; i < STORY_SOURCE_COUNT; ++i)
            story->sources[i] = engine->sources[i];
        engine->add_ongoing_story(story);
    } else {
        delete story;
    }
    if (gs_trace_mode) {
        const std::string line = "Storyline started. ID: \"" + std::string(storyline->id.c_str()) +
                                 "\" - total_usage_counter: " + std::to_string(storyline->usage_count);
        add_to_log_file("start_storyline", line.c_str());
    }
    // Comes after the usage count has gone up. It reorders engine->storylines, so no caller may
    // walk that list by index across a start.
    engine->sort_storylines_by_usage();
    point_at_tables(storyline, nullptr);
    return true;
}

STORYLINE* choose_storyline(int32_t event, STORYLINE_ENGINE* engine)
{
    if (!engine || !engine->enabled)
        return nullptr;
    // One draw serves the event's frequency and each storyline's own. With a draw of 4000, an
    // event at 6000 goes on, a storyline at 5000 is tried and one at 3000 is passed over.
    const int32_t r = rand_1_to_n(CHOICE_DRAW_TOP);
    // Event 0 and the events above LAST_COUNTED_EVENT skip this test. The comparison with
    // TRIGGER_FREQUENCY_COUNT guards the index into event_frequency.
    if (event >= 1 && event <= LAST_COUNTED_EVENT && event < TRIGGER_FREQUENCY_COUNT &&
        engine->event_frequency[event] < r) {
        engine->count_event(EVENT_FAILED_FREQUENCY, event);
        return nullptr;
    }
    const STORYLINE_DATA_SOURCE& first = engine->sources[0];
    if (first.type != DATA_OBJECT_LEAGUE || !first.object) {
        engine->count_event(EVENT_HAD_NO_LEAGUE, event);
        return nullptr;
    }
    DATABASE* database = engine->database;
    STORYLINE* chosen = nullptr;
    // A forced storyline skips its triggers, its own frequency and its calls count, but not the
    // league test above. With relaxed set its conditions are skipped too, and a failed cast is
    // tried once more with the callback's last argument true.
    if (STORYLINE* forced = engine->forced_storyline) {
        point_at_tables(forced, engine);
        if (!engine->relaxed && !check_storyline_conditions(forced, &forced->last_used, &forced->conditions)) {
            engine->count_event(EVENT_FAILED_CONDITIONS, event);
        } else if (engine->fetch_callback &&
                   !engine->fetch_callback(database, forced, engine->sources, false) &&
                   !(engine->relaxed && engine->fetch_callback(database, forced, engine->sources, true))) {
            engine->count_event(EVENT_FAILED_ACTORS, event);
        } else {
            chosen = forced;
        }
        point_at_tables(forced, nullptr);
    } else {
        // The first storyline to pass every test wins, so the order left by
        // sort_storylines_by_usage matters.
        for (int32_t i = 0; i < engine->storylines.count && !chosen; ++i) {
            STORYLINE* storyline = engine->storyline_at(i);
            // A random start (event 0) is for the storylines without triggers.
            if (!storyline || (event == 0 ? !storyline->trigger_events.empty() : !storyline->has_trigger_event(event)))
                continue;
            // Counted before the frequency test: calls tells how often the storyline was up for an
            // event, not how often its conditions were tested.
            saturating_increment(&storyline->calls);
            if (storyline->random_frequency < r)
                continue;
            point_at_tables(storyline, engine);
            if (!check_storyline_conditions(storyline, &storyline->last_used, &storyline->conditions))
                engine->count_event(EVENT_FAILED_CONDITIONS, event);
            else if (engine->fetch_callback && !engine->fetch_callback(database, storyline, engine->sources, false))
                engine->count_event(EVENT_FAILED_ACTORS, event);
            else
                chosen = storyline;
            point_at_tables(storyline, nullptr);
        }
    }
    if (!chosen)
        return nullptr;
    // Casting may have changed the source table, so the actors are rebuilt from it before any text
    // is prepared.
    engine->rebuild_actors();
    engine->count_event(EVENT_FOUND_STORYLINE, event);
    return chosen;
}

bool process_due_ongoing_stories(STORYLINE_ENGINE* engine, const CALENDAR_DATE& today)
{
    if (!engine || !engine->enabled)
        return false;
    storyline_today = today;
    // Returns after one step because the engine holds one message. The caller deals with it and
    // calls again until the answer is false.
    for (int32_t i = 0; i < engine->ongoing.count; ++i) {
        auto* story = static_cast<ONGOING_STORY*>(engine->ongoing.get(i));
        if (!story || story->finished || story->awaiting_reply)
            continue;
        // Due today or earlier both qualify, so a story passed over on its own day is caught up
        // later.
        if (today.is_earlier_than(story->due_date))
            continue;
        // Without a circle no story sends more articles on one day than
        // its storyline has; a circle waits for the next day.
        if (!story->steps_day.equals(today)) {
            story->steps_day = today;
            story->steps_on_day = 0;
        }
        const STORYLINE* storyline = find_storyline(engine, story->storyline_id.c_str());
        // With two articles, a third step on the same day is held back. If the storyline is gone
        // this limit is skipped, and proceed_ongoing_story returns false below.
        if (storyline && story->steps_on_day >= storyline->articles.count)
            continue;
        // Only a step really taken is counted. A failed one lets the loop go on, so a stuck story
        // does not block those behind it.
        if (proceed_ongoing_story(-1, engine, story, today)) {
            ++story->steps_on_day;
            return true;
        }
    }
    return false;
}

bool proceed_ongoing_story(int32_t article_id, STORYLINE_ENGINE* engine, ONGOING_STORY* story,
                           const CALENDAR_DATE& today)
{
    if (!engine || !engine->enabled || !story)
        return false;
    STORYLINE* storyline = find_storyline(engine, story->storyline_id.c_str());
    if (!storyline)
        return false;
    STORYLINE_ARTICLE* article = storyline->find_article(article_id < 0 ? story->next_article : article_id);
    if (!article)
        return false;
    // The returns of false all lie above this line, before the counts, the message or the story
    // are touched.
    count_article_use(storyline, article);
    engine->clear_message();
    for (int i = 0; i < STORY_SOURCE_COUNT; ++i)
        engine->sources[i] = story->sources[i];
    engine->rebuild_actors();
    point_at_tables(storyline, engine);
    prepare_article_texts(article, engine, storyline, story->variant);
    engine->story_id = story->id;
    // With nothing to follow, schedule_next writes nothing, so a story finished after articles 1,
    // 2 and 3 still has 2 as its last_article.
    if (!schedule_next(storyline, article, story, today))
        story->finished = 1;
    point_at_tables(storyline, nullptr);
    sort_articles_by_usage(storyline);
    trace_article("proceed_ongoing_story", engine, today);
    return true;
}

bool reply_to_ongoing_story(STORYLINE_ENGINE* engine, ONGOING_STORY* story, const CALENDAR_DATE& today,
                            int32_t article_id)
{
    // Only a successor of the question the story waits on answers it.
    if (!engine || !engine->enabled || !story || story->finished || !story->awaiting_reply)
        return false;
    const STORYLINE* storyline = find_storyline(engine, story->storyline_id.c_str());
    const STORYLINE_ARTICLE* reply = storyline ? storyline->find_article(article_id) : nullptr;
    // The question's own id is refused even when it lists itself as a predecessor; otherwise a
    // question in a circle could serve as its own answer.
    if (!reply || reply->id == story->last_article || !reply->has_previous(story->last_article))
        return false;
    return proceed_ongoing_story(article_id, engine, story, today);
}

int32_t count_ongoing_stories(const char* storyline_id, const STORYLINE_ENGINE* engine)
{
    if (!engine)
        return 0;
    int32_t count = 0;
    for (int32_t i = 0; i < engine->ongoing.count; ++i) {
        auto* story = static_cast<const ONGOING_STORY*>(engine->ongoing.get(i));
        // Stories awaiting a reply count as well; only finished ones drop out.
        if (story && !story->finished && (!storyline_id || story->storyline_id.equals(storyline_id)))
            ++count;
    }
    return count;
}

STORYLINE_START_RESULT start_chosen_storyline(DATABASE* database, STORYLINE* storyline, bool ignore_conditions)
{
    STORYLINE_ENGINE* engine = database ? database->storyline_engine : nullptr;
    LEAGUE* main = engine && storyline ? DATABASE::get_main_league(database) : nullptr;
    if (!main)
        return STORYLINE_NOT_STARTABLE;
    // Both settings are cleared whatever the outcome, since start_storyline can return before it
    // clears the forced storyline.
    const auto attempt = [&]() {
        engine->forced_storyline = storyline;
        engine->relaxed = ignore_conditions ? 1 : 0;
        const bool started = start_random_storyline(main, database);
        engine->forced_storyline = nullptr;
        engine->relaxed = 0;
        return started;
    };
    if (attempt())
        return STORYLINE_STARTED;
    if (!ignore_conditions)
        return STORYLINE_NOT_STARTED;
    // Even with relaxed set, the first try still puts the opening article through
    // check_article_conditions, so it can fail. The second try adds the database's own flag.
    database->ignore_storyline_conditions = 1;
    const bool started = attempt();
    database->ignore_storyline_conditions = 0;
    return started ? STORYLINE_STARTED_IGNORING_CONDITIONS : STORYLINE_NOT_STARTED_IGNORING_CONDITIONS;
}

int32_t force_start_storylines(DATABASE* database, bool run, const char* storyline_id)
{
    STORYLINE_ENGINE* engine = switched_on(database) ? database->storyline_engine : nullptr;
    LEAGUE* main = engine ? DATABASE::get_main_league(database) : nullptr;
    if (!main)
        return 0;
    if (run)
        run_ongoing_stories_to_end(database);
    // The starts sort the list: the storylines to try are taken first.
    std::vector<STORYLINE*> chosen;
    for (int32_t i = 0; i < engine->storylines.count; ++i) {
        STORYLINE* storyline = engine->storyline_at(i);
        if (storyline && (!storyline_id || storyline->id.equals(storyline_id)))
            chosen.push_back(storyline);
    }
    int32_t starts = 0;
    for (STORYLINE* storyline : chosen) {
        engine->forced_storyline = storyline;
        // Event 0 has no frequency test and a forced storyline skips its triggers, so storylines
        // with triggers start here too. Conditions and casting still apply.
        if (start_storyline_for_event(database, 0, main))
            ++starts;
        engine->forced_storyline = nullptr;
        if (run)
            run_ongoing_stories_to_end(database);
    }
    return starts;
}

int32_t run_ongoing_stories_to_end(DATABASE* database)
{
    if (!switched_on(database) || !database->world)
        return 0;
    STORYLINE_ENGINE* engine = database->storyline_engine;
    // A copy, so the world's own date stays where it is while the stories run ahead.
    CALENDAR_DATE day = database->world->current_date;
    int32_t steps = 0;
    for (int32_t days = 0; days < RUN_TO_END_DAY_LIMIT;) {
        if (process_due_ongoing_stories(engine, day)) {
            apply_storyline_effects(database);
            create_storyline_msg(database);
            ++steps;
            // The day moves on only when no step is left for it, so all stories due on one day get
            // their turn and steps do not use up the day limit.
            continue;
        }
        // A story awaiting a reply cannot go on by itself and does not keep the run alive. One
        // whose next article is gone does, until the day limit ends it.
        bool going = false;
        for (int32_t i = 0; i < engine->ongoing.count && !going; ++i) {
            auto* story = static_cast<const ONGOING_STORY*>(engine->ongoing.get(i));
            going = story && !story->finished && !story->awaiting_reply;
        }
        if (!going)
            break;
        day.add_days(1);
        ++days;
    }
    return steps;
}

int32_t list_ongoing(DATABASE* database)
{
    STORYLINE_ENGINE* engine = database ? database->storyline_engine : nullptr;
    if (!engine)
        return 0;
    const CALENDAR_DATE* today = database->world ? &database->world->current_date : nullptr;
    // The trace switch sits in the loop condition: with it off no line is built, and the count
    // returned is the same.
    for (int32_t i = 0; gs_sl_trace_mode && i < engine->ongoing.count; ++i) {
        auto* story = static_cast<const ONGOING_STORY*>(engine->ongoing.get(i));
        if (!story || story->finished)
            continue;
        std::string line = "Storyline-ID = \"" + std::string(story->storyline_id.c_str()) +
                           "\", last article ID and date = " + std::to_string(story->last_article) + ", " +
                           get_date_text(story->last_date, 0) + ", next article ID and date = " +
                           std::to_string(story->next_article) + ", " + get_date_text(story->due_date, 0);
        sl_trace(today, "list_ongoing", line.c_str());
    }
    return count_ongoing_stories(nullptr, engine);
}

void end_ignoring_storyline_conditions(DATABASE* database)
{
    if (database)
        database->ignore_storyline_conditions = 0;
}
