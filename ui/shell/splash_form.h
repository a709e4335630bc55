#pragma once
//! \brief The start-up window ("splash"): the product name, version and
//! legal notice, and the program's picture that moves from the small
//! product image to its place while the main window loads.  Qt-free; the
//! start-up shows it, animates it and takes it down again.

#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace korvi::shell {

class StartForm : public Form {
 public:
  StartForm();

  Label lblProductName{"lblProductName"};
  Label lblVersion{"lblVersion"};
  Label LBL_PreRelease{"LBL_PreRelease"};
  Label lblDescription{"lblDescription"};
  Label lblAdditionalInfo{"lblAdditionalInfo"};
  Label LBL_CST{"LBL_CST"};
  Label LBL_GSC{"LBL_GSC"};
  Label LBL_XTS{"LBL_XTS"};
  //! The small product image: where the moving logo starts.
  Image IMG_Korvi{"IMG_Korvi"};
  //! The moving logo.
  Image imgLogo{"imgLogo"};

  //! Fills the texts and pictures (version texts, legal notice, a line that
  //! points to the About window; the module labels hidden and the version
  //! lines moved up into their place).
  void SetUp(const std::string& appTitle);
  //! Moves and sizes the logo for \p percent (0 to 100) of its way from the
  //! product image to its place at (405, 465) twips, 480 to 960 twips wide.
  void AnimateSplashLogo(int16_t percent);
};

}  // namespace korvi::shell
