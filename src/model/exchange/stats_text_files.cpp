// The statistics text files. Every value is followed by a comma and every
// data line ends with "eol"; lines that start with "/" are comments. The
// columns of each kind are one table, which the export and the import both
// walk, so the two cannot drift apart.

#include "model/exchange/stats_text_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/csv_rows.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"
#include "platform/log_file.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

// The values index KINDS and the predicates in read_kind, and the loops run from BATTING to
// FIELDING, so they must stay consecutive from 0.
enum STAT_KIND : int32_t { BATTING = 0, PITCHING = 1, FIELDING = 2 };

// A counter of a line: one of the member kinds the lines use.
template <typename LINE>
struct COUNTER_COLUMN {
    // Each constructor sets one of the two member pointers and leaves the other null. They are
    // implicit so that the tables below can list bare member pointers.
    constexpr COUNTER_COLUMN(int16_t LINE::*member) : i16(member) {}
    constexpr COUNTER_COLUMN(uint8_t LINE::*member) : u8(member) {}
    // Both member kinds widen to 32 bits, so the writers need only one call for a counter of
    // either size.
    int32_t get(const LINE& line) const { return i16 ? int32_t(line.*i16) : int32_t(line.*u8); }
    // Reads straight into the member at its own width, choosing the overload of CSV_ROW::read by
    // the pointer that is set.
    void read(const CSV_ROW& row, int32_t column, LINE* line) const
    {
        if (i16)
            row.read(column, &(line->*i16));
        else
            row.read(column, &(line->*u8));
    }
    int16_t LINE::*i16 = nullptr;
    uint8_t LINE::*u8 = nullptr;
};

using BB = BASIC_BATTING_STATS;
using BP = BASIC_PITCHING_STATS;
using BF = BASIC_FIELDING_STATS;

// Columns 5 to 25 of the batting file.
constexpr COUNTER_COLUMN<BB> BATTING_COUNTERS[] = {
    &BB::g,  &BB::gs, &BB::pa, &BB::ab, &BB::h,  &BB::d,   &BB::t,   &BB::hr,  &BB::rbi, &BB::r,  &BB::sb,
    &BB::cs, &BB::bb, &BB::hp, &BB::k,  &BB::sh, &BB::sf,  &BB::gdp, &BB::ibb, &BB::ci,  &BB::pitches_seen};
// Columns 5 to 9 of the pitching file, then (after the innings) 11 to 43.
constexpr COUNTER_COLUMN<BP> PITCHING_COUNTERS_BEFORE_IP[] = {&BP::g, &BP::gs, &BP::w, &BP::l, &BP::s};
// The order of the entries is the file format: export writes them in turn and import numbers them
// in turn. Inserting one shifts each later column, so the column constants and the column line
// have to change with it.
constexpr COUNTER_COLUMN<BP> PITCHING_COUNTERS_AFTER_IP[] = {
    &BP::ha,  &BP::r,  &BP::er, &BP::bb,  &BP::hp,  &BP::k,   &BP::bf,  &BP::ab, &BP::sa, &BP::da, &BP::ta,
    &BP::hra, &BP::tb, &BP::sh, &BP::sf,  &BP::ci,  &BP::iw,  &BP::bk,  &BP::wp, &BP::dp, &BP::qs, &BP::svo,
    &BP::bs,  &BP::ra, &BP::cg, &BP::sho, &BP::hld, &BP::sb,  &BP::cs,  &BP::gb, &BP::fb, &BP::pi, &BP::rs};
// Columns 5 to 7 of the fielding file, then (after the innings) 9 to 17.
constexpr COUNTER_COLUMN<BF> FIELDING_COUNTERS_BEFORE_IP[] = {&BF::position, &BF::g, &BF::gs};
constexpr COUNTER_COLUMN<BF> FIELDING_COUNTERS_AFTER_IP[] = {&BF::tc, &BF::po, &BF::a,   &BF::e,  &BF::dp,
                                                             &BF::tp, &BF::pb, &BF::sba, &BF::rto};

