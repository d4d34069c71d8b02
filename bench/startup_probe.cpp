// Times program start-up to the first map of its top-level window on an X
// server, runs interleaved so that drift in the machine hits every program
// alike.
//
//   startup_probe [-n RUNS] [-w WARMUPS] [-v] COMMAND...
//
// Each COMMAND is one argument, the program and its arguments separated by
// spaces. DISPLAY must name a server without a window manager (Xvfb), so the
// program's map request is granted at once. For every command one line
//   RESULT <command> map_median_ms p25 p75 min create_median_ms
// follows the table; times run from just before fork to the X event.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Only differences between two readings mean anything; the monotonic clock keeps them right when
// the wall clock is set during a run.
double NowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Splits at white space and knows no quotes, so an argument that itself contains a space cannot be
// passed.
std::vector<std::string> Split(const std::string& command)
{
    std::vector<std::string> words;
    std::istringstream in(command);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Gives -1 when the property is missing, has another form, or the window is already gone.
long WindowPid(Display* dpy, Window w, Atom pidAtom)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        // Xlib returns items of format 32 as an array of long, even where long has 64 bits, hence
        // the cast to unsigned long.
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        // Xlib allocated the buffer, so it is freed whether or not its contents were usable.
        XFree(data);
    }
    return pid;
}

// A window the server may already have destroyed: its errors are expected.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Times count from just before fork; -1 stands for an event that was not seen.
struct Sample {
    double createMs = -1;
    double mapMs = -1;
    int width = 0;
    int height = 0;
};

// Waits for the next event up to the deadline; false on timeout.
bool NextEvent(Display* dpy, XEvent& event, double deadline)
{
    // Events may already wait in Xlib's own queue, where poll on the socket cannot see them, so
    // the queue is asked before each wait.
    while (!XPending(dpy)) {
        const double left = deadline - NowMs();
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        // The wait is cut to whole milliseconds but is at least 1: with 0.4 ms left, a timeout of
        // 0 would make the loop spin. The result of poll is not needed, as the loop checks queue
        // and deadline again.
        poll(&fd, 1, std::max(1, static_cast<int>(left)));
    }
    XNextEvent(dpy, &event);
    return true;
}

// Starts one program, waits for its window, kills it and drains its events. False means that fork
// failed, the program ended early or 20 s passed without a window.
bool RunOnce(Display* dpy, const std::vector<std::string>& words, bool verbose, Sample& sample)
{
    const Window root = DefaultRootWindow(dpy);
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    XSync(dpy, True);   // nothing from earlier runs

    std::vector<char*> argv;
    // The pointers borrow from words, which must outlive the execvp call. The list is built before
    // the clock starts.
    for (const std::string& w : words)
        argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);

    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) {
        perror("fork");
        return false;
    }
    if (child == 0) {
        if (!verbose) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        // Leaves without running the exit handlers or flushing the stdio buffers copied from the
        // parent. The parent prints the raw wait status, so on Linux 127 appears as 32512.
        _exit(127);
    }

    // When a window is created it is not yet known whether it will be the one mapped, so the time
    // is kept for each candidate.
    std::map<Window, double> created;
    Window mapped = 0;
    const double deadline = start + 20000;
    XEvent event;
    int status = 0;
    bool exited = false;
    while (!mapped && NowMs() < deadline) {
        // Wake now and then to notice a program that ends without a window.
        if (!NextEvent(dpy, event, std::min(deadline, NowMs() + 100))) {
            // A successful wait reaps the child, after which its process id must not be used
            // again.
            if (waitpid(child, &status, WNOHANG) == child) {
                exited = true;
                break;
            }
            continue;
        }
        // Read before the property request below, so that round trip does not count towards the
        // result.
        const double at = NowMs() - start;
        // Override-redirect windows, such as menus and tooltips, are left out here and at the map
        // event.
        if (event.type == CreateNotify && event.xcreatewindow.parent == root && !event.xcreatewindow.override_redirect) {
            created[event.xcreatewindow.window] = at;
        } else if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
            const long pid = WindowPid(dpy, event.xmap.window, pidAtom);
            // A window that names no process is accepted, one that names another process is not. A
            // wrapper script therefore has to exec a program that sets the property, or its window
            // is passed over.
            if (pid == -1 || pid == child) {
                mapped = event.xmap.window;
                sample.mapMs = at;
                const auto c = created.find(mapped);
                sample.createMs = c != created.end() ? c->second : -1;
                XWindowAttributes attributes;
                // Fails if the window has vanished in the meantime; the size then stays 0x0 and
                // the run still counts.
                if (XGetWindowAttributes(dpy, mapped, &attributes)) {
                    sample.width = attributes.width;
                    sample.height = attributes.height;
                }
            }
        }
    }
    // Returns before the kill below, because the child is already reaped and its id may belong to
    // another process.
    if (exited) {
        std::fprintf(stderr, "%s: ended without showing a window (status %d)\n", words[0].c_str(), status);
        return false;
    }
    // Also reached after a timeout, so a program without a window does not live on. The wait that
    // follows leaves no zombie behind.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    if (!mapped) {
        std::fprintf(stderr, "%s: no window within 20 s\n", words[0].c_str());
        return false;
    }
    // Let the server finish tearing the window down before the next start.
    const double destroyDeadline = NowMs() + 2000;
    // Other events are thrown away. If the destroy event does not come within 2 s, the sample is
    // still valid.
    while (NextEvent(dpy, event, destroyDeadline))
        if (event.type == DestroyNotify && event.xdestroywindow.window == mapped)
            break;
    return true;
}

