// Start-up benchmark: the time from process start to the first paint of the
// welcome screen (with the agreement accepted) and the peak memory, beside a
// bare Qt program of the same shape measured in the same run.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One probe start: the milliseconds until its report arrived and the peak resident size it
// printed, in KiB.
struct Run {
    double ms;
    long peakKiB;
};

// Times one start of a probe program. The clock runs from before the process is started until its
// first output line has arrived, so it covers process start-up, Qt set-up and the first paint.
Run measure(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray out;
    // Each wait gives up after 30 seconds without output; a probe that never reports then fails
    // the check below, and qFatal aborts the run.
    while (!out.contains('\n') && process.waitForReadyRead(30000))
        out += process.readAllStandardOutput();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    process.waitForFinished(30000);
    if (!out.startsWith("painted "))
        qFatal("%s did not report its first paint", qPrintable(program));
    // The text after "painted " is the KiB figure: "painted 45312\n" gives 45312.
    return {ms, out.mid(8).trimmed().toLong()};
}

// For an even count this takes the upper middle value rather than a mean: {1, 2, 3, 4} gives 3.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TORVEL_PROBE BARE_PROBE DATA_DIR [ROUNDS]\n", argv[0]);
        return 2;
    }
    const QString torvel = QString::fromLocal8Bit(argv[1]);
    const QString bare = QString::fromLocal8Bit(argv[2]);
    const QDir data(QString::fromLocal8Bit(argv[3]));
    // Zero, negative or non-numeric round counts become 1; with no count given, 15 rounds run.
    const int rounds = argc > 4 ? std::max(1, atoi(argv[4])) : 15;
    // Without a display, the offscreen platform is set here, and the probes inherit it through the
    // environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir folder;
    for (const char *name : {"license.txt", "whiteCN.bmp", "yellowCN.bmp", "blackCN.bmp"})
        QFile::copy(data.filePath(QString::fromLatin1(name)),
                    folder.filePath(QString::fromLatin1(name)));
    // The 5-byte agreement file marks the agreement as accepted, as the welcome-screen measurement
    // needs.
    QFile agree(folder.filePath(QStringLiteral("agree.dat")));
    if (!agree.open(QIODevice::WriteOnly) || agree.write("yes\r\n") != 5)
        qFatal("cannot write agree.dat");
    agree.close();

    // One warm-up each, then alternate so that both see the same machine.
    measure(torvel, {folder.path()});
    measure(bare, {});
    std::vector<double> torvelMs, bareMs, torvelPeak, barePeak;
    for (int i = 0; i < rounds; ++i) {
        const Run t = measure(torvel, {folder.path()});
        const Run b = measure(bare, {});
        torvelMs.push_back(t.ms);
        bareMs.push_back(b.ms);
        torvelPeak.push_back(static_cast<double>(t.peakKiB));
        barePeak.push_back(static_cast<double>(b.peakKiB));
    }

    const double tMs = median(torvelMs), bMs = median(bareMs);
    // Each series is reduced on its own, so the time and memory medians may come from different
    // rounds; 51200 KiB prints as 50.0 MiB.
    const double tMiB = median(torvelPeak) / 1024.0, bMiB = median(barePeak) / 1024.0;
    std::printf("platform: %s, %d rounds, medians\n",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "xcb"
                                                     : qgetenv("QT_QPA_PLATFORM").constData(),
                rounds);
    std::printf(
        "start-up to first paint: torvel %.1f ms, bare Qt %.1f ms, ratio %.2f (goal <= 1.25)\n",
        tMs, bMs, tMs / bMs);
    std::printf("peak memory: torvel %.1f MiB, bare Qt %.1f MiB, above it %.1f MiB (goal <= 10)\n",
                tMiB, bMiB, tMiB - bMiB);
    return 0;
}
