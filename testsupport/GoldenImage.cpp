/*
 * Turns a widget into an image and, depending on the GOLDEN_UPDATE variable, either stores it as
 * the recorded PNG or compares it with the one on disk. The public function settles pending events
 * and takes the grab; the local helper does the rest. A failure comes back as false with its
 * reason in `why`, which stays untouched on success.
 */
#include "GoldenImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

namespace {

bool MatchesGoldenImage(const QImage& actualImage, const QString& directory, const QString& name, QString* why)
{
    // Both images are brought to RGB32, so rows can be read as QRgb and a different storage format
    // in the PNG does not count as a difference.
    const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
    const QString file = QDir(directory).filePath(name + QStringLiteral(".png"));
    if (qEnvironmentVariableIntValue("GOLDEN_UPDATE") == 1) {
        if (actual.save(file))
            return true;
        *why = QStringLiteral("cannot write %1").arg(file);
        return false;
    }
    QImage expected;
    if (!expected.load(file)) {
        *why = QStringLiteral("no recorded image %1 (record it with GOLDEN_UPDATE=1)").arg(file);
        return false;
    }
    expected = expected.convertToFormat(QImage::Format_RGB32);
    // Has to come before the pixel loop, which takes its bounds from the grab and would read past
    // the end of a smaller recorded image.
    if (expected.size() != actual.size()) {
        actual.save(name + QStringLiteral(".actual.png"));
        *why = QStringLiteral("%1: size %2x%3, recorded %4x%5")
                   .arg(name)
                   .arg(actual.width())
                   .arg(actual.height())
                   .arg(expected.width())
                   .arg(expected.height());
        return false;
    }
    QImage diff(actual.size(), QImage::Format_RGB32);
    diff.fill(Qt::white);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            if (a[x] == e[x])
                continue;
            // The count is still 0 only at the first mismatch; scanning row by row makes that the
            // topmost one, and the leftmost in its row.
            if (differing++ == 0)
                first = QPoint(x, y);
            diff.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    if (differing == 0)
        return true;
    actual.save(name + QStringLiteral(".actual.png"));
    diff.save(name + QStringLiteral(".diff.png"));
    *why = QStringLiteral("%1: %2 pixels differ, the first at (%3, %4); see %1.actual.png and %1.diff.png in %5")
               .arg(name)
               .arg(differing)
               .arg(first.x())
               .arg(first.y())
               .arg(QDir::currentPath());
    return false;
}

}  // namespace

bool LooksAsRecorded(QWidget* window, const QString& directory, const QString& name, QString* why)
{
    // Handling one event can post another, so a single pass might leave a repaint waiting.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    return MatchesGoldenImage(window->grab().toImage(), directory, name, why);
}
