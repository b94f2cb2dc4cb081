#pragma once
// faces.dat: the face record of every player, coach and human manager that
// has one, players first, then coaches, then managers, each list in id order.
// It is written after the other list files and read last of all, when the
// persons the records attach to exist.

class DATABASE;

// True when faces.dat is missing, unopenable or empty (persons then simply
// have no faces). False when its count or header does not read. A record
// that does not read ends the load with what was read so far; the file is
// first copied aside ("faces.dat.damaged_" and the time) and the user told,
// so the next save cannot lose the rest unseen.
bool load_faces(DATABASE* database);
// Writes every face whose person id is not negative, deleted persons
// included; false when the file, its header or a record cannot be written.
bool save_faces(DATABASE* database);
// The picture files of a game older than faces.dat version 5, put under the
// persons' picture file names once at its load: each person's photo of the
// picture folder (found as find_person_photo_file finds it) is written as
// PNG under his picture file name (state 2); a file of another name is then
// removed. The new file is written aside and put in place only when
// complete, so a failed write loses no photo.
void convert_old_picture_files(DATABASE* database);
// Frees the face of every player, coach and human manager.
void clear_faces(DATABASE* database);
