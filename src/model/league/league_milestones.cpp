// A league's list of its players' accomplishments: single-game feats,
// outstanding seasons, triple crowns, career milestones and streaks.

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_accomplishment.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"

namespace {

// Types 1 to 3 lie below this and earn the small morale gain; from 4 on it is the large one.
constexpr uint8_t ACCOMPLISHMENT_CYCLE = 4;
constexpr int16_t SMALL_FEAT_MORALE = 50;
constexpr int16_t FEAT_MORALE = 150;

// In the patterns %l stands for the league's name and %m for the ordinal. Null means that the type
// writes no history line.
const char* history_template(uint8_t type)
{
    switch (type) {
    case 9: return "Wins the %l triple-crown!!";
    case 10: return "Collects his %m career %l hit!";
    case 11: return "Hits his %m career %l home run!";
    case 12: return "Collects his %m career %l RBI!";
    case 13: return "Scores his %m career %l run!";
    case 14: return "Earns his %m career %l victory!";
    case 15: return "Collects his %m career %l strikeout!";
    case 16: return "Earns his %m career %l save!";
    default: return nullptr;
    }
}

// One pass over the template: the league's name may hold "%m" without
// being rewritten.
void fill_history_text(KELM_STRING* text, const char* pattern, const char* league_name, const char* ordinal)
{
    // Each mark is replaced once; a second one of the same kind would be copied as plain text.
    bool league_done = false;
    bool ordinal_done = false;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'l' && !league_done) {
            text->append(league_name);
            league_done = true;
            ++p;
        } else if (p[0] == '%' && p[1] == 'm' && !ordinal_done) {
            text->append(ordinal);
            ordinal_done = true;
            ++p;
        } else {
            // append takes a C string, so the single character gets its own terminator. A '%' at
            // the very end also lands here, as p[1] is then the closing zero.
            const char one[2] = {*p, 0};
            text->append(one);
        }
    }
}

}  // namespace

// Adds an entry to the league's list, then raises the player's morale and, for some types, writes
// his history. A ghost player gets none of this. When no player is found, the entry is still added
// but the rest is skipped.
void LEAGUE::record_career_milestone(int32_t player_id, uint8_t type, int32_t team_id, int16_t year, int16_t value,
                                     int16_t value_2, int16_t value_3, int16_t value_4, int16_t value_5)
{
    PLAYER* player = player_id > 0 && current_database ? current_database->get_player(player_id) : nullptr;
    if (player && player->is_ghost_player)
        return;
    auto* entry = new LEAGUE_ACCOMPLISHMENT;
    entry->player_id = player_id;
    entry->team_id = team_id;
    // Without a world the entry keeps the date it was constructed with.
    if (current_database && current_database->world)
        entry->date = current_database->world->current_date;
    entry->type = type;
    entry->season_year = year;
    entry->value = value;
    entry->value_2 = value_2;
    entry->value_3 = value_3;
    entry->value_4 = value_4;
    entry->value_5 = value_5;
    accomplishments.add(entry);
    if (!player)
        return;
    // The sum is computed as int, hence the cast back. A player at 0 has 50 after type 3 and 150
    // after type 4.
    player->morale_player_performance =
        static_cast<int16_t>(player->morale_player_performance + (type < ACCOMPLISHMENT_CYCLE ? SMALL_FEAT_MORALE
                                                                                              : FEAT_MORALE));
    player->is_changed = 1;
    const char* pattern = history_template(type);
    if (!pattern)
        return;
    KELM_STRING text;
    // Type 9 has no %m in its pattern, so its ordinal is not used. For type 11 and value 21 in the
    // Union League the text is "Hits his 21st career Union League home run!".
    fill_history_text(&text, pattern, name.c_str(), ordinal_text(value));
    player->add_history_line(text.c_str(), HISTORY_ACCOMPLISHMENT);
}
