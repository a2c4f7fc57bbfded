#include "platform/mfc/exceptions.h"

CException::~CException() = default;
COleException::~COleException() = default;
CMemoryException::~CMemoryException() = default;

const char* COleException::what() const noexcept { return "OLE error"; }

const char* CMemoryException::what() const noexcept { return "out of memory"; }

void ThrowOleException(HRESULT code) { throw COleException(code); }

void ThrowMemoryException() { throw CMemoryException(); }
