/*
 * Reads and writes one transaction record field by field in a fixed order, stopping at the first
 * field that fails. The reader skips the fields that loaded_league_version is too old to hold,
 * which then keep their values.
 */
#include "model/league/league_trans.h"

#include "model/league/league_version.h"

bool LEAGUE_TRANS::get_from_data_device(DATA_DEVICE* device)
{
    if (!read_long(device, &player_id) || !read_long(device, &team_id) || !read_char(device, &type)
        || !date.get_from_data_device(device))
        return false;
    if (loaded_league_version >= LEAGUE_TRANS_TEXT_VERSION
        && (!read_long(device, &other_team_id) || !text.get_from_data_device(device)))
        return false;
    if (loaded_league_version >= LEAGUE_TRANS_FLAG_VERSION && !read_char(device, &extra_flag))
        return false;
    return true;
}

bool LEAGUE_TRANS::put_to_data_device(DATA_DEVICE* device)
{
    // Writes every field whatever loaded_league_version holds, so reading the record back needs
    // version 50 or later.
    return write_long(device, player_id) && write_long(device, team_id) && write_char(device, type)
        && date.put_to_data_device(device) && write_long(device, other_team_id)
        && text.put_to_data_device(device) && write_char(device, extra_flag);
}
