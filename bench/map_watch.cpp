// Starts a program and reports how long it took until the X server mapped its first top-level
// window. The watch listens for the server's own MapNotify on the root window, selected before
// the program is started, so nothing polls while the program starts up.
//
//   map_watch <program> [arguments...]
//
// Prints one line as soon as the window is mapped:
//   <milliseconds from fork to map> <window id> <_NET_WM_PID of the window or 0> <width>x<height>
// then waits for the program and exits with its status (128 + signal when it was killed). A
// program that ends without mapping a window ends the watch too, with nothing printed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>

namespace {

// Written to by the SIGCHLD handler, so the event loop wakes when the program ends early.
int childEndedPipe[2] = {-1, -1};

void OnChildEnded(int) {
    const char byte = 0;
    [[maybe_unused]] ssize_t written = write(childEndedPipe[1], &byte, 1);
}

double MillisecondsBetween(const timespec& from, const timespec& to) {
    return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 +
           static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e6;
}

// The process id a client stores on its window (Qt does, as window managers expect), or 0.
unsigned long WindowPid(Display* display, Window window) {
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) {
        return 0;
    }
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long items = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    unsigned long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &actualType,
                           &actualFormat, &items, &bytesAfter, &data) == Success &&
        data != nullptr) {
        if (actualType == XA_CARDINAL && actualFormat == 32 && items == 1) {
            pid = *reinterpret_cast<unsigned long*>(data);
        }
        XFree(data);
    }
    return pid;
}

int ExitStatusOf(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_watch: cannot open the display\n");
        return 2;
    }
    // The program must not inherit the watch's connection to the server.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    if (pipe2(childEndedPipe, O_CLOEXEC) != 0) {
        std::perror("map_watch: pipe");
        return 2;
    }
    struct sigaction onChildEnded {};
    onChildEnded.sa_handler = OnChildEnded;
    onChildEnded.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &onChildEnded, nullptr);

    timespec started{};
    clock_gettime(CLOCK_MONOTONIC, &started);
    pid_t child = fork();
    if (child < 0) {
        std::perror("map_watch: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("map_watch: exec");
        _exit(127);
    }

    // Only the first top-level window counts; popups (override-redirect) do not.
    const int serverFd = ConnectionNumber(display);
    bool childEnded = false;
    while (!childEnded) {
        if (XPending(display) == 0) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(serverFd, &readable);
            FD_SET(childEndedPipe[0], &readable);
            const int highest = serverFd > childEndedPipe[0] ? serverFd : childEndedPipe[0];
            if (select(highest + 1, &readable, nullptr, nullptr, nullptr) < 0 && errno != EINTR) {
                std::perror("map_watch: select");
                break;
            }
            childEnded = FD_ISSET(childEndedPipe[0], &readable);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect) {
            continue;
        }
        timespec mapped{};
        clock_gettime(CLOCK_MONOTONIC, &mapped);
        Window window = event.xmap.window;
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        std::printf("%.3f 0x%lx %lu %dx%d\n", MillisecondsBetween(started, mapped), window,
                    WindowPid(display, window), attributes.width, attributes.height);
        std::fflush(stdout);
        break;
    }
    XCloseDisplay(display);

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("map_watch: waitpid");
            return 2;
        }
    }
    return ExitStatusOf(status);
}
