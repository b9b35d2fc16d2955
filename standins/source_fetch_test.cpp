/*
 * Tests the fetches and the settings lookup on this machine alone: a loopback server on its own
 * thread answers the HTTP requests, and a TestStation holds the files. The tests that need HTTP
 * build their own LoopbackServer, ask it for paths and check the text or the reason in `why`. The
 * server takes one connection at a time; its destructor raises a flag that the loop keeps testing,
 * then joins the thread.
 */
#include "standins/source_fetch.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "common/console_harness.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

// A one-thread HTTP server on 127.0.0.1 for the fetches of a test: /winds
// answers a bulletin, /slow holds the request ten seconds without an answer,
// anything else is 404. It stops with the object.
class LoopbackServer {
 public:
  LoopbackServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname reads back which one, for url().
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 4);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, when fd_ is listening and port_ is known. A client that connects before the
    // thread reaches accept waits in the backlog.
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    // Joined before the close, so that serve never polls a closed descriptor.
    thread_.join();
    ::close(fd_);
  }
  std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 50 ms limit brings the loop back to test stop_ while nobody connects.
      if (::poll(&p, 1, 50) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      char buf[2048];
      pollfd q{c, POLLIN, 0};
      ssize_t n = ::poll(&q, 1, 2000) > 0 ? ::read(c, buf, sizeof buf - 1) : 0;
      std::string req(buf, n > 0 ? static_cast<size_t>(n) : 0);
      std::string reply;
      // The blank after the path is part of the match: /winds2 would get the 404.
      if (req.rfind("GET /winds ", 0) == 0) {
        std::string body = "FT  3000    6000\r\nORD 2915 3022+05\r\n";
        reply = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\n\r\n" + body;
      } else if (req.rfind("GET /slow ", 0) == 0) {
        // 200 sleeps of 50 ms make the ten seconds. Testing stop_ between them lets the destructor
        // end the hold early; the reply stays empty, so the connection closes unanswered.
        for (int i = 0; i < 200 && !stop_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      } else {
        reply = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
      }
      if (!reply.empty()) (void)!::write(c, reply.data(), reply.size());
      ::close(c);
    }
  }
  int fd_ = -1;
  int port_ = 0;
  // Atomic because the test's thread sets it while the server's thread reads it.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(SourceFetch, FromALoopbackServer) {
  LoopbackServer server;
  std::string why;
  std::optional<std::string> got = fetchSource(server.url("/winds"), why, 5);
  ASSERT_TRUE(got) << why;
  EXPECT_EQ(*got, "FT  3000    6000\r\nORD 2915 3022+05\r\n");
}

TEST(SourceFetch, ErrorsAndTimeOutsGiveNothing) {
  LoopbackServer server;
  std::string why;
  EXPECT_FALSE(fetchSource(server.url("/missing"), why, 5));
  EXPECT_NE(why.find("404"), std::string::npos) << why;
  // The server holds the request for ten seconds: only the time limit ends it.
  EXPECT_FALSE(fetchSource(server.url("/slow"), why, 0.5));
  EXPECT_NE(why.find("timed out"), std::string::npos) << why;
  // isUrl knows only http and https, so this is tried as a station file name and fails there,
  // without a transfer.
  EXPECT_FALSE(fetchSource("ftp://127.0.0.1/winds", why, 1));
}

TEST(SourceFetch, StationFilesAndTheSettingsFile) {
  TestStation st;
  setStationDir(st.dir());
  st.write("FB.TXT", "bulletin\r\n");
  st.write(kVendorSourcesFile, "# entry mode source\r\n1 0 FB.TXT\r\n3 1 http://127.0.0.1:9/x\r\nM 0 MAN.TXT\r\n");
  EXPECT_EQ(configuredSource("1", "0"), "FB.TXT");
  // Key 1 has a line for mode 0 only; the key alone is no match.
  EXPECT_EQ(configuredSource("1", "1"), "");
  EXPECT_EQ(configuredSource("3", "1"), "http://127.0.0.1:9/x");
  EXPECT_EQ(configuredSource("m", "0"), "MAN.TXT");
  std::string why;
  EXPECT_EQ(fetchSource("FB.TXT", why).value_or(""), "bulletin\r\n");
  // The settings name this file, but the test never wrote it.
  EXPECT_FALSE(fetchSource("MAN.TXT", why));
  EXPECT_FALSE(fetchSource("../outside", why));
  EXPECT_FALSE(fetchSource("", why));
}

}  // namespace
}  // namespace wd
