// The city map link: the template filled by us, never formatted by printf,
// refused unless it is an http or https address with exactly two "%f", and
// the opener handed the one address (a fake opener stands in for the
// browser).

#include "ui/app/city_map_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/startup_settings.h"
#include "ui/app/app_framework.h"
#include "ui/app/link_dispatcher.h"
#include "ui/ui_codes.h"

namespace {

// At namespace scope because the opener is a plain function pointer: the lambda stored in it can
// capture nothing.
std::vector<std::string> opened;

// Builds a world with one city and swaps the opener for one that records addresses. Both the
// opener and the template are process-wide settings, so they are saved first and put back
// afterwards.
class CityMapLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_opener = outside_address_opener;
        outside_address_opener = [](const char* address) { opened.push_back(address); };
        opened.clear();
        // Kept as a copy of the text, since the tests set the template anew.
        saved_template = gs_startup_settings.online_map_url.c_str();
        database = new DATABASE("Map.lg");
        database->world = new WORLD(database);
        current_database = database;
        auto* nation = new NATION;
        nation->name.set("The United States");
        // Nation, state and city are added in this order because each later call takes the earlier
        // objects.
        database->world->add_nation(nation);
        auto* state = new STATE;
        state->name.set("New York");
        database->world->add_state(state, nation);
        auto* city = new CITY;
        city->id = 12;
        city->name.set("New York");
        city->latitude = 40.7128;
        city->longitude = -74.006;
        database->world->add_city(nation, city, state);
    }
    void TearDown() override
    {
        outside_address_opener = saved_opener;
        gs_startup_settings.online_map_url.set(saved_template.c_str());
        // The global pointer is cleared before the database it points to is deleted.
        current_database = nullptr;
        delete database;
    }

    void (*saved_opener)(const char*) = nullptr;
    std::string saved_template;
    DATABASE* database = nullptr;
};

// Calls the filling function directly, so neither the world nor the opener takes part. The second
// row shows outer blanks trimmed, and a template with one place is refused rather than half
// filled.
TEST_F(CityMapLink, OnlyATemplateWithTwoPlacesIsFilled)
{
    struct CASE {
        const char* map_template;
        const char* address;
    } cases[] = {
        {"https://maps.example.org/?q=%f,%f&z=6", "https://maps.example.org/?q=40.712800,-74.006000&z=6"},
        {"  http://maps.example.org/%f/%f  ", "http://maps.example.org/40.712800/-74.006000"},
        {"", ""},                                        // the default: nothing opens
        {"   ", ""},
        {"https://maps.example.org/?q=%s%n", ""},         // never a printf format
        {"https://maps.example.org/?q=%f", ""},           // one place
        {"https://maps.example.org/?q=%f,%f,%f", ""},     // three
        {"https://maps.example.org/?q=%f,%f&p=100%", ""}, // a stray percent
        {"https://maps.example.org/?q=%%f,%f", ""},
        {"file:///x?q=%f,%f", ""},
        {"javascript:alert(%f,%f)", ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(city_map_address(c.map_template, 40.7128, -74.006), c.address) << c.map_template;
}

// Goes through the application's global callback handler, so the link code's route to the map is
// covered along with the lookup and the template.
TEST_F(CityMapLink, TheLinkOpensOneAddressOrNothing)
{
    struct CASE {
        const char* map_template;
        int32_t city_id;
        // The addresses expected to reach the opener, compared with the recording list of the same
        // name outside.
        std::vector<std::string> opened;
    } cases[] = {
        {"https://maps.example.org/?q=%f,%f&z=6", 12, {"https://maps.example.org/?q=40.712800,-74.006000&z=6"}},
        {"https://maps.example.org/?q=%f,%f&z=6", 13, {}},  // no such city
        {"https://maps.example.org/?q=%f,%f&z=6", -1, {}},  // no city selected
        {"", 12, {}},
        {"https://maps.example.org/a b?q=%f,%f", 12, {}},  // the opener's own refusal
    };
    for (const CASE& c : cases) {
        // Emptied for each row, or an address opened by an earlier one would still be counted.
        opened.clear();
        gs_startup_settings.online_map_url.set(c.map_template);
        // The result is the same whether or not the map opens, so only the recorded list tells the
        // cases apart.
        EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, LINK_CITY_MAP, c.city_id), LINK_RESULT_NONE);
        EXPECT_EQ(opened, c.opened) << c.map_template << " " << c.city_id;
    }
}

}  // namespace
