// The player master list and the catalogues made from it.

#include "ui/columns/player_columns.h"

#include <initializer_list>

// In catalogue order; the category is the chooser tab (player_view_categories).
const CATALOGUE_ROW player_master_columns[PLAYER_MASTER_COLUMN_COUNT] = {
    {39, "Tag Controls", " ", "Tag Controls", 0, -18},
    {16, "Position", "POS", "Position", 0, -36},
    {17, "Role", "RL", "Role", 0, -28},
    {31, "Uniform Number", "#", "Uniform Number", 0, -28},
    {4, "Name", "", "", 0, -120},
    {5, "Name (Short)", "Name", "", 0, -110},
    {1, "First Name", "", "", 0, 4},
    {2, "Last Name", "", "", 0, 4},
    {3, "Nickname", "", "", 0, 4},
    {25, "Status Information", "Inf", "Status Information", 0, -32},
    {26, "Morale", "Mor", "Player Morale", 0, -32},
    {19, "Team", "TM", "Team", 0, 4},
    {20, "Team (Short)", "TM", "Team Abbreviation", 0, -40},
    {21, "League", "LG", "League", 0, 5},
    {22, "League (Short)", "LG", "League Abbreviation", 0, -40},
    {23, "League Level", "Lev", "League Level", 0, 4},
    {24, "League Level (Short)", "Lev", "League Level Abbreviation", 0, -40},
    {6, "Date of Birth", "DOB", "Date of Birth", 0, 4},
    {7, "Age", "", "Player Age", 0, -32},
    {8, "City of Birth", "COB", "City of Birth", 0, 4},
    {9, "Nationality", "NAT", "Nationality", 0, 4},
    {10, "Height", "HT", "Height", 0, 3},
    {11, "Weight", "WT", "Weight", 0, 3},
    {12, "Bats", "B", "Bats", 0, 3},
    {14, "Bats (Short)", "B", "Bats (Short)", 0, -24},
    {13, "Throws", "T", "Throws", 0, 3},
    {15, "Throws (Short)", "T", "Throws (Short)", 0, -24},
    {18, "Experience", "EXP", "Experience", 0, 3},
    {27, "National Popularity", "Nat. Pop.", "National Popularity", 0, 3},
    {28, "Local Popularity", "Loc. Pop.", "Local Popularity", 0, 3},
    {29, "Overall Rating", "OVR", "Overall Rating", 0, 2},
    {30, "Potential Rating", "POT", "Overall Potential Rating", 0, 2},
    {32, "Leader Ability", "LEA", "Leader Ability", 0, 2},
    {33, "Loyalty", "LOY", "Loyalty", 0, 2},
    {34, "Desire for Winner", "WIN", "Desire for winning team", 0, 2},
    {35, "Greed", "GRE", "Greed", 0, 2},
    {36, "Work Ethic", "WE", "Work Ethic", 0, 2},
    {37, "Intelligence", "INT", "Intelligence", 0, 2},
    {40, "Injury History", "INJ", "Injury History", 0, 2},
    {38, "Competition", "COMP", "Competition at HS or College", 0, 5},
    {101, "Contact", "CON", "Contact", 1, 3},
    {102, "Gap Power", "GAP", "Gap Power", 1, 3},
    {103, "Power", "POW", "Home Run Power", 1, 3},
    {104, "Eye", "EYE", "Eye/Plate Discipline", 1, 3},
    {105, "Avoid K's", "K's", "Avoid Strikeouts", 1, 3},
    {106, "Contact vs. LHP", "CON vL", "Contact vs. left-handed Pitchers", 1, 3},
    {107, "Gap vs. LHP", "GAP vL", "Gap Power vs. left-handed Pitchers", 1, 3},
    {108, "Power vs. LHP", "POW vL", "Home Run Power vs. left-handed Pitchers", 1, 3},
    {109, "Eye vs. LHP", "EYE vL", "Eye/Plate Discipline", 1, 3},
    {110, "K's vs. LHP", "K vL", "Avoid Strikeouts vs. left-handed Pitchers", 1, 3},
    {111, "Contact vs. RHP", "CON vR", "Contact vs. right-handed Pitchers", 1, 3},
    {112, "Gap vs. RHP", "GAP vR", "Gap Power vs. right-handed Pitchers", 1, 3},
    {113, "Power vs. RHP", "POW vR", "Home Run Power vs. right-handed Pitchers", 1, 3},
    {114, "Eye vs. RHP", "EYE vR", "Eye/Plate Discipline", 1, 3},
    {115, "K's vs. RHP", "K vR", "Avoid Strikeouts vs. right-handed Pitchers", 1, 3},
    {116, "Contact Pot.", "CON P", "Contact Potential", 1, 3},
    {117, "Gap Pot.", "GAP P", "Gap Power Potential", 1, 3},
    {118, "Power Pot.", "POW P", "Home Run Power Potential", 1, 3},
    {119, "Eye Pot.", "EYE P", "Eye/Plate Discipline", 1, 3},
    {120, "K's Pot.", "K P", "Avoid Strikeouts Potential", 1, 3},
    {121, "Sac Bunt", "BUN", "Sac Bunting", 1, 3},
    {122, "Bunt Hit", "BFH", "Bunting for a Hit", 1, 3},
    {201, "Stuff", "STU", "Pitcher's Stuff", 2, 3},
    {202, "Movement", "MOV", "Movement of the Pitches", 2, 3},
    {203, "Control", "CON", "Pitcher's Control", 2, 3},
    {204, "Stuff vs. LHB", "STU vL", "Pitcher's Stuff vs. left-handed Batters", 2, 3},
    {205, "Movement vs. LHB", "MOV vL", "Movement of the Pitches vs. left-handed Batters", 2, 3},
    {206, "Control vs. LHB", "CON vL", "Pitcher's Control vs. left-handed Batters", 2, 3},
    {207, "Stuff vs. RHB", "STU vR", "Pitcher's Stuff vs. right-handed Batters", 2, 3},
    {208, "Movement vs. RHB", "MOV vR", "Movement of the Pitches vs. right-handed Batters", 2, 3},
    {209, "Control vs. RHB", "CON vR", "Pitcher's Control vs. right-handed Batters", 2, 3},
    {210, "Stuff Potential", "STU P", "Pitcher's Stuff Potential", 2, 3},
    {211, "Movement Potential", "MOV P", "Movement of the Pitches Potential", 2, 3},
    {212, "Control Potential", "CON P", "Pitcher's Control Potential", 2, 3},
    {218, "Fastball", "FB", "Fastball Quality", 2, 3},
    {230, "Fastball Potential", "FBP", "Fastball Quality Potential", 2, 3},
    {223, "Changeup", "CH", "Changeup Quality", 2, 3},
    {235, "Changeup Potential", "CHP", "Changeup Quality Potential", 2, 3},
    {220, "Curveball", "CB", "Curveball Quality", 2, 3},
    {232, "Curveball Potential", "CBP", "Curveball Quality Potential", 2, 3},
    {219, "Slider", "SL", "Slider Quality", 2, 3},
    {231, "Slider Potential", "SLP", "Slider Quality Potential", 2, 3},
    {224, "Sinker", "SI", "Sinker Quality", 2, 3},
    {236, "Sinker Potential", "SIP", "Sinker Quality Potential", 2, 3},
    {225, "Splitter", "SP", "Splitter Quality", 2, 3},
    {237, "Splitter Potential", "SPP", "Splitter Quality Potential", 2, 3},
    {227, "Cutter", "CT", "Cutter Quality", 2, 3},
    {239, "Cutter Potential", "CTP", "Cutter Quality Potential", 2, 3},
    {222, "Forkball", "FO", "Forkball Quality", 2, 3},
    {234, "Forkball Potential", "FOP", "Forkball Quality Potential", 2, 3},
    {228, "Circle Change", "CC", "Circle Change Quality", 2, 3},
    {240, "Circle Change Potential", "CCP", "Circle Change Quality Potential", 2, 3},
    {221, "Screwball", "SC", "Screwball Quality", 2, 3},
    {233, "Screwball Potential", "SCP", "Screwball Quality Potential", 2, 3},
    {229, "Knuckle Curve", "KC", "Knuckle Curve Quality", 2, 3},
    {241, "Knuckle Curve Potential", "KCP", "Knuckle Curve Quality Potential", 2, 3},
    {226, "Knuckleball", "KN", "Knuckleball Quality", 2, 3},
    {238, "Knuckleball Potential", "KNP", "Knuckleball Quality Potential", 2, 3},
    {213, "Velocity", "VELO", "Pitching Velocity", 2, 6},
    {214, "Stamina", "STM", "Pitcher's Stamina", 2, 3},
    {216, "Ground/Fly %", "G/F", "Groundball/Flyball Percentage", 2, 3},
    {217, "Hold", "HLD", "Hold Runners/Prevent Steals", 2, 3},
    {301, "Infield Range", "IF RNG", "Infield Defensive Range", 3, 3},
    {302, "Infield Arm", "IF ARM", "Infield Arm", 3, 3},
    {303, "Turn DP", "TDP", "Turn the Double-Play", 3, 3},
    {304, "Infield Error", "IF ERR", "Ability to avoid Errors in the Infield", 3, 3},
    {305, "Outfield Range", "OF RNG", "Outfield Defensive Range", 3, 3},
    {306, "Outfield Arm", "OF ARM", "Outfield Arm", 3, 3},
    {307, "Outfield Error", "OF ERR", "Ability to avoid Errors in the Outfield", 3, 3},
    {308, "Catcher Arm", "C ARM", "Catcher Arm Strength and Throwing Accuracy", 3, 3},
    {309, "Catcher Ability", "C ABI", "Catcher's Defensive Ability and Ability to handle Pitchers", 3, 3},
    {311, "Fielding at Pitcher", "P", "Fielding Rating at the Pitcher Position", 3, 3},
    {312, "Fielding at Catcher", "C", "Fielding Rating at the Catcher Position", 3, 3},
    {313, "Fielding at First Base", "1B", "Fielding Rating at the First Base Position", 3, 3},
    {314, "Fielding at Second Base", "2B", "Fielding Rating at the Second Base Position", 3, 3},
    {315, "Fielding at Third Base", "3B", "Fielding Rating at the Third Base Position", 3, 3},
    {316, "Fielding at Shortstop", "SS", "Fielding Rating at the Shortstop Position", 3, 3},
    {317, "Fielding at Left Field", "LF", "Fielding Rating at the Left Field Position", 3, 3},
    {318, "Fielding at Center Field", "CF", "Fielding Rating at the Center Field Position", 3, 3},
    {319, "Fielding at Right Field", "RF", "Fielding Rating at the Right Field Position", 3, 3},
    {401, "Speed", "SPE", "Running Speed", 1, 3},
    {402, "Stealing", "STE", "Ability to successfully steal Bases", 1, 3},
    {403, "Baserunning", "RUN", "Ability to run the Bases effectively", 1, 3},
    {501, "G", "", "Games Played", 4, 3},
    {502, "GS", "", "Games Started", 4, 3},
    {503, "PA", "", "Plate Apperances", 4, 3},
    {504, "AB", "", "At Bats", 4, 3},
    {505, "H", "", "Hits", 4, 3},
    {508, "1B", "", "Singles", 4, 3},
    {509, "2B", "", "Doubles", 4, 3},
    {510, "3B", "", "Triples", 4, 3},
    {511, "HR", "", "Home Runs", 4, 3},
    {514, "RBI", "", "Runs Batted In", 4, 3},
    {515, "R", "", "Runs Scored", 4, 3},
    {516, "BB", "", "Bases on Balls", 4, 3},
    {517, "IBB", "", "Intentional Bases on Balls", 4, 3},
    {518, "HP", "", "Hit by Pitch", 4, 3},
    {519, "SH", "", "Sacrifice Hits", 4, 3},
    {520, "SF", "", "Sacrifice Flies", 4, 3},
    {521, "CI", "", "Catchers Interference", 4, 3},
    {506, "K", "", "Strikeouts", 4, 3},
    {522, "GDP", "", "Grounded into Double-Plays", 4, 3},
    {524, "EBH", "", "Extra-Base Hits", 4, 3},
    {507, "TB", "", "Total Bases", 4, 3},
    {526, "AVG", "", "Batting Average", 4, 3},
    {527, "OBP", "", "On-Base Percentage", 4, 3},
    {528, "SLG", "", "Slugging Percentage", 4, 3},
    {529, "RC", "", "Runs Created", 4, 3},
    {530, "RC/27", "", "Runs Created per 27 Outs", 4, 3},
    {531, "ISO", "", "Isolated Power", 4, 3},
    {532, "wOBA", "", "Weighted On Base Percentage", 4, 3},
    {533, "OPS", "", "On-Base plus Slugging Percentage", 4, 3},
    {537, "OPS+", "", "Adjusted On-Base plus Slugging Percentage", 4, 3},
    {536, "VORP", "", "Value over Replacement Player", 4, 3},
    {538, "WAR", "", "Wins above Replacement Player", 4, 3},
    {525, "PI", "", "Pitches Seen", 4, 3},
    {512, "SB", "", "Stolen Bases", 4, 3},
    {513, "CS", "", "Caught Stealing", 4, 3},
    {534, "SB%", "", "Stolen Base Percentage", 4, 3},
    {601, "G", "", "Games", 5, 3},
    {602, "GS", "", "Games Started", 5, 3},
    {603, "W", "", "Wins", 5, 3},
    {604, "L", "", "Losses", 5, 3},
    {605, "WIN%", "", "Winning Percentage", 5, 3},
    {606, "SVO", "", "Save Opportunities", 5, 3},
    {607, "SV", "", "Saves", 5, 3},
    {608, "SV%", "", "Save Percentage", 5, 3},
    {609, "BS", "", "Blown Saves", 5, 3},
    {610, "BS%", "", "Blown Save Percentage", 5, 3},
    {611, "HLD", "", "Holds", 5, 3},
    {612, "IP", "", "Innings Pitched", 5, 5},
    {613, "BF", "", "Batter Faced", 5, 3},
    {614, "AB", "", "At Bats against", 5, 3},
    {615, "HA", "", "Hits against", 5, 3},
    {616, "1B", "", "Singles against", 5, 3},
    {617, "2B", "", "Doubles against", 5, 3},
    {618, "3B", "", "Triples against", 5, 3},
    {619, "HR", "", "Home Runs against", 5, 3},
    {620, "TB", "", "Total Bases against", 5, 3},
    {622, "R", "", "Runs given up", 5, 3},
    {623, "ER", "", "Earned Runs given up", 5, 3},
    {624, "BB", "", "Bases on Balls", 5, 3},
    {626, "IBB", "", "Intentional Bases on Balls", 5, 3},
    {625, "K", "", "Strikeouts", 5, 3},
    {627, "HP", "", "Hit Batsmen", 5, 3},
    {628, "SH", "", "Sacrifice Hits against", 5, 3},
    {629, "SF", "", "Sacrifice Flies against", 5, 3},
    {630, "WP", "", "Wild Pitches", 5, 3},
    {631, "BK", "", "Balks", 5, 3},
    {632, "CI", "", "Catchers Interference", 5, 3},
    {633, "DP", "", "Double Plays induced", 5, 3},
    {634, "ERA", "", "Earned Run Average", 5, 3},
    {669, "ERA+", "", "Adjusted Earned Run Average", 5, 3},
    {637, "AVG", "", "Opponents Batting Average", 5, 3},
    {638, "OBP", "", "Opponents On-Base Percentage", 5, 3},
    {639, "SLG", "", "Opponents Slugging Percentage", 5, 3},
    {640, "OPS", "", "Opponents On-Base plus Slugging Percentage", 5, 3},
    {641, "BABIP", "", "Batting AVG on Balls in Play", 5, 3},
    {642, "WHIP", "", "Walks + Hits per Innings Pitched", 5, 3},
    {644, "RA/9", "", "Runners allowed per 9 Innings", 5, 3},
    {645, "HR/9", "", "Home Runs per 9 Innings", 5, 3},
    {646, "H/9", "", "Hits per 9 Innings", 5, 3},
    {647, "BB/9", "", "Bases on Balls per 9 Innings", 5, 3},
    {648, "K/9", "", "Strikeouts per 9 Innings", 5, 3},
    {643, "K/BB", "", "Strikeouts / Bases on Balls Ratio", 5, 3},
    {649, "FIP", "", "Fielding Independent Pitching", 5, 3},
    {651, "VORP", "", "Value over Replacement Player", 5, 3},
    {670, "WAR", "", "Wins Above Replacement Player", 5, 3},
    {652, "RA", "", "Relief Appearances", 5, 3},
    {653, "GF", "", "Games finished", 5, 3},
    {654, "GF%", "", "Games finished Percentage", 5, 3},
    {655, "QS", "", "Quality Starts", 5, 3},
    {656, "QS%", "", "Quality Starts Percentage", 5, 3},
    {657, "CG", "", "Complete Games", 5, 3},
    {658, "CG%", "", "Complete Games Percentage", 5, 3},
    {659, "SHO", "", "Shutouts", 5, 3},
    {660, "PPG", "", "Pitches per Game", 5, 3},
    {661, "RS", "", "Run Support", 5, 3},
    {662, "RSG", "", "Run Support per Start", 5, 3},
    {663, "PI", "", "Pitches Thrown", 5, 3},
    {664, "GB", "", "Groundballs", 5, 3},
    {665, "FB", "", "Flyballs", 5, 3},
    {666, "G/F", "", "Groundballs/Flyballs Percentage", 5, 3},
    {667, "SB", "", "Stolen Bases againts", 5, 3},
    {668, "CS", "", "Runners caught stealing", 5, 3},
    {701, "G", "", "Games", 5, 3},
    {702, "GS", "", "Games Started", 5, 3},
    {703, "TC", "", "Total Chances", 5, 3},
    {704, "A", "", "Assists", 6, 3},
    {705, "PO", "", "Putouts", 6, 3},
    {706, "E", "", "Errors", 6, 3},
    {707, "DP", "", "Double Plays", 6, 3},
    {708, "TP", "", "Triple Plays", 6, 3},
    {709, "PCT", "", "Fielding Percentage", 6, 3},
    {710, "RNG", "", "Range Factor", 6, 3},
    {720, "ZR", "", "Zone Rating", 6, 3},
    {719, "EFF", "", "Defensive Efficiency", 6, 3},
    {711, "SBA", "", "Stolen Bases against", 6, 3},
    {712, "RTO", "", "Runners thrown out", 6, 3},
    {713, "RTO%", "", "Runners thrown out Percentage", 6, 3},
    {714, "IP", "", "Inning played", 6, 3},
    {715, "PB", "", "Passed Balls", 6, 3},
    {716, "ER", "", "Catcher Earned Runs", 6, 3},
    {717, "CERA", "", "Catchers Earned Runs Average", 6, 3},
    {801, "Salary", "SLR", "Current salary", 7, 4},
    {802, "Years left", "YL", "Years left on contract", 7, 3},
    {803, "Contract Value", "CV", "Total contract value", 7, 4},
    {804, "Total Years", "TY", "Total number of years", 7, 3},
    {805, "Extension Value", "ECV", "Extension total value", 7, 4},
    {806, "Extension Years", "ETY", "Extension total years", 7, 3},
    {807, "ML Yrs", "MLY", "Years on major league roster", 7, 3},
    {808, "ML Days", "MLD", "Days on major league roster", 7, 3},
    {810, "Sec Yrs", "SECY", "Years on Secondary Roster", 7, 3},
    {809, "Sec Days", "SECD", "Days on Secondary Roster", 7, 3},
    {811, "Pro Yrs", "PROY", "Pro Years", 7, 3},
    {812, "Opt used", "OPTU", "Options used", 7, 3},
    {813, "Demand", "DEM", "Salary Demand in Draft", 7, 4},
    {814, "FA Type", "FAT", "FA Compensation Type", 7, 3},
};

