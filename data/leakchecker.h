// Whether the sanitizer builds' leak checker runs: objects the program leaves on purpose, and
// losses inside libraries it does not own, are told to it where they happen.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define TBX_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TBX_LEAK_CHECKER 1
#endif
#endif
#ifdef TBX_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif
