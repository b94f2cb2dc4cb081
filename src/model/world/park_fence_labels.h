#pragma once
// Where the game screens write a park's seven fence distances on its field
// picture. The park record keeps only the distances; the places belong to
// the picture, so they are read from an authored table keyed by the park's
// diagram (ballparks/fence_labels.txt in the user's data).
#include <cstdint>
#include <string>

class PARK;

constexpr int32_t PARK_FENCE_LABELS = 7;
constexpr const char* PARK_FENCE_LABELS_FILE = "fence_labels.txt";

// A place on the field picture's 640 x 480 design.
struct PARK_FENCE_POINT {
    int16_t x, y;
};

// Reads a table file: a row per diagram, "name x,y x,y ... x,y" with the
// seven places from the left-field line to the right-field line; "#" starts
// a comment. A damaged file changes nothing: false, with the line and what
// is wrong with it in *error.
bool read_park_fence_labels(const char* path, std::string* error);

// The seven places for the park's diagram (matched by file name without its
// extension, any letter case), else the "default" row, else our own field
// pictures' places. The user's table is read on the first call.
const PARK_FENCE_POINT* park_fence_label_points(const PARK* park);
