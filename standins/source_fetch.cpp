/*
 * Turns a source string into the text of a capture, either by a transfer through libcurl or by
 * reading a station file. fetchSource picks the way with isUrl; fetchUrl then runs one blocking
 * transfer, whose body collect gathers piece by piece into a Received. A failed fetch gives
 * nullopt and sets `why`, which a successful one leaves as it was. configuredSource stands apart:
 * it only looks up the string that a caller can pass on to fetchSource.
 */
#include "standins/source_fetch.h"

#include <curl/curl.h>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/programs.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"

namespace wd {
namespace {

struct Received {
  std::string bytes;
  bool tooLarge = false;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<Received*>(user);
  size_t n = size * count;
  // Checked before the append, so `bytes` stays within kFetchMaxBytes (4 << 20 = 4194304); an
  // answer of exactly that size still passes.
  if (r->bytes.size() + n > kFetchMaxBytes) {
    r->tooLarge = true;
    return 0;  // ends the transfer
  }
  r->bytes.append(data, n);
  return n;
}

std::optional<std::string> fetchUrl(const std::string& url, std::string& why, double timeoutSeconds) {
  // Runs once, on the first call, and keeps the outcome: after a failure later calls give up here
  // too.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) {
    why = "libcurl could not start";
    return std::nullopt;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    why = "libcurl could not start";
    return std::nullopt;
  }
  Received got;
  char error[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  auto ms = static_cast<long>(timeoutSeconds * 1000);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same two protocols as the first address.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, ms);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ms);
  // Without this a 404 would count as success and its page would be returned as the text.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "WINGDESK terminal stand-in");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &got);
  CURLcode rc = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  // Tested before rc: the 0 returned by collect also makes curl report a write error, whose text
  // would hide the real reason.
  if (got.tooLarge) {
    why = "the answer is larger than a capture may be";
    return std::nullopt;
  }
  if (rc != CURLE_OK) {
    // The buffer starts empty, so an empty one means curl gave no detail and the general text of
    // the code is used.
    why = error[0] ? error : curl_easy_strerror(rc);
    return std::nullopt;
  }
  return got.bytes;
}

}  // namespace

bool isUrl(const std::string& source) {
  std::string s = upper(left(source, 8));
  return s.rfind("HTTP://", 0) == 0 || s.rfind("HTTPS://", 0) == 0;
}

std::optional<std::string> fetchSource(const std::string& source, std::string& why, double timeoutSeconds) {
  if (source.empty()) {
    why = "no source is set for this entry in " + std::string(kVendorSourcesFile);
    return std::nullopt;
  }
  if (isUrl(source)) return fetchUrl(source, why, timeoutSeconds);
  try {
    // A file of the station directory; a name that leaves it is refused.
    return readWholeFile(source);
  } catch (const RuntimeError& e) {
    why = source + ": " + errorMessage(e.number());
    return std::nullopt;
  }
}

std::string configuredSource(const std::string& key, const std::string& mode) {
  if (!fileExists(kVendorSourcesFile)) return {};
  TextInput in(kVendorSourcesFile);
  while (!in.eof()) {
    std::string line = trimLeft(in.readLine());
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> words = splitWords(line);
    // The key matches in either case, the mode only exactly. The first match wins, words after the
    // third are ignored, and a line with fewer than three is passed over.
    if (words.size() >= 3 && upper(words[0]) == upper(key) && words[1] == mode) return words[2];
  }
  return {};
}

}  // namespace wd
