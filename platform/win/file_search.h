// A search of the file system for the files a name (with * and ? as
// wildcards) matches.
#pragma once
#include <string>

#include "platform/com/types.h"

struct WIN32_FIND_DATA {
  std::string cFileName;  // the first match's name, without its folder
};
struct FileSearch;
using HFINDFILE = FileSearch*;
// What FindFirstFile answers when nothing matches.
inline HFINDFILE const INVALID_HANDLE_VALUE = nullptr;

PLATFORM_API HFINDFILE FindFirstFile(const char* name, WIN32_FIND_DATA* data);
PLATFORM_API BOOL FindClose(HFINDFILE search);
