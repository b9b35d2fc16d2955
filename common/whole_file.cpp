#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <memory>
#include <unordered_set>
#include <vector>

#include "common/errors.h"
#include "common/fd_io.h"
#include "common/file_set.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_open.h"
#include "common/station_path.h"

namespace wd {
namespace {

// A temporary is the file's name, the mark and six letters or digits.
constexpr char kTempMark[] = ".~wd";
constexpr size_t kTempRandom = 6;
// What earlier builds left behind after a kill.
constexpr char kOldTempSuffix[] = ".~tmp";

bool isTemporaryName(std::string_view name) {
  if (name.size() > std::strlen(kOldTempSuffix) && name.ends_with(kOldTempSuffix)) return true;
  size_t mark = std::strlen(kTempMark);
  if (name.size() <= mark + kTempRandom) return false;
  std::string_view tail = name.substr(name.size() - mark - kTempRandom);
  if (!tail.starts_with(kTempMark)) return false;
  for (char c : tail.substr(mark))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// One listing of a directory of the station, by the names and types the
// listing itself gives (a file is looked at only where the file system gives
// no type): the temporaries go, and with descend each sub-directory is
// listed the same way. Notes which of a file set's journals are among the
// names.
struct Journals {
  bool pending = false, done = false;
};

void removeTemporariesIn(int dirFd, bool descend, Journals* journals) {
  // Read by getdents64 into a buffer of its own: no directory stream to set up.
  alignas(dirent64) char buffer[8192];
  for (ssize_t n; (n = ::getdents64(dirFd, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
      at += e->d_reclen;
      std::string_view name = e->d_name;
      if (name == "." || name == "..") continue;
      unsigned char type = e->d_type;
      if (type == DT_UNKNOWN) {
        struct stat st;
        if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
      }
      if (type == DT_DIR) {
        if (!descend) continue;
        int sub = ::openat(dirFd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0) removeTemporariesIn(sub, false, nullptr);
      } else if (type == DT_REG) {
        if (isTemporaryName(name)) ::unlinkat(dirFd, e->d_name, 0);
        else if (journals && !::strcasecmp(e->d_name, kFileSetPending))
          journals->pending = true;
        else if (journals && !::strcasecmp(e->d_name, kFileSetDone))
          journals->done = true;
      }
    }
  }
  ::close(dirFd);
}

// The station directory's temporaries removed; the journals found there.
Journals sweepStation() {
  Journals journals;
  int fd = ::open(stationDir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) removeTemporariesIn(fd, true, &journals);
  return journals;
}

std::string randomLetters() {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kTempRandom];
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    static std::atomic<unsigned> counter{0};  // files may be written from several threads
    unsigned seed = static_cast<unsigned>(::getpid()) * 2654435761u + ++counter;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(seed >>= 3);
  }
  std::string out;
  for (unsigned char b : bytes) out += kAlphabet[b % (sizeof kAlphabet - 1)];
  return out;
}

// A file written to a temporary beside its place and renamed over it.
struct Staged {
  std::unique_ptr<StationEntry> entry;
  std::string temp;
  ino_t inode = 0;
  bool renamed = false;

