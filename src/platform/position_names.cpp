#include "platform/position_names.h"

namespace {

struct POSITION_NAMES {
    const char* singular;
    const char* plural;
    const char* singular_capital;
    const char* plural_capital;
};

const POSITION_NAMES NAMES[] = {
    {"pitcher", "pitchers", "Pitcher", "Pitchers"},
    {"catcher", "catchers", "Catcher", "Catchers"},
    {"first baseman", "first basemen", "First Baseman", "First Basemen"},
    {"second baseman", "second basemen", "Second Baseman", "Second Basemen"},
    {"third baseman", "third basemen", "Third Baseman", "Third Basemen"},
    {"shortstop", "shortstops", "Shortstop", "Shortstops"},
    {"left fielder", "left fielders", "Left Fielder", "Left Fielders"},
    {"center fielder", "center fielders", "Center Fielder", "Center Fielders"},
    {"right fielder", "right fielders", "Right Fielder", "Right Fielders"},
    {"designated hitter", "designated hitters", "Designated Hitter", "Designated Hitters"},
    {"starting pitcher", "starting pitchers", "Starting Pitcher", "Starting Pitchers"},
    {"reliever", "relievers", "Reliever", "Relievers"},
    {"closer", "closers", "Closer", "Closers"},
};

}  // namespace

const char* position_group_text(bool capitalised, int32_t position, bool plural)
{
    if (position < 1 || position > 13)
        return "";
    const POSITION_NAMES& names = NAMES[position - 1];
    if (plural)
        return capitalised ? names.plural_capital : names.plural;
    return capitalised ? names.singular_capital : names.singular;
}
