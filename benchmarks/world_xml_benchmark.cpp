// The world import at Complete of a generated world_default.xml the size of
// a full world (244 nations, 3,369 states, 90,599 cities, about 9.7 MB).
// The file is written into a temporary folder and removed afterwards.
// Goal: under 1 s.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/newgame/new_game_options.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// The totals are spread by division with the remainder handed to the lowest ids, so the written
// file holds exactly these counts.
constexpr int NATIONS = 244;
constexpr int STATES = 3369;
constexpr int CITIES = 90599;

// Writes the whole document as a stream of nested loops: continents, their nations, their states,
// their cities. Nothing is random, so each run imports the same bytes.
void write_world(const fs::path& file)
{
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WORLD id=\"1\" name=\"default\">\n<CONTINENTS>\n";
    // Both ids run on across nations and continents and are never reset, which keeps them unique
    // in the whole file.
    int state_id = 1, city_id = 1;
    for (int continent = 1; continent <= 6; ++continent) {
        out << "\t<CONTINENT id=\"" << continent << "\" name=\"Continent " << continent
            << "\" abbr=\"C" << continent << "\" dem=\"Continental\" pop=\"100000000\">\n\t\t<NATIONS>\n";
        // Deals the nations out in steps of six: continent 1 gets 1, 7, 13 and so on, continent 6
        // gets 6, 12, 18.
        for (int nation = continent; nation <= NATIONS; nation += 6) {
            // 3,369 / 244 is 13 with 197 left over, so nations 1 to 197 get 14 states and the
            // others 13.
            const int states = STATES / NATIONS + (nation <= STATES % NATIONS ? 1 : 0);
            // The nation's first city is its capital. Its id is needed in the NATION tag before
            // the city is written: nation 1 takes cities 1 to 378 (14 states of 27), so nation 7,
            // the next one written, has capital 379.
            const int first_city = city_id;
            out << "\t\t\t<NATION id=\"" << nation << "\" name=\"Nation Number " << nation << "\" short=\"Nation "
                << nation << "\" abbr=\"N" << nation << "\" dem=\"Nationals\" pop=\"0\" lid=\"" << nation % 39
                << "\" gender=\"0\" bbqual=\"" << nation % 6 << "\" time_zone=\"" << (nation % 25) - 12
                << "\" observes_dst=\"1\" capid=\"" << first_city << "\">\n\t\t\t\t<ETHNICITIES>\n"
                << "\t\t\t\t\t<ETHNICITY lid=\"" << nation % 39 << "\" pct=\"90\" />\n"
                << "\t\t\t\t\t<ETHNICITY lid=\"" << (nation + 7) % 39 << "\" pct=\"10\" />\n"
                << "\t\t\t\t</ETHNICITIES>\n\t\t\t\t<STATES>\n";
            for (int s = 0; s < states; ++s, ++state_id) {
                out << "\t\t\t\t\t<STATE id=\"" << state_id << "\" name=\"State " << state_id << "\" abbr=\"S"
                    << state_id % 100 << "\" pop=\"0\">\n\t\t\t\t\t\t<CITIES>\n";
                // Spread the cities evenly over the states.
                const int cities = CITIES / STATES + (state_id <= CITIES % STATES ? 1 : 0);
                // 90,599 / 3,369 is 26 with 3,005 left over, so states 1 to 3,005 hold 27 cities
                // and the rest 26. The largest population product, 90,599 * 7,919 = 717,453,481,
                // still fits an int.
                for (int c = 0; c < cities; ++c, ++city_id)
                    out << "\t\t\t\t\t\t\t<CITY id=\"" << city_id << "\" name=\"Townsville " << city_id
                        << "\" pop=\"" << (city_id * 7919) % 2000000 << "\" lat=\"" << (city_id % 180) - 90
                        << ".1234567\" long=\"" << (city_id % 360) - 180 << ".7654321\" />\n";
                out << "\t\t\t\t\t\t</CITIES>\n\t\t\t\t\t</STATE>\n";
            }
            out << "\t\t\t\t</STATES>\n\t\t\t\t<CAPITAL id=\"" << first_city << "\" />\n\t\t\t</NATION>\n";
        }
        out << "\t\t</NATIONS>\n\t</CONTINENT>\n";
    }
    out << "</CONTINENTS>\n<REGIONS>\n";
    for (int q = 0; q <= 5; ++q)
        out << "\t<REGION id=\"" << q + 1 << "\" name=\"AUTO-REGION: Baseball Quality " << q
            << " Nations\" sort_order=\"" << q << "\" />\n";
    out << "</REGIONS>\n</WORLD>\n";
}

void BM_ImportCompleteWorld(benchmark::State& state)
{
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char pattern[] = "/tmp/duva_world_xml_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root(made);
    fs::create_directories(root / "database" / "nation_flags");
    write_world(root / "database" / WORLD_XML_FILE_NAME);
    state.counters["MB"] = double(fs::file_size(root / "database" / WORLD_XML_FILE_NAME)) / 1e6;
    FOLDER data;
    data.set_path_if_exists(root.string().c_str());
    add_path_macro("$MYCUSTDATA", &data);
    world_database_complexity = 0;

    DATABASE database("Bench.lg");
    int64_t cities = 0;
    for (auto _ : state) {
        // Freeing the last world and building an empty one stay outside the measured time, and
        // each pass imports into a fresh world.
        state.PauseTiming();
        delete database.world;
        database.world = new WORLD(&database);
        state.ResumeTiming();
        if (!import_from_xml(database.world))
            state.SkipWithError("import failed");
        cities = database.world->cities.count;
    }
    state.counters["cities"] = double(cities);
    state.counters["nations"] = double(database.world ? database.world->nations.count : 0);
    // The error_code overload keeps a failed cleanup from throwing out of the benchmark.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
BENCHMARK(BM_ImportCompleteWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