  ~Staged() {
    if (entry && !temp.empty() && !renamed) ::unlinkat(entry->dirFd(), temp.c_str(), 0);
  }
};

// Creates the temporary exclusively (a planted name is never followed or
// shared), with the mode the umask allows, and fills it; synced when asked.
void stage(Staged& s, std::string_view designPath, std::string_view bytes, unsigned mode, bool sync) {
  s.entry = std::make_unique<StationEntry>(designPath);
  s.entry->refuseLink();
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    std::string temp = s.entry->name() + kTempMark + randomLetters();
    fd = ::openat(s.entry->dirFd(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  static_cast<mode_t>(mode));
    if (fd >= 0) s.temp = temp;
    else if (errno != EEXIST) break;
  }
  if (fd < 0) raise(errorNumberFromErrno(errno), std::string(designPath));
  int err = writeAll(fd, bytes);
  if (!err && sync && ::fsync(fd) != 0) err = errno;
  struct stat st;
  if (!err && ::fstat(fd, &st) == 0) s.inode = st.st_ino;
  if (::close(fd) != 0 && !err) err = errno;
  if (err) raise(errorNumberFromErrno(err), std::string(designPath));
}

void putInPlace(Staged& s) {
  if (::renameat(s.entry->dirFd(), s.temp.c_str(), s.entry->dirFd(), s.entry->name().c_str()) != 0)
    raise(errorNumberFromErrno(errno), s.entry->designPath());
  s.renamed = true;
}

// ---- Files written as one set.

using Member = FileSet::Member;

std::vector<Member>* g_openSet = nullptr;

constexpr std::string_view kJournalTitle = "WINGDESK FILE SET 1\r\n";

// The journal: a title, the count, one line per member (mode, length,
// inode, name), the members' bytes one after the other, and an end line.
std::string journalBytes(const std::vector<Member>& members) {
  std::string head = std::string(kJournalTitle) + std::to_string(members.size()) + "\r\n";
  std::string body;
  for (const Member& m : members) {
    head += std::to_string(m.mode) + " " + std::to_string(m.bytes.size()) + " " + std::to_string(m.inode) + " " +
            m.designPath + "\r\n";
    body += m.bytes;
  }
  return head + body + "END\r\n";
}

// Reads a line ending in CR LF at pos.
bool takeLine(std::string_view text, size_t& pos, std::string& line) {
  size_t end = text.find("\r\n", pos);
  if (end == std::string_view::npos) return false;
  line = std::string(text.substr(pos, end - pos));
  pos = end + 2;
  return true;
}

bool plainNumber(const std::string& s) {
  return !s.empty() && s.size() < 20 && s.find_first_not_of("0123456789") == std::string::npos;
}

// The members a journal names; with sizesOnly the bytes are left empty and
// the text may be just the journal's beginning. False when it is damaged.
bool parseJournal(std::string_view text, bool sizesOnly, std::vector<Member>& members, std::vector<size_t>& sizes) {
  if (!text.starts_with(kJournalTitle)) return false;
  size_t pos = kJournalTitle.size();
  std::string line;
  if (!takeLine(text, pos, line) || !plainNumber(line)) return false;
  size_t count = std::stoul(line);
  if (count > 64) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!takeLine(text, pos, line)) return false;
    std::string fields[3];
    size_t at = 0;
    for (std::string& f : fields) {
      size_t blank = line.find(' ', at);
      if (blank == std::string::npos) return false;
      f = line.substr(at, blank - at);
      if (!plainNumber(f)) return false;
      at = blank + 1;
    }
    if (at >= line.size() || std::stoull(fields[1]) > (1u << 30)) return false;
    members.push_back({line.substr(at), {}, static_cast<unsigned>(std::stoul(fields[0])) & 0777,
                       std::stoul(fields[2])});
    sizes.push_back(std::stoul(fields[1]));
  }
  if (sizesOnly) return true;
  for (size_t i = 0; i < count; ++i) {
    if (text.size() - pos < sizes[i]) return false;
    members[i].bytes = std::string(text.substr(pos, sizes[i]));
    pos += sizes[i];
  }
  return text.substr(pos) == "END\r\n";
}

// The member's file as it is now, not followed if a link.
bool memberStat(const Member& m, struct stat& st) {
  try {
    return lstatStationFile(m.designPath, st);
  } catch (const RuntimeError&) {
    return false;  // nothing to mend there
  }
}