namespace {

// How a catalogue's columns differ from the master list, apart from the
// shown set.
enum class BASE : uint8_t {
    // Master rows in master order, with their own widths and tooltips. Even so a catalogue on this
    // base is more than a copy: the constructor adds the shown flags, the sort keys and the
    // unsortable tag column, as it does for the other bases.
    MASTER,
    GENERAL,        // wider short team, league and level columns
    // The one base with fewer columns than the master list, so its end marker sits one place
    // earlier.
    TEAM,           // no "FA Type"
    // Differs from MASTER in widths alone; the rows, their order and the tooltips are the same.
    TEAM_ML,        // wider role, league and age; heavier grades
    // The one base that reorders rows. The constructor tests for it twice, for the order and for
    // the demand tooltip, and width_of tests for it once more, so a change to what it means has to
    // visit all three places.
    INTERNATIONAL,  // TEAM_ML's, the bonus demand, running after batting
};

// Counted from zero, this is the index just past the batting ratings: row 61 is id 122 and row 62
// is id 201. These three limits are positions in the master list, not ids, and nothing ties them
// to the rows. A row inserted into or removed from the first 123 must move each limit that lies
// behind it, or the INTERNATIONAL order will cut a group in the wrong place.
constexpr int32_t BATTING_RATINGS_END = 62;  // rows 1..62 are general and batting
// Rows 62 to 119 are the pitching and fielding ratings, ids 201 to 319, taken together because
// INTERNATIONAL moves them as one block.
constexpr int32_t FIELDING_RATINGS_END = 120;
// Rows 120 to 122 are the three running ratings, ids 401 to 403. The master list keeps them behind
// fielding although their category is 1, the batting tab.
constexpr int32_t RUNNING_RATINGS_END = 123;

// One complete catalogue, built in two steps: first a list of master row numbers in the order the
// base wants, then one column for each number in that list. Columns that a view does not show are
// still present with their shown flag off, so a view can turn them on later. All the work is done
// in the constructor, and the accessor functions only give out the finished array as const.
struct CATALOGUE {
    TABLE_VIEW_COLUMN columns[PLAYER_MASTER_COLUMN_COUNT + 1];  // and the end marker

