// The selection against the plain walk it must agree with: a long seeded
// run of requests, new batters and new games over categories that reach
// every rule of the selection (conditions, game chances, once-per-period
// texts, exclusions, relaxation, failures, indexed categories, duplicate
// ids), asked through the engine and through the text-by-text walk below.
// Every answer and every counter, mark and position must agree.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/text/text_engine.h"
#include "model/text/text_engine_test_support.h"
#include "platform/game_random.h"
#include "platform/startup_settings.h"

namespace {

// Top of the int32_t range. Most counters stop here, while the examined total wraps round past it
// to 0.
constexpr int32_t SATURATED = 2147483647;

// Sticks at the top instead of overflowing, which would be undefined for a signed int.
void count_up(int32_t* counter)
{
    if (*counter < SATURATED)
        ++*counter;
}

// Compares ids, not pointers, so a list naming one text also matches another text that shares its
// id. A null list means no exclusions.
bool lists_text_id(const PTRARRAY* list, int32_t id)
{
    if (!list)
        return false;
    for (int32_t i = 0; i < list->count; ++i)
        if (static_cast<const TEXT_OBJECT*>(list->data[i])->id == id)
            return true;
    return false;
}

// The selection as it reads, one text after another, round after round.
void walk_get_text(TEXT_CATEGORY* category, TEXT_ACTOR_TABLE* table, int32_t index, KELM_STRING* result)
{
    // The actors must be in place before any condition is checked or token expanded, because both
    // work through the category.
    category->actors = table;
    count_up(&category->requests);
    const int32_t n = category->texts.count;
    TEXT_OBJECT** list = reinterpret_cast<TEXT_OBJECT**>(category->texts.data);
    // One answer per place in the list: -1 not asked yet, 0 failed, 1 passed. The conditions of a
    // text are checked at most once per request, however many rounds follow.
    std::vector<int> cache(size_t(n), -1);
    int32_t lowest = 0;
    int32_t highest = 0;
    // The range covers every text, including those out of the game. The rounds can therefore climb
    // through use counts at which no text can be chosen.
    for (int32_t i = 0; i < n; ++i) {
        if (i == 0 || list[i]->uses < lowest)
            lowest = list[i]->uses;
        if (i == 0 || list[i]->uses > highest)
            highest = list[i]->uses;
    }
    TEXT_OBJECT* chosen = nullptr;
    int32_t relaxation = -1;
    int64_t seen = 0;
    if (n > 0) {
        // An indexed request starts at its index, wrapped into the list: with 9 texts, index 12
        // starts at 3 and -1 starts at 0. Other requests start one past the place where the last
        // one ended, and the check below brings a start past the end back to 0.
        int32_t start = category->indexed ? (index < 0 ? 0 : index % n) : category->position + 1;
        if (start < 0 || start >= n)
            start = 0;
        int32_t at = start;
        result->empty();
        // Pass 1 admits only specific texts, so a category without conditions begins at pass 2. It
        // then needs two full rounds instead of three before pass exceeds 3 and relaxation may
        // begin.
        int32_t pass = category->has_conditions ? 1 : 2;
        int32_t rounds = pass - 1;
        // level is the highest use count admitted in this round, and next is the smallest count
        // above it seen so far. With uses 0, 2 and 5, the rounds run at level 0, then 2, then 5,
        // skipping the counts no text has.
        int32_t level = lowest;
        int32_t next = highest;
        bool any_usable = false;
        for (;;) {
            TEXT_OBJECT* t = list[at];
            if (t->uses > level && t->uses < next)
                next = t->uses;
            // Counts every text looked at in every round, including those passed over, since the
            // engine's examined counter must match exactly.
            ++seen;
            bool passed_over = false;
            // The rules give way one by one as the relaxation grows: the once-per-period2 mark at
            // 6, the once-per-period1 mark at 8, the repeat of the last id at 10. Availability
            // never gives way. A single text may always repeat itself. An indexed category skips
            // all these rules and answers to the conditions alone.
            if (!category->indexed)
                passed_over = (pass == 1 && !t->specific) || !t->available ||
                              (t->uses > level && relaxation < 4) ||
                              (t->once_per_period2 && t->used_in_period2 && relaxation < 6) ||
                              (t->once_per_period1 && t->used_in_period1 && relaxation < 8) ||
                              (t->id == category->last_text_id && n > 1 && relaxation < 10);
            // A reference, so the test of cached further down still concerns this text after at
            // has moved on.
            int& cached = cache[size_t(at)];
            if (!passed_over) {
                // The current text is set only while its conditions are checked and is cleared
                // again whether they pass or not.
                category->current_text = t;
                if (cached < 0)
                    cached = category->check_conditions(t) ? 1 : 0;
                category->current_text = nullptr;
                if (cached == 1) {
                    // Leaving before at advances keeps the chosen place in it. That place becomes
                    // the category's position, and the next request starts one after it.
                    chosen = t;
                    break;
                }
            }
            at = at + 1 >= n ? 0 : at + 1;
            const bool wrapped = at == start;
            if (wrapped) {
                ++pass;
                ++rounds;
                // This test must read level and next before they advance below. Relaxation starts
                // once the round at the highest use count is over and pass is above 3. It then
                // grows by one per round, so forced_rounds rises at most once per request.
                if (relaxation >= 0) {
                    ++relaxation;
                } else if (level >= next && next >= highest && pass > 3) {
                    count_up(&category->forced_rounds);
                    relaxation = 0;
                }
                level = next;
                next = highest;
            }
            // A text that is available and has not failed its conditions keeps the search alive,
            // even if another rule passed it over. This comes after the wrap is noted but before
            // the flag is tested and reset, so the last text still counts for the round it closes.
            if (cached != 0 && t->available)
                any_usable = true;
            if (wrapped) {
                // Every available text has failed its conditions, and relaxation lifts no
                // condition, so further rounds could not find anything.
                if (!any_usable)
                    break;
                any_usable = false;
            }
            // A bound on the search: 9999 rounds when starting at pass 1, 9998 when starting at
            // pass 2, because rounds then begins at 1.
            if (rounds > 9998)
                break;
        }
        category->position = at;
    }
    // Added in 64 bits, then taken modulo 2147483648. A total of 2147483647 plus 1 becomes 0,
    // unlike the counters that stick at the top.
    category->examined = int32_t((int64_t(category->examined) + seen) % (int64_t(SATURATED) + 1));
    // An empty category ends here too, with its position untouched. A failure leaves the last id,
    // the use counts and the availability of the texts as they were.
    if (!chosen) {
        count_up(&category->failures);
        char failure[128];
        std::snprintf(failure, sizeof failure,
                      "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %ld.",
                      long(category->id));
        result->set(failure);
        return;
    }
    category->last_text_id = chosen->id;
    // This hands the chosen text to the result, so it has to come before the tokens in the result
    // are expanded.
    chosen->mark_used(result);
    // Exclusion works both ways. The texts the chosen one lists go out first, in whatever category
    // they stand; then the texts of this category that list the chosen id. A text of another
    // category that lists the chosen one stays in.
    for (PTRARRAY* excluded : {chosen->exclusions1, chosen->exclusions2})
        for (int32_t i = 0; excluded && i < excluded->count; ++i)
            static_cast<TEXT_OBJECT*>(excluded->data[i])->available = 0;
    for (int32_t i = 0; i < n; ++i)
        if (list[i]->id != chosen->id &&
            (lists_text_id(list[i]->exclusions1, chosen->id) || lists_text_id(list[i]->exclusions2, chosen->id)))
            list[i]->available = 0;
    // Marks only choices made after relaxation began; a text found in the ordinary rounds does not
    // count as forced.
    if (relaxation >= 0)
        count_up(&chosen->forced_uses);
    TEXT_ENGINE::expand_tokens(category, result);
    category->current_text = nullptr;
}

std::string walk_request(TEXT_ENGINE* engine, int32_t category, GAME* game, PLAYER* player, int32_t index)
{
    // The table is refilled for each request in the order the engine call receives its actors: the
    // game in entry 1, the player in entry 2.
    engine->actors.clear();
    engine->actors.entries[1] = {game, OBJECT_KIND_GAME, -1};
    engine->actors.entries[2] = {player, OBJECT_KIND_PERSON, -1};
    KELM_STRING result;
    if (TEXT_CATEGORY* found = engine->find_category(category))
        walk_get_text(found, &engine->actors, index, &result);
    else
        result.set("#Error: category not found");
    return result.c_str();
}

// Records one direction only, text listing excluded; the selection finds the other direction
// itself. The list is made on first use because null stands for no exclusions.
void add_mutex(TEXT_OBJECT* text, TEXT_OBJECT* excluded, bool list2)
{
    PTRARRAY*& list = list2 ? text->exclusions2 : text->exclusions1;
    if (!list)
        list = new PTRARRAY(4);
    list->add(excluded);
}

// The same database into any engine: the categories of the run, each
// reaching some rules hard.
void build(TEXT_ENGINE* engine)
{
    // A generator of its own with a fixed seed, so both calls of build make the same texts without
    // disturbing the draws of the run.
    std::mt19937 draw(2024);
    auto text = [&](int32_t category, int32_t id) {
        return add_test_text(engine, category, id, ("c" + std::to_string(category) + "-" + std::to_string(id)).c_str());
    };
    // The commentary's largest category: half its texts on the count of
    // balls, every twentieth with a game chance.
    for (int32_t t = 0; t < 854; ++t) {
        TEXT_OBJECT* object = text(200, 1000 + t);
        // These places (7, 27, 47 and so on) are all odd, so none of them also gets the condition
        // given to the even ones below. Being specific, they are admitted in pass 1.
        if (t % 20 == 7) {
            object->game_chance = 50;
            object->specific = 1;
        }
        if (t % 2 == 0)
            add_test_condition(object, 60, t % 4);
    }
    // Once per batter and per game, chances, exclusions both ways and
    // conditions that often fail: relaxation and failures.
    TEXT_OBJECT* strict[40];
    for (int32_t t = 0; t < 40; ++t) {
        TEXT_OBJECT* object = strict[t] = text(201, 2000 + t);
        object->once_per_period1 = t % 3 == 0;
        object->once_per_period2 = t % 5 == 0;
        if (t % 7 == 3) {
            object->game_chance = 30;
            object->specific = 1;
        }
        if (t % 4 != 1)
            add_test_condition(object, 60 + int32_t(draw() % 3), double(draw() % 3));
        if (t % 6 == 2)
            add_test_condition(object, 7, 30);
        // Texts 4, 12, 20, 28 and 36 each exclude the one three places before, which already
        // exists by then. 4, 20 and 36 use the second list, 12 and 28 the first.
        if (t >= 4 && t % 8 == 4)
            add_mutex(object, strict[t - 3], t % 16 == 4);
    }
    // Every text conditioned and hard to fit: the failures and the deep
    // relaxation.
    for (int32_t t = 0; t < 6; ++t) {
        TEXT_OBJECT* object = text(202, 3000 + t);
        object->once_per_period1 = t % 2;
        object->once_per_period2 = t % 3 == 0;
        add_test_condition(object, 60, 3);
        add_test_condition(object, 61, t % 3);
        add_test_condition(object, 69, 2);
    }
    // No specific text at all; duplicate ids; one text; two texts.
    for (int32_t t = 0; t < 12; ++t)
        text(203, 4000 + t % 5)->once_per_period1 = t == 3;
    // With one text the rule against repeating the last id does not apply; with the two texts of
    // the next category it does.
    text(204, 5000);
    text(205, 6000)->once_per_period2 = 1;
    add_test_condition(text(205, 6001), 61, 1);
    // An indexed category asked by index.
    for (int32_t t = 0; t < 9; ++t) {
        TEXT_OBJECT* object = text(440, 7000 + t);
        if (t % 3 != 0)
            add_test_condition(object, 60, t % 4);
    }
    // The usage spread wide within one category.
    TEXT_OBJECT* wide[30];
    for (int32_t t = 0; t < 30; ++t) {
        TEXT_OBJECT* object = wide[t] = text(206, 8000 + t);
        object->once_per_period1 = t % 4 == 0;
        if (t % 3 == 0)
            add_test_condition(object, 69, t % 3 == 0 ? 0 : 1);
    }
    // Exclusions across categories.
    add_mutex(static_cast<TEXT_OBJECT*>(engine->find_category(203)->texts.data[2]), strict[6], false);
    // Choosing strict[9] takes wide[4] out, but choosing wide[4] leaves strict[9] in, since the
    // reverse search stays within one category.
    add_mutex(strict[9], wide[4], true);
}

// The category's counters, then each text's: everything a request changes.
std::vector<std::array<int32_t, 7>> state_of(const TEXT_CATEGORY* category)
{
    // Rows of plain numbers let a single comparison cover the whole category and show where the
    // two sides differ.
    std::vector<std::array<int32_t, 7>> state;
    state.push_back({category->position, category->last_text_id, category->requests, category->examined,
                     category->failures, category->forced_rounds, category->id});
    for (int32_t i = 0; i < category->texts.count; ++i) {
        const auto* t = static_cast<const TEXT_OBJECT*>(category->texts.data[i]);
        state.push_back({t->id, t->uses, t->total_uses, t->forced_uses, t->available, t->used_in_period1,
                         t->used_in_period2});
    }
    return state;
}

// Puts both engines' category into the same drawn state: use counts spread
// narrow or wide, or the texts out of the game spread below the others;
// texts out of the game, marks set, another last answer.
void scramble(TEXT_CATEGORY* one, TEXT_CATEGORY* other, std::mt19937* draw)
{
    const uint32_t form = (*draw)() % 3;
    // Form 0 draws uses from 0 to 2, form 1 from 0 to 39. Form 2 puts the available texts at 40 to
    // 79 and the others at 0 to 39, so the level has to climb past counts where nothing can be
    // chosen.
    const uint32_t spread = form == 0 ? 3 : 40;
    for (int32_t i = 0; i < one->texts.count; ++i) {
        const uint8_t available = (*draw)() % (form == 2 ? 3 : 8) != 0;
        const int32_t uses = int32_t((*draw)() % spread) + (form == 2 && available ? 40 : 0);
        const uint8_t plate = (*draw)() % 3 == 0;
        const uint8_t game = (*draw)() % 3 == 0;
        // The values are drawn once per text, outside this loop, so both engines receive the same
        // ones.
        for (TEXT_CATEGORY* category : {one, other}) {
            auto* t = static_cast<TEXT_OBJECT*>(category->texts.data[i]);
            t->uses = uses;
            t->available = available;
            t->used_in_period1 = plate;
            t->used_in_period2 = game;
        }
    }
    const int32_t last = static_cast<TEXT_OBJECT*>(one->texts.data[(*draw)() % uint32_t(one->texts.count)])->id;
    one->last_text_id = other->last_text_id = last;
    // The fields were written directly, so each category has to be told before its next request.
    one->texts_changed();
    other->texts_changed();
}

TEST(TextSelectionWalk, TheEngineChoosesAsThePlainWalkOverALongSeededRun)
{
    ASSERT_FALSE(gs_startup_settings.debug_info_in_commentary);
    TEXT_ENGINE engine, walked;
    build(&engine);
    build(&walked);
    SCOPED_TEXT_ENGINE scoped(&engine);
    auto new_game = [&](uint32_t seed) {
        // The seed is set again before the second reset. Otherwise the walked engine would go on
        // from where the first one left the generator and could draw other game chances.
        duva_srand(seed);
        engine.reset_for_game();
        duva_srand(seed);
        walked.reset_for_game();
    };
    new_game(1);
    GAME game;
    SCHEDULED_GAME scheduled;
    scheduled.innings = 3;
    game.scheduled_game = &scheduled;
    PLAYER player;
    // Repeated numbers make a category come up more often. 999 is never built and tests the answer
    // for an unknown category. It must stay last, because the scrambling below leaves out the last
    // entry.
    const int32_t categories[] = {200, 200, 200, 201, 201, 202, 203, 204, 205, 206, 440, 999};
    std::mt19937 draw(77);
    int32_t failures = 0, forced = 0, excluded = 0, indexed = 0;
    for (int step = 0; step < 30000; ++step) {
        const int32_t category = categories[draw() % std::size(categories)];
        game.balls = int16_t(draw() % 4);
        game.strikes = int16_t(draw() % 3);
        game.outs = int16_t(draw() % 3);
        player.age = int32_t(20 + draw() % 20);
        // Draws from -1 to 12 against nine texts, so negative, ordinary and too large indexes all
        // occur.
        const int32_t index = category == 440 ? int32_t(draw() % 14) - 1 : -1;
        const std::string chosen =
            engine
                .get_category_text(category, &game, OBJECT_KIND_GAME, &player, OBJECT_KIND_PERSON, nullptr,
                                   OBJECT_KIND_EMPTY, nullptr, OBJECT_KIND_EMPTY, nullptr, OBJECT_KIND_EMPTY, index)
                .c_str();
        // The run stops at the first difference, since the two states would drift apart from there
        // and later differences would mean little.
        ASSERT_EQ(chosen, walk_request(&walked, category, &game, &player, index)) << "step " << step;
        if (const TEXT_CATEGORY* found = engine.find_category(category)) {
            ASSERT_EQ(state_of(found), state_of(walked.find_category(category))) << "step " << step;
            for (int32_t i = 0; i < found->texts.count; ++i) {
                const auto* t = static_cast<const TEXT_OBJECT*>(found->texts.data[i]);
                // Adds one per text and step, so a text that stays out for 50 steps adds 50. Texts
                // with a game chance are left out because the chance itself may have removed them.
                excluded += t->available == 0 && t->game_chance <= 0;
            }
        }
        // The texts built here begin with "c" and both error answers with "#", so only real
        // answers are counted.
        indexed += category == 440 && chosen[0] != '#';
        // New batters often, new games now and then.
        if (draw() % 5 == 0) {
            engine.clear_period1_marks();
            walked.clear_period1_marks();
        }
        if (draw() % 700 == 0)
            new_game(uint32_t(step));
        if (draw() % 100 == 0) {
            const int32_t scrambled = categories[draw() % (std::size(categories) - 1)];
            scramble(engine.find_category(scrambled), walked.find_category(scrambled), &draw);
        }
    }
    // One engine is enough, as the comparisons above hold the other to the same counters.
    for (int32_t c = 0; c < engine.categories.count; ++c) {
        const auto* category = static_cast<const TEXT_CATEGORY*>(engine.categories.data[c]);
        failures += category->failures;
        forced += category->forced_rounds;
    }
    // The run reached the rare paths.
    EXPECT_GT(failures, 100);
    EXPECT_GT(forced, 100);
    EXPECT_GT(excluded, 1000);
    EXPECT_GT(indexed, 500);
}

}  // namespace
