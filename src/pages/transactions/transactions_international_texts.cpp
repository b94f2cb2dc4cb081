/*
 * Builds the text of the rules box from a plain INTERNATIONAL_RULES and decides which log lines
 * count as recent signings. The sentences are templates with two-character tokens such as %b,
 * which the replace helpers fill in. international_rules_text chooses the parts by the state of
 * the market, the cap and the club, and leaves the club's own lines to team_part. Amounts are
 * formatted through current_database, the one piece of shared state read here.
 */
#include "pages/transactions/transactions_international_texts.h"

#include <cmath>

#include "model/database/database.h"
#include "model/league/league_trans.h"
#include "platform/calendar_date.h"

namespace {

constexpr uint8_t INTERNATIONAL_SIGNING = 10;
constexpr int32_t RECENT_DAYS = 120;

constexpr const char* INTRO =
    "Below you find the list of the best publicly known amateur free agents this year. These players will accept "
    "minor league contracts but are most likely looking for significant signing bonuses. In order to make an offer, "
    "right-click on the player name and select 'Offer Contract'. ";
// The second percent sign after %z is not part of the token; it stays behind as the sign itself,
// so 75 gives "75%".
constexpr const char* SPENDING =
    "The %n have spent %t so far, and %p are still invested in pending offers, for a total of %o. This is %z% of "
    "the cap.";
// %b stands in two of the lines, so it needs replace_every; %c occurs once and replace_first is
// enough.
constexpr const char* RULES =
    "Teams may spend up to %c on international amateur free agents per year. Penalties for spending above the cap "
    "are:\n"
    "- Any amount over the cap will be taxed with an additional 100%.\n"
    "- If a team spends between 5 and 10% over the cap, it won't be able to sign more than one player for a bonus "
    "of more than %b next year. \n"
    "- If a team spends between 10 and 15% over the cap, it won't be able to sign ANY player for a bonus of more "
    "than %b next year.\n"
    "- If a team spends more than 15% over the cap, it won't be able to sign ANY player for a bonus of more than %d "
    "next year.";

// Last year's spending over a share of the cap, tested from the highest:
// the restriction it brings this year.
struct PENALTY {
    double share;
    const char* text;
};
// The order matters because the first share exceeded wins. With 1.05 at the top, a club 20% over
// would get the mildest text.
constexpr PENALTY PENALTIES[] = {
    {1.15, "ATTENTION: Your team spent %s last year, hence it may not sign ANY player for a bonus of more than %d "
           "this year!"},
    {1.10, "ATTENTION: Your team spent %s last year, hence it may not sign ANY player for a bonus of more than %b "
           "this year!"},
    {1.05, "ATTENTION: Your team spent %s last year, hence it may not sign more than one player for a bonus of "
           "more than %b this year!"},
};
constexpr const char* NO_PENALTY =
    "Your team does not have any restrictions for signing international amateur players this year.";

std::string money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

// A token that is not in the text leaves it unchanged, which lets callers offer tokens that only
// some templates use.
void replace_first(std::string* text, const char* token, const std::string& value)
{
    if (const size_t at = text->find(token); at != std::string::npos)
        text->replace(at, std::char_traits<char>::length(token), value);
}

void replace_every(std::string* text, const char* token, const std::string& value)
{
    const size_t length = std::char_traits<char>::length(token);
    // The search goes on behind the inserted value, so a value that contains the token itself
    // can't keep the loop running.
    for (size_t at = text->find(token); at != std::string::npos; at = text->find(token, at + value.size()))
        text->replace(at, length, value);
}

// Needs a cap above zero, because the spending is divided by it; international_rules_text returns
// earlier otherwise.
std::string team_part(const INTERNATIONAL_RULES& rules)
{
    std::string text;
    // Both amounts are 32-bit, so the sum is taken in 64 bits to keep it from overflowing.
    const int64_t total = int64_t(rules.spent) + rules.pending;
    if (total > 0) {
        std::string spending = SPENDING;
        replace_first(&spending, "%n", rules.team_link);
        replace_first(&spending, "%t", money(rules.spent));
        replace_first(&spending, "%p", money(rules.pending));
        replace_first(&spending, "%o", money(total));
        // The share is rounded to a whole percent: 900,000 of a 1,200,000 cap gives 75.
        replace_first(&spending, "%z", std::to_string(std::llround(double(total) / rules.cap * 100.0)));
        text += spending + "\n";
    }
    std::string restriction = NO_PENALTY;
    // The limit is rounded to whole money so that the floating-point product can't shift it. For a
    // cap of 1,200,000 the lowest limit is 1,260,000: spending exactly that brings no restriction,
    // one more does.
    for (const PENALTY& penalty : PENALTIES)
        if (rules.spent_last_year > std::llround(rules.cap * penalty.share)) {
            restriction = penalty.text;
            break;
        }
    // All four tokens are tried whichever text was chosen; NO_PENALTY has none of them and stays
    // as it is.
    replace_first(&restriction, "%s", money(rules.spent_last_year));
    replace_first(&restriction, "%c", money(rules.cap));
    // Whole-number divisions: a cap of 1,200,000 gives 200,000 here and 100,000 for the twelfth
    // below.
    replace_first(&restriction, "%b", money(rules.cap / 6));
    replace_first(&restriction, "%d", money(rules.cap / 12));
    return text + restriction + "\n\n";
}

}  // namespace

std::string international_rules_text(const INTERNATIONAL_RULES& rules)
{
    if (rules.market_empty) {
        // Creation switched off takes precedence over a known date, so next_publication is not
        // looked at then.
        if (!rules.creation_on)
            return "The creation of international amateur free agents is disabled in the league setup (options tab)!";
        return std::string("There are currently no international amateur free agents on the market. ") +
               (rules.next_publication.empty()
                    ? " The next batch of available players will be published next year."
                    : " The next batch of available players will be published on " + rules.next_publication + ".");
    }
    std::string text = std::string(INTRO) + "\n\n";
    // Without a cap neither the club's standing nor the pool rules have a meaning, so the
    // introduction stands alone.
    if (rules.cap <= 0)
        return text;
    // An empty link stands for a user without a club and drops the club's part; the general rules
    // still follow.
    if (!rules.team_link.empty())
        text += team_part(rules);
    std::string pool = RULES;
    replace_first(&pool, "%c", money(rules.cap));
    replace_every(&pool, "%b", money(rules.cap / 6));
    replace_every(&pool, "%d", money(rules.cap / 12));
    return text + pool;
}

bool is_recent_international_signing(const LEAGUE_TRANS& line, const CALENDAR_DATE& today)
{
    // The comparison is strict: a signing 119 days old counts, one 120 days old does not.
    return line.type == INTERNATIONAL_SIGNING && today.days_since(line.date) < RECENT_DAYS;
}
