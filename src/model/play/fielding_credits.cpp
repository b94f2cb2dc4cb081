// Who plays the batted ball, and the small operations with which the play
// handlers credit the fielders, the league's totals and the database's
// zone counters.

#include "model/codes.h"
#include "model/play/fielder_table.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/league_totals.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

// The calibrated fielder rules, written as the scorer's notes read: a plain
// fielder, "roll(N) (a..b: rule; ...)" or "coin(X, else Y)". They are parsed
// once into a node pool, so choosing a fielder allocates nothing.
namespace {

// One row holds the rules for a ball type, batter's side and location. rule is the plain case; the
// other three replace it when the infield is in, the bases are loaded, or both, and nullptr makes
// fielder_table_pick fall back to another column. add_rule uses the three numbers as array indexes
// without a check: type must stay in 0..3, bats_left in 0..1 and location in 0..86.
struct FIELDER_ROW {
    int8_t type;
    int8_t bats_left;
    int8_t location;
    const char* rule;
    const char* infield_in;
    const char* bases_loaded;
    const char* both;
};

// Row {0, 0, 4} shows the reading: its plain rule gives fielder 3 once in 30, and otherwise rolls
// 4 for fielder 2 (29 in 120 overall) or fielder 1 (87 in 120). With the infield in it is 3
// without a draw. Rows may stand in any order, since each is stored by its own indexes.
const FIELDER_ROW fielder_rows[] = {
    {0, 0, 0, "roll(3) (1: 4; 2..3: 1)", "4", nullptr, nullptr},
    {0, 0, 1, "roll(258) (1..252: 1; 253..258: 2)", nullptr, nullptr, nullptr},
    {0, 0, 2, "1", "roll(2) (1: roll(10) (1: 5; 2..10: 6); 2: 1)", nullptr, nullptr},
    {0, 0, 3, "roll(230) (1..126: 1; 127..226: 5; 227..230: 2)", nullptr, nullptr, nullptr},
    {0, 0, 4, "roll(30) (1: 3; 2..30: roll(4) (1: 2; 2..4: 1))", "3", "roll(30) (1: 3; 2..30: 1)", nullptr},
    {0, 0, 6, "roll(2) (1: 2; 2: 1)", "roll(10) (1: coin(5, else 6); 2..10: roll(2) (1: 2; 2: 1))", "1", "roll(10) (1: coin(5, else 6); 2..10: 1)"},
    {0, 0, 8, "roll(22) (1..2: 1; 3..22: 2)", nullptr, nullptr, nullptr},
    {0, 0, 10, "roll(23) (1..2: 1; 3..23: 2)", nullptr, nullptr, nullptr},
    {0, 0, 13, "roll(783) (1..392: 3; 393..783: 4)", nullptr, nullptr, nullptr},
    {0, 0, 14, "4", nullptr, nullptr, nullptr},
    {0, 0, 15, "roll(155) (1..20: 1; 21..145: 3; 146..155: 4)", nullptr, nullptr, nullptr},
    {0, 0, 20, "roll(233) (1..15: 1; 16..233: 3)", nullptr, nullptr, nullptr},
    {0, 0, 22, "roll(2197) (1..4: 3; 5..2197: 4)", nullptr, nullptr, nullptr},
    {0, 0, 24, "roll(1152) (1..4: 1; 5..1129: 4; 1130..1152: 6)", nullptr, nullptr, nullptr},
    {0, 0, 26, "roll(72) (1..60: 4; 61..72: 6)", nullptr, nullptr, nullptr},
    {0, 0, 27, "roll(77) (1: 1; 2: 3; 3..77: 4)", nullptr, nullptr, nullptr},
    {0, 0, 28, "roll(1466) (1..1465: 5; 1466: 6)", nullptr, nullptr, nullptr},
    {0, 0, 29, "roll(2753) (1..2206: 5; 2207..2753: 6)", nullptr, nullptr, nullptr},
    {0, 0, 30, "6", nullptr, nullptr, nullptr},
    {0, 0, 31, "roll(947) (1..6: 1; 7..939: 5; 940..947: 6)", nullptr, nullptr, nullptr},
    {0, 0, 36, "roll(1330) (1..1329: 5; 1330: 6)", nullptr, nullptr, nullptr},
    {0, 0, 38, "roll(5038) (1..67: 5; 68..5038: 6)", nullptr, nullptr, nullptr},
    {0, 0, 40, "roll(2342) (1..32: 4; 33..2342: 6)", nullptr, nullptr, nullptr},
    {0, 0, 42, "roll(159) (1..7: 4; 8..159: 6)", nullptr, nullptr, nullptr},
    {0, 0, 43, "roll(205) (1..53: 5; 54..205: 6)", nullptr, nullptr, nullptr},
    {2, 0, 5, "9", nullptr, nullptr, nullptr},
    {2, 0, 14, "roll(8) (1: 4; 2..8: 9)", nullptr, nullptr, nullptr},
    {2, 0, 16, "9", nullptr, nullptr, nullptr},
    {2, 0, 17, "9", nullptr, nullptr, nullptr},
    {2, 0, 23, "roll(7) (1: 4; 2..3: 8; 4..7: 9)", nullptr, nullptr, nullptr},
    {2, 0, 25, "roll(4) (1: 4; 2..4: 8)", nullptr, nullptr, nullptr},
    {2, 0, 30, "7", nullptr, nullptr, nullptr},
    {2, 0, 32, "7", nullptr, nullptr, nullptr},
    {2, 0, 33, "7", nullptr, nullptr, nullptr},
    {2, 0, 39, "7", nullptr, nullptr, nullptr},
    {2, 0, 41, "roll(3) (1: 7; 2..3: 8)", nullptr, nullptr, nullptr},
    {2, 0, 44, "roll(659) (1..518: 7; 519..659: 8)", nullptr, nullptr, nullptr},
    {2, 0, 45, "roll(490) (1..414: 7; 415..490: 8)", nullptr, nullptr, nullptr},
    {2, 0, 46, "roll(247) (1..215: 7; 216..247: 8)", nullptr, nullptr, nullptr},
    {2, 0, 47, "roll(402) (1..270: 7; 271..402: 8)", nullptr, nullptr, nullptr},
    {2, 0, 48, "roll(688) (1..686: 7; 687..688: 8)", nullptr, nullptr, nullptr},
    {2, 0, 56, "roll(175) (1: 6; 2..175: 7)", nullptr, nullptr, nullptr},
    {2, 0, 57, "roll(935) (1..173: 8; 174..935: 9)", nullptr, nullptr, nullptr},
    {2, 0, 58, "roll(832) (1..105: 8; 106..832: 9)", nullptr, nullptr, nullptr},
    {2, 0, 59, "roll(412) (1..55: 8; 56..412: 9)", nullptr, nullptr, nullptr},
    {2, 0, 60, "roll(334) (1..101: 8; 102..334: 9)", nullptr, nullptr, nullptr},
    {2, 0, 61, "roll(835) (1..16: 7; 17..835: 8)", nullptr, nullptr, nullptr},
    {2, 0, 62, "roll(673) (1..19: 7; 20..673: 8)", nullptr, nullptr, nullptr},
    {2, 0, 63, "roll(321) (1..19: 7; 20..321: 8)", nullptr, nullptr, nullptr},
    {2, 0, 64, "roll(870) (1..13: 7; 14..870: 8)", nullptr, nullptr, nullptr},
    {2, 0, 65, "roll(784) (1..772: 8; 773..784: 9)", nullptr, nullptr, nullptr},
    {2, 0, 66, "roll(659) (1..646: 8; 647..659: 9)", nullptr, nullptr, nullptr},
    {2, 0, 67, "roll(280) (1..2: 4; 3..270: 8; 271..280: 9)", nullptr, nullptr, nullptr},
    {2, 0, 68, "roll(711) (1..707: 8; 708..711: 9)", nullptr, nullptr, nullptr},
    {2, 0, 74, "roll(170) (1: 3; 2..170: 9)", nullptr, nullptr, nullptr},
    {2, 0, 77, "roll(445) (1..4: 4; 5..445: 9)", nullptr, nullptr, nullptr},
    {1, 0, 8, "6", nullptr, nullptr, nullptr},
    {1, 0, 13, "roll(95) (1..72: 3; 73..95: 4)", nullptr, nullptr, nullptr},
    {1, 0, 14, "4", nullptr, nullptr, nullptr},
    {1, 0, 16, "9", nullptr, nullptr, nullptr},
    {1, 0, 26, "roll(4) (1..3: 4; 4: 6)", nullptr, nullptr, nullptr},
    {1, 0, 29, "roll(162) (1..124: 5; 125..162: 6)", nullptr, nullptr, nullptr},
    {1, 0, 30, "6", nullptr, nullptr, nullptr},
    {1, 0, 40, "roll(99) (1..2: 4; 3..99: 6)", nullptr, nullptr, nullptr},
    {1, 0, 41, "roll(9) (1..5: 6; 6..9: 8)", nullptr, nullptr, nullptr},
    {1, 0, 42, "roll(3) (1..2: 4; 3: 6)", nullptr, nullptr, nullptr},
    {1, 0, 44, "roll(107) (1..93: 7; 94..107: 8)", nullptr, nullptr, nullptr},
    {1, 0, 45, "roll(118) (1..108: 7; 109..118: 8)", nullptr, nullptr, nullptr},
    {1, 0, 46, "roll(30) (1..29: 7; 30: 8)", nullptr, nullptr, nullptr},
    {1, 0, 47, "roll(30) (1..23: 7; 24..30: 8)", nullptr, nullptr, nullptr},
    {1, 0, 57, "roll(88) (1..16: 8; 17..88: 9)", nullptr, nullptr, nullptr},
    {1, 0, 58, "roll(140) (1..7: 8; 8..140: 9)", nullptr, nullptr, nullptr},
    {1, 0, 59, "roll(53) (1..6: 8; 7..53: 9)", nullptr, nullptr, nullptr},
    {1, 0, 60, "roll(9) (1..2: 8; 3..9: 9)", nullptr, nullptr, nullptr},
    {1, 0, 61, "roll(151) (1..3: 7; 4..151: 8)", nullptr, nullptr, nullptr},
    {1, 0, 62, "roll(153) (1: 7; 2..153: 8)", nullptr, nullptr, nullptr},
    {1, 0, 63, "roll(46) (1..2: 7; 3..46: 8)", nullptr, nullptr, nullptr},
    {1, 0, 64, "roll(58) (1: 7; 2..58: 8)", nullptr, nullptr, nullptr},
    {1, 0, 65, "roll(107) (1..106: 8; 107: 9)", nullptr, nullptr, nullptr},
    {1, 0, 66, "roll(119) (1..116: 8; 117..119: 9)", nullptr, nullptr, nullptr},
    {3, 0, 0, "roll(62) (1..6: 1; 7..48: 3; 49..57: 4; 58..61: 5; 62: 6)", nullptr, nullptr, nullptr},
    {3, 0, 1, "roll(48) (1..14: 1; 15..17: 2; 18..45: 3; 46..47: 4; 48: 5)", nullptr, nullptr, nullptr},
    {3, 0, 2, "roll(56) (1..2: 1; 3: 3; 4..5: 4; 6..46: 5; 47..56: 6)", nullptr, nullptr, nullptr},
    {3, 0, 3, "roll(55) (1..28: 1; 29..34: 2; 35..36: 3; 37..55: 5)", nullptr, nullptr, nullptr},
    {3, 0, 4, "roll(69) (1..13: 1; 14..17: 2; 18..69: 3)", nullptr, nullptr, nullptr},
    {3, 0, 5, "roll(209) (1..3: 1; 4..100: 2; 101..209: 3)", nullptr, nullptr, nullptr},
    {3, 0, 6, "roll(41) (1..7: 1; 8..12: 2; 13..41: 5)", nullptr, nullptr, nullptr},
    {3, 0, 7, "roll(114) (1: 1; 2..51: 2; 52..114: 5)", nullptr, nullptr, nullptr},
    {3, 0, 8, "roll(29) (1..20: 2; 21: 3; 22..29: 5)", nullptr, nullptr, nullptr},
    {3, 0, 10, "roll(37) (1..4: 1; 5..32: 2; 33..36: 3; 37: 4)", nullptr, nullptr, nullptr},
    {3, 0, 12, "roll(122) (1..88: 3; 89..122: 4)", nullptr, nullptr, nullptr},
    {3, 0, 13, "roll(312) (1..134: 3; 135..312: 4)", nullptr, nullptr, nullptr},
    {3, 0, 14, "roll(316) (1..8: 3; 9..238: 4; 239..316: 9)", nullptr, nullptr, nullptr},
    {3, 0, 15, "roll(83) (1..3: 1; 4..78: 3; 79..83: 4)", nullptr, nullptr, nullptr},
    {3, 0, 16, "roll(148) (1..24: 3; 25..122: 4; 123..148: 9)", nullptr, nullptr, nullptr},
    {3, 0, 17, "roll(188) (1..148: 3; 149..187: 4; 188: 9)", nullptr, nullptr, nullptr},
    {3, 0, 18, "roll(524) (1..500: 3; 501..523: 4; 524: 6)", nullptr, nullptr, nullptr},
    {3, 0, 19, "roll(116) (1..97: 3; 98..116: 4)", nullptr, nullptr, nullptr},
    {3, 0, 20, "roll(97) (1..2: 1; 3..97: 3)", nullptr, nullptr, nullptr},
    {3, 0, 21, "roll(385) (1..14: 2; 15..385: 3)", nullptr, nullptr, nullptr},
    {3, 0, 22, "roll(282) (1..16: 3; 17..282: 4)", nullptr, nullptr, nullptr},
    {3, 0, 23, "roll(393) (1..309: 4; 310..321: 8; 322..393: 9)", nullptr, nullptr, nullptr},
    {3, 0, 24, "roll(197) (1..169: 4; 170..197: 6)", nullptr, nullptr, nullptr},
    {3, 0, 25, "roll(309) (1: 3; 2..234: 4; 235..252: 6; 253..304: 8; 305..309: 9)", nullptr, nullptr, nullptr},
    {3, 0, 26, "roll(46) (1..7: 3; 8..39: 4; 40: 5; 41..46: 6)", nullptr, nullptr, nullptr},
    {3, 0, 27, "roll(49) (1..27: 3; 28..49: 4)", nullptr, nullptr, nullptr},
    {3, 0, 28, "roll(37) (1..23: 5; 24..37: 6)", nullptr, nullptr, nullptr},
    {3, 0, 29, "roll(102) (1: 4; 2..31: 5; 32..102: 6)", nullptr, nullptr, nullptr},
    {3, 0, 30, "roll(129) (1..110: 6; 111..129: 7)", nullptr, nullptr, nullptr},
    {3, 0, 31, "roll(56) (1: 1; 2..52: 5; 53..56: 6)", nullptr, nullptr, nullptr},
    {3, 0, 32, "roll(51) (1..2: 5; 3..47: 6; 48..51: 7)", nullptr, nullptr, nullptr},
    {3, 0, 33, "roll(42) (1..11: 5; 12..41: 6; 42: 7)", nullptr, nullptr, nullptr},
    {3, 0, 34, "roll(89) (1..82: 5; 83..89: 6)", nullptr, nullptr, nullptr},
    {3, 0, 35, "roll(32) (1..16: 5; 17..32: 6)", nullptr, nullptr, nullptr},
    {3, 0, 36, "roll(41) (1..40: 5; 41: 6)", nullptr, nullptr, nullptr},
    {3, 0, 37, "roll(105) (1..3: 2; 4..105: 5)", nullptr, nullptr, nullptr},
    {3, 0, 39, "roll(219) (1..180: 6; 181..213: 7; 214..219: 8)", nullptr, nullptr, nullptr},
    {3, 0, 41, "roll(242) (1..29: 4; 30..189: 6; 190..196: 7; 197..242: 8)", nullptr, nullptr, nullptr},
    {3, 0, 42, "roll(58) (1..8: 4; 9..58: 6)", nullptr, nullptr, nullptr},
    {3, 0, 45, "8", nullptr, nullptr, nullptr},
    {3, 0, 46, "roll(52) (1..12: 6; 13..48: 7; 49..52: 8)", nullptr, nullptr, nullptr},
    {3, 0, 52, "6", nullptr, nullptr, nullptr},
    {3, 0, 53, "roll(12) (1..6: 6; 7..12: 7)", nullptr, nullptr, nullptr},
    {3, 0, 54, "roll(8) (1..4: 5; 5..7: 6; 8: 7)", nullptr, nullptr, nullptr},
    {3, 0, 56, "roll(35) (1..10: 6; 11..35: 7)", nullptr, nullptr, nullptr},
    {3, 0, 58, "9", nullptr, nullptr, nullptr},
    {3, 0, 59, "roll(75) (1..17: 4; 18..26: 8; 27..75: 9)", nullptr, nullptr, nullptr},
    {3, 0, 63, "roll(82) (1..7: 4; 8..26: 6; 27..82: 8)", nullptr, nullptr, nullptr},
    {3, 0, 67, "roll(82) (1..26: 4; 27..30: 6; 31..75: 8; 76..82: 9)", nullptr, nullptr, nullptr},
    {3, 0, 72, "roll(2) (1: 3; 2: 4)", nullptr, nullptr, nullptr},
    {3, 0, 74, "roll(48) (1..4: 3; 5..19: 4; 20..48: 9)", nullptr, nullptr, nullptr},
    {3, 0, 75, "roll(23) (1..17: 3; 18..19: 4; 20..23: 9)", nullptr, nullptr, nullptr},
    {3, 0, 77, "roll(79) (1..14: 4; 15..79: 9)", nullptr, nullptr, nullptr},
    {0, 1, 0, "roll(3) (1: 4; 2..3: 1)", "4", nullptr, nullptr},
    {0, 1, 1, "roll(258) (1..252: 1; 253..258: 2)", nullptr, "1", nullptr},
    {0, 1, 2, "1", "roll(2) (1: roll(10) (1: 5; 2..10: 6); 2: 1)", nullptr, nullptr},
    {0, 1, 3, "roll(230) (1..150: 1; 151..220: 5; 221..230: 2)", nullptr, "1", nullptr},
    {0, 1, 4, "roll(30) (1: 3; 2..30: roll(5) (1: 2; 2..5: 1))", "3", "roll(30) (1: 3; 2..30: 1)", nullptr},
    {0, 1, 6, "roll(5) (1: 2; 2..5: 1)", "roll(10) (1: coin(5, else 6); 2..10: roll(5) (1: 2; 2..5: 1))", "1", "roll(10) (1: coin(5, else 6); 2..10: 1)"},
    {0, 1, 8, "roll(22) (1..2: 1; 3..22: 2)", nullptr, "1", nullptr},
    {0, 1, 10, "roll(23) (1..2: 1; 3..23: 2)", nullptr, "1", nullptr},
    {0, 1, 13, "roll(2486) (1..1104: 3; 1105..2486: 4)", nullptr, nullptr, nullptr},
    {0, 1, 14, "4", nullptr, nullptr, nullptr},
    {0, 1, 15, "roll(365) (1..25: 1; 26..357: 3; 358..365: 4)", nullptr, nullptr, nullptr},
    {0, 1, 20, "roll(849) (1..28: 1; 29..849: 3)", nullptr, nullptr, nullptr},
    {0, 1, 21, "1", nullptr, nullptr, nullptr},
    {0, 1, 24, "roll(50) (1: 6; 2..50: 4)", nullptr, nullptr, nullptr},
    {0, 1, 26, "roll(50) (1: 6; 2..50: 4)", nullptr, nullptr, nullptr},
    {0, 1, 27, "roll(121) (1..4: 1; 5..121: 4)", nullptr, nullptr, nullptr},
    {0, 1, 29, "roll(403) (1..340: 5; 341..403: 6)", nullptr, nullptr, nullptr},
    {0, 1, 30, "6", nullptr, nullptr, nullptr},
    {0, 1, 31, "roll(314) (1..2: 1; 3..312: 5; 313..314: 6)", nullptr, nullptr, nullptr},
    {0, 1, 36, "roll(221) (1: 1; 2..221: 5)", nullptr, nullptr, nullptr},
    {0, 1, 40, "roll(1434) (1..7: 4; 8..1434: 6)", nullptr, nullptr, nullptr},
    {0, 1, 42, "roll(95) (1..4: 4; 5..95: 6)", nullptr, nullptr, nullptr},
    {0, 1, 43, "roll(77) (1..34: 5; 35..77: 6)", nullptr, nullptr, nullptr},
    {2, 1, 13, "9", nullptr, nullptr, nullptr},
    {2, 1, 14, "9", nullptr, nullptr, nullptr},
    {2, 1, 16, "4", nullptr, nullptr, nullptr},
    {2, 1, 23, "9", nullptr, nullptr, nullptr},
    {2, 1, 25, "roll(4) (1..3: 8; 4: 9)", nullptr, nullptr, nullptr},
    {2, 1, 30, "7", nullptr, nullptr, nullptr},
    {2, 1, 32, "roll(2) (1: 6; 2: 7)", nullptr, nullptr, nullptr},
    {2, 1, 33, "roll(2) (1: 5; 2: 7)", nullptr, nullptr, nullptr},
    {2, 1, 39, "roll(6) (1: 6; 2..6: 7)", nullptr, nullptr, nullptr},
    {2, 1, 41, "roll(2) (1: 7; 2: 8)", nullptr, nullptr, nullptr},
    {2, 1, 44, "roll(601) (1..467: 7; 468..601: 8)", nullptr, nullptr, nullptr},
    {2, 1, 45, "roll(604) (1..485: 7; 486..604: 8)", nullptr, nullptr, nullptr},
    {2, 1, 46, "roll(272) (1..249: 7; 250..272: 8)", nullptr, nullptr, nullptr},
    {2, 1, 47, "roll(248) (1..179: 7; 180..248: 8)", nullptr, nullptr, nullptr},
    {2, 1, 52, "roll(125) (1: 5; 2..125: 7)", nullptr, nullptr, nullptr},
    {2, 1, 53, "roll(159) (1: 5; 2..3: 6; 4..159: 7)", nullptr, nullptr, nullptr},
    {2, 1, 54, "roll(45) (1: 6; 2..45: 7)", nullptr, nullptr, nullptr},
    {2, 1, 55, "roll(878) (1..877: 7; 878: 8)", nullptr, nullptr, nullptr},
    {2, 1, 57, "roll(428) (1..89: 8; 90..428: 9)", nullptr, nullptr, nullptr},
    {2, 1, 58, "roll(336) (1..46: 8; 47..336: 9)", nullptr, nullptr, nullptr},
    {2, 1, 59, "roll(137) (1..11: 8; 12..137: 9)", nullptr, nullptr, nullptr},
    {2, 1, 60, "roll(303) (1..90: 8; 91..303: 9)", nullptr, nullptr, nullptr},
    {2, 1, 61, "roll(759) (1..20: 7; 21..759: 8)", nullptr, nullptr, nullptr},
    {2, 1, 62, "roll(579) (1..26: 7; 27..578: 8; 579: 9)", nullptr, nullptr, nullptr},
    {2, 1, 63, "roll(240) (1..2: 6; 3..23: 7; 24..240: 8)", nullptr, nullptr, nullptr},
    {2, 1, 64, "roll(538) (1..7: 7; 8..538: 8)", nullptr, nullptr, nullptr},
    {2, 1, 65, "roll(530) (1..520: 8; 521..530: 9)", nullptr, nullptr, nullptr},
    {2, 1, 66, "roll(386) (1..373: 8; 374..386: 9)", nullptr, nullptr, nullptr},
    {2, 1, 67, "roll(171) (1..2: 4; 3..163: 8; 164..171: 9)", nullptr, nullptr, nullptr},
    {2, 1, 68, "roll(502) (1..496: 8; 497..502: 9)", nullptr, nullptr, nullptr},
    {2, 1, 72, "roll(90) (1: 4; 2..90: 9)", nullptr, nullptr, nullptr},
    {2, 1, 76, "roll(287) (1: 8; 2..287: 9)", nullptr, nullptr, nullptr},
    {1, 1, 6, "5", nullptr, nullptr, nullptr},
    {1, 1, 13, "roll(98) (1..65: 3; 66..98: 4)", nullptr, nullptr, nullptr},
    {1, 1, 14, "4", nullptr, nullptr, nullptr},
    {1, 1, 29, "roll(88) (1..72: 5; 73..88: 6)", nullptr, nullptr, nullptr},
    {1, 1, 30, "6", nullptr, nullptr, nullptr},
    {1, 1, 32, "7", nullptr, nullptr, nullptr},
    {1, 1, 39, "roll(14) (1..12: 6; 13..14: 7)", nullptr, nullptr, nullptr},
    {1, 1, 41, "roll(8) (1..7: 6; 8: 8)", nullptr, nullptr, nullptr},
    {1, 1, 44, "roll(79) (1..63: 7; 64..79: 8)", nullptr, nullptr, nullptr},
    {1, 1, 45, "roll(125) (1..113: 7; 114..125: 8)", nullptr, nullptr, nullptr},
    {1, 1, 46, "roll(36) (1..32: 7; 33..36: 8)", nullptr, nullptr, nullptr},
    {1, 1, 47, "roll(6) (1..5: 7; 6: 8)", nullptr, nullptr, nullptr},
    {1, 1, 57, "roll(77) (1..7: 8; 8..77: 9)", nullptr, nullptr, nullptr},
    {1, 1, 58, "roll(69) (1..2: 8; 3..69: 9)", nullptr, nullptr, nullptr},
    {1, 1, 59, "9", nullptr, nullptr, nullptr},
    {1, 1, 60, "roll(10) (1..4: 8; 5..10: 9)", nullptr, nullptr, nullptr},
    {1, 1, 61, "roll(93) (1: 7; 2..93: 8)", nullptr, nullptr, nullptr},
    {1, 1, 62, "roll(140) (1..2: 7; 3..140: 8)", nullptr, nullptr, nullptr},
    {1, 1, 63, "roll(45) (1..2: 7; 3..45: 8)", nullptr, nullptr, nullptr},
    {1, 1, 64, "roll(31) (1: 7; 2..31: 8)", nullptr, nullptr, nullptr},
    {1, 1, 67, "roll(17) (1..16: 8; 17: 9)", nullptr, nullptr, nullptr},
    {3, 1, 0, "roll(31) (1..6: 1; 7..23: 3; 24..26: 4; 27..28: 5; 29..31: 6)", nullptr, nullptr, nullptr},
    {3, 1, 1, "roll(29) (1..18: 1; 19..20: 2; 21..24: 3; 25..29: 5)", nullptr, "1", nullptr},
    {3, 1, 2, "roll(39) (1..4: 1; 5: 3; 6: 4; 7..35: 5; 36..39: 6)", nullptr, nullptr, nullptr},
    {3, 1, 3, "roll(18) (1..9: 1; 10: 2; 11..18: 5)", nullptr, "roll(18) (1..9: 1; 10..18: 5)", nullptr},
    {3, 1, 4, "roll(25) (1..6: 1; 7..9: 2; 10..25: 3)", nullptr, "roll(25) (1..6: 1; 7..25: 3)", nullptr},
    {3, 1, 5, "roll(39) (1: 1; 2..21: 2; 22..39: 3)", nullptr, "1", nullptr},
    {3, 1, 6, "roll(33) (1..4: 1; 5..7: 2; 8..33: 5)", nullptr, "1", nullptr},
    {3, 1, 7, "roll(111) (1: 1; 2..49: 2; 50..111: 5)", nullptr, "roll(111) (1: 1; 2..111: 5)", nullptr},
    {3, 1, 8, "roll(25) (1..15: 2; 16: 3; 17..25: 5)", nullptr, "roll(25) (1..16: 3; 17..25: 5)", nullptr},
    {3, 1, 10, "roll(16) (1..2: 1; 3..10: 2; 11..13: 3; 14..16: 5)", nullptr, "1", nullptr},
    {3, 1, 12, "roll(9) (1..6: 3; 7..9: 4)", nullptr, nullptr, nullptr},
    {3, 1, 13, "roll(60) (1..16: 3; 17..60: 4)", nullptr, nullptr, nullptr},
    {3, 1, 14, "roll(54) (1..44: 4; 45..54: 9)", nullptr, nullptr, nullptr},
    {3, 1, 15, "roll(25) (1..2: 1; 3..22: 3; 23..25: 4)", nullptr, nullptr, nullptr},
    {3, 1, 16, "roll(19) (1..2: 3; 3..17: 4; 18..19: 9)", nullptr, nullptr, nullptr},
    {3, 1, 17, "roll(19) (1..9: 3; 10..19: 4)", nullptr, nullptr, nullptr},
    {3, 1, 18, "roll(47) (1..45: 3; 46..47: 4)", nullptr, nullptr, nullptr},
    {3, 1, 19, "roll(5) (1..4: 3; 5: 4)", nullptr, nullptr, nullptr},
    {3, 1, 21, "roll(48) (1..2: 2; 3..48: 3)", nullptr, nullptr, nullptr},
    {3, 1, 22, "roll(69) (1..2: 3; 3..69: 4)", nullptr, nullptr, nullptr},
    {3, 1, 23, "roll(114) (1..97: 4; 98: 8; 99..114: 9)", nullptr, nullptr, nullptr},
    {3, 1, 24, "roll(81) (1..69: 4; 70: 5; 71..81: 6)", nullptr, nullptr, nullptr},
    {3, 1, 25, "roll(120) (1..72: 4; 73..92: 6; 93..120: 8)", nullptr, nullptr, nullptr},
    {3, 1, 26, "roll(25) (1..2: 3; 3..19: 4; 20..25: 6)", nullptr, nullptr, nullptr},
    {3, 1, 27, "roll(28) (1: 1; 2..8: 3; 9..27: 4; 28: 5)", nullptr, nullptr, nullptr},
    {3, 1, 28, "roll(70) (1..46: 5; 47..70: 6)", nullptr, nullptr, nullptr},
    {3, 1, 29, "roll(145) (1..53: 5; 54..145: 6)", nullptr, nullptr, nullptr},
    {3, 1, 30, "roll(218) (1..6: 5; 7..168: 6; 169..218: 7)", nullptr, nullptr, nullptr},
    {3, 1, 31, "roll(56) (1..55: 5; 56: 6)", nullptr, nullptr, nullptr},
    {3, 1, 32, "roll(98) (1..19: 5; 20..73: 6; 74..98: 7)", nullptr, nullptr, nullptr},
    {3, 1, 33, "roll(118) (1..81: 5; 82..111: 6; 112..118: 7)", nullptr, nullptr, nullptr},
    {3, 1, 34, "roll(297) (1..287: 5; 288..297: 6)", nullptr, nullptr, nullptr},
    {3, 1, 35, "roll(62) (1..46: 5; 47..62: 6)", nullptr, nullptr, nullptr},
    {3, 1, 37, "roll(231) (1..8: 2; 9..231: 5)", nullptr, nullptr, nullptr},
    {3, 1, 38, "roll(153) (1..20: 5; 21..152: 6; 153: 7)", nullptr, nullptr, nullptr},
    {3, 1, 39, "roll(255) (1..206: 6; 207..253: 7; 254..255: 8)", nullptr, nullptr, nullptr},
    {3, 1, 40, "roll(96) (1: 4; 2..96: 6)", nullptr, nullptr, nullptr},
    {3, 1, 41, "roll(221) (1..5: 4; 6..170: 6; 171..179: 7; 180..221: 8)", nullptr, nullptr, nullptr},
    {3, 1, 42, "roll(32) (1..2: 4; 3..32: 6)", nullptr, nullptr, nullptr},
    {3, 1, 43, "roll(31) (1: 1; 2..31: 6)", nullptr, nullptr, nullptr},
    {3, 1, 45, "8", nullptr, nullptr, nullptr},
    {3, 1, 46, "roll(56) (1..13: 6; 14..53: 7; 54..56: 8)", nullptr, nullptr, nullptr},
    {3, 1, 53, "roll(32) (1..9: 6; 10..32: 7)", nullptr, nullptr, nullptr},
    {3, 1, 54, "roll(23) (1..9: 5; 10..18: 6; 19..23: 7)", nullptr, nullptr, nullptr},
    {3, 1, 56, "roll(54) (1..10: 6; 11..54: 7)", nullptr, nullptr, nullptr},
    {3, 1, 59, "roll(25) (1..9: 4; 10..13: 8; 14..25: 9)", nullptr, nullptr, nullptr},
    {3, 1, 63, "roll(62) (1..2: 4; 3..12: 6; 13..21: 7; 22..62: 8)", nullptr, nullptr, nullptr},
    {3, 1, 67, "roll(34) (1..8: 4; 9..10: 6; 11..33: 8; 34: 9)", nullptr, nullptr, nullptr},
    {3, 1, 73, "4", nullptr, nullptr, nullptr},
    {3, 1, 74, "roll(4) (1: 3; 2..4: 4)", nullptr, nullptr, nullptr},
    {3, 1, 75, "roll(3) (1: 3; 2: 4; 3: 6)", nullptr, nullptr, nullptr},
    {3, 1, 77, "roll(15) (1..6: 4; 7..15: 9)", nullptr, nullptr, nullptr},
};

constexpr int NODE_FIXED = 0;
constexpr int NODE_ROLL = 1;
constexpr int NODE_COIN = 2;
// Both pools are fixed arrays addressed by int16_t, so they may not outgrow what that type can
// index. A rule that finds a pool full fails to parse and is reported as bad.
constexpr int MAX_NODES = 2048;
constexpr int MAX_BRANCHES = 2048;
constexpr int TYPES = 4;
constexpr int LOCATIONS = 87;
constexpr int VARIANTS = 4;  // plain, infield in, bases loaded, both

// A rule is a tree of these. A fixed node is a leaf naming a fielder, a coin node names two, and a
// roll node owns branches[first] to branches[first + count - 1]. The fields are int16_t, so a
// roll's N must stay within 32767; the table's largest is 5038.
struct NODE {
    int16_t kind = NODE_FIXED;
    int16_t a = 0;  // the fielder, roll(N)'s N, or the coin's fielder
    int16_t b = 0;  // the coin's other fielder
    int16_t first = 0;
    int16_t count = 0;
};

// One range of a roll, both ends included, and the index of the node to go on with when the draw
// falls in it.
struct BRANCH {
    int16_t low = 0;
    int16_t high = 0;
    int16_t node = 0;
};

// All parsed rules in one block. The pools only grow while the table is being built, and nothing
// writes to them after that.
struct FIELDER_TABLE {
    NODE nodes[MAX_NODES];
    BRANCH branches[MAX_BRANCHES];
    int node_count = 0;
    int branch_count = 0;
    // Index of each rule's root node, or -1 for no rule. Zero cannot mark absence, because the
    // first rule parsed has its root at node 0.
    int16_t rules[TYPES][2][LOCATIONS][VARIANTS];
    int rule_count = 0;
    const char* bad = nullptr;
};

// A recursive parser with one cursor, p, over the rule text. A mismatch makes parse return -1,
// which travels up and rejects the whole rule; nodes reserved by then stay in the pool unused.
// Spaces count: they must stand exactly as in "roll(3) (1: 4; 2..3: 1)".
class RULE_PARSER {
public:
    RULE_PARSER(FIELDER_TABLE& table, const char* text) : t(table), p(text) {}

