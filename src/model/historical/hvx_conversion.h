#pragma once
// Converting the comma-separated historical tables of the database's
// historical folder into the .hvx files the importers and the league's
// replay read in one pass. Each conversion writes a temporary file beside
// the old one and replaces it only when every record reached the disk, so a
// missing table or a full disk leaves the earlier file as it was.

#include <cstdint>
#include <string>

class DATABASE;

enum class HVX_FILE : uint8_t {
    DATABASE,      // historical_database.hvx: the 17 tables
    TRANSACTIONS,  // historical_transactions.hvx from Transactions.csv
    LINEUPS,       // historical_lineups.hvx from Lineups.csv
    TINDRA,        // historical_database_tindra.hvx: 10 tables from 1890
};

// The one-character text a field reads as when no comma follows it.
constexpr char CONVERT_DB_NO_FIELD = '\xA7';
// A record of the table files keeps at most this many columns.
constexpr int32_t CONVERT_DB_MAX_FIELDS = 70;

// The record text of one line of a table file: its fields in order, each
// followed by a tab, up to the first field that reads as missing and at most
// CONVERT_DB_MAX_FIELDS. Commas inside double quotes become "/", one leading
// and one trailing quote of a field of two or more characters are dropped.
// False when the line is not converted: its field 0 reads as missing (the
// line begins with a comma) or it is a header line naming its columns. The
// mobile file's form (tindra) appends its own end mark and does not test
// field 0.
bool convert_db_record_text(const char* line, bool tindra, std::string* text);

// What a conversion did, for its closing box and for tests.
struct CONVERT_DB_RESULT {
    bool written = false;  // the new file replaced the old one
    int32_t count = 0;     // records written
    int32_t max_len = 0;   // the longest record text
    std::string message;   // the text of the closing box
};

// Converts the database's historical folder into one .hvx file and shows
// the result in a box titled "convert_db()". A table that does not open, or
// a file that cannot be written whole, is named in the box and leaves any
// earlier file untouched.
CONVERT_DB_RESULT convert_db(DATABASE* database, HVX_FILE which);