// Columns 0 to 4 hold the player, the last name, the first name, the year and the team.
constexpr int32_t FIRST_VALUE_COLUMN = 5;
// Follows the 21 counters: 5 + 21 = 26.
constexpr int32_t BATTING_VORP_COLUMN = 26;
constexpr int32_t BATTING_LEVEL_COLUMN = 27;
// Follows the five counters before the innings: 5 + 5 = 10. The 33 counters after them fill 11 to
// 43, which puts the next value at 44.
constexpr int32_t PITCHING_IP_COLUMN = 10;
constexpr int32_t PITCHING_VORP_COLUMN = 44;
constexpr int32_t PITCHING_LEVEL_COLUMN = 45;
constexpr int32_t FIELDING_IP_COLUMN = 8;
// The one text column among the fielding values, which is why is_number_column leaves it out.
// Export writes it between the counters and the plays.
constexpr int32_t FIELDING_HISTORICAL_TEAM_COLUMN = 18;
constexpr int32_t FIELDING_PLAYS_COLUMN = 19;
constexpr int32_t FIELDING_PLAYS_BASE_COLUMN = 20;
constexpr int32_t FIELDING_LEVEL_COLUMN = 21;

// What differs between the three kinds apart from their counters: file names, column heading,
// progress text and the width a row needs for import.
struct KIND_FILES {
    const char* text_file;
    // Read in place of text_file when the variant is STATS_FILES_MINOR_CSV; the export does not
    // use it.
    const char* minor_file;
    // Written as the heading of the export and split by column_names for the refusals, so its
    // names must stand in column order after the two slashes.
    const char* column_line;
    const char* progress_text;
    // A count, hence the last column plus 1: batting reads 0 to 27 and needs 28. The historical
    // team id that export adds at 28 is not required.
    int32_t columns_read;  // every column up to the last one the import reads
};

// Ordered by STAT_KIND.
const KIND_FILES KINDS[3] = {
    {"player_batting_stats.txt", "minor_batting.csv",
     "//player ID, lastname, firstname, year, team ID, g, gs, pa, ab, h, 2b, 3b, hr, rbi, r, sb, cs, bb, hp, k, sh, "
     "sf, gdp, ibb, ci, pitches seen, vorp, league_level_id, lahman_team_id",
     "Importing Batting Stats", BATTING_LEVEL_COLUMN + 1},
    {"player_pitching_stats.txt", "minor_pitching.csv",
     "//player ID, lastname, firstname, year, team id, g, gs, w, l, s, ip, ha, r, er, bb, hp, k, bf, ab, 1b, 2b, 3b, "
     "hr, tb, sh, sf, ci, iw, bk, wp, dp, qs, svopp, blownsv, reliefapp, cg, sho, holds, sb, cs, gb, fb, pitches, "
     "runsupport, vorp,league_level_id, lahman_team_id",
     "Importing Pitching Stats", PITCHING_LEVEL_COLUMN + 1},
    {"player_fielding_stats.txt", "minor_fielding.csv",
     "//player ID, lastname, firstname, year, team id, position, g, gs, ip, tc, po, a, e, dp, tp, pb, sb attempts, "
     "cs, lahman_team_id, plays, plays_base, league_level_id",
     "Importing Fielding Stats", FIELDING_LEVEL_COLUMN + 1},
};

// ---- Writing ----------------------------------------------------------------

class LINE_OUT {
public:
    void add(int64_t value) { add(std::to_string(value).c_str()); }
    // The comma follows the value instead of preceding it, so the closing eol stands as a field of
    // its own.
    void add(const char* text)
    {
        text_ += text;
        text_ += ',';
    }
    // 187 innings and 2 thirds become 187.2, a digit for the thirds and not a decimal fraction;
    // read_innings takes it apart again.
    void add_innings(int32_t innings, int32_t thirds) { add((std::to_string(innings) + "." + std::to_string(thirds)).c_str()); }
    // Call it once, as the last step: it appends the ending on each call. The pointer belongs to
    // this object and lasts only until the object changes or goes away.
    const char* end()
    {
        text_ += "eol\n";
        return text_.c_str();
    }

private:
    std::string text_;
};

// Gives an empty text for a team id of 0 or below and for an id that names no team, so the column
// is still written and the later ones keep their places.
const char* historical_team_id(const DATABASE* database, int32_t team_id)
{
    const TEAM* team = team_id > 0 ? database->get_team(team_id) : nullptr;
    return team ? team->historical_id.c_str() : "";
}

