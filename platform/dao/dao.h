// The DAO classes the report builders write their files with: an engine, a
// workspace, a database with its table definitions and fields, and a record
// set that appends rows. Files are Jet 3.0 databases written by our own
// writer (jet_database.h). Failures throw CdbException.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/com/types.h"
#include "platform/com/variant.h"

// Field types.
constexpr int dbBoolean = 1;
constexpr int dbInteger = 3;
constexpr int dbLong = 4;
constexpr int dbSingle = 6;
constexpr int dbDate = 8;
constexpr int dbText = 10;
constexpr int dbMemo = 12;
// Engine, database and update options.
constexpr LONG dbUseJet = 2;
constexpr LONG dbVersion30 = 32;
constexpr int dbUpdateRegular = 1;
constexpr LONG DAO_DEFAULT = -1;
// The collating order the report files are created with.
constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// A DAO failure: the HRESULT is 0x800A0000 with the DAO error number in its
// low 16 bits.
class PLATFORM_API CdbException {
 public:
  explicit CdbException(HRESULT hr) : m_hr(hr) {}
  HRESULT m_hr;
};

// The description of the last DAO error raised on this thread.
class PLATFORM_API CdbLastOLEError {
 public:
  std::string GetDescription() const;
};

namespace dao_detail {
struct DatabaseState;
struct TableDefState;
struct FieldState;
struct RecordsetState;
}  // namespace dao_detail

class PLATFORM_API CdbField {
 public:
  CdbField() = default;
  void SetAllowZeroLength(BOOL allow);
  BOOL GetAllowZeroLength() const;
  std::string GetName() const;

 private:
  friend class CdbTableDef;
  friend class CdbFields;
  std::shared_ptr<dao_detail::FieldState> state_;
};

class PLATFORM_API CdbFields {
 public:
  void Append(CdbField& field);
  LONG GetCount() const;
  CdbField operator[](const char* name) const;

 private:
  friend class CdbTableDef;
  std::shared_ptr<dao_detail::TableDefState> table_;
};

class PLATFORM_API CdbTableDef {
 public:
  CdbTableDef() = default;
  CdbField CreateField(const char* name, LONG type, LONG size = DAO_DEFAULT);
  CdbFields Fields;

 private:
  friend class CdbDatabase;
  friend class CdbTableDefs;
  void Bind(std::shared_ptr<dao_detail::TableDefState> state);
  std::shared_ptr<dao_detail::TableDefState> state_;
};

class PLATFORM_API CdbTableDefs {
 public:
  void Append(CdbTableDef& table);

 private:
  friend class CdbDatabase;
  std::shared_ptr<dao_detail::DatabaseState> db_;
};

class PLATFORM_API CdbRecordset {
 public:
  CdbRecordset() = default;
  void AddNew();
  void SetField(const char* name, const VARIANT* value);
  void Update(int type = dbUpdateRegular, BOOL force = FALSE);
  void Close();
  LONG GetRecordCount() const;

 private:
  friend class CdbDatabase;
  std::shared_ptr<dao_detail::RecordsetState> state_;
};

class PLATFORM_API CdbDatabase {
 public:
  CdbDatabase() = default;
  CdbTableDef CreateTableDef(const char* name, LONG attributes = DAO_DEFAULT);
  CdbRecordset OpenRecordset(const char* sql, LONG type = DAO_DEFAULT, LONG options = DAO_DEFAULT,
                             LONG lock = DAO_DEFAULT);
  void Close();
  bool IsOpen() const;
  CdbTableDefs TableDefs;

 private:
  friend class CdbWorkspace;
  void Bind(std::shared_ptr<dao_detail::DatabaseState> state);
  std::shared_ptr<dao_detail::DatabaseState> state_;
};

class PLATFORM_API CdbWorkspace {
 public:
  CdbWorkspace() = default;
  // Creates and opens a Jet 3.0 file. Refuses a path that exists (3204), a
  // name not ending ".mdb" (3055) or a folder that cannot take it (3044,
  // 3051); a partial file is removed.
  CdbDatabase CreateDatabase(const char* path, const char* locale, LONG options = DAO_DEFAULT);
  void Close();

 private:
  friend class CdbDBEngine;
  bool open_ = false;
};

class PLATFORM_API CdbDBEngine {
 public:
  explicit CdbDBEngine(BOOL priv = FALSE, BOOL start = TRUE, const char* iniPath = nullptr,
                       const char* user = nullptr, const char* password = nullptr, LONG type = dbUseJet);
  CdbWorkspace CreateWorkspace(const char* name, const char* user, const char* password,
                               LONG type = DAO_DEFAULT);
};
