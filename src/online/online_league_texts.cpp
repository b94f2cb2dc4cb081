/*
 * Builds XML texts for the online-league service out of a database or a filled announcement
 * struct. Each builder collects its attributes in an ATTRIBUTES object, whose calls append to one
 * string in call order, and then puts the element's tags around that string. The league data text
 * also gets one element per listed team through add_team. League and team names, addresses and
 * descriptions pass through escape_attribute, while numbers, flags and dates are written as they
 * are. Nothing is kept between calls, and the two league builders need a database whose world is
 * set.
 */
#include "online/online_league_texts.h"

#include <cstdio>

#include "model/database/database.h"
#include "model/database/online_league_teams.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "online/online_league_interface.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

// One attribute: a blank, the name, "=" and the value in the quote given.
class ATTRIBUTES {
public:
    // Registration and announcement use the apostrophe, league data and teams the double quote.
    // escape_attribute turns both into entities, so text() works under either.
    explicit ATTRIBUTES(char quote) : quote(quote) {}
    ATTRIBUTES& text(const char* name, const char* value) { return raw(name, escape_attribute(value)); }
    ATTRIBUTES& number(const char* name, int64_t value) { return raw(name, std::to_string(value)); }
    ATTRIBUTES& flag(const char* name, bool value) { return raw(name, value ? "1" : "0"); }
    // Four decimals whatever the value: 1 goes out as 1.0000 and 0.25 as 0.2500.
    ATTRIBUTES& decimal(const char* name, double value)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.4f", value);
        return raw(name, buffer);
    }
    // The other calls end here. The value is not escaped, so it must not hold the quote character,
    // an ampersand or an angle bracket.
    ATTRIBUTES& raw(const char* name, const std::string& value)
    {
        out += ' ';
        out += name;
        out += '=';
        out += quote;
        out += value;
        out += quote;
        return *this;
    }
    std::string out;

private:
    char quote;
};

void add_team(std::string* out, const DATABASE* database, const TEAM* team)
{
    // A human_id of 0 means no human manager. That case and a lookup that gives null both lead to
    // the user id 0 below.
    const HUMAN_MANAGER* manager = team->human_id != 0 ? database->get_human_manager(team->human_id) : nullptr;
    ATTRIBUTES a('"');
    a.number("id", team->team_id)
        .text("name", team->name.c_str())
        .text("nickname", team->nickname.c_str())
        .text("record", get_team_record_text(team).c_str())
        .number("skarvetuid", manager ? manager->online_user_id : 0);
    // Each level is tested by itself: a team with a league but no division gets the league
    // attributes and no division ones, rather than empty values.
    const TEAM_STRUCTURE where = find_team_structure(database, team->team_id);
    if (where.league)
        a.text("leaguename", where.league->name.c_str())
            .text("leagueabbr", where.league->abbr.c_str())
            .number("leaguedatid", where.league->league_id);
    if (where.sub_league)
        a.text("subleaguename", where.sub_league->name.c_str())
            .text("subleagueabbr", where.sub_league->abbr.c_str())
            .number("subleaguedatid", where.sub_league->id);
    if (where.division)
        a.text("divisionname", where.division->name.c_str()).number("divisiondatid", where.division->id);
    *out += "<team" + a.out + " />";
}

}  // namespace

std::string escape_attribute(const char* text)
{
    // A null text counts as empty, so the attribute is still written, with nothing between its
    // quotes.
    KELM_STRING escaped(text ? text : "");
    escaped.escape_html();
    return escaped.c_str();
}