// Writes columns 0 to 4, the same for the three kinds. The variant chooses how player and team are
// identified: by historical id and team abbreviation, or by the database's own numbers.
void add_line_start(LINE_OUT* out, DATABASE* database, const PLAYER& player, int32_t variant, int32_t year,
                    int32_t team_id)
{
    if (variant == STATS_FILES_BY_HISTORICAL_IDS)
        out->add(csv_safe_text(player.historical_id.c_str()));
    else
        out->add(player.id);
    out->add(csv_safe_text(player.get_last_name().c_str()));
    out->add(csv_safe_text(player.get_first_name().c_str()));
    out->add(year);
    if (variant == STATS_FILES_BY_HISTORICAL_IDS)
        out->add(csv_safe_text(DATABASE::get_team_abbreviation(team_id, database)));
    else
        out->add(team_id);
}

// Writes the counters to columns 5 to 25, then value, level and historical team id to 26, 27 and
// 28. The returned text lives in out, so out must outlast its use.
const char* batting_line(DATABASE* database, const PLAYER& player, int32_t variant, const BB& line, LINE_OUT* out)
{
    add_line_start(out, database, player, variant, line.year, line.team_id);
    for (const auto& column : BATTING_COUNTERS)
        out->add(column.get(line));
    // One decimal is kept, so 12.34 is written as 12.3.
    char vorp[64];
    std::snprintf(vorp, sizeof vorp, "%.1f", line.vorp);
    out->add(vorp);
    out->add(line.level_id);
    out->add(csv_safe_text(historical_team_id(database, line.team_id)));
    return out->end();
}

const char* pitching_line(DATABASE* database, const PLAYER& player, int32_t variant, const BP& line, LINE_OUT* out)
{
    add_line_start(out, database, player, variant, line.year, line.team_id);
    for (const auto& column : PITCHING_COUNTERS_BEFORE_IP)
        out->add(column.get(line));
    // Innings and thirds share column 10, between the two counter tables.
    out->add_innings(line.ip, line.ipf);
    for (const auto& column : PITCHING_COUNTERS_AFTER_IP)
        out->add(column.get(line));
    // Written as a whole number, unlike the batting value with its one decimal.
    out->add(static_cast<int64_t>(line.vorp));
    out->add(line.level_id);
    out->add(csv_safe_text(historical_team_id(database, line.team_id)));
    return out->end();
}

const char* fielding_line(DATABASE* database, const PLAYER& player, int32_t variant, const BF& line, LINE_OUT* out)
{
    add_line_start(out, database, player, variant, line.year, line.team_id);
    for (const auto& column : FIELDING_COUNTERS_BEFORE_IP)
        out->add(column.get(line));
    out->add_innings(line.ip, line.ipf);
    for (const auto& column : FIELDING_COUNTERS_AFTER_IP)
        out->add(column.get(line));
    // Here the historical team id comes before the plays and the level comes last, unlike in the
    // other two files.
    out->add(csv_safe_text(historical_team_id(database, line.team_id)));
    out->add(line.plays);
    out->add(line.plays_base);
    out->add(line.level_id);
    return out->end();
}

// Decides which stored lines are exported. By historical ids only level 1 counts; by database ids
// the level is free, but batting and pitching lines need a team. Batting and pitching also need
// split 1, while fielding lines pass with any split. A batting line with split 1, team 12 and
// level 3 is thus written by database ids and left out by historical ids.
bool qualifies(int32_t kind, int32_t variant, int32_t split_id, int32_t team_id, int32_t level_id)
{
    const bool by_ids = variant != STATS_FILES_BY_HISTORICAL_IDS;
    if (kind == FIELDING)
        return by_ids || level_id == 1;
    return split_id == 1 && (by_ids ? team_id != 0 : level_id == 1);
}

// The array holds untyped pointers, so LINE has to be the type stored in it, and make the writer
// for that type. Null entries are passed over.
template <typename LINE>
bool write_lines_of(TEXT_FILE* file, DATABASE* database, const PLAYER& player, int32_t kind, int32_t variant,
                    const PTRARRAY& lines,
                    const char* (*make)(DATABASE*, const PLAYER&, int32_t, const LINE&, LINE_OUT*))
{
    bool ok = true;
    for (int32_t i = 0; i < lines.count; ++i)
        if (const auto* line = static_cast<const LINE*>(lines.get(i)))
            if (qualifies(kind, variant, line->split_id, line->team_id, line->level_id)) {
                // A new one for each line, since the text only grows, and it has to live until
                // write_text has used the pointer make returns.
                LINE_OUT out;
                // The write stands before the && so that a failure earlier on does not stop the
                // later lines from being tried; ok keeps the failure.
                ok = file->write_text(make(database, player, variant, *line, &out)) && ok;
            }
    return ok;
}

