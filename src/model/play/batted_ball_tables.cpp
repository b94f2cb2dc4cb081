// Where batted balls go: for each kind of result in play, ball type and
// batting side, the squares and their weights out of 100000, in the order
// their ranges follow each other. Kept as the measured weights; the draw
// reads the cumulative bounds made from them at compile time.

#include "model/play/batted_ball_tables.h"

#include <algorithm>
#include <cstddef>

#include "model/play/play_codes.h"

namespace {

// Turns hand-kept weights into lookup tables that map a random draw from 1 to 100000 to a field
// square. Each weight list is summed into running bounds at compile time, and small pointer views
// of those sums fill a grid indexed by result, ball type and batting side. At run time a caller
// first fetches a view by those three keys, then hands it to the picker with a draw, which
// binary-searches the bounds. All of this data is constant with static storage, so the returned
// views stay valid for the whole program and nobody frees them. Entry order is part of the data,
// since reordering a list changes which square a given draw yields.
struct LOCATION_WEIGHT {
    // The squares listed here run from 0 to 77, so they fit in eight signed bits and leave -1 free
    // to mean no square.
    int8_t location;
    // The width of the entry's range, not its upper end. Single weights go as high as 84448, too
    // large for 16 bits.
    int32_t weight;
};

// Right and left are the batter's side, not the side of the field. The first entries cover draws
// 1..875 for square 43, 876..1554 for 42 and 1555..1580 for 41. The heaviest square here is 38
// with 21510, while the left-handed list below peaks at 22 with 23028.
constexpr LOCATION_WEIGHT GROUND_OUT_GROUNDBALL_RIGHT[] = {
    {43, 875}, {42, 679}, {41, 26}, {40, 9999}, {39, 30}, {38, 21510}, {36, 5815}, {35, 3048},
    {34, 13}, {31, 4167}, {30, 9}, {29, 11754}, {28, 6259}, {27, 337}, {26, 307}, {25, 21},
    {24, 4918}, {23, 30}, {22, 9384}, {20, 1277}, {19, 589}, {18, 13}, {15, 948}, {14, 26},
    {13, 3343}, {12, 1277}, {10, 576}, {8, 465}, {6, 1191}, {4, 1789}, {3, 2105}, {2, 2207},
    {1, 2327}, {0, 2686},
};
constexpr LOCATION_WEIGHT GROUND_OUT_GROUNDBALL_LEFT[] = {
    {43, 425}, {42, 530}, {41, 22}, {40, 7923}, {39, 6}, {38, 7768}, {36, 1304}, {35, 94}, {32, 6},
    {31, 1917}, {30, 6}, {29, 2227}, {28, 497}, {27, 702}, {26, 381}, {25, 17}, {24, 6591},
    {23, 116}, {22, 23028}, {21, 6}, {20, 4989}, {19, 4619}, {18, 11}, {15, 2331}, {14, 88},
    {13, 13768}, {12, 7580}, {10, 337}, {8, 503}, {7, 6}, {6, 1017}, {4, 1298}, {3, 2044},
    {2, 2072}, {1, 2425}, {0, 3346},
};
// Squares that are left out, such as 43 and 42 here, have no range and cannot be drawn. The
// closing weight of 4 gives square 2 just the draws 99997..100000.
constexpr LOCATION_WEIGHT AIR_OUT_FLYBALL_RIGHT[] = {
    {77, 3093}, {76, 7388}, {75, 320}, {74, 1182}, {73, 681}, {72, 2787}, {71, 160}, {70, 973},
    {69, 4587}, {68, 4942}, {67, 1946}, {66, 4580}, {65, 5449}, {64, 6047}, {63, 2231}, {62, 4678},
    {61, 5803}, {60, 2321}, {59, 2863}, {58, 5783}, {57, 6498}, {56, 1216}, {55, 3837}, {54, 132},
    {53, 368}, {52, 209}, {51, 1147}, {50, 139}, {49, 1063}, {48, 4782}, {47, 2794}, {46, 1717},
    {45, 3406}, {44, 4580}, {41, 21}, {40, 7}, {39, 14}, {33, 7}, {32, 14}, {30, 21}, {29, 7},
    {25, 28}, {23, 49}, {18, 7}, {17, 21}, {16, 28}, {14, 56}, {13, 7}, {5, 7}, {2, 4},
};
constexpr LOCATION_WEIGHT AIR_OUT_FLYBALL_LEFT[] = {
    {77, 1098}, {76, 2813}, {75, 29}, {74, 265}, {73, 147}, {72, 882}, {71, 69}, {70, 696},
    {69, 3882}, {68, 4921}, {67, 1676}, {66, 3784}, {65, 5195}, {64, 5273}, {63, 2352}, {62, 5675},
    {61, 7440}, {60, 2970}, {59, 1343}, {58, 3293}, {57, 4195}, {56, 3284}, {55, 8606}, {54, 441},
    {53, 1559}, {52, 1225}, {51, 3558}, {50, 127}, {49, 1049}, {48, 4979}, {47, 2431}, {46, 2666},
    {45, 5920}, {44, 5891}, {41, 20}, {39, 59}, {38, 10}, {35, 10}, {33, 20}, {32, 20}, {30, 39},
    {25, 39}, {23, 10}, {21, 10}, {16, 10}, {14, 10}, {13, 9},
};
// Line drives caught for outs reach both the high-numbered squares and the low ones, so this list
// is longer than the line-drive list for singles. Skipped numbers leave no gap in the draws: 76
// ends at 7708 and 74 takes 7709..8011.
constexpr LOCATION_WEIGHT AIR_OUT_LINE_DRIVE_RIGHT[] = {
    {77, 2249}, {76, 5459}, {74, 303}, {72, 986}, {70, 227}, {69, 1845}, {68, 885}, {67, 885},
    {66, 3007}, {65, 2704}, {64, 1466}, {63, 1162}, {62, 3867}, {61, 3816}, {60, 227}, {59, 1339},
    {58, 3538}, {57, 2224}, {56, 1718}, {55, 5989}, {53, 101}, {51, 682}, {49, 480}, {48, 3513},
    {47, 758}, {46, 758}, {45, 2982}, {44, 2704}, {43, 101}, {42, 76}, {41, 227}, {40, 2502},
    {39, 76}, {38, 8365}, {36, 1617}, {35, 1036}, {34, 76}, {31, 657}, {30, 25}, {29, 4094},
    {28, 4296}, {27, 126}, {26, 101}, {25, 329}, {24, 4018}, {23, 581}, {22, 7228}, {20, 885},
    {19, 430}, {18, 51}, {16, 25}, {15, 278}, {14, 177}, {13, 2401}, {12, 1718}, {3, 177}, {2, 758},
    {1, 354}, {0, 1341},
};
constexpr LOCATION_WEIGHT AIR_OUT_LINE_DRIVE_LEFT[] = {
    {77, 860}, {76, 5401}, {74, 34}, {72, 585}, {70, 550}, {69, 3130}, {68, 1170}, {67, 585},
    {66, 3750}, {65, 2511}, {64, 1066}, {63, 1548}, {62, 4816}, {61, 3199}, {60, 344}, {59, 654},
    {58, 2374}, {57, 2649}, {56, 3130}, {55, 6777}, {53, 310}, {51, 1066}, {49, 344}, {48, 1651},
    {47, 206}, {46, 1238}, {45, 4300}, {44, 2718}, {43, 103}, {41, 275}, {40, 4300}, {39, 482},
    {38, 7018}, {37, 34}, {36, 1101}, {35, 275}, {34, 34}, {32, 34}, {31, 1066}, {30, 310},
    {29, 3027}, {28, 1238}, {27, 69}, {26, 69}, {25, 206}, {24, 1376}, {23, 103}, {22, 8703},
    {20, 1858}, {19, 1238}, {15, 241}, {14, 103}, {13, 3371}, {12, 3681}, {3, 240}, {2, 654},
    {1, 378}, {0, 1447},
};
// Every square from 0 to 43 has an entry in both pop-up out lists, unlike the other lists, which
// skip some of them.
constexpr LOCATION_WEIGHT AIR_OUT_POPUP_RIGHT[] = {
    {77, 1155}, {76, 29}, {75, 336}, {74, 702}, {72, 29}, {67, 1199}, {66, 29}, {63, 1199},
    {62, 44}, {59, 1097}, {58, 44}, {56, 512}, {54, 117}, {53, 175}, {52, 15}, {51, 15}, {46, 760},
    {45, 15}, {43, 570}, {42, 848}, {41, 3539}, {40, 2384}, {39, 3203}, {38, 2194}, {37, 1536},
    {36, 600}, {35, 468}, {34, 1302}, {33, 614}, {32, 746}, {31, 819}, {30, 1887}, {29, 1492},
    {28, 541}, {27, 717}, {26, 673}, {25, 4519}, {24, 2881}, {23, 5747}, {22, 4124}, {21, 5630},
    {20, 1419}, {19, 1696}, {18, 7663}, {17, 2749}, {16, 2164}, {15, 1214}, {14, 4621}, {13, 4563},
    {12, 1784}, {11, 3905}, {10, 541}, {9, 3188}, {8, 424}, {7, 1667}, {6, 600}, {5, 3056},
    {4, 1009}, {3, 804}, {2, 819}, {1, 702}, {0, 906},
};
constexpr LOCATION_WEIGHT AIR_OUT_POPUP_LEFT[] = {
    {77, 397}, {76, 79}, {75, 79}, {74, 106}, {73, 26}, {72, 26}, {67, 900}, {63, 1641}, {62, 26},
    {59, 662}, {56, 1429}, {55, 53}, {54, 609}, {53, 847}, {51, 26}, {46, 1482}, {45, 26},
    {43, 821}, {42, 847}, {41, 5850}, {40, 2541}, {39, 6750}, {38, 4050}, {37, 6114}, {36, 1244},
    {35, 1641}, {34, 7861}, {33, 3123}, {32, 2594}, {31, 1482}, {30, 5770}, {29, 3838}, {28, 1853},
    {27, 741}, {26, 662}, {25, 3176}, {24, 2144}, {23, 3017}, {22, 1826}, {21, 1271}, {20, 635},
    {19, 132}, {18, 1244}, {17, 503}, {16, 503}, {15, 662}, {14, 1429}, {13, 1588}, {12, 238},
    {11, 1720}, {10, 424}, {9, 4023}, {8, 662}, {7, 2938}, {6, 873}, {5, 1032}, {4, 662}, {3, 476},
    {2, 1032}, {1, 768}, {0, 826},
};
// The square drawn here need not be the final one. The test of a ground-ball single that gets
// through draws 43 from this list, after which the play code moves the ball to 39 and the batter's
// tendency pushes it to 23.
constexpr LOCATION_WEIGHT SINGLE_GROUNDBALL_RIGHT[] = {
    {43, 639}, {42, 607}, {41, 17053}, {40, 3417}, {39, 3066}, {38, 3257}, {36, 3800}, {35, 2395},
    {32, 1869}, {31, 1836}, {30, 22657}, {29, 8111}, {28, 958}, {27, 208}, {26, 495}, {25, 7488},
    {24, 2443}, {23, 1932}, {22, 479}, {20, 319}, {19, 80}, {16, 559}, {15, 798}, {14, 7281},
    {13, 1565}, {12, 96}, {10, 64}, {8, 240}, {6, 2459}, {4, 415}, {3, 607}, {2, 1357}, {1, 335},
    {0, 1115},
};
constexpr LOCATION_WEIGHT SINGLE_GROUNDBALL_LEFT[] = {
    {43, 515}, {42, 558}, {41, 8843}, {40, 2425}, {39, 2640}, {38, 2297}, {36, 1760}, {35, 494},
    {32, 965}, {31, 901}, {30, 7169}, {29, 2533}, {28, 300}, {27, 880}, {26, 580}, {25, 16291},
    {24, 4744}, {23, 2747}, {22, 1309}, {20, 1223}, {19, 751}, {16, 1481}, {15, 2211}, {14, 23288},
    {13, 3949}, {12, 451}, {10, 236}, {8, 537}, {6, 3284}, {4, 708}, {3, 601}, {2, 1481}, {1, 258},
    {0, 1590},
};
// The bounds begin 7500, 16153, 18461, so a draw of 7501 already lands on 74. Changing one weight
// shifts every later range as well, so another weight must absorb the difference to keep the total
// at 100000.
constexpr LOCATION_WEIGHT SINGLE_FLYBALL_RIGHT[] = {
    {77, 7500}, {74, 8653}, {72, 2308}, {67, 14808}, {63, 15192}, {59, 16154}, {56, 10385},
    {53, 2692}, {51, 1731}, {46, 10385}, {41, 4422}, {30, 577}, {25, 1539}, {23, 1923}, {16, 769},
    {14, 769}, {2, 193},
};
constexpr LOCATION_WEIGHT SINGLE_FLYBALL_LEFT[] = {
    {77, 4082}, {74, 1749}, {72, 1458}, {67, 14578}, {63, 16618}, {59, 12828}, {56, 20116},
    {53, 5831}, {51, 1458}, {46, 11080}, {41, 6123}, {39, 292}, {35, 292}, {32, 583}, {30, 875},
    {25, 1458}, {23, 292}, {16, 287},
};
constexpr LOCATION_WEIGHT SINGLE_LINE_DRIVE_RIGHT[] = {
    {77, 4615}, {74, 2416}, {72, 534}, {67, 4641}, {63, 7730}, {59, 8049}, {58, 2212}, {56, 6751},
    {53, 3623}, {51, 966}, {46, 5365}, {45, 1983}, {41, 6967}, {40, 3547}, {39, 4310}, {38, 1284},
    {35, 178}, {32, 1233}, {30, 7005}, {29, 5175}, {28, 420}, {25, 5162}, {24, 2123}, {23, 4056},
    {22, 737}, {19, 89}, {16, 788}, {14, 4361}, {13, 2823}, {12, 857},
};
// Square 16 has two separate ranges, 946 wide in the middle and 996 wide at the end. Draw 99004
// gives 13, while 99005..100000 give 16. Merging the two would keep the share of 1942 but change
// the square for many draws, and the tests count both entries.
constexpr LOCATION_WEIGHT SINGLE_LINE_DRIVE_LEFT[] = {
    {77, 6180}, {74, 3749}, {72, 794}, {67, 5050}, {63, 7514}, {59, 7920}, {58, 2195}, {56, 4914},
    {53, 2432}, {51, 439}, {46, 4745}, {45, 1689}, {41, 5758}, {40, 2482}, {39, 4711}, {38, 1216},
    {35, 304}, {32, 895}, {30, 5504}, {29, 3107}, {28, 220}, {25, 6737}, {24, 3394}, {23, 3580},
    {22, 1131}, {19, 220}, {16, 946}, {14, 6163}, {13, 5015}, {16, 996},
};
constexpr LOCATION_WEIGHT SINGLE_POPUP_RIGHT[] = {
    {77, 6090}, {74, 5128}, {67, 10256}, {63, 5769}, {59, 8333}, {56, 641}, {46, 5128}, {41, 8013},
    {40, 321}, {39, 5769}, {32, 321}, {30, 2564}, {26, 641}, {25, 9615}, {24, 321}, {23, 11538},
    {19, 321}, {16, 7051}, {14, 10897}, {12, 962}, {0, 321},
};
constexpr LOCATION_WEIGHT SINGLE_POPUP_LEFT[] = {
    {77, 1878}, {74, 938}, {67, 6573}, {63, 10798}, {59, 2347}, {56, 7981}, {53, 4225}, {46, 8451},
    {41, 7981}, {39, 11268}, {32, 7042}, {30, 14554}, {28, 939}, {25, 7512}, {23, 3756}, {22, 469},
    {14, 2347}, {6, 469}, {0, 472},
};
// This list is not in descending square order, and it does not need to be, because the search runs
// on the bounds and not on the squares. The bounds are 3578, 88026, 92071 and 100000, so 35 takes
// draws 3579..88026.
constexpr LOCATION_WEIGHT DOUBLE_GROUNDBALL_RIGHT[] = {
    {32, 3578}, {35, 84448}, {16, 4045}, {19, 7929},
};
constexpr LOCATION_WEIGHT DOUBLE_GROUNDBALL_LEFT[] = {
    {32, 2213}, {35, 27215}, {28, 1582}, {16, 8544}, {19, 60446},
};
constexpr LOCATION_WEIGHT DOUBLE_FLYBALL_RIGHT[] = {
    {77, 413}, {74, 3612}, {72, 4747}, {70, 4025}, {69, 4025}, {68, 8462}, {67, 413}, {65, 1961},
    {64, 9494}, {63, 619}, {61, 1961}, {60, 13003}, {59, 722}, {58, 1135}, {57, 4334}, {56, 516},
    {53, 1445}, {51, 2270}, {49, 7018}, {48, 8566}, {47, 15067}, {46, 413}, {45, 516}, {44, 5263},
};
constexpr LOCATION_WEIGHT DOUBLE_FLYBALL_LEFT[] = {
    {74, 1226}, {72, 3134}, {70, 5858}, {69, 7221}, {68, 8992}, {67, 409}, {66, 1090}, {65, 545},
    {64, 8311}, {63, 681}, {62, 545}, {61, 1499}, {60, 14578}, {59, 409}, {58, 817}, {57, 5858},
    {53, 4768}, {51, 4768}, {49, 5586}, {48, 4768}, {47, 11580}, {46, 817}, {45, 1362}, {44, 5178},
};
constexpr LOCATION_WEIGHT DOUBLE_LINE_DRIVE_RIGHT[] = {
    {74, 5835}, {72, 5162}, {70, 1571}, {69, 583}, {68, 1571}, {67, 673}, {66, 987}, {65, 1167},
    {64, 2603}, {63, 494}, {62, 1930}, {61, 1930}, {60, 2648}, {59, 1302}, {58, 2110}, {57, 3366},
    {53, 11221}, {51, 9605}, {49, 6643}, {48, 4713}, {47, 4264}, {46, 1167}, {45, 2379}, {44, 4892},
    {42, 45}, {41, 135}, {40, 269}, {39, 628}, {38, 180}, {35, 5880}, {32, 7182}, {30, 853},
    {29, 90}, {28, 943}, {25, 225}, {24, 180}, {23, 180}, {19, 1077}, {16, 2289}, {14, 314},
    {13, 180}, {12, 534},
};
constexpr LOCATION_WEIGHT DOUBLE_LINE_DRIVE_LEFT[] = {
    {74, 10001}, {72, 8535}, {70, 4522}, {69, 4586}, {68, 2229}, {67, 955}, {66, 1401}, {65, 1210},
    {64, 1975}, {63, 573}, {62, 1529}, {61, 1592}, {60, 4204}, {59, 1019}, {58, 2293}, {57, 4650},
    {53, 7262}, {51, 6560}, {49, 2166}, {48, 1210}, {47, 2548}, {46, 1656}, {45, 3057}, {44, 4395},
    {41, 64}, {40, 127}, {39, 382}, {38, 127}, {35, 2484}, {32, 4140}, {30, 446}, {29, 127},
    {28, 637}, {25, 318}, {24, 127}, {23, 510}, {22, 127}, {19, 4523}, {16, 4204}, {14, 637},
    {13, 191}, {12, 701},
};
constexpr LOCATION_WEIGHT DOUBLE_POPUP_RIGHT[] = {
    {77, 1786}, {74, 19643}, {72, 3571}, {68, 1786}, {67, 7143}, {63, 3571}, {59, 1786}, {58, 1786},
    {53, 5357}, {46, 3571}, {41, 3572}, {39, 5357}, {32, 1786}, {30, 1786}, {25, 3571}, {23, 5357},
    {19, 1786}, {16, 23214}, {14, 3571},
};
// The last weight is 2126 where its equals in the list are 2128, which makes the sum come out at
// exactly 100000.
constexpr LOCATION_WEIGHT DOUBLE_POPUP_LEFT[] = {
    {74, 2128}, {63, 8511}, {56, 8511}, {53, 25532}, {51, 2128}, {46, 2128}, {41, 2128},
    {32, 38298}, {30, 4255}, {23, 4255}, {16, 2126},
};
constexpr LOCATION_WEIGHT TRIPLE_GROUNDBALL_RIGHT[] = {
    {32, 5556}, {35, 33333}, {19, 61111},
};
constexpr LOCATION_WEIGHT TRIPLE_GROUNDBALL_LEFT[] = {
    {35, 1724}, {16, 18965}, {19, 79311},
};
// The tests script raw random values against this order: the third range, draws 11291..20430, must
// stay on square 70.
constexpr LOCATION_WEIGHT TRIPLE_FLYBALL_RIGHT[] = {
    {74, 2150}, {72, 9140}, {70, 9140}, {69, 4839}, {68, 11828}, {65, 2151}, {64, 15054},
    {63, 1075}, {60, 16667}, {58, 1613}, {57, 9140}, {53, 1613}, {51, 538}, {49, 2151}, {48, 3226},
    {47, 7527}, {44, 2148},
};
constexpr LOCATION_WEIGHT TRIPLE_FLYBALL_LEFT[] = {
    {72, 2667}, {70, 6000}, {69, 8000}, {68, 22000}, {67, 667}, {66, 1333}, {65, 3333}, {64, 9333},
    {62, 667}, {61, 1333}, {60, 24000}, {58, 1333}, {57, 3333}, {53, 667}, {51, 1333}, {49, 1333},
    {48, 2667}, {47, 8000}, {46, 667}, {44, 1334},
};
constexpr LOCATION_WEIGHT TRIPLE_LINE_DRIVE_RIGHT[] = {
    {74, 13181}, {72, 11364}, {70, 3182}, {69, 2273}, {68, 6364}, {66, 3182}, {65, 5909},
    {64, 4545}, {63, 1364}, {62, 3636}, {61, 1818}, {60, 5909}, {59, 1364}, {58, 7273}, {57, 8636},
    {53, 3182}, {51, 909}, {48, 455}, {47, 909}, {46, 909}, {45, 3182}, {44, 3182}, {35, 1364},
    {19, 5908},
};
constexpr LOCATION_WEIGHT TRIPLE_LINE_DRIVE_LEFT[] = {
    {74, 15534}, {72, 8738}, {70, 5339}, {69, 3883}, {68, 7767}, {67, 2427}, {66, 3398}, {65, 2913},
    {64, 2427}, {63, 485}, {62, 485}, {61, 1942}, {60, 4369}, {59, 2427}, {58, 6796}, {57, 6796},
    {53, 1941}, {51, 971}, {49, 485}, {48, 485}, {46, 971}, {45, 1456}, {44, 971}, {41, 485},
    {39, 971}, {30, 485}, {25, 971}, {24, 485}, {19, 6310}, {16, 5340}, {14, 485}, {13, 485},
    {12, 977},
};
constexpr LOCATION_WEIGHT TRIPLE_POPUP_RIGHT[] = {
    {77, 25000}, {74, 75000},
};
// Three near-equal shares cannot divide 100000 evenly, so the last takes the extra one: the bounds
// are 33333, 66666 and 100000.
constexpr LOCATION_WEIGHT TRIPLE_POPUP_LEFT[] = {
    {74, 33333}, {53, 33333}, {32, 33334},
};
// Square 70 comes first in all four home run lists, so the lowest draws land on it. Squares 49, 48
// and 47 together hold 81316 here, whereas 70 and 69 alone hold 51240 in the left-handed list that
// follows.
constexpr LOCATION_WEIGHT HOME_RUN_FLYBALL_RIGHT[] = {
    {70, 869}, {69, 2235}, {68, 2855}, {64, 7759}, {61, 62}, {60, 4407}, {57, 124}, {49, 16387},
    {48, 38610}, {47, 26319}, {44, 373},
};
constexpr LOCATION_WEIGHT HOME_RUN_FLYBALL_LEFT[] = {
    {70, 16936}, {69, 34304}, {68, 7875}, {64, 3560}, {60, 29558}, {57, 216}, {49, 971}, {48, 2265},
    {47, 3991}, {44, 324},
};
constexpr LOCATION_WEIGHT HOME_RUN_LINE_DRIVE_RIGHT[] = {
    {70, 997}, {69, 2326}, {68, 997}, {64, 5316}, {60, 3654}, {57, 332}, {49, 23588}, {48, 39535},
    {47, 23255},
};
constexpr LOCATION_WEIGHT HOME_RUN_LINE_DRIVE_LEFT[] = {
    {70, 20812}, {69, 38579}, {68, 3046}, {64, 2031}, {61, 508}, {60, 28426}, {53, 1016},
    {49, 2538}, {48, 1523}, {47, 1015}, {44, 506},
};


// The searchable form of one weight list. It keeps two parallel arrays instead of pairs so that
// the bounds lie contiguously and can be searched as a plain sorted range; index i in one array
// belongs to index i in the other.
template <std::size_t N>
struct CUMULATIVE_TABLE {
    int8_t locations[N];
    // Inclusive upper ends of the ranges. Entry i covers the draws from bounds[i - 1] + 1 to
    // bounds[i], with the first range starting at 1.
    int32_t bounds[N];
};

// Taking the list by array reference lets the compiler deduce N, so adding or removing an entry
// needs no separate count. The weights should be positive and add up to BATTED_BALL_TABLE_TOTAL;
// the sum is not checked here but in the test that walks every table.
template <std::size_t N>
constexpr CUMULATIVE_TABLE<N> cumulate(const LOCATION_WEIGHT (&weights)[N])
{
    // The braces zero the arrays. Before C++20 a constexpr function may not declare an
    // uninitialized variable.
    CUMULATIVE_TABLE<N> table{};
    int32_t sum = 0;
    for (std::size_t i = 0; i < N; i++) {
        // Adding before storing makes the bound include the entry's own weight. A zero weight
        // would repeat the previous bound, and the search, which stops at the first match, would
        // never reach that entry for a draw of 1 or more.
        sum += weights[i].weight;
        table.locations[i] = weights[i].location;
        table.bounds[i] = sum;
    }
    return table;
}

// Each sum is a named constant at namespace scope because the grid below stores pointers into it;
// a temporary would not live long enough. For this first one the bounds start 875, 1554, 1580,
// 11579. A new weight list needs its own constant here and a place in the grid before it can be
// drawn from.
constexpr auto GROUND_OUT_GROUNDBALL_RIGHT_BOUNDS = cumulate(GROUND_OUT_GROUNDBALL_RIGHT);
constexpr auto GROUND_OUT_GROUNDBALL_LEFT_BOUNDS = cumulate(GROUND_OUT_GROUNDBALL_LEFT);
constexpr auto AIR_OUT_FLYBALL_RIGHT_BOUNDS = cumulate(AIR_OUT_FLYBALL_RIGHT);
constexpr auto AIR_OUT_FLYBALL_LEFT_BOUNDS = cumulate(AIR_OUT_FLYBALL_LEFT);
constexpr auto AIR_OUT_LINE_DRIVE_RIGHT_BOUNDS = cumulate(AIR_OUT_LINE_DRIVE_RIGHT);
constexpr auto AIR_OUT_LINE_DRIVE_LEFT_BOUNDS = cumulate(AIR_OUT_LINE_DRIVE_LEFT);
constexpr auto AIR_OUT_POPUP_RIGHT_BOUNDS = cumulate(AIR_OUT_POPUP_RIGHT);
constexpr auto AIR_OUT_POPUP_LEFT_BOUNDS = cumulate(AIR_OUT_POPUP_LEFT);
constexpr auto SINGLE_GROUNDBALL_RIGHT_BOUNDS = cumulate(SINGLE_GROUNDBALL_RIGHT);
constexpr auto SINGLE_GROUNDBALL_LEFT_BOUNDS = cumulate(SINGLE_GROUNDBALL_LEFT);
constexpr auto SINGLE_FLYBALL_RIGHT_BOUNDS = cumulate(SINGLE_FLYBALL_RIGHT);
constexpr auto SINGLE_FLYBALL_LEFT_BOUNDS = cumulate(SINGLE_FLYBALL_LEFT);
constexpr auto SINGLE_LINE_DRIVE_RIGHT_BOUNDS = cumulate(SINGLE_LINE_DRIVE_RIGHT);
constexpr auto SINGLE_LINE_DRIVE_LEFT_BOUNDS = cumulate(SINGLE_LINE_DRIVE_LEFT);
constexpr auto SINGLE_POPUP_RIGHT_BOUNDS = cumulate(SINGLE_POPUP_RIGHT);
constexpr auto SINGLE_POPUP_LEFT_BOUNDS = cumulate(SINGLE_POPUP_LEFT);
constexpr auto DOUBLE_GROUNDBALL_RIGHT_BOUNDS = cumulate(DOUBLE_GROUNDBALL_RIGHT);
constexpr auto DOUBLE_GROUNDBALL_LEFT_BOUNDS = cumulate(DOUBLE_GROUNDBALL_LEFT);
constexpr auto DOUBLE_FLYBALL_RIGHT_BOUNDS = cumulate(DOUBLE_FLYBALL_RIGHT);
constexpr auto DOUBLE_FLYBALL_LEFT_BOUNDS = cumulate(DOUBLE_FLYBALL_LEFT);
constexpr auto DOUBLE_LINE_DRIVE_RIGHT_BOUNDS = cumulate(DOUBLE_LINE_DRIVE_RIGHT);
constexpr auto DOUBLE_LINE_DRIVE_LEFT_BOUNDS = cumulate(DOUBLE_LINE_DRIVE_LEFT);
constexpr auto DOUBLE_POPUP_RIGHT_BOUNDS = cumulate(DOUBLE_POPUP_RIGHT);
constexpr auto DOUBLE_POPUP_LEFT_BOUNDS = cumulate(DOUBLE_POPUP_LEFT);
constexpr auto TRIPLE_GROUNDBALL_RIGHT_BOUNDS = cumulate(TRIPLE_GROUNDBALL_RIGHT);
constexpr auto TRIPLE_GROUNDBALL_LEFT_BOUNDS = cumulate(TRIPLE_GROUNDBALL_LEFT);
constexpr auto TRIPLE_FLYBALL_RIGHT_BOUNDS = cumulate(TRIPLE_FLYBALL_RIGHT);
constexpr auto TRIPLE_FLYBALL_LEFT_BOUNDS = cumulate(TRIPLE_FLYBALL_LEFT);
constexpr auto TRIPLE_LINE_DRIVE_RIGHT_BOUNDS = cumulate(TRIPLE_LINE_DRIVE_RIGHT);
constexpr auto TRIPLE_LINE_DRIVE_LEFT_BOUNDS = cumulate(TRIPLE_LINE_DRIVE_LEFT);
constexpr auto TRIPLE_POPUP_RIGHT_BOUNDS = cumulate(TRIPLE_POPUP_RIGHT);
constexpr auto TRIPLE_POPUP_LEFT_BOUNDS = cumulate(TRIPLE_POPUP_LEFT);
constexpr auto HOME_RUN_FLYBALL_RIGHT_BOUNDS = cumulate(HOME_RUN_FLYBALL_RIGHT);
constexpr auto HOME_RUN_FLYBALL_LEFT_BOUNDS = cumulate(HOME_RUN_FLYBALL_LEFT);
constexpr auto HOME_RUN_LINE_DRIVE_RIGHT_BOUNDS = cumulate(HOME_RUN_LINE_DRIVE_RIGHT);
constexpr auto HOME_RUN_LINE_DRIVE_LEFT_BOUNDS = cumulate(HOME_RUN_LINE_DRIVE_LEFT);

// Drops the size from the type, so that tables of different lengths can sit in one array and go
// through one picker. Only addresses are kept, so the argument must outlive the view.
template <std::size_t N>
constexpr BATTED_BALL_TABLE view(const CUMULATIVE_TABLE<N>& table)
{
    return {table.locations, table.bounds, static_cast<int32_t>(N)};
}

// Relies on the default member values: null pointers and a count of 0. It marks pairings without a
// table, such as a ground out on a fly ball or a home run on a pop-up, and also answers keys out
// of range.
constexpr BATTED_BALL_TABLE NONE = {};

// [result - ground out][type][0 batting right, 1 batting left]
constexpr BATTED_BALL_TABLE TABLES[6][4][2] = {
    {{view(GROUND_OUT_GROUNDBALL_RIGHT_BOUNDS), view(GROUND_OUT_GROUNDBALL_LEFT_BOUNDS)}, {NONE, NONE}, {NONE, NONE},
     {NONE, NONE}},
    {{NONE, NONE},
     {view(AIR_OUT_LINE_DRIVE_RIGHT_BOUNDS), view(AIR_OUT_LINE_DRIVE_LEFT_BOUNDS)},
     {view(AIR_OUT_FLYBALL_RIGHT_BOUNDS), view(AIR_OUT_FLYBALL_LEFT_BOUNDS)},
     {view(AIR_OUT_POPUP_RIGHT_BOUNDS), view(AIR_OUT_POPUP_LEFT_BOUNDS)}},
    {{view(SINGLE_GROUNDBALL_RIGHT_BOUNDS), view(SINGLE_GROUNDBALL_LEFT_BOUNDS)},
     {view(SINGLE_LINE_DRIVE_RIGHT_BOUNDS), view(SINGLE_LINE_DRIVE_LEFT_BOUNDS)},
     {view(SINGLE_FLYBALL_RIGHT_BOUNDS), view(SINGLE_FLYBALL_LEFT_BOUNDS)},
     {view(SINGLE_POPUP_RIGHT_BOUNDS), view(SINGLE_POPUP_LEFT_BOUNDS)}},
    {{view(DOUBLE_GROUNDBALL_RIGHT_BOUNDS), view(DOUBLE_GROUNDBALL_LEFT_BOUNDS)},
     {view(DOUBLE_LINE_DRIVE_RIGHT_BOUNDS), view(DOUBLE_LINE_DRIVE_LEFT_BOUNDS)},
     {view(DOUBLE_FLYBALL_RIGHT_BOUNDS), view(DOUBLE_FLYBALL_LEFT_BOUNDS)},
     {view(DOUBLE_POPUP_RIGHT_BOUNDS), view(DOUBLE_POPUP_LEFT_BOUNDS)}},
    {{view(TRIPLE_GROUNDBALL_RIGHT_BOUNDS), view(TRIPLE_GROUNDBALL_LEFT_BOUNDS)},
     {view(TRIPLE_LINE_DRIVE_RIGHT_BOUNDS), view(TRIPLE_LINE_DRIVE_LEFT_BOUNDS)},
     {view(TRIPLE_FLYBALL_RIGHT_BOUNDS), view(TRIPLE_FLYBALL_LEFT_BOUNDS)},
     {view(TRIPLE_POPUP_RIGHT_BOUNDS), view(TRIPLE_POPUP_LEFT_BOUNDS)}},
    {{NONE, NONE},
     {view(HOME_RUN_LINE_DRIVE_RIGHT_BOUNDS), view(HOME_RUN_LINE_DRIVE_LEFT_BOUNDS)},
     {view(HOME_RUN_FLYBALL_RIGHT_BOUNDS), view(HOME_RUN_FLYBALL_LEFT_BOUNDS)},
     {NONE, NONE}},
};

}  // namespace

