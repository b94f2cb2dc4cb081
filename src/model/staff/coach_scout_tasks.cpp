/*
 * Queues a player-scouting task on a scout's list, which keeps the allocated task only if the add
 * succeeds; otherwise it is deleted here.
 */
#include "model/staff/coach_scout_tasks.h"

#include <new>

#include "model/staff/coach.h"

bool add_scout_task(int32_t player_id, COACH* scout)
{
    if (!scout || player_id <= 0)
        return false;
    auto* task = new (std::nothrow) COACH_TASK();
    if (!task)
        return false;
    task->type = COACH_TASK_SCOUT_PLAYER;
    task->data = player_id;
    task->task_flag = 1;
    if (!scout->task_list.add(task)) {
        delete task;
        return false;
    }
    return true;
}
