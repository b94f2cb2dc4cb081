#pragma once
// The league record inside world.dat as one table of rows. Each row moves
// its fields in one direction or the other, so the reader and the writer
// cannot drift apart; a row carries the first league version that stores it
// and what a reader of an older file does instead. Normalisations of stored
// values happen inside the row, as soon as it is read.

#include <cstddef>
#include <cstdint>

class CALENDAR_DATE;
class DATA_DEVICE;
class DATA_DEVICE_CLIENT;
class KELM_STRING;
class LEAGUE;

// Reads or writes the fields of a row through the data device.
class LEAGUE_RECORD_STREAM {
public:
    LEAGUE_RECORD_STREAM(DATA_DEVICE* device, bool writing, int32_t version)
        : device(device), writing(writing), version(version)
    {
    }

    bool reading() const { return !writing; }

    bool field(uint8_t& value);
    bool field(int16_t& value);
    bool field(uint16_t& value);
    bool field(int32_t& value);
    bool field(uint32_t& value);
    bool field(double& value);
    bool field(KELM_STRING& value);
    bool field(CALENDAR_DATE& value);
    // A record in its own stored form.
    bool record(DATA_DEVICE_CLIENT* value);

    template <typename T, size_t N>
    bool field(T (&values)[N])
    {
        for (T& value : values)
            if (!field(value))
                return false;
        return true;
    }

    template <typename... T>
    bool fields(T&... values)
    {
        return (field(values) && ...);
    }

    DATA_DEVICE* device;
    bool writing;
    int32_t version;  // the layout read or written
};

struct LEAGUE_RECORD_ROW {
    int16_t number;  // 1 to 175, in file order
    int16_t from;    // first league version that stores the row; 0: every version
    bool (*transfer)(LEAGUE& league, LEAGUE_RECORD_STREAM& stream);
    // What a reader of an older file does instead; null: the constructor's
    // values stay.
    void (*when_absent)(LEAGUE& league);
};

constexpr int32_t LEAGUE_RECORD_ROW_COUNT = 175;
extern const LEAGUE_RECORD_ROW league_record_rows[LEAGUE_RECORD_ROW_COUNT];

// After this row the historical database is checked and a partial read
// stops.
constexpr int16_t LEAGUE_RECORD_PARTIAL_LAST_ROW = 95;

// The walk over the table in a given league version. The league's own
// get_from_data_device and put_to_data_device call these with the loaded
// version and the newest one. The records inside the league (histories,
// transactions, drafts, record books) follow loaded_league_version
// themselves, so a reader passes that version.
bool read_league_record(LEAGUE* league, DATA_DEVICE* device, int32_t version);
bool write_league_record(LEAGUE* league, DATA_DEVICE* device, int32_t version);

// The rounding unit of money amounts for a minimum salary.
int32_t get_money_rounding_unit(uint32_t minimum_salary);

// A historical league that imports rookies needs its historical database:
// a folder that no longer exists is replaced by the "stats" folder of the
// custom or the application data, and a missing database file raises a
// status notice. Never fails.
void check_historical_database(LEAGUE* league);
