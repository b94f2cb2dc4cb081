// The player strategy tables: each row a setting of the model's player
// strategy options, the tendencies offered by name at their ends.

#include "pages/team/team_player_strategy_form.h"

#include <string>

#include "model/codes.h"
#include "model/player/player.h"
#include "model/player/player_strategy_options.h"
#include "pages/team/team_page.h"
#include "platform/position_and_ordinal_texts.h"

namespace {

// Both tables read through this one getter and write through write_option, so a row is told apart
// only by the option number it carries, which is cast back to PLAYER_STRATEGY_OPTION here. A form
// without a player passes its null on to the model's function as it is.
OPTION_VALUE read_option(const PLAYER_STRATEGY_FORM& form, int32_t option)
{
    return OPTION_VALUE{static_cast<int32_t>(get_player_strategy_option(form.player, PLAYER_STRATEGY_OPTION(option)))};
}

OPTION_REPORT write_option(const PLAYER_STRATEGY_FORM& form, int32_t option, const OPTION_VALUE& value)
{
    // The failure text is picked by whether there is a player, before the setter's result is
    // known. Both texts say that nothing was changed, so they hold only while
    // set_player_strategy_option refuses a value without storing any part of it.
    return option_report(
        set_player_strategy_option(form.player, PLAYER_STRATEGY_OPTION(option), option_value_number(value)),
        form.player ? "That value is not one this setting takes; nothing was changed."
                    : "No player is chosen; nothing was changed.");
}

// The texts are labels only; the 0 or 1 beside them is what read_option and write_option exchange
// with the model, so reordering the entries is harmless but renumbering them is not.
void modes(const PLAYER_STRATEGY_FORM&, OPTION_CHOICES* out)
{
    *out = {{"Adjust to Team Strategy Settings", 0}, {"Override Team Strategy Settings", 1}};
}

// The tendency's slider: its range, the ends named as the view says them.
void tendencies(const char* lowest, const char* highest, OPTION_CHOICES* out)
{
    *out = {{lowest, PLAYER_TENDENCY_LOWEST}, {highest, PLAYER_TENDENCY_HIGHEST}};
}
// The form goes unused because the ends are the same for every player, but the parameter has to
// stay for the function to fit the choices pointer of a row.
void frequencies(const PLAYER_STRATEGY_FORM&, OPTION_CHOICES* out)
{
    tendencies("Never", "Frequently", out);
}
void aggression(const PLAYER_STRATEGY_FORM&, OPTION_CHOICES* out)
{
    tendencies("Conservative", "Aggressive", out);
}
// The lowest value is the quick end, so a higher number means a pitcher is left in longer.
void hooks(const PLAYER_STRATEGY_FORM&, OPTION_CHOICES* out)
{
    tendencies("Quick", "Slow", out);
}

// A pitcher is forced to a pitching role, anyone else to a field position
// or the designated hitter.
void forced_positions(const PLAYER_STRATEGY_FORM& form, OPTION_CHOICES* out)
{
    // The other builders assign the whole list, while this one appends, so it counts on receiving
    // an empty list. The value 0 stands for no forced position.
    out->push_back(OPTION_CHOICE{"None", 0});
    // Without a player this is false, and the list falls back to the field positions.
    const bool pitcher = form.player && form.player->position == POSITION_PITCHER;
    // One option stores either kind of code, and position_full_text names both. The loop needs
    // each range to be consecutive and in ascending order, ends included.
    const int32_t first = pitcher ? ROLE_STARTER : POSITION_CATCHER;
    const int32_t last = pitcher ? ROLE_CLOSER : POSITION_DH;
    for (int32_t position = first; position <= last; ++position)
        out->push_back(OPTION_CHOICE{position_full_text(position), position});
}

// Only the common fields can be given here. A row that also needs live or rebuild sets it on the
// result, as live_number does, or is written out in full, as the forced position is. A slider or
// list passes its choices function; checks and numbers leave it null.
constexpr PLAYER_STRATEGY_ROW row(int32_t code, const char* label, OPTION_KIND kind, PLAYER_STRATEGY_OPTION option,
                                  void (*choices)(const PLAYER_STRATEGY_FORM&, OPTION_CHOICES*) = nullptr,
                                  const char* section = nullptr)
{
    return {.code = code,
            .label = label,
            .kind = kind,
            .option = option,
            .get = read_option,
            .set = write_option,
            .may = OPTION_MAY::CONTROL_TEAM,
            .choices = choices,
            .section = section};
}

// The pitch count and the bench days take effect as they are typed.
constexpr PLAYER_STRATEGY_ROW live_number(int32_t code, const char* label, PLAYER_STRATEGY_OPTION option,
                                          const char* section = nullptr)
{
    // The null fills the place of the choices, which a typed number has none of, so that the
    // section lands in the right parameter.
    PLAYER_STRATEGY_ROW number = row(code, label, OPTION_KIND::NUMBER, option, nullptr, section);
    number.live = true;
    return number;
}

// The mode row stands in both tables with the same code and option, so the two grids edit one
// stored setting. A section name is given only on the row that opens the section, so moving such a
// row moves the heading away from the rows after it.
const PLAYER_STRATEGY_ROW OFFENSE_ROWS[] = {
    row(TEAM_CODE_PLAYER_OVERRIDE_TEAM, "Mode", OPTION_KIND::LIST, PLAYER_OPTION_OVERRIDE_TEAM, modes),
    row(TEAM_CODE_PLAYER_STEALING, "Stealing Bases", OPTION_KIND::SLIDER, PLAYER_OPTION_STEALING, frequencies),
    row(TEAM_CODE_PLAYER_RUNNING, "Base-Running", OPTION_KIND::SLIDER, PLAYER_OPTION_RUNNING, aggression),
    row(TEAM_CODE_PLAYER_HIT_AND_RUN, "Hit & Run", OPTION_KIND::SLIDER, PLAYER_OPTION_HIT_AND_RUN, frequencies),
    row(TEAM_CODE_PLAYER_SACRIFICE_BUNT, "Sacrifice Bunt", OPTION_KIND::SLIDER, PLAYER_OPTION_SACRIFICE_BUNT, frequencies),
    row(TEAM_CODE_PLAYER_BUNT_FOR_HIT, "Bunt for Hit", OPTION_KIND::SLIDER, PLAYER_OPTION_BUNT_FOR_HIT, frequencies),
    {.code = TEAM_CODE_PLAYER_FORCED_POSITION,
     .label = "Force Start/Use at Position",
     .kind = OPTION_KIND::LIST,
     .option = PLAYER_OPTION_FORCED_POSITION,
     .get = read_option,
     .set = write_option,
     .may = OPTION_MAY::CONTROL_TEAM,
     .choices = forced_positions,
     .section = "Depth Chart Settings",
     // The depth charts read the forced position anew.
     .rebuild = true},
    row(TEAM_CODE_PLAYER_NEVER_PINCH_HIT, "Never lift for a Pinch Hitter", OPTION_KIND::CHECK,
        PLAYER_OPTION_NEVER_PINCH_HIT, nullptr, "Pinch Hit Settings"),
    row(TEAM_CODE_PLAYER_NO_PINCH_IF_RESTED, "Never use as Pinch Hitter when tired", OPTION_KIND::CHECK,
        PLAYER_OPTION_NO_PINCH_IF_RESTED),
};

const PLAYER_STRATEGY_ROW PITCHING_ROWS[] = {
    row(TEAM_CODE_PLAYER_OVERRIDE_TEAM, "Mode", OPTION_KIND::LIST, PLAYER_OPTION_OVERRIDE_TEAM, modes),
    row(TEAM_CODE_PLAYER_HOOK_AS_STARTER, "Hook as Starter", OPTION_KIND::SLIDER, PLAYER_OPTION_HOOK_AS_STARTER, hooks),
    row(TEAM_CODE_PLAYER_HOOK_AS_RELIEVER, "Hook as Reliever", OPTION_KIND::SLIDER, PLAYER_OPTION_HOOK_AS_RELIEVER, hooks),
    live_number(TEAM_CODE_PLAYER_PITCH_COUNT, "Enter Limit:", PLAYER_OPTION_PITCH_COUNT,
                "Pitch Count Limit (0 = No limit)"),
    row(TEAM_CODE_PLAYER_LOCK_TO_MINOR_TEAM, "Lock to current minor league team (prevent AI promotion/demotion)",
        OPTION_KIND::CHECK, PLAYER_OPTION_LOCKED_TO_MINOR_TEAM, nullptr, "Roster Strategy Settings"),
    live_number(TEAM_CODE_PLAYER_BENCH_DAYS, "Bench Player for X Days:", PLAYER_OPTION_BENCH_DAYS),
};

}  // namespace

std::span<const PLAYER_STRATEGY_ROW> player_offense_rows()
{
    // The span points into a constant array that lives as long as the program, so a caller may
    // keep it.
    return OFFENSE_ROWS;
}

std::span<const PLAYER_STRATEGY_ROW> player_pitching_rows()
{
    return PITCHING_ROWS;
}
