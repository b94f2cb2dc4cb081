// The one road of a narration event: the scorer's log line, then, for a
// game someone reads, the broadcast operation of the event or its short
// log-style line.

#include "model/game/game.h"
#include "model/narration/narration.h"
#include "model/text/text_engine.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t FIRST_EVENT = 1000;
constexpr int32_t LAST_EVENT = 1038;
constexpr int32_t EVENT_SIDE_RETIRED = 1033;
constexpr int32_t LAST_LOG_KIND = 36;
constexpr const char* COMMENTARY_SEPARATOR = "-----------";

// The broadcast operation of each event, by event - 1000.
const char* const OPERATIONS[] = {
    "narrate_called_strike",       "narrate_swinging_strike",  "narrate_ball",
    "narrate_foul_ball",           "narrate_strikeout",        "narrate_walk",
    "narrate_catcher_interference", "narrate_hit_by_pitch",    "narrate_single",
    "narrate_double",              "narrate_batter_reaches_second", "narrate_triple",
    "narrate_home_run",            "narrate_ground_out",       "narrate_fly_out",
    "narrate_double_play",         "narrate_triple_play",      "narrate_error",
    "narrate_runner_advance",      "narrate_runner_takes_off", "narrate_extra_base_result",
    "narrate_stolen_base",         "narrate_balk",             "narrate_wild_pitch",
    "narrate_passed_ball",         "narrate_pitcher_pickoff",  "narrate_catcher_pickoff",
    "narrate_strikeout_walk_bunt", "narrate_batter_up",        "narrate_pitching_change",
    "describe_new_fielder",        "narrate_welcome",          "narrate_game_over",
    nullptr,                       nullptr,                    "narrate_batting_result",
    "narrate_unusual_play",        "narrate_game_record",      "narrate_season_record",
};
static_assert(sizeof(OPERATIONS) / sizeof(OPERATIONS[0]) == LAST_EVENT - FIRST_EVENT + 1, "one per event");

// The frame of texts a step tells without an event: the commentary dump's
// separator before, the Short-PbP mark around, and the play's lines closed
// after a dump. For a game someone reads.
template <class TELL>
void frame_step_texts(GAME& game, TELL tell)
{
    const bool dump = narration_settings.dump_commentary;
    if (dump)
        game.dump_commentary_line(COMMENTARY_SEPARATOR);
    const bool short_pbp = narration_settings.short_pbp;
    if (short_pbp)
        game.short_pbp_text = 1;
    tell();
    if (short_pbp)
        game.short_pbp_text = 0;
    if (dump)
        game.end_current_play();
}

}  // namespace

void GAME::narrate_play(int32_t event, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5)
{
    // A game that neither logs nor narrates only keeps its inning's runs.
    if (!(write_log | narration_on) && event != EVENT_SIDE_RETIRED)
        return;
    if (event < FIRST_EVENT || event > LAST_EVENT)
        return;
    const int32_t kind = event - FIRST_EVENT;
    // The end-of-inning texts see the runs of the play that ended it.
    if (event == EVENT_SIDE_RETIRED)
        inning_runs = static_cast<int16_t>(inning_runs + scored_runner_count);
    const bool announcement = event >= 1028 && event <= 1031;
    if (write_log && !announcement && kind <= LAST_LOG_KIND)
        add_log_line(kind, v1, v2, v3, v4, v5);
    if (!narration_on)
        return;
    const bool dump = narration_settings.dump_commentary;
    if (dump)
        dump_commentary_line(COMMENTARY_SEPARATOR);
    // The details as the broadcast operations read them: the first value
    // is detail 5, the rest follow from detail 1.
    const int32_t details[6] = {0, v2, v3, v4, v5, v1};
    if (narration_settings.short_pbp) {
        short_pbp_text = 1;
        if (event >= 1028 && event <= 1035)
            narrate_broadcast(event, details);
        else if (kind <= LAST_LOG_KIND)
            add_log_line(kind, v1, v2, v3, v4, v5);
        short_pbp_text = 0;
    } else {
        narrate_broadcast(event, details);
    }
    if (dump)
        end_current_play();
}

void GAME::narrate_step(void (GAME::*narrate)())
{
    if (!narration_on)
        return;
    frame_step_texts(*this, [this, narrate]() { (this->*narrate)(); });
}

