/*
 * Keeps a constant catalogue of statistics and answers lookups by id. The lookup function walks
 * the table and hands out a pointer to the matching entry; the two text functions build on it and
 * write their result into a string the caller owns. Nothing here changes after start-up, so calls
 * can come in any order and the pointers stay valid for the life of the program.
 */
#include "reports/history/history_stats.h"

#include <iterator>

namespace {

// Fill the last column, high_first. Several player counts are HIGH even though more is worse, such
// as losses (203) and errors (307), so their lists lead with the largest number; the team's losses
// (402) are LOW.
constexpr bool HIGH = true;
constexpr bool LOW = false;

// Ids have to be unique, because the lookup stops at the first match. Codes do not: 501 is the
// code of both player games (106) and the team average (501), so an id cannot be recovered from a
// code alone. Short names repeat across groups too, "H" standing for 109, 211, 506 and 603.
const HISTORY_STAT STATS[] = {
    {101, "AVG", "Batting Average", "AVG", 526, HIGH},
    {102, "OBP", "On-Base Pct", "OBP", 527, HIGH},
    {103, "SLG", "Slugging Pct", "SLG", 528, HIGH},
    {104, "OPS", "On-Base plus Slugging Pct", "OPS", 533, HIGH},
    {105, "VORP", "Value Over Replacement", "VORP", 536, HIGH},
    {106, "G", "Games", "G", 501, HIGH},
    {107, "AB", "At-Bats", "AB", 504, HIGH},
    {108, "R", "Runs", "R", 515, HIGH},
    {109, "H", "Hits", "H", 505, HIGH},
    {110, "TB", "Total Bases", "TB", 507, HIGH},
    {111, "1B", "Singles", "1B", 508, HIGH},
    {112, "2B", "Doubles", "2B", 509, HIGH},
    {113, "3B", "Triples", "3B", 510, HIGH},
    {114, "HR", "Home Runs", "HR", 511, HIGH},
    {115, "RBI", "RBIs", "RBI", 514, HIGH},
    {116, "SB", "Stolen Bases", "SB", 512, HIGH},
    {117, "CS", "Caught Stealing", "CS", 513, HIGH},
    {118, "BB", "Walks", "BB", 516, HIGH},
    {119, "SO", "Strikeouts", "SO", 506, HIGH},
    {120, "WAR", "Wins Above Replacement", "WAR", 538, HIGH},

    {201, "ERA", "Earned Run Average", "ERA", 634, LOW},
    {202, "W", "Wins", "W", 603, HIGH},
    {203, "L", "Losses", "L", 604, HIGH},
    {204, "WPCT", "Winning Percentage", "WPCT", 605, HIGH},
    {205, "SV", "Saves", "SV", 607, HIGH},
    {206, "G", "Games", "G", 601, HIGH},
    {207, "GS", "Games Started", "GS", 602, HIGH},
    {208, "CG", "Complete Games", "CG", 657, HIGH},
    {209, "SHO", "Shutouts", "SHO", 659, HIGH},
    {210, "IP", "Innings Pitched", "IP", 612, HIGH},
    {211, "H", "Hits Allowed", "H", 615, HIGH},
    {212, "HR", "Home Runs Allowed", "HR", 619, HIGH},
    {213, "K", "Strikeouts", "K", 625, HIGH},
    {214, "BB", "Bases on Balls", "BB", 624, HIGH},
    {215, "B9", "Bases on Balls / 9 IP", "B9", 647, LOW},
    {216, "H9", "Hits Allowed / 9 IP", "H9", 646, LOW},
    {217, "K9", "Strikeouts / 9 IP", "K9", 648, HIGH},
    {218, "VORP", "Value Over Replacement", "VORP", 651, HIGH},
    {219, "WHIP", "Walks + Hits / IP", "WHIP", 642, LOW},
    {220, "OAVG", "Opponents AVG", "OAVG", 637, LOW},
    {221, "OOBP", "Opponents OBP", "OOBP", 638, LOW},
    {222, "OSLG", "Opponents SLG", "OSLG", 639, LOW},
    {223, "OOPS", "Opponents OPS", "OOPS", 640, LOW},
    {224, "WAR", "Wins Above Replacement", "WAR", 670, HIGH},

    {301, "G", "Games", "G", 701, HIGH},
    {302, "GS", "Games Started", "GS", 702, HIGH},
    {303, "A", "Assists", "A", 704, HIGH},
    {304, "PO", "Putouts", "PO", 705, HIGH},
    {305, "TC", "Total Chances", "TC", 703, HIGH},
    {306, "DP", "Double Plays", "DP", 707, HIGH},
    {307, "E", "Errors", "E", 706, HIGH},
    {308, "PCT", "Fielding Percentage", "PCT", 709, HIGH},
    {309, "IP", "Innings Played", "IP", 714, HIGH},
    {310, "RANGE", "Range Factor", "RANGE", 710, HIGH},
    {311, "PB", "Passed Balls", "PB", 715, HIGH},
    {312, "RTO", "Runners Thrown Out", "RTO", 712, HIGH},
    {313, "RTOPCT", "Runners Thrown Out PCT", "RTOPCT", 713, HIGH},
    {314, "ZR", "Zone Rating", "ZR", 720, HIGH},
    {315, "EFF", "Defensive Efficiency", "EFF", 719, HIGH},

    {401, "W", "W", "W", 401, HIGH},
    {402, "L", "L", "L", 402, LOW},
    {403, "WPCT", "WPCT", "WPCT", 403, HIGH},
    {404, "ATT", "ATT", "ATT", 404, HIGH},
    {501, "AVG", "AVG", "AVG", 501, HIGH},
    {502, "OBP", "OBP", "OBP", 502, HIGH},
    {503, "SLG", "SLG", "SLG", 503, HIGH},
    {504, "AB", "AB", "AB", 504, HIGH},
    {505, "R", "R", "R", 505, HIGH},
    {506, "H", "H", "H", 506, HIGH},
    {507, "2B", "2B", "2B", 507, HIGH},
    {508, "3B", "3B", "3B", 508, HIGH},
    {509, "HR", "HR", "HR", 509, HIGH},
    {510, "BB", "BB", "BB", 510, HIGH},
    {511, "K", "K", "K", 511, LOW},
    // Stolen bases have a team column but no catalogue name.
    {512, "", "", "SB", 512, HIGH},
    {601, "ERA", "ERA", "ERA", 601, LOW},
    {602, "IP", "IP", "IP", 602, HIGH},
    {603, "H", "H", "H", 603, LOW},
    {604, "R", "R", "R", 604, LOW},
    {605, "ER", "ER", "ER", 605, LOW},
    {606, "BB", "BB", "BB", 606, LOW},
    {607, "K", "K", "K", 607, HIGH},
    {608, "BB9", "BB9", "BB9", 608, LOW},
    {609, "H9", "H9", "H9", 609, LOW},
    {610, "K9", "K9", "K9", 610, HIGH},
    {611, "WHIP", "WHIP", "WHIP", 611, LOW},
    {612, "SV", "SV", "SV", 612, HIGH},
};

}  // namespace

const HISTORY_STAT* find_history_stat(int32_t id)
{
    // The match goes by id alone, so entries may stand in any order and the gaps between groups
    // need no filler. The table's 16-bit id is widened for the comparison, so an argument of 65637
    // does not wrap round to 101.
    for (const HISTORY_STAT& stat : STATS)
        if (stat.id == id)
            return &stat;
    // Reached for zero, negative ids and the gaps, such as 121 or 316, so a caller with an
    // unchecked id has to test the result.
    return nullptr;
}

KELM_STRING& history_stat_abbreviation(int32_t id, KELM_STRING& text)
{
    const HISTORY_STAT* stat = find_history_stat(id);
    // The text is set on both paths, so whatever the caller's string held before is gone even when
    // the id is unknown.
    text.set(stat ? stat->abbreviation : "");
    // The same object comes back, which lets a call be used directly inside an expression.
    return text;
}

KELM_STRING& history_stat_title(int32_t id, KELM_STRING& text)
{
    const HISTORY_STAT* stat = find_history_stat(id);
    // Id 512 has an entry with an empty title, so an empty result does not prove that the id is
    // unknown; find_history_stat tells the two apart.
    text.set(stat ? stat->title : "");
    return text;
}
