#pragma once
//! \class korvi::shell::CBackup
//! \brief Copies of the model's pipes and junctions kept while a window
//! that changes many of them at once is open, so Cancel can put the data
//! back.  Each copy remembers the model object it was taken from, so a
//! restore always goes back into that same object: a pipe or junction added
//! or deleted while the backup is held never receives another object's
//! data, and objects that are gone are reported.
//!
//! Copies take every piece of an object's data, its number included, but
//! not its connections (a pipe's end junctions, a junction's pipe list).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvi {
class CPipe;
class CJctCommon;
class PipeCollection;
class JunctionCollection;
class MessageService;
}  // namespace korvi

namespace korvi::shell {

//! What to save, restore or release.
namespace backup {
inline constexpr int32_t Pipes = 0;
inline constexpr int32_t Junctions = 1;
inline constexpr int32_t Both = 2;
}  // namespace backup

//! The outcome of a restore.
struct BackupRestoreResult {
  int restoredPipes = 0;
  int restoredJunctions = 0;
  //! Copies whose model object no longer exists (deleted while held).
  int missingPipes = 0;
  int missingJunctions = 0;
  bool Complete() const { return missingPipes == 0 && missingJunctions == 0; }
};

class CBackup {
 public:
  CBackup(PipeCollection& pipes, JunctionCollection& jcts);
  ~CBackup();
  CBackup(const CBackup&) = delete;
  CBackup& operator=(const CBackup&) = delete;

  int16_t SavedPipeCount() const { return static_cast<int16_t>(pipes_.size()); }
  int16_t SavedJunctionCount() const { return static_cast<int16_t>(jcts_.size()); }

  //! Replaces the held copies of that kind by copies of the current model
  //! objects.  Any other kind does nothing.
  void SaveObjects(int32_t backupType);
  //! Copies the held data back into the objects it was taken from (the same
  //! object, still carrying the number it had when saved), then
  //! releases the copies.  Objects deleted meanwhile are counted as
  //! missing; with \p messages a restore that missed any is reported
  //! (titled \p appTitle).
  BackupRestoreResult RestoreObjects(int32_t backupType, MessageService* messages = nullptr,
                                     const std::string& appTitle = {});
  void ReleaseObjects(int32_t backupType);

 private:
  struct SavedPipe {
    CPipe* source;
    std::unique_ptr<CPipe> copy;
  };
  struct SavedJct {
    CJctCommon* source;
    std::unique_ptr<CJctCommon> copy;
  };
  PipeCollection& modelPipes_;
  JunctionCollection& modelJcts_;
  std::vector<SavedPipe> pipes_;
  std::vector<SavedJct> jcts_;
};

}  // namespace korvi::shell
