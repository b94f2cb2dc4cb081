// The awards of the historical database: each created player's own season
// awards and All-Star selections, and (with the complete history) the
// league history's award winners and All-Star rosters of the past seasons
// and the Hall of Fame marks. Written once over both kinds of row.

#include <cstring>
#include <iterator>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_rows.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/ptrarray.h"

namespace {

// Not one of the award names below.
constexpr int32_t AWARD_NONE = 0;

// The award names the history carries into the game, compared whole and
// case-sensitive; any other name is not one of ours.
struct AWARD_NAME {
    const char* text;
    int32_t id;
};
constexpr AWARD_NAME AWARD_NAMES[] = {
    {"Cy Young", AWARD_PITCHER},
    {"MVP", AWARD_HITTER},
    {"Rookie of the Year", AWARD_ROOKIE},
    {"Gold Glove", AWARD_DEFENSE},
};

// The columns of an AwardsPlayers, an AllstarFull and a HallOfFame row.
enum AWARD_COLUMN { AWD_ID, AWD_NAME, AWD_YEAR, AWD_LEAGUE, AWD_NOTES = 5 };
enum ALLSTAR_COLUMN { ASG_ID, ASG_YEAR, ASG_LEAGUE = 5 };
enum HALL_COLUMN { HOF_ID, HOF_YEAR, HOF_ELECTED = 6 };

constexpr int32_t FIRST_HISTORY_YEAR = 1871;
constexpr int32_t FIRST_OUTFIELD_SLOT = 7;
constexpr uint8_t PLAYER_AWARD_OUTFIELD = 8;
constexpr uint8_t AWARD_MONTH = 11;
constexpr uint8_t ALLSTAR_MONTH = 7;

const char* const POSITION_NOTES[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

int32_t award_id_of(const char* name)
{
    for (const AWARD_NAME& award : AWARD_NAMES)
        if (std::strcmp(name, award.text) == 0)
            return award.id;
    return AWARD_NONE;
}

int32_t sub_league_of(const char* league)
{
    return std::strcmp(league, "NL") == 0 ? 1 : 0;
}

// "P" 1 ... "RF" 9; anything else (an outfield note too) 0.
int32_t position_of_note(const char* note)
{
    for (int32_t i = 0; i < int32_t(std::size(POSITION_NOTES)); ++i)
        if (std::strcmp(note, POSITION_NOTES[i]) == 0)
            return i + 1;
    return 0;
}

bool is_outfield_note(const char* note)
{
    return std::strcmp(note, "OF") == 0;
}

void append_award(PLAYER* player, int32_t league_id, int32_t sub_league, uint8_t award_id, int64_t year,
                  int32_t position, uint8_t month)
{
    auto* award = new PLAYER_AWARD;
    award->league_id = league_id;
    award->team_id = 0;
    award->sub_league_id = static_cast<uint8_t>(sub_league);
    award->award_id = award_id;
    award->year = clamp16(year);
    award->season = award->year;
    award->position = static_cast<uint8_t>(position);
    award->day = 1;
    award->month = month;
    if (!player->awards.add(award))
        delete award;
}

// Every award row and All-Star row of the player whose year the limit
// admits (every year when the season's own statistics are kept).
template <typename ROW, typename IMPORTER>
bool player_awards_step(IMPORTER* importer, PLAYER* player, int32_t year_limit)
{
    if (!importer->database || !player)
        return true;
    const bool every_year = importer->database->historical_import.hist_keep_season_stats != 0;
    const char* id = player->historical_id.c_str();
    for (int32_t i = 0; i < importer->award_rows.count; ++i) {
        const ROW* row = static_cast<const ROW*>(importer->award_rows.get(i));
        if (!row || std::strcmp(row_text(row, AWD_ID), id) != 0)
            continue;
        const int64_t year = row_number(row, AWD_YEAR);
        const int32_t award = award_id_of(row_text(row, AWD_NAME));
        if (award == AWARD_NONE || (!every_year && year >= year_limit))
            continue;
        const char* note = row_text(row, AWD_NOTES);
        const int32_t position = is_outfield_note(note) ? PLAYER_AWARD_OUTFIELD : position_of_note(note);
        append_award(player, importer->league_id, sub_league_of(row_text(row, AWD_LEAGUE)), award, year, position,
                     AWARD_MONTH);
    }
    for (int32_t i = 0; i < importer->allstar_rows.count; ++i) {
        const ROW* row = static_cast<const ROW*>(importer->allstar_rows.get(i));
        if (!row || std::strcmp(row_text(row, ASG_ID), id) != 0)
            continue;
        const int64_t year = row_number(row, ASG_YEAR);
        if (!every_year && year >= year_limit)
            continue;
        append_award(player, importer->league_id, sub_league_of(row_text(row, ASG_LEAGUE)), AWARD_ALLSTAR, year, 0,
                     ALLSTAR_MONTH);
    }
    return true;
}

// The created player of a row's historical id; an empty id names nobody
// (fictional players have none).
template <typename ROW>
const PLAYER* player_of_row(const DATABASE* database, const ROW* row, int32_t column)
{
    const char* id = row_text(row, column);
    return id[0] ? database->find_player_by_hist_id(id) : nullptr;
}

// One season's winners. The outfield Gold Gloves take the slots 7, 8 and 9
// of their sub-league in row order; one more has no slot and is dropped.
template <typename ROW, typename IMPORTER>
void fill_season_awards(IMPORTER* importer, LEAGUE_HISTORY* history, int32_t year)
{
    int32_t outfield_slot[LEAGUE_HISTORY_SUB_LEAGUES] = {FIRST_OUTFIELD_SLOT, FIRST_OUTFIELD_SLOT};
    for (int32_t i = 0; i < importer->award_rows.count; ++i) {
        const ROW* row = static_cast<const ROW*>(importer->award_rows.get(i));
        if (!row || row_number(row, AWD_YEAR) != year)
            continue;
        // Rows of other awards are not ours: they take no outfield slot.
        const int32_t award = award_id_of(row_text(row, AWD_NAME));
        const PLAYER* player = award == AWARD_NONE ? nullptr : player_of_row(importer->database, row, AWD_ID);
        if (!player)
            continue;
        const int32_t s = sub_league_of(row_text(row, AWD_LEAGUE));
        const char* note = row_text(row, AWD_NOTES);
        const int32_t position = is_outfield_note(note) ? outfield_slot[s]++ : position_of_note(note);
        switch (award) {
        case AWARD_PITCHER:
            history->pitcher_award_winner[s] = player->id;
            break;
        case AWARD_HITTER:
            history->hitter_award_winner[s] = player->id;
            break;
        case AWARD_ROOKIE:
            history->rookie_award_winner[s] = player->id;
            break;
        case AWARD_DEFENSE:
            if (position < LEAGUE_HISTORY_DEFENSE_AWARDS)
                history->defense_award_winners[s][position] = player->id;
            break;
        default:
            break;
        }
    }
    int32_t allstars[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    for (int32_t i = 0; i < importer->allstar_rows.count; ++i) {
        const ROW* row = static_cast<const ROW*>(importer->allstar_rows.get(i));
        if (!row || row_number(row, ASG_YEAR) != year)
            continue;
        const PLAYER* player = player_of_row(importer->database, row, ASG_ID);
        if (!player)
            continue;
        const int32_t s = sub_league_of(row_text(row, ASG_LEAGUE));
        if (allstars[s] < LEAGUE_HISTORY_ALLSTARS)
            history->allstars[s][allstars[s]] = player->id;
        ++allstars[s];
    }
}

// A Hall of Fame id is the player's historical id and one more character.
template <typename ROW, typename IMPORTER>
void mark_hall_of_fame(IMPORTER* importer)
{
    for (int32_t i = 0; i < importer->hall_of_fame_rows.count; ++i) {
        const ROW* row = static_cast<const ROW*>(importer->hall_of_fame_rows.get(i));
        if (!row || std::strcmp(row_text(row, HOF_ELECTED), "Y") != 0)
            continue;
        std::string id = row_text(row, HOF_ID);
        if (id.empty())
            continue;
        id.pop_back();
        PLAYER* player = id.empty() ? nullptr : importer->database->find_player_by_hist_id(id.c_str());
        if (!player)
            continue;
        player->hall_of_fame = 1;
        player->inducted = clamp16(row_number(row, HOF_YEAR));
    }
}

template <typename ROW, typename IMPORTER>
bool league_awards_step(IMPORTER* importer, const char* service)
{
    DATABASE* database = importer->database;
    observe_historical_step(service, importer->league_id, database ? database->historical_import.hist_year : 0);
    LEAGUE* league = database && database->world ? database->world->get_league(importer->league_id) : nullptr;
    if (!league)
        return false;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    const int32_t last = options.hist_keep_season_stats ? options.hist_year : options.hist_year - 1;
    for (int32_t year = FIRST_HISTORY_YEAR; year <= last; ++year)
        if (LEAGUE_HISTORY* history = league->find_history(year))
            fill_season_awards<ROW>(importer, history, year);
    mark_hall_of_fame<ROW>(importer);
    return true;
}

}  // namespace

bool HISTORICAL_IMPORTER::import_player_awards(PLAYER* player)
{
    const int32_t limit = database ? database->historical_import.hist_year : 0;
    return player_awards_step<PTRARRAY>(this, player, limit);
}

bool DB_HISTORICAL_IMPORTER::import_player_awards(PLAYER* player)
{
    return player_awards_step<DB_ENTRY>(this, player, player ? player->historical_stats_year : 0);
}

bool HISTORICAL_IMPORTER::import_awards()
{
    return league_awards_step<PTRARRAY>(this, "HISTORICAL_IMPORTER::import_awards");
}

bool DB_HISTORICAL_IMPORTER::import_awards()
{
    return league_awards_step<DB_ENTRY>(this, "DB_HISTORICAL_IMPORTER::import_awards");
}
