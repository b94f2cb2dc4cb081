// The league's weekly statistics article of its news service, chosen by the
// league's five selector values, and the weekly team power rankings.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/player_league_leader.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/news.h"
#include "model/player/player.h"
#include "model/player/stat_codes.h"
#include "model/player/stat_compare.h"
#include "model/season/stat_leaders.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/utility_functions.h"

namespace {

// Caps the lines of every list below. The split articles also say "top 5" in their sentences, so a
// change here has to be made there too.
constexpr int32_t LEADERS_SHOWN = 5;

// Added to the month to get its split number: April, month 4, is split 9.
constexpr int32_t MONTH_SPLIT_OFFSET = 5;

// choose_kind() settles on one of these and build_weekly_stats_article() calls the builder that
// belongs to it.
enum ARTICLE_KIND { SPLIT_LEADERS, SEASON_LEADERS, CAREER_LEADERS, SEASON_RECORDS, LIGHT_LIST };

// The player groups of the leader lists.
enum GROUP { EVERYONE, RELIEVERS, ROOKIES };

struct STAT_TEXT {
    int32_t code;
    const char* text;
};

// A code drawn by an article needs a row here, or its sentence is left without the name of the
// statistic. The words must read well in the middle of a sentence, since they take the place of
// "%c".
const STAT_TEXT STAT_TEXTS[] = {
    {STAT_BATTING_GS, "games started"},
    {STAT_BATTING_AB, "at bats"},
    {STAT_BATTING_H, "hits"},
    {STAT_BATTING_TB, "total bases"},
    {STAT_BATTING_D, "doubles"},
    {STAT_BATTING_T, "triples"},
    {STAT_BATTING_HR, "home runs"},
    {STAT_BATTING_SB, "stolen bases"},
    {STAT_BATTING_CS, "caught stealing"},
    {STAT_BATTING_RBI, "RBI"},
    {STAT_BATTING_R, "runs"},
    {STAT_BATTING_BB, "bases on balls"},
    {STAT_BATTING_IBB, "intentional walks"},
    {STAT_BATTING_SH, "sacrifice hits"},
    {STAT_BATTING_SF, "sacrifice flies"},
    {STAT_BATTING_EBH, "extra base hits"},
    {STAT_BATTING_AVG, "batting AVG"},
    {STAT_BATTING_OBP, "on-base percentage"},
    {STAT_BATTING_SLG, "slugging percentage"},
    {STAT_BATTING_ISO, "isolated power (ISO)"},
    {STAT_BATTING_WOBA, "weighted on-base AVG (WOBA)"},
    {STAT_BATTING_OPS, "OPS"},
    {STAT_BATTING_VORP, "value over replacement (VORP)"},
    {STAT_BATTING_WAR, "wins above replacement (WAR)"},
    {STAT_PITCHING_W, "wins"},
    {STAT_PITCHING_L, "losses"},
    {STAT_PITCHING_S, "saves"},
    {STAT_PITCHING_HLD, "holds"},
    {STAT_PITCHING_IP, "innings pitched"},
    {STAT_PITCHING_HRA, "homeruns given up"},
    {STAT_PITCHING_BB, "walks"},
    {STAT_PITCHING_K, "strikeouts"},
    {STAT_PITCHING_ERA, "ERA"},
    {STAT_PITCHING_AVG, "opponents batting AVG"},
    {STAT_PITCHING_OPS, "opponents OPS"},
    {STAT_PITCHING_BABIP, "batting AVG on balls in play (BABIP)"},
    {STAT_PITCHING_WHIP, "WHIP"},
    {STAT_PITCHING_KBB, "K/BB"},
    {STAT_PITCHING_K9, "strikeouts per 9 innings"},
    {STAT_PITCHING_FIP, "fielding independent pitching (FIP)"},
    {STAT_PITCHING_VORP, "value over replacement player (VORP)"},
    {STAT_PITCHING_RA, "relief appearances"},
    {STAT_PITCHING_QS, "quality starts"},
    {STAT_PITCHING_CG, "complete games"},
    {STAT_PITCHING_SHO, "shutouts"},
    {STAT_PITCHING_GBFBP, "ground ball percentage"},
    {STAT_PITCHING_WAR, "wins above replacement (WAR)"},
    {STAT_HITTING_STREAK, "current hitting streak (games)"},
};

// Gives an empty text for a code without a row, so callers can put the result into a string
// without a null check.
const char* stat_text(int32_t code)
{
    for (const STAT_TEXT& entry : STAT_TEXTS)
        if (entry.code == code)
            return entry.text;
    return "";
}

// In C++ the remainder takes the sign of the value, so -3 % 8 is -3; adding 8 gives 5, a usable
// table index. n must be above 0.
int32_t positive_mod(int32_t value, int32_t n)
{
    const int32_t m = value % n;
    return m < 0 ? m + n : m;
}

void replace_all(std::string* text, const char* token, const std::string& value)
{
    const std::string key = token;
    // The search goes on behind the inserted value, so a value that contains the token itself is
    // not replaced again and cannot keep the loop running.
    for (size_t at = text->find(key); at != std::string::npos; at = text->find(key, at + value.size()))
        text->replace(at, key.size(), value);
}

// ---- Choosing the kind.

ARTICLE_KIND choose_kind(const LEAGUE& league, bool* none)
{
    const int32_t s0 = league.daily_seeds[0];
    // Of the eight remainders, one each goes to the split leaders and the light list and two each
    // to the other three kinds.
    static const ARTICLE_KIND BY_S0[8] = {SPLIT_LEADERS,  SEASON_LEADERS, SEASON_LEADERS, CAREER_LEADERS,
                                          CAREER_LEADERS, SEASON_RECORDS, SEASON_RECORDS, LIGHT_LIST};
    ARTICLE_KIND kind = BY_S0[positive_mod(s0, 8)];
    // With less than a fifth of the season played, the season leaders take the place of the
    // splits.
    if (kind == SPLIT_LEADERS && league.get_season_percent_played() < 20)
        kind = SEASON_LEADERS;
    const bool past_seasons = league.histories.count > 0;
    const CALENDAR_DATE& today = current_database->world->current_date;
    // In the first week of the regular season the table's choice is overruled: an odd selector
    // gives the records, an even one the career leaders. Both look back at past seasons, so a
    // league without any gets no article and the kind returned is not used.
    if (league.league_state == LEAGUE_STATE_REGULAR_SEASON && today.days_since(league.start_date) < 7) {
        if (!past_seasons)
            *none = true;
        kind = positive_mod(s0, 2) == 1 ? SEASON_RECORDS : CAREER_LEADERS;
    }
    // A league without past seasons falls back to this season's leaders.
    if ((kind == CAREER_LEADERS || kind == SEASON_RECORDS) && !past_seasons)
        kind = SEASON_LEADERS;
    // Must stay the last rule, because the ones above can produce SEASON_LEADERS. In spring
    // training a draw of 0 goes from split to season leaders for the low percentage, then back to
    // the split article, which has a spring version.
    if (kind == SEASON_LEADERS && league.league_state == LEAGUE_STATE_SPRING_TRAINING)
        kind = SPLIT_LEADERS;
    return kind;
}

// ---- The values of the lines.

std::string leader_value(const PLAYER* player, int32_t code)
{
    // The streak is taken from the player's scratch field and not from the cached statistics.
    if (code == STAT_HITTING_STREAK)
        return int_to_text(player->scratch_a);
    // Two whole numbers joined by a point, as 182 and 1 give "182.1"; the part behind the point is
    // no decimal fraction.
    if (code == STAT_PITCHING_IP)
        return std::string(int_to_text(player->pitching_totals.ip)) + "." + int_to_text(player->pitching_totals.ipf);
    const double value = get_player_cached_stat_value(player, code);
    switch (code) {
    case STAT_BATTING_AVG:
    case STAT_BATTING_OBP:
    case STAT_BATTING_SLG:
    case STAT_BATTING_ISO:
    case STAT_BATTING_WOBA:
    case STAT_BATTING_OPS:
    case STAT_PITCHING_AVG:
    case STAT_PITCHING_OPS:
    case STAT_PITCHING_BABIP:
        return decimal_to_text(3, value);
    case STAT_PITCHING_ERA:
    case STAT_PITCHING_WHIP:
    case STAT_PITCHING_KBB:
    case STAT_PITCHING_K9:
    case STAT_PITCHING_FIP:
        return decimal_to_text(2, value);
    case STAT_BATTING_VORP:
    case STAT_BATTING_WAR:
    case STAT_PITCHING_VORP:
    case STAT_PITCHING_WAR:
        return decimal_to_text(1, value);
    // Held as a fraction and shown as a percentage: 0.534 becomes 53.4.
    case STAT_PITCHING_GBFBP: return decimal_to_text(1, value * 100.0);
    // Counting statistics arrive as doubles and are shown as whole numbers.
    default: return int_to_text(static_cast<int32_t>(value));
    }
}

// Rates get one decimal more than in leader_value(): four for the averages and three for ERA and
// its like. WOBA, VORP and WAR have no case because records_article() never draws them; if one is
// added there, it needs a case here or it is cut to a whole number.
std::string record_value(double value, int32_t code)
{
    switch (code) {
    case STAT_BATTING_AVG:
    case STAT_BATTING_OBP:
    case STAT_BATTING_SLG:
    case STAT_BATTING_ISO:
    case STAT_BATTING_OPS:
        return decimal_to_text(4, value);
    case STAT_PITCHING_ERA:
    case STAT_PITCHING_WHIP:
    case STAT_PITCHING_KBB:
    case STAT_PITCHING_K9:
    case STAT_PITCHING_FIP:
        return decimal_to_text(3, value);
    default: return int_to_text(static_cast<int32_t>(value));
    }
}

// A missing abbreviation becomes an empty text, since building a std::string from a null pointer
// is not allowed.
std::string team_abbreviation(const PLAYER* player)
{
    const char* abbreviation = DATABASE::get_team_abbreviation(player->team_id, current_database);
    return abbreviation ? abbreviation : "";
}

// "\n\n" and the first five: link mark, team, value.
std::string leader_lines(const PTRARRAY& players, int32_t code)
{
    std::string text = "\n\n";
    // The limit counts places in the list, so a null entry uses up one of the five without giving
    // a line.
    for (int32_t i = 0; i < players.count && i < LEADERS_SHOWN; i++) {
        const auto* player = static_cast<const PLAYER*>(players.get(i));
        if (player)
            text += link_mark(player) + ", " + team_abbreviation(player) + ", \t\t" + leader_value(player, code) + "\n";
    }
    return text;
}

// ---- The articles.

struct SPLIT_CHOICE {
    int32_t split;  // 0: the current month's
    // The words that fill "%s" in the article's opening sentence.
    const char* text;
};

int32_t month_split()
{
    return current_database->world->current_date.month + MONTH_SPLIT_OFFSET;
}

// Appends the leader lines to the sentence already in text. An empty list gives false and adds
// nothing; the sentence then stays behind for build_weekly_stats_article() to clear.
bool leaders_article(LEAGUE* league, int32_t code, int32_t position, GROUP group, int32_t split, std::string* text)
{
    // The hitting streak is named on its own so that it counts as batting whatever the code test
    // says of it.
    const bool batting = is_batting_stat_code(code) || code == STAT_HITTING_STREAK;
    // The same number means different things by kind of statistic: 1 is rookies for batting but
    // relievers for pitching, and pitching rookies are 2. The batting test above must therefore be
    // right before the mode is set.
    int32_t mode = 0;
    if (group == ROOKIES)
        mode = batting ? 1 : 2;
    else if (group == RELIEVERS)
        mode = 1;
    PTRARRAY leaders;
    league->get_stat_leaders(&leaders, code, -1, position, mode, 0, false, split);
    if (leaders.count == 0)
        return false;
    *text += leader_lines(leaders, code);
    return true;
}

// Four selectors shape the article: s1 picks pitching or batting, s2 starters or relievers, s3 the
// split and s4 the statistic. s2 matters only for pitching, and s3 is ignored in spring training.
bool split_article(LEAGUE* league, std::string* title, std::string* text)
{
    const int32_t s1 = league->daily_seeds[1], s2 = league->daily_seeds[2], s3 = league->daily_seeds[3],
                  s4 = league->daily_seeds[4];
    const bool spring = league->league_state == LEAGUE_STATE_SPRING_TRAINING;
    // Starters draw from all five rows, relievers from the first four, so "this month" has to stay
    // last.
    static const SPLIT_CHOICE PITCHING_SPLITS[] = {
        {25, "at home"}, {26, "on the road"}, {29, "during daytime"}, {30, "at night"}, {0, "this month"}};
    // Holds 28 rows, the divisor used below; keep the two equal. "this month" stands in four of
    // them and so comes up four times as often as another split.
    static const SPLIT_CHOICE BATTING_SPLITS[] = {
        {2, "versus LHP"},
        {3, "versus RHP"},
        {25, "at home"},
        {26, "on the road"},
        {29, "during daytime"},
        {30, "at night"},
        {33, "as a pinch hitter"},
        {34, "in close & late situations"},
        {35, "during innings 1-3"},
        {36, "during innings 4-6"},
        {37, "during innings 7-9"},
        {38, "in extra innings"},
        {39, "with no outs"},
        {40, "with one out"},
        {41, "with two outs"},
        {42, "with runners in scoring position"},
        {0, "this month"},
        {50, "the bases loaded"},
        {51, "with two strikes"},
        {52, "on the first pitch"},
        {63, "with a full count"},
        {64, "being behind in the count"},
        {65, "being ahead in the count"},
        {66, "from the lead-off spot"},
        {68, "from the #3 spot"},
        {0, "this month"},
        {0, "this month"},
        {0, "this month"},
    };
    // The spring training choice is the starting value and survives only when spring is true;
    // otherwise both branches below replace it.
    SPLIT_CHOICE choice{SPLIT_SPRING_TRAINING, "this spring training"};
    int32_t code = 0;
    GROUP group = EVERYONE;
    std::string pattern;
    if (positive_mod(s1, 2) == 1) {
        // One remainder in three gives the starters, the other two the relievers.
        const bool starters = positive_mod(s2, 3) == 1;
        static const int32_t STARTER_CODES[] = {STAT_PITCHING_ERA, STAT_PITCHING_K, STAT_PITCHING_K9, STAT_PITCHING_W};
        static const int32_t RELIEVER_CODES[] = {STAT_PITCHING_ERA, STAT_PITCHING_K, STAT_PITCHING_K9, STAT_PITCHING_S};
        // The two tables differ only in the last place: wins for starters, saves for relievers.
        code = (starters ? STARTER_CODES : RELIEVER_CODES)[positive_mod(s4, 4)];
        if (!spring)
            choice = PITCHING_SPLITS[positive_mod(s3, starters ? 5 : 4)];
        *title = starters ? "Starting Pitching Split Stats Leaders" : "Reliever Split Stats Leaders";
        pattern = starters ? "Today we look at the top 5 starting pitchers leading the %l in %c while pitching %s."
                           : "Today we look at the top 5 relievers leading the %l in %c while pitching %s.";
        group = starters ? EVERYONE : RELIEVERS;
    } else {
        static const int32_t CODES[] = {STAT_BATTING_AVG, STAT_BATTING_HR, STAT_BATTING_RBI, STAT_BATTING_OPS};
        code = CODES[positive_mod(s4, 4)];
        if (!spring)
            choice = BATTING_SPLITS[positive_mod(s3, 28)];
        *title = "Batting Split Stats Leaders";
        pattern = "Here is a peek at the top 5 hitters leading the %l in %c while batting %s.";
    }
    // A split of 0 is a placeholder and must be turned into today's month before the leaders are
    // asked for; in July that is 7 + 5 = 12.
    const int32_t split = choice.split == 0 ? month_split() : choice.split;
    replace_all(&pattern, "%l", league->name.c_str());
    // OPS is spelled out here, while the shared table has only the short form.
    replace_all(&pattern, "%c", code == STAT_BATTING_OPS ? "on-base plus slugging (OPS)" : stat_text(code));
    replace_all(&pattern, "%s", choice.text);
    *text = pattern;
    return leaders_article(league, code, 0, group, split, text);
}

// s1 picks pitching one time in three, s4 the statistic, and s2 and s3 narrow the group or the
// position. The title, the sentence and the arguments for the leader list are set together in each
// branch, so a new branch has to set all of them.
bool season_article(LEAGUE* league, std::string* title, std::string* text)
{
    const int32_t s1 = league->daily_seeds[1], s2 = league->daily_seeds[2], s3 = league->daily_seeds[3],
                  s4 = league->daily_seeds[4];
    // Nineteen codes, matching the divisor below. Places 11 to 13 hold holds, saves and relief
    // appearances, which the starters' branch swaps out by index, so the order matters.
    static const int32_t PITCHING_CODES[] = {STAT_PITCHING_W, STAT_PITCHING_L, STAT_PITCHING_ERA, STAT_PITCHING_FIP,
                                             STAT_PITCHING_K, STAT_PITCHING_K9, STAT_PITCHING_WHIP, STAT_PITCHING_KBB,
                                             STAT_PITCHING_WAR, STAT_PITCHING_IP, STAT_PITCHING_HRA,
                                             STAT_PITCHING_HLD, STAT_PITCHING_S, STAT_PITCHING_RA,
                                             STAT_PITCHING_GBFBP, STAT_PITCHING_VORP, STAT_PITCHING_BABIP,
                                             STAT_PITCHING_AVG, STAT_PITCHING_OPS};
    // Twenty-four codes, matching the divisor below. The last one, the hitting streak, is the one
    // leader_value() reads from another field.
    static const int32_t BATTING_CODES[] = {STAT_BATTING_GS, STAT_BATTING_AB, STAT_BATTING_H, STAT_BATTING_D,
                                            STAT_BATTING_T, STAT_BATTING_HR, STAT_BATTING_R, STAT_BATTING_RBI,
                                            STAT_BATTING_SB, STAT_BATTING_CS, STAT_BATTING_BB, STAT_BATTING_IBB,
                                            STAT_BATTING_SH, STAT_BATTING_AVG, STAT_BATTING_OBP, STAT_BATTING_SLG,
                                            STAT_BATTING_OPS, STAT_BATTING_ISO, STAT_BATTING_VORP, STAT_BATTING_WAR,
                                            STAT_BATTING_WOBA, STAT_BATTING_TB, STAT_BATTING_EBH, STAT_HITTING_STREAK};
    // Starts with the catcher, whose position code is 2, so a place in this table is two less than
    // the code.
    static const char* const POSITIONS[] = {"Catcher",   "First Base", "Second Base",  "Third Base",
                                            "Shortstop", "Left Field", "Center Field", "Right Field"};
    std::string pattern;
    int32_t code = 0;
    int32_t position = 0;
    GROUP group = EVERYONE;
    if (positive_mod(s1, 3) == 1) {
        code = PITCHING_CODES[positive_mod(s4, 19)];
        // The selectors drawn from 1 to 10,000,000 name the relief list only
        // for an s2 of exactly 1, as the article's rules have it.
        if (s2 == 1) {
            *title = "Relief Pitching Leaders";
            pattern = "Here are the relief pitchers leading the %l in %c.";
            group = RELIEVERS;
        } else {
            static const int32_t STARTER_COUNTS[] = {STAT_PITCHING_CG, STAT_PITCHING_SHO, STAT_PITCHING_QS};
            const int32_t at = positive_mod(s4, 19);
            // Relief statistics make no sense for starters and give way to complete games,
            // shutouts and quality starts. An s4 of 31 leaves 12, which is saves, and so becomes
            // shutouts.
            if (at >= 11 && at <= 13)
                code = STARTER_COUNTS[at - 11];
            // Three remainders in four give the rookies; only a remainder of 1 gives the full
            // list.
            const bool rookies = positive_mod(s3, 4) != 1;
            *title = rookies ? "Starting Pitching Rookie Leaders" : "Starting Pitching Leaders";
            pattern = "So, which %rstarting pitchers are leading the %l in %c?";
            // The token stands directly before "starting" and its value brings its own blank, so
            // an empty value leaves no double blank.
            replace_all(&pattern, "%r", rookies ? "rookie " : "");
            group = rookies ? ROOKIES : EVERYONE;
        }
    } else {
        code = BATTING_CODES[positive_mod(s4, 24)];
        const int32_t batting = positive_mod(s2, 4);
        // A remainder of 1 gives the rookies and 2 a single position; 0 and 3 both give the plain
        // list of all batters.
        if (batting == 1) {
            *title = "Rookie Batting Leaders";
            pattern = "Which rookie is leading the %l in %c?";
            group = ROOKIES;
        } else if (batting == 2) {
            const int32_t at = positive_mod(s3, 8);
            // For example an s3 of 12 leaves 4, "Shortstop", and position 6.
            position = at + 2;
            *title = std::string("Batting Leaders at ") + POSITIONS[at];
            pattern = "Check out who leads the %l in %c while playing %p!";
            std::string place = POSITIONS[at];
            // The parameter is an unsigned char because tolower() is undefined for negative values
            // other than EOF.
            std::transform(place.begin(), place.end(), place.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            replace_all(&pattern, "%p", place);
        } else {
            *title = "Batting Leaders";
            pattern = "So, who leads the %l in %c?";
        }
    }
    replace_all(&pattern, "%l", league->name.c_str());
    replace_all(&pattern, "%c", stat_text(code));
    *text = pattern;
    return leaders_article(league, code, position, group, SPLIT_REGULAR_SEASON, text);
}

// An even s1 limits the list to active players, an even s2 chooses pitching, and s3 picks the
// statistic from 13 pitching or 20 batting codes. These divisors must follow the tables' lengths.
bool career_article(LEAGUE* league, std::string* title, std::string* text)
{
    const int32_t s1 = league->daily_seeds[1], s2 = league->daily_seeds[2], s3 = league->daily_seeds[3];
    static const int32_t PITCHING_CODES[] = {STAT_PITCHING_W, STAT_PITCHING_L, STAT_PITCHING_ERA, STAT_PITCHING_FIP,
                                             STAT_PITCHING_K, STAT_PITCHING_K9, STAT_PITCHING_WHIP, STAT_PITCHING_KBB,
                                             STAT_PITCHING_WAR, STAT_PITCHING_IP, STAT_PITCHING_CG, STAT_PITCHING_SHO,
                                             STAT_PITCHING_S};
    static const int32_t BATTING_CODES[] = {STAT_BATTING_GS, STAT_BATTING_AB, STAT_BATTING_H, STAT_BATTING_D,
                                            STAT_BATTING_T, STAT_BATTING_HR, STAT_BATTING_R, STAT_BATTING_RBI,
                                            STAT_BATTING_SB, STAT_BATTING_CS, STAT_BATTING_BB, STAT_BATTING_IBB,
                                            STAT_BATTING_SH, STAT_BATTING_SF, STAT_BATTING_OBP, STAT_BATTING_SLG,
                                            STAT_BATTING_OPS, STAT_BATTING_ISO, STAT_BATTING_TB, STAT_BATTING_EBH};
    const bool active = positive_mod(s1, 2) == 0;
    const bool pitching = positive_mod(s2, 2) == 0;
    const int32_t code = pitching ? PITCHING_CODES[positive_mod(s3, 13)] : BATTING_CODES[positive_mod(s3, 20)];
    std::string pattern;
    if (pitching) {
        *title = active ? "Active Career Pitching Leaders" : "Career Pitching Leaders";
        pattern = "Which %apitchers are leading the %l in career %c?";
    } else {
        *title = active ? "Active Career Batting Leaders" : "Career Batting Leaders";
        pattern = "So, who is the %aleader in the %l in career %c?";
    }
    // As with the rookies, the value carries its blank, so dropping it leaves the sentence intact.
    replace_all(&pattern, "%a", active ? "active " : "");
    replace_all(&pattern, "%l", league->name.c_str());
    replace_all(&pattern, "%c", stat_text(code));
    PTRARRAY leaders;
    get_career_leaders(league, &leaders, code, 0, active);
    // The title is already set at this point; the caller clears it when it gets false.
    if (leaders.count == 0)
        return false;
    *text = pattern + leader_lines(leaders, code);
    return true;
}

// Uses only the second selector, over 33 codes with the pitching ones first. A value of 47 leaves
// 14, which is batting hits.
bool records_article(LEAGUE* league, std::string* title, std::string* text)
{
    static const int32_t CODES[] = {STAT_PITCHING_W, STAT_PITCHING_L, STAT_PITCHING_ERA, STAT_PITCHING_FIP,
                                    STAT_PITCHING_K, STAT_PITCHING_K9, STAT_PITCHING_WHIP, STAT_PITCHING_KBB,
                                    STAT_PITCHING_BB, STAT_PITCHING_IP, STAT_PITCHING_CG, STAT_PITCHING_SHO,
                                    STAT_PITCHING_S, STAT_BATTING_AB, STAT_BATTING_H, STAT_BATTING_D, STAT_BATTING_T,
                                    STAT_BATTING_HR, STAT_BATTING_R, STAT_BATTING_RBI, STAT_BATTING_SB,
                                    STAT_BATTING_CS, STAT_BATTING_BB, STAT_BATTING_IBB, STAT_BATTING_SH,
                                    STAT_BATTING_SF, STAT_BATTING_AVG, STAT_BATTING_OBP, STAT_BATTING_SLG,
                                    STAT_BATTING_OPS, STAT_BATTING_ISO, STAT_BATTING_TB, STAT_BATTING_EBH};
    const int32_t code = CODES[positive_mod(league->daily_seeds[1], 33)];
    PTRARRAY records;
    get_single_season_records(league, &records, code);
    if (records.count == 0)
        return false;
    *title = "Single-Season Records";
    std::string pattern = "Who holds the single season record in the %l for %c?\n\n";
    replace_all(&pattern, "%l", league->name.c_str());
    replace_all(&pattern, "%c", stat_text(code));
    for (int32_t i = 0; i < records.count && i < LEADERS_SHOWN; i++) {
        const auto* record = static_cast<const PLAYER_LEAGUE_LEADER*>(records.get(i));
        const PLAYER* holder = record ? current_database->get_player(record->player_id) : nullptr;
        // A record whose holder is no longer in the database is passed over, yet it still takes
        // one of the five places.
        if (holder == nullptr)
            continue;
        // The team shown is the holder's present one, taken from the player; only the amount and
        // the year come from the record.
        pattern += link_mark(holder) + ", " + team_abbreviation(holder) + ", \t\t" + record_value(record->amount, code)
                   + ", " + int_to_text(record->year) + "\n";
    }
    *text = pattern;
    return true;
}

// ---- The light lists.

struct LIGHT_ENTRY {
    const PLAYER* player;
    // The number the list is sorted by; its meaning depends on the kind of list.
    double key;
};

// Takes in players who belong to the league now and also those with a batting line in it this year
// who have since left. Deleted and retired players and those in the international complex are
// ruled out first.
bool light_candidate(const PLAYER& player, const LEAGUE& league, int32_t year)
{
    if (player.deleted || player.retired || player.is_in_international_complex())
        return false;
    return player.league_id == league.league_id || player.has_batting_line(year, -1, league.league_id);
}

int32_t days_since_birthday(const PLAYER& player, const CALENDAR_DATE& today)
{
    const int32_t days = today.get_day_of_year() - player.date_of_birth.get_day_of_year();
    // A birthday still to come this year gives a negative difference: day 10 less day 350 is -340,
    // which becomes 25 days since the last one.
    return days < 0 ? days + 365 : days;
}

// Goes through every player of the database, gives each candidate a key for the chosen kind, sorts
// by it and writes the first five. The kinds are 1 age, 2 height, 3 weight, 4 salary and 5 service
// time, and the same number indexes the titles and texts.
bool light_article(LEAGUE* league, std::string* title, std::string* text)
{
    int32_t kind = positive_mod(league->daily_seeds[1], 5) + 1;
    // Without financial rules there are no salaries to compare, so the weight list steps in. This
    // must happen before the keys are made.
    if (kind == 4 && !league->rules_financials)
        kind = 3;
    const bool youngest = positive_mod(league->daily_seeds[2], 2) == 1;
    const CALENDAR_DATE& today = current_database->world->current_date;
    std::vector<LIGHT_ENTRY> entries;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; i++) {
        const auto* player = static_cast<const PLAYER*>(players.get(i));
        if (player == nullptr || !light_candidate(*player, *league, league->season_year))
            continue;
        double key = 0.0;
        switch (kind) {
        case 1:
            // Years and days are packed into one number: 27 years and 40 days give 27040. The days
            // stay below 1000, so they only decide between players of the same age in years.
            key = player->date_of_birth.years_between(today) * 1000.0 + days_since_birthday(*player, today);
            break;
        case 2: key = player->height; break;
        case 3: key = player->weight; break;
        // A player without a major-league contract counts as 0 and sinks to the end.
        case 4: key = player->contract.is_major ? player->get_current_salary() : 0; break;
        default: key = player->mlb_service_days; break;
        }
        entries.push_back({player, key});
    }
    // The draw for youngest has a meaning for the age list alone; every other list runs from the
    // largest down.
    const bool smallest_first = kind == 1 && youngest;
    // The stable sort leaves players with equal keys in database order, so the same data gives the
    // same five.
    std::stable_sort(entries.begin(), entries.end(), [smallest_first](const LIGHT_ENTRY& a, const LIGHT_ENTRY& b) {
        return smallest_first ? a.key < b.key : a.key > b.key;
    });
    static const char* const TITLES[] = {"Does Age Matter?", "Size Matters", "Honestly, It's Just Muscles",
                                         "The Rich Guys", "It's All About Experience"};
    static const char* const TEXTS[] = {"Here is a list of the %w players in the %l...\n\n",
                                        "Here is a list of the tallest players in the %l...\n\n",
                                        "Here is a list of the heaviest players in the %l...\n\n",
                                        "Who has the richest contracts in the %l?\n\n",
                                        "Who has the most major league service time in the %l?\n\n"};
    *title = TITLES[kind - 1];
    std::string body = TEXTS[kind - 1];
    replace_all(&body, "%w", youngest ? "youngest" : "oldest");
    // The service-time list names the league by its abbreviation, the others by its full name.
    replace_all(&body, "%l", kind == 5 ? league->abbr.c_str() : league->name.c_str());
    // At least 1, because it divides the service days below and the rule may be 0.
    const int32_t season_days = std::max<int32_t>(1, league->rules_min_service_days);
    for (size_t i = 0; i < entries.size() && i < size_t(LEADERS_SHOWN); i++) {
        const PLAYER& p = *entries[i].player;
        body += link_mark(&p) + ", " + team_abbreviation(&p) + ",\t\t";
        switch (kind) {
        case 1:
            body += std::to_string(p.date_of_birth.years_between(today)) + " years, "
                    + std::to_string(days_since_birthday(p, today)) + " days\n";
            break;
        case 2:
            // Clamped before the narrowing cast, as a height of 256 would otherwise wrap round to
            // 0.
            body += UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int32_t>(p.height, 0, 255)));
            body += "\n";
            break;
        case 3: body += std::string(UTILITY_FUNCTIONS::get_player_weight_string(p.weight)) + "\n"; break;
        case 4: body += money_text(static_cast<int32_t>(entries[i].key)) + "\n"; break;
        default: {
            // Whole seasons first, then the rest: 400 days at 172 a season are 2 years and 56
            // days.
            const int32_t years = p.mlb_service_days / season_days;
            body += std::to_string(years) + " years, " + std::to_string(p.mlb_service_days - years * season_days)
                    + " days\n";
            break;
        }
        }
    }
    *text = body;
    return !entries.empty();
}

}  // namespace

