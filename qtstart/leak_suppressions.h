// Leak checking under AddressSanitizer ignores the caches that the system's font and
// bus libraries keep for the life of the process. Include in one file of each program.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
#endif