    // The node of the whole rule, or -1 when it is not well formed.
    int parse_rule()
    {
        const int node = parse();
        return node >= 0 && *p == '\0' ? node : -1;
    }

private:
    FIELDER_TABLE& t;
    const char* p;

    // Leaves p alone when the word is not there, so parse can try the next form at the same place.
    bool take(const char* word)
    {
        const size_t n = strlen(word);
        if (strncmp(p, word, n) != 0)
            return false;
        p += n;
        return true;
    }

    int number()
    {
        if (*p < '0' || *p > '9')
            return -1;
        int value = 0;
        // The limit keeps value from overflowing: a digit is taken only while value is below
        // 100000, so it stays under a million. Digits left over remain at the cursor and make the
        // next match fail.
        while (*p >= '0' && *p <= '9' && value < 100000)
            value = value * 10 + (*p++ - '0');
        return value;
    }

    int new_node()
    {
        return t.node_count < MAX_NODES ? t.node_count++ : -1;
    }

    // Parses one rule at the cursor and returns its node, reserved before the nested rules are
    // read. The first table rule, "roll(3) (1: 4; 2..3: 1)", becomes node 0 for the roll, node 1
    // for fielder 4 and node 2 for fielder 1, with branches {1, 1, 1} and {2, 3, 2}.
    int parse()
    {
        const int node = new_node();
        if (node < 0)
            return -1;
        if (take("coin(")) {
            const int x = number();
            if (x < 0 || !take(", else "))
                return -1;
            const int y = number();
            if (y < 0 || !take(")"))
                return -1;
            t.nodes[node] = NODE{NODE_COIN, int16_t(x), int16_t(y), 0, 0};
            return node;
        }
        if (take("roll(")) {
            const int n = number();
            if (n <= 0 || !take(") ("))
                return -1;
            // The branches are gathered first and stored together, after
            // the nested rules' own branches.
            BRANCH local[16];
            int count = 0;
            do {
                const int low = number();
                // A lone number such as "1: 4" is the range 1..1. A ".." without a number after it
                // gives -1 and fails below.
                int high = low;
                if (take(".."))
                    high = number();
                // count is tested before the branch is stored, so a seventeenth branch rejects the
                // rule instead of running past local.
                if (low < 0 || high < 0 || !take(": ") || count == 16)
                    return -1;
                const int child = parse();
                if (child < 0)
                    return -1;
                local[count++] = BRANCH{int16_t(low), int16_t(high), int16_t(child)};
            } while (take("; "));
            // The space is checked after the children are parsed, because nested rolls have added
            // their branches by now. For "roll(2) (1: roll(10) (1: 5; 2..10: 6); 2: 1)" read with
            // k branches stored, the inner roll takes k and k + 1 and the outer one k + 2 and k +
            // 3, so each roll's branches lie side by side.
            if (!take(")") || t.branch_count + count > MAX_BRANCHES)
                return -1;
            t.nodes[node] = NODE{NODE_ROLL, int16_t(n), 0, int16_t(t.branch_count), int16_t(count)};
            for (int i = 0; i < count; i++)
                t.branches[t.branch_count++] = local[i];
            return node;
        }
        // Any number is accepted here; node_valid turns down those outside 1..9.
        const int fielder = number();
        if (fielder < 0)
            return -1;
        t.nodes[node] = NODE{NODE_FIXED, int16_t(fielder), 0, 0, 0};
        return node;
    }
};

// Checks a parsed rule from its root down through its branches: fielders must be 1..9, and a
// roll's ranges must cover 1..N in order. A rule that passes gives evaluate a branch for each
// possible draw.
bool node_valid(const FIELDER_TABLE& t, int index)
{
    const NODE& node = t.nodes[index];
    auto fielder_ok = [](int f) { return f >= 1 && f <= 9; };
    if (node.kind == NODE_FIXED)
        return fielder_ok(node.a);
    if (node.kind == NODE_COIN)
        return fielder_ok(node.a) && fielder_ok(node.b);
    // next is the number the coming range must start with. For "roll(22) (1..2: 1; 3..22: 2)" it
    // goes 1, 3, 23, and 23 = 22 + 1 passes the final test; had the second range begun at 4, the
    // test of low would fail.
    int next = 1;
    for (int i = 0; i < node.count; i++) {
        const BRANCH& branch = t.branches[node.first + i];
        if (branch.low != next || branch.high < branch.low || !node_valid(t, branch.node))
            return false;
        next = branch.high + 1;
    }
    return next == node.a + 1;
}

// Parses one column of a row into the slot for that variant. A null text is skipped and not
// counted. A text that fails is counted and leaves the slot at -1, so later picks treat it as
// absent.
void add_rule(FIELDER_TABLE& t, const FIELDER_ROW& row, int variant, const char* text)
{
    if (!text)
        return;
    RULE_PARSER parser(t, text);
    const int node = parser.parse_rule();
    t.rule_count++;
    if (node < 0 || !node_valid(t, node)) {
        if (!t.bad)
            t.bad = text;
        return;
    }
    t.rules[row.type][row.bats_left][row.location][variant] = int16_t(node);
}

// Builds the table on the first call and returns the same one afterwards; C++ runs a local
// static's initialiser once even when threads arrive together.
const FIELDER_TABLE& fielder_table()
{
    static const FIELDER_TABLE* table = [] {
        static FIELDER_TABLE t;
        // The slots are filled with -1 before any rule is added: static storage starts as zeros,
        // and a zero would send each empty location to node 0.
        for (auto& type : t.rules)
            for (auto& side : type)
                for (auto& location : side)
                    for (int16_t& rule : location)
                        rule = -1;
        for (const FIELDER_ROW& row : fielder_rows) {
            // The variant numbers here are the indexes fielder_table_pick reads, so the two must
            // change together.
            add_rule(t, row, 0, row.rule);
            add_rule(t, row, 1, row.infield_in);
            add_rule(t, row, 2, row.bases_loaded);
            add_rule(t, row, 3, row.both);
        }
        return &t;
    }();
    return *table;
}

// Walks from a rule's root to a leaf, making one random draw for each roll or coin on the way and
// none for a plain fielder. Nesting a rule differently can change how many numbers are drawn, and
// so shift later results at a fixed seed even if the odds are the same.
int32_t evaluate(const FIELDER_TABLE& t, int index)
{
    for (;;) {
        const NODE& node = t.nodes[index];
        if (node.kind == NODE_FIXED)
            return node.a;
        if (node.kind == NODE_COIN)
            return rand_coin_flip() ? node.a : node.b;
        const int32_t roll = rand_1_to_n(node.a);
        int next = -1;
        for (int i = 0; i < node.count; i++) {
            const BRANCH& branch = t.branches[node.first + i];
            if (roll >= branch.low && roll <= branch.high) {
                next = branch.node;
                break;
            }
        }
        // No range held the draw. Rules that passed node_valid do not come here, and 0 tells the
        // caller that there is no fielder.
        if (next < 0)
            return 0;
        index = next;
    }
}

}  // namespace

