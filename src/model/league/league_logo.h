#pragma once
// League logo pictures. The LEAGUE members that load and cache them
// (load_logo, add_logo_image, get_logo_image) are declared in league.h and
// defined with this file.

class FOLDER;
class IMAGE;

// Decodes a league's logo file from the folder: a plain file name whose
// extension is "png" or "jpg" (any case). False for any other name, a
// missing file, or a file that does not decode (damaged, or a side above
// max_image_side); the picture's content is then undefined.
bool read_league_logo_picture(IMAGE* picture, const FOLDER* folder, const char* logo_file);
