// The real clubs' colours and the step that gives a team its club's.

#include "model/team/known_team_colors.h"

#include <cstring>

#include "model/historical/csv_field_list.h"
#include "model/team/team.h"
#include "platform/colour.h"

namespace {

// The thirty major-league clubs, then their affiliates from Triple A down to
// the rookie leagues' complex teams. A club may stand here under a name no
// preset club carries: such rows are matched only by teams named so by hand
// or by an import.
constexpr KNOWN_TEAM_COLORS KNOWN_TEAM_COLOR_ROWS[] = {
    {"Arizona Diamondbacks", "#DBCEAC,#A71930,#000000,#A71930,#A71930,#EBEBEB,#A71930,#1A1A1A,"},
    {"Zuzorev Braves", "#CE1141,#13274F,#000000,#13274F,#CE1141,#EBEBEB,#13274F,#CE1141,"},
    {"Baltimore Orioles", "#DF4601,#000000,#000000,#000000,#DF4601,#EBEBEB,#000000,#DF4601,"},
    {"Boston Red Sox", "#BD3039,#0C2340,#FFFFFF,#0C2340,#0C2340,#EBEBEB,#BD3039,#0C2340,"},
    {"Chicago White Sox", "#C4CED4,#27251F,#000000,#27251F,#27251F,#EBEBEB,#27251F,#27251F,"},
    {"Chicago Cubs", "#CC3433,#0E3386,#000000,#0E3386,#0E3386,#EBEBEB,#0E3386,#0E3386,"},
    {"Cincinnati Reds", "#FFFFFF,#C6011F,#000000,#C6011F,#C6011F,#EBEBEB,#000000,#C6011F,"},
    {"Cleveland Indians", "#E31937,#0C2340,#000000,#0C2340,#0C2340,#EBEBEB,#0C2340,#E31937,"},
    {"Colorado Rockies", "#C4CED4,#33006F,#000000,#000000,#000000,#EBEBEB,#33006F,#000000,"},
    {"Detroit Tigers", "#DE4406,#001842,#FFFFFF,#001842,#001842,#EBEBEB,#001842,#001842,"},
    {"Miami Marlins", "#F46634,#040204,#F37A03,#000000,#000000,#FFFFFF,#0482CC,#000000,"},
    {"Houston Astros", "#EB6E1F,#002D62,#000000,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Kansas City Royals", "#BD9B60,#004687,#000000,#004687,#004687,#EBEBEB,#004687,#004687,"},
    {"Los Angeles Angels", "#C4CED4,#BA0021,#003263,#BA0021,#BA0021,#EBEBEB,#003263,#BA0021,"},
    {"Los Angeles Dodgers", "#FFFFFF,#005A9C,#EF3E42,#005A9C,#005A9C,#FFFFFF,#005A9C,#005A9C,"},
    {"Milwaukee Brewers", "#FFC52F,#12284B,#000000,#12284B,#12284B,#EBEBEB,#12284B,#12284B,"},
    {"Minnesota Twins", "#D31145,#002B5C,#000000,#002B5C,#002B5C,#EBEBEB,#002B5C,#D31145,"},
    {"New York Yankees", "#001133,#FFFFFF,#000000,#001133,#001133,#FFFFFF,#001133,#001133,"},
    {"New York Mets", "#FF5910,#002D72,#000000,#002D72,#002D72,#EBEBEB,#002D72,#FF5910,"},
    {"Oakland Athletics", "#FFB612,#004438,#000000,#004438,#FFB612,#EBEBEB,#004438,#004438,"},
    {"Philadelphia Phillies", "#FFFFFF,#E81828,#002D72,#E81828,#E81828,#EBEBEB,#E81828,#E81828,"},
    {"Pittsburgh Pirates", "#FDB827,#27251F,#000000,#27251F,#27251F,#EBEBEB,#27251F,#27251F,"},
    {"San Diego Padres", "#B4A76C,#002D62,#000000,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Seattle Mariners", "#C4CED4,#0C2C56,#005C5C,#0C2C56,#0C2C56,#EBEBEB,#0C2C56,#005C5C,"},
    {"San Francisco Giants", "#FD5A1E,#27251F,#000000,#27251F,#27251F,#EBEBEB,#FD5A1E,#27251F,"},
    {"St. Louis Cardinals", "#FFFFFF,#C41E3A,#0C2340,#C41E3A,#0C2340,#EBEBEB,#C41E3A,#C41E3A,"},
    {"Tampa Bay Rays", "#8FBCE6,#092C5C,#000000,#092C5C,#092C5C,#EBEBEB,#092C5C,#092C5C,"},
    {"Texas Rangers", "#C0111F,#003278,#000000,#003278,#C0111F,#EBEBEB,#003278,#003278,"},
    {"Toronto Blue Jays", "#FFFFFF,#134A8E,#1D2D5C,#134A8E,#1D2D5C,#EBEBEB,#134A8E,#E8291C,"},
    {"Washington Nationals", "#FFFFFF,#AB0003,#14225A,#AB0003,#AB0003,#EBEBEB,#14225A,#AB0003,"},
    {"Columbus Clippers", "#C8102E,#002B5C,#000000,#002B5C,#002B5C,#EBEBEB,#002B5C,#002B5C,"},
    {"Lehigh Valley IronPigs", "#B2B4B2,#C41230,#000000,#C41230,#C41230,#EBEBEB,#C41230,#C41230,"},
    {"Pawtucket Red Sox", "#BD3039,#0C2340,#000000,#0C2340,#0C2340,#EBEBEB,#0C2340,#0C2340,"},
    {"Rochester Red Wings", "#FFFFFF,#C8102E,#000000,#C8102E,#1A1A1A,#EBEBEB,#C8102E,#C8102E,"},
    {"Scranton WB RailRiders", "#C8102E,#0C2340,#000000,#0C2340,#0C2340,#FFFFFF,#0C2340,#0C2340,"},
    {"Las Vegas 51s", "#3DB54A,#1A1A1A,#000000,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Charlotte Knights", "#C99700,#1A1A1A,#000000,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Durham Bulls", "#F58025,#003DA5,#000000,#003DA5,#003DA5,#EBEBEB,#003DA5,#003DA5,"},
    {"Norfolk Tides", "#6CACE4,#002D62,#000000,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Gwinnett Braves", "#CE1141,#13274F,#000000,#13274F,#CE1141,#EBEBEB,#13274F,#13274F,"},
    {"Syracuse Chiefs", "#C8102E,#002D72,#FFC72C,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"Indianapolis Indians", "#BA0C2F,#002F6C,#000000,#002F6C,#002F6C,#EBEBEB,#002F6C,#002F6C,"},
    {"Louisville Bats", "#C8102E,#1A1A1A,#000000,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Toledo Mud Hens", "#C8102E,#002855,#6CACE4,#002855,#002855,#EBEBEB,#002855,#002855,"},
    {"Iowa Cubs", "#CC3433,#0E3386,#000000,#0E3386,#0E3386,#EBEBEB,#0E3386,#0E3386,"},
    {"Memphis Redbirds", "#0C2340,#C41E3A,#000000,#C41E3A,#0C2340,#EBEBEB,#C41E3A,#C41E3A,"},
    {"Nashville Sounds", "#E8A317,#1B365D,#000000,#1B365D,#1B365D,#EBEBEB,#1B365D,#1B365D,"},
    {"Omaha Storm Chasers", "#69B3E7,#1B365D,#000000,#1B365D,#1B365D,#EBEBEB,#1B365D,#1B365D,"},
    {"New Orleans Zephyrs", "#F2A900,#00594F,#000000,#00594F,#00594F,#FFFFFF,#00594F,#00594F,"},
    {"Buffalo Bisons", "#C8102E,#003087,#000000,#003087,#003087,#EBEBEB,#003087,#003087,"},
    {"Oklahoma City RedHawks", "#FFFFFF,#C8102E,#002D62,#C8102E,#C8102E,#EBEBEB,#C8102E,#C8102E,"},
    {"Round Rock Express", "#E0E0E0,#9A1D20,#000000,#9A1D20,#9A1D20,#EBEBEB,#9A1D20,#9A1D20,"},
    {"Colorado Springs Sky Sox", "#C4CED4,#4B2E83,#000000,#4B2E83,#4B2E83,#EBEBEB,#4B2E83,#4B2E83,"},
    {"Tucson Padres", "#B4A76C,#002D62,#000000,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Salt Lake Bees", "#FFC72C,#1A1A1A,#000000,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Tacoma Rainiers", "#D22630,#003C71,#00843D,#003C71,#003C71,#EBEBEB,#003C71,#003C71,"},
    {"Fresno Grizzlies", "#FD5A1E,#1A1A1A,#000000,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Albuquerque Isotopes", "#FFD100,#B3282D,#000000,#B3282D,#B3282D,#FFFFFF,#B3282D,#B3282D,"},
    {"Sacramento River Cats", "#DA291C,#003DA5,#000000,#003DA5,#003DA5,#EBEBEB,#003DA5,#003DA5,"},
    {"Reno Aces", "#C8102E,#1A1A1A,#000000,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Binghamton Mets", "#FF5910,#002D72,#000000,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"New Britain Rock Cats", "#FFFFFF,#A6192E,#000000,#A6192E,#A6192E,#EBEBEB,#A6192E,#A6192E,"},
    {"New Hampshire Fisher Cats", "#D50032,#002B5C,#000000,#002B5C,#002B5C,#EBEBEB,#002B5C,#002B5C,"},
    {"Richmond Flying Squirrels", "#E31937,#002D62,#000000,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Portland Sea Dogs", "#BD3039,#0C2340,#00843D,#0C2340,#0C2340,#EBEBEB,#0C2340,#0C2340,"},
    {"Trenton Thunder", "#C8102E,#0C2340,#000000,#0C2340,#0C2340,#FFFFFF,#0C2340,#0C2340,"},
    {"Akron Aeros", "#FFC72C,#002D72,#000000,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"Altoona Curve", "#FFFFFF,#A6192E,#000000,#A6192E,#A6192E,#EBEBEB,#A6192E,#A6192E,"},
    {"Bowie Baysox", "#FF6900,#003DA5,#000000,#003DA5,#003DA5,#EBEBEB,#003DA5,#003DA5,"},
    {"Erie SeaWolves", "#D22630,#00543C,#000000,#00543C,#00543C,#EBEBEB,#00543C,#00543C,"},
    {"Harrisburg Senators", "#C8102E,#0C2340,#000000,#0C2340,#0C2340,#EBEBEB,#0C2340,#0C2340,"},
    {"Reading Fightin Phils", "#FFFFFF,#E81828,#002D72,#E81828,#E81828,#EBEBEB,#E81828,#E81828,"},
    {"Jacksonville Suns", "#FF8200,#002D62,#000000,#002D62,#002D62,#FFFFFF,#002D62,#002D62,"},
    {"Pensacola Blue Wahoos", "#6CACE4,#002D72,#000000,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"Huntsville Stars", "#FFC52F,#12284B,#000000,#12284B,#12284B,#EBEBEB,#12284B,#12284B,"},
    {"Tennessee Smokies", "#FF8200,#0C2340,#000000,#0C2340,#0C2340,#EBEBEB,#0C2340,#0C2340,"},
    {"Jackson Generals", "#C4CED4,#0C2C56,#000000,#0C2C56,#0C2C56,#EBEBEB,#0C2C56,#0C2C56,"},
    {"Birmingham Barons", "#D50032,#002D62,#000000,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Mississippi Braves", "#CE1141,#13274F,#000000,#13274F,#13274F,#EBEBEB,#13274F,#13274F,"},
    {"Mobile BayBears", "#00A3AD,#002D72,#000000,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"Montgomery Biscuits", "#F2A900,#5C4033,#000000,#5C4033,#5C4033,#EBEBEB,#5C4033,#5C4033,"},
    {"Chattanooga Lookouts", "#FFFFFF,#A6192E,#000000,#A6192E,#A6192E,#FFFFFF,#A6192E,#A6192E,"},
    {"Arkansas Travelers", "#FFFFFF,#C8102E,#002D62,#C8102E,#C8102E,#EBEBEB,#C8102E,#C8102E,"},
    {"Springfield Cardinals", "#FFFFFF,#C41E3A,#000000,#C41E3A,#C41E3A,#EBEBEB,#C41E3A,#C41E3A,"},
    {"Tulsa Drillers", "#E31937,#002D62,#000000,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Northwest Arkansas Naturals", "#BD9B60,#004687,#000000,#004687,#004687,#EBEBEB,#004687,#004687,"},
    {"Frisco RoughRiders", "#D9C58B,#9B2335,#000000,#9B2335,#9B2335,#EBEBEB,#9B2335,#9B2335,"},
    {"Midland RockHounds", "#FFB612,#004438,#000000,#004438,#FFB612,#EBEBEB,#004438,#004438,"},
    {"San Antonio Missions", "#C8102E,#002D62,#000000,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Corpus Christi Hooks", "#EB6E1F,#002D62,#000000,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Bakersfield Blaze", "#FFB81C,#C8102E,#1A1A1A,#C8102E,#C8102E,#EBEBEB,#C8102E,#C8102E,"},
    {"Modesto Nuts", "#D9C58B,#5C4033,#00843D,#5C4033,#5C4033,#EBEBEB,#5C4033,#5C4033,"},
    {"San Jose Giants", "#FD5A1E,#27251F,#FFFFFF,#27251F,#27251F,#EBEBEB,#27251F,#27251F,"},
    {"Stockton Ports", "#FFC72C,#003A70,#C8102E,#003A70,#003A70,#EBEBEB,#003A70,#003A70,"},
    {"Visalia Rawhide", "#E0C48C,#8B2323,#1A1A1A,#8B2323,#8B2323,#EBEBEB,#8B2323,#8B2323,"},
    {"High Desert Mavericks", "#C8102E,#1A1A1A,#000002,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Inland Empire 66ers", "#FFB81C,#002D62,#C8102E,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Lake Elsinore Storm", "#FFD100,#1A1A1A,#0C2340,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Salem Red Sox", "#BD3039,#0C2340,#000002,#0C2340,#0C2340,#EBEBEB,#0C2340,#0C2340,"},
    {"Rancho Cucamonga Quakes", "#FFC72C,#A6192E,#1A1A1A,#A6192E,#A6192E,#FFFFFF,#A6192E,#A6192E,"},
    {"Frederick Keys", "#FF8200,#003DA5,#C4CED4,#003DA5,#003DA5,#EBEBEB,#003DA5,#003DA5,"},
    {"Bradenton Marauders", "#FDB827,#27251F,#000002,#27251F,#27251F,#EBEBEB,#27251F,#27251F,"},
    {"Potomac Nationals", "#FFFFFF,#AB0003,#000002,#AB0003,#AB0003,#EBEBEB,#AB0003,#AB0003,"},
    {"Wilmington Blue Rocks", "#FFFFFF,#003DA5,#E03A3E,#003DA5,#003DA5,#EBEBEB,#003DA5,#003DA5,"},
    {"Carolina Mudcats", "#E03C31,#00205B,#FFC72C,#00205B,#00205B,#EBEBEB,#00205B,#00205B,"},
    {"Myrtle Beach Pelicans", "#00A3AD,#002D62,#FF8200,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Lancaster JetHawks", "#FF6A13,#00205B,#C4CED4,#00205B,#00205B,#EBEBEB,#00205B,#00205B,"},
    {"Winston-Salem Dash", "#C8102E,#041E42,#C4CED4,#041E42,#041E42,#EBEBEB,#041E42,#041E42,"},
    {"Brevard County Manatees", "#7FC8A9,#005A8B,#FFC52F,#005A8B,#005A8B,#EBEBEB,#005A8B,#005A8B,"},
    {"Daytona Cubs", "#CC3433,#0E3386,#000002,#0E3386,#0E3386,#EBEBEB,#0E3386,#0E3386,"},
    {"Jupiter Hammerheads", "#0482CC,#041E42,#F46634,#041E42,#041E42,#FFFFFF,#041E42,#041E42,"},
    {"Palm Beach Cardinals", "#FFFFFF,#C41E3A,#000002,#C41E3A,#C41E3A,#EBEBEB,#C41E3A,#C41E3A,"},
    {"St. Lucie Mets", "#FF5910,#002D72,#000002,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"Charlotte Stone Crabs", "#F5D130,#092C5C,#8FBCE6,#092C5C,#092C5C,#EBEBEB,#092C5C,#092C5C,"},
    {"Clearwater Threshers", "#E81828,#002D72,#FFFFFF,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"Dunedin Blue Jays", "#FFFFFF,#134A8E,#000002,#134A8E,#134A8E,#EBEBEB,#134A8E,#134A8E,"},
    {"Fort Myers Miracle", "#D31145,#002B5C,#000002,#002B5C,#002B5C,#EBEBEB,#002B5C,#002B5C,"},
    {"Lakeland Flying Tigers", "#DE4406,#001842,#000002,#001842,#001842,#EBEBEB,#001842,#001842,"},
    {"Lynchburg Hillcats", "#CE1141,#13274F,#FFFFFF,#13274F,#13274F,#EBEBEB,#13274F,#13274F,"},
    {"Tampa Yankees", "#001133,#FFFFFF,#000002,#001133,#001133,#FFFFFF,#001133,#001133,"},
    {"Great Lakes Loons", "#6AB0DE,#1D3461,#C8102E,#1D3461,#1D3461,#EBEBEB,#1D3461,#1D3461,"},
    {"Dayton Dragons", "#E03A3E,#00703C,#003DA5,#00703C,#00703C,#EBEBEB,#00703C,#00703C,"},
    {"Fort Wayne TinCaps", "#F2A900,#00573F,#C8102E,#00573F,#00573F,#EBEBEB,#00573F,#00573F,"},
    {"Lansing Lugnuts", "#C4CED4,#C8102E,#1A1A1A,#C8102E,#C8102E,#EBEBEB,#C8102E,#C8102E,"},
    {"South Bend Silver Hawks", "#C4CED4,#041E42,#000002,#041E42,#041E42,#EBEBEB,#041E42,#041E42,"},
    {"West Michigan Whitecaps", "#DE4406,#002D62,#FFFFFF,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Beloit Snappers", "#FFB612,#006747,#FFFFFF,#006747,#006747,#EBEBEB,#006747,#006747,"},
    {"Burlington Bees", "#FFD100,#1A1A1A,#C8102E,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Cedar Rapids Kernels", "#D31145,#002B5C,#FFC72C,#002B5C,#002B5C,#EBEBEB,#002B5C,#002B5C,"},
    {"Hickory Crawdads", "#FFFFFF,#C8102E,#000002,#C8102E,#C8102E,#EBEBEB,#C8102E,#C8102E,"},
    {"Kane County Cougars", "#CC3433,#002D72,#FFC72C,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"Peoria Chiefs", "#FFFFFF,#C41E3A,#000002,#C41E3A,#C41E3A,#EBEBEB,#C41E3A,#C41E3A,"},
    {"Quad Cities River Bandits", "#C8102E,#002D62,#FFC72C,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Clinton LumberKings", "#C8102E,#00563F,#5C4033,#00563F,#00563F,#EBEBEB,#00563F,#00563F,"},
    {"Delmarva Shorebirds", "#DF4601,#000000,#000002,#000000,#DF4601,#EBEBEB,#000000,#000000,"},
    {"Hagerstown Suns", "#FFC72C,#AB0003,#14225A,#AB0003,#AB0003,#EBEBEB,#AB0003,#AB0003,"},
    {"West Virginia Power", "#FDB827,#1A1A1A,#C8102E,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Lake County Captains", "#C99700,#002B5C,#E31937,#002B5C,#002B5C,#EBEBEB,#002B5C,#002B5C,"},
    {"Lakewood BlueClaws", "#E03A3E,#003DA5,#FFFFFF,#003DA5,#003DA5,#EBEBEB,#003DA5,#003DA5,"},
    {"Lexington Legends", "#C4CED4,#004687,#BD9B60,#004687,#004687,#EBEBEB,#004687,#004687,"},
    {"Wisconsin Timber Rattlers", "#FFC52F,#00563F,#C8102E,#00563F,#00563F,#EBEBEB,#00563F,#00563F,"},
    {"Greensboro Grasshoppers", "#FFFFFF,#00843D,#1A1A1A,#00843D,#00843D,#FFFFFF,#00843D,#00843D,"},
    {"Asheville Tourists", "#DA291C,#4B2E83,#FFFFFF,#4B2E83,#4B2E83,#EBEBEB,#4B2E83,#4B2E83,"},
    {"Augusta GreenJackets", "#FFD100,#006341,#1A1A1A,#006341,#006341,#EBEBEB,#006341,#006341,"},
    {"Greenville Drive", "#BD3039,#0C2340,#000002,#0C2340,#0C2340,#EBEBEB,#0C2340,#0C2340,"},
    {"Charleston RiverDogs", "#E03C31,#002D62,#000002,#002D62,#002D62,#FFFFFF,#002D62,#002D62,"},
    {"Bowling Green Hot Rods", "#E31937,#1A1A1A,#000002,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Kannapolis Intimidators", "#C8102E,#1A1A1A,#C4CED4,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Rome Braves", "#CE1141,#13274F,#000002,#13274F,#13274F,#EBEBEB,#13274F,#13274F,"},
    {"Savannah Sand Gnats", "#D4B47E,#00594F,#C8102E,#00594F,#00594F,#EBEBEB,#00594F,#00594F,"},
    {"Aberdeen Ironbirds", "#DF4601,#000000,#000002,#000000,#000000,#EBEBEB,#000000,#000000,"},
    {"Brooklyn Cyclones", "#D50032,#002D72,#FFC72C,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"Hudson Valley Renegades", "#DA291C,#00205B,#00843D,#00205B,#00205B,#EBEBEB,#00205B,#00205B,"},
    {"Staten Island Yankees", "#001133,#FFFFFF,#000002,#001133,#001133,#FFFFFF,#001133,#001133,"},
    {"Auburn Doubledays", "#AB0003,#14225A,#000002,#14225A,#14225A,#EBEBEB,#14225A,#14225A,"},
    {"Batavia Muckdogs", "#FF6A13,#5C4033,#F2A900,#5C4033,#5C4033,#FFFFFF,#5C4033,#5C4033,"},
    {"Jamestown Jammers", "#7AC143,#4B2E83,#FFFFFF,#4B2E83,#4B2E83,#EBEBEB,#4B2E83,#4B2E83,"},
    {"Mahoning Valley Scrappers", "#E31937,#0C2340,#000002,#0C2340,#0C2340,#EBEBEB,#0C2340,#0C2340,"},
    {"State College Spikes", "#FFFFFF,#C41E3A,#1A1A1A,#C41E3A,#C41E3A,#EBEBEB,#C41E3A,#C41E3A,"},
    {"Williamsport Crosscutters", "#FFFFFF,#E81828,#000002,#E81828,#E81828,#EBEBEB,#E81828,#E81828,"},
    {"Lowell Spinners", "#BD3039,#0C2340,#000002,#0C2340,#0C2340,#EBEBEB,#0C2340,#0C2340,"},
    {"Connecticut Tigers", "#DE4406,#001842,#000002,#001842,#001842,#EBEBEB,#001842,#001842,"},
    {"Tri-City ValleyCats", "#EB6E1F,#002D62,#C8102E,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Vermont Lake Monsters", "#FFB612,#00573F,#FFFFFF,#00573F,#00573F,#EBEBEB,#00573F,#00573F,"},
    {"Boise Hawks", "#CC3433,#0E3386,#000002,#0E3386,#0E3386,#EBEBEB,#0E3386,#0E3386,"},
    {"Spokane Indians", "#C8102E,#00205B,#000002,#00205B,#00205B,#EBEBEB,#00205B,#00205B,"},
    {"Tri-City Dust Devils", "#C4CED4,#33006F,#000002,#33006F,#33006F,#EBEBEB,#33006F,#33006F,"},
    {"Yakima Bears", "#A71930,#006341,#000002,#006341,#006341,#EBEBEB,#006341,#006341,"},
    {"Eugene Emeralds", "#FFC72C,#00563F,#FFFFFF,#00563F,#00563F,#EBEBEB,#00563F,#00563F,"},
    {"Everett AquaSox", "#00A3AD,#0C2C56,#C4CED4,#0C2C56,#0C2C56,#EBEBEB,#0C2C56,#0C2C56,"},
    {"Salem-Keizer Volcanoes", "#E03A3E,#1A1A1A,#000002,#1A1A1A,#1A1A1A,#EBEBEB,#1A1A1A,#1A1A1A,"},
    {"Vancouver Canadians", "#C8102E,#002D72,#000002,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"Bluefield Blue Jays", "#FFFFFF,#134A8E,#000002,#134A8E,#134A8E,#EBEBEB,#134A8E,#134A8E,"},
    {"Burlington Royals", "#BD9B60,#004687,#000002,#004687,#004687,#EBEBEB,#004687,#004687,"},
    {"Danville Braves", "#CE1141,#13274F,#000002,#13274F,#13274F,#EBEBEB,#13274F,#13274F,"},
    {"Pulaski Mariners", "#C4CED4,#0C2C56,#000002,#0C2C56,#0C2C56,#EBEBEB,#0C2C56,#0C2C56,"},
    {"Princeton Rays", "#8FBCE6,#092C5C,#000002,#092C5C,#092C5C,#EBEBEB,#092C5C,#092C5C,"},
    {"Greeneville Astros", "#EB6E1F,#002D62,#000002,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Bristol Sox", "#C4CED4,#27251F,#000002,#27251F,#27251F,#EBEBEB,#27251F,#27251F,"},
    {"Elizabethton Twins", "#D31145,#002B5C,#000002,#002B5C,#002B5C,#EBEBEB,#002B5C,#002B5C,"},
    {"Johnson City Cardinals", "#FFFFFF,#C41E3A,#000002,#C41E3A,#C41E3A,#EBEBEB,#C41E3A,#C41E3A,"},
    {"Kingsport Mets", "#FF5910,#002D72,#000002,#002D72,#002D72,#EBEBEB,#002D72,#002D72,"},
    {"Arizona Brewers", "#FFC52F,#12284B,#000002,#12284B,#12284B,#12284B,#12284B,#12284B,"},
    {"Arizona Rangers", "#C0111F,#003278,#000002,#003278,#003278,#003278,#003278,#003278,"},
    {"Surprise Royals", "#EBEBEB,#002C77,#000000,#002C77,#002C77,#002C77,#002C77,#EBEBEB,"},
    {"Mesa Cubs", "#CC3433,#0E3386,#000002,#0E3386,#0E3386,#0E3386,#0E3386,#0E3386,"},
    {"Tempe Angels", "#C4CED4,#BA0021,#000002,#BA0021,#BA0021,#BA0021,#BA0021,#BA0021,"},
    {"Peoria (SEA) Mariners", "#C4CED4,#0C2C56,#000002,#0C2C56,#0C2C56,#0C2C56,#0C2C56,#0C2C56,"},
    {"Phoenix Athletics", "#FFB612,#004438,#000002,#004438,#FFB612,#004438,#004438,#004438,"},
    {"Scottsdale Giants", "#FD5A1E,#27251F,#000002,#27251F,#27251F,#27251F,#27251F,#27251F,"},
    {"Arizona (LA) Dodgers", "#FFFFFF,#005A9C,#000002,#005A9C,#005A9C,#005A9C,#005A9C,#005A9C,"},
    {"Viera Nationals", "#FFFFFF,#AB0003,#000002,#AB0003,#AB0003,#AB0003,#AB0003,#AB0003,"},
    {"Jupiter (MIA) Marlins", "#F46634,#040204,#000002,#000000,#000000,#040204,#0482CC,#000000,"},
    {"Jupiter (STL) Cardinals", "#FFFFFF,#C41E3A,#000002,#C41E3A,#C41E3A,#C41E3A,#C41E3A,#C41E3A,"},
    {"Lake Buena Vista Braves", "#CE1141,#13274F,#000002,#13274F,#CE1141,#13274F,#13274F,#13274F,"},
    {"Clearwater Phillies", "#FFFFFF,#E81828,#000002,#E81828,#E81828,#E81828,#E81828,#E81828,"},
    {"Dunedin (TOR) Blue Jays", "#FFFFFF,#134A8E,#000002,#134A8E,#134A8E,#134A8E,#134A8E,#134A8E,"},
    {"Lakeland Tigers", "#DE4406,#001842,#000002,#001842,#001842,#001842,#001842,#001842,"},
    {"Tampa (NYA) Yankees", "#001133,#FFFFFF,#000000,#002244,#002244,#002244,#002244,#002244,"},
    {"Arizona (CLE) Indians", "#E31937,#0C2340,#000002,#0C2340,#0C2340,#0C2340,#0C2340,#0C2340,"},
    {"Bradenton Pirates", "#FDB827,#27251F,#000002,#27251F,#27251F,#27251F,#27251F,#27251F,"},
    {"Goodyear Reds", "#FFFFFF,#C6011F,#000002,#C6011F,#C6011F,#C6011F,#C6011F,#C6011F,"},
    {"Fort Myers (BOS) Red Sox", "#BD3039,#0C2340,#000002,#0C2340,#0C2340,#0C2340,#0C2340,#0C2340,"},
    {"Fort Myers (MIN) Twins", "#D31145,#002B5C,#000002,#002B5C,#002B5C,#002B5C,#002B5C,#002B5C,"},
    {"Sarasota Orioles", "#DF4601,#000000,#000002,#000000,#DF4601,#000000,#000000,#000000,"},
    {"Billings Mustangs", "#E51837,#FFFFFF,#000002,#C60C30,#1E1E1E,#EBEBEB,#1E1E1E,#1E1E1E,"},
    {"Great Falls Voyagers", "#7AC143,#002D62,#000002,#002D62,#002D62,#EBEBEB,#002D62,#002D62,"},
    {"Helena Brewers", "#FFC52F,#12284B,#000002,#12284B,#12284B,#EBEBEB,#12284B,#12284B,"},
    {"Missoula Osprey", "#F2A900,#006F62,#000002,#006F62,#006F62,#EBEBEB,#006F62,#006F62,"},
    {"Grand Junction Rockies", "#C4CED4,#33006F,#000002,#33006F,#33006F,#EBEBEB,#33006F,#33006F,"},
    {"Idaho Falls Chukars", "#FFC72C,#A6192E,#000002,#A6192E,#A6192E,#EBEBEB,#A6192E,#A6192E,"},
    {"Ogden Raptors", "#FFFFFF,#00843D,#000002,#00843D,#00843D,#EBEBEB,#00843D,#00843D,"},
    {"Orem Owlz", "#FFB81C,#4B2E83,#000002,#4B2E83,#4B2E83,#EBEBEB,#4B2E83,#4B2E83,"},
    {"Peoria (SD) Padres", "#B4A76C,#002D62,#000002,#002D62,#002D62,#002D62,#002D62,#002D62,"},
    {"Kissimmee Astros", "#EB6E1F,#002D62,#000002,#002D62,#002D62,#002D62,#002D62,#002D62,"},
    {"Port Charlotte Rays", "#8FBCE6,#092C5C,#000002,#092C5C,#092C5C,#092C5C,#092C5C,#092C5C,"},
    {"Arizona (ARI) Diamondbacks", "#DBCEAC,#A71930,#000000,#A71930,#A71930,#EBEBEB,#A71930,#1E1E1E,"},
};

// The count comes from the array's own size, so adding or removing a row needs no second edit. It
// has to be worked out here, where the whole array type is visible: once the table is handed out
// as a pointer, sizeof would measure the pointer instead. The cast brings the unsigned size_t
// quotient to the int32_t that known_team_color_table reports.
constexpr int32_t KNOWN_TEAM_COLOR_ROW_COUNT =
    static_cast<int32_t>(sizeof KNOWN_TEAM_COLOR_ROWS / sizeof KNOWN_TEAM_COLOR_ROWS[0]);

// A field of a colour list: "#RRGGBB" and room for a longer text that a
// hand-edited row might hold.
constexpr int32_t COLOR_FIELD_SIZE = 32;

// Scans the table from the top and returns the colour list of the first row whose name equals
// full_name, or nullptr when none does. The comparison is exact: case, spaces, full stops and
// bracketed parts all count, so "St. Louis Cardinals" matches while "St Louis Cardinals" does not,
// and "Peoria Mariners" does not reach the row "Peoria (SEA) Mariners". full_name must point to a
// terminated string, because strcmp reads it without a null check.
const char* find_known_colors(const char* full_name)
{
    // Binding each row by reference keeps row.colors tied to the table itself rather than to a
    // loop-local copy. The table has static storage, so the pointer returned from inside the loop
    // stays valid after the function ends, and nobody has to free it. If a name were entered
    // twice, the upper row would win and the lower one would never be reached from here.
    for (const KNOWN_TEAM_COLORS& row : KNOWN_TEAM_COLOR_ROWS)
        if (std::strcmp(row.club_name, full_name) == 0)
            return row.colors;
    // No match is an ordinary result, for example for a team with an invented name. The caller
    // must test for it before picking fields out of the list.
    return nullptr;
}

// The field parsed into the working colour, which keeps its value when the
// field is not a colour.
uint32_t parse_field(const char* colors, int32_t index, uint32_t* working)
{
    // A colour such as "#A71930" takes seven characters and a terminator, 8 of the 32 bytes. The
    // buffer is local, so nothing may keep a pointer to it; only the parsed number leaves this
    // function.
    char field[COLOR_FIELD_SIZE];
    // The index counts from zero: in "#DBCEAC,#A71930,#000000,..." index 0 is "#DBCEAC" and index
    // 1 is "#A71930". Because field is an array here and not a pointer parameter, sizeof passes
    // its full 32 bytes as the limit. The list itself is only read, which matters because it
    // belongs to the constant table.
    get_delimited_field(colors, index, field, sizeof field);
    // The outcome of the parse is not checked. The fallback works through the in-out argument:
    // working goes in holding the colour from the previous call and comes out either replaced or
    // as it was.
    parse_color(field, working);
    // Returning the value as well as updating it lets the caller store the colour and carry it to
    // the next field in a single statement. working must therefore be a valid, initialised
    // variable before the first call.
    return *working;
}

}  // namespace

// Gives code outside this file read access to the table, which is otherwise hidden in the unnamed
// namespace. The result points at the first row of static, constant data: callers may hold on to
// it for the whole run but must neither free nor modify it. Rows come in the order they are
// written above, and that is also the order in which find_known_colors searches.
const KNOWN_TEAM_COLORS* known_team_color_table(int32_t* count)
{
    // count is optional, and a caller that wants only the pointer may pass null. The table has no
    // end marker row, however, so a caller that means to walk it needs this number to know where
    // to stop.
    if (count)
        *count = KNOWN_TEAM_COLOR_ROW_COUNT;
    // The array turns into a pointer to its first element here, which is why its length has to
    // travel separately through count.
    return KNOWN_TEAM_COLOR_ROWS;
}

// Looks the team up by name and, on a match, overwrites its nine colour fields: eight from the
// list and the away jersey from either a ninth entry or the main jersey colour. It is all or
// nothing at the lookup stage, since an unknown name changes no field. On a match, colours the
// team already had are replaced without being consulted, so custom colours that should survive
// must be applied after this call. Despite their _id suffix, the fields receive colour values and
// not indexes into a table.
void TEAM::apply_known_team_colors()
{
    // The match uses the name the team has at this moment, so the name must be set before this
    // method is called. A later rename does not update the colours by itself; the method would
    // have to run again. The returned pointer refers to the shared table, and two teams with the
    // same name would read the same list.
    const char* colors = find_known_colors(get_team_name_alt(true));
    // Leaving before the first assignment is what keeps an unmatched team's present colours
    // intact. It also guards the calls below, which would otherwise be given a null list.
    if (!colors)
        return;
    // One working colour is threaded through all the fields, so its starting value matters only
    // until a field parses. If field 0 were not a colour, text_color_id would get this value; if
    // field 1 failed as well, so would background_color_id.
    uint32_t working = 0xFF000000u;
    // The numbers 0 to 7 in these calls fix the column order of every row in the table, so
    // reordering them or inserting a column means changing all the rows too. For "Miami Marlins",
    // field 0 is #F46634 and becomes the text colour. The calls must also run in this sequence,
    // since each one hands its colour on as the fallback for the next.
    text_color_id = parse_field(colors, 0, &working);
    // For "Miami Marlins" this is #040204. Should the field fail to parse, the background would
    // take the text colour just read, because that is what working still holds.
    background_color_id = parse_field(colors, 1, &working);
    // In the "Toronto Blue Jays" row this is #1D2D5C. If that text were unreadable, the third
    // colour would repeat field 1, #134A8E, and field 3 would still be read on its own: a failed
    // field affects later ones only for as long as they fail too.
    third_color_id = parse_field(colors, 2, &working);
    // The cap has its own two columns and is not derived from the background, even though many
    // rows repeat the same value. "Billings Mustangs" shows the difference: its background is
    // #FFFFFF and its cap #C60C30.
    ballcaps_main_color_id = parse_field(colors, 3, &working);
    // The visor may differ from the cap: "Baltimore Orioles" has #000000 in field 3 and #DF4601
    // here. A visor entry that did not parse would simply come out in the cap's main colour.
    ballcaps_visor_color_id = parse_field(colors, 4, &working);
    // This has to be stored before the away jersey is settled at the end of the method, because
    // the main jersey colour is what the away jersey falls back on.
    jersey_main_color_id = parse_field(colors, 5, &working);
    // For "Miami Marlins" this gives #0482CC, a colour that appears in no other column of that
    // row, so a slip in the index would show up there at once.
    jersey_secondary_color_id = parse_field(colors, 6, &working);
    // This is the last colour in the present lists, #E8291C for "Toronto Blue Jays". After this
    // call working holds the pinstripe colour, and that is the value the optional ninth entry
    // starts from.
    jersey_pin_stripes_color_id = parse_field(colors, 7, &working);
    // The lists hold eight colours; a ninth would be the away jersey's.
    char away[COLOR_FIELD_SIZE];
    // Each row ends with a comma after its eighth colour, so index 8 refers to the empty text
    // behind it. The field is fetched directly instead of through parse_field, because parse_field
    // returns only a colour and could not tell an absent entry from one that failed to parse. away
    // has no initialiser, so the test that follows depends on what this call writes.
    get_delimited_field(colors, 8, away, sizeof away);
    // An empty first character means that no ninth entry was given. Adding one to a row, as in
    // "...,#1A1A1A,#C4CED4,", is enough to switch that club to its own away colour; the other rows
    // need no change.
    if (away[0]) {
        // A ninth entry that is present but not a colour leaves working alone, so the away jersey
        // would then take the pinstripe colour from field 7 and not the main jersey colour. Only
        // an empty entry leads to the other branch.
        parse_color(away, &working);
        jersey_away_color_id = working;
    } else {
        // With the eight-colour lists, the away jersey takes the team's main jersey colour. The
        // value is asked for only now, after jersey_main_color_id has received field 5; asking
        // earlier in the method could bring back the colour from before the change. It is stored
        // as a value, so a later change to the main jersey colour does not alter
        // jersey_away_color_id.
        jersey_away_color_id = get_jersey_main_color();
    }
}
