// A coach's handling of the offers made to him.

#include "model/staff/coach.h"

// Incomplete: considering, answering and signing the offers comes with the
// hiring rules; until then the offers wait untouched in his list.
void COACH::negotiate_extension() {}
