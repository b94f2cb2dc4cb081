#pragma once
// The commissioner's new league file: the league's data files copied into a
// new version folder with their checksums and status file, and packed into
// the version's archive. When the previous version is intact here and is
// the one the service knows, the archive carries deltas against it instead
// of the whole files; otherwise it is full. Version numbers only grow: the
// new one is above both the local and the online highest version.

#include <cstdint>

class FOLDER;
class LEAGUE_FILE_LIST;

// The coder the delta passes use (vcdiff_encode_file / vcdiff_decode_file:
// dictionary, delta, target; 0 is success). Tests put their own in.
extern int32_t (*league_delta_encoder)(const char* dictionary, const char* delta, const char* target);
extern int32_t (*league_delta_decoder)(const char* dictionary, const char* delta, const char* target);

// A delta for every online file in both folders (the previous copy is the
// dictionary), named the file's name + ".vcdiff" in the new folder.
bool create_league_delta_files(LEAGUE_FILE_LIST* list, const FOLDER* new_folder, const FOLDER* previous_folder);
// Rebuilds every online file of the previous folder in the new folder from
// its delta there.
bool merge_league_delta_files(LEAGUE_FILE_LIST* list, const FOLDER* new_folder, const FOLDER* previous_folder);
// On success the list carries the new version folder, the archive's name
// and its size.
bool build_league_file(LEAGUE_FILE_LIST* list, bool force_full);
