// The draft views' words and screen-free rules (see draft_view_texts.h).

#include "pages/admin/draft_view_texts.h"

#include <cstdio>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/transactions/draft.h"
#include "platform/calendar_date.h"
#include "platform/date_texts.h"
#include "platform/position_and_ordinal_texts.h"

namespace {

// Turns dates, player fields and draft state into the strings and yes/no answers the views show,
// without making or reading a widget. Most functions work from their arguments alone and can be
// called in any order. The three rule lists differ: they share make_items, are built on the first
// call and are handed out by reference afterwards. Their entries point into strings kept beside
// them, so the strings must stay unchanged for as long as the entries are used.
constexpr int32_t DESIGNATED_HITTER = 10;
constexpr int32_t PITCHER = 1;
constexpr int32_t LAST_SLOT_BONUS_ROUND = 5;

// Texts made once: the list items point into them.
std::vector<WM_LIST_ITEM> make_items(std::vector<std::string>* texts, const char* none, const char* one,
                                     const char* many, int32_t last)
{
    texts->push_back(none);
    texts->push_back(std::string("1") + one);
    for (int32_t n = 2; n <= last; ++n)
        texts->push_back(std::to_string(n) + many);
    // The pointers are taken only after the last text is in, because a push_back that grows the
    // vector may move the strings and leave earlier pointers dangling.
    std::vector<WM_LIST_ITEM> items;
    // The index doubles as the entry's value: with last = 6 there are seven entries, and value 0
    // is the "none" text.
    for (size_t i = 0; i < texts->size(); ++i)
        items.push_back({(*texts)[i].c_str(), int32_t(i)});
    return items;
}

}  // namespace

int32_t days_since_birthday(const CALENDAR_DATE& birth, const CALENDAR_DATE& today)
{
    int32_t days = today.get_day_of_year() - birth.get_day_of_year();
    // One day before the birthday the difference is -1, which becomes 364.
    if (days < 0)
        days += 365;
    return days;
}

std::string draftee_birth_text(const CALENDAR_DATE& birth, int32_t age, const CALENDAR_DATE& today)
{
    const int32_t days = days_since_birthday(birth, today);
    std::string text = date_text_from_parts(birth.month, birth.day, birth.year).c_str();
    text += " - " + std::to_string(age) + " years, " + std::to_string(days) + " day";
    if (days >= 2)
        text += "s";
    return text;
}

const char* pick_box_message(bool finished, bool commissioner, bool own_pick)
{
    // Tested first, so a finished draft hides the drop prompt from the commissioner too.
    if (finished)
        return "The Draft is finished!";
    if (commissioner || own_pick)
        return "DRAG & DROP A PLAYER HERE";
    return "Not your turn!";
}

bool offers_slot_bonus_pick(const DRAFT& draft, const LEAGUE& league, const PLAYER& player)
{
    return draft.draft_type == DRAFT_TYPE_FIRST_YEAR && league.rules_financials && league.advanced_draftee_signing &&
           player.amateur_value >= 1 && draft.current_round <= LAST_SLOT_BONUS_ROUND;
}

int32_t draftee_position(const PLAYER& player)
{
    // Roles and positions are looked up in the same name table, so one number serves for both:
    // position 1 with role 13 gives 13, position 9 gives 9.
    return player.position == PITCHER ? player.role : player.position;
}

const char* draftee_position_text(const PLAYER& player)
{
    const int32_t position = draftee_position(player);
    return position == DESIGNATED_HITTER ? "DH" : position_full_text(position);
}

std::string protected_count_text(int32_t protected_players, int32_t maximum)
{
    return std::to_string(protected_players) + " players protected. Maximum is " + std::to_string(maximum) + "!";
}

const std::vector<WM_LIST_ITEM>& protected_players_items()
{
    // Declared before the items that point into it, and so destroyed after them.
    static std::vector<std::string> texts;
    static const std::vector<WM_LIST_ITEM> items = make_items(&texts, "No Players", " Player", " Players", 60);
    return items;
}

const std::vector<WM_LIST_ITEM>& auto_protect_items()
{
    static std::vector<std::string> texts;
    static const std::vector<WM_LIST_ITEM> items = make_items(&texts, "No Auto-Protect", " Year", " Years", 6);
    return items;
}

const std::vector<WM_LIST_ITEM>& pick_limit_items()
{
    static std::vector<std::string> texts;
    static const std::vector<WM_LIST_ITEM> items =
        make_items(&texts, "No Limit", " picked Player", " picked Players", 25);
    return items;
}