// Empties both outputs before anything else, so that after a false the caller finds no text from
// an earlier call. On success both the title and the text come from a single builder.
bool build_weekly_stats_article(LEAGUE* league, std::string* title, std::string* text)
{
    title->clear();
    text->clear();
    if (league == nullptr || current_database == nullptr || current_database->world == nullptr)
        return false;
    bool none = false;
    const ARTICLE_KIND kind = choose_kind(*league, &none);
    if (none)
        return false;
    bool built = false;
    switch (kind) {
    case SPLIT_LEADERS: built = split_article(league, title, text); break;
    case SEASON_LEADERS: built = season_article(league, title, text); break;
    case CAREER_LEADERS: built = career_article(league, title, text); break;
    case SEASON_RECORDS: built = records_article(league, title, text); break;
    case LIGHT_LIST: built = light_article(league, title, text); break;
    }
    // A builder may have written its title or opening sentence before it found its list empty;
    // these remains are removed here.
    if (!built) {
        title->clear();
        text->clear();
    }
    return built;
}

void send_weekly_stats_news(LEAGUE* league)
{
    std::string title, text;
    // Also covers a null league, for which the builder returns false, so the league can be used
    // freely below.
    if (!build_weekly_stats_article(league, &title, &text))
        return;
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_GENERAL, SENDER_NEWS, 0, 0);
    message->hype = 1;
    message->add_league_id(league->league_id);
    post_message(message, "DUZ Stats: " + title, text);
}

