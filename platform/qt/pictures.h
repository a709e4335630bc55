#pragma once
//! \brief Pictures by numeric id: ":/pictures/<id>.svg" or ".png" from the
//! application's resources, or a file of that name in a folder given at
//! start-up.  A missing id gives a placeholder picture, never a failure.

#include <QPixmap>
#include <QString>

#include "platform/types.h"

namespace korvi::qt {

//! Folder searched after the resources (empty: resources only).
void SetPictureFolder(const QString& folder);

//! The picture of \p id at \p size pixels (0: its natural size; a
//! placeholder is 16 x 16).  NoPicture gives a null pixmap.
QPixmap PictureFor(PictureId id, int size = 0);

//! True when a real picture exists for \p id.
bool HasPicture(PictureId id);

}  // namespace korvi::qt
