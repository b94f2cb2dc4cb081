/*
 * Feeds fence tables to read_park_fence_labels and checks which places the two lookups then return
 * for a park. The rows last read are state shared by the whole process, so a test sees whatever
 * was read before it. The fixture therefore writes each text to a scratch file, reads it, and
 * afterwards reads an empty table so that the built-in places stand again. A failed read has to
 * leave the earlier rows in place, which the damaged tables check.
 */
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
    // The process id keeps test processes running at the same time from overwriting each other's
    // table.
    fs::path file = fs::temp_directory_path() / ("fence_labels_" + std::to_string(::getpid()) + ".txt");

    bool read(const std::string& text, std::string* error)
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is opened for reading.
        std::ofstream(file, std::ios::binary) << text;
        return read_park_fence_labels(file.string().c_str(), error);
    }
    void TearDown() override
    {
        std::string error;
        // An empty file is a valid table without rows, so the read succeeds and swaps the old rows
        // out.
        read("", &error);  // back to our own places for the next test
        fs::remove(file);
    }
};

// The "\r\n" row passes because the reader splits on white space, and 639,479 is the last place a
// field row accepts. The heights 700 and 900 pass in diagram rows only, whose numbers may go up to
// 32767.
const char* const TABLE =
    "# a comment line\n"
    "\n"
    "default      1,1 2,2 3,3 4,4 5,5 6,6 7,7   # our fallback\n"
    "Harbor_Park  10,20 11,21 12,22 13,23 14,24 15,25 639,479\r\n"
    "default      diagram 100,1 2,2 3,3 4,4 5,5 6,6 7,700\n"
    "harbor_park  diagram 110,20 11,21 12,22 13,23 14,24 15,25 16,900\n"
    "tide_park    field   40,20 11,21 12,22 13,23 14,24 15,25 16,26\n";

TEST_F(ParkFenceLabels, TheParkDiagramsRowElseDefaultElseOurOwn)
{
    std::string error;
    // A null park has no key, so it gets a default row or the built-in places. The pointer is used
    // before the next read, since a read may free the rows a lookup pointed into.
    const PARK_FENCE_POINT* ours = park_fence_label_points(nullptr);
    EXPECT_EQ(ours[3].x, 254);
    EXPECT_EQ(ours[3].y, 120);
    ASSERT_TRUE(read(TABLE, &error)) << error;

    PARK park;
    // Each picture's places come from the rows of that picture only: a
    // diagram's never from a field row, nor the field pictures' from a
    // diagram row.
    const struct {
        const char* diagram;
        // The first x and the last y are enough to tell the rows of TABLE apart: 10 and 479 are
        // harbor_park's field row, 110 and 900 its diagram row.
        int16_t field_first_x, field_last_y, diagram_first_x, diagram_last_y;
    } cases[] = {
        {"harbor_park.png", 10, 479, 110, 900},  // letter case and extension do not count
        {"parks/HARBOR_PARK.jpg", 10, 479, 110, 900},
        {"tide_park.png", 40, 26, 100, 700},     // a field row only: the default diagram row
        {"unknown.png", 1, 7, 100, 700},         // no row: the default ones
        {"", 1, 7, 100, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diagram);
        park.picture_diagram.set(c.diagram);
        const PARK_FENCE_POINT* field = park_fence_label_points(&park);
        EXPECT_EQ(field[0].x, c.field_first_x);
        EXPECT_EQ(field[PARK_FENCE_LABELS - 1].y, c.field_last_y);
        const PARK_FENCE_POINT* diagram = park_diagram_fence_label_points(&park);
        EXPECT_EQ(diagram[0].x, c.diagram_first_x);
        EXPECT_EQ(diagram[PARK_FENCE_LABELS - 1].y, c.diagram_last_y);
    }
    EXPECT_EQ(park_fence_label_points(nullptr)[0].x, 1);
    EXPECT_EQ(park_diagram_fence_label_points(nullptr)[0].x, 100);

    // A table without default rows: our own places for the rest, each
    // picture's own.
    ASSERT_TRUE(read("harbor_park 10,20 11,21 12,22 13,23 14,24 15,25 16,26\n", &error)) << error;
    // Neither a row for this name nor a default row is left, so both lookups fall through to the
    // built-in places, which begin at x 30 and x 60.
    park.picture_diagram.set("elsewhere.png");
    EXPECT_EQ(park_fence_label_points(&park)[0].x, 30);
    EXPECT_EQ(park_diagram_fence_label_points(&park)[0].x, 60);
    park.picture_diagram.set("harbor_park.png");
    EXPECT_EQ(park_diagram_fence_label_points(&park)[0].x, 60) << "a field row is no diagram's";
}

TEST_F(ParkFenceLabels, OurInstalledTableReadsWhole)
{
    std::string error;
    const fs::path ours = fs::path(installed_data_path()) / "ballparks" / PARK_FENCE_LABELS_FILE;
    ASSERT_TRUE(read_park_fence_labels(ours.string().c_str(), &error)) << error;
    PARK park;
    park.picture_diagram.set("default_diagram.png");
    // 500 and 398 are also the last x of the built-in places, so the installed table and the
    // built-in arrays have to be changed together.
    EXPECT_EQ(park_fence_label_points(&park)[PARK_FENCE_LABELS - 1].x, 500);
    EXPECT_EQ(park_diagram_fence_label_points(&park)[PARK_FENCE_LABELS - 1].x, 398);
}

TEST_F(ParkFenceLabels, ADamagedTableChangesNothingAndSaysWhere)
{
    std::string error;
    // A good table goes in first, so that its default row, beginning at x 1, shows after each
    // failure whether the rows were touched.
    ASSERT_TRUE(read(TABLE, &error));
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"default 1,1 2,2 3,3 4,4 5,5 6,6\n", "line 1 has 6 places, not 7"},
        {"# top\ndefault 1,1 2,2 3,3 4,4 5,5 6,6 7,7 8,8\n", "line 2 has 8 places, not 7"},
        {"default 1,1 2,2 3,3 4,4 5,5 6,6 640,7\n", "\"640,7\" is not x,y inside 640 x 480"},
        {"default 1,1 2,2 3,3 4,4 5,5 6,6 7,480\n", "\"7,480\""},
        {"default field 1,1 2,2 3,3 4,4 5,5 6,6 7,480\n", "\"7,480\" is not x,y inside 640 x 480"},
        {"default diagram 1,1 2,2 3,3 4,4 5,5 6,6 7,99999\n", "\"7,99999\" is not x,y on the diagram"},
        {"default diagram 1,1 2,2 3,3 4,4 5,5 6,6\n", "line 1 has 6 places, not 7"},
        {"default night 1,1 2,2 3,3 4,4 5,5 6,6 7,7\n", "\"night\" is neither field nor diagram"},
        {"default\n", "line 1 has 0 places, not 7"},
        {"default 1,1 2,2 3,3 -4,4 5,5 6,6 7,7\n", "\"-4,4\""},
        {"default 1,1 2,2 3,3 4 5,5 6,6 7,7\n", "\"4\""},
        {"default 1,1 2,2 3,3 4,4x 5,5 6,6 7,7\n", "\"4,4x\""},
        {"default 1,1 2,2 3,3 4,99999999999 5,5 6,6 7,7\n", "\"4,99999999999\""},
        {"default " + std::string(2000, '1') + "\n", "line 1 is past what a table holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        // Cleared so that a message left by the case before cannot satisfy the search below.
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
