// The trade screen's reaction, budget, description and weakness texts.

#include "pages/transactions/trade_screen_texts.h"

#include <cctype>
#include <cstdlib>

namespace {

// Builds the sentences of the trade screen from plain values and keeps no state between calls. A
// verdict becomes a reaction with a text and button flags; one refusal holds a "%n" that is filled
// in last. Budget sentences work the same way, with their tokens replaced by money texts. Item
// lists and weakness reports are instead put together with commas, and the last separating comma
// is then turned into " and".
const char* const AGREE = "Yes, I agree. This proposal works for us.";
const char* const THINK = "OK, I have to think about this. Please submit this offer officially, I'll answer shortly.";
const char* const CLOSE = "I cannot agree to this trade, but it's very close to being alright.";

// Reached only for verdicts of -2 and below, since trade_reaction answers the higher ones itself.
// The -7 text still carries its "%n" when it leaves here.
const char* refusal(int32_t verdict)
{
    switch (verdict) {
    case -2: return "That's not a fair deal, you have to offer us some more.";
    case -3:
        return "That's not a good deal for us. If that's the best you have to offer, I guess we don't have anything to "
               "talk about.";
    case -4: return "That's a very bad deal for us. I won't even bother discussing this";
    case -6: return "I am sorry, but I will not accept trades that include vastly overpaid veterans!";
    case -7: return "I am sorry, but unless you put an awesome offer on the table I will not trade %n!";
    case -8: return "I am sorry, but I will not accept trades that include players who will be free agents soon!";
    case -9: return "I am sorry, a player you offer does not match our league rules!";
    // -5, and a verdict no rule gives: the flattest no.
    default: return "You are kidding, right? I'd never accept this deal!";
    }
}

// The last comma that does not stand behind a digit becomes " and".
std::string and_for_last_comma(std::string text)
{
    for (size_t at = text.size(); at-- > 0;) {
        if (text[at] != ',')
            continue;
        // The cast keeps accented letters, which can be negative as plain char, within the range
        // isdigit accepts.
        if (at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])))
            continue;
        text.replace(at, 1, " and");
        break;
    }
    return text;
}

// Replaces the first occurrence only. A text without the token comes back as it was, so callers
// may try tokens that a sentence lacks.
std::string replace_token(std::string text, const char* token, const std::string& value)
{
    const size_t at = text.find(token);
    if (at != std::string::npos)
        text.replace(at, std::string(token).size(), value);
    return text;
}

std::string needs_text(const int32_t (&grades)[TEAM_POSITION_GRADES])
{
    struct SLOT {
        int32_t code;
        const char* where;
    };
    static const SLOT slots[] = {
        {2, " at catcher"},         {3, " at first base"},     {4, " at second base"},  {5, " at third base"},
        {6, " at shortstop"},       {7, " in left field"},     {8, " in center field"}, {9, " in right field"},
        {11, " in their rotation"}, {12, " in their bullpen"}, {13, " with their closer"},
    };
    std::string text;
    int32_t needs = 0;
    // Needs appear in the table's order; code 10 has no entry and is skipped whatever its grade.
    for (const SLOT& slot : slots) {
        const int32_t grade = grades[slot.code];
        if (grade >= 0)
            continue;
        text += needs++ == 0 ? "\n" : ",\n";
        text += grade == -1 ? "a slight weakness" : grade == -2 ? "a weakness" : "a gaping hole";
        text += slot.where;
    }
    if (needs == 0)
        return "no real weaknesses.";
    text += ".";
    if (needs < 2)
        return text;
    // Two needs or more mean at least one comma, and the table's words contain none, so rfind hits
    // the last separator. The line break after it stays.
    const size_t last = text.rfind(',');
    return text.replace(last, 1, " and");
}

}  // namespace

TRADE_REACTION trade_reaction(int32_t verdict, bool immediate, const std::string& untouchable_tag)
{
    TRADE_REACTION reaction;
    if (verdict >= 1) {
        reaction.text = AGREE;
        reaction.complete = true;
        reaction.cash_read_only = true;
        reaction.search_off = true;
        return reaction;
    }
    // True for 0, -1 and -2. An immediate answer to 0 or -1 takes it back below, while -2 stays
    // open to a submission either way.
    reaction.submit = verdict >= -2;
    if (verdict == 0 || verdict == -1) {
        if (!immediate) {
            reaction.text = THINK;
            return reaction;
        }
        reaction.submit = false;
        reaction.text = verdict == 0 ? AGREE : CLOSE;
        reaction.complete = verdict == 0;
        reaction.cash_read_only = verdict == 0;
        return reaction;
    }
    reaction.text = replace_token(refusal(verdict), "%n", untouchable_tag);
    return reaction;
}

std::string join_trade_items(const std::vector<std::string>& items)
{
    if (items.empty())
        return "nothing";
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i > 0 ? ", " : "") + items[i];
    // A single item has no separator, so a comma within its own words must not turn into " and".
    return items.size() >= 2 ? and_for_last_comma(text) : text;
}

std::string trade_budget_sentence(bool ours, int32_t before, int32_t after, TRADE_MONEY_TEXT money)
{
    std::string text;
    if (ours && after == before)
        text = " Our projected budget room of %ob is not touched by this deal.";
    else if (after == before)
        return "";
    else
        text = std::string(ours ? " Our" : " Their") + " projected budget room would " +
               (after < before ? "drop" : "improve") + " by %d to a total of %nb.";
    // The difference is taken in 64 bits: from -2,000,000,000 to 2,000,000,000 it is
    // 4,000,000,000, which is then capped at 2,147,483,647 to fit the money function.
    const int64_t change = std::llabs(int64_t(after) - int64_t(before));
    text = replace_token(text, "%d", money(int32_t(change > INT32_MAX ? INT32_MAX : change)));
    text = replace_token(text, "%ob", money(before));
    return replace_token(text, "%nb", money(after));
}

std::string trade_needs_report(const std::string& own_link, const int32_t (&own)[TEAM_POSITION_GRADES],
                               const std::string& partner_link, const int32_t (&partner)[TEAM_POSITION_GRADES])
{
    return "BREKKA reports that the " + own_link + " have " + needs_text(own) + "\n\nMeanwhile, the " + partner_link +
           " have " + needs_text(partner) + "\n \n \n \n ";
}
