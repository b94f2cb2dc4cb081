#pragma once
// What persons need of the picture files: which file shows a person, whether
// he has or will get one (a photo the user put into the photo folder, a
// portrait rendered from a PhotoFit file, a drawn one, or none), copying a
// found photo into the league's picture folder, and a former player's
// portrait passed on to the coach he becomes.

#include <cstdint>

class DATABASE;
class FOLDER;
class KELM_STRING;
class PERSON;
class WORLD;

// The picture states and sources of a person.
constexpr int32_t PICTURE_STATE_NONE = 1;
constexpr int32_t PICTURE_STATE_FILE = 2;
constexpr int32_t PICTURE_STATE_TO_DRAW = 3;
constexpr int32_t PICTURE_SOURCE_GENERATED = 1;
constexpr int32_t PICTURE_SOURCE_PHOTOFIT = 2;
constexpr int32_t PICTURE_SOURCE_PHOTO = 3;

// What the picture loading found of the person's picture: one of the three
// states. False for any other value, which changes nothing.
bool set_picture_state(PERSON& person, int32_t state);
// A person whose picture was never looked at counts as having the state.
void default_picture_state(PERSON& person, int32_t state);

// Whether the world's picture options draw pictures for the person: staff
// when staff pictures are on; players all, or those of a level-1 league.
bool world_draws_picture_for(const WORLD& world, PERSON& person);

// The league's folder of person pictures; null without one.
const FOLDER* person_picture_folder(const DATABASE* database);

// The person's own picture file name with ".png" ("_away" with the flag)
// when his picture state is 2 (has one) or 3 (gets a drawn one), else
// "default_profile_picture.png" for profile use and
// "default_player_photo.png" otherwise; "" without a person. A ring of 5.
const char* get_person_picture_name(const PERSON* person, bool profile, bool away);

// Looks for the person's photo in the folder under his picture file stem
// ("player_12", "_away" with the flag), then "First_Last" ("_away"), then the
// same in lower case; each with the extension given, or ".png" then ".jpg".
// Names made from the person's names are skipped when they hold a folder
// separator, "..", or a control character. The first file found goes to
// name; false when none.
bool find_person_photo_file(const FOLDER* folder, const PERSON* person, KELM_STRING* name, const char* extension,
                            bool away);

// Works out the person's picture (see create_person_picture_file).
void load_person_picture_for_team(PERSON* person, bool away);

// Sets the picture state and source of a person whose state is still 0,
// copying a found photo (saved as PNG under his picture file name) or
// rendering a PhotoFit portrait into the league's picture folder. The order
// of the photo and PhotoFit tries follows "picture_search_mode"; photos are
// used only while load_real_pictures is on, PhotoFit files only while
// load_photofit_files is. Without either: 3 when the world draws pictures
// for him, else 1. A person who got a photo has his home and away files
// kept in step. Nothing without a current database with a picture folder.
void create_person_picture_file(PERSON* person, bool away);

// The facial type the face is drawn with, 1 African, 2 Asian, 3 East
// Indian, 4 Caucasian, 5 Hispanic; his pictures are marked to be drawn
// again. False for another value, which changes nothing.
bool set_facial_type(PERSON& person, int32_t type);

// The photo file of the folder (PNG, JPEG or PCX, decoded within the
// picture size limits) becomes the person's own picture: written as PNG
// under his picture file name ("player_12.png") in the league's picture
// folder, that name taken out of the profile-picture folder, source photo,
// set by the user so that the search never replaces it. False, with his
// picture and its files as they were, for a name that is not a plain file
// name, a file that is no picture or too large, a picture that could not be
// written, or a league without a picture folder.
bool import_person_photo(PERSON* person, const FOLDER* folder, const char* file_name);

// The person's picture worked out again from what the folders and the face
// generator now offer, as for a person never pictured: his profile picture
// file goes, his picture is no longer the user's choice (an imported photo
// may be replaced) and its source is forgotten.
void reload_person_picture(PERSON* person);

// Renders the person's face into the picture folder under his picture file
// name: state 2, source 2. False when nothing was rendered.
bool render_person_facegen_picture(PERSON* person, bool away);
// The picture drawn again from the current face, into the picture folder
// and with the profile settings into the profile-picture folder (where the
// game keeps one); false when either could not be drawn.
bool render_person_facegen_pictures_with_profile(PERSON* person);
// A new fictional picture: the stored picture files go with the old face,
// the generator draws a new one, and the picture is kept as the user's
// choice (the picture search never replaces it). False when it could not
// be drawn; the old files are gone either way.
bool make_new_person_picture(PERSON* person, const FOLDER* profiles, const FOLDER* pictures);

// For a person with a photo: a missing home file is copied from the away
// file (away asked), or a missing away file from the home file while the
// league uses away pictures.
void keep_person_picture_files_in_step(PERSON* person, bool away);

// The player's picture file (when his state is 2) is copied to the coach's
// file name in the picture folder, and the coach gets a copy of the
// player's face (his old face, if any, goes). A face that cannot be copied
// leaves the coach's as it was. A player whose picture was never worked out
// gets it worked out first; the coach's picture is then drawn anew from the
// copied face where pictures may be drawn. False when a picture file to
// copy could not be copied.
bool copy_person_picture(PERSON* player, PERSON* coach);
