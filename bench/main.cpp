// Measures, in one run, the board's "Reset" of a full board and one play
// (click to repainted cell), each beside its floor: loading the same picture
// file as many times and setting it on as many bare labels, then repainting.
// A play's floor also writes the two numbers every play shows, the play
// counter and the army's count, on two bare labels.

#include "app/MDIForm1.h"
#include "app/StartUp.h"
#include "bench/Median.h"
#include "bench/PaintWatch.h"
#include "bench/SendClick.h"
#include "board/Board.h"
#include "board/Form1.h"
#include "board/Module1.h"
#include "runtime/Controls.h"
#include "runtime/Image.h"
#include "runtime/Label.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

constexpr int ResetRounds = 40;
constexpr int PlayRounds = 3000;

// An offscreen screen large enough to show the whole board, as a desktop would.
void useLargeOffscreenScreen(const QTemporaryDir &folder) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280, "height": 1024,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
}

// The program's folder as shipped, with the agreement already accepted.
bool fillProgramFolder(const QTemporaryDir &folder) {
    const QDir assets(QStringLiteral(TORVEL_ASSETS_DIR));
    for (const char *name : {"whiteCN.bmp", "yellowCN.bmp", "blackCN.bmp", "license.txt"})
        if (!QFile::copy(assets.filePath(QString::fromLatin1(name)),
                         folder.filePath(QString::fromLatin1(name))))
            return false;
    QFile agree(folder.filePath(QStringLiteral("agree.dat")));
    return agree.open(QIODevice::WriteOnly) && agree.write("yes\r\n") == 5;
}

// The floor: bare labels where the board has its cells and its two counters,
// in a bare window. The counters take the board's places and fonts, so that
// they draw the same text.
class BareBoard {
public:
    explicit BareBoard(const QList<const QWidget *> &counters) {
        for (int i = 0; i < CellCount; ++i) {
            auto *label = new QLabel(&window_);
            label->setGeometry(cellPlace(i).toPixels());
            labels_ << label;
        }
        for (const QWidget *counter : counters) {
            auto *label = new QLabel(&window_);
            label->setGeometry(counter->geometry());
            label->setFont(counter->font());
            counters_ << label;
        }
        window_.resize(1000, 720);
        window_.show();
        watch_ = std::make_unique<PaintWatch>(labels_[0]);
    }

    double load(const QString &path, int count) {
        return timeToRepaint(*watch_, [&] {
            for (int i = 0; i < count; ++i)
                labels_[i]->setPixmap(QPixmap::fromImage(QImageReader(path).read()));
        });
    }

    // What a play cannot do without: the counters' new texts, in the order
    // the play writes them, around the cell's picture loaded from its file.
    double play(const QString &path, const QString &playCount, const QString &armyCount) {
        return timeToRepaint(*watch_, [&] {
            counters_[0]->setText(playCount);
            counters_[1]->setText(armyCount);
            labels_[0]->setPixmap(QPixmap::fromImage(QImageReader(path).read()));
        });
    }

private:
    QWidget window_;
    QList<QLabel *> labels_;
    QList<QLabel *> counters_;
    std::unique_ptr<PaintWatch> watch_;
};

// Every cell taken, by plays of both armies in turns of ten.
void fillBoard(Form1 *board) {
    for (int i = 0; i < CellCount; ++i) {
        if (i % PlaysPerTurn == 0)
            sendClick((i / PlaysPerTurn) % 2 ? board->Image3 : board->Image1);
        sendClick(board->Image6[i]);
    }
    QCoreApplication::processEvents();
}

struct Figures {
    QList<double> board, floor;
};

void print(const char *what, const Figures &f) {
    const double board = median(f.board);
    const double floor = median(f.floor);
    std::printf("%-20s board %9.1f us   floor %9.1f us   ratio %5.2f   (median of %lld)\n", what,
                board, floor, board / floor, static_cast<long long>(f.board.size()));
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir folder;
    useLargeOffscreenScreen(folder);
    QApplication app(argc, argv);
    if (!fillProgramFolder(folder)) {
        std::fprintf(stderr, "cannot fill the program folder from %s\n", TORVEL_ASSETS_DIR);
        return 1;
    }
    Vb::Runtime &rt = Vb::Runtime::get();
    rt.programFolder = folder.path();
    rt.outside.beep = [] {};

    startUp();
    if (auto *frame = Vb::FindWindow<MDIForm1>())
        frame->xstart->trigger();
    Form1 *board = Vb::FindWindow<Form1>();
    if (!board) {
        std::fprintf(stderr, "the board did not open\n");
        return 1;
    }
    PaintWatch boardWatch(board->Image6[0]);
    BareBoard bare({board->Label4, board->Label1});
    QCoreApplication::processEvents();

    const QString white = folder.filePath(QStringLiteral("whiteCN.bmp"));
    const QString yellow = folder.filePath(QStringLiteral("yellowCN.bmp"));

    // Rounds alternate between the board and its floor, so that both see the
    // same state of the machine.
    Figures reset;
    for (int round = 0; round < ResetRounds; ++round) {
        fillBoard(board);
        reset.board << timeToRepaint(boardWatch, [&] { sendClick(board->Command1); });
        reset.floor << bare.load(white, CellCount);
    }

    Figures play;
    sendClick(board->Image1);
    for (int round = 0; round < PlayRounds; ++round) {
        if (valueOf(Module1.PlayCount) == PlaysPerTurn)
            sendClick(board->Image1); // a fresh turn, outside the measured time
        play.board << timeToRepaint(boardWatch, [&] { sendClick(board->Image6[0]); });
        // The floor writes the same two texts that the play has just shown.
        play.floor << bare.play(yellow, board->Label4->caption(), board->Label1->caption());
    }
    if (valueOf(Module1.YellowCount) != PlayRounds) {
        std::fprintf(stderr, "not every play was applied\n");
        return 1;
    }

    std::printf("Torvel board benchmark, offscreen (goal: each ratio at most 1.30)\n");
    print("Reset (full board)", reset);
    print("one play", play);
    return 0;
}
