#include "model/pictures/baseball_cards.h"

bool create_bb_card(int32_t, PLAYER*, const char*, const char*, int32_t)
{
    return false;
}

bool create_hall_of_fame_picture(PLAYER*, int32_t)
{
    return false;
}

int32_t count_baseball_cards(const PLAYER&)
{
    return 0;
}
