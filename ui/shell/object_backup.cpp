#include "ui/shell/object_backup.h"

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/message_service.h"

namespace korvi::shell {

namespace {
// All data and the number, no connections.
constexpr int16_t kCopyLevel = 2;

bool Affects(int32_t type, int32_t kind) { return type == backup::Both || type == kind; }
}  // namespace

CBackup::CBackup(PipeCollection& pipes, JunctionCollection& jcts) : modelPipes_(pipes), modelJcts_(jcts) {}

CBackup::~CBackup() = default;

void CBackup::SaveObjects(int32_t backupType) {
  if (backupType < backup::Pipes || backupType > backup::Both) return;
  if (Affects(backupType, backup::Pipes)) {
    pipes_.clear();
    for (int16_t i = 1; i <= modelPipes_.PipeCount(); ++i) {
      CPipe* source = modelPipes_.Pipe(i);
      if (source == nullptr) continue;
      auto copy = std::make_unique<CPipe>(&modelPipes_.Context());
      copy->ThisIsATempObj = true;
      copy->CopyMeFrom(*source, kCopyLevel);
      pipes_.push_back({source, std::move(copy)});
    }
  }
  if (Affects(backupType, backup::Junctions)) {
    jcts_.clear();
    for (int16_t i = 1; i <= modelJcts_.JunctionCount(); ++i) {
      CJctCommon* source = modelJcts_.Junction(i);
      if (source == nullptr) continue;
      auto copy = std::make_unique<CJctCommon>(&modelJcts_.Context());
      copy->ThisIsATempObj = true;
      copy->InitializeJctType(source->JctType);
      copy->CopyMeFrom(*source, kCopyLevel);
      jcts_.push_back({source, std::move(copy)});
    }
  }
}

BackupRestoreResult CBackup::RestoreObjects(int32_t backupType, MessageService* messages,
                                            const std::string& appTitle) {
  BackupRestoreResult r;
  if (backupType < backup::Pipes || backupType > backup::Both) return r;
  if (Affects(backupType, backup::Pipes)) {
    for (SavedPipe& s : pipes_) {
      bool present = false;
      for (int16_t i = 1; i <= modelPipes_.PipeCount() && !present; ++i) present = modelPipes_.Pipe(i) == s.source;
      // The address alone could be reused by an object added later: the
      // number must also be the one saved.
      if (!present || s.source->Number() != s.copy->Number()) {
        ++r.missingPipes;
        continue;
      }
      s.source->CopyMeFrom(*s.copy, kCopyLevel);
      ++r.restoredPipes;
    }
  }
  if (Affects(backupType, backup::Junctions)) {
    for (SavedJct& s : jcts_) {
      bool present = false;
      for (int16_t i = 1; i <= modelJcts_.JunctionCount() && !present; ++i)
        present = modelJcts_.Junction(i) == s.source;
      if (!present || s.source->JctType != s.copy->JctType || s.source->Number() != s.copy->Number()) {
        ++r.missingJunctions;
        continue;
      }
      s.source->CopyMeFrom(*s.copy, kCopyLevel);
      ++r.restoredJunctions;
    }
  }
  ReleaseObjects(backupType);
  if (messages != nullptr && !r.Complete()) {
    std::string text = "The earlier data could not be put back into every object:";
    if (r.missingPipes > 0) text += "\r\n" + std::to_string(r.missingPipes) + " pipe(s) no longer exist.";
    if (r.missingJunctions > 0)
      text += "\r\n" + std::to_string(r.missingJunctions) + " junction(s) no longer exist or changed type.";
    text += "\r\nThe other objects were restored.";
    messages->Box(text, msg::Exclamation, appTitle);
  }
  return r;
}

void CBackup::ReleaseObjects(int32_t backupType) {
  if (backupType < backup::Pipes || backupType > backup::Both) return;
  if (Affects(backupType, backup::Pipes)) pipes_.clear();
  if (Affects(backupType, backup::Junctions)) jcts_.clear();
}

}  // namespace korvi::shell