// The one place that pairs each kind with its line type, its array in the player and its writer.
bool write_player_lines(TEXT_FILE* file, DATABASE* database, const PLAYER& player, int32_t kind, int32_t variant)
{
    if (kind == BATTING)
        return write_lines_of<BB>(file, database, player, kind, variant, player.batting_lines, batting_line);
    if (kind == PITCHING)
        return write_lines_of<BP>(file, database, player, kind, variant, player.pitching_lines, pitching_line);
    return write_lines_of<BF>(file, database, player, kind, variant, player.fielding_lines, fielding_line);
}

// The lines written here start with two slashes, which makes them comments in the format. They
// list the ids someone editing the file would need.
bool write_head(TEXT_FILE* file, DATABASE* database, int32_t kind)
{
    bool ok = file->write_text("// List of Teams and their ID's plus league IDs :\n");
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database->teams.get(i));
        // Empty slots and all-star teams are left out of the list.
        if (!team || team->allstar_team)
            continue;
        const std::string id = std::to_string(team->team_id);
        const std::string name = team->get_team_name(true);
        std::string text = "//";
        // Batting puts the id first, as in 12 => Name; the other two files put the name first.
        text += kind == BATTING ? id + " => " + name : name + " => " + id;
        text += " (";
        text += DATABASE::get_league_name(database, team->league_id);
        text += " => " + std::to_string(team->league_id) + ")\n";
        ok = file->write_text(text.c_str()) && ok;
    }
    ok = file->write_text("//\n//FILE FORMAT:\n") && ok;
    // The column line carries no line end of its own, so it is written separately.
    ok = file->write_text(KINDS[kind].column_line) && file->write_text("\n") && ok;
    return file->write_text("//NOTE: Player names are purely cosmetical and will not be used when importing stats "
                            "from this file!\n") &&
           ok;
}

// A given list is taken as it is, apart from null entries: deleted or retired players in it are
// kept. Without one the database's players are used, minus the deleted and, for historical ids,
// the retired.
void collect_players(const DATABASE* database, int32_t variant, const PTRARRAY* given, PTRARRAY* players)
{
    if (given) {
        for (int32_t i = 0; i < given->count; ++i)
            if (given->get(i))
                players->add(given->get(i));
    } else {
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (player && !player->deleted && (variant != STATS_FILES_BY_HISTORICAL_IDS || !player->retired))
                players->add(player);
        }
    }
    int direction = 0;
    // Sorts the separate array, so neither the caller's list nor the database changes its order.
    players->sort(compare_persons_by_name, &direction);
}

// Builds the message from head and a path: the file's when one is named, the folder's when file is
// null. The returned pointer belongs to result and lasts as long as its text is unchanged.
const char* set_result(KELM_STRING* result, const char* head, const FOLDER& folder, const char* file)
{
    result->set(head);
    result->append(file ? folder.get_file_path(file) : folder.path);
    return result->c_str();
}

// ---- Reading ----------------------------------------------------------------

bool is_number_column(int32_t kind, int32_t column)
{
    if (column == 1 || column == 2)
        return false;  // the names, which are not read
    // Fielding column 18 holds a historical id, which is text, so requiring a number there would
    // refuse exported files.
    return kind != FIELDING || column != FIELDING_HISTORICAL_TEAM_COLUMN;
}

// The row check takes a test that knows only the column, so each kind gets its own function with
// the kind filled in.
bool is_batting_number_column(int32_t column) { return is_number_column(BATTING, column); }
bool is_pitching_number_column(int32_t column) { return is_number_column(PITCHING, column); }
bool is_fielding_number_column(int32_t column) { return is_number_column(FIELDING, column); }

// Names for the refusals, one per column the import reads.
std::vector<std::string> column_names(int32_t kind)
{
    std::vector<std::string> names;
    // Skips the two slashes, so the first name is player ID.
    std::string line = KINDS[kind].column_line + 2;
    size_t start = 0;
    // After the last name start becomes size + 1, which ends the loop; the <= lets a line ending
    // in a comma yield a final empty name.
    while (start <= line.size()) {
        size_t end = line.find(',', start);
        if (end == std::string::npos)
            end = line.size();
        std::string name = line.substr(start, end - start);
        // Strips the space after each comma, while spaces inside a name such as pitches seen stay.
        while (!name.empty() && name[0] == ' ')
            name.erase(0, 1);
        names.push_back(name);
        start = end + 1;
    }
    return names;
}

