// The logo pass of a new game: 30 teams, each with a generated logo (half on
// a template, half as discs) saved with its seven scaled copies (goal: 25 ms
// a team).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/newgame/random_logos.h"
#include "model/team/team.h"
#include "model/team/team_colours.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace {

constexpr int TEAMS = 30;

void BM_CreateTeamLogos(benchmark::State& state)
{
    namespace fs = std::filesystem;
    start_font_system();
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
