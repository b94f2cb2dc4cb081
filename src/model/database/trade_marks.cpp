/*
 * Sets ai_offer to zero on each trade in the list, skipping empty slots.
 */
#include "model/contracts/trade.h"
#include "model/database/database.h"

void DATABASE::clear_ai_trade_marks()
{
    for (int32_t i = 0; i < trades.count; i++) {
        TRADE* trade = static_cast<TRADE*>(trades.get(i));
        if (trade)
            trade->ai_offer = 0;
    }
}
