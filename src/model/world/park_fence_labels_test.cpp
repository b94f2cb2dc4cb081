#include "model/world/park_fence_labels.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database_test_support.h"
#include "model/world/park.h"

namespace fs = std::filesystem;

namespace {

class ParkFenceLabels : public ::testing::Test {
protected:
    fs::path file = fs::temp_directory_path() / ("fence_labels_" + std::to_string(::getpid()) + ".txt");

    bool read(const std::string& text, std::string* error)
    {
        std::ofstream(file, std::ios::binary) << text;
        return read_park_fence_labels(file.string().c_str(), error);
    }
    void TearDown() override
    {
        std::string error;
        read("", &error);  // back to our own places for the next test
        fs::remove(file);
    }
};

const char* const TABLE =
    "# a comment line\n"
    "\n"
    "default      1,1 2,2 3,3 4,4 5,5 6,6 7,7   # our fallback\n"
    "Harbor_Park  10,20 11,21 12,22 13,23 14,24 15,25 639,479\r\n";

TEST_F(ParkFenceLabels, TheParkDiagramsRowElseDefaultElseOurOwn)
{
    std::string error;
    const PARK_FENCE_POINT* ours = park_fence_label_points(nullptr);
    EXPECT_EQ(ours[3].x, 254);
    EXPECT_EQ(ours[3].y, 120);
    ASSERT_TRUE(read(TABLE, &error)) << error;

    PARK park;
    const struct {
        const char* diagram;
        int16_t first_x, last_y;
    } cases[] = {
        {"harbor_park.png", 10, 479},    // letter case and extension do not count
        {"parks/HARBOR_PARK.jpg", 10, 479},
        {"unknown.png", 1, 7},            // no row: the default one
        {"", 1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diagram);
        park.picture_diagram.set(c.diagram);
        const PARK_FENCE_POINT* points = park_fence_label_points(&park);
        EXPECT_EQ(points[0].x, c.first_x);
        EXPECT_EQ(points[PARK_FENCE_LABELS - 1].y, c.last_y);
    }
    EXPECT_EQ(park_fence_label_points(nullptr)[0].x, 1);

    // A table without a default row: our own places for the rest.
    ASSERT_TRUE(read("harbor_park 10,20 11,21 12,22 13,23 14,24 15,25 16,26\n", &error)) << error;
    park.picture_diagram.set("elsewhere.png");
    EXPECT_EQ(park_fence_label_points(&park)[0].x, 30);
}

TEST_F(ParkFenceLabels, OurInstalledTableReadsWhole)
{
    std::string error;
    const fs::path ours = fs::path(installed_data_path()) / "ballparks" / PARK_FENCE_LABELS_FILE;
    ASSERT_TRUE(read_park_fence_labels(ours.string().c_str(), &error)) << error;
    PARK park;
    park.picture_diagram.set("default_diagram.png");
    EXPECT_EQ(park_fence_label_points(&park)[PARK_FENCE_LABELS - 1].x, 500);
}

TEST_F(ParkFenceLabels, ADamagedTableChangesNothingAndSaysWhere)
{
    std::string error;
    ASSERT_TRUE(read(TABLE, &error));
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"default 1,1 2,2 3,3 4,4 5,5 6,6\n", "line 1 has 6 places, not 7"},
        {"# top\ndefault 1,1 2,2 3,3 4,4 5,5 6,6 7,7 8,8\n", "line 2 has 8 places, not 7"},
        {"default 1,1 2,2 3,3 4,4 5,5 6,6 640,7\n", "\"640,7\" is not x,y inside 640 x 480"},
        {"default 1,1 2,2 3,3 4,4 5,5 6,6 7,480\n", "\"7,480\""},
        {"default 1,1 2,2 3,3 -4,4 5,5 6,6 7,7\n", "\"-4,4\""},
        {"default 1,1 2,2 3,3 4 5,5 6,6 7,7\n", "\"4\""},
        {"default 1,1 2,2 3,3 4,4x 5,5 6,6 7,7\n", "\"4,4x\""},
        {"default 1,1 2,2 3,3 4,99999999999 5,5 6,6 7,7\n", "\"4,99999999999\""},
        {"default " + std::string(2000, '1') + "\n", "line 1 is past what a table holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        error.clear();
        EXPECT_FALSE(read(c.text, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(park_fence_label_points(nullptr)[0].x, 1) << "the table read before stands";
    }
    EXPECT_FALSE(read_park_fence_labels("/nonexistent/fence_labels.txt", &error));
    EXPECT_EQ(error, "the file could not be opened");
    EXPECT_EQ(park_fence_label_points(nullptr)[0].x, 1);
}

}  // namespace
