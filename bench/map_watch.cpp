// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it took until the X server mapped its first top-level
// window, and until the program first drew into that window. Both moments are the server's own
// events (MapNotify on the root window, DamageNotify on the window), selected before the program
// starts, so nothing polls while the program starts up.
//
//   map_watch <program> [arguments...]
//
// Prints one line as soon as the window is mapped:
//   <milliseconds from fork to map> <window id> <_NET_WM_PID of the window or 0> <width>x<height>
//   <CPU milliseconds the window's process had used by then, or -1>
// and one more when the program first draws into it:
//   <milliseconds from fork to the first drawing> <CPU milliseconds by then, or -1>
// The CPU time (all threads, from the scheduler's nanosecond accounting) hardly depends on what
// else the machine is doing, unlike the elapsed time.
// then waits for the program and exits with its status (128 + signal when it was killed). A
// program that ends before it draws ends the watch too.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

// Written to by the SIGCHLD handler, so the event loop wakes when the program ends early.
int childEndedPipe[2] = {-1, -1};

void OnChildEnded(int) {
    const char byte = 0;
    [[maybe_unused]] ssize_t written = write(childEndedPipe[1], &byte, 1);
}

// Windows come and go while the program starts (and input-only ones take no damage object), so
// a request about a window can fail; none of that concerns the figures.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

double MillisecondsSince(const timespec& from) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - from.tv_sec) * 1e3 +
           static_cast<double>(now.tv_nsec - from.tv_nsec) / 1e6;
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

// CPU time used so far by every live thread of the process, or -1 when it cannot be read.
double ProcessCpuMilliseconds(unsigned long pid) {
    if (pid == 0) {
        return -1;
    }
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr) {
        return -1;
    }
    double nanoseconds = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const std::string schedstat = tasks + "/" + entry->d_name + "/schedstat";
        if (std::FILE* file = std::fopen(schedstat.c_str(), "r")) {
            unsigned long long onCpu = 0;
            if (std::fscanf(file, "%llu", &onCpu) == 1) {
                nanoseconds += static_cast<double>(onCpu);
            }
            std::fclose(file);
        }
    }
    closedir(folder);
    return nanoseconds / 1e6;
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

// Waits for the next event from the server; false when the program ended first.
bool NextEvent(Display* display, XEvent& event) {
    const int serverFd = ConnectionNumber(display);
    while (XPending(display) == 0) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(serverFd, &readable);
        FD_SET(childEndedPipe[0], &readable);
        const int highest = serverFd > childEndedPipe[0] ? serverFd : childEndedPipe[0];
        if (select(highest + 1, &readable, nullptr, nullptr, nullptr) < 0) {
            if (errno == EINTR) {
                continue;
            }
            std::perror("map_watch: select");
            return false;
        }
        if (FD_ISSET(childEndedPipe[0], &readable)) {
            return false;
        }
    }
    XNextEvent(display, &event);
    return true;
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
    int damageEventBase = 0;
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "map_watch: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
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

    // Only the first top-level window counts; popups (override-redirect) do not. Every new
    // top-level window gets a damage object at once, so its first drawing cannot be missed.
    Window shown = None;
    unsigned long shownPid = 0;
    XEvent event;
    while (NextEvent(display, event)) {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && shown == None && !event.xmap.override_redirect) {
            const double mappedAfter = MillisecondsSince(started);
            shown = event.xmap.window;
            shownPid = WindowPid(display, shown);
            const double cpuUsed = ProcessCpuMilliseconds(shownPid);
            XWindowAttributes attributes{};
            XGetWindowAttributes(display, shown, &attributes);
            std::printf("%.3f 0x%lx %lu %dx%d %.3f\n", mappedAfter, shown, shownPid,
                        attributes.width, attributes.height, cpuUsed);
            std::fflush(stdout);
        } else if (event.type == damageEventBase + XDamageNotify && shown != None &&
                   reinterpret_cast<XDamageNotifyEvent&>(event).drawable == shown) {
            const double drawnAfter = MillisecondsSince(started);
            std::printf("%.3f %.3f\n", drawnAfter, ProcessCpuMilliseconds(shownPid));
            std::fflush(stdout);
            break;
        }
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