// Ranks the league's teams by their power points and posts the whole table as one message. Nothing
// is sent without teams or while the leader has no points.
void send_power_rankings_news(LEAGUE* league)
{
    if (league == nullptr || current_database == nullptr)
        return;
    PTRARRAY list;
    league->get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; i++)
        if (auto* team = static_cast<TEAM*>(list.get(i)))
            teams.push_back(team);
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        // More points first; on a tie the higher team id, so the order is the same on each run.
        return a->power_points != b->power_points ? a->power_points > b->power_points : a->team_id > b->team_id;
    });
    // Has to follow the sort: the front team then holds the highest total, and 0 there means that
    // nobody has more.
    if (teams.empty() || teams.front()->power_points == 0.0)
        return;
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_GENERAL, SENDER_NEWS, 0, 0);
    message->hype = 2;
    // The message links the leading team alone, though the body names them all.
    message->add_team_id(teams.front()->team_id);
    message->add_league_id(league->league_id);
    std::string body = "Here are the current team power rankings:\n\nTeams (Total Points, Tendency):\n";
    for (size_t i = 0; i < teams.size(); i++) {
        body += std::to_string(i + 1) + ") " + team_mark(teams[i], true) + " (" + decimal_to_text(1, teams[i]->power_points);
        // A single blank stands for no tendency, and the comma is then left out with it: "(12.5)"
        // instead of "(12.5, )".
        if (!teams[i]->power_tendency.equals(" "))
            body += std::string(", ") + teams[i]->power_tendency.c_str();
        body += ")\n";
    }
    post_message(message, "Weekly Team Power Rankings", body);
}
