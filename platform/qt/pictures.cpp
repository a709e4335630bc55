#include "platform/qt/pictures.h"

#include <QFileInfo>
#include <QIcon>
#include <QPainter>

namespace korvi::qt {

namespace {
QString& Folder() {
  static QString folder;
  return folder;
}

QString PathFor(PictureId id) {
  for (const QString& base : {QStringLiteral(":/pictures"), Folder()}) {
    if (base.isEmpty()) continue;
    for (const char* ext : {".svg", ".png"}) {
      QString p = base + QStringLiteral("/%1").arg(id) + QLatin1String(ext);
      if (QFileInfo::exists(p)) return p;
    }
  }
  return {};
}

QPixmap Placeholder(int size) {
  QPixmap p(size, size);
  p.fill(Qt::white);
  QPainter g(&p);
  g.setPen(Qt::darkGray);
  g.drawRect(0, 0, size - 1, size - 1);
  g.drawLine(0, 0, size - 1, size - 1);
  g.drawLine(0, size - 1, size - 1, 0);
  return p;
}
}  // namespace

void SetPictureFolder(const QString& folder) { Folder() = folder; }

bool HasPicture(PictureId id) { return id != NoPicture && !PathFor(id).isEmpty(); }

QPixmap PictureFor(PictureId id, int size) {
  if (id == NoPicture) return {};
  const QString path = PathFor(id);
  if (path.isEmpty()) return Placeholder(size > 0 ? size : 16);
  if (path.endsWith(QStringLiteral(".svg"))) {
    QIcon icon(path);
    return icon.pixmap(size > 0 ? size : 32);
  }
  QPixmap p(path);
  if (p.isNull()) return Placeholder(size > 0 ? size : 16);
  return size > 0 ? p.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation) : p;
}

}  // namespace korvi::qt
