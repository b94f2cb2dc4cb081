#pragma once
// A constant value per field square (0..77), built at compile time from
// groups of squares that share a value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "model/play/hit_locations.h"

using SQUARE_MAP = std::array<int8_t, HIT_LOCATION_LAST_FIELD + 1>;

constexpr SQUARE_MAP map_of(int8_t otherwise, std::initializer_list<std::pair<int8_t, std::initializer_list<int>>> groups)
{
    SQUARE_MAP map{};
    map.fill(otherwise);
    for (const auto& [value, squares] : groups)
        for (int square : squares)
            map[static_cast<std::size_t>(square)] = value;
    return map;
}
