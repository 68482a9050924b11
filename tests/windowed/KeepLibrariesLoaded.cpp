// LeakSanitizer can only name the library a leak comes from while that library is still loaded when
// the run ends. The system's GL driver is opened and closed again with every window, so what it leaks
// would come from an unknown place that no suppression can name, and the run could not have leak
// checks at all. In this test executable a library, once opened, stays loaded: closing it does nothing.
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
