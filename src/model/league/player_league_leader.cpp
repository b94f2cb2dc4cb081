/*
 * Saves a leader entry to a device and loads it back, field by field in one order that both
 * methods must share. The first failing field ends the chain, so a failed load can leave the entry
 * partly filled.
 */
#include "model/league/player_league_leader.h"

bool PLAYER_LEAGUE_LEADER::get_from_data_device(DATA_DEVICE* device)
{
    return read_long(device, &league_id) && read_char(device, &sub_league_id) && read_char(device, &category)
        && read_short(device, &year) && read_char(device, &place) && read_double(device, &amount);
}

bool PLAYER_LEAGUE_LEADER::put_to_data_device(DATA_DEVICE* device)
{
    return write_long(device, league_id) && write_char(device, sub_league_id) && write_char(device, category)
        && write_short(device, year) && write_char(device, place) && write_double(device, amount);
}
