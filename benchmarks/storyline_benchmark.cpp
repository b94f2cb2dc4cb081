// The storyline engine over the world of the general-manager benchmark (a
// 30-team league of organisations with four affiliates each, about 5,000
// players): the authored storylines and 40 generated ones, five of them listing the player-traded
// event. (a) An event no storyline lists (goal: 1 us), (b) the event the
// five list (goal: 50 us mean), (c) one league's daily random start and its
// due stories (goal: 1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "generated_organisations.h"
#include "model/database/database_test_support.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_conditions.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_triggers.h"
#include "model/text/storyline_xml.h"
#include "model/text/storylines.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace {

constexpr int ORGANISATIONS = 30;
constexpr int AFFILIATES = 4;
constexpr int TOP_PLAYERS = 40;
constexpr int AFFILIATE_PLAYERS = 32;
constexpr unsigned WORLD_SEED = 4903;
constexpr int32_t UNLISTED_EVENT = 94;

STORYLINE_ARTICLE* add_article(STORYLINE* storyline, int32_t id, int32_t previous)
{
    auto* article = new STORYLINE_ARTICLE();
    article->id = id;
    if (previous > 0)
        article->previous_ids.push_back(previous);
    article->set_subject("A story [starts|goes on]");
    article->set_text("Nothing much happens.");
    article->in_game_message = 0;  // the mail store's own cost is not the engine's
    article->wait_days_min = 0;
    article->wait_days_max = 0;
    storyline->articles.add(article);
    return article;
}

// Forty storylines: five of the traded event, twenty of other events, and
// fifteen random ones, each with a player and a team to cast.
void add_storylines(STORYLINE_ENGINE* engine)
{
    for (int i = 0; i < 40; ++i) {
        auto* storyline = new STORYLINE();
        storyline->id.set(("generated_" + std::to_string(i)).c_str());
        storyline->random_frequency = 10000;
        if (i < 5)
            storyline->trigger_events = {TRIGGER_PLAYER_TRADED};
        else if (i < 25)
            storyline->trigger_events = {1 + i % 40};
        for (int32_t type : {DATA_OBJECT_PLAYER, DATA_OBJECT_TEAM}) {
            auto* role = new STORYLINE_DATA_OBJECT();
            role->type = type;
            if (type == DATA_OBJECT_PLAYER)
                add_storyline_condition(&role->conditions, ATTRIBUTE_PERSON_AGE_MIN, int16_t(20 + i % 10));
            storyline->data_objects.add(role);
        }
        add_article(storyline, 1, 0);
        if (i >= 25)
            add_article(storyline, 2, 1);
        engine->storylines.add(storyline);
    }
    engine->storylines_loaded = 1;
    engine->sort_storylines_by_usage();
}

struct BENCH_WORLD {
    DATABASE* database = nullptr;
    TEAM* tops[ORGANISATIONS] = {};
    LEAGUE* league = nullptr;

    BENCH_WORLD()
    {
        database = make_benchmark_database("StorylineBench.lg");
        for (int level = 1; level <= 1 + AFFILIATES; ++level)
            add_benchmark_league(database, level);
        add_benchmark_names(database, WORLD_SEED);
        add_generated_organisations(database, tops, ORGANISATIONS, AFFILIATES, TOP_PLAYERS, AFFILIATE_PLAYERS);
        league = static_cast<LEAGUE*>(database->world->leagues.get(0));
        // The authored storylines of the sources (DUVA_TESTDATA, else this
        // tree's), then the generated ones.
        FOLDER authored;
        const std::string folder = std::filesystem::absolute(installed_data_path() + "/storylines").string();
        if (authored.set_path_if_exists(folder.c_str()))
            import_storylines_from_folder(&authored, database->storyline_engine);
        add_storylines(database->storyline_engine);
        for (int32_t i = 1; i < TRIGGER_FREQUENCY_COUNT; ++i)
            database->storyline_engine->set_event_frequency(i, 10000);
    }
    ~BENCH_WORLD()
    {
        current_database = nullptr;
        delete database;
    }
    PLAYER* player(int i) const
    {
        return static_cast<PLAYER*>(database->players.get(i % database->players.count));
    }
};

BENCH_WORLD& world()
{
    static BENCH_WORLD bench;
    current_database = bench.database;
    return bench;
}

// One trigger of the event per iteration, each about the next player.
void run_event(benchmark::State& state, int32_t event)
{
    BENCH_WORLD& bench = world();
    int i = 0;
    for (auto _ : state) {
        PLAYER* p = bench.player(i++);
        benchmark::DoNotOptimize(trigger_storyline_event(event, bench.database, bench.league, p, DATA_OBJECT_PLAYER));
    }
}

void BM_event_no_storyline_lists(benchmark::State& state)
{
    run_event(state, UNLISTED_EVENT);
}
BENCHMARK(BM_event_no_storyline_lists);

void BM_event_five_storylines_list(benchmark::State& state)
{
    run_event(state, TRIGGER_PLAYER_TRADED);
}
BENCHMARK(BM_event_five_storylines_list);

void BM_league_daily_start_and_due_stories(benchmark::State& state)
{
    BENCH_WORLD& bench = world();
    STORYLINE_ENGINE* engine = bench.database->storyline_engine;
    for (auto _ : state) {
        start_random_storyline(bench.league, bench.database);
        while (process_due_ongoing_stories(bench.database)) {
            apply_storyline_effects(bench.database);
            create_storyline_msg(bench.database);
        }
        state.PauseTiming();
        // Finished stories wait for the next save to go.
        for (int32_t n = engine->ongoing.count - 1; n >= 0; --n)
            if (static_cast<ONGOING_STORY*>(engine->ongoing.get(n))->finished)
                engine->ongoing.remove_at(n);
        state.ResumeTiming();
    }
    state.counters["storylines"] = engine->storylines.count;
}
BENCHMARK(BM_league_daily_start_and_due_stories);

}  // namespace

BENCHMARK_MAIN();
