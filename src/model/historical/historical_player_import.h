#pragma once
// Real players brought into a running game from the transactions screen:
// the historical database's folder is chosen once per game, then each
// import reads the converted historical_database.hvx when the folder holds
// it, else the comma-separated files.

class DATABASE;
class FOLDER;

// The user has chosen the historical database's folder in this game.
bool historical_folder_chosen(const DATABASE& database);
// The folder becomes the database's historical folder for this game.
void choose_historical_folder(DATABASE& database, const FOLDER& folder);
// The database is going: a later game asks for its folder again.
void forget_historical_folder_choice(const DATABASE* database);

// Imports into the game's current league: every "id,year" line of the list
// file when one is named (the typed player and year are then ignored),
// else the typed player of the typed year. The importer of
// historical_database.hvx when that is a regular file of the historical
// folder, else the comma-separated one. False when nothing was imported.
bool import_historical_players(DATABASE& database, const char* list_file_name, const FOLDER* list_folder);
