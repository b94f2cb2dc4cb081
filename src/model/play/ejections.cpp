/*
 * Reads the world's suspension settings, draws against the frequency, and writes an ejection's
 * sentences into the game's ticker and notes. The settings are looked up in the current database
 * on each call, so they follow a change of world. Without a database or a world, suspensions are
 * off and the frequency is 0.
 */
#include "model/play/ejections.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/text_tokens.h"

namespace {

const WORLD* game_world()
{
    return current_database ? current_database->world : nullptr;
}

}  // namespace

bool suspensions_enabled()
{
    const WORLD* world = game_world();
    return world && world->settings.suspensions_enabled;
}

int32_t suspension_frequency()
{
    const WORLD* world = game_world();
    return world ? std::clamp(world->settings.suspension_frequency, -2, 2) : 0;
}

bool suspension_draw_succeeds(int32_t n)
{
    // At frequency 0 the limit is 100, so n = 200 succeeds on 1..99; at -2 the limit is 20, and at
    // 2 an n below 180 cannot fail.
    return rand_1_to_n(n) < 40 * suspension_frequency() + 100;
}

void add_ejection_ticker_event(GAME& game, int side, const PLAYER* player, const char* ending)
{
    const WORLD* world = game_world();
    if (!player || (game.auto_play && !(world && world->rts_running)))
        return;
    KELM_STRING text(player->get_full_name(false).c_str());
    text.append(ending);
    game.add_ticker_event(side, text.c_str());
}

void add_ejection_note(GAME& game, const char* pattern, const PLAYER* n, const PLAYER* m)
{
    KELM_STRING inning;
    inning.append(ordinal_text(game.scheduled_game ? game.scheduled_game->innings : 1));
    const TEXT_TOKEN tokens[] = {{"n", n ? n->get_full_name(false).c_str() : ""},
                                 {"m", m ? m->get_full_name(false).c_str() : ""},
                                 {"i", inning.c_str()}};
    KELM_STRING sentence;
    fill_text_tokens(&sentence, pattern, tokens, 3);
    game.game_notes.append(sentence.c_str());
}
