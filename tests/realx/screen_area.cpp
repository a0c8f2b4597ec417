// Prints a hash of what an area of an X screen shows, for the real-X scripts: the same picture
// prints the same hash, so a script compares what a control shows after two runs of a scenario
// (the input given while a command works, and the same input given idle) without reading it.
//
//     screen_area X Y WIDTH HEIGHT [DISPLAY]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: screen_area X Y WIDTH HEIGHT [DISPLAY]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned width = unsigned(std::atoi(argv[3]));
    const unsigned height = unsigned(std::atoi(argv[4]));
    Display* display = XOpenDisplay(argc > 5 ? argv[5] : nullptr);
    if (!display) {
        std::fprintf(stderr, "screen_area: cannot open the display\n");
        return 1;
    }
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "screen_area: cannot read %ux%u+%d+%d\n", width, height, x, y);
        return 1;
    }
    // FNV-1a over the pixels.
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned row = 0; row < height; ++row) {
        for (unsigned column = 0; column < width; ++column) {
            hash ^= XGetPixel(image, int(column), int(row));
            hash *= 1099511628211ULL;
        }
    }
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