// Innings and thirds from "187.2": the thirds are ten times the fraction,
// rounded half away from zero.
template <typename THIRDS>
void read_innings(const CSV_ROW& row, int32_t column, int16_t* innings, THIRDS* thirds)
{
    // An empty field leaves both members as they were in the new line.
    if (row.empty(column))
        return;
    // For 187.2 the whole part is 187 and the rest is about 0.2, which times ten may come out
    // slightly off 2; rounding brings it back.
    const double value = row.decimal(column);
    const double whole = std::trunc(value);
    *innings = static_cast<int16_t>(std::clamp(whole, -32768.0, 32767.0));
    // The result is then held to 0 to 2, so 187.5 is stored as 187 innings and 2 thirds.
    const long thirds_read = std::lround((value - whole) * 10.0);
    *thirds = static_cast<THIRDS>(std::clamp(thirds_read, 0L, 2L));
}

// The line's team, league and level: the team's when the id names one, else
// level 1; the file's level only when the team's is 0.
template <typename LINE>
void read_identity(const CSV_ROW& row, const DATABASE* database, int32_t level_column, LINE* line)
{
    // The file has no split column. Split 1 is also what qualifies() asks of batting and pitching
    // lines, so imported lines can be exported again.
    line->split_id = 1;
    row.read(3, &line->year);
    row.read(4, &line->team_id);
    // Ids below 1 are not looked up. Such a line takes level 1, and its league is not set here.
    const TEAM* team = line->team_id >= 1 ? database->get_team(line->team_id) : nullptr;
    if (team) {
        line->league_id = team->league_id;
        // The level is held to 0 to 255 before narrowing, because a bare cast would turn 256 into
        // 0 and let the file's level in.
        line->level_id = static_cast<uint8_t>(std::clamp(team->level, 0, 255));
    } else {
        line->level_id = 1;
    }
    // A team at level 3 keeps 3 whatever the file says; with a team level of 0 the file's column
    // decides.
    if (line->level_id == 0)
        row.read(level_column, &line->level_id);
}

// Fills a new line and stores it in the player's batting_lines. The counters are read in table
// order, so column runs from 5 to 25 in step with what batting_line writes.
void add_batting_line(const CSV_ROW& row, const DATABASE* database, PLAYER* player)
{
    auto* line = new BB;
    read_identity(row, database, BATTING_LEVEL_COLUMN, line);
    int32_t column = FIRST_VALUE_COLUMN;
    for (const auto& counter : BATTING_COUNTERS)
        counter.read(row, column++, line);
    // An empty field keeps the value the new line started with.
    if (!row.empty(BATTING_VORP_COLUMN))
        line->vorp = row.decimal(BATTING_VORP_COLUMN);
    player->batting_lines.add(line);
}

void add_pitching_line(const CSV_ROW& row, const DATABASE* database, PLAYER* player)
{
    auto* line = new BP;
    read_identity(row, database, PITCHING_LEVEL_COLUMN, line);
    int32_t column = FIRST_VALUE_COLUMN;
    for (const auto& counter : PITCHING_COUNTERS_BEFORE_IP)
        counter.read(row, column++, line);
    read_innings(row, PITCHING_IP_COLUMN, &line->ip, &line->ipf);
    // Steps over the innings, which read_innings has already taken from column 10.
    column = PITCHING_IP_COLUMN + 1;
    for (const auto& counter : PITCHING_COUNTERS_AFTER_IP)
        counter.read(row, column++, line);
    if (!row.empty(PITCHING_VORP_COLUMN))
        line->vorp = row.decimal(PITCHING_VORP_COLUMN);
    player->pitching_lines.add(line);
    // His performance values are worked out again from the new lines.
    player->stats_value_computed = 0;
    player->pitching_stats_value_computed = 0;
}

