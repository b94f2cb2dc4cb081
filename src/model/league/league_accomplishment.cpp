/*
 * Stores and restores one accomplishment as a bare run of fields, so both methods must keep the
 * same order and widths. Each && chain stops at the first failure; a failed read leaves the
 * earlier members overwritten and the later ones untouched.
 */
#include "model/league/league_accomplishment.h"

bool LEAGUE_ACCOMPLISHMENT::get_from_data_device(DATA_DEVICE* device)
{
    return read_long(device, &player_id) && read_long(device, &team_id) && date.get_from_data_device(device)
        && read_char(device, &type) && read_short(device, &season_year) && read_short(device, &value)
        && read_short(device, &value_2) && read_short(device, &value_3) && read_short(device, &value_4)
        && read_short(device, &value_5);
}

bool LEAGUE_ACCOMPLISHMENT::put_to_data_device(DATA_DEVICE* device)
{
    return write_long(device, player_id) && write_long(device, team_id) && date.put_to_data_device(device)
        && write_char(device, type) && write_short(device, season_year) && write_short(device, value)
        && write_short(device, value_2) && write_short(device, value_3) && write_short(device, value_4)
        && write_short(device, value_5);
}
