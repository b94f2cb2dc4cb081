#pragma once
// Baseball card pictures of players' honours.

#include <cstdint>

class PLAYER;

// Least version: builds the card of the year for the player with the title,
// saved under a file name made with file_part. Makes no card and returns
// false; the card pictures come with the picture renderer.
bool create_bb_card(int32_t year, PLAYER* player, const char* title, const char* file_part, int32_t card_key);

// Least version: the number of cards made of the player; the card
// pictures come with the picture renderer, so none is made yet and the
// count is 0.
int32_t count_baseball_cards(const PLAYER& player);

// Least version: the player's Hall of Fame card of the induction year, with
// his portrait; makes no card and returns false.
bool create_hall_of_fame_picture(PLAYER* player, int32_t year);
