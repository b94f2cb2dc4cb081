// The logo pass of a new game: 30 teams, each with a generated logo (half on
// a template, half as discs) saved with its seven scaled copies (goal: 25 ms
// a team); a whole new game of 180 clubs created and started; the largest
// fictional league the headless tool accepts (5,000 clubs) created and
// started; and the world template of such a game merged into an empty
// creation database.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "game_data_home.h"
#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/world_template.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/newgame/random_logos.h"
#include "model/team/team.h"
#include "model/team/team_colours.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/game_random.h"
#include "platform/image_file.h"
#include "platform/sys/message_box.h"

namespace {

constexpr int TEAMS = 30;

// The logo fonts as the program finds them by name: the faces the skin
// carries under those names, loaded here from the built-in font files.
int logo_font_by_name(const char* name)
{
    for (int id = FONT_BUILT_IN_COUNT; id <= FONT_MAX_ID; ++id)
        if (const char* loaded = get_font_name(id); loaded && std::strcmp(loaded, name) == 0)
            return id;
    return -1;
}

void load_logo_fonts()
{
    start_font_system();
    static const char* const fonts[][2] = {{"amaze", "AdineKirnberg-Script.ttf"}, {"ball", "ZenFrax.ttf"},
                                           {"gothic", "ZendaEmbossed.ttf"},     {"college", "Impressed Metal.ttf"},
                                           {"b_bold", "BabelSans-Bold.ttf"},    {"bold", "LinLibertine_Bd-4.1.0.ttf"}};
    for (const auto& font : fonts)
        if (logo_font_by_name(font[0]) < 0)
            load_font(nullptr, font[1], font[0], -1);
    set_logo_font_lookup(&logo_font_by_name);
}

void BM_CreateTeamLogos(benchmark::State& state)
{
    namespace fs = std::filesystem;
    start_font_system();
    load_logo_fonts();
    const fs::path root = fs::temp_directory_path() / ("newgame_bench_" + std::to_string(getpid()));
    fs::create_directories(root / "data" / "logo_templates");
    fs::create_directories(root / "team_logos");
    FOLDER data;
    data.set_path_if_exists((root / "data").c_str());
    add_path_macro("$MYCUSTDATA", &data);
    add_path_macro("$MYAPPDATA", &data);
    // A ring template: red inside, green ring, blue rim.
    IMAGE ring(150, 150);
    ring.clear(0xFFFF0000u, true);
    ring.fill_rectangle(0, 0, 149, 10, 0xFF00FF00u, false);
    ring.fill_rectangle(0, 140, 149, 149, 0xFF0000FFu, false);
    FOLDER templates;
    templates.set_path_if_exists((root / "data" / "logo_templates").c_str());

    auto* database = new DATABASE("NewGameBench.lg");
    database->world = new WORLD(database);
    database->team_logos_folder = new FOLDER();
    database->team_logos_folder->set_path_if_exists((root / "team_logos").c_str());
    current_database = database;
    for (int t = 0; t < TEAMS; ++t) {
        auto* team = new TEAM(("City " + std::to_string(t)).c_str(), "CT", "Redbirds");
        team->background_color_id = team_color(TEAM_COLOR_RED_1_INDEX + t % 4);
        team->text_color_id = team_color(TEAM_COLOR_WHITE_INDEX);
        database->add_team(team);
    }
    for (auto _ : state) {
        for (int t = 0; t < TEAMS; ++t) {
            // The first half draws on the template, the second as discs.
            if (t == 0)
                save_png_image_file(&ring, &templates, "team_logo_ring.png");
            if (t == TEAMS / 2)
                templates.delete_file("team_logo_ring.png");
            auto* team = static_cast<TEAM*>(database->teams.get(t));
            KELM_STRING name;
            team->get_logo_file_name(&name, false);
            for (const auto& entry : fs::directory_iterator(root / "team_logos"))
                if (entry.path().filename().string().rfind(name.c_str(), 0) == 0)
                    fs::remove(entry.path());
            if (!create_random_team_logo(database, team))
                state.SkipWithError("a logo was not saved");
        }
    }
    state.counters["ms_per_team"] =
        benchmark::Counter(double(TEAMS) / 1000.0, benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    current_database = nullptr;
    delete database;
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
BENCHMARK(BM_CreateTeamLogos)->Unit(benchmark::kMillisecond);

}  // namespace

// A new game of 180 fictional clubs: a 2 x 3 x 5 top league with one league
// of each level 2 to 6 below it, created and started (goal: 3 s on one
// core). The counters give the seconds of each phase: the league
// generator, the fictional teams' people and the start's other steps.
namespace start_game {

namespace fs = std::filesystem;

std::chrono::steady_clock::time_point step_ended;
double people_seconds = 0.0;
double other_seconds = 0.0;

void hear_step(int32_t, const char* name)
{
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - step_ended).count();
    (std::strcmp(name, "players, coaches and staff") == 0 ? people_seconds : other_seconds) += seconds;
    step_ended = now;
}

// A new game in the creation database that never saves itself while the
// benchmark runs.
DATABASE* new_game_without_auto_save()
{
    create_new_game();
    creation_database->world->settings.auto_save_frequency = 0;
    return creation_database;
}

// Two sub-leagues of the given divisions, each of the given clubs.
NEW_GAME_COUNTS two_subleague_counts(int32_t divisions, int32_t clubs)
{
    NEW_GAME_COUNTS counts;
    counts.counts[0] = 2;
    for (int32_t s = 0; s < 2; ++s) {
        counts.counts[1 + s] = divisions;
        for (int32_t d = 0; d < divisions; ++d)
            counts.teams(s, d) = clubs;
    }
    return counts;
}

// In the creation database: a 2 x 3 x 5 top league with one league of each
// level 2 to 6 below it, and a manager without a club.
void compose_game_of_180_clubs()
{
    DATABASE* game = new_game_without_auto_save();
    const NEW_GAME_COUNTS counts = two_subleague_counts(3, 5);
    const int32_t top = create_fictional_league(game, &counts, 0, 1, 0, nullptr);
    for (int32_t level = 2; level <= 6; ++level)
        create_fictional_league(game, &counts, top, level, 0, nullptr);
    game->add_human_manager(new HUMAN_MANAGER());
}

}  // namespace start_game

void BM_StartFictionalGame(benchmark::State& state)
{
    load_logo_fonts();
    using namespace start_game;
    const GAME_DATA_HOME home("newgame_start_bench");
    if (!home.failure.empty()) {
        state.SkipWithError(home.failure.c_str());
        return;
    }

    double generator_seconds = 0.0;
    people_seconds = other_seconds = 0.0;
    for (auto _ : state) {
        duva_srand(3);
        const auto began = std::chrono::steady_clock::now();
        compose_game_of_180_clubs();
        step_ended = std::chrono::steady_clock::now();
        generator_seconds += std::chrono::duration<double>(step_ended - began).count();
        const char* refusal = nullptr;
        if (!start_new_game(nullptr, 0, &refusal, hear_step)) {
            state.SkipWithError(refusal ? refusal : "the start failed");
            break;
        }
        state.PauseTiming();
        current_database->close_database();
        delete current_database;
        current_database = nullptr;
        state.ResumeTiming();
    }
    const double runs = double(state.iterations() > 0 ? state.iterations() : 1);
    state.counters["generator_s"] = generator_seconds / runs;
    state.counters["fictional_teams_s"] = people_seconds / runs;
    state.counters["other_start_steps_s"] = other_seconds / runs;
    delete creation_database;
    creation_database = nullptr;
}
BENCHMARK(BM_StartFictionalGame)->Unit(benchmark::kSecond)->Iterations(1);

// The largest top league duva_new_game accepts, 2 sub-leagues of 50
// divisions of 50 clubs, created and started once, then its inaugural draft
// run by the computer (goals: the time a club of the 180-club game takes,
// about 15 ms a club: no step grows with the square of the clubs; the draft
// at most a tenth of the start). The counters give the clubs, the
// milliseconds a club of the start, the draft's seconds and its share of the
// start.
void BM_StartLargestFictionalGame(benchmark::State& state)
{
    load_logo_fonts();
    const GAME_DATA_HOME home("newgame_largest_bench");
    if (!home.failure.empty()) {
        state.SkipWithError(home.failure.c_str());
        return;
    }
    int32_t clubs = 0;
    double seconds = 0.0;
    double draft_seconds = 0.0;
    for (auto _ : state) {
        duva_srand(5);
        const auto began = std::chrono::steady_clock::now();
        DATABASE* game = start_game::new_game_without_auto_save();
        const NEW_GAME_COUNTS counts = start_game::two_subleague_counts(50, 50);
        if (create_fictional_league(game, &counts, 0, 1, 0, nullptr) <= 0) {
            state.SkipWithError("the league could not be built");
            break;
        }
        game->add_human_manager(new HUMAN_MANAGER());
        const char* refusal = nullptr;
        if (!start_new_game(nullptr, 0, &refusal)) {
            state.SkipWithError(refusal ? refusal : "the start failed");
            break;
        }
        const auto started = std::chrono::steady_clock::now();
        seconds += std::chrono::duration<double>(started - began).count();
        LEAGUE* top = nullptr;
        for (int32_t i = 0; i < current_database->world->leagues.count && !top; ++i)
            if (auto* league = static_cast<LEAGUE*>(current_database->world->leagues.get(i));
                league && !league->deleted && league->parent_league_id == 0)
                top = league;
        if (!top || !top->inaugural_draft) {
            state.SkipWithError("the league has no inaugural draft");
            break;
        }
        top->inaugural_draft->run_draft_to_end();
        draft_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!top->inaugural_draft->finished) {
            state.SkipWithError("the inaugural draft did not finish");
            break;
        }
        state.PauseTiming();
        clubs = 0;
        for (int32_t i = 0; i < current_database->teams.count; ++i) {
            const auto* team = static_cast<const TEAM*>(current_database->teams.get(i));
            clubs += team && !team->deleted && !team->allstar_team;
        }
        current_database->close_database();
        delete current_database;
        current_database = nullptr;
        state.ResumeTiming();
    }
    const double runs = double(state.iterations() > 0 ? state.iterations() : 1);
    state.counters["clubs"] = clubs;
    state.counters["ms_per_club"] = clubs > 0 ? 1000.0 * seconds / runs / clubs : 0.0;
    state.counters["draft_s"] = draft_seconds / runs;
    state.counters["draft_share"] = seconds > 0.0 ? draft_seconds / seconds : 0.0;
    delete creation_database;
    creation_database = nullptr;
}
BENCHMARK(BM_StartLargestFictionalGame)->Unit(benchmark::kSecond)->Iterations(1);

