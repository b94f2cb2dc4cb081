// The templates engine as the report set uses it: a 60-placeholder table row
// filled and rebuilt 100,000 times (goal: 1 us a row), get_template of a
// cached name among 250 (goal: 2 us), and the box score of a 9-inning game
// with 40 players in it from the installed templates, "cache_templates" on
// (goal: 0.5 ms); and every history page of a 30-team league of 1,200
// players and three past seasons as the report set asks for them, templates
// cached (goal: 10 s); and every player page of a 30-team league with
// three affiliates a club, 3,000 players, templates cached (goal: 6 s); and
// the home pages of the 30 clubs of that league in mid-season, with rosters,
// lineups, rotations and games still to play, templates cached (goal: 0.5 s);
// and a whole report set of the report test kit's league at report level 1,
// templates cached (goal: 500 pages a second, the pages of later work not
// counted: they write nothing yet); and the whole report set of that league
// made a 30-team league of two sub-leagues of two divisions with three farm
// clubs a club (3,000 players), a short season played and three past
// seasons, every switch on, complete reports of every kind of every league,
// templates cached (goal: 30 s, with the team pages of the 30 clubs 2 s and
// the history section 10 s inside it; the shares are counters, told apart
// by the run's progress texts); and the preseason predictions of the kit's
// league with a whole 162-game season still to play (two seasons played as
// exhibition copies; the time and the games a second). With DUVA_BENCH_LONG
// set, the two prediction runs of a 30-team league of 162 games a club
// (goal: under 60 s on one core), measured by hand, not in the test run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder_tree.h"
#include "platform/option_list.h"
#include "platform/startup_settings.h"
#include "model/player/stat_records.h"
#include "generated_organisations.h"
#include "model/season/league_farm_rankings.h"
#include "platform/ptrarray.h"
#include "reports/box_score_page.h"
#include "reports/page_frame.h"
#include "reports/reports_set.h"
#include "reports/testing/report_test_kit.h"
#include "reports/league_positional_strength_pages.h"
#include "reports/league_preseason_prediction_page.h"
#include "model/season/season_prediction.h"
#include "model/world/engine_calibration.h"
#include "model/world/round_robin.h"
#include "reports/player/player_report_page.h"
#include "reports/league_stats_page.h"
#include "reports/team/team_home_page.h"
#include "reports/team/team_leaders_page.h"
#include "reports/team/team_financial_report.h"
#include "reports/team/team_fielding_page.h"
#include "reports/team/team_minor_system_report.h"
#include "reports/team/team_personnel_page.h"
#include "reports/team/team_young_talent_page.h"
#include "reports/team/team_ratings_pages.h"
#include "reports/team/team_roster_page.h"
#include "reports/team/team_salary_report.h"
#include "reports/team/team_schedule_page.h"
#include "reports/team/team_stats_pages.h"
#include "reports/team/team_strength_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "reports/testing/history_section_walk.h"

namespace {

constexpr int ROW_PLACEHOLDERS = 60;
constexpr int ROWS = 100000;
constexpr int CACHED_TEMPLATES = 250;
// The game days the 30-team league of the report set plays.
constexpr int32_t REPORT_SET_DAYS = 20;

std::filesystem::path bench_folder()
{
    const char* tmp = std::getenv("TMPDIR");
    return std::filesystem::path(tmp && tmp[0] ? tmp : "/tmp") / ("duva_reports_bench_" + std::to_string(getpid()));
}

struct TEMPLATES_FOLDER {
    std::filesystem::path root = bench_folder();
    TEMPLATES_FOLDER()
    {
        std::filesystem::create_directories(root);
        TEMPLATES_ENGINE::set_templates_folder(root.c_str());
    }
    ~TEMPLATES_FOLDER()
    {
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        std::filesystem::remove_all(root);
    }
    void write(const std::string& name, const std::string& text) const { std::ofstream(root / name) << text; }
};

// The installed templates, cached as in play, and a scratch folder for the
// pages; the settings and the templates folder are put back at the end.
// Without the installed templates the benchmark is skipped (ready false).
struct INSTALLED_TEMPLATES {
    const std::filesystem::path templates = std::filesystem::path(installed_data_path()) / "templates";
    const std::filesystem::path folder = bench_folder();
    const STARTUP_SETTINGS saved = gs_startup_settings;
    bool ready = false;