// Picks which of the four columns applies, then lets evaluate run it. With the infield in and the
// bases loaded, row {0, 0, 4} has no column for both, so its infield-in rule "3" wins over the
// bases-loaded roll(30).
int32_t fielder_table_pick(int32_t type, bool bats_left, int32_t location, bool infield_in, bool bases_loaded)
{
    if (type < 0 || type >= TYPES || location < 0 || location >= LOCATIONS)
        return 0;
    const int16_t* rules = fielder_table().rules[type][bats_left ? 1 : 0][location];
    int16_t rule = rules[0];
    if (infield_in && bases_loaded) {
        // Without a rule of its own for both, the infield-in rule holds, else
        // the bases-loaded one.
        rule = rules[3] >= 0 ? rules[3] : rules[1] >= 0 ? rules[1] : rules[2] >= 0 ? rules[2] : rules[0];
    } else if (infield_in && rules[1] >= 0) {
        rule = rules[1];
    } else if (bases_loaded && rules[2] >= 0) {
        rule = rules[2];
    }
    // rule is still -1 when no column gave a rule, and then nothing is drawn.
    return rule >= 0 ? evaluate(fielder_table(), rule) : 0;
}

bool fielder_table_valid(const char** bad)
{
    const FIELDER_TABLE& t = fielder_table();
    // Reports what was recorded while the table was built; *bad becomes null when the rules all
    // passed.
    if (bad)
        *bad = t.bad;
    return t.bad == nullptr;
}

int fielder_table_rule_count()
{
    return fielder_table().rule_count;
}

// ---- Choosing the fielder ----

namespace {

constexpr int SHIFT_LOCATIONS = 78;

// The fielder for each location under a left or a right shift. The arrays start as zeros, and 0
// means the shift says nothing about that location, so the calibrated rules decide.
struct SHIFT_TABLES {
    int8_t left[SHIFT_LOCATIONS] = {};
    int8_t right[SHIFT_LOCATIONS] = {};
};

// Evaluated at compile time, where a write outside the arrays is an error, so a listed location of
// 78 or more would not build. Location 13 goes to 3 on a left shift and to 4 on a right one,
// location 28 to 6 and to 5; locations 0..11 are in neither map.
constexpr SHIFT_TABLES make_shift_tables()
{
    SHIFT_TABLES s;
    auto set = [](int8_t* map, std::initializer_list<int> locations, int fielder) {
        for (int location : locations)
            map[location] = int8_t(fielder);
    };
    set(s.left, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 27, 59, 74, 75, 77}, 3);
    set(s.left, {24, 25, 26, 40, 41, 42, 63, 67}, 4);
    set(s.left, {33, 34, 35, 36, 37}, 5);
    set(s.left, {28, 29, 30, 31, 32, 38, 39, 43, 46, 53, 54, 56}, 6);
    set(s.right, {12, 16, 17, 18, 19, 20, 21, 74, 75, 77}, 3);
    set(s.right, {13, 14, 15, 22, 23, 27, 59, 67}, 4);
    set(s.right, {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 46, 53, 54, 56}, 5);
    set(s.right, {24, 25, 26, 40, 41, 42, 43, 63}, 6);
    return s;
}

