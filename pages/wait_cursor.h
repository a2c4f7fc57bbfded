// The pages use the shared wait cursor.
#pragma once
#include "common/wait_cursor.h"
