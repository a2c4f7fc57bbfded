/*
 * Puts the product name in place of the first "%s" of the name format; a format without one is
 * returned as it is.
 */
#include "pages/product_caption.h"

#include "common/dll/product_string.h"
#include "pages/page_resource_ids.h"
#include "platform/mfc/module_state.h"

std::string ProductCaption() {
  std::string format = LoadModuleString(pages_res::kAppNameFormat);
  const Bstr product = Bstr::Adopt(GetProductString(kShortProductNameKey));
  const size_t at = format.find("%s");
  if (at != std::string::npos) format.replace(at, 2, product.Str());
  return format;
}