constexpr SHIFT_TABLES shift_tables = make_shift_tables();

// Turns a league modifier into a limit for a 1..100 draw: 1.10 gives 10, and a draw below 10
// succeeds 9 times in 100. At 1.0 or less, or without a league, the limit is at most 0 and the
// draw cannot succeed.
int32_t range_threshold(const LEAGUE* league, int position)
{
    const double modifier = league ? league->mod_position_range[position] : 1.0;
    // Rounded, not cut off: (1.15 - 1.0) times 100 comes out just under 15 in binary, and a plain
    // cast would make it 14.
    return int32_t(std::lround((modifier - 1.0) * 100.0));
}

// The alleys are where two outfielders compete, 44..47 between 7 and 8 and 57..60 between 8 and 9;
// both ends belong.
bool in_left_alley(int32_t location) { return location >= 44 && location <= 47; }
bool in_right_alley(int32_t location) { return location >= 57 && location <= 60; }

}  // namespace

// Sets fielder_position from the shift map and returns true, or returns false with
// fielder_position untouched, which tells choose_fielder to go on with the calibrated rules.
bool GAME::shift_fielder()
{
    if (ball_location < 0 || ball_location >= SHIFT_LOCATIONS)
        return false;
    int fielder = 0;
    if (infield_positioning == POSITIONING_SHIFT_LEFT)
        fielder = shift_tables.left[ball_location];
    else if (infield_positioning == POSITIONING_SHIFT_RIGHT)
        fielder = shift_tables.right[ball_location];
    if (fielder == 0)
        return false;
    fielder_position = fielder;
    return true;
}

