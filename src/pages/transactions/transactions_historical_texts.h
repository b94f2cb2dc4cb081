#pragma once
// The names of a historical league's replayed transactions: their kinds
// and the results of their execution.

#include <cstdint>

// "Free Agent Signing" .. "Returned Rule 5 Pick"; "Unknown" for a kind
// beyond the table.
const char* historical_transaction_type_text(uint8_t type);
// "Executed OK" .. "Player already retired"; empty before the execution
// (0) and for a code beyond the table.
const char* historical_transaction_status_text(uint8_t status);
