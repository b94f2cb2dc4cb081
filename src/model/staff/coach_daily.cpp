// The daily work of a coach.

#include "model/staff/coach.h"

void COACH::process_day()
{
    // Works his scouting task list and answers contract offers once the
    // coach tasks are carried out; nothing changes until then.
}
