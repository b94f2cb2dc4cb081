/*
 * Converts between textures of four separate bytes per pixel and pictures of 32-bit words, in both
 * directions. Each conversion checks its input and sets the target's size before it copies row by
 * row.
 */
#include "model/pictures/face_texture.h"

#include "platform/image.h"

bool FG_TEXTURE::resize(int32_t new_width, int32_t new_height)
{
    if (new_width < 0 || new_height < 0 || !image_size_allowed(new_width, new_height))
        return false;
    width = new_width;
    height = new_height;
    // Every pixel starts as transparent black and old content is lost; 2 x 3 pixels take 24 bytes.
    // The factors are widened first so that the product is not computed in 32 bits.
    pixels.assign(size_t(new_width) * size_t(new_height) * 4, 0);
    return true;
}

bool image_to_texture(FG_TEXTURE* texture, const IMAGE* image)
{
    // The resize comes last, so a missing or empty picture leaves the texture untouched.
    if (!texture || !image || !image->has_pixels() || !texture->resize(image->width, image->height))
        return false;
    for (int32_t y = 0; y < image->height; ++y) {
        // Rows are stride words apart, which need not equal the width.
        const uint32_t* row = image->pixels + size_t(y) * size_t(image->stride);
        uint8_t* out = texture->at(0, y);
        for (int32_t x = 0; x < image->width; ++x, out += 4) {
            const uint32_t p = row[x];
            // The word 0x80FF4020 becomes the bytes FF, 40, 20, 80: alpha moves from the front to
            // the end.
            out[0] = uint8_t(p >> 16);
            out[1] = uint8_t(p >> 8);
            out[2] = uint8_t(p);
            out[3] = uint8_t(p >> 24);
        }
    }
    return true;
}

bool texture_to_image(IMAGE* image, const FG_TEXTURE* texture, bool blend)
{
    if (!image || !texture || texture->empty())
        return false;
    // Blending needs existing pixels of the same size; otherwise the picture is resized and
    // overwritten, even when blend was asked for.
    const bool over = blend && image->has_pixels() && image->width == texture->width &&
                      image->height == texture->height;
    if (!over) {
        if (!image_size_allowed(texture->width, texture->height))
            return false;
        if (!image->try_set_size(texture->width, texture->height) || !image->has_pixels())
            return false;
    }
    for (int32_t y = 0; y < texture->height; ++y) {
        uint32_t* row = image->pixels + size_t(y) * size_t(image->stride);
        const uint8_t* in = texture->at(0, y);
        for (int32_t x = 0; x < texture->width; ++x, in += 4) {
            const uint32_t p = uint32_t(in[3]) << 24 | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
            row[x] = over ? blend_pixel_over(p, row[x]) : p;
        }
    }
    image->mark_all_dirty();
    return true;
}
