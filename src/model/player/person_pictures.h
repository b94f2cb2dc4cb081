#pragma once
// What persons need of the picture files: which file shows a person, whether
// he has or will get one, and a former player's portrait passed on to the
// coach he becomes.

class PERSON;

// The person's own picture file name with ".png" ("_away" with the flag)
// when his picture state is 2 (has one) or 3 (gets a drawn one), else
// "default_profile_picture.png" for profile use and
// "default_player_photo.png" otherwise; "" without a person. A ring of 5.
const char* get_default_person_picture(const PERSON* person, bool profile, bool away);

// Settles the picture state of a person whose state is still 0: 2 when his
// picture file is already in the standard-picture folder, else 3 when the
// world draws pictures for him (coaches and managers when the coach option
// is on; players when the player option is 2, or 1 and his league is a
// major league), else 1. Nothing without a current database whose
// standard-picture folder is set.
// Incomplete: the searches for a photo and for a face file and the drawing
// of the picture come with the picture maker.
void load_person_picture_for_team(PERSON* person, bool away);

// The player's picture file (when his state is 2) is copied to the coach's
// file name in the standard-picture folder, and the coach gets a copy of the
// player's face (his old face, if any, goes). A face that cannot be copied
// leaves the coach's as it was. False when a picture file to copy could
// not be copied.
bool copy_person_picture(const PERSON* player, PERSON* coach);
