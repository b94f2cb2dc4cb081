/*
 * Loads and saves a player's small records as packed fields with no tags or lengths between them,
 * so each reader must take the fields in exactly the order and width its writer puts them. Every
 * method stops at the first field that fails and returns false. A failed load can leave the
 * earlier fields already overwritten.
 */
#include "model/player/player_sub_records.h"

bool read_stored_date(DATA_DEVICE* device, CALENDAR_DATE* date)
{
    // Read into locals first, so a record cut short leaves the caller's date as it was.
    uint8_t day = 0, month = 0, hour = 0, minute = 0, second = 0;
    int16_t year = 0;
    // The stored order is day, month, year, while set_date_time takes month, year, day.
    if (!read_char(device, &day) || !read_char(device, &month) || !read_short(device, &year)
        || !read_char(device, &hour) || !read_char(device, &minute) || !read_char(device, &second))
        return false;
    if (day == 0 && month == 0 && year == 0 && hour == 0 && minute == 0 && second == 0)
        *date = CALENDAR_DATE();
    else
        date->set_date_time(month, year, day, hour, minute, second);
    return true;
}

bool PLAYER_AWARD::get_from_data_device(DATA_DEVICE* device)
{
    // && runs strictly left to right, which is what fixes the order on disk. The widths add up to
    // 4+4+2+1+1+2+1+1+1 = 17 bytes.
    return read_long(device, &league_id) && read_long(device, &team_id) && read_short(device, &season)
        && read_char(device, &sub_league_id) && read_char(device, &award_id) && read_short(device, &year)
        && read_char(device, &day) && read_char(device, &month) && read_char(device, &position);
}

bool PLAYER_AWARD::put_to_data_device(DATA_DEVICE* device)
{
    return write_long(device, league_id) && write_long(device, team_id) && write_short(device, season)
        && write_char(device, sub_league_id) && write_char(device, award_id) && write_short(device, year)
        && write_char(device, day) && write_char(device, month) && write_char(device, position);
}

bool PLAYER_EVENT::get_from_data_device(DATA_DEVICE* device)
{
    return read_stored_date(device, &date) && read_short(device, &points) && read_char(device, &kind);
}

bool PLAYER_EVENT::put_to_data_device(DATA_DEVICE* device)
{
    // The date writes itself but is read back through read_stored_date, so both must agree on its
    // 7 bytes.
    return date.put_to_data_device(device) && write_short(device, points) && write_char(device, kind);
}

bool PLAYER_STREAK::get_from_data_device(DATA_DEVICE* device)
{
    // The two dates are the last 14 of the 21 bytes; ended is stored even while the streak is
    // open.
    return read_long(device, &league_id) && read_char(device, &streak_id) && read_char(device, &value)
        && read_char(device, &has_ended) && read_stored_date(device, &started)
        && read_stored_date(device, &ended);
}

bool PLAYER_STREAK::put_to_data_device(DATA_DEVICE* device)
{
    return write_long(device, league_id) && write_char(device, streak_id) && write_char(device, value)
        && write_char(device, has_ended) && started.put_to_data_device(device)
        && ended.put_to_data_device(device);
}

bool REAL_FIELDING_RATINGS::get_from_data_device(DATA_DEVICE* device)
{
    if (!read_short(device, &year) || !read_char(device, &line_code) || !read_short(device, &imported_count))
        return false;
    // The reference matters: each value must land in the record itself, not in a copy. Six doubles
    // follow the 5 bytes above, 53 in all.
    for (double& value : imported_values)
        if (!read_double(device, &value))
            return false;
    return true;
}

bool REAL_FIELDING_RATINGS::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_short(device, year) || !write_char(device, line_code) || !write_short(device, imported_count))
        return false;
    for (double value : imported_values)
        if (!write_double(device, value))
            return false;
    return true;
}
