#pragma once
// The league's network accounts (FTP, e-mail, MySQL) live outside world.dat,
// in two files of the league's settings folder: accountsdata_commish.dat for
// the accounts only the commissioner uses, and from its version 5 the two
// access texts of the league's online registration (world.dat stores them
// empty), accountsdata_gms.dat for those he hands to the general managers (from its
// version 3 with the two access texts, which their team files need). Every text in them is scrambled with a
// per-league key: the db.cfg value "key_commish" or "key_gms" (an installed
// default is written there when it is empty) plus a fixed installed suffix.
// Neither key nor any account text is ever logged.
//
// Both files and db.cfg are written readable by the user alone, through a
// temporary file that is synced and renamed over the old one.

#include <cstdint>

class DATABASE;

constexpr int32_t ACCOUNTS_COMMISH_FILE_VERSION = 5;
constexpr int32_t ACCOUNTS_GMS_FILE_VERSION = 3;

extern const char* const accounts_commish_file_name;  // "accountsdata_commish.dat"
extern const char* const accounts_gms_file_name;      // "accountsdata_gms.dat"

// Writes the commissioner file (flag set) or the general managers' file from
// the world. Without force only for an active manager with commissioner
// rights. False when nothing was written; an old file then stays as it was.
bool save_accounts_data(DATABASE* database, bool commissioner, bool force);

// Writes the installed default into db.cfg's "key_commish" (flag set) or
// "key_gms" when the league has no value there, as the account files' key
// needs one. True when the setting holds a key afterwards; false without a
// settings file or an installed default, or when the write failed.
bool store_default_league_key(DATABASE* database, bool commissioner);

// Reads one file into the world. True also when there is nothing to read (no
// file, an empty file, or a manager who may not read it). False for a wrong
// key or a damaged file, keeping the fields read before the fault.
bool load_accounts_data_file(DATABASE* database, bool commissioner);

// Loads both files of current_database, the commissioner's first; each
// failure is logged and shown, and does not stop the second load.
void load_accounts_data();
