/*
 * Works out the numbers and wording the home page's widgets show: how many rows fit, where
 * sections start, which standings table is meant, how near a milestone is, and the short texts for
 * transactions and injuries. The functions do not call one another and keep no state; each turns
 * its arguments into a returned value. Only the choice of standings table looks at the current
 * database, while the transaction text is handed one by its caller. Sizes and steps that cannot be
 * divided by are caught before the division.
 */
#include "pages/league/league_home_texts.h"

#include <algorithm>
#include <climits>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_trans.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t HEADLINE_STEP = 18;
constexpr int32_t STRIP_LABEL_WIDTH = 100;
constexpr int32_t STRIP_NO_GAMES_END = 200;
// An injury length with this value is not a duration: injury_text shows it as a pending diagnosis.
constexpr int16_t UNKNOWN_INJURY_LENGTH = 1000;

// The numbers are compared directly with the type held in a transaction, so renumbering an entry
// would give existing transactions another text.
enum TRANSACTION_TYPE : uint8_t {
    TRANSACTION_FA_SIGNING = 0,
    TRANSACTION_TRADE = 1,
    TRANSACTION_WAIVER_PICK = 2,
    TRANSACTION_DRAFT_PICK = 3,
    TRANSACTION_RULE_5 = 4,
    TRANSACTION_EXPANSION_DRAFT = 5,
    TRANSACTION_RETIRED = 6,
    TRANSACTION_RELEASED = 7,
    TRANSACTION_BECOMES_FA = 8,
    TRANSACTION_EXTENSION = 9,
    TRANSACTION_INTERNATIONAL_FA = 10,
};

}  // namespace

int32_t home_news_rows(int32_t message_count, int32_t grid_height)
{
    const int32_t fit = grid_height / HEADLINE_STEP;
    // A height of 100 fits 5 headlines, so 8 messages give 5 rows and 3 messages give 3. The test
    // for a fit of zero or less also keeps std::clamp from getting an upper bound below its lower
    // one, which is undefined.
    return fit <= 0 ? 0 : std::clamp(message_count, 0, fit);
}

STRIP_LAYOUT score_strip_layout(int32_t yesterday_games, int32_t today_games, int32_t cell_width)
{
    // Counted in 64 bits: a huge day of games must not wrap the width into
    // a negative one.
    const int64_t cell = std::max(cell_width, 0);
    // With three games yesterday, two today and cells 60 wide, today starts at 100 + 180 = 280 and
    // the strip ends at 280 + 120 + 100 = 500.
    const int64_t today_x =
        yesterday_games > 0 ? STRIP_LABEL_WIDTH + int64_t(yesterday_games) * cell : STRIP_NO_GAMES_END;
    const int64_t width = today_games > 0 ? today_x + int64_t(today_games) * cell + STRIP_LABEL_WIDTH : today_x;
    STRIP_LAYOUT layout;
    layout.today_x = int32_t(std::clamp<int64_t>(today_x, 0, INT32_MAX));
    layout.width = int32_t(std::clamp<int64_t>(width, 0, INT32_MAX));
    return layout;
}

std::string shorten_division_heading(const std::string& heading)
{
    std::string shortened = heading;
    // The search has to succeed before the replacement, because replacing at npos would throw. The
    // 8 is the length of the word searched for.
    if (const size_t at = shortened.find("DIVISION"); at != std::string::npos)
        shortened.replace(at, 8, "DIV.");
    return shortened;
}

