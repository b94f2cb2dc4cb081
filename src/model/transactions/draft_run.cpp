// Running the Rule 5 draft.

#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"

// The computer's Rule 5 picks come with the draft operations; until then the
// draft is opened and closed so that its event completes.
void RULE5_DRAFT::run_computer_draft()
{
    started = 1;
    finished = 1;
}