// Settles fielder_position in a fixed order: the shift map, the calibrated rule, the outfielders'
// range, location 86, the default fielder and last of all fielder 1. Range and location 86 may
// overwrite a fielder already found, while the last two act only on 0, so the position is not 0 on
// return.
void GAME::choose_fielder()
{
    fielder_position = 0;
    second_fielder = 0;
    third_fielder = 0;
    // A shift that knows the location ends the choice here, with no random draw, no range step and
    // no change of ball_sector. A shift that does not know it falls through to the rules, which
    // are then picked as for an infield that is not in.
    if ((infield_positioning == POSITIONING_SHIFT_LEFT || infield_positioning == POSITIONING_SHIFT_RIGHT)
        && shift_fielder())
        return;
    fielder_position = fielder_table_pick(ball_type, batter_bats_left != 0, ball_location,
                                          infield_positioning == POSITIONING_INFIELD_IN, bases_loaded());

    // The outfielders' range: a wide-ranging corner outfielder takes alley
    // balls from the centre fielder, and the other way round. The three
    // draws are made until one of them moves the ball.
    const bool left_alley = in_left_alley(ball_location);
    const bool right_alley = in_right_alley(ball_location);
    // Once a draw moves the ball, moved stops the later ones, so the centre fielder cannot win
    // back a ball just given to a corner.
    bool moved = false;
    // The draw stands first in the condition, so it is made even for a ball outside the alleys.
    // Putting the cheaper tests in front would change how many numbers are drawn and so the
    // results at a fixed seed. With a modifier of 1.20 the limit is 20, and 19 draws in 100 move a
    // left-alley ball from 8 to 7.
    if (rand_1_to_n(100) < range_threshold(league, 7) && fielder_position == 8 && left_alley) {
        fielder_position = 7;
        moved = true;
    }
    if (!moved && rand_1_to_n(100) < range_threshold(league, 9) && fielder_position == 8 && right_alley) {
        fielder_position = 9;
        moved = true;
    }
    // Unlike the two steps above, this one takes the ball from anyone but 8, an infielder or 0
    // included. A type 3 ball at 59, which the table sometimes gives to fielder 4, can end with 8
    // this way.
    if (!moved && rand_1_to_n(100) < range_threshold(league, 8) && fielder_position != 8
        && (left_alley || right_alley))
        fielder_position = 8;

    // Location 86 belongs to fielder 2 whatever came before. The table has no row for it, so
    // without this line it would be left to default_fielder.
    if (ball_location == 86)
        fielder_position = 2;
    // The sector follows the outfielder who took the ball.
    if (fielder_position == 7 && ball_sector == 3)
        ball_sector = 2;
    else if (fielder_position == 9 && ball_sector == 3)
        ball_sector = 4;
    else if (fielder_position == 8 && ball_sector == 5)
        ball_sector = 4;
    else if (fielder_position == 8 && ball_sector == 1)
        ball_sector = 2;
    // The sector was adjusted before this fallback, so a fielder named by default_fielder leaves
    // ball_sector as it was.
    if (fielder_position == 0)
        fielder_position = default_fielder();
    if (fielder_position == 0) {
        // A location nobody covers: the play must still have a fielder, or
        // every later step would read a missing player. A ball without a
        // location (-1) has nothing to report.
        if (ball_location >= 0) {
            char extra[48];
            snprintf(extra, sizeof(extra), "location %d", int(ball_location));
            silent_error_msg("NO BALL PERSON :(", extra);
        }
        fielder_position = 1;
    }
}

