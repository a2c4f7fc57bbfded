// Finding the entry of a picker that a responder names.
#include "platform/com/guid.h"
#include "platform/win/modal.h"

namespace {

// The same GUID in any of its written forms.
bool SameKey(const std::string& key, const std::string& given) {
  GUID a, b;
  // Both texts must parse for the GUIDs to be compared; if either fails, only an exact match
  // counts, letter case included.
  if (GuidFromText(key, &a) && GuidFromText(given, &b)) return a == b;
  return key == given;
}

bool SameName(const std::string& a, const std::string& b) {
  // Only A to Z are folded below, so bytes outside ASCII must match exactly.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] + 32) : a[i];
    const char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] + 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace

int FindPickerChoice(const PickerRequest& request, const std::string& keyOrText) {
  // Each field gets its own pass, so a key match in a later entry beats a text match in an earlier
  // one. Among duplicates the first entry wins.
  for (size_t i = 0; i < request.choices.size(); ++i)
    if (SameKey(request.choices[i].key, keyOrText)) return int(i);
  for (size_t i = 0; i < request.choices.size(); ++i)
    if (request.choices[i].text == keyOrText) return int(i);
  for (size_t i = 0; i < request.choices.size(); ++i)
    if (!request.choices[i].name.empty() && SameName(request.choices[i].name, keyOrText))
      return int(i);
  return -1;
}
