#pragma once
// The face kit's picture record: width x height pixels of four bytes (red,
// green, blue, alpha), rows from the top. The face models, the hair and
// beard styles and the cap and jersey templates all carry one.

#include <cstddef>
#include <cstdint>
#include <vector>

class IMAGE;

struct FG_TEXTURE {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    // False, leaving the texture as it was, for a size image.h would refuse.
    bool resize(int32_t new_width, int32_t new_height);
    uint8_t* at(int32_t x, int32_t y) { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
    const uint8_t* at(int32_t x, int32_t y) const
    {
        return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    }
};

// Between the kit's byte order and the picture type's 0xAARRGGBB words.
bool image_to_texture(FG_TEXTURE* texture, const IMAGE* image);
// With blend and equal sizes the texture is drawn over the picture with its
// alpha (the picture type's rule), else the picture becomes a copy.
bool texture_to_image(IMAGE* image, const FG_TEXTURE* texture, bool blend);