std::string date_text(const CALENDAR_DATE& date)
{
    if (!date.is_set())
        return std::string();
    char buffer[32];
    // Zero padding keeps the fixed width: year 2031, month 4, day 5 gives 2031-04-05.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

std::string get_team_record_text(const TEAM* team)
{
    // Without a team the record stays as constructed and is printed in the same form. 81 wins and
    // 81 losses give "81-81, .500".
    WIN_LOSS_RECORD record;
    if (team)
        team->calc_split_record(&record, 0, SPLIT_ALL);
    return std::to_string(record.wins) + "-" + std::to_string(record.losses) + ", " + average_to_text_3(record.pct);
}

std::string build_league_registration_text(const DATABASE* database, const char* world_key)
{
    const WORLD* world = database->world;
    const WORLD_SETTINGS& s = world->settings;
    ATTRIBUTES a('\'');
    // Two names go out: name is the online league name from the settings, gamename the database's
    // own league_name.
    a.text("name", s.online_league_name.c_str())
        .text("league_files_url", world->ftp_league_file_download.files_url.c_str())
        .text("link", s.online_website_url.c_str())
        .text("logo", s.online_logo_url.c_str())
        .text("gamename", database->league_name.c_str())
        .text("key", world_key)
        .number("major", ONLINE_PROTOCOL_MAJOR)
        .number("minor", ONLINE_PROTOCOL_MINOR)
        .number("build", ONLINE_PROTOCOL_BUILD);
    return "<?xml version=\"1.0\"?><world><skarvetdata" + a.out + " /></world>";
}

std::string build_league_data_text(const DATABASE* database, bool first_submission)
{
    const WORLD* world = database->world;
    const WORLD_SETTINGS& s = world->settings;
    ATTRIBUTES a('"');
    a.number("number_of_teams", count_online_league_teams(database));
    // The protocol numbers go only into the first submission, between the team count and the
    // openings. Attribute order is part of the text, so they cannot be moved to the end.
    if (first_submission)
        a.number("major", ONLINE_PROTOCOL_MAJOR).number("minor", ONLINE_PROTOCOL_MINOR).number("build",
                                                                                              ONLINE_PROTOCOL_BUILD);
    // Two flags turn their setting round: complete_scouting 0 gives use_scouts="1", and
    // complete_coaching 0 gives use_coaches="1". A current_date that is not set gives an empty
    // gamedate.
    a.number("number_of_openings", count_online_league_openings(database))
        .flag("openforgmrequests", s.online_open_for_requests != 0)
        .raw("gamedate", date_text(world->current_date))
        .text("league_files_url", world->ftp_league_file_download.files_url.c_str())
        .text("league_logo", s.online_logo_url.c_str())
        .text("league_link", s.online_website_url.c_str())
        .text("league_description", s.online_description.c_str())
        .text("league_export_deadlines", s.online_export_deadlines.c_str())
        .flag("use_scouts", s.complete_scouting == 0)
        .flag("use_coaches", s.complete_coaching == 0)
        .flag("injuries", s.injuries_enabled != 0)
        .number("rating_scale", s.actual_ratings_scale)
        .number("talent_rating_scale", s.potential_ratings_scale)
        .number("other_rating_scale", s.other_ratings_scale)
        .number("ratings_weight", s.ratings_weight)
        .number("current_year_stats_weight", s.current_year_stats_weight)
        .number("previous_year_stats_weight", s.previous_year_stats_weight)
        .number("two_years_ago_stats_weight", s.two_years_ago_stats_weight)
        .number("league_format", s.online_league_format)
        .number("league_rosters", s.online_player_kind)
        .number("sims_per_week", s.online_sims_per_week)
        .number("days_per_sim", s.online_game_days_per_sim)
        .decimal("batter_aging_speed", s.batter_aging_speed)
        .decimal("batter_dev_speed", s.batter_development_speed)
        .decimal("pitcher_aging_speed", s.pitcher_aging_speed)
        .decimal("pitcher_dev_speed", s.pitcher_development_speed)
        .decimal("talent_change_randomness", s.talent_change_randomness);
    // get_main_league takes a non-const pointer, hence the cast. With no main league the
    // financials attribute is left out altogether, which differs from sending 0.
    if (DATABASE::get_main_league(const_cast<DATABASE*>(database)))
        a.flag("financials", DATABASE::get_main_league(const_cast<DATABASE*>(database))->rules_financials != 0);
    std::string text = "<worlddata" + a.out + "><teams>";
    PTRARRAY teams;
    get_online_league_teams(database, &teams, false);
    // The array holds untyped pointers, so the cast relies on get_online_league_teams filling it
    // with TEAM pointers.
    for (int32_t i = 0; i < teams.count; ++i)
        add_team(&text, database, static_cast<const TEAM*>(teams.data[i]));
    return text + "</teams></worlddata>";
}

std::string build_league_file_announcement(const LEAGUE_FILE_ANNOUNCEMENT& file)
{
    ATTRIBUTES a('\'');
    // number() takes 64 bits, so the unsigned size and checksum keep their value: a crc32 of
    // 4294967295 is written as that and not as -1.
    a.number("worldid", file.world_id)
        .flag("patchfile", file.delta)
        .raw("filename", file.file_name)
        .number("filesize", file.file_size)
        .number("crc32", file.crc32)
        .number("version", file.version)
        .number("major", ONLINE_PROTOCOL_MAJOR)
        .number("minor", ONLINE_PROTOCOL_MINOR)
        .number("build", ONLINE_PROTOCOL_BUILD)
        .raw("gamedate", file.game_date)
        .raw("created", file.created);
    return "<?xml version='1.0'?><worldfiledata" + a.out + " />";
}
