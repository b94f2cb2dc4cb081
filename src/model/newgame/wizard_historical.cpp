/*
 * Imports the league of a real season into the world, and finds the era and the recap that belong
 * to a year. The import checks the year, runs one of two importers, then either discards what a
 * failed run began or settles the world around the new league. Settling reads the year again from
 * the database's import settings, the same ones checked at the start. The player development
 * choice is written as league and world flags and worked out again from two of them when it is
 * read.
 */
#include "model/newgame/wizard_historical.h"

#include <cstdlib>
#include <fstream>
#include <type_traits>

#include "model/database/database.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/league/league.h"
#include "model/newgame/league_wizard.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

// Kept in ascending order without gaps, since wizard_era_of_year compares only the first seasons
// and takes the last that fits.
const WIZARD_ERA WIZARD_ERAS[WIZARD_ERA_COUNT] = {
    {"The Early Years (1871 - 1900)", 1871, 1900}, {"Deadball Era (1901 - 1920)", 1901, 1920},
    {"Baseballs Rebirth (1921 - 1945)", 1921, 1945}, {"The Golden Years (1946 - 1960)", 1946, 1960},
    {"Baseball Boom (1961 - 1979)", 1961, 1979},    {"Pre-Steroid Era (1980 - 1993)", 1980, 1993},
    {"The Juiced Years (1994 - 2004)", 1994, 2004}, {"Modern Times (2005+)", 2005, 2012},
};

namespace {

constexpr const char* RECAP_FILE = "historical_recaps.txt";
constexpr const char* NO_RECAP = "No season recap found for this year.";
constexpr size_t RECAP_LINE_LIMIT = 4096;
// Holds for a four-digit year: in "1927,A" the text begins at index 5.
constexpr size_t YEAR_PREFIX = 5;  // "YYYY,"

// What both importers leave behind, and the id of the league they began.
template <typename IMPORTER>
bool run_importer(IMPORTER& importer, int32_t* league_id)
{
    bool ok = false;
    // The importers' import calls differ in their arguments. With if constexpr the branch not
    // chosen is not instantiated, so each type needs only its own form of the call.
    if constexpr (std::is_same_v<IMPORTER, DB_HISTORICAL_IMPORTER>)
        ok = importer.import(true);
    else
        ok = importer.import();
    *league_id = importer.league_id;
    // The id is handed over on failure as well, because the caller needs it to remove a league
    // that was begun.
    return ok;
}

// Runs only after a successful import. In a new game the imported season becomes the world's year;
// in a running game the world keeps its year and the leagues' dates follow that.
void settle_imported_world(DATABASE* database, int32_t league_id, bool new_game, bool single_season_replay)
{
    WORLD* world = database->world;
    WORLD_SETTINGS& settings = world->settings;
    const int32_t year = database->historical_import.hist_year;
    if (new_game) {
        settings.starting_year = year;
        world->current_date.set_date(world->current_date.month, year, world->current_date.day);
    }
    const int32_t dates_year = new_game ? year : world->current_date.year;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        if (!league)
            continue;
        if (league->league_id == league_id) {
            league->recalc_ratings = 1;
            // The scouts' view is the players' own in a replay of history.
            settings.complete_scouting = 0;
            if (single_season_replay) {
                settings.development_disabled = 1;
                settings.ai_trading_frequency = -2;
                league->ratings_recalc_base = 0;
                league->rules_spring_training = 0;
            } else {
                // A career game undoes an earlier replay's development switch, but leaves the
                // trading frequency and spring training as it finds them.
                settings.development_disabled = 0;
                league->ratings_recalc_base = 1;
            }
        }
        // Outside the id check on purpose: the dates of every league in the world move, not just
        // those of the imported one.
        league->roster_expand_date.set_year(dates_year);
        league->draft_date.set_year(dates_year);
        league->trade_deadline_date.set_year(dates_year);
    }
    for (int32_t i = 0; i < world->scheduled_games.count; ++i)
        if (auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i)))
            game->year = int16_t(settings.starting_year);
}

}  // namespace

int32_t wizard_era_of_year(int32_t year)
{
    // The loop does not stop at the first match: 1927 passes 1871, 1901 and 1921 and ends at era
    // 2. A year after the last era's final season still gets that era.
    int32_t era = 0;
    for (int32_t i = 0; i < WIZARD_ERA_COUNT; ++i)
        if (year >= WIZARD_ERAS[i].first_year)
            era = i;
    return era;
}

