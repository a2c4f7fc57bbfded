// The column chooser: the user picks the list's columns from the list field
// catalogue in the host's chooser; the chosen columns become the list's
// column specs after the hidden system columns, and the list reloads.
#include <cstdlib>

#include "platform/com/creation.h"
#include "platform/mfc/exceptions.h"
#include "platform/tlx/string_array.h"
#include "platform/win/modal.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_recordset.h"
#include "zone/zone_text.h"

namespace {

// The hidden system columns that every new column set starts with.
constexpr const char* kHiddenFields[] = {"GUID",          "EditSecType",  "ViewSecType",
                                         "ViewUserGUID",  "ViewGroupGUID", "EditUserGUID",
                                         "EditGroupGUID", "ContactGUID"};
// With a field appended this gives, for example, "0||   FH |GUID": width 0, no caption, and "H" in
// the fifth place, so IsHiddenSpec recognises the column when the specs are read again.
constexpr const char* kHiddenFlags = "0||   FH |";

// A collection that is emptied and released on every way out.
struct ChooserHandle {
  ComPtr<IHostColumnChooser> chooser;
  ChooserHandle() {
    // A failed creation leaves chooser null, so it must be tested before use.
    if (FAILED(CoCreateInstance(CLSID_HostColumnChooser, nullptr, CLSCTX_INPROC_SERVER,
                                IHostColumnChooser::iid, chooser.PutVoid())))
      chooser.Reset();
  }
  ~ChooserHandle() {
    // The destructor body runs before the members are destroyed, so the collection is emptied
    // while the pointer still holds it.
    if (chooser) chooser->Clear();
  }
};

// Empty or non-numeric text gives 0, which IsHiddenSpec takes as a hidden column's width.
SHORT TextToShort(const std::string& text) {
  return SHORT(std::strtol(text.c_str(), nullptr, 10));
}

std::string Shorn(std::string field) {
  // A field written in square brackets is offered without them.
  if (!field.empty() && field.front() == '[') {
    // "[ReasonAllowed]" becomes "ReasonAllowed". A lone "[" is empty after the erase, and pop_back
    // must not run on an empty string.
    field.erase(0, 1);
    if (!field.empty()) field.pop_back();
  }
  return field;
}

// Flags may be shorter than the place asked for; the '\0' returned then matches no flag letter.
char CharAt(const std::string& text, size_t at) { return at < text.size() ? text[at] : '\0'; }

// A column the list hides: width 0, or "H" in the fifth place of its flags.
bool IsHiddenSpec(const std::string& width, const std::string& flags) {
  // "0|Hint|   FH |Hint" is hidden on both counts; "50|描述|LaZ|Value" on neither, as its flags have
  // only three places.
  return TextToShort(width) == 0 || CharAt(flags, 4) == 'H';
}

// The item's texts and numbers, read back from the chooser's collection.
struct ChosenColumn {
  std::string caption, field;
  SHORT width = 0, right = 0;
};

// Items are counted from 1. False means there is no item at the index or it lacks the expected
// interface, and the caller then leaves that column out.
bool ReadChosen(IHostColumnChooser* chosen, SHORT index, ChosenColumn* column) {
  ComPtr<IDispatch> object;
  if (FAILED(chosen->Item(Variant(index), object.Put())) || !object) return false;
  ComPtr<IHostColumnItem> item = QueryAs<IHostColumnItem>(object.Get());
  if (!item) return false;
  Bstr caption, field;
  item->GetCaption(caption.Put());
  item->GetField(field.Put());
  item->GetWidth(&column->width);
  item->GetRightAligned(&column->right);
  column->caption = caption.Str();
  column->field = field.Str();
  return true;
}

// Joins width, caption, flags and field in the order that GetPart reads them as parts 1 to 4.
// Width 20, caption "Close Date", left-aligned, field "CloseDate" gives "20|Close Date|LaZ
// 4|CloseDate". The blanks keep the type in the eighth place and the fifth place free of "H".
std::string ColumnSpec(const ChosenColumn& column) {
  std::string flags = column.right ? "R" : "L";
  flags += "aZ    ";
  // The caption is tested first, so a right-aligned column with "Date" in its caption still gets
  // '4', not '3'. The match is case-sensitive.
  const char type = column.caption.find("Date") != std::string::npos ? '4'
                    : column.right                                   ? '3'
                                                                     : ' ';
  flags += type;
  return std::to_string(column.width) + "|" + column.caption + "|" + flags + "|" + column.field;
}

}  // namespace

// Creates one column item, fills it and adds it to the given collection. OnSetListColumns ignores
// the result, so a column that fails is left out and the rest still follow.
BOOL ZoneCtrl::AddColumnItem(IHostColumnChooser* chooser, const std::string& caption,
                             const std::string& name, SHORT width, BOOL rightAligned,
                             const std::string& field, BOOL secondFlag) {
  ComPtr<IHostColumnItem> item;
  if (FAILED(CoCreateInstance(CLSID_HostColumnItem, nullptr, CLSCTX_INPROC_SERVER,
                              IHostColumnItem::iid, item.PutVoid())) ||
      !item)
    return FALSE;
  try {
    item->SetCaption(Bstr(caption).Get());
    item->SetName(Bstr(name).Get());
    item->SetWidth(width);
    item->SetRightAligned(rightAligned ? 1 : 0);
    item->SetField(Bstr(field).Get());
    item->SetSecondFlag(secondFlag ? 1 : 0);
    const HRESULT hr = chooser->Add(Variant(static_cast<IDispatch*>(item.Get())),
                                    Variant::Missing(), Variant::Missing(), Variant::Missing());
    // Failures become exceptions so that the handlers below choose the message. The memory handler
    // must stand first, because CMemoryException derives from CException and the general handler
    // would catch it too.
    if (hr == E_OUTOFMEMORY) ThrowMemoryException();
    if (FAILED(hr)) ThrowOleException(hr);
  } catch (const CMemoryException&) {
    MessageBox(nullptr, "Major memory error", kZoneModuleTitle, MB_OK | MB_TASKMODAL);
    return FALSE;
  } catch (const CException&) {
    MessageBox(nullptr, "Unknown error", kZoneModuleTitle, MB_OK | MB_TASKMODAL);
    return FALSE;
  }
  return TRUE;
}

// Fills one collection with the catalogue's columns and another with the list's visible ones, lets
// the user edit the second against the first, and turns the result into new specs. Each early
// return comes before ClearList, so a failure or a cancelled choice leaves the list as it was.
void ZoneCtrl::OnSetListColumns() {
  ChooserHandle candidates;
  ComPtr<IStringArray> columns;
  if (!candidates.chooser || !list_ || FAILED(list_->GetListColumns(columns.Put())) || !columns)
    return;

  {
    // The block destroys the record set before the modal chooser opens.
    WritableRecordset catalogue(isOdbc_, databaseName_, /*readOnly=*/true);
    if (!catalogue.Created()) return;
    // A missing or unreadable catalogue opens no chooser.
    if (FAILED(catalogue.Open(std::string(" SELECT * FROM ") + edition::kCalculationsTable +
                              " WHERE DispOrder > 0")))
      return;
    while (catalogue.AtRow()) {
      IHostRecordset* row = catalogue.operator->();
      // The query lets fractions through that the conversion cuts to 0: a DispOrder of 0.5 is
      // above 0 but is skipped here.
      if (TextToShort(FieldText(row, "DispOrder")) != 0) {
        const std::string title = FieldText(row, "FieldTitle");
        const std::string properties = FieldText(row, "ViewProperties");
        // Alignment and second flag come from the first two characters of ViewProperties: "La"
        // means left-aligned with the flag set. Anything but "L" in front, an empty text included,
        // means right-aligned.
        AddColumnItem(candidates.chooser.Get(), title, title,
                      TextToShort(FieldText(row, "Width")), CharAt(properties, 0) != 'L',
                      Shorn(FieldText(row, "FieldName")), CharAt(properties, 1) == 'a');
      }
      // Without this exit a failed move could leave the loop on the same row.
      if (FAILED(row->MoveNext())) break;
    }
  }

  ChooserHandle current;
  if (!current.chooser) return;
  _QStringArrayDual specs(columns.Get());
  const SHORT count = specs.Count();
  // Specs and their parts both count from 1: part 1 is the width, 2 the caption, 3 the flags and 4
  // the field.
  for (SHORT i = 1; i <= count; ++i) {
    const std::string width = specs.GetPart(i, 1);
    const std::string flags = specs.GetPart(i, 3);
    // The hidden system columns are not the user's to choose: they are
    // written anew in front of the chosen ones.
    if (IsHiddenSpec(width, flags)) continue;
    const std::string field = specs.GetPart(i, 4);
    AddColumnItem(current.chooser.Get(), specs.GetPart(i, 2), field, TextToShort(width),
                  CharAt(flags, 0) != 'L', field, CharAt(flags, 1) == 'a');
  }

  _QStringArrayDual newSpecs;
  if (!newSpecs.CreateDispatch() || !newSpecs.Init()) return;
  ComPtr<IContactDatabase> database;
  if (!workSpace_ || FAILED(workSpace_->GetContactDatabase(database.Put())) || !database) return;

  _QStringArrayDual dialogSpecs;
  if (!dialogSpecs.CreateDispatch() || !dialogSpecs.Init()) return;
  // These specs describe the chooser's own columns, not the list's: a hidden Field, with width 0
  // and "H" in the fifth place, and a visible Title.
  dialogSpecs.SetDelimiter("|");
  dialogSpecs.AddItem("0||    H|Field");
  dialogSpecs.AddItem("20|列名|LAZ|Title");

  // Only 0 accepts the choice. Starting at 1 makes a call that succeeds without setting the answer
  // count as cancelled.
  SHORT answer = 1;
  if (FAILED(candidates.chooser->Choose(current.chooser.Get(), Bstr("选择显示列").Get(),
                                        dialogSpecs.GetInterface(), 0, 0, &answer)) ||
      answer != 0)
    return;

  BeginWaitCursor();
  // The hidden columns go in first, in array order. The loop above skipped the old ones, so they
  // are not doubled.
  for (const char* field : kHiddenFields) newSpecs.AddItem(std::string(kHiddenFlags) + field);
  SHORT chosenCount = 0;
  // The chooser was given this collection to work on, so it now holds the user's choice. Should
  // Count fail, the 0 stands and only the hidden columns are set.
  current.chooser->Count(&chosenCount);
  for (SHORT i = 1; i <= chosenCount; ++i) {
    // Declared inside the loop so that each column starts from empty texts and zeros; a getter
    // that fails cannot leave the previous column's value behind.
    ChosenColumn column;
    if (ReadChosen(current.chooser.Get(), i, &column)) newSpecs.AddItem(ColumnSpec(column));
  }
  if (list_) {
    // The old rows go before the columns change, as they were laid out for the old set.
    list_->ClearList();
    list_->SetListColumns(newSpecs.GetInterface());
    list_->Invalidate();
  }
  // The list is empty at this point; its rows come back with the reload.
  RestartReloadTimer();
  EndWaitCursor();
}