STANDINGS_CHOICE resolve_standings_choice(const LEAGUE& league, int32_t selection, int32_t user_league_id,
                                          int32_t user_team_id)
{
    STANDINGS_CHOICE choice;
    if (selection >= 0) {
        // Selection 102 means sub-league 1, division 2.
        choice.sub_league = selection / 100;
        choice.division = selection % 100;
    } else if (user_league_id == league.league_id && current_database && current_database->get_team(user_team_id)) {
        const TEAM* team = current_database->get_team(user_team_id);
        choice.sub_league = team->sub_league_id;
        choice.division = league.get_division_of_team(choice.sub_league, user_team_id);
    }
    // Only the sub-league falls back; the division number is kept. With two sub-leagues, selection
    // 502 becomes sub-league 0, division 2. The wild-card test below must therefore come after
    // this, so that it looks in the sub-league finally chosen.
    if (choice.sub_league > league.count_sub_leagues() - 1 || choice.sub_league < 0)
        choice.sub_league = 0;
    choice.wild_card = league.get_division(choice.sub_league, choice.division) == nullptr;
    return choice;
}

MILESTONE_REACH milestone_reach(int32_t value, const MILESTONE_RULE& rule)
{
    MILESTONE_REACH reach;
    // A step of zero or less would break the remainder, so such a rule gives an unlisted result.
    if (rule.step <= 0)
        return reach;
    // The remainder of a negative value is negative in C++; adding the step and reducing again
    // brings it into 0 to step - 1. With step 100, -30 gives 70, so the next milestone is 0, 30
    // away.
    const int32_t remainder = ((value % rule.step) + rule.step) % rule.step;
    reach.needs = rule.step - remainder;
    reach.milestone = value - remainder + rule.step;
    // Both comparisons are strict. With step 100 and window 20, a value of 480 needs 20 and is not
    // listed, while 481 needs 19 and is, if it exceeds the minimum. A value of exactly 500 already
    // aims at 600.
    reach.listed = value > rule.minimum && reach.needs < rule.window;
    return reach;
}

int32_t transaction_team_id(const LEAGUE_TRANS& transaction)
{
    return transaction.type == TRANSACTION_BECOMES_FA ? transaction.other_team_id : transaction.team_id;
}

std::string transaction_description(const LEAGUE_TRANS& transaction, DATABASE* database)
{
    const std::string other = DATABASE::get_team_abbreviation(transaction.other_team_id, database);
    const std::string text = transaction.text.c_str();
    switch (transaction.type) {
    case TRANSACTION_FA_SIGNING: return "FA signing (" + text + ")";
    case TRANSACTION_TRADE: return "Trade (from " + other + ")";
    case TRANSACTION_WAIVER_PICK: return "Waiver pick (" + other + ")";
    case TRANSACTION_DRAFT_PICK: return "Draft pick";
    case TRANSACTION_RULE_5: return "Rule 5 Draft (" + other + ")";
    case TRANSACTION_EXPANSION_DRAFT: return "Expansion draft (" + other + ")";
    case TRANSACTION_RETIRED: return "Retired";
    case TRANSACTION_RELEASED: return "Released";
    case TRANSACTION_BECOMES_FA: return "Becomes FA";
    case TRANSACTION_EXTENSION: return "Contract Ext. (" + text + ")";
    case TRANSACTION_INTERNATIONAL_FA: return "International FA";
    default: break;
    }
    return "";
}

std::string injury_text(const PLAYER& player)
{
    if (!player.injury_is_injured)
        return "";
    if (player.injury_career_ending)
        return "Career Over!";
    // Tested before the duration is worded, or the marker value would be printed as a real length.
    if (player.injury_left == UNKNOWN_INJURY_LENGTH)
        return "Diagnosis pending";
    return std::string(player.injury_dtd_injury ? "Day-to-Day, " : "Out, ") + duration_text(player.injury_left, false);
}

LEADER_ROWS leader_rows(int32_t grid_height, int32_t row_height, int32_t picture_height)
{
    LEADER_ROWS rows;
    // A height of 400 with a title row of 20 and pictures of 60 gives 6 rows and a filler of 20.
    // At a height of 150 only 2 would fit, so the minimum of 3 applies and the filler becomes -50.
    // Without a picture height the default of 3 rows stays and nothing is divided.
    if (picture_height > 0)
        rows.statistics = std::max(3, (grid_height - row_height) / picture_height);
    rows.filler = grid_height - rows.statistics * picture_height - row_height;
    return rows;
}