std::string read_historical_recap(const char* path, int32_t year)
{
    std::ifstream file(path ? path : "", std::ios::binary);
    if (!file)
        return NO_RECAP;
    std::string line;
    while (std::getline(file, line)) {
        if (line.size() > RECAP_LINE_LIMIT)
            line.resize(RECAP_LINE_LIMIT);
        // The file is opened in binary mode, so a Windows line ending leaves its carriage return
        // here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t comma = line.find(',');
        if (comma == std::string::npos || comma == 0)
            continue;
        char* end = nullptr;
        const long number = std::strtol(line.c_str(), &end, 10);
        // strtol reads the whole number, so "19270,..." gives 19270 and does not match 1927. A
        // line that starts with no number leaves end at its beginning.
        if (end == line.c_str() || number != year)
            continue;
        std::string text;
        for (size_t i = YEAR_PREFIX; i < line.size(); ++i) {
            // Backslash and n become one line break and the extra step skips the n. A lone
            // backslash, even at the end of the line, is copied as it is.
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                text.push_back('\n');
                ++i;
            } else {
                text.push_back(line[i]);
            }
        }
        // A matching line with nothing after the comma, such as "1930,", gives an empty recap and
        // not the message for a missing one.
        return text;
    }
    return NO_RECAP;
}

void get_historical_recap(int32_t year, KELM_STRING* text)
{
    if (!text)
        return;
    FOLDER misc;
    if (!misc.set_path("$MYCUSTDATA/misc", false) || !misc.file_exists(RECAP_FILE)) {
        text->set(NO_RECAP);
        return;
    }
    text->set(read_historical_recap(misc.get_file_path(RECAP_FILE), year).c_str());
}

WIZARD_IMPORT_RESULT import_wizard_historical_league(DATABASE* database, bool new_game, bool single_season_replay,
                                                     int32_t* league_id)
{
    int32_t made = 0;
    // Cleared before any check, so every failing return leaves the caller with 0 and not an old
    // id.
    if (league_id)
        *league_id = 0;
    if (!database || !database->world)
        return WIZARD_IMPORT_RESULT::FAILED;
    // A reference to the database's own settings: the draft pool option cleared below stays
    // cleared after the call, even when the import fails.
    HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    if (options.hist_year < WIZARD_FIRST_HISTORICAL_SEASON)
        return WIZARD_IMPORT_RESULT::YEAR_OUT_OF_RANGE;
    // A league import fills the league, never the draft pool.
    options.hist_into_draft_pool = 0;
    bool ok = false;
    if (historical_database_file_opens(options)) {
        DB_HISTORICAL_IMPORTER importer(database);
        ok = run_importer(importer, &made);
    } else {
        HISTORICAL_IMPORTER importer(database);
        ok = run_importer(importer, &made);
    }
    // An importer that reports success without a league to be found in the world counts as failed
    // too.
    LEAGUE* league = made > 0 ? database->world->get_league(made) : nullptr;
    if (!ok || !league) {
        // A half-built league is not left in the world.
        if (made > 0)
            discard_wizard_league(database, made);
        return WIZARD_IMPORT_RESULT::FAILED;
    }
    // Comes after the failure return, so a failed import does not reach the changes to the
    // starting year, the settings and the other leagues' dates.
    settle_imported_world(database, made, new_game, single_season_replay);
    if (league_id)
        *league_id = made;
    return WIZARD_IMPORT_RESULT::IMPORTED;
}

int32_t wizard_player_development(const DATABASE& database, const LEAGUE& league)
{
    // Must be tested first: the disabled choice also sets recalc_ratings, so the other order would
    // report it as merely recalculated.
    if (database.world && database.world->settings.development_disabled)
        return WIZARD_DEVELOPMENT_DISABLED;
    return league.recalc_ratings ? WIZARD_DEVELOPMENT_RECALCULATED : WIZARD_DEVELOPMENT_ENGINE;
}

bool set_wizard_player_development(DATABASE* database, LEAGUE* league, int32_t choice)
{
    if (!database || !database->world || !league || choice < WIZARD_DEVELOPMENT_ENGINE ||
        choice > WIZARD_DEVELOPMENT_DISABLED)
        return false;
    const bool recalculated = choice != WIZARD_DEVELOPMENT_ENGINE;
    league->recalc_ratings = recalculated ? 1 : 0;
    league->roles_on_real_stats = recalculated ? 1 : 0;
    // This setting belongs to the world, so choosing 0 or 1 for one league turns development back
    // on for all of them.
    database->world->settings.development_disabled = choice == WIZARD_DEVELOPMENT_DISABLED ? 1 : 0;
    return true;
}
