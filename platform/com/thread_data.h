// Thread data of the platform library. The library is loaded with the
// program, so its thread variables can sit in the static thread block and be
// reached without a call.
#pragma once

#if defined(__GNUC__)
#define PLATFORM_TLS __attribute__((tls_model("initial-exec")))
#else
#define PLATFORM_TLS
#endif
