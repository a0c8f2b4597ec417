// Watches the pointer's shape on an X display from outside the program, for the real-X scripts:
// one line each time the shape shown changes (and one at the start),
//
//     <ms since the epoch> <shape>
//
// where the shape is the image's size, hot spot and a hash of its pixels, the same for the same
// picture whichever client made it. A script tells from it when the program's busy pointer came
// and went, that is when a command worked, without asking the program.
//
//     pointer_watch [DISPLAY]

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void printShape(Display* display)
{
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image)
        return;
    // FNV-1a over the pixels: two shapes with the same picture print the same.
    std::uint64_t hash = 1469598103934665603ULL;
    const unsigned long pixels = static_cast<unsigned long>(image->width) * image->height;
    for (unsigned long i = 0; i < pixels; ++i) {
        hash ^= static_cast<std::uint32_t>(image->pixels[i]);
        hash *= 1099511628211ULL;
    }
    std::printf("%lld %ux%u+%u+%u:%016llx\n", nowMs(), image->width, image->height, image->xhot, image->yhot,
                static_cast<unsigned long long>(hash));
    std::fflush(stdout);
    XFree(image);
}

}  // namespace

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(argc > 1 ? argv[1] : nullptr);
    if (!display) {
        std::fprintf(stderr, "pointer_watch: cannot open the display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "pointer_watch: the X server has no XFIXES extension\n");
        return 1;
    }
    XFixesSelectCursorInput(display, DefaultRootWindow(display), XFixesDisplayCursorNotifyMask);
    printShape(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == eventBase + XFixesCursorNotify)
            printShape(display);
    }
}
