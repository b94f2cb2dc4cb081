#pragma once
// The web map of a city link (link code -1033): app.cfg's online_map_url is
// a template with two "%f" places, filled with the city's latitude and
// longitude. Nothing opens while the template is empty, as it is by
// default: no address of an outside host is built in.

#include <cstdint>
#include <string>

// The address of the template filled with the coordinates ("%f": six
// decimals, latitude first); empty when the template is refused: blank, not
// an http or https address, or holding any "%" other than exactly two "%f".
// The template is never handed to a printf-style formatter.
std::string city_map_address(const char* map_template, double latitude, double longitude);

// Opens the web map at the city of the loaded world through the outside
// address opener; false (logged) when there is no such city or the template
// is refused.
bool open_city_map(int32_t city_id);