// False only for the member's own file (the inode it was renamed with) when
// it came back empty from a power cut: written no later than the journal.
// A file written since is another file, even in place.
bool memberWhole(const Member& m, size_t size, const struct timespec& journalTime) {
  struct stat st;
  if (!memberStat(m, st)) return true;
  bool notLater = st.st_mtim.tv_sec < journalTime.tv_sec ||
                  (st.st_mtim.tv_sec == journalTime.tv_sec && st.st_mtim.tv_nsec <= journalTime.tv_nsec);
  return st.st_ino != m.inode || size == 0 || st.st_size != 0 || !notLater;
}

// True when the file is a plain file holding exactly these bytes and
// granting no more than the mode: writing it again would change nothing but
// its inode. Synced when asked, so that the bytes are on the disk as a write
// would have left them; `inode` is then the file's.
bool holdsAlready(std::string_view designPath, std::string_view bytes, unsigned mode, bool sync, ino_t& inode) {
  struct stat st;
  int fd;
  try {
    fd = openStationFile(designPath, O_RDONLY, 0666, &st);
  } catch (const RuntimeError&) {
    return false;  // not there, or not a plain file: the write says why
  }
  std::string now;
  bool same = static_cast<size_t>(st.st_size) == bytes.size() && (st.st_mode & 0777 & ~mode) == 0 &&
              readAll(fd, now, static_cast<long>(st.st_size)) == 0 && now == bytes && (!sync || ::fsync(fd) == 0);
  ::close(fd);
  if (same) inode = st.st_ino;
  return same;
}

void writeMembers(const std::vector<Member>& members) {
  for (const Member& m : members) {
    Staged s;
    stage(s, m.designPath, m.bytes, m.mode, false);
    putInPlace(s);
  }
}

