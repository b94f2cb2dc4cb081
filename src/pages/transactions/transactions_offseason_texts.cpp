/*
 * Turns one offseason move or one win-loss record into display text, matching the move against a
 * fixed table in which each row has separate wording for players gained and lost.
 */
#include "pages/transactions/transactions_offseason_texts.h"

#include "model/database/database.h"
#include "model/team/team_offseason_summary.h"
#include "platform/number_texts.h"

namespace {

// The ways between two clubs name the other club in parentheses.
struct VIA_TEXT {
    uint8_t move;
    const char* added;  // null: not a way in
    const char* lost;   // null: not a way out
    bool names_club;
};
constexpr VIA_TEXT VIA_TEXTS[] = {
    {OFFSEASON_MOVE_SIGNING, "FA signing", nullptr, false},
    {OFFSEASON_MOVE_INTERNATIONAL, "Int. FA signing", nullptr, false},
    {OFFSEASON_MOVE_TRADE, "Trade", "Trade", true},
    {OFFSEASON_MOVE_WAIVER_CLAIM, "Waiver pick", "Waiver pick", true},
    {OFFSEASON_MOVE_RULE5, "Rule 5 Draft", "Rule 5 Draft", true},
    {OFFSEASON_MOVE_EXPANSION, "Expansion draft", "Expansion draft", true},
    {OFFSEASON_MOVE_LOST_TO_FREE_AGENCY, nullptr, "Free agency", false},
    {OFFSEASON_MOVE_RETIREMENT, nullptr, "Retired", false},
    {OFFSEASON_MOVE_RELEASE, nullptr, "Released", false},
};

}  // namespace

std::string offseason_via_text(const OFFSEASON_ROW& row, bool added)
{
    // The row must match the move and also have text for the asked side. A release asked about as
    // an addition matches its row but finds null there, so the loop runs out and gives "-".
    for (const VIA_TEXT& via : VIA_TEXTS) {
        const char* text = added ? via.added : via.lost;
        if (via.move != row.move || !text)
            continue;
        if (!via.names_club)
            return text;
        // The other club is looked up only for ways that name one, so other_team_id has no effect
        // on a signing or a retirement.
        return std::string(text) + " (" + DATABASE::get_team_abbreviation(row.other_team_id, current_database) + ")";
    }
    return "-";
}

std::string offseason_record_text(int32_t wins, int32_t losses, double pct)
{
    // With 85, 77 and 85/162 = 0.5247, three decimals give "85-77, .525"; pct comes from the
    // caller and is not worked out from the wins and losses.
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + average_text(pct, 3);
}
