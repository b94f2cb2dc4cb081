// duva_era_stats: writes era_stats.txt, the real league totals year by
// year, from Teams.csv of a folder of the public historical tables, and
// installs it in the custom data's "database" folder, where the historical
// leagues, the importers and the simulation accuracy view read it. The
// custom data folder is the user's (as a default setup of the program
// has it) unless a second argument names one. Exit 0 when written, 1 when
// nothing was written (the reason on stderr), 2 for bad arguments.
#include <cstdio>

#include "model/historical/era_stats_writer.h"
#include "platform/folder.h"

namespace {

const char* const USAGE = "usage: duva_era_stats HISTORICAL_FOLDER [CUSTOM_DATA_FOLDER]\n";

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    FOLDER historical;
    if (!historical.set_configured_path(argv[1])) {
        std::fprintf(stderr, "duva_era_stats: %s is no folder\n%s", argv[1], USAGE);
        return 2;
    }
    FOLDER custom;
    if (argc == 3 ? !custom.set_configured_path(argv[2]) : !custom.set_to_macro("$USERPREFS", true, nullptr, true)) {
        std::fprintf(stderr, "duva_era_stats: no custom data folder %s\n", argc == 3 ? argv[2] : "");
        return argc == 3 ? 2 : 1;
    }
    add_path_macro("$MYCUSTDATA", &custom);
    const ERA_STATS_OUTCOME outcome = install_era_stats(historical);
    std::fprintf(outcome.written ? stdout : stderr, "%s%s\n", outcome.written ? "" : "duva_era_stats: ",
                 outcome.message.c_str());
    return outcome.written ? 0 : 1;
}
