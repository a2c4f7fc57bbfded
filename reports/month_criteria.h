// The month criteria step the activity and general reports share: the
// month dialog, offering the current user as the first sales rep.
#pragma once
#include <string>
#include <vector>

#include "platform/com/types.h"

// Runs the dialog; on OK sets the month, the year and the reps chosen and
// answers TRUE, on cancel changes nothing and answers FALSE.
BOOL RunMonthCriteria(const std::string& currentUser, bool chooseOthers, int* month, int* year,
                      std::vector<std::string>* salesReps);
