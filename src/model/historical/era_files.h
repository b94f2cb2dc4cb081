#pragma once
// The era data files that tune a historical league to the baseball of its
// year: league totals, ballparks, player-creation modifiers, money and the
// default strategy. The files are read-only comma-separated tables with the
// season year in the first field; each reader takes the first line of the
// wanted year. The helpers here split lines and hold the tables, so tests
// reach them without files.

#include <cstdint>
#include <string>
#include <vector>

class FOLDER;
class TEXT_FILE;

// The longest line the era files hold ("financials.txt" keeps lines shorter).
constexpr int32_t ERA_LINE_SIZE = 1024;
constexpr int32_t FINANCIALS_LINE_SIZE = 255;

// One line split at its commas. Field n is the text between the n-th and the
// (n+1)-th comma of the line with one comma appended; there is no quoting.
// A field past the end of the line reads as empty.
class ERA_LINE {
public:
    explicit ERA_LINE(const char* line);

    int32_t count() const { return static_cast<int32_t>(fields.size()); }
    const char* get_text(int32_t n) const;
    // Decimal digits from the start of the field (no digits: 0), clamped to
    // the 32-bit range.
    int32_t get_int(int32_t n) const;
    double get_double(int32_t n) const;
    // A money amount: "$", ",", "/" and "." removed, then read in 64 bits,
    // rounded and kept within 0 .. INT32_MAX so an absurd amount cannot wrap.
    int32_t get_money(int32_t n) const;
    // A price: "$", "," and "/" removed, the decimal point kept.
    double get_price(int32_t n) const;

private:
    std::vector<std::string> fields;
};

// A money text with its "$", ",", "/" and "." marks removed, read in 64 bits,
// rounded and kept within 0 .. INT32_MAX.
int32_t parse_money_text(const char* text);

// Reads the next non-empty line of at most size - 1 characters into the
// buffer. A longer line is damaged data: it is skipped whole, so no piece of
// it is ever taken for a line of its own. False at the end of the file.
bool read_era_line(TEXT_FILE* file, char* buffer, int32_t size);
// read_era_line that also tells whether the last piece read ended with its
// line end: a table whose last line stops without one was cut inside its
// last row, and is damage, never a shorter table.
bool read_era_line(TEXT_FILE* file, char* buffer, int32_t size, bool* line_ended);

// Opens the "database" folder of $MYCUSTDATA, creating it when missing. On
// failure logs "<operation>: Error: could not open DAZE_CUST_DATA" or
// "... could not open database folder" and returns false.
bool open_era_database_folder(FOLDER* folder, const char* operation);

// The league's strategic defaults for a real season.
struct ERA_SETTINGS {
    int16_t rotation_size = 5;
    int16_t relievers = 0;
    int16_t closers = 0;
    int16_t stamina = 0;
    int16_t ph_pitchers = 0;
    int16_t ph_position = 0;
    int16_t stealing = 0;
    int16_t hit_and_run = 0;
    int16_t starters_in_relief = 0;
};
ERA_SETTINGS get_era_settings(int32_t year);

// The national media contract of a season of that many games, scaled from
// the 162-game contract and raised by the normal money step; 0 and 162 keep
// the contract.
int32_t scale_media_contract_to_season(int32_t contract, int32_t games);

// Once the league spends more than it earns, the balance pass raises its
// media contracts and merchandising revenue by a tenth, starting any that
// are 0. Bounded so a projection that never balances cannot hang the
// offseason.
constexpr int32_t FINANCIAL_BALANCE_PASSES = 100;
