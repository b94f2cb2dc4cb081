#pragma once
// The XML texts the program sends to the online-league service for a
// league: its registration, its description with its teams, and the
// announcement of a new league file. The service compares them byte for
// byte, so quotes, order and spacing are fixed here.

#include <cstdint>
#include <string>

class DATABASE;
class TEAM;
class CALENDAR_DATE;

constexpr int32_t ONLINE_PROTOCOL_MINOR = 7;

// What a league file announcement says of the file.
struct LEAGUE_FILE_ANNOUNCEMENT {
    int32_t world_id = 0;
    bool delta = false;
    std::string file_name;
    uint32_t file_size = 0;
    uint32_t crc32 = 0;
    int32_t version = 0;
    std::string game_date;  // "YYYY-MM-DD"
    std::string created;    // "YYYY-MM-DD hh:mm:ss"
};

// A text as an attribute value: quotes, percent, ampersand, apostrophe and
// angle brackets as entities.
std::string escape_attribute(const char* text);
// "YYYY-MM-DD"; empty for a date not set.
std::string date_text(const CALENDAR_DATE& date);
// Wins, "-", losses, ", " and the percentage as ".500".
std::string get_team_record_text(const TEAM* team);

std::string build_league_registration_text(const DATABASE* database, const char* world_key);
std::string build_league_data_text(const DATABASE* database, bool first_submission);
std::string build_league_file_announcement(const LEAGUE_FILE_ANNOUNCEMENT& file);
