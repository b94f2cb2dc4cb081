#include "model/mail/trade_letters.h"

TRADE_LETTER_OBSERVER trade_letter_observer = nullptr;

void compose_trade_reaction(TEAM* proposing, TEAM* answering, TRADE* trade, int32_t code)
{
    if (trade_letter_observer)
        trade_letter_observer(proposing, answering, trade, code);
}
