// A historical player's real statistics from the kept rows of the Batting,
// Pitching and Fielding tables (and their neutralized twins): one stored
// line per row, a copy of each in the complete historical list, the
// neutralized rows as neutral lines, and the per-season fielding factors.
// The steps are written once over the two kinds of row; the importers call
// them for every player they create.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_rows.h"
#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

namespace {

// Largest values for a one-byte count and a signed 16-bit count. Readings are held to these before
// they are narrowed, so 300 doubles are stored as 255 and do not wrap to 44.
constexpr int32_t MAX_8 = UINT8_MAX;
constexpr int32_t MAX_16 = INT16_MAX;
constexpr int32_t LAST_SEASON_WITHOUT_STRIKEOUTS = 1912;
// A 1905 row with 400 at-bats, 100 hits and no strikeouts gets 0.146 * 300 = 43.8, rounded to 44.
constexpr double STRIKEOUTS_PER_OUT_IN_PLAY = 0.146;
// Stands for position text outside the nine known abbreviations; only codes below it receive a
// factor record.
constexpr int32_t POSITION_OTHER = 10;
// A stint of 0 or none reads as 0 - 1 in eight bits: the marker of a row
// that names no stint.
constexpr uint8_t NO_STINT = 255;

// The fields of a batting row and of a pitching row, counted from 0.
enum BATTING_FIELD {
    // The id, year, stint and team numbers also serve pitching and fielding rows through the
    // shared helpers. A FieldingOF row shares only the first three: its field 3 holds games, not a
    // team.
    BAT_ID, BAT_YEAR, BAT_STINT, BAT_TEAM, BAT_G = 5, BAT_AB = 7, BAT_R, BAT_H, BAT_D, BAT_T, BAT_HR, BAT_RBI,
    BAT_SB, BAT_CS, BAT_BB, BAT_K, BAT_IBB, BAT_HP, BAT_SH, BAT_SF, BAT_GDP,
};
enum PITCHING_FIELD {
    // Names without a number continue from the one before, so PIT_OUTS is 12 and PIT_K is 17; the
    // jump to 20 then passes over fields 18 and 19. A name inserted in a run shifts those behind
    // it.
    PIT_W = 5, PIT_L, PIT_G, PIT_GS, PIT_CG, PIT_SHO, PIT_S, PIT_OUTS, PIT_HA, PIT_ER, PIT_HRA, PIT_BB, PIT_K,
    PIT_IW = 20, PIT_WP, PIT_HP, PIT_BK, PIT_BF, PIT_GF, PIT_R, PIT_SH, PIT_SF, PIT_DP, PIT_FB, PIT_GB,
};
enum FIELDING_FIELD {
    FLD_POSITION = 5, FLD_G, FLD_GS, FLD_OUTS, FLD_PO, FLD_A, FLD_E, FLD_DP, FLD_PB,
    FLD_RANGE = 18, FLD_RANGE_THREE_SEASONS, FLD_CATCHER_ABILITY, FLD_CATCHER_ARM, FLD_OUTFIELD_ARM,
};
// A FieldingOF row: its games in left, center and right field.
constexpr int32_t OF_GAMES_FIELD = 3;

// Where each factor column of Fielding2 goes in the imported record, whose
// order is not the file's.
struct FACTOR_COLUMN {
    int32_t field;
    int32_t value;
};
// A further factor needs one more pair here; the loop in fielding_step copies whatever is listed.
constexpr FACTOR_COLUMN FACTOR_COLUMNS[] = {
    {FLD_RANGE, REAL_RANGE_ONE_SEASON},         {FLD_RANGE_THREE_SEASONS, REAL_RANGE_THREE_SEASONS},
    {FLD_CATCHER_ABILITY, REAL_CATCHER_ABILITY}, {FLD_CATCHER_ARM, REAL_CATCHER_ARM},
    {FLD_OUTFIELD_ARM, REAL_OUTFIELD_ARM},
};

// Rounds to the nearest whole number, halves away from zero, held to [0, max].
int32_t rounded_count(double x, int32_t max)
{
    // Written as a negated test so that NaN gives 0 too, along with zero and negative values.
    if (!(x > 0))
        return 0;
    // The limit is compared while the value is still a double, because casting one too large for
    // int32_t is undefined. 2.5 gives 3.
    const double r = std::round(x);
    return r >= max ? max : static_cast<int32_t>(r);
}

template <typename ROW>
int16_t count16(const ROW* row, int32_t n)
{
    return static_cast<int16_t>(clamp_count(row_number(row, n), MAX_16));
}

template <typename ROW>
uint8_t count8(const ROW* row, int32_t n)
{
    return static_cast<uint8_t>(clamp_count(row_number(row, n), MAX_8));
}

template <typename ROW>
uint8_t stint_of(const ROW* row)
{
    // Stored stints count from 0: the file's stint 1 becomes 0 and stint 2 becomes 1. Numbers too
    // large for a byte also take the marker.
    const int64_t stint = row_number(row, BAT_STINT) - 1;
    return stint < 0 || stint > MAX_8 ? NO_STINT : static_cast<uint8_t>(stint);
}

// A factor of Fielding2 as a decimal fraction; 0.0 for an empty field or
// one that is no finite number.
template <typename ROW>
double factor_of(const ROW* row, int32_t n)
{
    // strtod gives 0.0 when no number starts the text, but it accepts "inf" and "nan"; the finite
    // test turns those into 0.0 as well.
    const double value = std::strtod(row_text(row, n), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

template <typename ROW>
bool belongs_to(const ROW* row, const PLAYER& player)
{
    // An exact, case-sensitive match on the first field, which holds the id in all the row kinds
    // read here, FieldingOF included.
    return std::strcmp(row_text(row, BAT_ID), player.historical_id.c_str()) == 0;
}

// What every line of the importer shares: its league, the team found for
// the row's year and team text, and that text.
struct LINE_CONTEXT {
    DATABASE* database;
    int32_t league_id;
};

int32_t team_of(const LINE_CONTEXT& context, int32_t year, const char* team_text)
{
    // Team id 0 marks a line whose team was not found or that has no database to search. The line
    // is kept, and its historical team text still tells where it came from.
    const TEAM* team = context.database
                           ? context.database->find_team_by_year_abbreviation(year, team_text, context.league_id)
                           : nullptr;
    return team ? team->team_id : 0;
}

// The first stint-1 row of the player's import season names his team.
template <typename ROW>
void note_season_team(PLAYER* player, const ROW* row)
{
    // The name survives from one table to the next, so the first matching batting or pitching row
    // wins and later ones change nothing. Fielding rows do not take part.
    if (!player->historical_team_id.is_empty())
        return;
    // This compares the file's own stint number, counted from 1, not the stored one that stint_of
    // gives.
    if (row_number(row, BAT_YEAR) == player->historical_stats_year && row_number(row, BAT_STINT) == 1)
        player->historical_team_id.set(row_text(row, BAT_TEAM));
}

template <typename LINE, typename ROW>
void set_identity(LINE* line, const LINE_CONTEXT& context, const ROW* row)
{
    // The year must be set before the team lookup below, which reads it back from the line.
    line->year = count16(row, BAT_YEAR);
    line->league_id = context.league_id;
    line->level_id = 1;
    line->historical_team_id.set(row_text(row, BAT_TEAM));
    line->team_id = team_of(context, line->year, row_text(row, BAT_TEAM));
}

template <typename ROW>
BASIC_BATTING_STATS* make_batting_line(const LINE_CONTEXT& context, const ROW* row)
{
    // The caller takes ownership of the new line and passes it to append or append_with_copy,
    // which delete it if the list refuses it.
    auto* line = new BASIC_BATTING_STATS;
    set_identity(line, context, row);
    line->split_id = 1;
    line->stint = stint_of(row);
    line->g = count16(row, BAT_G);
    line->ab = count16(row, BAT_AB);
    line->r = count16(row, BAT_R);
    line->h = count16(row, BAT_H);
    line->d = count8(row, BAT_D);
    line->t = count8(row, BAT_T);
    line->hr = count8(row, BAT_HR);
    line->rbi = count16(row, BAT_RBI);
    line->sb = count16(row, BAT_SB);
    line->cs = count8(row, BAT_CS);
    line->bb = count16(row, BAT_BB);
    line->k = count16(row, BAT_K);
    line->ibb = count8(row, BAT_IBB);
    line->hp = count8(row, BAT_HP);
    line->sh = count8(row, BAT_SH);
    line->sf = count8(row, BAT_SF);
    line->gdp = count8(row, BAT_GDP);
    // The early seasons kept no strikeouts: a share of the outs in play.
    if (line->k == 0 && line->year <= LAST_SEASON_WITHOUT_STRIKEOUTS && line->h < line->ab)
        line->k = static_cast<int16_t>(rounded_count(STRIKEOUTS_PER_OUT_IN_PLAY * (line->ab - line->h), MAX_16));
    // Plate appearances are summed from the stored counts, not read from the row: 500 at-bats, 60
    // walks, 5 hit batsmen, 4 sacrifice hits and 3 sacrifice flies give 572. The 64-bit sum is
    // held to the field's limit before narrowing.
    const int64_t pa = int64_t(line->ab) + line->bb + line->hp + line->sh + line->sf;
    line->pa = static_cast<int16_t>(clamp_count(pa, MAX_16));
    return line;
}

template <typename ROW>
BASIC_PITCHING_STATS* make_pitching_line(const LINE_CONTEXT& context, const ROW* row)
{
    auto* line = new BASIC_PITCHING_STATS;
    set_identity(line, context, row);
    line->split_id = 1;
    line->stint = stint_of(row);
    line->w = count8(row, PIT_W);
    line->l = count8(row, PIT_L);
    line->g = count8(row, PIT_G);
    line->gs = count8(row, PIT_GS);
    line->cg = count8(row, PIT_CG);
    line->sho = count8(row, PIT_SHO);
    line->s = count8(row, PIT_S);
    // Innings are stored as whole innings plus 0 to 2 odd outs, so 700 outs become 233 and 1. The
    // limit, 98303, is the largest number of outs whose whole innings still fit in 16 bits.
    const int32_t outs = clamp_count(row_number(row, PIT_OUTS), MAX_16 * 3 + 2);
    line->ip = static_cast<int16_t>(outs / 3);
    line->ipf = static_cast<uint8_t>(outs % 3);
    line->ha = count16(row, PIT_HA);
    line->er = count16(row, PIT_ER);
    line->hra = count8(row, PIT_HRA);
    line->bb = count16(row, PIT_BB);
    line->k = count16(row, PIT_K);
    line->iw = count8(row, PIT_IW);
    line->wp = count8(row, PIT_WP);
    line->hp = count8(row, PIT_HP);
    line->bk = count8(row, PIT_BK);
    line->bf = count16(row, PIT_BF);
    line->gf = count8(row, PIT_GF);
    line->r = count16(row, PIT_R);
    line->sh = count8(row, PIT_SH);
    line->sf = count8(row, PIT_SF);
    line->dp = count8(row, PIT_DP);
    line->fb = count16(row, PIT_FB);
    line->gb = count16(row, PIT_GB);
    // Batters faced are estimated only when the row has none, and before the at-bats that depend
    // on them. With 600 outs, 180 hits, 50 walks, 5 intentional walks and 5 hit batsmen the sum is
    // 840, and the at-bats below come to 780, the outs plus the hits.
    if (line->bf == 0) {
        const int64_t bf = int64_t(outs) + line->ha + line->bb + line->iw + line->hp;
        line->bf = static_cast<int16_t>(clamp_count(bf, MAX_16));
    }
    // At-bats against: a row whose walks and hit batsmen pass its batters
    // faced gives none rather than a negative count.
    line->ab = static_cast<int16_t>(clamp_count(int64_t(line->bf) - line->hp - line->iw - line->bb, MAX_16));
    return line;
}

// The counts of a fielding line as the row gives them.
struct FIELDING_COUNTS {
    // Playing time stays in outs here, so that a share of a row can be taken and rounded before it
    // is cut into innings and thirds.
    int32_t g, gs, outs, po, a, e, dp, pb;
};

template <typename ROW>
FIELDING_COUNTS fielding_counts(const ROW* row)
{
    // The values are matched to the struct by position, so this order must follow its declaration.
    return {count16(row, FLD_G),  count16(row, FLD_GS), clamp_count(row_number(row, FLD_OUTS), MAX_16 * 3 + 2),
            count16(row, FLD_PO), count16(row, FLD_A),  count16(row, FLD_E),
            count16(row, FLD_DP), count16(row, FLD_PB)};
}

// The counts come in apart from the row because an outfield row yields several lines: the row then
// supplies only year, league and team, while position and counts differ from line to line.
template <typename ROW>
BASIC_FIELDING_STATS* make_fielding_line(const LINE_CONTEXT& context, const ROW* row, int32_t position,
                                         const FIELDING_COUNTS& counts)
{
    auto* line = new BASIC_FIELDING_STATS;
    set_identity(line, context, row);
    line->position = static_cast<int16_t>(position);
    line->g = static_cast<int16_t>(counts.g);
    line->gs = static_cast<int16_t>(counts.gs);
    line->ip = static_cast<int16_t>(counts.outs / 3);
    line->ipf = static_cast<int16_t>(counts.outs % 3);
    line->po = static_cast<int16_t>(counts.po);
    line->a = static_cast<int16_t>(counts.a);
    line->e = static_cast<int16_t>(counts.e);
    line->dp = static_cast<int16_t>(counts.dp);
    line->pb = static_cast<int16_t>(counts.pb);
    // Total chances are worked out from the three stored parts; make_factors later divides by them
    // for the fielding percentage.
    line->tc = static_cast<int16_t>(clamp_count(int64_t(counts.po) + counts.a + counts.e, MAX_16));
    // A season without recorded innings: eight a game.
    if (line->ip == 0)
        line->ip = static_cast<int16_t>(clamp_count(int64_t(8) * line->g, MAX_16));
    return line;
}

// Takes ownership of the line. If the plain list refuses it, the line is deleted and no copy is
// made, so the complete list does not gain a line the plain one lacks through that refusal. The
// copy is a separate object, so a later change to one list's line leaves the other's as it was.
template <typename LINE>
void append_with_copy(PTRARRAY* plain, PTRARRAY* real, LINE* line)
{
    if (!plain->add(line)) {
        delete line;
        return;
    }
    auto* copy = new LINE(*line);
    if (!real->add(copy))
        delete copy;
}

// The line may be deleted here, so a caller must finish reading it before the call.
template <typename LINE>
void append(PTRARRAY* list, LINE* line)
{
    if (!list->add(line))
        delete line;
}

// Goes through the whole table for one player and keeps his rows in table order. A null real list
// marks the neutralized tables, whose lines get no copy. ROW has to be named by the caller and
// must be the type the importer stored, since the cast below is not checked at run time.
template <typename ROW, typename MAKE>
void import_lines(PLAYER* player, const PTRARRAY& rows, PTRARRAY* plain, PTRARRAY* real, MAKE make)
{
    for (int32_t i = 0; i < rows.count; ++i) {
        const auto* row = static_cast<const ROW*>(rows.get(i));
        if (!row || !belongs_to(row, *player))
            continue;
        note_season_team(player, row);
        auto* line = make(row);
        if (real)
            append_with_copy(plain, real, line);
        else
            append(plain, line);
    }
}

template <typename ROW, typename IMPORTER>
bool batting_step(IMPORTER* importer, PLAYER* player)
{
    // A missing player counts as success with nothing to do, so this step does not report failure
    // to its caller.
    if (!player)
        return true;
    const LINE_CONTEXT context{importer->database, importer->league_id};
    auto make = [&](const ROW* row) { return make_batting_line(context, row); };
    // The real rows go first, so they have the first chance to name the season's team; the
    // neutralized rows can do so only if none of them did.
    import_lines<ROW>(player, importer->batting_rows, &player->batting_lines, &player->real_batting_lines, make);
    if (importer->neutralized)
        import_lines<ROW>(player, importer->batting2_rows, &player->neutralized_batting_lines, nullptr, make);
    return true;
}

template <typename ROW, typename IMPORTER>
bool pitching_step(IMPORTER* importer, PLAYER* player)
{
    if (!player)
        return true;
    const LINE_CONTEXT context{importer->database, importer->league_id};
    auto make = [&](const ROW* row) { return make_pitching_line(context, row); };
    import_lines<ROW>(player, importer->pitching_rows, &player->pitching_lines, &player->real_pitching_lines, make);
    // The neutralized table is read with the same field numbers and the same line maker, so both
    // tables must keep one column order.
    if (importer->neutralized)
        import_lines<ROW>(player, importer->pitching2_rows, &player->neutralized_pitching_lines, nullptr, make);
    return true;
}

// An "OF" row split by the outfield games of the player's FieldingOF rows
// of the same year and stint: each field's share of the row, rounded on
// its own. A row without games of its own is split by the outfield games.
template <typename ROW>
void split_outfield_row(PLAYER* player, const LINE_CONTEXT& context, const ROW* row,
                        const std::vector<const ROW*>& outfield_rows)
{
    // For a row of 100 games and 270 putouts with 60 games in left and 40 in center, the shares
    // are 0.6 and 0.4: 162 and 108 putouts, and no line for right field. Without a matching
    // FieldingOF row no line is added.
    const FIELDING_COUNTS whole = fielding_counts(row);
    for (const ROW* of_row : outfield_rows) {
        if (row_number(of_row, BAT_YEAR) != row_number(row, BAT_YEAR)
            || row_number(of_row, BAT_STINT) != row_number(row, BAT_STINT))
            continue;
        int32_t games[3];
        int64_t outfield_games = 0;
        for (int32_t k = 0; k < 3; ++k) {
            games[k] = count16(of_row, OF_GAMES_FIELD + k);
            outfield_games += games[k];
        }
        // Shares need not add up to the row. A player who moved between fields within games can
        // have 60 in left and 50 in center out of 100 games, and rounding alone can turn 1 error
        // split in halves into 1 for each field.
        const double base = whole.g > 0 ? whole.g : static_cast<double>(outfield_games);
        for (int32_t k = 0; k < 3; ++k) {
            if (games[k] <= 0)
                continue;
            const double f = base > 0 ? games[k] / base : 0.0;
            const FIELDING_COUNTS share{games[k],
                                        rounded_count(whole.gs * f, MAX_16),
                                        rounded_count(whole.outs * f, MAX_16 * 3 + 2),
                                        rounded_count(whole.po * f, MAX_16),
                                        rounded_count(whole.a * f, MAX_16),
                                        rounded_count(whole.e * f, MAX_16),
                                        rounded_count(whole.dp * f, MAX_16),
                                        rounded_count(whole.pb * f, MAX_16)};
            // The step k runs left, center, right both in the games fields of the FieldingOF row
            // and in the position codes, so the two orders must stay alike.
            append_with_copy(&player->fielding_lines, &player->real_fielding_lines,
                             make_fielding_line(context, row, POSITION_LEFT_FIELD + k, share));
        }
    }
}

// The outs are passed separately because the line's innings may have been filled in from its
// games, while the record keeps the row's own outs, held to 32767. With 300 chances and 6 errors
// the percentage is 0.98; without chances it is 0.0.
REAL_FIELDING_RATINGS* make_factors(const BASIC_FIELDING_STATS& line, int32_t outs)
{
    auto* record = new REAL_FIELDING_RATINGS;
    record->year = line.year;
    record->line_code = static_cast<uint8_t>(line.position);
    record->imported_count = static_cast<int16_t>(outs > MAX_16 ? MAX_16 : outs);
    record->imported_values[REAL_FIELDING_PCT] = line.tc > 0 ? double(line.tc - line.e) / line.tc : 0.0;
    return record;
}

// The position with the most games among the neutral lines (a tie keeps
// the lower code); 0 when none has a game.
uint8_t primary_position(const PTRARRAY& neutral_lines)
{
    // Games are summed per position over all the seasons and stints in the list. The range test
    // below keeps a line's position from indexing outside this array.
    FIELDING_STATS totals[HISTORICAL_FIELDING_POSITIONS];
    for (int32_t i = 0; i < neutral_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(neutral_lines.get(i));
        if (line && line->position >= 0 && line->position < HISTORICAL_FIELDING_POSITIONS)
            totals[line->position].add_with_zone_rating(*line);
    }
    uint8_t best = 0;
    int32_t most = 0;
    // The strict comparison is what settles ties: 80 games each at codes 4 and 6 leave 4 in place.
    for (int32_t code = 1; code < HISTORICAL_FIELDING_POSITIONS; ++code)
        if (totals[code].g > most) {
            most = totals[code].g;
            best = static_cast<uint8_t>(code);
        }
    return best;
}

// Real fielding lines are made first, then the Fielding2 rows give the neutral lines and factor
// records, and last the position is picked from those neutral lines. The container flag is true
// for the importer whose rows are DB_ENTRY objects and changes two details of the Fielding2 pass.
template <typename ROW, typename IMPORTER>
bool fielding_step(IMPORTER* importer, PLAYER* player, bool container)
{
    if (!player)
        return true;
    const LINE_CONTEXT context{importer->database, importer->league_id};
    // Gathered once so that each "OF" row can look through this player's rows alone. The pointers
    // still belong to the importer's list.
    std::vector<const ROW*> outfield_rows;
    for (int32_t i = 0; i < importer->fielding_of_rows.count; ++i) {
        const auto* row = static_cast<const ROW*>(importer->fielding_of_rows.get(i));
        if (row && belongs_to(row, *player))
            outfield_rows.push_back(row);
    }
    for (int32_t i = 0; i < importer->fielding_rows.count; ++i) {
        const auto* row = static_cast<const ROW*>(importer->fielding_rows.get(i));
        if (!row || !belongs_to(row, *player))
            continue;
        // This test has to come before the code lookup, which knows no "OF" and would file the row
        // under POSITION_OTHER.
        if (std::strcmp(row_text(row, FLD_POSITION), "OF") == 0) {
            split_outfield_row(player, context, row, outfield_rows);
            continue;
        }
        append_with_copy(&player->fielding_lines, &player->real_fielding_lines,
                         make_fielding_line(context, row, position_code_from_abbreviation(row_text(row, FLD_POSITION)),
                                            fielding_counts(row)));
    }

    DATABASE* database = importer->database;
    const int32_t import_year = database ? database->historical_import.hist_year : 0;
    for (int32_t i = 0; i < importer->fielding2_rows.count; ++i) {
        const auto* row = static_cast<const ROW*>(importer->fielding2_rows.get(i));
        if (!row || !belongs_to(row, *player))
            continue;
        const int32_t position = position_code_from_abbreviation(row_text(row, FLD_POSITION));
        // Rows of other positions are dropped for the container only; the comma-separated importer
        // keeps them as neutral lines, without factors.
        if (container && position == POSITION_OTHER)
            continue;
        const FIELDING_COUNTS counts = fielding_counts(row);
        BASIC_FIELDING_STATS* line = make_fielding_line(context, row, position, counts);
        // Passed balls of the import year add up in the database over all the players imported
        // from the comma-separated files. The sum is made in 64 bits and stops at the largest
        // int32_t.
        if (!container && database && line->year == import_year) {
            const int64_t sum = int64_t(database->passed_ball_count) + line->pb;
            database->passed_ball_count = static_cast<int32_t>(sum > INT32_MAX ? INT32_MAX : sum);
        }
        if (position < POSITION_OTHER) {
            // The record is filled from the line, so this must happen before the line is handed to
            // append below.
            REAL_FIELDING_RATINGS* record = make_factors(*line, counts.outs);
            for (const FACTOR_COLUMN& column : FACTOR_COLUMNS)
                record->imported_values[column.value] = factor_of(row, column.field);
            append(&player->real_fielding_ratings, record);
        }
        append(&player->neutralized_fielding_lines, line);
    }
    // Replaces whatever position the player had, and gives 0 if no neutral line counts a game, so
    // it must follow the loop that fills the list.
    player->position = primary_position(player->neutralized_fielding_lines);
    return true;
}

}  // namespace

int32_t position_code_from_abbreviation(const char* text)
{
    // The place in this table plus one is the position code, from 1 for "P" to 9 for "RF", so the
    // order must not change. Case matters, and null text skips the loop and gives POSITION_OTHER.
    static constexpr const char* CODES[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int32_t i = 0; text && i < static_cast<int32_t>(std::size(CODES)); ++i)
        if (std::strcmp(text, CODES[i]) == 0)
            return i + 1;
    return POSITION_OTHER;
}

bool HISTORICAL_IMPORTER::import_batting_lines(PLAYER* player)
{
    // The row type named here must match what this importer keeps in its lists: a PTRARRAY of
    // fields for each row.
    return batting_step<PTRARRAY>(this, player);
}

bool HISTORICAL_IMPORTER::import_pitching_lines(PLAYER* player)
{
    return pitching_step<PTRARRAY>(this, player);
}

bool HISTORICAL_IMPORTER::import_fielding_lines(PLAYER* player)
{
    return fielding_step<PTRARRAY>(this, player, false);
}

bool DB_HISTORICAL_IMPORTER::import_batting_lines(PLAYER* player)
{
    // Same step as for the comma-separated files, with the row helpers reading from DB_ENTRY
    // objects.
    return batting_step<DB_ENTRY>(this, player);
}

bool DB_HISTORICAL_IMPORTER::import_pitching_lines(PLAYER* player)
{
    return pitching_step<DB_ENTRY>(this, player);
}

bool DB_HISTORICAL_IMPORTER::import_fielding_lines(PLAYER* player)
{
    // Passing true leaves the database's passed ball count untouched and drops Fielding2 rows of
    // other positions.
    return fielding_step<DB_ENTRY>(this, player, true);
}
