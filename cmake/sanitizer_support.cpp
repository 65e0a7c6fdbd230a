// Linked into the sanitizer build's programs that use the backend, so that a reported leak is one of ours.

// The GL driver keeps memory in its globals, which would look lost once it had been unloaded.
extern "C" int dlclose(void*) { return 0; }

// These libraries never free a few of their own records.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0\nleak:libdbus-1\n"; }
