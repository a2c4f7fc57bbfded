// The record page's way to the record table: the row's query and the host's
// record set, whose failures raise OLE exceptions that end the exchange.
#pragma once
#include <string>
#include <string_view>

#include "platform/host/host_interfaces.h"

namespace record_table {

// Whether the text is a Jet GUID literal, "{guid {" + 36 characters + "}}".
bool IsJetGuidLiteral(std::string_view text);
// "SELECT * FROM <record table> WHERE (GUID = <literal>)". Raises an OLE
// exception (E_INVALIDARG) for a text that is no GUID literal: such a text
// never becomes part of a statement.
std::string RowQuery(const std::string& guidLiteral);

// One host record set, closed when it goes.
class RecordRow {
 public:
  // Creates the record set (an OLE exception with the creation's HRESULT
  // when it cannot be created) and tells it the database, the kind of
  // source and whether the result is only read.
  RecordRow(const std::string& databaseName, bool odbc, bool readOnly);
  ~RecordRow();
  RecordRow(const RecordRow&) = delete;
  RecordRow& operator=(const RecordRow&) = delete;

  // The open's answer.
  HRESULT Open(const std::string& sql);
  // The same, raising an OLE exception when the open fails.
  void OpenOrThrow(const std::string& sql);
  // True when there is no current row (the end flag is exactly -1).
  bool AtEnd();
  void MoveNext();

  // Each raises an OLE exception when the record set refuses.
  Variant Get(const char* column);
  // The field at this place of the query's SELECT list, 0 the first.
  Variant GetAt(SHORT index);
  void Set(const char* column, const Variant& value);
  void AddNew();
  void Edit();
  void Update();
  void CancelUpdate();
  // Removes the current row.
  void Delete();

 private:
  Variant Field(const Variant& selector);

  ComPtr<IHostRecordset> recordset_;
};

}  // namespace record_table
