// The player list's statistics cells (ids 501-538, 601-670, 701-720): one
// value of the player's display statistics lines in the column's number
// format, right-aligned.

#include <cstdio>
#include <string>

#include "model/player/player.h"
#include "model/player/stat_compare.h"
#include "platform/number_texts.h"
#include "ui/panels/player_list_cells.h"

namespace {

// One run of column ids that share a number format, with both ends included. The runs do not
// overlap, so their order in the table does not affect the result.
struct FORMAT_RANGE {
    int16_t first, last;
    STAT_FORMAT_KIND format;
};

// Every id not named here is a count.
constexpr FORMAT_RANGE formats[] = {
    {526, 528, STAT_TEXT_RATE3},   {529, 530, STAT_TEXT_RATE2}, {531, 533, STAT_TEXT_RATE3}, {534, 534, STAT_TEXT_RATE1}, {536, 536, STAT_TEXT_RATE1},
    {537, 537, STAT_TEXT_WHOLE},   {538, 538, STAT_TEXT_RATE1}, {605, 605, STAT_TEXT_RATE3}, {608, 608, STAT_TEXT_RATE3}, {610, 610, STAT_TEXT_RATE3},
    {612, 612, STAT_TEXT_INNINGS}, {634, 634, STAT_TEXT_RATE2}, {637, 641, STAT_TEXT_RATE3}, {642, 642, STAT_TEXT_RATE2}, {643, 648, STAT_TEXT_RATE1},
    {649, 649, STAT_TEXT_RATE2},   {651, 651, STAT_TEXT_RATE1}, {654, 654, STAT_TEXT_RATE3}, {656, 656, STAT_TEXT_RATE3}, {658, 658, STAT_TEXT_RATE3},
    {660, 660, STAT_TEXT_RATE1},   {662, 662, STAT_TEXT_RATE2}, {666, 666, STAT_TEXT_RATE3}, {669, 669, STAT_TEXT_WHOLE}, {670, 670, STAT_TEXT_RATE1},
    {709, 709, STAT_TEXT_RATE3},   {710, 710, STAT_TEXT_RATE2}, {713, 713, STAT_TEXT_RATE1}, {714, 714, STAT_TEXT_INNINGS}, {717, 717, STAT_TEXT_RATE2},
    {719, 719, STAT_TEXT_RATE3},   {720, 720, STAT_TEXT_SIGNED},
};


// Returns false for an id that is no statistics column. The switch must come before the ranges,
// because its ids lie inside them and would otherwise go to the shared lookups, which do not serve
// them.
bool stat_value(const PLAYER& p, int16_t id, double* value)
{
    // The fields the shared statistic tables leave out: team rankings never
    // read them.
    switch (id) {
    case 536: *value = p.batting_totals.vorp; return true;
    case 537: *value = p.batting_totals.ops_plus; return true;
    case 651: *value = p.pitching_totals.vorp; return true;
    case 669: *value = p.pitching_totals.era_plus; return true;
    case 701: *value = p.fielding_totals.g; return true;
    case 702: *value = p.fielding_totals.gs; return true;
    case 719: *value = p.fielding_totals.eff; return true;
    case 720: *value = p.fielding_totals.zr; return true;
    default: break;
    }
    if (id >= 501 && id <= 538)
        return get_player_line_value(p.batting_totals, id, value);
    if (id >= 601 && id <= 670)
        return get_player_line_value(p.pitching_totals, id, value);
    if (id >= 701 && id <= 720)
        return get_fielding_stat_value(p.fielding_totals, id, value);
    return false;
}

}  // namespace

// Column 532 falls in the run 531 to 533 and gets three decimals; 535 is in no run and is shown as
// a count.
STAT_FORMAT_KIND player_stat_format(int16_t id)
{
    for (const FORMAT_RANGE& range : formats)
        if (id >= range.first && id <= range.last)
            return range.format;
    return STAT_TEXT_COUNT;
}

// The innings format ignores value and prints the two integers instead: 45 innings and 2 extra
// outs give "45.2", which means two outs and not two tenths.
std::string format_player_stat(STAT_FORMAT_KIND kind, double value, int32_t innings, int32_t extra_outs)
{
    char text[64];
    switch (kind) {
    case STAT_TEXT_RATE1: return decimal_to_text(1, value);
    case STAT_TEXT_RATE2: return decimal_to_text(2, value);
    case STAT_TEXT_RATE3: return decimal_to_text(3, value);
    case STAT_TEXT_WHOLE:
        // The cast drops the fraction and does not round: 112.9 is shown as 112.
        std::snprintf(text, sizeof text, "%d", int(value));
        return text;
    case STAT_TEXT_INNINGS:
        std::snprintf(text, sizeof text, "%d.%d", int(innings), int(extra_outs));
        return text;
    case STAT_TEXT_SIGNED:
        // Only values above zero get a plus sign: 2.5 becomes "+2.5", -1.3 stays "-1.3" and zero
        // is "0.0". The sign is chosen before rounding, so 0.04 reads "+0.0".
        std::snprintf(text, sizeof text, value > 0 ? "+%.1f" : "%.1f", value);
        return text;
    case STAT_TEXT_COUNT:
    default: return int_to_text(int32_t(value));
    }
}

WM_SCREEN_OBJECT* make_stat_cell(const PLAYER& player, int16_t id, const PLAYER_LIST_CELL_STYLES& styles, bool* known)
{
    double value = 0.0;
    *known = stat_value(player, id, &value);
    // The null cell comes with known set to false, which the caller reports as an invalid column
    // id.
    if (!*known)
        return nullptr;
    int32_t innings = 0, outs = 0;
    // These two ids are the ones with the innings format in the table above. Another column given
    // that format needs its own branch here, or it would show "0.0".
    if (id == 612) {
        innings = player.pitching_totals.ip;
        outs = player.pitching_totals.ipf;
    } else if (id == 714) {
        innings = player.fielding_totals.ip;
        outs = player.fielding_totals.ipf;
    }
    const std::string text = format_player_stat(player_stat_format(id), value, innings, outs);
    return make_text_cell(styles.label, text.c_str(), true);
}