bool readJournal(const char* name, std::string& text) {
  try {
    if (!fileExists(name)) return false;
    text = readWholeFile(name);
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

}  // namespace

std::string readWholeFile(std::string_view designPath) {
  struct stat st;
  int fd = openStationFile(designPath, O_RDONLY, 0666, &st);
  std::string out;
  int err = readAll(fd, out, static_cast<long>(st.st_size));
  ::close(fd);
  if (err) raise(errorNumberFromErrno(err), std::string(designPath));
  return out;
}

void writeWholeFile(std::string_view designPath, std::string_view bytes, unsigned mode) {
  if (g_openSet) {
    realPath(designPath);  // a bad name fails where it is written
    g_openSet->push_back({std::string(designPath), std::string(bytes), mode});
    return;
  }
  // Synced before the rename, so that after a power cut the name holds the
  // old bytes or the new ones; the rename itself may then be lost, which
  // leaves the old file. A file that holds the bytes already is only synced.
  // An empty file has no bytes to lose.
  ino_t inode;
  if (holdsAlready(designPath, bytes, mode, !bytes.empty(), inode)) return;
  Staged s;
  stage(s, designPath, bytes, mode, !bytes.empty());
  putInPlace(s);
}

void appendWholeFile(std::string_view designPath, std::string_view bytes) {
  struct stat before;
  int fd = openStationFile(designPath, O_WRONLY | O_CREAT | O_APPEND, 0666, &before);
  int err = writeAll(fd, bytes);
  // A record cut short would be read as the next one: take it back.
  if (err && ::ftruncate(fd, before.st_size) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (err) raise(errorNumberFromErrno(err), std::string(designPath));
}

FileSet::FileSet() {
  if (g_openSet) raise(kIllegalFunctionCall, "file set already open");
  g_openSet = &members_;
}

FileSet::~FileSet() {
  if (g_openSet == &members_) g_openSet = nullptr;
}

void FileSet::commit() {
  if (g_openSet != &members_) raise(kIllegalFunctionCall, "file set not open");
  g_openSet = nullptr;
  if (members_.empty()) return;
  // A file written twice in the set ends with its last bytes: the earlier
  // write goes, so that it cannot be renamed in over a later one that finds
  // the file holding its bytes already.
  std::vector<Member> last;
  std::unordered_set<std::string> seen;
  for (auto m = members_.rbegin(); m != members_.rend(); ++m)
    if (seen.insert(upper(spelledAsGiven(m->designPath))).second) last.push_back(std::move(*m));
  members_.assign(std::make_move_iterator(last.rbegin()), std::make_move_iterator(last.rend()));
  // The members go to temporaries first: a failure there leaves the old set.
  // A member whose file holds its bytes already stays as it is; the journal
  // still carries it, with that file's inode, so a power cut that empties
  // it is mended like any other.
  std::vector<Staged> staged(members_.size());
  for (size_t i = 0; i < members_.size(); ++i) {
    Member& m = members_[i];
    if (holdsAlready(m.designPath, m.bytes, m.mode, false, m.inode)) continue;
    stage(staged[i], m.designPath, m.bytes, m.mode, false);
    m.inode = staged[i].inode;
  }
  // The one barrier: the journal holds every member and is synced before it
  // takes its name, so a set cut short by a kill or a power cut is finished
  // from it at the next start.
  Staged journal;
  stage(journal, kFileSetPending, journalBytes(members_), 0600, true);
  putInPlace(journal);
  int failure = 0;
  for (Staged& s : staged) {
    if (!s.entry) continue;  // held its bytes already
    try {
      putInPlace(s);
    } catch (const RuntimeError& e) {
      if (!failure) failure = e.number();
    }
  }
  if (failure) raise(failure, "file set left for the next start");
  StationEntry pending(kFileSetPending), done(kFileSetDone);
  if (::renameat(pending.dirFd(), pending.name().c_str(), done.dirFd(), done.name().c_str()) != 0)
    raise(errorNumberFromErrno(errno), kFileSetDone);
  members_.clear();
}

namespace {

void finishFileSetOrThrow(Journals there) {
  std::string text;
  std::vector<Member> members;
  std::vector<size_t> sizes;
  if (there.pending && readJournal(kFileSetPending, text)) {
    // Cut short after its barrier: every member is written again from it.
    if (parseJournal(text, false, members, sizes)) {
      writeMembers(members);
      StationEntry pending(kFileSetPending), done(kFileSetDone);
      if (::renameat(pending.dirFd(), pending.name().c_str(), done.dirFd(), done.name().c_str()) == 0) return;
    }
    deleteFile(kFileSetPending);
    return;
  }
  // A finished set whose members a power cut emptied (they were not synced):
  // mended from its journal. Only the head is read for the check.
  if (!there.done) return;
  int fd = -1;
  try {
    fd = openStationFile(kFileSetDone, O_RDONLY);
  } catch (const RuntimeError&) {
    return;
  }
  std::string head(8192, '\0');
  size_t got = 0;
  readAllAt(fd, head, 0, got);
  struct stat journal{};
  ::fstat(fd, &journal);
  ::close(fd);
  head.resize(got);
  if (!parseJournal(head, true, members, sizes)) return;
  std::vector<bool> emptied(members.size());
  bool any = false;
  for (size_t i = 0; i < members.size(); ++i) any |= emptied[i] = !memberWhole(members[i], sizes[i], journal.st_mtim);
  if (!any) return;
  members.clear();
  sizes.clear();
  if (!readJournal(kFileSetDone, text) || !parseJournal(text, false, members, sizes)) return;
  // Only the emptied ones: the others may have been written since.
  std::vector<Member> mend;
  for (size_t i = 0; i < members.size() && i < emptied.size(); ++i)
    if (emptied[i]) mend.push_back(members[i]);
  writeMembers(mend);
}

// A set that cannot be finished must not keep the program from starting;
// its journal stays for the next start.
void finishFileSetFrom(Journals there) {
  try {
    finishFileSetOrThrow(there);
  } catch (const RuntimeError&) {
  }
}

}  // namespace

void finishEarlierWrites() {
  // The listing that finds the temporaries finds the journals too: a start
  // looks only for the journals that are there.
  Journals there = sweepStation();
  if (there.pending || there.done) finishFileSetFrom(there);
}

}  // namespace wd