// Interpolates between the two nearest ranks and sorts its own copy. With 20 values and q 0.25 the
// position is 4.75, so the result lies three quarters of the way from v[4] to v[5]. The list must
// not be empty; main ensures this by refusing fewer than one run.
double Quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * (v.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(pos);
    // Keeps the upper index inside the list for q = 1 or a single value.
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - lo);
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 20;
    int warmups = 2;
    bool verbose = false;
    int opt;
    while ((opt = getopt(argc, argv, "n:w:v")) != -1) {
        switch (opt) {
        case 'n': runs = std::atoi(optarg); break;
        case 'w': warmups = std::atoi(optarg); break;
        case 'v': verbose = true; break;
        default:
            std::fprintf(stderr, "usage: %s [-n RUNS] [-w WARMUPS] [-v] COMMAND...\n", argv[0]);
            return 2;
        }
    }
    std::vector<std::string> commands(argv + optind, argv + argc);
    if (commands.empty() || runs < 1) {
        std::fprintf(stderr, "usage: %s [-n RUNS] [-w WARMUPS] [-v] COMMAND...\n", argv[0]);
        return 2;
    }

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "cannot open display %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(unset)");
        return 1;
    }
    // Xlib's default handler ends the process on an error, and a window can vanish between its map
    // event and the requests about it.
    XSetErrorHandler(IgnoreErrors);
    // Reports creation, mapping and destruction of the root's direct children, the three events
    // RunOnce waits for.
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);

    std::vector<std::vector<std::string>> words;
    for (const std::string& c : commands)
        words.push_back(Split(c));
    std::vector<std::vector<Sample>> samples(commands.size());
    // With -n 20 -w 2 there are 22 rounds, each running all commands once, and the samples of
    // rounds 0 and 1 are dropped.
    for (int round = 0; round < warmups + runs; ++round) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            Sample s;
            // One failed run ends the whole measurement with no table, since printing starts after
            // the last round.
            if (!RunOnce(dpy, words[i], verbose, s))
                return 1;
            if (round >= warmups)
                samples[i].push_back(s);
            usleep(50000);
        }
    }

    int width = 24;
    for (const std::string& c : commands)
        width = std::max(width, static_cast<int>(c.size()));
    std::printf("%-*s %9s %9s %9s %9s %11s %9s\n", width, "program (ms from start)", "map med", "p25", "p75", "min",
                "create med", "size");
    for (std::size_t i = 0; i < commands.size(); ++i) {
        std::vector<double> map, create;
        for (const Sample& s : samples[i]) {
            map.push_back(s.mapMs);
            create.push_back(s.createMs);
        }
        // The size comes from the last counted run.
        const std::string size =
            std::to_string(samples[i].back().width) + "x" + std::to_string(samples[i].back().height);
        std::printf("%-*s %9.2f %9.2f %9.2f %9.2f %11.2f %9s\n", width, commands[i].c_str(), Quantile(map, 0.5),
                    Quantile(map, 0.25), Quantile(map, 0.75), Quantile(map, 0), Quantile(create, 0.5), size.c_str());
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        std::vector<double> map, create;
        for (const Sample& s : samples[i]) {
            map.push_back(s.mapMs);
            create.push_back(s.createMs);
        }
        std::string label = commands[i];
        // Keeps the command a single field for a script that splits the line at spaces: "app 746
        // 493" becomes "app_746_493".
        std::replace(label.begin(), label.end(), ' ', '_');
        std::printf("RESULT %s %.3f %.3f %.3f %.3f %.3f\n", label.c_str(), Quantile(map, 0.5), Quantile(map, 0.25),
                    Quantile(map, 0.75), Quantile(map, 0), Quantile(create, 0.5));
    }
    XCloseDisplay(dpy);
    return 0;
}
