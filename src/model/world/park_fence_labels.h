#pragma once
// Where the game screens write a park's seven fence distances. The park
// record keeps only the distances; the places belong to the pictures, so
// they are read from an authored table keyed by the park's diagram
// (ballparks/fence_labels.txt in the user's data). A park is drawn on two
// kinds of picture, its day and night field pictures and its diagram, each
// with its own places.
#include <cstdint>
#include <string>

class PARK;

constexpr int32_t PARK_FENCE_LABELS = 7;
constexpr const char* PARK_FENCE_LABELS_FILE = "fence_labels.txt";

// A place for a number's top left corner: on the field pictures' 640 x 480
// design, or on a diagram in the diagram picture's own pixels.
struct PARK_FENCE_POINT {
    int16_t x, y;
};

// Reads a table file: a row per diagram and picture, "name field x,y ..."
// or "name diagram x,y ..." with the seven places from the left-field line
// to the right-field line ("name x,y ..." is a field row); "#" starts a
// comment. A damaged file changes nothing: false, with the line and what is
// wrong with it in *error.
bool read_park_fence_labels(const char* path, std::string* error);

// The seven places on the park's field pictures: the field row of its
// diagram (matched by file name without its extension, any letter case),
// else the "default" field row, else our own field pictures' places. The
// user's table is read on the first call of either lookup.
const PARK_FENCE_POINT* park_fence_label_points(const PARK* park);

// The seven places on the park's diagram picture, found as above among the
// diagram rows, else our own diagram's places: never the field pictures',
// which belong to another picture.
const PARK_FENCE_POINT* park_diagram_fence_label_points(const PARK* park);
