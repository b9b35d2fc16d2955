// Files written as one set (the plan files): a kill or a power cut leaves
// every member old or every member new, never some of each, and the set pays
// for one sync, not one per file.
#pragma once

#include <string>
#include <vector>

namespace wd {

class FileSet {
 public:
  // While the set is open, writeWholeFile only takes the file into it.
  FileSet();
  // A set that was not committed writes nothing.
  ~FileSet();
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  // Writes every member: each to a temporary, then a journal holding them
  // all, synced, under its own name (the moment the set counts as written),
  // then each temporary renamed into place, then the journal set aside.
  void commit();

  struct Member {
    std::string designPath;
    std::string bytes;
    unsigned mode;
    unsigned long inode = 0;  // of its temporary, which the rename keeps
  };

 private:
  std::vector<Member> members_;
};

// At a program's start: the station directory and its sub-directories listed
// once, the temporaries a killed writer left removed; a set whose renames a
// kill cut short is finished from its journal, and a member of the last set
// that a power cut emptied is written again.
void finishEarlierWrites();

}  // namespace wd
