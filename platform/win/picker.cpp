// Finding the entry of a picker that a responder names.
#include "platform/com/guid.h"
#include "platform/win/modal.h"

namespace {

// The same GUID in any of its written forms.
bool SameKey(const std::string& key, const std::string& given) {
  GUID a, b;
  if (GuidFromText(key, &a) && GuidFromText(given, &b)) return a == b;
  return key == given;
}

}  // namespace

int FindPickerChoice(const PickerRequest& request, const std::string& keyOrText) {
  for (size_t i = 0; i < request.choices.size(); ++i)
    if (SameKey(request.choices[i].key, keyOrText)) return int(i);
  for (size_t i = 0; i < request.choices.size(); ++i)
    if (request.choices[i].text == keyOrText) return int(i);
  return -1;
}
