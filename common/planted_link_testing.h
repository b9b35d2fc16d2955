// Test support: which station files a request opens (seen by inotify, not
// by the code under test), and a table over all of them, each replaced in
// turn by a symbolic link to a file outside the station, that records every
// open of that outside file.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/console_harness.h"

namespace wd::testing {

// Names opened, created, renamed into or changed in the watched directories,
// as paths relative to the first one.
class OpenWatch {
 public:
  OpenWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~OpenWatch() { ::close(fd_); }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  void watch(const std::string& dir, const std::string& prefix) {
    int wd = ::inotify_add_watch(fd_, dir.c_str(), IN_OPEN | IN_ACCESS | IN_MODIFY | IN_CREATE | IN_MOVED_TO);
    if (wd >= 0) prefixes_[wd] = prefix;
  }

  std::set<std::string> drain() {
    std::set<std::string> names;
    alignas(inotify_event) char buf[65536];
    for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;) {
      for (char* p = buf; p < buf + n;) {
        auto* e = reinterpret_cast<inotify_event*>(p);
        if (e->len > 0 && !(e->mask & IN_ISDIR)) names.insert(prefixes_[e->wd] + e->name);
        p += sizeof(inotify_event) + e->len;
      }
    }
    return names;
  }

 private:
  int fd_;
  std::map<int, std::string> prefixes_;
};

inline void watchStation(OpenWatch& w, const std::string& dir) {
  w.watch(dir, "");
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_directory() && !e.is_symlink()) w.watch(e.path().string(), e.path().filename().string() + "/");
}

inline bool isTemporary(const std::string& name) { return name.find(".~wd") != std::string::npos; }

// The sub-directories of a station, by name.
inline std::set<std::string> directoriesOf(const TestStation& st) {
  std::set<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(st.dir()))
    if (e.is_directory()) out.insert(e.path().filename().string());
  return out;
}

inline void copyStation(const TestStation& from, const TestStation& to) {
  std::filesystem::copy(from.dir(), to.dir(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// The station files a request opens on a copy of the template.
inline std::set<std::string> filesOpened(const TestStation& templ, const std::function<void(const TestStation&)>& request) {
  TestStation st;
  copyStation(templ, st);
  OpenWatch w;
  watchStation(w, st.dir());
  request(st);
  std::set<std::string> names;
  for (const std::string& n : w.drain())
    if (!isTemporary(n)) names.insert(n);
  return names;
}

struct FollowedLink {
  std::string file;
  std::set<std::string> outsideEvents;
  bool outsideChanged;
};

// Runs the request once per file (or directory) with it a link to an
// outside copy (an empty file for one the request creates); lists every link
// that was followed.
inline std::vector<FollowedLink> followedLinks(const TestStation& templ, const std::set<std::string>& files,
                                               const std::function<void(const TestStation&)>& request) {
  std::vector<FollowedLink> followed;
  for (const std::string& file : files) {
    TestStation st, outside;
    copyStation(templ, st);
    // A directory is copied out whole and watched inside.
    bool dir = std::filesystem::is_directory(st.path(file));
    std::string bytes = dir ? std::string() : st.read(file);
    if (dir)
      std::filesystem::copy(st.path(file), outside.path("VICTIM"), std::filesystem::copy_options::recursive);
    else
      outside.write("VICTIM", bytes);
    std::filesystem::remove_all(st.path(file));
    std::filesystem::create_directories(std::filesystem::path(st.path(file)).parent_path());
    std::filesystem::create_symlink(outside.path("VICTIM"), st.path(file));
    OpenWatch w;
    w.watch(outside.dir(), "");
    if (dir) w.watch(outside.path("VICTIM"), "VICTIM/");
    request(st);
    std::set<std::string> events = w.drain();
    bool changed = !dir && outside.read("VICTIM") != bytes;
    if (!events.empty() || changed) followed.push_back({file, events, changed});
  }
  return followed;
}

// One line per followed link, for a failure message; "" when none was.
inline std::string describe(const std::vector<FollowedLink>& followed) {
  std::string out;
  for (const FollowedLink& f : followed) {
    out += f.file + " followed:";
    for (const std::string& e : f.outsideEvents) out += " " + e;
    out += f.outsideChanged ? " (changed)\n" : "\n";
  }
  return out;
}

// The table over every file the request opens and every sub-directory.
inline std::string linksFollowedByRequest(const TestStation& templ, const std::set<std::string>& opened,
                                          const std::function<void(const TestStation&)>& request) {
  std::set<std::string> files = opened;
  for (const std::string& d : directoriesOf(templ)) files.insert(d);
  return describe(followedLinks(templ, files, request));
}

}  // namespace wd::testing