void add_fielding_line(const CSV_ROW& row, const DATABASE* database, PLAYER* player)
{
    auto* line = new BF;
    read_identity(row, database, FIELDING_LEVEL_COLUMN, line);
    int32_t column = FIRST_VALUE_COLUMN;
    for (const auto& counter : FIELDING_COUNTERS_BEFORE_IP)
        counter.read(row, column++, line);
    read_innings(row, FIELDING_IP_COLUMN, &line->ip, &line->ipf);
    // The counters resume at 9, after the innings in column 8, and end at 17. The team text in 18
    // is passed over, and the plays are read by their own column numbers.
    column = FIELDING_IP_COLUMN + 1;
    for (const auto& counter : FIELDING_COUNTERS_AFTER_IP)
        counter.read(row, column++, line);
    row.read(FIELDING_PLAYS_COLUMN, &line->plays);
    row.read(FIELDING_PLAYS_BASE_COLUMN, &line->plays_base);
    player->fielding_lines.add(line);
}

// Reads one file whole into the rows and checks it: an empty text when
// every row can be read, else the result to return.
KELM_STRING read_kind(const FOLDER& folder, int32_t kind, int32_t variant, CSV_ROWS* rows)
{
    // Must choose the same name as import_kind, which uses it in its log lines.
    const char* name = variant == STATS_FILES_MINOR_CSV ? KINDS[kind].minor_file : KINDS[kind].text_file;
    TEXT_FILE* file = open_text_file(&folder, name, TEXT_FILE_READ);
    if (!file) {
        KELM_STRING text("ERROR: Could not open file:\n ");
        text.append(folder.get_file_path(name));
        return text;
    }
    read_csv_rows(file, rows);
    // The rows are in memory by now, so the file is closed before the check and no result leaves
    // it open.
    close_text_file(&file);
    static bool (*const number_columns[3])(int32_t) = {is_batting_number_column, is_pitching_number_column,
                                                             is_fielding_number_column};
    // name_texts points into these strings, so the vector must stay unchanged until the check has
    // returned.
    const std::vector<std::string> names = column_names(kind);
    std::vector<const char*> name_texts;
    for (const std::string& text : names)
        name_texts.push_back(text.c_str());
    // The check is given one name per column read. The present column lines give 29, 47 and 22
    // names for 28, 46 and 22 columns; a shorter line would be filled up with empty names.
    while (name_texts.size() < size_t(KINDS[kind].columns_read))
        name_texts.push_back("");
    return check_csv_rows(*rows, name, KINDS[kind].columns_read, number_columns[kind], name_texts.data());
}

// Reads one file whole, checks it, then replaces each named player's lines
// of the kind at his first line. An empty text on success, else the
// result to return.
KELM_STRING import_kind(DATABASE* database, const FOLDER& folder, int32_t kind, int32_t variant)
{
    const char* name = variant == STATS_FILES_MINOR_CSV ? KINDS[kind].minor_file : KINDS[kind].text_file;
    CSV_ROWS rows;
    // The whole file is read and checked before a player is touched, so a refusal leaves this
    // kind's stored lines as they were.
    KELM_STRING refusal = read_kind(folder, kind, variant, &rows);
    if (!refusal.is_empty())
        return refusal;

    const int32_t count = static_cast<int32_t>(rows.fields.size());
    // One step for each 50 rows plus one: 120 rows give 3 steps.
    open_progress_bar_dialog("Please wait...", KINDS[kind].progress_text, count / 50 + 1, false);
    // One flag per player id, stored at id - 1.
    std::vector<bool> seen(size_t(database->players.count), false);
    for (int32_t i = 0; i < count; ++i) {
        const CSV_ROW row(rows.fields[size_t(i)].get());
        const int32_t id = row.number(0);
        // The range is tested before the lookup, which also keeps id - 1 inside seen.
        PLAYER* player = id >= 1 && id <= database->players.count ? database->get_player(id) : nullptr;
        if (!player) {
            // The log gives the row's place in the file, which can differ from its index here; the
            // import goes on with the next row.
            const std::string message = std::string(name) + " line " + std::to_string(rows.line_numbers[size_t(i)]) +
                                        ": no player " + std::to_string(id) + ", skipped";
            add_to_log_file("import_stats_text_files", message.c_str());
            continue;
        }
        // Old lines go only at the player's first row. Deleting at each row would leave just the
        // last: with rows for 2012 and 2013, the 2012 line would be lost. Players without a row in
        // the file keep what they have.
        if (!seen[size_t(id - 1)]) {
            player->delete_stored_lines(kind, variant == STATS_FILES_MINOR_CSV);
            seen[size_t(id - 1)] = true;
        }
        if (kind == BATTING)
            add_batting_line(row, database, player);
        else if (kind == PITCHING)
            add_pitching_line(row, database, player);
        else
            add_fielding_line(row, database, player);
        player->is_changed = 1;
        if ((i + 1) % 50 == 0)
            step_progress_bar();
    }
    close_progress_bar_dialog();
    // An empty text means success to the caller.
    return KELM_STRING("");
}

}  // namespace

