/*
 * Finds the first file that matches a wildcard name through glob and answers a small heap object
 * as the search handle, which the caller must give back once through FindClose.
 */
#include "platform/win/file_search.h"

#include <glob.h>

#include <filesystem>

// Holds nothing: a non-null address is all that marks a successful search.
struct FileSearch {};

HFINDFILE FindFirstFile(const char* name, WIN32_FIND_DATA* data) {
  if (!name || !*name || !data) return INVALID_HANDLE_VALUE;
  glob_t found{};
  const int status = glob(name, GLOB_NOSORT, nullptr, &found);
  HFINDFILE search = INVALID_HANDLE_VALUE;
  if (status == 0 && found.gl_pathc > 0) {
    data->cFileName = std::filesystem::path(found.gl_pathv[0]).filename().string();
    search = new FileSearch;
  }
  globfree(&found);
  return search;
}

BOOL FindClose(HFINDFILE search) {
  if (!search) return FALSE;
  delete search;
  return TRUE;
}