// Sets ball_hardness to 0, 1 or 2, with 1 standing when no later step changes it. ball_depth,
// ball_location, infield_depth and play_result are read here, so they must be settled before the
// call. Only type 0 goes on past the switch to the location and infield depth steps.
void GAME::decide_ball_hardness()
{
    ball_hardness = 1;
    switch (ball_type) {
    case 2:
        return;
    case 3:
        ball_hardness = ball_depth < 3 ? 0 : 1;
        return;
    case 1:
        // The draw comes first, so it is made at any depth. A ball at depth 3 or more is raised to
        // 2 in any case; a shallower one is raised two times in three and otherwise keeps 1.
        if (!(rand_1_to_n(3) == 1 && ball_depth < 3))
            ball_hardness = 2;
        return;
    case 0:
        break;
    default:
        return;
    }
    static constexpr auto soft = [] {
        struct SOFT {
            bool at[LOCATIONS] = {};
        } s;
        for (int location = 0; location <= 11; location++)
            s.at[location] = true;
        for (int location : {15, 20, 21, 26, 27, 31, 36, 37, 42, 43})
            s.at[location] = true;
        return s;
    }();
    // Location outranks the result: a type 0 ball at 20 gets 0 even when it goes for a double.
    // Locations outside the table, such as -1, skip the lookup.
    if (ball_location >= 0 && ball_location < LOCATIONS && soft.at[ball_location]) {
        ball_hardness = 0;
        return;
    }
    // infield_depth is asked before the result: 4 gives 2 outright, 3 gives 2 or 1 by coin, and
    // only at other depths does play_result count.
    if (infield_depth == 4) {
        ball_hardness = 2;
    } else if (infield_depth == 3) {
        ball_hardness = rand_coin_flip() ? 2 : 1;
    } else if (play_result == RESULT_SINGLE) {
        // Read as it stands: 4 after the ball was moved through the infield
        // in this play; otherwise what the last ball in play left.
        if (fielding_difficulty < 3 || rand_1_to_n(3) != 1)
            ball_hardness = 2;
    } else if (play_result == RESULT_DOUBLE || play_result == RESULT_TRIPLE) {
        ball_hardness = 2;
    } else if (rand_1_to_n(3) == 1) {
        // Other results, a home run among them, become 2 one time in three and otherwise keep 1.
        ball_hardness = 2;
    }
}

// Names the other players in the play once choose_fielder has settled fielder_position and
// ball_sector. outfielder_on_hit and infielder_passed use 0 for nobody while converging_outfielder
// uses -1, so code that tests them must not treat them alike.
void GAME::choose_support_fielders()
{
    outfielder_on_hit = 0;
    infielder_passed = 0;
    if (fielder_position > 6)
        outfielder_on_hit = fielder_position;
    // When the ball is hit past the infield from a location below 44, the chosen fielder becomes
    // infielder_passed and the sector names the outfielder, replacing the one set just above. A
    // single at location 30 with fielder 6 and sector 1 gives infielder_passed 6 and
    // outfielder_on_hit 7.
    if (play_result >= RESULT_SINGLE && !infield_hit && ball_location < 44) {
        infielder_passed = fielder_position;
        // Sectors 2 and 4 lie between two outfielders, so a draw gives the centre fielder the ball
        // two times in three; the other sectors name their man without a draw.
        switch (ball_sector) {
        case 0:
        case 1:
            outfielder_on_hit = 7;
            break;
        case 2:
            outfielder_on_hit = rand_1_to_n(3) == 1 ? 7 : 8;
            break;
        case 3:
            outfielder_on_hit = 8;
            break;
        case 4:
            outfielder_on_hit = rand_1_to_n(3) == 1 ? 9 : 8;
            break;
        default:
            outfielder_on_hit = 9;
            break;
        }
    }
    converging_outfielder = -1;
    if (ball_type == 2 && fielding_difficulty >= 2 && rand_1_to_n(3) == 1) {
        // The one who converges is the other outfielder of the pair that shares the sector: 7 and
        // 8 in sector 2, 8 and 9 in sector 4. With no match the field stays -1, though the draw
        // has been spent.
        if (ball_sector == 2 && fielder_position == 8)
            converging_outfielder = 7;
        else if (ball_sector == 2 && fielder_position == 7)
            converging_outfielder = 8;
        else if (ball_sector == 4 && fielder_position == 8)
            converging_outfielder = 9;
        else if (ball_sector == 4 && fielder_position == 9)
            converging_outfielder = 8;
    }
}

// ---- The credits ----

namespace {

// Counters stop at their type's highest value: one at 32767 stays there instead of wrapping to a
// negative number. The field's own width picks the overload, and a width without one does not
// compile, since these take plain references.
void raise(int16_t& counter)
{
    if (counter < INT16_MAX)
        counter++;
}

void raise(int32_t& counter)
{
    if (counter < INT32_MAX)
        counter++;
}

void raise(uint8_t& counter)
{
    if (counter < UINT8_MAX)
        counter++;
}

// Applies one change to the player's season line and to his game line, so the two stay in step.
// Either pointer may be null and is then skipped, and a null player changes nothing.
template <typename F>
void for_each_fielding_line(PLAYER* player, F f)
{
    if (!player)
        return;
    if (BASIC_FIELDING_STATS* line = player->game_block.game_season_fielding_line)
        f(*line);
    if (BASIC_FIELDING_STATS* line = player->game_block.game_fielding_record)
        f(*line);
}

// Gives -1 for a game without a schedule record, so callers can compare types without testing the
// pointer.
int16_t game_type_of(const GAME& game)
{
    return game.scheduled_game ? game.scheduled_game->game_type : int16_t(-1);
}

// The league's totals of the position for the game's type: regular season or
// exhibition; null for any other type.
FIELDING_STATS* league_fielding(const GAME& game, int position)
{
    if (!game.league || position < 0 || position >= LEAGUE_FIELDING_LINES)
        return nullptr;
    const int16_t type = game_type_of(game);
    if (type == GAME_TYPE_REGULAR_SEASON)
        return game.league->season_fielding[position];
    if (type == GAME_TYPE_EXHIBITION)
        return game.league->exhibition_fielding[position];
    return nullptr;
}

// The zone counts use this narrower form: an exhibition game gets null here, while league_fielding
// would return its exhibition totals.
FIELDING_STATS* regular_season_fielding(const GAME& game, int position)
{
    return game_type_of(game) == GAME_TYPE_REGULAR_SEASON ? league_fielding(game, position) : nullptr;
}

// The fielding side's players at positions 1..9, each as
// get_player_at_position finds him, from one pass over the lineup: every
// out credits all nine.
void fielders_by_position(const GAME& game, PLAYER* (&fielders)[10])
{
    for (PLAYER*& fielder : fielders)
        fielder = nullptr;
    const int side = game.fielding_side;
    if (side < 0 || side > 1)
        return;
    if (const TEAM* team = game.teams[side]) {
        // The first lineup spot with a position wins. found is kept apart from the player, so a
        // first spot whose player is null still blocks a later one with the same position.
        bool found[10] = {};
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
            const int position = team->game_lineup[spot].position;
            if (position >= 1 && position <= 9 && !found[position]) {
                found[position] = true;
                fielders[position] = game.lineup_player(side, spot);
            }
        }
    }
    // The side's pitcher takes position 1 even over a lineup entry, so a pitcher who does not bat
    // is found too.
    if (game.side_pitcher[side])
        fielders[1] = game.side_pitcher[side];
}

