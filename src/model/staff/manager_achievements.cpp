// The achievements a human manager collects: their names and medals, and
// the award with the notice of a first one.

#include <cstdint>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"

namespace {

// A row does not carry its kind number: its place in KINDS gives it. Inserting or moving a row
// would therefore renumber the rows after it and change the meaning of kinds that managers already
// hold.
struct KIND {
    const char* name;
    int32_t medal;  // 0 bronze, 1 silver, 2 gold
};

// Kinds 1..63 in order.
constexpr KIND KINDS[ACHIEVEMENT_KINDS] = {
    {"Hit Machine", 0},
    {"Hit Machine", 1},
    {"Hit Machine", 2},
    {"Slugger", 0},
    {"Slugger", 1},
    {"Slugger", 2},
    {"Crossing the Plate", 0},
    {"Crossing the Plate", 1},
    {"Crossing the Plate", 2},
    {"Drive'em In", 0},
    {"Drive'em In", 1},
    {"Drive'em In", 2},
    {"3 Strikes", 0},
    {"3 Strikes", 1},
    {"3 Strikes", 2},
    {"Walk-Off", 0},
    {"Walk-Off Grand Slam", 1},
    {"The Cycle", 1},
    {"1-2-3, Struck out the Side", 0},
    {"Putting up Zeros", 0},
    {"Domination", 1},
    {"Perfection", 2},
    {"Team Effort", 0},
    {"Team Effort", 1},
    {"Team Effort", 2},
    {"Slugfest", 0},
    {"Slugfest", 1},
    {"Slugfest", 2},
    {"Shutting Them Down", 0},
    {"Shutting Them Down", 1},
    {"Shutting Them Down", 2},
    {"Batting Around", 0},
    {"Batter of the Month", 0},
    {"Pitcher of the Month", 0},
    {"Rookie of the Month", 0},
    {"Batter of the Year", 1},
    {"Pitcher of the Year", 1},
    {"Rookie of the Year", 1},
    {"Fielder of the Year", 1},
    {"Hitting Triple Crown", 2},
    {"Pitching Triple Crown", 2},
    {"Batting Champion", 1},
    {"Home Run Champion", 1},
    {"Most Pitching Wins", 1},
    {"ERA Crown", 1},
    {"Traded for an All-Star", 0},
    {"Traded for Player of the Year", 1},
    {"On a Roll", 0},
    {"On a Roll", 1},
    {"On a Roll", 2},
    {"Going to the Play-Offs", 0},
    {"The Sweep", 0},
    {"Reached the Finals", 0},
    {"Winning It All", 1},
    {"Sweeping the Finals", 2},
    {"Moneyball Award", 2},
    {"Manager of the Year", 1},
    {"Milestone Win", 0},
    {"Milestone Win", 1},
    {"Milestone Win", 2},
    {"Season Over - Well Done", 0},
    {"Season Over - Well Done", 1},
    {"Season Over - Well Done", 2},
};

bool is_kind(int32_t kind)
{
    return kind >= 1 && kind <= ACHIEVEMENT_KINDS;
}

}  // namespace

// Kind 1 reads row 0 and kind 63 reads row 62. A kind outside the range gives a single space
// instead of null, so the result can be used as a string without a check.
const char* ACHIEVEMENT::get_name(int32_t kind)
{
    return is_kind(kind) ? KINDS[kind - 1].name : " ";
}

// An unknown kind gives 0, which is also bronze; the medal alone does not tell the two apart, but
// the name does.
int32_t ACHIEVEMENT::get_medal(int32_t kind)
{
    return is_kind(kind) ? KINDS[kind - 1].medal : 0;
}

// Keeps one entry per kind: a repeat updates the held entry in place and returns, so only a first
// award reaches the notice at the end.
void HUMAN_MANAGER::award_achievement(int32_t kind, const char* text)
{
    if (!text)
        text = "";
    // Without a database or world the award still goes through, with the date as its constructor
    // leaves it.
    CALENDAR_DATE now;
    if (current_database && current_database->world)
        now = current_database->world->current_date;
    for (int32_t i = 0; i < achievements.count; ++i) {
        auto* held = static_cast<ACHIEVEMENT*>(achievements.get(i));
        if (held && held->kind == kind) {
            ++held->count;
            // first_date stays as it was, while last_date and text follow the latest award.
            held->last_date = now;
            held->text = text;
            return;
        }
    }
    // last_date is not touched here, so it stays unset until the kind is won a second time.
    auto* won = new ACHIEVEMENT;
    won->kind = kind;
    won->count = 1;
    won->first_date = now;
    won->text = text;
    // If the list refuses the entry it is still ours to delete, and the early return keeps a
    // notice from appearing for an award that was not kept.
    if (!achievements.add(won)) {
        delete won;
        return;
    }
    // The user at the screen hears of his own first awards on the next frame
    // unless he switched their notices off; the notice names, it links nothing.
    if (current_database && current_database->active_human_manager == this && notify_achievements) {
        // The marks are stripped from a copy, because the entry keeps the text with its links.
        KELM_STRING plain(text);
        remove_link_marks(&plain);
        set_achievement_notice(kind, plain.c_str());
    }
}
