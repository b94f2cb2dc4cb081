// engine_calibration: plays a regular season of a generated league through
// the day loop, headless, and prints the league's batting and pitching
// rates beside the rates of the totals the engine is calibrated to. The
// league lives in a folder of its own under the user root (DUVA_HOME),
// removed at the end; nothing else is written but the table.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/world/engine_calibration.h"
#include "platform/sys/known_folders.h"

int main(int argc, char** argv)
{
    CALIBRATION_OPTIONS options;
    std::string error;
    if (!parse_calibration_options(argc, argv, options, error)) {
        std::fprintf(stderr, "engine_calibration: %s\n%s", error.c_str(), calibration_usage());
        return 2;
    }
    char root[4096];
    if (!get_user_root(root, sizeof root) || !make_folders(root)) {
        std::fprintf(stderr, "engine_calibration: no user folder to build the league in\n");
        return 1;
    }
    const std::string folder = std::string(root) + "/engine_calibration_" + std::to_string(getpid());

    bool played = false;
    std::string table, stop_reason;
    {
        CALIBRATION_LEAGUE league(folder, options);
        const auto start = std::chrono::steady_clock::now();
        played = league.play_season();
        stop_reason = league.stop_reason;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const BATTING_STATS& batting = *league.league->season_batting[0];
        const PITCHING_STATS& pitching = *league.league->season_pitching;
        const int64_t games = league.games_played();
        table = calibration_table(options, measured_figures(batting, pitching, batting.r, games),
                                  calibrated_figures(*league.league), games, batting.pa, seconds);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::fputs(table.c_str(), stdout);
    if (!played) {
        std::fprintf(stderr, "engine_calibration: the season stopped before every game was played: %s\n",
                     stop_reason.c_str());
        return 1;
    }
    return 0;
}
