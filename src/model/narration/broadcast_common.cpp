// The shared tools of the broadcast operations, and the category texts they
// ask the text database for.

#include "model/game/game.h"
#include "model/narration/broadcast.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/utility_functions.h"

namespace broadcast {

int32_t draw(int32_t n)
{
    return rand_1_to_n(n);
}

bool percent_below(int32_t chance)
{
    return percent_chance(chance);
}

bool coin()
{
    return rand_coin_flip();
}

const char* pick(const char* const* pool, int32_t size)
{
    // draw counts from 1, so one is taken off to reach the first entry: a pool of 4 uses indexes 0
    // to 3.
    return pool[draw(size) - 1];
}

// Every call searches from the start of the text again, and a null value goes in as empty text.
void put(KELM_STRING& text, const char* token, const char* value)
{
    int32_t position = 0;
    text.replace_next(token, value ? value : "", &position);
}

void put_int(KELM_STRING& text, const char* token, int32_t value)
{
    put(text, token, int_to_text(value));
}

const char* last_name(const PLAYER* player)
{
    return player ? player->get_last_name().c_str() : "";
}

const char* full_name(const PLAYER* player)
{
    return player ? player->get_full_name(false).c_str() : "";
}

const char* team_name(const TEAM* team)
{
    return team ? team->name.c_str() : "";
}

const char* team_nickname(const TEAM* team)
{
    return team ? team->nickname.c_str() : "";
}

// The range test comes before the unsigned cast and keeps negative values out of it: 20 gives a
// word, 21 and -1 give figures.
const char* number_word(int32_t value)
{
    // Words up to twenty, as a broadcaster says them; figures above.
    if (value >= 0 && value <= 20)
        return UTILITY_FUNCTIONS::get_number_string(uint32_t(value));
    return int_to_text(value);
}

}  // namespace broadcast

// Hands the text engine this game and, when there is one, the player as a second object. A null
// player is allowed and takes the shorter call.
void GAME::say_category(int32_t category, PLAYER* player)
{
    if (!narration_on)
        return;
    const char* text = nullptr;
    if (text_engine)
        text = (player ? text_engine->get_category_text(category, this, OBJECT_KIND_GAME, player, OBJECT_KIND_PERSON)
                       : text_engine->get_category_text(category, this, OBJECT_KIND_GAME))
                   .c_str();
    if (text && text[0]) {
        add_text(text);
        return;
    }
    // Without an engine, or with an empty text, the play still gets a line that shows which
    // category was wanted: 195 becomes "C195".
    KELM_STRING least("C");
    least.append(int_to_text(category));
    add_text(least.c_str());
}