    // shown_ids only switches flags on. Its order does not matter, an id given twice counts once,
    // and an id that the base does not contain is ignored without any sign: 814 in a TEAM list
    // would show nothing. A mistyped id therefore has to be caught by looking at the resulting
    // view.
    CATALOGUE(BASE base, std::initializer_list<int16_t> shown_ids)
    {
        // Holds row numbers, not ids. The array is not initialised, so only the first count
        // entries may be read; the loop that fills the columns keeps to that limit.
        int32_t order[PLAYER_MASTER_COLUMN_COUNT];
        int32_t count = 0;
        // Moves the running ratings up behind the batting ratings by copying four ranges, each
        // running up to but not including its end. Together the ranges cover each row exactly
        // once, so the catalogue has as many columns as the master list. The result is 0 to 61,
        // then 120 to 122, then 62 to 119, then 123 onwards.
        if (base == BASE::INTERNATIONAL) {
            for (int32_t i = 0; i < BATTING_RATINGS_END; ++i)
                order[count++] = i;
            // Three rows land at places 62 to 64, so Speed, id 401, stands where Stuff, id 201,
            // stands in the other bases.
            for (int32_t i = FIELDING_RATINGS_END; i < RUNNING_RATINGS_END; ++i)
                order[count++] = i;
            // These 58 rows slide back by three places, to 65 up to 122. Stuff is now at 65 and
            // the fielding rating for right field, id 319, at 122.
            for (int32_t i = BATTING_RATINGS_END; i < FIELDING_RATINGS_END; ++i)
                order[count++] = i;
            // From here on place and row number agree again: row 123, the batting statistic with
            // id 501, is also at place 123. The statistics and the financial columns are thus
            // untouched by the move.
            for (int32_t i = RUNNING_RATINGS_END; i < PLAYER_MASTER_COLUMN_COUNT; ++i)
                order[count++] = i;
        } else {
            // TEAM drops the last master row by position, and that row is "FA Type", id 814. This
            // only works while 814 stays at the end: a row added behind it would be the one
            // dropped, and "FA Type" would turn up in the team catalogue.
            const int32_t rows = base == BASE::TEAM ? PLAYER_MASTER_COLUMN_COUNT - 1 : PLAYER_MASTER_COLUMN_COUNT;
            for (int32_t i = 0; i < rows; ++i)
                order[count++] = i;
        }
        // n is the place in the catalogue and order[n] the row in the master list. They differ
        // only for INTERNATIONAL, where place 62 reads row 120.
        for (int32_t n = 0; n < count; ++n) {
            const CATALOGUE_ROW& row = player_master_columns[order[n]];
            bool shown = false;
            // A plain search through a short list for each row. It runs once per catalogue, when
            // the catalogue is first asked for, so its cost does not return with later calls.
            for (int16_t id : shown_ids)
                shown = shown || id == row.id;
            // Rank -1 keeps a column out of the sort. The direction is only given a value of its
            // own for a key and stays 0 for the rest.
            int16_t rank = -1;
            uint8_t direction = 0;
            // Three columns are sort keys in each catalogue, whether or not shown_ids names them,
            // so a list can be sorted by a column that is not visible. All three get the same rank
            // 0 and not 0, 1 and 2. The message catalogues do the same, and there the keys come
            // out in catalogue order; moving one of these rows in the master list could therefore
            // change which key counts first.
            if (row.id == PLAYER_COLUMN_POSITION || row.id == PLAYER_COLUMN_UNIFORM_NUMBER ||
                row.id == PLAYER_COLUMN_NAME_SHORT) {
                rank = 0;
                // Only the position key gets direction 1; the other two sort with direction 0.
                direction = row.id == PLAYER_COLUMN_POSITION ? 1 : 0;
            }
            const char* tooltip = row.tooltip;
            // Only the tooltip changes. The title "Demand", the heading "DEM" and the id stay as
            // they are, so it is still the same column to anything that looks it up by id or
            // title. The master row itself is const and shared, which is why the text is replaced
            // in a local.
            if (base == BASE::INTERNATIONAL && row.id == 813)
                tooltip = "Bonus Demand";
            // The arguments do not follow the order of the row's fields: the short title comes
            // first, then the tooltip, then the title. All three are plain strings, so swapping
            // two of them would compile without complaint. After the width come the flags, the
            // shown switch, the shown order, the sort priority and the direction. The shown order
            // is -1 for each column, so no catalogue asks for a place of its own.
            columns[n].init(row.short_title, tooltip, row.title, row.id, row.category, width_of(base, row),
                            row.id == PLAYER_COLUMN_TAG_CONTROLS ? TABLE_COLUMN_NOT_SORTABLE : 0, shown ? 1 : 0,
                            -1, rank, direction);
        }
        // Goes to place count and not to the end of the array, because TEAM fills one entry less:
        // its marker is at PLAYER_MASTER_COLUMN_COUNT - 1 and the entry behind it is never used.
        // For the other bases count equals the master count, and the marker takes the one extra
        // entry that the array has for it. Without the marker a reader looking for the empty title
        // would run on past the last column.
        columns[count].init(nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
    }

    // Gives the width by base and id, and falls back to the master row when no rule fits. Negative
    // values are fixed pixels and positive ones are weights, so a rule has to keep the sign unless
    // the column is meant to change its kind. The rules do not ask whether a column is shown, so a
    // hidden column already has the right width when a view turns it on.
    static int16_t width_of(BASE base, const CATALOGUE_ROW& row)
    {
        // All three are 40 pixels in the master list and get 44 here. The other short columns keep
        // their master widths.
        if (base == BASE::GENERAL && (row.id == 20 || row.id == 22 || row.id == 24))
            return -44;
        // Both bases share these rules; INTERNATIONAL needs no width of its own, and an id without
        // a rule goes on to the master width below.
        if (base == BASE::TEAM_ML || base == BASE::INTERNATIONAL) {
            // Brings three fixed columns to one width of 36 pixels: role, id 17, comes from 28,
            // age, id 7, from 32, and the short league, id 22, from 40.
            if (row.id == 17 || row.id == 22 || row.id == 7)
                return -36;
            // These are weights, not pixels: the overall and potential ratings go from 2 to 3,
            // which puts them level with the single ratings such as 101 or 201 when the free width
            // is shared out.
            if (row.id == 29 || row.id == 30)
                return 3;
        }
        return row.width;
    }
};

}  // namespace

const TABLE_VIEW_CATEGORY* player_view_categories()
{
    // Each value is the number that the master rows carry as their category, so renumbering a tab
    // means changing its rows too. The closing entry has the value 0 like "General", which leaves
    // the empty name as the only sign of the end. A new tab has to go in front of it.
    static const TABLE_VIEW_CATEGORY categories[] = {
        {"General", 0},        {"Batting Ratings", 1}, {"Pitching Ratings", 2}, {"Fielding Ratings", 3},
        {"Batting Stats", 4},  {"Pitching Stats", 5},  {"Fielding Stats", 6},   {"Financial Info", 7},
        {"", 0},
    };
    return categories;
}

// Each use defines one accessor with its own static catalogue, built on the first call and kept
// until the program ends, so callers may hold on to the pointer. The second argument is a bare
// BASE name, as the macro puts BASE:: in front of it. The remaining arguments become the braced
// list of shown ids; since they are constants in braces, a number too large for int16_t fails to
// compile instead of being cut off. The macro is undefined again after its last use.
#define DUVA_PLAYER_CATALOGUE(function, base, ...)                       \
    const TABLE_VIEW_COLUMN* function()                                  \
    {                                                                    \
        static const CATALOGUE catalogue(BASE::base, {__VA_ARGS__});     \
        return catalogue.columns;                                        \
    }

// The ids below are written in the order of the catalogue they belong to, which makes them easy to
// compare with the master list but has no effect on the result. In the INTERNATIONAL list, for
// example, 401 and 402 come before 210 because that base moves the running ratings ahead of
// pitching. To show another column, add its id; to make a new catalogue, add a use of the macro
// with the base whose rows, order and widths fit.
DUVA_PLAYER_CATALOGUE(general_player_columns, GENERAL, 39, 16, 31, 4, 25, 19, 22, 24, 7, 9, 10, 11, 12, 13, 29, 30)
DUVA_PLAYER_CATALOGUE(team_player_columns, TEAM, 39, 16, 31, 4, 25, 26, 7, 9, 10, 11, 12, 13, 29, 30)
DUVA_PLAYER_CATALOGUE(draft_player_columns, MASTER, 39, 16, 31, 4, 25, 7, 9, 10, 11, 12, 13, 29, 30, 813, 814)
DUVA_PLAYER_CATALOGUE(team_ml_player_columns, TEAM_ML, 39, 16, 5, 20, 24, 7, 29, 30, 101, 103, 104, 201, 202, 203)
DUVA_PLAYER_CATALOGUE(international_player_columns, INTERNATIONAL, 39, 16, 4, 7, 9, 14, 15, 30, 116, 118, 119, 401,
                      402, 210, 211, 212, 214, 813)
DUVA_PLAYER_CATALOGUE(potential_ratings_player_columns, MASTER, 39, 16, 5, 20, 24, 7, 29, 30, 116, 118, 119, 210,
                      211, 212)
DUVA_PLAYER_CATALOGUE(hs_college_stats_player_columns, MASTER, 16, 31, 4, 25, 7, 14, 15, 38, 504, 505, 511, 514,
                      526, 527, 528, 601, 602, 603, 604, 607, 612, 615, 624, 625, 634)
DUVA_PLAYER_CATALOGUE(batting_ratings_player_columns, MASTER, 39, 16, 31, 4, 25, 7, 14, 15, 29, 101, 102, 103, 104,
                      105, 106, 108, 111, 113, 121, 122, 401, 402)
DUVA_PLAYER_CATALOGUE(batting_potential_player_columns, MASTER, 39, 16, 31, 4, 25, 7, 14, 15, 30, 116, 117, 118,
                      119, 120, 401, 402, 403)
DUVA_PLAYER_CATALOGUE(batting_stats_1_player_columns, MASTER, 39, 16, 31, 4, 25, 14, 15, 501, 504, 505, 509, 510,
                      511, 514, 515, 516, 506, 526, 527, 528, 533, 512, 513)
DUVA_PLAYER_CATALOGUE(batting_stats_2_player_columns, MASTER, 39, 16, 31, 4, 25, 14, 15, 502, 516, 517, 518, 519,
                      520, 524, 507, 531, 532, 533, 536, 538)
DUVA_PLAYER_CATALOGUE(pitching_ratings_player_columns, MASTER, 39, 16, 31, 4, 25, 7, 14, 15, 29, 201, 202, 203, 204,
                      207, 213, 214, 216, 217)
DUVA_PLAYER_CATALOGUE(pitching_potential_player_columns, MASTER, 39, 16, 31, 4, 25, 7, 14, 15, 30, 210, 211, 212,
                      213, 214, 216, 217)
DUVA_PLAYER_CATALOGUE(individual_pitch_ratings_player_columns, MASTER, 39, 16, 31, 4, 25, 7, 15, 218, 223, 220,
                      219, 224, 225, 227, 222, 228, 221, 229, 226, 213, 214)
DUVA_PLAYER_CATALOGUE(individual_pitch_potential_player_columns, MASTER, 39, 16, 31, 4, 25, 7, 15, 230, 235, 232,
                      231, 236, 237, 239, 234, 240, 233, 241, 238, 213, 214)
DUVA_PLAYER_CATALOGUE(pitching_stats_1_player_columns, MASTER, 39, 16, 31, 4, 25, 14, 15, 601, 602, 603, 604, 607,
                      612, 615, 619, 622, 623, 624, 625, 634, 637, 657, 659)
DUVA_PLAYER_CATALOGUE(pitching_stats_2_player_columns, MASTER, 39, 16, 31, 4, 25, 14, 15, 611, 640, 642, 645, 646,
                      647, 648, 643, 649, 651, 670, 655, 656, 666)
DUVA_PLAYER_CATALOGUE(fielding_stats_player_columns, MASTER, 39, 16, 31, 4, 25, 14, 15, 701, 702, 703, 704, 705, 706,
                      707, 709, 710, 720, 719, 711, 712, 713, 714, 715, 717)
DUVA_PLAYER_CATALOGUE(fielding_ratings_player_columns, MASTER, 39, 16, 31, 4, 25, 7, 14, 15, 301, 302, 303, 304,
                      305, 306, 307, 308, 309)
DUVA_PLAYER_CATALOGUE(position_ratings_player_columns, MASTER, 39, 16, 31, 4, 25, 7, 14, 15, 311, 312, 313, 314,
                      315, 316, 317, 318, 319)
DUVA_PLAYER_CATALOGUE(financial_player_columns, MASTER, 39, 16, 31, 4, 26, 7, 801, 802, 803, 804, 805, 806)
DUVA_PLAYER_CATALOGUE(popularity_info_player_columns, MASTER, 39, 16, 31, 4, 7, 27, 28, 29, 30)

#undef DUVA_PLAYER_CATALOGUE