// Returns the view by value, which copies two pointers and a count and not the table itself. A
// caller cannot tell a bad key from a pairing that has no table, as both give a count of 0. An
// in-play out not yet settled as ground or air also comes back empty.
BATTED_BALL_TABLE batted_ball_location_table(int32_t result, int32_t type, bool bats_left)
{
    // Checked before the subtraction below, so the grid indexes stay within 0..5 and 0..3. This
    // depends on the six result codes being consecutive, from ground out at 4 to home run at 9.
    if (result < RESULT_GROUND_OUT || result > RESULT_HOME_RUN || type < 0 || type > 3)
        return NONE;
    // A double (7) on a fly ball (2) by a left-handed batter reads TABLES[3][2][1], the
    // left-handed fly-ball doubles. The grid must therefore keep the order of the result codes and
    // ball types, which differs from the order of the weight lists above, where fly balls come
    // before line drives.
    return TABLES[result - RESULT_GROUND_OUT][type][bats_left ? 1 : 0];
}

// Finds the range holding the draw by binary search, which needs the bounds in ascending order.
// With the right-handed ground outs, 875 gives square 43 and 876 gives 42. The same table and draw
// always give the same square, as the randomness comes from the caller.
int32_t pick_location(const BATTED_BALL_TABLE& table, int32_t draw)
{
    // Has to come first: an empty view has null pointers, and its search would end at the end
    // position at once, so the step back below would leave the array. No listed square is
    // negative, so -1 cannot be mistaken for one.
    if (table.count <= 0)
        return -1;
    const int32_t* end = table.bounds + table.count;
    // lower_bound finds the first bound not less than the draw, which is what makes the upper ends
    // inclusive. With upper_bound a draw of 875 would slip into the next range and give 42.
    const int32_t* at = std::lower_bound(table.bounds, end, draw);
    // Reached only by a draw above the last bound, which then takes the last square instead of
    // reading past the array. At the other end, a draw below 1 needs no special case and falls on
    // the first square.
    if (at == end)
        --at;
    // The distance from the start of the bounds is the index of the matching square in the
    // parallel array.
    return table.locations[at - table.bounds];
}
