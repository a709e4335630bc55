#include "ui/shell/splash_form.h"

#include <algorithm>

#include "common/text/number_conversion.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/version_info.h"

namespace korvi::shell {

namespace {
//! Single precision result to the nearest 16-bit integer (half to even).
Twips ToTwips16(float value) {
  const double r = RoundHalfToEven(static_cast<double>(value));
  return static_cast<Twips>(std::clamp(r, -32768.0, 32767.0));
}
}  // namespace

StartForm::StartForm() : Form("StartForm") {
  SetCaption("");
  Move(0, 0, 7200, 4320);
  Place(*this, IMG_Korvi, 600, 600, 480, 480);
  Place(*this, imgLogo, 600, 600, 480, 480);
  imgLogo.SetStretch(true);
  Place(*this, lblProductName, 1680, 420, 5280, 480);
  Place(*this, LBL_CST, 1680, 900, 5280, 180);
  Place(*this, LBL_GSC, 1680, 1080, 5280, 180);
  Place(*this, LBL_XTS, 1680, 1260, 5280, 180);
  Place(*this, lblVersion, 1680, 1500, 5280, 255);
  Place(*this, LBL_PreRelease, 1680, 1740, 5280, 255);
  Place(*this, lblDescription, 360, 1980, 6480, 1320);
  lblDescription.SetWordWrap(true);
  Place(*this, lblAdditionalInfo, 360, 3480, 6480, 420);
  lblAdditionalInfo.SetWordWrap(true);
  FontSpec title = lblProductName.Font();
  title.size = 18.0f;
  title.bold = true;
  lblProductName.SetFont(title);
  FontSpec version = lblVersion.Font();
  version.size = 10.0f;
  lblVersion.SetFont(version);
  LBL_CST.SetCaption("Cost Module");
  LBL_GSC.SetCaption("Goal Seek and Control Module");
  LBL_XTS.SetCaption("Extended Time Simulation Module");
}

void StartForm::SetUp(const std::string& appTitle) {
  lblProductName.SetCaption(GetVersionText(5));
  lblVersion.SetCaption(GetVersionText(1));
  LBL_PreRelease.SetCaption(GetVersionText(4));
  lblDescription.SetCaption(GetLegalNoticeText());
  lblAdditionalInfo.SetCaption("Choose About " + appTitle + " from the Help menu for more information.");
  IMG_Korvi.SetPicture(GetAppIconId(1));
  imgLogo.SetPicture(IMG_Korvi.Picture());
  for (Label* l : {&LBL_CST, &LBL_GSC, &LBL_XTS}) l->SetVisible(false);
  for (Label* l : {&lblVersion, &LBL_PreRelease}) l->SetTop(l->Top() - 180);
}

void StartForm::AnimateSplashLogo(int16_t percent) {
  const float p = static_cast<float>(std::clamp<int16_t>(percent, 0, 100));
  const float left0 = static_cast<float>(IMG_Korvi.Left());
  const float top0 = static_cast<float>(IMG_Korvi.Top());
  const Twips left = ToTwips16(left0 - (left0 - 405.0f) / 100.0f * p);
  const Twips top = ToTwips16(top0 - (top0 - 465.0f) / 100.0f * p);
  const Twips size = ToTwips16(480.0f + 4.8f * p);
  imgLogo.Move(left, top, size, size);
}

}  // namespace korvi::shell
