#include "solver/run/transient_output.h"

namespace korvi {

double TransientOutputModel::CreationDate() const { return 0.0; }

CTransientOutput::~CTransientOutput() { CloseFile(false); }

int16_t CTransientOutput::CreateAndOpenFile() { return -54; }
int16_t CTransientOutput::WriteCurrentOutput() { return 0; }
int16_t CTransientOutput::UpdateReservoirOutput(int32_t) { return 0; }
void CTransientOutput::CloseFile(bool clearFileInfo) {
  FileIsOpen = false;
  if (clearFileInfo) ClearFileInfoData();
}
void CTransientOutput::CloseAndDeleteFile() { CloseFile(true); }
void CTransientOutput::ClearFileInfoData() {
  h_ = {};
  FileInfoExists = false;
}
bool CTransientOutput::dbgConvertFileToASCII(const std::string&) { return false; }
void CTransientOutput::OpenFile(bool, int16_t, bool) {}
int16_t CTransientOutput::GetObjIndexFromTag(int32_t, int16_t) const { return 0; }
float CTransientOutput::GetSingleValue(int32_t, int16_t, int16_t, float, int32_t, const std::string&, bool, int16_t) {
  return 0.0f;
}
void CTransientOutput::GetRangeValues(int32_t, int16_t, int16_t, int32_t&, OneBased<float>&, float, float, int32_t,
                                      int32_t, const std::string&, bool) {}
float CTransientOutput::GetMaxMinValue(int32_t, int16_t, int16_t, int32_t, bool, float&, float&, int32_t&, int32_t&,
                                       const std::string&, bool) {
  return 0.0f;
}
float CTransientOutput::GetMaxMinValueTime(int32_t, int16_t, int16_t, int32_t, bool, float&, float&, int32_t&,
                                           int32_t&, const std::string&, bool) {
  return 0.0f;
}
int32_t CTransientOutput::CheckMultiScenFile(int32_t, int32_t, float, float) const { return 0; }
const OneBased<int16_t>& CTransientOutput::Tags(int32_t) const { return pipeTags_; }
int32_t CTransientOutput::GetRecordNumber(int32_t, int16_t, int16_t, int32_t, int16_t) const { return 0; }
bool CTransientOutput::IsValueInFile(int32_t, int16_t, int16_t, int16_t) const { return false; }

}  // namespace korvi
