// Draws every picture the program ships into the folder given on the command line:
// the three cell pictures beside the program and, under pictures/, those built into its
// windows. The same run always gives the same bytes.

#include "assets/tools/CellPicture.h"
#include "assets/tools/ComputerPicture.h"
#include "assets/tools/FrameIcon.h"
#include "assets/tools/ImageFiles.h"
#include "assets/tools/RulesPicture.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>

namespace {

void drawAll(const QDir &out) {
    saveBmp(cellPicture(CellKind::Empty), out.filePath("whiteCN.bmp"));
    saveBmp(cellPicture(CellKind::Yellow), out.filePath("yellowCN.bmp"));
    saveBmp(cellPicture(CellKind::Black), out.filePath("blackCN.bmp"));

    const BoardRows before = rulesBefore();
    saveJpeg(rulesPicture(before), out.filePath("pictures/rules-before.jpg"));
    saveJpeg(rulesPicture(convertEnclosed(before)), out.filePath("pictures/rules-after.jpg"));

    saveJpeg(computerPicture({QSize(239, 203), Qt::black, Qt::black, 2, 14, 4, true}),
             out.filePath("pictures/welcome-logo.jpg"));
    saveBmp(computerPicture({QSize(83, 71), QColor(0x40, 0x40, 0x40), QColor(0x80, 0x80, 0x80), 1,
                             7, 2, false}),
            out.filePath("pictures/about-logo.bmp"));

    savePng(frameIcon(32), out.filePath("pictures/frame-icon-32.png"));
    savePng(frameIcon(16), out.filePath("pictures/frame-icon-16.png"));
    saveIco({frameIcon(32), frameIcon(16)}, out.filePath("pictures/frame-icon.ico"));
}

} // namespace

int main(int argc, char *argv[]) {
    // The application object gives the image writers their plugin paths.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawassets <outdir>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("pictures"))) {
        std::fprintf(stderr, "drawassets: cannot make %s/pictures\n", argv[1]);
        return 1;
    }
    try {
        drawAll(out);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "drawassets: %s\n", failure.what());
        return 1;
    }
    return 0;
}
