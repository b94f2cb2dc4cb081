#pragma once
// The picture commands the pages of persons share (the player page, the
// coach page): the beard's rules, a new or the same drawn picture, the face
// kit's debug text, and the photo and PhotoFit imports through a file
// chooser. Each changes the person only through the picture model's
// operations and says what failed in a box; the page checks who may act
// and rebuilds itself.

#include <cstdint>

class PAGE_BASE;
class PERSON;
class SELECT_FILE_DIALOG;

// The beard the face is drawn with: refused with a box when the world has
// beards off, or the person's club does not allow them (a person without a
// club may when beards are on). True when the beard changed.
bool change_person_beard(PERSON& person, int32_t style);
// Only with the face kit active: his stored files go and a new face is
// drawn. False (nothing done) without the face kit.
bool draw_new_person_picture(PERSON& person);
// Draws his portrait and profile picture again from his face.
void draw_same_person_picture(PERSON& person);
// Draws his portrait after a change of his face (hair, beard, type).
void draw_changed_person_face(PERSON& person);
// Writes the face kit's description of his face.
void write_person_face_info(PERSON& person);

// The commands a chooser's buttons send to the page.
struct PERSON_CHOOSER_CODES {
    int32_t help = 0;
    int32_t chosen = 0;
    int32_t cancel = 0;
};
// A file chooser over the page, starting in the user's custom data folder:
// for photos (any file), or for PhotoFit files (".fg") under the page's
// title. Null when it cannot be made.
SELECT_FILE_DIALOG* open_person_photo_chooser(PAGE_BASE* page, const PERSON_CHOOSER_CODES& codes);
SELECT_FILE_DIALOG* open_person_photofit_chooser(PAGE_BASE* page, const char* title, const PERSON_CHOOSER_CODES& codes);
// The chooser's file into the person; false, with a box, when it does not
// load (nothing chosen: false without a box). The chosen folder is
// remembered when the file was taken.
bool import_chosen_person_photo(SELECT_FILE_DIALOG& chooser, PERSON& person);
bool import_chosen_person_photofit(SELECT_FILE_DIALOG& chooser, PERSON& person);