// ip holds whole innings and ipf the thirds, kept at 0..2. A line at ip 5, ipf 2 becomes ip 6, ipf
// 0 with the next out. A template, because players' lines and league totals are different types.
template <typename LINE>
void add_third(LINE& line)
{
    raise(line.ipf);
    if (line.ipf >= 3) {
        line.ipf -= 3;
        raise(line.ip);
    }
}

}  // namespace

// Raises tc and a together, in the player's lines and in the league's total for the position. With
// nobody at the position the method returns first, so the league does not count a play that no
// player has.
void GAME::credit_assist(int position)
{
    PLAYER* player = get_player_at_position(position);
    if (!player)
        return;
    for_each_fielding_line(player, [](BASIC_FIELDING_STATS& line) {
        raise(line.tc);
        raise(line.a);
    });
    if (FIELDING_STATS* total = league_fielding(*this, position)) {
        raise(total->tc);
        raise(total->a);
    }
    // The league's outfield assists count its own regular season.
    if (position >= 7 && league && game_type_of(*this) == GAME_TYPE_REGULAR_SEASON)
        raise(league->outfield_assists_count);
}

// Works as credit_assist does, with po in place of a. tc must rise here as well, because it counts
// assists, putouts and errors together.
void GAME::credit_putout(int position)
{
    PLAYER* player = get_player_at_position(position);
    if (!player)
        return;
    for_each_fielding_line(player, [](BASIC_FIELDING_STATS& line) {
        raise(line.tc);
        raise(line.po);
    });
    if (FIELDING_STATS* total = league_fielding(*this, position)) {
        raise(total->tc);
        raise(total->po);
    }
}

// batter_reached adds roe to the error, in the player's lines and the league's total alike; e and
// tc rise either way.
void GAME::charge_error(int position, bool batter_reached)
{
    PLAYER* player = get_player_at_position(position);
    if (!player)
        return;
    for_each_fielding_line(player, [batter_reached](BASIC_FIELDING_STATS& line) {
        raise(line.tc);
        raise(line.e);
        if (batter_reached)
            raise(line.roe);
    });
    if (FIELDING_STATS* total = league_fielding(*this, position)) {
        raise(total->tc);
        raise(total->e);
        if (batter_reached)
            raise(total->roe);
    }
    // The schedule record counts errors by side, whatever the game's type. An error at an empty
    // position has already returned and is not counted here either.
    if (scheduled_game && fielding_side >= 0 && fielding_side <= 1)
        raise(scheduled_game->errors[fielding_side]);
}

// Raises dp alone: tc stays as it is, since putouts and assists have their own methods. Each
// fielder who took part needs a call of his own.
void GAME::credit_double_play(int position)
{
    PLAYER* player = get_player_at_position(position);
    if (!player)
        return;
    for_each_fielding_line(player, [](BASIC_FIELDING_STATS& line) { raise(line.dp); });
    if (FIELDING_STATS* total = league_fielding(*this, position))
        raise(total->dp);
}

// The same for tp; it does not raise dp as well.
void GAME::credit_triple_play(int position)
{
    PLAYER* player = get_player_at_position(position);
    if (!player)
        return;
    for_each_fielding_line(player, [](BASIC_FIELDING_STATS& line) { raise(line.tp); });
    if (FIELDING_STATS* total = league_fielding(*this, position))
        raise(total->tp);
}

// Counts one out for those who share it: outs, the pitcher's third of an inning, and a third for
// the fielders in place. It credits neither putout nor assist, and does not look at whether outs
// has reached three.
void GAME::record_out()
{
    outs++;
    if (pitcher) {
        // line is an increment, not a total: ipf = 1 means one third more, for the pitcher's
        // record and, in the regular season, for the league's pitching totals.
        BASIC_PITCHING_STATS line;
        line.ipf = 1;
        pitcher->record_pitching_event(scheduled_game, line, batter_bats_left != 0);
        if (league && game_type_of(*this) == GAME_TYPE_REGULAR_SEASON)
            add_to_league_pitching(*league, line);
    }
    PLAYER* fielders[10];
    fielders_by_position(*this, fielders);
    for (int position = 1; position <= 9; position++) {
        PLAYER* player = fielders[position];
        if (!player)
            break;
        for_each_fielding_line(player, [](BASIC_FIELDING_STATS& line) { add_third(line); });
        if (FIELDING_STATS* total = league_fielding(*this, position))
            add_third(*total);
    }
}

// Writes a steal attempt into four independent places: the catcher, the pitcher, the runner and
// the league. A missing one is skipped without stopping the others. A runner caught in the regular
// season means sba and rto for the catcher, cs for the pitcher and the runner, and
// season_caught_stealing for the league.
void GAME::record_steal_attempt(PLAYER* runner_player, bool caught)
{
    if (PLAYER* catcher = get_player_at_position(2)) {
        for_each_fielding_line(catcher, [caught](BASIC_FIELDING_STATS& line) {
            // sba rises on both outcomes, rto only when the runner is caught: three attempts with
            // one caught add 3 and 1.
            raise(line.sba);
            if (caught)
                raise(line.rto);
        });
        if (FIELDING_STATS* total = league_fielding(*this, 2)) {
            raise(total->sba);
            if (caught)
                raise(total->rto);
        }
    }
    if (pitcher) {
        for (BASIC_PITCHING_STATS* line :
             {pitcher->game_block.game_season_pitching_line, pitcher->game_block.game_pitching_line}) {
            if (line)
                raise(caught ? line->cs : line->sb);
        }
    }
    if (runner_player) {
        // His season line, his line against the pitcher's hand and his game
        // line, as every batting event.
        BASIC_BATTING_STATS increments;
        if (caught)
            increments.cs = 1;
        else
            increments.sb = 1;
        runner_player->record_batting_event(scheduled_game, increments);
        // The check runs only for a stolen base, after the event has been added to his lines. The
        // & 1 keeps the index within the two teams.
        if (!caught)
            check_single_game_records(runner_player, teams[batting_side & 1], -5);
    }
    // Stands outside the runner's test, so the league counts the attempt even with no runner
    // given.
    if (league && game_type_of(*this) == GAME_TYPE_REGULAR_SEASON)
        raise(caught ? league->season_caught_stealing : league->season_stolen_bases);
}

namespace {

// Adds a zone chance for the current fielder in three places: his own lines, the database's
// counters by position and the league's totals. hits_group feeds plays_base and zone_hit_chances,
// outs_group feeds plays and zone_out_chances, and both may be set at once.
void count_zone(GAME& game, bool hits_group, bool outs_group)
{
    const int position = game.fielder_position;
    PLAYER* player = game.get_player_at_position(position);
    if (!player)
        return;
    for_each_fielding_line(player, [hits_group, outs_group](BASIC_FIELDING_STATS& line) {
        if (hits_group)
            raise(line.plays_base);
        if (outs_group)
            raise(line.plays);
    });
    // The database counts games of any type; the league's total further down takes the regular
    // season alone.
    if (DATABASE* database = game.database) {
        if (hits_group)
            raise(database->zone_hit_chances[position]);
        if (outs_group)
            raise(database->zone_out_chances[position]);
    }
    if (FIELDING_STATS* total = regular_season_fielding(game, position)) {
        if (hits_group)
            raise(total->plays_base);
        if (outs_group)
            raise(total->plays);
    }
}

}  // namespace

// Mode 0 counts for the hits group, 1 for both and any other value for the outs group.
void GAME::record_zone_play(int mode)
{
    count_zone(*this, mode == 0 || mode == 1, mode != 0);
}

// Without the flag the ball counts in both groups whatever its result. With it the result decides:
// a single through a home run goes to the hits group, anything else to the outs group, so a double
// raises plays_base and an out raises plays.
void GAME::record_zone_chance(bool flag)
{
    if (!flag) {
        count_zone(*this, true, true);
        return;
    }
    const bool hit = play_result >= RESULT_SINGLE && play_result <= RESULT_HOME_RUN;
    count_zone(*this, hit, !hit);
}