    INSTALLED_TEMPLATES(benchmark::State& state, const char* sample)
    {
        if (!std::filesystem::exists(templates / sample)) {
            state.SkipWithError("no installed templates: set DUVA_TESTDATA=<sources>/src/model");
            return;
        }
        ready = true;
        std::filesystem::create_directories(folder);
        TEMPLATES_ENGINE::set_templates_folder(templates.c_str());
        gs_startup_settings.cache_templates = true;
    }
    ~INSTALLED_TEMPLATES()
    {
        if (!ready)
            return;
        gs_startup_settings = saved;
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        std::filesystem::remove_all(folder);
    }
};

void BM_FillAndRebuildRow(benchmark::State& state)
{
    TEMPLATES_FOLDER folder;
    std::string row = "<tr class=\"line[%LINE]\">";
    std::vector<std::string> names;
    for (int i = 1; i < ROW_PLACEHOLDERS; ++i) {
        names.push_back("STAT_" + std::to_string(i));
        row += "<td>[%" + names.back() + "]</td>";
    }
    row += "</tr>\n";
    folder.write("stats_row.tpl", row);
    TEMPLATES_ENGINE* engine = get_template("stats_row.tpl", true, TEMPLATE_MODE_REPORT, true, false);
    if (!engine || engine->get_placeholder_count() != ROW_PLACEHOLDERS) {
        state.SkipWithError("row template did not load");
        return;
    }
    const char* values[] = {"12", ".305", "Jonathan Smith", "4.21", "162", "0"};
    int64_t bytes = 0;
    for (auto _ : state) {
        for (int r = 0; r < ROWS; ++r) {
            engine->set_token("LINE", (r & 1) ? "2" : "1");
            for (int i = 0; i < ROW_PLACEHOLDERS - 1; ++i)
                engine->set_token(names[size_t(i)].c_str(), values[(r + i) % 6]);
            bytes += engine->get_text_length();
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["ns_per_row"] =
        benchmark::Counter(double(state.iterations()) * ROWS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    clear_templates();
}
BENCHMARK(BM_FillAndRebuildRow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GetCachedTemplate(benchmark::State& state)
{
    TEMPLATES_FOLDER folder;
    std::vector<std::string> names;
    for (int i = 0; i < CACHED_TEMPLATES; ++i) {
        names.push_back("league_report_part_" + std::to_string(i) + ".tpl");
        folder.write(names.back(), "<td>[%VALUE]</td>");
        get_template(names.back().c_str(), true, TEMPLATE_MODE_REPORT, true, false);
    }
    // The last cached, asked for in another case: the whole list is walked.
    std::string wanted = names.back();
    for (char& c : wanted)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    for (auto _ : state)
        benchmark::DoNotOptimize(get_template(wanted.c_str(), true, TEMPLATE_MODE_REPORT, true, false));
    clear_templates();
}
BENCHMARK(BM_GetCachedTemplate)->Iterations(200000);

// Two clubs of twenty: nine starters, five substitutes and six pitchers a
// side, each with his game line, two plate appearances and a season line.
struct BOX_SCORE_GAME {
    DATABASE* database = make_current_test_database("reports_benchmark.lg");
    SCHEDULED_GAME scheduled;
    GAME game;
    PARK park;
    std::vector<BASIC_BATTING_STATS> batting = std::vector<BASIC_BATTING_STATS>(40);
    std::vector<BASIC_PITCHING_STATS> pitching = std::vector<BASIC_PITCHING_STATS>(40);

    explicit BOX_SCORE_GAME(const std::filesystem::path& folder)
    {
        database->world->current_date.set_date(6, 2015, 10);
        database->box_scores_folder = new FOLDER;
        database->box_scores_folder->set_path_if_exists(folder.c_str());
        LEAGUE* league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Bench League");
        league->abbr.set("BL");
        database->world->leagues.add(league);
        const char* firsts[] = {"John", "Mark", "Luis", "Kyle", "Ray"};
        const char* lasts[] = {"Smith", "Brown", "Diaz", "Jones", "O'Neil", "Marrow", "Quill", "Tesh"};
        for (int side = 0; side < 2; ++side) {
            TEAM* team = new TEAM(side ? "Home" : "Away", side ? "H" : "A", "Nicks");
            team->league_id = 1;
            database->add_team(team);
            game.teams[side] = team;
            for (int k = 0; k < 20; ++k) {
                const int index = side * 20 + k;
                PLAYER* player = new PLAYER;
                player->set_first_name(database, firsts[index % 5]);
                player->set_last_name(database, lasts[index % 8]);
                database->add_player(player);
                auto* season = new BASIC_BATTING_STATS;
                season->league_id = 1;
                season->split_id = 1;
                season->ab = 200;
                season->h = 60;
                season->d = 12;
                player->batting_lines.add(season);
                BASIC_BATTING_STATS& line = batting[size_t(index)];
                line.ab = 4;
                line.h = int16_t(k % 3);
                line.d = uint8_t(k % 2);
                line.r = 1;
                line.rbi = int16_t(k % 2);
                line.sb = int16_t(k == 3);
                player->game_block.game_batting_line = &line;
                player->game_block.game_positions_played[0] = uint8_t(k < 9 ? 2 + k % 8 : 11);
                for (int pa = 0; pa < 2; ++pa) {
                    auto* record = new SHORT_BATTING_STATS;
                    record->result = pa ? PA_RESULT_DOUBLE : PA_RESULT_OUT_FLY;
                    record->inning = uint8_t(3 + pa);
                    record->outs = 2;
                    record->base2 = 1;
                    player->game_plate_appearances.add(record);
                }
                if (k < 14) {
                    const int slot = k < 9 ? k : k - 9;
                    game.spot_players[side][slot][game.spot_player_count[side][slot]++] = player;
                    if (k >= 9) {
                        player->game_block.substitution_number = int16_t(k - 8);
                        player->game_block.substitution_position = 11;
                        player->game_block.substitution_inning = 7;
                    }
                } else {
                    BASIC_PITCHING_STATS& pitching_line = pitching[size_t(index)];
                    pitching_line.ip = 1;
                    pitching_line.ipf = 1;
                    pitching_line.k = 2;
                    pitching_line.bf = 5;
                    player->game_block.game_pitching_line = &pitching_line;
                    player->game_block.game_pitch_count = 20;
                    game.side_pitchers[side][game.pitchers_used[side]++] = player;
                }
            }
        }
        scheduled.game_id = 1;
        scheduled.league_id = 1;
        scheduled.innings = 9;
        for (int i = 0; i < 9; ++i)
            scheduled.line_score[i % 2][i] = 1;
        scheduled.runs[0] = 5;
        scheduled.runs[1] = 4;
        scheduled.recap_text.set("A close game.\nThe visitors held on.");
        game.scheduled_game = &scheduled;
        game.league = league;
        game.park = &park;
        game.game_over = 1;
        game.winning_pitcher = game.side_pitchers[0][0];
        game.losing_pitcher = game.side_pitchers[1][0];
        game.player_of_the_game = game.spot_players[0][0][0];
        park.name.set("Bench Park");
    }
    ~BOX_SCORE_GAME()
    {
        for (int i = 0; i < database->players.count; ++i)
            static_cast<PLAYER*>(database->players.get(i))->game_block = PLAYER_GAME_BLOCK();
        delete database;
        current_database = nullptr;
    }
};

void BM_write_box_score(benchmark::State& state)
{
    const INSTALLED_TEMPLATES installed(state, "boxscores_page.tpl");
    if (!installed.ready)
        return;
    {
        BOX_SCORE_GAME box(installed.folder);
        if (!write_box_score_page(&box.game, "game_box_1.html")) {
            state.SkipWithError("the box score could not be written");
        } else {
            // Each game writes a page of its own: a new file, as in play
            // (rewriting one file would time the file system's truncation).
            int32_t n = 1;
            for (auto _ : state) {
                const std::string name = "game_box_" + std::to_string(++n) + ".html";
                benchmark::DoNotOptimize(write_box_score_page(&box.game, name.c_str()));
            }
        }
        clear_templates();
    }
}
BENCHMARK(BM_write_box_score)->Unit(benchmark::kMicrosecond);

}  // namespace

// Thirty clubs of forty players in two sub-leagues of two divisions, with
// three finished seasons before the current one.
struct HISTORY_LEAGUE {
    DATABASE* database = make_current_test_database("reports_history_benchmark.lg");
    LEAGUE* league = new LEAGUE;

    explicit HISTORY_LEAGUE(const std::filesystem::path& folder)
    {
        database->world->current_date.set_date(6, 2015, 10);
        database->history_folder = new FOLDER;
        database->history_folder->set_path_if_exists(folder.c_str());
        league->league_id = 1;
        league->name.set("Bench League");
        league->abbr.set("BL");
        league->season_year = 2015;
        for (int s = 0; s < 2; ++s) {
            league->add_sub_league();
            league->add_division(s);
            league->add_division(s);
        }
        database->world->leagues.add(league);
        current_league_id = 1;
        for (int t = 0; t < 30; ++t) {
            TEAM* team = new TEAM(("City " + std::to_string(t)).c_str(), ("C" + std::to_string(t)).c_str(), "Nicks");
            team->league_id = 1;
            team->sub_league_id = t % 2;
            database->add_team(team);
            league->get_sub_league(t % 2)->get_division(t / 2 % 2)->add_team_id(team->team_id);
            for (int k = 0; k < 40; ++k) {
                PLAYER* player = new PLAYER;
                player->set_first_name(database, "John");
                player->set_last_name(database, k % 2 ? "Smith" : "Brown");
                database->add_player(player);
            }
        }
        WORLD* earlier = current_world;
        current_world = database->world;
        for (int year = 2012; year <= 2014; ++year) {
            auto* entry = new LEAGUE_HISTORY(1);
            entry->year = year;
            entry->champion_team_id = 1 + year % 30;
            league->histories.add(entry);
        }
        current_world = earlier;
    }
    ~HISTORY_LEAGUE()
    {
        delete database;
        current_database = nullptr;
    }
};

void BM_history_section_30_teams(benchmark::State& state)
{
    const INSTALLED_TEMPLATES installed(state, "history_page_header.tpl");
    if (!installed.ready)
        return;
    size_t pages = 0;
    {
        HISTORY_LEAGUE history(installed.folder);
        for (auto _ : state)
            pages = write_history_section(*history.league).size();
        clear_templates();
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_history_section_30_teams)->Unit(benchmark::kMillisecond)->Iterations(3);

// Thirty clubs with three affiliates each, 25 players a club, each with a
// season line, ratings and ten logged games of the world's schedule.
struct PLAYER_PAGES_LEAGUE {
    static constexpr int CLUBS = 30;
    static constexpr int AFFILIATES = 3;
    static constexpr int PLAYERS_A_CLUB = 25;
    static constexpr int GAMES = 40;
    DATABASE* database = make_current_test_database("reports_player_benchmark.lg");
    std::vector<int32_t> player_ids;

    explicit PLAYER_PAGES_LEAGUE(const std::filesystem::path& folder)
    {
        database->world->current_date.set_date(6, 2015, 10);
        database->html_players_folder = new FOLDER;
        database->html_players_folder->set_path_if_exists(folder.c_str());
        database->world->settings.complete_scouting = 0;
        for (int level = 1; level <= 1 + AFFILIATES; ++level) {
            LEAGUE* league = new LEAGUE;
            league->league_id = level;
            league->league_level = uint8_t(level);
            league->parent_league_id = level > 1 ? 1 : 0;
            league->name.set(("Bench League " + std::to_string(level)).c_str());
            league->abbr.set(("BL" + std::to_string(level)).c_str());
            league->season_year = 2015;
            database->world->leagues.add(league);
        }
        current_league_id = 1;
        for (int g = 1; g <= GAMES; ++g) {
            auto* game = new SCHEDULED_GAME;
            game->game_id = g;
            game->home_team = 1 + g % CLUBS;
            game->away_team = 1 + (g + 1) % CLUBS;
            game->day = uint8_t(1 + g % 28);
            game->month = 5;
            game->year = 2015;
            game->played = 1;
            game->runs[0] = uint8_t(g % 7);
            game->runs[1] = uint8_t(g % 5);
            database->world->scheduled_games.add(game);
        }
        const char* firsts[] = {"John", "Mark", "Luis", "Kyle", "Ray"};
        const char* lasts[] = {"Smith", "Brown", "Diaz", "Jones", "O'Neil", "Marrow", "Quill", "Tesh"};
        for (int level = 1; level <= 1 + AFFILIATES; ++level) {
            for (int c = 0; c < CLUBS; ++c) {
                TEAM* team = new TEAM(("City " + std::to_string(c)).c_str(), ("C" + std::to_string(c)).c_str(), "Nicks");
                team->league_id = level;
                team->level = uint8_t(level);
                team->parent_team_id = level > 1 ? 1 + c : 0;
                team->standing.w = int16_t(40 + c);
                team->standing.l = int16_t(50 - c);
                team->standing.pct = team->standing.w / 90.0;
                team->standing.gb = c * 0.5;
                database->add_team(team);
                for (int k = 0; k < PLAYERS_A_CLUB; ++k)
                    add_player(team, k, firsts[(c + k) % 5], lasts[k % 8]);
            }
        }
    }
    ~PLAYER_PAGES_LEAGUE()
    {
        delete database;
        current_database = nullptr;
    }

    void add_player(TEAM* team, int k, const char* first, const char* last)
    {
        PLAYER* player = new PLAYER;
        player->set_first_name(database, first);
        player->set_last_name(database, last);
        player->team_id = team->team_id;
        player->league_id = team->league_id;
        player->position = uint8_t(k < 12 ? 1 : 2 + k % 8);
        player->uniform_number = uint8_t(k + 1);
        player->age = int16_t(20 + k % 15);
        player->bats = player->throws = 1;
        player->internal_batting_ratings_overall.contact = uint8_t(40 + 5 * k);
        player->internal_pitching_ratings_overall.stuff = uint8_t(40 + 5 * k);
        player->internal_pitching_ratings_pitches.fastball = uint8_t(60 + 3 * k);
        player->internal_pitching_ratings_pitches.slider = uint8_t(k % 2 ? 80 : 0);
        player->contract.season_year = 2014;
        player->contract.years = uint8_t(1 + k % 4);
        player->contract.salary[0] = 500000 + 10000 * k;
        database->add_player(player);
        if (player->position == 1) {
            auto* season = new BASIC_PITCHING_STATS;
            season->year = 2015;
            season->league_id = team->league_id;
            season->team_id = team->team_id;
            season->split_id = 1;
            season->g = uint8_t(10 + k);
            season->ip = int16_t(30 + k);
            season->er = int16_t(10 + k % 9);
            player->pitching_lines.add(season);
        } else {
            auto* season = new BASIC_BATTING_STATS;
            season->year = 2015;
            season->league_id = team->league_id;
            season->team_id = team->team_id;
            season->split_id = 1;
            season->ab = int16_t(150 + k);
            season->h = int16_t(40 + k);
            player->batting_lines.add(season);
        }
        for (int g = 1; g <= 10; ++g) {
            if (player->position == 1) {
                auto* line = new BASIC_PITCHING_STATS;
                line->game_id = g * 3;
                line->team_id = team->team_id;
                line->ip = 5;
                player->pitching_game_logs.add(line);
            } else {
                auto* line = new BASIC_BATTING_STATS;
                line->game_id = g * 3;
                line->team_id = team->team_id;
                line->ab = 4;
                line->h = int16_t(g % 3);
                player->batting_game_logs.add(line);
            }
        }
        player_ids.push_back(player->id);
    }
};

void BM_player_pages_30_teams(benchmark::State& state)
{
    const INSTALLED_TEMPLATES installed(state, "player_report_page_start.tpl");
    if (!installed.ready)
        return;
    size_t pages = 0;
    {
        PLAYER_PAGES_LEAGUE league(installed.folder);
        for (auto _ : state) {
            pages = 0;
            for (int32_t id : league.player_ids) {
                bool written = false;
                make_player_report_page(id, &written);
                pages += written;
            }
        }
        if (pages != league.player_ids.size())
            state.SkipWithError("a player page was not written");
        clear_templates();
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_player_pages_30_teams)->Unit(benchmark::kMillisecond)->Iterations(3);

// The player pages' league in mid-season for the clubs' home pages: every
// club's players on its roster lists, a rotation, lineups, its affiliates,
// two sub-leagues, news, and ten games still to play.
struct TEAM_PAGES_LEAGUE : PLAYER_PAGES_LEAGUE {
    static constexpr int FUTURE_GAMES = 10;

    explicit TEAM_PAGES_LEAGUE(const std::filesystem::path& folder) : PLAYER_PAGES_LEAGUE(folder)
    {
        database->html_teams_folder = new FOLDER;
        database->html_teams_folder->set_path_if_exists(folder.c_str());
        LEAGUE* league = database->world->get_league(1);
        while (league->sub_leagues.count < 2)
            league->add_sub_league();
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (TEAM* team = database->get_team(player->team_id))
                team->add_player_to_roster_lists(player);
        }
        for (int c = 0; c < CLUBS; ++c) {
            TEAM* team = database->get_team(1 + c);
            team->sub_league_id = c < CLUBS / 2 ? 0 : 1;
            for (int a = 0; a < AFFILIATES; ++a)
                team->affiliates[a] = 1 + c + CLUBS * (a + 1);
            team->build_roster_list();
            int pitchers = 0, batters = 0;
            for (int32_t k = 0; k < team->player_list.count; ++k) {
                const auto* player = static_cast<const PLAYER*>(team->player_list.get(k));
                if (player->position == 1 && pitchers < 5)
                    team->pitching_slots[pitchers++] = player->id;
                else if (player->position != 1 && batters < TEAM_LINEUP_SPOTS) {
                    for (auto& lineup : team->lineups)
                        lineup[batters] = {player->id, player->position};
                    ++batters;
                }
            }
            team->rotation_size = 5;
            team->next_starter_slot = 1;
        }
        for (int g = 1; g <= FUTURE_GAMES * CLUBS / 2; ++g) {
            auto* game = new SCHEDULED_GAME;
            game->home_team = 1 + (2 * g) % CLUBS;
            game->away_team = 1 + (2 * g + 1) % CLUBS;
            game->day = uint8_t(11 + g / (CLUBS / 2));
            game->month = 6;
            game->year = 2015;
            database->world->scheduled_games.add(game);
            game->game_id = database->world->scheduled_games.count;
        }
    }
};

void BM_team_home_pages_30_teams(benchmark::State& state)
{
    const INSTALLED_TEMPLATES installed(state, "team_report_page.tpl");
    if (!installed.ready)
        return;
    size_t pages = 0;
    {
        TEAM_PAGES_LEAGUE league(installed.folder);
        for (auto _ : state) {
            pages = 0;
            for (int32_t id = 1; id <= TEAM_PAGES_LEAGUE::CLUBS; ++id) {
                bool written = false;
                KELM_STRING name;
                make_team_report(&name, id, &written);
                pages += written;
            }
        }
        if (pages != size_t(TEAM_PAGES_LEAGUE::CLUBS))
            state.SkipWithError("a team page was not written");
        // The first club's page names its players and its next games.
        std::ifstream in(installed.folder / "team_1.html", std::ios::binary);
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t links = 0, games = 0;
        for (size_t at = page.find("../players/player_"); at != std::string::npos; at = page.find("../players/player_", at + 1))
            ++links;
        for (size_t at = page.find("upcoming_game"); at != std::string::npos; at = page.find("upcoming_game", at + 1))
            ++games;
        state.counters["player_links"] = double(links);
        state.counters["games"] = double(games);
        clear_templates();
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_team_home_pages_30_teams)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every team page the report set writes for each of the 30 clubs: the
// home page, the statistics leaders, the roster, the batting page in both
// sets and 74 splits, the pitching page in four sets and 32 splits, the
// financial report, the fielding statistics, the personnel, the ratings and
// potential ratings, the twelve months of the schedule, the top prospects,
// the positional strength, the salaries and the minor league system.
void BM_team_pages_30_teams(benchmark::State& state)
{
    const INSTALLED_TEMPLATES installed(state, "team_report_page.tpl");
    if (!installed.ready)
        return;
    constexpr size_t STATS_PAGES = 2 * 74 + 4 * 32;
    constexpr size_t CLUB_PAGES = 4 + STATS_PAGES + 8 + 12;
    size_t pages = 0;
    {
        TEAM_PAGES_LEAGUE league(installed.folder);
        for (auto _ : state) {
            pages = 0;
            // As the report set holds them over its team pages.
            const TEAM_PLAYER_POOLS pools;
            for (int32_t id = 1; id <= TEAM_PAGES_LEAGUE::CLUBS; ++id) {
                for (auto* make : {&make_team_report, &make_team_stats_report, &make_team_roster_page,
                                   &make_team_financial_report, &make_team_fielding_stats_report,
                                   &make_team_personnel_page, &make_team_top_prospects_page,
                                   &make_team_positional_strength_overview, &make_team_player_salary_report,
                                   &make_team_minor_league_system_report}) {
                    bool written = false;
                    KELM_STRING name;
                    make(&name, id, &written);
                    pages += written;
                }
                for (auto* make : {&make_team_ratings_report, &make_team_potential_ratings_report}) {
                    bool written = false;
                    KELM_STRING name;
                    make(&name, id, -1, &written);
                    pages += written;
                }
                for (int32_t month = 1; month <= 12; ++month) {
                    bool written = false;
                    KELM_STRING name;
                    make_team_schedule_page(&name, id, month, &written);
                    pages += written;
                }
                for (int32_t set = 0; set <= 3; ++set) {
                    for (int32_t split = 1; split <= 74; ++split) {
                        bool written = false;
                        KELM_STRING name;
                        if (set <= 1) {
                            make_team_batting_stats_report(&name, id, set, split, &written);
                            pages += written;
                        }
                        if (split <= 32) {
                            make_team_pitching_stats_report(&name, id, set, split, &written);
                            pages += written;
                        }
                    }
                }
            }
        }
        if (pages != CLUB_PAGES * TEAM_PAGES_LEAGUE::CLUBS)
            state.SkipWithError("a team page was not written");
        clear_templates();
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_team_pages_30_teams)->Unit(benchmark::kMillisecond)->Iterations(3);

// The history league's 1,200 players with a season of the current year for
// their clubs: 25 batters and 15 pitchers a club, the clubs' season lines.
struct STATS_LEAGUE : HISTORY_LEAGUE {
    explicit STATS_LEAGUE(const std::filesystem::path& folder) : HISTORY_LEAGUE(folder)
    {
        database->html_leagues_folder = new FOLDER;
        database->html_leagues_folder->set_path_if_exists(folder.c_str());
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            const int32_t team_id = 1 + i / 40;
            const int32_t k = i % 40;
            player->team_id = team_id;
            player->league_id = 1;
            auto* batting = new BASIC_BATTING_STATS;
            batting->year = 2015;
            batting->team_id = team_id;
            batting->league_id = 1;
            batting->split_id = 1;
            batting->g = int16_t(k < 25 ? 55 + k % 5 : 2);
            batting->pa = int16_t(k < 25 ? 200 + 3 * k : 4);
            batting->ab = int16_t(batting->pa - 20);
            batting->h = int16_t(batting->ab / (3 + k % 2));
            batting->d = uint8_t(5 + k % 7);
            batting->hr = uint8_t(k % 9);
            batting->r = int16_t(20 + k);
            batting->rbi = int16_t(18 + k % 13);
            batting->bb = 20;
            batting->k = int16_t(30 + k % 11);
            player->batting_lines.add(batting);
            if (k < 25)
                continue;
            auto* pitching = new BASIC_PITCHING_STATS;
            pitching->year = 2015;
            pitching->team_id = team_id;
            pitching->league_id = 1;
            pitching->split_id = 1;
            pitching->g = uint8_t(12 + k % 4);
            pitching->gs = uint8_t(k < 30 ? 12 : 0);
            pitching->ip = int16_t(k < 30 ? 70 + k : 20 + k % 7);
            pitching->ipf = uint8_t(k % 3);
            pitching->bf = int16_t(pitching->ip * 4 + 10);
            pitching->ab = int16_t(pitching->bf - 15);
            pitching->ha = int16_t(pitching->ip + k % 9);
            pitching->er = int16_t(pitching->ip / (2 + k % 4));
            pitching->r = int16_t(pitching->er + 3);
            pitching->bb = int16_t(10 + k % 6);
            pitching->k = int16_t(pitching->ip + k % 10);
            pitching->w = uint8_t(k % 8);
            pitching->l = uint8_t(k % 6);
            player->pitching_lines.add(pitching);
        }
        for (int32_t t = 0; t < database->teams.count; ++t)
            if (auto* team = static_cast<TEAM*>(database->teams.get(t))) {
                team->season_stats.batting.g = 60;
                team->season_stats.batting.r = 250 + 7 * t;
                team->season_stats.pitching.g = 60;
                team->season_stats.pitching.r = 260 + 5 * (t % 9);
            }
    }
};

void BM_league_stats_page_30_teams(benchmark::State& state)
{
    const INSTALLED_TEMPLATES installed(state, "league_stats_page.tpl");
    if (!installed.ready)
        return;
    {
        STATS_LEAGUE stats(installed.folder);
        bool written = false;
        for (auto _ : state)
            make_league_stats_page(stats.league->league_id, &written);
        if (!written)
            state.SkipWithError("the stats page could not be written");
        // The leaders named ("J. Smith", "J. Brown") show that the boxes were
        // filled: at most 2 sub-leagues x 51 boxes x 5.
        std::ifstream in(installed.folder / "league_1_stats.html", std::ios::binary);
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t leaders = 0;
        for (size_t at = page.find(">J. "); at != std::string::npos; at = page.find(">J. ", at + 1))
            ++leaders;
        state.counters["leaders"] = double(leaders);
        clear_templates();
    }
}
BENCHMARK(BM_league_stats_page_30_teams)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- Rankings: 30 organisations of a top club and four affiliates, 200
// players each (6,000), the world on a day of the 2014 regular season.
struct RANKING_WORLD {
    static constexpr int ORGANISATIONS = 30;
    static constexpr int AFFILIATES = 4;
    DATABASE* database = nullptr;
    TEAM* tops[ORGANISATIONS] = {};

    explicit RANKING_WORLD(const std::filesystem::path& folder)
    {
        database = make_benchmark_database("RankingBench.lg");
        for (int level = 1; level <= 1 + AFFILIATES; ++level)
            add_benchmark_league(database, level)->rotation_size = 5;
        add_benchmark_names(database, 5021);
        add_generated_organisations(database, tops, ORGANISATIONS, AFFILIATES, 40, 40);
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* p = static_cast<PLAYER*>(database->players.get(i));
            p->age = int16_t(18 + i % 12);
            p->date_of_birth.set_date(3, 2014 - p->age, 5);
        }
        database->html_leagues_folder = new FOLDER;
        database->html_leagues_folder->set_path_if_exists(folder.c_str());
    }
    ~RANKING_WORLD()
    {
        current_database = nullptr;
        delete database;
    }
};

void BM_rank_prospects_6000_players(benchmark::State& state)
{
    RANKING_WORLD ranking(bench_folder());
    PTRARRAY all;  // the players are not owned
    for (int32_t i = 0; i < ranking.database->players.count; ++i)
        all.add(ranking.database->players.get(i));
    PTRARRAY list;
    for (auto _ : state) {
        state.PauseTiming();
        list.remove_all();
        for (int32_t i = 0; i < all.count; ++i)
            list.add(all.get(i));
        state.ResumeTiming();
        rank_prospects(&list, 2014, 0);
    }
    state.counters["prospects"] = double(list.count);
}
BENCHMARK(BM_rank_prospects_6000_players)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_positional_strength_pages_30_teams(benchmark::State& state)
{
    const INSTALLED_TEMPLATES installed(state, "league_positional_strength_overview_teams_line.tpl");
    if (!installed.ready)
        return;
    {
        RANKING_WORLD ranking(installed.folder);
        bool teams = false, positions = false;
        for (auto _ : state) {
            make_league_positional_strength_overview_teams(1, &teams);
            make_league_positional_strength_overview_positions(1, &positions);
        }
        if (!teams || !positions)
            state.SkipWithError("the positional strength pages could not be written");
        clear_templates();
    }
}
BENCHMARK(BM_positional_strength_pages_30_teams)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_report_set_of_the_kit_league(benchmark::State& state)
{
    SMALL_REPORT_LEAGUE kit;
    std::string why;
    if (!kit.build(&why)) {
        state.SkipWithError(("the report kit's league could not be made: " + why).c_str());
        return;
    }
    REPORTS_SET set;
    if (!REPORTS_SET::load_settings("reports_set_benchmark", &set)) {
        state.SkipWithError("the report set could not be loaded");
        return;
    }
    set.report_level = 1;
    gs_startup_settings.cache_templates = true;
    uint64_t pages = 0;
    bool complete = true;
    for (auto _ : state) {
        complete = set.create_reports(nullptr, "") && complete;
        pages += report_page_count;
    }
    if (!complete)
        state.SkipWithError("the report set did not run to its end");
    state.counters["pages"] = benchmark::Counter(double(report_page_count));
    state.counters["pages_per_s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
    clear_templates();
}
BENCHMARK(BM_report_set_of_the_kit_league)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {

// The shares of one report run, told by the texts the run gives its
// progress dialog: the team pages lie between "Building List of Teams" and
// "Building List of Players", each club's from its name on; the history
// section from the first "History <league>" to the first text after it that
// names no history, or the dialog's close. The major league's clubs and
// history are counted apart from their farms'.
struct RUN_SHARES {
    using CLOCK = std::chrono::steady_clock;
    enum SECTION { OTHER, TEAMS, MAJOR_TEAM, HISTORY, MAJOR_HISTORY };
    std::set<std::string> major_teams;
    std::string major_history;
    SECTION section = OTHER;
    CLOCK::time_point since;
    double seconds[5] = {};

    void enter(SECTION next)
    {
        const CLOCK::time_point now = CLOCK::now();
        seconds[section] += std::chrono::duration<double>(now - since).count();
        section = next;
        since = now;
    }
    void text(const char* line)
    {
        std::string text = line ? line : "";
        // The progress line ends in the count of files so far.
        text = text.substr(0, text.rfind(" (Total: "));
        const bool in_teams = section == TEAMS || section == MAJOR_TEAM;
        const bool in_history = section == HISTORY || section == MAJOR_HISTORY;
        if (text == "Building List of Teams" || (in_teams && text != "Building List of Players"))
            enter(major_teams.count(text) ? MAJOR_TEAM : TEAMS);
        else if (text.starts_with("History "))
            enter(text == major_history ? MAJOR_HISTORY : HISTORY);
        else if (in_teams || in_history)
            enter(OTHER);
    }
    double team_seconds() const { return seconds[TEAMS] + seconds[MAJOR_TEAM]; }
    double history_seconds() const { return seconds[HISTORY] + seconds[MAJOR_HISTORY]; }
};
RUN_SHARES* run_shares = nullptr;

// The progress dialog's hooks for the length of a run: the texts go to the
// shares, the dialog's close ends the section open.
struct SHARES_HOOKS {
    const PROGRESS_DIALOG_HOOKS saved = registered_progress_dialog_hooks();
    explicit SHARES_HOOKS(RUN_SHARES* shares)
    {
        run_shares = shares;
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.is_open = [] { return true; };
        hooks.set_text = [](const char* text, int32_t) {
            if (run_shares)
                run_shares->text(text);
        };
        hooks.close = [] {
            if (run_shares)
                run_shares->enter(RUN_SHARES::OTHER);
        };
        set_progress_dialog_hooks(hooks);
    }
    ~SHARES_HOOKS()
    {
        set_progress_dialog_hooks(saved);
        run_shares = nullptr;
    }
};

}  // namespace

// The whole report set of a 30-team league: two sub-leagues of two
// divisions, three farm clubs a club in three farm leagues (3,000 players),
// a short season played with its box scores and three past seasons, every
// report switch on, complete reports of every kind of every league, the
// templates cached (goal: 30 s; the team pages of the clubs 2 s and the
// history section 10 s of it).
void BM_report_set_30_teams(benchmark::State& state)
{
    REPORT_LEAGUE_SHAPE shape;
    shape.teams = 30;
    shape.divisions = 2;
    shape.affiliates = 3;
    shape.days = REPORT_SET_DAYS;
    shape.past_seasons = 3;
    SMALL_REPORT_LEAGUE kit(shape);
    std::string why;
    if (!kit.build(&why)) {
        state.SkipWithError(("the 30-team league could not be made: " + why).c_str());
        return;
    }
    REPORTS_SET set;
    if (!REPORTS_SET::load_settings("reports_set_30_teams", &set)) {
        state.SkipWithError("the report set could not be loaded");
        return;
    }
    set.select_all_leagues();
    // The players' pictures are drawn by another step than the reports.
    set.update_pictures = 0;
    for (int32_t i = 0; i < set.switches->count(); ++i)
        set.switches->set_state_at(i, 1, true);
    gs_startup_settings.cache_templates = true;
    RUN_SHARES shares;
    for (int32_t i = 0; i < kit.database->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(kit.database->teams.get(i)); team && team->league_id == 1)
            shares.major_teams.insert(team->name.c_str());
    shares.major_history = std::string("History ") + kit.league->name.c_str();
    bool complete = true;
    {
        const SHARES_HOOKS hooks(&shares);
        for (auto _ : state)
            complete = set.create_reports(nullptr, "") && complete;
    }
    if (!complete)
        state.SkipWithError("the report set did not run to its end");
    const double runs = double(state.iterations());
    state.counters["pages"] = benchmark::Counter(double(report_page_count));
    state.counters["files"] = benchmark::Counter(double(set.file_count));
    state.counters["team_pages_s"] = benchmark::Counter(shares.team_seconds() / runs);
    state.counters["major_team_pages_s"] = benchmark::Counter(shares.seconds[RUN_SHARES::MAJOR_TEAM] / runs);
    state.counters["history_s"] = benchmark::Counter(shares.history_seconds() / runs);
    state.counters["major_history_s"] = benchmark::Counter(shares.seconds[RUN_SHARES::MAJOR_HISTORY] / runs);
    clear_templates();
}
BENCHMARK(BM_report_set_30_teams)->Unit(benchmark::kMillisecond)->Iterations(1);

namespace {

// The league's regular-season games not yet played.
int64_t open_games(const WORLD& world, int32_t league_id)
{
    int64_t open = 0;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
        open += game && game->league_id == league_id && !game->played && !game->deleted
                && game->game_type == GAME_TYPE_REGULAR_SEASON;
    }
    return open;
}

void BM_preseason_predictions_of_the_kit_league(benchmark::State& state)
{
    SMALL_REPORT_LEAGUE kit;
    std::string why;
    if (!kit.build(&why)) {
        state.SkipWithError(("the report kit's league could not be made: " + why).c_str());
        return;
    }
    CALENDAR_DATE first;
    first.set_date(5, 2013, 1);
    schedule_round_robin(kit.database->world, kit.league, first, 162, false);
    const int64_t games = 2 * open_games(*kit.database->world, kit.league->league_id);
    gs_startup_settings.cache_templates = true;
    bool complete = true;
    int64_t played = 0;
    for (auto _ : state) {
        bool written = false;
        make_league_preseason_prediction_report(kit.league->league_id, true, &written);
        complete = complete && written;
        played += games;
    }
    if (!complete)
        state.SkipWithError("the predictions page was not written");
    state.counters["games"] = benchmark::Counter(double(games));
    state.counters["games_per_s"] = benchmark::Counter(double(played), benchmark::Counter::kIsRate);
    clear_templates();
}
BENCHMARK(BM_preseason_predictions_of_the_kit_league)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_preseason_prediction_runs_30_teams(benchmark::State& state)
{
    char pattern[] = "/tmp/prediction_bench_XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    CALIBRATION_OPTIONS options;
    options.teams = 30;
    options.games = 162;
    CALIBRATION_LEAGUE world(pattern, options);
    const int64_t games = 2 * open_games(*world.world, world.league->league_id);
    bool complete = true;
    int64_t played = 0;
    for (auto _ : state) {
        PREDICTION_STATE saved;
        complete = prepare_league_for_prediction(world.league, PREDICTION_SAVE, &saved) && complete;
        for (int run = 0; run < 2; ++run) {
            complete = simulate_league_season_for_prediction(world.league, &saved) && complete;
            prepare_league_for_prediction(world.league, PREDICTION_CLEAR, &saved);
        }
        prepare_league_for_prediction(world.league, PREDICTION_RESTORE, &saved);
        played += games;
    }
    if (!complete)
        state.SkipWithError("a prediction run stopped");
    state.counters["games"] = benchmark::Counter(double(games));
    state.counters["games_per_s"] = benchmark::Counter(double(played), benchmark::Counter::kIsRate);
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}
// Registered only on demand: it plays 4,860 games.
const bool long_prediction_runs_registered = [] {
    if (std::getenv("DUVA_BENCH_LONG"))
        benchmark::RegisterBenchmark("BM_preseason_prediction_runs_30_teams", &BM_preseason_prediction_runs_30_teams)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace
