#pragma once
// The league's MySQL password is the user's, not the league's: a league
// folder is uploaded and shared in online leagues, so the password lives in
// a per-user file, mysql_passwords.cfg in $MYPREFDATA, readable by the user
// alone and scrambled as the account files' texts are. Each league has its
// own entry, named after its folder. Nothing here logs or shows a password.

#include "platform/kelm_string.h"

class DATABASE;

extern const char* const mysql_password_file_name;  // "mysql_passwords.cfg"

// The league's stored password into *password. False when the store or the
// league's entry is missing (*password is then emptied).
bool load_league_mysql_password(const DATABASE* database, KELM_STRING* password);

// Stores the password as the league's entry (an empty one empties it),
// creating the file private to the user when missing. False when it did not
// reach the disk; the old entry then stays.
bool store_league_mysql_password(const DATABASE* database, const char* password);

// A password still found in the league's own files (db.cfg's "mysqldb_pwd",
// or the world's MySQL settings read from the commissioner's account file)
// is moved into the store and, once stored, taken out of db.cfg. The
// world's settings get the stored password. True when the league's files
// hold no password the store lacks afterwards; *clear_account_file tells
// whether the commissioner's account file must be written again without it.
bool move_league_mysql_password(DATABASE* database, bool* clear_account_file);
