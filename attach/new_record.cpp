/*
 * Asks the running host application to create a record document and returns the text it answers
 * with. A failed step or a thrown std::exception gives empty text, which callers treat as nothing
 * created.
 */
#include "attach/new_record.h"

#include <exception>

#include "common/edition.h"
#include "platform/com/bind.h"
#include "platform/com/dispatch.h"
#include "platform/host/host_interfaces.h"

std::string AddNewRecordDocument() {
  try {
    ComPtr<IDispatch> app;
    if (FAILED(BindRunningObject(kHostApplicationDisplayName, app.Put())) || !app) return {};
    DispatchDriver driver(app.Get());
    DISPID id = DISPID_UNKNOWN;
    // The name is resolved first because the call below goes by id.
    if (FAILED(driver.GetIdOfName("AddNewDocument", &id)) || id == DISPID_UNKNOWN) return {};
    Variant answer;
    if (FAILED(driver.CallMethod(id,
                                 {Variant(edition::kRecordDocumentType), Variant(SHORT(0)),
                                  Variant(SHORT(0)), Variant()},
                                 &answer)))
      return {};
    return answer.Str();
  } catch (const std::exception&) {
    return {};
  }
}
