// brovin-calc: the Brovin calculation for many assessment series at once, from CSV.

#include "batchrun.h"
#include "conversions.h"
#include "options.h"

#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Qt's own notes (such as one about XDG_RUNTIME_DIR when it is unset) are not ours to report:
// standard error carries only what concerns the input.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "brovin-calc: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace brovin::batch;

#ifdef Q_OS_WIN
    // The same bytes as on every other system: LF line ends out, the input read as it is (the
    // reader takes CRLF and LF alike), and no end of input at a Ctrl+Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const OptionsReading reading = readOptions(arguments, brovin::systemYear());
    if (!reading.problem.empty()) {
        std::fprintf(stderr, "brovin-calc: %s\nTry 'brovin-calc --help' for more information.\n",
                     reading.problem.c_str());
        return kUnusable;
    }
    if (reading.options.help) {
        const std::string_view help = helpText();
        std::fwrite(help.data(), 1, help.size(), stdout);
        return kAllRead;
    }

    // Fonts for the plots need a GUI application, but never a display. Windows always has its
    // desktop, and its own platform plugin is the one shipped there.
    std::optional<QGuiApplication> application;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    if (reading.options.plotDirectory) {
#ifndef Q_OS_WIN
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        qInstallMessageHandler(quietQtMessages);
        application.emplace(qtArgc, qtArgv);
    }

    const auto toStdout = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
    };
    const auto toStderr = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stderr);
    };
    const int status = runBatch(reading.options, toStdout, toStderr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "brovin-calc: the results could not be written: %s\n",
                     std::strerror(errno));
        return kUnusable;
    }
    return status;
}
