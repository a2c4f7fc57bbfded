// The list zone's queries go through the shared host query objects.
#pragma once
#include "common/host_queries.h"
