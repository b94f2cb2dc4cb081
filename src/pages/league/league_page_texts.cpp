/*
 * Turns standings numbers and a count of seconds into the exact strings the league pages show.
 * Each function works from its arguments alone and returns a new string, so they can be called in
 * any order. Decimals, streaks and zone names come from shared helpers; signs, blanks and the
 * clock's wrapping are settled here.
 */
#include "pages/league/league_page_texts.h"

#include <cstdio>

#include "model/league/standings.h"
#include "platform/date_texts.h"
#include "platform/number_texts.h"
#include "reports/league_standings_page.h"

std::string standings_pct_text(double pct)
{
    return decimal_to_text(3, pct);
}

std::string record_text(int32_t wins, int32_t losses)
{
    return std::to_string(wins) + "-" + std::to_string(losses);
}

std::string streak_text(int32_t streak)
{
    // The report pages' streak cell reads the same.
    return standings_report_streak_text(int16_t(streak));
}

std::string magic_number_text(int32_t magic_number)
{
    // Must come before the other tests, or the marker value 1000 would be printed as a real
    // number.
    if (magic_number == NO_MAGIC_NUMBER)
        return " ";
    if (magic_number <= 0)
        return "X";
    return std::to_string(magic_number);
}

std::string win_difference_text(int32_t difference)
{
    if (difference > 0)
        return "+" + std::to_string(difference);
    return std::to_string(difference);
}

std::string realtime_clock_text(int32_t clock_seconds, bool with_manager, float zone_offset_hours)
{
    int32_t h = clock_seconds / 3600;
    int32_t m = (clock_seconds % 3600) / 60;
    const int32_t s = clock_seconds % 60;
    if (with_manager) {
        // The cast and both divisions cut toward zero, so hours and minutes share the offset's
        // sign: -5.5 gives -330, then -30 minutes and -5 hours. From 0:10 that makes -5:-20, which
        // the loop turns into -6:40.
        const int32_t offset = int32_t(zone_offset_hours * 60.0f);
        m += offset % 60;
        h += offset / 60;
        while (m < 0) {
            m += 60;
            --h;
        }
        while (m >= 60) {
            m -= 60;
            ++h;
        }
    }
    // Midnight and past it wrap to the next day's hours: 24 is 0 (12 AM),
    // never "12 PM" of a 24th hour.
    if (h >= 24)
        h %= 24;
    // One added day is enough while the shifted hour is no lower than -24: -6 becomes 18, shown as
    // 6 PM.
    if (h < 0)
        h += 24;
    const bool afternoon = h >= 12;
    const int32_t dial = h > 12 ? h - 12 : h;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d ", int(dial), int(m), int(s));
    std::string line = text;
    line += afternoon ? " PM" : " AM";
    line += " ";
    if (with_manager)
        line += time_zone_abbreviation(zone_offset_hours);
    return line;
}
