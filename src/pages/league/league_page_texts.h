#pragma once
// The cell texts the league pages' standings tables share, and the
// real-time clock line of the schedule page.

#include <cstdint>
#include <string>

// ".547", "1.000": three places, a leading zero dropped.
std::string standings_pct_text(double pct);
// "6-4".
std::string record_text(int32_t wins, int32_t losses);
// "W3", "L4", and a single blank without a streak.
std::string streak_text(int32_t streak);
// A blank without a magic number (1000), the number above 0, "X" at 0 or
// below: the team is in or out already.
std::string magic_number_text(int32_t magic_number);
// "+4" and "-3" for the wins above or below the expected ones, "0" when the
// team is right on them.
std::string win_difference_text(int32_t difference);

// The clock line of the real-time simulation: "h:mm:ss" on a 12-hour dial,
// " ", " PM" or " AM", " ", then the zone's abbreviation. Without a manager
// the clock is shown as it is and no zone follows; with one, his offset in
// hours, turned into whole minutes, moves it.
std::string realtime_clock_text(int32_t clock_seconds, bool with_manager, float zone_offset_hours);
