#include <gtest/gtest.h>

#include <vector>

#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace {

// A PCX made byte by byte: header, the given run-length data, marker 12 and
// the palette. Palette entry i is (i, 255 - i, 2i) except where a test puts
// another colour.
struct PCX_BUILDER {
    uint16_t x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    uint16_t bytes_per_line = 0;
    uint8_t manufacturer = 10;
    uint8_t marker = 12;
    std::vector<uint8_t> data;
    uint8_t palette[256][3];

    PCX_BUILDER()
    {
        for (int i = 0; i < 256; ++i) {
            palette[i][0] = uint8_t(i);
            palette[i][1] = uint8_t(255 - i);
            palette[i][2] = uint8_t(2 * i);
        }
    }

    static void put16(std::vector<uint8_t>& out, uint16_t value)
    {
        out.push_back(uint8_t(value));
        out.push_back(uint8_t(value >> 8));
    }

    std::vector<uint8_t> bytes() const
    {
        std::vector<uint8_t> out = {manufacturer, 5, 1, 8};
        for (const uint16_t value : {x_min, y_min, x_max, y_max, uint16_t(72), uint16_t(72)})
            put16(out, value);
        out.resize(out.size() + 48 + 1, 0);  // header palette, reserved
        out.push_back(1);                    // planes
        put16(out, bytes_per_line);
        put16(out, 1);
        out.resize(128, 0);
        out.insert(out.end(), data.begin(), data.end());
        out.push_back(marker);
        for (const auto& entry : palette)
            out.insert(out.end(), entry, entry + 3);
        return out;
    }
};

uint32_t colour(int i) { return 0xFF000000u | uint32_t(i) << 16 | uint32_t(255 - i) << 8 | uint32_t(2 * i) % 256; }

bool read(IMAGE* image, const std::vector<uint8_t>& bytes)
{
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    return read_pcx(&device, image);
}

TEST(PcxFile, RunsLiteralsAndTheTransparentKey)
{
    PCX_BUILDER pcx;
    pcx.x_min = 10;  // the window, not the origin, gives the size
    pcx.x_max = 12;
    pcx.y_max = 1;
    pcx.bytes_per_line = 4;  // one padding position per row, dropped
    pcx.palette[7][0] = 139;
    pcx.palette[7][1] = 154;
    pcx.palette[7][2] = 37;
    // Row 0: literal 1, literal 2, then a run of 4 of colour 7 that fills
    // row 0's last position and padding and carries into row 1. Row 1 ends
    // with colour 200, which as a byte of 192 or more must be a run of 1.
    pcx.data = {1, 2, 0xC4, 7, 0xC1, 200, 0xC1, 9};
    IMAGE image;
    ASSERT_TRUE(read(&image, pcx.bytes()));
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    const uint32_t key = 0x008B9A25u;  // the key colour, invisible
    EXPECT_EQ(image.pixels[0], colour(1));
    EXPECT_EQ(image.pixels[1], colour(2));
    EXPECT_EQ(image.pixels[2], key);
    const uint32_t* row1 = image.pixels + image.stride;
    EXPECT_EQ(row1[0], key);
    EXPECT_EQ(row1[1], key);
    EXPECT_EQ(row1[2], colour(200));
}

TEST(PcxFile, DamagedFilesAreRejected)
{
    PCX_BUILDER good;
    good.x_max = 3;
    good.y_max = 3;
    good.bytes_per_line = 4;
    good.data = {0xD0, 5};  // a run of 16
    IMAGE image;
    ASSERT_TRUE(read(&image, good.bytes()));

    struct CASE {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<CASE> cases;
    PCX_BUILDER pcx = good;
    pcx.marker = 11;
    cases.push_back({"palette marker not 12", pcx.bytes()});
    pcx = good;
    pcx.manufacturer = 9;
    cases.push_back({"manufacturer not 10", pcx.bytes()});
    pcx = good;
    pcx.x_min = 5;  // xmax < xmin: nothing to show
    cases.push_back({"empty window", pcx.bytes()});
    pcx = good;
    pcx.y_max = 1000;  // far more rows than the data holds
    pcx.bytes_per_line = 60000;
    cases.push_back({"data ends early", pcx.bytes()});
    pcx = good;
    pcx.x_max = uint16_t(max_image_side);  // one wider than allowed
    cases.push_back({"too wide", pcx.bytes()});
    std::vector<uint8_t> whole = good.bytes();
    cases.push_back({"shorter than a palette", std::vector<uint8_t>(whole.end() - 700, whole.end())});
    cases.push_back({"header cut", std::vector<uint8_t>(whole.begin(), whole.begin() + 60)});
    cases.push_back({"nothing", {}});
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        IMAGE target(2, 2);
        EXPECT_FALSE(read(&target, c.bytes));
    }
}

}  // namespace
