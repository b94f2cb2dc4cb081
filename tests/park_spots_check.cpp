// Prints the coordinate sets a new park gets, a line per item in the form
// tools/gen-park-pictures prints them, so that a test can hold the pictures'
// spots and the model's to each other.
#include <cstdio>

#include "model/play/hit_locations.h"
#include "model/world/park.h"
#include "model/world/park_fence_labels.h"

namespace {

void print_points(const char* set, const char* item, const int16_t* xs, const int16_t* ys, int count)
{
    std::printf("%s %s", set, item);
    for (int i = 0; i < count; i++)
        std::printf(" %d,%d", xs[i], ys[i]);
    std::printf("\n");
}

void print_set(const char* name, const PARK_COORDINATES& set, const PARK_FENCE_POINT* labels)
{
    print_points(name, "batter_left", &set.batter_left_x, &set.batter_left_y, 1);
    print_points(name, "batter_right", &set.batter_right_x, &set.batter_right_y, 1);
    print_points(name, "bases", set.bases_x, set.bases_y, 3);
    print_points(name, "fielders", set.positions_x + 1, set.positions_y + 1, 9);
    // The ball starts from the plate's ball spot.
    print_points(name, "ball_start", &set.ball_x[HIT_LOCATION_HOME_PLATE], &set.ball_y[HIT_LOCATION_HOME_PLATE], 1);
    std::printf("%s fence_labels", name);
    for (int i = 0; i < PARK_FENCE_LABELS; i++)
        std::printf(" %d,%d", labels[i].x, labels[i].y);
    std::printf("\n");
}

}  // namespace

int main()
{
    PARK park;
    park.picture.set("default_grass.jpg");
    park.picture_night.set("default_night.jpg");
    park.picture_diagram.set("default_diagram.png");
    park.set_default_coordinates(false);
    park.set_default_diagram_coordinates();
    const PARK_FENCE_POINT* labels = park_fence_label_points(&park);
    print_set("day", park.day, labels);
    print_set("night", park.night, labels);
    print_set("diagram", park.diagram, park_diagram_fence_label_points(&park));
    return 0;
}
