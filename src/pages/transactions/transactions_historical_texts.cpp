/*
 * Turns the one-byte kind and result codes of a replayed transaction into fixed display texts.
 * Each code is the index into its table, and a bounds check ahead of the read gives unlisted codes
 * a fallback text.
 */
#include "pages/transactions/transactions_historical_texts.h"

#include <iterator>

namespace {

// The order is the meaning: code 4 reads "Trade", so an entry inserted in the middle would rename
// all the kinds after it.
constexpr const char* TYPE_NAMES[] = {
    "Free Agent Signing", "Granted Free Agency", "Obtained",    "Returned",
    "Trade",              "Trade Returned",      "Expansion Draft Pick", "Released",
    "Retired",            "Waiver Pick",         "Returned Waiver Pick", "Rule 5 Draft Pick",
    "Returned Rule 5 Pick",
};
constexpr const char* STATUS_NAMES[] = {
    "",          "Executed OK", "Player not found", "Error destination team", "Error original team",
    "Error with execution", "Player already retired",
};

}  // namespace

const char* historical_transaction_type_text(uint8_t type)
{
    return type < std::size(TYPE_NAMES) ? TYPE_NAMES[type] : "Unknown";
}

const char* historical_transaction_status_text(uint8_t status)
{
    return status < std::size(STATUS_NAMES) ? STATUS_NAMES[status] : "";
}