void GAME::narrate_steal_step(int32_t kind)
{
    // Unread, the call still stops a runner who held from going later.
    if (!narration_on) {
        narrate_stolen_base(kind, 0, 0);
        return;
    }
    frame_step_texts(*this, [this, kind]() { narrate_stolen_base(kind, 0, 0); });
}

void GAME::narrate_broadcast(int32_t event, const int32_t* details)
{
    switch (event) {
    case EVENT_SIDE_RETIRED:
        if (game_would_end()) {
            narrate_game_over();
            narrate_championship();
        } else {
            narrate_end_of_half_inning();
        }
        return;
    case 1034:
        return;
    case 1026:
        // Only the throw that catches or misses nobody at first is told.
        if (details[1] != 0)
            return;
        break;
    default:
        break;
    }
    switch (event) {
    case 1000: narrate_called_strike(); return;
    case 1001: narrate_swinging_strike(); return;
    case 1002: narrate_ball(); return;
    case 1003: narrate_foul_ball(details[1]); return;
    case 1004: narrate_strikeout(details[1]); return;
    case 1005: narrate_walk(details[1]); return;
    case 1006: narrate_catcher_interference(); return;
    case 1007: narrate_hit_by_pitch(details[1]); return;
    case 1008: narrate_single(details[1]); return;
    case 1009: narrate_double(details[1]); return;
    case 1010: narrate_batter_reaches_second(details[1] == 1); return;
    case 1011: narrate_triple(); return;
    case 1012: narrate_home_run(details[1], details[2]); return;
    // The ground-out handlers give the kind first, then the target base,
    // whether the runner is safe and the tag variant.
    case 1013: narrate_ground_out(details[5], details[1], details[2], details[3]); return;
    case 1014: narrate_fly_out(); return;
    // The double-play handlers give the runner's base first, then the
    // type; a runner doubled off after a catch says whether he got back,
    // a ground-ball double play whether the relay was late and whether a
    // slide broke it up.
    case 1015:
        if (details[1] == 0 || details[1] == 1)
            narrate_double_play(details[5], details[2], 0, 0, details[1]);
        else
            narrate_double_play(details[5], 0, details[4], details[3], details[1]);
        return;
    case 1016: narrate_triple_play(details[1], details[5]); return;
    case 1017: narrate_error(details[5], details[1], details[2], details[3]); return;
    case 1018: narrate_runner_advance(details[1], details[5]); return;
    case 1019: narrate_runner_takes_off(details[5], details[1]); return;
    case 1020: narrate_extra_base_result(details[1], details[5], details[2], details[3]); return;
    case 1021: narrate_stolen_base(details[1], details[5], details[2]); return;
    case 1022: narrate_balk(); return;
    case 1023: narrate_wild_pitch(); return;
    case 1024: narrate_passed_ball(); return;
    case 1025: narrate_pitcher_pickoff(details[5], details[1]); return;
    case 1026: narrate_catcher_pickoff(details[5], details[1]); return;
    case 1027: narrate_strikeout_walk_bunt(details[1], details[5], details[2]); return;
    case 1028: narrate_batter_up(details[1]); return;
    case 1029: narrate_pitching_change(); return;
    case 1030: {
        // The broadcast shows the text it asked for.
        const char* text = describe_new_fielder(details[1]);
        if (text[0])
            add_text(text);
        return;
    }
    case 1031: narrate_welcome(); return;
    case 1032: narrate_game_over(); return;
    case 1035: narrate_batting_result(details[1]); return;
    case 1036: narrate_unusual_play(details[1], details[5]); return;
    case 1037: narrate_game_record(details[5], details[1], details[2], details[3], details[4]); return;
    case 1038: narrate_season_record(details[5], details[1], details[2], details[3], details[4]); return;
    default: break;
    }
    if (const char* operation = OPERATIONS[event - FIRST_EVENT])
        narrate_least(operation, event);
}

void GAME::narrate_least(const char*, int32_t event)
{
    if (!narration_on)
        return;
    const char* text = text_engine ? text_engine->get_category_text(event, this, OBJECT_KIND_GAME).c_str() : nullptr;
    if (text && text[0]) {
        add_text(text);
        return;
    }
    // The least text engine: the category's number.
    KELM_STRING least("C");
    least.append(int_to_text(event));
    add_text(least.c_str());
}
