/*
 * Turns a city id into a web address and hands it to the outside address opener. open_city_map
 * finds the city in the current database's world and passes its coordinates, with the template
 * from the startup settings, to city_map_address. An empty string is that function's only sign of
 * refusal, and each failed step ends in false.
 */
#include "ui/app/city_map_link.h"

#include <cstdio>
#include <strings.h>

#include "model/database/database.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"
#include "ui/app/link_dispatcher.h"

namespace {

constexpr int32_t COORDINATE_PLACES = 2;

bool is_web_address(const std::string& text)
{
    for (const char* scheme : {"http://", "https://"})
        if (strncasecmp(text.c_str(), scheme, std::char_traits<char>::length(scheme)) == 0)
            return true;
    return false;
}

std::string fixed_six(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

}  // namespace

std::string city_map_address(const char* map_template, double latitude, double longitude)
{
    // A null template counts as blank, and blanks around the address are dropped before the scheme
    // is checked.
    KELM_STRING trimmed(map_template ? map_template : "");
    trimmed.trim();
    const std::string text = trimmed.c_str();
    if (text.empty() || !is_web_address(text))
        return "";
    const std::string values[COORDINATE_PLACES] = {fixed_six(latitude), fixed_six(longitude)};
    std::string address;
    int32_t filled = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            address += text[i];
            continue;
        }
        // The length is tested before the next character is read, and a third "%f" is refused
        // before it could index past the two values. "%%f" fails as well, because the second "%"
        // is not an "f".
        if (i + 1 >= text.size() || text[i + 1] != 'f' || filled == COORDINATE_PLACES)
            return "";
        address += values[filled++];
        ++i;
    }
    return filled == COORDINATE_PLACES ? address : "";
}

bool open_city_map(int32_t city_id)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    const CITY* city = world && city_id > 0 ? world->find_city_by_id(city_id) : nullptr;
    if (!city)
        return false;
    const std::string address =
        city_map_address(gs_startup_settings.online_map_url.c_str(), city->latitude, city->longitude);
    if (address.empty()) {
        // An empty template is the default: only a set one is worth a line.
        if (!gs_startup_settings.online_map_url.is_empty())
            add_to_log_file("city map", "online_map_url is refused: an http or https address with two %f", false);
        return false;
    }
    if (!open_outside_address(address.c_str())) {
        add_to_log_file("city map", "the map address was refused", false);
        return false;
    }
    return true;
}