// The league's own folder comes first, and the general import_export folder serves only without
// one. The database's folder is copied into *folder, so entering the subfolder does not move the
// original. On false *folder may already have been overwritten.
bool enter_import_export_folder(const DATABASE* database, FOLDER* folder)
{
    if (!database)
        return false;
    if (database->league_folder) {
        *folder = *database->league_folder;
        return folder->enter_sub_folder("import_export", true);
    }
    if (!database->import_export_folder)
        return false;
    *folder = *database->import_export_folder;
    // This folder is not entered or created here, so it has to exist already.
    return FOLDER::is_directory(folder->path);
}

// Writes the three files one after the other and stops at the first that fails, leaving those
// already finished in place. The returned pointer is the text of result, for success and failure
// alike.
const char* export_stats_text_files(DATABASE* database, KELM_STRING* result, int32_t variant,
                                    const PTRARRAY* players)
{
    FOLDER folder;
    if (!enter_import_export_folder(database, &folder)) {
        result->set("Could not open import_export folder");
        return result->c_str();
    }
    PTRARRAY sorted;
    // Collected and sorted once, so the three files list the players in the same order.
    collect_players(database, variant, players, &sorted);
    for (int32_t kind = BATTING; kind <= FIELDING; ++kind) {
        // The name does not depend on the variant, so each export writes over the same three
        // files.
        const char* name = KINDS[kind].text_file;
        TEXT_FILE* file = open_text_file(&folder, name, TEXT_FILE_WRITE);
        if (!file)
            return set_result(result, "Could not create file:\n ", folder, name);
        bool ok = write_head(file, database, kind);
        for (int32_t i = 0; i < sorted.count; ++i)
            ok = write_player_lines(file, database, *static_cast<const PLAYER*>(sorted.get(i)), kind, variant) && ok;
        // Closing comes first in the expression so that it happens even after a failed write, and
        // its own result counts too.
        ok = file->close(true) && ok;
        // Released before the result is tested, so the failure return does not leak it.
        delete file;
        // A file the disk could not take whole is no export.
        if (!ok)
            return set_result(result, "Could not create file:\n ", folder, name);
    }
    return set_result(result, "Export COMPLETED to path:\n ", folder, nullptr);
}

// Runs the same reading and checking as the import, but keeps nothing. The first refusal is
// returned, and an empty text means that the three files can be read.
KELM_STRING check_stats_text_files(const DATABASE* database, int32_t variant)
{
    FOLDER folder;
    if (!enter_import_export_folder(database, &folder))
        return KELM_STRING("Error - Could not open import_export folder");
    for (int32_t kind = BATTING; kind <= FIELDING; ++kind) {
        // Declared inside the loop, so each kind starts with empty rows and the last file's are
        // released.
        CSV_ROWS rows;
        const KELM_STRING refusal = read_kind(folder, kind, variant, &rows);
        if (!refusal.is_empty())
            return refusal;
    }
    return KELM_STRING("");
}

// Each file is checked just before it is imported. A refusal of the pitching file therefore comes
// after the batting lines have been replaced; check_stats_text_files goes through all three
// without changing anything.
const char* import_stats_text_files(DATABASE* database, KELM_STRING* result, int32_t variant)
{
    FOLDER folder;
    if (!enter_import_export_folder(database, &folder)) {
        result->set("Error - Could not open import_export folder");
        return result->c_str();
    }
    for (int32_t kind = BATTING; kind <= FIELDING; ++kind) {
        const KELM_STRING failure = import_kind(database, folder, kind, variant);
        if (!failure.is_empty()) {
            // Copies the text into the caller's string, because failure ends with this pass of the
            // loop and a pointer into it would not last.
            result->set(failure.c_str());
            return result->c_str();
        }
    }
    result->set("Import COMPLETE!");
    return result->c_str();
}
