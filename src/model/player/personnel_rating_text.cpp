#include "model/player/personnel_rating_text.h"


#include "model/player/rating_scale.h"
#include "platform/label_text_ring.h"

namespace {

const char* const PERSONNEL_RATINGS[] = {"Unknown", "Inexperienced", "Fair",      "OK",          "Average",
                                         "Decent",  "Good",          "Excellent", "Outstanding", "LEGENDARY"};

LABEL_TEXT_RING<3> ring;

}  // namespace

const char* personnel_rating_text(int32_t rating)
{
    // The staff scale comes with the world's settings ("Coach/Scout Ratings
    // Scale"); 0 displays none.
    if (get_rating_display_scales().staff == 0)
        return ring.next("Unknown");
    int32_t step = rating / 20 + 1;
    if (step > 10)
        step = 10;
    return ring.next(step >= 1 ? PERSONNEL_RATINGS[step - 1] : " ");
}