// The template of that game after its start (30 clubs a level, levels 1 to
// 6, about 5,000 players) merged into an empty creation database (goal:
// 1 s). The counters give the milliseconds and the template's megabytes
// read a second.
void BM_ImportWorldTemplate(benchmark::State& state)
{
    using namespace start_game;
    const GAME_DATA_HOME home("newgame_template_bench");
    if (!home.failure.empty()) {
        state.SkipWithError(home.failure.c_str());
        return;
    }
    const fs::path& root = home.root;
    duva_srand(3);
    compose_game_of_180_clubs();
    const char* refusal = nullptr;
    if (!start_new_game(nullptr, 0, &refusal)) {
        state.SkipWithError(refusal ? refusal : "the start failed");
        return;
    }
    DATABASE* source = current_database;
    int32_t players = 0;
    for (int32_t i = 0; i < source->players.count; ++i)
        players += !static_cast<PLAYER*>(source->players.get(i))->deleted;
    if (!save_world_template(source, "bench")) {
        state.SkipWithError("the template was not written");
        return;
    }
    const double megabytes = double(fs::file_size(root / "custdata" / "world_templates" / "bench.wtp")) / 1e6;
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        create_new_game();
        state.ResumeTiming();
        const auto began = std::chrono::steady_clock::now();
        if (DATABASE::import_world_template(creation_database, "bench.wtp") != 1) {
            state.SkipWithError("the template was not merged");
            break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    const double runs = double(state.iterations() > 0 ? state.iterations() : 1);
    state.counters["ms"] = 1000.0 * seconds / runs;
    state.counters["MB_per_s"] = seconds > 0.0 ? megabytes * runs / seconds : 0.0;
    state.counters["template_MB"] = megabytes;
    state.counters["players"] = players;
    current_database->close_database();
    delete current_database;
    current_database = nullptr;
    delete creation_database;
    creation_database = nullptr;
}
BENCHMARK(BM_ImportWorldTemplate)->Unit(benchmark::kMillisecond);
