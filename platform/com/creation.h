// Creating objects by class id or ProgID through the registry: the class
// objects a process registered come first, then the in-process server named
// under HKEY_CLASSES_ROOT\CLSID\{clsid}\InprocServer32, which is loaded by
// path and asked through its DllGetClassObject.
#pragma once
#include <string>

#include "platform/com/factory.h"

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_ALL = 0x17;
constexpr DWORD REGCLS_MULTIPLEUSE = 1;

PLATFORM_API HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved,
                                      REFIID riid, void** ppv);
PLATFORM_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context,
                                      REFIID riid, void** ppv);
PLATFORM_API HRESULT CLSIDFromProgID(const char* progId, CLSID* out);
PLATFORM_API HRESULT ProgIDFromCLSID(REFCLSID clsid, std::string* out);
// Creates by ProgID ("DAVEDI.StringArray.40") or by a braced class id text.
PLATFORM_API HRESULT CreateObjectByName(const char* progIdOrClsid, REFIID riid, void** ppv);

PLATFORM_API HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD context,
                                           DWORD flags, DWORD* cookie);
PLATFORM_API HRESULT CoRevokeClassObject(DWORD cookie);
// Unloads the loaded modules whose DllCanUnloadNow answers S_OK.
PLATFORM_API void CoFreeUnusedLibraries();

// The thread's COM initialisation, counted: S_OK for the first call, S_FALSE
// while already initialised; each success is balanced by CoUninitialize.
PLATFORM_API HRESULT CoInitialize(void* reserved);
PLATFORM_API void CoUninitialize();
// How many successful CoInitialize calls are not balanced yet.
PLATFORM_API int CoInitializeDepth();

// A loaded shared library.
class PLATFORM_API LoadedModule {
 public:
  // Loads by path; `error` tells why when it fails.
  static LoadedModule* Load(const std::string& path, std::string* error);
  void* Symbol(const char* name) const;
  // The module's handle (its load address); null once unloaded.
  HINSTANCE Instance() const;
  const std::string& Path() const { return path_; }
  void Unload();
  ~LoadedModule();

 private:
  LoadedModule() = default;
  void* handle_ = nullptr;
  std::string path_;
};
