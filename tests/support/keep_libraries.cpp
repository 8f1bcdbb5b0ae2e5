// Stands in for the C library's. If the graphics driver were unloaded with a window, the leak
// checker would take all that its globals hold for lost.
extern "C" int dlclose(void*) {
    return 0;
}
