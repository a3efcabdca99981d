// Times a program from its exec until the X server maps a window of a given title, as a user
// sees it: nothing inside the program is asked, only the server's map events are watched.
//
//   tbx_xmapwatch [options] -- PROGRAM [ARGS...]
//     --window TITLE[:MINWIDTH]   the window that ends the start: the first top-level window
//                                 mapped with this title that is at least MINWIDTH pixels wide
//                                 (a small loading window with the same title does not count)
//     --click X,Y                 after that window is mapped and --pause has passed, moves the
//                                 pointer to X,Y inside it and clicks (XTest) ...
//     --then TITLE[:MINWIDTH]     ... and times until a window of this title is mapped
//     --pause MS                  wait before the click (default 300), as a user would
//     --settle MS                 wait after the last window before the peak memory is read
//                                 (default 0)
//     --timeout MS                give up after this long (default 20000)
//
// Prints "mapped_ms <t>", one "library <path>" for every shared library the program had mapped
// when its first window came, then "opened_ms <t>" with --then, then "peak_kb <VmHWM>" of the
// program, and ends the program with SIGTERM. Exit code 1 when a window did not come.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct WantedWindow {
  std::string title;
  int minWidth = 0;
  bool set = false;
};

WantedWindow ParseWanted(const std::string& text) {
  WantedWindow wanted;
  wanted.set = true;
  const auto colon = text.rfind(':');
  if (colon != std::string::npos && colon + 1 < text.size() &&
      text.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
    wanted.title = text.substr(0, colon);
    wanted.minWidth = std::atoi(text.c_str() + colon + 1);
  } else {
    wanted.title = text;
  }
  return wanted;
}

class Server {
 public:
  Server() : conn_(xcb_connect(nullptr, nullptr)) {}
  ~Server() { xcb_disconnect(conn_); }
  bool Ok() const { return !xcb_connection_has_error(conn_); }

  void WatchTopLevelMaps() {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
    utf8_ = Atom("UTF8_STRING");
    netName_ = Atom("_NET_WM_NAME");
    // A round trip: from here on no map can pass unseen.
    free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
  }

  // Waits for the map of a window matching `wanted`; 0 when none came before `deadline`.
  xcb_window_t WaitForMap(const WantedWindow& wanted, Clock::time_point deadline) {
    const int fd = xcb_get_file_descriptor(conn_);
    while (Clock::now() < deadline) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
        xcb_window_t found = 0;
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
          auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
          if (!map->override_redirect && Matches(map->window, wanted)) found = map->window;
        }
        free(e);
        if (found) return found;
      }
      if (xcb_connection_has_error(conn_)) return 0;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, int(std::max<long long>(1, left)));
    }
    return 0;
  }

  bool Click(xcb_window_t window, int x, int y) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn_, &xcb_test_id);
    if (!ext || !ext->present) return false;
    auto* at = xcb_translate_coordinates_reply(
        conn_, xcb_translate_coordinates(conn_, window, root_, int16_t(x), int16_t(y)), nullptr);
    if (!at) return false;
    const int16_t rx = at->dst_x, ry = at->dst_y;
    free(at);
    xcb_test_fake_input(conn_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, rx, ry, 0);
    xcb_test_fake_input(conn_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(conn_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(conn_);
    return true;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    auto* r = xcb_intern_atom_reply(
        conn_, xcb_intern_atom(conn_, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return atom;
  }

  std::string Property(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    auto* r = xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, w, property, type, 0, 1024),
                                     nullptr);
    std::string value;
    if (r && r->type != XCB_ATOM_NONE) {
      value.assign(static_cast<const char*>(xcb_get_property_value(r)),
                   size_t(xcb_get_property_value_length(r)));
    }
    free(r);
    return value;
  }

  bool Matches(xcb_window_t w, const WantedWindow& wanted) {
    std::string title = Property(w, netName_, utf8_);
    if (title.empty()) title = Property(w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
    if (title != wanted.title) return false;
    if (wanted.minWidth <= 0) return true;
    auto* g = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr);
    const bool wide = g && g->width >= wanted.minWidth;
    free(g);
    return wide;
  }

  xcb_connection_t* conn_;
  xcb_window_t root_ = 0;
  xcb_atom_t utf8_ = 0;
  xcb_atom_t netName_ = 0;
};

long PeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// The shared libraries mapped into the process, each once.
std::vector<std::string> Libraries(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::vector<std::string> found;
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    if (path.find(".so") == std::string::npos) continue;
    if (std::find(found.begin(), found.end(), path) == found.end()) found.push_back(path);
  }
  return found;
}

void SleepMs(int ms) {
  if (ms > 0) usleep(useconds_t(ms) * 1000);
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: tbx_xmapwatch --window TITLE[:MINWIDTH] [--click X,Y --then TITLE[:MINWIDTH]]"
      " [--pause MS] [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  WantedWindow first, then;
  int clickX = -1, clickY = -1, pauseMs = 300, settleMs = 0, timeoutMs = 20000;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (i + 1 >= argc) return Usage();
    const char* v = argv[++i];
    if (a == "--window") {
      first = ParseWanted(v);
    } else if (a == "--then") {
      then = ParseWanted(v);
    } else if (a == "--click") {
      if (std::sscanf(v, "%d,%d", &clickX, &clickY) != 2) return Usage();
    } else if (a == "--pause") {
      pauseMs = std::atoi(v);
    } else if (a == "--settle") {
      settleMs = std::atoi(v);
    } else if (a == "--timeout") {
      timeoutMs = std::atoi(v);
    } else {
      return Usage();
    }
  }
  if (i >= argc || !first.set || then.set != (clickX >= 0)) return Usage();

  Server server;
  if (!server.Ok()) {
    std::fprintf(stderr, "tbx_xmapwatch: no connection to the X server\n");
    return 2;
  }
  server.WatchTopLevelMaps();

  const auto t0 = Clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[i], nullptr, nullptr, argv + i, environ) != 0) {
    std::fprintf(stderr, "tbx_xmapwatch: cannot start %s\n", argv[i]);
    return 2;
  }
  const auto deadline = t0 + std::chrono::milliseconds(timeoutMs);
  int code = 0;
  const xcb_window_t main = server.WaitForMap(first, deadline);
  if (!main) {
    std::fprintf(stderr, "tbx_xmapwatch: no window \"%s\" mapped\n", first.title.c_str());
    code = 1;
  } else {
    std::printf("mapped_ms %.3f\n", MsSince(t0));
    for (const std::string& library : Libraries(pid)) std::printf("library %s\n", library.c_str());
    if (then.set) {
      SleepMs(pauseMs);
      const auto t1 = Clock::now();
      if (!server.Click(main, clickX, clickY)) {
        std::fprintf(stderr, "tbx_xmapwatch: cannot click (no XTest)\n");
        code = 1;
      } else if (!server.WaitForMap(then, t1 + std::chrono::milliseconds(timeoutMs))) {
        std::fprintf(stderr, "tbx_xmapwatch: no window \"%s\" mapped\n", then.title.c_str());
        code = 1;
      } else {
        std::printf("opened_ms %.3f\n", MsSince(t1));
      }
    }
    SleepMs(settleMs);
    std::printf("peak_kb %ld\n", PeakKb(pid));
  }
  std::fflush(stdout);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return code;
}
