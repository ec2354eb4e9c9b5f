// SPDX-License-Identifier: GPL-3.0-or-later
// Draws Tallimo's pictures (window background, icons, printed headings) into a folder, by default
// the repository's assets/, so they can be regenerated exactly. Usage: draw_pictures [folder]
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QTextStream>
#include <cstdlib>

#include "atom_icon.h"
#include "brushed_metal.h"
#include "math_test_heading.h"

namespace {

// The background's noise comes only from this seed, so each run writes the same background pixels;
// a different seed changes the whole texture.
constexpr unsigned kBackgroundSeed = 20240611;
constexpr int kBackgroundSide = 512;
// Each side gives its own file, icons/hicolor/<side>x<side>/apps/tallimo.png, next to the one
// scalable SVG.
constexpr int kThemeIconSides[] = {48, 64, 128, 256};

bool WriteImage(const QDir& folder, const QString& name, const QImage& image) {
    const QString path = folder.filePath(name);
    // The name may hold subfolders, so mkpath creates them first, for example
    // icons/hicolor/48x48/apps; if that fails, saving is not tried.
    if (!folder.mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
        QTextStream(stderr) << "Could not write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << "Wrote " << path << " (" << image.width() << " x " << image.height()
                        << ")\n";
    return true;
}

bool WriteBytes(const QDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
    // write leaves any earlier file as it was.
    QSaveFile file(path);
    // A short write counts as a failure, and then commit is never reached.
    if (!folder.mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        QTextStream(stderr) << "Could not write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << "Wrote " << path << "\n";
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Drawing text needs a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The first argument after the program name picks the folder; without one, the build's
    // TALLIMO_ASSETS_DIR is used.
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QStringLiteral(TALLIMO_ASSETS_DIR));

    using namespace tallimo::pictures;
    bool written =
        WriteImage(folder, "background.png", DrawBrushedMetal(kBackgroundSide, kBackgroundSeed));
    // The call comes before "&& written", so every picture is still drawn and written after an
    // earlier failure; the other order would skip the rest.
    written = WriteImage(folder, "icon.png", DrawWindowIcon()) && written;
    for (int side : kThemeIconSides) {
        const QString size = QString::number(side);
        written = WriteImage(folder, "icons/hicolor/" + size + "x" + size + "/apps/tallimo.png",
                             DrawThemeIcon(side)) &&
                  written;
    }
    written =
        WriteBytes(folder, "icons/hicolor/scalable/apps/tallimo.svg", ThemeIconSvg()) && written;
    // Printing the resolved family makes a fallback font visible in the output, since heading
    // sizes depend on it.
    QTextStream(stdout) << "Heading font: " << HeadingFontFamily() << "\n";
    written = WriteImage(folder, "heading.png", DrawMathTestHeading()) && written;
    for (const TranslatedHeading& heading : TranslatedHeadings()) {
        written = WriteImage(folder, "headings/heading_" + heading.language + ".png",
                             DrawHeading(heading.words, heading.scriptFamily)) &&
                  written;
    }
    // Any single failed write makes the whole run fail, although the others were still written.
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
